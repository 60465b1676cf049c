/*
 * Turns the player's region bits and dispatch entries into rows, and draws them as a scrolling
 * four-column table in a popup. rows() does the calculation without touching any widget; refresh()
 * calls it on each entry, has makeRow() draw the results and gives each drawn row a tap listener.
 * A tap ends in tapRow(), which stores the region and the name of this screen in the shared world
 * state before moving on to the hero dispatch screen.
 */
#include "ui/popup/Dispatch.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/VGroup.hpp"
#include "ui/popup/HeroOrigin.hpp"
#include "ui/popup/RegionFacts.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using cls::utils::jsonObject;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner; the four columns start at the x of their heading.
constexpr double kListX = 25, kHeadY = 60, kListY = 95, kListW = 907, kListH = 400;
constexpr double kRowH = 80, kGap = 5, kTextSize = 20;
// The x values are relative to a row's left edge. The headings add kListX to them, so a heading at
// 25 + 220 stands exactly above the column its rows draw at 220.
constexpr std::array<double, 4> kColumnX = {20, 220, 560, 780};
// The three yields start at 220, 330 and 440, so the last one ends before the hero column at 560.
// A larger step has to be checked against that column.
constexpr double kIconSize = 30, kYieldStep = 110, kFaceSize = 64;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);

}  // namespace

Dispatch::Dispatch(Client& client)
    : PopupScene(client.controls, "DISPATCH", {}),
      client_(client),
      dispatches_(libs::model::ModelContext::of(client)) {}

std::vector<Dispatch::Row> Dispatch::rows(Client& client, const libs::service::DispatchService& dispatches) {
    const json& user = client.masterData.User;
    // A bit mask with one bit per region id: a value of 13 (binary 1101) means that regions 0, 2
    // and 3 are owned.
    const int64_t owned = jsonInt(user, "Regions");
    const std::optional<int> start = client.masterData.getStartRegion();
    std::vector<Row> list;
    for (int id = 0; id < kRegions; ++id) {
        // An empty start region compares unequal to every id, so in that case no owned region is
        // left out.
        if (id == start || !((owned >> id) & 1)) continue;
        Row row{.regionId = id, .name = client.text.getName("BASEWAR", id)};
        double rate = 0;
        // The hero and the remaining time are copied even when the dispatch has run out; only the
        // bonus depends on a time above 0. Without a level row the rate stays 0 and the plain
        // output is shown.
        if (const auto entry = regionDispatch(user, id)) {
            row.hero = jsonObject(*entry, "HeroNew");
            row.remain = jsonInt(*entry, "Remain");
            const auto level = dispatches.getRate(static_cast<int>(jsonInt(row.hero, "Lv")));
            if (row.remain > 0 && level) rate = jsonNumber(*level, "dispatchers");
        }
        // A region without a static row falls back to an empty object, so the three reads below
        // still have an object to look in.
        const json world = dispatches.getRes(id).value_or(json::object());
        const auto raised = [&](const char* key) {
            // The rate is a fraction added to 1: an output of 101 with a rate of 0.25 gives
            // 126.25, shown as 126.
            return static_cast<int64_t>(std::floor(jsonNumber(world, key) * (1 + rate)));
        };
        row.lumber = raised("lumber");
        row.stone = raised("stone");
        row.iron = raised("iron");
        list.push_back(std::move(row));
    }
    return list;
}

void Dispatch::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    frame.addTab(control::TabType::TROOP, [this] { goTroopTab(client_); });
    frame.addTab(control::TabType::ITEM, [this] { client_.myLink.goHeroItem(); });
    // No callback here, because this is the tab the screen itself stands for.
    frame.addTab(control::TabType::EXPANSIONWAR);
    const auto& p = frame.getPos();
    const char* const headings[] = {"TEXT_REGION", "TEXT_RESOURCE_OUTPUT", "TEXT_DISPATCH_HERO",
                                    "TEXT_DISPATCH_REMAIN_TIME"};
    for (std::size_t i = 0; i < kColumnX.size(); ++i)
        frame.insert(context().labels.create({.text = context().text.getName("UI", headings[i]),
                                              .x = p.x + kListX + kColumnX[i],
                                              .y = p.y + kHeadY,
                                              .size = kTextSize,
                                              .color = get("YELLOW")}));
}

