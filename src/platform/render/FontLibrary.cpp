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

// The code point of the UTF-8 sequence at `i`, `length` bytes long.
uint32_t codepointAt(std::string_view text, std::size_t i, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (length == 1) return lead;
    uint32_t codepoint = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) codepoint = (codepoint << 6) | (text[i + k] & 0x3F);
    return codepoint;
}

// The length of the character at `i`, never past the end of the text.
std::size_t characterLength(std::string_view text, std::size_t i) {
    return std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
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
            if (!TTF_GlyphIsProvided32(named->font, codepointAt(text, i, length))) {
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

double FontLibrary::advance(const FontFace& face, uint32_t codepoint) const {
    const auto known = face.advances.find(codepoint);
    if (known != face.advances.end()) return known->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, width = 0;
    if (TTF_GlyphMetrics32(face.font, codepoint, &minX, &maxX, &minY, &maxY, &width) != 0)
        width = face.pixelSize / 2;
    face.advances.emplace(codepoint, width);
    return width;
}

// Each paragraph is measured once, glyph by glyph, into running sums of the advances. A measured width never
// passes the sum of its advances by more than kOverhang (kerning only narrows a line), so a line whose sum
// stays kOverhang inside the box fits, one whose sum passes the box is taken as too wide (a kerned line may
// break a little early), and only a line whose sum lies in between is measured whole. The time grows with the
// text, not with its square, and no line passes the box.
std::vector<std::string> FontLibrary::wrap(const FontFace& face, std::string_view text,
                                           double maxWidth) const {
    constexpr double kOverhang = 2;
    std::vector<std::string> result;
    for (std::string_view paragraph : splitLines(text)) {
        // sums[k]: the advances of the characters before byte k (at each character's first byte).
        std::vector<double> sums(paragraph.size() + 1, 0);
        for (std::size_t i = 0; i < paragraph.size();) {
            const std::size_t length = characterLength(paragraph, i);
            sums[i + length] = sums[i] + advance(face, codepointAt(paragraph, i, length));
            i += length;
        }
        const auto fits = [&](std::size_t from, std::size_t to) {
            const double estimate = sums[to] - sums[from];
            if (estimate + kOverhang <= maxWidth) return true;
            if (estimate > maxWidth) return false;
            return lineWidth(face, paragraph.substr(from, to - from)) <= maxWidth;
        };
        if (maxWidth <= 0 || fits(0, paragraph.size())) {
            result.emplace_back(paragraph);
            continue;
        }
        // The last of the ends (in order, growing widths) that fits the line from `from`; none when even the
        // first does not.
        const auto lastFitting = [&](std::size_t from, const std::vector<std::size_t>& ends) {
            std::size_t low = 0, high = ends.size();  // ends[0, low) fit, ends[high, ...) do not
            while (low < high) {
                const std::size_t mid = (low + high) / 2;
                if (fits(from, ends[mid]))
                    low = mid + 1;
                else
                    high = mid;
            }
            return low;  // the number that fit
        };
        std::size_t start = 0;
        std::vector<std::size_t> ends;
        while (start < paragraph.size()) {
            // The ends of the units from `start` that might fit, a word with its leading spaces each; the
            // scan stops, inside a word if need be, where the line surely no longer fits.
            const auto surelyTooWide = [&](std::size_t end) { return sums[end] - sums[start] > maxWidth; };
            ends.clear();
            std::size_t scanned = start;
            while (scanned < paragraph.size() && !surelyTooWide(scanned)) {
                while (scanned < paragraph.size() && paragraph[scanned] == ' ') ++scanned;
                while (scanned < paragraph.size() && paragraph[scanned] != ' ' && !surelyTooWide(scanned))
                    scanned += characterLength(paragraph, scanned);
                if (scanned == paragraph.size() || paragraph[scanned] == ' ') ends.push_back(scanned);
            }
            if (const std::size_t fitting = lastFitting(start, ends); fitting > 0) {
                const std::size_t end = ends[fitting - 1];
                result.emplace_back(paragraph.substr(start, end - start));
                start = end;
                while (start < paragraph.size() && paragraph[start] == ' ') ++start;
                continue;
            }
            // A single word wider than the box: break it between characters, one at least.
            const std::size_t wordEnd = ends.empty() ? scanned : ends.front();
            ends.clear();
            for (std::size_t cut = start; cut < wordEnd;) {
                cut += characterLength(paragraph, cut);
                ends.push_back(cut);
                if (surelyTooWide(cut)) break;
            }
            const std::size_t fitting = std::max<std::size_t>(1, lastFitting(start, ends));
            const std::size_t cut = ends[fitting - 1];
            result.emplace_back(paragraph.substr(start, cut - start));
            start = cut;
        }
    }
    return result;
}

}  // namespace platform
