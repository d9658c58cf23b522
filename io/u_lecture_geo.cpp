#include "io/u_lecture_geo.h"

#include <algorithm>  // min, max, replace
#include <cmath>      // fabs
#include <limits>
#include <string_view>
#include <vector>

#include "foundation/u_two_trans.h"  // Affiche_une_ligne_de_progression
#include "foundation/unity.h"        // avec_des_points
#include "framework/status_line.h"   // Unit_status
#include "model/liste_variable.h"   // TD_Liste_variable, TD_Var_numerique, TD_Var_libelle
#include "platform/system/clock.h"   // GetTickCount64
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/wutil.h"         // Is_Pchar_numerique
#include "model/calque.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite_numeric, Tvar_nom_qualite_libeler
#include "platform/base/utf8.h"  // valid_utf8, cp1252_to_utf8
#include "platform/codecs/libxmlparser.h"

namespace {

using Ligne = std::string_view;
constexpr auto npos = Ligne::npos;


// 12345 -> "12,345".
std::string avec_des_virgules(std::int32_t n) {
  std::string s = std::to_string(n);
  for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(std::size_t(i), ",");
  return s;
}


// The value of an attribute of a start tag (between '<' and '>'), in
// double or single quotes, whatever the attributes' order.
bool attribut(Ligne balise, Ligne nom, std::string& valeur) {
  std::size_t p = 0;
  while ((p = balise.find(nom, p)) != npos) {
    const bool debut = p > 0 && (balise[p - 1] == ' ' || balise[p - 1] == '\t' || balise[p - 1] == '\n' ||
                                 balise[p - 1] == '\r');
    std::size_t q = p + nom.size();
    while (q < balise.size() && (balise[q] == ' ' || balise[q] == '\t')) ++q;
    if (debut && q < balise.size() && balise[q] == '=') {
      ++q;
      while (q < balise.size() && (balise[q] == ' ' || balise[q] == '\t')) ++q;
      if (q < balise.size() && (balise[q] == '"' || balise[q] == '\'')) {
        const auto f = balise.find(balise[q], q + 1);
        if (f == npos) return false;
        valeur = std::string(balise.substr(q + 1, f - q - 1));
        return true;
      }
    }
    p += nom.size();
  }
  return false;
}

// The text of an element, its CDATA wrapper taken off.
std::string sans_cdata(std::string t) {
  const auto a = t.find("<![CDATA[");
  if (a != std::string::npos) {
    const auto b = t.find("]]>", a);
    t = t.substr(a + 9, b == std::string::npos ? std::string::npos : b - a - 9);
  } else if (const auto c = t.find("![CDATA["); c != std::string::npos) {
    const auto b = t.find("]]", c);
    t = t.substr(c + 8, b == std::string::npos ? std::string::npos : b - c - 8);
  }
  return t;
}

}  // namespace

// ---- GPX ----------------------------------------------------------------------------------------

