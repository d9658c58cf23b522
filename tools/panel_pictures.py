#!/usr/bin/env python3
# Draws the menu panel's pictures of "bin" (24 x 24, 24-bit BMP): today,
# new, open, save, print, export, removable drive and EXIF. Run it from the
# project folder after changing a picture; it rewrites resources/bin/bmp_*.bmp.
import struct

W = H = 24


def bmp(path, draw):
    px = [[(255, 255, 255)] * W for _ in range(H)]

    def rect(x1, y1, x2, y2, c, fill=None):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                if x in (x1, x2) or y in (y1, y2):
                    px[y][x] = c
                elif fill:
                    px[y][x] = fill

    def line(x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            px[round(y1 + (y2 - y1) * i / n)][round(x1 + (x2 - x1) * i / n)] = c

    draw(rect, line)
    row = (W * 3 + 3) // 4 * 4
    data = b''
    for y in range(H - 1, -1, -1):
        r = b''.join(bytes((b, g, rr)) for (rr, g, b) in px[y])
        data += r + b'\0' * (row - len(r))
    hdr = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(hdr + info + data)


K, B, R, G = (0, 0, 0), (0, 0, 200), (220, 0, 0), (0, 150, 0)
O, Y, C, S, WH = (251, 156, 9), (255, 230, 0), (0, 200, 255), (249, 117, 96), (255, 255, 255)


def today(rect, line):
    rect(3, 4, 20, 20, K, WH)
    rect(3, 4, 20, 8, K, R)
    for x in (7, 12, 17):
        for y in (11, 15):
            rect(x - 1, y - 1, x, y, B, B)


def nouveau(rect, line):
    rect(5, 2, 18, 21, K, WH)
    line(14, 2, 18, 6, K)
    line(14, 2, 14, 6, K)
    line(14, 6, 18, 6, K)


def ouvrir(rect, line):
    rect(2, 6, 8, 8, K, Y)
    rect(2, 8, 21, 20, K, Y)


def save(rect, line):
    rect(3, 3, 20, 20, K, B)
    rect(7, 3, 16, 9, K, WH)
    rect(6, 13, 17, 20, K, (200, 200, 200))


def printer(rect, line):
    rect(6, 2, 17, 8, K, WH)
    rect(2, 8, 21, 16, K, (160, 160, 160))
    rect(6, 14, 17, 21, K, WH)


def exporter(rect, line):
    rect(2, 4, 12, 20, K, WH)
    for i in range(5):
        line(10, 12 - i + 2, 21, 12, G)
    line(17, 8, 21, 12, G)
    line(17, 16, 21, 12, G)


def usb(rect, line):
    rect(8, 2, 15, 8, K, (200, 200, 200))
    rect(6, 8, 17, 21, K, C)


def exif(rect, line):
    rect(2, 7, 21, 19, K, (80, 80, 80))
    rect(8, 4, 14, 7, K, (80, 80, 80))
    rect(9, 10, 14, 16, O, S)


for name, f in [('bmp_today', today), ('bmp_nouveau', nouveau), ('bmp_ouvrir', ouvrir), ('bmp_save', save),
                ('bmp_print', printer), ('bmp_exporter', exporter), ('bmp_usb', usb), ('bmp_exif', exif)]:
    bmp('resources/bin/%s.bmp' % name, f)
