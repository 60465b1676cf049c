/*
 * Turns the program's arguments into a `CommandLine` in one left-to-right pass. The first bad
 * argument ends the pass with `error` set, leaving in `options` what was read before it. A
 * repeated option keeps its last value.
 */
#include "app/CommandLine.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

bool parseSize(std::string_view text, platform::Size& size) {
    int w = 0, h = 0;
    // Both numbers must convert and be positive: "1280x720" passes, "1280" yields one conversion
    // and "0x720" a zero width, so both are refused with `size` untouched. The copy gives `sscanf`
    // the terminating null that a `string_view` does not guarantee.
    if (std::sscanf(std::string(text).c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return false;
    size = {static_cast<double>(w), static_cast<double>(h)};
    return true;
}

}  // namespace

const char* commandLineUsage() {
    return "usage: client [--headless] [--screenshot-dir DIR] [--script FILE] [--quit-after-ms N]\n"
           "              [--server URL] [--window-size WxH] [--frame-log FILE]\n"
           "       client --list-screens\n"
           "       client --help\n";
}

CommandLineResult parseCommandLine(int argc, char** argv) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Guards every `argv[++i]` below. An option given last without its value matches no branch
        // and falls to the final `else`, hence "incomplete" in that message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--list-screens") {
            o.listScreens = true;
        } else if (arg == "--screenshot-dir" && hasValue) {
            o.screenshotDir = argv[++i];
        } else if (arg == "--script" && hasValue) {
            o.scriptFile = argv[++i];
        } else if (arg == "--frame-log" && hasValue) {
            o.frameLogFile = argv[++i];
        } else if (arg == "--server" && hasValue) {
            o.serverUrl = argv[++i];
        } else if (arg == "--quit-after-ms" && hasValue) {
            char* end = nullptr;
            const long long ms = std::strtoll(argv[++i], &end, 10);
            // `end` must reach the terminator: "500ms" stops at the "m" and is refused, as is "-5"
            // for its sign.
            if (!end || *end || ms < 0) {
                result.error = "--quit-after-ms needs a number of milliseconds";
                return result;
            }
            o.quitAfterMs = ms;
        } else if (arg == "--window-size" && hasValue) {
            platform::Size size;
            if (!parseSize(argv[++i], size)) {
                result.error = "--window-size needs WIDTHxHEIGHT";
                return result;
            }
            o.windowSize = size;
        } else {
            result.error = "unknown or incomplete argument " + std::string(arg);
            return result;
        }
    }
    return result;
}

}  // namespace app
