#!/usr/bin/env python3
"""Locked pages, checked from the published files alone.

gatewright-cli publishes a small site with its pages locked (html5 and
export --ruffle, each with --pages-out). Then, with nothing but the Python
standard library, the `cryptography` package and each user's name and
password: derive the login key from the salt in the HTML5 page, find the
user's entry, decrypt the destination, take the page key out of its
fragment and open the loader, which must give the original page byte for
byte. Last, a scan of everything published for any secret: the users'
names, passwords and links and the text, titles and links of the pages, in
the encodings a careless writer might have used.

Usage: locked_pages_check.py GATEWRIGHT_CLI
"""
import base64
import hashlib
import hmac
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import urllib.parse

from cryptography.hazmat.primitives.ciphers.aead import AESGCM

USERS = [
    # name, password, link, frame
    ("alice.smith", "Tulip-garden7", "members/a.html", "_self"),
    ("bob.jones", "Harbour-light3", "members/sub/b.html#chapter-two", "_blank"),
    ("carol.white", "Pr\u00e4sident\u20ac9", "top.html?from=login", "members"),
    ("dave.brown", "Snowy-owl-42", "https://example.org/outside-page", "_top"),
]
PAGES = {
    "members/a.html": "<!DOCTYPE html><html><head><title>Quarterly figures</title></head>"
                      "<body><p>Confidential turnover details</p><a href=\"hidden-annex.html\">annex</a></body></html>",
    "members/sub/b.html": "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Board minutes</title></head>"
                          "<body><h2 id=\"chapter-two\">Merger with Lindqvist \u00c5B</h2></body></html>",
    "members/extra.htm": "<html><title>Staff rota</title><p>Nightshift rotation plan</p></html>",
    "top.html": "<html><head><meta charset=\"windows-1252\"><title>Pricing strategy</title></head>"
                "<body>Discount caf\u00e9 vouchers</body></html>",
}
SECRETS = ["Quarterly figures", "Confidential turnover", "hidden-annex", "Board minutes", "Lindqvist",
           "Staff rota", "Nightshift rotation", "Pricing strategy", "Discount caf", "chapter-two",
           "members/a.html", "members/sub/b.html", "top.html", "from=login", "example.org", "outside-page"]
for name, password, _, _ in USERS:
    SECRETS += [name, password]


def project_text(site):
    lines = ["VELLUMARK GATEWRIGHT FILE", "WWW.EXAMPLE.COM", "PLEASE DO NOT EDIT!!!!", "",
             "MOVIE WIDTH:240", "MOVIE HEIGHT:120", "MOVIE FRAME RATE:0", "MOVIE BK COLOR:$00ECECEC",
             "MOVIE DEFAULT URL:", "MOVIE DEFAULT FRAME:", "MOVIE SWF NAME:login.swf",
             "MOVIE SWF PATH:" + site + "/", "MOVIE TRANSPARENT FALSE", "MOVIE VERTICAL TRUE",
             "MOVIE LOCK PAGES TRUE", ""]
    for name, password, link, frame in USERS:
        lines.append("ADD USER:0%s %s %s %s" % (name, password, link, frame))
    lines.append("END")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def encodings(secret):
    raw = secret.encode("utf-8")
    forms = {raw, secret.encode("utf-16-le"), secret.encode("utf-16-be"), raw.hex().encode(),
             raw.hex().upper().encode(), urllib.parse.quote(secret).encode(),
             "".join("&#%d;" % ord(c) for c in secret).encode(),
             "".join("\\u%04x" % ord(c) for c in secret).encode()}
    try:
        forms.add(secret.encode("cp1252"))
    except UnicodeEncodeError:
        pass
    # base64 at each of the three alignments, without the edges that depend
    # on the neighbouring bytes.
    for pad in range(3):
        b = base64.b64encode(b"\0" * pad + raw)[4:-4]
        if len(b) >= 8:
            forms.add(b)
            forms.add(b.replace(b"+", b"-").replace(b"/", b"_"))
    return forms


