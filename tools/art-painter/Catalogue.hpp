#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace artpainter {

// One stand-in image to paint: where it goes, how it looks, its size and the text it carries.
struct ArtEntry {
    std::string path;  // relative to the resource root, "res/..."
    std::string look;  // "button", "frame", "icon", ...
    int width = 0;
    int height = 0;
    std::string label;
};

// A row of an id list: the id filled into a path and the label it brings.
struct ListRow {
    std::string id;
    std::string label;
};

// Gives the rows of an id list from its query; false with `error` set when the query fails.
using ListSource =
    std::function<bool(const std::string& query, std::vector<ListRow>& rows, std::string& error)>;

struct CatalogueResult {
    std::vector<ArtEntry> entries;
    std::string error;  // "line N: ..." on the first fault
};

// Reads a catalogue. Each line is a comment ("#"), a list ("list NAME QUERY": rows of id and an optional
// label) or an image ("LOOK WIDTHxHEIGHT PATH [LABEL]"). In a path or label, "{a,b,c}" gives one image per
// choice, "{NAME}" one per row of list NAME, and "{NAME.label}" that row's label. A later line for the same
// path replaces an earlier one.
CatalogueResult readCatalogue(const std::string& text, const ListSource& lists);

}  // namespace artpainter
