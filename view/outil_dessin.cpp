// The path-drawing tool base and its measurement aids.

#include "view/outil_dessin.h"
#include "view/cadre_sans_limite.h"  // kSansLimite

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/touches.h"  // touche
#include "foundation/utile.h"         // angle_radian, angle_degree_2pt
#include "foundation/wutil_system.h"  // bip
#include "framework/wbase.h"          // TWinbase
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"    // FloatToStrF
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "model/view_mapping.h"       // my_invalidaterect
#include "view/disque_window_base.h"  // largeur_page
#include "view/outil_dessin_rendu.h"  // RenduElastique
#include "framework/fenetres_du_shell.h"  // Regle_horizontale
#include "model/guides.h"                 // T_Guide_couleur, Tcollec_guide
#include "model/positionnement_fwd.h"     // positionnement_afficher_le_rectangle
#include "view/information_de_la_selection.h"  // afficher_le_glisser
#include "view/regles_des_points.h"       // Setcursor_pointligne
#include "foundation/wutil.h"             // Real_to_pchar_format
#include "model/wformes.h"                // TForme
#include "view/lettrage.h"                // lettrage

namespace {
// Rounds to the nearest integer in the current floating-point mode; by default a half goes to the
// even neighbour, so 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

// Nodes are stored relative to the shape's origin: a node at (30, 40) in a path at (100, 50)
// stands at (130, 90).
TPoint absolu(const Tforme_dessin* f, const TestNode* n) { return TPoint{f->x + n->x, f->y + n->y}; }

// Gives null both for an index outside the list and for an element that is not a TestNode, so
// callers may compute n - 2 or n - 3 freely but must test the result.
TestNode* noeud(Tforme_dessin* f, std::int32_t i) {
  elementlist* e = f->Get_elements();
  return i >= 0 && i < e->count() ? dynamic_cast<TestNode*>(e->at(i)) : nullptr;
}


std::string nombre(double v, std::int32_t largeur, std::int32_t decimales) {
  char tampon[160] = {};
  return Real_to_pchar_format(v, tampon, largeur, decimales);
}

// The sine is subtracted because y grows downwards while angles turn anticlockwise: from (100,
// 100), an angle of pi/2 and a length of 10 give (100, 90).
TPoint vers(TPoint p, double angle, double longueur) {
  return TPoint{p.x + arrondi(std::cos(angle) * longueur), p.y - arrondi(std::sin(angle) * longueur)};
}

// A text of the aids, in exclusive-or: the same call again erases it.
void peindre(HDC dc, const Texte_d_aide& t, double angle = 0) {
  if (dc == nullptr) return;
  // Inverting the colour makes it come out right on white: 0xFFFF is drawn as 0xFF0000, and white
  // combined with that by exclusive-or gives 0xFFFF again.
  if (auto e = lettrage(t.position, t.texte, t.hauteur, true, t.couleur ^ 0xFFFFFF, angle, TPoint{0, 0})) {
    const int etat = SaveDC(dc);
    e->paint(dc, nullptr);
    RestoreDC(dc, etat);
  }
}

// There are 1440 twips to the inch, so 1440 gives 144 * 0.17638888888888888 = 25.4 mm.
double vers_mm(double twips) { return twips / 10 * 0.17638888888888888; }
}  // namespace

Toutil_dessin::Toutil_dessin(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                             std::int32_t message, std::uint16_t help)
    : Toutil_scan(owner, x, y, w, h, message, help) {}

bool Toutil_dessin::is_clic_by_clic() {
  auto* palette = proprietaire;
  return palette != nullptr && !palette->Est_la_petite_palette() && palette->check_clic_by_clic;
}

// The base has no node kind of its own. With null, debut_du_glisser stops before it counts or
// names anything, and the later steps leave ptligne alone.
TestNode* Toutil_dessin::fonc_create(twmsg&) { return nullptr; }

// The inverse of absolu: the dragged node is stored relative to the path's origin, so aforme->x
// and y must already be final here.
void Toutil_dessin::calcul_deplacement(twmsg&, TPoint point) {
  if (ptligne == nullptr || aforme == nullptr) return;
  ptligne->x = point.x - aforme->x;
  ptligne->y = point.y - aforme->y;
}

// ---- hover and press --------------------------------------------------------------------

void Toutil_dessin::move(twmsg& ev) {
  // With Shift down the hover state is left as it was: depla, aforme and apoint2 keep the values
  // of the last move without Shift.
  if (Is_soft_shift_select(ev) || touche(VK_SHIFT) || (ev.msg.WParam & 0x0004) != 0) return;
  depla = sur_select(ev);
  Toutil_scan::move(ev);
  if (depla == TSur_point_ligne) {
    move_status(ev);
    // aforme and apoint2 are borrowed from the drawing, not owned. They tell the next drag which
    // path to extend and after which node.
    aforme = ev.col_dessin != nullptr ? dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection()) : nullptr;
    apoint2 = nullptr;
    if (aforme != nullptr) {
      apoint2 = dynamic_cast<TestNode*>(aforme->sur_lequel(ev.point));
      Tforme_dessin* forme = aforme;
      TestNode* point = apoint2;
      std::int32_t index = -1;
      if (point != nullptr) Setcursor_pointligne(ev, forme, point, index);
    } else {
      SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    }
  } else {
    // With no path remembered, the next drag starts a new one in debut_du_glisser.
    aforme = nullptr;
  }
}

