#pragma once
// The pop-up bars: up to three thin strips across the top of the main
// frame's client area (`TUS_Popup`, class "UShowpopup"). Each shows the
// command tiles of the selection, the line bar (layers, pen colour, stroke
// width, pen motif, line ends, dimension size and angle, element stepping)
// or the texture strip; the rightmost 24 pixels hold the options star.
//
// Sources: barre_popup.cpp (the bar, its options, commands, wheel and the
// bars' creation and layout), barre_ligne.cpp (the line bar and the
// dot-size window), barre_listes.cpp (the layer, indexed colour, line end,
// pen motif and stroke width drop-downs), barre_textures.cpp (the texture
// strip, its preview and the in-memory texture library).
//
// Settings: "Ligne des lignes", "Indice rubbon color" and "Montrer les
// étiquettes" of "Zizire N°15"; "Petite typographie dans le ruban" of
// "Panel  N°15"; the drop-downs' open flags of "Attributs".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/wbase.h"                 // Twindow
#include "model/tforme_color_records.h"      // TRec_tansfert_Motif_plume
#include "view/menu_contextuel.h"            // TCol_Menu_cmd

class TStringList;
class TLayer_Popup;
class TColor_Popup;
class TExtremiter_PopUp;
class Tdoted_by_rozo;
class TLine_stroke_width;
class TShow_Size_doted;
class TPreview_Texture;
class TCalque;
struct TFastBitmap2;

enum Tplutot_style : std::uint8_t { plutot_popup = 0, plutot_ligne = 1, plutot_texture = 2 };

// ---- "Ligne des lignes" -------------------------------------------------------------

// The number of bars the main frame makes for the stored value: -1 none,
// 10 two, 20 three, anything else one (a missing value reads 666 and is
// first written as 20 by the frame: see Creer_les_barres_popup).
std::int32_t Nombre_de_barres_popup(std::int32_t ligne_des_lignes);
// The style a bar takes at set-up from the stored value: 0 tiles, 1 the
// texture strip (only when the library is installed), 2 the line bar;
// any other value keeps `actuel`.
Tplutot_style Style_de_la_ligne_des_lignes(std::int32_t valeur, bool textures_installees, Tplutot_style actuel);

// The bar's pen motif as a bar starts it: sizes 10, 20, 0, 0 (tenths of a
// millimetre), opaque, in force, black then three whites; the list is nil
// (the bar owns the one it makes).
TRec_tansfert_Motif_plume Motif_de_depart_de_la_barre();

// ---- the bar ------------------------------------------------------------------------

class TUS_Popup : public Twindow {
 public:
  // Creates the window hidden at size 0 (the main frame places it).
  TUS_Popup(TWinbase* owner, Tplutot_style style);
  ~TUS_Popup() override;

  TCol_Menu_cmd sa_collection_d_entrer;
  bool bool_texture_autoriser = false;
  std::int32_t increment = 0;
  TRect rect_open_or_close{-1, -1, -1, -1};
  TRect rect_delete_the_texture{-1, -1, -1, -1};
  bool choose_affichage_des_textures = false;
  bool choose_information_contextuelle = false;
  bool choose_a_dxf_layer_tool_bar = false;
  std::int32_t decalage = 0;  // pixels: the tiles' scroll
  std::int32_t indice_sur_la_couleur = 0;
  // The line bar's cells, client pixels; (-1,-1,-1,-1) when not shown.
  TRect arect_plus_d_options{-1, -1, -1, -1}, arect_list_calque{-1, -1, -1, -1}, arect_only_one{-1, -1, -1, -1},
      arect_color_variant_dxf{-1, -1, -1, -1}, arect_Stroke_width{-1, -1, -1, -1},
      arect_Extremiter{-1, -1, -1, -1}, arect_Stroke_filet{-1, -1, -1, -1}, arect_doted_by{-1, -1, -1, -1},
      arect_plus_ligne{-1, -1, -1, -1}, arect_more_or_less{-1, -1, -1, -1},
      arect_swith_the_position{-1, -1, -1, -1}, arect_color_the_position{-1, -1, -1, -1},
      arect_taille_de_cotation{-1, -1, -1, -1}, arect_angle_de_cotation{-1, -1, -1, -1},
      arect_element_suivant{-1, -1, -1, -1}, arect_element_precedent{-1, -1, -1, -1},
      arect_bouton_aide{-1, -1, -1, -1};
  TLayer_Popup* Layer_Popup = nullptr;
  TColor_Popup* Color_Popup = nullptr;
  TExtremiter_PopUp* Extremiter = nullptr;
  Tdoted_by_rozo* Doted_by_rozo = nullptr;
  TLine_stroke_width* Line_stroke_width = nullptr;
  TShow_Size_doted* Show_Size_doted = nullptr;
  TPreview_Texture* Preview_Texture = nullptr;
  std::int32_t position_de_reglage_des_taille_de_cotation = 50;  // 0..100
  std::int32_t position_de_reglage_des_angle_de_cotation = 12;   // 0..90
  TRec_tansfert_Motif_plume With_Motif_plume;  // list_plume owned
  bool in_plus = false, in_less = false;
  std::uint8_t plume_position = 0;  // 0..3
  TWinbase* my_color_picker = nullptr;
  bool un_timer_more_or_less = false;
  bool bool_capture_pour_taille_de_cotation = false, bool_capture_pour_angle_de_cotation = false,
       bool_capture_pour_epaisseur_de_ligne = false, bool_capture_pour_texture = false;
  Tplutot_style Style_initiale = plutot_popup;
  TRect cadre{0, 0, 0, 0};  // the clicked tile, for its flash
  std::string texte;
  std::int32_t compteur_d_evenement = 0;
  bool timer_evenement_in_run = false;

