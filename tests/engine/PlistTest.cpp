/*
 * Pins down the text format of plist::serialize and checks that plist::parse turns that text back
 * into equal values. One test compares the whole output character by character, one sends nested
 * values and awkward text through both functions, and two feed hand-written documents to the
 * reader alone or read them, save them and read them again. A failed parse shows up as a null
 * Value.
 */
#include "engine/Plist.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Plist, WritesTheConventionalLayout) {
    // The entries are given as b, a, c, d, and t before r, while the expected text has the keys
    // sorted at both levels, so the output must not follow the order of insertion.
    ValueMap map{{"b", Value(1)}, {"a", Value("x & <y>")}, {"c", Value(ValueVector{})},
                 {"d", Value(ValueMap{{"t", Value(true)}, {"r", Value(1.5)}})}};
    EXPECT_EQ(plist::serialize(Value(map)),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>a</key>\n\t<string>x &amp; &lt;y&gt;</string>\n"
              "\t<key>b</key>\n\t<integer>1</integer>\n"
              "\t<key>c</key>\n\t<array/>\n"
              "\t<key>d</key>\n\t<dict>\n"
              "\t\t<key>r</key>\n\t\t<real>1.5</real>\n"
              "\t\t<key>t</key>\n\t\t<true/>\n"
              "\t</dict>\n"
              "</dict>\n"
              "</plist>\n");
}

TEST(Plist, RoundTripsNestedValuesAndHostileText) {
    // The text holds a four-byte UTF-8 character, and an e followed by a combining accent, which
    // must not be merged into one character on the way.
    ValueMap inner{{"emoji", Value("\xF0\x9F\x90\xB1 caf\x65\xCC\x81")}, {"no", Value(false)}};
    ValueMap map{{"list", Value(ValueVector{Value(-4), Value(0.25), Value(ValueMap(inner)), Value("  spaced\nline  ")})},
                 {"quote\"key", Value("a\"b'c")},
                 {"empty", Value(ValueMap{})}};
    Value back = plist::parse(plist::serialize(Value(map)));
    ASSERT_EQ(back.getType(), Value::Type::MAP);
    const ValueVector& list = back.asValueMap().at("list").asValueVector();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], Value(-4));
    EXPECT_EQ(list[1], Value(0.25));
    EXPECT_EQ(list[2], Value(inner));
    EXPECT_EQ(list[3].asString(), "  spaced\nline  ");
    EXPECT_EQ(back.asValueMap().at("quote\"key").asString(), "a\"b'c");
    EXPECT_TRUE(back.asValueMap().at("empty").asValueMap().empty());
}

TEST(Plist, MalformedInputGivesNull) {
    // Empty text, an element left open, a key with no value and a plist with nothing inside must
    // each give null rather than a partial value.
    for (const char* bad : {"", "<plist>", "<dict><key>a</key></dict>", "<plist version=\"1.0\"></plist>"})
        EXPECT_TRUE(plist::parse(bad).isNull()) << bad;
}

TEST(Plist, ReadsDataDateAndSkipsUnknown) {
    Value v = plist::parse(
        "<plist><array><date>2020-01-01T00:00:00Z</date><data>AAE=</data><integer>99999999999</integer></array></plist>");
    const ValueVector& a = v.asValueVector();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].asString(), "2020-01-01T00:00:00Z");
    EXPECT_EQ(a[1].asString(), "AAE=");
    // The number is beyond 2147483647, the largest 32-bit int, so it is read as a double, which
    // still holds it exactly.
    EXPECT_DOUBLE_EQ(a[2].asDouble(), 99999999999.0);

    // Kept as null, an unknown element came back as "" after a save.
    Value dropped = plist::parse("<plist><dict><key>a</key><tru/><key>b</key><true/>"
                                 "<key>c</key><array><x/><integer>1</integer></array></dict></plist>");
    // Key a goes together with its unknown value, and in the array the 1 moves up to index 0.
    EXPECT_EQ(dropped.getDescription(), "{b: true, c: [1]}");
    EXPECT_EQ(plist::parse(plist::serialize(dropped)), dropped);

    // A control byte the writer cannot write was kept on reading, so a save changed the key.
    Value controls = plist::parse("<plist><dict><key>a&#1;b</key><string>c&#2;d\te</string></dict></plist>");
    EXPECT_EQ(controls.getDescription(), "{ab: \"cd\te\"}");
    EXPECT_EQ(plist::parse(plist::serialize(controls)), controls);
}
