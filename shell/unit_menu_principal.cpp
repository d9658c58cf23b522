/*
 * Builds the main window's menu bar from one flat table of rows, and refills the submenus whose
 * content changes while the program runs. A row gives its title, command id, label, shortcut text
 * and, when it sits deeper, the path of its submenu. Construire_le_menu_principal goes through the
 * table once per title, opens submenus as paths need them, then sets the check marks that reflect
 * settings. The handles of the changing submenus are kept in globals shared by the builder and the
 * refill functions, so a bar has to be built before a refill through them has anything to fill.
 */
#include "shell/unit_menu_principal.h"
#include "shell/lectures_typographiques.h"  // the font submenus
#include "files/commandes_des_fichiers.h"  // installer_les_commandes_des_fichiers
#include "files/analyse_traces.h"  // kCmdAnalyserLesTraces
#include "files/images_a_revoir.h"  // the review list
#include "panels/panneaux_de_mesure.h"  // Installer_les_commandes_des_panneaux_de_mesure
#include "panels/barre_popup.h"         // Installer_les_commandes_des_barres_popup
#include "panels/winruban.h"            // Installer_les_commandes_du_ruban
#include "panels/wpanel_lumiere_et_ombre.h"  // Inscrire_le_jour_de_la_semaine
#include "view/modes_de_clic.h"  // the click modes' own command ids
#include "view/unit_menu.h"  // the page formats
#include "view/figures_inserees.h"  // kCmdProjectionDecalee
#include "view/menu_des_calques.h"  // the layers' submenu
#include "view/tailles_des_points.h"  // the control points' sizes
#include "view/disque_window.h"     // Disque_window: its drawing's layers
#include "view/outil_fleche_etat.h"  // afficher_la_page_pendant_les_deplacements

#include <algorithm>  // min
#include <map>
#include <string>

#include "foundation/uregedit.h"   // section "xfile"
#include "platform/win/menus.h"
#include "foundation/wutil_menu.h"  // Appendmenu: menu items as pictures on large screens

