// The resize, graduation and angle dialogs.
#include "dialogs/petits_dialogues_dessin.h"

#include <cmath>  // lrint: halves to even
#include <cstdio>
#include <strings.h>  // strcasecmp
#include <memory>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "foundation/boite_de_message.h"
#include "foundation/disque_window_handle.h"
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "foundation/uregedit.h"
#include "foundation/wutil_fonts.h"      // MakeDefaultFont
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/couleurs_de_cotation.h"  // the angle colours
#include "model/document_de_la_fenetre.h"  // Disque_window_dessin
#include "model/font_ob2.h"              // elementlist: Ajouter_des_graduations
#include "model/graduations_state.h"     // couleurs_de_graduation
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"         // ppr.Rec_indiquer_angle
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"       // GetTickCount
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/controls.h"       // CB_ messages
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/images_commandes.h"  // image_exacte

namespace {

constexpr UINT WM_SELECTION_CHANGEE = 0x0400 + 58;
constexpr std::int32_t kChaineResolution = 1590;  // "Résolution proportionelle "

void message(HWND owner, std::uint16_t id) {
  // Without an installed message hook the call does nothing, so callers need no test of their own.
  if (boite_de_message != nullptr) boite_de_message(owner, id, 0x30);
}

// Takes elements whose exact class is `Tforme_dessin`; the `typeid` test leaves out derived
// classes, which a `dynamic_cast` would let in. The result is a separate list in selection order,
// so a caller can add elements to the layer while walking it.
std::vector<Tforme_dessin*> chemins_selectionnes(TCalque& calque) {
  std::vector<Tforme_dessin*> v;
  for (std::int32_t i = 0; i < calque.count_sel(); ++i)
    if (TForme* f = calque.formindex(i); f != nullptr && typeid(*f) == typeid(Tforme_dessin))
      v.push_back(static_cast<Tforme_dessin*>(f));
  return v;
}

template <class T>
T* enfant(TWinbase* d, std::int32_t id) {
  for (int i = 0; i < d->childlist->Count(); ++i)
    if (auto* c = dynamic_cast<T*>(d->childlist->Items(i)); c != nullptr && c->identifiant == id) return c;
  return nullptr;
}

}  // namespace

// ---- resize ---------------------------------------------------------------------------------

std::int32_t Tdial_resize::Hauteur_proportionnelle(std::int32_t W, std::int32_t H, std::int32_t largeur) {
  // The product is formed in double, so large sizes do not overflow 32 bits. A 640 x 480 picture
  // at width 100 gives 75; an exact half goes to the even number, so 2 x 1 at width 5 gives 2.5,
  // hence 2. A width of zero or less has no ratio and the value is handed back unchanged.
  return W > 0 ? std::int32_t(std::lrint(double(H) * largeur / W)) : largeur;
}

std::int32_t Tdial_resize::Largeur_proportionnelle(std::int32_t W, std::int32_t H, std::int32_t hauteur) {
  // The mirror of the function above: 640 x 480 at height 120 gives width 160. Because each
  // direction rounds, going there and back need not return the starting value.
  return H > 0 ? std::int32_t(std::lrint(double(W) * hauteur / H)) : hauteur;
}

Tdial_resize::Tdial_resize(TWinbase* owner, Tforme_TBitMap* image) : ThelpDialog(owner, 2017, 0), mon_bitmap(image) {
  x = new TNumEdit(this, 100, 4, 1, 9999, 6138);
  y = new TNumEdit(this, 101, 4, 1, 9999, 6138);
  proportionnelle = new Tcheckbox(this, 200, 0);
  Tstatic::create_identifiant(this, 700);
  Tstatic::create_identifiant(this, 701);
}

// Without an image both sizes read 1, which keeps the ratio defined for the two proportion
// functions.
std::int32_t Tdial_resize::W() const { return mon_bitmap != nullptr ? mon_bitmap->BitMap->Width() : 1; }
std::int32_t Tdial_resize::H() const { return mon_bitmap != nullptr ? mon_bitmap->BitMap->Height() : 1; }

