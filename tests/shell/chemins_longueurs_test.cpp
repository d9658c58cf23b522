// Segment lengths, straightening, reversal and right-angle prolongation,
// and the line effects on selected paths, with the figures' own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>  // strcpy
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/o_cote_pt.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/wformes2.h"  // tforme_groupe
#include "platform/win/test_api.h"  // key_down
#include "support/fenetres.h"  // textes_des_enfants
#include "view/couleur_de_creation.h"  // couleur_du_bouton_gauche
#include "view/dial_angle_droit.h"
#include "framework/wcontrol.h"  // Tcheckbox, Chercher_parmi
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "view/fenetres_auxiliaires.h"  // the angle and graduation dialogs
#include "view/disque_window_figures_fixture.h"
#include "view/outils_fixture.h"  // operator== and PrintTo of TPoint

namespace {

using platform::ScriptedAnswer;
using Pts = std::vector<TPoint>;

class CheminsLongueurs : public figures::FiguresTest {
 protected:
  void SetUp() override {
    FiguresTest::SetUp();
    rec_ = Rec_angle_droit;
  }
  void TearDown() override {
    Rec_angle_droit = rec_;
    FiguresTest::TearDown();
  }
  // The absolute points of a path, closing nodes left out.
  static Pts absolus(Tforme_dessin* d) {
    Pts r;
    for (std::int32_t k = 0; k < d->elements->count(); ++k) {
      TestNode* n = d->elements->noeud(k);
      if (n != nullptr && typeid(*n) != typeid(polyNode)) r.push_back({d->x + n->x, d->y + n->y});
    }
    return r;
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
  // The next message box: its texts are kept, OK pressed.
  void lire_le_message() {
    platform::script_answer(ScriptedAnswer::run([this](HWND box) {
      message_ += test_support::textes_des_enfants(box);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }));
  }
  std::string message_;
  Trec_angle_droit rec_;
};

TEST_F(CheminsLongueurs, MemeLongueurQueLaDerniereChoisie) {
  // The selection's last entry (the reference) is the element the fixture selects first.
  Tforme_dessin* c = chemin(900, 900, {{-300, 0}});
  Tforme_dessin* a = chemin(0, 0, {{100, 0}});
  Tforme_dessin* b = chemin(500, 500, {{0, -200}});
  commande(801);
  EXPECT_EQ(absolus(a), (Pts{{0, 0}, {300, 0}}));
  EXPECT_EQ(absolus(b), (Pts{{500, 500}, {500, 200}}));
  EXPECT_EQ(absolus(c), (Pts{{900, 900}, {600, 900}}));
  EXPECT_EQ(dernier_pas(), "La même longueur");
}

TEST_F(CheminsLongueurs, PlusCourteEtPlusLongue) {
  Tforme_dessin* a = chemin(0, 0, {{100, 0}});
  Tforme_dessin* b = chemin(0, 0, {{0, 400}});
  commande(802);
  EXPECT_EQ(b->elements->noeud(1)->Get_Point(), (TPoint{0, 100}));
  a->elements->noeud(1)->x = 700;
  a->calcul();
  commande(803);
  EXPECT_EQ(b->elements->noeud(1)->Get_Point(), (TPoint{0, 700}));
  EXPECT_EQ(dernier_pas(), "La plus grande distance");
}

TEST_F(CheminsLongueurs, UnSegmentSeulNeChangeRienEtLeDit) {
  Tforme_dessin* a = chemin(0, 0, {{100, 0}});
  const std::int32_t avant = pas();
  lire_le_message();
  commande(801);
  EXPECT_NE(message_.find("Il faut sélectionner une ligne au préalable !"), std::string::npos) << message_;
  EXPECT_EQ(absolus(a), (Pts{{0, 0}, {100, 0}}));
  EXPECT_EQ(pas(), avant);
}

TEST_F(CheminsLongueurs, OrthogonalHorizontalVertical) {
  struct Cas {
    std::int32_t id;
    Pts attendu;
  } cas[] = {
      {627, {{0, 0}, {0, 500}, {800, 500}}},  // |dx| = |dy| becomes vertical
      {625, {{0, 0}, {500, 0}, {800, 0}}},
      {626, {{0, 0}, {0, 500}, {0, 600}}},
  };
  for (const Cas& k : cas) {
    calque().vide_selection();
    calque().FreeAll();
    Tforme_dessin* d = chemin(0, 0, {{500, 500}, {800, 600}});
    commande(k.id);
    EXPECT_EQ(absolus(d), k.attendu) << k.id;
  }
}

TEST_F(CheminsLongueurs, InverserUnTriangleFermeLeGardeFerme) {
  Tforme_dessin* d = chemin(100, 100, {{1000, 0}, {0, 1000}});
  d->elements->noeud(2)->Set_name("C");
  d->elements->add_poly();
  d->calcul();
  commande(860);
  EXPECT_EQ(absolus(d), (Pts{{100, 1100}, {1100, 100}, {100, 100}}));
  EXPECT_TRUE(d->is_fermer());
  EXPECT_EQ(typeid(*d->elements->noeud(d->elements->count() - 1)), typeid(polyNode));
  EXPECT_STREQ(d->elements->noeud(0)->relational_name, "C");
  EXPECT_EQ(dernier_pas(), "Inverser le sens");
}

TEST_F(CheminsLongueurs, InverserDansUnGroupe) {
  auto* membre = new Tforme_dessin(0, 0);
  membre->elements->add_ligne(1000, 0);
  membre->calcul();
  auto* g = new tforme_groupe(0, 0, 1000, 10);
  g->groupe->insert(membre);
  calque().metalist::insert(g);
  calque().addindex(calque().count() - 1);
  commande(860);
  EXPECT_EQ(absolus(membre), (Pts{{1000, 0}, {0, 0}}));
}

TEST_F(CheminsLongueurs, AngleDroitDeMemeLongueur) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}});
  commande(9477);
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {1000, 0}, {1000, -1000}}));
}

