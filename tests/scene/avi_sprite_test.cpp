// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "graphics/display.h"
#include "platform/ffmpeg/ffmpeg_video_decoder.h"
#include "platform/window.h"
#include "scene/active_screen.h"
#include "scene/avi_sprite.h"
#include "scene/scene_class.h"
#include "base/exception.h"
#include "shell/input.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

// Drives AviSprite in two ways: with real files that the ffmpeg command encodes, and with
// FakeDecoder, whose pixel values give the frame number and whose log counts decodes and closes. A
// file test runs MakeVideo, then Open, then alternates Update, which moves play on by one tick,
// with DrawnFrame, which draws into the fixture's surface and turns one pixel back into a frame
// number. The tests share the global display, mouseState and platform, so what a test needs from
// them is set before the call that reads it.
constexpr int VideoWidth = 32;
constexpr int VideoHeight = 24;
// Has to match the rows of FrameColors: a larger count would add zeroed, black entries, which
// FrameOfPixel reports as -1. The expected tick lists below also assume eight frames.
constexpr int FrameCount = 8;
// The scene files written further down repeat this position as the text "Pos: 100,50", so both
// have to change together.
constexpr int SpriteX = 100;
constexpr int SpriteY = 50;

struct Rgb {
    int red, green, blue;
};
// Frame n shows colour n in its top half; the bottom half is black in every frame.
constexpr Rgb FrameColors[FrameCount] = {
    { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 0 },
    { 0, 255, 255 }, { 255, 0, 255 }, { 255, 255, 255 }, { 128, 128, 128 },
};

// The frame whose colour a pixel shows (lossy codecs come close, not exact); -1 for black,
// -2 for nothing near.
int FrameOfPixel(uint16_t pixel)
{
    int red, green, blue;
    display.UnpackColor(pixel, red, green, blue);
    // Any two colours of the table, and black, differ by at least 127 in some channel. A tolerance
    // below 48 on either side therefore cannot make one pixel match two of them.
    auto near = [&](const Rgb& c) {
        return std::abs(red - c.red) < 48 && std::abs(green - c.green) < 48 && std::abs(blue - c.blue) < 48;
    };
    if (near(Rgb { 0, 0, 0 })) return -1;
    for (int i = 0; i < FrameCount; ++i) {
        if (near(FrameColors[i])) return i;
    }
    return -2;
}

// Makes data_demo/avi/<name>.avi with the ffmpeg command from raw frames.
void MakeVideo(const TempDir& folder, const std::string& name, const std::string& encoder, int fps)
{
    const auto raw = folder / "frames.rgb";
    {
        // The inner block ends the stream's life, which flushes and closes the file before ffmpeg
        // reads it.
        std::ofstream out(raw, std::ios::binary);
        for (const Rgb& color : FrameColors) {
            for (int y = 0; y < VideoHeight; ++y) {
                for (int x = 0; x < VideoWidth; ++x) {
                    const bool top = y < VideoHeight / 2;
                    const char pixel[3] = { static_cast<char>(top ? color.red : 0), static_cast<char>(top ? color.green : 0),
                                            static_cast<char>(top ? color.blue : 0) };
                    // Raw video has no header: ffmpeg cuts the file into frames by size, here 32 *
                    // 24 * 3 = 2304 bytes each, so exactly three bytes per pixel must be written.
                    out.write(pixel, 3);
                }
            }
        }
    }
    const auto video = folder / ("data_demo/avi/" + name + ".avi");
    std::filesystem::create_directories(video.parent_path());
    // The paths are quoted for the shell, but the encoder text is not, because it has to split
    // into several options. The rate stands before -i and so applies to the raw input.
    const std::string command = "ffmpeg -nostdin -v error -y -f rawvideo -pix_fmt rgb24 -s " + std::to_string(VideoWidth) +
                                "x" + std::to_string(VideoHeight) + " -r " + std::to_string(fps) + " -i '" +
                                raw.string() + "' " + encoder + " '" + video.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class AviSpriteTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The folder is entered before a sprite opens anything, because sprites look for the
        // relative path data_demo/avi/<name>.avi.
        EngineTest::SetUp();
        folder.Enter();
        frame.Fill(Backdrop);
    }

    // Draws the sprite into the test's frame; the top half's colour tells the frame.
    int DrawnFrame(AviSprite& sprite)
    {
        DrawTargetScope into(&frame);
        sprite.Draw();
        return FrameOfPixel(frame.At(SpriteX + VideoWidth / 2, SpriteY + 3));
    }

    // In 5-6-5 this is red 2 of 31, green 17 of 63 and blue 20 of 31, which is near no test colour
    // and not black. An untouched pixel thus reads as -2.
    static constexpr uint16_t Backdrop = 0x1234;
    TempDir folder;
    // Not refilled between draws, so a draw that changes nothing leaves the earlier picture to be
    // read again.
    Surface frame { Display::Width, Display::Height };
};

