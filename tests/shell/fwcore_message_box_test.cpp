// Message boxes answered without a person, string-table texts, and the
// error reporter's choice of window.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "framework/wbase.h"
#include "framework/fwcore_fixture.h"
#include "platform/win/dialogs.h"
#include "shell/cadre_window.h"
#include "shell/unit_status.h"
#include "shell/wmain.h"
#include "view/disque_window.h"

namespace fwcore_test {
namespace {

// What a box showed: its title and the texts of its static controls.
struct VuDansLaBoite {
  std::string titre;
  std::string texte;
  bool splash_visible = true;
};

BOOL CALLBACK_collecte(HWND enfant, LPARAM data) {
  char classe[32] = {}, texte[2048] = {};
  GetClassNameA(enfant, classe, sizeof classe);
  if (std::string(classe) == "static" || std::string(classe) == "Static") {
    GetWindowTextA(enfant, texte, sizeof texte);
    reinterpret_cast<std::string*>(data)->append(texte);
  }
  return TRUE;
}

// Queues an answer that reads the box, then presses `bouton`.
void repondre(VuDansLaBoite& vu, int bouton) {
  platform::script_answer(platform::ScriptedAnswer::run([&vu, bouton](HWND boite) {
    char titre[256] = {};
    GetWindowTextA(boite, titre, sizeof titre);
    vu.titre = titre;
    EnumChildWindows(boite, CALLBACK_collecte, reinterpret_cast<LPARAM>(&vu.texte));
    vu.splash_visible = Splash_window_handle != nullptr && IsWindowVisible(Splash_window_handle);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(bouton));
}

class MessageBoxes : public FwCoreTest {
 protected:
  void SetUp() override {
    FwCoreTest::SetUp();
    use_string_table(
        "8204\tFichier trop volumineux.\n"
        "700\tLe fichier %s est introuvable.\n"
        "701\tAucun format ici.\n"
        "702\tCent %% sûr : %s\n");
  }
  void TearDown() override {
    Splash_window_handle = nullptr;
    platform::clear_scripted_answers();
    FwCoreTest::TearDown();
  }
};

TEST_F(MessageBoxes, TableTextUnderTheProductTitleAnsweredByScript) {
  VuDansLaBoite vu;
  repondre(vu, IDNO);
  EXPECT_EQ(MessageBox(nullptr, 8204, MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(vu.titre, "Zorid-Rozo");
  EXPECT_EQ(vu.texte, "Fichier trop volumineux.");
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(MessageBoxes, FormatsTakeTheOneTextInPlaceOfPercentS) {
  const struct {
    std::uint16_t id;
    const char* texte;
    const char* attendu;
  } cas[] = {
      {700, "dessin.ato", "Le fichier dessin.ato est introuvable."},
      {701, "ignoré", "Aucun format ici."},  // no "%s": the format unchanged
      {702, "oui", "Cent % sûr : oui"},
  };
  for (const auto& c : cas) {
    VuDansLaBoite vu;
    repondre(vu, IDOK);
    EXPECT_EQ(MessageBox_printf(nullptr, c.id, MB_OK, c.texte), IDOK);
    EXPECT_EQ(vu.texte, c.attendu) << c.id;
    EXPECT_EQ(vu.titre, "Zorid-Rozo");
  }
  VuDansLaBoite vu;
  repondre(vu, IDOK);
  EXPECT_EQ(MessageBox_PC(nullptr, "Texte de l'appelant", MB_OK), IDOK);
  EXPECT_EQ(vu.texte, "Texte de l'appelant");
}

TEST_F(MessageBoxes, SplashScreenStepsAsideAndFocusReturnsToTheMainFrame) {
  auto* splash = new Twindow(nullptr, "splash", 0, 0, 100, 100, false, false, nullptr, -1);
  auto* cadre = new Tcadre_Window;
  cadre->create("cadre", 200, 0, 200, 200, false, false, nullptr, -1);
  cadre_Window = cadre;
  Splash_window_handle = splash->hwindow;
  SetFocus(splash->hwindow);

  VuDansLaBoite vu;
  repondre(vu, IDOK);
  MessageBox(nullptr, 8204, MB_OK);
  EXPECT_FALSE(vu.splash_visible);                    // hidden while the box is up
  EXPECT_TRUE(IsWindowVisible(splash->hwindow));      // and back afterwards
  EXPECT_EQ(GetFocus(), cadre->hwindow);

  // A splash screen already hidden stays hidden.
  ShowWindow(splash->hwindow, SW_HIDE);
  repondre(vu, IDOK);
  MessageBox(nullptr, 8204, MB_OK);
  EXPECT_FALSE(IsWindowVisible(splash->hwindow));
  cadre_Window = nullptr;
}

TEST_F(MessageBoxes, UnansweredBoxFailsWithoutBlockingTheTest) {
  EXPECT_LE(MessageBox(nullptr, 8204, MB_OK), 0);
  EXPECT_EQ(platform::modal_failures().size(), 1u);
  // The failure was expected here: it must not be read as the next test's.
  platform::clear_modal_failures();
}

// ---- the error reporter -------------------------------------------------------------

// The window's pixels, to see what a call drew on it.
std::vector<std::uint32_t> pixels(HWND h) {
  platform::Surface s;
  std::vector<std::uint32_t> out;
  if (!platform::read_window_pixels(h, s)) return out;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) out.push_back(s.get(x, y) & 0xFFFFFF);
  return out;
}

template <class T>
T* fenetre(int x) {
  auto* w = new T;
  w->create("singleton", x, 0, 150, 60, false, false, nullptr, -1);
  return w;
}

class ErrorReport : public FwCoreTest {
 protected:
  void TearDown() override {
    window_Status = nullptr;
    Disque_window = nullptr;
    cadre_Window = nullptr;
    FwCoreTest::TearDown();
  }
};

TEST_F(ErrorReport, TheFirstFittingWindowShowsTheText) {
  auto* statut = fenetre<Twindow_Status>(0);
  auto* disque = fenetre<TDisque_window>(200);
  auto* cadre = fenetre<Tcadre_Window>(400);
  platform::run_until_idle();
  window_Status = statut;
  Disque_window = disque;
  cadre_Window = cadre;

  const struct {
    LongBool statut_visible, disque_visible;
    HWND attendu;
  } cas[] = {
      {-1, -1, statut->hwindow},
      {0, -1, disque->hwindow},  // a status line flagged hidden is passed over
      {0, 0, cadre->hwindow},    // the main frame whatever its flag
  };
  for (const auto& c : cas) {
    const HWND tous[] = {statut->hwindow, disque->hwindow, cadre->hwindow};
    for (HWND h : tous) {
      HDC dc = GetDC(h);
      RECT r{0, 0, 150, 60};
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      ReleaseDC(h, dc);
    }
    std::vector<std::uint32_t> avant[3];
    for (int i = 0; i < 3; ++i) avant[i] = pixels(tous[i]);
    statut->visible = c.statut_visible;
    disque->visible = c.disque_visible;
    cadre->visible = 0;
    TWinbase::Erreur("N°17 dans wbase");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pixels(tous[i]) != avant[i], tous[i] == c.attendu) << i;
  }
}

TEST_F(ErrorReport, WithoutWindowsTheTextGoesToHandleZero) {
  // Nothing to find: the report must still go through without a crash.
  TWinbase::Erreur("N°16.1 Erreur cachette unité dial base ligne 723");
  SUCCEED();
}

}  // namespace
}  // namespace fwcore_test
