// Process start to the first splash frame: the built client started headless with a frame log, as a player
// starts it; the log's clock line ties the loop clock to the system's monotonic clock, so the end of the
// first drawn frame is measured from the moment before the process was spawned.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

int64_t monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The monotonic time at which the log's first drawn frame ended.
std::optional<int64_t> firstFrameEnd(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::string line;
    std::optional<int64_t> loopZero;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "clock") {
            int64_t loopMs = 0, monotonic = 0;
            fields >> loopMs >> monotonic;
            loopZero = monotonic - loopMs;
        } else if (kind == "work" && loopZero) {
            int64_t start = 0, end = 0;
            int drew = 0;
            fields >> start >> end >> drew;
            if (drew) return *loopZero + end;
        }
    }
    return std::nullopt;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("start-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string log = (dir / "frames.log").string();
    const std::string home = "XDG_DATA_HOME=" + (dir / "home").string();
    std::vector<std::string> env{home, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("XDG_DATA_HOME=")) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{CLIENT_PROGRAM_PATH, "--headless", "--frame-log", log,
                                  "--quit-after-ms",   "300"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<double> firstMs;
    for (auto _ : state) {
        const int64_t before = monotonicMs();
        pid_t pid = 0;
        if (posix_spawn(&pid, CLIENT_PROGRAM_PATH, nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start the client");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const auto end = firstFrameEnd(log);
        if (!end) {
            state.SkipWithError("the client drew no frame");
            break;
        }
        firstMs.push_back(static_cast<double>(*end - before));
    }
    std::filesystem::remove_all(dir);
    if (firstMs.empty()) return;
    std::sort(firstMs.begin(), firstMs.end());
    state.counters["first_frame_ms"] = firstMs[firstMs.size() / 2];
    state.counters["first_frame_max_ms"] = firstMs.back();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
