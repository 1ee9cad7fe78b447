// QoWebNode: pages are local. A remote address goes to the host (the system's
// browser) and the panel keeps the local page, so nothing is ever loaded from
// the network into the game; mail links open the composer for the address alone.
#include "toolkit/QoWebNode.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/WebView.h"
#include "platform/QoAppHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoFileHelper.h"
#include "platform/QoSystemContext.h"
#include "toolkit/QoLinkFilter.h"

// Shows a local page or HTML text in a child web view and decides where its links lead. Both
// initialisers set the content size and then call loadUrl(), which takes the view's size and
// centre from it, so that order must stay. loadUrl() replaces the previous view and connects its
// callbacks to this node. Later navigation returns through onWebViewShouldStartLoading(), where
// the link filter's verdict either lets the view proceed or sends the target elsewhere.
const char* const QoWebNode::kPagesFolder = "base/html/";

namespace {
constexpr float kCssBodyTextSize = 16;  // pixels: the body text of the shipped pages and of browsers
}

QoWebNode* QoWebNode::create(const eng::Size& size, const std::string& url, const std::string& localFile) {
    auto* node = new QoWebNode();
    return eng::finishCreate(node, node->initWebView(size, url, localFile));
}

QoWebNode* QoWebNode::createWithHtml(const eng::Size& size, const std::string& code) {
    auto* node = new QoWebNode();
    return eng::finishCreate(node, node->initWithHtmlCode(size, code));
}

QoWebNode::~QoWebNode() {
    // The view may outlive this node in the autorelease pool: it must not call back.
    if (!_webView) return;
    _webView->setOnShouldStartLoading(nullptr);
    _webView->setOnDidFinishLoading(nullptr);
    _webView->setOnDidFailLoading(nullptr);
}

bool QoWebNode::initWebView(const eng::Size& size, const std::string& url, const std::string& localFile) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    _url = url;
    _localPath = localFile.empty() ? "" : QoFileHelper::pathForFileAndInUserDir(localFile, false);
    // The result is ignored on purpose of flow: the local page below loads whether or not a
    // browser opened.
    if (!url.empty()) openInBrowser(url);
    // If no full path was found, the bare name is passed on, so the log entry for a missing file
    // still says which page was wanted.
    loadUrl(_localPath.empty() ? localFile : _localPath, true, false);
    return true;
}

bool QoWebNode::initWithHtmlCode(const eng::Size& size, const std::string& code) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    loadUrl(code, false, true);
    return true;
}

void QoWebNode::loadUrl(const std::string& text, bool isFile, bool isCode) {
    // Removing the earlier view keeps a single web view under this node when loadUrl() is called
    // again.
    if (_webView) removeChild(_webView);
    _webView = eng::ui::WebView::create();
    const eng::Size size = getContentSize();
    _webView->setContentSize(size);
    _webView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    _webView->setPosition(size.width / 2, size.height / 2);
    // A page's 16-pixel body text reads at the size of the panel's own rows.
    _webView->setPageScale(QoDevice::shared()->getFontSize() / kCssBodyTextSize);
    // The callbacks are attached before any load call below, so events of the very first page
    // reach this node too.
    _webView->setOnShouldStartLoading([this](eng::ui::WebView* v, const std::string& a) {
        return onWebViewShouldStartLoading(v, a);
    });
    _webView->setOnDidFinishLoading([this](eng::ui::WebView* v, const std::string& a) { onWebViewDidFinishLoading(v, a); });
    _webView->setOnDidFailLoading([this](eng::ui::WebView* v, const std::string& a) { onWebViewDidFailLoading(v, a); });
    addChild(_webView, kWebViewZ);
    // isFile takes precedence if both flags are set. A missing file is only logged: the empty view
    // stays and initialisation still succeeds.
    if (isFile) {
        if (QoFileHelper::fileExistAtPath(text)) _webView->loadFile(text);
        else eng::log("loadUrl: no file found %s", text.c_str());
    } else if (isCode) {
        std::string folder = eng::FileUtils::getInstance().getAssetRoot();
        // The separator is added only when needed: a root of "assets" or "assets/" gives
        // "assets/base/html/" either way. If that folder does not exist, the text is loaded with
        // an empty base.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        folder += kPagesFolder;
        _webView->loadHTMLString(text, eng::FileUtils::getInstance().isDirectoryExist(folder) ? folder : "");
    } else {
        _webView->loadURL(text);
    }
}

// Neither caller acts on the result, so a failure shows up only in the log.
bool QoWebNode::openInBrowser(const std::string& address) {
    if (!QoSystemContext::shared()->isOnline()) {
        eng::log("QOERROR::QoWebNode offline: \"%s\" not opened; the local page stays", address.c_str());
        return false;
    }
    if (!QoSystemContext::shared()->openIntentUrl(address)) {
        eng::log("QOERROR::QoWebNode no browser opened \"%s\"; the local page stays", address.c_str());
        return false;
    }
    return true;
}

// Returning false stops the view from following the link. Mail, market and web links are handed on
// using the filter's target, not the raw address; a refused link is logged with the filter's
// reason.
bool QoWebNode::onWebViewShouldStartLoading(eng::ui::WebView*, const std::string& address) {
    const QoLinkFilter::Link link = QoLinkFilter::classify(address);
    switch (link.kind) {
        case QoLinkFilter::Kind::Mail: QoAppHelper::sendEmail(link.target); return false;
        case QoLinkFilter::Kind::Market: QoSystemContext::shared()->openIntentUrl(link.target); return false;
        case QoLinkFilter::Kind::Web: openInBrowser(link.target); return false;
        // The one case in which the view itself goes on to load the address.
        case QoLinkFilter::Kind::Local: return true;
        case QoLinkFilter::Kind::Refused: break;
    }
    eng::log("QOERROR::QoWebNode refused the link \"%s\": %s", address.c_str(), link.reason.c_str());
    return false;
}

void QoWebNode::onWebViewDidFinishLoading(eng::ui::WebView*, const std::string&) {}
// Both load handlers are empty, so a failed load changes nothing in this node.
void QoWebNode::onWebViewDidFailLoading(eng::ui::WebView*, const std::string&) {}
