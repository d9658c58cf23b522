/*
 * Lets the user place coloured points in a square and blends their colours over a 300 × 300 image
 * that can be shown, copied or inserted in the active layer. Mouse releases add or move points in
 * two parallel tables, used from index 1 to `counter`. `melange_` decides what is painted: the
 * blend when it is set, the points otherwise, and changing a point or clearing the table drops it.
 * Copying and inserting render a fresh image, so they don't depend on "&Run". Closing hides the
 * form, which keeps its state.
 */
#include "dialogs/tableau_des_couleurs.h"

#include <algorithm>  // min
#include <cmath>      // hypot
#include <cstdint>    // intptr_t

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_des_couleur_window
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier_cette_image
#include "framework/wdialog.h"           // TDialog
#include "framework/wmain_services.h"    // MainWindow_selection_changer
#include "model/calque.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // BS_PUSHBUTTON
#include "platform/win/dialogs.h"   // GetDlgItem
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de

TForme_tableau_des_couleurs* Forme_tableau_des_couleurs = nullptr;

namespace {

constexpr std::int32_t kInsererUneImage = 1489;  // "Insérer une image"
constexpr std::int32_t kCote = 300;              // the square, pixels
constexpr std::int32_t kCarre = 10;              // its top-left corner
constexpr std::int32_t kPremier = 20, kDernier = 290;  // where points may go
constexpr std::int32_t kPortee = 10;             // a point is under the cursor below this distance

double distance(std::int32_t x, std::int32_t y, const TPoint& p) {
  return std::hypot(double(x - p.x), double(y - p.y));
}

struct Bouton {
  std::int32_t id;
  const char* texte;
  std::int32_t y;
};
constexpr Bouton kBoutons[] = {
    {TForme_tableau_des_couleurs::kRun, "&Run", 8},
    {TForme_tableau_des_couleurs::kClear, "&Clear", 40},
    {TForme_tableau_des_couleurs::kColor, "&Color", 80},
    {TForme_tableau_des_couleurs::kCopy, "&Copy", 112},
    {TForme_tableau_des_couleurs::kCtrlPoint, "Ctrl point", 144},
    {TForme_tableau_des_couleurs::kAide, "Aide", 176},
    {TForme_tableau_des_couleurs::kInsert, "Insert", 206},
};

}  // namespace

// Weights a point by (D - d) / D, where d is its distance to the pixel and D the distance of the
// farthest point. On a point 100 pixels from the only other one, the weights are 1 and 0, giving
// exactly its colour; at 25 and 75 pixels they are 2/3 and 0. The farthest point never
// contributes, so a pixel equally far from all points is black. The weights need not add up to 1,
// hence the cap at 255 per channel.
void Rozo_the_filling(TBitmap& image, std::int32_t nombre, const TPoint* points, const COLORREF* couleurs) {
  nombre = std::min(nombre, TForme_tableau_des_couleurs::kMaximum + 1);
  if (nombre <= 0) return;
  image.SetPixelFormat(pf24bit);
  image.SetSize(kCote, kCote);
  // A pixel on every point at once has no weights (D = 0): it takes the
  // points' mean colour.
  std::int32_t somme[3] = {0, 0, 0};
  for (std::int32_t k = 0; k < nombre; ++k) {
    somme[0] += GetRValue(couleurs[k]);
    somme[1] += GetGValue(couleurs[k]);
    somme[2] += GetBValue(couleurs[k]);
  }
  // Adding half of `nombre` rounds to nearest: 255 and 0 over two points give 256 / 2 = 128.
  const BYTE moyenne[3] = {BYTE((somme[0] + nombre / 2) / nombre), BYTE((somme[1] + nombre / 2) / nombre),
                           BYTE((somme[2] + nombre / 2) / nombre)};
  // Must hold as many entries as `nombre` can reach, kMaximum + 1; raising that maximum means
  // enlarging this array.
  double d[11];
  for (std::int32_t j = 0; j < kCote; ++j) {
    auto* ligne = static_cast<BYTE*>(image.ScanLine(j));
    for (std::int32_t i = 0; i < kCote; ++i) {
      double D = 0;
      for (std::int32_t k = 0; k < nombre; ++k) D = std::max(D, d[k] = distance(i, j, points[k]));
      std::int32_t rvb[3] = {0, 0, 0};
      // The largest distance is 0 only if all the points lie on this very pixel; dividing by it
      // would be undefined.
      if (D == 0) {
        for (int c = 0; c < 3; ++c) rvb[c] = moyenne[c];
      } else {
        for (std::int32_t k = 0; k < nombre; ++k) {
          const long double w = (D - d[k]) / D;
          const BYTE canal[3] = {GetRValue(couleurs[k]), GetGValue(couleurs[k]), GetBValue(couleurs[k])};
          for (int c = 0; c < 3; ++c)
            rvb[c] = std::min<std::int32_t>(rvb[c] + std::int32_t(pas_round(w * canal[c])), 255);
        }
      }
      // A 24-bit bitmap stores its bytes as blue, green, red.
      ligne[3 * i] = BYTE(rvb[2]);
      ligne[3 * i + 1] = BYTE(rvb[1]);
      ligne[3 * i + 2] = BYTE(rvb[0]);
    }
  }
}

