// The opening of the trade market from the town, as the town's trade button opens it: the screen fading in
// over 200 ms, the user record, the count of offers and a page of 10 or of 1,000 offers answered on the
// frames after they were asked for, each frame drawn by the software renderer as the client draws it (only
// what changed) with a frame's time between frames. The counters are the longest stretch of the loop
// thread's processor time over the opening, a reply's own stretch included, and the first frame with the
// market's content (its rows on view).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "OpeningStretch.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/popup/TradePurchase.hpp"

namespace {

using nlohmann::json;

// A town of level 10 with a building on every other site.
json user() {
    json buildings = json::array();
    for (int site = 0; site < 23; ++site)
        buildings.push_back(site % 2 == 0 ? json{{"Type", site == 0 ? 1 : 2}, {"MainLv", 3}, {"Img", 1}}
                                          : json{{"Type", 0}, {"MainLv", 0}, {"Img", 0}});
    json cooltimes = json::array();
    for (int slot = 0; slot < 11; ++slot) cooltimes.push_back({{"Remain", 0}, {"Count", 0}});
    return {{"Id", 7},
            {"Name", "Ann"},
            {"RaceId", 0},
            {"Lv", 10},
            {"Caravans", 10},
            {"MaxCaravans", 10},
            {"Res", {{"Gold", 5000}, {"Lumber", 500}, {"Stone", 500}, {"Iron", 500}, {"ResCapa", 5000}}},
            {"CoolTimeAct", cooltimes},
            {"CoolTimeProduce", json::object()},
            {"Buildings", buildings},
            {"NewsCnt", {{0}, {0}, {0}, {0}}}};
}

json offers(int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", i + 1},
                        {"feature", 100},
                        {"regionId", 1 + i % 20},
                        {"userName", "Lord " + std::to_string(i)},
                        {"amount", 1 + i % 50},
                        {"price", 10 + i},
                        {"requireTime", 600 + i},
                        {"remainTime", 3600 + 60 * i}});
    return list;
}

// The server's reply to a post of the opening.
std::string replyFor(const std::string& body, int offerCount) {
    if (body.rfind("c=GetUserInfo,", 0) == 0) return json{{"ECode", 0}, {"User", user()}}.dump();
    if (body.rfind("c=GetTradeSellCount,", 0) == 0) return std::to_string(offerCount);
    if (body.rfind("c=SearchTradeSell,", 0) == 0) return offers(offerCount).dump();
    return "";
}

void BM_TradeMarketOpening(benchmark::State& state) {
    const int offerCount = static_cast<int>(state.range(0));
    constexpr int kFrames = 40;  // the 200 ms fade, the three replies and the rows settling after them
    double longest = 0, firstContentFrame = 0;
    for (auto _ : state) {
        bench::DrawnClient drawn;
        testsupport::TestClient& t = drawn.t;
        Client& client = drawn.client;
        client.masterData.update(user());
        // The town entered and drawn, its pictures decoded, before the tap on the trade button.
        client.myLink.goTownFade();
        t.loop().advance(1000);
        t.loop().drawChanges();
        auto& posts = t.posts().posts;
        int contentFrame = -1;
        const double stretch = bench::longestOpeningStretch(
            t, kFrames,
            {.start = [&] { client.myLink.goTradePurchase(); },
             .beforeFrame =
                 [&] {
                     const std::size_t asked = posts.size();
                     for (std::size_t i = 0; i < asked; ++i)
                         if (!posts[i].answered) t.posts().answer(i, replyFor(posts[i].body, offerCount));
                 },
             .afterFrame =
                 [&](int frame, bool) {
                     auto* market = dynamic_cast<ui::popup::TradePurchase*>(
                         t.loop().scenes().scene(ui::popup::TradePurchase::kSceneName));
                     const bool rowsOnView = t.loop().scenes().enteringShown() && market && market->table() &&
                                             market->table()->rowCount() > 0;
                     if (contentFrame < 0 && rowsOnView) contentFrame = frame;
                 }});
        if (contentFrame < 0) {
            state.SkipWithError("the market showed no rows");
            break;
        }
        longest = std::max(longest, stretch);
        firstContentFrame = contentFrame;
    }
    state.counters["opening_longest_cpu_ms"] = longest;
    state.counters["content_frame"] = firstContentFrame;
}
BENCHMARK(BM_TradeMarketOpening)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
