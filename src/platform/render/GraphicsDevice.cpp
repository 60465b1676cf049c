/*
 * Decides whether drawing falls to the processor, from Mesa's environment setting first and then
 * from the render nodes this process can both read and write.
 */
#include "platform/render/GraphicsDevice.hpp"

#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace platform {

bool onlySoftwareRasterisers(const std::filesystem::path& driDir, const char* alwaysSoftware) {
    // Mesa's reading of a true setting.
    for (const std::string_view yes : {"1", "true", "yes", "y"})
        if (alwaysSoftware && alwaysSoftware == yes) return true;
    std::error_code ec;
    // A missing or unreadable directory sets ec instead of throwing; the loop ends and the answer
    // is true.
    for (std::filesystem::directory_iterator it(driDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0 &&
            ::access(it->path().c_str(), R_OK | W_OK) == 0)
            return false;
    return true;
}

bool onlySoftwareRasterisersHere() {
    return onlySoftwareRasterisers("/dev/dri", std::getenv("LIBGL_ALWAYS_SOFTWARE"));
}

}  // namespace platform
