// The stand-in server's commands over a home of 1,000 rows, each posted as the client posts it (HTTP on
// 127.0.0.1) to a server that keeps its state in a file as a developer's does: "GetNews" over 1,000 system
// news, "FrGet" over 1,000 friends, and "SendMsg" into a box of 1,000 letters (a change that is saved).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "standin/StandinServer.hpp"
#include "standin/Wire.hpp"

namespace {

using nlohmann::json;

// Times one command at a time against a server that runs in this same process. A first server
// creates the character, has its rows put straight into the world, and is stopped, which leaves a
// state file to serve as a template. Each benchmark copies that template to its own folder, starts
// another server on the copy, logs in and sends the command once unmeasured before the timed posts
// begin. Client carries out the login exchange and returns the cookie that the later commands must
// bring along.
constexpr int kGame = 1;
constexpr int kRows = 1000;

// The server that fills the home and the timed ones share these settings and differ only in the
// state file, so a timed server can load what the first one saved.
standin::ServerOptions options(const std::filesystem::path& stateFile) {
    standin::ServerOptions options;
    options.settings = standin::loadSettings(STANDIN_SETTINGS_PATH);
    options.staticDb = STATIC_DB_PATH;
    options.clientVersion = 100;
    options.gameServers = 1;
    options.stateFile = stateFile;
    return options;
}

class Client {
  public:
    explicit Client(int port) : http_("127.0.0.1", port) {}

    json post(int serverId, const std::string& command, const std::vector<std::string>& values,
              const std::string& cookie = "", const std::string& file = "Gateway.ashx") {
        httplib::Headers headers;
        if (!cookie.empty()) headers.emplace("Cookie", "vkt=" + cookie);
        // Server 0 is addressed at the root and a game server under its number: "/Gateway.ashx"
        // against "/s/1/Gateway.ashx".
        const std::string path = serverId == 0 ? "/" + file : "/s/" + std::to_string(serverId) + "/" + file;
        const auto result = http_.Post(path.c_str(), headers, standin::makeBody(command, values),
                                       "application/x-www-form-urlencoded");
        // The last argument turns parse exceptions off: a body that is not JSON comes back as a
        // discarded value, which timeCommand tests for.
        return result ? json::parse(result->body, nullptr, false) : json();
    }

    // Logs the account in on the game server, making its character there first when it has none.
    std::string enter(const std::string& userId, const std::string& name) {
        // The login is made at server 0; the token and user id it returns are then presented to
        // the game server.
        const json login = post(0, "LoginVX", {userId, "secret", "digest", "1", "12", "app", "5", ""});
        const std::string token = login.value("authToken", "");
        const json check =
            post(kGame, "LoginCheckVX", {login.value("gUid", ""), token, "digest", "model", "1", "5"});
        std::string cookie = check.value("Cookie", "");
        // A reply without "User" means the account has no character yet. Registering answers with
        // a cookie of its own, which replaces the one from the check.
        if (!check.contains("User"))
            cookie = post(kGame, "Register", {name, "0", token, "5", "0"}, cookie).value("Cookie", "");
        return cookie;
    }

