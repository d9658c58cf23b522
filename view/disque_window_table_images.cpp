// The drawing window's raster commands on the selected bitmap elements:
// colour filters, gradients, projections and sine shifts, colour
// reduction, point replacements, fades, the edge game and the colour
// count. Every command follows one pattern: help mode first, then the
// target pictures (every selected one, or the last selected), the effect
// of `Tforme_TBitMap`, and one undo step only when a picture changed.
#include <algorithm>  // max
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "bitmap/augmenter_les_bords.h"   // Tdial_augmentation_des_bord_single_de_menu
#include "bitmap/effets_bitmap.h"         // Thread_Ray_Trace, rectangle_de_la_scene
#include "bitmap/pixels_rvb.h"            // nouveau_bitmap
#include "foundation/wutil_system.h"     // Obtenir_le_temps
#include "bitmap/effets_images.h"         // the pictures these commands make
#include "bitmap/flou_dialogue.h"         // TFlou_gaussien_Dialog
#include "bitmap/flou_gaussien.h"         // Appliquer_flou_gaussien
#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
#include "foundation/u_file_select.h"     // Affiche_le_dialogue_des_couleur_window
#include "foundation/unity.h"             // Obtenir_un_temps_en_minutes_secondes_et_millisecondes
#include "foundation/uregedit.h"          // the erosion colour
#include "framework/messages_prives.h"
#include "framework/wmain_services.h"      // Invalidate_les_panneaux
#include "foundation/wmain_state.h"       // generateur_aleatoire
#include "model/tforme_color.h"           // brosse_courante, couleur_pinceau_courante
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/win/menus.h"           // pop-up menus
#include "platform/vcl/streams.h"         // TFileStream
#include "foundation/echec_signale.h"     // Signaler_l_echec, Afficher_un_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "foundation/hls_rvb.h"           // Get_HLS_RGB
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/wutil_files.h"       // Verif_et_creer_repertoire, Dossier_des_documents
#include "model/tforme_dessin.h"          // Tforme_dessin
#include "view/filtre_temps_reel.h"       // the real-time switch
#include "view/images_commandes.h"
#include "bitmap/winbitmap.h"              // Dossier_des_trames
#include "platform/system/files.h"        // FindFirstFileA
#include "platform/system/paths.h"        // to_linux_path
#include "platform/system/process.h"      // ShellExecuteA
#include "bitmap/forme_bitmap_effets.h"   // TFilter_color, Tlimitation_couleur, TEST_Estomper
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"        // bool_check_utilisation_monocoeur
#include "foundation/u_two_trans.h"     // Get_Cpu_Count
#include "foundation/wutil.h"             // GetTickCount
#include "framework/help_pages.h"         // Aide_context_by_string, setcursor_wait
#include "framework/message_box.h"        // MessageBox
#include "framework/status_line.h"        // Unit_status
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "platform/win/dialogs.h"         // MB_ flags
#include "platform/win/win.h"             // GetKeyState, SetCursor, UpdateWindow, MessageBeep
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

Tforme_TBitMap* image_exacte(TForme* f) {
  if (f == nullptr || typeid(*f) != typeid(Tforme_TBitMap)) return nullptr;
  return static_cast<Tforme_TBitMap*>(f);
}

bool aide_utilisation(TServices_de_la_fenetre& w) {
  if (!w.Aide()) return false;
  w.Set_aide(false);
  Aide_context_by_string("i_utilisation");
  return true;
}

