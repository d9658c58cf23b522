// The document sections of the native text reader: guide lines and angular
// guide blocks (plain and remembered), the rules of points and colours, the
// page frames and the variable library; and the skipping of the element
// blocks whose readers are not part of the reader yet.

#include <cmath>      // M_PI
#include <numbers>
#include <stdexcept>  // invalid_argument

#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/col_rules.h"  // Tcol_rules, TUne_rules, TUne_Regle_pour_la_couleur
#include "framework/status_line.h"  // Unit_status
#include "model/guides.h"     // Tcollec_guide and its guides
#include "model/liste_variable.h"    // the document's library
#include "model/u_object.h"   // tindex

namespace {

// A decimal integer, blanks around it allowed; throws when it is none.
std::int32_t entier(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // Steps over one leading minus, so a lone "-" is refused along with the empty text. At most ten
  // digits go through, which stoll can hold; "3000000000" passes that test and is refused by the
  // range check.
  std::size_t d = (!t.empty() && t[0] == '-') ? 1 : 0;
  if (t.size() == d || t.size() - d > 10) throw std::invalid_argument(t);
  for (std::size_t i = d; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') throw std::invalid_argument(t);
  const long long v = std::stoll(t);
  if (v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument(t);
  return std::int32_t(v);
}

// Makes the list on first use and stores it through the reference, so later calls find it. Until
// then the pointer stays null, which colorer_le_dernier accepts.
Tcollec_guide* liste_memoire(Tcollec_guide*& g) {
  if (g == nullptr) g = new Tcollec_guide;
  return g;
}

// A colour line names no guide: it applies to the one at the end of the list, so it must be read
// before another guide is added there. With no list, an empty one or a last guide of another kind,
// nothing changes.
void colorer_le_dernier(Tcollec_guide* g) {
  if (g == nullptr || g->count() == 0) return;
  const std::int32_t c = extract_integer();
  node* dernier = g->at(g->count() - 1);
  if (auto* m = dynamic_cast<T_Mini_Guide*>(dernier)) m->color = std::uint32_t(c);
}

// "...=position,colour": false when the line has no "=" or no ",".
bool position_et_couleur(std::int32_t& pos, std::uint32_t& couleur) {
  // "Guide couleur vertical=120,255" gives position 120 and colour 255. A part that is not a
  // number makes entier throw instead of giving false, and lecture_d_une_ligne_de_guide lets that
  // exception pass to its caller.
  const std::size_t eq = ligne_courante.find('=');
  const std::size_t virgule = ligne_courante.find(',');
  if (eq == std::string::npos || virgule == std::string::npos || virgule < eq) return false;
  pos = entier(ligne_courante.substr(eq + 1, virgule - eq - 1));
  couleur = std::uint32_t(entier(ligne_courante.substr(virgule + 1)));
  return true;
}

// longueur_de_cle is the length of the key already matched (10 for "guide mini", 17 for "Memory
// mini guide"), so substr cannot start past the end of the line. The direction is compared with
// its case, unlike the key. A null list drops the guide.
void guide_mini(Tcollec_guide* verticaux, Tcollec_guide* horizontaux, std::size_t longueur_de_cle) {
  const std::string suite = ligne_courante.substr(longueur_de_cle);
  const T2DPOINT_lu p = decode_point();
  if (suite.rfind(" Vertical", 0) == 0) {
    if (verticaux) verticaux->insert(new T_Mini_Guide(p.x, p.y));
  } else if (suite.rfind(" Horizontal", 0) == 0) {
    if (horizontaux) horizontaux->insert(new T_Mini_Guide(p.x, p.y));
  }
}

// An angular guide block, its keys with or without "Memory ".
void guide_angulaire(Tlecture_ato& l, bool memoire) {
  const std::string p = memoire ? "Memory " : "";
  bool point_lu = false, angle_lu = false, couleur_lue = false;
  T2DPOINT_lu point;
  std::int32_t angle = 0, couleur = 0;
  // The keys may come in any order, and a repeated one replaces the earlier value. Nothing is
  // built inside the loop because the guide needs both its point and its angle; "*EOF" ends the
  // block just as "}" does.
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "}" || ligne_courante == "*EOF") break;
    if (line_contain(p + "plot")) {
      point = decode_point();
      point_lu = true;
    } else if (line_contain(p + "angle")) {
      angle = extract_integer();
      // An angle line without a usable number counts as no angle, even after a good one, and the
      // guide is then not built.
      angle_lu = angle != kPas_de_valeur;
    } else if (line_contain(p + "color")) {
      couleur = extract_integer();
      couleur_lue = true;
    }
  }
  Tcollec_guide* cible = memoire ? liste_memoire(guides_memoire_angulaires) : l.guides_angulaires;
  if (!point_lu || !angle_lu || cible == nullptr) return;
  // The file gives tenths of a degree and the guide takes radians: 450 / 1800 * pi is pi / 4, or
  // 45 degrees. Without the cast to double, the integer division would turn 450 into 0.
  auto* g = new T_Angle_Guide(point.x, point.y, double(angle) / 1800.0 * std::numbers::pi);
  if (couleur_lue) g->color = std::uint32_t(couleur);
  cible->insert(g);
}

}  // namespace

