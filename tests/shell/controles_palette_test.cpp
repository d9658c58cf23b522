// The large palette's colour buttons, transparency slider and line-thickness
// control, on a real drawing window of the headless back end whose
// messages the test records.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/taille_doc_state.h"
#include "framework/wbase.h"
#include "model/tforme_color.h"
#include "platform/win/controls.h"  // register_standard_control_classes
#include "platform/win/test_api.h"
#include "view/controles_palette.h"
#include "view/outils_fixture.h"

namespace vue {
namespace {

// Calls the palette controls' message handlers directly and checks what reaches the drawing
// window. A spy procedure sits in front of that window's own one: it copies three kinds of message
// into a shared list and passes every message on, so undo steps and page colours can be checked
// too. The fixture points the program's globals at the test window, installs the spy and creates
// the host window the controls are built on. The list outlives a test, so set-up empties it, and a
// test empties it again before each new count.
struct Recu {
  UINT message;
  WPARAM w;
  LPARAM l;
};
std::vector<Recu> recus;
WNDPROC procedure_du_dessin = nullptr;

LRESULT espion(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WMP_SET_ALPHA_VALUE || m == WMP_STROKE_REAL_TIME || m == WMP_SET_PAINTURE_CONTROL) recus.push_back({m, w, l});
  return CallWindowProcA(procedure_du_dessin, h, m, w, l);
}

class ControlesTest : public OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    platform::register_standard_control_classes();  // as the program does at start
    Disque_window = fenetre.get();
    page_partagee_ = Rec_Taille_doc_partage;
    recus.clear();
    // The swap returns the former procedure; the spy forwards to it and TearDown puts it back.
    procedure_du_dessin =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion)));
    hote_ = new Twindow(nullptr, "Instruments", 0, 0, 200, 400, false, false, nullptr, -1);
  }
  void TearDown() override {
    // The host goes first, while Disque_window still names the drawing window.
    DestroyWindow(hote_->hwindow);
    SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dessin));
    Rec_Taille_doc_partage = page_partagee_;
    Disque_window = nullptr;
    OutilsTest::TearDown();
  }
  static TMessage point(std::int32_t x, std::int32_t y = 5) {
    TMessage m;
    // The mask keeps a negative x inside the low word: -16 becomes 0xFFF0 (65520) and leaves y
    // alone.
    m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
    return m;
  }
  std::vector<WPARAM> valeurs(UINT message) const {
    std::vector<WPARAM> v;
    for (const Recu& r : recus)
      if (r.message == message) v.push_back(r.w);
    return v;
  }

  Twindow* hote_ = nullptr;
  Trec_Taille_doc page_partagee_;
};

TEST_F(ControlesTest, SliderReleaseSendsTheValueAtTheEdgesAndRecordsOneUndoStep) {
  auto* s = new TTransparent_slider(hote_, 154, 0, 0, 100, 20);
  EXPECT_EQ(s->position_transparent, 128);
  // On a control 100 wide, x = 50 stands for 127.5 and 127 is expected; 150 is held at 255.
  struct Cas {
    int x;
    int valeur;
  };
  // Left of the control while dragging the word reads above 32000: 0.
  const Cas cas[] = {{100, 255}, {0, 0}, {150, 255}, {-16, 0}, {50, 127}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.x);
    recus.clear();
    const std::int32_t avant = pas_d_annulation();
    TMessage m = point(c.x);
    s->WMLBUTTONDOWN(m);
    EXPECT_TRUE(s->capture);
    s->WMLBUTTONUP(m);
    EXPECT_FALSE(s->capture);
    EXPECT_EQ(s->position_transparent, c.valeur);
    // Comparing the whole list also proves that the press sent no value of its own.
    EXPECT_EQ(valeurs(WMP_SET_ALPHA_VALUE), std::vector<WPARAM>{WPARAM(c.valeur)});
    EXPECT_EQ(pas_d_annulation(), avant + 1);
    EXPECT_EQ(dernier_libelle(), "La transparence");
  }
  // A release without a press sends nothing.
  recus.clear();
  TMessage m = point(10);
  s->WMLBUTTONUP(m);
  EXPECT_TRUE(valeurs(WMP_SET_ALPHA_VALUE).empty());
}

