// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "resources/volume.h"
#include "base/exception.h"
#include "support/temp_dir.h"
#include "tools/lib/volume_writer.h"

namespace {

// Builds archives in memory with VolumeWriter, writes them into a temporary folder and checks what
// Volume makes of them, for whole files as well as damaged ones. The damage tests patch fields of
// a good archive in place, finding them from the end of the file, where the directory is followed
// by a four-byte entry count. Faults in the directory must stop Open, while faults that show only
// in an entry's packed data must let Open succeed and fail in Read. Errors are compared by their
// full text, so rewording a message breaks these tests.
constexpr size_t EntryFieldOffset = 48;
// These offsets count from the start of a directory entry, and each field is a 32-bit
// little-endian number. This one holds the unpacked size, the next the number of bytes stored in
// the file.
constexpr size_t EntryFieldSize = 52;
constexpr size_t EntryFieldPacked = 56;

// Copies by the buffer's size rather than up to a zero byte, so content with zeros in it compares
// in full.
std::string Text(const VolumeBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size);
}

// Overwrites four bytes, lowest first: 3 becomes 03 00 00 00. There is no range check, so `at + 3`
// must lie inside `bytes`.
void PutLittleEndian32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The position of directory entry `index` in an archive of `count` entries.
size_t EntryAt(const std::vector<uint8_t>& bytes, size_t count, size_t index)
{
    // Counts back from the end, so `count` must be the number of entries really in the archive.
    // With two entries, index 1 lies at size - 4 - EntrySize, the last entry before the count.
    return bytes.size() - 4 - Volume::EntrySize * count + Volume::EntrySize * index;
}

class VolumeTest : public ::testing::Test {
protected:
    void SetUp() override { dir.Enter(); }

    void Save(const std::string& file, const std::vector<uint8_t>& bytes)
    {
        dir.Write(file, std::string(bytes.begin(), bytes.end()));
    }

    // Gives "" when nothing is thrown, so comparing with an expected message also fails if the
    // action wrongly succeeds. An exception of another type passes through and fails the test by
    // itself.
    std::string ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& error) {
            return error.Text();
        }
        return "";
    }

    TempDir dir;
    // Declared after `dir`, so it is destroyed first, while the folder still exists.
    Volume volume;
};

TEST_F(VolumeTest, ReadsEntriesByNameIgnoringCase)
{
    VolumeWriter writer;
    writer.Add("click1.wav", "first sound");
    writer.Add("Arkanoid\\hit.wav", std::string(5000, 'h'));
    writer.Add("empty.wav", "");
    // The file's own name differs in case from the one the game asks for.
    Save("data_demo/Sounds.VOL", writer.Build());

    volume.Open("sounds");
    EXPECT_TRUE(volume.Contains("CLICK1.WAV"));
    EXPECT_TRUE(volume.Contains("arkanoid\\HIT.wav"));
    // The extension is part of the name, and the two kinds of slash are not interchangeable; only
    // case is ignored.
    EXPECT_FALSE(volume.Contains("click1"));
    EXPECT_FALSE(volume.Contains("arkanoid/hit.wav"));
    EXPECT_EQ(Text(volume.Read("Click1.Wav")), "first sound");
    EXPECT_EQ(Text(volume.Read("ARKANOID\\hit.wav")), std::string(5000, 'h'));

    VolumeBuffer empty = volume.Read("empty.wav");
    EXPECT_EQ(empty.size, 0u);
    // An entry of no bytes still gives a buffer that isn't empty(): a size of 0 and "nothing held"
    // are different states. Free brings about the second, and may be called again on the same
    // buffer.
    EXPECT_FALSE(empty.empty());
    Volume::Free(empty);
    EXPECT_TRUE(empty.empty());
    Volume::Free(empty);
}

TEST_F(VolumeTest, FirstOfEqualNamesWins)
{
    VolumeWriter writer;
    writer.Add("dup.wav", "one");
    writer.Add("DUP.WAV", "two");
    writer.Add("dup.wav", "three");
    Save("data_demo/sounds.vol", writer.Build());
    volume.Open("sounds");
    EXPECT_EQ(Text(volume.Read("Dup.wav")), "one");
    // The later duplicates stay listed in the directory; they just can't be reached by name.
    EXPECT_EQ(volume.Entries().size(), 3u);
}

