// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// datacheck: opens every file of a built data folder with the game's own readers and
// follows every resource name that the scenes, the scripts and the game's own name tables
// use. Prints each problem and fails when there is one.
//
//   datacheck GAME/data_demo

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/ascii_name.h"
#include "flow/minigame_table.h"
#include "games/minigames.h"
#include "graphics/picture_set.h"
#include "resources/languages.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "resources/tga.h"
#include "resources/volume.h"
#include "scene/record_line.h"
#include "scene/scene_file.h"
#include "scene/target_size.h"
#include "scene/can_animation.h"
#include "base/exception.h"
#include "tools/lib/media_check.h"

namespace fs = std::filesystem;

namespace {

// A relative path: main enters the parent folder before the check runs, and it takes no folder of
// another name, so the paths built from this one resolve from there.
constexpr const char* DataFolder = "data_demo";
constexpr const char* LanguagesFolder = "lang";
// Points of a scene lie from 0 to 639 and 0 to 479. A rectangle may end exactly at 640 or 480,
// because there the end is compared and not the last pixel.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
// CheckScene compares the number of sounds so far with this before it adds one, and by equality,
// so a scene with twelve sounds gives one problem, at the eleventh. The message spells out the 10
// itself and must change with it.
constexpr int MaxSceneSounds = 10;

// What the game asks for by name in its own code.
// What the game's own screens ask for by name; each minigame declares its own names in its
// entry (games/*/..._entry.cpp), and those are checked from there.
const char* const CodePictures[] = { "mouse", "mouse_go", "mouse_door", "loading", "_vorpenna", "_quillfern",
                                     "black", "black2", "a_demo" };
const char* const CodeSounds[] = { "click0", "click1", "click2", "type01", "good", "wrong", "wrong2", "complete" };
const char* const CodeTracks[] = { "_quillfern", "_motyw1", "_motyw2", "_night", "birds" };
// The films the hub plays: each has a title picture and a track of its own name.
const char* const Movies[] = { "mov-alchemist", "mov-astronomer", "mov-cook", "mov-engineer", "mov-fireman",
                               "mov-gardener", "mov-magician", "mov-musician", "mov-painter", "mov-plumber",
                               "mov-programmer", "mov-railroader", "mov-outro" };
// The one film that CheckCodeNames excuses from having an animation and a sound; its picture and
// its track are still required.
const char* const OutroName = "mov-outro";
// Numbers run from zero: 8 means _outro\outro000 to _outro\outro007.
constexpr int OutroPictures = 8;
const char* const CodeFonts[] = { "std_font" };
// The choice dialogs: each needs an area that closes it with a positive number.
const char* const DialogScenes[] = {
    "common-nextlevel", "common-winner", "common-gameover", "difficulty",
    "alchemist-gameinfo", "comets-gameinfo", "sky-gameinfo", "cook-gameinfo",
    "domino-gameinfo", "fireman-gameinfo", "mower-gameinfo", "hats-gameinfo",
    "twins-gameinfo", "instruments-gameinfo", "xylophone-gameinfo", "painting-gameinfo",
    "jigsaw-gameinfo", "pipe-gameinfo", "computer-gameinfo", "train-gameinfo",
};
// The handler names the game registers on its scenes. A scene naming another one would stay
// silent in the game, so it is a mistake; a screen bringing new handlers adds them here.
// The hub's scenes that its code goes to by name; each needs a way back (an area named "return").
const char* const HubScenes[] = {
    "a_start", "a_book", "a_home", "a_exit01", "a_cross3", "a_astronomer",
    "a_alchemist2", "a_astronomer2", "a_cook2", "a_engineer2", "a_fireman2", "a_gardener2",
    "a_magician2", "a_musician2", "a_painter2", "a_plumber2", "a_programmer2", "a_railroader2",
};
// What follows "!" in a hub command: the sixteen games and the demo picture.
constexpr const char* GameKeys = "0123456789ABCDEF";
// Accepted by CheckHubCommand but not put among the offered games, so no scene has to lead to it.
constexpr char DemoKey = 'X';
// Pieces are numbered 0 to 15. The message in CheckHubCommand writes that range out, so both
// change together.
constexpr int MapPieces = 16;
const char* const KnownHandlers[] = { "AdvProc", "SndProc", "CannerProc", "DialogScreenHandler", "VoiceProc" };
const char* const SceneClasses[] = { "ActiveArea", "AviSprite", "BmpSprite" };
// Every key needs a text that is not empty, in the base script and again in the script of each
// language that has its own.
const char* const TextsKeys[] = { "liLevel", "liDone", "liSaved", "liPause", "liTime", "liNotSaved" };
// A subset of TextsKeys: these texts take a number, so CheckTexts wants one %d in them and
// measures them with a long number put in.
const char* const NumberTexts[] = { "liLevel", "liTime" };

// The handler names of the hub and the dialogs and those every minigame declares.
bool IsKnownHandler(const std::string& name)
{
    for (const char* known : KnownHandlers) {
        if (SameNameIgnoringCase(name, known)) return true;
    }
    // Handlers that a minigame declares in its entry count as known on any scene, not just on that
    // game's own.
    for (const MinigameEntry* game : RegisteredMinigames()) {
        for (const char* handler : game->handlers) {
            if (SameNameIgnoringCase(name, handler)) return true;
        }
    }
    return false;
}

bool IsAnyOf(const std::string& name, const char* const* list, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (SameNameIgnoringCase(name, list[i])) return true;
    }
    return false;
}
// Takes the length from the array's type, so a list can grow without a count to keep in step.
template <size_t N> bool IsAnyOf(const std::string& name, const char* const (&list)[N]) { return IsAnyOf(name, list, N); }

