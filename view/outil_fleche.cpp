// The selection tool: construction, press, click without movement, hover
// and the palette cell's menu.

#include "view/outil_fleche.h"
#include "foundation/touches.h"  // touche
#include "framework/messages_prives.h"
#include "view/information_de_la_selection.h"  // the named point under the arrow
#include "view/regles_des_points.h"             // Rechercher_combien_de_regles_sont_definies_pour_ce_point

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/symboles_des_poignees.h"  // the dot and marker switches
#include "foundation/utile.h"                  // angle_radian
#include "foundation/utile_text.h"             // Affiche_une_pastille
#include "model/calque.h"                      // TCalque
#include "model/col_plan.h"                    // tcol_plan
#include "model/col_rules.h"                   // Tcol_rules
#include "model/font_ob2.h"                    // elementlist
#include "model/noeuds_chemin.h"               // TestNode
#include "model/tformedk.h"                    // tformedk_demisphere
#include "model/tforme_dessin.h"               // Tforme_dessin
#include "model/tforme_textes.h"               // tforme_text
#include "model/tool_defaults.h"               // couleur_des_bulles_jaunes
#include "model/wformes.h"                     // TForme
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"           // Disque_window_Aide
#include "model/disque_window_base_globals.h"   // extension_des_poignees: H2
#include "model/document_de_la_fenetre.h"       // regles_de_la_fenetre
#include "foundation/table_des_chaines.h"           // Texte_de_la_chaine
#include "foundation/trec_pref.h"                   // trec_pref
#include "framework/status_line.h"             // the status line
#include "framework/wmain_services.h"                   // MainWindow_selection_changer, wmain_MainWindow_invalidate
#include "foundation/wmain_state.h"                 // interface_sombre
#include "model/positionnement_fwd.h"          // positionnement_afficher
#include "model/view_mapping.h"                 // map_mode, my_lptodp, my_dptolp, Quel_est_cette_distance
#include "foundation/marqueurs.h"            // demi_taille_point_controle
#include "view/disque_window.h"             // Disque_window, rendu_choisi, show_la_selection
#include "view/fenetre_des_calques.h"       // Remplir_la_fenetre_des_calques
#include "view/outil_fleche_etat.h"
#include "view/outil_fleche_services.h"  // Tiroir_sous_le_pointeur: the cupboard marks its drawer
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Turns mouse events into selections, drags and hover feedback, with the member depla naming what
// the pointer is acting on. move redoes the hit test on each hover and lets later steps refine
// depla, then sets cursor and status text. down settles depla in stages and stores the anchor,
// offset and proportion taken at the press. up ends the press and handles a click on stacked
// elements or other layers. Hover marks are painted straight onto the window, so their positions
// are remembered and the effacer methods remove them by invalidating those areas.
constexpr WPARAM kMK_SHIFT = 0x0004, kMK_CONTROL = 0x0008;

// A COLORREF holds its bytes as blue, green, red, so 0x099CFB is red FB, green 9C, blue 09: an
// orange. GDI+ wants them the other way round, hence the three extractions.
Gdiplus::Color argb(std::uint8_t a, COLORREF c) { return Gdiplus::Color(a, GetRValue(c), GetGValue(c), GetBValue(c)); }

// Shift of the drawing area: MK_SHIFT while the right Shift key is up.
bool maj(const twmsg& ev) { return (ev.msg.WParam & kMK_SHIFT) != 0 && !touche(VK_RSHIFT); }
// Reads the key state carried by the mouse message, that is, at the moment of the event, not the
// state when the handler happens to run.
bool ctrl(const twmsg& ev) { return (ev.msg.WParam & kMK_CONTROL) != 0; }

// These four range tests depend on the order of the tsur enumerators. A value inserted inside or
// moved out of a range changes which branches of down, up and move it reaches.
bool est_un_coin(tsur s) { return s >= TSur_haut_gauche && s <= TSur_bas_droit; }
bool est_un_cote(tsur s) { return s >= TSur_millieu_haut && s <= TSur_millieu_droit; }
bool est_une_barre(tsur s) { return s >= TSur_depla_gauche && s <= TSur_depla_bas; }
bool est_organigramme(tsur s) { return s >= Tsur_organigrame_gauche && s <= Tsur_organigrame_bas; }

// Null when the event has no drawing, as well as when the drawing has no active layer; callers
// test the result before using it.
TCalque* calque_actif(const twmsg& ev) { return ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr; }

// The handle size of the marks in twips of the view: the control-point size
// preference, at least what the view's handles measure. Computed here, and
// never written back into the shared size.
std::int32_t H_des_marques() {
  // Example: a preference of 90 with taille_poignee_2 at 60 gives 120. The final 1 keeps the mark
  // size positive even if both settings are zero.
  return std::max<std::int32_t>({trec_pref.edit_taille_point_controle, 2 * taille_poignee_2, 1});
}

// Sent synchronously; without a status window the message is simply dropped.
void envoyer_au_status(std::int32_t id) {
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(id), 0);
}

// A context of the drawing window in twips, drawing in copy mode.
HDC contexte_copie(const twmsg& ev) {
  // The caller must give a non-null result back with ReleaseDC. Since the pen mode is copy and not
  // exclusive-or, drawing a mark twice does not remove it: marks go away only when their area is
  // invalidated and repainted.
  if (ev.receiver == nullptr) return nullptr;
  HDC dc = GetDC(ev.receiver);
  if (dc == nullptr) return nullptr;
  map_mode(dc, client, ev.origine, ev.zoom_coef);
  SetROP2(dc, R2_COPYPEN);
  return dc;
}

// Twips of one device pixel in the event's view.
std::int32_t twips_par_pixel(const twmsg& ev) {
  // Measures the zoom by converting two points one pixel apart. The result is at least 1, which
  // matters because it is used as a divisor and as a pen width factor.
  TPoint t[2] = {{0, 0}, {1, 0}};
  my_dptolp(ev.receiver, t, 2);
  return std::max<std::int32_t>(1, std::abs(t[1].x - t[0].x));
}

TPoint sur_le_segment(TPoint a, double K, double l) {
  // The point at distance l from a in direction K. The sine is subtracted because y grows
  // downwards: K = pi / 2 and l = 100 gives the point 100 above a. A negative l goes backwards
  // along the line.
  return TPoint{a.x + std::int32_t(std::nearbyint(std::cos(K) * l)), a.y - std::int32_t(std::nearbyint(std::sin(K) * l))};
}

// The right and bottom edges are outside, so zones tested with it need one extra unit there to
// include them.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

std::string groupe_par_points(std::int64_t n) { return Unit_status::textes::grouper_par_points(n); }

}  // namespace

// With rules on the point the text shows their number, otherwise its index: 2 rules give "#2",
// while no rule at index 4 gives "i:4". A null name leaves the text ending in a space.
std::string Texte_du_point_survole(TPoint absolu, std::int32_t regles, std::int32_t index, const char* nom) {
  return Quel_est_cette_distance(double(absolu.x), false, 2) + " " + Quel_est_cette_distance(double(absolu.y), false, 2) +
         " " + (regles > 0 ? "#" + std::to_string(regles) : "i:" + std::to_string(index)) + " " +
         (nom != nullptr ? nom : "");
}

// ---- construction ----------------------------------------------------------------------

