// The PNG with a transparent page: pure blue and green shapes and
// anti-aliased edges stay opaque, the page between them becomes
// transparent, and the mask and the file are the same whatever the number
// of bands; the nearest-pixel resampling maps the last target column and
// row on the last source ones.

#include <gtest/gtest.h>

#include <algorithm>  // find
#include <cerrno>  // ENOENT
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/export_images.h"
#include "foundation/uregedit.h"        // the exported files of "xfile"
#include "framework/help_pages.h"       // Curseur_du_programme
#include "platform/win/test_api.h"      // advance_clock, run_until_idle
#include "../dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "framework/occupation.h"
#include "io/export_dialogs.h"  // rec_png
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "platform/codecs/pngimage.h"
#include "platform/system/error_text.h"  // error_text
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/win.h"         // PostMessageA
#include "support/checkers.h"  // lire, lancer
#include "support/checks.h"
#include "support/fenetres.h"  // textes_des_enfants
#include "support/temp_folder.h"
#include "view/disque_window_export.h"
#include "view/disque_window_fixture.h"
#include "model/document_export_services.h"  // the dialogs' questions
#include "view/services_des_dialogues_d_export.h"
#include "view/unit_menu.h"  // the size notice
#include "bitmap/forme_bitmap.h"

namespace {

class PngTransparent : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    // A pure blue and a pure green square apart, and an ellipse whose
    // edge is anti-aliased, on a white page.
    c->metalist::insert(document::carre(0, 0, 2000, RGB(0, 0, 255)));
    c->metalist::insert(document::carre(4000, 0, 2000, RGB(0, 255, 0)));
    c->metalist::insert(vue::ellipse(0, 3000, 6000, 2500, RGB(250, 150, 30)));
    c->vide_selection();
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
  }
  std::string ecrire(const std::string& nom, std::int32_t coeurs, bool monocoeur, const TPoint* taille = nullptr) {
    processeurs(coeurs);
    trec_pref.bool_check_utilisation_monocoeur = monocoeur ? -1 : 0;
    TPoint ecrit{0, 0};
    EXPECT_TRUE(Ecrire_un_png_transparent(*fenetre, platform::to_windows_path(dossier_ / nom), 0.2, taille, ecrit));
    return test_support::lire(dossier_ / nom);
  }
  test_support::TempFolder dossier_{"png"};
};

