#pragma once
// `TOutilWindowBitmap`: the paint tool window, a floating strip 60 pixels
// wide that turns the drawing window into a paint program on the selected
// bitmap element. The drawing window makes it once (`window_bitmap`) and,
// while its paint switch is on, hands it its mouse events on the drawing.
//
// Sources, by concern:
//   outil_window_bitmap.cpp          life, settings, colours, commands, timers
//   outil_window_bitmap_remplir.cpp  fill action, repetition, texture menu, pattern picture
//   outil_window_bitmap_souris.cpp   painting with the mouse on the drawing
//   outil_window_bitmap_effets.cpp   generators and whole-picture effects, their menus
//   outil_window_bitmap_bande.cpp    the strip: painting, clicks, moves, wheel

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "bitmap/floodfill.h"        // TFloodFill, TDR_Floodfill
#include "bitmap/peinture_effets.h"  // TDir_Fade, TT_Param_Colorie
#include "framework/wbase.h"         // Twindow
#include "platform/base/types.h"     // TRect, TPoint, HFONT

class TBitmap;
class TFastBitmap;
class TStringList;
class Tforme_TBitMap;
class tw_color_surgissante;
class TDisque_window;

enum TCase_Outil_de_dessin : std::int32_t {
  TOD_Point = 0,
  TOD_ligne = 1,
  TOD_cercle = 2,
  TOD_rectangle = 3,
  TOD_ellipse = 4,
  TOD_remplissage = 5
};

enum TCh_triangle_step : std::int32_t { TCh_more_precise = 0, TCh_more_large = 1 };

// ---- unit settings (not stored unless stated) ----------------------------------------------
extern TRect Rectangles_outils[6];  // (4, 4 + 40 i, 46, 39 + 40 i)
extern bool Degrade_aucun, Degrade_radial, Degrade_axial_x, Degrade_axial_y;  // exactly one on
extern bool Degrade_en_rvb;          // gradients of figures in RGB (on) or HLS
extern std::int32_t Duree_d_exposition;  // tolerance timers, ms (50)
extern std::int32_t Celerite;            // rows a reveal tick adds, minus one (4)
extern std::int32_t Decrement_diminuer;  // "Diminuer" per move (10)
extern std::int32_t Seuil_peindre_en_jaune;    // "Byte Peindre en Jaune" of "Zorid-draw" (128)
extern std::int32_t FloodFill_step_increment;  // "FloodFill Step increment" of "Zizire N°15" (10)

// The places of the strip's controls as the last painting left them (an
// empty rectangle: not shown), read by the click handlers.
struct TPlaces_de_la_bande {
  TRect taille, triangle_precis, triangle_consequent;
  TRect modes[16];  // the brush-mode buttons of the point tool, in table order
  TRect rotonde, seuil;
  TRect remplit, degrades[4], rvb_hls;
  TRect genres[6], instant, texture, vertical, horizon, incline, cadran;
  TRect boite_tolerance, plus, moins, memoire, timer;
  TRect teinte, lumiere, exclusif, rvb, rouge, vert, bleu, stop;
  TRect aleatoire, fondu, arondi, fermer, aide, filet, pixeliser, effacer, copier, petit_fermer;
  TRect menu_plus, code_couleur, couleur_courante, echange, seconde_couleur;
};

class TOutilWindowBitmap : public Twindow {
 public:
  // The drawing window passes itself, "DesignBitmap" and zeros.
  TOutilWindowBitmap(TDisque_window* owner, const char* title, std::int32_t x, std::int32_t y, std::int32_t w,
                     std::int32_t h, bool flag);
  ~TOutilWindowBitmap() override;

  std::string GetClassName() override;  // "corvacommepaint"
  DWORD Getstyle() override;            // WS_POPUP | WS_VISIBLE; the tool becomes the point brush
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // the chooser's colour
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;
  void show(int commande) override;                     // the open chooser with it
  void WMuser_child_window_close(TMessage& msg) override;  // forgets the chooser

