#pragma once
// The exchange of drawings over FTP and the local drawings folder: what the
// four exchange windows (panels/fenetres_d_echange.h) rest on, with no
// window in it.
//
// The server keeps one folder for each computer, "/_send_/<computer name>".
// The account is the user's, read from the settings (section "Echange":
// "serveur", "port", "utilisateur", "mot de passe"), empty by default: the
// program holds no host, account or password of its own. The server is
// reached through TConnexion_ftp, opened by `ouvreur_ftp` (over the
// platform's WinInet calls; tests put a fake there).
//
// Remote names are taken as plain names: a name holding "/", "\" or ".."
// (or starting with ".") is neither listed nor downloaded.

#include <cstdint>     // int32_t, int64_t
#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---- the account --------------------------------------------------------------------------

struct TCompte_d_echange {
  std::string serveur;
  std::int32_t port = 21;
  std::string utilisateur;
  std::string mot_de_passe;
  bool configure() const { return !serveur.empty() && !utilisateur.empty(); }
};
TCompte_d_echange Lire_le_compte_d_echange();
// The message shown when the account is missing.
extern const char* const kEchangeNonConfigure;
// The status line's warning for a server that offers no TLS.
extern const char* const kLiaisonEnClair;

// ---- the server ---------------------------------------------------------------------------

struct TEntree_distante {
  std::string nom;
  std::int64_t taille = 0;
};

// A remote file opened for reading or writing.
class TFichier_distant {
 public:
  virtual ~TFichier_distant() = default;
  // Counts of bytes moved; false on failure.
  virtual bool Ecrire(const char* octets, std::uint32_t n, std::uint32_t& ecrits) = 0;
  virtual bool Lire(char* octets, std::uint32_t n, std::uint32_t& lus) = 0;  // lus == 0: the end
  // Ends the transfer (a written file is complete only when this answers true).
  virtual bool Fermer() = 0;
};

// One logged-in connection.
class TConnexion_ftp {
 public:
  virtual ~TConnexion_ftp() = default;
  virtual bool Changer_de_dossier(const std::string& dossier) = 0;
  virtual bool Creer_un_dossier(const std::string& dossier) = 0;
  // The entries of the current folder matching the pattern ("*." folders,
  // "*.ato" drawings), in the server's order; false when nothing matched or
  // the listing failed.
  virtual bool Lister(const std::string& motif, std::vector<TEntree_distante>& entrees) = 0;
  virtual std::unique_ptr<TFichier_distant> Ouvrir(const std::string& chemin, bool ecriture) = 0;
  // Whether the login and the files travel encrypted (TLS). A connection
  // that is not a network link (a test's) answers true.
  virtual bool Liaison_chiffree() const { return true; }
};

// Logs in; nullptr when the server cannot be reached or refuses the account.
using TOuvreur_ftp = std::function<std::unique_ptr<TConnexion_ftp>(const TCompte_d_echange&)>;
extern TOuvreur_ftp ouvreur_ftp;
// The connection over WinInet (the default of ouvreur_ftp). TLS is asked
// before the login; a server that offers none gets the account only when
// `accord_en_clair` says yes at that moment (once a program run for one
// server, port and user: the agreement is kept in memory only).
std::unique_ptr<TConnexion_ftp> Connexion_wininet(const TCompte_d_echange& compte);
// Asks whether to log in over a link in clear (kQuestionLiaisonEnClair, in
// a Yes/No box whose default is No); tests put their own answer there.
using TAccord_en_clair = std::function<bool(const TCompte_d_echange&)>;
extern TAccord_en_clair accord_en_clair;
extern const char* const kQuestionLiaisonEnClair;  // "%s": the server
// A connection with the account of the settings; nullptr without account
// (`configure` false) or when the login fails. A link in clear is said on
// the status line (kLiaisonEnClair): the password and the drawings then
// cross the network readable by anyone on the way.
std::unique_ptr<TConnexion_ftp> Se_connecter(bool* configure = nullptr);

// ---- names --------------------------------------------------------------------------------

// A remote folder or file name the exchange accepts: not empty, no leading
// ".", no "/", "\" or "..", no control character.
bool Nom_distant_acceptable(const std::string& nom);
// This computer's name, as the exchange's folder.
std::string Nom_de_l_ordinateur();

// ---- the local drawings folder ------------------------------------------------------------

