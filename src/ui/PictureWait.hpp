#pragma once

#include <functional>

class Client;

namespace ui {

// Runs `then` on a coming frame once the pictures decoding ahead on workers are ready, rather than block the
// loop on them: while a decode runs it looks again a frame later, at most kMostFramesWaitingForPictures
// frames, and then runs anyway. Nothing runs when `wanted` says, at a look, that the work is no longer
// wanted.
inline constexpr int kMostFramesWaitingForPictures = 30;
void whenPicturesDecoded(Client& client, std::function<bool()> wanted, std::function<void()> then);

}  // namespace ui
