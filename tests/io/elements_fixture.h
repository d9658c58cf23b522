#pragma once
// The element kinds of the native readers' round trips: path shapes of
// every node kind and written form, and the composite shapes holding them;
// each element written by its own writer, read back by the text or binary
// reader, and written again.

#include <cstring>  // strlen
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/imporato.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/lecture_ato_state.h"  // kChamps_du_style
#include "model/comete.h"
#include "model/deformations.h"
#include "model/index_color.h"
#include "model/metalist_vide.h"
#include "model/noeuds_chemin.h"
#include "model/points.h"
#include "model/style_marqueur.h"
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"
#include "model/style_champs.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "bitmap/forme_bitmap.h"
#include "platform/vcl/graphics.h"
#include "foundation/u_fast_bitmap.h"
#include "model/font_police.h"
#include "model/formes_digitales_fixture.h"
#include "model/tforme_textes.h"
#include "platform/system/paths.h"
#include "platform/win/test_api.h"

namespace elements {

// A named path at (x, y) with its start node and a line to (dx, dy).
inline Tforme_dessin* chemin(const char* nom, std::int32_t x, std::int32_t y, std::int32_t dx = 500,
                             std::int32_t dy = 300) {
  auto* f = new Tforme_dessin(x, y);
  if (f->elements->count() == 0) f->elements->add_point_zero();
  f->elements->add_ligne(dx, dy);
  f->set_name(nom);
  f->epaisseur = f->epaisseur_went = 20;
  f->couleur_pinceau = 0x0000FF;
  f->style_line = 2;  // keeps it out of the one-line forms
  f->calcul();
  return f;
}

// A path with a node of every kind, a named node, effects, a dimension and
// angle marks, so that it takes the full "rozo{" form.
inline Tforme_dessin* chemin_complet() {
  auto* f = new Tforme_dessin(1000, 2000);
  if (f->elements->count() == 0) f->elements->add_point_zero();
  std::int32_t k = 100;
  // Every kind, the closing node last.
  for (std::int32_t code : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 2})
    if (TestNode* n = Creer_noeud_du_code(code, k, k / 2)) {
      f->elements->insert(n);
      k += 37;
    }
  std::snprintf(f->elements->noeud(3)->relational_name, 33, "%s", "Sommet");
  f->set_name("Tous les noeuds");
  f->epaisseur = 40;
  f->epaisseur_went = 80;
  f->definitif_progressive = true;
  f->couleur_pinceau = 0x123456;
  f->brush1.lbColor = 0x654321;
  f->switch_marqueur = 2;
  f->liste_marqueur = std::make_unique<metalist>();
  f->liste_marqueur->insert(new TStyle_marqueur(0, 0xFF, 120, 1, 3));
  f->fondu_enchainer = true;
  f->fondu_nombre_d_etape = 7;
  f->avec_bordure = true;
  f->bordure = 3;
  f->cocarde_liste = std::make_unique<T_Col_point_couleur>();
  f->cocarde_liste->insert(new T_index_color(500, 0x00FF00, 128, true));
  f->calcul();
  return f;
}

// A path with a dimension between its first two nodes.
inline Tforme_dessin* chemin_cote() {
  auto* f = chemin("Cote", 300, 400);
  f->cotation.debut = 1;
  f->cotation.fin = 2;
  f->cotation.cota_taquet_superieur = 40;
  f->cotation.bool_check_Taquet = -1;
  f->rec_hachure.activer_uno = -1;
  f->rec_hachure.espacement = 90;
  f->rec_relief.activer = -1;
  f->rec_relief.angle = 45;
  f->rec_ombre.activer = -1;
  f->rec_ombre.longeur = 250;
  f->bool_indiquer_les_angles = true;
  f->angle_cotation.grade = true;
  f->angle_cotation.distance = 300;
  f->cotation.angle_un_des_taquets = 0.5;
  std::snprintf(f->cotation.rec_tolerance.plus, sizeof f->cotation.rec_tolerance.plus, "%s", "+0,1");
  f->calcul();
  return f;
}

