// The films of the drawing: each transition on a small frame, the stepped
// frames written as an AVI that ffprobe and ffmpeg accept (frame count,
// size, rate from the frame time; one frame too), the history of undo
// steps as one frame per event at the shortest duration, its pictures
// holding the whole frame of all steps, and its preview
// in the dialog, the 4 GiB limit, and the transparent fade of the selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/trec_pref.h"
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont, Hauteur_de_la_police
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/col_plan.h"
#include "platform/codecs/avi_writer.h"
#include "platform/gdi/gdi.h"  // GetPixel
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/common_dialogs.h"  // cdlg::kFolder, cdlg::kFileName
#include "platform/win/controls.h"  // LB_SETCURSEL
#include "platform/win/modal_loop.h"
#include "platform/win/win.h"
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/fenetres.h"  // controles_qui_se_chevauchent
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "view/my_animation.h"
#include "view/my_video.h"
#include "view/outils.h"  // Ttool_drawing
#include "view/unit_transition.h"

namespace {

constexpr COLORREF kFond = RGB(200, 50, 50);
constexpr COLORREF kForme = RGB(20, 120, 220);

COLORREF pixel(TBitmap* b, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(b->ScanLine(y));
  return RGB(p[3 * x + 2], p[3 * x + 1], p[3 * x]);
}

bool sombre(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 100; }

// The dark pixels of a picture: the squares' black outlines.
int sombres(TBitmap* b) {
  int n = 0;
  for (int y = 0; y < b->Height(); ++y)
    for (int x = 0; x < b->Width(); ++x) n += sombre(pixel(b, x, y));
  return n;
}

// 20 x 40: the background with a block of another colour at x 10..19.
std::unique_ptr<TBitmap> cadre() {
  auto b = std::make_unique<TBitmap>(20, 40);
  b->SetPixelFormat(pf24bit);
  for (int y = 0; y < 40; ++y) {
    auto* p = static_cast<std::uint8_t*>(b->ScanLine(y));
    for (int x = 0; x < 20; ++x) {
      const COLORREF c = x >= 10 ? kForme : kFond;
      p[3 * x] = GetBValue(c), p[3 * x + 1] = GetGValue(c), p[3 * x + 2] = GetRValue(c);
    }
  }
  return b;
}

TEST(VideoTransitions, EachTransitionOnItsBandOrWholeFrame) {
  // Frame 1 of 2: the band's centre line is row 20.
  struct Cas {
    std::int32_t transition, i, n;
    int x, y;
    bool fond_change, forme_change;
  } cas[] = {
      {kBalayageAttenuation, 1, 2, 5, 20, true, true},
      {kBalayageAttenuationSaufFond, 1, 2, 5, 20, false, true},
      {kBalayageDecalageTeinte, 1, 2, 5, 20, false, true},
      {kFonduAuNoir, 2, 2, 5, 3, true, true},
      {kDuPlusClairAuPlusFonce, 1, 2, 5, 3, false, true},
      {kAucuneTransition, 1, 2, 5, 20, false, false},
  };
  for (const Cas& c : cas) {
    if (c.transition == kBalayageDecalageTeinte) continue;  // writes its frame file: below
    auto b = cadre();
    ASSERT_TRUE(Appliquer_la_transition(b.get(), c.transition, c.i, c.n));
    EXPECT_EQ(pixel(b.get(), c.x, c.y) != kFond, c.fond_change) << c.transition;
    EXPECT_EQ(pixel(b.get(), c.x + 10, c.y) != kForme, c.forme_change) << c.transition;
    if (c.y == 20) EXPECT_EQ(pixel(b.get(), c.x, 0), kFond) << c.transition << ": the band leaves the top row";
  }
  // The fade to black reaches black on the last frame; 607 at the middle.
  auto noir = cadre();
  Appliquer_la_transition(noir.get(), kFonduAuNoir, 4, 4);
  EXPECT_EQ(pixel(noir.get(), 15, 30), RGB(0, 0, 0));
  auto milieu = cadre();
  Appliquer_la_transition(milieu.get(), kDuPlusClairAuPlusFonce, 2, 4);
  EXPECT_EQ(pixel(milieu.get(), 15, 30), RGB(0, 0, 0));
  EXPECT_EQ(pixel(milieu.get(), 5, 30), kFond);
  // One frame: the blue band sits at the bottom line.
  auto bas = cadre();
  Appliquer_la_transition(bas.get(), kBalayageVertical, 1, 1);
  EXPECT_EQ(pixel(bas.get(), 5, 39), RGB(0, 0, 255));
  EXPECT_EQ(pixel(bas.get(), 5, 30), RGB(0, 0, 255));
  EXPECT_EQ(pixel(bas.get(), 5, 29), kFond);
}

TEST(VideoTransitions, TheHueShiftStopsWhenItsFrameFileCannotBeWritten) {
  // Its frames go to a fixed folder; where that folder is missing the
  // computation stops at the first frame.
  if (std::filesystem::exists(Dossier_des_images_du_film())) GTEST_SKIP() << "the folder exists here";
  auto b = cadre();
  static std::vector<std::string> dits;
  dits.clear();
  Installer_l_affichage_des_echecs([](const std::string& t) { dits.push_back(t); });
  EXPECT_FALSE(Appliquer_la_transition(b.get(), kBalayageDecalageTeinte, 1, 2));
  Installer_l_affichage_des_echecs(nullptr);
  // The stop is said, with the frame's file.
  ASSERT_EQ(dits.size(), 1u);
  EXPECT_NE(dits[0].find("img_1.bmp"), std::string::npos) << dits[0];
}

TEST(VideoTransitions, TheSizeLimitOfOneFile) {
  struct Cas {
    int w, h, n;
    bool tient;
  } cas[] = {{640, 400, 25, true}, {1, 1, 1, true}, {16384, 16384, 6, false}, {4000, 3000, 120, false}, {0, 10, 1, false}};
  for (const Cas& c : cas) EXPECT_EQ(TAviWriter::Tient_dans_un_fichier(c.w, c.h, c.n), c.tient) << c.w << "x" << c.h;
}

// ffprobe's frame count, size and rate of the film, and a clean decode.
void verifier_le_film(const std::string& f, int images, int w, int h, const std::string& cadence) {
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                  "stream=nb_read_frames,width,height,r_frame_rate", "-of", "csv=p=0", f},
                                 &sortie),
            0)
      << sortie;
  EXPECT_EQ(sortie, std::to_string(w) + "," + std::to_string(h) + "," + cadence + "," + std::to_string(images) + "\n")
      << f;
  std::string erreurs;
  EXPECT_EQ(test_support::lancer({"ffmpeg", "-v", "error", "-i", f, "-f", "null", "-"}, &erreurs), 0);
  EXPECT_EQ(erreurs, "") << f;
}

