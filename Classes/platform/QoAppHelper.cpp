// The folders are made and emptied by the host, which confines them to its
// sharable root; the e-mail body carries the facts support needs.
#include "platform/QoAppHelper.h"

#include <cstdio>

#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"
#include "platform/QoSystem.h"
#include "platform/QoSystemContext.h"

namespace {

std::string folderPath(const std::string& name) {
    return QoHelp::addSlashToPath(QoDevice::shared()->getSharableRoot()) + name;
}

void prepareFolder(const std::string& name) {
    QoSystemContext* context = QoSystemContext::shared();
    context->createSubFolders(QoDevice::shared()->getSharableRoot(), name, false);
    context->clearDirectory(folderPath(name), false);
}

std::string tr(const char* english) { return QoLocalization::getString(english, ""); }

}  // namespace

std::string QoAppHelper::getExportFolderName() { return "export"; }
std::string QoAppHelper::getImportFolderName() { return "import"; }
std::string QoAppHelper::getExportPath() { return folderPath(getExportFolderName()); }
std::string QoAppHelper::getImportPath() { return folderPath(getImportFolderName()); }
void QoAppHelper::prepareExportPath() { prepareFolder(getExportFolderName()); }
void QoAppHelper::prepareImportPath() { prepareFolder(getImportFolderName()); }

std::string QoAppHelper::supportEmailBody() {
    const QoDevice* device = QoDevice::shared();
    std::string language = QoSystem::deviceIsoLanguage();
    if (language.empty()) language = LocaleHelper::getLocaleForVersion();
    char size[64];
    std::snprintf(size, sizeof size, " (%.1fx%.1f)", device->sizeWidth(), device->sizeHeight());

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

void QoAppHelper::sendEmail(const std::string& address) {
    QoSystemContext::shared()->sendEmail(address, "", supportEmailBody());
}
