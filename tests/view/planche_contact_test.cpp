// The contact sheet: the grid of thumbnails (the fifth of four columns
// starts the second row), the HTML page that tidy accepts with every
// thumbnail a valid JPEG and its names escaped, an unreadable picture that
// leaves its cell empty, captions cut to their thumbnail, the caption
// size that fits, and the dialog's list in one path spelling.

#include <gtest/gtest.h>

#include <algorithm>  // is_sorted, equal
#include <cctype>     // tolower, toupper
#include <cerrno>     // EISDIR
#include <cstdlib>  // atoi
#include <cstring>  // memcmp
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "bitmap/export_images.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/planche_contact.h"
#include "model/document_de_la_fenetre.h"  // Rec_Taille_doc_partage
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/typographies_true_type.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/tforme_textes.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // LB_GETTEXT
#include "platform/system/error_text.h"  // error_text
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/win.h"
#include "support/fenetres.h"  // textes_des_enfants
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/temp_folder.h"
#include "view/d_planche_contact.h"
#include "view/disque_window_fixture.h"

namespace {

class PlancheContact : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    rec_avant_ = rec_planche_contact;
  }
  void TearDown() override {
    rec_planche_contact = rec_avant_;
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  std::string l(const std::string& nom) const { return (std::filesystem::path(dossier_.path()) / nom).string(); }
  // A 40 x 30 JPEG named `nom` in the test folder.
  std::string jpeg(const std::string& nom) {
    TBitmap b(40, 30);
    b.SetPixelFormat(pf24bit);
    std::string n = l(nom);
    Ecrire_le_jpeg_d_une_image(&b, n, {});
    return n;
  }
  std::vector<Tforme_TBitMap*> vignettes() {
    std::vector<Tforme_TBitMap*> v;
    for (int i = 0; i < calque()->count(); ++i)
      if (auto* b = dynamic_cast<Tforme_TBitMap*>(calque()->forme(i))) v.push_back(b);
    return v;
  }

  Trec_planche_contact rec_avant_;
  test_support::TempFolder dossier_{"planche"};
};

TEST_F(PlancheContact, TheFifthOfFourColumnsStartsTheSecondRow) {
  Trec_planche_contact r;
  r.exif = false;
  const TMise_en_page_planche m = Mise_en_page_planche(r, 11906);
  for (int k = 0; k < 5; ++k)
    ASSERT_EQ(Traitement_pour_un_fichier_miniaturiser(calque(), k, jpeg("p" + std::to_string(k) + ".jpg"), nullptr, m),
              TResultat_miniature::placee);
  const auto v = vignettes();
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(m.cw, (11906 - m.gh - 4 * m.gh) / 4);
  EXPECT_EQ(v[3]->rect.left, m.gh + 3 * (m.gh + m.cw));
  EXPECT_EQ(v[3]->rect.top, m.gv);
  EXPECT_EQ(v[4]->rect.left, m.gh);
  EXPECT_EQ(v[4]->rect.top, m.gv + (m.gv + m.cw));
  EXPECT_EQ(v[4]->BitMap->Width(), 320);
  EXPECT_EQ(v[4]->BitMap->Height(), 200);
}

// The thumbnail's height is the cell width x 200 / 320 rounded as the
// program rounds, halves to even: a cell of 1012 twips gives 632.5, so 632.
TEST_F(PlancheContact, TheThumbnailHeightRoundsHalvesToEven) {
  const std::int32_t page_avant = Rec_Taille_doc_partage.taille_ecran.x;
  Rec_Taille_doc_partage.taille_ecran.x = 1012;
  rec_planche_contact.colonnes = 1;
  rec_planche_contact.goulotte_horizontale = 0;
  rec_planche_contact.goulotte_verticale = 0;
  rec_planche_contact.resolution = 1;  // 320 x 200
  rec_planche_contact.html = false;
  rec_planche_contact.ajouter_le_nom = false;
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Creer_une_planche_contact_du_dessin(*fenetre, {jpeg("a.jpg")});
  Rec_Taille_doc_partage.taille_ecran.x = page_avant;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const auto v = vignettes();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0]->rect.right - v[0]->rect.left, 1012);
  EXPECT_EQ(v[0]->rect.bottom - v[0]->rect.top, 632);
}

