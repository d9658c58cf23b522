// The start counts of the usage log, per month and year, as a table.
#include "files/visualisation_traces.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/trace_log.h"       // obtenir_le_dossier_des_traces_logiques
#include "foundation/u_date.h"          // table_des_mois
#include "foundation/unity.h"           // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"  // Rozo_rectangle_soft, RozoRectColor
#include "framework/help_pages.h"       // setcursor_wait
#include "framework/status_line.h"      // Unit_status
#include "platform/gdi/gdi.h"
#include "platform/system/files.h"      // FindFirstFileA
#include "platform/system/paths.h"      // to_linux_path
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Counts the program's starts from the log files in a folder and shows them as a month-by-year
// table in a pop-up window. The set-up does the single scan, which fills two things that must stay
// in step: one record per year that has a start, and the lowest and highest year. The window
// height and the rows drawn come from the year bounds, while the figures come from the records.
// Painting and the clipboard picture share one drawing routine; the clipboard text is built
// separately from the records.
constexpr COLORREF kBleuClair = RGB(187, 187, 255);
constexpr COLORREF kJaune = RGB(255, 255, 0);
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr UINT kCopier = 100;

std::string groupe(std::int32_t n) { return Convertir_ce_numerique_en_string_separer_par_des_points(n, true); }

// Reads `longueur` decimal digits from `debut`, whatever the name suggests: the year is read with
// 4 and the month with 2. For "2023_04_15.txt", (0, 4) gives 2023 and (5, 2) gives 4. A string
// that is too short leaves `valeur` untouched, but a non-digit leaves it partly built, so it means
// something only when the result is true.
bool deux_chiffres(const std::string& s, std::size_t debut, std::size_t longueur, std::int32_t& valeur) {
  if (s.size() < debut + longueur) return false;
  valeur = 0;
  for (std::size_t i = debut; i < debut + longueur; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    valeur = valeur * 10 + (s[i] - '0');
  }
  return true;
}

SIZE taille_du_texte(HDC dc, const char* texte) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, texte, std::int32_t(std::strlen(texte)), &s);
  return s;
}

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte) {
  TextOutA(dc, x, y, texte.c_str(), std::int32_t(texte.size()));
}

}  // namespace

// Copies all 13 slots, the unused index 0 included, so the month numbers index the copy unchanged.
node* TNb_occurence::Clone() {
  auto* copie = new TNb_occurence;
  copie->annee = annee;
  std::copy(std::begin(mois), std::end(mois), copie->mois);
  return copie;
}

Tvisualisation_Window::Tvisualisation_Window(TWinbase* owner) : Twindow(owner), nombre_occurence(new metalist) {
  create("Visualisation des traces logiques", 200, 200, 1000, 20, false, false, nullptr, -1);
}

Tvisualisation_Window::~Tvisualisation_Window() { delete nombre_occurence; }

// Counts calendar years from first to last, gaps included: starts in 2021 and 2023 alone give 3.
// The comparison comes first because subtracting the initial extremes would overflow a 32-bit
// integer.
std::int32_t Tvisualisation_Window::nombre_d_annees() const {
  // Before any start the bounds are still the opposite extremes.
  return l_annee_la_plus_grande < la_plus_petite_annee ? 0 : l_annee_la_plus_grande - la_plus_petite_annee + 1;
}

// Linear search, as the records are in the order met, not sorted by year. Null is a normal answer:
// it makes the count create the record and the drawing leave a gap year's row without figures. The
// list keeps ownership of the record returned.
TNb_occurence* Tvisualisation_Window::occurence_de(std::int32_t annee) const {
  for (std::int32_t i = 0; i < nombre_occurence->count(); ++i) {
    auto* o = static_cast<TNb_occurence*>(nombre_occurence->at(i));
    if (o->annee == annee) return o;
  }
  return nullptr;
}

