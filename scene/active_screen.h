// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound.h"
#include "scene/canner.h"
#include "scene/scene_file.h"
#include "scene/scene_object.h"

class Bitmap;
class Screen;

// One interactive scene, read from a scene file (data_demo\ascreen\<name>.as): a background,
// the canners and sounds it names, and its objects in file order, which is also the order in
// which they are updated and drawn. The code that owns the scene registers its handlers by
// name first; the file binds its objects to them with "strProc: " lines.
//
//     bmpBackground: h_room          <- the background picture
//     cannerLoop: h_room_clock       <- canners and sounds, up to 32 and 10
//     sound: door1
//     voice: speech\h_room          <- optional: the words the scene speaks
//     :ActiveArea                    <- an object record: ":" and its class...
//     strName: door
//     strProc: AdvProc
//     strParam: h_hall
//     Point: 10,20                   <- ...its lines...
//     :End                           <- ...and ":End"
//
// Keys are matched at the start of the line, letter case included, with one blank after the
// colon; class and handler names are matched without regard to case. Lines that mean nothing
// are skipped.
class ActiveScreen {
public:
    static constexpr int MaxCanners = 32;
    static constexpr int MaxSounds = 10;
    static constexpr size_t MaxProcNameLength = 51;
    static constexpr size_t MaxSceneNameLength = 51;
    static constexpr size_t MaxCannerNameLength = 127;
    static constexpr size_t MaxSoundNameLength = 63;
    // Longer lines are read in pieces of this many characters, each piece a line of its own.
    static constexpr size_t MaxLineLength = MaxSceneLineLength;

    // A canner line of the scene file: the animation to decode into the background, and
    // whether it loops. An empty name (the file gave two characters or fewer) keeps its slot
    // empty. The canner player takes these over.
    struct CannerLine {
        std::string name;
        bool loop = false;
    };

    // Ctrl+E (on every active screen) switches the edit overlay on and off: each area's
    // outline, corners and name with its handler and parameter, each sprite's frame, the mouse
    // position. Off at start; it stays as it is from scene to scene.
    static bool editOverlay;

    ActiveScreen() = default;
    ~ActiveScreen();
    ActiveScreen(const ActiveScreen&) = delete;
    ActiveScreen& operator=(const ActiveScreen&) = delete;

    // Handlers are registered before Load, since objects bind theirs while the file is read.
    void RegisterProc(std::string_view name, AreaProc routine);
    // The first handler of that name, letter case aside, or null.
    AreaProc FindProc(std::string_view name) const;

    // Reads the scene file of that name: canners, sounds and objects are replaced, the
    // handlers stay, and so does the background unless the file names one. Throws
    // "Cannot open active screen: <path>" and the errors of what the file loads.
    void Load(std::string_view sceneName);
    // The same without the loading sign and the timer: for checks of the data, which run no game.
    void Read(std::string_view sceneName);
    // The same for the lines of an open file (the caller closes it).
    void ReadScene(std::FILE* file);

    // Releases the current background and takes the named picture from the bitmap cache.
    void SetBackground(std::string_view bitmapName);
    // Makes this screen the object's owner and appends it; null is ignored.
    SceneObject* AddObject(std::unique_ptr<SceneObject> object);
    // The first object of that name (letter case aside), or null.
    SceneObject* FindObject(std::string_view name) const;
    // The first object of that name when it is a T; null when there is none or it is another
    // class, so that a handler reaching for a sprite cannot use an area as one.
    template <typename T>
    T* FindObjectAs(std::string_view name) const
    {
        return dynamic_cast<T*>(FindObject(name));
    }

    // Drops canners, sounds and objects; the background and the handlers stay.
    void Clear();
    // Everything: background, canners, sounds, objects and handlers.
    void Release();

    // One tick: every object in list order. Ctrl+E toggles the edit overlay.
    void Update();
    void DrawBackground() const;
    void DrawObjects() const;
    // Draws the edit overlay while it is switched on; nothing otherwise.
    void DrawEditOverlay() const;

    // Starts every canner of the scene that holds the animation of that name (letter case aside).
    void PlayCanner(std::string_view cannerName);
    // A one-shot canner is running (looping and idle ones do not count): the hub waits for it.
    bool IsCannerPlaying() const;
    // Plays the scene sound loaded under that name (the first, letter case aside); without
    // force only when it is not playing already. An unknown name does nothing.
    void PlaySound(std::string_view soundName, bool force);
    // The scene's sounds; the voice is not one of them, so that a sound played on entering a
    // button (which stops the others) does not cut the words short.
    void StopSounds();
    bool IsSoundPlaying() const;

    // The scene's spoken words ("voice: " line; the last one counts), from the start again
    // when they are being spoken. A scene without a voice, or whose voice the sounds do not
    // hold, says nothing.
    void SpeakVoice();
    void StopVoice();
    bool IsVoiceSpeaking() const;
    // The voice line's name; empty when the scene names none.
    const std::string& VoiceLine() const { return voice; }
    // The canner in slot `index` (empty slots and short names hold nothing).
    const Canner& CannerAt(int index) const { return *cannerPlayers[index]; }

    // The screen that shows this scene; its handlers reach it through their object
    // (HostOf), so that no handler needs a "running screen" of its own.
    void SetHost(Screen* screen) { host = screen; }
    Screen* Host() const { return host; }

    const std::string& Name() const { return name; }
    Bitmap* Background() const { return background; }
    int ObjectCount() const { return static_cast<int>(objects.size()); }
    SceneObject* Object(int index) const { return objects[index].get(); }
    const std::vector<CannerLine>& CannerLines() const { return canners; }
    // The sound lines in slot order; an empty name keeps its slot silent.
    const std::vector<std::string>& SoundLines() const { return sounds; }

private:
    struct Handler {
        std::string name;
        AreaProc routine;
    };

    void ReadLine(const SceneLine& line);
    void AddCanner(std::string_view canner, bool loop);
    void AddSound(std::string_view sound);
    void SetVoice(std::string_view voiceName);

    std::vector<Handler> handlers;
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Objects dropped while an update pass runs; they go when the pass is over, since the
    // object whose handler cleared the scene is still in its own Update.
    std::vector<std::unique_ptr<SceneObject>> retired;
    bool updating = false;
    // Counts the clears, so that an update pass notices one made by a handler.
    int generation = 0;
    std::string name;
    Bitmap* background = nullptr;
    std::vector<CannerLine> canners;
    std::vector<std::string> sounds;
    // One player per canner line and per sound line, slot for slot.
    std::vector<std::unique_ptr<Canner>> cannerPlayers;
    std::vector<std::unique_ptr<Sound>> soundPlayers;
    std::string voice;
    Sound voicePlayer;
    SceneObject* currentObject = nullptr;
    Screen* host = nullptr;
};

// The screen of type T that shows the object's scene, or null (no scene, no host, or a host
// of another type): a handler's way back to its screen.
//
//     bool DialogScreenHandler(SceneObject* object, int event, const char* param)
//     {
//         DialogScreen* dialog = HostOf<DialogScreen>(object);
//         if (!dialog) return true;
//         ...
template <typename T>
T* HostOf(const SceneObject* object)
{
    if (!object || !object->Owner()) return nullptr;
    return dynamic_cast<T*>(object->Owner()->Host());
}
