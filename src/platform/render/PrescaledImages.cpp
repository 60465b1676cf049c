#include "platform/render/PrescaledImages.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/ImageLibrary.hpp"

namespace platform {

namespace {

// The user data of a texture all of whose pixels are opaque.
char opaqueMark;

bool allOpaque(SDL_Surface* pixels) {
    if (!pixels->format->Amask) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return opaque;
}

}  // namespace

void noteOpacity(SDL_Texture* texture, SDL_Surface* pixels) {
    SDL_SetTextureUserData(texture, pixels && allOpaque(pixels) ? &opaqueMark : nullptr);
}

bool isOpaque(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) == &opaqueMark;
}

SDL_Texture* PrescaledImages::at(const LoadedImage& image, const SDL_Rect* source, int width, int height,
                                 int scaleMode) {
    if (width <= 0 || height <= 0) return nullptr;
    key_.assign(image.key).append(1, '\x1f');
    if (source)
        for (const int v : {source->x, source->y, source->w, source->h})
            key_.append(std::to_string(v)).append(1, ',');
    key_.append(std::to_string(width)).append(1, 'x').append(std::to_string(height));
    if (SDL_Texture* cached = textures_.find(key_, &image)) return cached;
    SDL_Texture* texture = make(image, source, width, height, scaleMode);
    if (texture) textures_.insert(key_, texture, &image);
    return texture;
}

SDL_Texture* PrescaledImages::make(const LoadedImage& image, const SDL_Rect* source, int width, int height,
                                   int scaleMode) {
    if (!image.surface) image.surface = IMG_Load(image.key.c_str());
    SDL_Surface* argb =
        image.surface ? SDL_ConvertSurfaceFormat(image.surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* scaled =
        argb ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_Texture* texture = nullptr;
    if (scaled) {
        const int stretched = scaleMode == SDL_ScaleModeNearest
                                  ? SDL_SoftStretch(argb, source, scaled, nullptr)
                                  : SDL_SoftStretchLinear(argb, source, scaled, nullptr);
        if (stretched == 0) texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        noteOpacity(texture, scaled);
    }
    if (scaled) SDL_FreeSurface(scaled);
    if (argb) SDL_FreeSurface(argb);
    return texture;
}

}  // namespace platform
