#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Group.hpp"
#include "platform/native/Utf8Edit.hpp"
#include "platform/render/FontLibrary.hpp"

namespace platform {

class Shape;
class Text;
class TextInput;

enum class EditPhase { Began, Editing, Ended, Submitted };

struct TextEditEvent {
    EditPhase phase = EditPhase::Began;
    std::string text;  // the text after the edit
    // For an edit: the text before it, the characters typed, where they went (in characters) and how many
    // characters were deleted.
    std::string oldText;
    std::string newCharacters;
    std::size_t startPosition = 0;
    std::size_t numDeleted = 0;
    std::weak_ptr<TextInput> target;
};

using TextEditListener = std::function<void(const TextEditEvent&)>;

struct TextInputOptions {
    // The box, by its top-left corner, in the coordinates of the native layer (the content area).
    double x = 0, y = 0, width = 200, height = 40;
    std::string font = FontLibrary::kSystemFont;
    double fontSize = 14;
    Color textColor{0, 0, 0, 1};
    bool hasBackground = true;
    InputType inputType = InputType::Default;
    bool secure = false;   // shows bullets; one-line fields only
    bool editable = true;  // text boxes can be read-only
    std::string text;
    std::string placeholder;  // shown in grey while the text is empty
};

// A native text input as the desktop draws it: a box with the text (bullets for a password), and a caret
// while it has the keyboard focus. A one-line field reports Enter as "submitted"; a text box takes it as a
// line break. Typed text and focus come through the native UI, which delivers the edit events on the loop.
// The text is never logged.
class TextInput : public Group {
  public:
    static constexpr double kPadding = 4;

    static std::shared_ptr<TextInput> create(FontLibrary& fonts, const TextInputOptions& options,
                                             bool multiline);

    bool isMultiline() const { return multiline_; }
    const std::string& text() const { return text_; }
    // Replaces the text without an edit event.
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    bool isSecure() const { return secure_; }
    void setSecure(bool secure);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    InputType inputType() const { return inputType_; }
    void setInputType(InputType type) { inputType_ = type; }
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    void setFontSize(double size);
    void setHasBackground(bool hasBackground);
    bool hasFocus() const { return focused_; }

    void setEditListener(TextEditListener listener) { listener_ = std::move(listener); }

    // Called by the native UI.
    void setFocused(bool focused);
    void setTapHandler(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    void deliver(const TextEditEvent& event) const;
    // Applies typed text; the edit to report, if anything changed.
    std::optional<TextEditEvent> type(std::string_view typed);
    std::optional<TextEditEvent> backspace();
    TextEditEvent event(EditPhase phase);

    void setSize(double width, double height) override;

  private:
    TextInput(FontLibrary& fonts, const TextInputOptions& options, bool multiline);
    void build();
    void refresh();

    FontLibrary& fonts_;
    bool multiline_;
    Size size_;
    std::string font_;
    double fontSize_;
    Color textColor_;
    bool hasBackground_;
    InputType inputType_;
    bool secure_, editable_;
    std::string text_, placeholder_;
    bool focused_ = false;
    TextEditListener listener_;
    std::function<void()> onTap_;
    std::shared_ptr<Shape> background_, caret_;
    std::shared_ptr<Text> label_;
};

}  // namespace platform
