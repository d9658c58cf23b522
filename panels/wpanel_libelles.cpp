// The element list's labels, one rule per element kind, tested in the
// order the list has always tested them (a dot screen is a group, a blend a
// mirror group: the particular kinds come first).

#include "panels/wpanel_libelles.h"

#include <cmath>     // M_PI, fabs
#include <typeinfo>  // exact classes

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/unity.h"              // numbers with a blank every three digits
#include "foundation/utile.h"              // distance
#include "model/font_ob2.h"                // elementlist
#include "model/view_mapping.h"            // Quel_est_cette_distance, Quel_est_cette_surface
#include "model/noeuds_chemin.h"           // TestNode
#include "model/tforme_buffer.h"           // tforme_buffer
#include "model/tforme_dessin.h"           // Tforme_dessin
#include "model/tforme_textes.h"           // texts
#include "model/tformedk.h"                // parametric figures
#include "model/wformes2.h"                // groups, symmetries, blends, tilings
#include "platform/base/utf8.h"            // cp1252_to_utf8
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/gdi/gdi.h"              // RGB
#include "platform/vcl/sysutils.h"         // ExtractFileName

namespace {

// Turns one drawing element into the text, colour and coloured tokens of its row in the element
// list. Libelle_de_l_element tries the classes one after another and returns at the first match;
// paths go on to libelle_de_chemin, which picks the measure that suits their shape. Nothing is
// drawn or stored here: the result depends on the element, the row state and the display unit. A
// null element or an unmatched kind gives an empty label.
constexpr COLORREF kOrange = RGB(251, 156, 9);
constexpr COLORREF kSaumon = RGB(249, 117, 96);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kMarine = RGB(0, 0, 128);

std::string groupe(std::int32_t n) { return Convertir_ce_numerique_en_string_separer_par_des_points(n, true); }

COLORREF vert(const TEtat_de_ligne& e) { return e.sombre ? RGB(0, 255, 0) : RGB(0, 128, 0); }

// The row colour of a path shape.
COLORREF couleur_c(const TEtat_de_ligne& e) {
  // On the dark interface hovering wins over selection. On the light one the selection changes
  // nothing, and just the pointer turns the blue into black.
  if (e.sombre) return e.survolee ? kMarine : e.selectionnee ? kNoir : kBlanc;
  return e.survolee ? kNoir : kBleu;
}

// The first `n` characters (not bytes) of a UTF-8 text.
std::string debut(const std::string& s, std::size_t n) {
  // `i` counts bytes and `c` characters. The inner loop swallows the continuation bytes
  // (10xxxxxx), so the cut can't fall inside a character: "été" with n = 2 stops at i = 3 and
  // gives "ét". A shorter text comes back whole.
  std::size_t i = 0, c = 0;
  while (i < s.size() && c < n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++c;
  }
  return s.substr(0, i);
}

// Counts the bytes that start a character, so "été" is 3 although it takes 5 bytes. The text must
// already be UTF-8.
std::size_t caracteres(const std::string& s) {
  std::size_t c = 0;
  for (unsigned char b : s)
    if ((b & 0xC0) != 0x80) ++c;
  return c;
}

template <typename T>
bool est(TForme* f) {
  return dynamic_cast<T*>(f) != nullptr;
}

// A path without a node list counts as having no nodes.
std::int32_t noeuds(Tforme_dessin* d) { return d->Get_elements() != nullptr ? d->Get_elements()->count() : 0; }

// The second node of the path, in the path's own coordinates.
const TestNode* second_noeud(Tforme_dessin* d) {
  elementlist* l = d->Get_elements();
  // Null without a list or when the item is no TestNode; libelle_de_chemin then measures zero.
  return l != nullptr ? dynamic_cast<const TestNode*>(l->at(1)) : nullptr;
}

// One marked end is enough for the path to count as a dimension line.
bool avec_cotation(Tforme_dessin* d) { return d->cotation.debut != 0 || d->cotation.fin != 0; }

// Lengths and areas in the unit the program shows (a line of 0.148 Mètre
// read "14.79 Cm" while the rulers and the status line said metres), and
// the unit's name, which the row colours.
struct Mesure {
  std::string texte;  // "14.79 Cm", "0.148 Mètre", "20.2683 Cm²"...
  std::string unite;  // "Cm", "Mètre"...
};
Mesure mesure(std::string texte) {
  // The last blank is searched, because the number itself may hold blanks between its groups of
  // three digits. Without a blank the unit stays empty.
  const auto blanc = texte.rfind(' ');
  std::string unite = blanc == std::string::npos ? std::string() : texte.substr(blanc + 1);
  // "Cm²" becomes "Cm", so the unit and the exponent can be coloured by separate tokens.
  if (const auto carre = unite.find("\u00b2"); carre != std::string::npos) unite.erase(carre);
  return {std::move(texte), std::move(unite)};
}
Mesure longueur(double twips) { return mesure(Quel_est_cette_distance(twips, true, 2)); }
// An area of `twips2` square twips with the decimals a square centimetre
// gets; a square metre is 10,000 of them and takes four decimals more.
Mesure aire(double twips2, std::int32_t decimales) {
  // In metres a disc goes from 4 to 8 decimals and a square from 2 to 6, otherwise small areas
  // would read as zero.
  return mesure(Quel_est_cette_surface(twips2, true, unite_affichage == TCorrd_Metre ? decimales + 4 : decimales));
}

// The shape tests run from the particular to the general and the first that holds returns:
// straight line, disc, diameter, circle, square, then the naming rules for other paths. A token
// whose motif is absent from the text, such as "Cercle" in a renamed circle, has nothing to
// recolour.
TLibelle libelle_de_chemin(Tforme_dessin* d, const TEtat_de_ligne& e) {
  TLibelle l;
  const std::string nom = d->name;
  const COLORREF c = couleur_c(e);
  const std::int32_t n = noeuds(d);
  const TestNode* p = second_noeud(d);
  // Distance from the path's origin to its second node. The branches below read it as the length
  // of a line, the radius of a disc or circle, or a whole diameter.
  const double dist = p != nullptr ? distance(0, 0, p->x, p->y) : 0.0;
  const COLORREF o = e.selectionnee || e.survolee ? vert(e) : kRouge;  // "ø"
  if (n == 2 && d->is_que_des_lignes()) {
    const Mesure m = longueur(dist);
    // A dimension line shows "Cotation" in place of its own name, followed by the same measured
    // length.
    l.texte = (avec_cotation(d) ? std::string("Cotation") : nom) + " Longeur = " + m.texte;
    l.jetons = {{"ligne", c, false}, {m.unite, vert(e), false}, {"=", kOrange, false}};
    return l;
  }
  if (d->is_un_disque()) {
    // `dist` is the radius here: 100 twips give about 31,416 square twips before the conversion to
    // the display unit.
    const Mesure m = aire(M_PI * dist * dist, 4);
    l.texte = nom + " Surface = " + m.texte;
    l.jetons = {{"Cercle", c, false}, {m.unite, vert(e), false}, {"²", kRouge, false}, {"=", kBleu, false},
                {"ø", o, false}};
    return l;
  }
  if (d->is_un_diametre()) {
    // For this kind the distance already spans the full diameter, so it is not doubled.
    const Mesure m = longueur(dist);
    l.texte = nom + " Diamètre ø = " + m.texte;
    l.jetons = {{"Cercle", c, false}, {m.unite, vert(e), false}, {"=", kBleu, false}, {"ø", o, false}};
    return l;
  }
  if (d->is_un_cercle()) {
    const Mesure m = longueur(dist);
    l.texte = nom + " Rayon = " + m.texte;
    l.jetons = {{"Cercle", c, false}, {m.unite, vert(e), false}, {"=", kBleu, false}, {",", kBleu, false},
                {"ø", o, false}};
    return l;
  }
  const bool ferme = d->is_fermer();
  if (d->is_un_carre() && (d->is_que_des_lignes() || ferme)) {
    // The side is the horizontal offset of the second node; fabs covers a square drawn towards the
    // left, where x = -300 still means a side of 300.
    const double s = std::fabs(double(p != nullptr ? p->x : 0));
    // A closed square is described by its area, an open one by the length of its side.
    if (ferme) {
      const Mesure m = aire(s * s, 2);
      l.texte = nom + " Aire = " + m.texte;
      l.jetons = {{"Carré", c, false}, {m.unite, vert(e), false}, {"=", kOrange, false}, {"²", kRouge, false}};
    } else {
      const Mesure m = longueur(s);
      l.texte = nom + " coté = " + m.texte;
      l.jetons = {{"Carré", c, false}, {m.unite, vert(e), false}, {"=", kBleu, false}};
    }
    return l;
  }
  // A name of at most two characters is treated as no name. One that holds "#" is kept whole, so
  // no second number is added. A closed path named "Dessin" reads "Polygone #6" with six nodes,
  // but "Dessin #4" with four, since the polygon names start at five.
  if (caracteres(nom) <= 2)
    l.texte = avec_cotation(d) ? "Cotation " + d->Get_cotation_value() : "Dessin " + std::to_string(n);
  else if (nom.find('#') != std::string::npos)
    l.texte = nom;
  else if (avec_cotation(d))
    l.texte = "Cotation " + d->Get_cotation_value();
  else if (nom.find("Dessin") != std::string::npos && n >= 5)
    l.texte = (ferme ? "Polygone #" : "Polyline #") + std::to_string(n);
  else
    l.texte = nom + " #" + std::to_string(n);
  // On the dark interface no colour is imposed and the caller's own text colour stays.
  if (!e.sombre) {
    l.couleur_imposee = true;
    l.couleur = kBleu;
  }
  const COLORREF t = e.selectionnee || e.survolee ? (e.sombre ? kRouge : kNoir) : RGB(0, 255, 255);
  l.jetons = {{"#", t, true}, {"%", t, true}};
  return l;
}

}  // namespace

