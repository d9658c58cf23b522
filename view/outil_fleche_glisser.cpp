// The drag steps of the selection tool: every mouse move with the button
// held repaints the drawing into an off-screen picture of the client area
// with the selection in its dragged state, draws the marks of the mode
// chosen at the press, and copies the picture onto the window in one step.
// Moves shift the selection only for the time of the step; resizes, node
// drags, rounded corners, textures, gradient points and the central
// enlargement change the document at once (the release records them).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/my_math.h"       // DistDroite, projette_droite
#include "foundation/kv_ini.h"         // Global_ini_read_boolean
#include "foundation/uregedit.h"       // RegGetPrivateProfileString
#include "foundation/utile.h"         // angle_radian, idistance
#include "foundation/wutil_draw.h"    // dessine_un_plus, Rect_in_rect
#include "framework/help_pages.h"     // Curseur_du_programme
#include "model/calque.h"             // TCalque
#include "model/col_plan.h"
#include "model/font_ob2.h"           // elementlist, TestNode
#include "model/guides.h"             // Tcollec_guide
#include "model/noeuds_chemin.h"
#include "model/o_cote_pt.h"           // TTextes_de_cotation_caches
#include "model/points.h"             // tresize
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"      // tforme_text, tforme_ligne, tforme_little_texte, TForme_bloc_de_true_type
#include "model/tformedk.h"           // tformedk_demisphere
#include "model/tool_defaults.h"      // ppr.Rec_grid
#include "model/wformes2.h"           // tforme_groupe, tforme_Interpolation
#include "model/wformes2_bicubic.h"   // tforme_bicubic, the chosen control point
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"     // GetTickCount64
#include "platform/win/common_dialogs.h"  // printer_names
#include "platform/win/controls.h"        // scroll bars
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/printers.h"    // Printer
#include "platform/vcl/sysutils.h"    // FloatToStrF
#include "platform/win/resources.h"   // string_table_text
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "framework/occupation.h"  // Marque_occupee
#include "framework/status_line.h"
#include "foundation/wmain_state.h"        // interface_sombre
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "model/view_mapping.h"        // map_mode, Quel_est_cette_distance
#include "view/disque_window.h"
#include "view/disque_window_base.h"
#include "model/disque_window_base_globals.h"  // fenetre_dessin_courante
#include "view/outil_fleche.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "model/positionnement_fwd.h"     // positionnement_afficher
#include "view/second_ecran.h"              // Twindow_supplement_dual_screen
#include "view/outil_fleche_etat.h"
#include "view/outil_fleche_glisser.h"
#include "view/regles_des_points.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

constexpr WPARAM kMK_RBUTTON = 0x0002;
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;


// The three range tests rely on the order of the tsur values: corners, sides and bars must each
// stay one unbroken run.
bool est_un_coin(tsur d) { return d >= TSur_haut_gauche && d <= TSur_bas_droit; }
bool est_un_cote(tsur d) { return d >= TSur_millieu_haut && d <= TSur_millieu_droit; }
bool est_une_barre(tsur d) { return d >= TSur_depla_gauche && d <= TSur_depla_bas; }
// The modes that shift the selection for the time of one step. movedown asks this before shifting
// and again before shifting back, so a mode added here gets both halves; the hidden dimension
// texts and the coordinates depend on it as well.
bool est_un_deplacement(tsur d) {
  return d == TSur_total || d == TSur_courbe || est_une_barre(d) || d == TSur_deplacement_une_ligne;
}

// Null when the event has no window or when the window is of another class, so the result is
// tested before use.
TDisque_window_base* fenetre_de(const twmsg& ev) {
  return ev.receiver != nullptr ? dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver)) : nullptr;
}

void curseur(HWND fenetre, const char* nom) { curseur_de_la_classe(fenetre, nom); }
void curseur_systeme(HWND fenetre, LPCSTR id) {
  HCURSOR c = LoadCursorA(nullptr, id);
  // Windows puts the class cursor back at the next mouse move, so the class is changed too;
  // SetCursor alone would not last. The change also holds for the other windows of the same class.
  if (fenetre != nullptr) SetClassLongPtrA(fenetre, GCL_HCURSOR, LONG_PTR(c));
  SetCursor(c);
}

std::string deux_decimales(double v) { return FloatToStrF(v, ffFixed, 15, 2); }
std::string une_decimale(double v) { return FloatToStrF(v, ffFixed, 15, 1); }

void rectangle_plein(HDC dc, const TRect& r, COLORREF fond, HPEN pen) {
  HBRUSH b = CreateSolidBrush(fond);
  HGDIOBJ ob = SelectObject(dc, b);
  // A null `pen` means no outline. A pen that is given stays the caller's to delete; the brush
  // made here leaves the context first, since GDI does not delete a selected object.
  HGDIOBJ op = SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(b);
}

// The guides of the event on the off-screen picture, over `e`.
void peindre_les_guides(HDC dc, const twmsg& ev, const TRect& e) {
  if (!ev.Guide_visible) return;
  auto droites = [&](Tcollec_guide* guides, bool vertical) {
    if (guides == nullptr) return;
    for (std::int32_t i = 0; i < guides->count(); ++i) {
      auto* g = dynamic_cast<T_Guide_couleur*>(guides->at(i));
      if (g == nullptr) continue;
      // Width 0 gives a line one pixel wide at any zoom, where a width of 1 would be scaled by the
      // mapping.
      HPEN p = CreatePen(PS_SOLID, 0, g->color);
      HGDIOBJ op = SelectObject(dc, p);
      if (vertical) {
        MoveToEx(dc, g->pos, e.top, nullptr);
        LineTo(dc, g->pos, e.bottom);
      } else {
        MoveToEx(dc, e.left, g->pos, nullptr);
        LineTo(dc, e.right, g->pos);
      }
      SelectObject(dc, op);
      DeleteObject(p);
    }
  };
  droites(ev.colec_guide_verticale, true);
  droites(ev.colec_guide_horizontale, false);
  if (Tcollec_guide* a = ev.colec_guide_anglulaire; a != nullptr) {
    // An angular guide is a point and a direction: it is drawn by the diagonal of the visible area
    // on both sides of the point, which carries it right across when the point lies inside. The
    // sine changes sign on y because y grows downward.
    const double l = std::hypot(double(e.right - e.left), double(e.bottom - e.top));
    for (std::int32_t i = 0; i < a->count(); ++i) {
      auto* g = dynamic_cast<T_Angle_Guide*>(a->at(i));
      if (g == nullptr) continue;
      HPEN p = CreatePen(PS_SOLID, 0, g->color);
      HGDIOBJ op = SelectObject(dc, p);
      MoveToEx(dc, rnd(g->x - std::cos(g->angle) * l), rnd(g->y + std::sin(g->angle) * l), nullptr);
      LineTo(dc, rnd(g->x + std::cos(g->angle) * l), rnd(g->y - std::sin(g->angle) * l));
      SelectObject(dc, op);
      DeleteObject(p);
    }
  }
}

// The switch "Grosse typographie" of section "Zizire N°15".
bool Grosse_typographie() { return Global_ini_read_boolean("Zizire N°15", "Grosse typographie", false); }

}  // namespace

// ---- point rules of the event's window -------------------------------------------------

Tcol_rules* Regles_de_la_fenetre(const twmsg& ev) {
  // Null has two meanings: the window is not a TDisque_window, or it has no rule collection yet,
  // since that is created on demand. In both cases the two functions below do nothing.
  auto* w = ev.receiver != nullptr ? dynamic_cast<TDisque_window*>(FindWindow(ev.receiver)) : nullptr;
  return w != nullptr ? w->ma_collection_regle : nullptr;
}

// For a change whose shape is known: the rules are adjusted from `forme`. Call it once the shape
// has its new position and before the drawing is painted, otherwise the shapes bound to it are
// painted one step late.
void Regles_apres_un_changement(twmsg& ev, TForme* forme) {
  Tcol_rules* r = Regles_de_la_fenetre(ev);
  if (r == nullptr || ev.col_dessin == nullptr || forme == nullptr) return;
  Ajustement_des_points_en_Relation(ev.col_dessin, r, ev.col_dessin->calque_actif(), 0, forme);
}

// For changes that are not tied to one path, such as the move of several shapes: the search gets
// the whole drawing and no starting shape.
void Appliquer_les_regles(twmsg& ev) {
  Tcol_rules* r = Regles_de_la_fenetre(ev);
  if (r == nullptr || ev.col_dessin == nullptr) return;
  Rechercher_les_points_et_les_regles_en_correspondance(ev.col_dessin, r);
}

// ---- texts shared with the release -------------------------------------------------------

std::string Texte_du_redimensionnement(double pourx, double poury, bool majuscule) {
  std::string s = platform::string_table_text(1289);
  // Factors closer than 0.01 count as one homothety, shown by the x factor with two decimals: 1.5
  // and 1.5 give 150 %. Otherwise an axis left at exactly 1 is not mentioned: 1 and 1.25 give y
  // alone, as 125 with one decimal.
  if (std::fabs(pourx - poury) < 0.01) {
    s += majuscule ? " Une Homothétie de " : " une Homothétie de ";
    s += deux_decimales(pourx * 100);
  } else {
    s += " ";
    if (pourx != 1) s += "x=" + une_decimale(pourx * 100);
    s += " ";
    if (poury != 1) s += "y=" + une_decimale(poury * 100);
  }
  return s + " %";
}

