/*
 * Answers questions about the tree from two fixed tables, one of nodes and one of links, and keeps
 * no state between calls. A caller first turns the user record into a level array with levels(),
 * then passes that array to mayRaise() or path(). The pairs from path() are meant for connector(),
 * which may have no image for them. Node numbers start at 1 throughout, so entry 0 of a level
 * array is unused.
 */
#include "ui/popup/SpecializationTree.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"

namespace ui::popup::specialization {

namespace {

// The lowest id in the node table, so subtracting it never gives a negative index.
constexpr int kFirstId = 100;

// Position is identity here: entry 0 is node 1, so reordering the rows would renumber the tree.
const std::array<Node, kNodes>& nodes() {
    static const std::array<Node, kNodes> table{{
        {1, {108, 111, 124}, {}, 1},
        {1, {122, 115, 125}, {}, 2},
        {1, {102, 102, 102}, {}, 3},
        {1, {103, 103, 103}, {}, 4},
        {2, {104, 104, 104}, {1, 2}, 1.5},
        {2, {116, 123, 120}, {3, 4}, 3},
        {2, {106, 106, 106}, {3, 4}, 4},
        {3, {105, 118, 127}, {5}, 1},
        {3, {114, 112, 119}, {5}, 2},
        {3, {117, 107, 126}, {6, 7}, 3.5},
        {4, {100, 100, 100}, {8, 9}, 1},
        {4, {101, 101, 101}, {8, 9}, 2},
        {4, {109, 113, 128}, {10}, 3},
        {4, {110, 121, 129}, {10}, 4},
    }};
    return table;
}

struct Link {
    int upper, lower;
    const char* suffix;
};

// Each pair repeats a prerequisite from the node table; a change to one table needs the same
// change in the other.
constexpr std::array<Link, 16> kLinks{{
    {1, 5, "_left"},
    {2, 5, "_right"},
    {3, 6, "_height"},
    {3, 7, "2_left"},
    {4, 6, "2_right"},
    {4, 7, "_height"},
    {5, 8, "_right"},
    {5, 9, "_left"},
    {6, 10, "_left"},
    {7, 10, "_right"},
    {8, 11, "_height"},
    {8, 12, "2_left"},
    {9, 11, "2_right"},
    {9, 12, "_height"},
    {10, 13, "_right"},
    {10, 14, "_left"},
}};

}  // namespace

// Clamping keeps at() from throwing: 0 yields node 1 and 20 yields node 14.
const Node& node(int number) {
    return nodes().at(static_cast<std::size_t>(std::clamp(number, 1, kNodes) - 1));
}

int specializationId(int number, int raceId) {
    const auto& ids = node(number).ids;
    return raceId >= 0 && raceId < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(raceId)]
                                                                : ids[0];
}

// Node 1 for race 2 has id 124 and so reads entry 24. A list too short for that entry gives level
// 0.
std::array<int, kNodes + 1> levels(const nlohmann::json& user, int raceId) {
    const nlohmann::json& list = cls::utils::jsonArray(user, "ResearchLvT");
    std::array<int, kNodes + 1> result{};
    for (int n = 1; n <= kNodes; ++n) {
        const auto at = static_cast<std::size_t>(specializationId(n, raceId) - kFirstId);
        result[static_cast<std::size_t>(n)] =
            at < list.size() ? static_cast<int>(cls::utils::asNumber(list[at], 0)) : 0;
    }
    return result;
}

// The node's own level is not looked at, so a raised node may go further. With node 1 at level 3,
// node 5 passes the first test, but node 6 at level 1 then blocks it.
bool mayRaise(int number, const std::array<int, kNodes + 1>& levels) {
    const Node& self = node(number);
    const auto above = [&](int n) { return levels[static_cast<std::size_t>(n)] > 0; };
    if (!self.prerequisites.empty() &&
        std::none_of(self.prerequisites.begin(), self.prerequisites.end(), above))
        return false;
    for (int n = 1; n <= kNodes; ++n)
        if (n != number && node(n).tier == self.tier && levels[static_cast<std::size_t>(n)] != 0)
            return false;
    return true;
}

// Order matters: (1, 5) gives "_left", while (5, 1) gives nothing.
std::optional<std::string> connector(int upper, int lower) {
    for (const Link& link : kLinks)
        if (link.upper == upper && link.lower == lower) return link.suffix;
    return std::nullopt;
}

// Levels above 0 at nodes 1, 5 and 9 give (1, 5) and (5, 9); a single raised node gives no pair.
std::vector<std::pair<int, int>> path(const std::array<int, kNodes + 1>& levels) {
    std::vector<int> raised;
    for (int n = 1; n <= kNodes; ++n)
        if (levels[static_cast<std::size_t>(n)] >= 1) raised.push_back(n);
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 1; i < raised.size(); ++i) pairs.emplace_back(raised[i - 1], raised[i]);
    return pairs;
}

}  // namespace ui::popup::specialization
