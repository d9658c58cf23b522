// The image adjustment dialogs and the drawing-window commands that open
// them (see the header). Every dialog works on a copy of the picture taken
// at opening, so a change replaces the previous one instead of adding to it.
//
// Index
//   1. shared helpers
//   2. hue, lightness, saturation
//   3. lightness threshold
//   4. bands
//   5. margins
//   6. inlay
//   7. the commands

#include "dialogs/reglages_d_image.h"

#include <algorithm>  // min, max, clamp
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"   // Trec_transfert_rectangle, bordure_en_cours
#include "bitmap/reglages_d_image.h"      // the pixel work
#include "bitmap/rotation_d_image.h"      // couleur_des_bandes_et_du_fond, Tcolor_button
#include "dialogs/copy_html.h"            // Methode_copy_code_html, Code_html_simple
#include "foundation/hls_rvb.h"           // Get_HLS_RGB
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/u_two_trans.h"       // Affiche_une_ligne_de_progression
#include "foundation/uregedit.h"          // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "foundation/wutil.h"             // GetTickCount
#include "framework/color_button.h"       // Tcolor_degra_button
#include "framework/help_pages.h"         // Aide_context_by_string, setcursor_wait
#include "framework/lec_color.h"          // Recherche_couleur_plus_proche
#include "framework/message_box.h"        // MessageBox
#include "framework/messages_prives.h"
#include "framework/num_edit.h"           // TNumEdit_plus_moins
#include "framework/status_line.h"        // Unit_status
#include "framework/wcontrol.h"           // controls
#include "model/tforme_color.h"  // brosse_courante
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "model/tforme_dessin.h"          // Tforme_dessin
#include "model/tforme_textes.h"          // tforme_text
#include "pictures/drawsym.h"             // rozo_help_twip
#include "panels/wpanel_perimetre.h"  // wpanel_perimetre
#include "platform/gdi/gdi.h"             // drawing
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/win/dialogs.h"         // MB_ flags, IDOK
#include "platform/win/win.h"             // GetKeyState, SetTimer, KillTimer, PostMessage
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/images_commandes.h"        // aide_utilisation, image_exacte, derniere_image

namespace {

// ---- 1. shared helpers -----------------------------------------------------------------------

constexpr std::uint16_t kIlFautUneImage = 8373;  // "Il faut sélectionner une image pixélisée au préalable!"
constexpr const char* kSection = "Zizire N°15";

// The tick count is widened to 64 bits. Callers take it before a treatment and then either hand
// that start value to the status line or subtract it from a second reading to get the elapsed
// milliseconds.
std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }
// GetKeyState sets the high bit of its 16-bit result while the key is down, which makes the value
// negative. The low bit, the toggle state, plays no part in the test.
bool tenue(int touche) { return GetKeyState(touche) < 0; }

// The first selected element of the active layer when it is a bitmap.
Tforme_TBitMap* premiere_image(TServices_de_la_fenetre& w) {
  // The count is tested before first_selection is asked for an element. No layer, an empty
  // selection and an element that image_exacte refuses all come back as nullptr, so the caller
  // needs a single test.
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return nullptr;
  return image_exacte(c->first_selection());
}

std::unique_ptr<TBitmap> copie_de(const TBitmap& b) {
  auto r = std::make_unique<TBitmap>();
  // Assign takes a non-const pointer, hence the cast. The copy belongs to the returned unique_ptr,
  // and the dialogs keep it as the source of their treatments for as long as they are open.
  r->Assign(const_cast<TBitmap*>(&b));
  return r;
}

void repeindre(TWinbase* parent) {
  // InvalidateRect alone would leave the repaint to wait behind other messages; UpdateWindow makes
  // it happen now, so the picture follows a scroll bar while it is being dragged. FALSE skips the
  // background erase.
  if (parent != nullptr && parent->hwindow != nullptr) {
    InvalidateRect(parent->hwindow, nullptr, FALSE);
    UpdateWindow(parent->hwindow);
  }
}

