/*
 * Assembles two resizable frames from a few images, each reused by mirroring. Both `create`
 * functions place four corners of fixed size, stretch strips between them over what `w` and `h`
 * leave, and return the finished group. In the calls to `addFramePiece` a trailing -1 mirrors that
 * axis, and the position then names the piece's far edge, which is why right and bottom corners
 * are given `w` and `h` themselves.
 */
#include "ui/control/SlotFrame.hpp"

#include <string>

#include "platform/display/Shapes.hpp"
#include "ui/control/FramePiece.hpp"

namespace ui::control {

std::shared_ptr<SlotBg> SlotBg::create(const ControlContext& context, double w, double h) {
    auto frame = std::shared_ptr<SlotBg>(new SlotBg());
    // The fill starts where the border ends: a `w` of 200 gives a fill 180 wide, beginning at 10.
    auto fill = platform::Shape::rect(kPiece, kPiece, w - 2 * kPiece, h - 2 * kPiece);
    fill->setFillColor(platform::Color::rgb255(166, 117, 48));
    frame->insert(fill);
    const std::string corner = std::string(kImageBase) + "left_up.png";
    const std::string edge = std::string(kImageBase) + "mid_up.png";
    const std::string side = std::string(kImageBase) + "side.png";
    addFramePiece(*frame, context.images, corner, 0, 0, kPiece, kPiece);
    addFramePiece(*frame, context.images, corner, w, 0, kPiece, kPiece, -1, 1);
    addFramePiece(*frame, context.images, corner, w, h, kPiece, kPiece, -1, -1);
    addFramePiece(*frame, context.images, corner, 0, h, kPiece, kPiece, 1, -1);
    addFramePiece(*frame, context.images, edge, kPiece, 0, w - 2 * kPiece, kPiece);
    addFramePiece(*frame, context.images, edge, kPiece, h, w - 2 * kPiece, kPiece, 1, -1);
    // This image fits the right side as it is. The left one is mirrored, so it is placed at
    // `kPiece` and reaches back to 0.
    addFramePiece(*frame, context.images, side, w - kPiece, kPiece, kPiece, h - 2 * kPiece);
    addFramePiece(*frame, context.images, side, kPiece, kPiece, kPiece, h - 2 * kPiece, -1, 1);
    return frame;
}

std::shared_ptr<SlotSelect> SlotSelect::create(const ControlContext& context, double w, double h) {
    auto frame = std::shared_ptr<SlotSelect>(new SlotSelect());
    addFramePiece(*frame, context.images, kCornerImage, 0, 0, kCorner, kCorner);
    addFramePiece(*frame, context.images, kCornerImage, w, 0, kCorner, kCorner, -1, 1);
    addFramePiece(*frame, context.images, kCornerImage, w, h, kCorner, kCorner, -1, -1);
    addFramePiece(*frame, context.images, kCornerImage, 0, h, kCorner, kCorner, 1, -1);
    // Strips span the gap between corners, so a `w` of 200 leaves 200 - 2 * 36 = 128. They are
    // only 4 thick and lie along the outer edge.
    addFramePiece(*frame, context.images, kTopImage, kCorner, 0, w - 2 * kCorner, kStrip);
    addFramePiece(*frame, context.images, kTopImage, kCorner, h, w - 2 * kCorner, kStrip, 1, -1);
    addFramePiece(*frame, context.images, kSideImage, 0, kCorner, kStrip, h - 2 * kCorner);
    addFramePiece(*frame, context.images, kSideImage, w, kCorner, kStrip, h - 2 * kCorner, -1, 1);
    return frame;
}

}  // namespace ui::control
