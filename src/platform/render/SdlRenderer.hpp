#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/log/Logger.hpp"
#include "platform/render/PrescaledImages.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/TextureCache.hpp"

struct SDL_Point;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class FontLibrary;
struct PixelSpan;

struct WindowOptions {
    std::string title;
    // Size of the window in screen units; unset opens it at the logical size.
    std::optional<Size> size;
    bool resizable = true;
    bool vsync = true;
};

// Draws the display tree with SDL2, either into a window or headless into a software surface. The logical
// screen is letterboxed onto the output: scaled uniformly, centred, with black bars; nothing is drawn on the
// bars.
class SdlRenderer : public Renderer {
  public:
    // An accelerated renderer where there is one, else a software one. Null (with a log line) when no window
    // can be opened.
    static std::unique_ptr<SdlRenderer> openWindow(FontLibrary& fonts, Size logical,
                                                   const WindowOptions& options);
    // A software surface of the output size, by default the logical size. Null (with a log line) on failure.
    static std::unique_ptr<SdlRenderer> headless(FontLibrary& fonts, Size logical,
                                                 std::optional<Size> output = std::nullopt);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawImage(const ImageDraw& draw) override;
    void drawShape(const ShapeDraw& draw) override;
    void drawLine(const LineDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    void pushClip(const Rect& screenRect) override;
    void popClip() override;
    void endFrame() override;
    bool beginPartialFrame() override;
    Rect beginRegion(const Rect& screenRect) override;
    void endRegion() override;
    bool readFrame(std::vector<std::uint32_t>& pixels, int& width) override;

    // The letterbox of the output as of the last beginFrame (a window may have been resized since).
    const Screen& screen() const { return screen_; }
    // A mouse position in window coordinates to logical coordinates.
    Point windowToLogical(Point windowPoint) const;
    // Drops every cached texture, e.g. after the image or font library released its contents.
    void releaseTextures();

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The output surface in headless mode, null with a window.
    SDL_Surface* surface() const { return surface_; }
    SDL_Window* window() const { return window_; }

  private:
    SdlRenderer(FontLibrary& fonts, Size logical, SDL_Window* window, SDL_Surface* surface,
                SDL_Renderer* renderer);
    Size outputSize() const;
    // Follows the output's size, and with a window draws into the canvas, whose pixels outlast a present.
    void startFrame();
    SDL_Texture* imageTexture(const LoadedImage& image);
    // Colour and alpha modulation, and blending unless the texture is opaque and drawn opaque.
    void setPaint(SDL_Texture* texture, const Color& tint, double alpha);
    // The colour of the fills and lines that follow, blended unless it is opaque.
    void setDrawColor(const Color& color);
    SDL_Texture* lineTexture(const FontFace& face, std::string_view line);
    // The line rendered, then scaled to exactly width x height pixels, for a line drawn scaled: copied 1:1,
    // a copy clipped to a region of the frame takes the pixels the whole copy would.
    SDL_Texture* scaledLineTexture(const FontFace& face, std::string_view line, int width, int height);
    // A line's texture from the cache, rendered (and scaled to `size`, when given) the first time.
    SDL_Texture* cachedLineTexture(const FontFace& face, std::string_view line, const SDL_Point* size);
    // A texture of the surface stretched to `size`; null when a step fails.
    SDL_Texture* stretchedTexture(SDL_Surface* surface, const SDL_Point& size);
    // A blending texture of the pixels (converted to 32-bit ARGB when they are not), its opacity noted.
    SDL_Texture* uploaded(SDL_Surface* pixels, bool opaque);
    // Copies a texture (or the source part of it) onto a rectangle of an object's own space.
    void copy(SDL_Texture* texture, const Rect& source, const Rect& dest, const Affine& toOutput);
    // Shapes in an object's own space, filled by whole pixels within the clip.
    void fillPolygon(const std::vector<Point>& convex, const Affine& toOutput, const Color& color);
    void fillBand(const std::vector<Point>& outer, const std::vector<Point>& inner, const Affine& toOutput,
                  const Color& color);
    void fillSpans(const std::vector<PixelSpan>& spans, const Color& color);
    void fillRects(const SDL_Rect* rects, int count, const Color& color);
    // On SDL's software renderer, the surface drawn into, with what SDL has queued drawn; null otherwise.
    SDL_Surface* directTarget();
    // A translucent fill on SDL's software renderer, blended straight into its surface; false when the
    // fill is left to SDL.
    bool blendFillDirectly(const SDL_Rect* rects, int count, const Color& color);
    // A copy of a faded picture with an alpha channel on SDL's software renderer, at its texture's alpha and
    // colour modulation, blended straight into its surface; false when the copy is left to SDL.
    bool blendFadedDirectly(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target);
    // The pixels of an axis-aligned box of output pixels that lie outside the inner box.
    void fillFrame(const SDL_Rect& outer, const SDL_Rect& inner, const Color& color);
    void drawPlaceholder(const ImageDraw& draw);
    void applyClip();
    // True the first time a key fails, so that each failure is logged once.
    bool rememberFailure(const std::string& key);

    Logger log_{"render"};
    FontLibrary& fonts_;
    Size logical_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Screen screen_;
    std::vector<Rect> clips_;  // in output pixels, the innermost last
    // With a window: the frame is drawn here and copied to the window at present (a window's own buffer is
    // undefined after a present). Null when the renderer cannot draw into textures: frames are then whole.
    SDL_Texture* canvas_ = nullptr;
    // The last frame was presented at the current output size, so its pixels can be drawn over.
    bool kept_ = false;
    bool software_ = false;  // SDL's software renderer, into a surface or a window's surface
    TextureCache images_;
    TextureCache lines_;
    PrescaledImages prescaled_;
    int scaleMode_ = 0;                       // the SDL_ScaleMode textures are made with
    std::unordered_set<std::string> failed_;  // image and line keys that could not be made into textures
    std::string lineKey_;                     // reused to look lines up without allocating
};

}  // namespace platform
