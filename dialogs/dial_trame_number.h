#pragma once
// `TDial_trame_number`, "Remplir avec une trame ou un motif la sélection"
// (template DIALOG_TRAMER, help 1165): filling the selection (command 766)
// with a vector hatch pattern cut into real line elements, previewed: each
// "Appliquer à la sélection" first removes the lines of the previous one,
// OK keeps the last, Annuler removes it; or giving the selected elements a
// pixel motif as texture. Opened from a picture (command 719) it asks the
// cell count, colour mode, cell shape and storage of a dot screen.

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"

class TBitmap;
class TCalque;
class Tcheckbox;
class Tcombobox;
class TListBox;
class TNumEdit_plus_moins;
class Tradiobutton;
class TForme;

// The dialog's values, kept between openings (32-bit booleans, true -1).
struct TRec_trame_number {
  std::int32_t nombre = 80;           // 101: cells across, 1..500
  LongBool monochrome = 0;            // 200
  LongBool couleur = -1;              // 201
  LongBool carre = 0;                 // 300 "Motif carré"
  LongBool bufferise = 0;             // 400 "Motif Bufferisé"
  LongBool repartition = 0;           // 401 "Répartition lumineuse"
  LongBool doubler = 0;               // 403
  LongBool vectorielle = 0;           // 402 "Choisir une trame vectorielle prédéfinit"
  LongBool pixelisee = 0;             // 1001 "Choisir un motif pixelisée"
  LongBool filet = 0;                 // 1003 "Tramer aussi le filet"
  LongBool sur_un_calque = 0;         // 1004 "Afficher les hachures sur ce calque :"
  LongBool regles = 0;                // 1007 "Associer les hachures avec des règles"
  std::int32_t echelle = 100;         // 1500 "Facteur d'échelle :" percent
  std::int32_t coefficient = 100;     // 823 "Avec ce coefficient:" percent
};
extern TRec_trame_number rec_trame_number;
// Whether lines of the current opening are in place.
extern bool trame_appliquee;

class Tcolor_Motif_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;  // motif colour table entry id - 1600
};

// The large preview of the chosen pattern (800).
class TOwner_button_Show_motif : public Tbutton {
 public:
  using Tbutton::Tbutton;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
};

class TDial_trame_number : public ThelpDialog {
 public:
  TDial_trame_number(TWinbase* owner, bool a_partir_dune_image);

  TNumEdit_plus_moins* edit_nombre_de_cercle = nullptr;
  Tradiobutton *radio_monochrome = nullptr, *radio_multichrome = nullptr;
  Tcheckbox *check_trame_carre = nullptr, *check_trame_buffer = nullptr, *check_repartition_lumineuse = nullptr;
  Tcheckbox *check_doubler = nullptr, *check_remplir_avec_une_trame_predefinit = nullptr;
  Tcheckbox *check_remplir_avec_une_trame_pixeliser = nullptr, *check_with_a_filled_path = nullptr;
  Tcheckbox *check_appliquer_a_un_calque = nullptr, *check_associer_les_hachures_avec_des_regles = nullptr;
  TListBox *liste_box_de_visualisation_des_trames = nullptr, *liste_box_de_description_de_la_trame_en_texte = nullptr;
  TOwner_button_Show_motif* button_Show_motif = nullptr;
  TNumEdit_plus_moins *edit_facteur_d_echelle = nullptr, *edit_proportion_scannage = nullptr;
  Tcombobox* combolist_calque = nullptr;
  Tcolor_Motif_button* tab_color[4] = {};
  bool a_partir_dune_image = false;
  std::int32_t count_before_apply = 0;
  std::int32_t index_element_que_lon_texture = -1;
  std::int32_t index_du_calque_selectionner = 0;
  TCalque* un_calque_hachure = nullptr;
  TCalque* calque_actif = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  // A vector pattern's item: the list face's height at size 18, plus 12.
  std::int32_t Hauteur_d_une_trame();
  // The items' height for the kind the list shows: 64 for pixel motifs.
  std::int32_t Hauteur_des_elements();
  void WMDRAWITEM(TMessage& msg) override;
  // The wheel anywhere over the dialog scrolls the pattern list one line.
  void WMMOUSEWHEEL(TMessage& msg) override;
  void Ok() override;
  void Cancel() override;

  void Lire_les_valeurs();
  void Remplir_la_liste_box();
  void Retailler_la_dimension_du_cadre_du_dialogue();
  // "Appliquer à la sélection" into `cible`.
  void Appliquer(TCalque* cible);
  void Enlever_l_application();
  void Nommer_les_elements_inserer();
  void Etats_des_controles();
  void Ajouter_un_fichier_pattern();
};

// The confirmation of an appended pattern file: its headers listed.
class TAjouter_ces_motifs_Dialog : public TDialog {
 public:
  TAjouter_ces_motifs_Dialog(TWinbase* owner, const std::string& fichier);
  std::string fichier;
  TListBox* liste = nullptr;
  void Setupwindow() override;
};

// Command 766, "&Trame...".
void Fill_as_many_forme_for_all_forme();
// Command 719's work: the selected picture replaced by a screen of cells
// after the dialog's OK (nothing without a picture); the command records
// the step.
void Creer_une_trame();
// The screen of `image` (W x H pixels) over `cadre` (twips), n cells across:
// a dot screen (`bufferise`) or a group of square or round path shapes.
TForme* Construire_la_trame(TBitmap* image, const TRect& cadre, std::int32_t n, bool monochrome, bool carre,
                            bool bufferise);
