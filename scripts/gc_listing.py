#!/usr/bin/env python3
"""Link launcher: runs the link command given after the listing's path and
keeps the sections the linker drops (--print-gc-sections: "removing unused
section ...", on standard output from lld, on its error output from GNU ld)
in that file. Every other line of the linker still reaches the build's log,
and the linker's status is the launcher's."""
import os
import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        sys.stderr.write("usage: gc_listing.py LISTING LINK-COMMAND...\n")
        return 2
    listing, command = sys.argv[1], sys.argv[2:]
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    kept = []
    for stream, text in ((sys.stdout, run.stdout), (sys.stderr, run.stderr)):
        for line in text.decode("utf-8", "replace").splitlines():
            if "removing unused section" in line:
                kept.append(line)
            else:
                stream.write(line + "\n")
    if run.returncode == 0:
        with open(listing + ".part", "w", encoding="utf-8") as out:
            out.write("\n".join(kept) + ("\n" if kept else ""))
        os.replace(listing + ".part", listing)
    return run.returncode


if __name__ == "__main__":
    sys.exit(main())
