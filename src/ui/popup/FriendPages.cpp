/*
 * Runs one page of friend rows from fetch to screen. Entering the scene empties `page_` and calls
 * `update`, which goes through the tab's hook, the header and `getFriends`; that fetches when
 * `page_.data` is unset and then has `insertRows` build the rows. Paging and removal fetch first,
 * store the answer in `page_` and come back through `update`, so the rows always follow from
 * `page_`. Replies arrive later and are dropped once `alive_` is gone. `onDelete_` is kept apart
 * from the page and applied again to freshly built rows.
 */
#include "ui/popup/FriendPages.hpp"

#include "Client.hpp"
#include "libs/enum/EffectType.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/popup/FriendRecord.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyButtonType;
using libs::service::PageCursor;
using libs::service::ServiceValue;
using nlohmann::json;
namespace EffectType = libs::enum_::EffectType;

constexpr double kHeaderButtonsTop = 24, kHeaderButtonGap = 10;
// Clear of the close button on the panel's top right corner.
constexpr double kHeaderRight = 80;
constexpr double kColumnBarTop = 78, kColumnBarHeight = 40;
constexpr double kPagingGap = 10, kPagingBelow = 8;
constexpr double kRadius = 8;
// The mark's rotation is itself the record of which row is open for removal: `turnMark` sets this
// value and `markTurned` compares with it exactly, so both must use the same constant.
constexpr double kMarkTurned = 90;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);

}  // namespace

// The scroll helper's callback holds `client` by reference, as `client_` does, so the client must
// outlive the scene.
FriendPages::FriendPages(Client& client, libs::enum_::TabType own, int frGetTab, double listHeight)
    : PopupScene(client.controls, "FRIENDTALPO", {}),
      client_(client),
      service_(std::make_shared<libs::service::FriendService>(libs::model::ModelContext::of(client))),
      own_(own),
      frGetTab_(frGetTab),
      listHeight_(listHeight),
      window_(client),
      overlay_(client),
      scrollParams_([&client](int effect) { client.effects.play(effect); }) {}

// Builds what stays for the scene's life. The header group and the list come later, from `update`,
// and are replaced there without touching these buttons.
void FriendPages::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    buildTabs(window_, frame);
    const auto& p = frame.getPos();
    // The background reaches 5 beyond the list on each side, hence 2 * 5 on the size and 5 off the
    // position.
    auto back = control::SlotBg::create(context(), kListWidth + 2 * 5, listHeight_ + 2 * 5);
    back->setPosition(p.x + kListLeft - 5, p.y + kListTop - 5);
    frame.insert(back);
    delete_ = control::MyButton::create(context(), MyButtonType::FRIEND_DELETE);
    add_ = control::MyButton::create(context(), MyButtonType::FRIEND_ADD);
    // Placed from the right edge inwards: the add button's place is taken from the delete button's
    // x, so the delete button must be set first.
    delete_->setPosition(p.x + p.w - kHeaderRight - delete_->buttonWidth(), p.y + kHeaderButtonsTop);
    add_->setPosition(delete_->x() - kHeaderButtonGap - add_->buttonWidth(), p.y + kHeaderButtonsTop);
    add_->addTapListener([this](const platform::TapEvent&) {
        tapAdd();
        return true;
    });
    delete_->addTapListener([this](const platform::TapEvent&) {
        toggleDeleteMode();
        return true;
    });
    left_ = control::MyButton::create(context(), MyButtonType::LEFT);
    right_ = control::MyButton::create(context(), MyButtonType::RIGHT);
    // With a list 300 high the paging buttons start at 122 + 300 + 8 = 430 below the panel's top.
    const double pagingTop = p.y + kListTop + listHeight_ + kPagingBelow;
    const double pagingWidth = left_->buttonWidth() + kPagingGap + right_->buttonWidth();
    left_->setPosition(p.x + (p.w - pagingWidth) / 2, pagingTop);
    right_->setPosition(left_->x() + left_->buttonWidth() + kPagingGap, pagingTop);
    left_->addTapListener([this](const platform::TapEvent&) {
        turnPage(PageCursor::kBefore);
        return true;
    });
    right_->addTapListener([this](const platform::TapEvent&) {
        turnPage(PageCursor::kAfter);
        return true;
    });
    for (const auto& button : {add_, delete_, left_, right_}) frame.insert(button);
}

