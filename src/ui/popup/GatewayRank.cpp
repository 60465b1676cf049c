/*
 * Shows a ladder's ranking as a table that is filled when the server's reply arrives. buildContent
 * makes the title, goal line and column heads once; refresh empties the table, asks for the
 * ranking and leaves it to showRows to build the list from the reply. generation_ ties a reply to
 * the refresh that asked for it, and shown_ keeps the texts of the rows on display.
 */
#include "ui/popup/GatewayRank.hpp"

#include <array>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/LadderPosition.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

constexpr double kTitleTop = 20, kGoalTop = 60, kHeadTop = 96, kViewTop = 130, kInset = 40;
constexpr double kTitleSize = 28, kLineSize = 20, kFace = 100, kPortrait = 135;
constexpr platform::Size kView{880, 340};
// The column anchors (centres), from the list's left edge: rank, attainment, lord, hero, date; the face.
constexpr std::array<double, 5> kColumns{50, 170, 380, 610, 790};
// The face spans 460 to 560, between the centred lord column at 380 and the hero column at 610.
constexpr double kFaceX = 460;
// One head for each entry of kColumns, in the same order; buildContent uses one index for both
// arrays.
constexpr std::array<const char*, 5> kHeads{"BUTTON_RANK", "TEXT_ATTAINMENT", "TEXT_MONARCH", "TEXT_HERO",
                                            "TEXT_ONCE"};
// Indexed by RaceId, so the order matters and rowTexts checks the range against the three entries.
constexpr std::array<const char*, 3> kRaceNames{"TEXT_RACE_CRUSADE", "TEXT_RACE_ARAB", "TEXT_RACE_CHINA"};

// Accepts the date as text or as an integer, which is turned into digits first so that shortDate
// gets a string either way. A missing field or another type gives an empty cell.
std::string dateText(const json& row) {
    const json* dt = cls::utils::jsonField(row, "Dt");
    if (!dt) return "";
    if (dt->is_string()) return ladder::shortDate(dt->get<std::string>());
    if (dt->is_number_integer()) return ladder::shortDate(std::to_string(dt->get<int64_t>()));
    return "";
}

}  // namespace

GatewayRank::GatewayRank(Client& client, const GatewayLadder& ladder)
    : PopupScene(client.controls, "GATEWAYRANK", {}),
      client_(client),
      ladder_(ladder),
      service_(libs::model::ModelContext::of(client)) {}

// Static and free of display objects: it turns one reply row into its five cell texts. `position`
// is the printed rank and counts from 1; `stages` is the ladder's stage count, which the
// attainment needs.
GatewayRank::RowTexts GatewayRank::rowTexts(Client& client, const json& row, std::size_t position,
                                            int64_t stages) {
    const auto& text = client.text;
    const int64_t race = jsonInt(row, "RaceId");
    // A race outside 0 to 2 becomes a blank instead of indexing past kRaceNames.
    const std::string raceName =
        race >= 0 && race < 3 ? text.getName("UI", kRaceNames[static_cast<std::size_t>(race)]) : " ";
    return {std::to_string(position), ladder::attainment(jsonInt(row, "Challenge"), stages),
            raceName + " " + jsonText(row, "LordName"),
            "Lv." + std::to_string(jsonInt(row, "Lv")) + " " + jsonText(row, "HeroName"), dateText(row)};
}

void GatewayRank::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    insertLadderTitle(context(), frame, ladder_.title, kTitleTop, kTitleSize);
    goal_ = labels.create({.text = " ",
                           .x = p.x + p.w / 2,
                           .y = p.y + kGoalTop,
                           .size = kLineSize,
                           .color = get("content"),
                           .align = cls::utils::Align::Center});
    frame.insert(goal_);
    // The heads sit on the frame, so kInset is added here; the cells sit in a list that is itself
    // placed at kInset, so both land on the same centre, p.x + 90 for the first column.
    for (std::size_t c = 0; c < kHeads.size(); ++c)
        frame.insert(labels.create({.text = context().text.getName("UI", kHeads[c]),
                                    .x = p.x + kInset + kColumns[c],
                                    .y = p.y + kHeadTop,
                                    .size = kLineSize,
                                    .color = get("contentSub"),
                                    .align = cls::utils::Align::Center}));
}

// Empties the table before asking, so that rows of an earlier visit are not shown while the reply
// is on its way.
void GatewayRank::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    const int64_t lap = ladder::tenStageLap(ladder_.runCounter(client_.masterData.User));
    goal_->update(context().text.getName("UI", "GATEWAY_GOAL_DESC", {std::to_string(lap)}));
    if (list_) list_->removeSelf();
    list_.reset();
    shown_.clear();
    // Raised before the request and captured by value. If refresh runs twice, the first reply
    // still carries the old number and is dropped, so it can't add a second list.
    const int generation = ++generation_;
    ladder_.ranking(service_, [this, generation](const libs::service::ServiceValue& value) {
        if (generation != generation_ || value.isAbsent()) return;
        showRows(value.value());
    });
    (void)frame;
}

// Runs when the reply arrives, which may be after the popup's content has gone, hence the null
// check. A reply that is not an array leaves the table empty.
void GatewayRank::showRows(const json& reply) {
    control::BasePopup* frame = content();
    if (!frame || !reply.is_array()) return;
    const auto stages = static_cast<int64_t>(ladder_.stages(service_).size());
    const auto& p = frame->getPos();
    const auto& labels = context().labels;
    list_ = platform::ScrollView::create(client_.platform.loop,
                                         {.width = kView.width,
                                          .height = kView.height,
                                          .scrollHeight = kRowStep * static_cast<double>(reply.size()),
                                          .horizontalScrollDisabled = true});
    list_->setPosition(p.x + kInset, p.y + kViewTop);
    frame->insert(list_);
    for (std::size_t i = 0; i < reply.size(); ++i) {
        const json& row = reply[i];
        // The server's order is the ranking: the first row of the reply is printed as 1.
        const RowTexts texts = rowTexts(client_, row, i + 1, stages);
        const double top = kRowStep * static_cast<double>(i);
        const std::array<const std::string*, 5> cells{&texts.rank, &texts.attainment, &texts.lord,
                                                      &texts.hero, &texts.date};
        // The text is centred on the face's height: top + 50 - 10 puts it 40 below the top of the
        // row.
        for (std::size_t c = 0; c < cells.size(); ++c)
            list_->content().insert(labels.create({.text = *cells[c],
                                                   .x = kColumns[c],
                                                   .y = top + kFace / 2 - kLineSize / 2,
                                                   .size = kLineSize,
                                                   .color = get("content"),
                                                   .align = cls::utils::Align::Center}));
        auto face = client_.images.getHero(static_cast<int>(jsonInt(row, "FaceId")));
        face->setPosition(kFaceX, top);
        face->setScale(kFace / kPortrait, kFace / kPortrait);
        list_->content().insert(face);
        shown_.push_back(texts);
    }
    // The list was inserted after the close button, which has to be raised above it again.
    frame->toFrontCloseButton();
}

// Leaves only towards the two scenes the ladder names; with any other previous scene it does
// nothing.
void GatewayRank::goBack() {
    const std::string& previous = client_.platform.loop.scenes().previousSceneName();
    if (previous == ladder_.listScene)
        client_.myLink.go(ladder_.goList);
    else if (previous == ladder_.entryScene)
        client_.myLink.go(ladder_.goEntry);
}

}  // namespace ui::popup
