// The POV-Ray scene stream.
//
// Index
//   1. the finish record and its settings
//   2. creation and the texture library
//   3. head, declared textures, tail
//   4. textures and vectors
//   5. primitives

#include "model/pov_stream.h"

#include <cmath>  // cos, sin

#include "foundation/echec_signale.h"   // Signaler_l_echec
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_date.h"         // Aujourd_hui, Get_Date_actuel_for_trace_logique, get_heure_actuelle
#include "foundation/unity.h"          // Remplacer_les_zero_points_par_des_points_sans_zero
#include "foundation/uregedit.h"       // RegGetPrivateProfileInt
#include "foundation/wutil.h"          // wutil::GetTickCount, alpha
#include "foundation/wutil_files.h"    // get_exe_path
#include "model/luxart.h"                 // texte_reel
#include "model/tforme_color.h"        // Export_POV_Do_relief, epaisseur
#include "platform/vcl/exceptions.h"
#include "platform/vcl/sysutils.h"      // FileExists, DirectoryExists
#include "platform/win/resources.h"    // platform::string_table_text

// ---- 1. the finish record ----------------------------------------------------------------

Trecord_persistance rec_persistance;
// Bound to the record's field, so a reload of the settings or a change in the record is seen
// through this name at once.
LongBool& Pov_inc_z = rec_persistance.Incrementer_Z;
std::int32_t Pov_compteur_profondeur = 0;

namespace {
// Reading and writing share this name; the two must agree or stored values would not be found
// again.
const char* const kSection = "Persistence";
// The radius of a hatch stroke's cylinder, in twips (a hairline of some
// 0.35 mm across).
constexpr std::int32_t kRayon_des_hachures = 10;
// One table drives both the reading and the writing, so a setting added to it is handled in both
// directions. The boolean fields fit the same member pointer because LongBool is the same type as
// std::int32_t.
struct Cle {
  const char* nom;
  std::int32_t Trecord_persistance::*champ;
};
// The booleans are stored as 1 or 0, the percentages as integers.
using R = Trecord_persistance;
// The first column is the stored key: changing its spelling, accents included, leaves the value
// saved under the old one unread.
const Cle kCles[] = {
    {"Sélection", &R::exporter_la_selection},
    {"inc(Z)", &R::Incrementer_Z},
    {"Color pur", &R::Couleur_pure},
    {"Ambient", &R::ambient},
    {"Brilliance", &R::brilliance},
    {"Phong", &R::phong},
    {"Diffuse", &R::diffuse},
    {"Specular", &R::specular},
    {"Phong_size", &R::phong_size},
    {"Réflection", &R::reflection},
    {"Roughness", &R::roughness},
    {"irid", &R::irid},
    {"Thickness", &R::thickness},
    {"Turbulence", &R::turbulence},
    {"metallic", &R::metallic},
};
// The field's type cannot tell a boolean from a percentage, so the three booleans are recognised
// by their address in the record. A new boolean must be added here as well as to the table, or its
// true value of -1 would be stored as it is.
bool est_booleen(std::int32_t Trecord_persistance::*champ) {
  return champ == &R::exporter_la_selection || champ == &R::Incrementer_Z || champ == &R::Couleur_pure;
}
}  // namespace

void Lire_les_parametres_de_persistance() {
  // A fresh record supplies the defaults from its member initialisers. The current values are not
  // used as defaults, so a key that is absent goes back to the initial setting.
  const Trecord_persistance defaut;
  for (const Cle& c : kCles) {
    // The default is put in the stored form before the call: Incrementer_Z is -1 in the record and
    // is passed as 1.
    const std::int32_t d = est_booleen(c.champ) ? (defaut.*c.champ ? 1 : 0) : defaut.*c.champ;
    const std::int32_t v = RegGetPrivateProfileInt(kSection, c.nom, d);
    // Whatever non-zero value was stored becomes -1, the record's true. Percentages are taken as
    // read, with no clamping to 0 to 100.
    rec_persistance.*c.champ = est_booleen(c.champ) ? (v != 0 ? -1 : 0) : v;
  }
}

// The inverse of the reading: -1 is stored as 1, and so is any other non-zero boolean, while
// percentages go out unchanged.
void Ecrire_les_parametres_de_persistance() {
  for (const Cle& c : kCles) {
    const std::int32_t v = rec_persistance.*c.champ;
    RegWritePrivateProfileInt(kSection, c.nom, est_booleen(c.champ) ? (v != 0 ? 1 : 0) : v);
  }
}

// ---- 2. creation and the texture library --------------------------------------------------

namespace {
std::string g_dossier_des_textures;  // empty: "texture" beside the program

// Returns the whole content as bytes, or an empty string on failure, which the constructor then
// parses as a library without entries.
std::string lire_le_fichier(const std::string& name) {
  // The folder test throws inside the try so that a directory ends in the same handler as a file
  // that fails to open.
  try {
    // A folder of that name would open and tell a size no file has.
    if (DirectoryExists(name)) throw EFOpenError("« " + name + " » est un dossier");
    TFileStream f(name, fmOpenRead);
    std::string bytes(std::size_t(f.Size()), '\0');
    // An empty file skips the read and returns an empty string, as a failure does, but without a
    // report.
    if (!bytes.empty()) f.ReadBuffer(bytes.data(), std::int64_t(bytes.size()));
    return bytes;
  } catch (const Exception&) {
    // No library: no named textures. One that is there but cannot be read
    // is said, so that a user who set up the library knows why it is unused.
    if (FileExists(name) || DirectoryExists(name)) Signaler_l_echec("Lecture de « " + name + " »");
    return {};
  }
}
}  // namespace

