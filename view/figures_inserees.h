#pragma once
// What the inserted figures and generators share: the x² plot modes, the
// records of the blob and squares dialogs, and the dialogs of other folders
// some of them open (the span and Gauss dialogs of the function plots...),
// which those folders install when they are built.
// An empty entry: the command that needs it is not offered.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/types.h"   // LongBool, HWND, TRect
#include "view/numeros_des_commandes.h"  // kCmd...

class TCalque;
class TForme;
class TWinbase;
class TDisque_window_base;
class TDisque_window;
enum TCTF : std::int32_t;  // model/wformes2_bicubic.h
class tcol_plan;

// The ranges of the x² plot: -1..1, -2..2, -4..4.
enum : std::int32_t { HZR_PUISSANCE_DEUX_0_1 = 0, HZR_PUISSANCE_DEUX_0_2 = 1, HZR_PUISSANCE_DEUX_0_4 = 2 };

struct Tdialogues_des_fonctions {
  // The modal span dialog (`TtraverDialog`) on the layer.
  std::function<std::int32_t(TWinbase*, TCalque*)> traver;
  // The modal Gauss-curve dialog (`TGaussDialog`), which draws the curve
  // and its axes into the layer.
  std::function<std::int32_t(TWinbase*, TCalque*)> gauss;
};
extern Tdialogues_des_fonctions dialogues_des_fonctions;

// The dialogs of the projections, staircase and spiral commands.
struct Tdialogues_des_projections {
  // `TsinusDialog` (window, the element's rectangle, the element); 1 after OK.
  std::function<std::int32_t(TWinbase*, const TRect&, TForme*)> sinus;
  // The picture file name of a bitmap element (empty for another), and
  // giving it back, around a cancelled sinusoid dialog.
  std::function<std::string(TForme*)> nom_de_l_image;
  std::function<void(TForme*, const std::string&)> rendre_le_nom_de_l_image;
  // `TCircumDialog` (window, drawing); 1 after OK.
  std::function<std::int32_t(TWinbase*, tcol_plan*)> circulaire;
  // `TEscalierDialog` (window, opening angle in degrees) over
  // `ppr.Rec_escalier`; 1 after OK, with the outline and fill colours of
  // the steps chosen in it.
  std::function<std::int32_t(TWinbase*, double, std::uint32_t& contour, std::uint32_t& fond)> escalier;
  // `T_spiraleDialog` (window) over `ppr.Rec_Param_Spirale`; 1 after OK.
  std::function<std::int32_t(TWinbase*)> spirale;
};
extern Tdialogues_des_projections dialogues_des_projections;

// What the squares dialog (`Tdefinir_un_nombre_de_carreaux`, "_NB_CARREAUX")
// returns: a number of squares (0 .. 99) and their side in millimetres
// (0 .. 999); kept between openings.
struct Tnombre_de_carreaux {
  std::int32_t nombre = 3;
  std::int32_t cote = 20;
};
extern Tnombre_de_carreaux nombre_de_carreaux;

// The generator dialogs the inserted figures open.
struct Tdialogues_des_generateurs {
  // `Tdefinir_un_nombre_de_carreaux` over `nombre_de_carreaux`; 1 after OK.
  std::function<std::int32_t(TWinbase*)> nombre_de_carreaux;
  // The blob dialog (`Tajouter_un_blob`) over `reglages_du_blob`; 1 after OK.
  std::function<std::int32_t(TWinbase*)> blob;
  // The open layer window refills its list (`TPlanWindow.Fill_list_plan`).
  std::function<void()> remplir_la_liste_des_calques;
  // `TDamierDialog` (window, rectangle in twips, layer): cells in the
  // rectangle, previewed in the layer; 1 after OK (the cells stay).
  std::function<std::int32_t(TWinbase*, const TRect&, TCalque*)> damier;
  // `TRepartirDialog` (window): true after OK, with the number of copies
  // and the two widths (tenths of a millimetre) in `nombres`, the start and
  // end pen colours and fill colours in `couleurs`.
  std::function<bool(TWinbase*, std::int32_t nombres[3], COLORREF couleurs[4])> repartir;
  // The modal dialogs on the layer, 1 after OK: the cylinder along the
  // selected line (`TCylindreDialog`), the parallelogram on the selected
  // segment (`Tdial_parallelograme`), the music staves
  // (`Td_dialogue_partition`), the ready-made figures (`TPetaleDialog`) and
  // the right-angle marks (`TDial_taille_des_angles_droit`).
  std::function<std::int32_t(TWinbase*, TCalque*)> cylindre;
  std::function<std::int32_t(TWinbase*, TCalque*)> parallelogramme;
  std::function<std::int32_t(TWinbase*, TCalque*)> partition;
  std::function<std::int32_t(TWinbase*, TCalque*)> figures;
  std::function<std::int32_t(TWinbase*, TCalque*)> angles_droits;
};
// The commands of the generators that have no id of their own in the
// menus they came from: the ready-made figures, the music staves and the
// parallelogram's settings.
extern Tdialogues_des_generateurs dialogues_des_generateurs;

// The blob dialog's settings (`Tajouter_un_blob`), kept for the program's run.
struct Tblob_rec {
  std::int32_t epaisseur = 1;     // "Epaisseur du tracé :", twips
  std::int32_t marge_x = 50;      // "x:", tenths of a millimetre
  std::int32_t marge_y = 50;      // "y:"
  LongBool texture = 0;           // "Une Texture "
  LongBool cadre = 0;             // "Ajouter un cadre"
  std::string fichier_de_texture; // the chosen texture's bitmap; empty: none chosen
  std::uint32_t couleur = 0xFFFF; // "Couleur de l'effet Blob": yellow until the user chooses one, black included
};
extern Tblob_rec reglages_du_blob;

