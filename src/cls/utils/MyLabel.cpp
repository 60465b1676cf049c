/*
 * Creates the text objects of the display: single labels, multicoloured lines, word-wrapped blocks
 * and stacks of long text. Labels are filled in by one build step, which converts line-break
 * markers, sizes the optional box and sets the anchor. Automatic heights follow one formula, used
 * both when a box is built and by the reusable hidden probe. Long texts are cut into pieces that
 * go through the ordinary label path, whereas word-wrapped blocks measure and place their lines
 * themselves. The font library is held by reference and must outlive the factory.
 */
#include "cls/utils/MyLabel.hpp"

#include <cmath>

#include "cls/utils/NumberText.hpp"

namespace cls::utils {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never matched again. `from`
    // must not be empty, since an empty pattern matches at every position and the loop would not
    // end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string convertBackslashN(std::string text) {
    replaceAll(text, "\\n", "\n");
    return text;
}

double roundUpTo4(double value) {
    // 101 becomes 104 and 100 stays 100. The small subtraction keeps a rounding error just above a
    // multiple of 4 from adding another 4.
    return std::ceil(value / 4 - 1e-9) * 4;
}

// Center here is the middle in both directions, so y is the label's vertical centre; topAnchorOf
// is the variant that keeps y at the top edge.
platform::ReferencePoint anchorOf(Align align) {
    switch (align) {
        case Align::Right:
            return platform::ReferencePoint::TopRight;
        case Align::Center:
            return platform::ReferencePoint::Center;
        case Align::Left:
            break;
    }
    return platform::ReferencePoint::TopLeft;
}

platform::TextAlign textAlignOf(Align align) {
    switch (align) {
        case Align::Right:
            return platform::TextAlign::Right;
        case Align::Center:
            return platform::TextAlign::Center;
        case Align::Left:
            break;
    }
    return platform::TextAlign::Left;
}

platform::ReferencePoint topAnchorOf(Align align) {
    switch (align) {
        case Align::Right:
            return platform::ReferencePoint::TopRight;
        case Align::Center:
            return platform::ReferencePoint::TopCenter;
        case Align::Left:
            break;
    }
    return platform::ReferencePoint::TopLeft;
}

std::shared_ptr<platform::Text> lineText(platform::FontLibrary& fonts, std::string text, double size,
                                         const Rgb& color) {
    return platform::Text::create(
        fonts, {.text = std::move(text), .font = kLabelFont, .size = size, .color = colorOf(color)});
}