namespace {

constexpr std::uint16_t kIlFautUneImage = 8373;  // "Il faut sélectionner une image pixélisée au préalable!"
constexpr std::uint16_t kNombreDeCouleursUniques = 8372;  // "Le nombre de couleurs uniques est de %s."
constexpr std::int32_t kDegradeParallele = 1842;
constexpr std::int32_t kDegrade = 1311;
constexpr std::int32_t kProjectionCirculaire = 2308;
constexpr std::int32_t kDeplacementVertical = 2309;
constexpr std::int32_t kProjection = 1570;
constexpr std::int32_t kDetecterLesBords = 1760;

bool tenue(std::int32_t touche) { return GetKeyState(touche) < 0; }

// Every selected exact bitmap, first entry to last.
std::vector<Tforme_TBitMap*> images_selectionnees(TDisque_window& w) {
  std::vector<Tforme_TBitMap*> r;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return r;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (Tforme_TBitMap* b = image_exacte(c->formindex(k))) r.push_back(b);
  return r;
}

// The undo forms: R records the text n through Redraw, T repaints then
// records the text n with the elapsed time.
enum class Annulation { R, T };

struct Apres {
  Annulation forme;
  std::int32_t texte;
  bool selection;  // Selection_changer afterwards
  bool temps;      // the elapsed time in the status line
  bool invalider = false;  // Invalidate before recording
  bool aide = true;        // help mode opens "i_utilisation" instead
};

void enregistrer(TDisque_window& w, const Apres& a, std::int64_t debut) {
  if (a.invalider) w.Invalidate();
  if (a.forme == Annulation::R) {
    w.Redraw(a.texte);
  } else {
    w.Redraw(-1);
    if (w.wmsg.col_dessin != nullptr)
      w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(
          a.texte, std::int64_t(wutil::GetTickCount()) - debut, TK_Afficher_le_temps);
  }
  if (a.selection) w.Selection_changer(true, T_afficher, T_Set_dirty);
  if (a.temps) Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
}

// The common run of a command on every selected picture: the effect on
// each, the cursor back, then one undo step, or message 8373 when no
// picture qualified (and no step: nothing changed).
template <class Effet>
void sur_la_selection(TDisque_window& w, const Apres& a, Effet effet) {
  if (a.aide && aide_utilisation(w)) return;
  if (w.calque_actif() == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const HCURSOR avant = setcursor_wait();
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  for (Tforme_TBitMap* b : images) effet(*b);
  SetCursor(avant);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  enregistrer(w, a, debut);
}

// ---- the colour filters ------------------------------------------------------------------

struct Filtre {
  std::int32_t id;
  TFilter_color genre;
};

constexpr Filtre kFiltres[] = {
    {9657, TFC_rouge}, {9656, TFC_vert},   {9655, TFC_bleu},   {9658, TFC_jaune},
    {9659, TFC_cyan},  {9660, TFC_magenta}, {9661, TFC_orange}, {9662, TFC_sepia},
    {9663, TFC_violet}, {9919, TFC_rose},  {9978, TFC_marron}, {10127, TFC_mauve},
};

std::int32_t texte_du_filtre(TFilter_color genre) {
  switch (genre) {
    case TFC_rouge: return 1976;  // "Le filtre rouge"
    case TFC_vert: return 1977;   // "Le filtre vert"
    case TFC_bleu: return 1975;   // "Le filtre bleu" and a line break
    default: return 1978;         // "Le filtre"
  }
}

void filtre(TDisque_window& w, std::int32_t id) {
  for (const Filtre& f : kFiltres) {
    if (f.id != id) continue;
    const bool ctrl = tenue(VK_CONTROL), maj = tenue(VK_SHIFT);
    sur_la_selection(w, {Annulation::R, texte_du_filtre(f.genre), false, true},
                     [&](Tforme_TBitMap& b) { b.Effet_bitmap_filtre(f.genre, ctrl, maj); });
    return;
  }
}

// ---- gradients ---------------------------------------------------------------------------

void degrade(TDisque_window& w, std::int32_t id) {
  const bool hls = tenue(VK_SHIFT) || tenue(VK_CONTROL);
  switch (id) {
    case 9931:
      sur_la_selection(w, {Annulation::T, kDegradeParallele, true, true},
                       [&](Tforme_TBitMap& b) { b.Effet_bitmap_degrader_horizontal(hls); });
      break;
    case 9932:
      sur_la_selection(w, {Annulation::T, kDegradeParallele, true, true},
                       [&](Tforme_TBitMap& b) { b.Effet_bitmap_degrader_vertical(hls); });
      break;
    default:  // 9933 circular, 9934 exponential
      sur_la_selection(w, {Annulation::T, kDegrade, true, true},
                       [&](Tforme_TBitMap& b) { b.Effet_bitmap_degrader_circulaire(hls, id == 9934); });
  }
}

// ---- projection and sine shifts ----------------------------------------------------------

void projection(TDisque_window& w, std::int32_t id) {
  switch (id) {
    case 9927:
      sur_la_selection(w, {Annulation::T, kProjectionCirculaire, false, true, true},
                       [](Tforme_TBitMap& b) { b.Effet_bitmap_une_projection_circulaire(); });
      break;
    case 9928:
      sur_la_selection(w, {Annulation::T, kDeplacementVertical, true, true, true},
                       [](Tforme_TBitMap& b) { b.Effet_Bitmap_un_deplacement_vertical(); });
      break;
    default:  // 9929
      sur_la_selection(w, {Annulation::T, kProjection, true, true},
                       [](Tforme_TBitMap& b) { b.Effet_Bitmap_un_deplacement_horizontal(); });
  }
}

// ---- colour reduction (27, 28, 29: 64, 256 and 8 colours) --------------------------------

void reduire(TDisque_window& w, std::int32_t id) {
  if (aide_utilisation(w)) return;
  if (w.calque_actif() == nullptr) return;
  Tlimitation_couleur limite = Tlimites_8_couleurs;
  std::int32_t texte = 1763;  // "Réduction à 8 couleurs"
  if (id == 27) {
    limite = Tlimites_64_couleurs;
    texte = 1765;  // "Réduction à 64 couleurs"
  } else if (id == 28) {
    limite = Tlimites_256_couleurs;
    texte = 1764;  // "Réduction à 256 couleurs"
  }
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  // The panels and the window show the drawing as it is before the wait.
  Invalidate_les_panneaux();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  const HCURSOR avant = setcursor_wait();
  b->Effet_bitmap_reduire_le_nombre_de_couleurs(limite);
  SetCursor(avant);
  enregistrer(w, {Annulation::R, texte, true, false}, debut);
}

// ---- point replacements ------------------------------------------------------------------

void remplacer_les_points(TDisque_window& w, std::int32_t id) {
  if (id == 9369)
    sur_la_selection(w, {Annulation::R, 2310, false, false},
                     [](Tforme_TBitMap& b) { b.Remplacer_les_point_blanc_par_des_point_noir(); });
  else
    sur_la_selection(w, {Annulation::R, 2311, false, false},
                     [](Tforme_TBitMap& b) { b.Remplacer_les_point_noir_par_des_point_blanc(); });
}

// ---- fades (10128..10131) ----------------------------------------------------------------

// The number of passes the keys ask for.
std::int32_t passes_demandees() {
  if (tenue(VK_RSHIFT)) return 32;
  const bool maj = tenue(VK_SHIFT), ctrl = tenue(VK_CONTROL);
  if (maj && ctrl) return 16;
  if (maj) return 2;
  if (ctrl) return 1;
  return 4;
}

void estomper(TDisque_window& w, std::int32_t id) {
  static const char* const kDebuts[] = {"Estomper les points blancs ", "Estomper les points noirs ",
                                        "Estomper toutes les couleurs ", "Estomper toutes la couleur courante "};
  const auto genre = TEST_Estomper(id - 10128);
  if (aide_utilisation(w)) return;
  if (w.calque_actif() == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::int32_t passes = passes_demandees();
  const HCURSOR avant = setcursor_wait();
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  std::int32_t n = 0;
  for (Tforme_TBitMap* b : images) n = b->Effet_bitmap_Estomper(genre, passes);
  SetCursor(avant);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  w.Invalidate();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(
        kDebuts[genre] + std::to_string(n) + " fois", std::int64_t(wutil::GetTickCount()) - debut,
        TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- the edge game (9420): no help, no wait cursor, no message ---------------------------

void jeu_des_bords(TDisque_window& w, std::int32_t) {
  for (Tforme_TBitMap* b : images_selectionnees(w)) {
    b->Effet_bitmap_le_jeux_des_bords();
    w.Redraw(kDetecterLesBords);
  }
}

// ---- counting the colours (43) -----------------------------------------------------------

void compter_les_couleurs(TDisque_window& w, std::int32_t) {
  if (aide_utilisation(w)) return;
  if (w.calque_actif() == nullptr) {
    MessageBeep(0);
    return;
  }
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  const std::int32_t n = b->CountColors();
  SetCursor(avant);
  const std::string compte = Unit_status::textes::grouper_par_blancs(n);
  Unit_status::Show_string("Nombre de couleurs dans cette image = " + compte);
  MessageBox_printf(w.hwindow, kNombreDeCouleursUniques, MB_ICONINFORMATION, compte.c_str());
}

// ---- whole-picture colour changes on every selected picture -----------------------------

constexpr std::uint16_t kAucunObjet = 8228;      // "Aucun objet sélectionné."
constexpr std::uint16_t kPasFaite = 8363;        // "Cette opération ne s'est pas faite."

// The commands that need a selection first: 8228 without one.
bool selection_requise(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c != nullptr && c->count() > 0 && c->count_sel() > 0) return true;
  MessageBox(w.hwindow, kAucunObjet, MB_ICONERROR);
  return false;
}

// The cores the band workers used: one when they run inline.
std::int32_t coeurs_des_bandes() {
  return trec_pref.bool_check_utilisation_monocoeur != 0 ? 1 : std::max(1, Get_Cpu_Count());
}

struct Teinte {
  std::int32_t id;
  std::int32_t texte;
  bool par_coeur;        // C form (label with the cores), else T
  bool selection_d_abord;  // E: 8228 without a selection
  bool message_en_statut;  // 8373 in the status line
  std::uint16_t aide;      // 0: "i_utilisation"
  const char* temps = nullptr;  // the name the time is shown under, if any
  bool toujours = false;        // the time and the selection change even when nothing qualified
};

constexpr Teinte kTeintes[] = {
    {9179, 1804, true, false, true, 0, "Niveau de gris"},  // "En niveau de gris"
    {9180, 1805, false, true, false, 0, nullptr, true},    // "En noir et blanc"
    {9200, 1814, false, true, false, 0, nullptr, true},    // "Lumière vs teinte"
    {9201, 1815, true, false, true, 0, "Négatif"},         // "Obtenir un négatif"
    {9408, 1841, false, true, true, 1177, "Rotation RGB"}, // "Rotation RVB"
    {9920, 1455, true, false, false, 0, "Saturation"},     // "Saturation"
    {10700, 2297, false, true, false, 0},                  // "Monochrome"
};

// One picture's effect; false when it failed (the picture then keeps no
// treatment line of this command).
bool appliquer_la_teinte(TDisque_window& w, Tforme_TBitMap& b, std::int32_t id) {
  try {
    switch (id) {
      case 9179: b.Transformer_en_niveau_de_gris(w.hwindow); break;
      case 9180: b.Transformer_en_noir_et_blanc(w.hwindow); break;
      case 10700: b.Transformer_en_monochrome(w.hwindow); break;
      case 9200: b.Remplacer_la_lumiere_par_la_teinte(w.hwindow); b.Image_changee(); break;
      case 9201:
        b.Inversion_des_couleurs_d_une_image(w.hwindow);
        b.Image_changee("Inversion des couleurs : \"Négatif\"");
        break;
      case 9408:
        b.Effet_bitmap_Rotation_rvb();
        b.Image_changee("Rotation RVB");
        break;
      default:
        b.Transformer_en_saturation(w.hwindow);
        b.Image_changee("Modifier la saturation");
        break;
    }
  } catch (const std::exception&) {
    Signaler_l_echec("L'effet sur l'image");
    return false;
  }
  return true;
}

void teinte(TDisque_window& w, std::int32_t id) {
  const Teinte* t = nullptr;
  for (const Teinte& e : kTeintes)
    if (e.id == id) t = &e;
  if (t == nullptr) return;
  if (t->aide != 0 ? w.is_aide_context(t->aide) : aide_utilisation(w)) return;
  if (t->selection_d_abord && !selection_requise(w)) return;
  if (w.calque_actif() == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  const HCURSOR avant = setcursor_wait();
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  std::int32_t faites = 0;
  bool echec = false;
  for (Tforme_TBitMap* b : images) {
    if (appliquer_la_teinte(w, *b, id))
      ++faites;
    else
      echec = true;
  }
  SetCursor(avant);
  if (echec) MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
  if (images.empty()) {
    if (t->message_en_statut)
      Unit_status::Show_a_message_loadstring(kIlFautUneImage);
    else
      MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
  }
  if (faites == 0) {
    // These commands tell their time and refresh the selection's panels
    // even when no picture was turned.
    if (t->toujours) {
      Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
      w.Selection_changer(true, T_afficher, T_Set_dirty);
    }
    return;
  }
  const std::int64_t ms = std::int64_t(wutil::GetTickCount()) - debut;
  w.Invalidate();
  tcol_plan* plan = w.wmsg.col_dessin;
  if (t->par_coeur) {
    const std::int32_t coeurs = coeurs_des_bandes();
    if (plan != nullptr)
      plan->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(t->texte, ms, coeurs,
                                                                            TK_Afficher_le_temps);
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
  } else {
    w.Redraw(-1);
    if (plan != nullptr) plan->Annul_Action_avec_une_chaine_et_un_temps(t->texte, ms, TK_Afficher_le_temps);
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
  }
  // The grey picture shows in the second screen and the satellite too.
  if (id == 9179) w.Invalide_une_fenetre_supplementaire(0);
  if (t->temps != nullptr) w.Afficher_le_temps(ms, t->temps);
  // The grey levels, the negative and the saturation leave the selection's
  // panels as they are.
  if (id != 9179 && id != 9201 && id != 9920) w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- new pictures beside the selection ----------------------------------------------------

// A new picture element on `cadre`, with the source's look, added to the
// layer (which owns it from then on).
Tforme_TBitMap* nouvelle_image(TCalque& c, const TRect& cadre, std::unique_ptr<TBitmap> image,
                               const char* fonte = "arial", std::int32_t taille = 12) {
  auto* b = new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, image.release(), 0, "", taille,
                               fonte, 0, "");
  c.metalist::insert(b);
  return b;
}

void selectionner_le_dernier(TCalque& c) { c.ajoute_l_index_i_ssi_il_ny_est_pas(c.count() - 1); }

constexpr std::int32_t kHauteurMaxDuReflet = 8191;

// "Obtenir un reflet" (46): the reflection under the last selected picture,
// selected alone.
void reflet(TDisque_window& w, std::int32_t) {
  if (aide_utilisation(w)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  Invalidate_les_panneaux();
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  // Without a picture to reflect, the selection's panels are refreshed all
  // the same.
  if (b == nullptr) {
    w.Selection_changer(true, T_afficher, T_Set_dirty);
    return;
  }
  if (b->BitMap->Height() > kHauteurMaxDuReflet) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    w.Selection_changer(true, T_afficher, T_Set_dirty);
    return;
  }
  const TRect r = b->rect;
  Tforme_TBitMap* n = nouvelle_image(*c, {r.left, r.bottom, r.right, 2 * r.bottom - r.top},
                                     Obtenir_une_image_reflet(b->BitMap.get()));
  n->Image_changee("Obtenir un reflet");
  c->vide_selection();
  selectionner_le_dernier(*c);
  w.Redraw(1746);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// The plate beside the source's file: its folder, "/", its name without
// extension, "_", the suffix, "_", the kind and ".bmp".
std::string nom_de_la_plaque(const std::string& source, const std::string& suffixe, const std::string& genre) {
  const std::size_t point = source.rfind('.');
  const std::size_t barre = source.find_last_of("/\\");
  std::string base = point == std::string::npos || (barre != std::string::npos && point < barre)
                         ? source : source.substr(0, point);
  std::string dossier, nom = base;
  if (barre != std::string::npos) {
    dossier = base.substr(0, barre);
    nom = base.substr(barre + 1);
  }
  return dossier + "/" + nom + "_" + suffixe + "_" + genre + ".bmp";
}

void Sauvegarde_de_l_image_avec_ce_nom(const std::string& source, const std::string& suffixe,
                                       const std::string& genre, Tforme_TBitMap& b) {
  const std::string fichier = nom_de_la_plaque(source, suffixe, genre);
  // The plate stays in the drawing when its file cannot be written; it
  // only has no file of its own, and the user is told which file and why.
  const std::string echec =
      Ecrire_par_un_ecrivain_ou_dire_l_echec(fichier, [&](const std::string& t) { b.BitMap->SaveToFile(t); });
  if (echec.empty())
    b.nom_de_l_image = fichier;
  else
    Afficher_un_echec(echec);
}

// The colour window shows the colours of the pictures.
void repeindre_la_fenetre_des_couleurs() {
  if (progress_services.colour_window)
    if (HWND h = progress_services.colour_window()) InvalidateRect(h, nullptr, FALSE);
}

// The CMYK plates (9415 positive, 9416 negative), stacked below each source.
void plaques_cmjn(TDisque_window& w, std::int32_t id) {
  const bool negatif = id == 9416;
  if (aide_utilisation(w)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const HCURSOR avant = setcursor_wait();
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  std::int32_t bandes = 1;
  static const char* const kNoms[4] = {"Cyan", "Jaune", "Magenta", "Noir"};
  static const char* const kLignes[4] = {"Obtenir le Jaune", "Obtenir le Cyan", "Obtenir le Magenta",
                                         "Obtenir le film de Noir"};
  static const char* const kSuffixes[2][4] = {{"jaune", "cyan", "magenta", "black"},
                                              {"cyan", "yellow", "magenta", "black"}};
  for (Tforme_TBitMap* b : images) {
    const TRect r = b->rect;
    const std::string source = b->nom_de_l_image;
    std::vector<std::unique_ptr<TBitmap>> plaques =
        Plaques_CMJN(b->BitMap.get(), negatif, Plusieurs_coeurs(), bandes);
    for (int k = 0; k < 4; ++k) {
      Tforme_TBitMap* n = nouvelle_image(*c, r, std::move(plaques[std::size_t(k)]));
      n->deplace(0, rnd(1.2 * (r.bottom - r.top) * (k + 1)));
      if (!negatif) {
        std::snprintf(n->name, sizeof n->name, "%s", kNoms[k]);
        n->Enregister_un_fichier_temporaire();
      }
      n->Enregistrer_le_traitement(negatif && k == 3 ? "Obtenir le Film de Noir" : kLignes[k]);
      if (!source.empty())
        Sauvegarde_de_l_image_avec_ce_nom(source, kSuffixes[negatif ? 1 : 0][k], negatif ? "Negatifs" : "Positif",
                                          *n);
      selectionner_le_dernier(*c);
    }
  }
  SetCursor(avant);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  // "Zoomer sur la sélection": the plates below the sources are seen.
  if (w.hwindow != nullptr) SendMessageA(w.hwindow, WM_COMMAND, 304, 0);
  w.Invalidate();
  enregistrer(w, {Annulation::T, 1849, true, false}, debut);
  if (w.hwindow != nullptr) SendMessageA(w.hwindow, WM_COMMAND, 304, 0);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), bandes);
  if (!negatif) repeindre_la_fenetre_des_couleurs();
}

// "Séparer cette image en rouge vert bleu" (9678): three plates on the source.
// No help page of its own: it runs in help mode too.
void plaques_rvb(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  // Ctrl as the command found it: the user lets go of it to answer.
  const bool ctrl = tenue(VK_CONTROL);
  const bool gris = MessageBox(w.hwindow, 8938, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  static const char* const kNoms[3] = {"Rouge", "Vert", "Bleu"};
  const HCURSOR avant = setcursor_wait();
  for (Tforme_TBitMap* b : images) {
    std::vector<std::unique_ptr<TBitmap>> plaques = Plaques_RVB(b->BitMap.get(), gris, ctrl);
    for (int k = 0; k < 3; ++k) {
      Tforme_TBitMap* n = nouvelle_image(*c, b->rect, std::move(plaques[std::size_t(k)]));
      std::snprintf(n->name, sizeof n->name, "%s", kNoms[k]);
    }
  }
  SetCursor(avant);
  w.Invalidate();
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  enregistrer(w, {Annulation::T, 1982, true, false}, debut);
  repeindre_la_fenetre_des_couleurs();
}

// ---- generated pictures ------------------------------------------------------------------

std::int32_t hasard(std::int32_t n) { return generateur_aleatoire.Random(n); }
COLORREF couleur_courante() { return brosse_courante.lbColor & 0xFFFFFF; }
COLORREF seconde_couleur() { return couleur_pinceau_courante & 0xFFFFFF; }

void Effet_bitmap_ciel_etoiler(TDisque_window& w, std::int32_t) {
  sur_la_selection(w, {Annulation::T, 2269, true, true}, [](Tforme_TBitMap& b) {
    Ciel_etoile(b.BitMap.get(), hasard);
    b.Image_changee("Effet ciel étoilé");
  });
}

void Effet_bitmap_sinusoide(TDisque_window& w, std::int32_t) {
  const bool ctrl = tenue(VK_CONTROL), maj = tenue(VK_SHIFT);
  sur_la_selection(w, {Annulation::R, 1322, true, true, false, false}, [&](Tforme_TBitMap& b) {
    Bande_sinusoide(b.BitMap.get(), ctrl, maj, seconde_couleur(), couleur_courante(), Plusieurs_coeurs());
    b.Image_changee();
  });
}

// The commands that need a selection and say nothing when no picture
// qualifies: the transitions and the chromatic fields.
template <class Effet>
void sans_message(TDisque_window& w, std::int32_t texte, Effet effet) {
  if (aide_utilisation(w)) return;
  if (!selection_requise(w)) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  for (Tforme_TBitMap* b : images) effet(*b);
  if (!images.empty()) w.Redraw(texte);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
}

void transition(TDisque_window& w, bool horizontale) {
  sans_message(w, 1974, [horizontale](Tforme_TBitMap& b) {
    Transition(b.BitMap.get(), horizontale, seconde_couleur(), couleur_courante(), tenue(VK_SHIFT),
               tenue(VK_CONTROL));
    b.Image_changee();
  });
}

void Transition_horizontal(TDisque_window& w, std::int32_t) { transition(w, true); }
void Transition_vertical(TDisque_window& w, std::int32_t) { transition(w, false); }

void Effet_bitmap_chromatique(TDisque_window& w, std::int32_t) {
  sans_message(w, 1950, [](Tforme_TBitMap& b) {
    Champ_chromatique genre = Champ_chromatique::teintes;
    bool par_15 = tenue(VK_RSHIFT);
    if (tenue(VK_SHIFT) && !tenue(VK_RSHIFT)) {
      genre = Champ_chromatique::roue;
      par_15 = tenue(VK_RCONTROL);
    } else if (tenue(VK_CONTROL)) {
      genre = Champ_chromatique::secteurs;
    }
    Effet_chromatique(b.BitMap.get(), genre, par_15);
    b.Image_changee("Effet Chromatique");
  });
}

void inserer_une_palette(TDisque_window& w, std::int32_t) {
  const bool ctrl = tenue(VK_CONTROL), maj = tenue(VK_SHIFT);
  sur_la_selection(w, {Annulation::R, 1871, false, true, false, false},
                   [&](Tforme_TBitMap& b) { b.Effet_bitmap_inserer_une_palette(ctrl, maj); });
}

void arc_en_ciel(TDisque_window& w, std::int32_t) {
  if (w.calque_actif() == nullptr) return;
  const bool blanc = MessageBox(w.hwindow, 8954, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  std::int32_t compte = 0;
  for (Tforme_TBitMap* b : images) b->Effet_bitmap_Arc_en_Ciel(blanc, &compte);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  w.Redraw(-1);
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(
        Texte_de_la_chaine(1591) + " " + std::to_string(compte) + " Couleur" + (compte > 1 ? "s" : ""),
        std::int64_t(wutil::GetTickCount()) - debut, TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
}

// ---- erosions, outline, pixel swaps ------------------------------------------------------

// The single selected element when it is an exact picture; 8228 without a
// selection, 8373 otherwise.
Tforme_TBitMap* seule_image(TDisque_window& w, bool messages) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count() == 0 || c->count_sel() == 0) {
    if (messages) MessageBox(w.hwindow, kAucunObjet, MB_ICONERROR);
    return nullptr;
  }
  Tforme_TBitMap* b = c->count_sel() == 1 ? derniere_image(w) : nullptr;
  if (b == nullptr && messages) MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
  return b;
}

// 9518..9522: one to five single passes, one undo step.
void Effet_bitmap_eroder(TDisque_window& w, std::int32_t id) {
  Tforme_TBitMap* b = seule_image(w, true);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  for (std::int32_t passe = 0; passe <= id - 9518; ++passe) b->BitMap = Eroder_une_fois(b->BitMap.get(), false);
  b->Image_changee("Eroder l'image");
  SetCursor(avant);
  w.Redraw(1942);
}

void Effet_bitmap_detourage(TDisque_window& w, std::int32_t) {
  Tforme_TBitMap* b = seule_image(w, true);
  if (b == nullptr) return;
  b->BitMap = Eroder_une_fois(b->BitMap.get(), true);
  b->Image_changee("Effet détourage");
  w.Redraw(1938);
}

void Inverser_les_pixels_noir_et_blanc(TDisque_window& w, std::int32_t) {
  sur_la_selection(w, {Annulation::R, 1836, false, false}, [](Tforme_TBitMap& b) {
    Inverser_noir_et_blanc(b.BitMap.get());
    b.Image_changee();
  });
}

void Obtenir_une_image_en_24_bits(TDisque_window& w, std::int32_t) {
  sur_la_selection(w, {Annulation::R, 1836, false, false}, [](Tforme_TBitMap& b) {
    b.BitMap->SetPixelFormat(pf24bit);
    b.Image_changee();
  });
}

// The erosion colour and the neighbour switch of the random erosion.
constexpr const char* kSectionErosion = "Zizire N°15";
constexpr const char* kCleErosion = "Couleur érosion";
COLORREF couleur_d_erosion() {
  return COLORREF(RegGetPrivateProfileInt(kSectionErosion, kCleErosion, 0xFFFFFF)) & 0xFFFFFF;
}

// 9078..9109: n random passes on the last selected picture.
void effet_bitmap_eroder_nombre_de_Circonvolution(TDisque_window& w, std::int32_t id) {
  const std::int32_t n = id - 9077;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const COLORREF couleur = couleur_d_erosion();
  const HCURSOR avant = setcursor_wait();
  bool change = false;
  // The clock cursor and the progress line follow round(x / W * i / n *
  // 100), each new value once, never going back.
  std::int32_t montre = -1;
  for (std::int32_t passe = 1; passe <= n; ++passe) {
    auto copie = std::make_unique<TBitmap>();
    copie->Assign(b->BitMap.get());
    TFastBitmap2 s, d;
    s.Copy(b->BitMap.get());
    d.Copy(copie.get());
    const auto colonne = [&](std::int32_t x) {
      const std::int32_t p = std::int32_t(pas_round(double(x) / s.W * passe / n * 100));
      if (p <= montre) return;
      montre = p;
      Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, debut, p, 100);
    };
    change = Erosion_aleatoire(s, d, couleur, erosion_quelque_soit_le_limitrophe, hasard, colonne) || change;
    b->BitMap = std::move(copie);
    // Each pass is seen, without the wait cursor flickering over the repaint.
    const bool curseur = w.Bool_show_cursor_when_redraw;
    w.Bool_show_cursor_when_redraw = false;
    w.Invalidate();
    if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
    w.Bool_show_cursor_when_redraw = curseur;
  }
  SetCursor(avant);
  // Nothing eroded (a picture of the erosion colour, or too thin): no step.
  if (!change) return;
  b->Image_changee();
  enregistrer(w, {Annulation::T, 1781, true, false}, debut);
}

// The pop-ups of counts: 20 items, 32 on screens wider than 1280 pixels,
// "1 Circonvolution", "2 Circonvolutions"... from `premier` on.
void ajouter_les_circonvolutions(HMENU m, std::int32_t premier) {
  const std::int32_t n = GetSystemMetrics(SM_CXSCREEN) > 1280 ? 32 : 20;
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::string t = std::to_string(k) + " Circonvolution" + (k > 1 ? "s" : "");
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(premier + k - 1), t.c_str());
  }
}

void montrer(TDisque_window& w, HMENU m) {
  POINT p{0, 0};
  GetCursorPos(&p);
  w.un_point_menu_popup = {p.x, p.y};
  w.Montrer_le_menu(m, TPM_LEFTBUTTON);
  DestroyMenu(m);
}

// The erosion pop-up (9076): the colour swatch, the counts, the switch.
void effet_bitmap_appliquer_heroder(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(1138)) return;
  const COLORREF couleur = couleur_d_erosion();
  HMENU m = CreatePopupMenu();
  TBitmap pastille;
  pastille.SetPixelFormat(pf24bit);
  pastille.SetSize(96, 16);
  TFastBitmap2 f;
  f.Copy(&pastille);
  f.RectangleFilling(couleur);
  const COLORREF inverse = couleur ^ 0xFFFFFF;
  for (std::int32_t x = 0; x < 96; ++x) f.SetPixel(x, 0, inverse), f.SetPixel(x, 15, inverse);
  for (std::int32_t y = 0; y < 16; ++y) f.SetPixel(0, y, inverse), f.SetPixel(95, y, inverse);
  for (std::int32_t x : {82, 86, 90}) f.SetPixel(x, 12, inverse);
  wutil::Appendmenu(m, MF_BITMAP, 9077, reinterpret_cast<LPCSTR>(pastille.Handle()));
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  ajouter_les_circonvolutions(m, 9078);
  wutil::Appendmenu(m, MF_STRING | (erosion_quelque_soit_le_limitrophe ? MF_CHECKED : MF_UNCHECKED), 9148,
              "Quelque soit le limitrophe");
  montrer(w, m);
}

void effet_bitmap_appliquer_heroder_avec_cette_couleur(TDisque_window& w, std::int32_t) {
  COLORREF c = couleur_d_erosion();
  if (Affiche_le_dialogue_des_couleur_window(w.hwindow, c))
    RegWritePrivateProfileInt(kSectionErosion, kCleErosion, std::int32_t(c & 0xFFFFFF));
}

void basculer_le_limitrophe(TDisque_window&, std::int32_t) {
  erosion_quelque_soit_le_limitrophe = !erosion_quelque_soit_le_limitrophe;
}

// ---- the gaussian blur -------------------------------------------------------------------

void effet_bitmap_appliquer_flou_gaussien(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(1138)) return;
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 9064, "Prévisualiser...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  ajouter_les_circonvolutions(m, 9031);
  montrer(w, m);
}

void effet_bitmap_appliquer_flou_gaussien_et_afficher_le_dialogue(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  TFlou_gaussien_Dialog d(&w, c);
  d.Execdialog(w.hwindow);
  w.Redraw(1753);
}

// 9031..9062: n passes of radius 8 on the last selected picture.
void flou_par_passes(TDisque_window& w, std::int32_t id) { effet_bitmap_appliquer_flou_gaussien_Circonvolution(w, id - 9030); }

// ---- a border of equal width (9976) ------------------------------------------------------

// The border dialog on the last selected picture; it borders the picture,
// records its step and refreshes the window itself on OK.
void cadre_d_egale_distance(TDisque_window& w, std::int32_t) {
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  bool modifie = false;
  Tdial_augmentation_des_bord_single_de_menu d(&w, b, &modifie, w.wmsg.col_dessin);
  d.Execdialog(w.hwindow);
  if (modifie) w.Invalidate();
}

// ---- spherise (9205..9209) ---------------------------------------------------------------

// The element the window's memorised picture was taken from: another
// element takes a memo of its own instead of another's picture.
const Tforme_TBitMap* memo_pris_sur = nullptr;

void spheriser(TDisque_window& w, std::int32_t id) {
  if (aide_utilisation(w)) return;
  if (!selection_requise(w)) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  for (Tforme_TBitMap* b : images) {
    TBitmap*& memo = w.Memorisation_d_une_image_avant_traitement;
    if (memo == nullptr || memo_pris_sur != b) {
      delete memo;
      memo = new TBitmap();
      memo->Assign(b->BitMap.get());
      memo_pris_sur = b;
    } else {
      b->BitMap->Assign(memo);
    }
    b->Spheriser_la_selection(w.hwindow, std::uint8_t(id - 9205));
    b->Image_changee("Sphériser la sélection");
  }
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    // The selection's panels and the time, also when no picture qualified.
    w.Selection_changer(true, T_afficher, T_Set_dirty);
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
    return;
  }
  enregistrer(w, {Annulation::T, 1816, true, true}, debut);
}

