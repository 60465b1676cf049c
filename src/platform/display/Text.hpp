#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

struct TextOptions {
    std::string text;
    std::string font = FontLibrary::kSystemFont;
    double size = 14;
    // A width above 0 wraps the text in a box of that width; a height above 0 fixes the box's height.
    double width = 0;
    double height = 0;
    TextAlign align = TextAlign::Left;
    Color color{1, 1, 1, 1};
};

// Single-line or wrapped text, placed by its top-left corner. "\n" always breaks a line.
class Text : public DisplayObject {
  public:
    static std::shared_ptr<Text> create(FontLibrary& fonts, TextOptions options);

    const std::string& text() const { return options_.text; }
    void setText(std::string text);
    const Color& color() const { return options_.color; }
    void setColor(const Color& color);
    double fontSize() const { return options_.size; }
    void setFontSize(double size);
    const std::vector<std::string>& lines() const { return lines_; }
    double lineHeight() const { return lineHeight_; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    // The box, and the lines where they run past it.
    std::optional<Rect> drawnBounds() const override { return inkBounds_; }
    void setSize(double width, double height) override;
    void draw(Renderer& renderer, const DrawState& state) const override;

  private:
    Text(FontLibrary& fonts, TextOptions options);
    void layout();

    FontLibrary& fonts_;
    TextOptions options_;
    const FontFace* face_ = nullptr;
    std::vector<std::string> lines_;
    double lineHeight_ = 0;
    Size size_;
    Rect inkBounds_;
};

}  // namespace platform
