// The drawings exchange without a network: a fake server records what the
// transfers do; the local folder, the remote names refused, the progress
// texts and the list windows' row and scroll rules. Then the real WinInet
// connection against an FTP server the test starts on the loopback.

#include <gtest/gtest.h>


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/echange_ftp.h"
#include "foundation/uregedit.h"
#include "platform/system/registry.h"
#include "platform/win/controls.h"  // SB_
#include "support/checks.h"         // REQUIRE_CHECKER
#include "support/child_process.h"  // run_program, wait_until
#include "support/golden.h"         // ScopedSettingsDirs
#include "support/serveur_ftp.h"    // ServeurFtpLocal
#include "support/temp_folder.h"

namespace {

// A server in memory: folders, files, and every write's size.
struct Serveur {
  std::vector<std::string> dossiers_crees;
  // Filled only when a file opened for writing is closed, so a path found here means the transfer
  // reached Fermer and did not stop halfway.
  std::map<std::string, std::string> fichiers;  // full path -> bytes
  std::vector<TEntree_distante> liste;          // what a listing answers
  // Holds the size asked for, noted even when ecriture_bloquee lets nothing through; counting the
  // entries therefore counts the attempts.
  std::vector<std::uint32_t> blocs;             // the size of every write
  std::string dossier_courant;
  bool ecriture_bloquee = false;  // writes move nothing
  // Cut from the end when a file is opened for reading, so it must be set before the transfer
  // starts.
  std::int64_t octets_perdus = 0; // a read gives this many bytes fewer
};

// One open remote file, worked on in a private buffer: reading takes a copy of the server's bytes
// at opening, writing gathers them and hands them over at Fermer. It keeps a reference to the
// Serveur, which must outlive it.
class Fichier : public TFichier_distant {
 public:
  Fichier(Serveur& s, std::string chemin, bool ecriture) : s_(s), chemin_(std::move(chemin)), ecriture_(ecriture) {
    if (!ecriture) {
      donnees_ = s_.fichiers[chemin_];
      // The subtraction is signed and held at zero: 5000 bytes less 10 leave 4990, and a loss
      // larger than the file leaves an empty one where unsigned arithmetic would wrap to a huge
      // size.
      donnees_.resize(std::size_t(std::max<std::int64_t>(0, std::int64_t(donnees_.size()) - s_.octets_perdus)));
    }
  }
  // Answers true even when nothing moved; the count in e is the sole sign of a stuck write, so a
  // sender that trusts the result alone would loop for ever.
  bool Ecrire(const char* o, std::uint32_t n, std::uint32_t& e) override {
    s_.blocs.push_back(n);
    e = s_.ecriture_bloquee ? 0 : n;
    donnees_.append(o, e);
    return true;
  }
  bool Lire(char* o, std::uint32_t n, std::uint32_t& l) override {
    // pos_ never passes the end, so the difference cannot wrap. At the end of the data the call
    // succeeds with zero bytes, which is how the reader learns that the file is finished.
    l = std::uint32_t(std::min<std::size_t>(n, donnees_.size() - pos_));
    std::copy_n(donnees_.data() + pos_, l, o);
    pos_ += l;
    return true;
  }
  bool Fermer() override {
    if (ecriture_) s_.fichiers[chemin_] = donnees_;
    // A second close stores nothing again.
    ecriture_ = false;
    return true;
  }

 private:
  Serveur& s_;
  std::string chemin_;
  bool ecriture_;
  std::string donnees_;
  std::size_t pos_ = 0;
};

class Connexion : public TConnexion_ftp {
 public:
  explicit Connexion(Serveur& s) : s_(s) {}
  bool Changer_de_dossier(const std::string& d) override {
    s_.dossier_courant = d;
    return true;
  }
  bool Creer_un_dossier(const std::string& d) override {
    s_.dossiers_crees.push_back(d);
    return true;
  }
  // The folder asked for is ignored and the same list comes back each time, so a test sets liste
  // before each listing it checks. An empty list counts as a failure.
  bool Lister(const std::string&, std::vector<TEntree_distante>& e) override {
    e = s_.liste;
    return !e.empty();
  }
  std::unique_ptr<TFichier_distant> Ouvrir(const std::string& chemin, bool ecriture) override {
    // Tested before the Fichier is built, because its constructor reads the map with [], which
    // would create an empty file under an unknown path.
    if (!ecriture && s_.fichiers.count(chemin) == 0) return nullptr;
    return std::make_unique<Fichier>(s_, chemin, ecriture);
  }

