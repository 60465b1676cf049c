/*
 * Converts between bytes and strict Base64 text using OpenSSL's block functions. Both directions
 * work in chunks because those functions take an int length, and chunk sizes keep whole groups
 * together so the pieces join without a seam. Decoding first has paddingOf check the text, then
 * uses its count to cut the filler bytes from the end.
 */
#include "platform/crypto/Base64.hpp"

#include <openssl/evp.h>

#include <algorithm>

namespace platform::crypto {

namespace {

// "=" is not included, so paddingOf rejects one that stands among the data, as in "Q=Q=".
bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips white space and does not check padding, so the form is checked here first.
std::optional<std::size_t> paddingOf(std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() % 4 != 0) return std::nullopt;
    // For "QQ==" the last data character is at 1, so the padding is 4 - 1 - 1 = 2. Text made only
    // of "=" has none and is rejected.
    const std::size_t lastData = text.find_last_not_of('=');
    if (lastData == std::string_view::npos) return std::nullopt;
    const std::size_t padding = text.size() - lastData - 1;
    // A group of four needs at least two data characters to give one byte, so "A===" is refused.
    if (padding > 2) return std::nullopt;
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), isAlphabet)) return std::nullopt;
    return padding;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes need 4 * ((4 + 2) / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock takes an int length: encode in chunks that are a multiple of 3 bytes.
    constexpr std::size_t kChunk = std::size_t{3} << 20;
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kChunk) {
        const std::size_t length = std::min(kChunk, bytes.size() - offset);
        // Only the last chunk can end in padding. The call also writes a zero after its output,
        // which the next chunk overwrites or which falls on the string's own terminator.
        written += static_cast<std::size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(text.data() + written),
            reinterpret_cast<const unsigned char*>(bytes.data() + offset), static_cast<int>(length)));
    }
    text.resize(written);
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    const auto padding = paddingOf(text);
    if (!padding) return std::nullopt;
    std::string bytes(3 * (text.size() / 4), '\0');
    // A multiple of 4, so no group of characters is split between two calls.
    constexpr std::size_t kChunk = std::size_t{4} << 20;
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += kChunk) {
        const std::size_t length = std::min(kChunk, text.size() - offset);
        const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + written),
                                            reinterpret_cast<const unsigned char*>(text.data() + offset),
                                            static_cast<int>(length));
        if (decoded < 0) return std::nullopt;
        // Filler bytes are still counted here: "QQ==" gives 3, and taking off its padding of 2
        // leaves the single byte "A".
        written += static_cast<std::size_t>(decoded);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(written - *padding);
    return bytes;
}

}  // namespace platform::crypto
