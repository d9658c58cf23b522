/*
 * Recolours the selected picture in place and keeps two copies of it to go back to: one taken at
 * the opening, for Annuler, and one taken at the first change, from which new trials start. Colour
 * buttons and pipettes write into two global colours, which the trial reads with the threshold and
 * the chosen mode. The threshold and the colour buttons restore the second copy before trying
 * again, and the sliders restart from it too. Ok keeps the bitmap as it stands, and Cancel copies
 * the opening picture back.
 */
#include "dialogs/change_couleur.h"

#include <cmath>

#include "bitmap/forme_bitmap.h"
#include "dialogs/couleurs_des_images.h"
#include "dialogs/images_de_la_selection.h"
#include "dialogs/placement_commun.h"
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/trec_pref.h"      // "Utilisation monocoeur"
#include "foundation/u_two_trans.h"    // Get_Cpu_Count
#include "foundation/unity.h"          // DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"
#include "foundation/wutil.h"          // GetTickCount
#include "foundation/u_two_trans.h"    // Affiche_une_ligne_de_progression
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // MainWindow_selection_changer
#include "model/col_plan.h"            // Annul_Action
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"     // SB_ENDSCROLL, SB_THUMBTRACK
#include "platform/win/resources.h"    // LoadBitmapA
#include "platform/win/win.h"
#include "view/disque_window_base.h"       // Couleur_sous_le_pointeur
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre
#include "view/fenetres_de_couleur.h"  // the CMYK read-out

// A COLORREF holds red in its low byte and blue in its third, so 0xFF0000 is blue and 0x0000FF
// red, the reverse of the HTML notation shown beside the buttons.
COLORREF couleur_a_remplacer = 0xFF0000;
COLORREF couleur_a_obtenir = 0x0000FF;

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr const char* kCle = "Changer une couleur par une autre";
constexpr std::int32_t kUndoCurseur = 1593;  // "Changer la luminosité"
constexpr std::int32_t kBitmapPipette = 9377;

// The call is given no buffer size, so the text and its terminator must fit in these 32 bytes.
std::string en_html(COLORREF c) {
  char t[32] = {};
  DLL_TcolorRef_to_text_html(c, t, true, true);
  return t;
}

std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }

}  // namespace

// Every id but 101 gives the colour to obtain. The globals are read at each call, so repainting a
// button is enough to show a new colour.
COLORREF Tcolor_change_button::get_color() { return identifiant == 101 ? couleur_a_remplacer : couleur_a_obtenir; }

void TPipette_button::WMLBUTTONDOWN(TMessage&) {
  if (hwindow == nullptr) return;
  // With the capture, the moves keep coming to this button once the pointer has left it; without
  // it the picking would stop at the button's edge.
  SetCapture(hwindow);
  bool_captured = true;
}

void TPipette_button::WMMousemove(TMessage&) {
  if (!bool_captured || parent == nullptr || parent->hwindow == nullptr) return;
  POINT p;
  // The screen position is needed because the pointer is usually over another window, so the
  // message's own coordinates are not used.
  GetCursorPos(&p);
  const COLORREF lue = Couleur_sous_le_pointeur(p);
  // This test must come before the mask: CLR_INVALID is 0xFFFFFFFF and would turn into white,
  // 0xFFFFFF.
  if (lue == CLR_INVALID) return;  // outside the program's windows
  const COLORREF c = lue & 0xFFFFFF;
  PostMessageA(parent->hwindow, WMP_SET_PIPETTE_COLOR, WPARAM(identifiant), LPARAM(c));
  Unit_status::Show_this_color_instead(c);
  if (TServices_de_la_fenetre* w = Fenetre_de_placement(); w != nullptr && fenetres_de_couleur.montrer_la_couleur)
    fenetres_de_couleur.montrer_la_couleur(*w, c);
}

// The release posts no colour: the one of the last move stands, and a press without any move picks
// nothing.
void TPipette_button::WMLBUTTONUP(TMessage&) {
  if (!bool_captured) return;
  bool_captured = false;
  if (fenetres_de_couleur.cacher_la_couleur) fenetres_de_couleur.cacher_la_couleur();
  ReleaseCapture();
}

