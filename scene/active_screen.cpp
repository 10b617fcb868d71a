// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/active_screen.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "platform/virtual_keys.h"
#include "base/ascii_name.h"
#include "resources/resource_path.h"
#include "scene/edit_overlay.h"
#include "scene/record_line.h"
#include "scene/scene_file.h"
#include "scene/scene_class.h"
#include "base/exception.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"

namespace {

// Names of two characters or fewer stand for "nothing here" in scene files.
constexpr size_t MinNameLength = 3;

} // namespace

// One flag shared by all screens, so it outlives any single scene.
bool ActiveScreen::editOverlay = false;

// The background is a raw pointer on loan from the bitmap cache and has to be handed back
// explicitly; the other members clean up after themselves.
ActiveScreen::~ActiveScreen()
{
    Release();
}

// Duplicates are not refused: FindProc searches from the front, so the earliest registration of a
// name wins.
void ActiveScreen::RegisterProc(std::string_view procName, AreaProc routine)
{
    handlers.push_back(Handler { BoundedCopy(procName, MaxProcNameLength), routine });
}

AreaProc ActiveScreen::FindProc(std::string_view procName) const
{
    for (const Handler& handler : handlers) {
        if (SameNameIgnoringCase(handler.name, procName)) return handler.routine;
    }
    return nullptr;
}

void ActiveScreen::Load(std::string_view sceneName)
{
    gameTimer.Reset();
    ShowLoading();
    Read(sceneName);
    // The time spent loading is not caught up by the next frames.
    gameTimer.Reset();
}

void ActiveScreen::Read(std::string_view sceneName)
{
    name = BoundedCopy(sceneName, MaxSceneNameLength);
    // The old contents go before the new file is opened, because reading only appends. When the
    // open fails, the screen is therefore left without canners, sounds and objects, but already
    // carries the new name.
    Clear();
    const std::string path = ResolveResource(ResourceKind::ActiveScreen, name);
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) throw Exception("Cannot open active screen: %s", path.c_str());
    // A FILE* does not close itself, and loading a bitmap, canner or sound may throw from inside,
    // so both ways out close it.
    try {
        ReadScene(file);
    } catch (...) {
        std::fclose(file);
        throw;
    }
    std::fclose(file);
}

void ActiveScreen::ReadScene(std::FILE* file)
{
    // This pointer says which object receives the loose lines. It is cleared before reading and on
    // both ways out, so that lines of a later file cannot land in an object of an earlier one.
    currentObject = nullptr;
    try {
        ReadSceneLines(file, [this](const SceneLine& line) { ReadLine(line); });
    } catch (...) {
        currentObject = nullptr;
        throw;
    }
    currentObject = nullptr;
}

void ActiveScreen::ReadLine(const SceneLine& line)
{
    switch (line.kind) {
    case SceneLine::Background:
        // A short name keeps the picture that is already there, since Clear does not touch the
        // background either.
        if (line.value.size() >= MinNameLength) SetBackground(line.value);
        return;
    case SceneLine::CannerLoop:
        AddCanner(line.value, true);
        return;
    case SceneLine::Canner:
        AddCanner(line.value, false);
        return;
    case SceneLine::Sound:
        AddSound(line.value);
        return;
    case SceneLine::Voice:
        SetVoice(line.value);
        return;
    case SceneLine::RecordEnd:
        currentObject = nullptr;
        return;
    case SceneLine::RecordStart:
        // An unknown class leaves the record before it open.
        if (std::unique_ptr<SceneObject> created = CreateSceneObject(line.value)) {
            // The object joins the scene at its start line, not at ":End". Its owner is thus set
            // before its own lines arrive, and a record that is never closed still leaves an
            // object behind.
            currentObject = AddObject(std::move(created));
        }
        return;
    case SceneLine::Other:
        if (!currentObject) return;
        // The lines shared by all classes are tried first; the class sees just what ReadCommonLine
        // did not take.
        if (!currentObject->ReadCommonLine(line.value)) currentObject->ReadLine(line.value);
        return;
    }
}

void ActiveScreen::AddCanner(std::string_view canner, bool loop)
{
    if (static_cast<int>(canners.size()) >= MaxCanners) throw Exception("Too many canners!");
    // A short name keeps its slot empty: the count grows all the same.
    std::string kept = canner.size() >= MinNameLength ? BoundedCopy(canner, MaxCannerNameLength) : std::string();
    auto player = std::make_unique<Canner>();
    if (!kept.empty()) {
        // The target is the background at the moment this line is read, so a scene file has to
        // name its background before its canners for them to paint into it.
        player->Load(kept, loop);
        // Frames paint into the background, so the animated part stays under the sprites.
        player->SetTarget(background);
        // A one-shot canner is left idle here until PlayCanner names it.
        if (loop) player->Start();
    }
    // Both lists grow together and only after the loading, so a canner that fails to load adds a
    // slot to neither and CannerAt keeps matching CannerLines.
    canners.push_back(CannerLine { std::move(kept), loop });
    cannerPlayers.push_back(std::move(player));
}

void ActiveScreen::AddSound(std::string_view sound)
{
    if (static_cast<int>(sounds.size()) >= MaxSounds) throw Exception("Too many sounds for ActiveScreen!");
    sounds.push_back(sound.size() >= MinNameLength ? BoundedCopy(sound, MaxSoundNameLength) : std::string());
    auto player = std::make_unique<Sound>();
    // A short name still gets a player, left unloaded: it counts toward the limit and keeps both
    // lists matched slot for slot.
    if (!sounds.back().empty()) player->Load(sounds.back().c_str());
    soundPlayers.push_back(std::move(player));
}

