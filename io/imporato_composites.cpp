// The composite blocks of the native text form: groups, numbered markers,
// mirror groups, blends, tilings, comets and bicubic patches. Containers
// read their members with a nested run of the main loop into their own
// member list; the run ends at the container's closing line.

#include <algorithm>  // min, max
#include <memory>
#include <vector>

#include "io/imporato.h"
#include "model/noms_par_defaut.h"  // Nom_d_un_conteneur_sans_nom
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/comete.h"            // Tforme_comete
#include "model/deformation_list.h"  // metadeform
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/index_color.h"       // T_Col_point_couleur, T_index_color
#include "model/points.h"            // TDPoint
#include "model/tforme_buffer.h"     // tforme_buffer, tarray_trame
#include "model/wformes2.h"          // the groups, blend and tiling
#include "model/wformes2_bicubic.h"  // tforme_bicubic

namespace {

bool est_1() { return extract_integer() == 1; }

// The members of a container up to its closing line, through the main loop.
IMPATO membres(Tlecture_ato& l, tforme_groupe& g) {
  metalist* avant = l.conteneur;
  TForme* proprietaire = l.proprietaire;
  l.conteneur = g.groupe.get();
  l.proprietaire = &g;
  ++l.profondeur;
  IMPATO r = IMPATO_error_in_file;
  try {
    r = main_lecture(l);
  } catch (...) {
    // The caller says the file is damaged.
    r = IMPATO_error_in_file;
  }
  --l.profondeur;
  l.conteneur = avant;
  l.proprietaire = proprietaire;
  return r;
}

// The activation switches a new group or blend starts without.
void sans_effets(TForme& g) {
  g.rec_hachure.activer_uno = g.rec_hachure.activer_dos = 0;
  g.rec_ombre.activer = g.rec_mirroir.activer = g.rec_relief.activer = g.rec_lumiere.activer = 0;
  g.rec_gradian.activer = g.rec_outline.activer = g.rec_rayon.activer = g.rec_point_de_fuite.activer = 0;
  g.rec_motif_plume.activer = false;
}

// The head lines of a container, looked at in place: each known one is
// taken and the next looked at; the first other line is left to the
// members' loop. `cle` answers whether it took the line.
template <typename F>
IMPATO tete(Tlecture_ato& l, F cle) {
  while (l.index < l.lignes.size()) {
    ligne_courante = l.lignes[l.index];
    if (line_contain("Variables")) {
      ++l.index;
      if (cle(true) == IMPATO_end_of_file_premature) return IMPATO_end_of_file_premature;
      continue;
    }
    if (!static_cast<bool>(cle(false))) return IMPATO_Ok;
    ++l.index;
  }
  return IMPATO_Ok;
}

// "name" of a head: the container's own name, 32 characters.
bool nom(TForme& g) {
  if (!line_contain("name")) return false;
  g.set_name(decode_name(ligne_courante));
  return true;
}

// The container's own pen, fill and transparency (its members keep
// theirs): the lines of kCles_propres_du_groupe.
bool couleurs_propres(TForme& g) {
  if (line_contain(kCles_propres_du_groupe[0])) g.couleur_pinceau = COLORREF(extract_integer());
  else if (line_contain(kCles_propres_du_groupe[1])) g.brush1.lbColor = COLORREF(extract_integer());
  else if (line_contain(kCles_propres_du_groupe[2])) g.transparent = std::uint8_t(extract_integer());
  else return false;
  return true;
}

// A container named "?" takes its kind and number of members.
void nommer_par_defaut(TForme& g, const char* genre, std::int32_t n) {
  if (g.name[0] == '?') g.set_name(Nom_d_un_conteneur_sans_nom(genre, n));
}

// How a container's reading ended. At its closer it gives its own code.
// When the file ends before the closer (the lines run out, or "*EOF"
// comes), the container is kept as far as it was read and gives its code
// too: the loop around it then sees the end and the reading ends as a cut
// file does, IMPATO_end_of_file_premature, "fin de fichier prématurée"
// and not a damaged content. A damaged member before the end ends the
// reading as damaged (IMPATO_error_in_file), without reading the
// container's remaining members into the enclosing list.
IMPATO fin_de_membres(const Tlecture_ato& l, IMPATO r, IMPATO succes) {
  if (r == IMPATO_Ok) return succes;
  const bool fin_du_fichier = ligne_courante == "*EOF" || l.index >= l.lignes.size();
  return fin_du_fichier ? succes : IMPATO_error_in_file;
}

}  // namespace

