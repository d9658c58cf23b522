#!/usr/bin/env python3
"""A seeded random walk of the real program on a real X display.

Starts Xvfb and openbox on the display given (unless they are there
already), then, for each seed, the program with a fresh settings and data
folder, and drives it with xdotool as a hurried user would: clicks, drags,
double and right clicks in the drawing, the palette's tools, the menus,
keys, and Ctrl Z / Ctrl Y between them. Each action is written to the
seed's journal as it is made, so that the last actions before a fault are
on disk whatever happens.

A finding is a program that ended on its own (a signal, a non-zero status,
or a sanitizer report), a sanitizer report in a program still running, or
a hang: the program's main thread seen running on every sample for
--hang seconds, or blocked on a lock for as long. Each finding is written
to <folder>/findings.txt with its seed, the action count and the last
actions, beside the sanitizer log and a screenshot; the program is then
started again and the walk goes on with the same seed's sequence.

Outside programs are stubbed (a PATH of scripts that do nothing) so that
the walk never opens a browser or a viewer. The program's own quitting
(a menu item may quit) is not a finding: it is started again.

Usage (the sanitizer tree):
  scripts/marche_au_hasard.py --program build-test/bin/zizire \
      --display :71 --seeds 11,12,13,14 --minutes 3 --folder /tmp/marche
Replaying a seed draws the same actions again (the timing may differ).
The exit status is 1 when anything was found, 0 otherwise.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "SUMMARY: UndefinedBehavior")


def sh(args, env, timeout=15):
    try:
        return subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def display_up(env):
    r = sh(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env, timeout=5)
    return r is not None and r.returncode == 0


class Desktop:
    """Xvfb and openbox on the display, started here when absent."""

    def __init__(self, display, env):
        self.env = env
        self.procs = []
        def server_up():
            r = sh(["xprop", "-root"], env, timeout=5)
            return r is not None and r.returncode == 0

        if not server_up():
            self.procs.append(subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24", "-noreset"],
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.wait(server_up)
        if not display_up(env):
            self.procs.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
            self.wait(lambda: display_up(env))

    @staticmethod
    def wait(condition, seconds=30):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return True
            time.sleep(0.2)
        return False

    def close(self):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()


def stubs(folder):
    """Outside programs that do nothing, first on the PATH."""
    d = os.path.join(folder, "stubs")
    os.makedirs(d, exist_ok=True)
    for name in ("xdg-open", "firefox", "chromium", "gimp", "inkscape", "evince", "eog", "display",
                 "sensible-browser", "x-www-browser", "gio", "lp", "lpr", "libreoffice"):
        path = os.path.join(d, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(path, 0o755)
    return d


class Program:
    def __init__(self, binary, env, folder, run):
        self.folder = folder
        self.log_base = os.path.join(folder, "sanitizer-%d" % run)
        home = os.path.join(folder, "home-%d" % run)
        for sub in ("config", "data", "xdg"):
            os.makedirs(os.path.join(home, sub), exist_ok=True)
        e = dict(env)
        e.update({
            "HOME": home,
            "ZIZIRE_CONFIG_DIR": os.path.join(home, "config"),
            "ZIZIRE_DATA_DIR": os.path.join(home, "data"),
            "XDG_DATA_HOME": os.path.join(home, "xdg"),
            "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0:log_path=" + self.log_base,
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1:log_path=" + self.log_base,
        })
        self.out = open(os.path.join(folder, "program-%d.out" % run), "w")
        self.proc = subprocess.Popen([binary], env=e, stdout=self.out, stderr=subprocess.STDOUT, cwd=home)
        self.window = None

    def alive(self):
        return self.proc.poll() is None

    def sanitizer_report(self):
        folder = os.path.dirname(self.log_base)
        stem = os.path.basename(self.log_base) + "."
        texts = []
        for name in sorted(os.listdir(folder)):
            if name.startswith(stem):
                with open(os.path.join(folder, name), errors="replace") as f:
                    texts.append(f.read())
        with open(self.out.name, errors="replace") as f:
            out = f.read()
        if any(m in out for m in SANITIZER_MARKS):
            texts.append(out)
        return "\n".join(texts)

    def main_thread_state(self):
        """(state letter, wchan) of the main thread; None once gone."""
        try:
            with open("/proc/%d/stat" % self.proc.pid) as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            with open("/proc/%d/wchan" % self.proc.pid) as f:
                wchan = f.read().strip()
            return state, wchan
        except OSError:
            return None

    def stop(self):
        if self.alive():
            self.proc.terminate()
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.out.close()


class Walk:
    def __init__(self, args, seed, env, folder):
        self.args = args
        self.seed = seed
        self.env = env
        self.folder = folder
        self.rng = random.Random(seed)
        self.journal = open(os.path.join(folder, "journal-%d.txt" % seed), "w", buffering=1)
        self.recent = []
        self.count = 0
        self.findings = []
        self.geometry = None
        self.busy_since = None
        self.run = 0
        self.last_dialog, self.same_dialog = None, 0

    def note(self, text):
        self.count += 1
        line = "%6d %8.2f %s" % (self.count, time.time() - self.start, text)
        self.journal.write(line + "\n")
        self.recent = (self.recent + [line])[-40:]

    def xdo(self, *words):
        sh(["xdotool"] + [str(w) for w in words], self.env, timeout=20)

    def start_program(self):
        self.run += 1
        self.program = Program(self.args.program, self.env, self.folder, self.seed * 1000 + self.run)
        self.journal.write("# program started, run %d, pid %d\n" % (self.run, self.program.proc.pid))
        # The main frame: the largest window of the program (it also keeps
        # a hidden one-pixel window).
        wid, end = None, time.time() + 120
        while time.time() < end and self.program.alive() and wid is None:
            r = sh(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.proc.pid)], self.env)
            best = 0
            for w in (r.stdout.split() if r is not None and r.returncode == 0 else []):
                g = self.geometry_of(w)
                if g is not None and g[2] * g[3] > max(best, 200 * 200):
                    best, wid, self.geometry = g[2] * g[3], w, g
            if wid is None:
                time.sleep(0.5)
        if wid is None:
            return False
        self.xdo("windowactivate", "--sync", wid)
        self.window = wid
        time.sleep(2)  # the first paint
        return True

    def geometry_of(self, wid):
        """(x, y, width, height) of the window's inside on the screen."""
        r = sh(["xwininfo", "-id", str(wid)], self.env, timeout=5)
        if r is None or r.returncode != 0:
            return None
        v = {}
        for line in r.stdout.splitlines():
            k, _, rest = line.strip().partition(":")
            if k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                v[k] = int(rest.strip())
        if len(v) < 4:
            return None
        return v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"]

    # ---- where things are (the main frame's layout: the menu bar on top,
    # the tool palette down the left edge, the drawing and its panels)
    def in_drawing(self):
        x, y, w, h = self.geometry
        return (x + self.rng.randint(80, max(81, w - 40)), y + self.rng.randint(90, max(91, h - 60)))

    def in_palette(self):
        x, y, w, h = self.geometry
        return (x + self.rng.randint(6, 28), y + self.rng.randint(130, min(h - 40, 590)))

    def in_menu_bar(self):
        x, y, w, h = self.geometry
        return (x + self.rng.randint(5, min(w - 5, 700)), y + self.rng.randint(4, 16))

    # ---- actions
    def act(self):
        r = self.rng.random()
        if r < 0.22:
            (x0, y0), (x1, y1) = self.in_drawing(), self.in_drawing()
            mod = self.rng.choice([None, None, None, "shift", "ctrl"])
            self.note("drag %d,%d -> %d,%d%s" % (x0, y0, x1, y1, " with " + mod if mod else ""))
            words = ["mousemove", x0, y0]
            if mod:
                words += ["keydown", mod]
            words += ["mousedown", 1]
            for k in range(1, 6):
                words += ["mousemove", x0 + (x1 - x0) * k // 5, y0 + (y1 - y0) * k // 5]
            words += ["mouseup", 1]
            if mod:
                words += ["keyup", mod]
            self.xdo(*words)
        elif r < 0.34:
            x, y = self.in_drawing()
            n = self.rng.choice([1, 1, 1, 2])
            self.note("click x%d %d,%d" % (n, x, y))
            self.xdo("mousemove", x, y, "click", "--repeat", n, 1)
        elif r < 0.46:
            x, y = self.in_palette()
            self.note("palette click %d,%d" % (x, y))
            self.xdo("mousemove", x, y, "click", 1)
        elif r < 0.64:
            key = self.rng.choice(["ctrl+z", "ctrl+z", "ctrl+z", "ctrl+y", "ctrl+y"])
            self.note("key " + key)
            self.xdo("key", key)
        elif r < 0.78:
            key = self.rng.choice(["Escape", "Escape", "Delete", "Return", "Tab", "shift+Tab", "Left", "Right", "Up",
                                   "Down", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "a", "x", "space",
                                   "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+d", "ctrl+g", "ctrl+shift+n",
                                   "ctrl+n", "ctrl+plus", "ctrl+minus", "F2", "F5"])
            self.note("key " + key)
            self.xdo("key", key)
        elif r < 0.86:
            x, y = self.in_drawing()
            self.note("right click %d,%d, then %s" % (x, y, "an item" if self.rng.random() < 0.5 else "Escape"))
            self.xdo("mousemove", x, y, "click", 3)
            time.sleep(0.3)
            if self.rng.random() < 0.5:
                self.xdo("mousemove", x + self.rng.randint(10, 120), y + self.rng.randint(8, 300), "click", 1)
            else:
                self.xdo("key", "Escape")
        elif r < 0.94:
            x, y = self.in_menu_bar()
            dy = self.rng.randint(10, 420)
            self.note("menu %d,%d, item %d below" % (x, y, dy))
            self.xdo("mousemove", x, y, "click", 1)
            time.sleep(0.3)
            self.xdo("mousemove", x + self.rng.randint(0, 60), y + dy, "click", 1)
        else:
            self.note("Escape x2, Return")
            self.xdo("key", "Escape", "key", "Escape")
        # A dialog or window the action opened: its own clicks and keys, and
        # most of the time closed.
        time.sleep(self.rng.choice([0.05, 0.1, 0.2, 0.4]))
        self.look_at_dialogs()

    def look_at_dialogs(self):
        r = sh(["xdotool", "getactivewindow"], self.env, timeout=5)
        active = r.stdout.strip() if r is not None else ""
        if not active or active == self.window:
            self.same_dialog = 0
            return
        # A window that outlives its keys (a palette, a modeless window)
        # would take every look: after a few, the main frame is raised again.
        self.same_dialog = self.same_dialog + 1 if active == self.last_dialog else 1
        self.last_dialog = active
        if self.same_dialog > 4:
            self.note("window %s stays: the main frame raised" % active)
            self.xdo("windowactivate", self.window)
            self.same_dialog = 0
            return
        x, y, w, h = self.geometry_of(active) or (0, 0, 0, 0)
        if w > 0 and h > 0 and self.rng.random() < 0.4:
            px, py = x + self.rng.randint(0, w - 1), y + self.rng.randint(0, h - 1)
            self.note("dialog %s: click %d,%d" % (active, px, py))
            self.xdo("mousemove", px, py, "click", 1)
            time.sleep(0.1)
        key = self.rng.choice(["Escape", "Escape", "Escape", "Return"])
        self.note("dialog %s: key %s" % (active, key))
        self.xdo("key", key)

    # ---- faults
    def check(self):
        if self.program.alive():
            report = self.program.sanitizer_report()
            if report:
                self.finding("sanitizer report, program running", report)
                return False
            return self.check_hang()
        status = self.program.proc.returncode
        report = self.program.sanitizer_report()
        if status == 0 and not report:
            self.journal.write("# the program closed (status 0): started again\n")
            return False
        self.finding("program ended with status %d" % status, report)
        return False

    def check_hang(self):
        s = self.program.main_thread_state()
        if s is None:
            return True
        state, wchan = s
        stuck = state == "R" or "futex" in wchan or "mutex" in wchan
        now = time.time()
        if not stuck:
            self.busy_since = None
            return True
        if self.busy_since is None:
            self.busy_since = now
            return True
        if now - self.busy_since < self.args.hang:
            return True
        # Confirm: sampled often over five more seconds.
        for _ in range(25):
            s = self.program.main_thread_state()
            if s is None or not (s[0] == "R" or "futex" in s[1] or "mutex" in s[1]):
                self.busy_since = None
                return True
            time.sleep(0.2)
        # Two stacks, whole, ten seconds apart: a long but finite task (a
        # large picture written into an undo step) shows its outer frames
        # moving on; a loop shows the same ones twice.
        stacks = []
        for k in range(2):
            if k:
                time.sleep(10)
            stack = sh(["gdb", "-p", str(self.program.proc.pid), "-batch", "-ex", "thread apply 1 bt 120"],
                       self.env, timeout=60)
            stacks.append("-- stack %d:\n%s" % (k + 1, stack.stdout if stack is not None else "(gdb gave none)"))
        self.finding("hang: main thread %s (%s) for %d s" % (state, wchan, int(now - self.busy_since)),
                     "\n".join(stacks))
        self.busy_since = None
        return False

    def finding(self, what, detail):
        shot = os.path.join(self.folder, "finding-%d-%d.png" % (self.seed, self.count))
        sh(["import", "-window", "root", shot], self.env, timeout=30)
        text = "== seed %d, action %d, %.0f s: %s\n-- last actions:\n%s\n-- detail:\n%s\n" % (
            self.seed, self.count, time.time() - self.start, what, "\n".join(self.recent), detail[:60000])
        with open(os.path.join(self.folder, "findings.txt"), "a") as f:
            f.write(text)
        self.journal.write("# FINDING: %s\n" % what)
        self.findings.append(what)
        print("seed %d: %s (action %d); see %s" % (self.seed, what, self.count, os.path.join(self.folder, "findings.txt")),
              flush=True)

    def go(self, seconds):
        self.start = time.time()
        self.journal.write("# seed %d, %d s, program %s\n" % (self.seed, seconds, self.args.program))
        if not self.start_program():
            self.finding("the program showed no window", self.program.sanitizer_report())
            self.program.stop()
            return
        while time.time() - self.start < seconds:
            self.act()
            if not self.check():
                self.program.stop()
                if not self.start_program():
                    self.finding("the program showed no window", self.program.sanitizer_report())
                    break
        self.program.stop()
        # The program's end itself (its shutdown) counts too.
        report = self.program.sanitizer_report()
        if report:
            self.finding("sanitizer report at the program's end", report)
        self.journal.write("# end: %d actions, %d findings\n" % (self.count, len(self.findings)))
        self.journal.close()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--program", required=True, help="the zizire binary (the sanitizer tree's for the walk)")
    p.add_argument("--display", default=":71")
    p.add_argument("--seeds", default="1", help="comma-separated seeds, walked one after the other")
    p.add_argument("--minutes", type=float, default=5.0, help="per seed")
    p.add_argument("--hang", type=float, default=60.0, help="seconds stuck that make a hang")
    p.add_argument("--folder", default="", help="journals and findings (a new /tmp folder by default)")
    args = p.parse_args()
    args.program = os.path.abspath(args.program)
    folder = args.folder or tempfile.mkdtemp(prefix="marche-au-hasard-")
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ)
    env["DISPLAY"] = args.display
    env["PATH"] = stubs(folder) + os.pathsep + env.get("PATH", "")
    desktop = Desktop(args.display, env)
    total = []
    try:
        for seed in [int(s) for s in args.seeds.split(",") if s.strip()]:
            w = Walk(args, seed, env, folder)
            t0 = time.time()
            w.go(args.minutes * 60)
            print("seed %d: %d actions in %.0f s, %d findings" % (seed, w.count, time.time() - t0, len(w.findings)),
                  flush=True)
            total += w.findings
    finally:
        desktop.close()
    print("journals and findings in %s" % folder)
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
