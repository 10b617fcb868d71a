#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the copyright and licence lines at the top of every file of the project that lacks them.

    python3 tools/spdx_headers.py [--check] [ROOT]

The files are the ones git knows (tracked, or new and not ignored). A file that already names
its licence, or whose licence .reuse/dep5 gives (data the game's readers take as it is), is left
alone; so is a licence text. Each other file gets two comment lines in its own comment style,
after a "#!" line or an XML declaration; a file whose kind takes no comment gets the same lines
beside it in FILE.license. Running it again changes nothing. With --check it changes nothing and
lists the files it would change, failing when there are any.
"""

import datetime
import fnmatch
import os
import re
import subprocess
import sys

HOLDER = "The Zandoriel developers"
# Written in two halves so that this file's own text carries no licence tag for reuse to read.
COPYRIGHT_TAG = "SPDX-" "FileCopyrightText:"
LICENCE_TAG = "SPDX-" "License-Identifier:"
PROGRAM_LICENCE = "GPL-3.0-or-later"
# Later rules win: (pattern as in dep5, where * also crosses folders; licence).
LICENCE_RULES = [
    ("*", PROGRAM_LICENCE),
    ("content/*", "CC-BY-SA-4.0"),
    # AppStream wants the metadata itself under a permissive licence.
    ("desktop/*.metainfo.xml*", "CC0-1.0"),
]

# Comment style: (line start, line end) by file name, then by ending.
LINE_HASH = ("# ", "")
LINE_SLASHES = ("// ", "")
XML = ("<!-- ", " -->")
ROFF = ('.\\" ', "")
STYLES_BY_NAME = {
    "Makefile": LINE_HASH,
    "CMakeLists.txt": LINE_HASH,
    ".gitignore": LINE_HASH,
    "packages.txt": LINE_HASH,
}
STYLES_BY_ENDING = {
    ".c": LINE_SLASHES, ".cc": LINE_SLASHES, ".cpp": LINE_SLASHES, ".h": LINE_SLASHES,
    ".hpp": LINE_SLASHES,
    ".py": LINE_HASH, ".sh": LINE_HASH, ".sh.in": LINE_HASH, ".cmake": LINE_HASH,
    ".desktop": LINE_HASH, ".yml": LINE_HASH, ".yaml": LINE_HASH, ".toml": LINE_HASH,
    ".md": XML, ".xml": XML, ".xml.in": XML, ".svg": XML, ".html": XML,
    ".6": ROFF, ".6.in": ROFF,
}

# Files that carry no licence of their own.
SKIPPED = [re.compile(pattern) for pattern in (r"(^|/)LICENSE[^/]*$", r"(^|/)COPYING[^/]*$",
                                                r"^LICENSES/", r"^\.reuse/", r"\.license$")]
# How far into a file a licence line is looked for.
HEAD_CHARS = 2000


def project_files(root):
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=root, check=True, capture_output=True).stdout.decode()
    files = sorted({name for name in listed.split("\0") if name})
    return [name for name in files if os.path.isfile(os.path.join(root, name))
            and not os.path.islink(os.path.join(root, name))]


def dep5_patterns(root):
    """The Files: patterns of .reuse/dep5, whose files take their licence from there."""
    try:
        with open(os.path.join(root, ".reuse", "dep5"), encoding="utf-8") as dep5:
            text = dep5.read()
    except FileNotFoundError:
        return []
    patterns = []
    for match in re.finditer(r"^Files:(.*(?:\n[ \t].*)*)", text, re.MULTILINE):
        patterns += match.group(1).split()
    return patterns


def matches(name, pattern):
    # As in dep5: "*" matches any characters, "/" too.
    return fnmatch.fnmatchcase(name, pattern)


def licence_of(name):
    licence = None
    for pattern, rule_licence in LICENCE_RULES:
        if matches(name, pattern):
            licence = rule_licence
    return licence


def style_of(name):
    base = os.path.basename(name)
    if base in STYLES_BY_NAME:
        return STYLES_BY_NAME[base]
    for ending in sorted(STYLES_BY_ENDING, key=len, reverse=True):
        if base.endswith(ending):
            return STYLES_BY_ENDING[ending]
    return None


def header_lines(licence):
    year = datetime.datetime.now(datetime.timezone.utc).year
    return [f"{COPYRIGHT_TAG} {year} {HOLDER}", f"{LICENCE_TAG} {licence}"]


def has_licence(text):
    return LICENCE_TAG in text[:HEAD_CHARS]


def with_header(text, style, licence):
    start, end = style
    block = "".join(f"{start}{line}{end}\n" for line in header_lines(licence))
    # The first line stays first where it must: "#!" starts a script, the XML declaration a
    # document.
    first_end = text.find("\n") + 1
    if first_end and (text.startswith("#!") or text.startswith("<?xml")):
        return text[:first_end] + block + text[first_end:]
    # An empty line would be an empty line of the manual page.
    return block + ("" if style == ROFF else "\n") + text


def plan(root):
    """What would be written: (path, new text) pairs."""
    covered = dep5_patterns(root)
    writes = []
    for name in project_files(root):
        if any(pattern.search(name) for pattern in SKIPPED):
            continue
        if any(matches(name, pattern) for pattern in covered):
            continue
        path = os.path.join(root, name)
        if os.path.exists(path + ".license"):
            continue
        licence = licence_of(name)
        style = style_of(name)
        try:
            with open(path, encoding="utf-8", newline="") as file:
                text = file.read()
        except UnicodeDecodeError:
            text, style = None, None  # no text: the licence goes beside it
        if text is not None and has_licence(text):
            continue
        if style is None and text is not None and text.startswith("#!"):
            style = LINE_HASH  # a script without an ending
        if style is None:
            writes.append((path + ".license", "".join(line + "\n" for line in header_lines(licence))))
        else:
            writes.append((path, with_header(text, style, licence)))
    return writes


def main(arguments):
    check = "--check" in arguments
    rest = [argument for argument in arguments if argument != "--check"]
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    writes = plan(root)
    for path, text in writes:
        print(os.path.relpath(path, root))
        if check:
            continue
        mode = os.stat(path).st_mode if os.path.exists(path) else None
        with open(path, "w", encoding="utf-8", newline="") as file:
            file.write(text)
        if mode is not None:
            os.chmod(path, mode)
    if check and writes:
        print(f"{len(writes)} files lack their licence lines: python3 tools/spdx_headers.py adds them",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