TEST_F(AviSpriteTest, FilesOfSeveralCodecsShowTheirFramesAtTheirTicks)
{
    struct Case {
        const char* codec;
        std::string encoder;
        int fps;
        std::vector<int> frames; // after each tick; the first entry is before any tick
    };
    // A tick is a thirtieth of a second, so 15 frames a second move half a frame: positions 0,
    // 0.5, 1.0 show 0, 0, 1. After 7.5 the position would reach 8, the length, and play goes on at
    // frame 1 instead of 0.
    const std::vector<int> at15 { 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 1, 1, 2, 2, 3 };
    const std::vector<int> at30 { 0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1 };
    const Case cases[] = {
        { "rawvideo", "-c:v rawvideo -pix_fmt bgr24", 15, at15 },
        { "mjpeg", "-c:v mjpeg -q:v 2 -pix_fmt yuvj420p", 30, at30 },
        { "msvideo1", "-c:v msvideo1", 15, at15 },
        { "cinepak", "-c:v cinepak", 30, at30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        MakeVideo(folder, c.codec, c.encoder, c.fps);
        AviSprite sprite;
        sprite.SetPos(SpriteX, SpriteY);
        sprite.Open(c.codec);
        ASSERT_TRUE(sprite.IsOpen());
        EXPECT_EQ(sprite.Width(), VideoWidth);
        EXPECT_EQ(sprite.Height(), VideoHeight);
        EXPECT_EQ(sprite.Info().length, FrameCount);
        EXPECT_EQ(sprite.Info().rate / sprite.Info().scale, c.fps);

        std::vector<int> shown { DrawnFrame(sprite) };
        for (size_t tick = 1; tick < c.frames.size(); ++tick) {
            sprite.Update();
            shown.push_back(DrawnFrame(sprite));
        }
        EXPECT_EQ(shown, c.frames);
        // Row 24 - 3 = 21 lies in the black half, rows 12 to 23. A picture drawn upside down would
        // show the frame's colour here.
        EXPECT_EQ(FrameOfPixel(frame.At(SpriteX + 3, SpriteY + VideoHeight - 3)), -1)
            << "the picture stands the right way up: its black half at the bottom";
    }
    EXPECT_EQ(FfmpegVideoDecoder::OpenCount(), 0) << "every decoder was closed with its sprite";
}

// Frames are converted straight into the display's own layout: through the YUV converter for
// MJPEG and through libswscale for raw pictures, which it writes directly for the layouts it
// names and through rows of red, green and blue for any other.
TEST_F(AviSpriteTest, EveryDisplayLayoutShowsTheVideosColours)
{
    struct Layout {
        const char* name;
        PixelMasks masks;
    };
    const Layout layouts[] = {
        { "5-5-5", PixelMasks { 0x7C00, 0x03E0, 0x001F } },
        { "5-6-5 with blue high", PixelMasks { 0x001F, 0x07E0, 0xF800 } },
        { "green low, blue in the middle", PixelMasks { 0xF800, 0x001F, 0x07E0 } },
    };
    const std::pair<const char*, const char*> codecs[] = {
        { "mjpeg", "-c:v mjpeg -q:v 2 -pix_fmt yuvj420p" },
        { "rawvideo", "-c:v rawvideo -pix_fmt bgr24" },
    };
    // The files do not depend on the display's layout, so one encoding serves all three rounds.
    for (const auto& [codec, encoder] : codecs) MakeVideo(folder, codec, encoder, 30);
    for (const Layout& layout : layouts) {
        // FrameOfPixel unpacks with these same masks, so a converter that ignored them is caught:
        // pure red is 0x001F when blue is high, and a 0xF800 written there would read back as
        // blue, frame 2 instead of 0.
        display.AnalyseMasks(layout.masks);
        for (const auto& [codec, encoder] : codecs) {
            SCOPED_TRACE(std::string(layout.name) + ", " + codec);
            AviSprite sprite;
            sprite.SetPos(SpriteX, SpriteY);
            sprite.Open(codec);
            std::vector<int> shown { DrawnFrame(sprite) };
            for (int tick = 0; tick < 3; ++tick) {
                sprite.Update();
                shown.push_back(DrawnFrame(sprite));
            }
            EXPECT_EQ(shown, (std::vector<int> { 0, 1, 2, 3 })) << "red, green, blue and yellow in their places";
            EXPECT_EQ(FrameOfPixel(frame.At(SpriteX + 3, SpriteY + VideoHeight - 3)), -1);
        }
    }
}

TEST_F(AviSpriteTest, ADamagedFrameOfARealFileKeepsThePreviousPictureAndPlayGoesOn)
{
    MakeVideo(folder, "damaged", "-c:v mjpeg -q:v 2 -pix_fmt yuvj420p", 30);
    // Blank the picture data of frame 3, between its JPEG start marker and the next one.
    const auto path = folder / "data_demo/avi/damaged.avi";
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::vector<size_t> starts;
    // In an MJPEG file each frame is a JPEG picture of its own, beginning with these bytes. The
    // count check below also guards the use of starts[3] and starts[4].
    for (size_t at = bytes.find("\xFF\xD8\xFF"); at != std::string::npos; at = bytes.find("\xFF\xD8\xFF", at + 1))
        starts.push_back(at);
    ASSERT_EQ(starts.size(), static_cast<size_t>(FrameCount));
    // Keeps the two bytes of the start marker, and stops ten bytes early to spare the 8-byte chunk
    // header in front of frame 4. The file's length and chunk offsets stay as they were, so just
    // this one picture is damaged.
    std::fill(bytes.begin() + static_cast<long>(starts[3] + 2), bytes.begin() + static_cast<long>(starts[4] - 10), '\0');
    std::ofstream(path, std::ios::binary) << bytes;

    AviSprite sprite;
    sprite.SetPos(SpriteX, SpriteY);
    sprite.Open("damaged");
    std::vector<int> shown { DrawnFrame(sprite) };
    for (int tick = 0; tick < 10; ++tick) {
        sprite.Update();
        shown.push_back(DrawnFrame(sprite));
    }
    // Frame 3 fails in both passes, so frame 2 stands for two ticks each time: 2, 2, 4 and, after
    // the jump from 7 to 1, again 2, 2.
    EXPECT_EQ(shown, (std::vector<int> { 0, 1, 2, 2, 4, 5, 6, 7, 1, 2, 2 }));
}

TEST_F(AviSpriteTest, ComesFromSceneFilesAndDrawsKeyed)
{
    MakeVideo(folder, "fire", "-c:v rawvideo -pix_fmt bgr24", 15);
    std::filesystem::create_directories(folder / "data_demo/ascreen");
    // The class name is in mixed case here and spelled AviSprite in a later test; both must load.
    folder.Write("data_demo/ascreen/hall.as", ":aviSPRITE\nstrName: fire\nPos: 100,50\nbColorKey: 1\nstrAnimName: fire\n:End\n");
    RegisterGameSceneClasses();
    ActiveScreen screen;
    screen.Load("hall");
    AviSprite* sprite = screen.FindObjectAs<AviSprite>("fire");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetType(), 3);
    EXPECT_EQ(sprite->AnimName(), "fire");
    EXPECT_EQ(DrawnFrame(*sprite), 0);
    EXPECT_EQ(frame.At(SpriteX + 3, SpriteY + VideoHeight - 3), Backdrop) << "keyed: the black half lets the scene through";
    // The key flag is read when drawing, so changing it takes effect on the next Draw without
    // opening the video again.
    sprite->bColorKey = 0;
    DrawnFrame(*sprite);
    EXPECT_EQ(frame.At(SpriteX + 3, SpriteY + VideoHeight - 3), 0x0000);
    EXPECT_EQ(frame.At(SpriteX + VideoWidth, SpriteY), Backdrop) << "nothing beyond the video's width";
}

