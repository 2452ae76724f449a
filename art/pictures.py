"""Renders the drawings under art/pictures/<folder>/ into assets/<folder>/."""

import argparse
import fnmatch
import importlib
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
DRAWINGS = ART / "pictures"
ASSETS = ART.parent / "assets"

# A palette is used only for pictures that it renders this well; the rest would show bands.
PALETTE_QUALITY = "92-100"
QUALITY_NOT_REACHED = (98, 99)


def collect(folder):
    """Yields (path under assets/, SVG text) for every drawing of a folder."""
    for source in sorted(folder.glob("*.svg")):
        yield f"{folder.name}/{source.stem}.png", source.read_text()
    for source in sorted(folder.glob("*.py")):
        module = importlib.import_module(f"{folder.name}.{source.stem}")
        for picture in getattr(module, "pictures", list)():
            yield os.path.normpath(f"{folder.name}/{picture.name}"), picture.svg()


def run(command, given):
    return subprocess.run(command, input=given, stdout=subprocess.PIPE, check=True).stdout


def with_palette(png):
    try:
        return run(["pngquant", "--quality", PALETTE_QUALITY, "--speed", "1", "--strip",
                    "--skip-if-larger", "-"], png)
    except subprocess.CalledProcessError as error:
        if error.returncode in QUALITY_NOT_REACHED:
            return png
        raise


def render(name, svg):
    target = ASSETS / name
    target.parent.mkdir(parents=True, exist_ok=True)
    png = run(["rsvg-convert"], svg.encode())
    if target.suffix == ".jpg":
        target.write_bytes(run(["convert", "png:-", "-strip", "-sampling-factor", "1x1",
                                "-quality", "90", "jpg:-"], png))
    else:
        target.write_bytes(with_palette(png))
        subprocess.run(["optipng", "-quiet", "-o1", "-nc", "-nb", target], check=True)
    return target.stat().st_size


def may_match(folder, patterns):
    """Spares the loading of a folder when every pattern names another one."""
    return any("/" not in pattern or fnmatch.fnmatch(folder.name, pattern.split("/")[0])
               for pattern in patterns)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"],
                        help="render only these paths, such as 'effects/*' or '*egg*'")
    patterns = parser.parse_args().patterns

    sys.dont_write_bytecode = True
    sys.path.append(str(DRAWINGS))
    chosen = {}
    for folder in sorted(DRAWINGS.iterdir()):
        if not folder.is_dir() or not may_match(folder, patterns):
            continue
        for name, svg in collect(folder):
            if name in chosen:
                sys.exit(f"{name} is drawn twice")
            if any(fnmatch.fnmatch(name, pattern) for pattern in patterns):
                chosen[name] = svg
    if not chosen:
        sys.exit("no picture matches " + " ".join(patterns))

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        sizes = list(pool.map(render, chosen, chosen.values()))
    print(f"{len(sizes)} pictures, {sum(sizes) // 1024} KiB")


if __name__ == "__main__":
    main()
