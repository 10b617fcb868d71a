// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "resources/entry_values.h"
#include "support/script_text.h"

namespace {

// What a small reader makes of a script: "(two a b)" reads two numbers, "(real x)" one real
// number and "(name n)" a name of at most 8 characters; each entry read is written down as
// "key=values;".
std::string ReadAll(const std::string& text)
{
    // The lambda's string becomes ReadAll's result, and an exception thrown by a read passes out
    // through it without any partial text.
    return ReadScriptText(text, [](Parser& parser) {
        std::string read;
        // Once OpenBranch succeeds the token is the entry's key, which the tests below compare
        // before any value is read.
        while (parser.OpenBranch()) {
            if (parser.TokenIs("two")) {
                // Two statements fix the order of the reads; as operands of one + expression they
                // could be evaluated in either order, and "(two 3 4)" could come out as 4,3.
                const int first = ReadIntValue(parser);
                const int second = ReadIntValue(parser);
                read += "two=" + std::to_string(first) + "," + std::to_string(second) + ";";
            } else if (parser.TokenIs("real")) {
                char value[32];
                // %g drops trailing zeros, so 2.5 is written as "2.5" and a missing number as "0".
                std::snprintf(value, sizeof value, "%g", ReadFloatValue(parser));
                read += std::string("real=") + value + ";";
            } else if (parser.TokenIs("name")) {
                read += "name=" + ReadStringValue(parser, 8) + ";";
            }
            // Closing skips what the reads left over: in "(two 1 2 3 4)" the 3 and 4 are passed
            // over here, so the loop goes on at the next entry. An entry with an unknown key is
            // skipped whole in the same way.
            parser.CloseBranch();
        }
        return read;
    });
}

// A missing value must not eat into the next entry. In "(two 3)(two 5 6)" the second read meets
// the ")" and gives 0, and the following entry still reads 5 and 6. A word is different: in "(two
// x 7)" the x is used up as 0 and the 7 becomes the second value.
TEST(EntryValuesTest, ValuesLeftOutReadAsZeroOrNoNameAndTheNextEntryStaysWhole)
{
    const struct {
        const char* name;
        const char* text;
        const char* read;
    } cases[] = {
        { "every value given", "(two 3 4) (real 2.5) (name lawn)", "two=3,4;real=2.5;name=lawn;" },
        { "no value", "(two) (name lawn)", "two=0,0;name=lawn;" },
        { "no value, a blank before the end", "(two ) (name lawn)", "two=0,0;name=lawn;" },
        { "the second value left out", "(two 3)(two 5 6)", "two=3,0;two=5,6;" },
        { "a nested entry where values are due", "(two (x 1 2) 7) (name lawn)", "two=0,0;name=lawn;" },
        { "a name left out", "(name)(two 1 2)", "name=;two=1,2;" },
        { "a name left out, a blank before the end", "(name )(two 1 2)", "name=;two=1,2;" },
        { "a quoted parenthesis is a name", "(name \")\") (two 1 2)", "name=);two=1,2;" },
        { "a real number left out", "(real)(real 1.5)", "real=0;real=1.5;" },
        { "a word where a number is due", "(two x 7)", "two=0,7;" },
        { "values beyond those read are skipped", "(two 1 2 3 4) (name a)", "two=1,2;name=a;" },
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.text), c.read) << c.name;
}

// A ")" in place of a value means zero, but the end of the file there throws. In "(two 3" the
// first read gives 3 and the second one throws. The last case breaks the limit of 8 that ReadAll
// passes for names: "abcdefghi" has 9 characters.
TEST(EntryValuesTest, TheFileEndingWhereAValueIsDueIsAnError)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        { "(two", "Parser: Int expected!" },
        { "(two 3", "Parser: Int expected!" },
        { "(real", "Parser: Float expected!" },
        { "(name", "Parser: String expected!" },
        { "(name abcdefghi)", "Parser: String longer than 8 characters: 'abcdefghi...'" },
    };
    for (const auto& c : cases) EXPECT_EQ(GameErrorOf([&] { ReadAll(c.text); }), c.error) << c.text;
}

} // namespace
