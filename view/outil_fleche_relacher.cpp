// The release of a drag of the selection tool: the mode chosen at the press
// is applied to the drawing (move, duplicate, store in the cupboard, resize,
// rotate, select by band or circle, add a line or a dimension), the undo
// step is recorded with its label, and the tool goes back to hovering.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/uregedit.h"       // RegGetPrivateProfileInt
#include "foundation/utile.h"       // idistance
#include "foundation/wutil_draw.h"  // Rect_in_rect
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_intersections.h"
#include "model/deformation_list.h"
#include "model/deformations.h"     // rotation
#include "model/font_ob2.h"         // elementlist
#include "model/noeuds_chemin.h"
#include "model/points.h"           // tresize
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"         // tforme_groupe
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"  // GetTickCount64
#include "platform/vcl/sysutils.h"  // FloatToStrF
#include "platform/win/resources.h" // string_table_text
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "framework/status_line.h"
#include "view/anime_mouvement.h"  // rec_anime_mouvement: the frame option
#include "view/disque_window_base.h"
#include "view/outil_fleche.h"
#include "view/outil_fleche_etat.h"
#include "view/outil_fleche_relacher.h"
#include "view/outil_fleche_glisser.h"
#include "view/outil_fleche_services.h"
#include "view/regles_des_points.h"
#include "model/tool_defaults.h"     // ppr.Rec_rotation
#include "foundation/pascal_math.h"  // rnd


namespace {

// Ends a drag by switching on depla, the mode in force, and passing the event, its window and the
// start time to the handler of that mode in one Tfleche_relacher. The handlers work from what the
// drag left in the tool's fields, such as point_depart, point_actuel, angle_rotation and deja, so
// they rely on the drag steps having filled them. They change the active layer's shapes or
// selection, and those that alter the drawing record an undo step. Whether a handler finishes,
// returns early or throws, moveup then runs one common end that clears the drag state and restores
// the arrow.
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;

// Both tests compare against the first and last value of a run, so the corner values and the side
// values of tsur must each stay contiguous. A value inserted inside a run would be treated as a
// resize handle by moveup's default case.
bool est_un_coin(tsur d) { return d >= TSur_haut_gauche && d <= TSur_bas_droit; }
bool est_un_cote(tsur d) { return d >= TSur_millieu_haut && d <= TSur_millieu_droit; }

// Milliseconds since the system started, useful only as differences. The clock advances in ticks
// of some 10 to 16 ms, so a quick operation may measure 0.
std::int64_t maintenant() { return std::int64_t(GetTickCount64()); }

void invalider(twmsg& ev) {
  // FALSE keeps the background from being erased. The paint itself comes later from the message
  // loop, so changes made to a shape after this call still show.
  if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
}

// The plane rotation among the rotation tool's three axis switches.
void Choisir_la_rotation_plane() {
  // These switches live in the shared ppr record and may hold another axis from the rotation tool,
  // so all three are written before each rotation that depends on them.
  ppr.Rec_rotation.sur_z = -1;
  ppr.Rec_rotation.sur_x = 0;
  ppr.Rec_rotation.sur_y = 0;
}

void fleche(HWND h) {
  HCURSOR c = LoadCursorA(nullptr, IDC_ARROW);
  if (h != nullptr) SetClassLongPtrA(h, GCL_HCURSOR, LONG_PTR(c));
  SetCursor(c);
}

// Recomputes the frame of the drawing and the surfaces after a node or a
// rounded corner changed, invalidating the frame area before and after.
void recadrer(Toutil_fleche& t, twmsg& ev) {
  // This first call must come before cherche_le_cadre, while the old frame is still known.
  // Otherwise traces of a shape that shrank or moved would stay on screen.
  t.my_invalidaterect(ev);
  ev.col_dessin->cherche_le_cadre();
  t.my_invalidaterect(ev);
  t.cherche_le_cadre_surface(ev);
}

}  // namespace

