#pragma once

#include <filesystem>

namespace platform {

// Whether OpenGL can only rasterise on the processor here: no graphics device's render node in `driDir` that
// this process may open, or Mesa told to draw in software (`alwaysSoftware`, the value of
// LIBGL_ALWAYS_SOFTWARE, null when unset). A window then draws with SDL's own software renderer without
// loading a graphics driver at all.
bool onlySoftwareRasterisers(const std::filesystem::path& driDir, const char* alwaysSoftware);

// The same for this machine and this process's environment.
bool onlySoftwareRasterisersHere();

}  // namespace platform
