#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Text.hpp"

namespace cls::utils {

using libs::enum_::Rgb;

// The global font sizes.
inline constexpr double H1 = 26;
inline constexpr double H2 = 24;
inline constexpr double H3 = 22;

inline constexpr const char* kLabelFont = "NanumGothicBold";
inline constexpr double kLabelSize = 16;
inline constexpr Rgb kLabelColor{255, 245, 104};

// Which point of a label stands at its x: the top-left corner, the centre or the top-right corner.
enum class Align { Left, Center, Right };

platform::Color colorOf(const Rgb& rgb);

struct LabelParams {
    std::string text;
    double x = 0;
    double y = 0;
    double size = kLabelSize;
    std::optional<Rgb> color;
    Align align = Align::Left;
    // Both given: a box the text wraps in (height 0: as high as the wrapped text); otherwise one line.
    std::optional<double> width;
    std::optional<double> height;
};

class MyLabel;

// A text on screen in the label font. Its top edge stays where it was made; its x is the anchor point.
class Label : public platform::Group {
  protected:
    struct Key {
        explicit Key() = default;
    };

  public:
    explicit Label(Key) {}

    // A new text ("\n" given as backslash and "n" breaks the line; "<br/>" is not converted) and colour. A
    // label made at an x other than 0 is put back at that x by its anchor.
    void update(std::string_view text, std::optional<Rgb> color = std::nullopt);
    // A record stands for its `value`; a number shows as its text; anything else as "".
    void updateValue(const nlohmann::json& value, std::optional<Rgb> color = std::nullopt);

    const std::string& text() const;
    const platform::Text& textObject() const { return *text_; }
    Align align() const { return align_; }

  private:
    friend class MyLabel;
    std::shared_ptr<platform::Text> text_;
    double orgX_ = 0;
    Align align_ = Align::Left;
};

// A part of a one-line text of several colours; no colour means black.
struct ColoredPart {
    std::string text;
    std::optional<Rgb> color;
};

// Hidden measuring texts that give the height a boxed label of automatic height would get for a text.
class HeightProbe : public platform::Group {
  public:
    static std::shared_ptr<HeightProbe> create(platform::FontLibrary& fonts, double size, double width);
    // Whole lines times the line height times 1.2, not rounded.
    double getHeight(const std::string& text);

  private:
    HeightProbe() = default;
    std::shared_ptr<platform::Text> single_, wrapped_;
};

// The label factory.
class MyLabel {
  public:
    static constexpr std::size_t kLongTextPieceBytes = 3000;

    MyLabel(platform::FontLibrary& fonts, double contentWidth) : fonts_(fonts), contentWidth_(contentWidth) {}

    // `new`: "<br/><br/>" and "<br/>" become one line break each, as does backslash-"n". A box of automatic
    // height gets whole lines × line height × 1.2; a box's width and height are rounded up to multiples of 4.
    std::shared_ptr<Label> create(const LabelParams& params) const;
    // Fills a freshly made label; for label kinds built on Label.
    void build(Label& label, const LabelParams& params) const;

    // Coloured parts side by side on one line, the group anchored at its top-left, top centre or top-right.
    std::shared_ptr<platform::Group> newEx(const std::vector<ColoredPart>& parts, double x, double y,
                                           double size, Align align) const;
    // Text set word by word into lines of at most `width` (the content width when none), 1.3 × size apart.
    std::shared_ptr<platform::Group> newText(const std::string& text, double x, double y,
                                             double size = kLabelSize,
                                             std::optional<Rgb> color = std::nullopt,
                                             Align align = Align::Left,
                                             std::optional<double> width = std::nullopt) const;
    std::shared_ptr<HeightProbe> textHeightCalculator(double size, double width) const;
    // A long text as boxed labels of automatic height stacked in a group at (x, y), each piece ending at the
    // first line break 3000 bytes or more past its start.
    std::shared_ptr<platform::Group> newLongText(const std::string& text, double x, double y, double size,
                                                 std::optional<Rgb> color, Align align, double width) const;

    platform::FontLibrary& fonts() const { return fonts_; }

    // Height of a boxed label of automatic height: whole lines × line height × 1.2.
    static double autoHeight(platform::FontLibrary& fonts, double size, double width,
                             const std::string& text);
    // The line-break markers of a new label converted.
    static std::string convertLineBreaks(std::string text);

  private:
    platform::FontLibrary& fonts_;
    double contentWidth_;
};

}  // namespace cls::utils
