// Paints the stand-in art of every image the client names, except the animation sheets: the button skins
// of the client's table and every image of a catalogue, whose path families take their ids from the shipped
// data set. The images go into a tree laid out as the resource directory, which the client looks in after
// its own "res/", so delivered art replaces stand-ins file by file.
//
//   art-painter --out DIR --data STATIC_DB --catalogue FILE [--font FILE]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.hpp"
#include "Catalogue.hpp"
#include "Looks.hpp"
#include "libs/enum/MyButtonType.hpp"

namespace fs = std::filesystem;

namespace {

constexpr paintkit::Rgb kJpegGround{52, 44, 36, 255};
// Upper limit on painting threads, counting the calling one.
constexpr unsigned kThreads = 4;

struct Options {
    fs::path out, data, catalogue;
    std::string font = paintkit::kDefaultFont;
};

// Reads flags in pairs; a repeated flag keeps its last value. The loop passes over a flag without
// a value, and the odd `argc` demanded at the end refuses it: three pairs and the program name
// make 7, a dangling flag makes 8.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--out")
            options.out = value;
        else if (flag == "--data")
            options.data = value;
        else if (flag == "--catalogue")
            options.catalogue = value;
        else if (flag == "--font")
            options.font = value;
        else
            return false;
    }
    return argc % 2 == 1 && !options.out.empty() && !options.data.empty() && !options.catalogue.empty();
}

// Runs a catalogue's list query on the data set: the first column is the id, the second (if any) the label.
class DataSet {
  public:
    bool open(const fs::path& file, std::string& error) {
        sqlite3* db = nullptr;
        // Read-only mode makes a missing file an error instead of creating an empty database.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails. The message is read from
            // it first, then it is closed; a null handle means it could not be allocated.
            error = "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            return false;
        }
        db_.reset(db);
        return true;
    }
    // Appends to `rows`. When a step fails midway, the rows read so far stay in it, so the caller
    // must discard them on false, as the catalogue reader does. SQLite compiles just the first
    // statement of the query.
    bool rows(const std::string& query, std::vector<artpainter::ListRow>& rows, std::string& error) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), query.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            error = std::string(sqlite3_errmsg(db_.get())) + " in: " + query;
            return false;
        }
        // Finalizes the statement on every return path; sqlite3_close refuses a connection that
        // still has open statements.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
        // Copies the value at once, since SQLite's pointer lasts only until the next step. Numeric
        // ids arrive as text, and NULL becomes an empty string.
        const auto text = [&](int column) {
            const unsigned char* value = sqlite3_column_text(raw, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        int step;
        while ((step = sqlite3_step(raw)) == SQLITE_ROW)
            rows.push_back({text(0), sqlite3_column_count(raw) > 1 ? text(1) : std::string()});
        // The loop also ends on an error, and only SQLITE_DONE means that the rows are complete.
        if (step != SQLITE_DONE) {
            error = std::string(sqlite3_errmsg(db_.get())) + " in: " + query;
            return false;
        }
        return true;
    }

  private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, sqlite3_close};
};

// The skins of the client's button table, each in its three states.
std::vector<artpainter::ArtEntry> buttonEntries() {
    std::vector<artpainter::ArtEntry> entries;
    // The empty label makes the button look take its text, if any, from `buttonSign`.
    for (const auto& skin : libs::enum_::buttonSkins())
        for (const std::string& path : {skin.offImage(), skin.onImage(), skin.disabledImage()})
            entries.push_back({path, "button", skin.w, skin.h, ""});
    return entries;
}

// Paints one image and writes it; false with `error` set on failure.
bool paintOne(const artpainter::ArtEntry& entry, const fs::path& out, paintkit::Fonts& fonts,
              std::string& error) {
    paintkit::Canvas canvas(entry.width, entry.height);
    if (!canvas.ok()) {
        error = "cannot make a " + std::to_string(entry.width) + " x " + std::to_string(entry.height) +
                " surface: " + SDL_GetError();
        return false;
    }
    const fs::path file = out / entry.path;
    // The ground has to go on before the look, because many looks leave parts of the canvas
    // see-through.
    if (file.extension() == ".jpg") canvas.fill({0, 0, entry.width, entry.height}, kJpegGround);  // no alpha
    artpainter::paintLook(entry, canvas, fonts);
    // The error-code form reports a failure without throwing, which on a worker thread would end
    // the program. The code is not read: a directory that is missing after this shows up when the
    // image is saved.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return canvas.save(file, error);
}

// Paints every entry on a few threads, each with its own fonts.
bool paintAll(const std::vector<artpainter::ArtEntry>& entries, const Options& options) {
    {
        // Tries the font once up front, so a bad path gives one message before any thread starts.
        // The block ends the probe's life before the workers make their own fonts.
        paintkit::Fonts probe(options.font);
        if (!probe.at(12)) {
            std::fprintf(stderr, "cannot open the font %s: %s\n", options.font.c_str(), TTF_GetError());
            return false;
        }
    }
    // Shared by all workers: each takes the next index in one atomic step, so no entry is painted
    // twice, and a slow image does not hold up the others.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> good{true};
    std::mutex errors;
    const auto work = [&] {
        paintkit::Fonts fonts(options.font);
        // A failure elsewhere stops this worker before its next image, not in the middle of one.
        // Several workers can therefore still report an error each.
        for (std::size_t i = next++; i < entries.size() && good; i = next++) {
            std::string error;
            if (!paintOne(entries[i], options.out, fonts, error)) {
                const std::lock_guard<std::mutex> hold(errors);
                std::fprintf(stderr, "%s\n", error.c_str());
                good = false;
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, so 0 becomes 1, 2 stays 2 and
    // 16 becomes 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kThreads);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so all must finish before it returns.
    for (auto& thread : threads) thread.join();
    return good;
}

}  // namespace

// Exits with 2 for a wrong command line, 1 for any later failure and 0 when every image was
// written.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: art-painter --out DIR --data STATIC_DB --catalogue FILE [--font FILE]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::ifstream in(options.catalogue, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that would not open. An empty one sets the fail bit on `text`, not on `in`,
    // so it passes and only the button skins are painted.
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", options.catalogue.c_str());
        return 1;
    }
    DataSet data;
    std::string error;
    if (!data.open(options.data, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The list queries run during this call, so the data set must already be open.
    auto catalogue = artpainter::readCatalogue(
        text.str(), [&](const std::string& query, std::vector<artpainter::ListRow>& rows, std::string& why) {
            return data.rows(query, rows, why);
        });
    if (!catalogue.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", options.catalogue.c_str(), catalogue.error.c_str());
        return 1;
    }
    std::vector<artpainter::ArtEntry> entries = buttonEntries();
    entries.insert(entries.end(), catalogue.entries.begin(), catalogue.entries.end());
    // Checked before any painting, so an unknown look leaves no partly written tree. `paintLook`
    // relies on it: its table lookup throws for a name it does not hold.
    for (const auto& entry : entries)
        if (!artpainter::knownLook(entry.look)) {
            std::fprintf(stderr, "%s: no look %s for %s\n", options.catalogue.c_str(), entry.look.c_str(),
                         entry.path.c_str());
            return 1;
        }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The fonts and threads live only inside this call, so none is in use when the libraries are
    // shut down below.
    const bool good = paintAll(entries, options);
    IMG_Quit();
    TTF_Quit();
    if (!good) return 1;
    // The time covers reading the catalogue and its queries as well as the painting.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    std::printf("art-painter: %zu images in %lld ms\n", entries.size(), static_cast<long long>(ms));
    return 0;
}