// A path of straight lines only, without effects: the "line{" block.
inline Tforme_dessin* polyligne() {
  auto* f = chemin("Ligne", 40, 50);
  f->elements->add_ligne(900, 0);
  f->pen_terminated_style = 2;
  f->calcul();
  return f;
}

// The one-line forms: lines only ("Mov{"), and curves ("Mix{").
inline Tforme_dessin* une_ligne(bool courbes) {
  auto* f = new Tforme_dessin(70, 80);
  if (f->elements->count() == 0) f->elements->add_point_zero();
  f->elements->add_ligne(100, 0);
  if (courbes) {
    f->elements->add_spline(200, 50);
    f->elements->add_Bezier(300, 60);
  }
  f->elements->add_ligne(100, 100);
  f->couleur_pinceau = 0xFF;
  f->brush1.lbColor = 0xFF00;
  f->epaisseur = f->epaisseur_went = 20;
  f->style_line = 0;
  f->pen_terminated_style = 1;
  f->transparent = 255;
  f->set_name("Tri");
  f->calcul();
  return f;
}

template <class G>
G* remplir(G* g, std::vector<TForme*> membres, const char* nom) {
  for (TForme* m : membres) g->groupe->insert(m);
  g->set_name(nom);
  g->calcul();
  return g;
}

inline tforme_groupe* groupe_de_groupes() {
  auto* interieur = remplir(new tforme_groupe(0, 0, 0, 0), {chemin("a", 0, 0), chemin("b", 50, 50)}, "Dedans");
  auto* g = remplir(new tforme_groupe(0, 0, 0, 0), {interieur, chemin("c", 900, 900)}, "Dehors");
  g->plier = true;
  return g;
}

inline Tforme_indice* indice() {
  return remplir(new Tforme_indice(7, 0, 0, 0, 0, -1), {chemin("i", 10, 10)}, "Repère");
}

template <class S>
S* symetrie() {
  return remplir(new S(0, 0, 0, 0), {chemin("s", 100, 100)}, "Miroir");
}

inline tforme_Interpolation* fondu(std::int32_t x) {
  auto* b = new tforme_Interpolation(chemin("un", x, 0), chemin("deux", x + 400, 400), 5, true, false, true, false);
  b->set_name("Fondu");
  b->transy_une = 40;
  b->cocarde_remplissage = std::make_unique<T_Col_point_couleur>();
  b->cocarde_remplissage->insert(new T_index_color(0, 0xFF, 77, true));
  b->cocarde_remplissage->insert(new T_index_color(1000, 0xFF0000, 200, true));
  b->calcul();
  return b;
}

// A blend whose second end is itself a blend's frame holder: a group
// holding a blend, inside a blend's member list.
inline tforme_Interpolation* fondus_imbriques() {
  auto* b = fondu(0);
  b->groupe->insert(fondu(2000));
  b->nb_forme_intermediaire = 9;
  b->calcul();
  return b;
}

inline tforme_pavage* pavage() {
  auto* p = new tforme_pavage(0, 0, 3000, 2000);
  p->groupe->insert(chemin("motif", 10, 10, 200, 200));
  p->rect_initial = {0, 0, 600, 400};
  p->decx = 30;
  p->decy = 40;
  p->is_inverse = true;
  p->visible = true;
  p->set_name("Pavage");
  return p;
}

inline Tforme_comete* comete() {
  auto* c = new Tforme_comete();
  c->col_point->insert(new TDPoint(100, 200));
  c->col_point->insert(new TDPoint(900, 250));
  c->rec_forme_comete.forme_point = TDFCom_Losange;
  c->rec_forme_comete.rayon_debut = 300;
  c->rec_forme_comete.nb_fin = 4;
  c->bool_close_the_dot = true;
  c->calcul();
  return c;
}

inline tforme_bicubic* patch() {
  auto* b = new tforme_bicubic();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) b->tableau[i][j] = {100 * i + j, 1000 * j + i};
  b->bool_quatre_couleur = true;
  b->remplir = true;
  b->les_quatre_couleur[3] = 0xABCDEF;
  b->set_name("Patch");
  b->calcul();
  b->Recherche_espace();  // the frame, as the command and the readers leave it
  return b;
}

