// The dialogs of the raster commands driven from the drawing window's
// commands: slices and mosaics, soft edges, edge detection, erosion by
// depth and the convolutions; what a cancel leaves and which step OK records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pixels_d_image.h"  // dialogues_test::pixels_de_l_image
#include "model/tforme_color.h"  // brosse_courante
#include "bitmap/forme_bitmap.h"
#include "dialogs/dialogues_d_images.h"
#include "dialogs/placement_fixture.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/u_fast_bitmap.h"
#include "foundation/unit_initialisation.h"  // rec_decouper_en_tranche, rec_adoucir_les_bords
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "framework/num_edit.h"     // the tolerance edit's +/- buttons
#include "framework/wbase.h"        // FindWindow
#include "platform/system/process.h"  // launch_log
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"  // the scripted answers
#include "foundation/uregedit.h"      // the new picture's settings
#include "view/numeros_des_commandes.h"  // kCmdPeinture

namespace attributs {
namespace {

class DialoguesDImages : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
    rec_decoupation = TRec_decoupation{};
    rec_adoucir = TAdoucir{};
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    platform::clear_modal_failures();
    PlacementFixture::TearDown();
  }
  Tforme_TBitMap* image(int w, int h, const std::function<COLORREF(int, int)>& fn) {
    auto* b = new TBitmap(w, h);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.SetPixel(x, y, fn(x, y));
    auto* forme = new Tforme_TBitMap(0, 0, 3000, 1500, b, 0, "", 0, "", 0, "");
    actif().metalist::insert(forme);
    actif().Ajoute_un_index(actif().count() - 1);
    return forme;
  }
  static COLORREF pixel(Tforme_TBitMap* b, int x, int y) {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    return f.GetPixel(x, y);
  }
  static std::vector<COLORREF> pixels(Tforme_TBitMap* b) { return dialogues_test::pixels_de_l_image(b); }
  Tforme_TBitMap* element(std::int32_t i) { return dynamic_cast<Tforme_TBitMap*>(actif().forme(i)); }
  static bool actif_(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != 0; }
};

COLORREF degrade(int x, int y) { return RGB(x * 2 % 256, y * 3 % 256, 40); }

// A subclass draws its picture its own way: the commands leave it alone.
class Image_derivee : public Tforme_TBitMap {
 public:
  using Tforme_TBitMap::Tforme_TBitMap;
};

// The picture commands that open a dialog: with a subclass of the picture
// as the last selected element, 8373, no dialog and no step; in help mode
// the row's page, help mode cleared, and nothing else.
TEST_F(DialoguesDImages, DialogRowsWantAnExactPictureAndOpenTheirOwnHelpPage) {
  // The selection is kept highest index first: the subclass, below the
  // exact picture, is its last element.
  actif().metalist::insert(new Image_derivee(4000, 0, 7000, 1500, new TBitmap(6, 6), 0, "", 0, "", 0, ""));
  actif().Ajoute_un_index(0);
  Tforme_TBitMap* b = image(6, 6, degrade);
  const std::vector<COLORREF> avant = pixels(b);
  const struct {
    std::int32_t id;
    const char* page;  // nullptr: the row has no help check
  } lignes[] = {{41, "mx_matricielle"}, {9013, "mx_histogramme"}, {9027, "mx_trancette"},
                {9524, nullptr},        {9210, "i_utilisation"}};
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.id);
    const std::int32_t n = etapes();
    recueillir_les_boites();
    commande(l.id);
    pomper();
    ASSERT_EQ(boites().size(), 1u);
    EXPECT_EQ(boites()[0], Texte_de_la_chaine(8373));
    EXPECT_TRUE(platform::modal_failures().empty()) << platform::modal_failures().front();
    EXPECT_EQ(etapes(), n);
    EXPECT_EQ(actif().count(), 2);
    if (l.page == nullptr) continue;
    platform::clear_launch_log();
    boites().clear();
    fenetre_->Set_aide(true);
    commande(l.id);
    pomper();
    EXPECT_FALSE(fenetre_->Aide());
    EXPECT_TRUE(boites().empty());
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty());
    const std::string& p = log.back().parameters;
    const std::string fin = std::string("::") + l.page + ".htm";
    EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
    EXPECT_EQ(etapes(), n);
  }
  EXPECT_EQ(pixels(b), avant);
  // The histogram's own page.
  platform::clear_launch_log();
  fenetre_->Set_aide(true);
  commande(42);
  EXPECT_FALSE(fenetre_->Aide());
  ASSERT_FALSE(platform::launch_log().empty());
  EXPECT_NE(platform::launch_log().back().parameters.find("::mx_histogramme.htm"), std::string::npos);
  // Nothing selected: the rows that need a selection first say 8228.
  actif().vide_selection();
  for (std::int32_t id : {9524, 9210, 900}) {
    SCOPED_TRACE(id);
    recueillir_les_boites();
    commande(id);
    pomper();
    ASSERT_EQ(boites().size(), 1u);
    EXPECT_EQ(boites()[0], Texte_de_la_chaine(8228));
  }
}

