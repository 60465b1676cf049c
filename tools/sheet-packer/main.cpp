// Makes the stand-in art of the client's animation sheets: for every sheet data file in a folder
// ("m1.json", "effect.json"), places each drawing in the sheet image and writes the art file ("m1.art.json")
// and a sheet image of flat labelled boxes ("m1.png").
//
//   sheet-packer --write FOLDER [--font FILE]   writes the art files and images
//   sheet-packer --check FOLDER                 fails when an art file it made differs from what it makes now
//
// Art files without its "generator" mark came with real art and are left alone.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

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

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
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

bool write(const sheetpacker::SheetArt& art, const fs::path& dataFile, const std::string& font) {
    const fs::path artFile = artFileOf(dataFile);
    std::ofstream(artFile, std::ios::binary) << sheetpacker::artFileText(art);
    std::string error;
    if (!sheetpacker::paintSheet(art, dataFile.parent_path() / art.image, font, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::printf("%s: %zu drawings on %d x %d\n", art.image.c_str(), art.images.size(),
                art.packing.extent.width, art.packing.extent.height);
    return true;
}

bool check(const sheetpacker::SheetArt& art, const fs::path& dataFile) {
    const fs::path artFile = artFileOf(dataFile);
    Json committed;
    if (!readJson(artFile, committed)) {
        std::fprintf(stderr, "%s: missing or not valid JSON\n", artFile.c_str());
        return false;
    }
    if (!committed.is_object() || committed.value("generator", "") != sheetpacker::kGenerator) {
        std::printf("%s: real art, not checked\n", artFile.c_str());
        return true;
    }
    const Json computed = Json::parse(sheetpacker::artFileText(art));
    if (committed != computed) {
        std::fprintf(stderr, "%s differs from what the packer makes now; run sheet-packer --write\n",
                     artFile.c_str());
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

int usage() {
    std::fprintf(stderr, "usage: sheet-packer --write|--check FOLDER [--font FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 && args.size() != 4) return usage();
    const std::string mode = args[0];
    const fs::path folder = args[1];
    std::string font = kDefaultFont;
    if (args.size() == 4) {
        if (args[2] != "--font") return usage();
        font = args[3];
    }
    if ((mode != "--write" && mode != "--check") || !fs::is_directory(folder)) return usage();

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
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
        good =
            (mode == "--write" ? write(art.value(), dataFile, font) : check(art.value(), dataFile)) && good;
    }
    TTF_Quit();
    IMG_Quit();
    return good ? 0 : 1;
}
