// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Can a child win our levels? Every game that has levels, at each difficulty it asks, played
// from the playroom's poster by its bot on a child's hands (tests/games/child_hands.h): the
// hands of a four-year-old at difficulty 1, a six-year-old at 2, an eight-year-old at 3; in a
// game that asks no difficulty, the first third of its levels by the youngest, the last third
// by the eldest.
//
// Each try at a level prints one line, "attempt <game> <difficulty> <level> <age> <won> <ticks>",
// that tests/playtest/table.py gathers into the table of `make playtest`. A level lost is played
// again, as a child would, up to MaxTriesByChild times; then perfect hands finish it, so that
// the levels after it are measured too (those tries are not counted). A child that has not won
// a level after MaxTicksPerTry gives up: the try counts as lost, and perfect hands finish it.
//
// The games without levels have a task each instead, done by the youngest hands, one try a
// seed, printed as level 1 of difficulty 0: the hats followed through the first turns, a song
// practised on the xylophone, the instruments' quiz answered, a picture coloured and saved.
//
// Which seeds: ZAN_PLAYTEST_SEEDS="first count" (1 and 10 by default). Each seed seeds the
// game's random numbers and the hands'.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "games/alchemist/alchemist_bot.h"
#include "games/autoplay.h"
#include "games/child_hands.h"
#include "games/comets/comets_bot.h"
#include "games/computer/computer_bot.h"
#include "games/cook/cook_bot.h"
#include "games/domino/domino_bot.h"
#include "games/fireman/fireman_bot.h"
#include "games/hats/hats_bot.h"
#include "games/instruments/instruments_screen.h"
#include "games/jigsaw/jigsaw_bot.h"
#include "games/kit/minigame_screen.h"
#include "games/mower/mower_bot.h"
#include "games/painter/painter_book.h"
#include "games/painter/painter_screen.h"
#include "games/pipe/pipe_bot.h"
#include "games/sky/sky_bot.h"
#include "games/train/train_bot.h"
#include "games/twins/twins_bot.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_screen.h"
#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "platform/virtual_keys.h"

namespace {

// Tries at one level before perfect hands take over.
constexpr int MaxTriesByChild = 3;
// Five minutes at a level without winning it, and a child has had enough. Perfect hands that
// cannot finish a level in that time either (the child left it in a state the bot cannot play
// on from) leave the game with Escape, and the run ends there.
constexpr long long MaxTicksPerTry = 5 * 60 * 30;
constexpr int MaxFramesPerRun = 400000;

struct Seeds {
    unsigned first = 1;
    int count = 10;
};

Seeds SeedsAsked()
{
    Seeds seeds;
    if (const char* text = std::getenv("ZAN_PLAYTEST_SEEDS")) {
        unsigned first = 0;
        int count = 0;
        if (std::sscanf(text, "%u %d", &first, &count) == 2 && count > 0) seeds = Seeds { first, count };
    }
    return seeds;
}

// Leaves a game once a run is over: Escape goes down and up again, one change a frame, until
// the game has gone.
class EscapeUntilGone {
public:
    explicit EscapeUntilGone(HeadlessWindow& window) : window(window) {}

    int NextFrame()
    {
        down = !down;
        window.QueueKey(vk::Escape, down);
        return 1;
    }

private:
    HeadlessWindow& window;
    bool down = false;
};

// Whether a game has level `number`; the game's own answer, reached through a class of ours.
struct LevelProbe : MinigameScreen {
    static bool Has(const MinigameScreen& screen, int number) { return (screen.*(&LevelProbe::HasLevel))(number); }
};

int LevelCount(const MinigameScreen& screen)
{
    constexpr int MostLevels = 99;
    int count = 0;
    while (count < MostLevels && LevelProbe::Has(screen, screen.FirstLevel() + count)) ++count;
    return count;
}

struct PlayCase;

class Playtest : public AutoplayTest, public ::testing::WithParamInterface<PlayCase> {
public:
    template <typename Game, typename Bot>
    void PlaySeeds(const PlayCase& play);
};

struct PlayCase {
    const char* game;
    char key;
    // 0 for a game that asks none.
    int difficulty;
    void (Playtest::*run)(const PlayCase&);
};

// One run of a game: which level the child is at, how its tries went.
class TryLog {
public:
    TryLog(const PlayCase& play, ChildHands& hands) : play(play), hands(hands) {}

