// The folders are made by the host, which confines them to its sharable root,
// and lose only the files this program wrote there; the e-mail body carries the facts support needs.
#include "platform/QoAppHelper.h"

#include <cstdio>

#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "platform/QoSharedFiles.h"
#include "platform/QoStr.h"
#include "platform/QoSystem.h"
#include "platform/QoSystemContext.h"

namespace {

// Builds the paths of the two shared folders, prepares those folders, and composes and sends the
// support e-mail. Every path starts from the sharable root held by QoDevice and is built anew at
// each call, so QoDevice::prepareVersion has to run first; until then that root is an empty
// string. The e-mail body also reads the version and the visible size from QoDevice, so it
// reflects their state at the moment of sending.
std::string folderPath(const std::string& name) {
    return QoHelp::addSlashToPath(QoDevice::shared()->getSharableRoot()) + name;
}

// The folder is shared with the user: only what this program put there goes, and nothing at all
// when the host refused the folder (a link, or something else in its place).
bool prepareFolder(const std::string& name) {
    if (!QoSystemContext::shared()->createSubFolders(QoDevice::shared()->getSharableRoot(), name, false)) return false;
    QoSharedFiles::removeAllWrittenIn(folderPath(name));
    return true;
}

std::string tr(const char* english) { return QoLocalization::getString(english, ""); }

}  // namespace

std::string QoAppHelper::getExportFolderName() { return "export"; }
std::string QoAppHelper::getImportFolderName() { return "import"; }
std::string QoAppHelper::getExportPath() { return folderPath(getExportFolderName()); }
std::string QoAppHelper::getImportPath() { return folderPath(getImportFolderName()); }
bool QoAppHelper::prepareExportPath() { return prepareFolder(getExportFolderName()); }
bool QoAppHelper::prepareImportPath() { return prepareFolder(getImportFolderName()); }

std::string QoAppHelper::supportEmailBody() {
    const QoDevice* device = QoDevice::shared();
    std::string language = QoSystem::deviceIsoLanguage();
    // The system's language goes into the message; the version's own "en" stands in only when the
    // system gives none.
    if (language.empty()) language = LocaleHelper::getLocaleForVersion();
    char size[64];
    // The size is the visible area in design units, not pixels: 1024 by 768 gives "
    // (1024.0x768.0)". snprintf cuts longer text to the buffer.
    std::snprintf(size, sizeof size, " (%.1fx%.1f)", device->sizeWidth(), device->sizeHeight());

    // The line breaks come first so that the user's own words have room above the dashes.
    std::string body = "\n\n\n\n-------------------\n";
    body += tr("Please write in English or French if possible.") + "\n";
    body += tr("Please let these informations for the technical support.") + "\n";
    body += tr("Thank you!");
    body += "\n" + QoAppHooks::bundleAppId() + " v" + device->getVersion();
    body += "\nandroid: " + QoSystem::buildVersionSdk();
    body += "\n" + QoSystem::deviceInfos();
    body += size;
    body += " (" + language + "/" + QoStr::toLower(QoSystemContext::shared()->getUserCountry()) + ")";
    body += "\n-------------------\n";
    return body;
}

bool QoAppHelper::sendEmail(const std::string& address) {
    return QoSystemContext::shared()->sendEmail(address, "", supportEmailBody());
}