// The picture commands of every folder that share the help page
// "i_utilisation": in help mode each opens it, leaves help mode and does
// nothing else (no box, no step, no new element, the pixels kept).
TEST_F(DialoguesDImages, PictureCommandsWithoutAPageOfTheirOwnOpenTheUsagePage) {
  Tforme_TBitMap* b = image(6, 6, degrade);
  const std::vector<COLORREF> avant = pixels(b);
  // Soft edges, threshold, colour for lightness, the pictures' frames,
  // locate, pack and unpack the pictures' files, the red filter.
  for (std::int32_t id : {900, 9156, 9210, 9445, 9667, 9417, 9491, 9657}) {
    SCOPED_TRACE(id);
    const std::int32_t n = etapes();
    platform::clear_launch_log();
    recueillir_les_boites();
    fenetre_->Set_aide(true);
    commande(id);
    pomper();
    EXPECT_FALSE(fenetre_->Aide());
    EXPECT_TRUE(boites().empty());
    EXPECT_TRUE(platform::modal_failures().empty());
    const auto log = platform::launch_log();
    ASSERT_EQ(log.size(), 1u);
    const std::string& p = log.back().parameters;
    const std::string fin = "::i_utilisation.htm";
    EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
    EXPECT_EQ(etapes(), n);
    EXPECT_EQ(actif().count(), 1);
  }
  EXPECT_EQ(pixels(b), avant);
}

// A window standing for the colour window, where the progress line is
// drawn, while it lives; derniere_progression then keeps the last share,
// and `vues` each share drawn before it.
class Ligne_de_progression {
 public:
  static inline std::vector<std::int32_t> vues;
  Ligne_de_progression() {
    vues.clear();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "DecoupeProgression";
    RegisterClassA(&wc);
    barre_ = CreateWindowExA(0, "DecoupeProgression", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr,
                             nullptr, nullptr);
    garde_ = progress_services.colour_window;
    progress_services.colour_window = [] {
      if (derniere_progression >= 0 && (vues.empty() || vues.back() != derniere_progression))
        vues.push_back(derniere_progression);
      return barre_;
    };
    derniere_progression = -1;
  }
  ~Ligne_de_progression() {
    progress_services.colour_window = garde_;
    DestroyWindow(barre_);
    barre_ = nullptr;
  }

 private:
  static inline HWND barre_ = nullptr;
  decltype(progress_services.colour_window) garde_;
};

TEST_F(DialoguesDImages, ThreeVerticalSlicesOfAHundredPixels) {
  image(100, 40, degrade);
  // The share follows the source columns cut: the last one copied is
  // column 98 of the 99 the slices take, round(98 / 99 * 100).
  Ligne_de_progression ligne;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // 301 is greyed until 300 is checked.
    EXPECT_FALSE(actif_(d, 301));
    cliquer(d, 300);
    EXPECT_TRUE(actif_(d, 301));
    cliquer(d, 300);
    cliquer(d, IDOK);
  }));
  const std::int32_t avant = etapes();
  commande(9027);
  ASSERT_EQ(actif().count(), 3);
  EXPECT_EQ(actif().count_sel(), 3);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(element(k)->BitMap->Width(), 33);
    EXPECT_EQ(element(k)->rect.left, 3000 * k / 3);
    EXPECT_EQ(element(k)->rect.right, 3000 * (k + 1) / 3);
  }
  EXPECT_EQ(pixel(element(1), 0, 5), degrade(33, 5));
  EXPECT_EQ(derniere_progression, 99);
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_TRUE(etape(Texte_de_la_chaine(1772)));
}

