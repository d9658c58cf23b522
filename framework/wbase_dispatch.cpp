// wbase: finding the object of a window handle and routing its messages.
//
// Index
//   1. global state
//   2. FindWindow
//   3. WndProc_Verad
//   4. nil-safe services

#include <exception>  // exceptions of routed operations

#include "framework/wbase.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/divadudidiv_panel.h"  // window_divadudidiv
#include "framework/fenetre_de_dessin.h"  // Disque_window_winbase
#include "framework/fenetres_singulieres.h"  // control centre, colour window, first pop-up bar
#include "framework/window_list.h"    // Window_list
#include "framework/fenetres_du_shell.h"  // the main frame and the rulers
#include "framework/status_line.h"       // Unit_status::Objet

// ---- 1. global state --------------------------------------------------------------------

TWinbase* Window_cache[2] = {nullptr, nullptr};
// Picks the slot of Window_cache that the next successful list walk in FindWindow overwrites:
// false means slot 1, true means slot 0. It flips after each such store, so the two slots are
// filled in turn and the older find is the one replaced.
bool Window_cache_toggle = false;
// Holds the queries through which FindWindow asks for the control centre, the colour window and
// the first pop-up bar. Each is a callable that may still be empty, so FindWindow calls them
// through demander rather than directly.
TFenetres_singulieres fenetres_singulieres;

// ---- 2. FindWindow ----------------------------------------------------------------------------

namespace {

// The null test comes first, so callers can pass a singleton that does not exist yet and simply
// get false. Being a template, it accepts a pointer to any type with an hwindow member, without a
// cast to TWinbase at the call.
template <class T>
bool possede(T* objet, HWND handle) {
  return objet != nullptr && objet->hwindow == handle;
}

// Calling an empty std::function throws std::bad_function_call. In FindWindow that exception would
// end the whole search, cache and list included, so a query not yet installed is turned into a
// null pointer here, which possede then rejects.
TWinbase* demander(const std::function<TWinbase*()>& requete) { return requete ? requete() : nullptr; }

}  // namespace

// The drawing window and the main frame receive most messages, so they are
// tested first; the other singletons next, then the two last finds, and only
// then the walk of the whole list. The singletons of the higher layers are
// reached through the queries those layers install.
TWinbase* FindWindow(HWND handle) {
  // Read once and kept, because the pointer serves twice: for the first comparison, and below as
  // part of the condition for asking the other singletons.
  TWinbase* const dessin = Disque_window_winbase();
  if (possede(dessin, handle)) return dessin;
  TWinbase* cadre = Fenetre_cadre();
  if (possede(cadre, handle)) return cadre;
  // The two tests above work without the list, so the drawing window and the main frame can be
  // found even while Window_list is null. Any other handle is then unknown, and WndProc_Verad
  // passes its message to DefWindowProcA.
  if (Window_list == nullptr) return nullptr;
  // From here on, queries installed by other layers run. An exception from one of them ends the
  // search with a null result instead of travelling up into the window procedure, which calls
  // FindWindow outside its own try block.
  try {
    // The other singletons are asked only once both the drawing window and the main frame exist.
    // If either is null, the search goes straight to the cache and the list, where such a window
    // is still found if it is listed.
    if (dessin != nullptr && cadre != nullptr) {
      if (TWinbase* status = Unit_status::Objet(); possede(status, handle)) return status;
      if (TWinbase* centre = demander(fenetres_singulieres.centre_de_controle); possede(centre, handle))
        return centre;
      if (TWinbase* couleurs = demander(fenetres_singulieres.fenetre_des_couleurs); possede(couleurs, handle))
        return couleurs;
      if (TWinbase* regle = Regle_horizontale(); possede(regle, handle)) return regle;
      if (TWinbase* regle = Regle_verticale(); possede(regle, handle)) return regle;
      if (TWinbase* barre = demander(fenetres_singulieres.premiere_barre_popup); possede(barre, handle))
        return barre;
      if (possede(window_divadudidiv, handle)) return window_divadudidiv;
    }
    // A hit here returns without touching the toggle, so the cache ages by order of list finds and
    // not by last use. A window that is hit often can still be the next one replaced.
    if (possede(Window_cache[0], handle)) return Window_cache[0];
    if (possede(Window_cache[1], handle)) return Window_cache[1];
    for (int i = 0; i < Window_list->Count(); ++i) {
      // An entry that is not a TWinbase gives null from the cast and is skipped on the next line,
      // so the list may hold other kinds of objects.
      TWinbase* objet = dynamic_cast<TWinbase*>(Window_list->Items(i));
      if (objet == nullptr || objet->hwindow != handle) continue;
      // Worked through from the start: the toggle is false, so the first find goes to slot 1 and
      // the toggle becomes true; the second goes to slot 0 and it becomes false; the third
      // overwrites slot 1, the oldest entry.
      Window_cache[Window_cache_toggle ? 0 : 1] = objet;
      Window_cache_toggle = !Window_cache_toggle;
      return objet;
    }
  } catch (...) {
    Signaler_l_echec("Recherche de la fenêtre d'un message");
  }
  return nullptr;
}

