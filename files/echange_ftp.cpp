// The exchange over FTP, without windows.
//
// Index
//   1. the account and the connection over WinInet
//   2. names and the local folder
//   3. sending and its progress texts
//   4. listing and downloading
//   5. the list windows' geometry

#include "files/echange_ftp.h"

#include <algorithm>  // sort, min
#include <cstring>    // strlen
#include <fstream>    // the files sent and received
#include <iterator>   // istreambuf_iterator
#include <set>        // the agreements to a link in clear

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "foundation/uregedit.h"     // the account
#include "foundation/wutil_files.h"  // Verif_et_creer_repertoire
#include "framework/help_pages.h"     // Curseur_du_programme
#include "framework/message_box.h"   // MessageBox_PC
#include "platform/system/errors.h"  // GetLastError
#include "platform/win/dialogs.h"    // MB_YESNO, IDYES
#include "framework/status_line.h"    // Unit_status, kStatusRouge
#include "platform/system/files.h"   // FindFirstFileA, GENERIC_READ
#include "platform/system/paths.h"   // to_linux_path, GetComputerNameA
#include "platform/system/wininet.h"
#include "platform/win/controls.h"   // SB_
#include "platform/win/win.h"        // SetCursor

// ---- 1. the account and the connection over WinInet -------------------------------------

// No keyring is offered to the program here: the user is told where the
// password lies before putting it there.
const char* const kEchangeNonConfigure =
    "L'échange de dessins n'est pas configuré : indiquez le serveur, l'utilisateur et le mot de passe "
    "dans les réglages (section \"Echange\"). Le mot de passe y est gardé tel quel, dans le fichier des "
    "réglages.";
// The "%s" is found and replaced by demander_l_accord_en_clair, not by a printf. It must stay in
// the text: without it the replace would throw std::out_of_range.
const char* const kQuestionLiaisonEnClair =
    "Le serveur d'échange %s n'offre pas TLS : le mot de passe et les dessins passeraient en clair, lisibles "
    "par quiconque est sur le chemin.\n\nSe connecter quand même ?";
const char* const kLiaisonEnClair =
    "Liaison en clair : le serveur d'échange n'offre pas TLS, le mot de passe et les dessins passent sans "
    "chiffrement.";

namespace {

// Reads one value of the "Echange" section, with an empty string as the default.
// Lire_le_compte_d_echange relies on that to tell an absent port from a given one.
std::string reglage(const char* cle) {
  char tampon[1025] = {0};
  RegGetPrivateProfileString("Echange", cle, "", tampon, sizeof tampon);
  return tampon;
}

// Owns one open remote file. The destructor closes it, so a caller that returns early, as
// Telecharger does on a failed read, leaks no handle.
class Fichier_wininet : public TFichier_distant {
 public:
  explicit Fichier_wininet(HINTERNET h) : h_(h) {}
  ~Fichier_wininet() override { Fermer(); }
  bool Ecrire(const char* octets, std::uint32_t n, std::uint32_t& ecrits) override {
    // The count goes through a DWORD because WinInet wants a pointer to that type, which need not
    // be std::uint32_t. It is handed back on failure too, and is 0 when the handle is null.
    DWORD e = 0;
    const bool ok = h_ != nullptr && InternetWriteFile(h_, octets, n, &e);
    ecrits = e;
    return ok;
  }
  bool Lire(char* octets, std::uint32_t n, std::uint32_t& lus) override {
    DWORD l = 0;
    const bool ok = h_ != nullptr && InternetReadFile(h_, octets, n, &l);
    lus = l;
    return ok;
  }
  bool Fermer() override {
    // Closing again does nothing and reports success, which lets the destructor follow an explicit
    // Fermer. The first call's result matters: Envoyer_les_fichiers counts a file as sent only if
    // the close succeeded.
    if (h_ == nullptr) return true;
    const bool ok = InternetCloseHandle(h_);
    h_ = nullptr;
    return ok;
  }