namespace {

// The position in this array is the value a row's menu field is compared with, so the order here
// must follow the TMP_ constants: swapping two titles would put the right rows under the wrong
// heading. The builder reads an entry for every index below kNombreDeMenusPrincipaux; raising that
// number without adding a title here would still compile and leave a null pointer at the end. "&"
// marks the letter that opens the menu with Alt, as F in "&Fichier".
constexpr const char* kTitres[kNombreDeMenusPrincipaux] = {
    "&Fichier", "&Édition", "&Sélection", "&Typographie", "&Affichage", "&Page", "&Grille", "&Image"};

// These constants are submenu paths, and the path is also the key under which the builder finds an
// open submenu again. Keys are compared as text, not as pointers, so a row that writes the same
// words as a literal lands in the same submenu, while one differing letter or space opens a second
// one. The same path under two titles gives two separate submenus.
constexpr const char* kPortrait = "Portrait";
constexpr const char* kPaysage = "Paysage";
constexpr const char* kPositions = "Positions de la vue";
// The "&" is part of the key as well as the mnemonic of the label: a row written with plain
// "Importer" would open another submenu beside this one.
constexpr const char* kImporter = "&Importer";
constexpr const char* kFichiersEtDisques = "Fichiers et disques";
// " > " separates the steps of a path, so this submenu hangs inside "Fichiers et disques". The
// first step must repeat kFichiersEtDisques to the letter to join it. Rows of the outer submenu
// may follow rows of this one, as 10133 does after 10174: they go on below the "Planche contact"
// item.
constexpr const char* kPlancheContact = "Fichiers et disques > Planche contact";
constexpr const char* kExporter = "E&xporter";
constexpr const char* kTracesLogiques = "Traces logiques";
constexpr const char* kPalettes = "Palettes de couleurs";
constexpr const char* kCercle = "Cercle";
constexpr const char* kLigne = "Ligne";
constexpr const char* kEffetsLignes = "Effets sur les lignes";
// Whole steps are compared, not beginnings, so "Ligne Spécial" is independent of "Ligne". Its rows
// stand among those of kEffetsLignes in the table, yet the path has a single step, which makes it
// a direct submenu of Édition.
constexpr const char* kLigneSpeciale = "Ligne Spécial";
// Two rows of this submenu have the same label, "Ajouter un rapporteur", with ids 9188 and 429. A
// label therefore does not identify a command; only the id does.
constexpr const char* kFigures = "Figures";
constexpr const char* kFonctions = "Fonctions";
// The rows that would be 601 to 610 are shifted by kCmdProjectionDecalee, because
// Remplir_les_fichiers_recents gives its items the ids 600 + rank, 601 to 610. The rows from 611
// on are outside that range and keep their plain numbers. A new projection with an unshifted id
// from 601 to 610 would send the same command as a recent file.
constexpr const char* kProjections = "Projection";
// The placement dialogs' rows write "Placer" as a literal and the later rows use this constant;
// both give the same key, hence one submenu. Changing the text here alone would split it in two.
constexpr const char* kPlacer = "Placer";
// Id 9484 has a row here, "Ajouter un tableau...", and another under kPlacer, "Un tableau
// vectoriel...". Both items send the same command, which is allowed: the table may offer a command
// in several places under different words.
constexpr const char* kGenerateurs = "Générateurs";
// Its rows interrupt those of kEffetsLignes, but the path names no parent, so the submenu hangs
// directly in Édition. The later kEffetsLignes rows still join their own submenu, since it is
// found by key and not by being the last one opened.
constexpr const char* kCotations = "Ajouter des cotations";
constexpr const char* kOrigine = "Origine";
constexpr const char* kPointsSeuls = "Point seul";
constexpr const char* kCapture = "Capture d'écran";
// The first step is the "Rotation" that other Image rows use alone. "Effectuer..." comes first in
// the table and opens that submenu; "Prédéfinies" then becomes an item within it, followed by
// "Cyan" and later by "Selon un angle".
constexpr const char* kRotationsPredefinies = "Rotation > Prédéfinies";

// Returns the rows in the order the items are to appear. Only the order among rows of one title
// counts: Édition rows placed after the Grille ones still go to Édition, below its earlier items.
// Id 0 makes a separator, and the kSousMenu ids stand for submenus filled by code. In a label "&"
// marks the mnemonic and "&&" shows one ampersand, as in "Noir && Blanc". Labels composed at run
// time are held in static vectors, so the text their rows point to outlives this function.
std::vector<Tentree_du_menu> construire_la_table() {
  std::vector<Tentree_du_menu> t = {
      {TMP_Fichier, 100, "&Nouveau", "Ctrl N"},
      {TMP_Fichier, 9438, "Revenir", "Ctrl Maj N"},
      {TMP_Fichier, 101, "&Ouvrir...", "Ctrl O ou F2"},
      {TMP_Fichier, 103, "Insérer...", ""},
      {TMP_Fichier, 121, "&Enregistrer...", "Ctrl S ou F3"},
      {TMP_Fichier, 122, "Enregistrer &sous...", "Ctrl Maj S ou F4"},
      {TMP_Fichier, 123, "Enregistrer comme si..", ""},
      {TMP_Fichier, 5099, "Ouvrir une version...", ""},
      {TMP_Fichier, 102, "Nouvelle instance...", ""},
      {TMP_Fichier, 0, "", ""},
      {TMP_Fichier, 120, "&Imprimer...", "Ctrl P"},
      {TMP_Fichier, 0, "", ""},
      {TMP_Fichier, 9532, "Ouvrir un fichier...", "", kImporter},
      {TMP_Fichier, 136, "Importer un fichier PostScript Illustrator Ps ou Ai, Caïro ou Xara-Ai...", "", kImporter},
      {TMP_Fichier, 137, "Importer un fichier Inkscape Svg...", "", kImporter},
      {TMP_Fichier, 9185, "Importer un fichier AutoCad Dxf...", "", kImporter},
      {TMP_Fichier, 10356, "Importer un fichier Hpgl...", "", kImporter},
      {TMP_Fichier, 10210, "Importer un fichier Open Street Map Osm...", "", kImporter},
      {TMP_Fichier, 9493, "Importer fichier de coordonnés de Géolocalisation Gpx...", "", kImporter},
      {TMP_Fichier, 110, "Importer un fichier Graphity...", "", kImporter},
      {TMP_Fichier, 107, "Envoyer vers InkScape Svg...", "", kExporter},
      {TMP_Fichier, 112, "Envoyer vers la Fée Adobe Postscript ou Xara en *.Ai...", "", kExporter},
      {TMP_Fichier, 10218, "Convertir PDF...", "", kExporter},
      {TMP_Fichier, 115, "Envoyer vers AutoCad Dxf...", "", kExporter},
      {TMP_Fichier, 10120, "Envoyer vers un plotter Hpgl...", "", kExporter},
      {TMP_Fichier, 127, "Envoyer vers Persistence of Vision Pov...", "", kExporter},
      {TMP_Fichier, 10801, "Exporter une vidéo Avi...", "", kExporter},
      {TMP_Fichier, 10802, "Exporter l'historique en animation Avi...", "", kExporter},
      {TMP_Fichier, 10803, "Créer un défillement d'écran Avi...", "", kExporter},
      {TMP_Fichier, 61, "Envoyer vers un moteur de réalité virtuel...", "", kExporter},
      {TMP_Fichier, 141, "Envoyer vers Scribus Sla...", "", kExporter},
      {TMP_Fichier, 111, "Envoyer vers Processing Pde...", "", kExporter},
      {TMP_Fichier, 108, "Envoyer vers Internet explorer Vml...", "", kExporter},
      {TMP_Fichier, 9111, "Convertir en canvas...", "", kExporter},
      {TMP_Fichier, 113, "Convertir au Standard Xml...", "", kExporter},
      {TMP_Fichier, 10618, "Convertir vers Microsoft Xaml...", "", kExporter},
      {TMP_Fichier, 114, "Convertir en Inkml...", "", kExporter},
      {TMP_Fichier, 9306, "Convertir pour Graffiti Gml...", "", kExporter},
      {TMP_Fichier, 116, "Une image BMP...", "", kExporter},
      {TMP_Fichier, 105, "Une image JPEG...", "", kExporter},
      {TMP_Fichier, 140, "Une image GIF...", "", kExporter},
      {TMP_Fichier, 9939, "Une image TGA...", "", kExporter},
      {TMP_Fichier, 10199, "Une image TIFF...", "", kExporter},
      {TMP_Fichier, 10198, "Une image Webp...", "", kExporter},
      {TMP_Fichier, 10122, "Png en sortie immédiate...", "", kExporter},
      {TMP_Fichier, 10123, "Png en sortie Transparente...", "", kExporter},
      {TMP_Fichier, 117, "Png en sortie avec ces paramètres...", "", kExporter},
      {TMP_Fichier, 10197, "Convertir tout à la fois : Bmp, Jpeg, Gif, Png, Tga, Tiff, Webp...", "", kExporter},
      {TMP_Fichier, 0, "", ""},
      {TMP_Fichier, kSousMenuFichiersRecents, "Fichiers &récents", ""},
      {TMP_Fichier, 118, "Voir des images...", "Ctrl M"},
      {TMP_Fichier, kSousMenuImagesARevoir, "Regarder ces images", ""},
      {TMP_Fichier, 11018, "Ouvrir un fichier jpeg...", "", kFichiersEtDisques},
      {TMP_Fichier, 436, "Rechercher mes fichiers Zadi...", "", kFichiersEtDisques},
      {TMP_Fichier, 867, "Rechercher des fichiers images...", "", kFichiersEtDisques},
      {TMP_Fichier, 487, "Afficher l'utilisation du disque", "", kFichiersEtDisques},
      {TMP_Fichier, 44, "Avec une sélection d'image...", "", kPlancheContact},
      {TMP_Fichier, 10119, "Avec un répertoire...", "", kPlancheContact},
      {TMP_Fichier, 10174, "Scruter une clé USB...", "", kPlancheContact},
      {TMP_Fichier, 10133, "Réinitialer la liste, Afficher le menu Popup", "", kFichiersEtDisques},
      {TMP_Fichier, 10134, "Activer la recherche au moment du démarrage", "", kFichiersEtDisques},
      {TMP_Fichier, 10175, "Enregistrer les informations Exif...", "", kFichiersEtDisques},
      {TMP_Fichier, 9694, "Réparer les dessins d'un répertoire...", "", kFichiersEtDisques},
      {TMP_Fichier, 437, "Représenter l'utilisation périodique", "", kFichiersEtDisques},
      {TMP_Fichier, 9497, "Explorer...", "", kFichiersEtDisques},
      {TMP_Fichier, 10121, "Aujourd'hui...", "", kTracesLogiques},
      {TMP_Fichier, 130, "De tous les Jours...", "", kTracesLogiques},
      {TMP_Fichier, 139, "Rechercher les fichiers exportés...", "", kTracesLogiques},
      {TMP_Fichier, kCmdAnalyserLesTraces, "Analyser les traces logiques...", "", kTracesLogiques},
      {TMP_Fichier, 146, "Propriété du fichier...", ""},
      {TMP_Fichier, 106, "Voir le code source...", ""},
      {TMP_Fichier, 9202, "Localiser le fichier...", ""},
      {TMP_Fichier, 129, "Panneau de Configuration...", ""},
      {TMP_Fichier, 0, "", ""},
      {TMP_Fichier, 131, "&Quitter", "Ctrl Q"},

      {TMP_Edition, 133, "&Annuler", "Ctrl Z"},
      {TMP_Edition, 134, "&Refaire", ""},
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 236, "Co&uper", ""},
      {TMP_Edition, 230, "&Copier", "Ctrl C"},
      {TMP_Edition, 232, "C&oller", "Ctrl V"},
      {TMP_Edition, 271, "Coller spécial...", ""},
      {TMP_Edition, 234, "Copier le style", ""},
      {TMP_Edition, 235, "Coller le style", ""},
      {TMP_Edition, 233, "&Dupliquer", ""},
      {TMP_Edition, 10701, "Dupliquer avec un décalage...", ""},
      {TMP_Edition, 1203, "Redimensionner ou Déplacer...", ""},
      {TMP_Edition, 229, "&Supprimer", "Suppr"},
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 1200, "&Grouper ensemble la sélection", "Ctrl G"},
      {TMP_Edition, 1201, "Répartir la sélection...", ""},
      {TMP_Edition, 1202, "Sépa&rer un groupe", ""},
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 1205, "Déplacer à l'arrière plan", "", "Ordre"},
      {TMP_Edition, 1207, "Déplacer en dessous", "", "Ordre"},
      {TMP_Edition, 1206, "Déplacer au dessus", "", "Ordre"},
      {TMP_Edition, 1208, "Déplacer au premier plan", "", "Ordre"},
      {TMP_Edition, 1209, "Aligner sur le sommet", "", "Aligner"},
      {TMP_Edition, 1210, "Aligner sur la base", "", "Aligner"},
      {TMP_Edition, 1211, "Aligner sur la gauche", "", "Aligner"},
      {TMP_Edition, 1212, "Aligner sur la droite", "", "Aligner"},
      {TMP_Edition, 1213, "Aligner sur centre horizontal", "", "Aligner"},
      {TMP_Edition, 1214, "Aligner sur centre vertical", "", "Aligner"},
      {TMP_Edition, 1217, "Symétrie horizontale", ""},
      {TMP_Edition, 1218, "Symétrie verticale", "Ctrl Maj V"},
      {TMP_Edition, 9512, "Dupliquer en symétrie", ""},
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 797, "Modifier l'image pixélisée", ""},
      {TMP_Edition, 10698, "Editer les trames...", ""},
      {TMP_Edition, 10702, "Effet sur les trames...", ""},
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 502, "Attributs de dessin...", ""},
      {TMP_Edition, 9918, "Des couleurs d'origines", ""},
      {TMP_Edition, 9979, "Redimensionner l'image...", ""},
      {TMP_Edition, 9469, "Ajouter des graduations...", ""},
      {TMP_Edition, 678, "Afficher les angles...", ""},
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 819, "Appliquer des opérations spécifiques", ""},
      {TMP_Edition, 826, "Tracer un triangle équilatéral", "", kCercle},
      {TMP_Edition, 824, "Tracer un cercle concentrique", "", kCercle},
      {TMP_Edition, 9970, "Ajouter le diamètre", "", kCercle},
      {TMP_Edition, 808, "Ajouter le rayon", "", kCercle},
      {TMP_Edition, 825, "Tracer les axes", "", kCercle},
      {TMP_Edition, 810, "Tracer une moire", "", kCercle},
      {TMP_Edition, 630, "Ajouter un ou plusieurs cercle(s)", "", kLigne},
      {TMP_Edition, 631, "Ajouter un carré", "", kLigne},
      {TMP_Edition, 632, "Ajouter un carré avec ses diagonales", "", kLigne},
      {TMP_Edition, 9456, "Prolonger deux droites", "", kLigne},
      {TMP_Edition, 9537, "Dessiner un rectangle", "", kLigne},
      {TMP_Edition, 9529, "Prolonger une droite ou plusieurs segments...", "", kLigne},
      // Also under "Effets sur les lignes", there with "Lignes " before them.
      {TMP_Edition, 627, "Orthogonal", "", kLigne},
      {TMP_Edition, 625, "Normaliser &Horizontal", "", kLigne},
      {TMP_Edition, 626, "Normaliser &Vertical", "", kLigne},

      {TMP_Selection, 220, "Sélectionner &Tout", "Ctrl T"},
      {TMP_Selection, 221, "&Inverser la sélection", ""},
      {TMP_Selection, 222, "Sélectionner selon ?", ""},
      {TMP_Selection, 0, "", ""},
      {TMP_Selection, 9189, "< Pred", ""},
      {TMP_Selection, 9066, "Next >", ""},
      {TMP_Selection, 0, "", ""},
      {TMP_Selection, 1221, "&Visible", ""},
      {TMP_Selection, 1222, "Tous invisibles sauf la sélection", ""},
      {TMP_Selection, 1223, "Tous Visible", ""},

      {TMP_Typographie, kSousMenuFontesVectorielles, "Caligraphie", ""},
      {TMP_Typographie, kSousMenuTrueTypes, "True-Type", ""},
      {TMP_Typographie, 9498, "Choisir une typographie...", ""},

      {TMP_Affichage, 9478, "Positionner sur la &page", ""},
      {TMP_Affichage, 9600, "Affichage &100%", ""},
      {TMP_Affichage, 9601, "Zoom &Avant", ""},
      {TMP_Affichage, 9602, "Zoom A&rrière", ""},
      {TMP_Affichage, 9603, "Zoom sur la &sélection", ""},
      {TMP_Affichage, 0, "", ""},
      {TMP_Affichage, 303, "Zoomer sur le &document", ""},
      {TMP_Affichage, 305, "Zoomer sur l'élément &suivant", ""},
      {TMP_Affichage, 788, "Revenir sur la position &Un", "", kPositions},
      {TMP_Affichage, 790, "Revenir sur la position &Deux", "", kPositions},
      {TMP_Affichage, 792, "Revenir sur la position &Trois", "", kPositions},
      {TMP_Affichage, 789, "Mémoriser la position &Un", "", kPositions},
      {TMP_Affichage, 791, "Mémoriser la position &Deux", "", kPositions},
      {TMP_Affichage, 793, "Mémoriser la position &Trois", "", kPositions},
      {TMP_Affichage, 0, "", ""},
      {TMP_Affichage, 9166, "Afficher les typographies...", ""},
      {TMP_Affichage, 9164, "Afficher une liste...", ""},
      {TMP_Affichage, 0, "", ""},
      {TMP_Affichage, 886, "Afficher une vue Satellite", ""},
      {TMP_Affichage, 9176, "Un aperçu...", ""},
      {TMP_Affichage, 290, "Afficher sur l'écran secondaire", ""},
      {TMP_Affichage, 9481, "Flèches de directions...", ""},
      {TMP_Affichage, 9173, "Rose des déplacements", ""},
      {TMP_Affichage, 281, "Liste des guides...", ""},
      {TMP_Affichage, 9544, "Liste des cadres et des goulottes...", ""},
      {TMP_Affichage, 9613, "Afficher les statistiques...", ""},
      {TMP_Affichage, 10720, "Information sur la sélection...", ""},
      {TMP_Affichage, 9641, "Position des ascenseurs...", ""},
      {TMP_Affichage, 9981, "Ligne des Temps Visibles", ""},
      {TMP_Affichage, 9320, "Illustrations", ""},
      {TMP_Affichage, 119, "Dictionnaire...", ""},
      {TMP_Affichage, 0, "", ""},
      {TMP_Affichage, 503, "Palette des couleurs...", ""},
      {TMP_Affichage, 9437, "La palette linéaire", ""},
      {TMP_Affichage, 897, "La palette Circulaire", "", kPalettes},
      {TMP_Affichage, 898, "La palette Quadratique", "", kPalettes},
      {TMP_Affichage, 899, "La palette Divadudidiv", "", kPalettes},
      {TMP_Affichage, 9327, "La palette Cyan Magenta Jaune Noir", "", kPalettes},
      {TMP_Affichage, 9194, "La palette de l'arc en ciel", "", kPalettes},
      {TMP_Affichage, 9191, "La palette des couleurs indexées", "", kPalettes},
      {TMP_Affichage, 9192, "La palette des épaisseurs de plumes", "", kPalettes},
      {TMP_Affichage, 9193, "La palette des extrémités", "", kPalettes},
      {TMP_Affichage, 42, "&Histogramme des couleurs...", ""},
      {TMP_Affichage, 14, "Une loupe", ""},
      {TMP_Affichage, 9165, "Pleine écran", ""},
      {TMP_Affichage, 10177, "Justification des panneaux...", ""},
      {TMP_Affichage, kCmdCadrePendantLesDeplacements, "Afficher le cadre pendant les déplacements", ""},
      {TMP_Affichage, kSousMenuCalques, "Calques", ""},
      {TMP_Affichage, 32, "Afficher la liste des règles...", ""},
      {TMP_Affichage, 10266, "Afficher les barres de déplacements", ""},
      {TMP_Affichage, 10277, "Visualiser des extrémités rondes", ""},
      {TMP_Affichage, 10317, "Animation des croix et des plus", ""},
      {TMP_Affichage, 10314, "Actualiser les dialogues", ""},
      {TMP_Affichage, 9614, "Affecter les touches de fonctions et les touches X && Y de la souris...", ""},
      {TMP_Affichage, 22, "Mesurer l'occupation du processeur", ""},
      {TMP_Affichage, 21, "Placer l'origine sur la position de depart", "", kOrigine},
      {TMP_Affichage, 10337, "Déplacer l'origine sur le centre de la sélection", "", kOrigine},
      {TMP_Affichage, 9494, "Afficher un point en forme de croix", "", kPointsSeuls},
      {TMP_Affichage, 9495, "Afficher un point en forme de cercle", "", kPointsSeuls},
      {TMP_Affichage, 9496, "Afficher un point en forme de carré", "", kPointsSeuls},
      {TMP_Affichage, 0, "", ""},
      {TMP_Affichage, 620, "Des Éléments", ""},
      {TMP_Affichage, 782, "Des Calques", ""},
      {TMP_Affichage, 9903, "Désignations, périmètres et surfaces", "Ctrl F12"},
      {TMP_Affichage, 10333, "Menu des désignations", ""},
      {TMP_Affichage, 624, "Historique", "F11"},
      {TMP_Affichage, 62, "Liste des Actions", ""},
      {TMP_Affichage, 9509, "Dénomination", ""},
      {TMP_Affichage, 514, "Liste des éléments...", ""},
      {TMP_Affichage, 872, "Armoire à plan", ""},
      {TMP_Affichage, 621, "Typographie", "", "Panneaux"},
      {TMP_Affichage, 888, "True-Type", "", "Panneaux"},
      {TMP_Affichage, 622, "Couleurs", "", "Panneaux"},
      {TMP_Affichage, 623, "Palette", "", "Panneaux"},
      {TMP_Affichage, 9517, "160 couleurs", "", "Panneaux"},
      {TMP_Affichage, 9930, "Arc en Ciel", "", "Panneaux"},
      {TMP_Affichage, 9545, "Divadudidiv", "", "Panneaux"},
      {TMP_Affichage, 634, "Gradiant", "", "Panneaux"},
      {TMP_Affichage, 9409, "Gradians", "", "Panneaux"},
      {TMP_Affichage, 31, "Textures", "", "Panneaux"},
      {TMP_Affichage, 25, "Pictogrammes", "", "Panneaux"},
      {TMP_Affichage, 637, "Atttributs", "", "Panneaux"},
      {TMP_Affichage, 23, "Cotation", "", "Panneaux"},
      {TMP_Affichage, 9688, "Horloge à quartz", "", "Panneaux"},
      {TMP_Affichage, 0, "", ""},
      {TMP_Affichage, 995, "Aspirer une couleur", ""},
      {TMP_Affichage, 9447, "Plein écran", ""},
      {TMP_Affichage, 9367, "Pleine écran inventeur", ""},
      {TMP_Affichage, 9145, "Afficher l'écran d'accueil...", ""},
      {TMP_Affichage, 994, "L'auteur...", ""},
      {TMP_Affichage, 51, "Simples icônes", "", "Interface"},
      {TMP_Affichage, 9159, "Interface intuitive", "", "Interface"},

      {TMP_Grille, 9319, "Visible", ""},
      {TMP_Grille, 9317, "Invisible", ""},
      {TMP_Grille, 0, "", ""},
      {TMP_Grille, 9308, "5x5 Visible", ""},
      {TMP_Grille, 9309, "10x10 Visible", ""},
      {TMP_Grille, 9310, "20 x 20 Visible", ""},
      {TMP_Grille, 9311, "5 x 5 Actif", ""},
      {TMP_Grille, 9312, "10x10 Actif", ""},
      {TMP_Grille, 9313, "20 x 20 Actif", ""},
      {TMP_Grille, 0, "", ""},
      {TMP_Grille, 9315, "Magnétique", ""},
      {TMP_Grille, 9316, "Non Magnétique", ""},
      {TMP_Grille, 9321, "Par dessus les éléments", ""},
      {TMP_Grille, 9322, "Par dessous les éléments", ""},
      {TMP_Grille, 9323, "En forme de plus", ""},
      {TMP_Grille, 9324, "En forme de carreaux", ""},
      {TMP_Grille, 10699, "Quadrillage fin", ""},
      {TMP_Grille, 0, "", ""},
      {TMP_Grille, 9318, "Paramètres...", ""},
      {TMP_Grille, 9442, "Repérer l'espace...", ""},
      {TMP_Grille, 9439, "Calibrer votre écran...", ""},

      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 9436, "Style de ligne...", "", "Attributs"},
      {TMP_Edition, 501, "Attributs de texte...", "", "Attributs"},
      {TMP_Edition, 510, "Gradian...", "", "Attributs"},
      {TMP_Edition, 504, "Dégradé...", "", "Attributs"},
      {TMP_Edition, 508, "Ombre...", "", "Attributs"},
      {TMP_Edition, 10142, "Fondu...", "", "Attributs"},
      {TMP_Edition, 9175, "D'une Plume à l'autre...", "", "Attributs"},
      {TMP_Edition, 507, "Relief...", "", "Attributs"},
      {TMP_Edition, 509, "Lumière...", "", "Attributs"},
      {TMP_Edition, 512, "Texture...", "", "Attributs"},
      {TMP_Edition, 506, "Hachure...", "", "Attributs"},
      {TMP_Edition, 505, "Cotations...", "", "Attributs"},
      {TMP_Edition, 511, "Contour...", "", "Attributs"},
      {TMP_Edition, 515, "Mirroir...", "", "Attributs"},
      {TMP_Edition, 518, "Projection...", "", "Attributs"},
      {TMP_Edition, 517, "Rayon...", "", "Attributs"},
      {TMP_Edition, 883, "Motif des plumes...", "", "Attributs"},
      {TMP_Edition, 513, "Affichage des calques...", "", "Attributs"},
      {TMP_Edition, 519, "Variables...", "", "Attributs"},
      {TMP_Edition, 10145, "Propriétés des variables...", "", "Attributs"},
      {TMP_Edition, 520, "Tableau des variables...", "", "Attributs"},
      {TMP_Edition, 201, "Console", "", "Attributs"},
      {TMP_Edition, 9184, "Ajouter un cadre texturé...", "", "Attributs"},
      {TMP_Edition, 9029, "&Enregistrer les gradians", "", "Attributs"},
      {TMP_Edition, 9363, "&Enregistrer les gradians avec ce nom...", "", "Attributs"},

      // Also under "Attributs" as "Motif des plumes...".
      {TMP_Edition, 883, "&Style de plume et tiretet...", "", kEffetsLignes},
      {TMP_Edition, 801, "Obtenir la même longeur", "", kEffetsLignes},
      {TMP_Edition, 802, "Ajuster avec la ligne la plus courte", "", kEffetsLignes},
      {TMP_Edition, 803, "Ajuster avec la ligne la plus longue", "", kEffetsLignes},
      {TMP_Edition, 627, "Lignes Orthogonal", "", kEffetsLignes},
      {TMP_Edition, 625, "Lignes Normaliser &Horizontal", "", kEffetsLignes},
      {TMP_Edition, 626, "Lignes Normaliser &Vertical", "", kEffetsLignes},
      {TMP_Edition, 860, "Inverser le sens", "", kEffetsLignes},
      {TMP_Edition, 9477, "Prolonger par un angle droit", "", kEffetsLignes},
      {TMP_Edition, 9479, "Prolonger par un angle droit selon une longeur...", "", kEffetsLignes},
      {TMP_Edition, 836, "Dessiner des crochetons", "", kEffetsLignes},
      {TMP_Edition, 837, "Dessiner des auréoles", "", kEffetsLignes},
      {TMP_Edition, 806, "Dessiner une courbe qui va et vient", "", kEffetsLignes},
      {TMP_Edition, 635, "Symétrie selon un axe Horizontal", "", kEffetsLignes},
      {TMP_Edition, 636, "Symétrie selon un axe Vertical", "", kEffetsLignes},
      {TMP_Edition, 9973, "Combinaison", "", kEffetsLignes},
      {TMP_Edition, 9974, "Inclusion", "", kEffetsLignes},
      {TMP_Edition, 628, "Remplacer ces points par des courbes", "", kEffetsLignes},
      {TMP_Edition, 850, "Remplacer ces arcs par des lignes", "", kEffetsLignes},
      {TMP_Edition, 629, "Remplacer ces points par des arcs", "", kEffetsLignes},
      {TMP_Edition, 676, "Flocon de van koch", "", kEffetsLignes},
      {TMP_Edition, 677, "Flocon de vao bird", "", kEffetsLignes},
      {TMP_Edition, 675, "Afficher chaque segment et les cotes comme des textes", "", kEffetsLignes},
      {TMP_Edition, 859, "Ponter deux lignes", "", kEffetsLignes},
      {TMP_Edition, 858, "Connecter deux lignes", "", kEffetsLignes},
      {TMP_Edition, 856, "Relier deux lignes", "", kEffetsLignes},
      {TMP_Edition, 9161, "Dissocier les polylines en segments", "", kEffetsLignes},
      {TMP_Edition, 9523, "Les encadrer", "", kEffetsLignes},
      {TMP_Edition, 9007, "Déterminer deux points sur une ligne", "", kEffetsLignes},
      {TMP_Edition, 10229, "Ajouter un triangle inscrit", "", kEffetsLignes},
      {TMP_Edition, 10237, "Appliquer aux dimensions de la page", "", kEffetsLignes},
      {TMP_Edition, 714, "Supprimer les déformations", "", kEffetsLignes},
      {TMP_Edition, 862, "Prolongation Verticale", "", kEffetsLignes},
      {TMP_Edition, 863, "Prolongation Horizontale", "", kEffetsLignes},
      {TMP_Edition, 864, "Prolongation Orientée", "", kEffetsLignes},
      {TMP_Edition, 10331, "Simplifier le tracer", "", kEffetsLignes},
      {TMP_Edition, 9404, "Ajouter un point de spline", "", kEffetsLignes},
      {TMP_Edition, 9403, "Ouvrir les polygones sélectionnés", "", kEffetsLignes},
      {TMP_Edition, 9178, "Fermer les polygones sélectionnés", "", kEffetsLignes},
      {TMP_Edition, 9414, "Individualiser les segments", "", kEffetsLignes},
      {TMP_Edition, 9412, "Ajouter le rayon aux quatres coins", "", kEffetsLignes},
      {TMP_Edition, 9204, "Déterminer le millieu de l'ensemble", "", kEffetsLignes},
      {TMP_Edition, 9302, "Afficher les flèches", "", kEffetsLignes},
      {TMP_Edition, 9303, "Afficher la cotation", "", kEffetsLignes},
      {TMP_Edition, 9023, "Sur tous les segments", "", kCotations},
      {TMP_Edition, 9024, "Avec des flèches incurvées", "", kCotations},
      {TMP_Edition, 784, "Supprimer les cotations de la selection...", "", kCotations},
      {TMP_Edition, 785, "Supprimer les cotations du calque actif...", "", kCotations},
      {TMP_Edition, 9373, "Obtenir un chemin égale aux épaisseurs", "", kEffetsLignes},
      {TMP_Edition, 10599, "Tous les éléments de tous les calques en filet normal", "", kEffetsLignes},
      {TMP_Edition, 77, "Ligne Normal", "", kLigneSpeciale},
      {TMP_Edition, 76, "Ligne Gribouille", "", kLigneSpeciale},
      {TMP_Edition, 75, "Ligne au Hasard", "", kLigneSpeciale},
      {TMP_Edition, 74, "Ligne Prolonger", "", kLigneSpeciale},
      {TMP_Edition, 73, "Ligne Zig Zag", "", kLigneSpeciale},
      {TMP_Edition, 72, "Ligne Circulaire", "", kLigneSpeciale},
      {TMP_Edition, 853, "Dessiner un cylindre", "", kEffetsLignes},
      {TMP_Edition, 852, "Dessiner une spirale...", "", kEffetsLignes},
      {TMP_Edition, 66, "Dessiner une coube épaisse", "", kEffetsLignes},
      {TMP_Edition, 812, "Dessiner une flèche souple", "", kEffetsLignes},
      {TMP_Edition, 804, "Dessiner une courbe progressive", "", kEffetsLignes},
      {TMP_Edition, 805, "Dessiner une courbe qui s'amenuise", "", kEffetsLignes},
      {TMP_Edition, 633, "Dessiner une Rubalize", "", kEffetsLignes},
      {TMP_Edition, 10346, "Dessiner avec une épaisseur, épaissir", "", kEffetsLignes},
      {TMP_Edition, 10345, "Dessiner un Empenage", "", kEffetsLignes},
      {TMP_Edition, 10620, "Dessiner une flèche progressive", "", kEffetsLignes},
      {TMP_Edition, 9427, "Créer un point...", "", "Créer"},
      {TMP_Edition, 9428, "Créer un segment de droite...", "", "Créer"},
      {TMP_Edition, 9434, "Créer un guide...", "", "Créer"},
      {TMP_Edition, 9432, "Créer un carré...", "", "Créer"},
      {TMP_Edition, 9429, "Créer un cercle...", "", "Créer"},
      {TMP_Edition, 9433, "Sélectionner le point...", "", "Créer"},
      {TMP_Edition, 488, "Calcul matriciel...", ""},
      {TMP_Edition, 9620, "Sur la sélection", "", "Intervertir les axes X et Y"},
      {TMP_Edition, 9621, "Sur le calque actif", "", "Intervertir les axes X et Y"},
      {TMP_Edition, 9622, "Sur tous les calques", "", "Intervertir les axes X et Y"},
      {TMP_Edition, 9157, "Créer des guides sur les centres des points de contrôle", ""},

      {TMP_Image, 9199, "Attribuer la palette", ""},
      {TMP_Image, 9657, "Rouge", "", "Filtre"},
      {TMP_Image, 9656, "Vert", "", "Filtre"},
      {TMP_Image, 9655, "Bleu", "", "Filtre"},
      {TMP_Image, 9658, "Jaune", "", "Filtre"},
      {TMP_Image, 9659, "Cyan", "", "Filtre"},
      {TMP_Image, 9660, "Magenta", "", "Filtre"},
      {TMP_Image, 9661, "Orange", "", "Filtre"},
      {TMP_Image, 9662, "Sépia", "", "Filtre"},
      {TMP_Image, 9663, "Violet", "", "Filtre"},
      {TMP_Image, 9919, "Rose", "", "Filtre"},
      {TMP_Image, 9978, "Marron", "", "Filtre"},
      {TMP_Image, 10127, "Mauve", "", "Filtre"},
      {TMP_Image, 9931, "Effectuer un dégradé horizontal", "", "Dégradés"},
      {TMP_Image, 9932, "Effectuer un dégradé vertical", "", "Dégradés"},
      {TMP_Image, 9933, "Effectuer un dégradé circulaire", "", "Dégradés"},
      {TMP_Image, 9934, "Effectuer un dégradé exponentielle", "", "Dégradés"},
      {TMP_Image, 9927, "Obtenir une projection circulaire", "", "Déformations"},
      {TMP_Image, 9928, "Obtenir un déplacement sinusoïdale vertical", "", "Déformations"},
      {TMP_Image, 9929, "Obtenir un déplacement sinusoïdale horizontal", "", "Déformations"},
      {TMP_Image, 29, "Réduire à 8, le nombre de couleurs", "", "Couleurs"},
      {TMP_Image, 27, "Réduire à 64, le nombre de couleurs", "", "Couleurs"},
      {TMP_Image, 28, "Réduire à 256, le nombre de couleurs", "", "Couleurs"},
      {TMP_Image, 43, "Compter les couleurs...", "", "Couleurs"},
      {TMP_Image, 9179, "Passer en niveaux de &gris", "", "Couleurs"},
      {TMP_Image, 9180, "Passer en noir et blanc", "", "Couleurs"},
      {TMP_Image, 10700, "Passer en monochrome", "", "Couleurs"},
      {TMP_Image, 9920, "En niveaux de &saturation", "", "Couleurs"},
      {TMP_Image, 9201, "Obtenir un négatif", "", "Couleurs"},
      {TMP_Image, 9200, "Remplacer la lumière par la teinte", "", "Couleurs"},
      {TMP_Image, 9408, "Rotation RVB", "", "Couleurs"},
      {TMP_Image, 781, "Changer une couleur par une autre...", "", "Couleurs"},
      {TMP_Image, 9210, "Changer la luminosité par une couleur...", "", "Couleurs"},
      {TMP_Image, 9643, "&Appliquer un champ de bits...", "", "Couleurs"},
      {TMP_Image, 719, "Créer une trame", ""},
      {TMP_Image, 9369, "Remplacer les points blancs par des points noirs", "", "Points"},
      {TMP_Image, 9370, "Remplacer les points noirs par des points blancs", "", "Points"},
      {TMP_Image, 10128, "Estomper les points blancs", "", "Points"},
      {TMP_Image, 10129, "Estomper les points noirs", "", "Points"},
      {TMP_Image, 10130, "Estomper toutes les couleurs : Flou", "", "Points"},
      {TMP_Image, 10131, "Estomper la couleur courante", "", "Points"},
      {TMP_Image, 9420, "Le jeu des bords", ""},
      {TMP_Image, 46, "Obtenir un reflet", ""},
      {TMP_Image, 42, "Histogramme des couleurs...", "", "Couleurs"},
      {TMP_Image, 9371, "Inverser les pixels Noir && Blanc", "", "Points"},
      {TMP_Image, 9368, "Obtenir une image en 24 bits", "", "Couleurs"},
      {TMP_Image, 9415, "Séparer les canaux Cyan Magenta Jaune Noir", "", "Séparations"},
      {TMP_Image, 9416, "Négatifs des canaux Cyan Magenta Jaune Noir", "", "Séparations"},
      {TMP_Image, 9678, "Séparer cette image en rouge vert bleu", "", "Séparations"},
      {TMP_Image, 9940, "Ajouter l'effet ciel étoilé", "", "Générer"},
      {TMP_Image, 9668, "Afficher une Sinusoïde", "", "Générer"},
      {TMP_Image, 9654, "Transition horizontale", "", "Générer"},
      {TMP_Image, 9653, "Transition verticale", "", "Générer"},
      {TMP_Image, 9652, "Obtenir une image chromatique", "", "Générer"},
      {TMP_Image, 9672, "Insérer une palette chromatique", "", "Générer"},
      {TMP_Image, 9942, "Afficher une pastille arc-en-ciel", "", "Générer"},
      {TMP_Image, 10710, "Lancer de rayons sur la sélection", "", "Générer"},
      {TMP_Image, 9205, "Obtenir un nuage", "", "Déformations"},
      {TMP_Image, 9206, "Obtenir une anamorphose", "", "Déformations"},
      {TMP_Image, 9207, "Obtenir une sinusoïde", "", "Déformations"},
      {TMP_Image, 9208, "Obtenir une sphère", "", "Déformations"},
      {TMP_Image, 9209, "Obtenir une bulle", "", "Déformations"},
      {TMP_Image, 9518, "Une fois", "", "Eroder"},
      {TMP_Image, 9519, "Deux fois", "", "Eroder"},
      {TMP_Image, 9520, "Trois fois", "", "Eroder"},
      {TMP_Image, 9521, "Quatre fois", "", "Eroder"},
      {TMP_Image, 9522, "Cinq fois", "", "Eroder"},
      {TMP_Image, 9076, "Eroder au hasard...", "", "Eroder"},
      {TMP_Image, 9513, "Détourage", ""},
      {TMP_Image, 40, "Appliquer Flou Gaussien", ""},
      {TMP_Image, 41, "Appliquer un choix d'effets...", ""},
      {TMP_Image, 9013, "Détecter les bords de l'image", ""},
      {TMP_Image, 9524, "Selon...", "", "Eroder"},
      {TMP_Image, 9027, "Découper en plusieurs tranches...", ""},
      {TMP_Image, 900, "Adoucir les bords", ""},
      {TMP_Image, 9976, "Ajouter un cadre d'égale distance...", ""},
      {TMP_Image, 9664, "Multi-couleurs...", "", "Filtre"},
      {TMP_Image, 9665, "Temps réel", "", "Filtre"},
      {TMP_Image, 9666, "Animation", "", "Filtre"},
      {TMP_Image, 10191, "Ouvrir un fichier binaire...", "", "Générer"},
      {TMP_Image, 9679, "Mesurer l'image", ""},
      {TMP_Image, 10243, "Effacer les points noirs isolés", "", "Points"},
      {TMP_Image, 10358, "Remplacer les points par des motifs en forme points de croix", "", "Points"},
      {TMP_Image, 10630, "Obtenir un Brindor", ""},
      {TMP_Image, 10631, "Mouchetage", ""},
      {TMP_Image, 638, "Bizeau de 1 mm", "", "Bizeaux"},
      {TMP_Image, 639, "Bizeau de 2 mm", "", "Bizeaux"},
      {TMP_Image, 640, "Bizeau de 3 mm", "", "Bizeaux"},
      {TMP_Image, 641, "Bizeau de 4 mm", "", "Bizeaux"},
      {TMP_Image, 642, "Bizeau de 5 mm", "", "Bizeaux"},
      {TMP_Image, 643, "Bizeau de 6 mm", "", "Bizeaux"},
      {TMP_Image, 644, "Bizeau de 7 mm", "", "Bizeaux"},
      {TMP_Image, 645, "Bizeau de 8 mm", "", "Bizeaux"},
      {TMP_Image, 646, "Bizeau de 9 mm", "", "Bizeaux"},
      {TMP_Image, 647, "Bizeau de 10 mm", "", "Bizeaux"},
      {TMP_Image, 648, "Bizeau de 11 mm", "", "Bizeaux"},
      {TMP_Image, 649, "Bizeau de 12 mm", "", "Bizeaux"},
      {TMP_Image, 650, "Bizeau de 13 mm", "", "Bizeaux"},
      {TMP_Image, 651, "Bizeau de 14 mm", "", "Bizeaux"},
      {TMP_Image, 652, "Bizeau de 15 mm", "", "Bizeaux"},
      {TMP_Image, 660, "Arrondis de 1 mm", "", "Arrondis"},
      {TMP_Image, 661, "Arrondis de 3 mm", "", "Arrondis"},
      {TMP_Image, 662, "Arrondis de 2 mm", "", "Arrondis"},
      {TMP_Image, 663, "Arrondis de 4 mm", "", "Arrondis"},
      {TMP_Image, 664, "Arrondis de 5 mm", "", "Arrondis"},
      {TMP_Image, 665, "Arrondis de 6 mm", "", "Arrondis"},
      {TMP_Image, 666, "Arrondis de 7 mm", "", "Arrondis"},
      {TMP_Image, 667, "Arrondis de 8 mm", "", "Arrondis"},
      {TMP_Image, 668, "Arrondis de 9 mm", "", "Arrondis"},
      {TMP_Image, 669, "Arrondis de 10 mm", "", "Arrondis"},
      {TMP_Image, 670, "Arrondis de 11 mm", "", "Arrondis"},
      {TMP_Image, 671, "Arrondis de 12 mm", "", "Arrondis"},
      {TMP_Image, 672, "Arrondis de 13 mm", "", "Arrondis"},
      {TMP_Image, 673, "Arrondis de 14 mm", "", "Arrondis"},
      {TMP_Image, 674, "Arrondis de 15 mm", "", "Arrondis"},
      {TMP_Image, 0, "", ""},
      {TMP_Image, 866, "Résolution proportionelle", ""},
      {TMP_Image, 9907, "Diviser la résolution", ""},
      {TMP_Image, 9511, "Doubler la résolution", ""},
      {TMP_Image, 9364, "Ajuster pour obtenir une résolution...", ""},
      {TMP_Image, 9516, "RVB:180°", "", "Teintes"},
      {TMP_Image, 10264, " 180°/120° ", "", "Teintes"},
      {TMP_Image, 9642, "Décalage des teintes...", "", "Teintes"},
      {TMP_Image, 9535, "Médaillon", ""},
      {TMP_Image, 10260, " Flou ", ""},
      {TMP_Image, 9999, "Image Nébuloïde", ""},
      {TMP_Image, 9147, "Effectuer...", "", "Rotation"},
      {TMP_Image, 9195, "90° degrées à gauche", "", kRotationsPredefinies},
      {TMP_Image, 9197, "90° degrées à droite", "", kRotationsPredefinies},
      {TMP_Image, 9196, "180° degrées exactement", "", kRotationsPredefinies},
      {TMP_Image, 9947, "45° degrées à gauche", "", kRotationsPredefinies},
      {TMP_Image, 9946, "45° degrées à droite", "", kRotationsPredefinies},
      {TMP_Image, 9547, "Cyan", "", "Rotation"},
      {TMP_Image, 729, "Colorimétrie...", "", "Ajuster"},
      {TMP_Image, 9670, "Divadudidiv...", "", "Ajuster"},
      {TMP_Image, 9156, "Ajuster avec un seuil...", "", "Ajuster"},
      {TMP_Image, 9146, "Ajouter des bandes sur l'image", "", "Ajuster"},
      {TMP_Image, 732, "Ajouter une bordure...", "", "Ajuster"},
      {TMP_Image, 9486, "Incruster", "", "Ajuster"},
      {TMP_Image, 0, "", ""},
      {TMP_Image, 795, "Transformer en image pixélisée %...", ""},
      {TMP_Image, 9527, "Réaliser par une numérisation", ""},
      {TMP_Edition, 9470, "Transition transparente...", "", "Animations"},
      {TMP_Edition, 9650, "Animation...", "", "Animations"},
      {TMP_Edition, 9488, "Animer un spot...", "", "Animations"},

      // The placement dialogs (Édition > Placer).
      {TMP_Edition, 438, "Un Texte d'Annotation...", "", "Placer"},
      {TMP_Edition, 484, "Un segment de droite...", "", "Placer"},
      {TMP_Edition, 496, "Un cercle...", "", "Placer"},
      {TMP_Edition, 896, "Un cercle défini par 3 &points...", "", "Placer"},
      {TMP_Edition, 879, "Un arc de cercle...", "", "Placer"},
      {TMP_Edition, 498, "Une vis ou un boulon...", "", "Placer"},
      {TMP_Edition, 9673, "Distribuer autour d'un cercle...", "", "Placer"},
      {TMP_Edition, 895, "Une couleur...", "", "Placer"},
      {TMP_Edition, 486, "Un texte True Type...", "", "Placer"},
      {TMP_Edition, 516, "Des carreaux...", "", "Placer"},
      {TMP_Edition, 869, "Les désignations...", "", "Placer"},
      {TMP_Edition, 809, "Ajouter des quartiers", "", "Placer"},
      {TMP_Edition, 813, "Dessiner une flèche vétuste...", "", "Placer"},
      {TMP_Edition, 9365, "Evasion des éléments", "", "Placer"},
      {TMP_Edition, 814, "Des symboles électriques...", "", "Placer"},
      {TMP_Edition, 811, "Des boutons d'organigramme...", "", "Placer"},

      // Inserted figures, function plots and blends (view/disque_window_table_inserees.cpp).
      {TMP_Edition, 0, "", ""},
      {TMP_Edition, 618, "Interpolation", ""},
      {TMP_Edition, 9440, "Editer l'interpolation...", ""},
      {TMP_Edition, 9467, "Croissance des bords...", ""},
      {TMP_Edition, 600, "Liste des déformations...", ""},
      {TMP_Edition, 614, "Sinusoïde...", ""},
      {TMP_Edition, 718, "Ajouter un chanfrein", ""},
      {TMP_Edition, 497, "Ajouter un chemin lumineux...", ""},
      {TMP_Edition, 745, "Interpoline", ""},
      {TMP_Edition, 766, "&Trame...", ""},
      {TMP_Edition, 10236, "Nid d'abeille en quinconce d'hexagones", "", kFigures},
      {TMP_Edition, 9546, "Insérer la rose des vents", "", kFigures},
      {TMP_Edition, 9446, "Insérer une sinusoïde", "", kFigures},
      {TMP_Edition, 9471, "Insérer une roue colorimètrique", "", kFigures},
      {TMP_Edition, 9188, "Ajouter un rapporteur", "", kFigures},
      {TMP_Edition, 429, "Ajouter un rapporteur", "", kFigures},
      {TMP_Edition, 9472, "Insérer une perpective", "", kFigures},
      {TMP_Edition, 9073, "Ajouter une moire", "", kFigures},
      {TMP_Edition, 9985, "Ajouter le dessin des étoiles filantes", "", kFigures},
      {TMP_Edition, 9968, "Ajouter le logo de la Nasa", "", kFigures},
      {TMP_Edition, 427, "Ajouter un disque multicolor", "", kFigures},
      {TMP_Edition, 9326, "Ajouter un effet imaginaire", "", kFigures},
      {TMP_Edition, 10252, "Ajouter les méridiens", "", kFigures},
      {TMP_Edition, 426, "Ajouter un rayon de lune...", "", kFigures},
      {TMP_Edition, 9950, "Ajouter un damier...", "", kFigures},
      {TMP_Edition, 425, "Ajouter une surface quadratique...", "", kFigures},
      {TMP_Edition, 9372, "Répartir les éléments sur des calques en couleur", "", kFigures},
      {TMP_Edition, 9407, "Insérer une texture", "", kFigures},
      {TMP_Edition, 9305, "Ajouter des bubbles blob", "", kFigures},
      {TMP_Edition, 9328, "Taille de cartes prédéfinies...", "", kFigures},
      {TMP_Edition, 10751, "Ajouter divadudidiv...", "", kFigures},
      {TMP_Edition, 10750, "Effectuer un déplacement...", "", kFigures},
      {TMP_Edition, 9149, "Fonction x² puissance 2 variation -1 à 1", "", kFonctions},
      {TMP_Edition, 9150, "Fonction x² puissance 2 variation -2 à 2", "", kFonctions},
      {TMP_Edition, 9151, "Fonction x² puissance 2 variation -4 à 4", "", kFonctions},
      {TMP_Edition, 9152, "Fonction 1/x", "", kFonctions},
      {TMP_Edition, 9153, "Variation 1/x", "", kFonctions},
      {TMP_Edition, 9646, "Sinus(x)", "", kFonctions},
      {TMP_Edition, 9645, "Cosinus(x)", "", kFonctions},
      {TMP_Edition, 9644, "Exponentiel(x)", "", kFonctions},
      {TMP_Edition, 9154, "Logarythme(x)", "", kFonctions},
      {TMP_Edition, 10221, "Formulation torsadée...", "", kFonctions},
      {TMP_Edition, 9690, "Ajouter une travée...", "", kFonctions},
      {TMP_Edition, 9691, "Courbe en forme de cloche de Gauss...", "", kFonctions},
      {TMP_Edition, kCmdProjectionDecalee + 601, "Circulaire Demi-Supérieure", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 602, "Circulaire Demi-Inférieure", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 603, "Disque Demi-Supérieur", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 604, "Disque Demi-Inférieur", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 605, "Disque Entier : 2PI", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 606, "Disque Réglable...", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 607, "Cadran Supérieur", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 608, "Cadran Entier", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 609, "Cadran Inférieur", "", kProjections},
      {TMP_Edition, kCmdProjectionDecalee + 610, "Cylindrique Horizontal", "", kProjections},
      {TMP_Edition, 611, "Cylindrique Vertical", "", kProjections},
      {TMP_Edition, 612, "Sphèrique", "", kProjections},
      {TMP_Edition, 613, "Trou noir", "", kProjections},
      {TMP_Edition, 9015, "Sinusoïde basse", "", kProjections},
      {TMP_Edition, 9016, "Sinusoïde haute", "", kProjections},
      {TMP_Edition, 9017, "Sinusoïde double", "", kProjections},
      {TMP_Edition, 9018, "Arrondis sur les cotés", "", kProjections},
      {TMP_Edition, 619, "Supprimer la Projection", "", kProjections},
      {TMP_Edition, 616, "Escalier...", "", kProjections},
      {TMP_Edition, 617, "Spirale...", "", kProjections},
      {TMP_Edition, 9536, "Une photographie d'identité", "", kPlacer},
      {TMP_Edition, 9507, "Un Repère Orthonormé", "", kPlacer},
      {TMP_Edition, 10335, "Insérer un cône", "", kPlacer},
      {TMP_Edition, 9468, "Ajouter la surface d'un Cd/Dvd...", "", kPlacer},
      {TMP_Edition, 9542, "Un bandeau...", "", kPlacer},
      {TMP_Edition, 9484, "Un tableau vectoriel...", "", kPlacer},
      // The construction click modes, each switched on and off by its item.
      {TMP_Edition, 798, "Dessiner une perpendiculaire", "", kPlacer},
      {TMP_Edition, 799, "Dessiner une parallèle", "", kPlacer},
      {TMP_Edition, 800, "Dessiner un parallélogramme. Touche Ctrl pour le paramétrer", "", kPlacer},
      {TMP_Edition, 829, "Placer des carrés sur les pas de la grille. Maj pour des ronds, Ctrl des phong", "", kPlacer},
      {TMP_Edition, kCmdMinisGuidesALaSouris, "Placer des minis guides à la souris", "", kPlacer},
      {TMP_Edition, kCmdGuidesALaSouris, "Placer des guides à la souris", "", kPlacer},
      // The figure generators (dialogs/generateurs_inscrits.cpp).
      {TMP_Edition, 9182, "Damier...", "", kGenerateurs},
      {TMP_Edition, 876, "Distribuer régulierement...", "", kGenerateurs},
      {TMP_Edition, kCmdParametrerLeParallelogramme, "Paramétrer le parallélogramme...", "", kGenerateurs},
      {TMP_Edition, 861, "Un Arc-en-ciel...", "", kGenerateurs},
      {TMP_Edition, 9484, "Ajouter un tableau...", "", kGenerateurs},
      {TMP_Edition, 9639, "Ajouter un calendrier...", "", kGenerateurs},
      {TMP_Edition, 9685, "Ajouter une règle...", "", kGenerateurs},
      {TMP_Edition, 9693, "Une règle...", "", kGenerateurs},
      {TMP_Edition, kCmdInsererUneFigure, "Insérer une figure...", "", kGenerateurs},
      {TMP_Edition, 9475, "Effectuer une répétition", "", kGenerateurs},
      {TMP_Edition, kCmdPartitionMusicale, "Une partition musicale...", "", kGenerateurs},
      {TMP_Edition, 9684, "Ajouter des angles droits...", "", kGenerateurs},
      {TMP_Edition, 9983, "Transformer un cercle en carré...", "", kGenerateurs},
      // The generators of the circle figure editors and the weekday display.
      {TMP_Edition, 9624, "Une disposition d'étoiles...", "", kGenerateurs},
      {TMP_Edition, 406, "Ajouter un cercle coloré par boule", "", kGenerateurs},
      {TMP_Edition, 499, "Ajouter un cercle en forme de pin", "", kGenerateurs},
      {TMP_Edition, 9466, "Insérer la courbe du chien...", "", kGenerateurs},
      {TMP_Edition, 9330, "Insérer un cycloïde...", "", kGenerateurs},
      {TMP_Edition, 9464, "Insérer un Spirographe...", "", kGenerateurs},
      {TMP_Edition, 10332, "Le jour de la semaine", "", kGenerateurs},
      {TMP_Edition, 476, "Tableau des couleurs passagères...", "", kGenerateurs},
  };
  // "Rotation" > "Selon un angle": every multiple of 15 degrees; 90, 180
  // and 270 are the exact turns.
  static const std::vector<std::string> angles = [] {
    // Filled once and not changed afterwards, so the c_str() pointers the rows take from its
    // strings remain valid. A local vector would be destroyed on return and leave the angle rows
    // pointing at freed text.
    std::vector<std::string> v;
    // Yields 24 labels, "15°" at index 0 up to "360°" at index 23. The loop that adds the rows
    // must keep the same bounds and step, for it computes its index from the angle.
    for (int n = 15; n <= 360; n += 15) v.push_back(std::to_string(n) + "°");
    return v;
  }();
  // Adds one row per label. With the step of 15 the division below is exact, so the index runs
  // from 0 to 23 without a gap.
  for (int n = 15; n <= 360; n += 15) {
    // An ordinary angle is carried in the id itself: 45 gives 16045, and 360 gives 16360, since a
    // full turn is not singled out. The three exact turns have ids of their own, not in angular
    // order: 90 is 10355, 180 is 10353 and 270 is 10354. Code that gets the angle by taking 16000
    // from the id must handle these three apart.
    const int id = n == 90 ? 10355 : n == 180 ? 10353 : n == 270 ? 10354 : 16000 + n;
    // n / 15 - 1 turns the angle into the label's index: 15 gives 0, 90 gives 5, 360 gives 23. The
    // rows are added at the end of the table, but their path starts with "Rotation", which is
    // already open by then, so they appear there and not at the foot of the Image menu.
    t.push_back({TMP_Image, id, angles[std::size_t(n / 15 - 1)].c_str(), "", "Rotation > Selon un angle"});
  }
  // Rows added from here on follow the Image rows of the list above, so those without a path
  // continue the popup after "Réaliser par une numérisation". They could stand in that list as
  // well; what matters is their place after the last Image row.
  t.push_back({TMP_Image, 9445, "Ajouter un rectangle", ""});
  t.push_back({TMP_Image, 9444, "Positionner une image...", ""});
  t.push_back({TMP_Image, 10187, "Liste des images...", ""});
  t.push_back({TMP_Image, 9667, "Localiser ces images...", ""});
  t.push_back({TMP_Image, 9417, "Encapsuler les images pour les envoyer en pièces jointes", ""});
  t.push_back({TMP_Image, 9491, "Incorporer les images sur le disque local", ""});
  t.push_back({TMP_Image, 10242, "Détecter un QR Code", ""});
  // This first row opens "Capture d'écran" at the foot of the Image menu, below "Détecter un QR
  // Code"; the next three join it through the same key.
  t.push_back({TMP_Image, 10192, "Zone client d'une fenêtre", "", kCapture});
  t.push_back({TMP_Image, 10193, "Espace d'une fenêtre", "", kCapture});
  t.push_back({TMP_Image, 10194, "Selon le moniteur", "", kCapture});
  t.push_back({TMP_Image, kCmdCadreDeCapture, "Cadre de capture", "", kCapture});
  // The control points' sizes in pixels.
  static const std::vector<std::string> tailles = [] {
    // The labels come from the array of sizes itself, so a size added there gets its item without
    // a change here. As with the angles, the vector is static because the rows keep pointers into
    // its strings.
    std::vector<std::string> v;
    for (std::int32_t p : kTaillesDesPointsDeControle) v.push_back(std::to_string(p) + " Pixels");
    return v;
  }();
  // The id carries the rank of the size in kTaillesDesPointsDeControle, not the number of pixels:
  // the third size has kPremiereTailleDePointDeControle + 2 whatever its value. Whoever receives
  // the command has to look the size up by that rank, and reordering the array changes what an id
  // means. A longer array also takes more consecutive ids, which must be free.
  for (std::size_t k = 0; k < tailles.size(); ++k)
    t.push_back({TMP_Affichage, kPremiereTailleDePointDeControle + std::int32_t(k), tailles[k].c_str(), "",
                 "Dimensions des points de positions"});
  // The walls of a path: "0 mm" to "20 mm".
  static const std::vector<std::string> murettes = [] {
    // Static for the same reason as the other composed labels. It holds 21 strings, zero included,
    // so a thickness in millimetres is directly the index of its label.
    std::vector<std::string> v;
    for (int k = 0; k <= 20; ++k) v.push_back(std::to_string(k) + " mm");
    return v;
  }();
  // Here the id does carry the value: 1800 + k, so 1805 is "5 mm" and 1800 is "0 mm". The range
  // 1800 to 1820 is taken by these rows. The upper bound must stay that of the loop filling
  // murettes, or the index would run past its end.
  for (int k = 0; k <= 20; ++k)
    t.push_back({TMP_Edition, 1800 + k, murettes[std::size_t(k)].c_str(), "", "Mur et murette"});
  // The page formats, each in portrait and in landscape: a new drawing.
  for (int i = 0; i < kNombreDeFormatsDePage; ++i)
    t.push_back({TMP_Page, 9332 + i, Libelle_du_format_de_page(i), "", kPortrait});
  // The landscape rows repeat the portrait labels, so only the submenu and the id tell them apart.
  // Format i is 9332 + i in portrait and 9348 + i in landscape: format 2 is 9334 or 9350. The
  // ranges leave room for fifteen formats, since i = 15 in landscape would be 9363, the id of
  // "Enregistrer les gradians avec ce nom...". Both loops use the same i, hence the same order in
  // the two submenus.
  for (int i = 0; i < kNombreDeFormatsDePage; ++i)
    t.push_back({TMP_Page, 9348 + i, Libelle_du_format_de_page(i), "", kPaysage});
  // The rows before this one all lie in the two submenus, so the Page popup itself shows just
  // "Portrait" and "Paysage" above this line, and the single commands below it.
  t.push_back({TMP_Page, 0, "", ""});
  t.push_back({TMP_Page, 9331, "Surface d'impression", ""});
  t.push_back({TMP_Page, 10206, "Placer des guides sur le cadre de la page", ""});
  t.push_back({TMP_Page, 99, "Ajouter une délimitation dans un calque à ce document", ""});
  t.push_back({TMP_Page, 10195, "Bordure de la page...", ""});
  t.push_back({TMP_Page, 202, "Configurer la page...", ""});
  // Moving or copying the vector to the caller leaves the composed labels valid: their characters
  // belong to the static vectors, not to t.
  return t;
}

