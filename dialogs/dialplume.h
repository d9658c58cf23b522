#pragma once
// The pen-to-pen transition dialog "Passer d'une plume à l'autre"
// (`TPlume_de_lune_a_l_autre_Dialog`, D_PLUME_DE_LUN_A_LAUTRE, help 1173):
// along a path the pen goes from a start width to an end width and,
// optionally, its colour follows a curve the user draws, with a hue
// offset, a lightness and a saturation, a progressive display and a delay.
// It writes into the selected elements directly (no transfer record).
// Toggled by command 9175; open while "Attributs"/"Une plume a l_ autre"
// is 1. The open dialog is also `Plume_de_lune_a_l_autre_Dialog` of the
// painters (model/plume_de_lune_state.h).

#include <cstdint>  // int32_t
#include <memory>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "framework/wcontrol.h"      // Tbutton

class Tcheckbox;
class TNumEdit_plus_moins;
class Tforme_dessin;
class TestNode;
class Tstatic;
class TscrollBar;
class TPlume_de_lune_a_l_autre_Dialog;

// The open dialog; nil while it is closed.
extern TPlume_de_lune_a_l_autre_Dialog* dialogue_plume;

// The colour curve: a path of n nodes the user drags in the frame.
class TCadre_Ajustement_des_couleurs : public Tbutton {
 public:
  TCadre_Ajustement_des_couleurs(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
  ~TCadre_Ajustement_des_couleurs() override;

  std::unique_ptr<Tforme_dessin> forme_ajustement;  // the curve, owned
  bool bouton_down = false;
  TestNode* plot_selected = nullptr;
  std::int32_t index_selected = -1;
  TRect arect;

  void Setupwindow() override;
  // n nodes on the diagonal from the top left to the bottom right.
  void Creer_Nombre_point(std::int32_t n);
  // Every node at height y.
  void Obtenir_une_teinte_egale(std::int32_t y);
  bool Allow_paint() override { return true; }
  void Sous_classement() override;  // the framework's procedure: it paints itself
  void Paint(HDC dc, PAINTSTRUCT&) override { Sous_Paint(dc); }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
};

// The colours the curve gives along the path.
class TPreview_les_couleurs : public Tbutton {
 public:
  using Tbutton::Tbutton;
  bool Allow_paint() override { return true; }
  void Sous_classement() override;  // the framework's procedure: it paints itself
  void Paint(HDC dc, PAINTSTRUCT&) override { Sous_Paint(dc); }
  void Sous_Paint(HDC dc) override;
};

class TPlume_de_lune_a_l_autre_Dialog : public Taidedlgwindow_mini {
 public:
  explicit TPlume_de_lune_a_l_autre_Dialog(TWinbase* owner);
  ~TPlume_de_lune_a_l_autre_Dialog() override;

  Tcheckbox* check_afficher_les_couleur = nullptr;            // 1004
  Tcheckbox* check_afficher_progression_successive = nullptr; // 120
  Tcheckbox* check_revenir_au_millieu = nullptr;              // 1011
  TscrollBar* depart = nullptr;                               // 1000
  TscrollBar* arriver = nullptr;                              // 1001
  Tstatic* static_depart = nullptr;                           // 100
  Tstatic* static_arriver = nullptr;                          // 101
  TCadre_Ajustement_des_couleurs* un_Cadre_Ajustement_des_couleurs = nullptr;  // 1002
  TPreview_les_couleurs* une_previsualisation = nullptr;      // 1003
  TscrollBar* scroll_teinte = nullptr;                        // 1005
  TscrollBar* scroll_luminosite = nullptr;                    // 1006
  TscrollBar* scroll_Contraste = nullptr;                     // 1007
  TscrollBar* scroll_transparence = nullptr;                  // 1009
  Tstatic* value_teinte = nullptr;                            // 3000
  Tstatic* value_luminosite = nullptr;                        // 3001
  Tstatic* value_Contraste = nullptr;                         // 3002
  Tstatic* value_transparence = nullptr;                      // 3003
  TscrollBar* scroll_ajustement_d_une_teinte_egale = nullptr; // 1010
  Tcheckbox* check_temporisation = nullptr;                   // 1013
  TNumEdit_plus_moins* Valeur_Temporisation = nullptr;        // 1014

  void Setupwindow() override;
  // The controls show the last selected element.
  void Actualiser();
  void Set_Depart_Text(std::int32_t twips);
  void Set_arriver_Text(std::int32_t twips);
  void Set_scroll_value();
  void Ajuster_la_taille_du_dialogue();
  // The colour settings into the last selected element.
  void Actualiser_la_previsualisation();
  void Afficher_le_bouton_plus();
  void Obtenir_une_teinte_egale(std::int32_t hauteur);
  void Placer_la_bulle_d_aide(HDC dc) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;

 private:
  // False during the set-up until the controls hold the shape's values.
  bool controles_charges_ = false;
};

void Inscrire_le_dialogue_plume();
