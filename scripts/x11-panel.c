/* A desktop panel for the window tests: a dock window of the given height
 * along the bottom of the screen, painted in one colour, that reserves its
 * strip (_NET_WM_STRUT_PARTIAL) as a laptop's task bar does, so that the
 * window manager's work area leaves it out. It runs until it is killed.
 * Usage: x11-panel HEIGHT */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

/* The panel's colour, which no screen of the game shows: a window drawn
 * over the panel shows in a screenshot. */
#define PANEL_RGB 0x3080c0

enum { STRUT_BOTTOM = 3, STRUT_BOTTOM_START_X = 10, STRUT_BOTTOM_END_X = 11, STRUT_FIELDS = 12 };

int main(int argc, char** argv) {
  int height = argc == 2 ? atoi(argv[1]) : 0;
  if (height <= 0) {
    fprintf(stderr, "usage: x11-panel HEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "x11-panel: no display\n");
    return 1;
  }
  int screen = DefaultScreen(display);
  int width = DisplayWidth(display, screen);
  int top = DisplayHeight(display, screen) - height;
  XSetWindowAttributes attributes = {0};
  attributes.background_pixel = PANEL_RGB;
  Window panel = XCreateWindow(display, RootWindow(display, screen), 0, top, (unsigned)width, (unsigned)height, 0,
                               CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
  Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  (unsigned char*)&dock, 1);
  long strut[STRUT_FIELDS] = {0};
  strut[STRUT_BOTTOM] = height;
  strut[STRUT_BOTTOM_START_X] = 0;
  strut[STRUT_BOTTOM_END_X] = width - 1;
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                  PropModeReplace, (unsigned char*)strut, STRUT_FIELDS);
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                  (unsigned char*)strut, 4);
  /* On every desktop, as a task bar is. */
  long everyDesktop = 0xFFFFFFFF;
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_DESKTOP", False), XA_CARDINAL, 32, PropModeReplace,
                  (unsigned char*)&everyDesktop, 1);
  XStoreName(display, panel, "panel");
  XMapWindow(display, panel);
  XFlush(display);
  /* Waits for events without end (none are asked for): blocked, not spinning. */
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
  }
}