TEST_F(CheminsLongueurs, AngleDroitRepeteSelonUnFacteur) {
  // 567 twips are 100 tenths of a millimetre: 100, 150 and 225 follow.
  Tforme_dessin* d = chemin(0, 0, {{567, 0}});
  Rec_angle_droit.repeter = -1;
  Rec_angle_droit.nombre_de_fois = 3;
  Rec_angle_droit.facteur = 50;
  Rec_angle_droit.sens_horaire = 0;
  Rec_angle_droit.sens_anti_horaire = -1;
  std::string angle;
  platform::script_answer(ScriptedAnswer::run([&angle](HWND dlg) {
    char t[32] = {};
    GetDlgItemTextA(dlg, 1003, t, sizeof t);
    angle = t;
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
  }));
  commande(9479);
  EXPECT_TRUE(angle == "0,00" || angle == "0.00") << angle;
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {567, 0}, {567, -567}, {-283, -567}, {-283, 709}}));
  EXPECT_EQ(dernier_pas(), "Prolonger par un angle droit");
}

TEST_F(CheminsLongueurs, AngleDroitALaPremiereOuverture) {
  // The dialog's first values in a run: clockwise, no repeat, 10 times by
  // 10 %; OK as shown turns the new segment clockwise.
  Rec_angle_droit = Trec_angle_droit{};
  Tforme_dessin* d = chemin(0, 0, {{567, 0}});
  std::string vu;
  platform::script_answer(ScriptedAnswer::run([&vu](HWND dlg) {
    char t[32] = {};
    for (int id : {1001, 1002, 1004}) {
      auto* bouton = dynamic_cast<Tcheckbox*>(Chercher_parmi(GetDlgItem(dlg, id)));
      vu += bouton == nullptr ? "?" : bouton->GetCheck() ? "x" : "-";
    }
    for (int id : {1000, 1005, 1006}) {
      GetDlgItemTextA(dlg, id, t, sizeof t);
      vu += std::string(" ") + t;
    }
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
  }));
  commande(9479);
  EXPECT_EQ(vu, "x-- 100 10 10");
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {567, 0}, {567, 567}}));
}

TEST_F(CheminsLongueurs, AngleDroitAnnuleNeChangeRien) {
  Tforme_dessin* d = chemin(0, 0, {{567, 0}});
  const std::int32_t avant = pas();
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(9479);
  EXPECT_EQ(d->elements->count(), 2);
  EXPECT_EQ(pas(), avant);
}

