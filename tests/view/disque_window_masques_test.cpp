// The commands that work a picture with a stencil element and the pages
// made from a picture and its paths, run through the drawing window's
// dispatch: what they do to the picture and the selection, what bad input
// says and that it changes nothing, and the files the pages leave (checked
// by the outside checkers).

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/habillage_html.h"
#include "bitmap/menu_texture.h"         // Dossier_des_textures
#include "foundation/hls_rvb.h"          // tcolorref_to_hls
#include "foundation/trec_pref.h"
#include "foundation/wutil_files.h"      // kDossierDeDonnees
#include "framework/associations.h"      // ouvrir_avec_plusieurs_programmes
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/wbase.h"             // WMP_NUM_EDIT_CHANGE
#include "framework/window_list.h"       // Window_list
#include "io/d_deturn_html.h"            // Rec_detourage_html
#include "model/noeuds_chemin.h"  // splineNode
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"        // tforme_text
#include "platform/system/error_text.h"  // error_text
#include "platform/system/paths.h"       // to_linux_path
#include "platform/system/process.h"     // launch_log, set_processor_count_for_tests
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"       // EN_CHANGE
#include "platform/win/dialogs.h"        // set_message_box_sink
#include "platform/win/menus.h"          // menu_popup_item_rect
#include "platform/win/modal_loop.h"     // script_answer
#include "platform/win/test_api.h"       // run_until_idle
#include "support/checkers.h"            // lancer
#include "support/checks.h"              // REQUIRE_TOOL
#include "support/dossier_en_tmpfs.h"     // DossierEnTmpfs: a read-only folder
#include "support/temp_folder.h"
#include "view/couleur_de_creation.h"    // couleur_du_bouton_gauche
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "view/disque_window_fixture.h"
#include "view/disque_window_masques.h"

namespace {

COLORREF motif(int x, int y) { return RGB((x * 37 + y * 11) & 255, (y * 29 + 60) & 255, (x * 13 + 90) & 255); }

TBitmap* image(int w, int h) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel(x, y, motif(x, y));
  return b;
}

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

std::string lire(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class MasquesEtPages : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
    monocoeur_ = trec_pref.bool_check_utilisation_monocoeur;
    trec_pref.bool_check_utilisation_monocoeur = -1;
    reglages_ = Rec_detourage_html;
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    platform::clear_launch_log();
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    liste_.reset();
    Rec_detourage_html = reglages_;
    trec_pref.bool_check_utilisation_monocoeur = monocoeur_;
    platform::set_processor_count_for_tests(0);
    platform::set_message_box_sink(nullptr);
    FenetreTest::TearDown();
  }
  tcol_plan& dessin() { return *fenetre->wmsg.col_dessin; }
  TCalque& calque() { return *dessin().calque_actif(); }
  std::int32_t pas() { return dessin().annuler_liste->count(); }
  std::string dernier_libelle() { return dessin().annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler; }
  Tforme_TBitMap* poser_image(int w, int h, TRect cadre) {
    auto* b = new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, image(w, h), 0, "", 12, "Arial", 0,
                                 "photo.bmp");
    calque().metalist::insert(b);
    return b;
  }
  TForme* poser(TForme* f) {
    calque().metalist::insert(f);
    return f;
  }
  // A straight path from (x1, y1) to (x2, y2), without outline; with
  // `courbe` a spline through them, with its outline.
  Tforme_dessin* trait(int x1, int y1, int x2, int y2, bool courbe = false) {
    calque().Ds_Start_path(x1, y1);
    calque().Ds_Add_ligne(x2 - x1, y2 - y1);
    calque().Ds_Add_ce_chemin();
    auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(calque().count() - 1));
    if (courbe) {
      d->Flush();
      d->Add_spline(TPoint{x2 - x1, y2 - y1});
      d->calcul();
    }
    return d;
  }
  void selectionner(std::initializer_list<TForme*> formes) {
    calque().vide_selection();
    for (TForme* f : formes) calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(f));
  }
  void tout_retirer() {
    calque().tout_selectionner();
    calque().free_col_select();
  }
  // The settings dialog filled and confirmed: page or folder, side, format
  // (301 BMP, 302 JPEG, 303 GIF, 304 PNG).
  // `case_a_cocher`: a box of the dialog checked as well (0: none).
  static void regler(const std::string& fichier, bool gauche, int format, int case_a_cocher = 0) {
    platform::script_answer(platform::ScriptedAnswer::run([=](HWND d) {
      auto taper = [d](int id, const char* t) {
        SetDlgItemTextA(d, id, t);
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
      };
      taper(102, fichier.c_str());
      taper(101, "Detourer");
      SetDlgItemTextA(d, 104, "12");
      SendMessageA(d, WMP_NUM_EDIT_CHANGE, 104, 0);
      SendMessageA(d, WM_COMMAND, WPARAM(format), 0);
      SendMessageA(d, WM_COMMAND, WPARAM(gauche ? 201 : 202), 0);
      if (case_a_cocher != 0) {
        CheckDlgButton(d, case_a_cocher, BST_CHECKED);
        SendMessageA(d, WM_COMMAND, WPARAM(case_a_cocher), 0);
      }
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  }
  std::vector<platform::LaunchRecord> explorateurs() {
    std::vector<platform::LaunchRecord> r;
    for (const auto& l : platform::launch_log())
      if (l.file.find("explorer") != std::string::npos) r.push_back(l);
    return r;
  }
  LongBool monocoeur_ = -1;
  TRec_detourage_html reglages_;
  std::unique_ptr<TListe_des_fenetres> liste_;
};

TEST_F(MasquesEtPages, MaskingWithTheImageFirstOrLastGivesOneResult) {
  std::vector<COLORREF> resultats[2];
  for (int ordre = 0; ordre < 2; ++ordre) {
    // The selection runs from the topmost element down: the one put last
    // is the first selected.
    Tforme_TBitMap* b = nullptr;
    TForme* r = nullptr;
    if (ordre == 0) {
      b = poser_image(40, 20, TRect{0, 0, 3900, 1900});
      r = poser(Tforme_dessin::create_rectangle(1000, 500, 1000, 800));
    } else {
      r = poser(Tforme_dessin::create_rectangle(1000, 500, 1000, 800));
      b = poser_image(40, 20, TRect{0, 0, 3900, 1900});
    }
    selectionner({b, r});
    ASSERT_EQ(calque().last_selection() == b, ordre == 0);
    const std::int32_t avant = pas();
    commande(kCmdMasquerAvecUneForme);
    ASSERT_EQ(calque().count(), 1) << "the stencil is deleted";
    ASSERT_EQ(calque().count_sel(), 1);
    EXPECT_EQ(calque().last_selection(), b);
    EXPECT_EQ(pas(), avant + 1);
    EXPECT_EQ(pixel(b->BitMap.get(), 0, 0), fenetre->rec_Taille_doc.couleur);
    EXPECT_EQ(pixel(b->BitMap.get(), 15, 10), motif(15, 10));
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) resultats[ordre].push_back(pixel(b->BitMap.get(), x, y));
    tout_retirer();
  }
  EXPECT_EQ(resultats[0], resultats[1]);
}

TEST_F(MasquesEtPages, WrongSelectionsChangeNothing) {
  TForme* r = poser(Tforme_dessin::create_rectangle(100, 100, 500, 500));
  Tforme_TBitMap* b = poser_image(20, 10, TRect{0, 0, 2000, 1000});
  selectionner({b});
  const std::int32_t avant = pas();
  commande(kCmdClipperRapidement);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find("ne s'est pas faite"), std::string::npos) << boites[0];
  // The blur works on the picture selected last: the other order is
  // refused on the status line, and the question is never asked.
  selectionner({b, r});
  commande(kCmdFlouterAvecUneForme + 2);
  ASSERT_EQ(boites.size(), 1u);
  // The uniform fill without a picture; then its colour dialog cancelled.
  selectionner({r});
  commande(9669);
  EXPECT_EQ(boites.size(), 2u);
  selectionner({b});
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  commande(9669);
  EXPECT_EQ(pas(), avant);
  EXPECT_EQ(calque().count(), 2);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(pixel(b->BitMap.get(), x, 5), motif(x, 5));
}

