// The texts of the live read-outs (frame, circle, segment, point) in every
// display unit, and the read-out context of the drawing window.

#include "view/coordonnees_live.h"

#include <cmath>  // sqrt

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // log_pouce_to_10mm
#include "foundation/utile.h"        // angle_degree, distance, idistance
#include "foundation/wutil.h"        // Real_to_pchar_format, inttopchar
#include "model/font_ob2.h"          // elementlist
#include "model/noeuds_chemin.h"     // TestNode
#include "model/tforme_dessin.h"     // Tforme_dessin
#include "platform/gdi/gdi.h"        // GetDC, LPtoDP
#include "platform/win/win.h"        // ReleaseDC
#include "model/view_mapping.h"       // map_mode, nom_unite_pouce
#include "view/disque_window_base.h" // largeur_page, hauteur_page
#include "model/twmsg.h"

namespace {

// The text is built in a local buffer and handed back as a std::string, so callers can join
// several results in one expression without sharing a buffer.
std::string reel(double v, std::int32_t largeur, std::int32_t decimales) {
  char tampon[64];
  return Real_to_pchar_format(v, tampon, largeur, decimales);
}

// Sixteen characters are enough for every 32-bit value: the longest, -2147483648, takes 11 and the
// terminator one more.
std::string entier(std::int32_t v) {
  char tampon[16];
  return inttopchar(v, tampon);
}

// Tenths of a millimetre of a twips value, as the rulers count them.
double dixiemes(double twips) { return log_pouce_to_10mm(twips); }

std::int32_t arrondi(double v) { return static_cast<std::int32_t>(pas_round(v)); }

std::string paire(const std::string& a, const std::string& b) { return "(" + a + " ; " + b + ")"; }

// A point in the unit of the point and segment read-outs (one decimal).
std::string point_un_decimal(TPoint p, const Tunite_de_lecture& u) {
  // Units without a case of their own, centimetre and metre among them, fall to the default and
  // read in millimetres.
  switch (u.unite) {
    case TCorrd_pixel: {
      // The conversion may be unset, and calling an empty std::function throws; the document value
      // is then shown unconverted.
      const TPoint q = u.en_pixels ? u.en_pixels(p) : p;
      return paire(entier(q.x), entier(q.y));
    }
    case TCorrd_Pourcent:
      return paire(reel(p.x / u.largeur_page * 100, 3, 1), reel(p.y / u.hauteur_page * 100, 3, 1));
    case TCorrd_Twips: return paire(entier(p.x), entier(p.y));
    // The divisor must stay a real number: 720 twips over 1440.0 reads 0.5, while an integer
    // division would give 0.
    case TCorrd_Pouce: return paire(reel(p.x / 1440.0, 3, 1), reel(p.y / 1440.0, 3, 1));
    default: return paire(reel(dixiemes(p.x) / 10, 3, 1), reel(dixiemes(p.y) / 10, 3, 1));
  }
}

// The shape's position is the centre, and node 1, stored relative to it, lies on the circle: its
// distance from (0, 0) is the radius. When that node is missing the radius text stays empty, but
// the centre and unit are still given. The element list itself must exist, which
// Texte_du_point_de_controle checks first.
std::string cercle(Tforme_dessin* f, const Tunite_de_lecture& u) {
  const TPoint c{f->x, f->y};
  TestNode* n1 = f->get_elements()->noeud(1);
  std::string x, y, r, fin;
  switch (u.unite) {
    case TCorrd_pixel: {
      const TPoint pc = u.en_pixels ? u.en_pixels(c) : c;
      x = entier(pc.x);
      y = entier(pc.y);
      if (n1) {
        // The radius in pixels is measured between two converted points, centre and edge, so it
        // follows the zoom. The edge needs the centre added before conversion because the mapping
        // expects document coordinates.
        const TPoint bord{c.x + n1->x, c.y + n1->y};
        const TPoint pb = u.en_pixels ? u.en_pixels(bord) : bord;
        r = reel(distance(pc.x, pc.y, pb.x, pb.y), 3, 2);
      }
      fin = " Pixel";
      break;
    }
    case TCorrd_Pourcent:
      x = reel(c.x / u.largeur_page * 100, 3, 2);
      y = reel(c.y / u.hauteur_page * 100, 3, 2);
      // A length has no axis of its own, so the radius is a percentage of the page width, even
      // though y just above is one of the height.
      if (n1) r = reel(n1->distance(0, 0) / u.largeur_page * 100, 3, 2);
      fin = std::string(" ") + kTexte_pourcent;
      break;
    case TCorrd_Twips:
      x = entier(c.x);
      y = entier(c.y);
      if (n1) r = entier(idistance(0, 0, n1->x, n1->y));
      fin = " Twips";
      break;
    case TCorrd_Pouce:
      x = reel(c.x / 1440.0, 3, 2);
      y = reel(c.y / 1440.0, 3, 2);
      if (n1) r = reel(n1->distance(0, 0) / 1440, 3, 2);
      fin = " " + nom_unite_pouce;
      break;
    default:
      x = reel(dixiemes(c.x) / 10, 3, 1);
      y = reel(dixiemes(c.y) / 10, 3, 1);
      // Dividing the twips by 10 before the conversion turns its tenths of a millimetre into
      // millimetres: a radius of 1440 twips goes in as 144.
      if (n1) r = reel(log_pouce_to_10mm(n1->distance(0, 0) / 10), 3, 2);
      fin = " mm";
      break;
  }
  return "Cercle ( x = " + x + " ; y = " + y + ") rayon = " + r + fin;
}

// Both nodes are dereferenced without a test: the caller must have made sure that the path holds
// nodes 0 and 1. They are relative to the shape's position, which is added to get document points.
std::string segment(Tforme_dessin* f, const Tunite_de_lecture& u) {
  elementlist* chemin = f->get_elements();
  TestNode* p0 = chemin->noeud(0);
  TestNode* p1 = chemin->noeud(1);
  const TPoint a{f->x + p0->x, f->y + p0->y};
  const TPoint b{f->x + p1->x, f->y + p1->y};
  // The angle comes from the document points, before any unit is applied, so neither the zoom nor
  // the page's proportions change it.
  double d = angle_degree(a.x, a.y, b.x, b.y);
  // A direction a hair below 360 reads as 0, but Twips shows the angle
  // itself with its decimals.
  if (arrondi(d) == 360 && u.unite != TCorrd_Twips) d = 0;
  // Rounded after the test above, so 359.7 gives 0 here and not 360; the direction's name is
  // looked up from this same whole number.
  const std::int32_t degres = arrondi(d);
  // For example "45° Pi/4"; an angle without a name, such as 37, leaves "37° ". The pixel and
  // twips cases do not use this text.
  const std::string angle = entier(degres) + "° " + Nom_de_la_direction(degres);
  const double longueur = distance(a.x, a.y, b.x, b.y);

  std::string xa, ya, xb, yb, l, fin;
  switch (u.unite) {
    case TCorrd_pixel: {
      const TPoint pa = u.en_pixels ? u.en_pixels(a) : a;
      const TPoint pb = u.en_pixels ? u.en_pixels(b) : b;
      xa = entier(pa.x), ya = entier(pa.y), xb = entier(pb.x), yb = entier(pb.y);
      l = reel(distance(pa.x, pa.y, pb.x, pb.y), 3, 1);
      fin = " Pixel";
      break;
    }
    case TCorrd_Pourcent:
      xa = reel(a.x / u.largeur_page * 100, 3, 1), ya = reel(a.y / u.hauteur_page * 100, 3, 1);
      xb = reel(b.x / u.largeur_page * 100, 3, 1), yb = reel(b.y / u.hauteur_page * 100, 3, 1);
      // The length is compared with the page width whatever the segment's direction: on a page
      // 10000 wide and 14000 high, a vertical segment over the full height reads 140.
      l = reel(longueur / u.largeur_page * 100, 3, 1);
      fin = std::string(" ") + kTexte_pourcent + angle;
      break;
    case TCorrd_Twips:
      xa = entier(a.x), ya = entier(a.y), xb = entier(b.x), yb = entier(b.y);
      l = entier(idistance(a.x, a.y, b.x, b.y));
      fin = " Twips " + reel(d, 3, 2) + "°";
      break;
    case TCorrd_Pouce:
      xa = reel(a.x / 1440.0, 3, 1), ya = reel(a.y / 1440.0, 3, 1);
      xb = reel(b.x / 1440.0, 3, 1), yb = reel(b.y / 1440.0, 3, 1);
      l = reel(longueur / 1440, 3, 1);
      fin = " " + nom_unite_pouce + " " + angle;
      break;
    default:
      xa = reel(dixiemes(a.x) / 10, 3, 1), ya = reel(dixiemes(a.y) / 10, 3, 1);
      xb = reel(dixiemes(b.x) / 10, 3, 1), yb = reel(dixiemes(b.y) / 10, 3, 1);
      l = reel(log_pouce_to_10mm(longueur / 10), 3, 1);
      fin = " mm " + angle;
      break;
  }
  return "Segment " + paire(xa, ya) + " ; " + paire(xb, yb) + " longeur = " + l + fin;
}

std::string point(std::int32_t x, std::int32_t y, const Tunite_de_lecture& u) {
  const std::string p = point_un_decimal(TPoint{x, y}, u);
  switch (u.unite) {
    case TCorrd_pixel: return p + " Pixel";
    case TCorrd_Pourcent: return p + " " + kTexte_pourcent;
    case TCorrd_Twips: return p + " Twips";
    case TCorrd_Pouce: return p + " " + nom_unite_pouce;
    default: return p + " mm";
  }
}

}  // namespace

