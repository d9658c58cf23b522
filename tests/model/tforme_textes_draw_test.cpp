// The text shapes in the three renderers, at 30 twips a pixel
// (tests/data/model/tforme_textes_*.png: GDI exact, GDI+ and the own
// renderer within a stated tolerance), and the TrueType block's GDI+
// layout: wrapping, alignment, justification, line ends and the overflow
// outline.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "model/font_police.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_textes.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/caret.h"      // caret_info
#include "platform/win/test_api.h"
#include "foundation/wmain_state.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "tforme_textes_fixture.h"
#include "model/disque_window_base_globals.h"
#include "attributs_de_depart.h"  // the drawing attributes before any test

namespace {

constexpr int W = 420, H = 400;
constexpr double kEchelle = 30;  // twips per pixel

struct Scene {
  std::vector<std::unique_ptr<TForme>> formes;
  TForme_bloc_de_true_type* bloc = nullptr;
};

template <class F>
F* neutre(F* f) {
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->avec_bordure = false;
  f->avec_deuxieme_passage = false;
  f->transparent = 255;
  f->transparence_ligne = 255;
  return f;
}

// Every text kind: a stroke-font text on a rounded background frame, a
// plain, a rotated and a rainbow text line, a small label, and a justified
// block that runs past its bottom; the axes in a scene of their own.
Scene textes() {
  Scene s;
  auto* t = neutre(new tforme_text(600, 2400));
  t->af.raf.taille = 40;
  t->af.raf.pourcent = 100;
  t->af.raf.texte = "\xC3\x89l\xC3\xA8ve \xC3\xA0 l'\xC5\x93uvre";
  t->af.raf.fond_du_cadre = true;
  t->af.raf.Check_arrondi_des_rectarond = true;
  t->af.raf.Couleur_du_cadre = 0x80FFFF;
  t->af.raf.int_value_de_transparence = 100;
  t->af.raf.int_value_de_debordement = 1;
  t->couleur_pinceau = 0;
  t->brush1.lbColor = 0xC04000;
  t->epaisseur = t->epaisseur_went = 30;
  t->avec_remplissage = false;
  t->calcul();
  s.formes.emplace_back(t);
  s.formes.emplace_back(neutre(new tforme_ligne(600, 3300, 0, "Ligne droite", "Arial", 24, false, false, false, false,
                                                0x0000C0)));
  auto* r = neutre(new tforme_ligne(6600, 5400, 0, "Tourn\xC3\xA9", "Times New Roman", 30, true, false, false, false,
                                    0x008000));
  r->rotation = 300;
  r->calcul();
  s.formes.emplace_back(r);
  auto* a = neutre(new tforme_ligne(600, 4200, 0, "Arc-en-ciel", "Arial", 24, false, true, false, false, 0));
  a->une_couleur_par_lettre = true;
  a->coef_horizontal = 1500;
  a->calcul();
  s.formes.emplace_back(a);
  auto* l = neutre(new tforme_little_texte(600, 6000, 0, 30, "Cote 12,5"));
  l->couleur_pinceau = 0x800080;
  l->epaisseur = l->epaisseur_went = 20;
  l->calcul();
  s.formes.emplace_back(l);
  auto* b = neutre(new TForme_bloc_de_true_type(600, 7200, 7800, 10500));
  b->brush1.lbColor = 0xE0F0E0;
  b->couleur_pinceau = 0x404040;
  b->alignement = 3;
  b->une_collection->insert(new TUn_attrib(64, "Arial"));
  b->Lecture_de_ce_texte("Un bloc justifi\xE9 dont le texte d\xE9passe le cadre par le bas.\rFin");
  auto* rouge = new TUn_attrib(80, "Times New Roman");
  rouge->de_cette_couleur = 0x0000FF;
  rouge->typography_grasse = true;
  b->une_collection->atinsert(4, rouge);
  b->carac(6)->selected = true;
  b->selection_vue_forcee = true;
  s.bloc = b;
  s.formes.emplace_back(b);
  return s;
}

Scene axes() {
  Scene s;
  auto* a = neutre(new tforme_axe_repere(6300, 6000));
  a->brush1.lbColor = 0xFF0000;
  a->couleur_pinceau = 0x000080;
  s.formes.emplace_back(a);
  return s;
}

class TextesRendu : public textes_test::Fixture {
 protected:
  void SetUp() override {
    textes_test::Fixture::SetUp();
    document::attributs_de_depart().remettre();
    video_inverse = false;
    origine_zorid = {0, 0};
    rendu_complet = true;
  }
  void TearDown() override {
    rendu_complet = false;
    textes_test::Fixture::TearDown();
  }
};

// GDI under a mapping of 30 twips a pixel.
void en_gdi(Scene& s, HDC dc) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 30, 30, nullptr);
  SetViewportExtEx(dc, 1, 1, nullptr);
  for (auto& f : s.formes) f->paint(dc, nullptr);
  if (s.bloc) s.bloc->Paint_selection(dc, outil_fleche, false);
}

