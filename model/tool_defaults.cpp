// The start values of the tool-default record `ppr` and the small helpers
// of the unit. The start and end of the unit (the current attributes, the
// interface colours) are in tool_defaults_start.cpp.

#include "model/tool_defaults.h"

#include <algorithm>  // max, min
#include <cstring>    // strcpy

#include "model/dialogue_etoile.h"   // init_regedit_Star
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/uregedit.h"       // RegGetPrivateProfileInt
#include "foundation/utile.h"          // int_angle_degree, idistance
#include "foundation/wutil_fonts.h"    // MakeDefaultFont
#include "framework/progress_bar.h"    // libelles_de_la_barre_tempo
#include "model/points.h"              // TDPoint
#include "model/tforme_color.h"        // the current pen, fills, laser colour, line end and transparency
#include "platform/vcl/classes.h"      // TStringList
#include "platform/win/win.h"          // GetSystemMetrics, GetClientRect
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine
#include "model/view_mapping.h"         // my_dptolp

// Fills the global record that the drawing tools and their option dialogs read, then offers a few
// sizing and geometry helpers. init_ppr calls the small initialisers one after another; they write
// constants straight into ppr, and three of them also let the settings store choose or replace
// values. Order matters where one initialiser rewrites part of another's record, as with the
// dimension scale. Outils_de_premier_depart puts only the drawing attributes and effects back to
// their start values and keeps the lists ppr owns. The size helpers share the global taille_mini,
// so the last caller decides its value.
Rec_Record ppr;
Trec_tracer_un_disque rec_tracer_un_disque;
std::uint32_t couleur_de_depart_du_disque = 0;
std::uint32_t couleur_d_arrivee_du_disque = 0;

double taille_mini = 0.1;
double taille_maxi = 12.0;
std::int32_t largeur_ecran = 0;
std::int32_t hauteur_ecran = 0;
bool afficher_cadre_selection = false;
std::int32_t epaisseur_bordure_cadre = 6;

// Colours here are 0x00BBGGRR, so the low byte is red: 255 is pure red, 0xFF0000 is pure blue, and
// 0x099CFB splits into red 0xFB, green 0x9C and blue 0x09, an orange.
std::uint32_t couleur_de_selection = 255;
std::uint32_t couleur_des_groupes = 0xFF0000;
std::uint32_t couleur_des_images = 0x00FF00;
std::uint32_t couleur_selection_video_fond_noir = 0x6075F9;
std::uint32_t couleur_des_textuelles = 0x808080;
std::uint32_t couleur_selection_multiples = 0x6075F9;
std::uint32_t couleur_du_reticule = 0xFF0000;
bool cadre_de_la_pagination = false;
std::uint32_t couleur_des_bulles_jaunes = 0x00FFFF;
std::uint32_t couleur_des_guides = 0x0000FF;
std::uint32_t couleur_gris_fonce = 0x606060;
std::uint32_t couleur_bleu = 0xFF0000;
std::uint32_t couleur_bleu_fonce = 0x800000;
std::uint32_t couleur_orange = 0x099CFB;
std::uint32_t couleur_jaune = 0x00FFFF;
std::uint32_t couleur_cyan_window = 0xFDE6CF;
std::uint32_t couleur_gris_clair = 0xC0C0C0;
std::uint32_t couleur_cyan_clair = 0x80FF80;
std::uint32_t couleur_vert_clair = 0x80FF80;

std::int32_t attribut_courant_couleur = 0;
std::int32_t attribut_courant_page = 1;

