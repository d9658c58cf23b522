// The compact palette's option windows on a real drawing window of the
// headless back end: the slider, the renderer and dark/white switches, the
// dimension and laser menus' commands and the page-colour window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "files/clavier.h"  // tclavierwindow, clavierwindow
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/u_fast_bitmap_db.h"  // Anti_alisasing_flou_soften
#include "foundation/uregedit.h"
#include "framework/color_chooser.h"  // tw_color_surgissante
#include "framework/wbase.h"
#include "model/tforme_dessin.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"  // RegisterClassA, CreateWindowExA
#include "framework/toolbar.h"
#include "foundation/trec_pref.h"
#include "foundation/wmain_state.h"
#include "view/disque_window.h"  // the drawing's switches, anti_aliasing_quadruple
#include "view/options_palette.h"
#include "view/outil_fleche_etat.h"
#include "view/outils_fixture.h"
#include "view/woutil.h"

namespace vue {
namespace {

// Reads a setting back from the store, so a test checks what was written and not just the variable
// in memory. The 64 bytes are ample for the short words compared here.
std::string lire(const char* section, const char* cle) {
  char tampon[64] = {};
  RegGetPrivateProfileString(section, cle, "", tampon, sizeof tampon);
  return tampon;
}

// Sets up the parent window and the globals that the option windows share, and puts back the
// values it saved. The tests call the message handlers directly for most steps, and go through
// SendMessageA where the routing itself matters.
class OptionsTest : public OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    // The dark switch takes no argument, yet the tests expect it to change this drawing, so the
    // global has to point at it before a test begins. The base SetUp must therefore run first.
    Disque_window = fenetre.get();
    // Each value is saved before a test can alter it. The interface is then forced to light, so
    // the first dark switch in a test has a known direction.
    sombre_ = interface_sombre;
    interface_sombre = false;
    rendu_[0] = trec_pref.bool_radio_affichage_avec_crenelage;
    rendu_[1] = trec_pref.bool_radio_affichage_anti_crenelage;
    rendu_[2] = trec_pref.bool_radio_affichage_en_memoire;
    index_ = toolbar::couleur_de_l_interface;
    // The palette's window: the option windows are its children. The
    // framework frees it (and them) with its window.
    hote_ = new Twindow(nullptr, "palette", 0, 0, 120, 700, false, false, nullptr, -1);
  }
  void TearDown() override {
    // The palette goes first, while the drawing window and the globals its children may consult
    // are still in place. Disque_window is cleared before the base TearDown so that it does not
    // outlive the window it points to.
    DestroyWindow(hote_->hwindow);
    interface_sombre = sombre_;
    trec_pref.bool_radio_affichage_avec_crenelage = rendu_[0];
    trec_pref.bool_radio_affichage_anti_crenelage = rendu_[1];
    trec_pref.bool_radio_affichage_en_memoire = rendu_[2];
    toolbar::couleur_de_l_interface = index_;
    Disque_window = nullptr;
    OutilsTest::TearDown();
  }

