// Style block of the native text format, binary style records and XML
// style output of the style record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings_sandbox.h"
#include "model/t_type_xy.h"
#include "model/index_color.h"
#include "model/metalist_vide.h"
#include "model/style_marqueur.h"
#include "model/tforme_color.h"
#include "model/tool_defaults.h"
#include "model/var_nom_qualite.h"
#include "mstyle_fixture.h"
#include "platform/vcl/streams.h"

namespace {

class StyleWriters : public SettingsSandbox {
 protected:
  // The expected blocks and records below spell out default values in full, so both the settings
  // and the current attributes are set back before each test; otherwise the result would depend on
  // which test ran first.
  void SetUp() override {
    renew_store();
    reset_current_attributes();
  }
};

// Splits the stream at each CR LF. A final CR LF adds no empty line, and an empty stream gives an
// empty list, so the expected lists hold exactly the lines written.
std::vector<std::string> lines_of(TMemoryStream& m) {
  // The string is built from pointer and size because the stream's memory has no terminator to
  // rely on.
  std::string all(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find("\r\n", start);
    // A last line without CR LF gets a marker appended, so it differs from the expected text and a
    // forgotten line end fails the test. For example "a\r\nb" gives "a" and "b<no CR LF>".
    if (end == std::string::npos) {
      out.push_back(all.substr(start) + "<no CR LF>");
      break;
    }
    out.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// Runs one writer on a stream of its own, so the result holds the lines of that call alone. The
// writer is passed as a lambda taking the stream, which lets instance and static writers share
// this helper.
template <class F>
std::vector<std::string> text_of(F&& write) {
  TMemoryStream m;
  write(&m);
  return lines_of(m);
}

using Records = std::vector<std::pair<int, int>>;

// Exports into a plain list and turns each entry into a pair of type number and value, in the
// order of the list. That order is part of what the tests check, since repeated numbers such as
// 6000 have a meaning only by their position.
Records records_of(tforme_color& e) {
  metalist target;
  e.Export_ato_binaire(&target);
  Records out;
  for (int i = 0; i < target.count(); ++i) {
    auto* r = dynamic_cast<t_type_xy*>(target.at(i));
    // An entry of another class becomes (-99999, 0) instead of being skipped, so it shows up as a
    // difference in the comparison.
    out.emplace_back(r ? r->atype : -99999, r ? r->value : 0);
  }
  return out;
}

// Builds a stop list from triples of position, colour and opacity. The colour travels as int
// because the array has one element type, and is cast back on insertion. The list is allocated
// with new and the caller must hand it to an element.
T_Col_point_couleur* stops(std::initializer_list<std::array<int, 3>> list) {
  auto* c = new T_Col_point_couleur();
  for (const auto& s : list) c->insert(new T_index_color(s[0], std::uint32_t(s[1]), s[2], false));
  return c;
}

// An element with every field away from its default and every effect on,
// so that each line and record of the writers has something to show.
std::unique_ptr<tforme_color> full_element() {
  auto e = std::make_unique<tforme_color>(0, 0, 1, 1);
  e->Set_rect(-10, 20, 30, 40);
  // The É typed here comes out as the single Windows-1252 byte 0xC9, which is 201 in the binary
  // records, so this name also tests the conversion.
  std::strcpy(e->name, "Étoile");
  e->show_rect_cadre = true;
  e->show_rect_cadre_avec_cette_couleur = RGB(1, 2, 3);
  e->epaisseur = 100;
  // A non-zero value here adds the line "line went=200", which the block of a new element does not
  // have.
  e->epaisseur_went = 200;
  e->epaisseur_seconde = 30;
  e->extremiter_circulaire = true;
  // Written in decimal by the text block: 10 * 65536 + 11 * 256 + 12 = 658188.
  e->couleur_numerique_du_dessin_des_cercles = 0x0A0B0C;
  e->valeur_numerique_du_dessin_du_rayon = 15;
  e->check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = true;
  e->with_regular_circle_on_the_rozo = false;
  e->with_circle_who_as_diameter_of = 181;
  e->Dans_ce_cas_afficher_une_division_concentrique = true;
  e->Number_of_division_concentrique = 5;
  e->scannage_de_la_ligne = true;
  e->avec_deuxieme_passage = true;
  e->style_line = 2;
  e->Case_afficher_le_vecteur = true;
  e->longeur_vecteur = 300;
  e->couleur_vecteur = RGB(0, 255, 0);
  e->Case_fermer_le_triangle = 1;
  e->switch_marqueur = 3;
  e->liste_marqueur = std::make_unique<metalist>();
  // The five arguments come out in this order as records 6007 to 6011. The text block writes four
  // of them, length 50 first, then colour 255, and leaves out the leading 1.
  e->liste_marqueur->insert(new TStyle_marqueur(1, 255, 50, 1, 2));
  e->liste_marqueur->insert(new tindex(9));  // not a marker: never written
  e->liste_marqueur->insert(new TStyle_marqueur(2, 0xFF0000, 60, 0, 4));
  e->second_Style_line = 4;
  e->transparence_des_corps = true;
  e->pen_terminated_style = 2;
  e->couleur_pinceau = RGB(10, 20, 30);
  e->brush1.lbColor = RGB(40, 50, 60);
  e->brush2.lbColor = RGB(70, 80, 90);
  e->brush3.lbColor = RGB(100, 110, 120);
  e->transparent = 200;
  e->transparence_ligne = 150;
  e->rop2 = 7;
  e->remplissage = 2;
  e->fond = 4;
  e->definitif_progressive = true;

  // These aggregates are filled by position, so adding or moving a field in the struct shifts each
  // value after it. Neighbouring values differ where possible (7 and 8, 30 and 60) to reveal
  // swapped fields. LongBool fields use -1 for on, which the text and the records show as 1 and
  // the XML as true.
  e->rec_hachure = Trec_hachure{-1, -1, 55, -1, 1, 2, 7, 8, 30, 60, RGB(0, 255, 0), RGB(0, 0, 255)};
  e->degrader = Trec_degra{degra_circulaire, 57, 3, 45, 40, 60, true, false, 1, 2, 3, 4, true, false};
  // These two stops are shared: the gradient, ray and stroke gradient blocks of the text, the 89
  // group of the records and the XML Gradian_list all read them. Changing them here means changing
  // each of those expectations.
  e->col_degra.reset(stops({{0, int(RGB(255, 0, 0)), 255}, {1000, int(RGB(0, 0, 255)), 128}}));

  Trec_Relief& r = e->rec_relief;
  // Clears the whole record first, so switches not named below are written as 0, such as "Line de
  // fuite=0" and "Symetric=0".
  r = Trec_Relief{};
  r.activer = -1;
  r.angle = 30;
  r.longeur = 567;
  r.lumiere = 125;
  r.minimum = 20;
  r.check_transparence_du_chemin = -1;
  r.width_ligne_de_fuite = 6;
  r.check_multiple_color_relief = -1;
  r.Check_relief_Exp = -1;
  r.check_Smoothing = -1;
  r.relief_ondulatoire = -1;
  r.relief_Ray_sinusoidal = -1;
  r.edit_nombre_boucle = 4;
  r.relief_Roue_de_paon = -1;
  r.relief_Roue_de_paon_relier = -1;
  r.radio_exclure_l_ecran_principal = -1;
  r.color = RGB(0, 0, 255);
  r.color_ligne_de_fuite = RGB(9, 9, 9);
  r.check_qui_sestompe = -1;
  r.decalage_lumiere = 12;
  // Set after the record was cleared, which would otherwise wipe the pointer. This member takes
  // the raw pointer, while col_degra is a smart pointer set through reset. The stops are written
  // only because check_multiple_color_relief is on.
  r.col_relief = stops({{0, int(RGB(1, 1, 1)), 255}, {500, int(RGB(2, 2, 2)), 100}});

  e->rec_rayon = TRec_Rayon{-1, 45, 567, 40, true, false, true, false};
  // Records 3010 to 3022 repeat these thirteen values in field order, with -1 turned into 1.
  e->rec_point_de_fuite = Trec_point_de_fuite{-1, 45, 5669, true, false, true, 567, -1, 0, -1, 0, true, false};

  Trec_Ombre& o = e->rec_ombre;
  // The list pointer starts as null and is set on the next line. In field order the offset 283
  // comes before the strength 6, while the text block writes "Strong=6" before "Offset=283".
  o = Trec_Ombre{-1, -1, 567, 283, 6, 20, -1, -1, 0, -1, 100, 0, 45, RGB(192, 192, 192), RGB(255, 255, 255), nullptr};
  o.col_ombre = stops({{0, int(RGB(3, 3, 3)), 255}, {1000, int(RGB(4, 4, 4)), 255}});

  e->rec_mirroir = TRec_mirroir{-1, 10, 128, -1, 0};
  // Only the third kind switch is on, giving "Oblique" in the text, and the last switch before the
  // angle gives the circle.
  e->rec_lumiere = TRec_lumiere{-1, 0, 0, -1, 10, 0, -1, 45, RGB(128, 128, 128)};
  // The seven values after 567 reach the records in field order as 1, 0, 1, 0, 1, 0, 3. The text
  // block orders them differently and shows 1, 0, 1, 1, 0, 0, 3, so the two expectations cannot be
  // copied from one another.
  e->rec_outline = TRec_outline{-1, 567, -1, 0, -1, 0, -1, 0, 3};

  e->avec_bordure = true;
  e->bordure = 454;
  e->etape = 20;
  e->border_color = 255;
  // A list separate from the gradient stops. The text block writes it as the "Laser step" lines
  // and the XML as Cocarde_list.
  e->cocarde_liste.reset(stops({{0, int(RGB(255, 0, 0)), 255}, {1000, int(RGB(0, 255, 0)), 200}}));

  e->texture = "bois.bmp";
  e->texture_offset = TPoint{5, 6};
  e->texture_scale = TPoint{2, 3};
  // One variable of each kind in the order in which they must be written. The plain base class in
  // the last one has no type word of its own and comes out as "Type=libeler", the same as the
  // label class before it.
  e->ses_variables->insert(new Tvar_nom_qualite_numeric("prix", "12", 255, "t1"));
  e->ses_variables->insert(new Tvar_nom_qualite_unedate("jour", "1/2/2026", 0, ""));
  e->ses_variables->insert(new Tvar_nom_qualite_libeler("nom", "Zizi", 0xFF0000, ""));
  e->ses_variables->insert(new Tvar_nom_qualite("x", "y", 1, "z"));

  // The four switches become records 91 to 94 as 1, 1, 0, 1. In the text the first opens the block
  // and the others give "Stroke fine=1", "Stroke hls=0" and "Stroke exp=1".
  e->rec_gradian = Trec_gradian{-1, -1, 0, -1};
  TRec_tansfert_Motif_plume& m = e->rec_motif_plume;
  m.activer = true;
  m.Size_1 = 57;
  m.Size_2 = 113;
  m.Size_3 = 0;
  m.Size_4 = 0;
  m.Transparent_1 = 255;
  m.Transparent_2 = 200;
  m.Transparent_3 = 255;
  m.Transparent_4 = 255;
  m.Color_Motifs_des_plumes[0] = 255;
  m.Color_Motifs_des_plumes[1] = 0xFF0000;
  m.Color_Motifs_des_plumes[2] = 0xFFFFFF;
  m.Color_Motifs_des_plumes[3] = 0xFFFFFF;

  e->rect_relief = TRect{1, 2, 3, 4};
  e->mode_tracer = TDM_ressort;
  // This kind is the number 8 in both record 6048 and the XML element Effet_line.
  e->Normal_extra_style_ligne = TDLN_Zig_Zag;
  e->and_coodinate_afficher = 1;
  e->attrib_murette = 7;
  e->plein_et_delier = std::make_unique<T_Col_ligne_epaisseur>();
  // The points are added out of order on purpose: 500, 0, 1000. The records must list them as 0,
  // 500, 1000, each as thickness and then position, which shows that Add sorts by position.
  e->plein_et_delier->Add(new T_index_epaisseur(500, 20));
  e->plein_et_delier->Add(new T_index_epaisseur(0, 10));
  e->plein_et_delier->Add(new T_index_epaisseur(1000, 30));
  return e;
}

std::vector<std::string> style_block(tforme_color& e) {
  return text_of([&](TStream* s) { e.Export_ato_Color(s); });
}

// ---- native text block ------------------------------------------------------------------

TEST_F(StyleWriters, NewElementWritesTheStartBlock) {
  tforme_color e(0, 0, 1440, 720);
  // Colours appear in two forms here. Lines ending in "RGB=" give red, green and blue, while
  // others print the colour number, so 16711680 is 0xFF0000, pure blue. Effects that are off still
  // leave one line each, such as "Relief off", and the variables and pen motifs leave none.
  const std::vector<std::string> expected = {
      "rect=0,0,1440,720", "name=\"?\"", "visible=1", "show rect cadre=0", "cadre color rect RGB=250,9,128",
      "line width=6", "line second=0", "extremite circulum=0", "extremite color=16711680",
      "extremite ray value=12", "extremite rainbow=0", "line over circulum=0", "ray circulum=181",
      "line concentric circulum=0", "Number_of_division_concentrique=4", "scannage_de_la_ligne=0",
      "second passage=0", "style line=0", "afficher_le_vecteur=0", "longeur_vecteur=0",
      "couleur_vecteur=16711680", "fermer_le_triangle=0", "switch_marqueur=0", "second style line=0",
      "transparence des corps=0", "line cap=1", "line color RGB=0,0,0", "fill color RGB=128,128,128",
      "mirror color RGB=255,255,255", "passage color RGB=0,0,0", "transparency=255", "line transparency=255",
      "Hatching off", "gradiant type=none", "Relief off", "Ray off", "Projection off", "Shadow off",
      "Mirror off", "Light off", "Border off", "laser=0", "size laser=454", "step laser=20",
      "color laser RGB=255,0,0", "texture=", "xoffset_texture=0", "yoffset_texture=0", "xscale_texture=1",
      "yscale_texture=1"};
  EXPECT_EQ(style_block(e), expected);
  // Export_ato writes the same block.
  bool flag = false;
  EXPECT_EQ(text_of([&](TStream* s) { e.Export_ato(s, flag, nullptr); }), expected);
}

TEST_F(StyleWriters, FullElementWritesEveryLineInOrder) {
  auto e = full_element();
  // Accented letters are expected as Windows-1252 bytes. The literal "reli\xE9" "e=1" is split
  // because the letter e is a hexadecimal digit and would otherwise be taken into the escape
  // before it. The stops of the gradient block have a "trans" line between position and colour;
  // those of the other blocks have position and colour alone, apart from the laser lines.
  const std::vector<std::string> expected = {
      "rect=-10,20,30,40", "name=\"\xC9toile\"", "visible=1", "show rect cadre=1",
      "cadre color rect RGB=1,2,3", "line width=100", "line went=200", "line second=30",
      "extremite circulum=1", "extremite color=658188", "extremite ray value=15", "extremite rainbow=1",
      "line over circulum=0", "ray circulum=181", "line concentric circulum=1",
      "Number_of_division_concentrique=5", "scannage_de_la_ligne=1", "second passage=1", "style line=2",
      "afficher_le_vecteur=1", "longeur_vecteur=300", "couleur_vecteur=65280", "fermer_le_triangle=1",
      "switch_marqueur=3",
      "#longeur_vecteur=50", "#couleur_vecteur=255", "#fermer_le_triangle=1", "#switch_marqueur=2",
      "#longeur_vecteur=60", "#couleur_vecteur=16711680", "#fermer_le_triangle=0", "#switch_marqueur=4",
      "second style line=4", "transparence des corps=1", "line cap=2", "line color RGB=10,20,30",
      "fill color RGB=40,50,60", "mirror color RGB=70,80,90", "passage color RGB=100,110,120",
      "transparency=200", "line transparency=150",
      // hatching
      "Hatching on {", "espacement=55", "width one=7", "width dos=8", "double", "dashed", "RGB=0,255,0",
      "RGB=0,0,255", "first angle=30", "second angle=60", "}",
      // gradient
      "gradiant type=circle", "pos=0", "trans=255", "RGB=255,0,0", "pos=1000", "trans=128", "RGB=0,0,255",
      "gradiant step=57", "gradiant angle=45", "gradiant xcenter=40", "gradiant ycenter=60", "x1=1", "y1=2",
      "x2=3", "y2=4", "gradiant hls", "gradiant exp=0", "path gradual=1", "twice frame=0", "}",
      // relief
      "Relief on {", "Length=567", "Light=125", "Minimum=20", "Relief color RGB=0,0,255", "angle=30",
      "Relief multiple=1", "pos=0", "RGB=1,1,1", "pos=500", "RGB=2,2,2", "Line de fuite=0",
      "Fuite transparence=1", "Width line=6", "Check hls=0", "Check Exp=1", "Relief Smooth=1",
      "Relief_qui_sestompe=1", "relief_decalage_lumiere=12", "Transition=0", "Ondulate=1", "Symetric=0",
      "Simple deep=0", "Roue de paon=1", "Roue de paon bordure=0", "Roue de paon reli\xE9" "e=1",
      "Ray sinusoidal=1", "Number spire=4", "}",
      // rays
      "Ray on {", "Angle=45", "Length=567", "Number of element=40", "Ray transitions=1", "Ray by segment=0",
      "Ray hls=1", "Ray exp=0", "pos=0", "RGB=255,0,0", "pos=1000", "RGB=0,0,255", "}",
      // projection
      "Projection on {", "Angle=45", "Length=5669", "Enable_conic=1", "Enable_conic_connect=0",
      "Effet_teepee=1", "Strong_conic=567", "Arc_en_ciel=1", "Gradians_gray=0", "Middle intensity=1",
      "More clear=0", "Border inverted=1", "Polygon closed=0", "}",
      // shadow
      "Shadow on {", "Sinusoide on", "Length=567", "Strong=6", "Offset=283", "Number Step=20",
      "Front color RGB=192,192,192", "End color RGB=255,255,255", "Ombre multiple=1", "pos=0", "RGB=3,3,3",
      "pos=1000", "RGB=4,4,4", "shadow hls", "shadow exp=0", "shadow transparency=1", "shadow percent=100",
      "shadow variable=0", "Angle=45", "}",
      // mirror, light, outline
      "Mirror on {", "Offset=10", "Trans=128", "United=1", "Graduate=0", "}",
      "Light on {", "Oblique", "Lenght=10", "With circle", "Light color RGB=128,128,128", "Angle=45", "}",
      "Border on {", "border_outline=567", "border_outline_with_hls_color=1", "border_outline_lighty=0",
      "outline_border_relier=1", "border_outline_show_the_way_as_a_light=1",
      "border_outline_progress_outside=0", "border_outline_repartition_hls=0", "border_outline_sinusoidale=3",
      "}",
      // laser border, texture
      "laser=1", "size laser=454", "step laser=20", "color laser RGB=255,0,0", "Laser step=0",
      "Laser transparency=255", "Laser color=255,0,0", "Laser step=1000", "Laser transparency=200",
      "Laser color=0,255,0", "texture=bois.bmp", "xoffset_texture=5", "yoffset_texture=6", "xscale_texture=2",
      "yscale_texture=3",
      // variables
      "Variables {", "Type=numeric", "Name=prix", "Data=12", "Color=255", "Texture=t1", "Type=date",
      "Name=jour", "Data=1/2/2026", "Color=0", "Texture=", "Type=libeler", "Name=nom", "Data=Zizi",
      "Color=16711680", "Texture=", "Type=libeler", "Name=x", "Data=y", "Color=1", "Texture=z", "}",
      // stroke gradient, pen motifs
      "Line Gradian on {", "Stroke weight=100", "Stroke fine=1", "Stroke hls=0", "Stroke exp=1", "pos=0",
      "RGB=255,0,0", "pos=1000", "RGB=0,0,255", "}",
      "Style ligne on {", "Size_1=57", "Size_2=113", "Size_3=0", "Size_4=0", "Trans_1=255", "Trans_2=200",
      "Trans_3=255", "Trans_4=255", "Color_1=255", "Color_2=16711680", "Color_3=16777215",
      "Color_4=16777215", "}"};
  const std::vector<std::string> actual = style_block(*e);
  EXPECT_EQ(actual, expected);
  // The comparison above prints both lists whole, which is hard to read at this length, so the
  // loop names the first line that differs. It stops at the shorter list: if one list is just the
  // beginning of the other, only the comparison above reports it.
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "first difference at line " << i << ": " << actual[i];
      break;
    }
}

TEST_F(StyleWriters, BlockConditionsOfTheEffects) {
  // One element is carried through all the steps, so later counts depend on what earlier steps
  // switched on. The steps cannot be reordered or split without setting up that state again.
  tforme_color e(0, 0, 10, 10);
  // Counts lines equal to the whole text, so "pos=0" does not also count "pos=10".
  auto count = [](const std::vector<std::string>& lines, const std::string& text) {
    return std::count(lines.begin(), lines.end(), text);
  };
  // A gradient of 100 stops leaves its own block and the stroke gradient
  // without stops, but the ray block lists them all.
  e.degrader.degrader = degra_parallele;
  e.rec_rayon.activer = -1;
  e.rec_gradian.activer = -1;
  e.col_degra = std::make_unique<T_Col_point_couleur>();
  // Positions run from 0 to 990 in steps of 10, and each stop has opacity 255, which makes the
  // "trans" lines easy to count.
  for (int i = 0; i < 100; ++i) e.col_degra->insert(new T_index_color(i * 10, 0, 255, true));
  auto lines = style_block(e);
  // A count of one means that only the ray block listed the stops. The gradient block would have
  // added a second and the stroke gradient a third.
  EXPECT_EQ(count(lines, "pos=0"), 1);
  EXPECT_EQ(count(lines, "pos=990"), 1);
  EXPECT_EQ(count(lines, "gradiant type=parallele"), 1);
  EXPECT_EQ(count(lines, "gradiant step=57"), 1);
  // Only the gradient block writes "trans" lines for these stops, so zero confirms that it left
  // them out. The default line "transparency=255" is a different text and is not counted.
  EXPECT_EQ(count(lines, "trans=255"), 0);

  // Nil stops are passed over; 99 stops are written in all three blocks.
  e.col_degra->Delete(99);
  // The slot stays in the list as null, so there are still 99 entries but 98 stops: the count of
  // "trans=255" below is 98 and "pos=50" is gone.
  e.col_degra->SetItems(5, nullptr);  // frees the stop at 50
  lines = style_block(e);
  EXPECT_EQ(count(lines, "pos=0"), 3);
  EXPECT_EQ(count(lines, "pos=50"), 0);
  EXPECT_EQ(count(lines, "trans=255"), 98);

  // The multiple-colour switches, not the lists, decide the relief and
  // shadow stops.
  e.rec_ombre.activer = -1;
  // Positions 7 and 8 are used because no gradient stop has them, so a match could come only from
  // the shadow or relief list.
  e.rec_ombre.col_ombre = stops({{7, 0, 255}});
  e.rec_relief.activer = -1;
  e.rec_relief.col_relief = stops({{8, 0, 255}});
  // Without gradient stops the ray and stroke blocks add no positions, and the size check of the
  // gradient block at the end of the test relies on this too.
  e.col_degra.reset();
  lines = style_block(e);
  EXPECT_EQ(count(lines, "Ombre multiple=0"), 1);
  EXPECT_EQ(count(lines, "Relief multiple=0"), 1);
  EXPECT_EQ(count(lines, "pos=7") + count(lines, "pos=8"), 0);

  // Only the first hatch switches the hatching block on.
  e.rec_hachure.activer_dos = -1;
  // With the first hatch off, the text block says off even though the second is on. The binary
  // export behaves differently and writes the whole group in that state.
  EXPECT_EQ(count(style_block(e), "Hatching off"), 1);

  // Light kinds and gradient kind words.
  struct LightCase {
    // The rows show the order of precedence: binary wins when all switches are on, parallel wins
    // over oblique, and no switch gives "other". The shape depends on the rectangle switch, and
    // with it off the line says circle.
    LongBool binaire, paralelle, oblique, rect;
    const char* kind;
    const char* shape;
  } lights[] = {{-1, -1, -1, -1, "Binary", "With Rectangle"}, {0, -1, -1, 0, "Paralelle", "With circle"},
                {0, 0, 0, 0, "other", "With circle"}};
  e.rec_lumiere.activer = -1;
  for (const LightCase& c : lights) {
    e.rec_lumiere.binaire = c.binaire;
    e.rec_lumiere.paralelle = c.paralelle;
    e.rec_lumiere.oblique = c.oblique;
    e.rec_lumiere.rectangulaire = c.rect;
    auto block = text_of([&](TStream* s) { e.Export_ato_lumiere(s); });
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[1], c.kind);
    EXPECT_EQ(block[3], c.shape);
  }
  const char* words[] = {"parallele", "two_plot", "circle", "square", "circle_strobo", "square_strobo"};
  for (int k = 1; k <= 6; ++k) {
    // The kinds are numbered from 1, with 0 for none, so kind k has its word at k - 1: kind 3, the
    // circular one, is "circle".
    e.degrader.degrader = type_degrader(k);
    auto block = text_of([&](TStream* s) { e.Export_ato_degrader(s); });
    EXPECT_EQ(block.front(), std::string("gradiant type=") + words[k - 1]);
    EXPECT_EQ(block.back(), "}");
    // The count also proves that no stop slipped in, since each would add three lines: position,
    // opacity and colour.
    EXPECT_EQ(block.size(), 14u) << "no stops: type, 12 lines and the brace";
  }
}

TEST_F(StyleWriters, RectangleAndColourLines) {
  tforme_color e(0, 0, 1, 1);
  e.Set_rect(-10, 20, 30, 40);
  EXPECT_EQ(text_of([&](TStream* s) { e.Export_ato_rect(s); }), std::vector<std::string>{"rect=-10,20,30,40"});
  // As a number this is 0x0080FF, with red in the low byte. The writers below take it apart and
  // print red first, and differ only in the label before the numbers.
  const std::uint32_t c = RGB(255, 128, 0);
  EXPECT_EQ(text_of([&](TStream* s) { tforme_color::Export_rgb_ato(s, c); }),
            std::vector<std::string>{"RGB=255,128,0"});
  EXPECT_EQ(text_of([&](TStream* s) { tforme_color::Export_Ato_rgb(s, c, "Front color RGB="); }),
            std::vector<std::string>{"Front color RGB=255,128,0"});
  EXPECT_EQ(text_of([&](TStream* s) { tforme_color::Export_Ato_rgb_named(s, c); }),
            std::vector<std::string>{"RGB=255,128,0"});
  EXPECT_EQ(text_of([&](TStream* s) { tforme_color::Export_rgb_ato_pencil(s, c); }),
            std::vector<std::string>{"pencil=255,128,0"});
}

TEST_F(StyleWriters, NameFilledToTheLastByteIsReadNoFurther) {
  tforme_color e(0, 0, 10, 10);
  std::memset(e.name, 'a', sizeof e.name);  // no terminator, as in a damaged record
  auto lines = style_block(e);
  // With no zero byte in the field, the writer must stop at 33 characters instead of running on
  // into the next member. The at() call throws if the block is too short, where [] would read past
  // the end.
  EXPECT_EQ(lines.at(1), "name=\"" + std::string(33, 'a') + "\"");
  // A text is exported with its length as the first record, so the same limit shows as 33 at the
  // front of the list.
  EXPECT_EQ(records_of(e).front(), std::make_pair(6000, 33));
}

// ---- native binary records --------------------------------------------------------------

TEST_F(StyleWriters, NewElementWritesTheDefaultRecords) {
  tforme_color e(0, 0, 1440, 720);
  // Texts are a length record followed by one record per character, all with the same number: 6000
  // gives 1 and then 63, the code of "?". Record 6002 is RGB(250, 9, 128) as a number, 250 + 9 *
  // 256 + 128 * 65536 = 8391162. Hatching that is off leaves (84, 0), while the shadow, relief and
  // light groups 81 to 83 are left out altogether.
  const Records expected = {
      {6000, 1}, {6000, 63}, {6001, 0}, {6002, 8391162}, {6003, 0}, {6004, 0}, {6005, 0}, {6006, 0},
      {6012, 0}, {6013, 0}, {6014, 0}, {6015, 0}, {6016, 0}, {6017, 0}, {6018, 181}, {6019, 0},
      {6020, 4}, {6021, 1}, {6022, 0}, {6023, 454}, {6024, 20}, {6025, 255}, {6026, 0}, {6027, 1},
      {6028, 0}, {6040, 0}, {6061, 0}, {6062, 0}, {6056, 0}, {6041, 0}, {6042, 1}, {6043, 1},
      {6044, 0}, {6045, 0}, {6046, 0}, {6047, 0}, {6048, 0}, {6049, 0}, {6050, 0}, {6051, -1},
      {6052, -1}, {6053, -2}, {6054, -2}, {6057, 0}, {6058, 255}, {6059, 255}, {6060, 0},
      {84, 0}, {85, 0}, {88, 0}, {89, 0}, {90, 0}, {3028, 0}, {3029, 0}, {3030, 0}};
  EXPECT_EQ(records_of(e), expected);
}

TEST_F(StyleWriters, FullElementWritesEveryRecordInOrder) {
  auto e = full_element();
  // Each effect opens with its own number and then lists its values, with switches as 0 or 1 and
  // colours as numbers. A stop takes three records: the first shadow stop is 8190 for position 0,
  // 8191 for RGB(3, 3, 3) = 197379 and 8192 for opacity 255. An empty text is a lone length of 0,
  // as in (3027, 0) for a variable without a texture.
  const Records expected = {
      // name "Étoile" in Windows-1252
      {6000, 6}, {6000, 201}, {6000, 116}, {6000, 111}, {6000, 105}, {6000, 108}, {6000, 101},
      {6001, 1}, {6002, 197121}, {6003, 300}, {6004, 1}, {6005, 1}, {6006, 3},
      {6007, 1}, {6008, 255}, {6009, 50}, {6010, 1}, {6011, 2},
      {6007, 2}, {6008, 16711680}, {6009, 60}, {6010, 0}, {6011, 4},
      {6012, 2}, {6013, 4}, {6014, 1}, {6015, 1}, {6016, 1}, {6017, 0}, {6018, 181}, {6019, 1}, {6020, 5},
      {6021, 1}, {6022, 1}, {6023, 454}, {6024, 20}, {6025, 255}, {6026, 1}, {6027, 2},
      {6028, 3}, {6029, 57}, {6030, 3}, {6031, 45}, {6032, 40}, {6055, 60}, {6033, 1}, {6034, 0},
      {6035, 1}, {6036, 2}, {6037, 3}, {6038, 4}, {6040, 1}, {6061, 0},
      {6062, 8}, {6062, 98}, {6062, 111}, {6062, 105}, {6062, 115}, {6062, 46}, {6062, 98}, {6062, 109},
      {6062, 112},
      {6056, 5}, {6041, 6}, {6042, 2}, {6043, 3}, {6044, 1}, {6045, 2}, {6046, 3}, {6047, 4},
      {6048, 8}, {6049, 1}, {6050, 4}, {6051, -1}, {6052, -1}, {6053, -2}, {6054, -2},
      {6057, 1}, {6058, 200}, {6059, 150}, {6060, 30},
      // shadow
      {81, 1}, {810, 567}, {811, 20}, {812, 283}, {819, 6}, {813, 100}, {814, 45}, {815, 12632256},
      {816, 16777215}, {818, 1}, {8190, 0}, {8191, 197379}, {8192, 255}, {8190, 1000}, {8191, 263172},
      {8192, 255}, {8100, 1}, {8101, 1}, {8102, 0}, {8103, 1}, {8104, 0},
      // relief
      {82, 2}, {820, 30}, {821, 567}, {822, 125}, {823, 20}, {824, 16711680}, {825, 4}, {826, 12},
      {827, 6}, {828, 592137}, {8200, 0}, {8201, 65793}, {8202, 255}, {8200, 500}, {8201, 131586},
      {8202, 100}, {8203, 1}, {8204, 0}, {8205, 1}, {8206, 0}, {8207, 1}, {8208, 0}, {8209, 1},
      {8210, 1}, {8211, 0}, {8212, 1}, {8213, 1}, {8214, 0}, {8215, 1}, {8216, 0}, {8217, 1}, {8218, 1},
      // light
      {83, 3}, {830, 10}, {831, 45}, {832, 8421504}, {8300, 0}, {8301, 0}, {8302, 1}, {8303, 0},
      {8304, 1},
      // hatching
      {84, 4}, {840, 1}, {841, 55}, {842, 1}, {843, 1}, {844, 2}, {845, 7}, {846, 8}, {847, 30},
      {848, 60}, {849, 65280}, {8490, 16711680}, {8491, 55},
      {85, 1}, {86, 1}, {860, 10}, {861, 128},
      {87, 1}, {870, 45}, {871, 567}, {872, 40}, {873, 1}, {874, 0}, {875, 1}, {876, 0},
      {88, 1}, {89, 2}, {890, 0}, {891, 255}, {892, 255}, {890, 1000}, {891, 16711680}, {892, 128},
      {90, 1}, {900, 3}, {901, 10}, {902, 0}, {901, 20}, {902, 500}, {901, 30}, {902, 1000},
      {91, 1}, {92, 1}, {93, 0}, {94, 1},
      // outline, projection
      {3000, 567}, {3001, 1}, {3002, 0}, {3003, 1}, {3004, 0}, {3005, 1}, {3006, 0}, {3007, 3},
      {3010, 1}, {3011, 45}, {3012, 5669}, {3013, 1}, {3014, 0}, {3015, 1}, {3016, 567}, {3017, 1},
      {3018, 0}, {3019, 1}, {3020, 0}, {3021, 1}, {3022, 0},
      // variables, one plain group each
      {3024, 4}, {3024, 112}, {3024, 114}, {3024, 105}, {3024, 120}, {3025, 2}, {3025, 49}, {3025, 50},
      {3026, 255}, {3027, 2}, {3027, 116}, {3027, 49},
      {3024, 4}, {3024, 106}, {3024, 111}, {3024, 117}, {3024, 114}, {3025, 8}, {3025, 49}, {3025, 47},
      {3025, 50}, {3025, 47}, {3025, 50}, {3025, 48}, {3025, 50}, {3025, 54}, {3026, 0}, {3027, 0},
      {3024, 3}, {3024, 110}, {3024, 111}, {3024, 109}, {3025, 4}, {3025, 90}, {3025, 105}, {3025, 122},
      {3025, 105}, {3026, 16711680}, {3027, 0},
      {3024, 1}, {3024, 120}, {3025, 1}, {3025, 121}, {3026, 1}, {3027, 1}, {3027, 122},
      {3028, 7}, {3029, 1}, {3030, 4}};
  const Records actual = records_of(*e);
  EXPECT_EQ(actual, expected);
  // Reports the first record that differs by its index and both numbers. The lists hold several
  // hundred pairs, and a single record too many would shift each one after it.
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "first difference at record " << i << ": (" << actual[i].first << ", " << actual[i].second
                    << ")";
      break;
    }
}

