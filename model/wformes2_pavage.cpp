// The tiling: the cell walk and every pass over it (painting in the three
// renderers, the writers), its geometry and its native blocks.

#include <cmath>  // nearbyint

#include "foundation/relation.h"          // _10mm_to_log_pouce, log_pouce_to_10mm
#include "framework/help_pages.h"         // Show_horloge_curseur
#include "framework/progress_bar.h"       // Barre_Tempo
#include "framework/wbase.h"              // WMP_INVALIDATE_RECT
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "model/twmsg.h"
#include "platform/win/win.h"             // SendMessageA
#include "model/processing_stream.h"         // TProcessing_Stream
#include "model/deformations.h"           // node_tree_objet
#include "model/gdi_cache.h"              // tmapmode_object
#include "model/wformes2.h"
#include "model/noms_par_defaut.h"  // Nom_ecrit_en_texte
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/streams.h"
#include "model/rendu_state.h"             // impression_en_cours

// Exchange area between the dialog and the tilings. editer fills it from the shape, and
// get_pava_param reads it back, both after the dialog and in the constructor, so a new tiling
// starts with the settings left there last.
Trec_pava trec_pava;
// A second name for rec_distribution, not a copy: a write through either is seen through both.
TRec_deux_entiers& rec_disribuer_la_selection = rec_distribution;
// Stays null until a dialog is plugged in, and editer then changes nothing in the shape. A return
// value of 1 means the settings were accepted.
std::int32_t (*executer_dialogue_pavage)(HWND owner) = nullptr;

