#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/ImageLibrary.hpp"
#include "platform/sprite/SpriteFrame.hpp"

namespace platform {

// One sheet image and the list of its frames, numbered from 1. A missing image leaves the frames usable:
// they draw as placeholders. After `dispose` the sheet lets go of its image and draws nothing.
class SpriteSheet {
  public:
    static std::shared_ptr<SpriteSheet> create(ImageLibrary& images, const std::string& imagePath,
                                               std::vector<SpriteFrame> frames);

    const std::string& imagePath() const { return imagePath_; }
    // Null when the image is missing or the sheet was disposed of.
    const LoadedImage* image() const { return image_.get(); }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    const std::vector<SpriteFrame>& frames() const { return frames_; }
    void dispose();
    bool isDisposed() const { return disposed_; }

  private:
    SpriteSheet() = default;
    void reportFramesOutsideImage() const;

    std::string imagePath_;
    std::shared_ptr<const LoadedImage> image_;
    std::vector<SpriteFrame> frames_;
    bool disposed_ = false;
};

}  // namespace platform
