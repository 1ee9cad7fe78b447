// The asset search paths of a resolution class.
#include "platform/QoSearchPaths.h"

#include "engine/FileUtils.h"
#include "platform/LocaleHelper.h"

std::vector<std::string> QoSearchPaths::forResolution(const std::string& res) {
    const std::string lang = LocaleHelper::getLocaleForVersion();
    return {"base",
            "qobase",
            "qores/" + res,
            "qores/" + res + "/fnt",
            "letters/" + res,
            "picture/" + res,
            "ui/" + res,
            "packer",
            "particle",
            lang,
            lang + "-res/" + res};
}

void QoSearchPaths::load(const std::string& res) {
    // One replacement, not clear-then-append: lookups never see a half-built list.
    eng::FileUtils::getInstance().setSearchPaths(forResolution(res));
}
