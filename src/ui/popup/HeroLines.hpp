#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/display/Group.hpp"

namespace ui::popup {

// The lines the hero screens draw for one hero, and the place that keeps a many-coloured line on screen.

// `Name`, followed by " (" + "TEXT_DEFHERO" + ")" when the hero is the user's defence hero (`DefHeroId`).
std::string heroNameLine(const libs::utils::MyText& text, const nlohmann::json& hero,
                         const nlohmann::json& user);

// The "HEROCLS" name of `ClassId` in its class colour, then " Lv." `Lv` " (" `Exp` "/" `ExpMax` ")" in
// `levelColor`.
std::vector<cls::utils::ColoredPart> heroClassLine(const libs::utils::MyText& text,
                                                   const nlohmann::json& hero, cls::utils::Rgb levelColor);

// A line of coloured parts at a fixed place in a parent group, replaced as a whole on every `show`.
class PartsLine {
  public:
    PartsLine(const cls::utils::MyLabel& labels, double x, double y, double size)
        : labels_(labels), x_(x), y_(y), size_(size) {}
    void show(platform::Group& parent, const std::vector<cls::utils::ColoredPart>& parts);
    void clear();
    const platform::Group* group() const { return group_.get(); }

  private:
    const cls::utils::MyLabel& labels_;
    double x_, y_, size_;
    std::shared_ptr<platform::Group> group_;
};

}  // namespace ui::popup
