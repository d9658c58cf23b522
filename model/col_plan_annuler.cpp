// The undo history: labelled snapshots of the drawing's layers in the
// native text form, their labels, the limit on their number and the
// counting of each action in the settings store.
//
// A step is held in the text form, in pieces the steps share (see
// model/morceaux_partages.h), because the binary form carries less:
// group names and fold states, deformations, laser stops, cross-fade
// switches and more come back from a binary step as defaults, and a dot
// screen or a bare point array does not come back at all. The text form
// writes every field of every kind, so a step read back is the drawing as
// it was.

#include <algorithm>  // min, max
#include <cstdio>     // snprintf
#include <ctime>      // localtime_r

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_two_trans.h"        // Get_Cpu_Count
#include "foundation/uregedit.h"       // RegCreatekeyRoot, RegGetPrivateProfileIntRoot
#include "framework/wbase.h"           // TWinbase::Erreur
#include "model/col_plan.h"
#include "platform/vcl/streams.h"     // TMemoryStream
#include "model/text_stream.h"         // Ecrire_ligne_ansi
#include "model/actions_comptees.h"         // apres_une_action_comptee
#include "model/panel_annuler_state.h"      // twpanel_annuler_state_enregistrer
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine
#include "platform/system/clock.h"     // GetTickCount64
#include "foundation/disque_window_handle.h"    // Disque_window_handle
#include "foundation/trec_pref.h"           // the undo preferences
#include "framework/status_line.h"     // Unit_status::Set_message_des_outils
#include "framework/help_pages.h"      // setcursor_wait
#include "platform/win/win.h"          // SetCursor

Tannuler_object::Tannuler_object(const std::string& label) {
  // At most 100 characters; a UTF-8 character is never cut in two.
  std::size_t caracteres = 0, i = 0;
  while (i < label.size() && caracteres < 100) {
    const unsigned char c = static_cast<unsigned char>(label[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++caracteres;
  }
  ce_nom_de_l_element_annuler = label.substr(0, std::min(i, label.size()));
  // A label is one line in the history and the menu: a text that ends with
  // a line break ("Neige artificiel") would show its control characters.
  while (!ce_nom_de_l_element_annuler.empty() &&
         (ce_nom_de_l_element_annuler.back() == '\n' || ce_nom_de_l_element_annuler.back() == '\r'))
    ce_nom_de_l_element_annuler.pop_back();
}

void Tannuler_list::Add(Tannuler_object* step) {
  steps_.emplace_back(step);
  current_position = count() - 1;
}

Tannuler_object* Tannuler_list::at(std::int32_t i) const {
  return i >= 0 && i < count() ? steps_[std::size_t(i)].get() : nullptr;
}

void Tannuler_list::atfree(std::int32_t i) {
  if (i < 0 || i >= count()) return;
  steps_.erase(steps_.begin() + i);
  if (i < current_position) --current_position;
  current_position = std::min(current_position, count() - 1);
  morceaux_.Oublier_les_perdus();
}

void Tannuler_list::FreeAll() {
  steps_.clear();
  current_position = -1;
  morceaux_.Oublier_les_perdus();
}

// ---- label texts

std::string grouper_par_trois(std::int64_t n) {
  std::string chiffres = std::to_string(n < 0 ? -n : n);
  std::string t;
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) t += ' ';
    t += chiffres[i];
  }
  return (n < 0 ? "-" : "") + t;
}

std::string texte_de_la_duree(std::int64_t ms) {
  if (ms >= 60001) {
    const std::int64_t minutes = ms / 60000;
    const std::int64_t secondes = ms % 60000 / 1000;
    std::string t;
    if (minutes > 0) t += std::to_string(minutes) + (minutes < 2 ? " Minute " : " Minutes ");
    t += std::to_string(secondes) + (secondes < 2 ? " Seconde " : " Secondes ");
    return t + std::to_string(ms % 1000) + " ms";
  }
  if (ms <= 1000) return grouper_par_trois(ms) + " ms";
  const std::int64_t s = ms / 1000;
  return std::to_string(s) + (s < 2 ? " seconde " : " secondes ") + std::to_string(ms % 1000) + " ms";
}

