#pragma once
// The typography button at the left of the lower tool bar
// (`TBouton_font_true_type`, window class "Zorid_Rozo_True_type_Button"):
// it labels the selection (a count, or a letter code of the single
// element's kind), is the program's busy indicator ("Buzy" from `occuper`
// to `libre`, framework/occupation.h), runs the obvious command for the
// selected element on a left click and opens a large menu on a right click
// or the wheel: element commands, the font menus and display and snapping
// options kept in the settings store. `Bouton_font_true_type` is nil while
// the button does not exist.

#include <cstdint>  // int32_t
#include <string>

#include "shell/winicon.h"  // TBouton_Paint
#include "view/anime_mouvement.h"  // nombre_d_intervales_de_progression

class TForme;

enum T_afficher_popup : std::int32_t { TAP_fonte = 0, TAP_True = 1 };

class TBouton_font_true_type : public TBouton_Paint {
 public:
  explicit TBouton_font_true_type(TWinbase* barre);
  ~TBouton_font_true_type() override;  // clears the global and the busy services

  bool old_visible = false;

  std::string GetClassName() override;  // "Zorid_Rozo_True_type_Button"
  DWORD Getstyle() override;            // visible child
  bool Cache_Paint(HDC dc) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  // Timer 1: once the TrueType reader has published its list, the
  // coordinates panel shows the number of faces.
  void WMtimer(TMessage& msg) override;
  // Its place: the lower bar's left end, 44 pixels wide.
  void Adapter_sa_position();

  // Paints "Buzy" at once on the screen (not through the cache).
  void occuper(COLORREF couleur);
  // Redraws the normal label.
  void libre();
  void Montrer_le_menu_popup();
  void Afficher_un_menu_PopUp(T_afficher_popup genre);
  // The menu of the processor and animation items appended to `menu`.
  void Ajouter_mono_multi_core(HMENU menu);
  // The label of the selection as Cache_Paint writes it ("#n", the count,
  // or the kind's code of a single element).
  static std::string Libelle_de_la_selection();
  // The command a left click sends for a single selected element (0: a
  // font menu or none).
  static std::int32_t Commande_du_clic(TForme* f);
  // The status text shown while the pointer is over the button.
  static std::string Texte_du_survol(TForme* f);
  // Applies an option command (99 to 116) and stores it; false for
  // another id.
  static bool Option(std::int32_t id);
  // "Animation des images" switched on (or asked with Shift or Ctrl): the
  // movement dialog over the drawing window.
  static void Ouvrir_l_animation_des_images();
};

extern TBouton_font_true_type* Bouton_font_true_type;

// The option switches of the button's menu that no other unit keeps, read
// from the settings store when the button is made.
extern bool afficher_tous_les_points_de_controle;   // 105, preference 2329
extern bool detecter_la_largeur_des_traits;         // 116, "&"/"Afficher les épaisseurs avec la souris"
// 103, "Attributs": nombre_d_intervales_de_progression (view/anime_mouvement.h),
// shared with the movement dialog.
void Lire_les_options_du_bouton_typographique();
