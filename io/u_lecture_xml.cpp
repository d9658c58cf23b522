#include "io/u_lecture_xml.h"

#include <algorithm>  // max
#include <cstring>    // strncpy

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_two_trans.h"  // progress_services: the console's progress bar
#include "foundation/uregedit.h"     // the settings
#include "model/garde_des_outils.h"  // Sans_le_degrade_courant
#include "model/col_plan.h"
#include "model/deformations.h"  // node_tree_objet
#include "model/font_ob2.h"  // ligneNode
#include "model/index_color.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "platform/gdi/gdi.h"

std::int32_t t_data::count_tout() const {
  std::int32_t n = 1;
  for (const auto& d : liste_descendante) n += d->count_tout();
  return n;
}

namespace {

constexpr const char* kSection = "Zizire N°15";

}  // namespace

TOptions_xml Lire_les_options_xml(std::int32_t taille_par_defaut) {
  TOptions_xml o;
  auto couleur = [](const char* cle, std::uint32_t defaut) {
    return std::uint32_t(RegGetPrivateProfileInt(kSection, cle, std::int32_t(defaut)));
  };
  o.couleur_des_cases = couleur("color_balise_the_filling", 0xFF0000);
  o.couleur_du_bord_des_cases = couleur("color_balise_the_border", 0x000080);
  o.couleur_des_balises = couleur("color_libeller_indent", 0xFF0000);
  o.couleur_des_textes = couleur("color_libeller_string", 0);
  o.couleur_des_commentaires = couleur("color_comment_string", 0x00FF00);
  char texte[256] = {};
  RegGetPrivateProfileString(kSection, "font_xml_typo_name", "Arial", texte, sizeof texte);
  o.typographie = texte;
  o.taille = RegGetPrivateProfileInt(kSection, "font_xml_typo_size", taille_par_defaut);
  RegGetPrivateProfileString(kSection, "radio_xml", "xml_show_case", texte, sizeof texte);
  const std::string radio = texte;
  o.afficher_les_cases = radio != "xml_do_not_show_case";
  o.cases_en_degrade = radio == "xml_gradian";
  return o;
}

void Ecrire_les_options_xml(const TOptions_xml& o) {
  RegWritePrivateProfileInt(kSection, "color_balise_the_filling", std::int32_t(o.couleur_des_cases));
  RegWritePrivateProfileInt(kSection, "color_balise_the_border", std::int32_t(o.couleur_du_bord_des_cases));
  RegWritePrivateProfileInt(kSection, "color_libeller_indent", std::int32_t(o.couleur_des_balises));
  RegWritePrivateProfileInt(kSection, "color_libeller_string", std::int32_t(o.couleur_des_textes));
  RegWritePrivateProfileInt(kSection, "color_comment_string", std::int32_t(o.couleur_des_commentaires));
  RegWritePrivateProfileString(kSection, "font_xml_typo_name", o.typographie.c_str());
  RegWritePrivateProfileInt(kSection, "font_xml_typo_size", o.taille);
  RegWritePrivateProfileString(kSection, "radio_xml",
                               !o.afficher_les_cases ? "xml_do_not_show_case"
                               : o.cases_en_degrade  ? "xml_gradian"
                                                     : "xml_show_case");
}

namespace {

using Liste = std::vector<std::unique_ptr<t_data>>;

constexpr std::int32_t kNoeuds_dessines_maximum = 5000;

std::unique_ptr<t_data> item(std::string texte) {
  auto d = std::make_unique<t_data>();
  d->denomination = std::move(texte);
  return d;
}

class Dessin {
 public:
  Dessin(tcol_plan& plan, const TOptions_xml& o) : plan_(plan), o_(o) {
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_) {
      SetMapMode(dc_, MM_TWIPS);
      LOGFONTA lf{};
      lf.lfHeight = -std::int32_t(pas_round(o.taille * 0.3759 / 25.4 * 1440));
      std::strncpy(lf.lfFaceName, o.typographie.c_str(), sizeof lf.lfFaceName - 1);
      police_ = CreateFontIndirectA(&lf);
      if (police_) avant_ = SelectObject(dc_, police_);
    }
    const SIZE s = mesurer("Abcd");
    W_ = s.cx;
    H_ = s.cy;
  }
  ~Dessin() {
    if (dc_ && police_) SelectObject(dc_, avant_);
    if (police_) DeleteObject(police_);
    if (dc_) DeleteDC(dc_);
  }

  void insertion_collection(const t_data& d);
  std::int32_t formes = 0;
  std::int32_t total = 0;  // the nodes of the tree, for the console's bar
  bool coupe = false;  // nodes past the bound were not drawn
  TBudget_de_lecture budget;

