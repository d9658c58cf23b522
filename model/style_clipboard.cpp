/*
 * Copies one element's drawing style into a single global record and pastes it onto another
 * element. The copy takes pen, brush, width, text and effect attributes by value and makes
 * separate copies of the colour-stop lists, so the record does not depend on the source element's
 * lists. The paste writes both to the target element and to the current tool defaults, then has
 * the element recalculate. Attributes that belong to one element class are transferred only when
 * the element is exactly that class.
 */
#include "model/style_clipboard.h"

#include <typeinfo>  // typeid

#include "model/tforme_color.h"   // tforme_color, the current drawing attributes
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/tforme_textes.h"  // tforme_text, tforme_ligne, tforme_little_texte

// One record for the whole program. A copy does not clear it first: what the new source lacks
// (font name, line, small-text or drawing attributes) keeps its value from an earlier copy.
trec_style presse_papier_de_style;
// Turned on by a copy with a non-null element and off by Liberer_le_presse_papier_de_style;
// coller_le_style pastes without consulting it.
bool style_copier = false;

namespace {

// Counted in characters, not bytes: a texture name kept whole may take up to 4096 bytes in UTF-8.
constexpr std::size_t kTailleNomTexture = 1024;  // characters

// The first `limit` characters of a UTF-8 text.
std::string premiers_caracteres(const std::string& text, std::size_t limit) {
  // Counts the characters begun so far. With limit 2 and "aéb" (4 bytes), 'a' and 'é' bring it to
  // 2, then 'b' at byte 3 finds the limit reached and the first 3 bytes are returned.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them means a cut falls only where
    // a character starts, never in the middle of one.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (chars++ == limit) return text.substr(0, i);
  }
  // Reached when the text has at most `limit` characters, including when it is empty.
  return text;
}

// "Exactly" a class: a derived class does not count, as the design tests it.
template <class T>
bool est_exactement(const tforme_color& e) {
  // typeid on a reference gives the object's run-time class. The static_casts in this file rely on
  // this test having passed.
  return typeid(e) == typeid(T);
}

// Stops copied into and out of the clipboard are always visible.
T_index_color* copie_visible(const T_index_color& s) {
  // Allocates a new stop, so the two lists never share one; the caller hands it to a list. The
  // source's own visibility is dropped.
  return new T_index_color(s.pos, s.color, s.transparent, true);
}

// Adds to `to` without emptying it: callers pass a new list or call Freeall first, otherwise the
// old stops would remain among the new. Null entries are skipped, so the result may hold fewer
// stops than Count() gives.
void copier_les_arrets(const T_Col_point_couleur& from, T_Col_point_couleur& to) {
  for (std::int32_t i = 0; i < from.Count(); ++i)
    if (const T_index_color* s = from.stop(i)) to.insert(copie_visible(*s));
}

// A new list of visible copies of the non-nil stops, or null for no list.
std::unique_ptr<T_Col_point_couleur> copie_des_arrets(const T_Col_point_couleur* from) {
  // Null and empty stay distinct: no list gives null, while an empty list gives a new empty list.
  if (!from) return nullptr;
  auto copy = std::make_unique<T_Col_point_couleur>();
  copier_les_arrets(*from, *copy);
  return copy;
}

// On is -1, all bits set. The way back tests for non-zero, so any other non-zero value also reads
// as on.
LongBool longbool(bool b) { return b ? -1 : 0; }

// Style 0 is the Win32 solid brush, for which the hatch field is ignored; only the colour varies.
tagLOGBRUSH brosse_pleine(std::uint32_t colour) {
  tagLOGBRUSH b{};
  b.lbStyle = 0;
  b.lbColor = colour;
  b.lbHatch = 0;
  return b;
}

