// The table of the style record's fields (see model/style_champs.h). One
// row per field, block by block in the records' declared order, the
// style's first lines last. A
// row's ranks give its place in each format; the keys, tags and labels are
// those that stored files and other readers already know, spelling and
// oddities included.

#include "model/style_champs.h"

#include <algorithm>  // stable_sort
#include <array>
#include <functional>  // less
#include <map>
#include <string_view>
#include <vector>

#include "foundation/entier_borne.h"  // coordonnee_lue
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "model/tforme_color.h"

namespace {

using B = Bloc_de_style;
using S = Sorte_de_champ;
using R = Regle_de_lecture;
using F = Forme_ato;
using A = Forme_arbre;

// ---- row helpers ----------------------------------------------------------------------

constexpr Cle_ato egal(std::int32_t rang, const char* cle, R regle = R::valeur, std::int32_t chaine = 0) {
  // The parameters take the rule before the string table number, while the record holds them the
  // other way round, so the initialiser swaps them. The text writer puts "=" after a key of this
  // form unless it already ends with one: `degrader.pas` at 100 gives "gradiant step=100". A
  // colour row gets a blank instead of "=", and no extra blank when `cle` itself ends with one, as
  // "color laser " does.
  return {F::egal, rang, cle, chaine, regle};
}
// For the lines that carry no "key=value". `si_non` is the line written for a zero field by
// `alternative`, and by `choix` when no row of a run is set. The writer takes it from the last row
// of the run, so that row must have one: for the light's ranks 1, 2 and 3 it is "other", held by
// rank 3. A `presence` row writes nothing at zero and can leave it null.
constexpr Cle_ato seule(F forme, std::int32_t rang, const char* cle, const char* si_non = nullptr) {
  return {forme, rang, cle, 0, R::valeur, si_non};
}
constexpr Cle_ato lu_comme(Cle_ato a, const char* lu) {
  // `lu` stands beside `cle` and does not replace it: the text writer puts out `cle` alone, and
  // `champ_de_style_ato` also compares with `cle`. The shadow's front colour is thus written as
  // "Front color" while its `lu` is "Front". Changing `lu` leaves the written lines as they are.
  a.lu = lu;
  return a;
}
constexpr Cle_ato lu_aussi(Cle_ato a, const char* aussi) {
  // A second spelling kept next to the main key, as "Roue de paon relier" is next to "Roue de paon
  // reliée". Neither the text writer nor `champ_de_style_ato` looks at it, so adding one to a row
  // changes no output.
  a.lu_aussi = aussi;
  return a;
}
// One record with its place in the block. Tag 0 is reserved, as `porte` takes it to mean that the
// row has no record of its own. A field written twice needs a second tag and rank, which this
// helper does not take, so those rows spell the braces out: {841, 2, R::valeur, 8491, 12} writes
// the hatching's spacing at rank 2 and again at rank 12.
constexpr Enregistrement_bio bio(std::int32_t tag, std::int32_t rang, R regle = R::valeur) { return {tag, rang, regle}; }
// A null `balise` is how `porte` recognises a row without an XML element, so a row that has one
// must pass a real name here.
constexpr Balise_xml xml(const char* balise, std::int32_t rang) { return {balise, rang}; }
// The form decides whether the row belongs to the tree at all: `porte` drops the form `aucune`,
// whatever the label says. The suffix is the unit that goes with a value, such as "°" for an angle
// or "%" for the relief's light, and is empty when there is none.
constexpr Entree_arbre arbre(A forme, std::int32_t rang, const char* libelle, const char* suffixe = "") {
  return {forme, rang, libelle, suffixe};
}

// Only for text rows: the writer looks at this form in its text branch, where it gives
// key="value", and writes nothing for a number field that has it. A text row of another form, such
// as "texture", gets key=value without the quotes.
constexpr Cle_ato guillemets(std::int32_t rang, const char* cle) { return {F::guillemets, rang, cle}; }
// The key `avant` and the string table's `chaine`, or `cle` without it.
constexpr Cle_ato apres_la_chaine(Cle_ato a, const char* avant) {
  // The prefix is used only when the string table has the entry: the writer then joins "xoffset_"
  // and the text of entry 470. Without the entry it writes `cle` alone, so `cle` must already hold
  // the prefix, as "xoffset_texture" does.
  a.avant_la_chaine = avant;
  return a;
}
constexpr Cle_ato ecrit_si(Cle_ato a, bool (*condition)(const tforme_color&)) {
  // The writer calls the condition before it reads the field, and a null condition means the line
  // is always written. A plain function pointer takes only a lambda without captures, so the test
  // can depend on nothing but the style itself. With a width of 20 and `epaisseur_went` also 20,
  // the block has "line width=20" and no "line went" line.
  a.ecrit_si = condition;
  return a;
}
constexpr Enregistrement_bio base(Enregistrement_bio b, std::int32_t tag) {
  // Adds the tag under which the shape base writes the same field, so that `champ_de_style_bio`
  // finds the row from either tag. It does not make the style writer emit anything: `porte` looks
  // at `tag` alone, and a row whose only tag is this one stays out of the lists of
  // `champs_du_bloc`.
  b.tag_de_la_base = tag;
  return b;
}
// A field whose only record is the shape base's.
constexpr Enregistrement_bio seulement_la_base(std::int32_t tag) { return base({}, tag); }
constexpr Enregistrement_bio pour_les_autres(Enregistrement_bio b) {
  // Takes `tag` out of the lookup but not out of the output. `epaisseur_seconde` is still written
  // under 6060 at rank 119, yet `champ_de_style_bio(6060)` answers nullptr, while 52, its tag in
  // the shape base, leads to the row.
  b.pour_les_autres = true;
  return b;
}

// A number used as it stands. It must not be given to a text row: such a row takes its default
// from the `texte` member, which stays null here, and its `poser` is null as well.
constexpr Defaut val(std::int64_t v) { return {Origine_du_defaut::constante, v}; }
// The argument counts tenths of a millimetre and is converted only when the default is applied, in
// `poser_les_defauts_de_style`. The gradient step's mm(10) is therefore 1 mm, and the projection
// distance's mm(1000) is 100 mm.
constexpr Defaut mm(std::int64_t dixiemes) { return {Origine_du_defaut::dixiemes_de_mm, dixiemes}; }
// Marks a default that comes from the tool settings. `source` only tells a maintainer where the
// value is found: no function here reads it, and the number beside it is an unused 0. What counts
// is the origin, which `Donner_le_style` copies and `poser_les_defauts_de_style` passes over.
constexpr Defaut outil(const char* source) { return {Origine_du_defaut::outil, 0, nullptr, source}; }
// It has the same origin as `val`; the kind of the row, not the origin, decides whether the text
// or the number is used. It therefore belongs on text rows only, since on a number row the field
// would silently get the 0.
constexpr Defaut texte(const char* t) { return {Origine_du_defaut::constante, 0, t}; }

// Red sits in the lowest byte and blue in the third, the layout that GetRValue and its siblings
// take apart. The shifts bind tighter than the ors, so no brackets are needed. rgb(250, 9, 128) is
// 250 + 9 * 256 + 128 * 65536 = 8391162, or 0x8009FA. Nothing is masked: a component above 255
// would spill into the next one.
constexpr std::int64_t rgb(std::int64_t r, std::int64_t g, std::int64_t b) { return r | g << 8 | b << 16; }

// These four fill a row's column for a format that does not carry the field. They rest on the
// default members being the values that `porte` treats as absent: form `aucune`, tag 0, a null
// element name. With any other default, each row using them would turn up in that format's lists.
constexpr Cle_ato pas_d_ato{};
constexpr Enregistrement_bio pas_de_bio{};
constexpr Balise_xml pas_de_xml{};
constexpr Entree_arbre pas_d_arbre{};

// The name, the two accessors and the place of a field of the style record.
#define CHAMP(membre)                                                                    \
  #membre, [](const tforme_color& f) { return static_cast<std::int64_t>(f.membre); }, \
      [](tforme_color& f, std::int64_t v) { poser_champ(f.membre, v); },               \
      [](const tforme_color& f) { return place_du_champ(f, f.membre); }

// A text field: no number accessors, its own two at the row's end.
#define CHAMP_TEXTE(nom) nom, nullptr, nullptr, nullptr

// clang-format off
const Champ_de_style kChamps[] = {
    // ---- fill gradient: the text form writes its stops first, then the
    // fields; the binary form writes the fields below the stop rank only
    // for a gradient.
    {CHAMP(degrader.pas), B::degrade, S::entier, egal(51, "gradiant step"), bio(6029, 1), xml("step", 1), pas_d_arbre, mm(10)},
    {CHAMP(degrader.pas_variable), B::degrade, S::entier, pas_d_ato, bio(6030, 2), xml("varying", 2), pas_d_arbre, val(0)},
    {CHAMP(degrader.angle), B::degrade, S::entier, egal(52, "gradiant angle"), bio(6031, 3), xml("angle", 3), pas_d_arbre, val(45)},
    {CHAMP(degrader.centrex), B::degrade, S::entier, egal(53, "gradiant xcenter"), bio(6032, 4), xml("xcenter", 4), pas_d_arbre, val(50)},
    // 6055 is out of sequence: old files have it there.
    {CHAMP(degrader.centrey), B::degrade, S::entier, egal(54, "gradiant ycenter"), bio(6055, 5), xml("ycenter", 5), pas_d_arbre, val(50)},
    {CHAMP(degrader.check_hls), B::degrade, S::drapeau, seule(F::alternative, 59, "gradiant hls", "gradiant rgb"), bio(6033, 6, R::non_0), xml("HLS", 6), pas_d_arbre, val(0)},
    {CHAMP(degrader.check_exp), B::degrade, S::drapeau, egal(60, "gradiant exp", R::si_1), bio(6034, 7, R::non_0), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(degrader.x1), B::degrade, S::entier, egal(55, "x1"), bio(6035, 8), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(degrader.y1), B::degrade, S::entier, egal(56, "y1"), bio(6036, 9), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(degrader.x2), B::degrade, S::entier, egal(57, "x2"), bio(6037, 10), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(degrader.y2), B::degrade, S::entier, egal(58, "y2"), bio(6038, 11), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(degrader.bool_sur_les_chemins), B::degrade, S::drapeau, egal(61, "path gradual", R::si_1), bio(6040, 51, R::non_0), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(degrader.bool_doubler_la_trame), B::degrade, S::drapeau, egal(62, "twice frame", R::si_1), bio(6061, 52, R::non_0), pas_de_xml, pas_d_arbre, val(0)},

    // ---- stroke gradient. The stroke width is the shape's own (its binary
    // record belongs to the shape base), repeated in this text block.
    {CHAMP(epaisseur), B::gradian, S::entier, egal(1, "Stroke weight"), pas_de_bio, pas_de_xml, arbre(A::valeur, 1, "Gradian Stroke: "), outil("ppr.Rec_dess.epaisseur")},
    // The switch: the block is written when it is on, and a path's short
    // forms, a comet and a point array carry it on no line of their own.
    {CHAMP(rec_gradian.activer), B::gradian, S::drapeau, pas_d_ato, pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_gradian.activer")},
    {CHAMP(rec_gradian.gradian_avec_finesse), B::gradian, S::drapeau, egal(2, "Stroke fine", R::si_1), bio(92, 1, R::si_1), pas_de_xml, arbre(A::booleen, 3, "Gradian fin"), outil("ppr.Rec_gradian")},
    {CHAMP(rec_gradian.gradian_tls), B::gradian, S::drapeau, egal(3, "Stroke hls", R::si_1), bio(93, 2, R::si_1), pas_de_xml, arbre(A::booleen, 2, "Gradian Hue lum sat"), outil("ppr.Rec_gradian")},
    {CHAMP(rec_gradian.gradian_exp), B::gradian, S::drapeau, egal(4, "Stroke exp", R::si_1), bio(94, 3, R::si_1), pas_de_xml, pas_d_arbre, outil("ppr.Rec_gradian")},

    // ---- pen motif
    {CHAMP(rec_motif_plume.Size_1), B::motif_plume, S::entier, egal(1, "Size_1"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Transparent_1), B::motif_plume, S::entier, egal(5, "Trans_1"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Size_2), B::motif_plume, S::entier, egal(2, "Size_2"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Transparent_2), B::motif_plume, S::entier, egal(6, "Trans_2"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Size_3), B::motif_plume, S::entier, egal(3, "Size_3"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Transparent_3), B::motif_plume, S::entier, egal(7, "Trans_3"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Size_4), B::motif_plume, S::entier, egal(4, "Size_4"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Transparent_4), B::motif_plume, S::entier, egal(8, "Trans_4"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    // The motif colours are written as plain numbers.
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[0]), B::motif_plume, S::entier, egal(9, "Color_1"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[1]), B::motif_plume, S::entier, egal(10, "Color_2"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[2]), B::motif_plume, S::entier, egal(11, "Color_3"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[3]), B::motif_plume, S::entier, egal(12, "Color_4"), pas_de_bio, pas_de_xml, pas_d_arbre, outil("ppr.Rec_Motif_plume")},

    // ---- shadow
    {CHAMP(rec_ombre.sinus), B::ombre, S::drapeau, seule(F::presence, 1, "Sinusoide on"), bio(818, 9, R::non_0), xml("sinus", 1), arbre(A::libelle, 7, "Ombre sinusoïdale"), val(0)},
    {CHAMP(rec_ombre.longeur), B::ombre, S::entier, egal(2, "Length"), bio(810, 1), xml("longeur", 2), arbre(A::dixiemes_de_mm, 2, "Ombre longeur = "), outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.decalage), B::ombre, S::entier, egal(4, "Offset"), bio(812, 3), xml("decalage", 4), arbre(A::valeur, 4, "Ombre decalage = "), outil("ppr.Rec_Ombre")},
    // The reader has always wanted the "=" here.
    {CHAMP(rec_ombre.epaisseur_ombre), B::ombre, S::entier, egal(3, "Strong="), bio(819, 4), xml("epaisseur", 3), arbre(A::valeur, 3, "Ombre epaisseur = "), outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.nbetape), B::ombre, S::entier, egal(5, "Number Step"), bio(811, 2), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.Check_color_multiple), B::ombre, S::drapeau, egal(8, "Ombre multiple", R::si_1, 1741), bio(8100, 51, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.Check_HLS), B::ombre, S::drapeau, seule(F::alternative, 51, "shadow hls", "shadow rgb"), bio(8101, 52, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.Check_Exp), B::ombre, S::drapeau, egal(52, "shadow exp", R::si_1), bio(8102, 53, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.Check_transparence), B::ombre, S::drapeau, egal(53, "shadow transparency", R::si_1), bio(8103, 54, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.Valeur_Transparence), B::ombre, S::entier, egal(54, "shadow percent"), bio(813, 5), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.Check_Variable), B::ombre, S::drapeau, egal(55, "shadow variable", R::si_1), bio(8104, 55, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.angle), B::ombre, S::entier, egal(56, "Angle"), bio(814, 6), xml("angle", 7), arbre(A::valeur, 1, "Ombre angle = ", "°"), outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.color_devant), B::ombre, S::couleur, lu_comme(egal(6, "Front color"), "Front"), bio(815, 7), xml("color_devant", 5), arbre(A::libelle, 5, "Ombre couleur avant"), outil("ppr.Rec_Ombre")},
    {CHAMP(rec_ombre.color_fond), B::ombre, S::couleur, lu_comme(egal(7, "End color"), "End"), bio(816, 8), xml("color_fond", 6), arbre(A::libelle, 6, "Ombre couleur arriere"), outil("ppr.Rec_Ombre")},

    // ---- mirror
    {CHAMP(rec_mirroir.mirroir_decalage), B::mirroir, S::entier, egal(1, "Offset"), bio(860, 1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_mirroir.mirroir_transparence), B::mirroir, S::entier, egal(2, "Trans"), bio(861, 2), pas_de_xml, pas_d_arbre, val(255)},
    {CHAMP(rec_mirroir.bool_couleur_unis), B::mirroir, S::drapeau, egal(3, "United", R::si_1), pas_de_bio, pas_de_xml, pas_d_arbre, val(-1)},
    {CHAMP(rec_mirroir.bool_couleur_graduelle), B::mirroir, S::drapeau, egal(4, "Graduate", R::si_1), pas_de_bio, pas_de_xml, pas_d_arbre, val(0)},

    // ---- relief. The text keys come from the string table; the stops of a
    // multiple-colour relief follow "Relief multiple".
    {CHAMP(rec_relief.angle), B::relief, S::entier, egal(5, "angle", R::valeur, 663), bio(820, 1), xml("angle", 5), arbre(A::valeur, 1, "Relief angle = ", "°"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.longeur), B::relief, S::entier, egal(1, "Length", R::valeur, 700), bio(821, 2), xml("longeur", 1), arbre(A::valeur, 2, "Relief longeur = "), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.lumiere), B::relief, S::entier, egal(2, "Light", R::valeur, 705), bio(822, 3), xml("lumiere", 2), arbre(A::valeur, 3, "Relief lumière = ", "%"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.minimum), B::relief, S::entier, egal(3, "Minimum", R::valeur, 706), bio(823, 4), xml("minimum", 3), arbre(A::valeur, 4, "Relief minimum = ", "%"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.check_transparence_du_chemin), B::relief, S::drapeau, egal(52, "Fuite transparence", R::si_1, 1093), bio(8203, 51, R::non_0), xml("check_transparence_du_chemin", 7), pas_d_arbre, outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.check_ligne_de_fuite), B::relief, S::drapeau, egal(51, "Line de fuite", R::non_0, 1089), bio(8204, 52, R::non_0), xml("check_ligne_de_fuite", 6), pas_d_arbre, outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.width_ligne_de_fuite), B::relief, S::entier, egal(53, "Width line", R::valeur, 1090), bio(827, 8), xml("width_ligne_de_fuite", 8), pas_d_arbre, outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.check_multiple_color_relief), B::relief, S::drapeau, egal(6, "Relief multiple", R::non_0, 1473), bio(8205, 53, R::non_0), xml("multiple_color_relief", 9), arbre(A::booleen, 6, "Relief de multiple couleur"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.Check_relief_HLS), B::relief, S::drapeau, egal(54, "Check hls", R::non_0, 1091), bio(8206, 54, R::non_0), xml("check_relief_HLS", 10), arbre(A::booleen, 7, "Relief avec TLS"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.Check_relief_Exp), B::relief, S::drapeau, egal(55, "Check Exp", R::non_0, 1092), bio(8207, 55, R::non_0), pas_de_xml, arbre(A::booleen, 8, "Relief avec Exp"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.check_Smoothing), B::relief, S::drapeau, egal(56, "Relief Smooth", R::non_0), bio(8218, 66, R::non_0), pas_de_xml, arbre(A::booleen, 9, "Relief Smooth"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.Check_transition_du_chemin), B::relief, S::drapeau, egal(59, "Transition", R::non_0, 1083), bio(8208, 56, R::non_0), xml("transition_du_chemin", 12), arbre(A::booleen, 12, "Relief transition du chemin"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.relief_ondulatoire), B::relief, S::drapeau, egal(60, "Ondulate", R::non_0, 1084), bio(8210, 58, R::non_0), xml("ondulatoire", 13), arbre(A::booleen, 13, "Relief ondulatoire"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.relief_symetrique), B::relief, S::drapeau, egal(61, "Symetric", R::non_0, 1085), bio(8211, 59, R::non_0), xml("symetrique", 14), arbre(A::booleen, 14, "Relief symétrique"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.relief_Ray_sinusoidal), B::relief, S::drapeau, egal(66, "Ray sinusoidal", R::non_0, 1087), bio(8212, 60, R::non_0), xml("ray_sinusoidal", 19), arbre(A::booleen, 19, "Relief Rayon sinusoïdale"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.edit_nombre_boucle), B::relief, S::entier, egal(67, "Number spire", R::valeur, 1088), bio(825, 6), xml("periodic_number", 20), arbre(A::valeur, 20, "Relief Ray numbre boucle= "), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.relief_Roue_de_paon), B::relief, S::drapeau, egal(63, "Roue de paon", R::non_0, 1006), bio(8213, 61, R::non_0), xml("roue_de_paon", 16), arbre(A::booleen, 16, "Relief Roue de paon"), val(0)},
    {CHAMP(rec_relief.relief_Roue_de_paon_bordure), B::relief, S::drapeau, egal(64, "Roue de paon bordure", R::non_0, 1007), bio(8214, 62, R::non_0), xml("roue_de_paon_bordure", 17), arbre(A::booleen, 17, "Relief Roue de paon bordure"), val(0)},
    {CHAMP(rec_relief.relief_Roue_de_paon_relier), B::relief, S::drapeau, lu_aussi(egal(65, "Roue de paon reliée", R::non_0, 1008), "Roue de paon relier"), bio(8215, 63, R::non_0), xml("roue_de_paon_relier", 18), arbre(A::booleen, 18, "Relief Roue de paon relier"), val(0)},
    {CHAMP(rec_relief.radio_exclure_l_ecran_principal), B::relief, S::drapeau, pas_d_ato, bio(8217, 65, R::non_0), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_relief.relief_simple_profondeur), B::relief, S::drapeau, egal(62, "Simple deep", R::non_0, 1086), bio(8216, 64, R::non_0), xml("simple_profondeur", 15), arbre(A::booleen, 15, "Relief simple profondeur"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.color), B::relief, S::couleur, egal(4, "Relief color", R::valeur, 707), bio(824, 5), xml("color", 4), arbre(A::libelle, 5, "Relief color"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.color_ligne_de_fuite), B::relief, S::couleur, pas_d_ato, bio(828, 9), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_relief.check_qui_sestompe), B::relief, S::drapeau, egal(57, "Relief_qui_sestompe", R::non_0, 2427), bio(8209, 57, R::non_0), xml("check_qui_sestompe", 11), arbre(A::booleen, 10, "Relief qui s'estompe"), outil("ppr.Rec_Relief")},
    {CHAMP(rec_relief.decalage_lumiere), B::relief, S::entier, egal(58, "relief_decalage_lumiere", R::valeur, 2428), bio(826, 7), pas_de_xml, arbre(A::valeur, 11, "Relief décalage de la lumière= ", "°"), outil("ppr.Rec_Relief")},

    // ---- light: the kind and the frame are each one line, a choice.
    {CHAMP(rec_lumiere.binaire), B::lumiere, S::drapeau, seule(F::choix, 1, "Binary"), bio(8300, 4, R::non_0), xml("binaire", 1), arbre(A::libelle_si, 1, "Lumière binaire"), outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.paralelle), B::lumiere, S::drapeau, seule(F::choix, 2, "Paralelle"), bio(8301, 5, R::non_0), xml("paralelle", 2), arbre(A::libelle_si, 2, "Lumière parallèle"), outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.oblique), B::lumiere, S::drapeau, seule(F::choix, 3, "Oblique", "other"), bio(8302, 6, R::non_0), xml("oblique", 3), arbre(A::libelle_si, 3, "Lumière oblique"), outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.longeur), B::lumiere, S::entier, egal(4, "Lenght"), bio(830, 1), xml("longeur", 4), arbre(A::valeur, 5, "Lumière longeur: "), outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.rectangulaire), B::lumiere, S::drapeau, lu_aussi(seule(F::choix, 5, "With Rectangle"), "Rectangle"), bio(8303, 7, R::non_0), xml("rectangulaire", 5), pas_d_arbre, outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.circulaire), B::lumiere, S::drapeau, lu_aussi(seule(F::choix, 6, "With circle", "With circle"), "Circle"), bio(8304, 8, R::non_0), xml("circulaire", 6), pas_d_arbre, outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.angle), B::lumiere, S::entier, egal(8, "Angle"), bio(831, 2), xml("angle", 8), arbre(A::valeur, 4, "Lumière angle: ", "°"), outil("ppr.Rec_lumiere")},
    {CHAMP(rec_lumiere.Color), B::lumiere, S::couleur, egal(7, "Light color"), bio(832, 3), xml("color", 7), arbre(A::libelle, 6, "Lumière couleur"), outil("ppr.Rec_lumiere")},

    // ---- rays
    {CHAMP(rec_rayon.rayon_direction), B::rayon, S::entier, egal(1, "Angle"), bio(870, 1), pas_de_xml, arbre(A::valeur, 1, "Rayon angle = ", "°"), val(45)},
    {CHAMP(rec_rayon.rayon_longeur), B::rayon, S::entier, egal(2, "Length"), bio(871, 2), pas_de_xml, arbre(A::valeur, 2, "Rayon longeur = "), mm(100)},
    {CHAMP(rec_rayon.rayon_nombre_d_element), B::rayon, S::entier, egal(3, "Number of element"), bio(872, 3), pas_de_xml, arbre(A::valeur, 3, "Rayon nb intermédiaire = "), val(40)},
    {CHAMP(rec_rayon.rayon_check_couleurs_transitions), B::rayon, S::drapeau, egal(4, "Ray transitions", R::si_1), bio(873, 4, R::si_1), pas_de_xml, arbre(A::booleen, 4, "Rayon de couleur multiple"), val(0)},
    {CHAMP(rec_rayon.rayon_check_par_segment), B::rayon, S::drapeau, egal(5, "Ray by segment", R::si_1), bio(874, 5, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_rayon.rayon_check_hls), B::rayon, S::drapeau, egal(6, "Ray hls", R::si_1), bio(875, 6, R::si_1), pas_de_xml, arbre(A::booleen, 5, "Rayon avec TLS"), val(0)},
    {CHAMP(rec_rayon.rayon_check_exp), B::rayon, S::drapeau, egal(7, "Ray exp", R::si_1), bio(876, 7, R::si_1), pas_de_xml, arbre(A::booleen, 6, "Rayon avec Exp"), val(0)},

    // ---- projection
    {CHAMP(rec_point_de_fuite.vers_point_de_fuite), B::projection, S::entier, egal(1, "Angle"), bio(3011, 1), pas_de_xml, pas_d_arbre, val(45)},
    {CHAMP(rec_point_de_fuite.distance_du_centre_au_point_de_fuite), B::projection, S::entier, egal(2, "Length"), bio(3012, 2), pas_de_xml, pas_d_arbre, mm(1000)},
    {CHAMP(rec_point_de_fuite.enable_tronc_de_cone), B::projection, S::drapeau, egal(3, "Enable_conic", R::si_1), bio(3013, 3, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.enable_tronc_de_cone_relier), B::projection, S::drapeau, egal(4, "Enable_conic_connect", R::si_1), bio(3014, 4, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.enable_effet_teepee), B::projection, S::drapeau, egal(5, "Effet_teepee", R::si_1), bio(3015, 5, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.distance_de_projection_de_l_arrondit), B::projection, S::entier, egal(6, "Strong_conic"), bio(3016, 6), pas_de_xml, pas_d_arbre, mm(100)},
    {CHAMP(rec_point_de_fuite.methode_arc_en_ciel), B::projection, S::drapeau, egal(7, "Arc_en_ciel", R::si_1), bio(3017, 7, R::si_1), pas_de_xml, pas_d_arbre, val(-1)},
    {CHAMP(rec_point_de_fuite.methode_gradians_gris), B::projection, S::drapeau, egal(8, "Gradians_gray", R::si_1), bio(3018, 8, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.methode_faire_varier_l_intensite_au_millieu), B::projection, S::drapeau, egal(9, "Middle intensity", R::si_1), bio(3019, 9, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.methode_faire_varier_l_intensite_au_millieu_plus_clair), B::projection, S::drapeau, egal(10, "More clear", R::si_1), bio(3020, 10, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.methode_inverse_le_border), B::projection, S::drapeau, egal(11, "Border inverted", R::si_1), bio(3021, 11, R::si_1), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_point_de_fuite.bool_close_fermeture_polygone), B::projection, S::drapeau, egal(12, "Polygon closed", R::si_1), bio(3022, 12, R::si_1), pas_de_xml, pas_d_arbre, val(0)},

    // ---- hatching: its two colours are bare "RGB" lines, in order.
    {CHAMP(rec_hachure.activer_dos), B::hachure, S::drapeau, seule(F::presence, 4, "double"), bio(840, 1, R::non_0), xml("second", 1), pas_d_arbre, val(0)},
    // Written twice in the binary form; either record is read.
    {CHAMP(rec_hachure.espacement), B::hachure, S::entier, egal(1, "espacement"), {841, 2, R::valeur, 8491, 12}, xml("interspace", 2), pas_d_arbre, outil("ppr.Rec_hachure")},
    {CHAMP(rec_hachure.bool_tiretet), B::hachure, S::drapeau, seule(F::presence, 5, "dashed"), bio(842, 3, R::non_0), xml("dash", 3), pas_d_arbre, val(0)},
    {CHAMP(rec_hachure.num_angle_uno), B::hachure, S::entier, pas_d_ato, bio(843, 4), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_hachure.num_angle_dos), B::hachure, S::entier, pas_d_ato, bio(844, 5), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rec_hachure.num_width_une), B::hachure, S::entier, egal(2, "width one"), bio(845, 6), pas_de_xml, pas_d_arbre, outil("ppr.Rec_hachure")},
    {CHAMP(rec_hachure.num_width_dos), B::hachure, S::entier, egal(3, "width dos"), bio(846, 7), pas_de_xml, pas_d_arbre, outil("ppr.Rec_hachure")},
    {CHAMP(rec_hachure.angle_uno), B::hachure, S::entier, egal(8, "first angle"), bio(847, 8), xml("first_angle", 6), pas_d_arbre, outil("ppr.Rec_hachure")},
    {CHAMP(rec_hachure.angle_dos), B::hachure, S::entier, egal(9, "second angle"), bio(848, 9), xml("second_angle", 7), pas_d_arbre, outil("ppr.Rec_hachure")},
    {CHAMP(rec_hachure.color_hach_uno), B::hachure, S::couleur, seule(F::rgb_suivant, 6, "RGB"), bio(849, 10), xml("first_color", 4), pas_d_arbre, outil("ppr.Rec_hachure")},
    {CHAMP(rec_hachure.color_hach_dos), B::hachure, S::couleur, seule(F::rgb_suivant, 7, "RGB"), bio(8490, 11), xml("second_color", 5), pas_d_arbre, outil("ppr.Rec_hachure")},

    // ---- outline border. Its first binary record also turns it on.
    {CHAMP(rec_outline.border_outline_size), B::contour, S::entier, egal(1, "border_outline"), bio(3000, 1), pas_de_xml, arbre(A::valeur, 1, "Taille du contour= "), mm(100)},
    {CHAMP(rec_outline.border_outline_with_hls_color), B::contour, S::drapeau, egal(2, "border_outline_with_hls_color", R::si_1), bio(3001, 2, R::si_1), pas_de_xml, arbre(A::booleen, 2, "Le contour avec des couleurs HLS"), val(-1)},
    {CHAMP(rec_outline.border_outline_repartition_hls), B::contour, S::drapeau, egal(7, "border_outline_repartition_hls", R::non_0), bio(3002, 3, R::si_1), pas_de_xml, arbre(A::booleen, 3, "Le contour avec une répartition HLS"), val(0)},
    {CHAMP(rec_outline.border_outline_show_the_way_as_a_light), B::contour, S::drapeau, egal(5, "border_outline_show_the_way_as_a_light", R::si_1), bio(3003, 4, R::si_1), pas_de_xml, arbre(A::booleen, 5, "Le contour comme illuminé"), val(0)},
    {CHAMP(rec_outline.border_outline_lighty), B::contour, S::drapeau, egal(3, "border_outline_lighty", R::si_1), bio(3004, 5, R::si_1), pas_de_xml, arbre(A::booleen, 4, "Le contour avec une bordure lumineuse"), val(0)},
    {CHAMP(rec_outline.outline_border_relier), B::contour, S::drapeau, egal(4, "outline_border_relier", R::si_1), bio(3005, 6, R::si_1), pas_de_xml, arbre(A::booleen, 7, "Le contour est connecté"), val(0)},
    {CHAMP(rec_outline.border_outline_progress_outside), B::contour, S::drapeau, egal(6, "border_outline_progress_outside", R::non_0), bio(3006, 7, R::si_1), pas_de_xml, arbre(A::booleen, 6, "Le contour comme une progression externe"), val(0)},
    {CHAMP(rec_outline.border_outline_sinusoidale), B::contour, S::entier, egal(8, "border_outline_sinusoidale"), bio(3007, 8), pas_de_xml, arbre(A::valeur, 8, "Le contour est une sinusoïde="), val(0)},

    // ---- the style's first lines. The text form writes them at four
    // places (kTete_ato_...), the binary form at four others
    // (kTete_bio_...); the shape base's records (model/wformes_io.cpp)
    // carry some of the same fields again. A row without a constant
    // default takes it from the tool defaults the constructor copies.
    {CHAMP_TEXTE("name"), B::tete, S::texte, guillemets(1, "name"), bio(6000, 1), pas_de_xml, pas_d_arbre, texte("?"),
     [](const tforme_color& f) { return f.nom_de_la_forme(); }, [](tforme_color& f, const std::string& v) { f.set_name(v); }},
    {CHAMP(visible), B::tete, S::drapeau, egal(2, "visible", R::si_1), pas_de_bio, pas_de_xml, pas_d_arbre, val(-1)},
    {CHAMP(show_rect_cadre), B::tete, S::drapeau, egal(3, "show rect cadre", R::si_1), bio(6001, 2, R::non_0), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(show_rect_cadre_avec_cette_couleur), B::tete, S::couleur, egal(4, "cadre color rect", R::rgb_ou_entier), bio(6002, 3), pas_de_xml, pas_d_arbre, val(rgb(250, 9, 128))},
    {CHAMP(epaisseur), B::tete, S::entier, egal(5, "line width"), seulement_la_base(50), xml("Stroke_width", 4), pas_d_arbre, outil("ppr.Rec_dess.epaisseur")},
    // Written only when it differs from the width, which a reader then gives it.
    {CHAMP(epaisseur_went), B::tete, S::entier, ecrit_si(egal(6, "line went"), [](const tforme_color& f) { return f.epaisseur_went != f.epaisseur; }), seulement_la_base(51), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.epaisseur_went, check_progressive")},
    {CHAMP(epaisseur_seconde), B::tete, S::entier, egal(7, "line second"), pour_les_autres(base(bio(6060, 119), 52)), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(extremiter_circulaire), B::tete, S::drapeau, egal(8, "extremite circulum", R::si_1), bio(6015, 54, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.check_extremiter_circulaire")},
    // Written as a plain number; the shape base writes it twice (65, 75).
    {CHAMP(couleur_numerique_du_dessin_des_cercles), B::tete, S::entier, egal(9, "extremite color"), seulement_la_base(65), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.couleur_numerique_du_dessin_des_cercles")},
    {CHAMP(valeur_numerique_du_dessin_du_rayon), B::tete, S::entier, egal(10, "extremite ray value"), seulement_la_base(73), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.valeur_numerique_du_dessin_du_rayon")},
    {CHAMP(check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel), B::tete, S::drapeau, egal(11, "extremite rainbow", R::si_1), bio(6016, 55, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel")},
    {CHAMP(with_regular_circle_on_the_rozo), B::tete, S::drapeau, egal(12, "line over circulum", R::si_1), bio(6017, 56, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.with_regular_circle_on_the_rozo")},
    {CHAMP(with_circle_who_as_diameter_of), B::tete, S::entier, egal(13, "ray circulum"), bio(6018, 57), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.with_circle_who_as_diameter_of")},
    {CHAMP(Dans_ce_cas_afficher_une_division_concentrique), B::tete, S::drapeau, egal(14, "line concentric circulum", R::si_1), bio(6019, 58, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.Dans_ce_cas_afficher_une_division_concentrique")},
    {CHAMP(Number_of_division_concentrique), B::tete, S::entier, egal(15, "Number_of_division_concentrique"), base(bio(6020, 59), 74), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.Number_of_division_concentrique")},
    {CHAMP(scannage_de_la_ligne), B::tete, S::drapeau, egal(16, "scannage_de_la_ligne", R::si_1), bio(3029, 201, R::si_1), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.afficher_une_ligne_avec_une_apparence_flou")},
    {CHAMP(avec_deuxieme_passage), B::tete, S::drapeau, egal(17, "second passage", R::si_1), bio(6014, 53, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.check_deuxieme_passage")},
    {CHAMP(style_line), B::tete, S::entier, egal(18, "style line"), base(bio(6012, 51), 66), xml("Line_style", 3), pas_d_arbre, val(0)},
    {CHAMP(Case_afficher_le_vecteur), B::tete, S::drapeau, egal(19, "afficher_le_vecteur", R::si_1), bio(6004, 5, R::non_0), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(longeur_vecteur), B::tete, S::entier, egal(20, "longeur_vecteur"), base(bio(6003, 4), 77), pas_de_xml, pas_d_arbre, val(0)},
    // Written as a plain number.
    {CHAMP(couleur_vecteur), B::tete, S::entier, egal(21, "couleur_vecteur"), seulement_la_base(64), pas_de_xml, pas_d_arbre, val(0xFF0000)},
    {CHAMP(Case_fermer_le_triangle), B::tete, S::entier, egal(22, "fermer_le_triangle"), bio(6005, 6), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(switch_marqueur), B::tete, S::entier, egal(23, "switch_marqueur"), bio(6006, 7), pas_de_xml, pas_d_arbre, val(0)},
    // (the markers' list)
    {CHAMP(second_Style_line), B::tete, S::entier, egal(51, "second style line"), base(bio(6013, 52), 67), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(transparence_des_corps), B::tete, S::drapeau, egal(52, "transparence des corps", R::si_1), bio(6049, 110, R::non_0), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(pen_terminated_style), B::tete, S::entier, egal(53, "line cap"), bio(6027, 66), pas_de_xml, pas_d_arbre, outil("extremite_courante")},
    {CHAMP(couleur_pinceau), B::tete, S::couleur, egal(54, "line color"), seulement_la_base(53), xml("Pencil_color", 2), pas_d_arbre, outil("couleur_pinceau_courante, black for white without the laser")},
    {CHAMP(brush1.lbColor), B::tete, S::couleur, egal(55, "fill color"), seulement_la_base(54), xml("Brush_color", 1), pas_d_arbre, outil("brosse_courante")},
    {CHAMP(brush2.lbColor), B::tete, S::couleur, egal(56, "mirror color"), seulement_la_base(57), pas_de_xml, pas_d_arbre, outil("brosse_seconde_courante")},
    {CHAMP(brush3.lbColor), B::tete, S::couleur, egal(57, "passage color"), seulement_la_base(60), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(transparent), B::tete, S::entier, egal(58, "transparency"), base(bio(6058, 117), 78), xml("Transparent", 7), pas_d_arbre, outil("ppr.Rec_dess.edit_transparence")},
    {CHAMP(transparence_ligne), B::tete, S::entier, egal(59, "line transparency"), bio(6059, 118), pas_de_xml, pas_d_arbre, outil("transparence_par_defaut")},
    // ---- laser (after the effect blocks, before its stops)
    {CHAMP(avec_bordure), B::tete, S::drapeau, lu_comme(egal(100, "laser=", R::si_1, 668), "laser"), bio(6022, 61, R::non_0), xml("With_border", 9), pas_d_arbre, outil("ppr.Rec_dess.check_bordure")},
    {CHAMP(bordure), B::tete, S::entier, lu_comme(egal(101, "size laser=", R::valeur, 670), "size laser"), bio(6023, 62), xml("Width_border", 10), pas_d_arbre, outil("ppr.Rec_dess.epaisseur_bordure")},
    {CHAMP(etape), B::tete, S::entier, lu_comme(egal(102, "step laser=", R::valeur, 671), "step laser"), bio(6024, 63), xml("Step_border", 11), pas_d_arbre, outil("ppr.Rec_dess.nb_etape")},
    {CHAMP(border_color), B::tete, S::couleur, lu_comme(egal(103, "color laser ", R::valeur, 672), "color laser"), bio(6025, 64), xml("Border_color", 12), pas_d_arbre, outil("couleur_laser_courante")},
    // ---- texture
    {CHAMP_TEXTE("texture"), B::tete, S::texte, egal(200, "texture", R::valeur, 470), bio(6062, 100), pas_de_xml, pas_d_arbre, texte(""),
     [](const tforme_color& f) { return f.texture; }, [](tforme_color& f, const std::string& v) { f.texture = v; }},
    {CHAMP(texture_offset.x), B::tete, S::entier, apres_la_chaine(egal(201, "xoffset_texture", R::valeur, 470), "xoffset_"), base(bio(6056, 101), 79), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(texture_offset.y), B::tete, S::entier, apres_la_chaine(egal(202, "yoffset_texture", R::valeur, 470), "yoffset_"), base(bio(6041, 102), 80), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(texture_scale.x), B::tete, S::entier, apres_la_chaine(egal(203, "xscale_texture", R::valeur, 470), "xscale_"), bio(6042, 103), pas_de_xml, pas_d_arbre, val(1)},
    {CHAMP(texture_scale.y), B::tete, S::entier, apres_la_chaine(egal(204, "yscale_texture", R::valeur, 470), "yscale_"), bio(6043, 104), pas_de_xml, pas_d_arbre, val(1)},
    // ---- the binary form's and the XML listing's other fields
    {CHAMP(avec_remplissage), B::tete, S::drapeau, pas_d_ato, bio(6021, 60, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.remplit")},
    {CHAMP(definitif_progressive), B::tete, S::drapeau, pas_d_ato, bio(6026, 65, R::non_0), pas_de_xml, pas_d_arbre, outil("ppr.Rec_dess.check_progressive")},
    {CHAMP(rect_relief.left), B::tete, S::entier, pas_d_ato, bio(6044, 105), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rect_relief.top), B::tete, S::entier, pas_d_ato, bio(6045, 106), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rect_relief.right), B::tete, S::entier, pas_d_ato, bio(6046, 107), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rect_relief.bottom), B::tete, S::entier, pas_d_ato, bio(6047, 108), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(mode_tracer), B::tete, S::entier, pas_d_ato, bio(6048, 109), xml("Effet_line", 13), pas_d_arbre, val(TDM_Ligne)},
    // Written twice; either record is read.
    {CHAMP(Normal_extra_style_ligne), B::tete, S::entier, pas_d_ato, {6050, 111, R::valeur, 3030, 202}, pas_de_xml, pas_d_arbre, val(TDLN_Normal)},
    {CHAMP(rect_designation.left), B::tete, S::entier, pas_d_ato, bio(6051, 112), pas_de_xml, pas_d_arbre, val(-1)},
    {CHAMP(rect_designation.top), B::tete, S::entier, pas_d_ato, bio(6052, 113), pas_de_xml, pas_d_arbre, val(-1)},
    {CHAMP(rect_designation.right), B::tete, S::entier, pas_d_ato, bio(6053, 114), pas_de_xml, pas_d_arbre, val(-2)},
    {CHAMP(rect_designation.bottom), B::tete, S::entier, pas_d_ato, bio(6054, 115), pas_de_xml, pas_d_arbre, val(-2)},
    {CHAMP(and_coodinate_afficher), B::tete, S::entier, pas_d_ato, bio(6057, 116), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(attrib_murette), B::tete, S::entier, pas_d_ato, bio(3028, 200), pas_de_xml, pas_d_arbre, val(0)},
    {CHAMP(rop2), B::tete, S::entier, pas_d_ato, seulement_la_base(69), xml("Mode_rop", 5), pas_d_arbre, val(13)},
    {CHAMP(remplissage), B::tete, S::entier, pas_d_ato, seulement_la_base(70), xml("PolyFillMode", 6), pas_d_arbre, outil("ppr.Rec_dess.rb_alternate")},
    {CHAMP(fond), B::tete, S::entier, pas_d_ato, seulement_la_base(76), xml("Masque", 8), pas_d_arbre, outil("ppr.Rec_dess.rb_masque, rb_opaque")},
};
// clang-format on

#undef CHAMP
#undef CHAMP_TEXTE

// Decides which rows enter the lists of `champs_du_bloc`, and so which fields a writer going
// through them puts out. For the binary form only the row's own tag counts: `rop2`, known there by
// its shape base tag 69 alone, is not carried. A row can be carried by no format at all, as the
// switch `rec_gradian.activer` is, and still take part in the copying of defaults.
bool porte(Format_de_style format, const Champ_de_style& c) {
  switch (format) {
    case Format_de_style::ato: return c.ato.forme != Forme_ato::aucune;
    case Format_de_style::bio: return c.bio.tag != 0;
    case Format_de_style::xml: return c.xml.balise != nullptr;
    case Format_de_style::arbre: return c.arbre.forme != Forme_arbre::aucune;
  }
  // Reached only with a value outside the enumeration; the row then counts as not carried.
  return false;
}

// A rank orders rows within one block of one format and means nothing across blocks. Gaps are
// allowed, and the writers also test ranks with `dans_la_partie` to split a block around its stops
// or its markers, so renumbering a row can move it to another part. For the binary form this is
// the first record's rank only: the binary writer adds the second records and sorts again by
// itself.
std::int32_t rang(Format_de_style format, const Champ_de_style& c) {
  switch (format) {
    case Format_de_style::ato: return c.ato.rang;
    case Format_de_style::bio: return c.bio.rang;
    case Format_de_style::xml: return c.xml.rang;
    case Format_de_style::arbre: return c.arbre.rang;
  }
  return 0;
}

// Must match the enumerators of `Format_de_style`, which have to run from 0 without a gap: the
// values serve as array indexes below and are made again from the loop counter. A new format needs
// this number raised along with a case in `porte` and in `rang`; otherwise its index would fall
// outside the array.
constexpr std::size_t kFormats = 4;
constexpr std::size_t kBlocs = kBlocs_de_style;

}  // namespace

// The whole table in its declared order, rows without any format included. The span views a
// constant array of this file, so it and the row pointers taken from it stay valid until the
// program ends. Passing such a row on by reference, rather than as a copy, lets `valeur_lue` find
// its bound by position.
std::span<const Champ_de_style> champs_de_style() { return kChamps; }

// Gives the rows of one block in the order in which the format writes them. Both arguments index
// arrays without a check, so they must be real enumerators. The reference stays valid for the rest
// of the program, and a block without rows in the format gives an empty list, not an error. The
// first call builds the lists for all formats and blocks together; the language makes concurrent
// first calls wait for that.
const std::vector<const Champ_de_style*>& champs_du_bloc(Format_de_style format, Bloc_de_style bloc) {
  // Built once; the table never changes.
  static const auto listes = [] {
    // Indexed by format, then by block. The lists hold pointers into `kChamps`, not into this
    // array, so moving the array out of the lambda leaves them good.
    std::array<std::array<std::vector<const Champ_de_style*>, kBlocs>, kFormats> l;
    for (std::size_t f = 0; f < kFormats; ++f) {
      const auto format = Format_de_style(f);
      // Rows are added in table order, which the stable sort below keeps for equal ranks: if two
      // rows shared a rank, the one declared first would be written first.
      for (const Champ_de_style& c : kChamps)
        if (porte(format, c)) l[f][std::size_t(c.bloc)].push_back(&c);
      // Each format has its own order, so the same rows are sorted once per format. The relief's
      // angle is declared first and has binary rank 1, but its text rank is 5: in the text form it
      // comes after length, light, minimum and colour, and just before "Relief multiple", rank 6.
      for (auto& v : l[f])
        std::stable_sort(v.begin(), v.end(), [format](const Champ_de_style* a, const Champ_de_style* b) {
          // The comparison must stay strict: with <= the sort's precondition would be broken as
          // soon as two ranks were equal.
          return rang(format, *a) < rang(format, *b);
        });
    }
    return l;
  }();
  return listes[std::size_t(format)][std::size_t(bloc)];
}

// Finds the field that a binary record belongs to, from any of the tags under which it is written.
// Nullptr means that the tag is no field of the table, which is normal for the records the writer
// makes by hand, such as the gradient's kind (6028) or the shadow's switch (81). A caller has to
// test for it before using the row.
const Champ_de_style* champ_de_style_bio(std::int32_t tag) {
  static const auto par_tag = [] {
    // One row can have several entries. Assignment through [] replaces an earlier entry, so if two
    // rows had the same tag the later one in the table would win without any notice; a new row
    // needs a tag that no other row uses, second and shape base tags included.
    std::map<std::int32_t, const Champ_de_style*> m;
    for (const Champ_de_style& c : kChamps) {
      // The map knows only the table's own use of a tag. 8218 leads to
      // `rec_relief.check_Smoothing`, although `Export_ato_binaire_texture` writes the texture's
      // name under that tag too; the table's own tag for the texture is 6062. A caller that can
      // meet both records must tell them apart before asking here.
      if (c.bio.tag != 0 && !c.bio.pour_les_autres) m[c.bio.tag] = &c;
      // Lets either copy of a field written twice set it: 841 and 8491 both lead to the hatching's
      // spacing, 6050 and 3030 both to `Normal_extra_style_ligne`.
      if (c.bio.tag_bis != 0) m[c.bio.tag_bis] = &c;
      // For rows made with `seulement_la_base` this is the only entry, so tag 50 leads to
      // `epaisseur` even though the style's own binary writer has no record for it.
      if (c.bio.tag_de_la_base != 0) m[c.bio.tag_de_la_base] = &c;
    }
    return m;
  }();
  // `find` and not []: the map is const, and an unknown tag must not leave an entry behind.
  const auto it = par_tag.find(tag);
  return it == par_tag.end() ? nullptr : it->second;
}

// Finds the row of a block by the key given in the table, with an exact comparison that minds
// case. The string table's texts, `lu` and `lu_aussi` are not tried. `cle` has to come without a
// final "=", because it is taken off the row's key but not off the argument: "Strong" finds the
// row declared as "Strong=", while "Strong=" finds none.
const Champ_de_style* champ_de_style_ato(Bloc_de_style bloc, const char* cle) {
  // Only rows with a text form are visited, and each of them must have a literal key even when the
  // string table supplies the written one, since a std::string cannot be made from a null pointer.
  for (const Champ_de_style* c : champs_du_bloc(Format_de_style::ato, bloc)) {
    std::string k = c->ato.cle;
    // One "=" is removed and nothing else. A final blank stays part of the key, so the laser's
    // colour is found only by "color laser " with its blank.
    if (!k.empty() && k.back() == '=') k.pop_back();
    // Rows come by rank, so the first of two equal keys wins. Both hatching colours have the key
    // "RGB": a search gives `color_hach_uno`, rank 6, and never `color_hach_dos`, rank 7. The
    // second colour has to be reached by its order in the block instead.
    if (k == cle) return c;
  }
  return nullptr;
}

// True for the numbers that are limited like a coordinate when read, which takes in widths,
// angles, percentages and small codes as well as true positions. Flags, colours and texts are
// turned away by their kind. The five pass counts also answer true here, which is why `borne_de`
// asks about them first.
bool borne_comme_une_coordonnee(const Champ_de_style& c) {
  if (c.sorte != Sorte_de_champ::entier) return false;
  const std::string_view nom = c.nom;
  // Some colours are declared as plain integers because the text form writes them so, and the kind
  // cannot tell them from lengths. Their names do: `couleur_vecteur`,
  // `couleur_numerique_du_dessin_des_cercles` and the four motif colours. `nom` is the member's
  // spelling as the CHAMP macro sees it, so renaming such a member, or adding a colour integer
  // with another prefix, would have it limited as a length.
  return !nom.starts_with("couleur_") && !nom.starts_with("rec_motif_plume.Color_");
}

// Picks the fields that hold a number of steps, elements, loops or divisions, which get a limit of
// their own, `kPasses_lues_max`, in `valeur_lue`.
bool borne_comme_un_nombre_de_passes(const Champ_de_style& c) {
  // These must be spelled as in the CHAMP rows, record prefix included: "rec_ombre.nbetape", not
  // "nbetape". A name that matches no row raises no error; its field would just fall back to the
  // coordinate limit.
  static constexpr std::string_view kPasses[] = {"etape", "rec_ombre.nbetape", "rec_relief.edit_nombre_boucle",
                                                 "rec_rayon.rayon_nombre_d_element",
                                                 "Number_of_division_concentrique"};
  // The row's name is made a string_view so that the characters are compared, not the addresses of
  // two literals.
  return std::find(std::begin(kPasses), std::end(kPasses), std::string_view(c.nom)) != std::end(kPasses);
}

namespace {

// The limit a row's value gets before its reading rule: none, the range of a pass count, or the
// range of a coordinate.
enum class Borne : std::uint8_t { aucune, passes, coordonnee };

// The order of the tests matters. `etape` is an integer whose name has no colour prefix, so it
// passes the coordinate test too; asked in the other order, no pass count would ever get its own
// limit.
Borne borne_de(const Champ_de_style& c) {
  return borne_comme_un_nombre_de_passes(c) ? Borne::passes
         : borne_comme_une_coordonnee(c)    ? Borne::coordonnee
                                            : Borne::aucune;
}

}  // namespace

// Turns a number read from a file into the value to store: first the row's limit, then the reading
// rule. The caller passes the rule because a row has one for each format:
// `rec_relief.check_transparence_du_chemin` has `si_1` in the text form and `non_0` in the binary
// one. The result is returned, not stored; setting the field is left to the caller.
std::int64_t valeur_lue(const Champ_de_style& c, Regle_de_lecture regle, std::int64_t v) {
  // Each row's bound found once from its name (a drawing's reading asks
  // for it at every field it reads).
  static const std::vector<Borne> bornes = [] {
    // Runs parallel to `kChamps`: exactly one entry per row, in table order, so that a row's
    // position is also the index of its limit. Skipping a row in the loop would shift the limits
    // of all rows after it.
    std::vector<Borne> b;
    for (const Champ_de_style& r : kChamps) b.push_back(borne_de(r));
    return b;
  }();
  // std::less orders any two pointers consistently, while a bare < between pointers that do not
  // belong to the same array has no specified result. `c` may be a row held elsewhere, so the test
  // needs the former.
  const std::less<const Champ_de_style*> avant;
  // The range is half open: the first row belongs to it, the address just past the last one does
  // not.
  const bool du_tableau = !avant(&c, std::begin(kChamps)) && avant(&c, std::end(kChamps));
  // The subtraction is defined only inside the array, so it is made only once `du_tableau` holds;
  // the third row of the table gives index 2. A row held elsewhere, such as a copy, has its limit
  // worked out from its name, with the same result but a string comparison at each call.
  const Borne borne = du_tableau ? bornes[std::size_t(&c - std::begin(kChamps))] : borne_de(c);
  // A pass count is brought into 0..`kPasses_lues_max`: a shadow read with -3 steps gets 0, and a
  // count above the maximum gets the maximum. The explicit template argument lets the plain 0 and
  // the constant convert to the 64-bit type. Flags and colours match neither branch and go on
  // unchanged.
  if (borne == Borne::passes)
    v = std::clamp<std::int64_t>(v, 0, kPasses_lues_max);
  else if (borne == Borne::coordonnee)
    v = coordonnee_lue(v);
  // This is the other overload, with two arguments, which applies the rule alone. It comes last so
  // that the rule sees the limited number.
  return valeur_lue(regle, v);
}

// Carries from one style to another the fields whose default is the tool's. Everything else in `a`
// stays: names and textures, the fill gradient, and fields with a constant default. An effect can
// thus be copied in part: the hatching's spacing, widths, angles and colours pass over, but not
// `activer_dos` or `bool_tiretet`. The switches of the shadow, the relief and the light are not
// rows of the table, so they are not copied either.
void Donner_le_style(const tforme_color& de, tforme_color& a) {
  // Text rows have null number accessors, so the test of the kind must come before `lire` and
  // `poser` are called. `epaisseur` has two rows with a tool default and is copied twice, the
  // second time with the same value.
  for (const Champ_de_style& c : kChamps)
    if (c.sorte != Sorte_de_champ::texte && c.defaut.origine == Origine_du_defaut::outil) c.poser(a, c.lire(de));
}

// Sets each field whose default the table itself holds, and overwrites what was there. Rows with a
// tool default are left as they are. As `Donner_le_style` writes only those rows, neither function
// undoes the other's work. Lists and switches that have no row are not reset here.
void poser_les_defauts_de_style(tforme_color& f) {
  for (const Champ_de_style& c : kChamps) {
    const Defaut& d = c.defaut;
    switch (d.origine) {
      // The two kinds of constant share this case. A text row has no `poser` and a number row no
      // text of its own, so the kind has to choose the accessor: "name" gets "?" through
      // `set_name`, while `degrader.angle` gets 45.
      case Origine_du_defaut::constante:
        if (c.sorte == Sorte_de_champ::texte) c.poser_texte(f, d.texte);
        else c.poser(f, d.valeur);
        break;
      // The conversion is made here and not in the table, whose rows keep the plain tenths: the
      // ray length's mm(100), 10 mm, is stored as what `_10mm_to_log_pouce` returns for 100.
      case Origine_du_defaut::dixiemes_de_mm: c.poser(f, _10mm_to_log_pouce(double(d.valeur))); break;
      // Nothing is set, and the 0 that `outil` leaves in `valeur` must not be used: writing it
      // would wipe a width or a colour already taken from the tool.
      case Origine_du_defaut::outil: break;
    }
  }
}
