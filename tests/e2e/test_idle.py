"""The program left alone wakes nothing: the caret blinks for ten seconds after the last key or
click and then stands still, so that from then on no thread of the program is switched in; a
key starts it blinking again, and ten seconds later it rests again.

Counted from /proc: the context switches of every thread of the built program under Xvfb."""

import time

import harness
from harness import MAIN_TITLE

REST_AFTER = 10.0  # seconds of blinking after the last key or click
QUIET = 4.0        # seconds without a single switch that count as asleep


class IdleTest(harness.QuirbelTestCase):
    def quiet_from(self, pid, since, limit):
        """Seconds from since to the start of the first stretch of QUIET seconds without a
        switch, sampled every 0.25 s; fails when none has begun limit seconds after since."""
        last, calm_since = harness.context_switches(pid), time.monotonic()
        while True:
            time.sleep(0.25)
            now = time.monotonic()
            if harness.context_switches(pid, since=last):
                last, calm_since = harness.context_switches(pid), now
            elif now - calm_since >= QUIET:
                return calm_since - since
            self.assertLess(now - since, limit + QUIET, f"still waking {limit:.0f} s after the last input")

    def test_the_caret_rests_ten_seconds_after_the_last_input_and_blinks_again_at_a_key(self):
        app = self.start(files={"quirbl.dat": harness.collection("A joke to sit still for.")})
        self.x.wait_window(MAIN_TITLE)
        started = time.monotonic()
        pid = app.proc.pid
        # Blinking, at first: the caret's timer wakes the program twice a second.
        before = harness.context_switches(pid)
        time.sleep(2)
        self.assertGreater(harness.context_switches(pid, since=before), 0, "no wake-up while the caret blinks")
        rested = self.quiet_from(pid, started, REST_AFTER + 3)
        self.assertGreater(rested, REST_AFTER - 3, "the caret stopped long before ten seconds")
        # A key: blinking again, then at rest again ten seconds later.
        self.x.key("shift")
        pressed = time.monotonic()
        time.sleep(2)
        woke = harness.context_switches(pid)
        time.sleep(2)
        self.assertGreater(harness.context_switches(pid, since=woke), 0, "the caret did not blink again after a key")
        rested = self.quiet_from(pid, pressed, REST_AFTER + 3)
        self.assertGreater(rested, REST_AFTER - 3)
        self.exit(app)


if __name__ == "__main__":
    harness.main()
