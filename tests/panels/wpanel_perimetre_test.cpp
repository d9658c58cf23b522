// The perimeter panel: rows of each element kind, the coordinate line in
// each display unit, the row counts, the clicks, the image rows' thumbnail
// and the text report.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_two_trans.h"  // TStringList_Unique
#include "foundation/wutil_clipboard.h"
#include "model/calque.h"
#include "model/selection_list.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "panels/panneaux_de_mesure.h"  // Rafraichir_les_panneaux_de_mesure
#include "panels/wpanel_perimetre.h"
#include "view/disque_window.h"
#include "view/outil_vue.h"  // Toutil_balais
#include "view/outils.h"     // Ttool_drawing
#include "platform/gdi/gdi.h"
#include "platform/win/clipboard.h"
#include "platform/vcl/graphics.h"
#include "platform/win/dialogs.h"     // IDOK
#include "platform/win/modal_loop.h"  // the scripted answer
#include "mesure_fixture.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, run_program
#include "platform/win/controls.h"      // SetScrollPos
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

class Perimetre : public mesure::FenetreDeMesure {
 protected:
  twpanel_perimetre* p() {
    if (p_ == nullptr) p_ = panneau<twpanel_perimetre>("panel_perimeter", 420, 600);
    return p_;
  }
  std::vector<std::string> textes(std::int32_t largeur = 420) {
    MoveWindow(p()->hwindow, 0, 0, largeur, 600, TRUE);
    HDC ecran = GetDC(p()->hwindow);
    HDC mem = CreateCompatibleDC(ecran);
    HBITMAP b = CreateCompatibleBitmap(ecran, largeur, 600);
    HGDIOBJ a = SelectObject(mem, b);
    const TPasse_perimetre passe = p()->Dessin_Dart(mem, false);
    SelectObject(mem, a);
    DeleteObject(b);
    DeleteDC(mem);
    ReleaseDC(p()->hwindow, ecran);
    return passe.textes;
  }
  twpanel_perimetre* p_ = nullptr;
};

std::string texte_du_presse_papier() {
  if (!OpenClipboard(nullptr)) return "";
  std::string s;
  if (auto h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
    s = static_cast<const char*>(GlobalLock(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return s;
}

Tforme_TBitMap* image(std::int32_t w, std::int32_t h) {
  auto* bm = new TBitmap;
  bm->SetSize(w, h);
  auto* f = new Tforme_TBitMap(0, 0, 1440, 1440, bm, 0, "", 12, "Arial", 0, "");
  return f;
}

TEST_F(Perimetre, OneRowPerKindWithItsMeasures) {
  Tforme_dessin* c = carre(1440, 2880, 1440);
  c->epaisseur = 60;
  polyligne(0, 0);
  segment(0, 0, 1440, 0);
  cercle(5000, 5000, 720);
  auto* g = new tforme_groupe(0, 0, 100, 100);
  calque()->metalist::insert(g);
  auto* t = new tforme_text(0, 0);
  t->af.raf.texte = std::string(40, 'a');
  t->af.nom = "Romain";
  calque()->metalist::insert(t);
  auto* dk = new tformedk_demisphere(0, 0, 1440, 0, 0, 20, false, false, false, false, false, true, 0);
  calque()->metalist::insert(dk);
  const std::vector<std::string> t_ = textes();
  struct Cas {
    const char* quoi;
    const char* debut;
    std::vector<const char*> contient;
  } cas[] = {
      {"closed square", "N°0 Carré Périmètre = ", {" Aire = ", " filet=1", " mm"}},
      {"open polyline", "N°", {"Polyline Périmètre = "}},
      {"segment", "N°", {"Longeur de la ligne = ", "°"}},
      {"circle", "N°", {"Rayon de ce cercle = ", " mm"}},
      {"group", "N°", {" Surface du groupe = ", " Nb éléments=0"}},
      {"text", "N°", {" Libelé \"Romain\" Corps="}},
      {"hemisphere", "N°", {" Digital ", " Rayon=", " Cm Phong"}},
  };
  for (const Cas& k : cas) {
    bool trouve = false;
    for (const std::string& s : t_) {
      bool tout = s.rfind(k.debut, 0) == 0;
      for (const char* m : k.contient) tout = tout && s.find(m) != std::string::npos;
      trouve = trouve || tout;
    }
    EXPECT_TRUE(trouve) << k.quoi;
  }
  // A text of 40 characters shows its first 31 between quotes.
  bool trente_et_un = false;
  for (const std::string& s : t_) trente_et_un = trente_et_un || s.find("\"" + std::string(31, 'a') + "\"") != std::string::npos;
  EXPECT_TRUE(trente_et_un);
  // The footer names the count.
  EXPECT_THAT(t_.back(), StartsWith("Dernier élément de la liste qui en comporte #7"));
}

TEST_F(Perimetre, EmptyLayerAndNarrowFooter) {
  calque()->nom = "Fond";
  std::vector<std::string> t = textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], "Zéro élement sur le Calque \"Fond\"");
  carre(0, 0, 1440);
  t = textes(320);
  EXPECT_EQ(t.back(), "Dernier élément de la liste #1");
}

TEST_F(Perimetre, WithoutDrawingWindowOnlyTheBackground) {
  carre(0, 0, 1440);
  p();
  TDisque_window* w = Disque_window;
  Disque_window = nullptr;
  const std::vector<std::string> t = textes();
  const std::int32_t n = p()->Get_nombre_delement();
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(60, 5));
  Disque_window = w;
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(n, 0);
}