TEST_F(VolumeTest, VolumeWithoutEntries)
{
    Save("data_demo/sounds.vol", VolumeWriter().Build());
    volume.Open("sounds");
    EXPECT_FALSE(volume.Contains("click1.wav"));
    EXPECT_EQ(ErrorOf([&] { volume.Read("click1.wav"); }), "File 'click1.wav' not found in volume.");
}

TEST_F(VolumeTest, ClosedVolumeRefusesLookups)
{
    const char* message = "Trying to access not loaded volume for file: 'click1.wav'";
    EXPECT_EQ(ErrorOf([&] { volume.Contains("click1.wav"); }), message);
    EXPECT_EQ(ErrorOf([&] { volume.Read("click1.wav"); }), message);

    Save("data_demo/sounds.vol", VolumeWriter().Build());
    volume.Open("sounds");
    volume.Close();
    // Closing twice must do no harm, and lookups afterwards give the same message as before any
    // Open.
    volume.Close();
    EXPECT_EQ(ErrorOf([&] { volume.Read("click1.wav"); }), message);
}

TEST_F(VolumeTest, OpenFailures)
{
    EXPECT_EQ(ErrorOf([&] { volume.Open("tracks"); }), "Cannot open volume file: 'data_demo/tracks.vol'");
    std::filesystem::create_directories("data_demo/folder.vol");
    EXPECT_EQ(ErrorOf([&] { volume.Open("folder"); }), "Cannot open volume file: 'data_demo/folder.vol'");
    EXPECT_EQ(ErrorOf([&] { volume.Open("..\\sounds"); }), "Resource name leaves the data folder: '..\\sounds'");
    // One character over the limit; the message shows the first 63 and then "..." in place of the
    // rest.
    std::string longName(Volume::MaxNameLength + 1, 'v');
    EXPECT_EQ(ErrorOf([&] { volume.Open(longName); }),
              "Volume name too long (at most 63 characters): '" + std::string(63, 'v') + "...'");
    EXPECT_FALSE(volume.IsOpen());
}

TEST_F(VolumeTest, RefusesDamagedDirectories)
{
    VolumeWriter writer;
    writer.Add("a.wav", "alpha");
    writer.Add("b.wav", "bravo");
    const std::vector<uint8_t> good = writer.Build();
    // Taken from the undamaged archive, so it is valid only for cases that leave the file's length
    // alone. Index 1 is b.wav.
    const size_t second = EntryAt(good, 2, 1);

    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"empty file", [](auto& b) { b.clear(); }, "too short for a directory"},
        {"three bytes", [](auto& b) { b.resize(3); }, "too short for a directory"},
        {"count larger than the file",
         [](auto& b) { PutLittleEndian32(b, b.size() - 4, 3); }, "3 entries do not fit"},
        {"count that overflows", [](auto& b) { PutLittleEndian32(b, b.size() - 4, 0xFFFFFFFFu); },
         "4294967295 entries do not fit"},
        {"name without its zero", [&](auto& b) { std::memset(&b[second], 'n', Volume::EntryNameSize); },
         "entry 1 has no end to its name"},
        {"data past the end",
         [&](auto& b) { PutLittleEndian32(b, second + EntryFieldOffset, static_cast<uint32_t>(b.size())); },
         "entry 'b.wav' lies past the end"},
        {"offset and size that wrap",
         [&](auto& b) {
             // In 32 bits 0xFFFFFFF0 + 0x20 wraps round to 0x10, which would look like an end
             // inside the file. The bounds check has to hold without trusting that sum.
             PutLittleEndian32(b, second + EntryFieldOffset, 0xFFFFFFF0u);
             PutLittleEndian32(b, second + EntryFieldPacked, 0x20u);
         },
         "entry 'b.wav' lies past the end"},
        {"packed size past the end",
         [&](auto& b) { PutLittleEndian32(b, second + EntryFieldPacked, static_cast<uint32_t>(b.size())); },
         "entry 'b.wav' lies past the end"},
        {"size no data could inflate to",
         [&](auto& b) { PutLittleEndian32(b, second + EntryFieldSize, 0xFFFFFFFFu); },
         "entry 'b.wav' has an impossible size"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so damage never adds up from one case to the next.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        Save("data_demo/damaged.vol", bytes);
        EXPECT_EQ(ErrorOf([&] { volume.Open("damaged"); }),
                  "Damaged volume file (" + c.reason + "): 'data_demo/damaged.vol'")
            << c.name;
        EXPECT_FALSE(volume.IsOpen()) << c.name;
    }
}

