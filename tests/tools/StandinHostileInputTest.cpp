// The stand-in under hostile input: texts that are not UTF-8, slow peers, large bodies and many logins leave
// it serving, saving and within bounded memory.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "StandinFixture.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/GameState.hpp"
#include "standin/RequestLog.hpp"
#include "standin/Sessions.hpp"

namespace standin::test {
namespace {

int code(const Reply& reply) {
    return reply.json.is_object() ? reply.json.value("ECode", 1) : 1;
}

std::filesystem::path freshDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    return names;
}

TEST(StandinUtf8, WellFormedTextsOnly) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"Ann", true},
        {"기사", true},
        {"\xf0\x9f\x98\x80", true},  // U+1F600
        {"\xff\xfe", false},
        {"\xc3", false},              // cut short
        {"a\xc3(", false},            // bad continuation
        {"\xc0\xaf", false},          // overlong "/"
        {"\xe0\x80\xaf", false},      // overlong "/"
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xbf", false},              // a lone continuation
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

TEST(StandinPoisonedName, IsRefusedAndSavingGoesOnForEveryAccount) {
    const auto dir = freshDir("standin-poison");
    ServerOptions options = testOptions();
    options.stateFile = dir / "state.json";
    StandinServer server(options);
    StandinClient client(server.start(0));
    const std::string cookie = client.enterGame(1, "olga", "Olga");

    const auto [guid, token] = client.loginAccount("pete", "secret");
    const std::string petesCookie =
        client.post(1, "LoginCheckVX", {guid, token, "d", "m", "1", "5"}).json.value("Cookie", "");
    for (const std::string name : {"\xff\xfe", "\xc3", "Pe\xedte"})
        EXPECT_EQ(code(client.post(1, "Register", {name, "0", token, "5", "0"}, petesCookie)),
                  ecode::BadValue);
    EXPECT_EQ(code(client.post(1, "Register", {"Pete", "0", token, "5", "0"}, petesCookie)), 0);
    EXPECT_EQ(code(client.post(1, "GetUserInfo", {}, cookie)), 0);

    StandinServer reloaded(options);
    EXPECT_TRUE(reloaded.withWorld([](World& world) {
        return world.state.characterByName(1, "Olga") && world.state.characterByName(1, "Pete");
    }));
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"state.json.journal"}) << "no temporaries";
    server.stop();
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"state.json"});
    std::filesystem::remove_all(dir);
}

TEST(StandinStateFile, IsOwnerOnlyAndAFailedSaveLeavesNoTemporary) {
    const auto dir = freshDir("standin-save");
    GameState state;
    state.save(dir / "state.json");
    EXPECT_EQ(std::filesystem::status(dir / "state.json").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A directory in the way: the rename fails, and the temporary written beside it goes.
    std::filesystem::create_directories(dir / "blocked.json" / "inside");
    EXPECT_THROW(state.save(dir / "blocked.json"), std::runtime_error);
    std::vector<std::string> names = namesIn(dir);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocked.json", "state.json"}));
    std::filesystem::remove_all(dir);
}

TEST(StandinRequestLog, KeepsTheLastRequestsWithTheirBodiesCut) {
    RequestLog log;
    const std::string megabyte(1 << 20, 'x');
    for (std::size_t i = 0; i < RequestLog::kKept + 50; ++i)
        log.add(
            LoggedRequest{0, "Gateway.ashx", "Cmd" + std::to_string(i), {megabyte}, std::nullopt, megabyte});
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), RequestLog::kKept);
    EXPECT_EQ(log.size(), RequestLog::kKept + 50);
    EXPECT_EQ(entries.front().command, "Cmd50");
    EXPECT_EQ(entries.back().command, "Cmd" + std::to_string(RequestLog::kKept + 49));
    EXPECT_EQ(entries.back().body.size(), RequestLog::kKeptBytes);
    EXPECT_EQ(entries.back().values.at(0).size(), RequestLog::kKeptBytes);
}

TEST(StandinSessions, IdleCookiesExpireAndUsedOnesStay) {
    auto now = std::chrono::steady_clock::time_point{};
    Sessions sessions("key", [&now] { return now; });
    const std::string used = sessions.issue(1, "g1");
    const std::string idle = sessions.issue(1, "g2");
    now += Sessions::kIdleLimit - std::chrono::minutes(1);
    EXPECT_TRUE(sessions.find(used));
    now += std::chrono::minutes(2);
    EXPECT_TRUE(sessions.find(used));
    EXPECT_FALSE(sessions.find(idle));
    EXPECT_EQ(sessions.size(), 1u);
}

// Many peers that connect at once and then send nothing, or stop inside their headers, each hold a
// connection open: a request that comes after them is answered within the client's time-out.
TEST_F(StandinTest, IdleAndHalfOpenPeersDoNotHoldUpOthers) {
    constexpr int kPeers = 300;
    for (const std::string opening : {"", "POST /Gateway.ashx HTTP/1.1\r\nHost: 127.0.0.1\r\n"}) {
        SCOPED_TRACE(opening.empty() ? "idle peers" : "half-open peers");
        std::vector<int> peers;
        for (int i = 0; i < kPeers; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            ASSERT_GE(fd, 0);
            peers.push_back(fd);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(server().port()));
            ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::send(fd, opening.data(), opening.size(), 0), static_cast<ssize_t>(opening.size()));
        }
        setReadTimeout(std::chrono::milliseconds(5000));  // the client's time-out
        EXPECT_EQ(post(0, "GetVer").status, 200);
        for (const int fd : peers) ::close(fd);
    }
}

}  // namespace
}  // namespace standin::test
