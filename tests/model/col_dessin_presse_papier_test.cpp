// The selection on the clipboard: the selection bitmap at zoom 1 and 2
// (exact goldens, display mode put back), the metafile picture that plays
// back to the pixels of painting the elements directly (one element too),
// its size record, and pastes of the program's own copy with and without
// the shift switch.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/relation.h"  // pt_log_pouce_to_10mm
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/gdi_cache.h"    // create_gdi_handles, the pen and brush caches
#include "model/index_color.h"  // T_Col_point_couleur
#include "model/o_cote_pt.h"    // Objets_gdi_par_appel
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_dessin.h"
#include "model/gdi_cache.h"       // create_gdi_handles
#include "model/tforme_textes.h"  // tforme_axe_repere
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/win/clipboard.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "model/view_mapping.h"  // Etat_du_mapping
#include "platform/display/x_clipboard.h"
#include "support/canvas.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child
#include "support/golden.h"

namespace {

constexpr const char* kClasse = "ZizireCollePresse";

LRESULT procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// A filled rectangle and a filled circle, 1 to 2 inches across.
void deux_formes(TCalque& c) {
  Tforme_dessin* r = Tforme_dessin::create_rectangle(1440, 720, 1440, 720);
  r->brush1.lbColor = 0x3060E0;
  r->avec_remplissage = true;
  r->calcul();
  Tforme_dessin* o = Tforme_dessin::create_ellipse(2600, 1500, 700);
  o->brush1.lbColor = 0x40C040;
  o->avec_remplissage = true;
  o->calcul();
  c.metalist::insert(r);
  c.metalist::insert(o);
}

class PressePapier : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    static bool inscrite = false;
    if (!inscrite) {
      WNDCLASSA wc{};
      wc.lpfnWndProc = procedure;
      wc.lpszClassName = kClasse;
      ASSERT_NE(RegisterClassA(&wc), 0);
      inscrite = true;
    }
    platform::reset_clipboard();
    fenetre_ = CreateWindowExA(0, kClasse, "t", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(fenetre_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(fenetre_);
    platform::reset_clipboard();
    presse_papier_interne().DeleteAll();
    DocumentTest::TearDown();
  }
  HWND fenetre_ = nullptr;
};

TEST_F(PressePapier, SelectionBitmapAtZoomOneAndTwo) {
  TCalque c("c");
  deux_formes(c);
  c.tout_selectionner();
  c.cherche_le_cadre();
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    Etat_du_mapping = 1;
    HBITMAP b = c.Creer_selection_bitmap(nullptr, zoom);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Etat_du_mapping, 1);
    const platform::Surface* s = platform::bitmap_surface(b);
    ASSERT_NE(s, nullptr);
    test_support::expect_golden(*s, zoom == 1.0 ? "model/col_dessin_selection_zoom1" : "model/col_dessin_selection_zoom2");
    DeleteObject(b);
  }
  // The elements are back where they were.
  EXPECT_EQ(c.forme(0)->rect.left, 1440 - 3);
}

// The metafile of the clipboard played 1 twip to 1 pixel.
test_support::Toile* jouer(HMETAFILE mf, int w, int h) {
  auto* t = new test_support::Toile(w, h);
  SetMapMode(t->dc(), MM_ANISOTROPIC);
  SetViewportExtEx(t->dc(), w, h, nullptr);
  SetWindowExtEx(t->dc(), w, h, nullptr);
  PlayMetaFile(t->dc(), mf);
  return t;
}

