// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/settings_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Sends settings lookups to a temporary folder by changing two environment variables, and puts
// them back on destruction. A GoogleTest environment holds one such home for the whole run, and a
// test may nest its own, which saves and later restores the outer values. The variables belong to
// the whole process, so homes must end in the reverse order of their making.
constexpr const char* ConfigHomeVariable = "XDG_CONFIG_HOME";
constexpr const char* ConfigDirsVariable = "XDG_CONFIG_DIRS";
constexpr const char* SystemFolder = "system";

// An unset variable and an empty one are kept apart: only the former is unset again.
void PutBack(const char* variable, const std::optional<std::string>& value)
{
    if (value)
        setenv(variable, value->c_str(), 1);
    else
        unsetenv(variable);
}

// Code under test may load the settings without a test asking for it (the program's start-up
// does); this keeps that away from the real user's files.
class PrivateSettingsHome : public ::testing::Environment {
public:
    void SetUp() override { home = std::make_unique<SettingsHome>(); }
    void TearDown() override { home.reset(); }

private:
    std::unique_ptr<SettingsHome> home;
};

// Initialising this variable registers the environment before the tests run; GoogleTest then owns
// the object and deletes it.
[[maybe_unused]] ::testing::Environment* const privateSettingsHome =
    ::testing::AddGlobalTestEnvironment(new PrivateSettingsHome);

} // namespace

SettingsHome::SettingsHome()
{
    if (const char* old = std::getenv(ConfigHomeVariable)) previous = old;
    if (const char* old = std::getenv(ConfigDirsVariable)) previousSystem = old;
    setenv(ConfigHomeVariable, folder.Path().c_str(), 1);
    setenv(ConfigDirsVariable, (folder / SystemFolder).c_str(), 1);
}

// The body runs before `folder` is destroyed, so the variables no longer name the folder when it
// is removed.
SettingsHome::~SettingsHome()
{
    PutBack(ConfigHomeVariable, previous);
    PutBack(ConfigDirsVariable, previousSystem);
}

std::filesystem::path SettingsHome::SystemFile() const
{
    return folder / SystemFolder / "zandoriel" / "settings.ini";
}

void SettingsHome::WriteSystem(const std::string& text) const
{
    folder.Write(std::string(SystemFolder) + "/zandoriel/settings.ini", text);
}

std::filesystem::path SettingsHome::File() const
{
    return folder / "zandoriel" / "settings.ini";
}

// An empty file gives an empty string, not nothing.
std::optional<std::string> SettingsHome::Text() const
{
    std::ifstream in(File(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void SettingsHome::Write(const std::string& text) const
{
    folder.Write("zandoriel/settings.ini", text);
}