TEST_F(AviSpriteTest, FilesThatAreNoVideoAreRefused)
{
    std::filesystem::create_directories(folder / "data_demo/avi");
    folder.Write("data_demo/avi/junk.avi", "RIFF....AVI LIST not really a video");
    // A well-formed AVI file that holds silence and no picture stream, so the refusal has to come
    // after the container itself could be read.
    const std::string sound = (folder / "data_demo/avi/sound.avi").string();
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i anullsrc=r=8000:cl=mono -t 0.2 -c:a pcm_u8 '" + sound + "'").c_str()), 0);
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        { "nothing", "Cannot Open AVI File: data_demo/avi/nothing.avi" },
        { "junk", "Cannot Open AVI File: data_demo/avi/junk.avi" },
        { "sound", "Cannot Open AVI File: data_demo/avi/sound.avi" },
    };
    for (const Case& c : cases) {
        AviSprite sprite;
        try {
            sprite.Open(c.name);
            ADD_FAILURE() << c.name << " opened";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Text(), c.expected);
        }
        EXPECT_FALSE(sprite.IsOpen());
        EXPECT_EQ(FfmpegVideoDecoder::OpenCount(), 0) << c.name << ": a failed open closes what it opened";
    }
}

// A desktop without the video decoder's library still plays its scenes: the video's place
// stays empty, and neither an error box nor an exception ends the game.
TEST_F(AviSpriteTest, ScenesPlayOnWithoutTheVideoLibrary)
{
    // The video exists and is valid, which leaves the absent library as the one reason for the
    // sprite to stay closed.
    MakeVideo(folder, "fire", "-c:v rawvideo -pix_fmt bgr24", 15);
    folder.Write("data_demo/ascreen/hall.as", ":AviSprite\nstrName: fire\nPos: 100,50\nstrAnimName: fire\n:End\n");
    platform.hasVideoLibrary = false;
    RegisterGameSceneClasses();
    ActiveScreen screen;
    EXPECT_NO_THROW(screen.Load("hall"));
    AviSprite* sprite = screen.FindObjectAs<AviSprite>("fire");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->IsOpen());
    sprite->Update();
    EXPECT_EQ(DrawnFrame(*sprite), -2) << "nothing drawn over the backdrop";
    EXPECT_EQ(frame.At(SpriteX + 3, SpriteY + 3), Backdrop);
    EXPECT_TRUE(platform.messageBoxes.empty());
}