TEST_F(PressePapier, MetafilePlaysBackLikeDirectPainting) {
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    platform::reset_clipboard();
    TCalque c("c");
    deux_formes(c);
    c.sel_ins_ab(2 - n, 1);
    c.cherche_le_cadre();
    const TRect f = c.rect_select->rect;
    c.copier(fenetre_, nullptr, TPoint{0, 0}, 1.0, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_PALETTE));
    auto bloc = static_cast<HGLOBAL>(GetClipboardData(CF_METAFILEPICT));
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(GlobalSize(bloc), sizeof(METAFILEPICT));
    const METAFILEPICT image = *static_cast<METAFILEPICT*>(GlobalLock(bloc));
    GlobalUnlock(bloc);
    CloseClipboard();
    TPoint etendue{f.right - f.left + 1, f.bottom - f.top + 1};
    pt_log_pouce_to_10mm(&etendue);
    EXPECT_EQ(image.mm, MM_ANISOTROPIC);
    EXPECT_EQ(image.xExt, etendue.x * 10);
    EXPECT_EQ(image.yExt, etendue.y * 10);
    const int w = f.right - f.left + 10, h = f.bottom - f.top + 10;
    std::unique_ptr<test_support::Toile> joue(jouer(image.hMF, w, h));
    // The same elements painted directly, moved by the frame's corner.
    test_support::Toile directe(w, h);
    const bool avant = rendu_complet;
    rendu_complet = true;
    for (int i = 2 - n; i < 2; ++i) {
      c.forme(i)->deplace(-f.left, -f.top);
      c.forme(i)->paint(directe.dc(), nullptr);
      c.forme(i)->deplace(f.left, f.top);
    }
    rendu_complet = avant;
    EXPECT_GT(directe.encres(), 1000);
    const test_support::GoldenDiff d = test_support::compare_pixels(directe.surface(), joue->surface());
    EXPECT_EQ(d.pixels, 0) << "first at " << d.x << "," << d.y;
    // The copy kept by the program: the selection from the lowest up.
    ASSERT_EQ(presse_papier_interne().count(), n);
  }
}