  private:
    httplib::Client http_;
};

// A home whose character "Ann" has 1,000 system news, 1,000 letters and 1,000 friends, written once into its
// state file.
std::filesystem::path homeOfThousandRows() {
    // The lambda runs on the first call only; later calls get the stored path, so the costly
    // filling is done once per process.
    static const std::filesystem::path home = [] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("standin-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        standin::StandinServer server(options(dir / "state.json"));
        Client client(server.start(0));
        // The character has to exist before the world is filled, because the lookup by name below
        // is dereferenced directly.
        client.enter("ann", "Ann");
        server.withWorld([](standin::World& world) {
            standin::GameState& state = world.state;
            standin::Character& ann = *state.characterByName(kGame, "Ann");
            json friends = json::array();
            for (int i = 0; i < kRows; ++i) {
                // The ids come from the world's own counter and each belongs to a character added
                // here, so no entry of the friends list points to nobody.
                const std::int64_t id = state.nextId();
                state.addCharacter(kGame,
                                   standin::Character{id,
                                                      "friend-" + std::to_string(i),
                                                      {{"Name", "Friend " + std::to_string(i)}, {"Lv", 5}},
                                                      json::array()});
                friends.push_back(id);
            }
            json news = json::array(), letters = json::array();
            for (int i = 1; i <= kRows; ++i) {
                news.push_back({{"Id", i},
                                {"Type", 3},
                                {"Msg", "Friend,30"},
                                {"Dt", 20260107103000},
                                {"Accepted", false},
                                {"ItemId", 0},
                                {"Amount", 0}});
                // Letters are numbered after the news, so no id occurs in both boxes: i = 1 gives
                // news 1 and letter 1001.
                letters.push_back({{"Id", kRows + i},
                                   {"Type", 0},
                                   {"Msg", "A letter of a friend"},
                                   {"Dt", 20260107103000},
                                   {"Accepted", false},
                                   {"SenderName", "Friend"},
                                   {"ItemId", 0},
                                   {"Amount", 0}});
            }
            json& saved = ann.user["ServerState"];
            // Unread runs parallel to Boxes: the news are first and the letters third, each with
            // 1,000 unread, and the two empty boxes count 0.
            saved["Mail"] = {{"Boxes", {news, json::array(), letters, json::array()}},
                             {"Unread", {kRows, 0, kRows, 0}}};
            saved["Friends"] = {{"Friends", friends},
                                {"Requests", json::array()},
                                {"GiftedOn", json::array()},
                                {"InvitedOn", json::array()},
                                {"ActionCount", 0}};
        });
        server.stop();  // the journal folded into the state file
        return dir / "state.json";
    }();
    return home;
}

// values is taken by copy because the "SendMsg" case replaces it with arguments known only once
// the server runs.
void timeCommand(benchmark::State& state, const char* command, std::vector<std::string> values,
                 const char* file = "Gateway.ashx") {
    // Each run starts from the same home.
    const std::filesystem::path run = homeOfThousandRows().parent_path() / command;
    // The library may call a benchmark several times while it settles the number of iterations. A
    // state file left by an earlier call would make copy_file fail.
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run);
    // The server works on a copy, so letters sent during a run never reach the template that the
    // other benchmarks start from.
    std::filesystem::copy_file(homeOfThousandRows(), run / "state.json");
    standin::StandinServer server(options(run / "state.json"));
    Client client(server.start(0));
    const std::string ann = client.enter("ann", "Ann");
    std::string cookie = ann;
    // The letter is sent by a second character, made in this copy of the home. Its recipient is
    // given by id, which was assigned when the template was filled and so is looked up in the
    // world.
    if (std::string(command) == "SendMsg") {
        cookie = client.enter("bob", "Bob");
        values = {std::to_string(server.withWorld(
                      [](standin::World& world) { return world.state.characterByName(kGame, "Ann")->id; })),
                  "a letter"};
    }
    client.post(kGame, command, values, cookie, file);  // the first use loads the player
    for (auto _ : state) {
        const json reply = client.post(kGame, command, values, cookie, file);
        // A reply may also be an array, on which value() would throw, hence the test for an object
        // first. An object without "ECode" counts as a success.
        if (reply.is_discarded() || (reply.is_object() && reply.value("ECode", 0) != 0)) {
            state.SkipWithError("the command failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}

void GetNewsOfThousand(benchmark::State& state) {
    timeCommand(state, "GetNews", {"0", "0", "0"});
}

void FrGetOfThousand(benchmark::State& state) {
    timeCommand(state, "FrGet", {"3", "0", "0"});
}

void SendMsgIntoThousand(benchmark::State& state) {
    // The values stay empty because timeCommand fills them in, and this command is posted to
    // Msg.ashx instead of the default file.
    timeCommand(state, "SendMsg", {}, "Msg.ashx");
}

BENCHMARK(GetNewsOfThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(FrGetOfThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(SendMsgIntoThousand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
