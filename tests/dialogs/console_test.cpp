// The property console: the tree of layers and elements, in-place edits of
// numbers, switches and dimension arrows, and a layer that goes while the
// tree shows its elements.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>  // none_of
#include <cstring>    // memcpy
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "dialogs/console.h"
#include "dialogs/dialcontour.h"
#include "dialogs/dialombre.h"
#include "dialogs/dialrelief.h"
#include "dialogues_attributs_fixture.h"
#include "ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // file_existe
#include "framework/associations.h"  // ouvrir_avec_plusieurs_programmes
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell.cadre
#include "framework/help_pages.h"  // Curseur_du_programme
#include "model/tforme_dessin.h"   // Tforme_dessin_base
#include "model/tforme_textes.h"   // tforme_text
#include "model/tformedk.h"        // tformedk: a torus
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite_libeler
#include "panels/panneaux_de_mesure.h"  // console_dans_le_cadre
#include "platform/base/surface.h"  // Surface, pixel_from_colorref
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"
#include "support/temp_folder.h"
#include "view/console_fwd.h"  // console_boutons
#include "view/controles_palette.h"  // TTransparent_slider
#include "view/options_palette.h"    // TSmallTransparent_slider
#include "view/outil_palette.h"      // TOutilWindow, TSmallOutilWindow
#include "view/fenetre_des_calques.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "foundation/u_two_trans.h"     // progress_services: the console bar
#include "foundation/wmain_state.h"     // fenetres_enfants_creees
#include "panels/wpanel_annuler.h"      // twpanel_annuler_state: the history panel
#include "platform/win/clipboard.h"
#include "platform/win/resources.h"     // string_table_text
#include "support/fenetres.h"           // textes_des_enfants, sans_blancs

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

// The transparency given in the console shows on the tool palette's slider,
// the large palette's (0 .. 255) and the compact one's (1 opaque .. 0).
TEST_F(ConsoleProprietes, TheTransparencyMovesThePalettesSlider) {
  std::unique_ptr<Ttool_drawing> avant = std::move(fenetre_->window_outils);
  for (bool compacte : {false, true}) {
    std::unique_ptr<TOutilWindow> palette;
    if (compacte)
      palette = std::make_unique<TSmallOutilWindow>(fenetre_);
    else
      palette = std::make_unique<TOutilWindow>(fenetre_);
    palette->Creer_la_fenetre();
    TOutilWindow* p = palette.get();
    fenetre_->window_outils = std::move(palette);
    remplir();
    Entree* transparence = noeud("Transparence", &forme(0));
    ASSERT_NE(transparence, nullptr) << compacte;
    console_->TreeView1Click(transparence);
    console_->ScrollBar_valueChange(40);
    if (compacte) {
      auto* s = static_cast<TSmallOutilWindow*>(p)->SmallTransparent_slider;
      ASSERT_NE(s, nullptr);
      EXPECT_DOUBLE_EQ(s->position, 0.6);
    } else {
      ASSERT_NE(p->transparent_button, nullptr);
      EXPECT_EQ(p->transparent_button->position_transparent, 102);  // 40 x 255 div 100
    }
    fenetre_->window_outils.reset();
  }
  fenetre_->window_outils = std::move(avant);
}