std::int32_t Tvisualisation_Window::Nombre(std::int32_t annee, std::int32_t mois) const {
  const TNb_occurence* o = occurence_de(annee);
  return o != nullptr && mois >= 1 && mois <= 12 ? o->mois[mois] : 0;
}

void Tvisualisation_Window::Compter_les_demarrages(const std::string& dossier) {
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA((dossier + "\\*.txt").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::string nom = d.cFileName;
    std::int32_t annee = 0, mois = 0;
    // Only day files count: a stray text file beside them must not stop
    // the count of the others.
    if (!deux_chiffres(nom, 0, 4, annee) || !deux_chiffres(nom, 5, 2, mois) || mois < 1 || mois > 12) continue;
    std::ifstream flux(platform::to_linux_path(dossier + "/" + nom), std::ios::binary);
    std::string ligne;
    while (std::getline(flux, ligne)) {
      // A start is any line under 1024 characters that contains "Initialisation"; several in one
      // file each count.
      if (ligne.size() >= 1024 || ligne.find("Initialisation") == std::string::npos) continue;
      // The bounds move only on a start line, so a log file without one adds no empty row to the
      // table.
      la_plus_petite_annee = std::min(la_plus_petite_annee, annee);
      l_annee_la_plus_grande = std::max(l_annee_la_plus_grande, annee);
      TNb_occurence* o = occurence_de(annee);
      if (o == nullptr) {
        o = new TNb_occurence;
        o->annee = annee;
        nombre_occurence->insert(o);
      }
      ++o->mois[mois];
    }
  } while (FindNextFileA(h, &d));
  FindClose(h);
}

// The scan must come before the sizing, since the height depends on the year bounds it finds. The
// window is created only 20 pixels high and gets its real height here.
void Tvisualisation_Window::Setupwindow() {
  Twindow::Setupwindow();
  HCURSOR avant = setcursor_wait();
  const DWORD debut = GetTickCount();
  Compter_les_demarrages(obtenir_le_dossier_des_traces_logiques());

  HDC dc = GetDC(hwindow);
  // The same font as the drawing uses for its rows, so that `h` is the row height there too;
  // changing one without the other would cut the table or leave a blank strip.
  HFONT police = Get_MakeDefaultCalibri(24, false);
  HGDIOBJ ancienne = SelectObject(dc, police);
  const std::int32_t h = taille_du_texte(dc, "A").cy;
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
  // Without any start there is only the header and the totals row.
  const std::int32_t annees = nombre_d_annees();
  RECT r{};
  GetWindowRect(hwindow, &r);
  // The 2 added to the years stands for the header and the totals row. With h = 30 and 2 years,
  // the rows take 31 * 4 = 124 pixels, before the caption, the borders and the last 4.
  const std::int32_t hauteur =
      GetSystemMetrics(SM_CYCAPTION) + (h + 1) * (annees + 2) + 2 * GetSystemMetrics(SM_CYBORDER) + 4;
  MoveWindow(hwindow, r.left, r.top, r.right - r.left, hauteur, TRUE);

  // The unsigned subtraction gives the right duration even if the tick counter wraps to zero
  // during the scan.
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ", std::int32_t(GetTickCount() - debut),
                                         3200, true);
  SetCursor(avant);
}

// Lists the years in the order met and leaves out those without a record, whereas the picture runs
// in calendar order with gap years shown. Numbers are written as plain digits, without the
// grouping used in the picture.
std::string Tvisualisation_Window::Texte_du_tableau() const {
  std::string t;
  for (const T_Mois& m : table_des_mois) t += std::string(m.Nom) + "\t";
  t += "Année\r\n";
  std::int32_t totaux[13] = {};
  for (std::int32_t i = 0; i < nombre_occurence->count(); ++i) {
    const auto* o = static_cast<const TNb_occurence*>(nombre_occurence->at(i));
    for (std::int32_t m = 1; m <= 12; ++m) {
      t += std::to_string(o->mois[m]) + "\t";
      totaux[m] += o->mois[m];
    }
    t += std::to_string(o->annee) + "\r\n";
  }
  std::int32_t total = 0;
  for (std::int32_t m = 1; m <= 12; ++m) {
    t += std::to_string(totaux[m]) + "\t";
    total += totaux[m];
  }
  t += "Total\t" + std::to_string(total) + "\r\n\r\n";
  return t;
}

