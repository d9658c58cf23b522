// The line tool's constructions driven through the drawing window at zoom 1
// and origin 0 (15 twips a pixel): placement mode (new lines, extensions,
// guides), the line turned into a rectangle, the electrical symbols, the
// point symbols of a click and the gradient picture.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/dialogues_outils_fwd.h"
#include "dialogs/logometre.h"  // logometre_ouvert
#include "dialogs/placer_segment.h"
#include "foundation/k_derodez.h"
#include "foundation/uregedit.h"  // the logometer preference
#include "model/garde_des_outils.h"
#include "model/guides.h"
#include "model/tool_defaults.h"  // Outils_de_premier_depart
#include "platform/base/surface.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/win/test_api.h"
#include "support/checkers.h"  // lire
#include "support/temp_folder.h"
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/outil_dessin.h"
#include "view/outils_fixture.h"
#include "foundation/kv_ini.h"  // compatibilite_des_fichiers
#include "model/col_plan.h"  // save_inkscape

namespace {

using Noeuds = std::vector<TPoint>;

// Every node of a path in order, closing nodes included, absolute twips.
Noeuds tous_les_noeuds(Tforme_dessin* f) {
  Noeuds r;
  for (std::int32_t i = 0; i < f->Get_elements()->count(); ++i) {
    auto* n = dynamic_cast<TestNode*>(f->Get_elements()->at(i));
    if (n != nullptr) r.push_back(TPoint{f->x + n->x, f->y + n->y});
  }
  return r;
}

class OutilLigne : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    unite_ = unite_affichage;
    unite_affichage = t_coordonne(4);
    ppr.Rec_Ligne_Symbole = Trec_Ligne_Symbole{};
    ppr.Rec_Ligne_Symbole.bool_ligne_et_symbole = -1;
    calque()->FreeAll();
    platform::clear_recorded_beeps();
  }
  void TearDown() override {
    unite_affichage = unite_;
    OutilsTest::TearDown();
  }
  void placement(std::int32_t angle, std::int32_t longueur) {
    Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
    o.bool_ligne_et_symbole = 0;
    o.bool_placement = -1;
    o.place_angle = angle;
    o.place_edit_longeur = longueur;
  }
  // The placement window opens over the drawing window, where the preview
  // stops: a first hover beside it makes it, then it goes aside.
  void fenetre_de_placement_a_l_ecart(Toutil_ligne* t) {
    souris(&TDisque_window_base::WMMousemove, 5, 5);
    ASSERT_TRUE(Placer_visu_vivant(t->placer_Visu));
    RECT r{};
    GetWindowRect(t->placer_Visu->hwindow, &r);
    MoveWindow(t->placer_Visu->hwindow, 420, 0, r.right - r.left, r.bottom - r.top, TRUE);
  }
  t_coordonne unite_{};
};

TEST_F(OutilLigne, PlacementDropsALineThenExtendsTheSelectedOne) {
  placement(0, 500);  // 2835 twips, halves of 1417.5 rounded to even
  Toutil_ligne* t = choisir<Toutil_ligne>();
  fenetre_de_placement_a_l_ecart(t);
  souris(&TDisque_window_base::WMMousemove, 100, 100);  // the preview
  EXPECT_TRUE(t->deja_depla);
  EXPECT_EQ(t->place_point, (TPoint{1500, 1500}));
  EXPECT_TRUE(Placer_visu_vivant(t->placer_Visu));
  geste({100, 100}, {});
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{82, 1500}, {2918, 1500}}));
  EXPECT_EQ(dernier_libelle(), "Placer une ligne");
  EXPECT_FALSE(t->deja_depla);
  // Selected, the line grows by the same vector when E0 falls on its end.
  calque()->select_dernier();
  souris(&TDisque_window_base::WMMousemove, 289, 100);
  geste({289, 100}, {});  // (4335, 1500): E0 = 2917.5, rounded to 2918
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{82, 1500}, {2918, 1500}, {5752, 1500}}));
  EXPECT_EQ(dernier_libelle(), "L'extension de la ligne");
  // A segment elsewhere is a new line.
  souris(&TDisque_window_base::WMMousemove, 100, 180);
  geste({100, 180}, {});
  EXPECT_EQ(calque()->count(), 2);
  // Leaving placement mode hides the window at the next hover.
  ppr.Rec_Ligne_Symbole.bool_placement = 0;
  ppr.Rec_Ligne_Symbole.bool_ligne_et_symbole = -1;
  souris(&TDisque_window_base::WMMousemove, 50, 50);
  EXPECT_FALSE(IsWindowVisible(t->placer_Visu->hwindow));
}

