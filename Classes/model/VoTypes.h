// The small integer enumerations of the game model, stored as integers in the
// per-user game settings. Depends on nothing.
#pragma once

/// How letters are drawn.
enum LetterType : int { LETTER_CAPITALS = 0, LETTER_LOWER_CASE = 1, LETTER_CURSIVE = 2 };

/// How the alphabet strip is arranged.
enum VoLayoutType : int { LAYOUT_ALPHABETICAL = 0, LAYOUT_TAMS = 1, LAYOUT_KEYBOARD = 2 };

/// The level of the next game; the home screen's levels 1 to 4.
enum VoLevel : int { LEVEL_1 = 0, LEVEL_2 = 1, LEVEL_3 = 2, LEVEL_4 = 3 };

/// Which scene is on show, for background music.
enum QoSceneType : int { SCENE_OTHER = 0, SCENE_HOME = 1, SCENE_PLAY = 2 };
