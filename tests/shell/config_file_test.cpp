// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "shell/settings.h"
#include "support/temp_dir.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    // A null value unsets the variable instead of setting it to an empty text.
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        // Copied before the change, because setenv and unsetenv may invalidate the text that
        // getenv points to.
        if (const char* old = std::getenv(name)) previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name;
    // Empty when the variable was not set, which makes the destructor unset it again; a variable
    // that was set to "" comes back as "".
    std::optional<std::string> previous;
};

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.Enter();
        // The settings are global, so values loaded by an earlier test would otherwise still be
        // there.
        settings = Settings();
    }

    std::string Home() const { return (dir / "home").string(); }

    // Gives back the message of the exception, or "" when the text loads without one, so an error
    // that fails to appear shows up as a mismatch.
    std::string ErrorOf(const std::string& config)
    {
        dir.Write("config.cfg", config);
        try {
            LoadConfigFile();
        } catch (const Exception& error) {
            return error.Text();
        }
        return "";
    }

    // Must stay above `home`, whose initializer uses it. Members are destroyed in reverse, so the
    // environment is put back before the folder object goes.
    TempDir dir;
    // The path is a temporary that ends with this initializer. That is enough, as setenv copies
    // the value and ScopedEnv does not keep it.
    ScopedEnv home{"HOME", (dir / "home").c_str()};
    // Unset, so that the settings of whoever runs the tests cannot decide where the folder list is
    // looked for.
    ScopedEnv configHome{"XDG_CONFIG_HOME", nullptr};
};

TEST_F(ConfigFileTest, DefaultsWithoutAFile)
{
    // Both flags start at the opposite of their defaults, so the test fails if loading without a
    // file leaves them alone.
    settings.fullscreen = 0;
    settings.showfps = 1;
    LoadConfigFile();
    EXPECT_EQ(settings.fullscreen, 1);
    EXPECT_EQ(settings.showfps, 0);
    EXPECT_EQ(settings.savepath, Home() + "/Pictures/Zandoriel");
}

TEST_F(ConfigFileTest, DefaultSaveFolderIsTheUsersPicturesFolder)
{
    struct Case {
        const char* name;
        std::string file; // relative to the home folder; "" for none
        std::string text;
        // Value of XDG_CONFIG_HOME for this case; null unsets it.
        const char* configHome;
        std::string savepath;
    };
    std::string home = Home();
    // A named string, because the table keeps its c_str(), which must stay valid until the last
    // case has run.
    std::string custom = (dir / "custom").string();
    const std::vector<Case> cases = {
        {"no folder list", "", "", nullptr, home + "/Pictures/Zandoriel"},
        {"a folder below home", ".config/user-dirs.dirs",
         "# XDG_PICTURES_DIR=\"$HOME/Commented\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr,
         home + "/Bilder/Zandoriel"},
        {"an absolute folder", ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pics/\"\n", nullptr,
         "/srv/pics/Zandoriel"},
        {"switched off", ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr,
         home + "/Pictures/Zandoriel"},
        {"a relative folder is no folder", ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"pics\"\n", nullptr,
         home + "/Pictures/Zandoriel"},
        {"the config folder moved", "../custom/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n",
         custom.c_str(), home + "/Fotos/Zandoriel"},
    };
    for (const Case& c : cases) {
        // Both folders go before each case, or a folder list written by an earlier one would still
        // be found by a case that expects the default.
        std::filesystem::remove_all(dir / "home");
        std::filesystem::remove_all(dir / "custom");
        if (!c.file.empty()) dir.Write("home/" + c.file, c.text);
        // Lies over the fixture's own setting for one pass of the loop and puts it back at the end
        // of the pass.
        ScopedEnv config("XDG_CONFIG_HOME", c.configHome);
        LoadConfigFile();
        EXPECT_EQ(settings.savepath, c.savepath) << c.name;
    }
}

TEST_F(ConfigFileTest, ReadsEntries)
{
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        int fullscreen;
        int showfps;
        std::string savepath; // "" keeps the default
    };
    // The longest save folder that is accepted; the Errors test has the first length that is
    // refused, 64.
    std::string longest(63, 'p');
    // The settings are not reset between cases, so each load has to bring back the defaults
    // itself: "keys in any case" leaves showfps at 2, and the next file, which does not name it,
    // must give 0.
    const std::vector<Case> cases = {
        {"both flags", "config.cfg", "(fullscreen 0) (showfps 1)", 0, 1, ""},
        {"keys in any case", "config.cfg", "(FullScreen 0)(SHOWFPS 2)", 0, 2, ""},
        {"a file name in any case", "CONFIG.CFG", "(fullscreen 0)", 0, 0, ""},
        {"a key without a value reads the ) as 0", "config.cfg", "(fullscreen) (showfps 1)", 0, 1, ""},
        {"unknown keys are skipped whole", "config.cfg", "(colours (red 1) (green (x 2)) 5) (showfps 1)", 1, 1,
         ""},
        {"free text and extra values", "config.cfg", "fullscreen 0 (showfps 3 (x) more) (fullscreen 7 8) junk",
         7, 3, ""},
        {"the last entry wins", "config.cfg", "(showfps 1)(showfps 0)(showfps 4)", 1, 4, ""},
        {"numbers as atoi reads them", "config.cfg", "(fullscreen 12abc) (showfps 99999999999)", 12, INT_MAX,
         ""},
        {"Windows line ends", "config.cfg", "(fullscreen 0)\r\n(savepath D:\\Zand)\r\n", 0, 0, "D:/Zand"},
        {"a quoted save folder keeps its blanks", "config.cfg", "(savepath \"C:\\My Pictures\\Zand\")", 1, 0,
         "C:/My Pictures/Zand"},
        {"a save folder of 63 characters", "config.cfg", "(savepath " + longest + ")", 1, 0, longest},
    };
    for (const Case& c : cases) {
        // Where file names are case-sensitive these are two files, and a config.cfg left over
        // could be read in place of the CONFIG.CFG under test.
        std::filesystem::remove(dir / "config.cfg");
        std::filesystem::remove(dir / "CONFIG.CFG");
        dir.Write(c.file, c.text);
        LoadConfigFile();
        EXPECT_EQ(settings.fullscreen, c.fullscreen) << c.name;
        EXPECT_EQ(settings.showfps, c.showfps) << c.name;
        EXPECT_EQ(settings.savepath, c.savepath.empty() ? Home() + "/Pictures/Zandoriel" : c.savepath) << c.name;
    }
}

TEST_F(ConfigFileTest, Errors)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // One character over the limit; the message quotes the first 63 and then adds three dots.
    std::string tooLong(64, 'p');
    const std::vector<Case> cases = {
        {"ends after fullscreen", "(fullscreen", "Parser: Int expected!"},
        {"ends after showfps", "(showfps", "Parser: Int expected!"},
        {"ends after savepath", "(savepath", "Parser: String expected!"},
        {"ends after (", "(fullscreen 0) (", "Parser: File corrupted!"},
        {"ends inside an entry", "(fullscreen 0", "Parser: Cannot find closing branch!"},
        {"a save folder over 63 characters", "(savepath " + tooLong + ")",
         "The save folder in config.cfg is longer than 63 characters: '" + std::string(63, 'p') + "...'"},
        {"a save folder missing", "(savepath)", "The save folder in config.cfg is empty."},
        {"a save folder left empty", "(savepath \"\")", "The save folder in config.cfg is empty."},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.name;
}

} // namespace
