#!/usr/bin/env python3
"""Draws the tool palettes' pictures of the program and writes them as
24-bit BMP files:

  resources/bin/outils.bmp         the large palette's strip (3 x 6 cells of 24 x 29)
  resources/bin/big_bmp/*.bmp      the 27 big pictures of the compact palette
  resources/bin/ATOOL.bmp          the overview window's button column (170 x 205);
                                   the window writes the buttons' words itself
  resources/bin/BM_HELP.bmp        the small help picture (20 x 20)

The pictures are the project's own simple glyphs, drawn here pixel by pixel
(white background, dark strokes, the tool's accent colour). The build copies
resources/ beside the executables. Run from the source folder:

  python3 tools/tool_pictures/generer_images_outils.py
"""

import math
import os
import struct
import sys

NOIR = (30, 30, 30)
BLANC = (255, 255, 255)
BLEU = (40, 90, 200)
ROUGE = (210, 40, 40)
VERT = (40, 160, 70)
ORANGE = (251, 156, 9)
GRIS = (150, 150, 150)
JAUNE = (250, 210, 40)


class Image:
    def __init__(self, w, h, fond=BLANC):
        self.w, self.h = w, h
        self.p = [[fond] * w for _ in range(h)]

    def point(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def disque(self, x, y, r, c):
        for j in range(int(y - r) - 1, int(y + r) + 2):
            for i in range(int(x - r) - 1, int(x + r) + 2):
                if (i - x) ** 2 + (j - y) ** 2 <= r * r:
                    self.point(i, j, c)

    def ligne(self, x1, y1, x2, y2, c, e=1.0):
        n = int(max(abs(x2 - x1), abs(y2 - y1)) * 2) + 1
        for k in range(n + 1):
            t = k / n
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            if e <= 1.0:
                self.point(x, y, c)
            else:
                self.disque(x, y, e / 2, c)

    def polyligne(self, pts, c, e=1.0, fermer=False):
        for a, b in zip(pts, pts[1:] + (pts[:1] if fermer else [])):
            self.ligne(a[0], a[1], b[0], b[1], c, e)

    def polygone(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            yc = y + 0.5
            for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.point(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, e=1.0, plein=None):
        pts = [(cx + rx * math.cos(2 * math.pi * k / 64), cy + ry * math.sin(2 * math.pi * k / 64)) for k in range(64)]
        if plein:
            self.polygone(pts, plein)
        self.polyligne(pts, c, e, True)

    def rectangle(self, x1, y1, x2, y2, c, e=1.0, plein=None):
        pts = [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]
        if plein:
            self.polygone(pts, plein)
        self.polyligne(pts, c, e, True)

    def colle(self, autre, x0, y0):
        for j in range(autre.h):
            for i in range(autre.w):
                self.point(x0 + i, y0 + j, autre.p[j][i])

    def bmp(self, chemin):
        ligne = (3 * self.w + 3) & ~3
        donnees = bytearray()
        for y in range(self.h - 1, -1, -1):
            rang = bytearray()
            for r, g, b in self.p[y]:
                rang += bytes((b, g, r))
            rang += b"\0" * (ligne - len(rang))
            donnees += rang
        entete = struct.pack("<2sIHHI", b"BM", 54 + len(donnees), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(donnees), 2835, 2835, 0, 0)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, "wb") as f:
            f.write(entete + info + donnees)


def bezier(p0, p1, p2, p3, n=24):
    pts = []
    for k in range(n + 1):
        t = k / n
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return pts


def etoile(cx, cy, r1, r2, n=5):
    return [(cx + (r1 if k % 2 == 0 else r2) * math.sin(math.pi * k / n),
             cy - (r1 if k % 2 == 0 else r2) * math.cos(math.pi * k / n)) for k in range(2 * n)]


# ---- the glyphs, each drawn into a w x h box --------------------------------------------

def g_fleche(im, w, h, c=NOIR, remplir=BLANC):
    s = min(w, h * 0.8) / 24.0
    x0, y0 = w * 0.3, h * 0.15
    pts = [(0, 0), (0, 17), (4, 13), (7, 20), (10, 19), (7, 12), (12, 12)]
    pts = [(x0 + x * s, y0 + y * s) for x, y in pts]
    im.polygone(pts, remplir)
    im.polyligne(pts, c, 1.2, True)


def g_texte(im, w, h):
    s = min(w, h) / 24.0
    cx, y0 = w / 2, h * 0.2
    im.polyligne([(cx - 8 * s, y0 + 16 * s), (cx, y0), (cx + 8 * s, y0 + 16 * s)], NOIR, 2 * s)
    im.ligne(cx - 4.5 * s, y0 + 10 * s, cx + 4.5 * s, y0 + 10 * s, NOIR, 2 * s)
    im.ligne(cx + 10 * s, y0 + 2 * s, cx + 10 * s, y0 + 18 * s, BLEU, 1)


def g_loupe(im, w, h, signe="+"):
    s = min(w, h) / 24.0
    cx, cy = w * 0.42, h * 0.42
    im.ellipse(cx, cy, 7 * s, 7 * s, NOIR, 2 * s, plein=(220, 235, 255))
    im.ligne(cx + 5 * s, cy + 5 * s, cx + 11 * s, cy + 11 * s, NOIR, 3 * s)
    im.ligne(cx - 3.5 * s, cy, cx + 3.5 * s, cy, BLEU, 1.5 * s)
    if signe == "+":
        im.ligne(cx, cy - 3.5 * s, cx, cy + 3.5 * s, BLEU, 1.5 * s)


def g_cercle(im, w, h, plein):
    im.ellipse(w / 2, h / 2, w * 0.36, h * 0.34, NOIR, 1.6, plein=(ORANGE if plein else None))


def g_rectangle(im, w, h, plein):
    im.rectangle(w * 0.16, h * 0.22, w * 0.84, h * 0.78, NOIR, 1.6, plein=(ORANGE if plein else None))


def g_rectarond(im, w, h, plein):
    x1, y1, x2, y2 = w * 0.14, h * 0.22, w * 0.86, h * 0.78
    r = min(w, h) * 0.16
    pts = []
    for cx, cy, a0 in ((x2 - r, y1 + r, -90), (x2 - r, y2 - r, 0), (x1 + r, y2 - r, 90), (x1 + r, y1 + r, 180)):
        for k in range(9):
            a = math.radians(a0 + 90 * k / 8)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if plein:
        im.polygone(pts, ORANGE)
    im.polyligne(pts, NOIR, 1.6, True)


def g_arc(im, w, h):
    cx, cy, r = w * 0.5, h * 0.8, min(w, h) * 0.55
    pts = [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))) for a in range(20, 161, 5)]
    im.polyligne(pts, NOIR, 1.6)
    im.disque(pts[0][0], pts[0][1], 1.6, ROUGE)
    im.disque(pts[-1][0], pts[-1][1], 1.6, ROUGE)