  // Builds an option window of type T inside the palette. The pointer is borrowed: the window's
  // destruction frees the object, so a test must not delete it. The size matters to the tests, as
  // a height of 200 makes one pixel 0.005 of the slider's travel.
  template <class T>
  T* creer(std::int32_t largeur = 40, std::int32_t hauteur = 200) {
    auto* w = new T(hote_);
    MoveWindow(w->hwindow, 0, 0, largeur, hauteur, TRUE);
    return w;
  }
  // Packs a point as mouse messages do, x in the low word and y in the high word. The masks keep a
  // negative coordinate within its own half: -30 becomes 0xFFE2 and is read back as a signed
  // 16-bit value.
  static TMessage message(std::int32_t x, std::int32_t y, WPARAM w = 0) {
    TMessage m;
    m.WParam = w;
    m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
    return m;
  }
  static TMessage commande(std::int32_t id) {
    TMessage m;
    m.Msg = WM_COMMAND;
    m.WParam = WPARAM(id);
    return m;
  }
  // A selected square (a path of points) in the active layer, transparency 77.
  tforme_tab* carre_selectionne(std::int32_t x) {
    tforme_tab* f = document::carre(x, 1000, 500, RGB(10, 20, 30));
    f->transparent = 77;
    calque()->metalist::insert(f);
    // Selects the whole layer, not only the new square. After two calls both shapes are selected,
    // which the tests with several shapes rely on.
    calque()->tout_selectionner();
    return f;
  }
  // Adds a two-segment path of the type that the dimension and laser commands modify. calcul()
  // comes after both lines so that it works on the finished path. As with the square, everything
  // already in the layer is selected too.
  Tforme_dessin* chemin_selectionne(std::int32_t x) {
    auto* f = new Tforme_dessin(x, 1000);
    f->elements->add_ligne(400, 0);
    f->elements->add_ligne(400, 300);
    f->calcul();
    calque()->metalist::insert(f);
    calque()->tout_selectionner();
    return f;
  }

  Twindow* hote_ = nullptr;
  bool sombre_ = false;
  LongBool rendu_[3] = {};
  std::uint8_t index_ = 0;
};

// ---- the vertical transparency slider ----------------------------------------------------

TEST_F(OptionsTest, SliderDragSetsTheSelectionFromTheTopOpaqueToTheBottomTransparent) {
  auto* s = creer<TSmallTransparent_slider>(40, 200);
  tforme_tab* a = carre_selectionne(0);
  tforme_tab* b = carre_selectionne(2000);
  struct Cas {
    int y;
    int touche;  // 0, VK_CONTROL or VK_SHIFT held
    double position;
    int valeur;
  };
  // Position is y over the height of 200, and the transparency is 255 x (1 - position). For y = 86
  // the raw position is 0.43: Ctrl rounds it to 0.4, giving 255 x 0.6 = 153, and Shift to 0.45,
  // giving 140.25, stored as 140.
  const Cas cas[] = {
      {0, 0, 0.0, 255},            // the top edge: "100%"
      {200, 0, 1.0, 0},            // the bottom edge: "0%"
      {-30, 0, 0.0, 255},          // above the window counts as the top
      {86, VK_CONTROL, 0.4, 153},  // 0.43 in steps of 10 %
      {86, VK_SHIFT, 0.45, 140},   // 0.43 in steps of 5 %
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.y);
    // No row ends at 0.5, so each one has to move the slider. Without the reset, the third row
    // could pass on a position left by an earlier one.
    s->position = s->old_position = 0.5;
    if (c.touche != 0) platform::key_down(c.touche);
    // The handler is called directly, so the simulated key press must be processed first for the
    // key to read as held. The same wait after the release keeps a modifier from reaching the next
    // row.
    platform::run_until_idle();
    TMessage m = message(10, c.y);
    s->WMLBUTTONDOWN(m);
    EXPECT_DOUBLE_EQ(s->position, c.position);
    EXPECT_EQ(a->transparent, c.valeur);
    EXPECT_EQ(b->transparent, c.valeur);
    EXPECT_TRUE(s->Modifier);
    s->WMLBUTTONUP(m);
    EXPECT_FALSE(s->Down);
    if (c.touche != 0) platform::key_up(c.touche);
    platform::run_until_idle();
  }
  // The percentage shown is opacity, so it runs against the position: 100 at the top, 0 at the
  // bottom.
  EXPECT_EQ(TSmallTransparent_slider::Pourcentage(0.0), 100);
  EXPECT_EQ(TSmallTransparent_slider::Pourcentage(1.0), 0);
}

