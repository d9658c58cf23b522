#pragma once
// The table generator `TAjouter_un_tableau` ("ADD_ARRAY"), a floating
// dialog of the drawing window (command 9484): rows and columns of given
// sizes drawn into the layer that was active when it opened, four ways
// ("Par ligne " full rules, "Par cellule" row bands, "Par segment" the top
// and left edge of every cell, and the cells mode: one filled square per
// cell, alive or dead, seeded at random and run as a game of life on the
// torus of the table). Every change replaces the previous preview; OK keeps
// it with one undo step "Poser un tableau", Annuler removes it.
//
// The same unit holds the chequer-grid dialog `Tdefinir_un_nombre_de_carreaux`
// ("_NB_CARREAUX") that command 9950 asks before drawing its squares.
//
// Units: positions, rule thickness and gap in tenths of a millimetre; row
// height and column width in millimetres; everything drawn in twips.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "dialogs/bouton_de_positionnement.h"  // TPositionnment, TDistributeur and their owners
#include "framework/color_button.h"            // Tcolor_degra_button
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini, ThelpDialog

class TCalque;
class TNumEdit_plus_moins;

// The four layouts.
enum class Tdisposition_du_tableau : std::int32_t { par_ligne = 0, par_cellule = 1, par_segment = 2, cellules = 3 };

// Everything a build reads from the dialog.
struct Tparametres_du_tableau {
  std::int32_t lignes = 6, colonnes = 4;        // R, C (1..999)
  std::int32_t hauteur = 20, largeur = 50;      // H, W in millimetres
  std::int32_t epaisseur = 1;                   // rule thickness, tenths of a millimetre
  std::int32_t x = 0, y = 0;                    // top-left corner, tenths of a millimetre
  std::int32_t distance = 10;                   // gap of the extra frame, tenths of a millimetre
  Tdisposition_du_tableau disposition = Tdisposition_du_tableau::par_ligne;
  bool cadre = false;                           // "Ajouter un cadre supplémentaire"
  bool teinte = false, lumiere = false, sequence = false;  // "Teinte", "Light", "Seq"
  bool shift = false, ctrl = false;             // keys held when the cells build starts
};

// The unit's colours (settings "Zizire N°15").
extern COLORREF couleur_des_lignes_paire;    // 0xFF0000
extern COLORREF couleur_des_lignes_impaire;  // 0xFFFFFF
extern COLORREF couleur_des_filets;          // 0x0000FF
extern COLORREF couleur_du_cadre;            // 0xFF0000

// The cell grid: [row][column], rows and columns 0..999 usable.
inline constexpr std::int32_t kTailleDeLaGrille = 1001;
struct Tgrille_de_vie {
  bool cases[kTailleDeLaGrille][kTailleDeLaGrille] = {};
};

// ---- building (used by the dialog, callable without it) --------------------------------

// The rules, bands or segments of the table into `calque` (nothing for the
// cells layout); the number of elements added.
std::int32_t Construire_le_tableau(TCalque* calque, const Tparametres_du_tableau& p);
// The extra frame around the table.
void Ajouter_un_cadre_supplementaire(TCalque* calque, const Tparametres_du_tableau& p);
// The colour of live cell (r, c) by the colour rules (dead cells are grey
// 0x808080). `multi` says whether the keyed rules apply (threaded build).
COLORREF Couleur_d_une_cellule(const Tparametres_du_tableau& p, std::int32_t r, std::int32_t c, bool vivante,
                               bool multi);
// The cells on one thread: row by row, each named "column:row" from 0.
void Construire_les_cellules_seul(TCalque* calque, const Tparametres_du_tableau& p, const Tgrille_de_vie& g);
// The cells by `coeurs` workers, each a band of columns; the layer receives
// them in column-major order. The number of processors used.
std::int32_t Construire_les_cellules_en_bandes(TCalque* calque, const Tparametres_du_tableau& p,
                                               const Tgrille_de_vie& g, std::int32_t coeurs);
