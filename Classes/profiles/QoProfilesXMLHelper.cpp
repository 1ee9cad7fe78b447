// QoProfilesXMLHelper: users and reports files, written by hand in their fixed
// layout and read back with tinyxml2 (which undoes the escapes).
#include "profiles/QoProfilesXMLHelper.h"

#include <tinyxml2.h>

#include <unordered_map>

#include "engine/Log.h"
#include "engine/Value.h"
#include "engine/XmlEscape.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "profiles/QoProfilesReports.h"

// Turns the user map into the users file's text, and turns the text of both files back into users
// and result lists. Parsing goes through rootOf and then loops over sibling elements, and each
// text that is kept passes cleanAttribute, the same step the writer takes before escaping. A parse
// function returns false before it touches its output, so a failed read leaves the caller's
// containers as they were. Only backUp works on a file; the rest deals in strings.
const char* const QoProfilesXMLHelper::kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
const char* const QoProfilesXMLHelper::kFooter = "\n</ProfilesAndReports>\n";

namespace {
constexpr int kRenamesLogged = 3;  // then one line counts the rest: a planted file cannot flood the log

// The attribute's text as the writer would keep it, or fallback (logged with message when
// one is given) when absent.
std::string attributeOr(const tinyxml2::XMLElement* element, const char* name, const char* fallback,
                        const char* message = nullptr) {
    // Null means the attribute is absent. One that is present but empty yields "" and neither the
    // fallback nor the message.
    const char* value = element->Attribute(name);
    if (value) return QoProfilesXMLHelper::cleanAttribute(value);
    if (message) eng::log("%s", message);
    return fallback;
}

// Null stands both for text that does not parse and for a document without any element. The
// element returned belongs to doc, so doc must outlive every use of it.
const tinyxml2::XMLElement* rootOf(tinyxml2::XMLDocument& doc, const std::string& text) {
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return doc.RootElement();
}

// Refuses nothing: a missing attribute gets its fallback, so one damaged result does not cost the
// user the rest of the list.
ActivityResult* readResult(const tinyxml2::XMLElement* element) {
    ActivityResult* result = ActivityResult::create();
    result->setName(attributeOr(element, "name", "User Name not found"));
    result->setDetails(attributeOr(element, "details", ""));
    if (const char* date = element->Attribute("date")) {
        result->setDate(eng::Value(date).asInt());
    } else {
        eng::log("  > ProfilesXMLHelper: date not found");
        result->setDate(static_cast<int32_t>(QoHelp::timeSinceZero()));
    }
    for (auto* e = element->FirstChildElement("aResult"); e; e = e->NextSiblingElement("aResult")) {
        aResult* sub = aResult::create();
        sub->setName(attributeOr(e, "name", "User Name not found", "  > processaResult: name not found"));
        sub->setResult(attributeOr(e, "result", "N/A", "  >  processaResult: result not found"));
        sub->setDetails(attributeOr(e, "details", ""));
        result->addResult(sub);
    }
    return result;
}
}  // namespace

