// One frame of 500 images, 200 texts, 40 framed boxes and a full-screen curtain on a 960x640 software
// surface: drawn by hand with SDL2, and through the display tree and SdlRenderer. scripts/bench prints the
// ratio. And a frame of the same tree in which one 48x32 image fades, drawn as the client draws it (only what
// changed).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/StagePainter.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace {

// Both loops build their scene from one shared Fixture, which writes the image files and draws the
// random positions once, so the two sides show the same content. Building a scene stays outside
// the timed calls. One benchmark times a full frame of each loop within the same iteration and
// reports the means as counters; the other paints the tree once and then times frames with a
// single changed image. SDL_ttf is started before a loop is built and stopped after it is
// destroyed, which the inner blocks of the benchmarks take care of.
constexpr int kWidth = 960, kHeight = 640;
constexpr int kImages = 500, kTexts = 200, kBoxes = 40;
constexpr int kBoxWidth = 120, kBoxHeight = 80;
constexpr double kFontSize = 16;
const char* const kFont = "NanumGothicBold";
// Image i takes size i % 5, so image 1 is the 48x32 one that BM_SmallChangeFrame fades. Reordering
// the sizes changes which picture that benchmark measures.
const int kImageSizes[][2] = {{24, 24}, {48, 32}, {64, 64}, {96, 48}, {128, 96}};

// Deterministic positions, the same for both loops.
struct Placement {
    // Empty for texts and boxes, as text is empty for images and boxes. x and y are the top left
    // corner in surface pixels.
    std::string file;
    std::string text;
    int x, y;
};

// A linear congruential generator with a fixed seed: each run gets the same sequence, so times of
// different runs compare the same picture.
class Lcg {
  public:
    int next(int bound) {
        // The unsigned product wraps modulo 2^64, which is the modulus the generator relies on.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so only the top 31 bits are
        // used. The result lies in 0 to bound - 1, and bound must be positive.
        return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(bound));
    }

  private:
    uint64_t state_ = 42;
};

// PNGs of a few sizes with a gradient and soft alpha, written once to a temporary folder.
class Fixture {
  public:
    // The process id in the folder name keeps benchmarks that run at the same time out of each
    // other's files.
    Fixture()
        : dir_(std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        for (const auto& size : kImageSizes) {
            const std::string file = std::to_string(size[0]) + "x" + std::to_string(size[1]) + ".png";
            writePng(dir_ / file, size[0], size[1]);
            files_.push_back(file);
        }
        // One generator serves the three loops below in turn, so changing the number of images
        // also moves every text and box.
        Lcg random;
        // The margin of 64 is smaller than the largest images: at x = 895 a 128 pixel wide one
        // reaches 1023 and is clipped at the right edge of 960.
        for (int i = 0; i < kImages; ++i)
            images.push_back({files_[static_cast<std::size_t>(i) % files_.size()], "",
                              random.next(kWidth - 64), random.next(kHeight - 64)});
        // The number makes each string different, so the hand-drawn side needs a texture per text,
        // and odd entries exercise Hangul glyphs beside the Latin ones.
        for (int i = 0; i < kTexts; ++i)
            texts.push_back({"", (i % 2 ? "병영 레벨 " : "Gold ") + std::to_string(i),
                             random.next(kWidth - 120), random.next(kHeight - 24)});
        for (int i = 0; i < kBoxes; ++i)
            boxes.push_back({"", "", random.next(kWidth - kBoxWidth), random.next(kHeight - kBoxHeight)});
    }
    ~Fixture() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }

    std::vector<Placement> images;
    std::vector<Placement> texts;
    std::vector<Placement> boxes;

  private:
    static void writePng(const std::filesystem::path& file, int w, int h) {
        // RGBA32 means the byte order R, G, B, A on any machine, which the writes to p[0] to p[3]
        // depend on.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are stepped by pitch, since a surface may pad its rows beyond w * 4 bytes.
                uint8_t* p = pixels + y * s->pitch + x * 4;
                p[0] = static_cast<uint8_t>(255 * x / w);
                p[1] = static_cast<uint8_t>(255 * y / h);
                p[2] = 128;
                // One pixel in four, along diagonals, is half transparent, so drawing the image
                // needs real blending and not just a copy.
                p[3] = static_cast<uint8_t>((x + y) % 4 == 0 ? 128 : 255);
            }
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
    }

    std::filesystem::path dir_;
    std::vector<std::string> files_;
};

const Fixture& fixture() {
    // Built on first use and kept until the program exits, when its destructor deletes the folder;
    // the benchmarks share the one instance.
    static const Fixture f;
    return f;
}

