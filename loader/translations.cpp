// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/translations.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <libintl.h>
#include <system_error>

// GNU gettext's count of catalogue changes: raising it makes gettext look again after the
// language changed in the middle of the run.
extern "C" int _nl_msg_cat_cntr;

namespace {

namespace fs = std::filesystem;

#ifndef ZAN_LOCALE_DIR
#define ZAN_LOCALE_DIR "/usr/local/share/locale"
#endif

// Beside the program in a build; <prefix>/share/locale for a program installed into
// <prefix>/lib/zandoriel, wherever the prefix was moved; else where the build would install.
std::string CatalogueFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path folder = program.parent_path();
        for (const fs::path& candidate : {folder / "locale", folder.parent_path().parent_path() / "share" / "locale"}) {
            if (fs::is_directory(candidate, error)) return candidate.string();
        }
    }
    return ZAN_LOCALE_DIR;
}

bool bound = false;

void BindCatalogue(const std::string& folder)
{
    bound = true;
    // Messages follow LANGUAGE only under a locale other than plain "C"; C.UTF-8 is always
    // there and keeps the words in UTF-8, whatever locales the system has installed.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::string(messages) == "C" || std::string(messages) == "POSIX")
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(TranslationDomain, folder.c_str());
    bind_textdomain_codeset(TranslationDomain, "UTF-8");
}

} // namespace

void UseCatalogues(const std::string& folder) { BindCatalogue(folder); }

void UseLanguage(const std::string& code)
{
    if (!bound) BindCatalogue(CatalogueFolder());
    // An empty LANGUAGE would let the desktop's own list decide; "C" keeps the words as written.
    setenv("LANGUAGE", code.empty() ? "C" : code.c_str(), 1);
    ++_nl_msg_cat_cntr;
}

const char* Tr(const char* text) { return dgettext(TranslationDomain, text); }