namespace {

// True for a LongBool is -1, with all bits set. Storing 1 would still pass a test for nonzero but
// would fail a comparison with -1.
constexpr LongBool kVrai = -1;

// A fresh list in place of the one the unit made before (a second start in
// the same run replaces, never leaks).
TStringList* nouvelle_liste(TStringList*& slot) {
  // The slot must hold null or a list this unit owns. Deleting null does nothing, so the first
  // start needs no special case. Any plain copy of the old pointer dangles from here on, which is
  // why outside readers should go through the slot.
  delete slot;
  slot = new TStringList;
  return slot;
}

// N is deduced from the destination array, so the limit follows the field: unite has 11 bytes and
// takes at most 10 characters. Longer text is cut without notice. A plain char pointer does not
// compile here.
template <std::size_t N>
void copier_texte(char (&dest)[N], const char* text) {
  std::strncpy(dest, text, N - 1);
  // strncpy writes no terminator when the text fills the N - 1 bytes, so the last byte is set by
  // hand.
  dest[N - 1] = '\0';
}

}  // namespace

void init_Col_Barre_Tempo() {
  TStringList* list = nouvelle_liste(ppr.Col_Barre_Tempo);
  // Hands over the address of the slot, not the list itself, so the progress bar still finds the
  // right list after a later call has deleted and replaced it.
  libelles_de_la_barre_tempo = &ppr.Col_Barre_Tempo;
  // Both bounds are included: 27 texts, added in the order of their ids.
  for (std::int32_t id = 9000; id <= 9026; ++id) list->Add(Texte_de_la_chaine(id));
}

void init_taille_mini() {
  largeur_ecran = GetSystemMetrics(SM_CXFULLSCREEN);
  hauteur_ecran = GetSystemMetrics(SM_CYFULLSCREEN);
  // Only widths of exactly 1280 and 640 change taille_mini; at any other width it keeps the value
  // it had. Both values here may differ from what taille_mini_de_la_taille would allow, since 0.63
  // lies above its ceiling of 0.5, and a later call to that helper overwrites them.
  if (largeur_ecran == 1280) taille_mini = 0.63;
  if (largeur_ecran == 640) taille_mini = 0.33;
}

// Sets one radio in each group: copy among the four combining modes, alternate against winding,
// transparent against opaque. The rival radios are not cleared, so the record must be zero
// beforehand; Outils_de_premier_depart resets it for that reason.
void init_rec_dessin() {
  Trec_dess& d = ppr.Rec_dess;
  d.epaisseur = 1;
  d.epaisseur_went = 1;
  d.epaisseur_bordure = 80;
  d.nb_etape = 20;
  d.fermer = 2;
  d.remplit = 1;
  d.rb_copy = kVrai;
  d.rb_alternate = kVrai;
  d.rb_transparent = kVrai;
  d.edit_transparence = 255;
  d.valeur_numerique_du_dessin_du_rayon = 12;
  d.with_circle_who_as_diameter_of = 32;
  d.Number_of_division_concentrique = 4;
  d.couleur_numerique_du_dessin_des_cercles = 0xFF0000;
}

// Clears both dimension records before filling one of them; Rec_forme_cotation stays all zero.
// Because the whole of Rec_Cotation is replaced, including its scale, this has to run before
// init_rec_echelle.
void init_rec_Cotation() {
  ppr.Rec_Cotation = Trec_Cotation{};
  ppr.Rec_forme_cotation = T_forme_cotation{};
  Trec_Cotation& c = ppr.Rec_Cotation;
  c.cotation_taille = 100;
  c.deb_sans_cotation = kVrai;
  c.fin_sans_cotation = kVrai;
  c.cotation_angle = 25;
  c.cotation_taquet_sup = 100;
  c.cotation_taquet_inf = 200;
  c.tangente_boolean_activer = kVrai;
  c.tangente_integer_diametre = 3;
  c.tangente_boolean_tiretet = kVrai;
  // init_rec_echelle sets the scale again later in the start; its
  // truncation ends at 2.
  c.rec_echelle.numerateur = 1;
  c.rec_echelle.denominateur = 1;
  c.rec_echelle.nb_entier = 4;
  c.rec_echelle.nb_decimal_tronquer = 1;
  c.rec_echelle.nb_decimal_visible = 2;
  copier_texte(c.rec_echelle.unite, "mm");
  // The scale's font is set only here. init_rec_echelle leaves logfont alone, so this font
  // survives it.
  MakeDefaultFont(c.rec_echelle.logfont, 14);
  copier_texte(c.rec_tolerance.plus, "+0.1");
  copier_texte(c.rec_tolerance.moins, "-0.1");
}

