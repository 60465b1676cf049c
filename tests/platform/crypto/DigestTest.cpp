/*
 * Pins SHA-1 and HMAC-MD5 to known digests written in lowercase hex, with some inputs chosen
 * around the 64-byte block both hashes work on. The tables feed one loop per algorithm, and the
 * HMAC loop holds the hex form and the raw form against the same expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Hex.hpp"
#include "platform/crypto/HmacMd5.hpp"
#include "platform/crypto/Sha1.hpp"

namespace platform::crypto {
namespace {

struct DigestCase {
    std::string input;
    std::string hex;
};

TEST(Sha1Test, MatchesPublishedVectors) {
    // The 56-byte message leaves no room in its block for the padding byte and the eight-byte
    // length (56 + 1 + 8 = 65), so padding spills into a second block.
    const std::vector<DigestCase> cases{
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sha1Hex(c.input), c.hex) << c.input.substr(0, 20);
    }
}

TEST(Sha1Test, HashesEmbeddedNulBytes) {
    // A hash that stopped at the NUL would see just "a" both times and give equal digests.
    EXPECT_NE(sha1Hex(std::string("a\0b", 3)), sha1Hex("a"));
}

struct HmacCase {
    std::string key;
    std::string data;
    std::string hex;
};

TEST(HmacMd5Test, MatchesRfc2202Vectors) {
    std::string key4;
    // Builds the 25 bytes 0x01 to 0x19.
    for (char c = 0x01; c <= 0x19; ++c) key4 += c;
    // The 80-byte keys exceed the 64-byte block, so HMAC hashes them first.
    const std::vector<HmacCase> cases{
        {std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::string(16, '\xaa'), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
        {key4, std::string(50, '\xcd'), "697eaf0aca3a3aea3a75164746ffaa79"},
        {std::string(16, '\x0c'), "Test With Truncation", "56461ef2342edc00f9bab995690efd4c"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "6f630fad67cda0ee1fb1f562db3aa53e"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(hmacMd5Hex(cases[i].key, cases[i].data), cases[i].hex);
        const std::string raw = hmacMd5(cases[i].key, cases[i].data);
        EXPECT_EQ(raw.size(), 16u);
        EXPECT_EQ(toHex(raw), cases[i].hex);
    }
}

}  // namespace
}  // namespace platform::crypto
