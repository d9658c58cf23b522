/*
 * Fixes two DXF export switches at start-up, then reads the stored options, and writes them back
 * at the end.
 */
#include "io/dxf_options.h"

#include "model/dxf_file.h"  // rec_dxf, Lire_les_options_dxf, Ecrire_les_options_dxf

void dxf_options_initialization() {
  rec_dxf.bool_exporter_autocad = -1;
  rec_dxf.bool_exporter_code_couleur = 0;
  Lire_les_options_dxf();
}

void dxf_options_finalization() { Ecrire_les_options_dxf(); }