 private:
  SIZE mesurer(const std::string& t) const {
    SIZE s{0, 0};
    if (dc_) GetTextExtentPoint32A(dc_, t.c_str(), int(std::min<std::size_t>(t.size(), 1 << 20)), &s);
    return s;
  }
  void inserer(tforme_color* f, std::int64_t caracteres = 0) {
    // Each shape drawn counts against the budget of the reading, a text
    // with its characters; past it nothing more is drawn.
    if (!budget.Payer_un_texte(caracteres)) {
      delete f;
      coupe = true;
      return;
    }
    f->calcul();
    plan_.Insert(f);
    ++formes;
  }

  tcol_plan& plan_;
  const TOptions_xml& o_;
  HDC dc_ = nullptr;
  HFONT police_ = nullptr;
  HGDIOBJ avant_ = nullptr;
  std::int32_t W_ = 0, H_ = 0;
  std::int32_t x_ = 0, y_ = 0, plus_large_ = 0, plus_grand_x_ = 0;
  std::int32_t dessines_ = 0;
};

void Dessin::insertion_collection(const t_data& d) {
  // Each node is up to four shapes: a hostile file of small tags would
  // otherwise ask for millions of them. The tree view still lists them all.
  if (dessines_ >= kNoeuds_dessines_maximum || budget.Epuise()) {
    coupe = true;
    return;
  }
  ++dessines_;
  // The console's progress bar, while it shows, follows the nodes drawn.
  if (progress_services.console_bar_visible && progress_services.set_console_bar &&
      progress_services.console_bar_visible())
    progress_services.set_console_bar(0, total, dessines_);
  const std::string& t = d.denomination;
  const bool balise = !t.empty() && t[0] == '<';
  const bool commentaire = t.rfind("<!", 0) == 0;
  const std::uint32_t couleur =
      commentaire ? o_.couleur_des_commentaires : !balise ? o_.couleur_des_textes : o_.couleur_des_balises;
  const std::int32_t h2 = H_ / 2, h4 = H_ / 4;
  if (o_.afficher_les_cases && balise && t.rfind("</", 0) != 0 && !commentaire) {
    auto* c = new Tforme_dessin(x_ + h4 + 4, y_ + h4 + 16);
    c->elements->insert(new ligneNode(h2, 0));
    c->elements->insert(new ligneNode(h2, h2));
    c->elements->insert(new ligneNode(0, h2));
    c->elements->insert(new ligneNode(0, 0));
    Add_poly(c);
    c->couleur_pinceau = o_.couleur_du_bord_des_cases;
    c->brush1.lbColor = o_.couleur_des_cases;
    if (o_.cases_en_degrade) {
      c->degrader.degrader = degra_circulaire;
      c->degrader.pas = 1;
      c->degrader.centrex = c->degrader.centrey = 50;
      if (!c->col_degra) c->col_degra = std::make_unique<T_Col_point_couleur>();
      c->col_degra->Freeall();
      c->col_degra->insert(new T_index_color(0, o_.couleur_des_cases, true));
      c->col_degra->insert(new T_index_color(1000, 0xFFFFFF, true));
    }
    inserer(c);
    auto* a = new Tforme_dessin(x_ + h4 + 8, y_ + h2 + 16);
    a->elements->insert(new ligneNode(h2 - 8, 0));
    a->couleur_pinceau = 0xFFFFFF;
    inserer(a);
    auto* b = new Tforme_dessin(x_ + h2 + 4, y_ + h4 + 20);
    b->elements->insert(new ligneNode(0, h2 - 8));
    b->couleur_pinceau = 0xFFFFFF;
    inserer(b);
  }
  inserer(new tforme_ligne(x_ + (o_.afficher_les_cases ? H_ + 6 : 0), y_, 0, t, o_.typographie, o_.taille, false,
                           false, false, false, couleur),
          std::int64_t(t.size()));
  x_ += W_;
  y_ += H_;
  for (const auto& e : d.liste_descendante) insertion_collection(*e);
  x_ -= W_;
  plus_large_ = std::max(plus_large_, std::int32_t(pas_round(mesurer(t).cx * 1.2)));
  plus_grand_x_ = std::max(plus_grand_x_, x_);
  if (y_ > 15840) {
    x_ = plus_large_ + plus_grand_x_ + 720;
    y_ = 0;
    plus_large_ = plus_grand_x_ = 0;
  }
}

}  // namespace

namespace {

void ajouter_a_la_vue(const Liste& items, node_tree_objet& vue, node_tree::entry parent) {
  for (const auto& d : items) {
    const node_tree::entry e = vue.AddChild(parent, d->denomination);
    ajouter_a_la_vue(d->liste_descendante, vue, e);
  }
}

}  // namespace

void parcours_tree_liste(const Liste& racines, node_tree_objet& vue) { ajouter_a_la_vue(racines, vue, nullptr); }