TEST_F(PngTransparent, OnlyThePageBecomesTransparent) {
  ecrire("t.png", 1, true);
  TNGBitmap png;
  png.LoadFromFile(dossier_ / "t.png");
  ASSERT_FALSE(png.une_erreur_est_soulever);
  const std::vector<std::uint8_t>& alpha = png.AlphaChannel();
  ASSERT_EQ(alpha.size(), std::size_t(png.Width()) * std::size_t(png.Height()));
  const int w = png.Width(), h = png.Height();
  auto a = [&](int x, int y) { return alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
  // 75 twips a pixel: the blue square covers pixels 1..25, the green one
  // 54..78 across, both 1..25 down; the page shows between them.
  EXPECT_EQ(a(12, 12), 255);  // pure blue
  EXPECT_EQ(a(66, 12), 255);  // pure green
  EXPECT_EQ(a(40, 12), 0);    // page between the squares
  EXPECT_EQ(a(40, 60), 255);  // inside the ellipse
  // Every pixel of the ellipse's row that is neither page white nor the
  // ellipse's colour is an anti-aliased edge, and it stays opaque.
  png.SetPixelFormat(pf24bit);
  int bords = 0;
  for (int y = 40; y < h; ++y) {
    const auto* p = static_cast<const std::uint8_t*>(png.ScanLine(y));
    for (int x = 0; x < w; ++x) {
      const bool blanc = p[3 * x] == 255 && p[3 * x + 1] == 255 && p[3 * x + 2] == 255;
      if (blanc) continue;
      EXPECT_EQ(a(x, y), 255) << x << "," << y;
      ++bords;
    }
  }
  EXPECT_GT(bords, 0);
  if (test_support::tool_installed("pngcheck") || test_support::running_under_ci()) {
    REQUIRE_TOOL("pngcheck");
    EXPECT_EQ(test_support::lancer({"pngcheck", dossier_ / "t.png"}), 0);
  }
}

TEST_F(PngTransparent, TheSameFileOnAnyNumberOfBands) {
  const std::string seul = ecrire("mono.png", 4, true);
  ASSERT_FALSE(seul.empty());
  for (std::int32_t n : {1, 2, 3, 7}) {
    EXPECT_EQ(ecrire("b" + std::to_string(n) + ".png", n, false), seul) << n << " bands";
  }
  const TPoint petit{40, 30};
  const std::string reduit = ecrire("r1.png", 1, true, &petit);
  EXPECT_EQ(ecrire("r7.png", 7, false, &petit), reduit);
  TNGBitmap png;
  png.LoadFromFile(dossier_ / "r7.png");
  EXPECT_EQ(png.Width(), 40);
  EXPECT_EQ(png.Height(), 30);
}

// Both routes of the PNG export (the drawing on its page, and on a
// transparent page) into a folder that does not exist: a box names the file
// and the system's reason, and no file is made.
TEST_F(PngTransparent, AFailedExportNamesTheFileAndItsCause) {
  struct Remettre {
    decltype(rec_png.Avec_un_fond_transparent) fond = rec_png.Avec_un_fond_transparent;
    ~Remettre() { rec_png.Avec_un_fond_transparent = fond; }
  } remettre;
  for (const int fond : {0, 1}) {
    SCOPED_TRACE(fond ? "fond transparent" : "fond de la page");
    rec_png.Avec_un_fond_transparent = fond;
    std::string texte;
    platform::script_answer(platform::ScriptedAnswer::file(dossier_ / "absent/d.png"));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
      texte = test_support::textes_des_enfants(boite, " ");
      PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
    }));
    fenetre->Export_Png();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    EXPECT_NE(texte.find("d.png"), std::string::npos) << texte;
    EXPECT_NE(texte.find(platform::error_text(ENOENT)), std::string::npos) << texte;
    EXPECT_FALSE(std::filesystem::exists(dossier_ / "absent"));
  }
}

// The command marks the program busy in the bitmap exports' colour from the
// confirmed name to its end, and frees it however it ends.
TEST_F(PngTransparent, TheCommandIsBusyUntilItEnds) {
  std::vector<std::string> etats;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF c) { etats.push_back("occupé " + std::to_string(c)); };
  services_d_occupation.libre = [&] { etats.push_back("libre"); };
  rec_png.Avec_un_fond_transparent = 0;
  const std::string nom = dossier_ / "commande.png";
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  fenetre->Export_Png();
  services_d_occupation = avant;
  EXPECT_TRUE(std::filesystem::exists(dossier_ / "commande.png"));
  EXPECT_EQ(etats, (std::vector<std::string>{"occupé " + std::to_string(0xFFFFFF), "libre"}));
}

// A zoom the renderer must lower is said once, with the percentage used,
// after the three renders of the transparent page; the file is written.
TEST_F(PngTransparent, ALoweredZoomIsSaidOnceAfterTheRenders) {
  struct Remettre {
    TRec_png avant = rec_png;
    ~Remettre() { rec_png = avant; }
  } remettre;
  rec_png.Avec_un_fond_transparent = -1;
  rec_png.bool_avec_une_resolution_de = 0;
  rec_png.num_edit_appliquer_un_facteur_de_zoom = 20000;  // far past a picture's budget
  trec_pref.bool_check_utilisation_monocoeur = 0;
  std::vector<std::string> boites;
  const std::string nom = dossier_ / "zoom.png";
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  // Room for a second box, so that one too many is counted, not waited for.
  for (int i = 0; i < 2; ++i)
    platform::script_answer(platform::ScriptedAnswer::run([&boites](HWND boite) {
      boites.push_back(test_support::textes_des_enfants(boite, " "));
      PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
    }));
  fenetre->Export_Png();
  EXPECT_EQ(platform::scripted_answers_pending(), 1u);
  platform::clear_scripted_answers();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find("Le coefficient du zoom a été reduit à"), std::string::npos) << boites[0];
  EXPECT_NE(boites[0].find(std::to_string(std::int64_t(std::nearbyint(zoom_du_rendu * 100))) + "%"),
            std::string::npos)
      << boites[0];
  EXPECT_TRUE(std::filesystem::exists(nom));
}

