#!/usr/bin/env python3
"""docs/mends.md stays a reference one can check against: every entry sits
under a folder heading (`## view/`, in docs/layering.md's order) and a
subject heading (`### ...`), is written as what holds (no "now", "no longer",
"used to" outside quotes and code), and every file its "Where:" line names
exists, and every entry ends with a "Where:" line naming the files that
hold its departure; the "Folders:" list at the top names each
folder heading once, in the page's order (without counts, which every
merge of two new entries would set against each other). Prints one line per finding and exits 1 when there is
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


def folder_list(lines):
    """The folder of each line of the "Folders:" list at the top, in its order."""
    start = lines.index("Folders:") + 1 if "Folders:" in lines else None
    if start is None:
        return None
    listed = []
    for line in lines[start:]:
        m = re.fullmatch(r"- (.+)", line)
        if not m:
            break
        listed.append(m.group(1))
    return listed


def main():
    path = os.path.join(top, "docs", "mends.md")
    lines = open(path, encoding="utf-8").read().split("\n")
    allowed = {f + "/" for f in FOLDERS} | {"Several folders"}
    findings = []
    seen = 0
    untraced = set(UNTRACED)
    listed_seen = set()
    counted = {}
    heads = [line[3:].strip() for line in lines if line.startswith("## ")]
    for h in sorted({h for h in heads if heads.count(h) > 1}):
        findings.append(f"docs/mends.md: '## {h}' stands {heads.count(h)} times; its entries go under one heading")
    for n, folder, subject, text in entries(lines):
        if folder in ("How to find a departure",):
            continue
        seen += 1
        counted[folder] = counted.get(folder, 0) + 1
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
    # The list at the top follows the headings: each folder once, in the
    # page's order (dict order is first-seen order).
    listed = folder_list(lines)
    truth = list(counted)
    if listed is None:
        findings.append("docs/mends.md: no 'Folders:' list at the top")
    elif listed != truth:
        want = "\n".join(f"- {f}" for f in truth)
        findings.append("docs/mends.md: the 'Folders:' list is out of step with the headings; it reads:\n" + want)
    if seen < 100:
        findings.append("docs/mends.md: its entries were not found")
    for f in findings:
        print(f)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