void Toutil_dessin::down(twmsg& ev) {
  Toutil_scan::down(ev);
  deja_afficher_cloturer = false;
  bool_create_guide_horizontale = false;
  bool_create_guide_verticale = false;
  // A press on the path's own start turns off the closing test of redessiner for this drag;
  // otherwise a drag from the first node would close the path at once, as the pointer is still
  // within reach of it.
  deja_sur_le_premier =
      aforme != nullptr && std::hypot(double(aforme->x) - ev.point.x, double(aforme->y) - ev.point.y) < taille_poignee_2;
  // Only the pointer is dropped: the node of the previous drag belongs to its path's element list.
  ptligne = nullptr;
  a_bouge = false;
  chemin_nouveau = false;
  action_comptee = false;
}

// Nothing is freed here, since the path's list holds the nodes. The pointers must go all the same,
// so that no later step reaches an element through them.
void Toutil_dessin::oublier_les_elements() {
  Toutil_scan::oublier_les_elements();
  ptligne = nullptr;
  apoint2 = nullptr;
  a_bouge = false;
  chemin_nouveau = false;
  action_comptee = false;
  deja_afficher_cloturer = false;
  // The aids and the length text were drawn in exclusive-or over a window
  // painted afresh: erasing them now would draw them.
  deja_sur_le_premier = deja_sur_angle_droit = deja_sur_angle_plat = deja_sur_equidistant = false;
  deja_sur_angle_soixante = deja_sur_angle_indiquer = deja_sur_mesure = false;
  collection_angle_degree.clear();
  vider_les_mesures();
  distance_montree = false;
}

void Toutil_dessin::vider_les_mesures() {
  collection_mesure_millimetre.clear();
  collection_mesure_millimetre_horizontale.clear();
  collection_mesure_millimetre_verticale.clear();
  collection_mesure_millimetre_angulary.clear();
}

// ---- drag ------------------------------------------------------------------------------------

void Toutil_dessin::dessiner_la_forme(HDC dc) {
  if (aforme == nullptr) return;
  // The dimension is switched off while the path is painted and put back afterwards. Since calcul
  // depends on the flag, it runs again after the restore; otherwise the shape would keep the
  // geometry computed without its dimension.
  const LongBool cote = aforme->cotation.bool_check_cote;
  aforme->cotation.bool_check_cote = 0;
  aforme->calcul();
  TRect tout = kSansLimite;
  if (dc != nullptr) aforme->_paint(dc, &tout);
  if (cote) {
    aforme->cotation.bool_check_cote = cote;
    aforme->calcul();
  }
}

void Toutil_dessin::debut_du_glisser(twmsg& ev, HDC dc) {
  // Only a plain Tforme_dessin can be extended. For a derived shape aforme is cleared and the drag
  // begins a new path, even if the press was on one of its nodes.
  if (aforme != nullptr && typeid(*aforme) != typeid(Tforme_dessin)) aforme = nullptr;
  const bool nouveau = aforme == nullptr || depla != TSur_point_ligne;
  chemin_nouveau = nouveau;
  if (nouveau) {
    if (ev.receiver != nullptr) UpdateWindow(ev.receiver);
    grid(ev, point_depart);
    aforme = new Tforme_dessin(point_depart.x, point_depart.y);
    aforme->degrader.degrader = degra_nul;
    // The current width at both ends: a width set alone leaves the record's
    // far-end width behind, which would make the path a tapering stroke.
    aforme->epaisseur = aforme->epaisseur_went = _10mm_to_log_pouce(ppr.Rec_dess.epaisseur);
    aforme->couleur_pinceau = couleur_pinceau_courante;
    if (ev.col_dessin != nullptr) {
      // The empty elements go before the new path comes, not after: with a
      // style computed through its point arrays (a relief, arrows at its
      // ends) the new path, its start alone, has a single point for frame,
      // and the sweep would free the path the drag goes on drawing.
      if (TCalque* c = ev.col_dessin->calque_actif()) c->sup_vide();
      Inserer_dans_le_dessin(ev.col_dessin, aforme);
      if (TCalque* c = ev.col_dessin->calque_actif(); c != nullptr && c->count() > 0)
        c->sel_ins_ab(c->count() - 1, c->count() - 1);
    }
  }
  // This pass comes before the new node is inserted, so it draws the path in the state it had
  // before the drag.
  dessiner_la_forme(dc);
  ptligne = fonc_create(ev);
  elementlist* e = aforme->Get_elements();
  // By default the node goes at the end. When a path was grabbed by a node, the new one goes right
  // after it: grabbed at index 2 of 5, the node is inserted at 3 and the old elements 3 and 4 move
  // up.
  std::int32_t index = e->count();
  if (!nouveau) {
    // The extent before the change is kept for moveup, which repaints it in case the path no
    // longer covers it.
    old_rect = aforme->rect;
    const std::int32_t i = apoint2 != nullptr ? e->IndexOf(apoint2) : -1;
    if (i < 0) {
      // The grabbed node is not in the list: a beep, and the new node is appended with the press
      // point as its start.
      bip();
      vrai_point_depart = point_depart;
    } else {
      index = i + 1;
      vrai_point_depart = absolu(aforme, apoint2);
    }
  } else {
    vrai_point_depart = point_depart;
  }
  if (ptligne == nullptr) return;
  // From here the path's list holds the node, and ptligne is just a way to reach it;
  // retirer_le_clic removes it through the list.
  e->atinsert(index, ptligne);
  const std::int32_t action = nom_action();
  // The count taken here is given back by retirer_le_clic if the press turns out to be a click.
  // action_comptee remembers that there is one to give back.
  const std::uint16_t compteur = Compter_l_action(action);
  action_comptee = true;
  nom_avant = aforme->name;
  try {
    std::string nom = platform::string_table_text(std::uint32_t(action));
    // Only actions 1281 to 1295 carry their running number in the name; the others pass 0.
    nom = Nom_de_forme(nom, action >= 1281 && action <= 1295 ? compteur : 0);
    // The buffer is zeroed and at most its size less one is copied, so a long name is cut but
    // still ends with a zero.
    std::memset(aforme->name, 0, sizeof(aforme->name));
    std::memcpy(aforme->name, nom.data(), std::min(nom.size(), sizeof(aforme->name) - 1));
  } catch (...) {
    // The name stays as it was.
    Signaler_l_echec("Nom de l'élément dessiné");
  }
}

