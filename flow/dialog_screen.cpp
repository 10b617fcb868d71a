// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/dialog_screen.h"

#include <cstdlib>
#include <memory>

#include "flow/scene_sound.h"
#include "scene/record_line.h"
#include "base/exception.h"
#include "shell/frame_loop.h"
#include "shell/follow_up_press.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/settings.h"

namespace {

// Runs a full-screen choice and turns a click into the number RunDialog returns. The handlers
// registered in Begin find their dialog through the scene's host and only store a choice. Tick
// looks at that choice after updating the scene, and a number above 0 silences the scene and ends
// the loop. AwardMapPiece stands apart from this and records a piece in the settings.
int AreaNumber(const char* param) { return param ? std::atoi(param) : 0; }

// A dialog's button shows the "go" pointer while the mouse is over it, the plain one after.
void ButtonPointer(int event)
{
    if (event == AreaEnter) SetGameCursor("mouse_go", 0, 0);
    if (event == AreaClick || event == AreaLeave) SetGameCursor("mouse", 0, 0);
}

bool DialogScreenHandler(SceneObject* object, int event, const char* param)
{
    if (event == AreaClick) {
        if (DialogScreen* dialog = HostOf<DialogScreen>(object)) {
            dialog->ClickSound().PlayOnce();
            dialog->Choose(AreaNumber(param));
        }
    }
    ButtonPointer(event);
    return true;
}

bool DialogSndProc(SceneObject* object, int event, const char* param)
{
    // A dialog has no previous scene to pass on, so the last argument is null.
    if (event == AreaEnter && object->Owner()) PlaySceneSound(*object->Owner(), param, nullptr);
    return true;
}

// The speaker button: the dialog's words once more, from the start.
bool VoiceProc(SceneObject* object, int event, const char*)
{
    if (event == AreaClick && object->Owner()) object->Owner()->SpeakVoice();
    ButtonPointer(event);
    return true;
}

// Asks for the same thing Tick needs to close: an area with this handler and a number above 0.
// Params such as "0", "-3" or "abc" do not count.
bool HasWayOut(const ActiveScreen& scene)
{
    for (int i = 0; i < scene.ObjectCount(); ++i) {
        const SceneObject& object = *scene.Object(i);
        if (object.Proc() == DialogScreenHandler && AreaNumber(object.Param().c_str()) > 0) return true;
    }
    return false;
}

} // namespace

DialogScreen::DialogScreen(std::string_view name) : sceneName(BoundedCopy(name, MaxSceneNameLength)) {}

void DialogScreen::Begin()
{
    // Without the host a click on a numbered area would find no dialog and choose nothing.
    scene.SetHost(this);
    scene.RegisterProc("DialogScreenHandler", DialogScreenHandler);
    scene.RegisterProc("SndProc", DialogSndProc);
    scene.RegisterProc("VoiceProc", VoiceProc);
    scene.Load(sceneName);
    if (!HasWayOut(scene)) {
        throw Exception("Dialog %.60s has no area with a number above 0: it could never be left", sceneName.c_str());
    }
    clickSound.Load("click1");
    // An answer left from an earlier run would otherwise close the dialog in its first tick.
    chosenNumber = -1;
    scene.SpeakVoice();
}

void DialogScreen::Tick()
{
    scene.Update();
    // A choice of 0 or below stays stored and has no effect until another click replaces it.
    if (chosenNumber <= 0) return;
    scene.StopSounds();
    scene.StopVoice();
    DropFollowUpPress(mouseState.x, mouseState.y);
    running = 0;
    result = chosenNumber;
}

void DialogScreen::Draw()
{
    scene.DrawBackground();
    scene.DrawObjects();
    scene.DrawEditOverlay();
    DrawGameCursor(CurrentGameCursor());
}

int RunDialog(const char* sceneName) { return FrameLoop(std::make_unique<DialogScreen>(sceneName), false); }

int AwardMapPiece(int piece)
{
    if (piece < 0 || piece >= Settings::MapPieceCount) return 0;
    // Winning the same piece again leaves the flag at 1.
    settings.mapPieces[piece] = 1;
    StoreMapPieces();
    return 0;
}