namespace {

// No clip means everything is visible. Edges count as part of a rectangle, so a cell that ends at
// 100 still meets a clip that starts at 100.
bool se_coupent(const TRect& a, const TRect* b) {
  if (!b) return true;
  return a.left <= b->right && b->left <= a.right && a.top <= b->bottom && b->top <= a.bottom;
}

// Moves the members only: the group's own rect stays where it is. parcourir depends on this, since
// rect is the limit it tests while the members travel.
void deplacer_les_membres(tforme_groupe& g, std::int32_t dx, std::int32_t dy) {
  if (dx == 0 && dy == 0) return;
  for (std::int32_t i = 0; i < g.groupe->count(); ++i)
    if (TForme* m = g.membre(i)) m->deplace(dx, dy);
}

TRect decale(TRect r, std::int32_t dx, std::int32_t dy) { return TRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

std::string b01(bool v) { return v ? "1" : "0"; }

}  // namespace

tforme_pavage::tforme_pavage(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : tforme_groupe(x1, y1, x2, y2, -1) {
  // Visibility and offsets come from the shared settings, and the first cell is the whole frame
  // until rect_initial is set to something smaller.
  get_pava_param();
  rect_initial = rect;
  is_inverse = false;
  masked = false;
}

void tforme_pavage::get_pava_param() {
  visible = trec_pava.visible == 1;
  decx = _10mm_to_log_pouce(trec_pava.decx);
  decy = _10mm_to_log_pouce(trec_pava.decy);
}

// Walks the cells row by row from rect_initial and counts those that end within rect; a cell that
// would stick out is dropped. With a frame of 1000 by 500, a 300 by 200 cell and decx 50, the
// right edges are 300, 650, 1000 and the bottoms 200, 400: six cells. With copies set, the real
// members are carried from cell to cell and end where they began. The action must not change rect.
template <typename F>
std::int32_t tforme_pavage::parcourir(bool copies, F action) {
  // A step of 0 or less (an offset more negative than the cell) would never
  // leave the cell: it is taken as 1 twip.
  const std::int32_t dx = std::max<std::int64_t>(1, std::int64_t(decx) + rect_initial.right - rect_initial.left);
  // The sum is made in 64 bits before the lower bound is applied. An offset of -400 on a cell of
  // 300 would give -100 and so becomes 1.
  const std::int32_t dy = std::max<std::int64_t>(1, std::int64_t(decy) + rect_initial.bottom - rect_initial.top);
  std::int32_t cellules = 0, lignes = 0;
  TRect ligne = rect_initial;
  while (rect.bottom >= ligne.bottom) {
    TRect cellule = ligne;
    std::int32_t n = 0;
    while (rect.right >= cellule.right) {
      action(cellule);
      ++cellules;
      ++n;
      // The move comes after the action, so the action finds the members in the cell it is given.
      // It also happens after the last cell of a row, which is why n counts moves as well as
      // cells.
      if (copies) deplacer_les_membres(*this, dx, 0);
      cellule = decale(cellule, dx, 0);
    }
    if (copies) {
      // Undoes the whole row before going down: three cells with a step of 350 moved the members
      // by 1050, and they come back by 1050. The rows are taken back in the same way after the
      // loop, using lignes.
      deplacer_les_membres(*this, -dx * n, 0);
      deplacer_les_membres(*this, 0, dy);
      ++lignes;
    }
    ligne = decale(ligne, 0, dy);
  }
  if (copies) deplacer_les_membres(*this, 0, -dy * lignes);
  return cellules;
}

std::int32_t tforme_pavage::nombre_de_cellules() {
  return parcourir(false, [](const TRect&) {});
}

template <typename F>
void tforme_pavage::copies_visibles(F f) {
  parcourir(true, [&](const TRect& cellule) {
    // The inversion is applied just for the call and undone by repeating it, so the members are
    // the right way round again before parcourir moves them to the next cell.
    if (is_inverse) tforme_groupe::inverse();
    f(cellule);
    if (is_inverse) tforme_groupe::inverse();
  });
}

// ---- geometry

node* tforme_pavage::Clone() {
  // The constructor takes its settings from trec_pava, which may belong to another tiling, so each
  // of them is overwritten below. The caller receives the new object and the duty to free it.
  auto* c = new tforme_pavage(rect.left, rect.top, rect.right, rect.bottom);
  c->rect_initial = rect_initial;
  c->decx = decx;
  c->decy = decy;
  c->visible = visible;
  c->is_inverse = is_inverse;
  c->masked = masked;
  groupe->Foreach_Clone(c->groupe.get());
  return c;
}

void tforme_pavage::deplace(std::int32_t dx, std::int32_t dy) {
  tforme_groupe::deplace(dx, dy);
  // The first cell follows the frame; otherwise the walk would start from the old place while the
  // members stand at the new one.
  rect_initial = decale(rect_initial, dx, dy);
}

void tforme_pavage::calcul() {
  // The frame says how far the copies extend and cannot be derived from the members, which cover a
  // single cell. It is kept aside so that the group's calcul cannot replace it.
  const TRect cadre = rect;
  tforme_groupe::calcul();
  rect = cadre;
}

void tforme_pavage::resize(const tresize& r) {
  // With shift, only the frame changes and the motif keeps its size. The cell and the members
  // follow the top left corner alone: moving the left edge from 100 to 140 shifts them by 40,
  // while pulling the right edge out moves nothing and makes room for more copies.
  if (r.shift) {
    const TRect avant = rect;
    _resize(r);
    const std::int32_t dx = rect.left - avant.left, dy = rect.top - avant.top;
    if (dx != 0 || dy != 0) {
      rect_initial = decale(rect_initial, dx, dy);
      deplacer_les_membres(*this, dx, dy);
    }
    return;
  }
  const TRect cadre = rect;
  tforme_groupe::resize(r);
  // nearbyint rounds halves to even in the default mode: an offset of 25 scaled by 0.5 is 12.5 and
  // becomes 12.
  decx = std::int32_t(std::nearbyint(decx * r.pourx));
  decy = std::int32_t(std::nearbyint(decy * r.poury));
  // The group's resize may have altered rect already. Starting again from the saved frame makes
  // the scaling apply exactly once, by the same un_resize that treats the first cell.
  rect = cadre;
  un_resize(rect.left, rect.top, r);
  un_resize(rect.right, rect.bottom, r);
  un_resize(rect_initial.left, rect_initial.top, r);
  un_resize(rect_initial.right, rect_initial.bottom, r);
}

tsur tforme_pavage::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  const tsur s = tforme_groupe::Sur_selection(p, tool, distance);
  // The copies are not members, so the group's test cannot find them. A point inside the frame
  // that touches no member still takes hold of the whole tiling.
  if (s == TSur_rien && inPt(p)) return TSur_total;
  return s;
}

bool tforme_pavage::Is_selection(const TPoint& p, double& distance) {
  return tforme_groupe::Is_selection(p, distance) || inPt(p);
}

bool tforme_pavage::set_painture(const TPoint& p, std::uint32_t colour, TRect& r) {
  if (!tforme_groupe::set_painture(p, colour, r)) return false;
  // The colour changes in every copy, so the area reported for repainting is the whole frame and
  // not just the member that was hit.
  r = rect;
  return true;
}

bool tforme_pavage::set_pinceau(const TPoint& p, std::uint32_t colour, TRect& r) {
  if (!tforme_groupe::set_pinceau(p, colour, r)) return false;
  r = rect;
  return true;
}

void tforme_pavage::paint_deplacement(HDC dc) {
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i)) m->paint_deplacement(dc);
  _paint_deplacement(dc);
}

