// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ascii_name.h"
#include "games/autoplay.h"
#include "games/reference_pictures.h"
#include "platform/virtual_keys.h"
#include "shell/settings.h"

// One game played from the hub by its bot while the test watches what it plays, what it shows
// and when it gives its map piece:
//   - every sound and music the game starts reaches the headless sound device as a cue, by
//     name (AudioCue); a game's sound table names an event (seen in the game's state from one
//     frame to the next) and the cue that must come with it;
//   - at its scripted moments the presented frame is compared with the game's reference picture
//     (reference_pictures.h);
//   - the map pieces are read as each level dialog shows, so a piece given a level early or
//     late is seen at the level it happens.
// The bot leaves with Escape when the plan says, which shows the music the game leaves with.
namespace watch {

// Each time `happened` sees the event, `cue` must be among the cues the game gave since the
// frame before; the bot must make it happen at least once.
template <typename Game>
struct SoundRow {
    const char* event;
    std::function<bool(Game&)> happened;
    AudioCue cue;
};

// The first frame in which `now` holds is compared with the reference picture `name`.
template <typename Game>
struct Moment {
    const char* name;
    // The game and its level counted from 1 at the first level played.
    std::function<bool(Game&, int ordinal)> now;
    int tolerance = 0;
};

template <typename Game>
struct Plan {
    // The folder of the game's reference pictures.
    const char* name;
    char key;
    int difficulty = 0;
    // The bot: one frame's input, and how many ticks the clock moves on.
    std::function<int(Game&, BotHands&)> play;
    // The bot leaves with Escape once this holds.
    std::function<bool(Game&, int ordinal)> leave;
    // The music the game starts as it begins and the music it starts on Escape; empty: none.
    std::string music;
    std::string musicOnEscape;
    std::vector<SoundRow<Game>> sounds;
    std::vector<Moment<Game>> moments;
    int maxFrames = 60000;
};

// Fires when `value` of the game grew since the frame before, within one level.
template <typename Game, typename Value>
std::function<bool(Game&)> Rises(std::function<Value(Game&)> value)
{
    return [value, last = std::optional<Value>(), level = 0](Game& game) mutable {
        const Value now = value(game);
        const bool rose = last && level == game.Level() && now > *last;
        last = now;
        level = game.Level();
        return rose;
    };
}

// Fires when `holds` is true and was false in the frame before, within one level.
template <typename Game>
std::function<bool(Game&)> Becomes(std::function<bool(Game&)> holds)
{
    return [holds, last = true, level = 0](Game& game) mutable {
        const bool now = holds(game);
        const bool began = now && !last && level == game.Level();
        last = now;
        level = game.Level();
        return began;
    };
}

// Fires in the first frame of a new level (not the first one).
template <typename Game>
std::function<bool(Game&)> LevelStarts()
{
    return [level = 0](Game& game) mutable {
        const bool started = level != 0 && game.Level() != level;
        level = game.Level();
        return started;
    };
}

// Holds in the first frame looked at in the level counted `ordinal` from the first one.
template <typename Game>
std::function<bool(Game&, int)> FirstFrameOfLevel(int ordinal)
{
    return [ordinal](Game&, int now) { return now == ordinal; };
}

// Leaves once the level counted `ordinal` from the first one starts.
template <typename Game>
std::function<bool(Game&, int)> OnceLevelStarts(int ordinal)
{
    return [ordinal](Game&, int now) { return now >= ordinal; };
}

inline AudioCue SoundCue(const char* name) { return AudioCue { AudioCue::Kind::Sound, name }; }
inline AudioCue LoopCue(const char* name) { return AudioCue { AudioCue::Kind::LoopedSound, name }; }
inline AudioCue StopCue(const char* name) { return AudioCue { AudioCue::Kind::SoundStopped, name }; }

} // namespace watch

class GameWatchTest : public GameWithSoundTest {
protected:
    // The same random numbers in every run, whichever tests ran before in this program.
    static constexpr unsigned RandomSeed = 20261217;
    static constexpr size_t AudioFramesPerTick = AudioOut::SampleRate / 30;
    static constexpr int NoMapPiece = -1;