 private:
  Serveur& s_;
};

void ecrire(const std::string& chemin, std::size_t taille) {
  std::ofstream f(chemin, std::ios::binary);
  // The alphabet repeats every 26 bytes, which does not divide 1024: the second block starts at
  // 'k', not 'a', so blocks swapped or repeated would change the content.
  for (std::size_t i = 0; i < taille; ++i) f.put(char('a' + i % 26));
}

class EchangeFtp : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    garde_ = ouvreur_ftp;
  }
  void TearDown() override {
    // Both hooks are globals, and the tests put in lambdas that capture their own locals by
    // reference; left in place, they would refer to variables that no longer exist.
    ouvreur_ftp = garde_;
    accord_en_clair = accord_garde_;
  }
  // Kept out of SetUp so that a test can first look at what happens with no account in the
  // settings.
  void configurer() {
    RegWritePrivateProfileString("Echange", "serveur", "127.0.0.1");
    RegWritePrivateProfileString("Echange", "utilisateur", "essai");
    RegWritePrivateProfileString("Echange", "mot de passe", "secret");
  }
  test_support::ScopedSettingsDirs reglages_;
  test_support::TempFolder dossier_{"echange-ftp"};
  TOuvreur_ftp garde_;
  TAccord_en_clair accord_garde_ = accord_en_clair;
  Serveur serveur_;
};

TEST_F(EchangeFtp, SendingWritesChunksIntoTheComputersFolderAndReportsProgress) {
  ecrire(dossier_.path() + "/a.ato", 2500);
  const auto fichiers = Fichiers_a_envoyer(dossier_.path());
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].nom_cour, "a.ato");
  EXPECT_EQ(fichiers[0].taille_du_fichier, 2500);

  Connexion c(serveur_);
  TProgression_d_envoi p;
  std::vector<std::int32_t> barres;
  // The callback reads p while the transfer updates it, so barres holds the bar's length at each
  // report and its last entry is the finished state.
  const auto bilan = Envoyer_les_fichiers(
      &c, "poste", fichiers, p, [&] { barres.push_back(Longueur_de_la_barre(p.taille_envoyer, p.taille_maximum)); },
      [] { return true; });
  EXPECT_TRUE(bilan.connecte);
  EXPECT_EQ(bilan.envoyes, 1);
  EXPECT_EQ(serveur_.dossiers_crees, std::vector<std::string>{"/_send_/poste"});
  // 2500 is no multiple of 1024, so the last write carries the remainder: 2500 - 2 * 1024 = 452.
  EXPECT_EQ(serveur_.blocs, (std::vector<std::uint32_t>{1024, 1024, 452}));
  ASSERT_EQ(serveur_.fichiers.count("/_send_/poste/a.ato"), 1u);
  EXPECT_EQ(serveur_.fichiers["/_send_/poste/a.ato"].size(), 2500u);
  EXPECT_EQ(barres.back(), 530);
  EXPECT_EQ(Pourcentage_envoye(p.taille_envoyer, p.taille_maximum), 100);
}

TEST_F(EchangeFtp, NoConnectionSendsNothingAndAStuckWriteAbandonsTheFile) {
  ecrire(dossier_.path() + "/a.ato", 3000);
  const auto fichiers = Fichiers_a_envoyer(dossier_.path());
  TProgression_d_envoi p;
  // A null connection and empty callbacks are both accepted; the report then says not connected
  // and the progress stays at zero.
  const auto sans = Envoyer_les_fichiers(nullptr, "poste", fichiers, p, nullptr, nullptr);
  EXPECT_FALSE(sans.connecte);
  EXPECT_EQ(p.taille_envoyer, 0);

  serveur_.ecriture_bloquee = true;
  Connexion c(serveur_);
  const auto bilan = Envoyer_les_fichiers(&c, "poste", fichiers, p, nullptr, nullptr);
  EXPECT_EQ(bilan.envoyes, 0);
  EXPECT_EQ(bilan.echecs, std::vector<std::string>{"a.ato"});
  EXPECT_EQ(serveur_.blocs.size(), 1u) << "one write that moved nothing, no endless loop";
}

