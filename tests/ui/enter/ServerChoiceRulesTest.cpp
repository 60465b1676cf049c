/*
 * Checks the server choice and the character name rules against hand-made JSON, with no scene
 * involved. Preselection and ordering answer with positions in the list, which the tests turn back
 * into Ids before comparing. Randomness comes from a generator seeded with the draw number, so a
 * failing draw can be repeated. The last tests feed replies of the wrong shape and names holding a
 * forbidden word.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/CharacterName.hpp"
#include "ui/ServerListing.hpp"

namespace {

using nlohmann::json;

json server(int id, int status) {
    return {{"Id", id},
            {"Name", "S" + std::to_string(id)},
            {"Status", status},
            {"Url", "http://s/" + std::to_string(id)}};
}

// `preselected` is a position in the list, not an Id: position 1 in the eight-server list below is
// server 2.
std::vector<int> idsInOrder(const json& list, std::size_t preselected, platform::Random& random) {
    std::vector<int> ids;
    for (const auto index : ui::listingOrder(list, preselected, random)) ids.push_back(list[index]["Id"]);
    return ids;
}

TEST(ServerListingTest, PreselectionPrefersTheLastServerThenANormalOne) {
    struct Case {
        const char* name;
        json list;
        std::optional<int64_t> last;
        int expectedId;
    };
    // A last Id that is no longer listed leads to the first entry, not to a normal one: with 9
    // remembered the answer is server 1, although server 3 is normal. Without a last server,
    // status 1 wins, and if none has it the first entry is taken.
    const std::vector<Case> cases{
        {"the last server", json{server(1, 1), server(2, 2), server(3, 1)}, 2, 2},
        {"a last server gone from the list", json{server(1, 0), server(3, 1)}, 9, 1},
        {"no normal server", json{server(1, 0), server(2, 3), server(3, 2)}, std::nullopt, 1},
        {"the only normal server", json{server(1, 0), server(2, 3), server(3, 1)}, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        // Each case has one right answer, so it must hold whatever the seed.
        for (std::uint64_t draw = 0; draw < 20; ++draw) {
            platform::Random random(draw);
            const auto chosen = ui::preselectServer(c.list, c.last, random);
            EXPECT_EQ(c.list[chosen]["Id"], c.expectedId) << c.name << ", draw " << draw;
        }
    }
}

TEST(ServerListingTest, ListsThePreselectedFirstThenNormalBusyFullAndMaintenance) {
    // Server 5 has status 7, which has no place in the order, so eight entries give seven
    // positions.
    const json list{server(1, 0), server(2, 3), server(3, 2), server(4, 1),
                    server(5, 7), server(6, 1), server(7, 1), server(8, 3)};
    std::set<std::vector<int>> orders;
    for (std::uint64_t draw = 0; draw < 40; ++draw) {
        platform::Random random(draw);
        const auto ids = idsInOrder(list, 1, random);
        ASSERT_EQ(ids.size(), 7u) << "a server of an unknown status gets no button";
        EXPECT_EQ(ids.front(), 2) << "the preselected one first, whatever its status";
        // Servers 4, 6 and 7 are shuffled among themselves, so they are compared as a set.
        EXPECT_EQ(std::set<int>(ids.begin() + 1, ids.begin() + 4), (std::set<int>{4, 6, 7}));
        // Busy before the full one that is not preselected, maintenance last.
        EXPECT_EQ(std::vector<int>(ids.begin() + 4, ids.end()), (std::vector<int>{3, 8, 1}));
        orders.insert(ids);
    }
    EXPECT_GT(orders.size(), 1u) << "the normal servers come in random order";
}

TEST(ServerListingTest, StatusWordsAndStart) {
    struct Case {
        int64_t status;
        const char* word;
        bool startEnabled;
    };
    for (const Case& c : {Case{0, "점검중", false}, Case{1, "정상", true}, Case{2, "혼잡", true},
                          Case{3, "꽉참", false}, Case{4, "확인중", false}, Case{-1, "확인중", false}}) {
        const ui::ServerStatus status = ui::serverStatusOf(c.status);
        EXPECT_EQ(status.word, c.word) << c.status;
        EXPECT_EQ(status.startEnabled, c.startEnabled) << c.status;
    }
}

TEST(ServerListingTest, MalformedRepliesGiveNothingUsable) {
    EXPECT_TRUE(ui::usableServers(json("")).empty());
    EXPECT_TRUE(ui::usableServers(json()).empty());
    EXPECT_TRUE(ui::usableServers(json{{"ECode", -1}}).empty());
    // Only the first entry is usable: 7 is no object, the third has a text Id and the fourth lacks
    // a Url.
    const json mixed{server(1, 1), 7, json{{"Id", "x"}, {"Url", "u"}, {"Status", 1}},
                     json{{"Id", 2}, {"Status", 1}}};
    const json usable = ui::usableServers(mixed);
    ASSERT_EQ(usable.size(), 1u);
    EXPECT_EQ(usable[0]["Id"], 1);

    EXPECT_EQ(ui::characterNameOf(json("Aldric")), "Aldric");
    EXPECT_EQ(ui::characterNameOf(json{{"value", "Brenna"}}), "Brenna");
    EXPECT_FALSE(ui::characterNameOf(json{{"value", 3}}));
    EXPECT_FALSE(ui::characterNameOf(json()));
}

TEST(CharacterNameTest, ForbiddenWordsAnywhereInTheName) {
    const platform::Rows words{{{"txt", "admin"}}, {{"txt", "운영자"}}, {{"txt", ""}}, {{"other", 1}}};
    struct Case {
        const char* name;
        bool refused;
    };
    // A word is found inside a longer name, but case and spaces count: admin is refused while
    // Admin and adm in pass.
    for (const Case& c : {Case{"admin", true}, Case{"superadminx", true}, Case{"나는운영자다", true},
                          Case{"Admin", false}, Case{"adm in", false}, Case{"Aldric", false}}) {
        EXPECT_EQ(ui::containsForbiddenWord(c.name, words), c.refused) << c.name;
    }
}

}  // namespace
