/*
 * Helpers for render tests that need real files and pixels: a temporary folder, a generated
 * two-colour PNG, and functions that read SDL surfaces back as Rgba values to compare exactly or
 * count.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/display/Geometry.hpp"

namespace platform::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    // The process id keeps test programs running at once apart. Within one process the name alone
    // tells folders apart, so objects alive together need different names.
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        // Clears what an earlier run with the same name and process id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Alpha defaults to opaque, so {255, 0, 0} is solid red; equality compares alpha as well.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Writes a PNG whose left half has one colour and right half another.
inline void writeTwoColourPng(const std::filesystem::path& file, int width, int height, Rgba left,
                              Rgba right) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The right half takes the spare column of an odd width: 5 splits into 2 and 3.
    const SDL_Rect leftHalf{0, 0, width / 2, height}, rightHalf{width / 2, 0, width - width / 2, height};
    SDL_FillRect(surface, &leftHalf, SDL_MapRGBA(surface->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(surface, &rightHalf, SDL_MapRGBA(surface->format, right.r, right.g, right.b, right.a));
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// The point must lie inside the surface, as the coordinates are not checked.
inline Rgba pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    // Rows are found by pitch, which counts bytes and may include padding after the last pixel.
    const auto* row =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    uint32_t value = 0;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Rgba c;
    // SDL reports alpha 255 for formats without an alpha channel, so such pixels equal an opaque
    // Rgba.
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// How many pixels of the rectangle are not pure black.
inline int litPixels(SDL_Surface* surface, const SDL_Rect& area) {
    int lit = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Rgba c = pixelAt(surface, x, y);
            // Alpha is ignored: a pixel counts as soon as one colour channel is above zero.
            if (c.r || c.g || c.b) ++lit;
        }
    return lit;
}

}  // namespace platform::test
