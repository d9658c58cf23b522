// The kept copy written while the user works, without holding the window.
//
// The text form of a large drawing takes a second and more to write, and
// the copy is written after every change: written at once, it held the
// window that long each time. It is written in two halves instead:
//  - on the window's thread, a slice of kTrancheDuMaintien ms a tick: the
//    element blocks are written one piece each (each followed by its
//    style as a save writes it, not by the whole style an undo step
//    holds: the copy is the size of the drawing's file), the header and
//    the end lines once; a change of the drawing between two slices starts
//    the copy again, since its first slices no longer hold the drawing;
//  - on a thread of its own, the finished pieces go to the file (written
//    beside it, then renamed over it: a copy cut short never replaces the
//    last whole one). The thread reads only its own pieces, which nothing
//    changes: no lock on the drawing.
// A writing of the same file by the window (at closing, before a drawing
// is replaced) first waits for the thread, so that an older copy never
// lands over a newer one.

#include <algorithm>  // min
#include <atomic>
#include <stdexcept>  // runtime_error
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/echec_signale.h"     // Signaler_l_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "foundation/uregedit.h"          // RegWritePrivateProfileString
#include "foundation/wutil_files.h"       // VerifierSiFichierEstOuvert
#include "framework/status_line.h"        // Unit_status, kStatusRouge
#include "model/col_plan.h"
#include "platform/vcl/sysutils.h"        // FileExists
#include "model/lecture_ato_state.h"      // Tecriture_sans_perte
#include "platform/vcl/streams.h"         // TMemoryStream
#include "view/disque_window_base.h"
#include "view/maintien_du_dessin.h"

namespace {

// The writers' clock (tests pin it through ticks_du_document).
std::int64_t maintenant() { return tcol_plan::Ticks_d_ecriture(); }

// The copy being made on the window's thread.
struct Tcopie_en_cours {
  bool active = false;
  tcol_plan* plan = nullptr;
  std::uint64_t changements = 0;
  std::string fichier;
  TArguments_export_ato arguments;
  Ttexte_en_morceaux texte;
  Tmorceaux_partages propres;  // the copies' pieces, by their bytes
  std::int32_t calque = 0;     // the layer being written
  std::int32_t element = -1;   // its next element; -1: its lines before them
  std::int64_t debut = 0;

  void abandonner() {
    active = false;
    plan = nullptr;
    texte.morceaux.clear();
    texte.morceaux.shrink_to_fit();
  }
};

// The copy being written to its file.
struct Tecriture {
  std::thread fil;
  std::atomic<bool> finie{false};
  bool reussie = false;
  std::string cause;
  std::string fichier;
  std::uint64_t changements = 0;

