#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace platform {

// One opened font at one pixel size.
struct FontFace {
    _TTF_Font* font = nullptr;
    std::string name;
    int pixelSize = 0;
    double lineHeight = 0;
    // The advance of each character measured so far, by code point.
    mutable std::unordered_map<uint32_t, int> advances;
    ~FontFace();
};

// Named fonts mapped to the desktop's font files, opened once per size; measures and wraps UTF-8 text.
class FontLibrary {
  public:
    static constexpr const char* kSystemFont = "system";
    static constexpr const char* kSystemBoldFont = "systemBold";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Unknown names fall back to the system font. Null only when no font file can be opened at all.
    const FontFace* face(const std::string& name, double size);
    // The face for a text: the named one, or the label font of the same weight when the named one lacks a
    // glyph of the text (the Helvetica stand-ins have no Korean).
    const FontFace* faceFor(const std::string& name, double size, std::string_view text);
    double lineWidth(const FontFace& face, std::string_view line) const;
    // Breaks at "\n", then between words, and inside a word (between characters) that is wider than the box;
    // in time linear in the text.
    std::vector<std::string> wrap(const FontFace& face, std::string_view text, double maxWidth) const;
    void releaseAll() { faces_.clear(); }

  private:
    std::string fileFor(const std::string& name) const;
    double advance(const FontFace& face, uint32_t codepoint) const;

    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, bool> reportedUnknown_;
};

}  // namespace platform
