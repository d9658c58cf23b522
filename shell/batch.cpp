// The batch modes: the command line, reading each drawing into a drawing of
// its own, its SVG, JPEG and print, the stderr lines and the exit status.
//
// Index
//   1. stderr lines and message boxes
//   2. the command line
//   3. reading a drawing
//   4. the outputs of one drawing
//   5. the run

#include "shell/batch.h"

#include <algorithm>  // max
#include <cctype>     // tolower, isdigit
#include <csignal>    // SIGXFSZ
#include <cstdio>     // stderr
#include <cstdlib>    // setenv
#include <exception>
#include <filesystem>  // the SVG's companion files
#include <memory>     // unique_ptr
#include <set>
#include <utility>    // move

#include "io/pertes_bio.h"  // Message_des_omissions_d_export
#include "model/ecriture_de_repli.h"  // Omissions_de_l_export
#include "foundation/echec_signale.h"          // Texte_de_l_exception_en_cours
#include "foundation/taille_doc_state.h"       // Rec_Taille_doc_partage: the page and its colour
#include "foundation/wutil_files.h"         // extension_minuscule
#include "io/imporato.h"                    // Lire_ato_dans_une_collection
#include "io/ouvrir_un_dessin.h"            // Lire_un_dessin
#include "model/col_plan.h"
#include "model/col_plan_impression.h"      // Imprimer_le_dessin_par_gdi
#include "model/col_plan_jpeg.h"            // Ecrire_le_dessin_en_jpeg
#include "model/col_rules.h"                // Tcol_rules
#include "model/guides.h"                   // Tcollec_guide
#include "platform/codecs/gdiplus_files.h"  // register_codecs_with_gdiplus
#include "platform/system/files.h"          // GetFileAttributesA
#include "platform/system/paths.h"          // to_linux_path
#include "platform/system/process_memory.h" // keep_freed_heap_memory
#include "platform/win/dialogs.h"           // set_message_box_sink
#include "shell/app_zizire.h"               // shell_startup, TApp_zizire
#include "foundation/table_des_chaines.h"        // Texte_de_la_chaine
#include "framework/wmain_services.h"                // wmain_services
#include "foundation/wmain_state.h"              // video_inverse

namespace fs = std::filesystem;

namespace {

// The strings of the program's table the lines use.
constexpr std::int32_t kRien_trouve = 8211;         // "Je n'ai rien trouvé dans le fichier %s "
constexpr std::int32_t kImpossible_d_imprimer = 8216;  // "Impossible d'imprimer."
constexpr std::int32_t kImpossible_d_ouvrir = 8225;    // "Impossible d'ouvrir : "
constexpr std::int32_t kEcriture_echouee = 8330;       // "L'écriture du fichier a échoué."
constexpr std::int32_t kN_existe_pas = 8367;           // "Le fichier %s n'existe pas."
constexpr std::int32_t kAucun_element = 8895;          // "Aucun élément de dessin à enregistrer!"

// ---- 1. stderr lines and message boxes ------------------------------------------------

// The file the current step works on: message boxes raised underneath name it.
std::string fichier_en_cours;
// Boxes raised since the count was last read.
int boites_montrees = 0;

// "zizire: <file>: <text>" on one line: line breaks become blanks, trailing
// blanks go.
void signaler(const std::string& fichier, std::string texte) {
  for (char& c : texte)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  std::fprintf(stderr, "zizire: %s: %s\n", fichier.c_str(), texte.c_str());
  std::fflush(stderr);
}

// Failures said underneath (a picture the drawing names that cannot be
// loaded, an element that could not be painted) since the count was last
// read: each is a line naming the file being done.
int echecs_signales = 0;

void boite_vers_stderr(const char* texte, UINT) {
  ++boites_montrees;
  if (!fichier_en_cours.empty()) {
    signaler(fichier_en_cours, texte);
    return;
  }
  // A box of the start-up or the shut-down: no file to name.
  std::string ligne = texte;
  for (char& c : ligne)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  std::fprintf(stderr, "zizire: %s\n", ligne.c_str());
  std::fflush(stderr);
}

void echec_vers_stderr(const std::string& texte) {
  ++echecs_signales;
  boite_vers_stderr(texte.c_str(), 0);
  --boites_montrees;  // a failure said, not a box
}

// The format's "%s" replaced by `texte`.
std::string avec(std::int32_t id, const std::string& texte) {
  std::string f = Texte_de_la_chaine(id);
  const std::size_t p = f.find("%s");
  return p == std::string::npos ? f + texte : f.replace(p, 2, texte);
}

// The last drawing a run converted. Freeing a drawing of many shapes, block
// by block, took about a seventh of a large conversion, just before the
// process ends and hands all its memory back at once: the last drawing is
// kept here instead. It stays reachable, and a later run in the same
// process (a test) frees it when it keeps its own.
std::unique_ptr<tcol_plan>& dessin_garde() {
  static auto* garde = new std::unique_ptr<tcol_plan>;
  return *garde;
}

}  // namespace