void tforme_pavage::editer(twmsg* msg) {
  // The shape's values are put in the exchange area before the dialog opens, so that it shows this
  // tiling. They are read back only on acceptance; a cancelled dialog leaves the shape as it was.
  trec_pava.visible = visible ? 1 : 0;
  trec_pava.decx = log_pouce_to_10mm(decx);
  trec_pava.decy = log_pouce_to_10mm(decy);
  if (!executer_dialogue_pavage) return;
  if (executer_dialogue_pavage(Disque_window_handle()) != 1) return;
  get_pava_param();
  // The copies moved or showed: the window the edit came from repaints.
  if (msg && msg->receiver) SendMessageA(msg->receiver, WMP_INVALIDATE_RECT, 0, 0);
}

// ---- painting

void tforme_pavage::rect_croix(HDC dc, TRect r) const {
  // Mirrors the cross about y = 0, so a cell from 100 to 300 is drawn from -100 to -300. r is a
  // copy, and the caller's rectangle does not change.
  if (is_inverse) {
    r.top = -r.top;
    r.bottom = -r.bottom;
  }
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.bottom);
  MoveToEx(dc, r.right, r.top, nullptr);
  LineTo(dc, r.left, r.bottom);
}

// Shared by paint and paint_meta. A masked tiling composes one tile in memory and copies its
// pixels to each cell; otherwise the members are drawn cell by cell, or crosses stand in for them
// when the copies are hidden.
void tforme_pavage::paint_pavage(HDC dc, HDC second, TRect* clip, bool meta) {
  if (masked) {
    tmapmode_object m;
    m.sauve_map_mode(dc);
    HDC mem = CreateCompatibleDC(dc);
    m.rappel_map_mode(mem);
    POINT coins[2] = {{rect_initial.left, rect_initial.top}, {rect_initial.right, rect_initial.bottom}};
    LPtoDP(dc, coins, 2);
    // The mapping mode may have its y axis pointing up, which makes the difference negative; a
    // bitmap needs positive sizes, and at least one pixel each way.
    const int w = std::abs(coins[1].x - coins[0].x), h = std::abs(coins[1].y - coins[0].y);
    // The bitmap is made compatible with dc, not with mem: a fresh memory context holds a
    // monochrome bitmap, and one made to match it would lose the colours.
    HBITMAP bmp = CreateCompatibleBitmap(dc, std::max(w, 1), std::max(h, 1));
    HGDIOBJ ancien = SelectObject(mem, bmp);
    POINT taille[2] = {{0, 0}, {w, h}};
    DPtoLP(dc, taille, 2);
    const int lw = taille[1].x - taille[0].x, lh = taille[1].y - taille[0].y;
    BitBlt(mem, 0, 0, lw, lh, dc, rect.left, rect.top, SRCCOPY);
    deplacer_les_membres(*this, -rect.left, -rect.top);
    SetWindowOrgEx(mem, 0, 0, nullptr);
    SetViewportOrgEx(mem, 0, 0, nullptr);
    // The caller's clip is expressed in the coordinates of dc and means nothing in the memory
    // context, so the tile is painted without a limit.
    TRect sans_limite{-2147483647, -2147483647, 2147483647, 2147483647};
    tforme_groupe::paint(mem, &sans_limite);
    deplacer_les_membres(*this, rect.left, rect.top);
    // Only pixels are repeated here, so the walk leaves the members in place.
    parcourir(false, [&](const TRect& c) { BitBlt(dc, c.left, c.top, lw, lh, mem, 0, 0, SRCCOPY); });
    // GDI does not delete a bitmap that is still selected into a context, so the old one goes back
    // first.
    SelectObject(mem, ancien);
    DeleteObject(bmp);
    DeleteDC(mem);
    return;
  }
  std::int32_t cellules = 0;
  // Printing shows the copies even when they are hidden on screen.
  if (visible || impression_en_cours) {
    copies_visibles([&](const TRect& c) {
      // Counted before the clip test: zero then means that no cell fits in the frame, not that
      // none is in view.
      ++cellules;
      if (!se_coupent(c, clip)) return;
      if (meta)
        tforme_groupe::paint_meta(dc, second, clip);
      else
        tforme_groupe::paint(dc, clip);
    });
  } else {
    cellules = parcourir(false, [&](const TRect& c) { rect_croix(dc, c); });
  }
  // When the frame is smaller than one cell, say 200 wide for a cell of 300, nothing has been
  // drawn; a cross over the frame keeps the shape visible.
  if (cellules == 0) rect_croix(dc, rect);
}