// A variable's value shows a rounded swatch of its colour outlined in the
// inverse colour beside its line.
TEST_F(ConsoleProprietes, AVariableValueShowsItsColourOutlinedInTheInverse) {
  forme(0).ses_variables->insert(new Tvar_nom_qualite_libeler("Porte", "Rouge", 0x0000FF, ""));
  remplir();
  Entree* v = noeud("Porte=Rouge");
  ASSERT_NE(v, nullptr);
  for (Entree* p = v->parent; p != nullptr && p != &console_->arbre.racine; p = p->parent) console_->Deplier(p, true);
  RedrawWindow(console_->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // The window's pixels read once (one read per pixel composes it again).
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(console_->hwindow, s));
  int rouge = 0, inverse = 0;
  for (int x = 5; x < std::min(s.width, 5 + 264); ++x)
    for (int y = 64; y < std::min(s.height, 64 + 545); ++y) {
      rouge += s.get(x, y) == platform::pixel_from_colorref(0x0000FF);
      inverse += s.get(x, y) == platform::pixel_from_colorref(0xFFFF00);
    }
  EXPECT_GT(rouge, 0);
  EXPECT_GT(inverse, 0) << "the outline in the inverse colour";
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

// The drawing window's tree message lists its drawing in the shown console
// (a layer added since shows) and leaves a hidden one alone.
TEST_F(ConsoleProprietes, TheTreeMessageOfTheDrawingWindowRefillsTheShownConsole) {
  remplir();
  auto* autre = new TCalque("Arrière-plan");
  autre->metalist::insert(document::carre(0, 0, 500));
  dessin().list_calque->Add(autre);
  ASSERT_EQ(noeud("calque 'Arrière-plan'"), nullptr);
  SendMessageA(fenetre_->hwindow, WMP_REMPLIR_LA_TREE_LIST, 0, 0);
  EXPECT_NE(noeud("calque 'Arrière-plan'"), nullptr);
  ShowWindow(console_->hwindow, SW_HIDE);
  console_->arbre.racine.enfants.clear();
  SendMessageA(fenetre_->hwindow, WMP_REMPLIR_LA_TREE_LIST, 0, 0);
  EXPECT_TRUE(console_->arbre.racine.enfants.empty());
  ShowWindow(console_->hwindow, SW_SHOWNOACTIVATE);
  // A selection change lists it the same way once the frame is set up:
  // "Tout sélectionner".
  const bool creees = fenetres_enfants_creees;
  fenetres_enfants_creees = true;
  actif().vide_selection();
  remplir();
  commande(220);
  pomper();
  fenetres_enfants_creees = creees;
  EXPECT_NE(noeud("Nombre d'éléments sélectionnés = " + std::to_string(actif().count())), nullptr);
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

// A new drawing takes the place of the one the tree points into: the tree
// lets it go, also while the console is hidden and is not refilled.
TEST_F(ConsoleProprietes, ANewDrawingEmptiesTheTreeEvenWhileHidden) {
  remplir();
  ASSERT_NE(noeud("Transparence"), nullptr);
  ShowWindow(console_->hwindow, SW_HIDE);
  fenetre_->Menu_nouveau();
  EXPECT_TRUE(console_->arbre.racine.enfants.empty());
  EXPECT_EQ(console_->choisi, nullptr);
}

// The console's progress bar is hidden until a drawing's reading shows it,
// white, and hides it at the end; while it shows, the progress line drives
// it. The hooks go with the console.
TEST_F(ConsoleProprietes, TheProgressBarShowsWhileADrawingIsRead) {
  EXPECT_FALSE(console_->ProgressBar1.visible);
  ASSERT_NE(progress_services.console_bar_visible, nullptr);
  EXPECT_FALSE(progress_services.console_bar_visible());
  static void (*montrer)(bool, COLORREF) = nullptr;
  static std::vector<bool> vus;
  montrer = progress_services.show_console_bar;
  vus.clear();
  progress_services.show_console_bar = [](bool m, COLORREF fond) {
    montrer(m, fond);
    vus.push_back(Form_console->ProgressBar1.visible && progress_services.console_bar_visible());
    if (m) {
      EXPECT_EQ(Form_console->ProgressBar1.fond, RGB(255, 255, 255));
      progress_services.set_console_bar(0, 100, 40);
      EXPECT_EQ(Form_console->ProgressBar1.position, 40);
      EXPECT_EQ(Form_console->ProgressBar1.maximum, 100);
    }
  };
  test_support::TempFolder dossier("console_barre");
  const std::string chemin = dossier.path() + "/lu.ato";
  std::ofstream(chemin, std::ios::binary) << "*Created\r\nLayer name=\"lu\"\r\n*EOF\r\n";
  ASSERT_TRUE(Lecture_du_fichier(*fenetre_, chemin, Tsans_ajouter_aux_xfile, false));
  progress_services.show_console_bar = montrer;
  EXPECT_EQ(vus, (std::vector<bool>{true, false}));
  EXPECT_FALSE(console_->ProgressBar1.visible);
  DestroyWindow(console_->hwindow);
  pomper();
  EXPECT_EQ(progress_services.show_console_bar, nullptr);
  EXPECT_EQ(progress_services.console_bar_visible, nullptr);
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

// "Ouvrir l'image" on a picture whose file is gone asks where to write it
// as a bitmap, writes it and opens it with the bitmap program; a cancelled
// dialog writes and opens nothing.
TEST_F(ConsoleProprietes, APictureWithoutItsFileIsWrittenWhereTheUserSays) {
  test_support::TempFolder dossier{"console_image"};
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(5, 4);
  auto* image = new Tforme_TBitMap(0, 0, 500, 400, b, 0, "", 10, "Arial", 0, "");
  image->nom_de_l_image = dossier.path() + "/parti.png";  // no such file
  actif().metalist::insert(image);
  std::vector<std::string> ouverts;
  auto avant = ouvrir_avec_plusieurs_programmes;
  ouvrir_avec_plusieurs_programmes = [&](HWND, const std::string& ext, const std::string& f, std::int32_t x,
                                         std::int32_t y) {
    ouverts.push_back(ext + " " + f + " " + std::to_string(x) + "x" + std::to_string(y));
    return true;
  };
  const std::string cible = dossier.path() + "/sauvee.bmp";
  for (const bool confirme : {false, true}) {
    SCOPED_TRACE(confirme ? "confirmed" : "cancelled");
    remplir();
    Entree* e = noeud("Ouvrir l'image", image);
    ASSERT_NE(e, nullptr);
    platform::script_answer(confirme ? platform::ScriptedAnswer::file(cible)
                                     : platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
    console_->TreeView1Click(e);
    EXPECT_EQ(file_existe(cible), confirme);
    EXPECT_EQ(ouverts.size(), confirme ? 1u : 0u);
  }
  platform::clear_scripted_answers();
  ouvrir_avec_plusieurs_programmes = avant;
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], ".bmp " + cible + " 5x4");
  TBitmap relu;
  relu.LoadFromFile(cible);
  EXPECT_EQ(relu.Width(), 5);
  EXPECT_EQ(relu.Height(), 4);
  EXPECT_EQ(console_->choisi, nullptr);
}

// The head's buttons post their commands (or the next element's key) to the
// drawing window; the zoom buttons take no click while a file is read.
TEST_F(ConsoleProprietes, HeadButtonsPostTheirCommandsAndHideWhileAFileIsRead) {
  const HWND d = fenetre_->hwindow;
  MSG m;
  while (PeekMessageA(&m, d, 0, 0, PM_REMOVE)) {
  }
  auto cliquer = [&](int x, int y) {
    TMessage msg;
    msg.WParam = 0;
    msg.LParam = LPARAM((y << 16) | x);
    console_->WMLBUTTONDOWN(msg);
  };
  struct Cas {
    int x, y;
    UINT message;
    WPARAM valeur;
  };
  const Cas cas[] = {{225, 12, WM_COMMAND, 301}, {249, 12, WM_COMMAND, 302}, {197, 12, WM_COMMAND, 303},
                     {249, 44, WM_COMMAND, 304}, {221, 44, WM_CHAR, 167}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    cliquer(c.x, c.y);
    ASSERT_TRUE(PeekMessageA(&m, d, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, c.message);
    EXPECT_EQ(m.wParam, c.valeur);
    EXPECT_FALSE(PeekMessageA(&m, d, 0, 0, PM_REMOVE)) << "one click, one message";
  }
  ASSERT_NE(console_boutons, nullptr);
  console_boutons(false);  // a file being read
  cliquer(225, 12);
  EXPECT_FALSE(PeekMessageA(&m, d, 0, 0, PM_REMOVE));
  cliquer(249, 44);  // the selection's zoom stays
  ASSERT_TRUE(PeekMessageA(&m, d, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.wParam, WPARAM(304));
  console_boutons(true);
  cliquer(225, 12);
  ASSERT_TRUE(PeekMessageA(&m, d, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.wParam, WPARAM(301));
}

// The pointer over the preference button shows its hint in the status line.
TEST_F(ConsoleProprietes, ThePreferenceButtonShowsItsHint) {
  LigneDEtatTemoin temoin;
  SendMessageA(console_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(60, 300));  // over the tree: nothing
  EXPECT_TRUE(temoin.ligne.chaines.empty());
  SendMessageA(console_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(199, 51));
  ASSERT_EQ(temoin.ligne.chaines.size(), 1u);
  EXPECT_EQ(temoin.ligne.chaines[0], "Préférence");
}

// Each area of the form shows its cursor: the text cursor over the two
// read-only value boxes, the help cursor over the help square where no head
// button lies over it, the arrow over the buttons and the tree; the form's
// WM_SETCURSOR sets the cursor of the area under the pointer.
TEST_F(ConsoleProprietes, EachAreaShowsItsCursor) {
  RECT c{};
  GetClientRect(console_->hwindow, &c);
  ASSERT_EQ(c.right, 272) << "the floating form's client width";
  const struct {
    int x, y;
    const char* curseur;
  } cas[] = {{110, 15, "IDC_IBEAM"}, {150, 45, "IDC_IBEAM"},  {267, 10, "HELP_CURSOR"}, {258, 10, "IDC_ARROW"},
             {225, 12, "IDC_ARROW"}, {60, 200, "IDC_ARROW"}, {20, 20, "IDC_ARROW"}};
  for (const auto& k : cas) EXPECT_STREQ(console_->Curseur_de_la_zone(k.x, k.y), k.curseur) << k.x << "," << k.y;
  ASSERT_NE(console_boutons, nullptr);
  console_boutons(false);  // a file being read: the zoom-out button no longer covers the square
  EXPECT_STREQ(console_->Curseur_de_la_zone(258, 10), "HELP_CURSOR");
  console_boutons(true);
  const bool charges = Curseur_du_programme("IDC_ARROW") != nullptr;
  Init_cursor();
  for (const char* zone : {"IDC_IBEAM", "IDC_ARROW"}) {
    POINT p = std::string(zone) == "IDC_IBEAM" ? POINT{110, 15} : POINT{60, 200};
    ClientToScreen(console_->hwindow, &p);
    SetCursorPos(p.x, p.y);
    SendMessageA(console_->hwindow, WM_SETCURSOR, WPARAM(console_->hwindow), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    ASSERT_NE(Curseur_du_programme(zone), nullptr);
    EXPECT_EQ(GetCursor(), Curseur_du_programme(zone)) << zone;
  }
  if (!charges) Done_cursor();
}

// The open dialogs the console lends keep their filters and give the
// chosen file.
TEST_F(ConsoleProprietes, TheLentOpenDialogsGiveTheChosenFile) {
  test_support::TempFolder dossier{"console_ouvrir"};
  const std::string f = dossier.path() + "/plan.dxf";
  std::ofstream(f) << "0\nEOF\n";
  ASSERT_EQ(console_->OpenDialog_dxf.Filter.size(), 2u);
  EXPECT_EQ(console_->OpenDialog_dxf.Filter[0].first, "Preview with autodesk file   *.dxf");
  EXPECT_EQ(console_->OpenDialog_xml.Filter.size(), 4u);
  EXPECT_EQ(console_->OpenDialog_zipper.Filter[0].second, "*.zto");
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  EXPECT_FALSE(console_->OpenDialog_dxf.Execute(console_->hwindow));
  platform::script_answer(platform::ScriptedAnswer::file(f));
  ASSERT_TRUE(console_->OpenDialog_dxf.Execute(console_->hwindow));
  EXPECT_EQ(console_->OpenDialog_dxf.FileName, f);
  platform::clear_scripted_answers();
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


// The sum sign of the history panel asks whether to replace the accented
// letters (8944), else whether to write them as HTML references (8943), and
// puts the console's tree on the clipboard as an HTML report (8296); a
// clipboard held by another window gives 8363 and leaves it as it was.
TEST_F(ConsoleProprietes, TheHistorySumSignCopiesTheConsolesTreeAsAReport) {
  remplir();
  ASSERT_FALSE(console_->arbre.racine.enfants.empty());
  std::function<std::int32_t(const Entree&)> entrees = [&](const Entree& e) {
    std::int32_t n = 1;
    for (const auto& c : e.enfants) n += entrees(*c);
    return n;
  };
  const std::int32_t nombre = entrees(console_->arbre.racine) - 1;
  dessin().Annul_Action_avec_une_chaine_et_a_time("Grouper", 1234, TK_Pas_d_indication_du_temps);
  auto* etat = new twpanel_annuler_state(&cadre_, "panel_annuler_state");  // freed with its window
  MoveWindow(etat->hwindow, 0, 300, 260, 56, TRUE);
  ShowWindow(etat->hwindow, SW_SHOW);
  InvalidateRect(etat->hwindow, nullptr, FALSE);
  UpdateWindow(etat->hwindow);
  ASSERT_GE(etat->total, 1234);
  ASSERT_FALSE(IsRectEmpty(&etat->rect_sigma));
  const LPARAM sigma = MAKELPARAM((etat->rect_sigma.left + etat->rect_sigma.right) / 2,
                                  (etat->rect_sigma.top + etat->rect_sigma.bottom) / 2);
  std::vector<std::string> boites;
  auto repondre = [&](int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run([&boites, bouton](HWND b) {
      boites.push_back(test_support::sans_blancs(test_support::textes_des_enfants(b)));
      PostMessageA(b, WM_COMMAND, WPARAM(bouton), 0);
    }));
  };
  auto chaine = [](std::int32_t id) { return test_support::sans_blancs(platform::string_table_text(id)); };
  auto presse_papier = [] {
    std::string t;
    if (!OpenClipboard(nullptr)) return t;
    if (auto h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
      t = static_cast<const char*>(GlobalLock(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return t;
  };
  auto sans_octet_haut = [](const std::string& t) {
    return std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  };
  ASSERT_EQ(console_->arbre.racine.enfants[0]->texte.rfind("calque ", 0), 0u);  // the top item
  struct Cas {
    const char* quoi;
    std::vector<int> reponses;  // to 8944, then 8943
    bool lettres, html;
  };
  for (const Cas& c : {Cas{"plain letters", {IDYES}, true, false}, Cas{"HTML references", {IDNO, IDYES}, false, true},
                       Cas{"unchanged", {IDNO, IDNO}, false, false}}) {
    SCOPED_TRACE(c.quoi);
    boites.clear();
    for (int r : c.reponses) repondre(r);
    repondre(IDOK);
    SendMessageA(etat->hwindow, WM_LBUTTONDOWN, 0, sigma);
    pomper();
    ASSERT_EQ(boites.size(), c.reponses.size() + 1);
    // A box reads as its icon, its text and its buttons.
    EXPECT_EQ(boites[0], "question" + chaine(8944) + "&Oui&Non");
    if (c.reponses.size() > 1) EXPECT_EQ(boites[1], "question" + chaine(8943) + "&Oui&Non");
    EXPECT_EQ(boites.back(), "information" + chaine(8296) + "OK");
    const std::string r = presse_papier();
    // The console's tree from its top item, every entry counted.
    const std::string compte = " = " + std::to_string(nombre) + "<br></br>\r\n";
    const std::size_t k = r.find(compte);
    ASSERT_NE(k, std::string::npos) << r;
    const std::string premiere = r.substr(k + compte.size(), r.find("\r\n", k + compte.size()) - k - compte.size());
    EXPECT_EQ(premiere.rfind("calque ", 0), 0u) << premiere;
    EXPECT_EQ(premiere.substr(premiere.size() - 4), "<br>") << premiere;
    EXPECT_THAT(r, ::testing::HasSubstr(std::to_string(etat->total) + " millisecondes"));
    EXPECT_EQ(r.find("&sum;") != std::string::npos, !c.lettres);
    EXPECT_EQ(sans_octet_haut(r), c.lettres || c.html) << r;
  }
  // Another window holds the clipboard: the report is not placed.
  ASSERT_TRUE(OpenClipboard(cadre_.hwindow));
  EmptyClipboard();
  const char avant[] = "avant";
  HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, sizeof avant);
  std::memcpy(GlobalLock(m), avant, sizeof avant);
  GlobalUnlock(m);
  SetClipboardData(CF_TEXT, m);
  boites.clear();
  repondre(IDNO);
  repondre(IDNO);
  repondre(IDOK);
  SendMessageA(etat->hwindow, WM_LBUTTONDOWN, 0, sigma);
  pomper();
  CloseClipboard();
  ASSERT_EQ(boites.size(), 3u);
  EXPECT_EQ(boites[2], "error" + chaine(8363) + "OK");
  EXPECT_EQ(presse_papier(), "avant");
}

}  // namespace
