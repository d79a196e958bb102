#!/usr/bin/env python3
"""Compares the PNG pictures of two folders pixel by pixel (tests/ui/WindowShots.cpp writes them).

    tools/compare_shots.py BEFORE AFTER

Prints each picture that is missing, changed size or differs, with the count of differing
pixels; the main window's status bar is left out, as it names the test's temporary folder.
Exit status 0 when every picture matches, 1 when not. Needs ImageMagick's convert.
"""
import os
import subprocess
import sys

STATUS_BAR_ROWS = 22


def pixels(path):
    """(width, height, RGBA bytes) of a picture."""
    size = subprocess.run(['identify', '-format', '%w %h', path], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    data = subprocess.run(['convert', path, '-depth', '8', 'rgba:-'], capture_output=True, check=True).stdout
    return width, height, data


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    before, after = argv
    names = sorted(n for n in os.listdir(before) if n.endswith('.png'))
    differ = 0
    for name in names:
        a, b = os.path.join(before, name), os.path.join(after, name)
        if not os.path.exists(b):
            print(f'missing  {name}')
            differ += 1
            continue
        with open(a, 'rb') as fa, open(b, 'rb') as fb:
            if fa.read() == fb.read():
                continue
        (wa, ha, pa), (wb, hb, pb) = pixels(a), pixels(b)
        if (wa, ha) != (wb, hb):
            print(f'size     {name}: {wa}x{ha} -> {wb}x{hb}')
            differ += 1
            continue
        rows = ha - STATUS_BAR_ROWS if name.startswith('main-') else ha
        count = sum(1 for i in range(0, rows * wa * 4, 4) if pa[i:i + 4] != pb[i:i + 4])
        if count:
            print(f'differs  {name}: {count} pixels')
            differ += 1
    print(f'{len(names)} pictures, {differ} differ')
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
