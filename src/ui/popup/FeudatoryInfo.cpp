/*
 * Shows one owned region and the hero dispatched to it, and leads on to the region's map or the
 * dispatch scene. `buildContent` lays out panels, blank labels and buttons, then `updateView`
 * fills them from the user record and the static world rows. Things whose number or presence
 * varies, such as feature entries and the hero's picture, are removed and made again on each
 * update. Labels, circle and buttons stay and are altered in place. Both exits pass the region
 * through shared client state before the scene changes.
 */
#include "ui/popup/FeudatoryInfo.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "ui/popup/RegionFacts.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonNumber;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

// Places inside the frame, from its top-left corner.
constexpr double kTitleTop = 18, kTitleSize = 30;
// The face background covers 180 from here, and its circle has radius 90 around (145, 150), so the
// circle touches the background's edges.
constexpr double kFaceX = 55, kFaceY = 60;
// This panel ends at x = 310, leaving 20 before the info panel at 330. The hero lines at 305, 345
// and 385 stay above its bottom edge at 440.
constexpr double kStatusPanelX = 20, kStatusPanelY = 255, kStatusPanelW = 290, kStatusPanelH = 185;
constexpr double kStatusTextX = 35, kStatusTitleY = 268, kHeroLineY = 305, kHeroLineStep = 40;
constexpr double kStatusTitleSize = 23, kHeroLineSize = 24;
constexpr double kInfoPanelX = 330, kInfoPanelY = 60, kInfoPanelW = 605, kInfoPanelH = 375;
constexpr double kInfoTextX = 350, kHeadingY = 72, kLevelY = 115, kLineGap = 6;
constexpr double kHeadingSize = 30, kInfoSize = 27, kInfoBoxW = 374;
// The feature entries stand side by side at the panel's bottom, each description box half the panel wide:
// two entries of a 120 px icon stacked under the level lines would run past the panel.
constexpr double kFeatureY = 300, kFeatureStep = 290;
// The info panel ends at 60 + 375 = 435, so the buttons start 20 below it.
constexpr double kButtonsTop = 455, kButtonGap = 20;
constexpr const char* kDispatchFeature = "DISPATCH";

}  // namespace

FeudatoryInfo::FeudatoryInfo(Client& client)
    : PopupScene(client.controls, "REGIONINFO", {}),
      client_(client),
      world_(libs::model::ModelContext::of(client)),
      dispatches_(libs::model::ModelContext::of(client)) {}

// Read afresh on every call, so drawing and the button handlers use the region selected at that
// moment.
int FeudatoryInfo::regionId() const {
    return shownRegion(client_);
}

void FeudatoryInfo::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    title_ = frame.add(labels.create({.text = " ",
                                      .x = p.x + p.w / 2,
                                      .y = p.y + kTitleTop,
                                      .size = kTitleSize,
                                      .color = get("YELLOW"),
                                      .align = cls::utils::Align::Center}));

    faceBackground_ = frame.add(context().images.newImage(kFaceBackground, p.x + kFaceX, p.y + kFaceY,
                                                          kFaceBackgroundSize, kFaceBackgroundSize));
    circle_ = frame.add(platform::Shape::circle(p.x + kFaceX + kFaceBackgroundSize / 2,
                                                p.y + kFaceY + kFaceBackgroundSize / 2, kCircleRadius));
    frame.insert(factPanel(p.x + kStatusPanelX, p.y + kStatusPanelY, kStatusPanelW, kStatusPanelH,
                           platform::Color::rgb255(70, 45, 25)));
    status_ = frame.add(labels.create({.text = " ",
                                       .x = p.x + kStatusTextX,
                                       .y = p.y + kStatusTitleY,
                                       .size = kStatusTitleSize,
                                       .color = get("YELLOW")}));
    for (std::size_t i = 0; i < heroLines_.size(); ++i)
        heroLines_[i] =
            frame.add(labels.create({.text = " ",
                                     .x = p.x + kStatusTextX,
                                     .y = p.y + kHeroLineY + kHeroLineStep * static_cast<double>(i),
                                     .size = kHeroLineSize,
                                     .color = get("WHITE")}));

    frame.insert(factPanel(p.x + kInfoPanelX, p.y + kInfoPanelY, kInfoPanelW, kInfoPanelH,
                           platform::Color::rgb255(245, 236, 189)));
    frame.insert(labels.create({.text = context().text.getName("UI", "TEXT_REGION_INFO"),
                                .x = p.x + kInfoTextX,
                                .y = p.y + kHeadingY,
                                .size = kHeadingSize,
                                .color = get("HeroName")}));
    // A fixed width with height 0 lets the text wrap and the label grow. `updateView` relies on
    // that height to place the yields.
    level_ = frame.add(labels.create({.text = " ",
                                      .x = p.x + kInfoTextX,
                                      .y = p.y + kLevelY,
                                      .size = kInfoSize,
                                      .color = get("HeroDesc1"),
                                      .width = kInfoBoxW,
                                      .height = 0}));
    // The y given here is provisional: it equals the level label's, and `updateView` moves this
    // label below it once the level text is known.
    yields_ = frame.add(labels.create({.text = " ",
                                       .x = p.x + kInfoTextX,
                                       .y = p.y + kLevelY,
                                       .size = kInfoSize,
                                       .color = get("ORANGE"),
                                       .width = kInfoBoxW,
                                       .height = 0}));
    // Feature places are stored as frame positions because the entries are made later, in
    // `showFeatures`, which has no layout of its own.
    featureX_ = {p.x + kInfoTextX, p.x + kInfoTextX + kFeatureStep};
    featureY_ = p.y + kFeatureY;

    move_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                      context().text.getName("UI", "BUTTON_REGION_MOVE"));
    dispatch_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                          context().text.getName("BUTTON", kDispatchFeature));
    // The place of the move button when both buttons show: its right edge is 10 left of the
    // frame's middle and the dispatch button starts 10 right of it. `placeButtons` works from this
    // stored x.
    moveX_ = p.x + p.w / 2 - kButtonGap / 2 - move_->buttonWidth();
    move_->setPosition(moveX_, p.y + kButtonsTop);
    dispatch_->setPosition(p.x + p.w / 2 + kButtonGap / 2, p.y + kButtonsTop);
    move_->addTapListener([this](const platform::TapEvent&) {
        moveToRegion();
        return true;
    });
    // No listener is put on the dispatch button here; `armDispatch` adds and removes it as the
    // feature opens or closes.
    frame.insert(move_);
    frame.insert(dispatch_);
}