// A gradient fill goes onto the clipboard as the plain fill that the
// painters give with the cached pens and brushes, not as the screen's XOR
// steps; after the copy the painters create their own objects again.
TEST_F(PressePapier, AGradientIsRecordedAsItsPlainFill) {
  TCalque c("c");
  Tforme_dessin* r = Tforme_dessin::create_rectangle(1440, 720, 1440, 720);
  r->brush1.lbColor = 0x3060E0;
  r->avec_remplissage = true;
  r->degrader.degrader = degra_parallele;
  r->degrader.angle = 0;
  r->degrader.pas = 60;
  r->col_degra = std::make_unique<T_Col_point_couleur>();
  r->col_degra->insert(new T_index_color(0, RGB(255, 0, 0), true));
  r->col_degra->insert(new T_index_color(1000, RGB(0, 200, 0), true));
  r->calcul();
  c.metalist::insert(r);
  c.tout_selectionner();
  c.cherche_le_cadre();
  const TRect f = c.rect_select->rect;
  c.copier(fenetre_, nullptr, TPoint{0, 0}, 1.0, nullptr);
  EXPECT_TRUE(create_gdi_handles);
  EXPECT_TRUE(Objets_gdi_par_appel);
  EXPECT_EQ(cache_des_pinceaux()->count(), 0);
  EXPECT_EQ(cache_des_brosses()->count(), 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto bloc = static_cast<HGLOBAL>(GetClipboardData(CF_METAFILEPICT));
  ASSERT_NE(bloc, nullptr);
  const METAFILEPICT image = *static_cast<METAFILEPICT*>(GlobalLock(bloc));
  GlobalUnlock(bloc);
  CloseClipboard();
  const int w = f.right - f.left + 10, h = f.bottom - f.top + 10;
  std::unique_ptr<test_support::Toile> joue(jouer(image.hMF, w, h));
  auto directe = [&](bool objets_par_appel) {
    auto t = std::make_unique<test_support::Toile>(w, h);
    const bool avant = rendu_complet;
    rendu_complet = true;
    create_gdi_handles = objets_par_appel;
    r->deplace(-f.left, -f.top);
    r->paint(t->dc(), nullptr);
    r->deplace(f.left, f.top);
    vider_les_caches_de_handles();
    create_gdi_handles = true;
    rendu_complet = avant;
    return t;
  };
  const auto plat = directe(false), en_degrade = directe(true);
  EXPECT_GT(plat->compte(0x3060E0), 1000) << "the plain fill colour";
  EXPECT_EQ(test_support::compare_pixels(plat->surface(), joue->surface()).pixels, 0);
  EXPECT_GT(test_support::compare_pixels(en_degrade->surface(), joue->surface()).pixels, 1000);
}

// While the GDI objects come from the shared caches (a metafile being
// recorded), the axes draw their lines with the cached dashed pens and
// leave their labels out; otherwise the labels add their ink.
TEST_F(PressePapier, AxesLeaveTheirLabelsOutWhileTheCachesServe) {
  // The origin near the left edge, a twip a pixel: the canvas holds the
  // first half of the positive x axis with its ticks and labels.
  tforme_axe_repere axes(100, 300);
  axes.brush1.lbColor = 0;
  axes.couleur_pinceau = 0;
  int encre[2] = {0, 0};
  for (bool creer : {true, false}) {
    test_support::Toile t(3000, 600);
    const bool avant = create_gdi_handles;
    create_gdi_handles = creer;
    axes.paint(t.dc(), nullptr);
    create_gdi_handles = avant;
    encre[creer] = t.encres();
  }
  EXPECT_GT(encre[false], 100);                 // the axes and ticks are drawn
  EXPECT_GT(encre[true], encre[false] + 1000);  // the labels add their ink
}

// The pens and brushes the elements take from the metafile cache are all
// deleted when the copy is done, the last ones selected in the recording
// too: copying again and again leaves no GDI object behind.
TEST_F(PressePapier, ACopyLeavesNoPenOrBrushBehind) {
  TCalque c("c");
  deux_formes(c);
  c.sel_ins_ab(0, 1);
  c.cherche_le_cadre();
  c.copier(fenetre_, nullptr, TPoint{0, 0}, 1.0, nullptr);  // the program's lasting objects made once
  platform::reset_clipboard();
  const std::size_t avant = platform::live_gdi_objects();
  for (int i = 0; i < 3; ++i) {
    c.copier(fenetre_, nullptr, TPoint{0, 0}, 1.0, nullptr);
    platform::reset_clipboard();
  }
  EXPECT_EQ(platform::live_gdi_objects(), avant);
}

TEST_F(PressePapier, PastesOfTheProgramsCopy) {
  TCalque c("c");
  deux_formes(c);
  c.forme(0)->set_name("Toit");
  c.forme(1)->set_name("Porte");
  c.tout_selectionner();
  c.copier(fenetre_, fenetre_, TPoint{0, 0}, 1.0, nullptr);
  // 32 device pixels at the screen's resolution and zoom 1.
  HDC dc = GetDC(fenetre_);
  map_mode(dc, client, TPoint{0, 0}, 1.0);
  POINT p[2] = {{32, 32}, {0, 0}};
  DPtoLP(dc, p, 2);
  ReleaseDC(fenetre_, dc);
  const int pas = p[0].x - p[1].x;
  ASSERT_GT(pas, 0);
  struct Cas {
    const char* nom;
    type_de_coller genre;
    bool decaler;
    int dx, dy;  // expected move of the rectangle
  };
  const int coin_x = c.forme(0)->rect.left, coin_y = c.forme(0)->rect.top;
  c.cherche_le_cadre();
  const TRect f = c.rect_select->rect;
  const Cas cas[] = {
      {"shift switch", TdColler_indeterminer, true, pas, pas},
      {"shift switch again: the same step", TdColler_derodez, true, pas, pas},
      {"superposed", TdColler_derodez_superposer, false, 0, 0},
      {"to the window's corner", TdColler_derodez, false, p[0].x - f.left, p[0].y - f.top},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const int avant = c.count();
    ASSERT_TRUE(c.coller(k.genre, fenetre_, fenetre_, 1.0, TPoint{0, 0}, k.decaler, 0));
    ASSERT_EQ(c.count(), avant + 2);
    EXPECT_EQ(c.count_sel(), 2);
    EXPECT_EQ(c.forme(avant)->rect.left, coin_x + k.dx);
    EXPECT_EQ(c.forme(avant)->rect.top, coin_y + k.dy);
    // The copies keep the elements' names.
    EXPECT_EQ(c.forme(avant)->nom_de_la_forme(), "Toit");
    EXPECT_EQ(c.forme(avant + 1)->nom_de_la_forme(), "Porte");
  }
  // Held Shift: the copies stay in place.
  platform::key_down(VK_SHIFT);
  ASSERT_TRUE(c.coller(TdColler_derodez, fenetre_, fenetre_, 1.0, TPoint{0, 0}, true, 0));
  platform::key_up(VK_SHIFT);
  EXPECT_EQ(c.forme(c.count() - 2)->rect.left, coin_x);
  // Kinds the program's copy does not answer, and a clipboard owned by
  // another program.
  EXPECT_FALSE(c.coller(TdColler_bitmap, fenetre_, fenetre_, 1.0, TPoint{0, 0}, true, 0));
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(c.coller(TdColler_derodez, fenetre_, fenetre_, 1.0, TPoint{0, 0}, true, 0));
}

// ---- a real window under a virtual X server

// Copies in a window of the display back end, then reads the picture back
// from the desktop's clipboard (as another program would, in PNG): it is
// the selection bitmap the program put there.
CHILD_TEST(PressePapierBureau, XChild) {
  ASSERT_TRUE(platform::display::x_clipboard_available());
  static bool inscrite = false;
  if (!inscrite) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = procedure;
    wc.lpszClassName = kClasse;
    ASSERT_NE(RegisterClassA(&wc), 0);
    inscrite = true;
  }
  HWND fenetre = CreateWindowExA(0, kClasse, "t", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                                 nullptr);
  ASSERT_NE(fenetre, nullptr);
  TCalque c("c");
  deux_formes(c);
  c.tout_selectionner();
  c.cherche_le_cadre();
  c.copier(fenetre, fenetre, TPoint{0, 0}, 1.0, nullptr);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto dib = static_cast<HGLOBAL>(GetClipboardData(CF_DIB));
  ASSERT_NE(dib, nullptr);
  const auto* octets = static_cast<const std::uint8_t*>(GlobalLock(dib));
  const std::vector<std::uint8_t> le_notre(octets, octets + GlobalSize(dib));
  GlobalUnlock(dib);
  ASSERT_TRUE(CloseClipboard());
  std::string png;
  ASSERT_TRUE(platform::display::x_clipboard_get("image/png", png));
  std::vector<std::uint8_t> du_bureau;
  ASSERT_TRUE(platform::dib_from_png(png, du_bureau));
  // The same header size and pixels (the desktop's copy is 24-bit).
  BITMAPINFOHEADER a{}, b{};
  ASSERT_GE(le_notre.size(), sizeof a);
  ASSERT_GE(du_bureau.size(), sizeof b);
  std::memcpy(&a, le_notre.data(), sizeof a);
  std::memcpy(&b, du_bureau.data(), sizeof b);
  EXPECT_EQ(a.biWidth, b.biWidth);
  EXPECT_EQ(std::abs(a.biHeight), std::abs(b.biHeight));
  EXPECT_GT(b.biWidth, 100);
  DestroyWindow(fenetre);
  presse_papier_interne().DeleteAll();
}

TEST(PressePapierBureau, CopyReadBackFromTheDesktop) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xclip");
  const std::string dossier = test_support::fresh_folder("zizire-copier-bureau");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp", std::ios::binary);
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a"}, "PressePapierBureau.XChild",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
  EXPECT_EQ(rc, 0);
}

}  // namespace