Toutil_fleche::Toutil_fleche(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                             std::int32_t message, std::uint16_t help)
    : Toutil_scan(owner, x, y, w, h, message, help) {
  cot_show = false;
  depla_show = false;
  extra_cercle = false;
  wforme_magic_plot = nullptr;
  const std::int32_t H = trec_pref.edit_taille_point_controle;
  // Pen widths are fixed from the preference as it stands at construction. Here the division is
  // done on reals, while the orange pen below halves the integer first: for H = 45 the widths are
  // 15 and 22.
  green_pencil = std::make_unique<Gdiplus::Pen>(argb(72, 0x00FF00), Gdiplus::REAL(H) / 3);
  orange_pencil = std::make_unique<Gdiplus::Pen>(argb(172, 0x099CFB), Gdiplus::REAL(H / 2));
  cyan_pencil = std::make_unique<Gdiplus::Pen>(argb(255, 0xFFFF00), 6.0f);
  pencil_cross_lasso_rose = std::make_unique<Gdiplus::Pen>(argb(200, 0x6075F9), 10.0f);
  fleche_normal_pencil = std::make_unique<Gdiplus::Pen>(argb(255, 0x8080FF), 136.0f);
  brush_d_approche = std::make_unique<Gdiplus::SolidBrush>(argb(156, 0x00FFFF));
  brush_evelene_lasso_rouge = std::make_unique<Gdiplus::SolidBrush>(argb(196, 0x0000FF));
  brush_evelene = std::make_unique<Gdiplus::SolidBrush>(argb(128, 0xA0A0F0));
  // Plain GDI handles, unlike the GDI+ objects above that unique_ptr frees, so the destructor has
  // to delete these three by hand.
  pencil_orange_with_dot = CreatePen(PS_DOT, 1, 0x099CFB);
  apencil_la_plus_courte = CreatePen(PS_SOLID, 20, 0x099CFB);
  apencil_tendance = CreatePen(PS_SOLID, 12, 0xFF00FF);
}

Toutil_fleche::~Toutil_fleche() {
  DeleteObject(pencil_orange_with_dot);
  DeleteObject(apencil_la_plus_courte);
  DeleteObject(apencil_tendance);
}

void Toutil_fleche::oublier_les_elements() {
  Toutil_scan::oublier_les_elements();
  // These are borrowed pointers into the drawing. They must be cleared when elements go away,
  // because a later hover or drag would otherwise follow them to an element that no longer exists.
  apoint = nullptr;
  wforme_magic_plot = nullptr;
  with_une_forme_pour_cotation_des_pastilles_jaunes = nullptr;
  une_forme_selected = nullptr;
}

// ---- press ------------------------------------------------------------------------------