// True means that the key was recognised, not that a guide was added: a null list or missing
// values still give true. False leaves the line to the caller. Since line_contain compares only
// the start of the line, a "Memory ..." line cannot match a key without that word.
bool lecture_d_une_ligne_de_guide(Tlecture_ato& l) {
  if (line_contain("Memory Guide angulaire")) {
    guide_angulaire(l, true);
    return true;
  }
  // The two "Memory mini guide color" keys must be tested before "Memory mini guide", which starts
  // the same lines. The shorter key would take them, find neither " Vertical" nor " Horizontal"
  // behind it, and return true with the colour lost.
  if (line_contain("Memory mini guide color horizontal")) {
    colorer_le_dernier(guides_memoire_horizontaux);
    return true;
  }
  if (line_contain("Memory mini guide color vertical")) {
    colorer_le_dernier(guides_memoire_verticaux);
    return true;
  }
  if (line_contain("mini guide color vertical")) {
    colorer_le_dernier(l.guides_verticaux);
    return true;
  }
  if (line_contain("mini guide color horizontal")) {
    colorer_le_dernier(l.guides_horizontaux);
    return true;
  }
  if (line_contain("Memory mini guide")) {
    // The direction is tested here as well as in guide_mini, so that a remembered list is created
    // only for the direction the line names.
    const std::string suite = ligne_courante.substr(17);
    if (suite.rfind(" Vertical", 0) == 0)
      guide_mini(liste_memoire(guides_memoire_verticaux), nullptr, 17);
    else if (suite.rfind(" Horizontal", 0) == 0)
      guide_mini(nullptr, liste_memoire(guides_memoire_horizontaux), 17);
    return true;
  }
  if (line_contain("guide mini")) {
    guide_mini(l.guides_verticaux, l.guides_horizontaux, 10);
    return true;
  }
  std::int32_t pos = 0;
  std::uint32_t couleur = 0;
  if (line_contain("Guide couleur vertical") || line_contain("Guide invisible vertical")) {
    // An invisible guide goes into the same list as a coloured one, differing only in this flag,
    // and its line still needs a position and a colour.
    const bool visible = !line_contain("Guide invisible vertical");
    if (l.guides_verticaux && position_et_couleur(pos, couleur))
      l.guides_verticaux->insert(new T_Guide_couleur(pos, couleur, visible));
    return true;
  }
  if (line_contain("Memory Guide couleur horizontal")) {
    // The values are read first, so a line without "=" or "," does not leave an empty remembered
    // list behind.
    if (position_et_couleur(pos, couleur))
      liste_memoire(guides_memoire_horizontaux)->insert(new T_Guide_couleur(pos, couleur, true));
    return true;
  }
  if (line_contain("Memory Guide couleur vertical")) {
    if (position_et_couleur(pos, couleur))
      liste_memoire(guides_memoire_verticaux)->insert(new T_Guide_couleur(pos, couleur, true));
    return true;
  }
  if (line_contain("Guide couleur horizontal") || line_contain("Guide invisible horizontal")) {
    const bool visible = !line_contain("Guide invisible horizontal");
    if (l.guides_horizontaux && position_et_couleur(pos, couleur))
      l.guides_horizontaux->insert(new T_Guide_couleur(pos, couleur, visible));
    return true;
  }
  if (line_contain("Guide vertical")) {
    if (l.guides_verticaux) l.guides_verticaux->insert(new tindex(extract_coordinate()));
    return true;
  }
  if (line_contain("Guide horizontal")) {
    if (l.guides_horizontaux) l.guides_horizontaux->insert(new tindex(extract_coordinate()));
    return true;
  }
  if (line_contain("Guide angulaire")) {
    guide_angulaire(l, false);
    return true;
  }
  return false;
}

