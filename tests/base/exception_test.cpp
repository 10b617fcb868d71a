// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "base/string_table.h"

namespace {

// Checks that Exception fills in its message printf-style and keeps at most 254 characters, and
// that LoadText finds fixed texts by number, with an empty string for the numbers just outside 1
// to 8.
TEST(Exception, FormatsAndCutsAt254Characters)
{
    EXPECT_STREQ(Exception("%s: %s", LoadText(TextCannotLoadBitmap), "mouse").Text(),
                 "Cannot Load Bitmap: mouse");
    std::string longText(400, 'x');
    Exception cut("%s", longText.c_str());
    // Of the 400 characters put in, the last 146 are dropped.
    EXPECT_EQ(std::string(cut.Text()), std::string(254, 'x'));
}

TEST(LoadText, HoldsTheEightTexts)
{
    EXPECT_STREQ(LoadText(1), "DirectDrawCreateEx FAILED");
    EXPECT_STREQ(LoadText(6), "CreateClipper FAILED");
    EXPECT_STREQ(LoadText(8), "Cannot Load Music");
    EXPECT_STREQ(LoadText(0), "");
    EXPECT_STREQ(LoadText(9), "");
}

} // namespace
