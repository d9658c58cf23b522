// The parametric shapes: geometry, copies, the property tree, the three
// records every kind writes through the base, and the renderers (goldens in
// tests/data/model/tformedk_*.png).
//
// GDI goldens are exact. GDI+ and the own renderer blend with real
// arithmetic: their goldens allow 2 levels per channel on 2 % of the
// pixels, for another mathematics library rounding a band pixel the other
// way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "col_plan_fixture.h"
#include "formes_digitales_fixture.h"
#include "foundation/hls_rvb.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/arbre_memoire.h"
#include "model/col_dessin.h"
#include "model/export_options.h"
#include "model/inkscape_stream.h"
#include "model/pov_stream.h"
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"
#include "foundation/k_derodez.h"
#include "model/var_nom_qualite.h"
#include "model/origine_pixel.h"
#include "model/points.h"
#include "model/t_type_xy.h"
#include "platform/vcl/encoding.h"
#include "platform/vcl/graphics.h"
#include "model/tformedk.h"
#include "model/calque.h"
#include "model/index_color.h"
#include "model/tforme_dessin.h"
#include "foundation/utile.h"
#include "platform/vcl/sysutils.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/codecs/png_file.h"
#include "platform/base/surface.h"
#include "support/canvas.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "support/temp_folder.h"
#include "support/golden.h"

namespace {

// Puts the four edges in the order left, top, right, bottom, so a test compares one vector with
// literals in that order and a failure prints all four values.
std::vector<int> cotes(const TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

using document::bloc;
using document::contenu;

class Figures : public document::DocumentTest {};

// ---- the kinds ------------------------------------------------------------------------

using formes_digitales::Sorte;
using formes_digitales::sortes;

tformedk* disque() {
  auto* f = new tformedk(-1440, 700, 400, 120, true);
  f->brush1.lbColor = RGB(200, 30, 40);
  f->couleur_pinceau = RGB(0, 0, 255);
  f->calcul();
  return f;
}

// Flattens the binary record into (tag, value) pairs in the order they were written. The tests
// index into this vector, so order matters: for these shapes entry 0 opens the record with tag
// 2000, entry 1 carries the kind under 2001, and the last entry closes it with {2000, 0}.
std::vector<std::pair<std::int32_t, std::int32_t>> binaire(tformedk& f) {
  metalist l;
  f.Export_ato_binaire(&l);
  std::vector<std::pair<std::int32_t, std::int32_t>> r;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    // The list hands back untyped entries, so this cast is unchecked: it holds because
    // Export_ato_binaire fills the list with t_type_xy records.
    auto* t = static_cast<t_type_xy*>(l.at(i));
    r.emplace_back(t->atype, t->value);
  }
  return r;
}

std::string xml(tformedk& f) {
  TMemoryStream s;
  f.Out_xml(&s);
  return contenu(s);
}

// Loops over the table of kinds, so a new kind is covered as soon as sortes() lists it. Searching
// with rfind from position 0 can match at the very start alone, which makes it a starts-with check
// for the keyword in the text and XML records.
TEST_F(Figures, EachKindNamesItselfInTheThreeRecords) {
  for (const Sorte& s : sortes()) {
    SCOPED_TRACE(s.nom);
    // faire() returns a raw pointer, and the unique_ptr takes it so that each shape dies at the
    // end of its turn of the loop.
    std::unique_ptr<tformedk> f(s.faire());
    EXPECT_EQ(f->get_kid_name(), s.genre);
    // The text form is Windows-1252, the XML UTF-8.
    EXPECT_EQ(bloc(f.get()).rfind(platform::vcl::utf8_to_cp1252(s.mot_cle) + "{\r\n", 0), 0u);
    const auto b = binaire(*f);
    // Stops here when the record is too short, because the next line reads b[1].
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[1], std::make_pair(2001, std::int32_t(s.genre)));
    const std::string x = xml(*f);
    EXPECT_EQ(x.rfind("<" + std::string(s.mot_cle) + ">\r\n", 0), 0u);
    EXPECT_NE(x.find("</" + std::string(s.mot_cle) + ">\r\n"), std::string::npos);
  }
}

// Compares the three records whole, so an added, missing or moved line fails. Colours in the
// binary record are colour references with red in the low byte: RGB(200, 30, 40) is 0x281EC8 and
// the blue pen is 0xFF0000.
TEST_F(Figures, TheDiskWritesElevenLinesAndTheTorusItsOwnKeyword) {
  std::unique_ptr<tformedk> f(disque());
  f->transparent = 200;
  EXPECT_EQ(bloc(f.get()),
            "formdisk{\r\nrect=-1960,180,-920,1220\r\ncolorRGB=200,30,40\r\npencilRGB=0,0,255\r\n"
            "transparency=200\r\nposx=-1440\r\nposy=700\r\nrayon=400\r\ninter=120\r\n}\r\n");
  EXPECT_EQ(binaire(*f), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2000, 1},
                                                                             {2001, 336},
                                                                             {2002, -1440},
                                                                             {2003, 700},
                                                                             {2005, 400},
                                                                             {2006, 120},
                                                                             {2007, 1},
                                                                             {2008, 200},
                                                                             {2009, 0x281EC8},
                                                                             // the pen, then the name "?" (length, letters)
                                                                             {2010, 0xFF0000},
                                                                             {2011, 1},
                                                                             {2011, '?'},
                                                                             {2000, 0}}));
  EXPECT_EQ(xml(*f),
            "<formdisk>\r\n<Rectangle>\r\n<left>\r\n-1960\r\n</left>\r\n<top>\r\n180\r\n</top>\r\n<right>\r\n-920\r\n"
            "</right>\r\n<bottom>\r\n1220\r\n</bottom>\r\n</Rectangle>\r\n<x>\r\n-1440\r\n</x>\r\n<y>\r\n700\r\n</y>\r\n"
            "<rayon>\r\n400\r\n</rayon>\r\n<rayon_interieur>\r\n120\r\n</rayon_interieur>\r\n<disque>\r\ntrue\r\n"
            "</disque>\r\n</formdisk>\r\n");
  // One flag turns the disk into a torus. The text keyword, the value of tag 2007 and the XML
  // element all follow it; in the binary record that tag is entry 6, after 2000, 2001, 2002, 2003,
  // 2005 and 2006.
  f->bool_disque = false;
  EXPECT_EQ(bloc(f.get()).rfind("formtore{\r\n", 0), 0u);
  EXPECT_EQ(binaire(*f)[6], std::make_pair(2007, 0));
  EXPECT_NE(xml(*f).find("<disque>\r\nfalse\r\n</disque>"), std::string::npos);
}

// Checks where the block of typed variables goes in the text record: after the frame and before
// the colours. The second half writes a single key through Export_ato_data, where the value 30
// with the key number 663 gives one line with one equals sign.
TEST_F(Figures, TypedVariablesFollowTheRectangleAndKeysKeepOneEqualsSign) {
  std::unique_ptr<tformedk> f(disque());
  f->ses_variables->insert(new Tvar_nom_qualite_libeler("Marque", "A", 0, ""));
  const std::string t = bloc(f.get());
  const std::size_t rect = t.find("rect="), variables = t.find("Variables {"), couleur = t.find("colorRGB");
  // The positions are compared as unsigned numbers and npos is the largest of them, so a missing
  // rect= fails this line and a missing variables block fails the next one.
  EXPECT_LT(rect, variables);
  EXPECT_LT(variables, couleur);
  TMemoryStream s;
  f->Export_ato_data(&s, 30, 663);
  EXPECT_EQ(contenu(s), "angle=30\r\n");
}

TEST_F(Figures, TheXmlOfADrawingHoldingEveryKindIsWellFormed) {
  REQUIRE_TOOL("xmllint");
  tcol_plan plan;
  // The qualified call runs metalist's insert itself, whatever TCalque may define under that name.
  // The shapes are handed over as raw pointers and nothing in the test deletes them.
  for (const Sorte& s : sortes()) plan.calque(0)->metalist::insert(s.faire());
  TMemoryStream flux;
  plan.out_xml(&flux);
  const std::string doc = contenu(flux);
  // A shape that wrote nothing would still leave a well-formed document, so each keyword is looked
  // for before xmllint judges the syntax.
  for (const Sorte& s : sortes()) EXPECT_NE(doc.find("<" + std::string(s.mot_cle) + ">"), std::string::npos);
  test_support::TempFolder dossier("tformedk");
  const std::string fichier = dossier.path() + "/dessin.xml";
  {
    std::FILE* f = std::fopen(fichier.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(doc.data(), 1, doc.size(), f);
    // Closing flushes the buffered text, which has to be on disk before xmllint opens the file as
    // a separate process.
    std::fclose(f);
  }
  std::string log;
  EXPECT_EQ(test_support::lancer({"xmllint", "--noout", fichier}, &log), 0) << log;
}

// ---- geometry --------------------------------------------------------------------------

TEST_F(Figures, CreationAndTheFrame) {
  tformedk f(1000, 2000, 300, 100, true);
  EXPECT_EQ(cotes(f.rect), (std::vector<int>{700, 1700, 1300, 2300}));
  f.calcul();
  EXPECT_EQ(cotes(f.rect), (std::vector<int>{600, 1600, 1400, 2400}));
  // Create_xy halves the radius it is given in whole numbers, rounding towards zero: 301 gives 150
  // and -301 gives -150. The frame it returns spans the full 301 on each side, which is neither r
  // nor r + r2.
  std::unique_ptr<tformedk> a(tformedk::Create_xy(0, 0, 301, true)), b(tformedk::Create_xy(0, 0, -301, false));
  EXPECT_EQ(a->r, 150);
  EXPECT_EQ(a->r2, 301);
  EXPECT_EQ(cotes(a->rect), (std::vector<int>{-301, -301, 301, 301}));
  EXPECT_EQ(b->r, -150);
  EXPECT_FALSE(b->view_progress);
}

// Walks one torus through a resize drag, two rotations, a move and hit tests. The steps share the
// object, so each block starts from the position the previous one left.
TEST_F(Figures, ResizeRotationMoveAndHits) {
  tformedk f(1000, 2000, 300, 100, false);
  f.calcul();
  tresize t;
  // Scaling is about the origin: the centre (1000, 2000) goes to (2000, 1000). Both radii take the
  // horizontal factor, 300 x 2 = 600 and 100 x 2 = 200, so the figure stays round when the two
  // factors differ.
  t.pourx = 2, t.poury = 0.5;
  t.pt_depart = TPoint{0, 0}, t.pt_fin = TPoint{0, 0};
  f.Preparer_un_redimmensionnement();
  f.resize(t);
  EXPECT_EQ(f.r, 600);
  EXPECT_EQ(f.r2, 200);
  EXPECT_EQ(f.x, 2000);
  EXPECT_EQ(f.y, 1000);
  // Every step starts from the drag's start; the end puts it back for the
  // last resize.
  f.Preparer_un_redimmensionnement();
  EXPECT_EQ(f.r, 300);
  // Ends the drag by restoring the starting values and clearing af_clone_effectuer. The x of 1000
  // read next is the value before any scaling.
  f.Finalisation_du_redimmensionnement();
  EXPECT_EQ(f.x, 1000);
  EXPECT_FALSE(f.af_clone_effectuer);

  // Turning about its own centre leaves a torus as it was, and the method reports that with false.
  EXPECT_FALSE(f.do_rotation(1000, 2000, 1.0, false, false));
  EXPECT_EQ(f.x, 1000);
  EXPECT_EQ(f.y, 2000);
  // The offset from the pivot is (1000, 0). A quarter turn makes it (0, -1000), because y grows
  // downwards and a positive angle turns upwards on screen: the centre lands on (0, 1000).
  f.do_rotation(0, 2000, std::numbers::pi / 2, false, false);
  EXPECT_EQ(f.x, 0);
  EXPECT_EQ(f.y, 1000);

  f.deplace(100, 50);
  EXPECT_EQ(f.x, 100);
  EXPECT_EQ(f.y, 1050);
  // Receives the distance from the centre on a hit. The limit r + r2 = 400 is included and 401 is
  // out, and the hole of the torus counts as part of the shape.
  double d = 0;
  EXPECT_TRUE(f.Is_selection(TPoint{100 + 400, 1050}, d));  // exactly r + r2
  EXPECT_DOUBLE_EQ(d, 400.0);
  EXPECT_TRUE(f.Is_selection(TPoint{100, 1050}, d));  // the hole of a torus
  EXPECT_FALSE(f.Is_selection(TPoint{100 + 401, 1050}, d));
  EXPECT_TRUE(f.Is_a_digit_kind_forme());
  EXPECT_TRUE(f.Contain_digitales_formes(nullptr));
}

// Clones each kind through the base pointer. typeid on the dereferenced pointers compares the
// dynamic types, so a kind that inherited Clone without overriding it would come back as its base
// and fail. Equal text records then cover each field the record writes, and the name is checked
// apart.
TEST_F(Figures, ACopyKeepsTheKindAndEveryField) {
  for (const Sorte& s : sortes()) {
    SCOPED_TRACE(s.nom);
    std::unique_ptr<tformedk> f(s.faire());
    f->transparent = 99;
    f->set_name("Copiée");
    std::unique_ptr<node> c(f->Clone());
    EXPECT_EQ(typeid(*c), typeid(*f));
    EXPECT_EQ(bloc(c.get()), bloc(f.get()));
    EXPECT_EQ(std::string(static_cast<tformedk*>(c.get())->name), "Copiée");
  }
}

// The tree's texts depend on the global display unit, so the test fixes it to twips and puts the
// former value back at the end. The last argument of Tree_enum comes back as the number in front
// of the node's text, here 3.
TEST_F(Figures, PropertyTree) {
  const auto unite = unite_affichage;
  unite_affichage = TCorrd_Twips;
  tformedk f(1440, -720, 600, 100, true);
  Tarbre_memoire arbre;
  f.Tree_enum(nullptr, &arbre, nullptr, false, 5, true, 3);
  ASSERT_EQ(arbre.racine.enfants.size(), 1u);
  Tarbre_memoire::Entree* n = arbre.racine.enfants[0].get();
  EXPECT_EQ(n->texte, "3 formdisk");
  EXPECT_TRUE(n->deplie);
  const std::vector<std::string> t = arbre.textes(n);
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[0].rfind("Coordonnés : 1440 -720", 0), 0u);
  EXPECT_EQ(t[1].rfind("Rayon de cette sphère =  600", 0), 0u);
  // pi x 600 x 600 = 1 130 973: the half-width of 100 plays no part in the surface shown.
  EXPECT_EQ(t[2].rfind("Surface = 1 130 973", 0), 0u);  // pi r^2 of the centre line
  unite_affichage = unite;
}

