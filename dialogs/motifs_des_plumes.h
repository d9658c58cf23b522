#pragma once
// The pen patterns dialog "Motif des plumes" (`TDdialplume`,
// D_MOTIF_DES_PLUMES, help 1147): the selected shapes get a line width and
// a repeating pattern of four segments, each with its length, opacity and
// colour; predefined patterns are kept in the settings under "Style".
// Toggled by command 883; open while "Attributs"/"Afficher les plumes" is 1.

#include <cstdint>  // int32_t
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/owner_list_dialogs.h"  // Tancestor_of_owner_liste_dialog
#include "model/tool_defaults.h"     // TRec_tansfert_Motif_plume

class TListBox;
class TNumEdit_plus_moins;
class TDdialplume;

// The open dialog; nil while it is closed.
extern TDdialplume* dialogue_motifs_des_plumes;

// The current record's starting values: lengths 10 and 20 tenths of a
// millimetre, opacities 125 and 255, colours red, blue, white, white.
void init_rec_motif_plume();

// The predefined patterns in the settings, section "Style": "number", then
// for pattern a, b = a * 10 + 10: "epaisseur" b, "size" and "transpacency"
// b + k, "color" a * 10 + k (k = 1 to 4). Reading keeps only the patterns
// that are stored (a count beyond them is not believed) and at most 1000.
void Ecrire_les_motifs_de_plume(const std::vector<TRec_tansfert_Motif_plume>& motifs);
std::vector<TRec_tansfert_Motif_plume> Lire_les_motifs_de_plume(const TRec_tansfert_Motif_plume& defaut);

// Colour 1 to 4 of the current record for 102, 202, 302, 402; `valeur`
// for any other id.
COLORREF Couleur_du_motif(std::int32_t id, COLORREF valeur);

class Tcolor_Motif_plume_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TDdialplume : public Tancestor_of_owner_liste_dialog {
 public:
  explicit TDdialplume(TWinbase* owner);
  ~TDdialplume() override;

  TListBox* ma_listbox_style = nullptr;                     // 600
  TNumEdit_plus_moins* stroke_width_de_ligne = nullptr;     // 1001
  TNumEdit_plus_moins* longueur[4] = {};                    // 100, 200, 300, 400
  TNumEdit_plus_moins* transparence[4] = {};                // 101, 201, 301, 401
  Tcolor_Motif_plume_button* Tcolor_one[4] = {};                  // 102, 202, 302, 402
  TRec_tansfert_Motif_plume Record_antecedant;  // the selection's pattern at the opening
  std::vector<TRec_tansfert_Motif_plume> ma_collection_de_plume;

  void Setupwindow() override;
  // The last selected element's pattern shown, the list kept.
  void Actualisation();
  // The controls into the record, then into pattern `i`; false for no pattern.
  bool Appliquer_ces_donner_a_ce_style(std::int32_t i);
  void Modifier_selon_la_liste_box();
  void Fill_list_Box();
  void Save_in_regedit();
  void Read_in_regedit();
  // The controls into the current record, the record into the controls.
  void Lire_les_controles();
  void Montrer_le_record();

  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  // The list's entries only, through the owner-drawn list's frame (its
  // colours and focus rectangle around Drawitem).
  void WMDRAWITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;

 private:
  std::int32_t selection() const;
  void selectionner(std::int32_t i);
  void appliquer();
  void annuler_le_motif();
  bool chargement_ = false;
};

class TDisque_window;
// Command 883: opens the pen-motif window for the drawing window, or closes it.
void Definir_des_styles_lignes_supplementaires(TDisque_window& w);
void Inscrire_le_dialogue_motifs_des_plumes();