// Goes through the bytes, not the characters, and relies on valid UTF-8: there 0xC2 and 0xEF can
// only begin a character, so the tests below never match in the middle of one.
std::string QoProfilesXMLHelper::withoutControls(const std::string& text, bool keepBreaks) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Gives 0 past the end of the text, a value that none of the tests below accept, so a lead
        // byte in last place is copied and nothing beyond the string is read.
        const auto next = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
        if (c < 0x20 && !(keepBreaks && (c == '\t' || c == '\n' || c == '\r'))) continue;
        if (c == 0x7F) continue;
        // The extra step plus the loop's own drops both bytes; dropping one would leave a stray
        // continuation byte. C2 85 goes, while C2 A0, the no-break space, stays.
        if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {  // C1 controls U+0080..U+009F
            ++i;
            continue;
        }
        // EF BF BD, the U+FFFD that marks a repaired byte, differs only in its third byte and must
        // stay.
        if (c == 0xEF && next(1) == 0xBF && (next(2) == 0xBE || next(2) == 0xBF)) {  // U+FFFE, U+FFFF
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The repair comes first because withoutControls expects valid UTF-8.
std::string QoProfilesXMLHelper::cleanAttribute(const std::string& text) {
    return withoutControls(QoStr::validUtf8(text), true);
}

std::string QoProfilesXMLHelper::escapeAttribute(const std::string& text) {
    return eng::escapeXml(cleanAttribute(text));
}

// The mark needs an exact match with a key, so at most one user carries it, and none does when
// currentUser is not in the map.
std::string QoProfilesXMLHelper::usersToXML(const std::map<std::string, std::string>& users,
                                            const std::string& currentUser) {
    std::string xml = kHeader;
    for (const auto& [name, id] : users) {
        xml += "\t<User name=\"" + escapeAttribute(name) + "\" id=\"" + escapeAttribute(id) + "\"";
        xml += name == currentUser ? " currentUser=\"true\"/>\n" : "/>\n";
    }
    return xml + kFooter;
}

// Adds to what it is given: users and currentUser should come in empty, or names already there
// count as taken and a current user already set is kept.
bool QoProfilesXMLHelper::parseUsers(const std::string& text, std::map<std::string, std::string>& users,
                                     std::string& currentUser) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootOf(doc, text);
    if (!root) return false;
    std::map<std::string, std::string> nameOf;  // as written in the file → as kept
    // The last number each renamed name took: names are only added, so the next free one lies beyond it,
    // and a file of many names that clean alike is read in linear time.
    std::unordered_map<std::string, int> lastNumber;
    int renamed = 0;
    for (auto* e = root->FirstChildElement("User"); e; e = e->NextSiblingElement("User")) {
        const char* written = e->Attribute("name");
        const std::string raw = written ? written : "";
        std::string name = attributeOr(
            e, "name", "", "  > \n## QOERROR::QoProfilesXMLHelper::loadUsers -->Profiles Parsing: user name not found");
        name = QoProfilesReports::cleanUserName(name);
        const std::string id = attributeOr(
            e, "id", "", "  > \n## QOERROR::QoProfilesXMLHelper::loadUsers -->Profiles Parsing: user id not found");
        // The lookup uses the name before cleaning, which tells a true repeat from two users whose
        // names only clean alike. A repeat loses its id, but its currentUser mark still counts for
        // the first entry.
        const auto seen = nameOf.find(raw);
        if (seen != nameOf.end()) {
            name = seen->second;  // the same name twice: the first one wins
        } else {
            if (users.count(name)) {
                const std::string base = name;
                // Counting starts at 1, so the first suffix tried is 2. Three different spellings
                // that all clean to "Ann" become "Ann", "Ann 2" and "Ann 3"; a plain "Ann 2" later
                // in the file then finds its name taken and becomes "Ann 2 2".
                int& n = lastNumber.emplace(base, 1).first->second;
                do {
                    name = base + " " + std::to_string(++n);
                } while (users.count(name));
                if (++renamed <= kRenamesLogged)
                    eng::log("QOERROR::QoProfilesXMLHelper::parseUsers: two users read as \"%s\", the second is now \"%s\"",
                             base.c_str(), name.c_str());
            }
            // Recorded after the renaming, so a later repeat of the same spelling finds the
            // numbered name.
            nameOf.emplace(raw, name);
            users.emplace(name, id);
        }
        // The first mark wins. It is read after the name is settled, so currentUser is a key of
        // users even when that user was renumbered.
        if (currentUser.empty() && e->BoolAttribute("currentUser", false)) currentUser = name;
    }
    // With five renames, three are logged one by one and this line reports 2 more.
    if (renamed > kRenamesLogged)
        eng::log("QOERROR::QoProfilesXMLHelper::parseUsers: and %d more users renamed so", renamed - kRenamesLogged);
    return true;
}

// Appends to lists without clearing them. An element without results still gives an empty list.
bool QoProfilesXMLHelper::parseActivities(const std::string& text,
                                          std::vector<eng::RefPtr<QoProfilesActivities>>& lists) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootOf(doc, text);
    if (!root) return false;
    for (auto* e = root->FirstChildElement("ProfileActivities"); e; e = e->NextSiblingElement("ProfileActivities")) {
        QoProfilesActivities* list =
            QoProfilesActivities::create(attributeOr(e, "userId", "-1"), attributeOr(e, "name", "not found"));
        for (auto* r = e->FirstChildElement("ActivityResult"); r; r = r->NextSiblingElement("ActivityResult")) {
            // Placing each result after those of equal date keeps file order among them.
            list->addActivityResult(readResult(r), QoProfilesActivities::Tie::AfterEqualDates);
        }
        lists.emplace_back(list);
    }
    return true;
}

bool QoProfilesXMLHelper::backUp(const std::string& path) {
    if (!QoFileHelper::fileExistAtPath(path)) return false;
    const std::string copy = path + "." + std::to_string(QoHelp::timeSinceZero());
    const bool copied = QoFileHelper::backUpOnce(path, copy);
    // The copy is looked for again, so the log names it only when a file of that name really
    // exists.
    if (copied && QoFileHelper::fileExistAtPath(copy)) eng::log("QOERROR::QoProfilesXMLHelper::backUp: unreadable %s kept as %s", path.c_str(), copy.c_str());
    return copied;
}
