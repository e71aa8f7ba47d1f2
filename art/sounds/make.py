"""Remakes the sounds in content/sounds whose address (ui/click) matches a regex; all of them by default."""
import argparse
import importlib
import re
import sys
from pathlib import Path

from soundkit.catalog import CATALOG

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "content" / "sounds"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="")
    pattern = parser.parse_args().pattern

    for script in sorted((HERE / "recipes").glob("*.py")):
        importlib.import_module(f"recipes.{script.stem}")
    addresses = [address for address in sorted(CATALOG) if re.search(pattern, address)]
    if not addresses:
        sys.exit(f"no sound matches '{pattern}'")
    for address in addresses:
        seconds = CATALOG[address].make(OUTPUT / f"{address}.ogg")
        print(f"{address:32}{seconds:6.2f} s")


if __name__ == "__main__":
    main()
