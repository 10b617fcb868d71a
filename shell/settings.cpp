#include "shell/settings.h"

#include "shell/settings_store.h"

Settings settings;

namespace {

void UnfoldMapPieces(uint32_t bits)
{
    for (int i = 0; i < Settings::MapPieceCount; ++i) settings.mapPieces[i] = (bits >> i) & 1;
}

uint32_t FoldMapPieces()
{
    uint32_t bits = 0;
    for (int i = 0; i < Settings::MapPieceCount; ++i)
        if (settings.mapPieces[i]) bits |= uint32_t(1) << i;
    return bits;
}

} // namespace

void LoadRegistrySettings()
{
    settings.musicEnabled = setting::DefaultMusicEnabled;
    settings.highQualityEnabled = setting::DefaultHighQualityEnabled;
    uint32_t mapPieceBits = setting::DefaultMapPieces;
    settings.language.clear();

    // A store made just now already holds the defaults; an unusable one leaves them in place.
    SettingsStore store(SettingsStore::UserFile());
    if (store.Open() == SettingsStore::OpenResult::Existing) {
        settings.musicEnabled = store.Read(setting::MusicEnabled).value_or(settings.musicEnabled);
        settings.highQualityEnabled =
            store.Read(setting::HighQualityEnabled).value_or(settings.highQualityEnabled);
        mapPieceBits = store.Read(setting::MapPieces).value_or(mapPieceBits);
        settings.language = store.ReadText(setting::Language).value_or("");
    }
    UnfoldMapPieces(mapPieceBits);
}

void StoreMapPieces()
{
    SettingsStore store(SettingsStore::UserFile());
    if (store.Open() == SettingsStore::OpenResult::Failed) return;
    store.Write({{setting::MapPieces, FoldMapPieces()}});
}
