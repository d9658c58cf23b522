// The splitters between the panel columns: their colours while the panel
// widths window is open, and that window reading the widths again as a
// splitter is dragged.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/wmain_state.h"  // interface_sombre
#include "framework/window_list.h"   // TListe_des_fenetres
#include "panels/panel_delimitateur.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/fenetres_auxiliaires.h"  // the panel widths window's hooks

namespace {

class Delimiteur : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    sombre_ = interface_sombre;
    ouvertes_ = fenetres_auxiliaires.largeurs_ouvertes;
    relire_ = fenetres_auxiliaires.relire_les_largeurs;
    cadre_ = new Twindow(nullptr, "cadre", 0, 0, 400, 300, false, false, nullptr, -1);  // freed with its window
    ShowWindow(cadre_->hwindow, SW_SHOW);
    s_ = new twpanel_delimitateur(cadre_, TDenom_layer, nullptr, "D\xC3\xA9limiteur");  // freed with its window
    MoveWindow(s_->hwindow, 200, 0, 8, 100, TRUE);
    ShowWindow(s_->hwindow, SW_SHOW);
  }
  void TearDown() override {
    DestroyWindow(cadre_->hwindow);
    interface_sombre = sombre_;
    fenetres_auxiliaires.largeurs_ouvertes = ouvertes_;
    fenetres_auxiliaires.relire_les_largeurs = relire_;
    liste_.reset();
  }
  // The splitter's paint in a bitmap of its size; the pixel at its middle.
  COLORREF milieu() {
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(mem, 8, 100);
    HGDIOBJ a = SelectObject(mem, b);
    PAINTSTRUCT ps{};
    s_->Paint(mem, ps);
    const COLORREF c = GetPixel(mem, 4, 50) & 0xFFFFFF;
    SelectObject(mem, a);
    DeleteObject(b);
    DeleteDC(mem);
    return c;
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  twpanel_delimitateur* s_ = nullptr;
  bool sombre_ = false;
  std::function<bool()> ouvertes_;
  std::function<void()> relire_;
};

// The band is shaded from its colour, so the test reads what the shade
// keeps: a grey while the widths window is open (light on the dark
// interface, dark on the light one), the colour's tint otherwise.
TEST_F(Delimiteur, WhiteOrBlackWhileThePanelWidthsWindowIsOpen) {
  bool ouverte = false;
  fenetres_auxiliaires.largeurs_ouvertes = [&ouverte] { return ouverte; };
  auto gris = [](COLORREF c) { return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c); };
  interface_sombre = false;
  const COLORREF saumon = milieu();
  EXPECT_GT(GetRValue(saumon), GetBValue(saumon)) << "RGB(249, 117, 96)";
  interface_sombre = true;
  const COLORREF marine = milieu();
  EXPECT_GT(GetBValue(marine), GetRValue(marine)) << "RGB(0, 0, 128)";
  ouverte = true;
  const COLORREF blanc = milieu();
  interface_sombre = false;
  const COLORREF noir = milieu();
  EXPECT_TRUE(gris(blanc)) << std::hex << blanc;
  EXPECT_TRUE(gris(noir)) << std::hex << noir;
  EXPECT_GT(GetRValue(blanc), GetRValue(noir));
}

TEST_F(Delimiteur, ADragHasThePanelWidthsWindowReadTheWidthsAgain) {
  std::int32_t lectures = 0;
  fenetres_auxiliaires.relire_les_largeurs = [&lectures] { ++lectures; };
  s_->Effectuer_le_redimentionnement();
  EXPECT_EQ(lectures, 1);
}

}  // namespace
