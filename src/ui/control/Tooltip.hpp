#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// The change event of an action tooltip: the tapped button's command word ("wear", "sell", "use", "get",
// "swap"), the item's inventory slot and the item record.
struct TooltipChange {
    std::string name = "CET_CHANGE";
    platform::Ref<MyButton> target;
    std::string command;
    nlohmann::json slot;
    nlohmann::json item;
};

// A tooltip on screen: backdrop, panel, close button, and what `item` or `itemInfo` put in it.
class TooltipGroup : public platform::Group {
  public:
    using ChangeListener = std::function<void(const TooltipChange&)>;

    void addChangeListener(ChangeListener listener) { listeners_.push_back(std::move(listener)); }
    void dispatchChange(const TooltipChange& event) const;

    MyButton* btnPutOn() const { return btnPutOn_.get(); }
    MyButton* btnSell() const { return btnSell_.get(); }
    MyButton* btnUsing() const { return btnUsing_.get(); }
    MyButton* btnGet() const { return btnGet_.get(); }
    // The side panel of a comparison, null without one.
    platform::Group* sub() const { return sub_.get(); }
    MyButton* closeButton() const { return close_.get(); }
    // The top-left corner of the tooltip's own panel, in the group's coordinates.
    platform::Point panel() const { return panel_; }

  private:
    friend class Tooltip;
    TooltipGroup() = default;

    std::vector<ChangeListener> listeners_;
    std::shared_ptr<MyButton> btnPutOn_, btnSell_, btnUsing_, btnGet_, close_;
    std::shared_ptr<platform::Group> sub_;
    platform::Point panel_;
};

struct TooltipContext {
    const ControlContext& controls;
    // The static item row joined with its texts, and the static elixir row, by id.
    std::function<std::optional<platform::Row>(int id)> itemRow;
    std::function<std::optional<platform::Row>(int id)> elixirRow;
    // The hero shown on the hero screens, null when none is.
    std::function<const nlohmann::json*()> shownHero;
};

// The item tooltip: names the item in its grade colour with its slot, wear level, effects, elixir and price
// (or description, amount and price), offers the actions that fit, and beside a worn item to compare shows
// that item and the stat differences. At most one tooltip is live; opening one removes the last.
class Tooltip {
  public:
    static constexpr double kWidth = 380;
    static constexpr double kHeight = 320;
    static constexpr double kInfoHeight = 250;
    static constexpr double kSideShift = 200;
    static constexpr double kBackdropAlpha = 0.01;
    static constexpr double kUpperScreen = 350;
    static constexpr double kTextLeft = 20;
    static constexpr double kNameTop = 10;
    static constexpr double kInfoTop = 60;
    static constexpr double kDifferenceTop = 208;
    static constexpr double kButtonsTop = 255;
    static constexpr double kLeftButton = 16;
    static constexpr double kMiddleButton = 100;
    static constexpr double kRightButton = 192;
    static constexpr double kTextWidth = 340;
    static constexpr double kNameSize = 30;
    static constexpr double kInfoSize = 25;
    static constexpr double kOtherInfoSize = 23;

    explicit Tooltip(TooltipContext context) : c_(std::move(context)) {}

    // The action tooltip; the caller puts the group into its view and listens for its change event.
    std::shared_ptr<TooltipGroup> item(const nlohmann::json& record, bool takeOff = false,
                                       std::optional<bool> wearable = std::nullopt,
                                       const nlohmann::json* worn = nullptr);
    // The information tooltip: no buttons, no events.
    std::shared_ptr<TooltipGroup> itemInfo(const nlohmann::json& record);
    void removeAll();

    TooltipGroup* live() const { return live_.get(); }
    bool usingItem() const { return usingItem_; }

    // The elixir text of an item record: "Lv.0" without an elixir row, else level and effect.
    std::string elixirText(const nlohmann::json& record) const;
    // The effect texts of effect1 and effect2 of a row.
    std::string effectText(const nlohmann::json& row) const;

  private:
    std::shared_ptr<TooltipGroup> newPanel(double width, double height);
    void sub(TooltipGroup& tooltip);
    bool isWearable(const nlohmann::json& record, std::optional<bool> wearable) const;
    // The name in its colour and the information label(s) at the usual places from a panel's corner.
    void addName(platform::Group& into, platform::Point corner, const nlohmann::json& row) const;
    void addEquipmentInfo(platform::Group& into, platform::Point corner, const nlohmann::json& row,
                          const nlohmann::json& record, bool wearable) const;
    void addOtherInfo(platform::Group& into, platform::Point corner, const nlohmann::json& record) const;
    void addButtons(TooltipGroup& tooltip, const nlohmann::json& record, bool takeOff, bool wearable);
    std::shared_ptr<MyButton> addButton(TooltipGroup& tooltip, const std::string& captionKey,
                                        const std::string& command, double left, const nlohmann::json& record,
                                        bool live = true);
    std::shared_ptr<platform::Group> differenceLine(const nlohmann::json& record, const nlohmann::json& worn,
                                                    platform::Point at) const;
    // The effect descriptions an item counts in a comparison: its effects and its elixir's.
    std::vector<std::string> effectsOf(const nlohmann::json& effects, const nlohmann::json& elixirOf) const;
    std::optional<platform::Row> elixirOf(const nlohmann::json& record) const;
    std::string ui(const std::string& key) const;
    std::string slotLine(const nlohmann::json& row) const;
    std::string levelLine(const nlohmann::json& row) const;
    std::string priceLine(double price) const;
    // A left-aligned label 340 wide; gives its height.
    double addLabel(platform::Group& into, const std::string& text, double x, double y, double size,
                    cls::utils::Rgb color, double height = 0) const;

    TooltipContext c_;
    platform::Ref<TooltipGroup> live_;
    bool usingItem_ = false;
};

}  // namespace ui::control