TEST_F(OptionsTest, SliderMoveThatKeepsThePositionAppliesNothing) {
  auto* s = creer<TSmallTransparent_slider>(40, 200);
  tforme_tab* a = carre_selectionne(0);
  TMessage m = message(10, 40);
  s->WMLBUTTONDOWN(m);
  // 40 / 200 = 0.2, and 255 x 0.8 = 204.
  ASSERT_EQ(a->transparent, 204);
  // 9 is a marker that the slider would overwrite with 204 if it applied its value again. It shows
  // that a move to the same position leaves the shapes alone.
  a->transparent = 9;
  s->WMMousemove(m);
  EXPECT_EQ(a->transparent, 9);
  // Without the button held a move only reads the value out.
  s->WMLBUTTONUP(m);
  // At the top the position would be 0.0, so finding 0.2 afterwards proves that the move was not
  // taken as a drag.
  TMessage haut = message(10, 0);
  s->WMMousemove(haut);
  EXPECT_EQ(a->transparent, 9);
  EXPECT_DOUBLE_EQ(s->position, 0.2);
}

TEST_F(OptionsTest, SliderWheelStepsAFifthOfATenthStopsAtTheEndsAndFollowsWithThePointer) {
  auto* s = creer<TSmallTransparent_slider>(40, 200);
  tforme_tab* a = carre_selectionne(0);
  TMessage haut;
  // The wheel's delta sits in the high word, 120 being one notch up. For a notch down, WORD(-120)
  // gives 0xFF88, which keeps the sign bits from spreading beyond the 16-bit field.
  haut.WParam = WPARAM(120) << 16;
  TMessage bas;
  bas.WParam = WPARAM(WORD(-120)) << 16;
  s->position = 0.1;
  s->WMMOUSEWHEEL(haut);
  // One notch moves the position by 0.05, and up means more opaque: 0.1 becomes 0.05, and 255 x
  // 0.95 = 242.25 is stored as 242.
  EXPECT_NEAR(s->position, 0.05, 1e-9);
  EXPECT_EQ(a->transparent, 242);  // 95 %
  s->WMMOUSEWHEEL(haut);
  // The first of these two notches reaches the top and the second would go beyond it, so the
  // position must be held at 0.0.
  s->WMMOUSEWHEEL(haut);
  EXPECT_DOUBLE_EQ(s->position, 0.0);
  RECT r{};
  GetWindowRect(s->hwindow, &r);
  POINT p{};
  GetCursorPos(&p);
  // The mouse pointer is carried along with the slider: centred across the window, and as far down
  // as the position says.
  EXPECT_EQ(p.x, r.left + (r.right - r.left) / 2);
  EXPECT_EQ(p.y, r.top);
  // 0.97 + 0.05 would be 1.02. The result is held at 1.0, which puts the pointer the full 200
  // pixels below the top.
  s->position = 0.97;
  s->WMMOUSEWHEEL(bas);
  EXPECT_DOUBLE_EQ(s->position, 1.0);
  EXPECT_EQ(a->transparent, 0);
  GetCursorPos(&p);
  EXPECT_EQ(p.y, r.top + 200);
}

TEST_F(OptionsTest, SliderMenuCommandsGiveThePercentage) {
  auto* s = creer<TSmallTransparent_slider>();
  tforme_tab* a = carre_selectionne(0);
  // The entry's number less 1000 is the opacity in percent, so 1000 is fully transparent at
  // position 1.0 and 1100 fully opaque at 0.0.
  TMessage zero = commande(1000);
  s->WMCOMMAND(zero);
  EXPECT_DOUBLE_EQ(s->position, 1.0);
  EXPECT_EQ(a->transparent, 0);
  TMessage cent = commande(1100);
  s->WMCOMMAND(cent);
  EXPECT_DOUBLE_EQ(s->position, 0.0);
  EXPECT_EQ(a->transparent, 255);
  EXPECT_TRUE(fenetre->Is_Dirty);
  // This takes a transparency value, not a percentage: 51 / 255 = 0.2 opaque, so the position is 1
  // - 0.2 = 0.8.
  s->Positionner_une_transparence(51);
  EXPECT_DOUBLE_EQ(s->position, 0.8);
}