void Toutil_fleche::down(twmsg& ev) {
  // depla is settled in stages after this call. Several later stages act only while it is still
  // TSur_rien, so their order is the priority: element under the point, handles of the selection,
  // pick, pan, then lasso.
  Toutil_scan::down(ev);
  const bool shift = maj(ev), control = ctrl(ev);
  tcol_plan* d = ev.col_dessin;
  TCalque* c = calque_actif(ev);
  const TPoint p = ev.point;

  // 2. A press inside an element's frame picks the topmost one and moves it.
  choisi_a_l_appui = false;
  // Scans from the highest index down, so the first hit is the topmost element. Shift is left out
  // because a Shift press adds to the selection in stage 5, whereas this stage replaces it.
  if (!shift && depla == TSur_rien && c != nullptr) {
    for (std::int32_t i = c->count() - 1; i >= 0; --i) {
      TForme* f = c->forme(i);
      if (f == nullptr || !f->inPt(p)) continue;
      c->vide_selection();
      c->addindex(i);
      depla = TSur_total;
      // Remembered until the release: up must not treat this press as a click on an existing
      // selection and move on to the next element.
      choisi_a_l_appui = true;
      break;
    }
  }
  // 3. Otherwise the handles of the selection answer.
  if (depla == TSur_rien) depla = sur_select_ou_organigramme(ev);
  // 4.
  is_memoriser = false;
  // Stays true from the press until up clears it.
  outil_fleche_en_deplacement = true;
  // 5. A plain click on nothing, or a Shift click, picks (or adds) the element under the point.
  if ((!control && depla == TSur_rien) || shift) {
    const bool trouve =
        d != nullptr && d->is_selection(p, shift, options_outil_fleche.recherche_multi_calques);
    // Read again because is_selection can change the active layer; the count below must come from
    // the layer that was hit.
    c = calque_actif(ev);
    // The layer hit is the active one now (another one with the search in
    // every layer): the open layer window's list shows it.
    if (trouve) Remplir_la_fenetre_des_calques();
    // The count is announced for none or several selected elements, not for exactly one.
    if (trouve && c != nullptr && c->count_sel() != 1) Afficher_le_nombre_d_element_selectionner(ev, -1);
    // The element has just been picked here, so the release must not cycle to another one under
    // the same point.
    boucle = false;
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  } else {
    // An element this press has just picked is not cycled away at the
    // release: the cycle's last resort, the outline pick, finds nothing
    // inside an unfilled shape and emptied the selection the press made.
    boucle = !choisi_a_l_appui;
  }
  // 6. On empty paper with nothing selected: pan.
  if (depla == TSur_rien && c != nullptr && c->count_sel() == 0 && !control) {
    // pan_point is in screen pixels, unlike the other points kept here, which are in the drawing's
    // twips. Screen coordinates do not shift when the view scrolls under the pointer.
    depla = TSur_pan;
    POINT s{0, 0};
    GetCursorPos(&s);
    pan_point = s;
  }
  // 7.
  if (est_organigramme(depla)) outil_fleche_cote_organigramme = depla;
  // Reached with Ctrl held on empty paper, which the pan stage above left alone. Shift then
  // chooses the circle instead of the lasso. The preference switches both off.
  if (depla == TSur_rien && !trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris &&
      control)
    depla = shift ? TSur_circle : TSur_lasso;
  // 8.
  deja = false;
  // Starting state for the drag: no preview is on screen yet and the pointer is not over another
  // window.
  sur_l_autre = false;
  point_actuel = TPoint{-1, -1};
  vrai_point_depart = p;
  // 9. The selection frame at the press.
  TRect f{0, 0, 0, 0};
  if (c != nullptr) {
    // A snapshot of the selected text's size, percentage, frame and width at the press, before a
    // drag can alter them.
    if (auto* t = dynamic_cast<tforme_text*>(c->last_selection())) {
      hauteur_typo = t->af.raf.taille;
      pourcent_typo = t->af.raf.pourcent;
      rectangle_de_typo = t->rect;
      la_largeur_precedente = t->la_largeur();
    }
  }
  if (d != nullptr) {
    d->cherche_le_cadre();
    // The layer's frame is copied to the drawing's so that both agree at the press. Without a
    // frame f stays all zero, the height test further down sees 0 and propo_facteur becomes 0.
    if (c != nullptr && c->rect_select != nullptr && d->rect_select != nullptr) {
      d->rect_select->rect = c->rect_select->rect;
      f = c->rect_select->rect;
    }
  }
  const std::int32_t L = f.left, T = f.top, R = f.right, B = f.bottom;
  // 10. What each mode keeps.
  switch (depla) {
    case TSur_total:
    case TSur_courbe:
    case TSur_depla_gauche:
    case TSur_depla_droit:
    case TSur_depla_haut:
    case TSur_depla_bas:
    case TSur_deplacement_une_ligne:
      // For the moving modes un_point is the press itself and point_depart the frame's top left
      // corner.
      un_point = p;
      point_depart = TPoint{L, T};
      outil_fleche_deplacement_rapide = trec_pref.deplacer_en_contour != 0;
      break;
    case TSur_haut_gauche:
      // For a corner, point_depart is the opposite corner, which stays put, and offset_move is how
      // far the press was from the grabbed corner. With a frame from (100,100) to (500,300)
      // pressed at (104,97), they are (500,300) and (4,-3). The other three corners follow the
      // same pattern.
      point_depart = TPoint{R, B};
      offset_move = TPoint{p.x - L, p.y - T};
      break;
    case TSur_haut_droit:
      point_depart = TPoint{L, B};
      offset_move = TPoint{p.x - R, p.y - T};
      break;
    case TSur_bas_gauche:
      point_depart = TPoint{R, T};
      offset_move = TPoint{p.x - L, p.y - B};
      break;
    case TSur_bas_droit:
      point_depart = TPoint{L, T};
      offset_move = TPoint{p.x - R, p.y - B};
      break;
    case TSur_millieu_haut:
      // A side handle moves along one axis, so only that component of offset_move is written; the
      // other keeps whatever it held before and has no meaning in these modes.
      point_depart = TPoint{R, B};
      offset_move.y = p.y - T;
      break;
    case TSur_millieu_bas:
      point_depart = TPoint{L, T};
      offset_move.y = p.y - B;
      break;
    case TSur_millieu_gauche:
      point_depart = TPoint{R, B};
      offset_move.x = p.x - L;
      break;
    case TSur_millieu_droit:
      point_depart = TPoint{L, T};
      offset_move.x = p.x - R;
      break;
    case TSur_point_ligne:
      aforme = d != nullptr ? dynamic_cast<Tforme_dessin*>(d->last_selection()) : nullptr;
      apoint = aforme != nullptr ? dynamic_cast<TestNode*>(aforme->sur_lequel(p)) : nullptr;
      if (apoint != nullptr) {
        begin_point = TPoint{apoint->x, apoint->y};
        // Node coordinates are relative to the path's origin, so both are taken off the press
        // point. Path at (1000,1000), node at (50,20) and press at (1053,1018) give an offset of
        // (3,-2).
        offset_move = TPoint{p.x - apoint->x - aforme->x, p.y - apoint->y - aforme->y};
      }
      break;
    case TSur_lasso:
    case TSur_circle:
      point_depart = p;
      break;
    case TSur_rectarond:
      aforme = d != nullptr ? dynamic_cast<Tforme_dessin*>(d->last_selection()) : nullptr;
      offset_move = p;
      if (aforme != nullptr) {
        // The corner size and the extents are read back from the nodes: with node 2 at (900,100),
        // rectarond_c is 100 and rectarond_lx is 1000. Each node is tested because the path may be
        // too short to have it.
        if (TestNode* n2 = aforme->Get_elements()->noeud(2)) {
          rectarond_c = n2->y;
          rectarond_lx = n2->x + n2->y;
        }
        if (TestNode* n4 = aforme->Get_elements()->noeud(4)) rectarond_ly = n4->y;
      }
      break;
    case Tsur_rotation_bitmap:
      // Sent, not posted, so the receiver has dealt with the command before the proportion and
      // cursor are set below.
      if (c != nullptr && c->count_sel() > 1 && ev.receiver != nullptr) SendMessageA(ev.receiver, WM_COMMAND, 1200, 0);
      break;
    default:
      break;
  }
  // 11. The proportion of the frame for the corner handles.
  // A horizontal line's frame comes out one twip high: proportional drags
  // of such a frame would multiply the movement by its length.
  const std::int32_t hauteur = B - T;
  if (hauteur <= 1) {
    propo_facteur = 0.0;
  } else if (est_un_coin(depla)) {
    // Width over height: a 400 by 200 frame gives 2. The sign is reversed for the top right and
    // bottom left handles, because along that diagonal x grows while y shrinks.
    propo_facteur = double(R - L) / double(hauteur);
    if (depla == TSur_haut_droit || depla == TSur_bas_gauche) propo_facteur = -propo_facteur;
  }
  // 12. The cursor of the drag.
  const char* curseur = "IDC_SIZEALL";
  // Modes not listed keep the size-all cursor; TSur_rien passes null, which asks for no particular
  // one.
  switch (depla) {
    case TSur_rien: curseur = nullptr; break;
    case TSur_lasso: curseur = "CURSOR_UP_LEFT_ZOOM"; break;
    case TSur_circle: curseur = "CURSOR_MOVESMALL"; break;
    case TSur_rectarond: curseur = "CURSOR_RECAROND"; break;
    case TSur_pan: curseur = "CURSOR_HAND"; break;
    case Tsur_rotation_bitmap: curseur = "CURSOR_ROTATION"; break;
    case TSur_point_ligne: {
      // Local copies are passed, so whatever the call does to its arguments, aforme and apoint
      // keep the node found at the press. The return skips the general cursor call below, which
      // would replace the one chosen here.
      std::int32_t index = -1;
      Tforme_dessin* forme = aforme;
      TestNode* noeud = apoint;
      Setcursor_pointligne(ev, forme, noeud, index);
      return;
    }
    default: break;
  }
  curseur_de_la_classe(ev.receiver, curseur);
}

// ---- click without movement ------------------------------------------------------------

void Toutil_fleche::up(twmsg& ev) {
  // Cleared before the base class runs, so whatever that triggers already sees the drag as
  // finished.
  outil_fleche_en_deplacement = false;
  TOutils::up(ev);
  tcol_plan* d = ev.col_dessin;
  TCalque* c = calque_actif(ev);
  const TPoint p = ev.point;
  // 2. A click on the selection picks the next element whose frame holds the
  // point. A press that has just picked the topmost element is a click on
  // that element, not on the selection: going on to the next one made a
  // click on a picture over a group select the group.
  if ((depla == TSur_total || depla == TSur_courbe) && !choisi_a_l_appui && c != nullptr) {
    // The current first selection is noted before the selection is emptied, so it can be skipped.
    // With A, B and C stacked in that order and C selected, the scan from the top passes over C
    // and selects B.
    TForme* premier = c->first_selection();
    for (std::int32_t i = c->count() - 1; i >= 0; --i) {
      TForme* f = c->forme(i);
      if (f == nullptr || f == premier || !f->inPt(p)) continue;
      c->vide_selection();
      c->addindex(i);
      // Changing the mode also keeps the later cycling step, which wants TSur_total, from moving
      // the selection a second time on the same click.
      depla = TSur_courbe;
      break;
    }
  }
  // 3.
  if (est_organigramme(depla) && ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, 10627, 0);
  // 4. A Ctrl click with the layer search on: the first layer with an element under the point.
  bool multi = false;
  if (depla == TSur_lasso && !options_outil_fleche.selectionner_sur_le_calque_actif && d != nullptr) {
    std::int32_t position = -1;
    // k is the index of the layer that was hit, or negative when nothing was found; position is
    // filled in for use below.
    const std::int32_t k = d->is_selection_multicalque(p, position);
    if (k >= 0) {
      multi = true;
      // The active layer is switched before the message is sent, so the receiver already finds the
      // new one.
      d->index_actif = k;
      if (options_outil_fleche.colorier_le_calque_trouve) {
        // Two passes: all layers are set to 2 first, then the one found is set back to 1. The
        // reverse order would lose the mark on the found layer.
        for (std::int32_t i = 0; i < d->compte_tout_les_plans(); ++i)
          if (TCalque* l = d->calque(i)) l->visible = 2;
        if (TCalque* l = d->calque(k)) l->visible = 1;
      }
      if (ev.receiver != nullptr) SendMessageA(ev.receiver, WMP_CALQUE_TROUVE, 1, 0);
      c = d->calque(k);
      // position counts from the top of the layer while element indices count from the bottom:
      // with 10 elements, position 2 is index 7. The range and selection tests then avoid a bad
      // index and a double entry.
      const std::int32_t i = c != nullptr ? c->count() - 1 - position : -1;
      if (i >= 0 && !c->Cet_element_est_selected(i)) c->addindex(i);
      cherche_le_cadre_surface(ev);
      effacer_cercle_jaune(ev, true);
      effacer_case_deplacement(ev);
      if (ev.receiver != nullptr) SendMessageA(ev.receiver, WMP_SELECTION_CHANGER, 0, 0);
      my_invalidaterect(ev);
    }
  }
  if (!multi) {
    // 5. A second click on a stack picks the next element under the point.
    if (depla == TSur_total && boucle && c != nullptr) c->is_selection_boucle(p, maj(ev));
    // The hand cursor of the pan is replaced at once, without waiting for the next mouse move.
    if (depla == TSur_pan) {
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      curseur_de_la_classe(ev.receiver, nullptr);
    }
    // Forced, so the dot's area is repainted even when the hover search considers it still valid.
    effacer_cercle_jaune(ev, true);
    effacer_case_deplacement(ev);
  }
  // 6.
  curseur_de_la_classe(ev.receiver, nullptr);
  // The selection may have changed in any of the steps above, so its frame is worked out again
  // before the window is repainted.
  if (d != nullptr) d->cherche_le_cadre();
  wmain_MainWindow_invalidate();
}