// The text kinds, French text included (œ is the byte 0x9C in the files).
inline const char* kFrancais = "\xC3\x89l\xC3\xA8ve \xC3\xA0 l'\xC5\x93uvre";

// The stroke fonts the texts are laid out with, once.
inline void polices() {
  platform::use_headless_backend();
  if (!font_catalogue) font_catalogue = new o_font_afficher(platform::executable_dir() + "/font32");
}

inline tforme_text* texte_baton() {
  polices();
  auto* t = new tforme_text(1000, 2000);
  t->af.raf.taille = 24;
  t->af.raf.texte = kFrancais;
  t->af.raf.italique = 12;
  t->af.raf.encadrer = true;
  t->invert_xy = true;
  t->set_name("Baton");
  t->calcul();
  return t;
}

inline tforme_ligne* ligne_de_texte() {
  auto* t = new tforme_ligne(300, 400, 0, kFrancais, "Arial", 18, true, false, true, false, 0x0000FF);
  t->rotation = 450;
  t->coef_horizontal = 1500;
  t->couleur_pinceau = 0x00FF00;
  t->calcul();
  return t;
}

inline tforme_little_texte* petit_texte() {
  polices();
  auto* t = new tforme_little_texte(100, 200, 0, 3, kFrancais);
  t->calcul();
  return t;
}

inline TForme_bloc_de_true_type* bloc_true_type() {
  auto* b = new TForme_bloc_de_true_type(0, 0, 3000, 2000);
  auto* a = new TUn_attrib(14, "Arial");
  a->typographie_italic = true;
  a->de_cette_couleur = 0x112233;
  b->une_collection->insert(a);
  for (std::uint8_t c : {std::uint8_t(0xC9), std::uint8_t('l'), std::uint8_t(13), std::uint8_t('#'), std::uint8_t(0x9C)})
    b->une_collection->insert(new Tun_carac(c));
  b->alignement = 3;
  b->justification = 20;
  b->fond_transparent = true;
  return b;
}

// An image of 3 x 2 pixels, each its own colour, with a caption.
inline Tforme_TBitMap* image() {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(3, 2);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) f.SetPixel(x, y, RGB(10 * x, 100 + y, 7));
  auto* i = new Tforme_TBitMap(100, 200, 400, 500, b, 3, "L\xC3\xA9gende", 14, "Arial", 0x00FF00, "");
  i->set_name("Photo");
  i->propriete_exif->Add("Orientation: normale");
  i->transparent = 200;
  return i;
}

// Every field of the style the text form carries, away from its default,
// every effect on, every list filled.
inline void tout_hors_defaut(tforme_color& f, std::int32_t graine) {
  std::int64_t k = graine;
  for (const Champ_de_style& c : champs_de_style()) {
    if (c.ato.forme == Forme_ato::aucune) continue;
    ++k;
    switch (c.sorte) {
      case Sorte_de_champ::texte:
        if (std::string(c.nom) == "name") c.poser_texte(f, "Nom " + std::to_string(k));
        break;
      case Sorte_de_champ::drapeau: c.poser(f, c.lire(f) != 0 ? 0 : -1); break;
      case Sorte_de_champ::couleur: c.poser(f, 0x030201 * (k % 60 + 1)); break;
      case Sorte_de_champ::entier: c.poser(f, 100 + 3 * k); break;
    }
  }
  f.degrader.degrader = degra_circulaire;
  f.rec_gradian.activer = -1;
  f.rec_motif_plume.activer = true;
  f.rec_ombre.activer = -1;
  f.rec_mirroir.activer = -1;
  f.rec_relief.activer = -1;
  f.rec_rayon.activer = -1;
  f.rec_point_de_fuite.activer = -1;
  f.rec_lumiere.activer = -1;
  f.rec_hachure.activer_uno = -1;
  f.rec_outline.activer = -1;
  f.rec_relief.check_multiple_color_relief = -1;
  f.rec_ombre.Check_color_multiple = -1;
  f.avec_bordure = true;
  f.col_degra = std::make_unique<T_Col_point_couleur>();
  f.col_degra->insert(new T_index_color(0, 0x0000FF, 40, true));
  f.col_degra->insert(new T_index_color(400, 0x00FF00, 90, true));
  f.col_degra->insert(new T_index_color(1000, 0xFF0000, 200, true));
  delete f.rec_relief.col_relief;
  f.rec_relief.col_relief = new T_Col_point_couleur;
  f.rec_relief.col_relief->insert(new T_index_color(0, 0x102030, true));
  f.rec_relief.col_relief->insert(new T_index_color(1000, 0x302010, true));
  delete f.rec_ombre.col_ombre;
  f.rec_ombre.col_ombre = new T_Col_point_couleur;
  f.rec_ombre.col_ombre->insert(new T_index_color(0, 0x405060, true));
  f.rec_ombre.col_ombre->insert(new T_index_color(1000, 0x605040, true));
  f.cocarde_liste = std::make_unique<T_Col_point_couleur>();
  f.cocarde_liste->insert(new T_index_color(300, 0x00AA00, 70, true));
  f.liste_marqueur = std::make_unique<metalist>();
  f.liste_marqueur->insert(new TStyle_marqueur(0, 0xFF, 120, 1, 3));
  if (!f.ses_variables) f.ses_variables = std::make_unique<metalist>();
  f.ses_variables->insert(new Tvar_nom_qualite_numeric("Prix", "12", 0x123456, ""));
}

