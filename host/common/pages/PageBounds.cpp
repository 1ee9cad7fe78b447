// PageBounds: a tag scanner that keeps the names of the open elements only,
// so that end tags and the elements HTML closes by itself are counted as a
// parser would count them; deeper than the bound, it stops.
#include "PageBounds.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

bool isIn(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Elements that never hold others.
bool isVoid(const std::string& name) {
    return isIn(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                       "track", "wbr"});
}

// Elements whose text is no markup: their end tag is all that ends them.
bool isRawText(const std::string& name) { return isIn(name, {"script", "style", "textarea", "title", "xmp"}); }

// Whether an open element named open ends where one named next starts (a li closes the li before it).
bool closedBy(const std::string& open, const std::string& next) {
    if (open == "li" || open == "p" || open == "option") return next == open;
    if (open == "dt" || open == "dd") return next == "dt" || next == "dd";
    if (open == "td" || open == "th") return next == "td" || next == "th" || next == "tr";
    if (open == "tr") return next == "tr";
    return false;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_'; }

// The lower-case tag name at html[at...], moving at past it.
std::string nameAt(const std::string& html, std::size_t& at) {
    std::string name;
    for (; at < html.size() && isNameChar(html[at]); ++at)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[at])));
    return name;
}

// Where the end tag of the raw-text element name starts at or after from; npos when there is none.
std::size_t endTagOf(const std::string& html, std::size_t from, const std::string& name) {
    for (std::size_t at = html.find("</", from); at != std::string::npos; at = html.find("</", at + 2)) {
        std::size_t after = at + 2;
        if (nameAt(html, after) == name) return at;
    }
    return std::string::npos;
}

// The position after the '>' that closes the tag whose attributes start at from (quotes respected).
std::size_t tagEnd(const std::string& html, std::size_t from, bool& selfClosing) {
    char quote = 0;
    for (std::size_t at = from; at < html.size(); ++at) {
        const char c = html[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = at > from && html[at - 1] == '/';
            return at + 1;
        }
    }
    return html.size();
}

}  // namespace

std::string PageBounds::refusal(const std::string& html) {
    if (html.size() > kMaxBytes)
        return "the page is " + std::to_string(html.size()) + " bytes (at most " + std::to_string(kMaxBytes) + ")";
    std::vector<std::string> open;
    std::size_t elements = 0;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at)) {
        if (html.compare(at, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", at + 4);
            at = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        std::size_t next = at + 1;
        if (next < html.size() && (html[next] == '!' || html[next] == '?')) {
            const std::size_t end = html.find('>', next);
            at = end == std::string::npos ? html.size() : end + 1;
            continue;
        }
        const bool closing = next < html.size() && html[next] == '/';
        if (closing) ++next;
        const std::string name = nameAt(html, next);
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
            at = next;  // a '<' in the text
            continue;
        }
        bool selfClosing = false;
        at = tagEnd(html, next, selfClosing);
        if (closing) {
            const auto match = std::find(open.rbegin(), open.rend(), name);
            if (match != open.rend()) open.erase(std::next(match).base(), open.end());
            continue;
        }
        if (++elements > kMaxElements) return "the page holds more than " + std::to_string(kMaxElements) + " elements";
        if (isVoid(name) || selfClosing) continue;
        while (!open.empty() && closedBy(open.back(), name)) open.pop_back();
        if (isRawText(name)) {
            at = endTagOf(html, at, name);
            if (at == std::string::npos) break;
            continue;  // its end tag is read next; nothing was pushed for it
        }
        open.push_back(name);
        if (open.size() > kMaxDepth) return "elements nest more than " + std::to_string(kMaxDepth) + " deep";
    }
    return "";
}