// ---- 3. WndProc_Verad -------------------------------------------------------------------------

namespace {

// The operations of Twindow's private messages (they reach only objects
// derived from Twindow). True when the message was routed.
bool router_twindow(Twindow& w, TMessage& m) {
  // The record is passed by reference, so a Result set by the operation is what WndProc_Verad
  // returns to Windows. True means that a case matched, not that the operation did something: a
  // routed message never goes on to DefWindowProcA.
  switch (m.Msg) {
    case WMP_GET_ORIGINE: w.wmget_origine(m); return true;
    case WMP_GET_ADR_DEC_ORIGINE: w.wmget_adr_dec_origine(m); return true;
    case WMP_REMPLIR_LA_TREE_LIST: w.user_remplir_la_tree_list(m); return true;
    case WMP_OUTIL_CLIC: w.wmoutil_clic(m); return true;
    case WMP_GET_ZOOM: w.wmget_zoom(m); return true;
    case WMP_SET_ALIASING: w.wmset_aliasing(m); return true;
    case WMP_SET_ALPHA_VALUE: w.wmset_alpha_value(m); return true;
    case WMP_EFFACER_CLIP_ART: w.wmeffacer_clip_art(m); return true;
    case WMP_TERMINAISON_STYLE: w.wmterminaison_style(m); return true;
    case WMP_COMPTE_NB_GUIDE_TOTAL: w.wmcompte_nb_guide_total(m); return true;
    case WMP_CREATE_GUIDE: w.wmcreate_guide(m); return true;
    case WMP_MOVE_UN_GUIDE: w.wmmove_un_guide(m); return true;
    case WMP_CREATE_ANGLE_GUIDE: w.wmcreate_angle_guide(m); return true;
    case WMP_SUR_QUEL_GUIDE: w.wmsur_quel_guide(m); return true;
    case WMP_DESTROY_GUIDE: w.wmdestroy_guide(m); return true;
    case WMP_IS_GUIDE_VISIBLE: w.wmis_guide_visible(m); return true;
    case WMP_ACTUALISE_ANNULER: w.wmactualise_annuler(m); return true;
    case WMP_STROKE_REAL_TIME: w.wmstroke_real_time(m); return true;
    case WMP_SET_TEXT_ORDER_FONT: w.wmset_text_order_font(m); return true;
    case WMP_DXF_EDIT: w.wmdxf_edit(m); return true;
    case WMP_SHOW_LOGO: w.wmShow_logo(m); return true;
    case WMP_LOGO_FERMER: w.wmlogo_fermer(m); return true;
    case WMP_CHANGE_COORDONNE_LOGOMETRE: w.wmis_change_coordonne_logometre(m); return true;
    case WMP_OUTIL_GRID: w.wmoutil_grid(m); return true;
    case WMP_OUTIL_GRID_HORI: w.wmoutil_grid_hori(m); return true;
    case WMP_OUTIL_GRID_VERTI: w.wmoutil_grid_verti(m); return true;
    case WMP_APPLY_GRADIAN: w.wmapply_gradian(m); return true;
    case WMP_APPLY_GRADIAN_END: w.wmapply_gradian_end(m); return true;
    case WMP_APPLY_GRADIAN_ANGLE_MOVE: w.wmapply_gradian_angle_move(m); return true;
    case WMP_ATTRIBUTION_TYPOGRAPHIQUE: w.wmattribution_typographique(m); return true;
    case WMP_DELETE_FONT_ATTRIBUT_INDEX: w.wmdelete_font_attribut_index(m); return true;
    case WMP_SET_FONT_SIZE: w.wmset_font_size(m); return true;
    case WMP_APPLY_FILTER: w.wmapply_filter(m); return true;
    case WMP_SET_FONT_PRECISE_SIZE: w.wmset_font_precise_size(m); return true;
    case WMP_SET_FONT_COLOR: w.wmset_font_color(m); return true;
    case WMP_SET_FONT_NAME: w.wmset_font_Name(m); return true;
    case WMP_SET_FONT_ATTRIBUT: w.wmset_font_attribut(m); return true;
    case WMP_HIDEBUTTON: w.wm_HIDEBUTTON(m); return true;
    case WMP_CHANGEBITMAP: w.wm_CHANGEBITMAP(m); return true;
    case WMP_PRESSBUTTON: w.wm_PRESSBUTTON(m); return true;
    case WMP_CHECKBUTTON: w.wm_CHECKBUTTON(m); return true;
    // The false travels back through router_twinbase to WndProc_Verad, which then hands the
    // message to DefWindowProcA.
    default: return false;
  }
}

// The operations of TWinbase that the window procedure serves. WM_DESTROY,
// WM_USER+1000 and WM_USER+58 are handled by the caller. True when routed.
bool router_twinbase(TWinbase& w, TMessage& m) {
  // This switch is tried before the one for Twindow, so a message listed here is served for every
  // TWinbase, Twindow objects included. A new message belongs here if all windows must answer it,
  // and in router_twindow if it needs a Twindow.
  switch (m.Msg) {
    case WM_CREATE: w.wmcreate(m); return true;
    case WM_SIZE: w.wmsize(m); return true;
    case WM_SIZING: w.wmsizing(m); return true;
    case WM_MOVE: w.wmmove(m); return true;
    case WM_CLOSE: w.wmclose(m); return true;
    case WM_PAINT: w.WMPaint(m); return true;
    // Unlike its neighbours, this operation takes the message number as a separate argument ahead
    // of the record.
    case WM_NCPAINT: w.WMNCpaint(m.Msg, m); return true;
    // TWinbase's own WMCOMMAND compares the whole WParam with a control's identifiant,
    // notification code in the high word included. For control 101, WParam 0x00000065 matches,
    // while 0x03000065, the same control with code 0x0300, does not.
    case WM_COMMAND: w.WMCOMMAND(m); return true;
    case WM_SYSCOMMAND: w.WMSYSCOMMAND(m); return true;
    case WM_GETTEXT: w.WMGETTEXT(m); return true;
    case WM_SETCURSOR: w.WMSetcursor(m); return true;
    case WM_MOUSEMOVE: w.WMMousemove(m); return true;
    case WM_NCMOUSEMOVE: w.WMNCMOUSEMOVE(m); return true;
    case WM_MOUSEWHEEL: w.WMMOUSEWHEEL(m); return true;
    case WM_GESTURE: w.WMGESTURE(m); return true;
    case WM_XBUTTONDOWN: w.WMXBUTTONDOWN(m); return true;
    case WM_LBUTTONDOWN: w.WMLBUTTONDOWN(m); return true;
    case WM_MBUTTONDOWN: w.WMMBUTTONDOWN(m); return true;
    case WM_MBUTTONUP: w.WMMbuttonUp(m); return true;
    case WM_LBUTTONUP: w.WMLBUTTONUP(m); return true;
    case WM_RBUTTONUP: w.WMRBUTTONUP(m); return true;
    case WM_LBUTTONDBLCLK: w.WMLBUTTONDBLCLK(m); return true;
    case WM_RBUTTONDBLCLK: w.WMRBUTTONDBLCLK(m); return true;
    case WM_RBUTTONDOWN: w.WMRButtonDown(m); return true;
    case WM_HSCROLL: w.WMHSCROLL(m); return true;
    case WM_VSCROLL: w.WMVSCROLL(m); return true;
    case WM_KILLFOCUS: w.WMKILLFOCUS(m); return true;
    case WMP_SET_PAINTURE_CONTROL: w.WMSet_Painture_Control(m); return true;
    case WMP_EFFECT_A_ROTATION_SPIN: w.WMeffect_a_rotation_spin(m); return true;
    case WM_SETFOCUS: w.WMsetfocus(m); return true;
    case WM_KEYDOWN: w.WMKeyDown(m); return true;
    case WM_KEYUP: w.WMKeyUP(m); return true;
    case WM_CHAR: w.WMCHAR(m); return true;
    case WM_SYSCHAR: w.WMSYSCHAR(m); return true;
    case WM_HELP: w.WMHELP(m); return true;
    case WM_TIMER: w.WMtimer(m); return true;
    case WM_MENUSELECT: w.WMMENUSELECT(m); return true;
    case WM_ACTIVATE: w.WMACTIVATE(m); return true;
    case WM_DEVMODECHANGE: w.WMDEVMODECHANGE(m); return true;
    case WM_MOUSEACTIVATE: w.WMMouseactivate(m); return true;
    case WM_MEASUREITEM: w.WMMEASUREITEM(m); return true;
    case WM_DRAWITEM: w.WMDRAWITEM(m); return true;
    case WM_ERASEBKGND: w.WMERASEBKGND(m); return true;
    case WM_CTLCOLOREDIT: w.WMCTLCOLOREDIT(m); return true;
    case WMP_SET_COULEUR: w.WMSet_couleur(m); return true;
    case WMP_ATTRIBUER_UNE_COULEUR: w.WMAttribuer_une_couleur(m); return true;
    case WMP_ATTRIBUER_UN_REMPLISSAGE: w.WMAttribuer_un_remplissage(m); return true;
    // The old single colour message and the scroll bars' one: a window
    // giving a bar its background answers the scroll bar's own question.
    case WM_CTLCOLOR:
    case WM_CTLCOLORSCROLLBAR: w.wmctlcolor(m); return true;
    case WMP_CALC_PARENT_CLIENT_RECT: w.AMCalcParentClientRect(m); return true;
    case WMP_CHILD_WINDOW_CLOSE: w.WMuser_child_window_close(m); return true;
    case WM_DROPFILES: w.WMDropfiles(m); return true;
    case WMP_TELL_PARENT_SLIDER_MOVE: w.wmtell_parent_slider_move(m); return true;
    case WMP_INVALIDE_PREVISUALISATION: w.wminvalide_previsualisation(m); return true;
    case WMP_OBJET_FERMER: w.wmobjet_fermer(m); return true;
    case WMP_COMPO_FERMER: w.wmcompo_fermer(m); return true;
    case WMP_BOUTON_FERMER: w.wmbouton_fermer(m); return true;
    case WMP_UNSEL_COLOR: w.wmunsel_color(m); return true;
    case WMP_SET_LASER: w.wmset_laser(m); return true;
    case WMP_STOP_MOUVEMENT: w.wmstop_mouvement(m); return true;
    case WMP_INVALIDATE_RECT: w.wminvalidate_rect(m); return true;
    case WMP_PLAN_FERMER: w.wmplan_fermer(m); return true;
    case WMP_DICO_FERMER: w.wmdico_fermer(m); return true;
    case WMP_QUATRE_COULEUR_FERMER: w.wmquatre_couleur_fermer(m); return true;
    case WMP_STATUS_DIMENSION: w.wmStatus_dimension(m); return true;
    case WMP_AFFICHER_LARGEUR_HAUTEUR: w.wmAfficher_largeur_hauteur(m); return true;
    case WMP_AJUSTE_SCROLL: w.wmajuste_scroll(m); return true;
    case WMP_SET_PAINTURE: w.wmset_painture(m); return true;
    case WMP_SET_PINCEAU: w.wmset_pinceau(m); return true;
    case WMP_STATUS_ZOOM: w.wmStatus_zoom(m); return true;
    case WMP_STATUS_ROTATION: w.wmStatus_rotation(m); return true;
    case WMP_STATUS_TOOLS: w.wmRozoStatusLine_tools(m); return true;
    case WMP_PAINT_REGLE: w.wmpaint_regle(m); return true;
    case WM_DRAWCLIPBOARD: w.wmdrawclipboard(m); return true;
    case WM_CHANGECBCHAIN: w.wmchangecbchain(m); return true;
    case WMP_ACTUALISE_TRANSPARENCE: w.wmactualise_transparence(m); return true;
    case WMP_SET_PIPETTE_COLOR: w.wmset_pipette_color(m); return true;
    case WMP_UPDATE_PANNEAU_ATTRIBUTS: w.wmupdate_panneau_attributs(m); return true;
    case WMP_SET_SEL_NAME: w.wmuser_set_sel_name(m); return true;
    case WMP_CHERCHE_LE_CADRE: w.wmcherche_le_cadre(m); return true;
    case WM_WINDOWPOSCHANGING: w.WMWINDOWPOSCHANGING(m); return true;
    case WMP_SHOW_NAME_COLOR: w.WmShow_Name_Color(m); return true;
    case WMP_STATUS_POINT: w.WMStatus_point(m); return true;
    case WM_DEVICECHANGE: w.WMDEVICECHANGE(m); return true;
    default: break;
  }
  // The pointer form of dynamic_cast gives null for an object that is not a Twindow, where the
  // reference form would throw. The && then keeps router_twindow from being called, and the
  // message counts as not routed.
  auto* fenetre = dynamic_cast<Twindow*>(&w);
  return fenetre != nullptr && router_twindow(*fenetre, m);
}

}  // namespace

