// Set-up for the web-page tests: the toolkit fixture with a fake page host, a
// fake host activity (online, with a browser) and a folder holding "help.html"
// and "more.html".
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "ToolkitFixture.h"
#include "engine/FakeWebPages.h"
#include "engine/ui/WebView.h"
#include "platform/FakeHost.h"
#include "platform/QoSystemContext.h"

namespace toolkit_test {

class WebFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        eng::ui::WebView::setPageHost(&pages);
        activity->release();  // the RefPtr holds the only reference
        QoSystemContext::shared()->setActivity(activity.get());
        std::ofstream(dir.file("help.html")) << "<p>help</p>";
        std::ofstream(dir.file("more.html")) << "<p>more</p>";
    }
    void TearDown() override {
        QoSystemContext::shared()->setActivity(nullptr);
        eng::ui::WebView::setPageHost(nullptr);
        ToolkitFixture::TearDown();
    }
    /// Host calls other than the online checks.
    std::vector<std::string> hostCalls() const {
        std::vector<std::string> out;
        for (const auto& c : activity->calls)
            if (c != "isOnline()") out.push_back(c);
        return out;
    }

    testing_support::FakeWebPages pages;
    eng::RefPtr<testing_support::FakeActivity> activity{new testing_support::FakeActivity};
    testing_support::TempDir dir;
};

}  // namespace toolkit_test
