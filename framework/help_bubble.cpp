// The help bubble TW_Help_box.

#include "framework/help_bubble.h"

#include <algorithm>  // std::max
#include <cstring>    // strlen, strncpy

#include "foundation/wutil.h"        // Is_Pchar_numerique, PChartolongint
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont
#include "framework/message_box.h"   // LoadString
#include "platform/win/resources.h"  // LoadBitmapA

namespace {

constexpr int kHauteurTitre = 20;  // font height of line 0
constexpr int kHauteurLigne = 16;  // font height of the other lines
constexpr COLORREF kFondDeLaBulle = 0xDFFFFF;  // pale yellow

// The destination must hold 256 bytes: strncpy pads short text with zeros up to 255 bytes but adds
// no terminator to longer text, hence the explicit last zero.
void copier(char* destination, const std::string& source) {
  std::strncpy(destination, source.c_str(), 255);
  destination[255] = '\0';
}

}  // namespace

// The order matters: Cherche_taille measures the lines Read_Text has filled, the position needs
// that size, and the window is created last, once the picture is loaded.
TW_Help_box::TW_Help_box(TWinbase* owner, std::uint16_t index) : Twindow(owner), index_help(index) {
  Read_Text();
  Cherche_taille();

  POINT p;
  GetCursorPos(&p);
  RECT r{0, 0, 0, 0};  // an owner without a window places the bubble at the screen's corner
  if (owner != nullptr && owner->hwindow != nullptr) GetWindowRect(owner->hwindow, &r);
  const int largeur = max_taille.x, hauteur = max_taille.y;
  int x, y;
  // With the mouse inside the owner, the bubble is centred on the pointer and starts 20 pixels
  // below it; otherwise it is centred under the owner's bottom edge.
  if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
    x = std::max(10, p.x - largeur / 2);
    y = std::max(20, p.y + 20);
  } else {
    x = (r.left + r.right) / 2 - largeur / 2;
    y = r.bottom + 5;
  }
  const int w = largeur + 10, h = hauteur + 10;
  const int ecran_x = GetSystemMetrics(SM_CXFULLSCREEN), ecran_y = GetSystemMetrics(SM_CYFULLSCREEN);
  // Keeps 10 pixels free at the right and bottom. With a text width of 300, w is 310; at x = 1700
  // on a 1920-pixel screen, 2020 exceeds 1920 and x becomes 1600.
  if (x + w + 10 > ecran_x) x = ecran_x - w - 10;
  if (y + h + 10 > ecran_y) y = ecran_y - h - 10;

  if (nom_bitmap[0] != '\0') {
    // A name made of digits, such as "609", is loaded as a resource number, any other as a
    // resource name.
    if (Is_Pchar_numerique(nom_bitmap))
      hbm = LoadBitmapA(nullptr, MAKEINTRESOURCEA(std::uint16_t(PChartolongint(nom_bitmap))));
    else
      hbm = LoadBitmapA(nullptr, nom_bitmap);
    if (hbm != nullptr) GetObjectA(hbm, sizeof BITMAP, &BITMAP);
  }

  create("Help_box", x, y, w, h, false, true, nullptr, -1);
}

TW_Help_box::~TW_Help_box() {
  if (hbm != nullptr) DeleteObject(hbm);
}

DWORD TW_Help_box::Getstyle() { return WS_POPUP | WS_CLIPCHILDREN | WS_BORDER; }

void TW_Help_box::Setupwindow() {
  Twindow::Setupwindow();
  ShowWindow(hwindow, SW_SHOW);
  // With the capture, mouse messages come here even when the pointer is outside the bubble, which
  // lets a click elsewhere close it.
  SetCapture(hwindow);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void TW_Help_box::Read_Text() {
  char entree[2048] = {};
  LoadString(index_help, entree, sizeof entree);
  // At most 500 characters of the entry are read.
  std::string texte = entree;
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut at 500
    // falls on the start of a character and never splits one.
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) continue;
    if (caracteres == 500) {
      texte.resize(i);
      break;
    }
    ++caracteres;
  }
  for (auto& ligne : Tab_pc) ligne[0] = '\0';
  if (texte.empty()) copier(Tab_pc[0], "?");

  int n = 0;
  std::size_t debut = 0;
  // A line is stored only when its "|" is met: "A|B|C" gives "A" and "B". An empty text skips the
  // loop, so the "?" stays in place.
  for (std::size_t i = 0; i < texte.size() && n < 10; ++i) {
    if (texte[i] != '|') continue;
    copier(Tab_pc[n++], texte.substr(debut, i - debut));
    debut = i + 1;
  }

  nom_bitmap[0] = '\0';
  // A separate copy is needed because Tab_pc[0] is overwritten below while the title is still
  // being cut up.
  const std::string titre = Tab_pc[0];
  const std::size_t crochet = titre.find(']');
  if (crochet != std::string::npos) {
    // For "[609]Grille" the bracket is at 4: characters 1 to 3 give "609" and the title restarts
    // at 5. For "[]Grille" it is at 1 and the name stays empty.
    copier(nom_bitmap, crochet > 1 ? titre.substr(1, crochet - 1) : std::string());
    copier(Tab_pc[0], titre.substr(crochet + 1));
  }
}

