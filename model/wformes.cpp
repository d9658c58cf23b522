// The shape base: creation, the resize protocol, rotation, deformations,
// the handle hit test and the clone.

#include "model/wformes.h"

#include <cmath>    // M_PI

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round
#include "model/deformations.h"      // Tdeform, rotation
#include "model/style_fixe.h"        // nouveaux_elements_au_style_fixe, Poser_le_style_fixe
#include "platform/vcl/contnrs.h"      // TObjectList::Extract
#include "foundation/marqueurs.h"  // demi_taille_point_controle: the handle size of the view

TForme::TForme(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : TForme_Postscript(x1, y1, x2, y2), deforme(std::make_unique<metadeform>()) {
  get_degrader(false);
  Normal_extra_style_ligne = TDLN_Normal;
  // The gradient's tools just taken (both fill colours among them) would
  // undo the fixed style the style record ended with: an element of a file
  // weighed against it must not take the reader's colours.
  if (nouveaux_elements_au_style_fixe) Poser_le_style_fixe(*this);
}

// The new shape gets its own empty deformation list, filled from the other's in the body once it
// exists. The group flag starts false because it is only meant to be true while groupe_deformation
// runs.
TForme::TForme(const TForme& other)
    : TForme_Postscript(other),
      deforme(std::make_unique<metadeform>()),
      calcul_une_deformation_de_groupe(false),
      fondu_enchainer(other.fondu_enchainer),
      fondu_au_clair(other.fondu_au_clair),
      fondu_hls(other.fondu_hls),
      fondu_inverser(other.fondu_inverser),
      fondu_d_avant(other.fondu_d_avant),
      fondu_suivre_une_courbe(other.fondu_suivre_une_courbe),
      fondu_nombre_d_etape(other.fondu_nombre_d_etape),
      fondu_intervalle_de_temps(other.fondu_intervalle_de_temps),
      guide_en_deplacement_position(other.guide_en_deplacement_position),
      clone_pourcent(other.clone_pourcent) {
  other.deforme->Foreach_Clone(deforme.get());
}

TForme::~TForme() {
  Free_hachures();
  // Released here, while the members of the shape are still alive, since a deformation such as
  // rotation is built with a pointer to its shape.
  deforme.reset();
}

void TForme::Free_hachures() {
  if (!array_hachure) return;
  array_hachure.reset();
  size_array_hachure = 0;
}

void TForme::trace_son_Rectangle(HDC dc) { Trectangle::plot(dc); }

void TForme::_paint_deplacement(HDC dc) { Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom); }

void TForme::Compte_tout(std::int32_t& counter) { ++counter; }

// Deformations hold their own coordinates and must move with the shape. The relief rectangle
// follows only while the relief is active.
void TForme::deplace(std::int32_t dx, std::int32_t dy) {
  tforme_color::deplace(dx, dy);
  deforme->deplace(dx, dy);
  if (rec_relief.activer) {
    rect_relief.left += dx;
    rect_relief.right += dx;
    rect_relief.top += dy;
    rect_relief.bottom += dy;
  }
}

// Each side is widened to double before the product: 50000 by 50000 gives 2.5e9, which a 32-bit
// integer cannot hold.
double TForme::calcul_surface() { return double(rect.right - rect.left) * double(rect.bottom - rect.top); }

void TForme::Calcul_surface_et_perimetre(double& area, double& perimeter, std::int32_t& count) {
  area = calcul_surface();
  perimeter = Calcul_perimetre();
  count = 0;
}

// The caller owns the returned region and must release it with DeleteObject.
HRGN TForme::get_region() { return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom); }

// ---- deformations

void TForme::Supprimer_les_deformations() {
  deforme->DeleteAll();
  pen_terminated_style = 1;
  transparent = 255;
  // Runs last so that the geometry is worked out again with the list already empty.
  calcul();
}

// The list stores a clone, so the caller keeps ownership of the object it passed. Null is ignored.
void TForme::set_deformation(Tdeform* deformation) {
  if (deformation != nullptr) deforme->insert(deformation->Clone());
}

// Expects a pointer the list itself holds; the object once given to set_deformation does not
// qualify, as only its clone was stored.
void TForme::reset_deformation(Tdeform* deformation) {
  // Taken out of the list without being freed: the caller owns it again.
  if (deformation && deforme->IndexOf(deformation) >= 0) deforme->list->Extract(deformation);
}

// The two reasons differ: for painting, any entry in the list counts, while for calculation an
// entry must itself answer is_a_deformation, unless a group deformation is in progress.
bool TForme::is_deformation(TIs_deformation reason) {
  switch (reason) {
    case is_def_calcul:
      if (calcul_une_deformation_de_groupe) return true;
      for (std::int32_t i = 0; i < deforme->count(); ++i)
        if (Tdeform* d = deforme->at_deform(i); d && d->is_a_deformation()) return true;
      return false;
    case is_def_paint:
      return deforme->count() > 0;
  }
  return false;
}

void TForme::groupe_deformation(Tdeform* /*d*/, std::int32_t& a, std::int32_t& /*b*/, std::int32_t& /*c*/) {
  if (a != 0) return;
  // Makes is_deformation(is_def_calcul) answer true during calcul, even when this shape has no
  // deformation of its own.
  calcul_une_deformation_de_groupe = true;
  calcul();
  calcul_une_deformation_de_groupe = false;
}

Tdeform* TForme::sur_quel_def(const TPoint& p, enum_outils tool) {
  if (tool != outil_rotation && tool != outil_sphere) return nullptr;
  return deforme->sur_quel_def(p, tool);
}

// ---- resize protocol

