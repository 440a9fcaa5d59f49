"""Prints each override-redirect window (a menu, a tooltip) the X server maps or unmaps, as the
server tells it: the root window's substructure events, so nothing polls and a menu that opens
and closes again between two looks is still heard of. One line each, flushed:

    map <window id>        unmap <window id>

Run by the end-to-end tests (harness.PopupWatch) with Debian's Python, which has python3-xlib:
python3 popup_watcher.py FD, DISPLAY naming the server. "ready" goes to the descriptor FD once
the events are asked for.
"""

import os
import sys

from Xlib import X, display, error


def main():
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    ready = int(sys.argv[1])
    os.write(ready, b"ready\n")
    os.close(ready)
    popups = set()
    while True:
        try:
            e = d.next_event()
        except error.ConnectionClosedError:
            return 0  # the server has ended
        if e.type == X.MapNotify and e.event == root and e.override:
            popups.add(e.window.id)
            print(f"map {e.window.id}", flush=True)
        elif e.type in (X.UnmapNotify, X.DestroyNotify) and e.event == root and e.window.id in popups:
            popups.discard(e.window.id)
            print(f"unmap {e.window.id}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
