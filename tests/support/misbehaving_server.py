#!/usr/bin/env python3
"""An update server that misbehaves, for the download tests.

    misbehaving_server.py PORT KIND [ARG]

PORT 0 takes a free port and prints it as the first line on stdout. Every GET is answered the
same way, whatever its path, and the path is appended to "requests.log" in the current folder.

KIND
  trickle [SECONDS]  status 200 with a long announced length, then one byte every half second
                     for SECONDS (default 40) before the connection closes
  stall              announces 1000000 bytes, sends 1000 and keeps the connection waiting for
                     a minute
  huge               the same, but announces 300 MiB
  unsized BYTES      BYTES bytes with no announced length: the end is the connection's close

An answer that went on to its end appends its path to "finished.log": a client that gave up
early finds none there.
"""
import http.server
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open("requests.log", "a") as log:
            log.write(self.path + "\n")
        try:
            getattr(self, "answer_" + KIND)()
        except (BrokenPipeError, ConnectionResetError):
            return
        with open("finished.log", "a") as log:
            log.write(self.path + "\n")

    def answer_trickle(self):
        seconds = float(ARG or 40)
        self.send_response(200)
        self.send_header("Content-Length", "1000000")
        self.end_headers()
        self.wfile.flush()
        until = time.monotonic() + seconds
        while time.monotonic() < until:
            self.wfile.write(b"1")
            self.wfile.flush()
            time.sleep(0.5)

    def answer_stall(self, length=1000000):
        self.send_response(200)
        self.send_header("Content-Length", str(length))
        self.end_headers()
        self.wfile.write(b"x" * 1000)
        self.wfile.flush()
        time.sleep(60)

    def answer_huge(self):
        self.answer_stall(300 * 1024 * 1024)

    def answer_unsized(self):
        self.send_response(200)
        self.end_headers()
        remaining = int(ARG)
        while remaining > 0:
            chunk = min(remaining, 65536)
            self.wfile.write(b"y" * chunk)
            remaining -= chunk
        self.wfile.flush()
        self.close_connection = True

    def log_message(self, *args):
        pass


KIND = sys.argv[2]
ARG = sys.argv[3] if len(sys.argv) > 3 else None
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
