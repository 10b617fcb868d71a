// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "games/painter/painter_book.h"
#include "saves/disk_faults.h"
#include "support/temp_dir.h"

using namespace painter;
namespace fs = std::filesystem;

namespace {

// Checks the painting book's rules without a screen: first the palette strip, the stroke, the
// choice of pictures and the BMP bytes against exact values, then saving in a real temporary
// folder. The save tests lay out files with chosen names and write times, call SavePicture with a
// fixed clock and compare the folder's listing, since both names and times decide which picture
// gives way. Stroke points are joined into one text so that a whole chain is compared, and shown
// on failure, at once.
std::string Stamps(const std::vector<Point>& points)
{
    std::string text;
    for (const Point& p : points) text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    return text;
}

TEST(PainterBookTest, PaletteStripGivesOneColourPer32AndAHalfRows)
{
    // The edges follow from y / 32.5 with the fraction dropped: 422 gives 12.98 and so 12, 423
    // gives 13.02 and so 13. Rows outside the strip are held to the first and last colour, as 479
    // would otherwise give 14.
    const std::pair<int, int> cases[] = { { -100, 0 }, { -1, 0 }, { 0, 0 }, { 32, 0 }, { 33, 1 }, { 65, 2 },
                                          { 422, 12 }, { 423, 13 }, { 479, 13 }, { 5000, 13 } };
    for (auto [y, index] : cases) EXPECT_EQ(PaletteIndexAt(y), index) << y;
    for (const Colour& c : Palette) EXPECT_NE(PixelLayout {}.Pack(c.red, c.green, c.blue), 0) << "no colour is the outline's 0";
}

TEST(PainterBookTest, AStrokeIsADottedChainBackTowardsThePreviousPoint)
{
    // The last argument is taken off both coordinates, so 100,50 becomes 95,45.
    EXPECT_EQ(Stamps(StrokeStamps(100, 50, 100, 50, 5)), "95,45 ") << "standing still stamps once";
    EXPECT_EQ(Stamps(StrokeStamps(100, 50, 101, 50, 5)), "95,45 ");
    EXPECT_EQ(Stamps(StrokeStamps(100, 50, 110, 50, 0)), "100,50 102,50 104,50 106,50 108,50 ")
        << "every 2 pixels, the previous point left out";
    // The way is 14.1 pixels long, which gives 7 stamps about 1.43 apart on each axis: 10, 8.57,
    // 7.14 and 5.71 come out as 10, 8, 7 and 5.
    EXPECT_EQ(Stamps(StrokeStamps(10, 10, 0, 0, 0)), "10,10 8,8 7,7 5,5 4,4 2,2 1,1 ") << "14 pixels: 7 stamps";
}

TEST(PainterBookTest, SixDistinctPicturesOfTheBook)
{
    // The choice differs from call to call, so it is drawn many times; a single draw could miss a
    // repeat.
    for (int run = 0; run < 50; ++run) {
        const std::vector<int> chosen = ChoosePictures();
        ASSERT_EQ(chosen.size(), 6u);
        // A set drops duplicates, so its size falls below six if a picture was chosen twice.
        EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 6u);
        for (int k : chosen) EXPECT_TRUE(k >= 0 && k < PictureCount);
    }
}

