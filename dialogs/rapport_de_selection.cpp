// The measurement report of the selection information dialog.
//
// Sections: number forms; kind texts; composite kinds (group, tiling,
// bitmap...); the first block (colours and widths, texts); the path report;
// the composition that ties them together.

#include "dialogs/rapport_de_selection.h"

#include <cmath>
#include <exception>
#include <functional>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/my_math.h"       // Real_Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/trace_log.h"
#include "foundation/unity.h"         // grouped and comma forms
#include "foundation/uregedit.h"
#include "foundation/wutil.h"         // Real_to_pchar_format
#include "foundation/wutil_files.h"   // file_existe, file_size
#include "model/calque.h"
#include "model/comete.h"
#include "model/font_ob2.h"  // elementlist
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/view_mapping.h"  // Quel_est_cette_distance, Quel_est_cette_surface
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "platform/base/utf8.h"      // cp1252_to_utf8
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/sysutils.h"  // FloatToStr, FloatToStrF

// Turns the current selection of a layer into a filled Trapport_de_selection: the text to show,
// plus the colours, widths and flags that tell the dialog which fields to touch or display.
// Composer_le_rapport is the entry point; it settles the cases of no selection, several shapes and
// one shape, then sends a single shape either to rapport_composite or to premier_bloc followed by
// second_bloc. These helpers return text but also write into the shared result, so a later step
// can replace what an earlier one set. Two units are in play: `unite` comes from the caller, while
// the global unite_affichage is read where a point or a twips figure needs refining.
Tinterrupteurs_du_rapport interrupteurs_du_rapport;

namespace {

// Lengths are held in twips, 1440 to the inch, so `v * 2.54 / kPouce` gives centimetres and `v *
// 25.4 / kPouce` millimetres: 1440 twips read 2.54 cm or 25.4 mm.
constexpr double kPouce = 1440.0;
// The square of kPouce, for areas in twips²: 2073600 twips² make one square inch.
constexpr double kPouceCarre = 2073600.0;
// The section and the two key names are shared by the reading and the writing functions below.
// Changing one of these strings leaves a stored choice unread, and the switch falls back to its
// default of 0.
constexpr const char* kSection = "Préférence";
constexpr const char* kCleDisque = "Info disque en cm";
constexpr const char* kCleDiametre = "Info diamètre unité";

// ---- number forms ------------------------------------------------------------------------

std::string fixe(double v, std::int32_t largeur, std::int32_t decimales) {
  // The call passes no buffer length, so the widths and decimals asked for must stay small. The
  // zero fill leaves an empty string if nothing gets written.
  char t[128] = {0};
  Real_to_pchar_format(v, t, largeur, decimales);
  return t;
}
std::string ff(double v, int precision, int chiffres) { return FloatToStrF(v, ffFixed, precision, chiffres); }
std::string court(double v) { return FloatToStr(v); }
std::string groupe(double v) {
  // A double outside the 32-bit range has no defined conversion to std::int32_t, so the value is
  // clamped first and an infinity or NaN becomes 0. An area of 3 000 000 000 therefore shows as 2
  // 147 483 647.
  const double borne = 2147483647.0;
  const double c = std::isfinite(v) ? std::fmax(-borne, std::fmin(borne, v)) : 0.0;
  return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(pas_round(c)), true);
}
std::string virgule(double v, std::int32_t n) { return Convertir_ce_flottant_en_string(v, n); }
// The whole number a text shows, its blanks and unit left out.
double chiffres(const std::string& t) {
  // Digits are accumulated from left to right and other characters skipped, so "1 234 px" gives
  // 1234. A decimal separator is skipped too: "12,50" would give 1250, which is why the caller
  // asks for a text without decimals. A minus sign is lost.
  double v = 0;
  for (char c : t)
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
  return v;
}

// Page width in the same twips as the shapes, used for the percentage forms. It may be 0, so
// callers test it before dividing and write NAN instead.
double page_largeur() { return Rec_Taille_doc_partage.taille_ecran.x; }
double page_hauteur() { return Rec_Taille_doc_partage.taille_ecran.y; }

// True for the exact class T, not for classes derived from it, unlike dynamic_cast. The null test
// must come first, since typeid on a dereferenced null pointer throws std::bad_typeid.
template <class T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// Length in twips between two nodes of a path. Node coordinates are relative to the shape's x and
// y, but that offset cancels out in a difference. The conversion to double comes before the
// subtraction, so it cannot overflow an integer. A missing node gives 0; `elements` itself must
// not be null.
double distance_des_noeuds(Tforme_dessin* d, std::int32_t a, std::int32_t b) {
  const TestNode* p = d->elements->noeud(a);
  const TestNode* q = d->elements->noeud(b);
  if (p == nullptr || q == nullptr) return 0.0;
  return std::hypot(double(q->x) - p->x, double(q->y) - p->y);
}

// Runs one section of the report; a failure writes "—" in its place and
// goes to the usage log, so that the other sections still show.
void section(Trapport_de_selection& r, const char* nom, const std::function<void()>& f) {
  // Text that `f` appended before throwing stays in place. Sections can be nested: an inner one
  // absorbs its own failure, so the outer one carries on as if nothing had happened.
  try {
    f();
  } catch (const std::exception& e) {
    r.texte += "—";
    r.sections_en_erreur = true;
    Trace_log("Erreur", std::string("Information sur la sélection, ") + nom + " : " + e.what());
  } catch (...) {
    r.texte += "—";
    r.sections_en_erreur = true;
    Trace_log("Erreur", std::string("Information sur la sélection, ") + nom);
  }
}

