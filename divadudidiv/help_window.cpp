/*
 * Creates the picker's help window, centred on the screen, and draws its fixed page of text. The
 * constructor only places and creates the window; Paint redraws the whole page each time and
 * measures the right-aligned texts with the font it has just selected. Each paint also recounts
 * the processors and leaves the result in cpu_count, the same variable the field's rendering sets.
 */
#include "divadudidiv/help_window.h"

#include <string>  // texts

#include "foundation/u_two_trans.h"          // TCPU
#include "divadudidiv/picker_window.h"   // the owner
#include "foundation/pascal_math.h"      // pas_div
#include "platform/gdi/gdi.h"
#include "platform/vcl/exceptions.h"
#include "platform/win/win.h"

namespace divadudidiv {

const char* const kHelpCreditLine = "Divadudidiv, le compagnon de Zizire, par ZoridRozo";

namespace {

// Each entry is one painted line; adjacent literals without a comma between them join into one, as
// in the fourth entry.
constexpr const char* kLignes[] = {
    "Pour utiliser divadudidiv déplacer la souris sur sa fenêtre.",
    "Alors vous allez voir le nom de la couleur affichée dans la ligne situé en bas à gauche de la fenêtre.",
    "Ainsi que le code hexadécimal affiché dans la ligne situé en bas à droite de la fenêtre.",
    "La case à cochée \"Indiquer un seuil\" affiche quand elle est sélectionnée une zone inverse délimitée par la "
    "valeur du seuil.",
    "Mais pour cela vous aurez a priori indiqué la position de la souris en cliquant sur une position de cette "
    "fenêtre.",
    "Pour affecter une valeur différente à ce seuil cliquer sur le slider positionné en bas de l'écran.",
    "Ou glisser et relacher la souris à la position à déterminer, la fenêtre s'actualise automatiquement.",
};

void text_out(HDC dc, int x, int y, const std::string& text) { TextOutA(dc, x, y, text.c_str(), int(text.size())); }

int text_width(HDC dc, const std::string& text) {
  SIZE s{};
  GetTextExtentPointA(dc, text.c_str(), int(text.size()), &s);
  return s.cx;
}

}  // namespace

TWindow_Help_ColorPicker::TWindow_Help_ColorPicker(TRectangleColorPicker* picker) : Twindow(picker) {
  const int width = GetSystemMetrics(SM_CXFULLSCREEN);
  const int height = GetSystemMetrics(SM_CYFULLSCREEN);
  // A full-screen width of 1920 gives x = (1920 - 760) / 2 = 580.
  const int x = pas_div(width - 760, 2);
  const int y = pas_div(height - 260, 2);
  create_window("Utilisation de Divadudidiv", x, y, 760, 260, false);
}

void TWindow_Help_ColorPicker::Paint(HDC dc, PAINTSTRUCT& ps) {
  RECT r{};
  GetClientRect(hwindow, &r);
  // The outline's top and left sides fall outside the client area.
  Rectangle(dc, -1, -1, r.right, r.bottom);

  HFONT font = CreateFontA(16, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ old_font = SelectObject(dc, font);

  const std::string date = "Le 02.12.2013";
  text_out(dc, r.right - text_width(dc, date) - 2, 5, date);
  text_out(dc, 10, 10, "Mode opératoire :");
  int y = 42;
  for (const char* line : kLignes) {
    text_out(dc, 32, y, line);
    // Seven lines from y = 42 in steps of 22 end at 174. The next step is 196, where the credit
    // line stands, so an eighth entry would land on its row.
    y += 22;
  }

  SetTextColor(dc, RGB(0, 0, 255));
  text_out(dc, r.right - text_width(dc, kHelpCreditLine) - 20, 196, kHelpCreditLine);

  try {
    TCPU cpu;
    cpu_count = std::int32_t(cpu.GetCPUCount());
  } catch (const Exception&) {
    // A failed count is shown as 0 and does not stop the paint.
    cpu_count = 0;
  }
  SetTextColor(dc, 0x006075F9);
  text_out(dc, 2, r.bottom - 20, std::to_string(cpu_count) + "cœurs de calcul");

  SelectObject(dc, old_font);
  DeleteObject(font);
}

}  // namespace divadudidiv
