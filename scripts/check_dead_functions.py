#!/usr/bin/env python3
"""Functions of the program that no path from `main` reaches.

The test tree links `zizire` keeping only the sections a path from its
entry reaches (-ffunction-sections, --gc-sections) and keeps the linker's
list of what it dropped in <build>/zizire.gc.txt (scripts/gc_listing.py).
This check demangles that list (c++filt) and keeps the functions of the
program's folders: the platform's, the standard library's, templates,
operators, destructors and lambdas are left out, and so is a function the
debug information says the compiler inlined somewhere (its own copy may be
dropped while its body runs in its callers). Each function left must
be listed in tests/data/fonctions_mortes.tsv with the reason nothing calls
it; the check fails on a dropped function the table does not list and on a
row whose function is no longer dropped (it has found its caller, or is
gone: take its row out).

    check_dead_functions.py BUILD [--table FILE] [--list]

--list prints every dropped function as a table row (folder, function,
empty reason), for writing new rows.
"""
import argparse
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(TOP, "tests", "data", "fonctions_mortes.tsv")

# "removing unused section <object>:(<section>)"; the object is an archive
# member "lib/libzizire_model.a(unity_3.cpp.o)" or an object file
# "CMakeFiles/zizire.dir/shell/zizire_main.cpp.o".
LINE = re.compile(r"removing unused section (.*?):?\((\.text\.[^)]*)\)\s*$")
LIBRARY = re.compile(r"libzizire_([a-z_]+)\.a\(")
TEXT_PREFIXES = (".text.unlikely.", ".text.hot.", ".text.startup.", ".text.exit.", ".text.")


def folder_of(objet):
    m = LIBRARY.search(objet)
    if m:
        return m.group(1)
    if "/zizire.dir/" in objet:
        return "shell"
    return None  # platform, outside libraries


def symbol_of(section):
    for prefix in TEXT_PREFIXES:
        if section.startswith(prefix):
            return section[len(prefix):]
    return None


def demangle(names):
    if not names:
        return []
    run = subprocess.run(["c++filt"], input="\n".join(names) + "\n",
                         capture_output=True, text=True, check=True)
    out = run.stdout.splitlines()
    if len(out) != len(names):
        sys.exit("c++filt gave %d lines for %d names" % (len(out), len(names)))
    return out


