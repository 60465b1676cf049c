#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "cls/utils/ImageEx.hpp"
#include "cls/utils/MyLabel.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/loop/EventLoop.hpp"

namespace ui::control {

class MyEffect;

// What the buttons, widgets and popup frames draw, animate and play with.
struct ControlContext {
    platform::EventLoop& loop;
    const cls::utils::ImageEx& images;
    const cls::utils::MyLabel& labels;
    const libs::utils::MyText& text;
    MyEffect& effects;
    // Whether the stored user's level opens the feature named by the key (the scalar "GR_" + key).
    std::function<bool(const std::string& key)> featureOpen;
    // The selected-building record; an empty object before the town has selected one.
    std::function<nlohmann::json()> selectedBuilding;
    // Takes the keyboard focus away from every text input (closes the on-screen keyboard).
    std::function<void()> dismissKeyboard;
    bool isIPad = false;

    double contentWidth() const { return loop.stage().contentWidth(); }
    double contentHeight() const { return loop.stage().contentHeight(); }
};

}  // namespace ui::control