// The name sets of DataCheck hold their strings in this form, so a lookup must go through it too,
// or a name written with a capital would seem to be missing.
std::string Lower(std::string_view text) { return AsciiLowerCopy(text); }

// What one record of a scene says. CheckScene sets the class and the line when the record opens,
// CheckRecordLine fills in the rest, and most of it is judged after the whole scene is read, since
// a record may name a sound that is listed further down.
struct SceneObjectRecord {
    std::string className;
    std::string name;
    std::string proc;
    // Its meaning hangs on the handler: a sound for SndProc, a hub command for AdvProc, a number
    // for DialogScreenHandler.
    std::string param;
    // Counts every Point line, bad ones too, while corners keeps the valid ones. An area with
    // three points, one of them off the screen, is thus reported for that point and not also for
    // having too few.
    int points = 0;
    // The line where the record opens; problems found after the reading point there.
    int line = 0;
    std::vector<ActiveArea::Point> corners;
};

// Collects problems instead of stopping at the first. The sets are filled by early steps and read
// by later ones, so the order in Run and CheckCodeNames matters: volumes give the sound and track
// names, fonts give the characters for the texts, scenes give the voices that the languages must
// say. A step moved before its source would report good data as missing.
class DataCheck {
public:
    int Run();
    int Files() const { return files; }

private:
    // Prints and counts, and the caller goes on, so one run shows many problems. The count decides
    // the exit code in main.
    void Problem(const std::string& where, const std::string& what)
    {
        std::fprintf(stderr, "datacheck: %s: %s\n", where.c_str(), what.c_str());
        ++problems;
    }

    // Tests that the file is there without opening it; CheckRecordLine uses it for videos and
    // animations.
    bool Exists(ResourceKind kind, const std::string& name) { return fs::is_regular_file(ResolveResource(kind, name)); }
    void CheckPicture(const std::string& name, const std::string& where);
    void CheckCanner(const std::string& name, const std::string& where);
    void CheckAllFiles();
    void CheckScript(const std::string& path);
    void SkimEntries(Parser& parser);
    // The name comes without ".vol". Music chooses the MP3 check over the wave check, and entries
    // receives the lower-case names that later lookups use.
    void CheckVolume(const char* name, const char* extension, bool music, std::set<std::string>& entries);
    void CheckLanguageFile(const fs::path& file, const std::string& path);
    void CheckLanguages();
    void CheckLanguage(const Language& language, const std::string& baseCode);
    void CheckFont(const std::string& name);
    void CheckTexts();
    void CheckScene(const std::string& name);
    void CheckRecordLine(SceneObjectRecord& object, const std::string& line, const std::string& where);
    void CheckHubCommand(const std::string& command, const std::string& where);
    void CheckTargetSize(const std::string& scene, const SceneObjectRecord& area, const std::string& where);
    void CheckHub();
    void CheckCodeNames();
    void CheckResource(const MinigameResource& resource, const std::string& name, const std::string& where);
    void CheckMinigames();

    int problems = 0;
    int files = 0;
    // Together with badPictures a memory of verdicts by lower-case name, so a picture named in
    // many scenes is loaded by CheckPicture once.
    std::set<std::string> goodPictures;
    std::set<std::string> badPictures;
    // Names as the base sounds.vol has them, in lower case. Look them up with the result of
    // ResourcePath, not with the bare name from a scene.
    std::set<std::string> soundEntries;
    std::set<std::string> trackEntries;
    // Single bytes, gathered by CheckFont and looked up by CheckTexts. Both sides use unsigned
    // char, so bytes above 127 compare equal.
    std::set<unsigned char> fontCharacters;
    // Must be complete before the first scene is checked, since a hub command may lead to a scene
    // that is read later.
    std::set<std::string> sceneNames;
    // Gathered over all scenes; CheckHub then asks for every key of GameKeys.
    std::set<char> offeredGames;
    std::set<std::string> scenesWithReturn;
    // The voices the scenes name, which every language must say.
    std::set<std::string> voiceNames;
};

