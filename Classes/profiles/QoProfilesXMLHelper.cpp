// QoProfilesXMLHelper: users and reports files, written by hand in their fixed
// layout and read back with tinyxml2 (which undoes the escapes).
#include "profiles/QoProfilesXMLHelper.h"

#include <tinyxml2.h>

#include "engine/Log.h"
#include "engine/Value.h"
#include "engine/XmlEscape.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"

const char* const QoProfilesXMLHelper::kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
const char* const QoProfilesXMLHelper::kFooter = "\n</ProfilesAndReports>\n";

namespace {
// The attribute's text, or fallback (logged with message when one is given) when absent.
std::string attributeOr(const tinyxml2::XMLElement* element, const char* name, const char* fallback,
                        const char* message = nullptr) {
    const char* value = element->Attribute(name);
    if (value) return value;
    if (message) eng::log("%s", message);
    return fallback;
}

const tinyxml2::XMLElement* rootOf(tinyxml2::XMLDocument& doc, const std::string& text) {
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return doc.RootElement();
}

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

std::string QoProfilesXMLHelper::usersToXML(const std::map<std::string, std::string>& users,
                                            const std::string& currentUser) {
    std::string xml = kHeader;
    for (const auto& [name, id] : users) {
        xml += "\t<User name=\"" + eng::escapeXml(name) + "\" id=\"" + eng::escapeXml(id) + "\"";
        xml += name == currentUser ? " currentUser=\"true\"/>\n" : "/>\n";
    }
    return xml + kFooter;
}

bool QoProfilesXMLHelper::parseUsers(const std::string& text, std::map<std::string, std::string>& users,
                                     std::string& currentUser) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootOf(doc, text);
    if (!root) return false;
    for (auto* e = root->FirstChildElement("User"); e; e = e->NextSiblingElement("User")) {
        const std::string name = attributeOr(
            e, "name", "", "  > \n## QOERROR::QoProfilesXMLHelper::loadUsers -->Profiles Parsing: user name not found");
        const std::string id = attributeOr(
            e, "id", "", "  > \n## QOERROR::QoProfilesXMLHelper::loadUsers -->Profiles Parsing: user id not found");
        users.emplace(name, id);
        if (currentUser.empty() && e->BoolAttribute("currentUser", false)) currentUser = name;
    }
    return true;
}

bool QoProfilesXMLHelper::parseActivities(const std::string& text,
                                          std::vector<eng::RefPtr<QoProfilesActivities>>& lists) {
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootOf(doc, text);
    if (!root) return false;
    for (auto* e = root->FirstChildElement("ProfileActivities"); e; e = e->NextSiblingElement("ProfileActivities")) {
        QoProfilesActivities* list =
            QoProfilesActivities::create(attributeOr(e, "userId", "-1"), attributeOr(e, "name", "not found"));
        for (auto* r = e->FirstChildElement("ActivityResult"); r; r = r->NextSiblingElement("ActivityResult")) {
            list->addActivityResult(readResult(r));
        }
        lists.emplace_back(list);
    }
    return true;
}

bool QoProfilesXMLHelper::backUp(const std::string& path) {
    if (!QoFileHelper::fileExistAtPath(path)) return false;
    const std::string copy = path + "." + std::to_string(QoHelp::timeSinceZero());
    const bool copied = QoFileHelper::copyFileAsDataFromFullPath(path, copy);
    if (copied) eng::log("QOERROR::QoProfilesXMLHelper::backUp: unreadable %s kept as %s", path.c_str(), copy.c_str());
    return copied;
}
