/*
 * Carries text from the caller's buffers into a dialog's controls and back. The constructor stores
 * pointers and options, Setupwindow fills the controls, hides the optional ones not asked for and
 * starts a timer, and Ok goes through Canclose to write the results before TDialog's Ok runs.
 * Caption, prompts and buffers are kept as plain pointers, so they must stay valid while the
 * dialog uses them. The font faces are held twice, in the combo box and in col_font; drawing and
 * saving look a face up in col_font by its index in the combo box.
 */
#include "framework/input_dialog.h"

#include <cstring>  // strncpy
#include <string>

#include "foundation/uregedit.h"     // the remembered size and font
#include "foundation/wutil.h"        // IntToStr
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont
#include "framework/message_box.h"   // LoadString
#include "platform/gdi/gdi.h"
#include "platform/vcl/classes.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/win.h"

namespace {

constexpr const char* kSectionPreference = "Préférence";
constexpr std::uint16_t kCleTaille = 431;  // "zib size"
constexpr std::uint16_t kCleFonte = 70;    // "Sélectionner une fonte"

std::string cle(std::uint16_t id) {
  char buffer[256] = {};
  LoadString(id, buffer, sizeof buffer);
  return buffer;
}

// Folds the letters A to Z and nothing else, so accented bytes must match exactly. The loop stops
// at the end of the shorter text, and the last test then rejects a mere prefix, such as "Arial"
// against "Arial Black".
bool egal_sans_casse(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return *a == *b;
}

// `data` is the dialog's own pointer, handed to EnumFontsA by Setupwindow. Returning 1 keeps the
// enumeration going, also after a font that was passed over; 0 would end it.
int EnumerateFont_input_box(const LOGFONTA* lf, const TEXTMETRICA*, DWORD font_type, LPARAM data) {
  if ((font_type & TRUETYPE_FONTTYPE) != 0 && lf != nullptr) {
    reinterpret_cast<TInputDialog*>(data)->ajouter_fonte(lf->lfFaceName);
  }
  return 1;
}

void copier(char* dst, std::uint16_t taille, const char* src) {
  if (dst == nullptr || taille == 0) return;
  // strncpy writes no terminating zero when the source fills the space, so the last byte is set
  // separately. With taille 10, a text of 12 characters keeps its first 9.
  std::strncpy(dst, src, taille - 1);
  dst[taille - 1] = '\0';
}

}  // namespace

TInputDialog::TInputDialog(TWinbase* owner, const char* caption, const char* premier_prompt,
                           const char* second_prompt, char* buffer, std::uint16_t buffer_size, char* buffer_deux,
                           std::uint16_t buffer_size_deux, bool afficher_tailles, bool afficher_deuxieme_ligne,
                           bool afficher_fontes)
    : TDialog(owner, "D_PROMPT", 0),
      Caption(caption),
      premier_Prompt(premier_prompt),
      second_Prompt(second_prompt),
      Buffer(buffer),
      BufferSize(buffer_size),
      Buffer_deux(buffer_deux),
      BufferSize_deux(buffer_size_deux),
      show_size(afficher_tailles),
      show_deuxieme_line(afficher_deuxieme_ligne),
      show_fonte(afficher_fontes) {
  if (show_fonte) {
    ComboBox_font = new Tcombobox(this, kFontes, 200, -1);
  }
  new Tstatic(this, kPremierPrompt, 0);
}

TInputDialog::~TInputDialog() {
  // The window may already be gone when the object is destroyed, hence the test before the timer
  // is stopped.
  if (hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kTimer);
}

void TInputDialog::ajouter_fonte(const char* face) {
  // Counts the faces listed before the remembered one: if it comes third, two misses leave the
  // index at 2 and the flag then freezes it. Case is ignored, so the default "arial" matches a
  // face enumerated as "Arial".
  if (!bool_font_found) {
    if (egal_sans_casse(face, current_font)) bool_font_found = true;
    else ++index_string_selectionner;
  }
  // Both lists must grow in the same order, or an item would be drawn and saved under another
  // face's name.
  if (ComboBox_font != nullptr) ComboBox_font->AddString(face);
  if (show_fonte) col_font.emplace_back(face);
}

std::string TInputDialog::nom_de_fonte(std::int32_t index) const {
  if (index < 0 || std::size_t(index) >= col_font.size()) return {};
  return col_font[std::size_t(index)];
}