// The stencil covers pixels 10..30 x 5..15: inside them the picture stays
// (a stencil drawn without fill, or see-through, as much as a filled one),
// outside its frame the page colour. The status line tells the rendered
// size, then the size done with the cores used (inline, then on 4 bands).
TEST_F(MasquesEtPages, CutOutKeepsThePictureInsideTheStencilAndPaintsOutsideIt) {
  for (bool plein : {true, false}) {
    SCOPED_TRACE(plein ? "filled stencil, inline" : "stencil without fill, 4 bands");
    Tforme_TBitMap* b = poser_image(40, 20, TRect{0, 0, 4000, 2000});
    auto* r = static_cast<Tforme_dessin*>(poser(Tforme_dessin::create_rectangle(1000, 500, 2000, 1000)));
    r->avec_remplissage = plein;
    r->transparence_des_corps = !plein;
    selectionner({r, b});
    trec_pref.bool_check_utilisation_monocoeur = plein ? -1 : 0;
    platform::set_processor_count_for_tests(plein ? 1 : 4);
    LigneDEtatTemoin temoin;
    commande(kCmdClipperRapidement);
    EXPECT_TRUE(boites.empty());
    const std::string resolution = "Résolution de calcul ";
    ASSERT_EQ(temoin.ligne.courts.size(), 1u);
    ASSERT_EQ(temoin.ligne.courts[0].rfind(resolution, 0), 0u) << temoin.ligne.courts[0];
    const std::string taille = temoin.ligne.courts[0].substr(resolution.size());
    ASSERT_EQ(temoin.ligne.messages_et_temps.size(), 1u);
    EXPECT_EQ(temoin.ligne.messages_et_temps[0].first,
              "Détourage d'image effectué : " + taille + " Pixels " + (plein ? "1 Cœur " : "4 Cœurs "));
    EXPECT_EQ(calque().count(), 1);
    EXPECT_NE(dernier_libelle().find("Clipper l'image"), std::string::npos) << dernier_libelle();
    for (auto [x, y] : {std::pair{0, 0}, {5, 10}, {39, 19}, {35, 2}})
      EXPECT_EQ(pixel(b->BitMap.get(), x, y), fenetre->rec_Taille_doc.couleur) << x << "," << y;
    for (auto [x, y] : {std::pair{12, 7}, {20, 10}, {27, 13}, {15, 12}})
      EXPECT_EQ(pixel(b->BitMap.get(), x, y), motif(x, y)) << x << "," << y;
    const auto& l = *b->propriete_exif;
    EXPECT_EQ(l.Strings(l.Count() - 1), "Détourage avec un texte");
    tout_retirer();
  }
}

// A single-line text as the stencil ("Clipper rapidement  True"): the
// picture stays under its letters only; outside the text's frame the page
// colour; the text is deleted.
TEST_F(MasquesEtPages, CutOutWithATextLineKeepsThePictureUnderItsLetters) {
  Tforme_TBitMap* b = poser_image(80, 40, TRect{0, 0, 8000, 4000});
  auto* t = new tforme_ligne(1000, 1000, 0, "HH", "Arial", 72, false, false, false, false, 0);
  t->calcul();
  poser(t);
  selectionner({t, b});
  commande(kCmdClipperRapidement);
  EXPECT_TRUE(boites.empty());
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(calque().last_selection(), b);
  std::int32_t gardes = 0, page = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const COLORREF c = pixel(b->BitMap.get(), x, y);
      if (c == motif(x, y)) ++gardes;
      if (c == fenetre->rec_Taille_doc.couleur) ++page;
    }
  EXPECT_GT(gardes, 0) << "pixels under the letters keep the picture";
  EXPECT_GT(page, 80 * 40 / 2) << "the rest takes the page colour";
  EXPECT_EQ(pixel(b->BitMap.get(), 79, 39), fenetre->rec_Taille_doc.couleur);
}

