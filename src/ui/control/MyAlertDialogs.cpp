// The named dialogs of MyAlert: one function per recurring question or notice.
#include <array>
#include <optional>
#include <utility>

#include "cls/utils/JsonRead.hpp"
#include "config.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/EventType.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/MyAlert.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;
namespace CoinAct = libs::enum_::CoinAct;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using libs::service::ServiceValue;

namespace {

constexpr int kLevelUpTextSize = 23;
constexpr double kLevelUpWrap = 344;
// At level 10, 10 % 5 is 0, so closing the level-up dialog starts no tutorial; at level 11 the
// remainder is 1 and it does.
constexpr int kTutorialFreeLevels = 5;  // a level-up to a multiple of this leaves the tutorial alone
constexpr int kReviewLevel = 5;
// Zero-based, so the specialty counter is the fifth entry of `CountAct`.
constexpr std::size_t kProduceCounter = 4;  // the specialty reset counter of `CountAct`

// The bag names of the inventory categories 0 to 3.
constexpr std::array<const char*, 4> kBagNames{"TEXT_EQUIPMENT", "TEXT_CONSUMPTION", "TEXT_MATERIAL",
                                               "TEXT_ELIXIR"};

// The specialty item of a production building, as an "ITEM" id.
std::optional<int> specialtyItem(int buildingType) {
    namespace B = libs::enum_::BuildingType;
    // A building that isn't listed here yields no item. `TradingPost` is left out on purpose of
    // the lookup's contract: `doProduceReset` gives it its own text when the result is empty.
    static constexpr std::array<std::pair<int, int>, 12> kItems{{{B::SilkCraft, 100},
                                                                 {B::Workshop, 101},
                                                                 {B::Blacksmith, 102},
                                                                 {B::Academy, 103},
                                                                 {B::Library, 104},
                                                                 {B::MarketPlace, 105},
                                                                 {B::Quarry, 106},
                                                                 {B::Distillery, 107},
                                                                 {B::Sawmill, 108},
                                                                 {B::Furnace, 109},
                                                                 {B::Stable, 110},
                                                                 {B::Farmhouse, 111}}};
    for (const auto& [type, item] : kItems)
        if (type == buildingType) return item;
    return std::nullopt;
}

// "n-m" of a gateway count: floor(count / 10) + 1 and count mod 10.
libs::model::TextValues stageOf(int64_t count) {
    // A count of 37 gives 37 / 10 + 1 = 4 and 37 % 10 = 7, so stage 4-7; 9 gives 1-9 and 10 gives
    // 2-0. Both callers turn away counts below 1 first, so no negative remainder arises.
    return {count / 10 + 1, count % 10};
}

}  // namespace

// Pushes up to three dialogs in a fixed order: the level-up notice, the review question, then the
// level cap notice. `then` is called before this function returns, not from a button handler, so
// it must not assume that the player has closed anything.
void MyAlert::userLvUp(int level, const std::function<void()>& then) {
    const auto startTutorial = [this] {
        if (c_.startLevelTutorial) c_.startLevelTutorial();
    };
    pushOfAccount(
        label(name("UI", "ALERT_USER_LV_UP", {level, desc("GRADE", level)}), kLevelUpTextSize, kLevelUpWrap,
              AlertContentType::UserLvUp),
        {},
        [this, level, startTutorial](int) {
            // The tutorial starts from the button handler, so it waits until the notice is
            // answered.
            if (level % kTutorialFreeLevels != 0) startTutorial();
            pop();
        },
        [this] { play(EffectType::L_CASTLE); });
    // Level 5 is also a multiple of `kTutorialFreeLevels`, so the level-up notice that brings the
    // review question starts no tutorial when it closes.
    if (!c_.application.constant.IS_VELMOR && level == kReviewLevel) reviewPopup();
    // The cap of the record stored now, the one before this level-up.
    const nlohmann::json* cap = cls::utils::jsonField(c_.masterData.User, "LvMax");
    // Reaching the cap is enough: with `LvMax` 60 the notice appears at level 60, not at 59. A
    // missing or non-numeric cap shows nothing.
    if (cap && cap->is_number() && cap->get<double>() <= level) {
        pushOfAccount(label(name("UI", "TOWNLEVEL_LIMIT_DESC", {*cap}), kTextSize, 400), {},
                      [this, startTutorial](int) {
                          startTutorial();
                          pop();
                      });
    }
    if (then) then();
}

