#pragma once
// The small floating windows of the pop-up bars: the dot-size window of the
// line bar, and the drop-downs the line bar opens under its cells (layers,
// the 256 indexed colours, the thirteen line ends, the pen motif presets
// and the 400 stroke widths). Each drop-down's owner is the bar that opened
// it; closing it by any path clears that bar's reference to it.
//
// Settings: the open flags "Afficher la palette des couleurs indexées",
// "... des extrémités" and "... des épaisseurs de lignes" of "Attributs"
// (the drawing window reopens an open one at start); the pen motif presets
// "number", "size<n><k>", "transpacency<n><k>", "color<n><k>" of "Style".

#include <cstdint>

#include "framework/wbase.h"     // Twindow
#include "framework/wdialog.h"   // TReplace_Window
#include "model/tforme_color_records.h"  // TRec_tansfert_Motif_plume

class tcol_plan;

class TUS_Popup;

// ---- rules ---------------------------------------------------------------------------

// The layer eye's cycle: visible 1 -> wireframe 2 -> hidden 0 -> visible.
std::uint8_t Visibilite_suivante(std::uint8_t visible);
// The DXF index (0..255) of client pixel (x, y) of a W x H grid of 16 x 16
// cells, indexes 0..15 along the top; -1 outside.
std::int32_t Index_de_couleur_sous(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// The line end style a click at height y picks: max(1, (y + 10) div 20).
std::int32_t Extremite_sous(std::int32_t y);
// The stroke width chart's value at (x, y) of a W x H client: the product
// of the point's fractional column and row in a 20 x 20 grid (0 .. 400).
double Largeur_sous_le_point(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// Fills sizes, transparencies and colours of `rec` from pen motif preset n
// (missing keys: size 1, transparency 255, black).
void Trouver_le_style_corresponnant_a_la_plume(std::int32_t n, TRec_tansfert_Motif_plume& rec);
// Writes the five default presets and "number" = 5 when "number" reads 0.
void Ecrire_les_motifs_par_defaut();
// After a motif change of `changes` selected shapes: one undo step "Le
// motif des plumes" (none when nothing changed).
void Enregistrer_le_motif_des_plumes(std::int32_t changes);

// ---- the dot-size window ------------------------------------------------------------

class TShow_Size_doted : public Twindow {
 public:
  explicit TShow_Size_doted(TUS_Popup* barre);
  ~TShow_Size_doted() override;  // clears the bar's reference
  bool bool_timer = false;
  std::string GetClassName() override;  // "WS_Zorid_Show_Size_doted"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void wmmove(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  // Shows the window for 5.2 s when hidden; gives the focus back to the frame.
  void Montrer();

 private:
  TUS_Popup* barre_;
};

// ---- the layer drop-down -----------------------------------------------------------

class TLayer_Popup : public Twindow {
 public:
  explicit TLayer_Popup(TUS_Popup* barre);
  ~TLayer_Popup() override;
  TRect rect_close_this_window{0, 0, 0, 0};
  HBITMAP bm_close_the_window = nullptr;
  std::string GetClassName() override;  // "WS_Zorid_layer_drop_down_list_of_layer"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  // Keeps the screen place; takes the widest row label + 62 and one row a layer.
  void Actualise_le_popup_des_layer();

 private:
  TUS_Popup* barre_;
};

// Every open layer drop-down of the pop-up bars fitted to the drawing's
// layers again (after a layer was added, removed or renamed elsewhere).
void Determiner_la_taille_de_fenetre_popup_des_calques();

// The layer menu's commands on the drawing (500, 501, 502 all layers
// visible 1, wireframe 2, hidden 0; 503 the multi-layer search switch; 505
// adds a layer named by the user, `marquer` marking the drawing modified;
// 510 the layer dialog). `rafraichir` runs after each layer's change.
void Commande_du_menu_des_calques(std::int32_t id, HWND proprietaire, bool marquer, void (*rafraichir)());

// The layer menus, ids 500 .. 510: the drop-down's right-click menu for a
// drawing of `d` (per layer below two, for all of them from
// two), and the line bar's own. "Voir le dialogue des calques..." is
// ticked while the layer window is open. The caller destroys the menu.
HMENU Menu_de_la_liste_des_calques(tcol_plan* d);
HMENU Menu_des_calques_de_la_barre();

// ---- the indexed colour drop-down ----------------------------------------------------

class TColor_Popup : public TReplace_Window {
 public:
  explicit TColor_Popup(TUS_Popup* barre);
  ~TColor_Popup() override;
  std::string GetClassName() override;  // "Zorid_rozo_with_autocad_color_popup"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

 private:
  TUS_Popup* barre_;
};

// ---- the line end drop-down ------------------------------------------------------------

class TExtremiter_PopUp : public TReplace_Window {
 public:
  explicit TExtremiter_PopUp(TUS_Popup* barre);
  ~TExtremiter_PopUp() override;  // clears the bar's reference
  std::string GetClassName() override;  // "Orveldraw_Extremiter_Popup"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

 private:
  TUS_Popup* barre_;
};

// Gives every selected plain path of the active layer line end `v` at its
// start (`fin` false) or end; answers how many paths changed (one undo
// step "La cotation" when any did).
std::int32_t Appliquer_une_extremite(std::int32_t v, bool fin);

// ---- the pen motif and stroke width drop-downs -----------------------------------------

class Tdoted_by_rozo : public Twindow {
 public:
  explicit Tdoted_by_rozo(TUS_Popup* barre);
  ~Tdoted_by_rozo() override;  // clears the bar's reference
  std::int32_t nb_ligne_predefinit = 0;
  std::string GetClassName() override;  // "Rozo_Window_doted_by"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

 private:
  TUS_Popup* barre_;
};

class TLine_stroke_width : public Twindow {
 public:
  explicit TLine_stroke_width(TUS_Popup* barre);
  ~TLine_stroke_width() override;  // clears the bar's reference
  bool bool_deux_etat = true;  // the disc chart (true) or the twips chart
  std::string GetClassName() override;  // "Orveldraw_stroke_width"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

 private:
  TUS_Popup* barre_;
};
