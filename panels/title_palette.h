#pragma once
// The title bars over the docked panels: a soft colour band with the
// panel's picture and caption, a red close bubble at the right (yellow
// under the pointer) that switches the panel off through the drawing
// window's command, and a one-item menu "Fermer le pannneau" on the
// picture. `twtitle_palette_add_some_fonctions_aux_calques` is the layer
// panel's bar: its layer button opens the layer super-menu
// (panels/title_palette_calques.cpp).
//
// Geometry in client pixels of the bar; colours COLORREF.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/cached_window.h"  // TMoving_Paint_Capture

class tcol_plan;

class twtitle_palette : public TMoving_Paint_Capture {
 public:
  // The bar over `owner` (the main frame): picture `image` (a bitmap
  // resource number, 0 for none), band `couleur`, close command
  // `fermeture` sent to the drawing window, caption colour `fonte`.
  twtitle_palette(TWinbase* owner, const char* caption, std::int32_t image, COLORREF couleur,
                  std::int32_t fermeture, COLORREF fonte);
  ~twtitle_palette() override;

  HBITMAP handle_bitmap_bitmap = nullptr;  // owned
  COLORREF couleur = 0;
  char nom_libeler[104] = {};
  std::int32_t valeur_fermeture = 0;
  COLORREF une_couleur_fonte = 0;
  bool k_mouse_survolle_fermeture = false;
  bool captured = false;

  std::string GetClassName() override;  // "Corva_twtitle_palette_only_color_used"
  DWORD Getstyle() override;            // child, visible, clipping children
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // The close bubble's rectangle for a client `right` x `bottom`.
  static bool Sur_la_fermeture(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom);
  // What the caption shows in a bar `right` pixels wide, with a text
  // measurer: the whole caption when its width + 76 < right, else its first
  // word when that word's width + 58 < right, else nothing.
  template <class Mesure>
  static std::string Texte_affiche(const std::string& caption, std::int32_t right, Mesure largeur);

 protected:
  // For a derived bar: the object only; its constructor calls Create last.
  twtitle_palette(TWinbase* owner, const char* caption, std::int32_t image, COLORREF couleur,
                  std::int32_t fermeture, COLORREF fonte, bool sans_fenetre);
  // The band, picture (at x + decalage_image), caption and bubble.
  void Peindre_la_barre(HDC dc, std::int32_t decalage_image);
  // The base click: help, close bubble, picture menu. True when it acted.
  bool Clic_de_base(std::int32_t x, std::int32_t y);
  // The base hover without the invalidation.
  void Survol_de_base(TMessage& msg);
};

template <class Mesure>
std::string twtitle_palette::Texte_affiche(const std::string& caption, std::int32_t right, Mesure largeur) {
  if (largeur(caption) + 76 < right) return caption;
  const std::size_t blanc = caption.find(' ');
  const std::string mot = caption.substr(0, blanc);
  if (blanc != std::string::npos && largeur(mot) + 58 < right) return mot;
  // A bar narrower than its first word (the used-colour panel's
  // "µCompossant" at its 145 pixels) showed no caption at all: it shows the
  // longest start of that word that fits, cut between two characters.
  std::string debut;
  for (std::size_t i = 1; i <= mot.size(); ++i) {
    if (i < mot.size() && (static_cast<unsigned char>(mot[i]) & 0xC0) == 0x80) continue;
    const std::string essai = mot.substr(0, i);
    if (largeur(essai) + 58 >= right) break;
    debut = essai;
  }
  return debut;
}

// The layer panel's bar ("Liste des calques", close command 782).
class twtitle_palette_add_some_fonctions_aux_calques : public twtitle_palette {
 public:
  twtitle_palette_add_some_fonctions_aux_calques(TWinbase* owner, const char* caption, std::int32_t image,
                                                 COLORREF couleur, std::int32_t fermeture, COLORREF fonte);
  ~twtitle_palette_add_some_fonctions_aux_calques() override;

