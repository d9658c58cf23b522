// The text tool.

#include "view/outil_texte.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "foundation/pascal_math.h"  // rnd
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/touches.h"  // touche
#include "model/col_plan.h"
#include "model/tforme_color.h"  // brosse_courante, couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "platform/vcl/encoding.h"  // not_in_cp1252, append_utf8
#include "platform/gdi/gdi.h"
#include "platform/win/caret.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "platform/win/typed_text.h"  // LastCharNotInAnsi
#include "framework/disque_window_aide.h"
#include "framework/status_line.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "model/document_de_la_fenetre.h"   // Disque_window_dessin
#include "model/view_mapping.h"  // my_dptolp
#include "framework/wbase.h"        // FindWindow
#include "view/disque_window_base.h"  // Invalide_seulement_le_rectangle_de_la_selection
#include "view/woutil.h"            // fenetre_du_clavier_visible
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques

namespace {
// Creates, edits and selects text with the mouse and the keyboard. A press picks the text or block
// under it or inserts a new line; a long enough drag makes a text block at the release, while a
// short one on a line places the caret. Typed characters go to the last selected text, or first
// create a line through up when nothing suitable is selected. texte_tape gathers the typing into
// one undo step, recorded at the next press or when the tool is left. debut_bloc tells whether the
// drag draws a block, and deja whether its band is on the screen.
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr std::int32_t kChaineLeTexte = 1291;  // "Le texte"

// With several shapes selected, the tool works on the last one only.
TForme* selection(twmsg& ev) { return ev.col_dessin != nullptr ? ev.col_dessin->last_selection() : nullptr; }

// A text line that can be edited here: no deformation.
tforme_text* ligne_editable(TForme* f) {
  auto* t = dynamic_cast<tforme_text*>(f);
  return t != nullptr && t->deforme->count() == 0 ? t : nullptr;
}

// Edges count: a frame ending at 100 and one starting at 100 cross, so a span of zero width still
// touches the character it stands on.
bool croise(const TRect& a, const TRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Puts the corners in order, so a drag up or to the left gives a proper rectangle for croise and
// for a new block.
TRect portee(TPoint a, TPoint b) {
  return TRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TForme_bloc_de_true_type* bloc_croise(twmsg& ev, const TRect& r) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return nullptr;
  // The first block in list order is returned when several are touched.
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(c->forme(i)); b != nullptr && croise(b->rect, r)) return b;
  return nullptr;
}

void montrer_le_caret(twmsg& ev, TForme* f) {
  std::int32_t x = 0;
  // The position reported through x is not needed here and is dropped.
  f->set_caret(&ev, true, x, ev.zoom_coef);
}
}  // namespace

// Finds the character by walking: the caret starts at index 0 and is sent right-arrow keys until
// its position reaches x. With stops at 100, 200 and 300 and x = 150 it ends at 200. The walk
// takes at most 81 steps, and an empty text takes none.
void Toutil_text::placer_le_caret(twmsg& ev, std::int32_t x) {
  auto* t = dynamic_cast<tforme_text*>(selection(ev));
  if (t == nullptr) return;
  t->af.raf.index = 0;
  std::int32_t position = 0;
  // The walk borrows the event's key field, which is put back at the end because the caller goes
  // on using the same event.
  const WPARAM avant = ev.msg.WParam;
  for (int i = 0; i < 81 && !t->af.raf.texte.empty() && position < x; ++i) {
    ev.msg.WParam = VK_RIGHT;
    const std::int32_t index = t->af.raf.index;
    t->tape_syschar(&ev, false, position, ev.zoom_coef);
    if (t->af.raf.index == index) break;  // the end of the text
  }
  ev.msg.WParam = 0;
  t->tape_syschar(&ev, true, position, ev.zoom_coef);
  ev.msg.WParam = avant;
}

void Toutil_text::noter_la_saisie() {
  if (!texte_tape) return;
  // Cleared first, so one run of typing gives one step at most, however often this is called.
  texte_tape = false;
  if (tcol_plan* d = Disque_window_dessin()) d->Annul_String(Texte_de_la_chaine(kChaineLeTexte));
}

