#!/usr/bin/env python3
"""Checks the batches of a unity build tree (-DZIZIRE_UNITY=ON) for names
that would meet.

A unity batch is one unit made of a dozen .cpp files included one after the
other, so what one file keeps to itself (a helper in an anonymous namespace,
a `static` function or constant, a file-scope `using namespace`, a macro)
is seen by the files after it. Two such helpers of one signature fail to
compile; two of one name and different parameters compile, and a call may
then pick the other file's overload without a word. This script reads the
batches the build wrote (BUILD/unity/TARGET/unity_*.cpp) and reports,
per batch:
  - a name a file keeps to itself (anonymous namespace or `static`, written
    at column 0 as the sources are) that another file of the batch also
    defines at column 0;
  - a file-scope `using namespace` (other than std's) in a file that is not
    the last of its batch;
  - a `#define` left defined (no `#undef` in the same file) in a file that
    is not the last of its batch.
It also reports the lines of cmake/unity_alone.txt that name no file.
A file reported goes into cmake/unity_alone.txt (it then compiles alone)
or, better, its clashing helper gets one owner or a name of its own.

The scan is textual, not a compiler's: it reads definitions written at
column 0, which is how the sources are laid out (clang-format).
Prints one line per clash and exits with status 1; silent and 0 otherwise.
Usage: scripts/check_unity.py BUILD [source folder]
"""

import collections
import glob
import os
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
KEYWORDS = {
    "if", "for", "while", "switch", "return", "sizeof", "decltype", "alignof", "static_assert",
    "operator", "noexcept", "requires", "throw", "catch", "new", "delete", "defined",
}
# A function at column 0: its name just before the opening parenthesis,
# not qualified (`Classe::methode(` defines nothing local).
FUNCTION = re.compile(r"^(?!return\b|else\b|case\b|using\b|typedef\b|namespace\b|template\b|#)"
                      r"[A-Za-z_][\w:<>,*&\s]*?(?<![:\w])(\w+)\s*\(")
# A variable or constant at column 0: `const char* const kAide[] = ...`.
VARIABLE = re.compile(r"^(?:static\s+|inline\s+|thread_local\s+)*(?:constexpr|const|std::\w+|[\w:<>,]+)"
                      r"[\w:<>,*&\s]*?(?<![:\w])(\w+)\s*(?:\[[^\]]*\]\s*)*(?:=|\{[^}]*\}\s*;|;)")
TYPE = re.compile(r"^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)\s*(?:final\s*)?[:{]")
ALIAS = re.compile(r"^using\s+(\w+)\s*=")
USING_NAMESPACE = re.compile(r"^using\s+namespace\s+([\w:]+)\s*;")
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)")
UNDEF = re.compile(r"^\s*#\s*undef\s+(\w+)")


def strip_comments(text):
    """Blanks comments and string literals, keeping the lines where they are."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ")" + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def file_scope_lines(lines):
    """Yields (number, line, namespace path, inside an anonymous namespace)
    for each line that begins outside any function, class or other braces
    but those of namespaces. An anonymous namespace's names are found as its
    parent's."""
    scopes = []  # for each open brace: "", a namespace's name, or None (not a namespace)
    for number, line in enumerate(lines, 1):
        at_file_scope = None not in scopes
        anonymous = "" in scopes
        path = "::".join(s for s in scopes if s)
        opened = None
        m = re.match(r"^\s*(?:inline\s+)?namespace\s*([\w:]*)\s*\{", line)
        if m:
            opened = m.group(1)
        elif re.match(r'^\s*extern\s+"+\s*\{', line):
            opened = ""
        for c in line:
            if c == "{":
                scopes.append(opened)
                opened = None
            elif c == "}" and scopes:
                scopes.pop()
        if at_file_scope:
            yield number, line, path, anonymous


class Source:
    def __init__(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        self.local = {}      # name -> line of a function the file keeps to itself
        self.defined = {}    # name -> line of every function defined at file scope
        self.namespaces = []  # (line, namespace) of file-scope using directives
        self.macros = {}     # name -> line of macros left defined
        for number, line, path, anonymous in file_scope_lines(strip_comments(text).splitlines()):
            m = DEFINE.match(line)
            if m:
                self.macros[m.group(1)] = number
                continue
            m = UNDEF.match(line)
            if m:
                self.macros.pop(m.group(1), None)
                continue
            if not line or line[0].isspace() or line.startswith("namespace") or line.startswith("}"):
                continue
            m = USING_NAMESPACE.match(line)
            if m:
                if m.group(1) != "std" and not m.group(1).startswith("std::"):
                    self.namespaces.append((number, m.group(1)))
                continue
            is_static = bool(re.match(r"^(?:\[\[[^\]]*\]\]\s*)?static\b", line))
            # Two types, aliases or variables of one name in one scope
            # fail to compile; two functions may be overloads, and a call
            # then picks one silently: only functions are looked for.
            if TYPE.match(line) or ALIAS.match(line):
                continue
            m = FUNCTION.match(line)
            if not m or m.group(1) in KEYWORDS or "=" in line.split("(", 1)[0]:
                continue
            if line.rstrip().endswith(";") and not is_static and not anonymous:
                continue  # a declaration of something defined elsewhere
            name = (path + "::" if path else "") + m.group(1)
            self.defined.setdefault(name, number)
            if anonymous or is_static:
                self.local.setdefault(name, number)


def batches(build):
    for unit in sorted(glob.glob(os.path.join(build, "unity", "*", "unity_*.cpp"))):
        with open(unit, encoding="utf-8") as f:
            # Each file is named relative to its batch (see zizire_unity).
            here = os.path.dirname(os.path.abspath(unit))
            files = [os.path.normpath(os.path.join(here, p)) for p in INCLUDE.findall(f.read())]
        if files:
            yield unit, files


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    build = argv[1]
    top = os.path.abspath(argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    alone = os.path.join(top, "cmake", "unity_alone.txt")
    with open(alone, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#") and not os.path.exists(os.path.join(top, line)):
                problems.append(f"cmake/unity_alone.txt:{number}: {line} does not exist")
    units = list(batches(build))
    if not units:
        sys.exit(f"check_unity: {build} holds no unity batch (configured without -DZIZIRE_UNITY=ON?)")
    sources = {}
    for unit, files in units:
        for path in files:
            if path not in sources:
                sources[path] = Source(path)
        rel = lambda p: os.path.relpath(p, top)
        where = os.path.relpath(unit, build)
        for i, path in enumerate(files):
            src = sources[path]
            for name, line in sorted(src.local.items()):
                for other in files:
                    if other != path and name in sources[other].defined:
                        problems.append(f"{rel(path)}:{line}: its own `{name}` meets "
                                        f"{rel(other)}:{sources[other].defined[name]}'s in {where}")
                        break
            if i + 1 < len(files):
                for line, namespace in src.namespaces:
                    problems.append(f"{rel(path)}:{line}: `using namespace {namespace}` reaches the files "
                                    f"after it in {where}")
                for name, line in sorted(src.macros.items()):
                    problems.append(f"{rel(path)}:{line}: macro `{name}` reaches the files after it in {where}")
    for p in problems:
        print(p)
    if problems:
        print("check_unity: move each file named above into cmake/unity_alone.txt, or give its helper "
              "one owner or a name of its own (see docs/tests.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