// Only the constructor reads this value, so it must be set before the stream is created. The file
// name is appended directly, so the folder has to end with a separator.
void set_dossier_des_textures_pov(const std::string& folder) { g_dossier_des_textures = folder; }

// The base class creates the output before the library is read, so a creation failure leaves here
// at once. A library that cannot be read does not stop the export: the list stays empty and
// bitmaps fall back to their declared colours.
TpovStream::TpovStream(const std::string& file_name) : TStream_ancestor(file_name, fmCreate) {
  const std::string folder = g_dossier_des_textures.empty() ? get_exe_path() + "texture\\" : g_dossier_des_textures;
  const std::string text = lire_le_fichier(folder + "texture.txt");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line feed runs to the end of the text; start then passes the size and
    // ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // With CR LF line ends the carriage return would otherwise stay in the texture name and be
    // written into the scene.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The cut is at the first "=", so "marbre=T_Stone1" gives the pair ("marbre", "T_Stone1") and
    // a later "=" stays in the texture name. Lines without one are passed over, and reading goes
    // on after an end marker.
    const std::size_t eq = line.find('=');
    if (line == "*EOF" || eq == std::string::npos) continue;
    collection_texture.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
}

// The bitmap's path and extension are removed before the search: "c:\images\marbre.bmp" looks for
// "marbre" inside the keys, case-sensitively. On false, texture is left as the caller gave it.
bool TpovStream::Try_to_found_equivalent_of_texture_name(const std::string& bitmap, std::string& texture) {
  std::string name = bitmap;
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  if (!a_l_extension(name, ".bmp")) return false;
  // The four characters removed are the extension just tested; without that test a shorter name
  // would make the size wrap round.
  name.resize(name.size() - 4);
  // A run of primitives with the same bitmap is answered here without a new scan. The index stays
  // valid as long as the list is neither shortened nor reordered.
  if (last_equivalence >= 0 && collection_texture[std::size_t(last_equivalence)].first.find(name) != std::string::npos) {
    texture = collection_texture[std::size_t(last_equivalence)].second;
    return true;
  }
  for (std::size_t i = 0; i < collection_texture.size(); ++i)
    if (collection_texture[i].first.find(name) != std::string::npos) {
      // Remembered for the next call, which tries this pair first.
      last_equivalence = std::int32_t(i);
      texture = collection_texture[i].second;
      return true;
    }
  return false;
}

// ---- 3. head, declared textures, tail -----------------------------------------------------

void TpovStream::Out_Header_Persistence() {
  timer_commencement = wutil::GetTickCount();
  Ecrire_crlf("//Généré par le programme informatique Zorid Rozo v15.0 " + Aujourd_hui() + " " +
              Get_Date_actuel_for_trace_logique() + " " + get_heure_actuelle());
  // POV-Ray 3.7 wants the version directive ahead of everything but comments. The includes have to
  // precede any texture that uses a name they define.
  for (const char* line : {"#version 3.7;", "global_settings { assumed_gamma 1.8 }", "#include \"colors.inc\"",
                           "#include \"textures.inc\"", "#include \"woods.inc\"", "#include \"stones.inc\""})
    Ecrire_crlf(line);
  // The hatching's cylinders name their radius (the hatch writers' word, so
  // that a user can thicken every stroke at once): the scene declares it, or
  // POV-Ray refuses the first hatch stroke.
  Ecrire_crlf("#declare " + platform::string_table_text(2415) + " = " + std::to_string(kRayon_des_hachures) + ";");
  // In 64 bits: the bounds of an empty scene are the two extreme integers.
  const std::int64_t cx = (std::int64_t(limit_rect.left) + limit_rect.right) / 2;
  const std::int64_t cy = (std::int64_t(limit_rect.top) + limit_rect.bottom) / 2;
  const std::int64_t w = std::int64_t(limit_rect.right) - limit_rect.left;
  const std::int64_t h = std::int64_t(limit_rect.bottom) - limit_rect.top;
  // The longer side sets the camera's distance, so a drawing of 2880 by 1440 is seen from 2880 in
  // front of it.
  std::int64_t m = w > h ? w : h;
  // Bounds that no primitive has widened are inverted: both sides come to -4294967294, and the
  // distance becomes 4294967294, which 32 bits could not hold.
  if (m < 0) m = -m;
  // A scene of no extent (a lone point): a camera standing on the point it
  // looks at is refused by POV-Ray; it stands an inch before it.
  if (m == 0) m = 1440;
  const std::string x = std::to_string(cx), y = std::to_string(cy);
  Ecrire_crlf("camera {");
  // The camera stands at negative z, in front of the drawing's plane. With bounds from (0,0) to
  // (2880,1440) it is at <1440,720,-2880> and looks at <1440,720>, whose absent z counts as 0.
  Ecrire_crlf(" location <" + x + "," + y + "," + std::to_string(-m) + "> sky <0,-1,0> look_at ");
  Ecrire("<" + x + "," + y + ">");
  // The target is counted as Primive counts a point: one primitive and one vector.
  ++nombre_de_primitive;
  ++number_of_vector;
  // The drawing's y runs down the page and POV-Ray's up the screen: the sky
  // and the up vector along -y show the drawing the right way up, and the
  // right vector along +x (a right-handed camera, which look_at keeps)
  // leaves it unmirrored.
  Ecrire_crlf(" right 1.3 * 4/3 * x up -1.3 * y");
  Ecrire_crlf("}");
  // The main light, full white, shares the camera's position, so it falls on the faces the camera
  // sees.
  Ecrire("light_source{<" + x + "," + y + "," + std::to_string(-m) + "> color rgb 1}");
  // A half-strength light comes from the side at half the distance: in the example of 2880 by 1440
  // it is at <2880,720,-1440>. Twice the centre is the right edge when the drawing starts at x =
  // 0.
  Ecrire_crlf("light_source{<" + std::to_string(2 * cx) + "," + y + "," + std::to_string(-m / 2) +
              "> color rgb <.5,.5,.5>}");
  // The declarations must stand before the first primitive that names them, and the colour pass
  // must be complete by now: a colour added later would be named without being declared.
  Ecrire_les_couleurs_in_flux();
}

