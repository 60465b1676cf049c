#pragma once

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/AlchemizeService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The Distillery's alchemy experiment: the resource cost the server quotes, a stamina refill, and
// "Alchemize", which yields an item the server chooses, or nothing.
class Alchemize : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Alchemize";
    static constexpr int kCosts = 5;
    // The quote's keys in the order shown: stamina, lumber, ingot, stone, gold.
    static constexpr std::array<const char*, kCosts> kKeys{"Stamina", "Lumber", "Iron", "Stone", "Gold"};

    explicit Alchemize(Client& client);

    // Asks for a new quote (every entry, after a refill and after an experiment).
    void quote();
    void experiment();

    bool running() const { return running_; }
    bool shortage() const { return shortage_; }
    control::MyButton* executeButton() const { return execute_.get(); }
    const cls::utils::Label* amount(std::size_t i) const { return amounts_.at(i).get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void showQuote(const nlohmann::json& res);
    void updateButton();

    Client& client_;
    libs::service::AlchemizeService service_;
    bool running_ = false;
    bool shortage_ = false;
    std::array<std::shared_ptr<cls::utils::Label>, kCosts> amounts_;
    std::shared_ptr<cls::utils::Label> description_;
    std::shared_ptr<control::MyButton> execute_;
};

}  // namespace ui::popup