TEST_F(EchangeFtp, TheAccountComesFromTheSettingsAndIsNeverMadeUp) {
  int appels = 0;
  ouvreur_ftp = [&](const TCompte_d_echange& c) -> std::unique_ptr<TConnexion_ftp> {
    ++appels;
    EXPECT_EQ(c.serveur, "127.0.0.1");
    EXPECT_EQ(c.mot_de_passe, "secret");
    return nullptr;  // the server cannot be reached
  };
  // Starts true so that the false expected below can only have been written by Se_connecter.
  bool configure = true;
  EXPECT_EQ(Se_connecter(&configure), nullptr);
  EXPECT_FALSE(configure);
  EXPECT_EQ(appels, 0) << "no account: nothing is contacted";
  configurer();
  // The result is null again, but configure is now true: that flag tells an unreachable server
  // from a missing account.
  EXPECT_EQ(Se_connecter(&configure), nullptr);
  EXPECT_TRUE(configure);
  EXPECT_EQ(appels, 1);
}

TEST_F(EchangeFtp, RemoteListingsKeepPlainNamesOnly) {
  Connexion c(serveur_);
  serveur_.liste = {{"poste", 0}, {".cache", 0}, {"..", 0}, {"a\\b", 0}, {"autre", 0}};
  // Names starting with a dot or holding a backslash are dropped, and the others keep the server's
  // order.
  EXPECT_EQ(Dossiers_distants(c), (std::vector<std::string>{"poste", "autre"}));
  EXPECT_EQ(serveur_.dossier_courant, "/_send_");

  serveur_.liste = {{"a.ato", 12}, {"../../x.ato", 5}, {"b.ato", 7}};
  const auto f = Fichiers_distants(c, "poste");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].nom, "b.ato");
  EXPECT_EQ(f[1].taille, 7);
  EXPECT_EQ(serveur_.dossier_courant, "/_send_/poste");
  // The fake would still answer with its three entries here, so the empty result comes from
  // refusing the computer's name.
  EXPECT_TRUE(Fichiers_distants(c, "..").empty());
}

TEST_F(EchangeFtp, DownloadGivesTheSameBytesAndRefusesShortFilesAndBadNames) {
  Connexion c(serveur_);
  const std::string octets(5000, 'z');
  serveur_.fichiers["/_send_/poste/a.ato"] = octets;
  std::string chemin;
  ASSERT_EQ(Telecharger(&c, "poste", "a.ato", 5000, dossier_.path(), chemin), TResultat_telechargement::ok);
  EXPECT_EQ(chemin, dossier_.path() + "/poste/a.ato") << "the computer's folder is made under the local folder";
  std::ifstream lu(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), octets);

  serveur_.octets_perdus = 10;
  std::string autre;
  // The size announced is 5000 and 4990 bytes arrive, so the download fails and leaves no partial
  // file under the final name.
  EXPECT_EQ(Telecharger(&c, "poste", "a.ato", 5000, dossier_.path() + "/ailleurs", autre),
            TResultat_telechargement::fichier_court);
  EXPECT_FALSE(std::filesystem::exists(dossier_.path() + "/ailleurs/poste/a.ato"));

  // This path does not exist on the fake either, yet the answer is nom_refuse and not
  // lecture_echouee: names are judged before anything is opened.
  EXPECT_EQ(Telecharger(&c, "poste", "../a.ato", 10, dossier_.path(), autre), TResultat_telechargement::nom_refuse);
  EXPECT_EQ(Telecharger(&c, "..", "a.ato", 10, dossier_.path(), autre), TResultat_telechargement::nom_refuse);
  EXPECT_EQ(Telecharger(&c, "poste", "absent.ato", 10, dossier_.path(), autre),
            TResultat_telechargement::lecture_echouee);
  EXPECT_EQ(Telecharger(nullptr, "poste", "a.ato", 10, dossier_.path(), autre), TResultat_telechargement::non_connecte);
}

