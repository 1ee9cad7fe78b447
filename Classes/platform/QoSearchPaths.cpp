// The asset search paths of a resolution class.
#include "platform/QoSearchPaths.h"

#include "engine/FileUtils.h"
#include "platform/LocaleHelper.h"

std::vector<std::string> QoSearchPaths::forResolution(const std::string& res) {
    return forLanguageAndResolution(LocaleHelper::getLocaleForVersion(), res);
}

std::vector<std::string> QoSearchPaths::forLanguageAndResolution(const std::string& lang, const std::string& res) {
    std::vector<std::string> paths;
    // Another language's own files win; English's shared ones fill what it lacks.
    if (lang != "en") paths = {lang, lang + "-res/" + res};
    const std::vector<std::string> english = {"base",
            "qobase",
            "qores/" + res,
            "qores/" + res + "/fnt",
            "letters/" + res,
            "picture/" + res,
            "ui/" + res,
            "packer",
            "particle",
            "en",
            "en-res/" + res};
    paths.insert(paths.end(), english.begin(), english.end());
    return paths;
}

void QoSearchPaths::load(const std::string& res) {
    // One replacement, not clear-then-append: lookups never see a half-built list.
    eng::FileUtils::getInstance().setSearchPaths(forResolution(res));
}