void en_gdiplus(Scene& s, test_support::Toile& toile) {
  TRect clip{0, 0, W * 30, H * 30};
  for (auto& f : s.formes) f->rozo(nullptr, toile.dc(), toile.g(), &clip, float(kEchelle), false, 0);
  if (s.bloc) s.bloc->Rozo_selection(toile.dc(), toile.g(), float(kEchelle), false, false, false);
}

std::unique_ptr<platform::Surface> en_zorid(Scene& s) {
  TBitmap bmp;
  bmp.SetPixelFormat(pf32bit);
  bmp.SetSize(W, H);
  Tdbbitmap db(&bmp);
  db.FillRectangle(0, 0, W - 1, H - 1, RGB(255, 255, 255));
  // The view in twips, then the rows to paint in pixels.
  TRect vue{0, 0, W * 30, H * 30}, zone{0, 0, W - 1, H - 1};
  for (auto& f : s.formes) f->Zorid(&db, nullptr, kEchelle, &vue, &zone);
  auto p = std::make_unique<platform::Surface>(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      p->set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
    }
  return p;
}

test_support::Toile toile_gdiplus() {
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  return test_support::Toile(W, H, o);
}

TEST_F(TextesRendu, TextsInGdi) {
  Scene s = textes();
  test_support::Toile toile(W, H);
  // The GDI+ layout first: the block's boxes and its caret come from it.
  auto g = toile_gdiplus();
  en_gdiplus(s, g);
  en_gdi(s, toile.dc());
  test_support::expect_golden(toile.surface(), "model/tforme_textes_gdi");
}

TEST_F(TextesRendu, TextsInGdiPlus) {
  Scene s = textes();
  auto toile = toile_gdiplus();
  en_gdiplus(s, toile);
  test_support::expect_golden(toile.surface(), "model/tforme_textes_gdiplus",
                              test_support::antialiased(24, 2, W, H));  // antialiased glyph edges only
}

TEST_F(TextesRendu, TextsInTheOwnRenderer) {
  Scene s = textes();
  auto g = toile_gdiplus();
  en_gdiplus(s, g);  // the block's boxes
  test_support::expect_golden(*en_zorid(s), "model/tforme_textes_zorid",
                              test_support::antialiased(8, 1, W, H));  // the stroke outlines' antialiased edges
}

TEST_F(TextesRendu, AxesInTheThreeRenderers) {
  Scene s = axes();
  test_support::Toile gdi(W, H);
  en_gdi(s, gdi.dc());
  test_support::expect_golden(gdi.surface(), "model/tforme_textes_axes_gdi");
  auto plus = toile_gdiplus();
  en_gdiplus(s, plus);
  test_support::expect_golden(plus.surface(), "model/tforme_textes_axes_gdiplus",
                              test_support::antialiased(24, 1, W, H));  // antialiased lines and labels
  test_support::expect_golden(*en_zorid(s), "model/tforme_textes_axes_zorid",
                              test_support::antialiased(8, 1, W, H));  // antialiased lines
}

TEST_F(TextesRendu, WhiteTextLineKeepsItsPixelsInTheOwnRenderer) {
  Scene s;
  auto* l = neutre(new tforme_ligne(600, 600, 0, "Blanc", "Arial", 40, true, false, false, false, 0xFFFFFF));
  s.formes.emplace_back(l);
  TBitmap bmp;
  bmp.SetPixelFormat(pf32bit);
  bmp.SetSize(W, H);
  Tdbbitmap db(&bmp);
  db.FillRectangle(0, 0, W - 1, H - 1, RGB(0, 0, 0));
  TRect zone{0, 0, W - 1, H - 1};
  l->Zorid(&db, nullptr, kEchelle, &zone, &zone);
  int blancs = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) blancs += db.Getpixel(x, y) == 0xFFFFFF;
  EXPECT_GT(blancs, 20);
}

