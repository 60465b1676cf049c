// The built client program, headless against the stand-in on a free port.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "standin/StandinServer.hpp"
#include "support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Each call loads the settings afresh and returns them by value, so a test may change its own
// options, as the frame log test does with the answer log, without touching another test's server.
standin::ServerOptions serverOptions() {
    standin::ServerOptions options;
    options.settings = standin::loadSettings(STANDIN_SETTINGS_PATH);
    options.staticDb = STATIC_DB_PATH;
    return options;
}

// A file that cannot be opened reads as an empty string, so a missing screenshot or log shows up
// in the caller's checks on the content. Binary mode keeps the bytes of a PNG as they are.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the client with its documents and temporary files in `dir`, its standard output to out.txt and its
// errors to err.txt; its exit status, or -1.
int runClient(const fs::path& dir, const std::string& arguments) {
    // The paths stand in single quotes so that the shell keeps spaces in them, while `arguments`
    // goes in as it is and is split by the shell. Callers therefore quote the paths inside it
    // themselves.
    const std::string command = "XDG_DATA_HOME='" + (dir / "data").string() + "' TMPDIR='" + dir.string() +
                                "' '" CLIENT_PROGRAM_PATH "' " + arguments + " >'" +
                                (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, so the macros have to unpack it
    // before a test can compare with 0 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ClientProgram, RunsItsScriptHeadlessAgainstTheServerAndWritesTheScreenshots) {
    testsupport::TempDir dir;
    standin::StandinServer server(serverOptions());
    // Port 0 leaves the choice to the system, and start returns the port taken, which the client's
    // --server argument needs.
    const int port = server.start(0);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // script before the client opens it. Its waits add up to 8000 ms, far below the 60000 of
    // --quit-after-ms.
    std::ofstream(dir.path() / "run.script")
        << "# the splash, then the notice page\nwait 2000\nscreenshot splash\n"
           "wait 6000\nscreenshot notice\nquit\n";
    const int status =
        runClient(dir.path(), "--headless --server http://127.0.0.1:" + std::to_string(port) +
                                  "/ --script '" + (dir.path() / "run.script").string() +
                                  "' --screenshot-dir '" + dir.path().string() + "' --quit-after-ms 60000");
    EXPECT_EQ(status, 0) << readAll(dir.path() / "out.txt") << readAll(dir.path() / "err.txt");
    // The script names only splash and notice; final.png has to appear without a screenshot line
    // of its own.
    for (const char* shot : {"splash.png", "notice.png", "final.png"}) {
        const std::string png = readAll(dir.path() / shot);
        // A PNG starts with a signature of 8 bytes whose bytes 1 to 3 are the letters. The
        // assertion also keeps substr away from an empty string, where position 1 would throw.
        ASSERT_GT(png.size(), 8u) << shot;
        EXPECT_EQ(png.substr(1, 3), "PNG") << shot;
    }
    EXPECT_FALSE(server.requestLog().entries().empty());  // it spoke to this server, not the development port
}

// The lines of a trace that start with `kind`, by their command: each line's times in the order written.
std::map<std::string, std::vector<std::pair<double, double>>> timedLines(const fs::path& path,
                                                                         const std::string& kind) {
    std::map<std::string, std::vector<std::pair<double, double>>> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string lineKind, command;
        std::pair<double, double> times;
        // A line with fewer than four fields, or with times that are no numbers, is skipped like
        // one of another kind. With kind "reply", the line "reply War 10.5 12" adds the pair
        // (10.5, 12) under "War".
        if (fields >> lineKind >> command >> times.first >> times.second && lineKind == kind)
            out[command].push_back(times);
    }
    return out;
}