// The submenu of the bar built last, null until one is built. The bar owns the menu; this is only
// a way back to it, so it must not be destroyed through this handle while the bar holds it.
HMENU g_fichiers_recents = nullptr;
// Set while the bar is built and not put back to null when that bar is destroyed. The handle alone
// therefore does not prove that the menu exists, which is why its refresh function asks IsMenu and
// not merely whether it is null.
HMENU g_calques = nullptr;
// Two handles for one entry: the submenu, and the menu holding the item that opens it. The second
// is needed because greying is a property of the item in the parent, which cannot be reached from
// the submenu's own handle.
HMENU g_images_a_revoir = nullptr, g_menu_des_images = nullptr;

}  // namespace

// The installing calls stand outside the static's initialiser, so they run at every call and not
// just at the first. The builder calls this function once per title, eight times for a bar, so an
// installer added here must bear repetition. Whoever reads the table, even without building a
// menu, thereby has the commands installed as well.
const std::vector<Tentree_du_menu>& Table_du_menu_principal() {
  // The table names the commands of files/: their handlers are in place.
  installer_les_commandes_des_fichiers();
  Installer_les_commandes_des_panneaux_de_mesure();
  Installer_les_commandes_des_barres_popup();
  Installer_les_commandes_du_ruban();
  Inscrire_le_jour_de_la_semaine();
  // Built at the first call and kept until the program ends, so the returned reference may be
  // held. The rows are fixed from then on: text that can change later, such as recent files or
  // layers, cannot come from here, and goes through a kSousMenu row whose submenu is refilled.
  static const std::vector<Tentree_du_menu> table = construire_la_table();
  return table;
}

