#pragma once

#include <string>
#include <vector>

// The commands of heroes, items, research and training, battles and the combat modes as both sides of the
// protocol must agree on them: the values on the wire and the fields a success reply carries. The client
// tests check that each service sends exactly these values; the stand-in tests play the list through, in
// order, on a new character and check every reply.
namespace armycases {

// Values starting with "$" stand for ids the test fills in: "$hero" (the first hero), "$hero2", "$hero3" (the
// hired ones), "$visitor" (a visiting hero), "$region" (the start region), "$newregion" (a region not owned
// at first), "$mids" (a formation's nine troop types), "$corps" (three hero ids joined with "|"), "$equip",
// "$equip2" (equipment slots), "$elixir", "$recipe", "$consumable", "$material" (slots of those kinds) and
// "$compslots" (the material slots of a composition joined with "|").
struct Field {
    enum class Kind { Object, Array, Number };
    std::string name;
    Kind kind;
};

enum class ReplyForm {
    Object,        // {ECode, fields...}
    List,          // a bare list
    Number,        // a bare number
    ObjectOrNull,  // JSON null while there is nothing to tell
};

struct CommandCase {
    std::string command;
    std::vector<std::string> values;
    ReplyForm form = ReplyForm::Object;
    std::vector<Field> fields;
};

inline const std::vector<CommandCase>& commandCases() {
    using K = Field::Kind;
    const Field user{"User", K::Object};
    const Field heroes{"Heroes", K::Array};
    const Field data{"Data", K::Object};
    const Field res{"Res", K::Object};
    const Field result{"Result", K::Number};
    const Field itemId{"ItemId", K::Number};
    const Field amount{"Amount", K::Number};
    static const std::vector<CommandCase> cases = {
        {"GetResearchable", {"false"}, ReplyForm::Object, {{"Researchable", K::Array}}},
        {"GetResourceRsch", {"1"}, ReplyForm::Object, {res}},
        {"Research", {"1"}, ReplyForm::Object, {user}},
        {"GetResourceTrain", {"1"}, ReplyForm::Object, {res}},
        {"Training", {"1"}, ReplyForm::Object, {user}},
        {"ResetSpecial", {}, ReplyForm::Object, {user}},
        {"GetHeroes", {}, ReplyForm::List, {}},
        {"GetVisitHeroes", {"true"}, ReplyForm::Object, {heroes, {"QProgress", K::Object}}},
        {"HireHero", {"$visitor"}, ReplyForm::Object, {user, heroes}},
        {"GetVisitHeroes", {"false"}, ReplyForm::Object, {heroes, {"QProgress", K::Object}}},
        {"HireHero", {"$visitor"}, ReplyForm::Object, {user, heroes}},
        {"SetDefHero", {"$hero"}, ReplyForm::Object, {user}},
        {"RenameHero", {"$hero2", "Renamed"}, ReplyForm::Object, {user, heroes}},
        {"GetDraftable", {}, ReplyForm::List, {}},
        {"Form", {"$mids", "$hero"}, ReplyForm::Object, {user, heroes}},
        {"GetResourceDraft",
         {"$hero"},
         ReplyForm::Object,
         {{"Gold", K::Number},
          {"Lumber", K::Number},
          {"Stone", K::Number},
          {"Iron", K::Number},
          {"Stamina", K::Number},
          {"Items", K::Array},
          {"Mil", K::Array}}},
        {"Draft", {"$hero"}, ReplyForm::Object, {user, heroes}},
        {"War", {"$hero", "$region", "0"}, ReplyForm::Object, {data, user, heroes}},
        {"Expand", {"$newregion"}, ReplyForm::Object, {user}},
        {"WarExp", {"$hero"}, ReplyForm::Object, {data, user, heroes}},
        {"ExpandCancel", {}, ReplyForm::Object, {user}},
        {"ChallengeStart", {}, ReplyForm::Object, {user}},
        {"WarChallenge", {"$hero"}, ReplyForm::Object, {data, user, heroes}},
        {"ChallengeRanking", {}, ReplyForm::List, {}},
        {"BigWarStart", {}, ReplyForm::Object, {user}},
        {"GetResourceDraftM",
         {"$hero", "300"},
         ReplyForm::Object,
         {{"Gold", K::Number},
          {"Lumber", K::Number},
          {"Stone", K::Number},
          {"Iron", K::Number},
          {"Items", K::Array}}},
        {"WarBigWar", {"$corps"}, ReplyForm::Object, {data, user, heroes}},
        {"BigWarRanking", {}, ReplyForm::List, {}},
        {"ArenaList", {}, ReplyForm::Object, {{"List", K::Array}}},
        {"ArenaInfo", {"255"}, ReplyForm::ObjectOrNull, {}},
        {"ArenaRegister", {"0", "$hero"}, ReplyForm::Object, {user, heroes}},
        {"ArenaInfo",
         {"0"},
         ReplyForm::Object,
         {{"TypeId", K::Number},
          {"State", K::Number},
          {"RemainWarTime", K::Number},
          {"Army", K::Object},
          {"Champion", K::Object},
          {"Ranking", K::Array}}},
        {"ArenaBattle", {}, ReplyForm::Object, {data, user, heroes}},
        {"GetRanking", {}, ReplyForm::Object, {{"Ranking", K::Array}}},
        {"ArenaUnregister", {}, ReplyForm::Object, {user, heroes}},
        {"BaseWarInfo",
         {"$region"},
         ReplyForm::Object,
         {{"RegionId", K::Number},
          {"Id", K::Number},
          {"State", K::Number},
          {"RemainWarTime", K::Number},
          {"WarStatus", K::Object},
          {"Ranking", K::Array}}},
        {"BaseWarResult", {}, ReplyForm::ObjectOrNull, {}},
        {"BaseWarRegister", {"$region", "$hero"}, ReplyForm::Object, {user, heroes}},
        {"BaseWarBattle", {}, ReplyForm::Object, {data, user, heroes}},
        {"BaseWarResult",
         {},
         ReplyForm::Object,
         {{"h", K::Object}, {"Win", K::Number}, {"BPoint", K::Number}}},
        {"BaseWarUnregister", {}, ReplyForm::Object, {}},
        {"GetInventoryPage", {"0", "0"}, ReplyForm::Object, {{"size", K::Number}, {"items", K::Array}}},
        {"GetItemAmount", {"3001"}, ReplyForm::Number, {}},
        {"SwapItem", {"$hero", "$equip", "2"}, ReplyForm::Object, {user, heroes}},
        {"SwapItem", {"$hero", "255", "2"}, ReplyForm::Object, {user, heroes}},
        {"UseElixir",
         {"$equip", "$elixir"},
         ReplyForm::Object,
         {result, itemId, {"ElixirId", K::Number}, {"EffValue", K::Number}, amount, user}},
        {"Enchant",
         {"$equip", "0"},
         ReplyForm::Object,
         {result,
          itemId,
          {"ElixirId", K::Number},
          {"effValue", K::Number},
          {"effValue_now", K::Number},
          user}},
        {"CreateElixir", {"$recipe"}, ReplyForm::Object, {user, itemId, amount}},
        {"Composition",
         {"1005", "$compslots"},
         ReplyForm::Object,
         {user, itemId, {"ElixirId", K::Number}, {"EffValue", K::Number}, amount, result}},
        {"Decomposition", {"$equip2"}, ReplyForm::Object, {user, result, itemId, amount}},
        {"UseItem", {"$hero", "$consumable"}, ReplyForm::Object, {user, itemId, amount}},
        {"SellUserItem", {"2", "$material"}, ReplyForm::Object, {user}},
        {"GetResourceAlchemy", {}, ReplyForm::Object, {res}},
        {"Alchemize", {}, ReplyForm::Object, {user, itemId, amount}},
        {"DispatchStart", {"$hero3", "$newregion", "8", "0"}, ReplyForm::Object, {user, heroes}},
        {"DispatchEnd", {"$hero3", "$newregion"}, ReplyForm::Object, {user}},
        {"DispatchReturn", {"$hero3", "$newregion"}, ReplyForm::Object, {user, heroes}},
        {"DispatchStart", {"$hero3", "$newregion", "12", "1"}, ReplyForm::Object, {user, heroes}},
        {"DispatchEnd", {"$hero3", "$newregion"}, ReplyForm::Object, {user}},
        {"Rebirth", {"$hero"}, ReplyForm::Object, {user, heroes}},
        {"HireNamedHero", {"1"}, ReplyForm::Object, {user, heroes}},
        {"FireHero", {"$hero2"}, ReplyForm::Object, {user, heroes}},
    };
    return cases;
}

}  // namespace armycases
