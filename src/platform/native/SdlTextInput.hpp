#pragma once

union SDL_Event;

namespace platform {

class DesktopNativeUi;

// Feeds the window system's keyboard to the native UI: text input events become typed text, Backspace and
// Enter become edit keys while an input has the focus, and the window's text input (and its on-screen
// keyboard, where there is one) runs only while an input has the focus.
class SdlTextInput {
  public:
    explicit SdlTextInput(DesktopNativeUi& ui);
    ~SdlTextInput();
    SdlTextInput(const SdlTextInput&) = delete;
    SdlTextInput& operator=(const SdlTextInput&) = delete;

    // True when the event was keyboard input for a focused input and needs no further handling.
    bool handle(const SDL_Event& event);

  private:
    DesktopNativeUi& ui_;
};

}  // namespace platform