def g_ligne(im, w, h):
    im.ligne(w * 0.18, h * 0.8, w * 0.82, h * 0.2, NOIR, 1.6)
    im.disque(w * 0.18, h * 0.8, 1.8, ROUGE)
    im.disque(w * 0.82, h * 0.2, 1.8, ROUGE)


def g_etoile(im, w, h, plein):
    pts = etoile(w / 2, h / 2 + 1, min(w, h) * 0.42, min(w, h) * 0.18)
    if plein:
        im.polygone(pts, JAUNE)
    im.polyligne(pts, NOIR, 1.3, True)


def g_spline(im, w, h):
    im.polyligne(bezier((w * 0.12, h * 0.75), (w * 0.3, h * 0.05), (w * 0.6, h * 1.0), (w * 0.88, h * 0.25)), NOIR, 1.6)


def g_cubic(im, w, h):
    a, b, c = (w * 0.12, h * 0.78), (w * 0.5, h * 0.05), (w * 0.88, h * 0.78)
    pts = [((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * b[0] + t * t * c[0],
            (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * b[1] + t * t * c[1]) for t in [k / 24 for k in range(25)]]
    im.polyligne([a, b, c], GRIS, 1)
    im.polyligne(pts, NOIR, 1.6)
    im.disque(b[0], b[1], 1.6, BLEU)


def g_bezier(im, w, h):
    p0, p1, p2, p3 = (w * 0.12, h * 0.75), (w * 0.2, h * 0.12), (w * 0.8, h * 0.12), (w * 0.88, h * 0.75)
    im.ligne(*p0, *p1, GRIS)
    im.ligne(*p2, *p3, GRIS)
    im.polyligne(bezier(p0, p1, p2, p3), NOIR, 1.6)
    im.disque(*p1, 1.6, BLEU)
    im.disque(*p2, 1.6, BLEU)


def g_rotation(im, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.34
    pts = [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))) for a in range(30, 331, 6)]
    im.polyligne(pts, NOIR, 1.6)
    x, y = pts[-1]
    im.polygone([(x + 4, y - 1), (x - 3, y - 4), (x - 1, y + 4)], NOIR)
    im.disque(cx, cy, 1.5, ROUGE)