// The pointer over the placement window (lying on the drawing window)
// stops the preview and lets the capture go, so that window takes the
// clicks; back on the drawing window the preview starts again.
TEST_F(OutilLigne, ThePlacementPreviewLetsGoOverAnotherWindow) {
  placement(0, 500);
  Toutil_ligne* t = choisir<Toutil_ligne>();
  souris(&TDisque_window_base::WMMousemove, 5, 5);
  ASSERT_TRUE(Placer_visu_vivant(t->placer_Visu));
  ASSERT_TRUE(t->deja_depla);
  ASSERT_EQ(GetCapture(), hwnd());
  RECT r{};
  GetWindowRect(t->placer_Visu->hwindow, &r);
  POINT dessus{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ASSERT_EQ(WindowFromPoint(dessus), t->placer_Visu->hwindow) << "the placement window must lie on the drawing";
  ScreenToClient(hwnd(), &dessus);
  souris(&TDisque_window_base::WMMousemove, dessus.x, dessus.y);
  EXPECT_FALSE(t->deja_depla);
  EXPECT_FALSE(t->place_capture);
  EXPECT_NE(GetCapture(), hwnd());
  // Back over the drawing, beside the placement window.
  souris(&TDisque_window_base::WMMousemove, 5, 5);
  EXPECT_TRUE(t->deja_depla);
  EXPECT_EQ(GetCapture(), hwnd());
  ReleaseCapture();
}

TEST_F(OutilLigne, PlacementMakesTheGuidesItIsAskedFor) {
  struct Cas {
    const char* quoi;
    std::int32_t angle;
    bool perpendiculaire;
    std::int32_t verticales, horizontales, angulaires;
  };
  const Cas cas[] = {
      {"along a horizontal line", 0, false, 0, 1, 0},
      {"across a horizontal line: at its two ends", 180, true, 2, 0, 0},
      {"along a vertical line", 90, false, 1, 0, 0},
      {"across a vertical line", 270, true, 0, 2, 0},
      {"any other direction: an angled guide", 45, false, 0, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    twmsg& w = fenetre->wmsg;
    w.colec_guide_verticale->DeleteAll();
    w.colec_guide_horizontale->DeleteAll();
    w.colec_guide_anglulaire->DeleteAll();
    placement(c.angle, 300);
    ppr.Rec_Ligne_Symbole.check_guide = -1;
    ppr.Rec_Ligne_Symbole.check_guide_perpendiculaire = c.perpendiculaire ? -1 : 0;
    choisir<Toutil_ligne>();
    geste({150, 120}, {});
    platform::run_until_idle();
    EXPECT_EQ(w.colec_guide_verticale->count(), c.verticales);
    EXPECT_EQ(w.colec_guide_horizontale->count(), c.horizontales);
    EXPECT_EQ(w.colec_guide_anglulaire->count(), c.angulaires);
  }
}

TEST_F(OutilLigne, PlacementWindowDirectionCommands) {
  struct Cas {
    std::int32_t commande, avant, apres;
  };
  const Cas cas[] = {{610, 30, 180}, {613, 30, 270}, {701, 30, 35}, {705, 30, 15}, {706, 30, 45}, {711, 30, 29},
                     {801, 30, 150}, {802, 30, 330}, {802, 0, 0}, {803, 30, 210}, {803, 270, 90}, {999, 30, 30}};
  for (const Cas& c : cas)
    EXPECT_EQ(TW_placer_Visu::Direction_apres(c.commande, c.avant), c.apres) << c.commande << " from " << c.avant;
}

// The placement window through its own messages: it opens showing the
// record, its direction buttons (a picture button's click too), its two
// "Set" buttons and its edits' spins set the record the segments use.
TEST_F(OutilLigne, ThePlacementWindowSetsTheDirectionAndTheLength) {
  placement(30, 700);
  Toutil_ligne* t = choisir<Toutil_ligne>();
  fenetre_de_placement_a_l_ecart(t);
  platform::run_until_idle();
  auto* w = dynamic_cast<TW_placer_Visu*>(t->placer_Visu);
  ASSERT_NE(w, nullptr);
  HWND h = w->hwindow;
  auto texte = [h](int id) {
    char b[32] = {};
    GetDlgItemTextA(h, id, b, sizeof b);
    return std::string(b);
  };
  EXPECT_EQ(texte(200), "30");
  EXPECT_EQ(texte(201), "700");
  const Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  SendMessageA(h, WM_COMMAND, 612, 0);
  EXPECT_EQ(o.place_angle, 90);
  EXPECT_EQ(texte(200), "90");
  SendMessageA(h, WM_COMMAND, 802, 0);
  EXPECT_EQ(o.place_angle, 270);
  // The picture button "0°": pressed and released over itself.
  HWND zero = GetDlgItem(h, 611);
  SendMessageA(zero, WM_LBUTTONDOWN, MK_LBUTTON, LPARAM((3 << 16) | 3));
  SendMessageA(zero, WM_LBUTTONUP, 0, LPARAM((3 << 16) | 3));
  platform::run_until_idle();
  EXPECT_EQ(o.place_angle, 0);
  // The two "Set" buttons.
  SetDlgItemTextA(h, 200, "45");
  SendMessageA(h, WM_COMMAND, 203, 0);
  EXPECT_EQ(o.place_angle, 45);
  EXPECT_EQ(w->angle_visu_sur_main->angle, 45);
  SetDlgItemTextA(h, 201, "1000");
  SendMessageA(h, WM_COMMAND, 202, 0);
  EXPECT_EQ(o.place_edit_longeur, 1000);
  EXPECT_EQ(w->lenght->length, 1000);
  // A spin of either edit.
  w->edit_definir_angle->Set_num_value(60, false, -1);
  EXPECT_EQ(o.place_angle, 60);
  w->edit_definir_distance->Set_num_value(300, false, -1);
  EXPECT_EQ(o.place_edit_longeur, 300);
  // The next segment follows: 300 tenths of a millimetre at 60 degrees.
  souris(&TDisque_window_base::WMMousemove, 100, 100);
  TPoint e0, e1;
  t->extremites_du_segment(e0, e1);
  EXPECT_NEAR(std::hypot(double(e1.x - e0.x), double(e1.y - e0.y)), 1701, 2);
  EXPECT_LT(e1.y, e0.y) << "60 degrees goes up the page";
  ReleaseCapture();
}

// The placement window's length gauge: hovering with Ctrl gives a multiple
// of 100, a click takes the hovered length into the record, and a release
// over the direction dial, never pressed, still tells the window to take
// the dial's angle; that dial, not the shadow's, has no light disc.
TEST_F(OutilLigne, TheLengthGaugeTakesTheHoveredLengthAndTheDialAlwaysTellsItsRelease) {
  placement(30, 700);
  Toutil_ligne* t = choisir<Toutil_ligne>();
  fenetre_de_placement_a_l_ecart(t);
  platform::run_until_idle();
  auto* w = dynamic_cast<TW_placer_Visu*>(t->placer_Visu);
  ASSERT_NE(w, nullptr);
  HWND jauge = w->lenght->hwindow;
  RECT r{};
  GetClientRect(jauge, &r);
  ASSERT_GT(r.right, 20);
  const std::int32_t milieu = r.right / 2 + 1;  // 3000 x / w lies just past 1500
  SendMessageA(jauge, WM_MOUSEMOVE, 0, MAKELPARAM(milieu, 5));
  EXPECT_NE(w->lenght->length_survoller % 100, 0) << "without Ctrl the exact value";
  SendMessageA(jauge, WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(milieu, 5));
  EXPECT_EQ(w->lenght->length_survoller, 1500);
  EXPECT_EQ(w->lenght->length, 700) << "a hover alone sets nothing";
  SendMessageA(jauge, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(milieu, 5));
  platform::run_until_idle();
  EXPECT_EQ(w->lenght->length, 1500);
  EXPECT_EQ(ppr.Rec_Ligne_Symbole.place_edit_longeur, 1500);
  // Leaving the gauge lets the mouse go.
  SendMessageA(jauge, WM_MOUSEMOVE, 0, MAKELPARAM(r.right + 30, 5));
  EXPECT_NE(GetCapture(), jauge);
  w->angle_visu_sur_main->angle = 120;
  SendMessageA(w->angle_visu_sur_main->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  platform::run_until_idle();
  EXPECT_EQ(ppr.Rec_Ligne_Symbole.place_angle, 120);
  // A dial outside the shadow dialog shows no light disc.
  InvalidateRect(w->angle_visu_sur_main->hwindow, nullptr, FALSE);
  platform::run_until_idle();
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(w->angle_visu_sur_main->hwindow, s));
  int jaunes = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.get(x, y) == platform::pixel_from_colorref(0x00FFFF)) ++jaunes;
  EXPECT_EQ(jaunes, 0);
}

TEST_F(OutilLigne, ARectangleLineIsAClosedOutlineOfTheSetWidth) {
  // 100 tenths of a millimetre: 567 twips, f = 283.5, halves to even.
  auto* f = new Tforme_dessin(0, 0);
  f->Get_elements()->add_ligne(1000, 0);
  f->calcul();
  Toutil_ligne::Ligne_en_rectangle(f, 567 / 2.0);
  EXPECT_EQ(tous_les_noeuds(f),
            (Noeuds{{0, 0}, {0, -284}, {1000, -284}, {1000, 0}, {1000, 284}, {0, 284}, {0, 0}}));
  delete f;
  // Through the tool: a drag of the line becomes the outline.
  ppr.Rec_Ligne_Symbole.bool_ligne_et_symbole = 0;
  ppr.Rec_Ligne_Symbole.Radio_ligne_rectangle = -1;
  ppr.Rec_Ligne_Symbole.edit_taille_du_rectangle = 100;
  choisir<Toutil_ligne>();
  geste({20, 20}, {{40, 20}, {80, 20}});
  EXPECT_EQ(tous_les_noeuds(derniere()).size(), 7u);
}

TEST_F(OutilLigne, TheElectricalSymbolSitsInTheMiddleOfTheLine) {
  auto ligne = [] {
    auto* f = new Tforme_dessin(0, 0);
    f->Get_elements()->add_ligne(2000, 0);
    f->calcul();
    return f;
  };
  auto tire = [](Tforme_dessin* f) { return dynamic_cast<TestNode*>(f->Get_elements()->at(1)); };
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  o.circulaire = -1;
  Tforme_dessin* f = ligne();
  Toutil_ligne::Symbole_sur_la_ligne(f, tire(f), 300);
  // Wire to A, (M), wire from B, then the circle about M.
  EXPECT_EQ(tous_les_noeuds(f), (Noeuds{{0, 0}, {700, 0}, {1000, 0}, {1300, 0}, {2000, 0}, {2000, 0},
                                        {1000, 0}, {1000, 300}, {1000, 300}}));
  EXPECT_NE(dynamic_cast<cercleNode*>(f->Get_elements()->at(7)), nullptr);
  delete f;
  o.circulaire = 0;
  o.rectangulaire = -1;
  f = ligne();
  Toutil_ligne::Symbole_sur_la_ligne(f, tire(f), 300);
  const Noeuds r = tous_les_noeuds(f);
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[6], (TPoint{700, -125}));  // A + h across, h = 300 / 2.4
  EXPECT_EQ(r[8], (TPoint{1300, 125}));
  delete f;
  // A symbol wider than the line (k < 0): A and B change sides, still built.
  o.rectangulaire = 0;
  o.rect_arrondi = -1;
  f = ligne();
  Toutil_ligne::Symbole_sur_la_ligne(f, tire(f), 1500);
  EXPECT_EQ(tous_les_noeuds(f)[1], (TPoint{-500, 0}));
  EXPECT_EQ(tous_les_noeuds(f)[3], (TPoint{2500, 0}));
  EXPECT_GT(f->Get_elements()->count(), 10);
  delete f;
}

