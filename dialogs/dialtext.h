#pragma once
// The text dialog "Attributs de texte" (`TTextDialog`, DIALOG_TEXTE, help
// 500): the attributes of the selected stroke-font texts (size in Didot
// points, slant, width, spacing, underline, strike-through, frame,
// descender, a background with its colour, margin, transparency and shape,
// a random vertical transition) and their font, chosen in the list of the
// program's stroke fonts with a live preview (`TFonteWindow`). Every change
// goes into every selected text; the boxes 101..104, a font chosen in the
// list and a spin button released record an undo step. "Annuler" gives the
// record the values of the opening and the texts selected then their
// attributes of then. Toggled by
// command 501; open while "Attributs"/"Afficher les attributs de textes"
// is 1.
//
// The current text record is `ppr.Rec_text` (model/tool_defaults.h), set at
// start by `init_dial_text` (model/dial_text_state.h).

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "framework/wcontrol.h"      // TListBox
#include "model/file_names.h"        // Tlist_fonte
#include "model/r_af.h"              // r_af
#include "model/tool_defaults.h"     // Trec_text

class Tcheckbox;
class TNumEdit_plus_moins;
class TTextDialog;
class tcol_plan;
class tforme_text;

// The open dialog; nil while it is closed.
extern TTextDialog* dialogue_texte;
// The background colour the colour button shows and applying gives the
// texts (Windows RGB); 0 at start.
extern COLORREF couleur_du_fond_des_textes;

// The status text of edit `id` at `valeur` (`TTextDialog::Kind_of`): size
// 1001 in Didot points and in the display unit, slant 1002, width 1003,
// spacing 1004; empty for any other id.
std::string Texte_de_l_ajustement(std::int32_t id, std::int32_t valeur);
// The status text of a font chosen in the list: Typographie "name".
std::string Texte_de_la_typographie(const std::string& nom);
// The preview's smoothing, in place on a w x h picture stored row by row
// (Windows RGB): every pixel off the border becomes, per channel, the
// integer mean of itself and its four neighbours, left to right and top to
// bottom, so that pixels already smoothed feed the later ones.
void Adoucir_l_apercu(std::vector<COLORREF>& pixels, std::int32_t w, std::int32_t h);

// The font list 1005. Its slot is the record's `list_fonte` and
// `selection_fonte`, where `Trec_text` lays them out (the pointer aligned).
// GetData stores the selected index; SetData refills the list when its
// count differs from the record's list, then selects.
class TListBox_font : public TListBox {
 public:
  using TListBox::TListBox;
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
};

// The background colour button 1100: shows `couleur_du_fond_des_textes`.
class Tcolor_text_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The preview 1006: "Abcdefg" in the font selected in the list, with the
// slant, width and spacing typed in 1002..1004. Clicks do nothing.
class TFonteWindow : public Tcolor_degra_button {
 public:
  TFonteWindow(TTextDialog* dialogue, std::int32_t identifiant, std::int32_t son_help);
  TTextDialog* dialogue = nullptr;  // its owner

  void Sous_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
};

class TTextDialog : public Taidedlgwindow_mini {
 public:
  explicit TTextDialog(TWinbase* owner);
  ~TTextDialog() override;

  // In the order of the record `Trec_text` they transfer.
  TNumEdit_plus_moins* P_hauteur = nullptr;                    // 1001
  TNumEdit_plus_moins* P_italique = nullptr;                   // 1002
  TNumEdit_plus_moins* P_largeur = nullptr;                    // 1003
  TNumEdit_plus_moins* P_approche = nullptr;                   // 1004
  TNumEdit_plus_moins* P_filet = nullptr;                      // 201
  Tcheckbox* C_souligner = nullptr;                            // 101
  Tcheckbox* C_Barrer = nullptr;                               // 102
  Tcheckbox* C_Encadrer = nullptr;                             // 103
  Tcheckbox* C_Descendant = nullptr;                           // 104
  Tcheckbox* C_fond_du_cadre = nullptr;                        // 1007
  Tcheckbox* Check_10eme_de_millimetre = nullptr;              // 1010
  Tcheckbox* Check_round_arrondi_des_rectaronds = nullptr;     // 1011
  Tcheckbox* Check_ellipse = nullptr;                          // 1012
  Tcheckbox* le_bizeau_des_textes = nullptr;                   // 1013
  Tcheckbox* Check_Transition_vertical_aleatoire = nullptr;    // 500
  TNumEdit_plus_moins* int_value_de_debordement = nullptr;     // 1008, mm
  TNumEdit_plus_moins* int_value_de_transparence = nullptr;    // 1009, %
  TListBox_font* Listbox_fonte = nullptr;                      // 1005
  Tcolor_text_button* Couleur_du_cadre = nullptr;              // 1100
  TFonteWindow* Show_Fonte = nullptr;                          // 1006

  // The values of the opening, with a font list of its own.
  Trec_text private_Rec_text;
  Tlist_fonte liste_privee;
  // The texts selected at the opening with their attributes then, for
  // "Annuler" (given back only while they are still in that drawing).
  struct Ttexte_d_origine {
    tforme_text* texte = nullptr;
    r_af attributs;
    std::string fonte;
  };
  std::vector<Ttexte_d_origine> textes_d_origine;
  tcol_plan* dessin_d_origine = nullptr;

  std::string GetClassName() override;  // "Text Dialog"
  void Setupwindow() override;
  // The last selected text's attributes (all but the font) into the record
  // when the last selected element is a text; the controls follow the
  // record when there is a selection; the preview is repainted.
  void Actualisation();
  // The status text of edit `id` at its current value; empty for others.
  std::string Kind_of(std::int32_t id);
  // The font name selected in the list; empty without a selection.
  std::string Fonte_choisie();

  void Placer_la_bulle_d_aide(HDC dc) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMnum_edit_Up_mouse_Button(TMessage& msg) override;

 private:
  void Creer_une_liste_fonte_en_double();
  void appliquer();
  void mise_en_page();
  void Etape(const std::string& libelle);
  void Retenir_les_textes_selectionnes();
  void Rendre_les_textes_d_origine();
  bool chargement_ = false;
};

void Inscrire_le_dialogue_texte();
