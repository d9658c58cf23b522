// The deformation blocks of the native text form ("deform <kind>" ...
// "}deform"): each makes one deformation of the shape, appended to its list.

#include <memory>

#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "foundation/pascal_math.h"  // rnd
#include "model/deformation_list.h"      // metadeform
#include "model/deformations.h"          // the deformations
#include "model/fitting_deformations.h"  // the deformations fitted to a frame
#include "model/wformes.h"               // TForme

namespace {

// Whether the kind begins with `nom`, case aside for "a" to "z".
bool genre(const std::string& kind, const char* nom) {
  const std::string n = nom;
  // A kind shorter than the name cannot begin with it, and leaving here keeps kind[i] within
  // bounds in the loop.
  if (kind.size() < n.size()) return false;
  for (std::size_t i = 0; i < n.size(); ++i) {
    char a = kind[i], b = n[i];
    // Both sides are folded to capitals by subtracting 32, so 'a' (97) becomes 'A' (65). Bytes
    // outside "a" to "z", accented letters included, must match exactly.
    if (a >= 'a' && a <= 'z') a = char(a - 32);
    if (b >= 'a' && b <= 'z') b = char(b - 32);
    if (a != b) return false;
  }
  // Text after the name is accepted, so "rotation 2" still counts as "rotation".
  return true;
}

}  // namespace

