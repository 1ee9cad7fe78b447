// os-release values may be quoted with "" or '' and escape with backslashes.
#include "DesktopSystem.h"

#include <sys/utsname.h>

#include <fstream>
#include <map>
#include <sstream>

#include "DesktopLocale.h"

namespace {

// Describes the system to the game: the path separator, the language, the kernel, and a readable
// system name with the machine type. The name comes from key=value text that is parsed into a map
// after its quotes are removed. Parsing is kept apart from reading the file, so it works on any
// text. A source that can't be read just leaves its part out.
std::string unquote(const std::string& value) {
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') || value.back() != value.front())
        return value;
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash is dropped and the next character kept, but only if that character comes
        // before the closing quote; a backslash right before the closing quote stays as text.
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

}  // namespace

DesktopSystem::DesktopSystem(std::string osReleasePath) : _osReleasePath(std::move(osReleasePath)) {}

std::string DesktopSystem::fileSep() { return "/"; }

std::string DesktopSystem::deviceIsoLanguage() { return DesktopLocale::languageOf(DesktopLocale::current()); }

std::string DesktopSystem::buildVersionSdk() {
    utsname u{};
    if (uname(&u) != 0) return "";
    return std::string(u.sysname) + " " + u.release;
}

std::string DesktopSystem::osNameFrom(const std::string& osReleaseText) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(osReleaseText);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        // A repeated key overwrites the earlier value, so the last one counts.
        fields[line.substr(0, eq)] = unquote(line.substr(eq + 1));
    }
    // Indexing the map adds an empty string for a missing key, so absent and empty fields are
    // treated alike.
    if (!fields["PRETTY_NAME"].empty()) return fields["PRETTY_NAME"];
    std::string name = fields["NAME"];
    if (!fields["VERSION"].empty()) name += (name.empty() ? "" : " ") + fields["VERSION"];
    return name;
}

std::string DesktopSystem::deviceInfos() {
    std::ifstream in(_osReleasePath);
    std::stringstream text;
    text << in.rdbuf();
    std::string info = osNameFrom(text.str());
    utsname u{};
    if (uname(&u) == 0) info += (info.empty() ? "" : " ") + std::string(u.machine);
    return info;
}

