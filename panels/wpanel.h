#pragma once
// The docked side panel `twpanel`: the base of every panel of the main
// frame's columns and, on its own, the list of the elements of the active
// layer.
//
// The base (panels/wpanel.cpp) paints through the cached bitmap of
// TMoving_Paint_Capture, keeps a vertical scroll bar whose range comes from
// the content (`Regler_lascensseur`, `Avec_cette_taille`), creates the panel
// typeface from section "Panel  N°15", takes the mouse capture while the
// pointer is over it, scrolls by 66 pixels a line and 333 a page, closes on
// SC_CLOSE and follows the selection (`Actualise_la_selection`).
//
// The element list (panels/wpanel_elements*.cpp) is the default content: one
// row per element of the active layer with its eye, label and kind picture;
// selection, visibility, drag to reorder, the pop-up menu and commands 100
// to 105. A derived panel overrides what it shows (`Cache_Paint`) and how
// many rows it has (`Get_nombre_delement`); the inherited mouse handlers of
// the element list stay harmless for it (see docs/panels.md).
//
// Coordinates are client pixels of the panel; colours COLORREF. Threads: the
// user-interface thread only.

#include <cstdint>  // int32_t
#include <memory>   // the owned text list
#include <string>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "model/u_object.h"           // metalist

class TCalque;
class TForme;

class twpanel : public TMoving_Paint_Capture {
 public:
  // The object, then its window (title "panel" for the element list): at
  // position and size -1, shown, until the main frame places it.
  twpanel(TWinbase* owner, const char* title);
  // Frees the text list and the ten pictures.
  ~twpanel() override;

  // ---- fields, in the design's order ----
  bool Bool_captured = false;   // pointer over the panel (capture held); hovered background
  bool stop_scrolling = false;  // the scroll thumb is being dragged
  std::int32_t Taille_panel_bottom = 0;  // content height last given to Avec_cette_taille, pixels
  std::int32_t Index_l_element_selectionner = 0;  // element of the last right click
  HBITMAP bitmap_groupe = nullptr;     // 9488, 16 x 14
  HBITMAP bitmap_phong = nullptr;      // 9489
  HBITMAP bitmap_trou_noir = nullptr;  // 9515
  HBITMAP bitmap_nucleaire = nullptr;  // 9490
  HBITMAP bitmap_spirale = nullptr;    // 9491
  HBITMAP bitmap_disque = nullptr;     // 9492
  HBITMAP bitmap_lune = nullptr;       // 9516
  HBITMAP bitmap_interpol = nullptr;   // 9527
  bool deja = false;       // a left press on a row: drag to reorder armed
  bool localiser = false;  // the last paint found the pointer over a row (or above the list)
  std::int32_t index_depart = -1;
  std::int32_t index_d_arriver = -1;
  // One entry per text drawn by the last paint of the element list, owned
  // (Ttextout_coord_str).
  std::unique_ptr<metalist> liste_de_coordonner;
  HBITMAP abitmapyes = nullptr;          // 9479, 28 x 14: a visible element
  HBITMAP abitmapyes_invible = nullptr;  // 9480, 28 x 14: a hidden element

  // ---- window ----
  std::string GetClassName() override;  // "corvapanel"
  DWORD Getstyle() override;            // child, visible, clipping children, vertical bar

  // ---- panel operations (virtual) ----
  // Paints the element list; true (copy the cache).
  bool Cache_Paint(HDC dc) override;
  // The scroll range from the content: nothing while the window is hidden.
  virtual void Regler_lascensseur();
  // Rows of content: the active layer's element count (0 when none).
  virtual std::int32_t Get_nombre_delement();
  // The scroll bar for a content `total` pixels high (rows of `ligne`
  // pixels); nothing while the client height is 0.
  virtual void Avec_cette_taille(std::int32_t total, std::int32_t ligne);
  // A new font of the panel typeface at "Default font size" (default 17);
  // the caller deletes it.
  virtual HFONT Avec_quelle_caractere();
  // Scrolls so that the single selected element shows (18 pixels a row).
  virtual void Actualise_la_selection();

  // ---- handlers ----
  void WMCOMMAND(TMessage& msg) override;      // commands 100 to 105
  void WMSYSCOMMAND(TMessage& msg) override;   // SC_CLOSE closes the panel
  void WMMousemove(TMessage& msg) override;    // hover, repaint, word search
  void WMMOUSEWHEEL(TMessage& msg) override;   // a notch: one line request
  void WMLBUTTONDOWN(TMessage& msg) override;  // selection, visibility, drag start
  void WMLBUTTONUP(TMessage& msg) override;    // drop
  void WMRButtonDown(TMessage& msg) override;  // visibility or the pop-up menu
  void WMVSCROLL(TMessage& msg) override;

  // ---- the element list's commands (ids 100 to 105) ----
  void Delete_element_selectionner();
  void Rename_element_selectionner();
  // Every name borne by two or more elements (nom null), or only that name,
  // becomes one group of those elements, appended at the end of the layer.
  void ReGroupe_element_by_name(const char* nom);
  void Degrouper_l_element_selectionner();
  void Selec_and_zoom_sur_cette_element();

