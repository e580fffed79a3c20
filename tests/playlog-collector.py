#!/usr/bin/env python3
"""A small play-log collector for the tests: takes the game's multipart form
posts and appends each as one JSON line to a file.

  playlog-collector.py --port-file PORT --records OUT.jsonl [--silent]

It listens on 127.0.0.1 on a free port and writes the port number to
--port-file once it is ready. With --silent it accepts connections and never
answers (the game must give up within its timeout)."""
import argparse
import email.parser
import email.policy
import http.server
import json
import os
import socket
import threading

# The form of one record, as the game sends it.
REQUIRED = ["version", "playerName", "id", "nrLevelu", "nrStageu", "zaliczony", "levelTime", "levelTimeMS",
            "byloContinue", "score", "matchType", "puzzlesAtLevel", "availableChips", "chipsCount", "tilesToBrake",
            "lastTileBrakeTime", "biggestMatch", "iloscMatch3", "match4", "match5", "match6", "match6orMore"] + \
           ["powerUp%d" % i for i in range(1, 11)] + ["bonus%d_usage" % j for j in range(1, 7)] + ["avgChain"]

MAX_BODY = 1 << 20


def parse_form(content_type, body):
    """The fields of a multipart/form-data body, in order, as (name, value) pairs."""
    msg = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    if not msg.is_multipart():
        raise ValueError("not a multipart form")
    fields = []
    for part in msg.iter_parts():
        name = part.get_param("name", header="content-disposition")
        if name is None:
            raise ValueError("a part without a name")
        fields.append((name, part.get_payload(decode=True).decode("utf-8")))
    return fields


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port-file", required=True)
    ap.add_argument("--records", required=True)
    ap.add_argument("--silent", action="store_true")
    args = ap.parse_args()
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *a):
            pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(min(length, MAX_BODY))
            if args.silent:
                threading.Event().wait()  # never answers
            entry = {"path": self.path, "user_agent": self.headers.get("User-Agent", "")}
            try:
                fields = parse_form(self.headers.get("Content-Type", ""), body)
                names = [n for n, _ in fields]
                missing = [n for n in REQUIRED if n not in names]
                entry.update(fields=dict(fields), order=names, well_formed=not missing and len(set(names)) == len(names),
                             missing=missing)
            except (ValueError, UnicodeDecodeError) as e:
                entry.update(well_formed=False, error=str(e))
            with lock, open(args.records, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")
            answer = b"OK"
            self.send_response(200 if entry["well_formed"] else 400)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(answer)))
            self.end_headers()
            self.wfile.write(answer)

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True
        address_family = socket.AF_INET

    srv = Server(("127.0.0.1", 0), Handler)
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(srv.server_address[1]))
    os.replace(args.port_file + ".tmp", args.port_file)
    srv.serve_forever()


if __name__ == "__main__":
    main()