TResultat_gpx Lire_un_gpx(const std::string& texte, const std::string& fichier, TCalque& calque,
                          const TQuestion_gpx& des_points) {
  TResultat_gpx r;
  r.lu = true;
  std::vector<std::shared_ptr<TU_point_avec_son_nom>>& points = r.points_lus;
  std::string email, auteur;
  std::int32_t ligne = 0, ligne_courante = 0;
  const Ligne t(texte);
  // The text of the element whose start tag ends at `depuis`, up to its end tag.
  auto contenu = [&](std::size_t depuis, Ligne fin, std::size_t& apres) {
    const auto f = t.find(fin, depuis);
    apres = f == npos ? t.size() : f + fin.size();
    return std::string(t.substr(depuis, (f == npos ? t.size() : f) - depuis));
  };
  // Each point gathered counts a node, its comment its characters; drawn,
  // each point alone is a shape. Past the budget the gathering stops and
  // what was gathered is drawn.
  TBudget_de_lecture budget;
  // Every start tag of the document, wherever the lines break.
  std::size_t i = 0;
  while ((i = t.find('<', i)) != npos && !budget.Epuise()) {
    if (t.compare(i, 4, "<!--") == 0) {
      const auto f = t.find("-->", i);
      i = f == npos ? t.size() : f + 3;
      continue;
    }
    const auto fin = t.find('>', i);
    if (fin == npos) break;
    const Ligne balise = t.substr(i + 1, fin - i - 1);
    std::size_t n = 0;
    while (n < balise.size() && balise[n] != ' ' && balise[n] != '\t' && balise[n] != '\n' && balise[n] != '\r' &&
           balise[n] != '/')
      ++n;
    const Ligne nom = balise.substr(0, n);
    std::size_t apres = fin + 1;
    if (nom == "wpt" || nom == "trkpt" || nom == "rtept") {
      std::string lat, lon;
      double a = 0, o = 0;
      // A point without a readable position is passed over, not the rest.
      if (attribut(balise, "lat", lat) && attribut(balise, "lon", lon) && Texte_en_reel(lat, a) &&
          Texte_en_reel(lon, o) && budget.Payer(1))
      {
        points.push_back(std::make_shared<TU_point_avec_son_nom>(true, a, o, ""));
        points.back()->ligne = nom == "wpt" ? 0 : ligne_courante;
      }
    } else if (nom == "trkseg" || nom == "rte" || nom == "trk") {
      ligne_courante = ++ligne;
    } else if (nom == "cmt" && balise.back() != '/') {
      const std::string c = sans_cdata(contenu(fin + 1, "</cmt>", apres));
      if (!points.empty() && budget.Payer(std::int64_t(c.size()) / kCaracteres_d_un_noeud)) points.back()->son_nom = c;
    } else if (nom == "author" && balise.back() != '/') {
      std::string a = contenu(fin + 1, "</author>", apres);
      // GPX 1.1 names the author in <name> inside.
      if (const auto p = a.find("<name>"); p != std::string::npos) {
        const auto q = a.find("</name>", p);
        a = a.substr(p + 6, q == std::string::npos ? std::string::npos : q - p - 6);
      }
      auteur = sans_cdata(a);
      apres = fin + 1;  // an author's inner elements (its email) are read too
    } else if (nom == "email") {
      std::string id, domaine;
      if (attribut(balise, "id", id) && attribut(balise, "domain", domaine)) email = id + "@" + domaine;
      else if (balise.back() != '/') email = sans_cdata(contenu(fin + 1, "</email>", apres));
    }
    i = apres;
  }
  r.latitude_min = r.longitude_min = 1e38;
  r.latitude_max = r.longitude_max = -1e38;
  for (const auto& p : points) {
    r.latitude_min = std::min(r.latitude_min, p->x);
    r.latitude_max = std::max(r.latitude_max, p->x);
    r.longitude_min = std::min(r.longitude_min, p->y);
    r.longitude_max = std::max(r.longitude_max, p->y);
  }
  const bool chaque_point = !des_points || des_points();
  auto X = [&](const TU_point_avec_son_nom& p) { return (p.y - r.longitude_min) * 100000; };
  auto Y = [&](const TU_point_avec_son_nom& p) {
    return (r.latitude_max - p.x) * 100000 + (r.latitude_min + r.latitude_max) / 2;
  };
  const std::int32_t avant = calque.count();
  if (chaque_point) {
    for (const auto& p : points) {
      // Its node was counted as it was gathered.
      if (!budget.Payer(kNoeuds_d_une_forme_faite)) break;
      calque.Ds_Start_path(X(*p), Y(*p));
      if (auto* n = calque.Ds_chemin()->elements->noeud(0)) {
        // Its first 31 characters, cut between characters (a byte copy left
        // half of an accented letter), within what the field holds.
        std::size_t fin = 0;
        for (int k = 0; k < 31 && fin < p->son_nom.size(); ++k) {
          char32_t c = 0;
          fin += platform::decode_utf8_or_cp1252(p->son_nom, fin, c);
        }
        n->Set_name(p->son_nom.substr(0, fin).c_str());
      }
      calque.Ds_Add_ce_chemin();
    }
  } else {
    // One polyline per route and per track segment, and one for the
    // waypoints: points of different lines are not joined.
    for (std::int32_t l = 0; l <= ligne; ++l) {
      const TU_point_avec_son_nom* premier = nullptr;
      std::int32_t x0 = 0, y0 = 0;
      for (const auto& p : points) {
        if (p->ligne != l) continue;
        if (!premier) {
          premier = p.get();
          calque.Ds_Start_path(X(*p), Y(*p));
          x0 = Twips_bornes(X(*p)), y0 = Twips_bornes(Y(*p));
        } else {
          calque.Ds_Add_ligne(Twips_bornes(X(*p)) - x0, Twips_bornes(Y(*p)) - y0);
        }
      }
      if (premier) {
        calque.Ds_Add_ce_chemin();
        calque.Ds_Oublier_le_chemin();
        budget.Payer_une_forme();
      }
    }
  }
  calque.Ds_Oublier_le_chemin();
  r.elements = calque.count() - avant;
  r.points = std::int32_t(points.size());
  r.createur = auteur + " - " + email;
  // A document without its end tag was cut: what precedes is read, and
  // the message says so.
  const bool coupe = texte.find("</gpx") == std::string::npos;
  if (points.empty()) {
    r.lu = false;
    r.message = Message_rien_trouve(fichier, coupe ? "fichier coupé avant </gpx>" : "aucun point");
  } else if (budget.Epuise()) {
    r.message = budget.Message(fichier, "points et lignes");
  } else if (coupe) {
    r.message = Message_fichier_coupe(fichier, "</gpx>");
  }
  return r;
}

