// The pictures of the splash and home screens by their tags: one table, the
// screens' own, read here rather than written again. No two constants may share
// a tag, every picture must be in the asset tree, and the panels' tags (which
// have no picture) show the default one.
#include <gtest/gtest.h>

#include <set>

#include "ScreensFixture.h"
#include "engine/FileUtils.h"
#include "platform/LocaleHelper.h"
#include "screens/HomeTags.h"
#include "screens/ScreenPictures.h"

namespace {

using ScreenTagsTest = screens_test::ScreensFixture;

TEST_F(ScreenTagsTest, EachPictureTagIsOneConstantAndEachPictureIsShipped) {
    ScreenPictures::install();
    std::set<int> tags;
    for (const ScreenPictures::Entry& e : ScreenPictures::table()) {
        EXPECT_TRUE(tags.insert(e.tag).second) << "two constants share the tag " << e.tag;
        EXPECT_EQ(LocaleHelper::pngByTag(e.tag), e.png) << e.tag;
        EXPECT_TRUE(eng::FileUtils::getInstance().isFileExist(e.png)) << e.png;
    }
    EXPECT_EQ(tags.size(), 14u);
    for (int panel : {HomeTags::kUnusedPanelTag, HomeTags::kParentsPanelTag, 0})
        EXPECT_EQ(LocaleHelper::pngByTag(panel), "default.png") << panel;
}

}  // namespace
