#!/usr/bin/env python3
"""Times the launch of the real game under Xvfb, from the moment it is started.

It reads the server's copy of the screen every 2 ms and keeps each picture that differs from the one before, with its
time; it prints the times, and writes the pictures as OUT/SECONDS.png to be looked at: the launch ends at the first one
where the loading screen has left the intro story, which takes taps. Run it on cores that nothing else uses, such as
`taskset -c 11-14 tools/launch_time.py build/launch`.
"""
import argparse
import mmap
import os
import signal
import struct
import subprocess
import tempfile
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def png(path, width, height, rows):
    """`rows` are the server's: four bytes a pixel, blue first."""
    lines = []
    for row in rows:
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4][:width], row[1::4][:width], row[0::4][:width]
        lines.append(b"\0" + bytes(rgb))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(lines), 1))
                     + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("--seconds", type=float, default=4)
    parser.add_argument("--game", default=str(ROOT / "build" / "bin" / "pellmar"))
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory() as screen, tempfile.TemporaryDirectory() as data:
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp",
                                   "-fbdir", screen], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        environment = {**os.environ, "DISPLAY": ":" + server.stdout.readline().strip(), "WAYLAND_DISPLAY": "",
                       "ALSOFT_DRIVERS": "none", "ALSOFT_LOGLEVEL": "0"}
        with open(Path(screen) / "Xvfb_screen0", "rb") as file:
            dump = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
            word = lambda at: struct.unpack(">I", dump[at:at + 4])[0]
            width, height, row_bytes = word(16), word(20), word(48)
            first = word(0) + word(76) * 12
            started = time.monotonic()
            game = subprocess.Popen([options.game, "--data-dir", data, "--size", "540x960"], env=environment,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            pictures, last = [], None
            while time.monotonic() - started < options.seconds:
                pixels = dump[first:first + row_bytes * height]
                seen = time.monotonic() - started
                if (signature := zlib.crc32(pixels[::61])) != last:
                    pictures.append((seen, pixels))
                    last = signature
                time.sleep(0.002)
            game.send_signal(signal.SIGTERM)
            game.wait()
        server.terminate()
        server.wait()
    for seen, pixels in pictures:
        png(options.out / f"{seen:06.3f}.png", width, height,
            [pixels[y * row_bytes:(y + 1) * row_bytes] for y in range(height)])
    print(" ".join(f"{seen:.3f}" for seen, _ in pictures))


if __name__ == "__main__":
    main()
