// The commands on the picture of the last selected bitmap element that
// change its pixels in place: resolution presets (and their pop-up),
// halving and doubling, exact and angular turns, hue turn, medallion and
// negative; and those that hand the picture on: whole copy, opening with
// an outside program, locating the file, the orientation search.
//
// Every change follows one bookkeeping (Tforme_TBitMap::Image_changee): the file
// name goes, a new temporary file is written (so a drawing saved and read
// again shows the new pixels), and the treatment list gets its heading
// once and the command's line. A change that fails records nothing.
//
// Index
//   1. shared helpers
//   2. resolution presets and the pop-up
//   3. halving and doubling
//   4. exact turns
//   5. turns by an angle
//   6. hue turn, medallion, negative
//   7. copy, open, locate, orientation search
//   8. the table

#include "view/disque_window_photos.h"

#include <algorithm>  // max
#include <cctype>     // tolower
#include <cstdint>
#include <exception>
#include <memory>
#include <new>        // bad_alloc
#include <string>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "bitmap/ajustement_resolution.h"  // Tajustement
#include "bitmap/d_reso_prop.h"            // T_Proportion_Dialog
#include "bitmap/augmenter_les_bords.h"    // Flouter_une_image
#include "bitmap/exif_dialogue.h"          // TbitmapExifDialog
#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "bitmap/rotation_d_image.h"       // TRotation_d_image
#include "foundation/unit_initialisation.h"  // rec_ajustement_resolution
#include "bitmap/traitements_photo.h"      // the pixel work
#include "bitmap/u_orientation.h"          // Orientation
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"          // trec_pref
#include "foundation/u_two_trans.h"        // Get_Cpu_Count
#include "foundation/unity.h"              // Convertir_ce_numerique_en_string_separer_par_des_points, ..._virgules
#include "foundation/wutil.h"              // GetTickCount
#include "foundation/wutil_clipboard.h"    // Copier_dans_le_presse_papier_cette_image
#include "foundation/wutil_files.h"        // file_existe
#include "foundation/wutil_menu.h"         // Appendmenu, SetMenuItemBitmaps, Image_de_menu_du_programme
#include "foundation/wutil_system.h"       // Obtenir_le_temps
#include "framework/associations.h"        // Ouvrir_avec_de_multiple_programme
#include "framework/fenetres_du_shell.h"    // Fenetre_cadre_handle
#include "framework/help_pages.h"          // Aide_context, setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"         // MessageBox
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // Invalidate_les_panneaux
#include "model/calque.h"                  // TCalque
#include "model/col_plan.h"                // tcol_plan
#include "platform/system/process.h"       // ShellExecuteA
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/dialogs.h"          // MB_ flags
#include "platform/win/menus.h"            // CreatePopupMenu, TrackPopupMenu
#include "platform/win/win.h"              // GetKeyState, SetCursor, UpdateWindow, MessageBeep
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_photos_p.h"
#include "view/images_commandes.h"          // image_exacte, derniere_image, derniere_image_ou_message

// ---- 1. shared helpers -----------------------------------------------------------------

namespace photos {

bool tenue(int touche) { return GetKeyState(touche) < 0 || (GetAsyncKeyState(touche) & 0x8000) != 0; }

}  // namespace photos

using namespace photos;

namespace {

constexpr std::uint16_t kAideResolution = 1142;  // "mx_proportion"
constexpr std::uint16_t kAidePeinture = 1128;    // "mx_paint"
constexpr std::uint16_t kAideRotation = 1166;    // "mx_rotation"

std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }

// "1 234" or "1.234".
std::string groupe(std::int64_t v, bool blancs) {
  return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(v), blancs);
}

tcol_plan* plan(TDisque_window& w) { return w.wmsg.col_dessin; }

// The timed undo step with the cores used.
void pas_avec_coeurs(TDisque_window& w, std::int32_t texte, std::int64_t debut, std::int32_t coeurs) {
  if (tcol_plan* p = plan(w))
    p->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(texte, maintenant() - debut, coeurs,
                                                                      TK_Afficher_le_temps);
}

