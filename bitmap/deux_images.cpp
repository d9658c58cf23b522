// The combining and inlay dialogs of two bitmap shapes.
#include "bitmap/deux_images.h"

#include <algorithm>  // min, max
#include <string>

#include "bitmap/forme_bitmap.h"
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_fast_bitmap.h"
#include "foundation/wutil.h"          // wutil::GetTickCount
#include "foundation/wutil_system.h"   // bip
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "framework/wcontrol.h"        // Tcheckbox, Tradiobutton, Tstatic, TscrollBar
#include "model/calque.h"              // TCalque
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"          // SetCursor, PostMessageA
#include "bitmap/curseur_au_dessin.h"    // the drawing window's cursor switch
#include "model/guides_services.h"           // rafraichir_la_fenetre_principale
#include "framework/status_line.h"     // Show_time_during_of_operation

Treglage_deux_images reglage_deux_images;

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;

// Null for a null shape and for a shape that is not a bitmap, so callers test one pointer for both
// cases.
Tforme_TBitMap* image_de(TForme* f) { return dynamic_cast<Tforme_TBitMap*>(f); }

TRect union_des_cadres(const TRect& a, const TRect& b) {
  return TRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

// Repaints the drawing at once without drawing the cursor over it.
void repeindre_sans_curseur() {
  // The switch may be absent (null). Its former value is put back after the repaint, so a cursor
  // that was already off stays off.
  bool* drapeau = curseur_au_dessin();
  const bool avant = drapeau && *drapeau;
  if (drapeau) *drapeau = false;
  rafraichir_la_fenetre_principale();
  if (drapeau) *drapeau = avant;
}

// The colour of image f at document point p; white outside its frame or
// its pixels.
COLORREF au_point(Tforme_TBitMap* f, const TFastBitmap2& pixels, std::int32_t px, std::int32_t py) {
  const TRect& r = f->rect;
  // The right and bottom edges are exclusive. Passing this test also proves the frame is neither
  // empty nor reversed, so the divisions below cannot be by zero.
  if (pixels.Scan0 == nullptr || px < r.left || px >= r.right || py < r.top || py >= r.bottom) return kBlanc;
  const double u = double(px - r.left) / (r.right - r.left) * pixels.W;
  const double v = double(py - r.top) / (r.bottom - r.top) * pixels.H;
  // Rounding can reach the size itself: in an image 100 pixels wide, u = 99.6 gives 100, one past
  // the last column, hence the test that follows.
  const std::int32_t iu = rnd(u), iv = rnd(v);
  if (iu >= pixels.W || iv >= pixels.H) return kBlanc;
  return pixels.GetPixel(iu, iv);
}

}  // namespace

// Walks the result's pixels, turns each into a document point of the frame and mixes what the two
// images show there. The images may differ in size and place, since au_point maps the point into
// each one's own pixels.
void Combiner_les_pixels(Tforme_TBitMap* a, Tforme_TBitMap* b, TFastBitmap2& r, const TRect& cadre, double t) {
  if (r.Scan0 == nullptr) return;
  TFastBitmap2 pa, pb;
  pa.Copy(a->BitMap.get());
  pb.Copy(b->BitMap.get());
  const std::int32_t W = r.W, H = r.H;
  // A result one pixel wide or high samples the frame's first column or row.
  const double sx = W > 1 ? double(cadre.right - cadre.left) / (W - 1) : 0.0;
  // Dividing by the size less one puts the first pixel on the frame's near edge and the last on
  // its far edge: 11 pixels over 3000 twips are 300 apart.
  const double sy = H > 1 ? double(cadre.bottom - cadre.top) / (H - 1) : 0.0;
  for (std::int32_t x = 0; x < W; ++x) {
    const std::int32_t px = cadre.left + rnd(x * sx);
    for (std::int32_t y = 0; y < H; ++y) {
      const std::int32_t py = cadre.top + rnd(y * sy);
      const COLORREF ca = au_point(a, pa, px, py), cb = au_point(b, pb, px, py);
      std::int32_t c[3];
      for (int k = 0; k < 3; ++k) {
        const double va = (ca >> (8 * k)) & 0xFF, vb = (cb >> (8 * k)) & 0xFF;
        // With t = 0.3, channel values 200 and 100 give 60 + 70 = 130.
        c[k] = std::clamp(rnd(va * t + vb * (1 - t)), 0, 255);
      }
      r.SetPixel_in_limite(x, y, RGB(c[0], c[1], c[2]));
    }
  }
}

