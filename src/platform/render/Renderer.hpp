#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Geometry.hpp"

namespace platform {

struct LoadedImage;
struct FontFace;

enum class TextAlign { Left, Center, Right };

// What every draw carries: where the unit square of the object's own space lands on the logical screen, and
// the inherited opacity and tint.
struct Paint {
    Affine transform;
    double alpha = 1;
    Color tint;
};

struct ImageDraw {
    const LoadedImage* image = nullptr;  // null draws the missing-image placeholder
    std::string path;
    Rect source;  // in the image's pixels; empty means the whole image
    Rect dest;    // in the object's own coordinates
    Paint paint;
};

struct ShapeDraw {
    enum class Kind { Rect, RoundedRect, Circle };
    Kind kind = Kind::Rect;
    Rect bounds;  // in the object's own coordinates
    double cornerRadius = 0;
    Color fill;
    bool filled = true;
    Color stroke;
    double strokeWidth = 0;
    Paint paint;
};

struct LineDraw {
    std::vector<Point> points;
    Color color;
    double width = 1;
    Paint paint;
};

struct TextDraw {
    std::vector<std::string> lines;
    const FontFace* face = nullptr;
    std::string font;
    double size = 0;
    double lineHeight = 0;
    Rect box;  // in the object's own coordinates
    TextAlign align = TextAlign::Left;
    Color color;
    Paint paint;
};

// Draw target of the display tree, in logical screen coordinates.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void drawImage(const ImageDraw& draw) = 0;
    virtual void drawShape(const ShapeDraw& draw) = 0;
    virtual void drawLine(const LineDraw& draw) = 0;
    virtual void drawText(const TextDraw& draw) = 0;
    // Clips later draws to a rectangle of the logical screen until the matching pop.
    virtual void pushClip(const Rect& screenRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;

    // Starts a frame over the pixels of the last one, to draw only regions of it; false when the renderer
    // has not kept them (a first frame, a resized output), and then beginFrame starts a whole frame.
    virtual bool beginPartialFrame() { return false; }
    // Clears a region of the logical screen and clips later draws to it until endRegion. Returns the region
    // as cleared: grown to whole pixels of the output.
    virtual Rect beginRegion(const Rect& screenRect) { return screenRect; }
    virtual void endRegion() {}
    // The pixels of the frame drawn so far, row by row, and the width of a row; false when there are none.
    virtual bool readFrame(std::vector<std::uint32_t>& /*pixels*/, int& /*width*/) { return false; }
};

}  // namespace platform
