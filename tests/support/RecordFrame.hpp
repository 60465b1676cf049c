#pragma once

#include <memory>

#include "platform/display/Group.hpp"
#include "platform/render/RecordingRenderer.hpp"

namespace testsupport {

// One frame of the stage drawn into a recording renderer, to ask what a screenshot shows.
inline std::unique_ptr<platform::RecordingRenderer> recordFrame(const platform::Group& root) {
    auto renderer = std::make_unique<platform::RecordingRenderer>();
    renderer->beginFrame();
    root.draw(*renderer, {root.localTransform(), root.alpha()});
    renderer->endFrame();
    return renderer;
}

}  // namespace testsupport
