// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under AddressSanitizer, a single request above 1 GiB stops the tests: a reader that trusts a
// damaged size would otherwise be granted address space it never touches, and pass unnoticed.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024"; }
