#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Shapes.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// A gem-paid refill of a capped resource: six fixed offers, each one "CoinAction" whose amount and prices
// are its t_SDCoin row. Which offers take taps is decided once, at opening; a successful refill stores the
// reply's user record, runs onDone and closes. The order refill (`ProclamationCharge`, gather, patrol and war
// orders) and the stamina refill (`StaminaCharge`) are two kinds of it.
class RefillCharge {
  public:
    static constexpr int kOffers = 6, kColumns = 3;
    static constexpr double kHeaderTop = 20, kHeaderHeight = 60, kOfferTop = 100, kOfferStep = 130,
                            kOfferGap = 8;
    static constexpr double kCountSize = 26, kPriceSize = 20;
    static constexpr libs::enum_::Rgb kStrike{220, 0, 0};

    struct Offer {
        int actionId = 0;
        int cnt = 0;
        int coinprice = 0;
        int coin = 0;
        bool enabled = false;
    };

    // What tells the two kinds apart.
    struct Kind {
        const char* popupType;
        int firstActionId;
        const char* current;  // the counts of `Res`
        const char* maximum;
        std::string name;  // the kind name of the order refill; empty for stamina
        bool stamina;
    };
    static Kind orderKind(Client& client, int firstActionId);
    static Kind staminaKind();

    // Whether an offer takes taps, from the counts and gems held when the screen opens: the order refill
    // rounds both counts down first, the stamina refill takes the stamina as held.
    static bool enabled(const Kind& kind, const Offer& offer, double current, double maximum, int64_t gems);

    RefillCharge(Client& client, const char* popupType);
    virtual ~RefillCharge() = default;

    bool activity() const { return overlay_.activity(); }
    void close();
    const std::array<Offer, kOffers>& offers() const { return offers_; }
    const std::array<platform::Ref<control::MyButton>, kOffers>& buttons() const { return buttons_; }
    // The strike line of an offer whose list price differs from its price (null otherwise).
    const std::array<platform::Ref<platform::Shape>, kOffers>& strikes() const { return strikes_; }
    void tapOffer(int index);

  protected:
    void openKind(Kind kind, std::function<void()> onDone);

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    std::string confirmation(const Offer& offer) const;
    void buy(const Offer& offer);

    Client& client_;
    control::OverlayPopup overlay_;
    std::optional<Kind> kind_;
    std::function<void()> onDone_;
    std::function<void()> close_;
    std::array<Offer, kOffers> offers_{};
    std::array<platform::Ref<control::MyButton>, kOffers> buttons_;
    std::array<platform::Ref<platform::Shape>, kOffers> strikes_;
    bool sending_ = false;
};

// The order refill of one kind of order, by the kind's first action id (24 gather, 30 patrol, 36 war).
class ProclamationCharge : public RefillCharge {
  public:
    explicit ProclamationCharge(Client& client)
        : RefillCharge(client, "PROCLAMATIONCHARGE"), client_(client) {}
    void open(int firstActionId, std::function<void()> onDone) {
        openKind(orderKind(client_, firstActionId), std::move(onDone));
    }

  private:
    Client& client_;
};

// The stamina refill; its close is the tutorial's `StaminaClose` while it is open.
class StaminaCharge : public RefillCharge {
  public:
    explicit StaminaCharge(Client& client) : RefillCharge(client, "STAMINACHARGE") {}
    void open(std::function<void()> onDone) { openKind(staminaKind(), std::move(onDone)); }
};

}  // namespace ui::popup
