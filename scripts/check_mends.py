#!/usr/bin/env python3
"""docs/mends.md stays a reference one can check against: every entry sits
under a folder heading (`## view/`, in docs/layering.md's order) and a
subject heading (`### ...`), is written as what holds (no "now", "no longer",
"used to" outside quotes and code), and every file its "Where:" line names
exists, and every entry ends with a "Where:" line naming the files that
hold its departure. Prints one line per finding and exits 1 when there is
any."""
import os
import re
import sys

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["platform", "foundation", "pictures", "framework", "model", "io", "bitmap", "view", "files",
           "panels", "dialogs", "shell", "divadudidiv", "resources", "scripts"]
# Entries yet to be traced to their files: each is named by the start of
# its first line (what `key` gives). The list only shrinks: an entry that
# gains its "Where:" line, or that is reworded or removed, must leave it,
# and no entry may join it.
UNTRACED = (
    "**The own renderer's gradient** starts each pixel opaque, so",
    '**The outline hue wraps into 0..359**; it went negative and ',
    "**The film dialog's palette test does not depend on the orde",
    '**A click that selects one element repaints the whole drawin',
    '**The writing time at the end of a text file counts whole se',
    '**The command tiles added to a context menu open their colum',
    '**An out-of-range gradient kind is written as its number** (',
    '**Ring counts larger than the point table are clamped**, and',
    '**Gradient steps of 0, negative sines, a one-step shadow and',
    '**Area products are computed in 64 bits**, and a grey level ',
    '**The binary form carries what its records can hold.** A par',
    '**Moving a parametric figure moves its centre.** Its move wa',
    '**A path whose text block fails is told to the document writ',
    '**A comet without dots moved by a drag kept a moved empty fr',
    '**Typing into a stroke-font text repaints the whole drawing ',
    '**Reading a path leaves the current pen and fill alone** (io',
    '**No lock around the native reading** (view). The design hol',
    "**Binary node kinds 0, 24 and 25** (io). The design's path r",
    '**The copy icon of the paint strip is centred on row h − 88.',
    '**The own renderer reads no pixel past the image and draws a',
    '**The full rotation samples alike inline and on band workers',
    "**A picture's binary records hold any size.** The design cou",
    '**The wave gives the same pixels on one processor or several',
    '**A capture frame that cannot be written as JPEG says so.** ',
    '**A context menu that fails is reported.** The design abando',
    "**The press, the window's repaint, the kept copy and a fille",
    "**The ruler's fixed handle has no switch.** The hover aids d",
    '**A click on empty paper clears the selection.** The drawing',
    '**The equal-length ticks show one ratio.** The design tests ',
    '**The placement window\'s angle "Set" sets the angle.** The w',
    "**The tools' parameter dialogs have the drawing window as ow",
    '**The tool palette is not hidden when the program loses the ',
    '**The full-screen preview repaints after every full selectio',
    '**A move over the drawing leaves the current attributes alon',
    '**A cut-out PNG that cannot be written names its file.** The',
    '**Offset outline of a path that cannot be closed is refused.',
    '**A strip of the two-path page that cannot be written is sai',
    '**The page size lives in the document-size record.** The des',
    '**A line dragged outside the line, rectangle and connector m',
    '**The rotation preview keeps no selection-marks switch** (vi',
    '**New only repaints the status line** (view, shell). The des',
    '**Recalling a view memory never stored changes nothing** (vi',
    "**The named colours' dots stay in their row.** The two dots ",
    "**Hovering the colour list names the row's colour.** The des",
    '**The element list keeps its selection and its counts sound.',
    '**A drop-down taller than the screen wraps into columns.** I',
    '**A failing "Masquer" says so.** A failure after the work be',
    '**A preview taken away leaves the rest of the selection as i',
    '**The rays dialog takes back only the rays it generated.** T',
    'Variable dialogs and properties window: the three kind pictu',
    'Laser palette: the few pixels below the twentieth band (the ',
    'Layer window: a click in the list repaints the drawing windo',
    '**The three-point circle records an undo step "Cercle"**, li',
    '**A rainbow centre picked on the grid rebuilds the rainbow.*',
    "**The title keeps the file name's case.** The design capital",
    '**The Undo and Redo items and hints name the step without it',
    'The XML and Scribus exports caught a write that failed (a fu',
    "A dimension line's arrows and tick marks added their offsets",
    'Picture work that the design ends in silence says why it sto',
    '**The usage log keeps every path whole.** Its day files were',
    '**"Coller le style" waits for a copied style** (drawing wind',
    "**A floating list's item that cannot be drawn is said.** The",
)
HISTORY = re.compile(r"\b(now|no longer|used to|anymore)\b", re.I)


def plain(text):
    """The text without its quotes, guillemets and code spans."""
    text = re.sub(r"`[^`]*`", "", text)
    text = re.sub(r'"[^"]*"', "", text)
    return re.sub(r"«[^»]*»", "", text)


def key(text):
    """The start of an entry's first line, past its "- ", that names it in UNTRACED."""
    return text.split("\n")[0][2:62]


def entries(lines):
    """(first line number, folder heading, subject heading, text) of each entry."""
    folder = subject = None
    current = None
    for n, line in enumerate(lines, 1):
        if line.startswith("## ") or line.startswith("### "):
            if current:
                yield current
                current = None
            if line.startswith("## "):
                folder, subject = line[3:].strip(), None
            else:
                subject = line[4:].strip()
            continue
        if line.startswith("- "):
            if current:
                yield current
            current = [n, folder, subject, line]
        elif current and (line.startswith("  ") or not line.strip()):
            current[3] += "\n" + line
        elif current and line.strip():
            yield current
            current = None
    if current:
        yield current


def main():
    path = os.path.join(top, "docs", "mends.md")
    lines = open(path, encoding="utf-8").read().split("\n")
    allowed = {f + "/" for f in FOLDERS} | {"Several folders"}
    findings = []
    seen = 0
    untraced = set(UNTRACED)
    listed_seen = set()
    for n, folder, subject, text in entries(lines):
        if folder in ("How to find a departure",):
            continue
        seen += 1
        where = f"docs/mends.md:{n}"
        if folder not in allowed:
            findings.append(f"{where}: under '## {folder}', which is no folder heading ({', '.join(sorted(allowed))})")
        if subject is None:
            findings.append(f"{where}: no '### subject' heading above it")
        m = HISTORY.search(plain(text))
        if m:
            findings.append(f"{where}: '{m.group(0)}' tells a history; say what the program does")
        w = re.search(r"\n\s*Where: (.*)$", text, re.S)
        k = key(text)
        if k in untraced:
            listed_seen.add(k)
            if w:
                findings.append(f"{where}: has its Where line; take it off the yet-to-be-traced list (UNTRACED)")
        elif not w:
            findings.append(f"{where}: no last line '  Where: `file`, ...' naming the files that hold the departure")
        if w:
            for f in re.findall(r"`([^`]+)`", w.group(1)):
                if not os.path.exists(os.path.join(top, f)):
                    findings.append(f"{where}: Where names {f}, which does not exist")
    for k in sorted(untraced - listed_seen):
        findings.append(f"scripts/check_mends.py: UNTRACED lists '{k}', which no entry starts with; take it off")
    if seen < 100:
        findings.append("docs/mends.md: its entries were not found")
    for f in findings:
        print(f)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