// Words: runs of characters other than blanks and "-", each with the blanks and hyphens after it.
std::vector<std::string> wordsOf(std::string_view line) {
    // "a-b c" gives "a-", "b " and "c". Blanks and hyphens at the start of the line are dropped,
    // so a line made only of them gives no words.
    std::vector<std::string> words;
    std::size_t i = 0;
    const auto isGap = [](char c) { return c == ' ' || c == '-'; };
    while (i < line.size() && isGap(line[i])) ++i;
    while (i < line.size()) {
        std::size_t end = i;
        while (end < line.size() && !isGap(line[end])) ++end;
        while (end < line.size() && isGap(line[end])) ++end;
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

}  // namespace

platform::Color colorOf(const Rgb& rgb) {
    return platform::Color::rgb255(rgb.r, rgb.g, rgb.b);
}

const std::string& Label::text() const {
    return text_->text();
}

void Label::update(std::string_view text, std::optional<Rgb> color) {
    text_->setText(convertBackslashN(std::string(text)));
    if (orgX_ != 0) setX(orgX_);
    if (color) text_->setColor(colorOf(*color));
}

void Label::updateValue(const nlohmann::json& value, std::optional<Rgb> color) {
    const nlohmann::json& shown = value.is_object() && value.contains("value") ? value["value"] : value;
    // The temporary text lives until the end of this statement, so the view into it stays valid
    // throughout the update.
    update(std::string_view(scalarText(shown)), color);
}

std::string MyLabel::convertLineBreaks(std::string text) {
    // The pair has to be replaced first, or it would become two breaks. Three markers in a row
    // therefore give two breaks: one for the pair and one for the rest.
    replaceAll(text, "<br/><br/>", "\n");
    replaceAll(text, "<br/>", "\n");
    return convertBackslashN(std::move(text));
}

double MyLabel::autoHeight(platform::FontLibrary& fonts, double size, double width, const std::string& text) {
    const double line =
        platform::Text::create(fonts, {.text = "calc", .font = kLabelFont, .size = size})->height();
    const double wrapped =
        platform::Text::create(fonts, {.text = text, .font = kLabelFont, .size = size, .width = width})
            ->height();
    if (line <= 0) return 0;
    // With a line height of 20 and a wrapped height of 60, this is 3 * 20 * 1.2 = 72. The small
    // addition keeps a quotient such as 2.9999999999 from losing a line.
    return std::floor(wrapped / line + 1e-9) * line * 1.2;
}

// Expects a label without a text: a second call would insert another text beside the first, as
// nothing here removes the old one.
void MyLabel::build(Label& label, const LabelParams& params) const {
    platform::TextOptions options{
        .text = convertLineBreaks(params.text), .font = kLabelFont, .size = params.size};
    // A width without a height, or the reverse, is ignored and the text stays on one line.
    if (params.width && params.height) {
        // Measures the already converted text, so that its line breaks count, and uses the width
        // before rounding. A width of 101 is measured at 101, while the box becomes 104 wide.
        const double height = *params.height == 0
                                  ? autoHeight(fonts_, params.size, *params.width, options.text)
                                  : *params.height;
        options.width = roundUpTo4(*params.width);
        options.height = roundUpTo4(height);
        // A label placed by its centre or right edge lines its text up the same way inside its box.
        options.align = textAlignOf(params.align);
    }
    options.color = colorOf(params.color.value_or(kLabelColor));
    label.text_ = platform::Text::create(fonts_, std::move(options));
    label.insert(label.text_);
    label.orgX_ = params.x;
    label.align_ = params.align;
    label.setPosition(params.x, params.y);
    label.setReferencePoint(anchorOf(params.align));
    if (params.x != 0) label.setX(params.x);
}

std::shared_ptr<Label> MyLabel::create(const LabelParams& params) const {
    // The key type is protected, so ordinary code outside cannot construct a Label directly, while
    // make_shared can still reach the public constructor.
    auto label = std::make_shared<Label>(Label::Key{});
    build(*label, params);
    return label;
}

std::shared_ptr<platform::Group> MyLabel::newEx(const std::vector<ColoredPart>& parts, double x, double y,
                                                double size, Align align) const {
    auto group = platform::Group::create();
    double right = 0;
    for (const auto& part : parts) {
        auto text = lineText(fonts_, part.text, size, part.color.value_or(Rgb{0, 0, 0}));
        text->setX(right);
        // Each part starts where the one before it ends: widths of 30 and 20 put the second part
        // at 30 and leave the edge at 50. Nothing wraps.
        right += text->width();
        group->insert(text);
    }
    group->setReferencePoint(topAnchorOf(align));
    group->setPosition(x, y);
    return group;
}

std::shared_ptr<platform::Group> MyLabel::newText(const std::string& text, double x, double y, double size,
                                                  std::optional<Rgb> color, Align align,
                                                  std::optional<double> width) const {
    const double maxWidth = width.value_or(contentWidth_);
    const Rgb shade = color.value_or(kLabelColor);
    auto group = platform::Group::create();
    // Used only for measuring and never put into the group; one object serves all the words.
    auto probe = lineText(fonts_, "", size, shade);
    double lineY = 0;
    const auto setLine = [&](const std::string& line) {
        auto row = lineText(fonts_, line, size, shade);
        row->setY(lineY);
        group->insert(row);
        // At size 16 the lines stand at 0, 20.8, 41.6 and so on.
        lineY += 1.3 * size;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further break, find gives npos, which is cut to the text's length. Adding 1 to
        // npos would wrap to 0 and start the text over.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        start = end + 1;
        // Empty paragraphs are skipped without moving down, so consecutive breaks leave no blank
        // line.
        if (paragraph.empty()) continue;
        std::string line;
        for (const auto& word : wordsOf(paragraph)) {
            probe->setText(line + word);
            // A word wider than the limit is not split: on an empty line it is accepted as it is
            // and runs past the width. The test also prevents an empty row before such a word.
            if (!line.empty() && probe->width() > maxWidth) {
                setLine(line);
                line.clear();
            }
            line += word;
        }
        // The last line of a paragraph has no following word to push it out, so it is set here.
        if (!line.empty()) setLine(line);
    }
    group->setReferencePoint(topAnchorOf(align));
    group->setPosition(x, y);
    return group;
}

std::shared_ptr<HeightProbe> HeightProbe::create(platform::FontLibrary& fonts, double size, double width) {
    // The constructor is private, which rules out make_shared.
    auto probe = std::shared_ptr<HeightProbe>(new HeightProbe());
    probe->single_ = platform::Text::create(fonts, {.text = "SingleLine", .font = kLabelFont, .size = size});
    probe->wrapped_ =
        platform::Text::create(fonts, {.text = "", .font = kLabelFont, .size = size, .width = width});
    probe->insert(probe->single_);
    probe->insert(probe->wrapped_);
    probe->setVisible(false);
    return probe;
}

double HeightProbe::getHeight(const std::string& text) {
    // Measures the text as given. Markers such as "<br/>" have to be converted beforehand for the
    // result to match that of a label.
    wrapped_->setText(text);
    const double line = single_->height();
    if (line <= 0) return 0;
    return std::floor(wrapped_->height() / line + 1e-9) * line * 1.2;
}

std::shared_ptr<HeightProbe> MyLabel::textHeightCalculator(double size, double width) const {
    return HeightProbe::create(fonts_, size, width);
}

std::shared_ptr<platform::Group> MyLabel::newLongText(const std::string& text, double x, double y,
                                                      double size, std::optional<Rgb> color, Align align,
                                                      double width) const {
    auto group = platform::Group::create();
    group->setPosition(x, y);
    double top = 0;
    std::size_t start = 0;
    // The line break at a cut is dropped: the next piece's label starts on a line of its own already, and
    // keeping the break would add a blank line at every cut.
    while (start < text.size() || (start == 0 && text.empty())) {
        std::size_t end = text.size();
        if (text.size() - start > kLongTextPieceBytes) {
            // Cuts only at a real line break, so no UTF-8 character is split. With breaks at 2900
            // and 3100 the first piece ends at 3100 and the next starts at 3101; if no break
            // follows, the whole rest is one piece.
            const std::size_t lineBreak = text.find('\n', start + kLongTextPieceBytes);
            if (lineBreak != std::string::npos) end = lineBreak;
        }
        auto label = create({.text = text.substr(start, end - start),
                             .y = top,
                             .size = size,
                             .color = color,
                             .align = align,
                             .width = width,
                             .height = 0});
        // Uses the height of the finished label, which includes the rounding of its box, so the
        // next piece starts below it.
        top += label->height();
        group->insert(label);
        start = end + 1;
    }
    return group;
}

}  // namespace cls::utils
