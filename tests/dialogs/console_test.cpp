// The property console: the tree of layers and elements, in-place edits of
// numbers, switches and dimension arrows, and a layer that goes while the
// tree shows its elements.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialogs/console.h"
#include "dialogs/dialcontour.h"
#include "dialogs/dialombre.h"
#include "dialogs/dialrelief.h"
#include "dialogues_attributs_fixture.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell.cadre
#include "model/tforme_dessin.h"   // Tforme_dessin_base
#include "model/tforme_textes.h"   // tforme_text
#include "model/tformedk.h"        // tformedk: a torus
#include "panels/panneaux_de_mesure.h"  // console_dans_le_cadre
#include "view/fenetre_des_calques.h"

namespace {

using attributs::DialoguesAttributs;
using Entree = Tarbre_memoire::Entree;

class ConsoleProprietes : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    RegWritePrivateProfileInt("Zizire 15", "Afficher tous les éléments", 0);  // every layer
    commande(kCmdConsole);
    ASSERT_NE(Form_console, nullptr);
    console_ = Form_console;
  }
  void TearDown() override {
    if (Form_console != nullptr && Form_console->hwindow != nullptr) DestroyWindow(Form_console->hwindow);
    DialoguesAttributs::TearDown();
  }
  // The first node, depth first, whose text starts with `debut` and whose
  // object is `objet` (any when nil).
  Entree* noeud(const std::string& debut, void* objet = nullptr) {
    std::function<Entree*(Entree&)> chercher = [&](Entree& e) -> Entree* {
      for (auto& c : e.enfants) {
        if (c->texte.compare(0, debut.size(), debut) == 0 && (objet == nullptr || c->objet == objet)) return c.get();
        if (Entree* t = chercher(*c)) return t;
      }
      return nullptr;
    };
    return chercher(console_->arbre.racine);
  }
  void remplir() { console_->Tree_enum(fenetre_->hwindow, &dessin()); }
  TForm_console* console_ = nullptr;
};

TEST_F(ConsoleProprietes, EachLayerHeadingNamesItsLayerAndOnlyTheActiveOneTellsTheSelection) {
  auto* autre = new TCalque("Fond");
  autre->metalist::insert(document::carre(0, 0, 500));
  dessin().list_calque->Add(autre);
  remplir();
  ASSERT_GE(console_->arbre.racine.enfants.size(), 3u);
  Entree& premier = *console_->arbre.racine.enfants[0];
  Entree& second = *console_->arbre.racine.enfants[1];
  EXPECT_EQ(premier.texte.rfind("calque '" + actif().nom + "' Visible", 0), 0u) << premier.texte;
  EXPECT_EQ(second.texte, "calque 'Fond' Visible");
  EXPECT_EQ(premier.enfants[0]->texte.rfind("Nombre  éléments sur ce calque ", 0), 0u) << premier.enfants[0]->texte;
  EXPECT_EQ(premier.enfants[1]->texte, "Nombre d'éléments sélectionnés = 3");
  for (const auto& e : second.enfants) EXPECT_EQ(e->texte.find("sélectionné"), std::string::npos) << e->texte;
  EXPECT_EQ(console_->arbre.racine.enfants.back()->texte.rfind("Nombre de point", 0), 0u);
}

TEST_F(ConsoleProprietes, ABigLayerShowsOnlyItsSelection) {
  for (int i = 0; i < 250; ++i) actif().metalist::insert(document::carre(i * 10, 0, 5));
  actif().vide_selection();
  for (int i = 0; i < 12; ++i) actif().Ajoute_un_index(i);
  remplir();
  Entree* selection = noeud("Sélection");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->enfants.size(), 12u);
  EXPECT_FALSE(selection->deplie) << "12 selected: collapsed";
  // The property nodes of 7 elements: one "Rectangle=" line each.
  std::function<std::size_t(const Entree&)> rectangles = [&](const Entree& e) {
    std::size_t n = e.texte.rfind("Rectangle=", 0) == 0 ? 1 : 0;
    for (const auto& c : e.enfants) n += rectangles(*c);
    return n;
  };
  EXPECT_EQ(rectangles(*console_->arbre.racine.enfants[0]), 7u);
}

