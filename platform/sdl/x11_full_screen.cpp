// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/x11_full_screen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xinerama.h>

#include <chrono>
#include <thread>

namespace {

// How long a window manager may take to let go of a window before it is taken anyway.
constexpr int ReleaseWaitMs = 1000;
constexpr int ReleasePollMs = 10;

struct X11Window {
    ::Display* display = nullptr;
    ::Window window = 0;
    ::Window root = 0;
};

bool X11WindowOf(SDL_Window* window, X11Window& x11)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    x11.display = info.info.x11.display;
    x11.window = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x11.display, x11.window, &attributes)) return false;
    x11.root = attributes.root;
    return true;
}

// Requests about other clients' windows fail when those windows have gone meanwhile; Xlib's
// default answer to a failed request is to end the program.
int IgnoreXError(::Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

class IgnoredXErrors {
public:
    explicit IgnoredXErrors(::Display* display) : display(display)
    {
        XSync(display, False);
        previous = XSetErrorHandler(&IgnoreXError);
    }
    ~IgnoredXErrors()
    {
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

private:
    ::Display* display;
    int (*previous)(::Display*, XErrorEvent*) = nullptr;
};

// The window named by a window-valued property, or 0.
::Window WindowProperty(::Display* display, ::Window window, Atom property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window value = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        value = *reinterpret_cast<::Window*>(data);
    }
    if (data) XFree(data);
    return value;
}

bool ListsAtom(::Display* display, ::Window window, Atom property, Atom wanted)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

// A window manager that follows the standards names its own check window on the root window and
// on that window itself (a name left behind by one that ended names a window that is gone), and
// lists full screen among what it supports.
bool WindowManagerMakesFullScreen(const X11Window& x11)
{
    IgnoredXErrors ignored(x11.display);
    const Atom check = XInternAtom(x11.display, "_NET_SUPPORTING_WM_CHECK", False);
    const ::Window manager = WindowProperty(x11.display, x11.root, check);
    if (manager == 0 || WindowProperty(x11.display, manager, check) != manager) return false;
    const Atom supported = XInternAtom(x11.display, "_NET_SUPPORTED", False);
    const Atom fullScreen = XInternAtom(x11.display, "_NET_WM_STATE_FULLSCREEN", False);
    return ListsAtom(x11.display, x11.root, supported, fullScreen);
}

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool Holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The monitor holding the point, or the first monitor without a point; with one monitor (or no
// monitor list) the whole screen.
Area Monitor(::Display* display, ::Window root, const int* point)
{
    XWindowAttributes rootAttributes;
    XGetWindowAttributes(display, root, &rootAttributes);
    Area screen { 0, 0, rootAttributes.width, rootAttributes.height };
    int eventBase = 0, errorBase = 0;
    if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display)) return screen;
    int count = 0;
    XineramaScreenInfo* monitors = XineramaQueryScreens(display, &count);
    if (!monitors) return screen;
    Area chosen { monitors[0].x_org, monitors[0].y_org, monitors[0].width, monitors[0].height };
    for (int i = 0; point && i < count; ++i) {
        const Area monitor { monitors[i].x_org, monitors[i].y_org, monitors[i].width, monitors[i].height };
        if (monitor.Holds(point[0], point[1])) {
            chosen = monitor;
            break;
        }
    }
    XFree(monitors);
    return chosen;
}

bool IsShown(const X11Window& x11)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(x11.display, x11.window, &attributes) && attributes.map_state != IsUnmapped;
}

// A window manager that had the window puts it back on the root window when it withdraws; until
// it has, the window is still inside its frame.
void WaitUntilReleased(const X11Window& x11)
{
    for (int waited = 0; waited < ReleaseWaitMs; waited += ReleasePollMs) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        const bool known = XQueryTree(x11.display, x11.window, &root, &parent, &children, &count);
        if (children) XFree(children);
        if (!known || parent == x11.root) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(ReleasePollMs));
    }
}

void SetOverrideRedirect(const X11Window& x11, bool on)
{
    XSetWindowAttributes attributes;
    attributes.override_redirect = on ? True : False;
    XChangeWindowAttributes(x11.display, x11.window, CWOverrideRedirect, &attributes);
}

// Asks the window manager to put the window where it was, not where it would like (twm would
// otherwise let the user place it with the mouse).
void AskForPlace(const X11Window& x11, int x, int y, int width, int height)
{
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    XGetWMNormalHints(x11.display, x11.window, hints, &supplied);
    hints->flags |= USPosition | USSize;
    hints->x = x;
    hints->y = y;
    hints->width = width;
    hints->height = height;
    XSetWMNormalHints(x11.display, x11.window, hints);
    XFree(hints);
}

} // namespace

bool X11FullScreen::Needed(SDL_Window* window)
{
    X11Window x11;
    return X11WindowOf(window, x11) && !WindowManagerMakesFullScreen(x11);
}

bool X11FullScreen::Enter(SDL_Window* window)
{
    X11Window x11;
    if (active || !X11WindowOf(window, x11)) return false;
    wasShown = IsShown(x11);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int middle[2] = { 0, 0 };
    if (wasShown) {
        ::Window child = 0;
        XTranslateCoordinates(x11.display, x11.window, x11.root, windowWidth / 2, windowHeight / 2, &middle[0],
                              &middle[1], &child);
    }
    // A window not shown yet is on no monitor: it takes the first.
    const Area monitor = Monitor(x11.display, x11.root, wasShown ? middle : nullptr);
    if (!wasShown) {
        windowX = monitor.x + (monitor.width - windowWidth) / 2;
        windowY = monitor.y + (monitor.height - windowHeight) / 2;
    }
    if (wasShown) {
        XWithdrawWindow(x11.display, x11.window, DefaultScreen(x11.display));
        XSync(x11.display, False);
        WaitUntilReleased(x11);
    }
    SetOverrideRedirect(x11, true);
    XMoveResizeWindow(x11.display, x11.window, monitor.x, monitor.y, static_cast<unsigned>(monitor.width),
                      static_cast<unsigned>(monitor.height));
    XMapRaised(x11.display, x11.window);
    XSync(x11.display, False);
    // Nobody gives an override-redirect window the keyboard: it takes it, once it can be seen.
    {
        IgnoredXErrors ignored(x11.display);
        for (int waited = 0; waited < ReleaseWaitMs && !IsShown(x11); waited += ReleasePollMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ReleasePollMs));
        }
        XSetInputFocus(x11.display, x11.window, RevertToPointerRoot, CurrentTime);
    }
    active = true;
    return true;
}

void X11FullScreen::Leave(SDL_Window* window)
{
    X11Window x11;
    if (!active || !X11WindowOf(window, x11)) return;
    active = false;
    XUnmapWindow(x11.display, x11.window);
    SetOverrideRedirect(x11, false);
    AskForPlace(x11, windowX, windowY, windowWidth, windowHeight);
    XMoveResizeWindow(x11.display, x11.window, windowX, windowY, static_cast<unsigned>(windowWidth),
                      static_cast<unsigned>(windowHeight));
    XMapRaised(x11.display, x11.window);
    XSync(x11.display, False);
}