// ---- 3. reading a drawing -------------------------------------------------------------

Tdessin_lu Lire_le_dessin_du_batch(const std::string& chemin, tcol_plan& plan, std::string* cause) {
  const std::string e = extension_minuscule(chemin);
  const bool texte = e == ".ato" || e == ".bto";
  const bool binaire = e == ".bio" || e == ".bic";
  const DWORD attributs = GetFileAttributesA(chemin.c_str());
  if (attributs == INVALID_FILE_ATTRIBUTES) return Tdessin_lu::absent;
  if (!texte && !binaire) return Tdessin_lu::refuse;
  if (attributs & FILE_ATTRIBUTE_DIRECTORY) return Tdessin_lu::illisible;
  plan.list_calque->Clear();
  auto* calque = new TCalque(chemin);
  plan.list_calque->Add(calque);
  Tcollec_guide verticaux, horizontaux, angulaires;
  Tcol_rules regles;
  Tcible_de_lecture cible;
  cible.plan = &plan;
  cible.calque = calque;
  cible.verticaux = &verticaux;
  cible.horizontaux = &horizontaux;
  cible.angulaires = &angulaires;
  cible.regles = &regles;
  // The reader is chosen by the file's content: a ".bio" holding text, or
  // a ".BIC", reads as what it is.
  const Tresultat_de_lecture resultat = Lire_un_dessin(chemin, cible);
  const bool reussi = resultat.reussi;
  if (cause != nullptr) *cause = resultat.cause;
  // The reader may have deleted it (the binary reader replaces the layers
  // on its first layer record, the text reader an empty first layer), and
  // a layer of the file may have its address.
  if (resultat.calque_retire) calque = nullptr;
  if (!reussi) return Tdessin_lu::illisible;
  const std::int32_t i = calque != nullptr ? plan.list_calque->IndexOf(calque) : -1;
  if (i >= 0 && calque->count() == 0 && plan.compte_tout_les_plans() > 1) plan.list_calque->Delete(i);
  if (plan.compte_tout_les_plans() == 0) plan.list_calque->Add(new TCalque(chemin));
  if (plan.index_actif < 0 || plan.index_actif >= plan.compte_tout_les_plans()) plan.index_actif = 0;
  return Tdessin_lu::lu;
}

