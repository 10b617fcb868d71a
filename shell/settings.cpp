#include "shell/settings.h"

#include "shell/settings_store.h"

Settings settings;

namespace {

void ReadInto(const SettingsStore& store, const char* name, uint32_t& field)
{
    if (std::optional<uint32_t> value = store.Read(name)) field = *value;
}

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

    // A store made just now already holds the defaults; an unusable one leaves them in place.
    SettingsStore store(SettingsStore::UserFile());
    if (store.Open() == SettingsStore::OpenResult::Existing) {
        ReadInto(store, setting::MusicEnabled, settings.musicEnabled);
        ReadInto(store, setting::HighQualityEnabled, settings.highQualityEnabled);
        ReadInto(store, setting::MapPieces, mapPieceBits);
    }
    UnfoldMapPieces(mapPieceBits);
}

void StoreMapPieces()
{
    SettingsStore store(SettingsStore::UserFile());
    if (store.Open() == SettingsStore::OpenResult::Failed) return;
    store.Write({{setting::MapPieces, FoldMapPieces()}});
}
