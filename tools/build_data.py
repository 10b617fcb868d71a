#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the game's data folder, data_demo, from the sources in content/.

    build_data.py build --tools DIR --out DATA/data_demo --work DIR [--link GAME/data_demo
                        [--old-work DIR]] [--jobs N]
    build_data.py contact-sheet --work DIR --sheet OUT.png
    build_data.py voices-sample --work DIR --sample FOLDER [--voice NAME]

Every folder below content/ may hold a manifest, build.txt, with one output per line:

    picture  NAME  SOURCE.svg  opaque|keyed|alpha  [key=value ...]
    scene    NAME  SOURCE.as   [key=value ...]
    script   NAME  SOURCE.txt  [key=value ...]
    anim     NAME  SOURCE.anm  [key=value ...]      (into bitmaps\, as the sprites look for it)
    font     NAME  SOURCE.font
    sound    NAME  SOURCE.sox
    tune     NAME  SOURCE.abc                        (a sound effect played by General MIDI instruments)
    voice    NAME  SOURCE.txt  [synth=S voice=V speed=N pitch=N]   (a sound effect: the text, spoken)
    voices   FOLDER  SOURCE.txt  [synth=S voice=V speed=N pitch=N]
                                 (one voice a line of SOURCE: "NAME  words", made as FOLDER\\NAME)
    track    NAME  SOURCE.abc
    melody   NAME  SOURCE.mel                        (into music\, as the xylophone looks for it)
    can      NAME  SOURCE.svg  frames=N  [fps=N]  [pos=X,Y]  [key=value ...]
    video    NAME  SOURCE.svg  frames=N  [fps=N]  [codec=mjpeg|rawvideo]  [key=value ...]

NAME is the resource name the game asks for ("mouse", "bitmaps\\texts", "fireman\\exting");
files are written in lower case. SOURCE is relative to the manifest. The text of a picture,
scene or script source may hold ${NAME} (a key=value of its line), ${EXPR} (arithmetic over
them) or ${EXPR:FORMAT}; a value written @FILE stands for that file's text, expanded in turn.
A line with for=VAR:FIRST..LAST stands for one line per value of VAR, so one source can give
many outputs ("picture arrow${i:02d} arrow.svg alpha for=i:0..23 angle=${i*15}").

A can line is a CAN animation (data_demo\\can\\NAME.can, the frame animations canners play):
its SVG is drawn once per frame with ${frame} from 0 to frames-1 (and ${frames}), then
canenc puts the frames together, fps frames a second (default 10), its rectangle's top-left
corner at pos on the scene (default 0,0). A strip of every few frames goes to the previews.
A video line is an AVI for video sprites (data_demo\\avi\\NAME.avi), its SVG drawn per frame the
same way and put together by ffmpeg: mjpeg (small, for pictures shown whole) or rawvideo (exact
colours, for videos drawn with the colour key, whose top-left pixel is the colour left out).
${...} knows sin(DEGREES), cos(DEGREES), abs(X), min(X, Y...) and max(X, Y...) as well.

Voices are spoken by synth=espeak (espeak-ng, the default), festival (text2wave) or flite, with
that synthesizer's voice=; speed= is words a minute for espeak and a percentage of the voice's
own pace for the others. A voices file holds every voice of a language in one place for its
translator; its words are UTF-8 and never drawn, so they need not be ASCII.