TEST(PainterBookTest, BmpOfATwoByTwoRegion)
{
    const PixelLayout layout;
    Surface surface(4, 3);
    surface.At(1, 1) = layout.Pack(255, 0, 0);
    surface.At(2, 1) = layout.Pack(0, 255, 0);
    surface.At(1, 2) = layout.Pack(0, 0, 255);
    surface.At(2, 2) = layout.Pack(255, 255, 255);
    // The right and bottom edges of the region are left out: columns 1 and 2, rows 1 and 2.
    const std::vector<uint8_t> bytes = EncodeBmp(surface, Rect { 1, 1, 3, 3 }, layout);
    // Rows are stored from the bottom up, each pixel as blue, green, red. Two pixels take 6 bytes,
    // padded to 8, so the pixels are 16 bytes and the file is 70. A full 255 comes back as 0xF8 or
    // 0xFC because the 16-bit surface keeps only 5 bits of red and blue and 6 of green.
    const std::vector<uint8_t> expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
        0xF8, 0, 0, 0xF8, 0xFC, 0xF8, 0, 0,              // bottom row: blue, white, padding
        0, 0, 0xF8, 0, 0xFC, 0, 0, 0,                    // top row: red, green, padding
    };
    EXPECT_EQ(bytes, expected);
    // The region is 547 - 53 = 494 pixels wide and 393 - 22 = 371 high; a row of 1482 bytes is
    // padded to 1484.
    EXPECT_EQ(EncodeBmp(Surface(640, 480), Rect { 53, 22, 547, 393 }, layout).size(), 54u + 1484u * 371u);
}

// Gives each test an empty folder, a fixed clock for the names and files whose write times are set
// by hand.
class SaveFolderTest : public ::testing::Test {
protected:
    // A time in 2026, `seconds` on.
    static std::chrono::system_clock::time_point At(int seconds)
    {
        // At(0) is 2026-06-09 10:13:20 UTC, which the expected file names repeat.
        return std::chrono::system_clock::time_point(std::chrono::seconds(1781000000 + seconds));
    }
    // A larger age makes a younger file: 0 was written 100 hours ago, 24 only 76 hours ago. Values
    // below 100 stay in the past, so a picture saved during the test is the youngest.
    void Touch(const std::string& name, int age)
    {
        const fs::path path = dir / name;
        std::ofstream(path) << "x";
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(100 - age));
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
        // A folder is listed in no fixed order, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir dir;
    // Not a whole BMP; saving only has to write these bytes as they are.
    const std::vector<uint8_t> bytes { 'B', 'M', 1, 2, 3 };
};

TEST_F(SaveFolderTest, ASaveMakesTheFolderAndAUniqueUtcName)
{
    // Neither of the two folders exists yet.
    const fs::path folder = dir / "deep/pictures";
    const SaveResult first = SavePicture(folder, bytes, At(0));
    ASSERT_TRUE(first.saved) << first.error;
    EXPECT_EQ(first.file.filename().string(), "p_2026-06-09_10-13-20.bmp");
    const SaveResult second = SavePicture(folder, bytes, At(0));
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.file.filename().string(), "p_2026-06-09_10-13-20_2.bmp") << "two saves in one second both stay";
    std::ifstream stream(second.file, std::ios::binary);
    // The second file is read back to show that it holds the picture and not just a reserved name.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "BM\x01\x02\x03");
}

TEST(PainterBookNames, OnlyTheNamesTheGameGivesAreItsPictures)
{
    // A name needs the full date and time, then nothing or an underscore with digits, then the
    // ending, in exactly this case. Files that fail this test are never given up for a new
    // picture, so near misses matter as much as matches.
    const std::pair<const char*, bool> cases[] = {
        { "p_2026-06-09_10-13-20.bmp", true },   { "p_2026-06-09_10-13-20_2.bmp", true },
        { "p_2026-06-09_10-13-20_123.bmp", true }, { "p_family.bmp", false },
        { "p_2020.bmp", false },                  { "p_2026-06-09.bmp", false },
        { "p_2026-06-09_10-13-20_.bmp", false },   { "p_2026-06-09_10-13-20_x.bmp", false },
        { "p_2026-06-09_10-13-20 (copy).bmp", false }, { "p_2026-06-09_10-13-20.bmp.txt", false },
        { "P_2026-06-09_10-13-20.bmp", false },    { "p_2026-6-09_10-13-20.bmp", false },
        { ".p_2026-06-09_10-13-20.bmp", false },   { "p_2026-06-09_10-13-20.png", false },
    };
    for (auto [name, ours] : cases) EXPECT_EQ(IsSavedPicture(name), ours) << name;
}

