#!/usr/bin/env python3
"""Checks the include layering written in docs/layering.md.

Rules (the document explains them):
  - platform/ never includes a program folder, and the program folders
    never include what the platform modules share among themselves
    (`platform/*/*_internal.h`);
  - a file never includes another module's private header (`*_p.h`); a
    module is a program folder or one platform module (platform/gdi...),
    and tests/<module>/ counts as that module;
  - a file of a program folder reaches a header of a higher folder (or of
    another folder on its own level) only when that header is one of the
    declaration headers listed in the document, directly or through the
    headers it includes;
  - the document's exceptions (a file and a higher header it still
    includes, each waiting for its split) are accepted one by one, so that
    no new include of that kind comes in unnoticed;
  - every program folder that exists is in the order and in CMakeLists.txt's
    CORE_FOLDERS, and every folder of CORE_FOLDERS exists.

Prints one line per broken include and exits with status 1; silent and 0
when the layering holds. Usage: scripts/check_layering.py [source folder]
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
DOC = "docs/layering.md"


def fenced_block(text, name):
    m = re.search(r"^```" + name + r"\s*\n(.*?)^```", text, re.M | re.S)
    if not m:
        sys.exit(f"check_layering: {DOC} has no ```{name} block")
    lines = []
    for line in m.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            lines.append(line)
    return lines


def read_rules(top):
    with open(os.path.join(top, DOC), encoding="utf-8") as f:
        text = f.read()
    level = {}
    for n, line in enumerate(fenced_block(text, "layers")):
        for folder in line.split():
            if folder in level:
                sys.exit(f"check_layering: {DOC} lists folder {folder} twice")
            level[folder] = n
    declarations = set()
    for line in fenced_block(text, "declarations"):
        declarations.add(line.split()[0])
    exceptions = set()
    for line in fenced_block(text, "exceptions"):
        words = line.split()
        if len(words) < 2:
            sys.exit(f"check_layering: {DOC}: an exception names a file and the header it includes: {line}")
        exceptions.add((words[0], words[1]))
    return level, declarations, exceptions


def core_folders(top):
    with open(os.path.join(top, "CMakeLists.txt"), encoding="utf-8") as f:
        m = re.search(r"^set\(CORE_FOLDERS([^)]*)\)", f.read(), re.M)
    if not m:
        sys.exit("check_layering: CMakeLists.txt sets no CORE_FOLDERS")
    return m.group(1).split()


def source_files(top, folder):
    for root, dirs, files in os.walk(os.path.join(top, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(root, name), top)


def module_of(path):
    """platform/gdi/x.h -> platform/gdi; model/x.h -> model;
    tests/platform/gdi/x.cpp -> platform/gdi; tests/model/x.cpp -> model."""
    parts = path.split("/")
    if parts[0] == "tests":
        parts = parts[1:]
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else ""


class Includes:
    """The project headers each file includes, resolved like the compiler:
    beside the including file first, then from the source folder."""

    def __init__(self, top):
        self.top = top
        self.cache = {}

    def of(self, path):
        if path not in self.cache:
            found = []
            try:
                with open(os.path.join(self.top, path), encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                text = ""
            for name in INCLUDE.findall(text):
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
                if os.path.isfile(os.path.join(self.top, beside)):
                    found.append((name, beside))
                elif os.path.isfile(os.path.join(self.top, name)):
                    found.append((name, os.path.normpath(name)))
            self.cache[path] = found
        return self.cache[path]


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    level, declarations, exceptions = read_rules(top)
    errors = []

    for d in declarations:
        if not os.path.isfile(os.path.join(top, d)):
            errors.append(f"{DOC}: declaration header {d} does not exist")
        elif d.endswith("_p.h"):
            errors.append(f"{DOC}: declaration header {d} is a private header")

    program = [f for f in level if f != "platform"]
    cmake = core_folders(top)
    for f in cmake:
        if f not in level:
            errors.append(f"CMakeLists.txt: CORE_FOLDERS has {f}, which {DOC} does not place in the order")
        if not os.path.isdir(os.path.join(top, f)):
            errors.append(f"CMakeLists.txt: CORE_FOLDERS has {f}, which does not exist; "
                          "leave it out until the folder is written")
    for f in program:
        if os.path.isdir(os.path.join(top, f)) and f not in cmake:
            errors.append(f"CMakeLists.txt: folder {f} exists but is not in CORE_FOLDERS")
    skip = {"tests", "bench", "fuzz", "tools", "cmake", "scripts", "docs", "resources", "build"}
    for name in sorted(os.listdir(top)):
        if (os.path.isdir(os.path.join(top, name)) and not name.startswith((".", "build")) and name not in skip
                and name not in level and any(True for _ in source_files(top, name))):
            errors.append(f"{name}/: a source folder that {DOC} does not place in the order")

    includes = Includes(top)
    checked = [p for f in level for p in source_files(top, f)]
    checked += [p for f in ("tests", "bench", "fuzz") for p in source_files(top, f)]

    for path in checked:
        own_module = module_of(path)
        folder = path.split("/")[0]
        for name, header in includes.of(path):
            target = header.split("/")[0]
            if header.endswith("_p.h") and module_of(header) != own_module:
                errors.append(f"{path}: includes {name}, the private header of {module_of(header)}/; "
                              "make what it needs public in that module or give it an accessor")
            if header.startswith("platform/") and header.endswith("_internal.h") and folder != "platform" and \
                    not path.startswith("tests/platform/"):
                errors.append(f"{path}: includes {name}, which the platform modules share among themselves; "
                              "use the module's public headers")
            if folder == "platform" and target in level and target != "platform":
                errors.append(f"{path}: includes {name}; platform/ never includes a program folder")

        if folder not in level or folder == "platform":
            continue
        # Every header reached from this file that belongs to a higher
        # folder, or to another folder of the same level, must be a
        # declaration header; the chain is shown when it is indirect.
        seen = {path}
        stack = [(h, [n]) for n, h in includes.of(path) if (path, h) not in exceptions]
        while stack:
            header, chain = stack.pop()
            if header in seen:
                continue
            seen.add(header)
            target = header.split("/")[0]
            above = target in level and target != folder and level[target] >= level[folder]
            if above and header not in declarations:
                how = " (through " + " -> ".join(chain[:-1]) + ")" if len(chain) > 1 else ""
                where = "a higher folder" if level[target] > level[folder] else "a folder of the same level"
                errors.append(f"{path}: includes {chain[-1]}{how}, a full header of {where} ({target}/ above "
                              f"{folder}/); include a declaration header listed in {DOC} instead")
                continue
            for n, h in includes.of(header):
                if (header, h) not in exceptions:
                    stack.append((h, chain + [n]))

    for path, header in sorted(exceptions):
        if header not in [h for _, h in includes.of(path)]:
            errors.append(f"{DOC}: the exception {path} -> {header} no longer exists; take it out of the list")

    for e in errors:
        print(e)
    if errors:
        print(f"check_layering: {len(errors)} include(s) break the layering of {DOC}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
