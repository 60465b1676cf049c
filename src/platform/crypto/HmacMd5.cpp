/*
 * Computes keyed MD5 digests through OpenSSL; the hexadecimal form encodes the raw form's result,
 * so both share one key check and one error path.
 */
#include "platform/crypto/HmacMd5.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <stdexcept>

#include "platform/crypto/Hex.hpp"

namespace platform::crypto {

std::string hmacMd5(std::string_view key, std::string_view data) {
    // HMAC() takes the key length as an int, so a longer key would be narrowed by the cast below.
    if (key.size() > INT_MAX) throw std::length_error("HMAC key too long");
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &length) == nullptr) {
        // Only an OpenSSL without MD5 (FIPS-only configuration) gets here.
        throw std::runtime_error("HMAC-MD5 is not available");
    }
    return std::string(reinterpret_cast<const char*>(mac), length);
}

std::string hmacMd5Hex(std::string_view key, std::string_view data) {
    return toHex(hmacMd5(key, data));
}

}  // namespace platform::crypto