// Starts from a cleared record and writes constants, so running it twice, as init_ppr does, gives
// the same result as running it once.
void init_rec_comete() {
  ppr.Rec_comete = Trec_Comete{};
  Trec_Comete& c = ppr.Rec_comete;
  c.radio_cercle = kVrai;
  c.NB1 = 10;
  c.NB2 = 2;
  c.RayonComete1 = 100;
  c.RayonComete2 = 500;
  c.RayonPoint1 = 10;
  c.RayonPoint2 = 20;
}

void init_sinusoide_record() {
  // The three numbers are the low end, the high end and the position: here the bar runs from 0 to
  // 20 and stands at 1.
  ppr.Rec_sinus.scroll_h = {0, 20, 1};
  ppr.Rec_sinus.scroll_v = {0, 100, 40};
}

void init_Accoler_record() {
  ppr.Rec_Accoler = TRec_Accoler{};
  ppr.Rec_Accoler.Tab_alig[4] = kVrai;
  ppr.Rec_Accoler.Con_Dist_Horizontale = kVrai;
  ppr.Rec_Accoler.Centre = kVrai;
}

// Sets fixed defaults first, then lets two stored numbers pick the circle and rectangle shapes.
// Shape radios other than the default are set but not cleared, so the records are expected to be
// zero on entry.
void init_rec_sphere_cercle_rect() {
  ppr.Rec_sphere.Spherique = kVrai;

  Trec_Cercle& c = ppr.Rec_Cercle;
  c.quart = kVrai;
  c.nb_circonvolution = 3;
  c.nb_branche = 3;
  c.nb_division = 1;
  c.DM_scroll_hori = {0, 180, 90};
  c.DM_scroll_verti = {0, 180, 90};
  c.DM_scroll_phong = {0, 100, 20};
  c.origine_nord = kVrai;

  ppr.rec_quart_demi_cercle.quart_cercle = kVrai;

  Trec_rectangle& r = ppr.Rec_rectangle;
  r.rect = kVrai;
  r.num_delta_x = 100;
  r.num_delta_y = 100;

  ppr.Rec_rectarond.pourcent_50 = kVrai;
  ppr.Rec_rectarond.quatre_coins_arrondis = kVrai;

  // The circle dialog opens on the shape chosen last. The radios demi_cercle
  // and ellipse follow diametre in the record, so 4 skips demi_cercle.
  switch (RegGetPrivateProfileInt("Config Tool", "Paramétrage du dialogue cercle", 0)) {
    // 0, also the value when nothing is stored, keeps the quart set above. Other cases must clear
    // quart before setting their own radio, or two would be on: a stored 3 leaves quart at 0 and
    // diametre at -1. Numbers outside 0 to 4 fall back to quart.
    case 0: break;
    case 1: c.quart = 0; c.circle = kVrai; break;
    case 2: c.quart = 0; c.ovale = kVrai; break;
    case 3: c.quart = 0; c.diametre = kVrai; break;
    case 4: c.quart = 0; c.ellipse = kVrai; break;
    default: c.quart = kVrai; break;
  }
  switch (RegGetPrivateProfileInt("Config Tool", "Paramétrage du dialogue rectangle", 0)) {
    case 0: break;
    case 1: r.rect = 0; r.losange = kVrai; break;
    case 2: r.rect = 0; r.boite_pointue = kVrai; break;
    case 3: r.rect = 0; r.rect_avec_biseau = kVrai; break;
    // Only 0 to 3 are known for the rectangle; a stored 7, for example, ends here and keeps the
    // plain rectangle.
    default: r.rect = kVrai; break;
  }
}

void init_Rec_Star() {
  ppr.Rec_Star = TRec_Star{};
  TRec_Star& s = ppr.Rec_Star;
  s.nb_branche = 8;
  s.cercle_int = 50;
  s.angle_depart = 90;
  s.etoile = kVrai;
  s.pentagone = kVrai;
  // Must come last: it applies the stored star settings over these defaults, and the reset at the
  // top would wipe them if it ran earlier.
  init_regedit_Star();
}

