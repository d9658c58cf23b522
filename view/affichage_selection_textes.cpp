// The measurement texts of the selection display, the words they colour,
// and the digit-kind search of the moving redraw.

#include <cmath>     // fabs
#include <cstdlib>   // abs
#include <typeinfo>  // typeid
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round, pas_mod
#include "foundation/relation.h"     // log_pouce_to_10mm
#include "foundation/utile.h"        // angle_degree
#include "foundation/wutil.h"        // Real_to_pchar_format, inttopchar
#include "foundation/wutil_draw.h"   // get_color_of_remarquable_angle
#include "model/calque.h"            // TCalque
#include "model/col_plan.h"          // tcol_plan
#include "model/points.h"            // tresize
#include "model/wformes2.h"          // tforme_groupe, symmetries, Tforme_indice
#include "model/view_mapping.h"       // nom_unite_pouce
#include "view/affichage_selection.h"
#include "view/coordonnees_live.h"   // Tunite_de_lecture

namespace {


// Turns angles, factors and box sizes into display strings, supplies the ordered colour lists for
// repainting their words, and searches a drawing for digit-kind or bitmap shapes. The text
// builders work only from their arguments and a few shared unit names, and draw nothing. The shape
// search is mutually recursive: est_digitale hands a container to
// is_groupe_avec_des_formes_digitales, which calls est_digitale for the members until one matches.
std::string reel(double v, std::int32_t largeur, std::int32_t decimales) {
  char tampon[64];
  return Real_to_pchar_format(v, tampon, largeur, decimales);
}

// The longest value, -2147483648, needs 12 bytes with its terminator and so fits.
std::string entier(std::int32_t v) {
  char tampon[16];
  return inttopchar(v, tampon);
}

std::int64_t arrondi(double v) { return pas_round(v); }

// Not digital themselves: their members are searched.
bool est_un_conteneur(TForme* f) {
  // The typeid test accepts the exact group class only, so another class derived from it is not
  // opened here, whereas the two casts also accept derived classes. f must not be null, because
  // typeid on a null pointer throws.
  return typeid(*f) == typeid(tforme_groupe) || dynamic_cast<tforme_symetrie_horizontale*>(f) != nullptr ||
         dynamic_cast<Tforme_indice*>(f) != nullptr;
}

bool est_digitale(TForme* f) {
  if (f == nullptr) return false;
  // For a container the answer comes from its members alone; its own kind is not asked.
  if (est_un_conteneur(f)) return is_groupe_avec_des_formes_digitales(static_cast<tforme_groupe*>(f));
  return f->Is_a_digit_kind_forme() || f->Est_de_la_classe("Tforme_TBitMap");
}

}  // namespace

std::string Texte_de_l_angle_de_rotation(double angle) {
  const double degres = angle * 180 / std::numbers::pi;
  std::string nom;
  COLORREF couleur = 0;
  // The name is looked up by the rounded degree while the number keeps its decimals, so 44.7
  // degrees is shown as such with the name found for 45. The returned colour is not used here.
  get_color_of_remarquable_angle(static_cast<double>(arrondi(degres)), nom, couleur);
  return reel(degres, 3, 2) + " ° " + nom;
}

// The value is printed as received, so the caller passes a percentage: 150 for one and a half
// times, not 1.5.
std::string Texte_de_la_proportion(double valeur) { return reel(valeur, 3, 2) + " %"; }

std::string Texte_du_coefficient_de_redimensionnement(const tresize& r, TPoint p1, TPoint p2,
                                                      const Tunite_de_lecture& u) {
  const double cx = r.pourx, cy = r.poury;
  if (cx == 0) return "";
  std::string texte;
  const std::int64_t px = arrondi(100 * cx), py = arrondi(100 * cy);
  // The test uses rounded percentages: a factor of 9.994 gives 999 and is shown, 9.996 gives 1000
  // and drops the whole bracket, even if the other factor is small. Size and direction still
  // follow.
  if (px > -1000 && px < 1000 && py > -1000 && py < 1000)
    texte = "( " + reel(100 * cx, 3, 1) + " - " + reel(100 * cy, 3, 1) + " ) %";

  // Converting to double before subtracting avoids integer overflow for corners far apart, and
  // fabs makes the order of the corners irrelevant.
  const double w = std::fabs(double(p2.x) - p1.x), h = std::fabs(double(p2.y) - p1.y);
  std::string l, hh, fin;
  switch (u.unite) {
    case TCorrd_pixel: {
      // The corners are converted first and subtracted afterwards. When no conversion function is
      // set, the logical coordinates are used as they are.
      const TPoint a = u.en_pixels ? u.en_pixels(p1) : p1;
      const TPoint b = u.en_pixels ? u.en_pixels(p2) : p2;
      l = entier(std::abs(b.x - a.x));
      hh = entier(std::abs(b.y - a.y));
      fin = " ) Pixel";
      break;
    }
    case TCorrd_Pourcent:
      // Each side is a share of its own page dimension: a width of 500 on a page of 2000 reads 25.
      l = reel(w / u.largeur_page * 100, 3, 1);
      hh = reel(h / u.hauteur_page * 100, 3, 1);
      fin = std::string(" ) ") + kTexte_pourcent;
      break;
    case TCorrd_Twips:
      // w and h come from whole coordinates, so the cast loses no fraction.
      l = entier(static_cast<std::int32_t>(w));
      hh = entier(static_cast<std::int32_t>(h));
      fin = " ) Twips";
      break;
    case TCorrd_Pouce:
      // There are 1440 twips to the inch, so 2160 reads 1.5.
      l = reel(w / 1440, 3, 1);
      hh = reel(h / 1440, 3, 1);
      fin = " ) " + nom_unite_pouce;
      break;
    case TCorrd_Metre:
      // The same numbers as Cm: only the unit word differs.
      l = reel(log_pouce_to_10mm(w) / 100.0, 3, 1);
      hh = reel(log_pouce_to_10mm(h) / 100.0, 3, 1);
      fin = " ) mètre";
      break;
    default:
      // Tenths of a millimetre divided by 100 give centimetres: 250 becomes 2.5. Any unit without
      // its own case also ends here.
      l = reel(log_pouce_to_10mm(w) / 100.0, 3, 1);
      hh = reel(log_pouce_to_10mm(h) / 100.0, 3, 1);
      fin = " ) cm";
      break;
  }
  texte += " ( L=" + l + " ; H=" + hh + fin;

  // Adding 540 is the half turn of 180 plus a full 360 that keeps a negative angle from giving a
  // negative remainder: -90 becomes 450 and then 90, while 180 becomes 720 and then 0.
  const std::int64_t direction = arrondi(angle_degree(0, 0, p1.x - p2.x, p1.y - p2.y));
  texte += " - " + reel(static_cast<double>(pas_mod(direction + 540, std::int64_t(360))), 3, 0) + "°";
  return texte;
}

