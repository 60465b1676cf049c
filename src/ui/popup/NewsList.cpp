/*
 * Shows one page of mail as a scrolling list, opens a panel under a tapped row, and turns pages or
 * deletes mail through the service. `page_` holds the anchor id and direction of the page's
 * request plus its entries; draw() rebuilds `rows_` from it, and update() draws the cached entries
 * or requests them first. Subclasses supply the row height and fill the rows and panels. Replies
 * pass through whileAlive(), so their handlers may use `this`. At most one panel is open, and
 * `openRow_` tells which.
 */
#include "ui/popup/NewsList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/popup/NewsText.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyButtonType;
using libs::service::PageCursor;
using libs::service::ServiceValue;
using nlohmann::json;
namespace EffectType = libs::enum_::EffectType;

constexpr platform::Point kViewAt{15, 45};
constexpr double kBackInset = 5;
constexpr double kButtonsTop = 442;
constexpr double kButtonGap = 10;
constexpr double kRadius = 8;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);
const platform::Color kPanelFill = platform::Color::rgb255(255, 248, 220);

std::shared_ptr<platform::Shape> background(double width, double height, const platform::Color& fill) {
    auto back = platform::Shape::roundedRect(0, 0, width, height, kRadius);
    back->setFillColor(fill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    return back;
}

}  // namespace

NewsList::NewsList(Client& client, std::shared_ptr<libs::service::NewsService> service,
                   libs::enum_::TabType tab, std::string titleKey, int kind,
                   std::optional<std::size_t> countTab)
    : PopupScene(client.controls, "NEWS", {}),
      client_(client),
      service_(std::move(service)),
      kind_(kind),
      tab_(tab),
      titleKey_(std::move(titleKey)),
      countTab_(countTab),
      tabs_(client, *service_) {}

void NewsList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    forenoon_ = client_.text.getName("UI", "TEXT_FORENOON");
    afternoon_ = client_.text.getName("UI", "TEXT_AFTERNOON");
    tabs_.build(frame, tab_, titleKey_);
    const auto& p = frame.getPos();
    auto back =
        control::SlotBg::create(context(), kView.width + 2 * kBackInset, kView.height + 2 * kBackInset);
    back->setPosition(p.x + kViewAt.x - kBackInset, p.y + kViewAt.y - kBackInset);
    frame.insert(back);
    before_ = control::MyButton::create(context(), MyButtonType::LEFT);
    after_ = control::MyButton::create(context(), MyButtonType::RIGHT);
    deleteAll_ = control::MyButton::create(context(), MyButtonType::GREEN_NORMAL, kDeleteAllCaption);
    before_->setPosition(p.x + kViewAt.x, p.y + kButtonsTop);
    after_->setPosition(before_->x() + before_->buttonWidth() + kButtonGap, p.y + kButtonsTop);
    deleteAll_->setPosition(p.x + kViewAt.x + kView.width - deleteAll_->buttonWidth(), p.y + kButtonsTop);
    before_->addTapListener([this](const platform::TapEvent&) {
        turnPage(PageCursor::kBefore);
        return true;
    });
    after_->addTapListener([this](const platform::TapEvent&) {
        turnPage(PageCursor::kAfter);
        return true;
    });
    deleteAll_->addTapListener([this](const platform::TapEvent&) {
        askDeleteAll();
        return true;
    });
    frame.insert(before_);
    frame.insert(after_);
    frame.insert(deleteAll_);
}

void NewsList::refresh(control::BasePopup&, const platform::SceneParams&) {
    // A list that is not reset keeps its page, and update() then redraws it without asking the
    // server.
    if (resetsOnEntry()) clear();
    update();
}

void NewsList::goBack() {
    client_.myLink.goTownFade();
    callHook(client_.hooks.menuRefresh);
}

void NewsList::update() {
    if (countTab_) NewsTabs::zeroCount(client_.masterData.User, *countTab_);
    tabs_.updateBadges();
    if (page_.data) {
        draw();
        return;
    }
    request(page_.id, page_.status, [this](const json& list) {
        page_.data = list;
        draw();
    });
}

// The handler carries a weak copy of the token; once the scene and its `alive_` are gone, the
// reply is dropped before anything touches the scene.
std::function<void(const ServiceValue&)> NewsList::whileAlive(std::function<void(const json&)> onReply) {
    std::weak_ptr<char> alive = alive_;
    return [alive, onReply = std::move(onReply)](const ServiceValue& value) {
        if (!alive.expired()) onReply(value.value());
    };
}

