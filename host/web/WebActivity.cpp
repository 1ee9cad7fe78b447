/*
 * Carries out the game's activity requests with what a browser page can do. Folder requests go
 * through _folder, which also resolves an export's target before the archive is written and
 * offered as a download. E-mail and links end in the same call that opens an address: the mailto:
 * text is built here from encoded parts, while an address from the caller must first pass
 * HostAddress. Requests without a counterpart here return a fixed answer.
 */
#include "WebActivity.h"

#include <cstdio>

#include "HostAddress.h"
#include "WebBrowser.h"
#include "ZipArchive.h"
#include "engine/Log.h"
#include "platform/QoStr.h"

namespace {

// RFC 3986 unreserved characters stay; everything else is %-encoded byte by byte.
std::string percentEncoded(const std::string& text) {
    std::string out;
    // Unsigned, so a byte above 127 prints as two digits and fits hex with its terminator. "a b&c"
    // becomes "a%20b%26c", and a UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

WebActivity::WebActivity(const std::string& sharableRoot) : _sharableRoot(sharableRoot), _folder(sharableRoot) {}

bool WebActivity::resumeSystem(int) { return true; }

bool WebActivity::checkJava() { return true; }

bool WebActivity::isOnline() { return tamsel_is_online() != 0; }

std::string WebActivity::getSharablePath() { return _sharableRoot; }

bool WebActivity::createSubFolders(const std::string& base, const std::string& name, int) {
    return _folder.createSubFolders(base, name);
}

bool WebActivity::clearDirectory(const std::string& path, int) { return _folder.clearDirectory(path); }

bool WebActivity::setImportPath(const std::string&) { return true; }

bool WebActivity::zipFilePathsAndExport(const std::string& files, const std::string& archive, const std::string& mime,
                                        const std::string&, const std::string&, const std::string&,
                                        const ExportOffered& offered) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    const ExportOffered tell = offered ? offered : [](ExportOffer) {};
    const std::string target = _folder.resolveInside(archive);
    // The root itself is a folder and cannot be the archive. On this and the next false return the
    // callback is not called; once the archive is written it is called exactly once.
    if (target.empty() || target == _folder.root()) {
        eng::log("QOERROR::WebActivity::zipFilePathsAndExport refused archive \"%s\" outside %s", archive.c_str(),
                 _folder.root().c_str());
        return false;
    }
    if (!ZipArchive::write(QoStr::split(files, "<||>"), target)) return false;
    if (!tamsel_offer_download(target.c_str(), mime.c_str())) {
        eng::log("QOERROR::WebActivity::zipFilePathsAndExport cannot offer %s as a download", target.c_str());
        tell(ExportOffer::Nothing);
        return true;  // the archive is written; the parent is told it was not offered
    }
    eng::log("WebActivity: %s offered as a download", target.c_str());
    tell(ExportOffer::Downloaded);
    return true;
}

bool WebActivity::canSendEmail() { return false; }

bool WebActivity::sendAndroidEmail(const std::string& address, const std::string& subject, const std::string& body) {
    // Encoding each part keeps a "&" or "?" in the text from starting a new field, and a line
    // break travels as %0A.
    const std::string mailto =
        "mailto:" + percentEncoded(address) + "?subject=" + percentEncoded(subject) + "&body=" + percentEncoded(body);
    return tamsel_open_address(mailto.c_str()) != 0;
}

bool WebActivity::openIntentUrl(const std::string& address) {
    if (!HostAddress::isOpenable(address)) {
        eng::log("QOERROR::WebActivity::openIntentUrl refused \"%s\" (only mailto:, http:, https:)", address.c_str());
        return false;
    }
    return tamsel_open_address(address.c_str()) != 0;
}

bool WebActivity::canQuit() { return false; }