void tforme_pavage::paint(HDC dc, TRect* clip) { paint_pavage(dc, nullptr, clip, false); }

void tforme_pavage::paint_meta(HDC dc, HDC reference, TRect* clip) { paint_pavage(dc, reference, clip, true); }

void tforme_pavage::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                         std::uint32_t colour) {
  if (!visible && !impression_en_cours) return;
  // The cells are counted beforehand, without moving anything, to give the progress figure its
  // total.
  const std::int32_t total = parcourir(false, [](const TRect&) {});
  std::int32_t faites = 0;
  copies_visibles([&](const TRect& c) {
    if (!se_coupent(c, clip)) return;
    tforme_groupe::rozo(bitmap, dc, g, clip, zoom, force, colour);
    ++faites;
    // Progress is shown for groups of more than 50 members, every ten painted cells: 10 out of 40
    // gives 25. Cells outside the clip are in the total but not in faites, so the figure may stop
    // short of 100.
    if (groupe->count() > 50 && faites % 10 == 0 && total > 0)
      Show_horloge_curseur(std::int32_t(std::nearbyint(double(faites) / total * 100)));
  });
}

void tforme_pavage::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {
  parcourir(true, [&](const TRect&) { tforme_groupe::Zorid(bitmap, mask, scale, clip, view); });
}

void tforme_pavage::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille,
                                   bool frame) {
  tforme_groupe::Rozo_selection(dc, g, scale, unused, pastille, frame);
  // The scale divides each coordinate below, hence the test for zero. The pen width of 0 gives a
  // line one pixel thick at any zoom.
  if (!g || scale == 0) return;
  Gdiplus::Pen pen(Gdiplus::Color(255, 0, 255, 0), 0.0f);
  pen.SetDashStyle(Gdiplus::DashStyleDashDotDot);
  g->DrawRectangle(&pen, rect_initial.left / scale, rect_initial.top / scale,
                   (rect_initial.right - rect_initial.left) / scale, (rect_initial.bottom - rect_initial.top) / scale);
}

// ---- writers: a copy per cell when the copies are shown

void tforme_pavage::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  // The members really stand in each cell while they are written, so the format needs no offset of
  // its own. reference runs on from one copy to the next. A hidden tiling writes nothing, as in
  // the writers below.
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::hpgl_out(output, reference, r); });
}
void tforme_pavage::DXF_out(TDXF_File* dxf) {
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::DXF_out(dxf); });
}
void tforme_pavage::Postscript_out_xara(TPostScript* ps) {
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::Postscript_out_xara(ps); });
}
void tforme_pavage::Export_POV(TpovStream* pov) {
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::Export_POV(pov); });
}
void tforme_pavage::save_inkscape_svg(TInkscapeStream* svg) {
  // The group's writer runs once per cell, so with the groups option on each copy gets its own
  // <g>.
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::save_inkscape_svg(svg); });
}
void tforme_pavage::save_epsai(TAI_Stream* ai) {
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::save_epsai(ai); });
}
void tforme_pavage::Scribus_out(TStream_scribus* s) {
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::Scribus_out(s); });
}
void tforme_pavage::File_derodez() {
  if (visible) copies_visibles([&](const TRect&) { tforme_groupe::File_derodez(); });
}
void tforme_pavage::Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode,
                             std::int32_t tag_mode, Barre_Tempo* progress) {
  if (!visible) return;
  // Advances once for the tiling itself, whatever the number of copies.
  if (progress) progress->augmente();
  copies_visibles(
      [&](const TRect&) { tforme_groupe::Save_VML(html, display_mode, writing_mode, tag_mode, progress); });
}
void tforme_pavage::Out_xaml(TStream* f, std::int32_t& reference) {
  if (!visible) return;
  auto ecrire = [f](const std::string& t) {
    if (f) f->WriteBuffer(t.data(), std::int64_t(t.size()));
  };
  ecrire("<Canvas>");
  // Each copy adds the group's own Canvas inside this outer one: six cells give seven pairs of
  // tags.
  copies_visibles([&](const TRect&) { tforme_groupe::Out_xaml(f, reference); });
  ecrire("</Canvas>");
}

