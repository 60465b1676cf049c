/*
 * Cuts the pattern at its hyphens and joins the runs into one string, failing at the first run
 * that breaks a rule. An empty pattern, or a hyphen at either end, leaves an empty run and so
 * fails too.
 */
#include "sheets/plan/TimingPattern.hpp"

namespace sheets::plan {

Result<std::string> parseTimingPattern(std::string_view pattern) {
    auto bad = [&](const std::string& why) {
        return Result<std::string>::failure("timing pattern \"" + std::string(pattern) + "\": " + why);
    };
    std::string letters;
    char nextNew = 'A';
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t end = pattern.find('-', start);
        if (end == std::string_view::npos) end = pattern.size();
        const std::string_view run = pattern.substr(start, end - start);
        if (run.empty()) return bad("empty run");
        const char letter = run.front();
        if (run.find_first_not_of(letter) != std::string_view::npos) return bad("a run of two drawings");
        if (letter < 'A' || letter > 'Z') return bad("drawings are letters A to Z");
        if (!letters.empty() && letters.back() == letter) return bad("a hyphen where the drawing stays");
        // nextNew is the first letter not used so far: "A-B-A" passes, as A lies below C by then,
        // while "A-C" fails.
        if (letter > nextNew) return bad("drawings out of the order of first use");
        if (letter == nextNew) ++nextNew;
        letters.append(run);
        start = end + 1;
    }
    return letters;
}

}  // namespace sheets::plan