  // ---- fields
  bool deja_dessiner = false;
  bool deja = false;
  bool memoriser_selected = true;
  bool memory_affecter = false;
  std::unique_ptr<TFloodFill> my_FloodFill;
  bool normal_selected = true, opacite_selected = false, gradian_selected = false, rainbow_selected = false,
       circle_selected = false, texture_selected = false, parallele_selected = false,
       parallele_vertical_selected = false, parallele_horizontal_selected = false, parallele_incliner = false;
  TCase_Outil_de_dessin Outil_Dessin = TOD_Point;
  bool Mouse_key_pressed = false;
  std::int32_t round_border_size = 6;
  TPoint Depart_Memoriser_Ce_Point{0, 0};
  TPoint old_point_dessin{0, 0};
  bool clic_pinceau = false, clic_brush = false;
  bool souris_down = false;
  std::vector<TPoint> tab_array_succession = std::vector<TPoint>(1000);
  std::int32_t count_number_of_point = 0;
  bool time_for_divide = true;
  std::int32_t number_of_division = 2;
  std::int32_t taille_du_filet = 1;
  bool k_gradian_polyline = true, k_aerographe_polyline = false, k_multiply_polyline = false,
       k_divise_polyline = false, k_additionner_polyline = false, k_soustraire_polyline = false,
       k_diminutive_polyline = false, k_monochrome_brush = false, k_negatif_brush = false, k_peindre_jaune = false,
       k_peindre_alpha = false, k_brosse_strong = false, k_brosse_etoile = false,
       k_aerographe_multi_couleur = false, k_Rect_Filled_Figure = true;
  std::int32_t angle_inclinaison = 0;
  std::int32_t tolerance = 0;
  std::int32_t timer_upgrade = 0, timer_degrade = 0;
  std::unique_ptr<TFastBitmap> une_image_rapide_memoriser;
  TPoint point_de_depart_memoriser{0, 0};
  std::uint32_t couleur_de_depart_memoriser = 0;
  bool bool_filled_instantaner = true;
  std::int32_t indice_palette = 0;
  std::unique_ptr<TStringList> Les_noms_de_fichier_de_texture;
  std::int32_t index_nom_texture = -1;
  std::int32_t old_round_border_size = 6;
  TPoint old_plot_by_deja{0, 0};
  std::int32_t ancien_cercle_de_positionnement = 0;
  TRect le_rect_de_couleur_hexadecimal{0, 0, 0, 0};
  char pc_hex_color_html[16] = {0};
  TRect rect_copier_html{0, 0, 0, 0};
  std::int32_t position_rotonde = 100;
  bool fenetre_en_cours_de_positionnement = false;
  TCh_triangle_step Triangle_step = TCh_more_precise;
  bool bool_aerographe_qui_diminue = false;
  bool timer_remplissage = true;
  bool timer_sens_inverse = false;
  std::int32_t taille_before_spray_qui_diminue = 0;
  std::int32_t value_incrementiel_remplissage = 10;
  std::int32_t value_interval = 20009;
  std::int32_t value_seuil = 100;
  HFONT font = nullptr;
  std::unique_ptr<TBitmap> my_bitmap_copy;
  std::int32_t my_bitmap_copy_row = 0;
  tw_color_surgissante* une_fenetre_palette = nullptr;

  TDisque_window* disque = nullptr;  // the drawing window, not owned
  TPlaces_de_la_bande places;        // where the last painting put each control
  // The reveal running (its timer id), 0 when none.
  std::int32_t revelation_en_cours = 0;

  // ---- the window, its colours, commands and timers
  void set_etat_bouton_deselectionner();
  // The program's current, second and second-brush colours.
  static COLORREF couleur_courante();
  static COLORREF seconde_couleur();
  static COLORREF seconde_couleur_brosse();
  // The program's colour window shows the current colours again.
  static void Redessiner_la_fenetre_des_couleurs();
  // The engine's view of this window (pattern picture, "Opaciter").
  void Actualiser_l_etat_de_la_peinture();
  // The drawing window's active layer's last selected element, when a bitmap element.
  Tforme_TBitMap* Image_selectionnee() const;
  // Opens or closes the pop-up colour chooser for the current colour or
  // the second one. With `placer_pres_de`, the chooser is moved beside
  // that swatch (the left release on the current-colour swatch); without,
  // it stays where it opens.
  void Ouvrir_le_selecteur(bool couleur_courante_choisie, const TRect* placer_pres_de);
  void Echanger_les_couleurs();
  // Tolerance timer tick (111: plus, 112: minus).
  void Tic_de_tolerance(bool plus);
  // Timer 20000: the tolerance animation.
  void Tic_d_animation();

