#!/usr/bin/env python3
"""random_use.py EDITOR PACK: the real editor under random use.

Starts EDITOR (built with AddressSanitizer and UndefinedBehaviorSanitizer) under an Xvfb of its
own, with a fresh home and settings folder, on a copy of a sample package, and for a fixed time
sends it random clicks (on its labels, grid and list and anywhere in its windows), drags, wheel
turns, keys and typed text, into the main window and into every dialog and message box that
opens. It fails when the editor crashes, ends with an error status, reports a sanitizer error or
stops answering (a hang), and when a package file in the test's folder no longer loads
(`PACK check` ends with 2).

The seed is printed at the start; BRIKKO_RELIABILITY_SEED replays a run (the same choices, in
the same order; the editor's timing can still make a replay differ), BRIKKO_RELIABILITY_SECONDS
sets how long it runs. Every action goes to actions.log in the work folder, which is kept when
the run fails.

What the editor could write is kept inside the work folder: HOME, the settings and the program
folder (a copy of the editor with its help and samples, where the open dialog starts) all lie
there, the help and home-page openers are a stub that only logs, and the file dialogs are only
ever given plain names, Enter and Escape, never anything that leaves the folder they start in.
"""

import argparse
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xping import Pinger  # noqa: E402

DEFAULT_SEED = 20240519
DEFAULT_SECONDS = 180
TITLE = "Brikko v - Edytor"
MAIN_SIZE = (850, 600)
# A hung editor answers no ping; a busy one (a large save, a sanitized build on a loaded
# machine) answers late. Past this it counts as hung.
PING_TIMEOUT = 20.0
PING_EVERY = 3.0
STATUS_SANITIZER = 86  # the exit status the sanitizers are told to end with


# ---- where the editor's windows answer, as x, y, w, h within each window

def _view(x, y, w, h):
    return (23 + x, 62 + y, w, h)  # both pages lie at 23, 62 of the main window


def _palette(code):
    if code == 11:
        return (147, 444, 13, 12)
    column, row = (code - 1) % 4, (code - 1) // 4
    left = 99 if column == 0 else 98 + 18 * column
    return (left, 398 + 17 * row, 16, 16)


MAIN_SPOTS = (
    [(764, 3, 18, 17),                       # help mark
     (41, 32, 49, 16), (103, 34, 49, 16),    # File and Help menu titles
     (8, 2, 745, 19)]                        # title strip
    # editor page: save board, end edit, the four shift arrows, the grid, the palette
    + [_view(*r) for r in [(44, 99, 121, 13), (44, 116, 121, 13), (91, 158, 17, 13),
                           (72, 177, 17, 16), (111, 177, 17, 19), (91, 199, 17, 13)]]
    + [_view(385, 155, 200, 200)] * 6
    + [_view(*_palette(c)) for c in range(1, 12)]
    # list page: the six command labels, the four move arrows, copy, paste, the list, its bar
    + [_view(45, 85 + 15 * i, 117, 13) for i in range(5)] + [_view(45, 167, 116, 13)]
    + [_view(*r) for r in [(91, 205, 18, 17), (70, 226, 18, 17), (112, 227, 18, 17),
                           (91, 249, 18, 17), (45, 290, 116, 14), (45, 305, 116, 14)]]
    + [_view(246, 95, 440, 345)] * 6 + [_view(686, 95, 16, 345)] * 2
)
CLOSE_MARK = (818, 2, 18, 17)
MINIMISE_MARK = (796, 2, 18, 17)

# The editor's own secondary windows have no title of their own; they are told apart by
# their size.
DIALOG_SPOTS = {
    (152, 121): [(16, t, 121, 13) for t in (12, 15, 30, 39, 45, 53, 60, 97)]
                + [(32, 88, 94, 11), (32, 99, 94, 11)],                      # drop-downs
    (350, 150): [(323, 8, 17, 17), (63, 116, 88, 26), (156, 116, 88, 26),
                 (248, 116, 88, 26), (190, 116, 88, 26), (17, 51, 313, 53)],  # message box
    (385, 250): [(64, 56, 256, 14), (64, 112, 256, 14), (63, 168, 256, 14),
                 (247, 212, 89, 17), (133, 212, 58, 17)],                    # package dialog
    (385, 145): [(63, 58, 256, 14), (247, 106, 89, 17), (134, 106, 58, 17)],  # board name
    (304, 263): [(202, 220, 65, 17)],                                        # about box
}
DRAG_STRIPS = {(350, 150): (56, 5, 281, 23)}