Languages: a manifest below content/lang/CODE/ makes its outputs into data_demo/lang/CODE/ (its
sounds into that folder's own sounds.vol), where they shadow the base data's resources of the
same names for a player of that language. data_demo/languages.txt lists the languages.

Pictures options: key=#rrggbb (keyed pictures), background=#rrggbb (opaque ones),
size=WxH. Only what changed since the last run is rebuilt: each output remembers a hash of
everything it was made from, in WORK/stamps.json.

One data folder serves every build of a checkout (the test build with its sanitizers and the
optimised build alike): a tool is known by its sources, not by its binary, since how it was
compiled does not change what it writes. --link makes a build's game folder point at the data
folder; two builds running at once take turns on the work folder.
"""

import argparse
import ast
import concurrent.futures
import fcntl
import hashlib
import json
import math
import operator
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
MANIFEST = "build.txt"
# Bump when the way outputs are made changes, so that everything is made again.
RECIPE_VERSION = "3"

CAN_FPS = 10
# Frames are drawn one by one, so a film stays short; a canner loops a few frames.
MAX_CAN_FRAMES = 120
CAN_STRIP_FRAMES = 8
# Codecs the game's video sprites decode, as ffmpeg options.
VIDEO_CODECS = {
    "mjpeg": ["-c:v", "mjpeg", "-q:v", "2", "-pix_fmt", "yuvj420p"],
    "rawvideo": ["-c:v", "rawvideo", "-pix_fmt", "bgr24"],
}

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# A sound effect from a score is cut to this many seconds (its tail fades out).
TUNE_SECONDS = "3.5"
# Spoken words for small children: a friendly voice, slower than everyday speech.
SPEECH_VOICE = "en-us+f3"
SPEECH_SPEED = "115"
SPEECH_PITCH = "62"
# The synthesizers a voice may name, with their default voice and pace.
SYNTHS = {
    "espeak": {"voice": SPEECH_VOICE, "speed": SPEECH_SPEED},
    "festival": {"voice": "cmu_us_slt_arctic_hts", "speed": "88"},
    "flite": {"voice": "slt", "speed": "85"},
}
LANGUAGE_FOLDER = "lang"
SAMPLE_RATE = "44100"
MP3_BITRATE = "128"


class DataError(Exception):
    pass


# ---------------------------------------------------------------- expansion of ${...}

_OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul,
    ast.Div: operator.truediv, ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod,
    ast.USub: operator.neg, ast.UAdd: operator.pos,
}


def _evaluate(node, variables):
    if isinstance(node, ast.Expression):
        return _evaluate(node.body, variables)
    if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
        return node.value
    if isinstance(node, ast.Name):
        if node.id not in variables:
            raise DataError("unknown name ${%s}" % node.id)
        value = variables[node.id]
        try:
            return int(value)
        except (TypeError, ValueError):
            try:
                return float(value)
            except (TypeError, ValueError):
                return value
    if isinstance(node, ast.BinOp) and type(node.op) in _OPERATORS:
        return _OPERATORS[type(node.op)](_evaluate(node.left, variables), _evaluate(node.right, variables))
    if isinstance(node, ast.UnaryOp) and type(node.op) in _OPERATORS:
        return _OPERATORS[type(node.op)](_evaluate(node.operand, variables))
    if (isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in _FUNCTIONS
            and node.args and not node.keywords):
        arguments = [_evaluate(argument, variables) for argument in node.args]
        try:
            return _FUNCTIONS[node.func.id](*arguments)
        except TypeError:
            raise DataError("%s() does not take %d values" % (node.func.id, len(arguments)))
    raise DataError("only numbers, names, + - * / // %, sin, cos, abs, min and max are allowed in ${...}")


# Animations swing things to and fro; angles are in degrees, as SVG writes them.
_FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "abs": abs,
    "min": min,
    "max": max,
}


_PLACE = re.compile(r"\$\{([^}:]+)(?::([^}]*))?\}")


def expand(text, variables, where):
    def replace(match):
        expression, layout = match.group(1).strip(), match.group(2)
        try:
            value = _evaluate(ast.parse(expression, mode="eval"), variables)
        except SyntaxError:
            raise DataError("%s: cannot read ${%s}" % (where, expression))
        except DataError as error:
            raise DataError("%s: %s" % (where, error))
        return format(value, layout) if layout else str(value)
    return _PLACE.sub(replace, text)


def inside_content(path, where):
    """Sources and included parts come from content/ only, whatever a manifest writes."""
    real = os.path.realpath(path)
    if os.path.commonpath([real, os.path.realpath(CONTENT)]) != os.path.realpath(CONTENT):
        raise DataError("%s: %s lies outside content/" % (where, path))
    return real


def read_text(path):
    try:
        with open(path, encoding="utf-8") as stream:
            return stream.read()
    except OSError as error:
        raise DataError("cannot read %s: %s" % (path, error.strerror))


def resolve_values(options, folder):
    """The variables of a line: @FILE values become the (expanded) text of the file."""
    variables = {}
    for key, value in options.items():
        variables[key] = value
    for key, value in options.items():
        if value.startswith("@"):
            path = inside_content(os.path.join(folder, value[1:]), "@" + value[1:])
            variables[key] = expand(read_text(path), variables, os.path.relpath(path, ROOT))
    return variables


# ---------------------------------------------------------------- manifests

def language_of(folder):
    """The language a content folder belongs to: CODE below content/lang/CODE/, else None (the base)."""
    parts = os.path.relpath(folder, CONTENT).split(os.sep)
    if len(parts) >= 2 and parts[0] == LANGUAGE_FOLDER:
        return parts[1]
    return None


class Item:
    def __init__(self, kind, name, source, mode, options, folder, where, words=None):
        self.kind, self.name, self.source, self.mode = kind, name, source, mode
        self.options, self.folder, self.where = options, folder, where
        self.language = language_of(folder)
        # The words of a voice that a voices file gives on one of its lines.
        self.words = words

    @property
    def file_name(self):
        return self.name.replace("\\", "/").lower()

    def source_path(self):
        return inside_content(os.path.join(self.folder, self.source), self.where)


KINDS = {"picture": 4, "scene": 3, "script": 3, "anim": 3, "font": 3, "sound": 3, "track": 3, "can": 3,
         "tune": 3, "voice": 3, "voices": 3, "melody": 3, "video": 3}
VOICE_LINE = re.compile(r"^([A-Za-z0-9_\-]+)\s+(\S.*)$")
NAME_RULE = re.compile(r"^[A-Za-z0-9_\-\\]+$")


def parse_range(text, where):
    match = re.match(r"^(\w+):(-?\d+)\.\.(-?\d+)$", text)
    if not match:
        raise DataError("%s: for= wants VAR:FIRST..LAST" % where)
    return match.group(1), range(int(match.group(2)), int(match.group(3)) + 1)


def split_words(line):
    """Words as a shell splits them, but a backslash stays a backslash: resource names use it."""
    lexer = shlex.shlex(line, posix=True)
    lexer.whitespace_split = True
    lexer.commenters = "#"
    lexer.escape = ""
    return list(lexer)


def read_manifest(path):
    items = []
    folder = os.path.dirname(path)
    for number, line in enumerate(read_text(path).splitlines(), 1):
        where = "%s:%d" % (os.path.relpath(path, ROOT), number)
        words = split_words(line)
        if not words:
            continue
        kind = words[0]
        if kind not in KINDS or len(words) < KINDS[kind]:
            raise DataError("%s: expected one of %s with a name and a source" % (where, ", ".join(KINDS)))
        fixed = KINDS[kind]
        options = {}
        for word in words[fixed:]:
            if "=" not in word:
                raise DataError("%s: '%s' is not key=value" % (where, word))
            key, value = word.split("=", 1)
            options[key] = value
        mode = words[3] if kind == "picture" else None
        loop = options.pop("for", None)
        rows = [dict()]
        if loop:
            variable, values = parse_range(loop, where)
            rows = [{variable: str(value)} for value in values]
        for row in rows:
            expanded = {key: expand(value, row, where) for key, value in options.items()}
            expanded.update(row)
            name = expand(words[1], expanded, where)
            source = expand(words[2], expanded, where)
            if not NAME_RULE.match(name):
                raise DataError("%s: '%s' is not a resource name" % (where, name))
            if kind == "voices":
                items.extend(read_voices(name, source, expanded, folder, where))
                continue
            items.append(Item(kind, name, source, mode, expanded, folder, where))
    return items


def read_voices(prefix, source, options, folder, where):
    """A voices file: "NAME  words" a line, "#" lines are remarks. Each line is one voice."""
    path = inside_content(os.path.join(folder, source), where)
    items, seen = [], {}
    for number, line in enumerate(read_text(path).splitlines(), 1):
        here = "%s:%d" % (os.path.relpath(path, ROOT), number)
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        match = VOICE_LINE.match(line)
        if not match:
            raise DataError("%s: a voice is its name, then its words" % here)
        name = prefix + "\\" + match.group(1)
        if name.lower() in seen:
            raise DataError("%s: %s is already said at line %d" % (here, match.group(1), seen[name.lower()]))
        seen[name.lower()] = number
        items.append(Item("voice", name, source, None, options, folder, here, words=match.group(2)))
    if not items:
        raise DataError("%s: %s holds no voices" % (where, source))
    return items


def read_manifests():
    items = []
    for folder, folders, files in os.walk(CONTENT):
        folders.sort()
        if MANIFEST in files:
            items.extend(read_manifest(os.path.join(folder, MANIFEST)))
    return items


# ---------------------------------------------------------------- jobs

def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else str(part).encode("utf-8"))
        hasher.update(b"\0")
    return hasher.hexdigest()


def file_digest(path):
    with open(path, "rb") as stream:
        return hashlib.sha256(stream.read()).hexdigest()


def run(command, where):
    environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    result = subprocess.run(command, capture_output=True, text=True, env=environment)
    if result.returncode != 0:
        output = (result.stderr or result.stdout).strip()
        raise DataError("%s: %s failed:\n%s" % (where, os.path.basename(command[0]), output))
    return result


def ensure_folder(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)


class Job:
    """One unit of work: the outputs it writes, the key they were made from, and how."""

    def __init__(self, item, outputs, key, make):
        self.item, self.outputs, self.key, self.make = item, outputs, key, make


# What the writing tools are built from: their own sources and the layers they include. The
# data a tool writes follows from these, whatever the build type.
TOOL_SOURCE_FOLDERS = ("base", "resources", os.path.join("tools", "lib"), os.path.join("tools", "render"))


def sources_digest(folders, files):
    parts = []
    for folder in folders:
        for where, subfolders, names in os.walk(os.path.join(ROOT, folder)):
            subfolders.sort()
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(where, name)
                    parts += [os.path.relpath(path, ROOT), file_digest(path)]
    for path in files:
        parts += [os.path.relpath(path, ROOT), file_digest(path) if os.path.exists(path) else ""]
    return digest(*parts)


class Builder:
    def __init__(self, tools, out, work):
        self.tools, self.out, self.work = tools, out, work
        self.tool_digests = {}

    def tool(self, name):
        path = os.path.join(self.tools, name)
        if not os.path.exists(path):
            raise DataError("the tool %s is not built" % path)
        if name not in self.tool_digests:
            main_source = os.path.join(ROOT, "tools", name + ".cpp")
            self.tool_digests[name] = sources_digest(TOOL_SOURCE_FOLDERS, [main_source])
        return path, self.tool_digests[name]

    def out_of(self, item):
        """Where an item's files go: the data folder, or its language's folder inside it."""
        if item is None or item.language is None:
            return self.out
        return os.path.join(self.out, LANGUAGE_FOLDER, item.language)

    def work_of(self, item):
        if item is None or item.language is None:
            return self.work
        return os.path.join(self.work, LANGUAGE_FOLDER, item.language)

    def preview(self, item, name):
        if item.language is not None:
            name = "%s/%s/%s" % (LANGUAGE_FOLDER, item.language, name)
        return os.path.join(self.work, "previews", name.replace("/", "__") + ".png")

    # Pictures: the SVG expanded with its variables, then rendered.
    def picture_job(self, item):
        if item.mode not in ("opaque", "keyed", "alpha"):
            raise DataError("%s: the picture kind is opaque, keyed or alpha, not '%s'" % (item.where, item.mode))
        variables = resolve_values(item.options, item.folder)
        svg = expand(read_text(item.source_path()), variables, item.where)
        tool, tool_digest = self.tool("svg2tga")
        arguments = ["--mode", item.mode]
        for option in ("key", "background", "size"):
            if option in item.options:
                arguments += ["--" + option, item.options[option]]
        target = os.path.join(self.out_of(item), "bitmaps", item.file_name + ".tga")
        preview = self.preview(item, item.file_name)

        def make():
            expanded = os.path.join(self.work_of(item), "svg", item.file_name + ".svg")
            ensure_folder(expanded)
            with open(expanded, "w", encoding="utf-8") as stream:
                stream.write(svg)
            ensure_folder(target)
            ensure_folder(preview)
            run([tool] + arguments + ["--preview", preview, expanded, target], item.where)

        key = digest(RECIPE_VERSION, "picture", item.name, arguments, svg, tool_digest)
        return Job(item, [target, preview], key, make)

    # Scenes and scripts are text, copied with their variables filled in.
    def text_job(self, item, folder, extension):
        variables = resolve_values(item.options, item.folder)
        text = expand(read_text(item.source_path()), variables, item.where)
        target = os.path.join(self.out_of(item), folder, item.file_name + extension)

        def make():
            ensure_folder(target)
            with open(target, "w", encoding="ascii", newline="\n") as stream:
                stream.write(text)

        try:
            text.encode("ascii")
        except UnicodeEncodeError:
            raise DataError("%s: the game reads single bytes; keep %s to ASCII" % (item.where, item.source))
        return Job(item, [target], digest(RECIPE_VERSION, item.kind, item.name, text), make)

    def font_job(self, item):
        description = read_text(item.source_path())
        tool, tool_digest = self.tool("fontgen")
        script = os.path.join(self.out_of(item), "bitmaps", item.file_name + ".txt")
        strip = os.path.join(self.out_of(item), "bitmaps", item.file_name + ".tga")
        preview = self.preview(item, item.file_name)

        def make():
            ensure_folder(script)
            ensure_folder(preview)
            run([tool, item.source_path(), script, strip, item.name, preview], item.where)

        face = re.search(r'\(\s*face\s+"([^"]+)"', description)
        face_digest = file_digest(face.group(1)) if face and os.path.exists(face.group(1)) else ""
        key = digest(RECIPE_VERSION, "font", item.name, description, face_digest, tool_digest)
        return Job(item, [script, strip, preview], key, make)

    def sound_job(self, item):
        recipe = read_text(item.source_path())
        target = os.path.join(self.work_of(item), "sounds", item.file_name + ".wav")

        def make():
            ensure_folder(target)
            make_sound(recipe, target, item.where)

        return Job(item, [target], digest(RECIPE_VERSION, "sound", recipe), make)

    # A tune's score may take values from its line, so one score gives many sounds.
    def tune_job(self, item):
        score = expand(read_text(item.source_path()), resolve_values(item.options, item.folder), item.where)
        target = os.path.join(self.work_of(item), "sounds", item.file_name + ".wav")
        soundfont_digest = digest(os.path.getsize(SOUNDFONT)) if os.path.exists(SOUNDFONT) else ""

        def make():
            ensure_folder(target)
            make_tune(score, target, item.where)

        return Job(item, [target], digest(RECIPE_VERSION, "tune", score, soundfont_digest), make)

    def voice_job(self, item):
        if item.words is not None:
            words = item.words
        else:
            words = expand(read_text(item.source_path()), resolve_values(item.options, item.folder), item.where).strip()
        if not words:
            raise DataError("%s: %s holds no words" % (item.where, item.source))
        synth = item.options.get("synth", "espeak")
        if synth not in SYNTHS:
            raise DataError("%s: synth= is one of %s" % (item.where, ", ".join(sorted(SYNTHS))))
        settings = [item.options.get("voice", SYNTHS[synth]["voice"]), item.options.get("speed", SYNTHS[synth]["speed"]),
                    item.options.get("pitch", SPEECH_PITCH)]
        if not re.match(r"^[A-Za-z0-9+_\-]+$", settings[0]) or not all(re.match(r"^\d+$", value) for value in settings[1:]):
            raise DataError("%s: voice= wants a voice of %s, speed= and pitch= whole numbers" % (item.where, synth))
        if synth != "espeak":
            settings.append(synth)
        target = os.path.join(self.work_of(item), "sounds", item.file_name + ".wav")

        def make():
            ensure_folder(target)
            make_voice(words, settings, target, item.where)

        return Job(item, [target], digest(RECIPE_VERSION, "voice", words, *settings), make)

    def track_job(self, item):
        score = read_text(item.source_path())
        target = os.path.join(self.work_of(item), "tracks", item.file_name + ".mp3")
        soundfont_digest = digest(os.path.getsize(SOUNDFONT)) if os.path.exists(SOUNDFONT) else ""

        def make():
            ensure_folder(target)
            make_track(item.source_path(), target, item.where)

        return Job(item, [target], digest(RECIPE_VERSION, "track", score, soundfont_digest), make)

    # CAN animations: the SVG once per frame, rendered, then encoded with one palette.
    def can_job(self, item):
        frames = _whole_number(item.options.get("frames", ""), "frames", item.where, 1, MAX_CAN_FRAMES)
        fps = _whole_number(item.options.get("fps", str(CAN_FPS)), "fps", item.where, 1, 60)
        position = item.options.get("pos", "0,0")
        if not re.match(r"^\d+,\d+$", position):
            raise DataError("%s: pos= wants X,Y" % item.where)
        source = read_text(item.source_path())
        svgs = []
        for frame in range(frames):
            variables = resolve_values(dict(item.options, frame=str(frame), frames=str(frames)), item.folder)
            svgs.append(expand(source, variables, "%s frame %d" % (item.where, frame)))
        renderer, renderer_digest = self.tool("svg2tga")
        encoder, encoder_digest = self.tool("canenc")
        target = os.path.join(self.out_of(item), "can", item.file_name + ".can")
        strip = self.preview(item, "can/" + item.file_name)

        def make():
            folder = os.path.join(self.work_of(item), "can", item.file_name)
            os.makedirs(folder, exist_ok=True)
            pictures = []
            for frame, svg in enumerate(svgs):
                expanded = os.path.join(folder, "frame%03d.svg" % frame)
                picture = os.path.join(folder, "frame%03d.png" % frame)
                with open(expanded, "w", encoding="utf-8") as stream:
                    stream.write(svg)
                run([renderer, "--mode", "opaque", "--preview", picture, expanded, picture[:-4] + ".tga"],
                    "%s frame %d" % (item.where, frame))
                pictures.append(picture)
            ensure_folder(target)
            run([encoder, "--fps", str(fps), "--pos", position, target] + pictures, item.where)
            ensure_folder(strip)
            count = min(CAN_STRIP_FRAMES, len(pictures))
            shown = [pictures[i * (len(pictures) - 1) // max(1, count - 1)] for i in range(count)]
            run(["montage"] + shown + ["-tile", "4x", "-geometry", "+4+4", "-background", "#efe6d2", strip],
                item.where)

        key = digest(RECIPE_VERSION, "can", item.name, fps, position, renderer_digest, encoder_digest, *svgs)
        return Job(item, [target, strip], key, make)

    # Videos: the SVG once per frame, rendered, then put into an AVI by ffmpeg.
    def video_job(self, item):
        frames = _whole_number(item.options.get("frames", ""), "frames", item.where, 2, MAX_CAN_FRAMES)
        fps = _whole_number(item.options.get("fps", str(CAN_FPS)), "fps", item.where, 1, 30)
        codec = item.options.get("codec", "mjpeg")
        if codec not in VIDEO_CODECS:
            raise DataError("%s: codec= is one of %s" % (item.where, ", ".join(sorted(VIDEO_CODECS))))
        source = read_text(item.source_path())
        svgs = []
        for frame in range(frames):
            variables = resolve_values(dict(item.options, frame=str(frame), frames=str(frames)), item.folder)
            svgs.append(expand(source, variables, "%s frame %d" % (item.where, frame)))
        renderer, renderer_digest = self.tool("svg2tga")
        target = os.path.join(self.out_of(item), "avi", item.file_name + ".avi")
        strip = self.preview(item, "avi/" + item.file_name)

        def make():
            folder = os.path.join(self.work_of(item), "avi", item.file_name)
            os.makedirs(folder, exist_ok=True)
            pictures = []
            for frame, svg in enumerate(svgs):
                expanded = os.path.join(folder, "frame%03d.svg" % frame)
                picture = os.path.join(folder, "frame%03d.png" % frame)
                with open(expanded, "w", encoding="utf-8") as stream:
                    stream.write(svg)
                run([renderer, "--mode", "opaque", "--preview", picture, expanded, picture[:-4] + ".tga"],
                    "%s frame %d" % (item.where, frame))
                pictures.append(picture)
            ensure_folder(target)
            run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-framerate", str(fps),
                 "-i", os.path.join(folder, "frame%03d.png")] + VIDEO_CODECS[codec] + [target], item.where)
            ensure_folder(strip)
            count = min(CAN_STRIP_FRAMES, len(pictures))
            shown = [pictures[i * (len(pictures) - 1) // max(1, count - 1)] for i in range(count)]
            run(["montage"] + shown + ["-tile", "4x", "-geometry", "+4+4", "-background", "#efe6d2", strip],
                item.where)

        key = digest(RECIPE_VERSION, "video", item.name, fps, codec, renderer_digest, *svgs)
        return Job(item, [target, strip], key, make)

    def job(self, item):
        if item.kind == "video":
            return self.video_job(item)
        if item.kind == "can":
            return self.can_job(item)
        if item.kind == "picture":
            return self.picture_job(item)
        if item.kind == "scene":
            return self.text_job(item, "ascreen", ".as")
        if item.kind == "script":
            return self.text_job(item, "", ".txt")
        if item.kind == "anim":
            return self.text_job(item, "bitmaps", ".anm")
        if item.kind == "font":
            return self.font_job(item)
        if item.kind == "melody":
            return self.text_job(item, "music", ".mel")
        if item.kind == "sound":
            return self.sound_job(item)
        if item.kind == "tune":
            return self.tune_job(item)
        if item.kind == "voice":
            return self.voice_job(item)
        return self.track_job(item)

    def volume_job(self, name, folder):
        tool, tool_digest = self.tool("voltool")
        source = os.path.join(self.work, folder)
        os.makedirs(source, exist_ok=True)
        target = os.path.join(self.out, name + ".vol")
        parts = []
        for base, folders, files in os.walk(source):
            folders.sort()
            for file in sorted(files):
                path = os.path.join(base, file)
                parts += [os.path.relpath(path, source), file_digest(path)]

        def make():
            ensure_folder(target)
            run([tool, "create", target, source], name + ".vol")

        return Job(None, [target], digest(RECIPE_VERSION, "volume", tool_digest, *parts), make)


def _whole_number(text, option, where, lowest, highest):
    if not re.match(r"^\d+$", text) or not lowest <= int(text) <= highest:
        raise DataError("%s: %s= wants a whole number from %d to %d" % (where, option, lowest, highest))
    return int(text)


# ---------------------------------------------------------------- sounds and music

def make_sound(recipe, target, where):
    """Each "part"/"gap" line is a piece, joined in order; "mix" lays a sound over the piece
    before it; "post" effects act on the whole. Pieces are made by sox from nothing (-n)."""
    pieces, post = [], []
    with tempfile.TemporaryDirectory() as scratch:
        for number, line in enumerate(recipe.splitlines(), 1):
            words = split_words(line)
            if not words:
                continue
            verb, arguments = words[0], words[1:]
            here = "%s line %d" % (where, number)
            if verb == "post":
                post += arguments
                continue
            if verb not in ("part", "mix", "gap"):
                raise DataError("%s: expected part, mix, gap or post" % here)
            if verb == "gap":
                arguments = ["trim", "0", arguments[0] if arguments else "0.1"]
            piece = os.path.join(scratch, "piece%03d.wav" % number)
            run(["sox", "-n", "-r", SAMPLE_RATE, "-c", "1", "-b", "16", piece] + arguments, here)
            if verb == "mix":
                if not pieces:
                    raise DataError("%s: mix needs a part before it" % here)
                mixed = piece + ".mixed.wav"
                run(["sox", "-m", pieces[-1], piece, mixed], here)
                pieces[-1] = mixed
            else:
                pieces.append(piece)
        if not pieces:
            raise DataError("%s: the recipe makes no sound" % where)
        temporary = target + ".tmp.wav"
        run(["sox"] + pieces + ["-r", SAMPLE_RATE, "-c", "2", "-b", "16", "-e", "signed-integer", temporary] + post,
            where)
        os.replace(temporary, target)


def render_score(score, scratch, where):
    """ABC score -> MIDI (abc2midi) -> 44100 Hz stereo WAV (fluidsynth, General MIDI sounds),
    ended once the last notes' long tails are quiet."""
    if not os.path.exists(SOUNDFONT):
        raise DataError("%s: the soundfont %s is missing (package fluid-soundfont-gm)" % (where, SOUNDFONT))
    midi = os.path.join(scratch, "score.mid")
    wave = os.path.join(scratch, "score.wav")
    trimmed = os.path.join(scratch, "trimmed.wav")
    run(["abc2midi", score, "-o", midi], where)
    run(["fluidsynth", "-n", "-i", "-q", "-r", SAMPLE_RATE, "-g", "0.6", "-F", wave, SOUNDFONT, midi], where)
    run(["sox", wave, "-r", SAMPLE_RATE, "-c", "2", "-b", "16", trimmed,
         "reverse", "silence", "1", "0.05", "0.2%", "reverse"], where)
    return trimmed


def make_tune(score, target, where):
    """A short sound effect from a score: the silence before the first note goes too, so that
    the sound answers a click at once."""
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "score.abc")
        with open(source, "w", encoding="utf-8") as stream:
            stream.write(score)
        trimmed = render_score(source, scratch, where)
        started = os.path.join(scratch, "started.wav")
        run(["sox", trimmed, started, "silence", "1", "0.01", "0.2%", "trim", "0", TUNE_SECONDS], where)
        # A long tune is cut, so it fades out; a short one (a single note) keeps its own decay.
        seconds = float(run(["sox", "--i", "-D", started], where).stdout.strip() or 0)
        fade = "%.3f" % min(0.3, seconds / 4)
        temporary = target + ".tmp.wav"
        run(["sox", started, "-e", "signed-integer", temporary, "fade", "0", "-0", fade, "norm", "-2"], where)
        os.replace(temporary, target)


