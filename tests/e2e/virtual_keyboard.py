"""One virtual keyboard in a Wayland seat for a whole session, typed on from the test itself.

A Wayland client of its own (the wire protocol spoken over the compositor's socket) that asks for a
keyboard through zwp_virtual_keyboard_v1 and keeps it until close(). Every key of the session goes
through it: a keyboard that leaves the seat while it is the seat's active one leaves the focused
client without a keymap (sway 1.10 then sends it a keymap event of format "no keymap", which Qt
6.8 warns about on standard error), which a tool that makes a keyboard per run, such as wtype,
does at the end of every run.

Its keymap, like wtype's, holds one key per keysym it needs, at level one: keys are typed by
keysym, modifiers are sent as a modifier mask. A keysym it does not hold yet adds a key and the
keymap is sent again.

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


class VirtualKeyboard:
    def __init__(self, socket_path):
        self._sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._sock.connect(str(socket_path))
        self._buffer = b""
        self._next_id = 2  # 1 is wl_display
        self._globals = {}
        registry = self._new_id()
        self._send(1, 1, struct.pack("=I", registry))  # wl_display.get_registry
        self._roundtrip(registry)
        seat = self._bind(registry, "wl_seat", 1)
        manager = self._bind(registry, "zwp_virtual_keyboard_manager_v1", 1)
        self._keyboard = self._new_id()
        self._send(manager, 0, struct.pack("=II", seat, self._keyboard))  # create_virtual_keyboard
        self._keysyms = [keysym_of_char(chr(c)) for c in range(0x21, 0x7F)] + list(_NAMED)
        self._send_keymap()
        self._roundtrip()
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

    def _bind(self, registry, interface, version):
        if interface not in self._globals:
            raise RuntimeError(f"the compositor offers no {interface}")
        new = self._new_id()
        self._send(registry, 0, struct.pack("=I", self._globals[interface]) + _string(interface)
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
        millis = int((time.monotonic() - self._start) * 1000) & 0xFFFFFFFF
        self._send(self._keyboard, 1, struct.pack("=III", millis, code, state))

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
        self._sock.close()
