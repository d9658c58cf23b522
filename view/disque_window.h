#pragma once
// The drawing window `TDisque_window`: its base (view/disque_window_base.h)
// with the commands, the menus, keys, timers and the dialogs' hooks. Include
// it to run one of the window's commands or to hand the window to a function
// that takes it; a unit that only repaints the window, marks the drawing
// modified, reads its event record or its switches includes
// view/services_de_la_fenetre.h (`TServices_de_la_fenetre`, reached through
// Disque_window_services()) and is not rebuilt when this header changes.
// What the shell asks of the window beyond that goes through the services
// it installs (framework/wmain_services.h, `wmain_services`).

#include <string>
#include <vector>

#include "platform/base/types.h"  // LongBool, TMessage
#include "view/disque_window_base.h"  // TDisque_window_base
#include "model/document_de_la_fenetre.h"  // Tdocument_de_la_fenetre
#include "view/disque_window_fwd.h"
#include "view/numeros_des_commandes.h"  // kCmd...

enum TDLN_Normal_extra_style_ligne : std::uint8_t;  // model/tforme_color_records.h
class TBitmap;        // platform/vcl/graphics.h
class TObjectWindow;  // the element list window (command 514)
class TUn_attrib;     // model/tforme_textes.h
class TOutilWindowBitmap;  // view/outil_window_bitmap.h
struct Trotation_precise;  // view/rotation_precise.h
class TestNode;            // model/noeuds_chemin.h
class TForme;              // model/wformes.h
class Tforme_dessin;       // model/tforme_dessin.h
enum TD_Transform : std::int32_t;  // model/o_tabpt_figures.h

// Flow-chart symbols are joined to their reference by an arrow (10629
// toggles it; on at start, for the program's run).
extern bool relier_avec_des_jonctions;

// The side of an automatic dimension line.
enum tposit_cotation : std::int32_t { tposit_haut = 0, tposit_bas = 1, tposit_gauche = 2, tposit_droit = 3 };

// The kinds a control point can be given from the node menu.
enum TTypepoint : std::int32_t {
  TDP_spline = 0,
  TDP_bezier = 1,
  TDP_quadratic = 2,
  TDP_line = 3,
  TDP_quartier = 4,
  TDP_quartier_inverse = 5,
  TDP_bomber_inverser = 6,
  TDP_bomber = 7,
  TDP_demi_circle = 8,
};
// The kind a node menu entry (9448..9453, 10363..10365) gives.
TTypepoint Genre_du_point_de_la_commande(std::int32_t id);

// Timer 7 of the drawing window: clears the file-size notice, ends the
// arrow tool's pause and the control centre's show-controls delay.
inline constexpr unsigned kTimerDisque7 = 7;
// Set at start-up; the first tick of timer 7 clears it and, with the Zorid
// options, shows in the frame's title how long the start took.
extern bool rapport_du_demarrage;
// Frees the busy button once the day of the week has been shown a moment.
inline constexpr unsigned kTimerJourDeLaSemaine = 13;
inline constexpr unsigned kDureeDuJourDeLaSemaine = 3600;  // ms

// WM_MENUSELECT flags (HIWORD of wParam) that end the picture kept before
// an image operation: a pop-up opens (MF_POPUP), or the menu closes (0xFFFF).
inline constexpr unsigned kMenuSelectPopup = 0x0010;
inline constexpr unsigned kMenuSelectFermeture = 0xFFFF;

class TDisque_window : public TDisque_window_base {
 public:
  // Installs the lower folders' queries of the drawing window
  // (Installer_les_services_de_la_fenetre_de_dessin).
  TDisque_window();
  ~TDisque_window() override;
  TDisque_window(const TDisque_window&) = delete;
  TDisque_window& operator=(const TDisque_window&) = delete;

  // WM_USER+155: the object list window asks to be closed
  // (view/fenetre_objet_state.cpp runs `fermer_la_fenetre_objet`).
  void wmobjet_fermer(TMessage& msg) override;
  // The picture kept before an image operation, owned here; freed when a
  // menu pop-up opens or the menu closes.
  TBitmap* Memorisation_d_une_image_avant_traitement = nullptr;
  // Grid, page, page frames, guide modes, smoothing and stored views.
  Tdocument_de_la_fenetre document;

  // The second command stage: the base stage first, then the window's own ids.
  void WMCOMMAND(TMessage& msg) override;
  // Scroll bars (disque_window_ascenseurs.cpp).
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;

  // At start: reopens the attribute dialogs that were open when the program
  // last ended (view/dialogues_d_attributs.cpp).
  void Ouverture_des_fenetres_popup();

  // Frees the kept picture and forgets it.
  void Liberer_la_memorisation_d_une_image();
  // The part of WM_MENUSELECT that ends the kept picture: `drapeaux` is
  // HIWORD of wParam. True when the picture was freed.
  bool Menu_select_libere_la_memorisation(unsigned drapeaux);

  // 819: the magic box, the pop-up menu of the constructions that fit the
  // selection (view/disque_window_boite_magique.cpp); 843, its help entry.
  void Afficher_la_boite_magique_unique();
  void Boite_magique_son_aide_toute_particuliere();