// Writes a field with its change notice switched off. Otherwise, in proportional mode, setting the
// height would bring `WMnum_edit_change` back to rewrite the width the user is typing, and so on.
// The notice is on afterwards, whatever it was before, so the first calls in `Setupwindow` also
// arm both fields.
void Tdial_resize::poser(TNumEdit* e, std::int32_t v) {
  e->Enable_Previent_ton_Parent(false);
  e->Set_num_value(v, false, 0);
  e->Enable_Previent_ton_Parent(true);
}

void Tdial_resize::Setupwindow() {
  ThelpDialog::Setupwindow();
  poser(x, W());
  poser(y, H());
  old = TPoint{W(), W()};
  // Timer 100 polls the fields for edits that sent no notice; `WMtimer` tests this same number and
  // `wmdestroy` stops it.
  Set_Timer(100, 100);
  proportionnelle->SetCheck(RegGetPrivateProfileInt("Config Tool", "Redimensionment proportionelle", 0) == 1 ? -1 : 0);
}

void Tdial_resize::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if ((msg.WParam & 0xFFFF) == 200) {
    poser(y, Hauteur_proportionnelle(W(), H(), x->Get_num_value()));
    old = TPoint{x->Get_num_value(), y->Get_num_value()};
  }
}

void Tdial_resize::WMnum_edit_change(TMessage& msg) {
  // The field that changed leads and the other follows: 100 is the width, 101 the height. With the
  // box unchecked neither is touched.
  if (!proportionnelle->GetCheck()) return;
  if (std::int32_t(msg.WParam) == 100)
    poser(y, Hauteur_proportionnelle(W(), H(), x->Get_num_value()));
  else if (std::int32_t(msg.WParam) == 101)
    poser(x, Largeur_proportionnelle(W(), H(), y->Get_num_value()));
  old = TPoint{x->Get_num_value(), y->Get_num_value()};
}

void Tdial_resize::WMtimer(TMessage& msg) {
  if (msg.WParam != 100) return;
  // A value typed without notification: in proportion, the width leads.
  // Without the proportion the two values stay as typed.
  if (proportionnelle->GetCheck() && x->Get_num_value() != old.x)
    poser(y, Hauteur_proportionnelle(W(), H(), x->Get_num_value()));
  // Recorded after the height was written, so the next tick compares with what the fields now show
  // and does not recompute for the same value.
  old = TPoint{x->Get_num_value(), y->Get_num_value()};
}

void Tdial_resize::wmdestroy(TMessage& msg) {
  // The timer is stopped before the base class tears the window down.
  Kill_timer(100);
  ThelpDialog::wmdestroy(msg);
}

bool Redimensionner_l_image(Tforme_TBitMap& image, std::int32_t largeur, std::int32_t hauteur) {
  // Zero and negative sizes are refused here as well, before the picture, the window or the undo
  // list is touched.
  if (largeur <= 1 || hauteur <= 1) return false;
  const DWORD debut = GetTickCount();
  TFastBitmap2 source;
  // Works from a copy, so the element keeps its picture until the new one is complete.
  source.Copy(image.BitMap.get());
  const std::int32_t W = source.W, H = source.H;
  TFastBitmap2 cible;
  cible.Creer(largeur, hauteur);
  for (std::int32_t j = 0; j < hauteur; ++j)
    for (std::int32_t i = 0; i < largeur; ++i) {
      // Each target pixel looks up its source by rounding, halves to even. From width 4 to width
      // 8, column 5 reads 2.5, hence source column 2, while column 7 reads 3.5, hence 4, which is
      // past the last column 3 and takes the white of the test below.
      const std::int32_t sx = std::int32_t(std::lrint(double(i) * W / largeur));
      const std::int32_t sy = std::int32_t(std::lrint(double(j) * H / hauteur));
      cible.SetPixel(i, j, sx < W && sy < H ? source.GetPixel(sx, sy) : 0xFFFFFF);
    }
  // Ownership of the new bitmap moves to the element. `cible.Bmp` is cleared so that `cible` no
  // longer refers to it when it goes out of scope at the end of the function.
  std::unique_ptr<TBitmap> resultat(cible.Bmp);
  cible.Bmp = nullptr;
  image.BitMap = std::move(resultat);
  image.Image_changee();
  wmain_MainWindow_invalidate();
  // Posted rather than sent, so the drawing window handles it from its message queue and this
  // function does not wait for it.
  if (HWND d = Disque_window_handle()) PostMessageA(d, WM_SELECTION_CHANGEE, 0, 0);
  if (tcol_plan* dessin = Disque_window_dessin())
    dessin->Annul_Action_avec_une_chaine_et_un_temps(kChaineResolution, GetTickCount() - debut, TK_Afficher_le_temps);
  return true;
}

