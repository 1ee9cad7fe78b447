// The answers of a host that lacks an operation: empty text.
#include "platform/QoHostSystem.h"

std::string QoHostSystem::fileSep() { return ""; }
std::string QoHostSystem::deviceIsoLanguage() { return ""; }
std::string QoHostSystem::buildVersionSdk() { return ""; }
std::string QoHostSystem::deviceInfos() { return ""; }
std::string QoHostSystem::toUpper(const std::string&) { return ""; }