TEST_F(DialoguesDImages, AMosaicOfTwoInColumnOrderAndACancelChangesNothing) {
  Tforme_TBitMap* b = image(10, 10, degrade);
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  const std::int32_t avant = etapes();
  commande(9027);
  EXPECT_EQ(actif().count(), 1);
  EXPECT_EQ(etapes(), avant);  // nothing cut: no step
  TRec_decoupation r;
  r.number_of_tranche = 2;
  r.bool_vertical = 0;
  r.bool_mosaique = -1;
  EXPECT_EQ(Decouper_l_image(actif(), b, r, nullptr), 4);
  ASSERT_EQ(actif().count(), 4);
  EXPECT_EQ(actif().count_sel(), 4);
  // Top-left, bottom-left, top-right, bottom-right.
  EXPECT_EQ(pixel(element(0), 0, 0), degrade(0, 0));
  EXPECT_EQ(pixel(element(1), 0, 0), degrade(0, 5));
  EXPECT_EQ(pixel(element(2), 0, 0), degrade(5, 0));
  EXPECT_EQ(pixel(element(3), 0, 0), degrade(5, 5));
}

// The two dialogs open on the start-up values' records: what start-up (or
// the last confirmation) put there is what the user sees and what the
// command does.
TEST_F(DialoguesDImages, SlicesAndSoftEdgesOpenOnTheStartUpRecords) {
  rec_decouper_en_tranche.number_of_tranche = 4;
  rec_decouper_en_tranche.bool_vertical = 0;
  rec_decouper_en_tranche.bool_horizontal = -1;
  image(40, 100, degrade);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_EQ(GetDlgItemInt(d, 100, nullptr, FALSE), 4u);
    cliquer(d, IDOK);  // the radio buttons as the record set them
  }));
  {
    Ligne_de_progression ligne;
    commande(9027);
    // Horizontal slices count their rows: the last, 24 + 3 * 25 of 100.
    EXPECT_EQ(derniere_progression, 99);
  }
  ASSERT_EQ(actif().count(), 4);
  EXPECT_EQ(element(1)->BitMap->Height(), 25);  // horizontal slices
  EXPECT_EQ(rec_decouper_en_tranche.bool_horizontal, -1);

  while (actif().count() > 0) actif().atfree(0);
  actif().vide_selection();
  rec_adoucir_les_bords.dh = 0;  // no search distance: the copy is the picture
  image(200, 100, [](int, int) { return RGB(200, 20, 20); });
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_EQ(GetDlgItemInt(d, 100, nullptr, FALSE), 0u);
    cliquer(d, IDOK);
  }));
  commande(900);
  ASSERT_EQ(actif().count(), 2);
  EXPECT_EQ(pixel(element(1), 0, 0), RGB(200, 20, 20));
}

