/*
 * Lays text out into lines and measures it, then hands the result to the renderer as one draw
 * call. Creation and the setters for text, font size and box size all end in the same layout step,
 * which refreshes the face, lines, line height, box and ink bounds together. Drawing only reads
 * those stored values, so a change to an option that affects layout must run the layout again
 * before the next draw.
 */
#include "platform/display/Text.hpp"

#include <algorithm>

namespace platform {

namespace {

// How far, as a share of the font size, glyphs may reach past a line's advance and height.
constexpr double kInkOverhang = 0.3;

}  // namespace

Text::Text(FontLibrary& fonts, TextOptions options) : fonts_(fonts), options_(std::move(options)) {}

std::shared_ptr<Text> Text::create(FontLibrary& fonts, TextOptions options) {
    auto text = std::shared_ptr<Text>(new Text(fonts, std::move(options)));
    text->initReferencePoint(ReferencePoint::TopLeft);
    text->layout();
    return text;
}

void Text::layout() {
    face_ = fonts_.faceFor(options_.font, options_.size, options_.text);
    if (!face_) {
        // Without a face nothing can be measured, so the whole text stays one unwrapped line whose
        // height is the font size.
        lines_ = {options_.text};
        lineHeight_ = options_.size;
        size_ = {options_.width, options_.height > 0 ? options_.height : lineHeight_};
        inkBounds_ = localBounds();
        markChanged();
        return;
    }
    lineHeight_ = face_->lineHeight;
    lines_ = fonts_.wrap(*face_, options_.text, options_.width);
    std::vector<double> widths;
    for (const auto& line : lines_) widths.push_back(fonts_.lineWidth(*face_, line));
    const double widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    size_.width = options_.width > 0 ? options_.width : widest;
    size_.height = options_.height > 0 ? options_.height : lineHeight_ * static_cast<double>(lines_.size());
    // Lines are placed as the renderer places them; glyphs may reach a little past their advance and a line's
    // height.
    inkBounds_ = localBounds();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double x = options_.align == TextAlign::Left     ? 0
                         : options_.align == TextAlign::Center ? (size_.width - widths[i]) / 2
                                                               : size_.width - widths[i];
        inkBounds_ = inkBounds_.unite({x, static_cast<double>(i) * lineHeight_, widths[i], lineHeight_});
    }
    // At size 14 this adds 4.2 on each side.
    inkBounds_ = inkBounds_.grown(options_.size * kInkOverhang);
    markChanged();
}

void Text::setText(std::string text) {
    if (!mutable_() || text == options_.text) return;
    options_.text = std::move(text);
    layout();
}

void Text::setColor(const Color& color) {
    // Colour changes neither wrapping nor measurements, so no new layout is needed.
    assign(options_.color, color);
}

void Text::setFontSize(double size) {
    if (!mutable_()) return;
    options_.size = size;
    layout();
}

void Text::setSize(double width, double height) {
    if (!mutable_()) return;
    options_.width = width;
    options_.height = height;
    layout();
}

void Text::draw(Renderer& renderer, const DrawState& state) const {
    TextDraw d;
    d.lines = lines_;
    d.face = face_;
    d.font = options_.font;
    d.size = options_.size;
    d.lineHeight = lineHeight_;
    d.box = localBounds();
    d.align = options_.align;
    d.color = options_.color;
    d.paint = {state.transform, state.alpha, tint()};
    renderer.drawText(d);
}

}  // namespace platform
