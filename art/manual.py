"""Renders the manual into assets/manual/. Run it after pictures.py: it shows the game's own art."""

import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from pictures import ASSETS, DRAWINGS, run

JPEG = ["-strip", "-sampling-factor", "2x2", "-interlace", "Plane", "-quality", "60"]


def render(picture):
    target = ASSETS / "manual" / picture.name
    target.parent.mkdir(exist_ok=True)
    png = run(["rsvg-convert"], picture.svg().encode())
    subprocess.run(["convert", "png:-", *JPEG, target], input=png, check=True)
    return target.stat().st_size


def main():
    sys.dont_write_bytecode = True
    sys.path.append(str(DRAWINGS))  # A page is framed like the game's panels.
    from pages.lessons import LESSONS
    from pages.page import page

    pages = [page(f"ins_page{number}.jpg", lesson) for number, lesson in enumerate(LESSONS, 1)]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        sizes = list(pool.map(render, pages))
    print(f"{len(sizes)} manual pages, {sum(sizes) // 1024} KiB")


if __name__ == "__main__":
    main()
