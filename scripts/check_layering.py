#!/usr/bin/env python3
"""Checks the include layering written in docs/layering.md.

Rules (the document explains them):
  - platform/ never includes a program folder, and the program folders
    never include what the platform modules share among themselves
    (`platform/*/*_internal.h`);
  - a file never includes another module's private header (`*_p.h`); a
    module is a program folder or one platform module (platform/gdi...),
    and tests/<module>/ counts as that module;
  - a file of a program folder never reaches a header of a higher folder
    (or of another folder on its own level), directly or through the
    headers it includes: what a lower folder needs of a higher one is a
    hook the lower folder owns;
  - every program folder that exists is in the order and in CMakeLists.txt's
    CORE_LEVELS, in the same order, and every folder of CORE_LEVELS exists;
  - the drawing window's full header (view/disque_window.h) is included
    directly by no file of dialogs/, panels/, files/ or shell/ but those
    docs/layering.md lists under "Units that run the drawing window's
    commands" (one line each, the file and what it runs); a listed file
    must exist and include it, so that the list stays true;
  - the platform modules keep their own order (the ```platform block): a
    module's file never reaches a header of a higher module or of a peer,
    every module folder is in the order and in CMakeLists.txt's
    PLATFORM_MODULES, and a module's PLATFORM_DEPS_<module> names only
    modules below it.

With --links BUILD it also reads the folder libraries of a build tree
(BUILD/libzizire_<folder>.a, BUILD/libplatform_<module>.a) with nm: a
symbol that a folder's or a platform module's library leaves undefined must
be defined in that folder or module or in one below it (the platform
modules below every program folder; the system's libraries aside). Each
offending symbol is printed once per pair, demangled, with the objects that
use it.

Prints one line per broken include or link and exits with status 1; silent
and 0 when the layering holds.
Usage: scripts/check_layering.py [--links BUILD] [source folder]
"""

import collections
import os
import re
import subprocess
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


WINDOW_HEADER = "view/disque_window.h"
WINDOW_FOLDERS = ("dialogs", "panels", "files", "shell")
WINDOW_SECTION = "Units that run the drawing window's commands"


def window_header_users(text):
    """The files docs/layering.md lets include the drawing window's full
    header: the `- `path`: what it runs` lines of its section."""
    m = re.search(r"^## " + re.escape(WINDOW_SECTION) + r"\s*\n(.*?)(?=^## |\Z)", text, re.M | re.S)
    if not m:
        sys.exit(f"check_layering: {DOC} has no section \"## {WINDOW_SECTION}\"")
    listed, errors = {}, []
    for line in m.group(1).splitlines():
        if not line.startswith("- "):
            continue
        entry = re.match(r"- `([^`]+)`: (\S.*)$", line)
        if not entry:
            errors.append(f"{DOC}: the line \"{line}\" of \"{WINDOW_SECTION}\" is not \"- `file`: what it runs\"")
            continue
        if entry.group(1) in listed:
            errors.append(f"{DOC}: \"{WINDOW_SECTION}\" lists {entry.group(1)} twice")
        listed[entry.group(1)] = entry.group(2)
    return listed, errors


def window_header_errors(top, text, includes):
    """Who includes the drawing window's full header directly, against the
    list of the units that run its commands."""
    listed, errors = window_header_users(text)
    for path in sorted(listed):
        if path.split("/")[0] not in WINDOW_FOLDERS:
            errors.append(f"{DOC}: \"{WINDOW_SECTION}\" lists {path}, which is not in "
                          f"{', '.join(f + '/' for f in WINDOW_FOLDERS)}")
        elif not os.path.isfile(os.path.join(top, path)):
            errors.append(f"{DOC}: \"{WINDOW_SECTION}\" lists {path}, which does not exist")
        elif WINDOW_HEADER not in (h for _, h in includes.of(path)):
            errors.append(f"{DOC}: \"{WINDOW_SECTION}\" lists {path}, which no longer includes {WINDOW_HEADER}; "
                          "take its line out")
    for folder in WINDOW_FOLDERS:
        for path in source_files(top, folder):
            if path not in listed and WINDOW_HEADER in (h for _, h in includes.of(path)):
                errors.append(f"{path}: includes {WINDOW_HEADER}, which only the units that run the window's "
                              f"commands include; use view/services_de_la_fenetre.h (and view/disque_window_fwd.h), "
                              f"or list the file and the command it runs in {DOC} (\"{WINDOW_SECTION}\")")
    return errors


def levels_of(text, block):
    level = {}
    for n, line in enumerate(fenced_block(text, block)):
        for name in line.split():
            if name in level:
                sys.exit(f"check_layering: {DOC} lists {name} twice in its {block} block")
            level[name] = n
    return level


