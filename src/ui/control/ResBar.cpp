/*
 * Builds a 960 by 80 strip from images, gauges, labels and nearly transparent tap rectangles, then
 * fills it from a user record. Construction runs once through init and has to finish before
 * update, which writes into the parts that build created. Callers turn a record into slot pairs
 * with pairsOf and hand them to update, while the experience part reads the master data itself.
 * The Slot order ties the tables together: it indexes the pairs, the gauges, the amounts (offset
 * by kGold) and the shortcuts (offset by kLumber). Taps end in navigation through MyLink or in a
 * dialog.
 */
#include "ui/control/ResBar.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "libs/utils/myLink.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/Pictures.hpp"

namespace ui::control {

namespace {

namespace BT = libs::enum_::BuildingType;
using cls::utils::jsonNumber;

constexpr const char* kBackground = "res/image/ui/ingame/ingame_gage_bg.png";
constexpr const char* kStaminaColor = "yellow";
constexpr const char* kMaterialColor = "green";
constexpr const char* kExpColor = "violet";
constexpr MyButtonType kPlusButton = MyButtonType::STAMINA_PLUS;
constexpr MyButtonType kGemsButton = MyButtonType::MAGICJAM;
constexpr const char* kSparkleSheet = "tutoef";
constexpr const char* kSparkleAnimation = "exemax";
constexpr double kAmountSize = 22;
constexpr double kGaugeY = 12, kGaugeHeight = 24;
constexpr double kTapY = 8, kTapWidth = 152, kTapHeight = 32;
constexpr double kStaminaX = 48, kStaminaWidth = 80;
constexpr double kMaterialWidth = 110;
constexpr std::array<double, 3> kMaterialX{210, 370, 530};  // lumber, stone, iron
constexpr double kTapBeforeGauge = 40;
constexpr double kGoldRight = 790, kGoldTapX = 650;
constexpr double kGemsFromRight = 152, kGemsY = 16, kCoinRightInset = 10, kCoinY = 28;
constexpr double kAmountY = 14;
// Far outside the strip: the honour label exists so that update and label() can use its slot, but
// it is not seen.
constexpr double kHidden = -1000;
constexpr double kExpY = 52, kExpTapY = 42, kExpTapHeight = 40;
constexpr double kLevelInset = 5, kLevelY = 50;
constexpr double kSparkleWidth = 216, kSparkleHeight = 25;
constexpr double kDialogInset = 24, kDialogTextSize = 24, kDialogTextWidth = 400;
constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kWhite{255, 255, 255};

// The gathering shortcuts: gate key, building type and the town point of the tutorial.
struct Shortcut {
    const char* gate;
    int building;
    platform::Point pos;
};
// Indexed by slot - kLumber, so the rows must stay in the order lumber, stone, iron, gold.
constexpr std::array<Shortcut, 4> kShortcuts{{
    {"Log", BT::Sawmill, {285, 350}},
    {"Mine", BT::Quarry, {520, 240}},
    {"Quarry", BT::Furnace, {930, 210}},
    {"CollectTax", BT::Farmhouse, {490, 365}},
}};

}  // namespace

// Two steps, because build calls shared_from_this, which needs a shared_ptr that already owns the
// bar; in the constructor it would throw.
std::shared_ptr<ResBar> ResBar::init(Context context) {
    auto bar = std::shared_ptr<ResBar>(new ResBar(std::move(context)));
    bar->build();
    return bar;
}

// Has to name what build draws: a new gauge colour or button there needs its images added here as
// well.
std::vector<std::string> ResBar::pictures() {
    std::vector<std::string> pictures{kBackground, MyGage::barImage(kStaminaColor),
                                      MyGage::barImage(kMaterialColor), MyGage::barImage(kExpColor)};
    for (const MyButtonType kind : {kPlusButton, kGemsButton})
        appendPictures(pictures, CommUIButton::pictures(kind));
    return pictures;
}

void ResBar::build() {
    const auto& images = c_.controls.images;
    insert(images.newImage(kBackground, 0, 0, kWidth, kHeight));
    buildGauges();
    buildAmounts();
    buildExperience();
}

// The rectangle is drawn at kTapAlpha, so it is practically invisible, and its listener returns
// true to mark the tap as handled.
std::shared_ptr<platform::Shape> ResBar::tapArea(double x, double y, double w, double h,
                                                 std::function<void()> onTap) {
    auto area = platform::Shape::rect(x, y, w, h);
    area->setAlpha(kTapAlpha);
    area->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        onTap();
        return true;
    });
    return add(area);
}