// "Png en sortie immédiate" (10122) and "Png en sortie Transparente"
// (10123) write the whole visible drawing whatever is selected, a hidden
// layer left out, round(size / f) pixels each way: at zoom 0.2 a pixel is
// 75 twips, so the frame of 6000 x 5500 twips gives 80 x 73 pixels.
TEST_F(PngTransparent, TheImmediateExportsShowTheWholeVisibleDrawing) {
  tcol_plan* d = fenetre->wmsg.col_dessin;
  TCalque* c = d->calque(0);
  c->vide_selection();
  c->addindex(0);  // the blue square alone
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  cache->metalist::insert(document::carre(30000, 30000, 2000, RGB(255, 0, 0)));
  d->list_calque->Add(cache);
  fenetre->wmsg.zoom_coef = 0.2;
  const std::string document_avant = Nom_du_document;
  for (const std::int32_t commande : {10122, 10123}) {
    SCOPED_TRACE(commande);
    const std::filesystem::path nom = dossier_ / (std::to_string(commande) + ".png");
    if (commande == 10122)
      Nom_du_document = platform::to_windows_path(dossier_ / "10122.ato");  // written beside the drawing
    else
      platform::script_answer(platform::ScriptedAnswer::file(nom));
    this->commande(commande);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    TNGBitmap png;
    png.LoadFromFile(nom);
    ASSERT_FALSE(png.une_erreur_est_soulever);
    EXPECT_EQ(png.Width(), 80);
    EXPECT_EQ(png.Height(), 73);
    if (commande == 10123) {
      const std::vector<std::uint8_t>& alpha = png.AlphaChannel();
      ASSERT_EQ(alpha.size(), std::size_t(80 * 73));
      EXPECT_EQ(alpha[12 * 80 + 40], 0);    // page between the squares
      EXPECT_EQ(alpha[12 * 80 + 66], 255);  // the green square, not selected
    }
    png.SetPixelFormat(pf24bit);
    const auto* ligne = static_cast<const std::uint8_t*>(png.ScanLine(12));
    EXPECT_EQ(ligne[3 * 66], 0);
    EXPECT_EQ(ligne[3 * 66 + 1], 255);
    EXPECT_EQ(ligne[3 * 66 + 2], 0);
  }
  Nom_du_document = document_avant;
}