// ---- the renderer window ---------------------------------------------------------------------

TEST_F(OptionsTest, RendererWindowCyclesGdiPlusOwnAndStoresIt) {
  auto* w = creer<TSmallAlias>(40, 20);
  // The window registers itself in this global when it is built, and small_alias_en_mode_alias()
  // gives its answer without being handed a window.
  EXPECT_EQ(small_alias_des_outils, w);
  // Starts from the plain GDI renderer, so the first click must give "Plus". A true LongBool may
  // be -1, which is why the checks compare with 0 and not with 1.
  trec_pref.bool_radio_affichage_avec_crenelage = -1;
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  trec_pref.bool_radio_affichage_en_memoire = 0;
  TMessage m = message(5, 5);
  const char* attendus[] = {"Plus", "Alias", "Gdi"};
  for (const char* attendu : attendus) {
    w->WMLBUTTONDOWN(m);
    EXPECT_EQ(lire("Zizire N°15", "Anti-Crenelage"), attendu);
  }
  EXPECT_NE(trec_pref.bool_radio_affichage_avec_crenelage, 0);
  EXPECT_EQ(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  EXPECT_FALSE(small_alias_en_mode_alias());
  // The cycle stands at "Gdi" again, so two more clicks pass through "Plus" and stop at "Alias".
  w->WMLBUTTONDOWN(m);
  w->WMLBUTTONDOWN(m);
  EXPECT_TRUE(w->is_mode_alias());
  EXPECT_TRUE(small_alias_en_mode_alias());

  // Painted with no renderer chosen, the window chooses GDI+.
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  trec_pref.bool_radio_affichage_en_memoire = 0;
  InvalidateRect(w->hwindow, nullptr, FALSE);
  // UpdateWindow paints before it returns, so the choice made during painting can be checked on
  // the next line.
  UpdateWindow(w->hwindow);
  EXPECT_NE(trec_pref.bool_radio_affichage_anti_crenelage, 0);

  DestroyWindow(w->hwindow);
  // The global has to be cleared with the window, since the object is freed and the pointer would
  // dangle.
  EXPECT_EQ(small_alias_des_outils, nullptr);
}

// ---- the dark interface ----------------------------------------------------------------------

TEST_F(OptionsTest, DarkToggleTwiceRestoresThePageColoursAndTheInterfaceIndex) {
  fenetre->rec_Taille_doc.couleur = RGB(255, 255, 255);
  fenetre->rec_Taille_doc.couleur_cadre_externe = RGB(224, 224, 224);
  // Cleared before each switch, so that each direction has to mark the drawing as modified by
  // itself.
  fenetre->Is_Dirty = false;
  Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  EXPECT_TRUE(interface_sombre);
  EXPECT_TRUE(video_inverse);
  EXPECT_TRUE(mode_fond_noir);
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur, RGB(0, 0, 0));
  // The outer colour is not inverted as the page is: the inverse of 224 would be 31, while the
  // dark interface uses a fixed 50.
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur_cadre_externe, RGB(50, 50, 50));
  EXPECT_EQ(Rec_Taille_doc_partage.couleur_cadre_externe, RGB(50, 50, 50));  // the program-wide outer colour too
  EXPECT_EQ(toolbar::couleur_de_l_interface, 88);
  EXPECT_EQ(lire("Config Tool", "iv"), "Oui");
  EXPECT_TRUE(fenetre->Is_Dirty);
  fenetre->Is_Dirty = false;
  Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  EXPECT_FALSE(interface_sombre);
  EXPECT_FALSE(video_inverse);
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur, RGB(255, 255, 255));
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur_cadre_externe, RGB(224, 224, 224));
  EXPECT_EQ(Rec_Taille_doc_partage.couleur_cadre_externe, RGB(224, 224, 224));
  // The light index is checked as the fixed value 2, not as the index found before the first
  // switch.
  EXPECT_EQ(toolbar::couleur_de_l_interface, 2);
  EXPECT_EQ(lire("Config Tool", "iv"), "Non");
  EXPECT_TRUE(fenetre->Is_Dirty);
}

