"""Presses Shift alone through XTEST until the X server reports the press, and ends with 0 then
(1 when it never does within the time given): the first input a test sends goes through only
once this has ended.

An XWayland built with libei (Debian 14's) first offers XTEST's input to the compositor's EI
server; under a compositor that has none (sway), it falls back to handling XTEST itself from then
on, and loses the event it was offering (a click's press: the click did nothing). Shift alone
reaches no window's command, and a press that is lost costs nothing.

Run by the Wayland rig (wayland.py) with Debian's Python, which has python3-xlib:
python3 xtest_ready.py SECONDS, DISPLAY naming the server. The press is heard as XInput 2's raw
event on the root window, which every key press of the server's brings whoever has the focus.
"""

import select
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import ge, xinput, xtest

RETRY = 1.0  # seconds without a word of the press before it is sent again


def heard(d, until):
    """Whether a raw key press comes before the monotonic time `until`."""
    while True:
        while d.pending_events():
            e = d.next_event()
            if e.type == ge.GenericEventCode and e.evtype == xinput.RawKeyPress:
                return True
        left = until - time.monotonic()
        if left <= 0:
            return False
        select.select([d.fileno()], [], [], left)


def main():
    deadline = time.monotonic() + float(sys.argv[1])
    d = display.Display()
    d.screen().root.xinput_select_events([(xinput.AllMasterDevices, xinput.RawKeyPressMask)])
    shift = d.keysym_to_keycode(XK.XK_Shift_L)
    while time.monotonic() < deadline:
        for kind in (X.KeyPress, X.KeyRelease):
            xtest.fake_input(d, kind, shift)
        d.sync()
        if heard(d, min(deadline, time.monotonic() + RETRY)):
            return 0
    print("xtest_ready: the X server reported none of the rig's key presses", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
