// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <exception>
#include <memory>

#include "flow/hub_screen.h"
#include "flow/logo_screen.h"
#include "platform/platform.h"
#include "base/exception.h"
#include "shell/frame_loop.h"
#include "shell/main_window.h"
#include "app/startup.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitError = 1;

// What the box says about a failure that is not one of the game's own errors.
constexpr const char* UnknownErrorText = "Unexpected error";

void EndWithError(const char* text)
{
    ShutDown();
    HideMainWindow();
    CurrentPlatform().ShowMessageBox("Error", text);
}

void RunScreens()
{
    FrameLoop(std::make_unique<LogoScreen>("_vorpenna"), false);
    FrameLoop(std::make_unique<LogoScreen>("_quillfern"), false);
    FrameLoop(std::make_unique<HubScreen>(), true);
}

} // namespace

int RunProgram()
{
    int status = ExitOk;
    try {
        StartUp();
        DrainWindowEvents();
        RunScreens();
        ShutDown();
    } catch (const Exception& error) {
        EndWithError(error.Text());
        status = ExitError;
    } catch (const ExceptionQuit&) {
        ShutDown();
    } catch (const std::exception& error) {
        // Out of memory, a thread that cannot start, a library's own error: the game still
        // shuts down in order and says why, rather than vanishing.
        EndWithError(error.what());
        status = ExitError;
    } catch (...) {
        EndWithError(UnknownErrorText);
        status = ExitError;
    }
    CloseMainWindow();
    return status;
}