namespace {
// A percentage as the finish writes it: 0.8 -> ".8", 1 -> "1".
std::string fraction(std::int32_t percent) {
  // The divisor is a real number because 80 / 100 in integers would give 0.
  return Remplacer_les_zero_points_par_des_points_sans_zero(texte_reel(percent / 100.0));
}
}  // namespace

// The position in the list is the texture's name: entry 3 is declared as "__3__", and
// Out_pigment_rgb_body finds the same 3 by searching the list. The list must therefore not be
// reordered between this call and the end of the graphic pass.
void TpovStream::Ecrire_les_couleurs_in_flux() {
  const Trecord_persistance& f = rec_persistance;
  for (std::size_t n = 0; n < collection_index_couleur.size(); ++n) {
    const T_couleur_declaree& c = collection_index_couleur[n];
    Ecrire("#declare __" + std::to_string(n) + "__=");
    // Both overloads leave the texture's brace open for the finish or the closing brace below.
    // Only exactly 255 takes the opaque form; a larger value takes the other, where it is clamped
    // to a filter of 0.
    if (c.transparence == 255)
      Out_pigment_rgb_head(c.couleur);
    else
      Out_pigment_rgb_head(c);
    if (!f.Couleur_pure) {
      // The finish's brace is left open at the end so that the optional metallic and irid parts
      // can still be appended inside it.
      std::string finish = "\r\n\tnormal {bumps .0} finish{ambient " + fraction(f.ambient) + " brilliance " +
                           fraction(f.brilliance) + " phong " + fraction(f.phong) + " diffuse " +
                           fraction(f.diffuse) + " specular " + fraction(f.specular) + " phong_size " +
                           fraction(f.phong_size) + " reflection " + fraction(f.reflection) + " roughness " +
                           fraction(f.roughness);
      // The keyword goes out without an amount, which POV-Ray takes as 1, so the size of the
      // setting does not matter, only that it is not 0.
      if (f.metallic != 0) finish += " metallic ";
      if (f.irid != 0)
        finish += " irid{" + fraction(f.irid) + " thickness " + fraction(f.thickness) + " turbulence " +
                  fraction(f.turbulence) + "} ";
      // "}}" closes the finish and the texture.
      Ecrire_crlf(finish + "}}");
    } else {
      // Without a finish only the texture's own brace is open.
      Ecrire("}");
      // Pure colours are short and are set five to a line: the break comes after n = 4, 9, 14 and
      // so on.
      if (n % 5 == 4) Ecrire("\r\n");
    }
  }
  // Ends a line of pure colours that stopped short of five, so that the next object starts on its
  // own line.
  Ecrire("\r\n");
}

// The bounds come from the caller and not from limit_rect, which Do_relief resets for each relief
// in the graphic pass.
void TpovStream::Out_Footer_Persistence(const TRect& r) {
  // The value is 64 bits wide because a width or a sum of two coordinates can exceed 32 bits.
  auto ligne = [this](const char* label, std::int64_t v) { Ecrire_crlf(std::string(label) + std::to_string(v) + ";"); };
  ligne("#declare AllShapes_MIN_X    = ", r.left);
  // Half the sum, truncated toward zero: 0 and 2880 give 1440, and 0 and 5 give 2.
  ligne("#declare AllShapes_CENTER_X = ", (std::int64_t(r.left) + r.right) / 2);
  ligne("#declare AllShapes_MAX_X    = ", r.right);
  ligne("#declare AllShapes_WIDTH    = ", std::int64_t(r.right) - r.left);
  ligne("#declare AllShapes_MIN_Y    = ", r.top);
  ligne("#declare AllShapes_CENTER_Y = ", (std::int64_t(r.top) + r.bottom) / 2);
  ligne("#declare AllShapes_MAX_Y    = ", r.bottom);
  ligne("#declare AllShapes_HEIGHT   = ", std::int64_t(r.bottom) - r.top);
  // The counts are POV-Ray comments and do not affect the render. They add up only what the
  // counting methods report, so a box or a two-dimensional sphere does not appear in its total.
  Ecrire_crlf("\r\n// Number of Primitive = " + std::to_string(nombre_de_primitive));
  Ecrire_crlf("// Number of Vector = " + std::to_string(number_of_vector));
  Ecrire_crlf("// Number of Sphere = " + std::to_string(number_of_sphere));
  Ecrire_crlf("// Number of Cylinder = " + std::to_string(number_of_cylinder));
  Ecrire_crlf("// Number of color describe = " + std::to_string(collection_index_couleur.size()) + "\r\n");
}

