#include "platform/desktop.h"
#include "app/program.h"

int main()
{
    std::unique_ptr<Platform> platform = CreateDesktopPlatform();
    SetCurrentPlatform(platform.get());
    int status = RunProgram();
    SetCurrentPlatform(nullptr);
    return status;
}
