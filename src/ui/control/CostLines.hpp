#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::control {

// One resource of a cost quote: its key in `Res` and its icon kind.
struct CostKey {
    const char* key;
    const char* icon;
};

// The cost lines of a quoted action: stamina on its own line, the other four in two columns below it, each an
// icon and an amount ("0" until a quote is shown). Quotes come as negative amounts; an amount above the
// player's stock is drawn in the error colour and blocks the action, one equal to the stock does not.
class CostLines {
  public:
    static constexpr double kIconSize = 40;
    static constexpr double kColumnWidth = 160;
    static constexpr double kLineHeight = 46;
    static constexpr double kTextGap = 8;

    // `keys` lists stamina first; the lines stand from (x, y) on, inside `into`.
    CostLines(const ControlContext& context, const libs::utils::MyImage& images, platform::Group& into,
              platform::Point at, std::vector<CostKey> keys);

    // Shows the quote's amounts against the stock; true when one of them is above the stock.
    bool show(const nlohmann::json& cost, const nlohmann::json& stock);
    void clear();
    const cls::utils::Label* amount(const std::string& key) const;

  private:
    std::vector<CostKey> keys_;
    std::vector<std::shared_ptr<cls::utils::Label>> amounts_;
};

}  // namespace ui::control