// Null before a bar is built. The result can still be handed to Remplir_les_fichiers_recents,
// which does nothing for null.
HMENU Menu_des_fichiers_recents() { return g_fichiers_recents; }

// Empties the submenu and fills it again without replacing it, so the item in the bar still opens
// the same handle and nothing has to be attached anew. Item 0 is deleted over and over because the
// remaining items move up after each deletion. DeleteMenu also destroys a submenu that the deleted
// item opened, where RemoveMenu would leave it behind.
void Actualiser_le_menu_des_calques() {
  // IsMenu is false for null as well as for a destroyed menu, so one test covers both cases.
  // Callers can ask for a refresh at any moment without knowing whether there is a bar.
  if (!IsMenu(g_calques)) return;  // no bar, or the bar was taken away
  while (GetMenuItemCount(g_calques) > 0) DeleteMenu(g_calques, 0, MF_BYPOSITION);
  // The bar can be built while Disque_window is still null. The test keeps the drawing from being
  // read through that null pointer, and the filling function then receives a null drawing, a case
  // it has to accept.
  Remplir_le_menu_des_calques(g_calques, Disque_window != nullptr ? Disque_window->wmsg.col_dessin : nullptr);
}

// Null until a bar is built, which Remplir_les_images_a_revoir accepts as its argument.
HMENU Menu_des_images_a_revoir() { return g_images_a_revoir; }