// ---- the picture of a binary file (10191) -----------------------------------------------

constexpr std::uint16_t kOuvertureEchouee = 8332;  // "L'ouverture du fichier "%s" a échoué."

void Obtenir_une_image_a_partir_d_un_binaire(TDisque_window& w, std::int32_t) {
  char nom[1024] = {0};
  std::int32_t index = 1;
  if (!Affiche_le_dialogue_de_lecture(w.hwindow, nom, Dossier_des_documents().c_str(), "Tous les fichiers (*.*)|*.*",
                                      "exe", false, sizeof nom, "Ouvrir", index))
    return;
  Inserer_l_image_d_un_fichier_binaire(w, nom);
}

// ---- measuring a picture (9679) -----------------------------------------------------------

void mesurer(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  for (Tforme_TBitMap* b : images) {
    const TRect r = b->rect;
    for (int vertical = 0; vertical < 2; ++vertical) {
      if (vertical == 0) {
        c->Ds_Start_path(r.left, r.bottom + _10mm_to_log_pouce(100));
        c->Ds_Add_ligne(r.right - r.left, 0);
      } else {
        c->Ds_Start_path(r.right + _10mm_to_log_pouce(100), r.top);
        c->Ds_Add_ligne(0, r.bottom - r.top);
      }
      c->Ds_Add_arrow_to_begin();
      c->Ds_Add_arrow_to_ending();
      if (Tforme_dessin* d = c->Ds_chemin()) {
        d->cotation.bool_check_ferme = 1;
        d->cotation.bool_check_colore = 1;
        d->cotation.bool_check_incurver = 1;
        d->cotation.bool_check_cote = 1;
        d->cotation.cota_cote_position = _10mm_to_log_pouce(vertical == 0 ? 20 : 50);
      }
      c->Ds_Add_ce_chemin();
    }
  }
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  enregistrer(w, {Annulation::T, 1999, true, false}, debut);
}

