#!/usr/bin/python3
"""Proxy for the upload tests on 127.0.0.1: SOCKS4/4a/5 (no authentication)
and HTTP CONNECT on one port, told apart by the first byte. Prints
"PORT <n>" once it listens; logs "<kind> <host>:<port>" per tunnel to --log."""
import argparse
import socket
import struct
import sys
import threading


def pipe(a, b):
    try:
        while True:
            data = a.recv(65536)
            if not data:
                break
            b.sendall(data)
    except OSError:
        pass
    finally:
        for s in (a, b):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def read_exact(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            raise OSError("closed")
        data += chunk
    return data


def handle(client, note):
    try:
        first = read_exact(client, 1)
        if first == b"\x05":
            nmethods = read_exact(client, 1)[0]
            read_exact(client, nmethods)
            client.sendall(b"\x05\x00")
            _, cmd, _, atyp = read_exact(client, 4)
            if atyp == 1:
                host = socket.inet_ntoa(read_exact(client, 4))
            elif atyp == 3:
                host = read_exact(client, read_exact(client, 1)[0]).decode()
            else:
                host = socket.inet_ntop(socket.AF_INET6, read_exact(client, 16))
            port = struct.unpack(">H", read_exact(client, 2))[0]
            kind = "socks5"
            reply_ok = b"\x05\x00\x00\x01" + socket.inet_aton("127.0.0.1") + b"\x00\x00"
            reply_fail = b"\x05\x05\x00\x01\x00\x00\x00\x00\x00\x00"
        elif first == b"\x04":
            _, port = struct.unpack(">BH", read_exact(client, 3))
            ip = read_exact(client, 4)
            while read_exact(client, 1) != b"\x00":
                pass
            if ip[:3] == b"\x00\x00\x00":
                name = b""
                while True:
                    c = read_exact(client, 1)
                    if c == b"\x00":
                        break
                    name += c
                host, kind = name.decode(), "socks4a"
            else:
                host, kind = socket.inet_ntoa(ip), "socks4"
            reply_ok = b"\x00\x5a\x00\x00\x00\x00\x00\x00"
            reply_fail = b"\x00\x5b\x00\x00\x00\x00\x00\x00"
        else:
            head = first
            while b"\r\n\r\n" not in head:
                head += read_exact(client, 1)
            target = head.split(b" ")[1].decode()
            host, port = target.rsplit(":", 1)
            host, port, kind = host.strip("[]"), int(port), "http"
            reply_ok = b"HTTP/1.1 200 Connection established\r\n\r\n"
            reply_fail = b"HTTP/1.1 502 Bad Gateway\r\n\r\n"
        try:
            upstream = socket.create_connection((host, port), timeout=10)
            upstream.settimeout(None)
        except OSError:
            client.sendall(reply_fail)
            client.close()
            return
        note("%s %s:%d" % (kind, host, port))
        client.sendall(reply_ok)
        threading.Thread(target=pipe, args=(upstream, client), daemon=True).start()
        pipe(client, upstream)
    except OSError:
        client.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--log", required=True)
    args = p.parse_args()
    log = open(args.log, "a", buffering=1)
    lock = threading.Lock()

    def note(line):
        with lock:
            log.write(line + "\n")

    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    sys.stdout.write("PORT %d\n" % server.getsockname()[1])
    sys.stdout.flush()
    while True:
        client, _ = server.accept()
        threading.Thread(target=handle, args=(client, note), daemon=True).start()


if __name__ == "__main__":
    main()
