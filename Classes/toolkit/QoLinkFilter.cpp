// The scheme is the engine's reading of an address (RFC 3986); anything else
// before a ":" is part of a relative path.
#include "toolkit/QoLinkFilter.h"

#include "engine/ui/WebView.h"

namespace {
// Sorts a page's link by trimming it, reading its scheme and testing the cases in turn, the first
// match deciding. Text without a scheme counts as a relative path and must pass the folder test.
// The trimming answers an empty string for blanks alone.
std::string trimmed(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}
}  // namespace

QoLinkFilter::Link QoLinkFilter::classify(const std::string& address) {
    const std::string text = trimmed(address);
    if (text.empty()) return {Kind::Refused, "", "an empty address"};
    const std::string scheme = eng::ui::WebView::schemeOf(text);
    if (scheme == "mailto") {
        const std::string rest = text.substr(scheme.size() + 1);
        // Without a "?" find answers npos and substr keeps the whole rest; "mailto: bob
        // ?subject=x" gives "bob".
        const std::string mail = trimmed(rest.substr(0, rest.find('?')));
        if (mail.empty()) return {Kind::Refused, "", "a mail link without an address"};
        return {Kind::Mail, mail, ""};
    }
    if (scheme == "market") return {Kind::Market, text, ""};
    if (scheme == "http" || scheme == "https") return {Kind::Web, text, ""};
    if (!scheme.empty()) return {Kind::Refused, "", "the scheme \"" + scheme + ":\" is not followed"};
    // Cut for the tests only: "help.html#top" is checked as "help.html" but keeps its fragment in
    // the target.
    const std::string path = text.substr(0, text.find_first_of("#?"));
    if (path.empty()) return {Kind::Refused, "", "a link within the page"};
    if (eng::ui::WebView::leavesPageFolder(path)) return {Kind::Refused, "", "a path outside the page's folder"};
    return {Kind::Local, text, ""};
}
