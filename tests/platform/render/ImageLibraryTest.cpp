#include "platform/render/ImageLibrary.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/ColourKeyPng.hpp"
#include "platform/render/PrescaledImages.hpp"
#include "platform/render/RenderTestSupport.hpp"

namespace {

using platform::BaseDir;
using platform::ImageLibrary;
using platform::test::Rgba;
using platform::test::TempDir;

// A resource folder and a stand-in tree laid out like it, with the images each holds.
struct ImageLibraryTest : ::testing::Test {
    TempDir dir{"image-library"};
    ImageLibrary images{
        {dir.path() / "app", dir.path() / "docs", dir.path() / "tmp", dir.path() / "standin"}};

    void put(const std::string& root, const std::string& path, int width) {
        std::filesystem::create_directories((dir.path() / root / path).parent_path());
        platform::test::writeTwoColourPng(dir.path() / root / path, width, 4, Rgba{}, Rgba{});
    }
};

TEST_F(ImageLibraryTest, DeliveredArtWinsAndAStandInFillsInWhereThereIsNone) {
    put("app", "res/a.png", 10);
    put("standin", "res/a.png", 20);
    put("standin", "res/b.png", 30);
    images.setVariantSuffix("@2");
    put("standin", "res/c@2.png", 40);
    put("standin", "res/c.png", 50);

    EXPECT_EQ(images.load("res/a.png")->width, 10);
    EXPECT_EQ(images.load("res/b.png")->width, 30);
    EXPECT_EQ(images.load("res/c.png")->width, 40) << "the stand-in's high-density variant";
    EXPECT_TRUE(images.missingResources().empty());
}

TEST_F(ImageLibraryTest, OnlyResourcesWithNeitherArtNorStandInAreListedAsMissing) {
    put("standin", "res/b.png", 30);
    EXPECT_EQ(images.load("res/none.png"), nullptr);
    EXPECT_EQ(images.load("res/none.png"), nullptr);
    EXPECT_EQ(images.load("res/b.png", BaseDir::Documents), nullptr) << "stand-ins are for resources only";
    EXPECT_EQ(images.missingResources(), (std::set<std::string>{"res/none.png"}));
}

// Every picture is decoded to the one format textures and scaled copies are made from, and knows whether
// it may be copied without blending.
TEST_F(ImageLibraryTest, PicturesDecodeToArgbAndKnowWhetherTheyAreOpaque) {
    const struct {
        const char* name;
        Rgba left, right;
        bool opaque;
    } cases[] = {
        {"solid.png", Rgba{10, 20, 30, 255}, Rgba{40, 50, 60, 255}, true},
        {"one-half-clear.png", Rgba{10, 20, 30, 255}, Rgba{0, 0, 0, 0}, false},
        {"nearly-solid.png", Rgba{10, 20, 30, 255}, Rgba{40, 50, 60, 254}, false},
    };
    for (const auto& c : cases) {
        std::filesystem::create_directories(dir.path() / "app");
        platform::test::writeTwoColourPng(dir.path() / "app" / c.name, 6, 2, c.left, c.right);
        const auto image = images.load(c.name);
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->opaque, c.opaque) << c.name;
        ASSERT_NE(image->surface, nullptr) << c.name;
        EXPECT_EQ(image->surface->format->format, SDL_PIXELFORMAT_ARGB8888) << c.name;
        EXPECT_EQ(platform::test::pixelAt(image->surface, 5, 1), c.right) << c.name;
        image->releasePixels();
        ASSERT_NE(image->pixels(), nullptr) << c.name << ": decoded again once released";
        EXPECT_EQ(platform::test::pixelAt(image->pixels(), 0, 0), c.left) << c.name;
    }
}