void ResBar::buildGauges() {
    gauges_[kStamina] = add(MyGage::create(c_.controls, {.maxWidth = kStaminaWidth,
                                                         .maxHeight = kGaugeHeight,
                                                         .color = kStaminaColor,
                                                         .textColor = cls::utils::Rgb{0, 255, 0}}));
    gauges_[kStamina]->setPosition(kStaminaX, kGaugeY);
    // The closures end up in children that the bar owns. A shared pointer in them would form a
    // cycle and keep the bar alive for good, so they lock a weak one on each tap.
    std::weak_ptr<ResBar> weak = std::static_pointer_cast<ResBar>(shared_from_this());
    const auto shortcut = [weak](auto action) {
        return [weak, action] {
            if (auto self = weak.lock()) action(*self);
        };
    };
    // Reaches from x 8 to 128, the right edge of the stamina gauge (48 + 80); the plus button
    // follows at 132 with the same action.
    tapArea(kTapY, kTapY, kStaminaX + kStaminaWidth - kTapY, kTapHeight,
            shortcut([](ResBar& b) { b.tapStamina(); }));
    plus_ = add(CommUIButton::create(c_.controls, kPlusButton, shortcut([](ResBar& b) { b.tapStamina(); })));
    plus_->setPosition(kStaminaX + kStaminaWidth + 4, kGaugeY - 3);

    for (const Slot slot : {kLumber, kStone, kIron}) {
        const double x = kMaterialX[slot - kLumber];
        gauges_[slot] = add(MyGage::create(
            c_.controls, {.maxWidth = kMaterialWidth, .maxHeight = kGaugeHeight, .color = kMaterialColor}));
        gauges_[slot]->setPosition(x, kGaugeY);
        // Starts 40 left of the gauge to take in the space before it: for lumber the area runs
        // from 170 to 322, the gauge from 210 to 320.
        tapArea(x - kTapBeforeGauge, kTapY, kTapWidth, kTapHeight,
                shortcut([slot](ResBar& b) { b.tapResource(slot); }));
    }
}

void ResBar::buildAmounts() {
    // The x given is the right edge, so longer numbers grow to the left. The text stays "0" until
    // the first update.
    const auto amount = [&](double right, double y) {
        return add(c_.controls.labels.create(
            {.text = "0", .x = right, .y = y, .size = kAmountSize, .align = cls::utils::Align::Right}));
    };
    std::weak_ptr<ResBar> weak = std::static_pointer_cast<ResBar>(shared_from_this());
    amounts_[kGold - kGold] = amount(kGoldRight, kAmountY);
    tapArea(kGoldTapX, kTapY, kTapWidth, kTapHeight, [weak] {
        if (auto self = weak.lock()) self->tapResource(kGold);
    });
    // The gem button and its count hang on the right edge of the screen, not of the 960 strip: at
    // a content width of 1136 the button sits at 984 and the count ends at 1126.
    const double width = c_.controls.contentWidth();
    gems_ = add(CommUIButton::create(c_.controls, kGemsButton, [weak] {
        if (auto self = weak.lock()) self->tapGems();
    }));
    gems_->setPosition(width - kGemsFromRight, kGemsY);
    amounts_[kCoin - kGold] = amount(width - kCoinRightInset, kCoinY);
    amounts_[kPoint - kGold] = amount(kHidden, kHidden);
}