  // ---- the fill action, textures and the pattern picture
  void Action_de_remplissage(std::int32_t x, std::int32_t y, std::uint32_t couleur, Tforme_TBitMap* image,
                             bool memoriser);
  void Redo_flood_fill_les_oies();
  void Afficher_menu_popup_texture();
  void Selection_d_un_bitmap(std::int32_t id);
  void Mouse_Right(TMessage& msg);
  // The kind the strip's buttons choose; false for "Parallèle" alone.
  bool Genre_de_remplissage(TDR_Floodfill& genre, std::string& texture) const;

  // ---- painting with the mouse
  void Mouse_Down(TMessage& msg);
  void Mouse_Bouge(TMessage& msg);
  void Mouse_Up(TMessage& msg);
  // The picture pixel under a point of the drawing in logical units.
  TPoint Pixel_de_l_image(const Tforme_TBitMap& f, TPoint logique, bool tronquer) const;
  // The mouse position of the message in the drawing's logical units.
  TPoint Point_logique(const TMessage& msg) const;
  // The brush at picture pixel (cx, cy), first dab or not (step 5).
  void Peindre_au_pinceau(Tforme_TBitMap& f, std::int32_t cx, std::int32_t cy, bool premier);
  // The figure of the tool between two picture pixels (release).
  void Dessiner_la_figure(Tforme_TBitMap& f, TPoint p1, TPoint p2);
  void Effacer_le_contour_du_pinceau();

  // ---- generators and whole-picture effects
  void Do_Rozo_Round(std::int32_t rayon);
  void Do_fade(TDir_Fade genre);
  void Effect_alea(TT_Param_Colorie genre);
  void Effect_Squared();
  void Do_Divide_by_square();
  void Do_ajoute_un_filet();
  void Do_Clear_the_bitmap(COLORREF couleur);
  void Do_translate_bitmap_image_verticale_top_to_bottom();
  void Do_translate_bitmap_image_verticale_bottom_to_top();
  void Do_translate_bitmap_image_horizontale_gauche_a_droite();
  void Do_translate_bitmap_image_horizontale_droite_a_gauche();
  void Do_Create_une_palette_chromatique();
  void Do_Create_a_grid_cinq_fois_cinq();
  void Do_Create_a_chromatique_wheel();
  void Do_Create_a_spider_map();
  void Do_Create_emeraude_forest();
  void Dispose_some_stars();
  void Creer_un_bouton_de_style();
  void Show_menu_round();
  void Show_menu_fade();
  void Show_menu_alea();
  void Commencer_une_revelation(std::int32_t timer);
  void Tic_de_revelation(std::int32_t timer);
  // The end of an effect: redraw with the undo label, selection announced.
  void Fin_d_un_effet(std::int32_t libelle);
  // The picture's temporary file, then the treatment word.
  static void Mot_exif(Tforme_TBitMap& f, const std::string& mot);

  // ---- the strip: layout, clicks, moves and the wheel
  void Menu_general();
  // The general menu ("plus"), for the caller to open and destroy.
  HMENU Construire_le_menu_general();
  void Menu_du_timer();
  // The tolerance animation's menu ("Timer"), for the caller to open and destroy.
  HMENU Construire_le_menu_du_timer();
  void Menu_des_tolerances();
  void Menu_des_tailles(std::int32_t premier, std::int32_t dernier, std::int32_t premier_id, std::int32_t colonne,
                        const char* suffixe_un, const char* suffixe);
  // The size from a drag at row y of the size area.
  void Taille_depuis_la_zone(std::int32_t y);
  // Exclusions of the brush modes after a press, in their set order.
  void Regles_des_modes();
  // The strip's places for a client height h and the current state.
  void Placer_les_controles(std::int32_t h);
  // Makes the places of `Placer_les_controles` disjoint: one click, one control.
  void Separer_les_controles(std::int32_t h);
  // Opens a pop-up menu at the mouse for the strip and destroys it.
  void Ouvrir_le_menu(HMENU menu);
};

// The paint window of the drawing window, nil until it is made.
extern TOutilWindowBitmap* window_bitmap;
