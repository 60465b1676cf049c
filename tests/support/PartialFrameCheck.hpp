#pragma once

#include <memory>

#include "platform/loop/EventLoop.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace testsupport {

// Draws the loop's stage as the running client does, only what changed, on a headless SDL surface of its
// own, once a frame after the pollers; the painter's check mode draws each partial frame again in full and
// compares the pixels. A frame the test draws elsewhere (a recorded frame, a screenshot) takes the changes
// with it, so the next frame here is drawn whole. The loop keeps its own renderer.
class PartialFrameCheck {
  public:
    PartialFrameCheck(platform::EventLoop& loop, platform::FontLibrary& fonts)
        : loop_(loop), renderer_(platform::SdlRenderer::headless(fonts, {960, 640})) {
        if (!renderer_) return;
        loop_.painter().setChecking(true);
        paint();
        poller_ = loop_.addPoller([this] { paint(); });
    }
    ~PartialFrameCheck() {
        if (!renderer_) return;
        loop_.removePoller(poller_);
        loop_.painter().setChecking(false);
    }
    PartialFrameCheck(const PartialFrameCheck&) = delete;
    PartialFrameCheck& operator=(const PartialFrameCheck&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    const platform::StagePainter::Stats& stats() const { return loop_.painter().stats(); }

  private:
    static int painted(const platform::StagePainter::Stats& stats) {
        return stats.wholeFrames + stats.partialFrames;
    }
    void paint() {
        auto& painter = loop_.painter();
        auto& stage = loop_.stage();
        if (painted(painter.stats()) != paintedHere_)
            painter.paintAll(stage.root(), *renderer_);
        else
            painter.paintChanges(stage.root(), {stage.contentWidth(), stage.contentHeight()}, *renderer_);
        paintedHere_ = painted(painter.stats());
    }

    platform::EventLoop& loop_;
    std::unique_ptr<platform::SdlRenderer> renderer_;
    int poller_ = 0;
    int paintedHere_ = -1;
};

}  // namespace testsupport
