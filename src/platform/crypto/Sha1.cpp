#include "platform/crypto/Sha1.hpp"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/crypto/Hex.hpp"

namespace platform::crypto {

std::string sha1Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        // Only an OpenSSL without its default provider gets here.
        throw std::runtime_error("SHA-1 is not available");
    }
    return toHex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace platform::crypto
