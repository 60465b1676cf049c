#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/svParam.hpp"
#include "libs/service/BuildingListService.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SlotFrame.hpp"

class Client;

namespace ui::popup {

// One row of the list: a building type that can stand on the site, greyed and padlocked while it cannot be
// built yet.
struct BuildingRow {
    std::shared_ptr<platform::Group> group;
    nlohmann::json entry;  // {id, name, desc, img, data {BType, ECode, ECode2}}
    bool buildable = false;
};

// The building types an empty town site can take, as the server lists them ("GetBuildable"): those that can
// be built now first, each group in the server's order. A row opens the construction overlay for its type on
// the site; the overlay decides, from its own cost reply, whether the building can go up.
class BuildingList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.BuildingList";
    static constexpr platform::Size kRow{552, 142};
    static constexpr double kRowStep = 147;
    static constexpr double kRowsTop = 14;
    static constexpr platform::Size kView{563, 516};
    static constexpr double kContentWidth = 926;
    static constexpr platform::Size kPicture{187, 127};
    static constexpr double kPadlock = 80;
    static constexpr double kSparkleX = 200;
    static constexpr const char* kPadlockImage = "res/image/ui/icon/padlock.png";

    explicit BuildingList(Client& client);

    // Sends "GetBuildable" for the site and builds the list from the reply.
    void refreshBuildableList(int siteId);
    void removeContents();

    const std::vector<BuildingRow>& rows() const { return rows_; }
    platform::ScrollView* list() const { return list_.get(); }
    const platform::DisplayObject* selectionFrame() const { return selectFrame_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void build(const nlohmann::json& table);
    std::shared_ptr<platform::Group> makeRow(const nlohmann::json& entry, bool buildable, double top);
    void tapRow(std::size_t index);
    void playOpening();

    Client& client_;
    libs::service::BuildingListService service_;
    libs::enum_::svParam scroll_;
    nlohmann::json record_ = nlohmann::json::object();
    std::vector<BuildingRow> rows_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<control::SlotSelect> selectFrame_;
    std::shared_ptr<platform::Shape> selectShade_;
    // Replies to a list that was replaced since do nothing.
    int generation_ = 0;
};

}  // namespace ui::popup
