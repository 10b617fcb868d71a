#include "games/sky/sky_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/exception.h"
#include "graphics/display.h"
#include "resources/parser.h"

namespace sky {

int SkyGame::twinkleDivider = 0;
int SkyGame::hoverToggle = 0;

const LevelFiles& Levels()
{
    static const LevelFiles files(ResourceKind::TextScript, "bitmaps\\sky\\map%02d");
    return files;
}

namespace {

// A "(star x y)" or "(no x y)" group.
void ReadPoint(Parser& parser, int& x, int& y)
{
    x = parser.NextInt();
    y = parser.NextInt();
}

Star ReadNode(Parser& parser)
{
    Star star;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("star")) ReadPoint(parser, star.x, star.y);
        else if (parser.TokenIs("no")) ReadPoint(parser, star.labelX, star.labelY);
        parser.CloseBranch();
    }
    star.picture = std::rand() % StarPictures;
    return star;
}

} // namespace

Level ReadLevel(Parser& parser, const std::string& where)
{
    Level level;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("node")) {
            if (static_cast<int>(level.stars.size()) >= MaxStars) {
                throw Exception("Sky level %s: more than %d stars", where.c_str(), MaxStars);
            }
            level.stars.push_back(ReadNode(parser));
        } else if (parser.TokenIs("close")) {
            level.close = parser.NextInt();
        } else if (parser.TokenIs("picture")) {
            level.picture = parser.NextString();
        }
        parser.CloseBranch();
    }
    if (level.picture.empty()) throw Exception("Sky level %s: no picture", where.c_str());
    const int count = static_cast<int>(level.stars.size());
    if (count == 0) throw Exception("Sky level %s: no stars", where.c_str());
    if (level.close < 0 || level.close >= count) {
        throw Exception("Sky level %s: close star %d is not one of its %d stars", where.c_str(), level.close, count);
    }
    // A star off the sky can never be clicked, so the level could never be won, and the lines
    // to it would run on far past the screen; a number far off it would be drawn nowhere, one
    // digit after the other beyond the ends of the int.
    for (int i = 0; i < count; ++i) {
        const Star& star = level.stars[static_cast<size_t>(i)];
        if (star.x < 0 || star.x >= Display::Width || star.y < 0 || star.y >= Display::Height) {
            throw Exception("Sky level %s: star %d at %d,%d is off the sky", where.c_str(), i + 1, star.x, star.y);
        }
        if (star.labelX < -Display::Width || star.labelX >= 2 * Display::Width || star.labelY < -Display::Height || star.labelY >= 2 * Display::Height) {
            throw Exception("Sky level %s: the number of star %d at %d,%d is far off the sky", where.c_str(), i + 1, star.labelX,
                            star.labelY);
        }
    }
    return level;
}

Level LoadLevel(int number)
{
    Parser parser;
    Levels().Open(number, parser);
    return ReadLevel(parser, Levels().Path(number));
}

void SkyGame::Start(Level newLevel)
{
    level = std::move(newLevel);
    state = State::Playing;
    connected = 0;
    next = 1;
    hovered = -1;
}

void SkyGame::MakeTwinkles(const std::vector<std::pair<short, short>>& inside)
{
    twinkles.clear();
    if (inside.empty()) return;
    for (int i = 0; i < TwinkleCount; ++i) {
        const auto [x, y] = inside[static_cast<size_t>(std::rand()) % inside.size()];
        twinkles.push_back(Twinkle { x, y, static_cast<short>(150 + std::rand() % 60), static_cast<short>(150 + std::rand() % 60),
                                     static_cast<short>(160 + std::rand() % 60), 1000 });
    }
}

void SkyGame::TickTwinkles()
{
    if (twinkleDivider == 0) {
        for (Twinkle& twinkle : twinkles) {
            const int brightness = twinkle.brightness + std::rand() % 500 - 200;
            twinkle.brightness = static_cast<short>(std::clamp(brightness, 250, 1000));
        }
    }
    twinkleDivider = (twinkleDivider + 1) % 3;
}

Outcome SkyGame::Tick(const Input& input, Events& events)
{
    switch (state) {
    case State::Playing:
        TickPlaying(input, events);
        break;
    case State::Revealing:
        if (events.StepReveal()) state = State::Complete;
        break;
    case State::Complete:
        if (input.leftPressed || input.rightPressed) return Outcome::LevelOver;
        break;
    }
    TickTwinkles();
    return Outcome::Playing;
}

void SkyGame::TickPlaying(const Input& input, Events& events)
{
    const int oldHovered = hovered;
    hovered = -1;
    for (int i = 0; i < static_cast<int>(level.stars.size()); ++i) {
        const Star& star = level.stars[static_cast<size_t>(i)];
        if (std::abs(input.x - star.x) < HoverRadius && std::abs(input.y - star.y) < HoverRadius) hovered = i;
    }
    if (oldHovered == -1 && hovered != -1) events.OnHoverStart();

    hoverToggle ^= 1;
    if (hoverToggle == 1 && hovered != -1) {
        Star& star = level.stars[static_cast<size_t>(hovered)];
        star.picture = (star.picture + 1) % StarPictures;
    }

    if (input.inMain) {
        rubberBand = true;
        if (input.leftPressed && hovered != -1) {
            helpTimer = 0;
            if (hovered == next) {
                events.OnGood();
                ++connected;
                ++next;
                if (next >= static_cast<int>(level.stars.size())) {
                    state = State::Revealing;
                    overHelp = rubberBand = false;
                    helpTimer = 0;
                    hovered = -1;
                    events.OnComplete();
                }
            } else {
                events.OnWrong();
            }
        }
    } else {
        rubberBand = false;
    }

    if (input.inHelp) {
        if (!overHelp) events.OnHelpHover();
        overHelp = true;
        if (input.leftPressed) {
            helpTimer = 1;
            numberVoiceStarted = false;
            events.OnHelpClick();
        }
    } else {
        overHelp = false;
    }

    if (helpTimer != 0) {
        if (!numberVoiceStarted && !events.NextNumberVoicePlaying()) {
            events.SayNumber(next + 1);
            numberVoiceStarted = true;
        }
        if (++helpTimer >= HelpTicks) helpTimer = 0;
    }
}

} // namespace sky
