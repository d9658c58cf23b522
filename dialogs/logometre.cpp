/*
 * Runs a modeless dialog that draws a path segment by segment in the active layer. Button commands
 * reach WMCOMMAND, which changes the heading or the length, stores or recalls a heading, or calls
 * the two drawing methods. Those take the path from Chemin_du_trace, add nodes after its last one
 * and finish in Apres_le_trace, which refreshes the layer and notifies the drawing window. The
 * unit, the dimension mode and the heading live in the global record rec_logometre, so they
 * outlast the dialog. The drawing window reaches the dialog through the three callbacks set by
 * Installer_le_logometre.
 */
#include "dialogs/logometre.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/uregedit.h"
#include "foundation/utile.h"          // angle_degree, idistance
#include "framework/message_box.h"
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/fenetres_d_aide.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// TLogoWindow hands this record to the framework as its transfer buffer, so `cap` and `distance`
// must stay its first two fields, in the order in which the constructor creates the two controls.
Trec_logometre rec_logometre;
TLogoWindow* logometre_ouvert = nullptr;

namespace {

constexpr std::int32_t kAide = 1105;
constexpr std::int32_t kUndo = 1508;          // "Le logomètre"
constexpr std::int32_t kDistanceNulle = 8312;  // "La distance d'avance du curseur est nulle."
constexpr std::int32_t kCleLogometre = 2162;   // "Logomètre"

std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// Owns the dialog object. A closed logometer stays allocated here until the next opening replaces
// it, so "open" is told by logometre_ouvert and not by this pointer.
std::unique_ptr<TLogoWindow>& objet() {
  static std::unique_ptr<TLogoWindow> o;
  return o;
}

}  // namespace

// One turn at most is corrected, so the result is in 0..359 only for an input in -360..719: 404
// gives 44 and -45 gives 315.
std::int32_t Cap_ramene(std::int32_t h) {
  if (h >= 360) h -= 360;
  if (h < 0) h += 360;
  return h;
}

// The last digit of the button indexes the step table: from 350, button 202 adds 30, and 380 comes
// back as 20. Buttons 400 to 403 ignore the old heading and set 0, 90, 180 or 270. Button 500
// mirrors it about the horizontal (45 gives 315), 501 about the vertical (45 gives 135), and 502
// turns it round. An unknown button leaves it unchanged.
std::int32_t Cap_apres_le_bouton(std::int32_t h, std::int32_t b) {
  static constexpr std::int32_t pas[] = {5, 10, 30, 45};
  if (b >= 200 && b <= 203) return Cap_ramene(h + pas[b - 200]);
  if (b >= 300 && b <= 303) return Cap_ramene(h - pas[b - 300]);
  if (b >= 400 && b <= 403) return (b - 400) * 90;
  if (b == 500) return Cap_ramene(-h);
  if (b == 501) return Cap_ramene(180 - h);
  if (b == 502) return Cap_ramene(h + 180);
  return h;
}

std::int32_t Longueur_divisee(std::int32_t v, std::int32_t b) {
  switch (b) {
    case 601: return std::max(1, v / 2);
    case 602: return std::max(1, arrondi(v / 3.0));
    case 603: return std::max(1, arrondi(v / 5.0));
    case 604: return std::max(1, arrondi(v / 10.0));
    default: return v;
  }
}

// Each unit is first brought to tenths of a millimetre: 3 in unit 1 is 300 tenths, 3 in unit 2 is
// 150. A unit outside 0..2 returns the number unconverted.
std::int32_t Longueur_du_logometre(std::int32_t v, std::int32_t unite) {
  switch (unite) {
    case 0: return _10mm_to_log_pouce(double(v));
    case 1: return _10mm_to_log_pouce(double(v) * 100);
    case 2: return _10mm_to_log_pouce(double(v) * 50);
    default: return v;
  }
}

TLogoWindow::TLogoWindow(TWinbase* owner, TPoint depart, tcol_plan* dessin)
    : Taidedlgwindow_mini(owner, "DIALOG_LOGO", kAide), ma_col_plan(dessin) {
  angle = new TLogo_direction_button(this, 101, 6152);
  edit_distance = new TNumEdit_plus_moins(this, 600, 5, 1, 10000, 6153);
  TransferBuffer = &rec_logometre;  // the heading, then the length
  Set_start_plot(depart.x, depart.y);
}

// The comparison keeps the destruction of an old dialog from clearing a pointer that already
// designates another one.
TLogoWindow::~TLogoWindow() {
  if (logometre_ouvert == this) logometre_ouvert = nullptr;
}

void TLogoWindow::Set_start_plot(std::int32_t x, std::int32_t y) { start_plot = TPoint{x, y}; }

std::int32_t TLogoWindow::Cap() const { return angle->angle; }