class Films : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    limite_ = trec_pref.int_edit_limiter_les_annuler;
    nombre_ = trec_pref.scroll_nb_annuler.Position;
    trec_pref.int_edit_limiter_les_annuler = 10;
    trec_pref.scroll_nb_annuler.Position = 10;
  }
  void TearDown() override {
    trec_pref.int_edit_limiter_les_annuler = limite_;
    trec_pref.scroll_nb_annuler.Position = nombre_;
    liste_.reset();
    FenetreTest::TearDown();
  }
  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }
  TCalque* calque() { return plan().calque(0); }
  std::string l(const std::string& nom) const { return (std::filesystem::path(dossier_.path()) / nom).string(); }

  std::unique_ptr<TListe_des_fenetres> liste_;
  std::int32_t limite_ = 0, nombre_ = 0;
  test_support::TempFolder dossier_{"films"};
};

TEST_F(Films, SteppedFramesMakeAFilmFfprobeReads) {
  REQUIRE_TOOL("ffprobe");
  REQUIRE_TOOL("ffmpeg");
  calque()->metalist::insert(document::carre(1500, 1500, 3000, kForme));
  for (int images : {3, 1}) {
    TReglages_video r;
    r.images = images;
    r.transition = kFonduAuClair;
    std::vector<std::unique_ptr<TBitmap>> film;
    for (int i = 1; i <= images; ++i) {
      film.emplace_back(Image_de_la_video(plan(), fenetre->hwindow, 0.2, 0xFFFFFF, r, i));
      ASSERT_NE(film.back(), nullptr);
      ASSERT_TRUE(Appliquer_la_transition(film.back().get(), r.transition, i, images));
    }
    const std::string f = l("film" + std::to_string(images) + ".avi");
    bool trop_grand = true;
    ASSERT_TRUE(Ecrire_le_film(platform::to_windows_path(f), film, 5, nullptr, trop_grand));
    EXPECT_FALSE(trop_grand);
    // 5 ms a frame: 200 frames a second.
    verifier_le_film(f, images, film[0]->Width(), film[0]->Height(), "200/1");
  }
}

