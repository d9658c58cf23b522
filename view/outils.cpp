/*
 * Gives every tool its default behaviour: the palette click that switches it on or off, the state
 * of a press, and plain answers for the operations a tool does not override. A press records the
 * start points and flags that later moves and the release work from, and oublier_les_elements
 * clears those flags when the drawing changes under the tool.
 */
#include "view/outils.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/wutil_system.h"         // bip
#include "framework/help_pages.h"               // Aide_context
#include "framework/wbase.h"                    // TWinbase
#include "model/guides.h"                       // Tcollec_guide, T_Guide_couleur
#include "platform/win/caret.h"                 // HideCaret
#include "platform/win/win.h"                   // InvalidateRect, PostMessageA
#include "framework/disque_window_aide.h"            // Disque_window_Aide
#include "model/disque_window_base_services.h"  // outil_actif_du_dessin
#include "foundation/trec_pref.h"                     // edit_taille_point_controle
#include "model/view_mapping.h"                  // my_dptolp

TOutils::TOutils(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                 std::int32_t message, std::uint16_t help)
    : Trectangle(x, y, x + w, y + h), imessage(message), helpid(help), Parent(owner) {}

void TOutils::clic(HWND palette, twmsg& ev) {
  // The right and bottom edges are outside, so adjoining cells never both take a click: a cell at
  // x = 10 with w = 20 covers 10 to 29.
  const bool dedans = ev.point.x >= rect.left && ev.point.x < rect.right && ev.point.y >= rect.top &&
                      ev.point.y < rect.bottom;
  depla = TSur_rien;  // whatever the click did
  if (dedans) {
    if (Disque_window_Aide) {
      Aide_context(helpid);  // help mode: the tool's help topic and nothing else
      return;
    }
    // A click on the tool already in use neither activates it again nor informs the window.
    if (actif) return;
    actif = true;
    if (palette != nullptr) InvalidateRect(palette, nullptr, FALSE);
    // The drawing window learns the new tool's kind (message 1214).
    if (ev.receiver != nullptr) SendMessageA(ev.receiver, 1214, WPARAM(Enum() & 0x7F), 0);
    outil_activer(ev);
  } else if (actif) {
    actif = false;
    if (palette != nullptr) InvalidateRect(palette, nullptr, FALSE);
    outil_desactiver();
  }
}

void TOutils::down(twmsg& ev) {
  souris_appuyer = true;
  deja = false;
  // Snaps the point inside the record itself, so both start points below receive the snapped
  // position.
  grid(ev, ev.point);
  vrai_point_depart = ev.point;
  point_depart = ev.point;
  point_actuel = TPoint{0x0FFFFFFF, 0x0FFFFFFF};
  const std::int32_t i = indice_du_compteur();
  // The bounds keep the default index of -1, and anything past the eight counters, out of the
  // array.
  if (i >= 0 && i < 8) ++compteur_des_outils[i];
}
void TOutils::up(twmsg&) { souris_appuyer = false; }
void TOutils::move(twmsg& ev) {
  curseur_de_la_classe(ev.receiver, Disque_window_Aide ? "HELP2_CURSOR" : nullptr);
  if (Disque_window_Aide) return;
  Is_soft_shift_select(ev);
}
void TOutils::moveup(twmsg&) { souris_appuyer = false; }
// The call is virtual, so a tool that overrides only move gets it during drags too.
void TOutils::movedown(twmsg& ev) { move(ev); }
void TOutils::dblclic(twmsg&) {}
void TOutils::middle(twmsg&) {}
enum_outils TOutils::Enum() { return outil_rien; }
void TOutils::right_clic(twmsg&) {}
void TOutils::set_caret(twmsg& ev) {
  if (!ev.caret) return;
  // HideCaret is cumulative; clearing the flag ensures one hide for each time it was set.
  ev.caret = 0;
  if (ev.receiver != nullptr) HideCaret(ev.receiver);
}
void TOutils::outil_activer(twmsg&) {}
void TOutils::outil_desactiver() {}

void TOutils::oublier_les_elements() {
  deja = false;
  souris_appuyer = false;
  depla = TSur_rien;
}
void TOutils::Show(std::int32_t) {}
bool TOutils::bool_ajoute_context_menu(twmsg&, HMENU, Tforme_dessin*) { return true; }
void TOutils::Effacer_clip_art(twmsg&) {}
bool TOutils::Is_the_arrow() { return false; }

void TOutils::ouvrir_le_dialogue(twmsg& ev, bool& ouvert, std::uint32_t commande) {
  if (ouvert) {
    bip();
    return;
  }
  // SendMessage returns only when the command has been handled, so the flag stays set while the
  // dialog is open and a second request arriving meanwhile only beeps.
  ouvert = true;
  if (ev.receiver != nullptr) SendMessageA(ev.receiver, WM_COMMAND, commande, 0);
  ouvert = false;
}