// ---- line effects -------------------------------------------------------------------------

TEST_F(CheminsLongueurs, KochRefuseTropDePoints) {
  auto* d = new Tforme_dessin(0, 0);
  for (std::int32_t i = 1; i < 16000; ++i) d->elements->add_ligne(i, i % 2);
  calque().metalist::insert(d);
  calque().addindex(0);
  lire_le_message();
  commande(676);
  EXPECT_NE(message_.find("Trop de points à calculer."), std::string::npos) << message_;
  EXPECT_EQ(d->elements->count(), 16000);
}

TEST_F(CheminsLongueurs, KochSurUnSegment) {
  Tforme_dessin* d = chemin(0, 0, {{900, 0}});
  commande(676);
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {300, 0}, {450, -260}, {600, 0}, {900, 0}}));
  EXPECT_EQ(dernier_pas(), "Convertir en flocon de Van Koch");
}

TEST_F(CheminsLongueurs, ConversionsDesNoeuds) {
  Tforme_dessin* d = chemin(0, 0, {{900, 0}, {900, 900}});
  commande(629);
  EXPECT_EQ(typeid(*d->elements->noeud(1)), typeid(QuarteNode));
  commande(850);
  EXPECT_EQ(typeid(*d->elements->noeud(2)), typeid(ligneNode));
  commande(628);
  EXPECT_EQ(typeid(*d->elements->noeud(1)), typeid(splineNode));
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {900, 0}, {900, 900}}));
  EXPECT_EQ(dernier_pas(), "Ligne en splines");
}

// The angle labels: a path of two nodes alone is refused; then the dialog's
// The automatic symmetries toggle on every selected path, each its own step;
// the back-and-forth stroke adds one segment per outline edge in the pen's
// complement and selects them; combining needs two crossing polygons.
TEST_F(CheminsLongueurs, SymetriesVaEtVientEtCombinaison) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 1000}});
  d->couleur_pinceau = 0x00102030;
  commande(635);
  EXPECT_TRUE(d->symetrie_vertical_auto);
  EXPECT_FALSE(d->symetrie_horizontal_auto);
  EXPECT_EQ(dernier_pas(), "La symétrie horizontale");
  commande(636);
  EXPECT_TRUE(d->symetrie_horizontal_auto);
  EXPECT_EQ(dernier_pas(), "La symétrie verticale");
  commande(635);
  EXPECT_FALSE(d->symetrie_vertical_auto);

  commande(806);
  ASSERT_GT(calque().count(), 1);
  std::vector<std::int32_t> nouveaux;
  for (std::int32_t i = 1; i < calque().count(); ++i) {
    nouveaux.push_back(i);
    EXPECT_EQ(calque().forme(i)->couleur_pinceau, 0x00102030u ^ 0xFFFFFFu) << i;
  }
  std::vector<std::int32_t> choisis = selection();
  std::sort(choisis.begin(), choisis.end());
  EXPECT_EQ(choisis, nouveaux);
  EXPECT_EQ(dernier_pas(), "Effets sur les splines");

  const std::int32_t avant = pas();
  lire_le_message();
  commande(9973);  // the new segments are not two polygons
  EXPECT_NE(message_.find("Cette opération ne s'est pas faite."), std::string::npos) << message_;
  EXPECT_EQ(pas(), avant);
}

// OK turns them on, and the same command again turns them off, asking nothing.
TEST_F(CheminsLongueurs, AnglesDeChaqueSegmentPuisPlusRien) {
  const auto avant = fenetres_auxiliaires.indiquer_les_angles;
  std::int32_t dialogues = 0;
  fenetres_auxiliaires.indiquer_les_angles = [&dialogues](TWinbase*) { return ++dialogues > 0; };
  Tforme_dessin* segment = chemin(0, 0, {{1000, 0}});
  lire_le_message();
  commande(678);
  EXPECT_NE(message_.find("deux droites."), std::string::npos) << message_;
  EXPECT_EQ(dialogues, 0);
  Tforme_dessin* d = chemin(0, 2000, {{1000, 0}, {1000, 1000}});
  commande(678);
  EXPECT_EQ(dialogues, 1);
  EXPECT_TRUE(d->bool_indiquer_les_angles);
  EXPECT_FALSE(segment->bool_indiquer_les_angles);  // three nodes at least
  EXPECT_EQ(dernier_pas(), "Indiquer les angles");
  commande(678);
  EXPECT_EQ(dialogues, 1);
  EXPECT_FALSE(d->bool_indiquer_les_angles);
  fenetres_auxiliaires.indiquer_les_angles = avant;
}

