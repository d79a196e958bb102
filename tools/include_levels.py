#!/usr/bin/env python3
"""Prints the include graph between the levels of src/ and fails on an edge that runs back up.

    tools/include_levels.py [--dot] [SRC]      (SRC defaults to the src/ beside this folder)

A level is a folder: core/base, core/templates, ... ui/controls, ... ui/app, cli, app.
Each #include "..." line of a level's files is resolved the way the build resolves it
(the file's own folder, then the include roots src/core and src/ui) and counted as an
edge to the level that holds the header. A level may include only itself and the levels
listed below it in LEVELS; anything else (up, or across between siblings) is a back edge.
A header name found at two levels is refused too: which one an include means would
depend on the order of the include roots. A core file that includes a Qt Widgets header
breaks the rule that the core knows nothing of widgets.
Exit status: 0 when the graph is clean, 1 when not, 2 on a usage error.
"""
import os
import re
import sys

# Each level and the levels it may include, lowest first. Matches the CMake targets:
# orvel_base -> orvel_templates -> orvel_packages -> orvel_shell -> orvel_export
# -> orvel_ui_controls -> orvel_ui_export, orvel_ui_packages, orvel_ui_designer -> orvel_ui_app.
CORE = ['core/base', 'core/templates', 'core/packages', 'core/shell', 'core/export']
LEVELS = {
    'core/base': [],
    'core/templates': CORE[:1],
    'core/packages': CORE[:2],
    'core/shell': CORE[:3],
    'core/export': CORE[:4],
    'ui/controls': CORE,
    'ui/export': CORE + ['ui/controls'],
    'ui/packages': CORE + ['ui/controls'],
    'ui/designer': CORE + ['ui/controls'],
    'ui/app': CORE + ['ui/controls', 'ui/export', 'ui/packages', 'ui/designer'],
    'cli': CORE,  # the command line sits beside the windows, on the core alone
    'app': CORE + ['ui/controls', 'ui/export', 'ui/packages', 'ui/designer', 'ui/app'],
}
INCLUDE_ROOTS = ['core', 'ui']
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE = ('.h', '.hpp', '.cpp', '.cc')


def qt_widget_headers():
    """The class headers of Qt Widgets (<QWidget>, <QDialog>, ...), from the installed module."""
    for root in ('/usr/include/x86_64-linux-gnu/qt6', '/usr/include/aarch64-linux-gnu/qt6', '/usr/include/qt6'):
        folder = os.path.join(root, 'QtWidgets')
        if os.path.isdir(folder):
            return {name for name in os.listdir(folder) if name.startswith('Q') and '.' not in name}
    return set()


def level_of(path, src):
    """The level a file under src belongs to, or None."""
    rel = os.path.relpath(path, src).replace(os.sep, '/')
    parts = rel.split('/')
    for depth in (2, 1):
        name = '/'.join(parts[:depth])
        if name in LEVELS and len(parts) > depth:
            return name
    return None


def resolve(name, including, src):
    """The files under src an include of `name` from `including` may mean."""
    here = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(here):
        return [here]  # the compiler looks beside the including file first
    return [p for p in (os.path.join(src, root, name) for root in INCLUDE_ROOTS) if os.path.isfile(p)]


def main(argv):
    args = [a for a in argv if not a.startswith('--')]
    flags = {a for a in argv if a.startswith('--')}
    if flags - {'--dot'} or len(args) > 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    src = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), '..', 'src'))
    widgets = qt_widget_headers()

    edges = {}  # (from, to) -> count
    problems = []
    for folder, _, files in sorted(os.walk(src)):
        for file in sorted(files):
            if not file.endswith(SOURCE):
                continue
            path = os.path.join(folder, file)
            source = level_of(path, src)
            if source is None:
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                lines = f.readlines()
            for number, line in enumerate(lines, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                where = f'{os.path.relpath(path, os.path.dirname(src))}:{number}'
                if m.group(1) == '<':
                    if source.startswith('core/') and m.group(2).split('/')[-1] in widgets:
                        problems.append(f'WIDGET IN CORE {where}: the core includes the widget header <{m.group(2)}>')
                    continue
                targets = {level_of(p, src) for p in resolve(m.group(2), path, src)} - {None}
                if len(targets) > 1:
                    problems.append(f'AMBIGUOUS {where}: "{m.group(2)}" names a header at {" and ".join(sorted(targets))}')
                    continue
                if not targets:
                    continue  # a header from outside src (a library, a generated file)
                target = targets.pop()
                if target == source:
                    continue
                edges[(source, target)] = edges.get((source, target), 0) + 1
                if target not in LEVELS[source]:
                    problems.append(f'BACK EDGE {where}: {source} includes "{m.group(2)}" of {target}, '
                                    f'which is not below it')

    if '--dot' in flags:
        print('digraph levels {\n  rankdir=BT;')
        for (a, b), n in sorted(edges.items()):
            bad = '' if b in LEVELS[a] else ', color=red'
            print(f'  "{a}" -> "{b}" [label={n}{bad}];')
        print('}')
    else:
        width = max(len(level) for level in LEVELS)
        for level in LEVELS:
            out = [f'{b} ({n})' for (a, b), n in sorted(edges.items()) if a == level]
            print(f'{level:<{width}}  -> {", ".join(out) if out else "-"}')
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
