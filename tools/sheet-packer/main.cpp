// Makes the stand-in art of the client's animation sheets: for every sheet data file in a folder
// ("m1.json", "effect.json"), places each drawing in the sheet image and writes the art file ("m1.art.json")
// and a sheet image drawn on a see-through ground ("m1.png": units, the pointer, effects).
//
//   sheet-packer --write FOLDER    writes the art files and images
//   sheet-packer --check FOLDER    fails when an art file it made differs from what it makes now
//   sheet-packer --boxes FOLDER    lists, one a line, the drawings of its sheet images that stand on an
//                                  opaque box rather than a see-through ground (the art check counts them
//                                  as missing art)
//
// Art files without its "generator" mark came with real art and are left alone.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SheetArt.hpp"
#include "SheetPainter.hpp"

namespace fs = std::filesystem;
using sheets::plan::Json;

namespace {

constexpr const char* kArtSuffix = ".art.json";

bool readJson(const fs::path& file, Json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = Json::parse(text.str(), nullptr, false);
    return !out.is_discarded();
}

std::vector<fs::path> dataFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool art =
            name.size() > std::string(kArtSuffix).size() &&
            name.compare(name.size() - std::string(kArtSuffix).size(), std::string::npos, kArtSuffix) == 0;
        if (entry.is_regular_file() && entry.path().extension() == ".json" && !art)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

fs::path artFileOf(const fs::path& dataFile) {
    return dataFile.parent_path() / (dataFile.stem().string() + kArtSuffix);
}

bool write(const sheetpacker::SheetArt& art, const fs::path& dataFile) {
    const fs::path artFile = artFileOf(dataFile);
    std::ofstream(artFile, std::ios::binary) << sheetpacker::artFileText(art);
    std::string error;
    if (!sheetpacker::paintSheet(art, dataFile.parent_path() / art.image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::printf("%s: %zu drawings on %d x %d\n", art.image.c_str(), art.images.size(),
                art.packing.extent.width, art.packing.extent.height);
    return true;
}

// The art file of a data file as committed; false (with a message) when it is missing or not JSON.
bool committedArt(const fs::path& dataFile, Json& committed) {
    const fs::path artFile = artFileOf(dataFile);
    if (readJson(artFile, committed)) return true;
    std::fprintf(stderr, "%s: missing or not valid JSON\n", artFile.c_str());
    return false;
}

bool madeByThePacker(const Json& committed) {
    return committed.is_object() && committed.value("generator", "") == sheetpacker::kGenerator;
}

bool check(const sheetpacker::SheetArt& art, const fs::path& dataFile) {
    Json committed;
    if (!committedArt(dataFile, committed)) return false;
    if (!madeByThePacker(committed)) {
        std::printf("%s: real art, not checked\n", artFileOf(dataFile).c_str());
        return true;
    }
    const Json computed = Json::parse(sheetpacker::artFileText(art));
    if (committed != computed) {
        std::fprintf(stderr, "%s differs from what the packer makes now; run sheet-packer --write\n",
                     artFileOf(dataFile).c_str());
        for (const auto& [key, value] : computed.items())
            if (!committed.contains(key) || committed[key] != value)
                std::fprintf(stderr, "  %s differs\n", key.c_str());
        return false;
    }
    SDL_Surface* png = IMG_Load((dataFile.parent_path() / art.image).c_str());
    const bool sized = png && png->w == art.packing.extent.width && png->h == art.packing.extent.height;
    if (png) SDL_FreeSurface(png);
    if (!sized) std::fprintf(stderr, "%s: missing or not of the art file's size\n", art.image.c_str());
    return sized;
}

// Whether the drawing in `box` stands on an opaque box: fewer than three in four of its edge pixels are
// see-through.
bool onABox(const SDL_Surface& rgba, const SDL_Rect& box) {
    int edge = 0, clear = 0;
    const auto count = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(rgba.pixels) + y * rgba.pitch;
        ++edge;
        if (row[x * 4 + 3] == 0) ++clear;  // RGBA32: the alpha byte is the fourth
    };
    for (int x = box.x; x < box.x + box.w; ++x) {
        count(x, box.y);
        count(x, box.y + box.h - 1);
    }
    for (int y = box.y + 1; y < box.y + box.h - 1; ++y) {
        count(box.x, y);
        count(box.x + box.w - 1, y);
    }
    return clear * 4 < edge * 3;
}

bool listBoxes(const sheetpacker::SheetArt& art, const fs::path& dataFile) {
    Json committed;
    if (!committedArt(dataFile, committed)) return false;
    if (!madeByThePacker(committed)) return true;
    const fs::path image = dataFile.parent_path() / art.image;
    SDL_Surface* loaded = IMG_Load(image.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    const bool sized = rgba && rgba->w >= art.packing.extent.width && rgba->h >= art.packing.extent.height;
    if (sized)
        for (const auto& drawing : art.images) {
            const auto& at = art.packing.positions.at(drawing.key);
            if (onABox(*rgba, {at.x, at.y, drawing.size.width, drawing.size.height}))
                std::printf("%s/%s %s\n", image.parent_path().filename().c_str(), art.image.c_str(),
                            drawing.key.c_str());
        }
    else
        std::fprintf(stderr, "%s: missing or smaller than its art file says\n", image.c_str());
    if (rgba) SDL_FreeSurface(rgba);
    return sized;
}

int usage() {
    std::fprintf(stderr, "usage: sheet-packer --write|--check|--boxes FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    const std::string mode = argv[1];
    const fs::path folder = argv[2];
    if ((mode != "--write" && mode != "--check" && mode != "--boxes") || !fs::is_directory(folder))
        return usage();

    bool good = true;
    for (const fs::path& dataFile : dataFiles(folder)) {
        Json data;
        if (!readJson(dataFile, data)) {
            std::fprintf(stderr, "%s: not valid JSON\n", dataFile.c_str());
            good = false;
            continue;
        }
        auto art = sheetpacker::computeArt(data, dataFile.filename().string());
        if (!art.ok()) {
            std::fprintf(stderr, "%s\n", art.error().c_str());
            good = false;
            continue;
        }
        const bool done = mode == "--write"   ? write(art.value(), dataFile)
                          : mode == "--check" ? check(art.value(), dataFile)
                                              : listBoxes(art.value(), dataFile);
        good = done && good;
    }
    IMG_Quit();
    return good ? 0 : 1;
}
