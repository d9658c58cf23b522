#pragma once
// "Distribuer des étoiles autour d'un cercle" (`TDistribution_d_etoile`,
// D_DISTRIBUER, command 9624): n polygons, stars, rays or circles evenly on
// a circle, built into the active layer as soon as the dialog shows and
// again after every change; closing it keeps the last build.

#include <cstdint>
#include <string>

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/generateurs_commun.h"        // TAjouts_du_generateur
#include "framework/color_button.h"      // Tcolor_degra_button
#include "framework/help_dialogs.h"      // ThelpDialog

class TCalque;
class tcol_plan;
class Tcheckbox;
class TNumEdit_plus_moins;

// The unit's colours, read from and written to the settings
// (section "Zizire N°15").
struct TCouleurs_de_distribution {
  COLORREF un = RGB(0, 0, 255), deux = RGB(255, 255, 255), trois = RGB(255, 255, 255);
  COLORREF remplissage = RGB(255, 0, 0), axe = RGB(0, 255, 0);
};
extern TCouleurs_de_distribution couleurs_de_distribution;
void Lire_les_couleurs_de_distribution();
void Ecrire_les_couleurs_de_distribution();

// What one build reads.
struct TDistribution {
  std::int32_t x = 0, y = 0;       // centre, tenths of a millimetre
  std::int32_t orientation = 90;   // θ, degrees
  std::int32_t nombre = 12;        // n figures
  std::int32_t branches = 5;       // e
  std::int32_t rayon = 80;         // R, millimetres
  std::int32_t petit_rayon = 20;   // r, millimetres
  std::int32_t ratio = 50;         // inner radius, percent of r
  bool incurve = true, independant = false, cercle = false, axes = false, fermer = false;
};

// The name of a figure of `e` branches numbered i (empty: none given), and
// the status message that goes with it.
std::string Nom_de_la_figure(std::int32_t e, std::int32_t i, bool incurve);
// Builds the figures into `calque` with the unit's colours; `commentaire`
// receives the last text of the comment line. The number of paths added.
std::int32_t Distribuer_les_etoiles(TCalque& calque, const TDistribution& d, bool messages, std::string& commentaire);

// A colour button whose face is one of the unit's colours.
class Tcolor_distribuer_button : public Tcolor_degra_button {
 public:
  Tcolor_distribuer_button(TWinbase* d, std::int32_t id, COLORREF* c) : Tcolor_degra_button(d, id, 6036), c_(c) {}
  COLORREF get_color() override { return *c_; }

 private:
  COLORREF* c_;
};
// The outline colour "un" (1008).
class Tcolor_distribuer_button_debut : public Tcolor_distribuer_button {
 public:
  Tcolor_distribuer_button_debut(TWinbase* d, std::int32_t id)
      : Tcolor_distribuer_button(d, id, &couleurs_de_distribution.un) {}
};
// The end colour "deux" of the ratio variation (1009).
class Tcolor_distribuer_button_fin : public Tcolor_distribuer_button {
 public:
  Tcolor_distribuer_button_fin(TWinbase* d, std::int32_t id)
      : Tcolor_distribuer_button(d, id, &couleurs_de_distribution.deux) {}
};
// The fill colour (1015).
class Tcolor_distribuer_button_fill : public Tcolor_distribuer_button {
 public:
  Tcolor_distribuer_button_fill(TWinbase* d, std::int32_t id)
      : Tcolor_distribuer_button(d, id, &couleurs_de_distribution.remplissage) {}
};
// The axis colour (1017).
class Tcolor_distribuer_axe_color : public Tcolor_distribuer_button {
 public:
  Tcolor_distribuer_axe_color(TWinbase* d, std::int32_t id)
      : Tcolor_distribuer_button(d, id, &couleurs_de_distribution.axe) {}
};

class TDistribution_d_etoile : public ThelpDialog, public TProprietaire_du_positionnement {
 public:
  TDistribution_d_etoile(TWinbase* owner, tcol_plan* dessin);

  std::int32_t nombre_element_precedant = 0;
  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr, *angle_d_orientation = nullptr,
                      *Nombre_d_etoile = nullptr, *Nombre_de_branches_des_etoiles = nullptr,
                      *rayon_des_etoile = nullptr, *petit_rayon = nullptr, *pourcentage_du_ratio = nullptr;
  TPositionnment* un_positionnement_Depart = nullptr;  // 1202, picks the centre
  Tcheckbox *check_etoile_incurver = nullptr, *check_segment_independant = nullptr,
            *check_positionner_des_cercles = nullptr, *check_positionner_des_axes = nullptr,
            *check_conserver_les_etapes_intermediaire = nullptr, *check_fermer_les_polygone = nullptr;
  Tcolor_distribuer_button_debut* un = nullptr;
  Tcolor_distribuer_button_fin* deux = nullptr;
  Tcolor_distribuer_button_fill* fill_color = nullptr;
  Tcolor_distribuer_axe_color* axe_color = nullptr;
  tcol_plan* ma_collection_plan;
  bool bool_enabled = false;
  TAjouts_du_generateur ajouts;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMStatus_point(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  void Memoriser_ces_valeurs();
  void Rapeller_ces_memoires();
  void Effectuer_l_ajout_de_ces_elements(bool messages);

 private:
  void regles();
  TDistribution valeurs() const;
};

// The dialog as at the program's start: the next opening is a first one.
void Oublier_les_valeurs_de_distribution();

// Installs the dialog for command 9624.
void Inscrire_la_distribution_d_etoiles();
