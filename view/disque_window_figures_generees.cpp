// Figures generated into the active layer (a field of rays, rings of
// discs, a moiré of lines, rays to the centres of gravity) and the comet
// and a text line turned into ordinary paths.
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // angle_radian
#include "foundation/wutil_system.h"   // bip
#include "framework/message_box.h"     // MessageBox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/comete.h"
#include "model/font_ob2.h"  // elementlist
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "platform/system/clock.h"   // GetTickCount
#include "platform/vcl/sysutils.h"  // Random
#include "platform/win/dialogs.h"   // MB_*, ID*
#include "platform/win/win.h"       // GetTickCount
#include "view/figures_inserees.h"  // Enregistrer_un_pas_nomme
#include "view/disque_window_base.h"

namespace {

// Fills the active layer with generated figures and turns existing elements into ordinary ones.
// The generators repeat one sequence on the layer: start a path, add its lines or disc, set any
// colours, add the path, and forget the path under construction after the loop. Extraction
// converts first and removes the source element afterwards. Effect removal goes through shared
// templates that test the selection, switch the effect off and record a named step.
constexpr std::int32_t kUndoChampDeRayons = 2300;  // "Le champ de rayon"
constexpr std::int32_t kUndoLogo = 2291;           // "Le logo de la Nasa"
constexpr std::int32_t kUndoMoire = 1780;          // "La moire"
constexpr std::int32_t kUndoRayons = 1430;         // "Relier par des rayons"
constexpr std::int32_t kUndoExtraireComete = 2301; // "Extraire la comète"
constexpr std::int32_t kUndoColorierComete = 1861; // "Colorier la Comète"
constexpr std::int32_t kUndoExtraireGlyphe = 2323; // "Extraire le glyphe"
constexpr std::int32_t kQuatreEllipses = 8959;     // "Voulez vous 4 ellipses ou 3 ?"
constexpr std::int32_t kArcEnCielMoire = 8382;
constexpr std::int32_t kArcEnCielRayons = 8345;


std::int32_t arrondi(long double v) { return std::int32_t(pas_round(v)); }

// The loops pass their degree counter straight in as the hue, so colour follows the angle;
// lightness 0.5 and saturation 1.0 stay fixed.
COLORREF arc_en_ciel(double teinte) { return Get_HLS_RGB(teinte, 0.5, 1.0); }

// Looks only at the first selected element. Null covers no layer, an empty selection and another
// type, so a non-null answer also proves that the layer exists.
Tforme_comete* comete_selectionnee(TCalque* c) {
  if (c == nullptr || c->count_sel() == 0) return nullptr;
  return dynamic_cast<Tforme_comete*>(c->formindex(0));
}

}  // namespace

void TDisque_window_base::Ajouter_le_dessin_des_stray_cat() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  const std::int32_t cx = largeur_page() / 2, cy = hauteur_page() / 2;
  for (int n = 0; n < 1001; ++n) {
    // Keeps the start in the middle half of the page: with a width of 1000, cx is 500 and x runs
    // from 250 to 749.
    const std::int32_t x = Random(cx) + cx - cx / 2;
    const std::int32_t y = Random(cy) + cy - cy / 2;
    const double a = angle_radian(cx, cy, x, y);
    const std::int32_t r = Random(200);
    c->Ds_Start_path(x, y);
    c->Ds_Add_ligne(arrondi(r * std::cos(a)), arrondi(-r * std::sin(a)));
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoChampDeRayons);
}