TEST_F(StyleWriters, SecondHatchAloneWritesTheHatchGroup) {
  tforme_color e(0, 0, 10, 10);
  // The first hatch stays off, so the group has to be written because of the second alone. The
  // other values are the defaults of a new element.
  e.rec_hachure.activer_dos = -1;
  const Records all = records_of(e);
  auto at = std::find(all.begin(), all.end(), std::make_pair(84, 4));
  // Must end the test on failure: the range below starts at this record and reaches 13 further.
  ASSERT_NE(at, all.end());
  const Records group(at, at + 13);
  const Records expected = {{84, 4}, {840, 1}, {841, 50}, {842, 0}, {843, 0}, {844, 0}, {845, 6},
                            {846, 6}, {847, 45}, {848, 0}, {849, 65280}, {8490, 16711680}, {8491, 50}};
  EXPECT_EQ(group, expected);
  // The record right after the 13 belongs to the next group, so the hatch group has neither grown
  // nor lost an entry.
  EXPECT_EQ(*(at + 13), std::make_pair(85, 0));
}

TEST_F(StyleWriters, RecordBufferWritesTheRecordsAsBytes) {
  tforme_color e(0, 0, 1440, 720);
  Metalist_vide buffer;
  e.Export_ato_binaire(&buffer);
  // The buffer is filled once and then again after this call. The second export must take the
  // place of the first, and the size check below would fail if both sets were kept.
  buffer.Mode_ajouter();
  e.Export_ato_binaire(&buffer);
  TMemoryStream m;
  buffer.Export_bin_xy(&m);
  const Records records = records_of(e);
  // Two leading bytes and then eight per record. The default element has 55 records, so 442 bytes
  // are expected, where two sets would take 882. The assertion ends the test before bytes are read
  // from a stream of the wrong size.
  ASSERT_EQ(m.Size(), std::int64_t(2 + 8 * records.size()));
  const auto* b = static_cast<const unsigned char*>(m.Memory());
  // After the two letters each record is a type and a value, both 32-bit with the low byte first:
  // 6000 is 0x1770 and is stored as 70 17 00 00. The first two records are the name length 1 and
  // the character 63.
  const unsigned char head[] = {'B', 'B', 0x70, 0x17, 0, 0, 1, 0, 0, 0, 0x70, 0x17, 0, 0, 63, 0, 0, 0};
  EXPECT_EQ(std::vector<unsigned char>(b, b + sizeof head), std::vector<unsigned char>(head, head + sizeof head));
  // rect_designation: (6051, -1) as little-endian bytes.
  auto it = std::find(records.begin(), records.end(), std::make_pair(6051, -1));
  // Turns the record's index into a byte offset: it is number 39 counting from 0, so it starts at
  // 2 + 8 * 39 = 314. The negative value checks that the sign fills all four bytes.
  const std::size_t k = 2 + 8 * std::size_t(it - records.begin());
  const unsigned char designation[] = {0xA3, 0x17, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::vector<unsigned char>(b + k, b + k + 8),
            std::vector<unsigned char>(designation, designation + 8));
}