def read_rules(top):
    """The program folders' levels and the platform modules' levels."""
    with open(os.path.join(top, DOC), encoding="utf-8") as f:
        text = f.read()
    return levels_of(text, "layers"), levels_of(text, "platform")


def cmake_platform(top):
    """CMakeLists.txt's PLATFORM_MODULES and, for each module, the modules its
    PLATFORM_DEPS_<module> names (platform_<m> entries)."""
    with open(os.path.join(top, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"^set\(PLATFORM_MODULES([^)]*)\)", text, re.M)
    if not m:
        sys.exit("check_layering: CMakeLists.txt sets no PLATFORM_MODULES")
    deps = {}
    for name, body in re.findall(r"^set\(PLATFORM_DEPS_(\w+)([^)]*)\)", text, re.M):
        deps[name] = re.findall(r"\bplatform_(\w+)", body)
    return m.group(1).split(), deps


def platform_errors(top, plevel):
    """The platform modules' order against the folders and CMakeLists.txt."""
    errors = []
    modules, deps = cmake_platform(top)
    present = sorted(d for d in os.listdir(os.path.join(top, "platform"))
                     if os.path.isdir(os.path.join(top, "platform", d)))
    for d in present:
        if d not in plevel:
            errors.append(f"platform/{d}/: a platform module that {DOC} does not place in its platform order")
        if d not in modules:
            errors.append(f"CMakeLists.txt: platform module {d} exists but is not in PLATFORM_MODULES")
    for m in modules:
        if m not in plevel:
            errors.append(f"CMakeLists.txt: PLATFORM_MODULES has {m}, which {DOC} does not place in its platform order")
    for m, used in sorted(deps.items()):
        for d in used:
            if m in plevel and d in plevel and plevel[d] >= plevel[m]:
                errors.append(f"CMakeLists.txt: PLATFORM_DEPS_{m} links platform_{d}, which {DOC} does not "
                              f"place below {m}; make it a hook {m} owns")
    return errors


def core_levels(top):
    """CMakeLists.txt's CORE_LEVELS: one entry per level, peers quoted together."""
    with open(os.path.join(top, "CMakeLists.txt"), encoding="utf-8") as f:
        m = re.search(r"^set\(CORE_LEVELS([^)]*)\)", f.read(), re.M)
    if not m:
        sys.exit("check_layering: CMakeLists.txt sets no CORE_LEVELS")
    return [entry.strip('"').split() for entry in re.findall(r'"[^"]*"|\S+', m.group(1))]


def link_errors(build, level, plevel, folders):
    """Symbols a folder's or a platform module's library uses that only a
    higher one (or a peer) defines. Only the libraries CMakeLists.txt builds
    are read (a stale library of a folder taken out of the build is no longer
    linked)."""
    # One scale: the platform modules in their order, then the program folders.
    above = max(plevel.values()) + 1
    level = dict({f"platform/{m}": n for m, n in plevel.items()},
                 **{f: above + n for f, n in level.items() if f != "platform"})
    libraries = collections.defaultdict(list)
    for name in sorted(os.listdir(build)):
        m = re.match(r"lib(platform|zizire)_(\w+)\.a$", name)
        if m and m.group(1) == "platform" and m.group(2) in plevel:
            libraries[f"platform/{m.group(2)}"].append(os.path.join(build, name))
        elif m and m.group(1) == "zizire" and m.group(2) in folders:
            libraries[m.group(2)].append(os.path.join(build, name))
    if len(libraries) < 2:
        return [f"{build}: no folder libraries (libzizire_<folder>.a) to check; build the tree first"]
    defined = collections.defaultdict(set)
    used = collections.defaultdict(lambda: collections.defaultdict(set))
    symbol = re.compile(r"^[^:]*:([^:]+):\s*[0-9a-fA-F]*\s+([A-Za-z])\s+(\S+)$")
    for folder, libs in libraries.items():
        for lib in libs:
            out = subprocess.run(["nm", "-A", lib], capture_output=True, text=True, check=True).stdout
            for line in out.splitlines():
                m = symbol.match(line)
                if not m:
                    continue
                obj, kind, name = m.groups()
                if kind == "U":
                    used[folder][name].add(obj)
                elif kind not in "wv":
                    defined[name].add(folder)
    errors = []
    pairs = collections.defaultdict(list)
    for folder, names in used.items():
        for name, objects in names.items():
            owners = defined.get(name)
            if not owners or any(o == folder or level[o] < level[folder] for o in owners):
                continue
            for o in sorted(owners):
                pairs[(folder, o)].append((name, sorted(objects)))
    for (folder, owner), items in sorted(pairs.items()):
        names = subprocess.run(["c++filt"], input="\n".join(n for n, _ in items), capture_output=True,
                               text=True).stdout.splitlines()
        for (raw, objects), shown in zip(items, names):
            errors.append(f"{folder}/ uses {shown}, defined only in {owner}/ (in {', '.join(objects)}); "
                          "move it down or make it a hook the higher folder installs")
    return errors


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


def headers_above(path, includes, unit_of, level, own):
    """The headers reached from path, directly or through other headers, that
    belong to a unit (folder or platform module) of a level at or above own's,
    each with the chain of includes that reaches it; the walk stops at them."""
    seen = {path}
    stack = [(h, [n]) for n, h in includes.of(path)]
    while stack:
        header, chain = stack.pop()
        if header in seen:
            continue
        seen.add(header)
        target = unit_of(header)
        if target is not None and target != own and target in level and level[target] >= level[own]:
            yield header, target, chain
            continue
        for n, h in includes.of(header):
            stack.append((h, chain + [n]))


def through(chain):
    return " (through " + " -> ".join(chain[:-1]) + ")" if len(chain) > 1 else ""


def module_order_errors(path, includes, plevel):
    """A platform module's file reaching a header of a higher module or of a
    peer, directly or through other headers."""
    own = path.split("/")[1] if path.count("/") >= 2 else None
    if own not in plevel:
        return []

    def module(header):
        parts = header.split("/")
        return parts[1] if parts[0] == "platform" and len(parts) > 2 else None

    errors = []
    for _, target, chain in headers_above(path, includes, module, plevel, own):
        where = "a higher module" if plevel[target] > plevel[own] else "a module of the same level"
        errors.append(f"{path}: includes {chain[-1]}{through(chain)}, a header of {where} (platform/{target}/ "
                      f"above platform/{own}/); make it a hook platform/{own}/ owns")
    return errors


def main():
    args = sys.argv[1:]
    build = None
    if args[:1] == ["--links"]:
        if len(args) < 2:
            sys.exit("usage: check_layering.py [--links BUILD] [source folder]")
        build, args = os.path.abspath(args[1]), args[2:]
    top = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    level, plevel = read_rules(top)
    errors = platform_errors(top, plevel)

    program = [f for f in level if f != "platform"]
    levels = core_levels(top)
    cmake = [f for peers in levels for f in peers]
    placed = [[f for f in peers if f in level] for peers in levels]
    for lower, higher in zip(placed, placed[1:]):
        for a in lower:
            for b in higher:
                if level[a] >= level[b]:
                    errors.append(f"CMakeLists.txt: CORE_LEVELS puts {b} above {a}, {DOC} does not")
    for peers in placed:
        if len({level[f] for f in peers}) > 1:
            errors.append(f"CMakeLists.txt: CORE_LEVELS makes peers of {' '.join(peers)}, {DOC} does not")
    for f in cmake:
        if f not in level:
            errors.append(f"CMakeLists.txt: CORE_LEVELS has {f}, which {DOC} does not place in the order")
        if not os.path.isdir(os.path.join(top, f)):
            errors.append(f"CMakeLists.txt: CORE_LEVELS has {f}, which does not exist; "
                          "leave it out until the folder is written")
    for f in program:
        if os.path.isdir(os.path.join(top, f)) and f not in cmake:
            errors.append(f"CMakeLists.txt: folder {f} exists but is not in CORE_LEVELS")
    skip = {"tests", "bench", "fuzz", "tools", "cmake", "scripts", "docs", "resources", "build"}
    for name in sorted(os.listdir(top)):
        if (os.path.isdir(os.path.join(top, name)) and not name.startswith((".", "build")) and name not in skip
                and name not in level and any(True for _ in source_files(top, name))):
            errors.append(f"{name}/: a source folder that {DOC} does not place in the order")

    includes = Includes(top)
    with open(os.path.join(top, DOC), encoding="utf-8") as f:
        errors += window_header_errors(top, f.read(), includes)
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

        if folder == "platform":
            errors += module_order_errors(path, includes, plevel)
            continue
        if folder not in level:
            continue
        # No header reached from this file may belong to a higher folder or
        # to another folder of the same level; the chain is shown when it is
        # indirect.
        for _, target, chain in headers_above(path, includes, lambda h: h.split("/")[0], level, folder):
            where = "a higher folder" if level[target] > level[folder] else "a folder of the same level"
            errors.append(f"{path}: includes {chain[-1]}{through(chain)}, a full header of {where} ({target}/ "
                          f"above {folder}/); move what it needs down, or make it a hook this folder owns")

    if build:
        errors += link_errors(build, level, plevel, set(cmake))

    for e in errors:
        print(e)
    if errors:
        print(f"check_layering: {len(errors)} include(s) or link(s) break the layering of {DOC}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