// ---- composite kinds ----------------------------------------------------------------------

bool est_composite(TForme* e) {
  // Excluded before the group test because premier_bloc has a branch of its own for this type,
  // which is reached when this function returns false.
  if (dynamic_cast<tforme_buffer*>(e) != nullptr) return false;
  return dynamic_cast<tforme_groupe*>(e) != nullptr || dynamic_cast<Tforme_TBitMap*>(e) != nullptr ||
         dynamic_cast<Tforme_comete*>(e) != nullptr;
}

// Depth used to word the bitmap heading. pfCustom counts as 24 bits, and a format without a case
// of its own counts as 32.
std::int32_t bits_par_pixel(const TBitmap& b) {
  switch (b.PixelFormat()) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit: return 15;
    case pf16bit: return 16;
    case pf24bit:
    case pfCustom: return 24;
    default: return 32;
  }
}

std::string rapport_de_bitmap(Tforme_TBitMap* b, Trapport_de_selection& r) {
  std::string t;
  r.bouton_imageur = true;
  const std::int32_t bpp = bits_par_pixel(*b->BitMap);
  if (bpp == 24) t += "Bitmap 24 bits :";
  else if (bpp == 32) t += "Bitmap 32 bits :";
  else t += std::to_string(bpp) + " Bits par Pixel ";
  const double w = b->BitMap->Width(), h = b->BitMap->Height();
  t += "\r\nLargeur=" + groupe(w) + " x  Hauteur=" + groupe(h) + " Pixels\r\nAire=" + groupe(w * h) + " Pixels";
  t += "\r\nNombre de couleur=" + groupe(b->CountColors());
  const double octets = w * h * 3;
  t += "\r\nPoid en mémoire=" + groupe(octets) + " Octets ";
  // Rounds to two decimals by scaling to hundredths and back: 3 000 000 bytes give 286.1
  // hundredths, rounded to 286, shown as 2.86 Mio. Under 1 048 576 bytes the same is done in Kio,
  // so 300 000 bytes give 292.97.
  if (octets < 1048576.0)
    t += court(double(pas_round(octets / 1024 * 100)) / 100) + " Kio";
  else
    t += court(double(pas_round(octets / 1048576 * 100)) / 100) + " Mio";
  t += "\r\n";
  const std::string& nom = b->old_nom_de_l_image;
  // The stored name may point to a file that has since gone, so existence is tested before its
  // size is asked for; otherwise the file lines are left out.
  if (!nom.empty() && file_existe(nom)) t += "Un fichier de " + groupe(double(file_size(nom))) + " Octets\r\n" + nom + "\r\n";
  // The radius and pen-width edit has no meaning for a bitmap, so it is turned off here.
  r.montrer_edition = false;
  return t;
}

std::string rapport_composite(TForme* e, Trapport_de_selection& r) {
  // The specific kinds are tested before the plain group: one that derives from tforme_groupe
  // would otherwise be described as an ordinary group.
  if (auto* b = dynamic_cast<Tforme_TBitMap*>(e)) return rapport_de_bitmap(b, r);
  // A comet has no text of its own here; the report keeps just the name placed in groupe_info.
  if (dynamic_cast<Tforme_comete*>(e) != nullptr) return {};
  if (auto* p = dynamic_cast<tforme_pavage*>(e)) {
    // Size of one tile, from the initial rectangle. The tiling's full size divided by it gives the
    // columns and rows, in whole numbers: 3000 twips across with tiles of 1000 give 3, and 2900
    // give 2. A tile of zero size gives 0 instead of a division by zero.
    const std::int32_t cw = p->rect_initial.right - p->rect_initial.left;
    const std::int32_t ch = p->rect_initial.bottom - p->rect_initial.top;
    const std::int32_t w = e->rect.right - e->rect.left, h = e->rect.bottom - e->rect.top;
    return "Pavage de # " + std::to_string(p->nombre_de_membres()) + "\r\n" + std::to_string(cw != 0 ? w / cw : 0) +
           " x " + std::to_string(ch != 0 ? h / ch : 0) + " éléments";
  }
  if (auto* i = dynamic_cast<Tforme_indice*>(e)) return "Indice n° " + std::to_string(i->indice);
  if (auto* i = dynamic_cast<tforme_Interpolation*>(e))
    return "Interpolation avec un nombre d'intermédiaires égal à " + std::to_string(i->nb_forme_intermediaire);
  if (dynamic_cast<tforme_symetrie*>(e) != nullptr) return "Une symétrie";
  auto* g = dynamic_cast<tforme_groupe*>(e);
  if (g == nullptr) return {};
  std::string t = "Groupe de # " + std::to_string(g->nombre_de_membres()) + ". ";
  // An index_masque of -1 means that the group has no mask.
  if (g->index_masque != -1) t += "Masqué ";
  // Every member is visited: a shorter kind text after a long one may
  // still fit before the 90-character bound.
  for (std::int32_t k = 0; k < g->nombre_de_membres(); ++k) {
    const std::string genre = Texte_du_genre(dynamic_cast<TForme*>(g->groupe->at(k)));
    // The bound is in bytes, so an accented letter in UTF-8 counts for two, and the 5 keeps some
    // room in reserve. With 80 bytes already written, "Groupe" makes 80 + 6 + 5 = 91 and is
    // replaced by "...". The search in `t` keeps the dots from being added twice.
    if (t.size() + genre.size() + 5 < 90)
      t += genre + " ";
    else if (t.find("...") == std::string::npos)
      t += "...";
  }
  return t;
}

