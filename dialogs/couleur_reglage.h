#pragma once
// The colour adjustment dialog `TDial_couleur_reglage` ("DIAL_PLACE_COLOR",
// "Placer une couleur"), a floating singleton (command 895, "Attributs" key
// "Afficher la couleur"): the colour of the last selected element in
// red/green/blue, hue/lightness/saturation and cyan/magenta/yellow/black at
// once. Moving a bar of one model recomposes the colour from it and moves
// the others; every change goes into the selected elements' fill and pen at
// once, with one undo step when the bar is released. Two spectrum fields
// pick a colour with the mouse. The selection change reloads it.

#include <cstdint>  // int32_t

#include "dialogs/placement_commun.h"  // TCadre_a_glisser
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

class TscrollBar;

// The ten bar positions of a colour: R, G, B (0..255), hue (degrees),
// lightness and saturation (percent), C, M, Y, K (percent).
struct TPositions_couleur {
  std::int32_t v[10] = {};
};
TPositions_couleur Positions_de_la_couleur(COLORREF c);
// The colour the bars of model `modele` (0 RGB, 1 HLS, 2 CMYK) compose.
COLORREF Couleur_des_positions(const TPositions_couleur& p, std::int32_t modele);

class Tcolor_regler_une_couleur : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The lightness x saturation field of the current hue.
class Tcolor_afficher_Variation_spectre : public TCadre_a_glisser {
 public:
  using TCadre_a_glisser::TCadre_a_glisser;
  void Sous_Paint(HDC dc) override;
  // Any of the three buttons picks: pressed, it takes the point; released,
  // it applies the colour with an undo step.
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override { WMLBUTTONDOWN(msg); }
  void WMMbuttonUp(TMessage& msg) override { WMLBUTTONUP(msg); }
  void WMRButtonDown(TMessage& msg) override { WMLBUTTONDOWN(msg); }
  void WMRBUTTONUP(TMessage& msg) override { WMLBUTTONUP(msg); }
  void WMMousemove(TMessage& msg) override;
  // The colour at (x, y) of a field w x h for the hue.
  static COLORREF Couleur_au_point(double teinte, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
};

// The hue strip.
class Tcolor_afficher_spectre_visible : public TCadre_a_glisser {
 public:
  using TCadre_a_glisser::TCadre_a_glisser;
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
};

class TDial_couleur_reglage : public Taidedlgwindow_mini {
 public:
  explicit TDial_couleur_reglage(TWinbase* owner);
  ~TDial_couleur_reglage() override;

  TscrollBar* barres[10] = {};                             // 101..110
  Tcolor_regler_une_couleur* bouton = nullptr;             // 500
  Tcolor_afficher_Variation_spectre* variation = nullptr;  // 700
  Tcolor_afficher_spectre_visible* spectre = nullptr;      // 701
  COLORREF couleur = 0;                                    // the current colour

  void Setupwindow() override;
  void WMHSCROLL(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

  // The last selected element's fill colour shown (the selection change).
  void maj_parametre();
  void Set_this_with_color(COLORREF c);
  // The ten value texts.
  void maj_valeur();
  void Afficher_le_nom_de_la_couleur();
  // The current colour into the selected elements' fill and pen; one undo
  // step when asked (labelled by the colour's name, else "La couleur").
  void Pour_l_appliquer_a_la_selection(bool enregistrer);
  TPositions_couleur Positions() const;

 private:
  // The bars and the colour into rec_couleur_reglage.
  void Garder();
};

extern TDial_couleur_reglage* my_dialogue_Placer_une_couleur;

// What the dialog showed when last open (bar positions and colour, all 0 at
// the start): an opening without a selected element shows it again.
struct TRec_couleur_reglage {
  TPositions_couleur positions;
  COLORREF couleur = 0;
};
extern TRec_couleur_reglage rec_couleur_reglage;

// Command 895: opened, or closed when open.
void Placer_une_couleur();
