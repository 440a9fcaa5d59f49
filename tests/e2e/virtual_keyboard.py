"""Input devices of the rig's own in a Wayland seat, typed on from the test itself.

Wayland clients of their own (the wire protocol spoken over the compositor's socket, WaylandClient):

VirtualKeyboard asks for a keyboard through zwp_virtual_keyboard_v1 (sway) and keeps it until
close(). Every key of the session goes through it: a keyboard that leaves the seat while it is the
seat's active one leaves the focused client without a keymap (sway 1.10 then sends it a keymap
event of format "no keymap", which Qt 6.8 warns about on standard error), which a tool that makes
a keyboard per run, such as wtype, does at the end of every run. Its keymap, like wtype's, holds
one key per keysym it needs, at level one: keys are typed by keysym, modifiers are sent as a
modifier mask. A keysym it does not hold yet adds a key and the keymap is sent again.

VirtualPointer moves and clicks a pointer through zwlr_virtual_pointer_v1 (sway).

FakeInput is KWin's own interface for both (org_kde_kwin_fake_input), which KWin offers only to
programs it trusts (the rig's KWin trusts all): keys are evdev key codes of KWin's keymap (US).

Python 3 standard library only.
"""

import os
import socket
import struct
import time

# Modifier masks of the keymap's real modifiers (xkbcommon's order: Shift, Lock, Control, Mod1..Mod5).
MODIFIERS = {"shift": 1, "capslock": 2, "ctrl": 4, "alt": 8, "logo": 64, "altgr": 128}
_XKB_V1 = 1
_PRESSED, _RELEASED = 1, 0
# Keysyms typed by name; a text's characters are typed by their Unicode keysym (U+XXXX).
_NAMED = ("Return", "Escape", "Tab", "BackSpace", "Delete", "Up", "Down", "Left", "Right", "Home", "End",
          "Page_Up", "Page_Down", "space", "F24")


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def keysym_of_char(char):
    return f"U{ord(char):04X}"


class WaylandClient:
    """A connection to the compositor that has read the registry's globals."""

    def __init__(self, socket_path):
        self._sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._sock.connect(str(socket_path))
        self._buffer = b""
        self._next_id = 2  # 1 is wl_display
        self._globals = {}
        self._registry = self._new_id()
        self._send(1, 1, struct.pack("=I", self._registry))  # wl_display.get_registry
        self._roundtrip(self._registry)
        self._start = time.monotonic()

    # The wire: a message is the object's id, its size and opcode, then its arguments.
    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, obj, opcode, args=b"", fd=None):
        message = struct.pack("=II", obj, (8 + len(args)) << 16 | opcode) + args
        if fd is None:
            self._sock.sendall(message)
        else:
            socket.send_fds(self._sock, [message], [fd])

    def _bind(self, interface, version):
        if interface not in self._globals:
            raise RuntimeError(f"the compositor offers no {interface}")
        new = self._new_id()
        self._send(self._registry, 0, struct.pack("=I", self._globals[interface]) + _string(interface)
                   + struct.pack("=II", version, new))
        return new

    def _roundtrip(self, registry=None):
        """Waits until the compositor has handled every request sent so far (wl_display.sync)."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("=I", callback))
        while True:
            while len(self._buffer) < 8 or len(self._buffer) < struct.unpack_from("=II", self._buffer)[1] >> 16:
                data = self._sock.recv(65536)
                if not data:
                    raise RuntimeError("the compositor closed the virtual keyboard's connection")
                self._buffer += data
            obj, word = struct.unpack_from("=II", self._buffer)
            size, opcode = word >> 16, word & 0xFFFF
            body, self._buffer = self._buffer[8:size], self._buffer[size:]
            if obj == 1 and opcode == 0:  # wl_display.error
                _, code, length = struct.unpack_from("=III", body)
                raise RuntimeError(f"Wayland error {code}: {body[12:12 + length - 1].decode(errors='replace')}")
            if obj == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", body)
                self._globals[body[8:8 + length - 1].decode()] = name
            if obj == callback:
                return

    def _millis(self):
        return int((time.monotonic() - self._start) * 1000) & 0xFFFFFFFF

    def close(self):
        self._sock.close()


class VirtualKeyboard(WaylandClient):
    def __init__(self, socket_path):
        super().__init__(socket_path)
        seat = self._bind("wl_seat", 1)
        manager = self._bind("zwp_virtual_keyboard_manager_v1", 1)
        self._keyboard = self._new_id()
        self._send(manager, 0, struct.pack("=II", seat, self._keyboard))  # create_virtual_keyboard
        self._keysyms = [keysym_of_char(chr(c)) for c in range(0x21, 0x7F)] + list(_NAMED)
        self._send_keymap()
        self._roundtrip()

    def _send_keymap(self):
        keycodes = "".join(f"<K{i}> = {i + 9};" for i in range(len(self._keysyms)))
        symbols = "".join(f"key <K{i}> {{[ {sym} ]}};" for i, sym in enumerate(self._keysyms))
        text = ('xkb_keymap {\nxkb_keycodes "(unnamed)" { minimum = 8; maximum = %d; %s };\n'
                'xkb_types "(unnamed)" { include "complete" };\n'
                'xkb_compatibility "(unnamed)" { include "complete" };\n'
                'xkb_symbols "(unnamed)" { %s };\n};\n' % (len(self._keysyms) + 9, keycodes, symbols))
        data = text.encode() + b"\0"
        fd = os.memfd_create("keymap", os.MFD_CLOEXEC)
        try:
            os.write(fd, data)
            self._send(self._keyboard, 0, struct.pack("=II", _XKB_V1, len(data)), fd=fd)
        finally:
            os.close(fd)

    def _keycode(self, keysym):
        """The evdev code of the keysym's key, added to the keymap (sent again) when it is new."""
        if keysym not in self._keysyms:
            self._keysyms.append(keysym)
            self._send_keymap()
        return self._keysyms.index(keysym) + 1

    def _key(self, code, state):
        self._send(self._keyboard, 1, struct.pack("=III", self._millis(), code, state))

    def _modifiers(self, mask):
        self._send(self._keyboard, 2, struct.pack("=IIII", mask, 0, 0, 0))

    def press(self, keysym, modifiers=()):
        """Presses and releases a key with the modifiers held, and waits until the compositor has it."""
        mask = 0
        for name in modifiers:
            mask |= MODIFIERS[name]
        code = self._keycode(keysym)
        if mask:
            self._modifiers(mask)
        self._key(code, _PRESSED)
        self._key(code, _RELEASED)
        if mask:
            self._modifiers(0)
        self._roundtrip()

    def type(self, text):
        for char in text:
            self.press({"\n": "Return", "\t": "Tab"}.get(char) or keysym_of_char(char))

    def close(self):
        try:
            self._send(self._keyboard, 3)  # destroy
        except OSError:
            pass
        super().close()