def g_main(im, w, h, c=NOIR, remplir=(255, 224, 190)):
    s = min(w, h) / 18.0
    pts = [(4, 17), (2, 10), (3, 9), (5, 11), (5, 3), (7, 3), (7, 9), (7, 1), (9, 1), (9, 9), (10, 2), (12, 2),
           (12, 9), (13, 4), (15, 4), (15, 12), (13, 17)]
    pts = [(x * s, y * s) for x, y in pts]
    im.polygone(pts, remplir)
    im.polyligne(pts, c, 1, True)


def g_balais(im, w, h):
    im.ligne(w * 0.75, h * 0.08, w * 0.45, h * 0.55, (140, 90, 40), 2)
    im.polygone([(w * 0.3, h * 0.5), (w * 0.6, h * 0.62), (w * 0.45, h * 0.95), (w * 0.05, h * 0.8)], JAUNE)
    im.polyligne([(w * 0.3, h * 0.5), (w * 0.6, h * 0.62), (w * 0.45, h * 0.95), (w * 0.05, h * 0.8)], NOIR, 1, True)


def g_debut_fin(im, w, h):
    im.ligne(w * 0.2, h * 0.5, w * 0.8, h * 0.5, NOIR, 1.6)
    im.disque(w * 0.2, h * 0.5, 3, VERT)
    im.rectangle(w * 0.8 - 3, h * 0.5 - 3, w * 0.8 + 3, h * 0.5 + 3, NOIR, 1, plein=ROUGE)


def g_losange(im, w, h):
    pts = [(w / 2, h * 0.12), (w * 0.85, h / 2), (w / 2, h * 0.88), (w * 0.15, h / 2)]
    im.polygone(pts, (200, 220, 255))
    im.polyligne(pts, NOIR, 1.6, True)


def g_triangle(im, w, h):
    pts = [(w / 2, h * 0.15), (w * 0.85, h * 0.82), (w * 0.15, h * 0.82)]
    im.polyligne(pts, NOIR, 1.6, True)


def g_fleche_forme(im, w, h, actif):
    fond = ROUGE if actif else (200, 220, 255)
    pts = [(w * 0.1, h * 0.4), (w * 0.55, h * 0.4), (w * 0.55, h * 0.2), (w * 0.9, h * 0.5), (w * 0.55, h * 0.8),
           (w * 0.55, h * 0.6), (w * 0.1, h * 0.6)]
    im.polygone(pts, fond)
    im.polyligne(pts, NOIR, 1.3, True)


def g_ciseaux(im, w, h):
    im.ellipse(w * 0.3, h * 0.72, 3, 3, NOIR, 1.3)
    im.ellipse(w * 0.7, h * 0.72, 3, 3, NOIR, 1.3)
    im.ligne(w * 0.35, h * 0.62, w * 0.7, h * 0.15, NOIR, 1.4)
    im.ligne(w * 0.65, h * 0.62, w * 0.3, h * 0.15, NOIR, 1.4)


def g_sphere(im, w, h):
    im.ellipse(w / 2, h / 2, min(w, h) * 0.38, min(w, h) * 0.38, NOIR, 1.3, plein=(200, 225, 255))
    im.ellipse(w / 2, h / 2, min(w, h) * 0.38, min(w, h) * 0.14, BLEU, 1)


def g_italique(im, w, h):
    pts = [(w * 0.3, h * 0.2), (w * 0.85, h * 0.2), (w * 0.7, h * 0.8), (w * 0.15, h * 0.8)]
    im.polyligne(pts, NOIR, 1.6, True)


def g_comete(im, w, h):
    im.disque(w * 0.68, h * 0.35, 4, JAUNE)
    for k in range(4):
        im.ligne(w * 0.15, h * (0.5 + 0.08 * k), w * 0.6, h * (0.38 + 0.03 * k), ORANGE, 1)


def g_multi(im, w, h):
    im.rectangle(w * 0.15, h * 0.2, w * 0.5, h * 0.5, NOIR, 1, plein=(200, 220, 255))
    im.ellipse(w * 0.65, h * 0.62, w * 0.2, h * 0.2, NOIR, 1, plein=ORANGE)


# ---- the big pictures: name, size, glyph --------------------------------------------------