Tunite_de_lecture Unite_de_lecture_de_la_vue(const twmsg& ev) {
  Tunite_de_lecture u;
  u.unite = unite_affichage;
  u.largeur_page = TDisque_window_base::largeur_page();
  u.hauteur_page = TDisque_window_base::hauteur_page();
  const HWND fenetre = ev.receiver;
  const TPoint origine = ev.origine;
  const double zoom = ev.zoom_coef;
  // The window, origin and zoom are captured by value, so the conversion stays usable after the
  // event is gone, but it keeps the view as it was when the context was made. Build a new context
  // after a scroll or a zoom.
  u.en_pixels = [fenetre, origine, zoom](TPoint p) {
    HDC dc = GetDC(fenetre);
    // Without a device context the point comes back in twips, unconverted.
    if (dc == nullptr) return p;
    // The mapping must be set before LPtoDP, which converts through whatever mapping the context
    // currently holds.
    map_mode(dc, type_mode::client, origine, zoom);
    POINT q{p.x, p.y};
    LPtoDP(dc, &q, 1);
    ReleaseDC(fenetre, dc);
    return TPoint{q.x, q.y};
  };
  return u;
}

std::string Texte_du_cadre_deplace(const TRect& r, const Tunite_de_lecture& u) {
  const auto texte = [](const std::string& l, const std::string& t, const std::string& rr, const std::string& b) {
    return paire(l, t) + " " + paire(rr, b);
  };
  switch (u.unite) {
    case TCorrd_pixel: {
      const auto px = [&](TPoint p) { return u.en_pixels ? u.en_pixels(p) : p; };
      // Frame corners are given relative to the document's origin, so scrolling does not change
      // them: with the origin at pixel (40, 30), a corner at (140, 90) reads (100 ; 60). The
      // point, circle and segment texts do not subtract it.
      const TPoint zero = px(TPoint{0, 0});
      const TPoint a = px(TPoint{r.left, r.top});
      const TPoint b = px(TPoint{r.right, r.bottom});
      return texte(entier(a.x - zero.x), entier(a.y - zero.y), entier(b.x - zero.x), entier(b.y - zero.y)) +
             " Pixel";
    }
    case TCorrd_Pourcent:
      return texte(reel(r.left / u.largeur_page * 100, 3, 2), reel(r.top / u.hauteur_page * 100, 3, 2),
                   reel(r.right / u.largeur_page * 100, 3, 2), reel(r.bottom / u.hauteur_page * 100, 3, 2)) +
             " " + kTexte_pourcent;
    case TCorrd_Twips: return texte(entier(r.left), entier(r.top), entier(r.right), entier(r.bottom)) + " Twips";
    case TCorrd_Pouce:
      return texte(reel(r.left / 1440.0, 3, 2), reel(r.top / 1440.0, 3, 2), reel(r.right / 1440.0, 3, 2),
                   reel(r.bottom / 1440.0, 3, 2)) +
             " " + nom_unite_pouce;
    case TCorrd_Metre:
      return texte(reel(dixiemes(r.left) / 100, 3, 1), reel(dixiemes(r.top) / 100, 3, 1),
                   reel(dixiemes(r.right) / 100, 3, 1), reel(dixiemes(r.bottom) / 100, 3, 1)) +
             " mètre";
    default:
      return texte(reel(dixiemes(r.left) / 10, 3, 1), reel(dixiemes(r.top) / 10, 3, 1),
                   reel(dixiemes(r.right) / 10, 3, 1), reel(dixiemes(r.bottom) / 10, 3, 1)) +
             " mm";
  }
}