  std::string GetClassName() override;  // "UShowpopup"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // WM_USER+42: a stroke colour
  void wmselection_changer(TMessage& msg) override;     // WM_USER+58
  void wmset_pinceau(TMessage& msg) override;           // WM_USER+41: stroke width drop-down
  void WmShow_Name_Color(TMessage& msg) override;       // WM_USER+185: indexed colours
  void wmterminaison_style(TMessage& msg) override;     // WM_USER+1006: line ends

  Tplutot_style Style() const;
  // Sets the one flag of `style` (values above 2 change nothing); with
  // `redraw` and a visible window, repaints and runs the selection refresh.
  void Affecter_le_style(std::int32_t style, bool redraw);
  HFONT Quel_est_ma_typographie();
  void Editer_le_pack_de_textures();
  void Decompression_du_fichier_texture();
  // Paints the whole bar into `dc` (W x H client pixels): background,
  // content of the style, options star.
  // `rapide`: the bound 24-bit picture selected into `dc` (the tiles' icons
  // go into it); nil: the tiles are painted through the dc without icons.
  void Paint_ton_popup_base(HDC dc, std::int32_t w, std::int32_t h, TFastBitmap2* rapide = nullptr);

  // ---- the line bar (barre_ligne.cpp) ----
  void Rozo_the_dxf_layer_tool_bar(HDC dc, std::int32_t w, std::int32_t h);
  void Survol_de_la_ligne_des_lignes(HDC dc, std::int32_t x, std::int32_t y, bool shift);
  void Option_du_clic_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y);
  void Relacher_le_clic_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y, bool shift_ou_ctrl);
  void Clic_droit_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y);
  void Clic_milieu_sur_la_ligne_des_lignes(std::int32_t x, std::int32_t y);
  void Choose_the_filet_stoke_width();
  // Every selected shape of the active layer takes `i` tenths of a mm;
  // answers how many changed (one undo step "L'épaisseur de ligne").
  std::int32_t Affecter_une_epaisseur_de_ligne(std::int32_t i);
  // Timer 100: one step of the held size arrow.
  void Pas_de_la_taille_des_plumes();
  void Do_montrer_les_plumes();
  // The size of stroke `plume_position` of the bar's motif.
  std::int32_t& Taille_de_la_plume_courante();
  void Menu_des_calques();
  void Commande_de_calque(std::int32_t id, bool depuis_la_liste);

  // ---- the texture strip (barre_textures.cpp) ----
  void Rozo_the_texture(HDC dc, std::int32_t w, std::int32_t h);
  void Survol_des_textures(std::int32_t x, std::int32_t y);
  void Attribuer_une_texture_a_la_selection(std::int32_t x, std::int32_t y, bool miniature);
  void Inverser_remplissage();

 private:
  void Rozo_the_star_Option(HDC dc, std::int32_t w, std::int32_t h);
  void Activer_menu_popup_des_options();
  // A left press in the tiles' "Attr" zone at x: the synthetic counts
  // panel's menu when that panel exists, else the attribute commands' menu
  // at the pointer, sent to the drawing window.
  void Menu_des_attributs_du_ruban(std::int32_t x);
  void Flash_de_la_tuile();
  std::unique_ptr<TStringList> list_plume_;
};

// The three bars (nil while absent); the bar commands add and close them.
extern TUS_Popup* US_Popup_menu;
extern TUS_Popup* US_Popup_ligne;
extern TUS_Popup* US_Popup_texture;

// The labels switch of the tiles ("Montrer les étiquettes").
extern bool Montrer_les_etiquettes;
// The star's phase (radians, 0 while idle) and the options button of the
// last bar painted.
extern double Phase_etoile;
extern TRect Rect_options;

// What the bars ask of windows built above the panels (the colour window's
// chromatic palette); the shell installs them. Unset: not shown, nothing.
struct TServices_des_barres_popup {
  std::function<bool()> palette_chromatique;
  std::function<void()> basculer_la_palette_chromatique;
  // The open line style dialog takes the selection's parameters.
  std::function<void()> dialogue_de_style_de_ligne;
  // The texture editor over `barre`, modal: true after OK.
  std::function<bool(TWinbase* barre)> editeur_de_textures;
};
extern TServices_des_barres_popup services_des_barres_popup;

// Opens the pop-up colour chooser for the stroke colour of `barre` (its
// first option set with `option`); the chooser answers with WM_USER+42.
TWinbase* Ouvrir_le_choix_de_couleur_de_la_plume(TUS_Popup* barre, bool option);

// ---- the frame's side ---------------------------------------------------------------

// Reads "Ligne des lignes" (missing: written 20) and creates the bars it
// asks for with `cadre` as owner; the first bar gets the tile style.
void Creer_les_barres_popup(TWinbase* cadre);
// Places the bars one under the other from (x, y), `largeur` wide; answers
// the height they take.
std::int32_t Disposer_les_barres_popup(std::int32_t x, std::int32_t y, std::int32_t largeur);
// Invalidates every bar that exists.
void Rafraichir_les_barres_popup();
// The drawing window's reload of the line bars (WM_USER+58 to each bar).
void Signaler_la_selection_aux_barres();
// Installs the drawing window's menu toggles 9191, 9192 and 9193 and the
// tiles' builder services.
void Installer_les_commandes_des_barres_popup();
// At start: reopens the drop-downs and the cupboard that were open at exit
// (posts 9191, 9192, 9193 and 872 to the drawing window).
void Rouvrir_les_listes_des_barres();
// The bar the drop-downs of 9191, 9192 and 9193 hang under: the line bar
// when there is one, else the first bar (nil without).
TUS_Popup* Barre_des_listes();