// Fills the same clipboard fields from one of two sources: the element's own font record when it
// is exactly a tforme_text, otherwise the tool defaults in ppr.Rec_text. The two name some fields
// differently: `pourcent` is `largeur` here, and `interlettre` is `approche`.
void copier_les_attributs_de_texte(const tforme_color& e, trec_style& c) {
  if (est_exactement<tforme_text>(e)) {
    const r_paf& af = static_cast<const tforme_text&>(e).af;
    c.nom_fonte = af.nom;
    c.taille = af.raf.taille;
    c.italique = af.raf.italique;
    c.largeur = af.raf.pourcent;
    c.approche = af.raf.interlettre;
    c.filet = af.raf.filet;
    c.sousligner = af.raf.sousligner;
    c.barrer = af.raf.barrer;
    c.encadrer = af.raf.encadrer;
    c.descendant = af.raf.descendant;
    c.fond_du_cadre = af.raf.fond_du_cadre;
    c.Check_10eme_de_millimetre = af.raf.Check_10eme_de_millimetre;
    c.Check_arrondi_des_rectarond = af.raf.Check_arrondi_des_rectarond;
    c.Check_ellipse = af.raf.Check_ellipse;
    c.le_bizeau_des_textes = af.raf.le_bizeau_des_textes;
    c.Transition_vertical_aleatoire = af.raf.Transition_vertical_aleatoire;
    c.Couleur_du_cadre = af.raf.Couleur_du_cadre;
    c.int_value_de_debordement = af.raf.int_value_de_debordement;
    c.int_value_de_transparence = af.raf.int_value_de_transparence;
  } else {
    // Any other element: the current text attributes; the font name stays
    // the one of the last text copied.
    const Trec_text& t = ppr.Rec_text;
    c.taille = t.taille;
    c.italique = t.italique;
    c.largeur = t.largeur;
    c.approche = t.approche;
    c.filet = t.filet;
    c.sousligner = t.sousligner != 0;
    c.barrer = t.barrer != 0;
    c.encadrer = t.encadrer != 0;
    c.descendant = t.descendant != 0;
    c.fond_du_cadre = t.fond_du_cadre != 0;
    c.Check_10eme_de_millimetre = t.Check_10eme_de_millimetre != 0;
    c.Check_arrondi_des_rectarond = t.Check_arrondi_des_rectarond != 0;
    c.Check_ellipse = t.Check_ellipse != 0;
    c.le_bizeau_des_textes = t.le_bizeau_des_textes != 0;
    c.Transition_vertical_aleatoire = t.Transition_vertical_aleatoire != 0;
    c.Couleur_du_cadre = t.Couleur_du_cadre;
    c.int_value_de_debordement = t.int_value_de_debordement;
    c.int_value_de_transparence = t.int_value_de_transparence;
  }
  // Taken from the tool defaults in both cases, even when the other attributes came from a text
  // element.
  c.selection_fonte = ppr.Rec_text.selection_fonte;
}

// The tool defaults are updated whatever the element's class; the element itself changes only if
// it is exactly a tforme_text.
void coller_les_attributs_de_texte(const trec_style& c, tforme_color& e) {
  Trec_text& t = ppr.Rec_text;
  t.taille = c.taille;
  t.italique = c.italique;
  t.largeur = c.largeur;
  t.approche = c.approche;
  t.filet = c.filet;
  t.sousligner = longbool(c.sousligner);
  t.barrer = longbool(c.barrer);
  t.encadrer = longbool(c.encadrer);
  t.descendant = longbool(c.descendant);
  t.fond_du_cadre = longbool(c.fond_du_cadre);
  t.Check_10eme_de_millimetre = longbool(c.Check_10eme_de_millimetre);
  t.Check_arrondi_des_rectarond = longbool(c.Check_arrondi_des_rectarond);
  t.Check_ellipse = longbool(c.Check_ellipse);
  t.le_bizeau_des_textes = longbool(c.le_bizeau_des_textes);
  t.Transition_vertical_aleatoire = longbool(c.Transition_vertical_aleatoire);
  t.Couleur_du_cadre = c.Couleur_du_cadre;
  t.int_value_de_debordement = c.int_value_de_debordement;
  t.int_value_de_transparence = c.int_value_de_transparence;
  t.selection_fonte = c.selection_fonte;

  if (!est_exactement<tforme_text>(e)) return;
  r_paf& af = static_cast<tforme_text&>(e).af;
  // The name may be older than the rest: copy a text, then a shape, and a paste here gives the
  // first text's font name with the size and switches that were the tool defaults at the second
  // copy.
  af.nom = c.nom_fonte;
  af.raf.taille = c.taille;
  af.raf.italique = c.italique;
  af.raf.pourcent = c.largeur;
  af.raf.interlettre = c.approche;
  af.raf.filet = c.filet;
  af.raf.sousligner = c.sousligner;
  af.raf.barrer = c.barrer;
  af.raf.encadrer = c.encadrer;
  af.raf.descendant = c.descendant;
  af.raf.fond_du_cadre = c.fond_du_cadre;
  af.raf.Check_10eme_de_millimetre = c.Check_10eme_de_millimetre;
  af.raf.Check_arrondi_des_rectarond = c.Check_arrondi_des_rectarond;
  af.raf.Check_ellipse = c.Check_ellipse;
  af.raf.le_bizeau_des_textes = c.le_bizeau_des_textes;
  af.raf.Transition_vertical_aleatoire = c.Transition_vertical_aleatoire;
  af.raf.Couleur_du_cadre = c.Couleur_du_cadre;
  af.raf.int_value_de_debordement = c.int_value_de_debordement;
  af.raf.int_value_de_transparence = c.int_value_de_transparence;
}

