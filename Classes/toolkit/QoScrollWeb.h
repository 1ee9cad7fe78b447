// QoScrollWeb: a one-row list whose row carries a QoWebNode (tag 636015), so a
// page pushed as a sub-list gets the list's title bar and back button. HTML
// text wins over a local page and an address. The page fills the scroll view
// and scrolls itself.
#pragma once

#include <string>

#include "toolkit/QoScrollNode.h"

class QoWebNode;

class QoScrollWeb : public QoScrollNode {
public:
    static constexpr int kWebNodeTag = 636015;

    /// A sub-list showing localPage (an asset name) and handing url to the browser when online;
    /// null on failure.
    static QoScrollWeb* createSubViewWithType(const eng::Size& size, QO_Scroll_View_Type type, const std::string& title,
                                              bool parentCheck, unsigned rowIndex, const std::string& url,
                                              const std::string& localPage);
    /// A sub-list showing HTML text; null on failure.
    static QoScrollWeb* createScrollWebWithCode(const eng::Size& size, QO_Scroll_View_Type type,
                                                const std::string& title, bool parentCheck, unsigned rowIndex,
                                                const std::string& code);
    bool initAsSubViewAndType(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, const std::string& title,
                              bool parentCheck, unsigned rowIndex, const std::string& url, const std::string& localPage);
    bool initWebWithCode(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, const std::string& title,
                         bool parentCheck, unsigned rowIndex, const std::string& code);

    void rebuildIndex() override;
    /// The page row, rebuilt (after a resize too) with the page that is on show and its scroll share.
    void rebuildScrollView() override;
    /// The content panel's height, for every row (the page inside it is the scroll view's height).
    float heightForRowAtIndex(unsigned row) override;

    unsigned getRowIndex() const { return _rowIndex; }
    const std::string& getUrl() const { return _url; }
    const std::string& getLocalPage() const { return _localPage; }
    const std::string& getHtmlCode() const { return _htmlCode; }
    /// The page node of the row, or null.
    QoWebNode* getWebNode();

protected:
    QoScrollWeb() = default;

private:
    /// A web node for the next build: the file shown before (if any), else the page given at creation.
    QoWebNode* makeWebNode(const eng::Size& size, const std::string& shown);

    unsigned _rowIndex = 0;
    std::string _url, _localPage, _htmlCode;
    bool _urlHandedOver = false;  // the browser opens once, not on every rebuild
};