// ---- renderers -----------------------------------------------------------------------------

// The own renderer's canvas, white.
struct Toile_zorid {
  Tdbbitmap b;
  Toile_zorid(int w, int h) : b(nullptr, w, h) { b.fill_all(RGB(255, 255, 255)); }
  // Copies the bitmap into the surface type that expect_golden takes. The byte order changes on
  // the way: a colour reference keeps red in its low byte, a surface pixel is 0xRRGGBB. Each call
  // builds a new copy, so later drawing does not show in an earlier one.
  std::unique_ptr<platform::Surface> surface() const {
    auto s = std::make_unique<platform::Surface>(b.W, b.H);
    for (int y = 0; y < b.H; ++y)
      for (int x = 0; x < b.W; ++x) {
        const COLORREF c = b.Getpixel(x, y);
        s->set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
      }
    return s;
  }
};

// Owns the canvases of one drawing, one per renderer, and moves them out of rendre. A test that
// needs another opacity fills the members itself; a member it does not fill stays null.
struct Rendus {
  std::unique_ptr<test_support::Toile> gdi, gdiplus;
  std::unique_ptr<Toile_zorid> zorid;
};

// The three renderers of one shape on w x h canvases, one twip a pixel.
Rendus rendre(tformedk& f, int w, int h, COLORREF fond = RGB(255, 255, 255)) {
  Rendus r;
  // Overwrites the opacity of the caller's shape and leaves it so. A test of half transparency
  // must set transparent after this call and draw directly, since passing through here again would
  // make the shape opaque.
  f.transparent = 255;
  TRect tout{0, 0, w, h};
  r.gdi = std::make_unique<test_support::Toile>(w, h, fond);
  f.paint(r.gdi->dc(), &tout);
  test_support::ToileOptions o;
  // Two canvases start from the same background but are built differently: GDI+ needs options that
  // ask for a smoothed graphics object, which rozo receives next to the device context.
  o.fond = fond;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  r.gdiplus = std::make_unique<test_support::Toile>(w, h, o);
  f.rozo(nullptr, r.gdiplus->dc(), r.gdiplus->g(), &tout, 1.0f, false, 0);
  r.zorid = std::make_unique<Toile_zorid>(w, h);
  r.zorid->b.fill_all(fond);
  // A global offset that the own renderer's drawing shares with the rest of the program. It is
  // reset before the call so that pixel (0, 0) of the bitmap matches the shape's origin whatever
  // an earlier test left there.
  origine_pixel = TPoint{0, 0};
  f.Zorid(&r.zorid->b, nullptr, 1.0, &tout, &tout);
  return r;
}

// Draws once and compares the three pictures with files named after nom and the renderer. The
// surface made from the own renderer's bitmap is a temporary, which lives until the comparison on
// that line is over.
void golden3(tformedk& f, int w, int h, const std::string& nom) {
  Rendus r = rendre(f, w, h);
  test_support::expect_golden(r.gdi->surface(), "model/tformedk_" + nom + "_gdi");
  test_support::expect_golden(r.gdiplus->surface(), "model/tformedk_" + nom + "_gdiplus",
                              test_support::antialiased(2, 2, w, h));
  test_support::expect_golden(*r.zorid->surface(), "model/tformedk_" + nom + "_zorid",
                              test_support::antialiased(2, 2, w, h));
}

TEST_F(Figures, GoldensOfTheDiskAndTheTorus) {  // golden3 sets the opacity
  tformedk d(24, 24, 12, 8, true);
  d.brush1.lbColor = RGB(200, 40, 20);
  golden3(d, 48, 48, "disque");
  d.bool_disque = false;
  golden3(d, 48, 48, "tore");
}

// Draws with paint alone, so the shape keeps its default opacity. Code 13 gives the plain mean of
// fill and background, (200 + 100) / 2 = 150. Codes 0 and 1 give the same darker 22, which pins
// down that 0 is treated like 1.
TEST_F(Figures, GdiHalfStrengthAndTheRasterCode) {
  // A fill red of 200 over a background red of 100.
  for (const auto& [rop, rouge] : std::vector<std::pair<int, int>>{{0, 22}, {1, 22}, {13, 150}}) {
    SCOPED_TRACE(rop);
    tformedk f(10, 10, 6, 2, true);
    f.brush1.lbColor = RGB(200, 0, 0);
    f.rop2 = rop;
    test_support::Toile t(20, 20, RGB(100, 0, 0));
    TRect tout{0, 0, 20, 20};
    f.paint(t.dc(), &tout);
    EXPECT_EQ(GetRValue(t.at(10, 10)), rouge);
  }
}

TEST_F(Figures, ATorusInnerHalfIsHeldToTheChannelRange) {
  // At d = r - r2 the weights are 2 and -1: 2 x 200 - 100 would wrap.
  tformedk f(20, 20, 10, 5, false);
  f.brush1.lbColor = RGB(200, 200, 200);
  Rendus r = rendre(f, 40, 40, RGB(100, 100, 100));
  // Pixel (25, 20) lies 5 from the centre, exactly r - r2 = 10 - 5. The weighted sum is 2 x 200 -
  // 100 = 300, above a byte; wrapped it would read 44, held it reads 255. GDI then averages: (255
  // + 100) / 2 = 177 in whole numbers.
  EXPECT_EQ(GetRValue(r.zorid->b.Getpixel(25, 20)), 255);
  EXPECT_EQ(GetRValue(r.gdi->at(25, 20)), 177);  // held to 255, then the mean with 100
  EXPECT_EQ(r.gdiplus->at(0, 0), RGB(100, 100, 100));
}

// With a half-width of 0 the renderers differ, and the test records how: the own renderer leaves
// the canvas alone while GDI and GDI+ still fill the inside. The loop after it makes no claim
// about pixels; it requires that calcul and the three drawings return for negative, zero and huge
// radii.
TEST_F(Figures, AHalfWidthOfNoPixelAndBadRadii) {
  tformedk f(20, 20, 10, 0, true);
  f.brush1.lbColor = RGB(0, 0, 0);
  Rendus r = rendre(f, 40, 40);
  EXPECT_EQ(r.zorid->b.Getpixel(20, 20), RGB(255, 255, 255));  // nothing at all
  EXPECT_NE(r.gdi->at(20, 20), RGB(255, 255, 255));            // the inside
  EXPECT_NE(r.gdiplus->at(20, 20), RGB(255, 255, 255));
  for (const auto& [rayon, inter] : std::vector<std::pair<int, int>>{{-50, 10}, {10, -50}, {0, 0}, {2000000000, 5}}) {
    SCOPED_TRACE(rayon);
    tformedk g(20, 20, rayon, inter, true);
    g.calcul();
    rendre(g, 40, 40);
  }
}

// The own renderer can be asked for a part of the picture through its last rectangle. Drawing in
// slices must give the same pixels as one pass, so nothing in the shading may be counted from the
// top of a slice.
TEST_F(Figures, OneBandGivesThePixelsOfAllBands) {
  tformedk f(30, 30, 20, 9, false);
  f.brush1.lbColor = RGB(10, 120, 240);
  Toile_zorid un(60, 60), bandes(60, 60);
  origine_pixel = TPoint{0, 0};
  TRect tout{0, 0, 60, 60};
  f.Zorid(&un.b, nullptr, 1.0, &tout, &tout);
  for (int haut = 0; haut < 60; haut += 7) {
    // Slices of 7 rows do not divide 60: the last starts at 56 and is cut to 4 rows by the min, so
    // a short final slice is tested too.
    TRect bande{0, haut, 60, std::min(60, haut + 7)};
    f.Zorid(&bandes.b, nullptr, 1.0, &tout, &bande);
  }
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(un.b.Getpixel(x, y), bandes.b.Getpixel(x, y)) << x << "," << y;
}

TEST_F(Figures, TheSelectionDrawsOneCircleForADiskAndTwoForATorus) {
  for (bool plein : {true, false}) {
    tformedk f(30, 30, 20, 6, plein);
    f.calcul();
    test_support::Toile t(60, 60);
    f.Paint_selection(t.dc(), enum_outils{}, false);
    // On the horizontal through the centre, inside the outer circle: the
    // inner circle of a torus crosses it at x = 16.
    int encre = 0;
    // The torus has r = 20 and r2 = 6, so its inner circle meets this row at 30 - 14 = 16 and its
    // outer one at 30 - 26 = 4. Scanning 12 to 20 sees the first and leaves out the second; a disk
    // must leave the stretch white.
    for (int x = 12; x <= 20; ++x) encre += t.at(x, 30) != RGB(255, 255, 255);
    EXPECT_EQ(encre > 0, !plein);
  }
}

}  // namespace