TEST_F(MasquesEtPages, ShapeBlurKeepsTheInsideBlurredOnYes) {
  Tforme_TBitMap* b = poser_image(40, 20, TRect{0, 0, 3900, 1900});
  TForme* r = poser(Tforme_dessin::create_rectangle(1000, 500, 1000, 800));
  selectionner({r, b});
  const std::int32_t avant = pas();
  // The question (inside or outside) is answered with its first button, Yes.
  commande(kCmdFlouterAvecUneForme + 1);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Voulez-vous flouter l'intérieur de la sélection réponse oui ou l\"exterieur réponse Non ?");
  // The whole-picture blur records its step and its line, then the shape's.
  ASSERT_EQ(pas(), avant + 2);
  EXPECT_NE(dessin().annuler_liste->at(avant)->ce_nom_de_l_element_annuler.find("Appliquer un flou de Gauss #1, "),
            std::string::npos);
  EXPECT_NE(pixel(b->BitMap.get(), 15, 10), motif(15, 10));
  EXPECT_EQ(pixel(b->BitMap.get(), 0, 0), motif(0, 0));
  EXPECT_EQ(pixel(b->BitMap.get(), 39, 19), motif(39, 19));
  const auto& l = *b->propriete_exif;
  EXPECT_EQ(l.Strings(l.Count() - 1), "Flouter la sélection avec une forme quelconque");
  EXPECT_EQ(l.Strings(l.Count() - 2).rfind("Appliquer un flou Gaussien #1 ", 0), 0u);
  EXPECT_EQ(calque().count(), 2);
}

TEST_F(MasquesEtPages, CircleBlurKeepsTheOutsideAfterTheWholePictureBlur) {
  Tforme_TBitMap* b = poser_image(60, 60, TRect{0, 0, 6000, 6000});
  TForme* c = poser(Tforme_dessin::create_ellipse(3000, 3000, 1500));
  selectionner({c, b});
  const std::int32_t avant = pas();
  commande(kCmdFlouterAvecUnCercleSelon + 1);  // two passes
  // The whole-picture blur's own step, then the circle's.
  ASSERT_EQ(pas(), avant + 2);
  EXPECT_NE(dessin().annuler_liste->at(avant)->ce_nom_de_l_element_annuler.find("Appliquer un flou de Gauss #2, "),
            std::string::npos);
  EXPECT_EQ(calque().count(), 2);  // the circle stays
  const auto& l = *b->propriete_exif;
  EXPECT_EQ(l.Strings(l.Count() - 1).rfind("Appliquer un flou Gaussien #2 ", 0), 0u) << l.Strings(l.Count() - 1);
  EXPECT_EQ(pixel(b->BitMap.get(), 2, 2), motif(2, 2));
  EXPECT_NE(pixel(b->BitMap.get(), 30, 30), motif(30, 30));
  EXPECT_EQ(Nombre_d_entrees_de_flou(1280), 20);
  EXPECT_EQ(Nombre_d_entrees_de_flou(1281), 32);
  EXPECT_EQ(Texte_de_l_entree_de_flou(1), "1 Circonvolution");
  EXPECT_EQ(Texte_de_l_entree_de_flou(2), "2 Circonvolutions");
}

// On a drawing window of its own, whose repaints are counted.
class MasquesSurUneFenetre : public MasquesEtPages {
 protected:
  void SetUp() override {
    MasquesEtPages::SetUp();
    ASSERT_NE(Creer_dans_un_cadre(cadre_, 0, 0, 400, 300), nullptr);
    peintures = 0;
    procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(fenetre->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&compter)));
  }
  void TearDown() override {
    SetWindowLongPtrA(fenetre->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    MasquesEtPages::TearDown();
  }
  static LRESULT compter(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) ++peintures;
    return CallWindowProcA(procedure, h, m, w, l);
  }
  static inline int peintures = 0;
  static inline WNDPROC procedure = nullptr;
  TWinbase cadre_{nullptr};
};

// Settings cancelled after "&Simuler" on a picture and two paths: both
// outlines the preview drew go, not only the last one. (The selection runs
// by decreasing place: the picture, placed first, is its last entry.)
TEST_F(MasquesSurUneFenetre, CancelledSettingsTakeAwayEveryPreviewOutline) {
  poser_image(200, 30, TRect{0, 0, 2000, 300});
  Tforme_dessin* p = trait(490, -200, 510, 500, true);
  Tforme_dessin* q = trait(1490, -200, 1510, 500, true);
  selectionner({p, q, calque().forme(0)});
  // The dialog's owner is the frame, which passes its commands on to the
  // drawing window as the main frame does.
  static HWND dessin = nullptr;
  static WNDPROC du_cadre = nullptr;
  dessin = fenetre->hwindow;
  du_cadre = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      cadre_.hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMMAND) return SendMessageA(dessin, m, w, l);
        return CallWindowProcA(du_cadre, h, m, w, l);
      })));
  std::int32_t apres_simulation = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SetDlgItemTextA(d, 104, "12");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 104, 0);
    SendMessageA(d, WM_COMMAND, 500, 0);
    apres_simulation = calque().count();
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(838);
  EXPECT_EQ(apres_simulation, 5) << "one outline for each path";
  ASSERT_EQ(calque().count(), 3);
  for (std::int32_t i = 0; i < calque().count(); ++i) EXPECT_STRNE(calque().forme(i)->name, "coupure") << i;
  SetWindowLongPtrA(cadre_.hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(du_cadre));
}

// Masked with a text on bands, the picture is shown as the bands go; with a
// path only once done: the text's masking repaints the window more.
TEST_F(MasquesSurUneFenetre, ATextMaskOnBandsShowsThePictureAsItGoes) {
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(4);
  int vues[2] = {0, 0};
  for (int texte = 0; texte < 2; ++texte) {
    Tforme_TBitMap* b = poser_image(80, 40, TRect{0, 0, 8000, 4000});
    TForme* pochoir = nullptr;
    if (texte != 0) {
      auto* t = new tforme_text(1000, 3000);
      t->af.raf.taille = 200;
      t->af.raf.pourcent = 100;
      t->af.raf.texte = "OO";
      t->calcul();
      pochoir = poser(t);
    } else {
      pochoir = poser(Tforme_dessin::create_rectangle(1000, 500, 3000, 2500));
    }
    selectionner({pochoir, b});
    peintures = 0;
    commande(kCmdMasquerAvecUneForme);
    vues[texte] = peintures;
    ASSERT_EQ(calque().count(), 1) << texte;  // the stencil is deleted
    EXPECT_EQ(pixel(b->BitMap.get(), 79, 0), fenetre->rec_Taille_doc.couleur) << texte;
    tout_retirer();
  }
  EXPECT_GT(vues[0], 0);
  EXPECT_GT(vues[1], vues[0]) << "path " << vues[0] << ", text " << vues[1];
}

