#include "ui/PictureWait.hpp"

#include <memory>
#include <utility>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"

namespace ui {

namespace {

struct Waiting {
    std::function<bool()> wanted;
    std::function<void()> then;
    int64_t giveUpAtMs = 0;
};

void lookOnNextFrame(Client& client, std::shared_ptr<Waiting> waiting) {
    client.platform.loop.timers().after(0, [&client, waiting = std::move(waiting)] {
        if (!waiting->wanted()) return;
        if (client.platform.loop.nowMs() < waiting->giveUpAtMs && client.platform.images.prefetching())
            return lookOnNextFrame(client, waiting);
        waiting->then();
    });
}

}  // namespace

void whenPicturesDecoded(Client& client, std::function<bool()> wanted, std::function<void()> then) {
    const int64_t giveUpAtMs = client.platform.loop.nowMs() + kMostMsWaitingForPictures;
    lookOnNextFrame(client,
                    std::make_shared<Waiting>(Waiting{std::move(wanted), std::move(then), giveUpAtMs}));
}

}  // namespace ui
