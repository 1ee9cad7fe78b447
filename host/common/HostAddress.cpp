/*
 * Accepts an address by comparing its start, lowercased, with three fixed prefixes.
 */
#include "HostAddress.h"

#include <cctype>

bool HostAddress::isOpenable(const std::string& address) {
    for (const std::string scheme : {"mailto:", "http:", "https:"}) {
        // A bare "http:" fails here, which also keeps address[i] below in range.
        if (address.size() <= scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(address[i])) == scheme[i];
        if (same) return true;
    }
    return false;
}
