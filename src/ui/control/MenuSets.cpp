/*
 * Holds the fixed tables behind the context menu and the lookups that read them. A set type leads
 * to a list of button keys; each key can then be asked for its level gate or for the region
 * feature it needs, and a feature id leads on to the name used in its own gate. Nothing here
 * changes at run time, and a missing gate or feature is reported as an empty optional.
 */
#include "ui/control/MenuSets.hpp"

#include <array>
#include <map>
#include <utility>

#include "libs/enum/BuildingType.hpp"

namespace ui::control::MenuSets {

namespace {

using B = libs::enum_::ButtonData;
namespace BT = libs::enum_::BuildingType;

const std::map<int, std::vector<Key>>& sets() {
    // Built on the first call and kept until the program ends, so the references that `keysOf`
    // hands out stay valid. The order inside a list is the order on screen, counted from the right
    // end.
    static const std::map<int, std::vector<Key>> table{
        {kMain, {B::OPTION, B::NEWS, B::SHOP, B::HERO}},
        {kRegion, {}},
        {kWorld, {B::EXPANSION, B::ARENA, B::BWAR_REGIST}},
        {BT::None, {B::BUILD}},
        {BT::Palace,
         {B::INFORMATION, B::PATROL, B::TOWN_INFO, B::HEROAUDIENCE, B::GATEWAY, B::HARDCOREGATEWAY}},
        {BT::Wall, {B::INFORMATION, B::UPGRADE}},
        {BT::Academy, {B::INFORMATION, B::UPGRADE, B::RESEARCH, B::RESEARCH_TOWN, B::SPECIALTY_9}},
        {BT::Barrack, {B::INFORMATION, B::UPGRADE, B::APPOINT, B::HEROBIRTH}},
        {BT::Stable, {B::INFORMATION, B::UPGRADE, B::SPECIALTY_1}},
        {BT::TrainingGround, {B::INFORMATION, B::UPGRADE, B::TRAIN}},
        {BT::Blacksmith, {B::INFORMATION, B::UPGRADE, B::COMPOSE, B::DECOMPOSE, B::SPECIALTY_5}},
        {BT::MarketPlace, {B::INFORMATION, B::UPGRADE, B::EXCHANGE, B::TRADE, B::SPECIALTY_4}},
        {BT::BlackMarket, {B::INFORMATION, B::UPGRADE, B::SUTTDA, B::SLOTMACHINE, B::ROULETTE}},
        {BT::Church, {B::INFORMATION, B::UPGRADE, B::DONATE, B::RELIGION_0}},
        {BT::Mosque, {B::INFORMATION, B::UPGRADE, B::DONATE, B::RELIGION_1}},
        {BT::Temple, {B::INFORMATION, B::UPGRADE, B::DONATE, B::RELIGION_2}},
        {BT::TradingPost, {B::INFORMATION, B::UPGRADE, B::SPECIALTY_14}},
        {BT::Workshop, {B::INFORMATION, B::UPGRADE, B::SPECIALTY_0}},
        {BT::Library, {B::INFORMATION, B::UPGRADE, B::SPECIALTY_3}},
        {BT::SilkCraft, {B::INFORMATION, B::UPGRADE, B::SPECIALTY_16}},
        {BT::Distillery,
         {B::INFORMATION, B::UPGRADE, B::ALCHEMY_ELIXIR, B::ALCHEMY_ENCHANT, B::ALCHEMY_EXPERIMENT,
          B::SPECIALTY_10}},
        {BT::Warehouse, {B::INFORMATION, B::UPGRADE, B::ARRANGE}},
        {BT::Farmhouse, {B::INFORMATION, B::UPGRADE, B::TAX, B::SPECIALTY_8}},
        {BT::Sawmill, {B::INFORMATION, B::UPGRADE, B::LOG, B::SPECIALTY_7}},
        {BT::Quarry, {B::INFORMATION, B::UPGRADE, B::QUARRY, B::SPECIALTY_13}},
        {BT::Furnace, {B::INFORMATION, B::UPGRADE, B::MINE, B::SPECIALTY_15}},
        {BT::Windmill, {B::INFORMATION, B::UPGRADE}},
        {BT::Hero, {B::ASSIGN, B::HERO_ITEM}},
    };
    return table;
}

// The size must grow with the entries: too many don't compile, while too few leave blank pairs at
// the end that `lookup` would still search. Several keys may share a gate, as the three RELIGION
// buttons do.
constexpr std::array<std::pair<Key, std::string_view>, 28> kGates{{
    {B::UPGRADE, "UPGRADE"},
    {B::TOWN_INFO, "TOWNINFO"},
    {B::HEROAUDIENCE, "NAMEDHERO"},
    {B::GATEWAY, "Challenge"},
    {B::HARDCOREGATEWAY, "BigWar"},
    {B::RESEARCH, "RESEARCH"},
    {B::RESEARCH_TOWN, "ResearchCity"},
    {B::APPOINT, "APPOINT"},
    {B::HEROBIRTH, "Reincarnation"},
    {B::COMPOSE, "Composition"},
    {B::DECOMPOSE, "Decomposition"},
    {B::TRADE, "Trade"},
    {B::DONATE, "Donate"},
    {B::RELIGION_0, "Religion"},
    {B::RELIGION_1, "Religion"},
    {B::RELIGION_2, "Religion"},
    {B::ALCHEMY_ELIXIR, "Enchant"},
    {B::ALCHEMY_ENCHANT, "UseElixir"},
    {B::ALCHEMY_EXPERIMENT, "Alchemize"},
    {B::ARRANGE, "Arrange"},
    {B::TAX, "CollectTax"},
    {B::LOG, "Log"},
    {B::QUARRY, "Quarry"},
    {B::MINE, "Mine"},
    {B::ARENA, "Arena"},
    {B::BWAR_REGIST, "BaseWar"},
    {B::SHOP, "SHOP"},
    {B::HERO, "HERO"},
}};

// The number is an id for `featureName`: SPECIALTY_1 gives 110, which is index 10 and so "Fur". A
// specialty without a row, such as SPECIALTY_0, has no feature.
constexpr std::array<std::pair<Key, int>, 9> kSpecialtyFeatures{{
    {B::SPECIALTY_1, 110},
    {B::SPECIALTY_4, 105},
    {B::SPECIALTY_5, 102},
    {B::SPECIALTY_7, 108},
    {B::SPECIALTY_8, 111},
    {B::SPECIALTY_9, 103},
    {B::SPECIALTY_10, 107},
    {B::SPECIALTY_13, 106},
    {B::SPECIALTY_15, 109},
}};

constexpr int kFirstFeature = 100;
// Position is meaning here: the entry at index i names feature 100 + i, so inserting or reordering
// a name shifts the ids after it.
constexpr std::array<std::string_view, 13> kFeatureNames{"Silk",  "Gear",   "Steel",   "Powder", "Book",
                                                         "Glass", "Coal",   "Liquor",  "Spice",  "Sulfur",
                                                         "Fur",   "Carpet", "Commerce"};

template <class Table>
auto lookup(const Table& table, Key key) -> std::optional<decltype(table[0].second)> {
    // A plain search from the front, so the first row wins if a key is entered twice.
    for (const auto& [k, value] : table)
        if (k == key) return value;
    return std::nullopt;
}

}  // namespace

const std::vector<Key>& keysOf(int setType) {
    const auto& table = sets();
    const auto it = table.find(setType);
    // The fallback needs `kMain` to stay in the table, as `at` throws without it. `kRegion` has an
    // empty entry of its own for the same reason: without it the region view would fall back to
    // the main buttons.
    return it == table.end() ? table.at(kMain) : it->second;
}

std::optional<std::string_view> gateKey(Key key) {
    return lookup(kGates, key);
}

std::optional<int> specialtyFeature(Key key) {
    return lookup(kSpecialtyFeatures, key);
}

std::optional<std::string_view> featureName(int featureId) {
    const int index = featureId - kFirstFeature;
    // The index is still signed here, so ids below 100 are caught: 99 gives -1 and no name, 112
    // gives 12 and the last name, 113 gives none.
    if (index < 0 || index >= static_cast<int>(kFeatureNames.size())) return std::nullopt;
    return kFeatureNames[static_cast<std::size_t>(index)];
}

}  // namespace ui::control::MenuSets