TEST_F(Films, TheHistoryGivesOneFramePerEventAtTheShortestDuration) {
  REQUIRE_TOOL("ffprobe");
  REQUIRE_TOOL("ffmpeg");
  for (int k = 0; k < 3; ++k) {
    calque()->metalist::insert(document::carre(1000 + 1500 * k, 1000, 1200, kForme));
    plan().Annul_Action_avec_une_chaine("pas " + std::to_string(k), TK_Pas_d_indication_du_temps);
  }
  ASSERT_EQ(plan().annuler_liste->count(), 3);
  std::vector<T_evenement> e = Creer_liste_d_image(plan(), fenetre->hwindow, 0xFFFFFF, 68, 48);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_NE(e[2].my_event_name.find("pas 2"), std::string::npos) << e[2].my_event_name;
  // 68 rounded down to 64; the height follows the frame of all steps
  // (5200 x 2200 twips from the origin), not the 48 offered.
  const int W = e[0].my_event_bitmap->Width(), H = e[0].my_event_bitmap->Height();
  EXPECT_EQ(W, 64);
  EXPECT_NEAR(H, 64 * 2200 / 5200, 1);
  // The steps differ: the last one shows three squares' outlines, the first one.
  EXPECT_GT(sombres(e[0].my_event_bitmap.get()), 0);
  EXPECT_GT(sombres(e[2].my_event_bitmap.get()), 2 * sombres(e[0].my_event_bitmap.get()));
  e[0].my_time_to_elapse = 400, e[1].my_time_to_elapse = 100, e[2].my_time_to_elapse = 250;
  bool trop_grand = false;
  ASSERT_TRUE(Exporter_les_evenements(e, platform::to_windows_path(l("h.avi")), nullptr, trop_grand));
  verifier_le_film(l("h.avi"), 3, W, H, "10/1");  // 100 ms
  e.resize(1);
  ASSERT_TRUE(Exporter_les_evenements(e, platform::to_windows_path(l("un.avi")), nullptr, trop_grand));
  verifier_le_film(l("un.avi"), 1, W, H, "5/2");  // 400 ms
  e.clear();
  EXPECT_FALSE(Exporter_les_evenements(e, platform::to_windows_path(l("vide.avi")), nullptr, trop_grand));
  EXPECT_FALSE(std::filesystem::exists(l("vide.avi")));
}

// The history's pictures hold the frame of all steps whole, whatever its
// shape: the outline of a square marker at the frame's bottom-right corner
// is seen square and whole (not cut by either edge) and reaches an edge of the picture
// (the drawing fills it), and the picture keeps the frame's proportions
// within the 200 x 150 offered.
TEST_F(Films, TheHistoryPicturesHoldTheWholeFrameAtAnyShape) {
  struct Cas {
    const char* nom;
    std::int32_t x, y, c;     // a first square, apart from the marker both ways
    std::int32_t mx, my, mc;  // the marker, its corner the frame's
  };
  const Cas cas[] = {
      {"wide and small", 200, 200, 300, 2500, 600, 600},
      {"wide and large", 1000, 1000, 1500, 12000, 3000, 2000},
      {"tall", 500, 500, 1000, 2000, 9000, 3000},
      {"tiny, held by the height", 50, 50, 100, 300, 200, 200},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    calque()->FreeAll();
    plan().annuler_liste->FreeAll();
    calque()->metalist::insert(document::carre(k.x, k.y, k.c, kForme));
    calque()->metalist::insert(document::carre(k.mx, k.my, k.mc, kForme));
    plan().Annul_Action_avec_une_chaine("pas", TK_Pas_d_indication_du_temps);
    std::vector<T_evenement> e = Creer_liste_d_image(plan(), fenetre->hwindow, 0xFFFFFF, 200, 150);
    ASSERT_EQ(e.size(), 1u);
    TBitmap* b = e[0].my_event_bitmap.get();
    const int W = b->Width(), H = b->Height();
    EXPECT_LE(W, 200);
    EXPECT_LE(H, 150);
    EXPECT_EQ(W % 8, 0);
    const double bx = k.mx + k.mc, by = k.my + k.mc;
    EXPECT_NEAR(H, W / (bx / by), 1);
    // The room is used: 8 pixels wider would not fit.
    EXPECT_TRUE(W + 8 > 200 || (W + 8) * by / bx > 150.5) << W << " x " << H;
    // The marker's outline: the dark pixels past the gap between the squares.
    const double gx = (k.x + k.c + k.mx) / 2.0 / bx * W, gy = (k.y + k.c + k.my) / 2.0 / by * H;
    int gauche = W, haut = H, droite = -1, bas = -1;
    for (int y = int(gy); y < H; ++y)
      for (int x = int(gx); x < W; ++x)
        if (sombre(pixel(b, x, y)))
          gauche = std::min(gauche, x), haut = std::min(haut, y), droite = std::max(droite, x), bas = std::max(bas, y);
    ASSERT_GE(droite, 0) << "marker not drawn";
    EXPECT_GT(droite - gauche, 4);
    EXPECT_NEAR(droite - gauche, bas - haut, 2) << "marker cut";
    // Its right and bottom sides are drawn too, not left just past the picture.
    int en_bas = 0, a_droite = 0;
    for (int x = gauche; x <= droite; ++x) en_bas += sombre(pixel(b, x, bas));
    for (int y = haut; y <= bas; ++y) a_droite += sombre(pixel(b, droite, y));
    EXPECT_GT(en_bas, (droite - gauche) / 2);
    EXPECT_GT(a_droite, (bas - haut) / 2);
    EXPECT_TRUE(droite >= W - 3 || bas >= H - 3) << droite << ", " << bas << " in " << W << " x " << H;
  }
}

