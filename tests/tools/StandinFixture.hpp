#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "standin/StandinServer.hpp"
#include "standin/Wire.hpp"

namespace standin::test {

// 2026-01-07 10:30:00 local time, a Wednesday.
inline std::chrono::system_clock::time_point fixedNow() {
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 0;
    parts.tm_mday = 7;
    parts.tm_hour = 10;
    parts.tm_min = 30;
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

// That time of the day of fixedNow(), local time.
inline std::chrono::system_clock::time_point fixedDayAt(int hour, int minute, int second = 0) {
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 0;
    parts.tm_mday = 7;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

inline ServerOptions testOptions() {
    ServerOptions options;
    options.settings = loadSettings(STANDIN_SETTINGS_PATH);
    options.staticDb = STATIC_DB_PATH;
    options.clientVersion = 100;
    options.gameServers = 2;
    options.clock = fixedNow;
    return options;
}

struct Reply {
    int status = 0;  // 0 when the request failed on the network
    std::string body;
    nlohmann::json json = nlohmann::json::value_t::discarded;  // discarded unless the body is JSON
};

// Speaks to a running stand-in server as the game client does.
class StandinClient {
  public:
    explicit StandinClient(int port = 0) : port_(port) {}
    void connectTo(int port) { port_ = port; }

    // Posts a command to server `serverId` (0 the login server) as the client does.
    Reply post(int serverId, const std::string& command, const std::vector<std::string>& values = {},
               const std::optional<std::string>& cookie = std::nullopt,
               const std::string& file = "Gateway.ashx") {
        return postBody(serverId, makeBody(command, values), cookie, file);
    }

    Reply postBody(int serverId, const std::string& body,
                   const std::optional<std::string>& cookie = std::nullopt,
                   const std::string& file = "Gateway.ashx") {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(readTimeout_);
        httplib::Headers headers;
        if (cookie) headers.emplace("Cookie", "vkt=" + *cookie);
        const std::string path = serverId == 0 ? "/" + file : "/s/" + std::to_string(serverId) + "/" + file;
        const auto result = client.Post(path.c_str(), headers, body, "application/x-www-form-urlencoded");
        Reply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.body = result->body;
        reply.json = nlohmann::json::parse(result->body, nullptr, false);
        return reply;
    }

    // The account login of the login server: {gUid, authToken}.
    std::pair<std::string, std::string> loginAccount(const std::string& userId, const std::string& password) {
        const Reply reply = post(0, "LoginVX", {userId, password, "digest", "1", "12", "app", "5", ""});
        EXPECT_EQ(reply.json.value("ECode", 1), 0) << reply.body;
        return {reply.json.value("gUid", ""), reply.json.value("authToken", "")};
    }

    // Logs in on a game server and creates a character there when there is none; returns the cookie.
    std::string enterGame(int serverId, const std::string& userId, const std::string& name, int race = 0) {
        const auto [guid, token] = loginAccount(userId, "secret");
        const Reply check = post(serverId, "LoginCheckVX", {guid, token, "digest", "model", "1", "5"});
        std::string cookie = check.json.value("Cookie", "");
        if (!check.json.contains("User")) {
            const Reply created =
                post(serverId, "Register", {name, std::to_string(race), token, "5", "0"}, cookie);
            EXPECT_EQ(created.json.value("ECode", 1), 0) << created.body;
            cookie = created.json.value("Cookie", "");
        }
        return cookie;
    }

    void setReadTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }

  private:
    int port_;
    std::chrono::milliseconds readTimeout_{10000};
};

// A stand-in server on a free port, and a client for it.
class StandinTest : public ::testing::Test, public StandinClient {
  protected:
    void SetUp() override { startServer(testOptions()); }

    void startServer(ServerOptions options) {
        server_.reset();
        server_ = std::make_unique<StandinServer>(std::move(options));
        connectTo(server_->start(0));
    }

    StandinServer& server() { return *server_; }

  private:
    std::unique_ptr<StandinServer> server_;
};

// A stand-in that saves to a state file in a folder of its own and can be restarted from it; its clock is
// fixedNow() moved on by `elapsed`.
class SavedStandinTest : public StandinTest {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("standin-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        options_ = testOptions();
        options_.stateFile = dir_ / "state.json";
        options_.clock = [this] { return fixedNow() + elapsed; };
        startServer(options_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // A new server from the saved state; logins do not survive it.
    void restart() { startServer(options_); }

    std::chrono::seconds elapsed{0};
    std::filesystem::path dir_;
    ServerOptions options_;
};

}  // namespace standin::test