TEST_F(ControlesTest, SliderRightClickSendsOpaqueWithoutDragging) {
  auto* s = new TTransparent_slider(hote_, 154, 0, 0, 100, 20);
  TMessage m = point(10);
  s->WMRButtonDown(m);
  // Delivers posted messages before the list is read.
  platform::run_until_idle();
  EXPECT_EQ(s->position_transparent, 255);
  EXPECT_FALSE(s->capture);
  EXPECT_EQ(valeurs(WMP_SET_ALPHA_VALUE), std::vector<WPARAM>{255});
}

TEST_F(ControlesTest, LineThicknessFollowsTheDragInsideTheControlOnly) {
  auto* r = new TResize_ligne(hote_, 155, 0, 0, 60, 16);
  r->Setupwindow();
  EXPECT_EQ(r->position_stroke, 6);
  TMessage bas = point(10);
  r->WMLBUTTONDOWN(bas);
  // The control is 60 wide: -5 and 61 fall outside and send nothing, while 60, the edge itself,
  // still counts.
  for (int x : {20, -5, 61, 60}) {
    TMessage m = point(x);
    r->WMMousemove(m);
  }
  EXPECT_EQ(valeurs(WMP_STROKE_REAL_TIME), (std::vector<WPARAM>{20, 60}));
  EXPECT_EQ(r->position_stroke, 60);
  EXPECT_FALSE(r->paint_during_selection);
  // No move led to 30, so the release must send its own position.
  TMessage haut = point(30);
  r->WMLBUTTONUP(haut);
  EXPECT_FALSE(r->capture);
  EXPECT_EQ(r->position_stroke, 30);
  EXPECT_EQ(valeurs(WMP_STROKE_REAL_TIME).back(), 30u);
  // Moves without the button send nothing.
  recus.clear();
  TMessage m = point(12);
  r->WMMousemove(m);
  EXPECT_TRUE(recus.empty());
}

TEST_F(ControlesTest, ColourButtonsRouteTheChosenColour) {
  // The third argument, the identifier, decides the route: 152 and 154 write a page colour into
  // both the shared record and the window's, 150 forwards the message to the drawing.
  auto* contour = new Tcolor_outil_button(hote_, 150, 0, 0, 20, 20);
  auto* laser = new Tcolor_outil_button(hote_, 152, 0, 20, 20, 20);
  auto* page = new Tcolor_outil_button(hote_, 154, 0, 40, 20, 20);

  TMessage m;
  m.WParam = 7;
  m.LParam = LPARAM(RGB(10, 20, 30));
  laser->WMSet_Painture_Control(m);
  EXPECT_EQ(Rec_Taille_doc_partage.couleur_cadre_externe, RGB(10, 20, 30));
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur_cadre_externe, RGB(10, 20, 30));
  EXPECT_EQ(laser->get_color(), RGB(10, 20, 30));
  m.LParam = LPARAM(RGB(40, 50, 60));
  page->WMSet_Painture_Control(m);
  EXPECT_EQ(Rec_Taille_doc_partage.couleur, RGB(40, 50, 60));
  EXPECT_EQ(fenetre->rec_Taille_doc.couleur, RGB(40, 50, 60));
  EXPECT_EQ(page->get_color(), RGB(40, 50, 60));
  EXPECT_TRUE(recus.empty());

  m.LParam = LPARAM(RGB(70, 80, 90));
  contour->WMSet_Painture_Control(m);
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].message, WMP_SET_PAINTURE_CONTROL);
  // WParam goes through unchanged.
  EXPECT_EQ(recus[0].w, 7u);
  EXPECT_EQ(COLORREF(recus[0].l), RGB(70, 80, 90));
  // This button shows the global pen colour, not the colour just forwarded, so the global is
  // changed to prove it and then put back.
  const std::uint32_t plume = couleur_pinceau_courante;
  couleur_pinceau_courante = RGB(1, 2, 3);
  EXPECT_EQ(contour->get_color(), RGB(1, 2, 3));
  couleur_pinceau_courante = plume;
}

}  // namespace
}  // namespace vue
