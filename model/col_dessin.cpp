// The shape collection: creation, the selection model and the painting
// loops of the three renderers.

#include "model/col_dessin.h"

#include <algorithm>  // min, max
#include <atomic>
#include <cmath>      // cos, sin
#include <tuple>      // a side's two coordinates
#include <typeinfo>   // typeid

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/kv_ini.h"       // afficher_le_nom_des_points
#include "foundation/pascal_math.h"  // pas_round
#include "model/font_ob2.h"           // elementlist
#include "model/o_tabpt.h"            // a plain rectangle's points
#include "model/peinture_en_bandes.h"  // bande_de_peinture_gdi_plus
#include "model/tforme_dessin.h"     // Tforme_dessin
#include "model/tforme_textes.h"     // the text shapes
#include "model/wformes2.h"          // tforme_groupe
#include "model/wformes.h"           // TForme
#include "platform/gdi/gdi.h"         // Rectangle
#include "platform/vcl/thread_park.h"  // run_row_slices
#include "foundation/conversion_retenue.h"

std::vector<TBande> bandes_de_la_derniere_repartition;
std::atomic<std::int32_t> tcol_dessin_main::compteur_de_formes_peintes{0};
thread_local Bande_de_peinture_gdi_plus* bande_de_peinture_gdi_plus = nullptr;
thread_local const Formes_cachees* formes_cachees_de_la_peinture = nullptr;

void elargir_le_cadre(TRect& cadre, const TRect& r) {
  cadre.left = std::min(cadre.left, r.left);
  cadre.top = std::min(cadre.top, r.top);
  cadre.right = std::max(cadre.right, r.right);
  cadre.bottom = std::max(cadre.bottom, r.bottom);
}

std::vector<TBande> bandes_de_travail(std::int32_t n, std::int32_t workers) {
  std::vector<TBande> bandes;
  if (workers <= 0 || n < 0) return bandes;
  const std::int32_t b = n / workers;
  for (std::int32_t i = 0; i < workers; ++i)
    bandes.push_back({b * i, i == workers - 1 ? n : b * (i + 1) - 1});
  return bandes;
}

std::unique_lock<std::recursive_mutex> verrou_d_ombre(const TForme& f) {
  // The shadow's switch and step count, which its paint leaves alone, say
  // whether a shape has a shadow to paint.
  static std::recursive_mutex verrou;
  if (!f.rec_ombre.activer || f.rec_ombre.nbetape == 0) return {};
  return std::unique_lock<std::recursive_mutex>(verrou);
}

