/*
 * Switches SDL's text input on and off with the focus, through an observer set on the native UI,
 * and turns key events into edits. The destructor still calls the UI, so the UI must outlive this
 * object.
 */
#include "platform/native/SdlTextInput.hpp"

#include <SDL.h>

#include "platform/native/DesktopNativeUi.hpp"

namespace platform {

SdlTextInput::SdlTextInput(DesktopNativeUi& ui) : ui_(ui) {
    SDL_StopTextInput();
    ui_.setFocusObserver([](bool focused) { focused ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

SdlTextInput::~SdlTextInput() {
    ui_.setFocusObserver(nullptr);
    SDL_StopTextInput();
}

bool SdlTextInput::handle(const SDL_Event& event) {
    if (!ui_.keyboardFocus()) return false;
    if (event.type == SDL_TEXTINPUT) {
        ui_.typeText(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            ui_.pressKey(EditKey::Backspace);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            ui_.pressKey(EditKey::Enter);
            return true;
        default:
            // False leaves other keys to the caller, even while an input has the focus.
            return false;
    }
}

}  // namespace platform