// Does one step of the drag on the screen and in the path. It returns false only when the pointer
// has just left the closing preview; movedown then leaves deja false, and the next step goes
// through debut_du_glisser again.
bool Toutil_dessin::redessiner(twmsg& ev, HDC dc) {
  // The path is drawn a second time before it changes, to take away the previous step's outline.
  // Any edit of the nodes must therefore come after this line.
  if (deja) dessiner_la_forme(dc);
  elementlist* e = aforme->Get_elements();
  bool fermee = false;
  // The closing elements are taken out so that the path is handled as open during the step. The
  // index does not advance after a removal, because the next element has slid into the same place.
  for (std::int32_t i = 0; i < e->count();) {
    if (dynamic_cast<polyNode*>(e->at(i)) != nullptr) {
      e->atfree(i);
      aforme->calcul();
      fermee = true;
    } else {
      ++i;
    }
  }
  const double vers_origine = std::hypot(double(ev.point.x) - aforme->x, double(ev.point.y) - aforme->y);
  // Closing needs more than two elements, a pointer within taille_poignee of the origin and a
  // press that was not on the origin. The dragged node is then put at (0, 0), exactly on the
  // start, before the closing element is added.
  if (!deja_sur_le_premier && e->count() > 2 && vers_origine < taille_poignee && ptligne != nullptr) {
    ptligne->x = 0;
    ptligne->y = 0;
    e->add_poly();
    aforme->calcul();
    TRect tout = kSansLimite;
    if (dc != nullptr) {
      // The closed shape is painted over the drawing in plain copy mode, and the former mode is
      // put back for the drawing that follows in this step.
      const int rop = SetROP2(dc, R2_COPYPEN);
      aforme->paint(dc, &tout);
      SetROP2(dc, rop);
    }
    deja_afficher_cloturer = true;
    return true;
  }
  // The preview was painted in copy mode, so drawing it again would not erase it. The area is
  // repainted at once instead, and deja goes false so that the next step does not try to erase an
  // outline that is no longer there.
  if (deja_afficher_cloturer) {
    deja_afficher_cloturer = false;
    if (ev.receiver != nullptr) {
      ::my_invalidaterect(ev.receiver, aforme->rect, taille_poignee_2);
      UpdateWindow(ev.receiver);
    }
    deja = false;
    return false;
  }
  calcul_deplacement(ev, ev.point);
  dessiner_la_forme(dc);
  // A path that came in closed is closed again after the drawing, so the outline shown during the
  // drag is open while the stored path keeps its closing element.
  if (fermee) {
    e->add_poly();
    aforme->calcul();
  }
  return true;
}

