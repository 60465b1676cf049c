/*
 * Shows a ladder's stages as scrolling rows and opens the current stage when its row is tapped.
 * buildContent makes the lasting parts (title, goal line, rank button); entered then derives lap
 * and stage from the user's run counter, replaces the row list and fills goal_, so it needs
 * buildContent to have run. The current stage and the lap's difficulty stay in currentStage_ and
 * difficulty_, which tapCurrent hands on through client_.var.
 */
#include "ui/popup/GatewayList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/LadderPosition.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

constexpr double kTitleTop = 20, kGoalTop = 62, kInset = 34, kViewTop = 100;
constexpr double kTitleSize = 28, kLineSize = 20, kNameSize = 22, kFace = 100, kRadius = 10;
// The face starts at 6 and is 100 wide, so it ends at 106 and the text column at 120 clears it; 6
// + 100 + 6 also fills the row height of 112.
constexpr platform::Point kFaceAt{6, 6}, kTextAt{120, 8};
constexpr std::size_t kMinHeroesAtHome = 3;
constexpr double kPortrait = 135;  // the size of a hero picture

}  // namespace

GatewayList::GatewayList(Client& client, const GatewayLadder& ladder)
    : PopupScene(client.controls, "GATEWAYLIST", {}),
      client_(client),
      ladder_(ladder),
      service_(libs::model::ModelContext::of(client)) {}

void GatewayList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& text = context().text;
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    insertLadderTitle(context(), frame, ladder_.title, kTitleTop, kTitleSize);
    // A blank holds the place until entered knows the lap.
    goal_ = labels.create(
        {.text = " ", .x = p.x + kInset, .y = p.y + kGoalTop, .size = kLineSize, .color = get("content")});
    frame.insert(goal_);
    rank_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                      text.getName("UI", "BUTTON_RANK"));
    // Placed inward from the right edge, so the button has to exist first: its own width goes into
    // x.
    rank_->setPosition(p.x + p.w - kInset - rank_->buttonWidth() - 60, p.y + kGoalTop - 12);
    rank_->addTapListener([this](const platform::TapEvent&) {
        client_.myLink.go(ladder_.goRank);
        return true;
    });
    frame.insert(rank_);
}

void GatewayList::entered(control::BasePopup& frame, const platform::SceneParams&) {
    const platform::Rows stages = ladder_.stages(service_);
    const auto stageCount = static_cast<int64_t>(stages.size());
    const json& user = client_.masterData.User;
    const ladder::Position at = ladder::position(ladder_.runCounter(user), stageCount);
    watewayCnt_ = at.lap;
    const auto difficulty = ladder_.difficulty(service_, at.lap);
    // The old list leaves the frame before its pointer is dropped; otherwise a second entry would
    // leave the earlier rows on display.
    if (list_) list_->removeSelf();
    list_.reset();
    rows_.clear();
    // Cleared ahead of the early return below, so that with no stages or no difficulty there is no
    // list and tapCurrent finds a null stage and does nothing.
    currentStage_ = json();
    if (stages.empty() || !difficulty) return;
    // Has to be set before the loop, because makeRow reads difficulty_ for its npc line.
    difficulty_ = *difficulty;

    const auto& p = frame.getPos();
    list_ = platform::ScrollView::create(client_.platform.loop,
                                         {.width = kView.width,
                                          .height = kView.height,
                                          .scrollHeight = kRowStep * static_cast<double>(stages.size()),
                                          .horizontalScrollDisabled = true});
    list_->setPosition(p.x + (p.w - kView.width) / 2, p.y + kViewTop);
    frame.insert(list_);
    for (std::size_t k = 0; k < stages.size(); ++k) {
        const auto stage = static_cast<int64_t>(k) + 1;
        // Stages count from 1 while k counts from 0: with at.current 4, k 0 to 2 are cleared, k 3
        // is current and the rest are locked.
        const StageState state = stage < at.current    ? StageState::Cleared
                                 : stage == at.current ? StageState::Current
                                                       : StageState::Locked;
        Row row = makeRow(stages[k], state, kRowStep * static_cast<double>(k));
        if (state == StageState::Current) {
            currentStage_ = stages[k];
            row.group->addTapListener([this](const platform::TapEvent&) {
                tapCurrent();
                return true;
            });
        }
        list_->content().insert(row.group);
        rows_.push_back(std::move(row));
    }
    goal_->update(context().text.getName("UI", "GATEWAY_GOAL_DESC", {std::to_string(at.lap)}));
    // Needs the filled list_, so it comes after the loop.
    scrollTo(at.current, stageCount);
    // The list was added to the frame after the close button, so the button is raised again.
    frame.toFrontCloseButton();
}