TEST_F(StyleWriters, TextureRecordsOfTheBitmapShape) {
  tforme_color e(0, 0, 10, 10);
  e.texture = "ab";
  // A negative offset shows that values are passed on with their sign.
  e.texture_offset = TPoint{-3, 4};
  e.texture_scale = TPoint{5, 6};
  metalist target;
  e.Export_ato_binaire_texture(&target);
  Records actual;
  for (int i = 0; i < target.count(); ++i) {
    // The cast is unchecked, so this loop holds only as long as the texture export adds t_type_xy
    // entries alone; records_of tests each entry instead.
    auto* r = static_cast<t_type_xy*>(target.at(i));
    actual.emplace_back(r->atype, r->value);
  }
  // The length 2 and the characters 97 and 98 come first, then offset and scale, each as x and y.
  // The number 8218 also occurs in the relief group of the style records, so it identifies a
  // texture text only within this export.
  const Records expected = {{8218, 2}, {8218, 97}, {8218, 98}, {8219, -3}, {8220, 4}, {8221, 5}, {8222, 6}};
  EXPECT_EQ(actual, expected);
}

// ---- XML -------------------------------------------------------------------------------------

// An XML data element as the writer lays it out: three lines.
void data(std::vector<std::string>& out, const std::string& tag, const std::string& value) {
  // Tag, value and closing tag each take a line of their own, so a value on the same line as its
  // tag would fail the comparison.
  out.insert(out.end(), {"<" + tag + ">", value, "</" + tag + ">"});
}

