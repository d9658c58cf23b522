#!/usr/bin/env python3
"""Writes the program's single-stroke font "Simplex" (resources/font32/simplex.fav)
from a Hershey font file in the ".jhf" form (Debian's hershey-fonts-data,
/usr/share/hershey-fonts/futural.jhf), adding by hand the French letters and
signs of Windows-1252 that the Hershey set lacks: accented letters are the
base letter with an accent drawn here, the ligatures two letters joined, and
the guillemets, the degree sign and the euro sign are drawn here.

Usage: generer_police_baton.py futural.jhf out.fav

The text form: the display name, the four reference heights, then per glyph
the sixteen profile values, "car=" with its Windows-1252 code and its path
("Elements:" ... ":end"); the reader makes a glyph at its "car=" line with
the profile values read so far. Each stroke becomes a closed contour that goes out
and back along itself, so that filling the text draws nothing more than
stroking it. Font units: y grows downward, the top line "haute" is 0 and the
bottom line "basse" 1000.
"""
import sys

ECHELLE = 1000 / 36          # Hershey units (-18 .. 18) to font units
HAUTE, BASSE = 0, 1000
BASE = round((9 + 18) * ECHELLE)      # Hershey base line y = 9
MOYENNE = round((-5 + 18) * ECHELLE)  # x-height y = -5
APPROCHE = 2 * ECHELLE                # side bearing added to the profiles


def lire_jhf(path):
    """The glyphs of the file in order: (left, right, strokes)."""
    data = open(path, encoding="ascii").read().replace("\r", "")
    glyphs, i = [], 0
    while i < len(data):
        if data[i] == "\n":
            i += 1
            continue
        n = int(data[i + 5:i + 8])
        body, j = "", i + 8
        while len(body) < 2 * n:
            if data[j] != "\n":
                body += data[j]
            j += 1
        i = j
        left, right = ord(body[0]) - 82, ord(body[1]) - 82
        strokes, cur = [], []
        for k in range(2, len(body), 2):
            pair = body[k:k + 2]
            if pair == " R":
                if cur:
                    strokes.append(cur)
                cur = []
            else:
                cur.append((ord(pair[0]) - 82, ord(pair[1]) - 82))
        if cur:
            strokes.append(cur)
        glyphs.append((left, right, strokes))
    return glyphs


# Accents in Hershey units about x = 0, for a lower-case letter (top -5);
# a capital (top -12) takes them 6 units higher.
ACCENTS = {
    "grave": [[(-2, -11), (1, -8)]],
    "aigu": [[(2, -11), (-1, -8)]],
    "circonflexe": [[(-3, -8), (0, -11), (3, -8)]],
    "trema": [[(-3, -10), (-2, -10), (-2, -9), (-3, -9), (-3, -10)],
              [(2, -10), (3, -10), (3, -9), (2, -9), (2, -10)]],
}
CEDILLE = [[(0, 9), (0, 11), (2, 12), (1, 14), (-2, 14)]]

LETTRES = {  # Windows-1252 code: (base letter, accent)
    0xE0: ("a", "grave"), 0xE2: ("a", "circonflexe"), 0xE4: ("a", "trema"),
    0xE8: ("e", "grave"), 0xE9: ("e", "aigu"), 0xEA: ("e", "circonflexe"), 0xEB: ("e", "trema"),
    0xEE: ("i", "circonflexe"), 0xEF: ("i", "trema"),
    0xF4: ("o", "circonflexe"), 0xF6: ("o", "trema"),
    0xF9: ("u", "grave"), 0xFB: ("u", "circonflexe"), 0xFC: ("u", "trema"),
    0xFF: ("y", "trema"),
    0xC0: ("A", "grave"), 0xC2: ("A", "circonflexe"), 0xC4: ("A", "trema"),
    0xC8: ("E", "grave"), 0xC9: ("E", "aigu"), 0xCA: ("E", "circonflexe"), 0xCB: ("E", "trema"),
    0xCE: ("I", "circonflexe"), 0xCF: ("I", "trema"),
    0xD4: ("O", "circonflexe"), 0xD6: ("O", "trema"),
    0xD9: ("U", "grave"), 0xDB: ("U", "circonflexe"), 0xDC: ("U", "trema"),
    0x9F: ("Y", "trema"),
}
LIGATURES = {0x9C: ("o", "e"), 0x8C: ("O", "E"), 0xE6: ("a", "e"), 0xC6: ("A", "E")}
DESSINS = {  # drawn whole: (left, right, strokes)
    0xAB: (-8, 8, [[(-1, -4), (-5, 0), (-1, 4)], [(4, -4), (0, 0), (4, 4)]]),
    0xBB: (-8, 8, [[(1, -4), (5, 0), (1, 4)], [(-4, -4), (0, 0), (-4, 4)]]),
    0xB0: (-6, 6, [[(0, -12), (-2, -11), (-3, -9), (-2, -7), (0, -6), (2, -7), (3, -9), (2, -11), (0, -12)]]),
    0x80: (-10, 11, [[(7, -9), (5, -11), (2, -12), (0, -12), (-3, -11), (-5, -8), (-6, -4), (-6, 2), (-5, 6),
                      (-3, 8), (0, 9), (2, 9), (5, 8), (7, 6)], [(-9, -3), (3, -3)], [(-9, 1), (3, 1)]]),
}