TEST_F(Perimetre, CoordinateLineByUnit) {
  const TRect r{1440, 2880, 2880, 4320};
  struct Cas {
    t_coordonne unite;
    bool varlen, zorid;
    const char* attendu;
  } cas[] = {
      {TCorrd_Centimetre, false, false, "Coordonnées :  x=2,5 : y=5,1 : x'=5,1 : y'=7,6 Cm"},
      {TCorrd_Pouce, false, false, "Coordonnées :  x=1,00 : y=2,00 : x'=2,00 : y'=3,00 Pouce"},
      {TCorrd_Twips, false, true, "Coordonnées :  x=1440 : y=2880 : x'=2880 : y'=4320 L=1440 H=1440 Twips"},
      {TCorrd_Centimetre, true, false,
       "Coordonnées :  x=2,5 : y=5,1 : x'=5,1 : y'=7,6 Largeur=2,54 Hauteur=2,54 Cm"},
  };
  for (const Cas& k : cas) {
    unite_affichage = k.unite;
    trec_pref.bool_Options_a_varlen_cochers_par_default = k.varlen ? -1 : 0;
    trec_pref.bool_Options_a_zorid_cochers_par_default = k.zorid ? -1 : 0;
    std::string t = Texte_des_coordonnees(r, 1440, 1440);
    // The system's decimal separator: compare with commas.
    for (char& c : t)
      if (c == '.') c = ',';
    EXPECT_EQ(t, k.attendu);
  }
  unite_affichage = TCorrd_Pourcent;
  Rec_Taille_doc_partage.taille_ecran = {0, 16838};
  EXPECT_EQ(Texte_des_coordonnees(r, 1440, 1440), "");
}

TEST_F(Perimetre, RowsNumberedAfterCoordinateLines) {
  calque()->metalist::insert(new tforme_text(0, 0));
  calque()->metalist::insert(new tforme_text(2000, 0));
  const std::vector<std::string> t = textes();
  // Each text: its row, then its coordinate line; the second is N°1.
  ASSERT_GE(t.size(), 4u);
  EXPECT_THAT(t[0], StartsWith("N°0 "));
  EXPECT_THAT(t[1], StartsWith("Coordonnées"));
  EXPECT_THAT(t[2], StartsWith("N°1 "));
  EXPECT_EQ(p()->Get_nombre_delement(), 4);
}

