/*
 * Builds the single-label dialogs of the maps, hands them to the client's dialog hook, and taps
 * their buttons from code. The two functions share no state of their own: the first returns a weak
 * pointer to the content group, and the second finds the dialog as that group's parent.
 */
#include "ui/WorldDialog.hpp"

#include "libs/enum/MyColorCode.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/AlertDialog.hpp"

namespace ui {

namespace {

constexpr double kInset = 24;
constexpr double kTextSize = 24;

}  // namespace

std::weak_ptr<platform::Group> showWorldDialog(const ClientHooks& hooks,
                                               const control::ControlContext& controls,
                                               const std::string& text, double wrap,
                                               const std::vector<std::string>& captionKeys,
                                               std::function<void(int index)> onButton) {
    if (!hooks.dialog) {
        platform::Logger("WorldDialog").warn("no dialogs", text);
        // The empty pointer makes a later pressDialogButton do nothing.
        return {};
    }
    auto content = control::AlertContent::create();
    content->insert(controls.labels.create({.text = text,
                                            .x = kInset,
                                            .y = kInset,
                                            .size = kTextSize,
                                            .color = libs::enum_::MyColorCode::get("HeroName"),
                                            .width = wrap,
                                            .height = 0}));
    std::vector<std::string> captions;
    for (const auto& key : captionKeys) captions.push_back(controls.text.getName("UI", key));
    hooks.dialog(content, std::move(captions), std::move(onButton));
    // Only a weak pointer leaves here, so it expires once the content's last owner lets go.
    return content;
}

void pressDialogButton(const std::weak_ptr<platform::Group>& content, int index) {
    const auto shown = content.lock();
    auto* dialog = shown ? dynamic_cast<control::AlertDialog*>(shown->parent()) : nullptr;
    // During the fade-out the content still has its dialog as parent, so closing must be tested
    // separately.
    if (!dialog || dialog->isClosing()) return;
    if (control::MyButton* button = dialog->btn(index)) button->dispatchTap(platform::TapEvent{});
}

}  // namespace ui
