#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.hpp"

namespace platform {

// One draw as the screen shows it. Rectangles are in logical screen coordinates: the bounds of the object's
// rectangle once its transform is applied.
struct DrawRecord {
    enum class Kind { Image, Shape, Line, Text, Clip };
    Kind kind = Kind::Image;
    Rect dest;                 // image destination, shape bounds, line bounds, text box or clip rectangle
    std::optional<Rect> clip;  // the clip in force, when there is one (for a clip record: the one it starts)
    double alpha = 1;
    Color tint;
    Affine transform;  // from the object's own space to the logical screen

    std::string path;  // image
    bool missing = false;
    Rect source;  // in the image's pixels; empty for the whole image

    ShapeDraw::Kind shape = ShapeDraw::Kind::Rect;
    Color fill;  // shape fill, line or text colour
    bool filled = false;

    std::vector<std::string> lines;  // text
    std::string font;
    double size = 0;
    TextAlign align = TextAlign::Left;

    // The text's lines joined with "\n".
    std::string text() const;
};

// Keeps every draw of the current frame so tests can ask what a screen shows without comparing pixels.
class RecordingRenderer : public Renderer {
  public:
    void beginFrame() override;
    void drawImage(const ImageDraw& draw) override;
    void drawShape(const ShapeDraw& draw) override;
    void drawLine(const LineDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    void pushClip(const Rect& screenRect) override;
    void popClip() override;
    void endFrame() override { framed_ = true; }
    // With partial frames on, a frame may be drawn over the last one in regions: the records then hold only
    // the draws of those regions.
    void setPartialFrames(bool on) { partialFrames_ = on; }
    bool beginPartialFrame() override;
    Rect beginRegion(const Rect& screenRect) override;
    void endRegion() override { popClip(); }
    // The regions of the current frame; empty for a whole frame.
    const std::vector<Rect>& regions() const { return regions_; }

    const std::vector<DrawRecord>& records() const { return records_; }
    std::size_t count(DrawRecord::Kind kind) const;
    // Texts whose joined lines contain the given part.
    std::vector<const DrawRecord*> findTexts(std::string_view part) const;
    const DrawRecord* findText(std::string_view part) const;
    std::vector<const DrawRecord*> findImages(std::string_view path) const;
    const DrawRecord* findImage(std::string_view path) const;
    // Clips pushed and not yet popped.
    std::size_t clipDepth() const { return clips_.size(); }

  private:
    DrawRecord& add(DrawRecord::Kind kind, const Paint& paint, const Rect& local);

    std::vector<DrawRecord> records_;
    std::vector<Rect> clips_;
    std::vector<Rect> regions_;
    bool partialFrames_ = false;
    bool framed_ = false;
};

}  // namespace platform