// Only exact whole degrees match, so the caller rounds first: 44.6 arrives as 45 and is named, 44
// is not.
std::string Nom_de_la_direction(std::int32_t degres) {
  // Angles are named as fractions of "Pi" (docs/mends.md): 90 and 270 read
  // "Pi/2" and "3*Pi/2", not the constants they were computed from.
  switch (degres) {
    case 5: return "Pi/36";
    case 10: return "Pi/18";
    case 12: return "Pi/15";
    case 15: return "Pi/12";
    case 18: return "Pi/10";
    case 30: return "Pi/6";
    case 45: return "Pi/4";
    case 60: return "Pi/3";
    case 90: return "Pi/2";
    case 180: return "Pi";
    case 225: return "5*Pi/4";
    case 270: return "3*Pi/2";
    case 315: return "7*Pi/4";
    default: return "";
  }
}

std::string Texte_du_point_de_controle(Tforme_dessin* forme, std::int32_t x, std::int32_t y,
                                       const Tunite_de_lecture& u) {
  // Any exception from the shape's queries or the text building ends in the plain point, so a drag
  // still gets a read-out. The fallback runs in the handler, so an exception from it reaches the
  // caller.
  try {
    if (forme != nullptr && forme->get_elements() != nullptr) {
      if (forme->is_un_cercle()) return cercle(forme, u);
      elementlist* chemin = forme->get_elements();
      // Exactly two nodes are required: a longer path reads as the dragged point. Both node tests
      // protect the dereferences in segment.
      if (forme->is_une_ligne() && chemin->count() == 2 && chemin->noeud(0) && chemin->noeud(1))
        return segment(forme, u);
    }
  } catch (...) {
    // A shape that cannot answer reads as the point passed in.
    return point(x, y, u);
  }
  return point(x, y, u);
}
