#pragma once
// The program's private window messages, each by its one name: no other
// file gives a message a number of its own (TablesDuProgramme checks it).

#include "platform/base/messages.h"  // WM_USER
#include "platform/base/types.h"     // UINT

// The program's own requests between windows. Their numbers and receiving
// operations are fixed here; what WParam, LParam and Result mean belongs to
// the windows that send and answer them. The names follow the operation that
// receives each one. Messages marked (W) reach only objects derived from
// Twindow (their operations are Twindow's).
inline constexpr UINT WMP_SET_COULEUR = WM_USER + 0;                   // WMSet_couleur: a colour was chosen
inline constexpr UINT WMP_OUTIL_CLIC = WM_USER + 1;                    // (W) wmoutil_clic: a tool cell was clicked
inline constexpr UINT WMP_CHECKBUTTON = WM_USER + 2;                   // (W) wm_CHECKBUTTON: check a tool-bar button
inline constexpr UINT WMP_PRESSBUTTON = WM_USER + 3;                   // (W) wm_PRESSBUTTON
inline constexpr UINT WMP_HIDEBUTTON = WM_USER + 4;                    // (W) wm_HIDEBUTTON
inline constexpr UINT WMP_CHANGEBITMAP = WM_USER + 43;                 // (W) wm_CHANGEBITMAP: a tool-bar button's picture
inline constexpr UINT WMP_GET_ORIGINE = WM_USER + 9;                   // (W) wmget_origine: address of the drawing origin
inline constexpr UINT WMP_GET_ZOOM = WM_USER + 10;                     // (W) wmget_zoom
inline constexpr UINT WMP_INVALIDATE_RECT = WM_USER + 11;              // wminvalidate_rect
inline constexpr UINT WMP_CHERCHE_LE_CADRE = WM_USER + 12;             // wmcherche_le_cadre
inline constexpr UINT WMP_AJUSTE_SCROLL = WM_USER + 21;                // wmajuste_scroll
inline constexpr UINT WMP_PLAN_FERMER = WM_USER + 23;                  // wmplan_fermer: the layer window closed
inline constexpr UINT WMP_STATUS_TOOLS = WM_USER + 29;                 // wmRozoStatusLine_tools
inline constexpr UINT WMP_STATUS_ZOOM = WM_USER + 30;                  // wmStatus_zoom
inline constexpr UINT WMP_STATUS_POINT = WM_USER + 31;                 // WMStatus_point
inline constexpr UINT WMP_STATUS_ROTATION = WM_USER + 32;              // wmStatus_rotation
inline constexpr UINT WMP_STATUS_DIMENSION = WM_USER + 33;             // wmStatus_dimension
inline constexpr UINT WMP_UNSEL_COLOR = WM_USER + 34;                  // wmunsel_color: deselect a colour
inline constexpr UINT WMP_CREATE_GUIDE = WM_USER + 36;                 // (W) wmcreate_guide
inline constexpr UINT WMP_DESTROY_GUIDE = WM_USER + 38;                // (W) wmdestroy_guide
inline constexpr UINT WMP_SET_PAINTURE = WM_USER + 40;                 // wmset_painture: set the fill
inline constexpr UINT WMP_SET_PINCEAU = WM_USER + 41;                  // wmset_pinceau: set the pen
inline constexpr UINT WMP_SET_PAINTURE_CONTROL = WM_USER + 42;         // WMSet_Painture_Control: a child's value changed
inline constexpr UINT WMP_CALQUE_TROUVE = WM_USER + 24;                 // (W) a Ctrl click made the layer under it active (no window answers)
inline constexpr UINT WMP_GET_ADR_DEC_ORIGINE = WM_USER + 46;          // (W) wmget_adr_dec_origine
inline constexpr UINT WMP_OUTIL_GRID = WM_USER + 47;                   // (W) wmoutil_grid
inline constexpr UINT WMP_SELECTION_CHANGER = WM_USER + 58;            // wmselection_changer
inline constexpr UINT WMP_LIST_RBUTTONUP = WM_USER + 59;               // wmlist_WM_RBUTTONUP
inline constexpr UINT WMP_NUM_EDIT_CHANGE = WM_USER + 63;              // WMnum_edit_change
inline constexpr UINT WMP_AFFICHER_LARGEUR_HAUTEUR = WM_USER + 68;     // wmAfficher_largeur_hauteur
inline constexpr UINT WMP_SET_LASER = WM_USER + 146;                   // wmset_laser
inline constexpr UINT WMP_SET_ALIASING = WM_USER + 151;                // (W) wmset_aliasing: choose the renderer
inline constexpr UINT WMP_AVEC_BORDURE = WM_USER + 152;                 // asked of the tool palette's owner: 1 for the border part (no window answers)
inline constexpr UINT WMP_SHOW_LOGO = WM_USER + 153;                   // (W) wmShow_logo
inline constexpr UINT WMP_LOGO_FERMER = WM_USER + 154;                 // (W) wmlogo_fermer
inline constexpr UINT WMP_OBJET_FERMER = WM_USER + 155;                // wmobjet_fermer
inline constexpr UINT WMP_COMPTE_NB_GUIDE_TOTAL = WM_USER + 160;       // (W) wmcompte_nb_guide_total
inline constexpr UINT WMP_IS_GUIDE_VISIBLE = WM_USER + 161;            // (W) wmis_guide_visible
inline constexpr UINT WMP_CHILD_WINDOW_CLOSE = WM_USER + 164;          // WMuser_child_window_close
inline constexpr UINT WMP_CHANGE_COORDONNE_LOGOMETRE = WM_USER + 168;  // (W) wmis_change_coordonne_logometre
inline constexpr UINT WMP_DXF_EDIT = WM_USER + 170;                    // (W) wmdxf_edit
inline constexpr UINT WMP_CADRE_BUTTON_PRESSE = WM_USER + 171;          // a dial button's press, posted to its owner (no window answers)
inline constexpr UINT WMP_STOP_MOUVEMENT = WM_USER + 172;              // wmstop_mouvement
inline constexpr UINT WMP_SUR_QUEL_GUIDE = WM_USER + 178;              // (W) wmsur_quel_guide
inline constexpr UINT WMP_CREATE_ANGLE_GUIDE = WM_USER + 179;          // (W) wmcreate_angle_guide
inline constexpr UINT WMP_SHOW_NAME_COLOR = WM_USER + 185;             // WmShow_Name_Color
inline constexpr UINT WMP_DICO_FERMER = WM_USER + 186;                 // wmdico_fermer
inline constexpr UINT WMP_QUATRE_COULEUR_FERMER = WM_USER + 187;       // wmquatre_couleur_fermer
inline constexpr UINT WMP_PAINT_REGLE = WM_USER + 188;                 // wmpaint_regle
inline constexpr UINT WMP_SETUPWINDOW = WM_USER + 1000;                // Setupwindow (sent by Twindow::create)
inline constexpr UINT WMP_INVALIDE_PREVISUALISATION = WM_USER + 1001;  // wminvalide_previsualisation
inline constexpr UINT WMP_TELL_PARENT_SLIDER_MOVE = WM_USER + 1002;    // wmtell_parent_slider_move
inline constexpr UINT WMP_REMPLIR_LA_TREE_LIST = WM_USER + 1003;       // (W) user_remplir_la_tree_list
inline constexpr UINT WMP_SET_ALPHA_VALUE = WM_USER + 1004;            // (W) wmset_alpha_value
inline constexpr UINT WMP_EFFACER_CLIP_ART = WM_USER + 1005;           // (W) wmeffacer_clip_art
inline constexpr UINT WMP_TERMINAISON_STYLE = WM_USER + 1006;          // (W) wmterminaison_style
inline constexpr UINT WMP_STROKE_REAL_TIME = WM_USER + 1007;           // (W) wmstroke_real_time
inline constexpr UINT WMP_SET_TEXT_ORDER_FONT = WM_USER + 1008;        // (W) wmset_text_order_font
inline constexpr UINT WMP_ACTUALISE_TRANSPARENCE = WM_USER + 1009;     // wmactualise_transparence
inline constexpr UINT WMP_ACTUALISE_ANNULER = WM_USER + 1010;          // (W) wmactualise_annuler
inline constexpr UINT WMP_APPLY_GRADIAN = WM_USER + 1011;              // (W) wmapply_gradian
inline constexpr UINT WMP_APPLY_GRADIAN_END = WM_USER + 1012;          // (W) wmapply_gradian_end
inline constexpr UINT WMP_APPLY_GRADIAN_ANGLE_MOVE = WM_USER + 1013;   // (W) wmapply_gradian_angle_move
inline constexpr UINT WMP_SET_PIPETTE_COLOR = WM_USER + 1014;          // wmset_pipette_color
inline constexpr UINT WMP_UPDATE_PANNEAU_ATTRIBUTS = WM_USER + 1015;   // wmupdate_panneau_attributs
inline constexpr UINT WMP_SET_SEL_NAME = WM_USER + 1016;               // wmuser_set_sel_name
inline constexpr UINT WMP_COMPO_FERMER = WM_USER + 1018;               // wmcompo_fermer
inline constexpr UINT WMP_BOUTON_FERMER = WM_USER + 1019;              // wmbouton_fermer
inline constexpr UINT WMP_MOVE_UN_GUIDE = WM_USER + 1020;              // (W) wmmove_un_guide
inline constexpr UINT WMP_ATTRIBUTION_TYPOGRAPHIQUE = WM_USER + 1021;  // (W) wmattribution_typographique
inline constexpr UINT WMP_DELETE_FONT_ATTRIBUT_INDEX = WM_USER + 1022; // (W) wmdelete_font_attribut_index
inline constexpr UINT WMP_SET_FONT_SIZE = WM_USER + 1023;              // (W) wmset_font_size
inline constexpr UINT WMP_SET_FONT_COLOR = WM_USER + 1024;             // (W) wmset_font_color
inline constexpr UINT WMP_SET_FONT_NAME = WM_USER + 1025;              // (W) wmset_font_Name
inline constexpr UINT WMP_SET_FONT_ATTRIBUT = WM_USER + 1026;          // (W) wmset_font_attribut
inline constexpr UINT WMP_OUTIL_GRID_HORI = WM_USER + 1027;            // (W) wmoutil_grid_hori
inline constexpr UINT WMP_OUTIL_GRID_VERTI = WM_USER + 1028;           // (W) wmoutil_grid_verti
inline constexpr UINT WMP_ATTRIBUER_UNE_COULEUR = WM_USER + 1029;      // WMAttribuer_une_couleur
inline constexpr UINT WMP_ATTRIBUER_UN_REMPLISSAGE = WM_USER + 1030;   // WMAttribuer_un_remplissage
inline constexpr UINT WMP_SET_FONT_PRECISE_SIZE = WM_USER + 1031;      // (W) wmset_font_precise_size
inline constexpr UINT WMP_APPLY_FILTER = WM_USER + 1032;               // (W) wmapply_filter
inline constexpr UINT WMP_NUM_EDIT_UP_MOUSE_BUTTON = WM_USER + 1033;   // WMnum_edit_Up_mouse_Button
inline constexpr UINT WMP_EFFECT_A_ROTATION_SPIN = WM_USER + 1034;     // WMeffect_a_rotation_spin
inline constexpr UINT WMP_CALC_PARENT_CLIENT_RECT = WM_USER + 1120;    // AMCalcParentClientRect