// ---- isolated black points (10243) --------------------------------------------------------

void points_noirs_isoles(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  if (!c->Effacer_les_point_noir_isoler()) return;
  w.Invalidate();
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine("Effacer les points noirs isolés", TK_Afficher_le_temps);
}

// ---- cross-stitch motifs (10358) ----------------------------------------------------------

void points_de_croix(TDisque_window& w, std::int32_t) {
  if (aide_utilisation(w)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  const bool colore = MessageBox(w.hwindow, 8317, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const HCURSOR avant = setcursor_wait();
  for (auto it = images.rbegin(); it != images.rend(); ++it)
    (*it)->Remplacer_les_points_noirs_par_des_motifs_en_forme_points_de_croix(c, colore);
  c->vide_selection();
  SetCursor(avant);
  w.Redraw(2462);
}

// ---- ray tracing of the selection (10710) ---------------------------------------------------

// One pixel for 15 twips (96 a inch), the longer side at most this many.
constexpr std::int32_t kTwipsParPixelDuTrace = 15;
constexpr std::int32_t kCoteMaxDuTrace = 2048;

// The size of the traced picture of a box of w x h twips.
TPoint taille_du_trace(std::int32_t w, std::int32_t h) {
  double px = double(w) / kTwipsParPixelDuTrace, py = double(h) / kTwipsParPixelDuTrace;
  const double plus_grand = std::max(px, py);
  if (plus_grand > kCoteMaxDuTrace) {
    px = px * kCoteMaxDuTrace / plus_grand;
    py = py * kCoteMaxDuTrace / plus_grand;
  }
  return TPoint{std::max(1, std::int32_t(std::lround(px))), std::max(1, std::int32_t(std::lround(py)))};
}

// "Lancer de rayons sur la sélection" (10710): the selected shapes as the
// ray tracer sees them (each pixel the mean fill colour of the shapes its
// point hits, shading to their mean pen colour with the depth), a new
// picture over their box, selected alone. Pixels no shape hits stay white.
void lancer_de_rayons(TDisque_window& w, std::int32_t) {
  if (aide_utilisation(w)) return;
  if (!selection_requise(w)) return;
  TCalque* c = w.calque_actif();
  TRect boite{0, 0, 0, 0};
  bool premiere = true;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    const TRect& r = f->rect;
    boite = premiere ? r
                     : TRect{std::min(boite.left, r.left), std::min(boite.top, r.top), std::max(boite.right, r.right),
                             std::max(boite.bottom, r.bottom)};
    premiere = false;
  }
  if (premiere || boite.right <= boite.left || boite.bottom <= boite.top) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const HCURSOR avant = setcursor_wait();
  const TPoint taille = taille_du_trace(boite.right - boite.left, boite.bottom - boite.top);
  std::unique_ptr<TBitmap> image = pixels_rvb::nouveau_bitmap(taille.x, taille.y);
  rectangle_de_la_scene = boite;
  image_travail_2.Copy(image.get());
  const std::int32_t n = Get_Cpu_Count();
  std::int32_t bandes = 1;
  if (!Plusieurs_coeurs() || n >= taille.x)
    Tracer_les_colonnes(0, taille.x - 1, c, nullptr);
  else
    bandes = Dispatcher_les_colonnes(taille.x, n, true, Attente::progression, nullptr,
                                     [c](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new Thread_Ray_Trace(i, a, b, c);
                                     });
  image_travail_2 = TFastBitmap2{};
  Tforme_TBitMap* b = nouvelle_image(*c, boite, std::move(image));
  b->Image_changee("Lancer de rayons sur la sélection" + Obtenir_le_temps(debut));
  c->vide_selection();
  selectionner_le_dernier(*c);
  SetCursor(avant);
  w.Redraw(-1);
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine("Lancer de rayons sur la sélection", TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), bandes);
}

