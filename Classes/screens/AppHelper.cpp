// The asset search paths of a resolution class.
#include "screens/AppHelper.h"

#include "app/AppMapper.h"
#include "engine/FileUtils.h"

std::vector<std::string> AppHelper::resolutionPaths(const std::string& res) {
    const std::string lang = AppMapper::appShortType();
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

void AppHelper::loadResolutionPaths(const std::string& res) {
    // One replacement, not clear-then-append: lookups never see a half-built list.
    eng::FileUtils::getInstance().setSearchPaths(resolutionPaths(res));
}