IMPATO lecture_groupe(Tlecture_ato& l) {
  auto g = std::make_unique<tforme_groupe>(0, 0, 0, 0);
  sans_effets(*g);
  if (tete(l, [&](bool variables) -> int {
        if (variables) return lecture_des_Variables(l, *g);
        if (nom(*g) || couleurs_propres(*g)) return 1;
        if (line_contain("fold")) return g->plier = est_1(), 1;
        if (line_contain("masque")) return g->index_masque = extract_integer(), 1;
        return 0;
      }) == IMPATO_end_of_file_premature)
    return fin_de_membres(l, IMPATO_end_of_file_premature, IMPATO_Group);
  const IMPATO r = membres(l, *g);
  g->calcul();
  nommer_par_defaut(*g, "Groupe", g->groupe->count());
  if (g->groupe->count() > 0) ajouter_element(l, g.release());
  return fin_de_membres(l, r, IMPATO_Group);
}

IMPATO lecture_indice(Tlecture_ato& l) {
  auto g = std::make_unique<Tforme_indice>(0, 0, 0, 0, 0, -1);
  if (tete(l, [&](bool variables) -> int {
        if (variables) return lecture_des_Variables(l, *g);
        if (nom(*g) || couleurs_propres(*g)) return 1;
        if (line_contain("indice")) {
          // A number that does not convert abandons the block.
          g->indice = std::stoi(decode_name(ligne_courante));
          return 1;
        }
        return 0;
      }) == IMPATO_end_of_file_premature)
    return fin_de_membres(l, IMPATO_end_of_file_premature, IMPATO_Index);
  const IMPATO r = membres(l, *g);
  g->calcul();
  if (g->groupe->count() > 0) ajouter_element(l, g.release());
  return fin_de_membres(l, r, IMPATO_Index);
}

namespace {

template <typename S>
IMPATO symetrie(Tlecture_ato& l) {
  auto g = std::make_unique<S>(0, 0, 0, 0);
  // The writer names the mirror group on its first line.
  tete(l, [&](bool variables) -> int {
    return variables ? lecture_des_Variables(l, *g) : nom(*g) || couleurs_propres(*g) ? 1 : 0;
  });
  const IMPATO r = membres(l, *g);
  // An empty mirror group is kept, with nothing to mirror.
  if (g->groupe->count() > 0) g->calcul();
  ajouter_element(l, g.release());
  return fin_de_membres(l, r, IMPATO_Group);
}

}  // namespace

IMPATO lecture_sym_hori(Tlecture_ato& l) { return symetrie<tforme_symetrie_horizontale>(l); }
IMPATO lecture_sym_verti(Tlecture_ato& l) { return symetrie<tforme_symetrie_verticale>(l); }

