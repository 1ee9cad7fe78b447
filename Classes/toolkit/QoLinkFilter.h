// QoLinkFilter: what a link in one of the game's pages may do. The scheme is
// read at the start of the address only, in any case; a mail address ends at
// "?". Pure text work, no state, no host calls.
#pragma once

#include <string>

class QoLinkFilter {
public:
    enum class Kind {
        Refused,  // empty, an unknown scheme (file:, javascript:, data:, …), or a path leaving the page's folder
        Mail,     // mailto: with an address
        Market,   // market: handed to the host
        Web,      // http: or https: opened in the system's browser
        Local,    // a relative page beside the current one: loads in the view
    };
    struct Link {
        Kind kind = Kind::Refused;
        std::string target;  // the mail address, or the whole (trimmed) address
        std::string reason;  // why it was refused
    };

    /// Sorts an address from a page.
    static Link classify(const std::string& address);
};