// The dialogs and routines of the objects inserted through dialogs.
struct Tdialogues_des_objets {
  // `td_bizeau` (owner, layer), modal; 1 after OK.
  std::function<std::int32_t(TWinbase*, TCalque*)> bizeau;
  // `TDistribution_d_etoile` (owner, document), modal; `precedant` receives
  // its `nombre_element_precedant`.
  std::function<std::int32_t(TWinbase*, tcol_plan*, std::int32_t& precedant)> disposition_d_etoile;
  // The modeless single-instance dialogs (`TDial_Reglette`,
  // `TDial_Ajouter_une_regle`, `TDial_Calendrier`): made over the owner and
  // shown; each clears its reference below when it closes.
  std::function<TWinbase*(TWinbase*)> reglette;
  std::function<TWinbase*(TWinbase*)> regle;
  std::function<TWinbase*(TWinbase*)> calendrier;
  // `TAjouter_un_tableau` (owner, layer), modeless, a new one each time.
  std::function<TWinbase*(TWinbase*, TCalque*)> tableau;
  // `TPlacer_un_cd_rom_Dialog` (owner, document, layer), modal; 1 after OK.
  std::function<std::int32_t(TWinbase*, tcol_plan*, TCalque*)> cd_rom;
  // `Interpoline` (document, window, border colour, zoom factor).
  std::function<void(tcol_plan*, HWND, std::uint32_t, double)> interpoline;
};
extern Tdialogues_des_objets dialogues_des_objets;
// The open single-instance dialogs; nil when closed.
extern TWinbase* Dial_Reglette;
extern TWinbase* Dial_Ajouter_une_regle;
extern TWinbase* Dial_Calendrier;
extern TWinbase* Dial_ajouter_un_tableau;

// The placement dialogs of the "Placer" submenu that the dialogs folder
// does not toggle itself (the annotation text, segment, circles, arc, screw
// and TrueType text install their own commands): each makes its dialog over
// the drawing window (and the drawing), shows it modeless and returns it;
// the tiling dialog's close handler calls Fermeture_du_dialogue_de_placement.
struct Tdialogues_de_placement {
  std::function<TWinbase*(TWinbase*, tcol_plan*)> carrelage;        // 516 `TcarrelageDialog`
  std::function<TWinbase*(TWinbase*, tcol_plan*)> designations;     // 869 `TDial_placer_ces_variables`
  // The modal banner dialog `TPlacer_un_bandeau` (window, layer); 1 after OK.
  std::function<std::int32_t(TWinbase*, TCalque*)> bandeau;
};
extern Tdialogues_de_placement dialogues_de_placement;
// The tiling dialog while open (its unit's global).
extern TWinbase* dialogue_placer_du_carrelage;
// Records in section "Attributs", under the dialog's key ("Placer un
// cercle"...), whether it is open; the start-up reopens those left open.
void Noter_le_dialogue_de_placement(const char* cle, bool ouvert);
// What a placement dialog's close handler does: its reference cleared,
// its main-menu entry (`entree`, 0: none) unchecked in `menu`, closed noted.
void Fermeture_du_dialogue_de_placement(TWinbase*& reference, HMENU menu, std::int32_t entree, const char* cle);

// The generators the launchers of the insertion menus run.
struct Tgenerateurs_lances {
  // `T_dial_arc_en_ciel` (window, document), modal; 1 after OK.
  std::function<std::int32_t(TWinbase*, tcol_plan*)> arc_en_ciel;
  // `Some_disposition_around_a_circle_with_phong` and `Ajouter_cercle_en_forme_de_pin` (layer).
  std::function<void(TCalque*)> disposition_phong;
  std::function<void(TCalque*)> cercle_en_pin;
  // The modal generator dialogs on the layer; 1 after OK.
  std::function<std::int32_t(TWinbase*, TCalque*)> courbe_du_chien;
  std::function<std::int32_t(TWinbase*, TCalque*)> cycloide;
  std::function<std::int32_t(TWinbase*, TCalque*)> repetition;
  std::function<std::int32_t(TWinbase*, TCalque*)> spirographe;
  std::function<std::int32_t(TWinbase*, TCalque*)> lumineux;
  std::function<std::int32_t(TWinbase*, TCalque*)> evasion;
  // The light-and-shadow panel paints the date, time and weekday.
  std::function<void()> jour_de_la_semaine;
};
extern Tgenerateurs_lances generateurs_lances;

// A new bicubic surface of that kind in the drawing window's active layer,
// selected alone (nothing without a layer; no undo step of its own).
void Ajouter_un_object_3d(TDisque_window& fenetre, TCTF sorte);

// The undo step of a command that has no label of its own, bearing its
// menu text: recorded so that Undo takes the command's work away rather
// than the step before it.
void Enregistrer_un_pas_nomme(TDisque_window_base& fenetre, const char* libelle);

// A folder that installs the dialog or generator of a waiting command
// (9440, 9467, 9615, 9690, 9691, 20606, 614, 616, 617, 9950, 9305, 718,
// 9624, 9685, 9693, 9639, 9484, 9468, 745, 9542, 516, 869, 861, 406, 499,
// 9466, 9330, 9475, 9464, 497, 10332, 9365, 9182, 876, 853, 10703, 10704,
// 10705) offers it to the drawing window: its row joins the installed
// commands. False for another id.
bool Offrir_la_commande_inseree(std::int32_t id);
