"""The desktop rig's one client of a headless desktop session, run as the session's own user.

It holds, for the whole session, what must outlive a single call: one connection to the session's
D-Bus bus (mutter ends a RemoteDesktop session when the connection that made it goes), and under
KWin the fake input device.

It reads one JSON request a line on standard input and answers each with one JSON line:
    {"call": [bus name, object path, interface, method, signature or null, [arguments]]}
        -> {"result": [the reply's values]}
    {"keys": [[evdev code, pressed], ...]}        (KWin's fake input)
    {"click": [x, y]}                              (KWin's fake input, left button)
    {"move": [x, y]}                               (KWin's fake input, the pointer alone)
Errors come back as {"error": text}.

Run by Debian's Python, which has GLib's bindings: python3 session_agent.py BUS [WAYLAND_SOCKET]
"""

import json
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from virtual_keyboard import FakeInput  # noqa: E402


def connect(address):
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(bus, name, path, interface, method, signature, args):
    parameters = GLib.Variant(f"({signature})", tuple(args)) if signature else None
    reply = bus.call_sync(name, path, interface, method, parameters, None, Gio.DBusCallFlags.NONE, 20000, None)
    return list(reply.unpack()) if reply is not None else []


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
            elif "move" in request:
                answer = fake.move(*request["move"])
            else:
                raise ValueError(f"unknown request {request}")
            reply = {"result": answer}
        except Exception as error:  # handed to the test, which raises it
            reply = {"error": f"{type(error).__name__}: {error}"}
        print(json.dumps(reply), flush=True)


if __name__ == "__main__":
    main()