// In help mode the graduations and the picture's resizing open their help
// page and not their dialog; out of it the dialog opens.
TEST_F(CheminsLongueurs, LesGraduationsPassentParLAide) {
  struct Cas {
    std::int32_t id;
    std::function<void(TWinbase*)> TFenetres_auxiliaires::*service;
  };
  for (const Cas& k : {Cas{kCmdAjouterDesGraduations, &TFenetres_auxiliaires::ajouter_des_graduations},
                       Cas{kCmdRedimensionnerLImage, &TFenetres_auxiliaires::redimensionner_l_image}}) {
    SCOPED_TRACE(k.id);
    const auto avant = fenetres_auxiliaires.*k.service;
    std::int32_t dialogues = 0;
    fenetres_auxiliaires.*k.service = [&dialogues](TWinbase*) { ++dialogues; };
    chemin(0, 0, {{1000, 0}});
    Disque_window_Aide = true;
    commande(k.id);
    EXPECT_FALSE(Disque_window_Aide);
    EXPECT_EQ(dialogues, 0);
    commande(k.id);
    EXPECT_EQ(dialogues, 1);
    fenetres_auxiliaires.*k.service = avant;
  }
}

TEST_F(CheminsLongueurs, ChaqueSegmentRemplaceLesDeuxChemins) {
  chemin(0, 0, {{900, 0}, {900, 900}});
  chemin(0, 2000, {{500, 0}});
  chemin(5000, 5000, {{100, 0}}, false);  // not selected: stays
  commande(675);
  ASSERT_GE(calque().count(), 3);
  auto* reste = dynamic_cast<Tforme_dessin*>(calque().forme(0));
  ASSERT_NE(reste, nullptr);
  EXPECT_EQ(absolus(reste), (Pts{{5000, 5000}, {5100, 5000}}));
  EXPECT_EQ(calque().count_sel(), calque().count() - 1);
  EXPECT_EQ(dernier_pas(), "Afficher chaque segment");
}

// A dimensioned path keeps its measure: the dimension text becomes a text
// line of the layer, at the text's point, in its direction and colour,
// named by its text.
TEST_F(CheminsLongueurs, ChaqueSegmentGardeLeTexteDeLaCote) {
  Tforme_dessin* d = chemin(1000, 1000, {{0, 1440}});
  d->cotation.debut = 1;
  d->cotation.fin = 1;
  d->cotation.cota_taille = 200;
  d->cotation.bool_check_cote = true;
  d->cotation.rec_echelle.numerateur = d->cotation.rec_echelle.denominateur = 1;
  std::strcpy(d->cotation.rec_echelle.unite, "mm");
  d->calcul();
  const o_cote_pt* cote = nullptr;
  for (std::int32_t i = 0; d->listtabpt && i < d->listtabpt->count(); ++i)
    if (auto* t = dynamic_cast<o_cote_pt*>(d->listtabpt->at(i))) cote = t;
  ASSERT_NE(cote, nullptr);
  const std::string texte = cote->texte;
  const std::int32_t angle = cote->angle;
  const TPoint point = cote->pt;
  ASSERT_NE(angle % 3600, 0);  // the rotation is seen
  const_cast<o_cote_pt*>(cote)->colored = RGB(200, 0, 0);
  commande(675);
  std::vector<tforme_ligne*> lignes;
  for (std::int32_t i = 0; i < calque().count(); ++i)
    if (auto* l = dynamic_cast<tforme_ligne*>(calque().forme(i))) lignes.push_back(l);
  ASSERT_EQ(lignes.size(), 1u);
  tforme_ligne* l = lignes[0];
  EXPECT_EQ(l->get_texte(), texte);
  EXPECT_EQ(std::string(l->name), texte);
  EXPECT_EQ(l->rotation, ((angle % 3600) + 3600) % 3600);
  EXPECT_EQ(l->brush1.lbColor, RGB(200, 0, 0));
  // Near the measured segment (x = 1000), not at the origin.
  EXPECT_LE(std::abs((l->rect.left + l->rect.right) / 2 - point.x), 1440);
  EXPECT_LE(std::abs((l->rect.top + l->rect.bottom) / 2 - point.y), 1440);
  EXPECT_EQ(dernier_pas(), "Afficher chaque segment");
}

}  // namespace