  // Figures on a selected circle (disque_window_figures_cercle.cpp): the
  // circle is the last selected path, its origin the centre, its node 1
  // the radius point.
  void boite_magique_effectuer_une_rosace();                           // 9917
  void boite_magique_dessiner_inverte_arc_inside_this_circle();        // 9916
  void boite_magique_dessiner_quatre_arc_de_cercle();                  // 9915
  void boite_magique_dessiner_quatre_cercle_inscrit_dans_ce_cercle();  // 9914
  void boite_magique_dessiner_des_carres_inscrit_dans_un_cercle();     // 9913
  void boite_magique_dessiner_un_carre_inscrit_dans_un_cercle();       // 9648
  void boite_magique_dessiner_un_triangle_inscrit_dans_un_cercle();    // 9647
  void cercle_tracer_un_triangle_equilateral();                        // 826
  void cercle_tracer_un_cercle_concentrique();                         // 824
  void Positionner_quatre_rayons();                                    // 9971
  void Positionner_le_diametre();                                      // 9970
  void Positionner_le_rayon_vers_le_point_de_controle();               // 36
  void positionner_le_rayon_selon_une_direction(std::int32_t id);      // 68 south, 69 east, 70 west, 71 north
  void Effets_cercle_ajouter_le_rayon();                               // 808
  void tracer_des_axes_sur_les_quartier();                             // 9689
  void Ajouter_des_cercles_concentrique(std::int32_t a);               // 12600 + a
  void cercle_tracer_les_axes_du_cercle();                             // 825
  // Radiating figures (disque_window_figures_soleil.cpp).
  void boite_magique_tracer_son_soleil();                  // 9638
  void tracer_des_rayons_sur_ce_cercle();                  // 9626
  void tracer_des_rayons_de_prolongements_sur_ce_cercle(); // 10110
  void tracer_des_segments_a_partir_de_ce_cercle();        // 9926
  void tracer_un_nouveau_cercle(std::int32_t a);           // 9628..9637: a = id - 9627, 10 asks
  void boite_magique_cercle_colorimetrique();              // 9980
  void ajouter_tracer_une_moire();                         // 810
  void Menu_control_Plus();                                // 9640
  // Figures on a selected segment (disque_window_figures_segment.cpp).
  void ligne_ajouter_une_pointe();                       // 885
  void ligne_ajouter_une_aiguille_de_bousolle();         // 9909
  void ligne_ajouter_une_ligne_avec_une_fleche();        // 828
  void menu_boite_magique_ajouter_une_fleche_arrow();    // 10135
  void boite_magique_ajouter_un_pentagone();             // 9962
  void rozo_a_triangle_equilateral_avec_deux_points();   // 9683
  void rozo_a_square_with_two_node();                    // 9682
  void rozo_a_circle_with_two_node();                    // 9681
  void plot_a_node_au_centre_d_un_segment();             // 9680
  void ligne_au_centre_d_un_segment();                   // 827
  void ligne_tracer_un_demi_cercle();                    // 821
  void ligne_tracer_un_axe_orthogonale();                // 831
  void ligne_ajouter_un_cercle();                        // 630
  void ligne_ajouter_un_carre();                         // 631
  void ligne_ajouter_un_carre_avec_ses_diagonal();       // 632
  // Figures from the origins of two or three selected paths, the precise
  // rotation and the moves along a path (disque_window_figures_points.cpp).
  void menu_boite_magique_dessiner_une_ligne();                    // 9959
  void menu_boite_magique_dessiner_un_cercle_a_deux_points();      // 10116
  void menu_boite_magique_dessiner_un_triangle();                  // 9958
  void menu_boite_magique_dessiner_un_cercle_avec_trois_points();  // 9957
  void menu_boite_magique_dessiner_trois_cercles();                // 9961
  void menu_boite_magique_ajouter_les_points_des_bissectrices();   // 9960
  void popup_joindre_avec_polygone_ces_points();                   // 10115
  void menu_boite_magique_afficher_le_point_d_intersection();      // 9951
  void menu_boite_magique_dessiner_un_quadrilatere();              // 9956
  void Effectuer_une_rotation_precisement();                       // 9910
  void following_the_path_to_generate_intermediate();              // 870
  // Two segments (disque_window_figures_deux_segments.cpp).
  void Couper_ces_deux_segments_de_droite();                        // 10222
  void Menu_Boite_magique_prolonger_deux_droites();                 // 9456
  void Menu_boite_magique_Selectionner_les_deux_dernieres_lignes(); // 857
  // 9456 on one path: its strokes 0-1, 2-3... joined at their meeting points in a new path.
  void Prolonger_les_traits_d_une_polyligne(TCalque& calque);
  // One straight segment (disque_window_figures_une_ligne.cpp).
  void Menu_Effet_sur_les_lignes_dessiner_un_rectangle();              // 9537
  void Menu_Boite_magique_ajouter_une_fleche();                        // 9908
  void Menu_Boite_magique_ajouter_une_diagonale();                     // 9906
  void Menu_Boite_magique_ajouter_un_triangle_isocelle();              // 9901
  void Menu_Boite_magique_dessiner_une_regle_a_partir_dune_droite();   // 9698
  // Two closed paths walked along their outlines (disque_window_figures_polygones.cpp).
  void Inclusion_polygon();     // 9155
  void Intersection_polygon();  // 9114
  // Figures on the nodes of one path and on a circle (disque_window_figures_sur_les_points.cpp).
  void Menu_Boite_magique_Ajouter_des_etoiles_sur_les_points();     // 9674
  void Menu_Boite_magique_Ajouter_des_cercles_sur_les_points();     // 9671
  void Menu_Boite_magique_indiquer_le_centre();                     // 9954
  void Menu_Boite_magique_ajouter_un_nid_d_hirondelle();            // 9955
  void Menu_Boite_magique_ajouter_un_cercle_au_point();             // 9953
  void Menu_Boite_magique_ajouter_les_diagonales();                 // 9696
  void Menu_Boite_magique_dessiner_une_cible_a_partir_dun_cercle(); // 9902
  void Menu_Boite_magique_dessiner_un_carre_inside_de_ce_cercle();  // 9952
  void Menu_Boite_magique_ajouter_un_carre_autour_de_ce_cercle();   // 9697
  void Menu_Boite_magique_ajouter_les_meridiens();                  // 9695
  // Every selected picture painted in the page colour outside its centred
  // disc (disque_window_figures_medaillon.cpp).
  void Menu_boite_magique_Tranformer_en_medaillon();                // 9944
  // The precise rotation dialog (the dialogs install it): true for OK with
  // the values typed. Nil: the dialog is not there and 9910 does nothing.
  bool (*demander_une_rotation_precise)(TDisque_window& fenetre, Trotation_precise& valeurs) = nullptr;

  // WM_USER+30: wParam, the zoom to show, goes to the status line's zoom display.
  void wmStatus_zoom(TMessage& msg);
  // WM_USER+32: the drawing window accepts the status line's rotation
  // message too and passes it on unchanged.
  void wmStatus_rotation(TMessage& msg);