void TW_Help_box::Cherche_taille() {
  // The screen's context serves for measuring, as the bubble has no window yet.
  HDC dc = GetDC(nullptr);
  int largeur = 50, hauteur = 40;
  for (int i = 0; i < 10; ++i) {
    const int longueur = static_cast<int>(std::strlen(Tab_pc[i]));
    if (longueur == 0) continue;
    HFONT fonte = Get_MakeDefaultFont(i == 0 ? kHauteurTitre : kHauteurLigne);
    HGDIOBJ ancienne = SelectObject(dc, fonte);
    SIZE taille;
    GetTextExtentPoint32A(dc, Tab_pc[i], longueur, &taille);
    // The font must leave the context before it is deleted.
    SelectObject(dc, ancienne);
    DeleteObject(fonte);
    largeur = std::max(largeur, int(taille.cx) + 20);
    hauteur = 20 * i + 40;
  }
  ReleaseDC(nullptr, dc);
  max_taille.x = largeur;
  max_taille.y = hauteur;
}

void TW_Help_box::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client;
  GetClientRect(hwindow, &client);
  HBRUSH fond = CreateSolidBrush(kFondDeLaBulle);
  HGDIOBJ ancienne_brosse = SelectObject(dc, fond);
  // The rectangle overshoots the client area on all sides, so its outline is clipped away and just
  // the fill shows.
  Rectangle(dc, -1, -1, client.right + 10, client.bottom + 10);
  SelectObject(dc, ancienne_brosse);
  DeleteObject(fond);

  if (hbm != nullptr) {
    HDC memoire = CreateCompatibleDC(dc);
    HGDIOBJ ancien = SelectObject(memoire, hbm);
    BitBlt(dc, 6, 8, BITMAP.bmWidth, BITMAP.bmHeight, memoire, 0, 0, SRCCOPY);
    SelectObject(memoire, ancien);
    DeleteDC(memoire);
  }

  SetBkMode(dc, TRANSPARENT);
  // Only the title moves aside for the picture: one 32 pixels wide puts it at 52. The other lines
  // start at 10 regardless.
  const int x = hbm != nullptr ? BITMAP.bmWidth + 20 : 10;
  HFONT titre = Get_MakeDefaultFont(kHauteurTitre);
  HGDIOBJ ancienne_fonte = SelectObject(dc, titre);
  const int longueur_titre = static_cast<int>(std::strlen(Tab_pc[0]));
  // Drawn twice, one pixel apart: the bold look of the title.
  TextOutA(dc, x, 10, Tab_pc[0], longueur_titre);
  TextOutA(dc, x + 1, 10, Tab_pc[0], longueur_titre);
  HFONT lignes = Get_MakeDefaultFont(kHauteurLigne);
  SelectObject(dc, lignes);
  for (int i = 1; i < 10; ++i) {
    const int longueur = static_cast<int>(std::strlen(Tab_pc[i]));
    if (longueur > 0) TextOutA(dc, 10, 20 * i + 15, Tab_pc[i], longueur);
  }
  SelectObject(dc, ancienne_fonte);
  DeleteObject(titre);
  DeleteObject(lignes);
}

void TW_Help_box::WMLBUTTONDOWN(TMessage& msg) {
  // The signed macros matter: under capture the pointer may be left of or above the bubble, giving
  // negative coordinates.
  POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  ClientToScreen(hwindow, &p);
  HWND dessous = WindowFromPoint(p);
  if (dessous != nullptr) {
    ScreenToClient(dessous, &p);
    const LPARAM point = MAKELPARAM(p.x, p.y);
    // The click is posted, not sent, so a target on this thread handles it after this handler has
    // returned.
    PostMessageA(dessous, WM_LBUTTONDOWN, 0, point);
    PostMessageA(dessous, WM_LBUTTONUP, 0, point);
  }
  ReleaseCapture();
  Closewindow();  // frees this object: nothing may follow
}

void TW_Help_box::WMRButtonDown(TMessage&) {
  ReleaseCapture();
  Closewindow();
}

// Closing is put off to WMCHAR through the queue, so the object is not freed in the middle of the
// focus change.
void TW_Help_box::WMKILLFOCUS(TMessage&) { PostMessageA(hwindow, WM_CHAR, 0, 0); }

void TW_Help_box::WMCHAR(TMessage&) {
  ReleaseCapture();
  Closewindow();
}

void Show_Short_Help_box(TWinbase* owner, std::uint16_t index) { new TW_Help_box(owner, index); }