def speak(synth, voice, speed, pitch, text, spoken, where):
    """The words of the file `text` into the WAV `spoken`, at the synthesizer's own pace."""
    if synth == "festival":
        run(["text2wave", "-eval", "(voice_%s)" % voice, text, "-o", spoken], where)
    elif synth == "flite":
        run(["flite", "-voice", voice, "-f", text, "-o", spoken], where)
    else:
        run(["espeak-ng", "-v", voice, "-s", speed, "-p", pitch, "-w", spoken, "-f", text], where)


def make_voice(words, settings, target, where):
    """Words spoken by a synthesizer, brought to the sounds' format: the silence around them
    trimmed, slowed for small listeners (but for espeak-ng, which speaks slowly itself), a
    little warmer and levelled."""
    voice, speed, pitch = settings[:3]
    synth = settings[3] if len(settings) > 3 else "espeak"
    with tempfile.TemporaryDirectory() as scratch:
        # From a file, so that words starting with "-" are never taken for options.
        text = os.path.join(scratch, "words.txt")
        with open(text, "w", encoding="utf-8") as stream:
            stream.write(words + "\n")
        spoken = os.path.join(scratch, "spoken.wav")
        speak(synth, voice, speed, pitch, text, spoken, where)
        pace = [] if synth == "espeak" else ["tempo", "-s", "%.2f" % (int(speed) / 100.0)]
        temporary = target + ".tmp.wav"
        run(["sox", spoken, "-r", SAMPLE_RATE, "-c", "2", "-b", "16", "-e", "signed-integer", temporary,
             "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.05", "0.5%", "reverse"] + pace +
            ["bass", "+3", "treble", "-2", "pad", "0.05", "0.1", "norm", "-2"], where)
        os.replace(temporary, target)


