#!/usr/bin/env python3
"""A user teaching Daubwise the practice table's look, with real XTest
pointer clicks and key presses (xdotool) on the desktop in DISPLAY.

It knows the table's truth only from the practice table's state file
(daubwise-practice --state): what a player would click next, the bingo
button, whether a card is complete, the tokens the end-of-round screen
shows. It plays as a user would: clicks the logo when the panel opens, daubs
the called numbers, presses Bingo! on a complete card, and brings about what
the panel lists as missing: once Bingo! while no card is complete (the OK
dialog), once no click until the game pauses (the Resume dialog). It sees a
question as a user does, by the picture the panel shows beside it, and types
what the screen showed. It ends when the panel closes by itself (the pack
is complete) or, after the time allowed, by pressing Done.

    teach_user.py STATE_FILE PANEL_WINDOW MINUTES [SHOTS_DIR]

Prints key=value figures on its last line: minutes, answers, refused,
rounds, done (1 when it pressed Done), complete (1 when the panel closed by
itself).
"""

import os
import subprocess
import sys
import time

PACE = 0.4  # a user's pace: one click at most this often
QUESTION_LOOK = 0.5  # how often the panel is looked at


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


def click(point):
    xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")


def read_state(path):
    try:
        with open(path) as f:
            pairs = (line.strip().split("=", 1) for line in f if "=" in line)
            return dict(pairs)
    except OSError:
        return {}


def point(text):
    x, y = text.split(",")
    return int(x), int(y)


def window_shown(window):
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    return "IsViewable" in out


def window_geometry(window):
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(key + ":"):
                values[key] = int(line.split(":")[1])
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
            values["Width"], values["Height"])


def picture_shown(window):
    """Whether the panel shows a picture of the game beside a question: many
    of its pixels are the game's purple felt or the site's lobby blue,
    colours the panel itself never has."""
    shot = subprocess.run(["import", "-window", window, "-resize", "25%", "-depth", "8", "rgb:-"],
                          capture_output=True)
    data = shot.stdout
    if shot.returncode != 0 or not data:
        return False
    game = 0
    pixels = len(data) // 3
    for i in range(0, pixels * 3, 3):
        r, g, b = data[i], data[i + 1], data[i + 2]
        # The felt, lit or dimmed behind a dialog: blue over red over green.
        felt = b > r >= g and b - g >= 20 and r <= 90 and b <= 140
        lobby = abs(r - 30) < 12 and abs(g - 60) < 12 and abs(b - 120) < 12
        game += felt or lobby
    return game > pixels // 20


