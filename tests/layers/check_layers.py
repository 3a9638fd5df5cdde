#!/usr/bin/env python3
"""Reads the includes of every source under SRC and fails on one that runs against the layers of
SRC/layers.txt: a file may include headers of its own folder and of folders on lower floors only.

Usage: check_layers.py SRC
"""
import pathlib
import re
import sys

SOURCES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers(table):
    """The folders of the table with their floors, in table order."""
    layers = {}
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split()
        if len(fields) < 2 or not fields[0].isdigit():
            raise ValueError(f"{table}:{number}: a row is a floor number and a folder: {line!r}")
        if fields[1] in layers:
            raise ValueError(f"{table}:{number}: {fields[1]} stands twice")
        layers[fields[1]] = int(fields[0])
    return layers


def layer_of(path, layers):
    """The layer a path below src/ belongs to: the longest folder of the table it lies in."""
    best = None
    for folder in layers:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(src):
    """The faults found, one text each."""
    src = pathlib.Path(src)
    table = src / "layers.txt"
    layers = read_layers(table)
    faults = []
    for folder in layers:
        if not (src / folder).is_dir():
            faults.append(f"{table}: the folder {folder} does not exist")
    for file in sorted(p for p in src.rglob("*") if p.suffix in SOURCES and p.is_file()):
        relative = file.relative_to(src).as_posix()
        own = layer_of(relative, layers)
        if own is None:
            faults.append(f"src/{relative}: its folder is no layer of {table.name}")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            used = layer_of(match.group(1), layers)
            if used is None or used == own:
                continue
            if layers[used] == layers[own]:
                faults.append(f"src/{relative}:{number}: {own} includes {match.group(1)} of {used}, "
                              f"a peer on floor {layers[own]}; peers do not use each other")
            elif layers[used] > layers[own]:
                faults.append(f"src/{relative}:{number}: {own} (floor {layers[own]}) includes "
                              f"{match.group(1)} of {used} (floor {layers[used]}), a layer above it")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        faults = check(argv[1])
    except (OSError, ValueError) as error:
        print(error, file=sys.stderr)
        return 1
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) against the layers of src/layers.txt", file=sys.stderr)
        return 1
    print("every include of src/ runs down the layers of src/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