void Tdial_resize::Ok() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (mon_bitmap != nullptr) Redimensionner_l_image(*mon_bitmap, x->Get_num_value(), y->Get_num_value());
  // The proportion choice is remembered on OK, even when the resize itself was refused;
  // `Setupwindow` reads it back from the same key.
  RegWritePrivateProfileInt("Config Tool", "Redimensionment proportionelle", proportionnelle->GetCheck() ? 1 : 0);
  SetCursor(avant);
}

void menu_boite_magique_resize_the_picture(TWinbase* fenetre) {
  TCalque* calque = MainWindow_calque_actif();
  TForme* f = calque != nullptr ? calque->last_selection() : nullptr;
  Tforme_TBitMap* image = image_exacte(f);
  if (image == nullptr) return;
  // The dialog lives on the stack and keeps a bare pointer to the image, so the element has to
  // outlive the modal run.
  Tdial_resize d(fenetre, image);
  d.Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr);
}

// ---- graduations ---------------------------------------------------------------------------------

COLORREF Tcolor_des_graduations::get_color() { return couleurs_de_graduation.graduation; }
// Both colours are read from the shared `couleurs_de_graduation` at each call, so a choice stored
// by `WMSet_Painture_Control` is what the button gets next time.
COLORREF Tcolor_des_intertices::get_color() { return couleurs_de_graduation.interstice; }

// Everything from index `depuis` to the end is taken to be earlier ticks, so the caller must have
// noted the count before the first run and nothing else may append to the layer in between. The
// removal goes from the end down, so the indexes still to visit do not shift.
void Graduer_la_selection(TCalque& calque, std::int32_t depuis, std::int32_t intervalles, std::int32_t longueur,
                          std::int32_t sous_intervalles, std::int32_t longueur_sous) {
  // The ticks of the last computation go first: values changed many times
  // never pile ticks up.
  for (std::int32_t i = calque.count() - 1; i >= depuis; --i) calque.atfree(i);
  // The selected paths are listed before the first tick is added, so the loop does not depend on
  // how the layer changes under it. Lengths arrive in tenths of a millimetre: 50 means 5 mm.
  for (Tforme_dessin* p : chemins_selectionnes(calque))
    p->elements->Ajouter_des_graduations(p->x, p->y, &calque, intervalles, _10mm_to_log_pouce(longueur),
                                         sous_intervalles, _10mm_to_log_pouce(longueur_sous));
}