void TPipette_button::Sous_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  HGDIOBJ pinceau = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  // With the null pen, GDI fills a shape one pixel short on the right and at the bottom; the + 1
  // makes up for it. The frame drawn later has a real pen and uses the plain rectangle.
  RoundRect(dc, r.left, r.top, r.right + 1, r.bottom + 1, 8, 8);
  if (HBITMAP image = LoadBitmapA(nullptr, MAKEINTRESOURCEA(kBitmapPipette))) {
    BITMAP b{};
    GetObjectA(image, sizeof(b), &b);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ avant = SelectObject(source, image);
    BitBlt(dc, (r.right - b.bmWidth) / 2, (r.bottom - b.bmHeight) / 2, b.bmWidth, b.bmHeight, source, 0, 0, SRCCOPY);
    // The bitmap has to leave the source DC before DeleteObject, which fails on a bitmap still
    // selected.
    SelectObject(source, avant);
    DeleteDC(source);
    DeleteObject(image);
  }
  HPEN cadre = CreatePen(PS_SOLID, 1, 0xC0C0C0);
  SelectObject(dc, cadre);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
  // The caller's brush and pen go back before the grey pen is deleted, because a pen still
  // selected in a DC must not be.
  SelectObject(dc, brosse);
  SelectObject(dc, pinceau);
  DeleteObject(cadre);
}

TDial_Change_couleur_par_une_autre::TDial_Change_couleur_par_une_autre(TWinbase* owner, Tforme_TBitMap* forme)
    : ThelpDialog(owner, 1672, 1143), forme_changer(forme) {
  remplacer = new Tcolor_change_button(this, 101, 6036);
  pipette_1 = new TPipette_button(this, 201, 0);
  obtenir = new Tcolor_change_button(this, 102, 6036);
  pipette_2 = new TPipette_button(this, 202, 0);
  seuil = new TNumEdit_plus_moins(this, 103, 3, 0, 100, 0);
  teinte = new TscrollBar(this, 400, 0);
  luminosite = new TscrollBar(this, 200, 0);
  contraste = new TscrollBar(this, 300, 0);
  texte_teinte = new Tstatic(this, 410, 0);
  texte_luminosite = new Tstatic(this, 210, 0);
  texte_contraste = new Tstatic(this, 310, 0);
  texte_remplacer = new Tstatic(this, 350, 0);
  texte_obtenir = new Tstatic(this, 351, 0);
  radio_hls = new Tradiobutton(this, 1000, 0);
  radio_rvb = new Tradiobutton(this, 1001, 0);
  if (forme != nullptr) {
    // Taken before any control can touch the picture, and not overwritten afterwards: this is what
    // Cancel relies on. Without a picture it stays null.
    une_image_backup = std::make_unique<TBitmap>();
    une_image_backup->Assign(forme->BitMap.get());
    nom_de_l_image = forme->nom_de_l_image;
  }
  nombre_coeur = Get_Cpu_Count();
}

TDial_Change_couleur_par_une_autre::~TDial_Change_couleur_par_une_autre() = default;

// Without a picture the width is 0, which passes the limit in WMnum_edit_change; the null tests in
// Revenir and in the trial then stop the work.
std::int32_t TDial_Change_couleur_par_une_autre::Largeur() const {
  return forme_changer != nullptr ? forme_changer->BitMap->Width() : 0;
}

void TDial_Change_couleur_par_une_autre::Setupwindow() {
  ThelpDialog::Setupwindow();
  seuil->Set_num_value(RegGetPrivateProfileInt(kSection, kCle, 20), false, 0);
  seuil->Enable_Previent_ton_Parent(true);
  radio_hls->SetCheck(-1);
  radio_rvb->SetCheck(0);
  teinte->SetRange(0, 360);
  teinte->SetPosition(0);
  luminosite->SetRange(0, 255);
  // 128 is the neutral middle of the 0..255 range and reads as 0%.
  luminosite->SetPosition(128);
  contraste->SetRange(0, 255);
  contraste->SetPosition(128);
  texte_teinte->SetString("0°");
  texte_luminosite->SetString("0%");
  texte_contraste->SetString("0%");
  Afficher_les_couleurs();
  pret_ = true;
}

void TDial_Change_couleur_par_une_autre::Afficher_les_couleurs() {
  texte_remplacer->SetString(en_html(couleur_a_remplacer));
  texte_obtenir->SetString(en_html(couleur_a_obtenir));
  for (Tcolor_change_button* b : {remplacer, obtenir})
    if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
}

