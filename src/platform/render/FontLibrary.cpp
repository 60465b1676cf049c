#include "platform/render/FontLibrary.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.hpp"

namespace platform {

namespace {

const Logger& fontLog() {
    static const Logger logger("FontLibrary");
    return logger;
}

constexpr const char* kNanumDir = "/usr/share/fonts/truetype/nanum/";
constexpr const char* kLiberationDir = "/usr/share/fonts/truetype/liberation2/";

// Length in bytes of the UTF-8 sequence starting with this byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

}  // namespace

FontFace::~FontFace() {
    if (font) TTF_CloseFont(font);
}

FontLibrary::FontLibrary() {
    TTF_Init();
}

FontLibrary::~FontLibrary() {
    faces_.clear();
    TTF_Quit();
}

std::string FontLibrary::fileFor(const std::string& name) const {
    if (name == "NanumGothicBold") return std::string(kNanumDir) + "NanumGothicBold.ttf";
    if (name == "NanumGothic") return std::string(kNanumDir) + "NanumGothic.ttf";
    if (name == "Helvetica-Bold" || name == "HelveticaNeue-Bold" || name == kSystemBoldFont)
        return std::string(kLiberationDir) + "LiberationSans-Bold.ttf";
    if (name == "Helvetica" || name == "HelveticaNeue")
        return std::string(kLiberationDir) + "LiberationSans-Regular.ttf";
    return "";
}

const FontFace* FontLibrary::face(const std::string& requested, double size) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    std::string name = requested;
    if (fileFor(name).empty()) {
        if (name != kSystemFont && !reportedUnknown_[name]) {
            reportedUnknown_[name] = true;
            fontLog().warn("unknown font, using the system font", name);
        }
        name = kSystemFont;
    }
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();

    // The system font is the label font, which has the Korean glyphs.
    const std::string file = name == kSystemFont ? std::string(kNanumDir) + "NanumGothic.ttf" : fileFor(name);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        fontLog().error("cannot open font " + file, TTF_GetError());
        return nullptr;
    }
    auto face = std::make_unique<FontFace>();
    face->font = font;
    face->name = name;
    face->pixelSize = pixelSize;
    face->lineHeight = TTF_FontLineSkip(font);
    const FontFace* result = face.get();
    faces_[key] = std::move(face);
    return result;
}

const FontFace* FontLibrary::faceFor(const std::string& name, double size, std::string_view text) {
    const FontFace* named = face(name, size);
    if (!named || named->name.rfind("Nanum", 0) == 0 || named->name == kSystemFont) return named;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        if (lead >= 0x80 && i + length <= text.size()) {
            uint32_t codepoint = lead & (0xFF >> (length + 1));
            for (std::size_t k = 1; k < length; ++k) codepoint = (codepoint << 6) | (text[i + k] & 0x3F);
            if (!TTF_GlyphIsProvided32(named->font, codepoint)) {
                const bool bold =
                    named->name.find("Bold") != std::string::npos || named->name == kSystemBoldFont;
                return face(bold ? "NanumGothicBold" : "NanumGothic", size);
            }
        }
        i += length;
    }
    return named;
}

double FontLibrary::lineWidth(const FontFace& face, std::string_view line) const {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    const std::string copy(line);
    if (TTF_SizeUTF8(face.font, copy.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> FontLibrary::wrap(const FontFace& face, std::string_view text,
                                           double maxWidth) const {
    std::vector<std::string> result;
    for (std::string_view paragraph : splitLines(text)) {
        if (maxWidth <= 0 || lineWidth(face, paragraph) <= maxWidth) {
            result.emplace_back(paragraph);
            continue;
        }
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            // The next unit is a word with its leading spaces, or one character of a word too wide for a
            // line.
            std::size_t end = i;
            while (end < paragraph.size() && paragraph[end] == ' ') ++end;
            while (end < paragraph.size() && paragraph[end] != ' ') end += sequenceLength(paragraph[end]);
            std::string_view unit = paragraph.substr(i, end - i);
            if (lineWidth(face, std::string(line).append(unit)) <= maxWidth) {
                line.append(unit);
                i = end;
                continue;
            }
            if (!line.empty()) {
                result.push_back(line);
                line.clear();
                while (i < paragraph.size() && paragraph[i] == ' ') ++i;
                continue;
            }
            // A single word wider than the box: break it between characters.
            std::size_t cut = i;
            while (cut < end) {
                const std::size_t next = cut + sequenceLength(paragraph[cut]);
                if (cut > i && lineWidth(face, paragraph.substr(i, next - i)) > maxWidth) break;
                cut = next;
            }
            result.emplace_back(paragraph.substr(i, cut - i));
            i = cut;
        }
        if (!line.empty()) result.push_back(line);
    }
    return result;
}

}  // namespace platform