void init_Rec_Select_sur() {
  ppr.Rec_Select_sur.bool_check_quelque_soit_figure = kVrai;
  ppr.Rec_Select_sur.bool_radio_tts_objet = kVrai;
}

void init_rec_agrandir() {
  Trec_Agrandir& a = ppr.Rec_Agrandir;
  a.check_proportion = kVrai;
  a.ax = 100;
  a.ay = 100;
  a.dim = 100;
  a.radio_agrandir = kVrai;
  a.radio_la_selection = kVrai;
}

// Rebuilds the unit list from six texts, ids 2118 to 2123. index_unite_active is a position in
// that list, so 0 selects the text of id 2118, and the steps below are counted in that unit.
void init_grid_unit() {
  Trec_grid& g = ppr.Rec_grid;
  TStringList* unites = nouvelle_liste(g.list_des_unites);
  for (std::int32_t id = 2118; id <= 2123; ++id) unites->Add(Texte_de_la_chaine(id));
  g.af_pasx = 10;
  g.af_pasy = 10;
  g.mg_pasx = 10;
  g.mg_pasy = 10;
  g.repetition = 4;
  g.amplitude = 66;
  g.i_lumiere = 50;
  g.i_saturation = 100;
  g.index_unite_active = 0;
  g.check_un_sur_deux = kVrai;
  g.check_Couleur_HLS = kVrai;
  g.Couleur_de_la_grille = 0xFFFF00;
  g.Couleur_de_la_grille_seconde = 0x6075F9;
  g.Couleur_plus = 0x808080;
}

// Both hatchings start switched off; their widths, angles and colours are still filled in, ready
// for when one is turned on.
void init_rec_hachure() {
  Trec_hachure& h = ppr.Rec_hachure;
  h.activer_uno = 0;
  h.activer_dos = 0;
  h.espacement = 50;
  h.num_width_une = 6;
  h.num_width_dos = 6;
  h.angle_uno = 45;
  h.angle_dos = 0;
  h.color_hach_uno = RGB(0, 255, 0);
  h.color_hach_dos = RGB(0, 0, 255);
}

void init_rec_ombre() {
  // Unlike the relief length, the shadow's lengths are kept in twips here.
  Trec_Ombre& o = ppr.Rec_Ombre;
  o.activer = 0;
  // 100 tenths of a millimetre are 10 mm, about 567 twips at 1440 to the inch; the offset of 50
  // becomes about 283. Code that reads these fields must not convert them again.
  o.longeur = _10mm_to_log_pouce(100);
  o.decalage = _10mm_to_log_pouce(50);
  o.epaisseur_ombre = 6;
  o.nbetape = 20;
  o.color_devant = RGB(192, 192, 192);
  o.color_fond = RGB(255, 255, 255);
  o.angle = 45;
  o.Check_HLS = 0;
  o.Check_Exp = 0;
  o.Check_transparence = 0;
  o.Valeur_Transparence = 100;
  o.Check_Variable = 0;
}

void init_rec_mirroir() {
  TRec_mirroir& m = ppr.Rec_Mirroir;
  m.activer = 0;
  m.mirroir_decalage = 0;
  m.mirroir_transparence = 255;
  m.bool_couleur_unis = kVrai;
  m.bool_couleur_graduelle = 0;
}

