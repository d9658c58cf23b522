// Resources: the string table, bitmaps by name and number, icons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"
#include "support/temp_folder.h"  // make_temp_folder
#include "win_fixture.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

using namespace wintest;
namespace fs = std::filesystem;

namespace {

// Each test gets a throwaway resource folder holding a small string table and an empty bitmaps
// folder, and the platform is pointed at it before the body runs. The tests then read back through
// the Win32 loaders and through string_table_text, which share that one current folder. A test
// that rewrites strings.txt has to call set_resource_dir again, since that call is what rereads
// the table. The later fixture swaps in the program's own table, and the last tests load pictures
// and icons and check them by their pixels.
class Resources : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    dir_ = test_support::make_temp_folder("zz_res");
    fs::create_directories(dir_ / "bitmaps");
    std::ofstream(dir_ / "strings.txt", std::ios::binary)
        << "# a comment line\n"
           "8204\tFichier trop volumineux.\n"
           "2118\tmm\n"
           "77\tDeux\\nlignes\\tet \\\\ fin\r\n"
           "9000\tCloner\n"
           "bad\tnot a number\n";
    platform::set_resource_dir(dir_.string());
  }
  // The folder setting and the painter outlive the fixture object, so both are reset here;
  // otherwise the next test would start with them. The setting is dropped before the folder it
  // names is deleted.
  void TearDown() override {
    platform::set_resource_dir("");
    platform::register_bitmap_painter("PEINT", nullptr);
    fs::remove_all(dir_);
    WinTest::TearDown();
  }
  fs::path dir_;
};

TEST_F(Resources, LoadStringCountsCharactersAndCutsOnBoundaries) {
  char buf[64];
  EXPECT_EQ(LoadStringA(nullptr, 8204, buf, sizeof buf), 24);
  EXPECT_STREQ(buf, "Fichier trop volumineux.");
  EXPECT_EQ(LoadStringA(nullptr, 77, buf, sizeof buf), 20);
  EXPECT_STREQ(buf, "Deux\nlignes\tet \\ fin");
  EXPECT_EQ(LoadStringA(nullptr, 4, buf, sizeof buf), 0);  // unknown id
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(LoadStringA(nullptr, 8204, nullptr, 10), 0);
  EXPECT_EQ(LoadStringA(nullptr, 8204, buf, 0), 0);
  // Five bytes hold four characters and the terminating zero; the result counts only the four.
  char small[5];
  EXPECT_EQ(LoadStringA(nullptr, 8204, small, sizeof small), 4);
  EXPECT_STREQ(small, "Fich");
}

TEST_F(Resources, AccentsAreCountedAsOneCharacter) {
  // Opening the file this way truncates it, so the fixture's entries are gone and 5 is the only id
  // left.
  std::ofstream(dir_ / "strings.txt", std::ios::binary) << "5\tRépertoire\n";
  platform::set_resource_dir(dir_.string());  // reread
  char buf[64];
  EXPECT_EQ(LoadStringA(nullptr, 5, buf, sizeof buf), 10);  // 11 bytes
  // Two bytes remain for text beside the terminator. R takes one, and é would need two more, so it
  // is left out whole rather than split.
  char cut[3];
  EXPECT_EQ(LoadStringA(nullptr, 5, cut, sizeof cut), 1);  // "R" then é needs two bytes
  EXPECT_STREQ(cut, "R");
}

// The table's edges: a last line without its line end, an empty line, a
// line that is only a carriage return, an id of more than ten digits.
TEST_F(Resources, TableLinesAtItsEdges) {
  std::ofstream(dir_ / "strings.txt", std::ios::binary) << "1\tun\n\n\r\n12345678901\ttrop long\n2\tfin sans retour";
  platform::set_resource_dir(dir_.string());  // reread
  EXPECT_EQ(platform::string_table_text(1), "un");
  EXPECT_EQ(platform::string_table_text(2), "fin sans retour");
  // These are the first ten digits of the overlong id: a reader that stopped counting there would
  // file "trop long" under this number.
  EXPECT_EQ(platform::string_table_text(1234567890), "");
}

TEST_F(Resources, StringTableTextIsWholeWhereLoadStringCuts) {
  EXPECT_EQ(platform::string_table_text(77), "Deux\nlignes\tet \\ fin");
  EXPECT_EQ(platform::string_table_text(4), "");
  std::ofstream(dir_ / "strings.txt", std::ios::binary) << "5\t" << std::string(3000, 'x') << "\n";
  platform::set_resource_dir(dir_.string());
  EXPECT_EQ(platform::string_table_text(5).size(), 3000u);
  char buf[16];
  // The same 3000-character entry, cut to the 16-byte buffer less its terminator.
  EXPECT_EQ(LoadStringA(nullptr, 5, buf, sizeof buf), 15);
}