// ---- pop-art variants (10630) -------------------------------------------------------------

void brindor(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  bool en_grille = MessageBox(w.hwindow, 2481, MB_YESNO | MB_ICONQUESTION) == IDYES;
  // The elements first: the variants join the layer as they are made.
  std::vector<TForme*> elements;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) elements.push_back(f);
  bool fait = false;
  for (TForme* f : elements) f->Effet_bitmap_Brindor(fait, en_grille, c);
  if (fait) w.Redraw(2480);
}

// ---- bevels and rounded corners (638..652, 660..674) --------------------------------------

// The size in tenths of a millimetre of the command: bevels 1 to 15 mm;
// rounded corners 1, 3, 2 mm, then 4 to 15 mm.
std::int32_t taille_du_bizeau(std::int32_t id) {
  if (id <= 652) return (id - 637) * 10;
  if (id == 661) return 30;
  if (id == 662) return 20;
  return (id == 660 ? 1 : id - 659) * 10;
}

void bizeau(TDisque_window& w, std::int32_t id) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  const bool arrondi = id >= 660;
  bool fait = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) continue;
    static_cast<Tforme_dessin*>(f)->Ajouter_bizeau(_10mm_to_log_pouce(taille_du_bizeau(id)), arrondi);
    fait = true;
  }
  if (!fait) return;
  if (w.wmsg.col_dessin != nullptr) w.wmsg.col_dessin->cherche_le_cadre();
  w.Redraw(arrondi ? 1536 : 1535);
}