// The game's pictures, fifteen of them, oldest first, among the user's own files (older still):
// whatever the number of saves, only game pictures go, one at most per save, and only when the
// parents set a number.
TEST_F(SaveFolderTest, SavesGiveUpAtMostOneOfTheGamesOwnPicturesAndOnlyWithALimit)
{
    const std::vector<std::string> users { "p_family.bmp", "p_2020.bmp", "holiday.jpg", "p_notes.txt" };
    struct Case {
        const char* name;
        int keep;
        // The count starts at 15. With a limit of ten a save makes it 16 and one goes, so it stays
        // at 15 and does not drop to ten. With a limit of twenty it grows to 20, and only the
        // sixth save, making 21, costs one.
        std::vector<size_t> countsAfterEachSave;
    } cases[] = {
        { "no limit keeps every picture", KeepEveryPicture, { 16, 17, 18, 19, 20, 21 } },
        { "a limit of ten takes one a save", 10, { 15, 15, 15, 15, 15, 15 } },
        { "a limit of twenty waits until it is passed", 20, { 16, 17, 18, 19, 20, 20 } },
        { "a limit of one", 1, { 15, 15, 15 } },
    };
    for (const Case& c : cases) {
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        // Ages 0 to 3 make these the oldest files, so a choice by write time alone would take them
        // first.
        for (size_t i = 0; i < users.size(); ++i) Touch(users[i], static_cast<int>(i));
        // A folder that bears a picture's name must neither be removed nor stop the save.
        fs::create_directory(dir / "p_2019-01-01_00-00-00.bmp");
        // Seconds 10 to 24 with ages 10 to 24, so names and write times give the same order.
        for (int i = 0; i < 15; ++i) Touch("p_2020-01-01_00-00-" + std::to_string(10 + i) + ".bmp", 10 + i);
        for (size_t save = 0; save < c.countsAfterEachSave.size(); ++save) {
            ASSERT_TRUE(SavePicture(dir.Path(), bytes, At(static_cast<int>(save)), c.keep).saved) << c.name;
            const std::vector<std::string> names = Names();
            // The folder named like a picture matches too, so one is taken off.
            const size_t pictures = static_cast<size_t>(std::count_if(names.begin(), names.end(), IsSavedPicture)) - 1;
            EXPECT_EQ(pictures, c.countsAfterEachSave[save]) << c.name << ", save " << save + 1;
            for (const std::string& user : users)
                EXPECT_NE(std::find(names.begin(), names.end(), user), names.end()) << c.name << ": " << user;
            EXPECT_TRUE(fs::is_directory(dir / "p_2019-01-01_00-00-00.bmp")) << c.name;
        }
    }
    // The last case took the oldest pictures, in order.
    const std::vector<std::string> names = Names();
    // Three saves with a limit of one gave up one picture each, those of seconds 10, 11 and 12.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::find(names.begin(), names.end(), "p_2020-01-01_00-00-" + std::to_string(10 + i) + ".bmp"), names.end());
}

TEST_F(SaveFolderTest, PicturesOfOneWriteTimeGiveWayInTheOrderTheyWereSaved)
{
    // Eleven saves within one second and one step of the file system's clock: the turns 10
    // and 11 came after 2 and 3, though their names sort before them. Two saves more, with a
    // limit of ten, give up the first two.
    const auto sameTime = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const std::string second = "p_2020-01-01_00-00-00";
    for (int turn = 1; turn <= 11; ++turn) {
        // The first save of a second has no number and the next one starts at 2, just as
        // SavePicture names them.
        const fs::path path = dir / (turn == 1 ? second + ".bmp" : second + "_" + std::to_string(turn) + ".bmp");
        std::ofstream(path) << "x";
        fs::last_write_time(path, sameTime);
    }
    // Eleven pictures and the new one make 12, over the limit, so one goes; the second save does
    // the same. Eleven are left, nine of the old ones and the two new.
    ASSERT_TRUE(SavePicture(dir.Path(), bytes, At(0), 10).saved);
    ASSERT_TRUE(SavePicture(dir.Path(), bytes, At(0), 10).saved);
    const std::vector<std::string> names = Names();
    EXPECT_EQ(names.size(), 11u);
    for (const std::string& gone : { second + ".bmp", second + "_2.bmp" })
        EXPECT_EQ(std::find(names.begin(), names.end(), gone), names.end()) << gone;
    for (const std::string& kept : { second + "_10.bmp", second + "_11.bmp", second + "_3.bmp" })
        EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
}