// Loads a picture by resource name the way the bitmap cache does.
void DataCheck::CheckPicture(const std::string& name, const std::string& where)
{
    const std::string key = Lower(name);
    if (goodPictures.count(key)) return;
    // A bad picture is reported again at each place that names it, so that every place can be
    // mended; the reason was printed the first time.
    if (badPictures.count(key)) {
        Problem(where, "the picture '" + name + "' does not load");
        return;
    }
    const std::string path = ResolveResource(ResourceKind::Picture, name);
    try {
        if (!fs::is_regular_file(path)) throw Exception("there is no picture '%s' (%s)", name.c_str(), path.c_str());
        // A null result counts as a failure like an exception does, and both end in the catch
        // below.
        if (!LoadTga(path, PixelLayout {})) throw Exception("the picture '%s' makes no surface", name.c_str());
        goodPictures.insert(key);
    } catch (const Exception& error) {
        badPictures.insert(key);
        Problem(where, error.Text());
    }
}

// Opens an animation with the game's own reader; its rectangle must lie on the 640x480 screen.
void DataCheck::CheckCanner(const std::string& name, const std::string& where)
{
    const std::string path = ResolveResource(ResourceKind::Canner, name);
    try {
        CanAnimation animation;
        animation.Load(path);
        // The far edge may touch the border: 40 wide at x 600 ends at 640 and passes, 41 wide does
        // not.
        if (animation.X() < 0 || animation.Y() < 0 || animation.X() + animation.Width() > ScreenWidth ||
            animation.Y() + animation.Height() > ScreenHeight)
            throw Exception("the animation '%s' (%dx%d at %d,%d) leaves the screen", name.c_str(), animation.Width(),
                            animation.Height(), animation.X(), animation.Y());
        // Either value at zero is enough to refuse the animation.
        if (animation.FrameCount() == 0 || animation.FramesPerSecond() == 0)
            throw Exception("the animation '%s' never plays (%d frames, %d a second)", name.c_str(),
                            animation.FrameCount(), animation.FramesPerSecond());
    } catch (const Exception& error) {
        Problem(where, error.Text());
    }
}

// Reads every entry of a script, nested ones included, so a broken file shows.
void DataCheck::SkimEntries(Parser& parser)
{
    while (parser.OpenBranch()) {
        // The empty body is meant: the tokens of the entry are read and dropped up to the next
        // parenthesis or the end.
        while (parser.Next() && !parser.TokenIsParenthesis()) {
        }
        // An opening parenthesis starts nested entries. They are read by the same method before
        // this branch is closed, so the depth of the calls follows the depth of the script.
        if (parser.Token() == "(") SkimEntries(parser);
        parser.CloseBranch();
    }
}

// Tests the form of a script and not its keys, so it suits any .txt file. What fonts and texts
// must contain is checked in CheckFont and CheckTexts. An error from the parser ends this file
// with one problem, and the walk over the folder goes on.
void DataCheck::CheckScript(const std::string& path)
{
    Parser parser;
    if (!parser.Open(path)) {
        Problem(path, "cannot be opened");
        return;
    }
    try {
        SkimEntries(parser);
    } catch (const Exception& error) {
        Problem(path, error.Text());
    }
}

// Pictures are loaded and scripts skimmed, whether or not anything names them. Files of other
// kinds are counted here and have their names checked; their contents are left to the later steps.
void DataCheck::CheckAllFiles()
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string path = entry.path().generic_string();
        // The path starts at data_demo, so capitals in the folders above it do not matter, while
        // those in any folder below it do.
        if (path != Lower(path)) Problem(path, "file names are written in lower case");
        // The closing slash keeps a folder whose name merely begins with "lang" out of this
        // branch.
        if (path.starts_with(std::string(DataFolder) + "/" + LanguagesFolder + "/")) {
            CheckLanguageFile(entry.path(), path);
            continue;
        }
        const std::string extension = entry.path().extension().string();
        if (extension == ".tga") {
            // Turns the path into the name the game would use:
            // data_demo/bitmaps/_outro/outro000.tga becomes _outro\outro000 after the next line.
            // The verdict is then stored under the same key that scenes and code names look up
            // later.
            std::string name = fs::relative(entry.path(), fs::path(DataFolder) / "bitmaps").replace_extension().generic_string();
            std::replace(name.begin(), name.end(), '/', '\\');
            CheckPicture(name, path);
        } else if (extension == ".txt") {
            CheckScript(path);
        }
    }
}

