// Forwards to the installed host, or to the defaults when none is installed.
#include "platform/QoSystem.h"

#include "platform/QoString.h"

namespace {
// Null means that no host is installed; host() tests this on every call, so setHost takes effect
// from the next operation on.
QoHostSystem* g_host = nullptr;
}

void QoSystem::setHost(QoHostSystem* host) { g_host = host; }

QoHostSystem& QoSystem::host() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static QoHostSystem none;
    return g_host ? *g_host : none;
}

std::string QoSystem::folderSeparator() { return host().fileSep(); }
std::string QoSystem::deviceIsoLanguage() { return host().deviceIsoLanguage(); }
std::string QoSystem::buildVersionSdk() { return host().buildVersionSdk(); }
std::string QoSystem::deviceInfos() { return host().deviceInfos(); }

std::string QoString::toUpper(const std::string& text) { return QoSystem::host().toUpper(text); }