void Remplir_le_redimensionnement(tresize& r, tsur depla, TPoint ancre, TPoint courant, const TRect& cadre,
                                  WPARAM touches) {
  const std::int32_t w = cadre.right - cadre.left, h = cadre.bottom - cadre.top;
  r.depla = depla;
  // The factor is the new distance from the fixed point over the old size: a pointer at 400, a
  // fixed point at 100 and a width of 200 give 1.5. It has no sign, so a pointer that crosses the
  // fixed point still gives a positive factor; pt_fin, the smaller of both coordinates, places the
  // new frame on that side. An empty width or height takes 0.1 in place of a division by zero, and
  // 100 is the ceiling.
  r.pourx = w == 0 ? 0.1 : std::min(100.0, std::abs(courant.x - ancre.x) / double(w));
  r.poury = h == 0 ? 0.1 : std::min(100.0, std::abs(courant.y - ancre.y) / double(h));
  r.pt_depart = TPoint{cadre.left, cadre.top};
  r.pt_fin = TPoint{std::min(ancre.x, courant.x), std::min(ancre.y, courant.y)};
  r.proportionnel = (touches & kMK_RBUTTON) == 0;
  r.shift = (touches & kMK_SHIFT) != 0;
}

// Both keys together give the finest step, 5 degrees; Ctrl alone gives 15 and Shift alone 10: 37
// degrees becomes 35, 30 or 40. The rounding is done in degrees and the result goes back to
// radians. Without a key the angle is returned untouched.
double Angle_de_rotation_cale(double angle, bool ctrl, bool maj) {
  double pas = 0;
  if (ctrl && maj)
    pas = 5;
  else if (ctrl)
    pas = 15;
  else if (maj)
    pas = 10;
  if (pas == 0) return angle;
  const double degres = angle * 180 / M_PI;
  return std::nearbyint(degres / pas) * pas * M_PI / 180;
}

// ---- small routines of the drag ---------------------------------------------------------

bool Toutil_fleche::faire_decalage(twmsg& ev) {
  // True makes the callers take offset_move off the pointer's position. When a guide is found
  // under the pointer the answer is false and they use the position as it is, so the handle lands
  // where the guide was found. A search that throws also answers false.
  if (!ev.Guide_actif) return true;
  try {
    const double echelle = 1.0;
    if (ev.colec_guide_verticale != nullptr &&
        ev.colec_guide_verticale->cherche_guide_long_ou_mini(ev.receiver, thr_verti, tdrp_dans_la_page, ev.point,
                                                             false, echelle) != nullptr)
      return false;
    if (ev.colec_guide_horizontale != nullptr &&
        ev.colec_guide_horizontale->cherche_guide_long_ou_mini(ev.receiver, thr_hori, tdrp_dans_la_page, ev.point,
                                                               false, echelle) != nullptr)
      return false;
  } catch (...) {
    Signaler_l_echec("Recherche d'un guide sous le pointeur");
    return false;
  }
  return true;
}

void Toutil_fleche::dessin_circle(HDC dc) {
  // The first call after deja was cleared draws nothing, so the circle appears from the second
  // step on.
  if (!deja) {
    deja = true;
    return;
  }
  if (dc == nullptr) return;
  // The press point is the centre and the distance to point_actuel the radius, so point_actuel
  // must be up to date before the call, as movedown sees to.
  const std::int32_t r = idistance(point_depart, point_actuel);
  const std::int32_t h2 = taille_poignee_2;
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, point_depart.x - r, point_depart.y - r, point_depart.x + r, point_depart.y + r);
  MoveToEx(dc, point_depart.x - h2, point_depart.y, nullptr);
  LineTo(dc, point_depart.x + h2, point_depart.y);
  MoveToEx(dc, point_depart.x, point_depart.y - h2, nullptr);
  LineTo(dc, point_depart.x, point_depart.y + h2);
  SelectObject(dc, ob);
  SetROP2(dc, rop);
}

void Toutil_fleche::Afficher_la_page_selon_les_marges_de_l_imprimante(HDC dc) {
  TDisque_window_base* w = nullptr;
  for (HWND h : {fenetre_dessin_courante}) {
    if (h != nullptr) w = dynamic_cast<TDisque_window_base*>(FindWindow(h));
  }
  const std::int32_t largeur = TDisque_window_base::largeur_page();
  const std::int32_t hauteur = TDisque_window_base::hauteur_page();
  const COLORREF papier = w != nullptr ? w->rec_Taille_doc.couleur : 0xFFFFFF;
  const COLORREF dehors = w != nullptr ? w->rec_Taille_doc.couleur_cadre_externe : 0xC0C0C0;
  HPEN bord = CreatePen(PS_SOLID, 1, 0x6075F9);
  std::int32_t mx = 0, my = 0;
  // Margins are shown when a printer is installed and the document has not asked for a page
  // without its frame. The answer can still turn false below, and the sheet is then drawn without
  // margins.
  bool imprimante = !platform::printer_names().empty() &&
                    !(w != nullptr && w->rec_Taille_doc.check_ne_pas_afficher_le_cadre);
  if (imprimante) {
    try {
      HDC p = Printer()->Handle();
      const int dpx = GetDeviceCaps(p, LOGPIXELSX), dpy = GetDeviceCaps(p, LOGPIXELSY);
      // A printer without a usable context or resolution counts as absent; the test comes before
      // the divisions by dpx and dpy.
      if (p == nullptr || dpx <= 0 || dpy <= 0) {
        imprimante = false;
      } else {
        // From printer dots to 1440ths of an inch: an offset of 100 dots at 600 dots per inch
        // gives 240.
        mx = rnd(GetDeviceCaps(p, PHYSICALOFFSETX) / double(dpx) * 1440);
        my = rnd(GetDeviceCaps(p, PHYSICALOFFSETY) / double(dpy) * 1440);
      }
    } catch (const EPrinter&) {
      imprimante = false;  // the chosen printer is gone: the sheet is shown without margins
    }
  }
  if (!imprimante) {
    // A page asked without its frame melts into the outside; without a
    // printer the page has no margins to show: the sheet itself, outlined,
    // in the paper's colour.
    const bool sans_cadre = w != nullptr && w->rec_Taille_doc.check_ne_pas_afficher_le_cadre;
    rectangle_plein(dc, TRect{0, 0, largeur, hauteur}, sans_cadre ? dehors : papier, bord);
    DeleteObject(bord);
    return;
  }
  // The printer is asked for its left and top offsets alone, and each serves for the opposite side
  // too. On a page 12000 wide with mx = 240, the printable part runs from 240 to 11760.
  rectangle_plein(dc, TRect{mx, my, largeur - mx, hauteur - my}, papier, bord);
  // With both margins the decoration lies inside the page, in the margin bands. If either is 0 a
  // band would have no thickness, so squares are put around the page instead.
  if (mx != 0 && my != 0) {
    const COLORREF marge = interface_sombre ? 0x00FFFF : 0xC0C0C0;
    rectangle_plein(dc, TRect{0, 0, largeur, my}, marge, nullptr);
    rectangle_plein(dc, TRect{0, hauteur - my, largeur, hauteur}, marge, nullptr);
    rectangle_plein(dc, TRect{0, 0, mx, hauteur}, marge, nullptr);
    rectangle_plein(dc, TRect{largeur - mx, 0, largeur, hauteur}, marge, nullptr);
    // Forty steps along each side, every second one dark, make a scale in the margins. The minimum
    // of 1 keeps the loops moving on a page smaller than 40 units, where the whole division gives
    // 0.
    const std::int32_t pas_x = std::max(1, largeur / 40), pas_y = std::max(1, hauteur / 40);
    for (std::int32_t x = 0, k = 0; x < largeur; x += pas_x, ++k) {
      if (k % 2 != 0) continue;
      rectangle_plein(dc, TRect{x, 0, x + pas_x, my}, 0x606060, nullptr);
      rectangle_plein(dc, TRect{x, hauteur - my, x + pas_x, hauteur}, 0x606060, nullptr);
    }
    for (std::int32_t y = 0, k = 0; y < hauteur; y += pas_y, ++k) {
      if (k % 2 != 0) continue;
      rectangle_plein(dc, TRect{0, y, mx, y + pas_y}, 0x606060, nullptr);
      rectangle_plein(dc, TRect{largeur - mx, y, largeur, y + pas_y}, 0x606060, nullptr);
    }
    // Painted after the scale so that these marks stay on top of it: the middle of each side, then
    // the four corners. A COLORREF holds blue in its high byte, so 0xFFFF00 is cyan and 0xFF0000
    // is blue.
    rectangle_plein(dc, TRect{largeur / 2 - mx, 0, largeur / 2 + mx, my}, 0xFFFF00, nullptr);
    rectangle_plein(dc, TRect{largeur / 2 - mx, hauteur - my, largeur / 2 + mx, hauteur}, 0xFFFF00, nullptr);
    rectangle_plein(dc, TRect{0, hauteur / 2 - my, mx, hauteur / 2 + my}, 0xFFFF00, nullptr);
    rectangle_plein(dc, TRect{largeur - mx, hauteur / 2 - my, largeur, hauteur / 2 + my}, 0xFFFF00, nullptr);
    rectangle_plein(dc, TRect{0, 0, mx, my}, 0x6075F9, nullptr);
    rectangle_plein(dc, TRect{largeur - mx, hauteur - my, largeur, hauteur}, 0x6075F9, nullptr);
    rectangle_plein(dc, TRect{largeur - mx, 0, largeur, my}, 0xFF0000, nullptr);
    rectangle_plein(dc, TRect{0, hauteur - my, mx, hauteur}, 0xFF0000, nullptr);
  } else {
    const std::int32_t c = std::max(1, std::min(largeur, hauteur) / 40);
    // With the large typography the squares have no outline: carre passes the null pen on to
    // rectangle_plein, and there is no pen to delete after the loops.
    HPEN p = Grosse_typographie() ? nullptr : CreatePen(PS_SOLID, 1, 0xE0E0E0);
    auto carre = [&](std::int32_t x, std::int32_t y, COLORREF col) {
      rectangle_plein(dc, TRect{x, y, x + c, y + c}, col, p);
    };
    const COLORREF hb = interface_sombre ? 0x0000FF : 0xFFFF00;
    const COLORREF gd = interface_sombre ? 0x0000FF : 0x00FF00;
    for (std::int32_t x = 0, k = 0; x < largeur; x += c, ++k)
      if (k % 2 == 0) {
        // The square at -c lies just above the page and the one at hauteur just below it; k counts
        // the positions so that every second one stays empty.
        carre(x, -c, hb);
        carre(x, hauteur, hb);
      }
    for (std::int32_t y = 0, k = 0; y < hauteur; y += c, ++k)
      if (k % 2 == 0) {
        carre(-c, y, gd);
        carre(largeur, y, gd);
      }
    if (p != nullptr) DeleteObject(p);
  }
  DeleteObject(bord);
}