TForme_tableau_des_couleurs::TForme_tableau_des_couleurs(TServices_de_la_fenetre& fenetre)
    : Twindow(fenetre.Objet_fenetre()), fenetre_(&fenetre) {
  Forme_tableau_des_couleurs = this;
  // 404 × 337 is the client area wanted; the call grows it by the caption and borders. The
  // position is kept at 0 or more so that a small screen doesn't push the title bar off its top or
  // left edge.
  RECT cadre{0, 0, 404, 337};
  AdjustWindowRectEx(&cadre, Getstyle(), FALSE, Getexstyle());
  const std::int32_t w = cadre.right - cadre.left, h = cadre.bottom - cadre.top;
  create("Tableau des couleurs passagères", std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2),
         std::max(0, (GetSystemMetrics(SM_CYSCREEN) - h) / 2), w, h, true, false, nullptr, 0);
}

TForme_tableau_des_couleurs::~TForme_tableau_des_couleurs() {
  if (Forme_tableau_des_couleurs == this) Forme_tableau_des_couleurs = nullptr;
}

std::string TForme_tableau_des_couleurs::GetClassName() { return "TFORME_TABLEAU_DES_COULEURS"; }
DWORD TForme_tableau_des_couleurs::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN; }
DWORD TForme_tableau_des_couleurs::Getexstyle() { return WS_EX_DLGMODALFRAME; }

void TForme_tableau_des_couleurs::Setupwindow() {
  Twindow::Setupwindow();
  platform::register_standard_control_classes();  // as a dialog would, before its controls
  for (const Bouton& b : kBoutons)
    CreateWindowExA(0, "BUTTON", b.texte, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 320, b.y, 75, 25,
                    hwindow, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(b.id)), nullptr, nullptr);
  // So that "&Run" starts disabled.
  PostMessageA(hwindow, WM_MOUSEMOVE, 0, 0);
}

std::unique_ptr<TBitmap> TForme_tableau_des_couleurs::Rendre_le_melange() const {
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  // Sized here as well, because the filling returns at once when there are no points; the caller
  // still gets a 300 × 300 image.
  image->SetSize(kCote, kCote);
  Rozo_the_filling(*image, counter, &Tab_pt[1], &Tab_color[1]);
  return image;
}

