// Redraw with its undo step, invalidation, the private messages other
// windows query the drawing window with, and the scroll bars.
#include <cstring>  // memcpy
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"    // pas_round
#include "framework/messages_prives.h"
#include "model/col_plan.h"          // tcol_plan
#include "platform/gdi/gdi.h"        // GetDeviceCaps
#include "platform/win/controls.h"   // SCROLLINFO, SetScrollInfo
#include "platform/win/win.h"        // InvalidateRect, UpdateWindow
#include "foundation/trec_pref.h"         // trec_pref
#include "framework/wmain_services.h"         // MainWindow_selection_changer
#include "view/disque_window_base.h"
#include "framework/fenetres_du_shell.h"  // the rulers
#include "view/outils.h"             // Ttool_drawing
#include "model/calque.h"            // TCalque
#include "model/selection_list.h"    // tcol_select
#include "model/tforme_color.h"      // TAILLE_NOM_FORME
#include "model/wformes.h"           // TForme
#include "model/tforme_dessin.h"     // Tforme_dessin, cotation
#include "model/tool_defaults.h"     // ppr.Rec_dess.edit_transparence
#include "platform/win/resources.h"  // string_table_text
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/fenetres_d_aide.h"      // fenetres_d_aide
#include "view/console_fwd.h"          // console_remplir_l_arbre

// Repaints the drawing window and answers the messages other windows send it. Repaints go through
// Invalidate, which queues a paint and also refreshes the tool palette and the text caret; Redraw
// adds an immediate paint, the search for the selection frame and, for a code other than -1, the
// undo step. The scroll part works in twips and pixels, converted by echelle: wmajuste_scroll
// saves the origin, lets Determiner_les_ascenseurs rebuild both bars and clear it, then puts it
// back in pixels. Painting and scroll calls are skipped while hwindow is null, but the state is
// still updated.
void TDisque_window_base::Invalidate() {
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
  try {
    // The palette shows the current tool and colours the change may touch.
    if (window_outils != nullptr)
      if (HWND palette = window_outils->Fenetre_de_la_palette()) InvalidateRect(palette, nullptr, FALSE);
    // A text line being typed in puts its caret back where it now lies.
    if (TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr)
      if (TForme* f = c->last_selection()) f->move_caret(&wmsg, wmsg.zoom_coef);
  } catch (...) {
    Signaler_l_echec("Mise \u00e0 jour de la palette et du curseur de texte");
  }
}

void TDisque_window_base::Redraw(std::int32_t code) {
  Invalidate();
  // UpdateWindow sends the paint straight to the window instead of waiting for the message queue,
  // so the picture is painted before the frame is searched and the undo step recorded.
  if (hwindow != nullptr) UpdateWindow(hwindow);
  Invalide_une_fenetre_supplementaire(-1);
  if (wmsg.col_dessin == nullptr) return;
  wmsg.col_dessin->cherche_le_cadre();
  // Code -1 means a repaint alone: the frame above is refreshed, but nobody is told of a selection
  // change and no undo step is recorded.
  if (code == -1) return;
  if (calque_actif() == nullptr) return;
  Selection_changer(true, T_afficher, T_Set_dirty);
  wmsg.col_dessin->Annul_Action(code, TK_Afficher_le_temps);
}

// Goes through the shapes of every layer, not just the active one, and recalculates those that
// carry a dimension mark at either end and measure by the screen. It does not repaint; that is
// left to the caller.
void TDisque_window_base::Remesure_des_cotations() {
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr) return;
  for (std::int32_t i = 0; i < plan->compte_tout_les_plans(); ++i) {
    TCalque* c = plan->calque(i);
    if (c == nullptr) continue;
    for (std::int32_t k = 0; k < c->count(); ++k)
      if (auto* f = dynamic_cast<Tforme_dessin*>(c->at(k));
          f != nullptr && (f->cotation.debut != 0 || f->cotation.fin != 0) && f->cotation.bool_selon_lecran)
        f->calcul();
  }
}

// The whole window, not the last selected element's frame: the senders
// change every selected element, and the selection frame stays the
// selection's.
void TDisque_window_base::wminvalidate_rect(TMessage&) { Invalidate(); }

// The result is the address of the window's own field, not a copy: the sender reads the live
// origin, and the pointer holds only as long as this window object.
void TDisque_window_base::wmget_origine(TMessage& msg) { msg.Result = LRESULT(&wmsg.origine); }
void TDisque_window_base::wmget_adr_dec_origine(TMessage& msg) { msg.Result = LRESULT(&wmsg.dec_origine); }
// A message result is an integer, so the zoom travels in thousandths: 1.5 is returned as 1500.
void TDisque_window_base::wmget_zoom(TMessage& msg) { msg.Result = LRESULT(pas_round(wmsg.zoom_coef * 1000)); }

