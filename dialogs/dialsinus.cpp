/*
 * Runs the modal dialog that bends one element along a sine wave and draws the same wave in a
 * small preview. The controls exchange their values with `ppr.Rec_sinus`; `Mettre_a_jour` reads
 * them, refreshes the preview, then rebuilds the element from scratch, so successive settings do
 * not add up. Scroll bars, check boxes, OK and the animation timer lead to that one method. Set-up
 * has to copy a bitmap's image before the first rebuild, because the rebuilds and `Cancel` start
 * from that copy.
 */
#include "dialogs/dialsinus.h"

#include <algorithm>
#include <cmath>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/pascal_math.h"  // rnd
#include "foundation/uregedit.h"
#include "foundation/wutil.h"          // GetTickCount
#include "framework/help_pages.h"      // Aide_context
#include "framework/repeindre_d_un_coup.h"
#include "framework/status_line.h"     // Show_time_during_of_operation
#include "io/suivi_de_lecture.h"       // lecture_pour_un_apercu
#include "model/deformation_list.h"
#include "model/deformations.h"        // Sinusoide
#include "model/tforme_textes.h"       // tforme_text
#include "model/tool_defaults.h"       // ppr.Rec_sinus
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/controls.h"     // SB_ENDSCROLL
#include "platform/win/win.h"

namespace {

std::int32_t arrondi(double v) { return rnd(v); }

}  // namespace

// Works in units where the frame measures 1000 along the wave, from -500 to 500, and 1000 /
// rapport across it. A 2000 x 1000 frame gives a ratio of 2, a depth of 500 and a half depth of
// 250. A zero or negative width or height counts as 1, so the divisions hold.
void Bande_de_la_sinusoide(const trec_sinus& r, const TRect& e, T2DPOINT bande[100]) {
  const double rapport =
      double(std::max<std::int32_t>(1, e.right - e.left)) / std::max<std::int32_t>(1, e.bottom - e.top);
  const bool inverse = r.invert_x_y != 0;
  const TRect apercu = inverse ? TRect{0, -500, arrondi(1000 / rapport), 500}
                               : TRect{-500, 0, 500, arrondi(1000 / rapport)};
  T2DPOINT ligne[50];
  // The points advance by 20 from -500, i = 49 giving 460; the last is set to 500 instead of 480,
  // so that the band reaches the end of the preview frame.
  for (std::int32_t i = 1; i <= 50; ++i) {
    const std::int32_t v = i == 50 ? 500 : i * 20 - 520;
    ligne[i - 1] = inverse ? T2DPOINT{0, v} : T2DPOINT{v, 0};
  }
  Sinusoide vague(nullptr, &r, apercu);
  std::int32_t index = 0, total = 0;
  vague.fait(ligne, 50, &index, &total);
  const std::int32_t demi = arrondi(1000 / rapport / 2);
  for (std::int32_t i = 0; i < 50; ++i) {
    bande[i] = ligne[i];
    (inverse ? bande[i].x : bande[i].y) -= demi;
  }
  // The second edge is read backwards, so the 100 points form one closed outline. With a half
  // depth of 250, a bent value of 30 gives -220 on the first edge and 280 here, or 220 when
  // check_pisur2 mirrors it.
  for (std::int32_t i = 0; i < 50; ++i) {
    T2DPOINT p = ligne[49 - i];
    std::int32_t& travers = inverse ? p.x : p.y;
    if (r.check_pisur2) travers = -travers;
    travers += demi;
    bande[50 + i] = p;
  }
}

// ---- the preview button --------------------------------------------------------------

TVisus_sinus::TVisus_sinus(TWinbase* owner, std::int32_t identifiant, const TRect& r)
    : Tbutton(owner, identifiant, 0), rectangle(r) {}

void TVisus_sinus::WMHELP(TMessage&) { Aide_context(6056); }

