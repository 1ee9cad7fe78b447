// The pictures the platform names by tag are those of the splash and home
// screens' own tag constants: a renumbered constant, or a tag in the table
// that no screen has, fails here rather than as a missing picture.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/LocaleHelper.h"
#include "screens/HomeTags.h"
#include "screens/SplashLayer.h"

TEST(ScreenTagsTest, PicturesByTagAreThoseOfTheScreensConstants) {
    const std::map<int, std::string> pictures = {
        {SplashLayer::kBackgroundTag, "background.png"},  {HomeTags::kBackgroundTag, "background.png"},
        {HomeTags::kLevel1Tag, "bt-level_1.png"},        {HomeTags::kLevel2Tag, "bt-level_2.png"},
        {HomeTags::kLevel3Tag, "bt-level_3.png"},        {HomeTags::kLevel4Tag, "bt-level_4.png"},
        {HomeTags::kFocusTag, "bt-focus_on_sound.png"},  {HomeTags::kAlphabetTag, "bt-alphabet.png"},
        {HomeTags::kThemeTag, "bt-theme.png"},           {HomeTags::kSettingsTag, "settings_button.png"},
        {HomeTags::kTitleTag, "title.png"},              {HomeTags::kRateTag, "star_rate.png"},
        {HomeTags::kParentsTag, "parents_button.png"},   {HomeTags::kUsersTag, "users_button-top.png"},
    };
    ASSERT_EQ(pictures.size(), 14u) << "two constants share a tag";
    for (const auto& [tag, png] : pictures) EXPECT_EQ(LocaleHelper::pngByTag(tag), png) << tag;
    // The screens' tags are eight digits from 19800000 up.
    int strays = 0;
    for (int tag = 19800000; tag < 20000000; ++tag)
        if (!pictures.count(tag) && LocaleHelper::pngByTag(tag) != "default.png") ++strays;
    EXPECT_EQ(strays, 0) << "a tag names a picture but is no constant of its screen";
}