// A stretched rainbow line stands its letters a tenth of their stretched
// width apart in both renderers that draw glyphs: two W twice as wide
// leave a clear gap between them, where an unstretched step would overlap
// them and a step of the plain width would make them touch. Turned a
// quarter, GDI stretches its letters along the run, up the page: so are
// its steps.
TEST_F(TextesRendu, RainbowLineLettersStandATenthApartWhateverTheStretch) {
  struct Cas {
    bool plus;
    std::int32_t rotation;
  };
  for (const Cas k : {Cas{false, 0}, Cas{true, 0}, Cas{false, 900}}) {
    SCOPED_TRACE(std::string(k.plus ? "GDI+" : "GDI") + " turned " + std::to_string(k.rotation));
    Scene s;
    auto* l = neutre(new tforme_ligne(300, 9000, 0, "WW", "Arial", 60, false, false, false, false, 0));
    l->une_couleur_par_lettre = true;
    l->coef_horizontal = 2000;
    l->rotation = k.rotation;
    l->calcul();
    s.formes.emplace_back(l);
    test_support::Toile gdi(W, H), gdiplus = toile_gdiplus();
    test_support::Toile& toile = k.plus ? gdiplus : gdi;
    if (k.plus) {
      en_gdiplus(s, toile);
    } else {
      en_gdi(s, toile.dc());
      SetMapMode(toile.dc(), MM_TEXT);  // pixels read back in pixels
    }
    // The runs of inked columns, or of inked rows for the turned line.
    const bool droite = k.rotation == 0;
    std::vector<std::pair<int, int>> traces;
    for (int x = 0; x < (droite ? W : H); ++x)
      if ((droite ? toile.colonne(x) : toile.encres(0, x, -1, x + 1)) > 0) {
        if (traces.empty() || traces.back().second != x - 1)
          traces.emplace_back(x, x);
        else
          traces.back().second = x;
      }
    ASSERT_EQ(traces.size(), 2u);
    const int lettre = traces[0].second - traces[0].first + 1;
    EXPECT_GE(traces[1].first - traces[0].second - 1, lettre / 20) << "a gap of a tenth of the letter's width";
    EXPECT_NEAR(traces[1].second - traces[1].first + 1, lettre, 2);
  }
}

// ---- the block's GDI+ layout

struct Mise_en_page {
  test_support::Toile toile = toile_gdiplus();
  std::unique_ptr<TForme_bloc_de_true_type> b;
  Mise_en_page(std::int32_t largeur, std::uint8_t alignement, const std::string& texte) {
    b = std::make_unique<TForme_bloc_de_true_type>(0, 0, largeur, 6000);
    b->alignement = alignement;
    b->une_collection->insert(new TUn_attrib(64, "Arial"));
    b->Lecture_de_ce_texte(texte);
    peindre();
  }
  void peindre() {
    TRect clip{0, 0, W * 30, H * 30};
    b->rozo(nullptr, toile.dc(), toile.g(), &clip, float(kEchelle), false, 0);
  }
  const TRect& boite(std::int32_t ordinal) const {
    std::int32_t o = 0;
    for (std::int32_t i = 0;; ++i)
      if (Tun_carac* c = b->carac(i)) {
        if (o == ordinal) return c->rect;
        ++o;
      }
  }
};

TEST_F(TextesRendu, BlockLayoutBreaksAnOverWideWordBetweenCharacters) {
  Mise_en_page m(1500, 0, "WWWWWWWWWW");
  const TRect& premier = m.boite(0);
  EXPECT_EQ(premier.left, 150);
  EXPECT_EQ(premier.top, 150);
  // Some character starts a second line at the left edge.
  bool deuxieme = false;
  for (int i = 1; i < 10; ++i)
    if (m.boite(i).top > premier.top) {
      EXPECT_EQ(m.boite(i).left, 150);
      EXPECT_LE(m.boite(i - 1).right, 1350);
      deuxieme = true;
      break;
    }
  EXPECT_TRUE(deuxieme);
}

TEST_F(TextesRendu, BlockLayoutAlignsAndJustifies) {
  // Justified: a line without spaces starts at the left edge; the last
  // line is justified too when it holds spaces, so it reaches the right.
  Mise_en_page sans(9000, 3, "abc");
  EXPECT_EQ(sans.boite(0).left, 150);
  Mise_en_page avec(9000, 3, "a b");
  EXPECT_NEAR(avec.boite(2).right, 9000 - 150, 2);
  // Right and centred alignment.
  Mise_en_page droite(9000, 2, "abc");
  EXPECT_NEAR(droite.boite(2).right, 9000 - 150, 2);
  Mise_en_page centre(9000, 1, "abc");
  EXPECT_NEAR(centre.boite(0).left - 150, 9000 - 150 - centre.boite(2).right, 2);
  // After a line end the next line starts at the left whatever the
  // alignment.
  Mise_en_page retour(9000, 2, "ab\rcd");
  EXPECT_EQ(retour.boite(3).left, 150);
  EXPECT_GT(retour.boite(3).top, retour.boite(0).top);
}