// ---- joins and line bridges ------------------------------------------------------------------

namespace {

class CheminsJonctions : public CheminsLongueurs {};

TEST_F(CheminsJonctions, DeuxParallelesRefusees) {
  struct Cas {
    TPoint a0, a1, b0, b1;
  } cas[] = {
      {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}},
      {{0, 0}, {0, 1000}, {300, 0}, {300, 1000}},
      {{0, 0}, {1000, 1000}, {0, 500}, {1000, 1500}},
  };
  for (std::int32_t id : {859, 858}) {
    for (const Cas& k : cas) {
      calque().vide_selection();
      calque().FreeAll();
      chemin(k.b0.x, k.b0.y, {{k.b1.x - k.b0.x, k.b1.y - k.b0.y}});
      Tforme_dessin* a = chemin(k.a0.x, k.a0.y, {{k.a1.x - k.a0.x, k.a1.y - k.a0.y}});
      message_.clear();
      lire_le_message();
      commande(id);
      EXPECT_NE(message_.find("Les deux droites sont parallèles."), std::string::npos) << id;
      EXPECT_EQ(calque().count(), 2);
      EXPECT_EQ(a->elements->count(), 2);
    }
  }
}

// The vertical line is the last selection entry, the horizontal one the
// first: it is bridged where the vertical one crosses it, also when that
// crossing lies beyond its end (the path goes out to it and back).
TEST_F(CheminsJonctions, PontSurLaVerticaleChoisieEnDernier) {
  struct Cas {
    std::int32_t x;
    Pts attendu;
  } cas[] = {
      {300, {{0, 500}, {200, 500}, {400, 500}, {1000, 500}}},
      {1500, {{0, 500}, {1400, 500}, {1600, 500}, {1000, 500}}},
  };
  for (const Cas& k : cas) {
    calque().vide_selection();
    calque().FreeAll();
    chemin(k.x, 0, {{0, 1000}});
    Tforme_dessin* h = chemin(0, 500, {{1000, 0}});
    commande(859);
    ASSERT_EQ(h->elements->count(), 4);
    EXPECT_EQ(typeid(*h->elements->noeud(1)), typeid(ligneNode));
    EXPECT_EQ(typeid(*h->elements->noeud(2)), typeid(bombicerclenode));
    EXPECT_EQ(absolus(h), k.attendu) << k.x;
    EXPECT_EQ(dernier_pas(), "Ponter deux lignes");
  }
}

TEST_F(CheminsJonctions, ConnecteurSurLeCroisement) {
  chemin(0, 0, {{1000, 1000}});
  chemin(0, 1000, {{1000, -1000}});
  // The dot takes the colour last picked with the left button.
  const std::uint32_t gauche = couleur_du_bouton_gauche;
  couleur_du_bouton_gauche = 0x00336699;
  commande(858);
  couleur_du_bouton_gauche = gauche;
  ASSERT_EQ(calque().count(), 3);
  auto* rond = dynamic_cast<Tforme_dessin*>(calque().forme(2));
  ASSERT_NE(rond, nullptr);
  EXPECT_EQ((TPoint{rond->x, rond->y}), (TPoint{500, 500}));
  EXPECT_EQ(rond->elements->noeud(1)->Get_Point(), (TPoint{50, 0}));
  EXPECT_EQ(rond->couleur_pinceau, 0x00336699u);
  EXPECT_EQ(rond->brush1.lbColor, 0x00336699u);
  EXPECT_EQ(dernier_pas(), "Ajouter un connecteur");
}

