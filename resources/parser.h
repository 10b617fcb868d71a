// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// The tokenizer every text file of the game is read with: tokens separated by white space,
// "(" and ")" as tokens of their own, double-quoted strings as one token without the quotes,
// and parenthesised entries that begin with a key:
//
//     Parser parser;
//     if (!parser.Open(path)) throw Exception("Cannot read script file: %s", path.c_str());
//     while (parser.OpenBranch()) {
//         if (parser.TokenIs("speed")) speed = parser.NextInt();
//         parser.CloseBranch();          // also skips values nobody read
//     }
//
// Lines may end in "\r\n". A quoted "(" or ")" is text, never structure. A token longer than
// MaxTokenLength characters is refused rather than split into two.
class Parser {
public:
    static constexpr size_t MaxTokenLength = 1019;

    // A parser with no file: it finds no tokens.
    Parser() = default;
    // Reads an open text stream, which the caller closes after the parser is done with it.
    explicit Parser(std::FILE* stream) : file(stream) {}
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Opens the text file at `path` for this parser, which closes it when it goes away.
    // False when it cannot be opened: the reader throws its own message.
    bool Open(const std::string& path);

    // Reads the next token; false at the end of the file (the token then stays as it was).
    bool Next();
    // Finds the next entry and reads its key into the token. False when a ")" (the end of
    // the enclosing entry, left as the token) or the end of the file comes first.
    // Throws "Parser: File corrupted!" when the file ends right after "(".
    bool OpenBranch();
    // Skips to the end of the current entry, nested entries included, and reads the token
    // after it; returns that read's result. Throws "Parser: Cannot find closing branch!" when
    // the file ends first.
    bool CloseBranch();

    const std::string& Token() const { return token; }
    // Whether the token is `word`, ignoring ASCII letter case.
    bool TokenIs(std::string_view word) const;
    // Whether the token is an unquoted "(" or ")", which a reader takes where a value is due
    // when the value is missing.
    bool TokenIsParenthesis() const { return IsOpening() || IsClosing(); }

    // Reads the next token as a value. When the file ends instead, they throw
    // "Parser: Int expected!", "Parser: Float expected!" and "Parser: String expected!".
    int NextInt();
    double NextFloat();
    // A string longer than `maxLength` (the reader's own limit) is refused, not cut.
    std::string NextString(size_t maxLength = MaxTokenLength);
    // The current token as a string value, refused like NextString's when it is too long.
    std::string TokenText(size_t maxLength = MaxTokenLength) const;

    // The leading decimal number of a token, as atoi reads it; 0 when there is none, and
    // clamped to the int range when it is larger.
    static int ToInt(const std::string& text);
    // The leading real number of a token, as atof reads it; 0 when there is none, clamped to
    // the float range, and 0 for "nan".
    static double ToFloat(const std::string& text);

private:
    struct FileCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    bool ReadLine();
    bool IsOpening() const { return !quoted && token == "("; }
    bool IsClosing() const { return !quoted && token == ")"; }
    void SetToken(size_t start, size_t end, bool isQuoted);

    std::unique_ptr<std::FILE, FileCloser> ownedFile;
    std::FILE* file = nullptr;
    // The current line, without its line break; the buffer is getline's.
    char* lineBuffer = nullptr;
    size_t lineCapacity = 0;
    std::string_view line;
    size_t position = 0;
    std::string token;
    bool quoted = false;
};