IMPATO lecture_interpolation(Tlecture_ato& l) {
  auto g = std::make_unique<tforme_Interpolation>();
  g->nb_forme_intermediaire = 3;
  sans_effets(*g);
  static const char* const ordre[] = {"name",          "count",        "hls",   "exp",          "sinus",
                                      "coquillage",    "pourcent_une", "pourcent_deux", "second style", "style"};
  if (tete(l, [&](bool variables) -> int {
        if (variables) return lecture_des_Variables(l, *g);
        if (line_contain("count_")) return 0;
        for (const char* c : ordre) {
          if (!line_contain(c)) continue;
          const std::string k = c;
          if (k == "name") g->set_name(decode_name(ligne_courante));
          else if (k == "count") g->nb_forme_intermediaire = extract_integer();
          else if (k == "hls") g->hls_Interpolation = est_1();
          else if (k == "exp") g->exp_Interpolation = est_1();
          else if (k == "sinus") g->check_sinusoidale = est_1();
          else if (k == "coquillage") g->check_coquillage = est_1();
          else if (k == "pourcent_une") g->transy_une = extract_coordinate();
          else if (k == "pourcent_deux") g->transy_deux = extract_coordinate();
          else if (k == "second style") g->second_Style_line = extract_integer();
          else g->style_line = extract_integer();
          return 1;
        }
        return 0;
      }) == IMPATO_end_of_file_premature)
    return fin_de_membres(l, IMPATO_end_of_file_premature, IMPATO_Inter);
  // The stop lists: a count, then 3 lines a stop.
  for (int liste = 0; liste < 2 && l.index < l.lignes.size(); ++liste) {
    ligne_courante = l.lignes[l.index];
    const bool gradian = line_contain("count_gradian");
    if (!gradian && !line_contain("count_cocarde")) break;
    std::unique_ptr<T_Col_point_couleur>& cible = gradian ? g->cocarde_liste : g->cocarde_remplissage;
    ++l.index;
    const std::int32_t n = extract_integer();
    std::int32_t position = 0;
    std::uint32_t couleur = 0;
    for (std::int64_t k = 0; n > 0 && k < 3 * std::int64_t(n) && l.index < l.lignes.size(); ++k) {
      ligne_courante = l.lignes[l.index];
      if (line_contain("Pos")) position = extract_integer();
      else if (line_contain("Color")) couleur = std::uint32_t(extract_integer());
      else if (line_contain("Trans")) {
        if (!cible) cible = std::make_unique<T_Col_point_couleur>();
        cible->insert(new T_index_color(position, couleur, extract_integer(), true));
      } else {
        // Not taken: the turn is used up, and so is every later one, which
        // would see this same line (a count of two billion took minutes).
        break;
      }
      ++l.index;
    }
  }
  const IMPATO r = membres(l, *g);
  g->calcul();
  ajouter_element(l, g.release());
  return fin_de_membres(l, r, IMPATO_Inter);
}

IMPATO lecture_grid(Tlecture_ato& l) {
  if (l.index >= l.lignes.size()) return IMPATO_Grid;
  ligne_courante = l.lignes[l.index];
  const TRect cadre = line_contain("rect") ? decode_rect() : TRect{0, 0, 0, 0};
  if (cadre.left == 0 && cadre.top == 0 && cadre.right == 0 && cadre.bottom == 0) return IMPATO_Grid;
  ++l.index;
  auto* p = new tforme_pavage(cadre.left, cadre.top, cadre.right, cadre.bottom);
  // Lines 2 to 6 by position: a line without its key is consumed all the same.
  for (int k = 2; k <= 6 && l.index < l.lignes.size(); ++k) {
    ligne_courante = l.lignes[l.index++];
    if (k == 2 && line_contain("rect")) {
      const TRect r = decode_rect();
      if (r.left != 0 || r.top != 0 || r.right != 0 || r.bottom != 0) p->rect_initial = r;
    } else if (k == 3 && line_contain("decx")) p->decx = extract_coordinate();
    else if (k == 4 && line_contain("decy")) p->decy = extract_coordinate();
    else if (k == 5 && line_contain("inv")) p->is_inverse = est_1();
    else if (k == 6 && line_contain("visible")) p->visible = est_1();
  }
  // The tiling goes in once its members are read: a collection drops the
  // empty elements it holds at every insertion, and a tiling still without
  // members would be one of them.
  std::unique_ptr<tforme_pavage> garde(p);
  // Its name, in files that write it.
  if (l.index < l.lignes.size()) {
    ligne_courante = l.lignes[l.index];
    if (nom(*p)) ++l.index;
  }
  const IMPATO r = membres(l, *p);
  nommer_par_defaut(*p, "Pavage", p->groupe->count());
  ajouter_element(l, garde.release());
  return fin_de_membres(l, r, IMPATO_Grid);
}