// Each side has its own test, with no else, because the rectangle starts inverted: the first point
// (100,50) must set left and right to 100 and top and bottom to 50.
void TpovStream::Limiter_ce_rectangle(TRect& r, std::int32_t x, std::int32_t y) {
  if (x < r.left) r.left = x;
  if (x > r.right) r.right = x;
  if (y < r.top) r.top = y;
  if (y > r.bottom) r.bottom = y;
}

// A pair is added once, at its first use, and keeps that position as its texture number.
void TpovStream::Ajoute_couleur(std::uint32_t colour, std::int32_t transparency) {
  std::int32_t index;
  if (!Recherche_dune_couleur(index, colour, transparency)) collection_index_couleur.push_back({colour, transparency});
}

// Colour and transparency must both match exactly, so one red at 255 and at 128 makes two
// textures. The result is the LongBool true, -1, or 0.
LongBool TpovStream::Recherche_dune_couleur(std::int32_t& index, std::uint32_t colour,
                                            std::int32_t transparency) const {
  for (std::size_t i = 0; i < collection_index_couleur.size(); ++i)
    if (collection_index_couleur[i].couleur == colour && collection_index_couleur[i].transparence == transparency) {
      index = std::int32_t(i);
      return -1;
    }
  // Not found: the index is the place the pair would take if it were added at the end.
  index = std::int32_t(collection_index_couleur.size());
  return 0;
}

void TpovStream::Do_relief(tforme_color* style, t_passage_pov pass) {
  // An element without a style has no relief, in whichever pass.
  if (!style) return;
  if (pass != TPasPOV_graphic) {
    style->Export_POV_Do_relief(this, pass);
    return;
  }
  // The graphic pass bounds the relief alone, drawn without its outline.
  limit_rect = TRect{2147483647, 2147483647, -2147483647, -2147483647};
  // The style belongs to the drawing, so its two widths are put back at the end. They stay at 0
  // through both calls below, so that the bounds and the written relief are made from the same
  // shape.
  const std::int32_t e = style->epaisseur, ew = style->epaisseur_went;
  style->epaisseur = 0;
  style->epaisseur_went = 0;
  // The primitives look at the stream's passage and not at the pass given to the style, so both
  // have to be switched to bounds.
  const t_passage_pov saved = passage;
  passage = TPasPOV_encadrement;
  style->Export_POV_Do_relief(this, TPasPOV_encadrement);
  // Restored before the second call; otherwise its primitives would go on widening limit_rect and
  // write nothing.
  passage = saved;
  // By now limit_rect holds the extent of this relief alone, ready for the style to use while it
  // writes.
  style->Export_POV_Do_relief(this, TPasPOV_graphic);
  style->epaisseur = e;
  style->epaisseur_went = ew;
}

// ---- 4. textures and vectors --------------------------------------------------------------

void Concatener_rgb(std::string& text, std::uint32_t colour) {
  // The low byte is red and the top byte is ignored. 0x0080FF appends "1,.501,0": 255 gives "1",
  // 128 gives 128000 div 255 = 501, and 0 stays "0".
  text += alpha(std::uint8_t(colour & 0xFF)) + "," + alpha(std::uint8_t((colour >> 8) & 0xFF)) +
          "," + alpha(std::uint8_t((colour >> 16) & 0xFF));
}

// The pair must be the very one the primitive gave in the colour pass; a different transparency
// alone is enough for the search to fail.
void TpovStream::Out_pigment_rgb_body(std::uint32_t colour, std::int32_t transparency) {
  std::int32_t index;
  if (Recherche_dune_couleur(index, colour, transparency)) Ecrire("texture{__" + std::to_string(index) + "__}");
}

// A library texture takes the place of the colour. The colour has been declared all the same,
// since compter does not look at the bitmap.
void TpovStream::Out_rgb_alpha_texture(std::uint32_t colour, std::int32_t transparency, const std::string& bitmap) {
  std::string name;
  if (!bitmap.empty() && Try_to_found_equivalent_of_texture_name(bitmap, name))
    Out_texture_tab(name);
  else
    Out_pigment_rgb_body(colour, transparency);
}

// Coordinates are in twips, so a pattern of one unit would repeat at every twip; the scale
// stretches it to 1000.
void TpovStream::Out_texture(const std::string& name) { Ecrire(" texture{" + name + " scale <1000,1000,1000>}"); }

void TpovStream::Out_texture_tab(const std::string& name) { Out_texture(name); }

