// File-name records, thumbnails, the font list and the graphic window base.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/golden.h"
#include "foundation/u_fast_bitmap.h"
#include "model/file_names.h"
#include "model/tool_defaults.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "framework/window_list.h"  // TListe_des_fenetres, Window_list

namespace {

// Each test gets its own settings folder and an empty headless window manager. The window list is
// created only when none exists, and app_ stays null otherwise, so a list made elsewhere is left
// alone. TearDown destroys the windows while the list and folder still exist, then releases those
// two.
class MrectFileNames : public ::testing::Test {
 protected:
  void SetUp() override {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("mrect-files");
    root_ = dirs_->root();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::reset_window_manager();  // destroys the windows: the framework frees their objects
    app_.reset();
    dirs_.reset();
  }
  // The temporary stream is closed at the end of its statement, so the file already has its full
  // size on disk when the path is returned.
  std::string file(const std::string& name, std::size_t bytes) {
    const std::string path = root_ + "/" + name;
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
  }
  // A 24-bit picture of one colour.
  static std::unique_ptr<TBitmap> picture(int w, int h, COLORREF c) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    TFastBitmap2 f;
    // The pixels set through f must end up in b, which is what gets returned; b therefore needs
    // its format and size before this call.
    f.Copy(b.get());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.SetPixel(x, y, c);
    return b;
  }

