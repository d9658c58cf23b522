#pragma once
// Shared pieces of the document tests: a throw-away settings folder, the
// clock and tick count pinned, the processor count forced, the preferences
// the document reads put back; point-array squares as elements (the element
// kind whose writers exist), and an element whose writer fails.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/lecture_ato_state.h"  // Ecrire_l_element_ato
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_tab.h"
#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/vcl/streams.h"
#include "foundation/trec_pref.h"
#include "support/canvas.h"
#include "support/golden.h"  // ScopedSettingsDirs, expect_golden

namespace document {

// 14 March 2026, 09:05:07 local time.
inline std::time_t horloge_fixe() {
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 2;
  tm.tm_mday = 14;
  tm.tm_hour = 9;
  tm.tm_min = 5;
  tm.tm_sec = 7;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}
inline std::int64_t ticks_fixes() { return 1000; }

// A filled square of side c at (x, y): a one-ring point array, black pen of
// width 1 and the given fill, no effect. `Forme` is tforme_tab or a test
// element built on it.
template <class Forme = tforme_tab>
Forme* carre(std::int32_t x, std::int32_t y, std::int32_t c, std::uint32_t fond = 0xFFA060) {
  auto* f = new Forme(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->col_degra.reset();
  f->cocarde_liste.reset();
  f->avec_bordure = false;
  f->avec_deuxieme_passage = false;
  f->couleur_pinceau = 0;
  f->brush1.lbColor = fond;
  f->epaisseur = f->epaisseur_went = 1;
  f->style_line = 0;
  f->transparent = 255;
  f->remplissage = 1;
  f->avec_remplissage = true;
  const T2DPOINT pts[5] = {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}};
  const std::int32_t n = 5;
  f->listtabpt->insert(o_tabpt::Create_tab(n, 1, pts, &n));
  f->calcul();
  return f;
}

// An element whose native writer fails: it sets the error flag, or throws.
class ElementQuiEchoue : public tforme_tab {
 public:
  explicit ElementQuiEchoue(bool lance) : tforme_tab(0, 0), lance_(lance) {}
  void Export_ato(TStream* f, bool& flag, HWND) override {
    write_crlf_line(f, "casse{");
    if (lance_) throw std::runtime_error("écriture");
    flag = true;
  }
  void Export_ato_binaire(node*) override { throw std::runtime_error("écriture"); }

 private:
  bool lance_;
};

inline std::string contenu(TMemoryStream& s) {
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}
// An undo step's text, its pieces one after the other.
inline std::string contenu(const Ttexte_en_morceaux& t) { return t.Texte(); }

// The bytes an element's own text writer gives.
inline std::string bloc(node* e) {
  TMemoryStream s;
  bool erreur = false;
  e->Export_ato(&s, erreur, nullptr);
  return contenu(s);
}

// The bytes a drawing's writer gives for an element: its own block, then
// the style fields that block leaves out where a new element's differ.
inline std::string bloc_du_dessin(node* e) {
  TMemoryStream s;
  bool erreur = false;
  Ecrire_l_element_ato(e, &s, erreur, nullptr);
  return contenu(s);
}

// A golden sheet of a layer: painted by GDI at a tenth of a twip a pixel
// (every element in full, whatever the display switch), compared exactly.
inline void feuille_doree(TCalque& calque, int largeur, int hauteur, const std::string& golden) {
  test_support::Toile toile(largeur, hauteur);
  SetMapMode(toile.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(toile.dc(), 10, 10, nullptr);
  SetViewportExtEx(toile.dc(), 1, 1, nullptr);
  const bool avant = rendu_complet;
  rendu_complet = true;
  calque.paint(toile.dc(), nullptr);
  rendu_complet = avant;
  test_support::expect_golden(toile.surface(), golden);
}

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pref_ = trec_pref;
    platform::registry_reset();  // the settings store of this test's folder
    horloge_du_document = horloge_fixe;
    ticks_du_document = ticks_fixes;
    ecriture_binaire = true;
  }
  void TearDown() override {
    trec_pref = pref_;
    horloge_du_document = nullptr;
    ticks_du_document = nullptr;
    nombre_de_coeur_impose = 0;
    ecriture_binaire = true;
    platform::registry_reset();
  }
  // n processors and the single-core preference off.
  void processeurs(std::int32_t n) {
    nombre_de_coeur_impose = n;
    trec_pref.bool_check_utilisation_monocoeur = 0;
  }

  test_support::ScopedSettingsDirs dirs_{"document"};
  PreferenceRecord pref_;
};

}  // namespace document
