// The style record: the current drawing attributes, copy and destruction,
// the name, the small static operations and the selection forwarders. The
// constructor with its defaults is in tforme_color_defaults.cpp.

#include "model/tforme_color.h"

#include <algorithm>  // max, copy_n
#include <cstring>    // strnlen, memcpy

#include "model/index_color.h"      // T_Col_point_couleur, T_Col_ligne_epaisseur
#include "model/style_selection.h"  // the selection painters of a styled element

// ---- current drawing attributes -----------------------------------------------
// The two gradient brushes are with the colour buttons
// (framework/brosses_courantes.cpp).

tagLOGBRUSH brosse_troisieme_courante{0, 0, 0};
std::uint32_t couleur_pinceau_courante = 0;
std::uint32_t couleur_laser_courante = 255;
std::uint8_t extremite_courante = 1;
std::unique_ptr<T_Col_point_couleur> col_point_couleur_degrade;
std::uint8_t transparence_par_defaut = 255;
bool attributs_suivent_la_selection = true;

// ---- copy and destruction ---------------------------------------------------------

namespace {

metalist* copie_de_liste(const metalist* source) {
  if (source == nullptr) return nullptr;
  auto* copy = new metalist();
  // Foreach_Clone only reads the source; the design did not mark it const.
  const_cast<metalist*>(source)->Foreach_Clone(copy);
  return copy;
}

template <class List>
std::unique_ptr<List> copie_de_stops(const std::unique_ptr<List>& source) {
  return source ? std::unique_ptr<List>(source->clone()) : nullptr;
}

}  // namespace

tforme_color::tforme_color(const tforme_color& o) : Trectangle(o.rect) {
  visible = o.visible;
  texture = o.texture;

  std::copy_n(o.name, TAILLE_NOM_FORME, name);
  show_rect_cadre = o.show_rect_cadre;
  show_rect_cadre_avec_cette_couleur = o.show_rect_cadre_avec_cette_couleur;
  brush1 = o.brush1;
  brush2 = o.brush2;
  brush3 = o.brush3;
  couleur_pinceau = o.couleur_pinceau;
  couleur_vecteur = o.couleur_vecteur;
  longeur_vecteur = o.longeur_vecteur;
  Case_afficher_le_vecteur = o.Case_afficher_le_vecteur;
  Case_fermer_le_triangle = o.Case_fermer_le_triangle;
  switch_marqueur = o.switch_marqueur;
  liste_marqueur.reset(copie_de_liste(o.liste_marqueur.get()));
  style_line = o.style_line;
  second_Style_line = o.second_Style_line;
  epaisseur = o.epaisseur;
  epaisseur_went = o.epaisseur_went;
  epaisseur_seconde = o.epaisseur_seconde;
  rop2 = o.rop2;
  remplissage = o.remplissage;
  fond = o.fond;
  avec_deuxieme_passage = o.avec_deuxieme_passage;
  extremiter_circulaire = o.extremiter_circulaire;
  valeur_numerique_du_dessin_du_rayon = o.valeur_numerique_du_dessin_du_rayon;
  couleur_numerique_du_dessin_des_cercles = o.couleur_numerique_du_dessin_des_cercles;
  check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = o.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel;
  with_regular_circle_on_the_rozo = o.with_regular_circle_on_the_rozo;
  with_circle_who_as_diameter_of = o.with_circle_who_as_diameter_of;
  Dans_ce_cas_afficher_une_division_concentrique = o.Dans_ce_cas_afficher_une_division_concentrique;
  Number_of_division_concentrique = o.Number_of_division_concentrique;
  avec_remplissage = o.avec_remplissage;
  avec_bordure = o.avec_bordure;
  bordure = o.bordure;
  etape = o.etape;
  border_color = o.border_color;
  definitif_progressive = o.definitif_progressive;
  pen_terminated_style = o.pen_terminated_style;
  degrader = o.degrader;
  texture_offset = o.texture_offset;
  texture_scale = o.texture_scale;
  rec_hachure = o.rec_hachure;
  rec_ombre = o.rec_ombre;
  rec_ombre.col_ombre = o.rec_ombre.col_ombre ? o.rec_ombre.col_ombre->clone() : nullptr;
  rec_mirroir = o.rec_mirroir;
  rec_relief = o.rec_relief;
  rec_relief.col_relief = o.rec_relief.col_relief ? o.rec_relief.col_relief->clone() : nullptr;
  rec_lumiere = o.rec_lumiere;
  rec_gradian = o.rec_gradian;
  rec_outline = o.rec_outline;
  rec_rayon = o.rec_rayon;
  rec_point_de_fuite = o.rec_point_de_fuite;
  rect_relief = o.rect_relief;
  rec_motif_plume = o.rec_motif_plume;  // the string list is shared by design
  nombre_d_arrete = o.nombre_d_arrete;
  if (o.array_hachure && o.nombre_d_arrete > 0) {
    array_hachure = std::make_unique<tbipoint[]>(std::size_t(o.nombre_d_arrete));
    std::copy_n(o.array_hachure.get(), o.nombre_d_arrete, array_hachure.get());
    size_array_hachure = o.size_array_hachure;
  } else {
    nombre_d_arrete = 0;
    size_array_hachure = 0;
  }
  col_degra = copie_de_stops(o.col_degra);
  if (o.plein_et_delier) plein_et_delier.reset(o.plein_et_delier->Clone());
  mode_tracer = o.mode_tracer;
  cocarde_liste = copie_de_stops(o.cocarde_liste);
  cocarde_remplissage = copie_de_stops(o.cocarde_remplissage);
  attrib_murette = o.attrib_murette;
  ses_variables.reset(o.ses_variables ? copie_de_liste(o.ses_variables.get()) : new metalist());
  scannage_de_la_ligne = o.scannage_de_la_ligne;
  Normal_extra_style_ligne = o.Normal_extra_style_ligne;
  transparence_des_corps = o.transparence_des_corps;
  transparent = o.transparent;
  transparence_ligne = o.transparence_ligne;
  rect_designation = o.rect_designation;
  and_coodinate_afficher = o.and_coodinate_afficher;
  remplissage_evider = o.remplissage_evider;
}

