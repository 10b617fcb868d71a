// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/domino/domino_map.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace domino;

namespace {

// Parses level text in memory under the fixed name "map01", which is why the domino error messages
// expected below end in ": map01". Errors are thrown on to the caller; ErrorOf turns them into
// text.
DominoLevel Read(const std::string& text)
{
    return ReadScriptText(text, [&](Parser& p) { return ReadDominoLevel(p, "map01"); });
}

// Gives the message of the error that reading `text` raises, or an empty string when it reads
// without one. The level itself is dropped.
std::string ErrorOf(const std::string& text)
{
    return GameErrorOf([&] { Read(text); });
}

std::string Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

} // namespace

TEST(DominoMapTest, ReadsEveryKeyInFileOrder)
{
    // The keys are in mixed case and the line ends differ on purpose, and neither may matter. The
    // unknown entry has to be skipped with everything nested in it: if its inner (piece 3) were
    // read, there would be five pieces.
    const DominoLevel level = Read(
        "(BACKGROUND \"bkg01\")\r\n"
        "(blocked 0 0) (blocked 6 3) (blocked 16 0) (blocked -1 5) (blocked 4 12)\n"
        "(piece 0) (piece 4)\n"
        "(piece_set 5 7 0) (unknown (piece 3))\n"
        "(Piece_Set 6 8 11)\n");
    EXPECT_EQ(level.background, "bkg01");
    // An assertion that stops the test, because the loop below indexes the pieces.
    ASSERT_EQ(level.pieces.size(), 4u);
    // The blocked tray cell (0, 0) sends the first piece to (1, 0); the long one finds (2, 0).
    const std::vector<std::vector<int>> expected { { 0, InTray, 1, 0 }, { 4, InTray, 2, 0 }, { 5, OnSite, 7, 0 }, { 6, OnSite, 8, 11 } };
    for (size_t i = 0; i < expected.size(); ++i) {
        const Piece& p = level.pieces[i];
        EXPECT_EQ((std::vector<int> { p.type, p.state, p.column, p.row }), expected[i]) << "piece " << i;
    }
    EXPECT_EQ(level.At(0, 0), BlockedCell);
    EXPECT_EQ(level.At(6, 3), BlockedCell);
    // Cells hold the index into `pieces`, and tray and site pieces share one numbering in file
    // order. So the two pieces from "piece" are 0 and 1, and the first "piece_set" is 2.
    EXPECT_EQ(level.At(1, 0), 0);
    EXPECT_EQ(level.At(2, 0), 1);
    EXPECT_EQ(level.At(3, 0), 1);
    EXPECT_EQ(level.At(7, 0), 2);
    EXPECT_EQ(level.At(7, 1), 2) << "type 5 covers the cell below";
    EXPECT_EQ(level.At(8, 11), 3);
    EXPECT_EQ(level.At(9, 11), 3) << "types above 5 cover the cell to the right";
    // Counting over the whole grid also catches an entry off the grid that landed in some other
    // cell. Of the five blocked entries, (16, 0), (-1, 5) and (4, 12) lie outside the 16 by 12
    // cells, which leaves two.
    int blocked = 0;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) blocked += level.At(column, row) == BlockedCell;
    }
    EXPECT_EQ(blocked, 2) << "blocked cells off the grid are ignored";
}

// The tray is four columns by twelve rows; a piece takes the first place that lies wholly in
// it, and is left out when there is none.
TEST(DominoMapTest, TrayPlacesStayInsideTheTray)
{
    // Eleven blocked rows leave only row 11: a vertical piece no longer fits.
    std::string blocked;
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < TrayColumns; ++column) blocked += "(blocked " + std::to_string(column) + " " + std::to_string(row) + ")";
    }
    // The vertical piece needs two rows and is dropped without an error, so the single piece after
    // it becomes the only one, with index 0.
    DominoLevel level = Read(blocked + "(piece 5) (piece 1)");
    ASSERT_EQ(level.pieces.size(), 1u);
    EXPECT_EQ(level.pieces.back().type, 1);
    EXPECT_EQ(level.pieces.back().row, 11);
    EXPECT_EQ(level.pieces.back().column, 0);

    // Three single pieces in row 0: a long piece does not lie across columns 3 and 4.
    level = Read("(piece 0) (piece 0) (piece 0) (piece 4)");
    // The places are tried along a row before the next row begins. After three single pieces only
    // column 3 is free in row 0, and its right neighbour belongs to the site, so the long piece
    // starts row 1.
    EXPECT_EQ(level.pieces[3].row, 1);
    EXPECT_EQ(level.pieces[3].column, 0);
    EXPECT_EQ(level.At(4, 0), EmptyCell);

    // A full tray takes nothing more, and no cell of the site.
    level = Read(Repeat("(piece 4)", 24) + "(piece 2)");
    // The tray has 4 x 12 = 48 cells, which 24 long pieces fill exactly. The single piece after
    // them finds no place. The count stays below the limit of 32, so no error is raised either.
    EXPECT_EQ(level.pieces.size(), 24u);
    for (int column = TrayColumns; column < Columns; ++column) EXPECT_EQ(level.At(column, 0), EmptyCell);
}

