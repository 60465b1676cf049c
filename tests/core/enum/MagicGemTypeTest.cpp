/*
 * Checks how MagicGemType builds its price records from two inputs: a coin table obtained through
 * a reader callback and texts obtained through a TextSource. The fixture owns both inputs, and
 * build() wires them in. Construction already performs one load; later init() calls reload the
 * prices and rebuild the texts. Tests therefore change coinRows or texts between build() and
 * init() to see what is kept and what is refreshed.
 */
#include "libs/enum/MagicGemType.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/enum/FakeTexts.hpp"

namespace libs::enum_ {
namespace {

using nlohmann::json;

// The coin is taken as json rather than int so that tests can also pass strings, negatives and
// fractions.
json coinRow(int type, json coin) {
    return {{"type", type}, {"coin", std::move(coin)}, {"cnt", 1}, {"coinprice", 0}};
}

// Rows of types 0 to 52 priced 100 + type, listed last type first.
json reversedCoinTable() {
    json rows = json::array();
    // In this order index 0 holds type 52 at price 152, so code that used the type as an index
    // would price ARRANGE at 152 instead of 100.
    for (int type = 52; type >= 0; --type) rows.push_back(coinRow(type, 100 + type));
    return rows;
}

class MagicGemTypeTest : public ::testing::Test {
  protected:
    MagicGemTypeTest() {
        // {0} receives the cost and {1} the description. DONATE, PATROL and VISITHERO get no
        // description row, so theirs become " ".
        texts.add("UI", "MAGICGEM_BASE", {"", "{0} gems: {1}?"});
        texts.add("UI", "MAGICGEM_ARRANGE", {"", "arrange now"});
        texts.add("UI", "MAGICGEM_STAMINA", {"", "refill stamina"});
        texts.add("UI", "MAGICGEM_AREASEARCH", {"", "reset the map"});
    }

    MagicGemType build() {
        // The callback captures the fixture and returns coinRows as it stands at the time of the
        // call, which lets a later init() see edited rows. It also logs the reader name it was
        // asked for.
        return MagicGemType(texts.source(), [this](std::string_view reader) {
            readers.emplace_back(reader);
            return coinRows;
        });
    }

