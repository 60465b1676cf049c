/*
 * Looks up values in a box's in-memory JSON object and writes the whole object out through Files.
 * A box loaded from a damaged file stays marked until a write succeeds, so each save up to then
 * first tries to move the old file aside.
 */
#include "platform/store/OptionBox.hpp"

#include <filesystem>
#include <system_error>

#include "platform/log/Logger.hpp"

namespace platform {

OptionBox::OptionBox(Files files, std::string name, std::string fileName, nlohmann::json values, bool damaged)
    : files_(std::move(files)),
      name_(std::move(name)),
      fileName_(std::move(fileName)),
      values_(std::move(values)),
      damaged_(damaged) {}

const nlohmann::json* OptionBox::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

nlohmann::json* OptionBox::find(const std::string& key) {
    // The pointer leads into values_, so erasing the key leaves it dangling.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool OptionBox::save() {
    const Logger log("OptionBox");
    if (fileName_.empty()) {
        log.error("cannot save a box with an invalid name: " + name_);
        return false;
    }
    if (damaged_) {
        // Keep what could not be read rather than lose it silently.
        const auto path = files_.pathOf(DirectoryKind::Documents, fileName_);
        std::error_code error;
        if (path) std::filesystem::rename(*path, path->string() + ".damaged", error);
    }
    // The replace handler substitutes U+FFFD for invalid UTF-8, on which the default handler would
    // throw.
    const std::string text = values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!files_.write(DirectoryKind::Documents, fileName_, text)) return false;
    damaged_ = false;
    return true;
}

}  // namespace platform
