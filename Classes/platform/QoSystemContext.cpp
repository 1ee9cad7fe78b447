// Every operation checks the handle first so a game without a host gets the
// defaults; the stopped activity is still reached (the handle is kept).
#include "platform/QoSystemContext.h"

#include "platform/QoStr.h"

namespace {
// R is deduced from fallback alone, so the default also fixes the return type. A text default must
// therefore be passed as a std::string, as getUserCountry does: a bare "us" would make R a const
// char*, which the host's string cannot convert to.
template <class R, class F>
R withActivity(QoHostActivity* activity, R fallback, F call) {
    // call receives a reference and runs only for a non-null handle, so the lambdas below need no
    // null test of their own.
    return activity ? call(*activity) : fallback;
}
}  // namespace

bool QoSystemContext::resumeSystem(bool flag) {
    return withActivity(getActivity(), false, [&](QoHostActivity& a) { return a.resumeSystem(flag ? 1 : 0); });
}
bool QoSystemContext::checkJava() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.checkJava(); });
}
// False means either no connection or no activity; a caller that must tell them apart has to look
// at getActivity.
bool QoSystemContext::isOnline() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.isOnline(); });
}
bool QoSystemContext::isDeviceSleeping() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.isDeviceSleeping(); });
}
// The default takes the same path through toLower as the host's answer, so both come out in NFC
// and lower case: "US" from the host gives "us", and "us" stays as it is.
std::string QoSystemContext::getUserCountry() {
    return QoStr::toLower(
        withActivity(getActivity(), std::string("us"), [](QoHostActivity& a) { return a.getUserCountry(); }));
}
std::string QoSystemContext::getSharablePath() {
    return withActivity(getActivity(), std::string(), [](QoHostActivity& a) { return a.getSharablePath(); });
}
bool QoSystemContext::createSubFolders(const std::string& base, const std::string& name, bool flag) {
    return withActivity(getActivity(), false,
                        [&](QoHostActivity& a) { return a.createSubFolders(base, name, flag ? 1 : 0); });
}
bool QoSystemContext::clearDirectory(const std::string& path, bool flag) {
    return withActivity(getActivity(), false, [&](QoHostActivity& a) { return a.clearDirectory(path, flag ? 1 : 0); });
}
bool QoSystemContext::setImportPath(const std::string& path) {
    return withActivity(getActivity(), false, [&](QoHostActivity& a) { return a.setImportPath(path); });
}
// Without an activity the lambda is skipped, so offered is not called and false is the only sign
// the caller gets. Code that waits for offered must check the result first.
bool QoSystemContext::zipFilePathsAndExport(const std::string& files, const std::string& archive,
                                            const std::string& mime, const std::string& recipient,
                                            const std::string& subject, const std::string& body,
                                            const QoHostActivity::ExportOffered& offered) {
    return withActivity(getActivity(), false, [&](QoHostActivity& a) {
        return a.zipFilePathsAndExport(files, archive, mime, recipient, subject, body, offered);
    });
}
bool QoSystemContext::sendEmail(const std::string& address, const std::string& subject, const std::string& body) {
    return withActivity(getActivity(), false,
                        [&](QoHostActivity& a) { return a.sendAndroidEmail(address, subject, body); });
}
bool QoSystemContext::canSendEmail() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.canSendEmail(); });
}
bool QoSystemContext::openIntentUrl(const std::string& address) {
    return withActivity(getActivity(), false, [&](QoHostActivity& a) { return a.openIntentUrl(address); });
}
// The one yes-or-no operation here whose default is true: with no activity there is nobody to
// object, and false would keep the program from ending.
bool QoSystemContext::canQuit() {
    return withActivity(getActivity(), true, [](QoHostActivity& a) { return a.canQuit(); });
}

// The empty path is refused before the handle is looked at, so the result is the same with and
// without an activity. The unnamed parameter keeps the signature the callers use.
bool QoSystemContext::playSound(const std::string& path, float volume, bool, bool loop) {
    if (path.empty()) return false;
    return withActivity(getActivity(), false, [&](QoHostActivity& a) { return a.audio().playSound(path, volume, loop); });
}
bool QoSystemContext::pauseMusic() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.audio().pauseMusic(); });
}
bool QoSystemContext::resumeMusic() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.audio().resumeMusic(); });
}
bool QoSystemContext::stopMusic() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.audio().stopMusic(); });
}
bool QoSystemContext::loadPoolSound(const std::string& path, const std::string& key) {
    return withActivity(getActivity(), false, [&](QoHostActivity& a) { return a.audio().loadPoolSound(path, key); });
}
// Both path and key go to the host, and key should be the one given to loadPoolSound for this
// sound. Volume and number are passed on unchecked.
bool QoSystemContext::playPool(const std::string& path, const std::string& key, float volume, float number) {
    return withActivity(getActivity(), false,
                        [&](QoHostActivity& a) { return a.audio().playPool(path, key, volume, number); });
}
bool QoSystemContext::stopPlayer() {
    return withActivity(getActivity(), false, [](QoHostActivity& a) { return a.audio().stopPlayer(); });
}
