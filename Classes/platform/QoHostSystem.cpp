// The answers of a host that lacks an operation: empty text, except
// upper-casing, which the game can do itself.
#include "platform/QoHostSystem.h"

#include "platform/QoUpperCase.h"

std::string QoHostSystem::fileSep() { return ""; }
std::string QoHostSystem::deviceIsoLanguage() { return ""; }
std::string QoHostSystem::buildVersionSdk() { return ""; }
std::string QoHostSystem::deviceInfos() { return ""; }
std::string QoHostSystem::toUpper(const std::string& text) { return QoUpperCase::full(text); }