TEST_F(ConsoleProprietes, NumbersAndSwitchesAreWrittenIntoTheElement) {
  remplir();
  TForme& f = forme(0);
  f.transparent = 255;
  f.etape = 3;
  Entree* transparence = noeud("Transparence", &f);
  ASSERT_NE(transparence, nullptr);
  console_->TreeView1Click(transparence);
  EXPECT_EQ(console_->edition.genre, TEdition_console::numerique);
  EXPECT_EQ(console_->edition.position, 100);
  console_->ScrollBar_valueChange(50);
  EXPECT_EQ(f.transparent, 127);
  EXPECT_EQ(f.etape, 3) << "the next field is left alone";
  EXPECT_EQ(transparence->texte, "Transparence: 50%");
  EXPECT_EQ(console_->Label_value, " 50%");
  // A switch flips at once, each click.
  f.show_rect_cadre = false;
  Entree* cadre = noeud("Afficher rectangle d'encadrement", &f);
  ASSERT_NE(cadre, nullptr);
  console_->TreeView1Click(cadre);
  EXPECT_EQ(cadre->texte, "Afficher rectangle d'encadrement : 1");
  EXPECT_TRUE(f.show_rect_cadre);
  remplir();
  cadre = noeud("Afficher rectangle d'encadrement", &f);
  ASSERT_NE(cadre, nullptr);
  console_->TreeView1Click(cadre);
  EXPECT_EQ(cadre->texte, "Afficher rectangle d'encadrement : 0");
  EXPECT_FALSE(f.show_rect_cadre);
}

// A switch flips from its own node only: the torus's radius line starts
// with "Rayon", the label of the ray effect's switch, and tells a radius.
TEST_F(ConsoleProprietes, OnlyASwitchNodeFlipsItsSwitch) {
  auto* tore = new tformedk(8000, 8000, 600, 200, false);
  actif().metalist::insert(tore);
  struct Cas {
    const char* noeud;
    bool rayons_avant, rayons_apres;
  };
  const Cas cas[] = {
      {"Rayon de cette sphère", false, false},
      {"Rayon : 1", true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.noeud);
    tore->rec_rayon.activer = c.rayons_avant ? -1 : 0;
    remplir();
    Entree* e = noeud(c.noeud, tore);
    ASSERT_NE(e, nullptr);
    const std::string avant = e->texte;
    console_->TreeView1Click(e);
    EXPECT_EQ(tore->rec_rayon.activer != 0, c.rayons_apres);
    if (!c.rayons_avant && !c.rayons_apres) EXPECT_EQ(e->texte, avant);
  }
}

// A change applied by the shadow, the relief or the outline dialog refills
// the tree at once, so the console never shows the values the elements had
// before.
TEST_F(ConsoleProprietes, TheShadowReliefAndOutlineDialogsRefillTheTreeWhenTheyApply) {
  struct Cas {
    std::int32_t commande;
    std::function<HWND()> dialogue;
  };
  const Cas cas[] = {
      {508, [] { return dialogue_ombre != nullptr ? dialogue_ombre->hwindow : nullptr; }},
      {511, [] { return dialogue_contour != nullptr ? dialogue_contour->hwindow : nullptr; }},
      {507, [] { return dialogue_relief != nullptr ? dialogue_relief->hwindow : nullptr; }},
  };
  for (const Cas& c : cas) {
    commande(c.commande);
    pomper();
    HWND d = c.dialogue();
    ASSERT_NE(d, nullptr) << c.commande;
    console_->arbre.racine.enfants.clear();
    SendMessageA(d, WM_COMMAND, 1000, 0);  // Appliquer, without a message loop turn
    EXPECT_NE(noeud("Rectangle=", &forme(0)), nullptr) << c.commande;
    // Hidden, the console is left alone.
    ShowWindow(console_->hwindow, SW_HIDE);
    console_->arbre.racine.enfants.clear();
    SendMessageA(d, WM_COMMAND, 1000, 0);
    EXPECT_TRUE(console_->arbre.racine.enfants.empty()) << c.commande;
    ShowWindow(console_->hwindow, SW_SHOWNOACTIVATE);
    commande(c.commande);
    pomper();
  }
}

TEST_F(ConsoleProprietes, TheSlantOfATextIsShiftedBy80) {
  auto* t = new tforme_text(0, 0);
  t->af.raf.italique = 0;
  actif().metalist::insert(t);
  remplir();
  Entree* italique = noeud("Italique=", t);
  ASSERT_NE(italique, nullptr);
  console_->TreeView1Click(italique);
  EXPECT_EQ(console_->edition.position, 80) << "an upright text";
  console_->ScrollBar_valueChange(0);
  EXPECT_EQ(t->af.raf.italique, -80);
  EXPECT_EQ(italique->texte, "Italique=-80%");
}