 private:
  HINTERNET h_;
};

// Takes over both handles. The files it opens hang on its connection, so they must be released
// before this object is.
class Connexion_par_wininet : public TConnexion_ftp {
 public:
  Connexion_par_wininet(HINTERNET session, HINTERNET connexion) : session_(session), connexion_(connexion) {}
  ~Connexion_par_wininet() override {
    // The connection was opened from the session, so it is closed first.
    if (connexion_ != nullptr) InternetCloseHandle(connexion_);
    if (session_ != nullptr) InternetCloseHandle(session_);
  }
  bool Changer_de_dossier(const std::string& d) override { return FtpSetCurrentDirectoryA(connexion_, d.c_str()); }
  bool Creer_un_dossier(const std::string& d) override { return FtpCreateDirectoryA(connexion_, d.c_str()); }
  // Adds to entrees without emptying it. False covers a refused listing as well as a pattern that
  // matches nothing, since both give a null handle.
  bool Lister(const std::string& motif, std::vector<TEntree_distante>& entrees) override {
    WIN32_FIND_DATAA f{};
    HINTERNET h = FtpFindFirstFileA(connexion_, motif.c_str(), &f, 0x400, 0);
    if (h == nullptr) return false;
    do {
      // The size comes in two 32-bit halves: a high part of 1 and a low part of 0 make 4294967296
      // bytes. The cast comes before the shift, which would otherwise not fit in 32 bits.
      entrees.push_back({f.cFileName, (std::int64_t(f.nFileSizeHigh) << 32) + f.nFileSizeLow});
    } while (InternetFindNextFileA(h, &f));
    InternetCloseHandle(h);
    return true;
  }
  // Binary transfer, so that no line ending is converted and the sizes compared by Telecharger
  // keep their meaning. Null when the server does not open the file; otherwise the caller owns the
  // result.
  std::unique_ptr<TFichier_distant> Ouvrir(const std::string& chemin, bool ecriture) override {
    HINTERNET h = FtpOpenFileA(connexion_, chemin.c_str(), ecriture ? GENERIC_WRITE : GENERIC_READ,
                               FTP_TRANSFER_TYPE_BINARY, 0);
    if (h == nullptr) return nullptr;
    return std::make_unique<Fichier_wininet>(h);
  }
  bool Liaison_chiffree() const override { return platform::ftp_link_encrypted(connexion_); }

 private:
  HINTERNET session_;
  HINTERNET connexion_;
};

}  // namespace

TCompte_d_echange Lire_le_compte_d_echange() {
  TCompte_d_echange c;
  c.serveur = reglage("serveur");
  c.utilisateur = reglage("utilisateur");
  c.mot_de_passe = reglage("mot de passe");
  const std::string port = reglage("port");
  // Digits only and at most five of them, so std::stoi can neither throw nor overflow. "70000"
  // gets through this test but not the range test below; an unusable port leaves the one
  // TCompte_d_echange starts with.
  if (!port.empty() && port.find_first_not_of("0123456789") == std::string::npos && port.size() < 6) {
    const int p = std::stoi(port);
    if (p > 0 && p < 65536) c.port = p;
  }
  return c;
}