  ~Tecriture() {
    if (fil.joinable()) fil.join();
  }
};

Tcopie_en_cours copie;
Tecriture ecriture;
// The changes of the drawing the file holds; none before a first copy.
std::uint64_t changements_ecrits = ~std::uint64_t(0);
tcol_plan* plan_ecrit = nullptr;
// The file the last whole copy went to; empty after a failure.
std::string fichier_ecrit;

// The copy's pieces are not an undo step's (each element's style is
// written as a save writes it): kept in a table of their own, so that the
// steps' table does not grow by a drawing's worth of pieces at each copy,
// and its growing (the table made again, at a slice's cost) stays out of
// the slices. An unchanged element finds its entry of the copy before.
Tmorceaux_partages& partage_de(tcol_plan&) { return copie.propres; }

// The end of the writing on the window's thread: the setting that names
// the copy as the last work, or the failure said with the file and cause.
void conclure_l_ecriture() {
  if (!ecriture.fil.joinable()) return;
  ecriture.fil.join();
  ecriture.finie = false;
  changements_ecrits = ecriture.changements;
  fichier_ecrit = ecriture.reussie ? ecriture.fichier : std::string();
  if (ecriture.reussie) {
    Noter_la_copie_maintenue(ecriture.fichier);
  } else {
    Unit_status::Show_a_message_court(
        "Copie de maintien du dessin \"" + ecriture.fichier + "\" non écrite : " + ecriture.cause, kStatusRouge, -1);
  }
}

void lancer_l_ecriture() {
  ecriture.fichier = copie.fichier;
  ecriture.changements = copie.changements;
  ecriture.reussie = false;
  ecriture.cause.clear();
  ecriture.finie = false;
  ecriture.fil = std::thread([texte = std::move(copie.texte)]() mutable {
    std::vector<std::string_view> parties;
    parties.reserve(texte.morceaux.size());
    for (const Tmorceau& m : texte.morceaux) parties.emplace_back(*m);
    std::string cause;
    ecriture.reussie = Ecrire_par_un_fichier_temporaire(ecriture.fichier, parties, &cause);
    ecriture.cause = ecriture.reussie ? std::string() : (cause.empty() ? std::string("échec de l'écriture") : cause);
    ecriture.finie = true;
  });
  copie.abandonner();
}

bool commencer(TDisque_window_base& w, const std::string& fichier) {
  tcol_plan* plan = w.wmsg.col_dessin;
  if (plan == nullptr || VerifierSiFichierEstOuvert(fichier.c_str())) return false;
  copie.abandonner();
  // The pieces of the copies written before are gone with their files.
  copie.propres.Oublier_les_perdus();
  copie.active = true;
  copie.plan = plan;
  copie.changements = changements_du_dessin;
  copie.fichier = fichier;
  copie.arguments = w.Arguments_d_ecriture(fichier);
  copie.arguments.fenetre = nullptr;  // no progress shown for it
  copie.calque = 0;
  copie.element = -1;
  copie.debut = tcol_plan::Ticks_d_ecriture();
  // The kept copy in the text form, nothing lost, the styles as a save
  // writes them.
  const Tecriture_sans_perte formes(Tecriture_sans_perte::Forme::texte, Tecriture_sans_perte::Style::du_fichier);
  TMemoryStream lignes;
  bool erreur = false;
  plan->Ecrire_avant_les_calques(&lignes, copie.arguments, erreur);
  copie.texte.Ajouter(partage_de(*plan).Partager_le_flux(lignes));
  // The layers follow also when none holds an element, as a save writes
  // them: without them the copy reopens into one layer named after it.
  return !erreur;
}

// One slice: true when the copy's text is whole.
bool tranche(std::int64_t fin_de_la_tranche) {
  tcol_plan& plan = *copie.plan;
  Tmorceaux_partages& partage = partage_de(plan);
  // The kept copy in the text form, nothing lost, the styles as a save
  // writes them.
  const Tecriture_sans_perte formes(Tecriture_sans_perte::Forme::texte, Tecriture_sans_perte::Style::du_fichier);
  TMemoryStream lignes;
  bool erreur = false;
  while (copie.calque < plan.compte_tout_les_plans()) {
    TCalque* c = plan.calque(copie.calque);
    if (c == nullptr) {
      ++copie.calque;
      continue;
    }
    if (copie.element < 0) {
      plan.Ecrire_le_debut_du_calque(&lignes, c, copie.calque == plan.index_actif);
      copie.texte.Ajouter(partage.Partager_le_flux(lignes));
      copie.element = 0;
    }
    while (copie.element < c->count()) {
      // A few hundred blocks at a time, over the workers, between two
      // looks at the clock: each slice writes at least that.
      const std::int32_t dernier = std::min(c->count() - 1, copie.element + kBlocsParPasDuMaintien - 1);
      tcol_plan::Ecrire_les_elements_en_morceaux(c, copie.element, dernier, copie.texte, partage, erreur);
      if (erreur) throw std::runtime_error("un élément du calque \"" + c->nom + "\" ne s'écrit pas");
      copie.element = dernier + 1;
      if (maintenant() >= fin_de_la_tranche) return false;
    }
    tcol_plan::Ecrire_la_fin_du_calque(&lignes, c, true);
    copie.texte.Ajouter(partage.Partager_le_flux(lignes));
    ++copie.calque;
    copie.element = -1;
  }
  plan.Ecrire_apres_les_calques(&lignes, copie.arguments, copie.debut);
  copie.texte.Ajouter(partage.Partager_le_flux(lignes));
  return true;
}

}  // namespace

bool Avancer_la_copie_maintenue(TDisque_window_base& w, const std::string& fichier) {
  const std::int64_t fin_de_la_tranche = maintenant() + kTrancheDuMaintien;
  if (ecriture.fil.joinable()) {
    if (!ecriture.finie) return true;  // the file is being written
    conclure_l_ecriture();
  }
  if (changements_ecrits == changements_du_dessin && plan_ecrit == w.wmsg.col_dessin) return false;
  // The drawing changed (or was replaced) under the copy: its slices are
  // no longer the drawing's.
  if (copie.active && (copie.plan != w.wmsg.col_dessin || copie.changements != changements_du_dessin ||
                       copie.fichier != fichier))
    copie.abandonner();
  try {
    if (!copie.active && !commencer(w, fichier)) {
      copie.abandonner();
      return false;
    }
    if (!tranche(fin_de_la_tranche)) return true;
  } catch (...) {
    copie.abandonner();
    // Not tried again before the next change.
    changements_ecrits = changements_du_dessin;
    plan_ecrit = w.wmsg.col_dessin;
    fichier_ecrit.clear();
    Signaler_l_echec("Copie de maintien du dessin \"" + fichier + "\"");
    return false;
  }
  plan_ecrit = copie.plan;
  lancer_l_ecriture();
  return true;
}

void Attendre_la_copie_maintenue() {
  copie.abandonner();
  conclure_l_ecriture();
}

bool Copie_maintenue_en_cours() { return copie.active || ecriture.fil.joinable(); }

bool Copie_maintenue_a_jour(const TDisque_window_base& w, const std::string& fichier) {
  Attendre_la_copie_maintenue();
  return changements_ecrits == changements_du_dessin && plan_ecrit == w.wmsg.col_dessin && fichier_ecrit == fichier &&
         FileExists(fichier);
}