// The immediate exports record their file among the exported files and
// show their progress with the hourglass turning: "Export PNG " every 31
// elements for 10122, "Exporter un Png = " along the mask for 10123, which
// also rests the colour palette's timer and starts it again at 333 ms.
TEST_F(PngTransparent, TheImmediateExportsRecordTheFileAndShowTheirProgress) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  for (std::int32_t i = 0; i < 31; ++i) c->metalist::insert(document::carre(100 * i, 6000, 50, RGB(200, 0, 0)));
  fenetre->wmsg.zoom_coef = 0.2;
  const auto prefs = trec_pref;
  trec_pref.bool_check_activer_les_timers = -1;
  trec_pref.bool_check_afficher_le_curseur_d_attente = -1;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  // The colour palette: a window that counts its timer 100.
  static int battements = 0;
  WNDCLASSA wc{};
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_TIMER && w == 100) ++battements;
    return DefWindowProcA(h, m, w, l);
  };
  wc.lpszClassName = "PaletteDesEssaisPng";
  RegisterClassA(&wc);
  static HWND palette = nullptr;
  palette = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  const auto fenetre_couleurs = progress_services.colour_window;
  progress_services.colour_window = [] { return palette; };
  MessagesDeLaLigneDEtat temoin;
  TStatus_line_service* ligne = status_line_service;
  status_line_service = &temoin;
  Init_cursor();
  std::vector<HCURSOR> sabliers;
  for (const char* n : {"CU_HORL_00", "CU_HORL_01", "CU_HORL_02", "CU_HORL_03", "CU_HORL_04", "CU_HORL_05",
                        "CU_HORL_06", "CU_HORL_07", "CU_HORL_08", "CU_HORL_09", "CU_HORL_10", "CU_HORL_11", "CU_HORL_12"})
    sabliers.push_back(Curseur_du_programme(n));
  const std::string document_avant = Nom_du_document;
  struct Cas {
    std::int32_t commande;
    const char* texte;
  };
  for (const Cas& k : {Cas{10122, "Export PNG "}, Cas{10123, "Exporter un Png = "}}) {
    SCOPED_TRACE(k.commande);
    const std::filesystem::path nom = dossier_ / (std::to_string(k.commande) + ".png");
    if (k.commande == 10122)
      Nom_du_document = platform::to_windows_path(dossier_ / "10122.ato");
    else
      platform::script_answer(platform::ScriptedAnswer::file(nom));
    temoin.evolutions.clear();
    // A palette timer far off: the transparent export starts it again at 333 ms.
    SetTimer(palette, 100, 3600000, nullptr);
    battements = 0;
    commande(k.commande);
    platform::clear_scripted_answers();
    ASSERT_TRUE(std::filesystem::exists(nom));
    bool retenu = false;
    std::string retenus;
    for (std::int32_t i = 1; i <= 13; ++i) {
      char v[1025] = {};
      RegGetPrivateProfileString("xfile", ("Memory_" + std::to_string(i)).c_str(), "", v, sizeof v);
      retenu = retenu || (v[0] != 0 && platform::to_linux_path(v) == nom.string());
      retenus += std::string(v) + "|";
    }
    EXPECT_TRUE(retenu) << "among the exported files: " << retenus;
    ASSERT_FALSE(temoin.evolutions.empty());
    for (const auto& [texte, curseur] : temoin.evolutions) {
      EXPECT_EQ(texte, k.texte);
      EXPECT_NE(curseur, nullptr);
      EXPECT_NE(std::find(sabliers.begin(), sabliers.end(), curseur), sabliers.end()) << "the hourglass";
    }
    platform::advance_clock(400);
    platform::run_until_idle();
    if (k.commande == 10123) EXPECT_GE(battements, 1) << "the palette's timer at 333 ms";
  }
  Nom_du_document = document_avant;
  status_line_service = ligne;
  progress_services.colour_window = fenetre_couleurs;
  KillTimer(palette, 100);
  DestroyWindow(palette);
  trec_pref = prefs;
}

// "Png en sortie immédiate" of a drawing with nothing visible says so and
// writes no file: the empty drawing with the empty drawing's box, a drawing
// whose one layer is hidden with "Cette opération ne s'est pas faite."
TEST_F(PngTransparent, TheImmediatePngOfNothingVisibleIsSaid) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  const std::string document_avant = Nom_du_document;
  for (const bool vide : {true, false}) {
    SCOPED_TRACE(vide ? "vide" : "calque caché");
    if (vide) {
      c->vide_selection();
      c->FreeAll();
    } else {
      c->metalist::insert(document::carre(0, 0, 2000, RGB(0, 0, 255)));
      c->visible = 0;
    }
    const std::string nom = dossier_ / (vide ? "vide.png" : "cache.png");
    Nom_du_document = platform::to_windows_path(nom);
    std::string texte;
    platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
      texte = test_support::textes_des_enfants(boite, " ");
      PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
    }));
    commande(10122);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    EXPECT_NE(texte.find(vide ? "Aucun élément ne se trouve sur ce schéma!" : "Cette opération ne s'est pas faite."),
              std::string::npos)
        << texte;
    EXPECT_FALSE(std::filesystem::exists(nom));
  }
  c->visible = 1;
  Nom_du_document = document_avant;
}