// ---- colour filters by a chosen colour (9664, 9666, 9665) ---------------------------------

void filtre_multicouleur(TDisque_window& w, std::int32_t) {
  if (images_selectionnees(w).empty()) return;
  COLORREF c = couleur_courante();
  if (Affiche_le_dialogue_des_couleur_window(w.hwindow, c))
    SendMessageA(w.hwindow, WMP_APPLY_FILTER, WPARAM(c & 0xFFFFFF), 0);
}

void filtre_anime(TDisque_window& w, std::int32_t) {
  if (w.calque_actif() == nullptr) return;
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  if (images.empty()) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  bool enregistrer_les_images = MessageBox(w.hwindow, 8937, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const std::string dossier = Dossier_de_l_animation_du_filtre();
  if (enregistrer_les_images) Verif_et_creer_repertoire(dossier.c_str());
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  for (Tforme_TBitMap* b : images) {
    TBitmap copie;
    copie.Assign(b->BitMap.get());
    for (std::int32_t i = 0; i <= 36; ++i) {
      Appliquer_le_filtre_de_couleur(w, Get_HLS_RGB(10.0 * i, 0.5, 1), false);
      w.Invalidate();
      if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
      if (enregistrer_les_images) {
        const std::string fichier = dossier + "image_" + std::to_string(i) + ".bmp";
        // The animation still plays when an image cannot be written; the
        // images are no longer written and the explorer is not opened on a
        // folder without them.
        const std::string echec =
            Ecrire_par_un_ecrivain_ou_dire_l_echec(fichier, [&](const std::string& t) { b->BitMap->SaveToFile(t); });
        if (!echec.empty()) {
          enregistrer_les_images = false;
          Afficher_un_echec(echec);
        }
      }
      b->BitMap->Assign(&copie);
    }
  }
  if (enregistrer_les_images)
    ShellExecuteA(w.hwindow, "open", "explorer", ("/select," + dossier + "image_0.bmp").c_str(), nullptr, 1);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
}

void filtre_temps_reel(TDisque_window& w, std::int32_t) {
  const bool actif = !filtre_bitmap_en_temps_reel;
  Effet_bitmap_filtre_real_time(actif);
  if (!actif) return;
  if (!w.panel_divadudidiv && w.hwindow != nullptr) PostMessageA(w.hwindow, WM_COMMAND, 9545, 0);
  w.Redraw(1978);
}

// ---- speckle patterns (10631..10698) ------------------------------------------------------

// Pattern k of the folder as the texture of the last selected element.
void poser_le_mouchetage(TDisque_window& w, TForme& f, std::int32_t k) {
  const std::vector<std::string> fichiers = Fichiers_des_mouchetages();
  if (k < 0 || std::size_t(k) >= fichiers.size()) return;
  f.texture = fichiers[std::size_t(k)];
  w.Redraw(2482);
}

void mouchetage(TDisque_window& w, std::int32_t id) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  TForme* f = c->last_selection();
  if (f == nullptr) return;
  if (id == 10631) {
    HMENU m = Construire_le_menu_des_mouchetages(Fichiers_des_mouchetages(), f->degrader.bool_doubler_la_trame);
    const std::int32_t choisi = std::int32_t(w.Montrer_le_menu(m, TPM_LEFTBUTTON | TPM_RETURNCMD));
    DestroyMenu(m);
    // The patterns past the 65th have no command of their own: the pop-up
    // applies them; the other items run their commands.
    if (choisi >= kSuiteDesMouchetages)
      poser_le_mouchetage(w, *f, Rang_du_mouchetage(choisi));
    else if ((Rang_du_mouchetage(choisi) >= 0 || choisi == 10697 || choisi == 10698) && w.hwindow != nullptr)
      SendMessageA(w.hwindow, WM_COMMAND, WPARAM(choisi), 0);
    return;
  }
  if (id == 10697) {
    f->degrader.bool_doubler_la_trame = !f->degrader.bool_doubler_la_trame;
    w.Redraw(2483);
    return;
  }
  poser_le_mouchetage(w, *f, Rang_du_mouchetage(id));
}