 public:
  // ---- Second command stage, keys, timers and menu hover (disque_window_etage.cpp,
  // disque_window_clavier.cpp, disque_window_sauvegarder.cpp)
  // A dispatch stage of the drawing window acts on the id.
  static bool Est_une_commande_geree(std::int32_t id);
  // Runs the second stage's table for the id; false when it has none.
  bool Executer_le_second_etage(std::int32_t id);
  void Menu_file_save_as_ato() override;
  void Menu_file_save_asit_ato() override;
  // The save dialog; the chosen path with a native extension, "" when cancelled.
  std::string Demander_un_nom_d_enregistrement(const char* titre);
  // The Undo and Redo items of the menu name the steps they would undo and
  // redo ("&Annuler : Grouper"), greyed when there is none.
  void Adapte_le_menu_annuler() override;
  // WM_USER+1010: the drawing goes back to undo step wParam (0..count-1).
  void wmactualise_annuler(TMessage& msg) override;
  // Zoom in (1) or out (-1) by the 50-pixel band, or real size (0).
  void Zoom_par_pas(std::int32_t sens);
  // After a zoom change: the same relative view on both scroll bars.
  void Deplace_les_ascenseurs_pour_retrouver_la_meme_position();
  // An angular guide through (x, y) twips at `angle` radians.
  void Create_angle_guide(std::int32_t x, std::int32_t y, bool rafraichir, double angle);
  void wmcreate_guide(TMessage& msg) override;        // WM_USER+36
  void wmcreate_angle_guide(TMessage& msg) override;  // WM_USER+179
  void wmpaint_regle(TMessage& msg) override;         // WM_USER+188
  // WM_USER+146: laser wParam (1 to 20) on every selected element that can
  // carry one; the open drawing dialog takes its colours too.
  void wmset_laser(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;   // WM_USER+58
  // WM_USER+1032: the selected pictures filtered by the colour wParam (per
  // channel the minimum, or the maximum when lParam is 1).
  void wmapply_filter(TMessage& msg) override;
  // The aid windows (view/fenetres_d_aide.h): the logometer shown
  // (WM_USER+153), forgotten (+154), its start moved (+168); the component
  // (+1018) and button (+1019) windows closed.
  void wmShow_logo(TMessage& msg) override;
  void wmlogo_fermer(TMessage& msg) override;
  void wmis_change_coordonne_logometre(TMessage& msg) override;
  void wmcompo_fermer(TMessage& msg) override;
  void wmbouton_fermer(TMessage& msg) override;
  // WM_USER+1015: the attribute panel reloads from the selection.
  void wmupdate_panneau_attributs(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  // Timer 3: the named drawing's ".atp" copy; the file written, "" when none.
  std::string Sauvegarde_periodique();
  // The device's pixels per inch of the window (96 without one).
  std::int32_t dpi_de_la_fenetre() const;
  // The zoom shown by the status line (round(zoom x 100)).
  void Afficher_le_zoom();
  // Repaints the three rulers.
  static void Invalidate_les_regles();
  // The collection commands (disque_window_collection.cpp): group, separate,
  // copy, cut, paste, stacking order, alignments, symmetries.
  void Commande_de_collection(std::int32_t id);
  // 1200: the selection becomes one group ("Grouper n éléments"; 8228 when
  // nothing is selected), undo 1304 with the time it took.
  void Modifier_Grouper();
  // 1202: every selected group gives back its members, undo 1320.
  void Modifier_Separer();
  // Line styles 570..574 and 754..758 on the selection (disque_window_styles.cpp).
  void Change_style_ligne(std::int32_t id, bool enregistrer);
  // The width (twips) on every selected element and group member.
  void Set_ligne_epaisseur_precisement(std::int32_t largeur, bool enregistrer) override;
  // The outline colour of the selection, with an undo step.
  void Apposer_un_contour(COLORREF couleur) override;
  // The fill colour of the selection, with an undo step.
  void Apposer_un_remplissage(COLORREF couleur) override;
  // Selects the active layer's elements of that fill (or pen) colour.
  void Selection_couleur(COLORREF couleur, bool par_le_pinceau, bool ajouter) override;
  // WM_USER+40 / +41: the element under the point takes couleur_deposee.
  void wmset_painture(TMessage& msg) override;
  void wmset_pinceau(TMessage& msg) override;
  void Deposer_la_couleur(TMessage& msg, bool remplissage);
  void Appliquer_a_la_selection(COLORREF couleur, bool remplissage);
  // ---- Typography, stroke fonts and printing (disque_window_commandes.cpp)
  // The run of that ordinal among the runs of the active layer's selected
  // text block; nil when none.
  TUn_attrib* Attribut_du_bloc_selectionne(std::int32_t ordinal);
  // The run of that ordinal takes the colour; windows refreshed, redrawn.
  void Appliquer_cette_couleur_a_ce_block_de_typographie(std::int32_t ordinal, COLORREF couleur);
  void wmset_font_Name(TMessage& msg) override;                // 2049: the character list's face, undo 1309
  void wmdelete_font_attribut_index(TMessage& msg) override;   // 2046: the run goes, undo 1797
  void wmset_font_size(TMessage& msg) override;                // 2047: size from the table
  void wmset_font_precise_size(TMessage& msg) override;        // 2055: size lParam
  void wmset_text_order_font(TMessage& msg) override;          // WM_USER+1008: stroke font wParam
  // The first selected element, when a text block, takes the face (1309).
  void Attribution_typographique(const std::string& face);
  // The open character-list window takes the selected block's rows.
  void Append_the_list_of_caracter_font();
  // 9166 and 9164: the typography window and the character-list window, toggled.
  void Remplacer_une_typo_par_une_autre();
  void Afficher_une_liste_des_block_de_caracteres();
  // The stroke font `index` of the catalogue on the selected texts; TrueType
  // lines become stroke texts. True when an element changed.
  bool Attribuer_une_fonte(std::int32_t index, bool enregistrer);
  // 120: the print dialog, then the drawing on the chosen printer, with
  // GDI+ (Imprimer_avec_gdi_plus) or plain GDI, the layout frames below or
  // above it; the job is titled with the drawing's file name.
  void Print_Window();
  bool Imprimer_avec_gdi_plus() const;
  // 233: the selected elements of the active layer duplicated in place and
  // selected, undo 1588; 8228 with nothing selected.
  void menu_editer_Dupliquer();

  // Paints, then repaints the rulers and the zoom display when the view
  // (scroll origin, zoom, zero point) moved since the last paint.
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  struct Tvue_peinte {
    TPoint origine{0, 0};
    double zoom = 0;
    TPoint zero{0, 0};
  } vue_peinte;

  // ---- The click modes, screen capture, numbered markers, picture crop, marker, calibration and variable dialogs
  // (disque_window_modes*.cpp)
  // The ids of their commands (view/disque_window_table_modes.cpp).


  // ---- The right button, context menu, colour messages and rules, gestures and extra buttons
  // (disque_window_droit*.cpp)
 public:
  // The right button's release: the dimension dialog, the node menu or the
  // context menu of the selection (disque_window_droit_menu.cpp).
  void WMRBUTTONUP(TMessage& msg) override;
  // The node menu of `noeud` (index in its path) and the general menu;
  // the caller shows them and destroys them.
  HMENU Construire_le_menu_du_noeud(Tforme_dessin* chemin, TestNode* noeud, std::int32_t index);
  HMENU Construire_le_menu_contextuel();
  // 10204: the last selected picture of the active layer sized one
  // millimetre a pixel, undo 2432.
  void Ajuster_le_bitmap_pour_que_chaque_pixel_fasse_un_millimetre();
  // The dimension dialog and its relations dialog (the dialogs install
  // them at start-up); answer true for OK. Nil: the dialog is not there.
  static inline bool (*creer_une_cotation)(TDisque_window& fenetre, Tforme_dessin* forme, std::int32_t i1,
                                           std::int32_t i2) = nullptr;
  static inline bool (*afficher_les_relations_de_la_cotation)(TDisque_window& fenetre, Tforme_dessin* forme) =
      nullptr;
  // The shared switch: the relations dialog follows a new dimension.
  static bool montrer_les_relations_de_cotation;

  // Colour messages and rules (disque_window_droit_couleurs.cpp).
  void WMSet_couleur(TMessage& msg) override;
  void WMAttribuer_une_couleur(TMessage& msg) override;
  void WMAttribuer_un_remplissage(TMessage& msg) override;
  // Every element (group and index-marker members too) named by a colour
  // rule takes the rule's two colours.
  void Application_des_regles_de_couleur_aux_elements();
  // 9918: the shared colour table's rows 0 and 2..6 back to their colours.
  void Appliquer_les_couleurs_d_origine();
  // The bitmap painting tool window is painting, and its repeat of the
  // last flood fill (the window installs them; nil while it is absent).
  bool (*outil_bitmap_en_peinture)() = nullptr;
  void (*refaire_le_remplissage)() = nullptr;

  // ---- The paint switch and the new picture (disque_window_peinture.cpp)
  // 797: the paint function on or off; switched on with nothing selected in
  // the active layer, a new picture of the size dialog's choice (cancelled:
  // the function goes off again).
  void Push_editer_un_bitmap() override;
  bool Edition_bitmap_en_cours() const override { return Button_bitmap_function; }
  // The size dialog, then the picture as a new selected element, centred in
  // the view; false when the dialog was cancelled or the picture could not
  // be made.
  bool Creer_une_nouvelle_image();
  // The paint tool window, made once (nil without a window of its own).
  TOutilWindowBitmap* Fenetre_de_peinture();
  // While the paint function is on, its strip follows the drawing window's
  // size and place (left edge, client height).
  void wmsize(TMessage& msg) override;
  void wmmove(TMessage& msg) override;


  // ---- The overview navigator, second-screen view, direction pad, scroll-bar dialog, textures, dictionary, printing
  // (disque_window_vues*.cpp)
  // 290: the second-screen view on the other of the first two monitors
  // (8338 with one monitor), or the open one closed.
  void OTher_monitor_dual_show();
  // 9481: the direction pad (8960 in help mode), or the open one closed.
  void Afficher_la_fenetre_directionnelle();
  // 9641: the scroll-bar dialog, or the open one closed.
  void Position_des_ascenseurs();


  // ---- The linked images, colour and stroke application, contact sheets, frames and distribution
  // (disque_window_attributs*.cpp)


  // ---- The lines, splines, dimension ends, generated figures, node marks, delimitation frame, symmetric duplication
  // (disque_window_figures*.cpp)


  // ---- The tool palettes, option windows, hover aids, dark interface, overview window
  // (disque_window_palettes*.cpp)


  // ---- The gradients of the selection (disque_window_gradians.cpp)
  // 734..743: predefined gradient id - 734 on every selected element;
  // `enregistrer` records the step "Le dégradé" (a hover preview does not).
  void Set_a_gradian_color_to_the_selection(std::int32_t id, bool enregistrer);
  // 7000 + index: stored gradient `index`, the program's "gradian.grd" ones
  // first ("Gradian"/"Store" of them), then those of the settings. A file
  // that cannot give it: a message (not while previewing), nothing applied.
  void Set_a_gradian_color_to_the_selection_not_predefined(std::int32_t index, bool enregistrer);
  // The menu hover's preview of a gradient entry; false for another id.
  bool Apercu_d_un_gradian(std::int32_t id);
  // 9029: the stored gradients into the program's "gradian.grd".
  void Save_enregistrer_les_gradians();
  // 9363: the same into a ".grd" file the user names.
  void Save_enregistrer_les_gradians_avec_ce_nom();
  // ---- Typography of the selection (disque_window_typographie.cpp)
  // 7500 + k: TrueType face k of the font menu on the selected texts, text
  // blocks and button pictures; a stroke text becomes a TrueType line of
  // 4/3 its size at its place. One step named after the face.
  void Attribuer_une_true_type(TMessage& msg);
  // After a selection change, the font menus of the main menu mark the
  // font of the last selected text: stroke fonts (7100..7299) for a stroke
  // text, TrueType faces (7500..7999) for a TrueType line or block.
  void Formellement_check_la_marque_des_typographies();
  // The menu hover's preview of a stroke font (7100..7299); false for another id.
  bool Apercu_d_une_fonte(std::int32_t id);
  void Eclater_un_texte_en_element_distinct();  // 744: one path per character
  // 9988: the same, coloured round the hue circle (the outline
  // complementary when the user says so).
  void Eclater_un_texte_en_couleur();
  // 9163: the character-set dialog on the attributes at the caret of the
  // block selected last; the choice is inserted at the caret.
  void Choose_a_typographie_in_the_ruban();
  void Debug_mode_texte();  // 9969
  // 9963: the alignment pop-up, the block's alignment checked.
  void Alignement_du_texte();
  void Popup_alignement_a_gauche();   // 9964
  void Popup_alignement_au_centre();  // 9965
  void Popup_alignement_a_droite();   // 9966
  void Popup_alignement_justifier();  // 9967
  void Fond_True_type_opaque();            // 9405
  void Fond_True_type_fond_transparent();  // 9406
  void Use_the_block_selected_mode();      // 9174
  // ---- Short commands on the selection (disque_window_selection_commandes.cpp)
  // 730: the selected paths joined into one (a layer of at least two
  // elements), step "Assembler" when something was joined.
  void Menu_popup_assembler();
  void Menu_popup_desassembler();  // 731: the one selected assembled path split
  // 10220: every selected element as high as it is wide, its top-left
  // corner kept; step "Carré".
  void Transformer_cette_selection_en_forme_d_une_surface_carre();
  // 10207 / 10208: the letter spacing of the text block selected last,
  // by Pas_de_justification, never below 0; no step.
  void justification_des_bloc_de_texte__plus();
  void justification_des_bloc_de_texte__moins();
  // ---- Line styles of the selection (disque_window_styles_de_ligne.cpp)
  // The style of id (570..574, 749..763, 10226, 10227, 10246) on every
  // selected element that may carry one (no picture, no digit-drawn shape);
  // `enregistrer` records "Style ligne". 10225 shows the line-style pop-up.
  void Affecter_style_ligne_a_la_selection(std::int32_t id, bool enregistrer);
  void Afficher_le_menu_des_styles_de_ligne();
  // 884: line styles and pen motifs off, step "Annuler le style de ligne"
  // when any was on.
  void Annuler_les_styles_lignes();
  // ---- Screens, bicubic surfaces, walls and textures (disque_window_trames.cpp)
  // 720..726, 892..894: the cell kind of the screen selected last; 10196
  // its wire-frame switch. A beep without a screen; no step.
  void Avec_les_trames(std::int32_t id);
  // 715: the one selected bicubic surface filled the other way, its
  // four-colour shading off. 728: its four-colour shading on and the
  // chooser of its four corner colours opened, modeless.
  void Affiche_le_dialogue_quatre_couleurs(std::int32_t id);
  // 1800 + k: the one selected path gets a wall of k half-millimetres.
  void Attribuer_une_murette(std::int32_t id);
  // 875: the selected elements lose their texture; step 1717.
  void Popup_Supprimer_la_texture();
  // ---- The grid pop-up and switch (disque_window_grille.cpp)
  // 9307: the grid pop-up at the cursor, the current state checked.
  void Option_la_grille_de_repere();
  // 9304: the grid shown and magnetic, or hidden and released; saved.
  void Afficher_la_grille_de_repere();
  void popup_menu_grille();  // 9905: posts 9307
  // 9314: the colour chooser on the grid's colour; OK shows the grid.
  void option_la_grille_couleur_grille();
  // 9437: the colour window's linear band on or off (its check mark, the
  // frame's layout, "Palette"/"Linéaire"); nothing while no colour window is set up.
  void Afficher_la_palete_lineaire();
  // 9497: the opened-drawings explorer (view/explorer_dialog.cpp).
  void Menu_fichier_explorer();
  // 9508: the axis colours dialog on the coordinate axes selected last
  // (view/axe_dialog.cpp).
  void Menu_Parametrer_le_dessin_des_axes();
  // ---- Selection stepping and context-menu operations (disque_window_pas_a_pas.cpp)
  // 9189: the element before the one selected (the last after the first),
  // the first one otherwise; no step. Ctrl or Shift: zoom on it.
  void Selectionner_precedent();
  // 9066: the element after the first selected (before it with Shift, no
  // wrap backwards, the first after the last); step "Sélection suivante".
  void Selectionner_Consecutivement();
  // 9065: the layer's only element, when a picture and unselected; step 1778.
  void Selectionner_l_image();
  void Selectionner_Parametre_des_Degraders();          // 10136: the gradient pop-up
  void Selectionner_Parametre_des_Degraders_radial();   // 10137
  void Selectionner_Parametre_des_Degraders_axial();    // 10140
  void Selectionner_Parametre_des_Degraders_Aucun();    // 10138
  void Selectionner_Parametre_des_Degraders_couleur();  // 10139: two colours chosen
  void Selectionner_le_fondu_enchainer();               // 10141
  void Decomposer_ce_cercle_en_segment();               // 10209
  void Create_filature();                               // 10224
  // 10223: n circles (asked, 2 at least) round the circle selected last.
  void Repartir_des_cercles_autout_de_ce_cercle();
  // 9181: the one selected tree becomes its trunk, branches and leaves as
  // paths of the layer and goes; step 1806. A beep without a layer.
  void Explose_arborecence();
  // ---- Dimensions and hatches made elements (disque_window_cotes_et_hachures.cpp)
  // 9972: the dimension figures of the selected paths as paths "Cotation 1"
  // and "Cotation 2"; the paths no longer dimensioned. Timed step 2296.
  void Explode_the_quotation();
  // 807: one stroke path per hatch line of the selected shapes, in the
  // family colours, on the layer or on a new layer "Hachure n"; step 1554.
  void Do_Ajouter_des_hachures_independante();
  // ---- Window commands (disque_window_fenetres.cpp)
  // 9447: the main frame full screen or back ("Plein écran" of "Zizire N°15").
  void Show_affichage_plein_ecran();
  // 995: the colour capture under the pointer on or off, the tool-bar button
  // following; off hides the CMYK read-out.
  void Capture_une_couleur_survoller();
  // 9145: the welcome screen closed or shown, and so at the next start.
  void Menu_aide_show_splash_screen();
  // The author form, modal (994).
  void Show_autor_box_and_send_message();

  // ---- Path editing and named points (disque_window_chemins_*.cpp)
  // Segment lengths, straightening, reversal, right-angle prolongation
  // (disque_window_chemins_longueurs.cpp).
  void Ligne_Make_same_size();                                         // 801
  void Ligne_Make_shorter_size();                                      // 802
  void ligne_Make_longer_size();                                       // 803
  void Ligne_orthogonal();                                             // 627
  void Ligne_Normaliser_horizontal();                                  // 625
  void Ligne_Normaliser_vertical();                                    // 626
  void Redresser_les_chemins(std::int32_t genre);                      // 625..627
  void ligne_inverser_le_sens();                                       // 860
  void Effets_ligne_prolonger_par_un_angle_droit();                    // 9477
  void Effets_ligne_prolonger_par_un_angle_droit_selon_une_longeur();  // 9479
  // Line and spline effects (disque_window_chemins_effets.cpp).
  void Effet_spline_dessiner_des_crochets(TD_Transform mode);   // 836 hooks, 837 haloes
  void Effet_spline_dessiner_une_ligne_grow_small_curve();      // 806
  void Effet_elements_continuer_symetrie_horizontale();          // 635
  void Effet_elements_continuer_symetrie_verticale();            // 636
  void Combiner_deux_formes();                                   // 9973
  void Inclusion_deux_formes();                                  // 9974
  void Effets_ligne_ajouter_des_graduations();                   // 9469
  void ligne_Remplacer_ces_points_par_des_courbes();             // 628
  void ligne_Remplacer_ces_arcs_par_des_lignes();                // 850
  void ligne_remplacer_ces_points_par_des_arc();                 // 629
  void transformer_en_flocon_de_van_koch();                      // 676
  void transformer_en_flocon_vao_bird();                         // 677
  // What the pairs above share.
  void Effet_elements_continuer_symetrie(bool horizontale);     // 635 true, 636 false
  void Combiner_ou_inclure_deux_formes(bool combiner);          // 9973 true, 9974 false
  void Convertir_les_noeuds(std::int32_t genre);                // 628, 850, 629
  void transformer_en_flocon(bool vao_bird);                    // 676 false, 677 true
  void ligne_afficher_chaque_segment();                         // 675
  void ligne_afficher_l_angle_de_chaque_segment();              // 678
  void boite_magique_ajouter_des_angles_droits();               // 9684
  // Joins and line bridges (disque_window_chemins_jonctions.cpp).
  void Relier_deux_chemin_de_dessin();            // 9935
  void Joindre_deux_chemins();                    // 60
  void Joindre_deux_cercles();                    // 855
  void Joindre_deux_diametres();                  // 59
  void Ponter_deux_lignes();                      // 859
  void Connecter_deux_lignes();                   // 858
  void Relier_deux_lignes(bool seconde_passe);    // 856 (false)
  // Paths built from the selection (disque_window_chemins_constructions.cpp).
  void Menu_les_encadrer();                        // 9523
  void Distribuer_a_la_suite();                    // 10594
  void Relier_ces_elements();                      // 10214
  void Menu_ajouter_des_droites_a_la_base();       // 9514
  void Menu_ajouter_un_liserer();                  // 10189
  void Menu_ajouter_un_losange_inscrit();          // 10188
  void Dissocier_les_polyline_en_segments();       // 9161
  void Determiner_deux_point_sur_une_ligne();      // 9007
  // Small constructions on the selection (disque_window_chemins_petites.cpp).
  void Ajouter_un_triangle_inscrit();              // 10229
  void Trouver_le_millieu_de_ces_trois_points();   // 10114
  void Rejoindre_le_debut_avec_la_fin();           // 39
  void Appliquer_aux_dimensions_de_la_page();      // 10237
  void Supprimer_les_deformations();               // 714
  void Do_revolution_tour();                       // 727
  void Do_Un_effet_halogene();                     // 787
  void Afficher_le_centre_des_segments();          // 10228
  // The revolution generator (its unit installs it): builds the surface of
  // revolution of the last selected path of the layer and answers true.
  // Nil: the generator is not there, 727 stays out of the dispatch.
  static inline bool (*faire_une_revolution)(TDisque_window& fenetre, TCalque& calque) = nullptr;
  // The node menu's operations on the remembered point (disque_window_chemins_points.cpp).
  // The remembered point, its path (still in the active layer) and its index
  // (-1 when the point left the path); false without them.
  bool Point_memorise(TestNode*& point, Tforme_dessin*& chemin, std::int32_t& index);
  void Transformer_ce_point_par(TTypepoint genre);     // 9448..9453, 10363..10365
  void Separer_ce_chemin_en_deux();                    // 9924
  void Supprimer_un_point_de_controle_de_chemin();     // 30
  void Ajouter_deux_guides_sur_ce_point();             // 10254
  void Ajouter_un_rectangle_sur_ce_point();            // 9923
  void Ajouter_un_cercle_sur_ce_point();               // 9922
  void Popup_juxtaposer_avec_le_plus_proche();         // 10360
  void Move_the_current_plot();                        // 9911
  void Get_a_name_to_the_current_plot();               // 38
  void Popup_bulles_aux_rectangles(bool quatre);       // 10361, 10362 (quatre)
  // Point rules of the node menu (disque_window_chemins_regles.cpp). The
  // path of the reference point (not owned).
  Tforme_dessin* forme_de_reference = nullptr;
  void Ce_referer_a_ce_point();                 // 34
  void Pour_ce_deplacer_avec_ce_point();        // 33
  void Definir_une_regle_pour_ce_point();       // 37
  void afficher_les_regles();                   // 35
  // 32: the rule list when the document has rules, else the question 8375.
  void Afficher_les_regles_ou_proposer();
  void Supprimer_cette_regle();                 // 9000
  void Afficher_les_relations_pour_ce_point();  // 9171
  // Path extensions and node edits (disque_window_chemins_extensions.cpp).
  void Prolonger_en_bande(std::int32_t genre);     // 862..864
  void Prolongation_Vertical();                    // 862
  void Prolongation_Horizontal();                  // 863
  void Prolongation_Orienter();                    // 864
  void lignes_epurer_le_tracer();                  // 10331
  void Ajouter_un_point_de_spline();               // 9404
  void Ouvrir_les_elements_selectionner();         // 9403
  void Fermer_les_elements_selectionner();         // 9178
  void Individualiser_les_segments();              // 9414
  void ajouter_le_rayon_aux_quatres_coins();       // 9412
  void Determiner_le_millieu_de_l_ensemble();      // 9204
  // Creation from typed values and named points (disque_window_chemins_creation.cpp).
  void Create_point();           // 9427
  void Create_segment();         // 9428
  void Create_Guide();           // 9434
  void Create_carre();           // 9432
  void Create_cercle();          // 9429
  void Selectionner_le_point();  // 9433
  // A relative rule of offset 0: the node named `noeud` stays on `point`.
  void Lier_au_point(const char* noeud, const std::string& point);
  // Automatic dimensioning (disque_window_chemins_cotation.cpp): 9011 above,
  // 9012 below, 9009 left, 9010 right, 9169 right then below, 9170 left
  // then above; `associer` answers for the second line of the last two.
  void Ajouter_cotation_automatique(tposit_cotation cote, bool& associer);
  // 9019: the glyphs laid along a curve (disque_window_chemins_courbe.cpp).
  void Suivre_la_courbe();
  // The swap of the x and y axes (disque_window_chemins_axes.cpp): one
  // element (replaced by a new object for the mirror groups, which the
  // caller stores at its place), counted; and the three scopes, 9620 the
  // selection, 9621 the active layer, 9622 every layer.
  void inverser_les_x_et_les_y_sur_cette_forme(TForme*& forme, std::int32_t& compteur);
  void Inverser_les_x_et_les_y(std::int32_t portee);
  // 488: the matrix of the matrix dialog applied to the selection, in place
  // or on duplicates (same file).
  void Appliquer_un_calcul_matriciel();
  // Flow charts (disque_window_chemins_organigramme.cpp).
  void Organigramme_creer_popup();           // 10627
  void organigramme(std::int32_t id);        // 10621..10626
  void Relier_avec_des_jonctions();          // 10629
  // 9157: marks on the middles of the pairs of control points
  // (disque_window_chemins_centres.cpp).
  void Create_mini_guide_center_selection();

  // ---- Inserted figures and generators: blends, inserted figures, function plots,
  // perspectives, projections, generated figures, placement and launchers
  // (disque_window_interpolation.cpp, disque_window_inserees*.cpp)
  void Menu_Interpolation_Phong();                 // 10212
  void Menu_Interpolation_groupe();                // 878
  void Menu_projection_In_between();               // 618
  void Menu_editer_l_interpolation();              // 9440
  void Menu_ajouter_deux_splines();                // 9510
  void Projection_croissance_des_bords();          // 9467
  void Menu_boite_magique_relier_deux_splines();   // 9615
  // Ready-made figures at fixed places (disque_window_inserees_figures.cpp).
  void Ajouter_un_quinconce_d_hexagones();         // 10236
  void Inserer_les_points_cardinaux();             // 9546
  void Inserer_une_sinusoide();                    // 9446
  void inserer_une_roue_colorimetrique();          // 9471
  void Placer_un_cone();                           // 10335
  void Rapporter_allemand();                       // 9188
  void Ajouter_un_object_rapporteur();             // 429
  // Function plots (disque_window_inserees_fonctions.cpp). Axes and ticks
  // take tenths of a millimetre; the Gauss dialog draws with them too.
  void Add_des_segments_axe(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t pas,
                            std::int32_t origine);
  void Add_une_ligne_axe(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, std::int32_t taille);
  void fonction_x_puissance_2(std::int32_t mode);  // 9149 with HZR_PUISSANCE_DEUX_0_1
  void cmfonction_x_puissance_2_intervale_0_2();   // 9150
  void cmfonction_x_puissance_2_intervale_0_4();   // 9151
  void cmfonction_un_sur_x();                      // 9152
  void cmfonction_variation_un_sur_x();            // 9153
  void cmajouter_une_traver();                     // 9690
  void cmajouter_une_torsade();                    // 10221
  void cmajouter_courbe_de_gauss();                // 9691
  void cmfonction_sin_x();                         // 9646
  void cmfonction_cos_x();                         // 9645
  void cmfonction_exp_x();                         // 9644
  void cmfonction_ln_x();                          // 9154
  // 0 sin, 1 cos, 2 exp, 3 ln.
  void fonction_trigonometrique(std::int32_t quelle);
  // A perspective on the selected segment (disque_window_inserees_perspective.cpp).
  void ligne_inserer_une_perpective();             // 9472
  // Projections, spiral staircase, spiral and moiré
  // (disque_window_inserees_projections.cpp).
  void Set_deformation(std::int32_t id);           // 601..614, 619, 9015..9018
  void Menu_projection_Escalier();                 // 616
  void Menu_projection_Spirale();                  // 617
  void Ajouter_une_moire();                        // 9073
  // Generated figures (disque_window_inserees_generees.cpp).
  void Ajouter_un_object_disque_multicolor();      // 427
  void Ajouter_effet_imaginaire();                 // 9326
  void Ajouter_les_meridiens();                    // 10252
  void Ajouter_un_damier();                        // 9950
  void Ajouter_un_object_moon_ray();               // 426
  // Blob effect, colour layers, hue variation (disque_window_inserees_couleurs.cpp).
  void Effet_Ajouter_des_bubble_blog();            // 9305
  void Repartir_les_element_sur_des_calques_en_couleurs();  // 9372
  void Variation_symbolique();                     // 9465
  // Objects made through dialogs (disque_window_inserees_dialogues.cpp).
  void Bizeauter_la_selection();                   // 718
  void Ajouter_une_disposition_d_etoile();         // 9624
  void Ajouter_une_reglette();                     // 9685
  void Ajouter_une_regle();                        // 9693
  void Ajouter_un_scheduler();                     // 9639
  void Ajouter_un_tableau();                       // 9484
  void Ajouter_un_bicubic_plan();                  // 425
  void Ajouter_la_surface_d_un_cd();               // 9468
  void Fonction_interpoline();                     // 745
  // The "Placer" submenu (disque_window_inserees_placer.cpp); the placement
  // dialogs are open exactly while their reference is set.
  void Placer_espace_d_une_photographie();         // 9536
  void Placer_un_repere();                         // 9507
  void Placer_un_bandeau();                        // 9542
  // The line, circle, arc, screw and label placements (438, 484, 496, 896,
  // 879, 498, 486) are the dialogs folder's own commands
  // (dialogs/dialogues_de_placement_inscrits.cpp).
  // WM_USER+170, the text tool's double click: a label at the pointer (on
  // the tool's grid), in the current pen colour, its text asked with the
  // value prompt; nothing on Cancel or an empty text. One undo step, the
  // label selected.
  void wmdxf_edit(TMessage& msg) override;
  void Placer_du_carrelage();                      // 516
  void Placer_les_designations();                  // 869
  // Generator launchers (disque_window_inserees_lanceurs.cpp).
  void Ajouter_Arc_en_ciel();                      // 861
  void Some_disposition_around_a_circle_with_phong();  // 406
  void Ajouter_cercle_en_forme_de_pin();           // 499
  void Inserer_la_courbe_du_chien();               // 9466
  void Inserer_un_cycloide();                      // 9330
  void Effectuer_une_repetition();                 // 9475
  void Inserer_un_spirographe();                   // 9464
  void Ajouter_chemin_lumineux();                  // 497
  void Afficher_le_jour_de_la_semaine();           // 10332
  void Effet_evasion_des_elements();               // 9365
  // The generator dialogs of the selection and the page
  // (disque_window_inserees_generateurs.cpp).
  void Afficher_un_damier();                       // 9182
  void popup_distribuer_regulierement();           // 876
  void Effets_ligne_dessin_cylindre();             // 853
  void Inserer_une_figure();                       // 10703
  void inserer_une_partition_musical();            // 10704
  void Parametrer_le_parallelogramme();            // 10705
  // ---- One-click switches (disque_window_interrupteurs.cpp). The shape
  // switches act on the active layer's last selected element of exactly
  // the class named.
  void Fonction_black_hool_by_blackandwhite();            // 823
  void Fonction_black_hool_by_coloray();                  // 822
  void Fonction_Nucleaire_en_Helice();                    // 796
  void Change_parametre_goute_d_eau_inverser_sens();      // 9005
  void Change_parametre_goute_d_eau_monochrome();         // 9004
  void Change_parametre_goute_d_eau_multicolor();         // 9003
  // 72..77 (style 77 - id); the menu hover previews with `enregistrer` false.
  void Change_parametre_comme_une_ligne(TDLN_Normal_extra_style_ligne style, bool enregistrer);
  void All_layer_en_style_normal_de_ligne();              // 10599
  void Appliquer_l_anti_alisasing_flou_soften();          // 10584
  void Appliquer_l_anti_alisasing_flou_Blur_more();       // 10585
  void Appliquer_l_anti_alisasing_double();               // 10597
  void Appliquer_l_anti_alisasing_quadruple();            // 10586
  // The own renderer's four switches take the values of `document` (a
  // drawing read, the options palette's toggles): the pop-up bar shows
  // them from there, the writer saves them from there.
  void Appliquer_les_lissages_du_document();
  void Parametrage_ligne_en_gradian();                    // 9067
  void Parametrage_ligne_en_radial();                     // 9068
  void Parametrage_ligne_en_lineaire();                   // 9069
  // 15000..15999: the texture file of entry `index` on the active layer.
  void Affecter_le_nom_d_une_texture_en_cours(std::int32_t index);
  // 9070: the texture menu at the cursor; its entries 15000 + k name entry
  // k of `Les_noms_de_fichier_de_texture`, filled here in menu order.
  void Afficher_le_menu_des_textures();
  std::vector<std::string> Les_noms_de_fichier_de_texture;
  void Afficher_les_fleches();                            // 9302
  void Afficher_la_cotation();                            // 9303
  void Effet_obtenir_un_chemin_egale_aux_epaisseurs();    // 9373
  void menu_evider();                                     // 10339
  void Menu_Afficher_les_segments();                      // 10340
  void menu_Afficher_monochrome();                        // 10341
  void Change_moon_like_shadow_or_earth();                // 10342
  void Change_byzance();                                  // 10343
  void Changer_en_lune_Abstraite();                       // 10344
  void Goutte_d_eau_Inverser_le_sens_vertical();          // 10347
  void Goutte_d_eau_Multi_couleur();                      // 10348
  void popup_Trame_Ajouter_fil_de_fer();                  // 10349
  void Menu_Binary_Bit_Operations();                      // 10338
  void Afficher_la_bisectrice();                          // 10244
  TWinbase* un_dialogue_little_text = nullptr;
  TWinbase* my_dialogue_window_text = nullptr;
  TWinbase* my_dialogue_placer_un_cercle = nullptr;
  TWinbase* my_dialogue_placer_un_cercle_definit_par_trois_point = nullptr;
  TWinbase* my_dialogue_placer_un_arc_de_cercle = nullptr;
  TWinbase* my_dialogue_placer_une_vis_ou_un_boulon = nullptr;

 private:
  void Aligner_le_bloc(std::uint8_t alignement);
  void Fond_du_bloc(bool transparent);
  void Changer_la_justification(std::int32_t sens);
  void Degrades_de_la_selection(std::uint8_t sorte);
  void Defiler(int barre, TMessage& msg);
};

// The window behind its services, for the units that run its commands: the
// drawing window is the one class that provides them.
inline TDisque_window* Fenetre_de(TServices_de_la_fenetre* services) {
  return static_cast<TDisque_window*>(services);
}