void MyAlert::reviewPopup() {
    pushOfAccount(label(desc("ONEOFFEVENT", "RATINGEVENT"), kTextSize, 310), confirmCancel(),
                  [this](int index) {
                      // Index 1 is the confirm button. Either answer goes on to `pop`, so
                      // declining closes the question too.
                      if (index == 1) claimReviewReward();
                      pop();
                  });
}

// Opens the store page first and asks for the reward straight after, without waiting for a review.
// The event id depends on the configured store type, so each build claims the review event of its
// own store.
void MyAlert::claimReviewReward() {
    if (c_.openStorePage) c_.openStorePage();
    const int review = libs::enum_::EventType(
                           libs::factory::StoreTypeFactory::getReviewType(c_.application.constant.STORE_TYPE))
                           .Review;
    vip_.getReward(review, [this](const ServiceValue& value) {
        // An absent reply and a reply that is a code are handled alike: the player sees the
        // already-complete notice and the stored record stays untouched. Only a reply with a value
        // reaches the update below.
        if (value.isAbsent() || value.isCode()) {
            alreadyEvent();
            return;
        }
        c_.masterData.update(cls::utils::jsonObject(value.value(), "User"));
    });
}

// Unlike `userLvUp`, this hands over no button handler and starts no tutorial. `then` runs once
// the dialog is pushed.
void MyAlert::heroLvUp(const std::string& heroName, int level, const std::function<void()>& then) {
    pushOfAccount(label(name("UI", "ALERT_HERO_LV_UP", {heroName, level}), kTextSize, kLevelUpWrap,
                        AlertContentType::HeroLvUp),
                  {}, {}, [this] { play(EffectType::L_HERO); });
    if (then) then();
}

// Announces the stage held in the stored `User` record, so that record must be updated before this
// is called. With a count below 1 there is no stage to name, and the function returns without a
// dialog and without calling `then`.
void MyAlert::challengeResult(const std::function<void()>& then) {
    const int64_t count = jsonInt(c_.masterData.User, "Challenge");
    if (count < 1) return;
    pushOfAccount(label(name("UI", "CHALLENGE_RESULT", stageOf(count)), kTextSize, 400), {}, {},
                  [this] { play(EffectType::L_HERO); });
    if (then) then();
}

// Works as `challengeResult` does, but reads its count from `BigWar`; the stage is worked out by
// the same rule.
void MyAlert::hardcoreChallengeResult(const std::function<void()>& then) {
    const int64_t count = jsonInt(c_.masterData.User, "BigWar");
    if (count < 1) return;
    pushOfAccount(label(name("UI", "HARDCOREGATEWAY_RESULT", stageOf(count)), kTextSize, 400), {}, {},
                  [this] { play(EffectType::L_HERO); });
    if (then) then();
}

void MyAlert::serverList(std::function<void()> retry, std::function<void()> logout) {
    create(label(desc("UI", "TEXT_SERVERLIST_ERROR"), kTextSize, 400),
           {name("UI", "BUTTON_RETRY"), name("UI", "TEXT_LOGOUT")},
           [retry = std::move(retry), logout = std::move(logout)](int index) {
               // Button indexes start at 1, in the order of the captions: 1 is retry and any other
               // index is taken as logout. Keep this test in step with the caption list. Either
               // callback may be empty.
               const auto& run = index == 1 ? retry : logout;
               if (run) run();
           });
}

// An id passes through two sets: it enters `questListErrorOpen_` when its dialog is shown and
// moves to `questListError_` on confirmation. If id 7 is reported three times, twice before the
// player confirms and once after, one dialog appears. Other ids are tracked separately.
void MyAlert::questListError(int questId) {
    // One dialog an id: none while its dialog is open, none once it was confirmed.
    if (questListError_.count(questId) || questListErrorOpen_.count(questId)) return;
    questListErrorOpen_.insert(questId);
    tell(desc("UI", "TEXT_QUESTLIST_ERROR") + "\nid : " + std::to_string(questId), kTextSize, 400,
         [this, questId] {
             questListErrorOpen_.erase(questId);
             questListError_.insert(questId);
         });
}

void MyAlert::expansionError(std::function<void()> onConfirm) {
    tell(desc("UI", "TEXT_EXPANSION_ERROR"), kTextSize, 350, std::move(onConfirm));
}

// `rearm` is passed as the cancel callback, so it runs when the player declines to cancel the
// dispatch.
void MyAlert::dispatchCancel(std::function<void()> onConfirm, std::function<void()> rearm) {
    ask(desc("UI", "TEXT_DISPATCH_CANCEL"), kTextSize, 350, std::move(onConfirm), std::move(rearm));
}