def decale(strokes, dx, dy=0):
    return [[(x + dx, y + dy) for x, y in s] for s in strokes]


def glyphe_compose(ascii_glyphs, code):
    if code in DESSINS:
        return DESSINS[code]
    if code in LETTRES:
        lettre, accent = LETTRES[code]
        left, right, strokes = ascii_glyphs[ord(lettre)]
        if lettre == "i":  # dotless: the dot is the strokes above the x-height
            strokes = [s for s in strokes if max(y for _, y in s) > -7]
        centre = (left + right) / 2
        dy = -6 if lettre.isupper() else 0
        return left, right, strokes + decale(ACCENTS[accent], round(centre), dy)
    if code == 0xE7 or code == 0xC7:
        left, right, strokes = ascii_glyphs[ord("c" if code == 0xE7 else "C")]
        return left, right, strokes + decale(CEDILLE, round((left + right) / 2))
    if code in LIGATURES:
        a, b = LIGATURES[code]
        la, ra, sa = ascii_glyphs[ord(a)]
        lb, rb, sb = ascii_glyphs[ord(b)]
        chevauchement = 4 if a.islower() else 3
        dx = ra - lb - chevauchement
        return la, rb + dx, sa + decale(sb, dx)
    return None


def profils(left, right, strokes):
    """The eight left and right values in bands of the height HAUTE..BASSE,
    a band without strokes taking the glyph's extreme on that side."""
    pts = [p for s in strokes for p in s]
    if not pts:
        return [0] * 8, [round((right - left) * ECHELLE)] * 8
    xmin, xmax = min(x for x, _ in pts), max(x for x, _ in pts)
    hauteur = (BASSE - HAUTE) / 8
    gauche, droite = [], []
    for b in range(8):
        y0, y1 = HAUTE + b * hauteur, HAUTE + (b + 1) * hauteur
        xs = []
        for s in strokes:
            for (xa, ya), (xb, yb) in zip(s, s[1:] or s):
                if max(ya, yb) < y0 or min(ya, yb) > y1:
                    continue
                if ya == yb:
                    xs += [xa, xb]
                    continue
                for y in (max(min(ya, yb), y0), min(max(ya, yb), y1)):
                    t = (y - ya) / (yb - ya)
                    xs.append(xa + t * (xb - xa))
        gauche.append(round((min(xs) if xs else xmin) - APPROCHE))
        droite.append(round((max(xs) if xs else xmax) + APPROCHE))
    return gauche, droite


def en_unites(left, strokes):
    return [[(round((x - left) * ECHELLE), round((y + 18) * ECHELLE)) for x, y in s] for s in strokes]


def points_aplatis(strokes):
    """The points the flattening makes of the contours: a contour that
    starts on the buffer's last point does not repeat it, and closing adds
    the first point unless the contour ends on it."""
    pts = []
    for s in strokes:
        aller_retour = s + s[-2:0:-1] if len(s) > 1 else s + s
        if not pts or pts[-1] != aller_retour[0]:
            pts.append(aller_retour[0])
        pts += aller_retour[1:]
        if pts[-1] != aller_retour[0]:
            pts.append(aller_retour[0])
    return len(pts)


def elements(strokes):
    lignes = []
    for s in strokes:
        aller_retour = s + s[-2:0:-1] if len(s) > 1 else s + s
        lignes.append("point:%d,%d" % aller_retour[0])
        lignes += ["line:%d,%d" % p for p in aller_retour[1:]]
        lignes.append("poly:0,0")
    # A glyph of exactly ten flattened points reads as a missing glyph:
    # one repeated point keeps it apart.
    if points_aplatis(strokes) == 10:
        lignes.insert(1, lignes[0].replace("point:", "line:"))
    return lignes


def main():
    source, sortie = sys.argv[1], sys.argv[2]
    glyphs = lire_jhf(source)
    ascii_glyphs = {32 + i: g for i, g in enumerate(glyphs[:95])}
    codes = sorted(list(ascii_glyphs) + list(LETTRES) + list(LIGATURES) + list(DESSINS) + [0xE7, 0xC7])
    out = ["Simplex", "base=%d" % BASE, "haute=%d" % HAUTE, "moyenne=%d" % MOYENNE, "basse=%d" % BASSE]
    for code in codes:
        g = ascii_glyphs.get(code) or glyphe_compose(ascii_glyphs, code)
        left, right, strokes = g
        unites = en_unites(left, strokes)
        gauche, droite = profils(left, right, unites)
        for y in (y for s in unites for _, y in s):
            assert HAUTE <= y <= BASSE, (code, y)
        # The reader gives a glyph the profile values read before its "car=".
        for cote, valeurs in (("gauche", gauche), ("droite", droite)):
            for nom, v in zip(("a", "aa", "b", "bb", "c", "cc", "d", "dd"), valeurs):
                out.append("%s_%s=%d" % (cote, nom, v))
        out.append("car=%d" % code)
        out.append("Elements:")
        out += elements(unites)
        out.append(":end")
    with open(sortie, "w", newline="\r\n", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
