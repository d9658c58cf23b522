// The parametric figure blocks of the native text form: one reader for
// every kind, which gathers the block's values and makes, at its end, the
// figure its opening line names.

#include <algorithm>  // clamp
#include <cmath>  // fabs
#include <map>
#include <memory>
#include <numbers>  // std::numbers::pi

#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/index_color.h"  // T_Col_point_couleur, T_index_color
#include "model/tformedk.h"

namespace {

// The integer keys, in the order they are tried ("color corner" before
// "color", "angle default" before "angle").
const char* const cles_entieres[] = {
    "posx", "posy", "choose", "rayon", "inter", "nb_circum", "mono", "profondeur", "nb_branche", "delta",
    "light_hori", "light_verti", "phong_size", "disturb", "around", "parallel", "phase", "Horizontal division",
    "Vertical division", "border size", "color corner", "color mark", "color separation", "vertic", "fade",
    "Orientation de la lune", "byzance", "scanner", "colored", "rainbow", "sheet visible", "color", "dark", "simuler",
    "abstrait", "brillant", "étoile", "multiple coins", "square", "width", "height", "inverse", "multi", "Division",
    "Cible", "Hélice", "angle default", "angle offset", "angle", "Red lines", "With axis", "With fade",
    "Number of random pixel"};

}  // namespace

