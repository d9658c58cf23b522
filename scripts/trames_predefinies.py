# Writes the program's 64 predefined patterns (the folder "Predefinit" that
# the pattern editor, the speckle effect and the hatching dialog's pixel
# motifs read): 32 x 32 pixels, 24-bit BMP, named bitmap_<j>_<i>.bmp; row 0
# black on white, row 1 the same figures shifted by 16, in colour.
# Usage: python3 scripts/trames_predefinies.py resources/Predefinit
import struct, sys, os, math
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
def bmp(path, px):
    rows = []
    for y in range(31, -1, -1):
        r = b''.join(struct.pack('<BBB', px[y][x][2], px[y][x][1], px[y][x][0]) for x in range(32))
        rows.append(r)
    data = b''.join(rows)
    hdr = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, 32, 32, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, 'wb').write(hdr + info + data)
white, black = (255, 255, 255), (0, 0, 0)
def motif(f, fg=black, bg=white):
    return [[fg if f(x, y) else bg for x in range(32)] for y in range(32)]
formes = [
    lambda x, y: y % 4 == 0,                       # horizontal lines
    lambda x, y: x % 4 == 0,                       # vertical lines
    lambda x, y: (x + y) % 6 == 0,                 # diagonals
    lambda x, y: (x - y) % 6 == 0,
    lambda x, y: x % 6 == 0 or y % 6 == 0,         # grid
    lambda x, y: (x + y) % 6 == 0 or (x - y) % 6 == 0,  # diamonds
    lambda x, y: x % 4 == 0 and y % 4 == 0,        # sparse dots
    lambda x, y: x % 2 == 0 and y % 2 == 0,        # dense dots
    lambda x, y: (x + y) % 2 == 0,                 # checker pixels
    lambda x, y: (x // 8 + y // 8) % 2 == 0,       # checker cells
    lambda x, y: y % 8 == 0 or (x + (8 if (y // 8) % 2 else 0)) % 16 == 0,  # bricks
    lambda x, y: (x - 16) ** 2 + (y - 16) ** 2 < 100,  # disc
    lambda x, y: abs(math.hypot(x - 16, y - 16) - 10) < 1.5,  # ring
    lambda x, y: ((x % 8) - 4) ** 2 + ((y % 8) - 4) ** 2 < 5,  # polka
    lambda x, y: (y + int(3 * math.sin(x * math.pi / 8))) % 8 == 0,  # waves
    lambda x, y: abs(x - 16) + abs(y - 16) < 12,   # diamond
    lambda x, y: y % 8 < 4,                        # thick stripes
    lambda x, y: x % 8 < 4,
    lambda x, y: (x + y) % 8 < 3,
    lambda x, y: (x - y) % 8 < 3,
    lambda x, y: (x * 7 + y * 13) % 11 == 0,       # speckle
    lambda x, y: (x * x + y * 3) % 17 == 0,
    lambda x, y: (x // 4) % 2 == 0 and (y // 4) % 2 == 0,
    lambda x, y: abs((x % 16) - 8) == (y % 16) // 2 or y % 16 == 15,  # triangles
    lambda x, y: (x % 8 == 0) != (y % 8 == 0),
    lambda x, y: max(abs(x - 16), abs(y - 16)) in (4, 9, 14),  # nested squares
    lambda x, y: int(math.hypot(x - 16, y - 16)) % 4 == 0,      # rings
    lambda x, y: (x & y) == 0,                                 # lattice
    lambda x, y: (x ^ y) % 5 == 0,
    lambda x, y: (y % 16 < 8) == (x % 16 < 8) and (x + y) % 2 == 0,
    lambda x, y: y == 16 or x == 16,                           # cross
    lambda x, y: x == y or x == 31 - y,                        # saltire
]
couleurs = [((0, 0, 160), (255, 255, 210)), ((160, 0, 0), (255, 230, 230)), ((0, 120, 0), (230, 255, 230)),
            ((120, 60, 0), (255, 240, 200))]
for j in range(32):
    bmp(os.path.join(out, 'bitmap_%d_0.bmp' % j), motif(formes[j]))
    fg, bg = couleurs[j % 4]
    bmp(os.path.join(out, 'bitmap_%d_1.bmp' % j), motif(formes[(j + 16) % 32], fg, bg))