// ---- hover -----------------------------------------------------------------------------

bool Toutil_fleche::sur_un_element(twmsg& ev) {
  TCalque* c = calque_actif(ev);
  if (c == nullptr) return false;
  // Stops at the first hit in index order. An element that is already the whole selection is
  // passed over, so resting on it does not announce a change on each mouse move, and another one
  // under the pointer can still be found. True means the selection really changed.
  for (std::int32_t i = 0; i < c->count(); ++i) {
    TForme* f = c->forme(i);
    double distance = 0;
    if (f == nullptr || !f->Is_selection(ev.point, distance)) continue;
    if (c->count_sel() == 1 && c->Cet_element_est_selected(i)) continue;  // already the only one
    c->vide_selection();
    c->addindex(i);
    wmain_MainWindow_invalidate();
    MainWindow_selection_changer();
    return true;
  }
  return false;
}

tsur Toutil_fleche::sur_select_ou_organigramme(twmsg& ev) {
  // The GDI+ view paints four discs beside a single selected path, at
  // distances in pixels (4H above, 2H below, 3H left, 1.5H right); the
  // shape's hit test looks for its flow-chart handles elsewhere, in twips,
  // so at most zooms a press on a disc found nothing and deselected. The
  // discs answer where they are seen, a pixel more than their radius.
  TCalque* c = calque_actif(ev);
  auto* f = c != nullptr && c->count_sel() == 1 ? dynamic_cast<Tforme_dessin*>(c->last_selection()) : nullptr;
  // The discs are tested under the conditions in which they are expected to be visible: one
  // selected path, GDI+ rendering and the selection shown. A missing Disque_window counts as
  // shown. In other cases the ordinary hit test decides.
  const bool discs = f != nullptr && ev.receiver != nullptr &&
                     TDisque_window_base::rendu_choisi() == TRendu::gdiplus &&
                     (Disque_window == nullptr || Disque_window->show_la_selection);
  if (discs) {
    TPoint coins[2] = {{f->rect.left, f->rect.top}, {f->rect.right, f->rect.bottom}};
    my_lptodp(ev.receiver, coins, 2);
    // The corners are sorted after conversion, so the side tests do not depend on the order in
    // which the frame or the mapping gives them.
    const double l = std::min(coins[0].x, coins[1].x), r = std::max(coins[0].x, coins[1].x);
    const double t = std::min(coins[0].y, coins[1].y), b = std::max(coins[0].y, coins[1].y);
    // The discs' size in pixels, as the GDI+ paint gave them (the handle
    // size of the hit tests is in twips).
    const double H = Demi_poignee_en_pixels();
    const double mx = (l + r) / 2, my = (t + b) / 2;
    // The 16-bit halves are read as signed: left of the client area 0xFFFB must be -5, not 65531.
    const double px = std::int16_t(LOWORD(ev.msg.LParam)), py = std::int16_t(HIWORD(ev.msg.LParam));
    struct Disque {
      double x, y;
      tsur cote;
    };
    // Worked case in pixels with H = 8 and a frame from (100,50) to (300,150): the discs lie at
    // (200,18), (200,166), (76,100) and (312,100), and each answers within 6 pixels.
    const Disque disques[] = {{mx, t - 4 * H, Tsur_organigrame_haut},
                              {mx, b + 2 * H, Tsur_organigrame_bas},
                              {l - 3 * H, my, Tsur_organigrame_gauche},
                              {r + 1.5 * H, my, Tsur_organigrame_droit}};
    const double rayon = H / 2 + 2;
    for (const Disque& d : disques)
      if (std::hypot(px - d.x, py - d.y) <= rayon) return d.cote;
  }
  return sur_select(ev);
}

void Toutil_fleche::Effacer_ce_rectangle(twmsg& ev, const TRect& r) {
  if (ev.receiver == nullptr) return;
  TPoint t[2] = {{r.left, r.top}, {r.right, r.bottom}};
  my_lptodp(ev.receiver, t, 2);
  // Corners are sorted and 1 is added because a RECT leaves out its right and bottom edges. TRUE
  // asks for the background to be erased too.
  RECT e{std::min(t[0].x, t[1].x), std::min(t[0].y, t[1].y), std::max(t[0].x, t[1].x) + 1,
         std::max(t[0].y, t[1].y) + 1};
  InvalidateRect(ev.receiver, &e, TRUE);
}

void Toutil_fleche::effacer_cercle_jaune(twmsg& ev, bool force) {
  // old_point_jaune is where the dot was painted and tempo_cot_centre_segment is the one found
  // last. Unforced, the erase happens only when a dot is shown and the two differ. The hover
  // search calls this before looking again, so a change found in one pass is erased, and the new
  // dot painted, in the next.
  const bool ailleurs = old_point_jaune.x != tempo_cot_centre_segment.x || old_point_jaune.y != tempo_cot_centre_segment.y;
  if (!force && !(cot_show && ailleurs)) return;
  if (ev.receiver != nullptr) {
    const std::int32_t m = H_des_marques() + extension_des_poignees;
    TPoint t[2] = {{old_point_jaune.x - m, old_point_jaune.y - m}, {old_point_jaune.x + m, old_point_jaune.y + m}};
    my_lptodp(ev.receiver, t, 2);
    // One pixel of margin on each side, plus one more at the right and bottom for the edges a RECT
    // excludes.
    RECT e{std::min(t[0].x, t[1].x) - 1, std::min(t[0].y, t[1].y) - 1, std::max(t[0].x, t[1].x) + 2,
           std::max(t[0].y, t[1].y) + 2};
    InvalidateRect(ev.receiver, &e, FALSE);
  }
  // Clearing this is what allows the hover search to paint a dot again.
  cot_show = false;
}