// `count_before` is taken at construction, before the dialog has drawn a tick. It is the boundary
// `Graduer_la_selection` deletes back to, so it must not be refreshed while the dialog is open.
TAjouter_des_graduations::TAjouter_des_graduations(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 1904, 0), un_plan_de_dessin(calque), count_before(calque != nullptr ? calque->count() : 0) {
  Int_nombre_des_intervales = new TNumEdit_plus_moins(this, 1000, 3, 1, 100, 0);
  Int_Longeur_des_graduations = new TNumEdit_plus_moins(this, 1001, 3, 0, 100, 0);
  Int_nombre_des_intertices = new TNumEdit_plus_moins(this, 1002, 3, 0, 20, 0);
  Int_Longeur_des_intertices = new TNumEdit_plus_moins(this, 1003, 3, 0, 100, 0);
  couleur_des_graduations = new Tcolor_des_graduations(this, 1005, 6036);
  couleur_des_intertices = new Tcolor_des_intertices(this, 1004, 6036);
  for (std::int32_t s = 10; s <= 15; ++s) Tstatic::create_identifiant(this, s);
}

void TAjouter_des_graduations::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The starting values go in while the change notices are still off; the ticks are then computed
  // by the single call at the end instead of once per field. The main ticks start at 50, that is 5
  // mm, with no subdivisions.
  Int_nombre_des_intervales->Set_num_value(10, false, 0);
  Int_Longeur_des_graduations->Set_num_value(50, false, 0);
  Int_nombre_des_intertices->Set_num_value(0, false, 0);
  Int_Longeur_des_intertices->Set_num_value(10, false, 0);
  for (TNumEdit* e : {static_cast<TNumEdit*>(Int_nombre_des_intervales), static_cast<TNumEdit*>(Int_Longeur_des_graduations),
                      static_cast<TNumEdit*>(Int_nombre_des_intertices), static_cast<TNumEdit*>(Int_Longeur_des_intertices)})
    e->Enable_Previent_ton_Parent(true);
  // Timer 100 looks every 333 ms for values that changed without a notice.
  Set_Timer(100, 333);
  do_the_computarer();
}

void TAjouter_des_graduations::do_the_computarer() {
  if (un_plan_de_dessin == nullptr) return;
  // The values are remembered before they are used, so `WMtimer` finds no difference until a field
  // really changes. The initial -1 lies outside the range of all four fields.
  before_Int_nombre_des_intervales = Int_nombre_des_intervales->Get_num_value();
  before_Int_Longeur_des_graduations = Int_Longeur_des_graduations->Get_num_value();
  before_Int_nombre_des_intertices = Int_nombre_des_intertices->Get_num_value();
  before_Int_Longeur_des_intertices = Int_Longeur_des_intertices->Get_num_value();
  Graduer_la_selection(*un_plan_de_dessin, count_before, before_Int_nombre_des_intervales,
                       before_Int_Longeur_des_graduations, before_Int_nombre_des_intertices,
                       before_Int_Longeur_des_intertices);
  if (un_plan_de_dessin->count() <= count_before) return;
  TServices_de_la_fenetre* w = Disque_window_services();
  if (w == nullptr) {
    wmain_MainWindow_invalidate();
    return;
  }
  // The ticks are seen at once, without the cursor, here and on the
  // second-screen view.
  const bool curseur = w->Bool_show_cursor_when_redraw;
  // `UpdateWindow` paints before it returns, so the cursor flag is down exactly while the ticks
  // are drawn. Left to the queued paint, the drawing would happen after the flag had been put
  // back.
  w->Bool_show_cursor_when_redraw = false;
  w->Invalidate();
  if (w->Poignee() != nullptr) UpdateWindow(w->Poignee());
  w->Bool_show_cursor_when_redraw = curseur;
  if (w->une_fenetre_supplementaire != nullptr) w->Invalide_une_fenetre_supplementaire(-1);
}

void TAjouter_des_graduations::WMnum_edit_change(TMessage&) { do_the_computarer(); }

