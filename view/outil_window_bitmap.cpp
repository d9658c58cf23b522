// The paint tool window: life, settings, colours, commands and timers.
#include "view/outil_window_bitmap.h"

#include <algorithm>  // clamp, max

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/u_fast_bitmap.h"   // TFastBitmap
#include "model/disque_window_base_services.h"  // window_bitmap_hwnd
#include "foundation/u_two_trans.h"     // Get_Cpu_Count, nombre_de_coeur, progress_services
#include "foundation/unity.h"           // DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"        // the settings
#include "framework/brosses_courantes.h"  // brosse_courante, brosse_seconde_courante
#include "framework/color_chooser.h"    // creer_fenetre_surgisante_couleur
#include "framework/help_pages.h"       // Aide_context
#include "framework/status_line.h"      // Unit_status
#include "model/calque.h"               // TCalque
#include "model/couleur_base_registre.h"  // Enregistrer_une_couleur_depuis_la_base_registre
#include "model/tforme_color.h"         // couleur_pinceau_courante
#include "platform/gdi/gdi.h"           // CreateFontA
#include "platform/vcl/classes.h"       // TStringList
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/common_dialogs.h"  // ChooseColorA
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/numeros_des_commandes.h"  // kCmd...

// Keeps the paint strip's state and turns commands, colour choices and timer ticks into changes of
// that state or into calls to the fills and effects. The constructor reads part of the settings,
// registers the window in `window_bitmap` and creates it; `Setupwindow` sets the starting modes
// and reads the rest. Menu choices then arrive in `WMCOMMAND`, which tells them apart by ranges of
// ids and often takes the value from the id itself. A change of colour, tolerance or texture ends
// in `Redo_flood_fill_les_oies`, so that the last fill follows the new setting. The unit settings
// below are globals shared with the rest of the program, and some choices are written back to the
// settings store at once.
TOutilWindowBitmap* window_bitmap = nullptr;

// Six boxes of 42 by 35 pixels, one every 40 rows, which leaves 5 rows between neighbours: the
// last one starts at 4 + 5 * 40 = 204 and ends at 239.
TRect Rectangles_outils[6] = {{4, 4, 46, 39},     {4, 44, 46, 79},   {4, 84, 46, 119},
                              {4, 124, 46, 159},  {4, 164, 46, 199}, {4, 204, 46, 239}};
bool Degrade_aucun = true, Degrade_radial = false, Degrade_axial_x = false, Degrade_axial_y = false;
bool Degrade_en_rvb = false;
std::int32_t Duree_d_exposition = 50;
std::int32_t Celerite = 4;
std::int32_t Decrement_diminuer = 10;
// Both read from the settings when the window is made: a start-up read
// would open the settings store before the program knows it can run.
std::int32_t Seuil_peindre_en_jaune = 128;
std::int32_t FloodFill_step_increment = 10;

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr std::uint16_t kAidePeinture = 1128;
// Used twice: to open this help page, and to ask the drawing window whether a reveal command must
// be given up for help.
constexpr std::uint16_t kAideRevelation = 1196;
constexpr std::int32_t kUndoRemplir = 1463;

}  // namespace

// ---- life ---------------------------------------------------------------------------------