// ---- the first block: colours, widths, small texts ----------------------------------------

std::int32_t dixiemes(double twips) { return std::int32_t(pas_round(twips * 254.0 / 1440.0)); }

// Fills the colour and width fields of `r` and returns text for the two small text kinds alone.
// The three early returns leave the colours unknown and the width flags untouched, so the dialog
// is not told to update them.
std::string premier_bloc(TForme* e, Trapport_de_selection& r) {
  if (auto* l = dynamic_cast<tforme_little_texte*>(e)) return "Petit texte\r\nTaille=" + std::to_string(l->size);
  if (auto* l = dynamic_cast<tforme_ligne*>(e))
    return "Texte Window \r\ntypographie='" + l->fonte + "'\r\nTaille=" + std::to_string(l->size);
  if (auto* b = dynamic_cast<tforme_buffer*>(e)) {
    // Replaces the name that Composer_le_rapport has just put in groupe_info.
    r.groupe_info = "Trame " + std::to_string(b->nombrex) + "x" + std::to_string(b->nombrey) + ".";
    return {};
  }
  r.contour.couleur = e->couleur_pinceau;
  r.fond.couleur = e->brush1.lbColor;
  r.degrade.couleur = e->brush2.lbColor;
  r.contour.couleur_connue = r.fond.couleur_connue = r.degrade.couleur_connue = true;
  r.toucher_epaisseur = r.toucher_went = r.toucher_second = true;
  r.contour.montree = e->epaisseur != 0;
  // Widths are reported in tenths of a millimetre, rounded: 1440 twips give 254, and 20 twips give
  // 3.53, so 4. A zero width leaves the field at its default.
  if (e->epaisseur != 0) r.epaisseur = dixiemes(e->epaisseur);
  r.degrade.montree = e->degrader.degrader != degra_nul;
  if (e->epaisseur_went != 0) r.epaisseur_went = dixiemes(e->epaisseur_went);
  // A second pass shows the third colour box even when the shape has no gradient, so this test
  // must follow the assignment of `montree` above.
  if (e->avec_deuxieme_passage) {
    r.degrade.montree = true;
    r.epaisseur_second = dixiemes(e->epaisseur_seconde);
  }
  return {};
}

std::string rapport_de_texte(tforme_text* t) {
  const r_af& a = t->af.raf;
  const std::int32_t ilots = t->Get_number_of_ilots(), somme = t->Get_sum_of_ilots();
  std::string s = "Texte : (" + a.texte + ") Nombre de caractère = " + t->Get_texte_length() + "\r\n";
  // The plural "s" appears from 2 upwards, so 0 and 1 are both written in the singular.
  s += std::string("Caractère avec des ilot") + (ilots >= 2 ? "s" : "") + " = " + std::to_string(ilots) + ", Nb ilot" +
       (somme >= 2 ? "s" : "") + "=" + std::to_string(somme) + "\r\n";
  s += "Typographie : " + t->af.nom + "\r\nCorps : " + std::to_string(a.taille) + " Points Didot\r\n";
  s += "Proportion =  " + std::to_string(a.pourcent) + "%\r\nInclinaison = " + std::to_string(a.italique) +
       "°\r\nApproche = " + std::to_string(a.interlettre) + "%\r\n";
  if (t->avec_bordure) s += " Néon";
  if (a.sousligner) s += " Souligné";
  if (a.barrer) s += " Filet ";
  return s;
}

// ---- the path report ----------------------------------------------------------------------

std::string un_point(Tforme_dessin* d) {
  const double x = d->x, y = d->y;
  std::string s = "Un point ( ";
  auto paire = [&](const std::string& a, const std::string& b) { return a + " ; " + b + " ) "; };
  // The unit of a lone point follows the global unite_affichage and not the `unite` chosen by the
  // caller.
  switch (unite_affichage) {
    case TCorrd_Centimetre:
      return s + paire(fixe(x * 25.4 / kPouce, 6, 2), fixe(y * 25.4 / kPouce, 6, 2)) + " mm ";
    case TCorrd_Metre:
      return s + paire(fixe(x * 25.4 / kPouce, 6, 2), fixe(y * 25.4 / kPouce, 6, 2)) + " Mètre ";
    case TCorrd_Pouce: return s + paire(fixe(x / kPouce, 6, 2), fixe(y / kPouce, 6, 2)) + "Pouce ";
    case TCorrd_pixel:
      return s + paire(Quel_est_cette_distance(std::fabs(x), false, 0), Quel_est_cette_distance(std::fabs(y), false, 0)) +
             "Pixel ";
    case TCorrd_Twips: return s + paire(std::to_string(d->x), std::to_string(d->y)) + "Twips ";
    default: {
      // Percentages take x against the page width and y against its height: x = 2880 on a page
      // 11520 wide gives 25.00.
      const double pw = page_largeur(), ph = page_hauteur();
      if (pw == 0 || ph == 0) return s + paire(" NAN ", " NAN ") + "Pourcent % ";
      return s + paire(fixe(x * 100 / pw, 6, 2), fixe(y * 100 / ph, 6, 2)) + "Pourcent % ";
    }
  }
}

