#!/usr/bin/env python3
"""The program's rounding: halves go to the even neighbour (`pas_round`,
`rnd`, foundation/pascal_math.h). Any other rounding in a program folder
says which rule it follows and why, in a comment on its line or on one of
the two lines above that names the rule: "halves away from zero", "halves
up", "nearest", "rounding ..." and the like (the words "half", "halves" or
"rounding"/"rounds"/"rounded").

Fails on a file holding more unexplained roundings than
scripts/rounding_baseline.txt allows it: the baseline lists, file by file,
the count of roundings not yet read against the design. A file's count may
only go down (lower the baseline when it does; --update rewrites it).

The platform folder is left out: it is the system's emulation, whose
roundings are the system's (MulDiv, font metrics), not the design's.

  python3 scripts/check_rounding.py            # check
  python3 scripts/check_rounding.py --list     # every unexplained site
  python3 scripts/check_rounding.py --update   # rewrite the baseline
"""

import pathlib
import re
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["foundation", "pictures", "framework", "model", "io", "bitmap", "view", "files", "panels", "dialogs",
           "shell", "divadudidiv"]
BASELINE = TOP / "scripts" / "rounding_baseline.txt"

ROUNDING = re.compile(r"\bstd::l?lround\s*\(|\bstd::round\s*\(|(?<![\w:])l?lround\s*\(|"
                      r"\bfloor\s*\([^;]*\+\s*0\.5")
EXPLAINED = re.compile(r"//.*\b(half|halves|rounding|rounds|rounded)\b", re.IGNORECASE)


def unexplained_sites():
    sites = {}
    for folder in FOLDERS:
        for path in sorted((TOP / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".c"):
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for i, line in enumerate(lines):
                code = line.split("//", 1)[0]
                if not ROUNDING.search(code):
                    continue
                near = lines[max(0, i - 2):i + 1]
                if any(EXPLAINED.search(l) for l in near):
                    continue
                sites.setdefault(str(path.relative_to(TOP)), []).append(i + 1)
    return sites


def read_baseline():
    allowed = {}
    if BASELINE.exists():
        for line in BASELINE.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, count = line.rsplit(" ", 1)
            allowed[name] = int(count)
    return allowed


def main(argv):
    sites = unexplained_sites()
    if "--list" in argv:
        for name, lines in sorted(sites.items()):
            for n in lines:
                print(f"{name}:{n}")
        return 0
    if "--update" in argv:
        with BASELINE.open("w", encoding="utf-8") as out:
            out.write("# Roundings not yet read against the design, per file (scripts/check_rounding.py).\n")
            out.write("# A count may only go down.\n")
            for name, lines in sorted(sites.items()):
                out.write(f"{name} {len(lines)}\n")
        return 0
    allowed = read_baseline()
    failures = []
    for name, lines in sorted(sites.items()):
        if len(lines) > allowed.get(name, 0):
            failures.append(f"{name}: {len(lines)} unexplained rounding(s), {allowed.get(name, 0)} allowed "
                            f"(lines {', '.join(map(str, lines))})")
    if failures:
        print("Roundings that neither use pas_round/rnd (halves to even) nor say their rule:")
        for f in failures:
            print("  " + f)
        print("Use rnd()/pas_round() where the design rounds, or say the rule and why in a comment.")
        return 1
    stale = [n for n, c in allowed.items() if len(sites.get(n, [])) < c]
    if stale:
        print("check_rounding: fewer unexplained roundings than the baseline allows in "
              + ", ".join(sorted(stale)) + " (lower it with --update)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