// WParam 0, 1 or 2 picks one of three exclusive display modes: the chosen flag becomes -1 and the
// other two 0. Any other value leaves the flags alone but still repaints.
void TDisque_window_base::wmset_aliasing(TMessage& msg) {
  auto& p = trec_pref;
  switch (msg.WParam) {
    case 0:
      p.bool_radio_affichage_avec_crenelage = -1;
      p.bool_radio_affichage_anti_crenelage = 0;
      p.bool_radio_affichage_en_memoire = 0;
      break;
    case 1:
      p.bool_radio_affichage_avec_crenelage = 0;
      p.bool_radio_affichage_anti_crenelage = -1;
      p.bool_radio_affichage_en_memoire = 0;
      break;
    case 2:
      p.bool_radio_affichage_avec_crenelage = 0;
      p.bool_radio_affichage_anti_crenelage = 0;
      p.bool_radio_affichage_en_memoire = -1;
      break;
    default:
      break;
  }
  Invalidate();
}

void TDisque_window_base::wmeffacer_clip_art(TMessage&) { window_outils->Effacer_clip_art(wmsg); }

void TDisque_window_base::wmplan_fermer(TMessage&) {
  if (fenetre_des_calques.fermer) fenetre_des_calques.fermer();
  // The tool bar's check-button message: the layer button comes up.
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, WPARAM(kCmdFenetreDesCalques), 0);
}

void TDisque_window_base::wmdico_fermer(TMessage&) {
  if (fenetres_d_aide.oublier_le_dictionnaire) fenetres_d_aide.oublier_le_dictionnaire();
}

// The value becomes the tool default and is applied to each shape selected in the active layer.
// Redraw(-1) then shows it without an undo step.
void TDisque_window_base::wmset_alpha_value(TMessage& msg) {
  ppr.Rec_dess.edit_transparence = std::int32_t(msg.WParam);
  if (TCalque* c = calque_actif(); c != nullptr && c->col_select != nullptr)
    for (std::int32_t i = 0; i < c->col_select->Count(); ++i)
      if (TForme* f = c->formindex(c->col_select->At(i))) f->Set_transparent(std::uint8_t(msg.WParam & 0xFF));
  Redraw(-1);
}

namespace {
// The first n characters of a UTF-8 text, cut further at a character's
// start to fit `octets` bytes.
std::string premiers_caracteres(const std::string& t, std::size_t n, std::size_t octets) {
  std::size_t fin = 0, caracteres = 0;
  while (fin < t.size() && caracteres < n) {
    // Continuation bytes of UTF-8 have the form 10xxxxxx, so this runs to the start of the next
    // character.
    std::size_t suivant = fin + 1;
    while (suivant < t.size() && (static_cast<unsigned char>(t[suivant]) & 0xC0) == 0x80) ++suivant;
    // Tested before fin moves, so a character that does not fit whole is dropped: with 3 bytes
    // allowed, "aéé" (1 + 2 + 2 bytes) gives "aé".
    if (suivant > octets) break;
    fin = suivant;
    ++caracteres;
  }
  return t.substr(0, fin);
}
}  // namespace

void TDisque_window_base::wmuser_set_sel_name(TMessage& msg) {
  TCalque* c = calque_actif();
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  if (f == nullptr) return;
  // The limit of TAILLE_NOM_FORME - 1 bytes keeps a place for the closing zero written below, even
  // when 31 accented characters need more bytes.
  const std::string nom = premiers_caracteres(platform::string_table_text(UINT(msg.WParam)), 31, TAILLE_NOM_FORME - 1);
  std::memcpy(f->name, nom.data(), nom.size());
  f->name[nom.size()] = 0;
}

void TDisque_window_base::user_remplir_la_tree_list(TMessage&) { Remplir_le_tree_exploration(); }

void TDisque_window_base::Remplir_le_tree_exploration() {
  if (console_remplir_l_arbre != nullptr) console_remplir_l_arbre(hwindow, wmsg.col_dessin);
}

// Twips per screen pixel: with a calibration factor of 1, 96 dpi gives 15 at zoom 1 and 7.5 at
// zoom 2. Multiplying pixels by it gives twips, dividing twips by it gives pixels; dpi and zoom
// must not be zero.
double TDisque_window_base::echelle(std::int32_t dpi) const {
  extern double coefficient_calibrer;
  return 1440.0 / dpi / wmsg.zoom_coef * coefficient_calibrer;
}

namespace {
// A null window yields the whole screen's context. The fallback of 96 keeps the result above zero,
// since echelle divides by it.
std::int32_t dpi_de(HWND fenetre) {
  HDC dc = GetDC(fenetre);
  const std::int32_t dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(fenetre, dc);
  return dpi > 0 ? dpi : 96;
}
}  // namespace

namespace {
// The scroll bars' pixels and ranges round as the program does, halves to even.
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
}  // namespace