def make_track(score, target, where):
    """ABC score -> 44100 Hz stereo (render_score) -> MP3 at a constant bit rate without any
    tag (lame)."""
    with tempfile.TemporaryDirectory() as scratch:
        trimmed = render_score(score, scratch, where)
        finished = os.path.join(scratch, "finished.wav")
        run(["sox", trimmed, finished, "fade", "0", "-0", "0.4", "norm", "-1"], where)
        temporary = target + ".tmp"
        run(["lame", "--quiet", "--cbr", "-b", MP3_BITRATE, "-m", "s", "--resample", "44.1", "-t",
             "--noreplaygain", finished, temporary], where)
        os.replace(temporary, target)


# ---------------------------------------------------------------- the build

def load_stamps(path):
    try:
        with open(path, encoding="utf-8") as stream:
            return json.load(stream)
    except (OSError, ValueError):
        return {}


def save_stamps(path, stamps):
    ensure_folder(path)
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as stream:
        json.dump(stamps, stream, indent=1, sort_keys=True)
    os.replace(temporary, path)


def is_current(job, stamps):
    return all(stamps.get(output) == job.key and os.path.exists(output) for output in job.outputs)


def run_jobs(jobs, stamps, workers):
    due = [job for job in jobs if not is_current(job, stamps)]
    if not due:
        return 0
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(job.make): job for job in due}
        for future in concurrent.futures.as_completed(futures):
            job = futures[future]
            try:
                future.result()
            except DataError as error:
                failures.append(str(error))
                continue
            for output in job.outputs:
                stamps[output] = job.key
            label = job.item.name if job.item else os.path.basename(job.outputs[0])
            print("data: made %s" % label, flush=True)
    if failures:
        raise DataError("\n".join(failures))
    return len(due)


