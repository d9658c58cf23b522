// The renderer window of the compact palette: "Alias", "Gdi" or "Plus".

#include "view/options_palette.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_draw.h"       // text_out_find
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"   // RozoRectColor
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"             // the three renderer switches
#include "framework/wmain_services.h"             // MainWindow_selection_changer
#include "framework/status_line.h"       // Unit_status
#include "view/disque_window.h"
#include "view/options_palette_outils.h"
#include "view/outil_fleche_etat.h"      // small_alias_des_outils
#include "view/outils.h"                 // Ttool_drawing, TEGPA_*
#include "view/dialogues_palette_fwd.h" // the gradient and relief dialogs

using namespace options_palette;

namespace {

// A plain function, because the hook that receives it carries no object: it reaches the window
// through the global pointer and answers false when there is none.
bool mode_alias_de_la_petite_palette() {
  return small_alias_des_outils != nullptr && small_alias_des_outils->is_mode_alias();
}

}  // namespace

TSmallAlias::TSmallAlias(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  // The pointer and the hook are set before Create, so a question asked while the window is being
  // created already finds this object. A second instance would take both over.
  small_alias_des_outils = this;
  small_alias_en_mode_alias_installe = mode_alias_de_la_petite_palette;
  Create("SmallAlias");
}

TSmallAlias::~TSmallAlias() {
  // Only the registered window clears them: if a newer one has taken the pointer, destroying the
  // older one leaves it in place.
  if (small_alias_des_outils == this) {
    small_alias_des_outils = nullptr;
    small_alias_en_mode_alias_installe = nullptr;
  }
}

std::string TSmallAlias::GetClassName() { return "C_QX_Rozo_SmallAlias"; }
DWORD TSmallAlias::Getstyle() { return WS_CHILD | WS_VISIBLE; }

bool TSmallAlias::is_mode_alias() const { return trec_pref.bool_radio_affichage_en_memoire != 0; }

// The switches are tested in a fixed order: own renderer, then GDI, then GDI+. Changer_de_mode
// tests the first two in the same order, so the name shown and the step a click takes agree even
// if several are set.
bool TSmallAlias::Cache_Paint(HDC dc) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const bool survol = is_the_mouse_is_situated_on_this_window() != 0;
  const int mode = SetBkMode(dc, TRANSPARENT);
  if (trec_pref.bool_radio_affichage_en_memoire != 0) {
    RozoRectColor(dc, r, RGB(251, 156, 9), survol ? RGB(255, 255, 0) : RGB(255, 255, 255));
    texte(dc, Get_MakeDefaultCalibri(18, false), 1, -1, "Alias", survol ? RGB(0, 0, 255) : RGB(255, 0, 0));
  } else {
    std::string mot;
    COLORREF couleur = 0;
    if (trec_pref.bool_radio_affichage_avec_crenelage != 0) {
      RozoRectColor(dc, r, RGB(0, 255, 0), survol ? RGB(255, 255, 0) : RGB(255, 255, 255));
      mot = "Gdi";
      couleur = survol ? RGB(255, 0, 0) : RGB(0, 0, 255);
    } else {
      mot = "Plus";
      if (trec_pref.bool_radio_affichage_anti_crenelage == 0) {
        // No renderer chosen at all: GDI+ is the one that paints.
        trec_pref.bool_radio_affichage_anti_crenelage = -1;
        // Both are already 0 in this branch, so exactly one switch is set afterwards. Painting
        // therefore changes the preferences here; the next paint finds GDI+ chosen and takes one
        // of the two branches below.
        trec_pref.bool_radio_affichage_avec_crenelage = 0;
        trec_pref.bool_radio_affichage_en_memoire = 0;
        RozoRectColor(dc, r, RGB(0, 0, 255), survol ? RGB(249, 117, 96) : RGB(0, 255, 255));
        couleur = RGB(255, 255, 0);
      } else if (survol) {
        RozoRectColor(dc, r, RGB(0, 0, 128), RGB(0, 255, 255));
        couleur = RGB(255, 255, 0);
      } else {
        RozoRectColor(dc, r, RGB(0, 0, 255), RGB(0, 255, 255));
        couleur = RGB(255, 255, 255);
      }
    }
    HFONT police = Get_MakeDefaultCalibri(20, false);
    // The former font is kept so it can be selected back before DeleteObject: a font must not be
    // deleted while it is selected in a device context.
    HGDIOBJ ancienne = SelectObject(dc, police);
    SetTextColor(dc, couleur);
    TextOutA(dc, 0, -2, mot.c_str(), int(mot.size()));
    text_out_find(dc, 0, -2, mot, "P", RGB(0, 255, 255));
    SelectObject(dc, ancienne);
    DeleteObject(police);
  }
  SetBkMode(dc, mode);
  return true;
}

