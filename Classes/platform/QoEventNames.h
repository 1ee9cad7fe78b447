// QoEventNames: the one home of the event names the game passes around. The
// host and system events travel through QoNotification to the screen on show;
// the game model's announcements go to its one ModelListener. Both are the
// outside contract of a host, so the texts never change.
#pragma once

namespace QoEvents {

// ---- host and system events (QoNotification) ---------------------------------
inline constexpr char kActStart[] = "ACT_START";
inline constexpr char kActStop[] = "ACT_STOP";
inline constexpr char kFrameSize[] = "FRAMESIZE";
inline constexpr char kOrientation[] = "ORIENTATION";
inline constexpr char kPermRecordAudioGranted[] = "PERM_RECORD_AUDIO_GRANTED";
inline constexpr char kPermRecordAudioRefused[] = "PERM_RECORD_AUDIO_REFUSED";
inline constexpr char kPermReadExternalGranted[] = "PERM_READ_EXTERNAL_GRANTED";
inline constexpr char kPermReadExternalRefused[] = "PERM_READ_EXTERNAL_REFUSED";
inline constexpr char kPermWriteExternalGranted[] = "PERM_WRITE_EXTERNAL_GRANTED";
inline constexpr char kPermWriteExternalRefused[] = "PERM_WRITE_EXTERNAL_REFUSED";
inline constexpr char kAssetCopyDoneOk[] = "ASSET_COPY_DONE_OK";
inline constexpr char kAssetCopyDoneKo[] = "ASSET_COPY_DONE_KO";
inline constexpr char kUpdateLoadingIndicator[] = "UPDATE_LOADING_INDIC";

// ---- game-model announcements (ModelListener) ----------------------------------
inline constexpr char kNewCrossword[] = "NEW_CROSSWORD";
inline constexpr char kBootstrapChange[] = "BOOTSTRAP_CHANGE";
inline constexpr char kLetterTypeChanged[] = "LETTER_TYPE_CHANGED";
inline constexpr char kLayoutTypeChanged[] = "LAYOUT_TYPE_CHANGED";
inline constexpr char kUsersSelectedChanged[] = "USERS_SELECTED_CHANGED";
inline constexpr char kNeedRefresh[] = "NEED_REFRESH";
inline constexpr char kAudioPhonicsChanged[] = "AUDIO_PHONICS_CHANGED";
inline constexpr char kAudioWordsChanged[] = "AUDIO_WORDS_CHANGED";

}  // namespace QoEvents