// ---- combining ----------------------------------------------------------------------------------

TTrans_two_image_Dialog::TTrans_two_image_Dialog(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 1775, 1138), col_plan(calque) {
  // The child controls below are created in the order of this record's fields: width, height,
  // rate, check box, scroll bar.
  TransferBuffer = &reglage_deux_images;
  Px = new TNumEdit_plus_moins(this, kIdLargeur, 4, 1, 2000, 0);
  Py = new TNumEdit_plus_moins(this, kIdHauteur, 4, 1, 2000, 0);
  Pt = new TNumEdit_plus_moins(this, kIdTaux, 3, 0, 100, 0);
  for (TNumEdit_plus_moins* e : {Px, Py, Pt}) e->Enable_Previent_ton_Parent(true);
  bool_temp_real = new Tcheckbox(this, kIdTempsReel, 0);
  scoll_bar = new TscrollBar(this, kIdAscenseur, 0);
  TForme* fa = col_plan ? col_plan->first_selection() : nullptr;
  TForme* fb = col_plan ? col_plan->last_selection() : nullptr;
  if (fa && fb) {
    // The height is set from the remembered width so that the result keeps the proportions of the
    // joined frames: 3000 x 1500 twips at width 320 gives 160. A frame of no width would divide by
    // zero and leaves the height as it was.
    const TRect u = union_des_cadres(fa->rect, fb->rect);
    if (u.right != u.left)
      reglage_deux_images.hauteur_obtenue =
          rnd(double(u.bottom - u.top) * reglage_deux_images.largeur_obtenue / (u.right - u.left));
  }
}

void TTrans_two_image_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  scoll_bar->SetRange(0, 100);
  scoll_bar->SetPosition(reglage_deux_images.taux_de_transparence);
  // A command with id 0 matches no case of WMCOMMAND and only brings it to its last line, which
  // shows or hides the scroll bar to suit the check box.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TTrans_two_image_Dialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // Relies on the trial still being the layer's last element, where Combiner_deux_images put it;
  // anything inserted after it would be removed in its place.
  auto retirer_l_essai = [this] {
    if (col_plan && col_plan->count() > 0) col_plan->atfree(col_plan->count() - 1);
  };
  switch (msg.WParam) {
    case IDOK:
      // After a trial the combined shape is already in the layer, and combining again would add a
      // second one.
      if (!bool_deja_essayer) Combiner_deux_images();
      break;
    case IDCANCEL:
      if (bool_deja_essayer) retirer_l_essai();
      bool_deja_essayer = false;
      break;
    case kIdEssayer:
      // Combiner_deux_images reads the settings record and not the controls, so the record is
      // filled first. The former trial goes before the new one comes, which leaves at most one in
      // the layer.
      TransferData(TDirT_GetData);
      if (bool_deja_essayer) retirer_l_essai();
      Combiner_deux_images();
      bool_deja_essayer = true;
      break;
    default:
      break;
  }
  // The base handler has run by now and the window may be gone, so the controls are touched only
  // while there is a handle.
  if (hwindow) scoll_bar->show(bool_temp_real->GetCheck() ? SW_SHOW : SW_HIDE);
}

void TTrans_two_image_Dialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  // The bar and the rate edit mirror each other: scrolling writes the edit here, and
  // WMnum_edit_change moves the bar. The trial takes its rate from the record, so the edit must be
  // up to date before the posted command runs.
  Pt->Set_num_value(scoll_bar->GetPosition(), false, 0);
  PostMessageA(hwindow, WM_COMMAND, kIdEssayer, 0);
}

void TTrans_two_image_Dialog::WMnum_edit_change(TMessage&) {
  // Without the real-time box, typed values wait for the trial button or OK.
  if (!bool_temp_real->GetCheck()) return;
  // Posted, not called: the trial runs once this handler has returned, with the bar already moved.
  PostMessageA(hwindow, WM_COMMAND, kIdEssayer, 0);
  scoll_bar->SetPosition(Pt->Get_num_value());
}