TEST_F(PlancheContact, AnUnreadablePictureLeavesItsCellEmpty) {
  Trec_planche_contact r;
  r.exif = false;
  const TMise_en_page_planche m = Mise_en_page_planche(r, 11906);
  std::ofstream(l("casse.jpg")) << "pas une image";
  EXPECT_EQ(Traitement_pour_un_fichier_miniaturiser(calque(), 0, l("casse.jpg"), nullptr, m),
            TResultat_miniature::illisible);
  EXPECT_EQ(Traitement_pour_un_fichier_miniaturiser(calque(), 1, l("notes.txt"), nullptr, m),
            TResultat_miniature::ignore);
  EXPECT_EQ(Traitement_pour_un_fichier_miniaturiser(calque(), 2, jpeg("bon.jpg"), nullptr, m),
            TResultat_miniature::placee);
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(calque()->forme(0)->rect.left, m.gh + 2 * (m.gh + m.cw));
}

TEST_F(PlancheContact, ThePagePassesTidyAndNamesValidJpegs) {
  REQUIRE_TOOL("tidy");
  REQUIRE_TOOL("jpeginfo");
  Trec_planche_contact r;
  r.exif = false;
  r.html = true;
  r.html_sans_vignettes = true;  // the page and its files, no shape
  r.ajouter_le_nom = true;
  r.resolution = 0;
  r.fichier_html = platform::to_windows_path(l("page.htm"));
  const TMise_en_page_planche m = Mise_en_page_planche(r, 11906);
  std::string html = Entete_html_planche("14/12/2026 10:00:00");
  const std::vector<std::string> noms = {"un.jpg", "a&b<c>.jpg", "trois.jpg", "quatre.jpg", "cinq.jpg"};
  for (std::size_t k = 0; k < noms.size(); ++k)
    EXPECT_EQ(Traitement_pour_un_fichier_miniaturiser(calque(), std::int32_t(k), jpeg(noms[k]), &html, m),
              TResultat_miniature::page_seule);
  html += Fin_html_planche(true);
  EXPECT_EQ(calque()->count(), 0);
  std::ofstream(l("page.htm"), std::ios::binary) << html;
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"tidy", "-errors", "-q", l("page.htm")}, &sortie), 0) << sortie;
  EXPECT_EQ(sortie, "") << html;
  // The names in the text escaped, in the addresses encoded.
  EXPECT_NE(html.find("alt=\"a&amp;b&lt;c&gt;.jpg\""), std::string::npos) << html;
  EXPECT_NE(html.find("a%26b%3Cc%3E.jpg"), std::string::npos) << html;
  EXPECT_EQ(html.find("a&b"), std::string::npos);
  // Every thumbnail named: a valid JPEG, 160 x 100.
  const std::regex src("src=\"([^\"]+)\"");
  int images = 0;
  for (std::sregex_iterator i(html.begin(), html.end(), src), fin; i != fin; ++i, ++images) {
    std::string f = (*i)[1];
    for (std::size_t p; (p = f.find('%')) != std::string::npos;)
      f.replace(p, 3, 1, char(std::stoi(f.substr(p + 1, 2), nullptr, 16)));
    ASSERT_TRUE(std::filesystem::exists(f)) << f;
    EXPECT_EQ(test_support::lancer({"jpeginfo", "-c", f}), 0) << f;
  }
  EXPECT_EQ(images, 5);
  // The second row opens before the fifth file.
  const std::size_t rangee = html.find("\t</TR><TR>\r\n");
  ASSERT_NE(rangee, std::string::npos);
  EXPECT_LT(html.find("quatre.jpg_160_x_100"), rangee);
  EXPECT_GT(html.find("cinq.jpg_160_x_100"), rangee);
}

