// Three commands that rework the selection or the layer with colours: the
// blob effect (a thick coloured outline under each path or text, with a
// texture or a frame), the distribution of a layer's elements over layers
// named after their nearest named colour, and the hue variation by the
// direction of each element from the centre of the selection.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"       // Get_HLS_RGB
#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil_system.h"  // bip
#include "framework/help_pages.h"     // setcursor_wait
#include "framework/lec_color.h"      // T_Col_Named
#include "framework/message_box.h"
#include "framework/status_line.h"    // Unit_status
#include "framework/wmain_services.h" // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_text
#include "model/trectangle.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/win.h"       // SetCursor
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/figures_inserees.h"

// The commands start from the active layer and change colours, thickness or layer membership
// directly in its elements. The blob command shares this record with its dialog: it stores a
// suggested thickness, calls the dialog, then reads the settings back. The distribution moves
// elements to layers found or created by colour name, while the hue variation recolours the
// selection around the centre of its frame. The undo step is recorded once the elements have been
// changed.
Tblob_rec reglages_du_blob;

namespace {

constexpr std::int32_t kUndoBlob = 1818;       // "L'effet double blog"
constexpr std::int32_t kAucunElement = 8403;   // "Aucun élément ne correspond pour réaliser cette fonction!"

bool chemin_ou_texte(TForme* f) { return Est_exactement<Tforme_dessin>(f) || Est_exactement<tforme_text>(f); }

}  // namespace

// The original element becomes the thick outline, and an untouched clone appended to the layer
// keeps the normal look above it. Elements are collected first and changed after the dialog, so a
// refusal leaves them as they were.
void TDisque_window::Effet_Ajouter_des_bubble_blog() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !dialogues_des_generateurs.blob) return;
  std::vector<TForme*> elements;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (!chemin_ou_texte(f)) continue;
    // Overwritten at each accepted element, so the last one in the selection decides the
    // suggestion: 3000 by 1200 gives 300.
    reglages_du_blob.epaisseur = std::max(f->la_largeur(), f->la_hauteur()) / 10;
    // An element listed twice in the selection would otherwise be cloned and outlined twice.
    if (std::find(elements.begin(), elements.end(), f) == elements.end()) elements.push_back(f);
  }
  if (dialogues_des_generateurs.blob(this) != 1) return;
  // Clones are appended in loop order, so sorting by layer index keeps their stacking the same as
  // that of the originals, whatever the order of selection.
  std::sort(elements.begin(), elements.end(), [c](TForme* a, TForme* b) { return c->IndexOf(a) < c->IndexOf(b); });
  const Tblob_rec& r = reglages_du_blob;
  for (TForme* f : elements) {
    // Cloned before the style changes below, otherwise the copy would carry the thick outline too.
    auto* copie = dynamic_cast<TForme*>(f->Clone());
    auto* st = dynamic_cast<tforme_color*>(f);
    if (copie == nullptr || st == nullptr) {
      delete copie;
      continue;
    }
    st->epaisseur = r.epaisseur;
    st->epaisseur_went = r.epaisseur;
    st->couleur_pinceau = r.couleur;
    f->calcul();
    c->metalist::insert(copie);
    // The texture wins over the frame; with the texture option set but no file name, control falls
    // through to the frame test.
    if (r.texture != 0 && !r.fichier_de_texture.empty()) {
      f->Appliquer_cette_texture(r.fichier_de_texture);
    } else if (r.cadre != 0) {
      // Nodes are offsets from the frame's origin, which lies one margin up and left. With w =
      // 1000 and mx = 100, the frame is 1200 wide.
      const std::int32_t mx = _10mm_to_log_pouce(r.marge_x), my = _10mm_to_log_pouce(r.marge_y);
      const std::int32_t w = f->right() - f->left(), h = f->bottom() - f->top();
      auto* cadre = new Tforme_dessin(f->left() - mx, f->top() - my);
      cadre->elements->add_ligne(w + 2 * mx, 0);
      cadre->elements->add_ligne(w + 2 * mx, h + 2 * my);
      cadre->elements->add_ligne(0, h + 2 * my);
      cadre->elements->add_ligne(0, 0);
      cadre->Add_poly();
      if (!r.fichier_de_texture.empty()) cadre->Appliquer_cette_texture(r.fichier_de_texture);
      cadre->calcul();
      // The index is looked up at this point because frames inserted earlier have shifted it;
      // taking f's place puts the frame beneath it.
      c->atinsert(c->IndexOf(f), cadre);
    }
  }
  if (!elements.empty())
    Redraw(kUndoBlob);
  else
    MessageBox(hwindow, kAucunElement, kBoiteErreur);
}

