// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/entry_values.h"

#include "base/exception.h"

namespace {

// Reads the token of the next value; false when the entry's values have run out.
bool NextValue(Parser& parser, const char* missingMessage)
{
    if (EntryValuesEnded(parser)) return false;
    if (!parser.Next()) throw Exception("%s", missingMessage);
    return !EntryValuesEnded(parser);
}

} // namespace

bool EntryValuesEnded(const Parser& parser) { return parser.TokenIsParenthesis(); }

int ReadIntValue(Parser& parser)
{
    if (!NextValue(parser, "Parser: Int expected!")) return 0;
    return Parser::ToInt(parser.Token());
}

double ReadFloatValue(Parser& parser)
{
    if (!NextValue(parser, "Parser: Float expected!")) return 0.0;
    return Parser::ToFloat(parser.Token());
}

std::string ReadStringValue(Parser& parser, size_t maxLength)
{
    if (!NextValue(parser, "Parser: String expected!")) return {};
    return parser.TokenText(maxLength);
}