TEST_F(StyleWriters, XmlOfANewElementHasEveryGroupWithItsSwitchOnly) {
  tforme_color e(0, 0, 1440, 720);
  e.brush1.lbColor = RGB(192, 192, 192);
  // A list that exists but holds nothing must behave like no list at all: the expected output ends
  // with the light group and has no Gradian_list.
  e.col_degra = std::make_unique<T_Col_point_couleur>();  // empty: no list tag
  std::vector<std::string> x = {"<Rectangle>"};
  data(x, "left", "0");
  data(x, "top", "0");
  data(x, "right", "1440");
  data(x, "bottom", "720");
  x.insert(x.end(), {"</Rectangle>", "<Parameter>"});
  const std::pair<const char*, const char*> parameter[] = {
      {"Brush_color", "12632256"}, {"Pencil_color", "0"}, {"Line_style", "0"}, {"Stroke_width", "6"},
      {"Mode_rop", "13"}, {"PolyFillMode", "1"}, {"Transparent", "255"}, {"Masque", "0"},
      {"With_border", "false"}, {"Width_border", "454"}, {"Step_border", "20"}, {"Border_color", "255"},
      {"Effet_line", "0"}};
  // The pairs are written in this order, not looked up by name, so the table has to follow the
  // writer's order.
  for (const auto& p : parameter) data(x, p.first, p.second);
  x.insert(x.end(), {"</Parameter>", "<Hatch>"});
  data(x, "active", "false");
  x.insert(x.end(), {"</Hatch>", "<Gradian>"});
  // The gradient has no "active" element; its type number does that job, and 0 means none.
  data(x, "type", "0");
  x.insert(x.end(), {"</Gradian>", "<Ombre>"});
  data(x, "active", "false");
  x.insert(x.end(), {"</Ombre>", "<Relief>"});
  data(x, "active", "false");
  x.insert(x.end(), {"</Relief>", "<Lumiere>"});
  data(x, "active", "false");
  x.push_back("</Lumiere>");
  EXPECT_EQ(text_of([&](TStream* s) { e.Out_xml(s); }), x);
}