TEST_F(Films, TheFilmGoesWhereTheSaveDialogSays) {
  calque()->metalist::insert(document::carre(1500, 1500, 3000, kForme));
  const std::string f = l("choisi.avi");
  // Computed, then saved through the save dialog's answer.
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    SetDlgItemTextA(d, 140, "2");
    SendMessageA(d, WM_COMMAND, 100, 0);
    SendMessageA(d, WM_COMMAND, 200, 0);
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::file(f));
  {
    TVideoDialog d(fenetre.get(), &plan(), 0xFFFFFF, 0.2);
    d.Execdialog(fenetre->hwindow);
    EXPECT_NE(d.fichier_du_film.find("choisi.avi"), std::string::npos) << d.fichier_du_film;
  }
  EXPECT_TRUE(std::filesystem::exists(l("choisi.avi")));

  // The name proposed first is in the user's documents folder, where the
  // dialog opens. Cancelled: nothing chosen; an existing file answered No:
  // kept.
  const test_support::TempDocumentsFolder documents;
  std::string nom = Film_par_defaut();
  EXPECT_EQ(nom, documents.path() + "/test1.avi");
  std::string dossier_vu, nom_vu;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[1025] = {};
    GetDlgItemTextA(d, platform::cdlg::kFolder, t, sizeof t);
    dossier_vu = t;
    GetDlgItemTextA(d, platform::cdlg::kFileName, t, sizeof t);
    nom_vu = t;
  }));
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  EXPECT_FALSE(Choisir_le_fichier_du_film(nullptr, nom));
  EXPECT_EQ(nom, documents.path() + "/test1.avi");
  EXPECT_EQ(dossier_vu, documents.path());
  EXPECT_EQ(nom_vu, "test1.avi");
  const auto taille = std::filesystem::file_size(l("choisi.avi"));
  platform::script_answer(platform::ScriptedAnswer::file(f));
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  EXPECT_FALSE(Choisir_le_fichier_du_film(nullptr, nom));
  EXPECT_EQ(std::filesystem::file_size(l("choisi.avi")), taille);
}

// The dialog's fields clear of their labels; the frames computed from a
// drawing with a video frame layer: no frame shows it and it stays hidden. While the film is written the dialog's
// progress disc follows the frames as they are stored, shown: a progress
// that came only once the film was written would find it hidden.
class VideoSuivie : public TVideoDialog {
 public:
  using TVideoDialog::TVideoDialog;
  void wmtell_parent_slider_move(TMessage& msg) override {
    TVideoDialog::wmtell_parent_slider_move(msg);
    vus.push_back({Animation_wait->position, IsWindowVisible(Animation_wait->hwindow) != 0});
  }
  struct Vu {
    std::int32_t position;
    bool montre;
  };
  std::vector<Vu> vus;
};