// The table the program ships: its own format and texts quoted by the program
// word for word.
class ShippedStrings : public Resources {
 protected:
  // Only the platform's folder changes. dir_ must keep naming the temporary folder, because the
  // inherited TearDown deletes whatever dir_ names.
  void SetUp() override {
    Resources::SetUp();
    platform::set_resource_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources");
  }
};

TEST_F(ShippedStrings, OneLinePerNumberInIncreasingOrder) {
  std::ifstream in(std::string(ZIZIRE_SOURCE_DIR) + "/resources/strings.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::string line;
  // Below every valid id, so that a table starting at 0 passes the first comparison.
  long previous = -1;
  int entries = 0, line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << "line " << line_number;
    // An empty number would pass the digits check below, with both positions 0, and then make stol
    // throw.
    ASSERT_GT(tab, 0u) << "line " << line_number;
    // The first character that is no digit must be the tab itself. For "82a4" followed by a tab,
    // the positions are 2 and 4, and the line fails.
    ASSERT_EQ(line.find_first_not_of("0123456789"), tab) << "line " << line_number;
    ASSERT_EQ(line.back() == '\r', false) << "line " << line_number;
    const long id = std::stol(line.substr(0, tab));
    EXPECT_GT(id, previous) << "line " << line_number << ": numbers must be unique and sorted";
    previous = id;
    ++entries;
  }
  // Without a minimum, a table of nothing but comments would pass, as the loop would check
  // nothing.
  EXPECT_GT(entries, 1000);
}

TEST_F(ShippedStrings, QuotedTextsWordForWord) {
  struct Cas {
    UINT id;
    const char* texte;
  };
  const Cas cas[] = {
      {8204, "Fichier trop volumineux."},
      {8211, "Je n'ai rien trouvé dans le fichier %s "},
      {8216, "Impossible d'imprimer."},
      {8330, "L'écriture du fichier a échoué."},
      {8332, "L'ouverture du fichier \"%s\" a échoué."},
      {8895, "Aucun élément de dessin à enregistrer!"},
      {940, "*Page size"},
      {2105, "Répertoire"},
      {2197, "Couleur du cadre de la page  "},  // the trailing blanks belong to the key
      {2329, "Afficher les points de contrôles quelque soit le nombre de sommet dans ce polygone"},
      {554, " - Commande inactive un seul calque de créer."},
      {710, "Régler la transparence."},
      {1951, "LIST_DISK"},
      {6036,
       "[703]Couleur|Cliquer avec le bouton gauche de la souris pour ouvrir la palette générale.|"
       "Cliquer avec le bouton droit de la souris pour ouvrir une roue chromatique.|"},
      {12000 + 4009, "operation_picker_color"},  // a help page
  };
  // Read through string_table_text because some of these texts are longer than the 128-byte buffer
  // used below.
  for (const Cas& c : cas) EXPECT_EQ(platform::string_table_text(c.id), c.texte) << c.id;
  char buf[128];
  EXPECT_EQ(LoadStringA(nullptr, 2105, buf, sizeof buf), 10);
  EXPECT_STREQ(buf, "Répertoire");
}