KEYS = (["alt+" + c for c in "enudzhstofpcvwa"] + ["ctrl+s"] * 4 + ["ctrl+c"] * 3 + ["ctrl+v"] * 3
        + ["Up", "Down", "Left", "Right"] * 3 + ["Return", "KP_Enter", "Escape", "Tab"] * 2
        + ["shift+Tab", "Delete", "BackSpace", "F1", "space", "Home", "End", "Prior", "Next",
           "shift+Left", "shift+Right", "ctrl+a", "ctrl+x", "alt+F4", "Menu"]
        + ["ctrl+z"] * 3 + ["ctrl+y", "ctrl+shift+z"] * 2
        # The keys every editor has: a clean end by Ctrl+Q restarts the editor as the close
        # mark's does.
        + ["ctrl+n", "ctrl+o", "ctrl+shift+s", "F2", "ctrl+q"])
# Text for the fields. No '/', '.', '~' or '\\': were a file dialog to take keys meant for
# a field, it must never be led out of the folder it starts in.
LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789    -_!?,;:'\"()[]{}<>&%#@*+="
POLISH = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"
FILE_NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-"


class Failure(Exception):
    pass


class Run:
    def __init__(self, args, seed, seconds):
        self.editor_program = os.path.abspath(args.editor)
        self.pack = os.path.abspath(args.pack)
        self.seed = seed
        self.seconds = seconds
        self.rng = random.Random(seed)
        self.work = tempfile.mkdtemp(prefix="brikko-random-use.")
        self.keep = args.keep
        self.xvfb = None
        self.editor = None
        self.pinger = None
        self.main = None
        self.starts = 0
        self.actions = 0
        self.shown = []
        self.log = open(os.path.join(self.work, "actions.log"), "w", encoding="utf-8")
        self.t0 = time.monotonic()

    # ---- bookkeeping

    def note(self, text):
        self.log.write(f"{time.monotonic() - self.t0:8.2f} {text}\n")
        self.log.flush()

    def path(self, *parts):
        return os.path.join(self.work, *parts)

    # ---- the folders the editor may write to

    def prepare(self):
        source = os.path.dirname(self.editor_program)
        program = self.path("program")
        os.makedirs(program)
        shutil.copy2(self.editor_program, program)
        shutil.copytree(os.path.join(source, "Pomoc"), os.path.join(program, "Pomoc"))
        samples = [f for f in sorted(os.listdir(source)) if f.endswith(".dat")]
        if "Samples.dat" not in samples:
            raise Failure(f"no Samples.dat in {source} (build the brikko_samples target)")
        for f in samples:
            shutil.copy2(os.path.join(source, f), program)
        # A broken package beside the good ones, so that failed opens are tried too. It is the
        # one file allowed not to load afterwards, and only while its bytes are as made here.
        with open(os.path.join(source, "Samples.dat"), "rb") as f:
            good = f.read()
        self.broken = os.path.join(program, "Uszkodzony.dat")
        with open(self.broken, "wb") as f:
            f.write(good[: len(good) // 2])
        self.broken_digest = digest(self.broken)
        self.source_digests = {f: digest(os.path.join(source, f)) for f in samples}
        self.source_folder = source

        home = self.path("home")
        os.makedirs(os.path.join(home, "Documents"))
        self.package = os.path.join(home, "Documents", "Zestaw.dat")
        shutil.copy2(os.path.join(source, "Samples.dat"), self.package)
        for d in ("config", "data", "cache", "tmp", "runtime", "bin", "sanitizer"):
            os.makedirs(self.path(d))
        os.chmod(self.path("runtime"), 0o700)
        # The help file and the home page are shown through xdg-open or a browser; here
        # they only leave a line in opened.log.
        opener = self.path("bin", "xdg-open")
        with open(opener, "w") as f:
            f.write(f'#!/bin/sh\necho "$@" >>"{self.path("opened.log")}"\nexit 0\n')
        os.chmod(opener, 0o755)
        self.editor_program = os.path.join(program, os.path.basename(self.editor_program))
        self.started_at = time.time()

    def environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "ASAN_", "UBSAN_", "LSAN_"))
               and k not in ("WAYLAND_DISPLAY", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS")}
        sanitizer = (f"halt_on_error=1:exitcode={STATUS_SANITIZER}:"
                     f"log_path={self.path('sanitizer', 'report')}")
        env.update({
            "DISPLAY": self.display,
            "HOME": self.path("home"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_DATA_HOME": self.path("data"),
            "XDG_CACHE_HOME": self.path("cache"),
            "XDG_RUNTIME_DIR": self.path("runtime"),
            "TMPDIR": self.path("tmp"),
            "PATH": self.path("bin") + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "BROWSER": self.path("bin", "xdg-open"),
            "DEFAULT_BROWSER": self.path("bin", "xdg-open"),
            "QT_QPA_PLATFORM": "xcb",
            "LC_ALL": "C.UTF-8",
            # Leaks at exit are Qt's and the font library's caches, not what this test is for.
            "ASAN_OPTIONS": sanitizer + ":detect_leaks=0:abort_on_error=0",
            "UBSAN_OPTIONS": sanitizer + ":print_stacktrace=1",
        })
        return env

    # ---- the display and the editor

    def start_display(self):
        for _ in range(3):
            read_end, write_end = os.pipe()
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL,
                stderr=open(self.path("xvfb.log"), "w"))
            os.close(write_end)
            number = b""
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and not number.endswith(b"\n"):
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
            os.close(read_end)
            if number.strip():
                self.display = ":" + number.decode().strip()
                if subprocess.run(["xdpyinfo", "-display", self.display], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0:
                    self.pinger = Pinger(self.display)
                    return
            self.xvfb.kill()
            self.xvfb.wait()
        raise Failure("Xvfb did not start")

    def start_editor(self):
        self.starts += 1
        self.note(f"start the editor on {self.package}")
        self.editor = subprocess.Popen(
            [self.editor_program, self.package], cwd=self.work, env=self.environment(),
            stdin=subprocess.DEVNULL, stdout=self.editor_log, stderr=subprocess.STDOUT,
            start_new_session=True)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            self.check_alive()
            ids = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.editor.pid),
                           "--name", f"^{TITLE}$").split()
            if ids:
                self.main = ids[0]
                x, y, w, h = self.geometry(self.main)
                if (w, h) != MAIN_SIZE:
                    raise Failure(f"the main window is {w}x{h}, expected 850x600")
                return
            time.sleep(0.2)
        raise Failure(f"no window titled '{TITLE}' appeared within 60 s")

    def check_alive(self):
        """Raises on a crash or an error status; restarts the editor when it ended cleanly
        (random clicks on the close mark or File > Close end it now and then)."""
        status = self.editor.poll()
        if status is None:
            return True
        self.check_sanitizer()
        if status != 0:
            how = f"signal {-status}" if status < 0 else f"status {status}"
            raise Failure(f"the editor ended with {how}")
        self.note("the editor ended with status 0")
        return False

    def check_sanitizer(self):
        folder = self.path("sanitizer")
        reports = sorted(os.listdir(folder))
        if reports:
            text = "".join(open(os.path.join(folder, r), errors="replace").read() for r in reports)
            raise Failure("sanitizer report:\n" + text)

    # ---- X

    def xdo(self, *args, check=False):
        try:
            done = subprocess.run(["xdotool", *args], env=self.x_env, capture_output=True,
                                  text=True, timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(args)} did not return within 15 s")
        if check and done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout

    def geometry(self, window):
        values = {}
        for line in self.xdo("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = value
        try:
            return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])
        except (KeyError, ValueError):
            return None

    def windows(self):
        """The editor's visible windows, bottom to top, as (id, title, (x, y, w, h))."""
        # One xdotool for all: the geometry of every window found, then every name, in order.
        out = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.editor.pid),
                       "--name", "", "getwindowgeometry", "--shell", "%@", "getwindowname", "%@").splitlines()
        boxes = []
        while len(out) >= 6 and out[0].startswith("WINDOW="):
            values = dict(line.partition("=")[::2] for line in out[:6])
            out = out[6:]
            boxes.append((values["WINDOW"], (int(values["X"]), int(values["Y"]),
                                             int(values["WIDTH"]), int(values["HEIGHT"]))))
        if len(out) != len(boxes):
            return []  # a window went away while being looked at: look again next step
        return [(window, title, box) for (window, box), title in zip(boxes, out)]

    def ping(self):
        if not self.pinger.ping(int(self.main), PING_TIMEOUT):
            if self.editor.poll() is not None:
                return
            raise Failure(f"the editor did not answer a ping within {PING_TIMEOUT:.0f} s: it hangs")

    # ---- actions

    def point_in(self, spot):
        x, y, w, h = spot
        return x + self.rng.randrange(max(w, 1)), y + self.rng.randrange(max(h, 1))

    def click(self, window, x, y, button=1):
        self.note(f"click {button} at {x},{y} of {window}")
        self.xdo("mousemove", "--window", window, str(x), str(y), "click", str(button))

    def drag(self, window, start, points):
        self.note(f"drag from {start} through {points} in {window}")
        chain = ["mousemove", "--window", window, str(start[0]), str(start[1]), "mousedown", "1"]
        for x, y in points:
            chain += ["sleep", "0.05", "mousemove", "--window", window, str(x), str(y)]
        chain += ["sleep", "0.05", "mouseup", "1"]
        self.xdo(*chain)

    def wheel(self, window, x, y):
        button = self.rng.choice([4, 5, 4, 5, 6, 7])
        turns = self.rng.randint(1, 6)
        self.note(f"wheel {button} x{turns} at {x},{y} of {window}")
        self.xdo("mousemove", "--window", window, str(x), str(y), "click", "--repeat", str(turns),
                 "--delay", "30", str(button))

    def key(self, name):
        self.note(f"key {name}")
        self.xdo("key", "--clearmodifiers", name)

    def type_text(self, text):
        self.note(f"type {text!r}")
        self.xdo("type", "--delay", "8", "--", text)

    def random_text(self):
        roll = self.rng.random()
        if roll < 0.1:
            return ""
        length = self.rng.choice([1, 2, 5, 10, 20, 40]) if roll < 0.95 else self.rng.randint(100, 300)
        alphabet = LETTERS + (POLISH if self.rng.random() < 0.3 else "")
        return "".join(self.rng.choice(alphabet) for _ in range(length))

    def keep_on_screen(self, window, box):
        x, y, w, h = box
        if x < 0 or y < 0 or x + w > 1280 or y + h > 1024:
            nx, ny = min(max(x, 0), 1280 - w), min(max(y, 0), 1024 - h)
            self.note(f"move {window} from {x},{y} back to {nx},{ny}")
            self.xdo("windowmove", window, str(nx), str(ny))

    def act_on_window(self, window, size, spots, strip=None):
        """One random action in one of the editor's own windows."""
        w, h = size
        roll = self.rng.random()
        anywhere = (0, 0, w, h)
        if roll < 0.45:
            spot = self.rng.choice(spots) if spots and self.rng.random() < 0.8 else anywhere
            self.click(window, *self.point_in(spot),
                       button=1 if self.rng.random() < 0.93 else self.rng.choice([2, 3]))
        elif roll < 0.47 and self.rng.random() < 0.5:
            self.click(window, *self.point_in(anywhere))
            self.click(window, *self.point_in(anywhere))
        elif roll < 0.55:
            start = self.point_in(self.rng.choice([strip or anywhere] + (spots or [anywhere])))
            points = [(self.rng.randint(-40, w + 40), self.rng.randint(-40, h + 40))
                      for _ in range(self.rng.randint(1, 4))]
            self.drag(window, start, points)
        elif roll < 0.62:
            self.wheel(window, *self.point_in(self.rng.choice(spots or [anywhere])))
        elif roll < 0.88:
            self.key(self.rng.choice(KEYS))
        else:
            self.type_text(self.random_text())

    def act_on_main(self):
        roll = self.rng.random()
        if roll < 0.004:
            # The close mark: a clean end restarts the editor; a question on unsaved work
            # gets random answers like any message box.
            self.click(self.main, *self.point_in(CLOSE_MARK))
        elif roll < 0.006:
            self.click(self.main, *self.point_in(MINIMISE_MARK))
        else:
            self.act_on_window(self.main, MAIN_SIZE, MAIN_SPOTS)

    def act_on_file_dialog(self):
        """Qt's file dialogs (and whatever they open) get plain names, Enter and Escape only:
        nothing that could lead them out of the folder they start in."""
        roll = self.rng.random()
        if roll < 0.6:
            names = [f[:-4] for f in os.listdir(os.path.dirname(self.package)) if f.endswith(".dat")]
            names += ["Samples", "Przyklady", "Uszkodzony", "Pomoc"]
            if self.rng.random() < 0.5:
                name = self.rng.choice(names)
            else:
                name = "".join(self.rng.choice(FILE_NAME_LETTERS) for _ in range(self.rng.randint(1, 12)))
            self.type_text(name.strip() or "x")
            if roll < 0.4:
                self.key("Return")
        elif roll < 0.75:
            self.key("Return")
        elif roll < 0.97:
            self.key("Escape")
        else:
            time.sleep(0.2)

    def step(self):
        windows = self.windows()
        ids = [w[0] for w in windows]
        if self.main not in ids:
            if not self.check_alive():
                return
            # Minimised (there is no window manager to bring it back): map it again.
            self.note("the main window is not shown: map it again")
            self.xdo("windowmap", self.main)
            time.sleep(0.3)
            return
        shown = [(title, box[2:]) for _, title, box in windows]
        if shown != self.shown:
            self.note("windows: " + ", ".join(f"{w}x{h} '{t}'" for t, (w, h) in shown))
            self.shown = shown
        for window, _, box in windows:
            self.keep_on_screen(window, box)
        others = [w for w in windows if w[0] != self.main]
        # The editor's own windows carry the program's name as their title; Qt's file dialogs
        # (and the questions they ask) have titles of their own.
        if any(title != TITLE for _, title, _ in others):
            self.act_on_file_dialog()
        elif others and self.rng.random() < 0.9:
            window, _, (_, _, w, h) = others[-1]
            self.act_on_window(window, (w, h), DIALOG_SPOTS.get((w, h), []),
                               DRAG_STRIPS.get((w, h)))
        else:
            self.act_on_main()
        self.actions += 1
        time.sleep(self.rng.choice([0.0, 0.02, 0.05, 0.1, 0.3]))

    # ---- the run

    def run(self):
        self.prepare()
        self.editor_log = open(self.path("editor.log"), "w")
        self.start_display()
        self.x_env = dict(os.environ, DISPLAY=self.display, LC_ALL="C.UTF-8")
        self.start_editor()
        deadline = time.monotonic() + self.seconds
        last_ping = time.monotonic()
        while time.monotonic() < deadline:
            if self.editor.poll() is not None:
                self.check_alive()
                self.start_editor()
            self.step()
            if time.monotonic() - last_ping > PING_EVERY and self.editor.poll() is None:
                self.ping()
                last_ping = time.monotonic()
        self.finish()

    def finish(self):
        if not self.check_alive():
            self.start_editor()
        self.note("end: the editor must still answer")
        self.ping()
        if subprocess.run(["import", "-window", self.main, self.path("end.png")], env=self.x_env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30).returncode != 0:
            raise Failure("no screenshot of the main window could be taken at the end")
        windows = len(self.windows())
        # The ping was answered, so no save is under way: ending the editor now cuts none short.
        self.stop_editor()
        self.check_sanitizer()
        self.check_files()
        opened = 0
        if os.path.exists(self.path("opened.log")):
            opened = sum(1 for _ in open(self.path("opened.log")))
        print(f"{self.actions} random actions in {self.seconds} s, the editor started {self.starts} "
              f"time(s), {windows} window(s) open at the end, help or home page asked {opened} time(s)")

    def stop_editor(self):
        if self.editor and self.editor.poll() is None:
            os.killpg(self.editor.pid, signal.SIGTERM)
            try:
                self.editor.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.editor.pid, signal.SIGKILL)
                self.editor.wait()

    def check_files(self):
        """Every package file in the work folder loads; no package was written beside it."""
        bad = []
        checked = written = 0
        for folder, _, files in os.walk(self.work):
            for name in files:
                if not name.lower().endswith(".dat"):
                    continue
                path = os.path.join(folder, name)
                if path == self.broken and digest(path) == self.broken_digest:
                    continue
                done = subprocess.run([self.pack, "check", path], capture_output=True, text=True,
                                      env=dict(os.environ, ASAN_OPTIONS=f"exitcode={STATUS_SANITIZER}:detect_leaks=0",
                                               UBSAN_OPTIONS=f"exitcode={STATUS_SANITIZER}:print_stacktrace=1"),
                                      timeout=120)
                checked += 1
                written += os.path.getmtime(path) >= self.started_at
                if done.returncode not in (0, 1):
                    bad.append(f"{path}: brikko-pack check ended with {done.returncode}\n"
                               f"{done.stdout}{done.stderr}")
        if bad:
            raise Failure("package files that no longer load:\n" + "\n".join(bad))
        print(f"{checked} package file(s) in the work folder load, {written} of them written by the editor")
        for name, before in self.source_digests.items():
            if digest(os.path.join(self.source_folder, name)) != before:
                raise Failure(f"{name} in the build's program folder changed")
        # The folders above the work folder: a file dialog led out of it would have saved there.
        folder = self.work
        while os.path.dirname(folder) != folder:
            folder = os.path.dirname(folder)
            for name in os.listdir(folder):
                path = os.path.join(folder, name)
                if name.lower().endswith(".dat") and os.path.getmtime(path) >= self.started_at:
                    raise Failure(f"a package was written outside the work folder: {path}")

    def cleanup(self, failed):
        self.stop_editor()
        if self.pinger:
            self.pinger.close()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait()
        self.log.close()
        if failed or self.keep:
            print(f"the work folder is kept: {self.work}", file=sys.stderr)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("editor")
    parser.add_argument("pack")
    parser.add_argument("--keep", action="store_true", help="keep the work folder after a pass too")
    args = parser.parse_args()
    seed = int(os.environ.get("BRIKKO_RELIABILITY_SEED") or DEFAULT_SEED)
    seconds = int(os.environ.get("BRIKKO_RELIABILITY_SECONDS") or DEFAULT_SECONDS)
    print(f"seed {seed}", flush=True)
    print(f"replay: BRIKKO_RELIABILITY_SEED={seed} BRIKKO_RELIABILITY_SECONDS={seconds} "
          f"{sys.argv[0]} {args.editor} {args.pack}", flush=True)
    for tool in ("Xvfb", "xdpyinfo", "xdotool", "import"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is not installed (run tools/install-deps.sh)", file=sys.stderr)
            return 1
    run = Run(args, seed, seconds)
    # A stop from outside (a CTest timeout, Ctrl+C) still ends the editor and the X server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    failed = True
    try:
        run.run()
        failed = False
    except Failure as failure:
        print(f"FAIL (seed {seed}, after {run.actions} actions): {failure}", file=sys.stderr)
        tail = open(run.path("actions.log")).read().splitlines()[-15:]
        print("last actions:\n  " + "\n  ".join(tail), file=sys.stderr)
        log = run.path("editor.log")
        if os.path.exists(log) and os.path.getsize(log):
            print("--- the editor's output:\n" + open(log, errors="replace").read()[-8000:], file=sys.stderr)
    finally:
        run.cleanup(failed)
    if failed:
        return 1
    print(f"PASS: seed {seed}, no crash, no hang, no sanitizer report, every package loads")
    return 0


if __name__ == "__main__":
    sys.exit(main())