// Places 360 discs on an ellipse of half-axes 5000 and 2400, turning each by phase in polar form
// while keeping its distance d from the centre, fixed at (5000, 5000). For i = 0 the disc lands at
// (10000, 5000) with phase 0 and at (5000, 0) with phase pi/2.
void TDisque_window_base::rozo_an_ellipse(TCalque* c, double phase) {
  for (int i = 0; i < 360; ++i) {
    const double t = i * std::numbers::pi / 180;
    const std::int32_t px = arrondi(5000 * std::cos(t)), py = arrondi(-2400 * std::sin(t));
    const double a = angle_radian(0, 0, px, py) + phase;
    const double d = std::sqrt(double(px) * px + double(py) * py);
    const COLORREF couleur = arc_en_ciel(i);
    c->Ds_Start_path(arrondi(d * std::cos(a)) + 5000, arrondi(-d * std::sin(a)) + 5000);
    c->Ds_Add_cercle_elem(120);
    c->Ds_Set_stroke_color(couleur);
    c->Ds_Set_Fill_color(couleur);
    c->Ds_Close_path();
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
}

void TDisque_window_base::Ajouter_le_logo_de_la_Nasa() {
  const bool quatre = MessageBox(hwindow, kQuatreEllipses, MB_YESNO | MB_ICONQUESTION) == IDYES;
  // Read after the answer, so the time the user takes to reply is not counted.
  const auto t0 = GetTickCount();
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  // An ellipse looks the same after half a turn, so the phases divide pi evenly: four are 45
  // degrees apart, three are 60 apart. That adds 1440 or 1080 discs.
  if (quatre) {
    for (double phase : {0.0, std::numbers::pi / 4, std::numbers::pi / 2, 3 * std::numbers::pi / 4}) rozo_an_ellipse(c, phase);
  } else {
    for (double phase : {std::numbers::pi / 3, 2 * std::numbers::pi / 3, std::numbers::pi}) rozo_an_ellipse(c, phase);
  }
  Redraw(-1);
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoLogo, std::int64_t(GetTickCount() - t0),
                                                              TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Popup_ajouter_une_moire() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  const bool couleurs = MessageBox(hwindow, kArcEnCielMoire, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const std::int32_t n0 = c->count();
  bool fait = false;
  for (std::int32_t k = 0; k <= c->pred_count_sel(); ++k) {
    TForme* f = c->formindex(k);
    // The null test must come first, as typeid on a dereferenced null pointer throws. The exact
    // match leaves out classes derived from Tforme_dessin.
    if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) continue;
    const std::int32_t mx = f->get_millieu_x(), my = f->get_millieu_y();
    // Half-width and half-height of the frame, so the line ends trace an ellipse inside it: right
    // = 900 and mx = 500 give rx = 400.
    const std::int32_t rx = f->rect.right - mx, ry = f->rect.bottom - my;
    for (int j = 0; j <= 360; ++j) {
      const double a = 2 * std::numbers::pi * j / 360;
      c->Ds_Start_path(mx, my);
      c->Ds_Add_ligne(arrondi(std::cos(a) * rx), arrondi(std::sin(a) * ry));
      if (couleurs) c->Ds_Set_stroke_color(arc_en_ciel(j));
      c->Ds_Add_ce_chemin();
    }
    fait = true;
  }
  c->Ds_Oublier_le_chemin();
  // Done after the loop: selecting lines as they are made would extend the range bounded by
  // pred_count_sel(), and each new line would become a source itself.
  for (std::int32_t i = n0; i < c->count(); ++i) c->addindex(i);
  if (fait) Redraw(kUndoMoire);
}

bool TDisque_window_base::Do_Genere_vecteur(TCalque* c, TForme* f, bool arc_en_ciel) {
  if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) return false;
  auto* d = static_cast<Tforme_dessin*>(f);
  // The generators' answers do not tell whether rays were made: the
  // layer's growth does.
  const std::int32_t avant = c->count();
  // A filled point table wins over the elements. Only in this branch does a closed shape give the
  // rays its brush colour; otherwise they get the pen colour.
  if (d->listtabpt && d->listtabpt->count() > 0) {
    const std::uint32_t couleur = d->is_fermer() ? d->brush1.lbColor : d->couleur_pinceau;
    d->listtabpt->genere_vecteur_pour_relier_au_centre_de_graviter(c, couleur, arc_en_ciel);
  } else if (d->elements) {
    d->elements->Genere_vecteur_pour_relier_au_centre_de_graviter(d->x, d->y, c, d->couleur_pinceau, arc_en_ciel);
  }
  return c->count() > avant;
}

void TDisque_window_base::Popup_relier_au_centre_de_graviter() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const std::int32_t reponse = MessageBox(hwindow, kArcEnCielRayons, MB_YESNOCANCEL | MB_ICONQUESTION);
  // Cancel leaves before anything is generated; No still makes the rays, without the rainbow.
  if (reponse != IDYES && reponse != IDNO) return;
  bool fait = false;
  // The rays go to the end of the layer: the selected indexes stay valid.
  const std::int32_t n = c->count_sel();
  for (std::int32_t k = 0; k < n; ++k)
    if (Do_Genere_vecteur(c, c->formindex(k), reponse == IDYES)) fait = true;
  if (fait) Redraw(kUndoRayons);
}

