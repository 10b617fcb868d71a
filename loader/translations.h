// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The launcher's words in the player's language, from the gettext catalogue
// "zandoriel-loader" (made from loader/po/<code>.po; installed as
// share/locale/<code>/LC_MESSAGES/zandoriel-loader.mo). The catalogues are looked for beside
// the program first (locale/ in the game folder of a build), then where they are installed.
constexpr const char* TranslationDomain = "zandoriel-loader";

// Words from now on in `code` ("de", "pl_PL"); the base language, a language without a
// catalogue and "" give the words as written. Works whether or not the system has a locale of
// that language installed: only the catalogue is needed.
void UseLanguage(const std::string& code);

// Takes the catalogues from `folder` (holding <code>/LC_MESSAGES/zandoriel-loader.mo) instead.
void UseCatalogues(const std::string& folder);

// The words of `text` in the language in use.
const char* Tr(const char* text);

// Marks a text for the catalogue without translating it where it is written.
#define TR_NOOP(text) text