void tforme_pavage::Save_Processing_File(TProcessing_Stream* s, Barre_Tempo* progress) {
  if (!s) return;
  auto ecrire = [s](const std::string& t) { s->WriteBuffer(t.data(), std::int64_t(t.size())); };
  // Works in two passes. The first writes one function per tiling holding the motif; the second
  // writes one call per cell. Both build the name from count_forme_pavage and raise it once per
  // tiling, so the counter must start from the same value and the shapes come in the same order in
  // both.
  if (s->passage_processing == TPPC_out_pavage) {
    ecrire("void " + s->layer_name + "_" + std::to_string(s->count_forme_pavage) + "(int x, int y) {\r\n");
    // Switched for the length of the body so that the members write their drawing, then put back
    // so that the next tiling is again treated as a definition.
    s->passage_processing = TPPC_for_drawing;
    // Saved before the move, because deplace changes rect itself. The motif is written relative to
    // the frame's corner and then returns to its place.
    const std::int32_t gx = rect.left, gy = rect.top;
    deplace(-gx, -gy);
    tforme_groupe::Save_Processing_File(s, progress);
    deplace(gx, gy);
    s->passage_processing = TPPC_out_pavage;
    ecrire("}\r\n");
    ++s->count_forme_pavage;
  } else if (s->passage_processing == TPPC_for_drawing) {
    parcourir(false, [&](const TRect& c) {
      // Twips become units of 20, with halves rounded to even: a left edge of 50 gives 2.5 and is
      // written as 2, while 350 gives 17.5 and is written as 18.
      ecrire(s->layer_name + "_" + std::to_string(s->count_forme_pavage) + "(x+" +
             std::to_string(std::int32_t(std::nearbyint(c.left / 20.0))) + ",y+" +
             std::to_string(std::int32_t(std::nearbyint(c.top / 20.0))) + ");\r\n");
    });
    ++s->count_forme_pavage;
  }
}

// ---- native blocks and property tree

void tforme_pavage::Export_ato(TStream* s, bool& flag, HWND window) {
  auto r = [](const TRect& x) {
    return "rect=" + std::to_string(x.left) + "," + std::to_string(x.top) + "," + std::to_string(x.right) + "," +
           std::to_string(x.bottom);
  };
  write_crlf_line(s, "grid{");
  // Both rectangles are written under the same key, so only their order tells them apart: the
  // frame first, then the first cell.
  write_crlf_line(s, r(rect));
  write_crlf_line(s, r(rect_initial));
  write_crlf_line(s, "decx=" + std::to_string(decx));
  write_crlf_line(s, "decy=" + std::to_string(decy));
  write_crlf_line(s, "inv=" + b01(is_inverse));
  write_crlf_line(s, "visible=" + b01(visible));
  write_crlf_line_ansi(s, "name=\"" + Nom_ecrit_en_texte(*this) + "\"");
  Export_ato_membres(s, flag, window);
  write_crlf_line(s, "}grid");
}

void tforme_pavage::Under_Export_ato_binaire_integer(node* out) {
  out->Export_ato_binaire_bool(2905, is_inverse);
  out->Export_ato_binaire_bool(2906, visible);
  out->Export_ato_binaire_integer(2907, decx);
  out->Export_ato_binaire_integer(2908, decy);
  out->Export_ato_binaire_bool(2909, masked);
  // Unlike the text block, the first cell comes before the frame here, but each edge has a tag of
  // its own.
  out->Export_ato_binaire_integer(2910, rect_initial.left);
  out->Export_ato_binaire_integer(2911, rect_initial.top);
  out->Export_ato_binaire_integer(2912, rect_initial.right);
  out->Export_ato_binaire_integer(2913, rect_initial.bottom);
  out->Export_ato_binaire_integer(2914, rect.left);
  out->Export_ato_binaire_integer(2915, rect.top);
  out->Export_ato_binaire_integer(2916, rect.right);
  out->Export_ato_binaire_integer(2917, rect.bottom);
}

void tforme_pavage::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool detail, std::int32_t /*count*/,
                              bool /*flag*/, std::int32_t number) {
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  node_tree::entry moi = tree->AddChildObjectFirst(parent, std::to_string(number) + " Pavage", this);
  if (detail) tree->Expand(moi);
  Tree_enum_add_rect(tree, moi, "Rectangle=", true);
  const TRect cadre = rect;
  // Tree_enum_add_rect is given no rectangle and works from the shape, so rect is lent the first
  // cell's values for one call and then restored.
  rect = rect_initial;
  Tree_enum_add_rect(tree, moi, "Rectangle initial=", false);
  rect = cadre;
  tree->AddChildObject(moi, "Répartition Masqué", this);
  // The test on the exact type passes true for every member except a plain group; classes derived
  // from the group count as other types.
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i)) m->Tree_enum(dc, tree, moi, typeid(*m) != typeid(tforme_groupe), 1, detail, number);
}