TEST_F(TextesRendu, BlockMouseAndCaretUseTheGdiPlusBoxes) {
  Mise_en_page m(9000, 0, "abc");
  const TRect& b = m.boite(1);
  m.b->Deplacer_caret(nullptr, TPoint{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
  EXPECT_EQ(m.b->posit_cursor, 2);
  std::int32_t x = 0, haut = 0, bas = 0;
  m.b->position_du_caret(x, haut, bas);
  EXPECT_EQ(x, b.right);
  m.b->posit_cursor = 0;
  m.b->position_du_caret(x, haut, bas);
  EXPECT_EQ(x, m.boite(0).left);
}

// The GDI selection marks keep the caret visible beside a character only
// a pixel high: three pixels at least.
TEST_F(TextesRendu, BlockGdiCaretIsAtLeastThreePixelsHigh) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Bloc_caret_test";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "Bloc_caret_test", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_NE(w, nullptr);
  const HWND avant = fenetre_dessin_courante;
  fenetre_dessin_courante = w;
  TForme_bloc_de_true_type b(300, 300, 6000, 6000);
  b.une_collection->insert(new TUn_attrib(64, "Arial"));
  b.Lecture_de_ce_texte("a");
  b.carac(1)->rect = TRect{450, 450, 510, 480};  // one pixel high at 30 twips a pixel
  b.posit_cursor = 1;
  test_support::Toile toile(W, H);
  SetMapMode(toile.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(toile.dc(), 30, 30, nullptr);
  SetViewportExtEx(toile.dc(), 1, 1, nullptr);
  b.Paint_selection(toile.dc(), outil_fleche, false);
  const platform::CaretInfo c = platform::caret_info();
  EXPECT_EQ(c.owner, w);
  EXPECT_EQ(c.rect.left, 17);  // the character's right edge
  EXPECT_EQ(c.rect.bottom - c.rect.top, 3);
  DestroyCaret();
  fenetre_dessin_courante = avant;
  DestroyWindow(w);
}

TEST_F(TextesRendu, BlockInDebugModeFillsItsTextAreaWithTheInvertedBackground) {
  auto toile = toile_gdiplus();
  TForme_bloc_de_true_type b(300, 300, 6000, 6000);
  b.brush1.lbColor = 0x00FF00;
  b.debogue = true;
  b.une_collection->insert(new TUn_attrib(64, "Arial"));
  b.Lecture_de_ce_texte("a b");
  TRect clip{0, 0, W * 30, H * 30};
  b.rozo(nullptr, toile.dc(), toile.g(), &clip, float(kEchelle), false, 0);
  EXPECT_EQ(toile.at(12, 12), 0x00FF00u);   // the frame's margin
  EXPECT_EQ(toile.at(150, 150), 0xFF00FFu);  // inside the text area
}

TEST_F(TextesRendu, BlockWithOnlyAttributesDrawsItsBackgroundAndStaysAtTheTop) {
  auto toile = toile_gdiplus();
  TForme_bloc_de_true_type b(300, 300, 6000, 6000);
  b.brush1.lbColor = 0x00FF00;
  b.une_collection->insert(new TUn_attrib(64, "Arial"));
  TRect clip{0, 0, W * 30, H * 30};
  b.rozo(nullptr, toile.dc(), toile.g(), &clip, float(kEchelle), false, 0);
  EXPECT_EQ(b.bottom_posit, 450);
  EXPECT_EQ(toile.at(100, 100), 0x00FF00u);
}

TEST_F(TextesRendu, RedOutlineOnlyWhenTheTextRunsPastTheBottom) {
  auto rouges = [](const std::string& texte, std::int32_t hauteur) {
    auto toile = toile_gdiplus();
    TForme_bloc_de_true_type b(300, 300, 4000, hauteur);
    b.une_collection->insert(new TUn_attrib(64, "Arial"));
    b.Lecture_de_ce_texte(texte);
    TRect clip{0, 0, W * 30, H * 30};
    b.rozo(nullptr, toile.dc(), toile.g(), &clip, float(kEchelle), false, 0);
    test_support::Toile marques(W, H, test_support::ToileOptions{0xFFFFFF, false,
                                                                  test_support::ToileOptions::GdiPlus::net});
    b.Rozo_selection(marques.dc(), marques.g(), float(kEchelle), false, false, false);
    return marques.compte(RGB(255, 0, 0));
  };
  EXPECT_EQ(rouges("court", 6000), 0);
  EXPECT_GT(rouges("un texte bien trop long pour ce petit cadre\rqui continue encore", 1200), 0);
}

}  // namespace