// Both hooks start null and are tested before use. Without this one a drop on the cupboard finds
// no file name and does nothing; without Deplacement_anime a Shift release only redraws.
std::string (*Tiroir_sous_le_pointeur)(HWND) = nullptr;
void (*Deplacement_anime)(HWND, TPoint, TPoint, TPoint, TCalque*) = nullptr;

// The status line integers of the dragged rectangle: no value.
std::int32_t rectangle_glisse_status[4] = {1234567890, 1234567890, 1234567890, 1234567890};

void Toutil_fleche::moveup(twmsg& ev) {
  Tfleche_relacher r;
  r.ev = &ev;
  r.fenetre = ev.receiver != nullptr ? dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver)) : nullptr;
  // Taken before the dispatch, so the time total_moveup records with its undo step covers the
  // whole release and not just the move.
  r.debut = maintenant();
  try {
    // Without a drawing no handler runs, which is why the handlers use ev.col_dessin without
    // testing it. The common end still runs.
    if (ev.col_dessin != nullptr) {
      switch (depla) {
        case TSur_total:
        case TSur_courbe:
        case TSur_depla_gauche:
        case TSur_depla_droit:
        case TSur_depla_haut:
        case TSur_depla_bas:
        case TSur_deplacement_une_ligne:
          total_moveup(r);
          depla_show = false;
          Appliquer_les_regles(ev);
          break;
        case TSur_point_ligne: {
          recadrer(*this, ev);
          auto* f = dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection());
          // recadrer invalidates only the frame area. A path that carries a shown dimension, a
          // dimension of type 11 or an angle in degrees or grades gets the whole window repainted
          // instead.
          if (f != nullptr && ((f->cotation.debut != 0 && (f->cotation.bool_check_cote || f->cotation.debut == 11)) ||
                               f->angle_cotation.degre || f->angle_cotation.grade))
            invalider(ev);
          ev.col_dessin->Annul_Action(1288, TK_Afficher_le_temps);
          break;
        }
        case TSur_lasso:
          lasso_moveup(r);
          break;
        case TSur_circle:
          circle_moveup(r);
          break;
        case TSur_rectarond:
          recadrer(*this, ev);
          ev.col_dessin->Annul_Action(1288, TK_Afficher_le_temps);
          break;
        case TSur_pan:
          fleche(ev.receiver);
          break;
        case TSur_cotation:
          ajoute_cotation(r);
          break;
        case TSur_deplacement_parralelle:
          ajouter_deplacement_parralelle(r);
          break;
        case TSur_deplacement_rotation:
          ajouter_deplacement_rotation_move_up(r);
          break;
        case TSur_deplacement_perpendiculaire:
          ajouter_deplacement_perpendiculaire(r);
          break;
        case Tsur_rotation_bitmap:
          move_up_rotation(r);
          break;
        case Tsur_le_centre:
          ev.col_dessin->Annul_Action(1289, TK_Afficher_le_temps);
          break;
        case Tsur_une_interpolation:
          ev.col_dessin->Annul_Action_avec_une_chaine("Déplacer un point d'interpolation", TK_Afficher_le_temps);
          break;
        case Tsur_organigrame_gauche:
        case Tsur_organigrame_haut:
        case Tsur_organigrame_droit:
        case Tsur_organigrame_bas:
          // Posted and not sent, so the command waits in the message queue and does not run in the
          // middle of this release.
          if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, 10627, 0);
          break;
        default:
          // A mode that is neither a corner nor a side has no work here and goes straight to the
          // common end.
          if (est_un_coin(depla) || est_un_cote(depla)) agrandissement_moveup(r);
          break;
      }
    }
  } catch (...) {
    // A failing release leaves the drawing as far as it got; the end runs.
    Signaler_l_echec("Relâchement de l'outil flèche");
  }
  // The common end.
  extra_cercle = false;
  // These resets sit after the catch so that a handler that threw or returned early cannot leave
  // the tool in its dragging state.
  depla_show = false;
  for (std::int32_t& v : rectangle_glisse_status) v = 1234567890;
  Appliquer_les_regles(ev);
  outil_fleche_en_deplacement = false;
  if (HWND s = Unit_status::Fenetre(); s != nullptr) SendMessageA(s, WM_ROZO_STATUS_ROTATION, 8000, 0);
  fleche(ev.receiver);
  Appliquer_les_regles(ev);
  // Setting timer 7 again replaces the one still running for this window, so the 3333 ms count
  // from the latest release.
  if (ev.receiver != nullptr) SetTimer(ev.receiver, 7, 3333, nullptr);
  outil_fleche_glisse_une_texture = false;
  TOutils::moveup(ev);
}

