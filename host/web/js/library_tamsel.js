// The browser's half of the web host, linked with --js-library: sound through
// Web Audio, flushing the children's files to IndexedDB, downloads and links.
// The page (page/tamsel.js) sets up Module.tamsel before the program starts.
var tamselLibrary = {
  $tamselSound__deps: ['$FS'],
  $tamselSound: {
    // Made on first use: the library's objects are written out as source, and a Map is not.
    buffers: null,  // path -> Promise of a decoded AudioBuffer
    pool: null,     // short sounds playing
    stops: 0,       // how many times the short sounds were stopped
    music: null,    // the long sound: {path, volume, loop, buffer, playing, offset, paused}
    context: function () { return Module.tamsel.audio.context(); },
    // A shipped sound is an empty stand-in in the file system: it is fetched when first played.
    bytes: function (path) {
      var data = null;
      try { data = FS.readFile(path); } catch (e) { return Promise.reject(new Error('no file ' + path)); }
      if (data.length > 0) return Promise.resolve(data.buffer.slice(data.byteOffset, data.byteOffset + data.length));
      return Module.tamsel.fetchAsset(path).then(function (r) { return r.arrayBuffer(); });
    },
    decoded: function (path) {
      var self = tamselSound;
      if (!self.buffers) self.buffers = new Map();
      if (!self.buffers.has(path)) {
        var started = performance.now();
        var p = self.bytes(path).then(function (bytes) {
          return self.context().decodeAudioData(bytes);
        }).then(function (buffer) {
          console.log('web audio: decoded ' + path + ' (' + buffer.duration.toFixed(2) + ' s) in ' +
                      (performance.now() - started).toFixed(1) + ' ms');
          return buffer;
        });
        p.catch(function (e) {
          self.buffers.delete(path);
          console.log('web audio: cannot decode ' + path + ': ' + e.message);
        });
        self.buffers.set(path, p);
      }
      return self.buffers.get(path);
    },
    // Browsers run the context only after a tap or key. Asked before any, only looping music
    // waits for it: a word or an effect would be stale by then (and all would start at once).
    // Asked after one, a sound plays once the context resumes: nothing after the first tap is
    // lost. play() answers false when the sound was replaced meanwhile.
    whenRunning: function (path, keep, play) {
      var audio = Module.tamsel.audio;
      if (tamselSound.context().state === 'running') {
        if (play() !== false) console.log('web audio: played ' + path);
        return;
      }
      if (!keep && !audio.gestured()) {
        console.log('web audio: ' + path + ' was asked for before any tap or key: not played');
        return;
      }
      console.log('web audio: ' + path + ' waits for the context to resume');
      audio.running().then(function () {
        if (play() !== false) console.log('web audio: played ' + path + ' once the context resumed');
      });
    },
    start: function (buffer, volume, loop, offset) {
      var ctx = tamselSound.context();
      var gain = ctx.createGain();
      gain.gain.value = volume;
      gain.connect(ctx.destination);
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(gain);
      source.start(0, offset % buffer.duration);
      return { source: source, gain: gain, startedAt: ctx.currentTime - offset };
    },
  },

  tamsel_sound_play_pool__deps: ['$tamselSound'],
  tamsel_sound_play_pool: function (pathPtr, volume) {
    var path = UTF8ToString(pathPtr);
    var asked = tamselSound.stops;
    tamselSound.decoded(path).then(function (buffer) {
      tamselSound.whenRunning(path, false, function () {
        if (tamselSound.stops !== asked) return false;  // stopped since it was asked for
        var s = tamselSound.start(buffer, volume, false, 0);
        if (!tamselSound.pool) tamselSound.pool = new Set();
        tamselSound.pool.add(s.source);
        s.source.onended = function () { tamselSound.pool.delete(s.source); };
      });
    }, function () {});
    return 1;
  },
  tamsel_sound_load__deps: ['$tamselSound'],
  tamsel_sound_load: function (pathPtr) { tamselSound.decoded(UTF8ToString(pathPtr)); return 1; },
  tamsel_sound_stop_pool__deps: ['$tamselSound'],
  tamsel_sound_stop_pool: function () {
    ++tamselSound.stops;
    if (!tamselSound.pool) return;
    tamselSound.pool.forEach(function (s) { try { s.stop(); } catch (e) {} });
    tamselSound.pool.clear();
  },
  tamsel_music_play__deps: ['$tamselSound', 'tamsel_music_stop'],
  tamsel_music_play: function (pathPtr, volume, loop) {
    var path = UTF8ToString(pathPtr);
    _tamsel_music_stop();
    var m = { path: path, volume: volume, loop: !!loop, playing: null, offset: 0, paused: false };
    tamselSound.music = m;
    tamselSound.decoded(path).then(function (buffer) {
      tamselSound.whenRunning(path, m.loop, function () {
        if (tamselSound.music !== m || m.paused) return false;
        m.buffer = buffer;
        m.playing = tamselSound.start(buffer, volume, m.loop, 0);
      });
    }, function () {});
    return 1;
  },
  tamsel_music_pause__deps: ['$tamselSound'],
  tamsel_music_pause: function () {
    var m = tamselSound.music;
    if (!m || m.paused) return 0;
    m.paused = true;
    if (m.playing) {
      m.offset = tamselSound.context().currentTime - m.playing.startedAt;
      try { m.playing.source.stop(); } catch (e) {}
      m.playing = null;
    }
    return 1;
  },
  tamsel_music_resume__deps: ['$tamselSound'],
  tamsel_music_resume: function () {
    var m = tamselSound.music;
    if (!m || !m.paused) return 0;
    m.paused = false;
    if (m.buffer && (m.loop || m.offset < m.buffer.duration)) m.playing = tamselSound.start(m.buffer, m.volume, m.loop, m.offset);
    return 1;
  },
  tamsel_music_stop__deps: ['$tamselSound'],
  tamsel_music_stop: function () {
    var m = tamselSound.music;
    tamselSound.music = null;
    if (m && m.playing) { try { m.playing.source.stop(); } catch (e) {} }
    return 1;
  },

  tamsel_storage_changed: function () { Module.tamsel.storage.flush(); },
  tamsel_program_ended: function () { Module.tamsel.ended(); },

  tamsel_offer_download__deps: ['$FS'],
  tamsel_offer_download: function (pathPtr, mimePtr) {
    var path = UTF8ToString(pathPtr);
    var data;
    try { data = FS.readFile(path); } catch (e) { return 0; }
    var blob = new Blob([data], { type: UTF8ToString(mimePtr) || 'application/zip' });
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = path.substring(path.lastIndexOf('/') + 1);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
    return 1;
  },
  tamsel_open_address: function (addressPtr) {
    // A new tab that cannot reach back into the game.
    window.open(UTF8ToString(addressPtr), "_blank", "noopener,noreferrer");
    return 1;
  },
  tamsel_navigator_text: function (which) {
    var t = which === 0 ? (navigator.language || '') : navigator.userAgent;
    return allocateUTF8(t);
  },
  tamsel_is_online: function () { return navigator.onLine ? 1 : 0; },
};
// The page's objects live on the main thread: with threads, a call from a job runs there.
Object.keys(tamselLibrary).forEach(function (name) {
  if (/^tamsel_\w+$/.test(name) && !/__/.test(name)) tamselLibrary[name + '__proxy'] = 'sync';
});
mergeInto(LibraryManager.library, tamselLibrary);