  // The panel typeface's name ("Typographie", default "Calibri").
  static void Obtenir_le_nom_du_jeux_de_la_typographie(char* dest, std::int32_t taille);

  // Rows added to Get_nombre_delement for the scroll range (the element
  // list keeps room for its count line) and the range's maximum for a
  // content `total` high in a client `h` high. The element list's own rules
  // hold for the exact class twpanel; a derived panel gets 0 rows and the
  // maximum `total` unless it overrides them.
  virtual std::int32_t Lignes_supplementaires();
  virtual std::int32_t Maximum_du_defilement(std::int32_t total, std::int32_t h);
  // Pixels added to the measured row height for the scroll range.
  virtual std::int32_t Hauteur_de_ligne_supplementaire() { return 0; }

  // Moves the element at `depart` to the drop row `arrivee` (0 .. count):
  // to 0 for 0, to `arrivee` below the start, to `arrivee` + 1 above it;
  // the moved element alone selected. False when nothing moves.
  bool Deplacer_l_element(TCalque* c, std::int32_t depart, std::int32_t arrivee);

 protected:
  // The height of `texte` in the panel font (a window DC, font made and
  // deleted here).
  std::int32_t Hauteur_dans_la_police(const char* texte);
  // For a derived panel: the object only; its most derived constructor
  // calls Creer_le_panneau(title) last.
  explicit twpanel(TWinbase* owner);
  void Creer_le_panneau(const char* title);

 private:
  void charger_les_images();
  // The row pitch of the panel font (the height of "A" plus 2).
  std::int32_t Pas_des_lignes();
  // The element outlined in the drawing window (exclusive-or, 222 twips out).
  void Entourer_dans_le_dessin(TForme* f);
  // The kind picture at the right edge of row `index` (top T, pitch H).
  void Image_du_genre(HDC dc, TForme* f, std::int32_t index, std::int32_t W, std::int32_t T, std::int32_t H,
                      bool selectionnee);
  static void Retirer_de_la_selection(TCalque* c, std::int32_t i);
  // The element list's word search over liste_de_coordonner (pointer at x, y).
  void Rechercher_les_mots(std::int32_t x, std::int32_t y);
  void Rechercher_ce_mot(HDC dc, const std::string& mot, std::int32_t index, std::int32_t x, bool& trouve,
                         std::int32_t& nombre, std::string& premier);
};

// ---- the element list, kept by the main frame -----------------------------------------
// Nil before the main frame creates it and after its window is destroyed.
extern twpanel* wpanel_elements;

// The synthetic counts panel, nil while it does not exist; the element
// list's word search redraws it.
extern TWinbase* wpanel_perimetre_synthetic;
void Redessiner_le_panneau_synthetique();

// The rename command's question; nil: the input box "Nom de l'élément".
// True when confirmed, `nom` (`taille` characters and its zero) then
// holding the new name.
extern bool (*demander_le_nom_de_l_element)(HWND owner, char* nom, std::int32_t taille);

// Applies the colour to every selected element of the active layer: the
// fill (closing an open path first, and the dimension colour of a path that
// carries one) or the pen colour. True when the last selected element was
// found; false without an active layer or a selection.
bool Changer_la_couleur_de_la_selection(COLORREF couleur, bool remplissage);

// ---- pure rules, shared with the tests ------------------------------------------------

// The scroll bar of a content `total` pixels high in a client `h` pixels
// high: disabled (range 0..0, page 0, position 0) when total < h; otherwise
// positions 0..`maximum`, page maximum / 8. A scroll bar keeps its thumb
// within max - (page - 1), so the bar's own maximum `borne` carries the page
// on top: the thumb then reaches `maximum` and the list its last rows.
struct TPlage_de_defilement {
  bool desactive = false;
  std::int32_t maximum = 0;
  std::int32_t page = 0;
  std::int32_t borne = 0;
};
TPlage_de_defilement Plage_de_defilement(std::int32_t total, std::int32_t h, std::int32_t maximum);

// The bar's own maximum for thumb positions 0..`maximum` with a page of
// `page`: maximum + page - 1 (the maximum itself for pages of 0 or 1).
// Every docked list whose bar has a page sets its range through it.
std::int32_t Borne_de_la_barre(std::int32_t maximum, std::int32_t page);

// The position a WM_VSCROLL request leads to from `position`: lines of 66
// pixels, pages of 333, kept within 0 .. `bas` (Taille_panel_bottom); the
// thumb codes take `pouce`; SB_TOP gives 0 and SB_BOTTOM `bas`.
std::int32_t Position_apres_defilement(std::int32_t code, std::int32_t position, std::int32_t pouce,
                                       std::int32_t bas);

// The row under a point: i with i * pas < y + defilement < (i + 1) * pas
// (strict both ends); -1 on a row boundary or above the first row.
std::int32_t Ligne_sous_le_point(std::int32_t y, std::int32_t defilement, std::int32_t pas);
