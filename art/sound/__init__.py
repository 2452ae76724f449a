"""The game's effects, music and voices, synthesised from nothing but these sources."""
