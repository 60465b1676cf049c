/*
 * Runs the settings reader and the application builder on the development settings in the source
 * tree and on short inline texts. Parsing comes first and yields either settings or an error text;
 * building then picks the values for one target and device name. The tests therefore assert the
 * settings before they dereference them.
 */
#include "config.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty or unusable text, which shows up as a failed parse
// in the calling test.
std::string developmentSettings() {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/config/development.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Config, TheDevelopmentSettingsBuildTheApplication) {
    const auto parsed = config::parseBuildSettings(developmentSettings());
    ASSERT_TRUE(parsed.settings) << parsed.error;
    const config::Application app = config::buildApplication(*parsed.settings, "Desktop");
    EXPECT_EQ(app.target, 1);
    EXPECT_EQ(app.server.gatewayFileName, "Gateway.ashx");
    EXPECT_EQ(app.server.msgFileName, "Msg.ashx");
    // `rfind` with start position 0 matches only at the beginning, so this is a prefix test that
    // leaves the port open.
    EXPECT_EQ(app.server.loginserver.rfind("http://127.0.0.1:", 0), 0u);
    // Targets count from 1 and the lists from 0, so target 1 reads entry 0.
    EXPECT_EQ(app.server.bgmDownloadUrl, parsed.settings->servers.CDNUrl[0] + "BGM/");
    EXPECT_EQ(app.db.staticName, "static");
    EXPECT_EQ(app.content.width, 640);
    EXPECT_EQ(app.constant.LOGIN_OPTION, 2);
    EXPECT_EQ(app.constant.PUSH_MSG_RECOVER, 3);
    EXPECT_FALSE(app.constant.IS_APPLICATION_RESUME);
    EXPECT_EQ(app.defaultOption["HELP"].size(), 9u);
    EXPECT_EQ(app.defaultOption["TUTORIAL"]["LAST"], 0);
    EXPECT_TRUE(app.auth.contains("SELECTSERVERID"));
    EXPECT_FALSE(app.noticeUrl().empty());  // store type 5 has a notice page
}

TEST(Config, AServerUrlMovesEveryAddressOfTheTargetsLoginServerUnderIt) {
    // With or without the closing slash the results must be the same: neither a doubled nor a
    // missing slash may appear in the joined addresses.
    for (const std::string url : {"http://127.0.0.1:5555", "http://127.0.0.1:5555/"}) {
        const auto parsed = config::parseBuildSettingsUnder(developmentSettings(), url);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        const auto& servers = parsed.settings->servers;
        EXPECT_EQ(servers.loginserver[0], "http://127.0.0.1:5555/");
        EXPECT_EQ(servers.serverNotificationUrl[0], "http://127.0.0.1:5555/s/notice.txt");
        EXPECT_EQ(servers.CDNUrl[0], "http://127.0.0.1:5555/s/");
        EXPECT_EQ(servers.noticeUrl[4][0], "http://127.0.0.1:5555/s/event_google.html");
        EXPECT_EQ(servers.cpiCheckOutUrl[0].rfind("http://127.0.0.1:5555/AdPOPcorn/", 0), 0u);
        EXPECT_EQ(servers.noticeUrlBtn[3],
                  "https://contents.example.invalid/pf/event/quillane");  // other targets stay
        // Searches the entries of all targets, not just the first, for the port the development
        // settings use.
        for (const config::PerTarget& addresses :
             {servers.loginserver, servers.platform, servers.CDNUrl, servers.noticeUrlBtn,
              servers.cpiCheckOutUrl, servers.serverNotificationUrl})
            for (const std::string& address : addresses) EXPECT_EQ(address.find(":18700"), std::string::npos);
    }
    // An empty URL means no move, so the address keeps its own port.
    const auto unmoved = config::parseBuildSettingsUnder(developmentSettings(), "");
    ASSERT_TRUE(unmoved.settings);
    EXPECT_EQ(unmoved.settings->servers.serverNotificationUrl[0], "http://127.0.0.1:18700/s/notice.txt");
    // A usable URL does not rescue a broken settings text.
    EXPECT_FALSE(config::parseBuildSettingsUnder("{", "http://127.0.0.1:5555").settings);
}

TEST(Config, TabletsGetTheLargerContentAndImageVariant) {
    const auto parsed = config::parseBuildSettings(developmentSettings());
    ASSERT_TRUE(parsed.settings);
    const auto app = config::buildApplication(*parsed.settings, "iPad3,1");
    // The device name alone makes the difference: the same settings give a width of 640 for
    // "Desktop". The comparison tolerates tiny floating-point rounding.
    EXPECT_DOUBLE_EQ(app.content.width, 998.4);
    EXPECT_DOUBLE_EQ(app.content.height, 1331.2);
    EXPECT_EQ(app.content.imageSuffix, "@2");
    EXPECT_DOUBLE_EQ(app.content.imageSuffixScale, 1.01);
}

TEST(Config, OutOfRangeSettingsAreRefused) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"target": 5, "storeType": 1, "logLevel": "INFO"})", "target"},
        {R"({"target": 1, "storeType": 0, "logLevel": "INFO"})", "storeType"},
        {R"({"target": 1, "storeType": 1, "logLevel": "VERBOSE"})", "logLevel"},
        {R"({"target": 1, "storeType": 1, "logLevel": "INFO", "servers": {"loginserver": ["a"]}})", "four"},
    };
    // The error must name the reason, so a text refused on some other ground fails the test too.
    for (const auto& c : cases) {
        const auto parsed = config::parseBuildSettings(c.text);
        EXPECT_FALSE(parsed.settings) << c.text;
        EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error;
    }
    // Target 4 is the highest accepted, next to the refused 5 above. The text has no server lists,
    // and that alone does not refuse it.
    const auto storeOne = config::parseBuildSettings(R"({"target": 4, "storeType": 1, "logLevel": "FATAL"})");
    ASSERT_TRUE(storeOne.settings);
    EXPECT_TRUE(config::buildApplication(*storeOne.settings, "Desktop").noticeUrl().empty());
}

}  // namespace
