// The paste-special dialog against the clipboard: the formats listed for
// what it holds, the file lines with their options and audio lengths, the
// names copied as text, a clipboard change while it is open, and the
// superimpose box that only the program's own format allows.

#include "io/unit_coller_special.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/uregedit.h"
#include "framework/fwchooser_fixture.h"
#include "io/io_fixture.h"
#include "support/checks.h"  // tool_installed
#include "framework/options_d_interface.h"  // Options_d_interface
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/system/registry.h"
#include "platform/win/dialogs.h"
#include "platform/win/test_api.h"  // read_window_pixels

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

std::vector<std::string> items(HWND d, int id) {
  std::vector<std::string> out;
  const LRESULT n = SendDlgItemMessageA(d, id, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    char b[1200] = {};
    SendDlgItemMessageA(d, id, LB_GETTEXT, WPARAM(i), LPARAM(b));
    out.push_back(b);
  }
  return out;
}

void mettre_des_fichiers(const std::vector<std::string>& noms) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_HDROP, platform::make_hdrop(noms, POINT{0, 0}, false));
  CloseClipboard();
}

void mettre_du_texte(const char* t) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, std::strlen(t) + 1);
  std::memcpy(GlobalLock(m), t, std::strlen(t) + 1);
  GlobalUnlock(m);
  SetClipboardData(CF_TEXT, m);
  CloseClipboard();
}

std::string texte_du_presse_papier() {
  if (!OpenClipboard(nullptr)) return {};
  std::string s;
  if (auto m = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
    s = static_cast<const char*>(GlobalLock(m));
    GlobalUnlock(m);
  }
  CloseClipboard();
  return s;
}

// A silent PCM WAV file of `secondes` seconds (8 kHz, 8 bits, mono).
void wav(const std::string& nom, int secondes) {
  const std::uint32_t donnees = 8000u * std::uint32_t(secondes);
  std::string s = "RIFF";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
  };
  u32(36 + donnees);
  s += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  s += "data";
  u32(donnees);
  s += std::string(donnees, char(0x80));
  io_test::ecrire_fichier(nom, s);
}

class CollerSpecial : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    platform::reset_clipboard();
    owner_ = owner_window(0, 0, 800, 600);
    dir_ = std::string(std::getenv("ZIZIRE_DATA_DIR")) + "/coller";
    std::filesystem::create_directories(dir_);
    for (const char* cle : {"Copy to Clipboard Without directory name", "Copy to Clipboard Without indexation numeric",
                            "Copy to Clipboard Without time indication"})
      RegWritePrivateProfileInt("Console", cle, 0);
  }
  void TearDown() override {
    platform::reset_clipboard();
    FwChooserTest::TearDown();
  }
  static void clic(HWND d, int id) { SendMessageA(d, WM_COMMAND, WPARAM(id), 0); }
  // Runs the dialog with `fn` as the user, then Cancel.
  void ouvrir(const std::function<void(HWND)>& fn) {
    T_dialogue_coller_special dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run(fn));
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(dlg.Execdialog(owner_), IDCANCEL);
  }
  HWND owner_ = nullptr;
  std::string dir_;
};

TEST_F(CollerSpecial, EmptyClipboardListsNothing) {
  bool ok = true;
  std::size_t n = 9;
  ouvrir([&](HWND d) {
    n = items(d, 101).size();
    ok = IsWindowEnabled(GetDlgItem(d, IDOK));
  });
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Texte_du_format_coller_special, "");
}

TEST_F(CollerSpecial, BitmapAndOwnFormatWithTheSuperimposeBox) {
  const HDC ecran = GetDC(nullptr);
  const HBITMAP bmp = CreateCompatibleBitmap(ecran, 800, 600);
  ReleaseDC(nullptr, ecran);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, bmp);
  HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(m), "ato", 4);
  GlobalUnlock(m);
  SetClipboardData(RegisterClipboardFormatA("Zorid-Rozo"), m);  // the name the program registers
  CloseClipboard();
  std::vector<std::string> formats;
  bool superpose_zorid = false, superpose_image = true;
  ouvrir([&](HWND d) {
    formats = items(d, 101);
    superpose_zorid = IsWindowEnabled(GetDlgItem(d, 102));
    SendDlgItemMessageA(d, 101, LB_SETCURSEL, 1, 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), 0);
    superpose_image = IsWindowEnabled(GetDlgItem(d, 102));
  });
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0], "Format Zorid-Rozo");
  EXPECT_EQ(formats[1], "Format Image Bitmap Dib 800 x 600 Pixels");
  EXPECT_TRUE(superpose_zorid);
  EXPECT_FALSE(superpose_image);
  EXPECT_EQ(Texte_du_format_coller_special, formats[1]);
}