// The counter is global because a window procedure is a plain function and has no access to the
// test's own variables.
int touches_peintes = 0;
LRESULT compter_les_touches(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint validates the window. Without it Windows would go on asking for the same paint
    // and the count would mean nothing.
    BeginPaint(w, &ps);
    EndPaint(w, &ps);
    ++touches_peintes;
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

TEST_F(OptionsTest, DarkToggleRepaintsTheShownKeysOfAnOpenKeyboard) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = compter_les_touches;
  wc.lpszClassName = "Touche_test";
  RegisterClassA(&wc);
  auto touche = [&](int x) {
    return CreateWindowExA(0, "Touche_test", "", WS_CHILD | WS_VISIBLE, x, 0, 20, 20, hote_->hwindow, nullptr,
                           nullptr, nullptr);
  };
  tclavierwindow clavier;
  // The shown range includes both ends, A and B. C has a real window too, so painting it by
  // mistake would raise the count to 3.
  clavier.premier_caractere = 'A';
  clavier.dernier_caractere = 'B';
  clavier.touches[int('A')] = touche(0);
  clavier.touches[int('B')] = touche(20);
  clavier.touches[int('C')] = touche(40);  // not shown: left alone
  // New visible windows have a first paint waiting. It is let through before the counter is
  // cleared, so that only the keyboard's own repaint is counted.
  platform::run_until_idle();
  touches_peintes = 0;
  clavierwindow = &clavier;
  clavier.Dessiner_les_fenetres_enfants();
  // The keyboard is a local object, so the global must not keep its address beyond the calls that
  // need it.
  clavierwindow = nullptr;
  EXPECT_EQ(touches_peintes, 2);

  // The switch repaints them through the open keyboard (and with every
  // other window after it).
  clavierwindow = &clavier;
  touches_peintes = 0;
  Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  clavierwindow = nullptr;
  // A lower bound, because the switch also repaints the other windows and key C may then be
  // counted as well.
  EXPECT_GE(touches_peintes, 2);
  // Switches back to light, since video_inverse and mode_fond_noir are not among the values this
  // fixture's TearDown restores.
  Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
}

TEST_F(OptionsTest, DarkWhiteMenuEntriesSetTheInterfaceWhateverItWas) {
  auto* w = creer<TSmall_Noir_ou_blanc>(40, 20);
  // Both starting states are tried because an entry that merely toggled would pass from one of
  // them and fail from the other.
  for (bool avant : {false, true}) {
    interface_sombre = avant;
    TMessage noir = commande(100);
    w->WMCOMMAND(noir);
    EXPECT_TRUE(interface_sombre);
    TMessage blanc = commande(200);
    w->WMCOMMAND(blanc);
    EXPECT_FALSE(interface_sombre);
  }
  // Unlike entries 100 and 200 this one toggles: the loop left the interface light, so it turns
  // dark.
  TMessage bascule = commande(12013);
  w->WMCOMMAND(bascule);
  EXPECT_TRUE(interface_sombre);
  // A click with Ctrl hides the page frame instead.
  fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 0;
  platform::key_down(VK_CONTROL);
  platform::run_until_idle();
  TMessage m = message(3, 3);
  w->WMLBUTTONDOWN(m);
  platform::key_up(VK_CONTROL);
  platform::run_until_idle();
  EXPECT_NE(fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre, 0);
  // Still dark from the toggle above, so the Ctrl click did not also switch the interface.
  EXPECT_TRUE(interface_sombre);
}

