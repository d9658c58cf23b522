#pragma once
// The designation table dialog `TDial_placer_ces_variables`
// ("DICO_DESIGNATION", "Désignation"), modeless, a new one at each command
// 869: the user picks some of the typed variables found on the drawing's
// elements and "Valider" lays them out in the active layer as a table of
// text cells (one row per element carrying at least one of them, one
// column per variable, optionally an index column, a name column, a header
// row and filled cells), ruled in the line colour. The format options are
// kept in section "Zizire N°15".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/gradient_editor.h"   // T_button_owner_rozo
#include "platform/base/types.h"

class TCalque;
class TListBox;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tcombobox;
class metalist;
class tcol_plan;

// The table's colours, kept between openings ("cell_color", "line_color",
// "text_color", "index_color", "element_color", "header_color").
extern COLORREF couleur_des_cases;
extern COLORREF couleur_des_traits;
extern COLORREF couleur_des_textes;
extern COLORREF couleur_des_indices;
extern COLORREF couleur_des_noms_d_elements;
extern COLORREF couleur_des_entetes;

// What the check boxes and the font controls say.
struct Toptions_de_la_table {
  bool indices = false;  // 400 "Avec des indices"
  bool noms = false;     // 410 "Avec le nom des éléments"
  bool entete = false;   // 401 "Avec l'entête des colonnes "
  bool cases = false;    // 500 "Avec des cases"
  std::string fonte = "arial";
  std::int32_t taille = 14;  // Didot points
};

// The names of every variable carried by an element of the drawing (groups
// searched), each once, in the order met.
std::vector<std::string> Variables_du_dessin(tcol_plan& dessin);

// Lays the table of the variables named `variables` out in `calque` (see
// the header comment); the added elements end selected and moved by
// (500, 500) twips. Answers how many elements were added: 0 when no element
// of the drawing carries any of them (nothing is added then).
std::int32_t Placer_la_table_des_variables(tcol_plan& dessin, TCalque& calque,
                                           const std::vector<std::string>& variables,
                                           const Toptions_de_la_table& options);

// The face name shortened one character at a time until its width on `dc`
// is below `largeur` pixels (empty when even one character is too wide).
std::string Nom_de_fonte_raccourci(HDC dc, const std::string& nom, std::int32_t largeur);

class Tcolor_case_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_cases; }
};
class Tcolor_trait_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_traits; }
};
class Tcolor_texte_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_textes; }
};
class Tcolor_indice_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_indices; }
};
class Tcolor_element_name_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_noms_d_elements; }
};
class Tcolor_entete_name_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_entetes; }
};

class TDial_placer_ces_variables;

// The framed sample of the chosen face.
class T_previsualisation_font : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  void WMPaint(TMessage& msg) override;
};

class TDial_placer_ces_variables : public Taidedlgwindow_mini {
 public:
  TDial_placer_ces_variables(TWinbase* owner, tcol_plan* dessin);
  ~TDial_placer_ces_variables() override;

  TListBox* list_disponible = nullptr;     // 100
  TListBox* list_selectionner = nullptr;   // 101
  // The variable names, in list order.
  std::vector<std::string> collection_variable_disponible;
  std::vector<std::string> collection_variable_Selectionner;
  Tcheckbox* check_avec_des_indice = nullptr;          // 400
  Tcheckbox* check_avec_le_nom_des_elements = nullptr;  // 410
  Tcheckbox* check_en_tete_de_colonne = nullptr;       // 401
  Tcheckbox* check_avec_des_cases = nullptr;           // 500
  Tcolor_case_button* color_des_cases = nullptr;       // 502
  Tcolor_trait_button* color_des_traits = nullptr;     // 600
  Tcolor_texte_button* color_des_textes = nullptr;     // 601
  Tcolor_indice_button* color_des_indices = nullptr;   // 504
  Tcolor_element_name_button* color_element_name_button = nullptr;  // 505
  Tcolor_entete_name_button* color_des_entetes = nullptr;           // 507
  Tcombobox* combobox_jeux_de_caractere = nullptr;     // 800
  TNumEdit_plus_moins* corp_fonte = nullptr;           // 801
  T_previsualisation_font* previsualisation_font = nullptr;  // 802
  tcol_plan* dessin = nullptr;

  std::string GetClassName() override { return "Dial_placer_ces_variables"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

  void Fill_liste_disponible();
  void Fill_liste_Selectionner();
  // Leading extra columns: (400 checked) + (410 checked).
  std::int32_t is_indice();
  void Enregistrer();
  void Relecture();
  Toptions_de_la_table Options();
  // "Valider": the table, one undo step, the selection change announced.
  void Ok() override;
  // The face chosen in the combo ("" when none).
  std::string Fonte_choisie();
};

// The view's entry for command 869: a new dialog over the drawing window,
// shown modeless; it lives until the user closes it.
TWinbase* Creer_le_dialogue_des_designations(TWinbase* owner, tcol_plan* dessin);
// The dialog opened last while it is open; nil otherwise.
TDial_placer_ces_variables* Dernier_dialogue_des_designations();