namespace {

// ---- 4. the outputs of one drawing ----------------------------------------------------

// The names in the SVG's folder that start with its stem: the companion
// files its elements write (a bitmap's picture "<stem>_0.bmp" beside it and
// its JPEG in the folder "<stem>").
std::set<std::string> compagnons(const std::string& sortie) {
  const fs::path svg = platform::to_linux_path(sortie);
  const std::string racine = svg.stem().string();
  std::set<std::string> noms;
  std::error_code erreur;
  for (const auto& e : fs::directory_iterator(svg.parent_path().empty() ? fs::path(".") : svg.parent_path(), erreur)) {
    const std::string nom = e.path().filename().string();
    if (nom.rfind(racine, 0) == 0) noms.insert(nom);
  }
  return noms;
}

// "L'écriture du fichier a échoué." with the system's words for why.
std::string ecriture_echouee(const std::string& cause) {
  return Texte_de_la_chaine(kEcriture_echouee) + (cause.empty() ? "" : " (" + cause + ")");
}

int Ecrire_le_svg(tcol_plan& plan, const std::string& sortie) {
  fichier_en_cours = sortie;
  const std::set<std::string> avant = compagnons(sortie);
  boites_montrees = 0;
  bool ecrit = true;
  std::string cause;
  try {
    // The writer goes through a temporary file renamed over the SVG once
    // whole, and says a failure in a box (on stderr here) naming the SVG.
    Omissions_de_l_export().vider();
    plan.save_inkscape(nullptr, sortie, nullptr, false, sortie);
  } catch (const std::exception& e) {
    ecrit = false;
    cause = e.what();
  } catch (...) {
    ecrit = false;
    cause = Texte_de_l_exception_en_cours();
  }
  ecrit = ecrit && boites_montrees == 0;
  // Written, with what its format could not show named on its line.
  const std::string omissions = Message_des_omissions_d_export(sortie, Omissions_de_l_export().liste());
  Omissions_de_l_export().vider();
  if (ecrit && !omissions.empty()) signaler(sortie, omissions);
  if (ecrit) return kBatch_tout_est_fait;
  // A failed SVG takes away the companion files it made, and only those.
  const fs::path dossier = fs::path(platform::to_linux_path(sortie)).parent_path();
  for (const std::string& nom : compagnons(sortie)) {
    std::error_code ignoree;
    if (!avant.count(nom)) fs::remove_all((dossier.empty() ? fs::path(".") : dossier) / nom, ignoree);
  }
  // A file the writer could not create or write was told in a box, already
  // on stderr.
  if (boites_montrees == 0) signaler(sortie, ecriture_echouee(cause));
  return kBatch_sortie_manquee;
}

int Ecrire_le_jpeg(tcol_plan& plan, const std::string& sortie, const Tcommande_batch& commande) {
  fichier_en_cours = sortie;
  // The whole drawing, whatever the file had selected.
  plan.vide_toutes_les_selections();
  double zoom = commande.zoom_pourcent / 100.0;
  if (commande.vignette) zoom = Zoom_pour_une_vignette(plan, nullptr, zoom, kCote_de_la_vignette);
  bool deja_averti = false;
  const Tjpeg_ecrit r =
      Ecrire_le_dessin_en_jpeg(plan, nullptr, sortie, zoom, Rec_Taille_doc_partage.couleur, deja_averti);
  switch (r.resultat) {
    case Tjpeg_resultat::ecrit:
      return kBatch_tout_est_fait;
    case Tjpeg_resultat::dessin_vide:
      signaler(sortie, Texte_de_la_chaine(kAucun_element));
      break;
    case Tjpeg_resultat::rendu_impossible:
      signaler(sortie, Texte_de_la_chaine(kEcriture_echouee));
      break;
    case Tjpeg_resultat::ecriture_impossible:
      signaler(sortie, ecriture_echouee(r.raison));
      break;
  }
  return kBatch_sortie_manquee;
}

int Imprimer(tcol_plan& plan, const std::string& chemin) {
  fichier_en_cours = chemin;
  // The job is titled with the drawing's full path: a kept PDF goes beside it.
  char complet[4096] = {};
  const std::string titre =
      GetFullPathNameA(chemin.c_str(), sizeof complet, complet, nullptr) > 0 ? std::string(complet) : chemin;
  const Timpression_faite r = Imprimer_le_dessin_par_gdi(plan, titre);
  if (r.resultat != Timpression_resultat::imprime) {
    signaler(chemin, Texte_de_la_chaine(kImpossible_d_imprimer) + (r.raison.empty() ? "" : " (" + r.raison + ")"));
    return kBatch_sortie_manquee;
  }
  if (!r.envoye) std::printf("zizire: %s: %s\n", chemin.c_str(), r.fichier.c_str());
  std::fflush(stdout);
  return kBatch_tout_est_fait;
}

}  // namespace

// ---- 2. the command line ------------------------------------------------------------------

std::string Chemin_de_sortie(const std::string& chemin, const std::string& extension) {
  const std::size_t point = chemin.find_last_of('.');
  const std::size_t separateur = chemin.find_last_of("\\/");
  const bool a_une_extension =
      point != std::string::npos && (separateur == std::string::npos || point > separateur + 1);
  return (a_une_extension ? chemin.substr(0, point) : chemin) + extension;
}

bool Lire_la_ligne_de_commande(const std::vector<std::string>& arguments, Tcommande_batch& commande,
                               std::string& erreur) {
  commande = Tcommande_batch{};
  erreur.clear();
  std::string premiere_erreur;
  auto refuser = [&](const std::string& argument, const std::string& texte) {
    if (premiere_erreur.empty()) premiere_erreur = "zizire: " + argument + ": " + texte;
  };
  // A zoom in percent: digits only, 1 to 10000.
  auto lire_le_zoom = [&](const std::string& argument, const std::string& chiffres) {
    bool ok = !chiffres.empty() && chiffres.size() <= 5;
    for (char c : chiffres) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    const int z = ok ? std::stoi(chiffres) : 0;
    if (z < 1 || z > 10000) {
      refuser(argument, "le zoom doit être un nombre de 1 à 10000 (pour cent)");
      return;
    }
    commande.zoom_pourcent = z;
  };
  bool fin_des_options = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (fin_des_options || a.empty() || (a[0] != '-' && a != "/p")) {
      commande.fichiers.push_back(a);
    } else if (a == "--") {
      fin_des_options = true;
    } else if (a == "-svg") {
      commande.svg = true;
    } else if (a == "-jpg") {
      commande.jpg = true;
    } else if (a == "-p" || a == "/p") {
      commande.imprimer = true;
    } else if (a == "-small") {
      commande.vignette = true;
    } else if (a == "-nopreview" || a == "-offsef") {
      // Options of the windowed program: nothing to do without a window.
    } else if (a.rfind("-z", 0) == 0) {
      if (a.size() > 2) {
        lire_le_zoom(a, a.substr(2));
      } else if (i + 1 < arguments.size()) {
        ++i;
        lire_le_zoom(a + " " + arguments[i], arguments[i]);
      } else {
        refuser(a, "le zoom manque (par exemple -z150)");
      }
    } else {
      refuser(a, "option inconnue (options : -svg, -jpg, -p, -small, -zNNN)");
    }
  }
  if (!commande.est_un_batch()) return true;
  if (premiere_erreur.empty() && commande.fichiers.empty())
    premiere_erreur = "zizire: aucun dessin à convertir (zizire -svg|-jpg|-p [-small] [-zNNN] dessin...)";
  erreur = premiere_erreur;
  return erreur.empty();
}

