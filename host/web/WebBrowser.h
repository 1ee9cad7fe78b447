// WebBrowser (internal): the browser's functions the web host calls, written
// in JavaScript (js/library_tamsel.js). Paths are in the page's file system.
#pragma once

extern "C" {
/// Plays a short sound (decoded once, then kept); 1.
int tamsel_sound_play_pool(const char* path, float volume);
/// Decodes a short sound ahead of its first play; 1.
int tamsel_sound_load(const char* path);
void tamsel_sound_stop_pool();
/// The one long sound: play (replacing the last), pause, resume, stop; 1 when it changed.
int tamsel_music_play(const char* path, float volume, int loop);
int tamsel_music_pause();
int tamsel_music_resume();
int tamsel_music_stop();
/// A stored file changed: the page flushes the file system to IndexedDB soon.
void tamsel_storage_changed();
/// The program's loop has ended (its canvas is gone): the page says how to play again.
void tamsel_program_ended();
/// Offers the file as a download; 0 when it cannot be read.
int tamsel_offer_download(const char* path, const char* mime);
/// Opens the address in a new tab, detached from the game.
int tamsel_open_address(const char* address);
/// navigator.language (0) or navigator.userAgent (1), malloc'd: the caller frees it.
char* tamsel_navigator_text(int which);
int tamsel_is_online();
}