// The name is a POV-Ray texture already chosen by the caller, not a bitmap to be looked up.
void TpovStream::Out_texture_test(const std::string& name, std::uint32_t colour, std::int32_t transparency) {
  if (!name.empty()) {
    Out_texture(name);
    Ecrire("\t");
  } else {
    Out_pigment_rgb_body(colour, transparency);
  }
}

void TpovStream::Ecrire_rgb(std::uint32_t colour) {
  std::string text = "rgb<";
  Concatener_rgb(text, colour);
  Ecrire(text + ">");
}

// The colour is written in place, with no declared texture and no exchange of black and white.
void TpovStream::Out_pigment_rgb(std::uint32_t colour) {
  Ecrire("pigment{color ");
  Ecrire_rgb(colour);
  Ecrire("}");
}

void TpovStream::Out_pigment_rgb_head(std::uint32_t colour) {
  // Black and white exchanged, as the scene's lights expect them.
  const std::uint32_t v = colour & 0xFFFFFF;
  // The top byte is masked off first, so it cannot hide a black or a white. Only the two exact
  // values are exchanged: 0x000000 gives "1,1,1", while 0x010101 stays ".003,.003,.003".
  std::string text = "texture{pigment{rgb<";
  Concatener_rgb(text, v == 0 ? 0xFFFFFF : v == 0xFFFFFF ? 0 : v);
  Ecrire(text + ">}");
}

// Black and white are kept as they are here, unlike in the opaque form.
void TpovStream::Out_pigment_rgb_head(const T_couleur_declaree& c) {
  // The program's transparency is an opacity (255 opaque); POV-Ray's
  // filter is the share of light let through, so it is its complement.
  const std::int32_t t = c.transparence < 0 ? 0 : c.transparence > 255 ? 255 : c.transparence;
  std::string text = "texture{pigment{rgbf<";
  Concatener_rgb(text, c.couleur);
  // An opacity of 64 leaves 255 - 64 = 191 and is written as ".749". The clamp above keeps the
  // difference within a byte: -5 counts as 0 and gives a filter of 1.
  Ecrire(text + "," + alpha(std::uint8_t(255 - t)) + ">}");
}

// (10,20,0) is written "<10,20>", which POV-Ray completes with z = 0. Nothing is counted here;
// that is left to the callers.
void TpovStream::vecteur(std::int32_t x, std::int32_t y, std::int32_t z) {
  std::string text = "<" + std::to_string(x) + "," + std::to_string(y);
  if (z != 0) text += "," + std::to_string(z);
  Ecrire(text + ">");
}

void TpovStream::Primive(std::int32_t x, std::int32_t y) { Primive(x, y, 0); }

// Writes and counts whatever the passage is, so it belongs to the graphic pass alone.
void TpovStream::Primive(std::int32_t x, std::int32_t y, std::int32_t z) {
  vecteur(x, y, z);
  ++nombre_de_primitive;
  ++number_of_vector;
}

void TpovStream::Primive(double x, double y, double z) {
  Ecrire("<" + std::to_string(pas_round(x)) + "," + std::to_string(pas_round(y)) + "," +
         std::to_string(pas_round(z)) + ">");
  ++nombre_de_primitive;
  ++number_of_vector;
}

// Serves all the passes: in the bounds pass the point only widens limit_rect, in the colour pass
// it does nothing, and in the graphic pass it is written and counted.
void TpovStream::Out_vecteur_xy(std::int32_t x, std::int32_t y) {
  if (passage == TPasPOV_encadrement) Limiter_ce_rectangle(limit_rect, x, y);
  if (passage != TPasPOV_graphic) return;
  vecteur(x, y, 0);
  ++number_of_vector;
}

void TpovStream::Out_vecteur_point(const T2DPOINT& p) { Out_vecteur_xy(p.x, p.y); }

void TpovStream::Out_vecteur_z(const T2DPOINT& p, std::int32_t z) { Out_vecteur_xyz(p.x, p.y, z); }

// The depth plays no part in the bounds, which are those of the drawing's plane.
void TpovStream::Out_vecteur_xyz(std::int32_t x, std::int32_t y, std::int32_t z) {
  if (passage == TPasPOV_encadrement) Limiter_ce_rectangle(limit_rect, x, y);
  if (passage == TPasPOV_graphic) vecteur(x, y, z);
}

// The suffixes are glued to the numbers as they come, the second to x and the first to y: (10, 20,
// "a", "b") writes "<10b,20a>".
void TpovStream::Out_vecteur_xyz(std::int32_t x, std::int32_t y, const std::string& suffixe1,
                                 const std::string& suffixe2) {
  if (passage == TPasPOV_encadrement) Limiter_ce_rectangle(limit_rect, x, y);
  if (passage == TPasPOV_graphic)
    Ecrire("<" + std::to_string(x) + suffixe2 + "," + std::to_string(y) + suffixe1 + ">");
}