void Toutil_text::down(twmsg& ev) {
  // Before anything else, so the typing done so far gets its own undo step, separate from what
  // this press inserts.
  noter_la_saisie();
  TOutils::down(ev);
  deja = false;
  debut_bloc = true;
  coordonner_depart = ev.point;
  tcol_plan* d = ev.col_dessin;
  if (d == nullptr) return;
  const bool maj = (ev.msg.WParam & kMK_SHIFT) != 0;
  // A hit makes its layer the active one (another one with the search in
  // every layer): the open layer window's list shows it.
  bool touche = d->is_selection(ev.point, maj);
  TForme* e = selection(ev);
  // A path does not take text: pressing over it starts a line there, as on an empty spot.
  if (e == nullptr || dynamic_cast<Tforme_dessin*>(e) != nullptr) {
    auto* t = new tforme_text(ev.point.x, ev.point.y);
    // The new line takes the current brush and pen colours before it is inserted, so it is in its
    // colours from the first painting.
    t->brush1.lbColor = brosse_courante.lbColor;
    t->couleur_pinceau = couleur_pinceau_courante;
    Inserer_dans_le_dessin(d, t);
    if (TCalque* c = d->calque_actif()) {
      c->vide_selection();
      c->addindex(c->count() - 1);
    }
    montrer_le_caret(ev, t);
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  } else if (tforme_text* t = ligne_editable(e)) {
    // Back to the start for now; the release walks the caret to the mouse.
    t->af.raf.index = 0;
    montrer_le_caret(ev, t);
  } else if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(e)) {
    TCalque* c = d->calque_actif();
    const std::int32_t i = c != nullptr ? c->IndexOf(b) : -1;
    // The block may not be in the active layer; IndexOf then gives no valid index and the
    // selection is left alone.
    if (i >= 0) {
      c->vide_selection();
      c->addindex(i);
      b->Deplacer_caret(ev.receiver, ev.point);
    }
  } else if (dynamic_cast<tforme_text*>(e) != nullptr || dynamic_cast<tforme_ligne*>(e) != nullptr) {
    auto* t = new tforme_text(ev.point.x, ev.point.y);
    Inserer_dans_le_dessin(d, t);
    d->Annul_Action(1291, TK_Afficher_le_temps);
    d->select_dernier();
    montrer_le_caret(ev, t);
    // No band follows this press: dragging on selects characters in a block it crosses, if there
    // is one.
    debut_bloc = false;
  } else {
    // The other kinds of shape get a second try just above and just below the mouse; at a
    // zoom_coef of 0.5 the offset is 1440 units.
    const std::int32_t dy = rnd(ev.zoom_coef * 2880);
    for (const std::int32_t decalage : {-dy, dy}) {
      // The hit test stands left of the || because it changes the selection read next; on the
      // right, an earlier hit would skip it.
      touche = d->is_selection(TPoint{ev.point.x, ev.point.y + decalage}, maj) || touche;
      if (tforme_text* t = ligne_editable(selection(ev))) {
        montrer_le_caret(ev, t);
        break;
      }
    }
  }
  if (touche) Remplir_la_fenetre_des_calques();
  if (ev.receiver != nullptr) SetCapture(ev.receiver);
}

void Toutil_text::dessiner_le_bloc(HDC dc, TPoint coin) {
  // Both frames start from coordonner_depart, so the press point must not change while a band is
  // shown.
  Rectangle(dc, coordonner_depart.x, coordonner_depart.y, coin.x, coin.y);
  Rectangle(dc, coordonner_depart.x - 24, coordonner_depart.y - 24, coin.x + 24, coin.y + 24);
}

