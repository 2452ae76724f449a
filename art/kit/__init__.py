"""What all drawings share. Every drawing function returns a piece of SVG as a string."""