TOutilWindowBitmap::TOutilWindowBitmap(TDisque_window* owner, const char* title, std::int32_t x, std::int32_t y,
                                       std::int32_t w, std::int32_t h, bool flag)
    : Twindow(owner), disque(owner) {
  une_image_rapide_memoriser = std::make_unique<TFastBitmap>(owner != nullptr ? owner->hwindow : nullptr);
  Les_noms_de_fichier_de_texture = std::make_unique<TStringList>();
  // -1 stands for no texture chosen yet; the texture commands store indexes from 0 upwards.
  index_nom_texture = -1;
  position_rotonde = 100;
  // 0, also the default, means the precise step and any other stored value the large one; commands
  // 8000 and 8001 write 0 and 1 to match.
  Triangle_step = RegGetPrivateProfileInt(kSection, "Précision", 0) == 0 ? TCh_more_precise : TCh_more_large;
  Seuil_peindre_en_jaune = RegGetPrivateProfileInt("Zorid-draw", "Byte Peindre en Jaune", 128);
  FloodFill_step_increment = RegGetPrivateProfileInt(kSection, "FloodFill Step increment", 10);
  nombre_de_coeur = Get_Cpu_Count();
  font = CreateFontA(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  etat_de_la_peinture.un_graphique.reset();
  my_bitmap_copy.reset();
  une_fenetre_palette = nullptr;
  // Registered before `create`, so that code running during the creation already finds the window
  // through the global. The handle can be published only after `create`, once `hwindow` is set.
  window_bitmap = this;
  create(title, x, y, w, h, flag, false, nullptr, 0);
  window_bitmap_hwnd = hwindow;
}

TOutilWindowBitmap::~TOutilWindowBitmap() {
  my_FloodFill.reset();
  // The fills' queue blocks kept for the next fill go back to the system.
  Tmetatable::Vider_la_reserve();
  // The pattern picture goes with the window, before the platform ends.
  etat_de_la_peinture.un_graphique.reset();
  // The font was made by this window's constructor and is a plain GDI handle, which nothing frees
  // by itself.
  if (font != nullptr) DeleteObject(font);
  une_image_rapide_memoriser.reset();
  // The globals are cleared only if they still designate this window; had another one registered
  // itself since, its pointer and handle must stay.
  if (window_bitmap == this) {
    window_bitmap = nullptr;
    window_bitmap_hwnd = nullptr;
  }
}

std::string TOutilWindowBitmap::GetClassName() { return "corvacommepaint"; }

// Not a plain getter: each call also puts the tool back to the point brush, so calling it in the
// middle of a session would change the user's tool.
DWORD TOutilWindowBitmap::Getstyle() {
  Outil_Dessin = TOD_Point;
  return WS_POPUP | WS_VISIBLE;
}

DWORD TOutilWindowBitmap::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

// Puts the strip into its starting state, hidden despite the WS_VISIBLE of its style. Modes and
// sizes start from fixed values, while tolerance, slant, increment, threshold and instant filling
// come from the settings.
void TOutilWindowBitmap::Setupwindow() {
  Twindow::Setupwindow();
  if (hwindow != nullptr) ShowWindow(hwindow, SW_HIDE);
  visible = 0;
  round_border_size = 6;
  set_etat_bouton_deselectionner();
  // Must follow `set_etat_bouton_deselectionner`, which clears this flag with the others; in the
  // reverse order no kind of fill would be selected.
  normal_selected = true;
  memoriser_selected = true;
  memory_affecter = false;
  my_FloodFill.reset();
  time_for_divide = true;
  tolerance = RegGetPrivateProfileInt(kSection, "tolerance", 0);
  angle_inclinaison = RegGetPrivateProfileInt(kSection, "inclinaison", 0);
  value_incrementiel_remplissage = RegGetPrivateProfileInt(kSection, "Incrémentiel", 10);
  value_seuil = RegGetPrivateProfileInt(kSection, "Seuil", 100);
  bool_filled_instantaner = RegGetPrivateProfileInt(kSection, "Instant Fill", 1) == 1;
  number_of_division = 2;
  taille_du_filet = 1;
  k_gradian_polyline = true;
  k_aerographe_polyline = k_multiply_polyline = k_divise_polyline = k_additionner_polyline =
      k_soustraire_polyline = k_diminutive_polyline = k_monochrome_brush = k_negatif_brush = k_peindre_jaune =
          k_peindre_alpha = k_brosse_strong = k_brosse_etoile = k_aerographe_multi_couleur = false;
  k_Rect_Filled_Figure = true;
  timer_upgrade = timer_degrade = 0;
  timer_sens_inverse = false;
  timer_remplissage = true;
}

// The chooser is a window of its own, so it has to be shown or hidden explicitly along with the
// strip.
void TOutilWindowBitmap::show(int commande) {
  Twindow::show(commande);
  if (une_fenetre_palette != nullptr && une_fenetre_palette->hwindow != nullptr)
    ShowWindow(une_fenetre_palette->hwindow, commande);
}

// The pointer is not owned. Without this reset, `show` and `Ouvrir_le_selecteur` would go on using
// a chooser that has closed.
void TOutilWindowBitmap::WMuser_child_window_close(TMessage&) { une_fenetre_palette = nullptr; }

// Leaves no kind of fill selected, so the caller has to switch one on afterwards. The engine's
// opacity flag is refreshed here because `opacite_selected` has just changed.
void TOutilWindowBitmap::set_etat_bouton_deselectionner() {
  normal_selected = opacite_selected = gradian_selected = rainbow_selected = circle_selected = texture_selected =
      parallele_selected = parallele_vertical_selected = parallele_horizontal_selected = parallele_incliner = false;
  Actualiser_l_etat_de_la_peinture();
}

void TOutilWindowBitmap::Redessiner_la_fenetre_des_couleurs() {
  // The callback may be unset and may return no window; in both cases there is nothing to repaint.
  if (progress_services.colour_window)
    if (HWND h = progress_services.colour_window()) InvalidateRect(h, nullptr, FALSE);
}

// The mask keeps the three colour bytes and drops the top one: 0x02123456 gives 0x123456. Colours
// can then be compared and passed on without stray flag bits.
COLORREF TOutilWindowBitmap::couleur_courante() { return brosse_courante.lbColor & 0xFFFFFF; }
COLORREF TOutilWindowBitmap::seconde_couleur() { return couleur_pinceau_courante & 0xFFFFFF; }
COLORREF TOutilWindowBitmap::seconde_couleur_brosse() { return brosse_seconde_courante.lbColor & 0xFFFFFF; }

// The engine keeps its own copy of this condition, so the method has to run again whenever
// `bool_filled_instantaner` or `opacite_selected` changes. Opacity without instant filling counts
// as off.
void TOutilWindowBitmap::Actualiser_l_etat_de_la_peinture() {
  etat_de_la_peinture.opaciter = bool_filled_instantaner && opacite_selected;
}

// Null when there is no drawing window, no active layer or no selection, or when the last selected
// element is not a bitmap; callers must test the result.
Tforme_TBitMap* TOutilWindowBitmap::Image_selectionnee() const {
  TCalque* c = disque != nullptr ? disque->calque_actif() : nullptr;
  return c != nullptr ? dynamic_cast<Tforme_TBitMap*>(c->last_selection()) : nullptr;
}

// ---- colours --------------------------------------------------------------------------------

void TOutilWindowBitmap::Ouvrir_le_selecteur(bool couleur_courante_choisie, const TRect* placer_pres_de) {
  // Acts as a toggle: with a chooser already open, the call closes it and stops there, whichever
  // of the two colours was asked for.
  if (une_fenetre_palette != nullptr) {
    if (une_fenetre_palette->hwindow != nullptr) DestroyWindow(une_fenetre_palette->hwindow);
    une_fenetre_palette = nullptr;
    return;
  }
  // These two flags are opposites and remember which colour the chooser was opened for;
  // `WMSet_Painture_Control` reads them when the choice arrives.
  clic_brush = couleur_courante_choisie;
  clic_pinceau = !couleur_courante_choisie;
  une_fenetre_palette = creer_fenetre_surgisante_couleur(this, false, false);
  if (placer_pres_de == nullptr || une_fenetre_palette == nullptr || une_fenetre_palette->hwindow == nullptr ||
      hwindow == nullptr)
    return;
  // Centred 128 pixels left of and 218 above the swatch's centre, x not below 5.
  const TRect& case_couleur = *placer_pres_de;
  POINT centre{(case_couleur.left + case_couleur.right) / 2, (case_couleur.top + case_couleur.bottom) / 2};
  // The swatch is in client coordinates while the pop-up is placed on the screen. For a centre at
  // (900, 700) on the screen, x = 900 - 128 - 168 = 604 and y = 700 - 218 - 128 = 354. With a
  // centre at x = 200 the sum gives -96, and x becomes 5.
  ClientToScreen(hwindow, &centre);
  const std::int32_t x = std::max<std::int32_t>(5, centre.x - 128 - 336 / 2);
  const std::int32_t y = centre.y - 218 - 256 / 2;
  MoveWindow(une_fenetre_palette->hwindow, x, y, 336, 256, TRUE);
}

// Receives the chooser's colour in LParam and stores it as the current or the second colour
// according to the flags set at opening. With neither flag set the message is ignored, without
// repainting or refilling.
void TOutilWindowBitmap::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam) & 0xFFFFFF;
  if (clic_brush) {
    brosse_courante.lbColor = c;
    Enregistrer_une_couleur_depuis_la_base_registre(c, "Couleur remplissage");
  } else if (clic_pinceau) {
    couleur_pinceau_courante = c;
    // The second colour lives in two places, the pen colour and the second brush, and both are set
    // here so that they agree.
    brosse_seconde_courante.lbColor = c;
    Enregistrer_une_couleur_depuis_la_base_registre(c, "Couleur de l'épaisseur du filet");
  } else {
    return;
  }
  Invalidate();
  Redessiner_la_fenetre_des_couleurs();
  // The repeated fill says its time on the status line: it comes first, so
  // that the colour's code stays there.
  Redo_flood_fill_les_oies();
  char code[16] = {0};
  DLL_TcolorRef_to_text_html(c, code, false, true);
  const std::string nom = Unit_status::Chercher_le_nom_de_la_couleur(c);
  Unit_status::Show_string(nom.empty() ? std::string(code) : std::string(code) + " " + nom);
}