IMPATO lecture_comete(Tlecture_ato& l) {
  auto c = std::make_unique<Tforme_comete>();
  // A key the block lacks keeps the comet's own default.
  Trec_forme_comete& r = c->rec_forme_comete;
  bool ferme = c->bool_close_the_dot;
  std::int32_t x = 0;
  Tpremieres_lignes_lues style;
  if (!c->col_point) c->col_point = std::make_unique<metalist>();
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") break;
    if (line_contain("point_x")) x = extract_coordinate();
    else if (line_contain("point_y")) c->col_point->insert(new TDPoint(x, extract_coordinate()));
    else if (line_contain("free_angle=")) r.progress_angle_libre = est_1();
    else if (line_contain("close")) ferme = est_1();
    else if (line_contain("forme_point")) r.forme_point = TDFCom(extract_integer());
    else if (line_contain("star_ray")) r.rayon_debut = extract_coordinate();
    else if (line_contain("end_ray")) r.rayon_fin = extract_coordinate();
    else if (line_contain("number_start")) r.nb_debut = extract_integer();
    else if (line_contain("number_end")) r.nb_fin = extract_integer();
    else if (line_contain("element_start")) r.rayon_element_debut = extract_coordinate();
    else if (line_contain("element_end")) r.rayon_element_fin = extract_coordinate();
    else if (line_contain("progress")) r.progress_valide = est_1();  // the writer's line
    // The style writer's variable and deformation blocks are read whole:
    // their lines ("Name=", "Texture=", "}") are not the comet's.
    else if (bool fin = false; bloc_de_style_d_element(l, *c, false, fin)) {
      if (fin) return IMPATO_end_of_file_premature;
    } else if (cle_du_tableau(*c) || style.lire(*c)) {
    }
  }
  c->bool_close_the_dot = ferme;
  c->calcul();
  ajouter_element(l, c.release());
  return IMPATO_Line_Ok;
}

bool cle_du_tableau(tforme_tab& t) {
  if (line_contain("Colorimetrie")) t.Colorimetrie = extract_integer();
  else if (line_contain("Luminosite")) t.Luminosite = extract_integer() / 1000.0;
  else if (line_contain("Contraste")) t.Contraste = extract_integer() / 1000.0;
  else if (line_contain("Succession")) t.Succession_progressive = est_1();
  else if (line_contain("Active Temporisation")) t.temporisation_active = est_1() ? -1 : 0;
  else if (line_contain("Temporisation")) t.temporisation_went = extract_integer();
  else if (line_contain("Revenir_au_millieu")) t.revenir_au_millieu = est_1();
  else if (line_contain("Afficher le filet")) t.degrader.bool_sur_les_chemins = est_1();
  else if (line_contain("Evider")) t.remplissage_evider = est_1() ? -1 : 0;
  else return false;
  return true;
}

IMPATO lecture_tableau(Tlecture_ato& l) {
  auto t = std::make_unique<tforme_tab>(0, 0);
  Tpremieres_lignes_lues style;
  // The arrays as read: no more points or counts than the header line
  // announced, and none that no line gave.
  struct Tableau_lu {
    std::int32_t points = 0, anneaux = 0;
    std::vector<T2DPOINT> tab;
    std::vector<std::int32_t> tabw;
  };
  std::vector<Tableau_lu> tableaux;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") break;
    if (line_contain("tableau:")) {
      const T2DPOINT_lu p = decode_point();
      tableaux.push_back({std::max(p.x, 0), std::max(p.y, 0), {}, {}});
    } else if (line_contain("anneau")) {
      if (!tableaux.empty() && std::int32_t(tableaux.back().tabw.size()) < tableaux.back().anneaux)
        tableaux.back().tabw.push_back(extract_integer());
    } else if (line_contain("pt:")) {
      if (!tableaux.empty() && std::int32_t(tableaux.back().tab.size()) < tableaux.back().points) {
        const T2DPOINT_lu p = decode_point();
        tableaux.back().tab.push_back({p.x, p.y});
      }
    } else if (cle_du_tableau(*t) || style.lire(*t)) {
    } else if (bool fin = false; bloc_de_style_d_element(l, *t, true, fin) && fin) {
      return IMPATO_end_of_file_premature;
    }
  }
  for (const Tableau_lu& a : tableaux) {
    const auto n = std::int32_t(a.tab.size()), w = std::int32_t(a.tabw.size());
    t->listtabpt->insert(o_tabpt::Create_tab(n, w, a.tab.data(), a.tabw.data()));
  }
  // The arrays were written deformed (an element of this kind keeps no
  // other geometry): computing them again leaves the deformations out.
  std::unique_ptr<metadeform> deformations = std::move(t->deforme);
  t->deforme = std::make_unique<metadeform>();
  t->calcul();
  t->deforme = std::move(deformations);
  ajouter_element(l, t.release());
  return IMPATO_Line_Ok;
}