// Keeps the control and the record in step, so headings should be changed through here. The redraw
// is skipped while the control has no window, which allows a call before the dialog is created.
void TLogoWindow::Set_cap(std::int32_t h) {
  angle->angle = Cap_ramene(h);
  rec_logometre.cap = angle->angle;
  if (angle->hwindow != nullptr) angle->Redraw(-1);
}

void TLogoWindow::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  // The bottom-right corner inside the owner's, clear of its scroll bars.
  if (parent != nullptr && parent->hwindow != nullptr && hwindow != nullptr) {
    RECT o{}, r{};
    GetWindowRect(parent->hwindow, &o);
    GetWindowRect(hwindow, &r);
    // With an owner whose right edge is at 1000, a 17 pixel scroll bar and a dialog 300 wide, dx
    // is 22 and the left edge lands at 678.
    const int dx = GetSystemMetrics(SM_CXVSCROLL) + 5, dy = GetSystemMetrics(SM_CYHSCROLL) + 5;
    MoveWindow(hwindow, o.right - dx - (r.right - r.left), o.bottom - dy - (r.bottom - r.top), r.right - r.left,
               r.bottom - r.top, TRUE);
  }
  TCalque* c = Calque_de_placement();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (c != nullptr && w != nullptr && c->count_sel() == 0) {
    w->wmsg.col_dessin->Annul_Action(kUndo, TK_Pas_d_indication_du_temps);
    PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
  // An empty selection is covered too, since dynamic_cast of a null pointer gives null. Only a
  // path of exactly two nodes presets the heading and the length, measured from its first node to
  // its second.
  if (c != nullptr)
    if (auto* p = dynamic_cast<Tforme_dessin*>(c->last_selection()))
      if (p->elements->count() == 2) {
        const TestNode* a = p->elements->noeud(0);
        const TestNode* b = p->elements->noeud(1);
        Set_cap(arrondi(angle_degree(a->x, a->y, b->x, b->y)));
        edit_distance->Set_num_value(log_pouce_to_10mm(idistance(a->x, a->y, b->x, b->y)), false, 0);
      }
  Actualise_string_unite();
}

void TLogoWindow::Actualise_string_unite() {
  if (hwindow == nullptr) return;
  // The clamp keeps the string number within 1445..1447 whatever the record holds.
  const std::int32_t u = std::clamp(rec_logometre.unite, 0, 2);
  SetDlgItemTextA(hwindow, 2000, platform::string_table_text(UINT(1445 + u)).c_str());
}

// TrackPopupMenu is called without TPM_RETURNCMD, so the chosen entry comes back as a WM_COMMAND
// to this dialog. WMCOMMAND therefore holds both the opening of each menu and the handling of its
// entries.
void TLogoWindow::Menu_a_la_souris(HMENU menu, UINT alignement) {
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(menu, alignement, p.x, p.y, 0, hwindow, nullptr);
}

// Returns null when the last selected element is not a path, and the callers then draw nothing. A
// new path is inserted before select_dernier so that it becomes the selection, which makes the
// next advance extend it instead of starting another.
Tforme_dessin* TLogoWindow::Chemin_du_trace(TCalque* c) {
  if (auto* p = dynamic_cast<Tforme_dessin*>(c->last_selection())) return p;
  if (c->last_selection() != nullptr) return nullptr;
  auto* p = new Tforme_dessin(start_plot.x, start_plot.y);
  p->calcul();
  c->metalist::insert(p);
  c->select_dernier();
  return p;
}

void TLogoWindow::Apres_le_trace(TCalque* c) {
  c->cherche_le_cadre();
  c->calcule_la_surface();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->Poignee() == nullptr) return;
  // The message is posted with the drawing's address in LPARAM, so the drawing must still exist
  // when the frame handles it.
  if (HWND cadre = GetParent(w->Poignee())) PostMessageA(cadre, WMP_STATUS_DIMENSION, 0, LPARAM(w->wmsg.col_dessin));
  PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  w->Set_dirty();
  // Each advance (or repetition) is one undo step: an undo then a redo
  // keeps what was drawn.
  w->Redraw(kUndo);
}

