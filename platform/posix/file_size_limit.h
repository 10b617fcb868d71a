#pragma once

#include <csignal>

// A write past the user's file-size limit ("ulimit -f") fails like a write to a full disk
// instead of ending the program with SIGXFSZ: the save says it failed and the program goes on.
// Each program calls this first thing.
inline void FailWritesPastTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
