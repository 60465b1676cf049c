#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sprite/SheetModule.hpp"
#include "sheets/SheetDeclaration.hpp"

namespace sheets {

// The one form of every animation-sheet module: `load` makes a sheet of the declared animations' frames
// (joined in declaration order) and, per animation, a sprite set with one sequence of its name lasting
// frameCount / frameRate x timeScale milliseconds, and keeps that sheet as its current one (an earlier
// sheet stays with whoever holds it). `destroy` disposes of the current sheet; with none it does nothing.
// A declaration that cannot be made is logged and the load gives no sheet.
class SheetModuleForm : public platform::SheetModule {
  public:
    platform::SheetLoadResult load(platform::ImageLibrary& images) final;
    std::string imagePath(const platform::ImageLibrary& images) const final;
    void destroy() final;
    const std::string& name() const { return name_; }

  protected:
    explicit SheetModuleForm(std::string name) : name_(std::move(name)) {}
    virtual plan::Result<SheetDeclaration> declare(const std::filesystem::path& resourceRoot) const = 0;

  private:
    std::string name_;
    std::shared_ptr<platform::SpriteSheet> sheet_;
};

}  // namespace sheets