namespace {

// ---- ring, ray star, spiral ------------------------------------------------------------------

TEST_F(Figures, NewRingsStarsAndSpirals) {
  Tformedkanneau a(0, 0, 100, 20);
  EXPECT_EQ(a.transparent, 128);
  EXPECT_FALSE(a.bool_disque);
  tformedk_spirale s(0, 0, 100, 2, false);
  EXPECT_EQ(s.brush1.lbColor, RGB(255, 0, 0));
  EXPECT_EQ(s.r2, 0);
  tformedk_etoile e(0, 0, 100, 4, true);
  EXPECT_EQ(e.angulaire, 0);
  EXPECT_EQ(e.r2, 0);
  // Unlike the plain torus, a star has a direction: the turn of pi / 6 is added to angulaire as 30
  // whole degrees. The pivot lies away from the centre, so the centre moves as well.
  e.do_rotation(1000, 1000, std::numbers::pi / 6, false, false);
  EXPECT_EQ(e.angulaire, 30);
  EXPECT_NE(e.x, 0);
}

TEST_F(Figures, GoldensOfTheRingTheStarAndTheSpiral) {
  Tformedkanneau a(24, 24, 14, 6);
  a.brush1.lbColor = RGB(250, 200, 0);
  a.couleur_pinceau = RGB(0, 0, 200);
  golden3(a, 48, 48, "anneau");
  tformedk_etoile e(24, 24, 20, 5, false);
  e.brush1.lbColor = RGB(0, 90, 200);
  golden3(e, 48, 48, "etoile");
  tformedk_spirale s(24, 24, 20, 2, false);
  s.brush1.lbColor = RGB(255, 0, 0);
  golden3(s, 48, 48, "spirale");
  // Reuses the coloured spiral, so the second set of files differs by the one-colour mode and the
  // green fill it is drawn from.
  s.monochrome = true;
  s.brush1.lbColor = RGB(0, 128, 0);
  golden3(s, 48, 48, "spirale_mono");
}

// The ring runs from r - r2 = 12 to r + r2 = 28 and shades from the fill at the inside to the pen
// at the outside. Pure red and pure blue make the share of each colour readable in one channel.
TEST_F(Figures, RingShadesFromTheFillToThePenAndNeedsAWidth) {
  Tformedkanneau a(30, 30, 20, 8);
  a.brush1.lbColor = RGB(255, 0, 0);
  a.couleur_pinceau = RGB(0, 0, 255);
  Rendus r = rendre(a, 60, 60);
  // Inner edge (d = 12): the fill; near the outer edge (d = 27): mostly pen.
  EXPECT_EQ(r.zorid->b.Getpixel(42, 30), RGB(255, 0, 0));
  EXPECT_GT(GetBValue(r.zorid->b.Getpixel(57, 30)), 200);
  // The own renderer's gradient runs over squared distances: the middle
  // colour lies at the squared midpoint (d = 21.5), not at r.
  const COLORREF milieu = r.zorid->b.Getpixel(30 + 21, 30);
  // At 21 pixels the squared distance is 441, between 144 inside and 784 outside: (441 - 144) /
  // 640 = 0.46 of the way, which leaves red near 137. That is within 14 of the middle value 128;
  // the centre line at 20 would be redder.
  EXPECT_NEAR(GetRValue(milieu), 128, 14);
  EXPECT_EQ(r.gdi->at(30, 30), RGB(255, 255, 255));  // the hole
  // A ring without width has nothing to paint, in each of the three renderers. This differs from
  // the disk, which GDI and GDI+ fill at a half-width of 0.
  a.r2 = 0;
  Rendus vide = rendre(a, 60, 60);
  EXPECT_EQ(vide.gdi->encres(), 0);
  EXPECT_EQ(vide.gdiplus->encres(), 0);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(vide.zorid->b.Getpixel(x, y), RGB(255, 255, 255));
}

// Four sectors of 90 degrees each. Lightness is 1 in the middle of a sector, at 45, 135 and so on,
// and 0.5 on the borders between them. Turning the star by 45 degrees moves the middles onto the
// axes, which shows that angulaire is taken into account before the sector is found.
TEST_F(Figures, StarSectorsAreBrightestInTheirMiddles) {
  tformedk_etoile e(50, 50, 40, 4, false);
  for (double t : {45.0, 135.0, 225.0, 315.0}) EXPECT_DOUBLE_EQ(e.luminosite_du_secteur(t), 1.0) << t;
  for (double t : {0.0, 90.0, 180.0, 270.0}) EXPECT_DOUBLE_EQ(e.luminosite_du_secteur(t), 0.5) << t;
  e.angulaire = 45;
  for (double t : {0.0, 90.0, 180.0, 270.0}) EXPECT_DOUBLE_EQ(e.luminosite_du_secteur(t), 1.0) << t;
  // On the canvas: with angulaire 0, the diagonal is white, the axis is the
  // fill's lightness.
  e.angulaire = 0;
  e.brush1.lbColor = RGB(0, 0, 255);
  // Lightness 1 is white whatever the hue, and 0.5 is the pure colour for RGB(0, 0, 255). The
  // diagonal pixel is therefore white and the one on the axis pure blue.
  Rendus r = rendre(e, 100, 100);
  EXPECT_EQ(r.zorid->b.Getpixel(50 + 20, 50 - 20), RGB(255, 255, 255));
  EXPECT_EQ(r.zorid->b.Getpixel(50 + 30, 50), RGB(0, 0, 255));
  EXPECT_EQ(r.gdi->at(50 + 30, 50), RGB(0, 0, 255));
}

TEST_F(Figures, StarSegmentsShowWithTheSelectionOnly) {
  tformedk_etoile e(30, 30, 20, 3, true);
  e.couleur_pinceau = RGB(0, 0, 0);
  e.epaisseur = 1;
  // A white fill on a white canvas leaves no trace, so any ink found on the second canvas comes
  // from the lines the selection draws.
  e.brush1.lbColor = RGB(255, 255, 255);
  e.calcul();
  test_support::Toile peinte(60, 60), choisie(60, 60);
  TRect tout{0, 0, 60, 60};
  e.paint(peinte.dc(), &tout);
  EXPECT_EQ(peinte.encres(), 0);  // a white star
  e.Paint_selection(choisie.dc(), enum_outils{}, false);
  // Ten pixels right of the centre, well inside the radius of 20, where the spoke passes. With
  // afficher_les_segments at 0 the same pixel must no longer be black.
  EXPECT_EQ(choisie.at(40, 30), RGB(0, 0, 0));  // the spoke towards 0 degrees
  e.afficher_les_segments = 0;
  test_support::Toile sans(60, 60);
  e.Paint_selection(sans.dc(), enum_outils{}, false);
  EXPECT_NE(sans.at(40, 30), RGB(0, 0, 0));
}

TEST_F(Figures, SpiralHueAndTransparency) {
  tformedk_spirale s(0, 0, 100, 1, false);
  for (double t : {10.0, 90.0, 200.0, 359.0}) EXPECT_DOUBLE_EQ(s.teinte_de_la_spirale(50, t, 50), t);
  // The expected hues fit the angle scaled by the first argument over the third, wrapped at 360:
  // 200 x 100 / 50 = 400, which becomes 40. With equal arguments the angle comes back unchanged,
  // and the next line shows that a third argument of 0 gives 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(s.teinte_de_la_spirale(100, 200.0, 50), 40.0);
  EXPECT_DOUBLE_EQ(s.teinte_de_la_spirale(0, 0.0, 0), 0.0);
  tformedk_spirale t(30, 30, 20, 1, true);
  t.brush1.lbColor = RGB(0, 0, 0);
  Rendus opaque = rendre(t, 60, 60, RGB(255, 255, 255));
  const COLORREF plein = opaque.zorid->b.Getpixel(35, 30);
  // Set after rendre, which had forced 255. The three canvases are then filled by hand so that the
  // opacity of 128 survives.
  t.transparent = 128;
  Rendus demi;
  demi.zorid = std::make_unique<Toile_zorid>(60, 60);
  TRect tout{0, 0, 60, 60};
  t.Zorid(&demi.zorid->b, nullptr, 1.0, &tout, &tout);
  demi.gdi = std::make_unique<test_support::Toile>(60, 60);
  t.paint(demi.gdi->dc(), &tout);
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  demi.gdiplus = std::make_unique<test_support::Toile>(60, 60, o);
  t.rozo(nullptr, demi.gdiplus->dc(), demi.gdiplus->g(), &tout, 1.0f, false, 0);
  for (COLORREF c : {demi.zorid->b.Getpixel(35, 30), demi.gdi->at(35, 30), demi.gdiplus->at(35, 30)}) {
    // At 128 of 255 the result lies about halfway between the opaque colour and the white
    // background. The three renderers round differently, hence the margin of 3 levels.
    const int attendu = (GetRValue(plein) + 255) / 2;
    EXPECT_NEAR(GetRValue(c), attendu, 3);
  }
  EXPECT_EQ(opaque.gdi->at(35, 30), plein);
}

}  // namespace

namespace {

// ---- Phong hemisphere ----------------------------------------------------------------------

tformedk_demisphere* phong(bool fondu = true) {
  auto* h = new tformedk_demisphere(30, 30, 24, 60, 70, 40, false, false, false, false, false, fondu, 0);
  h->brush1.lbColor = RGB(30, 60, 160);
  h->couleur_pinceau = RGB(0, 0, 0);
  h->calcul();
  return h;
}

TEST_F(Figures, PhongHighlightAndGoldens) {
  std::unique_ptr<tformedk_demisphere> h(phong());
  // Both light angles at 90 degrees bring the highlight to the centre of the disk, where it can be
  // checked on a single point. The last argument of Teinte_du_point says whether the highlight is
  // wanted at all; without it the centre has the bare fill colour.
  h->angle_lumiere_horizontal = 90, h->angle_lumiere_vertical = 90, h->pourcent_phong = 30;
  EXPECT_EQ(h->Teinte_du_point(30, 30, 30, 30, 24, true), RGB(255, 255, 255));  // at the centre
  EXPECT_EQ(h->Teinte_du_point(30, 30, 30, 30, 24, false), RGB(30, 60, 160));
  h->pourcent_phong = 0;  // no highlight at all
  EXPECT_EQ(h->Teinte_du_point(30, 30, 30, 30, 24, true), RGB(30, 60, 160));
  // A fresh shape, because the one above has had its light and highlight changed. The options are
  // then switched on the same object between goldens, and avec_paralelle must go off again before
  // the circles are drawn.
  std::unique_ptr<tformedk_demisphere> d(phong());
  golden3(*d, 60, 60, "phong");
  d->avec_paralelle = true;
  golden3(*d, 60, 60, "phong_meridiens");
  d->avec_paralelle = false;
  d->avec_concentrique = true;
  d->avec_perturbation = true;
  golden3(*d, 60, 60, "phong_cercles");
}

// Records that the three renderers disagree when shading is off. The black background lets colour
// added by GDI be read directly, and the magenta pen tells axes drawn in the pen colour from axes
// drawn in fixed cyan.
TEST_F(Figures, PhongWithoutItsShading) {
  std::unique_ptr<tformedk_demisphere> h(phong(false));
  h->avec_des_axes = true;
  h->couleur_pinceau = RGB(255, 0, 255);
  Rendus r = rendre(*h, 60, 60, RGB(0, 0, 0));
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(r.zorid->b.Getpixel(x, y), RGB(0, 0, 0));  // nothing
  EXPECT_EQ(r.gdiplus->at(20, 40), RGB(30, 60, 160));  // the flat fill colour
  EXPECT_EQ(r.gdiplus->at(30, 40), RGB(255, 0, 255));  // its axes in the pen colour
  // GDI: the axes alone, cyan added to what lies beneath, fading outward.
  EXPECT_EQ(r.gdi->at(20, 40), RGB(0, 0, 0));
  EXPECT_EQ(r.gdi->at(30, 30), RGB(0, 255, 255));
  // This point lies on the vertical axis 20 pixels from the centre, near the rim at 24, so the
  // cyan must be weaker than at the centre but not yet gone.
  EXPECT_LT(GetGValue(r.gdi->at(30, 50)), 255);
  EXPECT_GT(GetGValue(r.gdi->at(30, 50)), 0);
}

TEST_F(Figures, PhongRedRaysRepeatAndDotsStayInside) {
  std::unique_ptr<tformedk_demisphere> h(phong(false));
  h->avec_des_lignes_rouges = true;
  // Two separate drawings of the same object. Their GDI pixels must be equal, so the red rays may
  // not change from one repaint to the next.
  Rendus a = rendre(*h, 60, 60, RGB(0, 0, 0)), b = rendre(*h, 60, 60, RGB(0, 0, 0));
  EXPECT_GT(a.gdi->encres(RGB(0, 0, 0)), 0);
  EXPECT_EQ(a.gdi->pixels(), b.gdi->pixels());
  h->avec_des_lignes_rouges = false;
  h->avec_effet_fondu = true;
  h->number_of_ramdom_pixel = 10;
  // With a black fill and no highlight the hemisphere itself is black, so a pixel of another
  // colour inside the circle belongs to a random dot.
  h->brush1.lbColor = RGB(0, 0, 0);
  h->pourcent_phong = 0;
  Rendus c = rendre(*h, 60, 60);
  int points = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool dehors = (x - 30) * (x - 30) + (y - 30) * (y - 30) > 24 * 24;
      if (dehors) ASSERT_EQ(c.gdi->at(x, y), RGB(255, 255, 255)) << x << "," << y;
      else points += c.gdi->at(x, y) != RGB(0, 0, 0);
    }
  EXPECT_GT(points, 0);
  // Ten dots were asked for, so the bound allows 16 pixels to each. Dots may overlap, which is why
  // no exact count is expected.
  EXPECT_LE(points, 160);
}

TEST_F(Figures, PhongBandWorkersGiveThePictureOfOneProcessor) {
  std::unique_ptr<tformedk_demisphere> h(phong());
  h->avec_paralelle = true;
  h->avec_des_axes = true;
  // dessin calls rozo itself and not rendre, so the opacity has to be set here.
  h->transparent = 255;
  auto dessin = [&] {
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    auto t = std::make_unique<test_support::Toile>(60, 60, o);
    TRect tout{0, 0, 60, 60};
    h->rozo(nullptr, t->dc(), t->g(), &tout, 1.0f, false, 0);
    return t->pixels();
  };
  const auto monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  trec_pref.bool_check_utilisation_monocoeur = 0;
  nombre_de_coeur_impose = 4;
  const auto quatre = dessin();
  // The list describes the latest split, so it is read right after the drawing it belongs to and
  // before the next one replaces it.
  EXPECT_EQ(bandes_de_la_derniere_repartition.size(), 4u);
  nombre_de_coeur_impose = 1;
  EXPECT_EQ(dessin(), quatre);
  nombre_de_coeur_impose = 4;
  // The single-processor preference wins over the imposed count of 4: the picture stays the same
  // and no split is recorded. Both globals are put back below, since later drawings read them too.
  trec_pref.bool_check_utilisation_monocoeur = -1;
  EXPECT_EQ(dessin(), quatre);
  EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
  trec_pref.bool_check_utilisation_monocoeur = monocoeur;
  nombre_de_coeur_impose = 0;
}

// The hemisphere, the tree and the moon carry their own name line: a name
// given by the user is written once, not a second time by the base lines.
TEST_F(Figures, AGivenNameIsWrittenOnceByTheKindsWithTheirOwnNameLine) {
  std::vector<std::unique_ptr<tformedk>> formes;
  formes.emplace_back(phong());
  formes.emplace_back(new tformedb_arbo(0, 0, 1200));
  formes.emplace_back(new tformedk_evolution_lune(0, 0, 100, 90, 0, 10));
  for (auto& f : formes) {
    SCOPED_TRACE(Mot_cle_du_genre(f->get_kid_name()));
    f->set_name("Boule");
    const std::string t = bloc(f.get());
    const std::size_t premier = t.find("name=\"Boule\"\r\n");
    ASSERT_NE(premier, std::string::npos) << t;
    // Looks for any second name line after the first, whatever its value, so a repeat with an
    // empty name would be caught as well.
    EXPECT_EQ(t.find("name=", premier + 1), std::string::npos) << t;
  }
}