// ---- central enlargement ----------------------------------------------------------------

namespace {

// Scales every node of the path by f about the origin.
void echelonner_les_noeuds(elementlist* l, double f) {
  // Node coordinates are relative to the shape's origin, so the origin stays put and the nodes
  // move away from it or towards it: a node at 200 goes to 210 for f = 1.05. The results are
  // rounded to whole units.
  for (std::int32_t i = 0; i < l->count(); ++i) {
    if (TestNode* n = l->noeud(i); n != nullptr) {
      n->x = rnd(n->x * f);
      n->y = rnd(n->y * f);
    }
  }
}

std::int32_t borne(std::int32_t v, std::int32_t a, std::int32_t b) { return std::max(a, std::min(b, v)); }

void agrandir(TForme* f, double d, bool reduire) {
  if (f == nullptr) return;
  const double signe = reduire ? -1 : 1;
  if (elementlist* l = f->get_elements(); l != nullptr) {
    echelonner_les_noeuds(l, 1 + signe * d);
    f->calcul();
    return;
  }
  if (auto* t = dynamic_cast<tforme_text*>(f)) {
    // Kept before calcul, which renews the rectangle: the growth of the edges is measured against
    // this copy to bring the text back about its centre.
    const TRect avant = t->rect;
    // A size of 100 with d = 0.05 goes to 105, or to 95 when shrinking; the limits keep it between
    // 1 and 999.
    t->af.raf.taille = borne(t->af.raf.taille + std::int32_t(signe) * rnd(d * t->af.raf.taille), 1, 999);
    t->af.raf.index = 0;
    t->calcul();
    // Grow about the centre: half the growth of the right edge, half the
    // growth of top and bottom together.
    t->af.raf.x -= (t->rect.right - avant.right) / 2;
    t->af.raf.y += ((avant.top - t->rect.top) - (t->rect.bottom - avant.bottom)) / 2;
    t->calcul();
  } else if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(f)) {
    // Each run of text in the block has its own size and is scaled by itself, so the differences
    // between the runs are kept up to rounding. A block without a collection is simply
    // recalculated.
    for (std::int32_t i = 0; b->une_collection != nullptr && i < b->une_collection->count(); ++i)
      if (auto* a = dynamic_cast<TUn_attrib*>(b->une_collection->at(i)))
        a->size_font = borne(a->size_font + std::int32_t(signe) * rnd(d * a->size_font), 1, 500);
    b->calcul();
  } else if (auto* l2 = dynamic_cast<tforme_ligne*>(f)) {
    l2->size = borne(l2->size + std::int32_t(signe) * rnd(d * l2->size), 1, 500);
    l2->calcul();
  } else if (auto* p = dynamic_cast<tforme_little_texte*>(f)) {
    p->size = borne(p->size + std::int32_t(signe) * rnd(d * p->size), 1, 999);
    p->calcul();
  } else if (auto* s = dynamic_cast<tformedk_demisphere*>(f)) {
    const std::int32_t g = rnd(d * s->r);
    s->x += g;
    s->y += g;
    s->r += g;
    s->calcul();
  } else if (f->Est_de_la_classe("Tforme_TBitMap")) {
    const double e = d * 10000;
    if (e != 0) {
      const std::int32_t dx = rnd((f->rect.right - f->rect.left) / e), dy = rnd((f->rect.bottom - f->rect.top) / e);
      const std::int32_t s2 = reduire ? 1 : -1;
      f->rect = TRect{f->rect.left + s2 * dx, f->rect.top + s2 * dy, f->rect.right - s2 * dx,
                      f->rect.bottom - s2 * dy};
    }
  } else if (auto* g = dynamic_cast<tforme_groupe*>(f)) {
    // Members come first, each according to its own kind, and a nested group takes the same path
    // again; the group is recalculated last, once their sizes have changed.
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) agrandir(g->membre(i), d, reduire);
    g->calcul();
  }
}

}  // namespace

double Toutil_fleche::Agrandissement_central(Tfleche_glisser& g, TForme* forme) {
  if (forme == nullptr || g.ev == nullptr) return 0;
  twmsg& ev = *g.ev;
  // The centre square of the hit test: half side H about the frame's middle.
  const TPoint c{forme->get_millieu_x(), forme->get_millieu_y()};
  const std::int32_t h = taille_poignee;
  // Ctrl shrinks wherever the pointer is; without it, a pointer left of the centre shrinks and one
  // at or right of it enlarges.
  const bool reduire = (ev.msg.WParam & kMK_CONTROL) != 0 || ev.point.x < c.x;
  const double coin = std::hypot(double(h), double(h));
  // b is the pointer's distance from the centre, counted in diagonals of a square with side h.
  // With h = 30 and a pointer 30 to the right and 30 below, b is 1 and d is 0.005, half a percent.
  // Below 0.1 and from 10 on, the shape is left alone and 0 is returned. The step applies again at
  // each mouse move, to the size that the one before left.
  const double b = coin == 0 ? 0 : std::hypot(double(ev.point.x - c.x), double(ev.point.y - c.y)) / coin;
  if (b >= 10 || b < 0.1) return 0;
  const double d = b / 200;
  agrandir(forme, d, reduire);
  return d * 100;
}

// ---- rounded corner ----------------------------------------------------------------------

void Toutil_fleche::gere_rectarond(Tfleche_glisser& g) {
  twmsg& ev = *g.ev;
  auto* f = dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection());
  // The rounded rectangle is worked on through its nodes: with fewer than 8 nothing is changed,
  // deja included.
  if (f == nullptr || f->Get_elements()->count() < 8) return;
  elementlist* l = f->Get_elements();
  deja = true;
  // c, lx and ly are rebuilt from members that this routine does not change, so the steps do not
  // add up. With rectarond_c = 100, rectarond_lx = 1000 and d = 20, c is 120 and lx is 1020: the
  // top edge ends at 780, the right side stays at lx - c = 900 and the left one goes from -100 to
  // -120.
  const std::int32_t d = ev.point.x - offset_move.x;
  const std::int32_t c = rectarond_c + d, lx = rectarond_lx + d, ly = rectarond_ly + d;
  // Two corners must fit along each side. When they do not, the nodes keep their last valid
  // position and the status number says so with 532 instead of 518.
  if (lx - 2 * c >= 0 && ly - 2 * c >= 0) {
    const TPoint noeuds[9] = {{0, 0},          {lx - 2 * c, 0}, {lx - c, c}, {lx - c, ly - c}, {lx - 2 * c, ly},
                              {0, ly},         {-c, ly - c},    {-c, c},     {0, 0}};
    for (std::int32_t i = 1; i < 8 && i < l->count(); ++i) {
      TestNode* n = l->noeud(i);
      if (n == nullptr) continue;
      // Node 0 is the origin and is not touched by the loop. Nodes 1 and 5 change along one axis
      // alone; their other coordinate keeps its value.
      if (i == 1) {
        n->x = noeuds[1].x;
      } else if (i == 5) {
        n->y = noeuds[5].y;
      } else {
        n->x = noeuds[i].x;
        n->y = noeuds[i].y;
      }
    }
    ev.status = 518;
  } else {
    ev.status = 532;
  }
  f->calcul();
}

// ---- line actions on the hovered segment -------------------------------------------------

