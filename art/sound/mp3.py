"""Writes MP3 files with lame and reads them back with libsndfile, as the game does."""

import ctypes
import subprocess
import tempfile
import wave

import numpy as np

from .dsp import RATE


class _Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")
    ]


def write(path, sound):
    """lame's own header tells the decoder how much padding to drop, which keeps loops gapless."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as file:
            file.setparams((sound.size // len(sound), 4, RATE, 0, "NONE", ""))
            file.writeframes(np.round(np.clip(sound, -1, 1) * (2**31 - 1)).astype("<i4").tobytes())
        options = ["--quiet", "--noreplaygain", "-V", "2", "--resample", str(RATE // 1000)]
        subprocess.run(["lame", *options, source.name, path], check=True)


def read(path):
    """The samples, one column for each channel."""
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    library.sf_readf_float.restype = ctypes.c_int64
    info, read_mode = _Info(), 0x10
    file = ctypes.c_void_p(library.sf_open(bytes(path), read_mode, ctypes.byref(info)))
    if not file:
        raise OSError(f"{path} does not decode")
    sound = np.zeros((info.frames, info.channels), np.float32)
    buffer = sound.ctypes.data_as(ctypes.c_void_p)
    frames = library.sf_readf_float(file, buffer, ctypes.c_int64(info.frames))
    library.sf_close(file)
    if frames != info.frames or info.rate != RATE:
        raise OSError(f"{path} decodes to {frames} of {info.frames} frames at {info.rate} Hz")
    return sound.astype(float)