namespace {

// The servers (host, port, user) the user agreed to reach in clear during
// this run of the program.
std::set<std::string>& accords_en_clair() {
  // Held in memory only: the agreements end with the program and the question comes back at the
  // next run.
  static std::set<std::string> accords;
  return accords;
}

bool demander_l_accord_en_clair(const TCompte_d_echange& compte) {
  std::string texte = kQuestionLiaisonEnClair;
  texte.replace(texte.find("%s"), 2, "« " + compte.serveur + " »");
  // "No" is the default button, so pressing Enter by reflex does not send the password in clear.
  return MessageBox_PC(nullptr, texte.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

// A variable, so the question can be replaced without touching Connexion_wininet. Left empty, it
// counts as a refusal.
TAccord_en_clair accord_en_clair = demander_l_accord_en_clair;

// Tries an encrypted link first and falls back to a clear one only with the user's agreement. Null
// when the session or the connection fails or the user refuses; otherwise the returned object owns
// both handles.
std::unique_ptr<TConnexion_ftp> Connexion_wininet(const TCompte_d_echange& compte) {
  HINTERNET session = InternetOpenA("orveldraw", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (session == nullptr) return nullptr;
  // The agreement holds for this server, port and user together: changing any of them in the
  // settings brings the question back.
  const std::string cle = compte.serveur + ":" + std::to_string(compte.port) + ":" + compte.utilisateur;
  auto connecter = [&](DWORD drapeaux) {
    return InternetConnectA(session, compte.serveur.c_str(), INTERNET_PORT(compte.port), compte.utilisateur.c_str(),
                            compte.mot_de_passe.c_str(), INTERNET_SERVICE_FTP, INTERNET_FLAG_PASSIVE | drapeaux, 0);
  };
  // An agreement given earlier in this run allows the clear link at once, so the user is asked
  // once and not at each exchange.
  const bool deja_accorde = accords_en_clair().count(cle) != 0;
  HINTERNET connexion = connecter(deja_accorde ? INTERNET_FLAG_FTP_CLEAR_ALLOWED : 0);
  // No TLS: the account was not sent; it goes in clear only if the user
  // says so now.
  if (connexion == nullptr && !deja_accorde && GetLastError() == ERROR_INTERNET_SECURITY_CHANNEL_ERROR &&
      accord_en_clair && accord_en_clair(compte)) {
    // Remembered before the second attempt, so a failure there, such as a wrong password, does not
    // bring the question back on the next try.
    accords_en_clair().insert(cle);
    connexion = connecter(INTERNET_FLAG_FTP_CLEAR_ALLOWED);
  }
  if (connexion == nullptr) {
    // No Connexion_par_wininet exists yet to own the session, so it is closed by hand.
    InternetCloseHandle(session);
    return nullptr;
  }
  return std::make_unique<Connexion_par_wininet>(session, connexion);
}

// Se_connecter opens its connections through this variable, so another kind of connection can be
// put in place of WinInet.
TOuvreur_ftp ouvreur_ftp = Connexion_wininet;

std::unique_ptr<TConnexion_ftp> Se_connecter(bool* configure) {
  const TCompte_d_echange compte = Lire_le_compte_d_echange();
  // Filled before any return, so a caller that gets null can tell missing settings (false) from a
  // connection that failed (true).
  if (configure != nullptr) *configure = compte.configure();
  if (!compte.configure() || !ouvreur_ftp) return nullptr;
  // Every exchange with the server starts under the Internet cursor.
  SetCursor(Curseur_du_programme("CURSOR_Internet"));
  std::unique_ptr<TConnexion_ftp> c = ouvreur_ftp(compte);
  // Repeated at each connection in clear, including those where the earlier agreement spared the
  // question.
  if (c && !c->Liaison_chiffree()) Unit_status::Show_a_message(kLiaisonEnClair, 9000, kStatusRouge, 0);
  return c;
}

// ---- 2. names and the local folder ----------------------------------------------------------

bool Nom_distant_acceptable(const std::string& nom) {
  // The name is used as a single step of a remote path and of a local one, so nothing in it may
  // change folder: separators and ".." are refused, even inside a name like "a..b". The leading
  // dot also rules out "." and hidden files.
  if (nom.empty() || nom[0] == '.') return false;
  if (nom.find_first_of("/\\") != std::string::npos || nom.find("..") != std::string::npos) return false;
  // Read as unsigned: with a signed char, the bytes of accented letters would be negative and fall
  // under 32, and such names would be refused.
  for (unsigned char c : nom)
    if (c < 32 || c == 127) return false;
  return true;
}

std::string Nom_de_l_ordinateur() {
  char nom[1025] = {0};
  // Gives the size of the buffer on entry; the call may change it, and the name is then read up to
  // its terminating zero.
  DWORD n = sizeof nom;
  if (!GetComputerNameA(nom, &n)) return "ordinateur";
  std::string s = nom;
  // The name becomes a remote folder: anything that would leave it goes.
  return Nom_distant_acceptable(s) ? s : "ordinateur";
}

namespace {

// The names of "dossier/*.ato" (every attribute) with their sizes.
template <class F>
void pour_chaque_ato(const std::string& dossier, F&& f) {
  // Calls f once for each match that is not a folder, in the order the system lists them. A
  // missing folder or one without a match makes no call, so both callers return an empty list.
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA((dossier + "/*.ato").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if ((d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) f(std::string(d.cFileName), d);
  } while (FindNextFileA(h, &d));
  FindClose(h);
}

}  // namespace

std::vector<TFile_to_send> Fichiers_a_envoyer(const std::string& dossier) {
  std::vector<TFile_to_send> v;
  pour_chaque_ato(dossier, [&](const std::string& nom, const WIN32_FIND_DATAA&) {
    if (nom[0] == '.' || nom.find("ato") == std::string::npos) return;
    const std::string chemin = dossier + "/" + nom;
    // Opened at its end, so tellg gives the size straight away. A file that cannot be opened is
    // left out here and does not count in the total to send.
    std::ifstream in(platform::to_linux_path(chemin), std::ios::binary | std::ios::ate);
    if (!in) return;
    const std::streamoff taille = in.tellg();
    if (taille < 0 || taille > 0x7FFFFFFF) return;  // the transfer counts in 32 bits
    v.push_back({chemin, nom, std::int32_t(taille)});
  });
  return v;
}

int methode_comparaison(const std::string& a, const std::string& b) {
  const int c = a.compare(b);  // std::string compares char_traits<char>: bytes as unsigned
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::vector<std::string> Dessins_du_dossier(const std::string& dossier) {
  std::vector<std::string> v;
  pour_chaque_ato(dossier, [&](const std::string& nom, const WIN32_FIND_DATAA&) {
    if (nom[0] == '.') return;
    // "chat.ato" is listed as "chat": 8 characters less the 4 of the extension.
    v.push_back(a_l_extension(nom, ".ato") ? nom.substr(0, nom.size() - 4) : nom);
  });
  std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) { return methode_comparaison(a, b) < 0; });
  return v;
}

// ---- 3. sending and its progress texts --------------------------------------------------------

TBilan_d_envoi Envoyer_les_fichiers(TConnexion_ftp* c, const std::string& ordinateur,
                                    const std::vector<TFile_to_send>& fichiers, TProgression_d_envoi& p,
                                    const std::function<void()>& apres_un_bloc,
                                    const std::function<bool()>& apres_un_fichier) {
  TBilan_d_envoi bilan;
  // The counters are set before the connection is looked at, so the total is known even without
  // one. In that case the result keeps connecte at its starting value and no file is tried.
  p.taille_envoyer = 0;
  p.taille_maximum = 0;
  for (const auto& f : fichiers) p.taille_maximum += f.taille_du_fichier;
  if (c == nullptr) return bilan;
  bilan.connecte = true;
  // The result is not needed: the folder and the files below are named by full paths from
  // "/_send_", whatever the current folder is.
  c->Changer_de_dossier("/_send_");
  c->Creer_un_dossier("/_send_/" + ordinateur);  // an existing folder is no error
  for (const auto& f : fichiers) {
    // Points into the caller's list, which must outlive any use of p.fichier.
    p.fichier = &f;
    bool entier = false;
    std::string octets;
    {
      std::ifstream in(platform::to_linux_path(f.nom_du_fichier), std::ios::binary);
      octets.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (auto distant = c->Ouvrir("/_send_/" + ordinateur + "/" + f.nom_cour, true)) {
      std::size_t fait = 0;
      bool echec = false;
      while (fait < octets.size()) {
        // Blocks of at most 1024 bytes: a file of 2500 goes as 1024, 1024 and 452, with
        // apres_un_bloc called after each so the progress can be shown.
        const auto n = std::uint32_t(std::min<std::size_t>(1024, octets.size() - fait));
        std::uint32_t ecrits = 0;
        // A failed or empty write ends this file: the loop never waits on a stuck server.
        if (!distant->Ecrire(octets.data() + fait, n, ecrits) || ecrits == 0) {
          echec = true;
          break;
        }
        // A partial write is resumed from where it stopped: if 600 of 1024 bytes were taken, the
        // next block starts at 600. The min keeps fait within the file should more than n be
        // reported.
        fait += std::min(ecrits, n);
        p.taille_envoyer += std::int32_t(std::min(ecrits, n));
        if (apres_un_bloc) apres_un_bloc();
      }
      // Fermer stands first so that the file is closed after a failed write too. A refused close
      // also makes the file a failure.
      entier = distant->Fermer() && !echec;
    }
    if (entier) ++bilan.envoyes;
    else bilan.echecs.push_back(f.nom_cour);
    // Called after failures as well. When it returns false the sending stops, and the files not
    // reached appear neither in envoyes nor in echecs.
    if (apres_un_fichier && !apres_un_fichier()) break;
  }
  return bilan;
}

std::int32_t Longueur_de_la_barre(std::int32_t envoye, std::int32_t maximum) {
  // Also avoids the division by zero when there is nothing to send.
  if (maximum <= 0) return 0;
  // The full bar is 530 long: 600 bytes out of 1200 give 265. Dividing as long double keeps the
  // fraction, which an integer division would reduce to 0 until the end.
  return std::int32_t(pas_round(static_cast<long double>(envoye) / maximum * 530));
}

std::int32_t Pourcentage_envoye(std::int32_t envoye, std::int32_t maximum) {
  if (maximum <= 0) return 0;
  return std::int32_t(pas_round(static_cast<long double>(envoye) / maximum * 100));
}

std::string Texte_temps_ecoule(std::int32_t e) {
  const std::int32_t m = e / 60;
  const long double quotient = static_cast<long double>(e) / 60;
  // The fraction of a minute is turned back into seconds. For 125, the quotient 2.0833 leaves
  // 0.0833, or 5 seconds beside the 2 minutes; the rounding absorbs the small error of the
  // division.
  const auto r = std::int32_t(pas_round((quotient - static_cast<std::int64_t>(quotient)) * 60));
  std::string t = "Temps écoulé = ";
  if (m != 0) t += std::to_string(m) + " minutes " + std::to_string(r) + " seconde";
  else t += std::to_string(r) + " seconde";
  if (r > 1) t += "s";
  return t;
}

std::string Texte_temps_restant(std::int32_t e, std::int32_t envoye, std::int32_t maximum) {
  // No estimate before the first byte is sent: the share sent would be 0, and it is the divisor
  // below.
  if (envoye == 0 || maximum == 0) return "";
  const std::int32_t t =
      std::int32_t(pas_round(e / (static_cast<long double>(envoye) / maximum))) - e;
  // The total time is the elapsed time divided by the share sent, less what has passed. After 30
  // seconds with 250 bytes out of 1000, 30 / 0.25 = 120, so 90 remain: "1 minute 30 secondes".
  const std::int32_t m = t / 60, s = t % 60;
  std::string r = "Temps restant estimé= ";
  if (m != 0) r += std::to_string(m) + " minute" + (m > 1 ? "s" : "") + " " + std::to_string(s) + " seconde";
  else r += std::to_string(s) + " seconde";
  if (s > 1) r += "s";
  return r;
}

std::string Texte_du_bilan(std::int32_t n, std::int32_t taille_maximum) {
  // The size is cut down to whole Kio: 5000 bytes show as 4. The text stops after "en ", ready for
  // a duration to be added.
  return "Envoi de " + std::to_string(n) + " fichier(s) d'une capacité de " + std::to_string(taille_maximum / 1024) +
         " Kio en ";
}

// ---- 4. listing and downloading ---------------------------------------------------------------

std::vector<std::string> Dossiers_distants(TConnexion_ftp& c) {
  std::vector<std::string> v;
  if (!c.Changer_de_dossier("/_send_")) return v;
  std::vector<TEntree_distante> e;
  // The result is not looked at: a failed listing leaves e as it was, normally empty, and the
  // caller sees no folder. The names come from the server, so each is checked before it can become
  // part of a path.
  c.Lister("*.", e);
  for (const auto& x : e)
    if (Nom_distant_acceptable(x.nom)) v.push_back(x.nom);
  return v;
}

std::vector<TEntree_distante> Fichiers_distants(TConnexion_ftp& c, const std::string& dossier) {
  std::vector<TEntree_distante> v;
  if (!Nom_distant_acceptable(dossier) || !c.Changer_de_dossier("/_send_/" + dossier)) return v;
  std::vector<TEntree_distante> e;
  c.Lister("*.ato", e);
  // Sizes beyond 31 bits are dropped here, the same limit as Fichiers_a_envoyer sets for sending.
  for (const auto& x : e)
    if (Nom_distant_acceptable(x.nom) && x.taille >= 0 && x.taille <= 0x7FFFFFFF) v.push_back(x);
  return v;
}

TResultat_telechargement Telecharger(TConnexion_ftp* c, const std::string& dossier, const std::string& nom,
                                     std::int64_t taille, const std::string& dossier_local, std::string& chemin) {
  using R = TResultat_telechargement;
  // Checked before anything else, since both names go into the remote path and into the local one.
  // A bad name is therefore reported as such even without a connection.
  if (!Nom_distant_acceptable(dossier) || !Nom_distant_acceptable(nom)) return R::nom_refuse;
  if (c == nullptr) return R::non_connecte;
  auto f = c->Ouvrir("/_send_/" + dossier + "/" + nom, false);
  if (f == nullptr) return R::lecture_echouee;
  // The whole file is gathered in memory before the disk is touched, so a transfer that breaks off
  // leaves the local copy as it was.
  std::string octets;
  char bloc[4096];
  for (;;) {
    std::uint32_t lus = 0;
    if (!f->Lire(bloc, sizeof bloc, lus)) return R::lecture_echouee;
    // A successful read of 0 bytes marks the end of the file; a failed read has already returned
    // above.
    if (lus == 0) break;
    octets.append(bloc, lus);
  }
  f->Fermer();
  // taille is the size announced by the listing: 4096 bytes received for 5000 announced are
  // refused. A longer file is accepted, as it may have been replaced on the server since then.
  if (std::int64_t(octets.size()) < taille) return R::fichier_court;
  const std::string dossier_cible = dossier_local + "/" + dossier;
  Verif_et_creer_repertoire(dossier_cible.c_str());
  // Set only once the download is complete. It is filled even when the write then fails, so the
  // result decides whether the file is there, not chemin.
  chemin = dossier_cible + "/" + nom;
  // Beside the file and renamed over it: a full disk keeps the copy the
  // user had.
  return Ecrire_par_un_fichier_temporaire(chemin, octets.data(), std::int64_t(octets.size())) ? R::ok
                                                                                              : R::ecriture_echouee;
}

std::string Texte_du_telechargement(TResultat_telechargement r, const std::string& nom) {
  // There is no default case, so a compiler can warn when a new result has no text. The return
  // after the switch serves a value outside the enumeration.
  switch (r) {
    case TResultat_telechargement::ok: return "";
    case TResultat_telechargement::nom_refuse: return "Nom de fichier refusé : \"" + nom + "\"";
    case TResultat_telechargement::non_configure: return kEchangeNonConfigure;
    case TResultat_telechargement::non_connecte: return "Vous n'est pas connecté a internet !";
    case TResultat_telechargement::lecture_echouee: return "Le fichier \"" + nom + "\" n'a pas pu être lu";
    case TResultat_telechargement::fichier_court:
      return "Le fichier \"" + nom + "\" est arrivé incomplet : il n'a pas été enregistré";
    case TResultat_telechargement::ecriture_echouee: return "Le fichier \"" + nom + "\" n'a pas pu être enregistré";
  }
  return "";
}

// ---- 5. the list windows' geometry ------------------------------------------------------------

std::int32_t Ligne_de_la_liste_sous_le_point(std::int32_t y, std::int32_t position, std::int32_t n) {
  const std::int32_t yl = y + kHauteurDeLigne * position;
  // Tested before the division, which rounds toward zero: a point just above the first row would
  // otherwise give row 0.
  if (yl < 0) return -1;
  const std::int32_t ligne = yl / kHauteurDeLigne;
  // A point below the last row gives -1 as well. Were rows 20 pixels high, y = 45 with position 3
  // would give 105, so row 5, provided n is at least 6.
  return ligne < n ? ligne : -1;
}

std::int32_t Position_de_la_liste_apres_defilement(std::int32_t code, std::int32_t p, std::int32_t n, std::int32_t pouce) {
  // The last position that still fills the window; 0 when all the rows fit, so no scroll code can
  // then move the list down.
  const std::int32_t dernier = std::max(0, n - kLignesVisibles);
  switch (code) {
    case SB_LINEUP: return std::max(0, p - 1);
    case SB_LINEDOWN: return std::min(p + 1, dernier);
    case SB_PAGEUP: return std::max(0, p - 10);
    case SB_PAGEDOWN: return std::min(p + 10, dernier);
    case SB_THUMBPOSITION:
    // The thumb's position comes from outside, so it is clamped at both ends; the steps above can
    // overrun on one side only.
    case SB_THUMBTRACK: return std::clamp(pouce, 0, dernier);
    case SB_TOP: return 0;
    case SB_BOTTOM: return dernier;
    // Other codes, such as the one sent when scrolling ends, leave the list where it is.
    default: return p;
  }
}

TTaille_de_liste Taille_de_la_liste(std::int32_t n, std::int32_t texte, std::int32_t barre, std::int32_t legende,
                                    std::int32_t bord) {
  TTaille_de_liste t;
  // True exactly when Position_de_la_liste_apres_defilement has somewhere to go, that is when its
  // last position is above 0.
  t.ascenseur = n > kLignesVisibles;
  // The window is widened by the scroll bar when there is one, so the bar does not take its room
  // from the text.
  t.largeur = texte + 12 + (t.ascenseur ? barre : 0);
  t.hauteur = std::min(kLignesVisibles, n) * kHauteurDeLigne + legende + bord + 4;
  return t;
}
