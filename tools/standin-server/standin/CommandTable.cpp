/*
 * Fills the table that maps command names to handlers, and reads a request's values and character
 * for them. Apart from text, the readers throw CommandError instead of returning a default.
 */
#include "standin/CommandTable.hpp"

#include <charconv>

#include "standin/ErrorCode.hpp"

namespace standin {

std::string CommandContext::text(std::size_t i) const {
    return i < values_.size() ? values_[i] : std::string();
}

std::int64_t CommandContext::integer(std::size_t i) const {
    if (i >= values_.size()) throw CommandError{ecode::BadValue};
    const std::string& value = values_[i];
    std::int64_t result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // from_chars stops at the first character that does not fit, so 12a parses as 12 and only the
    // end check refuses it; a number too large for 64 bits comes back as an error.
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
        throw CommandError{ecode::BadValue};
    }
    return result;
}

Character& CommandContext::character() const {
    Character* found = session ? world.state.character(serverId, session->guid) : nullptr;
    if (!found) throw CommandError{ecode::NoCharacter};
    return *found;
}

void CommandTable::add(const std::string& name, CommandEntry entry) {
    // A name added again replaces its earlier entry.
    commands_[name] = std::move(entry);
}

const CommandEntry* CommandTable::find(const std::string& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> all;
    for (const auto& entry : commands_) all.push_back(entry.first);
    return all;
}

CommandTable makeCommandTable() {
    CommandTable table;
    registerAccountCommands(table);
    registerCommonCommands(table);
    registerPlayerCommands(table);
    registerArmyAndBattleCommands(table);
    // This and the next call wrap the entries already in the table, so a family registered after
    // them would run unwrapped.
    registerDailyRollover(table);
    registerQuestProgress(table);
    return table;
}

nlohmann::json errorReply(int code) {
    return {{"ECode", code}};
}

}  // namespace standin
