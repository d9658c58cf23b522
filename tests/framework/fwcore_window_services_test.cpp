// Painting services of the window base (dialog background, owner-painted
// controls, hover texts) and the saved window position.

#include <vector>

#include "framework/options_d_interface.h"
#include "foundation/uregedit.h"
#include "foundation/wutil_gradient.h"
#include "framework/fenetre_de_dessin.h"     // fenetre_de_dessin_installee
#include "framework/fenetres_du_shell.h"     // fenetres_du_shell.cadre
#include "framework/fenetres_singulieres.h"  // the higher layers' singletons
#include "framework/wbase.h"
#include "fwcore_fixture.h"
#include "shell/wmain.h"
#include "framework/console_neutre.h"
#include "support/canvas.h"

namespace fwcore_test {
namespace {

// A 32-bit memory device context whose pixels read back, left black as it
// is created: what is compared is only what the painters put there.
struct Toile : test_support::Toile {
  Toile(int w, int h) : test_support::Toile(w, h, {.fond = CLR_INVALID}) {}
};

class WindowServices : public FwCoreTest {
 protected:
  void TearDown() override {
    interface_sombre = false;
    console_neutre = false;
    Options_d_interface = TOptions_d_interface{};
    FwCoreTest::TearDown();
  }
};

TEST_F(WindowServices, DialogBackgroundFollowsTheFirstSwitchThatIsOn) {
  const struct {
    bool sombre, neutre;
    LongBool varlen, zorid;
    COLORREF de, a;
    COLORREF texte;  // CLR_INVALID: left as it was
  } cas[] = {
      {true, true, -1, -1, 0x000000, 0x800000, 0xFFFF00},
      {false, true, -1, -1, 0xFDE6CF, 0xFFFFFF, CLR_INVALID},
      {false, false, -1, -1, 0x99FF99, 0xFFFFFF, 0xFF0000},
      {false, false, 0, -1, 0xFDE6CF, 0xFFFFFF, 0xFF0000},
      {false, false, 0, 0, 0xC0A0C0, 0xBBBBBB, 0xFF0000},
  };
  TWinbase objet(nullptr);
  objet.xy_rect = TRect{0, 0, 24, 16};
  for (const auto& c : cas) {
    interface_sombre = c.sombre;
    console_neutre = c.neutre;
    Options_d_interface.Option_a_Varlen = c.varlen;
    Options_d_interface.Option_a_Zorid = c.zorid;
    Toile obtenue(24, 16), attendue(24, 16);
    SetTextColor(obtenue.dc(), 0x123456);
    objet.Dessine_le_font_dark_or_white(obtenue.dc());
    Rozo_diagonale_rect(attendue.dc(), objet.xy_rect, c.de, c.a);
    EXPECT_EQ(obtenue.pixels(), attendue.pixels()) << std::hex << c.de;
    EXPECT_EQ(GetTextColor(obtenue.dc()), c.texte == CLR_INVALID ? 0x123456 : c.texte);
    EXPECT_EQ(GetBkMode(obtenue.dc()), TRANSPARENT);
  }
}

// An owner-painted control's paint: the height it answers, the colours and
// font prepared before its own drawing.
// The singletons of the higher layers come through the queries those layers
// install, tested before the two-entry cache (a find leaves it as it was),
// and only while the drawing window and the main frame exist.
TEST_F(WindowServices, HigherLayersSingletonsAreFoundBeforeTheCache) {
  Twindow classe(nullptr, "classe", 0, 0, 10, 10, false, false, nullptr, 0);  // registers "WinDerodez"
  static Twindow* dessin = nullptr;
  Twindow fenetre_dessin(nullptr), cadre(nullptr), centre(nullptr);
  for (Twindow* w : {&fenetre_dessin, &cadre, &centre})
    w->hwindow = CreateWindowA("WinDerodez", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  dessin = &fenetre_dessin;
  TWinbase* (*const dessin_avant)() = fenetre_de_dessin_installee;
  fenetre_de_dessin_installee = []() -> TWinbase* { return dessin; };
  fenetres_du_shell.cadre = [&cadre]() -> TWinbase* { return &cadre; };
  fenetres_singulieres.centre_de_controle = [&centre]() -> TWinbase* { return &centre; };
  Window_cache[0] = Window_cache[1] = nullptr;

  EXPECT_EQ(FindWindow(centre.hwindow), &centre);  // not in Window_list
  EXPECT_EQ(Window_cache[0], nullptr);
  EXPECT_EQ(Window_cache[1], nullptr);
  dessin = nullptr;
  EXPECT_EQ(FindWindow(centre.hwindow), nullptr);  // without the drawing window the singletons are skipped

  fenetres_singulieres.centre_de_controle = nullptr;
  fenetres_du_shell.cadre = nullptr;
  fenetre_de_dessin_installee = dessin_avant;
  for (Twindow* w : {&fenetre_dessin, &cadre, &centre}) DestroyWindow(w->hwindow);
}

class Controle : public Twindow {
 public:
  Controle() : Twindow(nullptr) { create("c", 0, 0, 50, 30, false, false, nullptr, -1); }
  DWORD Getstyle() override { return WS_POPUP; }
  std::int32_t Get_Hauteur() override { return 12; }
  void Sous_Paint(HDC dc) override {
    rect_vu = xy_rect;
    texte = GetTextColor(dc);
    fond = GetBkMode(dc);
    fonte = GetCurrentObject(dc, OBJ_FONT);
  }
  TRect rect_vu;
  COLORREF texte = 0;
  int fond = 0;
  HGDIOBJ fonte = nullptr;
};

TEST_F(WindowServices, SpecialPaintPreparesTheContextForSousPaint) {
  auto* c = new Controle;
  Toile toile(50, 30);
  const HGDIOBJ avant = GetCurrentObject(toile.dc(), OBJ_FONT);
  for (bool sombre : {false, true}) {
    interface_sombre = sombre;
    c->Special_paint(toile.dc());
    EXPECT_EQ(c->rect_vu.right, 50);
    EXPECT_EQ(c->rect_vu.bottom, 12);
    EXPECT_EQ(c->texte, sombre ? 0xFFFF00u : 0xFF0000u);
    EXPECT_EQ(c->fond, TRANSPARENT);
    EXPECT_EQ(c->fonte, GetStockObject(ANSI_VAR_FONT));
    EXPECT_EQ(GetCurrentObject(toile.dc(), OBJ_FONT), avant);
  }
}

class Survol : public TRect_Window {
 public:
  Survol() : TRect_Window(nullptr) { create("survol", 100, 100, 80, 40, false, false, nullptr, -1); }
  DWORD Getstyle() override { return WS_POPUP; }
};

TEST_F(WindowServices, HoverTextsDependOnTheMouse) {
  auto* w = new Survol;
  Toile dedans(80, 40), dehors(80, 40);
  const TRect bouton{10, 10, 70, 30};

  SetCursorPos(120, 115);
  EXPECT_EQ(w->is_the_mouse_is_situated_on_this_window(), -1);
  EXPECT_EQ(w->aplot.x, 20);
  EXPECT_EQ(w->aplot.y, 15);
  EXPECT_EQ(w->is_the_mouse_is_situated_on_this_rectangle(bouton), -1);
  w->memory_display_contact = dedans.dc();
  SetTextColor(dedans.dc(), 0x010203);
  EXPECT_EQ(w->rozo_text_rect(bouton, "OK"), -1);
  EXPECT_EQ(GetTextColor(dedans.dc()), 0x010203u);  // restored after the yellow text

  SetCursorPos(300, 300);
  EXPECT_EQ(w->is_the_mouse_is_situated_on_this_window(), 0);
  EXPECT_EQ(w->is_the_mouse_is_situated_on_this_rectangle(bouton), 0);
  w->memory_display_contact = dehors.dc();
  EXPECT_EQ(w->rozo_text_rect(bouton, "OK"), 0);
  EXPECT_NE(dedans.pixels(), dehors.pixels());  // two different looks
  w->memory_display_contact = nullptr;
}

// Each test names its own class: the keys it stores are its own.
class Placee : public Twindow {
 public:
  explicit Placee(const char* classe) : Twindow(nullptr), classe_(classe) {
    create("placee", 50, 60, 200, 100, false, false, nullptr, -1);
  }
  std::string GetClassName() override { return classe_; }

 private:
  std::string classe_;
};

TEST_F(WindowServices, SavedPositionComesBackKeptOnTheScreen) {
  auto* w = new Placee("EssaiPlace");
  EXPECT_EQ(w->Get_position_x(), "EssaiPlace_x");
  EXPECT_EQ(w->Get_position_y(), "EssaiPlace_y");

  w->Deplacer_Positionner();  // nothing stored: it stays
  EXPECT_EQ(w->Get_gauche_absolu(), 50);
  EXPECT_EQ(w->Get_sommet_absolu(), 60);

  RegWritePrivateProfileInt("Position", "EssaiPlace_x", 300);
  RegWritePrivateProfileInt("Position", "EssaiPlace_y", -20);
  w->Deplacer_Positionner();
  EXPECT_EQ(w->Get_gauche_absolu(), 300);
  EXPECT_EQ(w->Get_sommet_absolu(), -20);  // no lower bound

  RegWritePrivateProfileInt("Position", "EssaiPlace_x", 5000);
  RegWritePrivateProfileInt("Position", "EssaiPlace_y", 5000);
  w->Deplacer_Positionner();
  EXPECT_EQ(w->Get_gauche_absolu(), GetSystemMetrics(SM_CXSCREEN) - 200);
  EXPECT_EQ(w->Get_sommet_absolu(), GetSystemMetrics(SM_CYSCREEN) - 100);
}

TEST_F(WindowServices, APlaceOffEveryMonitorIsCentredOnTheOneInUse) {
  platform::TestMetrics m;
  m.monitors = {{TRect{0, 0, 1000, 800}, TRect{0, 0, 1000, 760}, true},
                {TRect{1000, 0, 2000, 800}, TRect{1000, 0, 2000, 760}, false}};
  platform::set_test_metrics(m);
  auto* w = new Placee("EssaiCentre");
  RECT client;
  GetClientRect(w->hwindow, &client);
  RegWritePrivateProfileInt("Position", "EssaiCentre_x", 5000);
  RegWritePrivateProfileInt("Position", "EssaiCentre_y", 100);
  SetCursorPos(1500, 400);
  w->Deplacer_Positionner();
  EXPECT_EQ(w->Get_gauche_absolu(), 500 + 1000 - client.right / 2);
  EXPECT_EQ(w->Get_sommet_absolu(), 400 - client.bottom / 2);
  EXPECT_EQ(w->Get_Largeur_absolu(), client.right);  // the client size becomes the window size

  RegWritePrivateProfileInt("Position", "EssaiCentre_x", 1200);  // on a monitor: taken as it is
  w->Deplacer_Positionner();
  EXPECT_EQ(w->Get_gauche_absolu(), 1200);
  EXPECT_EQ(w->Get_sommet_absolu(), 100);
}

}  // namespace
}  // namespace fwcore_test