TEST_F(Figures, PhongRecordsAndTree) {
  std::unique_ptr<tformedk_demisphere> h(phong());
  // An empty name still has to be written: as name="" in the text, and in the binary record as tag
  // 2011 with a length of 0 and no letters after it.
  h->set_name("");
  h->avec_perturbation = h->avec_concentrique = h->avec_paralelle = h->avec_des_lignes_rouges = h->avec_des_axes = true;
  h->number_of_ramdom_pixel = 3;
  const std::string t = bloc(h.get());
  EXPECT_NE(t.find("inter=0\r\nname=\"\"\r\nNumber of random pixel=3\r\nlight_hori=60\r\nlight_verti=70\r\n"
                   "phong_size=40\r\ndisturb=1\r\naround=1\r\nparallel=1\r\nRed lines=1\r\nWith axis=1\r\n"
                   "With fade=1\r\n}\r\n"),
            std::string::npos)
      << t;
  const auto b = binaire(*h);
  // Skips the nine entries common to the digital shapes, 2000 to 2009 with 2004 unused, so the
  // comparison starts at the pen colour 2010. The hemisphere's own tags follow from 2401.
  std::vector<std::pair<std::int32_t, std::int32_t>> propres(b.begin() + 9, b.end());
  EXPECT_EQ(propres, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2010, 0}, {2011, 0}, {2401, 60}, {2402, 70}, {2403, 40},
                                                                          {2404, 1}, {2405, 1}, {2406, 1},
                                                                          {2407, 1}, {2408, 1}, {2409, 1},
                                                                          {2410, 3}, {2000, 0}}));
  const std::string x = xml(*h);
  EXPECT_NE(x.find("<avec_des_axes>\r\ntrue\r\n</avec_des_axes>\r\n</formphong>"), std::string::npos) << x;
  // The XML record is narrower than the text one: the fade and the number of random dots are left
  // out, and this keeps it so.
  EXPECT_EQ(x.find("fondu"), std::string::npos);
  EXPECT_EQ(x.find("random"), std::string::npos);

  const auto unite = unite_affichage;
  unite_affichage = TCorrd_Twips;
  Tarbre_memoire arbre;
  h->Tree_enum(nullptr, &arbre, nullptr, false, 0, false, 2);
  // The hemisphere adds one node of its own at the root, and the kind, surface and volume hang
  // below it. The moon, by contrast, puts its lines straight at the root.
  ASSERT_EQ(arbre.racine.enfants.size(), 1u);
  Tarbre_memoire::Entree* digitale = arbre.racine.enfants[0].get();
  EXPECT_EQ(digitale->texte, "2 Une forme digitale");
  const std::vector<std::string> t2 = arbre.textes(digitale);
  ASSERT_EQ(t2.size(), 3u);
  EXPECT_EQ(t2[0], "2 formphong");
  EXPECT_EQ(t2[1].rfind("Surface de cette sphère = ", 0), 0u);
  EXPECT_EQ(t2[2].rfind("Volume de cette sphère = ", 0), 0u);
  unite_affichage = unite;
}

TEST_F(Figures, PhongSvgRadiusAndRsvg) {
  test_support::TempFolder dossier("tformedk");
  const std::string f = dossier.path() + "/phong.svg";
  tformedk_demisphere h(1440, 1440, 1440, 90, 90, 30, false, false, false, false, false, true, 0);
  h.brush1.lbColor = RGB(0, 0, 255);
  h.calcul();
  // A global of the SVG export. At -1 the hemisphere is written as a stack of circles, one for
  // each twip of radius; the test puts it back to -1 when it ends.
  rec_svg.phong_multiple = -1;
  {
    // The inner block destroys the stream before the file is read back, and before rsvg-convert
    // opens it.
    TInkscapeStream s(f);
    s.Ecrire("<svg xmlns=\"http://www.w3.org/2000/svg\" "
             "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" width=\"508\" height=\"508\">\r\n");
    h.save_inkscape_svg(&s);
    s.Ecrire("</svg>\r\n");
  }
  const std::string texte = test_support::lire(f);
  // One circle a twip of radius, the outermost of radius 254 in the fill
  // colour: about 260 bytes a circle.
  std::size_t cercles = 0;
  // Each search starts one character after the last hit, so each opening tag is counted once. 1440
  // twips of radius give 1440 circles, and the same 1440 twips are 254 units in the file.
  for (std::size_t p = texte.find("<path"); p != std::string::npos; p = texte.find("<path", p + 1)) ++cercles;
  EXPECT_EQ(cercles, 1440u);
  EXPECT_NE(texte.find("<g>\r\n<path\r\n\tsodipodi:cx=\"254\"\r\n\tsodipodi:cy=\"254\"\r\n\tsodipodi:rx=\"254\"\r\n"
                       "\tsodipodi:ry=\"254\"\r\n\td=\"m 508,254 a 254,254 0 1 1 -508,0 254 254 0 1 1 508,0 z\"\r\n"
                       "\tstyle=\"fill:#0000FF\" />\r\n"),
            std::string::npos);
  REQUIRE_TOOL("rsvg-convert");
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", dossier.path() + "/phong.png", f}, &sortie), 0) << sortie;
  rec_svg.phong_multiple = 0;
  TMemoryStream un;
  tformedk_demisphere::Exporter_un_cercle_en_svg(&un, 0, 0, 1440, RGB(255, 0, 0));
  EXPECT_NE(contenu(un).find("rx=\"254\""), std::string::npos);
  rec_svg.phong_multiple = -1;
}

TEST_F(Figures, PhongPovRayCapParsesAndRenders) {
  tcol_plan plan;
  auto* h = phong();
  // phong() had already called calcul for a radius of 24, so the frame has to be computed again
  // after the geometry is replaced.
  h->r = 1440, h->x = 2000, h->y = 2000;
  h->calcul();
  plan.calque(0)->metalist::insert(h);
  test_support::TempFolder dossier("tformedk");
  const std::string f = dossier.path() + "/phong.pov";
  {
    TpovStream pov(f);
    plan.Export_Image_POV(nullptr, &pov);
  }
  const std::string texte = test_support::lire(f);
  EXPECT_EQ(texte.find("rgb<1,0,0>"), std::string::npos);  // the facets take the fill colour
  REQUIRE_TOOL("povray");
  std::string sortie;
  // Exit status 0 means that POV-Ray parsed the scene and rendered it. -D keeps it from opening a
  // window and the small size keeps the run short; the picture itself is not compared.
  EXPECT_EQ(test_support::lancer({"povray", "+I" + f, "+O" + dossier.path() + "/phong.png", "+W64", "+H48", "-D", "-GA"},
                                 &sortie, dossier.path()),
            0)
      << sortie;
}

}  // namespace

namespace {

// ---- moon phases ----------------------------------------------------------------------------

std::unique_ptr<tformedk_evolution_lune> lune(std::int32_t phase, std::int32_t fondu = 0) {
  auto l = std::make_unique<tformedk_evolution_lune>(50, 50, 40, phase, 0, fondu);
  l->option_lune_scanner = false;
  l->transparent = 255;
  l->calcul();
  return l;
}

TEST_F(Figures, MoonDefaultsAndItsPicture) {
  tformedk_evolution_lune l(0, 0, 100, 90, 0, 10);
  EXPECT_EQ(l.rotation, 90);
  EXPECT_EQ(l.brush1.lbColor, RGB(255, 255, 0));
  EXPECT_EQ(l.couleur_pinceau, RGB(0, 0, 255));
  EXPECT_EQ(l.r2, 0);
  EXPECT_FALSE(l.bool_disque);
  ASSERT_NE(l.un_bitmap_lune, nullptr);  // the resource "MOON"
  EXPECT_EQ(l.un_bitmap_terre, nullptr);
  EXPECT_GT(l.abitmap_lune->Width(), 0);
  // The text record ends with the orientation and the seven switches.
  EXPECT_TRUE(bloc(&l).ends_with("phase=90\r\nvertic=0\r\nfade=10\r\nOrientation de la lune=90\r\nbyzance=0\r\n"
                                 "scanner=0\r\ncolor=0\r\ndark=0\r\nsimuler=0\r\nAbstrait=0\r\nTerre=0\r\n}\r\n"));
  EXPECT_EQ(xml(l).find("rotation"), std::string::npos);
  EXPECT_EQ(xml(l).find("Orientation"), std::string::npos);
  std::vector<std::int32_t> pas;
  for (int i = 0; i < 20; ++i) {
    l.Animation();
    pas.push_back(l.rotation);
  }
  // Each call adds 5 degrees and the turn is taken modulo 180: from 90 it takes 17 steps to reach
  // 175, and the next one gives 0, so 180 itself does not appear.
  EXPECT_EQ(pas, (std::vector<std::int32_t>{95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165,
                                            170, 175, 0, 5, 10}));
  l.option_abstrait = true;
  l.couleur_pinceau = RGB(1, 2, 3);
  std::unique_ptr<node> c(l.Clone());
  EXPECT_TRUE(static_cast<tformedk_evolution_lune*>(c.get())->option_abstrait);
  EXPECT_EQ(bloc(c.get()), bloc(&l));
  // The copy must hold its own moon picture. Two shapes sharing one pointer would both be
  // answerable for the same bitmap.
  EXPECT_NE(static_cast<tformedk_evolution_lune*>(c.get())->un_bitmap_lune, l.un_bitmap_lune);
}

TEST_F(Figures, MoonPhasesInFlatColours) {
  // New moon: the whole disk in the shadow colour; black when obscure.
  auto nouvelle = lune(0);
  Rendus r = rendre(*nouvelle, 100, 100);
  const COLORREF ombre = r.gdi->at(50, 50);
  EXPECT_EQ(ombre, r.gdi->at(80, 50));
  EXPECT_LT(GetRValue(ombre), 255);
  nouvelle->option_lune_total_obscure = true;
  EXPECT_EQ(rendre(*nouvelle, 100, 100).gdi->at(50, 50), RGB(0, 0, 0));
  // Full moon without fade: the fill colour everywhere.
  auto pleine = lune(180);
  Rendus p = rendre(*pleine, 100, 100);
  EXPECT_EQ(p.gdi->at(15, 50), RGB(255, 255, 0));
  EXPECT_EQ(p.gdiplus->at(15, 50), RGB(255, 255, 0));
  // phase 90 and -90 are mirror images about the vertical of the centre.
  auto a = lune(90, 20), b = lune(-90, 20);
  Rendus ra = rendre(*a, 100, 100), rb = rendre(*b, 100, 100);
  for (int y = 12; y < 90; y += 7)
    for (int x = 11; x < 50; x += 3) {
      // Column x of one phase is compared with column 100 - x of the other, the mirror about the
      // centre at 50. Whole pixels must match, so the shading may not round differently on the two
      // sides.
      ASSERT_EQ(ra.gdi->at(x, y), rb.gdi->at(100 - x, y)) << x << "," << y;
      ASSERT_EQ(ra.gdiplus->at(x, y), rb.gdiplus->at(100 - x, y)) << x << "," << y;
    }
  // The shadow's centre is 57 pixels right of the moon's: its edge crosses
  // the middle row at x = 67, and the fade (8 pixels) rises from it.
  EXPECT_LT(GetGValue(ra.gdi->at(62, 50)), GetGValue(ra.gdi->at(25, 50)));
  EXPECT_LT(GetGValue(ra.gdi->at(70, 50)), GetGValue(ra.gdi->at(62, 50)));
  golden3(*a, 100, 100, "lune");
}

TEST_F(Figures, MoonSwitches) {
  auto l = lune(90, 30);
  l->option_byzance = true;
  Rendus r = rendre(*l, 100, 100);
  // With byzance the fade starts white at the shadow's edge.
  EXPECT_GT(GetBValue(r.gdi->at(65, 50)), 200);
  EXPECT_EQ(GetBValue(r.gdi->at(40, 50)), 0);
  l->option_byzance = false;
  l->transparent = 128;
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  o.fond = RGB(0, 0, 255);
  test_support::Toile plus(100, 100, o), gdi(100, 100, RGB(0, 0, 255));
  TRect tout{0, 0, 100, 100};
  l->rozo(nullptr, plus.dc(), plus.g(), &tout, 1.0f, false, 0);
  l->paint(gdi.dc(), &tout);
  EXPECT_EQ(gdi.at(15, 50), RGB(255, 255, 0));          // GDI: opaque
  // Yellow has no blue and the background has 255. At alpha 128 there remains 255 x 127 / 255 =
  // 127, while GDI ignores the opacity and paints the plain yellow.
  EXPECT_NEAR(GetBValue(plus.at(15, 50)), 127, 2);      // GDI+: alpha 128
  l->option_simuler_sa_position = true;
  test_support::Toile rien(100, 100, o);
  l->rozo(nullptr, rien.dc(), rien.g(), &tout, 1.0f, false, 0);
  // encres is given the background colour, so it counts the pixels that differ from blue: with
  // this option on, rozo must leave the canvas as it was.
  EXPECT_EQ(rien.encres(RGB(0, 0, 255)), 0);
  // Picture mode with the dark switch: the shadowed part is not drawn.
  auto s = lune(90);
  s->option_lune_scanner = true;
  s->option_lune_total_obscure = true;
  Rendus i = rendre(*s, 100, 100, RGB(0, 255, 0));
  EXPECT_EQ(i.gdi->at(70, 50), RGB(0, 255, 0));
  EXPECT_NE(i.gdi->at(20, 50), RGB(0, 255, 0));
  EXPECT_EQ(i.gdiplus->at(70, 50), RGB(0, 255, 0));
}

TEST_F(Figures, MoonOwnRendererDrawsThePictureAloneAndSurvivesWhatIsMissing) {
  auto l = lune(0);
  Rendus r = rendre(*l, 100, 100);
  EXPECT_EQ(r.zorid->b.Getpixel(12, 12), RGB(0, 0, 0));  // the picture's black corner
  EXPECT_NE(r.zorid->b.Getpixel(50, 50), RGB(0, 0, 0));  // the phase plays no part
  auto grande = std::make_unique<tformedk_evolution_lune>(300, 300, 280, 0, 0, 0);  // 560 > 375 texels
  grande->transparent = 255;
  grande->calcul();
  Toile_zorid t(600, 600);
  TRect tout{0, 0, 600, 600};
  grande->Zorid(&t.b, nullptr, 1.0, &tout, &tout);
  // The row through the centre crosses the whole width of 560 pixels, from 20 to 580. Sampling it
  // shows that the small picture is stretched over the disk without leaving gaps.
  for (int x = 21; x < 580; x += 37) EXPECT_NE(t.b.Getpixel(x, 300), RGB(255, 255, 255)) << x;
  // No Earth picture beside the program: nothing drawn, nothing broken.
  auto terre = lune(90);
  terre->option_terre_scanner = true;
  terre->option_lune_scanner = true;
  Rendus sans = rendre(*terre, 100, 100);
  EXPECT_EQ(terre->un_bitmap_terre, nullptr);
  for (int y = 0; y < 100; y += 9)
    for (int x = 0; x < 100; x += 9) ASSERT_EQ(sans.zorid->b.Getpixel(x, y), RGB(255, 255, 255));
  // A moon of no radius draws nothing.
  auto rien = lune(90);
  rien->r = 0;
  rien->option_lune_scanner = true;
  // The radius is changed after lune() has built the shape, so the frame is brought down to
  // nothing as well before drawing.
  rien->calcul();
  Rendus z = rendre(*rien, 100, 100);
  EXPECT_EQ(z.gdi->encres(), 0);
  EXPECT_EQ(z.gdiplus->encres(), 0);
}

TEST_F(Figures, MoonPropertyTree) {
  const auto unite = unite_affichage;
  unite_affichage = TCorrd_Twips;
  auto l = lune(120, 15);
  l->vertical = -30;
  l->option_lune_scanner = true;
  l->option_abstrait = true;
  Tarbre_memoire arbre;
  l->Tree_enum(nullptr, &arbre, nullptr, false, 0, false, 7);
  const std::vector<std::string> t = arbre.textes(nullptr);
  // Five lines for the values, one for each switch that is on and the kind as the last line: 5 + 2
  // + 1 = 8. A switch that is off adds nothing, so the positions below depend on exactly two being
  // set.
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[0], "Rayon de cette lune =  40 Twips");
  EXPECT_EQ(t[2], "Phase de la lune = 120 °");
  EXPECT_EQ(t[3], "Déplacement vertical = -30");
  EXPECT_EQ(t[4], "Fondu = 15 %");
  EXPECT_EQ(t[5], "Scannée");
  EXPECT_EQ(t[6], "Abstrait");
  EXPECT_EQ(t[7], "7 formmoon");
  unite_affichage = unite;
}

}  // namespace