// Also returns false, without a message, when there is no active layer or no usable path.
bool TLogoWindow::Avancer() {
  const std::int32_t v = edit_distance->Get_num_value();
  if (v == 0) {
    MessageBox(hwindow, kDistanceNulle, MB_OK);
    return false;
  }
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return false;
  const double s = Longueur_du_logometre(v, rec_logometre.unite);
  Tforme_dessin* p = Chemin_du_trace(c);
  if (p == nullptr || p->elements->count() < 1) return false;
  const TestNode* L = p->elements->noeud(p->elements->count() - 1);
  const double t = Cap() * std::numbers::pi / 180;
  // The sine is subtracted because y grows downwards: a heading of 90 and a length of 100 from (0,
  // 500) end at (0, 400). Both coordinates are computed from L before add_ligne changes the node
  // list.
  p->elements->add_ligne(arrondi(std::cos(t) * s + L->x), arrondi(L->y - std::sin(t) * s));
  p->calcul();
  const std::int32_t m = rec_logometre.cotation;
  if (m != 0) {
    T_forme_cotation& k = p->cotation;
    k.debut = 1;
    k.fin = 1;
    k.bool_check_inverse = 0;
    k.bool_check_ferme = -1;
    k.bool_check_colore = -1;
    k.bool_check_multiligne = 0;
    k.bool_check_Taquet = 0;
    // Mode 1 draws the arrows alone; modes 2 to 4 also switch the measured dimension on.
    k.bool_check_cote = m != 1 ? -1 : 0;
    // Sizes follow the larger side of the path, so the marks keep their proportion to the drawing:
    // a side of 3200 gives a size of 320 and a font height of 10. They are recomputed at each
    // advance as the path grows.
    const std::int32_t grand = std::max(p->la_largeur(), p->la_hauteur());
    k.cota_taille = grand / 10;
    k.cota_angle = 16;
    k.cota_taquet_superieur = k.cota_taquet_inferieur = k.cota_taquet_sup_double = k.cota_taquet_inf_double = 0;
    k.cota_cote_position = 100;
    trec_echelle& e = k.rec_echelle;
    auto echelle = [&](std::int32_t n, std::int32_t d, const char* u) {
      e.numerateur = n;
      e.denominateur = d;
      std::strncpy(e.unite, u, sizeof e.unite - 1);
    };
    // The fractions undo the factors of Longueur_du_logometre: 3 metres are drawn as 150 tenths of
    // a millimetre, and 150 x 2 / 100 shows 3. Mode 1 leaves the scale as it was.
    if (m == 2) echelle(1, 10, "mm");
    if (m == 3) echelle(1, 100, "Cm");
    if (m == 4) echelle(2, 100, "M");
    e.nb_entier = 4;
    e.nb_decimal_tronquer = 2;
    e.nb_decimal_visible = 2;
    // Clearing the whole structure first drops the weight, slant and other attributes left by an
    // earlier font.
    e.logfont = LOGFONTA{};
    e.logfont.lfHeight = grand / 320;
    std::strncpy(e.logfont.lfFaceName, "arial", sizeof e.logfont.lfFaceName - 1);
    p->calcul();
    p->calcul();
  }
  Apres_le_trace(c);
  return true;
}

// Here `k` counts segments, not pairs: 4 draws M1, M2, M1, M2. The path is recalculated and the
// window notified once, after the last segment, and the dimension settings are left alone.
void TLogoWindow::Do_repetition(std::int32_t k) {
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  const double s = Longueur_du_logometre(edit_distance->Get_num_value(), rec_logometre.unite);
  Tforme_dessin* p = Chemin_du_trace(c);
  if (p == nullptr || p->elements->count() < 1) return;
  for (std::int32_t i = 1; i <= k; ++i) {
    // The last node is fetched again at each pass, since the segment just added has become the new
    // starting point.
    const TestNode* L = p->elements->noeud(p->elements->count() - 1);
    const double t = (i % 2 == 1 ? mem1 : mem2) * std::numbers::pi / 180;
    p->elements->add_ligne(arrondi(std::cos(t) * s + L->x), arrondi(L->y - std::sin(t) * s));
  }
  p->calcul();
  Apres_le_trace(c);
}