// "Anti Aliasing" and "Anti Alias Fort" toggle the drawing's own switches:
// the renderer follows them, the pop-up bar shows them and the drawing is
// saved with them.
TEST_F(OptionsTest, TheSmoothingEntriesToggleTheDrawingsSwitches) {
  // The two renderer globals are not restored by this fixture, so the test saves them and puts
  // them back at the end.
  const LongBool soften = Anti_alisasing_flou_soften;
  const bool quadruple = anti_aliasing_quadruple;
  auto* w = creer<TSmall_Noir_ou_blanc>(40, 20);
  // Two passes flip each switch and flip it back. The drawing starts with adoucir off and
  // quadruple_taille on, hence the opposite conditions, and after every command the renderer's
  // global must agree with the drawing.
  for (int fois = 0; fois < 2; ++fois) {
    TMessage m = commande(12014);
    w->WMCOMMAND(m);
    EXPECT_EQ(fenetre->document.adoucir, fois == 0);
    EXPECT_EQ(Anti_alisasing_flou_soften != 0, fenetre->document.adoucir);
    TMessage f = commande(12015);
    w->WMCOMMAND(f);
    EXPECT_EQ(fenetre->document.quadruple_taille, fois != 0);
    EXPECT_EQ(anti_aliasing_quadruple, fenetre->document.quadruple_taille);
  }
  Anti_alisasing_flou_soften = soften;
  anti_aliasing_quadruple = quadruple;
}

// ---- the dimension window ---------------------------------------------------------------------

TEST_F(OptionsTest, DimensionInInchesGivesEachPathTheFormatAndOneUndoStep) {
  auto* w = creer<TSmall_Cotation>(40, 20);
  Tforme_dessin* a = chemin_selectionne(0);
  tforme_tab* autre = carre_selectionne(1000);  // not a path shape: left alone
  // This last call selects the whole layer, so both paths and the square between them are selected
  // when the command runs.
  Tforme_dessin* b = chemin_selectionne(3000);
  const std::int32_t avant = pas_d_annulation();
  TMessage pouce = commande(102);
  w->WMCOMMAND(pouce);
  for (Tforme_dessin* f : {a, b}) {
    EXPECT_EQ(f->cotation.rec_echelle.numerateur, 1);
    // Lengths are counted in tenths of a millimetre, so 254 of them, or 25.4 mm, make one inch.
    // The text size of 120 below is 12 mm by the same count.
    EXPECT_EQ(f->cotation.rec_echelle.denominateur, 254);
    EXPECT_STREQ(f->cotation.rec_echelle.unite, "Pouce");
    EXPECT_EQ(f->cotation.debut, 1);
    EXPECT_EQ(f->cotation.cota_taille, _10mm_to_log_pouce(120));
  }
  (void)autre;
  // One step for the whole selection: a single undo must take back the change on both paths.
  EXPECT_EQ(pas_d_annulation(), avant + 1);
  EXPECT_EQ(dernier_libelle(), "La cotation");
}

// ---- the laser window -------------------------------------------------------------------------

TEST_F(OptionsTest, LaserDiameterSwitchesTheLaserOnFirstAndSkipsBitmaps) {
  auto* w = creer<TSmallLaser>(40, 20);
  Tforme_dessin* f = chemin_selectionne(0);
  // The border starts off, so the diameter entry has to turn it on as well as set its width.
  f->avec_bordure = false;
  auto* image = new Tforme_TBitMap();
  calque()->metalist::insert(image);
  calque()->tout_selectionner();
  // The picture's width is noted beforehand, as it has to come through the command unchanged even
  // though the picture is selected.
  const std::int32_t bordure_image = image->bordure;
  TMessage dix = commande(4);  // 10 mm
  w->WMCOMMAND(dix);
  EXPECT_TRUE(f->avec_bordure);
  EXPECT_EQ(f->bordure, _10mm_to_log_pouce(100));
  EXPECT_FALSE(image->avec_bordure);
  EXPECT_EQ(image->bordure, bordure_image);
  EXPECT_EQ(dernier_libelle(), "L'effet laser");
}