tforme_color::~tforme_color() {
  // The two stop lists inside the effect records are plain references in
  // the record type (the records are copied whole elsewhere); this element
  // owns them.
  delete rec_ombre.col_ombre;
  rec_ombre.col_ombre = nullptr;
  delete rec_relief.col_relief;
  rec_relief.col_relief = nullptr;
}

// ---- overrides and static operations ---------------------------------------------

void tforme_color::deplace(std::int32_t dx, std::int32_t dy) {
  Trectangle::deplace(dx, dy);
  degrader.x1 += dx;
  degrader.y1 += dy;
  degrader.x2 += dx;
  degrader.y2 += dy;
}

std::int32_t tforme_color::Max_epaisseur() const {
  // The design guards this with an exception handler; with integer
  // arithmetic on 32-bit fields nothing here can raise.
  const std::int32_t m = std::max({epaisseur, epaisseur_went, epaisseur_seconde});
  return std::max(std::max<std::int32_t>(220, m / 2), bordure / 2);
}

std::string tforme_color::nom_de_la_forme() const { return std::string(name, strnlen(name, sizeof name)); }

void tforme_color::set_name(const std::string& text) {
  // At most 32 characters, never a split UTF-8 sequence, never past the field.
  std::size_t n = 0, chars = 0;
  while (n < text.size() && chars < 32) {
    std::size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(text[n]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    if (n + len > text.size() || n + len > TAILLE_NOM_FORME - 1) break;
    n += len;
    ++chars;
  }
  std::memcpy(name, text.data(), n);
  name[n] = 0;
}

double tforme_color::Calcul_perimetre() {
  return 2.0 * double(la_largeur()) + 2.0 * double(la_hauteur());
}

// ---- selection (the painters live with the other selection code) ----------------------

void tforme_color::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  paint_selection_du_style(*this, dc, tool, frame);
}

void tforme_color::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille,
                                  bool frame) {
  Rozo_selection_du_style(*this, dc, g, scale, unused, pastille, frame);
}

void tforme_color::Zorid_Quatre_coin(Tdbbitmap* bitmap, float scale, const TRect& clip) {
  Zorid_Quatre_coin_du_style(*this, bitmap, scale, clip);
}

bool tforme_color::Is_selection(const TPoint& p, double& distance) { return is_selection_du_style(*this, p, distance); }
