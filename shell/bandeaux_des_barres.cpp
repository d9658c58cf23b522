// The main frame's tool-bar buttons and their glyph strips. The strips are
// painted here: each glyph is a small tile of its command group's colour
// with a short letter code, on the strip's transparent key (magenta, the
// colour of pixel (0, 0)).
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // register_bitmap_painter
#include "shell/winicon.h"

namespace {

constexpr COLORREF kCle = 0xFF00FF;

struct Glyphe {
  std::int32_t image;
  std::int32_t commande;
  const char* code;
  COLORREF teinte;
};

constexpr COLORREF kFichier = 0xC07030, kEdition = 0x2080D0, kSelection = 0x40A040, kAttributs = 0x7040C0,
                   kPanneaux = 0x808000, kOrdre = 0x3060A0, kExport = 0x206060;

// Upper bar, strip "TOOLBANDEAU14" (picture, command, code); a command 0
// is a separator.
constexpr Glyphe kHaute[] = {
    {0, 102, "N+", kFichier},   {1, 100, "N", kFichier},     {2, 101, "O", kFichier},      {3, 121, "S", kFichier},
    {4, 122, "S+", kFichier},   {42, 118, "Im", kFichier},   {5, 119, "Di", kFichier},     {6, 132, "W", kFichier},
    {7, 120, "P", kFichier},    {8, 130, "Lg", kFichier},    {0, 0, "", 0},                {9, 133, "<", kEdition},
    {10, 134, ">", kEdition},   {11, 229, "X", kEdition},    {12, 135, "G", kEdition},     {13, 236, "Cu", kEdition},
    {14, 230, "Co", kEdition},  {15, 232, "Pa", kEdition},   {16, 233, "Du", kEdition},    {17, 234, "s>", kEdition},
    {18, 235, "s<", kEdition},  {0, 0, "", 0},               {19, 220, "T", kSelection},   {20, 225, "+1", kSelection},
    {21, 221, "In", kSelection}, {52, 224, "0", kSelection}, {0, 0, "", 0},                {74, 208, "#", kPanneaux},
    {75, 207, "Pg", kPanneaux}, {0, 0, "", 0},               {22, 501, "A", kAttributs},   {23, 502, "D", kAttributs},
    {24, 505, "Ct", kAttributs}, {25, 503, "Pl", kAttributs}, {26, 504, "Dg", kAttributs}, {27, 513, "Ca", kAttributs},
    {28, 508, "Om", kAttributs}, {29, 507, "R", kAttributs}, {30, 509, "L", kAttributs},   {31, 510, "Gr", kAttributs},
    {32, 511, "Cn", kAttributs}, {0, 0, "", 0},              {33, 621, "Ty", kPanneaux},   {34, 620, "El", kPanneaux},
    {35, 622, "Lc", kPanneaux}, {36, 623, "Ce", kPanneaux}, {0, 0, "", 0},
    // The numbered callouts' mode (pressed while it is on) and the line
    // style pop-up of the selection.
    {37, 786, "No", kEdition},  {38, 10225, "St", kAttributs},
};

// Lower bar, strip "RUBANGAUCHE"; the five separators leave the left end to
// the typography button.
constexpr Glyphe kBasse[] = {
    {0, 0, "", 0},             {0, 0, "", 0},              {0, 0, "", 0},              {0, 0, "", 0},
    {0, 0, "", 0},
    {0, 1205, "AP", kOrdre},   {1, 1206, "+", kOrdre},     {2, 1207, "-", kOrdre},     {3, 1208, "PP", kOrdre},
    {0, 0, "", 0},             {4, 1209, "^", kOrdre},     {5, 1210, "_", kOrdre},     {6, 1212, "]", kOrdre},
    {7, 1211, "[", kOrdre},    {8, 1214, "|", kOrdre},     {9, 1213, "=", kOrdre},     {0, 0, "", 0},
    {10, 1217, "SH", kOrdre},  {11, 1218, "SV", kOrdre},   {0, 0, "", 0},
    // "Afficher la Sélection": picture 36 while the selection's marks show,
    // 35 (kAutresImagesBasses) otherwise; the selection refresh switches them.
    {36, 205, "Se", kSelection}, {0, 0, "", 0},            {20, 111, "Pr", kExport},
    {21, 106, "<>", kExport},  {23, 115, "Dx", kExport},   {24, 108, "Vm", kExport},   {25, 105, "Jp", kExport},
    {26, 107, "Sv", kExport},  {27, 116, "Bm", kExport},   {28, 112, "Ps", kExport},   {29, 117, "Pn", kExport},
    {0, 0, "", 0},             {32, 136, "Ep", kExport},   {33, 137, "Ik", kExport},   {0, 0, "", 0},
    {12, 10228, "Cs", kEdition},  // the segments' centres, shown for a path
};

// Pictures of the lower strip that no button starts with: a button takes
// them when its state changes.
constexpr Glyphe kAutresImagesBasses[] = {{35, 205, "S-", kSelection}};

template <std::size_t N>
std::vector<TTBButton> boutons(const Glyphe (&table)[N]) {
  std::vector<TTBButton> v;
  for (const Glyphe& g : table) {
    TTBButton b;
    b.iBitmap = g.image;
    b.idCommand = g.commande;
    b.fsState = kTbEtatActif;
    b.fsStyle = g.commande == 0 ? kTbStyleSeparateur : kTbStyleBouton;
    v.push_back(b);
  }
  return v;
}

// One strip of `cellules` glyphs of `pas` x `hauteur` pixels; glyph i shows
// the table entry whose picture (or whose position, `par_position`) is i,
// then the pictures of `autres`.
HBITMAP peindre_le_bandeau(std::span<const Glyphe> table, std::int32_t cellules, std::int32_t pas,
                           std::int32_t largeur, std::int32_t hauteur, bool par_position,
                           std::span<const Glyphe> autres = {}) {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, cellules * pas, hauteur);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, b);
  HBRUSH cle = CreateSolidBrush(kCle);
  RECT tout{0, 0, cellules * pas, hauteur};
  FillRect(dc, &tout, cle);
  DeleteObject(cle);
  HFONT police = CreateFontA(-(hauteur * 9 / 17 + 1), 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFFFFFF);
  std::int32_t position = 0;
  std::vector<Glyphe> tous(table.begin(), table.end());
  tous.insert(tous.end(), autres.begin(), autres.end());
  for (std::size_t k = 0; k < tous.size(); ++k) {
    const Glyphe& g = tous[k];
    const bool des_autres = k >= table.size();
    const std::int32_t i = par_position && !des_autres ? position : g.image;
    ++position;
    if (g.commande == 0 || i >= cellules) continue;
    HBRUSH tuile = CreateSolidBrush(g.teinte);
    HGDIOBJ ab = SelectObject(dc, tuile);
    HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
    const std::int32_t x0 = i * pas + 1;
    RoundRect(dc, x0, 1, x0 + largeur - 1, hauteur, 4, 4);
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(tuile);
    const std::string code = g.code;
    SIZE t{0, 0};
    GetTextExtentPoint32A(dc, code.c_str(), int(code.size()), &t);
    TextOutA(dc, x0 + (largeur - 1 - t.cx) / 2, 1 + (hauteur - 1 - t.cy) / 2, code.c_str(), int(code.size()));
  }
  SelectObject(dc, ancienne);
  DeleteObject(police);
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return b;
}

}  // namespace

std::vector<TTBButton>& Boutons_de_la_barre_haute() {
  static std::vector<TTBButton> v;
  v = boutons(kHaute);  // same size: the records stay where they are
  return v;
}

std::vector<TTBButton>& Boutons_de_la_barre_basse() {
  static std::vector<TTBButton> v;
  v = boutons(kBasse);
  return v;
}

void Enregistrer_les_bandeaux_des_barres() {
  platform::register_bitmap_painter("TOOLBANDEAU14",
                                    [] { return peindre_le_bandeau(kHaute, 76, 15, 15, 17, false); });
  platform::register_bitmap_painter(
      "RUBANGAUCHE", [] { return peindre_le_bandeau(kBasse, 37, 15, 15, 15, false, kAutresImagesBasses); });
  // The 4K strip is read by position for enabled buttons (24 pixels apart).
  platform::register_bitmap_painter("TOOLBANDEAU28", [] {
    return peindre_le_bandeau(kHaute, std::int32_t(std::size(kHaute)), 24, 24, 33, true);
  });
}