// The new picture could not be made (too large for the memory).
template <class F>
std::unique_ptr<TBitmap> essayer(F faire) {
  try {
    return faire();
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// ---- 2. resolution presets -------------------------------------------------------------

// The picture of `b` resampled to w x h (its frame on the page stays);
// false, with nothing changed, when the new picture cannot be made.
bool Ajuster_la_resolution_de(Tforme_TBitMap* b, std::int32_t nw, std::int32_t nh) {
  const std::int64_t debut = maintenant();
  // Shift or Control: one source pixel each, hard edges.
  const bool plus_proche = tenue(VK_SHIFT) || tenue(VK_CONTROL);
  auto image = essayer([&] {
    auto r = std::make_unique<TBitmap>();
    r->SetPixelFormat(pf24bit);
    r->SetSize(nw, nh);
    if (!With_this_resolution(r.get(), b->BitMap.get(), plus_proche)) r.reset();
    return r;
  });
  if (image == nullptr) return false;
  b->BitMap = std::move(image);
  b->Image_changee("Ajuster la résolution " + std::to_string(nw) + "x" + std::to_string(nh) + " Pixels" +
                   Obtenir_le_temps(debut));
  return true;
}

void Effectuer_un_redimensionnement(TDisque_window& w, TCas_redimensionnement cas, std::int32_t lw,
                                    std::int32_t lh) {
  if (w.is_aide_context(kAideResolution)) return;
  const std::int64_t debut = maintenant();
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (c->count_sel() != 1) return;
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  if (b == nullptr || b->BitMap->Empty()) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  const HCURSOR avant = setcursor_wait();
  std::int32_t nw = 0, nh = 0;
  Taille_du_redimensionnement(cas, lw, lh, b->BitMap->Width(), b->BitMap->Height(), nw, nh);
  if (!Ajuster_la_resolution_de(b, nw, nh)) {
    SetCursor(avant);
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  w.Invalidate();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  if (tcol_plan* p = plan(w))
    p->Annul_Action_avec_une_chaine("Résolution=" + std::to_string(nw) + "x" + std::to_string(nh) + " Px, " +
                                        groupe(maintenant() - debut, false) + " ms",
                                    TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
  b->propriete_exif->Add("Obtenir une résolution de " + groupe(nw, true) + "x" + groupe(nh, true) +
                         Obtenir_le_temps(debut) + "Monocore");
}

// The presets of the pop-up.
void Choose_a_resolution(TDisque_window& w, std::int32_t largeur) {
  Effectuer_un_redimensionnement(w, TCas_redimension_horizontale, largeur, 0);
}
void Choose_a_vertical_resolution(TDisque_window& w, std::int32_t hauteur) {
  Effectuer_un_redimensionnement(w, TCas_redimension_vertical, 0, hauteur);
}
void Choose_a_resolution_of_1000_by_1000_pixel(TDisque_window& w) {
  Effectuer_un_redimensionnement(w, TCas_redimension_equivalent, 1000, 1000);
}
// `choix` 1..4: 320 x 200, 640 x 400, 800 x 600, 1280 x 800; others nothing.
void Choose_a_specifique_resolution(TDisque_window& w, std::int32_t choix) {
  static constexpr std::int32_t kSpecifiques[][2] = {{320, 200}, {640, 400}, {800, 600}, {1280, 800}};
  if (choix < 1 || choix > 4) return;
  Effectuer_un_redimensionnement(w, TCas_redimension_specifique, kSpecifiques[choix - 1][0],
                                 kSpecifiques[choix - 1][1]);
}

void preset(TDisque_window& w, std::int32_t id) {
  static constexpr std::int32_t kLargeurs[] = {160, 320, 640, 1280};
  if (id >= kCmdResolutionHorizontale && id < kCmdResolutionHorizontale + 4)
    Choose_a_resolution(w, kLargeurs[id - kCmdResolutionHorizontale]);
  else if (id >= kCmdResolutionVerticale && id < kCmdResolutionVerticale + 5)
    Choose_a_vertical_resolution(w, 100 * (id - kCmdResolutionVerticale + 1));
  else if (id >= kCmdResolutionVerticaleSuite && id < kCmdResolutionVerticaleSuite + 5)
    Choose_a_vertical_resolution(w, 100 * (id - kCmdResolutionVerticaleSuite + 6));
  else if (id == kCmdResolution1000)
    Choose_a_resolution_of_1000_by_1000_pixel(w);
  else if (id >= kCmdResolutionSpecifique && id < kCmdResolutionSpecifique + 4)
    Choose_a_specifique_resolution(w, id - kCmdResolutionSpecifique + 1);
}

void Choose_a_methode_de_resolution(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideResolution)) return;
  HMENU m = Construire_le_menu_des_resolutions();
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, 0, p.x, p.y, 0, w.hwindow, nullptr);
  DestroyMenu(m);
}

void aide_des_resolutions(TDisque_window&, std::int32_t) { Aide_context(kAideResolution); }

// ---- proportional resolution (9989) ----------------------------------------------------------

void resolution_proportionnelle(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideResolution)) return;
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  TCalque* c = w.calque_actif();
  if (c == nullptr || plan(w) == nullptr) {
    MessageBeep(0);
    return;
  }
  // The source: the one selected picture, else a rendering of the
  // selection (or of the whole drawing) at scale 1 on white.
  Tforme_TBitMap* e = c->count_sel() == 1 ? image_exacte(c->last_selection()) : nullptr;
  std::unique_ptr<TBitmap> rendu;
  TBitmap* source = e != nullptr ? e->BitMap.get() : nullptr;
  if (source == nullptr) {
    const HCURSOR avant = setcursor_wait();
    double zoom = 1.0;
    TPoint pixels{0, 0};
    bool averti = false;
    HBITMAP h = plan(w)->get_bitmap_image(w.hwindow, zoom, 0xFFFFFF, true, pixels, averti, false);
    SetCursor(avant);
    if (h == nullptr) {
      MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
      return;
    }
    rendu = std::make_unique<TBitmap>();
    rendu->SetHandle(h);
    source = rendu.get();
  }
  {
    T_Proportion_Dialog dialogue(&w, source->Handle());
    if (dialogue.Execdialog(w.hwindow) != IDOK) return;
  }
  const std::int64_t debut = maintenant();
  const HCURSOR avant = setcursor_wait();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  const TReglage_proportion& g = reglage_proportion;
  const TRedimensionnement r = TRedimensionnement::Calculer(g.methode, g.pourcentage, g.largeur, g.hauteur, g.exact,
                                                            g.plus_proche, source->Width(), source->Height());
  std::int32_t coeurs = 1;
  // Done serially, the clock cursor shows the columns made.
  auto image = essayer([&] {
    return Redimensionner(source, r, coeurs,
                          [](std::int32_t x, std::int32_t largeur) { Show_horloge_curseur(x * 100 / largeur); });
  });
  SetCursor(avant);
  c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (image == nullptr) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  // The new frame from the selection's corner. The typed-size method
  // scales it by the new width over the old, as the others do.
  c->cherche_le_cadre();
  const TRect s = c->rect_select ? c->rect_select->rect : TRect{0, 0, 0, 0};
  double k = r.proportion;
  if (r.methode != 0) k = double(r.W) / (e != nullptr ? std::max(1, e->BitMap->Width()) : std::max(1, r.SW));
  const bool cadre_inchange = (r.methode == 1 || r.methode == 2) && e == nullptr;
  const std::int32_t right = cadre_inchange ? s.right : s.left + rnd((s.right - s.left) * k);
  const std::int32_t bottom = cadre_inchange ? s.bottom : s.top + rnd((s.bottom - s.top) * k);
  const std::string fichier = (r.methode == 1 || r.methode == 2) && e != nullptr ? e->nom_de_l_image : "";
  auto* nouveau = new Tforme_TBitMap(s.left, s.top, right, bottom, image.release(), 0, "", 12, "arial", 0, fichier);
  // Every selected element goes; the new one is selected alone.
  c->free_col_select();
  c->insert(nouveau);
  c->Ajoute_index_dernier();
  w.Invalidate();
  w.Update();
  const std::string texte_coeurs = coeurs == 1 ? " Monocore" : " " + std::to_string(coeurs) + " Cores";
  nouveau->Image_changee("Résolution proportionnelle " + Convertir_ce_numerique_en_string_separer_par_des_virgules(r.W) +
                              "x" + Convertir_ce_numerique_en_string_separer_par_des_virgules(r.H) + " Pixels" +
                              Obtenir_le_temps(debut) + texte_coeurs);
  pas_avec_coeurs(w, 1590, debut, coeurs);  // "Résolution proportionelle "
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
}

