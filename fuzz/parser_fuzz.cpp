// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the script parser the way the game's readers drive it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "resources/parser.h"
#include "base/exception.h"

namespace {

// A stream over the input; fmemopen refuses an empty buffer, so an empty input reads /dev/null.
std::FILE* OpenStream(const uint8_t* data, size_t size)
{
    if (size == 0) return std::fopen("/dev/null", "r");
    return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

void CheckToken(const Parser& parser)
{
    if (parser.Token().size() > Parser::MaxTokenLength) std::abort();
}

// Reads entries as a level script would, nested ones included.
void ReadEntries(Parser& parser, int depth)
{
    while (parser.OpenBranch()) {
        CheckToken(parser);
        if (parser.TokenIs("int")) parser.NextInt();
        if (parser.TokenIs("float")) parser.NextFloat();
        if (parser.TokenIs("name")) parser.NextString(63);
        if (parser.TokenIs("list") && depth < 8) ReadEntries(parser, depth + 1);
        parser.CloseBranch();
        CheckToken(parser);
    }
}

void Run(const uint8_t* data, size_t size, void (*pass)(Parser&))
{
    std::FILE* stream = OpenStream(data, size);
    if (!stream) return;
    try {
        Parser parser(stream);
        pass(parser);
    } catch (const Exception&) {
    }
    std::fclose(stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Run(data, size, [](Parser& parser) { ReadEntries(parser, 0); });
    Run(data, size, [](Parser& parser) {
        while (parser.Next()) {
            CheckToken(parser);
            Parser::ToInt(parser.Token());
            Parser::ToFloat(parser.Token());
        }
    });
    return 0;
}