// The background and the bar share the group exp_, so the blink can fade both through one alpha.
// The level, the tap area and the sparkle are children of the bar itself and do not blink.
void ResBar::buildExperience() {
    const double x = (kWidth - kExpWidth) / 2;
    exp_ = add(platform::Group::create());
    exp_->setPosition(x, kExpY);
    auto background = platform::Shape::rect(0, 0, kExpWidth, kExpHeight);
    background->setAlpha(kTapAlpha);
    exp_->insert(background);
    expBar_ =
        exp_->add(c_.controls.images.newImage(MyGage::barImage(kExpColor), 0, 0, kExpWidth, kExpHeight));
    std::weak_ptr<ResBar> weak = std::static_pointer_cast<ResBar>(shared_from_this());
    // Ten units taller than the gauge above and below: y 42 to 82 around a bar from 52 to 72.
    tapArea(x, kExpTapY, kExpWidth, kExpTapHeight, [weak] {
        if (auto self = weak.lock()) self->tapExperience();
    });
    level_ = add(c_.controls.labels.create(
        {.text = "Lv.00", .x = x + kLevelInset, .y = kLevelY, .size = kAmountSize}));

    sparkleSheet_ = c_.sheets.open(kSparkleSheet);
    if (sparkleSheet_) sparkle_ = sparkleSheet_->newSprite(kSparkleAnimation);
    // Leaves the function, so a part that does not depend on the sparkle has to be built above
    // this line.
    if (!sparkle_) return;  // logged by the cache; the bar works without it
    const platform::Rect frame = sparkle_->localBounds();
    // Stretches the frame to 216 by 25, so a 432 by 50 frame is scaled by 0.5 both ways. An empty
    // frame keeps its scale, which avoids a division by zero.
    if (frame.width > 0 && frame.height > 0)
        sparkle_->setScale(kSparkleWidth / frame.width, kSparkleHeight / frame.height);
    // Centres the sparkle on the gauge: it overlaps by 3 units left and right and by 2.5 above and
    // below, which puts it at 372, 49.5.
    sparkle_->setPosition(x - (kSparkleWidth - kExpWidth) / 2, kExpY - (kSparkleHeight - kExpHeight) / 2);
    sparkle_->setVisible(false);
    // The sprite holds this listener, so a shared pointer to itself would never let it go. Playing
    // again at "end" makes the animation loop, also while it is hidden.
    std::weak_ptr<platform::Sprite> sprite = sparkle_;
    sparkle_->addSpriteListener([sprite](const platform::SpriteEvent& event) {
        if (event.phase != "end") return;
        if (auto s = sprite.lock()) s->play();
    });
    sparkle_->play();
    insert(sparkle_);
}

// The list must follow the Slot order, since update goes by position. Rounding down keeps a partly
// grown unit from showing: 99.7 lumber counts as 99. Coin and Point come from the user itself, not
// from its "Res" object.
ResBar::Pairs ResBar::pairsOf(const nlohmann::json& user) {
    const nlohmann::json& res = cls::utils::jsonObject(user, "Res");
    const auto whole = [&](const char* field) { return std::floor(jsonNumber(res, field)); };
    const double capacity = jsonNumber(res, "ResCapa");
    return {Pair{whole("Stamina"), jsonNumber(res, "StaminaMax")},
            Pair{whole("Lumber"), capacity},
            Pair{whole("Stone"), capacity},
            Pair{whole("Iron"), capacity},
            Pair{whole("Gold"), 0},
            Pair{jsonNumber(user, "Coin"), 0},
            Pair{jsonNumber(user, "Point"), 0}};
}

void ResBar::update(const Pairs& pairs) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto& pair = pairs[static_cast<std::size_t>(slot)];
        // An empty slot keeps what it showed before, so a caller can refresh a single resource.
        if (!pair) continue;
        if (slot < kGold)
            gauges_[static_cast<std::size_t>(slot)]->update(pair->value, pair->max);
        else
            amounts_[static_cast<std::size_t>(slot - kGold)]->update(cls::utils::numberText(pair->value));
    }
    // Runs even when no slot was given, because it does not depend on the pairs.
    updateExperience();
}

void ResBar::updateExperience() {
    const nlohmann::json& user = c_.masterData.User;
    const double expMax = jsonNumber(user, "ExpMax");
    // A maximum of zero or less gives an empty bar instead of a division by zero, and the clamp
    // keeps surplus experience inside the frame: 30 of 120 gives 0.25, a width of 52.5, and 150 of
    // 120 gives the full 210.
    const double share = expMax > 0 ? std::clamp(jsonNumber(user, "Exp") / expMax, 0.0, 1.0) : 0;
    // The width never drops below the gauge minimum, even at a share of 0.
    expBar_->setSize(std::max(share * kExpWidth, MyGage::kMinimumValue), kExpHeight);
    const int64_t level = cls::utils::jsonInt(user, "Lv");
    level_->update(c_.controls.text.getName("UI", "TEXT_CITY_LEVEL") + " : " + std::to_string(level));
    // The sparkle is inserted after the level in buildExperience and would otherwise cover it.
    level_->toFront();
    if (level >= cls::utils::jsonInt(user, "LvMax"))
        startHighlight();
    else
        endHighlight();
}

void ResBar::startHighlight() {
    if (sparkle_) sparkle_->setVisible(true);
    // Each update at the cap comes through here; a blink already running goes on instead of
    // jumping back to alpha 0.
    if (blink_.isActive()) return;
    exp_->setAlpha(0);
    expBar_->setTint(kRed);
    blinkTo(1);
}