// A line drawn with a symbol on it is three rings (two pieces of wire and
// the symbol); its SVG path gives each ring its start (M) and its close (z),
// every command with its own number of points. The rings' starts were taken
// for curve points and the close nodes skipped: "C" commands short of their
// points, and SVG readers drew nothing of the line.
TEST_F(OutilLigne, ALineWithASymbolIsValidSvgPathData) {
  const test_support::TempFolder dossier{"symbole-svg"};
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  const struct {
    const char* quoi;
    LongBool Trec_Ligne_Symbole::*symbole;
    std::size_t lignes;  // " L " commands: one for each wire, the symbol's sides
  } cas[] = {{"Rectangulaire", &Trec_Ligne_Symbole::rectangulaire, 5}, {"Boite à flèches", &Trec_Ligne_Symbole::boite_a_fleche, 7}};
  const std::string p = "-?[0-9.]+,-?[0-9.]+";
  const std::regex donnees("M " + p + "( L " + p + "| C " + p + " " + p + " " + p + "| M " + p + "| z)*");
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    calque()->FreeAll();
    o = Trec_Ligne_Symbole{};
    o.bool_ligne_et_symbole = -1;
    o.enable_symbole = -1;
    o.taille_symbole = 200;
    o.*k.symbole = -1;
    choisir<Toutil_ligne>();
    geste({40, 100}, {{120, 100}, {240, 100}});
    ASSERT_EQ(calque()->count(), 1);
    derniere()->set_name("symbole");
    const std::string fichier = dossier.path() + "/symbole.svg";
    ASSERT_TRUE(dessin()->save_inkscape(hwnd(), platform::to_windows_path(fichier), nullptr, false));
    const std::string svg = test_support::lire(fichier);
    const std::size_t id = svg.find("id=\"symbole\"");
    ASSERT_NE(id, std::string::npos) << svg.substr(0, 2000);
    const std::size_t d = svg.rfind("d=\"", id);
    ASSERT_NE(d, std::string::npos);
    std::string chemin = svg.substr(d + 3, svg.find('"', d + 3) - d - 3);
    chemin = std::regex_replace(chemin, std::regex(" +"), " ");
    chemin = std::regex_replace(chemin, std::regex("z"), " z");
    chemin = std::regex_replace(chemin, std::regex(" +"), " ");
    while (!chemin.empty() && chemin.back() == ' ') chemin.pop_back();
    EXPECT_TRUE(std::regex_match(chemin, donnees)) << chemin;
    auto combien = [&chemin](const char* mot) {
      std::size_t n = 0;
      for (std::size_t q = chemin.find(mot); q != std::string::npos; q = chemin.find(mot, q + 1)) ++n;
      return n;
    };
    EXPECT_EQ(combien(" M ") + 1, 3u) << chemin;  // three rings
    EXPECT_EQ(combien(" z"), 3u) << chemin;
    EXPECT_EQ(combien(" L "), k.lignes) << chemin;
    EXPECT_EQ(combien(" C "), 0u) << chemin;
  }
}