// The cells already in `calque` from `depuis` recoloured in place
// (column-major order); false when their number is not R × C.
bool Recolorer_les_cellules(TCalque* calque, std::int32_t depuis, const Tparametres_du_tableau& p,
                            const Tgrille_de_vie& g);
// One generation of the R × C grid into `g` (`bis` is the work grid). A
// table of one row or one column counts no neighbour; otherwise the grid
// wraps. With `bloc` (right Shift) only cells with r, c >= 1 are computed,
// alive when the 3 × 3 block holds 3 or 4 live cells.
void Generation_de_vie(Tgrille_de_vie& g, Tgrille_de_vie& bis, std::int32_t lignes, std::int32_t colonnes, bool bloc);

// ---- the dialogs -------------------------------------------------------------------------

class Tcolor_tableau_button_paire : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_tableau_button_impaire : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_tableau_button_filets : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_tableau_button_cadre : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TAjouter_un_tableau : public Taidedlgwindow_mini,
                            public TProprietaire_du_positionnement,
                            public TProprietaire_du_distributeur {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  TAjouter_un_tableau(TWinbase* owner, TCalque* calque);
  ~TAjouter_un_tableau() override;

  TNumEdit_plus_moins *int_nombre_de_ligne = nullptr, *int_la_largeur_des_colonnes = nullptr;  // 1000, 1007
  TNumEdit_plus_moins *int_nombre_de_colonne = nullptr, *int_la_hauteur_des_lignes = nullptr;  // 1001, 1006
  TNumEdit_plus_moins* int_la_distance = nullptr;                                              // 1012
  Tcolor_tableau_button_paire* color_des_lignes_paire = nullptr;                               // 1002
  Tcolor_tableau_button_impaire* color_des_lignes_impaire = nullptr;                           // 1003
  Tcolor_tableau_button_filets* color_des_filets = nullptr;                                    // 1004
  Tcolor_tableau_button_cadre* color_du_cadre = nullptr;                                       // 1011
  TNumEdit_plus_moins* int_stroke_width = nullptr;                                             // 1005
  TNumEdit_plus_moins *position_x = nullptr, *position_y = nullptr;                            // 100, 101
  TPositionnment* positionneur = nullptr;                                                      // 1200
  TDistributeur* distributeur = nullptr;                                                       // 1020
  std::int32_t count_before = 0;
  TCalque* mon_calque = nullptr;
  bool tableau_precaculer = false;  // the cells mode
  std::unique_ptr<Tgrille_de_vie> tableau, bis_tableau;
  bool timer_lancer = false;
  // The last threaded build (in-place recolouring when nothing else changed).
  TPoint old_width_and_height{-1, -1}, old_size_of_the_dot{-1, -1}, old_cursor_posit{-1, -1};
  bool old_light = false;
  std::int32_t coeurs_du_dernier_tableau = 1;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;
  bool* Cellule(std::int32_t ligne, std::int32_t colonne) override;

  Tparametres_du_tableau Lire_les_parametres();
  void Appliquer_le_tableau() override;
  void Remove_the_element();
  void Generateur_Aleatoire(bool shift);
  void Appliquer_le_jeux_de_la_vie(bool bloc);
  void Actualisation();
  void Erase_the_array();
  void Arreter_le_timer();
  // Rebuild, extra frame, repaint, labels, WM_USER+58 (command 3).
  void Reconstruire();

 private:
  void Mettre_a_jour_les_libelles();
  void Etats_des_controles();
  void Fermer(bool garder);
};

// The open table generator (nil when closed).
TAjouter_un_tableau* Creer_le_tableau(TWinbase* owner, TCalque* calque);

class Tdefinir_un_nombre_de_carreaux : public ThelpDialog {
 public:
  explicit Tdefinir_un_nombre_de_carreaux(TWinbase* owner);
  TNumEdit_plus_moins *definition = nullptr, *dimension = nullptr;  // 1000, 1001
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;
};
