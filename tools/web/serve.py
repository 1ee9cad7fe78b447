#!/usr/bin/env python3
"""Serves the browser version's page folder on 127.0.0.1 only, with the MIME
types a page needs (application/wasm for WebAssembly streaming) and the
precompressed copies (.br, then .gz) beside each file when the browser takes
them. Prints the address once listening. --isolated adds the headers that make
the page cross-origin isolated, which a build with threads needs.

Run: serve.py [--isolated] PAGE_DIR [PORT]   (PORT 0, the default, picks a free one)
"""
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".json": "application/json",
    ".data": "application/octet-stream",
    ".3gp": "audio/3gpp",
    ".png": "image/png",
}


ISOLATION = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    isolated = False

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            return super().send_head()
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                f = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                return f
        return super().send_head()

    def end_headers(self):
        if not self._headers_buffer or b"Cache-Control" not in b"".join(self._headers_buffer):
            self.send_header("Cache-Control", "no-cache")
        if self.isolated:
            for name, value in ISOLATION.items():
                self.send_header(name, value)
        super().end_headers()

    def log_message(self, format, *args):
        pass  # quiet: the page logs what it needs


class IsolatedHandler(Handler):
    isolated = True


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that closes mid-transfer is no error of ours.
        if not isinstance(sys.exc_info()[1], (ConnectionError, BrokenPipeError)):
            super().handle_error(request, client_address)


def main():
    args = sys.argv[1:]
    isolated = "--isolated" in args
    args = [a for a in args if a != "--isolated"]
    if not args:
        sys.exit("usage: serve.py [--isolated] PAGE_DIR [PORT]")
    root = os.path.abspath(args[0])
    port = int(args[1]) if len(args) > 1 else 0

    handler = functools.partial(IsolatedHandler if isolated else Handler, directory=root)
    with Server(("127.0.0.1", port), handler) as server:
        print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