TEST_F(OutilLigne, AClickPlacesTheChosenPointSymbol) {
  // The window shown, as in the program: the tools hear an undo replacing
  // the drawing they hold elements of.
  Disque_window = fenetre.get();
  struct Oublier {
    ~Oublier() { Disque_window = nullptr; }
  } oublier;
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  struct Cas {
    const char* quoi;
    LongBool Trec_Ligne_Symbole::*choix;
    std::int32_t formes;
    std::size_t noeuds;
  };
  const Cas cas[] = {
      {"plus: a point", &Trec_Ligne_Symbole::radio_croix, 1, 1},
      {"flag: a pole and its flag", &Trec_Ligne_Symbole::radio_drapeau, 1, 4},
      {"target: a point and a circle", &Trec_Ligne_Symbole::radio_viseur, 2, 0},
      {"cross: two strokes", &Trec_Ligne_Symbole::radio_deux_diagonales, 2, 2},
      {"lozenge", &Trec_Ligne_Symbole::radio_losange, 1, 5},
      {"square lozenge", &Trec_Ligne_Symbole::radio_carreau, 1, 5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    calque()->FreeAll();
    calque()->vide_selection();
    o.radio_croix = o.radio_drapeau = o.radio_viseur = o.radio_deux_diagonales = o.radio_losange = 0;
    o.radio_carreau = 0;
    o.*c.choix = -1;
    choisir<Toutil_ligne>();
    // A line first: the symbol's undo step must take the symbol alone.
    geste({10, 100}, {{30, 100}, {50, 100}});
    ASSERT_EQ(calque()->count(), 1);
    const Noeuds ligne = noeuds(derniere());
    const std::int32_t pas = pas_d_annulation();
    geste({96, 192}, {});
    ASSERT_EQ(calque()->count(), 1 + c.formes);
    if (c.noeuds != 0) {
      EXPECT_EQ(noeuds(derniere()).size(), c.noeuds);
    }
    // One step each (in twips the point's label is the bare action).
    EXPECT_EQ(pas_d_annulation(), pas + 1);
    EXPECT_EQ(dernier_libelle(), "Placer un point");
    commande(kCmdAnnuler);
    ASSERT_EQ(calque()->count(), 1);
    EXPECT_EQ(noeuds(derniere()), ligne);
    commande(kCmdRefaire);
    EXPECT_EQ(calque()->count(), 1 + c.formes);
  }
  // The point's undo label in inches; the selection is left empty.
  unite_affichage = t_coordonne(2);
  calque()->FreeAll();
  o.radio_losange = 0;
  o.radio_croix = -1;
  geste({96, 192}, {});
  EXPECT_STREQ(derniere()->name, "Point");
  EXPECT_EQ(dernier_libelle(), "Point x = 1 y = 2 Pouce");
  EXPECT_EQ(calque()->count_sel(), 0);
  // In metres, with two decimals (a whole number of metres would read 0).
  unite_affichage = t_coordonne(1);
  geste({96, 192}, {});
  std::string metres = dernier_libelle();
  for (char& c : metres)
    if (c == ',') c = '.';
  EXPECT_EQ(metres, "Point x = 0.03 y = 0.05 mètre");
}

// A point placed by a click keeps its name, colour and width through a save
// and a reopen, in both forms: the text form's one-line path once ended at
// its start, without the "}" and the fields after it.
TEST_F(OutilLigne, APointKeepsItsNameAndColourThroughASaveAndAReopen) {
  const test_support::TempFolder dossier{"points"};
  // The tools a user starts with (round line ends, plain lines).
  const Garde_des_outils outils;
  Outils_de_premier_depart();
  const bool compatibilite = compatibilite_des_fichiers;
  compatibilite_des_fichiers = false;
  ppr.Rec_Ligne_Symbole.radio_croix = -1;
  const std::uint32_t couleur_avant = couleur_pinceau_courante;
  couleur_pinceau_courante = 0x0000FF;
  for (const char* nom : {"points.ato", "points.bio"}) {
    SCOPED_TRACE(nom);
    calque()->FreeAll();
    choisir<Toutil_ligne>();
    geste({96, 192}, {});
    ASSERT_EQ(calque()->count(), 1);
    const Tforme_dessin* point = derniere();
    ASSERT_STREQ(point->name, "Point");
    const std::uint32_t couleur = point->couleur_pinceau;
    const std::int32_t epaisseur = point->epaisseur;
    const TPoint place{point->x, point->y};
    fenetre->Is_Dirty = true;
    ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(dossier / nom), false, true, false, true));
    calque()->FreeAll();
    Ouvrir_ce_fichier(*fenetre, dossier / nom);
    ASSERT_EQ(calque()->count(), 1);
    const Tforme_dessin* lu = derniere();
    ASSERT_NE(lu, nullptr);
    EXPECT_STREQ(lu->name, "Point");
    EXPECT_EQ(lu->couleur_pinceau, couleur);
    EXPECT_EQ(lu->epaisseur, epaisseur);
    EXPECT_EQ((TPoint{lu->x, lu->y}), place);
  }
  compatibilite_des_fichiers = compatibilite;
  couleur_pinceau_courante = couleur_avant;
}

