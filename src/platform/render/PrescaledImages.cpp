#include "platform/render/PrescaledImages.hpp"

#include <SDL.h>

#include "platform/render/ImageLibrary.hpp"
#include "platform/render/Stretch.hpp"

namespace platform {

namespace {

// The user data of a texture all of whose pixels are opaque.
char opaqueMark;

}  // namespace

void noteOpacity(SDL_Texture* texture, bool opaque) {
    SDL_SetTextureUserData(texture, opaque ? &opaqueMark : nullptr);
}

bool isOpaque(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) == &opaqueMark;
}

SDL_Texture* createPictureTexture(SDL_Renderer* renderer, int access, int width, int height, bool opaque) {
    SDL_Texture* texture = SDL_CreateTexture(
        renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    noteOpacity(texture, opaque);
    return texture;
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
    SDL_Surface* argb = image.pixels();
    if (!argb) return nullptr;
    // Scaled straight into the texture's own pixels (laid out as ARGB whether or not the texture reads the
    // alpha byte): no second surface to fill and copy. A scaled part of an opaque picture is opaque.
    SDL_Texture* texture =
        createPictureTexture(renderer_, SDL_TEXTUREACCESS_STREAMING, width, height, image.opaque);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    const bool stretched = stretchPicture(argb, source, scaled, scaleMode);
    if (scaled) SDL_FreeSurface(scaled);
    SDL_UnlockTexture(texture);
    if (!stretched) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    image.scaled = true;
    return texture;
}

}  // namespace platform