// Values are gathered first and the figure is made last, because the constructors need position
// and size, and the keys may come in varied order. Settings common to the kinds are applied after
// construction, so they override what a constructor chose.
IMPATO lecture_forme_dk(Tlecture_ato& l) {
  // A copy is needed: the loop overwrites ligne_courante, and this text later selects the figure
  // and may supply its name.
  const std::string ouverture = ligne_courante;
  // Starting values for keys whose absence must not mean 0. A key found in the block replaces its
  // entry; for example, a star without "nb_branche" gets 4 branches.
  std::map<std::string, std::int32_t> v = {
      {"nb_branche", 4}, {"delta", 5},   {"profondeur", 3},  {"phong_size", 33},
      {"phase", 90},     {"fade", 10},   {"Orientation de la lune", 90}, {"scanner", 1},
      {"dark", 1},       {"color separation", 0xFFFFFF}};
  // Tests with count before indexing, since v[k] alone would insert a 0 entry. The marine frame
  // relies on absent keys staying absent to keep its own defaults.
  auto val = [&](const char* k) { return v.count(k) ? v[k] : 0; };
  // "?" marks a name not given; it is tested after construction to derive one from the opening
  // line.
  std::string nom = "?";
  bool cadre_lu = false, terre = false, segments = false;
  bool hls = false, exponentielle = false, sirius = false, soleil = false, transparence_surface = false;
  bool passageres = false, lignes_radiales = false;
  double angle_exact = 0;
  bool exact_lu = false;
  TRect cadre{0, 0, 0, 0};
  std::int32_t transparence = 255, transparence_ligne = 255, position_arret = 0;
  COLORREF fond = RGB(92, 92, 92), pinceau = RGB(128, 128, 128);
  // Colour stops are collected whatever the figure, but only the ray circle takes them over;
  // otherwise they are freed with this pointer.
  auto arrets = std::make_unique<T_Col_point_couleur>();
  // A temporary holder for the variables, which have to be read before the figure exists. Its list
  // is moved to the figure at the end.
  TForme variables(0, 0, 0, 0);
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    // Only a line that is exactly "}" closes the block. The closing "}" of a nested "Variables"
    // block is consumed by that block's own reader.
    if (ligne_courante == "}") break;
    // A stop takes two lines, position then colour. The position is remembered until the colour
    // line makes the stop, so a colour with no new position reuses the last one, or 0 at the
    // start.
    if (line_contain("indice_pos")) position_arret = extract_integer();
    else if (line_contain("indice_RGB")) arrets->insert(new T_index_color(position_arret, extract_RGB(), true));
    else if (line_contain("rect")) cadre = decode_rect(), cadre_lu = true;
    else if (line_contain("Hue_lum_sat")) hls = extract_integer() == 1;
    else if (line_contain("Exponentielle")) exponentielle = extract_integer() == 1;
    else if (line_contain("sirius")) sirius = extract_integer() == 1;
    else if (line_contain("soleil")) soleil = extract_integer() == 1;
    // The ray circle's writer spells it "transparence"; older readers looked
    // for "transpacence" and lost it.
    else if (line_contain("transpacence") || line_contain("transparence=")) transparence_surface = extract_integer() == 1;
    else if (line_contain("Couleurs_de_transitions")) passageres = extract_integer() == 1;
    else if (line_contain("lignes radiales")) lignes_radiales = extract_integer() == 1;
    else if (line_contain("Variables")) {
      // Only a premature end of file stops the reading here; other results are ignored and the
      // block goes on.
      if (lecture_des_Variables(l, variables) == IMPATO_end_of_file_premature) return IMPATO_end_of_file_premature;
    } else if (line_contain("name")) nom = decode_name(ligne_courante);
    else if (line_contain("transparency")) transparence = extract_integer();
    else if (line_contain("line transparency")) transparence_ligne = extract_integer();
    else if (line_contain("colorRGB")) fond = extract_RGB();
    else if (line_contain("pencil")) pinceau = extract_RGB();
    else if (line_contain("Terre")) terre = extract_integer() == 1;
    else if (line_contain("angle exact")) angle_exact = decode_real(), exact_lu = true;
    else if (line_contain("afficher les segments") || line_contain("etoile_afficher_les_segments"))
      segments = extract_integer() == 1;
    else
      for (const char* k : cles_entieres)
        if (line_contain(k)) {
          // The first key of the table that matches takes the line, and the break stops a shorter
          // key from storing the same number too. A repeated key keeps its last value.
          v[k] = extract_integer();
          break;
        }
  }
  // The figure's position and lengths, as every reader takes coordinates.
  for (const char* k : {"posx", "posy", "rayon", "inter", "width", "height", "border size", "delta"})
    if (v.count(k)) v[k] = coordonnee_lue(v[k]);
  // Read after the loop above, so these are the bounded coordinates. An absent key gives 0.
  const std::int32_t x = val("posx"), y = val("posy"), r = val("rayon"), inter = val("inter");
  auto non_0 = [&](const char* k) { return val(k) != 0; };
  std::unique_ptr<tformedk> f;
  const std::string& o = ouverture;
  // The same class serves "formdisk{" and "formtore{"; only the last argument, true or false,
  // tells them apart.
  if (o == "formdisk{") f = std::make_unique<tformedk>(x, y, r, inter, true);
  // The ring's writer opens its block with "formring{".
  else if (o == "formring" || o == "formring{") f = std::make_unique<Tformedkanneau>(x, y, r, inter);
  else if (o == "FormFloodFill{") {
    f = std::make_unique<tformedb_floodfill>(x, y);
    f->brush1.lbColor = fond;
  } else if (o == "formtore{") f = std::make_unique<tformedk>(x, y, r, inter, false);
  else if (o == "formblackholl{") {
    auto t = std::make_unique<tformedk_blackholl>(x, y, r);
    // Only the value 1 turns this on, whereas the spiral takes the same key through non_0: a
    // "mono" of 2 is off here and on there.
    t->bool_d_une_couleur_particuliere = val("mono") == 1;
    f = std::move(t);
  } else if (o == "formspi{") f = std::make_unique<tformedk_spirale>(x, y, r, val("nb_circum"), non_0("mono"));
  else if (o == "formray{") f = std::make_unique<tformedk_etoile>(x, y, r, val("nb_branche"), segments);
  else if (o == "formphong{")
    f = std::make_unique<tformedk_demisphere>(x, y, r, val("light_hori"), val("light_verti"), val("phong_size"),
                                              non_0("disturb"), non_0("around"), non_0("parallel"),
                                              non_0("Red lines"), non_0("With axis"), non_0("With fade"),
                                              val("Number of random pixel"));
  else if (o == "Arbre{") {
    auto t = std::make_unique<tformedb_arbo>(x, y, r);
    // Out-of-range counts are brought to the nearest bound: 50 becomes 33 and -2 becomes 0. A
    // silent block gives 4.
    t->Nb_branche = std::clamp(val("nb_branche"), 0, 33);
    // The branch length divides by depth - 1, and the figure grows as the
    // factorial of the depth: held to what the tree's dialog allows.
    t->Nb_profondeur = std::clamp(val("profondeur"), 2, 6);
    t->Angle_defaut_possible = val("angle default");
    t->Should_be_offseted_by_this_angle = val("angle offset");
    t->En_couleur = non_0("colored");
    t->Arc_en_ciel = non_0("rainbow");
    t->Afficher_les_feuilles = non_0("sheet visible");
    f = std::move(t);
  } else if (o == "formmoon{") {
    // Without their keys, phase is 90, fade is 10 and "vertic" is 0.
    auto t = std::make_unique<tformedk_evolution_lune>(x, y, r, val("phase"), val("vertic"), val("fade"));
    t->rotation = val("Orientation de la lune");
    t->option_terre_scanner = terre;
    t->option_byzance = non_0("byzance");
    // "scanner" and "dark" start at 1, unlike the other options here, so a block has to write 0 to
    // switch them off.
    t->option_lune_scanner = non_0("scanner");
    t->option_lune_colorer = non_0("color");
    t->option_lune_total_obscure = non_0("dark");
    t->option_simuler_sa_position = non_0("simuler");
    t->option_abstrait = non_0("abstrait");
    f = std::move(t);
  } else if (o == "forminimitable{") f = std::make_unique<tformedk_rect_inimitable>(x, y, val("width"), val("height"));
  else if (o == "formcadremarine{") {
    // Built before its settings are read, because the lines below take the object's own values as
    // fallbacks.
    auto t = std::make_unique<Tformedk_cadre_marin>(x, y, val("width"), val("height"));
    // A key missing from the block keeps the frame's own default: a border
    // of 0 would draw nothing but the corners' single pixels.
    auto ou = [&](const char* k, std::int32_t defaut) { return v.count(k) ? v[k] : defaut; };
    t->division_hori = ou("Horizontal division", t->division_hori);
    t->division_verti = ou("Vertical division", t->division_verti);
    t->bordure = ou("border size", t->bordure);
    // The map holds signed integers and the figure unsigned colours; the two casts carry the same
    // 32 bits there and back.
    t->Couleur_des_coins = std::uint32_t(ou("color corner", std::int32_t(t->Couleur_des_coins)));
    t->Couleur_des_marques = std::uint32_t(ou("color mark", std::int32_t(t->Couleur_des_marques)));
    // This key has a starting value in v, so a silent block gives 0xFFFFFF here and the fallback
    // is not used.
    t->Couleur_des_separation = std::uint32_t(ou("color separation", std::int32_t(t->Couleur_des_separation)));
    f = std::move(t);
  } else if (o == "formraycircle{") {
    auto t = std::make_unique<tformedk_raycircle>(x, y, r);
    // The figure's own gradient is replaced only if the block gave at least one stop. After the
    // move arrets is null and must not be used again.
    if (arrets->Count() > 0) t->col_degra = std::move(arrets);
    t->val_nb_branche = val("nb_branche");
    t->val_space_for_ray = val("delta");
    // Only the low byte is kept: 258 becomes 2.
    t->choix_du_dessin = std::uint8_t(val("choose") & 0xFF);
    t->bool_multicolor = non_0("rainbow");
    t->barioler = val("Division");
    // These flags need exactly 1, while the "rainbow" one above accepts any value but 0.
    t->bool_effet_escompter = val("brillant") == 1;
    t->bool_dessin_etoile_de_carte = val("étoile") == 1;
    t->bool_dessin_multiple_coins = val("multiple coins") == 1;
    t->bool_condition_carre = val("square") == 1;
    t->bool_with_hls = hls;
    t->bool_with_exp = exponentielle;
    t->bool_sirius = sirius;
    t->bool_transparence_de_surface = transparence_surface;
    t->bool_apparence_du_soleil = soleil;
    t->bool_couleurs_passageres = passageres;
    t->bool_rayon = lignes_radiales;
    f = std::move(t);
  } else if (o == "formvbomb{") f = std::make_unique<tformedk_bomber_vertical>(x, y, val("width"), val("height"));
  else if (o == "formhbomb{") f = std::make_unique<tformedk_bomber_horizontal>(x, y, val("width"), val("height"));
  else if (o == "formvarm{") f = std::make_unique<tformedk_bras_vertical>(x, y, val("width"), val("height"));
  else if (o == "formharm{") f = std::make_unique<tformedk_bras_horizontal>(x, y, val("width"), val("height"));
  else if (o == "formvpiston{") f = std::make_unique<tformedk_piston_vertical>(x, y, val("width"), val("height"));
  else if (o == "formhpiston{") f = std::make_unique<tformedk_piston_horizontal>(x, y, val("width"), val("height"));
  else if (o == "formvland{") f = std::make_unique<tformedk_palier_vertical>(x, y, val("width"), val("height"));
  else if (o == "formhland{") f = std::make_unique<tformedk_palier_horizontal>(x, y, val("width"), val("height"));
  else if (o == "formgoute{")
    f = std::make_unique<tformedk_goute_deau_inscrit>(x, y, val("width"), val("height"), non_0("multi"),
                                                      non_0("inverse"));
  else if (o == "Nucléaire{") {
    auto t = std::make_unique<tformedk_nucleaire>(x, y, r, val("Division"), non_0("Cible"));
    t->helice = non_0("Hélice");
    // Written in whole degrees, after the exact turn when it lies between two
    // (kept only if the whole degrees still agree with it).
    double degres = double(val("angle"));
    // With "angle" 45 and an exact 45.3, the gap is 0.3 and 45.3 is used. If "angle" says 90
    // beside the same exact value, the gap is 44.7 and 90 wins.
    if (exact_lu && std::fabs(angle_exact - degres) <= 0.5) degres = angle_exact;
    // The figure holds radians: 90 degrees becomes about 1.571.
    t->angle_rotation = degres * std::numbers::pi / 180.0;
    f = std::move(t);
  } else {
    // An opening line that matches no kind gives the same figure as "formdisk{", so f is never
    // null below.
    f = std::make_unique<tformedk>(x, y, r, inter, true);
  }
  if (variables.ses_variables && variables.ses_variables->count() > 0) {
    // The list is moved, not copied, and the temporary shape then gets a fresh empty one so that
    // it is not left without a list.
    f->ses_variables = std::move(variables.ses_variables);
    variables.ses_variables = std::make_unique<metalist>();
  }
  f->set_name(nom);
  // Tests the stored name, so a name in the file that begins with "?" is replaced as well.
  if (f->name[0] == '?') {
    // Cuts the opening line at its brace, or keeps it whole without one. "formspi{" gives
    // "formspi", then "spi", then "Spi". The search for "form" is case-sensitive, so
    // "FormFloodFill" and "Arbre" stay as they are.
    std::string n = o.substr(0, o.find('{'));
    const std::size_t form = n.find("form");
    if (form != std::string::npos) {
      n = n.substr(form + 4);
      // Clearing bit 0x20 makes an ASCII small letter a capital: 's' (0x73) becomes 'S' (0x53).
      if (!n.empty()) n[0] = char(n[0] & ~0x20);
    }
    f->set_name(n);
  }
  // Without a "rect" line the frame set up by the constructor stays; the zero rectangle must not
  // replace it.
  if (cadre_lu) f->rect = cadre;
  // Kept to one byte: 255, the value when the key is absent, passes unchanged, while 256 would
  // become 0.
  f->transparent = std::uint8_t(transparence & 0xFF);
  f->transparence_ligne = std::uint8_t(transparence_ligne & 0xFF);
  // Applied to every kind, so a block that gives no colours gets the greys 92 and 128 set at the
  // top, not the constructor's.
  f->brush1.lbColor = fond;
  f->couleur_pinceau = pinceau;
  // The pointer is given up here, and the element may even be released at once if there is nowhere
  // to put it, so f must not be used afterwards.
  ajouter_element(l, f.release());
  return IMPATO_Digit_kind;
}