void init_rec_Relief() {
  Trec_Relief& r = ppr.Rec_Relief;
  r.activer = 0;
  r.longeur = 100;  // tenths of a millimetre; a new element converts it
  r.lumiere = 125;
  r.minimum = 20;
  r.color = RGB(0, 0, 255);
  r.angle = 45;
  r.width_ligne_de_fuite = 6;
  r.edit_nombre_boucle = 4;
  r.check_transparence_du_chemin = 0;
  r.check_ligne_de_fuite = 0;
  r.check_multiple_color_relief = 0;
  r.Check_relief_HLS = 0;
  r.Check_relief_Exp = 0;
  r.check_Smoothing = 0;
  r.Check_transition_du_chemin = 0;
  r.relief_ondulatoire = 0;
  r.relief_symetrique = 0;
  r.relief_Ray_sinusoidal = 0;
  r.relief_Roue_de_paon = 0;
  r.relief_Roue_de_paon_bordure = 0;
  r.relief_Roue_de_paon_relier = 0;
  r.radio_exclure_l_ecran_principal = 0;
  r.relief_simple_profondeur = 0;
  r.check_qui_sestompe = 0;
}

// Replaces the whole record with its all-zero default, so it needs no separate reset before it,
// unlike its neighbours.
void init_rec_gradian() { ppr.Rec_gradian = Trec_gradian_dialog{}; }

void init_rec_outline() {
  TRec_outline& o = ppr.Rec_outline;
  o.activer = 0;
  o.border_outline_size = 0;
  o.border_outline_with_hls_color = kVrai;
  o.border_outline_repartition_hls = 0;
  o.border_outline_show_the_way_as_a_light = 0;
  o.border_outline_lighty = 0;
  o.outline_border_relier = 0;
  o.border_outline_progress_outside = 0;
  o.border_outline_sinusoidale = 0;
}

void init_rec_rotation() {
  ppr.Rec_rotation.sur_z = kVrai;
  ppr.Rec_rotation.pas_15 = kVrai;
  ppr.Rec_rotation.perspective = 10;
}

// Writes the numbers and the unit of the scale inside Rec_Cotation, one level down from the
// record. Run before init_rec_Cotation, its truncation of 2 decimals would be lost to the 1 set
// there.
void init_rec_echelle() {
  trec_echelle& e = ppr.Rec_Cotation.rec_echelle;
  e.numerateur = 1;
  e.denominateur = 1;
  copier_texte(e.unite, "mm");
  e.nb_entier = 4;
  e.nb_decimal_tronquer = 2;
  e.nb_decimal_visible = 2;
}

void init_rec_lumiere() {
  TRec_lumiere& l = ppr.Rec_lumiere;
  l.activer = 0;
  l.binaire = 0;
  l.paralelle = kVrai;
  l.oblique = 0;
  l.longeur = 10;
  l.rectangulaire = kVrai;
  l.circulaire = 0;
  l.Color = RGB(128, 128, 128);
  l.angle = 45;
}

// Several independent choices share this record, so more than one radio is true at once: line with
// symbol, round symbol, horizontal, normal and cross.
void init_rec_Ligne_Symbole() {
  Trec_Ligne_Symbole& l = ppr.Rec_Ligne_Symbole;
  l.bool_ligne_et_symbole = kVrai;
  l.circulaire = kVrai;
  l.taille_symbole = 200;
  l.bool_horizontal = kVrai;
  l.radio_normal = kVrai;
  l.nb_marche = 12;
  l.place_edit_longeur = 500;
  l.edit_taille_du_rectangle = 100;
  l.place_angle = 0;
  l.radio_croix = kVrai;
}

void init_rec_indiquer_angle() {
  TRec_indiquer_angle& a = ppr.Rec_indiquer_angle;
  a.bool_degres = kVrai;
  a.distance_angle = 20;
  a.angle_fleche = 18;
  // These lists belong to others, so the pointers are only set to null, never deleted.
  a.list_fonte = nullptr;
  a.list_taille = nullptr;
  a.logfont = LOGFONTA{};
  // A positive lfHeight asks GDI for a cell height, internal leading included; a negative one
  // would ask for the character height.
  a.logfont.lfHeight = 14;
  copier_texte(a.logfont.lfFaceName, "Arial");
}

void init_dessin_d_une_cible() {
  T_Param_nombre_cible& c = ppr.Rec_Param_Nombre_cible;
  c.nb_circle = 12;
  c.bool_concentrique = kVrai;
  c.nb_secteurs = 6;
  c.check_suppr_degment = kVrai;
}