TEST_F(OptionsTest, LaserColourEntrySetsTwentyStepsUnlessTen) {
  auto* w = creer<TSmallLaser>(40, 20);
  Tforme_dessin* f = chemin_selectionne(0);
  // A step count of 4 becomes 20, while 10 is left as it is. Everything is set again on each pass
  // so that the second does not inherit the first one's result.
  for (const auto& [avant, apres] : {std::pair{4, 20}, std::pair{10, 10}}) {
    f->avec_bordure = true;
    f->etape = avant;
    TMessage bleu = commande(1001);
    w->WMCOMMAND(bleu);
    EXPECT_EQ(f->etape, apres);
  }
  TMessage sans = commande(5000);
  w->WMCOMMAND(sans);
  EXPECT_FALSE(f->avec_bordure);
}

TEST_F(OptionsTest, LaserDiameterEntryOpensTheDiameterMenuOncePerElement) {
  auto* w = creer<TSmallLaser>(40, 20);
  chemin_selectionne(0);
  Tforme_dessin* b = chemin_selectionne(2000);
  // One answer is queued for each of the two selected paths. An answer left pending afterwards
  // would mean that the menu opened only once.
  for (int i = 0; i < 2; ++i) platform::script_answer({platform::AnswerKind::menu, 0});
  TMessage diametre = commande(5001);
  w->WMCOMMAND(diametre);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  // The highlighted entry applies its diameter at once: 2 x 7 mm.
  TMessage survol;
  survol.WParam = WPARAM(107);
  w->WMMENUSELECT(survol);
  EXPECT_EQ(b->bordure, _10mm_to_log_pouce(140));
}

