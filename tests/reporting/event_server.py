#!/usr/bin/env python3
"""A stand-in of the publisher's event server on 127.0.0.1 for the game runs of test.sh.

usage: event_server.py PORT_FILE BATCH_FILE
Listens on a free loopback port (written to PORT_FILE once it listens), appends the body of
every POST to /app/events/batchOutputConsumeRecord to BATCH_FILE (one line each) and answers
it {"code":200,"msg":"ok"}; every other request gets 404. Runs until it is killed.
"""
import http.server
import sys


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path == "/app/events/batchOutputConsumeRecord":
            with open(sys.argv[2], "ab") as out:
                out.write(body.replace(b"\n", b" ") + b"\n")
            self.answer(200, b'{"code":200,"msg":"ok"}')
        else:
            self.answer(404, b"not here")

    def do_GET(self):
        self.answer(404, b"not here")

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[1], "w") as f:
    f.write(str(server.server_address[1]))
server.serve_forever()
