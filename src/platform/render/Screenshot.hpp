#pragma once

#include <filesystem>

namespace platform {

class SdlRenderer;

// Writes what the renderer has drawn to a PNG file, creating its folder. Headless, that is the output surface
// (any time after the frame's draws); with a window it is read back from the renderer, so call it after the
// draws and before endFrame, which hands the picture to the screen. False (with a log line) on failure.
bool saveScreenshot(SdlRenderer& renderer, const std::filesystem::path& file);

}  // namespace platform
