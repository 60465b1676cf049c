/*
 * Starts SDL and then its image loader behind one owning object, whose destructor ends them in the
 * reverse order.
 */
#include "platform/render/SdlSession.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace platform {

std::unique_ptr<SdlSession> SdlSession::start(bool headless, std::string& error) {
    if (headless) {
        // The 1 replaces a driver already set in the environment, so headless wins.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return std::unique_ptr<SdlSession>(new SdlSession());
}

SdlSession::~SdlSession() {
    IMG_Quit();
    SDL_Quit();
}

}  // namespace platform
