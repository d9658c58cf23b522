#pragma once
// The program's preference record `trec_pref`: one instance for the whole
// program. The preference loader (foundation/kv_ini) fills it at start-up
// from the settings store; the preferences dialog and the windows change it
// and write it back. Booleans are LongBool (true is -1); every field starts
// at the value a first start gives it. The comment of a field names the
// preference it holds, section "Préférence" unless stated.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // LongBool

// The transfer slot of a scroll bar in a dialog record: range and position.
struct TScrollBarData {
  std::int32_t LowValue = 0;
  std::int32_t HighValue = 0;
  std::int32_t Position = 0;
};

struct PreferenceRecord {
  LongBool Pt_Ctrl_couleur = -1;                    // "Point Contrôle en couleur"
  LongBool Degrader_rapide = 0;                     // "Dégradé rapide": stepped GDI gradients use 13 steps per side
  std::int32_t int_nombre_d_annuler = 10;           // "Nombre d'annuler"
  std::int32_t edit_taille_point_controle = 16;     // "Taille point de contrôle", pixels
  std::int32_t edit_pas_de_tesselisation = 2;       // "Pas de tessellisation"
  LongBool deplacer_en_contour = 0;                 // the opposite of "Déplacer forme pleine"
  LongBool palette_fixe = -1;                       // "Palette fixe"
  LongBool bord_bleu = -1;                          // "Bord bleu" (string 2086): the blue page border
  LongBool petit_point_ctrl = -1;                   // "Petit point Ctrl"
  LongBool With_rectangle = 0;                      // "Avec rectangle": shapes move as their outline
  LongBool afficher_index = 0;                      // "Afficher index"
  LongBool cadre_de_la_page = -1;                   // "Cadre page"
  LongBool cotation_une_par_une = -1;               // "Cotation une par une"
  LongBool selection_facilite = -1;                 // "Sélection facilitée": the simple GDI selection frame
  LongBool direction_des_vecteurs = 0;              // "Direction des vecteurs"
  LongBool Afficher_les_point_de_controle = -1;     // "Afficher les points de contrôle"
  LongBool curseur_precis = 0;                      // "Curseur précis"
  LongBool curseur_facile = -1;                     // "Curseur facile"
  LongBool rond_ou_carre = -1;                      // "Rond ou carré"
  LongBool bool_Enregistrer_la_liste_d_annulation = -1;  // "Enregistrer la liste des annuler"
  LongBool bool_limiter_les_annuler = -1;                // "Limiter la liste des annuler"
  std::int32_t int_edit_limiter_les_annuler = 24;        // "Nombre d'annuler disponibles"
  std::int32_t edit_nombre_minute = 1;                   // "Minute": periodic-save interval
  std::int32_t edit_nombre_seconde = 0;                  // "Seconde"
  std::int32_t edit_coefficient_minimum_du_zoom = 20;    // "zoom coefficient minimum", percent, at least 10
  std::int32_t edit_coefficient_maximum_du_zoom = 1200;  // "zoom coefficient maximum", percent, at most 1200
  LongBool bool_check_enregistrement_periodique = 0;     // "Enregistrement périodique"
  LongBool bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;  // "Cloner les éléments"
  LongBool bool_check_centrer_la_page_sur_l_espace_de_travail = -1;  // "Centre la page dans le plan de travail"
  LongBool indiquer_le_centre_des_elements_survoles = 0;  // "Indiquer le centre des éléments survolllé"
  // The renderer, from "Anti-Crenelage" of section "Zizire N°15": "Alias",
  // "Gdi" or "Plus" sets one of the three; any other text leaves all off.
  LongBool bool_radio_affichage_en_memoire = 0;      // the program's own anti-aliased renderer
  LongBool bool_radio_affichage_avec_crenelage = 0;  // plain GDI
  LongBool bool_radio_affichage_anti_crenelage = 0;  // GDI+
  LongBool bool_radio_Annuler_les_fonctions_de_selection = 0;  // "Annuler les fonctions de sélection"
  LongBool bool_check_afficher_la_progression = -1;            // "Afficher la progression"
  LongBool bool_check_utilisation_monocoeur = -1;              // "Utilisation monocoeur"
  LongBool bool_radio_Affichage_progressif = 0;                // "Affichage progressif"
  LongBool bool_radio_Affichage_dans_un_cache = -1;            // "Affichage dans un cache"
  LongBool bool_check_ne_pas_changer = 0;                      // "Ne pas changer"
  LongBool bool_radio_telle_quelle = 0;                        // "Telle quelle"
  LongBool bool_radio_pleine_ecran = 0;                        // "Pleine écran"
  LongBool bool_radio_taille_par_defaut = -1;                  // "Taille par défaut"
  LongBool bool_check_Afficher_le_symbole_origine = 0;         // "Afficher le symbole origine"
  LongBool symbole_dessin_origine = 0;                         // its copy, tested by the renderers
  LongBool bool_check_Afficher_les_fleches_en_couleur = -1;    // "Afficher les flèches en couleur"
  LongBool bool_check_activer_l_option_revenir = -1;           // "Activer l'action revenir "
  LongBool bool_check_afficher_le_centre_des_segments = 0;     // "Afficher le centre des segments"
  LongBool bool_check_Determiner_le_pas_de_dessin_des_arc_de_cercle = 0;  // "Déterminer le pas de dessin des arcs de cercle"
  LongBool bool_check_utiliser_les_fleches_directionnelles = -1;   // "Utiliser les flèches directionnelles"
  LongBool bool_check_utiliser_les_pictogrammes_classiques = 0;    // "Utiliser les pictogrammes classiques"
  LongBool bool_check_utiliser_les_pictogrammes_modernes = -1;     // "Utiliser les pictogrammes modernes"
  LongBool bool_check_afficher_les_angles = 0;                     // "Afficher les angles"
  LongBool bool_check_cotation_de_bas_en_haut = -1;                // "Cotation de bas en haut"
  LongBool bool_check_demander_de_confirmer_les_ecritures = 0;     // "Demander de  confirmer les écritures..."
  LongBool bool_check_afficher_un_quadrillage = 0;                 // "Afficher un quadrillage"
  LongBool bool_check_inverser_le_sens_d_affichage_des_calques = 0;  // "Inverser le sens d'affichage des calques"
  LongBool bool_check_activer_les_timers = 0;                      // "Activer les timers"
  LongBool bool_check_afficher_le_curseur_d_attente = 0;           // "Afficher le curseur d'attente"
  LongBool bool_check_poser_des_guides_autour_de_la_page = 0;      // "Poser des guides autour de la page"
  LongBool bool_check_afficher_les_coordonnees_des_groupes = 0;    // "Afficher les coordonnées des groupes"
  LongBool bool_check_afficher_les_pictogrammes_pour_la_4k = 0;    // "Afficher les pictogrammes pour la 4k"
  LongBool bool_check_afficher_les_bulles_jaunes = -1;             // "Afficher les bulles jaunes"
  LongBool bool_actualiser_les_panneau_pendant_la_lecture = -1;    // "Actualiser les panneaux pendant la lecture"
  LongBool bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = 0;
  LongBool touche_Webp_avec_de_multiples_extentions = 0;           // "Utiliser la touche Webp avec de multiples extentions"
  LongBool bool_utiliser_le_nom_du_fichier_enregistre_a_l_ouverture = -1;
  LongBool bool_Options_a_varlen_cochers_par_default = -1;         // "Options à Varlen cochées par default"
  LongBool Quelque_soit_le_nombre_d_elements_in_this_suite = 0;    // control points whatever the vertex count
  LongBool bool_Options_a_zorid_cochers_par_default = -1;          // "Options à Zorid cochées par default"
  LongBool bool_options_sans_divadudidiv_dans_le_panneau_de_controle = -1;
  LongBool bool_alignement_de_la_palette_moderne_a_droite = 0;     // "Alignement de la palette moderne à droite"
  std::int32_t int_edit_coefficient_des_regles = 100;              // "Coefficient des règles", percent
  std::int32_t int_edit_divisions_horizontales = 8;                // "Divisions_horizontales"
  std::int32_t int_edit_divisions_verticales = 4;                  // "Divisions_verticales"
  std::int32_t int_edit_Determiner_le_pas_de_dessin_des_arc_de_cercle = 12;  // "Incrément du pas des arc de cercle"
  LongBool bool_afficher_la_boite_a_outils = 0;                    // "Afficher la boîte à outils"
  LongBool bool_afficher_les_coordonner = 0;                       // "Afficher les coordonnées"
  LongBool bool_flottante_les_attributs = 0;                       // the attribute menu heads the context menu
  LongBool symbole_pastille = 0;                                   // handle discs on the selection
  LongBool symbole_past_cotation = 0;                              // and on dimensions: a right click edits them
  LongBool bool_coordonnees_a_gauche = -1;                         // "Coordonées à gauche"
  LongBool bool_coordonnees_a_droite = 0;                          // "Coordonées à droite"
  LongBool bool_afficher_de_petits_onglets = 0;                    // "Afficher de petits onglets"
  LongBool bool_check_Maintenir_les_donner_dessiner = -1;          // "Maintenir les données"
  LongBool bool_sauvegarde_incrementielle = 0;                     // "Sauvegarde incrémentielle"
  LongBool bool_menu_reglage = -1;                                 // "Menu Réglage"
  LongBool bool_afficher_la_previsualisation = -1;                 // "Afficher la prévisualisation"
  LongBool Point_Control_Magnetique = 0;                           // "Point de contrôle magnétique"
  LongBool bool_afficher_les_bitmaps_dans_les_menus = -1;          // "Afficher les bitmaps dans les menus"
  LongBool bool_afficher_des_pictogrammes_dans_les_menus = -1;     // "Afficher des pictogrammes dans les menus"
  // The palette type, "Afficher la palette des outils flottants": 0 the
  // floating large palette, 1 the docked large palette with the iconic
  // command window, 2 the compact palette.
  std::int32_t Int_Check_palette_flottante = 2;
  LongBool bool_afficher_le_site_de_l_auteur = 0;                  // "Afficher le site de l'auteur"
  LongBool bool_enregistrer_les_images_en_jpeg = -1;               // "Enregistrer les images en Jpeg"
  LongBool bool_conserver_les_images_sur_le_disque = -1;           // "Conserver les images sur le disque"
  LongBool bool_attributs_dans_le_menu_popup = 0;                  // "Attributs dans le menu popup"
  LongBool bool_pendant_le_survol_de_la_souris = 0;                // "Pendant le survol de la souris"
  LongBool bool_avec_la_touche_majuscule = 0;                      // "Avec la touche Majuscule"
  LongBool bool_attirer_les_tenseurs_avec_les_guides = 0;          // "Attirer les tenseurs avec les guides"
  LongBool bool_attirer_seulement_les_images_bitmaps_avec_les_guides = 0;
  LongBool bool_attirer_les_bordures_avec_les_guides = 0;          // "Attirer les bordures avec les guides"
  LongBool bool_tracer_le_centre_du_quadrilatere = -1;             // "Tracer le centre du quadrilatere"
  LongBool bool_barres_d_icones_activees = -1;                     // "Barres d'icônes activées"
  LongBool bool_palette_couleurs = 0;                              // "Palette couleurs"
  LongBool bool_regles = -1;                                       // "Régles"
  // Read before the preferences proper.
  std::int32_t edit_size_of_magnetic_approche = 6;  // "Distance d'approche", section "Zizire N°15"
  LongBool bool_check_Afficher_les_bulles = 0;      // "Display approximations bubbles" = 1, section "Configurer Page"
  LongBool bool_check_Afficher_les_positions_des_points = 0;  // "All the positions of the dots controls" = 1, same section
  // Set by the preferences dialog only.
  LongBool symbole_Rectangle_rouge_et_blanc = 0;  // chequered instead of gradient selection frames
  // The undo-count slider: undo steps are recorded only while its position
  // is not 0. The shell's start-up sets the position to int_nombre_d_annuler.
  TScrollBarData scroll_nb_annuler{1, 100, 10};
  // Paints a preview while a long drawing is read (the reader's periodic
  // redraw with the preview switch off).
  LongBool bool_check_print_preview = 0;
};

extern PreferenceRecord trec_pref;
