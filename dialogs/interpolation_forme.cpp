/*
 * Edits one blend in place and keeps three things in step: the controls, the two shared
 * colour-stop lists and the blend object. A command, scroll or numeric edit changes the blend's
 * fields, then Actualiser_l_ecran repaints and marks the drawing modified. Stop edits take another
 * path: the shared list changes first, then a message carrying the editor's id, 200 or 350, has a
 * copy of it placed in the blend. Handlers look for the blend in the drawing before writing to it,
 * since it can be deleted while this modeless window is open. Closing the window turns the
 * accumulated changes into one undo step.
 */
#include "dialogs/interpolation_forme.h"

#include <cmath>
#include <memory>
#include <string>

#include "dialogs/dialdgra.h"            // Choisir_un_gradian
#include "dialogs/placement_commun.h"     // Fenetre_de_placement
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"    // wmain_MainWindow_invalidate, MainWindow_dessin
#include "model/col_plan.h"
#include "model/calque.h"
#include "model/gradient_editor.h"
#include "model/index_color.h"
#include "model/tool_defaults.h"         // ppr.Rec_inter_forme
#include "model/wformes2.h"              // tforme_Interpolation
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/interpolation.h"          // the two stop lists
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr UINT_PTR kTimerDeGarde = 77;  // watches the blend
constexpr std::int32_t kUndoInterpolation = 1375;  // "L'interpolation"

// Owns the single editor object. The object outlives its window and stays here until the next
// opening replaces it, so a non-null pointer does not mean that an editor is on screen.
std::unique_ptr<TInterpolation_Forme>& l_editeur() {
  static std::unique_ptr<TInterpolation_Forme> d;
  return d;
}

// The two stop editors and previews show the blend's lists.
class Tediteur_contour : public T_define_gradian {
 public:
  using T_define_gradian::T_define_gradian;
  T_Col_point_couleur* Get_collection_de_point() override { return &Stops_du_contour_de_l_interpolation(); }
};
class Tediteur_remplissage : public T_define_gradian_plus {
 public:
  using T_define_gradian_plus::T_define_gradian_plus;
  T_Col_point_couleur* Get_collection_de_point() override { return &Stops_du_remplissage_de_l_interpolation(); }
};
class Tapercu_contour : public T_previsu_linear_gradiant {
 public:
  using T_previsu_linear_gradiant::T_previsu_linear_gradiant;
  T_Col_point_couleur* get_collection_des_couleurs() override { return &Stops_du_contour_de_l_interpolation(); }
};
class Tapercu_remplissage : public T_previsu_linear_gradiant {
 public:
  using T_previsu_linear_gradiant::T_previsu_linear_gradiant;
  T_Col_point_couleur* get_collection_des_couleurs() override { return &Stops_du_remplissage_de_l_interpolation(); }
};

// Gives null for a missing blend or group, for an index past the end, or for a member that is not
// a tforme_color, so callers test the result only. A negative index is not checked; the callers
// pass 0 and 1, the two end shapes.
tforme_color* membre(tforme_Interpolation* b, std::int32_t i) {
  return b != nullptr && b->groupe != nullptr && i < b->groupe->count()
             ? dynamic_cast<tforme_color*>(b->groupe->at(i))
             : nullptr;
}



// Spreads the existing stops evenly and leaves their colours and order alone: four stops land on
// 0, 333, 667 and 1000. A lone stop goes to 0, which avoids dividing by n - 1 = 0.
void egaliser(T_Col_point_couleur& l) {
  const std::int32_t n = l.Count();
  for (std::int32_t i = 0; i < n; ++i)
    if (T_index_color* s = l.stop(i)) s->pos = n > 1 ? std::int32_t(std::lround(i * 1000.0 / (n - 1))) : 0;
}

}  // namespace

// Needs n of at least 2, because it divides by n - 1, and room for n values in the array. For n =
// 5 it writes 0, 250, 500, 750, 1000.
void Stops_reguliers(std::int32_t n, std::int32_t positions[]) {
  for (std::int32_t i = 0; i < n; ++i) positions[i] = std::int32_t(std::lround(double(i) / (n - 1) * 1000));
}

