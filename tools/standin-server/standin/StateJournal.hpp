#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "standin/GameState.hpp"

namespace standin {

// The state file and its journal ("<file>.journal"). A command's changes are appended to the journal as
// one line and synced, so a command costs what it changed; now and then (and at a clean stop) the whole
// state is written to the state file and the journal starts again. The state file stays a whole state that
// loaders without the journal read; it carries the generation of the journal lines that belong to it, so
// lines left over from before its last writing are never read into it.
class StateJournal {
  public:
    explicit StateJournal(std::filesystem::path stateFile);
    ~StateJournal();
    StateJournal(const StateJournal&) = delete;
    StateJournal& operator=(const StateJournal&) = delete;

    // The state file with the journal lines of its generation on it. A line cut off by a stop in its
    // writing is dropped (its command was never answered). Throws std::runtime_error as GameState::load.
    GameState load();
    // Keeps what changed in `state` since the last commit. Throws std::runtime_error when it cannot be kept:
    // then nothing of it is kept and the files are as they were.
    void commit(GameState& state);
    // Writes the whole state to the state file and empties the journal; throws std::runtime_error on failure.
    void compact(GameState& state);
    // Compacts when the journal holds anything, then removes it: what a clean stop leaves is the state file
    // alone. Throws std::runtime_error on failure.
    void close(GameState& state);

    // The next `count` writes fail as on a full disk, after writing half of what they had to (for tests).
    void failWrites(int count) { failingWrites_ = count; }

  private:
    void append(const std::string& line);
    void openJournal();

    const std::filesystem::path stateFile_, journalFile_;
    int journal_ = -1;
    std::uint64_t generation_ = 0;
    std::size_t journalBytes_ = 0, stateBytes_ = 0;
    bool journalSound_ = true;  // false while it may end in a cut-off line
    int failingWrites_ = 0;
};

}  // namespace standin
