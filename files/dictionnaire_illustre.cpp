// The illustration dictionary's word list, related words, catalogue lookup,
// illustration loading and catalogue re-save.

#include "files/dictionnaire_illustre.h"
#include "foundation/echec_signale.h"  // Afficher_un_echec, Message_d_ecriture_echouee

#include <algorithm>  // stable_sort

#include "files/collection_text.h"     // Lire_le_texte_du_dico
#include "foundation/trec_pref.h"      // trec_pref
#include "foundation/wutil_files.h"    // file_existe
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/status_line.h"     // Show_a_message_court
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"              // Tcollec_guide
#include "platform/system/paths.h"     // to_linux_path
#include "platform/win/win.h"          // SetCursor
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"  // redessiner_la_palette

namespace {

// The lines of a dictionary file; empty when it is missing.
std::vector<std::string> lignes_du_fichier(const std::string& fichier) {
  // Splits at CR, LF or CRLF and keeps blank lines as empty entries: "a\r\n\r\nb" gives "a", ""
  // and "b". The loop stops once debut reaches the end, so a final line break adds no empty entry.
  std::vector<std::string> lignes;
  std::string texte;
  if (!Lire_le_texte_du_dico(fichier, texte)) return lignes;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find_first_of("\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    lignes.push_back(texte.substr(debut, fin - debut));
    // CRLF counts as one break: fin moves onto the LF, so debut starts after both. Without this
    // step each CRLF would leave an empty line behind it.
    if (fin < texte.size() && texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n') ++fin;
    debut = fin + 1;
  }
  return lignes;
}

void sans_blancs_a_droite(std::string& s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
}
void sans_blancs_a_gauche(std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  s.erase(0, i);
}

}  // namespace

std::string dico_minuscules(const std::string& texte) {
  std::string s = texte;
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

int Methode_de_trie_de_deux_elements(const T_element_du_dictionnaire& a, const T_element_du_dictionnaire& b) {
  // std::string compares its chars as unsigned bytes.
  return a.nom.compare(b.nom);
}

bool nom_avant_le_egal(const std::string& ligne, std::string& nom) {
  // The first "=" decides, so a later one stays in the rest of the line. Without any "=", nom
  // keeps what the caller had in it. Leading blanks are kept; a caller that minds them trims them
  // itself.
  const std::size_t egal = ligne.find('=');
  if (egal == std::string::npos) return false;
  // The blanks before "=" are trimmed rather than one character cut, so that
  // "chat= (" names "chat" as "chat = (" does.
  nom = ligne.substr(0, egal);
  sans_blancs_a_droite(nom);
  return true;
}

bool Charger_une_illustration(const std::string& fichier, std::unique_ptr<tcol_plan>& plan, TCalque*& calque) {
  plan = std::make_unique<tcol_plan>();
  // Emptying the list first makes the layer added next the only one, which is what index_actif = 0
  // refers to.
  plan->list_calque->Clear();
  calque = new TCalque("?");
  plan->list_calque->Add(calque);
  plan->index_actif = 0;
  Tcollec_guide v, h, a;
  // The preference is global, so it is saved here and put back after the read, whether or not the
  // read succeeded. Any nonzero value comes back as -1.
  const LongBool garde = trec_pref.bool_actualiser_les_panneau_pendant_la_lecture;
  trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = 0;
  // The console's bar says the illustration is being read, as for a drawing opened.
  const bool lu =
      Lire_un_dessin(fichier, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, false, true}).reussi;
  trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = garde ? -1 : 0;
  return lu;
}

// ---- the full-screen data -----------------------------------------------------------

Tdonnees_du_dictionnaire::Tdonnees_du_dictionnaire(std::string dossier) : dossier_du_programme(std::move(dossier)) {}
// Defined here and not in the header, because destroying the unique_ptr<tcol_plan> elements needs
// the full type, which the header only declares forward.
Tdonnees_du_dictionnaire::~Tdonnees_du_dictionnaire() = default;

// Relation entries share the list with the words and derive from the same class, so only the
// dynamic_cast tells them apart: 300 words followed by 4 relations count as 300.
std::int32_t Tdonnees_du_dictionnaire::nombre_de_mots() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < collection_du_dictionnaire.count(); ++i)
    if (dynamic_cast<T_relation_du_dictionnaire*>(element(i)) == nullptr) ++n;
  return n;
}

