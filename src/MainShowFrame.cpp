/*
 * Building the HUD is left entirely to the HUD host.
 */
#include "Main.hpp"

void Main::showFrame() {
    hud_.showFrame();
}
