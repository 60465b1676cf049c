#pragma once

#include <array>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "libs/service/DispatchService.hpp"
#include "libs/service/VipService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The last step of a dispatch: the plain option and three gem-paid bonus options that open with the VIP
// grade. A tap on an open option asks once more and sends "DispatchStart" with the hero, the region, the
// hours and the option; the outcome goes to the hero dispatch screen's completion. At most one stands open.
class DispatchAlert {
  public:
    using Completion = std::function<void(const libs::service::ServiceValue&)>;

    struct Option {
        const char* caption;
        int coinAct;      // 0: free
        const char* vip;  // "Dispatch" + five times the option id
    };
    static constexpr std::array<Option, 4> kOptions{{
        {"TEXT_DISPATCH_DEFAULT", 0, "Dispatch0"},
        {"TEXT_DISPATCH_VIP_BONUS_01", 46, "Dispatch5"},
        {"TEXT_DISPATCH_VIP_BONUS_02", 47, "Dispatch10"},
        {"TEXT_DISPATCH_VIP_BONUS_03", 48, "Dispatch15"},
    }};

    explicit DispatchAlert(Client& client);

    // `new`: {heroId, regionId, hour}; nothing while one is open.
    void open(const nlohmann::json& dispatch, Completion completedAct1);
    bool activity() const { return overlay_.activity(); }
    control::MyButton* option(int id) const { return buttons_[static_cast<std::size_t>(id)].get(); }

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void ask(int optionId);

    Client& client_;
    libs::service::DispatchService dispatches_;
    libs::service::VipService vip_;
    control::OverlayPopup overlay_;
    nlohmann::json dispatch_;
    Completion completion_;
    std::function<void()> close_;
    std::array<std::shared_ptr<control::MyButton>, 4> buttons_;
};

}  // namespace ui::popup