// The object is looked up again for each message by comparing hwindow, so an object receives
// messages only once its hwindow holds the handle. Until then, and for handles that belong to no
// object, Windows' default handling applies.
LRESULT WndProc_Verad(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  TWinbase* objet = FindWindow(hwnd);
  if (objet == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);

  TMessage msg;
  msg.Msg = message;
  msg.WParam = wparam;
  msg.LParam = lparam;
  // Zero is the answer Windows gets whenever a routed operation leaves Result alone, so an
  // operation whose message needs another reply must set it.
  msg.Result = 0;
  try {
    switch (message) {
      case WM_DESTROY:
        // The window goes: its object (and its children's) with it. Nothing
        // may touch the object after this.
        objet->wmdestroy(msg);
        // wmdestroy must run first, as it needs the living object. The return that follows is
        // sound because msg is a local of this function and not part of the deleted object.
        delete objet;
        return msg.Result;
      case WMP_SETUPWINDOW:
        // Setupwindow does not receive the record, so the sender of this message gets the zero set
        // above.
        objet->Setupwindow();
        return msg.Result;
      case WMP_SELECTION_CHANGER:
        // A selection change may reach a window half torn down; its failure
        // must not reach the user.
        try {
          // The inner try keeps a failure away from the outer handler, and so from
          // TWinbase::Erreur. The sender still receives msg.Result, with whatever the operation
          // had stored before it failed.
          objet->wmselection_changer(msg);
        } catch (...) {
          Signaler_l_echec("Changement de sélection dans une fenêtre");
        }
        return msg.Result;
      default:
        // A routed message gets no default processing from this procedure. An operation that still
        // wants the standard behaviour for its message has to obtain it itself.
        if (router_twinbase(*objet, msg)) return msg.Result;
        return DefWindowProcA(hwnd, message, wparam, lparam);
    }
  } catch (...) {
    // Nothing may be thrown out of a window procedure, since its caller is Windows and not C++
    // code that could catch it. Whatever the operation had put in msg.Result is dropped and 0 is
    // returned.
    TWinbase::Erreur("N°17 dans wbase");
    return 0;
  }
}

