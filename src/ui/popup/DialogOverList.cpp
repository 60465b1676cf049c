/*
 * Hides the close button of a named list scene and hands back a function that shows it again.
 */
#include "ui/popup/DialogOverList.hpp"

#include "ui/control/PopupScene.hpp"

namespace ui::popup {

namespace {

void showListClose(platform::SceneManager& scenes, const std::string& listScene, bool shown) {
    auto* list = dynamic_cast<control::PopupScene*>(scenes.scene(listScene));
    control::BasePopup* frame = list ? list->content() : nullptr;
    if (frame && frame->closeButton()) frame->closeButton()->setVisible(shown);
}

}  // namespace

std::function<void()> hideListCloseUnderDialog(platform::SceneManager& scenes, const std::string& listScene) {
    showListClose(scenes, listScene, false);
    // The name is copied but the manager is captured by reference, so it must outlive this
    // function.
    return [&scenes, listScene] { showListClose(scenes, listScene, true); };
}

}  // namespace ui::popup