// Taking the pointer over the horizontal ruler during a drag turns the path's nodes into guides,
// in both directions. The path needs more than two elements.
void Toutil_dessin::guides_du_chemin(twmsg& ev) {
  if (!deja || aforme == nullptr || aforme->Get_elements()->count() <= 2) return;
  TWinbase* regle = Regle_horizontale();
  if (regle == nullptr || regle->hwindow == nullptr) return;
  RECT r{0, 0, 0, 0};
  GetWindowRect(regle->hwindow, &r);
  POINT c{0, 0};
  GetCursorPos(&c);
  // Both the cursor and the window rectangle are in screen coordinates. The right and bottom edges
  // lie outside the rectangle, hence >= there.
  if (c.x < r.left || c.x >= r.right || c.y < r.top || c.y >= r.bottom) return;
  elementlist* e = aforme->Get_elements();
  // One guide at every node but the one being dragged, once per press and
  // direction; a guide already there is not doubled.
  auto poser = [&](Tcollec_guide* guides, bool horizontal) {
    if (guides == nullptr) return;
    for (std::int32_t i = 0; i + 1 < e->count(); ++i)
      if (auto* n = dynamic_cast<TestNode*>(e->at(i)); n != nullptr && dynamic_cast<polyNode*>(n) == nullptr)
        guides->Insert_guide(new T_Guide_couleur(horizontal ? aforme->y + n->y : aforme->x + n->x), false);
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  };
  if (!bool_create_guide_horizontale) {
    poser(ev.colec_guide_horizontale, true);
    if (ev.receiver != nullptr) UpdateWindow(ev.receiver);
    bool_create_guide_horizontale = true;
  }
  if (!bool_create_guide_verticale) {
    poser(ev.colec_guide_verticale, false);
    bool_create_guide_verticale = true;
  }
}

void Toutil_dessin::movedown(twmsg& ev) {
  Toutil_scan::move(ev);
  guides_du_chemin(ev);
  // Lives until the end of the step, so it covers every drawing call between getdc and releasedc.
  RenduElastique elastique;
  HDC dc = getdc(ev);
  ev.status = 518;
  if ((ev.msg.WParam & 0x0008) != 0) {  // Ctrl: 5-degree steps about the press point
    // The distance is kept and only the angle is rounded: 43 degrees gives 8.6, rounded to 9, so
    // 45 degrees. This precedes grid, which has the last word on the point.
    const double d = std::hypot(double(ev.point.x) - point_depart.x, double(ev.point.y) - point_depart.y);
    const double a = std::nearbyint(angle_degree_2pt(point_depart, ev.point) / 5) * 5 * M_PI / 180;
    ev.point = TPoint{point_depart.x + arrondi(std::cos(a) * d), point_depart.y - arrondi(std::sin(a) * d)};
  }
  grid(ev, ev.point);
  // Set once and not cleared when the pointer comes back to the press point: a drag that ends
  // where it began is still a drag for moveup.
  if (ev.point.x != point_depart.x || ev.point.y != point_depart.y) a_bouge = true;
  // Must come before aides, which overwrites the corner, angles and texts that the old marks were
  // drawn with. Erasing with new values would leave both sets on the screen.
  effacer_les_aides(dc);
  aides(dc, ev.point);
  bool continuer = true;
  // Done before the length, angle and middle are computed again below, for the text is erased with
  // the values that drew it.
  if (deja && distance_montree) {
    dessiner_la_distance(dc);  // the previous step's text goes
    distance_montree = false;
  }
  if (!deja) debut_du_glisser(ev, dc);
  if (ptligne != nullptr && aforme != nullptr) {
    Tforme_dessin* forme = aforme;
    TestNode* point = ptligne;
    std::int32_t index = -1;
    Setcursor_pointligne(ev, forme, point, index);
  }
  // When the pointer has not moved from point_actuel nothing is redrawn, and continuer stays true,
  // so the step still counts as done.
  if (ev.point.x != point_actuel.x || ev.point.y != point_actuel.y) continuer = redessiner(ev, dc);
  if (continuer) {
    if (information_de_la_selection.afficher_le_glisser)
      information_de_la_selection.afficher_le_glisser(point_depart, ev.point);
    positionnement_afficher_le_rectangle(point_depart.x, point_depart.y, ev.point.x, ev.point.y);
    if (distance_le_long_du_segment()) {
      // These three values are kept as members because the next step, or moveup, needs them
      // unchanged to erase the text.
      adistance_show_dist = log_pouce_to_10mm(std::hypot(double(ev.point.x) - point_depart.x,
                                                         double(ev.point.y) - point_depart.y));
      angle_radian_show_dist = angle_radian(point_depart.x, point_depart.y, ev.point.x, ev.point.y);
      pt_middle_deja_show_dist = TPoint{(point_depart.x + ev.point.x) / 2, (point_depart.y + ev.point.y) / 2};
      dessiner_la_distance(dc);
      distance_montree = true;
    }
    deja = true;
  }
  releasedc(ev, dc);
}

// ---- measurement aids --------------------------------------------------------------------