// A visible drawing of one pixel at most has nothing to cut out: the
// transparent export writes no file and shows no box.
TEST_F(PngTransparent, ADrawingOfOnePixelGivesNoTransparentPng) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->vide_selection();
  c->FreeAll();
  TForme* point = document::carre(3000, 3000, 10, RGB(0, 0, 255));
  point->epaisseur = point->epaisseur_went = 0;
  c->metalist::insert(point);
  fenetre->wmsg.zoom_coef = 1;
  const std::filesystem::path nom = dossier_ / "point.png";
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  std::int32_t boites = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&boites](HWND boite) {
    ++boites;
    PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
  }));
  commande(10123);
  EXPECT_EQ(platform::scripted_answers_pending(), 1u);
  platform::clear_scripted_answers();
  EXPECT_EQ(boites, 0);
  EXPECT_FALSE(std::filesystem::exists(nom));
}

TEST(Reechantillonnage, TheLastTargetColumnAndRowTakeTheLastSourceOnes) {
  EXPECT_EQ(Indice_source_au_plus_proche(199, 200, 400), 399);
  EXPECT_EQ(Indice_source_au_plus_proche(99, 100, 300), 299);
  EXPECT_EQ(Indice_source_au_plus_proche(0, 200, 400), 0);
  EXPECT_EQ(Indice_source_au_plus_proche(1, 200, 400), 2);  // round(399 / 199)
  EXPECT_EQ(Indice_source_au_plus_proche(0, 1, 400), 0);
  TBitmap source(400, 300), cible(200, 100);
  source.SetPixelFormat(pf24bit);
  for (int y = 0; y < 300; ++y) {
    auto* p = static_cast<std::uint8_t*>(source.ScanLine(y));
    for (int x = 0; x < 400; ++x) {
      p[3 * x] = std::uint8_t(x & 0xFF);
      p[3 * x + 1] = std::uint8_t(x >> 8);
      p[3 * x + 2] = std::uint8_t(y & 0xFF);
    }
  }
  Reechantillonner_au_plus_proche(&source, &cible);
  const auto* derniere = static_cast<const std::uint8_t*>(cible.ScanLine(99));
  EXPECT_EQ(derniere[3 * 199] | (derniere[3 * 199 + 1] << 8), 399);
  EXPECT_EQ(derniere[3 * 199 + 2], 299 & 0xFF);
}

}  // namespace

namespace {

// The mask itself, from two synthetic renders: the bands really split the
// rows, and every band count gives the inline walk's mask.
TEST(MasqueDeTransparence, BandsGiveTheInlineMask) {
  TBitmap bleue(53, 41), verte(53, 41);
  bleue.SetPixelFormat(pf24bit);
  verte.SetPixelFormat(pf24bit);
  for (int y = 0; y < 41; ++y) {
    auto* b = static_cast<std::uint8_t*>(bleue.ScanLine(y));
    auto* v = static_cast<std::uint8_t*>(verte.ScanLine(y));
    for (int x = 0; x < 53; ++x) {
      const bool page = (x * 7 + y * 3) % 5 != 0;
      const bool bord = (x + y) % 11 == 0;  // follows one background only
      b[3 * x] = page || bord ? 255 : 10;
      b[3 * x + 1] = 0;
      b[3 * x + 2] = 0;
      v[3 * x] = 0;
      v[3 * x + 1] = page && !bord ? 255 : 10;
      v[3 * x + 2] = 0;
    }
  }
  auto octets = [](TBitmap* m) {
    std::string s;
    for (int y = 0; y < m->Height(); ++y)
      s.append(static_cast<const char*>(m->ScanLine(y)), std::size_t(m->Width()) * 3);
    return s;
  };
  std::int32_t bandes = 0;
  std::unique_ptr<TBitmap> seul{Calculer_le_masque_de_transparence(&bleue, &verte, true, {}, &bandes)};
  EXPECT_EQ(bandes, 1);
  const std::string attendu = octets(seul.get());
  EXPECT_NE(attendu.find('\0'), std::string::npos);
  EXPECT_NE(attendu.find('\xFF'), std::string::npos);
  for (std::int32_t n : {2, 3, 7}) {
    nombre_de_coeur_impose = n;
    std::unique_ptr<TBitmap> m{Calculer_le_masque_de_transparence(&bleue, &verte, false, {}, &bandes)};
    EXPECT_EQ(bandes, n);
    EXPECT_EQ(octets(m.get()), attendu) << n << " bands";
  }
  nombre_de_coeur_impose = 0;
}

}  // namespace