IMPATO lecture_bicubic(Tlecture_ato& l) {
  auto b = std::make_unique<tforme_bicubic>();
  int couleurs = 0;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}bicubic") break;
    if (line_contain("name")) b->set_name(decode_name(ligne_courante));
    else if (line_contain("transparency")) b->Set_transparent(std::uint8_t(extract_integer()));
    else if (line_contain("line transparency")) b->transparence_ligne = std::uint8_t(extract_integer());
    else if (line_contain("bool_four")) b->bool_quatre_couleur = est_1();
    else if (line_contain("filling")) b->remplir = est_1();
    else if (line_contain("RGB")) {
      const COLORREF c = extract_RGB();
      if (couleurs == 0) b->brush1.lbColor = c;
      else if (couleurs <= 4) b->les_quatre_couleur[couleurs] = c;
      ++couleurs;
    } else if (line_contain("Node")) {
      if (ligne_courante.size() < 6) continue;
      const int i = ligne_courante[4] - '0', j = ligne_courante[5] - '0';
      if (i < 1 || i > 4 || j < 1 || j > 4) continue;
      const T2DPOINT_lu p = decode_point();
      b->tableau[i][j] = {p.x, p.y};
    } else {
      IMPATO r = IMPATO_Ok;
      if (lecture_d_un_bloc_de_style(l, *b, false, r) && r == IMPATO_end_of_file_premature) return r;
    }
  }
  // The text form carries no frame: it is the control points' (a mirror
  // group lays its members out about it; without one the layer would take
  // the patch for an empty element and drop it at the next insertion).
  b->Recherche_espace();
  ajouter_element(l, b.release());
  return IMPATO_BiCuBic;
}

IMPATO lecture_buffer(Tlecture_ato& l) {
  std::int32_t colonnes = -1, lignes = -1, epaisseur = 6, bout = 0;
  T_Kind_Of_Trame genre = KOT_carre;
  bool filiaire = false;
  COLORREF pinceau = 0xC0C0C0, couleur = 0;
  TRect cadre{0, 0, 0, 0};
  T2DPOINT_lu point;
  std::unique_ptr<tforme_buffer> b;
  std::unique_ptr<tarray_trame> rangee;
  std::string nom;
  bool refuse = false;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") break;
    if (line_contain("filiaire")) filiaire = est_1();
    else if (line_contain("name")) nom = decode_name(ligne_courante);
    else if (line_contain("pinceau")) pinceau = COLORREF(extract_integer());
    else if (line_contain("epaisseur")) epaisseur = extract_coordinate();
    else if (line_contain("kind")) {
      static const char* const noms[] = {"square", "circle", "lozenge", "etoile", "variant",
                                         "fondus", "hori",   "fill",    "line"};
      const std::string n = decode_name(ligne_courante);
      for (int k = 0; k < 9; ++k)
        if (n == noms[k]) genre = T_Kind_Of_Trame(k);
    } else if (line_contain("rect")) cadre = decode_rect();
    else if (line_contain("maxy")) lignes = extract_integer();
    else if (line_contain("terminal")) bout = extract_integer();
    else if (line_contain("maxx")) colonnes = extract_integer();
    else if (line_contain("plot")) {
      point = decode_point();
      if (!b && !refuse) {
        // A row longer than a row can hold is refused: no screen is made.
        if (colonnes < 1 || colonnes > tarray_trame::kMax_dots) {
          refuse = true;
          continue;
        }
        b = std::make_unique<tforme_buffer>(colonnes, lignes, cadre.left, cadre.top, cadre.right, cadre.bottom, genre);
        rangee = std::make_unique<tarray_trame>(colonnes);
      }
    } else if (line_contain("RGB")) couleur = extract_RGB();
    else if (line_contain("ray")) {
      if (!b) continue;
      {
        const std::int32_t rayon = extract_coordinate();
        rangee->add_a_dot(point.x, point.y, rayon, couleur);
      }
      if (rangee->current == rangee->nombre) {
        b->groupe->insert(rangee.release());
        rangee = std::make_unique<tarray_trame>(colonnes);
      }
    }
  }
  // A row left incomplete is not kept.
  if (b) {
    b->filiaire = filiaire;
    b->couleur_pinceau = pinceau;
    b->epaisseur = epaisseur;
    b->pen_terminated_style = std::uint8_t(bout);
    if (!nom.empty()) b->set_name(nom);
    b->calcul();
    ajouter_element(l, b.release());
  }
  return IMPATO_buffer;
}
