#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Client.hpp"
#include "libs/model/TutorialModel.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/Tutorial.hpp"
#include "ui/control/Arrow.hpp"

namespace tutorialtest {

using nlohmann::json;

// One step row as the static table gives it with its text.
struct StepRow {
    int level, line, step, action;
    double descx = 300, descy = 400, pointx = 480, pointy = 300, invx = 1, invy = 1;
};

// A client on the manual clock whose tutorial reads a table of steps of race 1 instead of the shipped data,
// with the pointer of its own and the topic list opener recorded.
struct TutorialFixture : ::testing::Test {
    static constexpr int kRace = 1;

    testsupport::TestClient t;
    Client& client = t.client();
    platform::EventLoop& loop = t.loop();
    ui::control::Arrow arrow{{loop, client.imageEx, client.sheetCache}};
    std::map<int, json> rows;
    int lookups = 0;  // step rows asked for
    ui::Tutorial tutorial{client, arrow, [this](int tutid) -> std::optional<json> {
                              ++lookups;
                              const auto found = rows.find(tutid);
                              if (found == rows.end()) return std::nullopt;
                              return found->second;
                          }};
    int topicListOpened = 0;

    TutorialFixture() {
        client.myLink.goTutorialList.bind([this] { ++topicListOpened; });
        setUser(1);
    }

    void setUser(int level, int race = kRace) {
        client.masterData.User = {{"Id", 7}, {"RaceId", race}, {"Lv", level}, {"ExpRegionId", 255}};
    }
    void addSteps(const std::vector<StepRow>& steps) {
        for (const StepRow& s : steps) {
            const int id = libs::model::TutorialModel::stepId(kRace, s.level, s.line, s.step);
            rows[id] = {{"tutid", id},        {"typeid", s.action},
                        {"descx", s.descx},   {"descy", s.descy},
                        {"pointx", s.pointx}, {"pointy", s.pointy},
                        {"invx", s.invx},     {"invy", s.invy},
                        {"name", "Line"},     {"desc1", "Step " + std::to_string(id)}};
        }
    }

    // A tap on the stage at a point of the screen.
    void tap(platform::Point at) {
        loop.postTouch(platform::TouchPhase::Began, 1, at.x, at.y);
        loop.postTouch(platform::TouchPhase::Ended, 1, at.x, at.y);
        loop.advance(0);
    }
    static platform::Point centreOf(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    int shownStep() const {
        return tutorial.tutoInfo ? static_cast<int>(tutorial.tutoInfo->value("tutid", 0)) : 0;
    }
};

}  // namespace tutorialtest
