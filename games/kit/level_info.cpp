// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/level_info.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "graphics/display.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "base/exception.h"

namespace {

constexpr size_t MaxTextLength = 255;
constexpr int TicksBeforeFirstCharacter = 5;
constexpr int TicksBetweenCharacters = 3;
constexpr int TicksHolding = 30;
constexpr int TicksBlinking = 30;
constexpr int BlinkCycle = 6;
constexpr int BlinkShown = 3;
constexpr const char* DefaultNotSaved = "Not saved!";

// Skips the digits of a width or precision; false when it is wider than the banner's message,
// which printf would still pad out character by character, a billion of them if asked.
bool SkipFieldSize(const std::string& format, size_t& at)
{
    int size = 0;
    for (; at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])); ++at) {
        size = size * 10 + (format[at] - '0');
        if (size >= LevelInfo::MessageSize) return false;
    }
    return true;
}

// Whether `format` holds exactly one conversion of an int (d, i, u, o, x or X, with flags,
// a width and a precision below the message's size but no "*" and no size letter) and
// otherwise only "%%": the only kind of format the number texts may be, since they come
// from a data file.
bool HoldsOneNumber(const std::string& format)
{
    int conversions = 0;
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') continue;
        ++at;
        if (at < format.size() && format[at] == '%') continue;
        while (at < format.size() && std::strchr("-+ #0", format[at])) ++at;
        if (!SkipFieldSize(format, at)) return false;
        if (at < format.size() && format[at] == '.') {
            ++at;
            if (!SkipFieldSize(format, at)) return false;
        }
        if (at >= format.size() || !std::strchr("diuoxX", format[at])) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string ReadNumberFormat(Parser& parser, const char* key)
{
    std::string format = parser.NextString(MaxTextLength);
    if (!HoldsOneNumber(format)) {
        throw Exception("TEXTS: \"%s\" must hold one number, written as %%d: \"%.60s\"", key, format.c_str());
    }
    return format;
}

} // namespace

LevelInfo::LevelInfo()
{
    font.Load("std_font");
    typeSound.Load("type01");
    typingSound = [this] { typeSound.PlayOnce(); };
    ReadTexts();
}

void LevelInfo::ReadTexts()
{
    // Older TEXTS scripts do not have it: they keep the words the game always showed.
    notSavedText = DefaultNotSaved;
    const std::string path = ResolveResource(ResourceKind::TextScript, "bitmaps\\texts");
    Parser parser;
    if (!parser.Open(path)) throw Exception("Cannot read TEXTS script file: %s", path.c_str());
    while (parser.OpenBranch()) {
        if (parser.TokenIs("liLevel")) levelFormat = ReadNumberFormat(parser, "liLevel");
        else if (parser.TokenIs("liTime")) timeFormat = ReadNumberFormat(parser, "liTime");
        else if (parser.TokenIs("liDone")) doneText = parser.NextString(MaxTextLength);
        else if (parser.TokenIs("liSaved")) savedText = parser.NextString(MaxTextLength);
        else if (parser.TokenIs("liPause")) pauseText = parser.NextString(MaxTextLength);
        else if (parser.TokenIs("liNotSaved")) notSavedText = parser.NextString(MaxTextLength);
        parser.CloseBranch();
    }
}

void LevelInfo::ShowLevel(int newLevel)
{
    level = newLevel;
    char message[MessageSize] = {};
    if (!levelFormat.empty()) std::snprintf(message, sizeof message, levelFormat.c_str(), newLevel);
    Show(message);
}

void LevelInfo::ShowTime(int time)
{
    char message[MessageSize] = {};
    if (!timeFormat.empty()) std::snprintf(message, sizeof message, timeFormat.c_str(), time);
    Show(message);
}

void LevelInfo::ShowDone() { Show(doneText.c_str()); }
void LevelInfo::ShowSaved() { Show(savedText.c_str()); }
void LevelInfo::ShowPause() { Show(pauseText.c_str()); }
void LevelInfo::ShowNotSaved() { Show(notSavedText.c_str()); }

void LevelInfo::Show(const char* message)
{
    std::snprintf(text, sizeof text, "%s", message);
    length = static_cast<int>(std::strlen(text));
    x = (Display::Width - font.TextWidth(text)) / 2;
    y = (Display::Height - font.Height()) / 2;
    typed = 0;
    timer = TicksBeforeFirstCharacter;
    phase = Typing;
    // Nothing to type: straight to holding, so the banner still takes its usual time.
    if (length == 0) {
        phase = Holding;
        timer = TicksHolding;
    }
}

void LevelInfo::Tick()
{
    if (phase == Hidden) return;
    const bool due = timer <= 0;
    --timer;
    if (!due) return;
    switch (phase) {
    case Typing:
        if (typingSound) typingSound();
        timer = TicksBetweenCharacters;
        if (++typed >= length) {
            typed = length;
            phase = Holding;
            timer = TicksHolding;
        }
        break;
    case Holding:
        phase = Blinking;
        timer = TicksBlinking;
        break;
    default:
        phase = Hidden;
        timer = 0;
        break;
    }
}

void LevelInfo::Draw() const
{
    switch (phase) {
    case Typing: {
        char shown[MessageSize] = {};
        std::memcpy(shown, text, static_cast<size_t>(typed));
        font.DrawText(x, y, shown);
        break;
    }
    case Holding:
        font.DrawText(x, y, text);
        break;
    case Blinking:
        if (timer % BlinkCycle < BlinkShown) font.DrawText(x, y, text);
        break;
    default:
        break;
    }
}