void Toutil_dessin::effacer_les_aides(HDC dc) {
  if (dc == nullptr) {  // nothing was drawn without a context
    deja_sur_angle_droit = deja_sur_angle_plat = deja_sur_equidistant = deja_sur_angle_soixante = false;
    deja_sur_angle_indiquer = deja_sur_mesure = false;
    return;
  }
  if (deja_sur_angle_droit || deja_sur_angle_plat || deja_sur_equidistant || deja_sur_angle_soixante) {
    // Drawn again with the state they were drawn with: exclusive-or erases them.
    const bool droit = deja_sur_angle_droit, plat = deja_sur_angle_plat, egal = deja_sur_equidistant,
               soixante = deja_sur_angle_soixante;
    deja_sur_angle_droit = deja_sur_angle_plat = deja_sur_equidistant = deja_sur_angle_soixante = false;
    const std::int32_t L = longeur_angle_droit;
    const TPoint K = angle_droit_plot;
    // An offset of length l at angle t, with y turned for the screen: angle pi/2 and length 10
    // give (0, -10).
    auto dir = [](double t, double l) { return TPoint{arrondi(std::cos(t) * l), -arrondi(std::sin(t) * l)}; };
    if (dc == nullptr) return;
    if (droit) {
      // The right-angle mark is a square of side L whose two other sides are the legs themselves,
      // so three points suffice. With legs at 0 and pi/2 and L = 10 they are K + (10, 0), K + (10,
      // -10) and K + (0, -10).
      const TPoint u = dir(angle_coin_un, L), v = dir(angle_coin_deux, L);
      const POINT pts[3] = {{K.x + u.x, K.y + u.y}, {K.x + u.x + v.x, K.y + u.y + v.y}, {K.x + v.x, K.y + v.y}};
      Polyline(dc, pts, 3);
    }
    if (plat) {
      // The half circle of radius L from the opposite direction round to the first.
      POINT pts[181];
      for (int i = 0; i <= 180; ++i) {
        const TPoint a = dir(angle_coin_un + M_PI - i * M_PI / 180, L);
        pts[i] = POINT{K.x + a.x, K.y + a.y};
      }
      Polyline(dc, pts, 181);
    }
    if (soixante) {
      HBRUSH rouge = CreateSolidBrush(RGB(255, 0, 0));
      HGDIOBJ avant = SelectObject(dc, rouge);
      const std::int32_t t = taille_poignee_2 / 2;
      Ellipse(dc, K.x - t, K.y - t, K.x + t, K.y + t);
      // The brush is taken out of the context before it is deleted, as GDI does not delete an
      // object that is still selected.
      SelectObject(dc, avant);
      DeleteObject(rouge);
    }
    if (egal) {
      const TPoint q = dir(M_PI / 4, L);
      MoveToEx(dc, K.x, K.y, nullptr);
      LineTo(dc, K.x + q.x, K.y + q.y);
      // Draws n strokes across the middle of the leg from P to K, each reaching L to either side
      // and spaced L / 2 apart. The number of strokes shows the leg's share in the ratio.
      auto ticks = [&](TPoint P, std::int32_t n) {
        const TPoint M{(P.x + K.x) / 2, (P.y + K.y) / 2};
        const double e = angle_radian(P.x, P.y, K.x, K.y);
        for (std::int32_t i = 1; i <= n; ++i) {
          const TPoint s = dir(e, i * L / 2.0), h = dir(e + M_PI / 2, L), b = dir(e + 3 * M_PI / 2, L);
          MoveToEx(dc, M.x + h.x + s.x, M.y + h.y + s.y, nullptr);
          LineTo(dc, M.x + b.x + s.x, M.y + b.y + s.y);
        }
      };
      ticks(depart_equidistant_plot, equidistant_count_un);
      ticks(arriver_equidistant_plot, equidistant_count_deux);
    }
  }
  if (deja_sur_angle_indiquer) {
    deja_sur_angle_indiquer = false;
    // The texts stay in the collection after this pass; aides relies on that when it uses this
    // method to draw and then sets the flags again.
    for (const Texte_d_aide& t : collection_angle_degree) peindre(dc, t);
  }
  if (deja_sur_mesure) {
    deja_sur_mesure = false;
    if (dc == nullptr) return;
    // The end point is the one stored by aides when the lines were drawn, not the present pointer
    // position.
    const TPoint P = mesure_depart, C{old_position_hori, old_position_verti};
    const std::int32_t t = taille_poignee_2;
    auto trait = [dc](TPoint a, TPoint b) {
      MoveToEx(dc, a.x, a.y, nullptr);
      LineTo(dc, b.x, b.y);
    };
    // Horizontal and vertical extents with their arrow heads.
    const std::int32_t sx = C.x >= P.x ? 1 : -1, sy = C.y > P.y ? 1 : -1;
    // The arrow heads open back towards P: with the pointer to the right sx is 1, and both barbs
    // run from C.x to C.x - t.
    trait(P, TPoint{C.x, P.y});
    trait(TPoint{C.x, P.y}, TPoint{C.x - sx * t, P.y - t});
    trait(TPoint{C.x, P.y}, TPoint{C.x - sx * t, P.y + t});
    trait(P, TPoint{P.x, C.y});
    trait(TPoint{P.x, C.y}, TPoint{P.x - t, C.y - sy * t});
    trait(TPoint{P.x, C.y}, TPoint{P.x + t, C.y - sy * t});
    for (const auto* l : {&collection_mesure_millimetre, &collection_mesure_millimetre_horizontale,
                          &collection_mesure_millimetre_verticale, &collection_mesure_millimetre_angulary})
      for (const Texte_d_aide& m : *l) peindre(dc, m);
  }
}

