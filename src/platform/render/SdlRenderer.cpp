/*
 * Draws images, shapes, lines and text through SDL, in a window or onto a surface in memory. Each
 * draw joins its own transform to the screen's letterbox transform and is limited by the top of
 * clips_, whose bottom entry is the viewport. Pictures and text lines become cached textures, and
 * startFrame advances those caches. With the software renderer, translucent fills and copies first
 * try to blend straight into the target surface, then fall back to SDL. endFrame presents the
 * picture and sets kept_, without which beginPartialFrame refuses to draw over it.
 */
#include "platform/render/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/render/DirectBlend.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/GraphicsDevice.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/Scanlines.hpp"
#include "platform/render/Stretch.hpp"

namespace platform {

namespace {

constexpr std::size_t kImageTextureBudget = 256u << 20;
// Some screens of text: a line no screen shows any more (a clock's last second, a figure since changed) goes
// once the lines drawn since pass it.
constexpr std::size_t kLineTextureBudget = 4u << 20;
constexpr std::size_t kMaxRememberedFailures = 256;
constexpr double kPlaceholderFontSize = 10;
// No line of any screen is longer; a longer one (text from outside) is cut rather than rendered into a huge
// texture.
constexpr std::size_t kMaxLineBytes = 2048;
// Marks the failure key of an image that cannot be prescaled (it is then scaled on every copy).
constexpr const char* kScaledSuffix = "\x1fscaled";

// The filter textures are scaled with, as the renderer's hint sets it.
int hintedScaleMode() {
    // The constructor reads this once into scaleMode_, so a hint changed later does not reach an
    // existing renderer.
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (!quality) return SDL_ScaleModeNearest;
    const std::string q = quality;
    return q == "linear" || q == "1" || q == "best" || q == "2" ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

constexpr Color kBlack{0, 0, 0, 1};

// Clamped before the conversion so that an out-of-range colour saturates instead of wrapping
// round; 0.5 becomes 128.
Uint8 toByte(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// A colour as the paint shows it: tinted, and faded by the inherited opacity.
Color painted(const Color& c, const Paint& paint) {
    return {c.r * paint.tint.r, c.g * paint.tint.g, c.b * paint.tint.b, c.a * paint.tint.a * paint.alpha};
}

// The pixel whose centre is the first at or after v: the same rule as shapes are filled by.
int pixelEdge(double v) {
    return static_cast<int>(std::ceil(v - 0.5));
}

// The size is the difference of two rounded edges, not a rounded size, so neighbours always meet.
// Tiles 1.4 wide take pixel 0 (0 to 1.4) and pixels 1 and 2 (1.4 to 2.8). A rectangle that covers
// no pixel centre comes out 0 wide.
SDL_Rect pixelRect(const Rect& r) {
    const int left = pixelEdge(r.x), top = pixelEdge(r.y);
    return {left, top, pixelEdge(r.right()) - left, pixelEdge(r.bottom()) - top};
}

SDL_FRect pixelRectF(const Rect& r) {
    const SDL_Rect p = pixelRect(r);
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
            static_cast<float>(p.h)};
}

// A negative amount shrinks the rectangle, which stops at zero size in its middle: width 4 shrunk
// by 3 a side becomes width 0 at x + 2.
Rect inflate(const Rect& r, double by) {
    const double width = std::max(0.0, r.width + 2 * by), height = std::max(0.0, r.height + 2 * by);
    return {r.x + (r.width - width) / 2, r.y + (r.height - height) / 2, width, height};
}

// The square root of the area factor, one figure for an uneven scale: 2 by 8 gives 4. The absolute
// value lets a mirrored transform count the same.
double scaleOf(const Affine& t) {
    return std::sqrt(std::abs(t.determinant()));
}

std::vector<Point> mapped(std::vector<Point> points, const Affine& t) {
    for (Point& p : points) p = t.apply(p);
    return points;
}

// The line cut to at most kMaxLineBytes, at a character boundary.
std::string_view shownPart(const std::string& line) {
    if (line.size() <= kMaxLineBytes) return line;
    // line[end] is the first byte left out. If it is a UTF-8 continuation byte, the cut would
    // split a character, so it moves back to that character's first byte: one occupying bytes 2047
    // to 2049 is dropped whole.
    std::size_t end = kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return std::string_view(line).substr(0, end);
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether an OpenGL renderer's driver rasterises on the processor (Mesa's llvmpipe and softpipe).
bool rasterisesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program need not link against OpenGL. The name can only be
    // asked for while the renderer's context exists, hence after the renderer is created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string driver(reinterpret_cast<const char*>(name));
    return driver.find("llvmpipe") != std::string::npos || driver.find("softpipe") != std::string::npos;
}

}  // namespace

// Each failure path undoes what was opened before it: renderer, window, then the video subsystem.
// On success the destructor takes over that duty.
std::unique_ptr<SdlRenderer> SdlRenderer::openWindow(FontLibrary& fonts, Size logical,
                                                     const WindowOptions& options) {
    const Logger log("render");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.error("cannot start video", SDL_GetError());
        return nullptr;
    }
    // Has to be set before the SdlRenderer is constructed, because its scaleMode_ is read from
    // this hint.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Size size = options.size.value_or(logical);
    // With high DPI allowed, the output may have more pixels than the window has units, which is
    // why windowToLogical measures the window itself.
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    // Drawing in software keeps every graphics driver out of the process: the window surface is SDL's own.
    const auto open = [&](bool software) -> std::pair<SDL_Window*, SDL_Renderer*> {
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Window* window = SDL_CreateWindow(
            options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)), flags);
        if (!window) return {nullptr, nullptr};
        const Uint32 kind = software
                                ? SDL_RENDERER_SOFTWARE
                                : SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        return {window, SDL_CreateRenderer(window, -1, kind)};
    };
    // Copying the whole kept frame to the window each frame costs a driver that rasterises on the processor
    // more than drawing it all with SDL's own software renderer, whose window surface keeps its pixels. Where
    // no graphics device can be opened that is known before any driver is loaded; otherwise the driver's
    // name tells.
    const bool softwareOnly = onlySoftwareRasterisersHere();
    if (softwareOnly) log.info("no graphics device: drawing with SDL's software renderer");
    auto [window, renderer] = open(softwareOnly);
    if (window && renderer && !softwareOnly && rasterisesInSoftware(renderer)) {
        log.info("the graphics driver draws in software: drawing with SDL's software renderer");
        // The renderer goes before the window it draws to. If the second open gives no window, the
        // check below reports it as for the first.
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        std::tie(window, renderer) = open(true);
    }
    if (!window) {
        log.error("cannot open a window", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!renderer) {
        // The window did open, so it is kept and only the renderer is tried again, this time in
        // software.
        log.warn("no accelerated renderer, drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log.error("cannot create a renderer", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The object now owns the window and the renderer. The null surface marks it as windowed,
    // which directTarget and the destructor go by.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(fonts, logical, window, nullptr, renderer));
}

std::unique_ptr<SdlRenderer> SdlRenderer::headless(FontLibrary& fonts, Size logical,
                                                   std::optional<Size> output) {
    const Logger log("render");
    const Size size = output.value_or(logical);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(size.width)),
                                                          static_cast<int>(std::lround(size.height)), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log.error("cannot create the output surface", SDL_GetError());
        return nullptr;
    }
    // SDL does not take over the surface: it has to outlive the renderer, and the destructor frees
    // it afterwards. No video subsystem is started on this path, so none is stopped.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log.error("cannot create a software renderer", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(fonts, logical, nullptr, surface, renderer));
}