void Toutil_fleche::effacer_case_deplacement(twmsg& ev) {
  if (ev.receiver != nullptr) {
    // Twice the mark size, because the rotation arc has a radius of 2 H and would otherwise leave
    // its rim on screen. The four positions are the ones stored by the last marker search, and
    // they are invalidated whether or not each marker was painted.
    const std::int32_t m = 2 * std::max(extension_des_poignees, H_des_marques());
    for (const TPoint& q : {position_point_depla_ligne, position_point_parra_ligne, position_point_rotation_ligne,
                            position_point_perpendiculaire_ligne}) {
      TPoint t[2] = {{q.x - m, q.y - m}, {q.x + m, q.y + m}};
      my_lptodp(ev.receiver, t, 2);
      RECT e{std::min(t[0].x, t[1].x) - 1, std::min(t[0].y, t[1].y) - 1, std::max(t[0].x, t[1].x) + 2,
             std::max(t[0].y, t[1].y) + 2};
      InvalidateRect(ev.receiver, &e, FALSE);
    }
  }
  depla_show = false;
}

void Toutil_fleche::Affiche_une_pastille(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t dedans,
                                        std::uint32_t dehors) {
  // Sized like the other marks but capped at 256. The leading :: in the call below is essential:
  // it reaches the global function, while the bare name would find this method.
  const std::int32_t D = std::min<std::int32_t>(256, std::max(extension_des_poignees, H_des_marques()));
  ::Affiche_une_pastille(dc, x, y, D, D, dedans, dehors, 200, 224);
}

// Finds the window under the pointer during a drag. The result is non-null for a cupboard window
// or one of the same class as the receiver; anything else, including a failed class lookup, gives
// null.
HWND Toutil_fleche::getpt_window(twmsg& ev) {
  // Read as signed values, since a drag can leave the client area to the left or above;
  // ClientToScreen then makes them fit WindowFromPoint.
  POINT p{std::int16_t(LOWORD(ev.msg.LParam)), std::int16_t(HIWORD(ev.msg.LParam))};
  if (ev.receiver != nullptr) ClientToScreen(ev.receiver, &p);
  HWND w = WindowFromPoint(p);
  if (w == nullptr) return nullptr;
  char nom[1024] = {0};
  if (GetClassNameA(w, nom, sizeof nom) == 0) return nullptr;
  if (std::string(nom) == "WinCorvaarmoireIcon") {
    // The cupboard marks the drawer under the pointer, so that the user
    // sees where the selection would go before letting it go there.
    if (Tiroir_sous_le_pointeur != nullptr) Tiroir_sous_le_pointeur(w);
    return w;
  }
  char mien[1024] = {0};
  if (ev.receiver == nullptr || GetClassNameA(ev.receiver, mien, sizeof mien) == 0) return nullptr;
  // The receiver's own window has the same class, so it can be returned too; a caller wanting
  // another drawing must compare.
  return std::string(nom) == mien ? w : nullptr;
}