// Works out the marks for the pointer position c and draws them. The last element is taken as the
// one following the pointer, so c stands in for it, n - 2 is the corner K and n - 3 the far end P
// of the previous segment.
void Toutil_dessin::aides(HDC dc, TPoint c) {
  if (aforme == nullptr || dc == nullptr) return;
  const std::int32_t n = aforme->Get_elements()->count();
  const bool angles = trec_pref.bool_check_afficher_les_angles != 0;
  const std::int32_t t = taille_poignee_2;
  // The last segment's measures, from two nodes on.
  if (angles && n >= 2) {
    if (TestNode* np = noeud(aforme, n - 2)) {
      const TPoint P = absolu(aforme, np);
      // The start and pointer are stored with the texts, so that the lines can be retraced
      // identically at the next step.
      mesure_depart = P;
      old_position_hori = c.x;
      old_position_verti = c.y;
      vider_les_mesures();
      const double d = std::hypot(double(c.x) - P.x, double(c.y) - P.y);
      collection_mesure_millimetre.push_back(
          {nombre(vers_mm(d), 3, 2) + " mm", TPoint{(P.x + c.x) / 2, (P.y + c.y) / 2 + 2 * t}, double(t), 0xFFFF});
      // The width is written on the side of P away from the segment: above P when the pointer is
      // lower, below it otherwise.
      collection_mesure_millimetre_horizontale.push_back(
          {nombre(vers_mm(std::abs(double(c.x) - P.x)), 3, 2) + " mm",
           TPoint{(P.x + c.x) / 2, P.y < c.y ? P.y - 2 * t : P.y + 2 * t}, double(t), 0xFFFF});
      collection_mesure_millimetre_verticale.push_back({nombre(vers_mm(std::abs(double(c.y) - P.y)), 3, 2) + " mm",
                                                        TPoint{P.x - 2 * t, (P.y + c.y) / 2}, double(t), 0xFFFF});
      collection_mesure_millimetre_angulary.push_back(
          {"Angle=" + nombre(angle_degree(P.x, P.y, c.x, c.y), 3, 2) + " °", TPoint{P.x + t, P.y - t}, double(t),
           0xFFFF});
      deja_sur_mesure = true;
    }
  }
  // The angle at every corner, the last one towards the pointer.
  if (angles && n > 2) {
    collection_angle_degree.clear();
    // The two ends have no corner, so k runs from 1 to n - 2. With four elements, corners 1 and 2
    // are measured, and the second uses c in place of node 3.
    for (std::int32_t k = 1; k <= n - 2; ++k) {
      TestNode *a = noeud(aforme, k - 1), *b = noeud(aforme, k), *s = noeud(aforme, k + 1);
      if (a == nullptr || b == nullptr) continue;
      const TPoint A = absolu(aforme, a), B = absolu(aforme, b);
      const TPoint S = k == n - 2 || s == nullptr ? c : absolu(aforme, s);
      double d = angle_degree(B.x, B.y, S.x, S.y) - angle_degree(B.x, B.y, A.x, A.y);
      // The difference is brought back to a positive turn: 30 - 300 = -270 becomes 90.
      if (d < 0) d += 360;
      std::string texte = nombre(d, 3, 2);
      // A decimal comma gives way to the degree sign, so "45,50" reads "45°50"; without a comma
      // the sign goes at the end.
      const auto virgule = texte.find(',');
      if (virgule != std::string::npos)
        texte.replace(virgule, 1, "°");
      else
        texte += "°";
      collection_angle_degree.push_back({texte, TPoint{B.x, B.y - 2 * t}, double(t), 0xFFFF});
    }
    deja_sur_angle_indiquer = !collection_angle_degree.empty();
  }
  TestNode* np = n > 2 ? noeud(aforme, n - 3) : nullptr;
  TestNode* nk = n > 2 ? noeud(aforme, n - 2) : nullptr;
  if (np == nullptr || nk == nullptr) {
    // Only the texts: drawn by the exclusive-or pass that erases them.
    const bool indiquer = deja_sur_angle_indiquer, mesure = deja_sur_mesure;
    effacer_les_aides(dc);
    deja_sur_angle_indiquer = indiquer;
    deja_sur_mesure = mesure;
    return;
  }
  const TPoint P = absolu(aforme, np), K = absolu(aforme, nk);
  angle_droit_plot = K;
  angle_coin_un = angle_radian(K.x, K.y, P.x, P.y);
  angle_coin_deux = angle_radian(K.x, K.y, c.x, c.y);
  const double m = std::hypot(double(P.x) - K.x, double(P.y) - K.y), o = std::hypot(double(c.x) - K.x, double(c.y) - K.y);
  // The mark is a tenth of the shorter leg but not less than 1.2 times taille_poignee_2. If that
  // size were 50, legs of 1000 and 1500 would give 100, and legs of 300 and 400 would give 60.
  longeur_angle_droit = std::max<std::int32_t>(arrondi(1.2 * taille_poignee_2), std::int32_t(std::min(o, m)) / 10);
  struct Rapport {
    double a, b;
    std::int32_t un, deux;
  };
  // A row fits when a times the first leg m equals b times the second leg o; un and deux are the
  // strokes on each. For 3m = 2o the legs are as 2 to 3, hence 2 and 3 strokes.
  static const Rapport kRapports[] = {{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}, {3, 2, 2, 3}, {2, 3, 3, 2},
                                      {4, 1, 1, 4}, {1, 2, 2, 1}, {1, 3, 3, 1}, {1, 4, 4, 1}};
  for (const Rapport& r : kRapports) {
    // The products may differ by less than 2 units. Legs of 100 and 199 fail the first row by 99
    // but pass the second, |200 - 199| = 1, and get one and two strokes. The first row that fits
    // ends the search.
    if (std::abs(r.a * m - r.b * o) < 2) {
      depart_equidistant_plot = P;
      arriver_equidistant_plot = c;
      equidistant_count_un = r.un;
      equidistant_count_deux = r.deux;
      deja_sur_equidistant = true;
      break;
    }
  }
  const std::int32_t u = arrondi(std::abs(angle_coin_un - angle_coin_deux) * 180 / M_PI);
  // The angle is already rounded to a whole degree, so 89.6 counts as 90. The order matters: 180
  // is also a multiple of 90 and of 30, and 90 of 30, so the widest step is tested first. An angle
  // of 0 counts as flat too.
  if (u % 180 == 0)
    deja_sur_angle_plat = true;
  else if (u % 90 == 0)
    deja_sur_angle_droit = true;
  else if (u % 30 == 0)
    deja_sur_angle_soixante = true;
  // Drawing is the same exclusive-or pass as erasing: draw by "erasing" a
  // copy of the flags, then set them again.
  const bool droit = deja_sur_angle_droit, plat = deja_sur_angle_plat, egal = deja_sur_equidistant,
             soixante = deja_sur_angle_soixante, indiquer = deja_sur_angle_indiquer, mesure = deja_sur_mesure;
  effacer_les_aides(dc);
  deja_sur_angle_droit = droit;
  deja_sur_angle_plat = plat;
  deja_sur_equidistant = egal;
  deja_sur_angle_soixante = soixante;
  deja_sur_angle_indiquer = indiquer;
  deja_sur_mesure = mesure;
}

