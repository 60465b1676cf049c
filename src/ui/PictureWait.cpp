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
};

void lookOnNextFrame(Client& client, std::shared_ptr<Waiting> waiting, int framesWaited) {
    client.platform.loop.timers().after(0, [&client, waiting = std::move(waiting), framesWaited] {
        if (!waiting->wanted()) return;
        if (framesWaited < kMostFramesWaitingForPictures && client.platform.images.prefetching())
            return lookOnNextFrame(client, waiting, framesWaited + 1);
        waiting->then();
    });
}

}  // namespace

void whenPicturesDecoded(Client& client, std::function<bool()> wanted, std::function<void()> then) {
    lookOnNextFrame(client, std::make_shared<Waiting>(Waiting{std::move(wanted), std::move(then)}), 0);
}

}  // namespace ui