void init_dessin_spirale() { ppr.Rec_Param_Spirale.nb_circonvolution = 1; }

void init_rec_escalier() {
  T_rec_escalier& e = ppr.Rec_escalier;
  e.Nombre_marche = {1, 100, 12};
  // A zero first byte is enough to make the text empty; the bytes after it are left as they were.
  e.nb_marche[0] = '\0';
  e.angle_marche[0] = '\0';
  e.bool_des_secteur_arrondis = kVrai;
  e.bool_variation_remplissage_marche = kVrai;
}

void init_Rec_deplacement() { ppr.Rec_deplacement.radio_seulement_la_selection = kVrai; }

void Init_largeur_dela_regle() { ppr.Rec_pref_ligne.largeur_dela_regle = 20; }

void init_bordure_page() {
  static constexpr const char* kSection = "Bordure";
  TRec_Bordure_de_la_page& b = ppr.Rec_Bordure_de_la_page;
  // Only a stored 1 turns the border on; any other number counts as off.
  b.activer = RegGetPrivateProfileInt(kSection, "Autoriser", 0) == 1;
  b.division_horizontale = RegGetPrivateProfileInt(kSection, "Horizon", 5);
  b.division_verticale = RegGetPrivateProfileInt(kSection, "Vertical", 8);
  b.couleur_une_remplissage = std::uint32_t(RegGetPrivateProfileInt(kSection, "couleur_une_remplissage", 0xFFFF85));
  b.couleur_deux_remplissage =
      std::uint32_t(RegGetPrivateProfileInt(kSection, "couleur_deux_remplissage", 0x85FF85));
  // The border defaults are the two fill defaults swapped, so each border colour differs from the
  // fill of the same rank.
  b.couleur_une_de_bordure = std::uint32_t(RegGetPrivateProfileInt(kSection, "couleur_une_de_bordure", 0x85FF85));
  b.couleur_deux_de_bordure = std::uint32_t(RegGetPrivateProfileInt(kSection, "couleur_deux_de_bordure", 0xFFFF85));
}

namespace {

// The pen motifs' start values (their list of strings aside).
void motifs_de_depart(TRec_tansfert_Motif_plume& p) {
  p.selection_plume = 0;
  p.Size_Ligne = 6;
  p.Size_1 = 10;
  p.Transparent_1 = 255;
  p.Size_2 = 20;
  p.Transparent_2 = 255;
  p.Size_3 = 0;
  p.Transparent_3 = 255;
  p.Size_4 = 0;
  p.Transparent_4 = 255;
  p.activer = false;
  p.Color_Motifs_des_plumes[0] = 255;
  p.Color_Motifs_des_plumes[1] = 0xFF0000;
  p.Color_Motifs_des_plumes[2] = 0xFFFFFF;
  p.Color_Motifs_des_plumes[3] = 0xFFFFFF;
}

}  // namespace

void init_tableau_des_epaisseur_de_plume() {
  TRec_tansfert_Motif_plume& p = ppr.Rec_Motif_plume;
  // The new list is empty, and no strings are added here.
  nouvelle_liste(p.list_plume);
  motifs_de_depart(p);
}

void Prendre_le_motif_des_plumes(const TRec_tansfert_Motif_plume& motif) {
  // Assigning the record copies its list pointer too. The default's own pointer is therefore saved
  // first and put back afterwards; without that, its list would be lost and two records would
  // point to the same one. Passing the default itself changes nothing.
  TStringList* liste = ppr.Rec_Motif_plume.list_plume;
  ppr.Rec_Motif_plume = motif;
  ppr.Rec_Motif_plume.list_plume = liste;
}

