/*
 * Derives a corps battle's price from leadership, takes that price from a character, and keeps the
 * corps' hero ids in the server state.
 */
#include "standin/LadderRules.hpp"

#include "standin/ArmyErrorCode.hpp"
#include "standin/CommandTable.hpp"
#include "standin/Inventory.hpp"

namespace standin::ladder {

CorpsPrice corpsPrice(std::int64_t leadership) {
    // Integer division drops the remainder: leadership 250 gives 500, 250, 250, 250 and 0, and 1 +
    // 2 = 3 pieces.
    return {army::Cost{2 * leadership, leadership, leadership, leadership, 0}, 1 + leadership / 100};
}

void payCorpsBattle(Character& character, std::int64_t leadership) {
    const CorpsPrice price = corpsPrice(leadership);
    army::Inventory inventory(character);
    if (inventory.countOf(kCorpsMaterial) < price.materialPieces)
        throw CommandError{ecode::army::NotEnoughItems};
    nlohmann::json& res = character.user["Res"];
    const std::int64_t war = res.value("War", std::int64_t{0});
    if (war < kCorpsWarPoints) throw CommandError{ecode::army::NoOrders};
    // Both checks above precede this first deduction, so too little material or too few war points
    // takes nothing.
    army::pay(character.user, price.resources);
    inventory.takeItem(kCorpsMaterial, price.materialPieces);
    res["War"] = war - kCorpsWarPoints;
}

void keepCorps(Character& character, const std::vector<std::int64_t>& heroIds) {
    army::serverState(character)["Corps"] = heroIds;
}

}  // namespace standin::ladder