TRect portee_zorid(TForme& f, double echelle) {
  const std::int64_t m =
      std::int64_t(f.Max_epaisseur()) + (echelle > 0 && echelle < 1e6 ? std::int64_t(std::ceil(3 * echelle)) : 0);
  auto c = [](std::int64_t v) { return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
  return TRect{c(f.rect.left - m), c(f.rect.top - m), c(f.rect.right + m), c(f.rect.bottom + m)};
}

bool se_rencontrent(const TRect& a, const TRect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

namespace {

bool dans_le_clip(const TRect& r, const TRect* clip) { return clip == nullptr || se_rencontrent(r, *clip); }

// The rectangle `paint` tests against the clip: `rect`, widened by the
// relief's offset when the relief is on.
TRect portee(TForme* f) {
  TRect r = f->rect;
  if (!f->rec_relief.activer) return r;
  const double a = f->rec_relief.angle * M_PI / 180.0;
  const std::int32_t dx = std::int32_t(pas_round(std::cos(a) * f->rec_relief.longeur));
  const std::int32_t dy = std::int32_t(pas_round(std::sin(a) * f->rec_relief.longeur));
  r.left = std::min(r.left, r.left + dx);
  r.top = std::min(r.top, r.top - dy);
  r.right = std::max(r.right, r.right + dx);
  r.bottom = std::max(r.bottom, r.bottom - dy);
  return r;
}

}  // namespace

tcol_dessin_main::tcol_dessin_main()
    : col_select(std::make_unique<tcol_select>()), rect_select(std::make_unique<Trectangle>(TRect{0, 0, 0, 0})) {}

tcol_dessin_main::~tcol_dessin_main() {
  col_select.reset();
  rect_select.reset();
}

TForme* tcol_dessin_main::forme(std::int32_t i) const { return conversion_retenue<TForme>(at(i)); }

// ---- selection queries

std::int32_t tcol_dessin_main::count_sel() const { return col_select ? col_select->Count() : 0; }

TForme* tcol_dessin_main::formindex(std::int32_t k) {
  if (k < 0 || k >= count_sel()) return nullptr;
  const tindex* r = col_select->At(k);
  if (r == nullptr) return nullptr;
  if (r->pos < 0 || r->pos >= count()) {
    vide_selection();
    return nullptr;
  }
  return forme(r->pos);
}

TForme* tcol_dessin_main::formindex(const tindex* r) const {
  if (r == nullptr || r->pos < 0 || r->pos >= count()) return nullptr;
  return forme(r->pos);
}

TForme* tcol_dessin_main::first_selection() { return count_sel() == 0 ? nullptr : formindex(0); }

TForme* tcol_dessin_main::last_selection() { return count_sel() == 0 ? nullptr : formindex(pred_count_sel()); }

// ---- selection changes

void tcol_dessin_main::vide_selection() {
  if (col_select) col_select->freeall();
}

void tcol_dessin_main::free_col_select() {
  // Entries run from the highest index down, so no deletion shifts an
  // element a later entry designates.
  for (std::int32_t k = 0; k < count_sel(); ++k)
    if (const tindex* r = col_select->At(k)) atfree(r->pos);
  vide_selection();
}

namespace {

thread_local std::uint64_t lecture_ouverte = 0;
thread_local std::int32_t lectures_imbriquees = 0;
std::atomic<std::uint64_t> derniere_lecture{0};

}  // namespace

Tinsertions_de_lecture::Tinsertions_de_lecture() {
  if (lectures_imbriquees++ == 0) lecture_ouverte = ++derniere_lecture;
}

Tinsertions_de_lecture::~Tinsertions_de_lecture() {
  if (--lectures_imbriquees == 0) lecture_ouverte = 0;
}

std::uint64_t Tinsertions_de_lecture::en_cours() { return lecture_ouverte; }

void tcol_dessin_main::sup_vide() { sup_vide_depuis(0); }

void tcol_dessin_main::sup_vide_depuis(std::int32_t premier) {
  bool signale = false;  // one report for the list
  for (std::int32_t i = pred_count(); i >= std::max(premier, 0); --i) {
    try {
      node* n = at(i);
      auto* r = conversion_retenue<Trectangle>(n);
      if (n == nullptr || (r && r->vide())) atfree(i);
    } catch (...) {
      // a failing element stays in the list
      if (!signale) Signaler_l_echec("Retrait d'un élément vide");
      signale = true;
    }
  }
}

void tcol_dessin_main::insert(node* item) {
  const std::uint64_t lecture = Tinsertions_de_lecture::en_cours();
  const bool suite = lecture != 0 && lecture == lecture_balayee_ && balayes_ <= count() &&
                     (balayes_ == 0 || at(balayes_ - 1) == dernier_balaye_);
  sup_vide_depuis(suite ? balayes_ : 0);
  metalist::insert(item);
  if (lecture == 0) return;
  // Everything below the new element has been swept.
  lecture_balayee_ = lecture;
  balayes_ = std::max(count() - 1, 0);
  dernier_balaye_ = balayes_ > 0 ? at(balayes_ - 1) : nullptr;
}

void tcol_dessin_main::select_premier() {
  vide_selection();
  sup_vide();
  if (count() > 0) col_select->Add_index(0);
}

void tcol_dessin_main::select_dernier() {
  vide_selection();
  sup_vide();
  if (count() > 0) col_select->Add_index(pred_count());
}

void tcol_dessin_main::sel_ins_ab(std::int32_t a, std::int32_t b) {
  vide_selection();
  col_select->Select_n_a_nn(a, b);
}

void tcol_dessin_main::ajoute_l_index_i_ssi_il_ny_est_pas(std::int32_t i) {
  if (!col_select->Is_found_this_index(i)) col_select->Ajoute_un_index(i);
}

void tcol_dessin_main::sel_calcul() {
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) f->calcul();
}

void tcol_dessin_main::Set_deformation(Tdeform* d) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) f->set_deformation(d);
}

// ---- selection by exact class

namespace {

template <typename Test>
void selection_par_classe(tcol_dessin_main& c, bool keep, Test test) {
  if (!keep) c.vide_selection();
  c.sup_vide();
  for (std::int32_t i = c.pred_count(); i >= 0; --i)
    if (node* n = c.at(i); n && test(n)) c.ajoute_l_index_i_ssi_il_ny_est_pas(i);
}

bool exactement_un_chemin(node* n) { return n && typeid(*n) == typeid(Tforme_dessin); }

bool exactement_un_groupe(node* n) { return n && typeid(*n) == typeid(tforme_groupe); }

bool exactement_un_texte(node* n) {
  if (n == nullptr) return false;
  const std::type_info& t = typeid(*n);
  return t == typeid(tforme_text) || t == typeid(tforme_ligne) || t == typeid(tforme_little_texte) ||
         t == typeid(TForme_bloc_de_true_type);
}

// A text member at any depth, members walked from the last.
bool groupe_avec_du_texte(const tforme_groupe& g) {
  if (!g.groupe) return false;
  for (std::int32_t i = g.groupe->pred_count(); i >= 0; --i) {
    node* m = g.groupe->at(i);
    if (exactement_un_texte(m)) return true;
    if (exactement_un_groupe(m) && groupe_avec_du_texte(*static_cast<tforme_groupe*>(m))) return true;
  }
  return false;
}

}  // namespace

