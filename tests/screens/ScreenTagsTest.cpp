// The pictures the platform names by tag are those of the splash and home
// screens' own tag constants: a renumbered constant, or a tag in the table
// that no screen has, fails here rather than as a missing picture.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/LocaleHelper.h"
#include "screens/HomeLayer.h"
#include "screens/SplashLayer.h"

TEST(ScreenTagsTest, PicturesByTagAreThoseOfTheScreensConstants) {
    const std::map<int, std::string> pictures = {
        {SplashLayer::kBackgroundTag, "background.png"},  {HomeLayer::kBackgroundTag, "background.png"},
        {HomeLayer::kLevel1Tag, "bt-level_1.png"},        {HomeLayer::kLevel2Tag, "bt-level_2.png"},
        {HomeLayer::kLevel3Tag, "bt-level_3.png"},        {HomeLayer::kLevel4Tag, "bt-level_4.png"},
        {HomeLayer::kFocusTag, "bt-focus_on_sound.png"},  {HomeLayer::kAlphabetTag, "bt-alphabet.png"},
        {HomeLayer::kThemeTag, "bt-theme.png"},           {HomeLayer::kSettingsTag, "settings_button.png"},
        {HomeLayer::kTitleTag, "title.png"},              {HomeLayer::kRateTag, "star_rate.png"},
        {HomeLayer::kParentsTag, "parents_button.png"},   {HomeLayer::kUsersTag, "users_button-top.png"},
    };
    ASSERT_EQ(pictures.size(), 14u) << "two constants share a tag";
    for (const auto& [tag, png] : pictures) EXPECT_EQ(LocaleHelper::pngByTag(tag), png) << tag;
    // The screens' tags are eight digits from 19800000 up.
    int strays = 0;
    for (int tag = 19800000; tag < 20000000; ++tag)
        if (!pictures.count(tag) && LocaleHelper::pngByTag(tag) != "default.png") ++strays;
    EXPECT_EQ(strays, 0) << "a tag names a picture but is no constant of its screen";
}