struct TFile_to_send {
  std::string nom_du_fichier;  // full path
  std::string nom_cour;        // bare name
  std::int32_t taille_du_fichier = 0;
};
// The drawings to send: names holding "ato" and not starting with ".",
// matched by "*.ato", with their sizes.
std::vector<TFile_to_send> Fichiers_a_envoyer(const std::string& dossier);
// The local list's rows: each drawing's name cut at its first ".ato",
// sorted byte-wise (upper case first); "Répertoire..." is not included.
std::vector<std::string> Dessins_du_dossier(const std::string& dossier);
// Byte-wise comparison of two row texts (the local list's order).
int methode_comparaison(const std::string& a, const std::string& b);

// ---- sending ------------------------------------------------------------------------------

struct TProgression_d_envoi {
  std::int32_t taille_maximum = 0;  // bytes of all files
  std::int32_t taille_envoyer = 0;  // bytes sent
  const TFile_to_send* fichier = nullptr;  // the file being sent
};
struct TBilan_d_envoi {
  bool connecte = false;
  std::int32_t envoyes = 0;        // files sent whole
  std::vector<std::string> echecs; // names of the files not sent
};
// Sends every file to "/_send_/<ordinateur>/<name>" in writes of at most
// 1024 bytes; `apres_un_bloc` runs after each write, `apres_un_fichier`
// after each file and answers false to stop (the window went). A write that
// fails or moves nothing abandons that file. Without connection nothing is
// sent.
TBilan_d_envoi Envoyer_les_fichiers(TConnexion_ftp* c, const std::string& ordinateur,
                                    const std::vector<TFile_to_send>& fichiers, TProgression_d_envoi& p,
                                    const std::function<void()>& apres_un_bloc,
                                    const std::function<bool()>& apres_un_fichier);
// The progress bar's length for the 530-pixel track and the percentage.
std::int32_t Longueur_de_la_barre(std::int32_t envoye, std::int32_t maximum);
std::int32_t Pourcentage_envoye(std::int32_t envoye, std::int32_t maximum);
// "Temps écoulé = ..." for e whole seconds.
std::string Texte_temps_ecoule(std::int32_t e);
// "Temps restant estimé= ..." after e seconds with that part sent.
std::string Texte_temps_restant(std::int32_t e, std::int32_t envoye, std::int32_t maximum);
// "Envoi de N fichier(s) d'une capacité de K Kio en ".
std::string Texte_du_bilan(std::int32_t n, std::int32_t taille_maximum);

// ---- listing and downloading --------------------------------------------------------------

// The folders of the exchange ("/_send_", pattern "*."), acceptable names
// only, in the server's order.
std::vector<std::string> Dossiers_distants(TConnexion_ftp& c);
// The drawings of one folder with their sizes.
std::vector<TEntree_distante> Fichiers_distants(TConnexion_ftp& c, const std::string& dossier);

enum class TResultat_telechargement {
  ok,
  nom_refuse,       // the folder or the file name is not a plain name
  non_configure,
  non_connecte,
  lecture_echouee,  // the server refused the file or the read failed
  fichier_court,    // fewer bytes than listed: nothing written
  ecriture_echouee,
};
// Reads "_send_/<dossier>/<nom>" to its end and writes it to
// "<dossier_local>/<dossier>/<nom>" (the folder made when missing),
// replacing a file of that name; `chemin` gets that path. A file shorter
// than the listed size is refused, never written truncated.
TResultat_telechargement Telecharger(TConnexion_ftp* c, const std::string& dossier, const std::string& nom,
                                     std::int64_t taille, const std::string& dossier_local, std::string& chemin);
// The text shown for a result other than ok.
std::string Texte_du_telechargement(TResultat_telechargement r, const std::string& nom);

// ---- the list windows' geometry -----------------------------------------------------------

inline constexpr std::int32_t kHauteurDeLigne = 24;
inline constexpr std::int32_t kLignesVisibles = 20;
// The row under client y with the list scrolled by `position` rows: a
// point on the edge between two rows belongs to the lower one; -1 above
// the first or at and past `n`.
std::int32_t Ligne_de_la_liste_sous_le_point(std::int32_t y, std::int32_t position, std::int32_t n);
// The scroll position after a scroll code (SB_...), n rows.
std::int32_t Position_de_la_liste_apres_defilement(std::int32_t code, std::int32_t p, std::int32_t n, std::int32_t pouce);
// The list window's size for n rows whose widest text is `texte` pixels.
struct TTaille_de_liste {
  std::int32_t largeur = 0, hauteur = 0;
  bool ascenseur = false;  // more than 20 rows: a scroll bar of range 0..n − 20
};
TTaille_de_liste Taille_de_la_liste(std::int32_t n, std::int32_t texte, std::int32_t barre, std::int32_t legende,
                                    std::int32_t bord);
