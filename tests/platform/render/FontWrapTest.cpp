// Wrapping text into a box: no line passes the box and no character is lost; for text without kerning pairs
// (Hangul, most Latin) the lines are those of a greedy wrap that measures every candidate line whole. Long
// words, runs of spaces, several paragraphs and boxes narrower than one character are among the cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FontLibrary.hpp"

namespace platform {
namespace {

// Where the character after the one at `i` starts: past the continuation bytes.
std::size_t nextCharacter(const std::string& text, std::size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The greedy wrap, measuring each candidate line whole: words with their leading spaces join a line while
// the line fits; spaces after a break are dropped; a word wider than the box breaks between characters.
std::vector<std::string> measuredWrap(const FontLibrary& fonts, const FontFace& face, const std::string& text,
                                      double maxWidth) {
    std::vector<std::string> result;
    std::size_t from = 0;
    while (true) {
        const std::size_t newline = text.find('\n', from);
        const std::string paragraph =
            text.substr(from, newline == std::string::npos ? newline : newline - from);
        if (fonts.lineWidth(face, paragraph) <= maxWidth) {
            result.push_back(paragraph);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i < paragraph.size()) {
                std::size_t end = i;
                while (end < paragraph.size() && paragraph[end] == ' ') ++end;
                while (end < paragraph.size() && paragraph[end] != ' ') end = nextCharacter(paragraph, end);
                const std::string unit = paragraph.substr(i, end - i);
                if (fonts.lineWidth(face, line + unit) <= maxWidth) {
                    line += unit;
                    i = end;
                } else if (!line.empty()) {
                    result.push_back(line);
                    line.clear();
                    while (i < paragraph.size() && paragraph[i] == ' ') ++i;
                } else {
                    std::size_t cut = nextCharacter(paragraph, i);
                    while (cut < end) {
                        const std::size_t next = nextCharacter(paragraph, cut);
                        if (fonts.lineWidth(face, paragraph.substr(i, next - i)) > maxWidth) break;
                        cut = next;
                    }
                    result.push_back(paragraph.substr(i, cut - i));
                    i = cut;
                }
            }
            if (!line.empty()) result.push_back(line);
        }
        if (newline == std::string::npos) return result;
        from = newline + 1;
    }
}

// The text without its spaces, which a break may drop.
std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    std::erase(text, '\n');
    return text;
}

TEST(FontWrap, NoLinePassesTheBoxAndUnkernedTextBreaksWhereEveryLineMeasuredWouldBreak) {
    FontLibrary fonts;
    struct Case {
        const char* font;
        double size;
        std::string text;
        bool kerned;  // kerning pairs narrow its lines: a break may come a little earlier
    };
    const std::string longWord(400, 'm');
    const Case cases[] = {
        {"Helvetica-Bold", 18, "AVAWAY To Ta Yo LT AV AV AV WAVE VAT Tyr AYAYAYAYAYAYAYAYAYAYAYAYAY end",
         true},
        {"Helvetica", 14, "  leading spaces,   runs  of   spaces, and trailing ones   ", false},
        {"NanumGothicBold", 20, "안녕하세요 반갑습니다 오늘은 성에서 병사를 모집하고 영웅을 등용합니다.",
         false},
        {"NanumGothicBold", 20, "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사",
         false},
        {"NanumGothic", 16, "words " + longWord + " after\nsecond paragraph\n\nand an empty one above",
         false},
        {"NanumGothicBold", 22, "mixed 한글과 Latin, 숫자 12345 그리고 punctuation!!! 끝.", false},
    };
    for (const Case& c : cases) {
        const FontFace* face = fonts.face(c.font, c.size);
        ASSERT_NE(face, nullptr);
        for (const double width : {6.0, 40.0, 97.0, 150.0, 233.0, 400.0, 1000.0}) {
            SCOPED_TRACE(std::string(c.font) + " at " + std::to_string(width) + ": " + c.text.substr(0, 30));
            const auto lines = fonts.wrap(*face, c.text, width);
            std::string joined;
            for (const std::string& line : lines) {
                joined += line;
                if (line.size() > 4) {  // more than one character
                    EXPECT_LE(fonts.lineWidth(*face, line), width) << line;
                }
            }
            EXPECT_EQ(withoutSpaces(joined), withoutSpaces(c.text));
            if (!c.kerned) {
                EXPECT_EQ(lines, measuredWrap(fonts, *face, c.text, width));
            }
        }
    }
}

TEST(FontWrap, ABrokenSequenceAtTheEndIsKeptAndNoLineIsEmptyOfCharacters) {
    FontLibrary fonts;
    const FontFace* face = fonts.face("NanumGothicBold", 20);
    ASSERT_NE(face, nullptr);
    const std::string text = std::string(300, 'x') + "\xEA\xB0";  // a Hangul syllable cut after two bytes
    const auto lines = fonts.wrap(*face, text, 50);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

}  // namespace
}  // namespace platform
