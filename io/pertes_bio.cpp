#include "io/pertes_bio.h"

#include <algorithm>  // find, min
#include <map>
#include <utility>    // move

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "io/import_bio.h"      // lecture_et_decodage_bio_memoire, etat_bio_lu
#include "model/col_plan.h"     // tcol_plan, Export_ato, ecriture_binaire
#include "model/ecriture_de_repli.h"  // Tomission_d_export
#include "model/style_champs.h"  // champs_de_style
#include "model/text_stream.h"  // Texte_depuis_ansi
#include "model/wformes.h"      // TForme
#include "model/wformes2.h"     // tforme_groupe
#include "platform/vcl/streams.h"  // TMemoryStream

namespace {

std::vector<std::string> lignes_de(const std::string& bloc) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (debut < bloc.size()) {
    std::size_t fin = bloc.find('\n', debut);
    if (fin == std::string::npos) fin = bloc.size();
    std::string l = bloc.substr(debut, fin - debut);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(std::move(l));
    debut = fin + 1;
  }
  return lignes;
}

// A line's key: what comes before its "=" or ":", or the line itself (cut)
// when it has neither.
std::string cle_de(const std::string& ligne) {
  const std::size_t p = ligne.find_first_of("=:");
  std::string c = p == std::string::npos ? ligne.substr(0, 40) : ligne.substr(0, p);
  while (!c.empty() && c.back() == ' ') c.pop_back();
  return Texte_depuis_ansi(c);
}

std::string bloc_de(node* e) {
  TMemoryStream s;
  bool erreur = false;
  try {
    e->Export_ato(&s, erreur, nullptr);
  } catch (...) {
    Signaler_l_echec("L'écriture d'un élément pour la comparaison a échoué");
  }
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

// The element's kind as its block opens: "group{", "rozo{", "Mov{"...
std::string sorte_de(const std::string& bloc) {
  const std::vector<std::string> l = lignes_de(bloc);
  if (l.empty()) return "?";
  const std::size_t accolade = l[0].find('{');
  return accolade != std::string::npos ? Texte_depuis_ansi(l[0].substr(0, accolade + 1)) : cle_de(l[0]);
}

std::string nom_de(node* e) {
  auto* f = dynamic_cast<TForme*>(e);
  return f != nullptr ? std::string(f->name) : std::string();
}

void ajouter_cle(std::vector<std::string>& cles, const std::string& c) {
  if (std::find(cles.begin(), cles.end(), c) == cles.end()) cles.push_back(c);
}

// A style field as the message names it: its text-form key, or the
// record's own name for a field the text form does not carry.
std::string cle_du_champ(const Champ_de_style& c) {
  if (c.ato.forme == Forme_ato::aucune || c.ato.cle == nullptr) return c.nom;
  std::string k = c.ato.cle;
  while (!k.empty() && (k.back() == '=' || k.back() == ' ')) k.pop_back();
  return k;
}

// The style fields of the table whose values the copy does not have, in
// the element and, member by member, in a group's members: a kind whose
// text block leaves its style out (a dot screen's name and transparency)
// loses them without a line of its block differing.
void champs_qui_different(node* e, node* f, std::vector<std::string>& cles) {
  auto* a = dynamic_cast<TForme*>(e);
  auto* b = dynamic_cast<TForme*>(f);
  if (a == nullptr || b == nullptr) return;
  for (const Champ_de_style& c : champs_de_style()) {
    const bool differe =
        c.sorte == Sorte_de_champ::texte ? c.lire_texte(*a) != c.lire_texte(*b) : c.lire(*a) != c.lire(*b);
    if (differe) ajouter_cle(cles, cle_du_champ(c));
  }
  auto* ga = dynamic_cast<tforme_groupe*>(a);
  auto* gb = dynamic_cast<tforme_groupe*>(b);
  if (ga == nullptr || gb == nullptr || !ga->groupe || !gb->groupe) return;
  for (std::int32_t k = 0; k < ga->groupe->count() && k < gb->groupe->count(); ++k)
    champs_qui_different(ga->groupe->at(k), gb->groupe->at(k), cles);
}

}  // namespace

