/*
 * Loads a sheet from two JSON files named after the module, one with its data and one with its
 * art, and turns them into a declaration. The steps run in order (read, plan, check the images,
 * read the drawing positions, declare), and the first to fail ends the run with its error passed
 * on as a result.
 */
#include "sheets/SheetDataModule.hpp"

#include <fstream>
#include <sstream>

#include "sheets/plan/EffectSheetPlan.hpp"
#include "sheets/plan/UnitSheetPlan.hpp"

namespace sheets {

namespace {

// 4 MiB, checked before the file is read into memory.
constexpr std::uintmax_t kLargestDataFile = 4 << 20;

plan::Result<plan::Json> readJson(const std::filesystem::path& file) {
    using Failure = plan::Result<plan::Json>;
    // With an error code, a missing file becomes a failure result instead of an exception.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Failure::failure(file.string() + ": cannot be read");
    if (size > kLargestDataFile) return Failure::failure(file.string() + ": too large for sheet data");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return Failure::failure(file.string() + ": cannot be read");
    // The last argument turns exceptions off; bad text yields a discarded value, tested next.
    plan::Json json = plan::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return Failure::failure(file.string() + ": not valid JSON");
    return json;
}

plan::Result<plan::SheetPlan> planOf(const plan::Json& data, const std::string& dataName,
                                     const plan::Json& art, const std::string& artName) {
    // The presence of "unitType" alone picks the kind of sheet. A unit's plan does not use the
    // art, though `declare` still needs the art file for the positions.
    if (data.is_object() && data.contains("unitType")) return plan::planUnitSheet(data, dataName);
    auto effect = plan::readEffectSheet(data, dataName);
    if (!effect.ok()) return plan::Result<plan::SheetPlan>::failure(effect.error());
    // Static, so the reference below can bind to it when the art has no "drawings".
    static const plan::Json kNone = plan::Json::object();
    const plan::Json& drawings = art.is_object() && art.contains("drawings") ? art.at("drawings") : kNone;
    return plan::planEffectSheet(effect.value(), drawings, artName);
}

}  // namespace

plan::Result<SheetDeclaration> SheetDataModule::declare(const std::filesystem::path& resourceRoot) const {
    using Failure = plan::Result<SheetDeclaration>;
    const std::filesystem::path folder = resourceRoot / kSheetFolder;
    const std::string dataName = name() + ".json";
    const std::string artName = name() + ".art.json";
    auto data = readJson(folder / dataName);
    if (!data.ok()) return Failure::failure(data.error());
    auto art = readJson(folder / artName);
    if (!art.ok()) return Failure::failure(art.error());

    auto sheetPlan = planOf(data.value(), dataName, art.value(), artName);
    if (!sheetPlan.ok()) return Failure::failure(sheetPlan.error());
    // Called for its check alone; the images it returns are not used here.
    if (auto images = plan::distinctImages(sheetPlan.value()); !images.ok())
        return Failure::failure(dataName + ": " + images.error());
    auto positions = plan::readArtPositions(art.value(), artName);
    if (!positions.ok()) return Failure::failure(positions.error());
    return declareSheet(sheetPlan.value(), positions.value(), kSheetFolder, artName);
}

}  // namespace sheets