BUTTON_LEFT = 0x110  # evdev's BTN_LEFT


def _fixed(value):
    return int(round(value * 256))  # wl_fixed_t: 24.8


class VirtualPointer(WaylandClient):
    """A pointer placed in output coordinates (the output's size given as its extent)."""

    def __init__(self, socket_path, width, height):
        super().__init__(socket_path)
        self._extent = (width, height)
        seat = self._bind("wl_seat", 1)
        manager = self._bind("zwlr_virtual_pointer_manager_v1", 1)
        self._pointer = self._new_id()
        self._send(manager, 0, struct.pack("=II", seat, self._pointer))  # create_virtual_pointer
        self._roundtrip()

    def click(self, x, y, button=BUTTON_LEFT):
        self._send(self._pointer, 1, struct.pack("=IIIII", self._millis(), x, y, *self._extent))  # motion_absolute
        self._send(self._pointer, 4, struct.pack("=I", self._millis()))  # frame
        for state in (_PRESSED, _RELEASED):
            self._send(self._pointer, 2, struct.pack("=III", self._millis(), button, state))
            self._send(self._pointer, 4, struct.pack("=I", self._millis()))
        self._roundtrip()

    def close(self):
        try:
            self._send(self._pointer, 5)  # destroy
        except OSError:
            pass
        super().close()


# evdev key codes of a US keyboard, and the characters typed with Shift on each.
_EVDEV_ROWS = [(2, "1234567890-="), (16, "qwertyuiop[]"), (30, "asdfghjkl;'`"), (44, "zxcvbnm,./")]
_EVDEV_SHIFTED = [(2, "!@#$%^&*()_+"), (16, "QWERTYUIOP{}"), (30, 'ASDFGHJKL:"~'), (44, "ZXCVBNM<>?")]
EVDEV_NAMED = {"Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57, "backslash": 43, "Home": 102,
               "Up": 103, "Page_Up": 104, "Left": 105, "Right": 106, "End": 107, "Down": 108, "Page_Down": 109,
               "Delete": 111, "F24": 194, "shift": 42, "ctrl": 29, "alt": 56, "super": 125}


def evdev_of_char(char):
    """(key code, with Shift) of a character on a US keyboard."""
    if char == " ":
        return 57, False
    if char == "\\":
        return 43, False
    if char == "|":
        return 43, True
    for rows, shifted in ((_EVDEV_ROWS, False), (_EVDEV_SHIFTED, True)):
        for first, chars in rows:
            if char in chars:
                return first + chars.index(char), shifted
    raise ValueError(f"no key for {char!r} on a US keyboard")


class FakeInput(WaylandClient):
    """KWin's fake input: keys by evdev code, the pointer in the workspace's coordinates."""

    def __init__(self, socket_path):
        super().__init__(socket_path)
        self._input = self._bind("org_kde_kwin_fake_input", 4)
        self._send(self._input, 0, _string("Quirbel's tests") + _string("to type as a user does"))  # authenticate
        self._roundtrip()

    def keys(self, events):
        """Sends (key code, pressed) events in turn, and waits until KWin has them."""
        for code, pressed in events:
            self._send(self._input, 10, struct.pack("=II", code, _PRESSED if pressed else _RELEASED))
        self._roundtrip()

    def move(self, x, y):
        self._send(self._input, 9, struct.pack("=ii", _fixed(x), _fixed(y)))  # pointer_motion_absolute
        self._roundtrip()

    def click(self, x, y, button=BUTTON_LEFT):
        self._send(self._input, 9, struct.pack("=ii", _fixed(x), _fixed(y)))  # pointer_motion_absolute
        for state in (_PRESSED, _RELEASED):
            self._send(self._input, 2, struct.pack("=II", button, state))
        self._roundtrip()