void tcol_dessin_main::Selection_element_of_Drawing(bool keep) { selection_par_classe(*this, keep, exactement_un_chemin); }

void tcol_dessin_main::selection_element_Cotations(bool keep) {
  selection_par_classe(*this, keep, [](node* n) {
    if (!exactement_un_chemin(n)) return false;
    const auto* d = static_cast<Tforme_dessin*>(n);
    return d->cotation.debut != 0 || d->cotation.fin != 0;
  });
}

void tcol_dessin_main::Selection_element_pixels_bitmap(bool keep) {
  selection_par_classe(*this, keep, [](node* n) {
    auto* r = dynamic_cast<Trectangle*>(n);
    return r != nullptr && r->Est_de_la_classe("Tforme_TBitMap");
  });
}

void tcol_dessin_main::Selection_element_groupe(bool keep) { selection_par_classe(*this, keep, exactement_un_groupe); }

void tcol_dessin_main::Selection_element_textuals(bool keep) { selection_par_classe(*this, keep, exactement_un_texte); }

void tcol_dessin_main::Selectionner_Les_Groupes_avec_du_texte(bool keep) {
  selection_par_classe(*this, keep, [](node* n) {
    return exactement_un_groupe(n) && groupe_avec_du_texte(*static_cast<tforme_groupe*>(n));
  });
}

// ---- painting loops

void tcol_dessin_main::paint(HDC dc, TRect* clip) {
  for (std::int32_t i = 0; i < count(); ++i) {
    TForme* f = forme(i);
    if (f == nullptr || !f->visible || !dans_le_clip(portee(f), clip)) continue;
    ++compteur_de_formes_peintes;
    f->paint(dc, clip);
  }
}

void tcol_dessin_main::_paint(HDC dc, TRect* clip) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* f = forme(i); f && dans_le_clip(f->rect, clip)) f->_paint(dc, clip);
}

