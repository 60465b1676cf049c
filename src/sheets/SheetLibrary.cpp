/*
 * Registers one data-read module per effect sheet and per known unit type at construction, then
 * serves unit sheets out of the shared cache. A unit's own sheet is tried first, and a placeholder
 * module is registered only once a type needs it. The cache is held by reference and used on later
 * calls, so it must outlive the library.
 */
#include "sheets/SheetLibrary.hpp"

#include <algorithm>

#include "platform/log/Logger.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "sheets/PlaceholderUnitSheet.hpp"
#include "sheets/SheetDataModule.hpp"

namespace sheets {

SheetLibrary::SheetLibrary(platform::SheetCache& cache) : cache_(cache) {
    for (const std::string& name : effectSheetNames())
        cache_.registerModule(name, std::make_shared<SheetDataModule>(name));
    for (int type : unitTypes()) {
        const std::string name = unitSheetName(type);
        cache_.registerModule(name, std::make_shared<SheetDataModule>(name));
    }
}

const std::vector<std::string>& SheetLibrary::effectSheetNames() {
    static const std::vector<std::string> kNames{"effect", "finger", "quest_done", "lvup",
                                                 "dnup",   "dnlvup", "tutoef"};
    return kNames;
}

const std::vector<int>& SheetLibrary::unitTypes() {
    static const std::vector<int> kTypes{1, 11, 12, 101, 102, 111, 112, 113, 121};
    return kTypes;
}

std::vector<std::string> SheetLibrary::unitSheetNames(const std::vector<int>& types) {
    std::vector<std::string> names;
    for (int type : types) {
        const std::string name = unitSheetName(type);
        const bool hasSheet = std::find(unitTypes().begin(), unitTypes().end(), type) != unitTypes().end();
        // Both filters keep the order first met: {12, 1, 12, 5} gives {"m12", "m1"}, as the second
        // 12 repeats a name and 5 is not in unitTypes().
        if (hasSheet && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

std::shared_ptr<platform::SpriteFactory> SheetLibrary::openUnit(int unitType) {
    const auto& types = unitTypes();
    // A known type whose sheet opens as null falls through to the placeholder too. The cache is
    // asked again on the next call, even after a placeholder has stood in.
    if (std::find(types.begin(), types.end(), unitType) != types.end())
        if (auto factory = cache_.open(unitSheetName(unitType))) return factory;
    return openPlaceholder(unitType);
}

std::shared_ptr<platform::SpriteFactory> SheetLibrary::openPlaceholder(int unitType) {
    // insert reports true only the first time a type gets here, which limits the warning and the
    // registration to one per type.
    if (placeholders_.insert(unitType).second) {
        static const platform::Logger log("sheets");
        log.warn("no sheet for unit type " + std::to_string(unitType) + "; showing a placeholder");
        cache_.registerModule(PlaceholderUnitSheet::moduleName(unitType),
                              std::make_shared<PlaceholderUnitSheet>(unitType));
    }
    return cache_.open(PlaceholderUnitSheet::moduleName(unitType));
}

}  // namespace sheets
