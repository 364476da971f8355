#!/usr/bin/python3
"""Draws and synthesises the media under content/.

Every package beside this script is one target, made by its `build()`. The same sources give the same files.
"""

import argparse
import importlib
from pathlib import Path


def main():
    known = sorted(path.parent.name for path in Path(__file__).parent.glob("*/__init__.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("targets", nargs="*", help=f"any of {', '.join(known)}; all of them by default")
    targets = parser.parse_args().targets or known
    if unknown := set(targets) - set(known):
        parser.error(f"no such target: {', '.join(sorted(unknown))}")
    for target in targets:
        print(f"art: {target}", flush=True)
        importlib.import_module(target).build()


if __name__ == "__main__":
    main()