    // Every frame of the game: the dialogs shown since the last one close a try. False when the
    // run cannot go on.
    bool Look(const MinigameScreen& screen, const std::vector<std::string>& dialogs, long long now, const std::string& note)
    {
        TakeDialogs(dialogs, now);
        if (screen.Level() != level) {
            level = screen.Level();
            tries = 0;
            if (levelCount == 0) levelCount = LevelCount(screen);
            hands.SetPerfect(false);
            if (play.difficulty == 0) {
                age = AgeOfLevel(level - screen.FirstLevel() + 1, levelCount);
                hands.SetProfile(ChildAges[age]);
            }
            tryStart = now;
        }
        lastSeen = now;
        if (now - tryStart <= MaxTicksPerTry) return true;
        if (hands.Perfect()) {
            if (!leaving) std::printf("stuck %s %d %d %s\n", play.game, play.difficulty, level, note.c_str());
            leaving = true;
            return false;
        }
        Print(false, now - tryStart);
        hands.SetPerfect(true);
        tryStart = now;
        return true;
    }

    // The end of the run: the winner dialog closes the last try.
    void Finish(const std::vector<std::string>& dialogs) { TakeDialogs(dialogs, lastSeen); }

    int age = 0;

private:
    void TakeDialogs(const std::vector<std::string>& dialogs, long long now)
    {
        for (; taken < dialogs.size(); ++taken) {
            const std::string& name = dialogs[taken];
            const bool won = name == "common-nextlevel" || name == "common-winner";
            if (!won && name != "common-gameover") continue;
            if (!hands.Perfect()) Print(won, lastSeen - tryStart);
            if (won) continue;
            GiveUpOrRetry(now);
        }
    }

    void GiveUpOrRetry(long long now)
    {
        if (!hands.Perfect() && ++tries >= MaxTriesByChild) hands.SetPerfect(true);
        tryStart = now;
    }

    void Print(bool won, long long ticks) const
    {
        std::printf("attempt %s %d %d %d %d %lld\n", play.game, play.difficulty, level, age, won ? 1 : 0, ticks);
        std::fflush(stdout);
    }

