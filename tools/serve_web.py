#!/usr/bin/env python3
"""Serves the built web page (web/dist) as a good static host does.

  tools/serve_web.py [--dir DIST] [--host HOST] [--port PORT] [--quiet] [--print-port]

Each answer is logged on standard error as one line: the request, the status, the encoding and
the bytes sent (headers and body), so that a first visit can be measured on the wire.

- Each file is sent in the best encoding the request accepts of those that lie beside it:
  FILE.br (brotli), FILE.gz (gzip), else FILE as it is, with Content-Encoding and
  Vary: Accept-Encoding.
- Content types by extension: the program as application/wasm (for streaming compilation),
  text/javascript, text/html, application/manifest+json, image/png.
- Files whose names carry the build's hash (escape.0123456789ab.wasm) never change under their
  name: cached for a year, immutable. The page, the manifest, the service worker and everything
  else are revalidated on each visit (no-cache, with an ETag and Last-Modified, answered 304
  when unchanged).
- GET and HEAD; paths outside the folder, folders and names that are not there are 404.
"""
import argparse
import email.utils
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
# Encodings in the order they are preferred, with the suffix of their copies.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
LONG = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The content codings a request's Accept-Encoding allows (q > 0), lower case."""
    out = set()
    refused = set()
    star = False
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        if not name:
            continue
        q = 1.0
        for f in fields[1:]:
            if f.lower().startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        if name == "*":
            star = q > 0
        elif q > 0:
            out.add(name)
        else:
            refused.add(name)
    if star:
        out |= {e for e, _ in ENCODINGS} - refused
    return out


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"
    server_version = "SevenRooms"
    sys_version = ""

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    def log_request(self, code="-", size="-"):
        pass  # one line when the answer is sent whole (sent())

    def log_error(self, fmt, *args):
        pass  # the same: an error's answer has its line too

    def end_headers(self):
        self.wire = sum(len(b) for b in getattr(self, "_headers_buffer", [])) + 2
        super().end_headers()

    def sent(self, code, coding, body_bytes):
        """One line per answer: the request, the status, the encoding and the bytes on the wire
        (headers and body)."""
        if self.server.quiet:
            return
        sys.stderr.write('"%s" %s %s %d\n' % (self.requestline, code, coding or "identity",
                                               self.wire + body_bytes))
        sys.stderr.flush()

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def resolve(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        try:
            from urllib.parse import unquote
            path = unquote(path, errors="strict")
        except UnicodeDecodeError:
            return None
        if path.endswith("/"):
            path += "index.html"
        parts = [p for p in path.split("/") if p]
        if any(p in (".", "..") or "\\" in p or "\0" in p for p in parts):
            return None
        full = os.path.join(self.root, *parts)
        real = os.path.realpath(full)
        if not real.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(real):
            return None
        return real

    def respond(self, body):
        path = self.resolve()
        if path is None:
            self.send_error(404, "Not Found")
            self.sent(404, None, 0)
            return
        name = os.path.basename(path)
        ext = os.path.splitext(name)[1]
        ctype = TYPES.get(ext, "application/octet-stream")
        send, coding = path, None
        ok = accepted(self.headers.get("Accept-Encoding"))
        for enc, suffix in ENCODINGS:
            if enc in ok and os.path.isfile(path + suffix):
                send, coding = path + suffix, enc
                break
        st = os.stat(send)
        etag = '"%x-%x%s"' % (int(st.st_mtime_ns // 1000), st.st_size, "-" + coding if coding else "")
        cache = LONG if HASHED.search(name) else REVALIDATE
        if self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", cache)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            self.sent(304, None, 0)
            return
        self.send_response(200)
        self.send_header("Content-Type", ctype)
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("Cache-Control", cache)
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        written = 0
        if body:
            with open(send, "rb") as f:
                while True:
                    chunk = f.read(1 << 16)
                    if not chunk:
                        break
                    self.wfile.write(chunk)
                    written += len(chunk)
        self.sent(200, coding, written)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    quiet = False

    def handle_error(self, request, client_address):
        # A browser that drops a connection it no longer needs is no error of the server's.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Serves the built web page.")
    ap.add_argument("--dir", default=os.path.join(here, "..", "web", "dist"))
    ap.add_argument("--host", default=os.environ.get("HOST", "127.0.0.1"))
    ap.add_argument("--port", type=int, default=int(os.environ.get("PORT", "8080")))
    ap.add_argument("--quiet", action="store_true", help="no line for each request")
    ap.add_argument("--print-port", action="store_true", help="print the port once listening (for --port 0)")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit("serve_web: %s holds no built page (index.html); build it with: cmake --preset web && cmake --build --preset web" % a.dir)
    Handler.root = os.path.abspath(a.dir)
    srv = Server((a.host, a.port), Handler)
    srv.quiet = a.quiet
    if a.print_port:
        print(srv.server_address[1], flush=True)
    else:
        print("Serving the game on http://%s:%d/ (Ctrl-C stops)" % (a.host, srv.server_address[1]), flush=True)
    try:
        srv.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
