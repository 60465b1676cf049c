// The specialization tree's shape: the race's ids, the rule that lets a node be raised, and the connectors
// of the path of raised nodes.
#include <gtest/gtest.h>

#include <map>

#include "ui/popup/SpecializationTree.hpp"

namespace {

namespace tree = ui::popup::specialization;
using Levels = std::array<int, tree::kNodes + 1>;

// Nodes count from 1, so the array has kNodes + 1 slots and slot 0 stays unused. A node missing
// from the map keeps level 0, which reads as not raised.
Levels raised(const std::map<int, int>& nodes) {
    Levels levels{};
    for (const auto& [node, level] : nodes) levels[static_cast<std::size_t>(node)] = level;
    return levels;
}

TEST(SpecializationTree, RaceOneHasItsOwnIdsInNodeOrder) {
    std::vector<int> ids;
    for (int n = 1; n <= tree::kNodes; ++n) ids.push_back(tree::specializationId(n, 1));
    EXPECT_EQ(ids, (std::vector<int>{111, 115, 102, 103, 104, 123, 106, 118, 112, 107, 100, 101, 113, 121}));
    EXPECT_EQ(tree::specializationId(6, 2), 120);
    EXPECT_EQ(tree::specializationId(6, 9), 116) << "an unknown race reads race 0's tree";
}

TEST(SpecializationTree, LevelsComeFromTheEntriesOfTheRacesIds) {
    nlohmann::json user{{"ResearchLvT", nlohmann::json::array()}};
    // The array's index is the id minus 100. Writing index 23 of an empty json array fills 0 to 22
    // with null, so the lookup also has to read null entries as level 0.
    user["ResearchLvT"][23] = 2;  // id 123: node 6 of race 1
    user["ResearchLvT"][2] = 1;   // id 102: node 3 of every race
    const Levels levels = tree::levels(user, 1);
    EXPECT_EQ(levels[6], 2);
    EXPECT_EQ(levels[3], 1);
    // The same record gives another answer here because index 16, for id 116, holds only such a
    // null.
    EXPECT_EQ(tree::levels(user, 0)[6], 0) << "race 0's node 6 is id 116";
    EXPECT_EQ(tree::levels(nlohmann::json{{"ResearchLvT", "none"}}, 0), Levels{});
}

TEST(SpecializationTree, MayRaiseFollowsTheBranchesAndOneNodePerTier) {
    struct Case {
        const char* name;
        std::map<int, int> levels;
        std::vector<int> mayRaise;
    };
    // A raised node stays open for further levels while its tier's other nodes close. With 3, 7
    // and 10 raised, nodes 1, 2 and 4 are shut by node 3, and 13 and 14 open behind 10.
    const std::vector<Case> cases{
        {"nothing raised", {}, {1, 2, 3, 4}},
        {"node 2 raised", {{2, 1}}, {2, 5}},
        {"node 2 raised higher", {{2, 3}}, {2, 5}},
        {"path 3, 7, 10", {{3, 1}, {7, 1}, {10, 2}}, {3, 7, 10, 13, 14}},
        {"node 4 opens 6 and 7", {{4, 1}}, {4, 6, 7}},
    };
    for (const Case& c : cases) {
        std::vector<int> open;
        for (int n = 1; n <= tree::kNodes; ++n)
            if (tree::mayRaise(n, raised(c.levels))) open.push_back(n);
        EXPECT_EQ(open, c.mayRaise) << c.name;
    }
}

TEST(SpecializationTree, ThePathDrawsTheConnectorOfEachLinkedPair) {
    // The level plays no part in the path: node 7 at level 2 links just as 3 and 10 do at level 1.
    const auto path = tree::path(raised({{3, 1}, {7, 2}, {10, 1}}));
    ASSERT_EQ(path, (std::vector<std::pair<int, int>>{{3, 7}, {7, 10}}));
    EXPECT_EQ(tree::connector(3, 7), "2_left");
    EXPECT_EQ(tree::connector(7, 10), "_right");
    EXPECT_EQ(tree::connector(1, 2), std::nullopt) << "nodes of one tier are not linked";
    // The empty braces make a zero-filled Levels, so no node is raised and no pair is linked.
    EXPECT_TRUE(tree::path({}).empty());
}

}  // namespace
