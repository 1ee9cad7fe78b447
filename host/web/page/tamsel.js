// The page around the game: picks what this device downloads (one resolution
// class, chosen from the canvas's pixel size; sounds when first played), keeps
// the children's files in IndexedDB (flushed after every change, persistent
// storage asked for), lets only one tab at a time run the game, sizes the
// canvas in device pixels, resumes sound on the first gesture, and turns the
// query string into the program's options (?robot&level=2 gives --robot
// --level 2). Whatever goes wrong with storage is said on screen, and so is a
// build with threads served without cross-origin isolation.
'use strict';
(function () {
  var STORED = '/tamsel';
  // A program with threads shares its memory with workers, which a browser allows only to a
  // page served cross-origin isolated.
  var THREADS = @TAMSEL_PAGE_THREADS@;
  var canvas = document.getElementById('canvas');
  var noticeBox = document.getElementById('notice');

  function notice(text, closable) {
    document.getElementById('notice-text').textContent = text;
    document.getElementById('notice-close').style.display = closable === false ? 'none' : '';
    noticeBox.style.display = 'block';
  }
  document.getElementById('notice-close').onclick = function () { noticeBox.style.display = 'none'; };

  function pixelSize() {
    var ratio = window.devicePixelRatio || 1;
    var r = canvas.getBoundingClientRect();
    return [Math.max(1, Math.round(r.width * ratio)), Math.max(1, Math.round(r.height * ratio))];
  }
  // The game's own rule (QoDevice): the class follows the frame's pixels.
  function resolutionClass(size) {
    if (size[1] > 768 || size[0] > 1024) return 'ipadhd';
    if (size[1] > 360 || size[0] > 480) return 'ipad';
    return 'sd';
  }

  function programArguments(size) {
    var args = [];
    var sized = false;
    new URLSearchParams(location.search).forEach(function (value, key) {
      args.push('--' + key);
      if (value !== '') args.push(value);
      if (key === 'window') sized = true;
    });
    if (!sized) args.push('--window', size[0] + 'x' + size[1]);
    return args;
  }

  // ---- one tab at a time -------------------------------------------------
  function holdTheGameLock() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('tamsel-crosswords-files', { ifAvailable: true }, function (lock) {
        resolve(lock !== null);
        // Held while this page lives.
        return lock ? new Promise(function () {}) : null;
      });
    });
  }

  // ---- packages ----------------------------------------------------------
  function fetchAsset(path) {
    return fetch(path.replace(/^\//, '')).then(function (r) {
      if (!r.ok) throw new Error(path + ': ' + r.status);
      return r;
    });
  }
  function fetchPackages(group) {
    return fetchAsset('/assets/index.json').then(function (r) { return r.json(); }).then(function (index) {
      var groups = ['common', group];
      return Promise.all(groups.map(function (g) {
        return fetchAsset('/assets/' + g + '.data').then(function (r) { return r.arrayBuffer(); });
      })).then(function (blobs) {
        return { index: index, groups: groups, blobs: blobs };
      });
    });
  }
  function install(FS, packages) {
    function writeFile(path, bytes) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes, { canOwn: true });
    }
    packages.groups.forEach(function (g, i) {
      var blob = packages.blobs[i];
      packages.index.packages[g].files.forEach(function (f) {
        writeFile(f[0], new Uint8Array(blob, f[1], f[2]));
      });
    });
    // Sounds are stand-ins until first played (the sound players fetch them).
    packages.index.fetched.forEach(function (rel) { writeFile('/assets/' + rel, new Uint8Array(0)); });
    // The words' pictures of this class arrive when first read.
    packages.index.onRead.forEach(function (p) {
      if (p[1] === packages.groups[1]) readOnDemand(FS, '/assets/' + p[0], p[2]);
    });
  }
  // A file whose bytes are fetched the first time the program reads it. The program reads
  // synchronously, so this request is too: text with a user-defined charset keeps every byte.
  function readOnDemand(FS, path, size) {
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    var node = FS.writeFile(path, new Uint8Array(0)) || FS.lookupPath(path).node;
    var bytes = null;
    node.usedBytes = size;
    Object.defineProperty(node, 'contents', {
      configurable: true,
      get: function () {
        if (bytes) return bytes;
        var xhr = new XMLHttpRequest();
        xhr.open('GET', path.substring(1), false);
        xhr.overrideMimeType('text/plain; charset=x-user-defined');
        xhr.send(null);
        if (xhr.status !== 200) {
          console.log('page: cannot fetch ' + path + ': ' + xhr.status);
          bytes = new Uint8Array(0);
          node.usedBytes = 0;
          return bytes;
        }
        var text = xhr.responseText;
        bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
        node.usedBytes = bytes.length;
        return bytes;
      },
      set: function (value) { bytes = value; },
    });
  }

  // ---- stored files ------------------------------------------------------
  var storage = {
    syncing: false, again: false, failed: false, failures: 0, waiting: [],
    flush: function () {
      if (storage.failed) return;
      if (storage.syncing) { storage.again = true; return; }
      storage.syncing = true;
      Module.FS.syncfs(false, function (err) {
        storage.syncing = false;
        if (err) {
          // A file removed while the flush ran fails it too: only failures in a row mean refusal.
          if (++storage.failures < 4) {
            console.log('storage: a flush failed (' + err + '), trying again');
            setTimeout(storage.flush, 100 * storage.failures);
          } else {
            storage.failed = true;
            console.log('storage: cannot write to IndexedDB: ' + err);
            notice('This browser refused to keep the game\'s files: what the children do now will be lost ' +
                   'when this page closes. Allow this site to store data, then reload.', false);
          }
        } else {
          storage.failures = 0;
          try { localStorage.setItem('tamsel-crosswords-stored', '1'); } catch (e) {}
        }
        if (storage.again) { storage.again = false; storage.flush(); return; }
        if (err && !storage.failed) return;  // a retry is due: the waiters wait for it
        var done = storage.waiting; storage.waiting = [];
        done.forEach(function (f) { f(); });
      });
    },
    // Resolves once every change so far is in IndexedDB.
    settled: function () {
      return new Promise(function (resolve) {
        if (!storage.syncing && !storage.again && storage.failures === 0) resolve(); else storage.waiting.push(resolve);
      });
    },
  };
  function mountStorage(FS, IDBFS) {
    return new Promise(function (resolve) {
      FS.mkdir(STORED);
      FS.mount(IDBFS, {}, STORED);
      FS.syncfs(true, function (err) {
        var known = false;
        try { known = localStorage.getItem('tamsel-crosswords-stored') === '1'; } catch (e) {}
        if (err) {
          storage.failed = true;
          console.log('storage: IndexedDB cannot be read: ' + err);
          notice('This browser does not let the game keep its files (site storage is blocked or full): ' +
                 'the children\'s names and words will be lost when this page closes.', true);
        } else if (FS.readdir(STORED).length <= 2 && known) {
          console.log('storage: the stored files are gone');
          notice('The browser removed the game\'s saved files (site data was cleared or evicted): ' +
                 'the children\'s names and words are gone from this browser.', true);
        }
        resolve();
      });
    });
  }
  function askPersistence() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persisted().then(function (already) {
      return already || navigator.storage.persist();
    }).then(function (granted) {
      console.log('storage: persistent storage ' + (granted ? 'granted' : 'not granted (the browser may evict it)'));
    });
  }

  // ---- sound -------------------------------------------------------------
  var audioContext = null;
  var gestured = false;
  var audio = {
    context: function () {
      if (!audioContext) audioContext = new (window.AudioContext || window.webkitAudioContext)();
      return audioContext;
    },
    // The page has had a tap or a key (a script's events are none).
    gestured: function () { return gestured; },
    // Resolves once the context runs.
    running: function () {
      var ctx = audio.context();
      if (ctx.state === 'running') return Promise.resolve();
      return new Promise(function (resolve) {
        ctx.addEventListener('statechange', function check() {
          if (ctx.state !== 'running') return;
          ctx.removeEventListener('statechange', check);
          resolve();
        });
      });
    },
  };
  // Browsers start sound only from a gesture (js/library_tamsel.js says what waits for it).
  function resumeAudio(event) {
    if (!event.isTrusted) return;
    gestured = true;
    var ctx = audio.context();
    if (ctx.state !== 'running') ctx.resume();
  }
  ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });

  // ---- canvas and back gesture -------------------------------------------
  function watchSize() {
    var last = pixelSize();
    function check() {
      var now = pixelSize();
      if (now[0] === last[0] && now[1] === last[1]) return;
      last = now;
      Module._tamsel_canvas_resized(now[0], now[1]);
    }
    window.addEventListener('resize', check);
    window.addEventListener('orientationchange', check);
    // A new pixel ratio (another screen, a zoom) may fire no resize.
    (function watchRatio() {
      matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', function () {
        check();
        watchRatio();
      }, { once: true });
    })();
  }
  function watchBack() {
    history.pushState({ tamsel: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ tamsel: true }, '');
      Module._tamsel_back();
    });
  }

  // ---- start -------------------------------------------------------------
  // The program's lines go to the console; the moments of a few are kept (page benchmarks).
  var marks = {};
  function log(text) {
    console.log(text);
    var m = /first home frame|robot: crossword \d+ completed|robot finished/.exec(text);
    if (m && !(m[0] in marks)) marks[m[0]] = performance.now();
  }
  var size = pixelSize();
  var group = resolutionClass(size);
  window.tamselPage = { group: group, storage: storage, marks: marks };
  if (THREADS && !window.crossOriginIsolated) {
    document.getElementById('loading').style.display = 'none';
    canvas.style.display = 'none';
    console.log('page: this build has threads and the page is not cross-origin isolated');
    notice('This version of Tamsel Crosswords needs its web server to send the cross-origin isolation ' +
           'headers (Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-Policy: require-corp). ' +
           'Serve it with them, or use the version without threads.', false);
    return;
  }
  if (THREADS) console.log('page: cross-origin isolated, background jobs on threads');
  holdTheGameLock().then(function (mine) {
    if (!mine) {
      document.getElementById('loading').style.display = 'none';
      canvas.style.display = 'none';
      console.log('page: the game is open in another tab; this one stays idle');
      notice('Tamsel Crosswords is already open in another tab or window of this browser. ' +
             'Use that one, or close it and reload this page: two at once could mix up the children\'s files.',
             false);
      return;
    }
    var packages = fetchPackages(group);
    window.Module = {
      canvas: canvas,
      arguments: programArguments(size),
      print: log,
      printErr: log,
      tamsel: {
        audio: audio, storage: storage, fetchAsset: fetchAsset,
        ended: function () {
          storage.flush();
          notice('The game has closed. Reload the page to play again.', false);
        },
      },
      preRun: [function () {
        Module.addRunDependency('tamsel-files');
        Promise.all([packages, mountStorage(Module.FS, IDBFS)]).then(function (r) {
          install(Module.FS, r[0]);
          Module.removeRunDependency('tamsel-files');
        }, function (e) {
          console.log('page: the game\'s files could not be loaded: ' + e.message);
          notice('The game could not be loaded: ' + e.message + '. Reload the page to try again.', false);
        });
      }],
      onRuntimeInitialized: function () {
        document.getElementById('loading').style.display = 'none';
        canvas.focus();
        watchSize();
        watchBack();
        askPersistence();
      },
    };
    window.addEventListener('pagehide', function () { storage.flush(); });
    var script = document.createElement('script');
    script.src = 'tamsel-crosswords.js';
    document.body.appendChild(script);
  });
})();
