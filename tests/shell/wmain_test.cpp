// The refresh services with and without windows, the time line's stops,
// the application object, the start-up, the random generator, the
// interface colours and the preference operations.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "foundation/uregedit.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/contnrs.h"
#include "platform/win/test_api.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "framework/toolbar.h"
#include "foundation/trec_pref.h"
#include "shell/wmain.h"
#include "foundation/wpreference.h"
#include "shell_fixture.h"
#include "view/disque_window.h"

namespace {

using shelltest::ShellTest;

// Checks the shell's refresh services, which reach the windows through callbacks held in
// wmain_services and depend on global window pointers and switches. A test sets those globals step
// by step, calls a service, then reads a counter, a list of recorded calls or a window's update
// region, so the order of the steps decides what is expected. Other tests cover who owns the
// window list and the time line's stops, and settings put in the store before the code that reads
// them runs. The random generator and the toolbar colours need no fixture.
class Wmain : public ShellTest {};

// Counts its destructions, as a time-line stop of the list would be freed.
struct Arret : TObject {
  // The counter is borrowed, not copied, so it must outlive the stop; that lets a test read the
  // count after the stop itself is gone.
  explicit Arret(int* compte) : compte_(compte) {}
  ~Arret() override { ++*compte_; }
  int* compte_;
};

TEST_F(Wmain, ServicesDoNothingWithoutWindows) {
  EXPECT_EQ(MainWindow_calque_actif(), nullptr);
  MainWindow_selection_changer();
  wmain_MainWindow_invalidate();
  Invalidate_les_panneaux();
  invalidate_toutes_les_fenetres_de_main();
  wmain_resize();
  Time_line_liberer_et_redessiner();
  Time_line_fixer_la_duree(10);

  // Installed services of an absent window are not called.
  int appels = 0;
  // Installing a callback is not enough: the resize and duration services also look for their
  // window, so the count stays 0 below.
  wmain_services.resize = [&appels](LongBool) { ++appels; };
  wmain_services.time_line_duree = [&appels](std::int32_t) { ++appels; };
  wmain_resize();
  Time_line_fixer_la_duree(10);
  EXPECT_EQ(appels, 0);

  // A batch mode makes no drawing window: its form answers the active layer.
  int couche = 0;
  // The address serves as an opaque token. The test compares the pointer and does not read through
  // it, so no real layer is needed.
  TCalque* calque = reinterpret_cast<TCalque*>(&couche);
  wmain_services.calque_actif = [calque]() { return calque; };
  EXPECT_EQ(MainWindow_calque_actif(), calque);
}

TEST_F(Wmain, ServicesReachTheWindowsThatExist) {
  int couche = 0;  // any address stands for the layer the services pass on
  TCalque* calque = reinterpret_cast<TCalque*>(&couche);
  TDisque_window dessin;  // a drawing window object whose window is not created
  // With this pointer set, the redraw service reaches its callback even though the object has no
  // window handle yet.
  Disque_window = &dessin;
  std::vector<std::string> appels;
  wmain_services.calque_actif = [calque]() { return calque; };
  wmain_services.redraw = [&appels](std::int32_t code) { appels.push_back("redraw " + std::to_string(code)); };
  wmain_services.selection_changer = [&appels] { appels.push_back("selection"); };
  wmain_services.redessiner_les_barres = [&appels] { appels.push_back("barres"); };
  wmain_services.resize = [&appels](LongBool r) { appels.push_back("resize " + std::to_string(r)); };

  EXPECT_EQ(MainWindow_calque_actif(), calque);
  wmain_MainWindow_invalidate();
  wmain_services.actualiser_les_dialogues_d_attributs = [&appels] { appels.push_back("dialogues"); };
  MainWindow_selection_changer();  // the main window is not open yet: nothing
  // Two switches act in turn: this one lets the selection and toolbar callbacks through, and
  // actualiser_les_dialogues then adds the attribute dialogues. That is why "selection", "barres"
  // appears twice below but "dialogues" once.
  fenetres_enfants_creees = true;
  MainWindow_selection_changer();  // the dialogs only while their switch is on
  actualiser_les_dialogues = true;
  MainWindow_selection_changer();
  wmain_resize();  // no main frame: nothing
  Tcadre_Window cadre;
  // The same resize call did nothing a moment ago; the main frame's pointer alone makes the
  // difference, and the callback receives -1, the LongBool form of true.
  cadre_Window = &cadre;
  wmain_resize();
  EXPECT_EQ(appels, (std::vector<std::string>{"redraw -1", "selection", "barres", "selection", "barres", "dialogues",
                                              "resize -1"}));
}

TEST_F(Wmain, PanelsAndWindowListAreInvalidated) {
  Tcadre_Window cadre;
  cadre.hwindow = fenetre(0, 0, 600, 400);
  HWND panneau = enfant(cadre.hwindow, 400, 0, 200, 400);
  TDisque_window dessin;
  dessin.hwindow = enfant(cadre.hwindow, 0, 0, 400, 400);
  cadre_Window = &cadre;
  Disque_window = &dessin;
  // Pending paints must be drained first, since new windows start with an update region and the
  // checks below could not tell it from an invalidation.
  platform::run_until_idle();
  RECT r;
  ASSERT_FALSE(GetUpdateRect(panneau, &r, FALSE));
  Invalidate_les_panneaux();
  EXPECT_TRUE(GetUpdateRect(panneau, &r, FALSE));
  EXPECT_TRUE(GetUpdateRect(dessin.hwindow, &r, FALSE));
  // Drained again, so that an update region found on the panel at the end could come only from the
  // window-list call.
  platform::run_until_idle();

  TApp_zizire app;
  ASSERT_NE(Window_list, nullptr);
  // The list refers to window objects it does not own, which is why the test may add the address
  // of a local object.
  EXPECT_FALSE(Window_list->OwnsObjects());
  HWND seule = fenetre(700, 0, 50, 50);
  platform::run_until_idle();
  SingletonWindowBase objet;
  objet.hwindow = seule;
  Window_list->Add(&objet);
  // A null entry must be stepped over, and the full-screen callback must still run once after it.
  Window_list->Add(nullptr);
  int plein_ecran = 0;
  wmain_services.redessiner_le_plein_ecran = [&plein_ecran] { ++plein_ecran; };
  invalidate_toutes_les_fenetres_de_main();
  EXPECT_TRUE(GetUpdateRect(seule, &r, FALSE));
  EXPECT_FALSE(GetUpdateRect(panneau, &r, FALSE));  // not in the list
  EXPECT_EQ(plein_ecran, 1);
}

TEST_F(Wmain, ApplicationObjectOwnsTheListNotItsObjects) {
  int detruits = 0;
  Arret garde(&detruits);
  {
    // The inner scope destroys the application object while garde is still alive. A list that
    // owned its entries would delete a local object here and raise the count.
    TApp_zizire app;
    Window_list->Add(&garde);
  }
  EXPECT_EQ(Window_list, nullptr);
  EXPECT_EQ(detruits, 0);
}

TEST_F(Wmain, TimeLineStops) {
  int liberes = 0;
  // The function takes ownership even when it cannot keep the stop; without the immediate release
  // the caller, who no longer holds a pointer, would leak it.
  Time_line_ajouter_un_arret(new Arret(&liberes));  // no list yet: freed at once
  EXPECT_EQ(liberes, 1);
  Time_line_ajouter_un_arret(nullptr);
  wmain_initialization();
  ASSERT_NE(Time_line_stops, nullptr);
  Time_line_ajouter_un_arret(new Arret(&liberes));
  Time_line_ajouter_un_arret(new Arret(&liberes));
  EXPECT_EQ(Time_line_stops->Count(), 2);

  int redessins = 0;
  std::int32_t duree = 0;
  wmain_services.time_line_redessiner = [&redessins] { ++redessins; };
  wmain_services.time_line_duree = [&duree](std::int32_t d) { duree = d; };
  // Freeing the stops does not depend on the window, but the redraw callback does. The count goes
  // from 1 to 3 here while redessins stays 0.
  Time_line_liberer_et_redessiner();  // no time line window: only the stops go
  EXPECT_EQ(liberes, 3);
  EXPECT_EQ(Time_line_stops->Count(), 0);
  EXPECT_EQ(redessins, 0);
  Time_line_instance = reinterpret_cast<TTime_line*>(&redessins);  // any non-nil reference
  // The running count of freed stops is 4 after the next release, and the stop added after that is
  // freed by wmain_finalization with the list, which gives 5.
  Time_line_ajouter_un_arret(new Arret(&liberes));
  Time_line_liberer_et_redessiner();
  Time_line_fixer_la_duree(7000);
  EXPECT_EQ(redessins, 1);
  EXPECT_EQ(duree, 7000);
  Time_line_ajouter_un_arret(new Arret(&liberes));
  wmain_finalization();
  EXPECT_EQ(Time_line_stops, nullptr);
  EXPECT_EQ(liberes, 5);
}

TEST_F(Wmain, StartUpReadsTheDarkSwitchAndTheUndoSlider) {
  renew_store();
  shell_startup();
  EXPECT_FALSE(interface_sombre);
  // The start-up must copy the stored undo count to the slider, or the preference dialogue would
  // begin with a position that disagrees with the value in use.
  EXPECT_EQ(trec_pref.scroll_nb_annuler.Position, trec_pref.int_nombre_d_annuler);
  EXPECT_NE(Time_line_stops, nullptr);
  shell_shutdown();
  EXPECT_EQ(Time_line_stops, nullptr);

  // The value is written before wmain_initialization because the switch is read there; writing it
  // later changes nothing until the next initialization.
  RegWritePrivateProfileString("Config Tool", "iv", "Oui");
  wmain_initialization();
  EXPECT_TRUE(interface_sombre);
  RegWritePrivateProfileString("Config Tool", "iv", "oui");  // exactly "Oui" only
  // Still false because nothing has been stored for it yet; the integer 1 written next turns it on
  // at the following initialization.
  EXPECT_FALSE(actualiser_les_dialogues);
  RegWritePrivateProfileInt("Zizire N°15", "Actualiser les dialogues", 1);
  wmain_initialization();
  EXPECT_FALSE(interface_sombre);
  EXPECT_TRUE(actualiser_les_dialogues);
  wmain_finalization();
}

TEST(Generateur, SeededSequencesRepeatAndStayInRange) {
  // Two objects with the same seed must advance in step, which shows that the sequence lives in
  // the object and not in shared state.
  TGenerateur_aleatoire a, b;
  a.Randomize(42);
  b.Randomize(42);
  std::set<int> vus;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.Random(10);
    EXPECT_EQ(x, b.Random(10));
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 10);
    vus.insert(x);
    const double r = a.Random();
    // The result is dropped on purpose: b has to make the same draw as a, or the next integer
    // comparison would use different places in the sequence.
    b.Random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  // With 2000 draws over ten values, a value that is missing points to a range error such as never
  // reaching 9.
  EXPECT_EQ(vus.size(), 10u);
  // A zero or negative bound has no valid range, so the answer is 0.
  EXPECT_EQ(a.Random(0), 0);
  EXPECT_EQ(a.Random(-5), 0);
}