// Writes a twips length in the caller's unit; an unknown unit falls back to centimetres. 1440
// twips read 1.00 Pouce, 25.40 mm or 2.54 Cm.
std::string par_radio(std::int32_t unite, double twips, const char* espace_pouce = " ") {
  switch (unite) {
    case kRapport_mm: return fixe(twips * 25.4 / kPouce, 6, 2) + " mm";
    case kRapport_pouce: return fixe(twips / kPouce, 6, 2) + espace_pouce + "Pouce";
    case kRapport_twips: return std::to_string(pas_round(twips)) + " Twips";
    default: return fixe(twips * 2.54 / kPouce, 6, 2) + " Cm";
  }
}

// Worked out once by rapport_du_chemin and read by both halves of the path report, so that they
// agree on the kind of shape. `cercle` and `diametre` are never both true, and `rayon` stays 0
// unless the shape is a circle with two nodes or more.
struct Tmesures {
  bool cercle = false, diametre = false, ferme = false;
  double rayon = 0;  // circle: nodes 0 and 1
};

// Names the shape by the first test that succeeds, so the order of the tests is part of the
// result. For a circle or a disc it also takes over the edit field of `r`. A point or a line
// returns early, without the fill state and the dimensions.
std::string tete_du_chemin(Tforme_dessin* d, std::int32_t unite, const Tinterrupteurs_du_rapport& sw,
                           Trapport_de_selection& r, const Tmesures& m) {
  const std::int32_t n = d->elements->count();
  if (n == 1) return un_point(d);
  if (d->une_ligne()) {
    std::string s = "Ligne longueur = " + par_radio(unite, d->cherche_longeur());
    s += "\r\nAngle=" + fixe(d->cherche_angle(), 3, 3) + "° ";
    const TestNode* a = d->elements->noeud(0);
    const TestNode* b = d->elements->noeud(1);
    // The shape's position is added to both nodes because the intercept b depends on where the
    // line lies in the document, whereas its length and angle do not.
    double pa = 0, pb = 0;
    Real_Chercher_equation_coef_axplusb(double(d->x) + a->x, double(d->y) + a->y, double(d->x) + b->x,
                                        double(d->y) + b->y, pa, pb);
    s += "\r\n a=" + fixe(-pa, 2, 4) + " b=" + fixe(pb, 2, 4) + "\r\n";
    s += "Filet=" + court(d->epaisseur) + "\r\n";
    return s;
  }
  std::string s;
  if (m.cercle) {
    // Node 0 is the centre and node 1 lies on the circumference. Both exist here, because an empty
    // path and a single point have already returned.
    const TestNode* c = d->elements->noeud(0);
    s = "Un cercle  Centre X=" + Quel_est_cette_distance(double(d->x) + c->x, false, 2) +
        " Y= " + Quel_est_cette_distance(double(d->y) + c->y, true, 2) + "\r\nD'un rayon de ";
    const double rr = m.rayon;
    switch (unite) {
      case kRapport_cm: s += fixe(rr * 2.54 / kPouce, 6, 2) + " Cm "; break;
      case kRapport_mm: s += fixe(rr * 25.4 / kPouce, 6, 2) + " mm "; break;
      case kRapport_pouce: s += fixe(rr / kPouce, 6, 2) + " Pouce "; break;
      default: s += std::to_string(pas_round(rr)) + " Twips "; break;
    }
    // Gives the edit the radius in tenths of a millimetre (1440 twips give 254) and replaces the
    // pen-width label that Composer_le_rapport set beforehand.
    r.rayon_dixiemes = dixiemes(rr);
    r.libelle_edition = "Rayon du cercle 1/10 mm";
    r.montrer_edition = true;
  } else if (d->is_triangle_equilateral()) {
    s = "Triangle équilatéral ";
  } else if (d->is_triangle_isocele()) {
    s = "Triangle isocèle ";
  } else if (double h = 0; d->is_triangle_rectangle(h)) {
    s = "Triangle rectangle\r\nHypothénuse = ";
    switch (unite) {
      case kRapport_cm: s += " " + ff(h * 2.54 / kPouce, 8, 4) + " Cm "; break;
      case kRapport_mm: s += " " + ff(h * 25.4 / kPouce, 8, 4) + " mm "; break;
      case kRapport_twips: s += " " + groupe(h) + " Twips "; break;
      default: s += " " + ff(h / kPouce, 8, 4) + " Pouce "; break;
    }
  } else if (m.diametre) {
    s = "Diamètre \r\nRayon = " + Quel_est_cette_distance(d->calcul_rayon(), true, 2) + " ";
  } else if (d->test_si_cercle_ou_disque()) {
    const double rr = distance_des_noeuds(d, 0, 1);
    const double v = sw.disque_en_centimetres ? rr * 2.54 / kPouce : rr * 25.4 / kPouce;
    s = "Un disque rayon=" + fixe(v, 6, 2) + " Cm ";
    r.rayon_dixiemes = dixiemes(rr);
    r.libelle_edition = "Rayon du cercle 1/10 mm";
    r.montrer_edition = true;
  } else {
    // Outputs of is_rectangle, of which just `losange` is used. The call must stay on the left of
    // the &&, because it sets the flag read on the right.
    bool losange = false, carre = false, parallelogramme = false;
    if (d->test_si_rectangle_meme_incliner())
      s = "Un rectangle ";
    else if (d->test_si_ellipse())
      s = "Une ellipse ";
    else if (std::int32_t ox = 0, oy = 0; d->test_si_reactarond(ox, oy))
      s = "Un rectangle à coins arrondis ";
    else if (d->is_rectangle(losange, carre, parallelogramme) && losange)
      s = "Losange ";
    else
      s = "Dessin ";
  }
  if (m.ferme) {
    s += "Rempli(e) ";
    if (d->is_assembler()) s += "Assemblé ";
  } else {
    s += "Ouvert";
  }
  s += "\r\nDimensions = " + Quel_est_cette_distance(d->rect.right - d->rect.left, false, 2) + " x " +
       Quel_est_cette_distance(d->rect.bottom - d->rect.top, true, 2);
  return s;
}