namespace {
void trait(HDC dc, TPoint a, TPoint b) {
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}
TPoint polaire(TPoint o, double r, double a) { return TPoint{o.x + rnd(r * std::cos(a)), o.y - rnd(r * std::sin(a))}; }
}  // namespace

void Toutil_fleche::gere_deplacement_rotation(Tfleche_glisser& g, std::int32_t x, std::int32_t y) {
  twmsg& ev = *g.ev;
  deja = true;
  Tforme_dessin* f = wforme_magic_plot;
  if (f == nullptr || f->Get_elements()->count() < 2) return;
  TestNode* n1 = f->Get_elements()->noeud(1);
  if (n1 == nullptr) return;
  const TPoint o{f->x, f->y};
  // The line keeps its origin and its length, and its direction alone follows the pointer. The
  // angle and the end point go to members, so the last position drawn is still known after the
  // step.
  const double l = std::hypot(double(n1->x), double(n1->y));
  double a = angle_radian(o.x, o.y, x, y);
  // Ctrl rounds to whole degrees and Shift to tens, with Ctrl tested first: 37.4 degrees becomes
  // 37 or 40.
  if ((ev.msg.WParam & kMK_CONTROL) != 0)
    a = std::nearbyint(a * 180 / M_PI) * M_PI / 180;
  else if ((ev.msg.WParam & kMK_SHIFT) != 0)
    a = std::nearbyint(a * 18 / M_PI) * M_PI / 18;
  create_ligne_rotation_angle = a;
  plot_rotation = polaire(o, l, a);
  trait(g.mem_dc, o, plot_rotation);
  // The angle goes to the parent of the tool's window in tenths of a degree, 450 for 45 degrees.
  // It is posted, so the drag does not wait for the window to handle it.
  if (Parent != nullptr && Parent->hwindow != nullptr)
    if (HWND p = GetParent(Parent->hwindow); p != nullptr)
      PostMessageA(p, WM_ROZO_STATUS_ROTATION, WPARAM(std::abs(rnd(a * 1800 / M_PI)) % 3600), 0);
}

void Toutil_fleche::gere_deplacement_perpendiculaire(Tfleche_glisser& g, std::int32_t x, std::int32_t y) {
  deja = true;
  Tforme_dessin* f = wforme_magic_plot;
  if (f == nullptr || f->Get_elements()->count() < 2) return;
  TestNode* n1 = f->Get_elements()->noeud(1);
  if (n1 == nullptr) return;
  const Point2D a{double(f->x), double(f->y)}, b{double(f->x + n1->x), double(f->y + n1->y)};
  Point2D pied{};
  // Without a foot on the line there is nothing to draw, and the positions kept from the step
  // before stay as they are.
  if (!projette_droite(Point2D{double(x), double(y)}, a, b, pied)) return;
  const TPoint F{rnd(pied.x), rnd(pied.y)}, P{x, y};
  before_move_perpendi = Point2D{double(x), double(y)};
  before_line_perpendi = pied;
  trait(g.mem_dc, P, F);
  const double ang = angle_radian(F.x, F.y, x, y);
  // The right-angle mark is a square with sides a tenth of the perpendicular: p1 lies on the
  // perpendicular, p3 on the line and p2 is the corner between them. A pointer 500 from the line
  // gives sides of 50.
  const double c = std::hypot(double(x - F.x), double(y - F.y)) / 10;
  const TPoint p1 = polaire(F, c, ang);
  const TPoint p2 = polaire(p1, c, ang + M_PI / 2);
  const TPoint p3 = polaire(F, c, ang + M_PI / 2);
  before_symbole_angle_droit_uno = p1;
  before_symbole_angle_droit_deux = p2;
  before_symbole_angle_droit_tres = p3;
  trait(g.mem_dc, p1, p2);
  trait(g.mem_dc, p2, p3);
}

void Toutil_fleche::gere_deplacement_parralelle(Tfleche_glisser& g, std::int32_t x, std::int32_t y) {
  twmsg& ev = *g.ev;
  deja = true;
  Unit_status::Show_a_message_court(platform::string_table_text(1129), kStatusNoir, 0);
  Tforme_dessin* f = wforme_magic_plot;
  if (f == nullptr || f->Get_elements()->count() < 2) return;
  TestNode* n1 = f->Get_elements()->noeud(1);
  if (n1 == nullptr) return;
  const TPoint o{f->x, f->y}, e{f->x + n1->x, f->y + n1->y};
  const double a = angle_radian(o.x, o.y, e.x, e.y);
  // The key is read from the keyboard as well as from the message, so Ctrl counts even when the
  // event's WParam does not carry it.
  const bool ctrl = (GetKeyState(VK_LCONTROL) & 0x8000) != 0 || (GetKeyState(VK_RCONTROL) & 0x8000) != 0 ||
                    (ev.msg.WParam & kMK_CONTROL) != 0;
  // With Ctrl both ends get the same perpendicular shift, so the new line stays straight opposite
  // the old one. Without it the line slides with the pointer: s is the distance from the origin to
  // parra_point, and the pointer keeps that place along the line. For l = 1000 and s = 300, it
  // starts 300 before the pointer and ends 700 after it.
  if (ctrl) {
    const double w = DistDroite(Point2D{double(x), double(y)}, Point2D{double(o.x), double(o.y)},
                                Point2D{double(e.x), double(e.y)});
    before_move_paralelle = polaire(o, -w, a + M_PI / 2);
    before_line_paralelle = polaire(e, -w, a + M_PI / 2);
  } else {
    const double l = std::hypot(double(n1->x), double(n1->y));
    const double s = std::hypot(double(parra_point.x - o.x), double(parra_point.y - o.y));
    before_move_paralelle = polaire(TPoint{x, y}, -s, a);
    before_line_paralelle = polaire(TPoint{x, y}, l - s, a);
  }
  trait(g.mem_dc, before_move_paralelle, before_line_paralelle);
}

// ---- rotation ----------------------------------------------------------------------------

namespace {
// Shapes accepted here are really turned during the drag; for the others the outline of the frame
// is shown turned in their place. A null shape answers false, which also protects the calls made
// on the shape in the other branch.
bool tourne_lui_meme(TForme* f) {
  if (f == nullptr) return false;
  return dynamic_cast<Tforme_dessin*>(f) != nullptr || dynamic_cast<tforme_ligne*>(f) != nullptr ||
         dynamic_cast<tforme_text*>(f) != nullptr || dynamic_cast<tforme_Interpolation*>(f) != nullptr ||
         f->Est_de_la_classe("Tforme_TBitMap") || dynamic_cast<tforme_groupe*>(f) != nullptr ||
         f->Is_a_digit_kind_forme();
}
}  // namespace

void Toutil_fleche::Affiche_le_rectangle_de_rotation(Tfleche_glisser& g) {
  const Marque_occupee occupe(0xFFFF00);
  twmsg& ev = *g.ev;
  const std::int64_t debut = std::int64_t(GetTickCount64());
  TForme* f = ev.col_dessin->last_selection();
  if (!tourne_lui_meme(f)) {
    Afficher_l_ecran_principal(g);
    const TRect& r = rectangle_rotation;
    const TPoint c = position_centre;
    // Five points, because Polyline does not close the figure by itself. Each corner keeps its
    // distance to the centre and gets angle_rotation added to its own angle.
    const TPoint coins[5] = {{r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom},
                             {r.right, r.top}};
    TPoint p[5];
    for (int i = 0; i < 5; ++i) {
      const double d = std::hypot(double(coins[i].x - c.x), double(coins[i].y - c.y));
      const double a = angle_radian(c.x, c.y, coins[i].x, coins[i].y) + angle_rotation;
      p[i] = polaire(c, d, a);
    }
    // R2_NOT inverts what lies underneath, so the outline shows on light and dark alike. The
    // drawing must therefore be painted before it.
    const int rop = SetROP2(g.mem_dc, R2_NOT);
    Polyline(g.mem_dc, p, 5);
    SetROP2(g.mem_dc, rop);
  } else {
    // The centre is read once and used for both turns: read again after the first one, it could
    // differ by a rounding and the shape would not come back to its place.
    const std::int32_t cx = f->get_millieu_x(), cy = f->get_millieu_y();
    const bool bitmap = f->Est_de_la_classe("Tforme_TBitMap");
    f->do_rotation(cx, cy, angle_rotation, bitmap, true);
    // The second screen shows a clone taken while the shape is turned: the
    // shape itself turns back below.
    if (TDisque_window_base* w = fenetre_de(ev); w != nullptr && w->une_fenetre_supplementaire != nullptr) {
      std::unique_ptr<node> copie(f->Clone());
      if (auto* clone = dynamic_cast<TForme*>(copie.get()); clone != nullptr)
        w->une_fenetre_supplementaire->Montrer_une_forme_seule(*clone);
    }
    // A bitmap is passed as such in the call above and has no turn back here. The other shapes are
    // painted turned and then turned back, so the next step starts from the unturned shape with
    // the full angle. The rules run while the shape is turned, so that the shapes bound to it are
    // painted to match.
    if (bitmap) {
      Afficher_l_ecran_principal(g);
    } else {
      if (dynamic_cast<Tforme_dessin*>(f) != nullptr)
        Regles_apres_un_changement(ev, f);
      else
        Appliquer_les_regles(ev);
      Afficher_l_ecran_principal(g);
      f->do_rotation(cx, cy, -angle_rotation, false, true);
    }
  }
  if (TDisque_window_base* w = fenetre_de(ev); w != nullptr)
    w->Afficher_le_temps(std::int64_t(GetTickCount64()) - debut, "Rotate");
}

