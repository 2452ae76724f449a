"""What a drawing module hands to the renderer."""

from dataclasses import dataclass

from .svg import at, box, clipped, definitions_for, join

# The view of a drawing made about the origin, as the kit's shapes are.
CENTRED = (-50, -50, 100, 100)


@dataclass
class Picture:
    """A file's name within its folder, its shown size in points, and its drawing.

    `view` is the part of the drawing that fills the picture, as (x, y, width, height); without
    one the drawing is in points from the upper left. `density` is pixels a point.
    """

    name: str
    width: float
    height: float
    drawing: str
    view: tuple = None
    density: float = 3

    def svg(self):
        drawing = join([self.drawing])
        view = " ".join(map(str, self.view or (0, 0, self.width, self.height)))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" '
                f'width="{round(self.width * self.density)}" '
                f'height="{round(self.height * self.density)}" preserveAspectRatio="none" '
                f'stroke-linecap="round" stroke-linejoin="round">\n'
                f"{definitions_for(drawing)}{drawing}</svg>\n")


def sheet(name, width, height, frames, view=CENTRED, density=3):
    """One row of equal frames, each `width` by `height` points and drawn within `view`."""
    frames = list(frames)
    left, top, across, down = view
    row = join(at(i * across, 0, clipped(box(*view), frame)) for i, frame in enumerate(frames))
    return Picture(name, width * len(frames), height, row,
                   (left, top, across * len(frames), down), density)