// Looks for the yellow dot first and the line markers after it, paints what it finds and changes
// depla when the pointer is on one of them. When nothing is hit depla stays as move left it, so
// the caller can rely on it for the cursor.
void Toutil_fleche::chercher_la_pastille_et_les_marques(twmsg& ev) {
  const Tsymboles_des_poignees& s = symboles_des_poignees;
  tcol_plan* d = ev.col_dessin;
  if (d == nullptr) return;
  const std::int32_t H = H_des_marques();
  // 1., 2. The yellow dimension dot.
  effacer_cercle_jaune(ev, false);
  if (s.pastille && s.pastille_de_cotation && trec_pref.bool_check_afficher_les_bulles_jaunes) {
    T2DPOINT dot{}, a{}, b{};
    TKind_of_Cotation genre = KOC_Segment;
    Tforme_dessin* forme = nullptr;
    std::int32_t i1 = 0, i2 = 0;
    // The results go into locals and reach the members only on success, so a failed search leaves
    // the last dot's data alone.
    if (d->sur_cotation_souris(T2DPOINT{ev.point.x, ev.point.y}, dot, a, b, genre, forme, i1, i2)) {
      tempo_cot_centre_segment = dot;
      cot_debut_segment = a;
      cot_fin_segment = b;
      Kind_of_Cotation = genre;
      with_une_forme_pour_cotation_des_pastilles_jaunes = forme;
      index_sur_la_pastille_jaune_precedante = i1;
      index_sur_la_pastille_jaune = i2;
      // Painted once, then left until effacer_cercle_jaune clears cot_show; otherwise the
      // half-transparent disc would be drawn over itself on each mouse move.
      if (!cot_show) {
        cot_show = true;
        cot_centre_segment = dot;
        if (HDC dc = contexte_copie(ev)) {
          std::uint32_t dedans = couleur_des_bulles_jaunes, dehors = 0xFF0000;
          // Circles and diameters swap the scheme: red with a cyan ring instead of the default
          // blue ring, in COLORREF byte order.
          if (genre == KOC_cercle || genre == KOC_Diametre) {
            dedans = 0x0000FF;
            dehors = 0xFFFF00;
          } else if (genre != KOC_Segment) {
            // A quarter: green ringed by the first quarter-dot switch's
            // colour or the second's; with neither, a plain disc.
            const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
            const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
            dedans = varlen || zorid ? 0x00FF00 : 0x00FFFF;
            dehors = varlen ? 0x6075F9 : 0x00FFFF;
          }
          Affiche_une_pastille(dc, dot.x, dot.y, dedans, dehors);
          ReleaseDC(ev.receiver, dc);
        }
        old_point_jaune = dot;
        deja = false;
      }
    }
  }
  // 3. The dot of the selected path under the pointer.
  TForme* a_tester = une_forme_selected != nullptr ? une_forme_selected : d->first_selection();
  if (auto* chemin = dynamic_cast<Tforme_dessin*>(a_tester)) {
    (void)chemin;
    // The reach is three mark sizes round the dot's centre: with H = 120, anything nearer than 360
    // twips counts. cot_centre_segment is the dot as painted, not the latest one found.
    if (s.pastille && s.pastille_de_cotation && cot_show &&
        std::hypot(double(ev.point.x) - cot_centre_segment.x, double(ev.point.y) - cot_centre_segment.y) < 3.0 * H) {
      outil_fleche_message_de_ligne = true;
      envoyer_au_status(2222);
      if (trec_pref.bool_check_afficher_les_bulles_jaunes) depla = TSur_cotation;
      return;  // the segment markers follow only off the dot
    }
  }
  // 4. The four markers of a long straight segment.
  TPoint A{0, 0}, B{0, 0};
  Tforme_dessin* chemin = nullptr;
  if (!d->is_sur_un_segment_de_droite(ev.point, A, B, chemin)) return;
  depla_debut_segment = A;
  depla_fin_segment = B;
  wforme_magic_plot = chemin;
  const double L = std::hypot(double(B.x) - A.x, double(B.y) - A.y);
  // The length is compared in device pixels, so zooming in brings markers to a short line. At 15
  // twips per pixel the segment must be longer than 1800 twips. Shorter ones leave the stored
  // marker positions untouched.
  if (L / twips_par_pixel(ev) <= 120.0) return;
  const double K = angle_radian(A.x, A.y, B.x, B.y);
  // The markers divide the line unevenly: on a segment of 6000 twips they sit at 1000, 2000, 4000
  // and 5000 from A, which leaves the middle free.
  position_point_depla_ligne = depla_point = sur_le_segment(A, K, L / 6);
  position_point_parra_ligne = parra_point = sur_le_segment(A, K, L / 3);
  position_point_rotation_ligne = sur_le_segment(A, K, 2 * L / 3);
  position_point_perpendiculaire_ligne = sur_le_segment(A, K, 5 * L / 6);
  if (!s.pastille) return;
  // Is there a rule on the line's first node? Then the line does not move alone.
  bool regle_sur_le_debut = false;
  if (chemin != nullptr) {
    // A node without a name cannot be looked up among the rules, so it counts as having none.
    TestNode* n0 = chemin->Get_elements()->noeud(0);
    Tcol_rules* regles = regles_de_la_fenetre();
    if (n0 != nullptr && regles != nullptr && n0->relational_name[0] != '\0')
      regle_sur_le_debut = regles->Une_regle_pour_ce_point(n0->relational_name);
  }
  // May be null. The markers are then not painted, but their zones are still worked out below,
  // which is why the drawing steps test dc themselves.
  HDC dc = contexte_copie(ev);
  const std::int32_t px = twips_par_pixel(ev);
  // Two device pixels wide at any zoom, since the context measures in twips.
  HPEN rose = CreatePen(PS_SOLID, 2 * px, 0x6075F9);
  HGDIOBJ ancien = dc != nullptr ? SelectObject(dc, rose) : nullptr;
  HGDIOBJ brosse = dc != nullptr ? SelectObject(dc, GetStockObject(NULL_BRUSH)) : nullptr;
  auto trait = [&](TPoint a, TPoint b) {
    if (dc == nullptr) return;
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
  };
  // The square is withheld when a rule holds the line's start. The hit test at the end repeats
  // this condition, so a marker that is not offered cannot be grabbed.
  if (s.pastille_de_deplacement && !regle_sur_le_debut && dc != nullptr) {
    HPEN bord = CreatePen(PS_SOLID, 2 * px, interface_sombre ? 0xFFFF00 : 0xFF0000);
    HBRUSH rouge = CreateSolidBrush(0x0000FF);
    HGDIOBJ p0 = SelectObject(dc, bord), b0 = SelectObject(dc, rouge);
    Rectangle(dc, depla_point.x - H, depla_point.y - H, depla_point.x + H, depla_point.y + H);
    SelectObject(dc, p0);
    SelectObject(dc, b0);
    DeleteObject(bord);
    DeleteObject(rouge);
    depla_show = true;
  }
  const std::int32_t D = H;
  TRect zone_parallele{0, 0, 0, 0};
  {
    // Two strokes of 1.3 D along the line, D on either side of it.
    const double n = K + M_PI / 2;
    // For a horizontal line and D = 100, c1 and c2 are 100 above and 100 below the marker, and
    // each stroke runs from -65 to +65 along the line.
    TPoint c1 = sur_le_segment(parra_point, n, D), c2 = sur_le_segment(parra_point, n + M_PI, D);
    TPoint e[4] = {sur_le_segment(c1, K, -0.65 * D), sur_le_segment(c1, K, 0.65 * D), sur_le_segment(c2, K, -0.65 * D),
                   sur_le_segment(c2, K, 0.65 * D)};
    // The hit zone is the upright box round the four stroke ends, gap included. On a slanted line
    // it therefore covers more than the strokes.
    zone_parallele = TRect{e[0].x, e[0].y, e[0].x, e[0].y};
    for (const TPoint& q : e) {
      zone_parallele.left = std::min(zone_parallele.left, q.x);
      zone_parallele.top = std::min(zone_parallele.top, q.y);
      zone_parallele.right = std::max(zone_parallele.right, q.x);
      zone_parallele.bottom = std::max(zone_parallele.bottom, q.y);
    }
    if (s.pastille_parallele) {
      trait(e[0], e[1]);
      trait(e[2], e[3]);
      depla_show = true;
    }
  }
  const TPoint& pr = position_point_rotation_ligne;
  const std::int32_t Dr = 2 * H;
  // dans leaves out the right and bottom edges, so one pixel's worth of twips is added there.
  const TRect zone_rotation{pr.x - Dr, pr.y - Dr, pr.x + Dr + px, pr.y + Dr + px};
  if (s.pastille_rotation && dc != nullptr) {
    // An arc from K - pi/2 to K + pi/2, counter-clockwise on screen.
    POINT arc[17];
    // Seventeen points make sixteen steps of 11.25 degrees. The half circle is centred on
    // direction K, so it bulges towards the end B of the segment.
    for (std::int32_t k = 0; k <= 16; ++k) arc[k] = sur_le_segment(pr, K - M_PI / 2 + M_PI * k / 16, Dr);
    Polyline(dc, arc, 17);
    depla_show = true;
  }
  TRect zone_perpendiculaire{0, 0, 0, 0};
  {
    const TPoint& q = position_point_perpendiculaire_ligne;
    // Traces three sides of a box standing on the line. With K = 0 and D = 100, relative to q:
    // (-100,0), (-100,-100), (100,-100), (100,0). Adding q to the zone changes nothing, as it lies
    // between p1 and p4.
    TPoint p1 = sur_le_segment(q, K, -D);
    TPoint p2 = sur_le_segment(p1, K + M_PI / 2, D);
    TPoint p3 = sur_le_segment(p2, K, 2 * D);
    TPoint p4 = sur_le_segment(p3, K - M_PI / 2, D);
    zone_perpendiculaire = TRect{std::min({q.x, p1.x, p2.x, p3.x, p4.x}), std::min({q.y, p1.y, p2.y, p3.y, p4.y}),
                                 std::max({q.x, p1.x, p2.x, p3.x, p4.x}), std::max({q.y, p1.y, p2.y, p3.y, p4.y})};
    if (s.pastille_perpendiculaire) {
      trait(q, p1);
      trait(p1, p2);
      trait(p2, p3);
      trait(p3, p4);
      depla_show = true;
    }
  }
  if (dc != nullptr) {
    // The first pen and brush go back into the context before it is released, and the rose pen is
    // deleted only after that: GDI does not delete a pen still selected in a context.
    SelectObject(dc, ancien);
    SelectObject(dc, brosse);
    ReleaseDC(ev.receiver, dc);
  }
  DeleteObject(rose);
  // The hit areas, in this order.
  auto marquer = [&](tsur mode, std::int32_t texte) {
    // Replaces the TSur_rien or TSur_total that move had found; curseurs_et_messages then picks
    // the cursor from the new mode.
    depla = mode;
    outil_fleche_message_de_ligne = true;
    envoyer_au_status(texte);
  };
  const TPoint p = ev.point;
  // The first match wins, so where zones overlap on a line the move marker comes before parallel,
  // rotation and perpendicular. Its reach is a circle of 2 H, wider than the square that is drawn.
  if (s.pastille_de_deplacement && !regle_sur_le_debut &&
      std::hypot(double(p.x) - depla_point.x, double(p.y) - depla_point.y) <= 2.0 * H)
    marquer(TSur_deplacement_une_ligne, 2221);
  else if (s.pastille_parallele && p.x >= zone_parallele.left && p.x <= zone_parallele.right &&
           p.y >= zone_parallele.top && p.y <= zone_parallele.bottom)
    marquer(TSur_deplacement_parralelle, 2219);
  else if (s.pastille_rotation && dans(zone_rotation, p))
    marquer(TSur_deplacement_rotation, 2220);
  else if (s.pastille_perpendiculaire && p.x >= zone_perpendiculaire.left && p.x <= zone_perpendiculaire.right &&
           p.y >= zone_perpendiculaire.top && p.y <= zone_perpendiculaire.bottom)
    marquer(TSur_deplacement_perpendiculaire, 2218);
}