// POV-Ray applies transformations in the order written, so the rotation has to stand between the
// two translations. For TXS_none and TXS_profondeur nothing is written.
void TpovStream::Out_rotate() {
  const t_rec_option_pov& o = zoption_pov;
  const std::string rotate = " " + platform::string_table_text(465);
  const std::string a = std::to_string(o.angle_counter);
  if (o.axis == TXS_abcise) {
    Ecrire(" translate <0," + std::to_string(o.centre_position.y) + ",0> ");
    Ecrire(rotate + " <" + a + ",0,0> ");
    Ecrire(" translate <0," + std::to_string(-std::int64_t(o.centre_position.y)) + ",0> ");
  } else if (o.axis == TXS_ordonnee) {
    Ecrire(" translate <" + std::to_string(-std::int64_t(o.centre_position.x)) + ",0,0> ");
    Ecrire(rotate + " <0," + a + ",0> ");
    Ecrire(" translate <" + std::to_string(o.centre_position.x) + ",0,0> ");
  }
}

// ---- 5. primitives ------------------------------------------------------------------------

// The bounds and colour passes: true when the primitive is to be written.
bool TpovStream::compter(std::uint32_t colour, std::int32_t transparency, std::initializer_list<std::int32_t> xy) {
  // Each primitive calls this before writing, so one drawing routine can be run unchanged in every
  // pass. The bounds pass uses only the coordinates and the colour pass only the colour and
  // transparency.
  if (passage == TPasPOV_encadrement) {
    // The list is x, y, x, y and so on; a lone last value would be passed over.
    for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) Limiter_ce_rectangle(limit_rect, *it, *(it + 1));
    return false;
  }
  if (passage == TPasPOV_couleur) {
    Ajoute_couleur(colour, transparency);
    return false;
  }
  return true;
}

namespace {
// Triangles and cylinders use this for their bounds and for their text, so both describe the same
// points. The rounded value has to fit in 32 bits.
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
}  // namespace

void TpovStream::Out_segment_en_facette(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2,
                                        std::int32_t y2, std::int32_t z2, std::uint32_t colour,
                                        std::int32_t transparency, const std::string& bitmap) {
  if (!compter(colour, transparency, {x1, y1, x2, y2})) return;
  // Always three coordinates: a wall between two depths, z = 0 included;
  // the comma after the count keeps POV-Ray from reading "5<" as a comparison.
  auto v3 = [this](std::int32_t x, std::int32_t y, std::int32_t z) {
    Ecrire("<" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ">");
  };
  // Four corners and the first again, which closes the outline. From (0,0) to (100,0) between
  // depths 0 and 50 it runs <0,0,0>, <100,0,0>, <100,0,50>, <0,0,50>, <0,0,0>.
  Ecrire("polygon{5,");
  v3(x1, y1, z1);
  Ecrire(",");
  v3(x2, y2, z1);
  Ecrire(",");
  v3(x2, y2, z2);
  Ecrire(",");
  v3(x1, y1, z2);
  Ecrire(",");
  v3(x1, y1, z1);
  Ecrire(" ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire_crlf("}");
}

void TpovStream::Ecrire_box(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                            std::int32_t z2, std::uint32_t colour, std::int32_t transparency,
                            const std::string& bitmap) {
  if (!compter(colour, transparency, {x1, y1, x2, y2})) return;
  // The two points are opposite corners of a box parallel to the axes. The object ends without a
  // line break, so what follows continues on the same line.
  Ecrire("box{<" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(z1) + ">,<" +
         std::to_string(x2) + "," + std::to_string(y2) + "," + std::to_string(z2) + "> ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire("}");
}

void TpovStream::Out_triangle(const Point3& a, const Point3& b, const Point3& c, std::int32_t radius,
                              std::uint32_t colour, std::int32_t transparency, const std::string& bitmap) {
  // A block and not an early return, because the edges below make their own call to compter. In
  // the first two passes they only repeat the same corners and colour, and a colour is declared
  // once.
  if (compter(colour, transparency,
              {arrondi(a.x), arrondi(a.y), arrondi(b.x), arrondi(b.y), arrondi(c.x), arrondi(c.y)})) {
    auto v = [this](const Point3& p) {
      Ecrire("<" + std::to_string(arrondi(p.x)) + "," + std::to_string(arrondi(p.y)) + "," +
             std::to_string(arrondi(p.z)) + ">");
    };
    // Three corners and the first repeated.
    Ecrire("polygon{4,");
    v(a);
    Ecrire(",");
    v(b);
    Ecrire(",");
    v(c);
    Ecrire(",");
    v(a);
    Ecrire(" ");
    Out_rgb_alpha_texture(colour, transparency, bitmap);
    Ecrire_crlf("}");
  }
  if (radius != 0) {
    Out_cylinder(a, b, radius, colour, transparency, bitmap);
    Out_cylinder(b, c, radius, colour, transparency, bitmap);
    Out_cylinder(c, a, radius, colour, transparency, bitmap);
  }
}

void TpovStream::Out_quatre_sommets(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                                    std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                                    const std::string& bitmap) {
  // Two triangles and not one polygon, since POV-Ray needs the points of a polygon in one plane
  // and four free corners may not be. The radius is 0 so that the shared diagonal from a to c gets
  // no cylinder.
  Out_triangle(a, b, c, 0, colour, transparency, bitmap);
  Out_triangle(a, c, d, 0, colour, transparency, bitmap);
  if (radius != 0) Out_quatre_cylinder(a, b, c, d, radius, colour, transparency, bitmap);
}

