/*
 * Checks that the base64 encoder and decoder undo each other and that the decoder is strict,
 * giving nullopt for missing or misplaced padding, whitespace and the URL-safe characters.
 */
#include "platform/crypto/Base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace platform::crypto {
namespace {

TEST(Base64Test, MatchesRfc4648Vectors) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, std::pair{"f", "Zg=="}, std::pair{"fo", "Zm8="}, std::pair{"foo", "Zm9v"},
          std::pair{"foob", "Zm9vYg=="}, std::pair{"fooba", "Zm9vYmE="}, std::pair{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64Test, LongInputHasNoLineBreaksAndEveryByteRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i % 256);

    const std::string text = base64Encode(bytes);

    EXPECT_EQ(text.size(), 4 * ((bytes.size() + 2) / 3));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(base64Decode(text), bytes);
    // These bytes split into the six-bit values 62, 63 and 60, so the two symbols outside letters
    // and digits are both used.
    EXPECT_EQ(base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64Test, DecodeRefusesAnythingButTheStandardForm) {
    for (const char* bad : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zm9v====", "Zg==Zg==", "Z=g=", "Zm9v\n",
                            " Zm9v", "Zm 9v", "Zm9!", "Zm9-", "Zm9_", "Zm9v\r\n"}) {
        EXPECT_EQ(base64Decode(bad), std::nullopt) << bad;
    }
    // The explicit length keeps the NUL inside the input; as a plain literal it would end at "Zg".
    EXPECT_EQ(base64Decode(std::string("Zg\0=", 4)), std::nullopt);
}

}  // namespace
}  // namespace platform::crypto
