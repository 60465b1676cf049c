#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Client;

namespace ui {

// Runs `then` on a coming frame once the pictures decoding ahead on workers are ready, rather than block the
// loop on them: while a decode runs it looks again a frame later, for at most kMostMsWaitingForPictures of
// the loop's clock, and then runs anyway. Nothing runs when `wanted` says, at a look, that the work is no
// longer wanted.
inline constexpr int64_t kMostMsWaitingForPictures = 500;
void whenPicturesDecoded(Client& client, std::function<bool()> wanted, std::function<void()> then);
// The same waiting only for those pictures (resource paths), not for the others decoding ahead meanwhile.
void whenPicturesDecoded(Client& client, std::vector<std::string> pictures, std::function<bool()> wanted,
                         std::function<void()> then);

}  // namespace ui