// The second pass and the ray and circle settings, which the element and
// the clipboard record name alike: copied either way.
template <class From, class To>
void passage_et_rayons(const From& from, To& to) {
  // Called as (element, clipboard) on copy and (clipboard, element) on paste, so a field added
  // here travels both ways at once.
  to.avec_deuxieme_passage = from.avec_deuxieme_passage;
  to.extremiter_circulaire = from.extremiter_circulaire;
  to.valeur_numerique_du_dessin_du_rayon = from.valeur_numerique_du_dessin_du_rayon;
  to.couleur_numerique_du_dessin_des_cercles = from.couleur_numerique_du_dessin_des_cercles;
  to.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel =
      from.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel;
  to.with_regular_circle_on_the_rozo = from.with_regular_circle_on_the_rozo;
  to.with_circle_who_as_diameter_of = from.with_circle_who_as_diameter_of;
  to.Dans_ce_cas_afficher_une_division_concentrique = from.Dans_ce_cas_afficher_une_division_concentrique;
  to.Number_of_division_concentrique = from.Number_of_division_concentrique;
  to.scannage_de_la_ligne = from.scannage_de_la_ligne;
}

}  // namespace

// Reads the element without changing it. A null element leaves the clipboard and style_copier as
// they were.
void copier_le_style(tforme_color* element) {
  if (!element) return;
  const tforme_color& e = *element;
  trec_style& c = presse_papier_de_style;
  style_copier = true;

  c.pen_terminated_style = e.pen_terminated_style;
  c.couleur_brush1 = e.brush1.lbColor;
  c.couleur_brush2 = e.brush2.lbColor;
  c.couleur_brush3 = e.brush3.lbColor;
  c.couleur_pinceau = e.couleur_pinceau;
  c.style_line = e.style_line;
  c.second_Style_line = e.second_Style_line;
  c.epaisseur = e.epaisseur;
  c.epaisseur_went = e.epaisseur_went;
  c.epaisseur_seconde = e.epaisseur_seconde;
  c.mode_tracer = e.mode_tracer;
  c.couleur_vecteur = e.couleur_vecteur;
  c.longeur_vecteur = e.longeur_vecteur;
  c.Case_afficher_le_vecteur = e.Case_afficher_le_vecteur;
  c.Case_fermer_le_triangle = e.Case_fermer_le_triangle;
  c.switch_marqueur = e.switch_marqueur;
  c.avec_bordure = e.avec_bordure;
  c.bordure = e.bordure;
  c.etape = e.etape;
  passage_et_rayons(e, c);
  c.avec_remplissage = e.avec_remplissage;
  c.transparent = e.transparent;
  c.texture = premiers_caracteres(e.texture, kTailleNomTexture);

  // The list is emptied in place and used without a null test, so the record must always hold one.
  // An element without such a list leaves it empty.
  c.cocarde_liste->Freeall();
  if (e.cocarde_liste) copier_les_arrets(*e.cocarde_liste, *c.cocarde_liste);

  copier_les_attributs_de_texte(e, c);

  // At most one branch applies. The two "presents" flags are raised here and not lowered by later
  // copies, so line attributes stay available for pasting after another kind of element is copied.
  if (est_exactement<tforme_ligne>(e)) {
    const auto& l = static_cast<const tforme_ligne&>(e);
    c.ligne_fonte = l.fonte;
    c.ligne_size = l.size;
    c.ligne_bold = l.bold;
    c.ligne_italic = l.italic;
    c.ligne_souslaligne = l.souslaligne;
    c.ligne_stylebarrer = l.stylebarrer;
    c.ligne_rotation = l.rotation;
    c.ligne_une_couleur_par_lettre = l.une_couleur_par_lettre;
    c.attributs_ligne_presents = true;
  } else if (est_exactement<tforme_little_texte>(e)) {
    c.little_size = static_cast<const tforme_little_texte&>(e).size;
    c.attributs_little_presents = true;
  } else if (est_exactement<Tforme_dessin>(e)) {
    // No flag goes with this field: a paste onto an exact Tforme_dessin always writes the value
    // the clipboard holds.
    c.cotation = static_cast<const Tforme_dessin&>(e).cotation;
  }

  // The effect records whole; the stop lists they point to are the
  // element's, so the clipboard keeps its own copies apart (below).
  c.degrader = e.degrader;
  c.rec_hachure = e.rec_hachure;
  c.rec_ombre = e.rec_ombre;
  // The record copy brought the element's raw pointer with it. Clearing it keeps the clipboard
  // from pointing at a list the element deletes on its next paste; the stops themselves go to
  // c.col_ombre.
  c.rec_ombre.col_ombre = nullptr;
  c.rec_mirroir = e.rec_mirroir;
  c.rec_relief = e.rec_relief;
  c.rec_relief.col_relief = nullptr;
  c.rec_lumiere = e.rec_lumiere;
  c.rec_gradian = e.rec_gradian;
  c.rec_outline = e.rec_outline;
  c.rec_motif_plume = e.rec_motif_plume;

  // Each assignment frees the list of the previous copy. A source without a list leaves null,
  // which coller_le_style treats differently for the gradient than for relief and shadow.
  c.col_degra = copie_des_arrets(e.col_degra.get());
  c.col_relief = copie_des_arrets(e.rec_relief.col_relief);
  c.col_ombre = copie_des_arrets(e.rec_ombre.col_ombre);
}