namespace {

// ---- nuclear orbits and helix ------------------------------------------------------------------

TEST_F(Figures, NuclearDefaultsRingsAndColours) {
  tformedk_nucleaire trois(0, 0, 1000, 3, true), quatre(0, 0, 1000, 4, false);
  EXPECT_DOUBLE_EQ(trois.angle_rotation, std::numbers::pi / 6);
  EXPECT_DOUBLE_EQ(quatre.angle_rotation, 0);
  EXPECT_EQ(trois.calcul_half(50, 50, 100, false), 50);
  // The two results fit R x cos(180 / N): cos 60 gives 50 for three divisions and cos 45 gives
  // 70.7, rounded to 71, for four.
  EXPECT_EQ(quatre.calcul_half(50, 50, 100, false), 71);
  // Each ring is half of the one before in whole numbers, 25 giving 12, and the series stops at 3.
  // Without infinite there is the outer ring alone.
  EXPECT_EQ(trois.Rayons_des_anneaux(100), (std::vector<std::int32_t>{100, 50, 25, 12, 6, 3}));
  trois.infinite = false;
  EXPECT_EQ(trois.Rayons_des_anneaux(100), (std::vector<std::int32_t>{100}));
  for (const auto& [fond, contraste] : std::vector<std::pair<COLORREF, COLORREF>>{
           {RGB(255, 0, 0), RGB(255, 255, 255)}, {RGB(255, 255, 0), RGB(0, 0, 0)}, {0xFF0000, 0x00FFFF}}) {
    // Colour references keep blue in the high byte: 0xFF0000 is blue and its contrast 0x00FFFF is
    // yellow.
    quatre.brush1.lbColor = fond;
    EXPECT_EQ(quatre.couleur_de_contraste(), contraste);
  }
  // Seven sectors of 51 whole degrees: a sliver from 357 to 360 starts an
  // eighth, in its border zone.
  tformedk_nucleaire sept(0, 0, 1000, 7, false);
  sept.brush1.lbColor = RGB(0, 0, 255);
  std::uint32_t c = 0;
  ASSERT_TRUE(sept.couleur_du_secteur(358.0, false, c));
  EXPECT_EQ(c, RGB(0, 0, 255));
  // 76 degrees is the middle of the second sector, which runs from 51 to 102, away from its border
  // zone. There the contrast colour shows, while the border zone above has the fill colour.
  ASSERT_TRUE(sept.couleur_du_secteur(51.0 + 25, false, c));
  EXPECT_EQ(c, sept.couleur_de_contraste());
  // A rotation spins the figure in place.
  trois.do_rotation(50000, 50000, std::numbers::pi / 2, false, false);
  EXPECT_EQ(trois.x, 0);
  // The default of 30 degrees for three divisions plus a turn of 90 gives 120, the value the text
  // record writes as angle. The centre stays although the pivot is far away.
  EXPECT_NEAR(trois.angle_rotation, std::numbers::pi * 2 / 3, 1e-12);
  EXPECT_NE(bloc(&trois).find("Division=3\r\nCible=0\r\nH\xE9lice=0\r\nangle=120\r\n}\r\n"), std::string::npos) << bloc(&trois);
}

TEST_F(Figures, NuclearGoldensAndTheHelixIgnoresTheTarget) {
  tformedk_nucleaire n(40, 40, 36, 3, true);
  n.brush1.lbColor = RGB(255, 200, 0);
  golden3(n, 80, 80, "nucleaire");
  n.helice = true;
  n.nb_division = 4;
  golden3(n, 80, 80, "helice");
  Rendus a = rendre(n, 80, 80);
  n.infinite = false;
  Rendus b = rendre(n, 80, 80);
  EXPECT_EQ(a.gdi->pixels(), b.gdi->pixels());
  EXPECT_EQ(a.gdiplus->pixels(), b.gdiplus->pixels());
  // GDI+ places the helix's picture at x / scale - R, the orbits' rings on
  // the whole pixel of the rounded centre: half a pixel moves the helix
  // only.
  auto gdiplus = [](tformedk_nucleaire& f, std::int32_t x) {
    f.x = x, f.y = 80;
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    auto t = std::make_unique<test_support::Toile>(80, 80, o);
    TRect tout{0, 0, 160, 160};
    f.rozo(nullptr, t->dc(), t->g(), &tout, 2.0f, false, 0);
    return t->pixels();
  };
  EXPECT_NE(gdiplus(n, 80), gdiplus(n, 81));
  n.helice = false;
  EXPECT_EQ(gdiplus(n, 80), gdiplus(n, 81));
}

TEST_F(Figures, NuclearAndHelixPovRayConesParseAndRender) {
  for (bool helice : {false, true}) {
    SCOPED_TRACE(helice);
    tcol_plan plan;
    auto* n = new tformedk_nucleaire(3000, 3000, 1440, 3, true);
    n->helice = helice;
    n->brush1.lbColor = RGB(0, 160, 255);
    n->transparent = 255;
    n->calcul();
    plan.calque(0)->metalist::insert(n);
    test_support::TempFolder dossier("tformedk");
    const std::string f = dossier.path() + "/nucleaire.pov";
    {
      TpovStream pov(f);
      plan.Export_Image_POV(nullptr, &pov);
    }
    const std::string texte = test_support::lire(f);
    std::size_t cones = 0;
    // Rings halve from 1440 through 720, 360, 180, 90, 45, 22 and 11 to 5. The ring at 5 has an
    // inner radius of 2 and is kept; the next one, at 2, would have 1 and ends the series. The
    // helix has no rings and writes one cone a sector.
    for (std::size_t p = texte.find("cone {"); p != std::string::npos; p = texte.find("cone {", p + 1)) ++cones;
    // A pair of cones a sector and a ring, rings of 1440 down to 5 twips
    // (nine, while the inner radius exceeds 1).
    EXPECT_EQ(cones, helice ? 3u : 3u * 2u * 9u);
    REQUIRE_TOOL("povray");
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"povray", "+I" + f, "+O" + dossier.path() + "/n.png", "+W64", "+H48", "-D", "-GA"},
                                   &sortie, dossier.path()),
              0)
        << sortie << texte;
  }
}

}  // namespace

namespace {

// ---- damaged values ------------------------------------------------------------------------------

TEST_F(Figures, BadRadiiDrawOrNotButNeverBreakAndStillWrite) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> rayons = {
      {-500, 40}, {0, 0}, {40, -500}, {2000000000, 5}, {5, 2000000000}, {-2000000000, -2000000000}};
  for (const Sorte& s : sortes())
    for (const auto& [r, r2] : rayons) {
      SCOPED_TRACE(std::string(s.nom) + " " + std::to_string(r) + " " + std::to_string(r2));
      std::unique_ptr<tformedk> f(s.faire());
      // Written straight into the fields, past whatever a constructor would do to them. The last
      // pair adds up to -4 000 000 000, which no longer fits 32 bits.
      f->x = 30, f->y = 30, f->r = r, f->r2 = r2;
      f->calcul();
      Rendus d = rendre(*f, 60, 60);
      test_support::Toile t(60, 60);
      f->Paint_selection(t.dc(), enum_outils{}, false);
      EXPECT_FALSE(bloc(f.get()).empty());
      EXPECT_FALSE(binaire(*f).empty());
      EXPECT_FALSE(xml(*f).empty());
    }
}

}  // namespace

// ---- rectangular shapes ----------------------------------------------------------------------

namespace {

TEST_F(Figures, RectangularShapesFollowTheirRectangle) {
  // A negative width means that the rectangle was drawn towards the left: the corner moves to 1000
  // - 400 = 600 and the width becomes 400. A negative height moves y in the same way, so width and
  // height are positive afterwards.
  tformedk_rect_inimitable f(1000, 1000, -400, 300);
  EXPECT_EQ(f.x, 600);
  EXPECT_EQ(f.y, 1000);
  EXPECT_EQ(f.l, 400);
  EXPECT_EQ(f.h, 300);
  EXPECT_EQ(cotes(f.rect), (std::vector<int>{600, 1000, 1000, 1300}));
  EXPECT_EQ(tformedk_rect_inimitable(0, 0, 100, -50).y, -50);

  // Left and top edges hit, right and bottom do not; a hit sets no distance.
  const struct {
    TPoint p;
    bool touche;
  } points[] = {{{600, 1000}, true}, {{999, 1299}, true}, {{1000, 1100}, false}, {{700, 1300}, false},
                {{599, 1100}, false}};
  for (const auto& c : points) {
    // Starts at a value that no hit returns. After a hit it must be 0 and after a miss still 7,
    // which proves that a miss leaves the caller's variable alone.
    double d = 7;
    EXPECT_EQ(f.Is_selection(c.p, d), c.touche) << c.p.x << "," << c.p.y;
    EXPECT_EQ(d, c.touche ? 0.0 : 7.0);
  }

  tresize t;
  t.pourx = 2, t.poury = 0.5;
  f.Preparer_un_redimmensionnement();
  f.resize(t);
  // Here each side takes its own factor, unlike the round shapes: 400 x 2 and 300 x 0.5. The
  // corner is scaled about the origin, from (600, 1000) to (1200, 500).
  EXPECT_EQ(f.l, 800);
  EXPECT_EQ(f.h, 150);
  EXPECT_EQ(cotes(f.rect), (std::vector<int>{1200, 500, 2000, 650}));
  f.Preparer_un_redimmensionnement();  // every step starts from the drag's start
  EXPECT_EQ(f.l, 400);
  f.resize(t);
  f.Finalisation_du_redimmensionnement();
  EXPECT_EQ(f.l, 400);
  EXPECT_EQ(f.x, 600);
  EXPECT_FALSE(f.af_clone_effectuer);

  // The corner stays at (600, 1000) and the height of 300 becomes 400, equal to the width.
  f.Transformer_cette_selection_en_forme_d_une_surface_carre();
  EXPECT_EQ(cotes(f.rect), (std::vector<int>{600, 1000, 1000, 1400}));
}

TEST_F(Figures, RectangularShapesWriteTheirSizeAndNoRadii) {
  tformedk_rect_inimitable f(1000, 1000, -400, 300);
  EXPECT_EQ(bloc(&f),
            "forminimitable{\r\nrect=600,1000,1000,1300\r\ncolorRGB=128,128,128\r\npencilRGB=0,0,0\r\n"
            "transparency=0\r\nposx=600\r\nposy=1000\r\nwidth=400\r\nheight=300\r\n}\r\n");
  auto b = binaire(f);
  ASSERT_GE(b.size(), 3u);
  // Counted from the end, where the last entry closes the record, so the test does not depend on
  // how many common entries come first.
  EXPECT_EQ(b[b.size() - 3], std::make_pair(2603, 400));
  EXPECT_EQ(b[b.size() - 2], std::make_pair(2604, 300));
  const std::string x = xml(f);
  EXPECT_NE(x.find("<l>\r\n400\r\n</l>\r\n<h>\r\n300\r\n</h>\r\n</forminimitable>"), std::string::npos);
  EXPECT_EQ(x.find("rayon"), std::string::npos);

  Tformedk_cadre_marin m(0, 0, 1000, 1000);
  const std::string t = bloc(&m);
  EXPECT_NE(t.find("height=1000\r\nHorizontal division=10\r\nVertical division=10\r\nborder size=283\r\n"
                   "color corner=255\r\ncolor mark=0\r\ncolor separation=16777215\r\n}\r\n"),
            std::string::npos)
      << t;
  b = binaire(m);
  // Leaves out the closing entry and takes the eight before it: the two sizes and the marine
  // frame's six own values. Colours are plain numbers here, 255 being red and 0xFFFFFF white.
  const std::vector<std::pair<std::int32_t, std::int32_t>> fin(b.end() - 9, b.end() - 1);
  EXPECT_EQ(fin, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                     {2603, 1000}, {2604, 1000}, {2801, 10}, {2802, 10}, {2803, 283}, {2804, 255}, {2805, 0},
                     {2806, 0xFFFFFF}}));
}