// The order is part of the result, because a later word is painted over an earlier one. The word
// pointers refer to string literals, so the list can be copied and returned freely.
std::vector<Tmot_colore> Mots_colores_de_l_information(bool sombre) {
  std::vector<Tmot_colore> mots;
  if (sombre) {
    mots = {{"%", RGB(0, 255, 0)},     {"°", RGB(0, 255, 255)}, {";", RGB(0, 255, 255)}, {"=", RGB(0, 255, 255)},
            {"mm", RGB(251, 156, 9)},  {"(", RGB(0, 255, 255)}, {")", RGB(0, 255, 255)}, {",", RGB(0, 255, 255)}};
  } else {
    mots = {{"%", RGB(0, 255, 0)},  {"°", RGB(0, 255, 0)}, {";", RGB(0, 0, 255)}, {"=", RGB(0, 0, 255)},
            {"mm", RGB(0, 255, 0)}, {"(", RGB(0, 0, 255)}, {")", RGB(0, 0, 255)}, {",", RGB(0, 255, 0)}};
  }
  const Tmot_colore communs[] = {
      {"Pouce", RGB(0, 255, 0)},      {"Twips", RGB(251, 156, 9)},    {"Pixel", RGB(0, 255, 0)},
      {"Cm", RGB(0, 255, 0)},         {"Mètre", RGB(0, 255, 0)},      {"Pourcent %", RGB(0, 255, 0)},
      {"Demi-sextile", RGB(0, 255, 0)}, {"Octile", RGB(0, 255, 255)}, {"Sextile", RGB(0, 0, 255)},
      {"Quintile", RGB(255, 0, 255)}, {"Carré", RGB(255, 0, 0)},      {"Trigone", RGB(0, 0, 255)},
      {"Bisextile", RGB(0, 0, 255)},  {"Opposition", RGB(255, 0, 0)}, {"Carré", RGB(249, 117, 96)},
  };
  mots.insert(mots.end(), std::begin(communs), std::end(communs));
  return mots;
}

std::vector<Tmot_colore> Mots_colores_du_redimensionnement(bool sombre) {
  std::vector<Tmot_colore> mots;
  if (sombre)
    mots = {{"-", RGB(0, 255, 255)},
            {";", RGB(0, 255, 255)},
            {"mm", RGB(0, 255, 0)},
            {"cm", RGB(0, 255, 0)},
            {"%", RGB(0, 255, 255)}};
  else
    mots = {{";", RGB(0, 0, 255)}, {"%", RGB(255, 0, 0)}};
  const Tmot_colore communs[] = {
      {"Pouce", RGB(0, 255, 0)}, {"Twips", RGB(251, 156, 9)},   {"Pixel", RGB(0, 255, 0)},
      {"Cm", RGB(0, 255, 0)},    {"Mètre", RGB(0, 255, 0)},     {"Pourcent %", RGB(0, 255, 0)},
      {"°", RGB(255, 0, 0)},     {"(", RGB(255, 0, 0)},         {")", RGB(255, 0, 0)},
      {",", RGB(0, 255, 0)},
  };
  // The common words come last, so a longer entry such as "Pourcent %" is painted after the lone
  // "%" and gives its sign the colour of the whole word.
  mots.insert(mots.end(), std::begin(communs), std::end(communs));
  return mots;
}

// A null or empty group counts as having none. Nested groups are followed to any depth, and the
// first match ends the search.
bool is_groupe_avec_des_formes_digitales(tforme_groupe* groupe) {
  if (groupe == nullptr) return false;
  for (std::int32_t i = 0; i < groupe->nombre_de_membres(); ++i)
    if (est_digitale(groupe->membre(i))) return true;
  return false;
}

bool is_avec_des_formes_digitales(tcol_plan* dessin) {
  if (dessin == nullptr) return false;
  try {
    for (std::int32_t c = 0; c < dessin->compte_tout_les_plans(); ++c) {
      TCalque* calque = dessin->calque(c);
      // Hidden layers are passed over, so a bitmap on one of them does not change the answer.
      if (calque == nullptr || calque->visible == 0) continue;
      for (std::int32_t i = 0; i < calque->count(); ++i)
        if (est_digitale(calque->forme(i))) return true;
    }
  } catch (...) {
    // Better the GDI path than a half-drawn GDI+ picture.
    return true;
  }
  return false;
}