// A decoder whose frames are one 16-bit value each (the frame number + 1), counting its
// decodes and whether it was closed.
struct FakeDecoder : VideoDecoder {
    // Kept outside the decoder, because the sprite owns and destroys the decoder while the test
    // still reads the counts. A log must outlive its decoder, whose destructor writes to it.
    struct Log {
        std::vector<int> decodes;
        int closed = 0;
    };
    FakeDecoder(Log& log, VideoStreamInfo stream, std::set<int> failing = {}) : log(log), stream(stream), failing(failing) {}
    ~FakeDecoder() override { ++log.closed; }
    const VideoStreamInfo& Info() const override { return stream; }
    // Logs the index before it may fail, so failed attempts are counted too. A failing frame
    // leaves the target untouched.
    bool DecodeFrame(int index, const VideoFrameTarget& target) override
    {
        EXPECT_EQ(target.layout, VideoPixelLayout {}) << "the display's 5-6-5 layout";
        log.decodes.push_back(index);
        if (failing.count(index)) return false;
        for (int y = 0; y < stream.height; ++y) {
            // The pitch is in bytes and may exceed the width, so rows are stepped through a byte
            // pointer.
            auto* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(target.pixels) + y * target.pitchBytes);
            std::fill(row, row + stream.width, static_cast<uint16_t>(index + 1));
        }
        return true;
    }
    Log& log;
    VideoStreamInfo stream;
    std::set<int> failing;
};

// 15 frames a second, half a frame per tick; ten frames of 4 by 3 pixels.
constexpr VideoStreamInfo TenFrames { 15, 1, 0, 10, 4, 3 };

TEST_F(AviSpriteTest, DecodesOnlyWhenTheShownFrameChanges)
{
    FakeDecoder::Log log;
    AviSprite sprite;
    sprite.Open("fake", std::make_unique<FakeDecoder>(log, TenFrames));
    sprite.SetPos(5, 5);
    DrawTargetScope into(&frame);
    sprite.Draw();
    sprite.Draw();
    sprite.Update(); // 0.5: still frame 0
    sprite.Draw();
    sprite.Update(); // 1.0
    sprite.Draw();
    sprite.Draw();
    // Five draws led to two decodes: the repeats at 0, 0.5 and 1.0 reused the picture already
    // decoded.
    EXPECT_EQ(log.decodes, (std::vector<int> { 0, 1 }));
    EXPECT_EQ(frame.At(0, 0), Backdrop);
    EXPECT_EQ(frame.At(sprite.X(), sprite.Y()), 2);
}

