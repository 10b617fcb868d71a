// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/canner_sounds.h"

#include <memory>
#include <string>

#include "audio/sound.h"
#include "scene/canner.h"

namespace {

// Lets a canner play an ordinary Sound through the CannerSound interface. Once
// UseSoundEffectsForCanners has set Canner::soundLoader, each call of that loader makes a new
// object with a Sound of its own.
class CannerSoundEffect : public CannerSound {
public:
    explicit CannerSoundEffect(const std::string& name) { sound.Load(name.c_str()); }
    void Play(double volume, double pan, bool loop) override { sound.Play(volume, pan, loop ? 1 : 0); }
    bool IsPlaying() const override { return sound.IsPlaying(); }
    void Stop() override { sound.Stop(); }

private:
    Sound sound;
};

} // namespace

void UseSoundEffectsForCanners()
{
    // It captures nothing, so it stays valid after this function returns.
    Canner::soundLoader = [](const std::string& soundName) -> std::unique_ptr<CannerSound> {
        return std::make_unique<CannerSoundEffect>(soundName);
    };
}