namespace {

// Plain paths and point arrays paint from their own fields alone, write
// nothing while they paint, and reach no further than their frame grown for
// their pen's joins and ends: the bands share them out by rows, at once.
// Every other kind (a text line measures itself while it paints, a shadow
// moves its shape, a picture blends through shared canvases, a group holds
// any of these, a lone point draws its button in device pixels...) is
// painted by every band, one band at a time.
bool peinte_par_rangs(const TForme& f) {
  const std::type_info& t = typeid(f);
  const bool chemin = t == typeid(Tforme_dessin);
  if (!chemin && t != typeid(tforme_tab)) return false;
  // An outline's width stays set (a file read gives it its default) while
  // the outline is off: only an outline switched on paints.
  if (f.rec_ombre.activer || f.rec_relief.activer || f.rec_rayon.activer || f.rec_point_de_fuite.activer ||
      f.rec_motif_plume.activer || f.rec_outline.activer || f.Case_afficher_le_vecteur ||
      f.Normal_extra_style_ligne != TDLN_Normal || !f.texture.empty())
    return false;
  if (!chemin) return true;
  // A path writing its point names adds them to the paint's shared list.
  const auto& d = static_cast<const Tforme_dessin&>(f);
  return !afficher_le_nom_des_points && (d.elements == nullptr || d.elements->count() != 1);
}

// A see-through picture blends with the view's pixels around it, which a
// band's surface does not hold; a group may hold one.
bool lit_la_vue_en_peignant(TForme& f) {
  return f.Au_moins_une_bitmap() && (f.transparent != 255 || dynamic_cast<tforme_groupe*>(&f) != nullptr);
}

// The rows a plain shape may touch, in twips: its frame (which holds its
// pen) grown by ten pen widths, the longest reach of a mitred join or of an
// arrow end, by the radius of the circles it draws along its outline
// (centred on it, outside the frame), and three pixels of antialiasing.
double marge_de_bande(const TForme& f, double zoom) {
  const double cercles = f.with_regular_circle_on_the_rozo && f.with_circle_who_as_diameter_of > 0
                             ? double(f.with_circle_who_as_diameter_of)
                             : 0.0;
  return 10.0 * std::max(std::abs(double(f.epaisseur)), std::abs(double(f.epaisseur_went))) + cercles + 3.0 * zoom;
}
double haut_atteint(const TForme& f, double zoom) {
  return double(std::min(f.rect.top, f.rect.bottom)) - marge_de_bande(f, zoom);
}
bool atteint_la_bande(const TForme& f, const Bande_de_peinture_gdi_plus& b, double zoom) {
  return haut_atteint(f, zoom) < b.bas && double(std::max(f.rect.top, f.rect.bottom)) + marge_de_bande(f, zoom) > b.haut;
}

// The view's pixels a plain shape may touch, from its reach in twips and
// a pixel more each way.
struct Pixels {
  std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::int32_t pixel_borne(double v) { return std::int32_t(std::clamp(v, -1e9, 1e9)); }

Pixels portee_en_pixels(const TForme& f, const Vue_de_peinture& v) {
  const double m = marge_de_bande(f, v.echelle);
  const double l = double(std::min(f.rect.left, f.rect.right)) - m, r = double(std::max(f.rect.left, f.rect.right)) + m;
  const double t = double(std::min(f.rect.top, f.rect.bottom)) - m, b = double(std::max(f.rect.top, f.rect.bottom)) + m;
  return {pixel_borne(std::floor(v.colonne(l))) - 1, pixel_borne(std::floor(v.rang(t))) - 1,
          pixel_borne(std::ceil(v.colonne(r))) + 2, pixel_borne(std::ceil(v.rang(b))) + 2};
}

// Whether the closed array q[0..n) is a rectangle along the axes: four
// corners in turn, each side along an axis.
bool rectangle_droit(const T2DPOINT* q, std::int32_t n, double& x0, double& y0, double& x1, double& y1) {
  if (n != 4) return false;
  const bool premier_vertical = q[0].x == q[1].x;
  for (std::int32_t k = 0; k < 4; ++k) {
    const T2DPOINT a = q[k], b = q[(k + 1) % 4];
    if ((a.x == b.x) == (a.y == b.y) || (a.x == b.x) != (premier_vertical == (k % 2 == 0))) return false;
  }
  x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
  y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
  return true;
}

// For a convex closed array (a circle's, an ellipse's, a triangle's), a
// square it holds: about the mean of its points, which lies inside it, the
// square within the disc that reaches its nearest side. Convex: every turn
// the same way, and the sides' directions go round once (each of their
// coordinates changes sign twice at most), so that a star that turns the
// same way at every point but goes round twice is not taken.
bool carre_inscrit(const T2DPOINT* q, std::int32_t n, double& x0, double& y0, double& x1, double& y1) {
  if (n < 3) return false;
  int sens = 0, signes_x = 0, signes_y = 0, dernier_x = 0, dernier_y = 0, premier_x = 0, premier_y = 0;
  double cx = 0, cy = 0;
  auto signe = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  for (std::int32_t k = 0; k < n; ++k) {
    const T2DPOINT a = q[k], b = q[(k + 1) % n], c = q[(k + 2) % n];
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, wx = double(c.x) - b.x, wy = double(c.y) - b.y;
    if (const int t = signe(ux * wy - uy * wx); t != 0) {
      if (sens != 0 && t != sens) return false;
      sens = t;
    }
    for (auto [d, dernier, premier, changes] : {std::tuple{signe(ux), &dernier_x, &premier_x, &signes_x},
                                                 std::tuple{signe(uy), &dernier_y, &premier_y, &signes_y}}) {
      if (d == 0) continue;
      if (*premier == 0) *premier = d;
      if (*dernier != 0 && d != *dernier) ++*changes;
      *dernier = d;
    }
    cx += a.x, cy += a.y;
  }
  // The change from the last side back to the first.
  if (dernier_x != 0 && premier_x != dernier_x) ++signes_x;
  if (dernier_y != 0 && premier_y != dernier_y) ++signes_y;
  if (sens == 0 || signes_x > 2 || signes_y > 2) return false;
  cx /= n, cy /= n;
  double rayon = HUGE_VAL;
  for (std::int32_t k = 0; k < n; ++k) {
    const T2DPOINT a = q[k], b = q[(k + 1) % n];
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, l = std::hypot(ux, uy);
    if (l == 0) continue;
    rayon = std::min(rayon, std::abs(ux * (cy - a.y) - uy * (cx - a.x)) / l);
  }
  if (!(rayon > 0) || rayon == HUGE_VAL) return false;
  const double h = rayon / std::sqrt(2.0);
  x0 = cx - h, x1 = cx + h, y0 = cy - h, y1 = cy + h;
  return true;
}

// The pixels the fill of a plain rectangle, or of the square a convex
// figure holds, covers whole, inside the view's clip: its points go to
// whole pixels, the view moves them by whole pixels, and a pixel and a
// half each way is left to both roundings and to an offset of the pixel
// grid. False for any other shape or fill: only the plain path of the
// point arrays' painting, a plain colour (of the fill's opacity) with
// nothing over or instead of it, is relied on.
bool interieur_plein(const TForme& f, bool rendu_complet_du_calque, const Vue_de_peinture& v, Pixels& p) {
  if (!rendu_complet_du_calque || !peinte_par_rangs(f) || f.rec_mirroir.activer || f.rec_gradian.activer ||
      f.epaisseur != f.epaisseur_went)
    return false;
  switch (f.degrader.degrader) {
    case degra_deux_point:
    case degra_parallele:
    case degra_circulaire:
    case degra_carre: return false;
    default: break;
  }
  if (f.remplissage_evider || !f.avec_remplissage || f.transparence_des_corps || f.transparent == 0) return false;
  const auto& t = static_cast<const tforme_tab&>(f);  // a path or a point array (peinte_par_rangs)
  if (!t.listtabpt || t.listtabpt->count() != 1) return false;
  const o_tab_generique* m = t.listtabpt->at_tab(0);
  if (m == nullptr || typeid(*m) != typeid(o_tabpt)) return false;
  const auto& o = static_cast<const o_tabpt&>(*m);
  std::int32_t n = o.Npt_16();
  if (o.nw != 1 || n < 3) return false;
  const T2DPOINT* q = o.tab;
  while (n > 3 && q[n - 1].x == q[0].x && q[n - 1].y == q[0].y) --n;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!rectangle_droit(q, n, x0, y0, x1, y1) && !carre_inscrit(q, n, x0, y0, x1, y1)) return false;
  const double cg = std::max(v.colonne(x0), v.colonne(v.clip.left)), cd = std::min(v.colonne(x1), v.colonne(v.clip.right));
  const double rh = std::max(v.rang(y0), v.rang(v.clip.top)), rb = std::min(v.rang(y1), v.rang(v.clip.bottom));
  p = {pixel_borne(std::ceil(cg + 1.5)), pixel_borne(std::ceil(rh + 1.5)), pixel_borne(std::floor(cd - 1.5)),
       pixel_borne(std::floor(rb - 1.5))};
  return p.x0 < p.x1 && p.y0 < p.y1;
}

}  // namespace