// A colour key (a palette entry or one colour made clear by a tRNS chunk) is transparency: the keyed
// pixels decode clear and the picture is not taken for an opaque one.
TEST_F(ImageLibraryTest, PicturesWithAColourKeyDecodeTheKeyClearAndAreNotOpaque) {
    using Kind = platform::test::ColourKeyPng::Kind;
    std::filesystem::create_directories(dir.path() / "app");
    for (const auto& [kind, name] : {std::pair{Kind::Palette, "palette.png"}, {Kind::Rgb, "rgb.png"}}) {
        platform::test::ColourKeyPng::write(dir.path() / "app" / name, kind, 6, 2, {10, 20, 30},
                                            {255, 0, 255});
        const auto image = images.load(name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_FALSE(image->opaque) << name;
        ASSERT_NE(image->surface, nullptr) << name;
        EXPECT_EQ(platform::test::pixelAt(image->surface, 0, 0), (Rgba{10, 20, 30, 255})) << name;
        EXPECT_EQ(platform::test::pixelAt(image->surface, 5, 1).a, 0) << name;
    }
}

TEST_F(ImageLibraryTest, APrefetchIsUnderWayUntilItsWorkerHasDecodedIt) {
    put("app", "res/big.png", 2000);
    EXPECT_FALSE(images.prefetching());
    images.prefetch("res/big.png", "scene");
    for (int i = 0; i < 5000 && images.prefetching(); ++i) SDL_Delay(1);
    EXPECT_FALSE(images.prefetching()) << "decoded, waiting to be taken";
    const auto image = images.load("res/big.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2000);
    EXPECT_TRUE(image->opaque);
}

}  // namespace

// What a prefetch decoded for a scene is let go once it is clearly unused, and taken (decoded once) by a load
// of the scene it was for: the file is gone by the load, so only the prefetched pixels can give it.
TEST_F(ImageLibraryTest, PrefetchedPixelsNoSceneTakesAreLetGoAndThoseItsSceneLoadsAreDecodedOnce) {
    struct Case {
        std::string name;
        std::function<void(ImageLibrary&)> after;  // what follows the prefetch of res/big.png for "battle"
        bool taken;
    };
    const auto change = [](ImageLibrary& library, const std::string& to) {
        library.sceneAsked(to);
        library.sceneEntered(to);
    };
    const std::vector<Case> cases{
        {"another scene comes", [&](ImageLibrary& i) { change(i, "town"); }, false},
        {"its scene comes and is on", [&](ImageLibrary& i) { change(i, "battle"); }, true},
        {"its scene comes and is left",
         [&](ImageLibrary& i) {
             change(i, "battle");
             change(i, "town");
         },
         false},
        {"a prefetch for another scene comes in a later change first",
         [](ImageLibrary& i) {
             i.sceneAsked("map");
             i.prefetch("res/a.png", "town");
         },
         false},
        {"a prefetch for another scene comes while the change to its own is under way",
         [](ImageLibrary& i) {
             i.sceneAsked("battle");
             i.prefetch("res/a.png", "town");
         },
         true},
        {"a prefetch for another scene that could come next instead",
         [](ImageLibrary& i) { i.prefetch("res/a.png", "town"); }, true},
        {"its scene comes after the one whose change was under way",
         [&](ImageLibrary& i) {
             i.sceneEntered("choice");
             change(i, "battle");
         },
         true},
    };
    for (const Case& c : cases) {
        put("app", "res/big.png", 2000);
        put("app", "res/a.png", 10);
        ImageLibrary library{{dir.path() / "app", dir.path() / "docs", dir.path() / "tmp", {}}};
        library.sceneAsked("choice");  // the change to "choice" is under way
        library.prefetch("res/big.png", "battle");
        for (int i = 0; i < 5000 && library.prefetching(); ++i) SDL_Delay(1);
        c.after(library);
        std::filesystem::remove(dir.path() / "app" / "res/big.png");
        const auto image = library.load("res/big.png");
        EXPECT_EQ(image != nullptr, c.taken) << c.name;
        if (image) {
            EXPECT_EQ(image->width, 2000) << c.name;
        }
        EXPECT_EQ(library.prefetchedCount(), c.name.starts_with("a prefetch") ? 1u : 0u) << c.name;
    }
}

// The town's ground, drawn only scaled, keeps its pixels while the town shows it and lets go of them once
// another scene has come without it; the ground still draws at its size and, decoded again, at another.
TEST_F(ImageLibraryTest, APictureDrawnOnlyScaledLetsGoOfItsPixelsOnceNothingShowsIt) {
    const Rgba red{200, 0, 0, 255}, blue{0, 0, 200, 255};
    std::filesystem::create_directories(dir.path() / "app");
    platform::test::writeTwoColourPng(dir.path() / "app" / "ground.png", 40, 4, red, blue);
    platform::test::writeTwoColourPng(dir.path() / "app" / "shown.png", 40, 4, red, blue);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 160, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    {
        platform::PrescaledImages prescaled(renderer);
        auto ground = images.load("ground.png");
        const auto shown = images.load("shown.png");
        ASSERT_TRUE(ground && shown);
        SDL_Texture* groundCopy = prescaled.at(*ground, nullptr, 80, 8, SDL_ScaleModeNearest);
        ASSERT_NE(prescaled.at(*shown, nullptr, 80, 8, SDL_ScaleModeNearest), nullptr);
        const std::size_t onePicture = images.heldPixelBytes() / 2;
        images.sceneEntered("town");
        EXPECT_EQ(images.heldPixelBytes(), 2 * onePicture) << "both are shown";

        const platform::LoadedImage* groundImage = ground.get();
        ground.reset();  // the town is left
        images.sceneEntered("map");
        EXPECT_EQ(images.heldPixelBytes(), onePicture) << "only the one still shown keeps its pixels";

        ground = images.load("ground.png");
        EXPECT_EQ(ground.get(), groundImage);
        EXPECT_EQ(prescaled.at(*ground, nullptr, 80, 8, SDL_ScaleModeNearest), groundCopy);
        SDL_Texture* wider = prescaled.at(*ground, nullptr, 160, 8, SDL_ScaleModeNearest);
        ASSERT_NE(wider, nullptr);
        SDL_RenderCopy(renderer, wider, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        EXPECT_EQ(platform::test::pixelAt(screen, 10, 4), red);
        EXPECT_EQ(platform::test::pixelAt(screen, 150, 4), blue);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}