const Tcommande_du_second_etage kImages[] = {
    {27, 29, reduire},
    {43, 43, compter_les_couleurs},
    {9179, 9180, teinte},
    {9200, 9201, teinte},
    {9369, 9370, remplacer_les_points},
    {9408, 9408, teinte},
    {9420, 9420, jeu_des_bords},
    {9655, 9663, filtre},
    {9919, 9919, filtre},
    {9927, 9929, projection},
    {9920, 9920, teinte},
    {10700, 10700, teinte},
    {9931, 9934, degrade},
    {9978, 9978, filtre},
    {10127, 10127, filtre},
    {10128, 10131, estomper},
    {46, 46, reflet},
    {9415, 9416, plaques_cmjn},
    {9678, 9678, plaques_rvb},
    {9940, 9940, Effet_bitmap_ciel_etoiler},
    {9668, 9668, Effet_bitmap_sinusoide},
    {9653, 9653, Transition_vertical},
    {9654, 9654, Transition_horizontal},
    {9652, 9652, Effet_bitmap_chromatique},
    {9672, 9672, inserer_une_palette},
    {9942, 9942, arc_en_ciel},
    {9518, 9522, Effet_bitmap_eroder},
    {9513, 9513, Effet_bitmap_detourage},
    {9371, 9371, Inverser_les_pixels_noir_et_blanc},
    {9368, 9368, Obtenir_une_image_en_24_bits},
    {9078, 9109, effet_bitmap_eroder_nombre_de_Circonvolution},
    {9076, 9076, effet_bitmap_appliquer_heroder},
    {9077, 9077, effet_bitmap_appliquer_heroder_avec_cette_couleur},
    {9148, 9148, basculer_le_limitrophe},
    {40, 40, effet_bitmap_appliquer_flou_gaussien},
    {9064, 9064, effet_bitmap_appliquer_flou_gaussien_et_afficher_le_dialogue},
    {9031, 9062, flou_par_passes},
    {9205, 9209, spheriser},
    {9976, 9976, cadre_d_egale_distance},
    {10191, 10191, Obtenir_une_image_a_partir_d_un_binaire},
    {9679, 9679, mesurer},
    {10243, 10243, points_noirs_isoles},
    {10358, 10358, points_de_croix},
    {10630, 10630, brindor},
    {10710, 10710, lancer_de_rayons},
    {638, 652, bizeau},
    {660, 674, bizeau},
    {9664, 9664, filtre_multicouleur},
    {9665, 9665, filtre_temps_reel},
    {9666, 9666, filtre_anime},
    {10631, 10697, mouchetage},
};

}  // namespace

Tforme_TBitMap* derniere_image(TServices_de_la_fenetre& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return nullptr;
  return image_exacte(c->last_selection());
}

Tforme_TBitMap* derniere_image_ou_message(TServices_de_la_fenetre& w) {
  if (w.calque_actif() == nullptr) return nullptr;
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) MessageBox(w.Poignee(), kIlFautUneImage, MB_ICONERROR);
  return b;
}

