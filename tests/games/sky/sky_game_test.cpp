// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "games/sky/sky_game.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace sky;

namespace {

// Checks how sky levels are read and refused, and how the game answers input tick by tick. Level
// scripts are written to a temporary folder and read with LoadLevel, while play tests build their
// stars with Row and feed Input values to Tick. Recorder stands in for the game's sounds and
// reveal drawing, turning events into words in one log that the tests compare. The game and the
// recorder keep their state between ticks, so the steps inside a test depend on their order, and
// the log is cleared where only later events matter.
class Recorder : public Events {
public:
    void OnHoverStart() override { log += "hover "; }
    void OnGood() override { log += "good "; }
    void OnWrong() override { log += "wrong "; }
    void OnComplete() override { log += "complete "; }
    void OnHelpHover() override { log += "helphover "; }
    void OnHelpClick() override { log += "helpclick "; }
    bool NextNumberVoicePlaying() override { return voicePlaying; }
    void SayNumber(int number) override { log += "say" + std::to_string(number) + " "; }
    // The reveal takes three calls: two answer false and the third true, so a test can see the
    // game between start and end of it. The count is not reset, so a second reveal on the same
    // recorder would end at its first step.
    bool StepReveal() override { return ++revealSteps >= 3; }
    std::string log;
    bool voicePlaying = false;
    int revealSteps = 0;
};

// Stars at x = 100, 200, 300, 400 on one row (numbers 1 to 4).
Level Row(int count = 4)
{
    // The third and fourth values of Star are its position. All stars share y = 100, the default
    // height of ClickAt and At.
    Level level;
    for (int i = 0; i < count; ++i) level.stars.push_back(Star { 0, 0, 100 * (i + 1), 100, 0 });
    level.picture = "row";
    return level;
}

// After the position come left press, right press, pointer in the sky and pointer over help.
Input ClickAt(int x, int y = 100) { return Input { x, y, true, false, true, false }; }
Input At(int x, int y = 100) { return Input { x, y, false, false, true, false }; }

// Loads the text as level 1 from a fresh folder and answers the error message, or an empty text
// when the level loads.
std::string ErrorOf(const std::string& text)
{
    TempDir dir;
    dir.Enter();
    dir.Write("data_demo/bitmaps/sky/map01.txt", text);
    return GameErrorOf([] { LoadLevel(1); });
}

TEST(SkyLevelTest, ReadsStarsLabelsCloseAndPicture)
{
    TempDir dir;
    dir.Enter();
    // The script mixes cases, since NODE and No must read like node and no. The node inside the
    // unknown group "other" must not count, which leaves two stars.
    dir.Write("data_demo/bitmaps/sky/map01.txt",
              "(NODE (star 10 20) (No 30 40) (glow 1))\n(node (no 5 6))\n(other (node (star 1 1)))\n(close 1)\n(picture fish)\n(picture cat)\n");
    const Level level = LoadLevel(1);
    ASSERT_EQ(level.stars.size(), 2u);
    EXPECT_EQ(level.stars[0].x, 10);
    EXPECT_EQ(level.stars[0].y, 20);
    EXPECT_EQ(level.stars[0].labelX, 30);
    EXPECT_EQ(level.stars[0].labelY, 40);
    EXPECT_EQ(level.stars[1].x, 0) << "a value not given is 0";
    EXPECT_EQ(level.stars[1].labelY, 6);
    // The script says nothing about star pictures, so only their range can be checked.
    for (const Star& star : level.stars) EXPECT_TRUE(star.picture >= 0 && star.picture < StarPictures);
    EXPECT_EQ(level.close, 1);
    EXPECT_EQ(level.picture, "cat") << "a later entry overwrites an earlier one";
    EXPECT_TRUE(Levels().Exists(1));
    EXPECT_FALSE(Levels().Exists(2));
}

TEST(SkyLevelTest, RefusesLevelsTheGameCannotPlay)
{
    std::string fiftyOne;
    // Fifty and fifty-one stars sit on both sides of the limit.
    for (int i = 0; i < 51; ++i) fiftyOne += "(node (star 1 1))";
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "(node (star 1 1))";
    const std::string where = "data_demo/bitmaps/sky/map01.txt";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // Messages number stars from 1, but close counts from 0: with two stars, 0 and 1 are valid and
    // 2 is refused. Stars must lie within 0..639 by 0..479. Their numbers may lie up to one screen
    // outside, -640..1279 by -480..959, so 960 down is refused. The extreme integers check that
    // the range tests hold at the ends of int.
    const Case cases[] = {
        { "fine", "(node)(node)(picture a)", "" },
        { "fifty stars, one voice each", fifty + "(picture a)", "" },
        { "more stars than voices", fiftyOne + "(picture a)", "Sky level " + where + ": more than 50 stars" },
        { "no picture", "(node)(node)", "Sky level " + where + ": no picture" },
        { "no stars", "(picture a)", "Sky level " + where + ": 0 stars, a figure needs at least 2" },
        { "one star, never a click to make", "(node (star 5 5))(picture a)", "Sky level " + where + ": 1 stars, a figure needs at least 2" },
        { "close past the stars", "(node)(node)(close 2)(picture a)",
          "Sky level " + where + ": close star 2 is not one of its 2 stars" },
        { "negative close", "(node)(node)(close -1)(picture a)",
          "Sky level " + where + ": close star -1 is not one of its 2 stars" },
        { "stars and numbers at the sky's edges", "(node (star 0 0) (no -640 -480))(node (star 639 479) (no 1279 959))(picture a)", "" },
        { "a star right of the sky", "(node)(node (star 640 10))(picture a)", "Sky level " + where + ": star 2 at 640,10 is off the sky" },
        { "a star above the sky", "(node (star 5 -1))(node)(picture a)", "Sky level " + where + ": star 1 at 5,-1 is off the sky" },
        { "a star far below the sky", "(node (star 5 2147483647))(node)(picture a)",
          "Sky level " + where + ": star 1 at 5,2147483647 is off the sky" },
        { "a number far off the sky", "(node (star 5 5) (no -2147483648 0))(node)(picture a)",
          "Sky level " + where + ": the number of star 1 at -2147483648,0 is far off the sky" },
        { "a number a screen below the sky", "(node)(node (no 0 960))(picture a)",
          "Sky level " + where + ": the number of star 2 at 0,960 is far off the sky" },
        { "number missing", "(node (star 1", "Parser: Int expected!" },
        { "picture name missing", "(node)(picture", "Parser: String expected!" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
    TempDir dir;
    dir.Enter();
    // An empty script lacks both picture and stars; the missing picture is the one reported.
    EXPECT_EQ(ErrorOf(""), "Sky level " + where + ": no picture");
    try {
        LoadLevel(3);
        // Reached only if LoadLevel returns, so a missing file has to throw. The level number is
        // padded to two digits: 3 asks for map03.txt.
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Cannot read script file: data_demo/bitmaps/sky/map03.txt");
    }
}

// "(star)", "(star )" and the like: a number left out reads as 0 and a name as none, and the
// groups after it are still read: an empty "(star)" once swallowed the rest of the file.
TEST(SkyLevelTest, AValueLeftOutReadsAsZeroAndTheRestOfTheFileIsRead)
{
    const std::string where = "data_demo/bitmaps/sky/map01.txt";
    for (const char* gap : { "", " " }) {
        TempDir dir;
        dir.Enter();
        const std::string g = gap;
        // The three nodes leave out both coordinates, only y, and none. The star at 9,9 and the
        // picture show that reading goes on behind each gap.
        dir.Write(where, "(node (star" + g + ") (no 7 8))\n(node (star 5" + g + ") (no" + g + "))\n(node (star 9 9))(close" + g + ")(picture fish)");
        const Level level = LoadLevel(1);
        ASSERT_EQ(level.stars.size(), 3u) << gap;
        EXPECT_EQ(level.stars[0].x, 0);
        EXPECT_EQ(level.stars[0].y, 0);
        EXPECT_EQ(level.stars[0].labelX, 7);
        EXPECT_EQ(level.stars[0].labelY, 8);
        EXPECT_EQ(level.stars[1].x, 5);
        EXPECT_EQ(level.stars[1].y, 0);
        EXPECT_EQ(level.stars[1].labelX, 0);
        EXPECT_EQ(level.stars[2].x, 9);
        EXPECT_EQ(level.close, 0);
        EXPECT_EQ(level.picture, "fish");
        // A group closed without a name counts as no picture, unlike a script that ends inside the
        // group, which is a parser error.
        EXPECT_EQ(ErrorOf("(node)(node)(picture" + g + ")"), "Sky level " + where + ": no picture") << gap;
    }
}

// Stars 2 on are clicked, and only inside the sky area; a star the mouse can never hover
// there, or one a later star hides whole, would leave the level unfinished for ever.
TEST(SkyLevelTest, RefusesStarsThatCanNeverBeClicked)
{
    // Builds a sky that reaches up to, but not including, the column edge at any height. The inner
    // function copies edge because it outlives this call.
    auto skyLeftOf = [](int edge) { return [edge](int x, int) { return x < edge; }; };
    Level hidden = Row(3);
    // Star 3 now lies exactly on star 2, and the later star wins the hover, so no pixel is left
    // for star 2.
    hidden.stars[2].x = hidden.stars[1].x;
    const struct {
        const char* name;
        Level level;
        std::function<bool(int, int)> inSky;
        std::string error;
    } cases[] = {
        { "every star in the sky", Row(4), skyLeftOf(640), "" },
        { "star 1 outside: it is never clicked", Row(2), [](int x, int) { return x > 150; }, "" },
        { "the last pixel near star 2 in the sky", Row(2), skyLeftOf(200 - HoverRadius + 2), "" },
        { "star 2 just outside", Row(2), skyLeftOf(200 - HoverRadius + 1), "Sky level m: star 2 at 200,100 cannot be clicked in the sky" },
        { "star 3 outside", Row(4), skyLeftOf(250), "Sky level m: star 3 at 300,100 cannot be clicked in the sky" },
        { "star 2 under star 3", hidden, skyLeftOf(640), "Sky level m: star 2 at 200,100 cannot be clicked in the sky" },
    };
    // The two edge cases differ by one column. With HoverRadius - 2 taken off 200, the last sky
    // column lies HoverRadius - 1 from star 2 and is near enough; one column less puts it at
    // HoverRadius, which is too far.
    for (const auto& c : cases) {
        EXPECT_EQ(GameErrorOf([&] { CheckStarsCanBeClicked(c.level, "m", c.inSky); }), c.error) << c.name;
    }
}

TEST(SkyGameTest, StarsAreJoinedInOrderFromStarTwo)
{
    SkyGame game;
    game.Start(Row());
    Recorder events;
    struct Step {
        Input input;
        const char* log;
        int connected;
    };
    // One game runs through all the steps. "hover" is logged when the pointer comes from no star,
    // not when it jumps from one star to another, so the second step lacks it. Leaving at 317
    // makes the return to 300 log it again.
    const Step steps[] = {
        { ClickAt(100), "hover wrong ", 0 },  // star 1 is where the figure starts
        { ClickAt(300), "wrong ", 0 },        // not yet star 3
        { ClickAt(205), "good ", 1 },         // star 2, a few pixels off
        { ClickAt(216), "wrong ", 1 },        // 16 pixels away: star 2 again, now wrong
        { ClickAt(317, 100), "", 1 },         // 17 pixels away: not a star
        { At(300), "hover ", 1 },
        { ClickAt(300), "good ", 2 },
    };
    for (const Step& step : steps) {
        events.log.clear();
        game.Tick(step.input, events);
        EXPECT_EQ(game.connected, step.connected) << step.input.x;
        EXPECT_EQ(events.log, step.log) << step.input.x;
    }
    // next is an index from 0, so 3 means star 4 is due, while connected counts the two joins
    // made.
    EXPECT_EQ(game.next, 3);
}

TEST(SkyGameTest, TheLaterOfTwoNearStarsIsHoveredAndClickOutsideTheSkyIsIgnored)
{
    Level level = Row(2);
    // The pointer at 205 is 5 pixels from both star 2 and star 3, so distance cannot decide and
    // the later star, index 2, must win. Star 2 is the one due, hence "wrong".
    level.stars.push_back(Star { 0, 0, 210, 100, 0 });  // star 3 beside star 2
    SkyGame game;
    game.Start(level);
    Recorder events;
    game.Tick(ClickAt(205), events);
    EXPECT_EQ(game.hovered, 2);
    EXPECT_EQ(events.log, "hover wrong ");
    events.log.clear();
    // The same spot and click as before, but with the sky flag off.
    game.Tick(Input { 205, 100, true, false, false, false }, events);
    EXPECT_EQ(events.log, "") << "outside the sky a click does nothing";
    EXPECT_FALSE(game.rubberBand);
    game.Tick(At(205), events);
    EXPECT_TRUE(game.rubberBand);
}

TEST(SkyGameTest, TheLastStarRevealsTheFigureAndAClickEndsTheLevel)
{
    SkyGame game;
    // Star 1 needs no click, so three stars are complete after two.
    game.Start(Row(3));
    Recorder events;
    game.Tick(ClickAt(200), events);
    game.Tick(ClickAt(300), events);
    EXPECT_EQ(events.log, "hover good good complete ");
    EXPECT_EQ(game.state, State::Revealing);
    EXPECT_EQ(game.hovered, -1);
    EXPECT_FALSE(game.rubberBand);
    // This tick already takes the first reveal step. The next takes the second and leaves the game
    // revealing, and the one after takes the third and completes it.
    EXPECT_EQ(game.Tick(ClickAt(300), events), Outcome::Playing) << "a click while revealing does nothing";
    game.Tick(At(0), events);
    EXPECT_EQ(game.state, State::Revealing);
    game.Tick(At(0), events);
    EXPECT_EQ(game.state, State::Complete);
    EXPECT_EQ(game.Tick(At(0), events), Outcome::Playing);
    // The pointer is outside the sky here: once the figure is complete, the press alone ends the
    // level.
    EXPECT_EQ(game.Tick(Input { 0, 0, false, true, false, false }, events), Outcome::LevelOver) << "the right button goes on too";
}

TEST(SkyGameTest, ASingleStarLevelCannotBeCompleted)
{
    SkyGame game;
    // Row bypasses LoadLevel, which would refuse a single star. The star to join would be star 2,
    // which does not exist, so repeated clicks on star 1 must change nothing.
    game.Start(Row(1));
    Recorder events;
    for (int i = 0; i < 4; ++i) game.Tick(ClickAt(100), events);
    EXPECT_EQ(game.state, State::Playing);
    EXPECT_EQ(game.connected, 0);
}

TEST(SkyGameTest, HelpSaysTheNextNumberAfterItsIntroduction)
{
    SkyGame game;
    game.Start(Row());
    Recorder events;
    const Input overHelp { 20, 20, false, false, false, true };
    Input clickHelp = overHelp;
    clickHelp.leftPressed = true;
    game.Tick(overHelp, events);
    game.Tick(overHelp, events);
    EXPECT_EQ(events.log, "helphover ") << "once on the way in";
    events.log.clear();
    // Set before the click, so that the introduction counts as still playing in the very tick that
    // starts the help.
    events.voicePlaying = true;
    game.Tick(clickHelp, events);
    EXPECT_EQ(events.log, "helpclick ") << "the number waits for \"next number\"";
    EXPECT_EQ(game.helpTimer, 2);
    events.voicePlaying = false;
    game.Tick(overHelp, events);
    game.Tick(overHelp, events);
    EXPECT_EQ(events.log, "helpclick say2 ") << "the number of star 2, once";
    // A click on help again restarts the period and the number is said again.
    events.log.clear();
    // No voice is playing now, so the number follows within the same tick as the click.
    game.Tick(clickHelp, events);
    EXPECT_EQ(events.log, "helpclick say2 ");
    EXPECT_EQ(game.helpTimer, 2);
    // The click's own tick has already moved the timer, so HelpTicks more are enough to run it out
    // to 0.
    for (int i = 0; i < HelpTicks; ++i) game.Tick(overHelp, events);
    EXPECT_EQ(game.helpTimer, 0) << "the help period ends";
    // A click on any star cancels a running help period.
    game.Tick(clickHelp, events);
    // Star 4 is not the one due: even a wrong click cancels the help.
    game.Tick(ClickAt(400), events);
    EXPECT_EQ(game.helpTimer, 0);
}

TEST(SkyGameTest, TwinklesStayInTheSkyAndWithinTheirBrightness)
{
    SkyGame game;
    // The sky is given as a list of pixels. With only two of them, each twinkle must sit on one or
    // the other, also after it has moved.
    game.MakeTwinkles({ { 5, 6 }, { 7, 8 } });
    ASSERT_EQ(game.twinkles.size(), static_cast<size_t>(TwinkleCount));
    for (int tick = 0; tick < 60; ++tick) {
        // The limits are checked after every tick, so a brightness that steps past 250 or 1000 for
        // a single tick fails too.
        game.TickTwinkles();
        for (const Twinkle& twinkle : game.twinkles) {
            EXPECT_TRUE((twinkle.x == 5 && twinkle.y == 6) || (twinkle.x == 7 && twinkle.y == 8));
            EXPECT_GE(twinkle.brightness, 250);
            EXPECT_LE(twinkle.brightness, 1000);
            EXPECT_TRUE(twinkle.red >= 150 && twinkle.red <= 209 && twinkle.blue >= 160 && twinkle.blue <= 219);
        }
    }
    // Without sky pixels there is no place for a twinkle; the earlier ones must be gone as well.
    game.MakeTwinkles({});
    EXPECT_TRUE(game.twinkles.empty());
}

} // namespace
