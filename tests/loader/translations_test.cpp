// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "loader/translations.h"
#include "support/built_game.h"

namespace {

// The catalogues built from loader/po beside the programs, as the launcher of a build finds them.
TEST(LauncherTranslations, TheDialogsWordsComeFromTheCatalogueOfTheLanguage)
{
    UseCatalogues((BuiltGameDir() / "locale").string());
    const struct {
        const char* language;
        const char* text;
        const char* shown;
    } cases[] = {
        {"de", "Music", "Musik"},
        {"de_AT", "Options", "Einstellungen"},
        {"pl", "High quality graphics", "Grafika wysokiej jako\u015bci"},
        {"pl_PL", "Language", "J\u0119zyk"},
        {"en", "Music", "Music"},
        {"fr", "Music", "Music"},
        {"", "Music", "Music"},
        {"de", "not in any catalogue", "not in any catalogue"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        EXPECT_STREQ(Tr(c.text), c.shown) << c.language << ": " << c.text;
    }
    UseLanguage("");
}

} // namespace
