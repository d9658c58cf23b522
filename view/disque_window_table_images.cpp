// The drawing window's raster commands on the selected bitmap elements:
// colour filters, gradients, projections and sine shifts, colour
// reduction, point replacements, fades, the edge game and the colour
// count. Every command follows one pattern: help mode first, then the
// target pictures (every selected one, or the last selected), the effect
// of `Tforme_TBitMap`, and one undo step only when a picture changed.
#include <algorithm>  // max
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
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

// Help mode: the command's page instead of the command.
bool aide_utilisation(TDisque_window& w) {
  if (!w.Aide()) return false;
  w.Set_aide(false);
  Aide_context_by_string("i_utilisation");
  return true;
}

// Only the bitmap element itself: its subclasses draw their pictures their
// own way and keep their pixels.
Tforme_TBitMap* bitmap_exact(TForme* f) {
  if (f == nullptr || typeid(*f) != typeid(Tforme_TBitMap)) return nullptr;
  return static_cast<Tforme_TBitMap*>(f);
}

// Every selected exact bitmap, first entry to last.
std::vector<Tforme_TBitMap*> images_selectionnees(TDisque_window& w) {
  std::vector<Tforme_TBitMap*> r;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return r;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (Tforme_TBitMap* b = bitmap_exact(c->formindex(k))) r.push_back(b);
  return r;
}

// The last selected element when it is an exact bitmap.
Tforme_TBitMap* derniere_image(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return nullptr;
  return bitmap_exact(c->last_selection());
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
  if (aide_utilisation(w)) return;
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
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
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
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) {
    MessageBox(w.hwindow, kIlFautUneImage, MB_ICONERROR);
    return;
  }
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

// A picture whose pixels changed gets a new temporary file.
void fichier_temporaire(Tforme_TBitMap& b) {
  b.nom_de_l_image.clear();
  b.Enregister_un_fichier_temporaire();
}

struct Teinte {
  std::int32_t id;
  std::int32_t texte;
  bool par_coeur;        // C form (label with the cores), else T
  bool selection_d_abord;  // E: 8228 without a selection
  bool message_en_statut;  // 8373 in the status line
  std::uint16_t aide;      // 0: "i_utilisation"
};

constexpr Teinte kTeintes[] = {
    {9179, 1804, true, false, true, 0},    // "En niveau de gris"
    {9180, 1805, false, true, false, 0},   // "En noir et blanc"
    {9200, 1814, false, true, false, 0},   // "Lumière vs teinte"
    {9201, 1815, true, false, true, 0},    // "Obtenir un négatif"
    {9408, 1841, false, true, true, 1177}, // "Rotation RVB"
    {9920, 1455, true, false, false, 0},   // "Saturation"
};

// One picture's effect; false when it failed (the picture then keeps no
// treatment line of this command).
bool appliquer_la_teinte(TDisque_window& w, Tforme_TBitMap& b, std::int32_t id) {
  try {
    switch (id) {
      case 9179: b.Transformer_en_niveau_de_gris(w.hwindow); break;
      case 9180: b.Transformer_en_noir_et_blanc(w.hwindow); break;
      case 9200: b.Remplacer_la_lumiere_par_la_teinte(w.hwindow); fichier_temporaire(b); break;
      case 9201: b.Inversion_des_couleurs_d_une_image(w.hwindow); fichier_temporaire(b); break;
      case 9408: b.Effet_bitmap_Rotation_rvb(); fichier_temporaire(b); break;
      default: b.Transformer_en_saturation(w.hwindow); fichier_temporaire(b); break;
    }
  } catch (const std::exception&) {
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
    return;
  }
  if (faites == 0) return;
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
  if (id != 9179 && id != 9201) w.Selection_changer(true, T_afficher, T_Set_dirty);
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
    {9931, 9934, degrade},
    {9978, 9978, filtre},
    {10127, 10127, filtre},
    {10128, 10131, estomper},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_images() { return kImages; }