std::vector<std::string> Cles_qui_different(const std::string& bloc, const std::string& copie) {
  std::vector<std::string> cles;
  if (bloc == copie) return cles;
  const std::vector<std::string> a = lignes_de(bloc), b = lignes_de(copie);
  std::map<std::string, int> reste;
  for (const std::string& l : b) ++reste[l];
  std::vector<std::string> en_trop;  // lines of the copy matched by none of the block's
  for (const std::string& l : a) {
    auto it = reste.find(l);
    if (it != reste.end() && it->second > 0) --it->second;
    else ajouter_cle(cles, cle_de(l));
  }
  for (const std::string& l : b) {
    auto it = reste.find(l);
    if (it != reste.end() && it->second > 0) {
      --it->second;
      ajouter_cle(cles, cle_de(l));
    }
  }
  // The frame is computed from the rest: it follows what else changed and
  // is named only when nothing else did.
  if (cles.size() > 1) std::erase(cles, std::string("rect"));
  if (cles.empty()) cles.push_back("ordre");
  return cles;
}

std::vector<Tperte_bio> Ce_que_la_forme_binaire_ne_garde_pas(tcol_plan& plan) {
  std::vector<Tperte_bio> pertes;
  TMemoryStream binaire;
  const bool forme = ecriture_binaire;
  ecriture_binaire = true;
  bool erreur = false;
  try {
    plan.Export_ato(&binaire, TArguments_export_ato{}, erreur);
  } catch (...) {
    // What was written is compared all the same: the elements it lacks are
    // named as lost whole; the failure itself is said.
    Signaler_l_echec("L'écriture binaire du dessin pour la comparaison a échoué");
  }
  ecriture_binaire = forme;
  // The reading's state beside the drawing belongs to the last file opened.
  const Tetat_bio_lu etat = etat_bio_lu;
  tcol_plan lu;
  lecture_et_decodage_bio_memoire(binaire.Memory(), binaire.Size(), &lu);
  etat_bio_lu = etat;

  auto noter = [&](const std::string& sorte, const std::string& nom, std::vector<std::string> cles, bool entier) {
    for (Tperte_bio& p : pertes)
      if (p.sorte == sorte && p.cles == cles && p.elements_entiers == entier) {
        p.noms.push_back(nom);
        ++p.nombre;
        return;
      }
    pertes.push_back({sorte, {nom}, std::move(cles), entier, 1});
  };
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i) {
    TCalque* c = plan.calque(i);
    if (c == nullptr) continue;
    TCalque* copie = i < lu.compte_tout_les_plans() ? lu.calque(i) : nullptr;
    for (std::int32_t k = 0; k < c->count(); ++k) {
      node* e = c->at(k);
      if (e == nullptr) continue;
      const std::string bloc = bloc_de(e);
      node* f = copie != nullptr && k < copie->count() ? copie->at(k) : nullptr;
      if (f == nullptr) {
        noter(sorte_de(bloc), nom_de(e), {}, true);
        continue;
      }
      std::vector<std::string> cles = Cles_qui_different(bloc, bloc_de(f));
      champs_qui_different(e, f, cles);
      if (!cles.empty()) noter(sorte_de(bloc), nom_de(e), std::move(cles), false);
    }
  }
  return pertes;
}