// Works in three steps: empty the submenu, grey or enable the item that opens it, then fill it if
// the list is ready. The item's state is set before the readiness test, so it is brought up to
// date even when the submenu stays empty.
void Remplir_les_images_a_revoir(HMENU sous_menu) {
  // Reached with null when a refresh is asked for before the first bar is built.
  if (sous_menu == nullptr) return;
  while (GetMenuItemCount(sous_menu) > 0) DeleteMenu(sous_menu, 0, MF_BYPOSITION);
  // Windows gives an item that opens a submenu the submenu's handle as its identifier, so the item
  // can be found by command with that handle, and no position has to be remembered. The cast to
  // UINT loses nothing that counts, since such handles have only 32 significant bits. The item
  // must already be attached to g_menu_des_images, or the call finds nothing and changes nothing.
  // A count below 1 greys it.
  if (g_menu_des_images != nullptr)
    EnableMenuItem(g_menu_des_images, UINT(reinterpret_cast<UINT_PTR>(sous_menu)),
                   MF_BYCOMMAND | (Combien_d_image_ont_telle_etait_ouverte() < 1 ? MF_GRAYED : MF_ENABLED));
  // Leaves the submenu emptied, with its item already set; a later call fills it once the flag is
  // true.
  if (!images_a_revoir_pretes) return;
  // Must come before the filling, which would otherwise use the list while it is still being read.
  // It follows the flag test so that nothing is waited for when the list is not available. The
  // caller is held up meanwhile, and that includes the building of the whole bar.
  Attendre_la_lecture_des_images_a_revoir();
  Initialisation_des_image_a_revoir(sous_menu);
}