// Works on the picture as it stands, so a caller that must not add to an earlier trial calls
// Revenir first. The threshold is saved at each trial, even if the dialog is cancelled later.
void TDial_Change_couleur_par_une_autre::Proc_Change_couleur_par_une_autre() {
  if (forme_changer == nullptr) return;
  // Only the first change takes this copy; later trials leave it alone, so Revenir goes back past
  // all of them.
  if (!before_image) {
    before_image = std::make_unique<TBitmap>();
    before_image->Assign(forme_changer->BitMap.get());
  }
  const std::int32_t pourcent = seuil->Get_num_value();
  RegWritePrivateProfileInt(kSection, kCle, pourcent);
  auto montrer = [this](bool oui) {
    if (hwindow == nullptr) return;
    ShowWindow(GetDlgItem(hwindow, 3), oui ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(hwindow, IDOK), oui);
    EnableWindow(GetDlgItem(hwindow, IDCANCEL), oui);
  };
  montrer(false);
  // Set before the work and not reset by Revenir: Ok uses it to report a change, Cancel to know
  // that there is a picture to restore.
  bool_un_essaie = true;
  forme_changer->nom_de_l_image.clear();
  const std::int64_t debut = maintenant();
  const std::int32_t bandes = Remplacer_une_couleur(
      forme_changer->BitMap.get(),
      Remplacement(couleur_a_remplacer, couleur_a_obtenir, pourcent, radio_rvb->GetCheck()),
      [](std::int32_t pourcent_fait) { Affiche_une_ligne_de_progression(pourcent_fait, false, 0, 0, 0); });
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), bandes);
  Repeindre_l_image();
  montrer(true);
}

// Restores the pixels without repainting, which is left to the caller. Before the first trial
// there is no copy and nothing happens.
void TDial_Change_couleur_par_une_autre::Revenir() {
  if (!before_image || forme_changer == nullptr) return;
  forme_changer->BitMap->Assign(before_image.get());
  forme_changer->nom_de_l_image = nom_de_l_image;
}

void TDial_Change_couleur_par_une_autre::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // The two radio buttons are set by hand before the switch below, since the trial reads radio_rvb
  // to choose its mode.
  if (HIWORD(msg.WParam) == 0 && (id == 1000 || id == 1001)) {
    radio_hls->SetCheck(id == 1000 ? -1 : 0);
    radio_rvb->SetCheck(id == 1001 ? -1 : 0);
  }
  ThelpDialog::WMCOMMAND(msg);
  if (id == 103 && HIWORD(msg.WParam) == EN_CHANGE) {
    TMessage m = msg;
    WMnum_edit_change(m);
  }
  if (HIWORD(msg.WParam) != 0) return;
  switch (id) {
    case 3:
    case 1000:
    case 1001: Proc_Change_couleur_par_une_autre(); break;
    case 500:
      // Fixes the present state: Revenir and the sliders now start from here, while the opening
      // copy is untouched and Annuler still goes back to it.
      if (forme_changer != nullptr) {
        if (!before_image) before_image = std::make_unique<TBitmap>();
        before_image->Assign(forme_changer->BitMap.get());
      }
      break;
    case 850:
      Revenir();
      Repeindre_l_image();
      break;
    default: break;
  }
}

void TDial_Change_couleur_par_une_autre::WMnum_edit_change(TMessage&) {
  if (!pret_) return;
  const std::int32_t v = seuil->Get_num_value();
  // A picture 3500 pixels wide is retried live under the 4999 limit, but not under the 2999 one of
  // the single-core preference.
  const std::int32_t limite = trec_pref.bool_check_utilisation_monocoeur != 0 ? 2999 : 4999;
  // A wide picture is not re-tried at every keystroke: "Essayer" does it.
  if (v == seuil_d_avant || Largeur() > limite) return;
  seuil_d_avant = v;
  Revenir();
  Proc_Change_couleur_par_une_autre();
}

void TDial_Change_couleur_par_une_autre::WMSet_Painture_Control(TMessage& msg) {
  const HWND h = HWND(msg.WParam);
  // A handle other than the "obtain" button's counts as the colour to replace.
  if (obtenir->hwindow != nullptr && h == obtenir->hwindow)
    couleur_a_obtenir = COLORREF(msg.LParam) & 0xFFFFFF;
  else
    couleur_a_remplacer = COLORREF(msg.LParam) & 0xFFFFFF;
  Afficher_les_couleurs();
  Revenir();
  Proc_Change_couleur_par_une_autre();
}

// Comes at each move of a held pipette, so it changes only the colours and their labels; the
// picture follows at the next trial.
void TDial_Change_couleur_par_une_autre::wmset_pipette_color(TMessage& msg) {
  if (msg.WParam == 201) couleur_a_remplacer = COLORREF(msg.LParam) & 0xFFFFFF;
  if (msg.WParam == 202) couleur_a_obtenir = COLORREF(msg.LParam) & 0xFFFFFF;
  Afficher_les_couleurs();
}