TEST_F(EchangeFtp, LocalFolderListsDrawingsSortedByBytes) {
  EXPECT_TRUE(Dessins_du_dossier(dossier_.path()).empty()) << "the list then shows only \"Répertoire...\"";
  // Byte order puts "A" (65) before "b" (98); the name with a leading dot and the one with another
  // extension are left out.
  for (const char* n : {"b.ato", "A.ato", ".cache.ato", "c.ato.ato", "note.txt"}) ecrire(dossier_.path() + "/" + n, 3);
  // Only the extension at the end goes: "c.ato.ato" is the drawing "c.ato",
  // whose file is that name and ".ato" (cut at the first ".ato" it was "c",
  // the name of another file).
  EXPECT_EQ(Dessins_du_dossier(dossier_.path()), (std::vector<std::string>{"A", "b", "c.ato"}));
}

TEST(EchangeFtpTextes, ElapsedAndRemainingTimes) {
  EXPECT_EQ(Texte_temps_ecoule(61), "Temps écoulé = 1 minutes 1 seconde");
  EXPECT_EQ(Texte_temps_ecoule(2), "Temps écoulé = 2 secondes");
  // 10 seconds for 1 part of 4 leave 3 parts, so 30 seconds; at 40 seconds a part, 120 are left,
  // written as 2 minutes 0 seconde.
  EXPECT_EQ(Texte_temps_restant(10, 1, 4), "Temps restant estimé= 30 secondes");
  EXPECT_EQ(Texte_temps_restant(40, 1, 4), "Temps restant estimé= 2 minutes 0 seconde");
  EXPECT_EQ(Texte_du_bilan(2, 4096), "Envoi de 2 fichier(s) d'une capacité de 4 Kio en ");
}

TEST(EchangeFtpListes, RowsScrollingAndSize) {
  // The edge between rows 1 and 2 belongs to row 2; the scroll adds whole rows.
  EXPECT_EQ(Ligne_de_la_liste_sous_le_point(48, 0, 5), 2);
  // Rows are 24 high: 47 / 24 is 1 and 48 / 24 is 2. With 5 rows, 120 gives 5, past the last row,
  // hence -1. A point at -1 needs its own test, since integer division would round it to row 0.
  EXPECT_EQ(Ligne_de_la_liste_sous_le_point(47, 0, 5), 1);
  EXPECT_EQ(Ligne_de_la_liste_sous_le_point(0, 3, 30), 3);
  EXPECT_EQ(Ligne_de_la_liste_sous_le_point(120, 0, 5), -1);
  EXPECT_EQ(Ligne_de_la_liste_sous_le_point(-1, 0, 5), -1);
  struct Cas {
    // With 30 rows the last position is 10, which leaves 20 rows in view; moves stop at 0 and 10,
    // tracking the thumb takes the position given (4), and the end of scrolling changes nothing.
    std::int32_t code, p, attendu;
  } const cas[] = {{SB_LINEUP, 0, 0},     {SB_LINEDOWN, 0, 1}, {SB_LINEDOWN, 10, 10}, {SB_PAGEDOWN, 5, 10},
                   {SB_PAGEUP, 5, 0},     {SB_TOP, 7, 0},      {SB_BOTTOM, 0, 10},    {SB_THUMBTRACK, 0, 4},
                   {SB_ENDSCROLL, 6, 6}};
  for (const auto& c : cas) EXPECT_EQ(Position_de_la_liste_apres_defilement(c.code, c.p, 30, 4), c.attendu) << c.code;
  const auto vingt = Taille_de_la_liste(20, 200, 17, 20, 1);
  EXPECT_FALSE(vingt.ascenseur);
  // 480 for the rows plus 25 gives 505. From the 21st row on the height stays there and the scroll
  // bar adds its 17 to the width: 212 + 17 = 229.
  EXPECT_EQ(vingt.hauteur, 20 * 24 + 20 + 1 + 4);
  EXPECT_EQ(vingt.largeur, 212);
  const auto vingt_et_un = Taille_de_la_liste(21, 200, 17, 20, 1);
  EXPECT_TRUE(vingt_et_un.ascenseur);
  EXPECT_EQ(vingt_et_un.largeur, 229);
  EXPECT_EQ(vingt_et_un.hauteur, vingt.hauteur);
}

// ---- against a local FTP server -------------------------------------------------------------

