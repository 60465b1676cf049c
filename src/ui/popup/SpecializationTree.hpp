#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ui::popup::specialization {

// The tree's 14 nodes, numbered 1 to 14 in four tiers (1-4, 5-7, 8-10, 11-14). Every race has the same
// shape with ids of its own.
inline constexpr int kNodes = 14;

struct Node {
    int tier;
    std::array<int, 3> ids;          // the specialization id by race 0, 1, 2
    std::vector<int> prerequisites;  // nodes of which one must be above level 0; none for tier 1
    double column;                   // 1 to 4; halves stand between two columns
};

// Node `node` (1 to 14).
const Node& node(int node);
// The node's specialization id for the race; race 0's for a race the tree does not know.
int specializationId(int node, int raceId);
// The levels of nodes 1 to 14 (entry 0 unused) from the user record's `ResearchLvT`, where specialization
// id i stands at entry i - 100.
std::array<int, kNodes + 1> levels(const nlohmann::json& user, int raceId);
// Whether the tree lets the node be raised: no prerequisites or one of them above level 0, and no other
// node of its tier above level 0.
bool mayRaise(int node, const std::array<int, kNodes + 1>& levels);
// The suffix of the connector image of a pair (upper node, lower node); nothing for a pair the tree does
// not link.
std::optional<std::string> connector(int upper, int lower);
// The raised nodes in node order, linked each with the next.
std::vector<std::pair<int, int>> path(const std::array<int, kNodes + 1>& levels);

}  // namespace ui::popup::specialization