TLibelle Libelle_de_l_element(TForme* f, std::int32_t ligne, const TEtat_de_ligne& e) {
  TLibelle l;
  if (f == nullptr) return l;
  const bool sel_ou_survol = e.selectionnee || e.survolee;
  if (auto* d = dynamic_cast<Tforme_dessin*>(f)) return libelle_de_chemin(d, e);
  if (auto* k = dynamic_cast<tformedk*>(f)) {
    // The figure supplies a string number, and the words come from the string table.
    l.texte = Texte_de_la_chaine(k->get_kid_name());
    l.couleur_imposee = true;
    l.couleur = e.sombre ? (sel_ou_survol ? kRouge : kBlanc) : kMarine;
    return l;
  }
  if (auto* p = dynamic_cast<tforme_pavage*>(f)) {
    // The count is the present size divided by that of the first tile, rounded down: 350 wide over
    // a tile of 100 gives 3.
    const std::int32_t lw = p->rect_initial.right - p->rect_initial.left;
    const std::int32_t lh = p->rect_initial.bottom - p->rect_initial.top;
    const std::int32_t w = p->rect.right - p->rect.left, h = p->rect.bottom - p->rect.top;
    // A tile without width or height counts once.
    l.texte = "Répartition " + std::to_string(lw != 0 ? w / lw : 1) + " x " + std::to_string(lh != 0 ? h / lh : 1);
    return l;
  }
  if (auto* b = dynamic_cast<tforme_buffer*>(f)) {
    // Stays in use for the values without a case below, which read "Trame Buffer".
    const char* genre = "Buffer";
    switch (b->Kind_of_trame) {
      case 0: genre = "Carré"; break;
      case 1: genre = "Cercle"; break;
      case 2: genre = "Losange"; break;
      case 3: genre = "Etoile"; break;
      case 7: genre = "Relier total"; break;
      case 8: genre = "Effet Dovur"; break;
      default: break;
    }
    l.texte = std::string("Trame ") + genre;
    l.decalage_y = -1;
    return l;
  }
  if (auto* t = dynamic_cast<tforme_text*>(f)) {
    l.texte = "Texte : " + t->af.nom + " \"" + debut(t->af.raf.texte, 10) + "\" Taille=" +
              std::to_string(t->af.raf.taille) + " Pts Didot";
    l.couleur_imposee = true;
    // On the dark interface selection wins over hovering; on the light one selection has no effect
    // on this text.
    if (e.sombre)
      l.couleur = e.selectionnee ? kNoir : e.survolee ? RGB(160, 0, 0) : kBlanc;
    else
      l.couleur = e.survolee ? kBleu : RGB(0, 128, 0);
    const COLORREF j = e.survolee ? kBleu : RGB(255, 128, 128);
    l.jetons = {{"=", j, false}, {"\"", j, true}, {":", j, true}};
    if (!e.sombre) l.jetons.push_back({"Pts", kBleu, false});
    return l;
  }
  if (auto* t = dynamic_cast<tforme_little_texte*>(f)) {
    l.texte = t->ligne;
    return l;
  }
  if (auto* t = dynamic_cast<tforme_ligne*>(f)) {
    l.texte = "True " + debut(t->ligne, 10) + " \"" + t->fonte + "\" Corps=" + std::to_string(t->size) + " Pts";
    l.couleur_imposee = true;
    l.couleur = e.sombre ? (sel_ou_survol ? kBleu : kBlanc) : kBleu;
    l.jetons = {{"\"", kRouge, true}, {"=", kRouge, false}, {"Pts", kRouge, false}};
    return l;
  }
  // Returning here with an empty text also keeps the element away from the group test further
  // down.
  if (dynamic_cast<Tforme_indice*>(f) != nullptr) return l;  // labelled with its picture
  if (dynamic_cast<tforme_symetrie_verticale*>(f) != nullptr) {
    l.texte = "symétrie horizontal";
    return l;
  }
  if (auto* i = dynamic_cast<tforme_Interpolation*>(f)) {
    l.texte = "Interpoler #" + std::to_string(i->nb_forme_intermediaire) + " éléments de " +
              std::to_string(i->transy_une) + " % à " + std::to_string(i->transy_deux) + " %";
    COLORREF j;
    if (e.sombre)
      j = e.selectionnee ? kRouge : e.survolee ? kNoir : kBlanc;
    else
      j = e.selectionnee ? kBleu : RGB(128, 0, 0);
    l.jetons = {{"#", j, true}, {"%", j, true}};
    // The digits turn black with the selection alone, not under the pointer.
    l.chiffres_noirs = e.selectionnee;
    return l;
  }
  if (dynamic_cast<tforme_symetrie_horizontale*>(f) != nullptr) {
    l.texte = "symétrie vertical";
    return l;
  }
  if (auto* g = dynamic_cast<tforme_groupe*>(f)) {
    const std::int32_t n = g->nombre_de_membres();
    // The plural starts at two: "Nb élément=1", then "Nb éléments=2".
    l.texte = "Groupe #" + groupe(ligne) + " Nb élément" + (n >= 2 ? "s" : "") + "=" + groupe(n);
    l.texte_court = "Groupe #" + groupe(ligne);
    l.couleur_imposee = true;
    // A selected group on the light interface imposes no colour, so the caller's selection colour
    // shows.
    if (e.sombre)
      l.couleur = sel_ou_survol ? kBleu : RGB(0, 255, 0);
    else if (!e.selectionnee)
      l.couleur = kMarine;
    else
      l.couleur_imposee = false;
    l.jetons = {{"#", kSaumon, true}, {"=", kSaumon, false}};
    l.jetons_courts = {{"#", kSaumon, false}};
    return l;
  }
  if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(f)) {
    // Converted first, because `debut` and `caracteres` recognise characters by their UTF-8 bytes.
    const std::string t = platform::cp1252_to_utf8(b->get_texte());
    l.texte = "Bloc de texte \"" + debut(t, 12) + "\" #" + groupe(std::int32_t(caracteres(t))) + "c";
    l.jetons = {{"\"", kSaumon, true}, {"#", kSaumon, true}};
    return l;
  }
  if (auto* b = dynamic_cast<Tforme_TBitMap*>(f)) {
    const std::string& nom = b->nom_de_l_image;
    // The limit of 31 characters applies to the whole stored name, folders included, before
    // ExtractFileName shortens it. Longer or missing names fall back to the picture's size.
    if (!nom.empty() && caracteres(nom) < 32) {
      l.texte = ExtractFileName(nom);
      l.jetons = {{"jpg", kBleu, false}};
    } else {
      // An element without its bitmap is shown as 0 x 0.
      const std::int32_t w = b->BitMap ? b->BitMap->Width() : 0, h = b->BitMap ? b->BitMap->Height() : 0;
      l.texte = "Une Bitmap " + groupe(w) + " x " + groupe(h);
      l.jetons = {{"x", e.selectionnee ? kOrange : kRouge, false}};
    }
    return l;
  }
  return l;
}