void TDisque_window_base::Determiner_les_ascenseurs(bool reset) {
  TRect client{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  const double s = echelle(dpi_de(hwindow));
  const bool centrer = trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail != 0;
  // The drawing's extent in twips.
  TRect e{-2500, -2500, largeur_page(), hauteur_page()};
  // Horizontal, then vertical: set when, in centred mode, the drawing reaches past the client
  // area's right or bottom edge.
  bool eleve[2] = {false, false};
  // Stays false for an empty drawing, so that rect_select is not read and the page or the client
  // area alone sets the extent.
  bool trouve = false;
  if (wmsg.col_dessin != nullptr && wmsg.col_dessin->count_tout() > 0)
    wmsg.col_dessin->cherche_le_cadre_de_tout_les_cadres(trouve);
  if (centrer) {
    // The client area in twips, raised to the drawing's frame where it lies further.
    e = TRect{arrondi(client.left * s), arrondi(client.top * s),
              arrondi(client.right * s), arrondi(client.bottom * s)};
    if (trouve) {
      const TRect& f = wmsg.col_dessin->rect_select->rect;
      if (f.right > e.right) e.right = f.right, eleve[0] = true;
      if (f.bottom > e.bottom) e.bottom = f.bottom, eleve[1] = true;
    }
  } else if (trouve) {
    const TRect& f = wmsg.col_dessin->rect_select->rect;
    e = TRect{std::min(f.left, -2500), std::min(f.top, -2500), std::max(f.right, largeur_page()),
              std::max(f.bottom, hauteur_page())};
  }
  arect_dessin = e;
  // Back to pixels, to compare with the client area: at 15 twips a pixel, -2500 becomes -167.
  const TRect px{arrondi(e.left / s), arrondi(e.top / s),
                 arrondi(e.right / s), arrondi(e.bottom / s)};
  const TPoint page_px{arrondi(largeur_page() / s), arrondi(hauteur_page() / s)};
  // Sets one bar and keeps its values in a, whose nPos is the starting position at the next call.
  auto regler = [&](int barre, bool utile, bool leve, std::int32_t fin, std::int32_t taille_client,
                    std::int32_t page, Tascenseur& a) {
    SCROLLINFO si;
    si.cbSize = 28;
    si.fMask = 7;
    if (utile) {
      // The range is symmetric about zero: an end at 1000 pixels gives -1600 to 1600.
      si.nMin = arrondi(-fin * 1.6);
      si.nMax = arrondi(fin * 1.6);
      si.nPos = a.nPos;
      if (!centrer || leve) {
        // The thumb follows the client size here: 800 pixels give 256.
        si.nPage = UINT(arrondi(taille_client * 1.6 / 5));
        if (leve) si.nPos = -2500;
      } else {
        si.nPage = UINT((si.nMax - si.nMin) / 5);
        // Half the spare room, negated: a client of 1000 pixels and a page of 800 give -100, which
        // leaves 100 pixels on either side of the page.
        si.nPos = -((taille_client - page) / 2);
      }
    } else if (barre == SB_VERT) {
      si.fMask = 23;
    }
    a = Tascenseur{si.nMin, si.nMax, std::int32_t(si.nPage), si.nPos};
    if (hwindow != nullptr) SetScrollInfo(hwindow, barre, &si, !utile && barre == SB_HORZ);
  };
  regler(SB_HORZ, centrer || px.left < client.left || px.right > client.right, eleve[0], px.right,
         client.right - client.left, page_px.x, ascenseurs_[0]);
  regler(SB_VERT, centrer || px.top < client.top || px.bottom > client.bottom, eleve[1], px.bottom,
         client.bottom - client.top, page_px.y, ascenseurs_[1]);
  if (reset) wmsg.origine = TPoint{0, 0};
  // The rulers follow the new extent at their next paint.
  Redraw_les_regles(false);
}

// With full, each ruler gets its own Redraw(-1); otherwise it is only invalidated and paints
// later. Rulers that do not exist are skipped.
void TDisque_window_base::Redraw_les_regles(bool full) {
  for (TWinbase* regle : {Regle_horizontale(), Regle_verticale(), Regle_origine()}) {
    if (regle == nullptr) continue;
    if (full)
      regle->Redraw(-1);
    else
      regle->Invalidate();
  }
}

void TDisque_window_base::wmajuste_scroll(TMessage&) {
  // Saved first, because the call below resets the origin to zero.
  TPoint p = wmsg.origine;
  Determiner_les_ascenseurs(true);
  // The scroll position is pixels; the origin kept through a zoom is twips.
  const double s = echelle(dpi_de(hwindow));
  p = TPoint{arrondi(p.x / s), arrondi(p.y / s)};
  // Nonzero only during the two sends; SendMessageA returns after the handler has run, so clearing
  // it below cannot come too early.
  marqueur_ascenseur = kMarqueurAscenseur;
  if (hwindow != nullptr) {
    SendMessageA(hwindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(p.x)), 0);
    SendMessageA(hwindow, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(p.y)), 0);
  }
  // The thumb messages carry 16 bits (-100 travels as 65436), so the full position is stored here,
  // whatever the handlers left.
  wmsg.origine = p;
  marqueur_ascenseur = 0;
}