SdlRenderer::SdlRenderer(FontLibrary& fonts, Size logical, SDL_Window* window, SDL_Surface* surface,
                         SDL_Renderer* renderer)
    : fonts_(fonts),
      logical_(logical),
      window_(window),
      surface_(surface),
      renderer_(renderer),
      screen_(logical, {}),
      images_(kImageTextureBudget),
      lines_(kLineTextureBudget),
      prescaled_(renderer),
      scaleMode_(hintedScaleMode()) {
    SDL_RendererInfo info{};
    // Asks the renderer what it is rather than trusting the request, since openWindow may have
    // fallen back to software.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // The real output size can only be read once renderer_ is set, so the Screen built in the
    // initialiser list is replaced here.
    screen_ = Screen(logical_, outputSize());
    clips_.assign(1, screen_.viewport());
}

SdlRenderer::~SdlRenderer() {
    // The order matters: textures belong to the renderer, so they go first; the surface and the
    // window are what it draws on, so they go last. The quit matches the SDL_InitSubSystem in
    // openWindow.
    releaseTextures();
    if (canvas_) SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

Point SdlRenderer::windowToLogical(Point windowPoint) const {
    if (!window_) return screen_.toLogical(windowPoint);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Mouse positions come in window units, not output pixels. In a 960 x 640 window with a 1920 x
    // 1280 output, the middle (480, 320) maps to logical (480, 320) here, whereas screen_ would
    // give (240, 160).
    return Screen(logical_, {static_cast<double>(w), static_cast<double>(h)}).toLogical(windowPoint);
}

void SdlRenderer::releaseTextures() {
    images_.clear();
    lines_.clear();
    prescaled_.clear();
    // Forgetting the failures as well lets images and lines that could not be made be tried again.
    failed_.clear();
}

void SdlRenderer::startFrame() {
    images_.nextFrame();
    lines_.nextFrame();
    prescaled_.nextFrame();
    const Size output = outputSize();
    // A new size changes the letterbox mapping and makes the kept pixels useless, so the next
    // frame has to be drawn whole.
    const bool resized = output.width != screen_.output().width || output.height != screen_.output().height;
    if (resized) {
        screen_ = Screen(logical_, output);
        kept_ = false;
    }
    // A software renderer's window surface keeps its pixels: it needs no canvas.
    if (window_ && !software_ && (resized || !canvas_)) {
        if (canvas_) SDL_DestroyTexture(canvas_);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        // Without support for drawing to textures the canvas stays null: frames go straight to the
        // window and beginPartialFrame refuses.
        canvas_ = (info.flags & SDL_RENDERER_TARGETTEXTURE)
                      ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          static_cast<int>(output.width), static_cast<int>(output.height))
                      : nullptr;
        // A new canvas holds nothing of the last frame.
        kept_ = false;
    }
    // Draws go to the canvas from here until endFrame switches the target back to the window.
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    clips_.assign(1, screen_.viewport());
}