void FeudatoryInfo::refresh(control::BasePopup&, const platform::SceneParams&) {
    updateView();
}

// Nothing means no dispatch entry for the region. An entry with `remain` 0 is still returned, so
// its hero can be shown without a bonus.
std::optional<FeudatoryInfo::Dispatched> FeudatoryInfo::dispatchOf(int region) const {
    const auto entry = regionDispatch(client_.masterData.User, region);
    if (!entry) return std::nullopt;
    return Dispatched{cls::utils::jsonObject(*entry, "HeroNew"), jsonInt(*entry, "Remain")};
}

// Returns at once until `buildContent` has made the labels, so a call before the first showing
// does nothing.
void FeudatoryInfo::updateView() {
    if (!title_) return;
    const auto& text = context().text;
    const int region = regionId();
    const json& user = client_.masterData.User;
    const auto race = world_.getWorldRace(jsonInt32(user, "RaceId"), region);
    const auto row = world_.getWorld(region);
    title_->update(text.getName("BASEWAR", region));
    level_->update(recommendedLevels(text, race));
    // Must follow the level text's update, since the wrapped height depends on the new text.
    yields_->setY(level_->y() + level_->height() + kLineGap);
    showFeatures(region);

    // The old picture has to leave the display as well as the pointer, or it would stay on screen
    // after the hero changes or goes.
    if (heroPicture_) heroPicture_->removeSelf();
    heroPicture_.reset();
    const bool home = client_.masterData.getStartRegion() == region;
    // Sets the state without a hero first. `showHero` below overwrites the status and the blanked
    // lines when a dispatch exists, so this has to come before it.
    status_->update(text.getName("UI", home ? "FEUDATORY_HOMEBASE" : "FEUDATORY_NOT_HERO"));
    circle_->setAlpha(home ? 0 : kCircleTappable);
    for (const auto& line : heroLines_) line->update("");

    double bonus = 0;
    if (const auto dispatched = dispatchOf(region)) {
        showHero(*dispatched);
        // The bonus counts only while time remains in the record. It comes from the rate row for
        // the hero's level, and a level without a row adds 0.
        if (dispatched->remain != 0) {
            const auto rate = dispatches_.getRate(jsonInt32(dispatched->hero, "Lv"));
            bonus = rate ? jsonNumber(*rate, "dispatchers") : 0;
        }
    }
    yields_->update(raisedYields(text, row, bonus));

    const bool open = context().featureOpen(kDispatchFeature);
    armDispatch(open);
    // The button needs the feature open and a region other than the start region, while the
    // listeners above depend on the feature alone.
    placeButtons(open && !home);
}

