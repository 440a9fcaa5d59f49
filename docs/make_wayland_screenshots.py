"""Takes the screenshots that docs/WAYLAND.md compares: the built program under headless weston
(which leaves a Wayland client's frame to the client), natively and through XWayland, at output
scale 1 and 2, and the top left corner of the window at scale 2 in both, one above the other, enlarged.

    python3 -m docs.make_wayland_screenshots --program-dir build/quirbel    (from the source tree's top)

Needs weston (with its XWayland module and weston-screenshooter) and ImageMagick. Writes
docs/wayland-native.png, wayland-xwayland.png, wayland-native-2x.png, wayland-xwayland-2x.png
and wayland-2x-text.png.
"""

import argparse
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from tests.e2e import harness

DOCS = Path(__file__).resolve().parent
WIDTH, HEIGHT = 800, 600
BACKGROUND = "0xff3a6ea5"


def colours(png):
    out = subprocess.run(["convert", str(png), "-format", "%k", "info:"], capture_output=True, text=True)
    return int(out.stdout or 0)


def shoot(program, scale, platform, target, scratch):
    run = scratch / f"run-{scale}-{platform}"
    run.mkdir(mode=0o700)
    config = scratch / f"weston-{scale}.ini"
    config.write_text(f"[core]\nxwayland=true\n[shell]\npanel-position=none\nbackground-color={BACKGROUND}\n"
                      f"[output]\nname=headless\nscale={scale}\n")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_RUNTIME_DIR"] = str(run)
    log = run / "weston.log"
    with open(log, "wb") as out:
        weston = harness.spawn(["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={WIDTH * scale}",
                                f"--height={HEIGHT * scale}", "--socket=shots", f"--config={config}", "--debug",
                                "--xwayland"], env=env, cwd=run, stdout=out, stderr=subprocess.STDOUT)
    try:
        marker = "xserver listening on display "
        harness.wait_for(lambda: marker in log.read_text() and (run / "shots").exists(), 10, what="weston")
        display = log.read_text().split(marker, 1)[1].split()[0]
        client = dict(env, WAYLAND_DISPLAY="shots", DISPLAY=display)
        folder = scratch / f"program-{scale}-{platform}"
        shutil.copytree(program, folder)
        (folder / "censor.dat").write_bytes(harness.CENSOR_NONE)  # the window, not the first-run warning
        quirbel = harness.spawn([str(folder / "quirbel")], env=dict(client, QT_QPA_PLATFORM=platform))
        try:
            def shown():  # the window is drawn once the screen holds more than weston's background
                for old in run.glob("wayland-screenshot*.png"):
                    old.unlink()
                subprocess.run(["weston-screenshooter"], env=client, cwd=run, capture_output=True, timeout=10)
                shots = list(run.glob("wayland-screenshot*.png"))
                return shots[0] if shots and colours(shots[0]) > 50 else None

            shutil.move(harness.wait_for(shown, 20, interval=0.5, what="the window on the screen"), target)
        finally:
            harness.stop(quirbel)
    finally:
        harness.stop(weston)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program-dir", default=str(DOCS.parent / "build" / "quirbel"))
    program = Path(parser.parse_args().program_dir).resolve()
    scratch = Path(tempfile.mkdtemp(prefix="quirbel-weston-"))
    try:
        names = {"wayland": "native", "xcb": "xwayland"}
        for scale in (1, 2):
            for platform, name in names.items():
                shoot(program, scale, platform, DOCS / f"wayland-{name}{'-2x' if scale == 2 else ''}.png", scratch)
        crops = []
        for name in names.values():
            # The window's top left corner (the background trimmed away): frame, menu bar, text.
            crop = scratch / f"text-{name}.png"
            subprocess.run(["convert", str(DOCS / f"wayland-{name}-2x.png"), "-fuzz", "3%", "-trim", "+repage",
                            "-crop", "420x150+0+0", "+repage", "-scale", "200%", str(crop)], check=True)
            crops.append(str(crop))
        subprocess.run(["convert", *crops, "-append", str(DOCS / "wayland-2x-text.png")], check=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