TEST_F(DialoguesDImages, SoftEdgesMakeALightenedCopyBesideThePicture) {
  Tforme_TBitMap* b = image(200, 100, [](int, int) { return RGB(200, 20, 20); });
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(900);
  ASSERT_EQ(actif().count(), 2);
  Tforme_TBitMap* n = element(1);
  EXPECT_EQ(pixel(n, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(pixel(n, 10, 10), RGB(200, 20, 20));
  EXPECT_EQ(pixel(n, 100, 50), RGB(200, 20, 20));
  EXPECT_EQ(pixel(b, 0, 0), RGB(200, 20, 20));  // the source stays
  EXPECT_GT(n->rect.left, b->rect.left);
  EXPECT_TRUE(etape(Texte_de_la_chaine(1747)));
  // Without a selection: 8228.
  actif().vide_selection();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(900);
  platform::clear_scripted_answers();
  EXPECT_EQ(actif().count(), 2);
}

TEST_F(DialoguesDImages, EdgeDetectionRunsAndRevenirGivesThePictureBack) {
  Tforme_TBitMap* b = image(8, 8, [](int x, int) { return x < 4 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
  const std::vector<COLORREF> avant = pixels(b);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 200)));  // no tolerance without it
    // Its +/- buttons go with it.
    auto* dialogue = dynamic_cast<TDetecterDialog*>(::FindWindow(d));
    ASSERT_NE(dialogue, nullptr);
    ASSERT_NE(dialogue->edit_tolerance->un_plus_moins, nullptr);
    const HWND plus_moins = dialogue->edit_tolerance->un_plus_moins->hwindow;
    EXPECT_FALSE(IsWindowVisible(plus_moins));
    cliquer(d, 1000);
    cliquer(d, 1000);
    EXPECT_EQ(pixel(b, 1, 3), RGB(255, 255, 255));
    EXPECT_EQ(pixel(b, 3, 3), RGB(0, 0, 0));
    cliquer(d, 1006);
    EXPECT_EQ(pixels(b), avant);
    cliquer(d, 101);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 200)));
    EXPECT_TRUE(IsWindowVisible(plus_moins));
    cliquer(d, 100);
    EXPECT_FALSE(IsWindowVisible(plus_moins));
    cliquer(d, 1000);
    cliquer(d, IDOK);
  }));
  const std::int32_t n = etapes();
  commande(9013);
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_TRUE(etape(Texte_de_la_chaine(1760)));
  EXPECT_EQ(pixel(b, 1, 3), RGB(255, 255, 255));
}

TEST_F(DialoguesDImages, ErosionByDepthCancelledLeavesThePicture) {
  Tforme_TBitMap* b = image(9, 9, [](int, int) { return RGB(90, 90, 90); });
  const std::vector<COLORREF> avant = pixels(b);
  const COLORREF couleur_avant = couleur_eroder_forme;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // Without depth a pixel needs its own colour all round; outside reads
    // white. Three passes of the starting picture: rings 0 to 2 white.
    cliquer(d, 1002);
    EXPECT_FALSE(actif_(d, 1000));
    ecrire(d, 1001, "3");
    EXPECT_EQ(pixel(b, 2, 2), RGB(255, 255, 255));
    EXPECT_EQ(pixel(b, 3, 3), RGB(90, 90, 90));
    // A white variation in the erosion colour: the colour of button 1010
    // gives the eroded border its hue at once.
    cliquer(d, 1006);
    cliquer(d, 1009);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 1010)));
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1010)), LPARAM(RGB(0, 0, 255)));
    EXPECT_EQ(couleur_eroder_forme, RGB(0, 0, 255));
    const COLORREF bord = pixel(b, 4, 0);
    EXPECT_GT(int(GetBValue(bord)), int(GetRValue(bord)) + 50);
    cliquer(d, IDCANCEL);
  }));
  const std::int32_t n = etapes();
  commande(9524);
  EXPECT_EQ(pixels(b), avant);
  EXPECT_EQ(etapes(), n);
  couleur_eroder_forme = couleur_avant;
  EXPECT_EQ(TEroder_Forme::Passes_suivantes(4, 5), 5);
  EXPECT_EQ(TEroder_Forme::Passes_suivantes(5, 5), 1);
}

