// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exception.h"
#include "resources/languages.h"
#include "resources/resource_path.h"
#include "support/temp_dir.h"

namespace {

// The first variable that is neither null nor empty decides, even when it yields no language: "C"
// in the first place gives "" although the next one says pl_PL. Encoding and modifier are cut off,
// so "pl_PL.UTF-8@euro" becomes "pl_PL".
TEST(Languages, TheDesktopLocaleIsTheFirstSetOfLcAllLcMessagesAndLang)
{
    // A null pointer stands for a variable that is not set, the way getenv reports it; an empty
    // string counts as not set too.
    const struct {
        const char *all, *messages, *lang, *locale;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
        {"", "", "pl_PL.UTF-8@euro", "pl_PL"},
        {nullptr, "pl_PL.UTF-8", "de_DE.UTF-8", "pl_PL"},
        {"fr_FR", "pl_PL.UTF-8", "de_DE.UTF-8", "fr_FR"},
        {"C", "pl_PL", "de_DE", ""},
        {nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "de", "de"},
    };
    for (const auto& c : cases) {
        // Streaming a null const char* is undefined behaviour, so unset variables are printed as
        // "-".
        EXPECT_EQ(DesktopLocale(c.all, c.messages, c.lang), c.locale)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// A locale is matched whole first and then by its language part: de_AT finds "de", while pt_PT
// finds neither "pt_PT" nor "pt" and ends at the base, since pt_BR is another region. A choice
// that is not in the list, such as "fr", gives way to the desktop, and the choice "DE" still finds
// "de".
TEST(Languages, ThePlayersChoiceThenTheDesktopThenTheBaseLanguage)
{
    // The base language stands first, the order in which ReadLanguages returns the list; the cases
    // that match nothing fall back to this "en".
    const std::vector<Language> languages = {{"en", "English"}, {"de", "Deutsch"}, {"pl", "Polski"}, {"pt_BR", "Brasil"}};
    const struct {
        const char *chosen, *locale, *picked;
    } cases[] = {
        {"", "de_DE", "de"},
        {"", "de_AT", "de"},
        {"", "pl", "pl"},
        {"", "pt_BR", "pt_BR"},
        {"", "pt_PT", "en"},
        {"", "fr_FR", "en"},
        {"", "", "en"},
        {"pl", "de_DE", "pl"},
        {"en", "de_DE", "en"},
        {"fr", "de_DE", "de"},
        {"DE", "", "de"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickLanguage(languages, c.chosen, c.locale), c.picked) << c.chosen << " / " << c.locale;
    }
    // With an empty list there is no first entry to fall back to, so the answer is an empty code
    // even though both wishes name one.
    EXPECT_EQ(PickLanguage({}, "de", "de_DE"), "") << "a data folder without languages";
}

class LanguagesFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Enter(); }
    // The language set is kept between calls, as ResolveResource takes none as an argument;
    // without this reset a test's language would reach the tests that run after it.
    void TearDown() override { SetLanguage({}); }

    // Replaces the list with the given text and reads it again, so one test can run many lists in
    // turn. An empty result means that the list was accepted.
    std::string ErrorOf(const std::string& text)
    {
        folder.Write("data_demo/languages.txt", text);
        try {
            ReadLanguages();
        } catch (const Exception& error) {
            return error.Text();
        }
        return "";
    }

    TempDir folder;
};

TEST_F(LanguagesFileTest, ReadsTheBaseFirstAndRefusesBrokenLists)
{
    // This has to run before the first Write, while the folder still has no list; a missing file
    // is no error and gives an empty result.
    EXPECT_TRUE(ReadLanguages().empty()) << "no file: the base language only";
    // The base is written second on purpose, to show that it is moved to the front. The entry with
    // the unknown key is passed over without an error.
    folder.Write("data_demo/languages.txt", "(language \"de\" \"Deutsch\")\n(base \"en\" \"English\")\n(other 1)\n");
    const std::vector<Language> read = ReadLanguages();
    // An ASSERT, because the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].code, "en");
    EXPECT_EQ(read[1].code, "de");
    EXPECT_EQ(read[1].name, "Deutsch");

    // Codes are checked strictly here: "DE" is refused in the file although PickLanguage accepts
    // it as a player's choice. The last case shows that a base without a name is no error.
    const struct {
        const char *text, *error;
    } cases[] = {
        {"(base \"en\" \"English\")\n(language \"../x\" \"Up\")\n",
         "data_demo/languages.txt: \"../x\" is no language code (such as \"de\" or \"pt_BR\")"},
        {"(base \"en\" \"English\")\n(language \"DE\" \"Deutsch\")\n",
         "data_demo/languages.txt: \"DE\" is no language code (such as \"de\" or \"pt_BR\")"},
        {"(base \"en\" \"English\")\n(language \"de\" \"A\")\n(language \"de\" \"B\")\n",
         "data_demo/languages.txt: the language \"de\" is named twice"},
        {"(base \"en\" \"English\")\n(base \"de\" \"Deutsch\")\n", "data_demo/languages.txt: a second base language"},
        {"(language \"de\" \"Deutsch\")\n", "data_demo/languages.txt: no base language"},
        {"(base \"en\")\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

// Shadowing works file by file: the German texts.txt replaces the base one, while sky.tga has no
// German copy and stays with the base. A volume keeps its base path even though a German
// sounds.vol exists; that one is reached through LanguageVolume instead.
TEST_F(LanguagesFileTest, ALanguageFolderShadowsTheFilesItHoldsAndNoVolume)
{
    folder.Write("data_demo/bitmaps/texts.txt", "base");
    folder.Write("data_demo/bitmaps/dialogs/sky.tga", "base");
    folder.Write("data_demo/lang/de/bitmaps/texts.txt", "german");
    folder.Write("data_demo/lang/de/sounds.vol", "german");
    struct Case {
        ResourceKind kind;
        const char* name;
        const char* base;
        const char* german;
    };
    // The second case differs from the first in letter case alone and must find the same file. The
    // path of the volume is expected although no data_demo/sounds.vol is written, so resolving it
    // does not depend on the file being there.
    const Case cases[] = {
        {ResourceKind::TextScript, "bitmaps\\texts", "data_demo/bitmaps/texts.txt", "data_demo/lang/de/bitmaps/texts.txt"},
        {ResourceKind::TextScript, "BITMAPS\\Texts", "data_demo/bitmaps/texts.txt", "data_demo/lang/de/bitmaps/texts.txt"},
        {ResourceKind::Picture, "dialogs\\sky", "data_demo/bitmaps/dialogs/sky.tga", "data_demo/bitmaps/dialogs/sky.tga"},
        {ResourceKind::Volume, "sounds", "data_demo/sounds.vol", "data_demo/sounds.vol"},
    };
    // No language and the base language itself must both resolve to the base files.
    for (const char* code : {"", "en", "de"}) {
        SetLanguage(code, "en");
        for (const Case& c : cases) {
            // The std::string makes this a comparison of text; == between two const char* would
            // compare addresses.
            EXPECT_EQ(ResolveResource(c.kind, c.name), std::string(code) == "de" ? c.german : c.base)
                << code << ": " << c.name;
        }
    }
    SetLanguage("de", "en");
    EXPECT_EQ(LanguageVolume(), "lang\\de\\sounds");
    // Such a code would lead out of the lang folder if it were put into a path, so it must leave
    // no language set for either query.
    SetLanguage("../../etc", "en");
    EXPECT_EQ(ShadowLanguage(), "") << "a code that is no code shadows nothing";
    EXPECT_EQ(LanguageVolume(), "");
}

} // namespace