TEST_F(CollerSpecial, FilesNumberedOrNotAndTheirNamesCopied) {
  const std::string a = dir_ + "/a.txt", b = dir_ + "/b.txt", absent = dir_ + "/absent.txt";
  io_test::ecrire_fichier(a, "a");
  io_test::ecrire_fichier(b, "b");
  mettre_des_fichiers({a, b, absent});
  std::vector<std::string> formats, lignes, sans_numero, apres_copie;
  bool copier_actif = false;
  std::string copie;
  ouvrir([&](HWND d) {
    formats = items(d, 101);
    lignes = items(d, 103);
    copier_actif = IsWindowEnabled(GetDlgItem(d, 1000));
    clic(d, 1002);  // "Sans la numérotation"
    clic(d, 1001);  // "Retirer le nom du répertoire"
    sans_numero = items(d, 103);
    clic(d, 1000);  // the names go to the clipboard as text, the lists follow
    copie = texte_du_presse_papier();
    apres_copie = items(d, 101);
  });
  ASSERT_EQ(formats.size(), 1u);
  EXPECT_EQ(formats[0], "Liste de plusieurs fichiers : 3");
  EXPECT_EQ(lignes, (std::vector<std::string>{"1 " + a + " ", "2 " + b + " ",
                                              "3 Fichier illisible : \"" + absent + "\""}));
  EXPECT_TRUE(copier_actif);
  EXPECT_EQ(sans_numero, (std::vector<std::string>{"a.txt ", "b.txt ", "3 Fichier illisible : \"" + absent + "\""}));
  EXPECT_EQ(copie, "a.txt\r\nb.txt\r\nabsent.txt\r\n");
  EXPECT_EQ(apres_copie, std::vector<std::string>{"Format Texte"});
  EXPECT_EQ(RegGetPrivateProfileInt("Console", "Copy to Clipboard Without indexation numeric", 0), 1);
}

// The clipboard held open by another program when the names are copied:
// the user is told, and the clipboard keeps what it held.
std::vector<std::string>& echecs_coller() {
  static std::vector<std::string> dits;
  return dits;
}

TEST_F(CollerSpecial, NamesThatCannotBeCopiedAreSaid) {
  const std::string a = dir_ + "/a.txt";
  io_test::ecrire_fichier(a, "a");
  mettre_des_fichiers({a});
  echecs_coller().clear();
  Installer_l_affichage_des_echecs([](const std::string& t) { echecs_coller().push_back(t); });
  std::vector<std::string> apres;
  ouvrir([&](HWND d) {
    const HWND autre = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(autre));
    clic(d, 1000);
    CloseClipboard();
    DestroyWindow(autre);
    apres = items(d, 101);
  });
  Installer_l_affichage_des_echecs(nullptr);
  ASSERT_EQ(echecs_coller().size(), 1u);
  EXPECT_NE(echecs_coller()[0].find("presse-papiers"), std::string::npos) << echecs_coller()[0];
  EXPECT_EQ(apres, std::vector<std::string>{"Un nom de fichier"});
}

TEST_F(CollerSpecial, AudioLengthsFromTheMediaPlayer) {
  const std::string son = dir_ + "/son.wav", casse = dir_ + "/casse.wav", apres = dir_ + "/apres.wav";
  wav(son, 65);
  io_test::ecrire_fichier(casse, "pas du son");
  wav(apres, 3);
  mettre_des_fichiers({son, casse, apres});
  std::vector<std::string> lignes, sans_duree;
  std::string copie;
  ouvrir([&](HWND d) {
    lignes = items(d, 103);
    clic(d, 1000);
    copie = texte_du_presse_papier();
    mettre_des_fichiers({son});
    clic(d, 1003);
    sans_duree = items(d, 103);
  });
  ASSERT_EQ(lignes.size(), 3u);
  if (test_support::tool_installed("ffprobe"))
    EXPECT_EQ(lignes[0], "1 " + son + " 1:05");
  else
    EXPECT_EQ(lignes[0], "1 " + son + "  Fichier audio");
  // A failing player marks its file, and the files after it are not measured.
  EXPECT_EQ(lignes[1], "2 " + casse + "  Fichier audio");
  EXPECT_EQ(lignes[2], "3 " + apres + "  Fichier audio");
  const std::string longueur = test_support::tool_installed("ffprobe") ? " 1:05" : " Fichier audio";
  EXPECT_EQ(copie, son + longueur + "\r\n" + casse + " Fichier audio\r\n" + apres + " Fichier audio\r\n");
  EXPECT_EQ(sans_duree, std::vector<std::string>{"1 " + son + " "});
}

// A viewer before the dialog in the chain, and one that joins and leaves
// while the dialog is open: each keeps receiving the changes.
HWND observe = nullptr;
int changements_vus = 0;  // by the window `observe`
LRESULT observateur(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_DRAWCLIPBOARD && hwnd == observe) ++changements_vus;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

