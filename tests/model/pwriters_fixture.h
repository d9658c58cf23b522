#pragma once
// Shared pieces of the export-writer tests: a fresh folder per test with
// the settings and data folders in it, the writers' process-wide options
// put back afterwards, small arrays and styles, and the outside readers
// that check what the writers produced.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>  // system
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/lec_color.h"  // set_colour_names_folder
#include "model/hpgl_options.h"
#include "model/pov_stream.h"
#include "model/postscript.h"
#include "model/processing_stream.h"
#include "model/o_tabpt.h"
#include "model/path_export_services.h"
#include "model/tforme_color.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"
#include "support/checkers.h"  // lire, lancer, verifier_dxf
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/golden.h"    // ScopedSettingsDirs

namespace pwriters {

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_colour_names_folder(dir_);  // no colour-name file unless a test writes one
    saved_separator_ = DecimalSeparator;
    saved_hpgl_ = rec_hpgl;
    saved_ps_ = rec_postscript;
    saved_instructions_ = Processing_sous_forme_d_instructions;
    saved_table_ = Processing_tableau_de_vecteurs;
    saved_inc_z_ = Pov_inc_z;
    saved_depth_ = Pov_compteur_profondeur;
    saved_svg_ = coefficient_epaisseur_svg;
  }
  void TearDown() override {
    DecimalSeparator = saved_separator_;
    rec_hpgl = saved_hpgl_;
    rec_postscript = saved_ps_;
    Processing_sous_forme_d_instructions = saved_instructions_;
    Processing_tableau_de_vecteurs = saved_table_;
    Pov_inc_z = saved_inc_z_;
    Pov_compteur_profondeur = saved_depth_;
    coefficient_epaisseur_svg = saved_svg_;
    set_colour_names_folder("");
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  test_support::ScopedSettingsDirs dirs_{"pwriters"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
  char saved_separator_ = '.';
  TRec_HPGL saved_hpgl_;
  Trec_PostScript saved_ps_;
  bool saved_instructions_ = true, saved_table_ = false;
  LongBool saved_inc_z_ = -1;
  std::int32_t saved_depth_ = 0, saved_svg_ = 1;
};

using test_support::lire;
using test_support::lancer;
using test_support::verifier_dxf;

inline void ecrire_fichier(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

inline std::string texte(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

inline int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

// An array of points with its ring counts (none for nw = 0, or nw = 1
// whose count is set by the constructor).
inline std::unique_ptr<o_tabpt> tableau(const std::vector<T2DPOINT>& pts, std::int32_t nw,
                                        const std::vector<std::int32_t>& counts = {}) {
  return std::make_unique<o_tabpt>(std::int32_t(pts.size()), nw, pts.empty() ? nullptr : pts.data(),
                                   counts.empty() ? nullptr : counts.data());
}

// A plain style: black pen of width 20, red fill, no effect.
inline std::unique_ptr<tforme_color> style_simple() {
  auto st = std::make_unique<tforme_color>(0, 0, 0, 0);
  st->Desactiver_tous_les_effets(0);
  st->epaisseur = 20;
  st->couleur_pinceau = 0;
  st->brush1.lbColor = 0x0000FF;
  st->avec_remplissage = true;  // the fill a shape's defaults switch on
  st->brush2.lbColor = 0xFF0000;
  st->avec_bordure = false;
  st->transparent = 255;
  st->degrader.degrader = degra_nul;
  st->rec_ombre.activer = 0;
  st->rec_relief.activer = 0;
  return st;
}

}  // namespace pwriters
