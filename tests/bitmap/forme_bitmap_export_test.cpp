// The bitmap shape's writers and queries: the ".ato" block, the binary
// records, SVG (checked by xmllint and rsvg-convert), PostScript (rendered
// by gs), XML, the property tree and the colour queries.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <cstring>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/k_derodez_switches.h"  // k_derodez_bitmaps_rendus
#include "forme_bitmap_fixture.h"
#include "framework/color_button.h"
#include "model/inkscape_stream.h"
#include "model/postscript.h"
#include "model/export_options.h"
#include "model/arbre_memoire.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/png_file.h"
#include "platform/system/paths.h"
#include "platform/vcl/streams.h"
#include "support/checks.h"
#include "support/child_process.h"

namespace {

using namespace bitmap_test;

// 20 units for each pixel of an 8 x 6 image, so the frame runs from 1440, 720 to 1600, 840. These
// are the numbers expected in the written rectangle and box.
constexpr TRect kCadre{1440, 720, 1440 + 8 * 20, 720 + 6 * 20};

// Takes the length from the stream and not from a terminator, so zero bytes inside a JPEG or BMP
// block survive.
std::string texte(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

// Cuts at CR LF and keeps empty lines. Text after the last CR LF is dropped: "a\r\nb" gives just
// "a", so a line counts when it is properly ended.
std::vector<std::string> lignes(const std::string& t) {
  std::vector<std::string> v;
  std::size_t debut = 0;
  for (std::size_t i; (i = t.find("\r\n", debut)) != std::string::npos; debut = i + 2) v.push_back(t.substr(debut, i - debut));
  return v;
}

// mkdtemp replaces the X characters in the local array and returns a pointer to it; the conversion
// to std::string copies the name before the array goes away.
std::string dossier_temporaire() {
  char modele[] = "/tmp/forme-bitmap-XXXXXX";
  return mkdtemp(modele);
}

// Fixes the two preferences that choose between a file reference, a JPEG block and a hexadecimal
// block, so the expected text does not depend on what was set before. The old values are restored
// before the base class tears down.
class FormeBitmapEcriture : public FormeBitmap {
 protected:
  void SetUp() override {
    FormeBitmap::SetUp();
    jpeg_ = trec_pref.bool_enregistrer_les_images_en_jpeg;
    disque_ = trec_pref.bool_conserver_les_images_sur_le_disque;
    trec_pref.bool_enregistrer_les_images_en_jpeg = -1;
    trec_pref.bool_conserver_les_images_sur_le_disque = -1;
  }
  void TearDown() override {
    trec_pref.bool_enregistrer_les_images_en_jpeg = jpeg_;
    trec_pref.bool_conserver_les_images_sur_le_disque = disque_;
    FormeBitmap::TearDown();
  }
  LongBool jpeg_ = -1, disque_ = -1;
};

// ---- ".ato" ----------------------------------------------------------------------------------

TEST_F(FormeBitmapEcriture, AtoReferenceToAnExistingFile) {
  auto f = forme(kCadre, image(8, 6));
  f->set_name("Photo");
  // The file must exist before the export. Without this call the pixels would be embedded, as the
  // next test shows.
  f->Enregister_un_fichier_temporaire();
  f->ombre = 13;
  f->rop2 = 7;
  f->fond = 4;
  f->transparent = 200;
  f->brush1.lbColor = RGB(1, 2, 3);
  TMemoryStream m;
  bool erreur = false;
  f->Export_ato(&m, erreur, nullptr);
  EXPECT_FALSE(erreur);
  // Referenced: no "filedata" line, no pixels.
  const std::string attendu = "image{\r\n"
                              "foldexif=1\r\n"
                              "name=\"Photo\"\r\n"
                              "filename=\"" + f->nom_de_l_image + "\"\r\n"
                              "oldfilename=\"\"\r\n"
                              "Reference on disk=1\r\n"
                              "rect=1440,720,1600,840\r\n"
                              "ombre=13\r\n"
                              "raster=7\r\n"
                              "masque=4\r\n"
                              "transparence=200\r\n"
                              "RGB=1,2,3\r\n"
                              "texture=\r\n"
                              "xoffset_texture=0\r\n"
                              "yoffset_texture=0\r\n"
                              "xscale_texture=0\r\n"
                              "yscale_texture=0\r\n"
                              "}image\r\n";
  EXPECT_EQ(texte(m), attendu);
}

TEST_F(FormeBitmapEcriture, AtoEmbedsAJpegBlockAsItIs) {
  auto f = forme(kCadre, image(8, 6));
  f->text_du_bouton = "Le pont";
  TMemoryStream m;
  bool erreur = false;
  f->Export_ato(&m, erreur, nullptr);
  ASSERT_FALSE(erreur);
  const std::string t = texte(m);
  ASSERT_EQ(t.substr(0, 28), "filedata=\"include\"\r\nimage{\r\n");
  // The block is the line "Jpeg_size=n", then n raw bytes, then CR LF. The bytes are cut out by
  // that count because compressed data may itself contain CR LF, so splitting into lines is safe
  // only after the block.
  const std::size_t k = t.find("Jpeg_size=");
  ASSERT_NE(k, std::string::npos);
  const std::size_t fin = t.find("\r\n", k);
  const std::size_t n = std::stoul(t.substr(k + 10, fin - k - 10));
  const std::string octets = t.substr(fin + 2, n);
  // Encodes the same bitmap again with a default TJPEGImage, so the comparison demands the same
  // encoder settings in the export, byte for byte.
  TMemoryStream j;
  TJPEGImage jpeg;
  jpeg.Assign(f->BitMap.get());
  jpeg.SaveToStream(&j);
  EXPECT_EQ(octets, texte(j));
  // FF D8 is the marker that opens a JPEG stream.
  EXPECT_EQ(octets.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(t.substr(fin + 2 + n, 2), "\r\n");
  const auto l = lignes(t.substr(fin + 2 + n + 2));
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "text=\"Le pont\"");
  EXPECT_EQ(l[1], "size=12");
  EXPECT_EQ(l[2], "font=\"Arial\"");
  EXPECT_EQ(l.back(), "}image");
}

// At one pixel wide the picture is written as text even though the JPEG preference is on.
TEST_F(FormeBitmapEcriture, AtoOnePixelWideImageGoesAsHexadecimalBmp) {
  auto f = forme(kCadre, image(1, 9));
  TMemoryStream m;
  bool erreur = false;
  f->Export_ato(&m, erreur, nullptr);
  ASSERT_FALSE(erreur);
  // Decodes the block back to bytes: after the 5 characters of "data=", each byte takes two digits
  // and a separator, hence the step of 3. The i + 1 test stops before a trailing space could be
  // read as a digit.
  std::string octets;
  for (const auto& l : lignes(texte(m)))
    if (l.substr(0, 5) == "data=")
      for (std::size_t i = 5; i + 1 < l.size(); i += 3) octets += char(std::stoi(l.substr(i, 2), nullptr, 16));
  TMemoryStream bmp;
  f->BitMap->SaveToStream(&bmp);
  EXPECT_EQ(octets, texte(bmp));
  EXPECT_EQ(texte(m).find("Jpeg_size"), std::string::npos);
}

// 32 bytes go on a line, so 100 make 3 * 32 = 96 and leave 4. A full line has 5 + 32 * 3 - 1 = 100
// characters, with no space at its end, while the short last line keeps its trailing space.
TEST(FormeBitmapHex, HundredBytesMakeThreeFullLinesAndOneOfFour) {
  std::vector<std::uint8_t> octets(100);
  // The bytes wrap at 256: 250 is FA, then 257 gives 01 and 264 gives 08. Byte 96 is 922 - 768 =
  // 154, the 9A that starts the last line.
  for (int i = 0; i < 100; ++i) octets[std::size_t(i)] = std::uint8_t(i * 7 + 250);
  TMemoryStream m;
  Ecrire_en_lignes_hexadecimales(&m, octets.data(), 100);
  const auto l = lignes(texte(m));
  ASSERT_EQ(l.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l[std::size_t(i)].size(), 5u + 32 * 3 - 1);
  EXPECT_EQ(l[0].substr(0, 14), "data=FA 01 08 ");
  EXPECT_EQ(l[3], "data=9A A1 A8 AF ");
}

// An entry of 1011 characters is left out and one of 1010 is kept whole. CR and LF each become a
// space, since a raw line break would split the entry in two for a reader that works by lines.
// Saving the temporary file first keeps pixel data out of the text being split.
TEST_F(FormeBitmapEcriture, AtoExifEntries) {
  auto f = forme(kCadre, image(8, 6));
  f->Enregister_un_fichier_temporaire();
  f->propriete_exif->Add(std::string(1011, 'x'));
  f->propriete_exif->Add(std::string(1010, 'y'));
  f->propriete_exif->Add("Marque :\r\nZ");
  TMemoryStream m;
  bool erreur = false;
  f->Export_ato(&m, erreur, nullptr);
  std::vector<std::string> exif;
  for (const auto& l : lignes(texte(m)))
    if (l.substr(0, 10) == "Prop_Exif=") exif.push_back(l.substr(10));
  ASSERT_EQ(exif.size(), 2u);
  EXPECT_EQ(exif[0], std::string(1010, 'y'));
  EXPECT_EQ(exif[1], "Marque :  Z");
}

// ---- binary records ---------------------------------------------------------------------------------

class Enregistreur : public node {
 public:
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  node* Clone() override { return nullptr; }
};

TEST_F(FormeBitmap, BinaryRecordsOfATwoByTwoImage) {
  auto f = forme(kCadre, image(2, 2));
  f->ombre = 3;
  f->transparent = 77;
  Enregistreur e;
  f->Export_ato_binaire(&e);
  ASSERT_FALSE(e.records.empty());
  // The block is bracketed by tag 1000, with value 1 at the start and 0 at the end. In between,
  // 1001 carries ombre and 1003 the left edge of the frame.
  EXPECT_EQ(e.records.front(), std::make_pair(1000, 1));
  EXPECT_EQ(e.records[1], std::make_pair(1001, 3));
  EXPECT_EQ(e.records[2], std::make_pair(1003, kCadre.left));
  // ordre keeps one entry for a run of equal tags, so the four pixel records count as a single
  // step when the neighbours of 1008 are checked.
  std::vector<std::int32_t> pixels_ecrits, ordre;
  for (const auto& [tag, v] : e.records) {
    if (tag == 1008) pixels_ecrits.push_back(v);
    if (ordre.empty() || ordre.back() != tag) ordre.push_back(tag);
  }
  // Pixels are written row by row from the top, left to right within a row, one COLORREF to a
  // record.
  EXPECT_EQ(pixels_ecrits, (std::vector<std::int32_t>{std::int32_t(couleur(0, 0)), std::int32_t(couleur(1, 0)),
                                                      std::int32_t(couleur(0, 1)), std::int32_t(couleur(1, 1))}));
  const auto apres_1022 = std::find(ordre.begin(), ordre.end(), 1022);
  ASSERT_NE(apres_1022, ordre.end());
  EXPECT_EQ(*(apres_1022 + 1), 1008);
  EXPECT_EQ(*(apres_1022 + 2), 1018);
  EXPECT_EQ(*(apres_1022 + 3), 1002);
  EXPECT_EQ(e.records.back(), std::make_pair(1000, 0));
}

// ---- SVG ------------------------------------------------------------------------------------------------

std::string svg_autour(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" width=\"4000\" height=\"2000\" "
         "viewBox=\"0 0 " + std::to_string(en_unites_svg(4000)) + " " + std::to_string(en_unites_svg(2000)) + "\">\n" +
         elements + "</svg>\n";
}

// Exports the shape twice into each of two files. The element numbers must run on over all four,
// so ids 0 and 1 come from the first file and 2 and 3 from the second, and a number is not reused
// for another picture file.
TEST_F(FormeBitmap, SvgImagesNumberOnAcrossExportsAndRender) {
  const std::string dossier = dossier_temporaire();
  rec_svg.check_avec_les_images_bitmap_avec_les_images_bitmap = -1;
  auto f = forme(TRect{1000, 500, 1000 + 8 * 100, 500 + 6 * 100}, image(8, 6, [](int x, int y) {
                   return x < 4 ? RGB(220, 20, 20) : RGB(20, 20, 220);
                 }));
  std::vector<std::string> ids;
  std::string dernier;
  for (int exportation = 0; exportation < 2; ++exportation) {
    const std::string nom = dossier + "/dessin" + std::to_string(exportation) + ".svg";
    {
      // The stream lives in its own block so that it is closed before the file is read back.
      TInkscapeStream svg(nom);
      f->save_inkscape_svg(&svg);
      f->save_inkscape_svg(&svg);
    }
    std::ifstream in(nom, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    dernier = ss.str();
    // Skips the 9 characters of the search text and takes the number up to the closing quote; ++k
    // moves past this match so that the search goes on.
    for (std::size_t k = 0; (k = dernier.find("id=\"image", k)) != std::string::npos; ++k)
      ids.push_back(dernier.substr(k + 9, dernier.find('"', k + 9) - k - 9));
    // Writes the complete document over the fragment, in the same folder, because the image links
    // are relative to the SVG.
    std::ofstream(nom, std::ios::binary) << svg_autour(dernier);
  }
  ASSERT_EQ(ids.size(), 4u);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(std::stoi(ids[std::size_t(i)]), std::stoi(ids[0]) + i);
  EXPECT_NE(dernier.find("\txlink:href=\"dessin1_"), std::string::npos);  // beside the SVG
  // In the paths' unit, tenths of a millimetre (twips * 254 / 1440).
  EXPECT_NE(dernier.find("\tx=\"176.389\"\r\n"), std::string::npos) << dernier;
  EXPECT_NE(dernier.find("\twidth=\"141.111\"\r\n"), std::string::npos) << dernier;
  // Named by the SVG and the element (an unnamed one by its number).
  EXPECT_TRUE(std::filesystem::exists(dossier + "/dessin1_image" + ids[2] + ".bmp"));
  REQUIRE_TOOL("xmllint");
  EXPECT_EQ(test_support::run_program({"xmllint", "--noout", dossier + "/dessin1.svg"}), 0);
  REQUIRE_TOOL("rsvg-convert");
  const std::string png = dossier + "/dessin1.png";
  ASSERT_EQ(test_support::run_program({"rsvg-convert", "-w", "400", "-h", "200", "-o", png, dossier + "/dessin1.svg"}),
            0);
  platform::Surface s;
  ASSERT_TRUE(platform::read_png(png, s));
  // The frame (1000, 500)-(1800, 1100) in a 4000 x 2000 view at 400 x 200:
  // red on the left half, blue on the right half (the JPEG may shift a level).
  const std::uint32_t gauche = s.get(120, 80), droite = s.get(160, 80);
  EXPECT_GT((gauche >> 16) & 255, 150u);
  EXPECT_GT(droite & 255, 150u);
  std::filesystem::remove_all(dossier);
}

// ---- PostScript ----------------------------------------------------------------------------------------------

TEST_F(FormeBitmap, PostScriptImageRenderedByGhostscriptEqualsTheBitmap) {
  const std::string dossier = dossier_temporaire();
  const std::string eps = dossier + "/image.ps";
  // 20 twips a point: at 72 dots per inch one image pixel is one dot.
  auto f = forme(TRect{0, 0, 16 * 20, 12 * 20}, image(16, 12));
  rec_postscript.Chk_Sepa_quadri = 0;
  {
    TPostScript ps(eps);
    // The shape's output uses GS and GR without defining them, so the page must do it first.
    ps.Ecrire("%!PS\r\n/GS {gsave} def /GR {grestore} def\r\n");
    // 0.05 turns twips into points, and the minus sign makes y run downwards from the top of a 12
    // point page: y = 240 lands on 12 - 12 = 0.
    ps.Ecrire("0 12 translate 0.05 -0.05 scale\r\n");
    f->Postscript_out(&ps, 0);
    ps.Ecrire("\r\nshowpage\r\n");
    // The progress counters follow the rows: 12 of 12, not the 16 columns.
    EXPECT_EQ(ps.item, 12);
    EXPECT_EQ(ps.maximum, 12);
  }
  std::ifstream in(eps, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string t = ss.str();
  // Rows are read into strings of 16 bytes, one byte a pixel, and the true before "3 colorimage"
  // tells PostScript that the three components come from separate sources.
  EXPECT_NE(t.find("/Rline 16 string def\r\n"), std::string::npos);
  EXPECT_NE(t.find("16 12 8 [ 16 0 0 -12 0 -12 ]\r\n"), std::string::npos);
  EXPECT_NE(t.find("true 3 colorimage\r\n"), std::string::npos);
  REQUIRE_TOOL("gs");
  const std::string png = dossier + "/image.png";
  ASSERT_EQ(test_support::run_program({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                                       "-dDEVICEWIDTHPOINTS=16", "-dDEVICEHEIGHTPOINTS=12", "-dFIXEDMEDIA", "-o", png, eps}),
            0);
  platform::Surface s;
  ASSERT_TRUE(platform::read_png(png, s));
  ASSERT_EQ(s.width, 16);
  ASSERT_EQ(s.height, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      const COLORREF c = couleur(x, y);
      const std::uint32_t v = s.get(x, y);
      // COLORREF has red in its low byte while the PNG surface has it in the high one, so the
      // expected value is rebuilt channel by channel.
      ASSERT_EQ(v & 0xFFFFFF, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c))
          << x << "," << y;
    }
  std::filesystem::remove_all(dossier);
}

// Each channel has its own value, so the data shows which one was taken: magenta writes the green
// channel, 22 for each of the two pixels. The black pass then has to add nothing after the first
// restore.
TEST_F(FormeBitmap, PostScriptSeparationWritesOnlyThePlateChannel) {
  const std::string dossier = dossier_temporaire();
  auto f = forme(kCadre, image(2, 1, [](int, int) { return RGB(0x11, 0x22, 0x33); }));
  rec_postscript.Chk_Sepa_quadri = -1;
  std::string t;
  {
    TPostScript ps(dossier + "/p.eps");
    ps.Etape = Etape_magenta;
    f->Postscript_out(&ps, 0);
    ps.Etape = Etape_noir;
    f->Postscript_out(&ps, 0);
  }
  // The separation flag is global, so it is cleared for the tests that expect a colour image.
  rec_postscript.Chk_Sepa_quadri = 0;
  std::ifstream in(dossier + "/p.eps", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  t = ss.str();
  EXPECT_NE(t.find("\r\n\r\n2222\r\n\r\n"), std::string::npos);
  EXPECT_EQ(t.find("/Rline"), std::string::npos);
  EXPECT_NE(t.find("image\r\n"), std::string::npos);
  EXPECT_EQ(t.find("GS ", t.find("GR ")), std::string::npos);  // nothing on the black plate
  std::filesystem::remove_all(dossier);
}

TEST_F(FormeBitmap, PostScriptWithoutBitmapsDrawsTheFrameBox) {
  // With the bitmap output switched off the picture is its frame's box,
  // stroked 10 wide in black.
  const std::string dossier = dossier_temporaire();
  auto f = forme(kCadre, image(8, 6));
  rec_postscript.Chk_Sepa_quadri = 0;
  const bool rendus = k_derodez_bitmaps_rendus;
  k_derodez_bitmaps_rendus = false;
  {
    TPostScript ps(dossier + "/b.eps");
    f->Postscript_out(&ps, 0);
  }
  // The switch is global too; its former value returns as soon as the output is closed.
  k_derodez_bitmaps_rendus = rendus;
  std::ifstream in(dossier + "/b.eps", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // The box is left, top, width and a negative height: 1600 - 1440 = 160 and 720 - 840 = -120.
  EXPECT_EQ(ss.str(), "GS 1440 720 160 -120 BOX\r\n10 SLW  0 SG S GR ");
  std::filesystem::remove_all(dossier);
}

// ---- XML and the property tree ---------------------------------------------------------------------------------

TEST_F(FormeBitmap, XmlElementAndPropertyTree) {
  auto f = forme(kCadre, image(2, 2, [](int x, int) { return x ? RGB(1, 1, 1) : RGB(2, 2, 2); }));
  f->ombre = 9;
  TMemoryStream m;
  f->Out_xml(&m);
  EXPECT_EQ(texte(m).substr(0, 10), "<bitmap>\r\n");
  EXPECT_NE(texte(m).find("shadow"), std::string::npos);
  EXPECT_EQ(texte(m).find("text_string"), std::string::npos);
  EXPECT_EQ(texte(m).substr(texte(m).size() - 11), "</bitmap>\r\n");

  // A picture read into the data folder's temporary files: its folder is
  // shown as this system spells it.
  f->nom_de_l_image = "c:\\ProgramData\\ZoridRozo\\temporaire\\PONT.JPG";
  f->propriete_exif->Add("Marque : Z");
  Tarbre_memoire arbre;
  f->Tree_enum(nullptr, &arbre, nullptr, false, 3, true, 0);
  const auto racine = arbre.textes(nullptr);
  ASSERT_EQ(racine.size(), 1u);
  EXPECT_EQ(racine[0], "3 Bitmap");
  auto* noeud = arbre.racine.enfants[0].get();
  EXPECT_TRUE(noeud->deplie);
  const auto t = arbre.textes(noeud);
  // Looks for a whole entry, not a part of one, so the wording and spacing of the labels are
  // checked too.
  auto contient = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
  EXPECT_TRUE(contient("Largeur=2 Pixels"));
  EXPECT_TRUE(contient("Nombre Pixels=4 Mpx"));
  EXPECT_TRUE(contient("Nombre de Couleurs :2 différentes"));
  EXPECT_TRUE(contient("Répertoire : " + platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\temporaire")));
  // No entry may show the Windows spelling, even inside a longer text.
  for (const std::string& e : t) {
    EXPECT_EQ(e.find("ProgramData"), std::string::npos) << e;
    EXPECT_EQ(e.find("c:\\"), std::string::npos) << e;
  }
  EXPECT_TRUE(contient("Nom du fichier : PONT.JPG"));
  EXPECT_TRUE(contient("Fichier de type Consortium Jpeg"));
  EXPECT_FALSE(contient("Ce fichier est présent sur un de vos disque(s)"));
  EXPECT_TRUE(contient("Information Exif"));
}

// ---- colour queries -------------------------------------------------------------------------------------------------

TEST_F(FormeBitmap, DistinctColoursIn24And32Bits) {
  auto deux = image(5, 5, [](int x, int y) { return (x + y) % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255); });
  deux->SetPixelFormat(pf32bit);
  auto f = forme(kCadre, std::move(deux));
  EXPECT_EQ(f->CountColors(), 2);
  auto g = forme(kCadre, image(16, 12));
  std::set<COLORREF> attendu;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) attendu.insert(couleur(x, y));
  EXPECT_EQ(g->CountColors(), std::int32_t(attendu.size()));
}

// The 32 x 16 image falls into 16 x 8 cells of 2 x 2 pixels. The colour changes at x = 16 and y =
// 8 lie on cell borders, so no cell mixes two colours and the means are exact. The palette is
// indexed by row, then column: [0][15] is top right and [7][15] bottom right.
TEST_F(FormeBitmap, MeanColourPaletteOfSixteenByEightCells) {
  auto f = forme(kCadre, image(32, 16, [](int x, int y) { return x < 16 ? RGB(200, 0, 0) : RGB(0, y < 8 ? 100 : 0, 50); }));
  EXPECT_EQ(f->Find_by_cross_array(), 0);
  EXPECT_EQ(palette_couleurs[0][0], RGB(200, 0, 0));
  EXPECT_EQ(palette_couleurs[0][15], RGB(0, 100, 50));
  EXPECT_EQ(palette_couleurs[7][15], RGB(0, 0, 50));
  // The query overwrites the shared palette, so its initial colours are put back.
  palette_couleurs = palette_couleurs_initiale;
}

}  // namespace
