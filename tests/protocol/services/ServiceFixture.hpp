#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config.hpp"
#include "libs/model/GameModel.hpp"
#include "libs/service/ServiceValue.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Timers.hpp"
#include "support/FakePoster.hpp"
#include "support/SqliteFixture.hpp"
#include "support/TempDir.hpp"
#include "ui/MasterData.hpp"

namespace services_test {

inline std::filesystem::path shippedData() {
    return std::filesystem::path(STATIC_DB_PATH).parent_path();
}

// The request layer on a fake poster, the static data of a folder (the shipped data by default) and a user
// record of race 0, for services tested on their own.
struct ServiceFixture : ::testing::Test {
    platform::ManualClock clock;
    platform::Timers timers{clock};
    ClientHooks hooks;
    config::Application app;
    ui::MasterData masterData{timers, clock, hooks};
    testsupport::FakePoster fake;
    libs::model::StaticDatabase db;
    libs::utils::MyText text{libs::model::TextModel(db, "static")};
    libs::model::RequestLayer layer{app, masterData, hooks, fake.poster()};
    libs::model::ModelContext context{layer, db, "static", masterData, text};

    explicit ServiceFixture(const std::filesystem::path& dataDir = shippedData()) : db(dataDir) {
        app.server.url = "http://game.test/";
        masterData.update({{"Id", 7},
                           {"RaceId", 0},
                           {"Lv", 5},
                           {"Vip", 0},
                           {"Buildings", {{{"Type", 1}, {"MainLv", 5}}, {{"Type", 16}, {"MainLv", 2}}}}});
    }

    // What a callback received: nothing yet, or the values of each call.
    struct Seen {
        std::vector<libs::service::ServiceValue> values;
        libs::service::ServiceCallback callback() {
            return [this](const libs::service::ServiceValue& value) { values.push_back(value); };
        }
        bool once() const { return values.size() == 1; }
        const libs::service::ServiceValue& last() const { return values.back(); }
    };
};

struct TempData {
    testsupport::TempDir dir;
};

// A service fixture on a static database of its own, made from SQL.
struct OwnDataFixture : TempData, ServiceFixture {
    explicit OwnDataFixture(const std::string& sql) : ServiceFixture(dir.path()) {
        testsupport::writeDatabase(dir.path() / "static.db", "BEGIN;" + sql + "COMMIT;");
    }
};

}  // namespace services_test
