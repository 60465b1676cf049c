#include "platform/render/ImageLibrary.hpp"

#include <gtest/gtest.h>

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

}  // namespace