TEST_F(ConsoleProprietes, ALayerThatGoesIsLetGoFirst) {
  remplir();
  ASSERT_NE(noeud("Transparence"), nullptr);
  console_->TreeView1Click(noeud("Transparence"));
  ASSERT_TRUE(fenetre_des_calques.avant_suppression);
  fenetre_des_calques.avant_suppression(&actif());
  EXPECT_EQ(noeud("Transparence"), nullptr);
  EXPECT_EQ(console_->edition.genre, TEdition_console::aucune);
  console_->ScrollBar_valueChange(10);  // nothing to write into
}

TEST_F(ConsoleProprietes, AClosedLayerGetsItsElementsWhenFirstOpened) {
  auto* autre = new TCalque("Fond");
  auto* carre = document::carre(0, 0, 500);
  autre->metalist::insert(carre);
  dessin().list_calque->Add(autre);
  remplir();
  ASSERT_GE(console_->arbre.racine.enfants.size(), 3u);
  Entree& second = *console_->arbre.racine.enfants[1];
  EXPECT_EQ(noeud("Transparence", carre), nullptr) << "not filled while closed";
  EXPECT_EQ(console_->Calques_en_attente(), 1u);
  const std::size_t avant = second.enfants.size();
  console_->Deplier(&second, true);
  EXPECT_TRUE(second.deplie);
  EXPECT_EQ(console_->Calques_en_attente(), 0u);
  ASSERT_GT(second.enfants.size(), avant);
  EXPECT_EQ(second.enfants[0]->texte.rfind("Nombre  éléments sur ce calque ", 0), 0u) << "the count stays first";
  ASSERT_NE(noeud("Transparence", carre), nullptr);
  // Closed and opened again: filled once only.
  const std::size_t plein = second.enfants.size();
  console_->Deplier(&second, false);
  console_->Deplier(&second, true);
  EXPECT_EQ(second.enfants.size(), plein);
  // A layer that went before its heading was opened gives nothing to show.
  remplir();
  Entree& encore = *console_->arbre.racine.enfants[1];
  const std::size_t entete = encore.enfants.size();
  dessin().list_calque->Extract(autre);
  console_->Deplier(&encore, true);
  EXPECT_EQ(encore.enfants.size(), entete);
  delete autre;
}

// Command 201 docks the console in the main frame while the setting
// "Voulez-vous afficher la console comme un panneau ?" is 1 (its default):
// a child of the frame without its caption, which the frame then lays out
// under the "Arborescence" bar; at 0 it floats. The command hides it again.
class ConsoleAncree : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = fenetres_du_shell.cadre;
    fenetres_du_shell.cadre = [this] { return static_cast<TWinbase*>(&cadre_); };
  }
  void TearDown() override {
    if (Form_console != nullptr && Form_console->hwindow != nullptr) DestroyWindow(Form_console->hwindow);
    fenetres_du_shell.cadre = avant_;
    DialoguesAttributs::TearDown();
  }
  std::function<TWinbase*()> avant_;
};

TEST_F(ConsoleAncree, DocksInTheFrameOrFloatsAsTheSettingSays) {
  for (const bool ancree : {true, false}) {
    SCOPED_TRACE(ancree ? "docked (no setting stored)" : "floating (setting 0)");
    if (!ancree) RegWritePrivateProfileInt("Zizire N°15", Texte_de_la_chaine(8911).c_str(), 0);
    commande(kCmdConsole);
    ASSERT_NE(Form_console, nullptr);
    HWND c = Form_console->hwindow;
    EXPECT_TRUE(IsWindowVisible(c));
    EXPECT_EQ(Form_console->ancree, ancree);
    EXPECT_EQ(IsChild(cadre_.hwindow, c) != 0, ancree);  // a floating form is only owned
    EXPECT_EQ((DWORD(GetWindowLongA(c, GWL_STYLE)) & WS_CAPTION) == 0, ancree);
    EXPECT_EQ(console_dans_le_cadre == Form_console, ancree);
    EXPECT_FALSE(Form_console->arbre.racine.enfants.empty());  // filled while shown
    commande(kCmdConsole);
    EXPECT_FALSE(IsWindowVisible(c));
    DestroyWindow(c);
    EXPECT_EQ(Form_console, nullptr);
    EXPECT_EQ(console_dans_le_cadre, nullptr);
  }
}

}  // namespace
