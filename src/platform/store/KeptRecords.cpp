/*
 * Holds a list of JSON records in memory and mirrors it to one file. The constructor loads the
 * file; add() and removeIf() change the list first and then have save() rewrite the whole file, so
 * a failed write loses nothing from memory.
 */
#include "platform/store/KeptRecords.hpp"

#include <fstream>
#include <sstream>

#include "platform/store/AtomicFile.hpp"

namespace platform {

KeptRecords::KeptRecords(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (file_.empty() || !std::filesystem::is_regular_file(file_, error)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    if (!(text << in.rdbuf())) {
        log_.error("the kept records cannot be read", file_.filename().string());
        return;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_array()) {
        records_ = parsed.get<std::vector<nlohmann::json>>();
        return;
    }
    log_.error("the kept records do not parse; they are set aside", file_.filename().string());
    // Moves the file out of the way of save(), which would otherwise replace it at the next
    // change.
    std::filesystem::rename(file_, file_.string() + ".unreadable", error);
}

std::string KeptRecords::textAt(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return "";
    const auto it = record.find(key);
    // A number or null under the key also gives an empty string, where get<std::string>() would
    // throw.
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void KeptRecords::add(nlohmann::json record) {
    records_.push_back(std::move(record));
    save();
}

bool KeptRecords::removeIf(const std::function<bool(const nlohmann::json&)>& matches) {
    if (std::erase_if(records_, matches) == 0) return false;
    save();
    return true;
}

void KeptRecords::save() {
    if (file_.empty()) return;
    std::string error;
    onDisk_ = writeFileAtomically(file_, nlohmann::json(records_).dump(), error);
    if (!onDisk_) log_.error("the records could not be kept; they are held while the process runs", error);
}

}  // namespace platform
