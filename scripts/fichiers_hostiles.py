#!/usr/bin/env python3
"""Writes the hostile picture files kept as fuzz seeds: tiny files whose
headers claim huge pictures. Every reader must refuse them from the header,
naming the size, before allocating anything for the pixels.

    python3 scripts/fichiers_hostiles.py   (writes into tests/data/fuzz/)
"""
import os
import struct
import zlib

racine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "fuzz")


def ecrire(dossier, nom, octets):
    d = os.path.join(racine, dossier)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, nom), "wb") as f:
        f.write(octets)


# GIF: 32 bytes, a logical screen and an image of 65535 x 65535.
gif = (b"GIF89a" + struct.pack("<HHBBB", 65535, 65535, 0x80, 0, 0) + bytes([0, 0, 0, 255, 255, 255])
       + b"," + struct.pack("<HHHHB", 0, 0, 65535, 65535, 0) + bytes([2, 1, 0x44]))
assert len(gif) == 32
ecrire("gif", "huge_header_65535x65535.gif", gif)

# TGA: 24-bit true colour of 65535 x 65535, 64 bytes of pixels.
tga = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, 65535, 65535, 24, 0x20) + b"\x55" * 64
ecrire("targa", "huge_header_65535x65535.tga", tga)


# PNG: a whole file (signature, IHDR, a small IDAT, IEND) claiming
# 20000 x 20000 and 100000 x 100000 (both past the memory of a picture).
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


for w, h in ((20000, 20000), (100000, 100000)):
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
    ecrire("pictures", "huge_header_%dx%d.png" % (w, h), png)

# BMP: 24-bit uncompressed of 30000 x 30000 and RLE8 of 60000 x 60000,
# each with a few bytes of data.
def bmp(w, h, bits, compression, data, palette=b""):
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, compression, 0, 2835, 2835, 0, 0)
    debut = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", debut + len(data), 0, 0, debut) + info + palette + data


ecrire("pictures", "huge_header_30000x30000.bmp", bmp(30000, 30000, 24, 0, b"\x7f" * 96))
ecrire("pictures", "huge_header_60000x60000_rle8.bmp",
       bmp(60000, 60000, 8, 1, bytes([255, 1, 0, 0, 0, 1]), b"\0\0\0\0" * 2 + b"\xff\xff\xff\0" * 254))

# TIFF: little-endian 8-bit grey of 100000 x 100000, uncompressed, one strip
# of 16 bytes.
entrees = [(256, 4, 1, 100000), (257, 4, 1, 100000), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
           (273, 4, 1, 8 + 2 + 12 * 9 + 4), (277, 3, 1, 1), (278, 4, 1, 100000), (279, 4, 1, 16)]
ifd = struct.pack("<H", len(entrees))
for tag, genre, compte, valeur in entrees:
    ifd += struct.pack("<HHI", tag, genre, compte) + (struct.pack("<HH", valeur, 0) if genre == 3 else struct.pack("<I", valeur))
tiff = b"II" + struct.pack("<HI", 42, 8) + ifd + struct.pack("<I", 0) + b"\x80" * 16
ecrire("readtiff", "huge_header_100000x100000.tif", tiff)

# A run-length BMP of 1,048,576 x 256 whose only pixel data is its end:
# its colour table (1 KB) was counted as data that could describe pixels.
ecrire("pictures", "rle8_1048576x256_palette_only.bmp",
       bmp(1048576, 256, 8, 1, bytes([0, 1]), b"\0\0\0\0" * 256))

# A run-length BMP of 4,000 x 4,000 drawn by jumps alone (0 2 255 255):
# skipped pixels cost no data.
ecrire("pictures", "rle8_4000x4000_jumps.bmp", bmp(4000, 4000, 8, 1, bytes([0, 2, 255, 255]) * 16 + bytes([0, 1]),
                                                   b"\0\0\0\0" * 256))

# A grey PNG of 9,000 x 9,000 whose rows really inflate (81 MB from 80 KB):
# the data could hold it, the memory of a picture cannot.
png = zlib.compressobj(9)
idat = b"".join(png.compress(b"\0" * 9001) for _ in range(9000)) + png.flush()
ecrire("pictures", "inflating_9000x9000_grey.png",
       b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 9000, 9000, 8, 0, 0, 0, 0))
       + chunk(b"IDAT", idat) + chunk(b"IEND", b""))

# A small PNG whose iTXt chunk declares 1.93 GB (the file ends long before),
# and one whose compressed iTXt inflates to 64 MB.
petit = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 0, 0, 0, 0)))
donnees = chunk(b"IDAT", zlib.compress(b"\0\0\0\0\0" * 4)) + chunk(b"IEND", b"")
itxt = b"iTXt" + b"Comment\0\0\0\0\0" + b"x" * 200
ecrire("pictures", "itxt_declares_1930000000.png",
       petit + struct.pack(">I", 1930000000) + itxt + struct.pack(">I", zlib.crc32(itxt) & 0xFFFFFFFF) + donnees)
ecrire("pictures", "itxt_inflates_64MB.png",
       petit + chunk(b"iTXt", b"Comment\0\1\0\0\0" + zlib.compress(b"a" * (64 << 20), 9)) + donnees)
