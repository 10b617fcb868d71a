#include "app/program.h"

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