void MyAlert::purchaseShop(std::function<void()> onConfirm) {
    ask(desc("UI", "TEXT_PURCHASESHOP"), kTextSize, 350, std::move(onConfirm));
}

// Chooses between two notices: the level needed for the menu, or a text without a level when that
// level lies beyond the town cap.
void MyAlert::accessMenu(int level) {
    std::string text = desc("UI", "TEXT_ACCESS_MENU", {level});
    const nlohmann::json cap = c_.controls.text.getScalar("TOWN_LV_MAX");
    // The comparison is strict: with a cap of 60, level 60 still gets the level text and level 61
    // gets the other one. A cap that isn't a number keeps the level text.
    if (cap.is_number() && cap.get<double>() < level) text = desc("UI", "TEXT_DONT_ACCESS_CONTENTS");
    tell(text, kTextSize, 310);
}

void MyAlert::alreadyEvent() {
    tell(desc("UI", "TEXT_EVENT_ALREADYCOMPLETE"), kTextSize, 310);
}

void MyAlert::doHelpVideo(std::function<void()> onConfirm) {
    ask(desc("UI", "TEXT_VIDEO_WARNING"), kTextSize, 310, std::move(onConfirm));
}

void MyAlert::doLogOff(std::function<void()> onConfirm) {
    ask(desc("UI", "TEXT_LOGOFF_CONFIRM"), kTextSize, 310, std::move(onConfirm));
}

// Returns true if an exit question was already open and false if this call opened one. A repeated
// call while it is open drops its `onConfirm`.
bool MyAlert::doExit(std::function<void()> onConfirm) {
    if (doExitOpened_) return true;
    doExitOpened_ = true;
    ask(
        desc("UI", "TEXT_EXIT_CONFIRM"), kTextSize, 310,
        [this, onConfirm = std::move(onConfirm)] {
            // The flag is cleared after `onConfirm`, so a `doExit` call made from within it still
            // counts as already open. The cancel path must clear the flag as well, or no exit
            // question could open again.
            if (onConfirm) onConfirm();
            doExitOpened_ = false;
        },
        [this] { doExitOpened_ = false; });
    return false;
}

// Needs two confirmations: the first answer only opens the second question, and `onConfirm` is
// attached to that one alone.
void MyAlert::doSecession(std::function<void()> onConfirm) {
    ask(desc("UI", "TEXT_DELETE_CONFIRM"), kTextSize, 310, [this, onConfirm = std::move(onConfirm)] {
        // The second dialog is shifted up by `kDeletionRaise`, and its confirm button, index 1, is
        // put under a delay of `kDeletionConfirmDelayMs`.
        auto second = ask(desc("UI", "TEXT_DELETE_RECONFIRM"), kTextSize, 400, onConfirm);
        second->setY(second->y() - kDeletionRaise);
        second->btnActiveInTime(1, kDeletionConfirmDelayMs);
    });
}

void MyAlert::doVipAction(int vipLevel) {
    tell(desc("UI", "TEXT_VIPLEVEL_NECESSARY", {vipLevel}), 22, 330);
}

// Asks for the price of one more bag extension and buys it on confirmation. `onDone` runs only
// after a successful purchase, when the `User` record has already been updated, so it can read the
// new state.
void MyAlert::invenAdd(int kind, std::function<void()> onDone) {
    // The negative test must come first, because the cast would turn -1 into a huge unsigned
    // number.
    if (kind < 0 || static_cast<std::size_t>(kind) >= kBagNames.size()) {
        log_.error("no inventory bag of that kind", kind);
        return;
    }
    // Relies on the four inventory actions having consecutive ids in the order of `kBagNames`:
    // kind 2 gives `Inven_1` + 2 and the name `TEXT_MATERIAL`.
    const int actId = CoinAct::Inven_1 + kind;
    const int price = coinOf(actId);
    auto dialog =
        ask(desc("UI", "INVEN_EXTEND", {price, name("UI", kBagNames[static_cast<std::size_t>(kind)])}), 23,
            350, [this, actId, onDone = std::move(onDone)] {
                common_.coinAction(actId, [this, onDone](const ServiceValue& value) {
                    // A failed purchase ends here silently: no record update and no `onDone`.
                    if (value.isAbsent() || value.isCode()) return;
                    c_.masterData.update(cls::utils::jsonObject(value.value(), "User"));
                    if (onDone) onDone();
                });
            });
    // Holding exactly the price is enough; with a price of 50, 49 coins disable the confirm button
    // and 50 leave it active. The check is made once, when the dialog opens.
    if (cls::utils::jsonNumber(c_.masterData.User, "Coin") < price) dialog->disableButton(1);
}

