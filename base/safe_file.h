// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writing a file so that a crash, a kill, a power cut or a full disk leaves the old file or the
// new one, never half of one: the data goes into a temporary beside its place, is flushed to the
// disk, and only then takes its name; the folder is flushed after that, so the name outlives a
// power cut too. The settings store and the painter's pictures both save this way.
//
// Temporaries are dot-named "<prefix><pid>.<n>.tmp" after the process that writes them, so one
// left behind by a killed writer is never taken for a real file, and the next writer with the
// same prefix clears away those whose process is gone (a live writer's are left alone).
class PendingFile {
public:
    enum class Naming {
        Named,  // the data has the name now
        Taken,  // another file has that name; nothing was changed
        Failed, // the name could not be given; errno-style reason in Error()
    };

    // Writes `bytes` to a new temporary in `folder`. The temporary gets the permissions of
    // `modeOf` when that file exists, else the usual ones narrowed by the umask.
    PendingFile(const std::filesystem::path& folder, const std::string& prefix, std::string_view bytes,
                const std::filesystem::path& modeOf = {});
    // Removes the temporary unless it took a name.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // The data is on the disk under the temporary name.
    bool Written() const { return !temporary.empty(); }
    // The errno value of the latest failure, 0 when none.
    int Error() const { return error; }
    const std::filesystem::path& TemporaryPath() const { return temporary; }

    // Gives the data the name `target`, in place of any file that has it.
    bool Replace(const std::filesystem::path& target);
    // Gives the data the name `target` only while no file has it: a file that appeared there a
    // moment ago is never written over, on file systems without hard links (FAT, exFAT) too.
    Naming TakeNewName(const std::filesystem::path& target);

private:
    std::filesystem::path temporary;
    int error = 0;
};

// Flushes the folder itself, so that a name given in it outlives a power cut.
void SyncFolder(const std::filesystem::path& folder);

// The temporaries in `folder` named "<prefix><pid>.<n>.tmp" whose writer is gone are removed.
void RemoveDeadTemporaries(const std::filesystem::path& folder, const std::string& prefix);
