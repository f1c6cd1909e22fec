// What the display server itself shows, for the tests that drive the
// program through real display events (Xlib stays out of the test files: its
// macros clash with the test framework's names).
#pragma once

// Shown windows on the screen that no window manager frames (menus and other
// popups); -1 without a display.
int MappedPopups();