// ---- one drag step -----------------------------------------------------------------------

namespace {

// The measurement of a path after a node drag: label, value, unit.
std::string Mesure_du_chemin(Tforme_dessin* f) {
  const std::uint8_t u = std::uint8_t(unite_affichage);
  // 2 Pouce, 1 Mètre, 4 Twips (see foundation/k_derodez.h); centimetres otherwise.
  auto longueur = [&](double t, std::string& unite) {
    // Lengths are in 1440ths of an inch: 2880 is 2 Pouce, 5.08 Cm or 0.0508 M. The comma sets the
    // unit and returns the value in one statement.
    if (u == 2) return unite = "Pouce", t / 1440;
    if (u == 1) return unite = "M", t / 1440 * 2.54 / 100;
    if (u == 4) return unite = "Twips", t;
    return unite = "Cm", t / 1440 * 2.54;
  };
  auto aire = [&](double t, std::string& unite) {
    // An area is divided by 1440 twice, once for each direction: 2073600 square units make 1
    // Pouce² or about 6.45 Cm².
    const double p2 = 1440.0 * 1440.0;
    if (u == 2) return unite = "Pouce²", t / p2;
    if (u == 1) return unite = "M²", t / p2 * 2.54 * 2.54 / 1e4;
    if (u == 4) return unite = "Twips²", t;
    return unite = "Cm²", t / p2 * 2.54 * 2.54;
  };
  elementlist* l = f->Get_elements();
  auto distance = [&](std::int32_t i, std::int32_t j) {
    TestNode* a = l->noeud(i);
    TestNode* b = l->noeud(j);
    // A missing node gives a length of 0, so a damaged or very short path still gets a text.
    return a != nullptr && b != nullptr ? std::hypot(double(b->x - a->x), double(b->y - a->y)) : 0.0;
  };
  std::string label, unite;
  double v = 0;
  // The first test that holds names the measure, so the order counts: the particular shapes come
  // before the general question of whether the path is closed.
  if (f->une_ligne()) {
    label = "longeur";
    v = longueur(distance(0, 1), unite);
  } else if (f->is_que_des_lignes()) {
    label = "Périmètre";
    double s = 0;
    // A polyNode adds nothing: the stretch between the node before it and itself is left out of
    // the sum.
    for (std::int32_t i = 1; i < l->count(); ++i)
      if (dynamic_cast<polyNode*>(l->at(i)) == nullptr) s += distance(i - 1, i);
    v = longueur(s, unite);
  } else if (f->un_cercle()) {
    label = "Rayon";
    v = longueur(distance(0, 1), unite);
  } else if (f->is_un_diametre()) {
    label = "Diamètre";
    v = longueur(distance(0, 1), unite);
  } else if (!f->is_fermer()) {
    label = "Périmètre";
    v = longueur(f->calcul_perimetre(), unite);
  } else {
    label = "Surface";
    bool non_convexe = false;
    // Glisser_un_noeud compares the start of the text with "Surface Concave" and "Surface
    // Convexe", so these words must be changed in both places together.
    if (f->is_it_a_convexe_polygone(non_convexe)) label += non_convexe ? " Concave" : " Convexe";
    v = aire(f->calcul_surface(), unite);
  }
  return label + "=" + deux_decimales(v) + " " + unite;
}

// The rubber band: the rectangle filled in 0xFFFF00 at alpha 40; below
// 10000 elements in the active layer, the elements wholly inside it
// outlined in white with a plus at their centre, and the count written.
void dessiner_la_bande(Toutil_fleche& t, Tfleche_glisser& g) {
  const TRect& r = t.rectangle_du_lasso;
  const twmsg& ev = *g.ev;
  {
    Gdiplus::SolidBrush b(Gdiplus::Color(40, 0, 0xFF, 0xFF));
    HDC dc = g.mem_dc;
    // The GDI+ graphics follows the context's origin but not its scale:
    // the band in pixels from the logical origin.
    POINT p[3] = {{0, 0}, {r.left, r.top}, {r.right, r.bottom}};
    LPtoDP(dc, p, 3);
    g.graphics->FillRectangle(&b, Gdiplus::Rect(p[1].x - p[0].x, p[1].y - p[0].y, p[2].x - p[1].x, p[2].y - p[1].y));
  }
  TCalque* calque = ev.col_dessin->calque_actif();
  // The shapes of the layer are tested one by one at each mouse move, so a layer this large shows
  // the band alone, without outlines or count.
  if (calque == nullptr || calque->count() >= 10000) return;
  const std::int32_t h = taille_poignee;
  HPEN pen = CreatePen(PS_SOLID, std::max(1, h / 5), 0xFFFFFF);
  HGDIOBJ op = SelectObject(g.mem_dc, pen);
  HGDIOBJ ob = SelectObject(g.mem_dc, GetStockObject(NULL_BRUSH));
  const int rop = SetROP2(g.mem_dc, R2_COPYPEN);
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < calque->count(); ++i) {
    TForme* f = calque->forme(i);
    // A shape that lies only partly in the band is not counted. The test needs r with its corners
    // in order, which movedown ensures with min and max.
    if (f == nullptr || !Rect_in_rect(r, f->rect)) continue;
    ++n;
    Rectangle(g.mem_dc, f->rect.left, f->rect.top, f->rect.right, f->rect.bottom);
    dessine_un_plus(g.mem_dc, f->get_millieu_x(), f->get_millieu_y(), 2 * h / 3, 0x8080FF);
  }
  SetROP2(g.mem_dc, rop);
  SelectObject(g.mem_dc, ob);
  SelectObject(g.mem_dc, op);
  DeleteObject(pen);
  const std::string texte = "#" + std::to_string(n) + "/" + std::to_string(calque->count()) + " Sélectionnés";
  // A negative height asks for the size of the characters themselves rather than of their cell;
  // four handle sizes keep the text in proportion to the handles.
  HFONT police = CreateFontA(-4 * h, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
  HGDIOBJ of = SelectObject(g.mem_dc, police);
  SetBkMode(g.mem_dc, TRANSPARENT);
  SetTextColor(g.mem_dc, interface_sombre ? 0xFFFF00 : 0xFF0000);
  TextOutA(g.mem_dc, r.left + 100, r.top + 100, texte.c_str(), int(texte.size()));
  // The signs again in colour when the syntax colouring is on.
  if (interface_sombre) text_out_find_next(g.mem_dc, r.left + 100, r.top + 100, texte, "#", 0x00FF00);
  text_out_find_next(g.mem_dc, r.left + 100, r.top + 100, texte, "#", 0x6075F9);
  text_out_find_next(g.mem_dc, r.left + 100, r.top + 100, texte, "/", 0x6075F9);
  SelectObject(g.mem_dc, of);
  DeleteObject(police);
  Unit_status::Show_a_message_court(texte, kStatusNoir, 0);
}

}  // namespace