// The frame's pixels on one row, as written by the GDI renderer.
std::vector<bool> rangee_peinte(const test_support::Toile& t, int y, int w) {
  std::vector<bool> r;
  for (int x = 0; x < w; ++x) r.push_back(t.surface().get(x, y) != 0xFFFFFF);
  return r;
}

TEST_F(Figures, TubeFrameThicknessAndItsHollowInside) {
  // 25 x 300 pixels: 2 pixels thick; 5 x 5: 1 pixel. The inside stays white.
  const struct {
    int l, h, epaisseur;
  } cas[] = {{25, 300, 2}, {5, 5, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.l);
    tformedk_rect_inimitable f(10, 10, c.l, c.h);
    f.brush1.lbColor = RGB(0, 0, 255);
    Rendus r = rendre(f, c.l + 20, c.h + 20);
    // Lightness 1 at mid-thickness is white: the band's outer columns are not.
    const auto ligne = rangee_peinte(*r.gdi, 10 + c.h / 2, c.l + 20);
    // For the width of 25 these are columns 12 and 33, the edges of the tube towards the inside.
    // The loop below then requires columns 13 to 32 and the margins outside the rectangle to be
    // untouched.
    EXPECT_TRUE(ligne[10 + c.epaisseur]);
    EXPECT_TRUE(ligne[10 + c.l - c.epaisseur]);
    for (int x = 0; x < c.l + 20; ++x)
      if (x < 10 || (x > 10 + c.epaisseur && x < 10 + c.l - c.epaisseur) || x > 10 + c.l) EXPECT_FALSE(ligne[x]) << x;
    // The own renderer draws nothing of it.
    for (int y = 0; y < c.h + 20; ++y)
      for (int x = 0; x < c.l + 20; ++x) ASSERT_EQ(r.zorid->b.Getpixel(x, y), RGB(255, 255, 255));
  }
  tformedk_rect_inimitable g(4, 4, 40, 30);
  g.brush1.lbColor = RGB(0, 160, 60);
  Rendus r = rendre(g, 48, 38);
  test_support::expect_golden(r.gdi->surface(), "model/tformedk_cadre_tube_gdi");
  test_support::expect_golden(r.gdiplus->surface(), "model/tformedk_cadre_tube_gdiplus");
}

// The rectangle spans (10, 10) to (40, 30) and its bands lie outside, 5 pixels wide, so row 7 is
// in the top one. Three divisions of 10 pixels are sampled in their middles, at 15, 25 and 35.
TEST_F(Figures, MarineFrameBandsAlternateAndCornersShade) {
  Tformedk_cadre_marin m(10, 10, 30, 20);
  m.division_hori = 3;
  m.bordure = 5;
  m.Couleur_des_marques = RGB(0, 0, 0);
  m.Couleur_des_separation = RGB(0, 0, 255);
  Rendus r = rendre(m, 50, 40);
  const auto& s = r.gdi->surface();
  // Along the top band: marks, separation, marks (between the outlines).
  EXPECT_EQ(s.get(15, 7), 0x000000u);
  EXPECT_EQ(s.get(25, 7), 0x0000FFu);
  EXPECT_EQ(s.get(35, 7), 0x000000u);
  // Corner squares: the pure hue outside, white at the rectangle's corner.
  EXPECT_EQ(s.get(5, 5), 0xFF0000u);
  EXPECT_EQ(s.get(9, 9), 0xFFFFFFu);
  test_support::expect_golden(s, "model/tformedk_cadre_marin_gdi");

  // No division at all must not lead to a division by zero: the top band stays unpainted and the
  // corner squares, which do not depend on the count, are still drawn.
  m.division_hori = 0;
  Rendus z = rendre(m, 50, 40);
  EXPECT_EQ(z.gdi->surface().get(25, 7), 0xFFFFFFu);
  EXPECT_EQ(z.gdi->surface().get(5, 5), 0xFF0000u);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(z.zorid->b.Getpixel(x, y), RGB(255, 255, 255));
}

// The SVG export writes a marine frame as its picture: bands and corner
// squares lie outside its rectangle and are in the picture, where the
// screen draws them. Rendered by rsvg at the SVG's unit (254 a 1440 twips).
TEST_F(Figures, MarineFrameBandsAndCornersAreInTheSvgExport) {
  REQUIRE_TOOL("rsvg-convert");
  test_support::TempFolder dossier("tformedk");
  tcol_plan plan;
  auto* m = new Tformedk_cadre_marin(1440, 1440, 2880, 1440);
  m->bordure = 288;  // 50.8 units
  plan.calque(0)->metalist::insert(m);
  const std::string f = dossier.path() + "/marin.svg", png = dossier.path() + "/marin.png";
  // Exports the whole drawing and not the shape alone, so the test covers the choice of a picture
  // for this kind as well as its contents.
  plan.save_inkscape(nullptr, f, nullptr, false);
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"rsvg-convert", "-b", "white", "-o", png, f}, &sortie), 0) << sortie;
  platform::Surface page;
  ASSERT_TRUE(platform::read_png(png, page));
  auto rouge = [&](int x, int y) { return (page.get(x, y) >> 16) & 0xFF; };
  // Reads the blue byte. It is 255 on the white page and low on black marks, and also low on pure
  // red, so with rouge it tells the red corner from an empty one.
  auto gris = [&](int x, int y) { return page.get(x, y) & 0xFF; };
  // The rectangle is (254, 254)-(762, 508); the top band's first division
  // (marks, black) spans x 254..305 above y 254, the left band's y 254..279,
  // the top-left corner square
  // (203, 203)-(254, 254) is the pure red at its outer edge.
  EXPECT_LT(gris(280, 230), 60u) << "top band, first division";
  EXPECT_LT(gris(280, 530), 60u) << "bottom band, first division";
  EXPECT_LT(gris(230, 265), 60u) << "left band, first division";
  EXPECT_LT(gris(785, 265), 60u) << "right band, first division";
  EXPECT_GT(rouge(208, 208), 200u);
  EXPECT_LT(gris(208, 208), 80u) << "corner square, pure hue";
}

}  // namespace

// ---- mechanical profiles ---------------------------------------------------------------------

