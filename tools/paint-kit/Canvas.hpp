#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

// Drawing on an RGBA surface for the tools that paint stand-in art.
namespace paintkit {

struct Rgb {
    Uint8 r = 0, g = 0, b = 0, a = 255;
};

// A colour of a hue (degrees), saturation and value (0 to 1).
Rgb fromHsv(double hue, double saturation, double value, Uint8 alpha = 255);
// `c` mixed towards `other` by `amount` (0 keeps `c`).
Rgb mix(Rgb c, Rgb other, double amount);
// A steady hue (degrees) of a text, so one name always gets one colour.
double hueOf(const std::string& text);

// SDL_ttf shares one FreeType library among its fonts: painters on several threads hold this lock around
// every font call (Fonts and Canvas's text calls take it themselves).
std::mutex& fontLock();

// The fonts of one file, opened once per size; one set per thread.
// The font stand-in art is lettered in unless a tool is given another.
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

class Fonts {
  public:
    explicit Fonts(std::string file) : file_(std::move(file)) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    TTF_Font* at(int size);

  private:
    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

class Canvas {
  public:
    // A transparent canvas; `ok()` is false when the surface cannot be made.
    Canvas(int width, int height);
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() { return surface_.get(); }

    void fill(SDL_Rect box, Rgb c);
    // Sets one pixel (nothing outside the canvas).
    void plot(int x, int y, Rgb c);
    // A frame `thickness` pixels wide just inside `box`.
    void border(SDL_Rect box, int thickness, Rgb c);
    // A box with corners rounded by `radius`, filled, with an optional edge of `edgeWidth` pixels.
    void roundedBox(SDL_Rect box, int radius, Rgb c, int edgeWidth = 0, Rgb edge = {});
    void disc(double cx, double cy, double radius, Rgb c);
    // Colours running from `top` at the top row to `bottom` at the last.
    void verticalGradient(SDL_Rect box, Rgb top, Rgb bottom);
    // An ellipse filling `box`.
    void ellipse(SDL_Rect box, Rgb c);

    // Blits one line centred at (cx, top) when it is at most `maxWidth` wide; gives its height, or 0.
    int centredLine(TTF_Font* font, const std::string& text, int cx, int top, int maxWidth, Rgb c);
    // The largest size from `largest` down to `smallest` at which `text` fits `width` x `height`; 0 if none.
    static int fittingSize(Fonts& fonts, const std::string& text, int width, int height, int largest,
                           int smallest);

    // Writes a PNG, or a JPEG when the file name ends in ".jpg"; false with `error` set on failure.
    bool save(const std::filesystem::path& file, std::string& error);

  private:
    // Blits a rendered line with its top left at (left, top), leaving what it covers as opaque as the two
    // together are.
    void blendLine(SDL_Surface* line, int left, int top);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

}  // namespace paintkit