// ---- move, duplicate, cupboard -----------------------------------------------------------

void Toutil_fleche::total_moveup(Tfleche_relacher& r) {
  twmsg& ev = *r.ev;
  tcol_plan* d = ev.col_dessin;
  const bool ctrl = (ev.msg.WParam & kMK_CONTROL) != 0;
  const bool maj = (ev.msg.WParam & kMK_SHIFT) != 0;
  // window_pt names another window when the drag ended outside the drawing's own. If its class is
  // not the cupboard's, the release goes on below as an ordinary move or duplicate.
  if (window_pt != nullptr && window_pt != ev.receiver) {
    // Dropped on the cupboard: the selection goes into the drawer's file,
    // the drawing does not move.
    char classe[1024] = {};
    GetClassNameA(window_pt, classe, sizeof classe);
    if (std::string(classe) == "WinCorvaarmoireIcon") {
      const std::string fichier = Tiroir_sous_le_pointeur != nullptr ? Tiroir_sous_le_pointeur(window_pt) : "";
      // No drawer under the pointer: the drawing stays as it was and no undo step is recorded.
      if (fichier.empty()) return;
      bool erreur = false;
      std::string cause;
      if (!d->outsel_ascii_ato_file(fichier, erreur, ev.receiver, &cause)) {
        // The drawer did not take the selection: it stays in the drawing,
        // even when Ctrl asked to move it there.
        Afficher_un_echec(Message_d_ecriture_echouee(fichier, cause));
        return;
      }
      // Reached only once the file has been written, so a failed write never posts the command.
      // Without Ctrl the selection is just copied to the drawer.
      if (ctrl && ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, 229, 0);
      return;
    }
  }
  // Shift is tested before Ctrl, so with both keys down the movement dialog wins and nothing is
  // duplicated.
  if (maj) {
    // The movement dialog moves the selection along a line or an arc.
    point_actuel = ev.point;
    if (r.fenetre != nullptr) r.fenetre->Redraw(-1);
    if (d->calque_actif() != nullptr && Deplacement_anime != nullptr)
      Deplacement_anime(ev.receiver, point_actuel, vrai_point_depart, point_depart, d->calque_actif());
    return;
  }
  // Ctrl duplicates only while une_forme_selected is null; with a shape held there the selection
  // is moved even if Ctrl is down.
  if (une_forme_selected != nullptr || !ctrl) {
    const std::int64_t t0 = maintenant();
    const TRect cadre = d->rect_select->rect;
    // The shift is the gap between point_depart and the frame's top-left, so the frame's corner
    // lands on point_depart. With cadre.left at 100 and point_depart.x at 130, the selection moves
    // 30 to the right.
    d->deplace(point_depart.x - cadre.left, point_depart.y - cadre.top);
    const std::int64_t ms = maintenant() - t0;
    const std::string texte =
        "Déplacer sur le calque # " + Unit_status::textes::grouper_par_points(d->count_sel()) + " éléments";
    Unit_status::Show_a_message_and_a_time(texte.c_str(), std::int32_t(ms), 3200, false);
    if (r.fenetre != nullptr) r.fenetre->Redraw(-1);
    // The status message above shows the time of deplace alone, while the undo step gets the time
    // since the release began.
    d->Annul_Action_avec_une_chaine_et_un_temps(1287, maintenant() - r.debut, TK_Afficher_le_temps);
    return;
  }
  // Ctrl: a duplicate, only when nothing meets the selection.
  TCalque* calque = d->calque_actif();
  // Any intersection counted for the selection cancels the duplicate: nothing is inserted and no
  // undo step is recorded.
  if (calque == nullptr || Nombre_d_element_en_intersection_entre_la_selection(d, nullptr, nullptr) != 0) return;
  // The count before the insertions marks where the copies begin. With 10 shapes and 3 copied, the
  // range selected below is 10 to 12, which relies on insert adding at the end.
  const std::int32_t n = calque->count();
  for (std::int32_t k = 0; k < calque->count_sel(); ++k) {
    TForme* f = calque->formindex(k);
    if (f == nullptr) continue;
    auto* c = dynamic_cast<TForme*>(f->Clone());
    if (c == nullptr) continue;
    // The copy is shifted before it enters the layer; the original keeps its place.
    c->deplace(offset_deplacement.x, offset_deplacement.y);
    calque->insert(c);
  }
  // The originals leave the selection so that only the copies end up selected. If no copy could be
  // made, the selection stays empty.
  calque->vide_selection();
  if (calque->count() > n) calque->sel_ins_ab(n, calque->count() - 1);
  // Number 1588 goes to the window's Redraw or, when there is no window, directly to the drawing's
  // undo call, never to both.
  if (r.fenetre != nullptr)
    r.fenetre->Redraw(1588);
  else
    d->Annul_Action(1588, TK_Afficher_le_temps);
}