namespace {

std::uint32_t pixel(const Rendus& r, int x, int y) { return r.gdi->surface().get(x, y); }
// The surface's 0xRRGGBB of a colour reference.
std::uint32_t rvb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST_F(Figures, MechanicalProfilesPixels) {
  const COLORREF rouge = RGB(255, 0, 0);
  {  // Bulge 40 x 200: a dome at each end, white across the middle row.
    // The shape spans x 10 to 50 and y 10 to 210: its axis is column 30, its middle row 110, and
    // row 60 is a quarter of the way down. The sample points below are taken from these.
    tformedk_bomber_vertical b(10, 10, 40, 200);
    b.brush1.lbColor = rouge;
    Rendus r = rendre(b, 60, 220);
    EXPECT_EQ(pixel(r, 10, 10), 0xFFFFFFu);           // first row, away from the axis: untouched
    EXPECT_NE(pixel(r, 30, 11), 0xFFFFFFu);           // near the axis: the dome
    EXPECT_EQ(pixel(r, 30, 110), 0xFFFFFFu);          // the middle row is white
    EXPECT_EQ(pixel(r, 30, 60), 0xFF0000u);           // a quarter down: the pure colour
    EXPECT_EQ(r.zorid->b.Getpixel(30, 60), rouge);    // the own renderer draws the same
  }
  for (bool piston : {false, true}) {  // Arm and rod: black on the axis, the colour at the sides.
    SCOPED_TRACE(piston);
    // A base pointer lets one block test both profiles, which must give the same colours at the
    // two points checked.
    std::unique_ptr<tformedk_rect_inimitable> f;
    if (piston) f = std::make_unique<tformedk_piston_vertical>(10, 10, 40, 200);
    else f = std::make_unique<tformedk_bras_vertical>(10, 10, 40, 200);
    f->brush1.lbColor = rouge;
    Rendus r = rendre(*f, 60, 220);
    EXPECT_EQ(pixel(r, 30, 110), 0x000000u);
    EXPECT_EQ(pixel(r, 10, 110), 0xFF0000u);
  }
  {  // Bearing: a red one has a cyan body; top disc white at its centre, bottom black.
    // The discs are as wide as the shape, 40 pixels, so their centres lie 20 from each end: rows
    // 30 and 190. The body between them has the opposite hue of the fill, cyan for red.
    tformedk_palier_vertical p(10, 10, 40, 200);
    p.brush1.lbColor = rouge;
    Rendus r = rendre(p, 60, 220);
    EXPECT_EQ(pixel(r, 30, 110), 0x00FFFFu);
    EXPECT_EQ(pixel(r, 30, 30), 0xFFFFFFu);
    EXPECT_EQ(pixel(r, 30, 190), 0x000000u);
    EXPECT_EQ(pixel(r, 10, 10), 0xFF0000u);  // the square outside the disc: the fill colour
    // Half transparent: mixed about half and half with the white below.
    p.transparent = 128;
    test_support::Toile t(60, 220);
    TRect tout{0, 0, 60, 220};
    p.paint(t.dc(), &tout);
    // Cyan has no red and the white beneath has 255, so half opacity leaves 127 in red while green
    // and blue stay full. paint is called directly because rendre would force the shape opaque
    // again.
    EXPECT_EQ(t.surface().get(30, 110), rvb(RGB(127, 255, 255)));
  }
  {  // A horizontal bearing partly left of the window is drawn like any other.
    // The shape runs from x = -100 to 100. Column 20 lies in its body, left of the right-hand disc
    // that starts at 60, so colours must be counted from the shape's own edge and not from the
    // window's.
    tformedk_palier_horizontal p(-100, 10, 200, 40);
    p.brush1.lbColor = rouge;
    Rendus r = rendre(p, 60, 60);
    EXPECT_EQ(pixel(r, 20, 30), 0x00FFFFu);
  }
}

TEST_F(Figures, MechanicalOutlines) {
  // Calls the outline routine with device coordinates, with a hollow brush so that lines alone
  // appear. The former brush and pen are selected back before the canvas is returned; the stock
  // objects need no deletion.
  auto contour = [](tformedk_rect_inimitable& f, int w, int h) {
    auto t = std::make_unique<test_support::Toile>(w, h);
    HGDIOBJ ancien = SelectObject(t->dc(), GetStockObject(BLACK_PEN));
    HGDIOBJ brosse = SelectObject(t->dc(), GetStockObject(HOLLOW_BRUSH));
    TRect tout{0, 0, w, h};
    f.Affiche_paint(t->dc(), &tout, 10, 10, 10 + f.l, 10 + f.h);
    SelectObject(t->dc(), brosse);
    SelectObject(t->dc(), ancien);
    return t;
  };
  // At 50 by 50 the two end parts, each as long as the shape is wide, do not fit in the length,
  // and nothing is drawn.
  tformedk_piston_vertical large(0, 0, 50, 50);
  auto vide = contour(large, 80, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(vide->surface().get(x, y), 0xFFFFFFu);
  tformedk_piston_vertical p(0, 0, 40, 200);
  auto t = contour(p, 60, 220);
  EXPECT_EQ(t->surface().get(20, 50), 0x000000u);    // the row at y1 + 40
  EXPECT_EQ(t->surface().get(20, 170), 0x000000u);   // the row at y2 - 40
  EXPECT_EQ(t->surface().get(30, 11), 0xFF0000u);    // the red axis
  tformedk_bomber_vertical b(0, 0, 40, 200);
  auto h = contour(b, 60, 220);
  // The lines of the dome stand 1, 2, 4 and 7 pixels below the top at 10, so the gaps grow by one
  // each time. The lower end mirrors them upwards from 210, and row 13 checks that a gap is really
  // empty.
  for (int y : {11, 12, 14, 17, 209, 208, 206}) EXPECT_EQ(h->surface().get(25, y), 0x000000u) << y;
  EXPECT_EQ(h->surface().get(25, 13), 0xFFFFFFu);
  test_support::expect_golden(t->surface(), "model/tformedk_piston_contour");
}

TEST_F(Figures, GoldensOfTheMechanicalProfiles) {
  // Each entry pairs the stem of a golden's name with a maker of the shape. Upright pieces are 20
  // by 56 and lying ones 56 by 20, which is how the loop picks the canvas.
  const std::vector<std::pair<std::string, std::function<tformedk_rect_inimitable*()>>> pieces = {
      {"vbomb", [] { return new tformedk_bomber_vertical(4, 4, 20, 56); }},
      {"hbomb", [] { return new tformedk_bomber_horizontal(4, 4, 56, 20); }},
      {"varm", [] { return new tformedk_bras_vertical(4, 4, 20, 56); }},
      {"harm", [] { return new tformedk_bras_horizontal(4, 4, 56, 20); }},
      {"vpiston", [] { return new tformedk_piston_vertical(4, 4, 20, 56); }},
      {"hpiston", [] { return new tformedk_piston_horizontal(4, 4, 56, 20); }},
      {"vland", [] { return new tformedk_palier_vertical(4, 4, 20, 56); }},
      {"hland", [] { return new tformedk_palier_horizontal(4, 4, 56, 20); }},
  };
  for (const auto& [nom, faire] : pieces) {
    SCOPED_TRACE(nom);
    std::unique_ptr<tformedk_rect_inimitable> f(faire());
    f->brush1.lbColor = RGB(30, 90, 220);
    const bool h = f->l > f->h;
    Rendus r = rendre(*f, h ? 64 : 28, h ? 28 : 64);
    test_support::expect_golden(r.gdi->surface(), "model/tformedk_" + nom + "_gdi");
    // The own renderer writes the same pixels.
    test_support::expect_golden(*r.zorid->surface(), "model/tformedk_" + nom + "_gdi");
  }
}

}  // namespace

// ---- water drop -------------------------------------------------------------------------------

namespace {

TEST_F(Figures, WaterDropShapeAndRenderers) {
  // 100 pixels wide pointing down: the disc's centre 50 below the top, the
  // tip 136 below it; a rectangle 120 high cuts the point in GDI while the
  // own renderer draws the whole drop in a box 150 high.
  tformedk_goute_deau_inscrit g(0, 0, 100, 120, false, true);
  EXPECT_EQ(g.r2, 100);
  EXPECT_EQ(g.r, 50);
  // The direction of the drop has no influence on its default fill. The next line shows that the
  // version in every hue starts red.
  EXPECT_EQ(g.brush1.lbColor, tformedk_goute_deau_inscrit(0, 0, 100, 120, false, false).brush1.lbColor);
  EXPECT_EQ(tformedk_goute_deau_inscrit(0, 0, 100, 120, true, false).brush1.lbColor, 0x0000FFu);
  g.brush1.lbColor = RGB(0, 0, 255);
  std::uint32_t c = 0;
  EXPECT_TRUE(g.couleur_du_pixel(50, 50, 0, 0, 100, 200, g.brush1.lbColor, c));   // the disc's centre
  EXPECT_TRUE(g.couleur_du_pixel(50, 130, 0, 0, 100, 200, g.brush1.lbColor, c));  // just above the tip
  // The tip fits two arcs of radius r2 = 100 that meet on the axis sqrt(100 x 100 - 50 x 50) =
  // 86.6 below the disc's centre, close to row 136. Row 130 is still inside and 136 is out.
  EXPECT_FALSE(g.couleur_du_pixel(50, 136, 0, 0, 100, 200, g.brush1.lbColor, c));
  EXPECT_FALSE(g.couleur_du_pixel(5, 5, 0, 0, 100, 200, g.brush1.lbColor, c));  // outside the disc
  Rendus r = rendre(g, 110, 170);
  int gdi_bas = -1, zorid_bas = -1;
  // Keeps the last painted row of the axis for each renderer. GDI ends at the rectangle's 120 and
  // the own renderer goes on to 135, the row above the tip.
  for (int y = 0; y < 170; ++y) {
    if (r.gdi->surface().get(50, y) != 0xFFFFFFu) gdi_bas = y;
    if (r.zorid->b.Getpixel(50, y) != RGB(255, 255, 255)) zorid_bas = y;
  }
  EXPECT_EQ(gdi_bas, 120);
  EXPECT_EQ(zorid_bas, 135);
  // In one colour every pixel has the fill colour's hue.
  double H = 0, L = 0, S = 0;
  for (int y : {20, 60, 100}) {
    // Rebuilds a colour reference from the surface's 0xRRGGBB: red moves to the low byte, green
    // stays and blue moves up. Without the swap a blue drop would be read as red, with a hue of 0
    // and not 240.
    tcolorref_to_hls(r.gdi->surface().get(50, y) >> 16 | (r.gdi->surface().get(50, y) & 0xFF00) |
                         (r.gdi->surface().get(50, y) & 0xFF) << 16,
                     H, L, S);
    EXPECT_NEAR(H, 240, 1) << y;
  }
  // In every hue: straight above the centre hue 90 and lightness 0.75.
  g.multicolor = true;
  ASSERT_TRUE(g.couleur_du_pixel(50, 10, 0, 0, 100, 200, RGB(255, 0, 0), c));
  tcolorref_to_hls(c, H, L, S);
  // The hue is the direction seen from the disc's centre: 90 straight above and 0 to the right, so
  // the fill colour passed in has no effect here.
  EXPECT_NEAR(H, 90, 1);
  EXPECT_NEAR(L, 0.75, 0.01);
  ASSERT_TRUE(g.couleur_du_pixel(90, 50, 0, 0, 100, 200, RGB(255, 0, 0), c));
  tcolorref_to_hls(c, H, L, S);
  EXPECT_NEAR(H, 0, 1);
  g.multicolor = false;
  // The pictures compared were drawn before multicolor was switched on, so these files hold the
  // one-colour drop.
  test_support::expect_golden(r.gdi->surface(), "model/tformedk_goutte_gdi");
  test_support::expect_golden(*r.zorid->surface(), "model/tformedk_goutte_zorid");
}

TEST_F(Figures, WaterDropRecordsAndOutline) {
  tformedk_goute_deau_inscrit g(0, 0, 100, 150, true, false);
  const std::string t = bloc(&g);
  EXPECT_NE(t.find("width=100\r\nheight=150\r\ninverse=0\r\nmulti=1\r\n}\r\n"), std::string::npos) << t;
  const auto b = binaire(g);
  EXPECT_EQ(b[b.size() - 3], std::make_pair(2901, 0));
  EXPECT_EQ(b[b.size() - 2], std::make_pair(2902, 1));
  EXPECT_NE(xml(g).find("<sens_inverse>\r\nfalse\r\n</sens_inverse>\r\n<multicolor>\r\ntrue\r\n</multicolor>"),
            std::string::npos);
  // Dragged: the disc and the arcs, no rectangle (the corner stays white).
  test_support::Toile o(120, 170);
  HGDIOBJ stylo = SelectObject(o.dc(), GetStockObject(BLACK_PEN));
  HGDIOBJ brosse = SelectObject(o.dc(), GetStockObject(HOLLOW_BRUSH));
  // The drop is moved to (10, 10) and its frame recomputed. This one points up, so its disc sits
  // at the bottom of the 150 rows, whose last is 10 + 149 = 159.
  g.x = 10, g.y = 10;
  g.calcul();
  g.paint_deplacement(o.dc());
  SelectObject(o.dc(), brosse);
  SelectObject(o.dc(), stylo);
  EXPECT_EQ(o.surface().get(10, 10), 0xFFFFFFu);
  EXPECT_EQ(o.surface().get(60, 159), 0x000000u);  // the disc's bottom
  test_support::expect_golden(o.surface(), "model/tformedk_goutte_contour");
}

}  // namespace

// ---- flood-fill marker, tree, black hole, ray circle ------------------------------------------

namespace {

// A black closed square outline from (10, 10) to (40, 40) on a white canvas.
void carre_ferme(HDC dc) {
  HGDIOBJ stylo = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  // Rectangle leaves out its right and bottom edges, so 41 puts the last line on 40. The inside
  // runs from 11 to 39, 29 pixels each way, and the outline has no gap a fill could leak through.
  Rectangle(dc, 10, 10, 41, 41);
  SelectObject(dc, brosse);
  SelectObject(dc, stylo);
}

// Takes the colour as the surface stores it, 0xRRGGBB, and not as a colour reference: red is
// 0xFF0000 here.
int pixels_de(const test_support::Toile& t, std::uint32_t rgb) {
  int n = 0;
  for (std::uint32_t p : t.pixels()) n += p == rgb;
  return n;
}

TEST_F(Figures, FloodFillMarkerFillsTheRegionUnderItAtEveryRepaintWithinTheClip) {
  tformedb_floodfill m(20, 20);
  EXPECT_EQ(m.r, 100);
  EXPECT_EQ(m.r2, 100);
  EXPECT_FALSE(m.bool_disque);
  m.brush1.lbColor = RGB(255, 0, 0);
  TRect tout{0, 0, 60, 60};
  for (bool gdiplus : {false, true}) {
    SCOPED_TRACE(gdiplus);
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile t(60, 60, o);
    carre_ferme(t.dc());
    // On the second pass the seed already lies on red. The fill must still end with the same 29 x
    // 29 pixels, neither failing on its own colour nor spreading past the border.
    for (int repaint = 0; repaint < 2; ++repaint) {
      if (gdiplus) m.rozo(nullptr, t.dc(), t.g(), &tout, 1.0f, false, 0);
      else m.paint(t.dc(), &tout);
      EXPECT_EQ(pixels_de(t, 0xFF0000u), 29 * 29);  // the square's inside, not its border
      EXPECT_EQ(t.surface().get(5, 5), 0xFFFFFFu);
    }
  }
  // The fill stays inside the clip; the seed outside it fills nothing.
  test_support::Toile t(60, 60);
  carre_ferme(t.dc());
  TRect coin{0, 0, 25, 25};
  m.paint(t.dc(), &coin);
  // The clip stops at 25, so the inside that remains runs from 11 to 24, 14 pixels each way. For
  // the second canvas the seed at (30, 30) lies outside the clip.
  EXPECT_EQ(pixels_de(t, 0xFF0000u), 14 * 14);
  m.x = m.y = 30;
  test_support::Toile u(60, 60);
  carre_ferme(u.dc());
  m.paint(u.dc(), &coin);
  EXPECT_EQ(pixels_de(u, 0xFF0000u), 0);
}

TEST_F(Figures, FloodFillMarkerOutlineAndLight) {
  tformedb_floodfill m(300, 600);
  m.calcul();
  test_support::Toile t(500, 900);
  SelectObject(t.dc(), GetStockObject(BLACK_PEN));
  m.Paint_selection(t.dc(), enum_outils{}, false);
  // The corner stands 128 to the left of the marker's point and 256 above it. No scale applies, so
  // these are pixels of a canvas made large enough to hold the whole sign.
  EXPECT_EQ(t.surface().get(172, 344), 0x000000u);  // the frame's top-left corner
  EXPECT_EQ(t.surface().get(118, 400), 0x000000u);  // the flag's end
  EXPECT_EQ(t.surface().get(300, 600), 0xFFFFFFu);  // no handle at the centre

  m.x = 1000, m.y = 2000;
  m.brush1.lbColor = RGB(255, 0, 0);
  m.calcul();
  test_support::TempFolder dossier("tformedk");
  const std::string f = dossier.path() + "/lumiere.pov";
  {
    TpovStream pov(f);
    pov.passage = TPasPOV_couleur;
    m.Export_POV(&pov);  // only in the graphics pass
    pov.passage = TPasPOV_graphic;
    m.Export_POV(&pov);
  }
  // The file is compared whole: the call in the colour pass must have written nothing. The y axis
  // changes sign for POV-Ray, 2000 becoming -2000, and channels go from 0..255 to 0..1.
  EXPECT_EQ(test_support::lire(f), "light_source {<1000,-2000>rgb<1,0,0>}\r\n");
}

// The pieces of one growth, counted by level (the first ring is -1).
std::map<std::int32_t, std::int32_t> branches_par_niveau(const tformedb_arbo& a) {
  std::map<std::int32_t, std::int32_t> n;
  a.Pousser([&](const tformedb_arbo::Trace& t) {
    if (t.genre == tformedb_arbo::Trace::branche) ++n[t.niveau];
  });
  return n;
}

TEST_F(Figures, TreeGrowsItsLevelsAndColours) {
  tformedb_arbo a(0, 0, 1200);
  EXPECT_EQ(a.r2, 1200);
  EXPECT_FALSE(a.bool_disque);
  EXPECT_EQ(a.couleur_pinceau, 0x00FF00u);
  // Each branch splits into 2, then 3, then 4: 3 x 2 = 6, 6 x 3 = 18, 18 x 4 = 72. Each branch of
  // the last level carries one leaf, which gives the 72 leaves counted below.
  EXPECT_EQ(branches_par_niveau(a), (std::map<std::int32_t, std::int32_t>{{-1, 3}, {0, 6}, {1, 18}, {2, 72}}));
  std::vector<tformedb_arbo::Trace> t;
  a.Pousser([&](const tformedb_arbo::Trace& p) { t.push_back(p); });
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0].genre, tformedb_arbo::Trace::tronc);
  EXPECT_EQ(t[0].largeur, 300);
  EXPECT_EQ(t[1].e.x - t[1].p.x, 600);  // the first branch points east, 2L long
  int feuilles = 0;
  for (const auto& p : t)
    if (p.genre == tformedb_arbo::Trace::feuille) {
      ++feuilles;
      EXPECT_EQ(p.largeur, 75);
    }
  EXPECT_EQ(feuilles, 72);

  // Four branches turned by 45 degrees.
  a.Nb_branche = 4;
  a.Should_be_offseted_by_this_angle = 45;
  std::vector<double> angles;
  a.Pousser([&](const tformedb_arbo::Trace& p) {
    // End points are whole numbers, so the angles come out slightly off 45 or 135 and are rounded
    // before the exact comparison.
    if (p.niveau == -1 && p.genre == tformedb_arbo::Trace::branche)
      angles.push_back(std::round(angle_degree(p.p.x, p.p.y, p.e.x, p.e.y)));
  });
  EXPECT_EQ(angles, (std::vector<double>{45, 135, 225, 315}));

  // In one colour: branches in the fill colour, leaves in the pen's.
  a.En_couleur = false;
  a.brush1.lbColor = RGB(90, 60, 30);
  a.Pousser([&](const tformedb_arbo::Trace& p) {
    if (p.genre == tformedb_arbo::Trace::branche) {
      EXPECT_EQ(p.couleur, RGB(90, 60, 30));
    } else if (p.genre == tformedb_arbo::Trace::feuille) {
      EXPECT_EQ(p.couleur, 0x00FF00u);
    }
  });
  // A depth below 2 grows as 2 instead of dividing by zero.
  a.Nb_profondeur = 0;
  // With the depth taken as 2 the half-length is 1200 / 2 = 600, against 300 at the default depth
  // of 3. Three levels remain, -1, 0 and 1.
  EXPECT_EQ(a.Demi_longueur(), 600);
  EXPECT_EQ(branches_par_niveau(a).size(), 3u);
}

