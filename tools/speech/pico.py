"""Speaks text with the pico voice into a 16 kHz mono WAV, through the library itself.

pico2wave has its language folder built in (/usr/share/pico/lang), and the voice is
unpacked into the build folder by scripts/pico-voice.sh, never installed: so the
library is loaded from that tree and given its language files by path.
Standard library only (ctypes). Invariant: one engine serves one call at a time;
every call loads, uses and frees its own, so calls may run in parallel processes.
"""
import ctypes
import pathlib
import wave
from xml.sax.saxutils import escape

RATE = 16000
MEMORY = 2500000           # bytes the library works in (its own example's figure)
STEP_IDLE, STEP_BUSY = 200, 201   # pico_getData: all said, more samples follow
LIBRARY = "usr/lib/%s/libttspico.so.0"
LANG_DIR = "usr/share/pico/lang"
# language: (text analysis file, signal generation file)
VOICES = {"fr-FR": ("fr-FR_ta.bin", "fr-FR_nk0_sg.bin"), "en-GB": ("en-GB_ta.bin", "en-GB_kh0_sg.bin")}


def library_path(root):
    found = sorted(pathlib.Path(root).glob(LIBRARY % "*"))
    if not found:
        raise RuntimeError("no libttspico.so.0 under %s: run scripts/pico-voice.sh" % root)
    return found[0]


def _check(status, what):
    if status != 0:
        raise RuntimeError("pico: %s failed (status %d)" % (what, status))


def speak(root, text, wav_path, language="fr-FR", speed=100):
    """Writes text spoken at speed (percent of the voice's own pace) to wav_path."""
    lib = ctypes.CDLL(str(library_path(root)))
    lang = pathlib.Path(root) / LANG_DIR
    memory = ctypes.create_string_buffer(MEMORY)
    system = ctypes.c_void_p()
    _check(lib.pico_initialize(memory, ctypes.c_uint32(MEMORY), ctypes.byref(system)), "initialize")
    resources = []
    try:
        voice = b"TamselVoice"
        _check(lib.pico_createVoiceDefinition(system, voice), "createVoiceDefinition")
        for name in VOICES[language]:
            resource = ctypes.c_void_p()
            _check(lib.pico_loadResource(system, str(lang / name).encode(), ctypes.byref(resource)), "load " + name)
            resources.append(resource)
            label = ctypes.create_string_buffer(200)
            _check(lib.pico_getResourceName(system, resource, label), "getResourceName")
            _check(lib.pico_addResourceToVoiceDefinition(system, voice, label.value), "addResource")
        engine = ctypes.c_void_p()
        _check(lib.pico_newEngine(system, voice, ctypes.byref(engine)), "newEngine")
        try:
            pcm = _synthesise(lib, engine, '<speed level="%d">%s</speed>' % (speed, escape(text)))
        finally:
            lib.pico_disposeEngine(system, ctypes.byref(engine))
    finally:
        for resource in resources:
            lib.pico_unloadResource(system, ctypes.byref(resource))
        lib.pico_terminate(ctypes.byref(system))
    with wave.open(str(wav_path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(pcm)


def _synthesise(lib, engine, text):
    # The text ends with its NUL: the library reads it as the end of the input.
    data = text.encode("utf-8") + b"\0"
    out = bytearray()
    buffer = ctypes.create_string_buffer(256)
    received, kind, sent = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
    while data:
        _check(lib.pico_putTextUtf8(engine, data, ctypes.c_int16(min(len(data), 32767)), ctypes.byref(sent)),
               "putTextUtf8")
        data = data[sent.value:]
        while True:
            status = lib.pico_getData(engine, buffer, ctypes.c_int16(len(buffer)), ctypes.byref(received),
                                      ctypes.byref(kind))
            out += buffer.raw[:received.value]
            if status != STEP_BUSY:
                _check(0 if status == STEP_IDLE else status, "getData")
                break
    return bytes(out)


if __name__ == "__main__":
    import argparse
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the tree scripts/pico-voice.sh unpacked")
    parser.add_argument("text")
    parser.add_argument("wav")
    parser.add_argument("--language", default="fr-FR", choices=sorted(VOICES))
    parser.add_argument("--speed", type=int, default=100)
    args = parser.parse_args()
    speak(args.root, args.text, args.wav, args.language, args.speed)
