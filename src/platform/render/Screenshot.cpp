/*
 * Saves the renderer's current picture as a PNG, straight from the surface it draws on when there
 * is one, and otherwise from a copy read back through SDL.
 */
#include "platform/render/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Logger.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace platform {

namespace {

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, const Logger& log) {
    if (IMG_SavePNG(surface, file.c_str()) == 0) return true;
    log.error("cannot write screenshot " + file.string(), IMG_GetError());
    return false;
}

}  // namespace

bool saveScreenshot(SdlRenderer& renderer, const std::filesystem::path& file) {
    const Logger log("render");
    std::error_code ec;
    // A bare file name has no parent path and needs no folder.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        log.error("cannot create the screenshot folder " + file.parent_path().string(), ec.message());
        return false;
    }
    if (SDL_Surface* surface = renderer.surface()) {
        // SDL may still be queuing draws; flushing puts them on the surface before it is saved.
        SDL_RenderFlush(renderer.sdlRenderer());
        return savePng(surface, file, log);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.sdlRenderer(), &w, &h);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) {
        log.error("cannot allocate the screenshot", SDL_GetError());
        return false;
    }
    // From here on every outcome passes through SDL_FreeSurface below, so the copy is not leaked
    // when reading or writing fails.
    bool saved = false;
    if (SDL_RenderReadPixels(renderer.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels,
                             copy->pitch) != 0)
        log.error("cannot read the window's pixels", SDL_GetError());
    else
        saved = savePng(copy, file, log);
    SDL_FreeSurface(copy);
    return saved;
}

}  // namespace platform
