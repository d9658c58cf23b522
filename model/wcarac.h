#pragma once
// wcarac: the rows and windows through which the typography of the TrueType
// text blocks is changed without a dialog.
//
// - `TArray_car`: a row of at most 30 characters of a block in the
//   character-list window (the other rows are copies of the block's
//   attribute runs, `TUn_attrib`, which paint themselves with their `List`).
// - `Twin_Enum_Typo_du_document` "Afficher les typographies": one row per
//   distinct attribute run of the whole drawing; face, size, the four styles
//   and colour change for the document.
// - `Twin_show_as_list_the_bloc` "Afficher une liste...": the selected
//   block's runs and characters; a run's face, size and colour change, or the
//   run goes.
// - `Tshow_the_window_fonte` "Afficher les polices": the TrueType faces, each
//   in its own face; a pick goes to the window that opened it.
// - `is_a_block_of_true_type_is_selected` and `Redraw_les_fenetres_caracteres`:
//   the refresh after every change of a block or of the selection.
//
// The windows act on the drawing window's drawing (model/document_de_la_fenetre.h) and
// reach the drawing window through the shell's installed services (its
// Redraw with an undo code, its selection refresh). What acts on one run of
// the selected block (`Operation_sur_un_attribut`...) is here too, so the
// drawing window's handlers of 2046, 2047, 2049, 2055 and the colour of the
// character list share one walk.
//
// Index
//   1. messages, sizes and settings
//   2. the row of characters, the selection test and the refresh
//   3. the runs of the selected block
//   4. the windows

#include <cstdint>  // int32_t
#include <memory>   // the windows' own lists
#include <string>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "model/tforme_textes.h"      // TRoot_list_object, TUn_attrib, TForme_bloc_de_true_type

class TCalque;
class tw_color_surgissante;

// ---- 1. messages, sizes and settings ---------------------------------------------

// Messages of the typography windows (WM_USER + n: the framework routes
// them to the operations named in framework/wbase.h).
inline constexpr UINT WMT_COULEUR_CHOISIE = 1066;      // lParam = colour
inline constexpr UINT WMT_COULEUR_FERMEE = 1178;       // the pop-up colour window ended
inline constexpr UINT WMT_SUPPRIMER_ATTRIBUT = 2046;   // wParam = ordinal of the run
inline constexpr UINT WMT_TAILLE_DE_TABLE = 2047;      // wParam = ordinal, lParam = table index 1..23
inline constexpr UINT WMT_TYPOGRAPHIE_CHOISIE = 2049;  // wParam = item index or run ordinal
inline constexpr UINT WMT_STYLE = 2050;                // lParam = 0 bold, 1 italic, 2 underline, 3 strike-out
inline constexpr UINT WMT_TAILLE_PRECISE = 2055;       // wParam = ordinal, lParam = size

// The size table of the size menus.
inline constexpr std::int32_t kNombreDeTailles = 23;
inline constexpr std::int32_t kTaillesTypographiques[kNombreDeTailles] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 24, 28, 32, 48, 64, 72, 144, 192};
// Entry `index` (1..23) of the table; 0 outside it.
std::int32_t Taille_de_la_table(std::int32_t index);
// The size a size-menu command carries: 100..419 give id - 99, 9801..9823
// the table entry id - 9800, 18000..18300 give id - 18000; -1 for any other id.
std::int32_t Taille_de_la_commande(std::int32_t id);
// The status text of a hovered size: "1 Pt Didot", "12 Pts Didot".
std::string Texte_de_la_taille(std::int32_t taille);

// Section "Attributs": the windows open at the last session.
inline constexpr const char* kCleListeDesTypographies = "Afficher la liste des typographies";
inline constexpr const char* kCleListeDesBlocs = "Afficher la liste des blocs de_textes";

// The top-left corner of a window of that size placed at the saved (sx, sy)
// on the screen (one monitor: the work area's size), or on the monitor
// `ecran` (several monitors): pulled back so that the window fits, then
// moved onto the monitor when it lies left of or above it.
TPoint Position_de_la_fenetre(std::int32_t sx, std::int32_t sy, std::int32_t largeur, std::int32_t hauteur,
                              std::int32_t largeur_ecran, std::int32_t hauteur_ecran, bool plusieurs_ecrans,
                              const TRect& ecran);

// ---- 2. the row of characters, the selection test and the refresh -----------------

// One row of characters of the character-list window.
class TArray_car : public TRoot_list_object {
 public:
  explicit TArray_car(const std::string& texte);
  std::string my_caractere;  // at most 100 characters
  // Black text in the default font 14 high at (5, row x 20).
  void List(HWND window, HDC dc, std::int32_t row, const TRect& r) override;
  node* Clone() override { return new TArray_car(my_caractere); }
};