TEST_F(EchangeFtp, ALocalServerReceivesListsAndGivesBackTheSameBytes) {
  REQUIRE_CHECKER(test_support::pyftpdlib_installe(), "python3-pyftpdlib");
  const int port = test_support::port_libre();
  ASSERT_GT(port, 0);
  const std::string racine = dossier_.path() + "/serveur";
  std::filesystem::create_directories(racine + "/_send_");  // the exchange's folder, as on the real server
  test_support::ServeurFtpLocal serveur(racine, port);
  ASSERT_TRUE(serveur.pret());

  // The account comes from the settings only.
  RegWritePrivateProfileString("Echange", "serveur", "127.0.0.1");
  // The port is picked at run time, so it has to go through the settings like the rest of the
  // account.
  RegWritePrivateProfileString("Echange", "port", std::to_string(port).c_str());
  RegWritePrivateProfileString("Echange", "utilisateur", "essai");
  RegWritePrivateProfileString("Echange", "mot de passe", "secret");

  const std::string local = dossier_.path() + "/local";
  std::filesystem::create_directories(local);
  ecrire(local + "/a.ato", 2500);
  // The server offers no TLS: the user is asked before the account goes in
  // clear; a "no" connects nothing, a "yes" holds for this run.
  std::vector<std::string> questions;
  bool reponse = false;
  // reponse is captured by reference, so changing it later changes the answer without installing
  // the hook again.
  accord_en_clair = [&](const TCompte_d_echange& compte) {
    questions.push_back(compte.serveur);
    return reponse;
  };
  bool configure = false;
  EXPECT_EQ(Se_connecter(&configure), nullptr);
  EXPECT_TRUE(configure);
  EXPECT_EQ(questions, std::vector<std::string>{"127.0.0.1"});
  reponse = true;
  auto c = Se_connecter(&configure);
  // The refusal was not remembered: the second attempt asked again. Only the agreement is kept, as
  // the third connection shows further down.
  EXPECT_EQ(questions.size(), 2u);
  ASSERT_NE(c, nullptr);
  // The server offers no TLS: the link is in clear, and known to be.
  EXPECT_FALSE(c->Liaison_chiffree());
  TProgression_d_envoi p;
  const auto bilan = Envoyer_les_fichiers(c.get(), "poste", Fichiers_a_envoyer(local), p, [] {}, [] { return true; });
  EXPECT_EQ(bilan.envoyes, 1);
  EXPECT_TRUE(bilan.echecs.empty());
  const std::string recu = racine + "/_send_/poste/a.ato";
  ASSERT_TRUE(std::filesystem::exists(recu));
  std::ifstream a(local + "/a.ato", std::ios::binary), b(recu, std::ios::binary);
  const std::string envoye(std::istreambuf_iterator<char>(a), {}), sur_le_serveur(std::istreambuf_iterator<char>(b), {});
  EXPECT_EQ(sur_le_serveur, envoye);

  // The listings show the folder and the drawing with its size.
  auto c2 = Se_connecter();
  // The first connection is still open here, so the server is holding two at once.
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(questions.size(), 2u);  // agreed once for this server
  const auto dossiers = Dossiers_distants(*c2);
  EXPECT_NE(std::find(dossiers.begin(), dossiers.end(), "poste"), dossiers.end());
  const auto fichiers = Fichiers_distants(*c2, "poste");
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].nom, "a.ato");
  EXPECT_EQ(fichiers[0].taille, 2500);

  // The download gives the same bytes (into the local drawings folder).
  std::filesystem::create_directories(dossier_.path() + "/retour");
  std::string chemin;
  // The size taken from the listing is the one the download is checked against, and the separate
  // folder keeps the copy from being mistaken for the file that was sent.
  ASSERT_EQ(Telecharger(c2.get(), "poste", "a.ato", fichiers[0].taille, dossier_.path() + "/retour", chemin),
            TResultat_telechargement::ok);
  std::ifstream r(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(r), {}), envoye);

  // The server gone: nothing is sent and nothing claims success.
  c.reset();
  // Both connections are released while the server still runs; it is stopped afterwards.
  c2.reset();
  serveur.arreter();
  auto mort = Se_connecter();
  // mort is not checked first, because the sender accepts a null connection; either way the count
  // must stay at zero.
  const auto rien = Envoyer_les_fichiers(mort.get(), "poste", Fichiers_a_envoyer(local), p, [] {}, [] { return true; });
  EXPECT_EQ(rien.envoyes, 0);
}

}  // namespace