    const PlayCase& play;
    ChildHands& hands;
    size_t taken = 0;
    int level = 0, tries = 0, levelCount = 0;
    bool leaving = false;
    long long tryStart = 0, lastSeen = 0;
};

template <typename Game, typename Bot>
void Playtest::PlaySeeds(const PlayCase& play)
{
    const Seeds seeds = SeedsAsked();
    for (unsigned seed = seeds.first; seed < seeds.first + static_cast<unsigned>(seeds.count); ++seed) {
        SCOPED_TRACE(std::string(play.game) + " seed " + std::to_string(seed));
        std::srand(seed);
        for (int& piece : settings.mapPieces) piece = 0;
        dialogs.clear();
        ticks = 0;
        TestWindow().frames = 0;
        const int age = play.difficulty == 0 ? 0 : std::clamp(play.difficulty, 1, AgeCount) - 1;
        ChildHands hands(*this, ChildAges[age], seed);
        TryLog log(play, hands);
        log.age = age;
        Bot bot;
        EscapeUntilGone leave(TestWindow());
        PlayFromHub<Game>(play.key, play.difficulty, [&](Game& screen) {
            if (!log.Look(screen, dialogs, ticks, hands.stuckNote)) return leave.NextFrame();
            hands.Tick();
            hands.ticks = ticks;
            hands.dialogs = dialogs;
            if (hands.ReleaseButton() || hands.Busy()) return 1;
            const int ahead = bot.Frame(screen, hands);
            stuckNote = hands.stuckNote;
            if (hands.InFlight()) return 1;
            hands.Skip(ahead);
            return ahead;
        }, MaxFramesPerRun);
        log.Finish(dialogs);
    }
}

TEST_P(Playtest, ChildPacedHands)
{
    const PlayCase& play = GetParam();
    (this->*play.run)(play);
}

template <typename Game, typename Bot>
constexpr auto Play = &Playtest::PlaySeeds<Game, Bot>;

const PlayCase Cases[] = {
    { "alchemist", '0', 1, Play<AlchemistScreen, alchemist_bot::Bot> },
    { "alchemist", '0', 2, Play<AlchemistScreen, alchemist_bot::Bot> },
    { "alchemist", '0', 3, Play<AlchemistScreen, alchemist_bot::Bot> },
    { "comets", '1', 1, Play<CometsScreen, comets_bot::Bot> },
    { "comets", '1', 2, Play<CometsScreen, comets_bot::Bot> },
    { "comets", '1', 3, Play<CometsScreen, comets_bot::Bot> },
    { "cook", '3', 1, Play<CookScreen, cook_bot::Bot> },
    { "cook", '3', 2, Play<CookScreen, cook_bot::Bot> },
    { "cook", '3', 3, Play<CookScreen, cook_bot::Bot> },
    { "fireman", '5', 1, Play<FiremanScreen, fireman_bot::Bot> },
    { "fireman", '5', 2, Play<FiremanScreen, fireman_bot::Bot> },
    { "fireman", '5', 3, Play<FiremanScreen, fireman_bot::Bot> },
    { "jigsaw", 'C', 1, Play<JigsawScreen, jigsaw_bot::Bot> },
    { "jigsaw", 'C', 2, Play<JigsawScreen, jigsaw_bot::Bot> },
    { "jigsaw", 'C', 3, Play<JigsawScreen, jigsaw_bot::Bot> },
    { "mower", '6', 1, Play<MowerScreen, mower_bot::Bot> },
    { "mower", '6', 2, Play<MowerScreen, mower_bot::Bot> },
    { "mower", '6', 3, Play<MowerScreen, mower_bot::Bot> },
    { "pipe", 'D', 1, Play<PipeScreen, pipe_bot::Bot> },
    { "pipe", 'D', 2, Play<PipeScreen, pipe_bot::Bot> },
    { "pipe", 'D', 3, Play<PipeScreen, pipe_bot::Bot> },
    { "computer", 'E', 0, Play<ComputerScreen, computer_bot::Bot> },
    { "domino", '4', 0, Play<DominoScreen, domino_bot::Bot> },
    { "sky", '2', 0, Play<SkyScreen, sky_bot::Bot> },
    { "train", 'F', 0, Play<TrainScreen, train_bot::Bot> },
    { "twins", '8', 0, Play<TwinsScreen, twins_bot::Bot> },
};

std::string CaseName(const ::testing::TestParamInfo<PlayCase>& info)
{
    return std::string(info.param.game) + "_" + std::to_string(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Playtest, ::testing::ValuesIn(Cases), CaseName);

// How a task is going after a frame.
enum class Task { Going, Done, Failed };

// A game without levels, with its sound: the xylophone's and the instruments' sequences take
// their real time only while the sound device pulls their sound.
class TaskPlaytest : public GameWithSoundTest {
protected:
    static constexpr size_t FramesPerTick = 44100 / 30;
    static constexpr int SettleTicks = 3;

    // One try a seed at `play`'s task, by the youngest hands; it has five minutes, as a level.
    // `play` sees the game whenever the hands are free for the next thing to do.
    // `fresh` starts each try afresh.
    template <typename Game>
    void PlayTask(const char* name, char key, const std::function<Task(Game&, ChildHands&)>& play,
                  const std::function<void()>& fresh = [] {})
    {
        const Seeds seeds = SeedsAsked();
        for (unsigned seed = seeds.first; seed < seeds.first + static_cast<unsigned>(seeds.count); ++seed) {
            SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
            std::srand(seed);
            for (int& piece : settings.mapPieces) piece = 0;
            dialogs.clear();
            ticks = 0;
            TestWindow().frames = 0;
            ChildHands hands(*this, ChildAges[0], seed);
            fresh();
            long long start = -1, settled = 0;
            int pressesSeen = 0;
            Task task = Task::Going;
            EscapeUntilGone leave(TestWindow());
            PlayFromHub<Game>(key, 0, [&](Game& screen) {
                platform.audio->Pull(FramesPerTick);
                if (start < 0) start = ticks;
                if (task != Task::Going) return leave.NextFrame();
                hands.Tick();
                hands.ticks = ticks;
                hands.dialogs = dialogs;
                // A press that has just landed takes the game a tick or two to answer: the child
                // watches it land before it looks again.
                if (hands.presses + hands.strays != pressesSeen) {
                    pressesSeen = hands.presses + hands.strays;
                    settled = ticks + SettleTicks;
                }
                if (ticks - start > MaxTicksPerTry) task = Task::Failed;
                else if (!hands.ReleaseButton() && !hands.Busy() && ticks >= settled) task = play(screen, hands);
                if (task != Task::Going) {
                    std::printf("attempt %s 0 1 0 %d %lld\n", name, task == Task::Done ? 1 : 0, ticks - start);
                    std::fflush(stdout);
                    hands.SetPerfect(true);
                }
                return 1;
            }, MaxFramesPerRun);
            EXPECT_NE(task, Task::Going) << "the game ended before the task did";
        }
    }
};

// The shell game has no end but a game over: a child that follows the button through the seven
// turns that bring the shuffle to its longest, without losing both spare lives, has managed
// it. The bot knows where the button is; what is measured is whether the hands click its hat.
TEST_F(TaskPlaytest, hats)
{
    PlayTask<HatsScreen>("hats", '7', [](HatsScreen& screen, ChildHands& hands) {
        const hats::ShellGame& game = screen.Game();
        if (game.turn >= hats_bot::Bot::RightTurns) return Task::Done;
        if (std::count(hands.dialogs.begin(), hands.dialogs.end(), "common-gameover") > 0) return Task::Failed;
        if (game.phase == hats::Phase::WaitingForGuess) hands.Click(static_cast<int>(game.ButtonHat().x), static_cast<int>(game.ButtonHat().y));
        return Task::Going;
    });
}

// A song card chosen (a different one each seed), its demonstration watched, and the song
// followed to its end, each note struck on the bar the hand shows; the game waits for every
// note but the last, and then starts the song again.
TEST_F(TaskPlaytest, xylophone)
{
    std::vector<std::string> songs;
    size_t tries = 0;
    bool chosen = false, practising = false;
    PlayTask<XylophoneScreen>("xylophone", 'A', [&](XylophoneScreen& screen, ChildHands& hands) {
        const xylophone::XylophoneGame& game = screen.Game();
        if (songs.empty()) {
            for (int i = 0; i < screen.Scene().ObjectCount(); ++i) {
                const SceneObject& object = *screen.Scene().Object(i);
                if (object.ProcName() == "MusicProc" && object.Param() != "NONE") songs.push_back(object.Param());
            }
            if (songs.empty()) return Task::Failed;
        }
        int x = 0, y = 0;
        if (game.mode == xylophone::Mode::FreePlay) {
            if (chosen) return Task::Going;
            if (!BotHands::AreaCentre(screen.Scene(), "MusicProc", songs[tries % songs.size()], x, y)) return Task::Failed;
            hands.Click(x, y);
            return Task::Going;
        }
        chosen = true;
        if (game.mode != xylophone::Mode::Practice) return Task::Going;
        // Back at the start and waiting to play it again: the song has been followed through.
        if (practising && game.position == 0 && game.ready && game.wait > 0) return Task::Done;
        if (game.targetNote < 0) return Task::Going;
        practising = true;
        if (!BotHands::AreaCentre(screen.Scene(), "CymbalAreaProc", std::to_string(game.targetNote + 1), x, y)) return Task::Failed;
        hands.Click(x, y);
        return Task::Going;
    }, [&] { ++tries, chosen = practising = false; });
}

// The quiz asked and answered: a try is won when the first instrument clicked is the one that
// played.
TEST_F(TaskPlaytest, instruments)
{
    int answers = 0;
    bool answering = false;
    PlayTask<InstrumentsScreen>("instruments", '9', [&](InstrumentsScreen& screen, ChildHands& hands) {
        const instruments::InstrumentsGame& game = screen.Game();
        if (game.Playing()) return Task::Going;
        if (answering && !game.quiz) return answers == 1 ? Task::Done : Task::Failed;
        int x = 0, y = 0;
        if (!game.quiz) {
            if (!BotHands::AreaCentre(screen.Scene(), "GameAreaProc", "quiz", x, y)) return Task::Failed;
        } else {
            // A wrong answer keeps the question: the child tries again, but the try is lost.
            if (!BotHands::AreaCentre(screen.Scene(), "InsCannerProc", std::to_string(game.asked + 1), x, y)) return Task::Failed;
            answering = true;
            ++answers;
        }
        hands.Click(x, y);
        return Task::Going;
    }, [&] { answers = 0, answering = false; });
}

// Whether some of the canvas shows the palette's colour `index` (looked at every few pixels).
bool CanvasHas(const PainterScreen& screen, int index)
{
    constexpr int Step = 8;
    const Bitmap* canvas = screen.CanvasPicture();
    if (!canvas || !canvas->GetSurface()) return false;
    const painter::Colour& colour = painter::Palette[index];
    const uint16_t paint = display.PackColor(colour.red, colour.green, colour.blue);
    for (int y = 0; y < canvas->Height(); y += Step) {
        for (int x = 0; x < canvas->Width(); x += Step) {
            if (canvas->GetSurface()->At(x, y) == paint) return true;
        }
    }
    return false;
}

// The bucket taken, a colour chosen, the picture on the canvas filled and the picture saved.
TEST_F(TaskPlaytest, painter)
{
    constexpr int Red = 7;
    constexpr int PaletteX = 20, PaletteRedY = 240, CanvasX = 300, CanvasY = 200;
    PlayTask<PainterScreen>("painter", 'B', [&](PainterScreen& screen, ChildHands& hands) {
        if (!screen.Armed()) return Task::Going;
        if (screen.Saves() > 0) return screen.LastSaveWorked() ? Task::Done : Task::Failed;
        int x = 0, y = 0;
        if (screen.Tool() != PainterScreen::Fill) {
            if (!BotHands::AreaCentre(screen.Scene(), "FillAreaProc", "", x, y)) return Task::Failed;
        } else if (screen.ColourIndex() != Red) {
            x = PaletteX, y = PaletteRedY;
        } else if (!CanvasHas(screen, Red)) {
            x = CanvasX, y = CanvasY;
        } else if (!BotHands::AreaCentre(screen.Scene(), "SaveAreaProc", "", x, y)) {
            return Task::Failed;
        }
        hands.Click(x, y);
        return Task::Going;
    });
}

} // namespace