// Works in three steps: find the kind on the opening line, gather values up to "}deform", then
// build the object from them. The shape is touched only by the final insert, so an early return
// leaves its list as it was.
IMPATO lecture_des_deformations(Tlecture_ato& l, TForme& forme) {
  // The current line must still be the opening one. "deform " takes 7 characters, so "deform
  // rotation" gives "rotation"; a line of 7 characters or fewer gives an empty kind, refused
  // below.
  const std::string kind = ligne_courante.size() > 7 ? ligne_courante.substr(7) : std::string();
  // Order matters because the match is on the beginning and ignores case: "sinus" also begins
  // "Sinus top", "Sinus bottom" and "Sinus double", so it has to stay after them. A new name that
  // extends another one must come before it.
  static const char* const genres[] = {"abstractive",  "rotation",   "roll",         "pitch",        "cylindrique",
                                       "Sphere",       "Sinus top",  "Sinus bottom", "Sinus double", "Round border",
                                       "italics",      "sinus",      "trapez",       "circum up",    "circum down",
                                       "dial up",      "dial down",  "dial full",    "disc up",      "disc down",
                                       "disc round",   "disc ajustable", "cylinder horizontal", "cylinder vertical"};
  std::string choisi;
  for (const char* g : genres)
    if (genre(kind, g)) {
      // Keeps the table's spelling instead of the file's, so the exact comparisons further down
      // work whatever the case in the text.
      choisi = g;
      break;
    }
  // Returns before any line of the block is consumed, so the caller's next read gets the block's
  // first inner line. The other failures come after lines have been read.
  if (choisi.empty() || choisi == "abstractive") return IMPATO_unknow_data;
  T2DPOINT_lu point;
  TRect cadre{0, 0, 0, 0};
  double rayon = 0, angle = 0, debut = 0, fin = 0, perspective = 0, inclinaison = 0;
  // -111 stands for "not given", since 0 is a usable position. A block that really states -111 is
  // therefore treated as silent.
  double horizontal = -111, vertical = -111;
  bool symetrie = false, inverse = false, absolue = false, zero = false;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (line_contain("}deform")) break;
    // The first key that matches takes the line, so the order of the tests is part of the format.
    // A repeated key overwrites the earlier value, a "value" line is consumed without effect, and
    // a line with no known key is passed over.
    if (line_contain("plot")) point = decode_point();
    else if (line_contain("radius")) rayon = decode_real();
    else if (line_contain("rect")) cadre = decode_rect();
    else if (line_contain("angle")) angle = decode_real();
    else if (line_contain("start")) debut = decode_real();
    else if (line_contain("end")) fin = decode_real();
    else if (line_contain("perpective")) perspective = decode_real();
    else if (line_contain("value")) {
    } else if (line_contain("horizontal")) horizontal = decode_real();
    else if (line_contain("vertical")) vertical = decode_real();
    else if (line_contain("Symmetry on")) symetrie = true;
    else if (line_contain("Invert on")) inverse = true;
    else if (line_contain("Absolue on")) absolue = true;
    else if (line_contain("Zero way on")) zero = true;
    else if (line_contain("symmetry")) symetrie = decode_real() != 0;
    else if (line_contain("inclinaison")) inclinaison = decode_real();
  }
  tforme_color* p = &forme;
  const std::int32_t x = point.x, y = point.y;
  std::unique_ptr<Tdeform> d;
  // One branch at most runs, and d stays null when none builds anything. Values the chosen kind
  // does not use are simply dropped.
  if (choisi == "rotation") d = std::make_unique<rotation>(p, x, y, angle, cadre);
  else if (choisi == "roll") d = std::make_unique<roulis>(p, x, y, angle, perspective);
  else if (choisi == "pitch") d = std::make_unique<tangage>(p, x, y, angle, perspective);
  else if (choisi == "Sphere") d = std::make_unique<sphere>(p, x, y, rayon);
  else if (choisi == "cylindrique") d = std::make_unique<cylindrique>(p, x, y, rayon);
  else if (choisi == "italics") d = std::make_unique<italique>(p, x, y, inclinaison, cadre);
  else if (choisi == "sinus") {
    // Both positions are required; with just one of them d stays null and the block ends as an
    // unknown deformation.
    if (horizontal != -111 && vertical != -111) {
      // The braces zero the whole record, so members not set below hold 0. Positions are rounded
      // to integers, and the flags use -1 for on and 0 for off.
      trec_sinus s{};
      s.scroll_h.Position = rnd(horizontal);
      s.scroll_v.Position = rnd(vertical);
      s.check_pisur2 = symetrie ? -1 : 0;
      s.invert_x_y = inverse ? -1 : 0;
      s.check_absolue = absolue ? -1 : 0;
      s.Check_passage_a_zero = zero ? -1 : 0;
      d = std::make_unique<Sinusoide>(p, &s, cadre);
    }
  } else if (choisi == "Sinus top") d = std::make_unique<Tsinusoide_haute>(p, cadre);
  else if (choisi == "Sinus bottom") d = std::make_unique<Tsinusoide_basse>(p, cadre);
  else if (choisi == "Sinus double") d = std::make_unique<Tsinusoide_double>(p, cadre);
  else if (choisi == "Round border") d = std::make_unique<TArrondis_cotes>(p, cadre);
  else if (choisi == "circum up") d = std::make_unique<TCircum_demi_haut>(p, cadre);
  else if (choisi == "circum down") d = std::make_unique<TCircum_demi_bas>(p, cadre);
  else if (choisi == "dial up") d = std::make_unique<TCadran_superieur>(p, cadre);
  else if (choisi == "dial down") d = std::make_unique<TCadran_inferieur>(p, cadre);
  else if (choisi == "dial full") d = std::make_unique<Tcadran_entier>(p, cadre);
  else if (choisi == "disc up") d = std::make_unique<TDisque_demi_haut>(p, cadre);
  else if (choisi == "disc down") d = std::make_unique<TDisque_demi_infe>(p, cadre);
  else if (choisi == "disc round") d = std::make_unique<TDisque_complet>(p, cadre);
  else if (choisi == "disc ajustable") d = std::make_unique<TDisque_reglable>(p, cadre, debut, fin);
  else if (choisi == "cylinder horizontal") d = std::make_unique<Tcylindrique_horizontale>(p, cadre);
  else if (choisi == "cylinder vertical") d = std::make_unique<Tcylindrique_vertical>(p, cadre);
  // The block has been read through its closing line by now, so the caller can carry on after it
  // even though nothing was added.
  if (!d) return IMPATO_unknow_deform;
  // release() gives up the unique_ptr's hold, and the list has the object from here on. The
  // shape's deforme must already point to a list.
  forme.deforme->insert(d.release());
  return IMPATO_Ok;
}
