// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "resources/parser.h"
#include "base/exception.h"
#include "support/temp_dir.h"

namespace {

// A parser over a script written for the test.
class ParserTest : public ::testing::Test {
protected:
    // Opens the script on the fixture's one parser, so a second call starts over with the new
    // text. The reference stays valid as long as the fixture.
    Parser& Over(const std::string& text)
    {
        std::string path = dir.Write("script.txt", text).string();
        EXPECT_TRUE(parser.Open(path));
        return parser;
    }

    std::vector<std::string> Tokens(const std::string& text)
    {
        Over(text);
        // Next returns false at the end of the file, which ends the loop; an empty quoted string
        // is a token of its own and does not.
        std::vector<std::string> tokens;
        while (parser.Next()) tokens.push_back(parser.Token());
        return tokens;
    }

    // The text of the Exception the action throws; "" when it throws none.
    std::string ErrorOf(const std::string& text, const std::function<void(Parser&)>& action)
    {
        try {
            // Over runs inside the try as well, so an exception from opening the script would also
            // be returned as text.
            action(Over(text));
        } catch (const Exception& error) {
            return error.Text();
        }
        return "";
    }

    TempDir dir;
    Parser parser;
};

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(ParserTest, SplitsTokens)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> tokens;
    };
    // The zero byte case passes its length of 11, as a std::string built from the literal alone
    // would stop after "ab". The rest of that line, "cd ef", is dropped and reading goes on at
    // "gh".
    const std::vector<Case> cases = {
        {"parentheses touch words", "(level(speed 3))", {"(", "level", "(", "speed", "3", ")", ")"}},
        {"a string keeps blanks and parentheses", "\"a b (c)\" x", {"a b (c)", "x"}},
        {"a quote inside a word is a character", "key\"q\"x", {"key\"q\"x"}},
        {"every C white space separates", "a\tb\vc\fd e\r\nf", {"a", "b", "c", "d", "e", "f"}},
        {"Windows line ends", "(a 1)\r\n(b 2)\r\n", {"(", "a", "1", ")", "(", "b", "2", ")"}},
        {"an unterminated string stops at its line end", "\"open string\r\nnext", {"open string", "next"}},
        {"the last line needs no line feed", "abcdef\nxy", {"abcdef", "xy"}},
        {"an empty file", "", {}},
        {"an empty string", "\"\" a", {"", "a"}},
        {"high bytes are characters, not blanks", "\xe9t\xe9 \xa0x", {"\xe9t\xe9", "\xa0x"}},
        {"a zero byte ends its line", std::string("ab\0cd ef\ngh", 11), {"ab", "gh"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.name;
}

TEST_F(ParserTest, LongLinesKeepEveryTokenWhole)
{
    // 7-character pieces put a token across the 1019th character, where a line used to be
    // cut in two.
    std::vector<std::string> tokens = Tokens(Repeat("abcdef ", 300));
    // The text is one line of 2100 characters. As 1019 is 145 * 7 + 4, a cut there would split the
    // 146th token into "abcd" and "ef" and give 301 tokens.
    ASSERT_EQ(tokens.size(), 300u);
    for (const std::string& token : tokens) EXPECT_EQ(token, "abcdef");

    // A token of exactly the greatest length is still accepted, and the quotes around a string do
    // not count towards it. Messages tests the length one above.
    std::string longest(Parser::MaxTokenLength, 'x');
    EXPECT_EQ(Tokens(longest + " \"" + longest + "\""), (std::vector<std::string>{longest, longest}));
}

TEST_F(ParserTest, WalksEntries)
{
    // OpenBranch passes over the words in front of the first parenthesis.
    Over("free text before (skip (a (b c)) d)\n"
         "(outer (inner 1) (inner 2.5)) (name \"two words\")");
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.Token(), "skip");
    // Closing from the key counts nested parentheses, so it passes (a (b c)) and d and stops after
    // the entry's own ")". It returns true because more text follows; after the last entry below
    // it returns false.
    EXPECT_TRUE(parser.CloseBranch());

    ASSERT_TRUE(parser.OpenBranch());
    // Keys compare without regard to case: the script says "outer".
    EXPECT_TRUE(parser.TokenIs("OUTER"));
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.NextInt(), 1);
    parser.CloseBranch();
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_DOUBLE_EQ(parser.NextFloat(), 2.5);
    parser.CloseBranch();
    // The nested search stops at the outer entry's ")", which then closes it at once.
    EXPECT_FALSE(parser.OpenBranch());
    EXPECT_EQ(parser.Token(), ")");
    EXPECT_TRUE(parser.CloseBranch());

    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.NextString(), "two words");
    EXPECT_FALSE(parser.CloseBranch());
    EXPECT_FALSE(parser.OpenBranch());
}

TEST_F(ParserTest, EmptyFileHasNoEntries)
{
    // Running out of text while looking for an entry is a plain false, not an error; an exception
    // comes when a "(" has no key after it, as Messages shows.
    EXPECT_FALSE(Over("").OpenBranch());
    EXPECT_FALSE(Over("  \r\n\n just words\n").OpenBranch());
}

// A quoted parenthesis has the same text as a real one, so Token() cannot tell them apart and
// TokenIsParenthesis is needed.
TEST_F(ParserTest, QuotedParenthesesAreText)
{
    Over("\"(\" (name \")\" \"(\" more) (next 4)");
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.Token(), "name");
    EXPECT_EQ(parser.NextString(), ")");
    EXPECT_FALSE(parser.TokenIsParenthesis());
    // The quoted "(" still ahead must not count as a nested entry; if it did, the entry's ")"
    // would close that one and the search would run on through (next 4) to the end of the file.
    parser.CloseBranch();
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.Token(), "next");
    EXPECT_EQ(parser.NextInt(), 4);
}