void TOutilWindowBitmap::Echanger_les_couleurs() {
  // Saved first, since `couleur_courante` reads the very brush that the next line overwrites.
  const COLORREF a = couleur_courante();
  brosse_courante.lbColor = seconde_couleur();
  couleur_pinceau_courante = a;
  Invalidate();
  Redessiner_la_fenetre_des_couleurs();
}

// ---- commands ---------------------------------------------------------------------------------

void TOutilWindowBitmap::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  // The low word holds the command id; the high word may carry a notification code and must not
  // enter the comparisons.
  const std::int32_t id = LOWORD(msg.WParam);
  // True when the drawing window takes the click as a request for help on the reveals; the command
  // itself is then skipped.
  auto aide_refusee = [this]() { return disque != nullptr && disque->is_aide_context(kAideRevelation); };
  if (id == 50 || id == 100 || id == 200) {
    // Only stores the delay: a timer takes it up the next time it is set.
    Duree_d_exposition = id;
  } else if (id == 113) {
    // Posted rather than sent, so this handler finishes before the drawing window deals with the
    // command.
    if (disque != nullptr && disque->hwindow != nullptr) PostMessageA(disque->hwindow, WM_COMMAND, kCmdPeinture, 0);
  } else if (id == 114) {
    Do_Divide_by_square();
  } else if (id == 115) {
    if (disque != nullptr) disque->Set_aide(true);
    Aide_context(kAidePeinture);
  } else if (id == 116) {
    Do_ajoute_un_filet();
  } else if (id == 117) {
    Do_Clear_the_bitmap(seconde_couleur());
  } else if (id == 118) {
    Show_menu_round();
  } else if (id == 119) {
    Show_menu_fade();
  } else if (id == 120) {
    COLORREF choisie = seconde_couleur();
    // Static, so the custom colours mixed in the dialog are still there the next time it opens
    // during the run.
    static COLORREF personnalisees[16] = {};
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = hwindow;
    cc.rgbResult = choisie;
    cc.lpCustColors = personnalisees;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    // On cancel the call returns zero, and neither the second colour nor the picture changes.
    if (ChooseColorA(&cc)) {
      couleur_pinceau_courante = cc.rgbResult & 0xFFFFFF;
      Do_Clear_the_bitmap(cc.rgbResult & 0xFFFFFF);
      Invalidate();
      Redessiner_la_fenetre_des_couleurs();
    }
  } else if (id == 121 || id == 1400) {
    Effect_alea(TT_Param_usual_randomize);
  } else if (id >= 1401 && id <= 1404) {
    // The four ids map to the enum values 2 to 5, so this line depends on the numbering of
    // `TT_Param_Colorie`.
    Effect_alea(TT_Param_Colorie(id - 1401 + 2));
  } else if (id == 1405) {
    Effect_alea(TT_Param_viloaser);
  } else if (id == 1406) {
    Effect_alea(TT_color_choose);
  } else if (id == 1407) {
    Dispose_some_stars();
  } else if (id == 122) {
    Effect_Squared();
  } else if (id == 130) {
    Do_Create_une_palette_chromatique();
  } else if (id == 131) {
    Creer_un_bouton_de_style();
  } else if (id == 132) {
    Do_Create_a_grid_cinq_fois_cinq();
  } else if (id == 133) {
    Do_Create_a_chromatique_wheel();
  } else if (id == 134) {
    Do_Create_a_spider_map();
  } else if (id == 139) {
    Do_Create_emeraude_forest();
  } else if (id >= 135 && id <= 138) {
    // The reveals, each named after its direction.
    if (aide_refusee()) {
    } else if (id == 135) {
      Do_translate_bitmap_image_verticale_top_to_bottom();
    } else if (id == 136) {
      Do_translate_bitmap_image_horizontale_gauche_a_droite();
    } else if (id == 137) {
      Do_translate_bitmap_image_horizontale_droite_a_gauche();
    } else {
      Do_translate_bitmap_image_verticale_bottom_to_top();
    }
  } else if (id >= 140 && id <= 145) {
    // Speeds are powers of two: 140 gives 1, 142 gives 4 and 145 gives 32.
    if (!aide_refusee()) Celerite = 1 << (id - 140);
  } else if (id == 146) {
    Aide_context(kAideRevelation);
  } else if (id >= 1002 && id <= 1320) {
    // The size is coded in the id: 1002 gives 2 and 1320 gives 320. The 7000 range below does the
    // same from 0 to 768, and the 9000 range from 0 to 199.
    round_border_size = id - 1000;
    Invalidate();
  } else if (id >= 2000 && id <= 2100) {
    tolerance = id - 2000;
    Invalidate();
    // The fill is repeated only if memorising is on and a fill has really been memorised;
    // otherwise the new tolerance waits for the next one.
    if (memoriser_selected && memory_affecter) {
      Redo_flood_fill_les_oies();
      if (disque != nullptr) disque->Redraw(kUndoRemplir);
    }
  } else if (id >= 3000 && id <= 3021) {
    // The position in the table is the id minus 3000, so its order must follow the menu's ids. The
    // order is not regular: among the colour fades right to left (3014) comes before left to right
    // (3015), and the negatives put horizontal before vertical.
    static const TDir_Fade genres[22] = {
        TDF_fade_verti_haut_en_bas,   TDF_fade_verti_bas_en_haut,   TDF_fade_hori_gauche_droite,
        TDF_fade_hori_droite_gauche,  TDF_solar_verti_haut_en_bas,  TDF_solar_verti_bas_en_haut,
        TDF_solar_hori_gauche_droite, TDF_solar_hori_droite_gauche, TDF_clear_verti_haut_en_bas,
        TDF_clear_verti_bas_en_haut,  TDF_clear_hori_gauche_droite, TDF_clear_hori_droite_gauche,
        TDF_color_verti_haut_en_bas,  TDF_color_verti_bas_en_haut,  TDF_color_hori_droite_gauche,
        TDF_color_hori_gauche_droite, TDF_Negat_hori_droite_gauche, TDF_Negat_hori_gauche_droite,
        TDF_Negat_verti_haut_en_bas,  TDF_Negat_verti_bas_en_haut,  TDF_Negatif,
        TDF_Solarisation_total};
    Do_fade(genres[id - 3000]);
  } else if (id >= 4000 && id <= 4198) {
    Do_Rozo_Round(id - 4000);
  } else if (id >= 5001 && id <= 5004) {
    // 5001 to 5004 stand for steps of 1, 5, 10 and 15; the value is saved by the write at the end
    // of the method.
    static const std::int32_t pas[4] = {1, 5, 10, 15};
    FloodFill_step_increment = pas[id - 5001];
  } else if (id >= 6000 && id <= 6032) {
    Decrement_diminuer = id - 6000;
  } else if (id >= 7000 && id <= 7768) {
    round_border_size = id - 7000;
    Invalidate();
  } else if (id == 8000 || id == 8001) {
    Triangle_step = id == 8000 ? TCh_more_precise : TCh_more_large;
    RegWritePrivateProfileInt(kSection, "Précision", id - 8000);
  } else if (id >= 9000 && id <= 9199) {
    round_border_size = id - 9000;
  } else if (id >= 10000 && id <= 11000) {
    // Unlike its neighbours, this branch passes the whole id on, without taking off the base of
    // its range.
    Selection_d_un_bitmap(id);
  } else if (id >= 15000 && id <= 15999) {
    index_nom_texture = id - 15000;
    Redo_flood_fill_les_oies();
  } else if (id >= 20000 && id <= 20030) {
    if (hwindow != nullptr) {
      // Restarting the timer makes it use the current `Duree_d_exposition`.
      KillTimer(hwindow, 20000);
      SetTimer(hwindow, 20000, UINT(Duree_d_exposition), nullptr);
    }
    timer_remplissage = true;
    value_interval = id;
    // 20000 gives an increment of 1 and 20030 one of 31, so it is never 0 and the animation always
    // moves.
    value_incrementiel_remplissage = id - 19999;
    RegWritePrivateProfileInt(kSection, "Incrémentiel", value_incrementiel_remplissage);
  } else if (id == 20031) {
    if (hwindow != nullptr) KillTimer(hwindow, 20000);
    timer_remplissage = false;
  } else if (id == 20032) {
    // Does nothing while the flag is already on, so the timer's current period is not restarted.
    if (!timer_remplissage && hwindow != nullptr) {
      SetTimer(hwindow, 20000, UINT(Duree_d_exposition), nullptr);
      timer_remplissage = true;
    }
  } else if (id == 20033) {
    timer_sens_inverse = !timer_sens_inverse;
  } else if (id >= 20040 && id <= 20049) {
    // Thresholds go by tens: 20040 gives 10 and 20049 gives 100.
    value_seuil = (id - 20039) * 10;
    RegWritePrivateProfileInt(kSection, "Seuil", value_seuil);
  } else if (id == 20060) {
    bool_filled_instantaner = !bool_filled_instantaner;
    RegWritePrivateProfileInt(kSection, "Instant Fill", bool_filled_instantaner ? 1 : 0);
    // The engine's opacity flag depends on instant filling, so it has to be refreshed before the
    // fill is repeated.
    Actualiser_l_etat_de_la_peinture();
    Invalidate();
    Redo_flood_fill_les_oies();
  }
  // No branch returns early, so this runs after every command, whatever its id.
  RegWritePrivateProfileInt(kSection, "FloodFill Step increment", FloodFill_step_increment);
}

