// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// The error every part of the game throws. Its text is shown in the "Error" box when it
// reaches the program entry.
class Exception {
public:
    static constexpr size_t MaxLength = 254;

    // printf-style; a text longer than MaxLength characters is cut.
    explicit Exception(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* Text() const { return text; }

private:
    char text[MaxLength + 1];
};

// The window system asked the program to quit: unwinds every screen without an error box.
class ExceptionQuit {};