TEST_F(StyleWriters, XmlOfAFullElement) {
  auto e = full_element();
  std::vector<std::string> x = {"<Rectangle>"};
  data(x, "left", "-10");
  data(x, "top", "20");
  data(x, "right", "30");
  data(x, "bottom", "40");
  x.insert(x.end(), {"</Rectangle>", "<Parameter>"});
  using Pairs = std::vector<std::pair<const char*, const char*>>;
  // Adds the elements and the closing tag but not the opening one, which must already have been
  // pushed. For Parameter it was added together with the end of the rectangle.
  auto group = [&](const char* name, const Pairs& items) {
    for (const auto& p : items) data(x, p.first, p.second);
    x.push_back(std::string("</") + name + ">");
  };
  // Colours are single numbers in the XML: the brush RGB(40, 50, 60) is 40 + 50 * 256 + 60 * 65536
  // = 3945000, and the pencil RGB(10, 20, 30) is 1971210.
  group("Parameter", {{"Brush_color", "3945000"}, {"Pencil_color", "1971210"}, {"Line_style", "2"},
                      {"Stroke_width", "100"}, {"Mode_rop", "7"}, {"PolyFillMode", "2"}, {"Transparent", "200"},
                      {"Masque", "4"}, {"With_border", "true"}, {"Width_border", "454"}, {"Step_border", "20"},
                      {"Border_color", "255"}, {"Effet_line", "8"}});
  x.push_back("<Hatch>");
  group("Hatch", {{"active", "true"}, {"second", "true"}, {"interspace", "55"}, {"dash", "true"},
                  {"first_color", "65280"}, {"second_color", "16711680"}, {"first_angle", "30"},
                  {"second_angle", "60"}});
  x.push_back("<Gradian>");
  // The gradient appears in two places: its settings here, and its stops in a separate list after
  // the last effect group.
  group("Gradian", {{"type", "3"}, {"step", "57"}, {"varying", "3"}, {"angle", "45"}, {"xcenter", "40"},
                    {"ycenter", "60"}, {"HLS", "true"}});
  x.push_back("<Ombre>");
  group("Ombre", {{"active", "true"}, {"sinus", "true"}, {"longeur", "567"}, {"epaisseur", "6"},
                  {"decalage", "283"}, {"color_devant", "12632256"}, {"color_fond", "16777215"}, {"angle", "45"}});
  x.push_back("<Relief>");
  // The expected order is the writer's own and not the order in which full_element sets the
  // fields: the colour comes before the angle, and the number of loops is last.
  group("Relief", {{"active", "true"}, {"longeur", "567"}, {"lumiere", "125"}, {"minimum", "20"},
                   {"color", "16711680"}, {"angle", "30"}, {"check_ligne_de_fuite", "false"},
                   {"check_transparence_du_chemin", "true"}, {"width_ligne_de_fuite", "6"},
                   {"multiple_color_relief", "true"}, {"check_relief_HLS", "false"}, {"check_qui_sestompe", "true"},
                   {"transition_du_chemin", "false"}, {"ondulatoire", "true"}, {"symetrique", "false"},
                   {"simple_profondeur", "false"}, {"roue_de_paon", "true"}, {"roue_de_paon_bordure", "false"},
                   {"roue_de_paon_relier", "true"}, {"ray_sinusoidal", "true"}, {"periodic_number", "4"}});
  x.push_back("<Lumiere>");
  group("Lumiere", {{"active", "true"}, {"binaire", "false"}, {"paralelle", "false"}, {"oblique", "true"},
                    {"longeur", "10"}, {"rectangulaire", "false"}, {"circulaire", "true"}, {"color", "8421504"},
                    {"angle", "45"}});
  x.push_back("<Gradian_list>");
  // The names index and color repeat for each stop, so the items must be a list of pairs; a map
  // would merge them. Opacity is not written here, so the 128 of the second stop does not appear.
  group("Gradian_list", {{"index", "0"}, {"color", "255"}, {"index", "1000"}, {"color", "16711680"}});
  x.push_back("<Cocarde_list>");
  group("Cocarde_list", {{"index", "0"}, {"color", "255"}, {"index", "1000"}, {"color", "65280"}});
  EXPECT_EQ(text_of([&](TStream* s) { e->Out_xml(s); }), x);
}

}  // namespace
