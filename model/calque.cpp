#include "model/calque.h"

#include <cstring>  // strncpy

#include "foundation/pascal_math.h"  // pas_round
#include "model/font_ob2.h"          // ligneNode
#include "model/noeuds_chemin.h"     // Add_poly
#include "model/tforme_dessin.h"

TCalque::TCalque(const std::string& nom_) : nom(nom_) {}

TCalque::~TCalque() = default;

node* TCalque::Clone() {
  auto* c = new TCalque(nom);
  Foreach_Clone(c);
  return c;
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
  insert(chemin_.release());
}