class User:
    def __init__(self, state_file, panel, minutes, shots):
        self.state_file = state_file
        self.panel = panel
        self.deadline = time.monotonic() + minutes * 60
        self.start = time.monotonic()
        self.shots = shots
        self.answers = 0
        self.refused = 0
        self.rounds = 0
        self.last_click = 0.0
        self.last_look = 0.0
        self.last_screen = ""
        self.screen_since = time.monotonic()
        # The tokens the last end-of-round screen showed, and when.
        self.tokens = None
        self.tokens_seen = 0.0
        self.false_bingo_done = False
        self.idle_done = False
        self.idle_from_round = 2
        self.shots_taken = set()

    def shoot(self, name):
        if self.shots and name not in self.shots_taken:
            self.shots_taken.add(name)
            subprocess.run(["import", "-frame", "-window", self.panel,
                            os.path.join(self.shots, name)], capture_output=True)

    def shoot_desktop(self, name):
        """The game and the panel beside it."""
        if self.shots and name not in self.shots_taken:
            self.shots_taken.add(name)
            x, y, w, h = window_geometry(self.panel)
            subprocess.run(["import", "-window", "root", "-crop",
                            f"{x + w + 4}x{max(y + h, 600) + 4}+0+0",
                            os.path.join(self.shots, name)], capture_output=True)

    def answers_for(self, state):
        """What the screen showed, most likely first: a dialog's name while
        the table shows it, the tokens of an end-of-round screen just seen,
        then "other"."""
        screen = state.get("screen", "")
        candidates = []
        if screen in ("resume-dialog", "ok-dialog"):
            candidates.append(screen)
        if self.tokens is not None and time.monotonic() - self.tokens_seen < 8:
            candidates.append(self.tokens)
        # Any other still screen; never fits a question about tokens.
        candidates.append("other")
        return candidates

    def answer(self, state):
        self.shoot("teach-panel-question.png")
        for text in self.answers_for(state):
            # A click on the panel's title bar brings it up with the answer
            # field focused, as the panel leaves it.
            x, y, w, _ = window_geometry(self.panel)
            xdotool("mousemove", str(x + w // 2), str(y - 10), "click", "1")
            time.sleep(0.3)
            xdotool("type", "--delay", "60", text)
            xdotool("key", "Return")
            self.answers += 1
            print(f"teach-user: answered {text}", file=sys.stderr)
            time.sleep(1.0)
            if not window_shown(self.panel) or not picture_shown(self.panel):
                return
            self.refused += 1
        print("teach-user: no answer fitted", file=sys.stderr)

    def press_done(self):
        # What is still missing, for whoever reads the run.
        self.shoot("teach-panel-done.png")
        x, y, w, h = window_geometry(self.panel)
        # Done is the panel's bottom-right button.
        xdotool("mousemove", str(x + w - 55), str(y + h - 22), "click", "1")
        for _ in range(30):
            time.sleep(0.1)
            if not window_shown(self.panel):
                return True
        return False

    def watch(self, state):
        """What the user sees on the table: the screen, and the tokens an
        end-of-round screen shows."""
        screen = state.get("screen", "")
        now = time.monotonic()
        if screen != self.last_screen:
            if screen == "end-of-round":
                self.rounds += 1
            self.last_screen = screen
            self.screen_since = now
        if screen == "end-of-round":
            if self.tokens_seen < self.screen_since:
                print(f"teach-user: round {self.rounds} showed {state.get('tokens')} tokens",
                      file=sys.stderr)
            self.tokens = state.get("tokens")
            self.tokens_seen = now

    def play_step(self, state):
        screen = state.get("screen", "")
        now = time.monotonic()
        if now - self.last_click < PACE:
            return
        if screen == "board":
            balls = int(state.get("balls", "0"))
            # The panel at work before a question has made it larger.
            if balls >= 8 and self.answers == 0:
                self.shoot("teach-panel-playing.png")
                self.shoot_desktop("teach-desktop-playing.png")
            if (not self.false_bingo_done and self.rounds >= 1 and balls >= 2
                    and state.get("complete") == "0"):
                self.false_bingo_done = True
                click(point(state["bingo"]))
                self.last_click = now
                return
            if not self.idle_done and self.rounds >= self.idle_from_round:
                return  # no click until the game pauses
        if screen in ("resume-dialog", "ok-dialog"):
            if screen == "resume-dialog":
                self.idle_done = True
            # Time for the panel to ask which screen this is.
            if now - self.screen_since < 4:
                return
        if screen == "end-of-round" and not self.idle_done:
            # The round ended before the game paused: wait in the next.
            self.idle_from_round = self.rounds + 1
        move = state.get("move", "none")
        if move != "none":
            click(point(move))
            self.last_click = now

    def run(self):
        done = complete = 0
        while True:
            if not window_shown(self.panel):
                complete = 1
                break
            state = read_state(self.state_file)
            now = time.monotonic()
            if now > self.deadline:
                done = 1 if self.press_done() else 0
                break
            if state:
                self.watch(state)
            if now - self.last_look >= QUESTION_LOOK:
                self.last_look = now
                if picture_shown(self.panel):
                    self.answer(state)
                    continue
            if state:
                self.play_step(state)
            time.sleep(0.05)
        minutes = (time.monotonic() - self.start) / 60
        print(f"minutes={minutes:.1f} answers={self.answers} refused={self.refused} "
              f"rounds={self.rounds} done={done} complete={complete}")


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    state_file, panel, minutes = sys.argv[1], sys.argv[2], float(sys.argv[3])
    shots = sys.argv[4] if len(sys.argv) == 5 else ""
    state = {}
    while not state.get("logo"):
        state = read_state(state_file)
        time.sleep(0.1)
    # The panel's first instruction: a click on the game's logo.
    click(point(state["logo"]))
    User(state_file, panel, minutes, shots).run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