void TTrans_two_image_Dialog::Combiner_deux_images() {
  // In real time the cursor is left alone; otherwise the one in use is kept and put back at the
  // end, even when nothing was combined.
  const bool attente = !bool_temp_real->GetCheck();
  HCURSOR avant = nullptr;
  if (attente) avant = setcursor_wait();
  const double t = reglage_deux_images.taux_de_transparence / 100.0;
  Tforme_TBitMap* a = col_plan ? image_de(col_plan->first_selection()) : nullptr;
  Tforme_TBitMap* b = col_plan ? image_de(col_plan->last_selection()) : nullptr;
  if (a && b) {
    const std::int64_t debut = std::int64_t(wutil::GetTickCount());
    const TRect u = union_des_cadres(a->rect, b->rect);
    auto* r = new TBitmap;
    r->SetPixelFormat(pf24bit);
    r->SetSize(reglage_deux_images.largeur_obtenue, reglage_deux_images.hauteur_obtenue);
    // The frame, in twips, is the union of the two sources whatever the pixel size chosen. The
    // bitmap goes to the shape and the shape to the layer, so nothing is deleted here.
    auto* resultat = new Tforme_TBitMap(u.left, u.top, u.right, u.bottom, r, 0, "", 12, "Arial", 0, "");
    col_plan->insert(resultat);
    TFastBitmap2 pixels;
    // Despite its name, Copy ties the accessor to the shape's own bitmap: what Combiner_les_pixels
    // writes is the result, with no step to store it back.
    pixels.Copy(resultat->BitMap.get());
    Combiner_les_pixels(a, b, pixels, resultat->rect, t);
    repeindre_sans_curseur();
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  }
  if (attente) SetCursor(avant);
}

// ---- inlay -------------------------------------------------------------------------------------------

void Incruster(Tforme_TBitMap* s, Tforme_TBitMap* t, TBitmap* origine, double p, bool plus_lumineux,
               std::int32_t canal) {
  // Starting again from the original pixels keeps successive thresholds from piling up. This comes
  // before the accessor is bound to the target, and it happens even when a test below ends the
  // work early.
  t->BitMap->Assign(origine);
  // The source would otherwise stay drawn as a shape of its own; cancelling the dialog makes it
  // visible again.
  s->visible = false;
  TFastBitmap2 ps, pt;
  ps.Copy(s->BitMap.get());
  pt.Copy(t->BitMap.get());
  // A source one pixel wide or high is refused because the steps below divide by its size less
  // one.
  if (ps.Scan0 == nullptr || pt.Scan0 == nullptr || ps.W <= 1 || ps.H <= 1) return;
  const TRect& rs = s->rect;
  const TRect& rt = t->rect;
  if (rt.right == rt.left || rt.bottom == rt.top) return;
  // dx and dy are twips per source pixel, kx and ky target pixels per twip. A source 101 pixels
  // wide over 1500 twips steps by 15; a target of 200 pixels over 6000 twips has kx = 1/30. With
  // equal left edges, source column 20 lies at 300 twips and lands in target column 10.
  const double dx = double(rs.right - rs.left) / (ps.W - 1), dy = double(rs.bottom - rs.top) / (ps.H - 1);
  const double kx = double(pt.W) / (rt.right - rt.left), ky = double(pt.H) / (rt.bottom - rt.top);
  // The measure lies in 0..1, the same scale as p. The default case is luma, in which green weighs
  // most and blue least.
  auto mesure = [canal](COLORREF c) {
    const double r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    switch (canal) {
      case 1: return r / 255;
      case 2: return g / 255;
      case 3: return b / 255;
      default: return (0.299 * r + 0.587 * g + 0.114 * b) / 255;
    }
  };
  for (std::int32_t i = 0; i < ps.W; ++i)
    for (std::int32_t j = 0; j < ps.H; ++j) {
      const std::int32_t X = rnd(i * dx) + rs.left, Y = rnd(j * dy) + rs.top;
      const std::int32_t x = rnd((X - rt.left) * kx), y = rnd((Y - rt.top) * ky);
      const COLORREF c = ps.GetPixel_in_limite(i, j);
      const double m = mesure(c);
      // Both comparisons include p itself, so p = 0 with brighter, or p = 1 with darker, selects
      // the whole source.
      if (plus_lumineux ? m >= p : m <= p) pt.SetPixel(x, y, c);
    }
}