GRANDES = [
    ("arrow.bmp", 30, 45, lambda im, w, h: g_fleche(im, w, h)),
    ("texte.bmp", 31, 34, g_texte),
    ("zoomed.bmp", 31, 34, lambda im, w, h: g_loupe(im, w, h, "+")),
    ("magnify.bmp", 31, 34, lambda im, w, h: g_loupe(im, w, h, "-")),
    ("circle.bmp", 30, 29, lambda im, w, h: g_cercle(im, w, h, False)),
    ("circlefill.bmp", 30, 29, lambda im, w, h: g_cercle(im, w, h, True)),
    ("rectangle.bmp", 30, 29, lambda im, w, h: g_rectangle(im, w, h, False)),
    ("rectanglefill.bmp", 30, 29, lambda im, w, h: g_rectangle(im, w, h, True)),
    ("rectarond.bmp", 32, 29, lambda im, w, h: g_rectarond(im, w, h, False)),
    ("rectarondfill.bmp", 32, 29, lambda im, w, h: g_rectarond(im, w, h, True)),
    ("arc.bmp", 32, 29, g_arc),
    ("line.bmp", 30, 29, g_ligne),
    ("star.bmp", 32, 40, lambda im, w, h: g_etoile(im, w, h, False)),
    ("starfill.bmp", 32, 40, lambda im, w, h: g_etoile(im, w, h, True)),
    ("spline.bmp", 30, 29, g_spline),
    ("cubic.bmp", 30, 29, g_cubic),
    ("bezier.bmp", 30, 29, g_bezier),
    ("rotation.bmp", 30, 33, g_rotation),
    ("hand.bmp", 18, 17, lambda im, w, h: g_main(im, w, h)),
    ("hand_orange.bmp", 18, 17, lambda im, w, h: g_main(im, w, h, NOIR, ORANGE)),
    ("hand_hls.bmp", 18, 17, lambda im, w, h: g_main(im, w, h, (172, 172, 128), (90, 90, 60))),
    ("balais.bmp", 16, 17, g_balais),
    ("debut_fin.bmp", 30, 33, g_debut_fin),
    ("lozange.bmp", 30, 33, g_losange),
    ("fleche.bmp", 30, 33, lambda im, w, h: g_fleche_forme(im, w, h, False)),
    ("fleche_active.bmp", 30, 33, lambda im, w, h: g_fleche_forme(im, w, h, True)),
    ("triangle.bmp", 30, 33, g_triangle),
]

# The large palette's cells: (column, row) -> glyph, 24 x 29 each.
BANDE = {
    (0, 0): g_texte, (1, 0): lambda im, w, h: g_loupe(im, w, h, "+"), (2, 0): lambda im, w, h: g_fleche(im, w, h),
    (0, 1): lambda im, w, h: g_cercle(im, w, h, False), (1, 1): lambda im, w, h: g_rectangle(im, w, h, False),
    (2, 1): lambda im, w, h: g_rectarond(im, w, h, False),
    (0, 2): g_arc, (1, 2): g_ligne, (2, 2): lambda im, w, h: g_etoile(im, w, h, False),
    (0, 3): g_spline, (1, 3): g_cubic, (2, 3): g_bezier,
    (0, 4): g_rotation, (1, 4): g_sphere, (2, 4): g_italique,
    (0, 5): g_comete, (1, 5): g_ciseaux, (2, 5): g_multi,
}


FOND_APERCUS = (240, 240, 240)
CADRE_APERCUS = (190, 190, 200)

# The overview window's buttons (left, top, right, bottom), as its code has them.
BOUTONS_APERCUS = {
    "dessiner": (0, 0, 116, 22),
    "colorier": (2, 26, 104, 44),
    "colorise": (2, 45, 138, 67),
    "fil_de_fer": (0, 70, 114, 94),
    "zoom_zone": (4, 100, 160, 120),
    "tout": (6, 125, 162, 148),
    "selection": (6, 152, 136, 178),
    "deplacer": (5, 178, 142, 202),
}