// A text block is among the selected elements of a layer of the drawing.
bool is_a_block_of_true_type_is_selected();
// After a change of a block, of the selection or of the inverse video:
// refills and shows the character-list window, rebuilds and shows the
// typography window, or hides them when no block is selected.
void Redraw_les_fenetres_caracteres();

// ---- 3. the runs of the selected block ----------------------------------------------

// The last selected element of the layer when it is a text block; nil otherwise.
TForme_bloc_de_true_type* Bloc_de_texte_selectionne(TCalque* calque);
// The run of that ordinal (0 the first) among the block's runs; nil when none.
TUn_attrib* Attribut_d_ordinal(TForme_bloc_de_true_type* bloc, std::int32_t ordinal);
// The ordinal among the block's runs of its item `position`; -1 when that
// item is not a run.
std::int32_t Ordinal_de_l_attribut(const metalist& liste, std::int32_t position);
// Removes the run of that ordinal from the block; false when there is none.
bool Supprimer_l_attribut(TForme_bloc_de_true_type* bloc, std::int32_t ordinal);
// Fills the list with the block's rows: a copy of each run and, between
// runs, the characters in rows of up to 30.
void Remplir_les_lignes_du_bloc(const TForme_bloc_de_true_type& bloc, metalist& lignes);
// Append_the_list_of_caracter_font's work: the open character-list window
// takes the rows of the active layer's selected block.
void Remplir_la_liste_des_caracteres();
// The run of that ordinal of the active layer's selected block takes the
// colour; the windows refresh, the drawing is marked modified and redrawn.
// False (and nothing done) when there is no such run.
bool Appliquer_la_couleur_a_l_attribut(std::int32_t ordinal, COLORREF couleur);
// After a change of one run of the selected block: the windows refresh, the
// drawing is marked modified and redrawn with the undo step `annulation`
// (-1: none).
void Apres_un_changement_de_typographie(std::int32_t annulation);

// ---- 4. the windows ---------------------------------------------------------------

// A cached window whose wheel scrolls: four lines per notch.
class TWheeling_window : public TMoving_Paint_Capture {
 public:
  explicit TWheeling_window(TWinbase* owner) : TMoving_Paint_Capture(owner) {}
  void WMMOUSEWHEEL(TMessage& msg) override;
  // Lines by 1 (pas_de_ligne pixels), pages by 5, thumb, top and bottom,
  // clamped to the range; the end of a scroll only invalidates.
  void WMVSCROLL(TMessage& msg) override;
  // The scroll position after a request (pure: the tests use it).
  static std::int32_t Nouvelle_position(std::int32_t requete, std::int32_t position, std::int32_t minimum,
                                        std::int32_t maximum, std::int32_t pouce, std::int32_t ligne);

 protected:
  // One line in scroll units: 1 row, or 20 pixels in the font list.
  virtual std::int32_t pas_de_ligne() const { return 1; }
};

// A list window that takes a face from the font list window.
class TWindow_attribuer : public TWheeling_window {
 public:
  explicit TWindow_attribuer(TWinbase* owner) : TWheeling_window(owner) {}
  char pc_nom_fonte_selectionner[1025] = {0};  // the face last picked
  void Set_the_name_of_the_typographie(const char* nom);

 protected:
  // The saved corner of section "Position", pulled back onto the screen.
  void Positionner_la_fenetre(const char* cle_x, const char* cle_y);
  // Writes the window's screen corner at every move.
  void Enregistrer_la_position(const char* cle_x, const char* cle_y);
  // The pop-up size menu at the cursor: 9801..9823 and 100..418, `taille` checked.
  void Menu_des_tailles(std::int32_t taille);
  // The background: diagonal gradient to white, grey in the neutral mode.
  void Fond(HDC dc, const TRect& client);
};

class Tshow_the_window_fonte;

// "Afficher les typographies".
class Twin_Enum_Typo_du_document : public TWindow_attribuer {
 public:
  explicit Twin_Enum_Typo_du_document(TWinbase* owner);
  ~Twin_Enum_Typo_du_document() override;

  std::unique_ptr<metalist> liste_typo;           // one copy of each distinct run
  std::int32_t la_selection_d_une_typographie = 0;
  Tshow_the_window_fonte* Show_the_window_fonte = nullptr;
  std::unique_ptr<TUn_attrib> Attribut_selectionner;
  bool undo_enable = false;