TEST_F(OutilLigne, AGradientDragBecomesAPicture) {
  Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  o.bool_ligne_et_lineaire = -1;
  couleur_pinceau_courante = 0x0000FF;
  brosse_seconde_courante.lbColor = 0xFF0000;
  choisir<Toutil_ligne>();
  geste({20, 20}, {{40, 30}, {80, 50}});
  ASSERT_EQ(calque()->count(), 1);
  auto* image = dynamic_cast<Tforme_TBitMap*>(calque()->at(0));
  ASSERT_NE(image, nullptr);
  EXPECT_LE(image->rect.left, 300);
  EXPECT_GE(image->rect.right, 1200);
  EXPECT_LE(image->rect.top, 300);
  EXPECT_GE(image->rect.bottom, 750);
  EXPECT_EQ(dernier_libelle(), "Le gradient");
  EXPECT_EQ(calque()->count_sel(), 1);
  // A drag along one row spans no picture: the drawing stays as it was,
  // with no step.
  const std::int32_t pas = pas_d_annulation();
  geste({20, 100}, {{40, 100}, {80, 100}});
  EXPECT_EQ(calque()->count(), 1);
  EXPECT_EQ(pas_d_annulation(), pas);
}

// A click whose desktop also reports the pointer at the press point makes
// no line: only the chosen point symbol, with its one step.
TEST_F(OutilLigne, AClickWithAMoveReportedInPlaceMakesNoLine) {
  choisir<Toutil_ligne>();
  const std::int32_t pas = pas_d_annulation();
  geste({40, 40}, {{40, 40}});
  EXPECT_EQ(calque()->count(), 0);
  EXPECT_EQ(pas_d_annulation(), pas);
  ppr.Rec_Ligne_Symbole.radio_croix = -1;
  geste({40, 40}, {{40, 40}});
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(noeuds(derniere()).size(), 1u);
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  // The first line drawn after those clicks is the first one.
  ppr.Rec_Ligne_Symbole.radio_croix = 0;
  geste({10, 100}, {{30, 100}, {50, 100}});
  ASSERT_EQ(calque()->count(), 2);
  EXPECT_STREQ(derniere()->name, "La ligne 1");
  // A click on the line's end point keeps its name.
  souris(&TDisque_window_base::WMMousemove, 50, 100);
  geste({50, 100}, {{50, 100}});
  EXPECT_EQ(noeuds(derniere()).size(), 2u);
  EXPECT_STREQ(derniere()->name, "La ligne 1");
}