  std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  std::string root_;  // the temporary folder of the test
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST_F(MrectFileNames, NameRecordSizeAndExtension) {
  const std::string photo = file("PHOTO.JPG", 10);
  // An absolute path that can't be opened gives -1, a relative one 0. The extension is lower-cased
  // and includes its dot, so ".jpg" counts 4, and a dot in a folder name doesn't start one.
  struct Case {
    std::string name;
    std::int32_t size;
    std::string extension;
  } cases[] = {
      {photo, 10, ".jpg"},
      {root_ + "/absent.Png", -1, ".png"},
      {"c:\\images\\Vue.TIFF", -1, ".tiff"},  // a drive path that cannot be opened here
      {"images/dessin.ato", 0, ".ato"},       // relative: the size is not read
      {"dossier.d/sans_extension", 0, ""},
  };
  for (const auto& c : cases) {
    T_Un_nom n(c.name);
    EXPECT_EQ(n.taille_du_fichier, c.size) << c.name;
    EXPECT_EQ(n.extension, c.extension) << c.name;
    EXPECT_EQ(n.lg_extension, std::int32_t(c.extension.size())) << c.name;
    // Validity says nothing about the disk: records of absent files start valid as well.
    EXPECT_NE(n.is_valide, 0);
    EXPECT_EQ(n.bool_invalide, 0);
  }
  T_Un_nom n(photo);
  EXPECT_TRUE(n.file_existe());
  EXPECT_TRUE(n.Nom_egale(photo));
  // Names are compared with case, so PHOTO.JPG and photo.jpg differ.
  EXPECT_FALSE(n.Nom_egale(root_ + "/photo.jpg"));
  EXPECT_FALSE(T_Un_nom(root_ + "/absent").file_existe());
  // At most 1024 characters, counted as characters.
  std::string long_nom;
  for (int i = 0; i < 1100; ++i) long_nom += "é";
  // "é" takes two bytes in UTF-8, so the 1100 characters are cut to 1024, which is 2048 bytes. A
  // cut by bytes would leave 1024.
  EXPECT_EQ(T_Un_nom(long_nom).un_nom.size(), 2048u);
}

TEST_F(MrectFileNames, ValidityAndBitmapSize) {
  T_Un_nom n("a.bmp");
  EXPECT_FALSE(n.is_avec_un_bitmap());
  EXPECT_EQ(n.width(), 0);
  n.un_bitmap = picture(30, 20, RGB(1, 2, 3));
  EXPECT_TRUE(n.is_bitmap_valide());
  EXPECT_EQ(n.width(), 30);
  EXPECT_EQ(n.height(), 20);
  // set_valide hands back the state it was given. The bitmap stays attached afterwards, but width
  // and height report 0.
  EXPECT_FALSE(n.set_valide(false));
  EXPECT_TRUE(n.not_valide());
  EXPECT_TRUE(n.is_avec_un_bitmap());
  EXPECT_EQ(n.width(), 0);  // attached but invalid
  EXPECT_EQ(n.height(), 0);
}

TEST_F(MrectFileNames, ThumbnailSizeSamplingAndWhiteFarEdges) {
  struct Case {
    // Only a picture wider than it is high gets 52 x 40; the square one already gets 32 x 40.
    // Proportions are not kept, and a 1 x 1 picture is enlarged.
    int w, h, tw, th;
  } cases[] = {{100, 100, 32, 40}, {100, 99, 52, 40}, {10, 300, 32, 40}, {1, 1, 32, 40}};
  for (const auto& c : cases) {
    T_Un_nom n("x.png");
    n.un_bitmap = picture(c.w, c.h, RGB(200, 10, 20));
    n.Preparer_pour_52_x_40();
    ASSERT_TRUE(n.is_bitmap_valide()) << c.w << "x" << c.h;
    EXPECT_EQ(n.width(), c.tw);
    EXPECT_EQ(n.height(), c.th);
    TFastBitmap2 f;
    // The thumbnail has replaced the source in un_bitmap. As the source has a single colour, white
    // can only come from reads outside it.
    f.Copy(n.un_bitmap.get());
    EXPECT_EQ(f.GetPixel(0, 0), RGB(200, 10, 20));
    EXPECT_EQ(f.GetPixel(1, 1), RGB(200, 10, 20));
    // The last column and row are read one pixel beyond the source.
    EXPECT_EQ(f.GetPixel(c.tw - 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(f.GetPixel(0, c.th - 1), RGB(255, 255, 255));
  }
  T_Un_nom sans("y.png");
  sans.Preparer_pour_52_x_40();
  // Without a bitmap to reduce, the call turns a record that started valid into an invalid one.
  EXPECT_TRUE(sans.not_valide());
}

TEST_F(MrectFileNames, VariantsCollectionCountAndClones) {
  T_Deux_nom_id_collection racine("r", "R", 1);
  auto* a = new T_Deux_nom_id_collection("a", "A", 2);
  a->col.insert(new T_Deux_nom_id_collection("a1", "A1", 3));
  racine.col.insert(a);
  racine.col.insert(new T_Deux_nom_id_collection("b", "B", 4));
  // The count includes the root and goes down through the levels: r, a, a1 and b make 4.
  EXPECT_EQ(racine.count(), 4);
  // Clone returns a raw pointer that the caller has to free, hence the unique_ptr. The count of 4
  // below shows that the nested levels are copied too.
  std::unique_ptr<node> copie(racine.Clone());
  auto* c = dynamic_cast<T_Deux_nom_id_collection*>(copie.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->count(), 4);
  EXPECT_EQ(c->dos_nom, "R");
  EXPECT_EQ(c->id, 1);

  T_DATE d;
  d.Jour = 12;
  d.Annee = 2026;
  // The source is a temporary that is gone after this statement, so the checks below read values
  // the clone holds itself.
  std::unique_ptr<node> nd(T_nom_date("f.ato", d, 77).Clone());
  EXPECT_EQ(static_cast<T_nom_date*>(nd.get())->la_date.Annee, 2026);
  EXPECT_EQ(static_cast<T_nom_date*>(nd.get())->taille, 77);
  EXPECT_EQ(T_Un_nom_position("p", 3, 4).y, 4);
  EXPECT_EQ(TO_nom_fichier_and_index("i", 9).index, 9);
  EXPECT_EQ(TNode_filename("fichier").filename, "fichier");
}

TEST_F(MrectFileNames, PathRecordsMarkOverlongTexts) {
  // The limit is 1023 characters. A longer text is replaced by "#" rather than shortened, unlike
  // the names in T_Un_nom, and accented text of 2046 bytes still fits.
  const std::string p1023(1023, 'p'), p1024(1024, 'p');
  std::string accents;
  for (int i = 0; i < 1023; ++i) accents += "é";  // 1023 characters, 2046 bytes
  T_String_Sorted_path a(p1023, p1024, 12, "12/12/2026 19:00");
  EXPECT_EQ(a.pc_chemin_complet, p1023);
  EXPECT_EQ(a.pc_name_to_sort, "#");
  EXPECT_EQ(a.une_taille_fichier, 12);
  EXPECT_EQ(a.une_date_de_fichier, "12/12/2026 19:00");
  EXPECT_EQ(T_String_Sorted_path(accents, "k", 0, "").pc_chemin_complet, accents);
  T_String_and_value v(p1024);
  EXPECT_EQ(v.pc_chemin_complet, "#");
  EXPECT_EQ(v.i_size_value, 0);
  EXPECT_EQ(v.i_position, 0);
}

TEST_F(MrectFileNames, FontListIndexAndSelectedName) {
  Tlist_fonte l;
  for (const char* n : {"Times New Roman", "Arial", "Courier New"}) l.Add(n);
  // pred_count is the last valid index, one less than the number of fonts.
  EXPECT_EQ(l.pred_count(), 2);
  EXPECT_EQ(l.quel_index("arial"), 0);  // sorted first, case ignored
  EXPECT_EQ(l.quel_index("TIMES NEW ROMAN"), 2);
  // Both gaps are tried: Bodoni would sort between two entries, Zapf after the last.
  EXPECT_LT(l.quel_index("Bodoni"), 0);
  EXPECT_LT(l.quel_index("Zapf"), 0);
  ppr.Rec_text.selection_fonte = 1;
  // nom_select reads its index from the global ppr and returns the name in lower case. Index 7,
  // past the end of the list, gives an empty string instead of failing.
  EXPECT_STREQ(l.nom_select(), "courier new");
  ppr.Rec_text.selection_fonte = 7;
  EXPECT_STREQ(l.nom_select(), "");
  // The fixture doesn't save ppr, so the test has to put the selection back to 0 itself.
  ppr.Rec_text.selection_fonte = 0;
}

TEST_F(MrectFileNames, GraphicWindowRemembersTheWindowAboveItsParent) {
  auto* haut = new Twindow(nullptr, "haut", 0, 0, 200, 200, false, false, nullptr, -1);
  auto* milieu = new Twindow(haut);
  milieu->create("milieu", 0, 0, 100, 100, false, false, nullptr, -1);
  auto* g1 = new TGwindow(milieu, "g1", 10, 10, 50, 50, false, -1);
  auto* g2 = new TGwindow(haut, "g2", 10, 10, 50, 50, false, 0);
  // g1 sits in milieu, whose parent is haut, so Gparent skips one level up.
  EXPECT_EQ(g1->Gparent, haut);
  EXPECT_EQ(g2->Gparent, haut);  // the owner has no parent: the owner itself
  EXPECT_NE(g1->hwindow, nullptr);
  // The last constructor argument decides visibility: -1 for g1, 0 for g2. IsWindowVisible also
  // needs visible ancestors, so haut and milieu are created with -1 too.
  EXPECT_TRUE(IsWindowVisible(g1->hwindow));
  EXPECT_FALSE(IsWindowVisible(g2->hwindow));
}

}  // namespace
