#include "SheetPainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Canvas.hpp"
#include "EffectLooks.hpp"

namespace sheetpacker {

namespace {

struct Label {
    std::string letter;
    std::string name;  // the animation, or the pose and stage of a unit
};

// "rest_5" is the rest pose A of stage 5; any other key is "<animation or pose>/<letter>".
Label labelOf(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    if (slash == std::string::npos) return {"A", key};
    return {key.substr(slash + 1), key.substr(0, slash)};
}

// Where the tutorial's pointer touches its target, as a share of its frame (the sprite's reference point).
constexpr double kPointerTipX = 131.0 / 199, kPointerTipY = 174.0 / 242;

// A thick stroke of discs from (x0, y0) to (x1, y1).
void stroke(paintkit::Canvas& sheet, double x0, double y0, double x1, double y1, double radius,
            paintkit::Rgb c) {
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / std::max(1.0, radius / 3)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        sheet.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, c);
    }
}

// The tutorial's pointer: a hand whose index finger touches the reference point from the upper right, on a
// see-through ground so what it points at stays in sight. Over the animation (`phase` 0 to 1) it grows about
// its fingertip and shrinks again, so it seems to press.
void paintPointer(paintkit::Canvas& sheet, SDL_Rect box, double phase) {
    const double tipX = box.x + box.w * kPointerTipX, tipY = box.y + box.h * kPointerTipY;
    // At its largest the hand reaches 6.9 units right of the tip and 8.3 above it: it stays inside its
    // drawing.
    const double unit = box.w * (1 - kPointerTipX) / 6.9 * (0.7 + 0.3 * std::sin(M_PI * phase));
    const double knuckleX = tipX + 2.2 * unit, knuckleY = tipY - 3.4 * unit;
    const double palmX = knuckleX + 1.2 * unit, palmY = knuckleY - 1.6 * unit;
    const paintkit::Rgb outline{90, 50, 20, 255}, skin{255, 214, 170, 255}, nail{255, 240, 225, 255};
    for (const auto& [colour, grow] : {std::pair{outline, 0.22 * unit}, std::pair{skin, 0.0}}) {
        stroke(sheet, tipX, tipY, knuckleX, knuckleY, 0.62 * unit + grow, colour);  // the index finger
        for (int f = 0; f < 3; ++f)                                                 // the folded fingers
            sheet.disc(knuckleX + (0.9 + 0.6 * f) * unit, knuckleY + (0.2 + 0.7 * f) * unit,
                       0.8 * unit + grow, colour);
        stroke(sheet, palmX, palmY, palmX + 1.6 * unit, palmY - 1.4 * unit, 1.7 * unit + grow,
               colour);  // palm
        stroke(sheet, knuckleX - 0.4 * unit, knuckleY - 0.6 * unit, knuckleX - 1.4 * unit,
               knuckleY - 1.4 * unit, 0.5 * unit + grow, colour);  // the thumb
    }
    sheet.disc(tipX + 0.25 * unit, tipY - 0.4 * unit, 0.3 * unit, nail);
}

bool isUnitPose(const Label& label) {
    for (const char* pose : {"rest_", "atk_", "atkd_"})
        if (label.name.rfind(pose, 0) == 0) return true;
    return false;
}

// A battle unit in one pose: as many soldiers as its stage ("rest_3", "atk_3/E", "atkd_3/C"), each with a
// head, a body in the colour of the troop's sheet and a weapon. An attack swings the weapon forward over its
// frames; a unit being hit leans back under a red flash.
void paintUnit(paintkit::Canvas& sheet, const Label& label, SDL_Rect box, double hue) {
    const std::size_t under = label.name.rfind('_');
    const int stage =
        under == std::string::npos ? 1 : std::clamp(std::atoi(label.name.c_str() + under + 1), 1, 5);
    const bool attack = label.name.rfind("atk_", 0) == 0, hit = label.name.rfind("atkd_", 0) == 0;
    const int frame = label.letter.empty() ? 0 : label.letter[0] - 'A';
    const double swing = attack ? -60.0 + 15.0 * frame : hit ? -80.0 : -45.0;  // degrees from upright
    const double lean = hit ? -0.06 * box.w / stage * (frame % 2 + 1) : 0;
    const paintkit::Rgb body =
        hit && frame % 2 ? paintkit::Rgb{220, 70, 60, 255} : paintkit::fromHsv(hue, 0.6, 0.7);
    const paintkit::Rgb dark = paintkit::fromHsv(hue, 0.6, 0.3), skin{240, 200, 160, 255},
                        steel{200, 205, 215, 255};
    const double height = box.h * 0.8, ground = box.y + box.h * 0.95;
    for (int i = 0; i < stage; ++i) {
        const double cx = box.x + box.w * (i + 0.5) / stage + lean;
        const double width = std::min(box.w / static_cast<double>(stage) * 0.55, height * 0.35);
        const int bodyTop = static_cast<int>(ground - height * 0.72);
        stroke(sheet, cx - width * 0.2, ground - height * 0.3, cx - width * 0.25, ground, width * 0.12, dark);
        stroke(sheet, cx + width * 0.2, ground - height * 0.3, cx + width * 0.25, ground, width * 0.12, dark);
        sheet.roundedBox({static_cast<int>(cx - width / 2), bodyTop, static_cast<int>(width),
                          static_cast<int>(height * 0.45)},
                         static_cast<int>(width / 4), body, 1, dark);
        sheet.disc(cx, ground - height * 0.83, height * 0.12, skin);
        const double radians = swing * M_PI / 180, handX = cx + width * 0.45, handY = bodyTop + height * 0.12;
        // The blade ends inside the drawing, so that it never reaches into its neighbour on the sheet.
        const double edge = std::max(1.0, width * 0.07);
        const double tipX = std::clamp(handX + std::sin(radians + M_PI / 2) * height * 0.45, box.x + edge,
                                       box.x + box.w - 1 - edge);
        const double tipY = std::clamp(handY - std::cos(radians + M_PI / 2) * height * 0.45, box.y + edge,
                                       box.y + box.h - 1 - edge);
        stroke(sheet, handX, handY, tipX, tipY, edge, steel);
    }
}

// How far through its animation an effect's drawing lies: the middle of its share of the drawings.
double phaseOf(const SheetArt& art, const Label& label) {
    const auto drawings = art.drawings.is_object() ? art.drawings.find(label.name) : art.drawings.end();
    const std::size_t count = drawings != art.drawings.end() ? drawings->at("images").size() : 1;
    const int index = label.letter.empty() ? 0 : label.letter[0] - 'A';
    return (index + 0.5) / static_cast<double>(std::max<std::size_t>(count, 1));
}

}  // namespace

bool paintSheet(const SheetArt& art, const std::filesystem::path& png, std::string& error) {
    const auto& extent = art.packing.extent;
    paintkit::Canvas sheet(extent.width, extent.height);
    if (!sheet.ok()) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    const double hue = paintkit::hueOf(art.image);
    for (const auto& image : art.images) {
        const auto& at = art.packing.positions.at(image.key);
        const SDL_Rect box{at.x, at.y, image.size.width, image.size.height};
        const Label label = labelOf(image.key);
        if (label.name == "finger")
            paintPointer(sheet, box, phaseOf(art, label));
        else if (isUnitPose(label))
            paintUnit(sheet, label, box, hue);
        else
            paintEffect(sheet, label.name, box, phaseOf(art, label));
    }
    return sheet.save(png, error);
}

}  // namespace sheetpacker
