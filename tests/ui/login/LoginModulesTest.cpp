// The pure functions of the way into the game: versions, the token block, error texts, the login page by
// platform code, the development account and the notice file.
#include <gtest/gtest.h>

#include <fstream>

#include "libs/utils/Base64.hpp"
#include "libs/utils/LoginUtil.hpp"
#include "libs/utils/ServerNotificationUtil.hpp"
#include "libs/utils/VerUtil.hpp"
#include "support/TempDir.hpp"
#include "support/TestClient.hpp"

namespace {

using namespace libs::utils;

// The version keeps its JSON type: a missing, empty or blank file gives the number 0, while
// "101\n" gives the text "101" without its line end. Callers therefore have to cope with both a
// number and a text.
TEST(VerUtil, TheClientVersionIsTheVersionFileOrZero) {
    testsupport::TempDir dir;
    const platform::Directories dirs{dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"};
    platform::createWritableDirectories(dirs);
    // An output stream does not create folders. Without this line the writes below would fail
    // silently and each case would read like a missing file.
    std::filesystem::create_directories(dirs.resourceDir / "data");
    const platform::Files files(dirs);
    EXPECT_EQ(VerUtil(files).version(), 0);  // missing
    for (const auto& [content, expected] :
         std::vector<std::pair<std::string, nlohmann::json>>{{"", 0}, {" \n", 0}, {"101\n", "101"}}) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the next line reads it. Opening it also empties the file, so no case sees the text of
        // the one before.
        std::ofstream(dirs.resourceDir / "data/ver.txt") << content;
        EXPECT_EQ(VerUtil(files).version(), expected) << content;
    }
    // Relies on the last case of the loop having left "101" in the file.
    EXPECT_EQ(VerUtil(files).text(), "101");
}

TEST(VerUtil, OnlyANumericallyGreaterServerVersionIsNewer) {
    using nlohmann::json;
    // Both sides are JSON because a version may come as a number or as a text. Anything that is
    // not a number on either side, such as "beta", "dev", null or an array, means not newer, so a
    // malformed version never counts as an update.
    const struct {
        json server, client;
        bool newer;
    } cases[] = {
        {101, "100", true},
        {100, "100", false},
        {"12", "9", true},  // numbers, not texts, are compared
        {99, "100", false},
        {1, 0, true},
        {0, 0, false},
        {"beta", "100", false},
        {101, "dev", false},
        {json(), "100", false},
        {json::array({101}), "100", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNewerVersion(c.server, c.client), c.newer)
            << c.server.dump() << " vs " << c.client.dump();
}

TEST(LoginUtil, TheTokenBlockIsTheBase64OfTheThreeFieldsInOrder) {
    const std::string block = tokenBlock("T0k", "42", "10000000000000001");
    EXPECT_EQ(Base64::decode(block), "access_token=T0k&user_id=42&client_id=10000000000000001");
    // The three fields make 55 bytes, which is 76 Base64 characters, long enough to show an
    // encoder that breaks its lines after 64.
    EXPECT_EQ(block.find('\n'), std::string::npos);
}

TEST(LoginUtil, TheLoginPageDependsOnThePlatformCodeAndTheSimulator) {
    // Codes 6 and 7 lead to the messenger's login scene, 5 and 9 to the ordinary one. The
    // simulator turns code 7 back to the ordinary scene.
    const struct {
        int code;
        bool simulator;
        const char* scene;
    } cases[] = {{5, false, kLoginScene},
                 {9, false, kLoginScene},
                 {6, false, kLoginTalpoScene},
                 {7, false, kLoginTalpoScene},
                 {7, true, kLoginScene}};
    for (const auto& c : cases) EXPECT_EQ(loginPageScene(c.code, c.simulator), c.scene) << c.code;
}

TEST(LoginUtil, ErrorTextsComeFromTheAuthTextsElseTheFallbackWithCodeAndGuid) {
    testsupport::TestClient t;
    const MyText& text = t.client().text;
    const std::string fallback = text.getDesc("UI", "TEXT_TALPO_LOGIN_FAIL");
    // If the fallback were a lone space, the comparisons below would still hold, so the test first
    // makes sure that there is a text.
    ASSERT_NE(fallback, " ");
    EXPECT_EQ(loginErrorText(text, -1001, {{"ECode", -1001}}), text.getDesc("ERROR_AUTH", -1001));
    // The code -7 has no text of its own among the auth texts, so the fallback appears with the
    // code, and with the gUid after it when the reply has one.
    EXPECT_EQ(loginErrorText(text, -7, {{"ECode", -7}}), fallback + " (-7)");
    EXPECT_EQ(loginErrorText(text, -7, {{"ECode", -7}, {"gUid", "G-1"}}), fallback + " (-7) (G-1)");
}

TEST(LoginUtil, AReplysCodeIsItsNumericECodeOrABareNumber) {
    using nlohmann::json;
    // An ECode of 0 must come back as 0 and not as empty, since the two differ for the caller. The
    // text "0" is not converted, and 1e300 is refused because it does not fit an int.
    const struct {
        json reply;
        std::optional<int> code;
    } cases[] = {
        {{{"ECode", 0}}, 0},      {{{"ECode", -1001}}, -1001}, {-2001, -2001}, {{{"ECode", "0"}}, {}},
        {{{"ECode", 1e300}}, {}}, {json::object(), {}},        {"text", {}},   {json(), {}}};
    for (const auto& c : cases) EXPECT_EQ(replyCode(c.reply), c.code) << c.reply.dump();
}

TEST(LoginUtil, TheDevelopmentAccountIsASettingOfTheDevelopmentBuild) {
    const auto account = developmentLoginFrom(testsupport::developmentSettings().extra);
    ASSERT_TRUE(account);
    EXPECT_FALSE(account->id.empty());
    EXPECT_FALSE(account->password.empty());
    EXPECT_FALSE(developmentLoginFrom(nlohmann::json::object()));
    // One field of the wrong type voids the whole account; a half-filled one is never returned.
    EXPECT_FALSE(developmentLoginFrom({{"developmentLogin", {{"id", "x"}, {"password", 5}}}}));
}

TEST(ServerNotice, TheFileIsReadOnlyInItsForm) {
    // The raw string leaves the escapes to the parser. Each of the three names a code below 256
    // and must end up as one byte; plain JSON decoding would give two bytes for each. The count
    // may be a text, as "3" here.
    const auto notice = parseServerNotice(R"({"count": "3", "ver": 12, "msg": "\u00ec\u00a0\u0090 ok"})");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->passes, 3);
    EXPECT_EQ(notice->version, 12);
    EXPECT_EQ(notice->text, "\xec\xa0\x90 ok");  // the bytes of the UTF-8 text
    // Counts out of range are pulled to the nearest limit instead of refusing the notice: 1e9
    // becomes kMaxPasses and 0 becomes 1.
    EXPECT_EQ(parseServerNotice(R"({"count": 1e9, "ver": 1, "msg": ""})")->passes,
              ServerNotificationUtil::kMaxPasses);
    EXPECT_EQ(parseServerNotice(R"({"count": 0, "ver": 1, "msg": ""})")->passes, 1);
    // Each body fails for one reason: no JSON object, a missing count or ver, a ver that is not
    // whole, or a msg that is not text.
    for (const char* body : {"", "[]", "not json", R"({"ver": 1, "msg": ""})", R"({"count": 1, "msg": ""})",
                             R"({"count": 1, "ver": 1.5, "msg": ""})", R"({"count": 1, "ver": 1, "msg": 7})"})
        EXPECT_FALSE(parseServerNotice(body)) << body;
}

}  // namespace