// Builds one row whose parts are placed relative to its own group, so only the group carries
// `top`. It adds no listener; entered does that for the current row.
GatewayList::Row GatewayList::makeRow(const json& stage, StageState state, double top) const {
    Row row;
    row.state = state;
    row.group = platform::Group::create();
    row.group->setPosition(0, top);
    row.back = row.group->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    const auto fill = state == StageState::Cleared  ? kClearedFill
                      : state == StageState::Locked ? kLockedFill
                                                    : get("BEIGE");
    row.back->setFillColor(cls::utils::colorOf(fill));
    auto face = client_.images.getHero(static_cast<int>(jsonInt(stage, "faceid")));
    face->setPosition(kFaceAt.x, kFaceAt.y);
    // Scales the 135 picture down to the 100 face, a factor of about 0.74.
    face->setScale(kFace / kPortrait, kFace / kPortrait);
    row.group->insert(face);
    // Inserted after the face, at the same place and size, so that the mark lies over it.
    if (state == StageState::Cleared)
        row.group->insert(client_.imageEx.newImage(kWinMark, kFaceAt.x, kFaceAt.y, kFace, kFace));
    const auto& labels = context().labels;
    row.group->insert(labels.create({.text = StageTexts::npcLine(client_, stage, difficulty_, ""),
                                     .x = kTextAt.x,
                                     .y = kTextAt.y,
                                     .size = kNameSize,
                                     .color = get("HeroName")}));
    row.group->insert(labels.create(
        {.text = StageTexts::rewardLine(client_, stage, jsonInt(client_.masterData.User, "RaceId")),
         .x = kTextAt.x,
         .y = kTextAt.y + 36,
         .size = kLineSize,
         .color = get("content")}));
    row.group->insert(labels.create({.text = jsonText(stage, "desc", " "),
                                     .x = kTextAt.x,
                                     .y = kTextAt.y + 66,
                                     .size = kLineSize,
                                     .color = get("contentSub")}));
    return row;
}

// Brings the current row into view: the first stage goes to the top, the last to the bottom, and
// one between them scrolls its row to the upper edge. Stage 4 gives -118 * 3 = -354, negative
// because the content moves up.
void GatewayList::scrollTo(int64_t current, int64_t stages) {
    if (current <= 1)
        list_->scrollToTop();
    else if (current >= stages)
        list_->scrollToBottom();
    else
        list_->scrollToPosition(std::nullopt, -kRowStep * static_cast<double>(current - 1), kScrollMs);
}

// Public as well as the row's tap handler, so it checks for a missing stage itself. On the
// hardcore ladder two heroes bring the alert and no scene change; three are enough.
void GatewayList::tapCurrent() {
    if (currentStage_.is_null()) return;
    if (ladder_.isHardcore() && client_.masterData.Heroes.size() < kMinHeroesAtHome) {
        client_.alert.create(
            client_.alert.label(context().text.getName("UI", "HARDCOREGATEWAY_MATCH_ERROR")));
        return;
    }
    context().effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    // Stored before the scene change, since go is given only the destination and the stage has to
    // travel through client_.var.
    client_.var.selectedGateway.info = currentStage_;
    client_.var.selectedGateway.difData = difficulty_;
    client_.myLink.go(ladder_.goInfo);
}

void GatewayList::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