// The rows are counted at the height they are painted, in the row font of
// either preference: scrolled to its end the list shows its last element,
// and selecting an element far down scrolls its row into view. With the
// Varlen preference (taller Arial Narrow rows) the range once stopped some
// hundred elements short of the end.
TEST_F(Perimetre, ScrollingReachesTheLastRowInEitherFont) {
  for (const bool varlen : {false, true}) {
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen ? -1 : 0;
    while (calque()->count() > 0) calque()->atfree(calque()->count() - 1);
    for (int k = 0; k < 300; ++k) carre(0, k * 100, 1440);
    p()->Regler_lascensseur();
    SetScrollPos(p()->hwindow, SB_VERT, 0x7FFFFFFF, FALSE);  // clamped to the end
    textes();
    const TRect& dernier = calque()->forme(299)->rect_designation;
    EXPECT_GE(dernier.top, 0) << varlen;
    EXPECT_LE(dernier.bottom, 600) << varlen;

    SetScrollPos(p()->hwindow, SB_VERT, 0, FALSE);
    calque()->vide_selection();
    calque()->Ajoute_un_index(250);
    p()->Actualise_la_selection();
    textes();
    const TRect& choisi = calque()->forme(250)->rect_designation;
    EXPECT_GE(choisi.top, 0) << varlen;
    EXPECT_LE(choisi.bottom, 600) << varlen;
  }
}

// The selection refresh brings the selected row into view, except while the
// broom sweeps: the list then stays under the pointer and only repaints.
TEST_F(Perimetre, WhileTheBroomSweepsTheRefreshLeavesTheListWhereItIs) {
  for (int k = 0; k < 300; ++k) carre(0, k * 100, 1440);
  twpanel_perimetre* panneau = p();
  ASSERT_EQ(wpanel_perimetre, panneau);
  ASSERT_NE(Disque_window->window_outils, nullptr);
  Ttool_drawing& outils = *Disque_window->window_outils;
  TOutils* avant = outils.actif;
  Toutil_balais balai(nullptr, 0, 0, 0, 0, 0, 0);
  const LongBool interrupteur = Disque_window->panel_perimeter;
  Disque_window->panel_perimeter = -1;
  calque()->vide_selection();
  calque()->Ajoute_un_index(250);
  for (const bool balaie : {true, false}) {
    panneau->Regler_lascensseur();
    SetScrollPos(panneau->hwindow, SB_VERT, 0, FALSE);
    outils.actif = balaie ? static_cast<TOutils*>(&balai) : avant;
    Rafraichir_les_panneaux_de_mesure();
    EXPECT_EQ(GetScrollPos(panneau->hwindow, SB_VERT) == 0, balaie) << balaie;
  }
  outils.actif = avant;
  Disque_window->panel_perimeter = interrupteur;
}

TEST_F(Perimetre, ClicksSelectToggleAndFold) {
  for (int k = 0; k < 8; ++k) carre(k * 2000, 0, 1440);
  auto* g = new tforme_groupe(0, 0, 100, 100);
  calque()->metalist::insert(g);
  textes();  // the rectangles of the rows
  auto milieu = [&](int k) {
    const TRect& r = calque()->forme(k)->rect_designation;
    return (r.top + r.bottom) / 2;
  };
  // x 31: the eye toggles the visibility only.
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(31, milieu(1)));
  EXPECT_FALSE(calque()->forme(1)->visible);
  EXPECT_EQ(calque()->count_sel(), 0);
  // x 32 selects; Shift extends from the one selected element.
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(32, milieu(2)));
  EXPECT_TRUE(calque()->Cet_element_est_selected(2));
  tenir(VK_SHIFT);
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(60, milieu(6)));
  lacher(VK_SHIFT);
  EXPECT_EQ(calque()->count_sel(), 5);
  // Ctrl removes a selected element, adds another.
  tenir(VK_CONTROL);
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(60, milieu(3)));
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(60, milieu(7)));
  lacher(VK_CONTROL);
  EXPECT_FALSE(calque()->Cet_element_est_selected(3));
  EXPECT_TRUE(calque()->Cet_element_est_selected(7));
  // A plain click on a group folds it.
  SendMessageA(p()->hwindow, WM_LBUTTONDOWN, 0, point(60, milieu(8)));
  EXPECT_TRUE(g->plier);
}