void TSmallAlias::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  Unit_status::Show_a_message_court("Modifier le mode d'affichage avec ou sans crénelage !", kStatusNoir, 0);
  // Cache_Paint chooses its colours by whether the mouse is over the window, so a move has to
  // redraw it.
  Redraw(-1);
}

// The click and the wheel share this step. When aide returns true, it ends before any switch,
// dialog or selection is touched.
void TSmallAlias::Changer_de_mode() {
  if (Disque_window != nullptr) Disque_window->Send_Message(WM_MOUSEMOVE, 0, 0);
  if (aide(1190)) return;
  try {
    if (Ttool_drawing* p = palette()) {
      // From the own renderer the steps ask for TEGPA_Gdi, then TEGPA_plus, then TEGPA_alias. The
      // last branch also takes the case where no switch is set. Without a palette the mode stays
      // as it is, but the notifications below are still sent.
      if (trec_pref.bool_radio_affichage_en_memoire != 0)
        p->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
      else if (trec_pref.bool_radio_affichage_avec_crenelage != 0)
        p->Actu_l_indication_de_mode_Gdi_God(TEGPA_plus);
      else
        p->Actu_l_indication_de_mode_Gdi_God(TEGPA_alias);
    }
  } catch (...) {
    // A renderer that cannot be chosen leaves the old one; the dialogs
    // below still follow whatever is current.
    Signaler_l_echec("Choix du mode d'affichage");
  }
  ::Send_Commande(dialogue_degrade_ouvert, 0, 0);
  ::Send_Commande(dialogue_relief_ouvert, 0, 0);
  MainWindow_selection_changer();
  Invalidate();
}

void TSmallAlias::WMLBUTTONDOWN(TMessage&) { Changer_de_mode(); }
// Neither the direction nor the size of the turn is read: a notch up and a notch down both advance
// one step.
void TSmallAlias::WMMOUSEWHEEL(TMessage&) { Changer_de_mode(); }

namespace {
// Callback of EnumChildWindows: data is the address of the caller's pointer, and returning FALSE
// stops the enumeration at the first match. Without a match the pointer is left untouched, which
// is why the caller starts it at null.
BOOL chercher_noir_ou_blanc(HWND h, LPARAM data) {
  if (auto* w = dynamic_cast<TSmall_Noir_ou_blanc*>(FindWindow(h))) {
    *reinterpret_cast<TSmall_Noir_ou_blanc**>(data) = w;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

// Under GDI+ this opens the display menu of the neighbouring dark/white window; under another
// renderer it selects GDI+ instead. From "Gdi", a first right click therefore asks for "Plus" and,
// once that is set, a second one opens the menu.
void TSmallAlias::WMRButtonDown(TMessage&) {
  if (Disque_window != nullptr) Disque_window->Send_Message(WM_MOUSEMOVE, 0, 0);
  if (aide(1190)) return;
  if (trec_pref.bool_radio_affichage_anti_crenelage != 0) {
    TSmall_Noir_ou_blanc* voisin = nullptr;
    // This class keeps no pointer to its neighbour, so it is looked up among the parent's child
    // windows at each click; if it is not there, nothing opens.
    if (HWND p = GetParent(hwindow)) EnumChildWindows(p, chercher_noir_ou_blanc, LPARAM(&voisin));
    if (voisin != nullptr) voisin->Option_du_clic_droit();
  } else if (Ttool_drawing* p = palette()) {
    p->Actu_l_indication_de_mode_Gdi_God(TEGPA_plus);
  }
}