void Outils_de_premier_depart() {
  // Whole records, as a first start makes them: the init functions set
  // only the fields whose start value is not the record's own, so that a
  // field the user changed since (the border switch, the tracing mode...)
  // would stay the user's.
  ppr.Rec_dess = Trec_dess{};
  ppr.Rec_hachure = Trec_hachure{};
  ppr.Rec_Ombre = Trec_Ombre{};
  ppr.Rec_Mirroir = TRec_mirroir{};
  ppr.Rec_Relief = Trec_Relief{};
  ppr.Rec_outline = TRec_outline{};
  ppr.Rec_lumiere = TRec_lumiere{};
  init_rec_dessin();
  init_rec_hachure();
  init_rec_ombre();
  init_rec_mirroir();
  init_rec_Relief();
  init_rec_gradian();
  init_rec_outline();
  init_rec_lumiere();
  // Calls the value helper rather than init_tableau_des_epaisseur_de_plume, which would delete the
  // current list and leave an empty one.
  motifs_de_depart(ppr.Rec_Motif_plume);
  // The fields are style, colour and hatch; style 0 is a solid brush, for which GDI ignores the
  // hatch.
  brosse_courante = tagLOGBRUSH{0, RGB(128, 128, 128), 0};
  brosse_seconde_courante = tagLOGBRUSH{0, RGB(255, 255, 255), 0};
  brosse_troisieme_courante = tagLOGBRUSH{0, 0, 0};
  couleur_pinceau_courante = 0;
  couleur_laser_courante = 255;
  extremite_courante = 1;
  transparence_par_defaut = 255;
}

// Run it after the settings store is ready, since the shape choices, the star and the page border
// are read from it. Keep init_rec_Cotation ahead of init_rec_echelle when reordering.
void init_ppr() {
  init_Col_Barre_Tempo();
  init_taille_mini();
  init_rec_dessin();
  init_rec_Cotation();
  init_rec_comete();
  init_sinusoide_record();
  init_Accoler_record();
  init_rec_sphere_cercle_rect();
  init_Rec_Star();
  init_Rec_Select_sur();
  init_rec_agrandir();
  init_grid_unit();
  init_rec_hachure();
  init_rec_ombre();
  init_rec_mirroir();
  init_rec_Relief();
  init_rec_gradian();
  init_rec_outline();
  init_rec_rotation();
  init_rec_echelle();
  init_rec_lumiere();
  init_rec_Ligne_Symbole();
  init_rec_indiquer_angle();
  init_dessin_d_une_cible();
  init_dessin_spirale();
  init_rec_escalier();
  init_Rec_deplacement();
  init_rec_comete();
  Init_largeur_dela_regle();
  init_bordure_page();
  init_tableau_des_epaisseur_de_plume();
}

// ---- helpers ---------------------------------------------------------------------------

double taille_mini_de_la_taille(std::int32_t largeur_twips, std::int32_t hauteur_twips, double scale) {
  // 1440 twips to the inch, 2.54 cm to the inch: the client size in
  // centimetres against a 57 x 30 cm reference.
  const double a = largeur_twips * (2.54 / 1440) / 57 * scale;
  const double b = hauteur_twips * (2.54 / 1440) / 30 * scale;
  double t = std::max(a, b);
  // t != t is true only for NaN, which a NaN scale would produce and which would slip through both
  // range tests. It becomes 0.12, as does an empty window.
  if (t < 0.12 || t != t) t = 0.12;
  if (t > 0.5) t = 0.5;
  taille_mini = t;
  return t;
}

double calculer_taille_mini(HWND window, const double* scale, TPoint /*unused*/) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so right and bottom are its width and height in pixels.
  // my_dptolp then turns that single point into the window's logical units, which the next call
  // takes as twips.
  TPoint size{client.right, client.bottom};
  my_dptolp(window, &size, 1);
  return taille_mini_de_la_taille(size.x, size.y, scale ? *scale : 1.0);
}

std::int32_t int_angle_degree(const TDPoint& p1, const TDPoint& p2) {
  // Calls the overload that takes four coordinates, not itself. Argument order matters, as the
  // angle is measured from p1 towards p2.
  return int_angle_degree(p1.x, p1.y, p2.x, p2.y);
}

std::int32_t int_distance(const TDPoint& p1, const TDPoint& p2) { return idistance(p1.x, p1.y, p2.x, p2.y); }
