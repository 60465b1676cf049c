/*
 * Turns a sheet's JSON data into a packed layout and writes that layout out as JSON text. The data
 * is first planned as a unit or an effect sheet, then its distinct images are gathered and placed
 * on shelves; the first step to fail ends the work with its error. The text step reads the
 * finished result and looks up each image's position by its key.
 */
#include "SheetArt.hpp"

#include "EffectDrawings.hpp"
#include "sheets/plan/UnitSheetPlan.hpp"

namespace sheetpacker {

namespace {

using sheets::plan::Json;
using sheets::plan::Result;

constexpr int kSheetWidth = 1024;
constexpr int kGap = 2;

Result<sheets::plan::SheetPlan> planOf(const Json& data, const std::string& dataFileName, Json& drawings) {
    // Unit sheets return before `drawings` is touched; only effect sheets fill it, and the text
    // written later has a "drawings" part only when it is not null.
    if (data.is_object() && data.contains("unitType")) return sheets::plan::planUnitSheet(data, dataFileName);
    auto effect = sheets::plan::readEffectSheet(data, dataFileName);
    if (!effect.ok()) return Result<sheets::plan::SheetPlan>::failure(effect.error());
    auto made = makeEffectDrawings(effect.value());
    if (!made.ok()) return Result<sheets::plan::SheetPlan>::failure(dataFileName + ": " + made.error());
    // Stored before planning because the effect plan is made from these same drawings.
    drawings = made.value();
    return sheets::plan::planEffectSheet(effect.value(), drawings, "stand-in drawings");
}

}  // namespace

Result<SheetArt> computeArt(const Json& data, const std::string& dataFileName) {
    SheetArt art;
    auto plan = planOf(data, dataFileName, art.drawings);
    if (!plan.ok()) return Result<SheetArt>::failure(plan.error());
    art.image = plan.value().image;
    auto images = sheets::plan::distinctImages(plan.value());
    if (!images.ok()) return Result<SheetArt>::failure(dataFileName + ": " + images.error());
    art.images = images.value();
    auto packing = packShelves(art.images, kSheetWidth, kGap);
    if (!packing.ok()) return Result<SheetArt>::failure(dataFileName + ": " + packing.error());
    art.packing = packing.value();
    return art;
}

std::string artFileText(const SheetArt& art) {
    std::string text = "{\n";
    text += "  \"generator\": \"" + std::string(kGenerator) + "\",\n";
    text +=
        "  \"size\": " + Json::array({art.packing.extent.width, art.packing.extent.height}).dump() + ",\n";
    text += "  \"rects\": {";
    for (std::size_t i = 0; i < art.images.size(); ++i) {
        const auto& at = art.packing.positions.at(art.images[i].key);
        // Dumping the key as JSON adds its quotes and escapes, and the comma goes before every
        // entry but the first, so none trails the last.
        text += (i ? ",\n    " : "\n    ") + Json(art.images[i].key).dump() + ": " +
                Json::array({at.x, at.y}).dump();
    }
    text += "\n  }";
    if (!art.drawings.is_null()) {
        text += ",\n  \"drawings\": {";
        bool first = true;
        for (const auto& [name, entry] : art.drawings.items()) {
            text += (first ? "\n    " : ",\n    ") + Json(name).dump() + ": " + entry.dump();
            first = false;
        }
        text += "\n  }";
    }
    return text + "\n}\n";
}

}  // namespace sheetpacker