TEST_F(CheminsJonctions, AjusterLaPremiereSurLaDerniere) {
  struct Cas {
    TPoint r0, r1;
    Pts attendu;
  } cas[] = {
      {{200, 300}, {500, 100}, {{200, 300}, {500, 0}}},   // the nearer end moves
      {{200, 100}, {500, 300}, {{200, 0}, {500, 300}}},   // the start moves, the end stays
      {{200, 200}, {500, 200}, {{200, 200}, {500, 0}}},   // equally far: the end
  };
  for (const Cas& k : cas) {
    calque().vide_selection();
    calque().FreeAll();
    Tforme_dessin* q = chemin(0, 0, {{1000, 0}});  // the reference: the last selection entry
    Tforme_dessin* r = chemin(k.r0.x, k.r0.y, {{k.r1.x - k.r0.x, k.r1.y - k.r0.y}});
    commande(856);
    EXPECT_EQ(absolus(r), k.attendu);
    EXPECT_EQ(absolus(q), (Pts{{0, 0}, {1000, 0}}));
  }
  EXPECT_EQ(dernier_pas(), "Ajuster deux lignes");
}

// With the left Ctrl key down the reference is then brought onto the moved
// line in the same way: each line ends on the other's line as it stood.
TEST_F(CheminsJonctions, AjusterLesDeuxAvecLaToucheControle) {
  Tforme_dessin* q = chemin(0, 0, {{2000, 0}});                 // the last selection entry
  Tforme_dessin* r = chemin(200, 300, {{300, -200}});           // the first: moved first
  vue::FocusDesTouches focus;  // the key state follows the messages a window takes
  platform::key_down(VK_LCONTROL);
  platform::run_until_idle();
  ASSERT_LT(GetKeyState(VK_LCONTROL), 0);
  commande(856);
  platform::key_up(VK_LCONTROL);
  platform::run_until_idle();
  EXPECT_EQ(absolus(r), (Pts{{200, 300}, {500, 0}}));
  EXPECT_EQ(absolus(q), (Pts{{250, 250}, {2000, 0}}));
  EXPECT_EQ(dernier_pas(), "Ajuster deux lignes");
}

TEST_F(CheminsJonctions, JoindreSansQuestion) {
  Tforme_dessin* l = chemin(0, 0, {{1000, 0}});  // the last selection entry
  chemin(2000, 500, {{500, 0}});                  // the first: joined to it
  commande(9935);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(calque().forme(0), l);
  EXPECT_EQ(absolus(l), (Pts{{0, 0}, {1000, 0}, {2000, 500}, {2500, 500}}));
  EXPECT_EQ(typeid(*l->elements->noeud(2)), typeid(ligneNode));
  EXPECT_EQ(calque().count_sel(), 1);
  const std::string& t = dessin().annuler_liste->at(dessin().annuler_liste->count() - 1)->ce_nom_de_l_element_annuler;
  EXPECT_NE(t.find("Joindre deux chemins"), std::string::npos) << t;
}

// Two circles joined by their tangents (855) or their diameters' ends (59):
// two lines "Relier deux cercles" and the line of centres "Relier deux
// diamètres", selected, one step "Joindre deux cercles"; a circle beside a
// path that is not one joins nothing.
TEST_F(CheminsJonctions, RelierDeuxCercles) {
  auto cercle = [&](std::int32_t x, std::int32_t r) {
    auto* d = new Tforme_dessin(x, 1000);
    d->elements->add_cercle(r);
    d->calcul();
    calque().metalist::insert(d);
    calque().addindex(calque().count() - 1);
    return d;
  };
  for (std::int32_t id : {855, 59}) {
    SCOPED_TRACE(id);
    calque().vide_selection();
    calque().FreeAll();
    cercle(1000, 500);
    cercle(5000, 300);
    const std::int32_t avant = pas();
    commande(id);
    ASSERT_EQ(calque().count(), 5);
    std::vector<std::string> noms;
    for (std::int32_t i = 2; i < 5; ++i) noms.push_back(calque().forme(i)->nom_de_la_forme());
    EXPECT_EQ(noms, (std::vector<std::string>{"Relier deux cercles", "Relier deux cercles", "Relier deux diamètres"}));
    EXPECT_GT(calque().count_sel(), 0);
    EXPECT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_pas().find("Joindre deux cercles"), std::string::npos) << dernier_pas();
  }
  calque().vide_selection();
  calque().FreeAll();
  chemin(3000, 1000, {{1000, 0}});  // the last selection entry: not a circle
  cercle(1000, 500);
  commande(855);
  EXPECT_EQ(calque().count(), 2);
}