// Returns a complete bar that is not yet attached to a window. Popups appended to a menu belong to
// it, and destroying the bar destroys them all, so none must be destroyed separately. Building
// again makes new menus and points the globals at them: the refill functions then serve the newest
// bar. The check marks are set last because CheckMenuItem searches the bar and its submenus by
// command and does nothing for an id not yet there.
HMENU Construire_le_menu_principal() {
  HMENU barre = CreateMenu();
  // m serves both as the value looked for in the rows' menu field and as the index of the title,
  // which ties the two numberings together.
  for (int m = 0; m < kNombreDeMenusPrincipaux; ++m) {
    HMENU popup = CreatePopupMenu();
    // One submenu per title: rows of a submenu that several families fill
    // (the placement dialogs, the construction aids and the inserted figures
    // all fill "Placer") join the submenu their title opened first, where
    // its first row stands.
    std::map<std::string, HMENU> sous_menus;
    // The whole table is read for each title and the rows of the others are skipped. That lets
    // rows of several titles be mixed in the table, while the items keep the table's order within
    // each popup. The table is fetched once per title, when the loop starts.
    for (const auto& e : Table_du_menu_principal()) {
      if (e.menu != m) continue;
      // The menu that will receive this row. It begins as the title's popup and moves down one
      // level per step of the path; a row without a path stays at the top. The branches below
      // append to cible, so a special submenu or a separator can be placed at any depth.
      HMENU cible = popup;
      if (e.sous_menu != nullptr) {
        // Each step of the path opens its submenu in the one before.
        const std::string chemin = e.sous_menu;
        // Start of the current step within the path. For "Fichiers et disques > Planche contact",
        // 37 characters long, the first turn has debut 0 and fin 19 and opens "Fichiers et
        // disques". debut becomes 22, no separator is left, fin is 37 and "Planche contact" is
        // opened inside. debut is then 40, past the end, and the loop stops.
        std::size_t debut = 0;
        // The bound includes the length itself, so a path must not end with " > ": debut would
        // then equal the length and one more turn would open a submenu with an empty label.
        while (debut <= chemin.size()) {
          // find returns npos when no separator is left, the largest value of its type, so min
          // turns it into the length of the path. The last step needs no case of its own.
          const std::size_t fin = std::min(chemin.find(" > ", debut), chemin.size());
          // The key is the path from its beginning, not the step alone, so steps of the same name
          // under different parents stay separate. operator[] creates a null entry for a key not
          // met before, which is how a submenu still to be opened is recognised. The reference
          // matters: the handle assigned through it is stored in the map, where a copy would make
          // every row open a new submenu.
          HMENU& sous = sous_menus[chemin.substr(0, fin)];
          if (sous == nullptr) {
            sous = CreatePopupMenu();
            // The label is only the current step, while the key was the path so far. The submenu
            // is attached while still empty; later rows are added through its handle and show up
            // in it all the same. cible must still be the parent here, so it moves down only
            // afterwards.
            wutil::Appendmenu(cible, MF_POPUP, UINT_PTR(sous), chemin.substr(debut, fin - debut).c_str());
          }
          cible = sous;
          // 3 is the length of " > ", spaces included. A separator written otherwise in a path
          // would not be found and would show up in the label.
          debut = fin + 3;
        }
      }
      // Since 0 means a separator, no command of the table can have the id 0. The line goes into
      // cible, so a separator row with a path would draw it inside that submenu.
      if (e.id == 0) {
        wutil::Appendmenu(cible, MF_SEPARATOR, 0, nullptr);
      } else if (e.id == kSousMenuFichiersRecents) {
        // The handle is put in the global so that the list can be rebuilt later without rebuilding
        // the bar. The submenu is filled before it is attached; either order would do here, as the
        // filling does not touch the parent's item.
        g_fichiers_recents = CreatePopupMenu();
        Remplir_les_fichiers_recents(g_fichiers_recents);
        wutil::Appendmenu(cible, MF_POPUP, UINT_PTR(g_fichiers_recents), e.libelle);
      } else if (e.id == kSousMenuFontesVectorielles) {
        // The submenu is created by the typography code and passes to this menu when appended. Its
        // handle is not kept here, so unlike the recent files and the layers it cannot be
        // refreshed from this code.
        wutil::Appendmenu(cible, MF_POPUP, UINT_PTR(Creer_le_menu_des_fontes_vectorielles()), e.libelle);
      } else if (e.id == kSousMenuTrueTypes) {
        wutil::Appendmenu(cible, MF_POPUP, UINT_PTR(Creer_le_menu_des_true_types()), e.libelle);
      } else if (e.id == kSousMenuCalques) {
        // The global has to be set before the next call, which takes no argument and works on
        // g_calques alone. In the other order it would fill the submenu of an earlier bar, or
        // return at once when there was none.
        g_calques = CreatePopupMenu();
        Actualiser_le_menu_des_calques();
        wutil::Appendmenu(cible, MF_POPUP, UINT_PTR(g_calques), e.libelle);
      } else if (e.id == kSousMenuImagesARevoir) {
        g_images_a_revoir = CreatePopupMenu();
        // Keeps the menu that directly holds the item, not the title's popup: the greying still
        // finds the item if its row is given a path in the table.
        g_menu_des_images = cible;
        wutil::Appendmenu(cible, MF_POPUP, UINT_PTR(g_images_a_revoir), e.libelle);
        // Comes after the append, contrary to the recent files: the filling also greys or enables
        // the item opening this submenu, and that item does not exist before it is appended.
        Remplir_les_images_a_revoir(g_images_a_revoir);
      } else {
        // The text of an ordinary item is its label, a tab and its shortcut, as "&Nouveau", tab,
        // "Ctrl N"; Windows sets what follows the tab in a column of its own. The shortcut is
        // display only: writing one in the table does not make the key work, it must be handled
        // elsewhere.
        std::string texte = e.libelle;
        // An empty shortcut adds no tab either. The test reads the first character, so a row
        // without a shortcut must hold "" and not a null pointer.
        if (e.touche[0] != 0) texte += std::string("\t") + e.touche;
        // Through the menu wrapper: with the large-screen preference on, the
        // item is a picture of its text and shortcut.
        wutil::Appendmenu(cible, MF_STRING, UINT_PTR(e.id), texte.c_str());
      }
    }
    // The title is attached once its popup is filled, and the titles follow one another in the
    // order of m, which gives the bar its order from left to right.
    wutil::Appendmenu(barre, MF_POPUP, UINT_PTR(popup), kTitres[m]);
  }
  // The round node ends' item shows the switch as it was read at start;
  // the command checks it again at each use.
  CheckMenuItem(barre, 10277,
                MF_BYCOMMAND | (TDisque_window_base::Extremites_rondes() ? MF_CHECKED : MF_UNCHECKED));
  // So does the linear palette's: the colour window reads the same setting
  // when it opens, and its switch checks the item again at each use.
  CheckMenuItem(barre, 9437,
                MF_BYCOMMAND | (RegGetPrivateProfileInt("Palette", "Linéaire", 0) != 0 ? MF_CHECKED : MF_UNCHECKED));
  // The page during moves: the switch as it stands (the panel widths window
  // turns it too).
  CheckMenuItem(barre, kCmdCadrePendantLesDeplacements,
                MF_BYCOMMAND | (afficher_la_page_pendant_les_deplacements ? MF_CHECKED : MF_UNCHECKED));
  // Ownership goes to the caller, who attaches the bar to a window or destroys it. The globals
  // already refer to submenus of this bar, so a refresh works even before it is attached.
  return barre;
}