// Draws on any device context, the window's or a bitmap's, but takes its size from the window's
// client area, so a bitmap must have that same size.
void Tvisualisation_Window::Dessin_du_tableau(HDC dc) {
  RECT c{};
  GetClientRect(hwindow, &c);
  const std::int32_t W = c.right, B = c.bottom;

  HPEN crayon_fond = CreatePen(PS_SOLID, 1, kBleuClair);
  HBRUSH brosse_fond = CreateSolidBrush(kBleuClair);
  HGDIOBJ ancien_crayon = SelectObject(dc, crayon_fond);
  HGDIOBJ ancienne_brosse = SelectObject(dc, brosse_fond);
  // Going one pixel past each edge puts the outline outside the client area and leaves only the
  // fill.
  Rectangle(dc, -1, -1, W + 1, B + 1);

  HFONT police_des_mois = Get_MakeDefaultCalibri(24, false);
  HGDIOBJ ancienne_fonte = SelectObject(dc, police_des_mois);
  std::int32_t largeur[13] = {};
  // Each column is as wide as its month name plus 8. The header, figures, totals and separators
  // all advance by this width plus 12, so the four loops must change together.
  for (std::int32_t m = 1; m <= 12; ++m) largeur[m] = taille_du_texte(dc, table_des_mois[m - 1].Nom).cx + 8;
  const std::int32_t h = taille_du_texte(dc, "A").cy;

  Rozo_rectangle_soft(dc, TRect{0, 0, W, h + 4}, kJaune, kBlanc);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 255));
  HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dc, rouge);

  std::int32_t x = 5;
  for (std::int32_t m = 1; m <= 12; ++m) {
    ecrire(dc, x, 0, table_des_mois[m - 1].Nom);
    x += largeur[m] + 12;
  }

  const COLORREF pair = roll_state ? kJaune : kBleuClair;
  const COLORREF impair = roll_state ? kBleuClair : kJaune;
  std::int32_t totaux[13] = {};
  std::int32_t k = 0;
  // Without any start the lower bound exceeds the upper one and the loop doesn't run. `k` advances
  // for gap years too, so the colours keep alternating down to the totals row.
  for (std::int32_t annee = la_plus_petite_annee; annee <= l_annee_la_plus_grande; ++annee, ++k) {
    const std::int32_t r = annee - la_plus_petite_annee + 1;
    RozoRectColor(dc, TRect{0, r * h + 4, W, (r + 1) * h + 4}, k % 2 == 0 ? pair : impair, kBlanc);
    ecrire(dc, W - 60, r * h + 4, std::to_string(annee));
    const TNb_occurence* o = occurence_de(annee);
    if (o == nullptr) continue;
    x = 5;
    for (std::int32_t m = 1; m <= 12; ++m) {
      ecrire(dc, x, r * h + 4, groupe(o->mois[m]));
      totaux[m] += o->mois[m];
      x += largeur[m] + 12;
    }
  }

  const std::int32_t annees = nombre_d_annees();
  const std::int32_t r = annees + 1;
  RozoRectColor(dc, TRect{0, r * h + 4, W, (r + 1) * h + 4}, k % 2 == 0 ? pair : impair, kBlanc);
  std::int32_t total = 0;
  x = 5;
  for (std::int32_t m = 1; m <= 12; ++m) {
    ecrire(dc, x, r * h + 8, groupe(totaux[m]));
    total += totaux[m];
    x += largeur[m] + 12;
  }
  HFONT police_du_total = Get_MakeDefaultCalibri(14, false);
  SelectObject(dc, police_du_total);
  ecrire(dc, W - 72, r * h + 14, "Total=" + groupe(total));

  x = 5;
  for (std::int32_t m = 1; m <= 12; ++m) {
    x += largeur[m] + 12;
    // The line falls in the middle of the 12-pixel gap: with a first width of 80, the next column
    // starts at 97 and the line stands at 91.
    MoveToEx(dc, x - 6, h + 4, nullptr);
    LineTo(dc, x - 6, B);
  }

  HFONT police_de_la_legende = Get_MakeDefaultCalibri(12, false);
  SelectObject(dc, police_de_la_legende);
  const SIZE s = taille_du_texte(dc, "d'utilisation(s)");
  ecrire(dc, W - s.cx - 12, 2, "Nombre");
  ecrire(dc, W - s.cx - 12, s.cy + 2, "d'utilisation(s)");

  // The original objects go back in before the deletions, because a GDI object must not be deleted
  // while it is selected in a device context.
  SelectObject(dc, ancienne_fonte);
  SelectObject(dc, ancien_crayon);
  SelectObject(dc, ancienne_brosse);
  DeleteObject(police_des_mois);
  DeleteObject(police_du_total);
  DeleteObject(police_de_la_legende);
  DeleteObject(rouge);
  DeleteObject(crayon_fond);
  DeleteObject(brosse_fond);
}