Couverture_opaque::Couverture_opaque(std::int32_t largeur, std::int32_t hauteur)
    : largeur_(std::max(largeur, 0)), hauteur_(std::max(hauteur, 0)), mots_((largeur_ + 63) / 64),
      bits_(std::size_t(mots_) * std::size_t(hauteur_), 0), groupes_(std::size_t(mots_) * std::size_t(hauteur_ / 8), 0),
      cellules_x_((largeur_ + 7) / 8), cellules_y_((hauteur_ + 7) / 8),
      ecart_(std::size_t(cellules_x_) * std::size_t(cellules_y_), 255),
      attenuation_(std::size_t(cellules_x_) * std::size_t(cellules_y_), 0.0f) {}

namespace {

// The words of a row [x0, x1) runs over, each with the mask of its bits.
template <class F>
void pour_les_mots(std::int32_t x0, std::int32_t x1, F f) {
  for (std::int32_t w = x0 / 64; w <= (x1 - 1) / 64; ++w) {
    const std::int32_t a = std::max(x0, w * 64) - w * 64, b = std::min(x1, w * 64 + 64) - w * 64;
    const std::uint64_t masque = (b == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << b) - 1) & ~((std::uint64_t(1) << a) - 1);
    if (!f(w, masque)) return;
  }
}

bool mots_pleins(const std::uint64_t* rang, std::int32_t x0, std::int32_t x1) {
  bool plein = true;
  pour_les_mots(x0, x1, [&](std::int32_t w, std::uint64_t masque) { return plein = (rang[w] & masque) == masque; });
  return plein;
}

}  // namespace

bool Couverture_opaque::couvre(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, largeur_), y1 = std::min(y1, hauteur_);
  if (x0 >= x1 || y0 >= y1) return true;
  for (std::int32_t y = y0; y < y1;) {
    // Eight rows at once where a group of them lies whole in the span.
    if (y % 8 == 0 && y + 8 <= y1) {
      if (!mots_pleins(groupes_.data() + std::size_t(y / 8) * std::size_t(mots_), x0, x1)) return false;
      y += 8;
    } else {
      if (!mots_pleins(bits_.data() + std::size_t(y) * std::size_t(mots_), x0, x1)) return false;
      ++y;
    }
  }
  return true;
}

