// The numbered-marker click mode: each click places the next numbered
// bubble, with its small bubble and arrow line when the open marker dialog
// asks for them, grouped under the marker's name.

#include <cmath>   // cos, sin, M_PI
#include <string>

#include "view/placement_indice_fwd.h"  // TDial_Placement_indice and its colours
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/relation.h"           // _10mm_to_log_pouce
#include "model/calque.h"                  // TCalque
#include "model/col_plan.h"                // tcol_plan
#include "model/trectangle.h"              // gp_indicer
#include "model/wformes.h"                 // TForme
#include "foundation/table_des_chaines.h"       // Texte_de_la_chaine
#include "framework/wmain_services.h"               // Invalidate_les_panneaux
#include "view/disque_window_base.h"

namespace {
constexpr std::int32_t kPlacerUnNumero = 1541;  // "Placer un numéro"
// Halves to even, as the program rounds.
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
}  // namespace

void TDisque_window_base::Clic_de_la_souris_pour_les_numeros(TMessage& msg) {
  TCalque* c = calque_actif();
  TDial_Placement_indice* d = my_dialogue_placement_indice;
  if (c == nullptr || d == nullptr) return;
  const TPoint p = Point_du_message(msg);
  Montrer_la_position(p);
  const std::int32_t n0 = c->count();
  const std::int32_t numero = d->numerotation;
  int_number_of_button_ajouter = numero;
  const std::string texte = std::to_string(numero);
  const std::string nom = "Marker # " + texte;
  const std::int32_t s = _10mm_to_log_pouce(double(d->size_phong_edit));
  const std::int32_t a = d->size_arrow_edit;
  const std::int32_t o = d->orientation;
  // The quadrant of the orientation: 1 for o < 91, 2 up to 180, 3 and 4 beyond.
  const std::int32_t q = o < 91 ? 1 : o <= 180 ? 2 : o <= 270 ? 3 : 4;
  auto decale = [&](std::int32_t k) {
    if (q == 1) return TPoint{p.x + k, p.y};
    if (q == 2) return TPoint{p.x - k, p.y};
    return TPoint{p.x, p.y + k};
  };
  // A plain circle carries the marker's name only as the small bubble: the
  // main circle stays unnamed, so a colour rule on the marker's name leaves
  // it its own colour.
  auto bulle = [&](TPoint centre, std::int32_t taille, std::uint32_t couleur, bool nommer_le_cercle) {
    if (d->check_remplissage_de_phong) {
      c->Ds_add_Phong(centre.x, centre.y, taille, couleur, nom);
    } else {
      c->Ds_add_cercle(centre.x, centre.y, taille, true, couleur);
      if (nommer_le_cercle) c->Ds_add_un_nom(nom);
    }
  };
  if (d->check_positionnement_de_la_petite_bulle) bulle(decale(s / 2), s / 3, couleur_de_la_petite_bulle, true);
  bulle(p, s, couleur_de_la_bulle, false);
  if (d->check_avec_des_caracteres_batons) {
    c->Ds_add_little_texte_center_on_this_point(p.x, p.y, 0, arrondi(24.0 * s / 600), texte,
                                                couleur_du_texte_de_la_bulle, nom);
  } else {
    const bool un_chiffre = texte.size() == 1;
    const std::int32_t taille = arrondi((un_chiffre ? 32.0 : 26.0) * s / 600);
    const std::int32_t x = p.x - _10mm_to_log_pouce(un_chiffre ? 16 : 22);
    c->Ds_add_True_Type_Texte_center_on_this_point(x, p.y, 0, texte, d->typographie_des_bulles, taille, false, false,
                                                   couleur_du_texte_de_la_bulle, nom);
  }
  const bool vers_la_gauche = o >= 90 && o <= 270;
  if (d->check_avec_une_ligne_indicative) {
    const TPoint depart = decale(s / 2);
    c->Ds_Start_path(depart.x, depart.y);
    c->Ds_Clean_tag_cotation();
    c->Ds_Follow_ray(double(o), 500.0 * s / 600);
    c->Ds_Follow_ray(vers_la_gauche ? 180.0 : 0.0, 800.0 * s / 600);
    c->Ds_Set_stroke_color(couleur_de_la_ligne_indicative);
    c->Ds_Add_arrow_to_finish(couleur_de_la_tete_de_fleche);
    if (a != 0) c->Ds_Set_Arrow_size(arrondi(double(s) * a / 100));
    c->Ds_add_un_nom(nom);
    c->Ds_Add_ce_chemin();
  }
  c->vide_selection();
  for (std::int32_t i = n0; i < c->count(); ++i) c->Ajoute_un_index(i);
  const std::string nom_du_groupe = "Indice " + texte;
  c->grouper_paver(hwindow, gp_indicer, nom_du_groupe.c_str(), numero);
  TForme* groupe = c->last_selection();
  if (groupe != nullptr) {
    groupe->set_name(nom);
    c->vide_selection();
    c->select_dernier();
    const std::int32_t k = arrondi(300.0 * s / 600);
    if (q == 1)
      groupe->deplace(-k, 0);
    else if (q == 2)
      groupe->deplace(k, 0);
    else
      groupe->deplace(0, -k);
    const double r = double(o) * M_PI / 180;
    groupe->deplace(-arrondi(std::cos(r) * 500 * s / 600), arrondi(std::sin(r) * 500 * s / 600));
    const std::int32_t l = arrondi(800.0 * s / 600);
    groupe->deplace(vers_la_gauche ? l : -l, 0);
  }
  Redraw(-1);
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine(Texte_de_la_chaine(kPlacerUnNumero) + " N° " + texte,
                                                  TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
  int_number_of_button_ajouter = numero + 1;
  d->Montrer_la_numerotation(numero + 1);
  Invalidate_les_panneaux();
}
