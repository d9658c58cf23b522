#pragma once
// The one-line counts panel `twpanel_perimetre_synthetic`
// ("panel_synthetique"): the active layer's element and selection counts,
// the total over all layers or the number of photographs with Exif data;
// while hovered, the number of identical elements. It holds the layer
// pop-up menu (per-kind counts, visibility and activation sub-menus, the
// layer animation, display switches, Exif commands) that other windows
// open through Montrer_le_menu_popup_synthetique.

#include <cstdint>
#include <string>
#include <vector>

#include "panels/wpanel.h"

class TCalque;
class tcol_plan;

class twpanel_perimetre_synthetic : public twpanel {
 public:
  twpanel_perimetre_synthetic(TWinbase* owner, const char* title);
  ~twpanel_perimetre_synthetic() override;  // the timers go

  std::string ficelle;
  bool timer_perimeter = false;  // the layer animation runs (timer 101)
  bool bool_progressif = false;  // layers 0 .. k shown instead of layer k alone
  std::int32_t count_timer = 0;  // k: the layer the next step shows
  std::int32_t ellapse_time = 1000;  // ms: 250, 500 or 1000

  std::string GetClassName() override;  // "twpanel_perimetre_synthetic"
  DWORD Getstyle() override;            // no scroll bar
  void Setupwindow() override;          // timer 123456 (3333 ms) with "Activer les timers"
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // Stops a running animation (no menu then), else shows the menu.
  void Montrer_le_menu_popup_synthetique();
  void Afficher_les_calques_de_layers_en_boucle();  // starts the animation
  void Disable_this_timer();                        // stops it, every layer visible
  void Rendre_tous_les_calque_visible();
  void Afficher_seulement_le_calque_actif();

 private:
  void clic(TMessage& msg);
};

extern twpanel_perimetre_synthetic* Panneau_synthetique();

// The counts of the active layer by kind (groups not folded are visited).
struct TComptes_par_genre {
  std::int32_t dessins = 0, images = 0, cotations = 0, textes = 0, groupes = 0, pavages = 0, symetries = 0,
               buffers = 0, axes = 0, indices = 0, interpolations = 0, digitales = 0;
};
TComptes_par_genre Compter_par_genre(TCalque& c);
// The panel's line for the active layer `c` of drawing `d`; `visible`: the
// panel shows (the selection's place and the recursive count).
std::string Texte_du_panneau_synthetique(TCalque& c, tcol_plan& d, bool visible);
// One animation step: layer k alone (or 0 .. k when progressive) visible
// and active; k moves to the next layer. Nothing without a layer.
void Pas_de_l_animation_des_calques(tcol_plan& d, std::int32_t& k, bool progressif);
// The layer pop-up menu for drawing `d` (its active layer taken, or made,
// with Get_calque_actif): nil when there is still no active layer. The
// animation sub-menu ticks `ellapse_time` and `progressif`; the other marks
// follow the layer window, the reticles, the dark interface and the text
// switches as they are now. The pictures the items carry are added to
// `images`, for the caller to delete after the menu.
HMENU Construire_le_menu_synthetique(tcol_plan& d, std::int32_t ellapse_time, bool progressif,
                                     std::vector<HBITMAP>& images);
// "Ce calque : "name" Parmis n calque(s) soit i/n Maj F12 montre son menu surgissant".
std::string Description_du_calque_synthetique(const std::string& nom, std::int32_t actif, std::int32_t calques);