void Tdonnees_du_dictionnaire::lire_le_dictionnaire() {
  // Emptied before the file is looked for, so a missing dictionary leaves an empty list and not
  // the previous words. The relation entries go too.
  collection_du_dictionnaire.DeleteAll();
  const std::string fichier = fichier_du_dictionnaire();
  if (!file_existe(fichier)) {
    Unit_status::Show_a_message_court("Dictionnaire introuvable : " + fichier + ".", RGB(0, 0, 0), 0);
    return;
  }
  std::vector<T_element_du_dictionnaire*> mots;
  for (const std::string& ligne : lignes_du_fichier(fichier)) {
    std::string nom;
    if (nom_avant_le_egal(ligne, nom)) mots.push_back(new T_element_du_dictionnaire(nom));
  }
  // Sorted in the vector before the insertion, since the list takes the entries in the order they
  // are given. The sort is stable: words with the same name keep their order in the file.
  std::stable_sort(mots.begin(), mots.end(), [](auto* a, auto* b) { return Methode_de_trie_de_deux_elements(*a, *b) < 0; });
  for (auto* m : mots) collection_du_dictionnaire.insert(m);
  Unit_status::Show_a_message_court("Lecture de " + std::to_string(mots.size()) + " mots.", RGB(0, 0, 0), 0);
}

// Keeps the raw lines of the file lire_le_dictionnaire takes its words from.
// Rechercher_les_relations_without_case searches only these lines, so it finds nothing until this
// has run.
void Tdonnees_du_dictionnaire::Memoriser_les_relations() { Liste_des_relations = lignes_du_fichier(fichier_du_dictionnaire()); }

// Lecture_du_fichier_pour_ce_mot_without_case searches this copy and does not read the catalogue
// again, so this must run first, and again for a changed catalogue to be seen.
void Tdonnees_du_dictionnaire::lire_les_association() { List_association = lignes_du_fichier(fichier_des_associations()); }

void Tdonnees_du_dictionnaire::Hommettre_les_relations() {
  bool retire = false;
  // Goes from the end down, so removing entry i does not shift the entries still to be visited.
  for (std::int32_t i = collection_du_dictionnaire.count() - 1; i >= 0; --i)
    if (dynamic_cast<T_relation_du_dictionnaire*>(element(i)) != nullptr) {
      collection_du_dictionnaire.atfree(i);
      retire = true;
    }
  if (retire && invalider) invalider();
}

void Tdonnees_du_dictionnaire::Rechercher_les_relations_without_case(const std::string& mot) {
  // The relations of the previous word go first, so a word without a matching line ends with none
  // listed.
  Hommettre_les_relations();
  const std::string cherche = dico_minuscules(mot);
  for (const std::string& ligne : Liste_des_relations) {
    std::string nom;
    if (!nom_avant_le_egal(ligne, nom) || dico_minuscules(nom) != cherche) continue;
    // The related words follow "=" and the opening parenthesis.
    std::size_t p = ligne.find('=') + 1;
    while (p < ligne.size() && (ligne[p] == ' ' || ligne[p] == '\t')) ++p;
    if (p < ligne.size() && ligne[p] == '(') ++p;
    bool vu = false;
    for (;;) {
      // Each word is closed by its ";". In "chat = ( chien; souris; );" the first two give "chien"
      // and "souris"; the third ends the line and stops the loop, so ")" is not taken for a word.
      // If blanks follow that last ";", the loop goes on and the test on ")" below drops it.
      const std::size_t pv = ligne.find(';', p);
      if (pv == std::string::npos) break;
      if (pv + 1 == ligne.size()) break;
      std::string relie = ligne.substr(p, pv - p);
      sans_blancs_a_gauche(relie);
      sans_blancs_a_droite(relie);
      vu = true;
      if (!relie.empty() && relie != ")") collection_du_dictionnaire.insert(new T_relation_du_dictionnaire(relie));
      p = pv + 1;
    }
    if (vu && invalider) invalider();
    return;  // the first matching line only
  }
}

