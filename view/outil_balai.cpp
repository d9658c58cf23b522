// The broom: elements crossed with the button held (or hovered with Ctrl)
// join the selection and turn red; hovered with Shift they leave it and
// turn green. A click empties the selection, Ctrl+Shift inverts it.

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/touches.h"  // touche
#include "model/col_plan.h"
#include "model/tforme_color.h"
#include "model/wformes.h"  // TForme
#include "model/u_object.h"  // tindex

#include <algorithm>
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "framework/wmain_services.h"  // MainWindow_selection_changer
#include "view/outil_vue.h"
#include "view/disque_window_etage.h"  // kCmdInverserLaSelection
#include "view/panneaux_state.h"  // invalider_les_panneaux_du_survol
#include "view/disque_window.h"  // Disque_window, its tool owner
#include "view/outils.h"        // Ttool_drawing
#include "foundation/contient.h"  // contient

namespace {
// Adds the elements under the mouse to the layer's selection, or takes them out, and recolours
// their brush to show it. The press just arms balais_down; the moves do the work through
// chercher_les_element_sous_jacent, and the release decides what becomes of the selection. A
// release without a sweep (up) empties or inverts it, whereas one after a sweep (moveup) keeps it.
// Hovering needs no press: the keys held choose between adding and removing.
constexpr std::uint32_t kRouge = 0x0000FF;
// These are COLORREF values, with red in the low byte and green in the middle one.
constexpr std::uint32_t kVert = 0x00FF00;

void redessiner(twmsg& ev) {
  if (ev.receiver == nullptr) return;
  InvalidateRect(ev.receiver, nullptr, FALSE);
  UpdateWindow(ev.receiver);
}
}  // namespace

// Tests the mouse point against the rectangle of each element of the active layer, so overlapping
// elements are treated together. An element without a selection entry is left alone when removing.
void Toutil_balais::chercher_les_element_sous_jacent(twmsg& ev, bool ajouter) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  // Repaints one element's area at once. The tool's context supplies the mapping from drawing
  // units to pixels; min and max put the corners in order, and the added 1 takes in the last row
  // and column, which a RECT excludes.
  auto repeindre = [&](TForme* e) {
    HDC dc = getdc(ev);
    POINT p[2] = {{e->rect.left, e->rect.top}, {e->rect.right, e->rect.bottom}};
    if (dc != nullptr) LPtoDP(dc, p, 2);
    releasedc(ev, dc);
    if (ev.receiver == nullptr) return;
    RECT r{std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x) + 1,
           std::max(p[0].y, p[1].y) + 1};
    InvalidateRect(ev.receiver, &r, FALSE);
    UpdateWindow(ev.receiver);
    // The element list and the perimeter panel show the colour and the selection.
    if (invalider_les_panneaux_du_survol) invalider_les_panneaux_du_survol(false);
  };
  try {
    for (std::int32_t i = 0; i < c->count(); ++i) {
      TForme* e = c->forme(i);
      if (e == nullptr || !contient(e->rect, ev.point)) continue;
      bool trouve = false;
      // Runs from the end, so that an entry taken out at k does not shift those still to be
      // visited.
      for (std::int32_t k = c->col_select->Count() - 1; k >= 0; --k) {
        // One match is enough unless Shift is held; then the search goes on to further entries for
        // the same element.
        if (trouve && !touche(VK_SHIFT)) break;
        tindex* entree = c->col_select->At(k);
        if (entree == nullptr || entree->pos != i) continue;
        trouve = true;
        if (!ajouter) {
          e->brush1.lbColor = kVert;
          c->col_select->When_found_this_index(i);
          repeindre(e);
        } else if (e->brush1.lbColor != kRouge) {
          // An element already red is skipped by the test above, so staying over it causes no
          // repeated repainting.
          e->brush1.lbColor = kRouge;
          repeindre(e);
        }
      }
      if (!trouve && ajouter) {
        c->addindex(i);
        e->brush1.lbColor = kRouge;
        repeindre(e);
      }
    }
  } catch (...) {
    // The selection keeps what was already swept in.
    Signaler_l_echec("Balayage de la sélection");
  }
}

void Toutil_balais::down(twmsg&) {
  balais_down = true;
  souris_appuyer = true;
}

void Toutil_balais::movedown(twmsg& ev) {
  if (!balais_down) {
    curseur_de_la_classe(ev.receiver, nullptr);
    return;
  }
  curseur_de_la_classe(ev.receiver, "CURSEUR_PIPETTE");
  chercher_les_element_sous_jacent(ev, true);
  // Up to 524 elements the whole window is repainted on each move; beyond that, just the areas of
  // the elements swept in.
  if (ev.col_dessin != nullptr && ev.col_dessin->Compte_tout(true) <= 524) redessiner(ev);
}

void Toutil_balais::move(twmsg& ev) {
  // Ctrl is looked at first, so Ctrl with Shift adds rather than removes.
  if (touche(VK_CONTROL) || touche(VK_RCONTROL)) {
    curseur_de_la_classe(ev.receiver, "CURSEUR_PIPETTE");
    chercher_les_element_sous_jacent(ev, true);
  } else if (touche(VK_SHIFT)) {
    curseur_de_la_classe(ev.receiver, "ARROW_INVERTED");
    chercher_les_element_sous_jacent(ev, false);
  } else {
    curseur_de_la_classe(ev.receiver, nullptr);
  }
}

void Toutil_balais::up(twmsg& ev) {
  TOutils::up(ev);
  balais_down = false;
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  // Ctrl+Shift must return before the emptying below, or there would be no selection left to
  // invert.
  if (touche(VK_CONTROL) && touche(VK_SHIFT)) {
    if (ev.receiver != nullptr) SendMessageA(ev.receiver, WM_COMMAND, kCmdInverserLaSelection, 0);
    return;
  }
  c->col_select->freeall();
  redessiner(ev);
  MainWindow_selection_changer();
}

// Ends a sweep: the selection gathered on the way stays and is announced.
void Toutil_balais::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  balais_down = false;
  redessiner(ev);
  MainWindow_selection_changer();
}

void Toutil_balais::right_clic(twmsg& ev) {
  if (ev.receiver != nullptr) SendMessageA(ev.receiver, WM_COMMAND, 224, 0);
}

// The cast gives null for another tool as well as for no active tool, so both answer false.
bool Le_balai_est_l_outil_courant() {
  return Disque_window != nullptr && Disque_window->window_outils != nullptr &&
         dynamic_cast<Toutil_balais*>(Disque_window->window_outils->actif) != nullptr;
}