TEST_F(DialoguesDImages, ConvolutionContourWhitensAndRevenirRestores) {
  Tforme_TBitMap* b = image(6, 6, [](int, int) { return RGB(30, 60, 90); });
  const std::vector<COLORREF> avant = pixels(b);
  const COLORREF courante = brosse_courante.lbColor;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_FALSE(actif_(d, 2000));
    cliquer(d, 211);  // "Contour"
    cliquer(d, 1000);
    EXPECT_EQ(pixel(b, 3, 3), RGB(255, 255, 255));
    EXPECT_TRUE(actif_(d, 2000));
    cliquer(d, 2000);
    EXPECT_EQ(pixels(b), avant);
    // A cell that is no number reads 0: "Neutre" with its centre typed away
    // gives black.
    cliquer(d, 200);
    SetDlgItemTextA(d, 112, "abc");
    cliquer(d, 1000);
    EXPECT_EQ(pixel(b, 3, 3), RGB(0, 0, 0));
    // Stamping shows the current colour's button; a colour chosen there
    // becomes the current colour.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 300)));
    cliquer(d, 209);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 300)));
    {
      // Stamping walks the rows down to the last on the progress line.
      Ligne_de_progression ligne;
      cliquer(d, 1000);
      EXPECT_EQ(derniere_progression, 100);
    }
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 300)), LPARAM(RGB(10, 200, 30)));
    EXPECT_EQ(brosse_courante.lbColor & 0xFFFFFF, RGB(10, 200, 30));
    {
      // "Fois" then "8": the share after each pass, halves to even.
      cliquer(d, 200);
      Ligne_de_progression ligne;
      platform::script_answer(platform::ScriptedAnswer::menu(1011));
      cliquer(d, 1002);
      std::vector<std::int32_t> parts = Ligne_de_progression::vues;
      parts.push_back(derniere_progression);
      EXPECT_EQ(parts, (std::vector<std::int32_t>{12, 25, 38, 50, 62, 75, 88, 100}));
    }
    cliquer(d, IDOK);
  }));
  const std::int32_t n = etapes();
  commande(41);
  brosse_courante.lbColor = courante;
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_TRUE(etape(Texte_de_la_chaine(1752)));
  // The blur preset's weights sum to its divisor.
  const TPreset_de_convolution& g = Preset_de_convolution(3);
  std::int32_t somme = 0;
  for (std::int32_t v : g.PF) somme += v;
  EXPECT_EQ(somme, g.Dv);
}

// Closed by its title bar after an effect, the dialog leaves the changed
// pixels without a step, and the picture no longer names the file of its
// former pixels.
TEST_F(DialoguesDImages, ConvolutionClosedByCancelKeepsThePixelsAndDropsTheOldFile) {
  Tforme_TBitMap* b = image(6, 6, [](int, int) { return RGB(30, 60, 90); });
  b->nom_de_l_image = "photo.bmp";
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 211);  // "Contour"
    cliquer(d, 1000);
    cliquer(d, IDCANCEL);
  }));
  const std::int32_t n = etapes();
  fenetre_->ReSet_dirty();
  commande(41);
  EXPECT_EQ(pixel(b, 3, 3), RGB(255, 255, 255));
  EXPECT_EQ(etapes(), n);
  EXPECT_NE(b->nom_de_l_image, "photo.bmp");
  EXPECT_TRUE(fenetre_->Is_Dirty);  // closing the drawing asks to save the effect
}

// The Egyptian bas-relief: the first pass by its own kernel (weights
// summing to 3, divided by 9), the second, when asked, by the second
// relief's (summing to 1); the same on one processor as in bands of rows.
TEST_F(DialoguesDImages, EgyptianReliefTwoPassesWhateverTheProcessorCount) {
  std::vector<COLORREF> un_coeur;
  for (const std::int32_t coeurs : {1, 4}) {
    SCOPED_TRACE(coeurs);
    nombre_de_coeur_impose = coeurs;
    Tforme_TBitMap* b = image(7, 9, [](int, int) { return RGB(90, 90, 90); });
    b->nom_de_l_image = "photo.bmp";
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      platform::script_answer(platform::ScriptedAnswer::button(IDNO));
      cliquer(d, 1001);
      for (COLORREF c : pixels(b)) ASSERT_EQ(c, RGB(30, 30, 30));
      EXPECT_EQ(b->nom_de_l_image, "photo.bmp");
      EXPECT_TRUE(actif_(d, 2000));
      cliquer(d, 2000);
      for (COLORREF c : pixels(b)) ASSERT_EQ(c, RGB(90, 90, 90));
      platform::script_answer(platform::ScriptedAnswer::button(IDYES));
      cliquer(d, 1001);
      for (COLORREF c : pixels(b)) ASSERT_EQ(c, RGB(3, 3, 3));
      EXPECT_TRUE(b->nom_de_l_image.empty());
      cliquer(d, IDOK);
    }));
    const std::int32_t n = etapes();
    commande(41);
    EXPECT_EQ(etapes(), n + 1);
    // A relief with its edges: the same pixels in bands as inline.
    Tforme_TBitMap* e = image(13, 11, degrade);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      platform::script_answer(platform::ScriptedAnswer::button(IDYES));
      cliquer(d, 1001);
      cliquer(d, 204);  // "Durcir"
      cliquer(d, 1000);
      cliquer(d, IDOK);
    }));
    actif().vide_selection();
    actif().Ajoute_un_index(actif().count() - 1);
    commande(41);
    if (coeurs == 1)
      un_coeur = pixels(e);
    else
      EXPECT_EQ(pixels(e), un_coeur);
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
  }
  nombre_de_coeur_impose = 0;
}

