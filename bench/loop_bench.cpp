// The event loop on the real clock against a loopback HTTP server: a chain of four commands, each sent from
// the completion of the one before, as the login road does, next to the round trip of one request; a reply
// sent while the loop draws an animation (as the running client does, on the software renderer), from send to
// callback; and a loop with nothing to do, whose frames must cost nothing.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <algorithm>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/store/Directories.hpp"
#include "platform/store/Files.hpp"

namespace {

constexpr int kChain = 4;

class EchoServer {
  public:
    EchoServer() {
        server_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        });
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EchoServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct LoopWithHttp {
    platform::RealClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::CurlHttpTransport http{
        loop, platform::Files(platform::Directories{std::filesystem::temp_directory_path(),
                                                    std::filesystem::temp_directory_path(),
                                                    std::filesystem::temp_directory_path()})};
};

// Sends `left` requests one after the other, each from the completion of the previous one, then quits.
void sendChain(LoopWithHttp& l, const std::string& url, int left) {
    l.http.send(platform::HttpRequest::post(url, R"({"cmd":"bench"})"),
                [&l, url, left](const platform::HttpResponse&) {
                    if (left > 1)
                        sendChain(l, url, left - 1);
                    else
                        l.loop.quit();
                });
}

void BM_ChainOfFourCommands(benchmark::State& state) {
    EchoServer server;
    LoopWithHttp l;
    for (auto _ : state) {
        sendChain(l, server.url(), kChain);
        l.loop.run();
    }
}
BENCHMARK(BM_ChainOfFourCommands)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same requests without the loop: curl's round trip to the server, the floor of the chain above.
void BM_LoopbackRoundTrip(benchmark::State& state) {
    EchoServer server;
    httplib::Client client("127.0.0.1", std::stoi(server.url().substr(server.url().rfind(':') + 1)));
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);
    for (auto _ : state) {
        for (int i = 0; i < kChain; ++i)
            benchmark::DoNotOptimize(client.Post("/echo", "{}", "application/json"));
    }
}
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Requests sent one at a time, at every phase of a frame (from timers), while the loop keeps drawing a screen
// of 2,000 nodes with a blinking button; each reply's time from send to callback. The bare round trip is
// BM_LoopbackRoundTrip's.
void BM_ReplyWhileDrawing(benchmark::State& state) {
    constexpr int kReplies = 200;
    EchoServer server;
    LoopWithHttp l;
    platform::FontLibrary fonts;
    auto renderer = platform::SdlRenderer::headless(fonts, {960, 640});
    l.loop.setRenderer(renderer.get());
    auto& root = l.loop.stage().root();
    for (int i = 0; i < 2000; ++i) root.add(platform::Shape::rect(i * 7 % 900, i * 13 % 600, 60, 40));
    auto button = root.add(platform::Shape::rect(880, 60, 44, 48));
    std::function<void(double)> blink = [&](double to) {
        l.loop.transitions().to(button,
                                {.timeMs = 1000, .alpha = to, .onComplete = [&, to] { blink(1 - to); }});
    };
    blink(0);
    std::vector<double> replyMs;
    std::function<void()> sendOne = [&] {
        const auto sent = std::chrono::steady_clock::now();
        l.http.send(platform::HttpRequest::post(server.url(), R"({"cmd":"bench"})"),
                    [&, sent](const platform::HttpResponse&) {
                        replyMs.push_back(
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                                .count());
                        if (replyMs.size() % kReplies == 0) {
                            l.loop.quit();
                            return;
                        }
                        l.loop.timers().after(static_cast<int64_t>(replyMs.size() % 17), sendOne);
                    });
    };
    for (auto _ : state) {
        sendOne();
        l.loop.run();
    }
    std::sort(replyMs.begin(), replyMs.end());
    state.counters["reply_ms"] = replyMs[replyMs.size() / 2];
    state.counters["reply_p90_ms"] = replyMs[replyMs.size() * 9 / 10];
    l.loop.setRenderer(nullptr);
}
BENCHMARK(BM_ReplyWhileDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One second of a loop over 5,000 unchanging nodes: the CPU time it takes is what an idle screen costs.
void BM_IdleSecond(benchmark::State& state) {
    platform::RealClock clock;
    platform::EventLoop loop(clock, 960, 640);
    for (int i = 0; i < 5000; ++i) loop.stage().root().add(platform::Shape::rect(i % 960, i % 640, 10, 10));
    const auto cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        loop.timers().after(1000, [&] { loop.quit(); });
        loop.run();
    }
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["cpu_share"] = cpuSeconds / wallSeconds;
}
BENCHMARK(BM_IdleSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
