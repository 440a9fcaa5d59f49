#!/usr/bin/python3
"""Prints, for each top-level window the X server maps, the moment it was mapped and its title.

    bench/map_watcher.py        (DISPLAY names the server)

Run by the start-up benchmark with Debian's Python, which has python3-xlib. It asks the server
for the root window's substructure events, so it hears of a map the moment the window
manager maps a frame, instead of polling. A frame's client is mapped before its frame, so
the frame's MapNotify is when the window becomes viewable. One line per map, flushed:

    <CLOCK_MONOTONIC seconds> <title as UTF-8, or empty>

The first line, "ready", says that the events are asked for.
"""

import sys
import time

from Xlib import X, display, error


def title(d, window):
    """The _NET_WM_NAME (or WM_NAME) of the window or of the first child that has one."""
    net_name, utf8 = d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING")
    pending = [window]
    while pending:
        w = pending.pop(0)
        try:
            prop = w.get_full_property(net_name, utf8)
            if prop and prop.value:
                value = prop.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
            name = w.get_wm_name()
            if name:
                return name if isinstance(name, str) else name.decode("latin-1")
            pending.extend(w.query_tree().children)
        except Exception:  # the window went away meanwhile
            continue
    return ""


def main():
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    print("ready", flush=True)
    while True:
        try:
            e = d.next_event()
        except error.ConnectionClosedError:
            return 0  # the server has ended
        if e.type != X.MapNotify or e.event != root:
            continue
        mapped = time.clock_gettime(time.CLOCK_MONOTONIC)
        if getattr(e, "override", False):
            continue  # menus and tooltips: not a top-level window
        print(f"{mapped:.6f} {title(d, e.window)}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
