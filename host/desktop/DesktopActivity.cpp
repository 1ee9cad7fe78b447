// Nothing reaches a shell: every hand-over is one argument vector, and values
// that could pass for options (a leading "-") are refused.
#include "DesktopActivity.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>

#include "DesktopLocale.h"
#include "HostAddress.h"
#include "ZipArchive.h"
#include "engine/Log.h"
#include "platform/QoStr.h"

namespace {

// Answers the game's questions about the device and passes files, e-mails and addresses to desktop
// helpers. Each request is checked first, then turned into an argument vector for _launcher, which
// returns before the helper ends. An export writes its archive first and only then offers it, so
// its return value speaks of the archive, while the offered callback hears later what the desktop
// did with it. Folder work goes through _folder, which is built on the sharable root.
bool startsWithDash(const std::string& s) { return !s.empty() && s[0] == '-'; }

}  // namespace

DesktopActivity::DesktopActivity(const std::string& sharableRoot, DesktopLauncher& launcher)
    : _sharableRoot(sharableRoot), _folder(sharableRoot), _launcher(launcher) {}

bool DesktopActivity::resumeSystem(int) { return true; }

bool DesktopActivity::checkJava() { return true; }

bool DesktopActivity::hasOnlineInterface(const struct ifaddrs* list) {
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read. Link-layer entries are passed over, as they say nothing about IP.
        const bool hasAddress = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        // A port that is enabled but has no cable is up without running, and the loopback is there
        // even on a machine with no network, so neither counts.
        if (hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

bool DesktopActivity::isOnline() {
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the program counts as offline.
    if (getifaddrs(&list) != 0) return false;
    const bool online = hasOnlineInterface(list);
    freeifaddrs(list);
    return online;
}

bool DesktopActivity::isDeviceSleeping() { return false; }

std::string DesktopActivity::getUserCountry() {
    const std::string country = DesktopLocale::countryOf(DesktopLocale::current());
    return country.empty() ? "us" : country;
}

std::string DesktopActivity::getSharablePath() { return _sharableRoot; }

bool DesktopActivity::createSubFolders(const std::string& base, const std::string& name, int) {
    return _folder.createSubFolders(base, name);
}

bool DesktopActivity::clearDirectory(const std::string& path, int) { return _folder.clearDirectory(path); }

bool DesktopActivity::setImportPath(const std::string& path) {
    _importPath = path;
    return true;
}

bool DesktopActivity::zipFilePathsAndExport(const std::string& files, const std::string& archive, const std::string&,
                                            const std::string& recipient, const std::string& subject,
                                            const std::string& body, const ExportOffered& offered) {
    const std::string target = _folder.resolveInside(archive);
    const std::string folder = std::filesystem::path(target).parent_path().string();
    // The target must be a file below the root, not the root itself, and its parent must already
    // be a real folder. All this is settled before anything is written, so a refusal leaves no
    // archive behind.
    if (target.empty() || target == _folder.root() || !_folder.isRealFolder(std::filesystem::path(archive).parent_path())) {
        eng::log("QOERROR::DesktopActivity::zipFilePathsAndExport refused archive \"%s\": not in a real folder inside %s",
                 archive.c_str(), _folder.root().c_str());
        return false;
    }
    // The file names arrive in one string with "<||>" between them. When writing fails, offered is
    // never called; the false result is the only news.
    if (!ZipArchive::write(QoStr::split(files, "<||>"), target)) return false;

    // Calling an empty std::function throws, so a handler that does nothing takes its place and
    // the lambdas below can call tell without a test.
    const ExportOffered tell = offered ? offered : [](ExportOffer) {};
    // The handlers can run on another thread after this method has returned. They capture the
    // launcher by reference and the rest by value, never this, so only the launcher has to live
    // that long.
    DesktopLauncher& launcher = _launcher;
    // The fallback for three cases: no usable xdg-email, a draft that does not start, and a draft
    // that ends with an error. Without a started xdg-open it reports Nothing at once.
    const auto openFolder = [&launcher, folder, tell] {
        if (!launcher.isAvailable("xdg-open") ||
            !launcher.launch({"xdg-open", folder}, [tell](int status) {
                tell(status == 0 ? ExportOffer::FolderOpened : ExportOffer::Nothing);
            }))
            tell(ExportOffer::Nothing);
    };
    // A recipient with a leading dash only costs the e-mail: the archive is already written, so
    // its folder is shown and the export still succeeds.
    if (!_launcher.isAvailable("xdg-email") || startsWithDash(recipient)) {
        openFolder();
        return true;
    }
    std::vector<std::string> email = draft(subject, body);
    email.insert(email.end(), {"--attach", target});
    // The recipient goes last, after the options; an empty one is left out, so the draft opens
    // without an addressee.
    if (!recipient.empty()) email.push_back(recipient);
    // xdg-email's exit status tells whether a draft opened; after a failure the folder is shown instead.
    if (!_launcher.launch(email, [openFolder, tell](int status) {
            if (status == 0)
                tell(ExportOffer::EmailDraft);
            else
                openFolder();
        }))
        openFolder();
    return true;
}

std::vector<std::string> DesktopActivity::draft(const std::string& subject, const std::string& body) {
    // xdg-email refuses an option without its text: an empty subject is left out.
    std::vector<std::string> argv = {"xdg-email"};
    // Subject "Hi" and body "Text" give xdg-email --subject Hi --body Text; callers append the
    // attachment and address to this.
    if (!subject.empty()) argv.insert(argv.end(), {"--subject", subject});
    argv.insert(argv.end(), {"--body", body});
    return argv;
}

bool DesktopActivity::canSendEmail() { return _launcher.isAvailable("xdg-email"); }

bool DesktopActivity::sendAndroidEmail(const std::string& address, const std::string& subject,
                                       const std::string& body) {
    if (startsWithDash(address)) {
        eng::log("QOERROR::DesktopActivity::sendAndroidEmail refused address \"%s\"", address.c_str());
        return false;
    }
    std::vector<std::string> argv = draft(subject, body);
    if (!address.empty()) argv.push_back(address);
    // No exit handler is passed, so true means that xdg-email started, not that a draft opened.
    return _launcher.launch(argv);
}

bool DesktopActivity::openIntentUrl(const std::string& address) {
    // Checked before looking for xdg-open, so a refused address is logged even where no opener is
    // installed.
    if (!HostAddress::isOpenable(address)) {
        eng::log("QOERROR::DesktopActivity::openIntentUrl refused \"%s\" (only mailto:, http:, https:)", address.c_str());
        return false;
    }
    // Without a desktop opener the caller says what it shows instead: one line, not two.
    return _launcher.isAvailable("xdg-open") && _launcher.launch({"xdg-open", address});
}