// The corners are taken in order around the outline, and the last cylinder closes it from d to a.
void TpovStream::Out_quatre_cylinder(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                                     std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                                     const std::string& bitmap) {
  Out_cylinder(a, b, radius, colour, transparency, bitmap);
  Out_cylinder(b, c, radius, colour, transparency, bitmap);
  Out_cylinder(c, d, radius, colour, transparency, bitmap);
  Out_cylinder(d, a, radius, colour, transparency, bitmap);
}

void TpovStream::Out_cylinder(const Point3& a, const Point3& b, std::int32_t radius, std::uint32_t colour,
                              std::int32_t transparency, const std::string& bitmap) {
  // Rounded before the comparison: ends that differ by a fraction of a twip can become the same
  // point, and POV-Ray refuses a cylinder of no length.
  const std::int32_t ax = arrondi(a.x), ay = arrondi(a.y), az = arrondi(a.z);
  const std::int32_t bx = arrondi(b.x), by = arrondi(b.y), bz = arrondi(b.z);
  // The length is tested first, so a dropped cylinder neither widens the bounds nor declares its
  // colour. Depth counts too: a cylinder standing along z is kept.
  if ((ax == bx && ay == by && az == bz) || !compter(colour, transparency, {ax, ay, bx, by})) return;
  Ecrire("cylinder{<" + std::to_string(ax) + "," + std::to_string(ay) + "," + std::to_string(az) + ">,<" +
         std::to_string(bx) + "," + std::to_string(by) + "," + std::to_string(bz) + ">," + std::to_string(radius) +
         " ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire_crlf("}");
  ++number_of_cylinder;
}

void TpovStream::Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                              std::int32_t z2, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                              const std::string& bitmap) {
  if ((x1 == x2 && y1 == y2) || !compter(colour, transparency, {x1, y1, x2, y2})) return;
  Ecrire("cylinder{");
  // An end at depth 0 has two coordinates even beside one that has three, as in
  // "<0,0>,<100,0,50>"; POV-Ray completes the first with 0.
  vecteur(x1, y1, z1);
  Ecrire(",");
  vecteur(x2, y2, z2);
  Ecrire("," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire(" no_shadow ");
  Ecrire_crlf("}");
  ++number_of_cylinder;
}

void TpovStream::Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                              std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                              const std::string& bitmap) {
  // The bounds follow the axis of the cylinder; the radius is not added to them.
  if ((x1 == x2 && y1 == y2) || !compter(colour, transparency, {x1, y1, x2, y2})) return;
  Ecrire("cylinder{");
  vecteur(x1, y1, 0);
  Ecrire(",");
  vecteur(x2, y2, 0);
  number_of_vector += 2;
  Ecrire("," + std::to_string(radius) + " no_shadow ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire_crlf("}");
}

void TpovStream::Out_cylinder_point(const T2DPOINT& a, const T2DPOINT& b, std::int32_t radius,
                                    std::uint32_t colour, std::int32_t transparency, const std::string& bitmap) {
  if ((a.x == b.x && a.y == b.y) || !compter(colour, transparency, {a.x, a.y, b.x, b.y})) return;
  Ecrire("cylinder{");
  vecteur(a.x, a.y, 0);
  Ecrire(",");
  vecteur(b.x, b.y, 0);
  // An open cylinder has no discs at its ends, and no_shadow keeps it from casting one.
  Ecrire("," + std::to_string(radius) + " open no_shadow ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire_crlf("}");
  ++number_of_cylinder;
}

