#pragma once

#include <memory>

#include "platform/loop/EventLoop.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace testsupport {

// Draws the loop's stage as the running client does, only what changed, on a headless SDL surface, once a
// frame after the pollers; the painter's check mode draws each partial frame again in full and compares the
// pixels. Puts the loop's renderer back when it ends.
class PartialFrameCheck {
  public:
    PartialFrameCheck(platform::EventLoop& loop, platform::FontLibrary& fonts, platform::Renderer* restore)
        : loop_(loop), restore_(restore), renderer_(platform::SdlRenderer::headless(fonts, {960, 640})) {
        if (!renderer_) return;
        loop_.setRenderer(renderer_.get());
        loop_.painter().setChecking(true);
        loop_.draw();
        poller_ = loop_.addPoller([this] { loop_.drawChanges(); });
    }
    ~PartialFrameCheck() {
        if (!renderer_) return;
        loop_.removePoller(poller_);
        loop_.painter().setChecking(false);
        loop_.setRenderer(restore_);
    }
    PartialFrameCheck(const PartialFrameCheck&) = delete;
    PartialFrameCheck& operator=(const PartialFrameCheck&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    const platform::StagePainter::Stats& stats() const { return loop_.painter().stats(); }

  private:
    platform::EventLoop& loop_;
    platform::Renderer* restore_;
    std::unique_ptr<platform::SdlRenderer> renderer_;
    int poller_ = 0;
};

}  // namespace testsupport