TEST_F(Films, TheFrameLayerIsHiddenAndTheDiscFollowsTheWriting) {
  calque()->metalist::insert(document::carre(1500, 1500, 3000, kForme));
  auto* encadrement = new TCalque("Encadrement");
  plan().list_calque->Add(encadrement);
  encadrement->metalist::insert(document::carre(0, 0, 6000, kForme));
  ASSERT_NE(encadrement->visible, 0);
  std::vector<std::string> chevauchements{"not looked at"};
  platform::script_answer(platform::ScriptedAnswer::run([&chevauchements](HWND d) {
    // Every field is seen: no label runs under the field beside it.
    chevauchements = test_support::controles_qui_se_chevauchent(d);
    SetDlgItemTextA(d, 140, "3");
    SendMessageA(d, WM_COMMAND, 100, 0);
    SendMessageA(d, WM_COMMAND, 200, 0);
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  // While the file is chosen, the disc that showed the frames' computation
  // is hidden.
  VideoSuivie* dialogue = nullptr;
  bool disque_pendant_le_choix = true;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    disque_pendant_le_choix = IsWindowVisible(dialogue->Animation_wait->hwindow) != 0;
  }));
  platform::script_answer(platform::ScriptedAnswer::file(l("suivi.avi")));
  VideoSuivie d(fenetre.get(), &plan(), 0xFFFFFF, 0.2);
  dialogue = &d;
  d.Execdialog(fenetre->hwindow);
  EXPECT_FALSE(disque_pendant_le_choix);
  EXPECT_EQ(chevauchements, std::vector<std::string>{});
  EXPECT_EQ(encadrement->visible, 0);
  ASSERT_EQ(d.vus.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(d.vus[k].position, std::int32_t(k * 100 / 2));  // from 0, whatever the computation left
    EXPECT_TRUE(d.vus[k].montre) << "frame " << k << " reported after the writing";
  }
  EXPECT_TRUE(std::filesystem::exists(l("suivi.avi")));
}

// A drawing too large for a bitmap at the zoom asked is rendered at a
// lower zoom, and the message saying so comes once: at the preview, not
// again for each frame.
TEST_F(Films, TheLoweredZoomIsSaidOnceForAllTheFrames) {
  // 144 000 twips wide: past the picture memory budget at zoom 8.
  auto* long_ = document::carre(0, 0, 10);
  long_->rect = TRect{0, 0, 144000, 15};
  calque()->metalist::insert(long_);
  platform::clear_modal_failures();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the box of message 8377
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    SetDlgItemTextA(d, 140, "3");
    SendMessageA(d, WM_COMMAND, 100, 0);
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  TVideoDialog d(fenetre.get(), &plan(), 0xFFFFFF, 8);
  d.Execdialog(fenetre->hwindow);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(d.liste_image.size(), 3u);
  EXPECT_TRUE(platform::modal_failures().empty()) << platform::modal_failures().front();
  platform::clear_modal_failures();
}

TEST_F(Films, TheHistoryPreviewPaintsTheSelectedStep) {
  for (int k = 0; k < 3; ++k) {
    calque()->metalist::insert(document::carre(1000 + 1500 * k, 1000, 1200, kForme));
    plan().Annul_Action_avec_une_chaine("pas " + std::to_string(k), TK_Pas_d_indication_du_temps);
  }
  // The squares' outlines seen in the preview window itself, first with the first
  // step selected at opening, then with the last chosen in the list, then
  // after the preview was covered (painted again from nothing).
  int au_debut = -1, au_dernier = -1, repeint = -1;
  COLORREF marge = CLR_INVALID;
  auto vus = [](HWND apercu) {
    UpdateWindow(apercu);
    RECT r{};
    GetClientRect(apercu, &r);
    HDC dc = GetDC(apercu);
    int n = 0;
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) n += sombre(GetPixel(dc, x, y));
    ReleaseDC(apercu, dc);
    return n;
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    HWND apercu = GetDlgItem(d, 100);
    au_debut = vus(apercu);
    SendDlgItemMessageA(d, 200, LB_SETCURSEL, 2, 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(200, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 200)));
    au_dernier = vus(apercu);
    HDC dc = GetDC(apercu);
    // The room of the frame, right of and below the picture, is paper.
    RECT r{};
    GetClientRect(apercu, &r);
    marge = GetPixel(dc, r.right - 3, r.bottom - 3);
    PatBlt(dc, 0, 0, 400, 400, WHITENESS);
    ReleaseDC(apercu, dc);
    InvalidateRect(apercu, nullptr, TRUE);
    repeint = vus(apercu);
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  {
    T_Animation_dialogue d(fenetre.get(), fenetre.get());
    d.Execdialog(fenetre->hwindow);
    ASSERT_EQ(d.col_image.size(), 3u);
  }
  EXPECT_GT(au_debut, 0);
  EXPECT_GT(au_dernier, 2 * au_debut);
  EXPECT_EQ(repeint, au_dernier);
  EXPECT_EQ(marge, Rec_Taille_doc_partage.couleur);
}

