/*
 * Answers the game's system questions with fixed text or with what the browser's navigator
 * reports.
 */
#include "WebSystem.h"

#include <cctype>
#include <cstdlib>

#include "WebBrowser.h"

namespace {

std::string navigatorText(int which) {
    char* text = tamsel_navigator_text(which);
    // Copied before the buffer is freed; a null answer becomes "".
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

std::string WebSystem::fileSep() { return "/"; }

std::string WebSystem::deviceIsoLanguage() {
    const std::string tag = navigatorText(0);
    // "en-US" gives "en", but "fil" gives "" because its third character is no separator.
    if (tag.size() < 2 || !std::isalpha(static_cast<unsigned char>(tag[0])) ||
        !std::isalpha(static_cast<unsigned char>(tag[1])) ||
        (tag.size() > 2 && tag[2] != '-' && tag[2] != '_'))
        return "";
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(tag[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(tag[1])))};
}

std::string WebSystem::buildVersionSdk() { return "web"; }

std::string WebSystem::deviceInfos() { return navigatorText(1); }