TEST(Toolbar, InterfaceColours) {
  struct Case {
    int schema;
    COLORREF couleur;
  } cases[] = {{0, RGB(255, 255, 255)},   {1, RGB(255, 255, 255)}, {2, GetSysColor(COLOR_BTNFACE)},
               {3, RGB(220, 220, 255)},   {4, RGB(255, 220, 255)}, {5, RGB(220, 220, 220)},
               {6, RGB(255, 255, 220)},   {7, RGB(220, 255, 220)}, {8, GetSysColor(COLOR_BTNFACE)},
               {9, RGB(247, 220, 6)},     {10, RGB(207, 230, 253)}, {11, RGB(255, 255, 255)}};
  for (const Case& c : cases) {
    toolbar::couleur_de_l_interface = static_cast<std::uint8_t>(c.schema);
    EXPECT_EQ(toolbar::Get_color_de_l_interface(), c.couleur) << c.schema;
  }
  // A panel at y 100..300 of its parent, 100 wide from x 50.
  const TRect r{50, 100, 150, 300};
  // Scheme 9 is RGB(247, 220, 6). Halfway from white its channels are 251, 237.5 and 130.5, and
  // rounding halves to even gives 251, 238 and 130.
  toolbar::couleur_de_l_interface = 9;
  struct Barre {
    std::int32_t a, b;
    std::uint8_t direction;
    COLORREF attendue;
  } barres[] = {
      {100, 200, 1, RGB(255, 255, 255)},  // vertical: the top row is white
      {300, 200, 1, RGB(247, 220, 6)},    // the bottom row the scheme's colour
      {200, 200, 1, RGB(251, 238, 130)},  // halfway; halves to even
      {200, 999, 1, RGB(251, 238, 130)},  // b, a client height, changes nothing
      {20, 200, 1, RGB(255, 255, 255)},   // above the rectangle: clamped
      {400, 200, 1, RGB(247, 220, 6)},    // below it
      {100, 0, 0, RGB(251, 238, 130)},    // horizontal: a within left..right
      {150, 0, 0, RGB(247, 220, 6)},
  };
  for (const Barre& c : barres) {
    EXPECT_EQ(toolbar::Get_color_degrader_barre(c.a, c.b, &r, c.direction), static_cast<std::int32_t>(c.attendue))
        << c.a << " " << c.b << " " << int(c.direction);
  }
  EXPECT_EQ(toolbar::Get_color_degrader_barre(0, 10, nullptr, 1), RGB(255, 255, 255));
  // The rectangle has no width, though it is 45 high, and a = 0 lies above its top of 5; the
  // answer is white as for a null rectangle.
  const TRect vide{5, 5, 5, 50};
  EXPECT_EQ(toolbar::Get_color_degrader_barre(0, 10, &vide, 1), RGB(255, 255, 255));
  toolbar::couleur_de_l_interface = 2;
  // At 50, above the top of 100, a graded scheme would answer white. The button face colour shows
  // that scheme 2 is not graded.
  EXPECT_EQ(toolbar::Get_color_degrader_barre(50, 200, &r, 1), static_cast<std::int32_t>(GetSysColor(COLOR_BTNFACE)));
  // The scheme is a global and this test has no fixture, so it is put back by hand for the tests
  // that follow.
  toolbar::couleur_de_l_interface = 0;

  HBRUSH a = getstockobject_LTGRAY_BRUSH();
  HBRUSH b = getstockobject_LTGRAY_BRUSH();
  EXPECT_NE(a, b);  // a new brush each call
  // Unlike a stock object, each brush belongs to the caller, who has to delete it.
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
}