def entry_destination(data, name, password):
    salt = bytes.fromhex(data["salt"])
    derived = hashlib.pbkdf2_hmac("sha256", (name + password).encode("utf-8"), salt, data["iterations"], 32)
    check = hmac.new(derived, b"check", hashlib.sha256).digest()[:16].hex()
    stream_key = hmac.new(derived, b"stream" + bytes.fromhex(data["nonce"]), hashlib.sha256).digest()
    for index, (value, cipher_hex) in enumerate(data["entries"]):
        if value != check:
            continue
        cipher = bytes.fromhex(cipher_hex)
        stream = b"".join(hmac.new(stream_key, b"enc" + struct.pack(">II", index, block), hashlib.sha256).digest()
                          for block in range((len(cipher) + 31) // 32))
        plain = bytes(c ^ s for c, s in zip(cipher, stream))
        units = [struct.unpack(">H", plain[i:i + 2])[0] for i in range(0, len(plain), 2)]
        text = "".join(chr(u) for u in units)
        url, target = text.split("\0")[:2]
        return url, target
    raise AssertionError("%s: no entry with check value %s" % (name, check))


def open_loader(path, key):
    html = open(path, "rb").read()
    match = re.search(rb'<script type="application/octet-stream" id="gw-d"[^>]*>([A-Za-z0-9+/=\s]*)</script>', html)
    assert match, "%s: no sealed page" % path
    sealed = base64.b64decode(match.group(1))
    return AESGCM(key).decrypt(sealed[:12], sealed[12:], None)


def main():
    cli = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        site = os.path.join(work, "site")
        out = os.path.join(work, "published")
        out_movie = os.path.join(work, "published-movie")
        for folder in (site, out, out_movie):
            os.makedirs(folder)
        originals = {}
        for name, text in PAGES.items():
            path = os.path.join(site, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            data = text.encode("cp1252" if "windows-1252" in text else "utf-8")
            originals[name] = data
            open(path, "wb").write(data)
        project = os.path.join(site, "login.gtw")
        open(project, "wb").write(project_text(site))
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        subprocess.run([cli, "html5", project, "-o", os.path.join(out, "login.html"), "--pages-out", out],
                       check=True, env=env)
        subprocess.run([cli, "export", project, "--ruffle", "-o", os.path.join(out_movie, "login.swf"),
                        "--pages-out", out_movie], check=True, env=env)
        # The author's pages are left as they were.
        for name, data in originals.items():
            if open(os.path.join(site, name), "rb").read() != data:
                failures.append("%s was changed in the site folder" % name)

        page = open(os.path.join(out, "login.html"), "rb").read().decode("ascii")
        data = json.loads(re.search(r'<script type="application/json" id="gw-data">(.*?)</script>', page, re.S).group(1))
        keys = {}
        for name, password, link, frame in USERS:
            url, target = entry_destination(data, name, password)
            if target != frame:
                failures.append("%s: target %r, not %r" % (name, target, frame))
            base, _, fragment = url.partition("#")
            own = link.partition("#")[2]
            if link.startswith("https:"):
                if url != link:
                    failures.append("%s: an outside link changed to %r" % (name, url))
                continue
            match = re.fullmatch(r"gwk=([A-Za-z0-9_-]{43})(?:&(.*))?", fragment, re.S)
            if not match or base != link.partition("#")[0] or (match.group(2) or "") != own:
                failures.append("%s: destination %r does not carry the key as it should" % (name, url))
                continue
            key = base64.urlsafe_b64decode(match.group(1) + "=")
            area = link.split("/")[0] if "/" in link else link
            keys.setdefault(area, set()).add(key)
            page_name = link.partition("#")[0].partition("?")[0]
            if open_loader(os.path.join(out, page_name), key) != originals[page_name]:
                failures.append("%s: the loader does not open to the original" % page_name)
        # Users of one area share its key, which opens every page of it.
        if len(keys.get("members", ())) != 1:
            failures.append("the members area has %d keys" % len(keys.get("members", ())))
        else:
            member_key = next(iter(keys["members"]))
            extra = open_loader(os.path.join(out, "members/extra.htm"), member_key)
            if extra != originals["members/extra.htm"]:
                failures.append("members/extra.htm does not open with its area's key")
        # Written twice, the same page is sealed with a fresh IV.
        if open(os.path.join(out, "members/a.html"), "rb").read() == open(os.path.join(out_movie, "members/a.html"), "rb").read():
            failures.append("two writes of a loader are byte for byte the same")

        published = []
        for folder in (out, out_movie):
            for root, _, files in os.walk(folder):
                published += [os.path.join(root, f) for f in files]
        if len(published) < 10:
            failures.append("only %d files published" % len(published))
        for path in published:
            content = open(path, "rb").read()
            for secret in SECRETS:
                for form in encodings(secret):
                    if form in content:
                        failures.append("%s holds %r (as %r)" % (os.path.relpath(path, work), secret, form[:40]))
    for failure in failures:
        print("FAIL:", failure)
    print("%d files checked, %d failures" % (len(published), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
