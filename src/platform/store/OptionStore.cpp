/*
 * Loads option boxes from one JSON file each and clears them all by deleting their common folder.
 * Each path through load() returns a box; the file name and damaged flag given to it steer what
 * OptionBox::save() does later.
 */
#include "platform/store/OptionStore.hpp"

#include <filesystem>
#include <system_error>

#include "platform/log/Logger.hpp"
#include "platform/store/BoundedJson.hpp"

namespace platform {

namespace {

constexpr const char* kFolder = "options";

const Logger& log() {
    static const Logger logger("OptionStore");
    return logger;
}

bool isBoxName(const std::string& name) {
    // The explicit length 2 puts the NUL into the search set; without it the string would end
    // after the slash.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace

OptionBox OptionStore::load(const std::string& name) const {
    if (!isBoxName(name)) {
        log().error("invalid option box name: " + name);
        return OptionBox(files_, name, "", nlohmann::json::object(), false);
    }
    const std::string fileName = std::string(kFolder) + "/" + name + ".json";
    if (!files_.exists(DirectoryKind::Documents, fileName)) {
        return OptionBox(files_, name, fileName, nlohmann::json::object(), false);
    }
    const auto text = files_.read(DirectoryKind::Documents, fileName);
    // Starting as discarded lets a failed read, a failed parse and valid JSON that is no object,
    // such as [1], meet in one check.
    nlohmann::json values(nlohmann::json::value_t::discarded);
    if (text) values = parseBoundedJson(*text);
    if (!values.is_object()) {
        log().error("option box file is damaged, loading it empty: " + fileName);
        return OptionBox(files_, name, fileName, nlohmann::json::object(), true);
    }
    return OptionBox(files_, name, fileName, std::move(values), false);
}

bool OptionStore::clearAll() const {
    const auto folder = files_.pathOf(DirectoryKind::Documents, kFolder);
    std::error_code error;
    if (folder) std::filesystem::remove_all(*folder, error);
    if (!folder || error) {
        log().error("cannot clear the option boxes: " + error.message());
        return false;
    }
    return true;
}

}  // namespace platform
