// The entry points through which the host calls the game. Each updates shared
// state and posts a named notification. Call them on the engine's main thread;
// they never fail and report nothing.
#pragma once

#include <string>

class QoHostActivity;

/// Holds activity (replacing any earlier one), marks it available and focused; posts "ACT_START".
void cppAndroidActivityStart(QoHostActivity* activity);
/// The same as cppAndroidActivityStart.
void cppAndroidActivityResume(QoHostActivity* activity);
/// Marks the activity unavailable and unfocused (the handle stays); posts "ACT_STOP".
void cppAndroidActivityStop();
/// New surface size in pixels, handed to QoDevice; posts "FRAMESIZE".
void cppFrameSizeChanged(int width, int height);
/// Posts "FRAMESIZE" without changing the metrics.
void cppForceRedraw();
/// Stores the orientation code in QoDevice; posts "ORIENTATION".
void cppOrientationChanged(int orientation);
/// kind 0 microphone, 1 shared read, 2 shared write; result 1 is granted. Other kinds: nothing.
void cppPermissionResult(int kind, int result);
/// result 1 posts "ASSET_COPY_DONE_OK", anything else "ASSET_COPY_DONE_KO".
void cppAssetsCopyDone(int result);
/// Hands text to the loading-indicator hook; posts "UPDATE_LOADING_INDIC".
void cppUpdateLoadingIndicator(const std::string& text);
/// Posts the named notification.
void cppQOnotify(const std::string& name);
/// Nothing: the game never asks the host to record.
void cppDidStopRecord();
/// QoDevice's user folder.
std::string cppGetUserRoot();
/// The application's ISO language code ("en").
std::string cppAppIsoLanguageForSpellCheckin();
/// "QoSystemJNI: cpp communication seems fine".
std::string cppCommunicationTest();
/// The application identifier.
std::string cppApplicationId();
/// Hands both texts to the import hook.
void cppDidImport(const std::string& first, const std::string& second);
/// Calls the unzip hook.
void ccpUnzipIsReady();
/// Hands text and (result == 1) to the spell-checker hook.
void cppSpellCheckerResult(const std::string& text, int result);
/// Hands status to the spell-checker status hook.
void cppSpellCheckerStatus(int status);