// Every element kind of the round trips, by name.
struct Tcas {
  const char* nom;
  std::function<TForme*()> faire;
  bool en_binaire = true;
  // The frame this path computes alternates between two values from one
  // computation to the next: its written frame line is left out of the
  // comparison (the frame is computed, never read).
  bool cadre_instable = false;
};

// The block without its computed frame lines.
inline std::string sans_cadre(const std::string& bloc) {
  std::string r;
  std::size_t debut = 0;
  while (debut < bloc.size()) {
    std::size_t fin = bloc.find("\r\n", debut);
    fin = fin == std::string::npos ? bloc.size() : fin + 2;
    if (bloc.compare(debut, 5, "rect=") != 0) r += bloc.substr(debut, fin - debut);
    debut = fin;
  }
  return r;
}
// A saved drawing without its "Champs du style" blocks (the fields an
// element's block leaves out, weighed against the fixed style): a file of
// an older version, or a comparison of the blocks alone.
inline std::string sans_les_champs_du_style(const std::string& ato) {
  std::string r;
  bool dedans = false;
  std::size_t debut = 0;
  while (debut < ato.size()) {
    std::size_t fin = ato.find('\n', debut);
    fin = fin == std::string::npos ? ato.size() : fin + 1;
    if (ato.compare(debut, std::strlen(kChamps_du_style), kChamps_du_style) == 0) dedans = true;
    if (!dedans) r.append(ato, debut, fin - debut);
    if (ato.compare(debut, std::strlen(kFin_des_champs_du_style), kFin_des_champs_du_style) == 0) dedans = false;
    debut = fin;
  }
  return r;
}

inline std::vector<Tcas> tous_les_cas() {
  std::vector<Tcas> cas = {
      {"chemin de tous les noeuds", chemin_complet, true, true},
      {"chemin simple", [] { return chemin("simple", 5, 6); }},
      {"chemin cote", chemin_cote},
      {"bloc line", polyligne},
      {"Mov", [] { return une_ligne(false); }},
      {"Mix", [] { return une_ligne(true); }},
      {"groupe de groupes", groupe_de_groupes},
      {"indice", indice},
      {"symetrie horizontale", symetrie<tforme_symetrie_horizontale>},
      {"symetrie verticale", symetrie<tforme_symetrie_verticale>},
      {"fondus imbriques", fondus_imbriques},
      {"pavage", pavage},
      {"comete", comete},
      {"patch", patch},
      {"texte en police baton", texte_baton},
      {"ligne de texte", ligne_de_texte},
      {"petit texte", petit_texte},
      {"bloc true type", bloc_true_type},
      {"axes", [] { return new tforme_axe_repere(1440, 2880); }},
      {"image", image},
  };
  for (const formes_digitales::Sorte& s : formes_digitales::sortes()) cas.push_back({s.nom, s.faire});
  return cas;
}

