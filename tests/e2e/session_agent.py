"""The desktop rig's one client of a headless desktop session, run as the session's own user.

It holds, for the whole session, what must outlive a single call: one connection to the session's
D-Bus bus (mutter ends a RemoteDesktop session when the connection that made it goes), and under
KWin the fake input device (KWin grants it by the desktop entry of the program that asks, read
from /proc: so the agent is a program of the session's user, with a desktop entry of its own).

It reads one JSON request a line on standard input and answers each with one JSON line:
    {"call": [bus name, object path, interface, method, signature or null, [arguments]]}
        -> {"result": [the reply's values]}
    {"keys": [[evdev code, pressed], ...]}        (KWin's fake input)
    {"click": [x, y]}                              (KWin's fake input, left button)
    {"kwin_shot": path}                            the workspace's pixels, raw, into path
        -> {"result": {"width": w, "height": h, "stride": s, "format": f}}
Errors come back as {"error": text}.

Run by Debian's Python, which has GLib's bindings: python3 session_agent.py BUS [WAYLAND_SOCKET]
"""

import json
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from virtual_keyboard import FakeInput  # noqa: E402


def connect(address):
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(bus, name, path, interface, method, signature, args, fds=None):
    parameters = GLib.Variant(f"({signature})", tuple(args)) if signature else None
    if fds is None:
        reply = bus.call_sync(name, path, interface, method, parameters, None, Gio.DBusCallFlags.NONE, 20000, None)
    else:
        reply, _ = bus.call_with_unix_fd_list_sync(name, path, interface, method, parameters, None,
                                                   Gio.DBusCallFlags.NONE, 20000, fds, None)
    return list(reply.unpack()) if reply is not None else []


def kwin_shot(bus, path):
    """KWin's ScreenShot2: the raw image is written into a pipe handed over with the call."""
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    index = fds.append(write_end)
    os.close(write_end)
    options = {"include-cursor": GLib.Variant("b", False), "native-resolution": GLib.Variant("b", True)}
    result = {}

    def done(source, outcome):
        reply, _ = source.call_with_unix_fd_list_finish(outcome)
        result.update({k: v for k, v in reply.unpack()[0].items()})

    bus.call_with_unix_fd_list("org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                               "CaptureWorkspace", GLib.Variant("(a{sv}h)", (options, index)), None,
                               Gio.DBusCallFlags.NONE, 20000, fds, None, done)
    # KWin answers, then writes the pixels from a thread of its own and closes its end; the copy of
    # the write end that the call took is let go with the call.
    context = GLib.MainContext.default()
    while not result:
        context.iteration(True)
    for fd in fds.steal_fds():
        os.close(fd)
    with os.fdopen(read_end, "rb") as pixels:
        data = pixels.read()
    with open(path, "wb") as out:
        out.write(data)
    return {name: result[name] for name in ("width", "height", "stride", "format")}


def main():
    bus = connect(sys.argv[1])
    fake = FakeInput(sys.argv[2]) if len(sys.argv) > 2 else None
    print(json.dumps({"result": "ready"}), flush=True)
    for line in sys.stdin:
        request = json.loads(line)
        try:
            if "call" in request:
                answer = call(bus, *request["call"])
            elif "keys" in request:
                answer = fake.keys(request["keys"])
            elif "click" in request:
                answer = fake.click(*request["click"])
            elif "kwin_shot" in request:
                answer = kwin_shot(bus, request["kwin_shot"])
            else:
                raise ValueError(f"unknown request {request}")
            reply = {"result": answer}
        except Exception as error:  # handed to the test, which raises it
            reply = {"error": f"{type(error).__name__}: {error}"}
        print(json.dumps(reply), flush=True)


if __name__ == "__main__":
    main()
