/*
 * Checks how readCatalogue turns catalogue text into image entries. List queries go through a
 * callback, answered here from a table, and the rows it gives fill the {name} places of later
 * lines. A fault comes back as an error text with its line number and no entries. The last test
 * reads the real catalogue at ART_CATALOGUE_PATH and compares looks within it.
 */
#include "Catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using artpainter::ArtEntry;
using artpainter::ListRow;
using artpainter::readCatalogue;

// Lists answered from a table instead of the data set; an unknown query fails as a bad one would.
artpainter::ListSource listsOf(std::map<std::string, std::vector<ListRow>> answers) {
    // The table is captured by value because the returned function outlives the parameter.
    return [answers](const std::string& query, std::vector<ListRow>& rows, std::string& error) {
        const auto it = answers.find(query);
        if (it == answers.end()) {
            error = "no such table in: " + query;
            return false;
        }
        rows = it->second;
        return true;
    };
}

std::vector<std::string> pathsOf(const std::vector<ArtEntry>& entries) {
    std::vector<std::string> paths;
    // A path without a label ends in a bare "|", so a label that should not be there shows up as a
    // difference too.
    for (const auto& e : entries) paths.push_back(e.path + "|" + e.label);
    return paths;
}

TEST(ArtCatalogue, ChoicesAndListsExpandIntoOneImageEachWithTheirLabels) {
    const auto result = readCatalogue(
        "# comment\n"
        "list face SELECT faceid, raceid FROM heroes\n"
        "\n"
        "button 106x56 res/b/common_btn_{off,on}.png\n"
        "portrait 135x135 res/f/f{face}.png race {face.label} face {face}\n"
        "icon 80x80 res/r/r{face}_{a,b}.png\n",
        listsOf({{"SELECT faceid, raceid FROM heroes", {{"601", "1"}, {"602", "2"}}}}));
    ASSERT_EQ(result.error, "");
    // The leftmost brace varies slowest: r601_a, r601_b, then r602_a. {face} is a row's first
    // column and {face.label} its second, so the row 601, 1 reads "race 1 face 601".
    EXPECT_EQ(pathsOf(result.entries),
              (std::vector<std::string>{"res/b/common_btn_off.png|", "res/b/common_btn_on.png|",
                                        "res/f/f601.png|race 1 face 601", "res/f/f602.png|race 2 face 602",
                                        "res/r/r601_a.png|", "res/r/r601_b.png|", "res/r/r602_a.png|",
                                        "res/r/r602_b.png|"}));
    EXPECT_EQ(result.entries[0].look, "button");
    EXPECT_EQ(result.entries[0].width, 106);
    EXPECT_EQ(result.entries[0].height, 56);
}

TEST(ArtCatalogue, ALaterLineForAPathReplacesTheEarlierInItsPlace) {
    const auto result =
        readCatalogue("icon 80x80 res/a.png\nicon 10x10 res/b.png\nframe 30x40 res/a.png X\n", listsOf({}));
    ASSERT_EQ(result.error, "");
    // Three lines give two entries: the frame takes over index 0 with its own look, size and
    // label, and res/b.png stays behind it.
    ASSERT_EQ(result.entries.size(), 2u);
    EXPECT_EQ(result.entries[0].look, "frame");
    EXPECT_EQ(result.entries[0].width, 30);
    EXPECT_EQ(result.entries[0].label, "X");
}

TEST(ArtCatalogue, FaultsNameTheirLineAndGiveNoImages) {
    const std::map<std::string, std::string> cases{
        {"icon 80x80 res/a.png\nicon 80 res/b.png\n", "line 2: not a size: 80"},
        {"icon 0x80 res/b.png\n", "line 1: not a size: 0x80"},
        {"icon 80x80x res/b.png\n", "line 1: not a size: 80x80x"},
        {"icon 80x80\n", "line 1: an image needs a path"},
        {"icon 80x80 res/{nope}.png\n", "line 1: no list nope"},
        {"icon 80x80 res/{a,b.png\n", "line 1: unclosed { in res/{a,b.png"},
        {"icon 80x80 res/a.png {face.label}\n",
         "line 1: a label names a list its path does not: {face.label}"},
        {"list face SELECT nothing\n", "line 1: no such table in: SELECT nothing"},
        {"list face\n", "line 1: a list needs a name and a query"},
    };
    for (const auto& [text, error] : cases) {
        const auto result = readCatalogue(text, listsOf({}));
        EXPECT_EQ(result.error, error) << text;
        // In the two-line case the first line is good, yet its image is dropped as well.
        EXPECT_TRUE(result.entries.empty()) << text;
    }
}

TEST(ArtCatalogue, TheMarkOfABeatenEnemyLooksLikeNoSelection) {
    std::ifstream in(ART_CATALOGUE_PATH);
    std::stringstream text;
    text << in.rdbuf();
    const auto result =
        readCatalogue(text.str(), [](const std::string&, std::vector<ListRow>&, std::string&) {
            return true;  // the id lists play no part here
        });
    ASSERT_EQ(result.error, "");
    const auto beaten = std::ranges::find(result.entries, "res/img/icon/rp/win.png", &ArtEntry::path);
    // Stops here if the path is missing, since beaten is dereferenced below. A catalogue that
    // could not be opened reads as empty text and cannot get past this point.
    ASSERT_NE(beaten, result.entries.end());
    int selections = 0;
    for (const ArtEntry& entry : result.entries)
        if (entry.path.find("select") != std::string::npos) {
            ++selections;
            EXPECT_NE(entry.look, beaten->look) << entry.path;
        }
    // Without a single "select" path the loop would compare nothing and still pass.
    EXPECT_GT(selections, 0);
}

}  // namespace