void TAjouter_des_graduations::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  // A null handle gives id 0, which matches neither button, so nothing is stored or recomputed.
  // For 1005 and 1004 the shared colour is set first, so the ticks are rebuilt after the new
  // choice is in place.
  const std::int32_t id = b != nullptr ? GetDlgCtrlID(b) : 0;
  if (id == 1005) couleurs_de_graduation.graduation = COLORREF(msg.LParam);
  if (id == 1004) couleurs_de_graduation.interstice = COLORREF(msg.LParam);
  if (id == 1004 || id == 1005) do_the_computarer();
}

void TAjouter_des_graduations::WMtimer(TMessage& msg) {
  if (msg.WParam != 100) return;
  // One difference is enough to rebuild all the ticks; `do_the_computarer` then records the new
  // values, which quiets the following ticks of the timer.
  if (Int_nombre_des_intervales->Get_num_value() != before_Int_nombre_des_intervales ||
      Int_Longeur_des_graduations->Get_num_value() != before_Int_Longeur_des_graduations ||
      Int_nombre_des_intertices->Get_num_value() != before_Int_nombre_des_intertices ||
      Int_Longeur_des_intertices->Get_num_value() != before_Int_Longeur_des_intertices)
    do_the_computarer();
}

void TAjouter_des_graduations::wmdestroy(TMessage& msg) {
  Kill_timer(100);
  ThelpDialog::wmdestroy(msg);
}

void Ouvrir_les_graduations(TWinbase* fenetre) {
  TCalque* calque = MainWindow_calque_actif();
  HWND h = fenetre != nullptr ? fenetre->hwindow : nullptr;
  // Uses the same filter as `Graduer_la_selection`, so the dialog does not open on a selection in
  // which that function would find no path to graduate.
  if (calque == nullptr || chemins_selectionnes(*calque).empty()) {
    message(h, 8917);
    return;
  }
  TAjouter_des_graduations d(fenetre, calque);
  d.Execdialog(h);
}

// ---- angles ----------------------------------------------------------------------------------

COLORREF Tcolor_angle::get_color() { return couleurs_de_cotation.cotation; }
COLORREF Tcolor_texte_angle::get_color() { return couleurs_de_cotation.texte; }

namespace {
// Font enumeration callback: `data` carries the address of the vector to fill, which must live
// until the enumeration ends. Returning 1 asks for the next font, also after one that was skipped.
int garder_les_true_types(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  if (lf != nullptr && (genre & TRUETYPE_FONTTYPE) != 0)
    reinterpret_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
  return 1;
}
}  // namespace

// Only the radio buttons, edits, colour buttons and statics get objects here. The font list 300,
// the preview 400 and the size list 500 are reached by their ids through `GetDlgItem`, and 900 is
// the command that means Apply.
TDial_select_angle::TDial_select_angle(TWinbase* owner) : ThelpDialog(owner, 1636, 1137) {
  // The units carry their hints and keep their states themselves.
  radio_degre = new Tradiobutton(this, 100, 6198);
  radio_grade = new Tradiobutton(this, 101, 6199);
  radio_radian = new Tradiobutton(this, 102, 6427);
  edit_distance = new TNumEdit(this, 200, 4, 1, 1000, 6200);
  edit_angle_fleche = new TNumEdit(this, 201, 3, 0, 360, 0);
  couleur_angle = new Tcolor_angle(this, 600, 6036);
  couleur_texte_angle = new Tcolor_texte_angle(this, 700, 6036);
  for (std::int32_t s = 50; s <= 55; ++s) Tstatic::create_identifiant(this, s);
}

