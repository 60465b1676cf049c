/*
 * Turns catalogue text into a flat list of images, one line at a time. List lines run their query
 * through the caller's `ListSource` and keep the rows by name; image lines are expanded by
 * recursion, one brace group per level, and a callback stores each finished path. Rows are looked
 * up while an image line is read, so a list has to stand above the lines that use it. The first
 * fault ends the reading and leaves an error and no entries.
 */
#include "Catalogue.hpp"

#include <sstream>

namespace artpainter {

namespace {

using Lists = std::map<std::string, std::vector<ListRow>>;

// One expansion of the first "{...}" in `path` and `label` (the same list row fills both); calls `done`
// with every fully expanded pair.
bool expand(const std::string& path, const std::string& label, const Lists& lists,
            const std::function<void(const std::string&, const std::string&)>& done, std::string& error) {
    const std::size_t open = path.find('{');
    if (open == std::string::npos) {
        // Groups in the path drive the expansion, so a brace still in the label here matched none
        // of them and would be painted as text.
        if (label.find('{') != std::string::npos) {
            error = "a label names a list its path does not: " + label;
            return false;
        }
        done(path, label);
        return true;
    }
    const std::size_t close = path.find('}', open);
    if (close == std::string::npos) {
        error = "unclosed { in " + path;
        return false;
    }
    const std::string inside = path.substr(open + 1, close - open - 1);
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement that itself holds `from`
        // cannot loop forever.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    const std::string braces = "{" + inside + "}";
    // A comma marks choices rather than a list name. "x{,_on}.png" gives "x.png" and "x_on.png";
    // nothing is made for an empty choice after the last comma, since getline has reached the end
    // by then.
    if (inside.find(',') != std::string::npos) {
        std::istringstream choices(inside);
        for (std::string choice; std::getline(choices, choice, ',');)
            if (!expand(path.substr(0, open) + choice + path.substr(close + 1),
                        replaced(label, braces, choice), lists, done, error))
                return false;
        return true;
    }
    const auto list = lists.find(inside);
    if (list == lists.end()) {
        error = "no list " + inside;
        return false;
    }
    // For a row with id 7 and label Ann in list hero, "h{hero}.png" labelled "{hero.label} {hero}"
    // becomes "h7.png" labelled "Ann 7". A list without rows adds no image and is no error.
    for (const ListRow& row : list->second) {
        const std::string rowLabel =
            replaced(replaced(label, "{" + inside + ".label}", row.label), braces, row.id);
        if (!expand(path.substr(0, open) + row.id + path.substr(close + 1), rowLabel, lists, done, error))
            return false;
    }
    return true;
}

// Both numbers must use up their whole part: "64x32" passes, "64x32px" fails because stoi stops
// after 2 of 4 characters. stoi throws on a missing or overflowing number, which counts as no
// size. The outputs may be changed even when the result is false.
bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

}  // namespace

CatalogueResult readCatalogue(const std::string& text, const ListSource& lists) {
    CatalogueResult result;
    Lists known;
    std::map<std::string, std::size_t> indexOfPath;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(number) + ": " + why;
            // Images stored before the fault, even from the same line, are dropped, so a caller
            // never gets half a catalogue.
            result.entries.clear();
            return result;
        };
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "list") {
            std::string name, query;
            words >> name;
            std::getline(words >> std::ws, query);
            if (name.empty() || query.empty()) return fail("a list needs a name and a query");
            std::vector<ListRow> rows;
            std::string error;
            if (!lists(query, rows, error)) return fail(error);
            known[name] = std::move(rows);
            continue;
        }
        ArtEntry entry;
        entry.look = first;
        std::string size, path, label;
        words >> size >> path;
        std::getline(words >> std::ws, label);
        if (!parseSize(size, entry.width, entry.height)) return fail("not a size: " + size);
        if (path.empty()) return fail("an image needs a path");
        std::string error;
        const bool expanded = expand(
            path, label, known,
            [&](const std::string& p, const std::string& l) {
                ArtEntry made = entry;
                made.path = p;
                made.label = l;
                // The index is taken before the push, so it is the slot the new entry gets. A
                // repeated path keeps its first place in the order and takes the later look, size
                // and label.
                const auto [it, fresh] = indexOfPath.emplace(p, result.entries.size());
                if (fresh)
                    result.entries.push_back(std::move(made));
                else
                    result.entries[it->second] = std::move(made);
            },
            error);
        if (!expanded) return fail(error);
    }
    return result;
}

}  // namespace artpainter