void Toutil_text::movedown(twmsg& ev) {
  coordonner_arriver = ev.point;
  const TRect r = portee(coordonner_depart, coordonner_arriver);
  if (!debut_bloc) {
    // Outside block mode the drag marks characters, and the return below keeps the band code from
    // running.
    if (TForme_bloc_de_true_type* b = bloc_croise(ev, r)) {
      // From the first character the span crosses to the last, those
      // between included (a span across lines takes their ends too).
      std::int32_t premier = -1, dernier = -1;
      for (std::int32_t i = 0; i < b->une_collection->count(); ++i)
        if (Tun_carac* c = b->carac(i); c != nullptr && croise(c->rect, r)) {
          // Crossing characters 3 and 7 selects 3 to 7. When none is crossed premier stays -1, and
          // the next loop then unselects the whole block.
          if (premier < 0) premier = i;
          dernier = i;
        }
      for (std::int32_t i = 0; i < b->une_collection->count(); ++i)
        if (Tun_carac* c = b->carac(i)) c->selected = premier >= 0 && i >= premier && i <= dernier;
      if (TCalque* c = ev.col_dessin->calque_actif()) {
        c->vide_selection();
        c->addindex(c->IndexOf(b));
      }
      if (ev.receiver != nullptr) {
        InvalidateRect(ev.receiver, nullptr, FALSE);
        UpdateWindow(ev.receiver);
      }
      deja = false;
      return;
    }
  }
  if (!debut_bloc) return;
  curseur_de_la_classe(ev.receiver, "CURSOR_BLOC");
  HDC dc = getdc(ev);
  if (dc != nullptr) {
    HPEN bleu = CreatePen(PS_SOLID, 14, 0xFF0000);
    HGDIOBJ avant = SelectObject(dc, bleu);
    // The previous band is drawn again with the same pen and corner before the new one, which is
    // why point_actuel must hold exactly the last corner drawn.
    if (deja) dessiner_le_bloc(dc, point_actuel);
    dessiner_le_bloc(dc, ev.point);
    // The old pen goes back first, because GDI does not delete an object still selected in a
    // device context.
    SelectObject(dc, avant);
    DeleteObject(bleu);
  }
  point_actuel = ev.point;
  deja = true;
  releasedc(ev, dc);
}

void Toutil_text::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  ReleaseCapture();
  coordonner_arriver = ev.point;
  const TRect r = portee(coordonner_depart, coordonner_arriver);
  // The drag was a character selection: it must neither create a block nor move a caret.
  if (!debut_bloc && bloc_croise(ev, r) != nullptr) return;
  tcol_plan* d = ev.col_dessin;
  if (d == nullptr) return;
  if (deja) {
    // The last band goes: the window repaints at the release.
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  }
  const double distance = std::hypot(double(coordonner_arriver.x) - coordonner_depart.x,
                                     double(coordonner_arriver.y) - coordonner_depart.y);
  // The threshold, about 2036 units, is the diagonal of a 1440 square: a drag of 1500 by 1500
  // (2121) makes a block, one of 1000 by 1000 (1414) counts as a click.
  if (distance >= std::sqrt(2.0) * 1440 && d->calque_actif() != nullptr) {
    auto* b = new TForme_bloc_de_true_type(r.left, r.top, r.right, r.bottom);
    // The attribute is put in before the block joins the drawing, so the block never stands there
    // without a font.
    b->une_collection->insert(new TUn_attrib(64, "arial"));
    Inserer_dans_le_dessin(d, b);
    d->select_dernier();
    d->Annul_Action(1321, TK_Afficher_le_temps);
    return;
  }
  if (dynamic_cast<tforme_text*>(selection(ev)) != nullptr) placer_le_caret(ev, ev.point.x);
}

void Toutil_text::up(twmsg& ev) {
  TOutils::up(ev);
  ReleaseCapture();
  // Nothing is inserted while bloc is set, so a caller such as tape_char has to check what is
  // selected afterwards.
  if (bloc || ev.col_dessin == nullptr) return;
  tcol_plan* d = ev.col_dessin;
  TForme* e = selection(ev);
  if (e == nullptr) {
    try {
      auto* t = new tforme_text(ev.point.x, ev.point.y);
      t->af.raf.texte = "A";  // the caret takes the height of a capital
      Inserer_dans_le_dessin(d, t);
      d->Annul_Action(1291, TK_Afficher_le_temps);
      d->select_dernier();
      // Measured with the temporary "A" in place, then measured again once it is removed, so the
      // line is left empty and with a matching frame.
      t->calcul();
      montrer_le_caret(ev, t);
      t->af.raf.texte.clear();
      t->af.raf.index = 0;
      t->calcul();
    } catch (...) {
      // The drawing keeps what was inserted.
      Signaler_l_echec("Insertion d'un texte");
    }
  } else if (dynamic_cast<tforme_text*>(e) != nullptr) {
    placer_le_caret(ev, ev.point.x);
  } else {
    // The selected shape is of another kind, so a caret left from earlier text must not keep
    // blinking.
    ev.caret = 0;
    if (ev.receiver != nullptr) HideCaret(ev.receiver);
  }
}