// Paints into a memory bitmap and copies it in one go, so the chequerboard does not flash up
// without its band.
void TVisus_sinus::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect c;
  GetClientRect(hwindow, &c);
  const std::int32_t W = std::max<std::int32_t>(1, c.right), H = std::max<std::int32_t>(1, c.bottom);
  HDC m = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, W, H);
  HGDIOBJ ancien = SelectObject(m, b);
  // The chequerboard, 6 x 6.
  for (std::int32_t j = 0; j < 6; ++j)
    for (std::int32_t i = 0; i < 6; ++i) {
      // The document preview's own colours while it reads a drawing.
      const COLORREF clair = lecture_pour_un_apercu ? 0xC6CFFC : 0xC0C0C0;
      const COLORREF sombre = lecture_pour_un_apercu ? 0xDFFFFF : 0x606060;
      HBRUSH br = CreateSolidBrush((i + j) % 2 == 0 ? clair : sombre);
      // Neighbouring squares compute their common edge the same way, so rounding leaves no gap: a
      // width of 100 gives 0, 16, 33, 50, 66, 83, 100.
      RECT q{i * W / 6, j * H / 6, (i + 1) * W / 6, (j + 1) * H / 6};
      FillRect(m, &q, br);
      DeleteObject(br);
    }
  T2DPOINT bande[100];
  Bande_de_la_sinusoide(ppr.Rec_sinus, rectangle, bande);
  std::int32_t plus_grand = 0;
  for (const auto& p : bande) plus_grand = std::max({plus_grand, std::abs(p.x), std::abs(p.y)});
  // At least 1000 units fit in the smaller side, plus a tenth as margin; a deeper wave shrinks the
  // drawing. In 110 x 110 pixels the scale is then 0.1, and a point at 500 lands at 105.
  const double etendue = 1.1 * std::max(1000, 2 * plus_grand);
  const double s = std::min(W, H) / etendue;
  POINT pts[100];
  for (int i = 0; i < 100; ++i) pts[i] = POINT{W / 2 + arrondi(bande[i].x * s), H / 2 + arrondi(bande[i].y * s)};
  HBRUSH rouge = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ bp = SelectObject(m, rouge);
  HGDIOBJ pp = SelectObject(m, GetStockObject(NULL_PEN));
  Polygon(m, pts, 100);
  SelectObject(m, pp);
  SelectObject(m, bp);
  DeleteObject(rouge);
  BitBlt(dc, 0, 0, W, H, m, 0, 0, SRCCOPY);
  SelectObject(m, ancien);
  DeleteObject(b);
  DeleteDC(m);
}

// ---- the dialog ---------------------------------------------------------------------------

TsinusDialog::TsinusDialog(TWinbase* owner, TForme* element_, const TRect& rectangle)
    : TaideDialog(owner, "DIALOG_SINUS", 310), element(element_) {
  Bouton_Ok_Annul_aide(this);
  new TscrollBar(this, 101, 6053);
  new TscrollBar(this, 102, 6054);
  new Tcheckbox(this, 105, 6055);
  new Tcheckbox(this, 106, 0);
  new Tcheckbox(this, 107, 0);
  new Tcheckbox(this, 108, 0);
  visus_ = new TVisus_sinus(this, 200, rectangle);
  TransferBuffer = &ppr.Rec_sinus;
}

TsinusDialog::~TsinusDialog() {
  if (anime && hwindow != nullptr) KillTimer(hwindow, kTimer);
}