void TForme::Preparer_un_redimmensionnement() {
  // The first call takes the snapshot; later ones put the rectangle back to it, so successive
  // scalings do not accumulate. A width of 100 scaled by 1.1 and then by 1.2 ends at 120, not 132.
  if (!af_clone_effectuer) {
    af_clone_effectuer = true;
    clone_rect = rect;
    clone_epaisseur = epaisseur;
    clone_epaisseur_went = epaisseur_went;
  } else {
    rect = clone_rect;
  }
}

// Brings back the state from before the resize, so Preparer_un_redimmensionnement must have run
// first. Clearing the flag lets the next resize take a new snapshot.
void TForme::Finalisation_du_redimmensionnement() {
  af_clone_effectuer = false;
  rect = clone_rect;
  epaisseur = clone_epaisseur;
  epaisseur_went = clone_epaisseur_went;
}

void TForme::_resize(const tresize& r) {
  un_resize(rect.left, rect.top, r);
  un_resize(rect.right, rect.bottom, r);
  deforme->resize(&r);
}

void TForme::resize(const tresize& r) {
  _resize(r);
  // Thickness follows the horizontal factor alone: 4 with pourx 1.3 gives 5.2, stored as 5.
  epaisseur = std::int32_t(pas_round(static_cast<long double>(epaisseur) * r.pourx));
  epaisseur_went = epaisseur;
}

void TForme::Transformer_cette_selection_en_forme_d_une_surface_carre() {
  const std::int32_t old_left = rect.left, old_top = rect.top;
  tresize r;
  r.depla = 0;
  r.pourx = 1.0;
  // The width is kept and the height stretched to match: 200 by 100 gives poury 2, hence 200 by
  // 200. The height is the divisor and must not be zero.
  r.poury = double(rect.right - rect.left) / double(rect.bottom - rect.top);
  r.pt_depart = TPoint{rect.left, rect.top};
  r.pt_fin = TPoint{rect.right, rect.bottom};
  resize(r);
  // Cancels any shift the resize gave the top left corner, taking the deformations along.
  deplace(old_left - rect.left, old_top - rect.top);
}

// ---- rotation

void TForme::do_rotation(HWND /*window*/, double angle, bool /*flag*/) {
  // The old deformations go first and calcul runs without them, so the centre below comes from the
  // unrotated rectangle. Angles therefore replace each other: 30 and then 15 leaves 15.
  deforme->DeleteAll();
  calcul();
  const std::int32_t cx = rect.left + (rect.right - rect.left) / 2;
  const std::int32_t cy = rect.top + (rect.bottom - rect.top) / 2;
  // The angle arrives in degrees and is stored in radians, 90 becoming about 1.571. The list takes
  // the new object.
  deforme->insert(new rotation(this, cx, cy, angle * M_PI / 180.0, rect));
  calcul();
}

// ---- selection

void TForme::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  tforme_color::Paint_selection(dc, tool, frame);
  deforme->paint_selection(dc, tool);
}

tsur TForme::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  try {
    const double dx = double(p.x) - get_millieu_x(), dy = double(p.y) - get_millieu_y();
    // Set before any test, so the caller has a distance even when the centre is hit.
    distance = std::sqrt(dx * dx + dy * dy);
    // 64-bit values keep the sums and differences below from overflowing on extreme coordinates.
    const std::int64_t s = demi_taille_point_controle;
    const std::int64_t cx = get_millieu_x(), cy = get_millieu_y();
    const bool dans_le_centre = p.x >= cx - s && p.x < cx + s && p.y >= cy - s && p.y < cy + s;
    // The centre answers only if both sides exceed four half-handles, leaving room for the other
    // handles. With s at 4, a side of 16 is too small and 17 is enough.
    if (dans_le_centre && std::int64_t(rect.right) - rect.left > 4 * s && std::int64_t(rect.bottom) - rect.top > 4 * s)
      return Tsur_le_centre;
    if (tool == outil_rotation || tool == outil_sphere || tool == outil_italique) return deforme->sur_selection(p, tool);
    return Trectangle::Sur_selection(p, tool, distance);
  } catch (...) {
    // The shape is out of reach of the pointer; said once, as every move
    // would fail again.
    static bool deja_dit = false;
    // The flag is static, hence shared by all shapes: one report covers the whole run.
    if (!deja_dit) Signaler_l_echec("Recherche de l'élément « " + std::string(name) + " » sous le pointeur");
    deja_dit = true;
    return TSur_rien;
  }
}

// ---- cross-fade switches of the other elements

void TForme::Pour_aucun_des_autres(TForme* forme) {
  if (forme == this) return;
  // The switch is saved before being cleared, for Pour_tous_les_autres to restore. The two calls
  // must alternate, as a second save in a row would record false.
  fondu_d_avant = fondu_enchainer;
  fondu_enchainer = false;
}

void TForme::Pour_tous_les_autres(TForme* forme) {
  if (forme == this) return;
  fondu_enchainer = fondu_d_avant;
}

// ---- painting by a click

bool TForme::set_painture(const TPoint& p, std::uint32_t colour, TRect& r) {
  double d = 0;
  // On a miss, neither the colour nor r is touched, so r is meaningful only when true is returned.
  if (!Is_selection(p, d)) return false;
  brush1.lbColor = colour;
  r = rect;
  return true;
}

// Same contract as set_painture, but the colour goes to couleur_pinceau instead of the brush.
bool TForme::set_pinceau(const TPoint& p, std::uint32_t colour, TRect& r) {
  double d = 0;
  if (!Is_selection(p, d)) return false;
  couleur_pinceau = colour;
  r = rect;
  return true;
}