def head_of(name):
    """The name before its parameter list: "A::f(int) const" -> "A::f"."""
    depth = 0
    for i, c in enumerate(name):
        if c in "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0 and not name.startswith("(anonymous", i):
            return name[:i]
    return name


def kept(name):
    """A function of the program's own code that its authors wrote by name."""
    head = head_of(name)
    if head.startswith(("std::", "__gnu_cxx::", "__cxx", "testing::")):
        return False
    if "<" in head or "{lambda" in name or "operator" in head or "~" in head:
        return False
    if name.startswith(("non-virtual thunk", "virtual thunk", "typeinfo", "vtable",
                        "guard variable", "construction vtable")):
        return False
    if head.startswith("_") or "." in head or " " in head.replace("(anonymous namespace)", ""):
        return False  # compiler's own names (clones such as f.part.0 and f.constprop.0)
    return True


ENTRY = re.compile(r"^ <(\d+)><([0-9a-f]+)>: Abbrev Number: \d+ \((DW_TAG_\w+)\)")
ATTRIBUTE = re.compile(r"^    <[0-9a-f]+>\s+(DW_AT_\w+)\s*: (.*)$")
REFERENCE = re.compile(r"<0x([0-9a-f]+)>")
LINKAGE = re.compile(r"\): (\S+)\s*$")


def inlined_somewhere(objects):
    """The mangled names of the functions the compiler copied into a caller
    (DW_AT_inline "inlined" or "declared as inline and inlined" on their
    abstract instance, which -g1 keeps). Such a function may be reached with
    no call left to its own copy, which the linker then drops."""
    names = set()

    def resolve(entries):
        for entry in entries.values():
            # "(form) 1 (inlined)" or "(form) 3 (declared as inline and inlined)"
            inline = re.sub(r"^\([^)]*\)\s*", "", entry.get("DW_AT_inline", ""))
            if not (inline.startswith("1") or inline.startswith("3")):
                continue
            for _ in range(4):  # the abstract instance, its declaration
                if "DW_AT_linkage_name" in entry:
                    m = LINKAGE.search(entry["DW_AT_linkage_name"])
                    if m:
                        names.add(m.group(1))
                    break
                r = REFERENCE.search(entry.get("DW_AT_specification") or entry.get("DW_AT_abstract_origin") or "")
                entry = entries.get(r.group(1)) if r else None
                if entry is None:
                    break

    for objet in objects:
        run = subprocess.run(["readelf", "--wide", "--debug-dump=info", objet],
                             capture_output=True, text=True, errors="replace")
        entries = {}  # offset -> attributes, the subprograms of one member
        current = None
        for line in run.stdout.splitlines():
            if line.startswith("File: "):  # the next member of the archive: offsets start again
                resolve(entries)
                entries, current = {}, None
                continue
            m = ENTRY.match(line)
            if m:
                current = {} if m.group(3) == "DW_TAG_subprogram" else None
                if current is not None:
                    entries[m.group(2)] = current
                continue
            a = ATTRIBUTE.match(line) if current is not None else None
            if a:
                current[a.group(1)] = a.group(2)
        resolve(entries)
    return names


def dropped(build):
    listing = os.path.join(build, "zizire.gc.txt")
    if not os.path.exists(listing):
        sys.exit("%s: missing; the tree must be a test tree (-DZIZIRE_TESTS=ON, not Release) "
                 "whose zizire has been linked" % listing)
    pairs = []
    with open(listing, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = LINE.search(line)
            if not m:
                continue
            folder = folder_of(m.group(1))
            symbol = symbol_of(m.group(2))
            if folder and symbol:
                pairs.append((folder, symbol))
    inlined = inlined_somewhere(sorted({os.path.join(build, "libzizire_%s.a" % f) for f, _ in pairs
                                        if os.path.exists(os.path.join(build, "libzizire_%s.a" % f))}))
    names = demangle([s for _, s in pairs])
    found = {}
    for (folder, symbol), name in zip(pairs, names):
        if kept(name) and symbol not in inlined:
            found.setdefault(name, folder)
    return found


def read_table(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not fields[2].strip():
                sys.exit("%s:%d: a row is folder<TAB>function<TAB>reason" % (path, number))
            if fields[1] in rows:
                sys.exit("%s:%d: %s listed twice" % (path, number, fields[1]))
            rows[fields[1]] = (fields[0], fields[2], number)
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--table", default=TABLE)
    ap.add_argument("--list", action="store_true")
    args = ap.parse_args()
    found = dropped(args.build)
    if args.list:
        for name, folder in sorted(found.items(), key=lambda p: (p[1], p[0])):
            print("%s\t%s\t" % (folder, name))
        return 0
    rows = read_table(args.table)
    status = 0
    for name, folder in sorted(found.items(), key=lambda p: (p[1], p[0])):
        if name not in rows:
            print("%s: %s: no path from main reaches it; call it where its behaviour "
                  "belongs, delete it, or list it with its reason in %s"
                  % (folder, name, os.path.relpath(args.table, TOP)))
            status = 1
    for name, (folder, reason, number) in sorted(rows.items(), key=lambda p: p[1][2]):
        if name not in found:
            print("%s:%d: %s is not dropped any more (called, or gone): take its row out"
                  % (os.path.relpath(args.table, TOP), number, name))
            status = 1
    if status == 0:
        print("%d functions of the program's folders reached by nothing, each listed" % len(found))
    return status


if __name__ == "__main__":
    sys.exit(main())
