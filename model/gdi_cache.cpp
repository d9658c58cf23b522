// Mapping-mode save and the metafile pen and brush cache.

#include "model/gdi_cache.h"

#include <cstdlib>  // abs

#include "platform/gdi/gdi.h"

// ---- tmapmode_object ----------------------------------------------------------------

void tmapmode_object::sauve_map_mode(HDC dc) {
  GetWindowOrgEx(dc, &pt_org_window);
  GetViewportOrgEx(dc, &pt_org_viewport);
  GetWindowExtEx(dc, &pt_ext_window);
  GetViewportExtEx(dc, &pt_ext_viewport);
  my_mapmode = GetMapMode(dc);
}

void tmapmode_object::rappel_map_mode(HDC dc) {
  SetMapMode(dc, my_mapmode);
  SetWindowOrgEx(dc, pt_org_window.x, pt_org_window.y, nullptr);
  SetViewportOrgEx(dc, pt_org_viewport.x, pt_org_viewport.y, nullptr);
  // In MM_ISOTROPIC the window extent has to be set before the viewport extent, because GDI
  // adjusts the viewport to the window's proportions when the viewport extent is set.
  SetWindowExtEx(dc, pt_ext_window.cx, pt_ext_window.cy, nullptr);
  SetViewportExtEx(dc, pt_ext_viewport.cx, pt_ext_viewport.cy, nullptr);
}

void tmapmode_object::setmapmode_mmtext_00(HDC dc) {
  SetMapMode(dc, MM_TEXT);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, 0, 0, nullptr);
}

// ---- cache entries ----------------------------------------------------------------------

namespace {

// The limit is included: 100 and 108 are near, 100 and 109 are not.
bool proche(int a, int b) { return std::abs(a - b) <= 8; }

}  // namespace

bool th_brush::cherche_handle(Tmeta_handle kind, const void* wanted) {
  if (kind != TMH_brush || !wanted) return false;
  LOGBRUSH lb;
  // GetObject returns the number of bytes it wrote, so a handle that does not give exactly one
  // LOGBRUSH counts as no match and `lb` is not read.
  if (GetObject(handle, int(sizeof lb), &lb) != int(sizeof lb)) return false;
  const LOGBRUSH& w = *static_cast<const LOGBRUSH*>(wanted);
  if (lb.lbStyle != w.lbStyle || lb.lbHatch != w.lbHatch) return false;
  if (lb.lbColor == w.lbColor) return true;
  // A near colour is as good for a solid fill: the metafile keeps fewer
  // brushes and nobody sees the difference of a few levels.
  return lb.lbStyle == BS_SOLID && proche(GetRValue(lb.lbColor), GetRValue(w.lbColor)) &&
         proche(GetGValue(lb.lbColor), GetGValue(w.lbColor)) && proche(GetBValue(lb.lbColor), GetBValue(w.lbColor));
}

bool th_pen::cherche_handle(Tmeta_handle kind, const void* wanted) {
  if (kind != TMH_Pen || !wanted) return false;
  LOGPEN lp;
  if (GetObject(handle, int(sizeof lp), &lp) != int(sizeof lp)) return false;
  const LOGPEN& w = *static_cast<const LOGPEN*>(wanted);
  return lp.lopnStyle == w.lopnStyle && lp.lopnWidth.x == w.lopnWidth.x && lp.lopnWidth.y == w.lopnWidth.y &&
         lp.lopnColor == w.lopnColor;
}

// ---- tmeta_object ---------------------------------------------------------------------------

tmeta_object::~tmeta_object() {
  // The loop has to run here, before the base class destructor, while the entries can still be
  // read. GDI does not delete a pen or brush that is still selected in a device context, so
  // painters must have deselected theirs before the cache is freed.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* e = dynamic_cast<th_index*>(at(i)); e && e->handle) DeleteObject(e->handle);
  // The entries themselves go with the list.
}

// The cache takes over the handle and deletes it in its destructor, so the caller must not delete
// it too.
void tmeta_object::ajoute_brush(HBRUSH handle) { insert(new th_brush(handle)); }

void tmeta_object::ajoute_pen(HPEN handle) { insert(new th_pen(handle)); }

void tmeta_object::ajoute_pen_brush(HPEN pen, HBRUSH brush) {
  ajoute_pen(pen);
  ajoute_brush(brush);
}