TResultat_gpx lecture_des_fichier_gpx(const std::string& fichier, TCalque& calque, const TQuestion_gpx& des_points) {
  std::string texte;
  if (std::string raison; !Lire_le_fichier_entier(fichier, texte, &raison)) {
    TResultat_gpx r;
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  return Lire_un_gpx(texte, fichier, calque, des_points);
}

// ---- GML ----------------------------------------------------------------------------------------

TResultat_import Lire_un_gml(const std::string& document, TCalque& calque, const std::string& fichier) {
  TXmlParser x;
  // The strokes are gathered first: their coordinates are known to be
  // normalised (0 to 1, as Graffiti files write them) only at the end.
  struct Trait {
    std::uint32_t couleur = 0;
    std::vector<std::pair<double, double>> points;
  };
  std::vector<Trait> traits;
  bool trait = false, z_lu = false, ecran = false;
  std::int32_t rouge = 0, vert = 0, bleu = 0;
  double px = 0, py = 0, largeur_ecran = 0, hauteur_ecran = 0;
  // A text holding "." is a decimal number, any other a whole one.
  auto valeur = [&](double& v) {
    const std::string& t = x.CurContent();
    double d = 0;
    if (t.find('.') != std::string::npos) {
      if (Texte_en_reel(t, d)) v = d;
    } else if (Texte_en_reel(t, d) && d == std::floor(d)) {
      v = d;
    }
  };
  auto composante = [&](std::int32_t& c) {
    double d = c;
    valeur(d);
    c = Twips_bornes(d);
  };
  // The document is read as it is parsed, nothing of it kept but the
  // strokes' points: a large file costs its points, not its parsed tree.
  // The progress follows the bytes read.
  const std::int64_t debut = std::int64_t(GetTickCount64());
  const std::int64_t total = std::max<std::int64_t>(1, std::int64_t(document.size()));
  std::int64_t parties = 0;
  // Each stroke (a shape) and each point count against the nodes of a
  // reading: past them the parse stops, and the strokes read so far are
  // drawn.
  TBudget_de_lecture budget;
  bool au_budget = false;
  auto des_noeuds_de_plus = [&](std::int64_t n) {
    au_budget = !budget.Payer(n);
    return !au_budget;
  };
  const auto morceaux = [&](const TXmlParser::PieceFeed& feed) {
    constexpr std::size_t kMorceau = std::size_t(1) << 20;
    for (std::size_t a = 0; a < document.size() && !au_budget; a += kMorceau)
      if (!feed(std::string_view(document).substr(a, kMorceau))) return true;
    return !au_budget;
  };
  const bool bien_forme = x.StreamPieces(morceaux, [&] {
    if (au_budget) return;
    if (++parties % 100 == 0) {
      const std::int64_t lu = std::int64_t(x.CurOffset());
      Affiche_une_ligne_de_progression(std::int32_t(lu * 100 / total), false, debut, lu, total);
    }
    const std::string& n = x.CurName();
    if (x.CurPartType() == ptStartTag && n == "screenBounds") {
      ecran = true;
    } else if (x.CurPartType() == ptEndTag && n == "screenBounds") {
      ecran = false;
    } else if (x.CurPartType() == ptEndTag && ecran && !trait) {
      if (n == "x") valeur(largeur_ecran);
      else if (n == "y") valeur(hauteur_ecran);
    } else if (x.CurPartType() == ptStartTag && n == "pt") {
      z_lu = false;
    } else if (x.CurPartType() == ptStartTag && n == "stroke") {
      if (!des_noeuds_de_plus(kNoeuds_d_une_forme)) return;
      trait = true;
      rouge = vert = bleu = 0;
      traits.emplace_back();
    } else if (x.CurPartType() == ptEndTag && trait) {
      if (n == "r") composante(rouge);
      else if (n == "g") composante(vert);
      else if (n == "b") composante(bleu);
      else if (n == "x") valeur(px);
      else if (n == "y") valeur(py);
      else if (n == "z" || (n == "pt" && !z_lu)) {
        // A point ends at its "z", or at its end when it has none.
        if (!des_noeuds_de_plus(1)) return;
        traits.back().points.emplace_back(px, py);
        z_lu = n == "z";
      } else if (n == "pt") {
        z_lu = false;
      } else if (n == "stroke") {
        trait = false;
        const std::uint32_t c = std::uint32_t(rouge & 0xFF) | std::uint32_t(vert & 0xFF) << 8 | std::uint32_t(bleu & 0xFF) << 16;
        traits.back().couleur = c == 0xFFFFFF ? 0 : c;
      }
    }
  });
  TResultat_import r;
  if (!bien_forme && !au_budget) {
    r.message = Message_rien_trouve("GML", x.ErrorMessage());
    return r;
  }
  r.lu = true;
  // Normalised coordinates (every one within 0 to 1) are brought to the
  // file's screen (its screenBounds, pixels of 15 twips) or, without one,
  // to 20,000 twips; other coordinates are twips as written.
  const bool normalise = [&] {
    bool point = false;
    for (const Trait& t : traits)
      for (const auto& [a, b] : t.points) {
        if (std::fabs(a) > 1 || std::fabs(b) > 1) return false;
        point = true;
      }
    return point;
  }();
  const double ex = !normalise ? 1 : largeur_ecran > 0 && hauteur_ecran > 0 ? 15 * largeur_ecran : 20000;
  const double ey = !normalise ? 1 : largeur_ecran > 0 && hauteur_ecran > 0 ? 15 * hauteur_ecran : 20000;
  for (const Trait& t : traits) {
    if (t.points.empty()) continue;
    calque.Ds_Oublier_le_chemin();
    calque.Ds_Start_path(Twips_bornes(t.points[0].first * ex), Twips_bornes(t.points[0].second * ey));
    for (std::size_t k = 1; k < t.points.size(); ++k)
      calque.Ds_Add_relative_ligne(Twips_bornes(t.points[k].first * ex), Twips_bornes(t.points[k].second * ey), true);
    calque.Ds_Set_stroke_color(t.couleur);
    if (Tforme_dessin* f = calque.Ds_chemin(); f && f->elements->count() >= 2) {
      calque.Ds_Add_ce_chemin();
      ++r.elements;
    }
    calque.Ds_Oublier_le_chemin();
  }
  if (r.elements == 0) {
    // Nothing of the Graffiti Markup Language: said so, and a geographic
    // GML (a different language of the same extension) is named.
    r.lu = false;
    r.message = document.find("opengis.net/gml") != std::string::npos ? kGml_geographique : kGml_sans_trait;
  } else if (au_budget) {
    r.message = budget.Message(fichier, "traits et points");
  }
  return r;
}

TResultat_import lecture_des_fichier_graffity_aime_elle(const std::string& fichier, TCalque& calque) {
  std::string document;
  if (std::string raison; !Lire_le_fichier_entier(fichier, document, &raison)) {
    TResultat_import r;
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  TResultat_import r = Lire_un_gml(document, calque, fichier);
  if (!r.lu) r.message = Message_rien_trouve(fichier, TXmlParser().StreamBuffer(document, [] {}) ? r.message : "GML illisible");
  return r;
}

// ---- OpenStreetMap --------------------------------------------------------------------------------

TResultat_import Lire_un_osm(const std::string& texte, TCalque& calque, TD_Liste_variable* bibliotheque) {
  TResultat_import r;
  r.lu = true;
  const std::int32_t avant = calque.count();
  calque.Ds_Oublier_le_chemin();
  // Element by element, whatever the line layout (a node on one line or
  // several, self-closing or with its tags inside, the whole file on one
  // line). A tag belongs to the last element made: its node's, or for a
  // way or a relation (not drawn) the node before them. The lines counted
  // name the nodes and bound the reading.
  constexpr std::int32_t kLignes = kLignes_osm_max;
  // The lines counted first (at most kLignes), told every 5,000; then the
  // reading followed on the progress line every 100 lines and on the
  // status line every 5,000.
  const std::int64_t debut = std::int64_t(GetTickCount64());
  std::int32_t total = 0;
  for (std::size_t k = 0; k < texte.size() && total < kLignes; ++k)
    if (texte[k] == '\n' && ++total % 5000 == 0)
      Unit_status::Show_a_message(("Nombre de ligne lus = " + avec_des_points(total)).c_str(), 2000, 0, 0);
  if (total < kLignes && !texte.empty() && texte.back() != '\n') ++total;
  std::int32_t suivie = 0;  // the last line told
  auto suivre = [&](std::int32_t l) {
    for (; suivie < l; ++suivie) {
      const std::int32_t fait = suivie + 1;
      if (fait % 100 == 0 && total > 0)
        Affiche_une_ligne_de_progression(fait * 100 / total, false, debut, fait, total);
      if (fait % 5000 == 0)
        Unit_status::Show_a_message(
            ("Nombre de ligne lus = " + avec_des_points(fait) + " / " + avec_des_points(total)).c_str(), 2000, 0, 0);
    }
  };
  std::int32_t ligne = 0;
  bool au_plafond = false;  // lines past kLignes left unread
  // Each node is a shape, each tag a variable of its characters: past the
  // budget the reading stops, the nodes made kept.
  TBudget_de_lecture budget;
  std::size_t compte_jusqu_a = 0;
  std::size_t p = 0;
  while ((p = texte.find('<', p)) != npos && !budget.Epuise()) {
    ligne += std::int32_t(std::count(texte.begin() + std::ptrdiff_t(compte_jusqu_a), texte.begin() + std::ptrdiff_t(p), '\n'));
    compte_jusqu_a = p;
    if (ligne >= kLignes) {
      // Said only when nodes are left out: past them, what a file holds
      // (ways, relations) draws nothing.
      au_plafond = texte.find("<node", p) != npos;
      break;
    }
    suivre(ligne);
    const std::size_t q = texte.find('>', p);
    if (q == npos) break;
    const Ligne balise = Ligne(texte).substr(p, q - p + 1);
    p = q + 1;
    std::size_t n = 1;
    while (n < balise.size() && balise[n] != ' ' && balise[n] != '\t' && balise[n] != '\n' && balise[n] != '\r' &&
           balise[n] != '/' && balise[n] != '>')
      ++n;
    const Ligne nom = balise.substr(1, n - 1);
    TForme* dernier = calque.count() > 0 ? dynamic_cast<TForme*>(calque.at(calque.count() - 1)) : nullptr;
    if (nom == "node") {
      std::string lat, lon;
      double a = 0, o = 0;
      if (attribut(balise, "lat", lat) && attribut(balise, "lon", lon) && Texte_en_reel(lat, a) &&
          Texte_en_reel(lon, o) && budget.Payer_une_forme(1)) {
        // East to the right, north up: the drawing's y grows downward.
        calque.Ds_Oublier_le_chemin();
        calque.Ds_Start_path(kTwips_par_degre_osm * o, -kTwips_par_degre_osm * a);
        calque.Ds_add_un_nom("Open street #" + avec_des_virgules(ligne));
        calque.Ds_Add_ce_chemin();
        calque.Ds_Oublier_le_chemin();
      }
    } else if (nom == "tag") {
      std::string cle, valeur;
      if (attribut(balise, "k", cle) && attribut(balise, "v", valeur) && dernier &&
          budget.Payer(1 + std::int64_t(cle.size() + valeur.size()) / kCaracteres_d_un_noeud)) {
        // OSM files are UTF-8: every character is kept, as names and texts
        // keep them in memory (the native forms write what Windows-1252
        // lacks as "&#x...;"). Bytes that are not UTF-8 came from an older
        // Windows-1252 export.
        for (std::string* t : {&cle, &valeur})
          if (!platform::valid_utf8(*t)) *t = platform::cp1252_to_utf8(*t);
        if (!cle.empty() && !valeur.empty()) {
          const bool numerique = Is_Pchar_numerique(valeur.c_str());
          // The library is searched by the name as it keeps it (cut to its
          // field), by its index: many distinct keys cost their number.
          if (bibliotheque) {
            char garde[TAILLE_NOM_VARIABLE];
            copier_texte_court(garde, TAILLE_NOM_VARIABLE, cle);
            if (bibliotheque->Chercher(garde) == nullptr)
              bibliotheque->insert(numerique ? static_cast<TD_Var_base*>(new TD_Var_numerique(cle))
                                             : new TD_Var_libelle(cle));
          }
          if (numerique) dernier->ses_variables->insert(new Tvar_nom_qualite_numeric(cle, valeur, 0x0000FF, ""));
          else dernier->ses_variables->insert(new Tvar_nom_qualite_libeler(cle, valeur, 0xFF0000, ""));
        }
        if (cle == "name") {
          dernier->set_name(valeur);
        }
      }
    }
  }
  calque.Ds_Oublier_le_chemin();
  std::int32_t mx = std::numeric_limits<std::int32_t>::max(), my = mx;
  for (std::int32_t i = avant; i < calque.count(); ++i)
    if (auto* f = dynamic_cast<TForme*>(calque.at(i))) {
      mx = std::min(mx, f->Get_x());
      my = std::min(my, f->Get_y());
    }
  for (std::int32_t i = avant; i < calque.count(); ++i)
    if (node* e = calque.at(i)) e->deplace(-mx, -my);
  r.elements = calque.count() - avant;
  const bool coupe = texte.find("</osm") == std::string::npos;
  if (r.elements == 0) {
    r.lu = false;
    r.message = kOsm_sans_noeud;
  } else if (budget.Epuise()) {
    r.message = budget.Message("OpenStreetMap", "nœuds et étiquettes");
  } else if (au_plafond) {
    r.message = kOsm_au_plafond;
  } else if (coupe) {
    r.message = Message_fichier_coupe("OpenStreetMap", "</osm>");
  }
  return r;
}

TResultat_import lecture_Open_Street_Map(const std::string& fichier, TCalque& calque, TD_Liste_variable* bibliotheque) {
  std::string texte;
  if (std::string raison; !Lire_le_fichier_entier(fichier, texte, &raison)) {
    TResultat_import r;
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  TResultat_import r = Lire_un_osm(texte, calque, bibliotheque);
  if (!r.lu) r.message = Message_rien_trouve(fichier, r.message);
  else if (r.message == kOsm_au_plafond) r.message = "Le fichier " + fichier + " a " + kOsm_au_plafond;
  else if (r.message == TBudget_de_lecture().Message("OpenStreetMap", "nœuds et étiquettes"))
    r.message = TBudget_de_lecture().Message(fichier, "nœuds et étiquettes");
  else if (!r.message.empty()) r.message = Message_fichier_coupe(fichier, "</osm>");
  return r;
}