void SdlRenderer::beginFrame() {
    startFrame();
    // The clear is meant for the whole output, including the bars beside the viewport; applyClip
    // then confines the draws to the viewport again.
    SDL_RenderSetClipRect(renderer_, nullptr);
    setDrawColor(kBlack);
    SDL_RenderClear(renderer_);
    applyClip();
}

bool SdlRenderer::beginPartialFrame() {
    startFrame();
    // The last frame's pixels survive in the canvas, in a software renderer's window surface or in
    // the headless surface. A window that has none of these may show anything after presenting, so
    // it is redrawn whole.
    if (!kept_ || (window_ && !canvas_ && !software_)) return false;
    applyClip();
    return true;
}

Rect SdlRenderer::beginRegion(const Rect& screenRect) {
    // Grown to whole output pixels, so that clearing and clipping take the same pixels.
    const Rect out = screen_.outputRect(screenRect);
    const SDL_Rect viewport = pixelRect(screen_.viewport());
    // Low edges round down and high edges round up, then all are held within the viewport: 10.2 to
    // 20.7 becomes 10 to 21. A region wholly outside ends up with zero size instead of a negative
    // one.
    const int left = std::max(viewport.x, static_cast<int>(std::floor(out.x)));
    const int top = std::max(viewport.y, static_cast<int>(std::floor(out.y)));
    const int right = std::min(viewport.x + viewport.w, static_cast<int>(std::ceil(out.right())));
    const int bottom = std::min(viewport.y + viewport.h, static_cast<int>(std::ceil(out.bottom())));
    const Rect pixels{static_cast<double>(left), static_cast<double>(top),
                      static_cast<double>(std::max(0, right - left)),
                      static_cast<double>(std::max(0, bottom - top))};
    clips_.push_back(pixels);
    applyClip();
    const SDL_Rect clear = pixelRect(pixels);
    setDrawColor(kBlack);
    SDL_RenderFillRect(renderer_, &clear);
    // The caller gets back the area really cleared, so that it can redraw everything touching the
    // added strip. At scale 2 with no bars, pixels 10 to 21 are logical 5 to 10.5.
    const Point topLeft = screen_.toLogical({pixels.x, pixels.y});
    return {topLeft.x, topLeft.y, pixels.width / screen_.scale(), pixels.height / screen_.scale()};
}

void SdlRenderer::endRegion() {
    popClip();
}

bool SdlRenderer::readFrame(std::vector<std::uint32_t>& pixels, int& width) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An output without pixels has nothing to read.
    if (w <= 0 || h <= 0) return false;
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Rows are packed, 4 bytes a pixel with no padding. SDL reads the current render target, which
    // is the canvas, when there is one, until endFrame.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        log_.warn("cannot read the frame's pixels", SDL_GetError());
        return false;
    }
    width = w;
    return true;
}