TEST_F(PlancheContact, ACaptionTooWideIsCutAtItsEnd) {
  Trec_planche_contact r;
  r.exif = false;
  r.colonnes = 8;
  r.ajouter_le_nom = true;
  r.chemin_complet = true;
  r.taille = 30;
  const TMise_en_page_planche m = Mise_en_page_planche(r, 11906);
  const std::string f = jpeg("un_nom_de_fichier_beaucoup_trop_long_pour_sa_vignette.jpg");
  ASSERT_EQ(Traitement_pour_un_fichier_miniaturiser(calque(), 0, f, nullptr, m), TResultat_miniature::placee);
  ASSERT_EQ(calque()->count(), 2);
  auto* v = dynamic_cast<Tforme_TBitMap*>(calque()->forme(0));
  auto* t = dynamic_cast<tforme_ligne*>(calque()->forme(1));
  ASSERT_NE(t, nullptr);
  EXPECT_LT(t->rect.right, v->rect.right);
  EXPECT_FALSE(t->ligne.empty());
  EXPECT_EQ(f.rfind(t->ligne, 0), 0u) << t->ligne;  // the start of the caption kept
  EXPECT_LT(t->ligne.size(), f.size());
}

TEST_F(PlancheContact, TheSheetOnEveryCoreEqualsTheSheetOnOne) {
  // Pictures that differ, one unreadable and one that is no picture.
  std::vector<std::string> fichiers;
  for (int k = 0; k < 13; ++k) {
    if (k == 5) {
      std::ofstream(l("casse.jpg")) << "pas une image";
      fichiers.push_back(l("casse.jpg"));
      continue;
    }
    if (k == 9) {
      fichiers.push_back(l("notes.txt"));
      continue;
    }
    TBitmap b(40 + k, 30);
    b.SetPixelFormat(pf24bit);
    for (int y = 0; y < 30; ++y) {
      auto* p = static_cast<std::uint8_t*>(b.ScanLine(y));
      for (int x = 0; x < 40 + k; ++x) p[3 * x] = std::uint8_t(x * 6), p[3 * x + 1] = std::uint8_t(y * 8), p[3 * x + 2] = std::uint8_t(k * 19);
    }
    std::string n = l("p" + std::to_string(k) + ".jpg");
    Ecrire_le_jpeg_d_une_image(&b, n, {});
    fichiers.push_back(n);
  }
  Trec_planche_contact r;
  r.exif = false;
  r.ajouter_le_nom = true;
  const TMise_en_page_planche m = Mise_en_page_planche(r, 11906);
  auto* seul = new TCalque("un coeur");
  auto* tous = new TCalque("quatre coeurs");
  fenetre->wmsg.col_dessin->list_calque->Add(seul);
  fenetre->wmsg.col_dessin->list_calque->Add(tous);
  std::vector<std::int32_t> avances;
  EXPECT_EQ(Poser_ces_minitures(seul, fichiers, nullptr, m, 1, false, nullptr,
                                [&](std::int32_t k, std::int32_t) { avances.push_back(k); }),
            1);
  EXPECT_EQ(avances.size(), fichiers.size());
  EXPECT_EQ(Poser_ces_minitures(tous, fichiers, nullptr, m, 4, false, nullptr, {}), 4);
  ASSERT_EQ(seul->count(), 2 * 11);  // a thumbnail and its caption for each picture read
  ASSERT_EQ(tous->count(), seul->count());
  for (int i = 0; i < seul->count(); ++i) {
    TForme* a = seul->forme(i);
    TForme* b = tous->forme(i);
    ASSERT_EQ(typeid(*a), typeid(*b)) << i;
    EXPECT_EQ(std::string(a->name), std::string(b->name)) << i;
    EXPECT_EQ(a->rect.left, b->rect.left) << i;
    EXPECT_EQ(a->rect.top, b->rect.top) << i;
    EXPECT_EQ(a->rect.bottom, b->rect.bottom) << i;
    auto* va = dynamic_cast<Tforme_TBitMap*>(a);
    auto* vb = dynamic_cast<Tforme_TBitMap*>(b);
    if (va == nullptr) continue;
    ASSERT_EQ(va->BitMap->Width(), vb->BitMap->Width());
    for (int y = 0; y < va->BitMap->Height(); ++y)
      ASSERT_EQ(std::memcmp(va->BitMap->ScanLine(y), vb->BitMap->ScanLine(y), std::size_t(3 * va->BitMap->Width())), 0)
          << i << " row " << y;
  }
  // The unreadable picture's cell stays empty: the sixth thumbnail sits in the seventh cell.
  EXPECT_EQ(seul->forme(10)->rect.left, m.gh + (6 % 4) * (m.gh + m.cw));
}