// ---- 4. nil-safe services ------------------------------------------------------------------------

LRESULT Send_Commande(TWinbase* objet, WPARAM wparam, LPARAM lparam) {
  // A result of 0 is ambiguous for the caller: either objet was null and nothing was sent, or the
  // member returned 0. The arrow makes this a call to the member of the same name, not to this
  // function again.
  return objet != nullptr ? objet->Send_Commande(wparam, lparam) : 0;
}

void Post_Commande(TWinbase* objet, WPARAM wparam, LPARAM lparam) {
  // With a null objet the command is dropped silently; the void return gives the caller no sign of
  // it.
  if (objet != nullptr) objet->Post_Commande(wparam, lparam);
}

LRESULT Send_Message(TWinbase* objet, UINT message, WPARAM wparam, LPARAM lparam) {
  // As with Send_Commande, 0 stands both for a null objet and for a genuine zero answer, so a
  // caller that must tell them apart has to test the pointer first.
  return objet != nullptr ? objet->Send_Message(message, wparam, lparam) : 0;
}

void Post_Message(TWinbase* objet, UINT message, WPARAM wparam, LPARAM lparam) {
  if (objet != nullptr) objet->Post_Message(message, wparam, lparam);
}

void Get_Window_Rect(TWinbase* objet, TRect& rect) {
  // For a null objet, rect keeps the contents it came with. A caller that may pass null should
  // fill it beforehand, or it will read stale or uninitialised coordinates.
  if (objet != nullptr) objet->Get_Window_Rect(rect);
}

void Get_Client_Rect(TWinbase* objet, TRect& rect) {
  // The same rule holds here: rect is written only when there is an object.
  if (objet != nullptr) objet->Get_Client_Rect(rect);
}

std::int32_t Set_Timer(TWinbase* objet, UINT identifiant, UINT periode_ms) {
  // Win32's SetTimer also reports failure with 0, so a caller that tests for 0 covers the null
  // objet with the same check.
  return objet != nullptr ? objet->Set_Timer(identifiant, periode_ms) : 0;
}