void TForme_tableau_des_couleurs::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (melange_ != nullptr) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ avant = SelectObject(source, melange_->Handle());
    BitBlt(dc, kCarre, kCarre, kCote, kCote, source, 0, 0, SRCCOPY);
    // The blend's bitmap is taken out of the context before that is deleted; `melange_` goes on
    // owning it for later paints.
    SelectObject(source, avant);
    DeleteDC(source);
    return;
  }
  RECT carre{kCarre, kCarre, kCarre + kCote, kCarre + kCote};
  FillRect(dc, &carre, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // Later points are painted over earlier ones; the search under the cursor likewise keeps the
  // last match, so the topmost dot is the one caught.
  for (std::int32_t k = 1; k <= counter; ++k) {
    const COLORREF c = Tab_color[std::size_t(k)];
    Gdiplus::SolidBrush brosse(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
    g.FillEllipse(&brosse, Gdiplus::REAL(Tab_pt[std::size_t(k)].x - 8), Gdiplus::REAL(Tab_pt[std::size_t(k)].y - 8),
                  Gdiplus::REAL(16), Gdiplus::REAL(16));
  }
}

void TForme_tableau_des_couleurs::FormMouseDown() {
  down = true;
  // Forgets a point merely hovered earlier; the next move looks again from where the cursor is
  // then.
  index_sur = -1;
}

void TForme_tableau_des_couleurs::FormMouseMove(std::int32_t x, std::int32_t y) {
  // Once a point is caught the search stops, so it stays held however far the cursor goes, even
  // across other points.
  if (index_sur == -1)
    for (std::int32_t k = 1; k <= counter; ++k)
      if (distance(x, y, Tab_pt[std::size_t(k)]) < kPortee) index_sur = k;
  if (hwindow == nullptr) return;
  SetCursor(LoadCursorA(nullptr, index_sur != -1 ? IDC_CROSS : IDC_ARROW));
  // Blending needs two points: with one, its weight is 0 everywhere except on the point itself.
  EnableWindow(GetDlgItem(hwindow, kRun), counter >= 2);
}

// Points change only here, so a dragged dot jumps to its new place on release. A release outside
// 20..290 changes no point; within those limits a dot of radius 8 stays wholly inside the square.
void TForme_tableau_des_couleurs::FormMouseUp(std::int32_t x, std::int32_t y) {
  if (x < kPremier || x > kDernier || y < kPremier || y > kDernier) return;
  down = false;
  if (index_sur < 1 || index_sur > counter) {
    // A new point takes the current colour; when the table is full the click adds nothing. A moved
    // point keeps the colour it had.
    if (counter < kMaximum) {
      ++counter;
      Tab_pt[std::size_t(counter)] = TPoint{x, y};
      Tab_color[std::size_t(counter)] = current_color;
    }
  } else {
    Tab_pt[std::size_t(index_sur)] = TPoint{x, y};
  }
  index_sur = -1;
  Button1Click();
}

void TForme_tableau_des_couleurs::BitBtn1Click() {
  melange_ = Rendre_le_melange();
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForme_tableau_des_couleurs::BitBtn2Click() {
  // Posted, not sent: it is handled after `counter` has become 0, and so disables "&Run".
  if (hwindow != nullptr) PostMessageA(hwindow, WM_MOUSEMOVE, 0, 0);
  counter = 0;
  index_sur = -1;
  Button1Click();
}

void TForme_tableau_des_couleurs::BitBtn3Click() {
  // Works on a copy, so cancelling leaves the current colour alone. Points already placed keep
  // theirs.
  COLORREF c = current_color;
  if (Affiche_le_dialogue_des_couleur_window(hwindow, c)) current_color = c;
}

void TForme_tableau_des_couleurs::BitBtn4Click() {
  std::unique_ptr<TBitmap> image = Rendre_le_melange();
  // Gives up the bitmap's handle, so that destroying `image` doesn't free what was passed on.
  Copier_dans_le_presse_papier_cette_image(hwindow, image->ReleaseHandle());
}

void TForme_tableau_des_couleurs::Button1Click() {
  melange_.reset();
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TForme_tableau_des_couleurs::Button2Click() {
  TDialog aide(this, "TTABLEAU_COULEUR_HELP", 0);
  aide.Execdialog(hwindow);
}

void TForme_tableau_des_couleurs::Button5Click() {
  std::unique_ptr<TBitmap> image = Rendre_le_melange();
  TCalque* calque = fenetre_ != nullptr ? fenetre_->calque_actif() : nullptr;
  // Without an active layer the rendered image is simply freed by its pointer; it is released to
  // the new element only after this test.
  if (calque == nullptr) return;
  // The flag is off during the redraw and gets its former value back at the end.
  const bool curseur = fenetre_->Bool_show_cursor_when_redraw;
  fenetre_->Bool_show_cursor_when_redraw = false;
  auto* f = new Tforme_TBitMap(0, 0, 10000, 10000, image.release(), 0, "", 12, "arial", 0, "");
  // The qualified name calls this very version, bypassing any override in the layer's class. The
  // element must be in before `select_dernier` can select it.
  calque->metalist::insert(f);
  calque->vide_selection();
  calque->select_dernier();
  fenetre_->Redraw(kInsererUneImage);
  MainWindow_selection_changer();
  fenetre_->Bool_show_cursor_when_redraw = curseur;
}

void TForme_tableau_des_couleurs::WMCOMMAND(TMessage& msg) {
  switch (LOWORD(msg.WParam)) {
    case kRun: BitBtn1Click(); break;
    case kClear: BitBtn2Click(); break;
    case kColor: BitBtn3Click(); break;
    case kCopy: BitBtn4Click(); break;
    case kCtrlPoint: Button1Click(); break;
    case kAide: Button2Click(); break;
    case kInsert: Button5Click(); break;
    default: Twindow::WMCOMMAND(msg); break;
  }
}

void TForme_tableau_des_couleurs::WMLBUTTONDOWN(TMessage&) { FormMouseDown(); }

void TForme_tableau_des_couleurs::WMLBUTTONUP(TMessage& msg) {
  FormMouseUp(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam));
}

void TForme_tableau_des_couleurs::WMMousemove(TMessage& msg) {
  FormMouseMove(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam));
}

// Closing only hides the form: its points wait for the next showing.
void TForme_tableau_des_couleurs::wmclose(TMessage&) { ShowWindow(hwindow, SW_HIDE); }

void TForme_tableau_des_couleurs::WMSYSCOMMAND(TMessage& msg) {
  // Caught before the base class sees it, so that the system menu or Alt+F4 hides the form instead
  // of closing it.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    wmclose(msg);
    msg.Result = 1;
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void Afficher_le_tableau_des_couleurs(TDisque_window& w) {
  // The constructor itself stores the new form in the global. Later calls show that same form
  // again, with the points it had when hidden.
  if (Forme_tableau_des_couleurs == nullptr) new TForme_tableau_des_couleurs(Services_de(w));  // freed with its window
  ShowWindow(Forme_tableau_des_couleurs->hwindow, SW_SHOW);
  SetForegroundWindow(Forme_tableau_des_couleurs->hwindow);
  UpdateWindow(Forme_tableau_des_couleurs->hwindow);
}