TEST_F(PlancheContact, TheListedPathsShareTheProgramsSpelling) {
  // A Linux path (a drop) and a folder joined to its name with a backslash
  // (the open dialog's selection): the dialog lists both the same way.
  const std::string a = jpeg("a.jpg");
  jpeg("b.jpg");
  // The dialog finds its object in the list of windows.
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  std::vector<std::string> listes;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    const int n = int(SendDlgItemMessageA(d, 500, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char t[1024] = {};
      SendDlgItemMessageA(d, 500, LB_GETTEXT, WPARAM(i), LPARAM(t));
      listes.emplace_back(t);
    }
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  Creer_une_planche_contact_du_dessin(*fenetre, {a, dossier_.path() + "\\b.jpg"});
  ASSERT_EQ(listes.size(), 2u);
  for (const std::string& l : listes) {
    EXPECT_TRUE(platform::is_windows_path(l)) << l;
    EXPECT_EQ(l.find('/'), std::string::npos) << l;
    EXPECT_TRUE(std::filesystem::exists(platform::to_linux_path(l))) << l;
  }
  EXPECT_EQ(calque()->count(), 0);  // cancelled
}

TEST_F(PlancheContact, APageThatCannotBeWrittenIsSaidInABoxWithItsFileAndCause) {
  // A folder stands where the page goes: the sheet is made, the page is
  // not, and the box names the page and the system's reason.
  const std::string a = jpeg("a.jpg");
  std::filesystem::create_directory(l("page.htm"));
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  rec_planche_contact.html = true;
  rec_planche_contact.html_sans_vignettes = false;
  rec_planche_contact.fichier_html = platform::to_windows_path(l("page.htm"));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the dialog, as the record fills it
  std::string texte;
  platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
    texte = test_support::textes_des_enfants(boite, " ");
    PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
  }));
  Creer_une_planche_contact_du_dessin(*fenetre, {a});
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  platform::clear_scripted_answers();
  EXPECT_NE(texte.find(rec_planche_contact.fichier_html), std::string::npos) << texte;
  EXPECT_NE(texte.find(platform::error_text(EISDIR)), std::string::npos) << texte;
  EXPECT_TRUE(std::filesystem::is_directory(l("page.htm")));
  EXPECT_EQ(vignettes().size(), 1u);
  for (const auto& e : std::filesystem::directory_iterator(dossier_.path()))
    EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
}

TEST_F(PlancheContact, TheCaptionFaceIsPickedFromTheSortedTrueTypeFaces) {
  const std::vector<std::string> faces = Typographies_true_type();
  ASSERT_GE(faces.size(), 2u);
  ASSERT_TRUE(std::is_sorted(faces.begin(), faces.end()));
  std::vector<std::string> fichiers{jpeg("a.jpg")};
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  struct Cas {
    std::string enregistree, montree;
  };
  // The stored face in any case, then a face no longer installed: Arial
  // when the machine has it, the first face otherwise.
  std::string arial = faces.front();
  for (const std::string& f : faces)
    if (f.size() == 5 && std::equal(f.begin(), f.end(), "arial", [](char a, char b) { return std::tolower(a) == b; }))
      arial = f;
  std::string majuscules = faces.back();
  for (char& c : majuscules) c = char(std::toupper(static_cast<unsigned char>(c)));
  const Cas cas[] = {{faces.back(), faces.back()}, {majuscules, faces.back()}, {"Plus installée", arial}};
  for (const Cas& c : cas) {
    rec_planche_contact.fonte = c.enregistree;
    std::vector<std::string> liste;
    std::string montree;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      const int n = int(SendDlgItemMessageA(d, 301, CB_GETCOUNT, 0, 0));
      for (int i = 0; i < n; ++i) {
        char t[256] = {};
        SendDlgItemMessageA(d, 301, CB_GETLBTEXT, WPARAM(i), LPARAM(t));
        liste.emplace_back(t);
      }
      const int i = int(SendDlgItemMessageA(d, 301, CB_GETCURSEL, 0, 0));
      if (i >= 0 && i < n) montree = liste[std::size_t(i)];
      PostMessageA(d, WM_COMMAND, IDOK, 0);
    }));
    TD_planche_contact d(fenetre.get(), &fichiers, 11000);
    d.Execdialog(fenetre->hwindow);
    EXPECT_EQ(liste, faces) << c.enregistree;
    EXPECT_EQ(montree, c.montree) << c.enregistree;
    EXPECT_EQ(rec_planche_contact.fonte, c.montree) << "OK keeps the face shown";
  }
}