void Lecture_des_regles(Tlecture_ato& l) {
  if (l.regles) l.regles->DeleteAll();
  std::unique_ptr<TUne_lois_pour_tous> en_cours;
  // A dynamic_cast of a null pointer gives null, so this helper and the next also answer null when
  // no rule is open. A field line that comes before its rule, or belongs to the other kind, is
  // thus passed over.
  auto point = [&]() { return dynamic_cast<TUne_rules*>(en_cours.get()); };
  auto couleur = [&]() { return dynamic_cast<TUne_Regle_pour_la_couleur*>(en_cours.get()); };
  auto nom = [](std::string& champ) { champ = couper_a(decode_string(), 32); };
  while (l.index < l.lignes.size()) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EndRules" || ligne_courante == "*EOF") return;
    if (ligne_courante == "*Rules") {
      // After release the list has the rule and the reset below finds nothing to free; when there
      // is no list, that reset deletes the rule.
      if (en_cours && l.regles) l.regles->insert(en_cours.release());
      en_cours.reset();
    } else if (ligne_courante == "Color_name=Color_rules") {
      en_cours = std::make_unique<TUne_Regle_pour_la_couleur>();
    } else if (line_contain("pour_cette_element")) {
      if (couleur()) nom(couleur()->pour_cette_element);
    } else if (line_contain("avec_cette_element")) {
      if (couleur()) nom(couleur()->avec_cette_element);
    } else if (line_contain("une_couleur_de_contour")) {
      if (couleur()) couleur()->une_couleur_de_contour = std::uint32_t(extract_integer());
    } else if (line_contain("une_couleur_de_remplissage")) {
      if (couleur()) couleur()->une_couleur_de_remplissage = std::uint32_t(extract_integer());
    } else if (line_contain("Rule_name")) {
      // Assigning the new rule frees one that is still open, so a rule stays only if a "*Rules"
      // line is read before the next rule starts.
      en_cours = std::make_unique<TUne_rules>();
      nom(point()->pour_ce_point);
    } else if (TUne_rules* r = point()) {
      // The radio fields hold -1 for on and 0 for off. Only the value 1 turns them on; a missing
      // or unreadable number counts as off.
      if (line_contain("Rule_Applied")) nom(r->avec_ce_point);
      else if (line_contain("Rule_Position_relative")) r->radio_position_relative = extract_integer() == 1 ? -1 : 0;
      else if (line_contain("Rule_Position_angulaire")) r->radio_Position_angulary = extract_integer() == 1 ? -1 : 0;
      else if (line_contain("Rule_Position_between")) r->radio_Position_entre_deux = extract_integer() == 1 ? -1 : 0;
      else if (line_contain("Rule_Numeric_x")) r->edit_numeric_x = extract_coordinate();
      else if (line_contain("Rule_Numeric_y")) r->edit_numeric_y = extract_coordinate();
      else if (line_contain("Rule_Distance")) r->distance = extract_coordinate();
      else if (line_contain("Rule_Rotation")) r->rotation = extract_integer();
      else if (line_contain("Rule_From_plot")) nom(r->entre_ce_point);
      else if (line_contain("Rule_With_plot")) nom(r->et_ce_point);
      else if (line_contain("Rule_Second_Rotation")) r->deuxieme_rotation = extract_integer();
      else if (line_contain("Rule_Inverted=")) r->inversion_positive = extract_integer() == 1;
    }
  }
}

IMPATO Lecture_des_cadres(Tlecture_ato& l) {
  // A reference to the shared view state, not a copy: the values read before "*EOF" or an
  // exception stay in place even though the result reports a failure.
  Tcadres_de_page& c = etat_de_vue_lu.document.cadres;
  try {
    while (true) {
      lire_ligne_courante(l);
      if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
      if (line_contain("*Frame_end")) return IMPATO_frame_correct;
      if (line_contain("*Frame_number_x")) c.number_x = extract_integer();
      else if (line_contain("*Frame_number_y")) c.number_y = extract_integer();
      else if (line_contain("*Frame_gutter")) c.gutter = extract_coordinate();
      else if (line_contain("*Frame_below")) c.below = extract_integer() == 1;
      else if (line_contain("*Frame_color_frame")) c.color_frame = COLORREF(extract_integer());
      else if (line_contain("*Frame_color_gutter")) c.color_gutter = COLORREF(extract_integer());
      else if (line_contain("*Frame_border_left")) c.border_left = extract_coordinate();
      else if (line_contain("*Frame_border_top")) c.border_top = extract_coordinate();
      else if (line_contain("*Frame_border_right")) c.border_right = extract_coordinate();
      else if (line_contain("*Frame_border_bottom")) c.border_bottom = extract_coordinate();
      else if (line_contain("*Frame_magnetic")) c.magnetic = extract_integer() == 1;
      else if (line_contain("*Frame_sensibility")) c.sensibility = extract_integer();
    }
  } catch (...) {
    return IMPATO_error_in_file;
  }
}