// ---- resize ------------------------------------------------------------------------------

void Toutil_fleche::agrandissement_moveup(Tfleche_relacher& r) {
  twmsg& ev = *r.ev;
  tcol_plan* d = ev.col_dessin;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  TCalque* calque = d->calque_actif();
  tresize tr;
  // This frame serves only when nothing is selected; otherwise it is read again once every shape
  // has been finalised.
  TRect cadre = d->rect_select->rect;
  if (calque != nullptr && calque->count_sel() > 0) {
    // The frame the drag measured its ratios on: the one before the resize.
    for (std::int32_t k = calque->count_sel() - 1; k >= 0; --k)
      if (TForme* f = calque->formindex(k); f != nullptr) f->Finalisation_du_redimmensionnement();
    // Must follow the whole loop: the frame spans the selection, so a single shape not yet
    // finalised would falsify the ratios computed from it.
    d->cherche_le_cadre();
    cadre = d->rect_select->rect;
  }
  // The scales are pointer distance over frame side: with the anchor at x 100, the pointer at 400
  // and a frame 200 wide, pourx is 1.5. All selected shapes then receive the same record, so they
  // keep their relative places.
  Remplir_le_redimensionnement(tr, depla, point_depart, point_actuel, cadre, ev.msg.WParam);
  if (calque != nullptr) {
    for (std::int32_t k = calque->count_sel() - 1; k >= 0; --k) {
      TForme* f = calque->formindex(k);
      if (f == nullptr) continue;
      if (auto* b = dynamic_cast<tforme_buffer*>(f); b != nullptr) b->groupe_cloner.reset();
      f->resize(tr);
      // Both thicknesses are written back from their clone_ copies after resize, so whatever
      // resize did to them does not last.
      f->epaisseur = f->clone_epaisseur;
      f->epaisseur_went = f->clone_epaisseur_went;
    }
  }
  cherche_le_cadre_surface(ev);
  d->cherche_le_cadre();
  Unit_status::Show_string("Agrandir les éléments #" + Unit_status::textes::grouper_par_points(d->count_sel()) +
                           " éléments");
  const std::string libelle = Texte_du_redimensionnement(tr.pourx, tr.poury, true);
  d->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
  if (libelle.find(std::string("0") + DecimalSeparator + "0") != std::string::npos) Unit_status::Show_string(libelle);
  if (r.fenetre != nullptr) r.fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
  // Refreshed because total_moveup reads this field to decide whether Ctrl duplicates. It becomes
  // null when there is no active layer.
  une_forme_selected = calque != nullptr ? calque->last_selection() : nullptr;
  // Progressive display of a resized bitmap: from the old frame to the new
  // rectangle in N steps.
  const std::int32_t n = RegGetPrivateProfileInt("Attributs", "Nombre d'intervales de progression", 0);
  TForme* b = une_forme_selected;
  // With n at 0, the default of the setting, the new size simply appears. Only the last selected
  // shape is animated, and only if it is a bitmap.
  if (n > 0 && b != nullptr && b->Est_de_la_classe("Tforme_TBitMap")) {
    // The selection frame shows meanwhile as the movement option says.
    const bool cadre_avant = r.fenetre != nullptr && r.fenetre->show_la_selection;
    if (r.fenetre != nullptr) r.fenetre->show_la_selection = rec_anime_mouvement.afficher_le_cadre;
    try {
      // The resize is already done and recorded here. The loop borrows b->rect for display, so the
      // final rectangle is saved first and put back after the last step.
      const TRect fin = b->rect;
      const std::int64_t t0 = maintenant();
      // Both ends are included: n = 4 draws five pictures, k = 0 at the old frame and k = 4 at the
      // final rectangle.
      for (std::int32_t k = 0; k <= n; ++k) {
        b->rect = TRect{IN_Between(cadre.left, fin.left, k, n), IN_Between(cadre.top, fin.top, k, n),
                        IN_Between(cadre.right, fin.right, k, n), IN_Between(cadre.bottom, fin.bottom, k, n)};
        if (r.fenetre != nullptr) {
          r.fenetre->Invalidate();
          // Forces the paint at once. The message loop does not run during this loop, so the
          // invalidations would otherwise merge and only the end would be seen.
          if (r.fenetre->hwindow != nullptr) UpdateWindow(r.fenetre->hwindow);
        }
        const std::int64_t ms = maintenant() - t0;
        // Splits the elapsed time: 61234 ms reads "1 min 1 s 234 ms".
        Unit_status::Show_a_message_court(std::to_string(k) + "/" + std::to_string(n) + " " +
                                              std::to_string(ms / 60000) + " min " + std::to_string(ms / 1000 % 60) +
                                              " s " + std::to_string(ms % 1000) + " ms",
                                          kStatusNoir, 0);
      }
      b->rect = fin;
    } catch (...) {
      Signaler_l_echec("Affichage progressif de l'image redimensionnée");
    }
    // Placed after the catch, so the window gets its own frame setting back even when a step
    // fails.
    if (r.fenetre != nullptr) r.fenetre->show_la_selection = cadre_avant;
  }
}