// The logometer opens where the line tool is double-clicked, and an open
// one takes a later double click as its start, far down a large page too
// (past 32,767 twips).
TEST_F(OutilLigne, ADoubleClickStartsTheLogometerThereAndMovesItsStart) {
  RegWritePrivateProfileString("Préférence", "Logomètre", "Non");
  choisir<Toutil_ligne>();
  auto double_clic = [&](std::int32_t x, std::int32_t y) {
    geste({x, y}, {});
    souris(&TDisque_window_base::WMLBUTTONDBLCLK, x, y);
    souris(&TDisque_window_base::WMLBUTTONUP, x, y);
    platform::run_until_idle();
  };
  double_clic(40, 2300);  // (600, 34500)
  ASSERT_NE(logometre_ouvert, nullptr);
  EXPECT_EQ(logometre_ouvert->start_plot, (TPoint{600, 34500}));
  char texte[16] = {};
  RegGetPrivateProfileString("Préférence", "Logomètre", "", texte, 15);
  EXPECT_STREQ(texte, "Oui");
  double_clic(60, 2400);
  ASSERT_NE(logometre_ouvert, nullptr);
  EXPECT_EQ(logometre_ouvert->start_plot, (TPoint{900, 36000}));
  SendMessageA(logometre_ouvert->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_EQ(logometre_ouvert, nullptr);
  RegWritePrivateProfileString("Préférence", "Logomètre", "Non");
}

TEST_F(OutilLigne, ASecondRightClickWhileTheDialogIsOpenBeeps) {
  Toutil_ligne* t = choisir<Toutil_ligne>();
  t->bool_dial_open = true;
  t->right_clic(fenetre->wmsg);
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
}

}  // namespace