TEST_F(Wmain, PreferenceWrittenByItsStringKey) {
  renew_store();
  // The number selects both section and key, and the value is stored as a word: -1 becomes "Oui"
  // and 0 becomes "Non", as the two reads below confirm.
  my_Writeprivateprofilestring_index(2255, -1);
  char b[101] = {};
  RegGetPrivateProfileString("Préférence", "Utilisation monocoeur", "", b, 100);
  EXPECT_STREQ(b, "Oui");
  my_Writeprivateprofilestring_index(2255, 0);
  RegGetPrivateProfileString("Préférence", "Utilisation monocoeur", "", b, 100);
  EXPECT_STREQ(b, "Non");
}

TEST_F(Wmain, RememberedFiles) {
  renew_store();
  const std::string a = sandbox_dir() + "/a.ato";
  const std::string b = sandbox_dir() + "/b.ato";
  // The files must really exist, because a remembered name whose file is absent is left out of the
  // list.
  std::ofstream(a) << "x";
  std::ofstream(b) << "x";
  const std::string entrees[] = {a, sandbox_dir() + "/absent.ato", b, a, ""};
  for (int i = 0; i < 5; ++i) {
    // Keys are numbered from 1, so entry i is stored under i + 1.
    RegWritePrivateProfileString("Mémorisation", std::to_string(i + 1).c_str(), entrees[i].c_str());
  }
  RegWritePrivateProfileInt("Zizire N°15", "Compteur d'enregistrement", 4);  // the fifth is not read
  TRead_last_file liste(true);
  // Of the four entries read, the absent file and the second copy of a are dropped, leaving a then
  // b in stored order.
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.Strings(0), a);
  EXPECT_EQ(liste.Strings(1), b);
  EXPECT_TRUE(liste.file_deja_memoriser(b));
  EXPECT_FALSE(liste.file_deja_memoriser(sandbox_dir() + "/B.ato"));  // exactly that name
}

}  // namespace
