/*
 * Lists the buildings that can go on the chosen site and hands the tapped one to the upgrade
 * overlay. refresh reads the site from the client's selected building, clears the old rows and
 * sends a request, whose reply build turns into rows. tapRow then writes the choice back into that
 * same shared record before opening the overlay. generation_ is raised by every clearing and every
 * request, so only the reply to the latest request is drawn.
 */
#include "ui/popup/BuildingList.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/popup/DialogOverList.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
namespace Colors = libs::enum_::MyColorCode;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;

constexpr double kRadius = 10;
constexpr double kShadeAlpha = 0.3;
constexpr platform::Point kViewAt{14, 19};
constexpr platform::Point kTextAt{181, 6};
constexpr double kNameSize = 25;
constexpr double kDescTop = 42;
constexpr double kDescSize = 21;
constexpr platform::Size kDescBox{372, 100};
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);

// An entry without data or without an ECode reads as -1 and so counts as not buildable.
bool isBuildable(const nlohmann::json& entry) {
    return jsonInt(cls::utils::jsonObject(entry, "data"), "ECode", -1) == 0;
}

}  // namespace

BuildingList::BuildingList(Client& client)
    : PopupScene(client.controls, "BUILDINGLIST", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      scroll_([&client](int effect) { client.effects.play(effect); }) {}

// Empty because the rows depend on the site, which is read anew in refresh.
void BuildingList::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void BuildingList::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    record_ = client_.var.selectedBuilding.data;
    client_.effects.play(ET::EMPTYGROUND);
    // Comes before the site check, so that without a valid site the screen is left empty and does
    // not show the rows of the previous one.
    removeContents();
    const nlohmann::json* siteId = cls::utils::jsonField(record_, "siteId");
    // Only a JSON integer is accepted. A missing field, a string or a fraction ends in the error
    // log, and no request is sent.
    const auto site = siteId && siteId->is_number_integer() ? cls::utils::toInt(*siteId) : std::nullopt;
    if (!site) {
        platform::Logger("BuildingList").error("no site chosen", record_.dump());
        return;
    }
    refreshBuildableList(*site);
}

// With requests 3 and 4 both under way, the reply to 3 finds generation_ at 4 and is ignored, in
// whatever order the two arrive.
void BuildingList::refreshBuildableList(int siteId) {
    const int generation = ++generation_;
    service_.getBuildable(siteId, [this, generation](const libs::service::ServiceValue& value) {
        if (generation == generation_) build(value.value());
    });
}

void BuildingList::removeContents() {
    // Also drops a reply still on its way, which would otherwise fill the screen again after the
    // clearing.
    ++generation_;
    if (list_) list_->removeSelf();
    list_.reset();
    // Emptied together with the list. selectShade_ and selectFrame_ still refer to the old shapes
    // until the next build, but with no rows tapRow returns before touching them.
    rows_.clear();
}

// Expects removeContents to have run: it neither takes down an earlier list nor empties rows_, it
// only adds to them. Without a frame it does nothing, and on an error code it alerts and builds no
// list. A table without ECode counts as no reply.
void BuildingList::build(const nlohmann::json& table) {
    control::BasePopup* frame = content();
    if (!frame) return;
    const int code = jsonInt32(table, "ECode", libs::service::kNoReplyCode);
    if (code != 0) {
        client_.baseFunction.alert(client_.text.getErrorMsg(code));
        return;
    }
    std::vector<nlohmann::json> ordered;
    for (const nlohmann::json& entry : cls::utils::jsonArray(table, "Buildable")) ordered.push_back(entry);
    // Moves the buildable entries to the top and keeps the server's order within both groups: A
    // (no), B (yes), C (no), D (yes) becomes B, D, A, C.
    std::stable_partition(ordered.begin(), ordered.end(), isBuildable);

    const auto& p = frame->getPos();
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kView.width,
         .height = kView.height,
         .scrollWidth = kContentWidth,
         // Every row's full height and the gap under the last one, so the last row scrolls fully into view.
         .scrollHeight = kRowStep * static_cast<double>(ordered.size()) + kRowsTop,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    // The rows show from where the first one starts: scrolled up, they pass under the frame's top band.
    list_->setMask({.size = {kView.width, kView.height - kRowsTop}, .y = kRowsTop});
    frame->insert(list_);

    // The shade and the selection frame start on the first row, before anything is tapped.
    selectShade_ = platform::Shape::roundedRect(0, kRowsTop, kRow.width, kRow.height, kRadius);
    selectShade_->setFillColor({0, 0, 0, 1});
    selectShade_->setAlpha(kShadeAlpha);
    list_->content().insert(selectShade_);
    selectFrame_ = control::SlotSelect::create(client_.controls, kRow.width, kRow.height);
    selectFrame_->setPosition(0, kRowsTop);
    list_->content().insert(selectFrame_);

    for (std::size_t r = 0; r < ordered.size(); ++r) {
        const bool buildable = isBuildable(ordered[r]);
        auto row = makeRow(ordered[r], buildable, kRowStep * static_cast<double>(r) + kRowsTop);
        // The row is captured by its index, which fits rows_ because that is filled in the same
        // order as `ordered`. Rows that are not buildable get the listener too.
        row->addTapListener([this, r](const platform::TapEvent&) {
            tapRow(r);
            return true;
        });
        list_->content().insert(row);
        rows_.push_back({row, ordered[r], buildable});
    }
    list_->scrollToTop();
    // The list was inserted after the close button and would otherwise lie over it.
    frame->toFrontCloseButton();
}