std::string statistiques_du_chemin(Tforme_dessin* d, std::int32_t unite, const Tinterrupteurs_du_rapport& sw,
                                   const Tmesures& m) {
  std::string s;
  const std::int32_t n = d->elements->count();
  // The last node of a closed path is not counted: 5 nodes give "Polygone 4 pts." when closed and
  // 5 when open.
  const std::int32_t k = m.ferme ? n - 1 : n;
  if (n >= 3 && !m.cercle && !m.diametre) s += " \r\nPolygone " + std::to_string(k) + "  pts.\r\n";
  double A = 0, P = 0;
  std::int32_t compte = 0;
  // Fills A and P with the area and perimeter measured on the path. A circle later replaces P by
  // its theoretical value but leaves A as measured.
  d->Calcul_surface_et_perimetre(A, P, compte);
  o_listtabpt* tableaux = d->listtabpt.get();
  // The point tables may be absent or empty; S and Q then stay at 0 and the comparison lines are
  // skipped, so no false difference is shown.
  const bool avec_tableaux = tableaux != nullptr && tableaux->count() > 0;

  if (m.cercle) {
    const double rr = m.rayon, C = std::numbers::pi * rr * rr;
    // This new P is also the one written by the closing "Périmètre" line further down.
    P = 2 * std::numbers::pi * rr;  // the theoretical circumference, not the flattened outline's
    const double S = avec_tableaux ? tableaux->calcul_surface() : 0.0;
    const double Q = avec_tableaux ? double(tableaux->calcul_perimetre()) : 0.0;
    switch (unite) {
      case kRapport_cm: {
        // Lengths take the factor once and areas twice. A radius of 1440 twips gives 2.54 cm, and
        // its area 2.54² x pi, about 20.27 cm².
        const double f = 2.54 / kPouce;
        s += "\r\nRayon du cercle = " + ff(rr * f, 10, 6) + " Cm";
        s += "\r\nSurface du cercle = " + ff(C * f * f, 10, 6) + " Cm²";
        s += "\r\nPérimètre ou Circonférence = " + ff(P * f, 10, 6) + " Cm \r\n";
        if (avec_tableaux) s += " Différence = " + ff((S - C) * f * f, 10, 4) + " Cm²";
        break;
      }
      case kRapport_mm: {
        const double f = 25.4 / kPouce;
        s += "\r\nRayon du cercle = " + ff(rr * f, 10, 6) + " mm";
        s += "\r\nSurface du cercle = " + ff(C * f * f, 10, 6) + " mm²";
        s += "\r\nPérimètre = " + ff(P * f, 10, 6) + " mm \r\n";
        // A closed circle compares areas, an open one compares perimeters; the twips case makes
        // the same choice.
        if (avec_tableaux && m.ferme)
          s += " Calcul iSurface = " + ff(S * f * f, 10, 6) + " mm²\r\n Différence = " + ff((S - C) * f * f, 10, 4) +
               " mm²";
        else if (avec_tableaux)
          s += " iPérimeter = " + ff(Q * f, 10, 6) + " mm\r\n Différence ipéri = " + ff((Q - P) * f, 10, 4) + " mm ";
        break;
      }
      case kRapport_pouce:
        s += "\r\nRayon du cercle = " + ff(rr / kPouce, 8, 6) + " Pouce";
        s += "\r\nSurface du cercle = " + ff(C / kPouceCarre, 8, 6) + " Pouce²";
        s += "\r\nCirconférence du cercle = " + ff(P / kPouce, 8, 6) + " Pouce\r\n";
        break;
      default:
        s += "\r\nSurface du cercle = " + court(C) + " Tw²";
        if (avec_tableaux && m.ferme)
          s += " Surface par incrément = " + groupe(S) + " Tw² Différence de iSurface = " + ff(S - C, 8, 4) + " Tw²";
        else if (avec_tableaux)
          s += "\r\nPérimètre par incrément = " + groupe(Q) + " Twips Différence ipérimètre = " + ff(Q - P, 8, 4) +
               " Twips";
        break;
    }
  }

  if (m.diametre && n >= 2) {
    // The two nodes are the ends of the diameter, so the radius is half their distance: 2880 twips
    // apart means a radius of 1440.
    const double dd = distance_des_noeuds(d, 0, 1);
    const double aire = std::numbers::pi * (dd / 2) * (dd / 2), circ = std::numbers::pi * dd;
    const char* l1 = "\r\nDiamètre théorique = ";
    const char* l2 = "\r\nSurface théorique = ";
    const char* l3 = "\r\nCirconférence théorique = ";
    // With this switch on, the global display unit decides the form and `unite` is ignored.
    if (sw.diametre_en_unite_d_affichage) {
      s += l1 + Quel_est_cette_distance(dd, true, 2) + l2 + Quel_est_cette_surface(aire, true, 2) + l3 +
           Quel_est_cette_distance(circ, true, 2);
    } else {
      switch (unite) {
        case kRapport_cm: {
          const double f = 2.54 / kPouce;
          s += l1 + ff(dd * f, 10, 6) + " Cm" + l2 + ff(aire * f * f, 10, 6) + " Cm²" + l3 + ff(circ * f, 10, 6) +
               " Cm \r\n";
          break;
        }
        case kRapport_mm: {
          const double f = 25.4 / kPouce;
          s += l1 + court(dd * f) + " mm" + l2 + court(aire * f * f) + " mm²" + l3 + ff(circ * f, 4, 6) + " mm \r\n";
          break;
        }
        case kRapport_pouce:
          s += l1 + court(dd / kPouce) + " Pouce" + l2 + court(aire / kPouceCarre) + " Pouce²" + l3 +
               ff(circ / kPouce, 4, 6) + " Pouce\r\n";
          break;
        default:
          s += l1 + groupe(dd) + " Twips" + l2 + groupe(aire) + " Twips²" + l3 + groupe(circ) + " Twips\r\n";
          break;
      }
    }
  }

  if (m.ferme) {
    // A circle or a diameter reports its theoretical area here, another closed shape the measured
    // one. The "Surface" line below keeps the measured A, so the two figures can differ slightly
    // for a circle.
    double A2 = A;
    if (m.cercle) A2 = std::numbers::pi * m.rayon * m.rayon;
    else if (m.diametre && n >= 2) {
      const double dd = distance_des_noeuds(d, 0, 1);
      A2 = std::numbers::pi * (dd / 2) * (dd / 2);
    }
    s += "\r\nAire = ";
    // Choosing twips does not always show twips: the global unit can still turn the figure into
    // pixels or a percentage of the page.
    if (unite != kRapport_twips) {
      s += Quel_est_cette_surface(A2, true, 2);
    } else if (unite_affichage == TCorrd_pixel) {
      // Gets a pixel area through the side of a square of equal area: the side is converted to
      // whole pixels as text, read back and squared. If a side of 300 twips converts to 20 pixels,
      // 90 000 twips² give 400 Pixel². The absolute value keeps the root defined for a negative
      // area.
      const double cote = chiffres(Quel_est_cette_distance(std::sqrt(std::fabs(A2)), false, 0));
      s += fixe(cote * cote, 3, 0) + " Pixel² ";
    } else if (unite_affichage == TCorrd_Pourcent) {
      // Share of the page's area: a square of 1440 twips on a page of 14400 x 14400 gives 1.00 %.
      const double pp = page_largeur() * page_hauteur();
      s += (pp != 0 ? fixe(A2 * 100 / pp, 3, 2) : std::string(" NAN ")) + " %";
    } else {
      s += groupe(A2) + " Twips²";
    }
    if (d->is_polygone()) {
      // An output set by the call on the next line, with the sense reversed from the method's
      // name: true means concave.
      bool non_convexe = false;
      d->is_it_a_convexe_polygone(non_convexe);
      s += non_convexe ? " Concave" : " Convexe";
    }
  }

  // A zero perimeter drops this whole block, and a zero area drops just the "Surface" line.
  if (P != 0) {
    if (A != 0) s += "\r\nSurface = " + Quel_est_cette_surface(A, true, 2) + "\r\n";
    s += "Périmètre = ";
    const double w = d->rect.right - d->rect.left, h = d->rect.bottom - d->rect.top;
    switch (unite) {
      case kRapport_mm: s += virgule(P * 25.4 / kPouce, 2) + "  mm"; break;
      case kRapport_pouce: s += virgule(P / kPouce, 2) + " Pouce"; break;
      case kRapport_cm: s += virgule(P * 2.54 / kPouce, 2) + " Cm "; break;
      default:
        if (unite_affichage == TCorrd_pixel) {
          s += "Périmètre=" + Quel_est_cette_distance(P, false, 0) + " Pixel Largeur=" +
               Quel_est_cette_distance(w, false, 0) + " Pixel Hauteur=" + Quel_est_cette_distance(h, false, 0) +
               " Pixel";
        } else if (unite_affichage == TCorrd_Pourcent) {
          // The perimeter is compared with that of the page, while width and height are compared
          // with the page's own. On a page of 10000 x 14000, whose perimeter is 48000, P = 4800
          // gives 10.0 %.
          const double pw = page_largeur(), ph = page_hauteur();
          if (pw == 0 || ph == 0) {
            s += " NAN ";
          } else {
            s += fixe(P * 100 / (2 * ph + 2 * pw), 3, 1) + " % Largeur=" + fixe(w * 100 / pw, 3, 1) + "% Hauteur=" +
                 fixe(h * 100 / ph, 3, 1) + "%";
          }
        } else {
          s += groupe(P) + "  Twips";
        }
        break;
    }
  }
  return s;
}

