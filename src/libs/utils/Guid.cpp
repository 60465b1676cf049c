/*
 * Draws random ids and remembers those issued, drawing again on a duplicate until the attempt
 * limit is reached.
 */
#include "libs/utils/Guid.hpp"

#include <string_view>

namespace libs::utils {

namespace {

// 15 characters without "0"; the draw below is from 0 to 14, both included.
constexpr std::string_view kAlphabet = "ABCDEF123456789";
constexpr std::size_t kLength = 36;

bool isDash(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

}  // namespace

std::optional<std::string> Guid::generate() {
    while (attempts_ < kMaxAttempts) {
        ++attempts_;
        // Starts as all dashes, so the four dash positions are simply left alone.
        std::string id(kLength, '-');
        for (std::size_t i = 0; i < kLength; ++i)
            if (!isDash(i))
                id[i] = kAlphabet[static_cast<std::size_t>(
                    random_.between(0, static_cast<int64_t>(kAlphabet.size()) - 1))];
        // insert reports false for an id already issued, which leads to another draw.
        if (issued_.insert(id).second) {
            attempts_ = 0;
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace libs::utils