// The document's library of typed variables. A line that cannot be taken
// is left out and listed (variables_refusees_lues, and the status line once
// the section ends); the other variables are kept. The indices that follow
// a refused variable, and the colour and picture lines of a refused index,
// belong to nothing and are passed over with it.
IMPATO lecture_dictionnaire(Tlecture_ato& l) {
  if (l.variables != nullptr) l.variables->DeleteAll();
  // Both pointers are borrowed, since an accepted variable is handed to l.variables and an index
  // to its variable. Null means that the lines that follow have nothing to attach to.
  TD_Var_base* variable = nullptr;
  TD_Indice* indice = nullptr;
  bool ignorer_les_indices = false;  // the current variable was refused
  bool ignorer_l_indice = false;     // the current index was refused
  auto refuser = [&l]() {
    variables_refusees_lues.push_back(std::to_string(l.index) + ": " + ligne_courante);
  };
  // The text between the first and the last double quote: a name is
  // written as it stands, quotes included.
  auto entre_guillemets = []() {
    // The line String="a "b" c" gives the name a "b" c. With no quote, or a single one, the name
    // is empty.
    const auto a = ligne_courante.find('"');
    const auto b = ligne_courante.rfind('"');
    if (a == std::string::npos || b == a) return std::string();
    return ligne_courante.substr(a + 1, b - a - 1);
  };
  // Makes v the current variable and clears the index and both refusal flags, so nothing from the
  // variable before it carries over. Without a list v is deleted, and variable goes back to null
  // so that later index lines cannot reach freed memory.
  auto nouvelle = [&](TD_Var_base* v) {
    variable = v;
    indice = nullptr;
    ignorer_les_indices = false;
    ignorer_l_indice = false;
    if (l.variables != nullptr) l.variables->insert(v);
    else delete v;
    if (l.variables == nullptr) variable = nullptr;
  };
  auto signaler = []() {
    if (variables_refusees_lues.empty()) return;
    Unit_status::Show_a_message_court("Variables : ligne " + variables_refusees_lues.front() + " ignorée", 255, 0);
  };
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") {
      signaler();
      return IMPATO_end_of_file_premature;
    }
    if (ligne_courante == "}") {
      signaler();
      return IMPATO_Dico;
    }
    if (line_contain("String")) nouvelle(new TD_Var_libelle(entre_guillemets()));
    else if (line_contain("Numeric=")) nouvelle(new TD_Var_numerique(entre_guillemets()));
    else if (line_contain("Date=")) nouvelle(new TD_Var_Date(entre_guillemets()));
    else if (line_contain("libeler")) {
      // Cleared before the line can be skipped or refused; otherwise the colour and picture lines
      // after a refused index would land on the index before it.
      indice = nullptr;
      ignorer_l_indice = false;
      if (ignorer_les_indices) continue;
      const std::string nom = entre_guillemets();
      // Only the index names of a date variable are checked. A refused one leaves the variable and
      // its other indices in place.
      if (dynamic_cast<TD_Var_Date*>(variable) != nullptr && !Indice_de_date_valide(nom)) {
        refuser();
        ignorer_l_indice = true;
        continue;
      }
      if (variable != nullptr) {
        indice = new TD_Indice(nom, 0);
        variable->insert(indice);
      }
    } else if (line_contain("color")) {
      if (ignorer_les_indices || ignorer_l_indice) continue;
      const std::int32_t c = extract_integer();
      // An unreadable colour is listed and the index keeps the one it had. A readable colour with
      // no index to take it is passed over unlisted.
      if (c == kPas_de_valeur) refuser();
      else if (indice != nullptr) indice->couleur = std::uint32_t(c);
    } else if (line_contain("Texture")) {
      if (ignorer_les_indices || ignorer_l_indice || indice == nullptr) continue;
      // A picture path read from a drawing is only ever read from.
      indice->Prendre_le_fichier(decode_string());
    } else if (line_contain("Integer")) {
      // For a variable that is not numeric the cast gives null, and the line is passed over
      // without being listed.
      if (auto* n = dynamic_cast<TD_Var_numerique*>(variable); n != nullptr && !ignorer_les_indices) {
        const std::int32_t v = extract_integer();
        if (v == kPas_de_valeur) refuser();
        else n->Rec_Numerique.format_entier = v;
      }
    } else if (line_contain("Decimal")) {
      if (auto* n = dynamic_cast<TD_Var_numerique*>(variable); n != nullptr && !ignorer_les_indices) {
        const std::int32_t v = extract_integer();
        if (v == kPas_de_valeur) refuser();
        else n->Rec_Numerique.format_decimal = v;
      }
    } else {
      // A variable of a kind this program does not know: it and its
      // indices are left out.
      refuser();
      // A double quote marks the line as a declaration: Foo="x" ends the current variable, and
      // index lines are ignored until the next known kind. A line such as Foo=3 is only listed,
      // and the current variable stays open.
      if (ligne_courante.find('"') != std::string::npos) {
        variable = nullptr;
        indice = nullptr;
        ignorer_les_indices = true;
      }
    }
  }
}