TEST_F(SaveFolderTest, AFailedSaveSaysSoAndCostsNothing)
{
    // A file where the folder should be.
    Touch("taken", 0);
    // The path itself is a regular file; the failure has to come back in the result, with a
    // reason.
    const SaveResult noFolder = SavePicture(dir / "taken", bytes, At(0));
    EXPECT_FALSE(noFolder.saved);
    EXPECT_FALSE(noFolder.error.empty());
}

// A disk that fills up while the picture is written, or a folder the player may not write in:
// the ten pictures all stay, and neither a half picture nor its temporary is left.
TEST_F(SaveFolderTest, AFullDiskOrAReadOnlyFolderKeepsEveryPictureAndLeavesNoHalfOne)
{
    for (int i = 0; i < 10; ++i) Touch("p_2020-01-01_00-00-0" + std::to_string(i) + ".bmp", i);
    // Taken once before both faults, so the second also shows that the first left nothing behind.
    const std::vector<std::string> before = Names();
    const std::vector<uint8_t> big(200000, 7);
    for (DiskFault fault : { DiskFault::Full, DiskFault::ReadOnlyFolder }) {
        const FaultedSave save = SaveWithDiskFault(fault, dir.Path(), dir.Path(), [&] {
            const SaveResult result = SavePicture(dir.Path(), big, At(0));
            // True if the save claims success or fails without a reason, so one false result
            // stands for a proper failure.
            return result.saved || result.error.empty();
        });
        // Where the fault cannot be produced, only that one is passed over and the loop still
        // tries the other.
        if (!save.ran) {
            std::cout << "[ SKIPPED  ] " << DiskFaultName(fault) << ": " << save.why << "\n";
            continue;
        }
        EXPECT_FALSE(save.crashed) << DiskFaultName(fault) << ": " << save.why;
        EXPECT_FALSE(save.saved) << DiskFaultName(fault) << ": reported saved, or failed without a reason";
        // Hidden files are listed as well, so a leftover temporary would make the names differ.
        EXPECT_EQ(Names(), before) << DiskFaultName(fault);
    }
}

// Temporaries of saves that were killed are cleared away by the next save; one of a game that
// is still saving (here: named after a running process) is left alone.
TEST_F(SaveFolderTest, ASaveClearsAwayTheTemporariesOfSavesThatDied)
{
    // Gives a process number that belonged to a real process which has ended. The child leaves
    // with _exit so that it does not run the test program's own exit work, and waitpid is needed
    // because an ended child keeps its number until it is collected.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = ".p_" + std::to_string(gone) + ".0.tmp";
    // The parent of the test is still running, so its number stands for another game in the middle
    // of a save.
    const std::string alive = ".p_" + std::to_string(getppid()) + ".3.tmp";
    // The last two names lack the process number followed by a counter, so they are not known as
    // the game's temporaries and must stay.
    for (const std::string& name : { dead, alive, std::string(".p_2020-01-01_00-00-00.tmp"), std::string(".p_x.1.tmp") })
        Touch(name, 0);
    ASSERT_TRUE(SavePicture(dir.Path(), bytes, At(0)).saved);
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::find(names.begin(), names.end(), dead), names.end());
    std::vector<std::string> kept { alive, ".p_2020-01-01_00-00-00.tmp", ".p_x.1.tmp", "p_2026-06-09_10-13-20.bmp" };
    std::sort(kept.begin(), kept.end());
    // Comparing the full list shows that the new picture is there and that its own temporary is
    // gone.
    EXPECT_EQ(names, kept);
}

} // namespace