std::string label_d_annulation(const std::string& texte) {
  const std::time_t maintenant = horloge_du_document ? horloge_du_document() : std::time(nullptr);
  std::tm tm{};
  localtime_r(&maintenant, &tm);
  char heure[16];
  std::snprintf(heure, sizeof heure, "%02d:%02d:%02d ", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return Tannuler_object(heure + texte).ce_nom_de_l_element_annuler;
}

// ---- recording (the step's writer, Ecrire_un_pas_d_annulation, is with
// the text writer in col_plan_ato.cpp)

void tcol_plan::Effectuer_un_clone_de_la_collection_de_dessin(const std::string& label, HWND,
                                                               TKA_Afficher_le_temps temps) {
  if (!twpanel_annuler_state_enregistrer) return;
  const std::int64_t debut = std::int64_t(GetTickCount64());
  // A large drawing takes a while to copy: the hourglass shows meanwhile.
  const HCURSOR curseur = setcursor_wait();
  // The copy's mark, then the tool's own code back: the tool owner keeps
  // the code it sent, and a hint it thinks is shown would otherwise come
  // in front of the message the action has just written (a read's time).
  const std::int32_t outil = Unit_status::Message_des_outils();
  try {
    Unit_status::Set_message_des_outils(-1);
    auto pas = std::make_unique<Tannuler_object>(label);
    bool erreur = false;
    // Each element's block is a piece shared with the steps that hold the
    // same bytes: the step costs the elements changed since, and a pointer
    // for each of the others.
    Ecrire_un_pas_d_annulation(*pas, annuler_liste->morceaux(), erreur,
                               annuler_liste->at(annuler_liste->current_position));
    if (!erreur) {
      // A new action after undoing makes the undone steps unreachable: left
      // in the list, the next undo would bring back work the user took away.
      const std::int32_t courant = annuler_liste->current_position;
      if (courant >= 0)
        while (annuler_liste->count() - 1 > courant) annuler_liste->atfree(annuler_liste->count() - 1);
      annuler_liste->Add(pas.release());
      if (trec_pref.bool_limiter_les_annuler) {
        const std::int32_t maximum = std::max(0, trec_pref.int_edit_limiter_les_annuler);
        // atfree keeps the current step's index on it.
        while (annuler_liste->count() > maximum) annuler_liste->atfree(0);
      }
    }
    const std::int64_t duree = std::int64_t(GetTickCount64()) - debut;
    // The drawing changed (the step is taken after each change), and the
    // copy's time is shown where the windows that exist show it.
    if (apres_une_copie_du_dessin) apres_une_copie_du_dessin(duree, temps == TK_Afficher_le_temps);
    // A copy that took more than a second is reported with the processors.
    if (duree > 1000) Unit_status::Show_time_during_of_operation(std::int32_t(debut), Get_Cpu_Count());
    if (apres_une_copie_pour_les_panneaux) apres_une_copie_pour_les_panneaux(duree);
    Unit_status::Set_message_des_outils(outil);
  } catch (...) {
    TWinbase::Erreur("Col_plan : Effectuer_un_clone_de_la_collection_de_dessin");
    Unit_status::Set_message_des_outils(outil);
  }
  SetCursor(curseur);
}

namespace {

bool annuler_permis() {
  return trec_pref.int_edit_limiter_les_annuler != 0 && trec_pref.scroll_nb_annuler.Position != 0;
}

}  // namespace

void tcol_plan::Except_cette_chaine_action(const std::string& texte) {
  try {
    const std::string cle = "Count\\" + texte;
    RegCreatekeyRoot("Count", texte.c_str());
    const std::int32_t n = RegGetPrivateProfileIntRoot(cle.c_str(), "value", 0);
    RegWritePrivateProfileIntRoot(cle.c_str(), "value", n + 1);
    if (apres_une_action_comptee) apres_une_action_comptee();
  } catch (...) {
    Signaler_l_echec("Compte de l'action « " + texte + " »");
  }
}

void tcol_plan::Annul_Action(std::int32_t id, TKA_Afficher_le_temps temps) {
  if (!trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection || !annuler_permis())
    return;
  const std::string texte = Texte_de_la_chaine(id);
  Effectuer_un_clone_de_la_collection_de_dessin(label_d_annulation(texte), Disque_window_handle(), temps);
  Except_cette_chaine_action(texte);
}

void tcol_plan::Annul_Action_avec_une_chaine(const std::string& texte, TKA_Afficher_le_temps temps) {
  if (!annuler_permis()) return;
  Effectuer_un_clone_de_la_collection_de_dessin(label_d_annulation(texte), Disque_window_handle(), temps);
}

void tcol_plan::Annul_Action_plus_string(std::int32_t id, const std::string& texte) {
  Annul_Action_avec_une_chaine(Texte_de_la_chaine(id) + texte, TK_Afficher_le_temps);
}

void tcol_plan::Annul_Action_avec_une_chaine_et_a_time(const std::string& texte, std::int64_t ms,
                                                        TKA_Afficher_le_temps temps) {
  Annul_Action_avec_une_chaine(texte + ", " + grouper_par_trois(ms) + " ms", temps);
}

void tcol_plan::Annul_Action_avec_une_chaine_et_un_temps(std::int32_t id, std::int64_t ms,
                                                          TKA_Afficher_le_temps temps) {
  const std::string texte = Texte_de_la_chaine(id);
  Except_cette_chaine_action(texte);
  Annul_Action_avec_une_chaine(texte + ", " + grouper_par_trois(ms) + " ms", temps);
}

void tcol_plan::Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(std::int32_t id, std::int64_t ms,
                                                                              std::int32_t coeurs,
                                                                              TKA_Afficher_le_temps temps) {
  Annul_Action_avec_une_chaine(Texte_de_la_chaine(id) + ", " + texte_de_la_duree(ms) + " " + std::to_string(coeurs) +
                                   " Cœur" + (coeurs > 1 ? "s" : ""),
                               temps);
}