// Emptying the page first makes `update` fetch again from the default anchor instead of showing
// the rows held from the last visit.
void FriendPages::refresh(control::BasePopup&, const platform::SceneParams&) {
    clear();
    update();
}

void FriendPages::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

void FriendPages::update() {
    beforeUpdate();
    buildHeader();
    getFriends();
}

void FriendPages::buildHeader() {
    control::BasePopup* frame = content();
    if (!frame) return;
    // The old group goes before the new one is filled, so repeated updates don't stack headers.
    if (header_) header_->removeSelf();
    header_ = platform::Group::create();
    frame->insert(header_);
    fillHeader(*header_, *frame);
}

std::function<void(const ServiceValue&)> FriendPages::whileAlive(
    std::function<void(const ServiceValue&)> onReply) {
    // The callback holds a weak token, so a pending request doesn't keep the scene alive. `alive_`
    // is declared last in the class and is therefore the first of its members to be destroyed.
    std::weak_ptr<char> alive = alive_;
    return [alive, onReply = std::move(onReply)](const ServiceValue& value) {
        if (!alive.expired()) onReply(value);
    };
}

void FriendPages::request(int64_t anchorId, int direction, std::function<void(const json&)> onList) {
    service_->frGet(frGetTab_, anchorId, direction,
                    whileAlive([onList = std::move(onList)](const ServiceValue& reply) {
                        // A reply that is not an array, such as an error code, is passed on as an
                        // empty list, so the callers can use `empty` and `size` without checking
                        // the type.
                        onList(reply.value().is_array() ? reply.value() : json::array());
                    }));
}

void FriendPages::getFriends() {
    if (!page_.data) {
        // The second call finds `data` set and goes on to the rows. An empty answer counts as set
        // too, so a player without friends doesn't cause endless fetching.
        request(page_.id, page_.status, [this](const json& list) {
            page_.data = list;
            getFriends();
        });
        return;
    }
    // A tab may run the insert step long after this call returns, so the step checks the token for
    // itself.
    beforeRows([this, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) insertRows();
    });
}

