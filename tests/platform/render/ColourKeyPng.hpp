#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace platform::test {

// PNG files whose transparency is a colour key (a tRNS chunk) rather than an alpha channel, written byte by
// byte: what delivered art often is and what no picture of ours writes.
class ColourKeyPng {
  public:
    enum class Kind {
        Palette,  // indexed colour; the key is a palette entry of alpha 0
        Rgb,      // truecolour without alpha; the key is one colour
    };

    // The left half of the picture in `solid`, the right half in `key`, which the tRNS chunk makes clear.
    static void write(const std::filesystem::path& file, Kind kind, int width, int height,
                      std::array<uint8_t, 3> solid, std::array<uint8_t, 3> key) {
        std::string rows;
        for (int y = 0; y < height; ++y) {
            rows += '\0';  // no filter
            for (int x = 0; x < width; ++x) {
                const bool keyed = x >= width / 2;
                if (kind == Kind::Palette) {
                    rows += static_cast<char>(keyed ? 1 : 0);
                } else {
                    for (uint8_t c : keyed ? key : solid) rows += static_cast<char>(c);
                }
            }
        }
        std::string header = be32(static_cast<uint32_t>(width)) + be32(static_cast<uint32_t>(height));
        header += bytes({8, static_cast<uint8_t>(kind == Kind::Palette ? 3 : 2), 0, 0, 0});
        std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
        if (kind == Kind::Palette)
            png += chunk("PLTE", bytes({solid[0], solid[1], solid[2], key[0], key[1], key[2]})) +
                   chunk("tRNS", bytes({255, 0}));
        else
            png += chunk("tRNS", bytes({0, key[0], 0, key[1], 0, key[2]}));
        png += chunk("IDAT", storedZlib(rows)) + chunk("IEND", "");
        std::ofstream(file, std::ios::binary) << png;
    }

  private:
    static std::string bytes(std::initializer_list<uint8_t> values) {
        std::string out;
        for (uint8_t v : values) out += static_cast<char>(v);
        return out;
    }

    static std::string be32(uint32_t value) {
        return bytes({static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                      static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
    }

    static uint32_t crc32(const std::string& data) {
        uint32_t crc = 0xFFFFFFFFu;
        for (char c : data) {
            crc ^= static_cast<uint8_t>(c);
            for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    static std::string chunk(const std::string& type, const std::string& data) {
        return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
    }

    // A zlib stream of one uncompressed block (the rows of a small picture fit in one).
    static std::string storedZlib(const std::string& data) {
        const auto length = static_cast<uint16_t>(data.size());
        const auto inverse = static_cast<uint16_t>(~length);
        std::string out =
            bytes({0x78, 0x01, 0x01, static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8),
                   static_cast<uint8_t>(inverse & 0xFF), static_cast<uint8_t>(inverse >> 8)});
        uint32_t a = 1, b = 0;
        for (char c : data) {
            a = (a + static_cast<uint8_t>(c)) % 65521;
            b = (b + a) % 65521;
        }
        return out + data + be32((b << 16) | a);
    }
};

}  // namespace platform::test
