// One frame of 500 images and 200 texts on a 960x640 software surface: drawn by hand with SDL2, and through
// the display tree and SdlRenderer. scripts/bench prints the ratio of the two.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr int kImages = 500, kTexts = 200;
constexpr double kFontSize = 16;
const char* const kFont = "NanumGothicBold";
const int kImageSizes[][2] = {{24, 24}, {48, 32}, {64, 64}, {96, 48}, {128, 96}};

// Deterministic positions, the same for both loops.
struct Placement {
    std::string file;
    std::string text;
    int x, y;
};

class Lcg {
  public:
    int next(int bound) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(bound));
    }

  private:
    uint64_t state_ = 42;
};

// PNGs of a few sizes with a gradient and soft alpha, written once to a temporary folder.
class Fixture {
  public:
    Fixture()
        : dir_(std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        for (const auto& size : kImageSizes) {
            const std::string file = std::to_string(size[0]) + "x" + std::to_string(size[1]) + ".png";
            writePng(dir_ / file, size[0], size[1]);
            files_.push_back(file);
        }
        Lcg random;
        for (int i = 0; i < kImages; ++i)
            images.push_back({files_[static_cast<std::size_t>(i) % files_.size()], "",
                              random.next(kWidth - 64), random.next(kHeight - 64)});
        for (int i = 0; i < kTexts; ++i)
            texts.push_back({"", (i % 2 ? "병영 레벨 " : "Gold ") + std::to_string(i),
                             random.next(kWidth - 120), random.next(kHeight - 24)});
    }
    ~Fixture() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }

    std::vector<Placement> images;
    std::vector<Placement> texts;

  private:
    static void writePng(const std::filesystem::path& file, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = pixels + y * s->pitch + x * 4;
                p[0] = static_cast<uint8_t>(255 * x / w);
                p[1] = static_cast<uint8_t>(255 * y / h);
                p[2] = 128;
                p[3] = static_cast<uint8_t>((x + y) % 4 == 0 ? 128 : 255);
            }
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
    }

    std::filesystem::path dir_;
    std::vector<std::string> files_;
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_PlainSdlLoop(benchmark::State& state) {
    const Fixture& f = fixture();
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    struct Sprite {
        SDL_Texture* texture;
        SDL_Rect dest;
    };
    std::vector<Sprite> sprites;
    std::vector<SDL_Surface*> loaded;
    for (const Placement& p : f.images) {
        SDL_Surface* s = IMG_Load((f.dir() / p.file).c_str());
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        sprites.push_back({t, {p.x, p.y, s->w, s->h}});
        loaded.push_back(s);
    }
    TTF_Font* font =
        TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", static_cast<int>(kFontSize));
    for (const Placement& p : f.texts) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        sprites.push_back({t, {p.x, p.y, s->w, s->h}});
        SDL_FreeSurface(s);
    }

    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Sprite& sprite : sprites) SDL_RenderCopy(renderer, sprite.texture, nullptr, &sprite.dest);
        SDL_RenderPresent(renderer);
    }

    for (const Sprite& sprite : sprites) SDL_DestroyTexture(sprite.texture);
    for (SDL_Surface* s : loaded) SDL_FreeSurface(s);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

void BM_DisplayTreeFrame(benchmark::State& state) {
    const Fixture& f = fixture();
    platform::FontLibrary fonts;
    platform::ImageLibrary images({f.dir(), f.dir(), f.dir()});
    auto renderer = platform::SdlRenderer::headless(fonts, {kWidth, kHeight});
    auto root = platform::Group::create();
    for (const Placement& p : f.images)
        root->add(platform::Image::create(images, p.file))->setPosition(p.x, p.y);
    for (const Placement& p : f.texts)
        root->add(platform::Text::create(fonts, {.text = p.text, .font = kFont, .size = kFontSize}))
            ->setPosition(p.x, p.y);

    for (auto _ : state) {
        renderer->beginFrame();
        root->draw(*renderer, platform::DrawState{});
        renderer->endFrame();
    }
}

}  // namespace

BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplayTreeFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
