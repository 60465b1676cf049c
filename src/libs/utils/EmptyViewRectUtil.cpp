/*
 * Keeps four black shapes on the stage root around the content area. setting builds them from the
 * stage size at the time of the call, so a changed size needs another call.
 */
#include "libs/utils/EmptyViewRectUtil.hpp"

namespace libs::utils {

void EmptyViewRectUtil::setting() {
    // Old bars go first; otherwise their references would be overwritten below and the shapes
    // would stay on the stage.
    removeSelf();
    const double width = stage_.contentWidth(), height = stage_.contentHeight();
    // Left, right, top, bottom. For a 320 by 480 stage the left bar spans x -200 to 0 and the
    // bottom one starts at y 480.
    const platform::Rect rects[] = {{-kDepth, 0, kDepth, height},
                                    {width, 0, kDepth, height},
                                    {0, -kDepth, width, kDepth},
                                    {0, height, width, kDepth}};
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        auto bar = platform::Shape::rect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        bar->setFillColor({0, 0, 0, 1});
        stage_.root().insert(bar);
        bars_[i] = bar;
    }
}

void EmptyViewRectUtil::removeSelf() {
    for (auto& bar : bars_) {
        bar.with([](platform::Shape& shape) { shape.removeSelf(); });
        bar.reset();
    }
}

bool EmptyViewRectUtil::isShown() const {
    for (const auto& bar : bars_)
        if (bar) return true;
    return false;
}

}  // namespace libs::utils