// The first pass of a drag step: the cursor of the mode, and the modes
// that change the element itself before the drawing is painted.
void Toutil_fleche::Premier_temps_du_glisser(Tfleche_glisser& g, TDisque_window_base* fenetre, TForme* forme,
                                             TCalque* calque) {
  twmsg& ev = *g.ev;
  HWND hw = ev.receiver;
  HDC mem = g.mem_dc;
  const bool ctrl = (ev.msg.WParam & kMK_CONTROL) != 0;
  switch (depla) {
    case TSur_total:
    case TSur_courbe:
      window_pt = getpt_window(ev);
      // Over no drawing window the selection has nowhere to go.
      curseur(hw, window_pt != nullptr ? "CURSOR_HAND" : "NO_MOVE_CURSOR");
      positionnement_afficher("dx=" + Quel_est_cette_distance(ev.point.x - vrai_point_depart.x, false, 2) +
                              " dy=" + Quel_est_cette_distance(ev.point.y - vrai_point_depart.y, false, 2));
      break;
    case TSur_haut_gauche:
    case TSur_bas_droit:
      curseur_systeme(hw, IDC_SIZENWSE);
      break;
    case TSur_haut_droit:
    case TSur_bas_gauche:
      curseur_systeme(hw, IDC_SIZENESW);
      break;
    case TSur_point_ligne:
      curseur(hw, "CURSOR_RECAROND");
      Dire_la_direction_et_la_distance_du_noeud(ev, forme);
      Actualiser_le_centre_de_controle();
      break;
    case TSur_lasso:
      curseur(hw, "CURSOR_DOWN_RIGHT_ZOOM");
      break;
    case TSur_millieu_haut:
    case TSur_millieu_bas:
      curseur_systeme(hw, IDC_SIZENS);
      break;
    case TSur_millieu_gauche:
    case TSur_millieu_droit:
      curseur_systeme(hw, IDC_SIZEWE);
      break;
    case TSur_rectarond:
      curseur(hw, "CURSOR_RECAROND");
      break;
    case TSur_depla_gauche:
    case TSur_depla_droit:
    case TSur_depla_haut:
    case TSur_depla_bas:
      window_pt = getpt_window(ev);
      // Over another window found by getpt_window, the cursor is set for the moment and the class
      // keeps its own. Over none, or over this one, the target falls back to this window.
      if (window_pt != nullptr && window_pt != hw) {
        SetCursor(Curseur_du_programme("DROPDOWN"));
      } else {
        window_pt = hw;
        curseur(hw, ctrl ? "CURSOR_MOVECLONE" : "CURSOR_MOVESMALL");
      }
      break;
    case TSur_pan:
      Glisser_la_vue(ev, fenetre);
      break;
    case TSur_cotation:
      // The cursor depends on which way the segment lies: one that is 10 wide and 300 high gives
      // CURSOR_COTA_HORI, a level one CURSOR_COTA_VERTI. Equal width and height count as level.
      curseur(hw, std::abs(cot_fin_segment.x - cot_debut_segment.x) < std::abs(cot_fin_segment.y - cot_debut_segment.y)
                      ? "CURSOR_COTA_HORI"
                      : "CURSOR_COTA_VERTI");
      break;
    case TSur_deplacement_une_ligne:
      window_pt = getpt_window(ev);
      curseur(hw, "CURSOR_DEPLACEMENT_LIGNE");
      break;
    case TSur_deplacement_rotation:
      curseur(hw, "CURSOR_ROTATION_LIGNE");
      break;
    case TSur_deplacement_perpendiculaire:
      curseur(hw, "CURSOR_PERPENDICULAIRE_LIGNE");
      break;
    case Tsur_premier_point_degra:
    case Tsur_deuxieme_point_degra:
      curseur(hw, "CURSOR_RECAROND");
      if (forme != nullptr) {
        if (depla == Tsur_premier_point_degra) {
          // The gradient point is the pointer's position itself, not a position relative to the
          // shape.
          forme->degrader.x1 = ev.point.x;
          forme->degrader.y1 = ev.point.y;
        } else {
          forme->degrader.x2 = ev.point.x;
          forme->degrader.y2 = ev.point.y;
        }
      }
      break;
    case Tsur_depla_texture:
    case Tsur_echelle_texture:
      Glisser_la_texture(ev, fenetre, forme, ctrl);
      break;
    case Tsur_le_centre:
      if (calque != nullptr)
        for (std::int32_t k = 0; k < calque->count_sel(); ++k) {
          TForme* f = calque->formindex(k);
          const double facteur = Agrandissement_central(g, f);
          if (k == 0) positionnement_afficher(deux_decimales(facteur * 100) + "%");
          // A picture moves its edges by steps the eye cannot follow: the
          // enlargement is written at the top of the window too.
          if (facteur != 0 && f != nullptr && f->Est_de_la_classe("Tforme_TBitMap"))
            Affiche_aussi_la_proportion_d_agrandissement(mem, ev, facteur * 100, false);
        }
      break;
    case TSur_bicubic:
      // The patch's hit test at the press chose the control point.
      if (auto* patch = dynamic_cast<tforme_bicubic*>(forme);
          patch != nullptr && bicubic_point_i >= 1 && bicubic_point_i <= 4 && bicubic_point_j >= 1 &&
          bicubic_point_j <= 4)
        patch->tableau[bicubic_point_i][bicubic_point_j] = T2DPOINT{ev.point.x, ev.point.y};
      break;
    case Tsur_une_interpolation:
      curseur(hw, "CURSOR_RECAROND");
      Glisser_l_interpolation(ev, forme);
      break;
    default:
      break;
  }
}

// The status line shows the direction from the dragged node's neighbour
// (the node before it, else the one after) to the node, and a two-node
// path its length.
void Toutil_fleche::Dire_la_direction_et_la_distance_du_noeud(twmsg& ev, TForme* forme) {
  // neighbour (the node before it, else the one after) to the node.
  if (Tforme_dessin* f = aforme != nullptr ? aforme : dynamic_cast<Tforme_dessin*>(forme); f != nullptr) {
    elementlist* l = f->Get_elements();
    // The held node if the drag has one, otherwise the node under the pointer. With neither, i is
    // -1 and no angle is sent.
    node* tenu = apoint != nullptr ? static_cast<node*>(apoint) : static_cast<node*>(f->sur_lequel(ev.point));
    const std::int32_t i = tenu != nullptr ? l->IndexOf(tenu) : -1;
    TestNode* n = i >= 0 ? l->noeud(i) : nullptr;
    // Node 0 has no node before it and is measured from node 1. The coordinates of both are
    // relative to the same origin, so the direction needs no conversion.
    TestNode* voisin = i > 0 ? l->noeud(i - 1) : (i >= 0 ? l->noeud(i + 1) : nullptr);
    if (n != nullptr && voisin != nullptr)
      if (HWND s = Unit_status::Fenetre(); s != nullptr)
        SendMessageA(s, WM_ROZO_STATUS_ROTATION,
                     WPARAM(rnd(angle_radian(voisin->x, voisin->y, n->x, n->y) * 1800 / M_PI)), 0);
  }
  if (auto* f = dynamic_cast<Tforme_dessin*>(forme); f != nullptr && f->Get_elements()->count() < 3) {
    TestNode* a = f->Get_elements()->noeud(0);
    TestNode* b = f->Get_elements()->noeud(1);
    if (a != nullptr && b != nullptr)
      Unit_status::Show_a_message_court(
          "Distance entre ces deux points = " +
              Quel_est_cette_distance(std::hypot(double(b->x - a->x), double(b->y - a->y)), true, 2),
          kStatusNoir, 0);
  }
}

// The hand: the view follows the pointer through the scroll bars.
void Toutil_fleche::Glisser_la_vue(twmsg& ev, TDisque_window_base* fenetre) {
  HWND hw = ev.receiver;
  curseur(hw, "CURSOR_HAND");
  POINT p{0, 0};
  // Screen coordinates, because the page moves under the pointer during this drag: a position in
  // page units would change with each scroll and feed back into the next step.
  GetCursorPos(&p);
  bool change = false;
  for (int barre : {SB_HORZ, SB_VERT}) {
    const std::int32_t d = barre == SB_HORZ ? p.x - pan_point.x : p.y - pan_point.y;
    if (d == 0) continue;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hw, barre, &si);
    // The bar goes against the hand, so that the page goes with it: with the bar at 300, a hand 40
    // to the right gives 260. The position does not go below the bar's minimum.
    const std::int32_t pos = std::max<std::int32_t>(si.nPos - d, si.nMin);
    if (barre == SB_HORZ)
      ev.origine.x = pos;
    else
      ev.origine.y = pos;
    SetScrollPos(hw, barre, pos, TRUE);
    change = true;
  }
  if (change) {
    // The next step measures from here. A pointer that has not moved leaves the view alone and
    // causes no repaint.
    pan_point = TPoint{p.x, p.y};
    if (fenetre != nullptr) fenetre->Invalidate();
    // The rulers follow the hand at once, not at the window's next paint.
    Redessiner_les_regles();
  }
}

// The texture under the pointer: its offset, or its scale.
void Toutil_fleche::Glisser_la_texture(twmsg& ev, TDisque_window_base* fenetre, TForme* forme, bool ctrl) {
  HWND hw = ev.receiver;
  if (depla == Tsur_depla_texture) {
    curseur(hw, "DOIGT_CURSOR");
    if (forme != nullptr) {
      outil_fleche_glisse_une_texture = true;
      // The offset is the pointer's position in the page, not a displacement since the press.
      forme->texture_offset = ctrl ? TPoint{0, 0} : ev.point;
      if (fenetre != nullptr) fenetre->Set_dirty();
      Unit_status::Show_a_message_court(
          "Déplacer le curseur de la souris pour modifier la position de la texture, Ctrl pour revenir à 0.",
          kStatusNoir, 0);
    }
  } else {
    curseur(hw, "CURSOR_RECAROND");
    if (forme != nullptr) {
      outil_fleche_glisse_une_texture = true;
      if (ctrl) {
        forme->texture_scale = TPoint{1, 1};
      } else if (forme->Get_libeller_du_bitmap() != nullptr) {
        // A shape with a bitmap takes its scale from the distance to its middle and changes x
        // alone; the others use the distances to their right and top edges. The divisions are
        // whole: 1000 from the right edge gives 4.
        forme->texture_scale.x = std::abs(ev.point.x - forme->get_millieu_x()) / 48;
      } else {
        forme->texture_scale.x = std::abs(ev.point.x - forme->right()) / 250;
        forme->texture_scale.y = std::abs(ev.point.y - forme->top()) / 250;
      }
      if (fenetre != nullptr) fenetre->Set_dirty();
      Unit_status::Show_a_message_court("Déplacer le curseur de la souris pour modifier le facteur "
                                        "d'agrandissement de la texture, Ctrl pour revenir à 1.",
                                        kStatusNoir, 0);
    }
  }
}

