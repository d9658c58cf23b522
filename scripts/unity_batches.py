#!/usr/bin/env python3
"""Writes the unity batches of one target (CMakeLists.txt, zizire_unity).

Usage: scripts/unity_batches.py SOURCE_DIR BATCH_DIR SIZE LIST_FILE
LIST_FILE holds the target's .cpp files, one absolute path a line. Prints
the units to compile, one a line: the batches written into BATCH_DIR
(unity_N.cpp, each file named relative to its batch so that the shared
compiler cache serves a clone in any folder) and the files that compile
alone.

A batch is one unit made of up to SIZE files included one after the other,
so a file's file-local names meet the other files' (scripts/check_unity.py
says how). Files are placed so that no two of a batch clash:
  - a name one file keeps to itself (anonymous namespace or `static`) must
    not be a name the other file defines or even uses: in one unit a call
    could pick the other file's function without any error;
  - two files may not define a type, alias or variable of one name at file
    scope (a compile error, or two different types of one name);
  - a file leaving a `using namespace` (other than std's) or a macro behind
    goes last in its batch, one such file a batch.
Files named in cmake/unity_alone.txt compile alone (what the scan cannot
see: the compiler's own reasons).
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_unity import (ALIAS, DEFINE, FUNCTION, KEYWORDS, TYPE, UNDEF, USING_NAMESPACE,  # noqa: E402
                         VARIABLE, file_scope_lines, strip_comments)

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
# Raised whenever Scan reads more, so that the headers' cache is read anew.
SCAN_VERSION = 2


def declarators(statement):
    """The names a declaration statement declares, one per top-level
    declarator: what stands just before its `=`, `{`, `[`, `;` or `,`."""
    statement = statement.split(";", 1)[0]
    depth = 0
    parts, current = [], []
    for c in statement:
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        if c == "," and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(c)
    parts.append("".join(current))
    names = []
    for part in parts:
        head = re.split(r"[=\[{(]", part, 1)[0]
        found = IDENTIFIER.findall(head)
        if found and found[-1] not in ("const", "constexpr", "static", "inline"):
            names.append(found[-1])
    return names


class Scan:
    """What a file keeps to itself, defines, uses and leaves behind."""

    def __init__(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = strip_comments(f.read())
        self.local = set()     # unqualified names kept to the file
        self.local_q = set()   # the same, qualified by their namespace ("::name" at global scope)
        self.declared_q = set()  # qualified names a header declares at file scope
        self.defined = set()   # unqualified names of functions, types, aliases, variables at file scope
        self.types = set()     # qualified names of file-scope types, aliases and variables
        self.last = False      # leaves a using directive or a macro behind
        self.used = set(IDENTIFIER.findall(text))
        macros = set()
        lines = text.splitlines()
        for number, line, path, anonymous in file_scope_lines(lines):
            m = DEFINE.match(line)
            if m:
                macros.add(m.group(1))
                continue
            m = UNDEF.match(line)
            if m:
                macros.discard(m.group(1))
                continue
            if not line or line[0].isspace() or line.startswith("namespace") or line.startswith("}"):
                continue
            m = USING_NAMESPACE.match(line)
            if m:
                if m.group(1) != "std" and not m.group(1).startswith("std::"):
                    self.last = True
                continue
            is_static = bool(re.match(r"^(?:\[\[[^\]]*\]\]\s*)?static\b", line))
            if re.match(r"^(?:typedef\s+)?enum\b(?!\s+(?:class|struct)\b)", line):
                # An unscoped enumeration's enumerators are names of the scope.
                body = [line]
                k = number
                while "}" not in body[-1] and k < len(lines) and len(body) < 400:
                    body.append(lines[k])
                    k += 1
                text_body = " ".join(body)
                inner = text_body[text_body.find("{") + 1:text_body.rfind("}")] if "{" in text_body else ""
                for item in inner.split(","):
                    found = IDENTIFIER.findall(item.split("=", 1)[0])
                    if found:
                        self.declared_q.add(path + "::" + found[0])
                        self.types.add(path + "::" + found[0])
                        self.defined.add(found[0])
                        if anonymous:
                            self.local.add(found[0])
                            self.local_q.add(path + "::" + found[0])
            m = TYPE.match(line) or ALIAS.match(line)
            if m:
                self.types.add(path + "::" + m.group(1))
                self.declared_q.add(path + "::" + m.group(1))
                self.defined.add(m.group(1))
                if anonymous:
                    self.local.add(m.group(1))
                    self.local_q.add(path + "::" + m.group(1))
                continue
            m = FUNCTION.match(line)
            if m and re.fullmatch(r"[A-Z][A-Z0-9_]{2,}", m.group(1)):
                continue  # a macro's use (TEST_F(...), DEFINE_...), not a definition
            if m and m.group(1) not in KEYWORDS and "=" not in line.split("(", 1)[0]:
                self.declared_q.add(path + "::" + m.group(1))
                if line.rstrip().endswith(";") and not is_static and not anonymous:
                    continue  # a declaration of something defined elsewhere
                self.defined.add(m.group(1))
                if anonymous or is_static:
                    self.local.add(m.group(1))
                    self.local_q.add(path + "::" + m.group(1))
                continue
            if line.startswith(("return ", "using ", "typedef ", "template")):
                continue
            if VARIABLE.match(line) or re.match(r"^(?:static\s+|inline\s+)*(?:constexpr|const)\b", line):
                # Every declarator of the statement: `constexpr int a = 1, b = 2;`
                # and its lines below.
                statement = [line]
                k = number
                while ";" not in statement[-1] and k < len(lines) and len(statement) < 40:
                    statement.append(lines[k])
                    k += 1
                for name in declarators(" ".join(statement)):
                    self.declared_q.add(path + "::" + name)
                    if line.startswith("extern "):
                        continue
                    self.types.add(path + "::" + name)
                    self.defined.add(name)
                    if anonymous or is_static:
                        self.local.add(name)
                        self.local_q.add(path + "::" + name)
        if macros:
            self.last = True

    def clashes(self, other):
        return bool(self.local & other.used or other.local & self.used or self.types & other.types)


def header_names(top, cache_path):
    """Qualified names every header of the sources declares at file scope,
    from a cache kept beside the batches (headers rescanned when changed)."""
    try:
        with open(cache_path, encoding="utf-8") as f:
            cache = json.load(f)
    except (OSError, ValueError):
        cache = {}
    fresh = {}
    names = set()
    for folder, subfolders, files in os.walk(top):
        subfolders[:] = [d for d in subfolders if not d.startswith((".", "build")) and d not in ("third_party",)]
        for name in files:
            if not name.endswith(".h"):
                continue
            path = os.path.join(folder, name)
            stat = os.stat(path)
            key = [SCAN_VERSION, stat.st_mtime_ns, stat.st_size]
            entry = cache.get(path)
            if not entry or entry[0] != key:
                entry = [key, sorted(Scan(path).declared_q)]
            fresh[path] = entry
            names.update(entry[1])
    if fresh != cache:
        with open(cache_path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(fresh, f)
        os.replace(cache_path + ".tmp", cache_path)
    return names


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    top, out, size, listing = argv[1], argv[2], int(argv[3]), argv[4]
    with open(listing, encoding="utf-8") as f:
        files = [line.strip() for line in f if line.strip()]
    alone_list = os.path.join(top, "cmake", "unity_alone.txt")
    with open(alone_list, encoding="utf-8") as f:
        alone = {os.path.join(top, line.strip()) for line in f if line.strip() and not line.startswith("#")}
    os.makedirs(out, exist_ok=True)
    in_headers = header_names(top, os.path.join(os.path.dirname(out), "headers.json"))
    units = []
    batches = []  # [(files, scans)]
    for path in files:
        if path in alone or not path.endswith(".cpp"):
            units.append(path)
            continue
        scan = Scan(path)
        # A local name that a header also declares would meet it in any
        # batch holding a file that includes the header.
        if scan.local_q & in_headers:
            units.append(path)
            continue
        for members, scans in batches:
            if len(members) >= size:
                continue
            if scan.last and any(s.last for s in scans):
                continue
            if any(scan.clashes(s) for s in scans):
                continue
            members.append(path)
            scans.append(scan)
            break
        else:
            batches.append(([path], [scan]))
    written = set()
    for number, (members, scans) in enumerate(batches):
        if len(members) == 1:
            units.append(members[0])
            continue
        # The one file leaving names behind goes last.
        ordered = [m for m, s in zip(members, scans) if not s.last] + [m for m, s in zip(members, scans) if s.last]
        text = "".join(f'#include "{os.path.relpath(m, out)}"\n' for m in ordered)
        unit = os.path.join(out, f"unity_{number}.cpp")
        old = None
        if os.path.exists(unit):
            with open(unit, encoding="utf-8") as f:
                old = f.read()
        if old != text:  # unchanged batches keep their time stamps
            with open(unit, "w", encoding="utf-8") as f:
                f.write(text)
        written.add(unit)
        units.append(unit)
    for name in os.listdir(out):
        path = os.path.join(out, name)
        if name.startswith("unity_") and path not in written:
            os.remove(path)
    print("\n".join(units))


if __name__ == "__main__":
    main(sys.argv)