TIncrustation_deux_images::TIncrustation_deux_images(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 1779, 1138), col_plan(calque) {
  scoll_bar = new TscrollBar(this, kIdAscenseur, 0);
  // The static between the two radio groups keeps them apart.
  radio_plus_lumineux = new Tradiobutton(this, kIdPlusLumineux, 0);
  radio_plus_sombre = new Tradiobutton(this, kIdPlusSombre, 0);
  Static_pourcent = new Tstatic(this, kIdPourcent, 0);
  radio_tous = new Tradiobutton(this, kIdTous, 0);
  radio_rouge = new Tradiobutton(this, kIdRouge, 0);
  radio_vert = new Tradiobutton(this, kIdVert, 0);
  radio_bleu = new Tradiobutton(this, kIdBleu, 0);
  une_image = std::make_unique<TBitmap>();
  // Taken before the first inlay changes the shape, this copy serves both as the start of each
  // computation and as the way back on cancel.
  if (Tforme_TBitMap* t = col_plan ? image_de(col_plan->last_selection()) : nullptr) une_image->Assign(t->BitMap.get());
}

// Defined here, where TBitmap is a complete type, as the unique_ptr needs in order to delete it;
// the header only declares that class.
TIncrustation_deux_images::~TIncrustation_deux_images() = default;

void TIncrustation_deux_images::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The radios and the bar get their starting state before the computation below reads them, so
  // the dialog opens with a first inlay at 50 %.
  radio_tous->Check();
  radio_plus_lumineux->Check();
  radio_plus_sombre->Uncheck();
  scoll_bar->SetRange(0, 100);
  scoll_bar->SetPosition(50);
  Do_le_calcul_d_incrustation();
}

void TIncrustation_deux_images::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  Do_le_calcul_d_incrustation();
}

void TIncrustation_deux_images::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  switch (msg.WParam) {
    case kIdPlusLumineux:
    case kIdPlusSombre:
    case kIdTous:
    case kIdRouge:
    case kIdVert:
    case kIdBleu:
      Do_le_calcul_d_incrustation();
      break;
    case IDOK: {
      TForme* s = col_plan ? col_plan->first_selection() : nullptr;
      TForme* t = col_plan ? col_plan->last_selection() : nullptr;
      if (s && t) {
        // The inlaid pixels get a file of their own, as every change does.
        if (Tforme_TBitMap* image = image_de(t)) image->Image_changee();
        // The source is removed first, and the target's index is looked up only afterwards because
        // the removal can shift it: with the source at 2 and the target at 5, the target ends at
        // 4. It is then the only shape selected.
        col_plan->atfree(col_plan->IndexOf(s));
        col_plan->vide_selection();
        col_plan->addindex(col_plan->IndexOf(t));
        rafraichir_la_fenetre_principale();
      }
      break;
    }
    case IDCANCEL: {
      // Undoes the two lasting effects of Incruster: the hidden source and the changed target
      // pixels.
      if (TForme* s = col_plan ? col_plan->first_selection() : nullptr) s->visible = true;
      if (Tforme_TBitMap* t = col_plan ? image_de(col_plan->last_selection()) : nullptr)
        t->BitMap->Assign(une_image.get());
      repeindre_sans_curseur();
      break;
    }
    default:
      break;
  }
}

void TIncrustation_deux_images::Do_le_calcul_d_incrustation() {
  const bool plus_lumineux = radio_plus_lumineux->GetCheck();
  Tforme_TBitMap* s = col_plan ? image_de(col_plan->first_selection()) : nullptr;
  Tforme_TBitMap* t = col_plan ? image_de(col_plan->last_selection()) : nullptr;
  // Without two bitmap shapes there is nothing to compute; the user hears a beep and the layer is
  // unchanged.
  if (!s || !t) {
    bip();
    return;
  }
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::int32_t position = scoll_bar->GetPosition();
  Static_pourcent->SetString(std::to_string(position) + " " + "%");
  // Channel 0, the luma measure, is what remains when none of the three colour radios is checked,
  // so radio_tous itself is not read.
  const std::int32_t canal = radio_rouge->GetCheck() ? 1 : radio_vert->GetCheck() ? 2 : radio_bleu->GetCheck() ? 3 : 0;
  Incruster(s, t, une_image.get(), position / 100.0, plus_lumineux, canal);
  repeindre_sans_curseur();
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
}