def remove_stale(stamps, wanted):
    for output in sorted(set(stamps) - wanted):
        if os.path.exists(output):
            os.remove(output)
            print("data: removed %s" % output)
        del stamps[output]


def lock_work_folder(work):
    """Held until the build ends: a second build of the same checkout waits, then finds the data
    made."""
    os.makedirs(work, exist_ok=True)
    lock = open(os.path.join(work, "lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


def made_by_old_build(folder, old_work):
    """Whether a build folder's own data folder, from before the data was shared, is ours to
    replace: its build's stamps name it as what they made."""
    if not old_work:
        return False
    stamps = load_stamps(os.path.join(old_work, "stamps.json"))
    return stamps.get("_out") == folder


def link_game_folder(link, out, old_work):
    """Points a build's GAME/data_demo at the shared data folder. A folder or a working link a
    user put there (to play another data folder) is never touched; only a folder an earlier build
    made itself, or a link to nothing, is replaced."""
    link = os.path.abspath(link)
    if link == out:
        return
    target = os.path.relpath(out, os.path.dirname(link))
    if os.path.islink(link):
        if os.readlink(link) == target:
            return
        if os.path.exists(link):
            print("data: %s links to %s, not to the data built here; it is left as it is"
                  % (link, os.path.realpath(link)))
            return
    elif os.path.isdir(link):
        if not made_by_old_build(link, old_work):
            raise DataError("%s is a folder this build did not make: move it away, or build with "
                            "-DZAN_DATA=OFF to play it" % link)
        shutil.rmtree(link)
        shutil.rmtree(old_work, ignore_errors=True)
        print("data: replaced the old data folder %s with a link to %s" % (link, out))
    elif os.path.exists(link):
        raise DataError("%s is in the way of the data folder's link" % link)
    os.makedirs(os.path.dirname(link), exist_ok=True)
    temporary = link + ".new"
    if os.path.lexists(temporary):
        os.remove(temporary)
    os.symlink(target, temporary)
    os.replace(temporary, link)


def build(arguments):
    out, work = os.path.abspath(arguments.out), os.path.abspath(arguments.work)
    lock = lock_work_folder(work)
    try:
        build_locked(arguments, out, work)
        if arguments.link:
            link_game_folder(arguments.link, out, arguments.old_work and os.path.abspath(arguments.old_work))
    finally:
        lock.close()


def build_locked(arguments, out, work):
    builder = Builder(os.path.abspath(arguments.tools), out, work)
    stamp_path = os.path.join(work, "stamps.json")
    stamps = load_stamps(stamp_path)
    if stamps.get("_out") != out:
        stamps = {"_out": out}
    jobs = [builder.job(item) for item in read_manifests()]
    made_at = {}
    for job in jobs:
        for output in job.outputs:
            if output in made_at:
                raise DataError("%s: %s is already made at %s" % (job.item.where, output, made_at[output]))
            made_at[output] = job.item.where
    made = 0
    try:
        made += run_jobs(jobs, stamps, arguments.jobs)
        # What the manifests no longer make goes, before the volumes are packed.
        wanted = {output for job in jobs for output in job.outputs}
        wanted.add("_out")
        languages = sorted({job.item.language for job in jobs if job.item.language is not None})
        sound_volumes = ["sounds"] + ["%s/%s/sounds" % (LANGUAGE_FOLDER, code) for code in languages]
        wanted |= {os.path.join(out, name + ".vol") for name in sound_volumes + ["tracks"]}
        remove_stale(stamps, wanted)
        volumes = [builder.volume_job(name, name) for name in sound_volumes] + [builder.volume_job("tracks", "tracks")]
        made += run_jobs(volumes, stamps, arguments.jobs)
    finally:
        save_stamps(stamp_path, stamps)
    checker, _ = builder.tool("datacheck")
    run([checker, out], "datacheck")
    print("data: %s is up to date (%d made)" % (os.path.relpath(out), made))


def sheet_tile(path, scratch):
    """The picture as the sheet shows it: a long font strip wrapped into rows, and a small
    picture (a pointer) shown twice as large, pixel for pixel."""
    size = run(["identify", "-format", "%w %h", path], "contact sheet").stdout.split()
    width, height = int(size[0]), int(size[1])
    if width > 6 * height:
        tile = os.path.join(scratch, os.path.basename(path))
        run(["convert", path, "-crop", "%dx%d" % (width // 5 + 1, height), "+repage", "-background", "none",
             "-append", tile], "contact sheet")
        return tile
    if max(width, height) < 100:
        tile = os.path.join(scratch, os.path.basename(path))
        run(["convert", path, "-filter", "point", "-resize", "200%", tile], "contact sheet")
        return tile
    return path


def contact_sheet(arguments):
    previews = os.path.join(os.path.abspath(arguments.work), "previews")
    files = sorted(os.listdir(previews)) if os.path.isdir(previews) else []
    if not files:
        raise DataError("no pictures yet: run make data first")
    # Pictures of the data folder's top first, then folder by folder.
    files.sort(key=lambda file: ("__" in file, file))
    command = ["montage", "-background", "#efe6d2", "-fill", "#3a2314", "-font", "DejaVu-Sans",
               "-pointsize", "13", "-tile", "6x", "-geometry", "256x192>+10+10"]
    with tempfile.TemporaryDirectory() as scratch:
        for file in files:
            # The label shows the resource name; montage reads a backslash as an escape.
            label = file[:-len(".png")].replace("__", "\\\\")
            command += ["-label", label, sheet_tile(os.path.join(previews, file), scratch)]
        ensure_folder(os.path.abspath(arguments.sheet))
        command.append(arguments.sheet)
        run(command, "contact sheet")
    print("data: contact sheet %s (%d pictures)" % (arguments.sheet, len(files)))


# The dialog whose voices the sample holds, in every language.
SAMPLE_VOICE = "speech\\comets-gameinfo"
SAMPLE_FIGURES = (("Length (seconds)", "seconds"), ("Maximum amplitude", "peak"), ("RMS     amplitude", "rms"))


def voices_sample(arguments):
    """The built voices of one dialog, one WAV a language, for a listener to judge, with what
    sox measures of each: length, peak (1.0 would clip) and loudness."""
    work = os.path.abspath(arguments.work)
    file_name = arguments.voice.replace("\\", "/").lower() + ".wav"
    found = [("base", os.path.join(work, "sounds", file_name))]
    languages = os.path.join(work, LANGUAGE_FOLDER)
    if os.path.isdir(languages):
        for code in sorted(os.listdir(languages)):
            found.append((code, os.path.join(languages, code, "sounds", file_name)))
    found = [(code, path) for code, path in found if os.path.exists(path)]
    if not found:
        raise DataError("no voice %s yet: run make data first" % arguments.voice)
    os.makedirs(arguments.sample, exist_ok=True)
    for code, path in found:
        target = os.path.join(arguments.sample, "%s-%s" % (code, os.path.basename(file_name)))
        with open(path, "rb") as source, open(target, "wb") as copy:
            copy.write(source.read())
        report = run(["sox", path, "-n", "stat"], "voices sample").stderr
        figures = []
        for label, short in SAMPLE_FIGURES:
            match = re.search(re.escape(label) + r":\s+([-0-9.]+)", report)
            figures.append("%s %s" % (short, match.group(1) if match else "?"))
        print("voices: %s  %s" % (os.path.relpath(target), ", ".join(figures)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    build_command = commands.add_parser("build")
    build_command.add_argument("--tools", required=True, help="folder of svg2tga, fontgen, voltool, canenc, datacheck")
    build_command.add_argument("--out", required=True, help="the data_demo folder to build")
    build_command.add_argument("--work", required=True, help="folder for intermediate files")
    build_command.add_argument("--link", help="a build's GAME/data_demo, made a link to --out")
    build_command.add_argument("--old-work", help="that build's own work folder from before the data was shared")
    build_command.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    sheet_command = commands.add_parser("contact-sheet")
    sheet_command.add_argument("--work", required=True)
    sheet_command.add_argument("--sheet", required=True)
    sample_command = commands.add_parser("voices-sample")
    sample_command.add_argument("--work", required=True)
    sample_command.add_argument("--sample", required=True)
    sample_command.add_argument("--voice", default=SAMPLE_VOICE)
    arguments = parser.parse_args()
    try:
        if arguments.command == "build":
            build(arguments)
        elif arguments.command == "voices-sample":
            voices_sample(arguments)
        else:
            contact_sheet(arguments)
    except DataError as error:
        print("data: %s" % error, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
