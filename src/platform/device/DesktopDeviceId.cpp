#include "platform/device/DesktopDeviceId.hpp"

#include <unistd.h>

#include <array>
#include <fstream>

#include "platform/crypto/Sha1.hpp"

namespace platform {

namespace {

std::string firstLineOf(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string machineSecret() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id = firstLineOf(file); !id.empty()) return id;
    }
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) == 0) return host.data();
    return "unknown-host";
}

}  // namespace

std::string desktopDeviceId() {
    // Salted so that the id can be matched neither with the machine id nor with other programs' ids.
    return crypto::sha1Hex("vkt-client-device-id:" + machineSecret());
}

}  // namespace platform