int Convertir_le_dessin(tcol_plan& plan, const std::string& chemin, const Tcommande_batch& commande) {
  // The writers reach the drawing's active layer through the shell's
  // service, which the drawing window would otherwise answer.
  auto service_precedent = std::move(wmain_services.calque_actif);
  wmain_services.calque_actif = [&plan] { return plan.calque_actif(); };
  int statut = kBatch_tout_est_fait;
  if (commande.svg) statut = std::max(statut, Ecrire_le_svg(plan, Chemin_de_sortie(chemin, ".svg")));
  if (commande.jpg) statut = std::max(statut, Ecrire_le_jpeg(plan, Chemin_de_sortie(chemin, ".jpg"), commande));
  if (commande.imprimer) statut = std::max(statut, Imprimer(plan, chemin));
  wmain_services.calque_actif = std::move(service_precedent);
  fichier_en_cours.clear();
  return statut;
}

// ---- 5. the run ---------------------------------------------------------------------------

int Executer_le_mode_batch(const Tcommande_batch& commande) {
  // Before anything reaches the window manager: no window may reach a
  // screen, so the back end is the headless one even with a display.
  ::setenv("ZIZIRE_BACKEND", "headless", 1);
  // A file-size limit makes a write fail instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // The process ends with the run: freed memory is kept for the next shape.
  platform::keep_freed_heap_memory();
  platform::set_message_box_sink(&boite_vers_stderr);
  shell_startup(Tdemarrage::conversion);
  Installer_l_affichage_des_echecs(&echec_vers_stderr);
  platform::register_codecs_with_gdiplus();
  int statut = kBatch_tout_est_fait;
  {
    TApp_zizire app;
    // Each reading sets the page and its colours: every drawing starts
    // from the settings' page, not the previous drawing's.
    const Trec_Taille_doc page_des_reglages = Rec_Taille_doc_partage;
    const bool video_des_reglages = video_inverse;
    for (const std::string& chemin : commande.fichiers) {
      // A drawing starts on white paper, as the text reader starts it; its
      // file may say otherwise.
      Rec_Taille_doc_partage = page_des_reglages;
      Rec_Taille_doc_partage.couleur = 0xFFFFFF;
      Rec_Taille_doc_partage.couleur_cadre_externe = 0xFFFFFF;
      video_inverse = video_des_reglages;
      fichier_en_cours = chemin;
      auto plan = std::make_unique<tcol_plan>();
      std::string cause;
      echecs_signales = 0;
      switch (Lire_le_dessin_du_batch(chemin, *plan, &cause)) {
        case Tdessin_lu::lu:
          // A part of the drawing that could not be read (a picture it
          // names, refused by its codec) was said on its line; the outputs
          // show what the window shows (its frame crossed), and the status
          // tells a drawing not read whole.
          if (echecs_signales > 0) statut = std::max(statut, kBatch_dessin_illisible);
          statut = std::max(statut, Convertir_le_dessin(*plan, chemin, commande));
          if (&chemin == &commande.fichiers.back()) dessin_garde() = std::move(plan);
          continue;
        case Tdessin_lu::absent:
          signaler(chemin, avec(kN_existe_pas, chemin));
          break;
        case Tdessin_lu::refuse:
          signaler(chemin, Texte_de_la_chaine(kImpossible_d_ouvrir) + chemin +
                               " (dessins .ato, .bto, .bio ou .bic seulement)");
          break;
        case Tdessin_lu::illisible:
          signaler(chemin, avec(kRien_trouve, chemin) + (cause.empty() ? "" : " (" + cause + ")"));
          break;
      }
      statut = std::max(statut, kBatch_dessin_illisible);
    }
    fichier_en_cours.clear();
  }
  shell_shutdown();
  platform::set_message_box_sink(nullptr);
  return statut;
}
