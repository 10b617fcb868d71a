// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ActiveScreen;

// The edit overlay of a scene, for whoever writes scene files: each area's outline with its
// corners and a label (name, then handler and parameter), each sprite's frame rectangle and
// name, and a bar at the bottom with the scene's name, the mouse position (ready for a
// "Point: x,y" line) and the names of the objects under the mouse.
//
// Colours: an area bound to a handler is yellow; one whose "strProc: " names a handler that is
// not registered is red, with "NO HANDLER" in its label; one without "strProc: " is grey.
// The area under the mouse is drawn thick. Sprites are cyan.
void DrawSceneOverlay(const ActiveScreen& screen);