    struct LevelDialog {
        std::string name;
        int ordinal;
        std::array<int, Settings::MapPieceCount> pieces;
    };

    // Plays the plan's game; the checks below read what was seen.
    template <typename Game>
    void Watch(watch::Plan<Game>& plan)
    {
        std::srand(RandomSeed);
        Game* current = nullptr;
        int firstLevel = 0, gameFrames = 0;
        size_t cuesSeen = 0;
        bool left = false;
        onDialog = [&](const std::string& name) {
            if (!current && !infoCue) infoCue = Cues().size();
            if (current) levelDialogs.push_back(LevelDialog { name, current->Level() - firstLevel + 1, Pieces() });
        };
        PlayFromHub<Game>(plan.key, plan.difficulty, [&](Game& game) {
            if (left) return 1;
            if (!current) firstLevel = game.Level(), firstGameCue = Cues().size();
            current = &game;
            ++gameFrames;
            const int ordinal = game.Level() - firstLevel + 1;
            CheckSounds(plan, game, cuesSeen);
            cuesSeen = Cues().size();
            // The first frame shows what was there before the game drew.
            if (gameFrames > 1) LookAtMoments(plan, game, ordinal);
            if (plan.leave && plan.leave(game, ordinal)) {
                QueueKey(vk::Escape, true);
                QueueKey(vk::Escape, false);
                escapeCue = Cues().size();
                left = true;
                return 1;
            }
            // The bot's hands wait for the game's first picture.
            if (gameFrames == 1) return 1;
            const int ahead = plan.play(game, *this);
            platform.audio->Pull(AudioFramesPerTick * static_cast<size_t>(ahead));
            return ahead;
        }, plan.maxFrames);
        onDialog = nullptr;
        for (size_t i = 0; i < plan.sounds.size(); ++i) {
            EXPECT_GT(soundsHeard[i], 0) << "the bot never saw \"" << plan.sounds[i].event << "\"";
            if (soundsMissed[i] > 1) ADD_FAILURE() << plan.sounds[i].event << ": " << soundsMissed[i] << " of " << soundsHeard[i] << " times without its sound";
        }
        for (const watch::Moment<Game>& moment : plan.moments) {
            EXPECT_TRUE(momentsSeen.count(moment.name)) << "the moment " << moment.name << " never came";
        }
        ExpectMusic(plan.music, plan.musicOnEscape, left);
    }

    // The piece is given as the level `awardOrdinal` (counted from 1 at the first level played)
    // is won, before its next-level dialog, and not a level earlier or later; no other piece is
    // given. NoMapPiece: the game gives none.
    void ExpectAwardAt(int piece, int awardOrdinal) const
    {
        bool awardDialogSeen = false, dialogBeforeSeen = awardOrdinal <= 1;
        for (const LevelDialog& dialog : levelDialogs) {
            SCOPED_TRACE(dialog.name + " after level " + std::to_string(dialog.ordinal));
            for (int i = 0; i < Settings::MapPieceCount; ++i) {
                // After a lost level the game's own piece may or may not be there yet.
                if (i == piece && dialog.name != "common-nextlevel") continue;
                const bool given = i == piece && dialog.ordinal >= awardOrdinal;
                EXPECT_EQ(dialog.pieces[i], given ? 1 : 0) << "map piece " << i;
            }
            if (dialog.name != "common-nextlevel") continue;
            awardDialogSeen = awardDialogSeen || dialog.ordinal == awardOrdinal;
            dialogBeforeSeen = dialogBeforeSeen || dialog.ordinal == awardOrdinal - 1;
        }
        if (piece == NoMapPiece) return;
        EXPECT_TRUE(awardDialogSeen && dialogBeforeSeen) << "the bot did not win the levels around level " << awardOrdinal;
    }

    void ExpectNoMapPiece() const
    {
        ExpectAwardAt(NoMapPiece, 0);
        for (int i = 0; i < Settings::MapPieceCount; ++i) EXPECT_EQ(settings.mapPieces[i], 0) << "map piece " << i;
    }

    std::vector<LevelDialog> levelDialogs;

private:
    const std::vector<AudioCue>& Cues() const { return platform.audio->cues; }