TInterpolation_Forme::TInterpolation_Forme(TWinbase* owner, tforme_Interpolation* b)
    : TDialup(owner, "DIALOG_INTERPOLATION", 1405), blend(b) {
  // An owner that is not a drawing window has no drawing of its own to offer, so the program's
  // current one is taken.
  auto* fenetre = dynamic_cast<TServices_de_la_fenetre*>(owner);
  dessin = fenetre != nullptr ? fenetre->wmsg.col_dessin : Disque_window_dessin();
  auto* e1 = new TNumEdit_plus_moins(this, 1000, 3, 0, 1000, 6138);
  auto* e2 = new TNumEdit_plus_moins(this, 1001, 3, 0, 1000, 6138);
  auto* t1 = new TNumEdit_plus_moins(this, 1006, 3, 0, 100, 0);
  auto* t2 = new TNumEdit_plus_moins(this, 1007, 3, 0, 100, 0);
  new Tcheckbox(this, 102, 6239);
  new Tcheckbox(this, 103, 6425);
  new Tcheckbox(this, 1003, 0);
  new Tcheckbox(this, 1005, 0);
  new Tcheckbox(this, 1008, 0);
  new Tcheckbox(this, 1009, 0);
  barre_ = new TscrollBar(this, 100, 6237);
  new Tediteur_contour(this, 200, 6240);
  new Tediteur_remplissage(this, 350, 6240);
  new Tapercu_contour(this, 300, 6241);
  new Tapercu_remplissage(this, 301, 6241);
  for (auto* e : {e1, e2, t1, t2}) e->Enable_Previent_ton_Parent(true);
  // This record is program-wide and becomes the dialog's transfer buffer below, so it has to be
  // filled before the window is created. Its flags use -1 for ticked and 0 for clear.
  trec_inter_forme& r = ppr.Rec_inter_forme;
  if (blend != nullptr) {
    r.Check_HLS = blend->hls_Interpolation ? -1 : 0;
    r.Check_Exp = blend->exp_Interpolation ? -1 : 0;
    r.Check_sinusoidale = blend->check_sinusoidale ? -1 : 0;
    r.Check_coquillage = blend->check_coquillage ? -1 : 0;
    r.int_premiere_transparence = blend->transy_une;
    r.int_seconde_transparence = blend->transy_deux;
  } else {
    // Without a blend the count comes from the registry, where Ok stores it, or is 50 when nothing
    // was stored. The length of 15 keeps the last of the 16 zeroed bytes as terminator.
    char texte[16] = {};
    RegGetPrivateProfileString("Préférence", "Dégra Nb", "50", texte, 15);
    r.scroll_nb.Position = std::atoi(texte);
  }
  r.scroll_nb.LowValue = 3;
  r.scroll_nb.HighValue = 600;
  TransferBuffer = &r;
}

// Searches the layers for the pointer and does not dereference the blend here, so the question can
// be asked about a blend that has already been deleted.
bool TInterpolation_Forme::Blend_present() const {
  tcol_plan* d = dessin;
  if (blend == nullptr || d == nullptr) return false;
  for (std::int32_t i = 0; i < d->compte_tout_les_plans(); ++i)
    if (TCalque* c = d->calque(i); c != nullptr && c->IndexOf(blend) >= 0) return true;
  return false;
}

void TInterpolation_Forme::Setupwindow() {
  TDialup::Setupwindow();
  // Command 0 matches no case in WMCOMMAND, but the code around the switch still runs: it enables
  // the boxes, passes the two variation flags to the previews and sets the state of box 1005.
  // Being posted, it runs after this method has returned.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  TRect r;
  GetWindowRect(hwindow, &r);
  // Takes 32 pixels off the height only; SWP_NOMOVE makes the two zero coordinates ignored.
  SetWindowPos(hwindow, nullptr, 0, 0, r.right - r.left, r.bottom - r.top - 32, SWP_NOMOVE | SWP_NOZORDER);
  set_text_nb_forme();
  SetTimer(hwindow, kTimerDeGarde, 500, nullptr);
  Invalidate_tous_les_controles();
}