TEST_F(Figures, TreeRepaintsAlikeWithoutARandomAngleOnly) {
  tformedb_arbo a(80, 80, 40);
  EXPECT_EQ(a.Demi_longueur(), 10);
  Rendus r1 = rendre(a, 160, 160), r2 = rendre(a, 160, 160);
  // Equal pictures are the condition for the goldens below. They hold while Angle_defaut_possible
  // is 0; once it is 30, each drawing bends the branches at random and no file could match.
  EXPECT_EQ(r1.gdi->pixels(), r2.gdi->pixels());
  test_support::expect_golden(r1.gdi->surface(), "model/tformedk_arbre_gdi");
  test_support::expect_golden(r1.gdiplus->surface(), "model/tformedk_arbre_gdiplus",
                              test_support::antialiased(2, 2, 160, 160));
  test_support::expect_golden(*r1.zorid->surface(), "model/tformedk_arbre_zorid",
                              test_support::antialiased(2, 2, 160, 160));
  a.Angle_defaut_possible = 30;
  Rendus r3 = rendre(a, 160, 160);
  EXPECT_NE(r3.gdi->pixels(), r1.gdi->pixels());
}

TEST_F(Figures, TreeRecordsAndPovSpheres) {
  tformedb_arbo a(1000, 2000, 300);
  a.calcul();
  const std::string t = bloc(&a);
  EXPECT_NE(t.find("rayon=300\r\ninter=300\r\nname=\"\"\r\nnb_branche=3\r\nprofondeur=3\r\nangle default=0\r\n"
                   "angle offset=0\r\ncolored=1\r\nrainbow=1\r\nsheet visible=1\r\n}\r\n"),
            std::string::npos)
      << t;
  const auto b = binaire(a);
  // The tree's seven own values and the closing entry, taken from the end so that the length of
  // the common part does not matter.
  const std::vector<std::pair<std::int32_t, std::int32_t>> queue(b.end() - 8, b.end());
  EXPECT_EQ(queue, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                       {2701, 3}, {2702, 3}, {2703, 0}, {2704, 0}, {2705, 1}, {2706, 1}, {2707, 1}, {2000, 0}}));

  // A flat layer is given 5000: the first level after the ring at z 1.
  tcol_plan plan;
  auto* arbre = new tformedb_arbo(3000, 3000, 1200);
  arbre->transparent = 255;
  arbre->calcul();
  plan.calque(0)->metalist::insert(arbre);
  // The flood-fill marker becomes a light source in POV-Ray, so it is added to light the scene
  // that is rendered at the end.
  auto* lumiere = new tformedb_floodfill(3000, 1000);
  lumiere->brush1.lbColor = RGB(255, 255, 255);
  lumiere->calcul();
  plan.calque(0)->metalist::insert(lumiere);
  test_support::TempFolder dossier("tformedk");
  const std::string f = dossier.path() + "/arbre.pov";
  {
    TpovStream pov(f);
    plan.Export_Image_POV(nullptr, &pov);
  }
  const std::string texte = test_support::lire(f);
  std::size_t spheres = 0;
  for (std::size_t p = texte.find("sphere{<"); p != std::string::npos; p = texte.find("sphere{<", p + 1)) ++spheres;
  // One sphere for a branch of each level, 99 in all. The trunk and the leaves write none, so
  // drawing them as spheres would change the count.
  EXPECT_EQ(spheres, 3u + 6u + 18u + 72u);
  EXPECT_NE(texte.find("sphere{<3000,3000,0>,300\tpigment{color rgb<0,1,0>}}\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find(",1>,300\t"), std::string::npos);
  EXPECT_NE(texte.find("light_source {<3000,-1000"), std::string::npos);
  REQUIRE_TOOL("povray");
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"povray", "+I" + f, "+O" + dossier.path() + "/a.png", "+W64", "+H48", "-D", "-GA"},
                                 &sortie, dossier.path()),
            0)
      << sortie;
}

TEST_F(Figures, TreeExplodesIntoPathsOfTheLayer) {
  tcol_plan plan;
  TCalque* c = plan.calque(0);
  tformedb_arbo a(2000, 2000, 1200);
  a.Nb_branche = 2;
  a.Nb_profondeur = 2;
  a.Explose_arborecence(c);
  // The trunk, 2 + 4 + 12 branches and 12 leaves.
  EXPECT_EQ(c->count(), 1 + 2 + 4 + 12 + 12);
  auto* tronc = dynamic_cast<Tforme_dessin*>(c->at(0));
  ASSERT_NE(tronc, nullptr);
  EXPECT_EQ(tronc->couleur_pinceau, 0x00FF00u);
}

TEST_F(Figures, BlackHoleEdgeCoreAndHalo) {
  tformedk_blackholl h(50, 50, 20);
  EXPECT_EQ(h.r2, 20);
  EXPECT_FALSE(h.bool_disque);
  // The table of edge distances is filled at random, so the test checks what must hold for any
  // drawing: it starts at R / 2, stays within 0 to R, and reads the same from both ends, so the
  // outline closes without a step.
  for (double R : {4.0, 40.0, 400.0}) {
    h.Calcul_arable(R);
    EXPECT_EQ(h.arable[0], R / 2);
    for (int i = 0; i <= 3600; ++i) {
      ASSERT_EQ(h.arable[i], h.arable[3600 - i]);
      ASSERT_LE(h.arable[i], R);
      ASSERT_GE(h.arable[i], 0);
    }
  }
  EXPECT_EQ(tformedk_blackholl::gris_du_halo(10, 10, 40), 0);
  EXPECT_EQ(tformedk_blackholl::gris_du_halo(30, 10, 40), 128);
  h.brush1.lbColor = RGB(255, 0, 0);
  h.bool_d_une_couleur_particuliere = true;
  // The edge changes with each drawing, so the fixed points are checked on several. The outer
  // limit is r + r2 = 40 from the centre: column 90 must stay white and column 89 must be painted.
  for (int essai = 0; essai < 5; ++essai) {
    Rendus r = rendre(h, 100, 100);
    EXPECT_EQ(r.gdi->surface().get(50, 50), 0x000000u);       // GDI ignores the option
    EXPECT_EQ(r.gdi->surface().get(90, 50), 0xFFFFFFu);       // distance R: never painted
    EXPECT_EQ(r.gdi->surface().get(50, 10), 0xFFFFFFu);
    EXPECT_NE(r.gdi->surface().get(89, 50), 0xFFFFFFu);
    EXPECT_EQ(r.gdiplus->surface().get(50, 50), 0xFF0000u);   // the core in the fill colour
  }
  EXPECT_NE(bloc(&h).find("rayon=20\r\ninter=20\r\nmono=1\r\n}\r\n"), std::string::npos);
  EXPECT_EQ(binaire(h)[binaire(h).size() - 2], std::make_pair(2800, 1));
  h.bool_d_une_couleur_particuliere = false;
  // A fixed seed makes the random edge repeat, without which the pictures could not be compared
  // with files. It is set right before the drawing because the loop above has used up random
  // numbers.
  RandSeed = 52;
  golden3(h, 100, 100, "trou_noir");
}

TEST_F(Figures, RayCircleRaysStandEveryPeriod) {
  tformedk_raycircle c(0, 0, 50);
  EXPECT_EQ(c.val_nb_branche, 8);
  EXPECT_TRUE(c.bool_dessin_multiple_coins);
  EXPECT_EQ(c.brush1.lbColor, 0x000000u);
  EXPECT_EQ(c.couleur_pinceau, 0xFFFFFFu);
  c.val_nb_branche = 7;
  std::uint32_t k = 0;
  // 360 / 7 is cut to 51 whole degrees, so rays stand at multiples of 51 up to 306, and the
  // remaining 3 degrees give one more at 357. An angle of 25 falls between two rays and is left
  // unpainted.
  for (double a : {0.0, 51.0, 102.0, 306.0, 357.0}) {
    EXPECT_TRUE(c.couleur_du_rayon(0, a, 100, k)) << a;
    EXPECT_EQ(k, 0xFFFFFFu) << a;  // the pen colour on the axis
  }
  EXPECT_FALSE(c.couleur_du_rayon(0, 25, 100, k));
  EXPECT_FALSE(c.couleur_du_rayon(100, 0, 100, k));  // narrowed to nothing at the rim
  c.choix_du_dessin = TCR_tubulaire;
  EXPECT_FALSE(c.couleur_du_rayon(50, 0, 100, k));  // pinched at half the radius
  EXPECT_TRUE(c.couleur_du_rayon(99, 0, 100, k));
  // N beyond the point table, N = 1 with the sun, no division: drawn, no crash.
  for (std::int32_t n : {300, 1, 0, -4}) {
    SCOPED_TRACE(n);
    c.val_nb_branche = n;
    // Switches the sun on for the single-branch case alone. The other counts go through the
    // default corner pattern, with the same spacing.
    c.bool_apparence_du_soleil = n == 1;
    c.val_space_for_ray = 100;
    c.barioler = 0;
    Rendus r = rendre(c, 100, 100);
    EXPECT_GT(r.gdiplus->encres(), 0);
  }
}

// A ray circle whose centre lies left of the view paints the part of it
// that shows, pixel for pixel as the same circle seen whole.
TEST_F(Figures, RayCircleLeftOfTheViewPaintsItsVisiblePart) {
  tformedk_raycircle entier(24, 24, 12), coupe(-10, 24, 12);
  const COLORREF vert = RGB(0, 128, 0);
  Rendus a = rendre(entier, 48, 48, vert), b = rendre(coupe, 48, 48, vert);
  int encre = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const std::uint32_t p = b.gdi->surface().get(x, y);
      // The two centres are 24 - (-10) = 34 columns apart, so column x here shows column x + 34 of
      // the whole circle. Columns from 14 on lie beyond its edge and must keep the green
      // background.
      if (x + 34 < 48) ASSERT_EQ(p, a.gdi->surface().get(x + 34, y)) << x << "," << y;
      else ASSERT_EQ(p, 0x008000u) << x << "," << y;
      encre += p != 0x008000u;
    }
  // Two empty canvases would also agree with each other; this makes sure that a part of the circle
  // was really painted.
  EXPECT_GT(encre, 20);
}

TEST_F(Figures, RayCirclePatternsAndRecords) {
  // Each GDI+ pattern on its own; the default draws GDI rays, GDI+ corners.
  tformedk_raycircle d(24, 24, 12);
  d.brush1.lbColor = RGB(0, 0, 160);
  d.couleur_pinceau = RGB(255, 255, 0);
  d.transparent = 255;
  golden3(d, 48, 48, "rayons");
  // Each entry switches one pattern on for a copy of the default circle, so a setting cannot leak
  // into the next picture. Most also turn off the corner pattern that is on by default.
  const std::vector<std::pair<const char*, std::function<void(tformedk_raycircle&)>>> motifs = {
      {"soleil", [](tformedk_raycircle& c) { c.bool_apparence_du_soleil = true, c.val_space_for_ray = 40; }},
      {"sirius", [](tformedk_raycircle& c) { c.bool_sirius = true, c.bool_dessin_multiple_coins = false; }},
      {"lignes", [](tformedk_raycircle& c) { c.bool_rayon = true, c.bool_dessin_multiple_coins = false; }},
      {"etoile", [](tformedk_raycircle& c) { c.bool_dessin_etoile_de_carte = true, c.bool_dessin_multiple_coins = false; }},
      {"brillant", [](tformedk_raycircle& c) { c.bool_effet_escompter = true, c.bool_dessin_multiple_coins = false; }},
      {"rayons", [](tformedk_raycircle& c) { c.bool_dessin_multiple_coins = false; }},
  };
  for (const auto& [nom, regler] : motifs) {
    SCOPED_TRACE(nom);
    tformedk_raycircle c = d;
    regler(c);
    Rendus r = rendre(c, 48, 48);
    test_support::expect_golden(r.gdiplus->surface(), std::string("model/tformedk_rayons_") + nom + "_gdiplus",
                                test_support::antialiased(2, 2, 48, 48));
  }
  // The compass star's centre is opaque, the shine's axes transparent.
  {
    tformedk_raycircle c = d;
    c.bool_dessin_etoile_de_carte = true, c.bool_dessin_multiple_coins = false;
    // Opaque means the bare fill colour: RGB(0, 0, 160) is 0x0000A0 on the surface, with nothing
    // of the white background mixed in.
    EXPECT_EQ(rendre(c, 48, 48).gdiplus->surface().get(24, 24), 0x0000A0u);
  }

  tformedk_raycircle c(100, 200, 300);
  c.bool_rayon = true;
  c.col_degra = std::make_unique<T_Col_point_couleur>();
  // One transition colour at position 0. It must come back as the last two lines of the text
  // record, after the fixed settings.
  c.col_degra->insert(new T_index_color(0, RGB(1, 2, 3), 255, true));
  const std::string t = bloc(&c);
  EXPECT_NE(t.find("inter=300\r\nnb_branche=8\r\ndelta=5\r\nChoose=0\r\nrainbow=0\r\nDivision=1\r\nbrillant=0\r\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Couleurs_de_transitions=0\r\nlignes radiales=1\r\nindice_pos=0\r\nindice_RGB=1,2,3\r\n}\r\n"),
            std::string::npos)
      << t;
  const auto b = binaire(c);
  std::vector<std::int32_t> tags;
  for (const auto& [tag, valeur] : b)
    if (tag >= 2910) tags.push_back(tag);
  std::vector<std::int32_t> attendus;
  for (std::int32_t i = 2910; i <= 2928; ++i) attendus.push_back(i);
  // The circle's own tags must be the unbroken run from 2910 to 2928, each once and in order.
  // Comparing the list catches a skipped or doubled tag that a search for single values would
  // miss.
  EXPECT_EQ(tags, attendus);
  EXPECT_EQ(std::find(b.begin(), b.end(), std::make_pair(2919, 1)) != b.end(), true);  // the radial lines
}

}  // namespace