// The lines of the text, cut at CR and LF, tabs dropped, empty ones left
// out.
std::vector<std::string> decode_ligne_a_ligne(const std::string& texte) {
  std::vector<std::string> lignes;
  Pour_chaque_ligne(texte, [&](std::string_view l) {
    std::string ligne;
    for (const char c : l)
      if (c != '\t') ligne += c;
    if (!ligne.empty()) lignes.push_back(std::move(ligne));
  });
  return lignes;
}

// The tokens of the lines: ">" ends one (and belongs to it), "<" starts
// one, what is left at a line's end is one.
std::vector<std::string> tokenize_ligne_a_ligne(const std::vector<std::string>& lignes) {
  std::vector<std::string> jetons;
  for (const std::string& ligne : lignes) {
    std::string j;
    for (const char c : ligne) {
      if (c == '<') {
        if (!j.empty()) jetons.push_back(j);
        j = "<";
      } else if (c == '>') {
        j += c;
        jetons.push_back(j);
        j.clear();
      } else {
        j += c;
      }
    }
    if (!j.empty()) jetons.push_back(j);
  }
  return jetons;
}

// The tree of the tokens: plain text is a flat list; in XML a start tag
// opens a level, its end tag closes it and is drawn at the start tag's level.
// The tree is drawn, listed and freed by recursion, so its depth is
// bounded: past 1,000 open elements a start tag stays at the deepest level
// (a hostile file of 20,000 nested tags overflowed the stack).
constexpr std::size_t kProfondeur_maximale = 1000;
Liste explore_ligne_a_ligne(std::vector<std::string>& jetons, bool xml) {
  Liste racines;
  std::vector<Liste*> pile;  // the open elements: the list each one's children go to
  Liste* courante = &racines;
  for (std::string& j : jetons) {
    if (!xml) {
      racines.push_back(item(std::move(j)));
    } else if (j.find("</") != std::string::npos) {
      if (!pile.empty()) {
        courante = pile.back();
        pile.pop_back();
      }
      courante->push_back(item(std::move(j)));
    } else if (j.find("<!") != std::string::npos) {
      courante->push_back(item(std::move(j)));
    } else if (j.find('<') != std::string::npos) {
      const bool vide = j.find("/>") != std::string::npos;
      courante->push_back(item(std::move(j)));
      if (!vide && pile.size() < kProfondeur_maximale) {
        pile.push_back(courante);
        courante = &courante->back()->liste_descendante;
      }
    } else {
      courante->push_back(item(std::move(j)));
    }
  }
  return racines;
}

Liste Arbre_du_texte(const std::string& texte) {
  const bool xml = texte.find("xml") != std::string::npos || texte.find("XML") != std::string::npos ||
                   texte.find("html") != std::string::npos || texte.find("HTML") != std::string::npos;
  std::vector<std::string> jetons = tokenize_ligne_a_ligne(decode_ligne_a_ligne(texte));
  return explore_ligne_a_ligne(jetons, xml);
}

namespace {

// Every root drawn from (0, 0) down, in columns; false when the bound on
// the drawn nodes was reached.
bool insertion_collection_dans_col_plan(const Liste& racines, tcol_plan& plan, const TOptions_xml& options,
                                        std::int32_t& formes, bool& au_budget) {
  Dessin d(plan, options);
  for (const auto& e : racines) d.total += e->count_tout();
  for (const auto& e : racines) d.insertion_collection(*e);
  formes = d.formes;
  au_budget = d.budget.Epuise();
  return !d.coupe;
}

}  // namespace

TResultat_import Dessiner_l_arbre_xml(const std::string& texte, tcol_plan& plan, const TOptions_xml& options,
                                      Liste* arbre, const std::string& fichier) {
  // The tree has the form's colours, and a gradient only in the boxes
  // that option asks for: never the current gradient.
  const Sans_le_degrade_courant sans_le_degrade_courant;
  TResultat_import r;
  r.lu = true;
  Liste racines = Arbre_du_texte(texte);
  bool au_budget = false;
  if (!insertion_collection_dans_col_plan(racines, plan, options, r.elements, au_budget))
    r.message = au_budget ? TBudget_de_lecture().Message(fichier, "formes et textes de l'arbre")
                          : "Seuls les " + std::to_string(kNoeuds_dessines_maximum) +
                                " premiers nœuds de l'arbre sont dessinés";
  if (arbre) *arbre = std::move(racines);
  return r;
}

TResultat_import read_an_xml_file(const std::string& fichier, tcol_plan& plan, const TOptions_xml& options,
                                  Liste* arbre) {
  std::string texte;
  if (std::string raison; !Lire_le_fichier_entier(fichier, texte, &raison)) {
    TResultat_import r;
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  return Dessiner_l_arbre_xml(texte, plan, options, arbre, fichier);
}
