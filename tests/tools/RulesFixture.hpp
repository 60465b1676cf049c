#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StandinFixture.hpp"

namespace standin::test {

// One player of a saving stand-in, as the rule tests drive it: commands, its record, and a hero that wins.
class RulesTest : public SavedStandinTest {
  protected:
    static constexpr const char* kName = "Rules";

    void SetUp() override {
        SavedStandinTest::SetUp();
        login();
    }
    void login() { cookie_ = enterGame(1, "rules", kName); }
    void restartAndLogin() {
        restart();
        login();
    }
    nlohmann::json send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_).json;
    }
    static int code(const nlohmann::json& reply) { return reply.is_object() ? reply.value("ECode", 1) : 1; }
    nlohmann::json user() { return send("GetUserInfo")["User"]; }
    void onCharacter(const std::function<void(Character&)>& change) {
        server().withWorld([&](World& world) {
            change(*world.state.characterByName(1, kName));
            return 0;
        });
    }
    template <class F>
    auto onData(F&& read) {
        return server().withWorld([&](World& world) { return read(world.data); });
    }
    std::string heroId() { return std::to_string(send("GetHeroes").at(0).value("Id", 0)); }
    // The first hero, with men that no NPC withstands and orders for many battles.
    std::string winningHero() {
        const std::string hero = heroId();
        EXPECT_EQ(code(send("Form", {"1|11|0|0|12|0|0|0|0", hero})), 0);
        onCharacter([](Character& character) {
            for (auto& cell : character.heroes[0]["MilFormed"])
                if (cell.value("Id", 0) != 0) cell["Count"] = 100000;
            character.user["Res"]["War"] = 50;
        });
        return hero;
    }

    std::string cookie_;
};

}  // namespace standin::test