TEST_F(CollerSpecial, ClipboardChangeWhileOpenRebuildsTheLists) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = observateur;
  wc.lpszClassName = "ObservateurPressePapier";
  RegisterClassA(&wc);
  const HWND premier = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const HWND avant_dernier =
      CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  SetClipboardViewer(premier);                                // the first viewer ever: no next one
  const HWND suivant_du_second = SetClipboardViewer(avant_dernier);
  EXPECT_EQ(suivant_du_second, premier);
  mettre_du_texte("un texte");
  observe = premier;
  changements_vus = 0;
  std::vector<std::string> avant, apres;
  ouvrir([&](HWND d) {
    // The viewer just after the dialog leaves the chain: the dialog takes
    // over its successor.
    ChangeClipboardChain(avant_dernier, premier);
    avant = items(d, 101);
    const std::string f = dir_ + "/f.txt";
    io_test::ecrire_fichier(f, "f");
    mettre_des_fichiers({f});  // copied elsewhere: the viewer chain tells the dialog
    platform::run_until_idle();
    apres = items(d, 101);
  });
  EXPECT_EQ(avant, std::vector<std::string>{"Format Texte"});
  EXPECT_EQ(apres, std::vector<std::string>{"Un nom de fichier"});
  EXPECT_EQ(changements_vus, 1);               // the first viewer heard of the change through the dialog
  EXPECT_EQ(GetClipboardViewer(), premier);    // the dialog left the chain as it found it
}

}  // namespace

namespace {

// With the Varlen option the text item shows the icon of the program
// registered for text files (here a file of the test); without a
// registered program nor a text editor on the disk it has none.
// The chosen format is drawn in the selection's colours; a format no
// longer chosen goes back to the window's.
TEST_F(CollerSpecial, TheChosenFormatIsDrawnAsASelection) {
  mettre_du_texte("du texte");
  ouvrir([&](HWND d) {
    platform::run_until_idle();
    const HWND liste = GetDlgItem(d, 101);
    auto fond = [&] {
      platform::Surface s;
      EXPECT_TRUE(platform::read_window_pixels(liste, s));
      return s.get(s.width - 6, 30);  // right of the text, inside the item
    };
    const auto choisi = fond();
    SendMessageA(liste, LB_SETCURSEL, WPARAM(-1), 0);
    InvalidateRect(liste, nullptr, TRUE);
    platform::run_until_idle();
    EXPECT_NE(fond(), choisi);
  });
}

// The list draws the focus rectangle by inverting pixels: the focused
// format, painted afresh, shows one, and none is left once the focus went.
TEST_F(CollerSpecial, TheFocusedFormatShowsOneFocusRectangle) {
  mettre_du_texte("du texte");
  ouvrir([&](HWND d) {
    const HWND liste = GetDlgItem(d, 101);
    SetFocus(liste);
    InvalidateRect(liste, nullptr, TRUE);
    platform::run_until_idle();
    RECT r{};
    SendMessageA(liste, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    auto cadre = [&] {
      platform::Surface s;
      EXPECT_TRUE(platform::read_window_pixels(liste, s));
      const auto fond = s.get(r.right - 6, r.top + 4);
      int points = 0;
      for (int x = r.right - 60; x < r.right - 4; ++x)
        if (s.get(x, r.top + 1) != fond) ++points;
      return points > 5;
    };
    EXPECT_TRUE(cadre()) << "focused, painted afresh";
    SetFocus(GetDlgItem(d, IDCANCEL));
    platform::run_until_idle();
    EXPECT_FALSE(cadre()) << "the focus went";
  });
}

TEST_F(CollerSpecial, TextIconOfTheRegisteredEditor) {
  mettre_du_texte("du texte");
  auto pixels_de_l_icone = [&]() {
    Options_d_interface.Option_a_Varlen = -1;
    std::vector<std::uint32_t> px;
    ouvrir([&](HWND d) {
      platform::run_until_idle();
      platform::Surface s;
      ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 101), s));
      for (int y = 4; y < 34; ++y)
        for (int x = 4; x < 34; ++x) px.push_back(s.get(x, y));
    });
    Options_d_interface.Option_a_Varlen = 0;
    return px;
  };
  const auto sans = pixels_de_l_icone();
  const std::string editeur = dir_ + "/editeur.exe";
  io_test::ecrire_fichier(editeur, "x");
  const std::string commande = "\"" + editeur + "\" \"%1\"";
  ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "textfile\\shell\\open\\command", REG_SZ, commande.c_str(),
                         DWORD(commande.size())),
            ERROR_SUCCESS);
  const auto avec = pixels_de_l_icone();
  RegDeleteKeyA(HKEY_CLASSES_ROOT, "textfile\\shell\\open\\command");
  ASSERT_EQ(sans.size(), avec.size());
  EXPECT_NE(sans, avec);
}

}  // namespace