void TInputDialog::Setupwindow() {
  TDialog::Setupwindow();
  SetWindowTextA(hwindow, Caption != nullptr ? Caption : "");
  SetDlgItemTextA(hwindow, kPremierPrompt, premier_Prompt != nullptr ? premier_Prompt : "");
  SetDlgItemTextA(hwindow, kPremiereLigne, Buffer != nullptr ? Buffer : "");
  // One byte is left for the terminating zero. A size of 0 is skipped, as the subtraction would
  // give -1.
  if (BufferSize > 0) SendDlgItemMessageA(hwindow, kPremiereLigne, EM_LIMITTEXT, BufferSize - 1, 0);

  if (show_size) {
    for (int taille = 2; taille <= 64; taille += 2) {
      SendDlgItemMessageA(hwindow, kTailles, LB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(wutil::IntToStr(taille).c_str()));
    }
    // Entry i stands for size 2 * i + 2, the same relation Canclose uses to save it: the default
    // 24 selects entry 11, and entry 11 is stored as 24.
    const std::int32_t s = RegGetPrivateProfileInt(kSectionPreference, cle(kCleTaille).c_str(), 24);
    SendDlgItemMessageA(hwindow, kTailles, LB_SETCURSEL, static_cast<WPARAM>((s - 2) / 2), 0);
  } else {
    ShowWindow(GetDlgItem(hwindow, kTailles), SW_HIDE);
  }

  // The test on col_font keeps a repeated set-up from listing the faces twice.
  if (show_fonte && ComboBox_font != nullptr && col_font.empty()) {
    RegGetPrivateProfileString(kSectionPreference, cle(kCleFonte).c_str(), "arial", current_font,
                               sizeof current_font - 1);
    // The remembered name must be loaded and both values reset before EnumFontsA, because
    // ajouter_fonte compares and counts during that call.
    bool_font_found = false;
    index_string_selectionner = 0;
    HDC dc = GetDC(nullptr);
    EnumFontsA(dc, nullptr, EnumerateFont_input_box, reinterpret_cast<LPARAM>(this));
    ReleaseDC(nullptr, dc);
    // When the remembered face was not met, entry 1, the second of the list, is selected.
    ComboBox_font->SetSelIndex(bool_font_found ? index_string_selectionner : 1);
  } else if (!show_fonte) {
    ShowWindow(GetDlgItem(hwindow, kFontes), SW_HIDE);
  }

  if (show_deuxieme_line) {
    SetDlgItemTextA(hwindow, kSecondPrompt, second_Prompt != nullptr ? second_Prompt : "");
    SetDlgItemTextA(hwindow, kSecondeLigne, Buffer_deux != nullptr ? Buffer_deux : "");
    if (BufferSize_deux > 0) SendDlgItemMessageA(hwindow, kSecondeLigne, EM_LIMITTEXT, BufferSize_deux - 1, 0);
  } else {
    ShowWindow(GetDlgItem(hwindow, kSecondPrompt), SW_HIDE);
    ShowWindow(GetDlgItem(hwindow, kSecondeLigne), SW_HIDE);
  }
  atimer = Set_Timer(kTimer, 333);
}

void TInputDialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  char texte[1025] = {};
  GetDlgItemTextA(hwindow, kPremiereLigne, texte, sizeof texte);
  // The line is polled, so the button can lag behind the typing by about a third of a second.
  EnableWindow(GetDlgItem(hwindow, IDOK), texte[0] != '\0');
}

bool TInputDialog::Canclose() {
  char texte[1025] = {};
  GetDlgItemTextA(hwindow, kPremiereLigne, texte, sizeof texte);
  copier(Buffer, BufferSize, texte);
  if (Buffer_deux != nullptr) {
    char deux[1025] = {};
    GetDlgItemTextA(hwindow, kSecondeLigne, deux, sizeof deux);
    copier(Buffer_deux, BufferSize_deux, deux);
  }
  if (show_size) {
    const LRESULT i = SendDlgItemMessageA(hwindow, kTailles, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL answers -1 when nothing is selected; the stored size then stays as it was.
    if (i >= 0) {
      RegWritePrivateProfileString(kSectionPreference, cle(kCleTaille).c_str(),
                                   wutil::IntToStr(static_cast<std::int32_t>(2 * i + 2)).c_str());
    }
  }
  if (show_fonte && ComboBox_font != nullptr) {
    const std::string nom = nom_de_fonte(ComboBox_font->GetSelIndex());
    // An index outside the list gives an empty name, and the stored font is left alone.
    if (!nom.empty()) RegWritePrivateProfileString(kSectionPreference, cle(kCleFonte).c_str(), nom.c_str());
  }
  return true;
}

void TInputDialog::Ok() {
  if (Canclose()) TDialog::Ok();
}

void TInputDialog::WMMEASUREITEM(TMessage& msg) {
  auto* mesure = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (mesure == nullptr) return;
  mesure->itemHeight = static_cast<UINT>(Hauteur_de_la_police(nullptr, Get_MakeDefaultFont(16)) + 3);
  msg.Result = 1;
}

void TInputDialog::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr) return;
  const int sauve = SaveDC(item->hDC);
  // A change of focus alone (ODA_FOCUS) draws nothing, yet the message is still answered as
  // handled.
  if (item->itemAction == ODA_DRAWENTIRE || item->itemAction == ODA_SELECT) Rozo_item(*item);
  RestoreDC(item->hDC, sauve);
  msg.Result = 1;
}

void TInputDialog::Rozo_item(const DRAWITEMSTRUCT& item) {
  // The face names are this dialog's own copies, in the list's order.
  const std::string nom = nom_de_fonte(static_cast<std::int32_t>(item.itemID));
  if (nom.empty()) return;
  HFONT font = CreateFontA(16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nom.c_str());
  HGDIOBJ old = SelectObject(item.hDC, font);
  // ETO_OPAQUE fills the whole row before the text goes on it, which wipes the previous drawing;
  // ETO_CLIPPED keeps a tall or long face inside its row.
  ExtTextOutA(item.hDC, 4, item.rcItem.top + 1, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, nom.c_str(),
              static_cast<UINT>(nom.size()), nullptr);
  // The font has to be out of the device context before DeleteObject, since a selected font must
  // not be deleted.
  SelectObject(item.hDC, old);
  DeleteObject(font);
}