// Clears the last region's entries before any early return, so a region without a world row shows
// none of them.
void FeudatoryInfo::showFeatures(int region) {
    for (const auto& entry : features_) entry->removeSelf();
    features_.clear();
    auto* frame = content();
    const auto row = world_.getWorld(region);
    if (!frame || !row) return;
    const auto ids = libs::utils::split(jsonText(*row, "feature"), ",");
    // Stops at two because `featureX_` holds two places; further ids in the comma-separated list
    // are not shown.
    for (std::size_t i = 0; i < ids.size() && i < 2; ++i) {
        auto entry = featureEntry(context(), client_.images, ids[i]);
        entry->setPosition(featureX_[i], featureY_);
        frame->insert(entry);
        features_.push_back(entry);
    }
}

void FeudatoryInfo::showHero(const Dispatched& dispatched) {
    const auto& text = context().text;
    json hero = dispatched.hero;
    status_->update(text.getName("UI", "TEXT_DISPATCH_INFO"));
    // (180 - 120) / 2 = 30 on each side centres the picture on its background.
    const double inset = (kFaceBackgroundSize - kFaceSize) / 2;
    heroPicture_ = context().images.newImage(
        "res/img/face/f" + std::to_string(jsonInt(hero, "FaceId")) + ".png", faceBackground_->x() + inset,
        faceBackground_->y() + inset, kFaceSize, kFaceSize);
    if (auto* frame = content()) frame->insert(heroPicture_);
    // The picture has just been inserted over the circle, so the circle, which carries the tap
    // listener, is raised again.
    circle_->toFront();
    int64_t exp = jsonInt(hero, "Exp");
    // Experience above the maximum is shown as 0: 120 of 100 reads "(0/100)", while exactly 100
    // reads "(100/100)".
    if (exp > jsonInt(hero, "ExpMax")) exp = 0;
    heroLines_[0]->update("- " + jsonText(hero, "Name"));
    heroLines_[1]->update("- " + text.getName("HEROCLS", jsonInt(hero, "ClassId")) + " Lv." +
                          std::to_string(jsonInt(hero, "Lv")) + "(" + std::to_string(exp) + "/" +
                          std::to_string(jsonInt(hero, "ExpMax")) + ")");
    // The record's remaining time is as old as the record, so the time since its update is taken
    // off: 3600 left, read 600 seconds later, gives 3000. A stored 0 stays 0 instead of going
    // negative.
    const int64_t left =
        dispatched.remain == 0 ? 0 : dispatched.remain - client_.masterData.getTimeAfterLastUpdated();
    heroLines_[2]->update("- " + text.getName("UI", "TEXT_DISPATCH_REMAIN_TIME") + " : " +
                          cls::utils::MyTimeLabel::timeToText(left));
}

// Old listeners are removed first because every `updateView` comes through here; otherwise one tap
// would start several dispatches. Id 0 stands for no listener, and `dispatchArmed` reads it that
// way.
void FeudatoryInfo::armDispatch(bool armed) {
    if (circleTap_) circle_->removeListener(circleTap_);
    if (dispatchTap_) dispatch_->removeListener(dispatchTap_);
    circleTap_ = dispatchTap_ = 0;
    if (!armed) return;
    const auto start = [this](const platform::TapEvent&) {
        startDispatch();
        return true;
    };
    circleTap_ = circle_->addTapListener(start);
    dispatchTap_ = dispatch_->addTapListener(start);
}

void FeudatoryInfo::placeButtons(bool withDispatch) {
    dispatch_->setVisible(withDispatch);
    // Alone, the move button shifts right by half its width towards the middle. Starting from
    // `moveX_` rather than the current x keeps repeated calls from adding up.
    move_->setX(withDispatch ? moveX_ : moveX_ + move_->buttonWidth() / 2);
}

// `goRegionFade` takes no argument, so the target region and the request to redraw its map are
// written to the shared selection beforehand.
void FeudatoryInfo::moveToRegion() {
    const int region = regionId();
    auto& selected = client_.var.selectedRegion();
    selected.bRefreshMap = true;
    selected.selMapId = region;
    client_.global.region.lastScene = "world";
    client_.myLink.goRegionFade();
    client_.stream.play_field();
}

// Works like `moveToRegion` but writes the `D_` fields of the world selection, with this scene's
// name as the one before.
void FeudatoryInfo::startDispatch() {
    auto& selected = client_.var.selectedWorld();
    selected.D_selMapId = regionId();
    selected.D_previousScene = "FeudatoryInfo";
    client_.myLink.goHeroDispatch();
}

void FeudatoryInfo::goBack() {
    client_.myLink.goWorld();
}

}  // namespace ui::popup
