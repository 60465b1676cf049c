/*
 * Copies the draws a display tree issues into a flat list, then replays that list straight onto an
 * SDL software renderer. The caller clears the capturing renderer, draws the tree into it, hands
 * the list to prepare and then to frame, so that only the replay need be timed. Textures stay
 * cached between frames, so prepare pays only for images and text lines not yet in the cache. Clip
 * pushes and pops travel in the same list as the draws, since their place in the order decides
 * what they cut.
 */
#pragma once

// A plain SDL2 loop drawing a draw list of the display tree by hand, the floor a rasterised frame is held to:
// the list is captured from the tree once a frame, and drawn with one texture per file and per text line,
// shapes filled as their bounding rectangles.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/Renderer.hpp"

namespace bench {

struct ClipPush {
    platform::Rect rect;
};
// Carries no data: undoing a clip needs only the stack the replay keeps.
struct ClipPop {};
using Draw = std::variant<platform::ImageDraw, platform::TextDraw, platform::ShapeDraw, ClipPush, ClipPop>;

// Keeps the draws of a frame as the tree issues them.
class CapturingRenderer : public platform::Renderer {
  public:
    // Clearing here rather than in endFrame leaves the list readable after the tree has drawn,
    // until the next frame begins.
    void beginFrame() override { draws.clear(); }
    void drawImage(const platform::ImageDraw& d) override { draws.emplace_back(d); }
    void drawShape(const platform::ShapeDraw& d) override { draws.emplace_back(d); }
    // Lines are dropped, as Draw has no alternative for them, so the replay never shows them.
    void drawLine(const platform::LineDraw&) override {}
    void drawText(const platform::TextDraw& d) override { draws.emplace_back(d); }
    void pushClip(const platform::Rect& r) override { draws.emplace_back(ClipPush{r}); }
    void popClip() override { draws.emplace_back(ClipPop{}); }
    void endFrame() override {}
    std::vector<Draw> draws;
};

class PlainSdlLoop {
  public:
    PlainSdlLoop(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        // Applies to filled rectangles, which would otherwise overwrite what lies beneath whatever
        // their alpha; textures get their own blend mode when made.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~PlainSdlLoop() {
        // The order matters: textures belong to the renderer, and the renderer draws into the
        // surface, so each goes before what it depends on.
        for (auto& [key, t] : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // A copy would destroy the same textures, renderer and surface a second time.
    PlainSdlLoop(const PlainSdlLoop&) = delete;
    PlainSdlLoop& operator=(const PlainSdlLoop&) = delete;

    // Makes the textures the list needs, outside the timed frame.
    void prepare(const std::vector<Draw>& draws) {
        for (const Draw& d : draws) {
            if (const auto* image = std::get_if<platform::ImageDraw>(&d); image && image->image)
                texture(image->image->key,
                        [&] { return IMG_LoadTexture(renderer_, image->image->key.c_str()); });
            // Empty lines get no texture, and the replay skips them in the same way.
            if (const auto* text = std::get_if<platform::TextDraw>(&d); text && text->face)
                for (const std::string& line : text->lines)
                    if (!line.empty()) lineTexture(*text->face, line);
        }
    }

    void frame(const std::vector<Draw>& draws) {
        // Starts each frame unclipped, even if the previous list pushed more clips than it popped.
        clips_.clear();
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The alternative held picks the issue overload; list order is painting order, so later
        // draws cover earlier ones.
        for (const Draw& d : draws) std::visit([this](const auto& draw) { issue(draw); }, d);
        SDL_RenderPresent(renderer_);
    }

  private:
    template <class Make>
    SDL_Texture* texture(const std::string& key, Make&& make) {
        // The reference points into the map, so storing the made texture through it fills the
        // cache entry. A failed make leaves null there, and the next request for that key tries
        // again.
        SDL_Texture*& t = textures_[key];
        if (!t) {
            t = make();
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        return t;
    }
    SDL_Texture* lineTexture(const platform::FontFace& face, const std::string& line) {
        // The separator keeps the size apart from the text: without it, size 2 with "4x" and size
        // 24 with "x" would share a key. Colour is not in the key, because the text is rendered
        // white and tinted when drawn, so one texture serves every colour.
        return texture(face.name + std::to_string(face.pixelSize) + "\x1f" + line, [&] {
            SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, line.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
            if (s) SDL_FreeSurface(s);
            return t;
        });
    }
    static SDL_FRect rectOf(const platform::Rect& r) {
        return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
    }
    // Clamping comes before the cast so that out-of-range values saturate instead of wrapping: 1.2
    // gives 255, and 0.5 gives 127.5, rounded to 128.
    static Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

    void issue(const platform::ImageDraw& d) {
        const platform::Rect dest = d.paint.transform.mapBounds(d.dest);
        // A draw without an image still costs a fill: a grey rectangle stands in its place.
        if (!d.image) {
            SDL_SetRenderDrawColor(renderer_, 90, 90, 90, byte(d.paint.alpha));
            const SDL_FRect r = rectOf(dest);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
        // Only looks the texture up, so an image that prepare did not load is skipped rather than
        // loaded within the timed frame.
        SDL_Texture* t = textures_[d.image->key];
        if (!t) return;
        SDL_SetTextureColorMod(t, byte(d.paint.tint.r), byte(d.paint.tint.g), byte(d.paint.tint.b));
        SDL_SetTextureAlphaMod(t, byte(d.paint.tint.a * d.paint.alpha));
        const SDL_Rect source{static_cast<int>(d.source.x), static_cast<int>(d.source.y),
                              static_cast<int>(d.source.width), static_cast<int>(d.source.height)};
        const SDL_FRect target = rectOf(dest);
        const double angle = std::atan2(d.paint.transform.b, d.paint.transform.a) * 180 / M_PI;
        SDL_RenderCopyExF(renderer_, t, d.source.empty() ? nullptr : &source, &target, angle, nullptr,
                          SDL_FLIP_NONE);
    }
    void issue(const platform::TextDraw& d) {
        if (!d.face) return;
        for (std::size_t i = 0; i < d.lines.size(); ++i) {
            if (d.lines[i].empty()) continue;
            SDL_Texture* t = lineTexture(*d.face, d.lines[i]);
            if (!t) continue;
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            const platform::Point at =
                d.paint.transform.apply({d.box.x, d.box.y + static_cast<double>(i) * d.lineHeight});
            SDL_SetTextureColorMod(t, byte(d.color.r), byte(d.color.g), byte(d.color.b));
            SDL_SetTextureAlphaMod(t, byte(d.color.a * d.paint.alpha));
            const SDL_FRect target{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(w),
                                   static_cast<float>(h)};
            SDL_RenderCopyF(renderer_, t, nullptr, &target);
        }
    }
    void issue(const platform::ShapeDraw& d) {
        if (!d.filled) return;
        SDL_SetRenderDrawColor(renderer_, byte(d.fill.r), byte(d.fill.g), byte(d.fill.b),
                               byte(d.fill.a * d.paint.alpha));
        const SDL_FRect r = rectOf(d.paint.transform.mapBounds(d.bounds));
        SDL_RenderFillRectF(renderer_, &r);
    }
    void issue(const ClipPush& c) {
        // Each entry is already cut by the one below it, so the top alone is the clip in force:
        // 0,0,100,100 followed by 50,50,100,100 leaves 50,50,50,50. Popping then brings the outer
        // clip back without recomputing.
        clips_.push_back(clips_.empty() ? c.rect : c.rect.intersect(clips_.back()));
        applyClip();
    }
    void issue(const ClipPop&) {
        if (!clips_.empty()) clips_.pop_back();
        applyClip();
    }
    void applyClip() {
        // An empty stack must switch clipping off explicitly, or the last rectangle would stay in
        // force.
        if (clips_.empty()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const platform::Rect& r = clips_.back();
        const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                            static_cast<int>(r.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
    }

    // Declared before renderer_ because members initialise in this order and the renderer is
    // created from the surface.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
    std::vector<platform::Rect> clips_;
};

}  // namespace bench