// The dialog lists each file with its preview and its picture's size (an
// unreadable one without), in lines 44 high; "Après" moves the file and its
// element together; the Exif box is offered only when a file has Exif data.
TEST_F(PlancheContact, TheListKeepsEachFilesPreviewAndSizeWithIt) {
  std::vector<std::string> fichiers{jpeg("a.jpg"), l("illisible.jpg")};
  std::ofstream(l("illisible.jpg")) << "pas une image";
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  int hauteur = -1;
  bool exif_offert = true;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    hauteur = int(SendDlgItemMessageA(d, 500, LB_GETITEMHEIGHT, 0, 0));
    exif_offert = IsWindowEnabled(GetDlgItem(d, 1000)) != FALSE;
    SendDlgItemMessageA(d, 500, LB_SETCURSEL, 0, 0);
    SendMessageA(d, WM_COMMAND, 502, 0);  // "Après"
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  TD_planche_contact d(fenetre.get(), &fichiers, 11000);
  ASSERT_EQ(d.liste_des_fichiers.size(), 2u);
  const TU_element_extra_miniature& lu = d.liste_des_fichiers[0];
  EXPECT_EQ(lu.largeur, 40);
  EXPECT_EQ(lu.hauteur, 30);
  ASSERT_NE(lu.bitmap, nullptr);
  EXPECT_EQ(lu.bitmap->Width(), 64);
  EXPECT_EQ(lu.bitmap->Height(), 40);
  EXPECT_EQ(d.liste_des_fichiers[1].bitmap, nullptr);
  d.Execdialog(fenetre->hwindow);
  EXPECT_EQ(hauteur, 44);
  EXPECT_FALSE(exif_offert);
  ASSERT_EQ(fichiers[0], l("illisible.jpg"));
  EXPECT_EQ(d.liste_des_fichiers[0].filename, fichiers[0]);
  EXPECT_EQ(d.liste_des_fichiers[1].largeur, 40);
}

// A colour chosen for "Couleur du libéllé :" reaches the captions of the
// next sheet and is shown by the button; Cancel keeps it, as the design's
// colour global does.
TEST_F(PlancheContact, TheCaptionColourButtonSetsTheCaptionsColour) {
  std::vector<std::string> fichiers{jpeg("a.jpg")};
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  const COLORREF avant = couleur_du_libelle_planche;
  const COLORREF choisie = RGB(12, 200, 34);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // What the pop-up chooser sends to the button it was opened from.
    SendMessageA(GetDlgItem(d, 302), WMP_SET_PAINTURE_CONTROL, 0, LPARAM(choisie));
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  TD_planche_contact d(fenetre.get(), &fichiers, 11000);
  ASSERT_NE(d.color_planche_button, nullptr);
  d.Execdialog(fenetre->hwindow);
  EXPECT_EQ(couleur_du_libelle_planche, choisie);
  EXPECT_EQ(d.color_planche_button->get_color(), choisie);
  EXPECT_EQ(Mise_en_page_planche(rec_planche_contact, 11000).couleur, choisie);
  couleur_du_libelle_planche = avant;
}