void Tvisualisation_Window::Paint(HDC dc, PAINTSTRUCT&) { Dessin_du_tableau(dc); }

void Tvisualisation_Window::Copier_le_tableau_dans_le_presse_papier() {
  RECT c{};
  GetClientRect(hwindow, &c);
  TBitmap image;
  image.SetPixelFormat(pf24bit);
  image.SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
  // The picture and the text are both ready before the clipboard is opened, so other programs are
  // locked out of it only briefly.
  Dessin_du_tableau(image.Canvas()->Handle());
  const std::string texte = Texte_du_tableau();
  if (!OpenClipboard(hwindow)) return;
  EmptyClipboard();
  // Once SetClipboardData succeeds the system owns the bitmap, so `image` must let go of it or its
  // destructor would delete it. On failure it stays with `image`.
  if (SetClipboardData(CF_BITMAP, image.Handle()) != nullptr) image.ReleaseHandle();
  // The extra byte holds the terminating zero that CF_TEXT requires.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
  if (h != nullptr) {
    std::memcpy(GlobalLock(h), texte.c_str(), texte.size() + 1);
    GlobalUnlock(h);
    // The block passes to the system on success and is freed here only on refusal.
    if (SetClipboardData(CF_TEXT, h) == nullptr) GlobalFree(h);
  }
  CloseClipboard();
}

void Tvisualisation_Window::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  if (LOWORD(msg.WParam) == kCopier) Copier_le_tableau_dans_le_presse_papier();
}

void Tvisualisation_Window::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  // The system uses the low four bits of the command internally, so they are masked off before
  // comparing with SC_CLOSE.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && IsWindow(hwindow)) Closewindow();
}

void Tvisualisation_Window::WMMOUSEWHEEL(TMessage&) {
  roll_state = !roll_state;
  // No background erase is needed, as the drawing fills the whole client area itself.
  InvalidateRect(hwindow, nullptr, FALSE);
}

void Tvisualisation_Window::WMRButtonDown(TMessage&) {
  HMENU menu = CreatePopupMenu();
  wutil::Appendmenu(menu, MF_STRING, kCopier, "Copier l'image et les données");
  POINT p{};
  GetCursorPos(&p);
  // No flag asks for the choice as a return value, so it reaches WMCOMMAND as a message carrying
  // `kCopier`. The call returns once the menu has closed, and the menu can then be destroyed.
  TrackPopupMenu(menu, TPM_LEFTALIGN, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}