// Each usable point table becomes a path of its own, then the comet leaves the layer. A non-null
// comete implies a non-null c.
void TDisque_window_base::extract_comete() {
  TCalque* c = calque_actif();
  Tforme_comete* comete = comete_selectionnee(c);
  if (comete == nullptr) return;
  const std::int32_t n = comete->listtabpt ? comete->listtabpt->count() : 0;
  for (std::int32_t k = 0; k < n; ++k) {
    // n > 1 guards the division; with 5 tables, k = 2 shows 50 and k = 4 shows 100.
    if (n > 1) Affiche_une_ligne_de_progression(k * 100 / (n - 1), false, 0, 0, 0);
    const auto* t = dynamic_cast<const o_tabpt*>(comete->listtabpt->at_tab(k));
    if (t == nullptr || t->Npt <= 0 || t->tab == nullptr) continue;
    c->Ds_Start_path(t->tab[0].x, t->tab[0].y);
    for (std::int32_t i = 1; i < t->Npt; ++i) c->Ds_Add_relative_ligne(t->tab[i].x, t->tab[i].y, true);
    c->Ds_zero_path();
    if (comete->bool_close_the_dot) c->Ds_Close_path();
    c->Ds_Calcul();
    if (Tforme_dessin* chemin = c->Ds_chemin()) chemin->deplace(0, 0);
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  // The selection is emptied before the removal so that it keeps no index to the removed comet,
  // and IndexOf runs after the additions to get its current place.
  c->vide_selection();
  const std::int32_t i = c->IndexOf(comete);
  if (i >= 0) c->atfree(i);
  Redraw(kUndoExtraireComete);
}

// Toggles the flag that extract_comete reads to close its paths. The brush takes the pen colour in
// both directions of the toggle, and calcul() runs once all fields are set.
void TDisque_window_base::Close_the_dot() {
  Tforme_comete* comete = comete_selectionnee(calque_actif());
  if (comete == nullptr) return;
  comete->brush1.lbColor = comete->couleur_pinceau;
  comete->bool_close_the_dot = !comete->bool_close_the_dot;
  comete->epaisseur_went = comete->epaisseur;
  comete->calcul();
  Redraw(kUndoColorierComete);
}

void TDisque_window_base::Extraire_le_glyphe() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  auto* ligne = dynamic_cast<tforme_ligne*>(c->last_selection());
  if (ligne == nullptr) return;
  // A conversion that failed (reported by the converter) keeps the line:
  // removing it would lose the text for nothing.
  if (!ligne->Extraire_le_glyphe()) return;
  c->vide_selection();
  const std::int32_t i = c->IndexOf(ligne);
  if (i >= 0) c->atfree(i);
  Redraw(kUndoExtraireGlyphe);
}

void TDisque_window_base::Sans_rotation_de_la_ligne() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* ligne = dynamic_cast<tforme_ligne*>(c->last_selection());
  // A line without rotation leaves here, so no empty undo step is recorded.
  if (ligne == nullptr || ligne->rotation == 0) return;
  // Must precede Do_rotation_nul(): the selection still has the rectangle of the rotated text,
  // which needs repainting once the text leaves it.
  Invalide_seulement_le_rectangle_de_la_selection(false, false);
  ligne->Do_rotation_nul();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  Enregistrer_un_pas_nomme(*this, "Sans Rotation");
}

namespace {

// Switches one effect off on every selected element that has it, as one
// undo step named by the item; nothing (no step) when none has it.
template <typename A, typename E>
void supprimer_un_effet(TDisque_window_base& w, A allume, E eteindre, const char* pas) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  bool un = false;
  for (std::int32_t k = 0; k <= c->pred_count_sel() && !un; ++k)
    if (TForme* f = c->formindex(k)) un = allume(*f);
  if (!un) return;
  // Asked for while the effect still counts in the frames, since eteindre may shrink them.
  w.Invalide_seulement_le_rectangle_de_la_selection(false, false);
  eteindre(*c);
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Enregistrer_un_pas_nomme(w, pas);
}

// The same for the effects the layer has no operation of its own for.
template <typename A, typename E>
void supprimer_un_effet_de_chacun(TDisque_window_base& w, A allume, E eteindre, const char* pas) {
  supprimer_un_effet(
      w, allume,
      [&](TCalque& c) {
        // Visits the whole selection, so eteindre must also accept elements that do not have the
        // effect.
        for (std::int32_t k = 0; k <= c.pred_count_sel(); ++k)
          if (TForme* f = c.formindex(k)) {
            eteindre(*f);
            f->calcul();  // its frame no longer holds the effect's reach
          }
      },
      pas);
}

}  // namespace

// The layer does the removal itself, so the per-element helper and its calcul() are not used.
void TDisque_window_base::Supprimer_la_lumiere_de_la_selection() {
  supprimer_un_effet(
      *this, [](TForme& f) { return f.rec_lumiere.activer != 0; }, [](TCalque& c) { c.supprimer_la_lumiere(); },
      "Supprimer la lumière");
}

// The rays are switched off through unset_rayon(), where the mirror and the gradient just have
// their flag cleared.
void TDisque_window_base::Supprimer_les_rayons_de_la_selection() {
  supprimer_un_effet_de_chacun(
      *this, [](TForme& f) { return f.rec_rayon.activer != 0; }, [](TForme& f) { f.unset_rayon(); },
      "Supprimer les rayons");
}

// Only activer is written; nothing else in rec_mirroir is touched.
void TDisque_window_base::Supprimer_le_mirroir_de_la_selection() {
  supprimer_un_effet_de_chacun(
      *this, [](TForme& f) { return f.rec_mirroir.activer != 0; }, [](TForme& f) { f.rec_mirroir.activer = 0; },
      "Supprimer le mirroir");
}

void TDisque_window_base::Supprimer_le_gradian_de_la_selection() {
  supprimer_un_effet_de_chacun(
      *this, [](TForme& f) { return f.rec_gradian.activer != 0; }, [](TForme& f) { f.rec_gradian.activer = 0; },
      "Supprimer le gradian");
}
