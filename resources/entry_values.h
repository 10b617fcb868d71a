// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "resources/parser.h"

// The values of one entry, "(key 3 4)", read the one way every script reader reads them:
//
//     while (parser.OpenBranch()) {
//         if (parser.TokenIs("block")) { column = ReadIntValue(parser); row = ReadIntValue(parser); }
//         parser.CloseBranch();
//     }
//
// A value the entry leaves out, because its ")" (or a nested entry's "(") comes where the
// value is due, reads as 0, or as the empty text for a name: a parenthesis is structure, never
// a picture's name. The parenthesis stays the current token and every later value of the same
// entry is left out too, so nothing is read past it: CloseBranch still closes the entry, and
// the next entry is never swallowed as this one's values.
//
// The file ending where a value is due is an error: "Parser: Int expected!", "Parser: Float
// expected!" or "Parser: String expected!". A token that is not a number reads as 0.
int ReadIntValue(Parser& parser);
double ReadFloatValue(Parser& parser);
// A name longer than `maxLength` (the reader's own limit) is refused, not cut.
std::string ReadStringValue(Parser& parser, size_t maxLength = Parser::MaxTokenLength);

// Whether the current entry's values have run out: its ")" or a nested "(" was met where a
// value was due. Readers use it where a left-out value must keep what an earlier level gave.
bool EntryValuesEnded(const Parser& parser);
