// The settings keys and section names that kv_ini takes from the string
// table. Stored settings are found by these texts character for character, so
// the shipped table must keep every one of them exactly as users' files hold
// it (blanks and spellings included).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/kv_ini_p.h"
#include "platform/win/resources.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

// One string-table id with the text expected for it. The text is held as UTF-8, the encoding the
// byte limits further down count in, so saving this source in another encoding would break each
// accented row.
struct Cle {
  std::int32_t id;
  const char* texte;
};

// The rows are looked up by id alone, so their order and the grouping by section serve only the
// reader. What looks like a slip is part of the key: "Activer l'action revenir " ends in a blank,
// "Demander de  confirmer" holds two in a row, and 2171 and 2235 differ only by a final "s".
// Correcting a row here makes the test fail; correcting the table along with it would let the test
// pass while settings stored under the old text are no longer found.
constexpr Cle kCles[] = {
    // Sections.
    {2103, "Lignes"},
    {2105, "Répertoire"},
    {2106, "Grille"},
    {2144, "Le rouge est à droite ! (00BBVVRR)."},
    // Preferences of section "Préférence".
    {2057, "Palette couleurs"},
    {2058, "Régles"},
    {2059, "Nombre d'annuler"},
    {2060, "Point Contrôle en couleur"},
    {2061, "Dégradé rapide"},
    {2063, "Déplacer forme pleine"},
    {2067, "Palette fixe"},
    {2077, "Barres d'icônes activées"},
    {2086, "Bord bleu"},
    {2088, "Unité des coordonnées"},
    {2113, "Petit point Ctrl"},
    {2114, "Avec rectangle"},
    {2125, "Taille point de contrôle"},
    {2156, "Afficher index"},
    {2157, "Cadre page"},
    {2166, "Cotation une par une"},
    {2167, "Curseur précis"},
    {2168, "Curseur facile"},
    {2169, "Sélection facilitée"},
    {2170, "Direction des vecteurs"},
    {2171, "Afficher les points de contrôle"},
    {2194, "Point de contrôle magnétique"},
    {2202, "Rond ou carré"},
    {2203, "Enregistrer la liste des annuler"},
    {2204, "Limiter la liste des annuler"},
    {2205, "Nombre d'annuler disponibles"},
    {2206, "Pas de tessellisation"},
    {2207, "Afficher la boîte à outils"},
    {2209, "Afficher les coordonnées"},
    {2210, "Coordonées à gauche"},
    {2211, "Coordonées à droite"},
    {2212, "Maintenir les données"},
    {2213, "Sauvegarde incrémentielle"},
    {2214, "Pendant le survol de la souris"},
    {2215, "Avec la touche Majuscule"},
    {2216, "Menu Réglage"},
    {2217, "Afficher la prévisualisation"},
    {2223, "Afficher des pictogrammes dans les menus"},
    {2224, "Afficher les bitmaps dans les menus"},
    {2225, "Afficher la palette des outils flottants"},
    {2226, "Attributs dans le menu popup"},
    {2228, "Afficher le site de l'auteur"},
    {2229, "Enregistrer les images en Jpeg"},
    {2230, "Conserver les images sur le disque"},
    {2231, "Afficher de petits onglets"},
    {2232, "Enregistrement périodique"},
    {2233, "Cloner les éléments"},
    {2240, "Affichage progressif"},
    {2241, "Affichage dans un cache"},
    {2242, "Ne pas changer"},
    {2243, "Telle quelle"},
    {2244, "Pleine écran"},
    {2245, "Taille par défaut"},
    {2246, "Afficher le symbole origine"},
    {2247, "Activer l'action revenir "},
    {2248, "Centre la page dans le plan de travail"},
    {2249, "Indiquer le centre des éléments survolllé"},
    {2250, "Afficher le centre des segments"},
    {2251, "Déterminer le pas de dessin des arcs de cercle"},
    {2252, "Annuler les fonctions de sélection"},
    {2253, "Incrément du pas des arc de cercle"},
    {2254, "Afficher la progression"},
    {2255, "Utilisation monocoeur"},
    {2256, "Utiliser les flèches directionnelles"},
    {2257, "Utiliser les pictogrammes classiques"},
    {2258, "Utiliser les pictogrammes modernes"},
    {2259, "Cotation de bas en haut"},
    {2260, "Afficher les angles"},
    {2261, "Afficher un quadrillage"},
    {2262, "Inverser le sens d'affichage des calques"},
    {2263, "Activer les timers"},
    {2264, "Afficher le curseur d'attente"},
    {2265, "Afficher les flèches en couleur"},
    {2268, "Poser des guides autour de la page"},
    {2283, "Afficher les coordonnées des groupes"},
    {2288, "Afficher les pictogrammes pour la 4k"},
    {2318, "Afficher les bulles jaunes"},
    {2319, "Actualiser les panneaux pendant la lecture"},
    {2324, "Utiliser la touche majuscule pendant le deplacement de la souris"},
    {2325, "Options à Varlen cochées par default"},
    {2326, "Options à Zorid cochées par default"},
    {2327, "Options sans divadudidiv dans le panneau de crontrôle"},
    {2328, "Alignement de la palette moderne à droite"},
    {2329, "Afficher les points de contrôles quelque soit le nombre de sommet dans ce polygone"},
    {2330, "Attirer les tenseurs avec les guides"},
    {2331, "Attirer seulement les images bitmaps avec les guides"},
    {2332, "Attirer les bordures avec les guides"},
    {2335, "Demander de  confirmer les écritures sur un fichier déjà existant !"},
    {2441, "Tracer le centre du quadrilatere"},
    {2452, "Utiliser la touche Webp avec de multiples extentions"},
    {2453, "Utiliser le nom du fichier enregistré à l'ouverture"},
    // Grid.
    {1031, "Couleurs"},
    {1102, "Couleurs seconde de la grille"},
    {1103, "Couleur plus"},
    {2065, "Visible"},
    {2066, "Actif"},
    {2091, "Pas visible X"},
    {2092, "Pas visible Y"},
    {2093, "Pas magnétique X"},
    {2094, "Pas magnétique Y"},
    {2117, "Unité"},
    {2128, "Pas visible Z"},
    {2129, "Pas magnétique Z"},
    {2142, "Isométrique"},
    {2143, "Grille dessus"},
    {2172, "Grille en ligne"},
    {2200, "Grille en forme de plus"},
    {2313, "Sinusoïde"},
    {2314, "Grille une sur deux"},
    {2315, "Grille Couleur HLS"},
    {2343, "Quadrillage fin"},
    // Page set-up, section "Configurer Page".
    {2068, "Taille"},
    {2069, "Orientation"},
    {2070, "Couleur"},
    {2071, "Autre X"},
    {2072, "Autre Y"},
    {2197, "Couleur du cadre de la page  "},
    {2198, "Couleur externe à la page"},
    {2199, "Ne pas afficher le cadre"},
    {2234, "Afficher le nom des points"},
    {2235, "Afficher les points de contrôles"},
    {2336, "Compatibilite des fichiers avec la version 10,11,12,13,14"},
    {2337, "Sauver en bitmap à l'enregistrement"},
    {2339, "Ouvrir les Associations de la base de Registre et ces Programmes"},
    {2340, "Afficher des flèches sur les Points de contrôles"},
    {2341, "Organigramme relier avec des jonctions"},
};