def atool():
    im = Image(170, 205, FOND_APERCUS)
    for (x1, y1, x2, y2) in BOUTONS_APERCUS.values():
        im.rectangle(x1 + 1, y1 + 1, x2 - 2, y2 - 2, CADRE_APERCUS, 1.0, BLANC)

    def case(nom):
        x1, y1, x2, y2 = BOUTONS_APERCUS[nom]
        return x1 + 5, y1 + (y2 - y1) / 2  # left of the picture, middle height

    # Draw: a pencil.
    x, y = case("dessiner")
    im.polygone([(x + 2, y + 7), (x + 15, y - 6), (x + 19, y - 2), (x + 6, y + 11)], ORANGE)
    im.polyligne([(x + 2, y + 7), (x + 15, y - 6), (x + 19, y - 2), (x + 6, y + 11)], NOIR, 1.0, True)
    im.polygone([(x + 2, y + 7), (x + 6, y + 11), (x, y + 13)], NOIR)
    # Colour: the window paints its rainbow circle there.
    # Coloured display: a red disc over a blue square.
    x, y = case("colorise")
    im.rectangle(x + 6, y - 8, x + 20, y + 6, NOIR, 1.0, BLEU)
    im.ellipse(x + 7, y + 2, 7, 7, NOIR, 1.0, ROUGE)
    # Wireframe: the same outlines only.
    x, y = case("fil_de_fer")
    im.rectangle(x + 6, y - 8, x + 20, y + 6, NOIR)
    im.ellipse(x + 7, y + 2, 7, 7, NOIR)
    # Zoom on an area: a dotted area and a magnifier.
    x, y = case("zoom_zone")
    for k in range(0, 16, 3):
        im.point(x + k, y - 7, NOIR)
        im.point(x + k, y + 6, NOIR)
    for k in range(-7, 7, 3):
        im.point(x, y + k, NOIR)
        im.point(x + 15, y + k, NOIR)
    im.ellipse(x + 10, y - 1, 5, 5, NOIR, 1.5, (200, 230, 255))
    im.ligne(x + 14, y + 3, x + 19, y + 8, NOIR, 2.0)
    # Whole drawing: a frame with four arrows outwards.
    x, y = case("tout")
    im.rectangle(x + 5, y - 5, x + 15, y + 5, BLEU, 1.0)
    for (ax, ay, bx, by) in ((x + 5, y - 5, x + 1, y - 9), (x + 15, y - 5, x + 19, y - 9),
                             (x + 5, y + 5, x + 1, y + 9), (x + 15, y + 5, x + 19, y + 9)):
        im.ligne(ax, ay, bx, by, NOIR)
        im.point(bx + (1 if ax > bx else -1), by, NOIR)
        im.point(bx, by + (1 if ay > by else -1), NOIR)
    # Select: the arrow.
    x, y = case("selection")
    g_fleche_petite = [(x + 4, y - 9), (x + 4, y + 7), (x + 8, y + 3), (x + 11, y + 10), (x + 13, y + 9),
                       (x + 10, y + 2), (x + 15, y + 2)]
    im.polygone(g_fleche_petite, BLANC)
    im.polyligne(g_fleche_petite, NOIR, 1.0, True)
    # Pan: four arrows from the centre.
    x, y = case("deplacer")
    cx = x + 10
    im.ligne(cx - 9, y, cx + 9, y, VERT, 2.0)
    im.ligne(cx, y - 9, cx, y + 9, VERT, 2.0)
    for (px, py, ux, uy) in ((cx - 9, y, 1, 0), (cx + 9, y, -1, 0), (cx, y - 9, 0, 1), (cx, y + 9, 0, -1)):
        vx, vy = -uy, ux
        im.polygone([(px, py), (px + 4 * ux + 3 * vx, py + 4 * uy + 3 * vy), (px + 4 * ux - 3 * vx, py + 4 * uy - 3 * vy)], VERT)
    return im


def bm_help():
    im = Image(20, 20, FOND_APERCUS)
    im.ellipse(9.5, 9.5, 8.5, 8.5, BLEU, 1.0, BLEU)
    # A question mark in white strokes.
    im.polyligne([(6.5, 7), (7, 5), (9, 4), (11, 4), (13, 5.5), (13, 7.5), (11, 9), (10, 10.5), (10, 12)], BLANC, 1.6)
    im.disque(10, 15, 1.2, BLANC)
    return im


def main():
    racine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    sortie = os.path.normpath(os.path.join(racine, "resources", "bin"))
    for nom, w, h, dessin in GRANDES:
        im = Image(w, h)
        dessin(im, w, h)
        im.bmp(os.path.join(sortie, "big_bmp", nom))
    bande = Image(72, 174)
    for (c, r), dessin in BANDE.items():
        cellule = Image(24, 29)
        dessin(cellule, 24, 29)
        bande.colle(cellule, 24 * c, 29 * r)
    bande.bmp(os.path.join(sortie, "outils.bmp"))
    atool().bmp(os.path.join(sortie, "ATOOL.bmp"))
    bm_help().bmp(os.path.join(sortie, "BM_HELP.bmp"))
    print("écrit :", sortie, file=sys.stderr)


if __name__ == "__main__":
    main()
