// Line styles of the selection: dashes (749..753), motif sequences
// (759..763, 10226, 10227, 10246), doubled strokes with a light grey second
// pass (754..758) and the colour of that pass (9028), the line-style
// pop-up of the tool bar (10225), the previews of the menu hover, and the
// removal of line styles and pen motifs (884).

#include <string>
#include <vector>

#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/line_styles.h"   // the line-style pictures
#include "model/tool_defaults.h"  // ppr.Rec_Motif_plume: the pen motif of new shapes
#include "model/wformes.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::int32_t kUndoStyleLigne = 1499;         // "Style ligne"
constexpr std::int32_t kUndoAnnulerStyleLigne = 1717;  // "Annuler le style de ligne"
constexpr COLORREF kGrisClair = 0xC0C0C0;

void appliquer(TDisque_window& w, std::int32_t id) { w.Affecter_style_ligne_a_la_selection(id, id != kCmdPopupStylesDeLigne); }
void annuler(TDisque_window& w, std::int32_t) { w.Annuler_les_styles_lignes(); }


// "Couleur du second passage...": the colour dialog, whose colour the
// selected strokes drawn twice take for their second pass. Nothing is asked
// while no selected element has a second pass; a cancel changes nothing.
void couleur_du_second_passage(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  std::vector<TForme*> doubles;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* e = c->formindex(i);
    if (e != nullptr && e->avec_deuxieme_passage && !e->Au_moins_une_bitmap() && !e->Is_a_digit_kind_forme())
      doubles.push_back(e);
  }
  if (doubles.empty()) return;
  COLORREF couleur = 0;
  if (!Affiche_le_dialogue_des_couleur_window(w.hwindow, couleur)) return;
  for (TForme* e : doubles) e->brush2.lbColor = couleur & 0xFFFFFF;
  w.Redraw(kUndoStyleLigne);
}

const Tcommande_du_second_etage kCommandes[] = {
    {749, 763, appliquer},
    {kCmdPopupStylesDeLigne, 10227, appliquer},
    {10246, 10246, appliquer},
    {kCmdSupprimerLeStyleDeLigne, kCmdSupprimerLeStyleDeLigne, annuler},
    {kCmdCouleurDuSecondPassage, kCmdCouleurDuSecondPassage, couleur_du_second_passage},
};

// What `id` does to one element; false for an id of no style.
bool appliquer_a(TForme& e, std::int32_t id) {
  if (id >= 570 && id <= 574) {
    static const std::int32_t styles[5] = {0, 2, 1, 3, 4};
    e.Set_style_line(styles[id - 570]);
  } else if (id >= 749 && id <= 753) {
    e.Appliquer_un_parametre(Tchoose_style_line, id - 749, 0);
  } else if (id >= 754 && id <= 758) {
    static const std::int32_t seconds[5] = {0, 2, 1, 3, 4};
    e.brush2.lbColor = kGrisClair;
    e.avec_deuxieme_passage = true;
    e.epaisseur_seconde = 2 * e.epaisseur;
    e.Appliquer_un_parametre(Tchoose_second_style, seconds[id - 754], 0);
  } else if (id >= 759 && id <= 763) {
    e.Set_style_line(100 + id - 759);
  } else if (id == 10246) {
    e.Set_style_line(105);
  } else if (id == 10226) {
    e.Set_style_line(106);
  } else if (id == 10227) {
    e.Set_style_line(107);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_styles_de_ligne() { return kCommandes; }

// The picture entries of the pop-up: the dash pictures of the line styles
// (one pixel for the plain styles, three for the second passes) and the
// pictures of the motif sequences.
void Ajouter_les_styles_de_ligne(HMENU m) {
  const auto image = [&](std::int32_t id, std::size_t k) {
    if (k < bitmaps_style_ligne.size() && bitmaps_style_ligne[k] != nullptr)
      wutil::Appendmenu(m, MF_BITMAP, UINT_PTR(id), reinterpret_cast<const char*>(bitmaps_style_ligne[k]));
    else
      wutil::Appendmenu(m, MF_STRING, UINT_PTR(id), noms_bitmaps_style_ligne[k % noms_bitmaps_style_ligne.size()]);
  };
  image(571, 1);  // dash
  image(573, 4);  // dash dot dot
  image(574, 2);  // dot
  for (std::size_t k = 0; k < 5; ++k) {
    const UINT_PTR id = UINT_PTR(759 + k);
    if (bitmaps_sequences_de_motifs[k] != nullptr)
      wutil::Appendmenu(m, MF_BITMAP, id, reinterpret_cast<const char*>(bitmaps_sequences_de_motifs[k]));
    else
      wutil::Appendmenu(m, MF_STRING, id, noms_bitmaps_sequences_de_motifs[k]);
  }
  static const std::size_t seconds[5] = {0, 2, 1, 3, 4};
  for (std::int32_t k = 0; k < 5; ++k) image(754 + k, 10 + seconds[k]);
}


bool Est_un_apercu_de_style_de_ligne(std::int32_t id) {
  return (id >= 570 && id <= 574) || (id >= 749 && id <= 763) || (id >= kCmdPopupStylesDeLigne && id <= 10227) ||
         id == 10246;
}

void TDisque_window::Affecter_style_ligne_a_la_selection(std::int32_t id, bool enregistrer) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool change = false;
  // The strokes as they were (a wider one reaches further) are repainted too.
  Invalide_seulement_le_rectangle_de_la_selection(false, false);
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* e = c->formindex(i);
    // Pictures and digit-drawn shapes carry no line style.
    if (e == nullptr || e->Au_moins_une_bitmap() || e->Is_a_digit_kind_forme()) continue;
    change = true;
    appliquer_a(*e, id);
  }
  if (!change) return;
  if (id == kCmdPopupStylesDeLigne) Afficher_le_menu_des_styles_de_ligne();
  Invalide_seulement_le_rectangle_de_la_selection(true, true);
  Invalide_une_fenetre_supplementaire(-1);
  if (enregistrer) Redraw(kUndoStyleLigne);
}

void TDisque_window::Afficher_le_menu_des_styles_de_ligne() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 10246, "Séquences de picotis");
  wutil::Appendmenu(m, MF_STRING, 10226, "Séquences de créneaux");
  wutil::Appendmenu(m, MF_STRING, 10227, "Séquences demi-cercles");
  Ajouter_les_styles_de_ligne(m);
  wutil::Appendmenu(m, MF_STRING, 9028, "Couleur du second passage...");
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TDisque_window::Annuler_les_styles_lignes() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool avait = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* e = c->formindex(i);
    if (e == nullptr) continue;
    avait = avait || e->style_line != 0 || e->rec_motif_plume.activer;
    e->style_line = 0;
    e->rec_motif_plume.activer = false;
  }
  ppr.Rec_Motif_plume.activer = false;
  if (avait) Redraw(kUndoAnnulerStyleLigne);
}
