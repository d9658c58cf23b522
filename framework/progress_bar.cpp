/*
 * Paints a progress bar straight onto the status line's window, or forwards the counts to the
 * console services for a bar made by _Init_console. The window factories go through demarrer,
 * which takes a device context, measures the label and paints the empty frame; augmente then
 * advances the count, extends the bar and writes the remaining time. That context is held until
 * the destructor releases it, has the status line redrawn and puts the cursor back. Without a
 * status window, augmente does nothing.
 */
#include "framework/progress_bar.h"

#include <climits>  // INT32_MAX
#include <cstring>  // strncpy

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_two_trans.h"  // progress_services: the console's bar
#include "foundation/wutil.h"        // wutil::GetTickCount, IntToStr
#include "framework/help_pages.h"    // setcursor_wait
#include "platform/vcl/classes.h"    // TStringList
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "framework/status_line.h"  // Unit_status

// Points at the list variable, not at the list, so a list created or replaced later is picked up;
// libelle tests both levels.
TStringList* const* libelles_de_la_barre_tempo = nullptr;

namespace {

// Rows of the bar above the status line's bottom, and where labels sit.
constexpr std::int32_t kHauteurBarre = 20;
constexpr std::int32_t kLibelleX = 8;
constexpr std::int32_t kLibelleRemonte = 17;

std::int32_t arrondi(long double x) { return static_cast<std::int32_t>(pas_round(x)); }

// The action names are the list the tool defaults unit reads at start-up;
// before that list exists the same texts come from the string table.
std::string libelle(std::int32_t identifier, const char* text) {
  // Within this range the identifier decides and `text` is ignored; a list too short for the index
  // also falls back to the string table.
  if (identifier >= Barre_Tempo::kPremierLibelle && identifier <= Barre_Tempo::kDernierLibelle) {
    const int index = identifier - Barre_Tempo::kPremierLibelle;
    const TStringList* liste = libelles_de_la_barre_tempo != nullptr ? *libelles_de_la_barre_tempo : nullptr;
    if (liste != nullptr && index < liste->Count()) return liste->Strings(index);
    char buffer[256] = {};
    LoadStringA(nullptr, static_cast<UINT>(identifier), buffer, sizeof buffer);
    return buffer;
  }
  return text != nullptr ? std::string(text) : std::string();
}

std::int32_t largeur_du_texte(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

std::string deux_chiffres(std::int32_t v) {
  std::string s = wutil::IntToStr(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// Takes hundredths of a second. From 6000 (one minute) up, minutes come first: 12345 gives 2, then
// 345 / 100 = 3, then 45, shown as 2:03'45. Below 100 the digits stand alone.
std::string texte_du_temps_restant(std::int32_t e) {
  if (e < 6000) {
    std::string digits = wutil::IntToStr(e);
    // Three and four digits read as seconds and hundredths: 5'23, 45'23.
    if (e >= 100) digits.insert(digits.size() - 2, "'");
    return digits;
  }
  return wutil::IntToStr(e / 6000) + ":" + deux_chiffres((e % 6000) / 100) + "'" + deux_chiffres(e % 100);
}

// ---- construction ------------------------------------------------------------

std::unique_ptr<Barre_Tempo> Barre_Tempo::_Init(std::int32_t steps, std::int32_t identifier, const char* text) {
  return _Init_avec_cursor(steps, LoadCursorA(nullptr, IDC_WAIT), identifier, text);
}

std::unique_ptr<Barre_Tempo> Barre_Tempo::_Init_avec_cursor(std::int32_t steps, HCURSOR cursor,
                                                            std::int32_t identifier, const char* text) {
  std::unique_ptr<Barre_Tempo> bar(new Barre_Tempo());
  // A null cursor leaves the current one in place, and the null oldcursor tells the destructor to
  // restore nothing.
  bar->oldcursor = cursor != nullptr ? SetCursor(cursor) : nullptr;
  bar->demarrer(steps, identifier, text);
  return bar;
}

std::unique_ptr<Barre_Tempo> Barre_Tempo::_Init_couleur(std::int32_t steps, COLORREF couleur,
                                                        std::int32_t identifier, const char* text) {
  std::unique_ptr<Barre_Tempo> bar(new Barre_Tempo());
  bar->oldcursor = setcursor_wait();
  bar->demarrer(steps, identifier, text);
  // Must follow demarrer, which resets the colour to its default blue.
  bar->couleur_tracer = couleur;
  return bar;
}

std::unique_ptr<Barre_Tempo> Barre_Tempo::_Init_console() {
  std::unique_ptr<Barre_Tempo> bar(new Barre_Tempo());
  bar->console_ = true;
  bar->time_depart = wutil::GetTickCount();
  bar->pos_50 = INT32_MAX;
  bar->montrer_a_la_console();
  if (progress_services.show_console_bar) progress_services.show_console_bar(true, 0);
  return bar;
}

void Barre_Tempo::montrer_a_la_console() const {
  if (console_ && progress_services.set_console_bar) progress_services.set_console_bar(0, max_item, pos_item);
}

// For a window bar only the counters change here; the new position shows at the next augmente.
void Barre_Tempo::placer(std::int32_t maximum, std::int32_t position) {
  max_item = maximum;
  pos_item = position;
  montrer_a_la_console();
}

void Barre_Tempo::demarrer(std::int32_t steps, std::int32_t identifier, const char* text) {
  time_depart = wutil::GetTickCount();
  max_item = steps;
  pos_item = 0;
  // Comes before the label is measured: the width depends on the font selected here, and the cap
  // below on arect.
  Get_dc();
  chaine_a_afficher = libelle(identifier, text);
  std::strncpy(buffer_pc, chaine_a_afficher.c_str(), sizeof buffer_pc - 1);
  premier_fois = true;
  couleur_tracer = 0xFF0000;
  progress = true;
  if (max_item == 0 || chaine_a_afficher.empty() || adc == nullptr) {
    // A limit no position reaches, so Dessiner keeps drawing from the left edge.
    pos_50 = INT32_MAX;
  } else {
    // The label keeps at most about half of the line.
    const std::int32_t moitie =
        arrondi(static_cast<long double>(max_item / 2) / max_item * static_cast<long double>(arect.right));
    // pos_50 is where the bar restarts once it has reached the label. With 5 steps on a 600 pixel
    // line, 5 / 2 truncates to 2 and the cap is 240; a 100 pixel label gives 120, which is kept.
    const std::int32_t apres_libelle = largeur_du_texte(adc, chaine_a_afficher) + 20;
    pos_50 = apres_libelle < moitie ? apres_libelle : moitie;
  }
  Trace_rectangle_gris();
}

Barre_Tempo::~Barre_Tempo() {
  if (console_) {
    if (progress_services.show_console_bar) progress_services.show_console_bar(false, 0);
    return;
  }
  release_dc();
  Unit_status::Redraw(-1);
  if (oldcursor != nullptr) SetCursor(oldcursor);
}

// ---- the status line's device context ------------------------------------------

HWND Barre_Tempo::fenetre_status() const {
  HWND fenetre = Unit_status::Fenetre();
  return fenetre != nullptr && IsWindow(fenetre) ? fenetre : nullptr;
}

void Barre_Tempo::Get_dc() {
  HWND hwnd = fenetre_status();
  if (hwnd == nullptr) return;
  adc = GetDC(hwnd);
  if (adc == nullptr) return;
  // Remembered because the context must go back to the window it came from, even if the status
  // line has another window by then.
  hwnd_dc_ = hwnd;
  RECT r{};
  GetClientRect(hwnd, &r);
  arect = r;
  SetBkMode(adc, TRANSPARENT);
  SelectObject(adc, GetStockObject(ANSI_VAR_FONT));
}

void Barre_Tempo::release_dc() {
  if (adc == nullptr) return;
  ReleaseDC(hwnd_dc_, adc);
  adc = nullptr;
  // The window may have been destroyed meanwhile; if it still exists, it is invalidated so that
  // the bar's pixels get painted over.
  if (IsWindow(hwnd_dc_)) InvalidateRect(hwnd_dc_, nullptr, TRUE);
  hwnd_dc_ = nullptr;
}

// ---- painting ------------------------------------------------------------------------------

void Barre_Tempo::ecrire_le_libelle() {
  TextOutA(adc, kLibelleX, arect.bottom - kLibelleRemonte, chaine_a_afficher.c_str(),
           static_cast<int>(chaine_a_afficher.size()));
}

void Barre_Tempo::Trace_rectangle_gris() {
  if (adc == nullptr) return;
  HGDIOBJ old_brush = SelectObject(adc, GetStockObject(WHITE_BRUSH));
  Rectangle(adc, arect.left, 0, arect.right, arect.bottom);
  SelectObject(adc, old_brush);
  ecrire_le_libelle();
}

void Barre_Tempo::augmente() {
  if (console_) {
    pos_item += 1;
    montrer_a_la_console();
    return;
  }
  // The step is not even counted when there is nothing to draw on.
  if (adc == nullptr || fenetre_status() == nullptr) return;
  if (progress) {
    pos_item += 1;
    // Proportional position: step 3 of 12 on a 600 pixel line gives 150. An unknown total fills
    // the whole width.
    const std::int32_t right =
        max_item != 0 ? arrondi(static_cast<long double>(pos_item) / max_item * arect.right) : arect.right;
    Dessiner(right);
  }
  Show_time_restant();
}

void Barre_Tempo::Dessiner(std::int32_t right) {
  HBRUSH brush = CreateSolidBrush(couleur_tracer);
  HPEN pen = CreatePen(PS_SOLID, 1, couleur_tracer);
  HGDIOBJ old_brush = SelectObject(adc, brush);
  HGDIOBJ old_pen = SelectObject(adc, pen);
  const std::int32_t haut = arect.bottom - kHauteurBarre;
  // premier_fois holds until the bar reaches the label. With pos_50 at 120, a right edge of 100
  // draws from the left edge, 130 only clears and rewrites the label, and a following 160 draws
  // from 120 to 160.
  if (!premier_fois) {
    Rectangle(adc, pos_50, haut, right, arect.bottom);
  } else if (chaine_a_afficher.empty() || right < pos_50) {
    Rectangle(adc, arect.left, haut, right, arect.bottom);
  } else {
    // The bar reaches the label: clear it, write the label again, and from
    // now on grow to its right so that it stays readable.
    SelectObject(adc, GetStockObject(WHITE_BRUSH));
    SelectObject(adc, GetStockObject(WHITE_PEN));
    Rectangle(adc, arect.left, arect.top, pos_50 + 1, arect.bottom);
    ecrire_le_libelle();
    premier_fois = false;
  }
  // The former objects go back first, because a pen or brush must not be deleted while selected in
  // a device context.
  SelectObject(adc, old_pen);
  SelectObject(adc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Barre_Tempo::Show_time_restant() {
  // With no step count the total is unknown: no estimate is shown.
  if (max_item == 0 || pos_item <= 0) return;
  // Elapsed time in hundredths, extended linearly to all the steps: 3000 ms give c = 300, and at
  // step 3 of 12 d = 1200, so 900 remain, shown as 9'00.
  const long double c = static_cast<long double>(wutil::GetTickCount() - time_depart) / 10.0L;
  const long double d = c * max_item / pos_item;
  // Happens once the count has passed max_item; the last estimate then stays on screen.
  if (c > d) return;
  const std::int32_t e = arrondi(d - c);
  const std::string text = "   " + texte_du_temps_restant(e) + "\" ";
  if (text.find('-') != std::string::npos) return;
  // An opaque background lets each estimate erase the one beneath it; the leading spaces help
  // cover a longer previous text, as the right end stays fixed.
  const int old_mode = SetBkMode(adc, OPAQUE);
  const COLORREF old_bk = SetBkColor(adc, 0xFFFFFF);
  const COLORREF old_text = SetTextColor(adc, 0x000000);
  const std::int32_t width = largeur_du_texte(adc, text);
  TextOutA(adc, arect.right - width - 15, arect.top + 5, text.c_str(), static_cast<int>(text.size()));
  SetTextColor(adc, old_text);
  SetBkColor(adc, old_bk);
  // Back to the transparent mode set by Get_dc, which the label is written with.
  SetBkMode(adc, old_mode);
}
