#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "libs/model/StaticDatabase.hpp"
#include "libs/utils/MyText.hpp"
#include "support/SqliteFixture.hpp"
#include "support/TempDir.hpp"

namespace coretest {

// A static database in a temporary directory with the tables the foundation reads; tests add their rows.
struct StaticDataFixture : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<libs::model::StaticDatabase> db;
    std::unique_ptr<libs::utils::MyText> text;

    void makeDatabase(const std::string& rows) {
        testsupport::writeDatabase(dir.path() / "static.db", R"sql(
            CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
            CREATE TABLE t_SDScalar (name TEXT, val NUMERIC);
        )sql" + rows);
        db = std::make_unique<libs::model::StaticDatabase>(dir.path());
        text = std::make_unique<libs::utils::MyText>(libs::model::TextModel(*db, "static"));
    }
};

}  // namespace coretest
