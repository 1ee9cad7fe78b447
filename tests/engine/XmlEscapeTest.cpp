// The XML escaper: what an attribute cannot hold is escaped, what XML cannot
// carry is dropped, and a property list gives every kept character back.
#include <gtest/gtest.h>

#include "engine/Plist.h"
#include "engine/XmlEscape.h"

TEST(XmlEscape, EscapesWhatAnAttributeCannotHoldAndDropsWhatXmlCannotCarry) {
    EXPECT_EQ(eng::escapeXml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
    EXPECT_EQ(eng::escapeXml("1\t2\n3\r4\x01" "5\x1f"), "1&#9;2&#10;3&#13;45");
    EXPECT_EQ(eng::escapeXml("é ü ∑"), "é ü ∑");
}

TEST(XmlEscape, APropertyListReadsBackWhatItWrote) {
    eng::ValueMap map;
    map["a & <b>\t\"c\""] = eng::Value(std::string("line one\nline two\r\n<&>\x02"));
    const eng::Value back = eng::plist::parse(eng::plist::serialize(eng::Value(map)));
    ASSERT_EQ(back.getType(), eng::Value::Type::MAP);
    const eng::ValueMap& read = back.asValueMap();
    ASSERT_EQ(read.count("a & <b>\t\"c\""), 1u);
    EXPECT_EQ(read.at("a & <b>\t\"c\"").asString(), "line one\nline two\r\n<&>");
}