    enum_test::FakeTexts texts;
    json coinRows = reversedCoinTable();
    std::vector<std::string> readers;
};

TEST_F(MagicGemTypeTest, RecordsNameTheirActionAndDescription) {
    struct Case {
        MagicGemType::Key key;
        std::string_view name;
        int id;
        std::string_view descKey;
    };
    const MagicGemType gems = build();
    // The numbered STAMINA_COIN records have ids of their own but share the description key of
    // STAMINA.
    for (const Case& c : {Case{MagicGemType::ARRANGE, "ARRANGE", 0, "MAGICGEM_ARRANGE"},
                          Case{MagicGemType::DONATE, "DONATE", 1, "MAGICGEM_DONATE"},
                          Case{MagicGemType::PATROL, "PATROL", 6, "MAGICGEM_PATROL"},
                          Case{MagicGemType::STAMINA, "STAMINA", 8, "MAGICGEM_STAMINA"},
                          Case{MagicGemType::AREASEARCH, "AREASEARCH", 15, "MAGICGEM_AREASEARCH"},
                          Case{MagicGemType::VISITHERO, "VISITHERO", 17, "MAGICGEM_VISITHERO"},
                          Case{MagicGemType::STAMINA_COIN_1, "STAMINA_COIN_1", 18, "MAGICGEM_STAMINA"},
                          Case{MagicGemType::STAMINA_COIN_6, "STAMINA_COIN_6", 23, "MAGICGEM_STAMINA"}}) {
        EXPECT_EQ(gems[c.key].name, c.name);
        EXPECT_EQ(gems[c.key].id, c.id);
        EXPECT_EQ(gems[c.key].descKey, c.descKey);
    }
    EXPECT_EQ(gems.records().size(), 12u);
    // No init() was called here, so the single entry comes from construction.
    EXPECT_EQ(readers, std::vector<std::string>{"ShopService.getCoinPrice"});
}

TEST_F(MagicGemTypeTest, PricesComeFromTheRowOfTheActionTypeWhateverTheStoredOrder) {
    const MagicGemType gems = build();
    for (const MagicGemRecord& record : gems.records()) {
        EXPECT_EQ(record.cost, 100 + record.id) << record.name;
        EXPECT_EQ(record.orgCost, 100 + record.id) << record.name;
    }
    // STAMINA_COIN_3 has id 18 + 2 = 20, hence the price 100 + 20 = 120.
    EXPECT_EQ(gems[MagicGemType::STAMINA_COIN_3].cost, 120);
    EXPECT_EQ(gems[MagicGemType::STAMINA_COIN_3].str, "120 gems: refill stamina?");
    EXPECT_EQ(gems[MagicGemType::AREASEARCH].str, "115 gems: reset the map?");
    EXPECT_EQ(gems[MagicGemType::VISITHERO].desc, " ");
}

TEST_F(MagicGemTypeTest, GapInTheCoinTableDoesNotShiftPrices) {
    // With type 5 gone, the array is one shorter and position no longer follows type by a fixed
    // rule; PATROL must still find type 6 at 106.
    coinRows.erase(std::ranges::find_if(coinRows, [](const json& row) { return row["type"] == 5; }));
    const MagicGemType gems = build();
    EXPECT_EQ(gems[MagicGemType::PATROL].cost, 106);
    EXPECT_EQ(gems[MagicGemType::STAMINA_COIN_3].cost, 120);
}

TEST_F(MagicGemTypeTest, FirstPriceStaysWhileLaterRunsRebuildTheText) {
    MagicGemType gems = build();
    coinRows = json::array({coinRow(0, 7)});
    texts.add("UI", "MAGICGEM_BASE", {"", "Pay {0} for {1}"});

    // init() returns the names of records that found no price in this run. Only type 0 has a row
    // now, so 11 of the 12 are reported, even though they keep their earlier cost.
    EXPECT_EQ(gems.init().size(), 11u);

    // The first cost is kept while orgCost follows the table, and the text is rebuilt from the
    // kept cost: 100, not 7.
    EXPECT_EQ(gems[MagicGemType::ARRANGE].cost, 100);
    EXPECT_EQ(gems[MagicGemType::ARRANGE].orgCost, 7);
    EXPECT_EQ(gems[MagicGemType::ARRANGE].str, "Pay 100 for arrange now");
    EXPECT_EQ(gems[MagicGemType::STAMINA].str, "Pay 108 for refill stamina");
}

TEST_F(MagicGemTypeTest, DescriptionsAreReadOnlyOnce) {
    MagicGemType gems = build();
    gems.init();
    // Counts across construction and init() together. The base template is not cached this way, as
    // the changed wording in the previous test shows.
    const auto arrangeReads =
        std::ranges::count(texts.lookups(), enum_test::FakeTexts::Key{"UI", "MAGICGEM_ARRANGE"});
    EXPECT_EQ(arrangeReads, 1);
}

TEST_F(MagicGemTypeTest, RecordWithoutPriceRowKeepsZeroUntilARowAppears) {
    coinRows = json::array({coinRow(0, 30)});
    MagicGemType gems = build();
    EXPECT_EQ(gems[MagicGemType::DONATE].cost, 0);
    // The two spaces come from the template's own space followed by the " " of the missing
    // description.
    EXPECT_EQ(gems[MagicGemType::DONATE].str, "0 gems:  ?");

    coinRows.push_back(coinRow(1, 45));
    const std::vector<std::string_view> unpriced = gems.init();
    // A cost of 0 counts as not yet priced, so the first usable row still sets it.
    EXPECT_EQ(gems[MagicGemType::DONATE].cost, 45);
    EXPECT_EQ(std::ranges::count(unpriced, "DONATE"), 0);
    EXPECT_EQ(std::ranges::count(unpriced, "PATROL"), 1);
}

TEST_F(MagicGemTypeTest, MalformedCoinRowsLeaveRecordsUnpriced) {
    // The first three tables are not arrays. The last is an array whose rows each break one rule:
    // not an object, a coin that is text, negative or fractional, a type that is text, or no type
    // at all.
    for (const json& rows :
         {json(nullptr), json::object(), json("rows"),
          json::array({json(nullptr), json(3), coinRow(0, "12"), coinRow(0, -5), coinRow(0, 1.5),
                       json{{"type", "0"}, {"coin", 12}}, json{{"coin", 12}}})}) {
        coinRows = rows;
        MagicGemType gems = build();
        EXPECT_EQ(gems.init().size(), 12u) << rows.dump();
        EXPECT_EQ(gems[MagicGemType::ARRANGE].cost, 0) << rows.dump();
    }
}

TEST_F(MagicGemTypeTest, WholeNumberStoredAsRealIsAPrice) {
    // 25.0 has no fractional part and is accepted, unlike the 1.5 rejected above.
    coinRows = json::array({coinRow(0, 25.0)});
    EXPECT_EQ(build()[MagicGemType::ARRANGE].cost, 25);
}

}  // namespace
}  // namespace libs::enum_