  HBITMAP un_bitmap_ajouter_calques = nullptr;  // 9481, owned

  std::string GetClassName() override;  // "Title_palette_add_some_fonctions_aux_calques"
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // The layer super-menu at the cursor (help page 408 in help mode).
  void Affiche_le_super_menu_calque();
  // The layer commands of the super-menu (ids of the menu).
  void Commande_de_calque(std::int32_t id);

 private:
  void Appliquer_la_commande_de_calque(tcol_plan& d, std::int32_t id);
  bool sur_le_bouton(std::int32_t x) const;
};

// The history panel's bar ("Historique"): painted directly (no cache) with
// a help tip beside its close bubble, help page 427.
class twtitle_palette_annuler : public twtitle_palette {
 public:
  using twtitle_palette::twtitle_palette;
  std::string GetClassName() override;  // "Title_palette_annuler"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
};

// The action panel's bar ("Liste des Actions"): a "+" box opening the
// action panel's sort menu (ids 7100 to 7104, passed on to that panel).
class twtitle_action : public twtitle_palette {
 public:
  using twtitle_palette::twtitle_palette;
  RECT rect_plus{0, 0, 0, 0};
  std::string GetClassName() override;  // "Title_action"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
};

// The divadudidiv panel's bar: a small hue wheel that runs the colour
// census of the drawing onto the divadudidiv panel while the button is
// held.
class twtitle_palette_chrome : public twtitle_palette {
 public:
  using twtitle_palette::twtitle_palette;
  std::string GetClassName() override;  // "Title Palette chrome"
  bool Cache_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
};

// The perimeter panel's bar: a help tip, a "+" opening the perimeter menu
// (copies, zooms, layers, grouping, image rotations) and its close bubble
// that switches the perimeter, undo-list and layer panels off together.
class twtitle_palette_perimetre : public twtitle_palette {
 public:
  using twtitle_palette::twtitle_palette;
  std::string GetClassName() override;  // "title_palette_perimetre"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  // The perimeter menu at the cursor.
  void Creer_le_menu_popup();
};

// ---- what the bars reach of panels made elsewhere ---------------------------------------
// The action panel's sort order (its `is_oderer_show`), shown checked in the
// action bar's menu.
enum T_is_oderer_show : std::int32_t {
  TIOS_by_groupe = 0,
  TIOS_frequence = 1,
  TIOS_alphabetique = 2,
  TIOS_affichage_de_ts_les_actions = 3,
};
extern T_is_oderer_show is_oderer_show_des_actions;
// The action panel and the divadudidiv panel; nil while they do not exist.
extern TWinbase* wpanel_action;
extern TWinbase* wpanel_divadudidiv;
// The perimeter panel's clipboard copies (its text report, its picture),
// installed by that panel while it exists; empty: nothing is copied.
struct TCopies_du_perimetre {
  void (*en_ascii)() = nullptr;
  void (*image)() = nullptr;
};
extern TCopies_du_perimetre copies_du_perimetre;
// The colours the census of the drawing counts: every pixel of each
// bitmap shape at x and y multiples of 4, each channel to a multiple of 48,
// and the fill and pen colours of every other element, added by the
// halving search (a list kept roughly in decreasing order).
void Ajouter_une_couleur_au_recensement(std::vector<COLORREF>& liste, COLORREF c);

// The title bars the main frame keeps; nil while they do not exist.
extern twtitle_palette* title_palette_elements;
extern twtitle_palette_add_some_fonctions_aux_calques* title_palette_calques;

// The pixels of picture `b` that are not pure white, from (debut, debut)
// on, set at (x + dx, y + dy).
void Poser_les_pixels_non_blancs(HDC dc, HBITMAP b, std::int32_t dx, std::int32_t dy, std::int32_t debut);

// The hint of a super-menu item (empty for the others).
std::string Aide_du_super_menu_calque(std::int32_t id);