// ---- band and circle ---------------------------------------------------------------------

void Toutil_fleche::lasso_moveup(Tfleche_relacher& r) {
  twmsg& ev = *r.ev;
  TCalque* calque = ev.col_dessin->calque_actif();
  if (calque == nullptr) return;
  // The band replaces the previous selection and does not add to it; a band that takes in no shape
  // leaves nothing selected.
  calque->vide_selection();
  for (std::int32_t i = calque->count() - 1; i >= 0; --i) {
    TForme* f = calque->forme(i);
    if (f != nullptr && Rect_in_rect(rectangle_du_lasso, f->rect)) calque->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  }
  // Called once, after the loop, when the selection is complete.
  calque->sel_calcul();
  deja = false;
  Afficher_le_nombre_d_element_selectionner(ev, -1);
  invalider(ev);
}

void Toutil_fleche::circle_moveup(Tfleche_relacher& r) {
  twmsg& ev = *r.ev;
  TCalque* calque = ev.col_dessin->calque_actif();
  if (calque == nullptr) return;
  // The circle is centred on the press point and passes through the last pointer position. Without
  // movement the radius is 0, and since the test below is strict, nothing gets selected.
  const std::int32_t rayon = idistance(point_depart, point_actuel);
  calque->vide_selection();
  auto dedans = [&](std::int32_t x, std::int32_t y) { return idistance(point_depart, TPoint{x, y}) < rayon; };
  for (std::int32_t i = 0; i < calque->count(); ++i) {
    TForme* f = calque->forme(i);
    if (f == nullptr) continue;
    const TRect& q = f->rect;
    // A disc is convex, so four corners inside mean the whole rectangle is inside. With a radius
    // of 50, a corner at a distance of exactly 50 keeps the shape out.
    if (dedans(q.left, q.top) && dedans(q.left, q.bottom) && dedans(q.right, q.top) && dedans(q.right, q.bottom))
      calque->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  }
  calque->sel_calcul();
  invalider(ev);
  Afficher_le_nombre_d_element_selectionner(ev, -1);
}

