/*
 * Draws the information screen of one region in two phases. buildContent lays out the panels and
 * blank labels once the frame's position is known and stores where feature entries go. refresh
 * then fills the labels for the current region, moves the yields line and replaces the feature
 * entries. It relies on the labels and coordinates from the first phase, so buildContent has to
 * run before it.
 */
#include "ui/popup/RegionInfo.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/popup/RegionFacts.hpp"

namespace ui::popup {

using cls::utils::jsonInt32;
using cls::utils::jsonNumber;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kTitleTop = 18, kTitleSize = 30;
// All heights count from the frame's top. The description panel ends at 60 + 110 = 170 and the
// boxes run from 185 to 500. The left box has a fixed width and the right one takes what is left.
constexpr double kBoxMargin = 20, kTextInset = 15;
constexpr double kDescTop = 60, kDescH = 110, kDescSize = 25;
constexpr double kBoxesTop = 185, kBoxesH = 315, kBoxGap = 20, kLeftBoxW = 420;
constexpr double kInfoSize = 27, kLineGap = 6;
constexpr double kFeatureH = 130;

}  // namespace

RegionInfo::RegionInfo(Client& client)
    : PopupScene(client.controls, "REGIONINFO", {}),
      client_(client),
      world_(libs::model::ModelContext::of(client)),
      dispatches_(libs::model::ModelContext::of(client)) {}

int RegionInfo::regionId() const {
    return shownRegion(client_);
}

void RegionInfo::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    const platform::Color paper = platform::Color::rgb255(245, 236, 189);
    // The labels start with a blank text as placeholders; refresh supplies the real ones.
    title_ = frame.add(labels.create({.text = " ",
                                      .x = p.x + p.w / 2,
                                      .y = p.y + kTitleTop,
                                      .size = kTitleSize,
                                      .color = get("YELLOW"),
                                      .align = cls::utils::Align::Center}));
    // In a frame 800 wide, innerW is 760 and the right box gets 760 - 420 - 20 = 320. Each panel
    // is inserted before the labels that stand on it, so the text is drawn over the fill.
    const double innerW = p.w - 2 * kBoxMargin;
    frame.insert(factPanel(p.x + kBoxMargin, p.y + kDescTop, innerW, kDescH, paper));
    description_ = frame.add(labels.create({.text = " ",
                                            .x = p.x + kBoxMargin + kTextInset,
                                            .y = p.y + kDescTop + kTextInset,
                                            .size = kDescSize,
                                            .color = get("HeroDesc1"),
                                            .width = innerW - 2 * kTextInset,
                                            .height = kDescH - 2 * kTextInset}));

    const double leftX = p.x + kBoxMargin, boxesY = p.y + kBoxesTop;
    frame.insert(factPanel(leftX, boxesY, kLeftBoxW, kBoxesH, paper));
    const double rightX = leftX + kLeftBoxW + kBoxGap;
    frame.insert(factPanel(rightX, boxesY, innerW - kLeftBoxW - kBoxGap, kBoxesH, paper));
    level_ = frame.add(labels.create({.text = " ",
                                      .x = leftX + kTextInset,
                                      .y = boxesY + kTextInset,
                                      .size = kInfoSize,
                                      .color = get("HeroDesc1"),
                                      .width = kLeftBoxW - 2 * kTextInset,
                                      .height = 0}));
    // This y is provisional and equals that of the level line; refresh moves the label below it.
    yields_ = frame.add(labels.create({.text = " ",
                                       .x = leftX + kTextInset,
                                       .y = boxesY + kTextInset,
                                       .size = kInfoSize,
                                       .color = get("ORANGE"),
                                       .width = kLeftBoxW - 2 * kTextInset,
                                       .height = 0}));
    // Kept for showFeatures, which runs later without the layout values. From the frame's top the
    // first entry starts at 200 and the second at 500 - 15 - 130 = 355, so the second is aligned
    // to the bottom of the box.
    featureX_ = rightX + kTextInset;
    featureTop_ = boxesY + kTextInset;
    featureBottom_ = boxesY + kBoxesH - kTextInset - kFeatureH;
}

void RegionInfo::refresh(control::BasePopup&, const platform::SceneParams&) {
    const auto& text = context().text;
    const int region = regionId();
    // The world row may be missing. The yields then read 0 and showFeatures leaves the box empty.
    const auto row = world_.getWorld(region);
    title_->update(text.getName("WORLD", region));
    description_->update(text.getDesc2("WORLD", region));
    // Must come before the yields label is placed, because that position uses the height the level
    // line has with its new text.
    level_->update(
        recommendedLevels(text, world_.getWorldRace(jsonInt32(client_.masterData.User, "RaceId"), region)));
    // The yields stand under the level line, in their own colour.
    yields_->setY(level_->y() + level_->height() + kLineGap);
    yields_->update(raisedYields(text, row, dispatchBonus(region)));
    showFeatures(region);
}

// Gives the fraction by which raisedYields lifts the yields, looked up by the level of the
// dispatched hero. A rate of 0.25 turns 100 into 125. No stored dispatch, or no rate row for that
// level, means 0 and the plain yields.
double RegionInfo::dispatchBonus(int region) const {
    const auto entry = regionDispatch(client_.masterData.User, region);
    if (!entry) return 0;
    const auto rate = dispatches_.getRate(jsonInt32(cls::utils::jsonObject(*entry, "HeroNew"), "Lv"));
    return rate ? jsonNumber(*rate, "dispatchers") : 0;
}

void RegionInfo::showFeatures(int region) {
    // Old entries are removed before the checks below, so a region without a world row does not
    // keep the features of the one shown before.
    for (const auto& entry : features_) entry->removeSelf();
    features_.clear();
    auto* frame = content();
    const auto row = world_.getWorld(region);
    if (!frame || !row) return;
    const auto ids = libs::utils::split(cls::utils::jsonText(*row, "feature"), ",");
    // `feature` is a comma-separated list of ids, and the box has room for two: "3,7,9" shows 3 at
    // the top and 7 at the bottom. A single id takes the top place.
    for (std::size_t i = 0; i < ids.size() && i < 2; ++i) {
        auto entry = featureEntry(context(), client_.images, ids[i]);
        entry->setPosition(featureX_, i == 0 ? featureTop_ : featureBottom_);
        frame->insert(entry);
        features_.push_back(entry);
    }
}

void RegionInfo::goBack() {
    client_.myLink.goWorld();
}

}  // namespace ui::popup
