#pragma once
// The command tiles of the selection: the strip `TCol_Menu_cmd` that the
// pop-up bars paint and the right button's context menu copies, and its
// builder `Preparer_le_menu_popup`, which decides which commands fit the
// current selection.
//
// Sources: menu_contextuel.cpp (tiles, strip, copy into a menu),
// menu_contextuel_preparer.cpp (the builder's sections in their order),
// menu_contextuel_element.cpp (the tiles of one selected element by class).

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "platform/base/types.h"  // HMENU, COLORREF, TRect

class tcol_plan;
class Ttool_drawing;
class TCalque;
class TForme;

// A command tile: the command a click sends, the picture of its menu item
// (bitmap resource id, 0 for none), its label (may be empty: the picture
// alone labels it) and the alternate command of a right click (0: none).
class TCom_identifiant_libelle {
 public:
  // The label is copied, cut to kLongueurLibelle characters.
  TCom_identifiant_libelle(std::int32_t identifiant, std::int32_t icone_menu, const char* libelle,
                           std::int32_t identifiant_droite);
  virtual ~TCom_identifiant_libelle() = default;
  static constexpr std::size_t kLongueurLibelle = 1033;

  std::int32_t identifiant = 0;
  std::int32_t icone_menu = 0;
  std::string libelle;
  std::int32_t identifiant_droite = 0;
  TRect aposition{0, 0, 0, 0};  // where the pop-up bar painted it, bar pixels
  bool selectionner = false;    // hovered in the pop-up bar
};

// A tile drawn in a colour of its own (the renderer switches); red unless
// the builder colours it.
class TCom_identifiant_libelle_rouge : public TCom_identifiant_libelle {
 public:
  using TCom_identifiant_libelle::TCom_identifiant_libelle;
  COLORREF ma_couleur = 0x0000FF;
};

// The strip: the tiles in order; it owns them.
class TCol_Menu_cmd {
 public:
  std::vector<std::unique_ptr<TCom_identifiant_libelle>> tuiles;

  std::int32_t count() const { return std::int32_t(tuiles.size()); }
  TCom_identifiant_libelle* at(std::int32_t i) const { return tuiles[std::size_t(i)].get(); }
  // Appends the tile (owned from now on) and answers it.
  TCom_identifiant_libelle* Add(TCom_identifiant_libelle* tuile);
  // Inserts at `index` (0: the front); past the end appends.
  TCom_identifiant_libelle* Insert(std::int32_t index, TCom_identifiant_libelle* tuile);
  bool Contient(std::int32_t identifiant) const;
  void Clear() { tuiles.clear(); }
  // Copies the strip into the menu: a column break, then each tile in
  // order as a string item with the tile's picture. The pop-up bar's own
  // tiles (9511, 9516, 9642, 9907) stay out; the WebP tiles (10198, 10257,
  // 10258) become one "Convertir en image WebP..." item under 10198 with
  // picture 10068 and the PDF tiles (10218, 10256) one "Convertir PDF..."
  // item under 10218.
  void Add_this_to(HMENU menu) const;

  // The layout of the last paint of the strip in a pop-up bar
  // (panels/bande_de_commandes.h): the "Attr" zone is shown, the right end
  // of the last tile laid out, the left end of the "Attr" zone (0: none).
  bool allow_attr_popup_menu = false;
  std::int32_t position_horizontale = 0;
  std::int32_t position_attribut_attr = 0;
};

// The tiles the pop-up bar shows but the context menu never does.
bool Tuile_de_la_barre_seulement(std::int32_t identifiant);

// Fills the (empty) strip with the tiles that fit the drawing's selection.
// ForMenu: the context menu (true) or a pop-up bar; it only changes the
// texts of the picture-file tiles. with_tools: the current tool's tiles.
// texture: the drawing window's selected texture file. `outils` must not be nil.
void Preparer_le_menu_popup(bool ForMenu, TCol_Menu_cmd* strip, tcol_plan* dessin, Ttool_drawing* outils,
                            bool with_tools, const std::string& texture);

// What the builder reads and changes of windows built elsewhere; each
// window installs its part when it is created and clears it when it goes
// (an empty entry is a window that is absent).
struct TServices_du_menu_popup {
  // The first pop-up bar's strip offset: nil while that bar does not
  // exist (the builder then ends at once).
  std::int32_t* decalage_de_la_premiere_barre = nullptr;
  // The second-screen view exists.
  bool (*second_ecran_existe)() = nullptr;
  // The drawing window's perimeter panel is shown.
  bool (*panneau_perimetre)() = nullptr;
  // Repaints each pop-up bar that exists (Redraw(-1)).
  void (*redessiner_les_barres)() = nullptr;
  // Sizes the layer pop-up of each bar that has one to the drawing's layers.
  void (*actualiser_le_popup_des_calques)() = nullptr;
  // Closes the first pop-up bar's layer drop-down when it is open (its
  // rows are the layers of a drawing that is being replaced).
  void (*fermer_le_popup_des_calques)() = nullptr;
  // The effect dialog of that command is open: 507 relief, 508 shadow,
  // 509 light. Nil: none of them is.
  bool (*dialogue_ouvert)(std::int32_t commande) = nullptr;
};
extern TServices_du_menu_popup services_du_menu_popup;

// The control centre's ready flag: its rebuild does nothing while 0. The
// builder and the selection refresh clear it while they update buttons.
extern std::int32_t centre_de_controle_pret;
// The picture of the lower tool bar's "Afficher la Sélection" button (205):
// 36 while the selection is shown, else 35.
extern std::int32_t image_du_bouton_afficher_la_selection;

// ---- inside the builder (menu_contextuel_preparer.cpp, menu_contextuel_element.cpp)

// One run of the builder: the strip and the flags of the tiles added once.
struct TPreparation {
  TCol_Menu_cmd* strip = nullptr;
  bool ForMenu = false;
  bool cmd_10184 = false, cmd_10245 = false, cmd_730 = false;
  bool trait = false, ortf = false, drumvel = false, aujourd_hui = false;

  TCom_identifiant_libelle* ajouter(std::int32_t id, const char* texte, std::int32_t alt = 0,
                                    std::int32_t image = 0);
  TCom_identifiant_libelle* devant(std::int32_t id, const char* texte, std::int32_t alt = 0,
                                   std::int32_t image = 0, std::int32_t index = 0);
  // 10184 and 10245 are added once per run.
  void une_fois_10184(const char* texte);
};

// The tiles of the one selected element S (n selected in the layer):
// block 1 (before "Carré") and block 2 (after it).
void Tuiles_d_un_element_bloc_1(TPreparation& p, TCalque* calque, TForme* S, std::int32_t n);
void Tuiles_d_un_element_bloc_2(TPreparation& p, TCalque* calque, TForme* S, std::int32_t n);

// The active layer's last and first selected elements (answered in
// `dernier` and `premier`) can be blended into in-between shapes (command
// 618): view/interpolation.h's Check_Menu_projection_In_between_with.
// Defined with the blend commands (view/disque_window_interpolation.cpp).
bool Check_Menu_projection_In_between(tcol_plan* dessin, TForme*& dernier, TForme*& premier);