// A file of a language folder shadows a base file of the same name; nothing else belongs there.
void DataCheck::CheckLanguageFile(const fs::path& file, const std::string& path)
{
    // For data_demo/lang/xx/bitmaps/texts.txt this is xx/bitmaps/texts.txt, and the next line
    // takes off the first part, the language code, which gives data_demo/bitmaps/texts.txt.
    const fs::path inside = file.lexically_relative(fs::path(DataFolder) / LanguagesFolder);
    const fs::path shadowed = fs::path(DataFolder) / inside.lexically_relative(*inside.begin());
    // A file lying directly in the lang folder comes out as "data_demo/." above, which is no
    // regular file, so it is reported here as well.
    if (!fs::is_regular_file(shadowed)) {
        Problem(path, "shadows nothing: the base data has no " + shadowed.generic_string());
        return;
    }
    const std::string extension = file.extension().string();
    if (extension == ".tga") {
        try {
            // Loaded by its path and not through CheckPicture, whose memory goes by resource name:
            // the verdict on the base picture of that name would answer for this one.
            if (!LoadTga(path, PixelLayout {})) Problem(path, "the picture makes no surface");
        } catch (const Exception& error) {
            Problem(path, error.Text());
        }
    } else if (extension == ".txt") {
        CheckScript(path);
    }
}

// Every language named in languages.txt has its folder, says every voice the scenes name and
// shows every text of the banner; a folder no line names is a mistake.
void DataCheck::CheckLanguages()
{
    std::vector<Language> languages;
    try {
        languages = ReadLanguages();
    } catch (const Exception& error) {
        Problem("languages.txt", error.Text());
        return;
    }
    const fs::path folders = fs::path(DataFolder) / LanguagesFolder;
    if (fs::is_directory(folders)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folders)) {
            const std::string code = entry.path().filename().string();
            bool named = false;
            // Entry 0 is the base language, whose data is the data folder itself, so the search
            // starts at 1 and a folder with the base language's code is reported too.
            for (size_t i = 1; i < languages.size(); ++i) named = named || languages[i].code == code;
            if (!named) Problem(entry.path().generic_string(), "a language folder that languages.txt does not name");
        }
    }
    // With an empty list or the base language alone the loop does not run, so entry 0 is not
    // touched when there is none.
    for (size_t i = 1; i < languages.size(); ++i) CheckLanguage(languages[i], languages[0].code);
    // CheckLanguage leaves its language chosen, so the choice is taken back once all are done.
    SetLanguage({});
}

// Chooses the language and then uses the same lookups as for the base data. It needs the voices
// and the font characters, so the scenes and the fonts must have been checked before.
void DataCheck::CheckLanguage(const Language& language, const std::string& baseCode)
{
    const std::string folder = std::string(DataFolder) + "/" + LanguagesFolder + "/" + language.code;
    if (!fs::is_directory(folder)) {
        Problem(folder, "the language " + language.code + " has no folder");
        return;
    }
    // Must come before LanguageVolume and ResolveResource, which are given no language and depend
    // on the one chosen here.
    SetLanguage(language.code, baseCode);
    std::set<std::string> said;
    // Without a volume the set stays empty, and each voice is then reported by name below. A
    // language lacks nothing here if no scene has a voice.
    if (fs::is_regular_file(folder + "/sounds.vol")) CheckVolume(LanguageVolume().c_str(), ".wav", false, said);
    for (const std::string& voice : voiceNames) {
        if (!said.count(Lower(ResourcePath(ResourceKind::SoundEntry, voice))))
            Problem(folder + "/sounds.vol", "does not say the voice " + voice + ", which the base language says");
    }
    const std::string texts = ResolveResource(ResourceKind::TextScript, "bitmaps\\texts");
    // The lookup can also give the base file. A path inside the language's folder proves that the
    // language brings its own script.
    if (!texts.starts_with(folder + "/")) {
        Problem(folder, "has no TEXTS script (bitmaps/texts.txt): the banner would speak the base language");
        return;
    }
    CheckTexts();
}

// An error from the volume is reported once and ends the reading; the names gathered up to there
// stay in the set.
void DataCheck::CheckVolume(const char* name, const char* extension, bool music, std::set<std::string>& entries)
{
    Volume volume;
    try {
        volume.Open(name);
        for (const VolumeEntryInfo& entry : volume.Entries()) {
            const std::string where = std::string(name) + ".vol: " + entry.name;
            // An entry without an extension is let through, and the check of its contents decides.
            // One with another extension is skipped, so whatever names it will find it missing.
            if (!fs::path(entry.name).extension().string().empty()
                && Lower(fs::path(entry.name).extension().string()) != extension) {
                Problem(where, std::string("is not a ") + extension + " entry");
                continue;
            }
            VolumeBuffer buffer = volume.Read(entry.name);
            std::string wrong = music ? CheckMp3(buffer.data(), buffer.size) : CheckWave(buffer.data(), buffer.size);
            if (!wrong.empty()) Problem(where, wrong);
            // Entered even when the contents are wrong: that was reported just above, and the
            // places that use the sound need not call it missing as well.
            entries.insert(Lower(entry.name));
        }
    } catch (const Exception& error) {
        Problem(std::string(name) + ".vol", error.Text());
    }
}