TEST_F(PlancheContact, TheCaptionSizeThatFits) {
  EXPECT_EQ(Determiner_la_taille_du_libeller({std::string(3000, 'W')}, "arial", 1000), 1);
  const std::int32_t s = Determiner_la_taille_du_libeller({"court.jpg"}, "arial", 3000);
  EXPECT_GT(s, 1);
  EXPECT_LT(s, 256);
  tforme_ligne a(0, 0, 0, "court.jpg", "arial", s, false, false, false, false, 0);
  a.calcul();
  EXPECT_LE(a.rect.right - a.rect.left, 3000);
  tforme_ligne b(0, 0, 0, "court.jpg", "arial", s + 1, false, false, false, false, 0);
  b.calcul();
  EXPECT_GT(b.rect.right - b.rect.left, 3000);
}

// "Déterminer" (660) measures the cell from the columns and gutter typed in
// the dialog, not from the record: 99 columns with 100 mm gutters leave a
// cell of one twip, so size 1; one column without gutter fits a larger size.
TEST_F(PlancheContact, DeterminerSizesTheCaptionForTheCellTypedInTheDialog) {
  std::vector<std::string> fichiers{jpeg("a.jpg")};
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  rec_planche_contact.colonnes = 1;
  rec_planche_contact.goulotte_horizontale = 0;
  std::string etroite, large;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    const auto determiner = [d](const char* colonnes, const char* goulotte) {
      SetWindowTextA(GetDlgItem(d, 100), colonnes);
      SetWindowTextA(GetDlgItem(d, 101), goulotte);
      SendMessageA(d, WM_COMMAND, 660, 0);
      char t[16] = {};
      GetWindowTextA(GetDlgItem(d, 304), t, sizeof t);
      return std::string(t);
    };
    SendDlgItemMessageA(d, 310, BM_SETCHECK, BST_UNCHECKED, 0);  // the file name alone
    etroite = determiner("99", "1000");
    large = determiner("1", "0");
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  TD_planche_contact d(fenetre.get(), &fichiers, 11000);
  d.Execdialog(fenetre->hwindow);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(etroite, "1");
  EXPECT_GT(std::atoi(large.c_str()), 1) << large;
}

// "Avec une sélection d'image..." (44): the pictures chosen in the open
// dialog go to the sheet's list in the dialog's order, one picture as its
// path (a name in capitals too), several as their folder joined to each
// name; the folder is remembered for the next "jpg" dialog. A cancelled
// choice opens nothing.
TEST_F(PlancheContact, TheChosenPicturesAreListedInTheirOrderAndTheirFolderRemembered) {
  const std::string a = jpeg("a.jpg"), b = jpeg("b.jpg"), c = jpeg("c.jpg"), d = jpeg("D.JPG");
  std::unique_ptr<TListe_des_fenetres> fenetres;
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  const auto lister = [&](const std::string& choix) {
    std::vector<std::string> listes;
    platform::script_answer(platform::ScriptedAnswer::file(choix));
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      const int n = int(SendDlgItemMessageA(d, 500, LB_GETCOUNT, 0, 0));
      for (int i = 0; i < n; ++i) {
        char t[1024] = {};
        SendDlgItemMessageA(d, 500, LB_GETTEXT, WPARAM(i), LPARAM(t));
        listes.emplace_back(platform::to_linux_path(t));
      }
      PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
    }));
    commande(44);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    return listes;
  };
  const auto meme = [](const std::string& x, const std::string& y) {
    std::error_code e;
    return std::filesystem::equivalent(x, y, e);
  };
  const struct {
    std::vector<std::string> choisis;
  } cas[] = {{{b}}, {{c, a, b}}, {{d}}};
  for (const auto& k : cas) {
    std::string choix;
    for (const std::string& f : k.choisis) choix += (choix.empty() ? "" : "\n") + f;
    SCOPED_TRACE(choix);
    const std::vector<std::string> listes = lister(choix);
    ASSERT_EQ(listes.size(), k.choisis.size());
    for (std::size_t i = 0; i < listes.size(); ++i) EXPECT_TRUE(meme(listes[i], k.choisis[i])) << listes[i];
    EXPECT_TRUE(meme(platform::to_linux_path(TDisque_window_base::Lecture_du_chemin("jpg")), dossier_.path()))
        << TDisque_window_base::Lecture_du_chemin("jpg");
  }
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  commande(44);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(calque()->count(), 0);
}

}  // namespace
