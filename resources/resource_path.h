// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every kind of content the game loads, numbered as the data tools number them. Entry kinds
// (MusicEntry, SoundEntry) name an entry inside a volume; every other kind is a loose file
// below the data folder.
enum class ResourceKind : int {
    Volume = 0,       // data_demo\%s.vol
    Canner = 1,       // data_demo\can\%s.can
    MusicFile = 2,    // data_demo\music\%s.mp3
    MusicEntry = 3,   // %s.mp3, inside the "tracks" volume
    Picture = 4,      // data_demo\bitmaps\%s.tga
    SoundFile = 5,    // data_demo\sounds\%s.wav
    SoundEntry = 6,   // %s.wav, inside the "sounds" volume
    ActiveScreen = 7, // data_demo\ascreen\%s.as
    Switch = 8,       // data_demo\bitmaps\train\%s.swt
    Melody = 9,       // data_demo\music\%s.mel
    Video = 10,       // data_demo\avi\%s.avi
    Animation = 11,   // data_demo\bitmaps\%s.anm
    TextScript = 12,  // data_demo\%s.txt
};

// The longest path a resource may have; a longer name is refused, never cut short.
constexpr size_t MaxResourcePathLength = 1999;

// The path of a resource as the data spells it: backslashes, relative to the game folder
// ("mouse" as a Picture gives data_demo\bitmaps\mouse.tga; "click1" as a SoundEntry gives
// click1.wav). A kind outside the table gives "".
// Throws Exception when the name would leave the data folder (see CheckResourceName) or the
// path would be longer than MaxResourcePathLength.
std::string ResourcePath(ResourceKind kind, std::string_view name);

// The file on disk that holds a loose-file resource, for opening it right away:
//     std::string path = ResolveResource(ResourceKind::TextScript, "bitmaps\\train\\level01");
//     FILE* file = std::fopen(path.c_str(), "r");   // -> "data_demo/bitmaps/train/level01.txt"
// Backslashes become "/", and each folder and file name is taken as written when it exists,
// else matched without regard to ASCII letter case within its folder (the data comes from a
// case-insensitive file system and spells one folder in several ways).
// A name that matches nothing still gives a path (the unmatched part as written), so the
// caller's open fails and the caller reports it with its own message and that path.
// While a language shadows the base (SetLanguage, resources/languages.h), a file of the same
// name in its folder data_demo\lang\<code> is taken first: data_demo/lang/de/bitmaps/texts.txt
// for the TEXTS script in German. Volumes are the exception: the base ones always open.
// Throws Exception for a name that would leave the data folder, for an over-long name, and
// for the entry kinds, which are not files. A kind outside the table gives "".
std::string ResolveResource(ResourceKind kind, std::string_view name);

// The same matching for any path relative to the game folder, written with "\" or "/"
// (for example "config.cfg"). The path is trusted: check outside input first.
std::string ResolveGamePath(std::string_view path);

// Throws Exception unless `name` stays inside the folder it is looked up in: no ".." folder,
// no absolute path, no drive letter, no zero byte.
void CheckResourceName(std::string_view name);
