#!/usr/bin/env python3
"""Prints, for each failed test of ctest's last run, the order's seed and each
failing check with the lines after it: the end of a cut log still shows why."""
import re
import sys

log = sys.argv[1] if len(sys.argv) > 1 else "Testing/Temporary/LastTest.log"
try:
    text = open(log, encoding="utf-8", errors="replace").read()
except OSError as e:
    sys.exit(f"{log}: {e.strerror}")

marks = re.compile(r"seed of|: Failure|^\[  FAILED  \]|ERROR: (Address|Leak)Sanitizer|runtime error:|#[0-9]+ 0x.* in ")
sections = re.split(r"\n(?=\d+/\d+ Testing: )", text)
for section in sections:
    head = re.match(r"\d+/\d+ Testing: (\S+)", section)
    if not head or "Test Failed." not in section and "Test Passed." in section:
        continue
    print(f"==== {head.group(1)}")
    lines = section.splitlines()
    shown = 0
    for i, line in enumerate(lines):
        if marks.search(line):
            context = 0 if "seed of" in line or line.lstrip().startswith("#") else 4
            for extra in lines[i:i + 1 + context]:
                print("  " + extra[:300])
            shown += 1
            if shown >= 40:
                print("  ...")
                break