  std::string GetClassName() override { return "Afficher les typographies..."; }
  DWORD Getstyle() override { return 0x90EC0000; }
  void Setupwindow() override;
  void wmdestroy(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // 1066: the colour chosen
  void wmset_font_Name(TMessage& msg) override;         // 2049: a face was picked
  void wmset_font_attribut(TMessage& msg) override;     // 2050: a style toggles

  void Actualiser_la_liste_des_typographies();
  // The size command: the first run equal to the one acted on takes it.
  bool Appliquer_une_taille(std::int32_t taille);
  // 2049: every run equal to the one acted on takes the picked face.
  bool Appliquer_la_typographie();
  // 2050: style k of the first equal run is toggled.
  bool Basculer_le_style(std::int32_t k);
  // 1066: the first equal run takes the colour.
  bool Appliquer_la_couleur(COLORREF couleur);
  // The row under (x, y) whose part `quoi` holds the point (-1: none):
  // 0 name, 1 size frame, 2..5 style marks, 6 colour swatch.
  std::int32_t Ligne_sous(const TPoint& p, std::int32_t& quoi) const;

 private:
  TUn_attrib* premier_egal();
  void copier_la_ligne(std::int32_t ligne);
  std::int32_t largeur_du_nom(std::int32_t ligne) const;
};

// "Afficher une liste...".
class Twin_show_as_list_the_bloc : public TWindow_attribuer {
 public:
  explicit Twin_show_as_list_the_bloc(TWinbase* owner);
  ~Twin_show_as_list_the_bloc() override;

  bool undo_enable = true;
  std::unique_ptr<metalist> list_the_bloque;  // the rows
  std::int32_t index_selected = 0;
  Tshow_the_window_fonte* show_the_window_fonte = nullptr;
  tw_color_surgissante* color_surgissante = nullptr;

  std::string GetClassName() override { return "Win_show_as_list_the_bloc"; }
  DWORD Getstyle() override { return 0x80EC0000; }
  void Setupwindow() override;
  void wmdestroy(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // 1066
  void wmlogo_fermer(TMessage& msg) override;           // 1178: the colour window ended
  void wmset_font_Name(TMessage& msg) override;         // 2049: a face was picked

  void Actualise_le_scroller();
  // The ordinal among the block's runs of row `ligne`; -1 when it is a row
  // of characters or out of the list.
  std::int32_t Ordinal_de_la_ligne(std::int32_t ligne) const;
  // The row under client y.
  std::int32_t Ligne_sous(std::int32_t y) const;
};

// One TrueType face of the font list: its name and a font 18 high in it.
// One typeface of a typeface list, with a ready-made font for drawing its
// own name (the typeface lists of the text windows, the TrueType panel and
// the typeface menus).
class T_Typo_true_Type : public node {
 public:
  // The face's font at that height (logical units, positive: cell height;
  // 0: the platform's default height), default weight, ANSI character set.
  // A face longer than 1027 characters is cut on a character boundary.
  T_Typo_true_Type(const std::string& face, std::int32_t hauteur);
  // Deletes un_bitmap when set, then une_font.
  ~T_Typo_true_Type() override;
  T_Typo_true_Type(const T_Typo_true_Type&) = delete;
  T_Typo_true_Type& operator=(const T_Typo_true_Type&) = delete;
  char name[1028] = {};
  HFONT une_font = nullptr;     // owned
  bool bool_selected = false;   // the owning list's chosen typeface
  HBITMAP un_bitmap = nullptr;  // owned when set by the owner
  node* Clone() override { return new T_Typo_true_Type(name, hauteur_); }

 private:
  std::int32_t hauteur_ = 0;
};

// "Afficher les polices".
class Tshow_the_window_fonte : public TWheeling_window {
 public:
  explicit Tshow_the_window_fonte(TWindow_attribuer* owner);
  ~Tshow_the_window_fonte() override;

  std::unique_ptr<metalist> la_liste_des_jeux_des_caracteres;  // T_Typo_true_Type items

  std::string GetClassName() override { return "Win_show_fonte"; }
  DWORD Getstyle() override { return 0x90E80000; }
  void Setupwindow() override;
  void wmdestroy(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  // The face names in enumeration order.
  std::int32_t Nombre() const;
  std::string Nom(std::int32_t i) const;

 protected:
  std::int32_t pas_de_ligne() const override { return 20; }

 private:
  TWindow_attribuer* proprietaire;
};

// The open windows; nil when closed.
extern Twin_Enum_Typo_du_document* win_Enum_Typo_du_document;
extern Twin_show_as_list_the_bloc* win_show_as_list_the_bloc_instance;

// The drawing window's toggles (commands 9166 and 9164): close the window
// when open (and write 0 in "Attributs"), else create it.
void Basculer_la_fenetre_des_typographies(TWinbase* proprietaire);
void Basculer_la_liste_du_bloc(TWinbase* proprietaire);
