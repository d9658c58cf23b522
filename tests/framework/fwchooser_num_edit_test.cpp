// Numeric edits, real edits and the spin button in a modeless dialog: bad
// input is rejected, values are kept within their bounds, and changes made
// with the spin button or the wheel reach the dialog as private messages.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/num_edit.h"
#include "framework/wdialog.h"
#include "fwchooser_fixture.h"

using namespace fwchooser_test;

namespace {

// Drives two integer edits, one with a spin button, and a real edit inside one modeless dialog
// built from this text template. TransferData moves values between the edits and a packed record,
// while changes and button releases reach NumDialog as messages that it logs by control id. SetUp
// must register the template before the dialog is opened by name, and set TransferBuffer before
// Execdialog so that the edits start with the record's values. Mouse input goes to the spin
// window, and the message queue is drained before the results are checked.
constexpr const char* kTemplate = R"(
dialog D_FWCHOOSER_NUM
  caption "Nombres"
  style WS_POPUP | WS_CAPTION | WS_VISIBLE
  size 200 80
  control 101 edit "" ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP 10 10 40 12
  control 102 edit "" ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP 10 30 60 12
  control 103 edit "" ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP 10 50 30 12
  control 104 button "" BS_OWNERDRAW 100 50 90 12
end
)";

#pragma pack(push, 1)
// The fields stand in the order in which NumDialog creates its edits, and packing leaves no gaps:
// 4 + 8 + 4 = 16 bytes. With a double aligned to 8 bytes the structure would grow to 24 and no
// longer match what the controls transfer.
struct Record {
  std::int32_t taille;
  double epaisseur;
  std::int32_t minutes;
};
#pragma pack(pop)

class NumDialog : public TDialup {
 public:
  explicit NumDialog(TWinbase* owner) : TDialup(owner, "D_FWCHOOSER_NUM", 0) {
    // The tests rely on these bounds: 0 to 100 here, 0.0 to 50.0 with two decimals for epaisseur,
    // and 0 to 59 for minutes.
    taille = new TNumEdit_plus_moins(this, 101, 3, 0, 100, 0);
    epaisseur = new TRealEdit(this, 102, 20, 0.0, 50.0, 2);
    minutes = new TNumEdit(this, 103, 2, 0, 59, 0);
    commentaire = new TText_Commentaire(this, 104, 0);
  }
  // WParam holds the id of the edit concerned, not its new value.
  void WMnum_edit_change(TMessage& msg) override { changes.push_back(std::int32_t(msg.WParam)); }
  void WMnum_edit_Up_mouse_Button(TMessage& msg) override { relaches.push_back(std::int32_t(msg.WParam)); }

  TNumEdit_plus_moins* taille;
  TRealEdit* epaisseur;
  TNumEdit* minutes;
  TText_Commentaire* commentaire;
  std::vector<std::int32_t> changes;
  std::vector<std::int32_t> relaches;
};

class NumEditTest : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    std::vector<platform::DialogTemplate> t;
    std::string error;
    ASSERT_TRUE(platform::parse_dialog_templates(kTemplate, "test", t, error)) << error;
    for (auto& d : t) platform::register_dialog_template(d);
    owner_ = owner_window(0, 0, 400, 300);
    dlg_ = new NumDialog(nullptr);
    // The dialog keeps using this address for later transfers, so the record must outlive it;
    // TearDown deletes the dialog while the fixture's members still exist.
    dlg_->TransferBuffer = &record_;
    ASSERT_NE(dlg_->Execdialog(owner_, true), nullptr);
    run_until_idle();
  }
  void TearDown() override {
    // A failed assertion in SetUp can leave the pointer null. Otherwise the window goes first,
    // while the object that holds its handle is still alive.
    if (dlg_ != nullptr) {
      DestroyWindow(dlg_->hwindow);
      delete dlg_;
    }
    FwChooserTest::TearDown();
  }
  static std::string texte(TWinbase* c) {
    char b[64] = {};
    GetWindowTextA(c->hwindow, b, sizeof b);
    return b;
  }
  HWND spin() const { return dlg_->taille->un_plus_moins->hwindow; }
  // Coordinates are relative to the spin window. MAKELPARAM keeps 16 bits of each, so a negative
  // position is passed as a WORD.
  void souris(UINT msg, int x, int y) {
    SendMessageA(spin(), msg, 0, MAKELPARAM(x, y));
    run_until_idle();
  }

  HWND owner_ = nullptr;
  NumDialog* dlg_ = nullptr;
  Record record_{40, 2.5, 7};
};

