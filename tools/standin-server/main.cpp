// standin-server: the login server and N game servers of the client's protocol on 127.0.0.1.
//   standin-server [--port P] [--servers N] [--state FILE] [--settings FILE] [--static-db FILE]
//   [--version-file FILE] [--time HH:MM] [--answer-log FILE]
//   standin-server --state FILE --grow NAME [--offers N]
// --time starts the server's clock at that local time of today (the timed modes run by it); it runs on from
// there. --answer-log writes a line for each request answered: its command, when it was received and when
// its reply was handed to the socket, on the monotonic clock (for scripts/frame-trace).
// Serves until SIGINT or SIGTERM. With --grow (a development option, for scripts/frame-trace) it serves
// nothing: it grows the character NAME of any game server in the state file for the walk over the heavy
// screens (town level 10 with a market place, an overwhelming first hero, every quest claimed, 1,000 friends
// and N offers of the market's first good, 10 unless given) and exits.

#include <malloc.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "standin/HeavyWalkGrowth.hpp"
#include "standin/StandinServer.hpp"
#include "standin/StateJournal.hpp"

namespace {

constexpr int kMostServers = 100;

struct CommandLine {
    int port = 8080;
    int servers = 2;
    std::optional<std::filesystem::path> state;
    std::filesystem::path settings = STANDIN_DEFAULT_SETTINGS;
    std::filesystem::path staticDb = STANDIN_DEFAULT_STATIC_DB;
    std::filesystem::path versionFile = STANDIN_DEFAULT_VERSION_FILE;
    std::optional<int> startMinute;  // of the day
    std::optional<std::filesystem::path> answerLog;
    std::optional<std::string> grow;  // the character to grow
    int offers = 10;
};

void usage() {
    std::cerr << "usage: standin-server [--port P] [--servers N] [--state FILE] [--settings FILE]"
                 " [--static-db FILE] [--version-file FILE] [--time HH:MM] [--answer-log FILE]\n"
                 "       standin-server --state FILE --grow NAME [--offers N]\n";
}

std::optional<int> parseCount(const char* text, int min, int max) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == std::strlen(text) && value >= min && value <= max) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<CommandLine> parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        if (option == "--port") {
            const auto port = parseCount(value, 0, 65535);
            if (!port) return std::nullopt;
            line.port = *port;
        } else if (option == "--servers") {
            const auto servers = parseCount(value, 1, kMostServers);
            if (!servers) return std::nullopt;
            line.servers = *servers;
        } else if (option == "--state") {
            line.state = value;
        } else if (option == "--settings") {
            line.settings = value;
        } else if (option == "--static-db") {
            line.staticDb = value;
        } else if (option == "--version-file") {
            line.versionFile = value;
        } else if (option == "--grow") {
            line.grow = value;
        } else if (option == "--offers") {
            const auto offers = parseCount(value, 0, 100000);
            if (!offers) return std::nullopt;
            line.offers = *offers;
        } else if (option == "--time") {
            const std::string text = value;
            const auto colon = text.find(':');
            if (colon == std::string::npos) return std::nullopt;
            const auto hour = parseCount(text.substr(0, colon).c_str(), 0, 23);
            const auto minute = parseCount(text.substr(colon + 1).c_str(), 0, 59);
            if (!hour || !minute) return std::nullopt;
            line.startMinute = *hour * 60 + *minute;
        } else if (option == "--answer-log") {
            line.answerLog = value;
        } else {
            return std::nullopt;
        }
    }
    if (line.grow && !line.state) return std::nullopt;
    return line;
}

int grow(const CommandLine& line) {
    try {
        const standin::StaticData data(line.staticDb);
        standin::StateJournal journal(*line.state);
        standin::GameState state = journal.load();
        standin::HeavyWalkGrowth growth;
        growth.offers = line.offers;
        growth.now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        int server = 1;
        while (server < kMostServers && !state.characterByName(server, *line.grow)) ++server;
        standin::growForHeavyWalk(state, data, server, *line.grow, growth);
        journal.compact(state);
        journal.close(state);
    } catch (const std::exception& error) {
        std::cerr << "standin-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// The client version of data/ver.txt as the number "GetVerC" answers.
nlohmann::json readClientVersion(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json version = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || !version.is_number())
        throw std::runtime_error(path.string() + " does not hold a version number");
    return version;
}

// The system clock moved so that it reads `minute` of today now.
standin::Clock clockFrom(int minute) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    const int secondsOfDay = parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
    const auto offset = std::chrono::seconds(minute * 60 - secondsOfDay);
    return [offset] { return std::chrono::system_clock::now() + offset; };
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = parse(argc, argv);
    if (!line) {
        usage();
        return 2;
    }
    if (line->grow) return grow(*line);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before any thread starts: only sigwait below sees them
    std::signal(SIGPIPE, SIG_IGN);
    // Request bodies of up to 1 MB are read on many worker threads. With glibc's sliding threshold their
    // buffers move into the heap after the first is freed and stay in the threads' arenas (a few hundred
    // large requests left some 250 MB); a fixed threshold hands each large buffer back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    try {
        standin::ServerOptions options;
        options.settings = standin::loadSettings(line->settings);
        options.staticDb = line->staticDb;
        options.clientVersion = readClientVersion(line->versionFile);
        options.gameServers = line->servers;
        options.stateFile = line->state;
        options.logToConsole = true;
        options.answerLog = line->answerLog;
        if (line->startMinute) options.clock = clockFrom(*line->startMinute);
        standin::StandinServer server(std::move(options));
        server.start(line->port);
        std::cout << "standin-server: login server " << server.loginBase() << ", " << line->servers
                  << " game servers" << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "standin-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
