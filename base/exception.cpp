// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/exception.h"

#include <cstdarg>
#include <cstdio>

// Formats the message into the object's own buffer, where vsnprintf cuts an overlong text and
// still terminates it.
Exception::Exception(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
}