// A line alone, a line beside a group, a line beside a path of one node:
// the bridges (and the joins, but of two paths) leave the drawing as it is
// and record nothing.
TEST_F(CheminsJonctions, RienSansDeuxChemins) {
  enum Autre { aucun, groupe, un_noeud };
  for (const Autre autre : {aucun, groupe, un_noeud}) {
    SCOPED_TRACE(autre);
    calque().vide_selection();
    calque().FreeAll();
    if (autre == groupe) {
      auto* membre = new Tforme_dessin(0, 500);
      membre->elements->add_ligne(1000, 0);
      membre->calcul();
      auto* g = new tforme_groupe(0, 500, 1000, 510);
      g->groupe->insert(membre);
      calque().metalist::insert(g);
      calque().addindex(0);
    } else if (autre == un_noeud) {
      chemin(500, -500, {});
    }
    Tforme_dessin* l = chemin(0, 0, {{1000, 1000}});
    const std::int32_t n = calque().count(), avant = pas();
    for (std::int32_t id : {859, 858, 856, 855, 59}) commande(id);
    if (autre != un_noeud) commande(60);  // two paths may be joined, whatever their nodes
    EXPECT_EQ(calque().count(), n);
    EXPECT_EQ(absolus(l), (Pts{{0, 0}, {1000, 1000}}));
    EXPECT_EQ(pas(), avant);
  }
}

}  // namespace

// ---- paths built from the selection ---------------------------------------------------------

namespace {

class CheminsConstruits : public CheminsLongueurs {};

TEST_F(CheminsConstruits, RelierCoteACoteQuandLesEcartsSontEgaux) {
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}, {1000, 1000}, {0, 1000}});
  Tforme_dessin* b = chemin(100, 100, {{1000, 0}, {1000, 1000}, {0, 1000}});
  commande(10214);
  ASSERT_EQ(calque().count(), 3);
  auto* lien = dynamic_cast<Tforme_dessin*>(calque().forme(2));
  ASSERT_NE(lien, nullptr);
  // Entry 1 (a) was handled before entry 0 (b): the link runs from a to b.
  EXPECT_EQ(absolus(lien), (Pts{{a->rect.right, a->get_millieu_y()}, {b->rect.left, b->get_millieu_y()}}));
  EXPECT_EQ(dernier_pas(), "Relier Ensemble");
  EXPECT_EQ(calque().count_sel(), 2);
}

TEST_F(CheminsConstruits, RelierOuDistribuerUnSeulNeFaitRien) {
  chemin(0, 0, {{1000, 0}});
  const std::int32_t avant = pas();
  commande(10214);
  commande(10594);
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), avant);
}

TEST_F(CheminsConstruits, DistribuerTroisChemins) {
  // Selected in the order A, B, C: the fixture's entries come in reverse.
  Tforme_dessin* c = chemin(0, 0, {{300, 0}});  // C
  chemin(0, 2000, {{200, 0}});                  // B
  chemin(0, 1000, {{100, 0}});                  // A
  commande(10594);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(absolus(c), (Pts{{0, 0}, {300, 0}, {200, 2000}, {100, 1000}}));
  EXPECT_EQ(dernier_pas(), "Distribuer à la suite");
}

TEST_F(CheminsConstruits, EncadrerUnTriangleFerme) {
  Tforme_dessin* t = chemin(0, 0, {{1000, 0}, {0, 1000}});
  t->elements->add_poly();
  t->calcul();
  commande(9523);
  EXPECT_EQ(calque().count(), 4);
  EXPECT_EQ(dernier_pas(), "Ajouter deux courbes");
}

TEST_F(CheminsConstruits, LosangeDesMilieux) {
  Tforme_dessin* r = chemin(0, 0, {{1000, 0}, {1000, 500}, {0, 500}});
  r->elements->add_poly();
  r->calcul();
  commande(10188);
  ASSERT_EQ(calque().count(), 2);
  auto* l = dynamic_cast<Tforme_dessin*>(calque().forme(1));
  EXPECT_EQ(absolus(l), (Pts{{500, 0}, {1000, 250}, {500, 500}, {0, 250}, {500, 0}}));
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{1}));
}