void Toutil_fleche::Glisser_l_interpolation(twmsg& ev, TForme* forme) {
  // The blend's hit test at the press chose one end and, perhaps, its node.
  try {
    if (Tforme_dessin* bout = interpolation_glissee) {
      if (interpolation_index_glisse >= 0 && interpolation_noeud_glisse != nullptr) {
        // A node is stored relative to the origin of its end shape. Without a chosen node the
        // origin itself moves and takes the whole end along.
        interpolation_noeud_glisse->x = ev.point.x - bout->x;
        interpolation_noeud_glisse->y = ev.point.y - bout->y;
      } else {
        bout->x = ev.point.x;
        bout->y = ev.point.y;
      }
      // The end shape is recalculated first, as the blend is then recalculated on top of it.
      bout->calcul();
      if (forme != nullptr) forme->calcul();
    }
  } catch (...) {
    // A blend that cannot be recalculated keeps its last picture.
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Recalcul de l'interpolation déplacée");
    deja_dit = true;
  }
}

// A corner or a side handle: the selection resized from the fixed point,
// drawn in its resized state with its coefficient.
void Toutil_fleche::Glisser_une_poignee(Tfleche_glisser& g, TForme* forme, TCalque* calque, const TRect& cadre) {
  twmsg& ev = *g.ev;
  HDC mem = g.mem_dc;
  const bool ctrl = (ev.msg.WParam & kMK_CONTROL) != 0;
  TPoint p = ev.point;
  if (faire_decalage(ev)) p = TPoint{p.x - offset_move.x, p.y - offset_move.y};
  const TRect r = forme != nullptr ? forme->rect : TRect{-1, -1, 0, 0};
  // With Ctrl or the right button, a corner keeps the proportions. The smaller of the two moves
  // leads and the other is derived from it through propo_facteur, width over height: for a factor
  // of 2, a pointer 100 across and 300 down counts as 100 and 50. A factor of 0 is excluded, as it
  // would divide by zero.
  if (est_un_coin(depla) && propo_facteur != 0 &&
      ((ev.msg.WParam & kMK_RBUTTON) != 0 || ctrl) && !(forme != nullptr && forme->Is_a_digit_kind_forme())) {
    const std::int32_t dx = p.x - point_depart.x, dy = p.y - point_depart.y;
    if (std::abs(dx) < std::abs(dy))
      p.y = point_depart.y + rnd(dx / propo_facteur);
    else
      p.x = point_depart.x + rnd(dy * propo_facteur);
  }
  // A side handle works along one axis: the other coordinate is pinned to an edge of the frame, so
  // a sideways drift of the hand has no effect.
  if (depla == TSur_millieu_haut) p.x = r.left;
  if (depla == TSur_millieu_bas) p.x = r.right;
  if (depla == TSur_millieu_gauche) p.y = r.top;
  if (depla == TSur_millieu_droit) p.y = r.bottom;
  tresize tr;
  // The shapes are resized when the handle has really moved. A repeated position goes to the else
  // branch, which fills tr for the coefficient drawn below and does not touch the shapes.
  if (p.x != point_actuel.x || p.y != point_actuel.y) {
    point_actuel = p;
    // The coordinates panel follows the handle: the rectangle from the
    // fixed point to where the handle is now.
    positionnement_afficher_le_rectangle(point_depart.x, point_depart.y, point_actuel.x, point_actuel.y);
    Remplir_le_redimensionnement(tr, depla, point_depart, point_actuel, cadre, ev.msg.WParam);
    if (calque != nullptr)
      for (std::int32_t k = calque->count_sel() - 1; k >= 0; --k) {
        TForme* e = calque->formindex(k);
        if (e == nullptr) continue;
        // The preparation comes before resize, and the thicknesses held in the clone fields are
        // put back after it, so the line keeps that thickness whatever the resize did to it.
        e->Preparer_un_redimmensionnement();
        e->resize(tr);
        e->epaisseur = e->clone_epaisseur;
        e->epaisseur_went = e->clone_epaisseur_went;
        if (k == calque->count_sel() - 1) Affiche_Dial_Info(mem);
      }
    const std::string t = Texte_du_redimensionnement(tr.pourx, tr.poury, false);
    if (t.find(std::string("0") + DecimalSeparator + "00") == std::string::npos)
      Unit_status::Show_a_message(t.c_str(), 3200, kStatusNoir, 0);
  } else {
    Remplir_le_redimensionnement(tr, depla, point_depart, point_actuel, cadre, ev.msg.WParam);
  }
  ev.status = 513;
  if (ev.col_dessin->count_sel() == 1)
    Regles_apres_un_changement(ev, forme);
  else
    Appliquer_les_regles(ev);
  // 6, 7. The drawing in its resized state, the coefficient and the centre.
  if (calque != nullptr)
    for (std::int32_t k = 0; k < calque->count_sel(); ++k)
      if (auto* b = dynamic_cast<tforme_buffer*>(calque->formindex(k)); b != nullptr) try {
          // The try stands inside the loop, so a buffer that fails stops neither the ones after it
          // nor the painting of the step.
          b->Finalisation_du_redimmensionnement();
        } catch (...) {
          static bool deja_dit = false;  // it would fail again at every move
          if (!deja_dit) Signaler_l_echec("Redimensionnement de la trame « " + std::string(b->name) + " »");
          deja_dit = true;
        }
  Afficher_resize_coefficient(mem, ev, tr, point_depart, point_actuel, false);
  // Painted here because movedown leaves the corner and side modes out of its own painting.
  Afficher_l_ecran_principal(g);
  if (Global_ini_read_boolean("&", "Afficher le cadre pendant les déplacements", false))
    Afficher_le_centre(g, mem, calque, forme);
}

// A path's node follows the pointer; the measure and the rules follow it.
void Toutil_fleche::Glisser_un_noeud(Tfleche_glisser& g, TDisque_window_base* fenetre, TForme* forme) {
  twmsg& ev = *g.ev;
  HWND hw = ev.receiver;
  HDC mem = g.mem_dc;
  // Once set, aforme is kept: the steps that follow act on the same path without looking at the
  // selection again.
  if (aforme == nullptr) aforme = dynamic_cast<Tforme_dessin*>(forme);
  if (aforme != nullptr) {
    Show_the_control_coordinate(g, aforme->x, aforme->y);
    Affiche_Dial_Info(mem);
    deja = true;
    TPoint p = ev.point;
    if (faire_decalage(ev)) p = TPoint{p.x - offset_move.x, p.y - offset_move.y};
    // Nodes are stored relative to the path's origin, so the position is converted before it goes
    // on the grid and into the node.
    TPoint relatif{p.x - aforme->x, p.y - aforme->y};
    grid(ev, relatif);
    if (apoint != nullptr) {
      apoint->x = relatif.x;
      apoint->y = relatif.y;
    }
    grid(ev, ev.point);
    std::int32_t index = -1;
    Tforme_dessin* f = aforme;
    TestNode* n = apoint;
    Setcursor_pointligne(ev, f, n, index);
    // The path's origin and its node 0 belong together: when node 0 is the one dragged, it has to
    // be brought back to zero. This comes before calcul, so that the path is computed from the
    // adjusted values.
    if (apoint != nullptr && index == 0) aforme->Adapter_le_point_d_origine_pour_le_remetre_en_zero(apoint);
    aforme->calcul();
    ev.status = 518;
    if ((aforme->angle_cotation.degre || aforme->angle_cotation.grade) && aforme->listtabpt != nullptr)
      aforme->listtabpt->invalide_text_cotation(hw);
    // The measurement on the drawing and on the status line; the
    // positioning panel says whether a closed path is concave.
    const std::string mesure = Mesure_du_chemin(aforme);
    if (fenetre != nullptr) fenetre->Afficher_la_mesure(mesure);
    Unit_status::Show_string(mesure);
    if (mesure.rfind("Surface Concave", 0) == 0) positionnement_afficher("Concave");
    if (mesure.rfind("Surface Convexe", 0) == 0) positionnement_afficher("Convexe");
    // Comes after calcul, so that the rules find the path already recalculated with its node at
    // the new place.
    Regles_apres_un_changement(ev, aforme);
  }
}

// A picture's rotation handle: the angle from the rectangle's centre.
void Toutil_fleche::Glisser_la_rotation_de_l_image(Tfleche_glisser& g) {
  twmsg& ev = *g.ev;
  HDC mem = g.mem_dc;
  const bool ctrl = (ev.msg.WParam & kMK_CONTROL) != 0;
  // Shift counts here only while the right Shift key is up.
  const bool maj = (ev.msg.WParam & kMK_SHIFT) != 0 && (GetKeyState(VK_RSHIFT) & 0x8000) == 0;
  position_centre = TPoint{(rectangle_rotation.left + rectangle_rotation.right) / 2,
                           (rectangle_rotation.top + rectangle_rotation.bottom) / 2};
  // Taking off a quarter turn puts the zero straight above the centre: a pointer there gives 0,
  // and one level with the centre on its left gives 90 degrees.
  angle_rotation = angle_radian(position_centre.x, position_centre.y, ev.point.x, ev.point.y) - M_PI / 2;
  // The snapped angle replaces the raw one in the member, so the status line, the picture and the
  // written value agree.
  angle_rotation = Angle_de_rotation_cale(angle_rotation, ctrl, maj);
  Unit_status::Show_a_message_loadstring(1098);
  if (HWND s = Unit_status::Fenetre(); s != nullptr)
    SendMessageA(s, WM_ROZO_STATUS_ROTATION, WPARAM(rnd(angle_rotation * 1800 / M_PI)), 0);
  Affiche_le_rectangle_de_rotation(g);
  Afficher_rotate_angle(mem, ev, angle_rotation, false);
  deja = true;
  Afficher_l_angle_au_centre_de_controle(angle_rotation);
}

