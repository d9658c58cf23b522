// The native binary writer: the records of an empty drawing byte for byte,
// the layer block with its selection, accented names as single bytes, rules
// and page frames in their place; and the undo history: labels, the limit,
// the counting under "Count\", and no step for a drawing an element cannot
// write.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/attributs_de_depart.h"  // every test starts from the start-up settings
#include "model/col_plan_fixture.h"
#include "foundation/taille_doc_state.h"
#include "foundation/uregedit.h"
#include "io/imporato.h"  // Lire_un_pas_d_annulation
#include "model/col_plan.h"
#include "model/propres_bio.h"  // Ecrire_l_element_bio
#include "model/col_rules.h"
#include "model/metalist_vide.h"
#include "model/panel_annuler_state.h"
#include "foundation/somme_de_controle.h"  // the integrity check
#include "foundation/table_des_chaines.h"
#include "view/disque_window.h"

namespace {

using document::carre;
using document::contenu;
using document::DocumentTest;
using document::ElementQuiEchoue;

using Enregistrements = std::vector<std::pair<std::int32_t, std::int32_t>>;

// A text takes one record for its length, then one record a byte under the same tag: "A" under
// 1910 gives {1910, 1}, {1910, 65}, and an empty text gives just {tag, 0}. Reading through
// unsigned char makes \xE9 the value 233; a signed char would give -23.
Enregistrements texte(std::int32_t tag, const std::string& ansi) {
  Enregistrements r{{tag, std::int32_t(ansi.size())}};
  for (unsigned char c : ansi) r.push_back({tag, c});
  return r;
}

Enregistrements operator+(Enregistrements a, const Enregistrements& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The bytes open with "BB", then hold eight bytes a record, tag before value. The prefix comes
// with every call, so a caller that joins two results cuts it from the second with substr(2).
std::string octets(const Enregistrements& r) {
  std::string t = "BB";
  for (auto [tag, valeur] : r) {
    char b[8];
    std::memcpy(b, &tag, 4);
    std::memcpy(b + 4, &valeur, 4);
    t.append(b, 8);
  }
  return t;
}

// A drawing's bytes followed by their integrity check, as the writer ends
// them.
std::string avec_controle(const std::string& octets_du_dessin) {
  // The sum covers everything before the check's own record, "BB" included, so it has to be
  // computed last, on the complete drawing.
  const std::uint32_t crc = Somme_de_controle_crc32(octets_du_dessin.data(), octets_du_dessin.size());
  std::int32_t tag = kControle_d_integrite_bio, valeur = std::int32_t(crc);
  char b[8];
  std::memcpy(b, &tag, 4);
  std::memcpy(b + 4, &valeur, 4);
  return octets_du_dessin + std::string(b, 8);
}

Enregistrements entete_du_document(const Enregistrements& vues = {}) {
  Enregistrements r{{598, 1540}, {597, 1440}, {596, 4146}};
  r = r + texte(595, "Sch\xE9ma:https://zizire.org");
  // Elements start from the fixed style, not the reader's tools.
  r = r + texte(595, "*Champs omis=style fixe");
  r = r + Enregistrements{{10000, 1000}, {10001, 0}, {10002, 0}, {10003, 0},  {10011, 0},
                          {10012, 0},    {10013, 0}, {10021, 0}, {10022, 0}, {10023, 0}};
  return r;
}

Enregistrements vues_memorisees() {
  Enregistrements r;
  for (int base : {10030, 10040, 10050, 10060, 10070, 10080})
    r = r + Enregistrements{{base, 0}, {base + 1, 0}, {base + 2, 0}, {base + 3, 0}, {base + 4, 0}, {base + 5, 0}};
  return r;
}

// The smoothing switches as a drawing starts: supersampled (610), nothing else.
Enregistrements entete_de_calque(const std::string& nom_ansi, std::int32_t selection) {
  // Tag 607 comes twice: 0 among the switches, then last with the number of selected elements. The
  // 608 records, if any, follow directly.
  return texte(599, nom_ansi) + Enregistrements{{600, 1}, {601, 1}, {602, 0}, {603, 0},  {604, 0},  {605, 0},
                                                {606, 0}, {607, 0}, {611, 0}, {609, 0}, {610, 1}, {607, selection}};
}

class EcritureBinaire : public DocumentTest {
 protected:
  // Writes with the fixture's a_, so a test that needs rules sets them there before the call.
  std::string ecrire(tcol_plan& d) {
    TMemoryStream s;
    bool erreur = false;
    d.Export_ato(&s, a_, erreur);
    EXPECT_FALSE(erreur);
    return contenu(s);
  }
  TArguments_export_ato a_;
};

TEST_F(EcritureBinaire, EmptyNewDrawing) {
  tcol_plan d;
  const Enregistrements calque = entete_de_calque("Calque", 0) + Enregistrements{{888, 888}};
  // One length record, six letters, twelve fixed records and the closing 888: 1 + 6 + 12 + 1 = 20.
  EXPECT_EQ(calque.size(), 20u);
  EXPECT_EQ(ecrire(d),
            avec_controle(octets(entete_du_document() + vues_memorisees() + calque + Enregistrements{{999, 999}})));
  // The check is the usual CRC-32 (its value for "123456789").
  EXPECT_EQ(Somme_de_controle_crc32("123456789", 9), 0xCBF43926u);
}

TEST_F(EcritureBinaire, SelectionRecordsPrecedeTheElementsAndNamesAreSingleBytes) {
  tcol_plan d;
  d.calque(0)->nom = "Plan é";
  for (int i = 0; i < 4; ++i) d.calque(0)->metalist::insert(carre(20 * i, 0, 10));
  // Added as 0, 3, 2 and expected below as 3, 2, 0: the records go in descending index order,
  // which is neither the order of adding nor its reverse.
  for (int i : {0, 3, 2}) d.calque(0)->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  // The expected blocks come from the element writer itself, so this test fixes their place
  // between the selection and the end records, not their content.
  Metalist_vide elements;
  for (int i = 0; i < 4; ++i) Ecrire_l_element_bio(d.calque(0)->at(i), &elements);
  elements.Mode_ajouter();
  for (int i = 0; i < 4; ++i) Ecrire_l_element_bio(d.calque(0)->at(i), &elements);
  TMemoryStream e;
  elements.Export_bin_xy(&e);
  // The first two bytes are dropped because attendu already opens with the drawing's one "BB".
  const std::string blocs = contenu(e).substr(2);

  const std::string attendu = octets(entete_du_document() + vues_memorisees() + entete_de_calque("Plan \xE9", 3) +
                                     Enregistrements{{608, 3}, {608, 2}, {608, 0}});
  const std::string fin = octets({{888, 888}, {999, 999}}).substr(2);
  EXPECT_EQ(ecrire(d), avec_controle(attendu + blocs + fin));
}

TEST_F(EcritureBinaire, RulesAndPageFramesInTheirPlace) {
  TDisque_window fenetre;
  // The global points at a local window while the drawing is written. It goes back to null right
  // after, before the window is destroyed, so that no later test reads a dead object.
  Disque_window = &fenetre;
  fenetre.document.cadres.allow = true;
  fenetre.document.cadres.magnetic = true;
  Tcol_rules regles;
  auto* r = new TUne_Regle_pour_la_couleur;
  r->pour_cette_element = "A";
  regles.insert(r);
  a_.regles = &regles;
  tcol_plan d;
  const std::string t = ecrire(d);
  Disque_window = nullptr;
  const Enregistrements cadres{{950, 1},        {951, 1},        {952, 1}, {953, 0}, {954, 0},
                               {955, 0xFF0000}, {956, 0xE0E0E0}, {957, 0}, {958, 0}, {959, 0},
                               {960, 0},        {961, 1},        {962, 0}};
  // The rule sits between {1900, 1} and {1900, 0}; its empty second text still takes its length
  // record, {1911, 0}.
  const Enregistrements regle = Enregistrements{{1900, 1}} + texte(1910, "A") + texte(1911, "") +
                                Enregistrements{{1912, 0xFFFFFF}, {1913, 0}, {1900, 0}};
  // The rules go between the document header and the stored views, the page frames between the
  // views and the first layer. EmptyNewDrawing expects neither.
  EXPECT_EQ(t, avec_controle(octets(entete_du_document() + regle + vues_memorisees() + cadres +
                                    entete_de_calque("Calque", 0) + Enregistrements{{888, 888}, {999, 999}})));
}

// ---- undo history

class Annuler : public DocumentTest {
 protected:
  // The base set-up runs first, so that the values below are the ones in force. The maximum of 10
  // is set both in the edit field and in the scroll position.
  void SetUp() override {
    DocumentTest::SetUp();
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.bool_limiter_les_annuler = -1;
    trec_pref.int_edit_limiter_les_annuler = 10;
    trec_pref.scroll_nb_annuler.Position = 10;
    twpanel_annuler_state_enregistrer = true;
  }
};

TEST_F(Annuler, LabelsOfDurationsAndCores) {
  EXPECT_EQ(texte_de_la_duree(999), "999 ms");
  EXPECT_EQ(texte_de_la_duree(1500), "1 seconde 500 ms");
  EXPECT_EQ(texte_de_la_duree(2500), "2 secondes 500 ms");
  // 125000 ms is 2 x 60000 + 5 x 1000 + 0: once a larger unit appears the smaller ones stay, even
  // at 0.
  EXPECT_EQ(texte_de_la_duree(125000), "2 Minutes 5 Secondes 0 ms");
  EXPECT_EQ(grouper_par_trois(1234567), "1 234 567");
  tcol_plan d;
  d.Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(9010, 999, 1, TK_Pas_d_indication_du_temps);
  d.Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(9010, 1500, 8, TK_Pas_d_indication_du_temps);
  // This variant does not split the time into seconds: 12345 stays in milliseconds, grouped by
  // three digits.
  d.Annul_Action_avec_une_chaine_et_a_time("Coller", 12345, TK_Pas_d_indication_du_temps);
  ASSERT_EQ(d.annuler_liste->count(), 3);
  // The exact hour in the label means these tests need a clock that stands still.
  EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 Calcul, 999 ms 1 Cœur");
  EXPECT_EQ(d.annuler_liste->at(1)->ce_nom_de_l_element_annuler, "09:05:07 Calcul, 1 seconde 500 ms 8 Cœurs");
  EXPECT_EQ(d.annuler_liste->at(2)->ce_nom_de_l_element_annuler, "09:05:07 Coller, 12 345 ms");
  // Each step is the drawing's layers in the text form.
  TMemoryStream attendu;
  bool erreur = false;
  d.Ecrire_un_pas_d_annulation(&attendu, erreur, nullptr);
  // The drawing has not changed since the first step, so its text written now must equal that
  // step's.
  EXPECT_EQ(contenu(*d.annuler_liste->at(0)), contenu(attendu));
  // 23 is the length of the expected opening: 3 for the star and line end, 20 for the layer's name
  // field with its trailing space.
  EXPECT_EQ(contenu(attendu).substr(0, 23), "*\r\nLayer name=\"Calque\" ");
}

TEST_F(Annuler, LongLabelIsCutAtOneHundredCharacters) {
  tcol_plan d;
  d.Annul_String(std::string(150, 'x'));
  ASSERT_EQ(d.annuler_liste->count(), 1);
  // The time prefix counts towards the limit: 9 characters of "09:05:07 " and 91 of the label make
  // 100.
  EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 " + std::string(91, 'x'));
  // The cut counts characters, not bytes: 99 letters and two é are 101 characters, and the one
  // kept é is whole although it ends at byte 101.
  EXPECT_EQ(Tannuler_object(std::string(99, 'a') + "éé").ce_nom_de_l_element_annuler, std::string(99, 'a') + "é");
}

// A step holds each element's block as a piece shared with the steps that
// hold the same bytes: a small edit costs its changed blocks, the steps
// stay the drawing's text byte for byte and read back as it was, and the
// pieces only the dropped steps held are freed with them.
TEST_F(Annuler, StepsShareTheBlocksOfUnchangedElements) {
  tcol_plan d;
  d.Get_calque_actif();
  d.list_calque->Add(new TCalque("Vide"));
  d.list_calque->Add(new TCalque("Autre"));
  // Layer 2 gets 40 squares, layer 0 gets 80, and the layer between them stays empty. Place and
  // size differ from square to square, so no two elements could share a piece by having equal
  // bytes.
  for (int i = 0; i < 120; ++i) d.calque(i % 3 == 0 ? 2 : 0)->metalist::insert(carre(100 * i, 50 * i, 300 + i));
  d.calque(0)->col_select->select->Add(new tindex(3));
  auto texte_du_dessin = [&] {
    TMemoryStream s;
    bool erreur = false;
    d.Ecrire_un_pas_d_annulation(&s, erreur, nullptr);
    return contenu(s);
  };
  const std::string avant = texte_du_dessin();
  d.Annul_String("avant");
  auto* change = static_cast<TForme*>(d.calque(0)->at(7));
  // The field is written directly, so the next step has to find the change in what the element
  // writes.
  change->couleur_pinceau = 0x123456;
  const std::string apres = texte_du_dessin();
  ASSERT_NE(avant, apres);
  d.Annul_String("apres");
  const Tannuler_object& un = *d.annuler_liste->at(0);
  const Tannuler_object& deux = *d.annuler_liste->at(1);
  EXPECT_EQ(un.Texte(), avant);
  EXPECT_EQ(deux.Texte(), apres);
  EXPECT_EQ(un.Size(), std::int64_t(avant.size()));
  // The comparison below goes index by index, which needs both steps to be cut into the same
  // number of pieces.
  ASSERT_EQ(un.morceaux.size(), deux.morceaux.size());
  std::vector<std::size_t> propres;
  // These are shared pointers, so the test is for the same object in memory; equal text held twice
  // would count as different.
  for (std::size_t i = 0; i < un.morceaux.size(); ++i)
    if (un.morceaux[i] != deux.morceaux[i]) propres.push_back(i);
  ASSERT_EQ(propres.size(), 1u) << "only the changed element's block is held twice";
  // The first step read back is the drawing before the change.
  tcol_plan lu;
  ASSERT_TRUE(Lire_un_pas_d_annulation(un, &lu));
  TMemoryStream relu;
  bool erreur = false;
  lu.Ecrire_un_pas_d_annulation(&relu, erreur, nullptr);
  EXPECT_EQ(contenu(relu), avant);
  // Dropped steps free their pieces; a piece the drawing still writes is
  // found again by the next step.
  const std::weak_ptr<const std::string> ancien = un.morceaux[propres[0]];
  // From here un refers to a freed step and must not be used, and the second step has moved to
  // index 0. The weak pointer taken before does not keep the piece alive.
  d.annuler_liste->atfree(0);
  EXPECT_TRUE(ancien.expired());
  const std::weak_ptr<const std::string> garde = d.annuler_liste->at(0)->morceaux[propres[0]];
  d.Annul_String("encore");
  // The lock gives a short-lived owner, so the piece can still expire once FreeAll drops both
  // steps that hold it.
  EXPECT_EQ(d.annuler_liste->at(1)->morceaux[propres[0]], garde.lock());
  d.annuler_liste->FreeAll();
  EXPECT_TRUE(garde.expired());
}

TEST_F(Annuler, TheLimitFreesTheOldestSteps) {
  tcol_plan d;
  for (int i = 1; i <= 11; ++i) d.Annul_String("pas " + std::to_string(i));
  // Eleven steps under a maximum of 10: "pas 1" is freed, and the current position is the last
  // index, 9.
  ASSERT_EQ(d.annuler_liste->count(), 10);
  EXPECT_EQ(d.annuler_liste->current_position, 9);
  EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 pas 2");

  trec_pref.int_edit_limiter_les_annuler = 0;
  tcol_plan rien;
  rien.Annul_String("a");
  rien.Annul_Action(9010, TK_Pas_d_indication_du_temps);
  EXPECT_EQ(rien.annuler_liste->count(), 0);

  // A maximum of 0 that still lets a step be recorded keeps none of them.
  trec_pref.int_edit_limiter_les_annuler = 10;
  // The first call runs under a maximum of 10, the second under -1. The list must be empty after
  // the second, so a step from the first may not remain either.
  rien.Effectuer_un_clone_de_la_collection_de_dessin("b", nullptr, TK_Pas_d_indication_du_temps);
  trec_pref.int_edit_limiter_les_annuler = -1;
  rien.Effectuer_un_clone_de_la_collection_de_dessin("c", nullptr, TK_Pas_d_indication_du_temps);
  EXPECT_EQ(rien.annuler_liste->count(), 0);

  // The maximum is back at 10, so here the recording switch alone keeps the list empty.
  twpanel_annuler_state_enregistrer = false;
  trec_pref.int_edit_limiter_les_annuler = 10;
  rien.Annul_String("d");
  EXPECT_EQ(rien.annuler_liste->count(), 0);
}

TEST_F(Annuler, EachCountedActionIsCountedInTheSettings) {
  tcol_plan d;
  // The key is built from the action's text, not its number, so actions with the same text would
  // share one counter.
  const std::string cle = "Count\\" + Texte_de_la_chaine(9010);
  d.Annul_Action(9010, TK_Pas_d_indication_du_temps);
  d.Annul_Action(9010, TK_Pas_d_indication_du_temps);
  EXPECT_EQ(RegGetPrivateProfileIntRoot(cle.c_str(), "value", 0), 2);
  d.Annul_Action_avec_une_chaine_et_un_temps(9010, 5, TK_Pas_d_indication_du_temps);
  EXPECT_EQ(RegGetPrivateProfileIntRoot(cle.c_str(), "value", 0), 3);
  d.Annul_String(Texte_de_la_chaine(9010));  // not counted
  EXPECT_EQ(RegGetPrivateProfileIntRoot(cle.c_str(), "value", 0), 3);
  // All four calls record a step, though the counter stands at 3: recording and counting are
  // separate.
  EXPECT_EQ(d.annuler_liste->count(), 4);
}

TEST_F(Annuler, NoStepWhenAnElementCannotBeWritten) {
  tcol_plan d;
  d.calque(0)->metalist::insert(new ElementQuiEchoue(true));
  d.Annul_String("x");
  EXPECT_EQ(d.annuler_liste->count(), 0);
  // The flag is global and is false while a drawing is written as text, so it has to be true again
  // even when an element fails; otherwise later writings would come out in the wrong form.
  EXPECT_TRUE(ecriture_binaire);
}

}  // namespace
