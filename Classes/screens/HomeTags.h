// HomeTags: the tags of the home screen's nodes, in one place for the home
// layer (which derives from it) and for drivers that find its buttons from
// outside, such as the robot, without naming the screen's class.
#pragma once

struct HomeTags {
    static constexpr int kLayerTag = 19950002;
    static constexpr int kBackgroundTag = 19900001;
    static constexpr int kTitleTag = 19900002;
    static constexpr int kLevel1Tag = 19890002;
    static constexpr int kLevel2Tag = 19890003;
    static constexpr int kLevel3Tag = 19890004;
    static constexpr int kLevel4Tag = 19890005;
    static constexpr int kFocusTag = 19890006;
    static constexpr int kAlphabetTag = 19890007;
    static constexpr int kThemeTag = 19890008;
    static constexpr int kSettingsTag = 19890009;
    static constexpr int kUsersTag = 19900007;
    static constexpr int kParentsTag = 19900005;
    // Animated-button slots with no node on this screen (no rate button here).
    static constexpr int kRateTag = 19900003;
    static constexpr int kUnusedButtonTag = 19900009;
    static constexpr int kUserNameTag = 19890010;
    static constexpr int kParticleTag = 19890201;
    static constexpr int kChooserTag = 19890202;
    static constexpr int kTooStretchedTag = 19950004;
    // Panels.
    static constexpr int kSettingsPanelTag = 19890101;
    static constexpr int kPhonicsPanelTag = 19890102;
    static constexpr int kThemesPanelTag = 19890103;
    static constexpr int kParentsPanelTag = 19900006;
    static constexpr int kProfilesPanelTag = 19900008;
    static constexpr int kUnusedPanelTag = 19900004;
};
