// PageBounds: what a page's raw HTML may hold before it reaches litehtml,
// whose parse, style and layout passes recurse once per nesting level and
// grow faster than the number of elements: 20,000 nested elements overflow the
// stack after a minute, 20,000 list items take seconds. Read in one pass over
// the text, without building a tree; the help pages are a small fraction of
// each bound.
#pragma once

#include <cstddef>
#include <string>

class PageBounds {
public:
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxElements = 4000;
    static constexpr std::size_t kMaxDepth = 200;

    /// Why html is not laid out (its size, element count or nesting past a bound), for the log; "" when it
    /// may be. Elements are counted from start tags outside comments, scripts and styles; an element that
    /// HTML closes by itself (a second li, p, td...) or that never holds others (br, img...) adds no depth.
    static std::string refusal(const std::string& html);
};