void Tdonnees_du_dictionnaire::Lecture_du_fichier_pour_ce_mot_without_case(const std::string& mot) {
  HCURSOR avant = setcursor_wait();
  // The ";" closes the word, so "chat" does not match a line that only holds "chaton;".
  const std::string motif = dico_minuscules(mot) + ";";
  autoriser_copier = false;
  une_collection_ouverte.clear();
  une_collection_nom_fichier.clear();
  // Both pointed into the drawings just destroyed by the clear above. They stay null when no
  // illustration can be read.
  un_calque = nullptr;
  acol_des_plans = nullptr;
  for (const std::string& ligne : List_association) {
    const std::string plie = dico_minuscules(ligne);
    std::string chemin;
    if (plie.find(motif) == std::string::npos || !nom_avant_le_egal(plie, chemin)) continue;
    // "dico\vuk" is put in front again further down, so a path that already names it loses it
    // here: "\vuk\animaux\chat_noir.ato" becomes "\animaux\chat_noir.ato", then
    // "dico\vuk\animaux\chat noir.ato" once the underscore is turned into a space.
    if (chemin.find("\\vuk") != std::string::npos) chemin.erase(0, std::min<std::size_t>(4, chemin.size()));
    const std::size_t barre = chemin.find('\\');
    if (barre == std::string::npos) continue;  // no path: nothing to read
    chemin.erase(0, barre);
    std::string propre;
    for (char c : chemin) {
      // Blanks in the catalogue's path are only layout and are dropped; a space that belongs to
      // the file name is written "_" there.
      if (c == ' ' || c == '\t') continue;
      propre += c == '_' ? ' ' : c;
    }
    // Painted in the window's corner and handed to the program it opens in: the real path.
    pc_nom_fichier_ato = platform::to_linux_path(dossier_du_programme + "dico\\vuk" + propre);
    if (!file_existe(pc_nom_fichier_ato)) continue;
    std::unique_ptr<tcol_plan> plan;
    TCalque* calque = nullptr;
    if (!Charger_une_illustration(pc_nom_fichier_ato, plan, calque)) {
      // An unreadable drawing is left out rather than shown empty.
      Unit_status::Show_a_message_court("Illustration illisible : " + pc_nom_fichier_ato, RGB(0, 0, 0), 0);
      continue;
    }
    if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
    // Plain pointers to the last drawing read. They stay valid after the move below, which hands
    // over the ownership without moving the drawing itself; the next search's clear ends them.
    un_calque = calque;
    acol_des_plans = plan.get();
    une_collection_ouverte.push_back(std::move(plan));
    // Added together with the drawing, so the same index gives a drawing and its file name.
    une_collection_nom_fichier.push_back(pc_nom_fichier_ato);
    bool_lecture_ok = true;
  }
  if (invalider) invalider();
  SetCursor(avant);
}

void convertir_les_rezuzari_en_condenser(TDisque_window& w, const std::string& dossier_du_programme) {
  const std::string catalogue = dossier_du_programme + "dico\\file_dico.txt";
  if (!file_existe(catalogue)) return;
  for (const std::string& ligne : lignes_du_fichier(catalogue)) {
    std::string chemin;
    if (!nom_avant_le_egal(ligne, chemin)) continue;
    sans_blancs_a_gauche(chemin);
    // Paths holding "\ato" start from "dico", the others from "dico\vuk": "\ato\chat.ato" gives
    // "dico\ato\chat.ato", and "\chien.ato" gives "dico\vuk\chien.ato".
    const std::string dossier =
        dossier_du_programme + (chemin.find("\\ato") != std::string::npos ? "dico" : "dico\\vuk");
    // The drawing keeps its own name in its lines: this system's real path.
    const std::string fichier = platform::to_linux_path(dossier + chemin);
    if (!file_existe(fichier)) continue;
    auto plan = std::make_unique<tcol_plan>();
    plan->list_calque->Clear();
    auto* calque = new TCalque("?");
    plan->list_calque->Add(calque);
    plan->index_actif = 0;
    // Unlike in Charger_une_illustration, the guides read are needed afterwards: args points to
    // them, so they must live until the drawing is written.
    Tcollec_guide v, h, a;
    if (!Lire_un_dessin(fichier, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, false, true}).reussi)
      continue;  // left as it is
    TArguments_export_ato args = w.Arguments_d_ecriture(fichier);
    args.guides_verticaux = &v;
    args.guides_horizontaux = &h;
    args.guides_angulaires = &a;
    args.etat_de_la_vue = true;
    // A global setting, put back right after the write and before any failure is shown, so the
    // user's choice of format is unchanged for other saves.
    const bool binaire = ecriture_binaire;
    ecriture_binaire = false;  // the catalogue's drawings stay in the text form
    std::string cause;
    const bool ecrit = Enregistrer_dans_un_fichier(*plan, fichier, args, &cause);
    ecriture_binaire = binaire;
    // A drawing that cannot be written keeps its old file; it is said, and
    // the others are written.
    if (!ecrit) Afficher_un_echec(Message_d_ecriture_echouee(fichier, cause));
  }
}