// A font script: its strip loads, and every cell it lists lies inside the strip.
void DataCheck::CheckFont(const std::string& name)
{
    const std::string path = ResolveResource(ResourceKind::TextScript, "bitmaps\\" + name);
    Parser parser;
    if (!parser.Open(path)) {
        Problem(path, "the font '" + name + "' cannot be read");
        return;
    }
    try {
        std::string strip;
        int height = 0, gridWidth = 0, cells = 0;
        while (parser.OpenBranch()) {
            if (parser.TokenIs("gfxfile")) strip = parser.NextString();
            else if (parser.TokenIs("height")) height = parser.NextInt();
            else if (parser.TokenIs("gridx")) gridWidth = parser.NextInt();
            else if (parser.TokenIs("gfxdata")) {
                // Starts again with each gfxdata, so the width test below uses the cells of the
                // last one.
                cells = 0;
                while (parser.OpenBranch()) {
                    if (parser.TokenIs("char")) {
                        std::string character = parser.NextString();
                        // The width is read first, so it is taken from the script even when the
                        // character is empty.
                        if (parser.NextInt() <= 0 || character.empty()) Problem(path, "a char entry without a character or width");
                        else fontCharacters.insert(static_cast<unsigned char>(character[0]));
                        // A faulty entry counts too, as it still takes up a cell in the strip.
                        ++cells;
                    }
                    parser.CloseBranch();
                }
            }
            parser.CloseBranch();
        }
        if (strip.empty()) {
            Problem(path, "names no gfxfile");
            return;
        }
        CheckPicture(strip, path);
        // CheckPicture keeps a verdict and no surface, so the strip is loaded once more to measure
        // it.
        auto picture = LoadTga(ResolveResource(ResourceKind::Picture, strip), PixelLayout {});
        if (!picture) return;
        if (height <= 0 || height > picture->surface.Height()) Problem(path, "the height does not fit the strip");
        // All cells stand in one row: 50 cells of 12 pixels need a strip at least 600 wide.
        if (gridWidth <= 0 || gridWidth * cells > picture->surface.Width()) Problem(path, "the cells do not fit the strip");
    } catch (const Exception& error) {
        Problem(path, error.Text());
    }
}

// The banner's texts: all five, the counting ones with one integer each, and every character
// drawable with the standard font.
void DataCheck::CheckTexts()
{
    const std::string path = ResolveResource(ResourceKind::TextScript, "bitmaps\\texts");
    Parser parser;
    if (!parser.Open(path)) {
        Problem(path, "the TEXTS script cannot be read");
        return;
    }
    std::map<std::string, std::string> texts;
    try {
        while (parser.OpenBranch()) {
            for (const char* key : TextsKeys) {
                // A key that appears twice keeps its last text.
                if (parser.TokenIs(key)) texts[key] = parser.NextString();
            }
            parser.CloseBranch();
        }
    } catch (const Exception& error) {
        Problem(path, error.Text());
        return;
    }
    for (const char* key : TextsKeys) {
        auto found = texts.find(key);
        if (found == texts.end() || found->second.empty()) {
            Problem(path, std::string("has no text ") + key);
            continue;
        }
        // A copy to be measured as it may appear on the banner, with the number filled in.
        std::string shown = found->second;
        if (IsAnyOf(key, NumberTexts)) {
            const size_t at = shown.find('%');
            if (at == std::string::npos || shown.compare(at, 2, "%d") != 0 || shown.find('%', at + 1) != std::string::npos)
                Problem(path, std::string(key) + " needs exactly one %d");
            else
                shown.replace(at, 2, "0123456789-");
        }
        // Measured after the number went in: "Level %d" has 8 characters, loses 2 and gains 11, so
        // it counts as 17.
        if (shown.size() > 63) Problem(path, std::string(key) + " is longer than the banner's 63 characters");
        // Goes byte by byte, as the font's characters were stored. A space needs no cell in the
        // font.
        for (unsigned char c : shown) {
            if (c != ' ' && !fontCharacters.count(c))
                Problem(path, std::string(key) + ": the font std_font has no '" + std::string(1, char(c)) + "'");
        }
    }
}


// One line of an object record.
void DataCheck::CheckRecordLine(SceneObjectRecord& object, const std::string& line, const std::string& where)
{
    // A view into the line, so whatever must outlive this call is copied into the object. A line
    // with none of these keys is passed over.
    std::string_view value;
    if (TakeKey(line, "strName: ", value)) {
        object.name = value;
    } else if (TakeKey(line, "strProc: ", value)) {
        object.proc = value;
        if (!IsKnownHandler(object.proc)) Problem(where, "the game has no handler '" + object.proc + "'");
    } else if (TakeKey(line, "strParam: ", value)) {
        object.param = value;
    } else if (TakeKey(line, "Point: ", value)) {
        int x = 0, y = 0;
        if (!ScanIntPair(value, x, y)) Problem(where, "a point needs x,y");
        else if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) Problem(where, "a point off the screen");
        else object.corners.push_back(ActiveArea::Point { x, y });
        // Stands outside the tests above, so a faulty point counts as well.
        ++object.points;
    } else if (TakeKey(line, "strAnimName: ", value)) {
        const std::string anim(value);
        // The class decides the kind of file: AviSprite plays a video, the other classes an
        // animation. It is known by now, because CheckScene sets it when the record opens.
        const bool video = SameNameIgnoringCase(object.className, "AviSprite");
        if (!Exists(video ? ResourceKind::Video : ResourceKind::Animation, anim))
            Problem(where, std::string("no ") + (video ? "video '" : "animation '") + anim + "'");
    }
}