void ActiveScreen::SetVoice(std::string_view voiceName)
{
    voice = voiceName.size() >= MinNameLength ? BoundedCopy(voiceName, MaxSoundNameLength) : std::string();
    // The previous voice is let go even when the new name is too short, so a later line of that
    // kind makes the scene silent.
    voicePlayer.Release();
    if (!voice.empty()) voicePlayer.Load(voice.c_str());
}

void ActiveScreen::SpeakVoice()
{
    if (voicePlayer.Loaded()) voicePlayer.Play(1.0, 0.0, 0);
}

void ActiveScreen::StopVoice() { voicePlayer.Stop(); }

bool ActiveScreen::IsVoiceSpeaking() const { return voicePlayer.IsPlaying(); }

void ActiveScreen::PlayCanner(std::string_view cannerName)
{
    for (auto& canner : cannerPlayers) {
        if (canner->Loaded() && SameNameIgnoringCase(canner->Name(), cannerName)) canner->Start();
    }
}

bool ActiveScreen::IsCannerPlaying() const
{
    for (const auto& canner : cannerPlayers) {
        if (canner->IsPlaying()) return true;
    }
    return false;
}

void ActiveScreen::PlaySound(std::string_view soundName, bool force)
{
    for (auto& sound : soundPlayers) {
        if (!sound->Loaded() || !SameNameIgnoringCase(sound->Name(), soundName)) continue;
        if (force || !sound->IsPlaying()) sound->PlayOnce();
        // The search ends at the first match even when that sound is left playing, so a second
        // slot with the same name is not used as a fallback.
        return;
    }
}

void ActiveScreen::StopSounds()
{
    for (auto& sound : soundPlayers) {
        if (sound->IsPlaying()) sound->Stop();
    }
}

bool ActiveScreen::IsSoundPlaying() const
{
    for (const auto& sound : soundPlayers) {
        if (sound->IsPlaying()) return true;
    }
    return false;
}

void ActiveScreen::SetBackground(std::string_view bitmapName)
{
    bitmapCache.Release(background);
    // Cleared before the new picture is requested: if Acquire throws, the pointer would otherwise
    // still name a released bitmap, and Release would give it back twice.
    background = nullptr;
    background = bitmapCache.Acquire(std::string(bitmapName).c_str());
}

SceneObject* ActiveScreen::AddObject(std::unique_ptr<SceneObject> object)
{
    if (!object) return nullptr;
    object->SetOwner(this);
    objects.push_back(std::move(object));
    // The returned pointer stays good while the list grows, because the list moves the owning
    // pointers and not the objects themselves.
    return objects.back().get();
}

SceneObject* ActiveScreen::FindObject(std::string_view objectName) const
{
    for (const auto& object : objects) {
        if (SameNameIgnoringCase(object->Name(), objectName)) return object.get();
    }
    return nullptr;
}

void ActiveScreen::Clear()
{
    canners.clear();
    sounds.clear();
    cannerPlayers.clear();
    soundPlayers.clear();
    voice.clear();
    voicePlayer.Release();
    currentObject = nullptr;
    // Counted even when no pass is running; Update compares the number and only needs to see that
    // it changed.
    ++generation;
    if (updating) {
        // A handler may be clearing the scene from inside one of these objects, so during a pass
        // they are parked instead of destroyed. Canner players need no such care: Update ticks
        // them after the objects, and not at all once the scene has been cleared.
        for (auto& object : objects) retired.push_back(std::move(object));
    }
    objects.clear();
}

void ActiveScreen::Release()
{
    bitmapCache.Release(background);
    background = nullptr;
    Clear();
    // The handlers go too, so they have to be registered again before the next Load can bind
    // objects to them.
    handlers.clear();
}

void ActiveScreen::Update()
{
    if (KeyDown(vk::Control) && KeyPressed(vk::Letter('E'))) editOverlay = !editOverlay;

    updating = true;
    // A guard object, so that the flag is reset and the parked objects are destroyed on each way
    // out, including the early return and an exception from a handler.
    struct EndOfPass {
        ActiveScreen& screen;
        ~EndOfPass()
        {
            screen.updating = false;
            screen.retired.clear();
        }
    } endOfPass { *this };

    // By index: a handler may add objects (they join in this pass) or clear or reload the
    // scene (the pass stops there).
    const int passGeneration = generation;
    // The size test alone would not do: if object 2 of 5 loads a scene with 8 objects, index 3 is
    // valid again but belongs to the new scene. The changed generation ends the loop there.
    for (size_t i = 0; i < objects.size() && generation == passGeneration; ++i) objects[i]->Update();
    // Leaves before the canners, so those of a scene loaded during this pass get their first tick
    // in the next one.
    if (generation != passGeneration) return;
    for (auto& canner : cannerPlayers) canner->Tick();
}

void ActiveScreen::DrawBackground() const
{
    if (background) background->Draw(0, 0, draw::Plain);
}

void ActiveScreen::DrawObjects() const
{
    for (const auto& object : objects) object->Draw();
}

void ActiveScreen::DrawEditOverlay() const
{
    if (editOverlay) DrawSceneOverlay(*this);
}