// ---- 3. halving and doubling ---------------------------------------------------------------

// Done inline, halving and doubling draw the progress line every 256th
// column: round(x / (W - 1) × 100).
void progression_par_256_colonnes(std::int32_t x, std::int32_t largeur) {
  if (largeur > 1 && x % 256 == 0)
    Affiche_une_ligne_de_progression(std::int32_t(pas_round(x * 100.0 / (largeur - 1))), false, 0, 0, 0);
}

void Resolution_divide_by_forth(TDisque_window& w) {
  if (w.is_aide_context(kAidePeinture)) return;
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  if (w.calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  const std::int64_t debut = maintenant();
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  w.Invalidate();
  w.Update();
  std::int32_t coeurs = 1;
  auto image = essayer([&] { return Diviser_par_deux(b->BitMap.get(), coeurs, progression_par_256_colonnes); });
  SetCursor(avant);
  if (image == nullptr) {
    // A picture one pixel wide or high has no half.
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  const std::int32_t nw = image->Width(), nh = image->Height();
  b->BitMap = std::move(image);
  w.Invalidate();
  w.Update();
  b->Image_changee("Divide the resolusion by forth; " + groupe(nw, true) + "x" + groupe(nh, true) +
                        Obtenir_le_temps(debut) + "Monocore");
  pas_avec_coeurs(w, 2009, debut, coeurs);  // "Diviser la résolution"
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void Resolution_multiplier_par_deux(TDisque_window& w) {
  if (w.is_aide_context(kAidePeinture)) return;
  if (w.calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  const std::int64_t debut = maintenant();
  auto image = essayer([&] { return Multiplier_par_deux(b->BitMap.get(), progression_par_256_colonnes); });
  const bool fait = image != nullptr;
  if (fait) {
    const std::int32_t nw = image->Width(), nh = image->Height();
    b->BitMap = std::move(image);
    b->Image_changee("Résolution multipliée par 2; " + std::to_string(nw) + "x" + std::to_string(nh) +
                          Obtenir_le_temps(debut) + "Monocore");
  }
  w.Invalidate();
  w.Invalide_une_fenetre_supplementaire(-1);
  SetCursor(avant);
  if (fait)
    if (tcol_plan* p = plan(w)) p->Annul_Action_avec_une_chaine_et_un_temps(1935, maintenant() - debut, TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  if (!fait) MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
}

void Ajuster_pour_obtenir_Une_resolution_de(TDisque_window& w) {
  const std::int64_t debut = maintenant();
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  {
    Tajustement dialogue(&w);
    if (dialogue.Execdialog(w.hwindow) != IDOK) return;
  }
  const HCURSOR avant = setcursor_wait();
  std::int32_t nw = 0, nh = 0, coeurs = 1;
  Taille_a_la_resolution(b->la_largeur(), b->la_hauteur(), rec_ajustement_resolution.int_resolution_ppp, nw, nh);
  auto image = essayer([&] { return Ajuster_la_taille(b->BitMap.get(), nw, nh, coeurs); });
  SetCursor(avant);
  if (image == nullptr) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  b->BitMap = std::move(image);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
  b->Image_changee("Obtenir une résolution de " + groupe(nw, true) + " " + groupe(nh, true) +
                        Obtenir_le_temps(debut) + std::to_string(coeurs) + "Core");
  w.Redraw(1832);  // "Ajuster résolution"
}

// ---- 4. exact turns --------------------------------------------------------------------------

struct Tour_exact {
  TTour_exact tour;
  std::int32_t libelle;  // the undo text
  const char* ligne;     // the treatment line
};

void tourner_exactement(TDisque_window& w, const Tour_exact& t) {
  if (w.is_aide_context(kAideRotation)) return;
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  // The left turn, the quickest to show, asks for the hourglass only when
  // the preference wants one; the others always show it.
  const bool attente =
      t.tour != TTour_exact::gauche || trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  const HCURSOR avant = attente ? setcursor_wait() : GetCursor();
  const std::int64_t debut = maintenant();
  std::int32_t coeurs = 1;
  // Done inline, the quarter turns draw the progress line every 48th
  // column; the half turn every 42nd, and only past 4800 pixels wide.
  const auto progression = [demi = t.tour == TTour_exact::demi](std::int32_t x, std::int32_t largeur) {
    if (demi ? largeur > 4800 && x % 42 == 0 : x % 48 == 0)
      Affiche_une_ligne_de_progression(x * 100 / largeur, false, 0, 0, 0);
  };
  auto image = essayer([&] { return Tourner_exactement(b->BitMap.get(), t.tour, coeurs, progression); });
  if (image == nullptr) {
    SetCursor(avant);
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  b->BitMap = std::move(image);
  // The right turn repaints the main frame at once.
  if (t.tour == TTour_exact::droite)
    if (HWND cadre = Fenetre_cadre_handle()) UpdateWindow(cadre);
  Unit_status::Set_temp_de_lecture(std::int32_t(maintenant() - debut), 4000);
  b->rect = Cadre_tourne(b->rect, t.tour);
  b->Image_changee(t.ligne);
  w.Invalidate();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  pas_avec_coeurs(w, t.libelle, debut, coeurs);
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
}

void Rotation_90_degree_a_gauche(TDisque_window& w) {
  tourner_exactement(w, {TTour_exact::gauche, 2277, "Rotation de 90° a gauche"});
}
void Rotation_90_degree_a_droite(TDisque_window& w) {
  tourner_exactement(w, {TTour_exact::droite, 2275, "Rotation de 90° a droite"});
}
void Rotation_180_degree_exactement(TDisque_window& w) {
  tourner_exactement(w, {TTour_exact::demi, 2276, "Rotation de 180°"});
}

// The main menu's ids and those of "Selon un angle" (90°, 180°, 270°).
void rotation_exacte(TDisque_window& w, std::int32_t id) {
  switch (id) {
    case kCmdRotationGauche:
    case 10355: Rotation_90_degree_a_gauche(w); break;
    case kCmdRotationDroite:
    case 10354: Rotation_90_degree_a_droite(w); break;
    default: Rotation_180_degree_exactement(w); break;
  }
}

// ---- 5. turns by an angle -----------------------------------------------------------------

constexpr std::int32_t kUndoLaRotation = 1292;  // "La rotation"
constexpr std::uint16_t kIlFautUneImagePixelisee = 8373;  // "Il faut sélectionner une image pixélisée au préalable!"

// do_rotation with the menu's options; false (and message 8363) when the
// picture could not be turned: it is then as it was and nothing is recorded.
bool tourner_d_un_angle(TDisque_window& w, Tforme_TBitMap& b, double angle, bool multilineaire,
                        std::int32_t& coeurs) {
  b.do_rotation(w.hwindow, angle, 0xFFFFFF, true, true, false, false, false, 0, true, multilineaire, false, false,
                coeurs, 0, 0, 0, 0);
  const bool fait = rotation_reussie;
  if (!fait) MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
  return fait;
}

Tforme_TBitMap* image_a_tourner(TDisque_window& w) {
  if (w.is_aide_context(kAideRotation)) return nullptr;
  return derniere_image_ou_message(w);
}

// The turn by n degrees of "Selon un angle" (command 16000 + n).
void Do_a_bitmap_rotation_with_angle_degre(TDisque_window& w, std::int32_t n) {
  Tforme_TBitMap* b = image_a_tourner(w);
  if (b == nullptr) return;
  const std::int64_t debut = maintenant();
  std::int32_t coeurs = 1;
  if (!tourner_d_un_angle(w, *b, n * std::numbers::pi / 180, true, coeurs)) return;
  b->Image_changee();
  w.Redraw(-1);
  const std::string libelle = Texte_de_la_chaine(1292) + " " + std::to_string(n) + " °";  // "La rotation"
  const std::int64_t ms = maintenant() - debut;
  if (tcol_plan* p = plan(w)) p->Annul_Action_avec_une_chaine_et_a_time(libelle, ms, TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_string(libelle + groupe(ms, false) + " Ms");
}

// The rotation window turns the picture the angular turns turn: the last
// selected element (message 8373 when it is no picture).
void Effectuer_une_rotation(TDisque_window& w) {
  Tforme_TBitMap* b = image_a_tourner(w);
  if (b == nullptr) return;
  bool ok = false;
  {
    TRotation_d_image dialogue(&w, b, w.wmsg.colec_guide_anglulaire);
    // The dialog turns the picture itself; Cancel gives it back.
    ok = dialogue.Execdialog(w.hwindow) == IDOK;
  }
  if (!ok) return;
  // Before the undo step, which keeps the picture's file name.
  b->Image_changee();
  w.Redraw(kUndoLaRotation);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void tourner_de_45(TDisque_window& w, bool gauche) {
  Tforme_TBitMap* b = image_a_tourner(w);
  if (b == nullptr) return;
  const std::int64_t debut = maintenant();
  const HCURSOR avant = setcursor_wait();
  std::int32_t coeurs = 1;
  // Left passes pi/4; right one eighth of a turn clockwise, 7 pi/4.
  if (!tourner_d_un_angle(w, *b, gauche ? std::numbers::pi / 4 : 7 * std::numbers::pi / 4, false, coeurs)) {
    SetCursor(avant);
    return;
  }
  b->Image_changee(gauche ? "Rotation de 45° a gauche" : "Rotation de 45° a droite");
  w.Invalidate();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  pas_avec_coeurs(w, gauche ? 2279 : 2278, debut, coeurs);  // "Rotation de +45°", "Rotation de -45°"
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
}

void Rotation_45_degree_a_gauche(TDisque_window& w) { tourner_de_45(w, true); }
void Rotation_45_degree_a_droite(TDisque_window& w) { tourner_de_45(w, false); }

// ---- 6. hue turn, medallion, negative ----------------------------------------------------------

// The hue turn's and the medallion's report: the text, the cores used and
// the duration, as the status line times any operation on several cores.
constexpr const char* kDureePlusDe = "Cette opération à durée plus de ";

void teinte(TDisque_window& w, std::int32_t id) {
  if (w.is_aide_context(kAidePeinture)) return;
  if (w.calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  // The keys are read once, before any band starts.
  const bool majuscule = tenue(VK_SHIFT);
  const bool cent_vingt = id == kCmdTeinte120 || tenue(VK_CONTROL);
  const bool attente = trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  const HCURSOR avant = attente ? setcursor_wait() : nullptr;
  w.Invalidate();
  w.Update();
  const std::int64_t debut = maintenant();
  // Done inline, every 100th column draws the progress line. The drawing is
  // not repainted meanwhile: painting a picture with a blend takes the
  // shared work image the walk is using.
  const std::int32_t coeurs =
      Tourner_les_teintes(b->BitMap.get(), cent_vingt, majuscule, [](std::int32_t x, std::int32_t largeur) {
        if (x % 100 == 0 && largeur != 0) Affiche_une_ligne_de_progression(x * 100 / largeur, false, 0, 0, 0);
      });
  const std::int64_t ms = maintenant() - debut;
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_a_message(Unit_status::textes::message_et_temps_coeurs(kDureePlusDe, std::int32_t(ms), coeurs).c_str(),
                              8000, kStatusNoir, 0);
  b->Image_changee("Couleur à 180°");
  if (tcol_plan* p = plan(w))
    p->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(1939, ms, coeurs, TK_Afficher_le_temps);
  if (attente) SetCursor(avant);
}

void medaillon(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) {
    MessageBeep(0);
    return;
  }
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  const std::int64_t debut = maintenant();
  const std::int32_t coeurs = Dessiner_le_medaillon(b->BitMap.get(), w.rec_Taille_doc.couleur);
  const std::int64_t ms = maintenant() - debut;
  b->Image_changee(Texte_de_la_chaine(1948));  // "Le Medaillon"
  w.Redraw(1948);
  Unit_status::Show_a_message(Unit_status::textes::message_et_temps_coeurs(kDureePlusDe, std::int32_t(ms), coeurs).c_str(),
                              5200, kStatusNoir, 0);
  SetCursor(avant);
}

void Obtenir_negatif_de_l_image(TDisque_window& w, std::int32_t) {
  const std::int64_t debut = maintenant();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  // The clock cursor and the progress line every 240 columns.
  Obtenir_le_negatif(b->BitMap.get(), [](std::int32_t x, std::int32_t largeur) {
    if (x % 240 != 0) return;
    const std::int32_t p = largeur > 1 ? rnd(100.0 / (largeur - 1) * x) : 100;
    Show_horloge_curseur(p);
    Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
  });
  b->Image_changee(Texte_de_la_chaine(1595));  // "Obtenir le négatif"
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  if (tcol_plan* p = plan(w))
    p->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(1595, maintenant() - debut, 1,
                                                                      TK_Afficher_le_temps);
  SetCursor(avant);
}

void flou(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideRotation)) return;
  const std::int64_t debut = maintenant();
  const bool attente = trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  const HCURSOR avant = attente ? setcursor_wait() : nullptr;
  Tforme_TBitMap* b = w.calque_actif() != nullptr ? derniere_image(w) : nullptr;
  if (b == nullptr) {
    if (attente) SetCursor(avant);
    return;
  }
  const std::int32_t coeurs = Flouter_une_image(b->BitMap.get(), 1);
  w.Redraw(-1);
  const std::int64_t ms = maintenant() - debut;
  const std::string texte = "Flouter en " + groupe(ms, true) + " ms " + std::to_string(coeurs) + " " + "Cœur";
  b->Image_changee();
  b->propriete_exif->Add(texte);
  if (tcol_plan* p = plan(w))
    p->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(1753, ms, coeurs, TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_string(texte);
  if (attente) SetCursor(avant);
}

// ---- 7. copy, open, locate, orientation search --------------------------------------------------

void Popup_copier_integralement_l_image(TDisque_window& w, std::int32_t) {
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  // The status line's own resolution text, as for every picture size it shows.
  Unit_status::Show_a_message(Unit_status::textes::resolution(b->BitMap->Width(), b->BitMap->Height()).c_str(), 3200,
                              kStatusNoir, -1);
  // The clipboard takes a copy at the picture's full pixel size.
  TBitmap copie;
  copie.Assign(b->BitMap.get());
  Copier_dans_le_presse_papier_cette_image(w.hwindow, copie.ReleaseHandle());
}

// The picture file of the last selected bitmap, when it exists.
std::string fichier_de_l_image(TDisque_window& w) {
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  if (w.calque_actif() == nullptr) return {};
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr || b->nom_de_l_image.empty() || !file_existe(b->nom_de_l_image)) return {};
  return b->nom_de_l_image;
}

void Ouvrir_cette_image_avec_un_imageur(TDisque_window& w, std::int32_t) {
  const std::string fichier = fichier_de_l_image(w);
  if (fichier.empty() || !TDisque_window_base::Offrir_l_ouverture()) return;
  const std::string extension = Extension_de_l_image(fichier);
  if (extension.empty()) return;
  Tforme_TBitMap* b = derniere_image(w);
  Ouvrir_avec_de_multiple_programme(w.hwindow, extension, fichier, b->BitMap->Width(), b->BitMap->Height());
}

void Localiser_ce_fichier_image(TDisque_window& w, std::int32_t) {
  const std::string fichier = fichier_de_l_image(w);
  if (fichier.empty()) return;
  ShellExecuteA(w.hwindow, nullptr, "explorer", ("/select," + fichier).c_str(), nullptr, SW_SHOW);
}

// The drawing window's Exif window; the object outlives a window closed
// by its own close box and is replaced by the next opening. Never freed at
// exit: the window list it leaves may be gone by then.
TbitmapExifDialog* fenetre_exif = nullptr;

void Afficher_les_informations_Exif(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(432)) return;
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  if (fenetre_exif != nullptr && fenetre_exif->hwindow != nullptr && IsWindow(fenetre_exif->hwindow)) {
    fenetre_exif->Actualiser(b);
    return;
  }
  delete fenetre_exif;
  fenetre_exif = new TbitmapExifDialog(&w, b, [&w] { return w.wmsg.col_dessin; });
  if (fenetre_exif->Execdialog(w.hwindow, true) == nullptr) {
    delete fenetre_exif;
    fenetre_exif = nullptr;
  }
}

void Effet_bitmap_Recherche_de_la_couleur_cyan(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count() == 0 || c->count_sel() == 0) {
    MessageBox(w.hwindow, 8228, MB_ICONERROR);  // "Aucun objet sélectionné."
    return;
  }
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  switch (Orientation(b->BitMap.get())) {
    case Toric_rotation_horaire: w.Executer_le_second_etage(kCmdRotationDroite); break;
    case Toric_rotation_anti_horaire: w.Executer_le_second_etage(kCmdRotationGauche); break;
    case Toric_rotation_180_degree: w.Executer_le_second_etage(kCmdRotation180); break;
    default: break;
  }
}

// ---- 8. the table -----------------------------------------------------------------------------

const Tcommande_du_second_etage kPhotos[] = {
    {kCmdMenuDesResolutions, kCmdMenuDesResolutions, Choose_a_methode_de_resolution},
    {kCmdResolutionProportionnelle, kCmdResolutionProportionnelle, resolution_proportionnelle},
    {kCmdResolutionHorizontale, kCmdResolutionVerticale + 4, preset},
    {kCmdResolutionVerticaleSuite, kCmdResolutionSpecifique + 3, preset},
    {kCmdAideDesResolutions, kCmdAideDesResolutions, aide_des_resolutions},
    {kCmdDiviserLaResolution, kCmdDiviserLaResolution,
     [](TDisque_window& w, std::int32_t) { Resolution_divide_by_forth(w); }},
    {kCmdDoublerLaResolution, kCmdDoublerLaResolution,
     [](TDisque_window& w, std::int32_t) { Resolution_multiplier_par_deux(w); }},
    {kCmdAjusterLaResolution, kCmdAjusterLaResolution,
     [](TDisque_window& w, std::int32_t) { Ajuster_pour_obtenir_Une_resolution_de(w); }},
    {kCmdRotationGauche, kCmdRotationDroite, rotation_exacte},
    {10353, 10355, rotation_exacte},
    {kCmdRotationSelonUnAngle, kCmdRotationSelonUnAngle + 360,
     [](TDisque_window& w, std::int32_t id) { Do_a_bitmap_rotation_with_angle_degre(w, id - kCmdRotationSelonUnAngle); }},
    {kCmdRotation45Droite, kCmdRotation45Droite, [](TDisque_window& w, std::int32_t) { Rotation_45_degree_a_droite(w); }},
    {kCmdRotation45Gauche, kCmdRotation45Gauche, [](TDisque_window& w, std::int32_t) { Rotation_45_degree_a_gauche(w); }},
    {kCmdEffectuerUneRotation, kCmdEffectuerUneRotation, [](TDisque_window& w, std::int32_t) { Effectuer_une_rotation(w); }},
    {kCmdTeinte180, kCmdTeinte180, teinte},
    {kCmdTeinte120, kCmdTeinte120, teinte},
    {kCmdMedaillon, kCmdMedaillon, medaillon},
    {kCmdFlou, kCmdFlou, flou},
    {kCmdNegatif, kCmdNegatif, Obtenir_negatif_de_l_image},
    {kCmdCopierIntegralement, kCmdCopierIntegralement, Popup_copier_integralement_l_image},
    {kCmdOuvrirAvecUnImageur, kCmdOuvrirAvecUnImageur, Ouvrir_cette_image_avec_un_imageur},
    {kCmdLocaliserCetteImage, kCmdLocaliserCetteImage, Localiser_ce_fichier_image},
    {kCmdRechercheDuCyan, kCmdRechercheDuCyan,
     [](TDisque_window& w, std::int32_t) { Effet_bitmap_Recherche_de_la_couleur_cyan(w); }},
    {kCmdInformationExif, kCmdInformationExif, Afficher_les_informations_Exif},
    {kCmdInformationExifDuCentre, kCmdInformationExifDuCentre, Afficher_les_informations_Exif},
    {kCmdSauvegardeJpeg, kCmdSauvegardeJpeg, Menu_Popup_save_as_image_jpeg},
    {kCmdDetourage, kCmdDetourage, Detourage_d_image_bitmap},
    {kCmdBoiteRotationGauche, kCmdBoiteRotationGauche, Menu_Boite_magique_rotation_a_gauche},
    {kCmdBoiteRotationDroite, kCmdBoiteRotationDroite, Menu_Boite_magique_rotation_a_droite},
    {kCmdBoiteRotation180, kCmdBoiteRotation180, Menu_Boite_magique_rotation_a_180_degree},
    {kCmdDiviserUneImage, kCmdDiviserUneImage, Menu_Boite_magique_diviser_une_image},
    {kCmdTexteEnDessin, kCmdTexteEnDessin, Avec_ce_texte_obtenir_un_dessin},
    {kCmdIncrusterDeuxImages, kCmdIncrusterDeuxImages, Boite_magique_incrustation_de_deux_images},
    {kCmdCombinerDeuxImages, kCmdCombinerDeuxImages, Boite_magique_Combiner_deux_images},
    {kCmdMemeTaille, kCmdMemeTaille, Boite_magique_ajuster_a_la_meme_taille},
    {kCmdCadreDesImages, kCmdCadreDesImages, cadre_des_images},
    {kCmdCopierLaFenetre, kCmdCopierLaFenetre, copier_la_fenetre},
    {kCmdImageNebuloide, kCmdImageNebuloide, nebuleuse},
};

}  // namespace

void Actualiser_la_fenetre_exif(TDisque_window& w) {
  if (fenetre_exif == nullptr || fenetre_exif->hwindow == nullptr || !IsWindow(fenetre_exif->hwindow)) return;
  if (w.calque_actif() == nullptr) return;
  if (Tforme_TBitMap* b = derniere_image(w)) fenetre_exif->Actualiser(b);
}

std::span<const Tcommande_du_second_etage> Commandes_des_photos() { return kPhotos; }

// ---- public helpers -------------------------------------------------------------------------

void Taille_du_redimensionnement(TCas_redimensionnement cas, std::int32_t w, std::int32_t h, std::int32_t W,
                                 std::int32_t H, std::int32_t& nw, std::int32_t& nh) {
  switch (cas) {
    case TCas_redimension_horizontale: nw = w, nh = rnd(w / (double(W) / H)); break;
    case TCas_redimension_vertical: nh = h, nw = rnd(h / (double(H) / W)); break;
    case TCas_redimension_equivalent: nw = 1000, nh = 1000; break;
    default: nw = w, nh = h; break;
  }
  nw = std::max(1, nw);
  nh = std::max(1, nh);
}

HMENU Construire_le_menu_des_resolutions() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, kCmdResolutionProportionnelle, "Résolution proportionelle...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  for (std::int32_t k = 0; k < 4; ++k)
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(kCmdResolutionHorizontale + k),
                      ("Avec une résolution horizontale de " + std::to_string(160 << k) + " pixels").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  for (std::int32_t k = 0; k < 10; ++k)
    wutil::Appendmenu(m, MF_STRING,
                      UINT_PTR(k < 5 ? kCmdResolutionVerticale + k : kCmdResolutionVerticaleSuite + k - 5),
                      ("Avec une résolution verticale de " + std::to_string(100 * (k + 1)) + " pixels").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kCmdResolution1000, "Avec une résolution de 1000 par 1000 pixels");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  static constexpr const char* kSpecifiques[] = {"320 par 200", "640 par 400", "800 par 600", "1280 par 800"};
  for (std::int32_t k = 0; k < 4; ++k)
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(kCmdResolutionSpecifique + k),
                      (std::string("Avec une résolution de ") + kSpecifiques[k] + " pixels").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kCmdAideDesResolutions, "Aide...");
  // The program's shared picture: the item borrows it.
  if (HBITMAP aide = Image_de_menu_du_programme(9338))
    wutil::SetMenuItemBitmaps(m, kCmdAideDesResolutions, MF_BYCOMMAND, aide, aide);
  return m;
}

std::string Extension_de_l_image(const std::string& fichier) {
  const std::string::size_type point = fichier.find_last_of('.');
  const std::string::size_type dossier = fichier.find_last_of("\\/");
  if (point == std::string::npos || (dossier != std::string::npos && point < dossier)) return {};
  std::string e = fichier.substr(point);
  for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (e == ".jpeg") return ".jpg";
  for (const char* connue : {".bmp", ".jpg", ".gif", ".png", ".tga"})
    if (e == connue) return e;
  return {};
}