// Works in two passes: the lines are checked as they are read, then the finished records are
// judged against the whole scene. On the way it feeds voiceNames, offeredGames and
// scenesWithReturn for the later checks.
void DataCheck::CheckScene(const std::string& name)
{
    const std::string path = ResolveResource(ResourceKind::ActiveScreen, name);
    // Closes the file on every way out, an exception from a check included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!in) {
        Problem(path, "the scene '" + name + "' cannot be opened");
        return;
    }
    std::vector<SceneObjectRecord> objects;
    std::vector<std::string> sounds;
    bool hasBackground = false, inRecord = false, hasVoice = false;
    // The game's own reading of the file: the same lines, keys and records.
    ReadSceneLines(in.get(), [&](const SceneLine& scene) {
        const std::string where = path + ":" + std::to_string(scene.number);
        const std::string value(scene.value);
        switch (scene.kind) {
        case SceneLine::Background:
            hasBackground = true;
            // A value of two characters or fewer is not looked up as a name. The same holds for
            // canners, sounds and voices below.
            if (value.size() > 2) CheckPicture(value, where);
            return;
        case SceneLine::Canner:
        case SceneLine::CannerLoop:
            if (!hasBackground) Problem(where, "a canner before the background");
            if (value.size() > 2) CheckCanner(value, where);
            return;
        case SceneLine::Sound:
            if (static_cast<int>(sounds.size()) == MaxSceneSounds) Problem(where, "more than 10 sounds");
            if (value.size() > 2 && !soundEntries.count(Lower(ResourcePath(ResourceKind::SoundEntry, value))))
                Problem(where, "no sound '" + value + "' in sounds.vol");
            // Added even when the volume lacks it, so an SndProc area using it is not reported a
            // second time.
            sounds.push_back(Lower(value));
            return;
        case SceneLine::Voice:
            // The last voice line counts: a short value after a real one leaves the scene without
            // a voice.
            hasVoice = value.size() > 2;
            if (!hasVoice) return;
            if (!soundEntries.count(Lower(ResourcePath(ResourceKind::SoundEntry, value))))
                Problem(where, "no voice '" + value + "' in sounds.vol");
            voiceNames.insert(Lower(value));
            return;
        case SceneLine::RecordEnd:
            inRecord = false;
            return;
        case SceneLine::RecordStart:
            if (!IsAnyOf(value, SceneClasses)) {
                Problem(where, "no scene class '" + value + "'");
                return;
            }
            objects.push_back(SceneObjectRecord { value, "", "", "", 0, scene.number, {} });
            inRecord = true;
            return;
        case SceneLine::Other:
            // A record is open only after one was added, so back() has an object to give.
            if (inRecord) CheckRecordLine(objects.back(), value, where);
            return;
        }
    });
    bool closes = false;
    for (const SceneObjectRecord& object : objects) {
        const std::string where = path + ":" + std::to_string(object.line);
        if (SameNameIgnoringCase(object.className, "ActiveArea") && object.points < 3)
            Problem(where, "an area needs three points or more");
        else if (SameNameIgnoringCase(object.className, "ActiveArea") && !object.proc.empty())
            CheckTargetSize(name, object, where);
        if (SameNameIgnoringCase(object.proc, "SndProc")) {
            // Takes the first word of the parameter: "click0 5" would play click0. The limit of 63
            // leaves room for the closing zero.
            char sound[64] = {};
            if (std::sscanf(object.param.c_str(), "%63s", sound) != 1
                || std::find(sounds.begin(), sounds.end(), Lower(sound)) == sounds.end())
                Problem(where, "SndProc plays '" + object.param + "', which the scene does not load");
        }
        // An area with fewer than three points neither offers a game nor serves as the way back.
        if (SameNameIgnoringCase(object.proc, "AdvProc") && object.points >= 3) {
            CheckHubCommand(object.param, where);
            if (SameNameIgnoringCase(object.name, "return")) scenesWithReturn.insert(Lower(name));
        }
        // The number must be above zero: "2" closes the dialog, while "0", "-1" or a word, which
        // atoi reads as 0, does not.
        if (SameNameIgnoringCase(object.proc, "DialogScreenHandler") && std::atoi(object.param.c_str()) > 0
            && object.points >= 3)
            closes = true;
    }
    for (const MinigameEntry* game : RegisteredMinigames()) {
        if (game->infoDialog && SameNameIgnoringCase(name, game->infoDialog) && !hasVoice)
            Problem(path, "the information dialog says nothing: it has no voice line");
    }
    if (IsAnyOf(name, DialogScenes) && !closes)
        Problem(path, "the dialog has no DialogScreenHandler area with a positive number: it never closes");
}

