// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Brings every engine service up, in order; throws Exception on failure.
void StartUp();
// Takes down whatever StartUp brought up; safe on a partly started engine and when called twice.
void ShutDown();
// Picks the player's language before anything is loaded: the one chosen in the launcher (the
// settings), else the desktop's locale, else the data's base language; a data folder without
// a list of languages plays as it is. Throws Exception for a broken list.
void ChooseLanguage();