void TInterpolation_Forme::WMtimer(TMessage& msg) {
  // A blend deleted while the editor is open: the editor goes with it.
  if (msg.WParam == kTimerDeGarde && !Blend_present()) {
    // The timer stops first so that the close is requested once. Clearing the pointer keeps later
    // handlers, wmdestroy included, off the deleted blend, and posting the close lets this handler
    // finish before the window goes.
    KillTimer(hwindow, kTimerDeGarde);
    blend = nullptr;
    PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void TInterpolation_Forme::set_text_nb_forme() {
  if (hwindow != nullptr) SetWindowTextA(GetDlgItem(hwindow, 101), std::to_string(barre_->GetPosition()).c_str());
}

void TInterpolation_Forme::repeindre_les_degrades() {
  for (int id : {200, 350, 300, 301})
    if (HWND h = GetDlgItem(hwindow, id)) InvalidateRect(h, nullptr, FALSE);
}

void TInterpolation_Forme::Actualiser_l_ecran() {
  // This flag is what makes wmdestroy record an undo step.
  modifie_ = true;
  repeindre_les_degrades();
  wmain_MainWindow_invalidate();
  // The blend was changed in place: the drawing is modified, so closing it
  // asks to save.
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Set_dirty();
  Invalidate_tous_les_controles();
}

// Works in a fixed order: base handling, check that the blend is still there, the command itself,
// mutual exclusion of the boxes, copy of the boxes into the blend, refresh. The copy has to follow
// the exclusion, or the blend could receive both variations at once.
void TInterpolation_Forme::WMCOMMAND(TMessage& msg) {
  TDialup::WMCOMMAND(msg);
  // The base handler may have closed the window, and the calls below need its handle.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == IDCANCEL || id == IDOK) {
    // Ok reads the boxes and the scroll bar, so it must run while the window still exists.
    if (id == IDOK) Ok();
    Closewindow();
    return;
  }
  if (!Blend_present()) blend = nullptr;
  EnableWindow(GetDlgItem(hwindow, 1008), TRUE);
  EnableWindow(GetDlgItem(hwindow, 1009), TRUE);
  tforme_color* a = membre(blend, 0);
  tforme_color* b = membre(blend, 1);
  // Assumed true and cleared by the default case. Boxes 102, 103, 1003 and 1005 have no case of
  // their own, so they pass through the default and are set to true again further down when a
  // blend is present.
  bool change = true;
  bool variation = id == 102;
  switch (id) {
    case 100: set_text_nb_forme(); break;
    // The message with id 200 leads to wmtell_parent_slider_move, which copies the evened list
    // into the blend and recalculates it. Case 351 does the same for the fill with id 350.
    case 201: egaliser(Stops_du_contour_de_l_interpolation()); PostMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 200, 0); break;
    case 351: egaliser(Stops_du_remplissage_de_l_interpolation()); PostMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 350, 0); break;
    case 400:
      if (Choisir_un_gradian(this, Stops_du_contour_de_l_interpolation()))
        SendMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 200, 0);
      break;
    case 1002: {
      HMENU m = CreatePopupMenu();
      // The command number carries the stop count: k stops give 498 + k, so the entry for 5 sends
      // 503 and the cases 500 to 508 below get 5 back by subtracting 498.
      for (int k = 2; k <= 10; ++k)
        wutil::Appendmenu(m, MF_STRING, UINT_PTR(498 + k), (std::to_string(k) + " intermédiaires").c_str());
      POINT p{};
      GetCursorPos(&p);
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      break;
    }
    case 500: case 501: case 502: case 503: case 504: case 505: case 506: case 507: case 508: {
      const std::int32_t n = id - 498;
      // Ten is the largest count the menu can send, 508 - 498; a longer menu needs a larger array
      // as well.
      std::int32_t pos[10];
      Stops_reguliers(n, pos);
      for (T_Col_point_couleur* l : {&Stops_du_contour_de_l_interpolation(), &Stops_du_remplissage_de_l_interpolation()}) {
        l->Freeall();
        for (std::int32_t i = 0; i < n; ++i) l->insert(new T_index_color(pos[i], RGB(255, 0, 0), true));
      }
      // The HLS variation, as if its box had been ticked.
      Cocher_la_case(this, 102, true);
      // Ticking the box from code does not come through here with id 102, so this flag makes the
      // code below clear box 103 and write the flags to the blend.
      variation = true;
      // Sent rather than posted: the blend holds both new lists before the refresh at the end of
      // this method.
      SendMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 200, 0);
      SendMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 350, 0);
      break;
    }
    case 1004:
      for (T_Col_point_couleur* l : {&Stops_du_contour_de_l_interpolation(), &Stops_du_remplissage_de_l_interpolation()}) {
        l->Freeall();
        l->insert(new T_index_color(0, 0, true));
        l->insert(new T_index_color(1000, 0, true));
      }
      SendMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 200, 0);
      SendMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 350, 0);
      break;
    case 1008:
      // Boxes 1008 and 1009 exclude each other, and each acts on both end shapes.
      Cocher_la_case(this, 1009, false);
      for (tforme_color* m : {a, b}) {
        if (m == nullptr) continue;
        m->avec_bordure = Case_cochee(this, 1008);
        if (m->avec_bordure) m->epaisseur_went = 0;
      }
      break;
    case 1009:
      Cocher_la_case(this, 1008, false);
      for (tforme_color* m : {a, b}) {
        if (m == nullptr) continue;
        if (Case_cochee(this, 1009)) {
          m->avec_bordure = false;
          // Integer half, so a width of 15 gives 7. Clearing the box puts the full width back.
          m->epaisseur_went = m->epaisseur / 2;
        } else {
          m->epaisseur_went = m->epaisseur;
        }
      }
      break;
    case 1010:
      // Copies the first width to the second field, then reports the change itself, passing the
      // control id where a window handle may also come; WMnum_edit_change accepts both. Command
      // 1011 does the same for the transparencies.
      SetWindowTextA(GetDlgItem(hwindow, 1001), std::to_string(GetDlgItemInt(hwindow, 1000, nullptr, FALSE)).c_str());
      SendMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 1001, 0);
      break;
    case 1011:
      SetWindowTextA(GetDlgItem(hwindow, 1007), std::to_string(GetDlgItemInt(hwindow, 1006, nullptr, FALSE)).c_str());
      SendMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 1007, 0);
      break;
    default: change = false; break;
  }
  // The two variations exclude each other.
  if (variation && Case_cochee(this, 102)) Cocher_la_case(this, 103, false);
  if (id == 103 && Case_cochee(this, 103)) Cocher_la_case(this, 102, false);
  for (int k : {300, 301})
    if (auto* p = dynamic_cast<T_previsu_linear_gradiant*>(Chercher_le_controle_d_une_de_ces_fenetres(this, GetDlgItem(hwindow, k)))) {
      p->check_hls = Case_cochee(this, 102);
      p->Check_Exp = Case_cochee(this, 103);
    }
  // The four flags are written together, so that a box cleared by the exclusion above reaches the
  // blend along with the one just clicked.
  if ((variation || id == 103 || id == 1003 || id == 1005) && blend != nullptr) {
    blend->hls_Interpolation = Case_cochee(this, 102);
    blend->exp_Interpolation = Case_cochee(this, 103);
    blend->check_sinusoidale = Case_cochee(this, 1003);
    blend->check_coquillage = Case_cochee(this, 1005);
    change = true;
  }
  // Box 1005 is usable only while 1003 is ticked. This runs for every command that gets past the
  // switch, so the state is also right just after opening.
  EnableWindow(GetDlgItem(hwindow, 1005), Case_cochee(this, 1003) ? TRUE : FALSE);
  if (change) Actualiser_l_ecran();
}

