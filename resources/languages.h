// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The languages of a data folder. The base data speaks its base language; another language is
// a folder data_demo\lang\<code> that holds only what it changes (its voices in a sounds
// volume of its own, the TEXTS script, pictures that carry words) under the same names as the
// base resources it shadows. data_demo\languages.txt names them, the base first:
//
//     (base "en" "English")
//     (language "de" "Deutsch")
//
// A data folder without the file has its base language only and runs as it always did.
struct Language {
    std::string code; // "de": the folder's name, and what a locale such as de_DE.UTF-8 asks for
    std::string name; // "Deutsch", as the launcher offers it
};

// Reads data_demo\languages.txt: the base language first, then the others in file order. An
// absent file gives an empty list. Throws Exception for a broken file, for a code that is not
// two or three lower-case letters (with "_" and a region, such as "pt_BR") and for a code
// named twice.
std::vector<Language> ReadLanguages();

// The language code the desktop's locale asks for: the first set of LC_ALL, LC_MESSAGES and
// LANG, without its encoding and modifier ("de_DE.UTF-8@euro" gives "de_DE"). "C" and
// "POSIX", like nothing set, ask for none ("").
std::string DesktopLocale(const char* lcAll, const char* lcMessages, const char* lang);
std::string DesktopLocale();

// The language to play among `languages`: the one the player chose when the data has it,
// else the desktop's (its full code, else its language part: "de_AT" finds "de"), else the
// base. "" for an empty list.
std::string PickLanguage(const std::vector<Language>& languages, std::string_view chosen, std::string_view locale);

// From now on loose files are looked for in data_demo\lang\<code> first (see ResolveResource),
// and LanguageVolume names that folder's sounds volume. The base language's code, or "",
// switches shadowing off. A code that is no language code is refused the same way.
void SetLanguage(std::string_view code, std::string_view baseCode = {});
// The shadowing language's code; "" while the base language plays.
const std::string& ShadowLanguage();
// The resource name of the shadowing language's sounds volume ("lang\de\sounds"); "" for none.
std::string LanguageVolume();

// Whether `code` is written as a language code may be: "de", "pol", "pt_BR".
bool IsLanguageCode(std::string_view code);
