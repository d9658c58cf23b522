#pragma once
// The coordinates and information panel of the lower tool bar
// (`TPositionnement`, window class "win_zorid_rozo_Slider_positionnement").
// It shows one of three views: the selection's coordinates in a unit the
// user cycles by clicking its box, information on the single selected
// element (colour swatches that open the colour chooser, the stroke width
// with menus of widths, the image resolution, the group size), or a free
// text other parts of the program post (mostly timings). The global
// `Positionnement_panel` is nil while the panel does not exist; lower
// folders reach it through model/positionnement_fwd.h.

#include <cstdint>  // int32_t
#include <string>

#include "shell/winicon.h"  // TBouton_Paint

enum TUniter : std::int32_t { Tu_cm = 0, Tu_mm = 1, Tu_twips = 2, tu_inche = 3 };
enum TKOView : std::int32_t { TKO_coordonate = 0, TKO_color = 1, TKO_ficelle = 2 };

class TPositionnement : public TBouton_Paint {
 public:
  // Creates the window (visible child of the bar) and reads the unit
  // ("Zizire N°15"/"Unit posit") and the view ("&"/"Les coordonnées").
  explicit TPositionnement(TWinbase* barre);
  ~TPositionnement() override;  // clears Positionnement_panel and the hooks

  TRect Rect_uniter{-1, -1, -1, -1};
  TRect rect_past_the_color{-1, -1, -1, -1};
  TRect rect_show_the_following_screen{-1, -1, -1, -1};
  TUniter Uniter = Tu_cm;
  TKOView kind_of_view = TKO_coordonate;
  bool positionnement_des_couleurs = false;
  TRect rect_exterior{-1, -1, -1, -1};
  TRect rect_interior{-1, -1, -1, -1};
  TRect rect_size_plume{-1, -1, -1, -1};
  TRect rect_couleur_fond{-1, -1, -1, -1};
  bool action_exterior = false, action_interior = false, action_filling_true_type = false;
  LongBool deja_positionner = 0;
  LongBool changement = 0;
  std::string chaine;

  std::string GetClassName() override;  // "win_zorid_rozo_Slider_positionnement"
  DWORD Getstyle() override;            // visible child

  // Height 24, centred in the lower bar; place and width by the bar's width
  // (normal and 4K thresholds); shown or hidden.
  void Adapter_sa_position();

  void Afficher_une_chaine_de_caractere(const std::string& texte);
  void Afficher_un_pchar(const char* texte);
  // prefix + elapsed milliseconds since `debut` + " ms".
  void Afficher_le_temp(std::uint32_t debut, const std::string& prefixe);
  // Paint at once, on the screen, without the cache.
  void Afficher_le_rectangle_en_mouvement(const TRect& r);
  void Afficher_le_centre_et_le_rayon_du_cercle(TPoint centre, std::int32_t rayon);
  void Afficher_le_grand_axe_et_le_petit_axe_d_cette_ellipse(float a, float b);

  bool Cache_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // the chooser's colour

  // Cycles the unit (cm, mm, twips, inch, cm) and stores it.
  void Unite_suivante();
  // Sets the view and stores it (the text view is never stored).
  void Changer_de_vue(TKOView vue);
  // Width menu item `id` (5000 + k: both widths; 6000 + k: the variable
  // width only; k tenths of millimetre) applied to every selected element
  // of the active layer.
  void Appliquer_une_epaisseur(std::int32_t id);

 private:
  void Afficher_avec_ce_rectangle(HDC dc, const TRect& r);
  void Out_coordinate(HDC dc, const std::string& texte, const std::string& unite, COLORREF couleur);
  void Out_string(HDC dc, std::string texte);
  void Texte_des_elements(HDC dc, std::int32_t largeur, std::int32_t hauteur);
  void Menu_des_epaisseurs(std::int32_t premier_id);
  void Peindre_la_roue(HDC dc, std::int32_t px, std::int32_t py);
  void Souligner_l_epaisseur(HDC dc, std::int32_t px);
};

// The panel, nil while it does not exist.
extern TPositionnement* Positionnement_panel;

// ---- the texts, by unit -------------------------------------------------------------
// Name shown in the unit box ("Cm", "mm", "Twips", "Pouce") and its colour.
std::string Nom_de_l_unite(TUniter u);
COLORREF Couleur_de_l_unite(TUniter u);
// "(L:T) - (R:B)" ("(L:T)-(R:B)" in inches) in the unit.
std::string Texte_du_rectangle(const TRect& r, TUniter u);
// "(x:y) Rayon = r" ("(x:y) Rayon=r" in inches).
std::string Texte_du_cercle(TPoint centre, std::int32_t rayon, TUniter u);
// "Grand axe = A Petit axe = B".
std::string Texte_de_l_ellipse(double a, double b, TUniter u);
// A timing text of exactly 0 ms: "0 ms" not preceded by a digit.
bool Est_un_temps_nul(const std::string& texte);