void TDial_select_angle::Setupwindow() {
  ThelpDialog::Setupwindow();
  const TRec_indiquer_angle& r = ppr.Rec_indiquer_angle;
  HDC dc = GetDC(hwindow);
  // With a null face name the enumeration gives one entry per typeface. The list must be complete
  // before the combo box is filled from it below.
  EnumFontsA(dc, nullptr, garder_les_true_types, LPARAM(&metalist_typographie_des_angulaires));
  ReleaseDC(hwindow, dc);
  HWND fontes = GetDlgItem(hwindow, 300), tailles = GetDlgItem(hwindow, 500);
  char cle[64] = {0};
  RegGetPrivateProfileString("Zizire N°15", "angle_font", "arial", cle, sizeof cle);
  std::int32_t choisie = -1;
  // Strings are added in list order, so a combo index is also an index into
  // `metalist_typographie_des_angulaires`; `Fonte_choisie` and `WMDRAWITEM` rely on this, and a
  // combo that sorted its strings would break it. The stored name is matched without regard to
  // case and the first match is kept.
  for (std::size_t i = 0; i < metalist_typographie_des_angulaires.size(); ++i) {
    SendMessageA(fontes, CB_ADDSTRING, 0, LPARAM(metalist_typographie_des_angulaires[i].c_str()));
    if (choisie < 0 && strcasecmp(metalist_typographie_des_angulaires[i].c_str(), cle) == 0) choisie = std::int32_t(i);
  }
  // When the stored font is not installed `choisie` is still -1, and the first font of the list is
  // selected.
  SendMessageA(fontes, CB_SETCURSEL, WPARAM(std::max(choisie, 0)), 0);
  // Sizes 3 to 128 make 126 entries, so the index is the size less 3.
  for (std::int32_t t = 3; t <= 128; ++t) SendMessageA(tailles, CB_ADDSTRING, 0, LPARAM(std::to_string(t).c_str()));
  // A height of 24 selects index 21. Heights outside the list go to its nearest end: -16 gives
  // -19, clamped to 0, the entry "3".
  SendMessageA(tailles, CB_SETCURSEL, WPARAM(std::clamp<LONG>(r.logfont.lfHeight - 3, 0, 125)), 0);
  // The unit buttons are the program's own: they keep their state in
  // themselves, the button windows never show it.
  radio_degre->SetCheck(r.bool_degres != 0 ? -1 : 0);
  radio_grade->SetCheck(r.bool_grades != 0 ? -1 : 0);
  radio_radian->SetCheck(r.bool_radian != 0 ? -1 : 0);
  edit_distance->Set_num_value(r.distance_angle, false, 0);
  edit_angle_fleche->Set_num_value(r.angle_fleche, false, 0);
  edit_distance->Enable_Previent_ton_Parent(true);
  edit_angle_fleche->Enable_Previent_ton_Parent(true);
  int_size_typographie = 24;
  // Apply is queued, so it runs after the set-up has finished with every control filled. The
  // selected paths therefore take the current settings as soon as the dialog opens.
  PostMessageA(hwindow, WM_COMMAND, 900, 0);
}

std::string TDial_select_angle::Fonte_choisie() {
  // CB_GETCURSEL answers -1 when nothing is selected; that and an index past the list both give
  // the empty name.
  const LRESULT i = SendMessageA(GetDlgItem(hwindow, 300), CB_GETCURSEL, 0, 0);
  if (i < 0 || std::size_t(i) >= metalist_typographie_des_angulaires.size()) return {};
  return metalist_typographie_des_angulaires[std::size_t(i)];
}

