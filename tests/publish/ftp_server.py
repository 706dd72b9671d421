#!/usr/bin/python3
"""FTP test server for the upload tests: plain FTP, explicit FTPS (control
only, or control and data) and implicit FTPS, on 127.0.0.1.

Prints "PORT <n>" once it listens. Every command it receives goes to --log as
"CMD <verb>" (USER and PASS with their argument, so tests can check what the
server saw), every finished upload as "STORED <name> tls=<yes|no>".
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(cert_path, common_name):
    from OpenSSL import crypto
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = common_name
    cert.set_serial_number(int.from_bytes(os.urandom(8), "big"))
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.sign(key, "sha256")
    with open(cert_path, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", choices=["plain", "explicit", "explicit-data", "implicit"], default="plain")
    p.add_argument("--root", required=True)
    p.add_argument("--user", default="tester")
    p.add_argument("--password", default="secret")
    p.add_argument("--cert")
    p.add_argument("--cn", default="gatewright test server")
    p.add_argument("--log")
    p.add_argument("--anonymous", action="store_true", help="also accept anonymous logins")
    p.add_argument("--rate", type=int, default=0, help="receive limit in bytes per second")
    p.add_argument("--no-replace", action="store_true",
                   help="refuse RNTO onto an existing file, as Windows FTP servers do")
    p.add_argument("--endless-list", action="store_true",
                   help="answer LIST with a listing that never ends (a hostile server)")
    args = p.parse_args()

    log = open(args.log, "a", buffering=1) if args.log else None

    def note(line):
        if log:
            log.write(line + "\n")

    base = FTPHandler
    if args.mode != "plain":
        from OpenSSL import SSL
        from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
        if not os.path.exists(args.cert):
            make_certificate(args.cert, args.cn)

        class DataHandler(TLS_DTPHandler):
            # A client that starts the TLS handshake on the data connection
            # before its STOR/RETR arrives (curl does) makes the stock handler
            # look "readable before initialised" and close it; keep it open
            # while the handshake runs.
            def readable(self):
                if self._ssl_accepting:
                    return True
                return super().readable()

            # The stock handler lets the client's TLS close (or a close
            # without close_notify) escape as an error, which drops the last
            # chunk of an upload; treat both as the end of the data.
            def recv(self, buffer_size):
                try:
                    return super().recv(buffer_size)
                except (SSL.ZeroReturnError, SSL.SysCallError):
                    self.handle_close()
                    return b""

        class Handler(TLS_FTPHandler):
            dtp_handler = DataHandler
            certfile = args.cert
            tls_control_required = True
            tls_data_required = args.mode in ("explicit-data", "implicit")

        if args.mode == "implicit":
            class ImplicitHandler(Handler):
                # Implicit FTPS: TLS from the first byte of the control connection.
                def handle(self):
                    self.secure_connection(self.ssl_context)

                def handle_ssl_established(self):
                    TLS_FTPHandler.handle(self)

                def ftp_AUTH(self, line):
                    self.respond("503 Already using TLS.")

            base = ImplicitHandler
        else:
            base = Handler

    class LoggingHandler(base):
        def pre_process_command(self, line, cmd, arg):
            note("CMD " + line)
            return super().pre_process_command(line, cmd, arg)

        def ftp_RNTO(self, path):
            if args.no_replace and os.path.exists(path):
                self.respond("550 Cannot create a file when that file already exists.")
                return
            return super().ftp_RNTO(path)

        def ftp_LIST(self, path):
            if not args.endless_list:
                return super().ftp_LIST(path)
            line = b"-rw-r--r--   1 owner    group         1234 Mar 14 09:26 endless.swf\r\n"

            class Endless:
                def more(self):
                    return line * 1024

            self.push_dtp_data(Endless(), isproducer=True, cmd="LIST")
            return path

        def on_file_received(self, path):
            secure = "yes" if getattr(self, "_last_data_secure", False) else "no"
            note("STORED %s tls=%s" % (os.path.basename(path), secure))

    # Record whether the data connection of each transfer used TLS.
    orig_init = LoggingHandler.dtp_handler.__init__

    def dtp_init(self, sock, cmd_channel):
        orig_init(self, sock, cmd_channel)
        cmd_channel._last_data_secure = bool(getattr(self, "_ssl_requested", False))

    LoggingHandler.dtp_handler.__init__ = dtp_init

    if args.rate:
        LoggingHandler.dtp_handler.read_limit = args.rate

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    if args.anonymous:
        authorizer.add_anonymous(args.root, perm="elradfmwMT")
    LoggingHandler.authorizer = authorizer
    LoggingHandler.auth_failed_timeout = 0.1
    LoggingHandler.passive_ports = None
    LoggingHandler.permit_foreign_addresses = False

    if os.environ.get("GW_FTP_DEBUG"):
        import logging
        from pyftpdlib.log import config_logging
        config_logging(level=logging.DEBUG)
    server = FTPServer(("127.0.0.1", 0), LoggingHandler)
    port = server.socket.getsockname()[1]
    sys.stdout.write("PORT %d\n" % port)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
