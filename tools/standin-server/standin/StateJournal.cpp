#include "standin/StateJournal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace standin {
namespace {

// The journal is folded into the state file once it outgrows both this and twice the state file: a command
// costs what it changed, and the whole state is written once for every state's worth of changes.
constexpr std::size_t kLeastJournal = 4 << 20;
constexpr const char* kGeneration = "generation";

}  // namespace

StateJournal::StateJournal(std::filesystem::path stateFile)
    : stateFile_(std::move(stateFile)), journalFile_(stateFile_.string() + ".journal") {}

StateJournal::~StateJournal() {
    if (journal_ >= 0) ::close(journal_);
}

GameState StateJournal::load() {
    const nlohmann::json document = loadDocument(stateFile_);
    GameState state = document.is_null() ? GameState() : GameState::fromJson(document);
    generation_ = document.is_object() ? document.value(kGeneration, std::uint64_t{0}) : 0;
    std::error_code error;
    stateBytes_ = document.is_null() ? 0 : std::filesystem::file_size(stateFile_, error);
    journalBytes_ = 0;

    std::ifstream in(journalFile_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // A line without its end, or one that does not parse, was cut off: it and what follows are dropped.
        if (in.eof()) break;
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded() || !entry.is_object() || !entry.contains("c")) break;
        if (entry.value("g", std::uint64_t{0}) == generation_) state.merge(entry["c"]);
        journalBytes_ += line.size() + 1;
    }
    in.close();
    if (std::filesystem::exists(journalFile_, error) &&
        std::filesystem::file_size(journalFile_, error) != journalBytes_) {
        std::filesystem::resize_file(journalFile_, journalBytes_, error);
        journalSound_ = !error;
    }
    // What was loaded is kept already.
    state.takeChanges();
    return state;
}

void StateJournal::commit(GameState& state) {
    const nlohmann::json changes = state.takeChanges();
    if (changes.empty()) return;
    const std::string line = nlohmann::json{{"g", generation_}, {"c", changes}}.dump(
                                 -1, ' ', false, nlohmann::json::error_handler_t::replace) +
                             '\n';
    if (!journalSound_ || journalBytes_ + line.size() > std::max(kLeastJournal, 2 * stateBytes_)) {
        compact(state);
        return;
    }
    append(line);
}

void StateJournal::compact(GameState& state) {
    state.takeChanges();
    if (failingWrites_ > 0) {
        --failingWrites_;
        throw std::runtime_error("cannot replace state file " + stateFile_.string() + ": no space left");
    }
    nlohmann::json document = state.toJson();
    document[kGeneration] = generation_ + 1;
    stateBytes_ = saveDocument(stateFile_, document);
    // The journal's lines belong to the last generation now, whether or not they are gone.
    ++generation_;
    openJournal();
    journalSound_ = ::ftruncate(journal_, 0) == 0;
    if (journalSound_) journalBytes_ = 0;
}

void StateJournal::close(GameState& state) {
    std::error_code error;
    if (!std::filesystem::exists(journalFile_, error)) return;
    if (journalBytes_ > 0 || !journalSound_) compact(state);
    if (journal_ >= 0) ::close(journal_);
    journal_ = -1;
    std::filesystem::remove(journalFile_, error);
}

void StateJournal::openJournal() {
    if (journal_ >= 0) return;
    const bool existed = std::filesystem::exists(journalFile_);
    journal_ = ::open(journalFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (journal_ < 0) throw std::runtime_error("cannot open " + journalFile_.string());
    // The new name is durable once its folder is synced.
    if (!existed && !syncFolderOf(journalFile_))
        throw std::runtime_error("cannot sync the folder of " + journalFile_.string());
}

void StateJournal::append(const std::string& line) {
    openJournal();
    std::string_view rest = line;
    if (failingWrites_ > 0) {
        --failingWrites_;
        rest = rest.substr(0, rest.size() / 2);
    }
    const bool injectedFailure = rest.size() < line.size();
    const bool written = writeAll(journal_, rest) && !injectedFailure && ::fdatasync(journal_) == 0;
    if (written) {
        journalBytes_ += line.size();
        return;
    }
    // What was written of the line goes, so the next line starts where this one did. While it cannot go,
    // lines after it would never be read, and every change goes to the state file instead.
    journalSound_ = ::ftruncate(journal_, static_cast<off_t>(journalBytes_)) == 0;
    throw std::runtime_error("cannot append to " + journalFile_.string());
}

}  // namespace standin
