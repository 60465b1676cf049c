#pragma once

#include <string>

namespace platform {

/// A stable id of this machine for the client: 40 hexadecimal digits derived from the system's machine id
/// (which itself must not leave the machine), or from the host name when there is none.
std::string desktopDeviceId();

}  // namespace platform
