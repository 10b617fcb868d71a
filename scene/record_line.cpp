// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/record_line.h"

#include <climits>

namespace {

// Small parsers for the text of scene file lines. ScanInt eats a number from the front of the
// caller's view, and ScanIntPair runs it twice on a view of its own, with a comma between. Blanks
// and digits are fixed ASCII sets, so the locale has no say.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool TakeKey(std::string_view line, std::string_view key, std::string_view& value)
{
    if (!line.starts_with(key)) return false;
    // Still a view into the line, valid only as long as the line's text is.
    value = line.substr(key.size());
    return true;
}

std::string BoundedCopy(std::string_view value, size_t capacity)
{
    return std::string(value.substr(0, capacity));
}

bool ScanInt(std::string_view& text, int& value)
{
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !IsDigit(text[at])) return false;
    // Growth stops past 2147483649, so neither this nor its negation can overflow: 99999999999
    // stops at 9999999999 and is clamped to 2147483647.
    long long magnitude = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        // Past the int range the number only saturates; keep reading its digits.
        if (magnitude <= static_cast<long long>(INT_MAX) + 1) magnitude = magnitude * 10 + (text[at] - '0');
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX) signedValue = INT_MAX;
    if (signedValue < INT_MIN) signedValue = INT_MIN;
    value = static_cast<int>(signedValue);
    text.remove_prefix(at);
    return true;
}

bool ScanIntPair(std::string_view text, int& first, int& second)
{
    if (!ScanInt(text, first)) return false;
    // A blank before the comma fails here, so "12 ,34" sets only the first number.
    if (text.empty() || text.front() != ',') return false;
    text.remove_prefix(1);
    return ScanInt(text, second);
}
