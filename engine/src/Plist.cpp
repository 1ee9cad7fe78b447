// Property-list parsing (tinyxml2) and serialisation.
#include "engine/Plist.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/XmlEscape.h"

namespace eng::plist {

namespace {

using tinyxml2::XMLElement;

// Turns property-list XML into a tree of Values and back. parse builds a tinyxml2 document and
// hands the first element under the plist root to parseElement, which recurses through parseDict
// and its own array branch; since those two call each other, one has to be declared ahead. A null
// Value signals failure: containers drop null children, and parse returns null when the input
// can't be read. In the other direction, serialize lets writeValue recurse over the tree and
// append to a single string.
Value parseElement(const XMLElement* e);

// Children are read as pairs of siblings, a key and then its value. A repeated key keeps the last
// non-null value, because the map assignment overwrites. A key with nothing after it ends the
// loop, and the pairs already read are kept.
Value parseDict(const XMLElement* e) {
    ValueMap map;
    for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) {
            log("QOERROR::plist::parse unexpected <%s> in dict", k->Name());
            continue;
        }
        const XMLElement* v = k->NextSiblingElement();
        if (!v) break;
        // An element of no known type is dropped (logged): kept as null it would be written back as text.
        Value value = parseElement(v);
        if (!value.isNull()) map[xmlCarried(k->GetText() ? k->GetText() : "")] = std::move(value);
        // Steps onto the value, so that the loop's own advance lands on the next key.
        k = v;
    }
    return Value(std::move(map));
}

Value parseElement(const XMLElement* e) {
    const char* name = e->Name();
    // GetText returns null for an element without text; the empty string makes an empty integer or
    // real read as 0.
    const char* text = e->GetText() ? e->GetText() : "";
    if (!std::strcmp(name, "dict")) return parseDict(e);
    if (!std::strcmp(name, "array")) {
        ValueVector vec;
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            if (Value value = parseElement(c); !value.isNull()) vec.push_back(std::move(value));
        return Value(std::move(vec));
    }
    // Texts keep only what the writer can write back, so a save changes nothing.
    if (!std::strcmp(name, "string") || !std::strcmp(name, "date") || !std::strcmp(name, "data"))
        return Value(xmlCarried(text));
    if (!std::strcmp(name, "integer")) {
        // strtoll sets errno on overflow but never clears it, so a stale ERANGE would send a small
        // number down the double path.
        errno = 0;
        long long v = std::strtoll(text, nullptr, 10);
        // A number that doesn't fit an int is kept as a double: with a 32-bit int, 3000000000
        // exceeds 2147483647 and becomes 3000000000.0.
        if (errno == ERANGE || v > INT_MAX || v < INT_MIN) return Value(static_cast<double>(v));
        return Value(static_cast<int>(v));
    }
    if (!std::strcmp(name, "real")) return Value(std::strtod(text, nullptr));
    if (!std::strcmp(name, "true")) return Value(true);
    if (!std::strcmp(name, "false")) return Value(false);
    log("QOERROR::plist::parse unknown element <%s>", name);
    return Value();
}

void writeValue(std::string& out, const Value& v, int depth) {
    std::string indent(depth, '\t');
    out += indent;
    switch (v.getType()) {
        case Value::Type::MAP: {
            const ValueMap& map = v.asValueMap();
            if (map.empty()) { out += "<dict/>\n"; return; }
            std::vector<const ValueMap::value_type*> items;
            // Sorting pointers orders the output by key, whatever order the map iterates in,
            // without copying any Value.
            for (const auto& kv : map) items.push_back(&kv);
            std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->first < b->first; });
            out += "<dict>\n";
            for (auto* kv : items) {
                out += indent + "\t<key>";
                out += escapeXml(kv->first);
                out += "</key>\n";
                // The value gets its own line, level with its key: in a root dict (depth 0) both
                // have one tab and the closing tag has none.
                writeValue(out, kv->second, depth + 1);
            }
            out += indent + "</dict>\n";
            return;
        }
        case Value::Type::VECTOR: {
            const ValueVector& vec = v.asValueVector();
            if (vec.empty()) { out += "<array/>\n"; return; }
            out += "<array>\n";
            for (const Value& item : vec) writeValue(out, item, depth + 1);
            out += indent + "</array>\n";
            return;
        }
        case Value::Type::BOOLEAN: out += v.asBool() ? "<true/>\n" : "<false/>\n"; return;
        case Value::Type::INTEGER: out += "<integer>" + v.asString() + "</integer>\n"; return;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: out += "<real>" + v.asString() + "</real>\n"; return;
        case Value::Type::STRING:
        case Value::Type::NONE:
            out += "<string>";
            out += escapeXml(v.asString());
            out += "</string>\n";
            return;
    }
}

}  // namespace

Value parse(const std::string& xml) {
    // Preserving whitespace keeps leading and trailing spaces in strings. The document owns the
    // elements, so the Value tree must be complete before doc goes out of scope.
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log("QOERROR::plist::parse malformed XML: %s", doc.ErrorStr());
        return Value();
    }
    const XMLElement* root = doc.FirstChildElement("plist");
    if (!root || !root->FirstChildElement()) {
        log("QOERROR::plist::parse no <plist> root element");
        return Value();
    }
    return parseElement(root->FirstChildElement());
}

std::string serialize(const Value& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace eng::plist