// ---- lines made from a hovered segment ---------------------------------------------------

namespace {

// A new one-segment path from `origine` to origine + `fin`, recorded as
// "La ligne", inserted and selected.
Tforme_dessin* ajouter_une_ligne(twmsg& ev, TPoint origine, TPoint fin) {
  // The drawing takes the new path over at the insertion below. The returned pointer lets the
  // caller go on adjusting it.
  auto* f = new Tforme_dessin(origine.x, origine.y);
  f->Get_elements()->add_ligne(fin.x, fin.y);
  f->calcul();
  ev.col_dessin->Annul_Action(1281, TK_Afficher_le_temps);
  Inserer_dans_le_dessin(ev.col_dessin, f);
  ev.col_dessin->select_dernier();
  invalider(ev);
  return f;
}


}  // namespace

void Toutil_fleche::ajouter_deplacement_parralelle(Tfleche_relacher& r) {
  // deja is false when the drag has no line ready, and the release then adds nothing.
  if (!deja) return;
  // The end is passed relative to the start: from (100,100) to (160,140), the segment is (60,40).
  ajouter_une_ligne(*r.ev, before_move_paralelle,
                    TPoint{before_line_paralelle.x - before_move_paralelle.x,
                           before_line_paralelle.y - before_move_paralelle.y});
}

void Toutil_fleche::ajouter_deplacement_perpendiculaire(Tfleche_relacher& r) {
  if (!deja) return;
  // These points are real numbers, so the start and the offset are each rounded to whole units:
  // 10.4 becomes 10, and an offset of 10.2 becomes 10.
  ajouter_une_ligne(*r.ev, TPoint{rnd(before_move_perpendi.x), rnd(before_move_perpendi.y)},
                    TPoint{rnd(before_line_perpendi.x - before_move_perpendi.x),
                           rnd(before_line_perpendi.y - before_move_perpendi.y)});
}

void Toutil_fleche::ajouter_deplacement_rotation_move_up(Tfleche_relacher& r) {
  // The hovered segment's shape is needed as well, since its x and y give the start of the new
  // line and its dimension type may be carried over.
  if (!deja || wforme_magic_plot == nullptr) return;
  twmsg& ev = *r.ev;
  const TPoint o{wforme_magic_plot->x, wforme_magic_plot->y};
  Tforme_dessin* f = ajouter_une_ligne(ev, o, TPoint{plot_rotation.x - o.x, plot_rotation.y - o.y});
  // Ctrl is tested first and wins when both keys are down. Without either key the line keeps the
  // colour it was created with.
  if ((ev.msg.WParam & kMK_CONTROL) != 0)
    f->couleur_pinceau = 0xFF0000;
  else if ((ev.msg.WParam & kMK_SHIFT) != 0)
    f->couleur_pinceau = 0x6075F9;
  // A line drawn from a type 11 shape becomes type 11 as well, with its dimension fields set here
  // and not copied from the source shape.
  if (wforme_magic_plot->cotation.debut == 11) {
    T_forme_cotation& c = f->cotation;
    c.debut = 11;
    c.fin = 11;
    c.bool_check_inverse = 0;
    c.bool_check_ferme = -1;
    c.bool_check_colore = -1;
    c.bool_check_multiligne = 0;
    c.bool_check_Taquet = 0;
    c.bool_check_cote = 0;
    c.cota_taille = 0;
    c.cota_angle = 15;
    c.cota_taquet_superieur = c.cota_taquet_inferieur = c.cota_taquet_sup_double = c.cota_taquet_inf_double = 0;
    c.cota_cote_position = 0;
    // The first calcul ran inside ajouter_une_ligne, before these fields were set, so the line has
    // to be computed again.
    f->calcul();
  }
}

// ---- rotation ----------------------------------------------------------------------------

