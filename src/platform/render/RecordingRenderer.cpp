/*
 * Turns draw calls into DrawRecords with their bounds mapped to the logical screen, so that a
 * frame can be queried instead of read as pixels. Draws and pushed clips both go through add,
 * which stamps a record with the paint and with the innermost clip of the stack. The records last
 * until the next beginFrame or accepted beginPartialFrame. The find methods return pointers into
 * that growing vector, so use them before anything more is drawn.
 */
#include "platform/render/RecordingRenderer.hpp"

#include <algorithm>

namespace platform {

std::string DrawRecord::text() const {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
    }
    return joined;
}

void RecordingRenderer::beginFrame() {
    records_.clear();
    clips_.clear();
    regions_.clear();
}

bool RecordingRenderer::beginPartialFrame() {
    // framed_ is set by endFrame, so a first frame is refused; a refusal leaves the records, clips
    // and regions as they were.
    if (!partialFrames_ || !framed_) return false;
    beginFrame();
    return true;
}

Rect RecordingRenderer::beginRegion(const Rect& screenRect) {
    regions_.push_back(screenRect);
    // This also adds a Clip record, so count(Kind::Clip) includes regions. endRegion pops the clip
    // again.
    pushClip(screenRect);
    return screenRect;
}

DrawRecord& RecordingRenderer::add(DrawRecord::Kind kind, const Paint& paint, const Rect& local) {
    // The returned reference points into records_, so it holds only until the next add.
    DrawRecord& record = records_.emplace_back();
    record.kind = kind;
    record.dest = paint.transform.mapBounds(local);
    if (!clips_.empty()) record.clip = clips_.back();
    record.alpha = paint.alpha;
    record.tint = paint.tint;
    record.transform = paint.transform;
    return record;
}

void RecordingRenderer::drawImage(const ImageDraw& draw) {
    DrawRecord& record = add(DrawRecord::Kind::Image, draw.paint, draw.dest);
    record.path = draw.path;
    record.missing = draw.image == nullptr;
    record.source = draw.source;
}

void RecordingRenderer::drawShape(const ShapeDraw& draw) {
    DrawRecord& record = add(DrawRecord::Kind::Shape, draw.paint, draw.bounds);
    record.shape = draw.kind;
    record.fill = draw.fill;
    record.filled = draw.filled;
}

void RecordingRenderer::drawLine(const LineDraw& draw) {
    Rect bounds;
    // The bounds come from the points alone: the line's width is not counted. A line without
    // points is still recorded.
    if (!draw.points.empty()) bounds = {draw.points.front().x, draw.points.front().y, 0, 0};
    for (const Point& p : draw.points) bounds = bounds.unite({p.x, p.y, 0, 0});
    DrawRecord& record = add(DrawRecord::Kind::Line, draw.paint, bounds);
    record.fill = draw.color;
}

void RecordingRenderer::drawText(const TextDraw& draw) {
    DrawRecord& record = add(DrawRecord::Kind::Text, draw.paint, draw.box);
    record.lines = draw.lines;
    record.font = draw.font;
    record.size = draw.size;
    record.align = draw.align;
    record.fill = draw.color;
}

void RecordingRenderer::pushClip(const Rect& screenRect) {
    // The enclosing clip was itself cut when pushed, so the top of the stack is the whole
    // effective clip and popping simply restores the one before.
    const Rect clip = clips_.empty() ? screenRect : screenRect.intersect(clips_.back());
    // The record is added first and its clip replaced below: dest keeps the rectangle asked for,
    // clip the part of it left in force.
    DrawRecord& record = add(DrawRecord::Kind::Clip, {}, screenRect);
    clips_.push_back(clip);
    record.clip = clip;
}

void RecordingRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

std::size_t RecordingRenderer::count(DrawRecord::Kind kind) const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [kind](const DrawRecord& r) { return r.kind == kind; }));
}

std::vector<const DrawRecord*> RecordingRenderer::findTexts(std::string_view part) const {
    std::vector<const DrawRecord*> found;
    for (const DrawRecord& r : records_)
        if (r.kind == DrawRecord::Kind::Text && r.text().find(part) != std::string::npos) found.push_back(&r);
    return found;
}

const DrawRecord* RecordingRenderer::findText(std::string_view part) const {
    const auto found = findTexts(part);
    return found.empty() ? nullptr : found.front();
}

std::vector<const DrawRecord*> RecordingRenderer::findImages(std::string_view path) const {
    std::vector<const DrawRecord*> found;
    for (const DrawRecord& r : records_)
        if (r.kind == DrawRecord::Kind::Image && r.path == path) found.push_back(&r);
    return found;
}

const DrawRecord* RecordingRenderer::findImage(std::string_view path) const {
    const auto found = findImages(path);
    return found.empty() ? nullptr : found.front();
}

}  // namespace platform
