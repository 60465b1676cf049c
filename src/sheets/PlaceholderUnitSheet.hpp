#pragma once

#include <string>

#include "sheets/SheetModuleForm.hpp"

namespace sheets {

// Stands in for the sheet of a unit type that has none: the ten animations of the type ("2_atk_5",
// "2_atkd_1", ...) with the usual timing, each one still drawing of the size of a unit's rest pose, placed
// where a unit stands. Its image "m<type>.png" is not there, so the drawing shows as a labelled box.
class PlaceholderUnitSheet : public SheetModuleForm {
  public:
    explicit PlaceholderUnitSheet(int unitType);
    static std::string moduleName(int unitType) { return "m" + std::to_string(unitType) + " placeholder"; }

  protected:
    plan::Result<SheetDeclaration> declare(const std::filesystem::path& resourceRoot) const override;

  private:
    int unitType_;
};

}  // namespace sheets