// An area with a handler is a place a child clicks or drops on; it must suit a small hand.
void DataCheck::CheckTargetSize(const std::string& scene, const SceneObjectRecord& area, const std::string& where)
{
    // Measures the valid corners alone, since points off the screen were not kept.
    const TargetSize size = MeasureTarget(area.corners);
    if (FitsSmallHand(size)) return;
    const std::string side = std::to_string(MinTargetSide);
    Problem(where, "the area '" + area.name + "' of the scene '" + scene + "' is " + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + " px (" + std::to_string(size.surface) +
                       " px inside): too small for a small hand, which needs " + side + "x" + side + " px or more");
}

// One name a minigame asks for, of any kind.
void DataCheck::CheckResource(const MinigameResource& resource, const std::string& name, const std::string& where)
{
    switch (resource.kind) {
    case ResourceKind::Picture:
        CheckPicture(name, where);
        return;
    case ResourceKind::SoundEntry:
        if (!soundEntries.count(Lower(ResourcePath(ResourceKind::SoundEntry, name))))
            Problem("sounds.vol", "has no sound " + name + " (" + where + ")");
        return;
    case ResourceKind::MusicEntry:
        if (!trackEntries.count(Lower(ResourcePath(ResourceKind::MusicEntry, name))))
            Problem("tracks.vol", "has no track " + name + " (" + where + ")");
        return;
    case ResourceKind::Canner:
        CheckCanner(name, where);
        return;
    default:
        if (!fs::is_regular_file(ResolveResource(resource.kind, name))) Problem(where, "there is no file for '" + name + "'");
        return;
    }
}

// Everything each registered minigame asks for by name, and each of its levels read with the
// game's own reader.
void DataCheck::CheckMinigames()
{
    for (const MinigameEntry* game : RegisteredMinigames()) {
        const std::string where = std::string("the game ") + game->name;
        for (const MinigameResource& resource : game->resources) {
            // Three shapes of name: with an inner count a grid, so 2 by 3 asks for six names from
            // (0,0) to (1,2); with a count alone a row; with neither the name as it stands.
            if (resource.innerCount > 0) {
                for (int outer = 0; outer < resource.count; ++outer) {
                    for (int inner = 0; inner < resource.innerCount; ++inner)
                        CheckResource(resource, PictureSet::Name(resource.name, outer, inner), where);
                }
            } else if (resource.count > 0) {
                // The row starts at first: with first 1 and count 4 the numbers are 1 to 4.
                for (int i = 0; i < resource.count; ++i)
                    CheckResource(resource, PictureSet::Name(resource.name, resource.first + i), where);
            } else {
                CheckResource(resource, resource.name, where);
            }
        }
        if (!game->checkLevels) continue;
        try {
            // The first bad level ends the check of this game, and the loop goes on with the next.
            game->checkLevels();
        } catch (const Exception& error) {
            Problem(where, error.Text());
        }
    }
}

// A hub area's parameter: "!" and a game key, "#" (the end), "@" and a map piece, or a scene.
void DataCheck::CheckHubCommand(const std::string& command, const std::string& where)
{
    if (command.empty()) {
        Problem(where, "a hub area without a command");
        return;
    }
    if (command[0] == '!') {
        // Just one character may follow the "!". Any other length gives zero, which is refused
        // below.
        const char key = command.size() == 2 ? command[1] : '\0';
        if (key == DemoKey) return;
        // Zero needs its own test, because strchr finds the closing zero of GameKeys and would
        // take it for a key.
        if (key == '\0' || !std::strchr(GameKeys, key)) Problem(where, "no game has the key '" + command + "'");
        else offeredGames.insert(key);
        return;
    }
    if (command == "#") return;
    if (command[0] == '@') {
        char* end = nullptr;
        const long piece = std::strtol(command.c_str() + 1, &end, 10);
        // The whole rest must be a number: "@7" is piece 7, while "@7x" leaves an "x" unread and
        // "@" alone is too short.
        if (command.size() < 2 || *end != '\0' || piece < 0 || piece >= MapPieces)
            Problem(where, "'" + command + "' is no map piece (0 to 15)");
        return;
    }
    if (!sceneNames.count(Lower(command))) Problem(where, "the hub goes to a scene '" + command + "' that does not exist");
}

// Every scene the hub's code names exists and has a way back; every game is offered somewhere.
void DataCheck::CheckHub()
{
    // A missing scene is reported once, without a second problem for its way back.
    for (const char* name : HubScenes) {
        if (!sceneNames.count(Lower(name))) Problem("ascreen", std::string("the hub's scene ") + name + " is missing");
        else if (!scenesWithReturn.count(Lower(name))) Problem(name, "has no area named \"return\" to go back");
    }
    for (const char* key = GameKeys; *key; ++key) {
        if (!offeredGames.count(*key)) Problem("ascreen", std::string("no scene offers the game !") + *key);
    }
}