void TpovStream::Out_cylinder_plane_point(const T2DPOINT& a, const T2DPOINT& b, std::int32_t radius,
                                          std::uint32_t colour, std::int32_t transparency,
                                          const std::string& bitmap, bool hachure, bool extremites) {
  if ((a.x == b.x && a.y == b.y) || !compter(colour, transparency, {a.x, a.y, b.x, b.y})) return;
  Ecrire("cylinder{");
  vecteur(a.x, a.y, 0);
  Ecrire(",");
  vecteur(b.x, b.y, 0);
  // In the hatch form the radius argument is not used: the stroke names the radius declared by
  // Out_Header_Persistence. Both take the name from the same table entry, so they have to stay in
  // step.
  if (hachure)
    Ecrire("," + platform::string_table_text(2415) + " " + platform::string_table_text(459) + " ");
  else
    Ecrire("," + std::to_string(radius) + " open no_shadow ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  // The rotation comes after the texture because POV-Ray transforms a texture along with its
  // object only when the texture is written first.
  Out_rotate();
  Ecrire_crlf("}");
  ++number_of_cylinder;
  // The cylinder is open, so the spheres round off its ends. Extremiter_point gives them the same
  // rotation, which keeps them on the ends.
  if (extremites) {
    Extremiter_point(a, radius, colour, transparency, bitmap);
    Extremiter_point(b, radius, colour, transparency, bitmap);
  }
}

void TpovStream::Extremiter_point(const T2DPOINT& p, std::int32_t radius, std::uint32_t colour,
                                  std::int32_t transparency, const std::string& bitmap) {
  // The bounds take the square around the circle: centre (100,100) and radius 10 give (90,90) to
  // (110,110).
  if (!compter(colour, transparency, {p.x - radius, p.y - radius, p.x + radius, p.y + radius})) return;
  Ecrire("sphere{");
  vecteur(p.x, p.y, 0);
  Ecrire("," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Out_rotate();
  Ecrire_crlf("}");
}

void TpovStream::Out_sphere(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t radius,
                            std::uint32_t colour, std::int32_t transparency, const std::string& bitmap) {
  // A sphere of radius 0 is dropped before compter, so it leaves no trace in the bounds or the
  // colours.
  if (radius == 0 || !compter(colour, transparency, {x - radius, y - radius, x + radius, y + radius})) return;
  Ecrire("sphere{");
  vecteur(x, y, z);
  Ecrire("," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire(" no_shadow ");
  Ecrire_crlf("}");
  ++number_of_sphere;
}

void TpovStream::Out_sphere(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour,
                            std::int32_t transparency, const std::string& bitmap) {
  if (radius == 0 || !compter(colour, transparency, {x - radius, y - radius, x + radius, y + radius})) return;
  Ecrire("sphere{");
  // Depth 0 is left out of the vector, so the centre is written with two coordinates.
  vecteur(x, y, 0);
  Ecrire("," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire(" no_shadow ");
  Ecrire_crlf("}");
}

void TpovStream::Out_sphere_point(const T2DPOINT& p, std::int32_t radius, std::uint32_t colour,
                                  std::int32_t transparency, const std::string& bitmap) {
  // Goes through the form with a depth, and is therefore counted.
  Out_sphere(p.x, p.y, 0, radius, colour, transparency, bitmap);
}

void TpovStream::Out_facette(const T2DPOINT& a, const T2DPOINT& b, std::int32_t width, std::uint32_t colour,
                             std::int32_t transparency, const std::string& bitmap) {
  // A segment of no length has no direction, and the division by len below would be by 0. Its end
  // cylinders are skipped as well.
  if (a.x == b.x && a.y == b.y) return;
  // Converted to double before the subtraction, so distant ends cannot overflow 32 bits.
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, len = std::sqrt(dx * dx + dy * dy);
  const double half = width / 2.0;
  // The unit normal of the segment, half the width long.
  const std::int32_t nx = arrondi(-dy / len * half), ny = arrondi(dx / len * half);
  // A block and not a return, because the end cylinders reach beyond these four corners and have
  // to widen the bounds themselves.
  if (compter(colour, transparency, {a.x + nx, a.y + ny, b.x + nx, b.y + ny, a.x - nx, a.y - ny, b.x - nx, b.y - ny})) {
    const std::string polygon = platform::string_table_text(455);
    for (int side : {1, -1}) {
      const std::int32_t ox = side * nx, oy = side * ny;
      auto v = [this](std::int32_t x, std::int32_t y, std::int32_t z) {
        Ecrire("<" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ">");
      };
      Ecrire(polygon + " { 5, ");
      // Along the wall at zun, back at zdeux, then the first corner again to make the five points.
      // POV-Ray does not need commas between them.
      v(a.x + ox, a.y + oy, zun);
      v(b.x + ox, b.y + oy, zun);
      v(b.x + ox, b.y + oy, zdeux);
      v(a.x + ox, a.y + oy, zdeux);
      v(a.x + ox, a.y + oy, zun);
      Ecrire("\t");
      Out_rgb_alpha_texture(colour, transparency, bitmap);
      Ecrire_crlf("}");
    }
  }
  // The radius is half the width, 50 for a width of 100, so the cylinder is flush with both walls
  // and fills the joint with a following segment.
  Out_cylindre_vertical(a.x, a.y, arrondi(half), colour, transparency, bitmap);
  Out_cylindre_vertical(b.x, b.y, arrondi(half), colour, transparency, bitmap);
}

void TpovStream::Out_cylindre_vertical(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour,
                                       std::int32_t transparency, const std::string& bitmap) {
  // In a flat layer the cylinder would have no length; the test comes first, so nothing is bounded
  // or declared for it either.
  if (zun == zdeux || !compter(colour, transparency, {x - radius, y - radius, x + radius, y + radius})) return;
  Ecrire(platform::string_table_text(456) + " {<" + std::to_string(x) + "," + std::to_string(y) + "," +
         std::to_string(zun) + ">,<" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(zdeux) +
         ">," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, bitmap);
  Ecrire_crlf("}");
}

void TpovStream::Out_relief(const T2DPOINT& p1, const T2DPOINT& p2, std::int32_t depth, std::int32_t angle,
                            std::uint32_t colour, std::uint32_t second_colour) {
  // Only the last offset of the design's walk counts.
  const std::int32_t dx = std::int32_t(pas_round(std::cos(double(angle)) * depth));
  // Negated because the drawing's y runs down the page, so a positive sine moves the band up. With
  // angle 0 and depth 50 the offset is (50,0).
  const std::int32_t dy = std::int32_t(-pas_round(std::sin(double(angle)) * depth));
  // The added 1 keeps the total from being 0 at depth 0; at depth 50 the blend is taken at 50 of
  // 51.
  const std::uint32_t c = IN_Between_longint_RGB(colour, second_colour, depth, depth + 1.0);
  // The form with two-dimensional ends: the band lies at z = 0, opaque and without a library
  // texture, and is dropped if both ends coincide.
  Out_cylinder(p1.x + dx, p1.y + dy, p2.x + dx, p2.y + dy, 32, c, 255, "");
}
