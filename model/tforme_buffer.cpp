// The dot screen: creation, copy, frame, geometry and the screen variants.

#include "model/tforme_buffer.h"

#include <algorithm>  // min, max

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"   // rnd: halves to even
#include "model/points.h"       // tresize

namespace {

// Keeps the screen as a list of dot rows and hands nearly every operation down to them in list
// order. The object itself holds the frame `rect`, the paint fields and, during an interactive
// resize, a second set of rows to start again from. Rotations, mirrors and resizes change the dots
// first and then measure the frame again, so code that adds rows or edits dots directly has to
// call calcul afterwards. Measuring starts from an inverted frame, which still has left greater
// than right when no dot was met.
constexpr TRect kCadre_vide{2147483647, 2147483647, -2147483647, -2147483647};

}  // namespace

tforme_buffer::tforme_buffer(std::int32_t dots_per_row, std::int32_t rows, std::int32_t left, std::int32_t top,
                             std::int32_t right, std::int32_t bottom, T_Kind_Of_Trame kind)
    : tforme_groupe(left, top, right, bottom, -1), Kind_of_trame(kind), nombrex(dots_per_row), nombrey(rows) {
  filiaire = false;
}

tforme_buffer::~tforme_buffer() = default;

// A member that is not a row also gives nullptr, and the row loops skip it; the index they pass on
// remains the position in the list.
tarray_trame* tforme_buffer::rangee(std::int32_t i) const { return dynamic_cast<tarray_trame*>(groupe->at(i)); }

void tforme_buffer::Ajouter_une_rangee(tarray_trame* row) {
  if (row) groupe->insert(row);
}

node* tforme_buffer::Clone() {
  auto* copie = new tforme_buffer(nombrex, nombrey, rect.left, rect.top, rect.right, rect.bottom, Kind_of_trame);
  // The style fields the screen paints with go along with the copy.
  copie->couleur_pinceau = couleur_pinceau;
  copie->epaisseur = epaisseur;
  copie->pen_terminated_style = pen_terminated_style;
  copie->transparent = transparent;
  // A copy starts without the wireframe overlay even when this screen shows it. The rows saved for
  // a resize are not copied either.
  copie->filiaire = false;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& r) { copie->groupe->insert(r.Clone()); });
  return copie;
}

// The source must be another screen, because the own rows are deleted before the source is read.
// The frame is left as it was.
void tforme_buffer::Clone_buffer(const tforme_buffer& source) {
  groupe->DeleteAll();
  source.pour_chaque_rangee([&](std::int32_t, tarray_trame& r) { groupe->insert(r.Clone()); });
}

// A row counts as one object, however many dots it has.
void tforme_buffer::Compte_tout(std::int32_t& counter) { counter += groupe->count(); }

std::string tforme_buffer::Listage() {
  return "Trame " + std::to_string(groupe->count()) + " x " + std::to_string(nombrex);
}

// ---- frame

void tforme_buffer::calcul() {
  // The frame is measured on the dot positions, not on the glyph boxes as in Get_min_max_rect. A
  // screen without rows keeps the frame it was given.
  if (groupe->count() == 0) return;
  TRect r = kCadre_vide;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Get_extent_des_positions(r); });
  if (r.left > r.right) return;  // rows without dots
  rect = r;
}

void tforme_buffer::Get_min_max_rect() {
  TRect r = kCadre_vide;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Get_min_max_rect(r); });
  rect = r;
}

// The sides become double before the product: 60000 by 60000 is 3.6e9, more than an int32_t holds.
double tforme_buffer::calcul_surface() { return double(rect.right - rect.left) * double(rect.bottom - rect.top); }

// ---- geometry

void tforme_buffer::deplace(std::int32_t dx, std::int32_t dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.deplace(dx, dy); });
}

void tforme_buffer::resize(const tresize& r) {
  _resize(r);
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.resize(r); });
  // Measured last, so that the frame follows the rounded positions of the resized dots.
  calcul();
}

void tforme_buffer::Preparer_un_redimmensionnement() {
  groupe_cloner = std::make_unique<metalist>();
  groupe->Foreach_Clone(groupe_cloner.get());
}