void Toutil_text::move(twmsg& ev) {
  if (Is_soft_shift_select(ev) || touche(VK_SHIFT)) return;
  if (Disque_window_Aide) {
    curseur_de_la_classe(ev.receiver, "HELP2_CURSOR");
    return;
  }
  HCURSOR c = LoadCursorA(nullptr, IDC_IBEAM);
  // Both calls are needed: SetCursor changes the pointer now, and the class cursor is what Windows
  // puts back at the next mouse moves.
  if (ev.receiver != nullptr) SetClassLongPtrA(ev.receiver, GCL_HCURSOR, LONG_PTR(c));
  SetCursor(c);
}

// Shows one warning naming the lost characters, for instance "« → », « ≤ » deviennent « ? »", with
// the singular verb for a single one. A text that loses nothing shows no message.
void Signaler_les_caracteres_hors_ansi(const std::string& utf8) {
  const std::string perdus = platform::vcl::not_in_cp1252(utf8);
  if (perdus.empty()) return;
  std::string liste;
  std::size_t n = 0;
  for (std::size_t i = 0; i < perdus.size();) {
    const std::size_t debut = i;
    // Moves i past the whole UTF-8 sequence, which is why the loop has no step of its own; "→" is
    // cut out as its 3 bytes.
    platform::vcl::next_code_point(perdus, i);
    liste += (n++ == 0 ? "« " : ", « ") + perdus.substr(debut, i - debut) + " »";
  }
  Unit_status::Show_a_message_court(
      "Un texte ne garde que les caractères de Windows-1252 : " + liste + (n > 1 ? " deviennent" : " devient") +
          " « ? »",
      255, 0);
}

void Toutil_text::tape_char(twmsg& ev) {
  const std::uint32_t ch = std::uint32_t(ev.msg.WParam);
  // A character Windows-1252 lacks arrives as "?": say so rather than let it pass unseen.
  const std::uint32_t perdu = ch == '?' ? LastCharNotInAnsi() : 0;
  if (perdu != 0) {
    std::string u;
    platform::vcl::append_utf8(u, char32_t(perdu));
    Signaler_les_caracteres_hors_ansi(u);
  }
  TForme* e = selection(ev);
  if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(e)) {
    b->Ajouter(std::uint8_t(ch));
    texte_tape = true;
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
    const std::int32_t n = b->Compte_tous_les_caracteres();
    // The count would replace the warning just shown in the status line, so it is left out in that
    // case.
    if (perdu == 0)
      Unit_status::Show_a_message_court(
          std::string("Le nombre de caractère") + (n >= 2 ? "s" : "") + " de ce bloc est de " + std::to_string(n), 0, 0);
    return;
  }
  // Placed after the block branch, since a block does receive Enter as a character.
  if (ch == 13) return;  // Enter outside a block: no window reacts to it
  if (dynamic_cast<tforme_text*>(e) != nullptr || dynamic_cast<tforme_ligne*>(e) != nullptr) {
    e->Ecrire_ce_caractere(char(ch), &ev, ev.zoom_coef);
    texte_tape = true;
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
    return;
  }
  // A new line at the mouse, or an inch into the visible area when the
  // mouse is outside it. With the on-screen keyboard open, typing on it
  // starts the line an inch from the left of the visible area, halfway
  // down; elsewhere the line starts at the mouse wherever it is.
  RECT client{0, 0, 0, 0};
  POINT ecran{0, 0};
  GetCursorPos(&ecran);
  // A copy, because ScreenToClient overwrites its argument and the keyboard test below needs the
  // screen position.
  POINT souris = ecran;
  if (ev.receiver != nullptr) {
    GetClientRect(ev.receiver, &client);
    ScreenToClient(ev.receiver, &souris);
  }
  TPoint coins[2] = {{client.left, client.top}, {client.right, client.bottom}};
  TPoint p{souris.x, souris.y};
  // The corners and the mouse become drawing units for ev.point, while client and souris stay in
  // pixels for the test of being inside.
  my_dptolp(ev.receiver, coins, 2);
  my_dptolp(ev.receiver, &p, 1);
  const bool dedans = souris.x >= client.left && souris.x < client.right && souris.y >= client.top &&
                      souris.y < client.bottom && ev.receiver != nullptr;
  const HWND clavier = fenetre_du_clavier_visible != nullptr ? fenetre_du_clavier_visible() : nullptr;
  RECT cadre_du_clavier{0, 0, 0, 0};
  if (clavier != nullptr) GetWindowRect(clavier, &cadre_du_clavier);
  const bool sur_le_clavier = clavier != nullptr && ecran.x >= cadre_du_clavier.left && ecran.x < cadre_du_clavier.right &&
                              ecran.y >= cadre_du_clavier.top && ecran.y < cadre_du_clavier.bottom;
  if (sur_le_clavier)
    ev.point = TPoint{coins[0].x + 1440, coins[0].y + (coins[1].y - coins[0].y) / 2};
  else if (clavier != nullptr || dedans)
    ev.point = p;
  else
    ev.point = TPoint{coins[0].x + 1440, coins[0].y + 1440};
  if (ev.col_dessin != nullptr)
    if (TCalque* c = ev.col_dessin->calque_actif()) c->vide_selection();
  up(ev);
  // The character comes back through this method now that a line is selected, and takes the branch
  // for text lines. Without the test, a failed insertion would recurse without end.
  if (dynamic_cast<tforme_text*>(selection(ev)) != nullptr) tape_char(ev);
}