// A null element changes nothing, not even the tool defaults. Otherwise the defaults are
// overwritten along with the element.
void coller_le_style(tforme_color* element) {
  if (!element) return;
  tforme_color& e = *element;
  const trec_style& c = presse_papier_de_style;

  // The pasted look becomes the current one: the next element looks the same.
  extremite_courante = c.pen_terminated_style;
  // The defaults get full solid brushes built from the colours, whereas the element's brushes
  // below change colour only and keep their style and hatch.
  brosse_courante = brosse_pleine(c.couleur_brush1);
  brosse_seconde_courante = brosse_pleine(c.couleur_brush2);
  brosse_troisieme_courante = brosse_pleine(c.couleur_brush3);
  couleur_pinceau_courante = c.couleur_pinceau;

  e.texture = c.texture;
  e.pen_terminated_style = c.pen_terminated_style;
  passage_et_rayons(c, e);
  e.mode_tracer = c.mode_tracer;

  if (c.cocarde_liste) {
    if (!e.cocarde_liste) e.cocarde_liste = std::make_unique<T_Col_point_couleur>();
    // Emptied first because copier_les_arrets only adds. The clipboard's list is a separate one,
    // so this holds even when pasting back onto the element that was copied.
    e.cocarde_liste->Freeall();
    copier_les_arrets(*c.cocarde_liste, *e.cocarde_liste);
  }

  e.avec_remplissage = c.avec_remplissage;
  e.epaisseur_seconde = c.epaisseur_seconde;

  coller_les_attributs_de_texte(c, e);

  if (c.attributs_little_presents && est_exactement<tforme_little_texte>(e))
    static_cast<tforme_little_texte&>(e).size = c.little_size;
  if (c.attributs_ligne_presents && est_exactement<tforme_ligne>(e)) {
    auto& l = static_cast<tforme_ligne&>(e);
    l.fonte = c.ligne_fonte;
    l.size = c.ligne_size;
    l.bold = c.ligne_bold;
    l.italic = c.ligne_italic;
    l.souslaligne = c.ligne_souslaligne;
    l.stylebarrer = c.ligne_stylebarrer;
    l.rotation = c.ligne_rotation;
    l.une_couleur_par_lettre = c.ligne_une_couleur_par_lettre;
  }
  if (est_exactement<Tforme_dessin>(e)) static_cast<Tforme_dessin&>(e).cotation = c.cotation;

  e.degrader = c.degrader;
  e.rec_hachure = c.rec_hachure;
  e.rec_mirroir = c.rec_mirroir;
  e.rec_lumiere = c.rec_lumiere;
  e.rec_gradian = c.rec_gradian;
  e.rec_outline = c.rec_outline;
  e.rec_motif_plume = c.rec_motif_plume;
  // The element keeps its own shadow and relief stop lists until the stops
  // are replaced below.
  T_Col_point_couleur* const ombre = e.rec_ombre.col_ombre;
  T_Col_point_couleur* const relief = e.rec_relief.col_relief;
  e.rec_ombre = c.rec_ombre;
  // The assignment above brought the clipboard's null pointer. Without putting the saved one back,
  // the element's old list would be leaked, as the delete further down would find null.
  e.rec_ombre.col_ombre = ombre;
  e.rec_relief = c.rec_relief;
  e.rec_relief.col_relief = relief;

  // Between the two dimension settings of the tool defaults; the clipboard
  // is not involved.
  ppr.Rec_Cotation.rec_echelle = ppr.Rec_forme_cotation.rec_echelle;
  ppr.Rec_Cotation.rec_tolerance = ppr.Rec_forme_cotation.rec_tolerance;

  e.brush1.lbColor = c.couleur_brush1;
  e.brush2.lbColor = c.couleur_brush2;
  e.brush3.lbColor = c.couleur_brush3;
  e.couleur_pinceau = c.couleur_pinceau;
  e.style_line = c.style_line;
  e.second_Style_line = c.second_Style_line;
  e.epaisseur = c.epaisseur;
  e.epaisseur_went = c.epaisseur_went;
  e.couleur_vecteur = c.couleur_vecteur;
  e.longeur_vecteur = c.longeur_vecteur;
  e.Case_afficher_le_vecteur = c.Case_afficher_le_vecteur;
  e.Case_fermer_le_triangle = c.Case_fermer_le_triangle;
  e.switch_marqueur = c.switch_marqueur;
  e.transparent = c.transparent;
  e.avec_bordure = c.avec_bordure;
  e.bordure = c.bordure;
  e.etape = c.etape;

  // A clipboard without gradient stops leaves the element's own in place. Relief and shadow lists
  // are replaced regardless: after copying an element with no lists at all, the target keeps its
  // gradient stops and loses the other two sets.
  if (c.col_degra) e.col_degra = copie_des_arrets(c.col_degra.get());
  delete e.rec_relief.col_relief;
  // These two pointers are raw, so release() hands the new list to the element, which becomes
  // responsible for deleting it; hence the explicit delete just before.
  e.rec_relief.col_relief = copie_des_arrets(c.col_relief.get()).release();
  delete e.rec_ombre.col_ombre;
  e.rec_ombre.col_ombre = copie_des_arrets(c.col_ombre.get()).release();

  // Comes last so that it works from the pasted attributes and stop lists, not the former ones.
  e.calcul();
}

// Assigning a fresh record also frees the stop lists held by the old one and forgets the
// attributes kept from earlier copies.
void Liberer_le_presse_papier_de_style() {
  // Everything back to zero with an empty stop list, as before the first copy.
  presse_papier_de_style = trec_style{};
  style_copier = false;
}
