#pragma once

#include <string>
#include <vector>

#include "platform/sprite/SheetModule.hpp"

namespace platform::test {

// One animation of a test sheet: every frame shows one drawing, trimmed to `drawing` inside the source
// frame unless `trimmed` is false; frame i's drawing lies at x = 10 * i in the sheet image.
struct TestAnimation {
    std::string name;
    int frameCount = 22;
    double frameRate = 30;
    double xReference = 0;
    double yReference = 0;
    Size source{100, 80};
    Rect drawing{10, 20, 30, 40};
    bool trimmed = true;
};

// A sheet module in the usual form: every load builds a new sheet of its animations, one set and one
// sequence per animation; destroy disposes of the latest sheet.
class TestSheetModule : public SheetModule {
  public:
    TestSheetModule(std::string image, std::vector<TestAnimation> animations, double timeScale = 500)
        : image_(std::move(image)), animations_(std::move(animations)), timeScale_(timeScale) {}

    SheetLoadResult load(ImageLibrary& images) override {
        ++loads;
        std::vector<SpriteFrame> frames;
        for (const TestAnimation& a : animations_)
            for (int i = 1; i <= a.frameCount; ++i)
                frames.push_back(
                    {a.name + "-" + std::to_string(i),
                     a.trimmed ? Point{a.drawing.x, a.drawing.y} : Point{},
                     {10.0 * static_cast<double>(frames.size()), 0, a.drawing.width, a.drawing.height},
                     a.source,
                     a.trimmed});
        SheetLoadResult result;
        result.sheet = SpriteSheet::create(images, image_, std::move(frames));
        int start = 1;
        for (const TestAnimation& a : animations_) {
            SpriteSetInfo info;
            info.set = SpriteSet::create(result.sheet, start, a.frameCount);
            info.set->addSequence({a.name, 1, a.frameCount, a.frameCount / a.frameRate * timeScale_, 1});
            info.xReference = a.xReference;
            info.yReference = a.yReference;
            info.spriteSourceSize = a.source;
            info.frameRate = a.frameRate;
            info.frameCount = a.frameCount;
            info.fpss = a.frameRate / 1000;
            info.startFrame = start;
            result.setInfo[a.name] = info;
            start += a.frameCount;
        }
        latest_ = result.sheet;
        return result;
    }

    void destroy() override {
        ++destroys;
        if (latest_) latest_->dispose();
        latest_.reset();
    }

    int loads = 0;
    int destroys = 0;

  private:
    std::string image_;
    std::vector<TestAnimation> animations_;
    double timeScale_;
    std::shared_ptr<SpriteSheet> latest_;
};

}  // namespace platform::test