// The magic box's blur entries open the strength menu: as many entries as
// the screen's width allows; the entry chosen blurs with that many passes.
TEST_F(MasquesSurUneFenetre, TheStrengthMenuGivesThePassesOfTheBlur) {
  const std::int32_t attendues = GetSystemMetrics(SM_CXSCREEN) > 1280 ? 32 : 20;
  for (std::int32_t entree : {kCmdFlouterAvecUneForme, kCmdFlouterAvecUnCercle}) {
    SCOPED_TRACE(entree);
    Tforme_TBitMap* b = poser_image(60, 60, TRect{0, 0, 6000, 6000});
    TForme* f = poser(entree == kCmdFlouterAvecUnCercle ? Tforme_dessin::create_ellipse(3000, 3000, 1500)
                                                        : Tforme_dessin::create_rectangle(1000, 1000, 3000, 3000));
    selectionner({f, b});
    static std::int32_t entrees = 0;
    entrees = 0;
    platform::script_answer(platform::ScriptedAnswer::run([](HWND) {
      RECT r{};
      while (platform::menu_popup_item_rect(0, entrees, &r)) ++entrees;
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(entree == kCmdFlouterAvecUnCercle ? 9701 : 9552));
    const std::int32_t avant = pas();
    commande(entree);
    platform::run_until_idle();
    EXPECT_EQ(entrees, attendues);
    ASSERT_EQ(pas(), avant + 2);  // the whole-picture blur's step, then the command's
    EXPECT_NE(dessin().annuler_liste->at(avant)->ce_nom_de_l_element_annuler.find("Appliquer un flou de Gauss #2, "),
              std::string::npos);
    tout_retirer();
  }
}

TEST_F(MasquesEtPages, RingThroughTheDispatch) {
  Tforme_TBitMap* b = poser_image(100, 60, TRect{0, 0, 5000, 3000});
  selectionner({b});
  const COLORREF gardee = couleur_du_bouton_gauche;
  couleur_du_bouton_gauche = RGB(10, 200, 30);
  commande(9617);
  EXPECT_EQ(pixel(b->BitMap.get(), 50 + 24, 30), RGB(10, 200, 30));
  EXPECT_EQ(pixel(b->BitMap.get(), 50, 30), fenetre->rec_Taille_doc.couleur);
  EXPECT_TRUE(b->nom_de_l_image.empty() || b->nom_de_l_image != "photo.bmp");
  couleur_du_bouton_gauche = gardee;
}

// The magic box's medallion: every selected picture keeps the disc of
// radius min(W, H) div 2 about its centre (rounded distances), the rest
// takes the page colour; a picture with treatment lines gets only its own
// line; one timed step; help mode only shows the page.
TEST_F(MasquesEtPages, MedallionKeepsTheCentredDiscOfEverySelectedPicture) {
  Tforme_TBitMap* large = poser_image(200, 100, TRect{0, 0, 4000, 2000});
  Tforme_TBitMap* carre = poser_image(20, 20, TRect{5000, 0, 5400, 400});
  carre->propriete_exif->Add("Appareil : essai");
  const COLORREF page = fenetre->rec_Taille_doc.couleur;
  selectionner({large, carre});

  Disque_window_Aide = true;
  commande(9944);
  EXPECT_FALSE(Disque_window_Aide);
  EXPECT_EQ(pixel(large->BitMap.get(), 0, 0), motif(0, 0));

  const std::int32_t avant = pas();
  commande(9944);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find("Le Medaillon"), std::string::npos) << dernier_libelle();
  EXPECT_EQ(dernier_libelle().find("Cœur"), std::string::npos) << "a plain timed step: " << dernier_libelle();
  struct Cas {
    int x, y;
    bool gardé;
  };
  for (const Cas& c : {Cas{0, 0, false}, Cas{199, 99, false}, Cas{199, 0, false}, Cas{100, 50, true},
                       Cas{149, 50, true}, Cas{150, 50, false}, Cas{100, 1, true}, Cas{100, 0, false},
                       Cas{135, 85, true}, Cas{136, 86, false}})
    EXPECT_EQ(pixel(large->BitMap.get(), c.x, c.y), c.gardé ? motif(c.x, c.y) : page) << c.x << "," << c.y;
  EXPECT_EQ(pixel(carre->BitMap.get(), 0, 0), page);
  EXPECT_EQ(pixel(carre->BitMap.get(), 10, 10), motif(10, 10));
  const auto lignes = [](Tforme_TBitMap* b) {
    std::vector<std::string> l;
    for (std::int32_t i = 0; i < b->propriete_exif->Count(); ++i) l.push_back(b->propriete_exif->Strings(i));
    return l;
  };
  EXPECT_EQ(lignes(large), (std::vector<std::string>{"Traitement pour cette photographie", "Tranformer en médaillon"}));
  EXPECT_EQ(lignes(carre), (std::vector<std::string>{"Appareil : essai", "Tranformer en médaillon"}));
}

TEST_F(MasquesEtPages, OnePathPageStripsAndChecks) {
  REQUIRE_TOOL("tidy");
  REQUIRE_TOOL("jpeginfo");
  REQUIRE_TOOL("xmllint");
  REQUIRE_TOOL("identify");
  test_support::TempFolder dossier("habillage");
  Tforme_TBitMap* b = poser_image(200, 30, TRect{0, 0, 2000, 300});
  // Nearly upright through the middle (an upright segment gives no abscissa).
  Tforme_dessin* p = trait(990, -200, 1010, 500);
  selectionner({p, b});
  const std::string page = dossier / "page.htm";
  regler(page, true, 302);
  commande(838);
  ASSERT_TRUE(boites.empty()) << boites[0];
  for (int o = 0; o < 3; ++o) {
    const std::string bande = dossier / ("Detourer_" + std::to_string(o) + ".jpg");
    ASSERT_TRUE(std::filesystem::exists(bande)) << bande;
    EXPECT_EQ(test_support::lancer({"jpeginfo", "-c", bande}), 0) << bande;
    std::string taille;
    test_support::lancer({"identify", "-format", "%wx%h", bande}, &taille);
    EXPECT_EQ(taille, o < 2 ? "100x12" : "100x6") << o;
  }
  const std::string texte = lire(page);
  EXPECT_EQ(texte.rfind("<!DOCTYPE html>\r\n", 0), 0u);
  EXPECT_NE(texte.find("3 images g\xC3\xA9n\xC3\xA9r\xC3\xA9" "es"), std::string::npos);
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), std::count(texte.begin(), texte.end(), '\r'));
  EXPECT_LT(test_support::lancer({"tidy", "-e", "-q", page}), 2);
  std::string srcs;
  test_support::lancer({"xmllint", "--html", "--xpath", "//img/@src", page}, &srcs);
  int trouvees = 0;
  for (int o = 0; o < 3; ++o)
    if (srcs.find("Detourer_" + std::to_string(o) + ".jpg") != std::string::npos) ++trouvees;
  EXPECT_EQ(trouvees, 3) << srcs;
  const auto e = explorateurs();
  ASSERT_EQ(e.size(), 1u);
  ASSERT_FALSE(e[0].argv.empty());
  EXPECT_NE(e[0].argv.back().find("page.htm"), std::string::npos);

  // Text on the right: the strips are the left halves, copied from column 0.
  regler(dossier / "droite.htm", false, 301);
  commande(838);
  TBitmap gauche;
  gauche.LoadFromFile(dossier / "Detourer_1.bmp");
  EXPECT_EQ(gauche.Width(), 100);
  for (int x : {0, 50, 99}) EXPECT_EQ(pixel(&gauche, x, 3), motif(x, 12 + 3)) << x;

  // PNG strips pass the PNG checker.
  if (test_support::tool_installed("pngcheck")) {
    regler(dossier / "png.htm", true, 304);
    commande(838);
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(test_support::lancer({"pngcheck", "-q", dossier / ("Detourer_" + std::to_string(o) + ".png")}), 0) << o;
  }
}