HGDIOBJ tmeta_object::cherche(Tmeta_handle kind, const void* wanted) {
  HGDIOBJ found = nullptr;
  // There is no early exit, so a later match replaces an earlier one. With solid reds 100 and 109
  // in the cache, a request for 105 is near both and gets the 109 brush.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* e = dynamic_cast<th_index*>(at(i)); e && e->cherche_handle(kind, wanted)) found = e->handle;
  return found;
}

HBRUSH tmeta_object::creer_brush(const LOGBRUSH& wanted) {
  // The returned handle belongs to the cache whether it was found or just made. A failed creation
  // is not stored, so the next equal request tries GDI again.
  if (HGDIOBJ h = cherche(TMH_brush, &wanted)) return static_cast<HBRUSH>(h);
  HBRUSH b = CreateBrushIndirect(&wanted);
  if (b) ajoute_brush(b);
  return b;
}

HPEN tmeta_object::creer_pen(const LOGPEN& wanted) {
  if (HGDIOBJ h = cherche(TMH_Pen, &wanted)) return static_cast<HPEN>(h);
  HPEN p = CreatePenIndirect(&wanted);
  if (p) ajoute_pen(p);
  return p;
}

// ---- the current cache ------------------------------------------------------------------------

namespace {

// Kept to the end of the process and never destroyed at exit: its GDI
// objects would otherwise be deleted after the GDI layer itself is gone.
tmeta_object* courant = nullptr;

}  // namespace

tmeta_object* meta_object_courant() {
  if (!courant) courant = new tmeta_object;
  return courant;
}

void installer_meta_object(std::unique_ptr<tmeta_object> cache) {
  // The replacement becomes current before the old cache is deleted, so `courant` does not point
  // at a freed cache. Handles obtained from the old cache are dead after this call.
  tmeta_object* ancien = courant;
  courant = cache ? cache.release() : new tmeta_object;
  delete ancien;
}

// ---- pens and brushes while the drawing is recorded ------------------------------------

bool create_gdi_handles = true;

metalist* cache_des_pinceaux() {
  static metalist l;
  return &l;
}
metalist* cache_des_brosses() {
  static metalist l;
  return &l;
}

void vider_les_caches_de_handles() {
  // The handles go before the entries, because once DeleteAll has dropped the entries nothing
  // remembers which GDI objects are left to delete.
  cache_des_brosses()->liberer_les_handles_index_color();
  cache_des_brosses()->DeleteAll();
  cache_des_pinceaux()->liberer_les_handles_index_color();
  cache_des_pinceaux()->DeleteAll();
}

// The switch is a plain flag and not a count, so the end of one such object turns it back on even
// if another is still alive. Their lifetimes must not overlap.
TPinceaux_des_caches::TPinceaux_des_caches() { create_gdi_handles = false; }

TPinceaux_des_caches::~TPinceaux_des_caches() {
  vider_les_caches_de_handles();
  create_gdi_handles = true;
}

TStylo_brosse_gdi::TStylo_brosse_gdi(HDC dc, std::uint32_t pen, std::int32_t width, const std::uint32_t* brush,
                                     bool toujours_creer)
    : dc_(dc) {
  // The decision is stored because the switch may change during the object's life. The destructor
  // must follow what was done here and not the switch's value at that moment.
  cree_ = toujours_creer || create_gdi_handles;
  if (cree_) {
    pen_ = CreatePen(PS_SOLID, width, pen);
    if (brush) brush_ = CreateSolidBrush(*brush);
  } else {
    pen_ = cache_des_pinceaux()->get_pinceau(pen, width, PS_SOLID);
    if (brush) brush_ = cache_des_brosses()->get_brosse(*brush);
  }
  old_pen_ = SelectObject(dc_, pen_);
  // Without a brush the context keeps the one it already had, and the destructor leaves it alone.
  if (brush_) old_brush_ = SelectObject(dc_, brush_);
}

TStylo_brosse_gdi::~TStylo_brosse_gdi() {
  if (!cree_) return;
  // The previous objects are selected back first, since GDI will not delete a pen or brush that is
  // still in use by the context.
  SelectObject(dc_, old_pen_);
  if (brush_) SelectObject(dc_, old_brush_);
  DeleteObject(pen_);
  if (brush_) DeleteObject(brush_);
}
