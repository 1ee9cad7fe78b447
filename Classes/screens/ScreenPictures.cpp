// ScreenPictures: the splash background and the home screen's pictures.
#include "screens/ScreenPictures.h"

#include <string>
#include <unordered_map>

#include "platform/LocaleHelper.h"
#include "screens/HomeTags.h"
#include "screens/SplashLayer.h"

// Keeps one fixed list of tag and picture pairs and passes it on as a lookup map. The list is
// built on the first call and lives until the program ends, so the returned reference stays valid;
// install copies it into a new map each time.
const std::vector<ScreenPictures::Entry>& ScreenPictures::table() {
    static const std::vector<Entry> pictures = {
        {SplashLayer::kBackgroundTag, "background.png"},  {HomeTags::kBackgroundTag, "background.png"},
        {HomeTags::kLevel1Tag, "bt-level_1.png"},        {HomeTags::kLevel2Tag, "bt-level_2.png"},
        {HomeTags::kLevel3Tag, "bt-level_3.png"},        {HomeTags::kLevel4Tag, "bt-level_4.png"},
        {HomeTags::kFocusTag, "bt-focus_on_sound.png"},  {HomeTags::kAlphabetTag, "bt-alphabet.png"},
        {HomeTags::kThemeTag, "bt-theme.png"},           {HomeTags::kSettingsTag, "settings_button.png"},
        {HomeTags::kTitleTag, "title.png"},              {HomeTags::kRateTag, "star_rate.png"},
        {HomeTags::kParentsTag, "parents_button.png"},   {HomeTags::kUsersTag, "users_button-top.png"},
    };
    return pictures;
}

void ScreenPictures::install() {
    std::unordered_map<int, std::string> pictures;
    // If two entries had the same tag the later one would win; the two background tags name the
    // same picture.
    for (const Entry& e : table()) pictures[e.tag] = e.png;
    LocaleHelper::setPicturesByTag(std::move(pictures));
}