TEST_F(NumEditTest, TransferShowsTheRecordAndReadsItBackWithinBounds) {
  EXPECT_EQ(texte(dlg_->taille), "40");
  EXPECT_EQ(texte(dlg_->epaisseur), "2.50");
  EXPECT_EQ(texte(dlg_->minutes), "7");
  const struct {
    const char* taille;
    const char* epaisseur;
    std::int32_t taille_lue;
    double epaisseur_lue;
  } cases[] = {
      {"75", "3.25", 75, 3.25},
      {"abc", "x1", 0, 0.0},       // not numbers: 0
      {"500", "80", 100, 50.0},    // beyond the bounds: kept to them
      {"-3", "-1.5", 0, 0.0},
      {"12 ", "1e1", 0, 10.0},     // a trailing blank is not a number
  };
  for (const auto& c : cases) {
    SetWindowTextA(dlg_->taille->hwindow, c.taille);
    SetWindowTextA(dlg_->epaisseur->hwindow, c.epaisseur);
    dlg_->TransferData(TDirT_GetData);
    EXPECT_EQ(record_.taille, c.taille_lue) << c.taille;
    EXPECT_DOUBLE_EQ(record_.epaisseur, c.epaisseur_lue) << c.epaisseur;
  }
  // TDirT_Size asks for a byte count only, hence the null buffer. The sum ties the controls to the
  // record's layout: adding a field to one side alone breaks it.
  std::uint16_t sizes[3] = {dlg_->taille->Transfer(nullptr, TDirT_Size), dlg_->epaisseur->Transfer(nullptr, TDirT_Size),
                            dlg_->minutes->Transfer(nullptr, TDirT_Size)};
  EXPECT_EQ(sizes[0] + sizes[1] + sizes[2], int(sizeof(Record)));
}

TEST_F(NumEditTest, SetNumValueClampsPadsAndNotifiesOnlyOnChange) {
  dlg_->taille->Enable_Previent_ton_Parent(true);
  dlg_->minutes->Enable_Previent_ton_Parent(true);
  // A message needs both the switch set above and -1 as the last argument; 0 changes the value
  // silently. Here 150 is cut to 100, which differs from the 40 shown, so it counts as a change.
  dlg_->taille->Set_num_value(150, false, -1);
  EXPECT_EQ(texte(dlg_->taille), "100");
  // The number stays 7, but the padded text goes from "7" to "07", and that is enough to notify.
  dlg_->minutes->Set_num_value(7, true, -1);
  EXPECT_EQ(texte(dlg_->minutes), "07");
  // The queue is not drained before this check, so both notifications must arrive during the calls
  // themselves.
  EXPECT_EQ(dlg_->changes, (std::vector<std::int32_t>{101, 103}));
  dlg_->minutes->Set_num_value(7, true, -1);     // already shown
  dlg_->taille->Set_num_value(100, false, -1);   // already shown
  dlg_->taille->Set_num_value(-4, false, 0);     // changed, but not asked to notify
  EXPECT_EQ(texte(dlg_->taille), "0");
  EXPECT_EQ(dlg_->changes.size(), 2u);
  // Without notification switched on, nothing is sent.
  dlg_->taille->Enable_Previent_ton_Parent(false);
  dlg_->taille->Set_num_value(9, false, -1);
  EXPECT_EQ(dlg_->changes.size(), 2u);
  // An empty edit reads 0, but setting 0 still writes it.
  SetWindowTextA(dlg_->taille->hwindow, "");
  dlg_->taille->Set_num_value(0, false, 0);
  EXPECT_EQ(texte(dlg_->taille), "0");
}

TEST_F(NumEditTest, WheelStepsByOneWithinBoundsAndNotifies) {
  dlg_->minutes->Enable_Previent_ton_Parent(true);
  TMessage up{WM_MOUSEWHEEL, WPARAM(MAKELONG(0, 120)), 0, 0};
  // The wheel delta sits in the high word and is signed: -120 travels as 0xFF88, and must be read
  // back as 16 signed bits to step down.
  TMessage down{WM_MOUSEWHEEL, WPARAM(MAKELONG(0, WORD(-120))), 0, 0};
  dlg_->minutes->WMMOUSEWHEEL(up);
  EXPECT_EQ(texte(dlg_->minutes), "8");
  dlg_->minutes->Set_num_value(59, false, 0);
  dlg_->minutes->WMMOUSEWHEEL(up);  // on the bound: nothing changes
  EXPECT_EQ(texte(dlg_->minutes), "59");
  dlg_->minutes->WMMOUSEWHEEL(down);
  EXPECT_EQ(texte(dlg_->minutes), "58");
  // Only 7 to 8 and 59 to 58 are reported. The silent jump to 59 and the notch on the bound add
  // nothing.
  EXPECT_EQ(dlg_->changes, (std::vector<std::int32_t>{103, 103}));
}

TEST_F(NumEditTest, SpinButtonSitsRightOfItsEditAndHasItsClass) {
  ASSERT_NE(dlg_->taille->un_plus_moins, nullptr);
  char classe[64] = {};
  GetClassNameA(spin(), classe, sizeof classe);
  EXPECT_STREQ(classe, "TramakMarineSpin");
  RECT e{}, s{}, ec{};
  GetWindowRect(dlg_->taille->hwindow, &e);
  GetClientRect(dlg_->taille->hwindow, &ec);
  GetWindowRect(spin(), &s);
  // The client rectangle starts at 0, so its right edge is the edit's inner width; adding it to
  // the screen position puts the button 6 pixels further on.
  EXPECT_EQ(s.left, e.left + ec.right + 6);
  EXPECT_EQ(s.top, e.top);
  EXPECT_EQ(s.right - s.left, 24);
  EXPECT_EQ(s.bottom - s.top, 20);
  // The dialog runs its children's set-up twice: still one spin button.
  int spins = 0;
  for (int i = 0; i < dlg_->childlist->Count(); ++i)
    spins += dynamic_cast<T_Button_scroll*>(dlg_->childlist->Items(i)) != nullptr;
  EXPECT_EQ(spins, 1);
}