void TLogoWindow::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler may have ended the dialog, hence the test on hwindow. A non-zero high word
  // marks a control notification such as an edit change, or an accelerator; button clicks and menu
  // choices carry 0.
  if (hwindow == nullptr || HIWORD(msg.WParam) != 0) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if ((id >= 200 && id <= 203) || (id >= 300 && id <= 303) || (id >= 400 && id <= 403) || (id >= 500 && id <= 502)) {
    Set_cap(Cap_apres_le_bouton(Cap(), id));
  } else if (id >= 601 && id <= 604) {
    edit_distance->Set_num_value(Longueur_divisee(edit_distance->Get_num_value(), id), false, 0);
  } else if (id == 701) {
    // Arms the store: the next press on 702 or 703 saves the current heading there and disarms it.
    // Without it, the same buttons recall their heading, or beep if none was ever stored.
    vk_set_mem = true;
  } else if (id == 702 || id == 703) {
    bool& pose = id == 702 ? vk_set_mem1 : vk_set_mem2;
    std::int32_t& m = id == 702 ? mem1 : mem2;
    if (vk_set_mem) {
      m = Cap();
      pose = true;
      vk_set_mem = false;
    } else if (pose) {
      Set_cap(m);
    } else {
      MessageBeep(0);
    }
  } else if (id == 710) {
    // The repeat menu lives while it is shown.
    Repeat_Menu = CreatePopupMenu();
    // The entry number carries the count: 1002 to 1024 come back below as 2 to 24.
    for (std::int32_t k = 2; k <= 24; ++k)
      wutil::Appendmenu(Repeat_Menu, MF_STRING, UINT_PTR(1000 + k), std::to_string(k).c_str());
    Menu_a_la_souris(Repeat_Menu, TPM_CENTERALIGN);
    DestroyMenu(Repeat_Menu);
    Repeat_Menu = nullptr;
  } else if (id >= 1002 && id <= 1024) {
    Do_repetition(id - 1000);
  } else if (id == 1) {
    // Command 1 is IDOK, which the Enter key sends, so Enter advances the cursor instead of
    // closing the dialog.
    PostMessageA(hwindow, WM_COMMAND, 700, 0);
  } else if (id == 700) {
    Avancer();
  } else if (id == 100) {
    if (edit_distance->Get_num_value() == 0) edit_distance->Set_num_value(1, false, 0);
    // Posted rather than sent, so the close is handled after this handler has returned and not in
    // the middle of it.
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
    RegWritePrivateProfileString("Préférence", platform::string_table_text(kCleLogometre).c_str(), "Non");
    if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_LOGO_FERMER, 0, 0);
  } else if (id == 750) {
    HMENU m = CreatePopupMenu();
    const std::int32_t ids[] = {755, 751, 752, 753, 754};
    const std::int32_t textes[] = {298, 294, 295, 296, 297};
    const std::int32_t modes[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
      wutil::Appendmenu(m, MF_STRING | (rec_logometre.cotation == modes[i] ? MF_CHECKED : 0), UINT_PTR(ids[i]),
                  platform::string_table_text(UINT(textes[i])).c_str());
    Menu_a_la_souris(m);
    DestroyMenu(m);
  } else if (id >= 751 && id <= 755) {
    // Both tables are indexed by the entry: 753 gives mode 3 and unit 1, so choosing a dimension
    // also sets the matching length unit. Entries 760 to 762 change the unit alone.
    static constexpr std::int32_t mode[] = {1, 2, 3, 4, 0}, unite[] = {0, 0, 1, 2, 0};
    rec_logometre.cotation = mode[id - 751];
    rec_logometre.unite = unite[id - 751];
    Actualise_string_unite();
  } else if (id == 771) {
    HMENU m = CreatePopupMenu();
    for (int u = 0; u < 3; ++u)
      wutil::Appendmenu(m, MF_STRING | (rec_logometre.unite == u ? MF_CHECKED : 0), UINT_PTR(760 + u),
                  platform::string_table_text(UINT(1445 + u)).c_str());
    Menu_a_la_souris(m);
    DestroyMenu(m);
  } else if (id >= 760 && id <= 762) {
    rec_logometre.unite = id - 760;
    Actualise_string_unite();
  }
  // Repeating needs both stored headings, so the button is re-evaluated after each command handled
  // here.
  Enable_win_item(710, vk_set_mem1 && vk_set_mem2);
}

void TLogoWindow::WMSYSCOMMAND(TMessage& msg) {
  // The low four bits of the system command are used internally by Windows and must be masked
  // before comparing. The parent is told before the base class handles the close.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && parent != nullptr && parent->hwindow != nullptr)
    SendMessageA(parent->hwindow, WMP_LOGO_FERMER, 0, 0);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void Installer_le_logometre() {
  fenetres_d_aide.montrer_le_logometre = [](TDisque_window& w, TPoint depart) {
    if (logometre_ouvert != nullptr) return;
    auto& o = objet();
    o = std::make_unique<TLogoWindow>(Services_de(w).Objet_fenetre(), depart, Services_de(w).wmsg.col_dessin);
    // Set before Execdialog so that code running during the dialog's creation already finds it,
    // and taken back if the creation fails.
    logometre_ouvert = o.get();
    if (o->Execdialog(Services_de(w).Poignee(), true) == nullptr) logometre_ouvert = nullptr;
  };
  fenetres_d_aide.oublier_le_logometre = [] { logometre_ouvert = nullptr; };
  fenetres_d_aide.deplacer_le_depart_du_logometre = [](TDisque_window& w, TPoint depart) {
    TCalque* c = Services_de(w).calque_actif();
    if (logometre_ouvert == nullptr || logometre_ouvert->hwindow == nullptr || c == nullptr) return false;
    // Emptying the selection is what makes the next advance start a new path at the new point;
    // otherwise Chemin_du_trace would go on extending the selected one. The result tells the
    // caller whether the logometer took the point.
    c->vide_selection();
    logometre_ouvert->Set_start_plot(depart.x, depart.y);
    Services_de(w).Redraw(-1);
    return true;
  };
}