void tforme_buffer::Finalisation_du_redimmensionnement() {
  // Each step of an interactive resize starts again from the rows as they
  // were when the drag began.
  try {
    if (!groupe_cloner) return;
    // The saved rows are cloned back, not moved, and a fresh copy then replaces the saved one, so
    // the next step can restore again.
    groupe->DeleteAll();
    groupe_cloner->Foreach_Clone(groupe.get());
    auto nouveau = std::make_unique<metalist>();
    groupe->Foreach_Clone(nouveau.get());
    groupe_cloner = std::move(nouveau);
  } catch (...) {
    // Shared by all screens and never reset: the failure is reported once per program run, and the
    // exception goes no further.
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Redimensionnement de la trame « " + std::string(name) + " »");
    deja_dit = true;
  }
}

void tforme_buffer::do_rotation(HWND, double angle, bool) {
  // Read before any row turns, so that all rows turn about the same point; calcul then changes the
  // frame.
  const std::int32_t cx = get_millieu_x(), cy = get_millieu_y();
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Do_rotation(angle, cx, cy); });
  calcul();
}

bool tforme_buffer::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool, bool) {
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Do_rotation(angle, cx, cy); });
  calcul();
  return false;
}

void tforme_buffer::Appliquer_ce_calcul_matriciel() {
  TRect r = kCadre_vide;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Appliquer_ce_calcul_matriciel(r); });
  if (r.left <= r.right) rect = r;
}

void tforme_buffer::rotate_90_degre(bool left, bool right) {
  matrice_du_quart_de_tour(left, right);
  Appliquer_ce_calcul_matriciel();
}

void tforme_buffer::set_deformation(Tdeform* deformation) {
  TRect r = kCadre_vide;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.set_deformation(deformation, r); });
  rect = r;
}

void tforme_buffer::Augmenter_a_un_rectangle(const TRect& target) {
  const std::int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
  // Either side being zero would mean a division by zero below.
  if (w == 0 || h == 0) return;
  const float sx = float(target.right - target.left) / float(w);
  const float sy = float(target.bottom - target.top) / float(h);
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) {
    for (std::int32_t i = 0; i < row.nombre; ++i) {
      TPoint& p = row.dot(i).pos;
      // Scaling is about the origin, so the dots get the right spread in the wrong place; the
      // final deplace corrects that. With x from 100 to 300 and a target from 50 to 450, sx is 2,
      // the dots reach 200 to 600, and the shift of -150 brings them to 50 to 450. The radii do
      // not change.
      p = TPoint{rnd(double(p.x * sx)), rnd(double(p.y * sy))};
    }
  });
  calcul();
  deplace(target.left - rect.left, target.top - rect.top);
}

void tforme_buffer::Symetrie_vertical() {
  // The sum of both edges mirrors without halving, so an odd height loses nothing: with top 100
  // and bottom 300, y 120 becomes 280.
  const std::int32_t axe = rect.top + rect.bottom;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) {
    for (std::int32_t i = 0; i < row.nombre; ++i) row.dot(i).pos.y = axe - row.dot(i).pos.y;
  });
  calcul();
}

void tforme_buffer::Symetrie_horizontal() {
  const std::int32_t axe = rect.left + rect.right;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) {
    for (std::int32_t i = 0; i < row.nombre; ++i) row.dot(i).pos.x = axe - row.dot(i).pos.x;
  });
  calcul();
}

// ---- variants

void tforme_buffer::Trame_wriked(bool keep) {
  // A row does not know its place, so its index is passed in; this variant and the spray one need
  // the row total too.
  const std::int32_t n = groupe->count();
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) { row.Trame_wriked(i, n, keep); });
}
void tforme_buffer::Trame_leopard(std::int32_t period, bool keep) {
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) { row.Trame_leopard(period, i, keep); });
}
void tforme_buffer::Trame_Mouche(std::int32_t factor, bool keep) {
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) { row.Trame_Mouche(factor, i, keep); });
}
void tforme_buffer::Trame_Spray(std::int32_t period, bool keep) {
  const std::int32_t n = groupe->count();
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) { row.Trame_Spray(period, i, n, keep); });
}
void tforme_buffer::Trame_silied(bool keep) {
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) { row.Trame_silied(i, keep); });
}
void tforme_buffer::Trame_bandeau(bool keep) {
  pour_chaque_rangee([&](std::int32_t i, tarray_trame& row) { row.Trame_bandeau(i, keep); });
}

void tforme_buffer::get_dess_attributs(TQA_Quelle_attributs which) {
  if (which != TQA_fond) return;
  const std::uint32_t c = brosse_courante.lbColor;
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.Melanger_la_couleur(c); });
}

// Clamped before narrowing to a byte: 300 becomes 255, where a plain cast would give 44.
void tforme_buffer::Set_transparence(std::int32_t t) { transparent = std::uint8_t(std::clamp(t, 0, 255)); }
