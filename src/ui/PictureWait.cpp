/*
 * Waits for picture decodes without blocking, through a chain of zero-delay timers: each look
 * drops the work, runs it or schedules the next look. The two public functions differ only in the
 * test for a decode still running.
 */
#include "ui/PictureWait.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/ImageLibrary.hpp"

namespace ui {

namespace {

// State of one wait, passed by shared pointer from look to look so that the functions are not
// copied each time.
struct Waiting {
    std::function<bool()> decoding;
    std::function<bool()> wanted;
    std::function<void()> then;
    int64_t giveUpAtMs = 0;
};

void lookOnNextFrame(Client& client, std::shared_ptr<Waiting> waiting) {
    client.platform.loop.timers().after(0, [&client, waiting = std::move(waiting)] {
        // Asked first at every look, hence also right before the work runs, even when the time is
        // up.
        if (!waiting->wanted()) return;
        // A wait begun at 1000 gives up at 1500: a look at 1499 with a decode still running
        // schedules another, one at 1500 runs the work.
        if (client.platform.loop.nowMs() < waiting->giveUpAtMs && waiting->decoding())
            return lookOnNextFrame(client, waiting);
        waiting->then();
    });
}

void whileDecoding(Client& client, std::function<bool()> decoding, std::function<bool()> wanted,
                   std::function<void()> then) {
    const int64_t giveUpAtMs = client.platform.loop.nowMs() + kMostMsWaitingForPictures;
    // Even the first look goes through the timer, so a caller does not see its work run inside its
    // own call when nothing is decoding.
    lookOnNextFrame(client, std::make_shared<Waiting>(Waiting{std::move(decoding), std::move(wanted),
                                                              std::move(then), giveUpAtMs}));
}

}  // namespace

void whenPicturesDecoded(Client& client, std::function<bool()> wanted, std::function<void()> then) {
    whileDecoding(
        client, [&images = client.platform.images] { return images.prefetching(); }, std::move(wanted),
        std::move(then));
}

void whenPicturesDecoded(Client& client, std::vector<std::string> pictures, std::function<bool()> wanted,
                         std::function<void()> then) {
    whileDecoding(
        client,
        [&images = client.platform.images, pictures = std::move(pictures)] {
            // An empty list counts as decoded, so the work runs at the first look.
            return std::any_of(pictures.begin(), pictures.end(),
                               [&images](const std::string& picture) { return images.prefetching(picture); });
        },
        std::move(wanted), std::move(then));
}

}  // namespace ui