void TsinusDialog::Setupwindow() {
  if (auto* bm = dynamic_cast<Tforme_TBitMap*>(element)) {
    copie = std::make_unique<TBitmap>();
    copie->Assign(bm->BitMap.get());
    en_direct = copie->Width() < kLargeurEnDirect;
  } else if (element != nullptr && element->deforme->count() == 1) {
    // Reopened on an element already bent: its own values.
    if (auto* s = dynamic_cast<Sinusoide*>(element->deforme->at_deform(0))) {
      // These values must be in the record before the inherited set-up and the first
      // `Mettre_a_jour` below, which bends the element from what the controls hold.
      ppr.Rec_sinus.scroll_h.Position = s->Rec_sinus.scroll_h.Position;
      ppr.Rec_sinus.scroll_v.Position = s->Rec_sinus.scroll_v.Position;
      ppr.Rec_sinus.check_pisur2 = s->Rec_sinus.check_pisur2;
      ppr.Rec_sinus.invert_x_y = s->Rec_sinus.invert_x_y;
      ppr.Rec_sinus.check_absolue = s->Rec_sinus.check_absolue;
      ppr.Rec_sinus.Check_passage_a_zero = s->Rec_sinus.Check_passage_a_zero;
    }
  }
  TaideDialog::Setupwindow();
  Mettre_a_jour(true, false);
  // Command 0 matches no action here; posted, it reaches the end of `WMCOMMAND` once set-up is
  // over, and boxes 107 and 108 get their enabled state.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  const std::int32_t x = RegGetPrivateProfileInt("Attributs", (GetClassName() + "_x").c_str(), -1);
  const std::int32_t y = RegGetPrivateProfileInt("Attributs", (GetClassName() + "_y").c_str(), -1);
  if (x != -1 && y != -1) {
    TRect r;
    GetWindowRect(hwindow, &r);
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    // A saved place is used when the whole dialog fits the main screen: 300 wide at x = 1800, it
    // would end at 2100 on a 1920 pixel screen and is left where it is.
    if (x >= 0 && y >= 0 && x + w <= GetSystemMetrics(SM_CXSCREEN) && y + h <= GetSystemMetrics(SM_CYSCREEN))
      SetWindowPos(hwindow, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  // Set last, so that the moves made during set-up, the one above included, are not written back
  // by `wmmove`.
  place_gardee = true;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TsinusDialog::Mettre_a_jour(bool appliquer, bool final) {
  if (hwindow == nullptr) return;
  TransferData(TDirT_GetData);
  visus_->Redraw(-1);
  if (auto* bm = dynamic_cast<Tforme_TBitMap*>(element)) {
    if (appliquer && copie != nullptr) {
      const std::int32_t debut = wutil::GetTickCount();
      // Starting again from the copy keeps the effect from piling up on an image already bent.
      bm->BitMap->Assign(copie.get());
      bm->do_sinusoide_inverse(hwindow, ppr.Rec_sinus, final);
      Unit_status::Show_time_during_of_operation(debut, 1);
    }
  } else if (element != nullptr) {
    if (auto* t = dynamic_cast<tforme_text*>(element)) t->af.raf.index = 0;
    // The list is emptied first, so the element carries a single wave however often this runs.
    // `appliquer` plays no part for a vector element.
    element->deforme->FreeAll();
    element->deforme->insert(new Sinusoide(element, &ppr.Rec_sinus, visus_->rectangle));
    element->calcul();
  }
  Repeindre_le_dessin_d_un_coup();
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TsinusDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // OK rebuilds before the inherited handler, which may close the window: the controls must still
  // be there to be read.
  if (id == IDOK) Mettre_a_jour(true, true);
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  if (id != 0) Afficher_le_nom_des_libeler_dans_les_status(id);
  if (id >= 105 && id <= 108) Mettre_a_jour(true, false);
  if (id == 1000) {
    anime = !anime;
    if (anime)
      SetTimer(hwindow, kTimer, 50, nullptr);
    else
      KillTimer(hwindow, kTimer);
    SetWindowTextA(GetDlgItem(hwindow, 1000), anime ? "Stop" : "Animation");
  }
  // Box 107 is available while 105 is unticked, and 108 while 107 is ticked.
  const bool symetrie = Case_cochee(this, 105);
  const bool absolue = Case_cochee(this, 107);
  EnableWindow(GetDlgItem(hwindow, 108), absolue ? TRUE : FALSE);
  EnableWindow(GetDlgItem(hwindow, 107), symetrie ? FALSE : TRUE);
}

void TsinusDialog::WMHSCROLL(TMessage& msg) {
  TaideDialog::WMHSCROLL(msg);
  // For a wide bitmap `appliquer` stays false during the drag: record and preview follow the
  // thumb, the image waits for SB_ENDSCROLL.
  Mettre_a_jour(en_direct || LOWORD(msg.WParam) == SB_ENDSCROLL, false);
}

void TsinusDialog::WMVSCROLL(TMessage& msg) {
  TaideDialog::WMVSCROLL(msg);
  Mettre_a_jour(en_direct || LOWORD(msg.WParam) == SB_ENDSCROLL, false);
}

void TsinusDialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer || hwindow == nullptr) return;
  TransferData(TDirT_GetData);
  // From 50 the position goes down to 40, up to 60 and down again; from 60 back to 60 takes 40
  // ticks, about two seconds at 50 ms. A start outside the range drifts back into it step by step.
  std::int32_t& p = ppr.Rec_sinus.scroll_v.Position;
  if (descendre) {
    --p;
    if (p <= 40) descendre = false;
  } else {
    ++p;
    if (p >= 60) descendre = true;
  }
  TransferData(TDirT_SetData);
  // Posted as the end of a scroll, the step goes through `WMVSCROLL` and rebuilds even a bitmap
  // too wide to follow the thumb.
  PostMessageA(hwindow, WM_VSCROLL, SB_ENDSCROLL, LPARAM(GetDlgItem(hwindow, 102)));
}

void TsinusDialog::wmmove(TMessage& msg) {
  TaideDialog::wmmove(msg);
  if (!place_gardee || hwindow == nullptr) return;
  TRect r;
  GetWindowRect(hwindow, &r);
  RegWritePrivateProfileInt("Attributs", (GetClassName() + "_x").c_str(), r.left);
  RegWritePrivateProfileInt("Attributs", (GetClassName() + "_y").c_str(), r.top);
}

void TsinusDialog::Cancel() {
  if (auto* bm = dynamic_cast<Tforme_TBitMap*>(element)) {
    // The copy from set-up is the way back for a bitmap, whose own image each rebuild overwrites.
    if (copie != nullptr) bm->BitMap->Assign(copie.get());
  } else if (element != nullptr) {
    element->deforme->FreeAll();
    element->calcul();
  }
  Repeindre_le_dessin_d_un_coup();
}

// With a null element the dialog still runs, but its settings reach just the record and the
// preview.
std::int32_t Executer_TsinusDialog(TWinbase* owner, const TRect& rectangle, TForme* element) {
  TsinusDialog d(owner, element, rectangle);
  return std::int32_t(d.Execdialog(owner != nullptr ? owner->hwindow : nullptr));
}
