#pragma once
// Two services for plain GDI painting: saving a device context's mapping
// and switching it to pixels (`tmapmode_object`), and the cache of pens and
// brushes used while shapes are painted into a metafile (`tmeta_object`),
// which hands out one handle for equal requests and deletes every handle
// it holds when it is freed.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "model/u_object.h"       // tindex, metalist
#include "platform/base/types.h"  // HDC, HGDIOBJ, TPoint, SIZE

struct LOGPEN;
struct LOGBRUSH;

// A device context's mapping, saved and put back around painting in pixels.
struct tmapmode_object {
  std::int32_t alg = 0;  // not used by the operations
  TPoint pt_org_window{};
  TPoint pt_org_viewport{};
  SIZE pt_ext_window{};
  SIZE pt_ext_viewport{};
  std::int32_t my_mapmode = 0;

  // Reads the window origin, viewport origin, window extent, viewport
  // extent and mapping mode, in this order.
  void sauve_map_mode(HDC dc);
  // Sets the mode first (extents only take effect in a scalable mode),
  // then the origins and the extents.
  void rappel_map_mode(HDC dc);
  // MM_TEXT and both origins (0, 0); the extents stay, nothing is saved.
  static void setmapmode_mmtext_00(HDC dc);
};

enum Tmeta_handle : std::int32_t { TMH_Pen = 0, TMH_brush = 1 };

// One cache entry. The design kept the handle in the 32-bit `pos` of
// `tindex`; handles are pointer-sized here, so the entry holds it in a
// field of its own (`pos` stays 0).
class th_index : public tindex {
 public:
  explicit th_index(HGDIOBJ h) : handle(h) {}
  HGDIOBJ handle;
  // Whether the entry's object answers the wanted description of `kind`
  // (a LOGPEN for TMH_Pen, a LOGBRUSH for TMH_brush).
  virtual bool cherche_handle(Tmeta_handle kind, const void* wanted) = 0;
};

// A brush entry: equal style and hatch, and the same colour, or for a
// solid brush each of red, green and blue within 8 of the wanted one.
class th_brush : public th_index {
 public:
  using th_index::th_index;
  bool cherche_handle(Tmeta_handle kind, const void* wanted) override;
  node* Clone() override { return new th_brush(handle); }
};

// A pen entry: style, both widths and colour all equal.
class th_pen : public th_index {
 public:
  using th_index::th_index;
  bool cherche_handle(Tmeta_handle kind, const void* wanted) override;
  node* Clone() override { return new th_pen(handle); }
};

// The cache: th_pen and th_brush entries in insertion order. It owns them
// and the GDI objects they hold, and deletes those objects, first to last,
// when it is freed.
class tmeta_object : public metalist {
 public:
  tmeta_object() = default;
  ~tmeta_object() override;
  tmeta_object(const tmeta_object&) = delete;
  tmeta_object& operator=(const tmeta_object&) = delete;

  void ajoute_brush(HBRUSH handle);
  void ajoute_pen(HPEN handle);
  void ajoute_pen_brush(HPEN pen, HBRUSH brush);
  // The handle of the last entry that answers true; 0 when none does.
  HGDIOBJ cherche(Tmeta_handle kind, const void* wanted);
  // An equal object from the cache, or a new one added to it; 0 when GDI
  // refuses the description.
  HBRUSH creer_brush(const LOGBRUSH& wanted);
  HPEN creer_pen(const LOGPEN& wanted);

  // The cache owns GDI objects: a copy would delete them twice.
  node* Clone() override { return new tmeta_object; }
};

// The cache current for metafile painting. One exists from the first use;
// the metafile export installs a fresh one before it paints and frees it
// afterwards, which deletes every pen and brush the export used.
tmeta_object* meta_object_courant();
// Installs `cache` (may be null: a fresh one is made) and frees the one it
// replaces, with its GDI objects.
void installer_meta_object(std::unique_ptr<tmeta_object> cache);

// ---- pens and brushes while the drawing is recorded for the clipboard --------------

// True except while the drawing window records the drawing into a clipboard
// metafile (or a cached paint runs): while it is off, pens and brushes come
// from the two caches below and no pass deletes them.
extern bool create_gdi_handles;
// The shared pen and brush caches (metalist::get_pinceau, get_brosse): lists
// of T_index_color entries owning their GDI objects. They always exist;
// TForme::Chercher_les_handles fills them before a cached paint.
metalist* cache_des_pinceaux();
metalist* cache_des_brosses();
// Deletes every cached GDI object and empties both caches (the recorder
// when it is done, and the program at exit).
void vider_les_caches_de_handles();
// While it lives, create_gdi_handles is off: the painters take their pens
// and brushes from the caches (a metafile being recorded then defines each
// once). At its end the caches are emptied and the switch is back on.
class TPinceaux_des_caches {
 public:
  TPinceaux_des_caches();
  ~TPinceaux_des_caches();
  TPinceaux_des_caches(const TPinceaux_des_caches&) = delete;
  TPinceaux_des_caches& operator=(const TPinceaux_des_caches&) = delete;
};

// A solid pen, and a solid brush when `brush` is given, selected into the
// device context for the object's life. While create_gdi_handles is on (or
// a cache is missing) they are made here, and the previous objects are put
// back and the new ones deleted at the end; while it is off they come from
// the caches and stay selected, the caches owning them. `toujours_creer`
// makes them here whatever the switch says.
class TStylo_brosse_gdi {
 public:
  TStylo_brosse_gdi(HDC dc, std::uint32_t pen, std::int32_t width, const std::uint32_t* brush,
                    bool toujours_creer = false);
  ~TStylo_brosse_gdi();
  TStylo_brosse_gdi(const TStylo_brosse_gdi&) = delete;
  TStylo_brosse_gdi& operator=(const TStylo_brosse_gdi&) = delete;

 private:
  HDC dc_;
  bool cree_ = true;
  HGDIOBJ pen_ = nullptr, brush_ = nullptr, old_pen_ = nullptr, old_brush_ = nullptr;
};
