/*
 * Routes a failure's text to the installed display or to stderr, chosen at each call by the
 * calling thread. Signaler_l_echec adds the current exception's words and goes through
 * Afficher_un_echec, where the count and last text are updated; failures sent to stderr leave both
 * unchanged.
 */
#include "foundation/echec_signale.h"

#include <cstdint>
#include <cstdio>  // fprintf
#include <atomic>
#include <exception>
#include <thread>  // this_thread::get_id

#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine

namespace {
std::atomic<void (*)(const std::string&)> afficher_un_echec{nullptr};
std::thread::id fil_de_l_affichage;
unsigned echecs_affiches = 0;  // written and read on the display's thread only
std::string dernier_echec_affiche;
}  // namespace

void Installer_l_affichage_des_echecs(void (*afficher)(const std::string& texte)) {
  // Stored before the atomic pointer, so a thread that sees the first installed pointer also sees
  // this id.
  fil_de_l_affichage = std::this_thread::get_id();
  afficher_un_echec = afficher;
}

std::string Texte_de_l_exception_en_cours() {
  try {
    // Rethrown so that the handlers can sort it by type; outside a catch the pointer is null and
    // the final return answers.
    if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    // Not a std::exception: nothing more to say than that it happened.
    return "exception inconnue";
  }
  return "exception inconnue";
}

std::string Message_d_ecriture_echouee(const std::string& fichier, std::string cause) {
  constexpr std::uint16_t kEcritureEchouee = 8331;  // "L'écriture du fichier %s a échoué."
  std::string texte = Texte_de_la_chaine(kEcritureEchouee);
  const std::size_t p = texte.find("%s");
  // A text without "%s" is kept as it is, without the file name.
  if (p != std::string::npos) texte.replace(p, 2, fichier);
  if (cause.empty()) cause = "cause inconnue";
  return texte + "\n" + cause;
}

void Signaler_l_echec(const std::string& ce_qui_a_echoue) {
  Afficher_un_echec(ce_qui_a_echoue + " : " + Texte_de_l_exception_en_cours());
}

unsigned Nombre_d_echecs_affiches() { return echecs_affiches; }
std::string Dernier_echec_affiche() { return dernier_echec_affiche; }

void Afficher_un_echec(const std::string& texte) {
  void (*afficher)(const std::string&) = afficher_un_echec;
  if (afficher != nullptr && std::this_thread::get_id() == fil_de_l_affichage) {
    ++echecs_affiches;
    dernier_echec_affiche = texte;
    afficher(texte);
  } else
    std::fprintf(stderr, "zizire: %s\n", texte.c_str());
}