// Points the resource lookup at the source tree for the length of each test, so that the texts
// come from the table kept beside the code and not from a copy found elsewhere. The directory is
// set through a free function and outlives the fixture object, which is why it has to be set back
// by hand.
class KvIniCles : public ::testing::Test {
 protected:
  // Runs before each test body, because the first lookup must already find the source tree's
  // resources.
  void SetUp() override { platform::set_resource_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources"); }
  // Replaces the source tree's path, so that tests run later in the same process do not go on
  // reading from it.
  void TearDown() override { platform::set_resource_dir(""); }
};

// Walks the whole table with a limit of 1000 bytes, far above the longest row, so that a
// difference can only come from the text itself and not from cutting.
TEST_F(KvIniCles, EveryKeyIsInTheShippedTableWordForWord) {
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every wrong
  // row; the id is printed because the text alone does not tell which entry to look up.
  for (const Cle& c : kCles) EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(c.id, 1000), c.texte) << c.id;
}

// The second argument is a limit in bytes, and a character that does not fit whole is dropped.
// "Répertoire" has ten characters but eleven bytes, so a limit of 100 leaves it complete.
TEST_F(KvIniCles, KeysAreCutOnACharacterBoundary) {
  EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(2105, 100), "Répertoire");
  // Two bytes would end in the middle of "é", so the text stops after "R". With three bytes "R"
  // and "é" fit exactly.
  EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(2105, 2), "R");  // "é" takes two bytes
  EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(2105, 3), "Ré");
  EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(2105, 0), "");
  // The sign of an id counts: -2105 gives an empty text although 2105 exists. Callers therefore
  // see the same result for a negative id as for an id that has no entry.
  EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(-2105, 100), "");
  EXPECT_EQ(kv_ini_detail::texte_de_la_chaine(4, 100), "");  // no such entry
}

}  // namespace