// The record is completed first and the paths are updated after it, because they take their
// settings from it. Without an active layer the record and the preview are still brought up to
// date.
void TDial_select_angle::Appliquer() {
  TRec_indiquer_angle& r = ppr.Rec_indiquer_angle;
  r.bool_degres = radio_degre->GetCheck() ? -1 : 0;
  r.bool_grades = radio_grade->GetCheck() ? -1 : 0;
  r.bool_radian = radio_radian->GetCheck() ? -1 : 0;
  r.distance_angle = edit_distance->Get_num_value();
  r.angle_fleche = edit_angle_fleche->Get_num_value();
  const LRESULT t = SendMessageA(GetDlgItem(hwindow, 500), CB_GETCURSEL, 0, 0);
  if (t >= 0) {
    int_size_typographie = std::int32_t(t);
    // The reverse of the set-up: index 21 gives height 24. With no size selected the former height
    // stays.
    r.logfont.lfHeight = LONG(t + 3);
  }
  const std::string f = Fonte_choisie();
  // Without a selected font the former face name is kept. `snprintf` cuts a name too long for the
  // fixed array and still ends it with a zero.
  if (!f.empty()) std::snprintf(r.logfont.lfFaceName, sizeof r.logfont.lfFaceName, "%s", f.c_str());
  TCalque* calque = MainWindow_calque_actif();
  bool change = false;
  if (calque != nullptr)
    for (Tforme_dessin* p : chemins_selectionnes(*calque)) {
      // Each path first takes the settings from the record, then shows its angles with them; the
      // other order would show the old settings.
      p->get_indiquer_angle();
      p->Afficher_l_angle_de_chaque_segment();
      change = true;
    }
  if (change) wmain_MainWindow_invalidate();
  InvalidateRect(GetDlgItem(hwindow, 400), nullptr, TRUE);
}

void TDial_select_angle::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  const std::int32_t notification = std::int32_t((msg.WParam >> 16) & 0xFFFF);
  // A distance or an arrow angle typed is a numeric change, as one made
  // with the wheel: it posts Apply (the set-up's own writes come before the
  // edits tell their changes).
  if (notification == EN_CHANGE) {
    // Only the two numeric edits count here, and only once their notices are enabled, so the
    // values written by `Setupwindow` do not post Apply. Other EN_CHANGE notifications end at the
    // return below.
    if (TNumEdit* e = id == 200 ? edit_distance : id == 201 ? edit_angle_fleche : nullptr;
        e != nullptr && e->bool_Enable_Previent_ton_Parent && !e->Ecrit_avec_avis())
      PostMessageA(hwindow, WM_COMMAND, 900, 0);
    return;
  }
  if (id == 100 || id == 101 || id == 102 || id == 400 || id == 900) Appliquer();
  // A combo box also sends notifications for opening, closing and focus; only a changed selection
  // applies.
  if ((id == 500 || id == 300) && notification == CBN_SELCHANGE) Appliquer();
}

// Takes the same queued route as typing, so `Appliquer` runs once the edit has finished handling
// its own change.
void TDial_select_angle::WMnum_edit_change(TMessage&) { PostMessageA(hwindow, WM_COMMAND, 900, 0); }

void TDial_select_angle::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  const std::int32_t id = b != nullptr ? GetDlgCtrlID(b) : 0;
  if (id == 600) couleurs_de_cotation.cotation = COLORREF(msg.LParam);
  if (id == 700) couleurs_de_cotation.texte = COLORREF(msg.LParam);
  // The test matters: `InvalidateRect` with a null window handle would repaint every window on the
  // screen.
  if (b != nullptr) InvalidateRect(b, nullptr, TRUE);
  PostMessageA(hwindow, WM_COMMAND, 900, 0);
}

void TDial_select_angle::WMMEASUREITEM(TMessage& msg) {
  // The row height 24 goes with the 24 given to `MakeDefaultFont` in `WMDRAWITEM`; change the two
  // together.
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam); m != nullptr && m->CtlID == 300) m->itemHeight = 24;
  msg.Result = 1;
}