// The laser command (10184: the context strip's "Laser" and "Néon", the
// iconic window's "Lasers") opens the laser menu: with the large palette
// from a laser window of the drawing window's own, kept for the next time;
// with the compact palette from its laser cell. The entry chosen lands on
// the selection.
TEST_F(OptionsTest, TheLaserCommandOpensTheLaserMenuOfEitherPalette) {
  Tforme_dessin* f = chemin_selectionne(0);
  // Counts the laser windows directly under the drawing window by their class name, which tells a
  // reused window from a second one.
  const auto fenetres_laser = [this] {
    std::int32_t n = 0;
    for (HWND h = GetWindow(fenetre->hwindow, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
      char classe[64] = {};
      GetClassNameA(h, classe, sizeof classe);
      n += std::string(classe) == "Zorid_rozo_SmallLaser";
    }
    return n;
  };
  // A plain Ttool_drawing plays the large palette; the structs below that override
  // Est_la_petite_palette play the compact one.
  fenetre->window_outils = std::make_unique<Ttool_drawing>();
  for (const int entree : {4, 6}) {  // 10 mm, then 30 mm
    f->avec_bordure = false;
    // The answer is queued before the command because the menu opens while SendMessageA is still
    // running.
    platform::script_answer(platform::ScriptedAnswer::menu(entree));
    SendMessageA(fenetre->hwindow, WM_COMMAND, 10184, 0);
    platform::run_until_idle();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the laser menu did not open";
    EXPECT_TRUE(f->avec_bordure);
    // Menu entries start at 3, so entry 4 reads index 1 of the table (10 mm) and entry 6 reads
    // index 3 (30 mm).
    EXPECT_EQ(f->bordure, _10mm_to_log_pouce(kDiametres_laser[entree - 3]));
    EXPECT_EQ(dernier_libelle(), "L'effet laser");
  }
  EXPECT_EQ(fenetres_laser(), 1);
  struct Petite : Ttool_drawing {
    TWinbase* cellule = nullptr;
    bool Est_la_petite_palette() const override { return true; }
    TWinbase* Get_neon_button() override { return cellule; }
  };
  auto petite = std::make_unique<Petite>();
  // The cell is stored before the palette is moved into the drawing window, as petite is null
  // afterwards. It is a child of hote_, so the count of the drawing window's laser windows stays
  // at 1.
  petite->cellule = creer<TSmallLaser>(40, 20);
  fenetre->window_outils = std::move(petite);
  platform::script_answer(platform::ScriptedAnswer::menu(8));  // 50 mm
  SendMessageA(fenetre->hwindow, WM_COMMAND, 10184, 0);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the cell's laser menu did not open";
  EXPECT_EQ(f->bordure, _10mm_to_log_pouce(500));
  EXPECT_EQ(fenetres_laser(), 1);  // the cell's, not a new window of the drawing window's
}

// ---- the page-colour window ---------------------------------------------------------------------

TEST_F(OptionsTest, PageColourSquareEditsTheOuterColourEvenWithTheFrameShown) {
  // The window paints only for the compact palette.
  struct Petite : Ttool_drawing {
    bool Est_la_petite_palette() const override { return true; }
  };
  fenetre->window_outils = std::make_unique<Petite>();
  auto* w = creer<TSmallParamColor>(40, 30);
  // 0 means the frame is shown. Both the shared settings and the drawing's own are set, so a value
  // left by another test cannot decide the case.
  Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre = 0;
  fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 0;
  fenetre->rec_Taille_doc.couleur = RGB(255, 255, 255);
  InvalidateRect(w->hwindow, nullptr, FALSE);
  // The click below is meant for the outer-colour square, whose rectangle is checked only once the
  // window has been painted. It starts at 40 - 14 = 26, so x = 35 falls within its width.
  UpdateWindow(w->hwindow);
  ASSERT_EQ(w->rect_border_cadre_color.left, 40 - 14);
  TMessage m = message(35, 25);
  w->WMLBUTTONDOWN(m);
  EXPECT_TRUE(w->actualiser_l_externe);
  TMessage couleur;
  couleur.LParam = LPARAM(RGB(1, 2, 3));
  // Plays the chooser's part by delivering a colour in LParam. The flag set by the click sends it
  // to the outer colour and leaves the page white.
  w->WMSet_Painture_Control(couleur);
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur_cadre_externe, RGB(1, 2, 3));
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur, RGB(255, 255, 255));
  EXPECT_EQ(w->color_surgissante, nullptr);
  // A click elsewhere edits the page itself.
  TMessage ailleurs = message(3, 3);
  w->WMLBUTTONDOWN(ailleurs);
  // The flag is decided afresh by each click, so an earlier click on the square cannot send a page
  // colour to the outer frame.
  EXPECT_FALSE(w->actualiser_l_externe);
}

// A click on a colour of the chooser the square opened gives the page that
// colour and closes the chooser, which the square destroys as it takes the
// colour: the chooser's click ends there, touching nothing of itself.
TEST_F(OptionsTest, AColourClickedInThePageColourChooserClosesIt) {
  struct Petite : Ttool_drawing {
    bool Est_la_petite_palette() const override { return true; }
  };
  fenetre->window_outils = std::make_unique<Petite>();
  auto* w = creer<TSmallParamColor>(40, 30);
  Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre = 0;
  fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 0;
  fenetre->rec_Taille_doc.couleur = RGB(255, 255, 255);
  // Real messages are sent here, since the point is that the chooser is destroyed while its own
  // click is being handled.
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(w->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  ASSERT_NE(w->color_surgissante, nullptr);
  // The handle is copied now because the pointer is null once the colour is taken, and IsWindow
  // needs the old handle to prove that the window is gone.
  const HWND choix = w->color_surgissante->hwindow;
  ASSERT_TRUE(IsWindow(choix));
  // The first cell of the grid, in the chooser's top left corner.
  SendMessageA(choix, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(choix, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(choix));
  EXPECT_EQ(w->color_surgissante, nullptr);
  // Any colour other than white passes, so the test relies on the first cell of the grid not being
  // white.
  EXPECT_NE(fenetre->rec_Taille_doc.couleur, RGB(255, 255, 255));
}

}  // namespace
}  // namespace vue