// The kinds the round trips of a single block leave out: a dot screen, a
// bare point array, a parametric figure and a path carrying a deformation.
inline tforme_buffer* trame() {
  auto* b = new tforme_buffer(2, 2, 0, 0, 0, 0, KOT_cercle);
  for (std::int32_t j = 0; j < 2; ++j) {
    auto* r = new tarray_trame(2);
    for (std::int32_t i = 0; i < 2; ++i) r->add_a_dot(100 + 300 * i, 200 + 300 * j, 40 + i, RGB(200, 10 * i, 30 * j));
    b->Ajouter_une_rangee(r);
  }
  b->filiaire = true;
  b->couleur_pinceau = 0x0000FF;
  b->calcul();
  return b;
}

inline tformedk_nucleaire* figure() {
  auto* n = new tformedk_nucleaire(3000, 2000, 400, 6, true);
  n->helice = true;
  n->set_name("Noyau");
  n->calcul();
  return n;
}

inline Tforme_dessin* chemin_deforme() {
  Tforme_dessin* f = chemin("Tordu", 400, 400, 900, 600);
  f->deforme->insert(new rotation(f, 600, 600, 0.5, f->rect));
  f->calcul();
  return f;
}

// Every element kind a drawing can hold.
inline std::vector<Tcas> toutes_les_sortes() {
  std::vector<Tcas> cas = tous_les_cas();
  cas.push_back({"trame", trame});
  cas.push_back({"tableau de points nu", [] { return document::carre(100, 100, 500); }});
  cas.push_back({"figure parametrique", figure});
  cas.push_back({"chemin deforme", chemin_deforme});
  return cas;
}

// A named path of the given node codes (after its start node), closed when
// asked: the rectangle, rounded rectangle, ellipse and plain curve the
// drawing tools make.
inline Tforme_dessin* chemin_de_noeuds(const char* nom, std::initializer_list<std::int32_t> codes, bool ferme) {
  auto* f = new Tforme_dessin(200, 300);
  if (f->elements->count() == 0) f->elements->add_point_zero();
  std::int32_t k = 0;
  for (std::int32_t code : codes) {
    const std::int32_t x = (k % 4 == 1 || k % 4 == 2) ? 900 : 0, y = k % 4 >= 2 ? 600 : 0;
    if (TestNode* n = Creer_noeud_du_code(code, x + 37 * k, y + 11 * k)) f->elements->insert(n);
    ++k;
  }
  if (ferme) f->elements->add_poly();
  f->set_name(nom);
  f->couleur_pinceau = 0x2040C0;
  f->brush1.lbColor = 0x10E0A0;
  f->epaisseur = f->epaisseur_went = 30;
  f->calcul();
  return f;
}

// Every kind a drawing can hold, and the named and coloured forms of the
// kinds whose name or colours a writer could leave out.
inline std::vector<Tcas> toutes_les_sortes_et_variantes() {
  std::vector<Tcas> cas = toutes_les_sortes();
  cas.push_back({"rectangle nomme", [] { return chemin_de_noeuds("Cadre", {3, 3, 3, 3}, true); }});
  cas.push_back({"rectangle arrondi", [] { return chemin_de_noeuds("Arrondi", {3, 8, 3, 8, 3, 8, 3, 8}, true); }});
  cas.push_back({"ellipse nommee", [] { return chemin_de_noeuds("Ovale", {16}, true); }});
  cas.push_back({"courbe simple nommee", [] { return chemin_de_noeuds("Courbe", {5, 5, 5}, false); }});
  cas.push_back({"trame nommee", [] {
                   tforme_buffer* t = trame();
                   t->set_name("Trame");
                   t->transparent = 255;
                   return t;
                 }});
  cas.push_back({"groupe colore", [] {
                   auto* g = remplir(new tforme_groupe(0, 0, 0, 0), {chemin("m", 10, 10), polyligne()}, "Couleurs");
                   g->couleur_pinceau = 0x00A0FF;
                   g->brush1.lbColor = 0x804000;
                   return g;
                 }});
  return cas;
}

}  // namespace elements