std::span<const Tcommande_du_second_etage> Commandes_des_images() { return kImages; }

bool effet_bitmap_appliquer_flou_gaussien_Circonvolution(TDisque_window& w, std::int32_t n) {
  if (w.calque_actif() == nullptr) return false;
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) {
    Unit_status::Show_a_message_loadstring(kIlFautUneImage);
    return false;
  }
  n = std::max(1, n);
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const HCURSOR avant = setcursor_wait();
  std::int32_t coeurs = 1;
  for (std::int32_t passe = 1; passe <= n; ++passe) {
    Appliquer_flou_gaussien(true, passe, n, b->BitMap.get(), 8, coeurs);
    const bool curseur = w.Bool_show_cursor_when_redraw;
    w.Bool_show_cursor_when_redraw = false;
    w.Invalidate();
    if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
    w.Bool_show_cursor_when_redraw = curseur;
    const double s = (std::int64_t(wutil::GetTickCount()) - debut) / 1000.0;
    char texte[160];
    std::snprintf(texte, sizeof texte, "Flou Gaussien : %d/%d  Temps estimé=%.1f/%.1f secondes", passe, n, s,
                  s * n / passe);
    Unit_status::Show_a_message_court(texte, 0, -1);
  }
  const std::int64_t ms = std::int64_t(wutil::GetTickCount()) - debut;
  const std::string temps = Obtenir_un_temps_en_minutes_secondes_et_millisecondes(ms);
  b->Image_changee("Appliquer un flou Gaussien #" + std::to_string(n) + " " + temps + " " +
                               std::to_string(coeurs) + " Coeur");
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine("Appliquer un flou de Gauss #" + std::to_string(n) + ", " +
                                                        temps + " Nombre of coeur=" + std::to_string(coeurs),
                                                    TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  const std::string fin = "Appliquer un flou de Gauss " + temps + " Nombre of coeur=" + std::to_string(coeurs) +
                          " Nombre de circonvolution=" + std::to_string(n);
  // The text holds its own time: the message adds none.
  Unit_status::Show_a_message(fin.c_str(), 4800, 0, -1);
  w.Invalidate();
  SetCursor(avant);
  return true;
}

bool Inserer_l_image_d_un_fichier_binaire(TDisque_window& w, const std::string& fichier) {
  std::vector<std::uint8_t> octets;
  bool lu = false;
  try {
    TFileStream f(fichier, fmOpenRead);
    std::uint8_t tampon[65536];
    for (std::int64_t n; (n = f.Read(tampon, sizeof tampon)) > 0;) octets.insert(octets.end(), tampon, tampon + n);
    lu = true;
  } catch (const std::exception&) {
    // The box below names the file; the status line keeps the system's reason.
    Signaler_l_echec("Lecture du fichier « " + fichier + " »");
  }
  std::unique_ptr<TBitmap> image = lu ? Image_d_un_binaire(octets) : nullptr;
  if (image == nullptr) {
    MessageBox_printf(w.hwindow, kOuvertureEchouee, MB_ICONERROR, fichier.c_str());
    return false;
  }
  TCalque* c = w.calque_actif();
  if (c == nullptr) return false;
  nouvelle_image(*c, {100, 100, 5000, 5000}, std::move(image), "Arial", 14);
  w.Invalidate();
  Unit_status::Show_the_File_size(std::int32_t(octets.size()), false, 6000);
  return true;
}

void Appliquer_le_filtre_de_couleur(TDisque_window& w, COLORREF couleur, bool maximum) {
  const std::vector<Tforme_TBitMap*> images = images_selectionnees(w);
  if (images.empty()) {
    Unit_status::Show_a_message_loadstring(kIlFautUneImage);
    return;
  }
  Unit_status::Show_string("Application de cette couleur : " + Unit_status::Chercher_le_nom_de_la_couleur(couleur));
  for (Tforme_TBitMap* b : images) {
    Filtrer_par_une_couleur(b->BitMap.get(), couleur, maximum);
    b->Image_changee();
  }
  w.Invalidate();
}

std::string Dossier_de_l_animation_du_filtre() {
  return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Animation du filtre") + "/";
}

std::vector<std::string> Fichiers_des_mouchetages() {
  std::vector<std::string> r;
  const std::string dossier = Dossier_des_trames();
  WIN32_FIND_DATAA trouve{};
  HANDLE recherche = FindFirstFileA((dossier + "*.bmp").c_str(), &trouve);
  if (recherche == INVALID_HANDLE_VALUE) return r;
  do {
    r.push_back(dossier + trouve.cFileName);
  } while (FindNextFileA(recherche, &trouve));
  FindClose(recherche);
  return r;
}

namespace {

// A pattern worth an item: readable and not all white.
std::unique_ptr<TBitmap> motif_du_mouchetage(const std::string& fichier) {
  auto b = std::make_unique<TBitmap>();
  try {
    b->LoadFromFile(fichier);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (b->Empty()) return nullptr;
  TFastBitmap2 f;
  f.Copy(b.get());
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x)
      if (f.Lire(x, y) != 0xFFFFFF) return b;
  return nullptr;
}

// The menu's pictures live until the next menu is built.
std::vector<std::unique_ptr<TBitmap>> images_du_menu_des_mouchetages;

}  // namespace

std::int32_t Id_du_mouchetage(std::size_t k) {
  const std::size_t premiers = std::size_t(kDernierMouchetage - kPremierMouchetage + 1);
  return k < premiers ? kPremierMouchetage + std::int32_t(k) : kSuiteDesMouchetages + std::int32_t(k - premiers);
}

std::int32_t Rang_du_mouchetage(std::int32_t id) {
  if (id >= kPremierMouchetage && id <= kDernierMouchetage) return id - kPremierMouchetage;
  if (id >= kSuiteDesMouchetages) return id - kSuiteDesMouchetages + (kDernierMouchetage - kPremierMouchetage + 1);
  return -1;
}

HMENU Construire_le_menu_des_mouchetages(const std::vector<std::string>& fichiers, bool double_trame) {
  images_du_menu_des_mouchetages.clear();
  HMENU m = CreatePopupMenu();
  std::size_t colonne = 0;
  bool premier = true;
  for (std::size_t k = 0; k < fichiers.size(); ++k) {
    std::unique_ptr<TBitmap> b = motif_du_mouchetage(fichiers[k]);
    if (b == nullptr) continue;
    // Columns of 32 patterns, as many as there are: every pattern stays
    // reachable. A pattern without an item keeps its place in its column.
    const bool nouvelle = !premier && k / kMouchetagesParColonne != colonne;
    colonne = k / kMouchetagesParColonne;
    premier = false;
    wutil::Appendmenu(m, MF_BITMAP | (nouvelle ? MF_MENUBARBREAK : 0), UINT_PTR(Id_du_mouchetage(k)),
                reinterpret_cast<LPCSTR>(b->Handle()));
    images_du_menu_des_mouchetages.push_back(std::move(b));
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (double_trame ? MF_CHECKED : MF_UNCHECKED), 10697, "Doubler la trame");
  wutil::Appendmenu(m, MF_STRING, 10698, "Editer les trames...");
  return m;
}

void TDisque_window::wmapply_filter(TMessage& msg) {
  Appliquer_le_filtre_de_couleur(*this, COLORREF(msg.WParam) & 0xFFFFFF, msg.LParam == 1);
}
