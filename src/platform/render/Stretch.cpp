#include "platform/render/Stretch.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Targets of at least this many pixels a band are cut into bands, at most kMostBands.
constexpr int kPixelsPerBand = 1 << 17;
constexpr int kMostBands = 4;

// A target pixel's two source pixels along one axis and the second one's share, in 256ths.
struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t share = 0;
};

// Target pixel i's centre in the source, less half a pixel, kept within the first and last pixel centres.
std::vector<Tap> taps(int sourceCount, int targetCount) {
    std::vector<Tap> result(static_cast<std::size_t>(targetCount));
    const std::int64_t last = std::int64_t{sourceCount - 1} * 256;
    for (int i = 0; i < targetCount; ++i) {
        const std::int64_t at =
            (std::int64_t{2 * i + 1} * sourceCount * 256) / (2 * std::int64_t{targetCount}) - 128;
        const std::int64_t within = std::clamp<std::int64_t>(at, 0, last);
        const int first = static_cast<int>(within >> 8);
        result[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceCount - 1),
                                               static_cast<std::uint32_t>(within & 255)};
    }
    return result;
}

// Rows are mixed first, two pixels an instruction, into a row of 16-bit channels; the row's columns then.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

// (a * (256 - share) + b * share) / 256 in each 16-bit lane, rounded: never over 255, so no lane spills.
constexpr std::uint64_t kHalfInLanes = 0x0080008000800080ull;
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint32_t share) {
    return ((a * (256 - share) + b * share + kHalfInLanes) >> 8) & kLanes;
}

// A pixel's four channels from their 16-bit lanes (lowest lane, lowest byte) back to its four bytes.
std::uint32_t packed(std::uint64_t lanes) {
    return static_cast<std::uint32_t>((lanes & 0xFFu) | ((lanes >> 8) & 0xFF00u) |
                                      ((lanes >> 16) & 0xFF0000u) | ((lanes >> 24) & 0xFF000000u));
}

struct LinearStretch {
    const SDL_Surface& source;
    SDL_Rect part;
    const SDL_Surface& target;
    std::vector<Tap> columns, rows;

    const std::uint8_t* sourceRow(int row) const {
        return static_cast<const std::uint8_t*>(source.pixels) + std::int64_t{part.y + row} * source.pitch +
               std::int64_t{part.x} * 4;
    }

    // The two source rows mixed into `mixed`, a pixel's channels in a 64-bit word of 16-bit lanes.
    void mixRows(const Tap& row, std::vector<std::uint64_t>& mixed) const {
        const std::uint8_t* upper = sourceRow(row.first);
        const std::uint8_t* lower = sourceRow(row.second);
        const Lanes8 keep = Lanes8{} + static_cast<std::uint16_t>(256 - row.share);
        const Lanes8 take = Lanes8{} + static_cast<std::uint16_t>(row.share);
        int x = 0;
        for (; x + 2 <= part.w; x += 2) {
            Bytes8 a, b;
            std::memcpy(&a, upper + x * 4, sizeof a);
            std::memcpy(&b, lower + x * 4, sizeof b);
            const Lanes8 both = (__builtin_convertvector(a, Lanes8) * keep +
                                 __builtin_convertvector(b, Lanes8) * take + 128) >>
                                8;
            std::memcpy(&mixed[static_cast<std::size_t>(x)], &both, sizeof both);
        }
        for (; x < part.w; ++x) {
            std::uint32_t a, b;
            std::memcpy(&a, upper + x * 4, sizeof a);
            std::memcpy(&b, lower + x * 4, sizeof b);
            mixed[static_cast<std::size_t>(x)] = mix(lanes(a), lanes(b), row.share);
        }
    }

    static std::uint64_t lanes(std::uint32_t pixel) {
        std::uint64_t spread = 0;
        for (int channel = 0; channel < 4; ++channel)
            spread |= std::uint64_t{(pixel >> (8 * channel)) & 0xFFu} << (16 * channel);
        return spread;
    }