void TInterpolation_Forme::WMHSCROLL(TMessage& msg) {
  // The base handler goes first so that GetPosition below sees the bar after the scroll has been
  // processed.
  TDialup::WMHSCROLL(msg);
  set_text_nb_forme();
  if (blend != nullptr && Blend_present()) {
    blend->nb_forme_intermediaire = barre_->GetPosition();
    blend->calcul();
  }
  Actualiser_l_ecran();
}

void TInterpolation_Forme::WMnum_edit_change(TMessage& msg) {
  if (hwindow == nullptr || blend == nullptr || !Blend_present()) return;
  HWND h = HWND(msg.WParam);
  // WParam may hold a control's window handle or its plain id. A value that is no existing window
  // is taken as the id, as with the 1001 and 1007 sent by WMCOMMAND.
  const std::int32_t id = (h != nullptr && IsWindow(h)) ? GetDlgCtrlID(h) : std::int32_t(msg.WParam);
  const std::int32_t v = GetDlgItemInt(hwindow, id, nullptr, FALSE);
  if (id == 1000 || id == 1001) {
    tforme_color* m = membre(blend, id == 1000 ? 0 : 1);
    if (m == nullptr) return;
    // The field counts tenths of a millimetre: 10 stands for 1 mm, about 57 twips.
    const std::int32_t w = _10mm_to_log_pouce(v);
    m->epaisseur = w;
    // With a border the width moves to bordure and both thickness fields drop to 0; without one it
    // stays in epaisseur and only epaisseur_went is zeroed.
    if (m->avec_bordure) {
      // The laser effect: the width goes to the border.
      m->bordure = w;
      m->epaisseur_went = 0;
      m->epaisseur = 0;
    } else {
      m->epaisseur_went = 0;
    }
  } else if (id == 1006) {
    blend->transy_une = v;
  } else if (id == 1007) {
    blend->transy_deux = v;
  } else {
    return;
  }
  blend->calcul();
  Actualiser_l_ecran();
}

