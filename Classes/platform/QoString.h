// QoString: upper-casing, which the game never does itself but asks the host for.
#pragma once

#include <string>

class QoString {
public:
    /// The host's upper-case form of UTF-8 text; "" without a host.
    static std::string toUpper(const std::string& text);
};