void TDial_Change_couleur_par_une_autre::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  const HWND barre = reinterpret_cast<HWND>(msg.LParam);
  const std::int32_t code = LOWORD(msg.WParam);
  // A null handle is sorted out first, or it would match a scroll bar whose window does not exist
  // yet.
  TscrollBar* b = barre == nullptr                 ? nullptr
                  : barre == teinte->hwindow       ? teinte
                  : barre == luminosite->hwindow   ? luminosite
                  : barre == contraste->hwindow    ? contraste
                                                   : nullptr;
  if (b == nullptr || forme_changer == nullptr) return;
  const std::int32_t position = b->GetPosition();
  // The percentage is measured from the middle: position 0 gives -100%, 192 gives 50% and 255
  // gives 99%.
  if (b == teinte)
    texte_teinte->SetString(std::to_string(position) + "°");
  else
    (b == luminosite ? texte_luminosite : texte_contraste)
        ->SetString(std::to_string(std::int32_t(pas_round((position - 128) / 128.0 * 100))) + "%");
  // Multiplied in 64 bits, as 50000 x 50000 pixels would overflow 32.
  const std::int64_t pixels = std::int64_t(forme_changer->BitMap->Width()) * forme_changer->BitMap->Height();
  // The release always updates. While dragging, one core and a picture of a million pixels or more
  // need a last update of 332 ms or less; time_operation starts at 1000, so the first drag then
  // waits for the release.
  const bool mettre_a_jour =
      code == SB_ENDSCROLL ||
      (code == SB_THUMBTRACK && (nombre_coeur > 1 || pixels < 1000000 || time_operation <= 332));
  if (!mettre_a_jour) return;
  // Sliders do not add up: each starts again from the state to return to.
  if (!before_image) {
    before_image = std::make_unique<TBitmap>();
    before_image->Assign(forme_changer->BitMap.get());
  }
  // A replacement tried since this copy was taken, and not fixed by command 500, is dropped here
  // as well.
  forme_changer->BitMap->Assign(before_image.get());
  bool_un_essaie = true;
  forme_changer->nom_de_l_image.clear();
  const std::int64_t debut = maintenant();
  const Tcurseur_de_couleur curseur = b == teinte       ? Tcurseur_de_couleur::teinte
                                      : b == luminosite ? Tcurseur_de_couleur::luminosite
                                                        : Tcurseur_de_couleur::contraste;
  Appliquer_le_curseur(forme_changer->BitMap.get(), curseur, position);
  time_operation = std::int32_t(maintenant() - debut);
  time_operation_mesurer = true;
  Repeindre_l_image();
  // The slider let go: one undo step for the gesture.
  if (code == SB_ENDSCROLL) Noter_l_etape(kUndoCurseur);
}

// The count rises only when a step was really recorded, because Cancel uses it to decide whether
// the list needs a closing step.
void TDial_Change_couleur_par_une_autre::Noter_l_etape(std::int32_t libelle) {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->wmsg.col_dessin == nullptr) return;
  w->wmsg.col_dessin->Annul_Action(libelle, TK_Afficher_le_temps);
  ++etapes_des_curseurs;
}

void TDial_Change_couleur_par_une_autre::Ok() {
  ThelpDialog::Ok();
  if (forme_changer != nullptr && bool_un_essaie) forme_changer->Image_changee();
  MainWindow_selection_changer();
}

void TDial_Change_couleur_par_une_autre::Cancel() {
  if (bool_un_essaie && forme_changer != nullptr && une_image_backup) {
    forme_changer->BitMap->Assign(une_image_backup.get());
    forme_changer->nom_de_l_image = nom_de_l_image;
    Repeindre_l_image();
    // The slider steps recorded meanwhile end on a picture now gone: the
    // picture given back is recorded over them, so that the undo list's
    // last state is the drawing's.
    if (etapes_des_curseurs > 0) Noter_l_etape(kUndoCurseur);
  }
  ThelpDialog::Cancel();
}

bool Change_couleur_par_une_autre() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  Tforme_TBitMap* b = Image_selectionnee();
  if (w == nullptr || b == nullptr) return false;
  // The dialog and its copies live on the stack and go when the function returns. False covers a
  // cancelled dialog as well as a missing picture.
  TDial_Change_couleur_par_une_autre d(w->Objet_fenetre(), b);
  return d.Execdialog(w->Poignee()) == IDOK;
}