TEST_F(VolumeTest, RefusesEntriesThatDoNotInflateToTheirSize)
{
    VolumeWriter writer;
    writer.Add("a.wav", std::string(300, 'a'));
    const std::vector<uint8_t> good = writer.Build();
    const size_t entry = EntryAt(good, 1, 0);

    // Each case leaves the directory plausible: the name is readable and the data lies inside the
    // file. Only unpacking can show the fault. The true size is 300, so 301 and 299 test a
    // mismatch of one byte either way.
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const std::vector<Case> cases = {
        {"damaged stream", [](auto& b) { b[4] ^= 0x55; }},
        {"damaged check sum", [&](auto& b) { b[entry - 1] ^= 0x01; }},
        {"shorter than its size", [&](auto& b) { PutLittleEndian32(b, entry + EntryFieldSize, 301); }},
        {"longer than its size", [&](auto& b) { PutLittleEndian32(b, entry + EntryFieldSize, 299); }},
        {"cut short", [&](auto& b) { PutLittleEndian32(b, entry + EntryFieldPacked, 6); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        Save("data_demo/damaged.vol", bytes);
        volume.Open("damaged");
        EXPECT_TRUE(volume.Contains("a.wav")) << c.name;
        // The message quotes the name as it was asked for, "A.wav", not as the directory spells
        // it.
        EXPECT_EQ(ErrorOf([&] { volume.Read("A.wav"); }),
                  "Damaged entry 'A.wav' in volume file 'data_demo/damaged.vol'.")
            << c.name;
    }
}

TEST_F(VolumeTest, RefusesSizesNoEntryNeedsBeforeSettingMemoryAside)
{
    // Bytes that do not compress, so that the directory's check of the packing ratio lets
    // even a size of gigabytes through to the read.
    std::string noise(4'300'000, '\0');
    // A fixed seed gives the same bytes on each run. The top byte of the state is used because the
    // low bits of such a generator repeat after short periods.
    uint32_t state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    VolumeWriter writer;
    writer.Add("track.mp3", noise);
    const std::vector<uint8_t> good = writer.Build();
    const size_t entry = EntryAt(good, 1, 0);

    // Under the tests' allocator limit, setting aside the gigabytes first would stop the run.
    for (uint32_t size : { 0xFFFFFFF0u, Volume::MaxEntrySize + 1 }) {
        std::vector<uint8_t> bytes = good;
        // 0xFFFFFFF0 over some 4,300,000 packed bytes is about 999 to 1, low enough for Open to
        // accept. The second size is just one above the limit, so Read must refuse by MaxEntrySize
        // itself, not only for huge values.
        PutLittleEndian32(bytes, entry + EntryFieldSize, size);
        Save("data_demo/damaged.vol", bytes);
        volume.Open("damaged");
        EXPECT_EQ(ErrorOf([&] { volume.Read("track.mp3"); }),
                  "Damaged entry 'track.mp3' in volume file 'data_demo/damaged.vol'.")
            << size;
    }
    // The same archive with its true size still reads, which shows that the refusals above came
    // from the patched size and not from the length of the data.
    Save("data_demo/good.vol", good);
    volume.Open("good");
    EXPECT_EQ(volume.Read("track.mp3").size, noise.size());
}

TEST(VolumeWriter, RefusesNamesTheDirectoryCannotHold)
{
    // A name field has 48 bytes including the closing zero, so 47 characters are the most that
    // fit.
    VolumeWriter writer;
    writer.Add(std::string(47, 'n'), "fits");
    try {
        writer.Add(std::string(48, 'n'), "too long");
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Entry name longer than 47 characters: '" + std::string(48, 'n') + "'");
    }
    // The refused name must leave nothing behind in the writer: only the entry that fitted is
    // counted.
    EXPECT_EQ(writer.Count(), 1u);
}

} // namespace
