#!/usr/bin/env python3
"""Writes the hostile PNG files of this folder (hostile-*.png): whole, valid
headers followed by one chunk whose length field declares 0x7FFFFFFF bytes
while the file ends a few bytes later. A decoder that allocates a chunk at
its declared length before reading it asks for 2 GiB per file. The kit's
tests create pictures and masks from them and the PNG fuzzer starts from
them. Run it again (from anywhere) only to remake them; the output is the
same every time. Needs nothing but Python 3.
"""
import os
import struct
import zlib

HUGE = 0x7FFFFFFF
SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def huge_chunk(kind):
    # The length field, the type and the first few bytes of a body that is
    # never there in full.
    return struct.pack(">I", HUGE) + kind + b"key\0value"


# A 2 x 2 grey picture, 8 bits: levels 0, 85 / 170, 255.
HEADER = chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 0, 0, 0, 0))
PIXELS = chunk(b"IDAT", zlib.compress(b"\x00\x00\x55\x00\xaa\xff", 9))

# Text, compressed text, international text, a colour profile, EXIF, a
# suggested palette, and an ancillary chunk no decoder knows.
BEFORE = [b"tEXt", b"zTXt", b"iTXt", b"iCCP", b"eXIf", b"sPLT", b"xaNY"]
# The same after the picture data, where only the file's end reads it.
AFTER = [b"tEXt", b"zTXt", b"sPLT", b"xaNY"]


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    for kind in BEFORE:
        name = "hostile-%s-before-data.png" % kind.decode()
        with open(name, "wb") as out:
            out.write(SIGNATURE + HEADER + huge_chunk(kind))
    for kind in AFTER:
        name = "hostile-%s-after-data.png" % kind.decode()
        with open(name, "wb") as out:
            out.write(SIGNATURE + HEADER + PIXELS + huge_chunk(kind))


if __name__ == "__main__":
    main()