void SdlRenderer::endFrame() {
    // One entry, the viewport, is the normal state. Clips left over are only reported: startFrame
    // resets the stack, so they do not leak into the next frame.
    if (clips_.size() > 1) log_.warn("frame ended inside a clip", clips_.size() - 1);
    if (canvas_) {
        // The canvas is the size of the output, so it is copied to the window one to one, bars
        // included, with the clip lifted. It keeps its own pixels for the next partial frame.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    kept_ = true;
}

void SdlRenderer::pushClip(const Rect& screenRect) {
    // Stored in output pixels, already cut to the enclosing clip, so the top of the stack is
    // always the full limit in force. Rounding waits until the clip is used.
    clips_.push_back(screen_.outputRect(screenRect).intersect(clips_.back()));
    applyClip();
}

void SdlRenderer::popClip() {
    // The viewport at the bottom is never popped: other methods call clips_.back() without
    // checking for an empty stack.
    if (clips_.size() <= 1) {
        log_.warn("clip popped without a push");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // SDL keeps its own copy of the clip, so each change to clips_ has to be handed over again.
    const SDL_Rect clip = pixelRect(clips_.back());
    SDL_RenderSetClipRect(renderer_, &clip);
}

bool SdlRenderer::rememberFailure(const std::string& key) {
    // Emptying the full set bounds its memory; the price is that a forgotten key may be tried, and
    // logged, once more.
    if (failed_.size() >= kMaxRememberedFailures) failed_.clear();
    // True only when the key is new, which callers use to log a failure once rather than on every
    // frame.
    return failed_.insert(key).second;
}

SDL_Texture* SdlRenderer::imageTexture(const LoadedImage& image) {
    if (SDL_Texture* cached = images_.find(image.key, &image)) return cached;
    // A known failure is not decoded and uploaded again on each draw.
    if (failed_.count(image.key)) return nullptr;
    // Pixels already uploaded once (and since evicted, or uploaded by another renderer) are decoded again.
    SDL_Surface* pixels = image.pixels();
    SDL_Texture* texture = pixels ? uploaded(pixels, image.opaque) : nullptr;
    if (!texture) {
        if (rememberFailure(image.key)) log_.warn("cannot upload image " + image.key, SDL_GetError());
        return nullptr;
    }
    images_.insert(image.key, texture, &image);
    // The texture now holds the picture, so the decoded copy can go. A failed upload returns
    // earlier and does not release it.
    image.releasePixels();
    return texture;
}

SDL_Texture* SdlRenderer::uploaded(SDL_Surface* pixels, bool opaque) {
    SDL_Surface* argb = pixels->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? pixels
                            : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    // Only a converted copy is freed at the end of this method; the surface passed in stays with
    // the caller.
    if (!argb) return nullptr;
    // The software renderer keeps each texture's pixels in memory either way; a streaming one lets a faded
    // or tinted copy read them (see blendFadedDirectly).
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = createPictureTexture(renderer_, access, argb->w, argb->h, opaque);
    // An opaque picture's RGB888 texture has the same 32-bit layout with the alpha byte unused, so
    // ARGB rows fit both formats. On failure the half-made texture is destroyed, so callers get a
    // filled one or null.
    if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (argb != pixels) SDL_FreeSurface(argb);
    return texture;
}

SDL_Texture* SdlRenderer::lineTexture(const FontFace& face, std::string_view line) {
    return cachedLineTexture(face, line, nullptr);
}

SDL_Texture* SdlRenderer::scaledLineTexture(const FontFace& face, std::string_view line, int width,
                                            int height) {
    const SDL_Point size{width, height};
    return cachedLineTexture(face, line, &size);
}

SDL_Texture* SdlRenderer::cachedLineTexture(const FontFace& face, std::string_view line,
                                            const SDL_Point* size) {
    // The key joins face name, pixel size, the target size for a stretched line, and the text,
    // each set off by a separator. The string is a member so that looking up a cached line reuses
    // its memory.
    lineKey_.assign(face.name).append(1, '\x1f').append(std::to_string(face.pixelSize)).append(1, '\x1f');
    if (size)
        lineKey_.append(std::to_string(size->x))
            .append(1, 'x')
            .append(std::to_string(size->y))
            .append(1, '\x1f');
    // The text ends the key and is rendered from there: the string_view need not end in a null
    // byte, but TTF needs one. The offset is kept instead of a pointer because appending may move
    // the string.
    const std::size_t textStart = lineKey_.size();
    lineKey_.append(line);
    if (SDL_Texture* cached = lines_.find(lineKey_)) return cached;
    if (failed_.count(lineKey_)) return nullptr;
    // Rendered in white, so that the colour set by setPaint multiplies into exactly the wanted
    // one. One cached texture thus serves a line in every colour, and the colour is not part of
    // the key.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(face.font, lineKey_.c_str() + textStart, SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = !rendered ? nullptr
                           : size    ? stretchedTexture(rendered, *size)
                                     : uploaded(rendered, false);
    // Both helpers copy what they need into a texture, so the rendered surface is done with
    // whether they succeeded or not.
    if (rendered) SDL_FreeSurface(rendered);
    if (!texture) {
        if (rememberFailure(lineKey_))
            log_.warn(size ? "cannot render a scaled text line" : "cannot render a text line",
                      SDL_GetError());
        return nullptr;
    }
    lines_.insert(lineKey_, texture);
    return texture;
}

SDL_Texture* SdlRenderer::stretchedTexture(SDL_Surface* surface, const SDL_Point& size) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* scaled =
        argb ? SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_Texture* texture =
        stretchPicture(argb, nullptr, scaled, scaleMode_) ? uploaded(scaled, false) : nullptr;
    // Only the two surfaces made here are freed; the one passed in belongs to cachedLineTexture.
    for (SDL_Surface* part : {argb, scaled})
        if (part) SDL_FreeSurface(part);
    return texture;
}

void SdlRenderer::copy(SDL_Texture* texture, const Rect& source, const Rect& dest, const Affine& toOutput) {
    const SDL_Rect sourcePixels = pixelRect(source);
    // An empty source stands for the whole texture, which SDL expects as null.
    const SDL_Rect* sourcePart = source.empty() ? nullptr : &sourcePixels;
    if (toOutput.isAxisAligned() && toOutput.a > 0 && toOutput.d > 0) {
        // Edges rounded to whole pixels, so that tiles placed side by side leave no seams.
        const Rect bounds = toOutput.mapBounds(dest);
        // The alpha and colour are read back from the texture, so setPaint must have run before
        // copy. True means the pixels are already drawn.
        if (blendFadedDirectly(texture, sourcePart, pixelRect(bounds))) return;
        const SDL_FRect target = pixelRectF(bounds);
        SDL_RenderCopyF(renderer_, texture, sourcePart, &target);
        return;
    }
    // Rotated or mirrored: a rotation of a scaled rectangle about its centre (a shear is dropped).
    double xScale = std::hypot(toOutput.a, toOutput.b);
    // A picture squashed to no area shows nothing, and the division below needs a non-zero xScale.
    if (xScale == 0 || toOutput.determinant() == 0) return;
    // For a rotated scaling the determinant is the product of both scales, so the quotient carries
    // the sign: a mirrored transform gives a negative yScale, turned into a vertical flip below.
    double yScale = toOutput.determinant() / xScale;
    double angle = std::atan2(toOutput.b, toOutput.a) * 180 / M_PI;
    int flip = SDL_FLIP_NONE;
    // Flips alone describe this case, without a rotation. With a = -2 and d = 3 the general
    // formula gives 180 degrees plus a vertical flip; here it is simply a horizontal flip with
    // scales 2 and 3.
    if (toOutput.isAxisAligned()) {
        angle = 0;
        xScale = std::abs(toOutput.a);
        yScale = std::abs(toOutput.d);
        if (toOutput.a < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (toOutput.d < 0) flip |= SDL_FLIP_VERTICAL;
    } else if (yScale < 0) {
        yScale = -yScale;
        flip |= SDL_FLIP_VERTICAL;
    }
    // SDL turns the target about its own centre when given no pivot, so the centre is mapped first
    // and the unrotated rectangle is built around it.
    const Point centre = toOutput.apply({dest.x + dest.width / 2, dest.y + dest.height / 2});
    const double width = dest.width * xScale, height = dest.height * yScale;
    const SDL_FRect target{static_cast<float>(centre.x - width / 2),
                           static_cast<float>(centre.y - height / 2), static_cast<float>(width),
                           static_cast<float>(height)};
    SDL_RenderCopyExF(renderer_, texture, sourcePart, &target, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::fillSpans(const std::vector<PixelSpan>& spans, const Color& color) {
    if (spans.empty() || toByte(color.a) == 0) return;
    std::vector<SDL_Rect> rows;
    rows.reserve(spans.size());
    // Each span becomes a rectangle one pixel high, so a shape of any form is filled in a single
    // call.
    for (const PixelSpan& s : spans) rows.push_back({s.x, s.y, s.width, 1});
    fillRects(rows.data(), static_cast<int>(rows.size()), color);
}

void SdlRenderer::fillRects(const SDL_Rect* rects, int count, const Color& color) {
    // blendFillDirectly returns true once it has drawn the rectangles; on false they are left to
    // SDL.
    if (count <= 0 || toByte(color.a) == 0 || blendFillDirectly(rects, count, color)) return;
    setDrawColor(color);
    SDL_RenderFillRects(renderer_, rects, count);
}

SDL_Surface* SdlRenderer::directTarget() {
    // Only the software renderer draws into memory that can be written directly.
    if (!software_) return nullptr;
    // SDL owns the window surface and replaces it when the window is resized, so it is asked for
    // each time and never kept or freed here.
    SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
    if (target) SDL_RenderFlush(renderer_);  // what was drawn before lies under what is blended now
    return target;
}

bool SdlRenderer::blendFillDirectly(const SDL_Rect* rects, int count, const Color& color) {
    const Uint8 alpha = toByte(color.a);
    // An opaque fill needs no blending and goes to SDL's plain fill. directTarget is then not
    // called at all, which saves its flush.
    SDL_Surface* target = alpha == 255 ? nullptr : directTarget();
    // Direct writes bypass SDL's clip rectangle, so the current clip is passed along.
    return target && blendFillRects(target, rects, count, pixelRect(clips_.back()),
                                    {toByte(color.r), toByte(color.g), toByte(color.b), alpha});
}

bool SdlRenderer::blendFadedDirectly(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target) {
    Uint8 alpha = 255, red = 255, green = 255, blue = 255;
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    // The bitwise AND is 255 only when all three channels are 255.
    const bool untinted = (red & green & blue) == 255, opaque = isOpaque(texture);
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    // Only the copies SDL's blitters take one pixel at a time, unscaled: a faded opaque picture, and a faded
    // or tinted one with an alpha channel (a text in its colour). An untinted, unfaded one takes SDL's own
    // per-pixel blend, which rounds otherwise; a tinted opaque one is left to SDL.
    if (!software_ || (opaque ? !untinted || alpha == 255 : untinted && alpha == 255) ||
        SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        format != (opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888) ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    const SDL_Rect whole{0, 0, width, height};
    const SDL_Rect part = source ? *source : whole;
    // The part must match the target's size and lie wholly inside the picture: the rows are read
    // straight from memory, with no scaling and no cutting at the picture's edge.
    SDL_Rect within{};
    if (part.w != target.w || part.h != target.h || !SDL_IntersectRect(&part, &whole, &within) ||
        !SDL_RectEquals(&within, &part))
        return false;
    // Left until the cheaper checks have passed, because it flushes the renderer.
    SDL_Surface* into = directTarget();
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer's lock hands out the texture's own pixels.
    if (!into || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const SDL_Point at{target.x, target.y};
    // As with fills, SDL's clip does not apply to direct writes, so it is handed over.
    const SDL_Rect clip = pixelRect(clips_.back());
    const auto* bytes = static_cast<const Uint8*>(pixels);
    const bool blended = opaque
                             ? fadeOpaqueCopy(into, bytes, pitch, part, at, clip, alpha)
                             : blendFadedCopy(into, bytes, pitch, part, at, clip, {red, green, blue, alpha});
    SDL_UnlockTexture(texture);
    return blended;
}

void SdlRenderer::fillFrame(const SDL_Rect& outer, const SDL_Rect& inside, const Color& color) {
    if (outer.w <= 0 || outer.h <= 0) return;
    SDL_Rect inner;
    // With no hole inside, the frame is all border and is filled as one rectangle.
    if (!SDL_IntersectRect(&outer, &inside, &inner)) {
        fillRects(&outer, 1, color);
        return;
    }
    const int right = outer.x + outer.w, bottom = outer.y + outer.h;
    const int innerRight = inner.x + inner.w, innerBottom = inner.y + inner.h;
    // Top and bottom take the full width, the sides only the height between them, so no pixel is
    // blended twice under a translucent colour. A 10 x 10 frame around an 8 x 8 hole fills 10 + 10
    // + 8 + 8 = 36 pixels, which is 100 - 64.
    const SDL_Rect edges[] = {{outer.x, outer.y, outer.w, inner.y - outer.y},
                              {outer.x, innerBottom, outer.w, bottom - innerBottom},
                              {outer.x, inner.y, inner.x - outer.x, inner.h},
                              {innerRight, inner.y, right - innerRight, inner.h}};
    SDL_Rect nonEmpty[4];
    int count = 0;
    for (const SDL_Rect& edge : edges)
        if (edge.w > 0 && edge.h > 0) nonEmpty[count++] = edge;
    fillRects(nonEmpty, count, color);
}

void SdlRenderer::fillPolygon(const std::vector<Point>& polygon, const Affine& toOutput, const Color& color) {
    std::vector<PixelSpan> spans;
    // Mapped before filling so that whole output pixels are sampled whatever the rotation. An
    // affine map keeps a convex polygon convex, as fillConvex requires.
    fillConvex(mapped(polygon, toOutput), clips_.back(), spans);
    fillSpans(spans, color);
}

void SdlRenderer::fillBand(const std::vector<Point>& outer, const std::vector<Point>& inner,
                           const Affine& toOutput, const Color& color) {
    std::vector<PixelSpan> spans;
    // The hole is left out of the spans themselves, so whatever lies under it stays visible.
    fillRing(mapped(outer, toOutput), mapped(inner, toOutput), clips_.back(), spans);
    fillSpans(spans, color);
}

void SdlRenderer::drawImage(const ImageDraw& draw) {
    if (!draw.image) {
        drawPlaceholder(draw);
        return;
    }
    const Color& tint = draw.paint.tint;
    const double alpha = tint.a * draw.paint.alpha;
    // Opacity that rounds to 0 of 255 shows nothing, so no texture is made for it.
    if (toByte(alpha) == 0) return;
    const LoadedImage& image = *draw.image;
    const Affine toOutput = screen_.transform() * draw.paint.transform;
    // Kept apart from the image's own key: a picture that cannot be prescaled may still be
    // uploaded and scaled on each copy.
    const std::string scaledKey = image.key + kScaledSuffix;
    if (toOutput.isAxisAligned() && toOutput.a > 0 && toOutput.d > 0 && !failed_.count(scaledKey)) {
        // Scaled without rotation or mirroring: copied from the picture made at its drawn size.
        const SDL_Rect target = pixelRect(toOutput.mapBounds(draw.dest));
        if (target.w <= 0 || target.h <= 0) return;  // nothing to show (an empty gauge), and nothing failed
        const SDL_Rect sourcePixels = pixelRect(draw.source);
        const SDL_Rect* source = draw.source.empty() ? nullptr : &sourcePixels;
        // The size of the part being drawn, which decides whether any scaling is needed. At equal
        // size the full texture below serves, and no second one is made.
        const int width = source ? source->w : image.width, height = source ? source->h : image.height;
        if (target.w != width || target.h != height) {
            if (SDL_Texture* prescaled = prescaled_.at(image, source, target.w, target.h, scaleMode_)) {
                setPaint(prescaled, tint, alpha);
                // The prescaled texture already holds just the wanted part, so the whole of it is
                // copied.
                if (!blendFadedDirectly(prescaled, nullptr, target))
                    SDL_RenderCopy(renderer_, prescaled, nullptr, &target);
                return;
            }
            // After a failed prescale, control goes on to the ordinary copy below, and later draws
            // skip the attempt while the key is remembered.
            if (rememberFailure(scaledKey)) log_.warn("cannot scale image " + image.key, SDL_GetError());
        }
    }
    SDL_Texture* texture = imageTexture(image);
    if (!texture) return;
    setPaint(texture, tint, alpha);
    copy(texture, draw.source, draw.dest, toOutput);
}

void SdlRenderer::setDrawColor(const Color& color) {
    SDL_SetRenderDrawColor(renderer_, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    // An opaque colour is written as it is: SDL's software renderer blends even an opaque one pixel by pixel,
    // some twenty times slower than a plain fill, for the same pixels.
    SDL_SetRenderDrawBlendMode(renderer_, toByte(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::setPaint(SDL_Texture* texture, const Color& tint, double alpha) {
    // These settings stay on the cached texture, which draws with other paints share, so they are
    // set again before each copy.
    SDL_SetTextureColorMod(texture, toByte(tint.r), toByte(tint.g), toByte(tint.b));
    SDL_SetTextureAlphaMod(texture, toByte(alpha));
    // Blending is dropped only when every pixel is opaque and unfaded, as the result is then the
    // picture's own colour.
    SDL_SetTextureBlendMode(
        texture, toByte(alpha) == 255 && isOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

namespace {

// A steady, mid-dark hue of a path, so each missing image keeps its colour and neighbours differ.
Color placeholderColor(const std::string& path) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
    // Hue on a scale of 0 to 6, its whole part being the sector. A remainder of 90 gives 1.5:
    // sector 1, x = 0.175, so red 0.175, green 0.35 and blue 0 before m is added.
    const double hue = (hash % 360) / 60.0;
    const double chroma = 0.35, value = 0.55;
    const double x = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    const int sector = static_cast<int>(hue);
    const double r = sector == 0 || sector == 5 ? chroma : sector == 1 || sector == 4 ? x : 0;
    const double g = sector == 1 || sector == 2 ? chroma : sector == 0 || sector == 3 ? x : 0;
    const double b = sector == 3 || sector == 4 ? chroma : sector == 2 || sector == 5 ? x : 0;
    // Raises all channels equally so that the strongest one is always 0.55; the example above ends
    // as (0.375, 0.55, 0.2).
    const double m = value - chroma;
    return {r + m, g + m, b + m, 1};
}

}  // namespace

void SdlRenderer::drawPlaceholder(const ImageDraw& draw) {
    // An opaque box of the image's size in a hue of its path, a lighter 1 px border, and the file's name in
    // the top left corner where it fits.
    const Affine toOutput = screen_.transform() * draw.paint.transform;
    const Color& tint = draw.paint.tint;
    const double alpha = tint.a * draw.paint.alpha;
    const Color base = placeholderColor(draw.path);
    const Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, alpha};
    const Color border{(base.r + 1) / 2 * tint.r, (base.g + 1) / 2 * tint.g, (base.b + 1) / 2 * tint.b,
                       alpha};
    if (toOutput.isAxisAligned()) {
        const SDL_Rect box = pixelRect(toOutput.mapBounds(draw.dest));
        // A box under 3 pixels wide or high has no inside; fillFrame then finds no overlap and
        // fills all of it in the border colour.
        const SDL_Rect inner{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
        if (inner.w > 0 && inner.h > 0) fillRects(&inner, 1, fill);
        fillFrame(box, inner, border);
    } else {
        const std::vector<Point> outline = roundedOutline(draw.dest, 0, 1);
        // One output pixel expressed in the object's units: at scale 2 the outline shrinks by 0.5
        // a side. The lower bound of 1e-6 prevents a division by zero when the transform has no
        // area.
        const std::vector<Point> inner =
            roundedOutline(inflate(draw.dest, -1 / std::max(scaleOf(toOutput), 1e-6)), 0, 1);
        fillPolygon(inner, toOutput, fill);
        fillBand(outline, inner, toOutput, border);
    }

    const FontFace* face = fonts_.face(FontLibrary::kSystemFont, kPlaceholderFontSize);
    if (!face) return;
    const std::string name = baseName(draw.path);
    constexpr double kInset = 2;
    const double width = fonts_.lineWidth(*face, name);
    // A name that does not fit with its inset is left out, not cut.
    if (width > draw.dest.width - 2 * kInset || face->lineHeight > draw.dest.height - 2 * kInset) return;
    TextDraw label;
    label.lines = {name};
    label.face = face;
    label.font = FontLibrary::kSystemFont;
    label.size = kPlaceholderFontSize;
    label.lineHeight = face->lineHeight;
    label.box = {draw.dest.x + kInset, draw.dest.y + kInset, width, face->lineHeight};
    label.align = TextAlign::Left;
    // alpha already includes the tint's own alpha, so the tint is not passed on; drawText would
    // otherwise multiply it in twice.
    label.paint = {draw.paint.transform, alpha, Color{}};
    drawText(label);
}

void SdlRenderer::drawShape(const ShapeDraw& draw) {
    const Affine toOutput = screen_.transform() * draw.paint.transform;
    const Rect& bounds = draw.bounds;
    const double radius = draw.kind == ShapeDraw::Kind::Rect     ? 0
                          : draw.kind == ShapeDraw::Kind::Circle ? std::min(bounds.width, bounds.height) / 2
                                                                 : draw.cornerRadius;
    const double half = draw.strokeWidth / 2;
    // Based on the stroke's outer edge in output pixels, the largest arc drawn: radius 10, stroke
    // 4 and scale 2 give 24 pixels and 13 segments. All the outlines of the shape share this
    // count.
    const int segments = radius > 0 ? segmentsForRadius((radius + half) * scaleOf(toOutput)) : 1;
    if (draw.filled) {
        const Color fill = painted(draw.fill, draw.paint);
        // An upright square-cornered rectangle needs no scanning: pixelRect picks pixels by the
        // same centre rule as the polygon fill.
        if (radius == 0 && toOutput.isAxisAligned()) {
            const SDL_Rect pixels = pixelRect(toOutput.mapBounds(bounds));
            fillRects(&pixels, 1, fill);
        } else {
            fillPolygon(roundedOutline(bounds, radius, segments), toOutput, fill);
        }
    }
    if (draw.strokeWidth > 0 && radius == 0 && toOutput.isAxisAligned()) {
        // The stroke is centred on the edge.
        fillFrame(pixelRect(toOutput.mapBounds(inflate(bounds, half))),
                  pixelRect(toOutput.mapBounds(inflate(bounds, -half))), painted(draw.stroke, draw.paint));
    } else if (draw.strokeWidth > 0) {
        // Square corners stay square in the stroke. Rounded ones grow by half the stroke outside
        // and shrink by half inside, so the band keeps its width round the corner.
        const double outerRadius = radius > 0 ? radius + half : 0;
        fillBand(roundedOutline(inflate(bounds, half), outerRadius, segments),
                 roundedOutline(inflate(bounds, -half), std::max(0.0, radius - half), segments), toOutput,
                 painted(draw.stroke, draw.paint));
    }
}

void SdlRenderer::drawLine(const LineDraw& draw) {
    // Fewer than two points make no segment.
    if (draw.points.size() < 2) return;
    const Affine toOutput = screen_.transform() * draw.paint.transform;
    const Color color = painted(draw.color, draw.paint);
    // The width is compared in output pixels. Wider lines are filled as one quad per segment;
    // anything thinner goes to SDL's own line drawing, which takes no width.
    if (draw.width * scaleOf(toOutput) > 1.5) {
        for (std::size_t i = 0; i + 1 < draw.points.size(); ++i)
            fillPolygon(segmentQuad(draw.points[i], draw.points[i + 1], draw.width), toOutput, color);
        return;
    }
    std::vector<SDL_FPoint> points;
    points.reserve(draw.points.size());
    for (const Point& p : draw.points) {
        const Point q = toOutput.apply(p);
        points.push_back({static_cast<float>(q.x), static_cast<float>(q.y)});
    }
    setDrawColor(color);
    SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
}

void SdlRenderer::drawText(const TextDraw& draw) {
    if (!draw.face) return;
    // On a scaled output the glyphs are rendered at the output's pixel size, then placed at 1:1.
    const FontFace* face = draw.face;
    double pixelsPerUnit = 1;
    if (std::abs(screen_.scale() - 1) > 0.01) {
        // If that face is not available, the original one stays with a factor of 1, and the
        // screen's transform enlarges its glyphs instead.
        if (const FontFace* scaled = fonts_.face(draw.face->name, draw.size * screen_.scale())) {
            face = scaled;
            pixelsPerUnit = screen_.scale();
        }
    }
    const Affine toOutput = screen_.transform() * draw.paint.transform;
    const Color color = painted(draw.color, draw.paint);
    // Checked before the loop so that invisible text renders and caches nothing.
    if (toByte(color.a) == 0) return;
    for (std::size_t i = 0; i < draw.lines.size(); ++i) {
        // An empty line draws nothing but still takes up its height, since y is worked out from
        // the index.
        if (draw.lines[i].empty()) continue;
        SDL_Texture* texture = lineTexture(*face, shownPart(draw.lines[i]));
        if (!texture) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const double width = w / pixelsPerUnit, height = h / pixelsPerUnit;
        const double x = draw.align == TextAlign::Left     ? draw.box.x
                         : draw.align == TextAlign::Center ? draw.box.x + (draw.box.width - width) / 2
                                                           : draw.box.right() - width;
        const double y = draw.box.y + static_cast<double>(i) * draw.lineHeight;
        if (toOutput.isAxisAligned() && toOutput.a > 0 && toOutput.d > 0) {
            const SDL_Rect target = pixelRect(toOutput.mapBounds({x, y, width, height}));
            // The size differs when the object's own transform scales the text. The line is then
            // stretched once to that size, cached under it and copied one to one; if that fails,
            // the plain texture below is scaled on copying.
            if (target.w > 0 && target.h > 0 && (target.w != w || target.h != h))
                if (SDL_Texture* scaled =
                        scaledLineTexture(*face, shownPart(draw.lines[i]), target.w, target.h)) {
                    setPaint(scaled, color, color.a);
                    if (!blendFadedDirectly(scaled, nullptr, target))
                        SDL_RenderCopy(renderer_, scaled, nullptr, &target);
                    continue;
                }
        }
        setPaint(texture, color, color.a);
        // The empty source means the whole line. This path also takes rotated and mirrored text,
        // which copy handles.
        copy(texture, {}, {x, y, width, height}, toOutput);
    }
}

}  // namespace platform
