#include "dialogs/copy_html.h"

#include <cmath>    // nearbyint
#include <cstring>  // memcpy, strncpy

#include "foundation/uregedit.h"
#include "foundation/wutil.h"       // Hexbyte
#include "framework/lec_color.h"    // Recherche_couleur_plus_proche
#include "framework/status_line.h"  // Unit_status
#include "framework/wcontrol.h"     // Tstatic, Tedit, Tcheckbox
#include "platform/gdi/gdi.h"
#include "platform/win/clipboard.h"
#include "platform/win/win.h"

COLORREF couleur_copiee = 0;
Trec_copy_html rec_copy_html;

namespace {

std::string nom_de_la_couleur;
std::string code_hexadecimal;
std::string code_decimal;

std::int32_t rouge(COLORREF c) { return std::int32_t(c & 0xFF); }
std::int32_t vert(COLORREF c) { return std::int32_t((c >> 8) & 0xFF); }
std::int32_t bleu(COLORREF c) { return std::int32_t((c >> 16) & 0xFF); }

void former_les_codes(COLORREF c) {
  nom_de_la_couleur = Recherche_couleur_plus_proche(c);
  code_hexadecimal = Code_html_simple(c);
  code_decimal = Code_decimal(c);
  couleur_copiee = c;
}

void ecrire(char (&slot)[1025], const std::string& texte) {
  std::strncpy(slot, texte.c_str(), sizeof slot - 1);
  slot[sizeof slot - 1] = 0;
}

}  // namespace

std::string Code_html_simple(COLORREF c) {
  return "#" + Hexbyte(std::uint8_t(rouge(c))) + Hexbyte(std::uint8_t(vert(c))) + Hexbyte(std::uint8_t(bleu(c)));
}

std::string Code_decimal(COLORREF c) {
  return "rgb(" + std::to_string(rouge(c)) + "," + std::to_string(vert(c)) + "," + std::to_string(bleu(c)) + ")";
}

std::string Code_rgba(COLORREF c, std::int32_t p) {
  const std::int32_t dixiemes = std::int32_t(std::nearbyint(p / 10.0));
  const std::string alpha = std::to_string(dixiemes / 10) + "." + std::to_string(dixiemes % 10);
  return "rgba(" + std::to_string(rouge(c)) + "," + std::to_string(vert(c)) + "," + std::to_string(bleu(c)) + "," +
         alpha + ")";
}

std::string Code_hexa_alpha(COLORREF c, std::int32_t p) {
  return "#" + Hexbyte(std::uint8_t(p * 255 / 100)) + Code_html_simple(c).substr(1);
}

bool Mettre_dans_le_presse_papier(HWND owner, const std::string& texte) {
  HGLOBAL m = GlobalAlloc(GHND, texte.size() + 1);
  if (m == nullptr) return false;
  void* p = GlobalLock(m);
  if (p == nullptr) {
    GlobalFree(m);
    return false;
  }
  std::memcpy(p, texte.c_str(), texte.size() + 1);
  GlobalUnlock(m);
  // Another window may hold the clipboard: say so and leave it as it is.
  if (!OpenClipboard(owner)) {
    GlobalFree(m);
    Unit_status::Show_a_message_court("Le presse-papier est occupé, rien n'a été copié.", 0x0000FF, 0);
    return false;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_TEXT, m) == nullptr) {
    GlobalFree(m);
    CloseClipboard();
    return false;
  }
  CloseClipboard();
  return true;
}

bool Methode_copy_code_html(TWinbase* owner, COLORREF couleur, const std::string& texte) {
  if (!Mettre_dans_le_presse_papier(owner != nullptr ? owner->hwindow : nullptr, texte)) return false;
  char valeur[16] = {};
  RegGetPrivateProfileString("Afficher information", "Afficher copier html", "Oui", valeur, sizeof valeur);
  rec_copy_html.ne_plus_afficher = std::string(valeur) != "Oui" ? -1 : 0;
  if (std::string(valeur) != "Oui") return true;
  former_les_codes(couleur);
  ecrire(rec_copy_html.hexadecimal, code_hexadecimal);
  ecrire(rec_copy_html.decimal, code_decimal);
  Tdialog_Copy_html d(owner);
  d.TransferBuffer = &rec_copy_html;
  if (d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK)
    RegWritePrivateProfileString("Afficher information", "Afficher copier html",
                                 rec_copy_html.ne_plus_afficher ? "Non" : "Oui");
  return true;
}

// ---- the controls -----------------------------------------------------------------------------

COLORREF Tcolor_html_copy_code::get_color() { return couleur_copiee; }

void TTransparent::Setupwindow() {
  Tcolor_degra_button::Setupwindow();
  value = 50;
  down = false;
  if (auto* d = dynamic_cast<Tdialog_Copy_html*>(parent); d != nullptr && d->pourcentage_de_percent != nullptr)
    d->pourcentage_de_percent->SetString("50%");
}

void TTransparent::WMLBUTTONDOWN(TMessage&) {
  down = true;
  if (hwindow != nullptr) SetCapture(hwindow);
}

void TTransparent::WMLBUTTONUP(TMessage&) {
  down = false;
  ReleaseCapture();
}

void TTransparent::WMRBUTTONUP(TMessage&) {}
void TTransparent::WMMOUSEWHEEL(TMessage&) {}

void TTransparent::WMMousemove(TMessage& msg) {
  if (!down || hwindow == nullptr) return;
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam));
  if (x >= 0 && x < r.right && r.right > 0) Set_New(std::int32_t(std::nearbyint(double(x) / r.right * 100)));
}