void Couverture_opaque::couvrir(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, largeur_), y1 = std::min(y1, hauteur_);
  if (x0 >= x1 || y0 >= y1) return;
  for (std::int32_t y = y0; y < y1; ++y) {
    std::uint64_t* rang = bits_.data() + std::size_t(y) * std::size_t(mots_);
    pour_les_mots(x0, x1, [&](std::int32_t w, std::uint64_t masque) {
      rang[w] |= masque;
      return true;
    });
  }
  // The groups of eight rows the span touches, from their rows.
  for (std::int32_t g = y0 / 8; g <= (y1 - 1) / 8 && g < hauteur_ / 8; ++g) {
    std::uint64_t* groupe = groupes_.data() + std::size_t(g) * std::size_t(mots_);
    pour_les_mots(x0, x1, [&](std::int32_t w, std::uint64_t) {
      std::uint64_t et = ~std::uint64_t(0);
      for (std::int32_t r = 0; r < 8; ++r) et &= bits_[std::size_t(g * 8 + r) * std::size_t(mots_) + std::size_t(w)];
      groupe[w] = et;
      return true;
    });
  }
}

// How far the veils over a cell must hold down what lies under them (in
// halvings) before the cell counts as covered.
constexpr float kMoities_d_un_voile_couvrant = 48;

void Couverture_opaque::voiler(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                               std::uint8_t opacite) {
  if (opacite == 0 || opacite == 255) return;
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, largeur_), y1 = std::min(y1, hauteur_);
  // What a level of the veil lets through: one level more than its opacity
  // says, for a pixel the fill's scan leaves a level short of whole.
  const std::uint32_t passe = std::min<std::uint32_t>(255, 256u - opacite);
  const float moitie = float(std::log2(255.0 / double(255 - opacite)));
  // The cells whose pixels within the view all lie inside.
  const std::int32_t cx0 = (x0 + 7) / 8, cy0 = (y0 + 7) / 8;
  const std::int32_t cx1 = x1 == largeur_ ? cellules_x_ : x1 / 8, cy1 = y1 == hauteur_ ? cellules_y_ : y1 / 8;
  for (std::int32_t cy = cy0; cy < cy1; ++cy)
    for (std::int32_t cx = cx0; cx < cx1; ++cx) {
      const std::size_t i = std::size_t(cy) * std::size_t(cellules_x_) + std::size_t(cx);
      if (ecart_[i] == 0) continue;
      ecart_[i] = std::uint8_t(std::min<std::uint32_t>(ecart_[i], ecart_[i] * passe / 255 + 1));
      attenuation_[i] += moitie;
      if (ecart_[i] <= 1 && attenuation_[i] >= kMoities_d_un_voile_couvrant) {
        ecart_[i] = 0;
        couvrir(cx * 8, cy * 8, cx * 8 + 8, cy * 8 + 8);
      }
    }
}

