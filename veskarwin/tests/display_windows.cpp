/*
 * Counts popups by asking the X server over a connection of its own, so the answer does not come
 * from the toolkit's view of its windows.
 */
#include "display_windows.h"

#include <X11/Xlib.h>

namespace {

// GTK keeps small helper windows shown outside the screen.
bool OnScreen(const XWindowAttributes& window) {
    // A window at x = -10 with width 10 ends at 0 and is off the screen; with width 11 it counts.
    return window.x + window.width > 0 && window.y + window.height > 0 &&
           window.x < WidthOfScreen(window.screen) && window.y < HeightOfScreen(window.screen);
}

}  // namespace

int MappedPopups() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    int mapped = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        // Children of the root window have coordinates relative to it, so OnScreen can compare
        // them with the screen size.
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable && attributes.override_redirect)
                mapped += OnScreen(attributes);
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return mapped;
}