// Draws the frame, a sample in the chosen font at the top left and the size at the bottom right.
// Each pen or font is taken out of the device context before it is deleted, since GDI does not
// delete an object that is still selected.
void TDial_select_angle::Peindre_l_apercu(HDC dc, const RECT& r) {
  HPEN p = CreatePen(PS_SOLID, 2, RGB(0, 0, 192));
  HGDIOBJ ap = SelectObject(dc, p);
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(p);
  LOGFONTA lf{};
  MakeDefaultFont(lf, 30);
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", Fonte_choisie().c_str());
  HFONT f = CreateFontIndirectA(&lf);
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFF0000);
  std::string t = "12345\xC2\xB0";
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  // The sample loses characters until it fits, leaving 4 pixels on each side: with `r.right` at
  // 100 it may be 92 wide. It is measured again after the first cut because the second test needs
  // the new width. The shortest form is drawn even if it is still too wide.
  if (s.cx > r.right - 8) t = "12345";
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  if (s.cx > r.right - 8) t = "1234";
  TextOutA(dc, 4, 4, t.c_str(), int(t.size()));
  SelectObject(dc, af);
  DeleteObject(f);
  LOGFONTA ln{};
  Make_Arial_Narrow(ln, 15);
  HFONT fn = CreateFontIndirectA(&ln);
  // The return value is not needed: `af` still holds the font the context had at the start, and it
  // is put back before `fn` is deleted.
  SelectObject(dc, fn);
  // A COLORREF holds blue in the high byte and red in the low one, so this is red and the 0xFF0000
  // above is blue.
  SetTextColor(dc, 0x0000FF);
  const std::string pt = std::to_string(int_size_typographie) + " Pt";
  // Measured again in the narrow font, since `s` still describes the sample; the width and height
  // place the text against the right and bottom edges.
  GetTextExtentPoint32A(dc, pt.c_str(), int(pt.size()), &s);
  TextOutA(dc, r.right - s.cx - 4, r.bottom - s.cy - 2, pt.c_str(), int(pt.size()));
  SelectObject(dc, af);
  DeleteObject(fn);
}

void TDial_select_angle::WMDRAWITEM(TMessage& msg) {
  auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (d == nullptr) return;
  // Serves two controls: the preview, and the rows of the font list, each written in its own
  // typeface. For an empty combo box Windows sends item -1, which as an unsigned number is past
  // the list and draws nothing.
  if (d->CtlID == 400) {
    Peindre_l_apercu(d->hDC, d->rcItem);
  } else if (d->CtlID == 300 && d->itemID < metalist_typographie_des_angulaires.size()) {
    const bool choisi = (d->itemState & ODS_SELECTED) != 0;
    // The selected row gets a cyan ground, the others white; the blue text reads on both.
    HBRUSH b = CreateSolidBrush(choisi ? 0xFFFF00 : 0xFFFFFF);
    FillRect(d->hDC, &d->rcItem, b);
    DeleteObject(b);
    const std::string& nom = metalist_typographie_des_angulaires[d->itemID];
    LOGFONTA lf{};
    MakeDefaultFont(lf, 24);
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", nom.c_str());
    HFONT f = CreateFontIndirectA(&lf);
    HGDIOBJ af = SelectObject(d->hDC, f);
    SetBkMode(d->hDC, TRANSPARENT);
    SetTextColor(d->hDC, 0xFF0000);
    TextOutA(d->hDC, d->rcItem.left + 6, d->rcItem.top, nom.c_str(), int(nom.size()));
    SelectObject(d->hDC, af);
    DeleteObject(f);
    if ((d->itemState & ODS_FOCUS) != 0) {
      // The focus frame is drawn on a copy shrunk by one pixel, so the rectangle Windows supplied
      // is left as it was.
      RECT r = d->rcItem;
      InflateRect(&r, -1, -1);
      DrawFocusRect(d->hDC, &r);
    }
  }
  msg.Result = 1;
}

bool Ouvrir_les_angles(TWinbase* fenetre) {
  HWND h = fenetre != nullptr ? fenetre->hwindow : nullptr;
  TDial_select_angle d(fenetre);
  // Only a result of 1 counts as OK; any other merely skips storing the font here.
  if (d.Execdialog(h) != 1) return false;
  // The name is read from the record, where `Appliquer` put it, because the combo box can no
  // longer be relied on once the modal run is over.
  const std::string f = ppr.Rec_indiquer_angle.logfont.lfFaceName;
  if (!f.empty()) RegWritePrivateProfileString("Zizire N°15", "angle_font", f.c_str());
  return true;
}
