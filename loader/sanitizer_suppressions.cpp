// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built only into sanitizer builds of the launcher. Font and X libraries keep caches for the
// life of the process and never free them; that is not ours to mend, and would fail every run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libX11.so\n"
           "leak:libXft.so\n"
           "leak:libfreetype.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
