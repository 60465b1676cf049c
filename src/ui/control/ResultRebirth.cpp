// The rebirth result panel of ResultList and its paid revert.
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "libs/utils/MyImage.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/ResultList.hpp"
#include "ui/popup/ErrorPopup.hpp"

namespace ui::control {

using cls::utils::ColoredPart;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::Rgb;
using cls::utils::scalarText;
using libs::service::ServiceValue;
namespace Color = libs::enum_::MyColorCode;

namespace {

// From top to bottom, the face ends at 155, the light box spans 165 to 365, the strip 375 to 419,
// and the buttons start at 430 in a 495 high panel.
constexpr double kWidth = 500;
constexpr double kHeight = 495;
constexpr double kFaceSize = 135;
constexpr double kFaceTop = 20;
constexpr double kBoxLeft = 20;
constexpr double kBoxTop = 165;
constexpr double kBoxWidth = 460;
constexpr double kBoxHeight = 200;
constexpr double kLineLeft = 20;
constexpr double kLineStep = 36;
constexpr double kLineSize = 24;
constexpr double kStripTop = 375;
constexpr double kStripHeight = 44;
constexpr double kButtonsTop = 430;
constexpr Rgb kBonusGreen{0, 156, 0};
constexpr Rgb kWhite{255, 255, 255};

// Anything that is not an array, or is too short, reads as 0, so a hero without bonuses shows +0.
// Fractions are cut off by the cast.
int64_t element(const nlohmann::json& list, std::size_t index) {
    return list.is_array() && list.size() > index ? static_cast<int64_t>(cls::utils::asNumber(list[index]))
                                                  : 0;
}

}  // namespace

// Shared by the revert button's listener, the confirm dialog and the pending request. Panel and
// button are weak because the listener stored in the button holds this state; strong pointers
// would close a cycle. A non-zero tap means that a listener is registered.
struct ResultList::RevertState {
    std::weak_ptr<ResultPanel> panel;
    std::weak_ptr<MyButton> button;
    RebirthScreen screen;
    int64_t heroId = 0;
    platform::ListenerId tap = 0;
};

// Compares the bonuses before the rebirth, in statBonus, with those now in heroData. In these
// arrays and in Stat, index 0 is attack and index 1 is defence. The screen callbacks are kept for
// the revert and are not called while the panel is built.
void ResultList::REBIRTH(const nlohmann::json& rebirth, RebirthScreen screen) {
    auto panel = create(kWidth, kHeight);
    panel->rect().setVisible(false);
    if (MyButton* close = panel->frame().closeButton()) close->setVisible(false);
    const nlohmann::json& hero = cls::utils::jsonObject(rebirth, "heroData");
    const nlohmann::json& oldBonus = cls::utils::jsonArray(rebirth, "statBonus");
    const nlohmann::json& newBonus = cls::utils::jsonArray(hero, "StatBonus");
    const nlohmann::json& stat = cls::utils::jsonArray(hero, "Stat");

    auto face = panel->add(c_.images.getHero(jsonInt32(hero, "FaceId")));
    const platform::Point f = panel->at((kWidth - kFaceSize) / 2, kFaceTop);
    face->setPosition(f.x, f.y);

    const platform::Point box = panel->at(kBoxLeft, kBoxTop);
    auto light = panel->add(platform::Shape::rect(box.x, box.y, kBoxWidth, kBoxHeight));
    light->setFillColor(platform::Color::rgb255(244, 236, 189));
    const platform::Point strip = panel->at(kBoxLeft, kStripTop);
    auto dark = panel->add(platform::Shape::rect(strip.x, strip.y, kBoxWidth, kStripHeight));
    dark->setFillColor(platform::Color::rgb255(140, 98, 57));

    const auto& labels = c_.controls.labels;
    const Rgb brown = Color::get("BROWN"), text = Color::get("HeroHireName");
    std::vector<ColoredPart> nameLine{{cls::utils::jsonText(hero, "Name"), text}};
    // The two fallbacks differ on purpose: with both ids missing, -1 and -2 do not match, so the
    // hero is not marked as the default one.
    if (jsonInt(hero, "Id", -1) == jsonInt(c_.masterData.User, "DefHeroId", -2))
        nameLine.push_back({" (" + name("UI", "TEXT_DEFHERO") + ")", brown});
    panel->add(
        labels.newEx(nameLine, box.x + kBoxWidth / 2, box.y + 10, kLineSize, cls::utils::Align::Center));

    const int64_t classId = jsonInt(hero, "ClassId");
    // Each inner list is one line made of coloured parts. value() uses its 0 only when the key is
    // missing, and it throws if hero is not an object.
    const std::vector<std::vector<ColoredPart>> lines{
        {{name("HEROCLS", classId), Color::heroClass(static_cast<int>(classId))},
         {" Lv." + scalarText(hero.value("Lv", nlohmann::json(0))) + " (" +
              scalarText(hero.value("Exp", nlohmann::json(0))) + "/" +
              scalarText(hero.value("ExpMax", nlohmann::json(0))) + ")",
          text}},
        {{name("UI", "TEXT_COMMAND") + " :", brown},
         {" " + scalarText(jsonInt(hero, "LeadershipMax")), text}},
        {{name("UI", "TEXT_ATTACK") + " :", brown},
         {" " + scalarText(element(stat, 0)), text},
         {"(+" + scalarText(element(oldBonus, 0)) + " -> +" + scalarText(element(newBonus, 0)) + ")",
          kBonusGreen}},
        {{name("UI", "TEXT_DEFENCE") + " :", brown},
         {" " + scalarText(element(stat, 1)), text},
         {"(+" + scalarText(element(oldBonus, 1)) + " -> +" + scalarText(element(newBonus, 1)) + ")",
          kBonusGreen}},
    };
    // The name already takes the first row at 10, so these start one step lower: offsets 46, 82,
    // 118 and 154 within the 200 high box.
    for (std::size_t i = 0; i < lines.size(); ++i)
        panel->add(labels.newEx(lines[i], box.x + kLineLeft,
                                box.y + 10 + kLineStep * static_cast<double>(i + 1), kLineSize,
                                cls::utils::Align::Left));

    // Sums the change in both stats. Old bonuses of 5 and 7 and new ones of 15 and 20 give 10 + 13
    // = 23, which reaches the threshold of 20 and starts the celebration.
    const int64_t gain =
        (element(newBonus, 0) - element(oldBonus, 0)) + (element(newBonus, 1) - element(oldBonus, 1));
    panel->add(labels.newEx({{name("UI", "REINCARNATION_BONUS_STAT") + " :", Color::get("YELLOW")},
                             {"+" + scalarText(gain), kWhite},
                             {"(" + name("UI", "REINCARNATION_MAX_STAT") + " +" +
                                  scalarText(rebirth.value("maxStat", nlohmann::json(0))) + ")",
                              kWhite}},
                            strip.x + kBoxWidth / 2, strip.y + 8, kLineSize, cls::utils::Align::Center));

    if (gain >= kCelebrationGain) {
        // The same constant is both the wait before the banner and its duration. The callback uses
        // this, so the ResultList must still exist when the timer fires; the panel need not.
        c_.controls.loop.timers().after(kCelebrationMs, [this] {
            if (c_.celebrate) c_.celebrate(name("UI", "REINCARNATION_CELEBRATION"), kCelebrationMs);
        });
    }

    auto confirm =
        panel->add(MyButton::create(c_.controls, MyButtonType::GREEN_NORMAL, name("UI", "BUTTON_CONFIRM")));
    auto revertButton = panel->add(
        MyButton::create(c_.controls, MyButtonType::GREEN_NORMAL, name("UI", "BUTTON_REINCARNATION_REVERT")));
    // Centres a button on a fraction of the panel width. At 0.3 the centre is 150, so a 120 wide
    // button starts at 90.
    const auto place = [&panel](MyButton& button, double fraction) {
        const platform::Point p = panel->at(kWidth * fraction - button.buttonWidth() / 2, kButtonsTop);
        button.setPosition(p.x, p.y);
    };
    place(*confirm, 0.3);
    place(*revertButton, 0.7);
    std::weak_ptr<ResultPanel> weakPanel = panel;
    confirm->addTapListener([weakPanel](const platform::TapEvent&) {
        if (auto self = weakPanel.lock()) self->closeFunction();
        return true;
    });

    auto state = std::make_shared<RevertState>();
    state->panel = panel;
    state->button = revertButton;
    state->screen = std::move(screen);
    state->heroId = jsonInt(hero, "Id");
    armRevert(state);
    panel->open();
}

// Does nothing if the button is gone or a listener is already registered, so repeated calls cannot
// make one tap open two dialogs. Used for the first setup and again when the player cancels.
void ResultList::armRevert(const std::shared_ptr<RevertState>& state) {
    auto button = state->button.lock();
    if (!button || state->tap) return;
    // The listener keeps the state while it is registered; the dialog keeps it while the player decides.
    state->tap = button->addTapListener([this, state](const platform::TapEvent&) {
        revert(state);
        return true;
    });
    button->setDisable(false);
}

// Clearing tap is what allows a later armRevert to register again; its guard would otherwise
// return early and leave the button disabled.
void ResultList::disarmRevert(RevertState& state) const {
    auto button = state.button.lock();
    if (!button) return;
    if (state.tap) button->removeListener(state.tap);
    state.tap = 0;
    button->setDisable(true);
}

// Disarms first, so the button cannot open a second dialog or send a second paid request while
// this one is pending. Then it asks for confirmation, sends the coin action and hands the reply to
// reverted.
void ResultList::revert(const std::shared_ptr<RevertState>& state) {
    disarmRevert(*state);
    const auto row = common_.getCoin(libs::enum_::CoinAct::REBIRTH_REVERT);
    // Only used in the dialog text, where a missing row shows 0. The request carries the action
    // and the hero id, not this price.
    const int64_t price = row ? jsonInt(*row, "coin") : 0;
    c_.alert.create(c_.alert.label(name("UI", "REINCARNATION_REVERT_POPUP", {price}), 24, 400),
                    c_.alert.confirmCancel(), [this, state](int index) {
                        // Index 1 is the confirming choice. Any other index counts as a cancel and
                        // makes the button usable again.
                        if (index != 1) {
                            armRevert(state);
                            return;
                        }
                        common_.coinActionPrm(
                            libs::enum_::CoinAct::REBIRTH_REVERT, state->heroId,
                            [this, state](const ServiceValue& value) {
                                // No value at all is reported with the no-reply code, an error
                                // value with its own code. Neither case changes stored data or
                                // closes the panel, and the button stays disabled, leaving confirm
                                // as the way out.
                                if (value.isAbsent() || value.isCode()) {
                                    popup::ErrorPopup::create(
                                        c_.controls,
                                        c_.controls.text.getErrorMsg(
                                            value.isCode() ? value.code() : libs::service::kNoReplyCode));
                                    return;
                                }
                                reverted(*state, value.value());
                            });
                    });
}

// Stores the heroes and user first, then restores the selection, then redraws, so the callbacks
// work on the new data. The panel closes last, if it still exists.
void ResultList::reverted(const RevertState& state, const nlohmann::json& reply) {
    if (const nlohmann::json* heroes = cls::utils::jsonField(reply, "Heroes"); heroes && heroes->is_array()) {
        // Sorted in a copy because the reply is const. The order matters: the loop below turns the
        // hero's id into a position in the stored list.
        nlohmann::json sorted = *heroes;
        libs::utils::HeroSort(sorted);
        c_.masterData.updateHeroes(sorted, ui::MasterData::HeroLevelUps::Silent);
    }
    if (const nlohmann::json* user = cls::utils::jsonField(reply, "User")) c_.masterData.update(*user);
    const nlohmann::json& stored = c_.masterData.Heroes;
    // The position is looked up again because the new list may hold the hero elsewhere. If selId
    // is not found, the selection is left alone and the view is still redrawn.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (jsonInt(stored[i], "Id", -1) == state.screen.selId) {
            if (state.screen.selectHero) state.screen.selectHero(i);
            break;
        }
    }
    if (state.screen.fnUpdateView) state.screen.fnUpdateView();
    if (auto panel = state.panel.lock()) panel->closeFunction();
}

}  // namespace ui::control