TEST(DominoMapTest, MissingValuesReadAsZero)
{
    // A later background replaces an earlier one, even when it has no name: the last entry clears
    // the "x" before it. In (blocked 7) only the row is missing, which gives (7, 0).
    DominoLevel level = Read("(piece) (blocked 7) (background) (background x) (background)");
    EXPECT_EQ(level.background, "") << "an entry without a name is no name, and eats no other entry";
    ASSERT_EQ(level.pieces.size(), 1u);
    EXPECT_EQ(level.pieces[0].type, 0);
    EXPECT_EQ(level.At(7, 0), BlockedCell);
    // "(key)" and "(key )" leave the entry after whole.
    for (const char* gap : { "", " " }) {
        const std::string g = gap;
        // The named background comes last on purpose. If a key without values read on past its
        // bracket, it would swallow part of the next entry and the name would be lost. The blocked
        // cell is (0, 0), so the piece goes to the next place.
        level = Read("(blocked" + g + ") (piece" + g + ") (background" + g + ") (background bkg)");
        EXPECT_EQ(level.background, "bkg") << gap;
        EXPECT_EQ(level.pieces.size(), 1u) << gap;
        EXPECT_EQ(level.At(0, 0), BlockedCell) << gap;
        level = Read("(piece_set" + g + ") (background bkg)");
        EXPECT_EQ(level.background, "bkg") << gap;
        ASSERT_EQ(level.pieces.size(), 1u) << gap;
        // The cell holds index 0: a "piece_set" without values lays a type 0 piece at column 0,
        // row 0.
        EXPECT_EQ(level.At(0, 0), 0) << gap;
    }
    level = Read("(piece_set 5)");
    ASSERT_EQ(level.pieces.size(), 1u);
    EXPECT_EQ(level.At(0, 1), 0) << "a type 5 at column 0, row 0";
    // The state follows from where the piece lies, not from the key: a "piece_set" in a tray
    // column is a tray piece.
    EXPECT_EQ(level.pieces[0].state, InTray);
}

TEST(DominoMapTest, RefusesWhatTheGridCannotHold)
{
    // A "piece" without room is left out quietly, but a "piece_set" without room is an error,
    // since the file names its exact cell. The 33 single pieces would fit into the tray's 48
    // cells, so it is the limit that refuses them. The cases at 2147483647 matter because adding 1
    // for the second cell would overflow an int, which is undefined behaviour in C++; the bounds
    // have to be tested without that sum.
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        { "33 pieces", Repeat("(piece 0)", 33), "Bad domino map - more than 32 pieces: map01" },
        { "33 with piece_set", Repeat("(piece 0)", 32) + "(piece_set 0 10 10)", "Bad domino map - more than 32 pieces: map01" },
        { "negative type", "(piece -1)", "Bad domino map - no piece of type -1: map01" },
        { "type 100", "(piece_set 100 5 5)", "Bad domino map - no piece of type 100: map01" },
        { "off the right", "(piece_set 4 15 0)", "Bad domino map - piece_set at 15 0 does not fit on free cells: map01" },
        { "off the bottom", "(piece_set 5 8 11)", "Bad domino map - piece_set at 8 11 does not fit on free cells: map01" },
        { "off the top", "(piece_set 0 8 -1)", "Bad domino map - piece_set at 8 -1 does not fit on free cells: map01" },
        { "a long piece at the int's last row", "(piece_set 5 14 2147483647)",
          "Bad domino map - piece_set at 14 2147483647 does not fit on free cells: map01" },
        { "a long piece at the int's last column", "(piece_set 4 2147483647 3)",
          "Bad domino map - piece_set at 2147483647 3 does not fit on free cells: map01" },
        { "across the tray's edge", "(piece_set 4 3 0)", "Bad domino map - piece_set at 3 0 does not fit on free cells: map01" },
        { "onto a piece", "(piece_set 4 6 0) (piece_set 0 7 0)", "Bad domino map - piece_set at 7 0 does not fit on free cells: map01" },
        { "onto a blocked cell", "(blocked 9 9) (piece_set 5 9 8)", "Bad domino map - piece_set at 9 8 does not fit on free cells: map01" },
        { "blocked onto a piece", "(piece_set 4 6 0) (blocked 7 0)", "Bad domino map - blocked at 7 0 covers a piece: map01" },
        { "file ends in a number", "(piece_set 4 6", "Parser: Int expected!" },
        { "file ends in a name", "(background", "Parser: String expected!" },
        { "unclosed entry", "(piece 1", "Parser: Cannot find closing branch!" },
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
    // Blocking a cell again is harmless, unlike blocking one that a piece covers.
    EXPECT_EQ(ErrorOf("(blocked 4 4) (blocked 4 4)"), "") << "a cell blocked twice is still just blocked";
}

TEST(DominoMapTest, MissingLevelFileNamesItsPath)
{
    // In the fresh directory level 1 has no file, so the existence test answers false and loading
    // must throw.
    TempDir dir;
    dir.Enter();
    EXPECT_FALSE(DominoLevelExists(1));
    try {
        LoadDominoLevel(1);
        // Without this, a load that threw nothing would pass the test.
        FAIL() << "no error";
    } catch (const Exception& error) {
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the message begins with the text.
        EXPECT_EQ(std::string(error.Text()).rfind("Cannot read script file: ", 0), 0u) << error.Text();
        EXPECT_NE(std::string(error.Text()).find("map01"), std::string::npos) << error.Text();
    }
}
