// WebHost: a browser page's host parts for the page's life: the system
// operations, the activity over the sharable root, the page host of the
// engine's web views, and the stored folders. The children's files live under
// kStoredRoot, which the page keeps in IndexedDB: every change there is
// flushed to storage right after it lands (FileUtils' change observer).
#pragma once

#include "HtmlPageHost.h"
#include "WebActivity.h"
#include "WebSystem.h"
#include "platform/QoHostParts.h"

class WebHost {
public:
    /// The folder the page stores in IndexedDB, and the two folders in it.
    static const char* const kStoredRoot;
    static const char* const kUserDir;
    static const char* const kShareDir;

    /// The page's one host (never destroyed).
    static WebHost& shared();

    /// The parts to install, with audio as the sound players; the activity is made on the
    /// first call and stays the same. Starts flushing stored changes.
    QoHostParts parts(QoHostAudio* audio);
    /// The page host for eng::ui::WebView::setPageHost (litehtml).
    HtmlPageHost& webPages() { return _webPages; }

    /// Whether a change to fullPath is one the page must flush to IndexedDB.
    static bool isStored(const std::string& fullPath);

private:
    WebHost() = default;

    WebSystem _system;
    HtmlPageHost _webPages;
    eng::RefPtr<WebActivity> _activity;
};
