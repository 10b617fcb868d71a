/*
 * Runs the program from start-up to exit status: it starts the engine, handles the window events
 * already pending, runs the screens and shuts down. An Exception ends in a message box and status
 * 1, while ExceptionQuit, the window's quit request, is a normal exit with status 0.
 */
#include "shell/program.h"

#include <memory>

#include "graphics/display.h"
#include "platform/platform.h"
#include "shell/exception.h"
#include "shell/frame_loop.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/main_window.h"
#include "shell/startup.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitError = 1;

// Shown until the game's own screens take over: a calm colour, Escape leaves.
class WaitingScreen : public Screen {
public:
    void Tick() override
    {
        if (KeyPressed(vk::Escape)) running = 0;
    }
    void Draw() override
    {
        display.target->Fill(display.PackColor(24, 40, 72));
        DrawGameCursor(CurrentGameCursor());
    }
};

void RunScreens()
{
    FrameLoop(std::make_unique<WaitingScreen>(), true);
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
        // StartUp may have thrown midway, so ShutDown has to cope with a partial start. The window
        // is hidden before the box opens, or a full-screen one could cover it.
        ShutDown();
        HideMainWindow();
        CurrentPlatform().ShowMessageBox("Error", error.Text());
        status = ExitError;
    } catch (const ExceptionQuit&) {
        ShutDown();
    }
    CloseMainWindow();
    return status;
}