bool Toutil_dessin::distance_le_long_du_segment() const {
  // Exact type again: a tool derived from Toutil_ligne shows no length along the segment.
  return typeid(*this) == typeid(Toutil_ligne) && cotation_automatique;
}

std::string Texte_de_la_longueur_le_long_du_segment(std::int32_t dixiemes_de_mm, std::int32_t unite) {
  const double v = dixiemes_de_mm;
  switch (unite) {
    // The divisors are the tenths of a millimetre in each unit; 508 is 2 Pouce, as an inch holds
    // 254.
    case 0: return nombre(v / 100, 2, 3) + " Cm";
    case 1: return nombre(v / 10000, 2, 3) + " Mètre";
    case 2: return nombre(v / 254, 2, 3) + " Pouce";
    default: return std::string();  // no text in pixels, twips or percent
  }
}

void Toutil_dessin::dessiner_la_distance(HDC dc) {
  const std::string texte = Texte_de_la_longueur_le_long_du_segment(adistance_show_dist, std::uint8_t(unite_affichage));
  // Without a text nothing is drawn, though the caller still sets distance_montree. That is
  // harmless as long as the unit is the same at erasing, which then draws nothing either.
  if (texte.empty() || dc == nullptr) return;
  const TPoint milieu = pt_middle_deja_show_dist;
  const double theta = angle_radian_show_dist;
  // Measured once where it stands, then set above the segment, centred.
  auto mesure = lettrage(milieu, texte, 320, true, 0xFFFFFF, 0, TPoint{0, 0});
  if (mesure == nullptr) return;
  const std::int32_t w = mesure->rect.right - mesure->rect.left, h = mesure->rect.bottom - mesure->rect.top;
  // First up from the middle by the text's height, at right angles to the segment, then back along
  // it by half the width. For a level segment with its middle at (500, 400), w = 200 and h = 60
  // give (500, 340), then (400, 340).
  const TPoint position = vers(vers(milieu, theta + M_PI / 2, h), theta + M_PI, w / 2);
  // theta is in radians, while the text's angle is given in degrees.
  peindre(dc, Texte_d_aide{texte, position, 320, 0}, theta * 180 / M_PI);
}

// ---- release -----------------------------------------------------------------------------------

