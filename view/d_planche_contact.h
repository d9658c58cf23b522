#pragma once
// "Créer une planche contact" (`TD_planche_contact`, D_PLANCHE_CONTACT): the
// listed pictures, their order and the layout of the contact sheet; then
// the sheet itself on the active layer, with its HTML page when asked.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "bitmap/planche_contact.h"  // TU_element_extra_miniature
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/win/controls.h"   // DRAWITEMSTRUCT

class TDisque_window;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class Tedit;
class Tcombobox;
class Tcolor_degra_button;

class TD_planche_contact : public ThelpDialog {
 public:
  // `fichiers` is the caller's list, reordered with the dialog's list.
  TD_planche_contact(TWinbase* owner, std::vector<std::string>* fichiers, std::int32_t largeur_de_page);

  TNumEdit_plus_moins* Nombre_de_vignette_dans_la_largeur = nullptr;  // 100
  TNumEdit_plus_moins* largeur_goulotte_hori = nullptr;               // 101
  TNumEdit_plus_moins* largeur_goulotte_verti = nullptr;              // 102
  Tradiobutton* bool_160_x_100 = nullptr;                             // 200
  Tradiobutton* bool_320_x_200 = nullptr;                             // 201
  Tradiobutton* bool_640_x_400 = nullptr;                             // 202
  Tradiobutton* bool_Conserver_la_resolution_d_origine = nullptr;     // 1001
  Tcheckbox* check_ajuster_les_proportions = nullptr;                 // 1002
  Tcheckbox* check_afficher_les_informations_de_type_exif = nullptr;  // 1000
  Tcheckbox* check_ajouter_le_nom_du_fichier = nullptr;               // 300
  Tcheckbox* check_afficher_le_chemin_complet = nullptr;              // 310
  Tcheckbox* check_inserer_les_fichiers_html = nullptr;               // 1003
  Tcheckbox* check_dans_ce_cas_ne_pas_inserer_les_fichiers = nullptr; // 1004
  Tcheckbox* check_utilisation_monocoeur = nullptr;                   // 1008
  Tedit* edit_nom_du_fichier_html = nullptr;                          // 1005
  Tcombobox* combolist_font = nullptr;                                // 301: the sorted TrueType faces
  TNumEdit_plus_moins* edit_taille_de_la_fonte = nullptr;             // 304
  Tcolor_degra_button* color_planche_button = nullptr;                // 302: the captions' colour
  std::vector<std::string>* intervertir_aussi_ces_fichiers = nullptr;
  // 500: one element per listed file, in the list's order.
  std::vector<TU_element_extra_miniature> liste_des_fichiers;
  bool bool_comporte_des_infos_exifs = false;  // some listed file has Exif data

  // The elements of the files, with the wait cursor, the progress of the
  // inline walk and the time and cores on the status line.
  void Creation_de_la_liste(const std::vector<std::string>& fichiers);
  void Setupwindow() override;
  // The file list: lines 44 high; the name, the file's size in "Octets",
  // the picture's size in "Pixels" and its preview.
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item);
  void WMCOMMAND(TMessage& msg) override;
  // The colour chooser of 302 reports here: the captions take its colour.
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;
  void Determiner_la_taille_du_libeller();
  std::string Fonte_choisie();  // the selected face; "arial" without one

 private:
  std::int32_t largeur_de_page_ = 0;
  void Remplir_la_liste(std::int32_t selection);
  void Mettre_a_jour();
};

// The contact sheet of these files on the drawing window's active layer
// (beep without one): the dialog, then the thumbnails, the captions and the
// page; the new elements selected and one undo step.
void Creer_une_planche_contact_du_dessin(TDisque_window& fenetre, std::vector<std::string> fichiers);