// A row that is not buildable differs in three ways: grey fill, a padlock centred on the picture
// and a name in the error colour. The caller adds the tap listener.
std::shared_ptr<platform::Group> BuildingList::makeRow(const nlohmann::json& entry, bool buildable,
                                                       double top) {
    auto row = platform::Group::create();
    row->setPosition(0, top);
    auto back = row->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    back->setFillColor(buildable ? kRowFill : cls::utils::colorOf(Colors::get("GRAY")));
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    row->insert(client_.imageEx.newImage(jsonText(entry, "img"), 0, 0, kPicture.width, kPicture.height));
    if (!buildable)
        row->insert(client_.imageEx.newImage(kPadlockImage, (kPicture.width - kPadlock) / 2,
                                             (kPicture.height - kPadlock) / 2, kPadlock, kPadlock));
    auto line = row->add(platform::Line::create({186, 40}, {542, 40}));
    line->setColor(kRowLine);
    line->setWidth(2);
    row->insert(
        client_.labels.create({.text = jsonText(entry, "name"),
                               .x = kTextAt.x,
                               .y = kTextAt.y,
                               .size = kNameSize,
                               .color = buildable ? Colors::get("BuildingName") : Colors::get("error")}));
    row->insert(client_.labels.create({.text = jsonText(entry, "desc"),
                                       .x = kTextAt.x,
                                       .y = kDescTop,
                                       .size = kDescSize,
                                       .color = Colors::get("BuildingDesc1"),
                                       .width = kDescBox.width,
                                       .height = kDescBox.height}));
    const int type = jsonInt32(entry, "id");
    const auto& hooks = client_.hooks;
    // Both hooks are optional, so they are tested before either is called, and the effect itself
    // may come back null.
    if (hooks.questHelperCheck && hooks.questHelperEffect && hooks.questHelperCheck("build", type))
        if (auto sparkle = hooks.questHelperEffect(kSparkleX, 0)) row->insert(sparkle);
    return row;
}

// Does not look at whether the row is buildable: a locked one opens the overlay as well.
void BuildingList::tapRow(std::size_t index) {
    if (index >= rows_.size()) return;
    const BuildingRow& row = rows_[index];
    client_.effects.play(ET::SCROLLVIEW_SEL);
    // Row tops are in the coordinates of the list's content, where the shade and the frame also
    // sit, so the marking scrolls along with its row.
    selectShade_->setY(row.group->y());
    selectFrame_->setY(row.group->y());
    selectFrame_->toFront();
    // A reference into the client's state, so the choice outlasts this screen. It is written
    // before goUpgrade, and fields not set here, such as siteId, keep their values.
    nlohmann::json& record = client_.var.selectedBuilding.data;
    record["id"] = jsonInt(row.entry, "id");
    record["MainLv"] = 0;
    record["name"] = jsonText(row.entry, "name");
    // The overlay may outlive this screen: its functions find the screen again.
    platform::SceneManager& scenes = client_.platform.loop.scenes();
    // The first function closes this list, the second brings it back to the front.
    // hideListCloseUnderDialog is called while the arguments are being built, so before goUpgrade
    // itself runs; what it returned is kept in showClose.
    client_.myLink.goUpgrade(
        [&scenes] {
            // The cast gives null when the scene is gone, and then nothing is closed.
            if (auto* list = dynamic_cast<BuildingList*>(scenes.scene(kSceneName))) list->close();
        },
        [&scenes, showClose = hideListCloseUnderDialog(scenes, kSceneName)] {
            // Runs even if the list no longer exists; only playOpening depends on finding it.
            showClose();
            if (auto* list = dynamic_cast<BuildingList*>(scenes.scene(kSceneName))) list->playOpening();
        });
}

void BuildingList::playOpening() {
    client_.effects.play(ET::C_OPEN);
    client_.effects.play(ET::EMPTYGROUND);
    // The frame may be missing; the two sounds are played regardless.
    if (control::BasePopup* frame = content()) frame->toFrontCloseButton();
}

void BuildingList::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