std::string rapport_du_chemin(Tforme_dessin* d, std::int32_t unite, const Tinterrupteurs_du_rapport& sw,
                              Trapport_de_selection& r) {
  // Later steps read nodes 0 and 1 through `elements`, so a null or empty list has to stop here.
  if (d->elements == nullptr || d->elements->count() == 0) return "Dessin ";
  Tmesures m;
  m.cercle = d->is_un_cercle();
  // Tested just when the circle test has failed, which keeps the two flags exclusive.
  m.diametre = !m.cercle && d->is_un_diametre();
  m.ferme = d->is_fermer();
  if (m.cercle && d->elements->count() >= 2) m.rayon = distance_des_noeuds(d, 0, 1);
  std::string s;
  // Head and measurements are guarded separately, so a failure in one still lets the other be
  // added.
  section(r, "tête du chemin", [&] { s += tete_du_chemin(d, unite, sw, r, m); });
  section(r, "mesures du chemin", [&] { s += statistiques_du_chemin(d, unite, sw, m); });
  return s;
}

std::string second_bloc(TForme* e, std::int32_t unite, const Tinterrupteurs_du_rapport& sw, Trapport_de_selection& r) {
  if (auto* t = dynamic_cast<tforme_text*>(e)) return rapport_de_texte(t);
  if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(e)) {
    std::string liste;  // Windows-1252 bytes, one a character
    // Stops at 13 characters. One byte stands for one character until the conversion below, so
    // size() is a true character count; converting inside the loop would make accented letters
    // count for more.
    if (b->une_collection != nullptr)
      for (std::int32_t i = 0; i < b->une_collection->count() && liste.size() < 13; ++i)
        if (auto* c = dynamic_cast<Tun_carac*>(b->une_collection->at(i))) liste += char(c->car);
    return "Texte : (" + platform::cp1252_to_utf8(liste) + ")";
  }
  if (auto* d = dynamic_cast<Tforme_dessin*>(e)) return rapport_du_chemin(d, unite, sw, r);
  // Kinds without measurements of their own get their name, or an empty text when Texte_du_genre
  // does not know them.
  return Texte_du_genre(e);
}

}  // namespace