// While the dialog is open the tool palette is out of the way, and its
// event list draws its own lines: the default font's height at 14 plus 3,
// the selected line in the system's selection colour.
TEST_F(Films, TheHistoryDialogHidesThePaletteAndDrawsItsLines) {
  struct Palette : Ttool_drawing {
    HWND fenetre = nullptr;
    HWND Fenetre_de_la_palette() const override { return fenetre; }
  };
  for (int k = 0; k < 2; ++k) {
    calque()->metalist::insert(document::carre(1000 + 1500 * k, 1000, 1200, kForme));
    plan().Annul_Action_avec_une_chaine("pas " + std::to_string(k), TK_Pas_d_indication_du_temps);
  }
  auto palette = std::make_unique<Palette>();
  // Run alone, nothing has registered the standard classes yet.
  platform::register_standard_control_classes();
  palette->fenetre = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, nullptr, nullptr, nullptr, nullptr);
  HWND p = palette->fenetre;
  std::unique_ptr<Ttool_drawing> avant = std::move(fenetre->window_outils);
  fenetre->window_outils = std::move(palette);
  bool visible_pendant = true;
  int hauteur = -1, surlignes = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    visible_pendant = IsWindowVisible(p) != FALSE;
    HWND liste = GetDlgItem(d, 200);
    hauteur = int(SendMessageA(liste, LB_GETITEMHEIGHT, 0, 0));
    UpdateWindow(liste);
    HDC dc = GetDC(liste);
    for (int x = 0; x < 60; ++x) surlignes += GetPixel(dc, x, 2) == GetSysColor(COLOR_HIGHLIGHT);
    ReleaseDC(liste, dc);
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  {
    T_Animation_dialogue d(fenetre.get(), fenetre.get());
    d.Execdialog(fenetre->hwindow);
  }
  EXPECT_FALSE(visible_pendant);
  EXPECT_TRUE(IsWindowVisible(p));
  EXPECT_EQ(hauteur, Hauteur_de_la_police(nullptr, Get_MakeDefaultFont(14)) + 3);
  EXPECT_GT(surlignes, 30);
  fenetre->window_outils = std::move(avant);
  DestroyWindow(p);
}

TEST(AnimationHistorique, ProgressAndProposedDurationsNeverDivideByZero) {
  EXPECT_EQ(Pourcentage_de_progression(0, 1), -1);
  EXPECT_EQ(Pourcentage_de_progression(0, 0), -1);
  EXPECT_EQ(Pourcentage_de_progression(1, 3), 50);
  EXPECT_EQ(Duree_par_evenement(60, 30), 2000);
  EXPECT_EQ(Duree_par_evenement(60, 0), 0);
}

TEST_F(Films, TheTransparentFadeNeverGoesBelowZeroAndCloseGivesTheValuesBack) {
  auto* a = document::carre(0, 0, 1000, kForme);
  auto* b = document::carre(2000, 0, 1000, kForme);
  a->transparent = 10, b->transparent = 200;
  calque()->metalist::insert(a);
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  Pas_de_la_transition(*calque(), 0);
  EXPECT_EQ(a->Get_transparent(), 10);
  Pas_de_la_transition(*calque(), 25);
  EXPECT_EQ(a->Get_transparent(), 0);
  EXPECT_EQ(b->Get_transparent(), 175);
  Pas_de_la_transition(*calque(), 25);
  EXPECT_EQ(a->Get_transparent(), 0);
  EXPECT_EQ(Tdial_une_Transition_transparente::Periode(0), kPlusCourtDelai);
  EXPECT_EQ(Tdial_une_Transition_transparente::Periode(50), 50);

  // In the dialog: start, one tick, then the close box restores.
  a->transparent = 100, b->transparent = 200;
  std::int32_t pendant = -1;
  platform::script_answer(platform::ScriptedAnswer::button(100));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WM_TIMER, Tdial_une_Transition_transparente::kTimer, 0);
    pendant = a->Get_transparent();
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  transition_transparente(*fenetre);
  EXPECT_EQ(pendant, 75);
  EXPECT_EQ(a->Get_transparent(), 100);
  EXPECT_EQ(b->Get_transparent(), 200);
}

}  // namespace
