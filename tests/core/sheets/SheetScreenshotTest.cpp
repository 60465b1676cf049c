// Pictures of the shipped sheets, to be looked at: every unit type in the rest pose of its full strength and
// the first frame of every effect, written to screenshots/sheets/ in the test's working directory.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sheets/SheetFixture.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/sprite/SpriteFactory.hpp"

namespace sheets {
namespace {

constexpr platform::Size kScreen{960, 640};

class SheetScreenshotTest : public test::SheetFixture {
  protected:
    // Draws the scene once to check that every sheet image was found, then into a PNG.
    void shoot(const std::shared_ptr<platform::Group>& scene, const std::string& file) {
        platform::RecordingRenderer recording;
        recording.beginFrame();
        scene->draw(recording, {scene->localTransform(), 1});
        for (const platform::DrawRecord& r : recording.records()) {
            if (r.kind == platform::DrawRecord::Kind::Image) {
                EXPECT_FALSE(r.missing) << r.path;
            }
        }

        platform::FontLibrary fonts;
        auto renderer = platform::SdlRenderer::headless(fonts, kScreen);
        ASSERT_NE(renderer, nullptr);
        renderer->beginFrame();
        scene->draw(*renderer, {scene->localTransform(), 1});
        renderer->endFrame();
        EXPECT_TRUE(platform::saveScreenshot(*renderer, std::filesystem::path("screenshots/sheets") / file));
    }

    static std::shared_ptr<platform::Group> backdrop() {
        auto scene = platform::Group::create();
        auto ground = platform::Shape::rect(0, 0, kScreen.width, kScreen.height);
        ground->setFillColor(platform::Color::rgb255(40, 44, 52));
        scene->insert(ground);
        return scene;
    }

    std::vector<std::shared_ptr<platform::SpriteFactory>> factories;
};

TEST_F(SheetScreenshotTest, UnitsInTheirFullStrengthRestPose) {
    auto scene = backdrop();
    const auto& types = SheetLibrary::unitTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto factory = library.openUnit(types[i]);
        ASSERT_TRUE(factory);
        factories.push_back(factory);
        auto unit = factory->newSprite(std::to_string(types[i]) + "_atk_5");
        // The rest pose's top left lies 106 to 129 right of and 122 to 152 below the origin.
        unit->setPosition(320.0 * (i % 3) - 100, 213.0 * (i / 3) - 110);
        scene->insert(unit);
    }
    shoot(scene, "units.png");
}

TEST_F(SheetScreenshotTest, FirstFramesOfTheEffects) {
    auto scene = backdrop();
    int cell = 0;
    for (const std::string& name : SheetLibrary::effectSheetNames()) {
        auto factory = open(name);
        ASSERT_TRUE(factory);
        factories.push_back(factory);
        for (const auto& [animation, info] : factory->setInfo()) {
            auto effect = factory->newSprite(animation);
            const platform::Size source = info.spriteSourceSize;
            const double scale = std::min({1.0, 130 / source.width, 130 / source.height});
            const double cx = 160.0 * (cell % 6) + 80, cy = 160.0 * (cell / 6) + 80;
            effect->setScale(scale, scale);
            effect->setPosition(cx + scale * info.xReference, cy + scale * info.yReference);
            scene->insert(effect);
            ++cell;
        }
    }
    shoot(scene, "effects.png");
}

}  // namespace
}  // namespace sheets
