#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class SheetCache;
class SpriteFactory;
}  // namespace platform

namespace sheets {

// The client's animation sheets, registered by name in the sprite-sheet runtime: the effect sheets and the
// unit sheets ("m" and the unit type). Players open effect sheets from the cache by name; units go through
// `openUnit`, which stands a placeholder in for a unit type without a sheet.
class SheetLibrary {
  public:
    explicit SheetLibrary(platform::SheetCache& cache);

    static const std::vector<std::string>& effectSheetNames();
    // The unit types that have a sheet.
    static const std::vector<int>& unitTypes();
    static std::string unitSheetName(int unitType) { return "m" + std::to_string(unitType); }
    // The sheets `openUnit` opens for the unit types, each once, in the order first met; a type without a
    // sheet adds none.
    static std::vector<std::string> unitSheetNames(const std::vector<int>& unitTypes);

    // The sheet of a unit type; a placeholder (logged) when the type has no sheet or its sheet cannot be
    // loaded. Null only if the placeholder itself cannot be made.
    std::shared_ptr<platform::SpriteFactory> openUnit(int unitType);

  private:
    std::shared_ptr<platform::SpriteFactory> openPlaceholder(int unitType);

    platform::SheetCache& cache_;
    std::set<int> placeholders_;
};

}  // namespace sheets