    static std::array<int, Settings::MapPieceCount> Pieces()
    {
        std::array<int, Settings::MapPieceCount> pieces {};
        for (int i = 0; i < Settings::MapPieceCount; ++i) pieces[i] = settings.mapPieces[i];
        return pieces;
    }

    static bool SameCue(const AudioCue& a, const AudioCue& b) { return a.kind == b.kind && SameNameIgnoringCase(a.name, b.name); }

    static std::string Describe(const AudioCue& cue)
    {
        static const char* const kinds[] = { "sound", "looped sound", "stopped", "PlayMusic", "StartMusic", "StopMusic", "FadeOutMusic" };
        return std::string(kinds[static_cast<int>(cue.kind)]) + (cue.name.empty() ? "" : " " + cue.name);
    }

    std::string DescribeCues(size_t from, size_t to) const
    {
        std::string text;
        for (size_t i = from; i < to && i < Cues().size(); ++i) text += (text.empty() ? "" : ", ") + Describe(Cues()[i]);
        return text.empty() ? "nothing" : text;
    }

    template <typename Game>
    void CheckSounds(watch::Plan<Game>& plan, Game& game, size_t since)
    {
        soundsHeard.resize(plan.sounds.size());
        soundsMissed.resize(plan.sounds.size());
        for (size_t i = 0; i < plan.sounds.size(); ++i) {
            watch::SoundRow<Game>& row = plan.sounds[i];
            if (!row.happened(game)) continue;
            ++soundsHeard[i];
            bool heard = false;
            for (size_t c = since; c < Cues().size(); ++c) heard = heard || SameCue(Cues()[c], row.cue);
            // The first miss of an event is told in full; the count of them at the end.
            if (!heard && soundsMissed[i]++ == 0) {
                ADD_FAILURE() << row.event << " wants " << Describe(row.cue) << ", the game gave " << DescribeCues(since, Cues().size())
                              << " (level " << game.Level() << ", tick " << ticks << ")";
            }
        }
    }

    template <typename Game>
    void LookAtMoments(watch::Plan<Game>& plan, Game& game, int ordinal)
    {
        for (const watch::Moment<Game>& moment : plan.moments) {
            if (momentsSeen.count(moment.name) || !moment.now(game, ordinal)) continue;
            momentsSeen.insert(moment.name);
            const std::string difference = CheckReference(plan.name, moment.name, PresentedPicture(TestWindow()), moment.tolerance);
            EXPECT_TRUE(difference.empty()) << difference;
        }
    }

    // The tracks started (PlayMusic or StartMusic) from `from` on, up to `to`.
    std::vector<std::string> MusicStarted(size_t from, size_t to) const
    {
        std::vector<std::string> tracks;
        for (size_t i = from; i < to && i < Cues().size(); ++i) {
            const AudioCue& cue = Cues()[i];
            if (cue.kind == AudioCue::Kind::PlayMusic || cue.kind == AudioCue::Kind::StartMusic) tracks.push_back(cue.name);
        }
        return tracks;
    }

    // The game's music starts between its information dialog and its first frame. On Escape
    // the game starts its own leaving music, if any, and then the hub starts its music.
    void ExpectMusic(const std::string& music, const std::string& onEscape, bool left) const
    {
        const std::vector<std::string> none;
        EXPECT_EQ(MusicStarted(infoCue.value_or(0), firstGameCue), music.empty() ? none : std::vector<std::string> { music })
            << "as the game began: " << DescribeCues(infoCue.value_or(0), firstGameCue);
        if (!left) return;
        std::vector<std::string> afterEscape = MusicStarted(escapeCue, Cues().size());
        ASSERT_FALSE(afterEscape.empty()) << "the hub started no music after the game";
        afterEscape.pop_back();
        EXPECT_EQ(afterEscape, onEscape.empty() ? none : std::vector<std::string> { onEscape })
            << "on Escape: " << DescribeCues(escapeCue, Cues().size());
    }

    std::optional<size_t> infoCue;
    size_t firstGameCue = 0, escapeCue = 0;
    std::vector<int> soundsHeard, soundsMissed;
    std::set<std::string> momentsSeen;
};