TEST(ClientProgram, ItsFrameLogTimesEachReplyOnTheClockOfTheServersAnswerLog) {
    testsupport::TempDir dir;
    standin::ServerOptions options = serverOptions();
    options.answerLog = dir.path() / "answers.log";
    standin::StandinServer server(std::move(options));
    const int port = server.start(0);
    std::ofstream(dir.path() / "run.script") << "# the splash and the notice page\nwait 4000\nquit\n";
    const int status =
        runClient(dir.path(), "--headless --server http://127.0.0.1:" + std::to_string(port) +
                                  "/ --script '" + (dir.path() / "run.script").string() + "' --frame-log '" +
                                  (dir.path() / "frame.log").string() + "' --quit-after-ms 60000");
    ASSERT_EQ(status, 0) << readAll(dir.path() / "err.txt");
    server.stop();  // each connection's thread has written its line

    // Sent, received, answered and the completion's run follow each other for every command in order.
    const auto replies = timedLines(dir.path() / "frame.log", "reply");
    const auto answers = timedLines(dir.path() / "answers.log", "answer");
    ASSERT_FALSE(replies.empty());
    for (const auto& [command, timed] : replies) {
        ASSERT_TRUE(answers.contains(command)) << command;
        const auto& answered = answers.at(command);
        // The i-th reply is compared with the i-th answer of the same command, so the counts must
        // agree, or answered[i] below could run past the end.
        ASSERT_EQ(timed.size(), answered.size()) << command;
        for (std::size_t i = 0; i < timed.size(); ++i) {
            const auto [sentMs, ranMs] = timed[i];
            const auto [receivedMs, answeredMs] = answered[i];
            // The outer times come from the client and the inner ones from the server: sent 100,
            // received 102, answered 105 and ran 110 pass. The order can only hold if both
            // processes log on one clock.
            EXPECT_LE(sentMs, receivedMs) << command << " " << i;
            EXPECT_LE(receivedMs, answeredMs) << command << " " << i;
            EXPECT_LE(answeredMs, ranMs) << command << " " << i;
        }
    }
    // The loop proved that each command of the client has answers; equal sizes add that the server
    // answered no command missing from the frame log.
    EXPECT_EQ(replies.size(), answers.size());
}

TEST(ClientProgram, ABadScriptLineStopsItBeforeItStarts) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "bad.script") << "wait 10\ntap 5\n";
    // No server is started and none is named, since the script has to be rejected first. Exit
    // status 2 is also what an unknown argument gives.
    EXPECT_EQ(runClient(dir.path(), "--headless --script '" + (dir.path() / "bad.script").string() + "'"), 2);
    EXPECT_NE(readAll(dir.path() / "err.txt").find("line 2: tap needs 2 numbers"), std::string::npos);
}

TEST(ClientProgram, ListsTheRegisteredScreensAndExits) {
    testsupport::TempDir dir;
    EXPECT_EQ(runClient(dir.path(), "--list-screens"), 0);
    const std::string out = readAll(dir.path() / "out.txt");
    // The line break in each text ties it to the end of a line, so a longer name that merely
    // begins with "ui.Town" does not count.
    for (const char* line : {"ui.Town\n", "ui.Login\n", "ui.popup.CheckOutWebView\n", "goEnemyAlert bound\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

TEST(ClientProgram, HelpPrintsTheUsageAndExitsWell) {
    testsupport::TempDir dir;
    EXPECT_EQ(runClient(dir.path(), "--help"), 0);
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // output. Asked for, the usage goes to standard output; after a wrong argument it goes to
    // standard error.
    EXPECT_EQ(readAll(dir.path() / "out.txt").rfind("usage: client", 0), 0u)
        << readAll(dir.path() / "out.txt");
    EXPECT_EQ(readAll(dir.path() / "err.txt"), "");
}

TEST(ClientProgram, AnUnknownArgumentPrintsTheUsageAsAnError) {
    testsupport::TempDir dir;
    EXPECT_EQ(runClient(dir.path(), "--nonsense"), 2);
    EXPECT_NE(readAll(dir.path() / "err.txt").find("usage: client"), std::string::npos);
}

}  // namespace