namespace {

// A rotation already in the element's deformations takes the new angle on
// top of its own; true when there was one.
bool tourner_la_deformation(TForme* f, double angle) {
  // Finds the rotation the shape already carries, so that repeated turns add up in one deformation
  // and do not pile up as several. On false nothing has changed, and the caller must rotate the
  // shape in another way.
  Tdeform* d = f->deforme != nullptr ? f->deforme->Trouve_une_rotation() : nullptr;
  auto* rot = dynamic_cast<rotation*>(d);
  if (rot == nullptr) return false;
  const double garde = rot->valeur;
  // The shape is first computed with no rotation, then with the sum. A kept angle of 0.3 and a new
  // one of 0.2 give a single rotation of 0.5.
  rot->valeur = 0;
  f->calcul();
  rot->valeur = angle + garde;
  f->calcul();
  return true;
}

}  // namespace

void Toutil_fleche::move_up_rotation(Tfleche_relacher& r) {
  twmsg& ev = *r.ev;
  const std::int64_t t0 = maintenant();
  TCalque* calque = ev.col_dessin->Get_calque_actif();
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (calque != nullptr) {
    // An empty selection comes this way too; last_selection is then tested for null and no shape
    // turns.
    if (calque->count_sel() <= 1) {
      TForme* f = calque->last_selection();
      if (f != nullptr) {
        try {
          if (f->Est_de_la_classe("Tforme_TBitMap")) {
            // The bitmap turns from the copy kept before its first
            // rotation, so that repeated turns do not degrade it.
            f->do_rotation(f->get_millieu_x(), f->get_millieu_y(), angle_rotation, false, true);
          } else if (dynamic_cast<Tforme_dessin*>(f) != nullptr) {
            Choisir_la_rotation_plane();
            // A path turns about position_centre, whereas bitmaps and groups turn about their own
            // middle.
            f->do_rotation(position_centre.x, position_centre.y, angle_rotation, false, true);
          } else if (dynamic_cast<tforme_groupe*>(f) != nullptr) {
            f->do_rotation(f->get_millieu_x(), f->get_millieu_y(), angle_rotation, true, true);
          } else {
            Choisir_la_rotation_plane();
            // do_rotation is the fallback for a shape that has no rotation yet; running both would
            // turn it twice.
            if (!tourner_la_deformation(f, angle_rotation)) f->do_rotation(ev.receiver, angle_rotation, true);
          }
          f->calcul();
        } catch (...) {
          Signaler_l_echec("Rotation de l'élément « " + std::string(f->name) + " »");
        }
      }
    } else {
      bool signale = false;  // one report for the selection
      // Each shape has its own try, so one that fails does not keep the others from turning.
      for (std::int32_t k = calque->count_sel() - 1; k >= 0; --k) {
        TForme* f = calque->formindex(k);
        if (f == nullptr) continue;
        try {
          if (!tourner_la_deformation(f, angle_rotation)) {
            // Every new rotation uses the same position_centre, so the selection turns as one
            // block and not each shape about its own middle.
            rotation rot(f, position_centre.x, position_centre.y, angle_rotation, f->rect);
            f->set_deformation(&rot);
            f->calcul();
          }
        } catch (...) {
          if (!signale) Signaler_l_echec("Rotation de l'élément « " + std::string(f->name) + " »");
          signale = true;
        }
      }
    }
  }
  Appliquer_les_regles(ev);
  if (HWND s = Unit_status::Fenetre(); s != nullptr) SendMessageA(s, WM_ROZO_STATUS_ROTATION, 8000, 0);
  // angle_rotation is in radians: pi / 6 gives 30 with three decimals in the label.
  const std::string libelle = "La rotation " + FloatToStrF(angle_rotation * 180 / M_PI, ffFixed, 5, 3) + " °";
  // Recorded even when a shape failed to turn, because those failures are caught above. The undo
  // label is cut to 255 bytes, while the status line gets the full text.
  ev.col_dessin->Annul_Action_avec_une_chaine_et_a_time(libelle.substr(0, 255), maintenant() - t0,
                                                         TK_Afficher_le_temps);
  Unit_status::Show_string(libelle);
  invalider(ev);
  SetCursor(avant);
}