// Empties the submenu and rebuilds it from section "xfile" of the settings store, keeping the same
// handle so that its item in the bar stays valid. The builder uses it for the first filling, and
// it can be called again whenever the list has changed.
void Remplir_les_fichiers_recents(HMENU sous_menu) {
  if (sous_menu == nullptr) return;
  while (GetMenuItemCount(sous_menu) > 0) DeleteMenu(sous_menu, 0, MF_BYPOSITION);
  // At most ten entries are shown even if the stored count is larger, for two reasons: the key of
  // an item is a single digit, and the ids 601 to 610 are followed by 611, a projection command of
  // the table. A count that is absent, zero or negative shows no file. The type is given to min
  // explicitly because both arguments must have the same one.
  const std::int32_t nombre = std::min<std::int32_t>(RegGetPrivateProfileInt("xfile", "count", 0), 10);
  // Counts the items really added, which can be fewer than nombre when entries are empty; the
  // "(vide)" line depends on this count and not on the stored one.
  std::int32_t listes = 0;
  // Entries are numbered from 1 in the store, hence the bounds. Rank i also gives the digit shown,
  // i % 10, so entries 1 to 9 have their own digit and the tenth has 0.
  for (std::int32_t i = 1; i <= nombre; ++i) {
    // Declared inside the loop and zeroed at each turn, so nothing of the previous path can remain
    // in it if a read writes nothing. The path has to fit in 2047 characters and the final zero.
    char chemin[2048] = {0};
    RegGetPrivateProfileString("xfile", std::to_string(i).c_str(), "", chemin, sizeof chemin);
    // A gap in the numbering is passed over without renumbering what follows: if entry 2 is empty,
    // the menu shows 1 and 3, with ids 601 and 603.
    if (chemin[0] == 0) continue;
    // "&1 name": the rank is the item's key; "&" in a name is shown as it is.
    std::string texte = "&" + std::to_string(i % 10) + " ";
    // A lone "&" in a menu text underlines the next letter and is not shown itself. Doubling it
    // keeps the name readable and leaves the rank as the item's only mnemonic: "A&B" becomes
    // "A&&B", and is shown as "A&B".
    for (const char* c = chemin; *c != 0; ++c) texte += *c == '&' ? std::string("&&") : std::string(1, *c);
    // The id is tied to the entry's number in the store, not to its position in the menu: 603 is
    // entry "3" even when it is the second item. The handler can thus find the path by taking 600
    // from the id. Only the menu text has its "&" doubled, so the path must come from the store
    // and not from the item.
    wutil::Appendmenu(sous_menu, MF_STRING, UINT_PTR(600 + i), texte.c_str());
    ++listes;
  }
  // Puts a greyed line in place of an empty submenu, so that opening it shows something. The id 0
  // stands for no command, and a greyed item cannot be chosen. The line needs no special removal:
  // the next filling deletes it with the rest.
  if (listes == 0) wutil::Appendmenu(sous_menu, MF_STRING | MF_GRAYED, 0, "(vide)");
}