void Toutil_fleche::movedown(twmsg& ev) {
  // Without a mode, a drawing or a window there is nothing to drag; the code below relies on the
  // drawing and the window without testing them again.
  if (depla == TSur_rien || ev.col_dessin == nullptr || ev.receiver == nullptr) return;
  const std::int64_t debut = std::int64_t(GetTickCount64());
  // A plain move leaves the pointer free, as the grid is applied further down to the corner of the
  // selection's frame.
  if (depla != TSur_total) grid(ev, ev.point);
  offset_deplacement = TPoint{0, 0};
  TDisque_window_base* fenetre = fenetre_de(ev);
  HWND hw = ev.receiver;

  // 2. The off-screen picture of the client area, in the view's mapping.
  HDC dc = getdc(ev);
  if (dc == nullptr) return;
  RECT client{0, 0, 0, 0};
  GetClientRect(hw, &client);
  // At least 1 pixel each way: a minimised window has an empty client area, and the bitmap needs a
  // size.
  const int w = std::max<int>(1, client.right - client.left), h = std::max<int>(1, client.bottom - client.top);
  HDC mem = CreateCompatibleDC(dc);
  // Made from the window's context: made from `mem`, which still holds its default one-bit bitmap,
  // it would be monochrome.
  HBITMAP image = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancienne = SelectObject(mem, image);
  if (fenetre != nullptr) {
    // Its null pen leaves the right and bottom edges out: one more each way.
    fenetre->Effacer_le_fond_de_page(mem, TRect{0, 0, w + 1, h + 1});
  } else {
    HBRUSH b = CreateSolidBrush(0xC0C0C0);
    RECT r{0, 0, w, h};
    FillRect(mem, &r, b);
    DeleteObject(b);
  }
  // Set after the background, which is filled in pixels; from here on the painting works in page
  // units.
  map_mode(mem, type_mode::client, ev.origine, ev.zoom_coef);
  SelectObject(mem, GetCurrentObject(dc, OBJ_PEN));
  Gdiplus::Graphics graphics(mem);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  TPoint coins[2] = {{0, 0}, {w, h}};
  // The client area converted to page units, which tells the guides how far to run.
  DPtoLP(mem, coins, 2);
  Tfleche_glisser g;
  g.ev = &ev;
  g.mem_dc = mem;
  g.graphics = &graphics;
  g.image = image;
  g.visible = TRect{coins[0].x, coins[0].y, coins[1].x, coins[1].y};
  g.debut = debut;
  g.taille_marque = 2 * taille_poignee;
  {
    // The blank sheet, then the page after the printer's margins.
    if (fenetre != nullptr) fenetre->Afficher_une_feuille_vierge(mem);
    if (afficher_la_page_pendant_les_deplacements)
      Afficher_la_page_selon_les_marges_de_l_imprimante(mem);
  }
  if (ppr.Rec_grid.grille_visible && !ppr.Rec_grid.grille_dessus && fenetre != nullptr)
    fenetre->Peindre_la_grille_gdi(mem);
  if (ev.Guide_dessous) peindre_les_guides(mem, ev, g.visible);

  // While the selection moves, the drawing is repainted at every step
  // without its dimension texts.
  std::optional<TTextes_de_cotation_caches> sans_textes_de_cotation;
  // The object lives until the end of the function, so the texts stay hidden through the painting;
  // std::optional lets the other modes do without it.
  if (est_un_deplacement(depla)) sans_textes_de_cotation.emplace();

  // 3, 4. First pass, by mode.
  TForme* forme = ev.col_dessin->last_selection();
  TCalque* calque = ev.col_dessin->calque_actif();
  Premier_temps_du_glisser(g, fenetre, forme, calque);

  // 5. Second pass, by mode.
  const TRect cadre = ev.col_dessin->rect_select->rect;
  if (est_un_deplacement(depla)) {
    // The frame's corner moves by the pointer's travel since un_point. The grid is applied to that
    // corner and the offset is taken afterwards: a corner at 130 and a travel of 45 give 175, and
    // if the grid brings this to 200 the shift is 70.
    point_depart = TPoint{cadre.left + ev.point.x - un_point.x, cadre.top + ev.point.y - un_point.y};
    grid(ev, point_depart);
    offset_deplacement = TPoint{point_depart.x - cadre.left, point_depart.y - cadre.top};
    // Paired with the deplace near the end of the step. The selection must be painted between the
    // two, and no return may be added there, or the shift would stay in the document.
    ev.col_dessin->deplace(offset_deplacement.x, offset_deplacement.y);
    Affiche_Dial_Info(mem);
    if (ev.col_dessin->count_sel() == 1)
      Regles_apres_un_changement(ev, forme);
    else
      Appliquer_les_regles(ev);
  } else if (est_un_coin(depla) || est_un_cote(depla)) {
    Glisser_une_poignee(g, forme, calque, cadre);
  } else if (depla == TSur_point_ligne) {
    Glisser_un_noeud(g, fenetre, forme);
  } else if (depla == TSur_lasso) {
    ev.status = 518;
  } else if (depla == TSur_circle) {
    point_actuel = ev.point;
    // The circle goes over the finished picture, so this mode paints the drawing here and is left
    // out of the painting below.
    Afficher_l_ecran_principal(g);
    dessin_circle(mem);
    ev.status = 518;
  } else if (depla == TSur_rectarond) {
    gere_rectarond(g);
  } else if (depla == TSur_deplacement_parralelle || depla == TSur_deplacement_rotation ||
             depla == TSur_deplacement_perpendiculaire) {
    curseur(hw, "CURSOR_RECAROND");
  } else if (depla == Tsur_rotation_bitmap) {
    Glisser_la_rotation_de_l_image(g);
  }

  // 6. The drawing with its selection (the resizes and the rotation drew theirs).
  const bool dessine = !(est_un_coin(depla) || est_un_cote(depla) || depla == Tsur_rotation_bitmap ||
                         depla == TSur_circle);
  // The marks of the modes below are drawn after this, so that the drawing does not cover them.
  // The node, corner and texture changes made above are already in the shapes and appear here.
  if (dessine) Afficher_l_ecran_principal(g);
  if (depla == TSur_lasso) {
    curseur(hw, "CURSOR_DOWN_RIGHT_ZOOM");
    point_actuel = ev.point;
    // The corners are put in order, so the band can be pulled in any direction: a press at (500,
    // 400) and a pointer at (200, 100) give 200, 100, 500, 400.
    rectangle_du_lasso = TRect{std::min(point_depart.x, point_actuel.x), std::min(point_depart.y, point_actuel.y),
                               std::max(point_depart.x, point_actuel.x), std::max(point_depart.y, point_actuel.y)};
    dessiner_la_bande(*this, g);
  } else if (depla == TSur_deplacement_parralelle) {
    gere_deplacement_parralelle(g, ev.point.x, ev.point.y);
  } else if (depla == TSur_deplacement_rotation) {
    gere_deplacement_rotation(g, ev.point.x, ev.point.y);
  } else if (depla == TSur_deplacement_perpendiculaire) {
    gere_deplacement_perpendiculaire(g, ev.point.x, ev.point.y);
  } else if (depla == TSur_cotation) {
    gere_cotation(g);
  }

  // 7. Moves: the coordinates and the centre.
  if (est_un_deplacement(depla)) {
    show_the_coordinate(g);
    Afficher_le_centre(g, mem, calque, forme);
  }
  // 8. Guides above the drawing.
  if (!ev.Guide_dessous) peindre_les_guides(mem, ev, g.visible);
  // 9. The temporary shift goes back.
  if (est_un_deplacement(depla)) {
    // Takes back exactly the shift made above. offset_deplacement keeps its value, so it can still
    // be read until the next step clears it.
    ev.col_dessin->deplace(-offset_deplacement.x, -offset_deplacement.y);
    point_d_avant = ev.point;
  }
  // 10. Grid on top, then one copy onto the window.
  if (ppr.Rec_grid.grille_visible && ppr.Rec_grid.grille_dessus && fenetre != nullptr)
    fenetre->Peindre_la_grille_gdi(mem);
  // Both contexts go back to pixels with their origins at 0, so that the copy is one to one; in
  // page units w and h would no longer be the size of the bitmap.
  SetMapMode(mem, MM_TEXT);
  SetViewportOrgEx(mem, 0, 0, nullptr);
  SetWindowOrgEx(mem, 0, 0, nullptr);
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  // The bitmap leaves the context before it is deleted, as GDI does not delete a selected one.
  SelectObject(mem, ancienne);
  DeleteObject(image);
  DeleteDC(mem);
  releasedc(ev, dc);

  // 11. The step's duration for the slower modes.
  if (!(est_un_deplacement(depla) || depla == TSur_point_ligne || est_un_coin(depla) || est_un_cote(depla) ||
        depla == Tsur_rotation_bitmap) &&
      fenetre != nullptr)
    fenetre->Afficher_le_temps(std::int64_t(GetTickCount64()) - debut, "Translation");
}
