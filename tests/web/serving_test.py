#!/usr/bin/env python3
"""How the page is served: encodings, content types and cache lifetimes.

  serving_test.py serve   tools/serve_web.py, as ./play --web runs it
  serving_test.py nginx   Debian's nginx on the README's lines (skipped, exit 77, without nginx)

Both serve a small folder made here as the build makes web/dist (a versioned program, the page,
the manifest, the service worker, an icon, each with its .gz and .br copies) and are asked for
every file with the Accept-Encoding headers browsers send. The built web/dist, when there is
one, is checked for a copy of each file beside it.
"""
import gzip
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VERSION = "0123456789ab"
FILES = {
    "index.html": ("<!doctype html><title>Seven Rooms</title>" + "<p>room</p>" * 200).encode(),
    "sw.js": ("'use strict';\nconst FILES = [];\n" * 60).encode(),
    "manifest.webmanifest": ('{"name": "Seven Rooms", "icons": []}' + " " * 300).encode(),
    "escape.%s.js" % VERSION: ("var Module = {};\n" * 300).encode(),
    "escape.%s.wasm" % VERSION: b"\0asm\1\0\0\0" + bytes(range(256)) * 40,
    "escape.%s.data" % VERSION: b"content " * 2000,
    "icon-192.png": b"\x89PNG\r\n\x1a\n" + b"\0" * 600,
}
TYPES = {
    ".html": "text/html",
    ".js": ("text/javascript", "application/javascript"),
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# What a browser sends, and the encoding it must get.
ASKS = [
    ("gzip, deflate, br, zstd", "br"),
    ("gzip, deflate", "gzip"),
    ("br;q=0, gzip;q=0.8", "gzip"),
    ("identity", None),
    (None, None),
]

failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + ("" if ok or not detail else ": " + detail))
    if not ok:
        failures.append(what)


def make_fixture(folder):
    for name, body in FILES.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(body)
        subprocess.run(["gzip", "-9", "-n", "-k", "-f", path], check=True)
        subprocess.run(["brotli", "-q", "11", "-k", "-f", path], check=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(port, proc):
    end = time.monotonic() + 20
    while time.monotonic() < end:
        if proc.poll() is not None:
            return False
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.05)
    return False


def get(port, path, headers):
    req = urllib.request.Request("http://127.0.0.1:%d%s" % (port, path), headers=headers)
    try:
        with urllib.request.urlopen(req, timeout=10) as r:
            return r.status, dict((k.lower(), v) for k, v in r.headers.items()), r.read()
    except urllib.error.HTTPError as e:
        return e.code, dict((k.lower(), v) for k, v in e.headers.items()), e.read()


def decoded(body, coding):
    if coding == "gzip":
        return gzip.decompress(body)
    if coding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, stdout=subprocess.PIPE, check=True).stdout
    return body


def check_server(port, name):
    for file, original in FILES.items():
        ext = os.path.splitext(file)[1]
        for accept, want in ASKS:
            headers = {"Accept-Encoding": accept} if accept is not None else {}
            # urllib adds no Accept-Encoding of its own; "identity" stands for a plain client.
            status, h, body = get(port, "/" + file, headers)
            got = h.get("content-encoding")
            check("%s: %s with Accept-Encoding %r comes %s" % (name, file, accept, want or "as it is"),
                  status == 200 and got == want and decoded(body, got) == original,
                  "status %s, Content-Encoding %s, %d bytes" % (status, got, len(body)))
        ctype = h.get("content-type", "").split(";")[0].strip()
        want_types = TYPES[ext] if isinstance(TYPES[ext], tuple) else (TYPES[ext],)
        check("%s: %s is sent as %s" % (name, file, " or ".join(want_types)), ctype in want_types, ctype)
        _, h, _ = get(port, "/" + file, {"Accept-Encoding": "gzip, br"})
        check("%s: %s varies by Accept-Encoding" % (name, file),
              "accept-encoding" in h.get("vary", "").lower(), h.get("vary", ""))
        cache = h.get("cache-control", "")
        if VERSION in file:
            age = re.search(r"max-age=(\d+)", cache)
            check("%s: %s, named by the build's version, is kept a year" % (name, file),
                  "immutable" in cache and age is not None and int(age.group(1)) >= 31536000, cache)
        elif file in ("index.html", "sw.js", "manifest.webmanifest"):
            check("%s: %s is revalidated on each visit" % (name, file), "no-cache" in cache, cache)
    status, h, body = get(port, "/", {"Accept-Encoding": "gzip, deflate, br"})
    check("%s: / is the page, brotli" % name,
          status == 200 and h.get("content-encoding") == "br" and decoded(body, "br") == FILES["index.html"],
          "status %s, %s" % (status, h.get("content-encoding")))
    status, _, _ = get(port, "/missing.js", {})
    check("%s: a name that is not there is 404" % name, status == 404, str(status))