// ---- element blocks without their reader -----------------------------------------------------

namespace {

bool ouvre_un_groupe(const std::string& t) {
  return t == "group{" || t == "index{" || t == "symhorizontal{" || t == "symvertical{" || t == "inter{" ||
         t == "grid{";
}
bool ferme_un_groupe(const std::string& t) {
  return t == "}grid" || t == "}group" || t == "}index" || t == "}symvertical" || t == "}symhorizontal" ||
         t == "}inter";
}

// Style blocks inside an element: their own end line, which the element's
// "}" test must never see.
const char* fin_d_un_bloc_de_style() {
  // These keys are compared as line starts, so "gradiant type=circle" also covers "gradiant
  // type=circle_strobo".
  static const char* const cles[] = {"gradiant type=circle", "gradiant type=parallele", "gradiant type=square",
                                     "gradiant type=two_plot", "Line Gradian on", "Style ligne on", "Shadow on", "Mirror on",
                                     "Relief on",      "Ray on",          "Projection on",  "Light on",  "Hatching on",
                                     "Border on",      "Variables"};
  if (line_contain("deform")) return "}deform";
  if (ligne_courante == "Elements:") return ":end";
  for (const char* c : cles)
    if (line_contain(c)) return "}";
  return nullptr;
}

}  // namespace

IMPATO sauter_un_bloc_d_element(Tlecture_ato& l, const std::string& ouverture) {
  if (ouvre_un_groupe(ouverture)) {
    // Members up to the group's closer; a member block is skipped whole.
    while (true) {
      lire_ligne_courante(l);
      if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
      // The closer is not compared with the opening line. An inner group is skipped whole by the
      // recursive call, its closer included, so a closer met here ends this group.
      if (ferme_un_groupe(ligne_courante)) return IMPATO_Ok;
      // The empty test must come first, as back() needs a character. A line starting with "Mov{"
      // is passed like a plain line, not skipped as a block.
      if (!ligne_courante.empty() && ligne_courante.back() == '{' && ligne_courante.rfind("Mov{", 0) != 0) {
        // A copy, because the parameter is a reference and the call overwrites ligne_courante with
        // each line it reads.
        const std::string membre = ligne_courante;
        if (sauter_un_bloc_d_element(l, membre) != IMPATO_Ok) return IMPATO_end_of_file_premature;
      }
    }
  }
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") return IMPATO_Ok;
    // With "Shadow on", its fields, "}" and "}", the first brace ends the shadow and the second
    // the element. Without this inner loop the first would end the element, and the caller would
    // go on in the middle of it.
    if (const char* fin = fin_d_un_bloc_de_style()) {
      const bool prefixe = std::string(fin) == "}deform";
      while (true) {
        lire_ligne_courante(l);
        if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
        // The end of a deform block is matched by its start and without regard to case; the other
        // ends must be the whole line, exactly.
        if (prefixe ? line_contain(fin) : ligne_courante == fin)
          break;
      }
    }
  }
}