TEST_F(Perimetre, ImageRowsAndThumbnail) {
  Tforme_TBitMap* un = image(1, 1);
  un->nom_de_l_image = "C:\\Photos\\Vacances\\Ete\\plage.jpg";
  calque()->metalist::insert(un);
  const std::vector<std::string> t = textes();
  EXPECT_THAT(t[0], HasSubstr(" Image d'une résolution=1x1=1 Pixel"));
  EXPECT_THAT(t[0], ::testing::EndsWith("Pixel"));
  EXPECT_EQ(t[1], "Path=C:\\Photos\\Vacances\\Ete\\");
  un->nom_de_l_image = "/home/lea/Photos/plage.jpg";
  EXPECT_EQ(textes()[1], "Path=/home/lea/Photos/");
  // Thumbnails: folded 5 rows limited to a third of the width; portrait
  // with shown lines; a tall landscape one.
  EXPECT_EQ(Taille_de_la_vignette(4000, 3000, 300, 20, 6, true).cx, 100);
  EXPECT_EQ(Taille_de_la_vignette(4000, 3000, 300, 20, 6, true).cy, 75);
  EXPECT_EQ(Taille_de_la_vignette(3000, 4000, 500, 20, 6, false).cx, 120);
  const SIZE haute = Taille_de_la_vignette(1000, 900, 500, 20, 6, false);
  EXPECT_EQ(haute.cy, 4 * 20 + 60);
}

// An unfolded group whose heading has scrolled above the panel still
// shows the members that stand inside it.
TEST_F(Perimetre, MembersOfAGroupScrolledAboveStillShow) {
  auto* g = new tforme_groupe(0, 0, 100, 100);
  for (int k = 0; k < 40; ++k) g->groupe->insert(new tforme_groupe(0, 0, 10, 10));
  calque()->metalist::insert(g);
  textes();  // a first pass measures the rows
  p()->Regler_lascensseur();
  SetScrollPos(p()->hwindow, SB_VERT, 400, FALSE);
  ASSERT_EQ(GetScrollPos(p()->hwindow, SB_VERT), 400);
  std::int32_t membres = 0;
  for (const std::string& t : textes())
    if (t.rfind("N°", 0) == 0) ++membres;
  EXPECT_GT(membres, 5);
}

TEST_F(Perimetre, ReportOfEveryLayer) {
  auto* g = new tforme_groupe(0, 0, 100, 100);
  calque()->metalist::insert(g);
  carre(0, 0, 1440);
  carre(2000, 0, 1440);
  // The two squares go into the group.
  for (int k = 2; k >= 1; --k) {
    node* e = calque()->at(k);
    calque()->list->SetOwnsObjects(false);
    calque()->list->Extract(e);
    calque()->list->SetOwnsObjects(true);
    g->groupe->insert(e);
  }
  g->calcul();
  const std::string r = Rapport_des_mesures(GetTickCount());
  EXPECT_THAT(r, HasSubstr(" Il contient 1 élément de type «Grouper»\r\n"));
  EXPECT_THAT(r, HasSubstr("N°1 Surface du groupe = "));
  EXPECT_THAT(r, HasSubstr(" mm² Nb élement(s)=2\r\n"));
  EXPECT_THAT(r, HasSubstr("N°2\tCarré \tSurface = \t645\tmm²\r\n"));
  EXPECT_THAT(r, HasSubstr("N°3\tCarré \tSurface = \t645\tmm²\r\n"));
  EXPECT_THAT(r, HasSubstr("Nombre de groupe = 1\r\n"));
  // It ends with the main window's title.
  EXPECT_THAT(r, ::testing::EndsWith("\r\nZizire\r\n"));
  EXPECT_EQ(Ligne_du_temps_d_execution(1), "Temps d'exécution = 1 milliseconde");
  EXPECT_EQ(Ligne_du_temps_d_execution(2), "Temps d'exécution = 2 millisecondes");
  // An open polyline keeps its number and its length in millimetres.
  dessin()->list_calque->Add(new TCalque("Second"));
  dessin()->index_actif = 1;
  polyligne(0, 0);
  const std::string r2 = Rapport_des_mesures(GetTickCount());
  EXPECT_THAT(r2, HasSubstr("N°4\tPérimètre = \t\t\t\t76\tmm\r\n"));
  // The middle click puts it on the clipboard and says so (8296).
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  SendMessageA(p()->hwindow, WM_MBUTTONDOWN, 0, 0);
  EXPECT_THAT(texte_du_presse_papier(), HasSubstr("La dénomination de ce calque est \"Second\""));
}