// Asks whether to reset a building's production, showing the product, the resets left, the maximum
// and the price. The purchase itself is up to `onConfirm`.
void MyAlert::doProduceReset(int buildingType, std::function<void()> onConfirm) {
    nlohmann::json product;  // another building names no product: its placeholder stays
    if (const auto item = specialtyItem(buildingType))
        product = name("ITEM", *item);
    else if (buildingType == libs::enum_::BuildingType::TradingPost)
        product = desc("UI", "TEXT_RANDOM");
    const int64_t maximum = static_cast<int64_t>(c_.controls.text.getScalarNumber("ProduceResetMax"));
    // The size is checked before the index is used, because reading past the end of a const JSON
    // array is undefined behaviour.
    const nlohmann::json& counters = cls::utils::jsonArray(c_.masterData.User, "CountAct");
    // A counter the record lacks (a new character's `CountAct` is a bare 0) is no reset used.
    const int64_t used =
        counters.size() > kProduceCounter ? jsonInt(counters[kProduceCounter], "Count", 0) : int64_t{0};
    // With a maximum of 3 and 1 used, 2 are left. Should the maximum be lowered below the number
    // used, this goes negative, which the test for less than 1 below also covers.
    const int64_t left = maximum - used;
    auto dialog =
        ask(desc("UI", "MAGICGEM_SPECIALTY", {product, left, maximum, coinOf(CoinAct::ProduceReset)}), 22,
            350, std::move(onConfirm));
    if (left < 1) dialog->disableButton(1);
}

// The order of the two words carries the meaning of the question: direction 1 puts attack first
// and defence second, and any other value swaps them.
void MyAlert::doStrengthenChange(int direction, std::function<void()> onOk, std::function<void()> onCancel) {
    const std::string attack = name("UI", "TEXT_ATTACK"), defence = name("UI", "TEXT_DEFENCE");
    const libs::model::TextValues values =
        direction == 1 ? libs::model::TextValues{attack, defence} : libs::model::TextValues{defence, attack};
    ask(desc("UI", "TEXT_ENCHANT_CHANGE", values), 22, 330, std::move(onOk), std::move(onCancel));
}

void MyAlert::doRebirth(int level, std::function<void()> onOk, std::function<void()> onCancel) {
    ask(name("UI", "REINCARNATION_POPUP", {level}), 22, 330, std::move(onOk), std::move(onCancel));
}

void MyAlert::doGatewayReset(std::function<void()> onConfirm) {
    doGatewayResetOf("GATEWAY_ENTER_RESET", CoinAct::GATEWAY, std::move(onConfirm));
}

void MyAlert::doHardcoreGatewayReset(std::function<void()> onConfirm) {
    doGatewayResetOf("HARDCOREGATEWAY_ENTER_RESET", CoinAct::HARDCORE_GATEWAY, std::move(onConfirm));
}

// Shared by both gateway resets, which differ only in text key and action id. The price comes from
// `coinListPrice`, not from `coinOf` as in the other priced questions.
void MyAlert::doGatewayResetOf(const char* key, int actId, std::function<void()> onConfirm) {
    ask(name("UI", key, {coinListPrice(actId)}), 22, 330, std::move(onConfirm));
}

// Looks the price up by action id. An action without a row is logged and priced at 0, so a caller
// that compares coins with the price would not be stopped by it.
int MyAlert::coinOf(int actId) const {
    const auto row = common_.getCoin(actId);
    if (!row) {
        log_.error("no gem price for the action", actId);
        return 0;
    }
    return jsonInt32(*row, "coin");
}

// Uses the action id as a position in the shop's price list, so the rows must stay in action id
// order. With 12 rows, ids 0 to 11 are valid; anything else is logged and gives 0.
int MyAlert::coinListPrice(int actId) const {
    const platform::Rows rows = shop_.getCoinPrice();
    if (actId < 0 || static_cast<std::size_t>(actId) >= rows.size()) {
        log_.error("no gem price row for the action", actId);
        return 0;
    }
    return jsonInt32(rows[static_cast<std::size_t>(actId)], "coin");
}

}  // namespace ui::control