void Toutil_fleche::marquer_la_poignee_du_milieu(twmsg& ev) {
  // Does nothing in the other display mode, so neither the highlight nor the erasing below takes
  // place there.
  if (!trec_pref.bool_radio_affichage_avec_crenelage) return;  // plain GDI only
  TCalque* c = calque_actif(ev);
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  if (f == nullptr) return;
  TRect r[4];
  // Fills the rectangles in the order left, right, top, bottom, which the index below must follow.
  // The caller has already checked that depla is a side handle, so the last case can only be the
  // bottom.
  f->Obtenir_les_quatres_rectangles(r[0], r[1], r[2], r[3], trec_pref.edit_taille_point_controle);
  // left, right, top, bottom sides.
  const std::int32_t i = depla == TSur_millieu_gauche ? 0 : depla == TSur_millieu_droit ? 1 : depla == TSur_millieu_haut ? 2 : 3;
  // The default orange applies when no test below matches. The tests form a chain, so a circle is
  // coloured as a circle before its other kinds are looked at.
  COLORREF couleur = 0x099CFB;
  auto* chemin = dynamic_cast<Tforme_dessin*>(f);
  if (chemin != nullptr && chemin->is_un_cercle())
    couleur = 0xFFFF00;
  else if (f->Is_a_digit_kind_forme())
    couleur = 0xFF0000;
  else if (f->Est_de_la_classe("Tforme_TBitMap"))
    couleur = 0xFF00FF;
  else if (f->Est_de_la_classe("tforme_groupe"))
    couleur = 0x99FF99;
  if (HDC dc = contexte_copie(ev)) {
    HBRUSH b = CreateSolidBrush(couleur);
    HGDIOBJ p0 = SelectObject(dc, apencil_la_plus_courte), b0 = SelectObject(dc, b);
    Rectangle(dc, r[i].left, r[i].top, r[i].right, r[i].bottom);
    // The old brush is selected back before the new one is deleted. The pen belongs to the tool
    // and is left alive for the next call.
    SelectObject(dc, p0);
    SelectObject(dc, b0);
    DeleteObject(b);
    ReleaseDC(ev.receiver, dc);
  }
  // Only the side under the pointer stays highlighted: the other three areas are invalidated,
  // which removes a highlight left by an earlier move.
  for (std::int32_t k = 0; k < 4; ++k)
    if (k != i) Effacer_ce_rectangle(ev, r[k]);
}

void Toutil_fleche::curseurs_et_messages(twmsg& ev) {
  // In help mode the cursor is all that changes: the return comes before the status text and the
  // node lookup.
  if (Disque_window_Aide) {
    curseur_de_la_classe(ev.receiver,
                         est_un_coin(depla) || depla == TSur_rectarond ? "HELP2_CURSOR" : "HELP_CURSOR");
    return;
  }
  // Shows the text for the status the event arrives with; the cases below may then store another
  // number in ev.status.
  Unit_status::Show_a_message_loadstring(ev.status);
  TCalque* c = calque_actif(ev);
  auto status = [&](std::int32_t id) { ev.status = std::uint16_t(id); };
  switch (depla) {
    case TSur_rien:
      curseur_de_la_classe(ev.receiver, ctrl(ev) &&
                                                !trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris
                                            ? "DOIGT_CURSOR"
                                            : nullptr);
      break;
    case TSur_total:
      if (c != nullptr)
        Unit_status::Show_string("Effectuer une translation de la sélection de " + groupe_par_points(c->count_sel()) +
                                 " éléments sur le calque \"" + c->nom + "\"");
      break;
    case TSur_haut_gauche:
    case TSur_bas_droit:
      curseur_de_la_classe(ev.receiver, "IDC_SIZENWSE");
      status(512);
      break;
    case TSur_haut_droit:
    case TSur_bas_gauche:
      curseur_de_la_classe(ev.receiver, "IDC_SIZENESW");
      status(512);
      break;
    case TSur_point_ligne: {
      TCalque* l = calque_actif(ev);
      // Looked up again on each hover, since the pointer may have passed to another node or the
      // selection may have changed. These are the same members that down fills at the press.
      aforme = l != nullptr ? dynamic_cast<Tforme_dessin*>(l->last_selection()) : nullptr;
      apoint = aforme != nullptr ? dynamic_cast<TestNode*>(aforme->sur_lequel(ev.point)) : nullptr;
      std::int32_t index = -1;
      Tforme_dessin* forme = aforme;
      TestNode* noeud = nullptr;
      Setcursor_pointligne(ev, forme, noeud, index);
      if (aforme != nullptr && apoint != nullptr) {
        // Nodes are stored relative to the path, so its origin is added to get the position shown
        // to the user.
        const TPoint absolu{aforme->x + apoint->x, aforme->y + apoint->y};
        std::int32_t associations = 0;
        // A node without a name is not searched for: it has 0 rules and 0 associations, and the
        // text then shows its index.
        const std::int32_t regles =
            apoint->relational_name[0] != 0
                ? Rechercher_combien_de_regles_sont_definies_pour_ce_point(apoint, associations)
                : 0;
        if (information_de_la_selection.afficher_cette_position)
          information_de_la_selection.afficher_cette_position(apoint, absolu, regles, associations);
        positionnement_afficher(Texte_du_point_survole(absolu, regles, index, apoint->relational_name));
      }
      status(514);
      break;
    }
    case TSur_millieu_haut:
    case TSur_millieu_bas:
      curseur_de_la_classe(ev.receiver, "IDC_SIZENS");
      status(1136);
      break;
    case TSur_millieu_gauche:
    case TSur_millieu_droit:
      curseur_de_la_classe(ev.receiver, "IDC_SIZEWE");
      status(1136);
      break;
    case TSur_rectarond:
      curseur_de_la_classe(ev.receiver, "CURSOR_RECAROND");
      status(531);
      break;
    case TSur_depla_gauche:
    case TSur_depla_droit:
    case TSur_depla_haut:
    case TSur_depla_bas:
      curseur_de_la_classe(ev.receiver, "CURSOR_MOVESMALL");
      status(533);
      break;
    case TSur_cotation:
      // The segment's larger extent decides: from (0,0) to (100,400) the width is less than the
      // height, giving CURSOR_COTA_HORI. Equal extents fall to the other cursor.
      curseur_de_la_classe(ev.receiver, std::abs(cot_fin_segment.x - cot_debut_segment.x) <
                                                std::abs(cot_fin_segment.y - cot_debut_segment.y)
                                            ? "CURSOR_COTA_HORI"
                                            : "CURSOR_COTA_VERTI");
      deja = false;
      break;
    case TSur_deplacement_une_ligne: curseur_de_la_classe(ev.receiver, "CURSOR_DEPLACEMENT_LIGNE"); break;
    case TSur_deplacement_parralelle: curseur_de_la_classe(ev.receiver, "CURSOR_PARRALELLE_LIGNE"); break;
    case TSur_deplacement_rotation: curseur_de_la_classe(ev.receiver, "CURSOR_ROTATION_LIGNE"); break;
    case TSur_deplacement_perpendiculaire: curseur_de_la_classe(ev.receiver, "CURSOR_PERPENDICULAIRE_LIGNE"); break;
    default: break;
  }
}