// ---- switches -------------------------------------------------------------------------------

void Lire_les_interrupteurs_du_rapport() {
  // A missing key reads as 0, so both switches are off by default, and a nonzero value counts as
  // on. Composer_le_rapport does not read this global: its caller passes the switches in.
  interrupteurs_du_rapport.disque_en_centimetres = RegGetPrivateProfileInt(kSection, kCleDisque, 0) != 0;
  interrupteurs_du_rapport.diametre_en_unite_d_affichage = RegGetPrivateProfileInt(kSection, kCleDiametre, 0) != 0;
}

void Ecrire_les_interrupteurs_du_rapport() {
  RegWritePrivateProfileInt(kSection, kCleDisque, interrupteurs_du_rapport.disque_en_centimetres ? 1 : 0);
  RegWritePrivateProfileInt(kSection, kCleDiametre, interrupteurs_du_rapport.diametre_en_unite_d_affichage ? 1 : 0);
}

// ---- kind texts -------------------------------------------------------------------------------

std::string Texte_du_genre(TForme* f) {
  if (f == nullptr) return {};
  if (auto* d = dynamic_cast<Tforme_dessin*>(f)) {
    // Must precede the node count, because a circle given by its centre and one point on it has
    // two nodes and would be called "Ligne".
    if (d->is_un_cercle()) return "Un cercle ";
    return d->elements != nullptr && d->elements->count() == 2 ? "Ligne " : "Dessin ";
  }
  if (dynamic_cast<tforme_text*>(f) != nullptr) return "Texte ";
  if (dynamic_cast<TForme_bloc_de_true_type*>(f) != nullptr) return "Texte Window ";
  if (auto* i = dynamic_cast<Tforme_indice*>(f)) return "Indice n° " + std::to_string(i->indice);
  if (dynamic_cast<tforme_pavage*>(f) != nullptr) return "Pavage";
  if (dynamic_cast<tforme_Interpolation*>(f) != nullptr) return "Interpolation";
  if (dynamic_cast<tforme_symetrie*>(f) != nullptr) return "Une symétrie";
  // An exact type match: a class derived from the group and not named above goes on to the later
  // tests instead of being called "Groupe".
  if (est<tforme_groupe>(f)) return "Groupe";
  if (dynamic_cast<Tforme_comete*>(f) != nullptr) return "Comète";
  // From here the drawn shapes are matched by exact type, so those derived from tformedk reach
  // their own line instead of being named disc or torus.
  if (est<tformedk>(f)) return static_cast<tformedk*>(f)->bool_disque ? "Disque" : "Tore";
  if (est<tformedb_floodfill>(f)) return "Remplir";
  if (est<tformedk_rect_inimitable>(f)) return "Rect inimitable";
  if (est<tformedk_evolution_lune>(f)) return "Lune";
  if (est<tformedk_demisphere>(f)) return "Demi-sphère";
  if (est<tformedk_spirale>(f)) return "Spirale";
  if (est<tformedk_goute_deau_inscrit>(f)) return "Goutte d'eau";
  if (est<tformedk_bomber_vertical>(f) || est<tformedk_bomber_horizontal>(f)) return "Rectangle bombé";
  if (est<tformedk_piston_vertical>(f) || est<tformedk_piston_horizontal>(f)) return "Piston";
  if (est<tformedk_bras_vertical>(f) || est<tformedk_bras_horizontal>(f)) return "Rectangle bras";
  if (est<tformedk_palier_vertical>(f) || est<tformedk_palier_horizontal>(f)) return "Palier";
  if (est<tformedk_nucleaire>(f)) return static_cast<tformedk_nucleaire*>(f)->helice ? "Hélice" : "Nucléaire";
  if (est<tformedb_arbo>(f)) return "Arbre";
  if (est<tformedk_raycircle>(f)) return "Rayon";
  if (est<tforme_bicubic>(f)) return "Bicubique";
  if (auto* b = dynamic_cast<Tforme_TBitMap*>(f)) {
    // The width becomes a double before the product, so a large picture cannot overflow an
    // integer. 2000 x 1500 gives 3.000 Méga-pixels, and 9 000 000 bytes at three a pixel give 8789
    // Kio, the fraction being cut.
    const double px = double(b->BitMap->Width()) * b->BitMap->Height();
    return "image \r\nRésolution " + ff(px / 1e6, 4, 3) + " Méga-pixel" + (px > 1 ? "s" : "") + " \r\n" +
           std::to_string(std::int64_t(px * 3) / 1024) + " Kio\r\n";
  }
  // An unknown kind gives an empty text, which adds a lone space to a group's list.
  return {};
}