// ---- timers -----------------------------------------------------------------------------------

void TOutilWindowBitmap::Tic_de_tolerance(bool plus) {
  // The step comes from the setting unless a key is held: Shift forces 5 and Ctrl 10, and Shift
  // wins when both are down. The 0x8000 bit of `GetKeyState` means that the key is down.
  std::int32_t pas = FloodFill_step_increment;
  if ((GetKeyState(VK_SHIFT) & 0x8000) != 0)
    pas = 5;
  else if ((GetKeyState(VK_CONTROL) & 0x8000) != 0)
    pas = 10;
  tolerance += plus ? pas : -pas;
  Invalidate();
  Redo_flood_fill_les_oies();
}

// Moves the tolerance one increment and wraps it round at the threshold. With an increment of 10
// and a threshold of 100, going up from 0 gives 10, 20 and so on to 90, then 0 again, because 100
// is already replaced. In the reverse direction 10 - 10 = 0 falls below 1 and jumps to 100, so the
// cycle runs from 100 down to 10.
void TOutilWindowBitmap::Tic_d_animation() {
  tolerance += timer_sens_inverse ? -value_incrementiel_remplissage : value_incrementiel_remplissage;
  if (tolerance < 1)
    tolerance = value_seuil;
  else if (tolerance >= value_seuil)
    tolerance = 0;
  Invalidate();
  Redo_flood_fill_les_oies();
}

// Sorts the ticks by timer id: 111 raises the tolerance and 112 lowers it, 20000 drives the
// animation, and 135 to 138 advance a reveal, the same numbers as the commands that start them.
// Other ids are ignored.
void TOutilWindowBitmap::WMtimer(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  if (id == 111 || id == 112)
    Tic_de_tolerance(id == 111);
  else if (id >= 135 && id <= 138)
    Tic_de_revelation(id);
  else if (id == 20000)
    Tic_d_animation();
}
