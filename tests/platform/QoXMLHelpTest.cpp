// The two XML reading conveniences.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "platform/QoXMLHelp.h"

namespace {

std::vector<std::string> names(const std::vector<tinyxml2::XMLElement*>& elements) {
    std::vector<std::string> out;
    // Joins tag name and attribute into a short label such as "B2", so one comparison checks both
    // which elements were found and their order.
    for (auto* e : elements) out.push_back(std::string(e->Name()) + QoXMLHelp::treatAttribute(e, "n"));
    return out;
}

TEST(QoXMLHelp, ElementsFromTheFirstOfTheNameOn) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<r><A n='1'/><!-- c --><B n='2'/>text<A n='3'/></r>"), tinyxml2::XML_SUCCESS);
    auto* root = doc.RootElement();
    using V = std::vector<std::string>;
    // The name only marks where to start: every later sibling element is included whatever its
    // name, which is why A3 follows B2. Comments and text between the elements are passed over.
    EXPECT_EQ(names(QoXMLHelp::elementsForName(root, "B")), (V{"B2", "A3"}));
    EXPECT_EQ(names(QoXMLHelp::elementsForName(root, "A")), (V{"A1", "B2", "A3"}));
    EXPECT_TRUE(QoXMLHelp::elementsForName(root, "C").empty());
    EXPECT_TRUE(QoXMLHelp::elementsForName(nullptr, "A").empty());
}

TEST(QoXMLHelp, AttributeOrEmpty) {
    tinyxml2::XMLDocument doc;
    doc.Parse("<w name='caf&#233;' empty=''/>");
    // The character reference 233 is U+00E9, which arrives as the UTF-8 bytes C3 A9.
    EXPECT_EQ(QoXMLHelp::treatAttribute(doc.RootElement(), "name"), "caf\xC3\xA9");
    EXPECT_EQ(QoXMLHelp::treatAttribute(doc.RootElement(), "empty"), "");
    // An absent attribute looks the same as an empty one, so callers cannot tell them apart.
    EXPECT_EQ(QoXMLHelp::treatAttribute(doc.RootElement(), "absent"), "");
    EXPECT_EQ(QoXMLHelp::treatAttribute(nullptr, "name"), "");
}

}  // namespace