// The order inside matters: fonts before texts, all scene names before the first scene, and the
// hub last, when every scene has added the games it offers and its way back.
void DataCheck::CheckCodeNames()
{
    for (const char* name : CodePictures) CheckPicture(name, std::string("the game's picture ") + name);
    for (const char* name : CodeSounds) {
        if (!soundEntries.count(Lower(ResourcePath(ResourceKind::SoundEntry, name))))
            Problem("sounds.vol", std::string("has no sound ") + name);
    }
    for (const char* name : CodeTracks) {
        if (!trackEntries.count(Lower(ResourcePath(ResourceKind::MusicEntry, name))))
            Problem("tracks.vol", std::string("has no track ") + name);
    }
    for (const char* name : Movies) {
        CheckPicture(name, std::string("the film ") + name);
        // The outro tells its story in pictures; every other film plays an animation with its sound.
        if (std::strcmp(name, OutroName) != 0) {
            CheckCanner(name, std::string("the film ") + name);
            const std::string sound = std::string("can\\") + name;
            if (!soundEntries.count(Lower(ResourcePath(ResourceKind::SoundEntry, sound))))
                Problem("sounds.vol", "has no sound " + sound);
        }
        if (!trackEntries.count(Lower(ResourcePath(ResourceKind::MusicEntry, name))))
            Problem("tracks.vol", std::string("has no track ") + name);
    }
    for (int i = 0; i < OutroPictures; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "_outro\\outro%03d", i);
        CheckPicture(name, "the story of the outro");
    }
    for (const char* name : CodeFonts) CheckFont(name);
    CheckMinigames();
    CheckTexts();
    // Joins the dialogs the code needs with the scene files found on disk. A dialog without a file
    // is thus still tried by CheckScene and reported as one that cannot be opened.
    std::set<std::string> scenes;
    for (const char* name : DialogScenes) scenes.insert(name);
    for (const MinigameEntry* game : RegisteredMinigames()) scenes.insert(game->infoDialog);
    const fs::path sceneFolder = fs::path(DataFolder) / "ascreen";
    if (fs::is_directory(sceneFolder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sceneFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".as") {
                // The path below ascreen without its extension, with backslashes from the next
                // line on, is the name by which ResolveResource and the hub commands find the
                // scene.
                std::string name = fs::relative(entry.path(), sceneFolder).replace_extension().generic_string();
                std::replace(name.begin(), name.end(), '/', '\\');
                scenes.insert(name);
            }
        }
    }
    // A loop of its own: were the names added while the scenes are checked, a command leading to a
    // later scene would be reported.
    for (const std::string& name : scenes) sceneNames.insert(Lower(name));
    for (const std::string& name : scenes) CheckScene(name);
    CheckHub();
}

int DataCheck::Run()
{
    if (!fs::is_directory(DataFolder)) {
        Problem(DataFolder, "there is no data folder");
        return problems;
    }
    CheckAllFiles();
    // Both volumes come before CheckCodeNames, where scenes, films and minigames look their sounds
    // and tracks up.
    CheckVolume("sounds", ".wav", false, soundEntries);
    CheckVolume("tracks", ".mp3", true, trackEntries);
    CheckCodeNames();
    // Last, because it compares the languages with the voices and characters gathered by the step
    // before.
    CheckLanguages();
    return problems;
}

} // namespace

// Gives 0 when all is well, 1 when there are problems or the check breaks off, and 2 for a wrong
// call.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: datacheck GAME/data_demo\n");
        return 2;
    }
    // The game finds its data relative to its own folder.
    fs::path data = fs::absolute(argv[1]).lexically_normal();
    // A path given with a slash at the end, like GAME/data_demo/, has an empty last part; its
    // parent is the folder itself.
    if (data.filename().empty()) data = data.parent_path();
    if (data.filename() != DataFolder) {
        std::fprintf(stderr, "datacheck: '%s' is not a folder named %s\n", argv[1], DataFolder);
        return 2;
    }
    // The path was made absolute above, so it does not depend on the folder being left.
    if (chdir(data.parent_path().c_str()) != 0) {
        std::fprintf(stderr, "datacheck: cannot enter '%s'\n", data.parent_path().c_str());
        return 1;
    }
    DataCheck check;
    // Most faults in the data are turned into problems inside the check. What still arrives here,
    // such as a folder that cannot be walked, ends the run without a count.
    try {
        const int problems = check.Run();
        if (problems > 0) {
            std::fprintf(stderr, "datacheck: %d problem%s\n", problems, problems == 1 ? "" : "s");
            return 1;
        }
    } catch (const Exception& error) {
        std::fprintf(stderr, "datacheck: %s\n", error.Text());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datacheck: %s\n", error.what());
        return 1;
    }
    std::printf("datacheck: %s: %d files, all readable and complete\n", argv[1], check.Files());
    return 0;
}