TEST_F(Resources, BitmapsByNameNumberAndPainter) {
  // A 3 x 2 PNG written through a window picture.
  HWND w = top(0, 0, 3, 2);
  HDC dc = GetDC(w);
  SetPixelV(dc, 0, 0, RGB(255, 0, 0));
  SetPixelV(dc, 2, 1, RGB(0, 0, 255));
  ReleaseDC(w, dc);
  ASSERT_TRUE(platform::save_window_png(w, (dir_ / "bitmaps" / "BM_SOLID.png").string()));
  // The same picture under a decimal file name, which is how a numeric resource id is looked up.
  fs::copy_file(dir_ / "bitmaps" / "BM_SOLID.png", dir_ / "bitmaps" / "10056.png");

  for (LPCSTR name : {static_cast<LPCSTR>("BM_SOLID"), MAKEINTRESOURCEA(10056)}) {
    HBITMAP b = LoadBitmapA(nullptr, name);
    ASSERT_NE(b, nullptr);
    BITMAP bm{};
    GetObjectA(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    platform::Surface* s = platform::bitmap_surface(b);
    ASSERT_NE(s, nullptr);
    // A surface keeps red in the high byte, the reverse of a COLORREF, where RGB(255, 0, 0) is
    // 0x0000FF.
    EXPECT_EQ(s->get(0, 0), 0xFF0000u);
    EXPECT_EQ(s->get(2, 1), 0x0000FFu);
    DeleteObject(b);
  }
  EXPECT_EQ(LoadBitmapA(nullptr, "BP_DASH_DOT_DOT"), nullptr);  // missing: a null handle
  EXPECT_EQ(LoadBitmapA(nullptr, "../strings"), nullptr);        // names never leave the folder
  EXPECT_EQ(LoadBitmapA(nullptr, nullptr), nullptr);

  // No PEINT.png exists in the folder, so the 7-pixel width can only come from the painter. The
  // caller deletes the resulting bitmap like any other.
  platform::register_bitmap_painter("PEINT", [] { return CreateBitmap(7, 5, 1, 32, nullptr); });
  HBITMAP p = LoadBitmapA(nullptr, "PEINT");
  ASSERT_NE(p, nullptr);
  BITMAP bm{};
  GetObjectA(p, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 7);
  DeleteObject(p);

  // The file is found but cannot be decoded, and the caller sees the same null handle as for a
  // missing one.
  std::ofstream(dir_ / "bitmaps" / "BROKEN.png") << "not a picture";
  EXPECT_EQ(LoadBitmapA(nullptr, "BROKEN"), nullptr);
}

TEST_F(Resources, IconsLoadOnceAndDraw) {
  HICON app = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), app);
  HICON mine = LoadIconA(reinterpret_cast<HINSTANCE>(1), "ZORID_ROZO");
  ASSERT_NE(mine, nullptr);
  EXPECT_NE(LoadIconA(nullptr, "MAINICON"), nullptr);
  EXPECT_EQ(LoadIconA(nullptr, "NO_SUCH_ICON"), nullptr);
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(5)), nullptr);

  HWND w = top(0, 0, 100, 100);
  // The pending first paint must be done before drawing: it lays down the white background the
  // checks compare with, and coming later it would erase the icon.
  run_until_idle();
  HDC dc = GetDC(w);
  EXPECT_TRUE(DrawIconEx(dc, 10, 10, mine, 64, 64, 0, nullptr, DI_NORMAL));
  EXPECT_FALSE(DrawIcon(dc, 0, 0, nullptr));
  ReleaseDC(w, dc);
  EXPECT_EQ(platform::window_pixel(w, 10, 10), RGB(255, 255, 255));  // the corner is transparent
  // The icon covers 10 to 73 on both axes, so this is its point (32, 32), the middle.
  EXPECT_NE(platform::window_pixel(w, 42, 42), RGB(255, 255, 255));  // the badge, stretched to 64
  EXPECT_NE(platform::window_pixel(w, 42, 20), RGB(255, 255, 255));
  EXPECT_TRUE(DestroyIcon(mine));  // shared: stays usable
  EXPECT_NE(LoadIconA(nullptr, "ZORID_ROZO"), nullptr);

  // An icon from bitmaps: the mask makes the left column transparent.
  HBITMAP colour = CreateBitmap(2, 1, 1, 32, nullptr);
  HBITMAP mask = CreateBitmap(2, 1, 1, 32, nullptr);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, colour);
  SetPixelV(mem, 0, 0, RGB(0, 255, 0));
  SetPixelV(mem, 1, 0, RGB(0, 255, 0));
  // Selecting the mask also takes the colour bitmap out of the DC, so both can be filled through
  // the one DC.
  SelectObject(mem, mask);
  // White in the mask lets the background through, black shows the colour bitmap.
  SetPixelV(mem, 0, 0, RGB(255, 255, 255));
  SetPixelV(mem, 1, 0, RGB(0, 0, 0));
  SelectObject(mem, old);
  DeleteDC(mem);
  ICONINFO ii;
  ii.hbmColor = colour;
  ii.hbmMask = mask;
  HICON made = CreateIconIndirect(&ii);
  ASSERT_NE(made, nullptr);
  dc = GetDC(w);
  // x = 80 lies to the right of the first icon, so the left column is judged against untouched
  // white.
  DrawIcon(dc, 80, 5, made);
  ReleaseDC(w, dc);
  EXPECT_EQ(platform::window_pixel(w, 80, 5), RGB(255, 255, 255));
  EXPECT_EQ(platform::window_pixel(w, 81, 5), RGB(0, 255, 0));
  EXPECT_TRUE(DestroyIcon(made));
  // Unlike the shared icon above, a made icon is really gone after the first call, and its handle
  // is refused.
  EXPECT_FALSE(DestroyIcon(made));
  // The bitmaps given to CreateIconIndirect stay the caller's to delete.
  DeleteObject(colour);
  DeleteObject(mask);
}

}  // namespace
