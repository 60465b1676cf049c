#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/Geometry.hpp"

namespace app {

struct CommandLine {
    bool headless = false;
    bool listScreens = false;  // print the registered scenes and overlay openers, then exit
    bool help = false;         // print the usage, then exit
    std::string screenshotDir;
    std::string scriptFile;
    std::string
        frameLogFile;  // every stretch of the loop's work and the script's marks, for frame-time traces
    std::optional<int64_t> quitAfterMs;
    std::string serverUrl;
    std::optional<platform::Size> windowSize;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

CommandLineResult parseCommandLine(int argc, char** argv);
const char* commandLineUsage();

}  // namespace app