void chercher_les_formes_cachees(const std::vector<Calque_a_chercher>& calques, const Vue_de_peinture& vue,
                                 std::int32_t ouvriers, Couverture_opaque& couverture, Formes_cachees& cachees) {
  // What each element is to the search, worked out on the bands' threads:
  // the pixels a plain shape that may be left out may touch, and those its
  // fill covers whole. The elements of every layer are looked at in one job
  // of small slices: a job a layer, in slices of thousands, left a layer of
  // a few thousand elements to the calling thread alone (most of an
  // eight-band paint's serial part at 10,000 shapes).
  struct Examen {
    Pixels portee, interieur;
    std::uint8_t opacite = 0;  // of a plain fill covering `interieur` whole
    bool candidate = false, peinte = false;
  };
  std::vector<std::int32_t> debuts{0};  // the first examen of each layer
  for (const Calque_a_chercher& c : calques) debuts.push_back(debuts.back() + std::max(c.calque->count(), 0));
  const std::int32_t total = debuts.back();
  if (total <= 0) return;
  std::vector<Examen> examens(static_cast<std::size_t>(total));
  std::atomic<bool> vue_lue{false};
  constexpr int kPar_tranche = 256;
  platform::run_row_slices(total, std::max(ouvriers, 1), kPar_tranche, [&](int debut, int fin) {
    std::size_t c = std::size_t(std::upper_bound(debuts.begin(), debuts.end(), debut) - debuts.begin()) - 1;
    for (std::int32_t k = debut; k < fin; ++k) {
      while (k >= debuts[c + 1]) ++c;
      TForme* f = calques[c].calque->forme(k - debuts[c]);
      if (f == nullptr || !f->visible || !dans_le_clip(f->rect, &vue.clip)) continue;
      Examen& e = examens[std::size_t(k)];
      e.peinte = true;
      if (lit_la_vue_en_peignant(*f)) vue_lue.store(true, std::memory_order_relaxed);
      // Only a shape the bands already trust to stay within its reach is
      // left out (a mirror paints below its frame), and not one whose fade
      // is to show (the bands hand the paint to the interface thread).
      e.candidate = peinte_par_rangs(*f) && !f->rec_mirroir.activer && !f->Fondu_a_montrer();
      if (e.candidate) e.portee = portee_en_pixels(*f, vue);
      if (interieur_plein(*f, calques[c].rendu_complet, vue, e.interieur)) e.opacite = f->transparent;
    }
  });
  // Veils hold down what lies under them only where every shape painted
  // over it mixes each pixel with what lay under that pixel alone, by
  // weights that never push two values further apart: plain shapes. A
  // picture reading the view around it may carry what lies under a veil to
  // a pixel no veil covers: with one, there are none. Any other element
  // met on the way back may push apart what the veils under it brought
  // together: the veils found over it still count, those under it do not.
  bool voiles = !vue_lue.load();
  // From the last element painted back to the first.
  for (std::size_t c = calques.size(); c-- > 0;) {
    tcol_dessin_main& calque = *calques[c].calque;
    const std::int32_t n = debuts[c + 1] - debuts[c];
    std::vector<bool>* drapeaux = nullptr;
    for (std::int32_t i = n - 1; i >= 0; --i) {
      const Examen& e = examens[std::size_t(debuts[c] + i)];
      if (e.candidate && couverture.couvre(e.portee.x0, e.portee.y0, e.portee.x1, e.portee.y1)) {
        if (drapeaux == nullptr) {
          drapeaux = &cachees.par_calque[&calque];
          drapeaux->assign(static_cast<std::size_t>(n), false);
        }
        (*drapeaux)[std::size_t(i)] = true;
        ++cachees.nombre;
        continue;
      }
      if (e.peinte && !e.candidate) voiles = false;
      if (e.opacite == 255)
        couverture.couvrir(e.interieur.x0, e.interieur.y0, e.interieur.x1, e.interieur.y1);
      else if (e.opacite != 0 && voiles && e.candidate)
        couverture.voiler(e.interieur.x0, e.interieur.y0, e.interieur.x1, e.interieur.y1, e.opacite);
    }
  }
}

namespace {

// The same loop for one band of the GDI+ renderer's bands: the elements
// are tested against the view's clip as one band tests them, and given the
// same clip, so that they paint in every band as in one; the band only
// leaves out the plain shapes that cannot reach its rows.
void rozo_en_bande(tcol_dessin_main& l, Bande_de_peinture_gdi_plus& b, void* bitmap, HDC dc, Gdiplus::Graphics* g,
                   TRect* clip, float zoom, bool couleur_par_calque, std::uint32_t couleur_du_calque) {
  static std::recursive_mutex verrou;
  // The shapes left out are counted with the paint's count by its caller.
  const std::vector<bool>* cachees = Formes_cachees::du_calque(b.cachees, &l);
  try {
    for (std::int32_t i = 0; i < l.count(); ++i) {
      if (Formes_cachees::cachee(cachees, i)) continue;
      TForme* f = l.forme(i);
      if (f == nullptr) continue;
      if (f->Fondu_a_montrer() || (f->visible && lit_la_vue_en_peignant(*f))) {
        // Its fade shows in the window, or it reads the view around it: the
        // interface thread paints it, over the whole view.
        if (b.a_refaire_en_une_bande != nullptr) b.a_refaire_en_une_bande->store(true);
        return;
      }
      if (peinte_par_rangs(*f)) {
        if (!f->visible || !dans_le_clip(f->rect, clip) || !atteint_la_bande(*f, b, zoom)) continue;
        // Counted once, by the first band it reaches.
        if (b.premiere || haut_atteint(*f, zoom) >= b.haut) ++b.elements_peints;
        f->rozo(bitmap, dc, g, clip, zoom, couleur_par_calque, couleur_du_calque);
      } else {
        const std::lock_guard<std::recursive_mutex> seul(verrou);
        if (!f->visible || !dans_le_clip(f->rect, clip)) continue;
        if (b.premiere) ++b.elements_peints;
        f->rozo(bitmap, dc, g, clip, zoom, couleur_par_calque, couleur_du_calque);
      }
    }
  } catch (...) {
    Signaler_l_echec("Dessin d'un calque");
  }
}

}  // namespace

