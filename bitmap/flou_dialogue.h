#pragma once
// `TFlou_gaussien_Dialog`: a sequence of ever more blurred copies of the
// last selected bitmap shape, with an optional text on each, browsed with a
// scroll bar and saved as an AVI video.

#include <cstdint>  // int32_t, uint32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TBitmap;
class Tcheckbox;
class Tradiobutton;
class Tedit;
class TscrollBar;
class TNumEdit_plus_moins;
class TAviWriter;
class Tforme_TBitMap;

extern std::uint32_t couleur_du_texte_flou;   // 0x00FF0000 at start
extern std::uint32_t couleur_d_arrivee_flou;  // 0x00FFFFFF at start

// The colour buttons of the blur dialog: 1008 shows the text colour, 1011
// the second colour.
class Tcolor_flou_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TFlou_gaussien_Dialog : public ThelpDialog {
 public:
  TFlou_gaussien_Dialog(TWinbase* owner, TCalque* calque);
  ~TFlou_gaussien_Dialog() override;

  TCalque* col_plan;
  TscrollBar* scoll_bar;
  std::vector<std::unique_ptr<TBitmap>> list_d_image;  // the frames, 0 .. n
  TNumEdit_plus_moins* edit_nombre_d_image;
  Tcheckbox* check_afficher_plus_d_option;
  Tcheckbox* check_un_text_sur_image;
  Tcheckbox* check_sauf_premiere_image;
  Tcheckbox* check_affichier_lavi_en_ordre_inverse;
  Tcheckbox* check_affichier_lavi_en_boucle_va_et_vient;
  Tcheckbox* check_afficher_une_transition_couleur_text;
  Tcheckbox* check_afficher_une_transition_couleur_text_en_hls;
  Tcolor_flou_button* color1;
  Tcolor_flou_button* color2;
  Tedit* edition_du_texte;
  TNumEdit_plus_moins* edit_nom_nombre_dimage_en_avi;
  TNumEdit_plus_moins* edit_num_resolution_horizontale;
  TNumEdit_plus_moins* edit_num_resolution_vertical;
  Tradiobutton* bool_afficher_un_fichier_avec_une_resolution_de_320_x_200;
  Tradiobutton* bool_afficher_un_fichier_avec_une_resolution_de_324_x_215;
  Tradiobutton* bool_afficher_un_fichier_avec_une_resolution_de_640_x_400;
  Tradiobutton* bool_afficher_un_fichier_avec_une_autre_resolution;
  Tradiobutton* bool_afficher_un_fichier_avec_une_telle_quelle;
  std::string Result_font_name;
  std::int32_t Result_font_size = 24;
  std::uint32_t Result_color = 0;
  bool Result_type_bold = false, result_typographie_italic = false, result_typographie_sousligner = false,
       result_typographie_strikeout = false;
  bool bool_enable_show_directory = false;
  std::string my_pah_of_avi;

  void initialisation_De_la_police_de_caractere();
  void Calibrer_le_dialogue_plus_d_option();
  void Repartir_de_la_premiere_image();
  void Generer_un_nombre_d_image(std::int32_t n);
  void Creer_une_image_et_l_ajouter(bool premiere, std::int32_t e, std::int32_t n);
  void Set_window_text();
  void Afficher_le_dialogue_des_typographies();
  void Affecter_le_style_de_typo_au_static_de_visualisation();
  // The frames fed to the video in order: reverse, then forward again with
  // the back-and-forth switch.
  std::vector<std::int32_t> Ordre_des_images() const;
  void Enregistrer_la_sequence_avi();
  void Ajouter_cette_image_al_lavi(std::int32_t k);
  void Ajuster_image_selon_le_choix_des_boutons_radio(std::int32_t largeur, std::int32_t hauteur);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  // A colour chosen on a colour button: WParam its window, LParam the colour.
  void WMSet_Painture_Control(TMessage& msg) override;

 private:
  Tforme_TBitMap* derniere_image() const;
  std::unique_ptr<TAviWriter> avi_;
  // The fingerprint of the shown picture's pixels when the dialog opened:
  // a picture left changed at the close gets a file of its new pixels.
  std::uint64_t empreinte_a_l_ouverture_ = 0;
  std::vector<std::unique_ptr<TBitmap>> copies_;  // the frames handed to the writer, until it has written
  std::unique_ptr<TBitmap> image_f_;
};
