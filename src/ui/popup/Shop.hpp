#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/TabType.hpp"
#include "libs/enum/svParam.hpp"
#include "libs/service/ShopService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/TutorialStepScreen.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/PopupTab.hpp"

class Client;

namespace ui::popup {

// The item shop: four category tabs over the shop tables, a list of the tab's items with their gem or
// honour-point price, the selected item's details and its purchase, one piece at a time, with the gems and
// honour points held and the way to the gem purchase at the top right.
class Shop : public control::PopupScene, public TutorialStepScreen {
  public:
    static constexpr const char* kSceneName = "ui.popup.Shop";
    static constexpr int kBattleCategory = 3;
    static constexpr double kListLeft = 24, kListTop = 70, kListWidth = 430, kListHeight = 430;
    static constexpr double kRowHeight = 96, kRowGap = 8, kNameSize = 24, kPriceSize = 22, kDescSize = 20;
    static constexpr double kDetailLeft = 480, kDetailWidth = 450;

    struct Tab {
        libs::enum_::TabType type;
        int category;
        const char* title;
    };
    static constexpr std::array<Tab, 4> kTabs{{{libs::enum_::TabType::CITY, 2, "TEXT_INTERNAL"},
                                               {libs::enum_::TabType::BATTLE, 3, "BUTTON_BATTLE"},
                                               {libs::enum_::TabType::ALCHEMY, 5, "TEXT_ALCHEMY"},
                                               {libs::enum_::TabType::ETC, 6, "TEXT_ETC"}}};

    struct Selection {
        int64_t id = 0;
        int64_t saleprice = 0;
        int64_t point = 0;
        std::size_t index = 0;
    };

    explicit Shop(Client& client);

    // Shows the tab (its index in kTabs): the tutorial's fn700 to fn730 and the tab taps.
    void showTab(std::size_t tab);
    void fn700() { showTab(0); }
    void fn710() { showTab(1); }
    void fn720() { showTab(2); }
    void fn730() { showTab(3); }
    // Steps 700, 710, 720 and 730.
    void tutorialStep(int action) override;
    // A purge of the scene: the next opening starts on the first tab again.
    void destroy(platform::Group& view) override;
    void selectRow(std::size_t index);
    // The buy button: the confirmation, the check of what is held, then "Purchase".
    void buy();

    std::size_t shownTab() const { return shownTab_; }
    const platform::Rows& rows() const { return rows_; }
    const std::optional<Selection>& selection() const { return selection_; }
    const std::string& title() const;
    const std::string& description() const;
    const std::string& coinText() const;
    const std::string& honorText() const;
    const std::vector<std::shared_ptr<platform::Group>>& rowViews() const { return rowViews_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void updateView();
    std::shared_ptr<platform::Group> rowView(const platform::Row& row, std::size_t index);
    std::string describe(const platform::Row& row) const;
    void purchase();
    void onPurchase(const libs::service::ServiceValue& reply, int64_t pointPrice);
    std::shared_ptr<platform::Group> priceView(const platform::Row& row) const;

    Client& client_;
    libs::service::ShopService shop_;
    libs::enum_::svParam scroll_;
    std::size_t shownTab_ = 0;
    platform::Rows rows_;
    std::optional<Selection> selection_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<std::shared_ptr<platform::Group>> rowViews_;
    std::shared_ptr<platform::Shape> highlight_;
    std::shared_ptr<cls::utils::Label> title_, coin_, honor_, name_, desc_;
    std::shared_ptr<platform::Group> detailPrice_, detailPicture_;
    std::vector<std::shared_ptr<control::PopupTab>> tabs_;
    platform::Ref<platform::Group> detail_;
};

}  // namespace ui::popup