void FriendPages::insertRows() {
    control::BasePopup* frame = content();
    // The page may have been cleared while the tab held the insert step back, so the data is
    // tested again here.
    if (!frame || !page_.data) return;
    if (list_) list_->removeSelf();
    rows_.clear();
    const json& records = *page_.data;
    const auto& p = frame->getPos();
    // The scroll height counts a gap after each row, the last one included: 4 records give (100 +
    // 5) * 4 = 420.
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kListWidth,
         .height = listHeight_,
         .scrollHeight = (kRowHeight + kRowGap) * static_cast<double>(records.size()),
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scrollParams_.listener(event.phase); }});
    list_->setPosition(p.x + kListLeft, p.y + kListTop);
    frame->insert(list_);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Row row{.record = records[i], .group = platform::Group::create()};
        row.group->setPosition(0, (kRowHeight + kRowGap) * static_cast<double>(i));
        auto back = platform::Shape::roundedRect(0, 0, kRowWidth, kRowHeight, kRadius);
        back->setFillColor(kRowFill);
        back->setStrokeColor(kRowLine);
        back->setStrokeWidth(1);
        row.group->insert(back);
        // (100 - 72) / 2 = 14, the same margin as the picture has on the left.
        const double pictureTop = (kRowHeight - kPicture) / 2;
        row.group->insert(
            client_.imageEx.newImage(kPlaceholder, kPictureLeft, pictureTop, kPicture, kPicture));
        list_->content().insert(row.group);
        rows_.push_back(std::move(row));
        // This reference holds until the next `push_back`, which may move the rows. The tap
        // handlers below therefore capture the index, not the row.
        Row& added = rows_.back();
        fillRow(i, added);
        added.remove = control::MyButton::create(context(), MyButtonType::NEXT,
                                                 client_.text.getName("UI", "TEXT_REMOVE"));
        added.remove->setPosition(kActionCentre - added.remove->buttonWidth() / 2,
                                  (kRowHeight - added.remove->buttonHeight()) / 2);
        added.remove->setVisible(false);
        onRowTap(*added.remove, [this, i] { removeRow(i); });
        added.group->insert(added.remove);
        // A group turns about its own origin, so it sits on the picture's centre, at 50, 50 in the
        // row, and the button is shifted back by half its scaled size. A button 60 wide at scale
        // 0.7 is placed at -21.
        added.mark = platform::Group::create();
        added.mark->setPosition(kPictureLeft + kPicture / 2, pictureTop + kPicture / 2);
        added.markButton = control::MyButton::create(context(), MyButtonType::MINUS);
        added.markButton->setScale(kMarkScale, kMarkScale);
        added.markButton->setPosition(-added.markButton->buttonWidth() * kMarkScale / 2,
                                      -added.markButton->buttonHeight() * kMarkScale / 2);
        onRowTap(*added.markButton, [this, i] { tapMark(i); });
        added.mark->insert(added.markButton);
        added.mark->setVisible(false);
        added.group->insert(added.mark);
    }
    // The list was just inserted above the frame's older children, so the buttons, tabs and close
    // button are raised over it again.
    for (const auto& button : {add_, delete_, left_, right_}) button->toFront();
    frame->tabToFront();
    frame->toFrontCloseButton();
    // New rows are built in the normal state. Clearing the flag first makes the toggle enter
    // delete mode on them and set the flag again; this must follow the loop, as the toggle works
    // on `rows_`.
    if (onDelete_) {
        onDelete_ = false;
        toggleDeleteMode();
    }
}

void FriendPages::addColumnText(platform::Group& row, double centre, const std::string& text,
                                std::optional<double> top) const {
    row.insert(client_.labels.create({.text = text,
                                      .x = centre,
                                      .y = top.value_or((kRowHeight - kTextSize) / 2),
                                      .size = kTextSize,
                                      .color = libs::enum_::Rgb{74, 42, 12},
                                      .align = cls::utils::Align::Center}));
}

void FriendPages::addColumnBar(platform::Group& header, const control::BasePopup& frame, const char* image,
                               const std::vector<std::pair<double, std::string>>& columns) const {
    const auto& p = frame.getPos();
    header.insert(
        client_.imageEx.newImage(image, p.x + kListLeft, p.y + kColumnBarTop, kRowWidth, kColumnBarHeight));
    // Centres are measured from the list's left edge, as in the rows, so one constant serves a
    // title and its column: 390 lies at 14 + 390 = 404 from the panel's left.
    for (const auto& [centre, key] : columns)
        header.insert(client_.labels.create({.text = client_.text.getName("UI", key),
                                             .x = p.x + kListLeft + centre,
                                             .y = p.y + kColumnBarTop + (kColumnBarHeight - kTextSize) / 2,
                                             .size = kTextSize,
                                             .align = cls::utils::Align::Center}));
}

// Row buttons move with the scrolled content, so one may lie beyond the list's box; the tap is
// tested against the box as it stands on the stage.
bool FriendPages::insideList(const platform::TapEvent& event) const {
    if (!list_) return false;
    const platform::Point at = list_->stageTransform().apply({0, 0});
    return platform::Rect{at.x, at.y, kListWidth, listHeight_}.contains({event.x, event.y});
}

// The listener keeps a plain reference to the button and must not outlive it. It returns true even
// when the tap is ignored.
void FriendPages::onRowTap(control::MyButton& button, std::function<void()> onTap) {
    button.addTapListener([this, &button, onTap = std::move(onTap)](const platform::TapEvent& event) {
        if (!button.getDisabled() && insideList(event)) onTap();
        return true;
    });
}