// Gives the blend its own clone of the shared list, so later edits of that list do not reach the
// blend until the next call. It neither recalculates nor repaints; that is left to the callers.
void TInterpolation_Forme::remplacer_la_liste(std::int32_t editeur) {
  if (blend == nullptr || !Blend_present()) return;
  if (editeur == 200)
    blend->cocarde_liste.reset(Stops_du_contour_de_l_interpolation().clone());
  else if (editeur == 350)
    blend->cocarde_remplissage.reset(Stops_du_remplissage_de_l_interpolation().clone());
  else
    return;
  modifie_ = true;
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Set_dirty();
}

// The undo step is recorded before the base class handles the destruction, and the timer is
// stopped while the handle is still valid.
void TInterpolation_Forme::wmdestroy(TMessage& msg) {
  KillTimer(hwindow, kTimerDeGarde);
  // The changes made in place stay whatever button closes the editor: they
  // are one undo step, so that an undo then a redo does not lose them.
  // Only while its drawing is still the window's (not at the program's end).
  if (modifie_ && blend != nullptr && dessin != nullptr && dessin == Disque_window_dessin() && Blend_present())
    dessin->Annul_Action(kUndoInterpolation, TK_Afficher_le_temps);
  // A second pass through here would otherwise record the same changes again.
  modifie_ = false;
  TDialup::wmdestroy(msg);
}

void TInterpolation_Forme::wmtell_parent_slider_move(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  repeindre_les_degrades();
  // Other ids only repaint the gradients; these two also copy the list, and the recalculation must
  // come after that copy to use the new stops.
  if (id == 200 || id == 350) {
    remplacer_la_liste(id);
    if (HWND barre = FindWindowA("Zizire_barre_d_outils", nullptr)) PostMessageA(barre, WMP_HIDEBUTTON, 121, 0);
    if (blend != nullptr) blend->calcul();
    wmain_MainWindow_invalidate();
  }
}

void TInterpolation_Forme::wminvalide_previsualisation(TMessage& msg) {
  remplacer_la_liste(std::int32_t(msg.WParam));
  wmain_MainWindow_invalidate();
}

// Stores the HLS choice and the count as preferences, then TransferData brings the controls back
// into the program-wide record. The blend needs nothing here, since it was updated while editing.
void TInterpolation_Forme::Ok() {
  RegWritePrivateProfileString("Préférence", "Dégra TLS", Case_cochee(this, 102) ? "Oui" : "Non");
  RegWritePrivateProfileString("Préférence", "Dégra Nb", std::to_string(barre_->GetPosition()).c_str());
  TransferData(TDirT_GetData);
}

TInterpolation_Forme* Editeur_d_interpolation_ouvert() {
  auto& d = l_editeur();
  // The object can remain after its window is gone, so the handle is checked with IsWindow before
  // the editor counts as open.
  return d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow) ? d.get() : nullptr;
}

void Editer_l_interpolation(TWinbase* owner, tforme_Interpolation* blend) {
  auto& d = l_editeur();
  // The old window is destroyed while its object still exists, because wmdestroy runs on that
  // object and records its undo step. Only then does the assignment below free it.
  if (d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow)) DestroyWindow(d->hwindow);
  d = std::make_unique<TInterpolation_Forme>(owner, blend);
  // A window that could not be created leaves no object behind.
  if (d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) d.reset();
}
