#pragma once
// What the drawing (`tcol_plan`, `Tcol_dessin`) does to the point arrays'
// shared state while it paints: the full-rendering switch around the
// painting of its layers, and the fresh pen and brush cache of a metafile
// export. The drawing's painters and its metafile export use these.

#include <memory>  // unique_ptr

#include "model/gdi_cache.h"  // tmeta_object

// Whether a layer is painted with full rendering: off for a layer shown in
// its plain state (visible state 2) and while the program's shared
// plain-painting switch is on (selection bitmaps, interpolation); on
// otherwise.
bool rendu_complet_du_calque(int etat_visible, bool interrupteur_partage);

// `tcol_plan.paint` and `rozo`: rendu_complet is on from construction (the
// layers set it per layer with rendu_complet_du_calque) and is put back as
// it was when the painting ends.
class PeintureDesCalques {
 public:
  PeintureDesCalques();
  ~PeintureDesCalques();
  PeintureDesCalques(const PeintureDesCalques&) = delete;
  PeintureDesCalques& operator=(const PeintureDesCalques&) = delete;

  // Sets rendu_complet for the layer about to be painted.
  void calque(int etat_visible, bool interrupteur_partage);

 private:
  bool avant_;
};

// `Tcol_dessin.Create_metafile`: a fresh cache is current while the shapes
// are painted into the metafile; when the export ends it is freed, which
// deletes every pen and brush the export used, and a new empty cache takes
// its place.
class CacheMetafile {
 public:
  CacheMetafile();
  ~CacheMetafile();
  CacheMetafile(const CacheMetafile&) = delete;
  CacheMetafile& operator=(const CacheMetafile&) = delete;

  tmeta_object* cache() const { return meta_object_courant(); }
};
