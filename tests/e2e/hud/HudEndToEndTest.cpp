// Over real HTTP against the stand-in: after a login and character creation, `Main.showFrame` builds the HUD
// over an empty map scene and the user record from the server fills it; headless screenshots of it are
// written to $UI_SCREENSHOT_DIR (or a temporary folder) to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Main.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/service/MainService.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "support/TempDir.hpp"
#include "ui/control/CommUI.hpp"

namespace {

using libs::service::ServiceValue;
using nlohmann::json;
using ui::control::ResBar;

struct EmptyMap : platform::Scene {};

struct HudEndToEnd : ::testing::Test {
    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    libs::model::ModelContext context = libs::model::ModelContext::of(client);
    libs::service::MainService service{context, client.masterData};
    testsupport::TempDir dir;

    ServiceValue await(const std::function<void(libs::service::ServiceCallback)>& send) {
        std::optional<ServiceValue> value;
        send([&](const ServiceValue& v) { value = v; });
        EXPECT_TRUE(e2e.runUntil([&] { return value.has_value(); }));
        return value.value_or(ServiceValue());
    }
    // A new character on game server 1: its "GetUserInfo" reply.
    json createCharacter() {
        client.application.server.url = e2e.server().loginBase();
        const json login =
            await([&](auto cb) { service.loginVX("hud", "pw", "d", "1", "12", "app", 5, "", cb); }).value();
        client.application.server.url = e2e.server().gameBase(1);
        const json check =
            await([&](auto cb) {
                service.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        client.masterData.Cookie = check.value("Cookie", "");
        const ServiceValue created =
            await([&](auto cb) { service.createAccount("Hud", 0, login["authToken"], 5, "0", cb); });
        EXPECT_FALSE(created.isCode());
        return created.value();
    }
    std::filesystem::path screenshot(const std::string& name) {
        auto renderer = platform::SdlRenderer::headless(e2e.platform().fonts, {960, 640});
        EXPECT_NE(renderer, nullptr);
        if (!renderer) return {};
        e2e.loop().setRenderer(renderer.get());
        e2e.loop().draw();
        const char* outDir = std::getenv("UI_SCREENSHOT_DIR");
        const std::filesystem::path file = (outDir ? std::filesystem::path(outDir) : dir.path()) / name;
        EXPECT_TRUE(platform::saveScreenshot(*renderer, file));
        e2e.loop().setRenderer(&e2e.renderer());
        return file;
    }
};

TEST_F(HudEndToEnd, TheFrameShowsTheServersRecordOverAnEmptyMap) {
    const json reply = createCharacter();
    ASSERT_TRUE(reply.contains("User")) << reply.dump();
    client.platform.loop.scenes().registerScene("hud.EmptyMap", [] { return std::make_unique<EmptyMap>(); });
    client.platform.loop.scenes().gotoScene("hud.EmptyMap");

    Main main(client);
    main.showFrame();
    client.masterData.update(reply["User"]);
    client.masterData.updateHeroes(reply["Heroes"]);
    client.hooks.placeMapButtons(1);  // as the town does on entry
    e2e.loop().advance(1000);

    ui::control::CommUI& hud = *main.hud().commUI();
    const json& res = reply["User"]["Res"];
    EXPECT_EQ(hud.resBar().gauge(ResBar::kLumber).value(), res["Lumber"].get<double>());
    EXPECT_EQ(hud.resBar().label(ResBar::kGold).text(), cls::utils::numberText(res["Gold"].get<double>()));
    EXPECT_EQ(hud.resBar().label(ResBar::kCoin).text(),
              cls::utils::numberText(reply["User"]["Coin"].get<double>()));
    EXPECT_FALSE(hud.btnRegion().isActivity()) << "a new character has not reached the region map's level";
    ASSERT_NE(hud.menu().currentMenu(), nullptr);
    EXPECT_EQ(hud.menu().currentMenu()->type, -1);
    EXPECT_TRUE(hud.menu().menuComplete());
    EXPECT_FALSE(screenshot("hud_new_character.png").empty());

    // Ten seconds on, the schedule has moved the resources on by their hourly rates.
    e2e.loop().advance(9'000);
    const double lumberRate = reply["User"]["Res"]["ResPerHour"][1]["Value"].get<double>() / 3600;
    EXPECT_DOUBLE_EQ(client.masterData.User["Res"]["Lumber"].get<double>(),
                     std::min(res["Lumber"].get<double>() + lumberRate * 10, res["ResCapa"].get<double>()));

    // A later record at town level 3 opens the region and world maps.
    json later = client.masterData.User;
    later["Lv"] = 3;
    client.masterData.update(later);
    EXPECT_TRUE(hud.btnRegion().isActivity());
    EXPECT_TRUE(hud.btnWorld().isActivity());
    EXPECT_FALSE(screenshot("hud_level_3.png").empty());
}

}  // namespace