TEST_F(AviSpriteTest, AFrameThatCannotBeDecodedLeavesThePreviousPictureAndPlayGoesOn)
{
    FakeDecoder::Log log;
    AviSprite sprite;
    sprite.Open("fake", std::make_unique<FakeDecoder>(log, VideoStreamInfo { 30, 1, 0, 10, 4, 3 }, std::set<int> { 2 }));
    DrawTargetScope into(&frame);
    std::vector<int> shown;
    for (int tick = 0; tick < 4; ++tick) {
        sprite.Draw();
        // The second draw at the same position would log frame 2 twice if a failed decode were
        // tried again.
        sprite.Draw();
        shown.push_back(frame.At(0, 0) - 1);
        sprite.Update();
    }
    EXPECT_EQ(shown, (std::vector<int> { 0, 1, 1, 3 }));
    EXPECT_EQ(log.decodes, (std::vector<int> { 0, 1, 2, 3 })) << "the bad frame is tried once, not every draw";
}

TEST_F(AviSpriteTest, AStreamWithoutAFrameRateStandsStill)
{
    FakeDecoder::Log log;
    AviSprite sprite;
    // The scale is 0, so rate divided by scale has no value; the position must stay at 0 while
    // frame 0 can still be drawn.
    sprite.Open("fake", std::make_unique<FakeDecoder>(log, VideoStreamInfo { 15, 0, 0, 10, 4, 3 }));
    for (int tick = 0; tick < 5; ++tick) sprite.Update();
    EXPECT_EQ(sprite.Position(), 0.0f);
    DrawTargetScope into(&frame);
    sprite.Draw();
    EXPECT_EQ(frame.At(0, 0), 1);
    EXPECT_EQ(log.decodes, (std::vector<int> { 0 }));
}

TEST_F(AviSpriteTest, EveryDecoderIsClosed)
{
    FakeDecoder::Log first, second;
    {
        AviSprite sprite;
        sprite.Open("one", std::make_unique<FakeDecoder>(first, TenFrames));
        sprite.Open("two", std::make_unique<FakeDecoder>(second, TenFrames));
        EXPECT_EQ(first.closed, 1) << "opening another video closes the one before";
        EXPECT_EQ(second.closed, 0);
        FakeDecoder::Log huge;
        // 60000 by 60000 is 3.6 billion pixels, more than a signed 32-bit int holds. The refusal
        // also costs the sprite the video it had open, as the checks below show.
        EXPECT_THROW(sprite.Open("huge", std::make_unique<FakeDecoder>(huge, VideoStreamInfo { 15, 1, 0, 10, 60000, 60000 })),
                     Exception);
        EXPECT_EQ(huge.closed, 1) << "a refused video is closed at once";
        EXPECT_EQ(second.closed, 1);
        EXPECT_FALSE(sprite.IsOpen());
        // Reuses the second log: its count is 1 from the refused open and becomes 2 when the
        // sprite leaves the block.
        sprite.Open("two", std::make_unique<FakeDecoder>(second, TenFrames));
    }
    EXPECT_EQ(second.closed, 2) << "the sprite closes its video when it goes";
}

// Global because BindProc is given a plain function, which cannot capture a test's locals.
int clicks = 0;
int ticksSeen = 0;
bool CountEvents(SceneObject*, int event, const char*)
{
    if (event == AreaClick) ++clicks;
    if (event == AreaTick) ++ticksSeen;
    return true;
}

TEST_F(AviSpriteTest, AClickInsideTheVideoReachesTheHandlerOnThePressOnly)
{
    FakeDecoder::Log log;
    AviSprite sprite;
    sprite.Open("fake", std::make_unique<FakeDecoder>(log, TenFrames));
    sprite.SetPos(10, 20);
    sprite.BindProc(CountEvents);
    struct Case {
        const char* name;
        int x, y;
        bool pressed;
        int clicks;
    };
    // The sprite stands at 10,20 and is 4 by 3 pixels, and the hit test includes the far edges: x
    // from 10 to 14 and y from 20 to 23. So 14,23 hits although the last drawn pixel is 13,22.
    const Case cases[] = {
        { "inside, pressed", 11, 21, true, 1 },
        { "inside, held", 11, 21, false, 0 },
        { "the far corner counts in", 14, 23, true, 1 },
        { "one pixel right of it", 15, 23, true, 0 },
        { "above it", 12, 19, true, 0 },
    };
    for (const Case& c : cases) {
        clicks = 0;
        mouseState.x = c.x;
        mouseState.y = c.y;
        mouseState.leftPressed = c.pressed;
        sprite.Update();
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
    // Releases the button so that the update below sends a tick without a click, and later tests
    // do not inherit the press.
    mouseState.leftPressed = false;
    ticksSeen = 0;
    sprite.bForceUpdate = 1;
    sprite.Update();
    EXPECT_EQ(ticksSeen, 1);
}

} // namespace
