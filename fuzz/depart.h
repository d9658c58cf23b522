#pragma once
// What the program sets at its start before it reads any file, run once
// before a target's first input: the readers are fuzzed in the state a
// user's reading meets (new shapes filled and opaque with the tool
// defaults and given the stored gradient, the page record, the settings'
// preferences, the text catalogue, the DXF options, the units' tables, the
// number formats), not in the zeroed one of a bare process. The calls are
// those of shell_startup, in its order, that the folders below the shell
// hold (a conversion runs them too); the window's alone (cursors, line
// style pictures, dialogs) are left out.

#include "foundation/kv_ini.h"               // kv_ini_initialization
#include "foundation/relation.h"             // relation_initialization
#include "foundation/taille_doc_state.h"     // RAZ_taille_page_A4
#include "foundation/unit_initialisation.h"  // unit_initialisation_initialization
#include "foundation/wutil.h"                // init_internationnale
#include "foundation/wutil_fonts.h"          // wutil_fonts_initialization
#include "framework/lec_color.h"             // Initialisation_lec_color
#include "io/dxf_options.h"                  // dxf_options_initialization
#include "model/font_police.h"               // initialiser_les_polices
#include "model/gradient_editor.h"           // Initialisation_c_linear
#include "model/line_styles.h"               // Lecture_section_ini_gradian
#include "model/pov_stream.h"                // Lire_les_parametres_de_persistance
#include "model/tool_defaults.h"             // tool_defaults_initialization

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  init_internationnale();
  relation_initialization();
  RAZ_taille_page_A4(true, Rec_Taille_doc_partage);
  kv_ini_initialization();
  wutil_fonts_initialization();
  unit_initialisation_initialization();
  Initialisation_lec_color();
  Lecture_section_ini_gradian(false);
  Initialisation_c_linear();
  tool_defaults_initialization();
  initialiser_les_polices();
  dxf_options_initialization();
  Lire_les_parametres_de_persistance();
  return 0;
}