namespace {

// The kind as the user knows it, from the word that opens its block; the
// word itself for a kind this table does not know.
std::string sorte_en_francais(const std::string& sorte) {
  static const std::pair<const char*, const char*> kSortes[] = {
      {"rozo{", "chemin"}, {"line{", "chemin"}, {"Mov{", "chemin"}, {"Mix{", "chemin"}, {"Seg{", "chemin"},
      {"Poly{", "chemin"}, {"Cir{", "chemin"}, {"Disk{", "chemin"}, {"group{", "groupe"},
      {"index{", "groupe indexé"}, {"symhorizontal{", "symétrie horizontale"},
      {"symvertical{", "symétrie verticale"}, {"inter{", "fondu"}, {"grid{", "pavage"},
      {"buffer{", "trame de points"}, {"axes{", "axes"}, {"text{", "texte en police bâton"},
      {"string{", "ligne de texte"}, {"Little_text{", "petit texte"}, {"block{", "bloc de texte TrueType"},
      {"comete{", "comète"}, {"bicubic{", "carreau bicubique"}, {"tableau{", "tableau de points"},
      {"image{", "image"}};
  for (const auto& [cle, mot] : kSortes)
    if (sorte == cle) return mot;
  if (sorte.rfind("bicubic", 0) == 0) return "carreau bicubique";
  if (sorte.rfind("form", 0) == 0) return "figure paramétrique";
  if (sorte.rfind("Bitmap", 0) == 0 || sorte.rfind("image", 0) == 0) return "image";
  return sorte;
}

// The effect a style block's lines set, as the attribute panels name it.
const char* bloc_en_francais(Bloc_de_style bloc) {
  switch (bloc) {
    case Bloc_de_style::degrade: return "dégradé";
    case Bloc_de_style::gradian: return "dégradé du trait";
    case Bloc_de_style::motif_plume: return "motif du trait";
    case Bloc_de_style::ombre: return "ombre";
    case Bloc_de_style::mirroir: return "miroir";
    case Bloc_de_style::relief: return "relief";
    case Bloc_de_style::rayon: return "rayons";
    case Bloc_de_style::projection: return "point de fuite";
    case Bloc_de_style::lumiere: return "lumière";
    case Bloc_de_style::hachure: return "hachures";
    case Bloc_de_style::contour: return "contour";
    case Bloc_de_style::tete: break;
  }
  return nullptr;
}

// A property as the user knows it, from a text-form key (or a style
// field's own name): the same word for the keys of one setting, so that
// the message names each once.
std::string propriete_en_francais(const std::string& cle) {
  static const std::pair<const char*, const char*> kCles[] = {
      {"name", "nom"}, {"fold", "pliage"}, {"own pen", "couleur propre du trait"},
      {"own fill", "couleur propre du fond"}, {"own transparency", "transparence propre"},
      {"line color", "couleur du trait"}, {"pencil", "couleur du trait"}, {"pinceau", "couleur du trait"},
      {"couleur_pinceau", "couleur du trait"}, {"fill color", "couleur du fond"},
      {"brush1.lbColor", "couleur du fond"}, {"transparency", "transparence"}, {"transparent", "transparence"},
      {"line width", "épaisseur du trait"}, {"epaisseur", "épaisseur du trait"}, {"rect", "cadre"},
      {"ordre", "ordre des réglages"}, {"indicate angle", "angles de la cote"}};
  for (const auto& [k, mot] : kCles)
    if (cle == k) return mot;
  static const std::pair<const char*, const char*> kPrefixes[] = {
      {"fondu", "réglages du fondu"}, {"Laser", "laser"}, {"laser", "laser"}, {"size laser", "laser"},
      {"step laser", "laser"}, {"color laser", "laser"}, {"quotation angulary", "angles de la cote"},
      {"quotation", "cote"}, {"cotation", "cote"}, {"tolerance", "cote"}, {"Deform", "déformations"},
      {"deform", "déformations"}, {"tangente", "tangentes"}, {"texture", "texture"}};
  for (const auto& [k, mot] : kPrefixes)
    if (cle.rfind(k, 0) == 0) return mot;
  // A style field: the effect its block sets, or its panel's label.
  for (const Champ_de_style& c : champs_de_style()) {
    const bool meme_cle = c.ato.cle != nullptr && [&] {
      std::string k = c.ato.cle;
      while (!k.empty() && (k.back() == '=' || k.back() == ' ')) k.pop_back();
      return k == cle;
    }();
    if (!meme_cle && cle != c.nom) continue;
    if (const char* b = bloc_en_francais(c.bloc)) return b;
    if (c.arbre.libelle != nullptr) {
      std::string l = c.arbre.libelle;
      while (!l.empty() && (l.back() == ' ' || l.back() == '=' || l.back() == ':')) l.pop_back();
      return l;
    }
    break;
  }
  return cle;
}

std::size_t caracteres(const std::string& t) {
  std::size_t n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string Message_des_pertes_bio(const std::vector<Tperte_bio>& pertes) {
  const std::string debut = "Le format .bio ne gardera pas :";
  const std::string fin = "\n\nOui : enregistrer en .ato, qui garde tout.\nNon : enregistrer en .bio quand même.";
  // A message box shows 255 characters: the kinds go in while they fit,
  // each with as many of its keys as fit, and the rest is counted.
  std::size_t place = kCaracteres_d_un_message - caracteres(debut) - caracteres(fin);
  std::string lignes;
  std::size_t montrees = 0;
  for (const Tperte_bio& p : pertes) {
    std::string l = "\n- " + Nom_de_sorte_des_pertes(p.sorte);
    if (p.nombre > 1) l += " (" + std::to_string(p.nombre) + ")";
    if (p.elements_entiers) {
      l += " : tout";
    } else {
      l += " : ";
      std::vector<std::string> mots;
      for (const std::string& c : p.cles) ajouter_cle(mots, Nom_de_propriete_des_pertes(c));
      std::size_t k = 0;
      for (; k < mots.size(); ++k) {
        const std::string c = (k > 0 ? ", " : "") + mots[k];
        if (k > 0 && caracteres(l + c) + 2 > place / 2) break;
        l += c;
      }
      if (k < mots.size()) l += "…";
    }
    const std::size_t reste = pertes.size() - montrees - 1;
    const std::string suite = reste > 0 ? "\n- et " + std::to_string(reste) + " autres sortes" : "";
    if (caracteres(l) + caracteres(suite) > place) break;
    lignes += l;
    place -= caracteres(l);
    ++montrees;
  }
  if (montrees < pertes.size()) lignes += "\n- et " + std::to_string(pertes.size() - montrees) + " autres sortes";
  return debut + lignes + fin;
}

std::string Message_des_omissions_d_export(const std::string& fichier, const std::vector<Tomission_d_export>& omissions) {
  if (omissions.empty()) return {};
  // The kinds under the words the user knows, those of one word together.
  std::vector<std::pair<std::string, std::int32_t>> sortes;
  std::int32_t total = 0;
  for (const Tomission_d_export& o : omissions) {
    total += o.nombre;
    const std::string mot = sorte_en_francais(o.sorte);
    auto it = std::find_if(sortes.begin(), sortes.end(), [&](const auto& s) { return s.first == mot; });
    if (it != sortes.end())
      it->second += o.nombre;
    else
      sortes.emplace_back(mot, o.nombre);
  }
  std::string nom = fichier;
  const std::size_t barre = nom.find_last_of("\\/");
  if (barre != std::string::npos) nom = nom.substr(barre + 1);
  const std::string debut = "Le fichier " + nom + " ne montre pas " + std::to_string(total) +
                            (total > 1 ? " éléments" : " élément") + " :";
  const std::string fin = "\n\nCe format n'a pas de forme pour eux.";
  std::size_t place = kCaracteres_d_un_message > caracteres(debut) + caracteres(fin)
                          ? kCaracteres_d_un_message - caracteres(debut) - caracteres(fin)
                          : 0;
  std::string lignes;
  std::size_t montrees = 0;
  for (const auto& [mot, n] : sortes) {
    const std::string l = "\n- " + mot + (n > 1 ? " (" + std::to_string(n) + ")" : "");
    const std::size_t reste = sortes.size() - montrees - 1;
    const std::string suite = reste > 0 ? "\n- et " + std::to_string(reste) + " autres sortes" : "";
    if (caracteres(l) + caracteres(suite) > place) break;
    lignes += l;
    place -= caracteres(l);
    ++montrees;
  }
  if (montrees < sortes.size()) lignes += "\n- et " + std::to_string(sortes.size() - montrees) + " autres sortes";
  return debut + lignes + fin;
}

std::string Nom_de_sorte_des_pertes(const std::string& sorte) { return sorte_en_francais(sorte); }

std::string Nom_de_propriete_des_pertes(const std::string& cle) { return propriete_en_francais(cle); }
