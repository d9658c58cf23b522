#pragma once
// The structure of an XML or HTML file (or of any text file) drawn as a tree
// of text lines: every tag, text and comment is a line indented by its
// depth, optionally preceded by a small square box with a plus sign. A
// scanner of its own: lines cut at CR and LF, tokens cut at "<" and ">",
// levels opened by start tags and closed by end tags, without any check
// that they match.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/u_lecture.h"  // TResultat_import
#include "platform/base/types.h"  // TRect

class tcol_plan;
class node_tree_objet;

// One item of the tree.
class t_data {
 public:
  TRect rectangle{0, 0, 0, 0};  // not used
  std::string denomination;  // the token as read, brackets included
  std::vector<std::unique_ptr<t_data>> liste_descendante;
  // Items in the subtree, this one included.
  std::int32_t count_tout() const;
};

struct TOptions_xml {
  bool afficher_les_cases = true;
  bool cases_en_degrade = false;
  std::string typographie = "Arial";
  std::int32_t taille = 10;                            // points
  std::uint32_t couleur_des_cases = 0xFF0000;          // box fill
  std::uint32_t couleur_du_bord_des_cases = 0x000080;  // box outline
  std::uint32_t couleur_des_balises = 0xFF0000;
  std::uint32_t couleur_des_textes = 0;
  std::uint32_t couleur_des_commentaires = 0x00FF00;
};

// The options the XML import's option form keeps in the settings (section
// "Zizire N°15": the five colours, "font_xml_typo_name",
// "font_xml_typo_size" when numeric, "radio_xml" one of
// "xml_do_not_show_case", "xml_show_case", "xml_gradian"). Reading gives
// the defaults for what is absent; writing is the form's Ok.
TOptions_xml Lire_les_options_xml(std::int32_t taille_par_defaut = 10);
void Ecrire_les_options_xml(const TOptions_xml& options);

// Adds every item of the trees to the tree view, each as a child of its
// parent's entry (the roots at the top level), labelled with its text.
void parcours_tree_liste(const std::vector<std::unique_ptr<t_data>>& racines, node_tree_objet& vue);

// The tree of a text: roots in order (its lines, their tokens, the tree).
std::vector<std::unique_ptr<t_data>> Arbre_du_texte(const std::string& texte);
std::vector<std::string> decode_ligne_a_ligne(const std::string& texte);
std::vector<std::string> tokenize_ligne_a_ligne(const std::vector<std::string>& lignes);
std::vector<std::unique_ptr<t_data>> explore_ligne_a_ligne(std::vector<std::string>& jetons, bool xml);

// Reads the file and draws its tree into the drawing (its active layer).
// The roots come back for the caller's tree view.
TResultat_import read_an_xml_file(const std::string& fichier, tcol_plan& plan, const TOptions_xml& options,
                                  std::vector<std::unique_ptr<t_data>>* arbre = nullptr);
// The same from the text (`fichier` names it in a message).
TResultat_import Dessiner_l_arbre_xml(const std::string& texte, tcol_plan& plan, const TOptions_xml& options,
                                      std::vector<std::unique_ptr<t_data>>* arbre = nullptr,
                                      const std::string& fichier = "XML");