// The same draw list by hand: one texture per file and per text, boxes filled as rectangles.
class PlainLoop {
  public:
    explicit PlainLoop(const Fixture& f)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        // This mode applies to the filled rectangles only; textures carry their own. Without it
        // the alpha of the box fill and of the curtain would have no blending effect.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        std::map<std::string, SDL_Texture*> byFile;
        for (const Placement& p : f.images) {
            // The reference points into the map: a file seen for the first time yields a null
            // entry that is filled in place, so 500 images share five textures.
            SDL_Texture*& t = byFile[p.file];
            if (!t) {
                SDL_Surface* s = IMG_Load((f.dir() / p.file).c_str());
                t = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(s);
                // Recorded only when created, so the destructor destroys a shared texture once
                // however many sprites use it.
                textures_.push_back(t);
            }
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            sprites_.push_back({t, {p.x, p.y, w, h}});
        }
        TTF_Font* font =
            TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", static_cast<int>(kFontSize));
        for (const Placement& p : f.texts) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            textures_.push_back(t);
            // The size is read from the surface, so this has to come before the surface is freed.
            sprites_.push_back({t, {p.x, p.y, s->w, s->h}});
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    // Textures belong to the renderer and the renderer draws into the surface, so they go in that
    // order.
    ~PlainLoop() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Images, texts, boxes and curtain are painted in the order TreeLoop adds them, since blending
    // makes the result depend on the order.
    void frame(const Fixture& f) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Sprite& sprite : sprites_)
            SDL_RenderCopy(renderer_, sprite.texture, nullptr, &sprite.dest);
        for (const Placement& p : f.boxes) {
            // The same colour as the tree's box fill: 64 / 255 is about 0.25 and 153 / 255 is 0.6.
            SDL_SetRenderDrawColor(renderer_, 64, 64, 64, 153);
            // The fill runs under the top and left edges but stops short of the other two. For a
            // box at x = 10 it covers columns 10 to 128, and the right edge is column 129.
            const SDL_Rect fill{p.x, p.y, kBoxWidth - 1, kBoxHeight - 1};
            SDL_RenderFillRect(renderer_, &fill);
            SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
            const SDL_Rect edges[] = {{p.x, p.y, kBoxWidth, 1},
                                      {p.x, p.y + kBoxHeight - 1, kBoxWidth, 1},
                                      {p.x, p.y + 1, 1, kBoxHeight - 2},
                                      {p.x + kBoxWidth - 1, p.y + 1, 1, kBoxHeight - 2}};
            SDL_RenderFillRects(renderer_, edges, 4);
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 128);
        SDL_RenderFillRect(renderer_, nullptr);
        // SDL may queue the drawing calls until now, so presenting belongs to the measured work.
        SDL_RenderPresent(renderer_);
    }

  private:
    struct Sprite {
        SDL_Texture* texture;
        SDL_Rect dest;
    };
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Sprite> sprites_;
};

// The same draw list through the display tree and SdlRenderer.
class TreeLoop {
  public:
    explicit TreeLoop(const Fixture& f)
        : images_({f.dir(), f.dir(), f.dir()}),
          renderer_(platform::SdlRenderer::headless(fonts_, {kWidth, kHeight})),
          root_(platform::Group::create()) {
        // The images are added first, so a child's index equals its image's index, which
        // changedFrame relies on.
        for (const Placement& p : f.images)
            root_->add(platform::Image::create(images_, p.file))->setPosition(p.x, p.y);
        for (const Placement& p : f.texts)
            root_->add(platform::Text::create(fonts_, {.text = p.text, .font = kFont, .size = kFontSize}))
                ->setPosition(p.x, p.y);
        for (const Placement& p : f.boxes) {
            // A stroke of width 1 is centred on the outline, so the half pixel offset makes it
            // cover whole pixels: columns x to x + 119, as the hand-drawn edges do.
            auto box = root_->add(platform::Shape::rect(p.x + 0.5, p.y + 0.5, kBoxWidth - 1, kBoxHeight - 1));
            box->setFillColor({0.25, 0.25, 0.25, 0.6});
            box->setStrokeColor({1, 1, 1, 1});
            box->setStrokeWidth(1);
        }
        root_->add(platform::Shape::rect(0, 0, kWidth, kHeight))->setFillColor({0, 0, 0, 0.5});
    }

    void frame() {
        renderer_->beginFrame();
        root_->draw(*renderer_, platform::DrawState{});
        renderer_->endFrame();
    }
    // A frame in which only the image of the given index changed.
    void changedFrame(std::size_t image, double alpha) {
        root_->child(image)->setAlpha(alpha);
        painter_.paintChanges(*root_, {kWidth, kHeight}, *renderer_);
    }
    void paintAll() { painter_.paintAll(*root_, *renderer_); }

  private:
    // Declared before the renderer and the tree, which are built with it, so it is constructed
    // before them and destroyed after them.
    platform::FontLibrary fonts_;
    platform::ImageLibrary images_;
    std::unique_ptr<platform::SdlRenderer> renderer_;
    std::shared_ptr<platform::Group> root_;
    platform::StagePainter painter_;
};

template <class F>
double timedUs(F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Both loops frame by frame in turn, so that drift of the machine moves both sides alike; the counters give
// the mean frame of each side and their ratio.
void BM_FrameAgainstPlainLoop(benchmark::State& state) {
    const Fixture& f = fixture();
    TTF_Init();
    {
        PlainLoop plain(f);
        TreeLoop tree(f);
        double plainUs = 0, treeUs = 0;
        for (auto _ : state) {
            plainUs += timedUs([&] { plain.frame(f); });
            treeUs += timedUs([&] { tree.frame(); });
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["plain_us"] = plainUs / frames;
        state.counters["tree_us"] = treeUs / frames;
        // Above 1 the tree is slower: 3000 us against 2000 us gives 1.5.
        state.counters["ratio"] = treeUs / plainUs;
    }
    TTF_Quit();
}

// The curtain is left out of this tree's changes: image 1 (48x32) fades frame by frame under it.
void BM_SmallChangeFrame(benchmark::State& state) {
    TTF_Init();
    {
        TreeLoop tree(fixture());
        // The first full paint is done outside the loop, so the iterations measure only the
        // changes that follow it.
        tree.paintAll();
        int frame = 0;
        // Alpha climbs from 0.2 to about 0.987 (59 / 75 + 0.2) and starts over. Two frames in a
        // row never get the same value, so each iteration has something to redraw.
        for (auto _ : state) tree.changedFrame(1, 0.2 + (++frame % 60) / 75.0);
    }
    TTF_Quit();
}

}  // namespace

BENCHMARK(BM_FrameAgainstPlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallChangeFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
