#pragma once
// The panel widths window `TJusteWindow` ("Dimension des panneaux",
// "DIALOG_JUSTE"): a floating tool dialog where the widths of the docked
// panels, three type heights, the separator strip, the panels' typeface,
// the tool palettes' background and a few display options are set. Every
// change is written to the settings store at once (section "Panel  N°15",
// two blanks) and the main frame lays itself out again; a burst of edits
// within 250 ms costs one new layout. The drawing window's command 10177
// toggles it; `JusteWindow` is nil while it is closed.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

class TNumEdit_plus_moins;
class Tcheckbox;
class Tstatic;

// The tool palettes' background colour button: the stored colour; the
// wheel steps its hue by 12 degrees.
class Tcolor_fond_des_outil_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  std::int32_t incrementielle = 0;  // hue, degrees
  COLORREF colorie = 0;             // colour last produced by the wheel
  COLORREF get_color() override;    // "Panel  N°15"/"Color tool", 13029372
  // Every wheel message, whatever its direction: the next hue (lighter
  // with Ctrl or Shift), sent to the owner as WM_USER+42.
  void WMMOUSEWHEEL(TMessage& msg) override;
  // The colour of hue h: lightness 0.88 and saturation 0.5 when `clair`,
  // else 0.7 and 0.66.
  static COLORREF Couleur_de_la_teinte(std::int32_t h, bool clair);
};

class TJusteWindow : public Taidedlgwindow_mini {
 public:
  // The dialog over the drawing window; the width edits go up to half its
  // client width now. Writes "Attributs"/"Justice visible" = 1.
  explicit TJusteWindow(TWinbase* parent);

  bool changement = false;
  TNumEdit_plus_moins *num_largeur_de_l_historique = nullptr, *num_largeur_des_designations = nullptr;
  TNumEdit_plus_moins *num_largeur_du_panneau_160_couleurs = nullptr, *num_largeur_du_panneau_denomination = nullptr;
  TNumEdit_plus_moins *num_hauteur_des_typo_de_l_historique = nullptr, *num_largeur_des_panneaux_par_default = nullptr;
  TNumEdit_plus_moins *num_largeur_du_panneau_divadudidiv = nullptr, *num_largeur_du_panneau_elements = nullptr;
  TNumEdit_plus_moins *num_hauteur_des_typo_des_designations = nullptr, *num_hauteur_des_typo_par_default = nullptr;
  TNumEdit_plus_moins* Largeur_de_la_goulotte = nullptr;
  Tstatic* static_nom_de_la_typographie = nullptr;
  Tcolor_fond_des_outil_button* couleur_fond_des_outils = nullptr;
  Tcheckbox *check_petite_taille_de_caractere = nullptr,
            *check_compatibilite_des_fichier_avec_la_version_10_11_12_13_14 = nullptr;
  Tcheckbox *Option_a_Zorid = nullptr, *Option_a_Varlen = nullptr, *Option_pictogramme = nullptr;
  Tcheckbox *Option_qui_affiche_un_filet_pendant_les_deplacements = nullptr,
            *Option_qui_affiche_la_page_pendant_les_deplacements = nullptr;

  std::string GetClassName() override;  // "Dial_JusteWindow"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;      // WM_USER+42
  void WMnum_edit_change(TMessage& msg) override;           // WM_USER+63
  void WMnum_edit_Up_mouse_Button(TMessage& msg) override;  // WM_USER+1033
  void WMtimer(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;

  // The edits from the settings store, their change reporting off meanwhile.
  void Lecture_de_la_base_de_registre();
  // The check boxes from the current options, a new layout, a repaint.
  void Actualiser();
  void Activer_enable_tes_parent(bool on);
  void Actualiser_les_ecrans();

 private:
  void Memoriser_dans_regedit();
  void Reconstruire_le_menu();
};

extern TJusteWindow* JusteWindow;

// The large type of the ribbon and panels ("Zizire N°15"/"Grosse
// typographie", 1 = large), read at start.
extern bool grande_typographie_du_ruban;

// Command 10177: closes the window when it is open (or being opened),
// otherwise opens it over `fenetre` (the drawing window) and ticks the item.
void Justification_des_panneaux(TWinbase* fenetre);
