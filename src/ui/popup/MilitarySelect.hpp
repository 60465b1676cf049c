#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The troop type selection for one cell of a hero's formation: the types the server reports ("GetDraftable"),
// those that may be chosen first and the locked ones after them, each with its requirement, description and
// the soldiers of it the player owns. Choosing a row writes the type into the cell and closes the list; the
// formation itself is sent later by the screen that holds it. One at a time.
class MilitarySelect {
  public:
    static constexpr double kRowPitch = 147, kRowHeight = 140, kInset = 24, kIcon = 110;
    static constexpr double kTitleSize = 24, kDescSize = 18;
    static constexpr const char* kPadlock = "res/image/ui/icon/padlock.png";

    explicit MilitarySelect(Client& client);
    ~MilitarySelect();
    MilitarySelect(const MilitarySelect&) = delete;
    MilitarySelect& operator=(const MilitarySelect&) = delete;

    // `new`: the formation list (a choice writes its slot), the slot being changed (1 to 9) and the function
    // run at the start of every close. Does nothing while one is open.
    void open(std::shared_ptr<nlohmann::json> formation, int slot, std::function<void()> onClose = {});
    bool activity() const { return overlay_.activity(); }
    void close();

    // The entries of a "GetDraftable" reply in the order shown: those that may be chosen, then the locked
    // ones, each group in the server's order. Anything but a list of records gives none.
    static std::vector<nlohmann::json> orderRows(const nlohmann::json& reply);

    // The rows shown, in order, with the troop type of each.
    struct Row {
        int mId = 0;
        bool locked = false;
        std::weak_ptr<platform::Group> group;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // Handles a tap on the row at that place, as a finger does.
    void tapRow(std::size_t index);

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void onList(const nlohmann::json& reply);
    std::shared_ptr<platform::Group> row(const nlohmann::json& entry, double width);

    Client& client_;
    libs::service::BattleService battles_;
    libs::service::HeroListService heroList_;
    control::OverlayPopup overlay_;
    std::function<void()> close_;
    platform::Ref<control::BasePopup> frame_;
    std::shared_ptr<nlohmann::json> formation_;
    int slot_ = 1;
    std::map<int, int64_t> owned_;
    std::vector<Row> rows_;
};

}  // namespace ui::popup