TEST_F(NumEditTest, HalvesStepOncePerPressAtReleaseAndRightClickUndoes) {
  dlg_->taille->Enable_Previent_ton_Parent(true);
  souris(WM_MOUSEMOVE, 12, 4);
  souris(WM_LBUTTONDOWN, 12, 4);  // upper half
  // Time passes with the button held, to show that there is no automatic repeat.
  platform::advance_clock(3000);
  run_until_idle();
  EXPECT_EQ(texte(dlg_->taille), "40");  // nothing while held
  souris(WM_LBUTTONUP, 12, 4);
  EXPECT_EQ(texte(dlg_->taille), "41");
  souris(WM_MOUSEMOVE, 12, 17);
  souris(WM_LBUTTONDOWN, 12, 17);  // lower half
  souris(WM_LBUTTONUP, 12, 17);
  souris(WM_MOUSEMOVE, 12, 17);
  souris(WM_LBUTTONDOWN, 12, 17);
  souris(WM_LBUTTONUP, 12, 17);
  EXPECT_EQ(texte(dlg_->taille), "39");
  EXPECT_EQ(dlg_->changes, (std::vector<std::int32_t>{101, 101, 101}));
  EXPECT_EQ(dlg_->relaches, (std::vector<std::int32_t>{101, 101, 101}));
  // The presses gave 41, 40 and 39; undoing the last step returns to 40, which is also the
  // starting value.
  souris(WM_RBUTTONUP, 12, 17);
  EXPECT_EQ(texte(dlg_->taille), "40");
}

TEST_F(NumEditTest, DraggingTheCentreFollowsThePointerWithinBounds) {
  souris(WM_MOUSEMOVE, 10, 10);
  souris(WM_LBUTTONDOWN, 10, 10);
  // One pixel is worth one unit: 40 + 10 = 50. The next move, 210 pixels above the press, would
  // give 250 and is held at 100.
  souris(WM_MOUSEMOVE, 10, 0);  // 10 pixels up
  EXPECT_EQ(texte(dlg_->taille), "50");
  souris(WM_MOUSEMOVE, 10, WORD(-200));  // far above: the upper bound
  EXPECT_EQ(texte(dlg_->taille), "100");
  EXPECT_TRUE(dlg_->taille->un_plus_moins->Is_Sur_extremiter());
  souris(WM_LBUTTONUP, 10, 10);
  EXPECT_EQ(texte(dlg_->taille), "100");  // a centre drag adds no step at release
  // The release is reported once even though it adds no step, and although this test never calls
  // Enable_Previent_ton_Parent.
  EXPECT_EQ(dlg_->relaches.size(), 1u);
}

TEST_F(NumEditTest, SpinPaintsItsHalvesDotAndGauge) {
  // RDW_UPDATENOW forces the painting before any pixel is read. A COLORREF stores red in its low
  // byte, so 0x0000FF below is pure red.
  RedrawWindow(spin(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  run_until_idle();
  // 40 of 0..100: the gauge is filled from round(0.4 * 20) = 8 down.
  EXPECT_EQ(platform::window_pixel(spin(), 22, 15), COLORREF(0x0000FF));  // red below the level
  EXPECT_EQ(platform::window_pixel(spin(), 22, 3), COLORREF(0x606060));   // grey above it
  EXPECT_EQ(platform::window_pixel(spin(), 10, 10), COLORREF(0x0000FF));  // the red centre dot
}

TEST_F(NumEditTest, CommentLineShowsAndHidesItsHint) {
  TPoint dedans{};
  RECT s{};
  GetWindowRect(spin(), &s);
  // The hint test takes screen coordinates, as GetWindowRect returns them: this point is 3 pixels
  // inside the button, the later one 5 pixels past its right edge.
  dedans = TPoint{s.left + 3, s.top + 3};
  EXPECT_TRUE(dlg_->taille->un_plus_moins->Souris_sur_Show_text(dedans, dlg_->commentaire));
  EXPECT_STREQ(dlg_->commentaire->pc, "Cliquez sur moi en haut en bas...");
  EXPECT_FALSE(dlg_->taille->un_plus_moins->Souris_sur_Show_text(TPoint{s.right + 5, s.top}, dlg_->commentaire));
  dlg_->commentaire->Hide();
  EXPECT_STREQ(dlg_->commentaire->pc, "");
  EXPECT_FALSE(IsWindowVisible(dlg_->commentaire->hwindow));
}

}  // namespace