// Fades to the given alpha and on completion calls itself with the opposite one, 1, 0, 1 and so
// on, so a full cycle takes 1400 ms. The weak pointer lets the chain end once the bar is gone.
// blink_ holds the current leg, which is what endHighlight cancels and highlighted() asks.
void ResBar::blinkTo(double alpha) {
    std::weak_ptr<ResBar> weak = std::static_pointer_cast<ResBar>(shared_from_this());
    blink_ = c_.controls.loop.transitions().to(
        exp_, {.timeMs = kBlinkMs, .alpha = alpha, .onComplete = [weak, alpha] {
                   if (auto self = weak.lock()) self->blinkTo(1 - alpha);
               }});
}

void ResBar::endHighlight() {
    if (sparkle_) sparkle_->setVisible(false);
    // Cancelled before the alpha is restored, otherwise the running fade would go on changing it.
    blink_.cancel();
    expBar_->setTint(kWhite);
    exp_->setAlpha(1);
}

void ResBar::tapStamina() {
    c_.myLink.goStaminaCharge({});
}

void ResBar::tapGems() {
    c_.myLink.goVip();
}

// Handles lumber to gold and ignores the other slots. A closed gate returns before the building
// selection is touched.
void ResBar::tapResource(Slot slot) {
    if (slot < kLumber || slot > kGold) return;
    const Shortcut& shortcut = kShortcuts[static_cast<std::size_t>(slot - kLumber)];
    if (!c_.gates.checkActivity(shortcut.gate)) return;
    const nlohmann::json& user = c_.masterData.User;
    const auto info = BT::getInfo(shortcut.building, cls::utils::jsonInt32(user, "RaceId"), c_.texts);
    // The nested pairs become a JSON object, as each starts with a string key.
    nlohmann::json record = {{"id", info.id},
                             {"name", info.name},
                             {"desc", info.desc},
                             {"img", info.img},
                             {"pos", {{"x", shortcut.pos.x}, {"y", shortcut.pos.y}}}};
    const auto& buildings = cls::utils::jsonArray(user, "Buildings");
    // Without a building of this type the record has no "MainLv" and no "siteId"; with several,
    // the last match stays.
    for (std::size_t site = 0; site < buildings.size(); ++site) {
        const nlohmann::json& entry = buildings[site];
        if (cls::utils::jsonInt(entry, "Type", -1) != shortcut.building) continue;
        record["MainLv"] = cls::utils::jsonInt(entry, "MainLv");
        // Entry k describes site k; the town writes it into the entries it has drawn.
        record["siteId"] = cls::utils::jsonInt(entry, "siteId", static_cast<int64_t>(site));
    }
    c_.selectedBuilding = std::move(record);
    // The hooks can be empty, so townExists is tested before it is called. Deselecting and the
    // main menu apply only while a town is there; the navigation follows in both cases.
    if (c_.hooks.townExists && c_.hooks.townExists()) {
        callHook(c_.hooks.townDeselect);
        if (c_.showMainMenu) c_.showMainMenu();
    }
    c_.myLink.goGathering();
}

void ResBar::showLevelLimit(int64_t lvMax) const {
    const auto& text = c_.controls.text;
    auto content = platform::Group::create();
    content->insert(c_.controls.labels.create({.text = text.getName("UI", "TOWNLEVEL_LIMIT_DESC", {lvMax}),
                                               .x = kDialogInset,
                                               .y = kDialogInset,
                                               .size = kDialogTextSize,
                                               .color = libs::enum_::MyColorCode::get("HeroName"),
                                               .width = kDialogTextWidth,
                                               .height = 0}));
    // One button and an empty callback: the dialog informs and its answer changes nothing.
    callHook(c_.hooks.dialog, content, std::vector<std::string>{text.getName("UI", "BUTTON_CONFIRM")},
             [](int) {});
}

void ResBar::tapExperience() {
    const nlohmann::json& user = c_.masterData.User;
    if (!c_.masterData.hasUser()) return;
    const int64_t lvMax = cls::utils::jsonInt(user, "LvMax");
    // At the cap the dialog replaces the town info and the gate is not asked: with a maximum of
    // 30, level 30 gets the dialog and level 29 goes on to the gate.
    if (cls::utils::jsonInt(user, "Lv") >= lvMax) {
        showLevelLimit(lvMax);
        return;
    }
    if (c_.gates.checkActivity("TOWNINFO")) c_.myLink.goTownInfoFade();
}

}  // namespace ui::control
