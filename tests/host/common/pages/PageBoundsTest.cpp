// PageBounds on raw text: nesting counted as a parser would (end tags, the
// elements HTML closes by itself, void elements, comments and scripts), the
// element and size bounds, and every shipped page well inside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PageBounds.h"

namespace {

// Calls PageBounds::refusal on strings built here and on the page files, taking an empty answer as
// acceptance and any other as the reason for refusing. The built inputs are sized from the kMax
// constants, so they follow a changed bound. The wording expected of the element case spells out
// 4000 and has to be changed by hand.
std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

TEST(PageBounds, CountsNestingAsAParserWould) {
    // Unclosed tags wrongly counted as nested would reach three times the bound with many, so the
    // accepted cases depend on the closing rules. Cases with three elements a repeat hold nine
    // times kMaxDepth elements, which must also stay within kMaxElements.
    const std::size_t deep = PageBounds::kMaxDepth + 1, many = PageBounds::kMaxDepth * 3;
    const struct {
        const char* name;
        std::string html;
        const char* refused;  // part of the reason; "" when the page may be laid out
    } cases[] = {
        {"nested to the bound", repeated("<div>", PageBounds::kMaxDepth) + repeated("</div>", PageBounds::kMaxDepth), ""},
        {"one past it", repeated("<DIV class=a>", deep), "nest more than"},
        {"closed siblings", repeated("<div>x</div>", many), ""},
        {"end tags close what they skip", repeated("<div><b><i></div>", many), ""},
        {"unclosed items close each other", "<ul>" + repeated("<li>item", many) + "</ul>", ""},
        {"unclosed paragraphs", repeated("<p>text", many), ""},
        {"unclosed cells and rows", "<table>" + repeated("<tr><td>a<th>b", many) + "</table>", ""},
        {"void and self-closed elements", repeated("<br><img src=x><hr/><span/>", many / 4), ""},
        {"a '>' inside a quoted attribute", repeated("<div title='a>b' alt=\"<div>\">", deep), "nest more than"},
        {"tags inside a comment", "<!--" + repeated("<div>", many) + "-->", ""},
        {"tags inside a script", "<script>" + repeated("<div>", many) + "</SCRIPT >", ""},
        {"a '<' in the text", repeated("1 < 2 <= 3 <", many) + "<!doctype html>", ""},
        {"too many elements", repeated("<br>", PageBounds::kMaxElements + 1), "more than 4000 elements"},
        {"too large", std::string(PageBounds::kMaxBytes + 1, 'a'), "bytes (at most"},
    };
    for (const auto& c : cases) {
        const std::string why = PageBounds::refusal(c.html);
        // An empty fragment needs its own branch: find would locate it at position 0 of any
        // reason, and the case would pass even when refused.
        if (*c.refused == 0) EXPECT_EQ(why, "") << c.name;
        else EXPECT_NE(why.find(c.refused), std::string::npos) << c.name << ": " << why;
    }
}

TEST(PageBounds, EveryShippedPageIsWellInside) {
    const char* assets = std::getenv("TAMSEL_SOURCE_ASSETS");
    ASSERT_NE(assets, nullptr);
    int pages = 0;
    // Lists only the folder itself, so a page in a subfolder is not checked.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "pages")) {
        if (entry.path().extension() != ".html") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(PageBounds::refusal(text.str()), "") << entry.path();
        ++pages;
    }
    // Without this a folder holding no .html file would pass with nothing checked.
    EXPECT_GT(pages, 0);
}

}  // namespace