namespace {

// The export dialogs' questions reach the current drawing window's
// document: its size at a zoom, the frame of the active layer's selection
// and a layer's selection count; with no drawing window they are unknown.
TEST_F(PngTransparent, TheExportDialogsAskTheCurrentDrawing) {
  // Installed for this test only: the other tests run without them.
  struct Remettre {
    TDisque_window* fenetre = Disque_window;
    ~Remettre() {
      obtenir_la_taille_du_bitmap = nullptr;
      cadre_de_la_selection_active = nullptr;
      nombre_d_elements_selectionnes = nullptr;
      mesurer_le_bitmap_selectionne = nullptr;
      Disque_window = fenetre;
    }
  } remettre;
  installer_les_services_des_dialogues_d_export();
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  TRect cadre{};
  TPoint simple{}, double_{};

  Disque_window = nullptr;
  EXPECT_FALSE(obtenir_la_taille_du_bitmap(nullptr, simple, 1.0));
  EXPECT_FALSE(cadre_de_la_selection_active(cadre));

  Disque_window = fenetre.get();
  ASSERT_TRUE(obtenir_la_taille_du_bitmap(nullptr, simple, 1.0));
  ASSERT_TRUE(obtenir_la_taille_du_bitmap(nullptr, double_, 2.0));
  EXPECT_GT(simple.x, 0);
  EXPECT_NEAR(double_.x, 2 * simple.x, 2);
  EXPECT_NEAR(double_.y, 2 * simple.y, 2);

  EXPECT_FALSE(cadre_de_la_selection_active(cadre));  // nothing selected
  EXPECT_EQ(nombre_d_elements_selectionnes(c), 0);
  c->tout_selectionner();
  ASSERT_TRUE(cadre_de_la_selection_active(cadre));
  EXPECT_EQ(nombre_d_elements_selectionnes(c), 3);
  // The two squares and the ellipse: (0, 0) to (6000, 5500).
  EXPECT_EQ(cadre.left, 0);
  EXPECT_EQ(cadre.top, 0);
  EXPECT_GE(cadre.right, 6000);
  EXPECT_GE(cadre.bottom, 5500);
  EXPECT_LE(cadre.right, 6001);
  EXPECT_LE(cadre.bottom, 5501);

  // A single selected picture is measured in the format the notice names.
  EXPECT_EQ(Mesurer_le_bitmap_selectionne(TPEV_BMP), -1);  // three shapes, no picture
  auto* pixels = new TBitmap;
  pixels->SetPixelFormat(pf24bit);
  pixels->SetSize(40, 30);
  c->metalist::insert(new Tforme_TBitMap(0, 0, 600, 450, pixels, 0, "", 12, "Arial", 0, ""));
  c->vide_selection();
  c->select_dernier();
  EXPECT_EQ(Mesurer_le_bitmap_selectionne(TPEV_BMP), 54 + 40 * 30 * 3);
  for (TyPeVoir_ce_fichier kind : {TPEV_JPEG, TPEV_GIF, TPEV_Tga, TPEV_Tiff})
    EXPECT_GT(Mesurer_le_bitmap_selectionne(kind), 0) << int(kind);
  EXPECT_EQ(Mesurer_le_bitmap_selectionne(TPEV_Pdf), -1);
  Prevoir_la_taille_du_fichier(TPEV_BMP, 0, "");
  EXPECT_EQ(texte_de_la_taille_du_fichier, "Taille du fichier .bmp = 3654 Octets");
}

}  // namespace