def run_ours(folder):
    port = free_port()
    proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools", "serve_web.py"), "--dir", folder,
                             "--port", str(port), "--quiet"], stdout=subprocess.DEVNULL)
    try:
        if not wait_for(port, proc):
            check("tools/serve_web.py starts", False, "it did not listen on %d" % port)
            return
        check_server(port, "serve_web")
        # Ours revalidates with an ETag, and keeps to its folder.
        _, h, _ = get(port, "/index.html", {"Accept-Encoding": "br"})
        status, _, body = get(port, "/index.html", {"Accept-Encoding": "br", "If-None-Match": h.get("etag", "")})
        check("serve_web: an unchanged page is answered 304", status == 304 and body == b"", str(status))
        with socket.create_connection(("127.0.0.1", port)) as s:
            s.sendall(b"GET /../serving_test.py HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            reply = s.recv(200)
        check("serve_web: a path out of its folder is 404", reply.startswith(b"HTTP/1.1 404"), reply[:40].decode(errors="replace"))
    finally:
        proc.terminate()
        proc.wait(timeout=10)


def readme_nginx_lines():
    text = open(os.path.join(ROOT, "README.md"), encoding="utf-8").read()
    m = re.search(r"```nginx\n(.*?)```", text, re.S)
    return m.group(1) if m else None


def run_nginx(folder):
    nginx = shutil.which("nginx") or ("/usr/sbin/nginx" if os.path.exists("/usr/sbin/nginx") else None)
    if not nginx:
        print("SKIP nginx is not installed (apt-get install nginx-light libnginx-mod-http-brotli-static)")
        sys.exit(77)
    lines = readme_nginx_lines()
    check("the README has nginx lines", lines is not None)
    if lines is None:
        return
    module = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so"
    if not os.path.exists(module):
        print("SKIP nginx has no brotli_static module (apt-get install libnginx-mod-http-brotli-static)")
        sys.exit(77)
    port = free_port()
    prefix = tempfile.mkdtemp(prefix="nginx-")
    conf = os.path.join(prefix, "nginx.conf")
    with open(conf, "w") as f:
        f.write("""load_module %s;
daemon off;
pid %s/nginx.pid;
error_log %s/error.log;
events {}
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  client_body_temp_path %s/body;
  proxy_temp_path %s/proxy;
  fastcgi_temp_path %s/fastcgi;
  uwsgi_temp_path %s/uwsgi;
  scgi_temp_path %s/scgi;
  server {
    listen 127.0.0.1:%d;
%s
  }
}
""" % ((module, prefix, prefix) + (prefix,) * 5 + (port, lines.replace("/path/to/web/dist", folder))))
    proc = subprocess.Popen([nginx, "-p", prefix, "-c", conf], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        if not wait_for(port, proc):
            err = proc.stderr.read().decode(errors="replace") if proc.poll() is not None else ""
            check("nginx starts on the README's lines", False, err.strip())
            return
        check_server(port, "nginx")
    finally:
        proc.terminate()
        proc.wait(timeout=10)
        shutil.rmtree(prefix, ignore_errors=True)


def check_built_copies():
    dist = os.path.join(ROOT, "web", "dist")
    if not os.path.isfile(os.path.join(dist, "index.html")):
        print("(no web/dist built: its copies are not checked)")
        return
    plain = [n for n in os.listdir(dist) if not n.startswith(".") and not n.endswith((".gz", ".br"))]
    lacking = [n for n in plain if not (os.path.exists(os.path.join(dist, n + ".gz")) and
                                        os.path.exists(os.path.join(dist, n + ".br")))]
    check("every file of web/dist has a .gz and a .br copy", plain and not lacking, ", ".join(lacking))


def main():
    which = sys.argv[1] if len(sys.argv) > 1 else "serve"
    folder = tempfile.mkdtemp(prefix="dist-")
    os.chmod(folder, 0o755)  # nginx's workers read it as another user
    try:
        make_fixture(folder)
        if which == "nginx":
            run_nginx(folder)
        else:
            run_ours(folder)
            check_built_copies()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("%d failed" % len(failures) if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
