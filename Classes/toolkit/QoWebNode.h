// QoWebNode: a node holding one engine web view (z 5) and deciding what it
// shows: a local HTML file, HTML text, or, for a remote address, the system's
// browser with the local page in the panel (the game fetches nothing). Every
// tapped link passes the link filter. Must not depend on screens/.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {
namespace ui {
class WebView;
}
}

class QoWebNode : public eng::Node {
public:
    static constexpr int kWebViewZ = 5;
    /// Where the shipped pages live; relative links of HTML text resolve there.
    static const char* const kPagesFolder;

    /// A node of size that opens url in the browser when online and shows localFile
    /// (an asset name); null when it cannot be initialised.
    static QoWebNode* create(const eng::Size& size, const std::string& url, const std::string& localFile);
    /// A node of size showing HTML text; null when it cannot be initialised.
    static QoWebNode* createWithHtml(const eng::Size& size, const std::string& code);
    ~QoWebNode() override;

    bool initWebView(const eng::Size& size, const std::string& url, const std::string& localFile);
    bool initWithHtmlCode(const eng::Size& size, const std::string& code);

    /// Builds the web view and loads text: a file path (isFile), HTML text (isCode), else an address.
    void loadUrl(const std::string& text, bool isFile, bool isCode);
    /// The link filter: true lets the view load the address itself (a relative page only).
    bool onWebViewShouldStartLoading(eng::ui::WebView* view, const std::string& address);
    void onWebViewDidFinishLoading(eng::ui::WebView* view, const std::string& address);
    void onWebViewDidFailLoading(eng::ui::WebView* view, const std::string& address);

    const std::string& getUrl() const { return _url; }
    /// The full path of the local page ("" when it is not among the assets).
    const std::string& getLocalPath() const { return _localPath; }
    /// The web view, or null before loadUrl.
    eng::ui::WebView* getWebView() const { return _webView; }

protected:
    QoWebNode() = default;

private:
    /// Hands an http/https address to the browser; false (logged) offline or without one.
    static bool openInBrowser(const std::string& address);

    std::string _url;
    std::string _localPath;
    eng::ui::WebView* _webView = nullptr;  // child
};
