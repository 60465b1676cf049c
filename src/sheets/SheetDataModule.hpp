#pragma once

#include <string>

#include "sheets/SheetModuleForm.hpp"

namespace sheets {

// The folder of the resource directory that holds the sheets: per sheet its data ("m1.json"), its art
// file ("m1.art.json": where each drawing lies in the image, and for effect sheets the drawings
// themselves) and its image ("m1.png").
inline constexpr const char* kSheetFolder = "res/sheets";

// A sheet module described by its data and art files, read afresh on every load. Data with a `unitType`
// is a unit sheet in its compact form; any other is an effect sheet.
class SheetDataModule : public SheetModuleForm {
  public:
    explicit SheetDataModule(std::string name) : SheetModuleForm(std::move(name)) {}

  protected:
    plan::Result<SheetDeclaration> declare(const std::filesystem::path& resourceRoot) const override;
};

}  // namespace sheets