void TTransparent::Set_New(std::int32_t p) {
  value = p;
  auto* d = dynamic_cast<Tdialog_Copy_html*>(parent);
  if (d != nullptr && d->pourcentage_de_percent != nullptr)
    d->pourcentage_de_percent->SetString(std::to_string(p) + "%");
  Redraw(-1);
  if (d != nullptr) d->Codes_avec_transparence(p);
}

void TTransparent::Sous_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  const std::int32_t W = r.right, H = r.bottom;
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bm = CreateCompatibleBitmap(dc, std::max(1, W), std::max(1, H));
  HGDIOBJ old = SelectObject(mem, bm);
  RECT tout{0, 0, W, H};
  FillRect(mem, &tout, HBRUSH(GetStockObject(WHITE_BRUSH)));
  HPEN bleu = CreatePen(PS_SOLID, 1, 0xFF0000);
  HGDIOBJ op = SelectObject(mem, bleu), ob = SelectObject(mem, GetStockObject(NULL_BRUSH));
  Rectangle(mem, 0, 0, W, H - 2);
  // The ramp rises from left to right: the more opaque, the taller.
  for (std::int32_t x = 0; x < W; ++x) {
    MoveToEx(mem, x, H, nullptr);
    LineTo(mem, x, std::int32_t(H * (1 - double(x) / W)));
  }
  HPEN rouge_ = CreatePen(PS_SOLID, 1, 0x0000FF);
  SelectObject(mem, rouge_);
  const std::int32_t xv = std::int32_t(std::nearbyint(value / 100.0 * W));
  MoveToEx(mem, xv, 0, nullptr);
  LineTo(mem, xv, H);
  SelectObject(mem, op);
  SelectObject(mem, ob);
  DeleteObject(bleu);
  DeleteObject(rouge_);
  BitBlt(dc, 0, 0, W, H, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bm);
  DeleteDC(mem);
}

// ---- the dialog -------------------------------------------------------------------------------

Tdialog_Copy_html::Tdialog_Copy_html(TWinbase* owner) : TDialog(owner, "D_INFO_COPY_HTML", 0) {
  // The transfer record's order: the two switches, then the two edits.
  new Tcheckbox(this, kIdNePlusAfficher, 0);
  check_with_transparency = new Tcheckbox(this, kIdTransparence, 0);
  Codic_HTML = new Tedit(this, kIdDecimal, 1025, 0);
  Codic_HEXA = new Tedit(this, kIdHexa, 1025, 0);
  Nom_de_la_couleur = new Tstatic(this, kIdNom, 1025);
  HTML_Code_Of_color = new Tstatic(this, kIdCode, 1025);
  Color_of_button = new Tcolor_html_copy_code(this, kIdCouleur, 0);
  Transparent = new TTransparent(this, kIdCurseur, 0);
  pourcentage_de_percent = new Tstatic(this, kIdPourcent, 1024);
  // The program draws its labels over the dialog's own background.
  for (std::int32_t s = 50; s <= 56; ++s) Tstatic::create_identifiant(this, s);
}

void Tdialog_Copy_html::Setupwindow() {
  TDialog::Setupwindow();
  Affecter_la_couleur();
  Montrer_le_curseur();
  if (hwindow != nullptr) BringWindowToTop(hwindow);
}

void Tdialog_Copy_html::Affecter_la_couleur() {
  Nom_de_la_couleur->SetString(nom_de_la_couleur);
  HTML_Code_Of_color->SetString(code_hexadecimal);
  Codic_HTML->SetString(code_decimal);
}

void Tdialog_Copy_html::Codes_avec_transparence(std::int32_t p) {
  code_decimal = Code_rgba(couleur_copiee, p);
  Codic_HTML->SetString(code_decimal);
  Codic_HEXA->SetString(Code_hexa_alpha(couleur_copiee, p));
}

void Tdialog_Copy_html::Montrer_le_curseur() {
  const int montrer = check_with_transparency->GetCheck() ? SW_SHOW : SW_HIDE;
  if (Transparent->hwindow != nullptr) ShowWindow(Transparent->hwindow, montrer);
  if (HWND s = GetDlgItem(hwindow, kIdPourcent)) ShowWindow(s, montrer);
}

void Tdialog_Copy_html::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  switch (std::int32_t(LOWORD(msg.WParam))) {
    case kIdCopierDecimal: Mettre_dans_le_presse_papier(hwindow, Codic_HTML->GetString().substr(0, 100)); break;
    case kIdCopierHexa: Mettre_dans_le_presse_papier(hwindow, Codic_HEXA->GetString().substr(0, 100)); break;
    case kIdTransparence:
      if (check_with_transparency->GetCheck())
        Transparent->Set_New(Transparent->value);
      else
        PostMessageA(hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(couleur_copiee));
      break;
    default: break;
  }
  if (hwindow != nullptr) Montrer_le_curseur();
}

void Tdialog_Copy_html::WMSet_Painture_Control(TMessage& msg) {
  couleur_copiee = COLORREF(msg.LParam);
  if (check_with_transparency->GetCheck()) {
    Transparent->Set_New(Transparent->value);
  } else {
    Codic_HTML->SetString(Code_decimal(couleur_copiee));
    Codic_HEXA->SetString(Code_html_simple(couleur_copiee));
  }
  Color_of_button->Redraw(-1);
  const bool transparent = check_with_transparency->GetCheck();
  const std::string decimal = Codic_HTML->GetString();
  former_les_codes(couleur_copiee);
  if (transparent) code_decimal = decimal;
  Affecter_la_couleur();
}

void Tdialog_Copy_html::WMSYSCOMMAND(TMessage& msg) {
  TDialog::WMSYSCOMMAND(msg);
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) Closewindow();
}
