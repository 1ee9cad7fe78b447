// The language file is a flat JSON object; the first text of a repeated key wins.
#include "platform/QoLocalization.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/Log.h"
#include "platform/QoFileHelper.h"

void QoLocalization::loadLanguage(const std::string& code) {
    _table.clear();
    const std::string path = QoFileHelper::pathForFileAndInUserDir("lang/" + code + ".json", false);
    if (path.empty() || !QoFileHelper::fileExistAtPath(path)) {
        eng::log("QOERROR::QoLocalization::loadLanguage no file for language \"%s\"", code.c_str());
        return;
    }
    std::string text = QoFileHelper::readStringFile(path);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // editors may save a byte-order mark
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        eng::log("QOERROR::QoLocalization::loadLanguage %s: %s at %zu", path.c_str(),
                 doc.HasParseError() ? rapidjson::GetParseError_En(doc.GetParseError()) : "root is not an object",
                 doc.GetErrorOffset());
        return;
    }
    for (const auto& member : doc.GetObject()) {
        if (!member.value.IsString()) {
            eng::log("QOERROR::QoLocalization::loadLanguage %s: text of \"%s\" is not a string", path.c_str(),
                     member.name.GetString());
            continue;
        }
        std::string key(member.name.GetString(), member.name.GetStringLength());
        std::string value(member.value.GetString(), member.value.GetStringLength());
        if (value.empty()) value = key;
        _table.emplace(std::move(key), std::move(value));
    }
}

std::string QoLocalization::getStringForKey(const std::string& key, const std::string& defaultText) const {
    const auto it = _table.find(key);
    if (it != _table.end()) return it->second;
    return defaultText.empty() ? key : defaultText;
}

std::string QoLocalization::getString(const std::string& key, const std::string& defaultText) {
    return shared()->getStringForKey(key, defaultText);
}
