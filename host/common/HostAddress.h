// HostAddress: which addresses a host hands to the system (a desktop's
// opener, a browser's new tab): mailto:, http: and https: only, so a page or a
// setting can never start a program or read a file through a link.
#pragma once

#include <string>

struct HostAddress {
    /// mailto:, http: or https: (case-insensitive) followed by something.
    static bool isOpenable(const std::string& address);
};
