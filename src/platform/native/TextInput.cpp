/*
 * Keeps the text, style and focus state of an input and redraws from them. Setters here change a
 * field and then call refresh(), the one place that lays out background, label and caret.
 * Instances come from create(), because refresh() needs the children that build() makes. type()
 * and backspace() change the text and return the event that describes the edit; they don't call
 * the listener, which is left to deliver().
 */
#include "platform/native/TextInput.hpp"

#include <algorithm>

#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"

namespace platform {

namespace {

constexpr double kCaretWidth = 2;
constexpr double kBorderInset = 1;
const Color kPlaceholderColor{0.6, 0.6, 0.6, 1};
const Color kBorderColor{0.55, 0.55, 0.55, 1};
const Color kFocusColor{0.25, 0.5, 0.95, 1};

}  // namespace

std::shared_ptr<TextInput> TextInput::create(FontLibrary& fonts, const TextInputOptions& options,
                                             bool multiline) {
    auto input = std::shared_ptr<TextInput>(new TextInput(fonts, options, multiline));
    input->build();
    return input;
}

// The starting text passes the same cleaning as later edits, and a multiline input drops the
// secure option.
TextInput::TextInput(FontLibrary& fonts, const TextInputOptions& options, bool multiline)
    : fonts_(fonts),
      multiline_(multiline),
      size_{options.width, options.height},
      font_(options.font),
      fontSize_(options.fontSize),
      textColor_(options.textColor),
      hasBackground_(options.hasBackground),
      inputType_(options.inputType),
      secure_(options.secure && !multiline),
      editable_(options.editable),
      text_(utf8edit::sanitize(options.text, multiline)),
      placeholder_(options.placeholder) {
    setPosition(options.x, options.y);
}

void TextInput::build() {
    background_ = Shape::rect(kBorderInset, kBorderInset, size_.width, size_.height);
    // Lets the box take taps even when it is drawn without a fill.
    background_->setHitTestable(true);
    insert(background_);
    label_ = Text::create(fonts_, {.font = font_, .size = fontSize_});
    insert(label_);
    caret_ = Shape::rect(0, 0, kCaretWidth, fontSize_);
    insert(caret_);
    // The handler is looked up at tap time, so it can be set after the input is built.
    addTapListener([this](const TapEvent&) {
        if (onTap_) onTap_();
        return true;
    });
    addTouchListener([](const TouchEvent&) { return true; });
    refresh();
}

// Recomputes everything from the fields, so it can be called after any change and in any order of
// changes.
void TextInput::refresh() {
    setMask(Mask{size_});
    // Inset so that the clip to the box keeps every side of the border.
    background_->setSize(size_.width - 2 * kBorderInset, size_.height - 2 * kBorderInset);
    if (hasBackground_) background_->setFillColor({1, 1, 1, 1});
    background_->setFilled(hasBackground_);
    background_->setStrokeColor(focused_ ? kFocusColor : kBorderColor);
    // A box without a background still gets an outline while it has the focus.
    background_->setStrokeWidth(hasBackground_ || focused_ ? 1 : 0);

    const bool showPlaceholder = text_.empty();
    // The placeholder is shown as it is, even in a secure field; only real text turns into
    // bullets.
    label_->setText(showPlaceholder ? placeholder_ : secure_ ? utf8edit::bullets(text_) : text_);
    label_->setColor(showPlaceholder ? kPlaceholderColor : textColor_);
    label_->setFontSize(fontSize_);
    if (multiline_) label_->setSize(size_.width - 2 * kPadding, 0);

    const double lineHeight = label_->lineHeight() > 0 ? label_->lineHeight() : fontSize_;
    // A placeholder counts as no width, which puts the caret at the start of the box.
    const double shownWidth = showPlaceholder ? 0 : label_->width();
    double caretX = 0, caretY = 0;
    if (multiline_) {
        // Keep the last line in view once the text is taller than the box.
        const double y = std::min(kPadding, size_.height - kPadding - label_->height());
        label_->setPosition(kPadding, y);
        const auto& lines = label_->lines();
        const FontFace* face = fonts_.faceFor(font_, fontSize_, label_->text());
        // The caret follows the last wrapped line, so that line is measured by itself; without a
        // font face it falls back to the left edge.
        const double lastWidth =
            showPlaceholder || lines.empty() || !face ? 0 : fonts_.lineWidth(*face, lines.back());
        caretX = kPadding + lastWidth;
        caretY =
            y + lineHeight * static_cast<double>(showPlaceholder || lines.empty() ? 0 : lines.size() - 1);
    } else {
        // Keep the end of a long line in view.
        const double room = size_.width - 2 * kPadding - kCaretWidth;
        // In a box 200 wide the room is 200 - 8 - 2 = 190. A text 250 wide gets x = 4 + 190 - 250
        // = -56, which puts the caret at 194 and its right edge at 196, just inside the padding.
        const double x = shownWidth > room ? kPadding + room - shownWidth : kPadding;
        caretY = (size_.height - lineHeight) / 2;
        label_->setPosition(x, caretY);
        caretX = x + shownWidth;
    }
    caret_->setSize(kCaretWidth, lineHeight);
    caret_->setPosition(caretX, caretY);
    caret_->setFillColor(textColor_);
    caret_->setVisible(focused_ && editable_);
}

void TextInput::setSize(double width, double height) {
    size_ = {width, height};
    refresh();
}

void TextInput::setText(std::string text) {
    text_ = utf8edit::sanitize(text, multiline_);
    refresh();
}

void TextInput::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextInput::setSecure(bool secure) {
    // Applies the constructor's rule again: a multiline input stays readable whatever is asked.
    secure_ = secure && !multiline_;
    refresh();
}

void TextInput::setTextColor(const Color& color) {
    textColor_ = color;
    refresh();
}

void TextInput::setFontSize(double size) {
    fontSize_ = size;
    refresh();
}

void TextInput::setHasBackground(bool hasBackground) {
    hasBackground_ = hasBackground;
    refresh();
}

void TextInput::setFocused(bool focused) {
    focused_ = focused;
    refresh();
}

void TextInput::deliver(const TextEditEvent& event) const {
    // Delivery can come after the edit, so an input removed in between stays silent.
    if (listener_ && !isRemoved()) listener_(event);
}

TextEditEvent TextInput::event(EditPhase phase) {
    TextEditEvent e;
    e.phase = phase;
    e.text = text_;
    // shared_from_this() needs an owning shared_ptr, which create() provides.
    e.target = std::static_pointer_cast<TextInput>(shared_from_this());
    return e;
}

// Typing appends at the end. With "ab" in the field, typing "c" reports oldText "ab",
// startPosition 2, newCharacters "c" and text "abc". Input that is filtered away entirely gives no
// event.
std::optional<TextEditEvent> TextInput::type(std::string_view typed) {
    if (!editable_) return std::nullopt;
    // Sanitizing comes first because the filter expects valid UTF-8; "a1b2" in a Number field
    // leaves "12".
    const std::string accepted = utf8edit::filterFor(inputType_, utf8edit::sanitize(typed, multiline_));
    if (accepted.empty()) return std::nullopt;
    TextEditEvent e = event(EditPhase::Editing);
    e.oldText = text_;
    e.startPosition = utf8edit::countCharacters(text_);
    e.newCharacters = accepted;
    text_ += accepted;
    // event() copied the text before the edit, so it is replaced here.
    e.text = text_;
    refresh();
    return e;
}

std::optional<TextEditEvent> TextInput::backspace() {
    if (!editable_ || text_.empty()) return std::nullopt;
    TextEditEvent e = event(EditPhase::Editing);
    e.oldText = text_;
    text_ = utf8edit::dropLastCharacter(text_);
    e.text = text_;
    // Counted after the removal, this is the place of the deleted character: "abc" becomes "ab"
    // with startPosition 2.
    e.startPosition = utf8edit::countCharacters(text_);
    e.numDeleted = 1;
    refresh();
    return e;
}

}  // namespace platform