void NewsList::request(int64_t anchorId, int direction, std::function<void(const json&)> onList) {
    auto onReply = whileAlive([onList = std::move(onList)](const json& reply) {
        // A reply that is not an array is passed on as an empty page, so the handlers deal with
        // arrays only.
        onList(reply.is_array() ? reply : json::array());
    });
    if (kind_ <= libs::service::NewsService::kItem)
        service_->getNews(kind_, anchorId, direction, std::move(onReply));
    else
        service_->getLetter(kind_, anchorId, direction, std::move(onReply));
}

// The content of the reply is not looked at: `then` runs on any reply, and the callers fetch the
// list again to show what is left.
void NewsList::sendDelete(const std::vector<int64_t>& ids, std::function<void()> then) {
    auto onReply = whileAlive([then = std::move(then)](const json&) { then(); });
    if (kind_ <= libs::service::NewsService::kItem)
        service_->deleteNews(kind_, ids, std::move(onReply));
    else
        service_->deleteLetter(kind_, ids, std::move(onReply));
}

void NewsList::draw() {
    control::BasePopup* frame = content();
    if (!frame) return;
    // The panel goes before the rows: closing it still moves rows by index, and it resets
    // `openRow_`, which would otherwise name a row of the old page.
    closePanel();
    if (list_) list_->removeSelf();
    rows_.clear();
    // One branch is a temporary, so the expression yields a copy, which the reference keeps alive
    // until draw() ends.
    const json& entries = page_.data ? *page_.data : json::array();
    const auto& p = frame->getPos();
    list_ = platform::ScrollView::create(
        client_.platform.loop, {.width = kView.width,
                                .height = kView.height,
                                .scrollHeight = (rowHeight() + kRowGap) * static_cast<double>(entries.size()),
                                .horizontalScrollDisabled = true});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    frame->insert(list_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Row row{entries[i], platform::Group::create(), (rowHeight() + kRowGap) * static_cast<double>(i)};
        row.group->setPosition(0, row.top);
        row.group->insert(background(kView.width, rowHeight(), kRowFill));
        // The date field is tested first because `[]` on a missing key would add a null field to
        // the row's entry.
        row.group->insert(client_.labels.create(
            {.text = newsDate(cls::utils::jsonField(row.entry, "Dt") ? row.entry["Dt"] : json(), forenoon_,
                              afternoon_),
             .x = kView.width - kInset,
             .y = kInset,
             .size = kDateSize,
             .color = kTextColor,
             .align = cls::utils::Align::Right}));
        onListTap(*row.group, [this, i] { tapRow(i); });
        list_->content().insert(row.group);
        // The row must be in `rows_` before fillRow() runs, since the subclasses read its entry by
        // index.
        rows_.push_back(std::move(row));
        fillRow(i, *rows_.back().group);
    }
    before_->toFront();
    after_->toFront();
    deleteAll_->toFront();
    frame->tabToFront();
    frame->toFrontCloseButton();
}

// Compares the tap with the visible window, not with the tapped object, so the part of a row
// scrolled past the edge triggers nothing. kView is used as a stage size, which holds while the
// list is drawn unscaled.
bool NewsList::insideList(const platform::TapEvent& event) const {
    if (!list_) return false;
    const platform::Point at = list_->stageTransform().apply({0, 0});
    return platform::Rect{at.x, at.y, kView.width, kView.height}.contains({event.x, event.y});
}

void NewsList::onListTap(platform::DisplayObject& object, std::function<void()> onTap) {
    object.addTapListener([this, onTap = std::move(onTap)](const platform::TapEvent& event) {
        if (insideList(event)) onTap();
        return true;
    });
}

void NewsList::tapRow(std::size_t index) {
    context().effects.play(EffectType::SCROLLVIEW_SEL);
    // closePanel() clears `openRow_`, so it is copied first. With row 2 open, tapping 2 only
    // closes it and tapping 4 closes 2 and opens 4; with none open, the empty optional differs
    // from every index.
    const std::optional<std::size_t> wasOpen = openRow_;
    closePanel();
    if (wasOpen != index) openPanel(index);
}

void NewsList::openPanel(std::size_t index) {
    panel_ = platform::Group::create();
    panel_->setPosition(0, rows_[index].top + rowHeight() + kPanelGap);
    panel_->insert(background(kPanel.width, kPanel.height, kPanelFill));
    // Taps on the panel's free space stop here and do not reach the list below.
    panel_->addTapListener([](const platform::TapEvent&) { return true; });
    panelDelete_ = addPanelButton(*panel_, 0, MyButtonType::GREEN, client_.text.getName("UI", "TEXT_REMOVE"),
                                  [this, index] { deleteOne(index); });
    list_->content().insert(panel_);
    // `openRow_` is set before the rows move, because moveRowsBelow() reads it to size the scroll
    // area; closePanel() clears it first for the same reason.
    openRow_ = index;
    moveRowsBelow(index, kPanelShift);
    fillPanel(index, *panel_);
}

