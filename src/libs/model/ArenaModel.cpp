/*
 * Reads arena rows by type; a slot adds a second condition on top of the type.
 */
#include "libs/model/ArenaModel.hpp"

namespace libs::model {

platform::Rows ArenaModel::getArena(int arenaType, std::optional<int> slot) const {
    Select query{.from = "t_SDArena", .equal = {{"typeid", arenaType}}};
    if (slot) query.equal.emplace_back("id", *slot);
    return select(query);
}

}  // namespace libs::model
