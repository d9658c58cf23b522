#!/usr/bin/env python3
# Writes cmake/code_order.txt: the functions of the program that a batch
# conversion runs, which the Release link places next to each other (see
# "Where the peak memory of a conversion goes" in docs/rendering.md). The
# kernel maps 64 kB of the program's file around each code page it loads, so
# code run by a conversion but spread over the whole program keeps most of
# the program's code resident; gathered, it fits in a few of those windows.
#
# Usage (from a Release build of the current sources, not stripped):
#   python3 scripts/code_order.py [--window] build-rel/bin/zizire [drawing.ato ...]
# With no drawings it converts the end-to-end benchmark's 1,000- and
# 10,000-shape drawings (run bench_conversion_bout_en_bout once to write
# them). Each drawing is converted with -jpg and -svg under callgrind
# (valgrind is needed here, never to build); the first run starts from an
# empty settings folder, so the code that creates the settings is listed too.
# With --window the first drawing is then opened in the drawing window and
# the window closed again (DISPLAY must name an X server with a window
# manager, e.g. Xvfb and openbox; xdotool drives it): the functions this
# adds are listed after the conversion's, so that a conversion's code stays
# together and the window's start comes next to it.
#
# Regenerate it when the start, the reading, the rendering or the writers
# change much (a stale list loses placement only: names that no longer exist
# are ignored by the link, new functions go where the link puts them).
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'cmake', 'code_order.txt')
BENCH_DIR = os.path.join(tempfile.gettempdir(), 'zizire_bench_bout_en_bout')


def functions_run(profile):
    """Names of the functions that ran, from a callgrind file."""
    names, ran = {}, set()
    define = re.compile(r'^c?fn=\((\d+)\)(?: (.*))?$')
    with open(profile, errors='replace') as f:
        for line in f:
            m = define.match(line.rstrip('\n'))
            if m:
                ident, name = m.groups()
                if name is not None:
                    names[ident] = name
                if not line.startswith('c'):
                    ran.add(ident)
    return {names[i] for i in ran if i in names}


def program_functions(program):
    """The program's functions, each with every name of its code."""
    listing = subprocess.run(['nm', '--defined-only', program], check=True,
                             capture_output=True, text=True).stdout
    at = {}
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in 'tTwW':
            at.setdefault(fields[0], []).append(fields[2])
    return {name: same for same in at.values() for name in same}


def own(names, functions):
    """The names that are the program's own functions (callgrind does not
    always tell the program's code from the libraries' once it lies outside
    `.text`), with the other names of the same code: a constructor or
    destructor that ran under its complete-object name (C1, D1) has its
    section under the base-object name (C2, D2) it aliases."""
    result = set()
    for name in names:
        result.update(functions.get(name, ()))
    return result


def run(program, arguments, home, profile, display=None):
    # With the heap's tunable already set the program does not restart
    # itself for large heap pages (valgrind cannot follow that restart); the
    # code that runs is the restarted program's.
    env = dict(os.environ, HOME=home, GLIBC_TUNABLES='glibc.malloc.hugetlb=1')
    env.pop('DISPLAY', None)
    if display:
        env['DISPLAY'] = display
    command = ['valgrind', '--tool=callgrind', '--dump-instr=no', '--demangle=no',
               '--callgrind-out-file=' + profile, program] + arguments
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if display:
        # The window's start: wait for the drawing's window, close it as a
        # user does (the window manager's Alt+F4), and let the program end.
        title = os.path.basename(arguments[-1])
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', title],
                               env=env, check=True, capture_output=True, text=True, timeout=600)
        window = found.stdout.split()[0]
        subprocess.run(['xdotool', 'windowactivate', '--sync', window, 'key', '--clearmodifiers', 'alt+F4'],
                       env=env, check=True, timeout=60)
    if child.wait(timeout=1800) != 0:
        sys.exit('%s %s failed under callgrind' % (program, ' '.join(arguments)))


def copy_to(work, drawing):
    # The outputs go beside a copy, never beside the drawing given.
    copy = os.path.join(work, os.path.basename(drawing))
    with open(drawing, 'rb') as src, open(copy, 'wb') as dst:
        dst.write(src.read())
    return copy


def main():
    arguments = sys.argv[1:]
    window = '--window' in arguments
    arguments = [a for a in arguments if a != '--window']
    if not arguments:
        sys.exit('usage: code_order.py [--window] <Release zizire> [drawing.ato ...]')
    if window and not os.environ.get('DISPLAY'):
        sys.exit('--window needs DISPLAY: an X server with a window manager (Xvfb and openbox)')
    program = arguments[0]
    drawings = arguments[1:] or [os.path.join(BENCH_DIR, 'formes_%d.ato' % n) for n in (1000, 10000)]
    for d in drawings:
        if not os.path.exists(d):
            sys.exit(d + ' is missing: run bench_conversion_bout_en_bout once, or name drawings')
    conversion, window_start = set(), set()
    with tempfile.TemporaryDirectory() as work:
        home = os.path.join(work, 'home')
        os.makedirs(home)
        runs = 0
        for d in drawings:
            copy = copy_to(work, d)
            for option in ('-jpg', '-svg'):
                runs += 1
                profile = os.path.join(work, 'run%d.out' % runs)
                run(program, [option, copy], home, profile)
                conversion |= functions_run(profile)
        if window:
            profile = os.path.join(work, 'window.out')
            run(program, [copy_to(work, drawings[0])], home, profile, os.environ['DISPLAY'])
            window_start = functions_run(profile)
    functions = program_functions(program)
    conversion = own(conversion, functions)
    window_start = own(window_start, functions) - conversion
    with open(OUT, 'w') as out:
        out.write('# The functions a batch conversion runs (-jpg and -svg of the end-to-end\n'
                  '# benchmark drawings), then those the drawing window\'s start and close\n'
                  '# add, each group placed together by the Release link in this order.\n'
                  '# Written by scripts/code_order.py; one symbol a line.\n')
        for group, names in (('[conversion]', conversion), ('[window]', window_start)):
            out.write(group + '\n')
            for name in sorted(names):
                out.write(name + '\n')
    print('%d + %d functions written to %s' % (len(conversion), len(window_start), os.path.relpath(OUT)))


if __name__ == '__main__':
    main()
