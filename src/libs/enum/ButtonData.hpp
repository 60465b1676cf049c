/*
 * Holds the game's buttons in two parallel tables indexed by ButtonData::Key. kButtonDefs is fixed
 * at compile time and carries ids, picture names, sizes and caption keys. A ButtonData object
 * copies those rows into records and adds the captions from a TextSource. Code that needs just an
 * id can use idOf without building an object, while captions need a constructed ButtonData.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/enum/TextSource.hpp"

namespace libs::enum_ {

// Width and height of a button picture. Equality compares both members and also works in constant
// expressions.
struct IconSize {
    int w = 0;
    int h = 0;
    friend constexpr bool operator==(const IconSize&, const IconSize&) = default;
};

// A context-menu or HUD button with its caption as read from the texts.
struct ButtonRecord {
    // Not the same number as the Key, and not unique: EXCHANGE and BWAR_BATTLE both have id 0. An
    // id alone therefore cannot be turned back into a key.
    int id = 0;
    // A view of a string literal in kButtonDefs, so it stays valid for the whole run and copying a
    // record does not copy the text.
    std::string_view img;
    // Owned by the record, unlike `img`, because it comes from the texts at run time. Empty for a
    // button without a caption key.
    std::string name;
    // Left unset for most buttons; drawSize() then supplies the default, so read the size through
    // it.
    std::optional<IconSize> size;

    // "res/image/ui/ingame/ingame_icon_" + img + "_off.png"
    std::string iconPath() const;
    // The record's own size, or 120 x 150.
    IconSize drawSize() const;
};

// The menu and HUD buttons. The captions are looked up once, when the table is built.
class ButtonData {
  public:
    // Each value is the row number in kButtonDefs and in records_, so the order here and the order
    // of the rows must change together. Keys are positions, not ids: UPGRADE is key 16 but has id
    // 34.
    enum Key : std::uint8_t {
        EXCHANGE,
        BWAR_REGIST,
        COMPOSE,
        DECOMPOSE,
        DONATE,
        EXPANSION,
        INFORMATION,
        LOG,
        MINE,
        PATROL,
        QUARRY,
        RESEARCH,
        RESEARCH_TOWN,
        TAX,
        TRADE,
        TRAIN,
        UPGRADE,
        BUILD,
        ASSIGN,
        ARRANGE,
        ARENA,
        APPOINT,
        ALCHEMY_EXPERIMENT,
        ALCHEMY_ENCHANT,
        ALCHEMY_ELIXIR,
        // The three religion keys are consecutive and so are their ids, 59 to 61. They share one
        // picture and differ in their captions.
        RELIGION_0,
        RELIGION_1,
        RELIGION_2,
        REGION,
        WORLD,
        TOWN,
        // The one button without a caption key, so its record's name stays empty.
        CHAT,
        // HERO and HERO_ITEM draw the same "hero" picture, but HERO is 110 x 110 with id 66, while
        // HERO_ITEM has the default size and id 900.
        HERO,
        NEWS,
        OPTION,
        QUEST,
        SHOP,
        SOLDIER,
        ROULETTE,
        SUTTDA,
        SLOTMACHINE,
        WAR_NPC,
        WAR_PC,
        MAP_RESET,
        MOVE_REGION,
        TOWN_INFO,
        GATEWAY,
        // This key and HEROBIRTH have caption keys that do not follow the "BUTTONDATA_" + name
        // pattern, so a caption key has to be read from the table and not composed from the name.
        HEROAUDIENCE,
        HEROBIRTH,
        HARDCOREGATEWAY,
        HERO_ITEM,
        // The numbers have gaps: 2, 6, 11 and 12 are absent. SPECIALTY_0 + 2 is therefore
        // SPECIALTY_3, and a specialty number cannot be added to the first key. The ids do follow
        // the number, as 100 + n.
        SPECIALTY_0,
        SPECIALTY_1,
        SPECIALTY_3,
        SPECIALTY_4,
        SPECIALTY_5,
        SPECIALTY_7,
        SPECIALTY_8,
        SPECIALTY_9,
        SPECIALTY_10,
        SPECIALTY_13,
        SPECIALTY_14,
        SPECIALTY_15,
        SPECIALTY_16,
        // From here to REGIONINFO every row uses the "hero" picture, so these buttons cannot be
        // told apart by `img`.
        BWAR_BATTLE,
        BWAR_RANK,
        DISPATCH,
        DISPATCH_MULTI,
        IDLEHERO,
        MARCH,
        ORDER,
        RECRUIT,
        TERRINFO,
        TRADE_CANCEL,
        TRADE_CLOSE,
        TRADE_CONFIRM,
        TRANSPORT,
        BASEWARINFO,
        REGIONINFO,
        ZEB,
        // Has to stay last: it equals the number of keys, now 80, and sizes both tables. It is not
        // a button, and using it as an index would read past the end.
        kKeyCount
    };

    // The compile-time half of a button. It holds views and plain values only, which lets the
    // whole table be constexpr.
    struct Def {
        // Repeats the row's position so that the order can be checked at compile time.
        Key key;
        // The key's spelling as text, which findKey compares against.
        std::string_view name;
        int id;
        std::string_view img;
        std::optional<IconSize> size;
        std::string_view captionKey;  // "UI" text of the caption; empty for no caption
    };

    // Defined below kButtonDefs because its body reads that table. Constant expressions can use
    // it, and idOf, only after that definition.
    static constexpr const Def& def(Key key);
    static constexpr int idOf(Key key) { return def(key).id; }
    // Matches the whole name, including case, by a search from the first row. An unknown name
    // gives nullopt, so test the result before using it as a key.
    static std::optional<Key> findKey(std::string_view name);

    // Reads the texts during construction and keeps no reference to them. Captions do not follow a
    // later change of the texts; that takes a new ButtonData.
    explicit ButtonData(const TextSource& texts);

    // Does no range check, so the key must be below kKeyCount. The reference is valid as long as
    // this object lives.
    const ButtonRecord& operator[](Key key) const { return records_[key]; }

  private:
    // Same positions as kButtonDefs; the constructor fills every entry.
    std::array<ButtonRecord, kKeyCount> records_;
};

// To add a button, put its key before kKeyCount and its row at the same position here. Too many
// rows do not compile. A forgotten row leaves a zeroed one at the end, whose key 0 fails the order
// check in ButtonData.cpp. The UPGRADE row shows the pattern: id 34, and picture "upgrade", which
// becomes "res/image/ui/ingame/ingame_icon_upgrade_off.png".
inline constexpr std::array<ButtonData::Def, ButtonData::kKeyCount> kButtonDefs{{
    {ButtonData::EXCHANGE, "EXCHANGE", 0, "exchange", {}, "BUTTONDATA_EXCHANGE"},
    {ButtonData::BWAR_REGIST, "BWAR_REGIST", 2, "basewar", {}, "BUTTONDATA_BWAR_REGIST"},
    {ButtonData::COMPOSE, "COMPOSE", 3, "compose", {}, "BUTTONDATA_COMPOSE"},
    {ButtonData::DECOMPOSE, "DECOMPOSE", 5, "decompose", {}, "BUTTONDATA_DECOMPOSE"},
    {ButtonData::DONATE, "DONATE", 9, "donate", {}, "BUTTONDATA_DONATE"},
    {ButtonData::EXPANSION, "EXPANSION", 10, "expansionwar", {}, "BUTTONDATA_EXPANSION"},
    {ButtonData::INFORMATION, "INFORMATION", 12, "inform", {}, "BUTTONDATA_INFORMATION"},
    {ButtonData::LOG, "LOG", 13, "log", {}, "BUTTONDATA_LOG"},
    {ButtonData::MINE, "MINE", 15, "mine", {}, "BUTTONDATA_MINE"},
    {ButtonData::PATROL, "PATROL", 20, "patrol", {}, "BUTTONDATA_PATROL"},
    {ButtonData::QUARRY, "QUARRY", 21, "quarry", {}, "BUTTONDATA_QUARRY"},
    {ButtonData::RESEARCH, "RESEARCH", 24, "research", {}, "BUTTONDATA_RESEARCH"},
    {ButtonData::RESEARCH_TOWN, "RESEARCH_TOWN", 25, "research_town", {}, "BUTTONDATA_RESEARCH_TOWN"},
    {ButtonData::TAX, "TAX", 26, "tex", {}, "BUTTONDATA_TAX"},
    {ButtonData::TRADE, "TRADE", 28, "trade", {}, "BUTTONDATA_TRADE"},
    {ButtonData::TRAIN, "TRAIN", 32, "train", {}, "BUTTONDATA_TRAIN"},
    {ButtonData::UPGRADE, "UPGRADE", 34, "upgrade", {}, "BUTTONDATA_UPGRADE"},
    {ButtonData::BUILD, "BUILD", 35, "hero", {}, "BUTTONDATA_BUILD"},
    {ButtonData::ASSIGN, "ASSIGN", 37, "assign", {}, "BUTTONDATA_ASSIGN"},
    {ButtonData::ARRANGE, "ARRANGE", 38, "arrange", {}, "BUTTONDATA_ARRANGE"},
    {ButtonData::ARENA, "ARENA", 39, "arena", {}, "BUTTONDATA_ARENA"},
    {ButtonData::APPOINT, "APPOINT", 40, "appoint", {}, "BUTTONDATA_APPOINT"},
    {ButtonData::ALCHEMY_EXPERIMENT,
     "ALCHEMY_EXPERIMENT",
     41,
     "alchemy_experiment",
     {},
     "BUTTONDATA_ALCHEMY_EXPERIMENT"},
    {ButtonData::ALCHEMY_ENCHANT, "ALCHEMY_ENCHANT", 42, "alchemy_elixir", {}, "BUTTONDATA_ALCHEMY_ENCHANT"},
    {ButtonData::ALCHEMY_ELIXIR, "ALCHEMY_ELIXIR", 43, "alchemy_enchant", {}, "BUTTONDATA_ALCHEMY_ELIXIR"},
    {ButtonData::RELIGION_0, "RELIGION_0", 59, "religion", {}, "BUTTONDATA_RELIGION_0"},
    {ButtonData::RELIGION_1, "RELIGION_1", 60, "religion", {}, "BUTTONDATA_RELIGION_1"},
    {ButtonData::RELIGION_2, "RELIGION_2", 61, "religion", {}, "BUTTONDATA_RELIGION_2"},
    {ButtonData::REGION, "REGION", 62, "area", IconSize{110, 110}, "BUTTONDATA_REGION"},
    {ButtonData::WORLD, "WORLD", 63, "world", IconSize{110, 110}, "BUTTONDATA_WORLD"},
    {ButtonData::TOWN, "TOWN", 64, "town", IconSize{110, 110}, "BUTTONDATA_TOWN"},
    {ButtonData::CHAT, "CHAT", 65, "chat", IconSize{110, 110}, ""},
    {ButtonData::HERO, "HERO", 66, "hero", IconSize{110, 110}, "BUTTONDATA_HERO"},
    {ButtonData::NEWS, "NEWS", 67, "mail", IconSize{110, 110}, "BUTTONDATA_NEWS"},
    {ButtonData::OPTION, "OPTION", 68, "option", IconSize{110, 110}, "BUTTONDATA_OPTION"},
    {ButtonData::QUEST, "QUEST", 69, "quest", {}, "BUTTONDATA_QUEST"},
    {ButtonData::SHOP, "SHOP", 70, "shop", IconSize{110, 110}, "BUTTONDATA_SHOP"},
    {ButtonData::SOLDIER, "SOLDIER", 71, "soldier", {}, "BUTTONDATA_SOLDIER"},
    {ButtonData::ROULETTE, "ROULETTE", 72, "roulette", {}, "BUTTONDATA_ROULETTE"},
    {ButtonData::SUTTDA, "SUTTDA", 73, "cardgame", {}, "BUTTONDATA_SUTTDA"},
    {ButtonData::SLOTMACHINE, "SLOTMACHINE", 74, "slotmachine", {}, "BUTTONDATA_SLOTMACHINE"},
    {ButtonData::WAR_NPC, "WAR_NPC", 75, "npc", {}, "BUTTONDATA_WAR_NPC"},
    {ButtonData::WAR_PC, "WAR_PC", 76, "pc", {}, "BUTTONDATA_WAR_PC"},
    {ButtonData::MAP_RESET, "MAP_RESET", 77, "areasearch", {}, "BUTTONDATA_MAP_RESET"},
    {ButtonData::MOVE_REGION, "MOVE_REGION", 78, "area_changes", {}, "BUTTONDATA_MOVE_REGION"},
    {ButtonData::TOWN_INFO, "TOWN_INFO", 79, "town_info", {}, "BUTTONDATA_TOWN_INFO"},
    {ButtonData::GATEWAY, "GATEWAY", 80, "gateway", {}, "BUTTONDATA_GATEWAY"},
    {ButtonData::HEROAUDIENCE, "HEROAUDIENCE", 82, "reception", {}, "BUTTONDATA_NAMEDHERO"},
    {ButtonData::HEROBIRTH, "HEROBIRTH", 83, "revival", {}, "BUTTON_REINCARNATION"},
    {ButtonData::HARDCOREGATEWAY, "HARDCOREGATEWAY", 84, "bigwar", {}, "BUTTONDATA_HARDCOREGATEWAY"},
    {ButtonData::HERO_ITEM, "HERO_ITEM", 900, "hero", {}, "BUTTONDATA_HERO_ITEM"},
    {ButtonData::SPECIALTY_0, "SPECIALTY_0", 100, "specialty_0", {}, "BUTTONDATA_SPECIALTY_0"},
    {ButtonData::SPECIALTY_1, "SPECIALTY_1", 101, "specialty_1", {}, "BUTTONDATA_SPECIALTY_1"},
    {ButtonData::SPECIALTY_3, "SPECIALTY_3", 103, "specialty_3", {}, "BUTTONDATA_SPECIALTY_3"},
    {ButtonData::SPECIALTY_4, "SPECIALTY_4", 104, "specialty_4", {}, "BUTTONDATA_SPECIALTY_4"},
    {ButtonData::SPECIALTY_5, "SPECIALTY_5", 105, "specialty_5", {}, "BUTTONDATA_SPECIALTY_5"},
    {ButtonData::SPECIALTY_7, "SPECIALTY_7", 107, "specialty_7", {}, "BUTTONDATA_SPECIALTY_7"},
    {ButtonData::SPECIALTY_8, "SPECIALTY_8", 108, "specialty_8", {}, "BUTTONDATA_SPECIALTY_8"},
    {ButtonData::SPECIALTY_9, "SPECIALTY_9", 109, "specialty_9", {}, "BUTTONDATA_SPECIALTY_9"},
    {ButtonData::SPECIALTY_10, "SPECIALTY_10", 110, "specialty_10", {}, "BUTTONDATA_SPECIALTY_10"},
    {ButtonData::SPECIALTY_13, "SPECIALTY_13", 113, "specialty_13", {}, "BUTTONDATA_SPECIALTY_13"},
    {ButtonData::SPECIALTY_14, "SPECIALTY_14", 114, "specialty_14", {}, "BUTTONDATA_SPECIALTY_14"},
    {ButtonData::SPECIALTY_15, "SPECIALTY_15", 115, "specialty_15", {}, "BUTTONDATA_SPECIALTY_15"},
    {ButtonData::SPECIALTY_16, "SPECIALTY_16", 116, "specialty_16", {}, "BUTTONDATA_SPECIALTY_16"},
    {ButtonData::BWAR_BATTLE, "BWAR_BATTLE", 0, "hero", {}, "BUTTONDATA_BWAR_BATTLE"},
    {ButtonData::BWAR_RANK, "BWAR_RANK", 1, "hero", {}, "BUTTONDATA_BWAR_RANK"},
    {ButtonData::DISPATCH, "DISPATCH", 7, "hero", {}, "BUTTONDATA_DISPATCH"},
    {ButtonData::DISPATCH_MULTI, "DISPATCH_MULTI", 8, "hero", {}, "BUTTONDATA_DISPATCH_MULTI"},
    {ButtonData::IDLEHERO, "IDLEHERO", 11, "hero", {}, "BUTTONDATA_IDLEHERO"},
    {ButtonData::MARCH, "MARCH", 14, "hero", {}, "BUTTONDATA_MARCH"},
    {ButtonData::ORDER, "ORDER", 19, "hero", {}, "BUTTONDATA_ORDER"},
    {ButtonData::RECRUIT, "RECRUIT", 22, "hero", {}, "BUTTONDATA_RECRUIT"},
    {ButtonData::TERRINFO, "TERRINFO", 27, "hero", {}, "BUTTONDATA_TERRINFO"},
    {ButtonData::TRADE_CANCEL, "TRADE_CANCEL", 29, "hero", {}, "BUTTONDATA_TRADE_CANCEL"},
    {ButtonData::TRADE_CLOSE, "TRADE_CLOSE", 30, "hero", {}, "BUTTONDATA_TRADE_CLOSE"},
    {ButtonData::TRADE_CONFIRM, "TRADE_CONFIRM", 31, "hero", {}, "BUTTONDATA_TRADE_CONFIRM"},
    {ButtonData::TRANSPORT, "TRANSPORT", 33, "hero", {}, "BUTTONDATA_TRANSPORT"},
    {ButtonData::BASEWARINFO, "BASEWARINFO", 36, "hero", {}, "BUTTONDATA_BASEWARINFO"},
    {ButtonData::REGIONINFO, "REGIONINFO", 57, "hero", {}, "BUTTONDATA_REGIONINFO"},
    {ButtonData::ZEB, "ZEB", 81, "zeb", {}, "BUTTONDATA_ZEB"},
}};

// A direct index and no search: def(ButtonData::UPGRADE) is row 16. This is correct only while the
// rows follow the key order.
constexpr const ButtonData::Def& ButtonData::def(Key key) {
    return kButtonDefs[key];
}

}  // namespace libs::enum_
