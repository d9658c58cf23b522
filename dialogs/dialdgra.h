#pragma once
// The gradient dialog "Définir un dégradé progressif " (`TDegraderDialog`,
// DIALOG_DEGRADER, help 502): the progressive fill of the selection (kind,
// step, angle, centre, blending, along the outlines) and its colour stops
// with their opacity, the built-in, file and stored gradients, and an
// animation that turns the gradient. Toggled by command 504; open while
// "Attributs"/"Afficher les dégradés" is 1. Also the opacity strip
// `TMove_transparence` and the chooser of gradients `TEdit_gradian`.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/help_dialogs.h"  // TGradian_dialogue, ThelpDialog
#include "model/gradient_editor.h"   // T_button_owner_rozo
#include "model/tool_defaults.h"     // Trec_degrader
#include "model/u_object.h"          // node, metalist
#include "platform/win/controls.h"   // DRAWITEMSTRUCT

class Tcheckbox;
class Tradiobutton;
class TListBox;
class TNumEdit_plus_moins;
class TDegraderDialog;

// The open dialog; nil while it is closed.
extern TDegraderDialog* dialogue_degrader;

// The opacity of the stop selected in the owner's stop editor, from the
// top (transparent) to the bottom (opaque).
class TMove_transparence : public T_button_owner_rozo {
 public:
  TMove_transparence(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  std::int32_t position = 50;                 // the stop's opacity, percent
  bool capturer = false;                      // the left button is down
  std::int32_t index_numeric_selected = -1;   // the `pos` of the stop edited

  virtual void Traitement_pour_ce_point(TMessage& msg);
  // The first stop of the owner's editor at index_numeric_selected; nil
  // when the owner is not a gradient dialog or there is none.
  virtual T_index_color* Get_this_point();

  // The window's paint (TWinbase::WMPaint) draws the strip.
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
};

class TDegraderDialog : public TGradian_dialogue {
 public:
  explicit TDegraderDialog(TWinbase* owner);
  ~TDegraderDialog() override;  // the animation stopped

  bool b_aucun = false;       // "Aucun"
  bool b_circulaire = false;  // "Parallèle": the angle applies
  bool b_parallele = false;   // "Circulaire" or "Carré": the centre applies
  bool b_deux_point = false;  // "Avec deux points"
  Tcheckbox* check_hls = nullptr;  // 107
  Tcheckbox* check_exp = nullptr;  // 108
  TMove_transparence* un_move_transparent = nullptr;  // 7000
  Tcheckbox* bool_check_sur_les_chemins = nullptr;   // 111
  bool boolean_modifier = false;
  Trec_degrader private_Rec_degrader;
  Tradiobutton* radio_aucun = nullptr;  // 118
  bool self_timer_lancer = false;
  Tradiobutton* radio_parrallele = nullptr;  // 102
  Tradiobutton* radio_circulaire = nullptr;  // 103
  Tradiobutton* radio_carre = nullptr;       // 151
  Tradiobutton* radio_deux_point = nullptr;  // 152
  TNumEdit_plus_moins* edit_angle = nullptr;             // 110
  TNumEdit_plus_moins* num_pas = nullptr;                // 105
  TNumEdit_plus_moins* edit_proportion_hori = nullptr;   // 124
  TNumEdit_plus_moins* edit_proportion_verti = nullptr;  // 125

  std::string GetClassName() override { return "Zorid_gradian_dialog"; }
  void Setupwindow() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  // The last selected element's gradient into the record, the stops and the controls.
  void Actualisation_degrader();
  void Appliquer_les_indices_des_couleurs_de_transition() override;
  void Show_active();
  void WMCOMMAND(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wminvalide_previsualisation(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void wmactualise_transparence(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

  void Set_a_multi_color_gradians(bool arc_en_ciel);
  void Set_a_variation_lumiere();
  void Placer_ces_indice_multicolorer_dans_la_selection();
  void Ajouter_ces_couleurs_passageres(std::int32_t id);
  void Use_determinate_gradian(std::int32_t index);
  void Use_predefinite_gradian();
  void Memoriser_ce_gradiant();
  void Editer_memorisation();

 private:
  void appliquer();
  void mise_en_page();
  void drapeaux_du_genre(std::int32_t id);
  void repeindre_l_editeur();
  bool chargement_ = false;
};

// A row of the chooser: its picture (not owned).
class Tun_nom_grade : public node {
 public:
  explicit Tun_nom_grade(HBITMAP image) : son_bitmap(image) {}
  HBITMAP son_bitmap = nullptr;
  node* Clone() override { return new Tun_nom_grade(son_bitmap); }
};

// The chooser "Variant de couleur" (DIAL_CHOOSE_GRADIAN): the built-in,
// file and stored gradients; stored ones can be removed.
class T_Col_point_couleur;

class TEdit_gradian : public ThelpDialog {
 public:
  explicit TEdit_gradian(TWinbase* owner);
  ~TEdit_gradian() override;

  TListBox* list_gradian = nullptr;  // 100
  std::unique_ptr<metalist> meta_list;

  void Setupwindow() override;
  // The stored gradients 1..N as shapes; the caller frees the list.
  metalist* Creer_la_liste_des_gradians();
  void Fill_liste_box_gradian();
  void Retirer_un_gradian(std::int32_t k);
  void ecriture_de_la_liste_gradian(metalist* liste);
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
};

// The chooser's chosen row (-1: none), read after it ends.
extern std::int32_t index_du_gradian_choisi;
// Runs the chooser; on OK `liste` holds copies of the stops of the chosen
// gradient (0..9 the built-in ones, then the stored and saved ones) and
// the answer is true.
bool Choisir_un_gradian(TWinbase* owner, T_Col_point_couleur& liste);


void Inscrire_le_dialogue_degrader();