void tcol_dessin_main::rozo(void* bitmap, HDC dc, HDC /*dc2*/, Gdiplus::Graphics* g, TRect* clip, float zoom,
                            void* /*bar*/, bool couleur_par_calque, bool /*filaire_par_calque*/,
                            std::uint32_t couleur_du_calque) {
  if (Bande_de_peinture_gdi_plus* b = bande_de_peinture_gdi_plus) {
    rozo_en_bande(*this, *b, bitmap, dc, g, clip, zoom, couleur_par_calque, couleur_du_calque);
    return;
  }
  const std::vector<bool>* cachees = Formes_cachees::du_calque(formes_cachees_de_la_peinture, this);
  try {
    for (std::int32_t i = 0; i < count(); ++i) {
      TForme* f = forme(i);
      if (f == nullptr || !f->visible || !dans_le_clip(f->rect, clip)) continue;
      ++compteur_de_formes_peintes;
      if (Formes_cachees::cachee(cachees, i)) continue;
      f->rozo(bitmap, dc, g, clip, zoom, couleur_par_calque, couleur_du_calque);
    }
  } catch (...) {
    // an element that fails ends the painting of this collection
    Signaler_l_echec("Dessin d'un calque");
  }
}

void tcol_dessin_main::Zorid(Tdbbitmap* cible, Tdbbitmap* masque, TRect* clip, TRect* clip2, double echelle) {
  try {
    for (std::int32_t i = 0; i < count(); ++i) {
      TForme* f = forme(i);
      if (f == nullptr || !f->visible) continue;
      const std::unique_lock<std::recursive_mutex> verrou = verrou_d_ombre(*f);
      if (!dans_le_clip(portee_zorid(*f, echelle), clip)) continue;
      ++compteur_de_formes_peintes;
      f->Zorid(cible, masque, echelle, clip, clip2);
    }
  } catch (...) {
    Signaler_l_echec("Dessin d'un calque");
  }
}

void tcol_dessin_main::rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {
  try {
    for (std::int32_t i = 0; i < count(); ++i) {
      TForme* f = forme(i);
      if (f == nullptr || !f->visible || !dans_le_clip(f->rect, clip)) continue;
      ++compteur_de_formes_peintes;
      f->rozo_les_positions_des_points(dc, g, zoom);
    }
  } catch (...) {
    Signaler_l_echec("Dessin des positions des points");
  }
}

void tcol_dessin_main::Plot_Sel(HDC dc) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) plot_forme(dc, f);
}

void tcol_dessin_main::paint_sel(HDC dc, enum_outils tool) {
  if (count_sel() == 0) return;
  if (count_sel() == 1) {
    if (TForme* f = last_selection()) f->Paint_selection(dc, tool, true);
    return;
  }
  try {
    rect_select->Paint_selection(dc, tool, true);
  } catch (...) {
    Signaler_l_echec("Dessin du cadre de la sélection");
  }
}

void tcol_dessin_main::paint_deplacement(HDC dc, std::int32_t dx, std::int32_t dy) {
  const std::int32_t n = count_sel();
  if (n < 100) {
    deplace(dx, dy);
    for (std::int32_t k = 0; k < count_sel(); ++k) {
      TForme* f = formindex(k);
      if (f == nullptr || Une_rules_do_it_after_to_avoid_Miscellaneous(f)) continue;
      // A path's hatching and vertex angles are not worth computing for a
      // preview that follows the mouse: the path is drawn bare, then left
      // computed without its hatching until the drop recomputes it.
      auto* d = typeid(*f) == typeid(Tforme_dessin) ? static_cast<Tforme_dessin*>(f) : nullptr;
      // Computed with the switches off, which are then put back as they were.
      auto calculer_sans_hachures = [d](bool ni_angles) {
        const auto angles = d->bool_indiquer_les_angles;
        const auto uno = d->rec_hachure.activer_uno, dos = d->rec_hachure.activer_dos;
        if (ni_angles) d->bool_indiquer_les_angles = false;
        d->rec_hachure.activer_uno = d->rec_hachure.activer_dos = 0;
        d->calcul();
        d->bool_indiquer_les_angles = angles;
        d->rec_hachure.activer_uno = uno;
        d->rec_hachure.activer_dos = dos;
      };
      if (d != nullptr) calculer_sans_hachures(true);
      f->paint_deplacement(dc);
      if (d != nullptr) calculer_sans_hachures(false);
    }
    deplace(-dx, -dy);
    return;
  }
  TRect u = kCadreVide;
  for (std::int32_t k = 0; k < n; ++k)
    if (TForme* f = formindex(k)) elargir_le_cadre(u, f->rect);
  Rectangle(dc, u.left + dx, u.top + dy, u.right + dx, u.bottom + dy);
  if (n > 1001)
    for (std::int32_t k = 0; k < n; k += 100)
      if (TForme* f = formindex(k)) {
        f->deplace(dx, dy);
        f->paint_deplacement(dc);
        f->deplace(-dx, -dy);
      }
}