void TDisque_window::Repartir_les_element_sur_des_calques_en_couleurs() {
  TCalque* L = MainWindow_calque_actif();
  tcol_plan* plan = wmsg.col_dessin;
  if (L == nullptr || plan == nullptr) return;
  const std::uint32_t debut = GetTickCount();
  HCURSOR avant = setcursor_wait();
  std::int32_t crees = 0;
  T_Col_Named couleurs;
  if (couleurs.Lecture_fichier_couleur()) {
    TCalque* T = nullptr;
    // Going backwards keeps the lower indexes valid after an extraction. Combined with insertion
    // at 0, it also preserves order: A, B, C of one colour arrive as C, then B, then A, and end up
    // as A, B, C.
    for (std::int32_t p = L->count() - 1; p >= 0; --p) {
      auto* e = L->at(p);
      auto* st = dynamic_cast<tforme_color*>(e);
      // An element without a colour style counts as black.
      const std::string n = couleurs.Recherche_couleur_plus_proche(st != nullptr ? st->couleur_pinceau : 0);
      // The target found for the previous element is reused while the colour name stays the same.
      if (T == nullptr || T->nom != n) {
        // The first layer of the document that bears the name.
        T = nullptr;
        for (std::int32_t i = 0; i < plan->compte_tout_les_plans() && T == nullptr; ++i)
          if (plan->calque(i) != nullptr && plan->calque(i)->nom == n) T = plan->calque(i);
        if (T == nullptr) {
          T = new TCalque(n);
          plan->list_calque->Add(T);
          ++crees;
        }
      }
      // The source layer already bears this colour name, so the element keeps its place.
      if (T == L) continue;
      L->list->Extract(e);  // moved, not freed
      T->atinsert(0, e);
    }
    L->vide_selection();
    if (dialogues_des_generateurs.remplir_la_liste_des_calques) dialogues_des_generateurs.remplir_la_liste_des_calques();
    Selection_changer(true, T_afficher, T_Set_dirty);
    Redraw(-1);
    Enregistrer_un_pas_nomme(*this, "Répartir les éléments sur des calques en couleur");
  }
  const std::string texte = "Création de " + std::to_string(crees) + " " + "calque";
  Unit_status::Show_a_message_and_a_time(texte.c_str(), std::int32_t(GetTickCount() - debut), 3200, false);
  SetCursor(avant);
}

void TDisque_window::Variation_symbolique() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  // The frame must be recomputed before its rectangle is read for the centre.
  c->cherche_le_cadre();
  const TRect& r = c->rect_select->rect;
  const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    auto* st = dynamic_cast<tforme_color*>(c->formindex(k));
    if (st == nullptr) continue;
    const double a = angle_radian(cx, cy, st->get_millieu_x(), st->get_millieu_y()) * 180 / std::numbers::pi;
    st->brush1.lbColor = Get_HLS_RGB(a, 0.5, 1.0);
    // Flipping the 24 colour bits gives the complement: a red fill 0x0000FF gets a cyan outline
    // 0xFFFF00.
    st->couleur_pinceau = st->brush1.lbColor ^ 0xFFFFFF;
  }
  Invalidate();
  // An empty selection repaints but leaves no undo step.
  if (c->count_sel() > 0) Enregistrer_un_pas_nomme(*this, "Variation");
}