void montrer(HWND dlg, std::int32_t id, bool oui) {
  // An id with no control in the dialog gives a null handle and the call does nothing, so callers
  // need not check that the control exists.
  if (HWND h = GetDlgItem(dlg, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}
void activer(HWND dlg, std::int32_t id, bool oui) {
  if (HWND h = GetDlgItem(dlg, id)) EnableWindow(h, oui ? TRUE : FALSE);
}

// A colour button whose colour is one of the program-wide colours here.
class Tcouleur_globale : public Tcolor_degra_button {
 public:
  // The button keeps the address of the colour, not its value: get_color reads the variable
  // afresh, so changing the global and invalidating the button is enough to update it. The
  // variable must outlive the button, which holds for the namespace-scope colours passed here.
  Tcouleur_globale(TWinbase* d, std::int32_t id, COLORREF* c) : Tcolor_degra_button(d, id, 0), couleur_(c) {}
  COLORREF get_color() override { return *couleur_; }

 private:
  COLORREF* couleur_;
};

}  // namespace


// ---- 2. hue, lightness, saturation ------------------------------------------------------------

namespace chrome {

namespace {

std::int32_t largeur_client(HWND h) {
  RECT r{};
  GetClientRect(h, &r);
  // Callers divide by this width, so an empty client area counts as one pixel. The height is never
  // a divisor and has no such floor.
  return std::max<std::int32_t>(1, r.right - r.left);
}
std::int32_t hauteur_client(HWND h) {
  RECT r{};
  GetClientRect(h, &r);
  return r.bottom - r.top;
}

void trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ ancien = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // The old pen goes back into the DC before the new one is deleted, because GDI does not delete
  // an object that is still selected. LineTo leaves out its end point, so a line from 0 to H
  // covers rows 0 to H - 1.
  SelectObject(dc, ancien);
  DeleteObject(p);
}

void etiquette(HDC dc, const std::string& t, std::int32_t x, std::int32_t y, COLORREF couleur, bool fond,
               std::int32_t H) {
  // This must stay the same font as in largeur_texte: the callers centre the label with the width
  // measured there, and a change on one side alone would shift the text.
  HFONT f = CreateFontA(17, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Calibri");
  HGDIOBJ ancien = SelectObject(dc, f);
  SIZE s{};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  if (fond) {
    HBRUSH b = CreateSolidBrush(0xFFFFFF);
    HGDIOBJ ab = SelectObject(dc, b);
    HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
    // The white box overhangs the text by 4 pixels left and right, and reaches down to H - 2 or to
    // the bottom of the text, whichever is lower. NULL_PEN keeps RoundRect from drawing an
    // outline.
    RoundRect(dc, x - 4, y, x + s.cx + 4, std::max(y + s.cy, H - 2), 6, 6);
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(b);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, couleur);
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
  SelectObject(dc, ancien);
  DeleteObject(f);
}

std::int32_t largeur_texte(HDC dc, const std::string& t) {
  HFONT f = CreateFontA(17, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Calibri");
  HGDIOBJ ancien = SelectObject(dc, f);
  SIZE s{};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  SelectObject(dc, ancien);
  DeleteObject(f);
  return s.cx;
}

}  // namespace

// Turns a pixel position into the value posted to the dialog: degrees for the hue (quoi 0), tenths
// of a percent for the two others. With W = 200, x = 50 gives 90 degrees or 500, that is 50 %; the
// middle of the band gives 1000, a factor of 1.
std::int32_t Valeur_de_la_bande(std::int32_t quoi, std::int32_t x, std::int32_t W) {
  W = std::max(1, W);
  return quoi == 0 ? rnd(double(x) * 360 / W) : rnd(double(x) * 200 / W * 10);
}

// Snaps a position to the nearest step of 5 % on a band that runs from 0 to 200 %. With W = 400, x
// = 123 is 12.3 steps, rounded to 12, and comes back as pixel 120.
std::int32_t Position_a_pas(std::int32_t x, std::int32_t W) {
  W = std::max(1, W);
  return rnd(rnd(double(x) * 200 / W / 5) * 5.0 * W / 200);
}

void TDivadudidiv::Paint(HDC dc, PAINTSTRUCT&) {
  // `value` is a position in pixels and is turned into degrees where it is shown. The order of
  // drawing matters: the colours cover the whole band first, then come the ticks, the label and
  // the frame, and the cursor goes last so that it stays visible.
  const std::int32_t W = largeur_client(hwindow), H = hauteur_client(hwindow);
  for (std::int32_t x = 0; x <= W; ++x) trait(dc, x, 0, x, H, Get_HLS_RGB(x * 360.0 / W, 0.75, 1.0));
  // A black tick each 36 degrees, eleven in all with both ends.
  for (std::int32_t i = 0; i <= 360; i += 36) {
    const std::int32_t x = rnd(i * double(W) / 360);
    trait(dc, x, 0, x, H, 0);
  }
  const bool shift = tenue(VK_SHIFT);
  const std::string t = std::to_string(rnd(value * 360.0 / W)) + " °";
  const std::int32_t tw = largeur_texte(dc, t);
  etiquette(dc, t, (W - tw) / 2, 4, shift ? Get_HLS_RGB(value * 360.0 / W, 0.5, 1.0) : 0, true, H);
  trait(dc, 0, 0, W, 0, 0);
  trait(dc, 0, H - 1, W, H - 1, 0);
  trait(dc, W - 1, 0, W - 1, H, 0);
  // R2_NOT inverts the pixels under the line whatever the pen's colour, so the cursor contrasts
  // with the hue behind it. The former mode is put back for whoever uses the DC next.
  const std::int32_t ancien = SetROP2(dc, R2_NOT);
  MoveToEx(dc, value, 0, nullptr);
  LineTo(dc, value, H);
  SetROP2(dc, ancien);
}

void TDivadudidiv::WMMousemove(TMessage& msg) {
  // The cursor follows the mouse without a button held, but nothing is sent to the dialog until a
  // click. The cast to 16 signed bits keeps a coordinate left of the window negative instead of
  // turning it into a large positive one.
  value = std::int16_t(LOWORD(msg.LParam));
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TDivadudidiv::WMLBUTTONDOWN(TMessage& msg) {
  value = std::int16_t(LOWORD(msg.LParam));
  InvalidateRect(hwindow, nullptr, FALSE);
  // The band is repainted before the message is posted, so the cursor already stands at its new
  // place when the long treatment of the picture begins. WPARAM 0 names the hue.
  UpdateWindow(hwindow);
  if (parent != nullptr && parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 0, Valeur_de_la_bande(0, value, largeur_client(hwindow)));
}

void TLuminance::placer(std::int32_t x, bool shift) {
  value = x;
  // The snapped position replaces the raw one, so the red cursor, the label and the posted value
  // agree on the same step.
  if (shift) value = Position_a_pas(value, largeur_client(hwindow));
}

void TLuminance::Paint(HDC dc, PAINTSTRUCT&) {
  const std::int32_t W = largeur_client(hwindow), H = hauteur_client(hwindow);
  const bool shift = tenue(VK_SHIFT);
  for (std::int32_t x = 0; x <= W; ++x) {
    const std::int32_t g = rnd(x * 255.0 / W);
    // With Shift held the grey scale gives way to hue 300 at full saturation, its lightness going
    // from 0 at the left to 1 at the right.
    trait(dc, x, 0, x, H, shift ? Get_HLS_RGB(300, double(x) / W, 1.0) : RGB(g, g, g));
  }
  // The division is by W - 1, the last visible column, so that column reads 200 %. With W = 201,
  // pixel 100 reads 100 % and pixel 200 reads 200 %.
  const std::string t = std::to_string(rnd(value * 200.0 / std::max(1, W - 1))) + " %";
  const std::int32_t tw = largeur_texte(dc, t);
  // With Ctrl held the label follows the cursor, centred on it but stopped 6 pixels before the
  // right edge; close to that edge it may go further, to end at the cursor, and it does not start
  // left of 5. With W = 300 and a text of 40, value 290 puts it at 254, value 299 at 259 and value
  // 10 at 5.
  if (tenue(VK_CONTROL))
    etiquette(dc, t, std::max(5, std::max(std::min(W - tw - 6, value - tw / 2), value - tw)), 2, 0, true, H);
  else
    etiquette(dc, t, (W - tw) / 2, 2, 0, false, H);
  trait(dc, value, 0, value, H, RGB(255, 0, 0));
}

void TSaturation::Paint(HDC dc, PAINTSTRUCT&) {
  const std::int32_t W = largeur_client(hwindow), H = hauteur_client(hwindow);
  // The band shows one hue at half lightness, from grey at the left to the full colour at the
  // right. Shift swaps green (120) for yellow (60).
  const double teinte = tenue(VK_SHIFT) ? 60 : 120;
  for (std::int32_t x = 0; x <= W; ++x) trait(dc, x, 0, x, H, Get_HLS_RGB(teinte, 0.5, double(x) / W));
  const std::string t = std::to_string(rnd(value * 200.0 / std::max(1, W - 1))) + " %";
  const std::int32_t tw = largeur_texte(dc, t);
  if (tenue(VK_CONTROL))
    etiquette(dc, t, std::max(5, std::max(std::min(W - tw - 6, value - tw / 2), value - tw)), 2, 0, true, H);
  else
    etiquette(dc, t, (W - tw) / 2, 2, 0, false, H);
  trait(dc, value, 0, value, H, RGB(255, 0, 0));
}

void TLuminance::WMMousemove(TMessage& msg) {
  // Shift counts if it was down when the message was made or is down now; either one snaps the
  // cursor to the 5 % steps.
  placer(std::int16_t(LOWORD(msg.LParam)), (msg.WParam & MK_SHIFT) != 0 || tenue(VK_SHIFT));
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TLuminance::WMLBUTTONDOWN(TMessage& msg) {
  placer(std::int16_t(LOWORD(msg.LParam)), (msg.WParam & MK_SHIFT) != 0 || tenue(VK_SHIFT));
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  // quoi() travels in WPARAM and tells the dialog which setting the value is for;
  // TDivadudidivDialog::Appliquer turns it into a TEffet_chrome. The 1 given to Valeur_de_la_bande
  // just selects the scale in tenths of a percent.
  if (parent != nullptr && parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WMP_TELL_PARENT_SLIDER_MOVE, WPARAM(quoi()), Valeur_de_la_bande(1, value, largeur_client(hwindow)));
}

TDivadudidivDialog::TDivadudidivDialog(TWinbase* owner, Tforme_TBitMap* image)
    : ThelpDialog(owner, 1979, 0), une_image(image) {
  divadudidiv = new TDivadudidiv(this, 100, 0);
  Luminance = new TLuminance(this, 101, 0);
  Saturation = new TSaturation(this, 102, 0);
  if (une_image != nullptr) le_clone = copie_de(*une_image->BitMap);
}

TDivadudidivDialog::~TDivadudidivDialog() = default;

void TDivadudidivDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // A command with id 0 matches no button. It is posted so that WMCOMMAND runs once the dialog is
  // up and greys button 104, since nothing has been modified yet.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

// Computes the picture again from le_clone for one effect and one value. A lightness chosen after
// a hue therefore starts from the clone, not from the hued picture, unless button 104 has copied
// the picture into the clone in between. `v` is in degrees for the hue and in thousandths for the
// others: 1500 is a factor of 1.5.
void TDivadudidivDialog::Appliquer(std::int32_t quoi, std::int32_t v) {
  if (une_image == nullptr || le_clone == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  const std::int64_t debut = maintenant();
  // `quoi` comes from a message parameter; the clamp keeps it within the three effects before the
  // cast.
  const auto effet = TEffet_chrome(std::clamp(quoi, 0, 2));
  une_image->propriete_exif->Add(Libelle_chrome(effet, v));
  // The perimeters panel lists the treatment history: it shows the new line.
  if (wpanel_perimetre != nullptr && wpanel_perimetre->hwindow != nullptr && IsWindowVisible(wpanel_perimetre->hwindow))
    InvalidateRect(wpanel_perimetre->hwindow, nullptr, FALSE);
  // These three fields feed the colour sample of peindre_la_couleur and are not passed to the
  // treatment. They keep the last value chosen for each setting, so the sample combines all three.
  switch (effet) {
    case TEffet_chrome::teinte: teinte = v; break;
    case TEffet_chrome::lumiere: lumiere = v / 1000.0; break;
    case TEffet_chrome::saturation: saturat = v / 1000.0; break;
  }
  coeurs = Appliquer_le_chrome(*une_image->BitMap, *le_clone, effet, v);
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
  bool_une_modification = true;
  if (hwindow != nullptr) {
    // The posted command makes WMCOMMAND enable button 104 now that bool_une_modification is set.
    // The sample is drawn directly, without waiting for a paint message; _Paint draws it again on
    // later repaints.
    PostMessageA(hwindow, WM_COMMAND, 0, 0);
    if (HDC dc = GetDC(hwindow)) {
      peindre_la_couleur(dc);
      ReleaseDC(hwindow, dc);
    }
  }
  SetCursor(avant);
}

void TDivadudidivDialog::peindre_la_couleur(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  const std::int32_t B = r.bottom;
  // The factors run from 0 to 2 while Get_HLS_RGB takes 0 to 1, hence the halves: a factor of 1
  // gives 0.5, and 2 gives full lightness or saturation.
  une_couleur_afficher = Get_HLS_RGB(teinte, lumiere / 2, saturat / 2);
  HBRUSH b = CreateSolidBrush(une_couleur_afficher);
  RECT carre{10, B - 20, 50, B - 8};
  FillRect(dc, &carre, b);
  DeleteObject(b);
  // The square just drawn is remembered because WMLBUTTONDOWN tests clicks against it. It must
  // stay equal to `carre`.
  rect_couleur = TRect{10, B - 20, 50, B - 8};
  const std::string nom = Recherche_couleur_plus_proche(une_couleur_afficher);
  if (nom.empty()) return;
  const std::string hexa = Code_html_simple(une_couleur_afficher);
  HFONT f = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Calibri");
  HGDIOBJ ancien = SelectObject(dc, f);
  SIZE sh{}, sn{};
  GetTextExtentPoint32A(dc, hexa.c_str(), std::int32_t(hexa.size()), &sh);
  GetTextExtentPoint32A(dc, nom.c_str(), std::int32_t(nom.size()), &sn);
  // `maximum` keeps the widest name drawn so far, so the white box also wipes what a longer
  // earlier name left behind. With a code 50 wide and names of 80 then 40, the box still ends at
  // 50 + 80 + 80 = 210 the second time.
  maximum = std::max<std::int32_t>(maximum, sn.cx);
  RECT boite{60, B - 16, sh.cx + maximum + 80, B - 16 + sh.cy};
  FillRect(dc, &boite, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  TextOutA(dc, 60, B - 16, hexa.c_str(), std::int32_t(hexa.size()));
  TextOutA(dc, sh.cx + 70, B - 16, nom.c_str(), std::int32_t(nom.size()));
  SelectObject(dc, ancien);
  DeleteObject(f);
}

void TDivadudidivDialog::wmtell_parent_slider_move(TMessage& msg) {
  Appliquer(std::int32_t(msg.WParam), std::int32_t(msg.LParam));
}

void TDivadudidivDialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command itself, so they are masked off before the
  // comparison. Closing the window is turned into OK: the picture stays as it was last treated.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    PostMessageA(hwindow, WM_COMMAND, IDOK, 0);
    return;
  }
  ThelpDialog::WMSYSCOMMAND(msg);
}

void TDivadudidivDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // Buttons 103 and 104 copy in opposite directions. 103 puts the clone back into the picture and
  // so drops the changes made since the clone was taken; 104 makes the present picture the new
  // clone, so that the next effect adds to it.
  if (une_image != nullptr && le_clone != nullptr) {
    if (id == 103) {
      une_image->BitMap->Assign(le_clone.get());
      if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
    } else if (id == 104) {
      le_clone->Assign(une_image->BitMap.get());
      if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
    }
  }
  ThelpDialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog, so the handle is tested again before the button
  // is touched.
  if (hwindow != nullptr) activer(hwindow, 104, bool_une_modification);
}

void TDivadudidivDialog::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  // Right and bottom edges are excluded, as is usual for Windows rectangles, so a 40 by 12 sample
  // takes clicks on exactly 40 by 12 pixels.
  auto dedans = [&](const TRect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; };
  if (dedans(rect_couleur)) {
    Methode_copy_code_html(this, une_couleur_afficher, Code_html_simple(une_couleur_afficher));
    return;
  }
  if (dedans(rect_aide)) {
    Aide_context_by_string("d_chrome");
    return;
  }
  ThelpDialog::WMLBUTTONDOWN(msg);
}

void TDivadudidivDialog::Placer_la_bulle_d_aide(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  // The 16 by 16 area of the help glyph is recorded as it is placed, at the same corner as the
  // drawing below; a click inside it opens the help page.
  rect_aide = TRect{r.right - 20, 6, r.right - 4, 22};
  rozo_help_twip(dc, r.right - 20, 6, false);
}

void TDivadudidivDialog::_Paint(HDC dc) {
  // The help glyph is already drawn: the framework places it before this.
  if (bool_une_modification) peindre_la_couleur(dc);
}

}  // namespace chrome

void Appliquer_Chominance(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  Tforme_TBitMap* b = premiere_image(w);
  if (b == nullptr) {
    MessageBox(w.Poignee(), kIlFautUneImage, MB_ICONERROR);
    return;
  }
  // The step holds the picture before the dialog: undo gives it back.
  if (tcol_plan* p = w.wmsg.col_dessin) p->Annul_Action(1950, TK_Afficher_le_temps);  // "La divadudidiv"
  bool change = false;
  {
    chrome::TDivadudidivDialog d(w.Objet_fenetre(), b);
    d.Execdialog(w.Poignee());
    // The flag is copied out because the dialog is destroyed, along with its clone of the picture,
    // at the end of this block.
    change = d.bool_une_modification;
  }
  if (change) {
    // No label is given here, unlike in the other commands: Appliquer has already added a line to
    // the treatment history for each change.
    b->Image_changee();
  }
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- 3. lightness threshold -------------------------------------------------------------------

TAjuster_avec_seuil::TAjuster_avec_seuil(TWinbase* owner, Tforme_TBitMap* image)
    : ThelpDialog(owner, 1791, 0), une_forme(image) {
  scroll_seuil = new TscrollBar(this, 100, 0);
  static_pourcentage = new Tstatic(this, 101, 0);
  num_edit_coefficient = new TNumEdit_plus_moins(this, 102, 4, 0, 1000, 0);
  radio_plus_grand = new Tradiobutton(this, 200, 0);
  radio_plus_petit = new Tradiobutton(this, 201, 0);
  check_limitation_de_la_lumiere = new Tcheckbox(this, 300, 0);
  // Despite its name this is the picture as it was at opening. Effectuer_le_calcul reads it as the
  // source, and WMCOMMAND copies it back to cancel.
  if (une_forme != nullptr) bitmap_before_rotation = copie_de(*une_forme->BitMap);
}

TAjuster_avec_seuil::~TAjuster_avec_seuil() = default;

void TAjuster_avec_seuil::Setupwindow() {
  ThelpDialog::Setupwindow();
  // -1 means checked and 0 unchecked. The dialog opens on a threshold of 20 % and a coefficient of
  // 144, but the picture is left alone until a control changes or button 1002 is pressed.
  check_limitation_de_la_lumiere->SetCheck(-1);
  radio_plus_petit->SetCheck(-1);
  radio_plus_grand->SetCheck(0);
  scroll_seuil->SetRange(0, 100);
  scroll_seuil->SetPosition(20);
  num_edit_coefficient->Set_num_value(144, false, 0);
  // Change notices are turned on after the starting value is set, so that filling the field does
  // not itself set off a calculation.
  num_edit_coefficient->Enable_Previent_ton_Parent(true);
  Afficher_le_pourcentage();
}

void TAjuster_avec_seuil::Afficher_le_pourcentage() {
  static_pourcentage->SetString(std::to_string(scroll_seuil->GetPosition()) + "%");
}

void TAjuster_avec_seuil::Effectuer_le_calcul() {
  if (une_forme == nullptr || bitmap_before_rotation == nullptr) return;
  // The source is the copy taken at opening and the target is the picture in the drawing. Moving
  // the threshold from 20 to 30 thus gives the result for 30 alone, not 30 applied on top of 20.
  Ajuster_selon_un_seuil(*une_forme->BitMap, *bitmap_before_rotation, scroll_seuil->GetPosition(),
                         Valeur_ou_derniere(*num_edit_coefficient, dernier_coefficient), radio_plus_petit->GetCheck(),
                         check_limitation_de_la_lumiere->GetCheck());
  repeindre(parent);
}

void TAjuster_avec_seuil::WMHSCROLL(TMessage& msg) {
  // The base handler goes first: it moves the scroll bar, and the two calls after it read the new
  // position.
  ThelpDialog::WMHSCROLL(msg);
  Afficher_le_pourcentage();
  Effectuer_le_calcul();
}

void TAjuster_avec_seuil::WMnum_edit_change(TMessage&) { Effectuer_le_calcul(); }

void TAjuster_avec_seuil::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // The picture is put back before the base handler runs, since on IDCANCEL that handler closes
  // the dialog. 1003 restores it in the same way without being a cancel.
  if ((id == IDCANCEL || id == 1003) && une_forme != nullptr && bitmap_before_rotation != nullptr) {
    une_forme->BitMap->Assign(bitmap_before_rotation.get());
    repeindre(parent);
  }
  ThelpDialog::WMCOMMAND(msg);
  // This comes after the base handler so that the radios and the check box are read in their new
  // state.
  if (id == 200 || id == 201 || id == 300 || id == 1002) Effectuer_le_calcul();
}

void Ajuster_avec_seuil(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (aide_utilisation(w)) return;
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  INT_PTR r = 0;
  {
    TAjuster_avec_seuil d(w.Objet_fenetre(), b);
    r = d.Execdialog(w.Poignee());
  }
  // Without OK no history line or undo step is recorded; on Cancel the dialog has already restored
  // the picture.
  if (r != IDOK) return;
  b->Image_changee("Accentuer selon un seuil");
  w.Redraw(1292);  // "La rotation", the step this command has always recorded
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- 4. bands ------------------------------------------------------------------------------------


TRay_Bitmap_Dialog::TRay_Bitmap_Dialog(TWinbase* owner, Tforme_TBitMap* image)
    : ThelpDialog(owner, 1788, 0), une_forme(image) {
  scroll_vertical = new TscrollBar(this, 1000, 0);
  scroll_horizontal = new TscrollBar(this, 1001, 0);
  static_vertical = new Tstatic(this, 1100, 0);
  static_horizontal = new Tstatic(this, 1101, 0);
  color = new Tcolor_button(this, 1002, 0);
  check_inversion_de_la_couleur = new Tcheckbox(this, 1003, 0);
  num_edit_size_pixel = new TNumEdit_plus_moins(this, 1004, 3, 1, 24, 0);
}

void TRay_Bitmap_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (TscrollBar* s : {scroll_vertical, scroll_horizontal}) {
    s->SetRange(1, 100);
    s->SetPosition(10);
  }
  // These texts repeat the starting position of the two scroll bars and must change with it;
  // afterwards WMHSCROLL keeps them in step.
  static_vertical->SetString("10");
  static_horizontal->SetString("10");
  num_edit_size_pixel->Set_num_value(1, false, 0);
}

void TRay_Bitmap_Dialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  // Both numbers are rewritten whichever bar moved. The picture is not redrawn here: the bands are
  // drawn in Ok, which is why this dialog keeps no copy to restore.
  static_vertical->SetString(std::to_string(scroll_vertical->GetPosition()));
  static_horizontal->SetString(std::to_string(scroll_horizontal->GetPosition()));
}

void TRay_Bitmap_Dialog::WMCOMMAND(TMessage& msg) { ThelpDialog::WMCOMMAND(msg); }

void TRay_Bitmap_Dialog::WMSet_Painture_Control(TMessage& msg) {
  // The colour goes straight into a program-wide variable, so the choice outlasts the dialog even
  // when it is cancelled.
  couleur_des_bandes_et_du_fond = COLORREF(msg.LParam);
  if (color->hwindow != nullptr) InvalidateRect(color->hwindow, nullptr, FALSE);
}

void TRay_Bitmap_Dialog::Ok() {
  ThelpDialog::Ok();
  if (une_forme == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  const std::int64_t debut = maintenant();
  Dessiner_des_bandes(*une_forme->BitMap, scroll_vertical->GetPosition(), scroll_horizontal->GetPosition(),
                      Valeur_ou_derniere(*num_edit_size_pixel, derniere_epaisseur), couleur_des_bandes_et_du_fond,
                      check_inversion_de_la_couleur->GetCheck(),
                      [](std::int32_t p) {
                        // Called back with the progress during the drawing, which shows it both on
                        // the cursor and on the progress line.
                        Show_horloge_curseur(p);
                        Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
                      });
  Unit_status::Set_temp_de_lecture(std::int32_t(maintenant() - debut), 5200);
  SetCursor(avant);
}

void Ajouter_des_bandes_sur_l_image(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (w.calque_actif() == nullptr) return;
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  INT_PTR r = 0;
  {
    TRay_Bitmap_Dialog d(w.Objet_fenetre(), b);
    r = d.Execdialog(w.Poignee());
  }
  if (r != IDOK) return;
  b->Image_changee("Quadrillage");
  w.Redraw(1357);  // "Quadrillage"
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- 5. margins ------------------------------------------------------------------------------

COLORREF couleur_de_la_bordure = 0xFFFFFF;

TDial_add_border::TDial_add_border(TWinbase* owner, Tforme_TBitMap* image)
    : TDialog(owner, "ADD_BORDER", 1158), selection_is_bitmap(image) {
  check_symetric = new Tcheckbox(this, 500, 0);
  num_gauche = new TNumEdit_plus_moins(this, 100, 5, 0, 3200, 0);
  num_droite = new TNumEdit_plus_moins(this, 101, 5, 0, 3200, 0);
  num_haut = new TNumEdit_plus_moins(this, 102, 5, 0, 3200, 0);
  num_bas = new TNumEdit_plus_moins(this, 103, 5, 0, 3200, 0);
  color_bordure = new Tcouleur_globale(this, 600, &couleur_de_la_bordure);
  bool_en_pixel = new Tradiobutton(this, 300, 0);
  bool_en_pourcent = new Tradiobutton(this, 301, 0);
  check_conserver = new Tcheckbox(this, 400, 0);
  // The frames and labels are the framework's; none of them transfers.
  TGroupebox::Create_Rect(this, 881, 240);
  TGroupebox::Create_Rect(this, 880, 70);
  for (std::int32_t id = 800; id <= 811; ++id) Tstatic::create_identifiant(this, id);
  for (std::int32_t id : {700, 701}) Tstatic::create_identifiant(this, id);
  // Never stored yet: the current colour.
  couleur_de_la_bordure = COLORREF(
      RegGetPrivateProfileInt(kSection, "Couleur de la bordure", std::int32_t(brosse_courante.lbColor & 0xFFFFFF)));
  // The registry holds 1 or 0, while the record uses -1 for checked. With no stored value the
  // margins start out symmetric.
  bordure_en_cours.symetrique = RegGetPrivateProfileInt(kSection, "bordure symétrique", 1) == 1 ? -1 : 0;
  // The record outlives the dialog: it gives the controls their starting values, and
  // Ajouter_des_bordures reads the final settings from it once the dialog is gone.
  TransferBuffer = &bordure_en_cours;
}

void TDial_add_border::Setupwindow() {
  TDialog::Setupwindow();
  for (TNumEdit_plus_moins* e : {num_gauche, num_droite, num_haut, num_bas}) e->Enable_Previent_ton_Parent(true);
  // `derniers` is filled before any change notice is handled, since it is what Calculer_la_taille
  // hands to Valeur_ou_derniere beside each field.
  const std::int32_t v[4] = {bordure_en_cours.gauche, bordure_en_cours.droite, bordure_en_cours.haut,
                             bordure_en_cours.bas};
  std::copy(v, v + 4, derniers);
  // Posting the command of the active unit sends the opening through the same path as a click:
  // WMCOMMAND writes the unit labels and computes the size.
  PostMessageA(hwindow, WM_COMMAND, bordure_en_cours.bool_en_pixel ? 300 : 301, 0);
}

void TDial_add_border::Calculer_la_taille() {
  if (hwindow == nullptr) return;
  // The values are gathered in a copy, and the shared record is written only at the end. If
  // neither unit is chosen the method leaves early and the record stays as it was.
  Trec_transfert_rectangle r = bordure_en_cours;
  r.bool_en_pixel = bool_en_pixel->GetCheck() ? -1 : 0;
  r.bool_en_pourcentage = bool_en_pourcent->GetCheck() ? -1 : 0;
  TNumEdit_plus_moins* e[4] = {num_gauche, num_droite, num_haut, num_bas};
  std::int32_t* champs[4] = {&r.gauche, &r.droite, &r.haut, &r.bas};
  for (int i = 0; i < 4; ++i) *champs[i] = Valeur_ou_derniere(*e[i], derniers[i]);
  if (!r.bool_en_pixel && !r.bool_en_pourcentage) return;
  if (selection_is_bitmap != nullptr) {
    std::int32_t w = 0, h = 0;
    Taille_avec_les_bords(selection_is_bitmap->BitMap->Width(), selection_is_bitmap->BitMap->Height(), r, w, h);
    SetDlgItemTextA(hwindow, 700, std::to_string(w).c_str());
    SetDlgItemTextA(hwindow, 701, std::to_string(h).c_str());
  }
  // The record is updated while the user types and nothing puts the old values back, so after a
  // cancel the margins entered are still there at the next opening.
  bordure_en_cours.gauche = r.gauche, bordure_en_cours.droite = r.droite;
  bordure_en_cours.haut = r.haut, bordure_en_cours.bas = r.bas;
  bordure_en_cours.bool_en_pixel = r.bool_en_pixel;
  bordure_en_cours.bool_en_pourcentage = r.bool_en_pourcentage;
  bordure_en_cours.symetrique = check_symetric->GetCheck() ? -1 : 0;
  bordure_en_cours.check_conserver_la_taille_de_votre_image = check_conserver->GetCheck() ? -1 : 0;
  repeindre(parent);
}

void TDial_add_border::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // OK and Cancel need no new size. Other commands fall through to the calculation, including the
  // id 0 that WMnum_edit_change posts.
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  if (id == 300 || id == 301) {
    const char* unite = id == 300 ? "Pixels" : "%";
    for (std::int32_t i = 800; i <= 803; ++i) SetDlgItemTextA(hwindow, i, unite);
  }
  Calculer_la_taille();
}

void TDial_add_border::WMSet_Painture_Control(TMessage& msg) {
  couleur_de_la_bordure = COLORREF(msg.LParam);
  if (color_bordure->hwindow != nullptr) InvalidateRect(color_bordure->hwindow, nullptr, FALSE);
}

void TDial_add_border::WMnum_edit_change(TMessage& msg) {
  Calculer_la_taille();
  if (!check_symetric->GetCheck()) return;
  TNumEdit_plus_moins* e[4] = {num_gauche, num_droite, num_haut, num_bas};
  TNumEdit_plus_moins* source = nullptr;
  std::int32_t i_source = 0;
  for (int i = 0; i < 4; ++i)
    if (e[i]->identifiant == std::int32_t(msg.WParam)) source = e[i], i_source = i;
  if (source == nullptr) return;
  // Read after Calculer_la_taille, which goes through the `derniers` slots; taken before that
  // call, it would be the value preceding this change.
  const std::int32_t v = derniers[i_source];
  for (int i = 0; i < 4; ++i) {
    if (e[i] == source) continue;
    // Notices are off while the three other fields are set, otherwise each of them would come back
    // into this handler as a new source. Typing 40 on the left puts 40 on the right, top and
    // bottom in a single pass.
    e[i]->Enable_Previent_ton_Parent(false);
    e[i]->Set_num_value(v, false, 0);
    derniers[i] = std::clamp(v, e[i]->MinValue, e[i]->MaxValue);
    e[i]->Enable_Previent_ton_Parent(true);
  }
  // The first calculation still saw the old values of the other three sides; this posted command
  // runs it again with the four equal margins.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TDial_add_border::Ok() {
  TDialog::Ok();
  // Stored on OK alone. A colour picked and then cancelled stays in the global until the next
  // opening, when the constructor sets it again from the registry or, if none was ever stored,
  // from the current brush.
  RegWritePrivateProfileInt(kSection, "Couleur de la bordure", std::int32_t(couleur_de_la_bordure));
  RegWritePrivateProfileInt(kSection, "bordure symétrique", check_symetric->GetCheck() ? 1 : 0);
}

void Ajouter_des_bordures(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (w.is_aide_context(1158)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  if (c->count_sel() == 0) {
    MessageBox(w.Poignee(), kIlFautUneImage, MB_ICONERROR);
    return;
  }
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  INT_PTR r = 0;
  // Up for exactly as long as the dialog is open. It is lowered before the result is tested, so OK
  // and Cancel both leave it false.
  bool_dialogue_ajouter_des_bords_ouvert = true;
  {
    TDial_add_border d(w.Objet_fenetre(), b);
    r = d.Execdialog(w.Poignee());
  }
  bool_dialogue_ajouter_des_bords_ouvert = false;
  if (r != IDOK) {
    w.Invalidate();
    return;
  }
  // The clock starts after the dialog has closed, so the time given to the undo step covers the
  // work and not the user's thinking.
  const std::int64_t debut = maintenant();
  // The picture itself gets its margins here; the dialog merely filled in the record and the
  // colour.
  b->Ajouter_des_bords(w.Poignee(), bordure_en_cours, couleur_de_la_bordure);
  w.Redraw(-1);
  if (tcol_plan* p = w.wmsg.col_dessin)
    p->Annul_Action_avec_une_chaine_et_un_temps(1493, maintenant() - debut, TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- 6. inlay ------------------------------------------------------------------------------------

COLORREF couleur_d_incrustation_1 = 0xFF0000, couleur_d_incrustation_2 = 0xFFFFFF;

namespace {
constexpr UINT_PTR kTimerPeinture = 100;
}

Tdialogue_parametre_de_l_incrustation::Tdialogue_parametre_de_l_incrustation(TWinbase* owner, Tforme_TBitMap* image,
                                                                             TForme* forme)
    : ThelpDialog(owner, 1920, 1138), une_forme(image), deux_forme(forme) {
  // The control id minus 1000 is the rule number that regle() returns and Peindre passes on, so
  // ids and array order must stay aligned.
  for (std::int32_t i = 0; i < 10; ++i) radiobutton[i] = new Tradiobutton(this, 1000 + i, 0);
  check_xor = new Tcheckbox(this, 3000, 0);
  check_not = new Tcheckbox(this, 3001, 0);
  color1 = new Tcouleur_globale(this, 2000, &couleur_d_incrustation_1);
  color2 = new Tcouleur_globale(this, 2001, &couleur_d_incrustation_2);
}

std::int32_t Tdialogue_parametre_de_l_incrustation::regle() const {
  for (std::int32_t i = 0; i < 10; ++i)
    if (radiobutton[i]->GetCheck()) return i;
  // With no radio checked, the first rule applies.
  return 0;
}

void Tdialogue_parametre_de_l_incrustation::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (std::int32_t i = 0; i < 10; ++i) radiobutton[i]->SetCheck(i == 0 ? -1 : 0);
  // These two states match rule 0, checked just above: the second colour shows from rule 4 on and
  // the "not" box is enabled from rule 6 on, as in WMCOMMAND.
  montrer(hwindow, 2001, false);
  activer(hwindow, 3001, false);
}

void Tdialogue_parametre_de_l_incrustation::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  const std::int32_t r = regle();
  activer(hwindow, 3001, r >= 6);
  montrer(hwindow, 2001, r >= 4);
  // Painting is put off by 100 ms. Setting a timer again under the same id restarts it, so several
  // quick clicks lead to one painting with the last settings. 999 is the id WMSet_Painture_Control
  // uses after a colour change.
  if ((id >= 999 && id <= 1009) || id == 3000 || id == 3001) SetTimer(hwindow, kTimerPeinture, 100, nullptr);
}

void Tdialogue_parametre_de_l_incrustation::WMSet_Painture_Control(TMessage& msg) {
  // WPARAM holds the handle of the button concerned. The null test keeps a button without a window
  // from matching a zero handle; whatever is not the second button sets the first colour.
  if (color2->hwindow != nullptr && HWND(msg.WParam) == color2->hwindow)
    couleur_d_incrustation_2 = COLORREF(msg.LParam);
  else
    couleur_d_incrustation_1 = COLORREF(msg.LParam);
  TMessage m = msg;
  m.WParam = 999;
  m.LParam = 0;
  WMCOMMAND(m);
}

void Tdialogue_parametre_de_l_incrustation::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerPeinture) {
    ThelpDialog::WMtimer(msg);
    return;
  }
  // A Windows timer repeats until it is killed; without this line the shape would be painted again
  // every 100 ms.
  KillTimer(hwindow, kTimerPeinture);
  Peindre();
}

// Paints into the picture itself, with no copy taken beforehand, so a second painting works on the
// result of the first.
void Tdialogue_parametre_de_l_incrustation::Peindre() {
  if (une_forme == nullptr || deux_forme == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  // Lets the dialog redraw its buttons before the long work holds up its messages.
  if (hwindow != nullptr) UpdateWindow(hwindow);
  const std::int64_t debut = maintenant();
  const std::int32_t r = regle();
  const HWND fenetre = parent != nullptr ? parent->hwindow : nullptr;
  // The "not" box may stay checked while greyed out, so it is taken into account only from rule 6
  // on, where it is enabled.
  const std::int32_t n = Incruster_une_forme(*une_forme->BitMap, une_forme->rect, *deux_forme, r,
                                             check_xor->GetCheck(), r >= 6 && check_not->GetCheck(),
                                             couleur_d_incrustation_1, couleur_d_incrustation_2, fenetre);
  ++peintures;
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), std::max(1, n));
  une_forme->nom_de_l_image.clear();
  repeindre(parent);
  SetCursor(avant);
}

void boite_magique_remplir_la_selection_avec_une_forme_quelconque(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (w.is_aide_context(1138)) return;
  TCalque* c = w.calque_actif();
  // Exactly two elements are required: with the list highest first, the last one must be a picture
  // and the first one a drawing or a text. Any other pair ends the command silently.
  if (c == nullptr || c->count_sel() != 2) return;
  // The selection list is kept highest first: the picture lies under the shape.
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  TForme* f = c->first_selection();
  if (b == nullptr || f == nullptr ||
      (dynamic_cast<Tforme_dessin*>(f) == nullptr && dynamic_cast<tforme_text*>(f) == nullptr))
    return;
  std::int32_t peintures = 0;
  {
    Tdialogue_parametre_de_l_incrustation d(w.Objet_fenetre(), b, f);
    d.Execdialog(w.Poignee());
    peintures = d.peintures;
  }
  // The dialog paints the picture while it is open and never takes a
  // painting back: whichever button closed it, a painted picture is
  // recorded (a new temporary file, the treatment line, the undo step),
  // and one never painted changed nothing.
  if (peintures == 0) return;
  b->Image_changee("Remplir la sélection avec une forme quelconque");
  w.Redraw(1919);  // "Remplir la sélection"
}