// With "transparent blocks" no strip file is written: the page holds one
// width rule per strip and counts its divisions. A straight path without
// outline is first turned into a spline through its nodes.
TEST_F(MasquesEtPages, TransparentBlocksWriteNoStripAndAStraightPathBecomesASpline) {
  test_support::TempFolder dossier("habillage-blocs");
  Tforme_TBitMap* b = poser_image(200, 30, TRect{0, 0, 2000, 300});
  Tforme_dessin* p = trait(990, -200, 1010, 500);
  ASSERT_EQ(p->get_listtabpt(), nullptr);
  selectionner({b, p});
  const std::string page = dossier / "blocs.htm";
  regler(page, true, 302, 1004);
  commande(838);
  ASSERT_TRUE(boites.empty()) << boites[0];
  EXPECT_NE(p->get_listtabpt(), nullptr);
  ASSERT_EQ(p->Get_elements()->count(), 2);
  EXPECT_NE(dynamic_cast<splineNode*>(p->Get_elements()->noeud(1)), nullptr);
  std::int32_t fichiers = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier.path())) fichiers += e.path().extension() != ".htm";
  EXPECT_EQ(fichiers, 0);
  const std::string texte = lire(page);
  for (int o = 0; o < 3; ++o)
    EXPECT_NE(texte.find("div.detourer" + std::to_string(o) + " {width:100px;}"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<!-- Un ficher de 3 divisions"), std::string::npos) << texte;
  EXPECT_EQ(explorateurs().size(), 1u);
}

// A path on the picture's right edge with the text on the left keeps
// nothing right of the path: each strip is one pixel wide (a strip of no
// width cannot be a picture file), in its file and in the page's blocks.
TEST_F(MasquesEtPages, APathOnTheRightEdgeGivesStripsOfOnePixel) {
  test_support::TempFolder dossier("habillage-bord");
  Tforme_TBitMap* b = poser_image(200, 30, TRect{0, 0, 2000, 300});
  // Steep enough that its flattened outline has no upright piece, at column 200 = W all along.
  Tforme_dessin* p = trait(1990, -200, 2010, 500, true);
  selectionner({p, b});
  // Also "Placer l'image dans un <DIV> en BackGround": the page gives each block its width.
  regler(dossier / "bord.htm", true, 301, 401);
  commande(838);
  ASSERT_TRUE(boites.empty()) << boites[0];
  for (int o = 0; o < 3; ++o) {
    TBitmap bande;
    bande.LoadFromFile(dossier / ("Detourer_" + std::to_string(o) + ".bmp"));
    EXPECT_EQ(bande.Width(), 1) << o;
  }
  const std::string texte = lire(dossier / "bord.htm");
  EXPECT_NE(texte.find("style=\"width:1px; height:38px;"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("width:0px"), std::string::npos) << texte;
}

// A place that cannot be written (a folder that cannot be made, a page
// name taken by a folder, an image map in a folder that does not exist, an
// image map whose picture is taken by a folder): 8332 with the path (and
// the system's reason where there is one), nothing opened, nothing left
// beside the picture.
TEST_F(MasquesEtPages, AnOutputThatCannotBeWrittenSaysWhereAndOpensNothing) {
  Tforme_TBitMap* b = poser_image(20, 24, TRect{0, 0, 2000, 2400});
  Tforme_dessin* p = trait(990, -100, 1010, 2500);
  TForme* zone = poser(Tforme_dessin::create_rectangle(300, 300, 1200, 600));
  test_support::TempFolder dossier("habillage-refus");
  std::ofstream(dossier / "fichier") << "x";
  std::filesystem::create_directory(dossier / "pris.htm");
  std::filesystem::create_directory(dossier / "votre_image.jpg");
  int ouvertures = 0;
  struct Remettre {
    TOuvrir_avec_plusieurs_programmes avant = ouvrir_avec_plusieurs_programmes;
    ~Remettre() { ouvrir_avec_plusieurs_programmes = avant; }
  } remettre;
  ouvrir_avec_plusieurs_programmes = [&](HWND, const std::string&, const std::string&, std::int32_t, std::int32_t) {
    ++ouvertures;
    return false;
  };
  struct Cas {
    std::int32_t id;
    std::string fichier, dans_le_message;
    int erreur;
  };
  for (const Cas& c : {Cas{838, dossier / "fichier/sous/page.htm", "sous", 0},
                       Cas{838, dossier / "pris.htm", "pris.htm", 0},
                       Cas{842, dossier / "absent/carte.htm", "carte.htm", 0},
                       Cas{842, dossier / "carte.htm", dossier / "votre_image.jpg", EISDIR}}) {
    SCOPED_TRACE(c.fichier);
    boites.clear();
    platform::clear_launch_log();
    if (c.id == 838) {
      selectionner({p, b});
      regler(c.fichier, true, 302);
    } else {
      selectionner({zone, b});
      platform::script_answer(platform::ScriptedAnswer::file(c.fichier));
    }
    commande(c.id);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_NE(boites[0].find(c.dans_le_message), std::string::npos) << boites[0];
    if (c.erreur != 0) EXPECT_NE(boites[0].find(platform::error_text(c.erreur)), std::string::npos) << boites[0];
    EXPECT_TRUE(platform::launch_log().empty());
    EXPECT_EQ(ouvertures, 0);
    EXPECT_TRUE(std::filesystem::is_directory(dossier / "pris.htm"));
    EXPECT_TRUE(std::filesystem::is_empty(dossier / "votre_image.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "absent"));
    for (const auto& e : std::filesystem::directory_iterator(dossier.path()))
      EXPECT_EQ(e.path().filename().string().find(".votre_image.jpg"), std::string::npos) << e.path();
  }
}

// A picture file the user asked for in a folder that refuses it: one box
// names the file and the system's reason, the previous file is as it was
// with nothing left beside it, and nothing points to the file not written
// (no page opened, no texture naming it).
TEST_F(MasquesEtPages, AReadOnlyFolderKeepsThePreviousPictureFileAndSaysWhy) {
  test_support::DossierEnTmpfs d({"Detourer_0.bmp", "texture.bmp"});
  REQUIRE_CHECKER(d.monte() && d.figer(), "a read-only tmpfs mount (the superuser)");
  Tforme_TBitMap* b = poser_image(20, 24, TRect{0, 0, 2000, 2400});
  std::snprintf(b->name, sizeof b->name, "%s", "motif_sans_fichier.bmp");
  Tforme_dessin* p = trait(990, -100, 1010, 2500);
  struct Cas {
    const char* route;
    std::string fichier;
    std::function<void()> lancer;
  };
  const Cas cas[] = {
      {"bandes d'un habillage", "Detourer_0.bmp",
       [&] {
         selectionner({p, b});
         regler(d / "page.htm", true, 301);
         commande(838);
       }},
      {"image en texture", "texture.bmp",
       [&] {
         selectionner({p, b});
         platform::script_answer(platform::ScriptedAnswer::file(d / "texture.bmp"));
         commande(kCmdMasquerLaSelection);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.route);
    boites.clear();
    platform::clear_launch_log();
    c.lancer();
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_NE(boites[0].find(c.fichier), std::string::npos) << boites[0];
    EXPECT_NE(boites[0].find(platform::error_text(EROFS)), std::string::npos) << boites[0];
    EXPECT_EQ(lire(d / c.fichier), "ancien");
    EXPECT_EQ(d.noms(), (std::vector<std::string>{"Detourer_0.bmp", "texture.bmp"}));
    EXPECT_TRUE(platform::launch_log().empty());
    EXPECT_EQ(std::string(p->texture), "");
  }
}

// The texture made from a picture enters the library's list; a list that
// cannot be rewritten (its folder read-only, its disk full) stays as it
// was, and a box names it and the system's reason.
TEST_F(MasquesEtPages, ATextureListThatCannotBeRewrittenStaysAndIsNamed) {
  const std::string textures = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\texture");
  std::filesystem::create_directories(std::filesystem::path(textures).parent_path());
  for (const bool plein : {false, true}) {
    SCOPED_TRACE(plein ? "disque plein" : "dossier en lecture seule");
    test_support::DossierEnTmpfs bibliotheque({"texture.txt"});
    REQUIRE_CHECKER(bibliotheque.monte() && (plein ? bibliotheque.remplir() : bibliotheque.figer()),
                    "a read-only or full tmpfs mount (the superuser)");
    std::filesystem::remove(textures);
    std::filesystem::create_directory_symlink(bibliotheque.chemin(), textures);
    test_support::TempFolder ailleurs("texture-ailleurs");
    tout_retirer();
    Tforme_TBitMap* b = poser_image(20, 24, TRect{0, 0, 2000, 2400});
    std::snprintf(b->name, sizeof b->name, "%s", "motif.bmp");
    Tforme_dessin* p = trait(990, -100, 1010, 2500);
    selectionner({p, b});
    boites.clear();
    platform::script_answer(platform::ScriptedAnswer::file(ailleurs / "motif.bmp"));
    commande(kCmdMasquerLaSelection);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_NE(boites[0].find("texture.txt"), std::string::npos) << boites[0];
    EXPECT_NE(boites[0].find(platform::error_text(plein ? ENOSPC : EROFS)), std::string::npos) << boites[0];
    EXPECT_EQ(lire(bibliotheque / "texture.txt"), "ancien");
    EXPECT_EQ(test_support::temporaires_laisses(bibliotheque.chemin()), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(ailleurs / "motif.bmp"));  // the picture itself was written
  }
}

TEST_F(MasquesEtPages, TwoPathsTakeLeftAndRightByPosition) {
  REQUIRE_TOOL("tidy");
  test_support::TempFolder dossier("habillage-deux");
  Tforme_TBitMap* b = poser_image(300, 24, TRect{0, 0, 3000, 240});
  Tforme_dessin* droite = trait(2245, -100, 2255, 400, true);
  Tforme_dessin* gauche = trait(745, -100, 755, 400, true);
  selectionner({gauche, droite, b});
  ASSERT_EQ(calque().first_selection(), gauche);  // the left one first
  regler(dossier / "deux.htm", true, 301);
  commande(9025);
  ASSERT_TRUE(boites.empty()) << boites[0];
  for (int o = 0; o < 3; ++o)
    for (int cote : {1000, 2000}) {
      TBitmap piece;
      piece.LoadFromFile(dossier / ("Detourer_" + std::to_string(cote + o) + ".bmp"));
      EXPECT_EQ(piece.Width(), 75) << cote + o;
    }
  TBitmap piece;
  piece.LoadFromFile(dossier / "Detourer_2000.bmp");
  EXPECT_EQ(pixel(&piece, 0, 0), motif(150, 0));
  const std::string texte = lire(dossier / "deux.htm");
  EXPECT_NE(texte.find("6 images"), std::string::npos);
  EXPECT_LT(test_support::lancer({"tidy", "-e", "-q", dossier / "deux.htm"}), 2);
}

TEST_F(MasquesEtPages, ImageMapNumbersAreasAfterTheSelection) {
  REQUIRE_TOOL("tidy");
  REQUIRE_TOOL("jpeginfo");
  test_support::TempFolder dossier("carte");
  Tforme_TBitMap* b = poser_image(400, 300, TRect{0, 0, 6000, 4500});
  TForme* c = poser(Tforme_dessin::create_ellipse(3000, 2250, 600));
  Tforme_TBitMap* autre = poser_image(4, 4, TRect{0, 0, 100, 100});
  TForme* r = poser(Tforme_dessin::create_rectangle(300, 300, 1200, 600));
  selectionner({r, autre, c, b});
  const std::string nom = dossier / "carte.htm";
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  commande(842);
  const std::string t = lire(nom);
  EXPECT_NE(t.find("<AREA href=\"index_1.htm\" alt=\"Votre commentaire\" title=\"Votre titre\" SHAPE=RECT "
                   "COORDS=\"20,20,100,60\" />"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("href=\"index_3.htm\""), std::string::npos) << t;
  EXPECT_NE(t.find("SHAPE=CIRCLE COORDS=\"200,150,40\""), std::string::npos) << t;
  EXPECT_EQ(t.find("index_2.htm"), std::string::npos);
  EXPECT_EQ(test_support::lancer({"jpeginfo", "-c", dossier / "votre_image.jpg"}), 0);
  EXPECT_LT(test_support::lancer({"tidy", "-e", "-q", nom}), 2);
}

}  // namespace

namespace {

TEST_F(MasquesEtPages, PreviewOutlineNeedsThePathFirst) {
  Rec_detourage_html.hauteur = 12;
  Tforme_TBitMap* b = poser_image(200, 30, TRect{0, 0, 2000, 300});
  Tforme_dessin* p = trait(990, -200, 1010, 500, true);
  selectionner({p, b});
  ASSERT_EQ(calque().first_selection(), p);
  commande(47);
  ASSERT_EQ(calque().count(), 3);
  TForme* coupure = calque().forme(2);
  EXPECT_STREQ(coupure->name, "coupure");
  EXPECT_GE(coupure->rect.left, 990);
  EXPECT_LE(coupure->rect.right, 1010);
  // The picture first and the path last: nothing drawn.
  calque().free_item(coupure);
  calque().free_item(p);
  Tforme_dessin* q = trait(990, -200, 1010, 500, true);
  calque().metalist::swap(calque().IndexOf(b), calque().IndexOf(q));
  selectionner({q, b});
  ASSERT_EQ(calque().first_selection(), b);
  commande(47);
  EXPECT_EQ(calque().count(), 2);
}

}  // namespace

namespace {

// The masks of a path (the questions answered by their first button: the
// path goes), and the cut outside a closed path.
TEST_F(MasquesEtPages, MasksAndCutAlongAPath) {
  struct Cas {
    std::int32_t id;
    bool dedans_peint, dehors_peint, chemin_retire;
  };
  const COLORREF choisie = RGB(1, 2, 3);
  const COLORREF gardee = couleur_du_bouton_gauche;
  couleur_du_bouton_gauche = choisie;
  for (const Cas& c : {Cas{kCmdEnDehorsDuMasque, true, false, false}, Cas{kCmdMasquer, false, true, true},
                       Cas{kCmdFondusALaCouleur, false, true, true}}) {
    Tforme_TBitMap* b = poser_image(40, 20, TRect{0, 0, 3900, 1900});
    TForme* r = poser(Tforme_dessin::create_rectangle(1000, 500, 1000, 800));
    selectionner({b, r});
    if (c.id != kCmdFondusALaCouleur) platform::script_answer(platform::ScriptedAnswer::colour_pick(choisie));
    const std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    EXPECT_GT(pas(), avant) << c.id;
    if (c.id == kCmdFondusALaCouleur) {
      // Its question, answered Yes (cut).
      ASSERT_FALSE(boites.empty());
      EXPECT_EQ(boites[0], "Voulez-vous découper l'image réponse Oui ou faire un fondu réponse Non  ?");
    }
    EXPECT_EQ(pixel(b->BitMap.get(), 15, 10), c.dedans_peint ? choisie : motif(15, 10)) << c.id;
    EXPECT_EQ(pixel(b->BitMap.get(), 0, 0), c.dehors_peint ? choisie : motif(0, 0)) << c.id;
    EXPECT_EQ(calque().count(), c.chemin_retire ? 1 : 2) << c.id;
    EXPECT_TRUE(b->nom_de_l_image != "photo.bmp") << c.id;
    tout_retirer();
  }
  couleur_du_bouton_gauche = gardee;
}

// "Fondus à la couleur" answered No: the inside keeps its pixels, a pixel
// between the picture's left edge and the path gets the lighter the nearer
// the path, one beyond the path turns white; the path stays, the step and
// the treatment line are named after the command.
TEST_F(MasquesEtPages, FadeAlongAPathLightensTowardsThePath) {
  Tforme_TBitMap* b = poser_image(40, 20, TRect{0, 0, 3900, 1900});
  TForme* r = poser(Tforme_dessin::create_rectangle(1000, 500, 1000, 800));
  selectionner({b, r});
  ASSERT_EQ(calque().first_selection(), r);
  platform::set_message_box_sink(nullptr);  // a real box, answered No
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  commande(kCmdFondusALaCouleur);
  platform::set_message_box_sink(&noter_la_boite);
  auto clarte = [&](int x, int y) {
    double h, l, s;
    tcolorref_to_hls(pixel(b->BitMap.get(), x, y), h, l, s);
    return l;
  };
  EXPECT_EQ(pixel(b->BitMap.get(), 15, 10), motif(15, 10));  // inside
  // Pixel 2 of row 10 samples (195, 1045), pixel 8 (877, 1045), nearer the
  // path: both lighter than half, the nearer the lighter.
  EXPECT_GT(clarte(2, 10), 0.5);
  EXPECT_GT(clarte(8, 10), clarte(2, 10));
  EXPECT_LT(clarte(8, 10), 1.0);
  EXPECT_EQ(pixel(b->BitMap.get(), 35, 10), RGB(255, 255, 255));  // beyond the path
  EXPECT_EQ(calque().count(), 2);
  EXPECT_NE(dernier_libelle().find("Fondus à la couleur"), std::string::npos);
  EXPECT_EQ(b->propriete_exif->Strings(b->propriete_exif->Count() - 1), "Fondus à la couleur");
}

// "Masquer", the path kept (No to 8919) for a second pass (Yes to 8897):
// it moves down by the picture's height, onto the picture below.
TEST_F(MasquesEtPages, MaskKeptForASecondPassMovesThePathDown) {
  Tforme_TBitMap* b = poser_image(40, 20, TRect{0, 0, 3900, 1900});
  TForme* r = poser(Tforme_dessin::create_rectangle(1000, 500, 1000, 800));
  selectionner({b, r});
  const TRect avant = r->rect;
  platform::script_answer(platform::ScriptedAnswer::colour_pick(RGB(1, 2, 3)));
  platform::set_message_box_sink(nullptr);  // real boxes, answered No then Yes
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  commande(kCmdMasquer);
  platform::set_message_box_sink(&noter_la_boite);
  EXPECT_EQ(pixel(b->BitMap.get(), 0, 0), RGB(1, 2, 3));
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(r->rect.top, avant.top + 1900);
  EXPECT_EQ(r->rect.left, avant.left);
  EXPECT_NE(dernier_libelle().find("Déplacer"), std::string::npos);
}

// "Masquer la sélection" with a texture file named as the picture element:
// no dialog, the other element shows that texture, the picture goes.
TEST_F(MasquesEtPages, TextureOfTheSameNameNeedsNoDialog) {
  const std::string dossier = Dossier_des_textures();
  std::filesystem::create_directories(dossier);
  const std::string nom = "essai_masquer_la_selection.bmp";
  { std::ofstream(dossier + nom) << "BM"; }
  Tforme_TBitMap* b = poser_image(20, 24, TRect{0, 0, 2000, 2400});
  std::snprintf(b->name, sizeof b->name, "%s", nom.c_str());
  Tforme_dessin* p = trait(990, -100, 1010, 2500);
  selectionner({p, b});
  commande(kCmdMasquerLaSelection);
  std::filesystem::remove(dossier + nom);
  EXPECT_EQ(std::string(p->texture), dossier + nom);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(calque().forme(0), p);
  EXPECT_EQ(calque().last_selection(), p);
  EXPECT_NE(dernier_libelle().find("La texture"), std::string::npos);
}

// The picture figures of the magic box, each chosen as the box delivers it
// (its command id): the picture changes in place and the one undo step is
// named after the figure (the shape figures drawn with GDI+ included).
TEST_F(MasquesEtPages, EachPictureFigurePaintsThePictureUnderItsOwnLabel) {
  struct Cas {
    int id;
    const char* libelle;
  };
  const Cas cas[] = {{9492, "Placer un cercle"},        {9617, "Placer un cercle"},
                     {9618, "La roue colorimétrique"},  {9619, "La divadudidiv"},
                     {9503, "Un losange"},              {9504, "Placer un cercle"},
                     {9506, "Multiple carré"},          {9505, "Multiple bulles"},
                     {9499, "Placer un cercle"},        {9651, "Neige artificiel"},
                     {9487, "Effacer l'image"},         {9669, "Remplir"}};
  const COLORREF gardee = couleur_du_bouton_gauche;
  couleur_du_bouton_gauche = RGB(10, 200, 30);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    tout_retirer();
    Tforme_TBitMap* b = poser_image(100, 60, TRect{0, 0, 5000, 3000});
    selectionner({b});
    if (c.id == 9669) platform::script_answer(platform::ScriptedAnswer::colour_pick(RGB(200, 0, 90)));
    const std::int32_t avant = pas();
    commande(c.id);
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find(c.libelle), std::string::npos) << dernier_libelle();
    EXPECT_EQ(dernier_libelle().find('\n'), std::string::npos);
    int changes = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) changes += pixel(b->BitMap.get(), x, y) != motif(x, y) ? 1 : 0;
    EXPECT_GT(changes, 100);
  }
  couleur_du_bouton_gauche = gardee;
  EXPECT_TRUE(boites.empty());
}

// The uniform fill alone says what is wrong with the selection; cancelling
// its colour dialog leaves the picture and the undo list as they were.
TEST_F(MasquesEtPages, UniformFillNeedsAPictureAndCountsOnlyAChosenColour) {
  selectionner({trait(0, 0, 2000, 0)});
  const std::int32_t avant = pas();
  commande(9669);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Il faut sélectionner une image pixélisée au préalable!");
  boites.clear();
  commande(9492);  // the other figures say nothing
  EXPECT_TRUE(boites.empty());
  Tforme_TBitMap* b = poser_image(40, 30, TRect{0, 0, 4000, 3000});
  selectionner({b});
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  commande(9669);
  EXPECT_EQ(pas(), avant);
  EXPECT_EQ(pixel(b->BitMap.get(), 7, 9), motif(7, 9));
}

}  // namespace
