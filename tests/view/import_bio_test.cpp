// The native binary reader: what the binary writer writes comes back
// (layers, active layer, selections, guides, stored views, page frames, the
// outer-frame colour), and cut or hostile data never reads past its end.

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/taille_doc_state.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/guides.h"
#include "model/index_color.h"
#include "model/tforme_color.h"  // col_point_couleur_degrade
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/tool_defaults.h"  // ppr
#include "platform/vcl/streams.h"
#include "view/disque_window.h"

namespace {

// One eight-byte record of the format: a 32-bit tag followed by its 32-bit value. A test input is
// a two-byte mark with such records behind it, and strings, layers and elements are all spelled
// out as runs of them.
struct R {
  std::int32_t tag, valeur;
};

// Lays out the mark and then each record field by field, so n records give 2 + 8n bytes. The
// integers are copied in the machine's own byte order, and marque must hold at least two
// characters because two are taken from it.
std::string donnees(const std::vector<R>& r, const char* marque = "BB") {
  std::string t(marque, 2);
  for (const R& e : r) {
    char b[8];
    std::memcpy(b, &e.tag, 4);
    std::memcpy(b + 4, &e.valeur, 4);
    t.append(b, 8);
  }
  return t;
}

// A string is one record holding its byte count, then one record per byte, all under the same tag:
// chaine(599, "a") gives {599, 1}, {599, 97}. The cast to unsigned char keeps accented bytes from
// becoming negative values.
std::vector<R> chaine(std::int32_t tag, const std::string& s) {
  std::vector<R> r{{tag, std::int32_t(s.size())}};
  for (char c : s) r.push_back({tag, static_cast<unsigned char>(c)});
  return r;
}

// The left side is taken by value and extended, so neither operand changes. A braced list cannot
// stand as an operand, which is why the tests spell out std::vector<R>{...}.
std::vector<R> operator+(std::vector<R> a, const std::vector<R>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LectureBinaire : public document::DocumentTest {
 protected:
  // The length is passed explicitly, so zero bytes inside the records do not end the data. The
  // drawing and the three guide collections are filled through the target; views, frames and flags
  // are then looked up in the global etat_bio_lu.
  bool lire(const std::string& t, tcol_plan& d) {
    Tcible_bio c{&d, &v_, &h_, &a_};
    return lecture_bio_memoire(t.data(), std::int64_t(t.size()), c);
  }
  Tcollec_guide v_, h_, a_;
};

TEST_F(LectureBinaire, WhatTheWriterWritesComesBack) {
  TDisque_window fenetre;
  // The global points at a local object, so it has to be set for the export and cleared before the
  // window goes out of scope.
  Disque_window = &fenetre;
  fenetre.document.cadres = {true, 2, 3, 100, true, 0x123456, 0x654321, 1, 2, 3, 4, true, 40};
  fenetre.document.vues[2] = {2.5, {1, 2, 3, 4}, {5, 6, 7, 8}, true};
  fenetre.document.adoucir = true;
  Rec_Taille_doc_partage.couleur_cadre_externe = 0x102030;
  tcol_plan d;
  d.calque(0)->nom = "Fond été";
  // The order of these additions matters to the checks below: 3 then 7 is expected back with 7 at
  // position 0, the latest addition first.
  d.calque(0)->col_select->Add_index(3);
  d.calque(0)->col_select->Add_index(7);
  d.list_calque->Add(new TCalque("Dessus"));
  d.calque(1)->visible = 0;
  d.calque(1)->minz = -4;
  d.calque(1)->col_select->Add_index(1);
  d.calque(1)->col_select->Add_index(2);
  d.index_actif = 1;
  TArguments_export_ato a;
  Tcollec_guide v, h, g;
  v.insert(new T_Guide_couleur(300, 0xFF, true));
  v.insert(new T_Mini_Guide(1, 2, 0xAB));
  h.insert(new T_Guide_couleur(40, 0x1, true));
  g.insert(new T_Angle_Guide(5, 6, std::numbers::pi / 2, 0x77));
  a.guides_verticaux = &v;
  a.guides_horizontaux = &h;
  a.guides_angulaires = &g;
  // These two entries carry the same groups of four numbers as vues[2] of the window above, so the
  // expected scroll values agree with both.
  a.ascenseurs[6] = {1, 2, 3, 4};
  a.ascenseurs[7] = {5, 6, 7, 8};
  TMemoryStream s;
  bool erreur = false;
  // Selects the binary form for Export_ato through a global, so it must be set before the call.
  ecriture_binaire = true;
  d.Export_ato(&s, a, erreur);
  // The window and the shared frame colour are reset before reading, so the values checked
  // afterwards have to come from the data.
  Disque_window = nullptr;
  Rec_Taille_doc_partage = Trec_Taille_doc{};

  tcol_plan lu;
  ASSERT_TRUE(lire(document::contenu(s), lu));
  ASSERT_EQ(lu.compte_tout_les_plans(), 2);
  EXPECT_EQ(lu.calque(0)->nom, "Fond été");
  EXPECT_EQ(lu.calque(1)->visible, 0);
  EXPECT_EQ(lu.calque(1)->minz, -4);
  EXPECT_EQ(lu.index_actif, 1);
  ASSERT_EQ(lu.calque(0)->count_sel(), 2);
  EXPECT_EQ(lu.calque(0)->col_select->At(0)->pos, 7);
  EXPECT_EQ(lu.calque(1)->col_select->At(1)->pos, 1);
  EXPECT_TRUE(etat_bio_lu.adoucir);  // the first 607, not the selection count
  ASSERT_EQ(v_.count(), 2);
  // The static_casts below are unchecked: they rely on the guides coming back in the order in
  // which they were inserted.
  EXPECT_EQ(static_cast<T_Guide_couleur*>(v_.at(0))->color, 0xFFu);
  EXPECT_EQ(static_cast<T_Mini_Guide*>(v_.at(1))->y, 2);
  EXPECT_EQ(static_cast<T_Mini_Guide*>(v_.at(1))->color, 0xABu);
  ASSERT_EQ(h_.count(), 1);
  ASSERT_EQ(a_.count(), 1);
  // The angle is stored as a whole number and converted on reading, hence a tolerance instead of
  // equality.
  EXPECT_NEAR(static_cast<T_Angle_Guide*>(a_.at(0))->angle, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(static_cast<T_Angle_Guide*>(a_.at(0))->y, 6);
  // Zoom 3's horizontal group at 10070, its vertical one at 10080.
  EXPECT_DOUBLE_EQ(etat_bio_lu.vues[2].zoom, 2.5);
  EXPECT_TRUE(etat_bio_lu.vues[2].defini);
  EXPECT_EQ(etat_bio_lu.vues[2].horizontal.nPos, 4);
  EXPECT_EQ(etat_bio_lu.vues[2].vertical.nMin, 5);
  ASSERT_TRUE(etat_bio_lu.cadres_lus);
  EXPECT_EQ(etat_bio_lu.cadres.color_gutter, 0x654321u);
  EXPECT_EQ(etat_bio_lu.cadres.sensibility, 40);
  EXPECT_EQ(etat_bio_lu.couleur_cadre_externe, 0x102030u);
}

TEST_F(LectureBinaire, GuidesUnknownTagsAndLayersByTheReadersTags) {
  tcol_plan d;
  // Tag 4242 stands before any layer, where an unknown record is passed over and the reading still
  // succeeds. Tag 632 gives the angle in tenths of a degree: 900 is 90 degrees, or pi / 2. The
  // guide's colour, tag 628, comes after its other fields and must still reach it.
  const std::string t = donnees(std::vector<R>{{4242, 1}} + chaine(599, "a") + std::vector<R>{{602, 9}, {629, 10}, {630, 20},
                                                                  {632, 900}, {628, 5}, {643, 3}, {644, 4},
                                                                  {617, 1}, {888, 888}, {999, 999}});
  ASSERT_TRUE(lire(t, d));
  EXPECT_EQ(d.calque(0)->minz, 9);
  ASSERT_EQ(a_.count(), 1);
  auto* g = static_cast<T_Angle_Guide*>(a_.at(0));
  EXPECT_EQ(g->y, 20);
  EXPECT_NEAR(g->angle, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(g->color, 5u);
  // A mini guide read from its x alone: y 0 until its own record, no colour.
  auto* m = static_cast<T_Mini_Guide*>(v_.at(0));
  EXPECT_EQ(m->x, 3);
  EXPECT_EQ(m->y, 4);
  EXPECT_EQ(m->color, 0u);
  // Inside a layer an unknown record is an element's: skipped, the known
  // records around it kept, the reading reported incomplete.
  tcol_plan e;
  EXPECT_FALSE(lire(donnees(chaine(599, "b") + std::vector<R>{{602, 1}, {4243, 0}, {603, 2}, {888, 888}, {999, 999}}), e));
  EXPECT_EQ(e.calque(0)->minz, 1);
  EXPECT_EQ(e.calque(0)->maxz, 2);
}

// A text line's stretch comes under 212 and again under 215: either is
// read, the later standing.
TEST_F(LectureBinaire, TextLineStretchFromEitherRecord) {
  const struct {
    std::vector<R> champs;
    std::int32_t coef;
  } cas[] = {{{{212, 120}}, 120}, {{{215, 150}}, 150}, {{{212, 120}, {215, 90}}, 90}};
  for (const auto& c : cas) {
    tcol_plan d;
    // The two 199 records, 1 and 0, enclose the fields of the line. The layer's closing 888 has
    // the value 0 here and 888 in the test above; both are accepted.
    ASSERT_TRUE(lire(donnees(chaine(599, "a") + std::vector<R>{{199, 1}} + c.champs +
                             std::vector<R>{{199, 0}, {888, 0}, {999, 999}}),
                     d));
    // The checked cast also proves that the 199 record made a text line and not some other
    // element.
    auto* l = dynamic_cast<tforme_ligne*>(d.calque(0)->at(0));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->coef_horizontal, c.coef);
  }
}

TEST_F(LectureBinaire, RefusedDataLeavesTheDrawingOrStopsAtItsEnd) {
  // Each row gives the expected result and layer count. A new drawing already has one layer, so 1
  // means that none was added. The huge length announces far more characters than the single
  // record behind it, so the reader must stop at the end of the data. In the cut record, the mark
  // and two records take 18 bytes, so 21 leaves three bytes of the end record.
  const struct {
    const char* nom;
    std::string t;
    bool lu;
    std::int32_t calques;
  } cas[] = {
      {"two bytes", "BB", false, 1},
      {"not BB", donnees(chaine(599, "a") + std::vector<R>{{999, 999}}, "BA"), false, 1},
      {"no layer", donnees({{602, 1}, {999, 999}}), true, 1},
      {"empty name", donnees({{599, 0}, {999, 999}}), true, 1},
      {"negative length", donnees({{599, -5}, {999, 999}}), true, 1},
      {"huge length", donnees({{599, 0x7FFFFFFF}, {65, 65}}), false, 1},
      {"no end record", donnees(chaine(599, "a")), false, 1},
      {"cut record", donnees(chaine(599, "a") + std::vector<R>{{999, 999}}).substr(0, 21), false, 1},
      {"frames cut", donnees({{950, 1}, {951, 2}}), false, 1},
      {"path cut before its end", donnees(chaine(599, "a") + std::vector<R>{{98, 1}, {3, 2}, {999, 999}}), false, 1},
  };
  for (const auto& c : cas) {
    tcol_plan d;
    d.calque(0)->nom = "ouvert";
    EXPECT_EQ(lire(c.t, d), c.lu) << c.nom;
    EXPECT_EQ(d.compte_tout_les_plans(), c.calques) << c.nom;
  }
}

// Tries each possible length short of the whole, so a cut falls at every offset within a record as
// well as between records.
TEST_F(LectureBinaire, EveryCutOfAWrittenFileReadsWithoutHarm) {
  tcol_plan d;
  d.list_calque->Add(new TCalque("b"));
  d.calque(1)->col_select->Add_index(4);
  TArguments_export_ato a;
  TMemoryStream s;
  bool erreur = false;
  ecriture_binaire = true;
  d.Export_ato(&s, a, erreur);
  const std::string t = document::contenu(s);
  // The integrity check follows the end record: a file cut within it or
  // right before it has lost its end (its header says it was written with
  // one) and is refused as damaged, like a cut anywhere else.
  ASSERT_GT(t.size(), 8u);
  for (std::size_t n = 0; n < t.size(); ++n) {
    tcol_plan e;
    EXPECT_FALSE(lire(t.substr(0, n), e)) << n;
    // The last record takes eight bytes. For 100 bytes this covers n from 92 to 99: the check
    // record is missing or incomplete, and the reader must also report that through controle_faux.
    if (n + 8 >= t.size()) EXPECT_TRUE(etat_bio_lu.controle_faux) << n;
  }
  // The uncut data must succeed, otherwise the refusals above would prove nothing about the cuts.
  tcol_plan e;
  EXPECT_TRUE(lire(t, e));
}

}  // namespace

// An element made while a gradient is the current one starts with a copy
// of its stops; the stops read are its whole list all the same.
TEST_F(LectureBinaire, StopsReadReplaceTheCurrentGradientsCopy) {
  tcol_plan d;
  tforme_tab* f = document::carre(0, 0, 100);
  f->col_degra = std::make_unique<T_Col_point_couleur>();
  f->col_degra->insert(new T_index_color(0, 0x0000FF, true));
  f->col_degra->insert(new T_index_color(1000, 0x00FF00, true));
  f->degrader.degrader = degra_parallele;
  d.calque(0)->metalist::insert(f);
  TMemoryStream bio;
  bool erreur = false;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = true;
  d.Export_ato(&bio, TArguments_export_ato{}, erreur);
  ecriture_binaire = binaire;
  // The current gradient is global state shared with other tests, so both the settings and the
  // stop list are put aside here and restored after the reading.
  const Trec_degrader garde = ppr.Rec_degrader;
  ppr.Rec_degrader.rb_parallele = -1;
  std::unique_ptr<T_Col_point_couleur> liste = std::move(col_point_couleur_degrade);
  col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  // Three stops in another colour make a leftover copy visible: if the two stops read were added
  // to it, the element would end up with five.
  for (int p : {0, 500, 1000}) col_point_couleur_degrade->insert(new T_index_color(p, 0x123456, true));
  tcol_plan lu;
  // The result is kept and asserted after the globals are restored, because a failing ASSERT
  // leaves the test at once and would skip the restoration.
  const bool ok = lecture_et_decodage_bio_memoire(bio.Memory(), bio.Size(), &lu);
  ppr.Rec_degrader = garde;
  col_point_couleur_degrade = std::move(liste);
  ASSERT_TRUE(ok);
  ASSERT_EQ(lu.calque(0)->count(), 1);
  const TForme* g = lu.calque(0)->forme(0);
  ASSERT_TRUE(g->col_degra);
  ASSERT_EQ(g->col_degra->Count(), 2);
  EXPECT_EQ(g->col_degra->stop(1)->color, 0x00FF00u);
}