std::string Toutil_dessin::Libelle_du_chemin(HDC dc) {
  const std::int32_t action = nom_action();
  std::string texte = platform::string_table_text(std::uint32_t(action));
  if (aforme == nullptr) return texte;
  const std::int32_t n = aforme->Get_elements()->count();
  // Only these actions report a length; the others get the number of elements, with the plural
  // from two on.
  const bool longueur = action == 1281 || action == 1282 || action == 1283 || action == 1347 || action == 1348;
  if (!longueur) return texte + " de " + std::to_string(n) + " élément" + (n > 1 ? "s" : "");
  // The perimeter is in twips, and the factors below turn it into each unit: 1440 gives 25.40 mm,
  // 2.54 Cm or 1.00 Pouce.
  const double L = aforme->Get_elements()->Calcul_perimetre();
  std::string valeur, unite;
  auto fixe = [](double v) { return FloatToStrF(v, ffFixed, 4, 2); };
  switch (std::uint8_t(unite_affichage)) {
    case 0:
      if (trec_pref.bool_Options_a_varlen_cochers_par_default) {
        valeur = fixe(L * 0.0017638888888888888);
        unite = "Cm";
      } else {
        valeur = fixe(L * 0.017638888888888888);
        unite = "mm";
      }
      break;
    case 1: valeur = fixe(L * 0.000017638888888888888); unite = "Mètre"; break;
    case 2: valeur = fixe(L * 0.0006944444444444445); unite = "Pouce"; break;
    case 3: {
      // Two points are converted and subtracted, so that the context's origin cancels out and only
      // its scale counts. Without a context the logical length is shown unchanged.
      POINT p[2] = {{0, 0}, {arrondi(L), 0}};
      if (dc != nullptr) LPtoDP(dc, p, 2);
      valeur = std::to_string(std::abs(p[1].x - p[0].x));
      unite = "Pixel";
      break;
    }
    case 4: valeur = std::to_string(arrondi(L)); unite = "Twips"; break;
    case 5: {
      // At least 1, so that a page width of zero does not lead to a division by zero.
      const double largeur = std::max(1, TDisque_window_base::largeur_page());
      valeur = fixe(L * 100 / largeur);
      unite = "%";
      break;
    }
    default: valeur = fixe(L * 0.017638888888888888); unite = "mm"; break;
  }
  return texte + " #" + std::to_string(n) + " longeur = " + valeur + " " + unite;
}

void Toutil_dessin::moveup(twmsg& ev) {
  // The pointer never left the press point (a desktop reports the pointer
  // where it was pressed): a click, which makes nothing. The path made or
  // the node added by the first report goes again, with no undo step.
  if (!a_bouge && deja && aforme != nullptr) retirer_le_clic(ev);
  Toutil_scan::moveup(ev);
  if (aforme != nullptr && aforme->Get_elements()->count() > 2) ::my_invalidaterect(ev.receiver, old_rect, taille_poignee_2);
  if (ev.col_dessin != nullptr) ev.col_dessin->calcule_la_surface();
  cherche_le_cadre_surface(ev);
  my_invalidaterect(ev);
  // The flags are dropped without an erasing pass, since the area has just been invalidated and
  // will be painted without the marks.
  deja_sur_angle_droit = deja_sur_angle_plat = deja_sur_angle_soixante = deja_sur_angle_indiquer = false;
  deja_sur_equidistant = false;
  deja_sur_mesure = false;
  vider_les_mesures();
  HDC dc = getdc(ev);
  if (distance_montree) {
    // Erases the length text with its stored values before the label is built and the step
    // recorded.
    dessiner_la_distance(dc);
    distance_montree = false;
  }
  // Leaving the closing preview ends its step as a fresh press (deja
  // false) with the node already on the path: such a release still changed
  // the path and records its step. A click was taken back above.
  if (aforme != nullptr && ev.col_dessin != nullptr && (deja || a_bouge))
    ev.col_dessin->Annul_Action_avec_une_chaine(Libelle_du_chemin(dc), TK_Afficher_le_temps);
  Afficher_le_nombre_d_element_selectionner(ev, -1);
  releasedc(ev, dc);
}

void Toutil_dessin::up(twmsg& ev) {
  // A release through this method with deja still set takes back what the press had made, before
  // the base handles the click.
  if (deja && aforme != nullptr) retirer_le_clic(ev);
  Toutil_scan::up(ev);
}

// Undoes debut_du_glisser: the new path is deleted, or the added node removed from a grabbed path,
// and the action's number is given back. It must run while aforme is still valid, and it leaves
// deja false so that a release without movement records no undo step.
void Toutil_dessin::retirer_le_clic(twmsg& ev) {
  if (chemin_nouveau) {
    // Made by this press and selected alone (select_dernier): its layer deletes it.
    if (TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
        c != nullptr && c->count_sel() == 1 && c->first_selection() == aforme) {
      // This deletes whatever is selected, hence the test that the path is the only selected
      // shape. aforme is cleared right after, because it would point to a freed shape.
      c->free_col_select();
      aforme = nullptr;
    }
  } else if (ptligne != nullptr) {
    elementlist* e = aforme->Get_elements();
    const std::int32_t i = e->IndexOf(ptligne);
    // The list frees the node, so ptligne must not be used after this; it is cleared below.
    if (i >= 0) e->atfree(i);
    // The grabbed path keeps the name it had.
    if (action_comptee) {
      std::memset(aforme->name, 0, sizeof(aforme->name));
      std::memcpy(aforme->name, nom_avant.data(), std::min(nom_avant.size(), sizeof(aforme->name) - 1));
    }
    aforme->calcul();
  }
  // The click made no shape: the next one takes this number.
  if (action_comptee) Decompter_l_action(nom_action());
  // Cleared so that a second call for the same press cannot give the number back twice.
  action_comptee = false;
  ptligne = nullptr;
  deja = false;
  distance_montree = false;  // the repaint takes it away
  if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
}