void Dispatch::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // The previous list has to leave the frame first, otherwise each new entry would stack another
    // list on top of it. The row groups are dropped with it, so rowGroups_ matches the rows on
    // screen.
    if (list_) list_->removeSelf();
    rowGroups_.clear();
    const auto& p = frame.getPos();
    const auto shown = rows(client_, dispatches_);
    auto column = control::VGroup::create(kGap);
    for (const Row& row : shown) {
        auto group = makeRow(row);
        // The id is captured by value because the rows are local to this call, while the listener
        // lives as long as its group.
        group->addTapListener([this, id = row.regionId](const platform::TapEvent& tap) {
            tapRow(id, tap.y);
            return true;
        });
        column->add(group);
        rowGroups_.push_back(group);
    }
    // Each row takes 85 units, its gap included: four rows need 340 and fit the height of 400,
    // five need 425 and scroll.
    list_ = platform::ScrollView::create(client_.platform.loop,
                                         {.width = kListW,
                                          .height = kListH,
                                          .scrollHeight = (kRowH + kGap) * static_cast<double>(shown.size()),
                                          .horizontalScrollDisabled = true});
    list_->setPosition(p.x + kListX, p.y + kListY);
    list_->content().insert(column);
    frame.insert(list_);
    callHook(client_.hooks.questHelperNew);
    // The list was inserted after the tabs and the close button, so both are raised above it
    // again.
    frame.tabToFront();
    frame.toFrontCloseButton();
}

std::shared_ptr<platform::Group> Dispatch::makeRow(const Row& row) const {
    const auto& labels = context().labels;
    auto group = platform::Group::create();
    auto back = group->add(platform::Shape::roundedRect(0, 0, kListW, kRowH, 8));
    back->setFillColor(kRowFill);
    const double textY = (kRowH - kTextSize) / 2;
    group->insert(labels.create(
        {.text = row.name, .x = kColumnX[0], .y = textY, .size = kTextSize, .color = get("HeroName")}));
    // The pairs join an icon key to its amount; iron is drawn with the icon named "ingot".
    const std::array<std::pair<const char*, int64_t>, 3> yields = {
        {{"lumber", row.lumber}, {"stone", row.stone}, {"ingot", row.iron}}};
    for (std::size_t i = 0; i < yields.size(); ++i) {
        const double x = kColumnX[1] + kYieldStep * static_cast<double>(i);
        auto icon = group->add(client_.images.getResIcon(yields[i].first));
        icon->setSize(kIconSize, kIconSize);
        icon->setPosition(x, (kRowH - kIconSize) / 2);
        group->insert(labels.create({.text = std::to_string(yields[i].second),
                                     .x = x + kIconSize + 4,
                                     .y = textY,
                                     .size = kTextSize,
                                     .color = get("BROWN")}));
    }
    if (row.hero.is_object() && row.hero.contains("FaceId")) {
        auto face = group->add(client_.images.getHero(static_cast<int>(jsonInt(row.hero, "FaceId"))));
        // One factor for both axes keeps the proportions: a face 128 high is scaled by 0.5 to
        // reach 64. The lower bound of 1 prevents a division by zero when the image reports no
        // height.
        face->setScale(kFaceSize / std::max(1.0, face->height()), kFaceSize / std::max(1.0, face->height()));
        face->setPosition(kColumnX[2], (kRowH - kFaceSize) / 2);
        group->insert(labels.create({.text = "Lv." + std::to_string(jsonInt(row.hero, "Lv")) + " " +
                                             cls::utils::jsonText(row.hero, "Name"),
                                     .x = kColumnX[2] + kFaceSize + 6,
                                     .y = textY,
                                     .size = kTextSize,
                                     .color = get("BROWN")}));
    } else {
        group->insert(labels.create({.text = "------------",
                                     .x = kColumnX[2],
                                     .y = textY,
                                     .size = kTextSize,
                                     .color = get("BROWN")}));
    }
    // The stored time is as received, so the time passed since the last update is taken off: 3600
    // received and 600 passed leave 3000. At 0 or below dashes are shown.
    const int64_t left = row.remain - client_.masterData.getTimeAfterLastUpdated();
    group->insert(labels.create({.text = left > 0 ? cls::utils::MyTimeLabel::timeToText(left) : "----",
                                 .x = kColumnX[3],
                                 .y = textY,
                                 .size = kTextSize,
                                 .color = get("BROWN")}));
    return group;
}

void Dispatch::tapRow(int regionId, double tapY) {
    // A tap above the top edge of the list's content bounds scrolls the list back to its start and
    // opens no region.
    if (list_ && tapY < list_->contentBounds().y) {
        list_->scrollToTop();
        return;
    }
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    // Both fields are written before the navigation, so the next screen finds its region and the
    // screen to return to already in place.
    auto& world = client_.var.selectedWorld();
    world.D_selMapId = regionId;
    world.D_previousScene = "Dispatch";
    client_.myLink.goHeroDispatch();
}

void Dispatch::goBack() {
    goHeroOrigin(client_);
}

}  // namespace ui::popup
