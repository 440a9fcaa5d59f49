"""What a screen reader finds of the program: its accessibility tree (AT-SPI), read by Debian's
pyatspi (python3-pyatspi) in the system's Python, over a D-Bus session bus that the test starts
for itself, as a desktop session would::

    env = atspi.bus(self)                      # before the program starts
    self.start(files=..., env=env)
    tree = atspi.tree(self, lambda t: ...)     # once the tree satisfies the condition

Each node of the tree is a dict: role (pyatspi's name for the role's number, "push button": the
number stays, where the name AT-SPI gives the role does not, 2.56 names a push button "button"),
name, description, key (the key binding of its first action, as AT-SPI gives it), text (text
objects), selected (the text selected in one, when there is a selection), extents (components),
focused, children.
"""

import json
import subprocess

import harness

# Writes the application's accessibility tree as JSON.
_TREE_SCRIPT = r"""
import json, sys, pyatspi
from pyatspi.role import ROLE_NAMES

def node(acc):
    out = {"role": ROLE_NAMES.get(int(acc.getRole()), "unknown"), "name": acc.name or "", "description": acc.description or ""}
    try:
        action = acc.queryAction()
        out["key"] = action.getKeyBinding(0) if action.nActions else ""
    except NotImplementedError:
        out["key"] = ""
    try:
        text = acc.queryText()
        out["text"] = text.getText(0, -1)
        if text.getNSelections():
            out["selected"] = text.getText(*text.getSelection(0))
    except NotImplementedError:
        pass
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        out["extents"] = [e.x, e.y, e.width, e.height]
    except NotImplementedError:
        pass
    states = acc.getState()
    out["focused"] = states.contains(pyatspi.STATE_FOCUSED)
    out["children"] = [node(acc.getChildAtIndex(i)) for i in range(acc.childCount)]
    return out

desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
print(json.dumps([node(a) for a in apps if a is not None and a.name == sys.argv[1]]))
"""

def python():
    """The Python that has pyatspi (Debian's python3-pyatspi)."""
    python = harness.python_with("pyatspi")
    if python is None:
        raise AssertionError("no Python with pyatspi (Debian's python3-pyatspi)")
    return python


def walk(node):
    yield node
    for child in node["children"]:
        yield from walk(child)


def bus(test):
    """Starts a D-Bus session with the accessibility bus on it, for the test's X server (ended at the
    test's clean-up); gives what the program's environment needs to join it."""
    runtime = test.make_dir("bus")
    runtime.chmod(0o700)  # the accessibility bus puts its socket here, not into the home folder
    env = dict(test.x.env, XDG_RUNTIME_DIR=str(runtime))
    _, address = harness.spawn_announcing(
        lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"], "its address",
        on_start=lambda proc: test.addCleanup(harness.stop, proc), env=env, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    # Qt joins the accessibility bus only when it is there as the program starts; a desktop session
    # starts it at login, here the first request does.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], env=env, check=True, stdout=subprocess.DEVNULL, timeout=10)
    test.atspi_env = env
    return {"DBUS_SESSION_BUS_ADDRESS": address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def tree(test, ready, app_name="Quirbel", timeout=10):
    """The application's accessibility tree, once ready(tree) holds (the program registers itself with
    the screen readers' registry a moment after its window shows, and fills its objects in as they
    are first asked for)."""

    def read():
        out = subprocess.run([python(), "-c", _TREE_SCRIPT, app_name], env=test.atspi_env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=20).stdout
        apps = json.loads(out or b"[]")
        return apps[0] if len(apps) == 1 and ready(apps[0]) else None

    return harness.wait_for(read, timeout, interval=0.2, what=f"{app_name} in the accessibility tree")