// Gives the bare number without its unit, which the caller has to show. 1440 twips become 25.40,
// 1.00 or 2.54, or the grouped whole number in twips; an unknown unit means centimetres.
std::string Valeur_de_coordonnee(std::int32_t twips, std::int32_t unite) {
  switch (unite) {
    case kRapport_mm: return fixe(twips * 25.4 / kPouce, 8, 2);
    case kRapport_pouce: return fixe(twips / kPouce, 8, 2);
    case kRapport_twips: return Convertir_ce_numerique_en_string_separer_par_des_points(twips, true);
    default: return fixe(twips * 2.54 / kPouce, 8, 2);
  }
}

// ---- the composition --------------------------------------------------------------------------

Trapport_de_selection Composer_le_rapport(TCalque* calque, std::int32_t unite, const Tinterrupteurs_du_rapport& sw) {
  Trapport_de_selection r;
  // Without a layer the result keeps its defaults, and `compose`, set on the next line, tells a
  // caller whether a report was really made.
  if (calque == nullptr) return r;
  r.compose = true;
  r.contour.montree = false;
  r.fond.montree = true;
  r.degrade.montree = true;
  TForme* e = nullptr;
  std::int32_t n = 0;
  // Nothing can be reported without the selection itself, so a failure here ends the report,
  // unlike the sections below.
  try {
    e = calque->first_selection();
    n = calque->col_select != nullptr ? calque->col_select->Count() : 0;
  } catch (...) {
    r.texte = "—";
    r.sections_en_erreur = true;
    return r;
  }
  r.forme_selec = e;
  r.bouton_imageur = dynamic_cast<Tforme_TBitMap*>(e) != nullptr;

  if (n == 0) {
    r.texte = "Aucune sélection";
    return r;
  }
  if (n > 1) {
    r.toucher_epaisseur = r.toucher_went = true;
    r.contour.montree = r.fond.montree = r.degrade.montree = false;
    // The count includes entries whose shape cannot be found, although the sums below skip them.
    r.texte = "Nombre d'élément = " + std::to_string(n) + "/" + std::to_string(calque->count()) + " Sélectionnés";
    section(r, "sommes", [&] {
      double aire = 0, perimetre = 0;
      bool trouve = false;
      for (std::int32_t i = 0; i < n; ++i) {
        tindex* t = calque->col_select->At(i);
        // The selection holds positions in the layer, not shapes; a position without a shape is
        // skipped.
        TForme* f = t != nullptr ? calque->forme(t->pos) : nullptr;
        if (f == nullptr) continue;
        trouve = true;
        aire += f->calcul_surface();
        perimetre += f->Calcul_perimetre();
      }
      // If no shape was found, the count line stands alone instead of being followed by sums of
      // zero.
      if (!trouve) return;
      std::string& s = r.texte;
      s += " \r\nSomme des Aires = ";
      switch (unite) {
        case kRapport_mm:
          // 645.16 is 25.4², the square millimetres in a square inch: 2073600 twips² give 645.16
          // mm². The centimetre case divides this by 100 and shows 6.45.
          s += virgule(aire * 645.16 / kPouceCarre, 2) + " mm²\r\nSomme des Périmètres =" +
               virgule(perimetre * 25.4 / kPouce, 2) + " mm";
          break;
        case kRapport_twips:
          s += virgule(aire, 3) + " Twips²\r\nSomme des Périmètres = " + groupe(perimetre) + " Twips";
          break;
        case kRapport_pouce:
          s += virgule(aire / kPouceCarre, 3) + " Pouce au carré\r\nSomme des Périmètres =  " +
               virgule(perimetre / kPouce, 2) + " Pouce";
          break;
        default:
          s += virgule(aire / kPouceCarre * 645.16 / 100, 2) + " cm² \r\nSomme des Périmètres = " +
               virgule(perimetre * 2.54 / kPouce, 2) + " Cm";
          break;
      }
    });
    return r;
  }
  // One entry is selected but the layer returns no shape for it: the text stays empty and the
  // colour boxes are hidden.
  if (e == nullptr) {
    r.montrer_edition = false;
    r.toucher_went = true;
    r.contour.montree = r.fond.montree = r.degrade.montree = false;
    return r;
  }
  // One element. The radius / pen-width edit serves every element but a
  // bitmap: its label says which value it takes.
  if (dynamic_cast<Tforme_TBitMap*>(e) == nullptr) {
    // A default that the path report replaces with the radius label for a circle or a disc, so it
    // must be set before the sections run.
    r.libelle_edition = "Épaisseur en Twips";
    r.montrer_edition = true;
  }
  r.groupe_info = std::string("Nom \"") + e->name + "\"";
  // A composite has no single pen or brush to show, so it gets its description and returns before
  // the colour and measurement sections.
  if (est_composite(e)) {
    r.lignes_appliquees = false;
    r.toucher_epaisseur = r.toucher_went = r.toucher_second = true;
    section(r, "composition", [&] { r.texte += rapport_composite(e, r); });
    return r;
  }
  // Colours and measurements are separate sections: if one fails, the other still fills its part.
  // Their order sets the order of the text.
  section(r, "couleurs et épaisseurs", [&] { r.texte += premier_bloc(e, r); });
  section(r, "mesures", [&] { r.texte += second_bloc(e, unite, sw, r); });
  return r;
}