// The report as another program reads it from the desktop clipboard: a
// child run under a virtual X server on the SDL back end copies it with
// the middle click and `xclip -o` reads it back while the child serves it.
// The drawing is the group of two squares and a second layer's polyline;
// the time, the date and the title lines vary and are left out.
std::string sans_lignes_variables(const std::string& t) {
  std::istringstream in(t);
  std::string l, out;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("Temps d'exécution", 0) == 0) continue;
    out += l + "\n";
  }
  // The two last lines are the date and the window's title.
  for (int k = 0; k < 2 && !out.empty(); ++k) {
    out.pop_back();
    const std::size_t n = out.rfind('\n');
    out = n == std::string::npos ? "" : out.substr(0, n + 1);
  }
  return out;
}

CHILD_TEST(PerimetreBureau, XclipChild) {
  struct Local : Perimetre {
    void TestBody() override {}
    void lancer() {
      SetUp();
      auto* g = new tforme_groupe(0, 0, 100, 100);
      calque()->metalist::insert(g);
      carre(0, 0, 1440);
      carre(2000, 0, 1440);
      for (int k = 2; k >= 1; --k) {
        node* e = calque()->at(k);
        calque()->list->SetOwnsObjects(false);
        calque()->list->Extract(e);
        calque()->list->SetOwnsObjects(true);
        g->groupe->insert(e);
      }
      g->calcul();
      dessin()->list_calque->Add(new TCalque("Second"));
      dessin()->index_actif = 1;
      polyligne(0, 0);
      platform::script_answer(platform::ScriptedAnswer::button(IDOK));
      SendMessageA(p()->hwindow, WM_MBUTTONDOWN, 0, 0);
      // xclip asks this process for the text: keep serving while it reads.
      std::string lu;
      auto xclip = std::async(std::launch::async, [&lu] {
        return test_support::run_program({"xclip", "-o", "-selection", "clipboard"}, {}, 30, &lu);
      });
      EXPECT_TRUE(test_support::wait_until(
          [&] { return xclip.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; },
          [] { vue::pomper(); }));
      ASSERT_EQ(xclip.get(), 0) << lu;
      const char* sortie = std::getenv("ZIZIRE_RAPPORT_DIR");
      if (sortie != nullptr) std::ofstream(std::string(sortie) + "/rapport.txt", std::ios::binary) << lu;
      std::ifstream f(std::string(ZIZIRE_TEST_DATA) + "/panels/rapport_des_mesures.txt", std::ios::binary);
      ASSERT_TRUE(f) << "tests/data/panels/rapport_des_mesures.txt";
      const std::string attendu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      EXPECT_EQ(sans_lignes_variables(lu), attendu) << lu;
      TearDown();
    }
  } local;
  local.lancer();
}

TEST(PerimetreBureau, TheReportReadBackWithXclip) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xclip");
  const std::string dossier = test_support::fresh_folder("zizire-rapport-xclip");
  ASSERT_FALSE(dossier.empty());
  std::ofstream(dossier + "/lsan.supp", std::ios::binary) << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  const int rc = test_support::run_child({"xvfb-run", "-a"}, "PerimetreBureau.XclipChild",
                                         {{"ZIZIRE_BACKEND", "sdl"},
                                          {"ZIZIRE_RAPPORT_DIR", dossier},
                                          {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}},
                                         dossier);
  EXPECT_EQ(rc, 0) << "the report read back is in " << dossier;
  if (rc == 0) {
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
  }
}

}  // namespace