platform::Point FriendPages::onScreen(const platform::DisplayObject& object) const {
    return object.stageTransform().apply({0, 0});
}

void FriendPages::showAction(Row& row, bool shown) const {
    // A row for which the tab made no action button has a null `action`.
    if (row.action) row.action->setVisible(shown);
}

bool FriendPages::markTurned(std::size_t index) const {
    return index < rows_.size() && rows_[index].mark->rotation() == kMarkTurned;
}

void FriendPages::turnMark(Row& row, bool turned) const {
    row.mark->setRotation(turned ? kMarkTurned : 0);
    row.remove->setVisible(turned);
}

void FriendPages::toggleDeleteMode() {
    for (Row& row : rows_) {
        if (onDelete_) {
            row.mark->setVisible(false);
            row.remove->setVisible(false);
        } else {
            row.mark->setVisible(true);
            row.mark->setRotation(0);
        }
        // The flag still has its old value here: false on entering hides the action, true on
        // leaving shows it. Flipping the flag before the loop would reverse all of this.
        showAction(row, onDelete_);
    }
    onDelete_ = !onDelete_;
}

void FriendPages::tapMark(std::size_t index) {
    if (index >= rows_.size()) return;
    if (markTurned(index)) {
        turnMark(rows_[index], false);
        return;
    }
    // At most one row is open for removal: with row 0 turned, a tap on row 2 turns row 0 back and
    // then opens row 2. A second tap on row 2 closes it.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (i != index && markTurned(i)) turnMark(rows_[i], false);
    turnMark(rows_[index], true);
}

void FriendPages::tapAdd() {
    if (onDelete_) toggleDeleteMode();
    overlay_.open();
}

void FriendPages::turnPage(int direction) {
    context().effects.play(EffectType::SCROLLVIEW_SEL);
    if (rows_.empty()) return;
    // Going back is anchored on the first row shown, going forward on the last: with ids 11 to 20
    // on screen, the right button asks for what follows 20.
    const int64_t anchor =
        FriendRecord::friendId(direction == PageCursor::kBefore ? rows_.front().record : rows_.back().record);
    request(anchor, direction, [this, anchor, direction](const json& list) {
        // An empty answer means there is nothing further that way, so the present page stays.
        if (list.empty()) return;
        // The anchor and direction are stored with the rows so that a later reload can ask for the
        // same page. As `data` is set, `update` doesn't fetch again.
        page_ = {anchor, direction, list};
        update();
    });
}

void FriendPages::removeRow(std::size_t index) {
    if (index >= rows_.size()) return;
    // The row isn't taken out of `rows_` here; it goes when the reloaded page is built.
    service_->frDelete(FriendRecord::friendId(rows_[index].record),
                       whileAlive([this](const ServiceValue&) { reloadAfterRemoval(); }));
}

void FriendPages::reloadAfterRemoval(std::function<void()> then) {
    // `rows_` still holds the removed row at this point, so a size of 1 means the page is now
    // empty. That row's id still serves as the anchor for the page before it.
    if (rows_.size() <= 1) {
        const int64_t first = rows_.empty() ? 0 : FriendRecord::friendId(rows_.front().record);
        request(first, PageCursor::kBefore, [this, first, then = std::move(then)](const json& list) {
            if (then) then();
            // The page moves back only if there is something before it; otherwise it keeps its
            // anchor and shows the empty list.
            if (!list.empty()) page_ = {first, PageCursor::kBefore, {}};
            page_.data = list;
            update();
        });
        return;
    }
    // The anchor is the one the page was fetched with, so the same request fills the gap with the
    // next record, if there is one.
    request(page_.id, page_.status, [this, then = std::move(then)](const json& list) {
        if (then) then();
        page_.data = list;
        update();
    });
}

}  // namespace ui::popup