// NextInt takes the ")" as its token and gives 0. CloseBranch then sees that the entry has already
// ended and reads no further; if it looked for another ")", it would swallow (size 7).
TEST_F(ParserTest, ClosingParenthesisWhereAValueIsDueReadsAsZero)
{
    Over("(speed) (size 7)");
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.NextInt(), 0);
    EXPECT_TRUE(parser.TokenIsParenthesis());
    parser.CloseBranch();
    ASSERT_TRUE(parser.OpenBranch());
    EXPECT_EQ(parser.Token(), "size");
}

TEST_F(ParserTest, Messages)
{
    struct Case {
        const char* name;
        std::string text;
        std::function<void(Parser&)> action;
        std::string message;
    };
    auto open = [](Parser& p) { p.OpenBranch(); };
    auto openThenClose = [](Parser& p) {
        p.OpenBranch();
        p.CloseBranch();
    };
    // The returned lambda copies read, since the parameter is gone by the time the action runs.
    auto openThen = [](std::function<void(Parser&)> read) {
        return [read](Parser& p) {
            p.OpenBranch();
            read(p);
        };
    };
    // One character over the limit, the shortest token that must be refused.
    std::string tooLong(Parser::MaxTokenLength + 1, 'x');
    // An opening needs a key: "words (" fails in OpenBranch itself, while "(key" opens and fails
    // at the read or the close that follows. Messages quote at most the first 40 characters of a
    // token that is too long, so "abcdef" appears whole.
    const std::vector<Case> cases = {
        {"file ends after (", "words (", open, "Parser: File corrupted!"},
        {"file ends after a key", "(key", openThenClose, "Parser: Cannot find closing branch!"},
        {"file ends inside a nested entry", "(key (a b) (c", openThenClose,
         "Parser: Cannot find closing branch!"},
        {"a quoted ) closes nothing", "(key \")\"", openThenClose, "Parser: Cannot find closing branch!"},
        {"int", "(key", openThen([](Parser& p) { p.NextInt(); }), "Parser: Int expected!"},
        {"float", "(key", openThen([](Parser& p) { p.NextFloat(); }), "Parser: Float expected!"},
        {"string", "(key", openThen([](Parser& p) { p.NextString(); }), "Parser: String expected!"},
        {"a string over the reader's limit", "(key abcdef)", openThen([](Parser& p) { p.NextString(5); }),
         "Parser: String longer than 5 characters: 'abcdef...'"},
        {"a word over 1019 characters", tooLong, [](Parser& p) { p.Next(); },
         "Parser: Token longer than 1019 characters: '" + std::string(40, 'x') + "...'"},
        {"a string over 1019 characters", "\"" + tooLong + "\"", [](Parser& p) { p.Next(); },
         "Parser: Token longer than 1019 characters: '" + std::string(40, 'x') + "...'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text, c.action), c.message) << c.name;
}

// Conversion takes the leading number and ignores the rest, so "-7x" is -7, and text without a
// number is 0. Values out of range stop at the nearest limit: 99999999999 becomes INT_MAX, and
// 1e39, which a double could hold, becomes FLT_MAX because that is about 3.4e38. "nan" becomes 0,
// so no NaN gets into the values read.
TEST(ParserValues, ConvertLikeAtoiAndAtofWithoutOverflow)
{
    struct IntCase {
        const char* text;
        int value;
    };
    const std::vector<IntCase> ints = {
        {"12", 12}, {"-7x", -7}, {" +5", 5}, {"abc", 0}, {")", 0}, {"", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX},
    };
    for (const IntCase& c : ints) EXPECT_EQ(Parser::ToInt(c.text), c.value) << c.text;

    struct FloatCase {
        const char* text;
        double value;
    };
    const std::vector<FloatCase> floats = {
        {"2.5", 2.5}, {"-0.25e1", -2.5}, {"x", 0.0}, {"1e400", FLT_MAX}, {"-1e400", -FLT_MAX},
        {"1e39", FLT_MAX}, {"nan", 0.0}, {"inf", FLT_MAX},
    };
    for (const FloatCase& c : floats) EXPECT_DOUBLE_EQ(Parser::ToFloat(c.text), c.value) << c.text;
}

TEST(ParserStream, ReadsAnOpenStreamAndNothingWithoutOne)
{
    Parser none;
    // A parser without a stream acts like one at the end of its file.
    EXPECT_FALSE(none.Next());
    EXPECT_FALSE(none.OpenBranch());

    TempDir dir;
    EXPECT_FALSE(none.Open((dir / "missing.txt").string()));
    // A folder needs its own case, because on Linux fopen can open one for reading and the failure
    // shows up at the first read.
    std::filesystem::create_directories(dir / "folder.txt");
    EXPECT_FALSE(none.Open((dir / "folder.txt").string()));

    std::FILE* stream = std::fopen(dir.Write("s.txt", "(a 1)").c_str(), "r");
    ASSERT_NE(stream, nullptr);
    {
        // The inner scope ends the parser while the stream is still open. The test closes the
        // stream itself afterwards, so a parser built on a stream must leave it open: closing it
        // twice is undefined behaviour.
        Parser parser(stream);
        ASSERT_TRUE(parser.OpenBranch());
        EXPECT_EQ(parser.NextInt(), 1);
    }
    std::fclose(stream);
}

} // namespace
