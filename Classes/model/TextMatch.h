// textEquals: NFC equality with a fast path for plain ASCII, which is its own
// NFC form. The model compares words and labels in hot loops (boot, the
// generator), so the full normalisation runs only when non-ASCII text is involved.
#pragma once

#include <string>

#include "platform/QoHelp.h"
#include "platform/QoStr.h"

inline bool isAsciiText(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

/// NFC(a) == NFC(b).
inline bool textEquals(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (isAsciiText(a) && isAsciiText(b)) return false;
    return QoHelp::stringEquals(a, b);
}

/// The NFC form, computed only for text that is not plain ASCII; equal keys mean textEquals.
inline std::string nfcKey(const std::string& s) { return isAsciiText(s) ? s : QoStr::nfc(s); }
