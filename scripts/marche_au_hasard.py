#!/usr/bin/env python3
"""A seeded random walk of the real program on a real X display.

Starts Xvfb and openbox (on a free display unless one is given), then, for
each seed, the program with a fresh settings and data folder, and drives it
with xdotool as a hurried user would: clicks, drags, double and right
clicks in the drawing, the palette's tools, the menus, keys, and Ctrl Z /
Ctrl Y between them; the buttons, boxes and choosers of the top and bottom
bars (a chooser opened and a colour or an item chosen in it, a box typed
into), the control centre's tiles, the panels, the colour row and the strip
of colours beside the drawing, the rulers (a guide pulled into the
drawing), and the mouse wheel with and without Ctrl over the drawing and
the panels. Those areas are found in a picture of the frame (they are no X
windows of their own), read again as the layout moves. Each action is
written to the seed's journal as it is made, so that the last actions
before a fault are on disk whatever happens.

A finding is a program that ended on its own (a signal, a non-zero status,
or a sanitizer report), a sanitizer report in a program still running, or
a hang: the program's main thread seen running on every sample for
--hang seconds, or blocked on a lock for as long. Each run of the program
ends with a quit as a user gives it (Ctrl Q, a "save?" box answered No),
now and then during a seed and always at its end; the status and what the
sanitizer wrote at that exit (leaks included) are read, and a program
that does not end is a finding too. Each finding is written
to <folder>/findings.txt with its seed, the action count and the last
actions, beside the sanitizer log and a screenshot; the program is then
started again and the walk goes on with the same seed's sequence.

Outside programs are stubbed (a PATH of scripts that do nothing) so that
the walk never opens a browser or a viewer. The program's own quitting
(a menu item may quit) is not a finding: it is started again.

Usage (the sanitizer tree):
  scripts/marche_au_hasard.py --program build-test/bin/zizire \
      --seeds 11,12,13,14 --minutes 3 --folder /tmp/marche
Replaying a seed draws the same actions again (the timing may differ, and
with it what a click finds open).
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
    """A window manager runs: xprop says "not found" with a status of 0 on a
    bare server."""
    r = sh(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env, timeout=5)
    return r is not None and r.returncode == 0 and "window id" in r.stdout


class Desktop:
    """Xvfb and openbox on the display, started here when absent. With no
    display given, a new server picks a free number (-displayfd): displays
    are shared by whoever else runs on the machine."""

    def __init__(self, display, env):
        self.env = env
        self.procs = []
        def server_up():
            r = sh(["xprop", "-root"], env, timeout=5)
            return r is not None and r.returncode == 0

        if not display:
            read, write = os.pipe()
            self.procs.append(subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24",
                                                "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
            os.close(write)
            with os.fdopen(read) as f:
                number = f.readline().strip()
            if not number:
                raise SystemExit("Xvfb gave no display number")
            env["DISPLAY"] = ":" + number
            self.wait(server_up)
        elif not server_up():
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


class Layout:
    """Where the frame's areas lie, read from a picture of its inside.

    The frame's bars, control centre, rulers, colour row and panels are
    child windows of one X window (the SDL back end maps top-level windows
    only), so the X tree cannot tell where they are; their pixels can, and
    a layout that moves (a tool's own bar shown, a panel hidden) is read
    again. Every coordinate is relative to the frame's inside.
    """

    def __init__(self, width, height, pixels):
        self.w, self.h, self.p = width, height, pixels
        self.found = []
        self.menu = (0, 0, width, 18)
        self.control_centre = None
        self.drawing = (80, 90, max(81, width - 260), max(91, height - 120))
        self.hruler = self.vruler = None
        self.palette = (0, 120, 30, height - 120)
        self.strip = None
        self.panels = None
        self.colour_row = None
        self.bars = []  # (x0, x1, y) of each button, box or chooser of a bar
        if pixels is None:
            # No picture: where a first start puts them.
            self.control_centre = (35, 122, width - 230, 190)
            self.hruler, self.vruler = (56, 193, width - 265, 213), (36, 213, 56, height - 82)
            self.drawing = (56, 213, width - 265, height - 82)
            self.panels = (width - 227, 167, width, height - 82)
            self.colour_row = (0, height - 38, width, height - 26)
        else:
            self.read()

    @staticmethod
    def from_ppm(data):
        # P6 header: magic, width, height, maxval, each after white space.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            return None
        w, h = int(fields[1]), int(fields[2])
        return Layout(w, h, data[pos + 1:pos + 1 + w * h * 3])

    def px(self, x, y):
        i = (y * self.w + x) * 3
        return self.p[i], self.p[i + 1], self.p[i + 2]

    def row(self, y, x0=0, x1=None, step=2):
        x1 = self.w if x1 is None else x1
        i = (y * self.w) * 3
        return [(self.p[i + 3 * x], self.p[i + 3 * x + 1], self.p[i + 3 * x + 2]) for x in range(x0, x1, step)]

    @staticmethod
    def blue(c):
        return c[2] > 170 and c[2] - c[0] > 60 and c[2] - c[1] > 40

    @staticmethod
    def white(c):
        return c[0] > 246 and c[1] > 246 and c[2] > 246

    @staticmethod
    def runs(flags, least=1):
        """(start, end) of each run of true flags at least `least` long."""
        out, start = [], None
        for i, f in enumerate(flags + [False]):
            if f and start is None:
                start = i
            elif not f and start is not None:
                if i - start >= least:
                    out.append((start, i))
                start = None
        return out

    def items(self, y0, y1, x0=0, x1=None):
        """The buttons of a band of rows: runs of pixels unlike the band's
        own background along each of its rows with content."""
        x1 = self.w if x1 is None else x1
        found = []
        y = y0
        while y < y1:
            r = self.row(y, x0, x1)
            ground = max(set(r), key=r.count)
            odd = [sum(abs(a - b) for a, b in zip(c, ground)) > 60 for c in r]
            if sum(odd) * 100 >= len(odd):
                spans = self.runs(odd)
                merged = []
                for s, e in spans:
                    if merged and s - merged[-1][1] <= 3:
                        merged[-1] = (merged[-1][0], e)
                    else:
                        merged.append((s, e))
                for s, e in merged:
                    a, b = x0 + 2 * s, x0 + 2 * e
                    if b - a >= 6 and not any(abs(fy - y) < 14 and fa < b and a < fb for fa, fb, fy in found):
                        found.append((a, b, y))
            y += 4
        return found

    def read(self):
        w, h = self.w, self.h
        # The control centre: the widest band of mostly blue rows in the
        # upper half.
        blue_rows = []
        for y in range(0, h // 2):
            r = self.row(y, step=4)
            blue_rows.append(sum(map(self.blue, r)) * 10 >= len(r) * 3)
        bands = self.runs(blue_rows, least=12)
        if bands:
            y0, y1 = max(bands, key=lambda b: b[1] - b[0])
            mid = self.row((y0 + y1) // 2, step=1)
            # Its tiles fade from pale to deep blue: the pale counts here.
            xs = [x for x, c in enumerate(mid) if c[2] > 200 and c[2] - c[0] > 30]
            self.control_centre = (xs[0], y0, xs[-1] + 1, y1)
            self.found.append("control centre")
        top = self.control_centre[3] if self.control_centre else h // 5
        # The drawing: the longest white run of a row under the control
        # centre, then down the column just inside its left edge.
        ym = (top + h) // 2
        # The page's border and the shapes drawn cut the white: short cuts
        # are closed first.
        white = [self.white(c) for c in self.row(ym, step=1)]
        for s, e in self.runs([not f for f in white]):
            if e - s <= 12 and s > 0:
                white[s:e] = [True] * (e - s)
        spans = self.runs(white, least=w // 4)
        if spans:
            dx0, dx1 = max(spans, key=lambda s: s[1] - s[0])
            col = [self.white(self.px(dx0 + 3, y)) for y in range(top, h)]
            vs = [s for s in self.runs(col, least=h // 4) if s[0] <= ym - top < s[1]]
            if vs:
                self.drawing = (dx0, top + vs[0][0], dx1, top + vs[0][1])
                self.found.append("drawing")
        dx0, dy0, dx1, dy1 = self.drawing
        # The rulers lie along the drawing's top and left edges.
        ry0 = max(top, dy0 - 20) if dy0 - top < 45 else dy0 - 20
        self.hruler = (dx0, ry0, dx1, dy0)
        self.vruler = (max(0, dx0 - 20), dy0, dx0, dy1)
        self.palette = (0, top if self.control_centre else dy0, max(8, self.vruler[0] - 2), dy1)
        # Right of the drawing: its scroll bar, the strip of colours, then
        # the panels.
        right = self.row(ym, dx1, w, step=1)
        sat = [max(c) - min(c) > 100 for c in right]
        sspans = [s for s in self.runs(sat, least=6) if s[0] < 80]
        if sspans:
            s0, s1 = sspans[0]
            self.strip = (dx1 + s0, top, dx1 + s1, dy1)
            self.panels = (dx1 + s1 + 2, top, w, dy1)
            self.found.append("colour strip")
        else:
            self.panels = (min(w - 40, dx1 + 45), top, w, dy1)
        # The colour row: the row below the drawing with the most changes
        # of colour from one pixel to the next.
        best, by = 0, None
        for y in range(dy1, h):
            r = self.row(y, step=1)
            changes = sum(1 for a, b in zip(r, r[1:]) if sum(abs(p - q) for p, q in zip(a, b)) > 60)
            if changes > best:
                best, by = changes, y
        if by is not None and best >= 40:
            r = self.row(by, step=1)
            xs = [x for x, (a, b) in enumerate(zip(r, r[1:])) if sum(abs(p - q) for p, q in zip(a, b)) > 60]
            # Its squares: the rows around the best one nearly as changing.
            def changing(y):
                q = self.row(y, step=1)
                return sum(1 for a, b in zip(q, q[1:]) if sum(abs(p - t) for p, t in zip(a, b)) > 60) * 10 >= best * 6
            y0 = y1 = by
            while y0 > dy1 and changing(y0 - 1):
                y0 -= 1
            while y1 < h - 1 and changing(y1 + 1):
                y1 += 1
            self.colour_row = (xs[0], y0, xs[-1] + 1, y1 + 1)
            self.found.append("colour row")
        # The bars: over the control centre (below the menu bar), and between
        # the drawing's scroll bar and the colour row.
        self.bars = self.items(self.menu[3] + 1, self.control_centre[1] if self.control_centre else dy0 - 25)
        low = self.colour_row[1] if self.colour_row else h - 20
        self.bars += self.items(dy1 + 18, low)
        if self.bars:
            self.found.append("%d bar items" % len(self.bars))

    def describe(self):
        return "; ".join("%s %s" % (k, v) for k, v in (
            ("control centre", self.control_centre), ("drawing", self.drawing), ("rulers", (self.hruler, self.vruler)),
            ("palette", self.palette), ("strip", self.strip), ("panels", self.panels),
            ("colour row", self.colour_row), ("bar items", len(self.bars))))


class Program:
    def __init__(self, binary, env, folder, run):
        self.folder = folder
        self.log_base = os.path.join(folder, "sanitizer-%d" % run)
        home = os.path.join(folder, "home-%d" % run)
        for sub in ("config", "data", "xdg"):
            os.makedirs(os.path.join(home, sub), exist_ok=True)
        self.config = os.path.join(home, "config")
        e = dict(env)
        e.update({
            "HOME": home,
            "ZIZIRE_CONFIG_DIR": os.path.join(home, "config"),
            "ZIZIRE_DATA_DIR": os.path.join(home, "data"),
            "XDG_DATA_HOME": os.path.join(home, "xdg"),
            # Leaks are read at a quit: a list freed twice or kept shows there.
            "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:log_path=" + self.log_base,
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
                    text = f.read()
                # A clean end still writes the suppressions it used.
                if any(m in text for m in SANITIZER_MARKS):
                    texts.append(text)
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
        # What it started and left behind (a new instance of the program
        # takes a session of its own): the processes of this run's folders,
        # each by its id.
        for pid in self.instances():
            try:
                os.kill(pid, 15)
            except ProcessLookupError:
                pass
        self.out.close()

    def instances(self):
        mark = ("ZIZIRE_CONFIG_DIR=" + self.config).encode()
        found = []
        for name in os.listdir("/proc"):
            if not name.isdigit() or int(name) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % name, "rb") as f:
                    if mark in f.read().split(b"\0"):
                        found.append(int(name))
            except OSError:
                pass
        return found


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
        self.layout, self.layout_read_at = None, 0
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
        self.layout, self.layout_read_at = None, self.count
        self.read_layout()
        if self.layout is None:
            self.layout = Layout(self.geometry[2], self.geometry[3], None)
            self.journal.write("# layout: none read, the first start's places taken\n")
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

    # ---- where things are: the menu bar on top, then the frame's areas as
    # the last picture of its inside showed them (Layout).
    def read_layout(self):
        g = self.geometry_of(self.window)
        if g is not None:
            self.geometry = g
        try:
            data = subprocess.run(["import", "-window", str(self.window), "-depth", "8", "ppm:-"], env=self.env,
                                  capture_output=True, timeout=30).stdout
            layout = Layout.from_ppm(data) if data else None
        except (subprocess.TimeoutExpired, ValueError, IndexError):
            layout = None
        # A picture taken while a menu or a drag covered the frame may miss
        # an area: what it found replaces what it did not.
        if layout is not None and layout.control_centre is not None and "drawing" in layout.found:
            self.layout = layout
        if self.layout is not None:
            self.journal.write("# layout: %s\n" % self.layout.describe())

    def area(self, box, margin=2):
        """A point of a box of the frame, on the screen."""
        x, y = self.geometry[:2]
        x0, y0, x1, y1 = box
        return (x + self.rng.randint(x0 + margin, max(x0 + margin, x1 - 1 - margin)),
                y + self.rng.randint(y0 + margin, max(y0 + margin, y1 - 1 - margin)))

    def in_drawing(self):
        x0, y0, x1, y1 = self.layout.drawing
        return self.area((x0 + 20, y0 + 20, x1 - 20, y1 - 20))

    def in_palette(self):
        return self.area(self.layout.palette, 4)

    def in_menu_bar(self):
        x, y, w, h = self.geometry
        return (x + self.rng.randint(5, min(w - 5, 700)), y + self.rng.randint(4, 16))

    def bar_item(self):
        """A button, box or chooser of a bar, and its name in the journal."""
        if not self.layout.bars:
            return self.in_menu_bar(), "menu bar"
        x0, x1, y = self.rng.choice(self.layout.bars)
        return self.area((x0, y - 2, x1, y + 3), 1), "bar item %d-%d at %d" % (x0, x1, y)

    def program_windows(self):
        r = sh(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.proc.pid)], self.env, timeout=10)
        return set(r.stdout.split()) if r is not None and r.returncode == 0 else set()

    def drag(self, p0, p1, mod=None, button=1, steps=5):
        (x0, y0), (x1, y1) = p0, p1
        words = ["mousemove", x0, y0]
        if mod:
            words += ["keydown", mod]
        words += ["mousedown", button]
        for k in range(1, steps + 1):
            words += ["mousemove", x0 + (x1 - x0) * k // steps, y0 + (y1 - y0) * k // steps]
        words += ["mouseup", button]
        if mod:
            words += ["keyup", mod]
        self.xdo(*words)

    def choose_in_new_window(self, before, what):
        """A chooser, menu or dialog the click opened: a point of it chosen
        (a colour, a pattern, an item), then kept or left. The draws come
        first, whatever opened, so that a seed's sequence stays the same."""
        fx, fy, how = self.rng.random(), self.rng.random(), self.rng.random()
        gx, gy = self.rng.random(), self.rng.random()
        time.sleep(0.4)
        new = self.program_windows() - before
        shapes = [(self.geometry_of(w), w) for w in new]
        shapes = [(g, w) for g, w in shapes if g is not None and g[2] > 8 and g[3] > 8]
        if not shapes:
            return
        (x, y, w, h), wid = max(shapes, key=lambda s: s[0][2] * s[0][3])
        px, py = x + int(fx * (w - 1)), y + int(fy * (h - 1))
        if how < 0.55:
            self.note("%s opened %s: click %d,%d, Return" % (what, wid, px, py))
            self.xdo("mousemove", px, py, "click", 1)
            time.sleep(0.2)
            self.xdo("key", "Return")
        elif how < 0.8:
            qx, qy = x + int(gx * (w - 1)), y + int(gy * (h - 1))
            self.note("%s opened %s: click %d,%d, then %d,%d" % (what, wid, px, py, qx, qy))
            self.xdo("mousemove", px, py, "click", 1)
            time.sleep(0.2)
            self.xdo("mousemove", qx, qy, "click", 1)
        else:
            self.note("%s opened %s: Escape" % (what, wid))
            self.xdo("key", "Escape")

    # ---- actions
    def act(self):
        if self.count - self.layout_read_at >= 30:
            self.layout_read_at = self.count
            self.read_layout()
        r = self.rng.random()
        if r < 0.15:
            p0, p1 = self.in_drawing(), self.in_drawing()
            mod = self.rng.choice([None, None, None, "shift", "ctrl"])
            self.note("drag %d,%d -> %d,%d%s" % (p0 + p1 + (" with " + mod if mod else "",)))
            self.drag(p0, p1, mod)
        elif r < 0.23:
            x, y = self.in_drawing()
            n = self.rng.choice([1, 1, 1, 2])
            self.note("click x%d %d,%d" % (n, x, y))
            self.xdo("mousemove", x, y, "click", "--repeat", n, 1)
        elif r < 0.30:
            x, y = self.in_palette()
            self.note("palette click %d,%d" % (x, y))
            self.xdo("mousemove", x, y, "click", 1)
        elif r < 0.40:
            key = self.rng.choice(["ctrl+z", "ctrl+z", "ctrl+z", "ctrl+y", "ctrl+y"])
            self.note("key " + key)
            self.xdo("key", key)
        elif r < 0.49:
            key = self.rng.choice(["Escape", "Escape", "Delete", "Return", "Tab", "shift+Tab", "Left", "Right", "Up",
                                   "Down", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "a", "x", "space",
                                   "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+d", "ctrl+g", "ctrl+shift+n",
                                   "ctrl+n", "ctrl+plus", "ctrl+minus", "F2", "F5"])
            self.note("key " + key)
            self.xdo("key", key)
        elif r < 0.54:
            x, y = self.in_drawing()
            self.note("right click %d,%d, then %s" % (x, y, "an item" if self.rng.random() < 0.5 else "Escape"))
            self.xdo("mousemove", x, y, "click", 3)
            time.sleep(0.3)
            if self.rng.random() < 0.5:
                self.xdo("mousemove", x + self.rng.randint(10, 120), y + self.rng.randint(8, 300), "click", 1)
            else:
                self.xdo("key", "Escape")
        elif r < 0.60:
            x, y = self.in_menu_bar()
            dy = self.rng.randint(10, 420)
            self.note("menu %d,%d, item %d below" % (x, y, dy))
            self.xdo("mousemove", x, y, "click", 1)
            time.sleep(0.3)
            self.xdo("mousemove", x + self.rng.randint(0, 60), y + dy, "click", 1)
        elif r < 0.70:
            # The top and bottom bars: a button, or a chooser (a colour, a
            # pattern, a layer) opened and something chosen in it.
            (x, y), what = self.bar_item()
            button = self.rng.choice([1, 1, 1, 1, 3])
            self.note("%s: click %d %d,%d" % (what, button, x, y))
            before = self.program_windows()
            self.xdo("mousemove", x, y, "click", button)
            self.choose_in_new_window(before, what)
        elif r < 0.74:
            # A box of a bar (a spin box, a size, an angle) typed into.
            (x, y), what = self.bar_item()
            text = self.rng.choice(["0", "1", "5", "12", "45", "100", "999", "-3", "0,5", "2.5", "abc", ""])
            end = self.rng.choice(["Return", "Tab", "Escape"])
            self.note("%s: typed %r then %s at %d,%d" % (what, text, end, x, y))
            before = self.program_windows()
            self.xdo("mousemove", x, y, "click", 1)
            time.sleep(0.1)
            words = ["key", "ctrl+a", "BackSpace"]
            if text:
                words += ["type", "--delay", "30", text]
            self.xdo(*(words + ["key", end]))
            self.choose_in_new_window(before, what)
        elif r < 0.80:
            box = self.layout.control_centre or self.layout.menu
            x, y = self.area(box)
            n = self.rng.choice([1, 1, 1, 2])
            self.note("control centre: click x%d %d,%d" % (n, x, y))
            before = self.program_windows()
            self.xdo("mousemove", x, y, "click", "--repeat", n, 1)
            self.choose_in_new_window(before, "control centre")
        elif r < 0.85:
            x, y = self.area(self.layout.panels)
            how = self.rng.choice(["click", "click", "double click", "right click", "drag"])
            self.note("panels: %s %d,%d" % (how, x, y))
            before = self.program_windows()
            if how == "drag":
                self.drag((x, y), self.area(self.layout.panels))
            else:
                self.xdo("mousemove", x, y, "click", "--repeat", 2 if how == "double click" else 1,
                         3 if how == "right click" else 1)
            self.choose_in_new_window(before, "panels")
        elif r < 0.89:
            # The colour row: the pen's colour (left), the fill's (right),
            # with or without the selection's keys held.
            box = self.layout.colour_row or (0, self.geometry[3] - 40, self.geometry[2], self.geometry[3] - 25)
            x, y = self.area(box, 1)
            button = self.rng.choice([1, 1, 3])
            mod = self.rng.choice([None, None, "shift", "ctrl"])
            n = self.rng.choice([1, 1, 1, 2])
            self.note("colour row: click %d x%d %d,%d%s" % (button, n, x, y, " with " + mod if mod else ""))
            before = self.program_windows()
            words = ["mousemove", x, y] + (["keydown", mod] if mod else [])
            words += ["click", "--repeat", n, button] + (["keyup", mod] if mod else [])
            self.xdo(*words)
            self.choose_in_new_window(before, "colour row")
        elif r < 0.92:
            # The rulers: a guide pulled into the drawing, a click, a drag
            # along the ruler.
            horizontal = self.rng.random() < 0.5
            ruler = self.layout.hruler if horizontal else self.layout.vruler
            p0 = self.area(ruler, 1)
            how = self.rng.choice(["into the drawing", "into the drawing", "along", "click", "double click"])
            self.note("%s ruler: %s from %d,%d" % ("top" if horizontal else "left", how, p0[0], p0[1]))
            before = self.program_windows()
            if how == "into the drawing":
                self.drag(p0, self.in_drawing(), steps=8)
            elif how == "along":
                self.drag(p0, self.area(ruler, 1))
            else:
                self.xdo("mousemove", p0[0], p0[1], "click", "--repeat", 2 if how == "double click" else 1, 1)
            self.choose_in_new_window(before, "ruler")
        elif r < 0.96:
            # The wheel: scrolls, and with Ctrl zooms, over the drawing; the
            # panels' lists scroll.
            where = self.rng.choice(["drawing", "drawing", "panels", "strip"])
            box = {"drawing": self.layout.drawing, "panels": self.layout.panels,
                   "strip": self.layout.strip or self.layout.panels}[where]
            x, y = self.area(box)
            mod = self.rng.choice([None, None, "ctrl", "ctrl", "shift"])
            button = self.rng.choice([4, 4, 5, 5, 6, 7])
            n = self.rng.randint(1, 6)
            self.note("wheel %d x%d over the %s at %d,%d%s" % (button, n, where, x, y, " with " + mod if mod else ""))
            words = ["mousemove", x, y] + (["keydown", mod] if mod else [])
            words += ["click", "--repeat", n, "--delay", "40", button] + (["keyup", mod] if mod else [])
            self.xdo(*words)
        elif r < 0.985:
            box = self.layout.strip or self.layout.panels
            x, y = self.area(box, 1)
            button = self.rng.choice([1, 3])
            self.note("colour strip: click %d %d,%d" % (button, x, y))
            before = self.program_windows()
            self.xdo("mousemove", x, y, "click", button)
            self.choose_in_new_window(before, "colour strip")
        elif r < 0.99:
            self.note("Escape x2, Return")
            self.xdo("key", "Escape", "key", "Escape")
        else:
            # A user quits now and then, and starts again.
            self.quit("now and then")
            if self.program.alive() is False and not self.start_program():
                self.finding("the program showed no window", self.program.sanitizer_report())
                return False
            return True
        # A dialog or window the action opened: its own clicks and keys, and
        # most of the time closed.
        time.sleep(self.rng.choice([0.05, 0.1, 0.2, 0.4]))
        self.look_at_dialogs()
        return True

    def quit(self, why):
        """Ctrl Q as a user gives it: each window left open answered No (a
        "save?" box) or closed (Escape, then its title bar's close), Ctrl Q
        again while the program stays; then the program's end is read, its
        status and what the sanitizer wrote at exit."""
        self.note("quit (Ctrl Q), %s" % why)
        # A long task (a treatment of a large picture under the sanitizer)
        # may hold the quit: while the main thread runs, the wait goes on,
        # up to four minutes, and what still runs then is a finding.
        start = time.time()
        end = start + 60
        while self.program.alive() and time.time() < end:
            s = self.program.main_thread_state()
            if s is not None and s[0] == "R" and end < start + 240:
                end = min(start + 240, time.time() + 30)
            others = self.program_windows() - {self.window}
            for wid in sorted(others):
                for key in ("alt+n", "Escape", "alt+F4"):
                    if not self.program.alive() or wid not in self.program_windows():
                        break
                    self.journal.write("# quit: window %s answered %s\n" % (wid, key))
                    self.xdo("windowactivate", wid)
                    time.sleep(0.2)
                    self.xdo("key", key)
                    time.sleep(0.5)
            if not self.program.alive():
                break
            self.xdo("windowactivate", self.window)
            time.sleep(0.2)
            # The Alt of those answers can leave the menu bar armed, where
            # the frame's keys do not reach their commands: Escape leaves it.
            self.xdo("key", "Escape", "key", "Escape", "key", "ctrl+q")
            for _ in range(6):
                time.sleep(0.5)
                if not self.program.alive():
                    break
        if self.program.alive():
            stack = sh(["gdb", "-p", str(self.program.proc.pid), "-batch", "-ex", "thread apply 1 bt 60"],
                       self.env, timeout=60)
            self.finding("the program did not end after Ctrl Q", self.program.sanitizer_report() +
                         "\n-- main thread:\n" + (stack.stdout if stack is not None else "(gdb gave none)"))
            self.program.stop()
            return
        status = self.program.proc.returncode
        report = self.program.sanitizer_report()
        if status != 0 or report:
            self.finding("at the quit: status %d%s" % (status, ", sanitizer report" if report else ""), report)
        else:
            self.journal.write("# quit: status 0, the sanitizer silent\n")
        self.program.stop()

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
            # Closed as a user closes it, by its title bar.
            self.note("window %s stays: closed by its title bar (Alt F4), the main frame raised" % active)
            self.xdo("key", "alt+F4")
            time.sleep(0.3)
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
                # The sanitizer may still be writing its stack (a deadly
                # signal ends the program once the report is whole): read
                # it again when the program has ended, or after a while.
                end = time.time() + 30
                while self.program.alive() and time.time() < end:
                    time.sleep(0.5)
                report = self.program.sanitizer_report() or report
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
            if not self.act():
                break
            if not self.check():
                self.program.stop()
                if not self.start_program():
                    self.finding("the program showed no window", self.program.sanitizer_report())
                    break
        # The run ends as a user ends it, and that end is read too.
        if self.program.alive():
            self.quit("at the end of the run")
        self.program.stop()
        self.journal.write("# end: %d actions, %d findings\n" % (self.count, len(self.findings)))
        self.journal.close()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--program", required=True, help="the zizire binary (the sanitizer tree's for the walk)")
    p.add_argument("--display", default="", help="a display to use (a new one when not given)")
    p.add_argument("--seeds", default="1", help="comma-separated seeds, walked one after the other")
    p.add_argument("--minutes", type=float, default=5.0, help="per seed")
    p.add_argument("--hang", type=float, default=60.0, help="seconds stuck that make a hang")
    p.add_argument("--folder", default="", help="journals and findings (a new /tmp folder by default)")
    args = p.parse_args()
    args.program = os.path.abspath(args.program)
    folder = args.folder or tempfile.mkdtemp(prefix="marche-au-hasard-")
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ)
    if args.display:
        env["DISPLAY"] = args.display
    env["PATH"] = stubs(folder) + os.pathsep + env.get("PATH", "")
    desktop = Desktop(args.display, env)
    print("display %s" % env["DISPLAY"], flush=True)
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
