#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libs/enum/MagicGemType.hpp"
#include "platform/display/Geometry.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/MyAlert.hpp"
#include "ui/control/MyButton.hpp"

namespace libs::utils {
class MyLink;
}
namespace ui {
class MasterData;
}

namespace ui::control {

// The three kinds of orders refilled for gems.
enum class OrderKind { Gathering, Patrol, Military };

// The order kind as the refill screen takes it: the first gem action of its six offers.
int orderKindId(OrderKind kind);

// The orders plus button: blinks for as long as it lives and opens the order refill of its kind.
class ProclamationButton : public MyButton {
  public:
    static std::shared_ptr<ProclamationButton> create(const ControlContext& context, OrderKind kind,
                                                      std::function<void()> onTap);
    OrderKind type() const { return kind_; }
    // Puts the tap listener back (removed and added again) and leaves the button enabled.
    void update();

  private:
    explicit ProclamationButton(const ControlContext& context) : MyButton(context) {}

    OrderKind kind_ = OrderKind::Gathering;
    std::function<void()> onTap_;
    platform::ListenerId tap_ = 0;
};

struct UseMagicGemContext {
    MyAlert& alert;
    ui::MasterData& masterData;
    libs::enum_::MagicGemType& gems;
    libs::utils::MyLink& myLink;
    // Shows a gem count in the resource bar's gem slot.
    std::function<void(int64_t coin)> showGems;
    // Sets `type` of the charge selection (1: gems for oneself) before the gem purchase opens.
    std::function<void(int type)> setChargeType;
};

// Spending magic gems on a priced action: the confirmation with the price, the way to the gem purchase when
// the gems do not suffice, and otherwise the price taken off the shown count before the calling screen sends
// its command (the next stored user record corrects the count). Also the two blinking plus buttons of the
// refill screens.
class UseMagicGem {
  public:
    static constexpr double kTextSize = 24;
    static constexpr double kWrap = 370;
    static constexpr int kChargeForOneself = 1;
    static constexpr double kStaminaOffsetX = 184;
    static constexpr double kStaminaOffsetY = 203;
    static constexpr double kStaminaScale = 0.5;
    static constexpr double kTapMargin = 20;
    static constexpr int kStaminaBlinks = 8;
    static constexpr int64_t kBlinkMs = 700;
    static constexpr double kBlinkLow = 0.6;
    static constexpr double kMilitaryScale = 0.65;
    static constexpr double kOrderScale = 0.7;

    explicit UseMagicGem(UseMagicGemContext context) : c_(std::move(context)) {}

    // The confirmation of the entry's price; execute runs `action` once the price is taken off.
    std::shared_ptr<AlertDialog> create(libs::enum_::MagicGemType::Key entry, std::function<void()> action);
    // The stamina plus button, placed from the calling popup's top-left corner.
    std::shared_ptr<MyButton> newStaminaBtn(platform::Point pos, std::function<void()> onDone);
    std::shared_ptr<ProclamationButton> newProclamationBtn(platform::Point pos, OrderKind type,
                                                           std::function<void()> onDone);

  private:
    void execute(libs::enum_::MagicGemType::Key entry, const std::function<void()>& action);
    void shortage();

    UseMagicGemContext c_;
};

// The gem-price table over the shipped texts and the coin list of the shop.
libs::enum_::MagicGemType makeMagicGemType(const libs::utils::MyText& text,
                                           const libs::service::ShopService& shop);

}  // namespace ui::control
