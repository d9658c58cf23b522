#pragma once
// TPlan_From_DXF: the DXF layer chooser ("Insérer les calques
// sélectionnés"). It lists the layers the file's entities use, in order of
// first use, each with its extent, its table colour and line type; the
// user chooses the layers to insert, sees their extent, opens a preview of
// the chosen layers, the entity counts (TStatistique_From_DXF) and the
// file's texts (TVocabulaire_From_DXF). The importer then drops the
// entities of the layers left out.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"        // ThelpDialog
#include "framework/owner_list_dialogs.h"  // Tdialog_with_owner_liste_dialog
#include "framework/wbase.h"               // Twindow
#include "io/u_dxf_parser.h"               // TLecture_dxf

class Tcheckbox;
class TListBox;
class TPlan_From_DXF;

// One layer on offer.
class Tlayer_dxf {
 public:
  Tlayer_dxf(std::string un_nom, bool est_visible) : nom(std::move(un_nom)), visible(est_visible) {}
  std::string nom;
  bool visible = true;  // chosen for insertion
  void dupliquer(std::vector<std::unique_ptr<Tlayer_dxf>>& liste) const {
    liste.push_back(std::make_unique<Tlayer_dxf>(nom, visible));
  }
};

// The box of the entities of the chosen layers (or of one layer): min x,
// min y, max x, max y; `nombre` the entities counted.
struct Tbornes_dxf {
  double min_x = 1e38, min_y = 1e38, max_x = -1e37, max_y = -1e37;
  std::int32_t nombre = 0;
};

// The preview of the chosen layers, beside the chooser. A right click
// turns its ground black or white.
class TVisualisation_des_layer_dxf : public Twindow {
 public:
  TVisualisation_des_layer_dxf(TPlan_From_DXF* dialogue);

  bool passage_determination = false;
  RectReal cadre_de_tout;
  bool inversion_noir = false;

  std::string GetClassName() override { return "TVisualisation_des_layer_dxf"; }
  DWORD Getstyle() override;
  void Setupwindow() override;
  // The box of the chosen layers' entities.
  void Recherche_des_extremiter();
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;

 private:
  TPlan_From_DXF* dialogue_;
};

class TPlan_From_DXF : public Tdialog_with_owner_liste_dialog {
 public:
  TPlan_From_DXF(TWinbase* owner, const std::string& fichier, const TLecture_dxf& lecture);
  ~TPlan_From_DXF() override;

  const TLecture_dxf& lecture;
  TListBox* ma_list_dxf = nullptr;                                 // 1000
  Tcheckbox* check_enable_disabled = nullptr;                      // 1001
  Tcheckbox* check_Toujours_afficher_la_liste_arborescente = nullptr;  // 1014
  Tcheckbox* Check_ne_pas_inserer_les_strings = nullptr;           // 1017
  Tcheckbox* Check_Conserver_les_proportions_de_ce_fichier = nullptr;  // 1004
  std::string pc_chaine_a_formater;  // the text of 1003, "%s" for the count
  std::string un_filename;           // first letter upper-cased
  std::vector<std::unique_ptr<Tlayer_dxf>> mes_groupes;
  bool bool_accepter = true;  // the extent fits in 32-bit integers
  HBITMAP hbmp_visible = nullptr;     // "bmp_visible": the mark of a chosen layer
  TVisualisation_des_layer_dxf* Visualisation_des_layer_dxf = nullptr;

  // Whether the entities of that layer are chosen (a layer not on offer is).
  bool Est_choisi(const std::string& nom) const;
  void Remplir_list_plan();
  // The box of the chosen layers shown in 1007 to 1010.
  void Recherche_des_limites();
  // The box and count of one layer shown in 1002 and 1003.
  Tbornes_dxf Chercher_les_bornes_de_ce_calques(const std::string& nom);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void Ok() override;
  void wmdestroy(TMessage& msg) override;

 private:
  Tlayer_dxf* selection();
  void apres_commande(int id, int notification);
};

class TStatistique_From_DXF : public TDialog {
 public:
  TStatistique_From_DXF(TWinbase* owner, const TLecture_dxf& lecture);
  // Segments, polylines, circles, arcs, ellipses, texts (by exact class).
  std::int32_t comptes[6] = {};
  void Setupwindow() override;
};

class TVocabulaire_From_DXF : public TDialog {
 public:
  TVocabulaire_From_DXF(TWinbase* owner, const TLecture_dxf& lecture);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  // Every text entity's text followed by CR LF.
  std::string Texte_a_copier() const;

 private:
  const TLecture_dxf& lecture_;
};
