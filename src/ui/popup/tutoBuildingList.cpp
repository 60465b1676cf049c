/*
 * Draws a read-only list of buildings that depends on the tutorial's step and the player's race.
 * Each `refresh` throws away the previous list and reads the step, the race and the building rows
 * anew. The rows are sorted, filtered and stacked in a column, which becomes the content of a
 * scroll view; the view is put into the frame and then scrolled to the part the step needs.
 * `shown_` is filled in the same loop as the column, so its order matches the rows on screen.
 */
#include "ui/popup/tutoBuildingList.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/VGroup.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
namespace Colors = libs::enum_::MyColorCode;
using cls::utils::jsonInt32;

constexpr double kRadius = 10;
constexpr platform::Point kViewAt{14, 19};
constexpr platform::Point kTextAt{196, 6};
constexpr double kRuleTop = 40;
constexpr double kNameSize = 25;
constexpr double kDescTop = 46;
constexpr double kDescSize = 21;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);

// Where the tutorial's step wants the list: rows down and the time to scroll there.
struct Start {
    int rows;
    int64_t ms;
};

// Both scrolls take 294 ms a row (1176 / 4 and 2352 / 8), so they run at the same speed. An empty
// `type` equals no number and stays at the top, as does step 4.
Start startOf(std::optional<int> type) {
    if (type == 2) return {4, 1176};
    if (type == 3) return {8, 2352};
    return {0, 0};
}

}  // namespace

tutoBuildingList::tutoBuildingList(Client& client)
    : PopupScene(client.controls, "BUILDINGLIST", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

void tutoBuildingList::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void tutoBuildingList::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // Without this a second refresh would lay a new list over the old one, and `shown_` would hold
    // the ids of both.
    if (list_) list_->removeSelf();
    shown_.clear();
    const std::optional<int> type = client_.hooks.tutorial.buildingListType;
    const int race = jsonInt32(client_.masterData.User, "RaceId");
    platform::Rows rows = service_.getBuildInfo();
    // The sort is stable, so rows with the same `ord` keep the order the service gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const platform::Row& a, const platform::Row& b) {
        return jsonInt32(a, "ord") < jsonInt32(b, "ord");
    });
    auto column = control::VGroup::create(kGap);
    for (const platform::Row& row : rows) {
        const int id = jsonInt32(row, "id");
        // A row without `raceid` reads as -1 and is therefore not taken for one of every race
        // (255).
        const int rowRace = jsonInt32(row, "raceid", -1);
        if (rowRace != kEveryRace && rowRace != race) continue;
        // Step 4 keeps id 2 alone; any other step keeps ids 1 to 99, so 100 and above are left
        // out. The race test above applies in both cases.
        if (type == 4 ? id != kWall : (id < 1 || id >= kFirstResourceBuilding)) continue;
        column->add(makeRow(id));
        shown_.push_back(id);
    }
    const auto& p = frame.getPos();
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kView.width,
         .height = kView.height,
         .scrollHeight = shown_.empty() ? 0 : column->height(),
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName())});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    list_->content().insert(column);
    frame.insert(list_);
    const Start start = startOf(type);
    // The offset is negative because the content moves up: 4 rows give -588. `kRowStep` is the row
    // height plus the gap (142 + 5) and must change with them.
    if (start.rows > 0) list_->scrollToPosition(std::nullopt, -kRowStep * start.rows, start.ms);
    // The list was inserted after the close button, which has to be raised again to stay on top.
    frame.toFrontCloseButton();
    client_.effects.play(ET::EMPTYGROUND);
}

std::shared_ptr<platform::Group> tutoBuildingList::makeRow(int buildingId) const {
    const auto info = service_.getInfo(buildingId);
    auto row = platform::Group::create();
    auto back = row->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    back->setFillColor(kRowFill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    // The picture is centred in the row's height: (142 - 127) / 2 = 7.5 from the top.
    row->insert(client_.imageEx.newImage(info.img, 4, (kRow.height - kPicture.height) / 2, kPicture.width,
                                         kPicture.height));
    row->insert(client_.labels.create({.text = info.name,
                                       .x = kTextAt.x,
                                       .y = kTextAt.y,
                                       .size = kNameSize,
                                       .color = Colors::get("BuildingName")}));
    auto rule = row->add(platform::Line::create({kTextAt.x, kRuleTop}, {kRow.width - 10, kRuleTop}));
    rule->setColor(kRowLine);
    rule->setWidth(2);
    // The text box takes what is left beside the picture and below the rule: 552 - 196 - 10 = 346
    // wide and 142 - 46 - 6 = 90 high.
    row->insert(client_.labels.create({.text = info.desc,
                                       .x = kTextAt.x,
                                       .y = kDescTop,
                                       .size = kDescSize,
                                       .color = Colors::get("BuildingDesc1"),
                                       .width = kRow.width - kTextAt.x - 10,
                                       .height = kRow.height - kDescTop - 6}));
    return row;
}

void tutoBuildingList::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