void Toutil_fleche::move(twmsg& ev) {
  // 1.
  if (Is_soft_shift_select(ev)) return;
  Toutil_scan::move(ev);
  // The right Shift key suspends hovering after the base class has had the event, so depla keeps
  // its last value while it is held.
  if (touche(VK_RSHIFT)) return;
  // 2., 3.
  outil_fleche_message_de_ligne = false;
  // Starts afresh on each move: any marker mode set by the previous hover is dropped here and must
  // be found again further down.
  depla = sur_select_ou_organigramme(ev);
  if (depla == TSur_courbe) curseur_de_la_classe(ev.receiver, "ARROW_INVERTED");
  // 4. Ctrl over the corner of an index or half-sphere moves the shape.
  une_forme_selected = nullptr;
  if ((est_un_coin(depla) || est_un_cote(depla) || est_une_barre(depla) || depla == Tsur_le_centre) && ctrl(ev) &&
      ev.col_dessin != nullptr) {
    // une_forme_selected was reset just above, so it is set only for a move in which this case
    // applies. chercher_la_pastille_et_les_marques tests it in preference to the first selected
    // element.
    TForme* f = ev.col_dessin->last_selection();
    if (f != nullptr && (f->Est_de_la_classe("tformedk_demisphere") || f->Est_de_la_classe("Tforme_indice"))) {
      depla = TSur_total;
      une_forme_selected = f;
      Unit_status::Show_a_message_court(
          "Avec ces touches Ctrl ou Majuscule vous pour déplacer des indices en survolant les coins...",
          kStatusBleu, -1);
    }
  }
  // 5. Selection by hovering.
  if (depla == TSur_rien && trec_pref.bool_pendant_le_survol_de_la_souris &&
      (!trec_pref.bool_avec_la_touche_majuscule || maj(ev)))
    sur_un_element(ev);
  // 6. The modes that end the hover here.
  switch (depla) {
    // A case ending in break goes on to the common cursor and status step; one ending in return
    // stops the hover there, with no markers, status change or point colouring.
    case Tsur_organigrame_gauche:
    case Tsur_organigrame_haut:
    case Tsur_organigrame_droit:
    case Tsur_organigrame_bas:
      curseur_de_la_classe(ev.receiver, "ORGANIGRAMME");
      break;
    case Tsur_depla_texture:
      curseur_de_la_classe(ev.receiver, "DOIGT_CURSOR");
      Unit_status::Show_a_message_court(
          "Déplacer le curseur de la souris pour modifier la position de la texture, Ctrl pour revenir à 0.",
          kStatusBleu, -1);
      break;
    case Tsur_echelle_texture:
      curseur_de_la_classe(ev.receiver, "CURSOR_RECAROND");
      Unit_status::Show_a_message_court(
          "Déplacer le curseur de la souris pour modifier le facteur d'agrandissement de la texture, Ctrl pour "
          "revenir à 1.",
          kStatusBleu, -1);
      break;
    case Tsur_rotation_bitmap: {
      curseur_de_la_classe(ev.receiver, "CURSOR_ROTATION");
      TCalque* c = calque_actif(ev);
      // Keeps the frame as it is before the rotation begins; with nothing selected the earlier
      // value remains.
      if (TForme* f = c != nullptr ? c->last_selection() : nullptr) rectangle_rotation = f->rect;
      return;
    }
    case TSur_bicubic: curseur_de_la_classe(ev.receiver, "CURSOR_MOVEFINEBICUBIC"); return;
    case Tsur_premier_point_degra:
    case Tsur_deuxieme_point_degra: curseur_de_la_classe(ev.receiver, "DOIGT_CURSOR"); return;
    case Tsur_le_centre: curseur_de_la_classe(ev.receiver, "CURSOR_MOVEFINE"); return;
    case Tsur_une_interpolation: curseur_de_la_classe(ev.receiver, "CURSOR_RECAROND"); return;
    default: break;
  }
  // 7. The yellow dot and the line markers.
  if (depla == TSur_rien || depla == TSur_total) {
    // The cursor is set before the search because the search may turn depla into a marker mode;
    // curseurs_et_messages, which runs later, then replaces it with that mode's own cursor.
    if (depla == TSur_total)
      curseur_de_la_classe(ev.receiver, "CURSOR_MOVESMALL");
    else
      curseur_de_la_classe(ev.receiver, nullptr);
    chercher_la_pastille_et_les_marques(ev);
  }
  // 8.
  if (est_un_cote(depla)) marquer_la_poignee_du_milieu(ev);
  // 9. In help mode the hover ends with the help cursor.
  curseurs_et_messages(ev);
  if (Disque_window_Aide) return;
  // 10.
  Coloriser_les_points_de_survols(ev);
}

// ---- the palette cell's menu -----------------------------------------------------------

HMENU Toutil_fleche::Construire_le_menu(twmsg& ev) {
  // The caller owns the returned menu and must destroy it; null means that it could not be
  // created.
  HMENU m = CreatePopupMenu();
  if (m == nullptr) return nullptr;
  const Toptions_outil_fleche& o = options_outil_fleche;
  // The option is stored the other way round, so it is negated once here. Items 1860 and 1861 then
  // show opposite ticks, like a pair of radio buttons.
  const bool recherche = !o.selectionner_sur_le_calque_actif;
  auto texte = [](std::int32_t id) { return Texte_de_la_chaine(id); };
  wutil::Appendmenu(m, MF_STRING | (recherche ? 0 : MF_CHECKED), 1860, texte(550).c_str());
  wutil::Appendmenu(m, MF_STRING | (recherche ? MF_CHECKED : 0), 1861, texte(551).c_str());
  // Without the search this item is greyed and shows no tick, even if its option is still on.
  wutil::Appendmenu(m, MF_STRING | (!recherche ? MF_GRAYED : (o.colorier_le_calque_trouve ? MF_CHECKED : 0)), 1862,
              texte(552).c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  // No drawing counts as a single layer. The three items below are then greyed and text 554 is
  // appended to their labels.
  const bool un_seul = ev.col_dessin == nullptr || ev.col_dessin->compte_tout_les_plans() <= 1;
  for (auto [id, t] : {std::pair{1863, 553}, std::pair{1864, 555}, std::pair{1865, 556}})
    wutil::Appendmenu(m, MF_STRING | (un_seul ? MF_GRAYED : 0), UINT_PTR(id),
                (texte(t) + (un_seul ? texte(554) : std::string())).c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (o.revenir_a_l_outil_fleche ? MF_CHECKED : 0), 1866, texte(557).c_str());
  return m;
}

void Toutil_fleche::right_clic(twmsg& ev) {
  HMENU m = Construire_le_menu(ev);
  if (m == nullptr) return;
  POINT c{0, 0};
  // TrackPopupMenu expects screen coordinates, which is what GetCursorPos gives.
  GetCursorPos(&c);
  // Returns once the menu has closed, so the menu can be destroyed right after. The choice reaches
  // ev.receiver as a WM_COMMAND carrying the item's number.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, ev.receiver, nullptr);
  DestroyMenu(m);
}
