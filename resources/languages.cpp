// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/languages.h"

#include <cstdlib>

#include "base/ascii_name.h"
#include "base/exception.h"
#include "resources/parser.h"
#include "resources/resource_path.h"

namespace {

constexpr const char* LanguagesScript = "languages";
constexpr const char* LanguageFolder = "lang\\";
// A longer name is cut to this many bytes, not refused.
constexpr size_t MaxNameLength = 63;
// A list longer than this is no list of languages but a broken file.
constexpr size_t MaxLanguages = 64;

// Empty while the base language plays. SetLanguage is its only writer and stores nothing that
// IsLanguageCode refuses, so LanguageVolume can build a path from it unchecked.
std::string shadowLanguage;

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A variable set to the empty text counts as not set, like a null from getenv.
bool IsSet(const char* value) { return value && *value; }

// Expects the entry's key as the current token. When the name is left out, the parenthesis met
// instead stays the current token, so that the caller's CloseBranch still sees it.
Language ReadEntry(Parser& parser, const std::string& path)
{
    // In an entry without a code, "(base)", this takes the ")" as the code, and the check below
    // then refuses it.
    Language language { parser.NextString(), {} };
    // The name may be left out: the list then shows the code.
    if (parser.Next() && !parser.TokenIsParenthesis()) language.name = parser.Token().substr(0, MaxNameLength);
    if (!IsLanguageCode(language.code)) {
        throw Exception("%s: \"%.20s\" is no language code (such as \"de\" or \"pt_BR\")", path.c_str(),
                        language.code.c_str());
    }
    if (language.name.empty()) language.name = language.code;
    return language;
}

} // namespace

bool IsLanguageCode(std::string_view code)
{
    // The count of letters before the "_", or the whole length without one. "pt_BR" gives 2 and
    // must then be exactly 2 + 3 characters long; "de_" fails that test before the region letters
    // are indexed.
    const size_t letters = code.find('_') == std::string_view::npos ? code.size() : code.find('_');
    if (letters < 2 || letters > 3) return false;
    for (size_t i = 0; i < letters; ++i) {
        if (!IsLower(code[i])) return false;
    }
    if (letters == code.size()) return true;
    return code.size() == letters + 3 && IsUpper(code[letters + 1]) && IsUpper(code[letters + 2]);
}

std::vector<Language> ReadLanguages()
{
    const std::string path = ResolveGamePath(ResourcePath(ResourceKind::TextScript, LanguagesScript));
    Parser parser;
    if (!parser.Open(path)) return {};
    std::vector<Language> languages;
    bool hasBase = false;
    while (parser.OpenBranch()) {
        const bool base = parser.TokenIs("base");
        // An entry with any other key is passed over by CloseBranch.
        if (base || parser.TokenIs("language")) {
            if (base && hasBase) throw Exception("%s: a second base language", path.c_str());
            Language language = ReadEntry(parser, path);
            for (const Language& known : languages) {
                if (known.code == language.code) {
                    throw Exception("%s: the language \"%s\" is named twice", path.c_str(), language.code.c_str());
                }
            }
            // Tested before the insertion, so 64 languages are accepted and the 65th throws.
            if (languages.size() == MaxLanguages) throw Exception("%s: too many languages", path.c_str());
            // The base goes to the front wherever it stands in the file, because PickLanguage
            // falls back on the first element.
            languages.insert(base ? languages.begin() : languages.end(), std::move(language));
            hasBase = hasBase || base;
        }
        // Moves past this entry's ")". Left as the current token, it would make OpenBranch end the
        // list here.
        parser.CloseBranch();
    }
    if (!languages.empty() && !hasBase) throw Exception("%s: no base language", path.c_str());
    return languages;
}

std::string DesktopLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    // Only the first variable that is set counts: LC_ALL=C asks for no language even when LANG
    // names one.
    const char* chosen = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    if (!IsSet(chosen)) return {};
    std::string_view locale(chosen);
    // Cut before the comparison below, so that "C.UTF-8" is recognised as "C".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    return std::string(locale);
}

std::string DesktopLocale()
{
    return DesktopLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// Codes are compared without regard to case, but the result is the list's own spelling, which
// names the folder.
std::string PickLanguage(const std::vector<Language>& languages, std::string_view chosen, std::string_view locale)
{
    if (languages.empty()) return {};
    auto find = [&](std::string_view code) -> const Language* {
        if (code.empty()) return nullptr;
        for (const Language& language : languages) {
            if (SameNameIgnoringCase(language.code, code)) return &language;
        }
        return nullptr;
    };
    if (const Language* found = find(chosen)) return found->code;
    if (const Language* found = find(locale)) return found->code;
    // "de_AT" is cut to "de". It does not work the other way round: "pt" does not find "pt_BR".
    if (const Language* found = find(locale.substr(0, locale.find('_')))) return found->code;
    return languages.front().code;
}

void SetLanguage(std::string_view code, std::string_view baseCode)
{
    if (code.empty() || code == baseCode || !IsLanguageCode(code)) {
        shadowLanguage.clear();
        return;
    }
    shadowLanguage = std::string(code);
}

const std::string& ShadowLanguage() { return shadowLanguage; }

std::string LanguageVolume()
{
    if (shadowLanguage.empty()) return {};
    return LanguageFolder + shadowLanguage + "\\sounds";
}