// The paint switch with nothing selected asks for a new picture: OK lays a
// picture of the size asked on the layer, selected, named, as one undo
// step, and keeps the size for the next time; switching off with that one
// picture alone writes its file, with a second element beside it does not.
TEST_F(DialoguesDImages, PaintSwitchWithNothingSelectedLaysTheNewPicture) {
  RegWritePrivateProfileInt("Zizire N°15", "taille nouvelle image en x", 320);
  RegWritePrivateProfileInt("Zizire N°15", "taille nouvelle image en y", 200);
  rec_taille_de_l_image.bool_pixel = -1;
  rec_taille_de_l_image.bool_millimetre = 0;
  rec_taille_de_l_image.bool_afficher_la_bordure = 0;
  const std::int32_t n = etapes();
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    char t[8] = {0};
    GetDlgItemTextA(d, 101, t, sizeof t);
    EXPECT_STREQ(t, "320");  // the size kept from the last time
    SetDlgItemTextA(d, 102, "160");
    cliquer(d, IDOK);
  }));
  commande(kCmdPeinture);
  pomper();
  ASSERT_TRUE(fenetre_->Button_bitmap_function);
  ASSERT_EQ(actif().count(), 1);
  Tforme_TBitMap* b = element(0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(actif().count_sel(), 1);
  EXPECT_EQ(std::string(b->name), "Pixelisée");
  EXPECT_EQ(b->BitMap->Width(), 320);
  EXPECT_EQ(b->BitMap->Height(), 160);
  EXPECT_EQ(b->rect.right - b->rect.left, 5000);
  EXPECT_EQ(b->rect.bottom - b->rect.top, 2000);  // 6000 x 160 / 320, less the 1000 it starts at
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find(Texte_de_la_chaine(1489) + " 320x160Px"), std::string::npos) << derniere_etape();
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "taille nouvelle image en y", -1), 160);

  b->nom_de_l_image.clear();
  commande(kCmdPeinture);  // off: the one picture's file is written
  pomper();
  EXPECT_FALSE(fenetre_->Button_bitmap_function);
  EXPECT_FALSE(b->nom_de_l_image.empty());

  b->nom_de_l_image.clear();
  image(4, 4, degrade);  // a second element, selected
  commande(kCmdPeinture);  // on: a selection, no dialog
  pomper();
  ASSERT_TRUE(fenetre_->Button_bitmap_function);
  commande(kCmdPeinture);
  pomper();
  EXPECT_FALSE(fenetre_->Button_bitmap_function);
  EXPECT_TRUE(b->nom_de_l_image.empty());
  EXPECT_TRUE(platform::modal_failures().empty());
}

// The histogram (42) and "Attribuer la palette" (9199) with a shape that is
// no picture as the last selected element: 8373 in an error box, nothing
// opened.
TEST_F(DialoguesDImages, WindowsOnThePictureSay8373AsAnError) {
  actif().metalist::insert(document::carre(1000, 1000, 500));
  actif().Ajoute_un_index(actif().count() - 1);
  static std::vector<UINT> types;
  for (std::int32_t id : {42, 9199}) {
    SCOPED_TRACE(id);
    types.clear();
    recueillir_les_boites();
    platform::set_message_box_sink([](const char* texte, UINT type) {
      boites().push_back(texte);
      types.push_back(type);
    });
    commande(id);
    pomper();
    ASSERT_EQ(boites().size(), 1u);
    EXPECT_EQ(boites()[0], Texte_de_la_chaine(8373));
    EXPECT_EQ(types[0] & MB_ICONMASK, UINT(MB_ICONERROR));
  }
}

}  // namespace
}  // namespace attributs