void NewsList::closePanel() {
    if (!openRow_) return;
    const std::size_t index = *openRow_;
    openRow_.reset();
    if (panel_) panel_->removeSelf();
    panel_.reset();
    panelDelete_.reset();
    moveRowsBelow(index, -kPanelShift);
}

// `dy` is relative, so each shift needs one equal shift back. With four rows and row 1 open, rows
// 2 and 3 have moved while 0 and 1 stay.
void NewsList::moveRowsBelow(std::size_t index, double dy) {
    for (std::size_t j = index + 1; j < rows_.size(); ++j) rows_[j].group->setY(rows_[j].group->y() + dy);
    if (list_)
        list_->setScrollSize(std::nullopt, (rowHeight() + kRowGap) * static_cast<double>(rows_.size()) +
                                               (openRow_ ? kPanelShift : 0));
}

std::shared_ptr<control::MyButton> NewsList::addPanelButton(platform::Group& panel, int slot,
                                                            MyButtonType kind, const std::string& caption,
                                                            std::function<void()> onTap) {
    auto button = control::MyButton::create(context(), kind, caption);
    const double width = button->buttonWidth();
    // Slots count from the right. With a button width of 100 and the gap of 10, slot 0 starts 100
    // left of the inset and slot 1 starts 110 * 2 - 10 = 210 left of it. Neighbours line up when
    // their widths are equal.
    button->setPosition(kPanel.width - kInset - (width + kButtonGap) * (slot + 1) + kButtonGap,
                        kPanel.height - kInset - button->buttonHeight());
    onListTap(*button, [this, onTap = std::move(onTap)] {
        if (!busy()) onTap();
    });
    panel.insert(button);
    return button;
}

void NewsList::setEntryField(std::size_t index, const std::string& key, const json& value) {
    if (index >= rows_.size()) return;
    rows_[index].entry[key] = value;
    // draw() rebuilds the rows from `page_`, so a value written only to the row would be lost at
    // the next redraw.
    if (page_.data && index < page_.data->size()) (*page_.data)[index][key] = value;
}

void NewsList::turnPage(int direction) {
    context().effects.play(EffectType::SCROLLVIEW_SEL);
    if (busy() || rows_.empty()) return;
    // With Ids 30, 20 and 10 on the page, `kBefore` asks from 30 and `kAfter` from 10.
    const int64_t anchor = cls::utils::jsonInt(
        direction == PageCursor::kBefore ? rows_.front().entry : rows_.back().entry, "Id");
    request(anchor, direction, [this, anchor, direction](const json& list) {
        if (list.empty()) return;
        // An empty reply has left the current page in place. Anchor and direction are stored so
        // that reloadAfterDelete() can repeat this request.
        page_ = {anchor, direction, list};
        update();
    });
}

void NewsList::deleteOne(std::size_t index) {
    if (index >= rows_.size() || refuseDelete({index}, false)) return;
    sendDelete({cls::utils::jsonInt(rows_[index].entry, "Id")}, [this] { reloadAfterDelete(); });
}

void NewsList::reloadAfterDelete() {
    // `rows_` still holds the deleted entry, so one row means the page is now empty. Its Id serves
    // as the anchor for the page before; if that has no entries either, `page_` keeps its old
    // anchor and an empty list is drawn.
    if (rows_.size() <= 1) {
        const int64_t first = rows_.empty() ? 0 : cls::utils::jsonInt(rows_.front().entry, "Id");
        request(first, PageCursor::kBefore, [this, first](const json& list) {
            if (!list.empty()) page_ = {first, PageCursor::kBefore, {}};
            page_.data = list;
            update();
        });
        return;
    }
    request(page_.id, page_.status, [this](const json& list) {
        page_.data = list;
        update();
    });
}

void NewsList::askDeleteAll() {
    if (busy()) return;
    // The question may outlast the scene, so the token is tested before deleteAll() is called;
    // button index 1 starts the deletion.
    client_.alert.create(client_.alert.label(kDeleteAllQuestion), client_.alert.confirmCancel(),
                         [this, alive = std::weak_ptr<char>(alive_)](int index) {
                             if (index == 1 && !alive.expired()) deleteAll();
                         });
}

void NewsList::deleteAll() {
    // busy() is asked again because a request may have started while the question was open.
    if (busy()) return;
    std::vector<std::size_t> all;
    std::vector<int64_t> ids;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        all.push_back(i);
        ids.push_back(cls::utils::jsonInt(rows_[i].entry, "Id"));
    }
    if (refuseDelete(all, true)) return;
    sendDelete(ids, [this] {
        // The old anchor belongs to a page whose entries were sent for deletion, so the list
        // starts over from id 0.
        page_ = {};
        request(0, PageCursor::kBefore, [this](const json& list) {
            page_.data = list;
            update();
        });
    });
}

}  // namespace ui::popup
