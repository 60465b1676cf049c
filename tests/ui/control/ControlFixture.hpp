#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cls/utils/ImageEx.hpp"
#include "cls/utils/MyLabel.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/model/StaticDatabase.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "support/SqliteFixture.hpp"
#include "support/TempDir.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyEffect.hpp"

namespace uitest {

inline constexpr const char* kConfirm = "Confirm";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kBack = "Back";

// The widget kit on the manual clock: texts of the buttons and tabs in a static database, images without art
// (placeholders of their sizes), a recording audio device and renderer.
struct ControlFixture : ::testing::Test {
    testsupport::TempDir dir;
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::FontLibrary fonts;
    platform::ImageLibrary imageLibrary{{dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"}};
    cls::utils::ImageEx images{imageLibrary};
    cls::utils::MyLabel labels{fonts, 960};
    std::unique_ptr<libs::model::StaticDatabase> db;
    std::unique_ptr<libs::utils::MyText> text;
    platform::RecordingAudioDevice audio{loop};
    std::unique_ptr<ui::control::MyEffect> effects;
    std::unique_ptr<ui::control::ControlContext> context;
    platform::RecordingRenderer renderer;
    std::vector<std::string> openFeatures;
    nlohmann::json building = nlohmann::json::object();
    int keyboardDismissals = 0;

    ControlFixture() {
        testsupport::writeDatabase(dir.path() / "static.db", R"sql(
            CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
            CREATE TABLE t_SDScalar (name TEXT, val NUMERIC);
            INSERT INTO t_SDText VALUES ('UI', 'BUTTON_CONFIRM', 'Confirm', NULL, NULL),
                ('UI', 'BUTTON_CANCEL', 'Cancel', NULL, NULL), ('UI', 'BUTTON_BACK', 'Back', NULL, NULL),
                ('UI', 'TROOP', 'Troops', NULL, NULL), ('UI', 'ITEM', 'Items', NULL, NULL),
                ('UI', 'EXPANSIONWAR', 'Dispatch', NULL, NULL), ('UI', 'MAIL_FRIEND', 'News', NULL, NULL),
                ('UI', 'TOWN_INFO', 'Town', NULL, NULL);
        )sql");
        db = std::make_unique<libs::model::StaticDatabase>(dir.path());
        text = std::make_unique<libs::utils::MyText>(libs::model::TextModel(*db, "static"));
        effects = std::make_unique<ui::control::MyEffect>(audio);
        makeContext(false);
        loop.setRenderer(&renderer);
    }

    void makeContext(bool isIPad) {
        context = std::make_unique<ui::control::ControlContext>(ui::control::ControlContext{
            .loop = loop,
            .images = images,
            .labels = labels,
            .text = *text,
            .effects = *effects,
            .featureOpen =
                [this](const std::string& key) {
                    return std::find(openFeatures.begin(), openFeatures.end(), key) != openFeatures.end();
                },
            .selectedBuilding = [this] { return building; },
            .dismissKeyboard = [this] { ++keyboardDismissals; },
            .isIPad = isIPad});
    }

    // The effect ids played since the last call, in order.
    std::vector<int> playedEffects() {
        std::vector<int> ids;
        for (const auto& start : audio.starts())
            for (int id = libs::enum_::EffectType::kFirstNumber; id <= libs::enum_::EffectType::kLastNumber;
                 ++id)
                if (start.clip == *libs::enum_::EffectType::soundFile(id)) ids.push_back(id);
        audio.clearRecords();
        return ids;
    }

    void touch(platform::TouchPhase phase, double x, double y) {
        loop.postTouch(phase, 1, x, y);
        loop.advance(0);
    }
    void tap(double x, double y) {
        loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        loop.postTouch(platform::TouchPhase::Ended, 1, x, y);
        loop.advance(0);
    }
    void drag(double x, double y, double toX, double toY) {
        loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        loop.postTouch(platform::TouchPhase::Moved, 1, (x + toX) / 2, (y + toY) / 2);
        loop.postTouch(platform::TouchPhase::Moved, 1, toX, toY);
        loop.postTouch(platform::TouchPhase::Ended, 1, toX, toY);
        loop.advance(0);
    }

    const std::vector<platform::DrawRecord>& draw() {
        loop.draw();
        return renderer.records();
    }
    // The screen rectangle an object covers.
    static platform::Rect onScreen(const platform::DisplayObject& object) { return object.contentBounds(); }
};

// A rectangle compared as its four numbers.
inline std::vector<double> box(const platform::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

}  // namespace uitest