    // Two target pixels of a row at a time: their four mixed source pixels, and the shares of the second
    // ones.
    void mixColumns(const std::vector<std::uint64_t>& mixed, std::uint32_t* out) const {
        std::size_t x = 0;
        for (; x + 2 <= columns.size(); x += 2, out += 2) {
            const Tap& left = columns[x];
            const Tap& right = columns[x + 1];
            const std::uint64_t firsts[2] = {mixed[static_cast<std::size_t>(left.first)],
                                             mixed[static_cast<std::size_t>(right.first)]};
            const std::uint64_t seconds[2] = {mixed[static_cast<std::size_t>(left.second)],
                                              mixed[static_cast<std::size_t>(right.second)]};
            Lanes8 a, b;
            std::memcpy(&a, firsts, sizeof a);
            std::memcpy(&b, seconds, sizeof b);
            const Lanes8 take = columnShares[x / 2];
            const Bytes8 two = __builtin_convertvector((a * (256 - take) + b * take + 128) >> 8, Bytes8);
            std::memcpy(out, &two, sizeof two);
        }
        if (x < columns.size()) {
            const Tap& last = columns[x];
            *out = packed(mix(mixed[static_cast<std::size_t>(last.first)],
                              mixed[static_cast<std::size_t>(last.second)], last.share));
        }
    }

    void scaleRows(int begin, int end) const {
        std::vector<std::uint64_t> mixed(static_cast<std::size_t>(part.w));
        for (int y = begin; y < end; ++y) {
            mixRows(rows[static_cast<std::size_t>(y)], mixed);
            mixColumns(mixed, reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                               std::int64_t{y} * target.pitch));
        }
    }

    // Each pair of columns' shares, in the lanes of their channels.
    std::vector<Lanes8> columnShares = [this] {
        std::vector<Lanes8> shares(columns.size() / 2);
        for (std::size_t pair = 0; pair < shares.size(); ++pair)
            for (int lane = 0; lane < 8; ++lane)
                shares[pair][lane] = static_cast<std::uint16_t>(columns[2 * pair + lane / 4].share);
        return shares;
    }();
};

void stretchLinear(const SDL_Surface& source, const SDL_Rect& part, const SDL_Surface& target) {
    const LinearStretch stretch{source, part, target, taps(part.w, target.w), taps(part.h, target.h)};
    const int bands = std::clamp(target.w * target.h / kPixelsPerBand, 1, kMostBands);
    const auto bandStart = [&](int band) { return target.h * band / bands; };
    std::vector<std::thread> others;
    for (int band = 1; band < bands; ++band) {
        try {
            others.emplace_back([&stretch, begin = bandStart(band), end = bandStart(band + 1)] {
                stretch.scaleRows(begin, end);
            });
        } catch (const std::system_error&) {
            stretch.scaleRows(bandStart(band), bandStart(band + 1));  // no thread to be had: scaled here
        }
    }
    stretch.scaleRows(0, bandStart(1));
    for (std::thread& other : others) other.join();
}

}  // namespace

bool stretchPicture(SDL_Surface* source, const SDL_Rect* part, SDL_Surface* target, int scaleMode) {
    if (!source || !target) return false;
    if (scaleMode == SDL_ScaleModeNearest) return SDL_SoftStretch(source, part, target, nullptr) == 0;
    const SDL_Rect whole{0, 0, source->w, source->h};
    SDL_Rect within{};
    if (source->format->BytesPerPixel != 4 || target->format->BytesPerPixel != 4 || target->w <= 0 ||
        target->h <= 0 || !SDL_IntersectRect(part ? part : &whole, &whole, &within) ||
        (part && !SDL_RectEquals(part, &within)))
        return false;
    stretchLinear(*source, within, *target);
    return true;
}

}  // namespace platform
