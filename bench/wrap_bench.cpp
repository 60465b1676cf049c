// Wrapping 100 KB of text into a 300-pixel box at the label size: one word without a space, Hangul without
// spaces, Hangul words and Latin words. scripts/bench prints the time of each (goal: under 50 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/FontLibrary.hpp"

namespace {

constexpr std::size_t kBytes = 100 * 1024;
constexpr double kBoxWidth = 300, kFontSize = 20;

// `piece` repeated up to 100 KB.
std::string repeated(const std::string& piece) {
    std::string text;
    while (text.size() + piece.size() <= kBytes) text += piece;
    return text;
}

void wrapText(benchmark::State& state, const std::string& text) {
    platform::FontLibrary fonts;
    const platform::FontFace* face = fonts.face("NanumGothicBold", kFontSize);
    if (!face) {
        state.SkipWithError("no label font");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        // A fresh face each round: no advance measured in an earlier round helps.
        fonts.releaseAll();
        face = fonts.face("NanumGothicBold", kFontSize);
        const auto wrapped = fonts.wrap(*face, text, kBoxWidth);
        lines = wrapped.size();
        benchmark::DoNotOptimize(wrapped.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_WrapOneLongWord(benchmark::State& state) {
    wrapText(state, repeated("a"));
}
void BM_WrapHangulWithoutSpaces(benchmark::State& state) {
    wrapText(state, repeated("가나다라마바사"));
}
void BM_WrapHangulWords(benchmark::State& state) {
    wrapText(state, repeated("안녕하세요 반갑습니다 "));
}
void BM_WrapLatinWords(benchmark::State& state) {
    wrapText(state, repeated("a long letter to a friend "));
}

BENCHMARK(BM_WrapOneLongWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapHangulWithoutSpaces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapHangulWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapLatinWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