TEST_F(CheminsConstruits, DeuxPointsSurUneLigne) {
  Tforme_dessin* d = chemin(0, 0, {{300, 0}});
  commande(9007);
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {150, 0}, {100, 0}, {200, 0}, {300, 0}}));
  EXPECT_EQ(typeid(*d->elements->noeud(1)), typeid(pointNode));
  EXPECT_EQ(typeid(*d->elements->noeud(2)), typeid(arcNode));
  EXPECT_EQ(dernier_pas(), "Deux points sur une ligne");
}

TEST_F(CheminsConstruits, DissocierEnSegments) {
  chemin(0, 0, {{1000, 0}, {1000, 1000}});
  commande(9161);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_EQ(absolus(dynamic_cast<Tforme_dessin*>(calque().forme(2))), (Pts{{1000, 0}, {1000, 1000}}));
  std::vector<std::int32_t> s = selection();
  std::sort(s.begin(), s.end());
  EXPECT_EQ(s, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(dernier_pas(), "La dissociation");
}

// Lines to the base from a point array with nothing under its ends and its
// apex; a plain path beside it is no point array and gets none.
TEST_F(CheminsConstruits, DroitesALaBaseDesTableauxSeuls) {
  chemin(3000, 0, {{1000, 0}});
  tforme_tab* t = document::carre(0, 0, 1);
  t->listtabpt->FreeAll();
  const T2DPOINT pts[3] = {{0, 0}, {500, 1000}, {1000, 0}};
  const std::int32_t n = 3;
  t->listtabpt->insert(o_tabpt::Create_tab(n, 1, pts, &n));
  t->calcul();
  calque().metalist::insert(t);
  calque().addindex(calque().count() - 1);
  commande(9514);
  ASSERT_EQ(calque().count(), 5);
  auto* troisieme = dynamic_cast<Tforme_dessin*>(calque().forme(4));
  ASSERT_NE(troisieme, nullptr);
  EXPECT_EQ(absolus(troisieme), (Pts{{1000, 0}, {1000, 1000}}));
  EXPECT_EQ(troisieme->nom_de_la_forme(), "Ligne de base 3");
  EXPECT_EQ(dernier_pas(), "Relier à la Base");
  // Only the path selected: nothing built, no step.
  calque().vide_selection();
  calque().addindex(0);
  const std::int32_t avant = pas();
  commande(9514);
  EXPECT_EQ(calque().count(), 5);
  EXPECT_EQ(pas(), avant);
}

// A path of polyline nodes only gives no segment: the selection stays on
// it; the step is recorded all the same.
TEST_F(CheminsConstruits, DissocierSansSegmentGardeLaSelection) {
  auto* d = new Tforme_dessin(0, 0);
  d->elements->add_poly();
  d->elements->add_poly();
  d->calcul();
  calque().metalist::insert(d);
  calque().addindex(0);
  const std::int32_t avant = pas();
  commande(9161);
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "La dissociation");
}

TEST_F(CheminsConstruits, LisereAuxTroisQuarts) {
  auto* d = new Tforme_dessin(1000, 1000);
  d->elements->add_cercle(400);
  d->calcul();
  calque().metalist::insert(d);
  calque().addindex(0);
  const TPoint c{d->get_millieu_x(), d->get_millieu_y()};
  commande(10189);
  ASSERT_EQ(calque().count(), 2);
  auto* l = dynamic_cast<Tforme_dessin*>(calque().forme(1));
  ASSERT_EQ(l->elements->count(), 2);
  EXPECT_EQ(typeid(*l->elements->noeud(1)), typeid(cercleNode));
  const TPoint p1{l->x + l->elements->noeud(1)->x, l->y + l->elements->noeud(1)->y};
  EXPECT_NEAR(p1.x - c.x, 0.75 * (1400 - c.x), 1);
  EXPECT_NEAR(l->x - c.x, 0.75 * (1000 - c.x), 1);
}

}  // namespace