bool Toutil_text::tape_syschar(twmsg& ev) {
  // Key combinations with Ctrl are declined, so the caller can treat them as commands.
  if (ev.msg.WParam == VK_CONTROL || touche(VK_CONTROL)) return false;
  bool pris = false;
  if (ev.col_dessin != nullptr && ev.col_dessin->calque_actif() != nullptr) {
    TForme* e = selection(ev);
    std::int32_t x = 0;
    // A deformed text line is neither of these nor a block, so its keys go to the base tool as for
    // an ordinary shape.
    if (ligne_editable(e) != nullptr || dynamic_cast<tforme_ligne*>(e) != nullptr)
      pris = e->tape_syschar(&ev, true, x, ev.zoom_coef);
    else if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(e)) {
      pris = b->tape_system_char(ev.receiver, std::int32_t(ev.msg.WParam));
      // Deleting characters is typing too (the arrows move the caret only,
      // and a step of an unchanged block is harmless).
      texte_tape = texte_tape || pris;
    }
    else
      pris = TOutils::tape_syschar(ev);
  }
  cherche_le_cadre_surface(ev);
  // In a drawing window only the selection's rectangle is repainted; another kind of window is
  // repainted whole.
  if (auto* w = ev.receiver != nullptr ? dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver)) : nullptr)
    w->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  else if (ev.receiver != nullptr)
    InvalidateRect(ev.receiver, nullptr, FALSE);
  return pris;
}

void Toutil_text::clic(HWND palette, twmsg& ev) {
  TOutils::clic(palette, ev);
  // Read after the base class has handled the click: if the tool is no longer active, the pending
  // typing is recorded now, as no further press of this tool would do it.
  if (!actif) noter_la_saisie();
  bloc = false;
  if (Disque_window_Aide) return;
  if (actif) {
    // Coming back to the tool with an editable line still selected resumes its caret without a new
    // click.
    if (tforme_text* t = ligne_editable(selection(ev))) montrer_le_caret(ev, t);
  } else if (ev.caret) {
    ev.caret = 0;
    if (ev.receiver != nullptr) HideCaret(ev.receiver);
  }
}

void Toutil_text::set_caret(twmsg& ev) {
  // Deformed lines and blocks are left to the base class, as ligne_editable returns null for them.
  if (tforme_text* t = ligne_editable(selection(ev)))
    montrer_le_caret(ev, t);
  else
    TOutils::set_caret(ev);
}

void Toutil_text::right_clic(twmsg& ev) {
  // "Modifier les attributs de texte" of the drawing window's dispatcher.
  if (ev.receiver != nullptr && dynamic_cast<tforme_text*>(selection(ev)) == nullptr)
    PostMessageA(ev.receiver, WM_COMMAND, 501, 0);
}

void Toutil_text::dblclic(twmsg& ev) {
  // Sent rather than posted: the window has dealt with the request by the time this returns.
  if (ev.receiver != nullptr) SendMessageA(ev.receiver, WMP_DXF_EDIT, 0, 0);
}
