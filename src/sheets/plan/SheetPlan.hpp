#pragma once

#include <string>
#include <vector>

#include "sheets/plan/Result.hpp"

// What a sheet's data says about its frames, before the drawings have places in the sheet image. Plain
// values only: the sheet packer builds on this too.
namespace sheets::plan {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    PixelSize size() const { return {width, height}; }
    bool operator==(const PixelRect&) const = default;
};

// One frame of playback: the drawing it shows (by its key in the sheet image) and where the drawing lies
// in the untrimmed source frame.
struct PlannedFrame {
    std::string image;
    PixelRect inSource;
    bool trimmed = true;
};

struct PlannedAnimation {
    std::string name;
    double frameRate = 0;
    double xReference = 0;
    double yReference = 0;
    PixelSize source;
    PixelRect unscaledSpriteRect;  // the first drawing's place in the source frame
    std::vector<PlannedFrame> frames;
};

// The animations of one sheet in their declaration order.
struct SheetPlan {
    std::string image;  // file name of the sheet image, without a folder
    double timeScale = 1000;
    bool reportsMemory = false;  // logs the memory in use around making the sheet
    std::vector<PlannedAnimation> animations;
};

// One drawing of a sheet: a texture rectangle of the image, whatever number of frames show it.
struct PlannedImage {
    std::string key;
    PixelSize size;
};

// The sheet's drawings in order of first use; a key that comes with two sizes is an error.
Result<std::vector<PlannedImage>> distinctImages(const SheetPlan& plan);

}  // namespace sheets::plan
