/*
 * Builds a sprite sheet and its per-animation sprite sets from whatever declaration the derived
 * module gives. Frames of all animations are joined into one list for the sheet, and each set is
 * then a window on that list, found by a running start frame. The new sheet becomes the module's
 * current one, the one destroy() disposes of, only after the last animation is registered.
 */
#include "sheets/SheetModuleForm.hpp"

#include <malloc.h>

#include <cstdio>

#include "platform/log/Logger.hpp"
#include "platform/render/ImageLibrary.hpp"

namespace sheets {

namespace {

const platform::Logger& log() {
    static const platform::Logger logger("sheets");
    return logger;
}

// The heap in use and the decoded size of the sheet's image, in kilobytes.
void logMemoryUsage(const platform::SpriteSheet* sheet) {
    const double heapKb = static_cast<double>(mallinfo2().uordblks) / 1024;
    const platform::LoadedImage* image = sheet ? sheet->image() : nullptr;
    // Four bytes per pixel: an image of 1024 x 512 counts as 2048 KB. The cast comes first so that
    // the product is worked out in double and cannot overflow an int. Without a sheet or image the
    // figure is 0.
    const double textureKb = image ? static_cast<double>(image->width) * image->height * 4 / 1024 : 0;
    char line[128];
    std::snprintf(line, sizeof line, "memUsage = %.3f KB.  texture = %.3f KB", heapKb, textureKb);
    log().info(line);
}

bool addSpriteSet(platform::SheetLoadResult& result, const AnimationDeclaration& a, int startFrame,
                  double timeScale) {
    const int frameCount = static_cast<int>(a.frames.size());
    auto set = platform::SpriteSet::create(result.sheet, startFrame, frameCount);
    // The sequence counts frames inside its set, 1 to frameCount, while startFrame counts in the
    // whole sheet. The duration of 12 frames at a rate of 24 with a timeScale of 1000 is 12 / 24 *
    // 1000 = 500.
    if (!set || !set->addSequence({a.name, 1, frameCount, frameCount / a.frameRate * timeScale, a.loopCount}))
        return false;
    platform::SpriteSetInfo& info = result.setInfo[a.name];
    info.set = std::move(set);
    info.xReference = a.xReference;
    info.yReference = a.yReference;
    info.spriteSourceSize = a.source;
    info.unscaledSpriteRect = a.unscaledSpriteRect;
    info.frameRate = a.frameRate;
    info.frameCount = frameCount;
    info.fpss = a.frameRate / 1000;
    info.startFrame = startFrame;
    return true;
}

}  // namespace

// Makes the declaration anew on each call and does not touch the current sheet. A declaration that
// fails gives an empty path, and the error is not logged here as it is in load().
std::string SheetModuleForm::imagePath(const platform::ImageLibrary& images) const {
    auto declaration = declare(images.roots().resource);
    return declaration.ok() ? declaration.value().imagePath : std::string();
}

platform::SheetLoadResult SheetModuleForm::load(platform::ImageLibrary& images) {
    // Lets go of the earlier sheet without disposing of it, as others may still hold it. It
    // happens before the declaration, so after a failed load destroy() has nothing to act on.
    sheet_.reset();
    auto declaration = declare(images.roots().resource);
    if (!declaration.ok()) {
        log().error("sheet " + name_ + " cannot be loaded", {{"error", declaration.error()}});
        return {};
    }
    const SheetDeclaration& d = declaration.value();
    std::vector<platform::SpriteFrame> frames;
    for (const AnimationDeclaration& a : d.animations)
        frames.insert(frames.end(), a.frames.begin(), a.frames.end());

    if (d.reportsMemory) {
        log().info(d.image + " - s");
        logMemoryUsage(nullptr);
    }
    platform::SheetLoadResult result;
    result.sheet = platform::SpriteSheet::create(images, d.imagePath, std::move(frames));
    if (d.reportsMemory) {
        logMemoryUsage(result.sheet.get());
        log().info(d.image + " - e");
    }

    // Counted from 1 over the joined list, so this loop must follow the same animation order as
    // the join above: animations of 8 and 5 frames start at 1 and 9.
    int startFrame = 1;
    for (const AnimationDeclaration& a : d.animations) {
        if (!addSpriteSet(result, a, startFrame, d.timeScale)) {
            log().error("sheet " + name_ + " cannot register " + a.name);
            result.sheet->dispose();
            return {};
        }
        startFrame += static_cast<int>(a.frames.size());
    }
    sheet_ = result.sheet;
    return result;
}

void SheetModuleForm::destroy() {
    if (sheet_) sheet_->dispose();
    sheet_.reset();
}

}  // namespace sheets
