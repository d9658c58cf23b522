#include "model/calque.h"

#include <algorithm>  // max
#include <cstring>    // strncpy

#include "foundation/pascal_math.h"  // pas_round
#include "model/font_ob2.h"          // ligneNode
#include "model/noeuds_chemin.h"     // Add_poly
#include "model/tforme_dessin.h"
#include "model/wformes.h"  // TForme

TCalque::TCalque(const std::string& nom_) : nom(nom_) {}

TCalque::~TCalque() = default;

node* TCalque::Clone() {
  auto* c = new TCalque(nom);
  c->visible = visible;
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* n = at(i)) {
      node* copie = n->Clone();
      if (auto* f = dynamic_cast<TForme*>(copie)) f->calcul();
      c->metalist::insert(copie);
    }
  return c;
}

namespace {

template <typename Action>
bool pour_la_selection(TCalque& c, Action action) {
  bool trouve = false;
  for (std::int32_t k = 0; k <= c.pred_count_sel(); ++k)
    if (TForme* f = c.formindex(k)) {
      trouve = true;
      action(f);
    }
  return trouve;
}

}  // namespace

bool TCalque::Set_brush(std::uint32_t couleur) {
  return pour_la_selection(*this, [couleur](TForme* f) { f->Set_brush(couleur); });
}

bool TCalque::Set_brush_seconde(std::uint32_t couleur) {
  return pour_la_selection(*this, [couleur](TForme* f) { f->Set_brush_seconde(couleur); });
}

bool TCalque::Set_couleur_pinceau(std::uint32_t couleur) {
  return pour_la_selection(*this, [couleur](TForme* f) { f->Set_couleur_pinceau(couleur); });
}

void TCalque::Deplace_tout(std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* n = at(i)) n->deplace(dx, dy);
}

void TCalque::Get_the_min_max_extend_plane_of_the_selection(TRect& r) {
  r = kCadreVide;
  pour_la_selection(*this, [&r](TForme* f) {
    const std::int32_t m =
        std::max({f->epaisseur, f->epaisseur_went, f->epaisseur_seconde, f->bordure}) / 2;
    elargir_le_cadre(r, TRect{f->rect.left - m, f->rect.top - m, f->rect.right + m, f->rect.bottom + m});
  });
}

void TCalque::rozo_sel(void* bitmap, HDC dc, Gdiplus::Graphics* g, float zoom) {
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) {
      const bool etait = f->visible;
      f->visible = true;
      f->rozo(bitmap, dc, g, nullptr, zoom, false, 0);
      f->visible = etait;
    }
}

void TCalque::Ds_Start_path(std::int32_t x, std::int32_t y) {
  chemin_ = std::make_unique<Tforme_dessin>(x, y);
  chemin_->Desactiver_tous_les_effets(0);
}

void TCalque::Ds_Start_path(double x, double y) {
  Ds_Start_path(std::int32_t(pas_round(x)), std::int32_t(pas_round(y)));
}

void TCalque::Ds_Add_ligne(std::int32_t dx, std::int32_t dy) {
  if (!chemin_) return;
  chemin_->elements->insert(new ligneNode(dx, dy));
  std::strncpy(chemin_->name, "ligne", TAILLE_NOM_FORME - 1);
  chemin_->name[TAILLE_NOM_FORME - 1] = 0;
}

void TCalque::Ds_Add_relative_ligne(std::int32_t x, std::int32_t y, bool skip_start) {
  if (!chemin_) return;
  if (skip_start && x == chemin_->x && y == chemin_->y) return;
  chemin_->elements->insert(new ligneNode(std::int32_t(std::int64_t(x) - chemin_->x),
                                          std::int32_t(std::int64_t(y) - chemin_->y)));
}

void TCalque::Ds_Add_relative_ligne(double x, double y) {
  Ds_Add_relative_ligne(std::int32_t(pas_round(x)), std::int32_t(pas_round(y)), true);
}

void TCalque::Ds_Add_rectangle(std::int32_t w, std::int32_t h, bool close) {
  if (!chemin_) return;
  auto* e = chemin_->elements.get();
  e->insert(new ligneNode(w, 0));
  e->insert(new ligneNode(w, h));
  e->insert(new ligneNode(0, h));
  e->insert(new ligneNode(0, 0));
  if (close) Ds_Close_path();
}

void TCalque::Ds_Add_ellipse_elem(std::int32_t w, std::int32_t h) {
  if (!chemin_) return;
  chemin_->elements->insert(new ovalenode(w, h));
}

void TCalque::Ds_Set_Fill_color(std::uint32_t colour) {
  if (chemin_) chemin_->brush1.lbColor = colour;
}

void TCalque::Ds_Set_stroke_color(std::uint32_t colour) {
  if (chemin_) chemin_->couleur_pinceau = colour;
}

void TCalque::Ds_de_cette_couleur(std::uint32_t colour) {
  Ds_Set_stroke_color(colour);
  Ds_Set_Fill_color(colour);
}

void TCalque::Ds_Set_transparence(std::int32_t t) {
  if (chemin_) chemin_->Set_transparence(t < 0 ? 0 : (t > 255 ? 255 : t));
}

void TCalque::Ds_Close_path() {
  if (chemin_) Add_poly(chemin_.get());
}

void TCalque::Ds_Calcul() {
  if (chemin_) chemin_->calcul();
}

void TCalque::Ds_Add_ce_chemin() {
  if (!chemin_) return;
  chemin_->calcul();
  // Appended as it is: the drawing interface adds what it built, even a
  // path that is still a single point.
  metalist::insert(chemin_.release());
}
