// AppMapper's parents' help page: the base page of the model's language with
// its placeholders filled from the part pages; missing parts and pages.
#include <gtest/gtest.h>

#include "FileSandbox.h"
#include "app/AppMapper.h"
#include "LogCapture.h"
#include "platform/QoAppHooks.h"

namespace {

class ParentsHelpPage : public ::testing::Test {
protected:
    void SetUp() override { sandbox.install(); }
    void TearDown() override { QoAppHooks::shared()->modelLanguage = [] { return std::string(); }; }
    void page(const std::string& name, const std::string& text) {
        ASSERT_TRUE(sandbox.writeAsset("base/html/faq-forparents-" + name + ".html", text));
    }
    testing_support::FileSandbox sandbox;
};

TEST_F(ParentsHelpPage, FillsThePlaceholdersFromThePartsOfTheLanguage) {
    page("base-EN", "<h1>[[APP_TITLE]]</h1>[[TEXT_VERSION_PAID]]|[[TEXT_FACEBOOK]]|[[TEXT_FEEDBACK]]|[[TEXT_PRIVACY]]");
    page("premium-EN", "paid");
    page("feedback-EN", "ideas");
    page("privacy-EN", "private");  // no fb part: its placeholder goes
    page("base-FR", "<h1>[[APP_TITLE]]</h1>[[TEXT_PRIVACY]]");
    page("privacy-FR", "privé");
    EXPECT_EQ(AppMapper::localForParentHTMLString(), "<h1>Tamsel Crosswords</h1>paid||ideas|private");
    QoAppHooks::shared()->modelLanguage = [] { return std::string("fr"); };
    EXPECT_EQ(AppMapper::localForParentHTMLString(), "<h1>Tamsel Crosswords</h1>privé");
}

TEST_F(ParentsHelpPage, AMissingBasePageIsAnEmptyPage) {
    page("privacy-EN", "private");
    LogCapture log;
    EXPECT_EQ(AppMapper::localForParentHTMLString(), "");
    EXPECT_TRUE(log.has("faq-forparents-base-EN.html"));
}

}  // namespace
