/*
 * Runs the paste-special dialog, which shows what the clipboard holds and leaves the user's choice
 * in two globals for the code that pastes. Actualiser_ce_dialogue rebuilds both list boxes from
 * the clipboard and picks the first format; it runs at setup, on a clipboard change, after a copy
 * of the names and when a name option is clicked. apres_commande has to follow it, since it brings
 * the buttons in line with the chosen format and saves the options. Between setup and destruction
 * the window is a link of the clipboard viewer chain, and must pass messages on and unlink itself.
 */
#include "io/unit_coller_special.h"

#include <cstdlib>  // rand

#include "foundation/echec_signale.h"  // Afficher_un_echec
#include "framework/options_d_interface.h"      // Options_d_interface
#include "foundation/uregedit.h"
#include "foundation/utilisation_icons.h"  // get_icon
#include "foundation/wutil_clipboard.h"    // Copier_dans_le_presse_papier, kNom_du_format_du_presse_papiers
#include "foundation/wutil_files.h"        // is_un_fichier_audio, get_duration
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultFont
#include "platform/gdi/gdi.h"
#include "platform/system/media_length.h"  // the media player's length
#include "platform/system/paths.h"         // GetWindowsDirectoryA
#include "platform/system/registry.h"      // the file classes' open commands
#include "platform/vcl/sysutils.h"         // FileExists, ExtractFileName
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"        // LoadIconA

// The caption of the chosen row doubles as its identifier: apres_commande compares it with
// kFormatZorid, so changing a caption changes behaviour too. Empty means that there is nothing to
// paste.
std::string Texte_du_format_coller_special;
bool Coller_special_superpose = false;

namespace {

constexpr const char* kConsole = "Console";
constexpr const char* kFormatZorid = "Format Zorid-Rozo";
// Same order as the check box identifiers: kCles[i] belongs to the box kSansRepertoire + i, both
// when loading and when saving.
const char* const kCles[] = {"Copy to Clipboard Without directory name", "Copy to Clipboard Without indexation numeric",
                             "Copy to Clipboard Without time indication"};

// The program registered to open files of `classe`: the "shell\open\command"
// value of the class, cut where `coupure` starts, without its quotes; empty
// when the class has none.
std::string programme_de_la_classe(const char* classe, const char* coupure, bool avant_le_premier_blanc = false) {
  char b[1100] = {};
  LONG taille = sizeof b;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, (std::string(classe) + "\\shell\\open\\command").c_str(), b, &taille) !=
      ERROR_SUCCESS)
    return {};
  std::string commande = b;
  if (avant_le_premier_blanc) {
    // With `"C:\Ed\ed.exe" "%1"` the cut falls after the closing quote of the path, and the loop
    // below leaves C:\Ed\ed.exe. `coupure` is not read in this branch, so it may be null.
    const std::size_t p = commande.find(" \"%");
    if (p != std::string::npos) commande.erase(p);
  } else if (const std::size_t p = commande.find(coupure); p != std::string::npos) {
    commande.erase(p);
  }
  std::string sans;
  for (char c : commande)
    if (c != '"') sans += c;
  return sans;
}

std::string dossier_windows() {
  char b[260] = {};
  GetWindowsDirectoryA(b, sizeof b);
  return b;
}

}  // namespace

T_dialogue_coller_special::T_dialogue_coller_special(TWinbase* owner)
    : Tdialog_with_owner_liste_dialog(owner, "DIALOG_COLLER_SPECIAL", 0) {
  new TListBox(this, kFormats, 0, 0);
  new TListBox(this, kFichiers, 0, 0);
  for (int id : {kSuperpose, kSansRepertoire, kSansNumero, kSansDuree}) new Tcheckbox(this, id, 0);
  // The superpose choice starts afresh with each dialog, unlike the three name options, which
  // Setupwindow reads back from the settings.
  Coller_special_superpose = false;
}

T_dialogue_coller_special::~T_dialogue_coller_special() {
  // Covers a window whose wmdestroy has not run; after wmdestroy the flag is false and the chain
  // is left only once.
  if (dans_la_chaine_ && hwindow) ChangeClipboardChain(hwindow, suivant_);
}

// Looks the box up by identifier among the child controls; an identifier without a box reads as
// unchecked.
bool T_dialogue_coller_special::coche(int id) const {
  for (int i = 0; childlist && i < childlist->Count(); ++i)
    if (auto* c = dynamic_cast<Tcheckbox*>(childlist->Items(i)); c && c->identifiant == id) return c->GetCheck();
  return false;
}

void T_dialogue_coller_special::Setupwindow() {
  Tdialog_with_owner_liste_dialog::Setupwindow();
  // The saved states must be in the boxes before the calls below: Actualiser_ce_dialogue reads
  // them to word the file lines, and apres_commande writes the boxes back to the settings, which
  // would overwrite the saved values with unchecked ones.
  for (int i = 0; i < 3; ++i)
    for (int k = 0; childlist && k < childlist->Count(); ++k)
      if (auto* c = dynamic_cast<Tcheckbox*>(childlist->Items(k)); c && c->identifiant == kSansRepertoire + i)
        c->SetCheck(RegGetPrivateProfileInt(kConsole, kCles[i], 0) == 1 ? -1 : 0);
  Enable_win_item(kCopier, 0);
  Actualiser_ce_dialogue();
  // Returns the next window of the chain, null when there is none; clipboard messages are
  // forwarded to it.
  suivant_ = SetClipboardViewer(hwindow);
  dans_la_chaine_ = true;
  apres_commande();
}

// Opens and closes the clipboard itself, so a caller must have closed its own opening first. The
// result is empty both when no files are there and when the clipboard cannot be opened.
std::vector<std::string> T_dialogue_coller_special::fichiers() const {
  std::vector<std::string> noms;
  if (!IsClipboardFormatAvailable(CF_HDROP) || !OpenClipboard(hwindow)) return noms;
  if (auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP))) {
    // The index 0xFFFFFFFF asks for the number of files instead of a name. The handle belongs to
    // the clipboard and is not freed here.
    const UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < n; ++i) {
      char b[1100] = {};
      DragQueryFileA(drop, i, b, sizeof b);
      noms.push_back(b);
    }
  }
  CloseClipboard();
  return noms;
}

// formats_ is filled in the order in which the rows are added; WMCOMMAND and Drawitem use the row
// number as an index into it, so the two must change together.
void T_dialogue_coller_special::Actualiser_ce_dialogue() {
  SendDlgItemMessageA(hwindow, kFormats, LB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(hwindow, kFichiers, LB_RESETCONTENT, 0, 0);
  formats_.clear();
  // The program's own format, registered under its name, is shown as "Format Zorid-Rozo".
  if (IsClipboardFormatAvailable(RegisterClipboardFormatA(kNom_du_format_du_presse_papiers)))
    formats_.push_back(kFormatZorid);
  bool image = false;
  // When the clipboard cannot be opened, `image` stays false and the text format may still be
  // listed. An opened image whose size cannot be read is listed as 0 x 0.
  if ((IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_DIB)) && OpenClipboard(hwindow)) {
    LONG l = 0, h = 0;
    if (auto bmp = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
      BITMAP b{};
      if (GetObjectA(bmp, sizeof b, &b)) l = b.bmWidth, h = b.bmHeight;
    } else if (auto mem = static_cast<HGLOBAL>(GetClipboardData(CF_DIB))) {
      if (const auto* en_tete = static_cast<const BITMAPINFOHEADER*>(GlobalLock(mem))) {
        l = en_tete->biWidth;
        // A DIB stored top-down has a negative height: -600 is shown as 600.
        h = en_tete->biHeight < 0 ? -en_tete->biHeight : en_tete->biHeight;
        GlobalUnlock(mem);
      }
    }
    CloseClipboard();
    formats_.push_back("Format Image Bitmap Dib " + std::to_string(l) + " x " + std::to_string(h) + " Pixels");
    image = true;
  }
  if (!image && IsClipboardFormatAvailable(CF_TEXT)) formats_.push_back("Format Texte");
  const std::size_t n = fichiers().size();
  if (n > 0) {
    Ajouter_les_noms_des_fichiers();
    // Three files give "Liste de plusieurs fichiers : 3". Drawitem recognises these captions by
    // their beginning to choose the icon.
    formats_.push_back(n == 1 ? std::string("Un nom de fichier") : "Liste de plusieurs fichiers : " + std::to_string(n));
  }
  for (const auto& f : formats_) SendDlgItemMessageA(hwindow, kFormats, LB_ADDSTRING, 0, LPARAM(f.c_str()));
  if (formats_.empty()) {
    Texte_du_format_coller_special.clear();
  } else {
    // Selecting by message sends no notification to the dialog, so the global is set by hand on
    // the next line. A row chosen earlier is lost at each refresh.
    SendDlgItemMessageA(hwindow, kFormats, LB_SETCURSEL, 0, 0);
    Texte_du_format_coller_special = formats_.front();
  }
}

std::string T_dialogue_coller_special::Texte_de_duree(const std::string& fichier) {
  if (!is_un_fichier_audio(fichier.c_str()) || coche(kSansDuree)) return {};
  std::int32_t ms = 0;
  // After one failure the player is not asked again for the rest of the list: if the second of
  // three audio files fails, the third is labelled " Fichier audio" straight away. The callers
  // clear the flag before each new list.
  if (lecteur_en_echec_ || !platform::media_length_ms(fichier, ms)) {
    lecteur_en_echec_ = true;
    return " Fichier audio";
  }
  std::string d;
  get_duration(ms, d, ":");
  return d;
}

void T_dialogue_coller_special::Ajouter_les_noms_des_fichiers() {
  lecteur_en_echec_ = false;
  const auto noms = fichiers();
  const bool sans_dossier = coche(kSansRepertoire), sans_numero = coche(kSansNumero);
  int k = 0;
  for (const auto& nom : noms) {
    // Unreadable files are counted too, so a number is the file's position in the clipboard: with
    // the second of three missing, the third still reads 3. The unreadable line keeps its number
    // even when numbers are switched off.
    ++k;
    std::string ligne;
    if (!FileExists(nom)) {
      ligne = std::to_string(k) + " Fichier illisible : \"" + nom + "\"";
    } else {
      if (!sans_numero) ligne = std::to_string(k) + " ";
      ligne += (sans_dossier ? ExtractFileName(nom) : nom) + " " + Texte_de_duree(nom);
    }
    SendDlgItemMessageA(hwindow, kFichiers, LB_ADDSTRING, 0, LPARAM(ligne.c_str()));
  }
  if (k > 0) Enable_win_item(kCopier, -1);
}

void T_dialogue_coller_special::Copier_le_nom_de_ces_fichiers() {
  lecteur_en_echec_ = false;
  std::string texte;
  // The names are all read before the clipboard is replaced below. A file that no longer exists is
  // still copied, without a duration.
  for (const auto& nom : fichiers()) {
    texte += coche(kSansRepertoire) ? ExtractFileName(nom) : nom;
    if (FileExists(nom)) {
      const std::string d = Texte_de_duree(nom);
      if (!d.empty()) texte += d[0] == ' ' ? d : " " + d;  // " Fichier audio" brings its blank
    }
    texte += "\r\n";
  }
  const bool pose = Copier_dans_le_presse_papier(hwindow, texte.c_str());
  // The clipboard held by another program, or no memory for the text: the
  // names are not there, and the user is told so; the clipboard and the
  // lists stay as they were.
  if (!pose) {
    Afficher_un_echec("Le nom des fichiers n'a pu être mis dans le presse-papiers (il est occupé par une autre application)");
    return;
  }
  Actualiser_ce_dialogue();
}

// Needed after each change of the chosen format: OK requires a format, and the superpose box is
// enabled for the program's own format alone.
void T_dialogue_coller_special::apres_commande() {
  Enable_win_item(IDOK, Texte_du_format_coller_special.empty() ? 0 : -1);
  Enable_win_item(kSuperpose, Texte_du_format_coller_special == kFormatZorid ? -1 : 0);
  for (int i = 0; i < 3; ++i) RegWritePrivateProfileInt(kConsole, kCles[i], coche(kSansRepertoire + i) ? 1 : 0);
}

void T_dialogue_coller_special::WMCOMMAND(TMessage& msg) {
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  if (id == IDOK || id == IDCANCEL) return;
  switch (id) {
    case kFormats: {
      const LRESULT i = SendDlgItemMessageA(hwindow, kFormats, LB_GETCURSEL, 0, 0);
      // Without a selection the list box answers -1; the range test then keeps the previous
      // choice.
      if (i >= 0 && std::size_t(i) < formats_.size()) Texte_du_format_coller_special = formats_[std::size_t(i)];
      if (code == LBN_DBLCLK && !Texte_du_format_coller_special.empty()) {
        apres_commande();
        // Posted, not sent, so that this handler has returned before the OK command is processed.
        PostMessageA(hwindow, WM_COMMAND, IDOK, 0);  // closes as with OK
        return;
      }
      break;
    }
    case kSuperpose: Coller_special_superpose = coche(kSuperpose); break;
    case kCopier: Copier_le_nom_de_ces_fichiers(); break;
    case kSansRepertoire:
    case kSansNumero:
    // The options only reword the file lines, but the whole dialog is rebuilt, so the format
    // selection goes back to the first row.
    case kSansDuree: Actualiser_ce_dialogue(); break;
    default: break;
  }
  apres_commande();
}

void T_dialogue_coller_special::WMMEASUREITEM(TMessage& msg) {
  // Room for the 32-pixel icon with 2 pixels above and below: 2 + 32 + 2 = 36.
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 36;
}

void T_dialogue_coller_special::WMRozoClipBoard() {
  Actualiser_ce_dialogue();
  apres_commande();
}

void T_dialogue_coller_special::wmdrawclipboard(TMessage& msg) {
  WMRozoClipBoard();
  // Each viewer has to pass the message on, or the windows after it would miss the change.
  if (suivant_ && IsWindow(suivant_)) SendMessageA(suivant_, WM_DRAWCLIPBOARD, msg.WParam, msg.LParam);
}

void T_dialogue_coller_special::wmchangecbchain(TMessage& msg) {
  const HWND retire = reinterpret_cast<HWND>(msg.WParam);
  // WParam is the window leaving, LParam the one after it. If this window is followed by B and
  // then C, B leaving makes C the next one; any other departure is passed along.
  if (retire == suivant_)
    suivant_ = reinterpret_cast<HWND>(msg.LParam);
  else if (suivant_ && IsWindow(suivant_))
    SendMessageA(suivant_, WM_CHANGECBCHAIN, msg.WParam, msg.LParam);
}

void T_dialogue_coller_special::wmdestroy(TMessage& msg) {
  if (dans_la_chaine_) {
    // Done while the window handle still exists, before the inherited handler; clearing the flag
    // stops the destructor from repeating it.
    ChangeClipboardChain(hwindow, suivant_);
    dans_la_chaine_ = false;
  }
  Tdialog_with_owner_liste_dialog::wmdestroy(msg);
}

void T_dialogue_coller_special::Drawitem(DRAWITEMSTRUCT& item) {
  // An empty list box asks for item -1, which as an unsigned number is past the end of formats_
  // and is refused here.
  if (item.CtlID != UINT(kFormats) || item.itemID >= formats_.size()) return;
  const std::string& texte = formats_[item.itemID];
  HICON icone = nullptr;
  bool partage = false;  // the program's own icon is shared and never destroyed
  if (texte == kFormatZorid) {
    icone = LoadIconA(nullptr, "ZORID_ROZO");
    partage = true;
  } else if (texte.rfind("Format Image Bitmap Dib", 0) == 0) {
    if (Options_d_interface.Option_a_Varlen) {
      // One time in two the other painting program wins when it is there.
      std::string krita = programme_de_la_classe("krita.document", " %1");
      if (krita.empty() && FileExists("C:\\Program Files\\Krita (x64)\\bin\\krita.exe"))
        krita = "C:\\Program Files\\Krita (x64)\\bin\\krita.exe";
      icone = get_icon(krita);
      if (std::rand() % 2 == 0)
        if (HICON psp = get_icon(programme_de_la_classe("PSP5.Image", " /dde"))) {
          // The first icon is released only once the second one has been obtained, so a failed
          // lookup leaves the first in place.
          if (icone) DestroyIcon(icone);
          icone = psp;
        }
    }
    // Reached with the option off, or when neither painting program gave an icon.
    if (!icone) icone = get_icon(dossier_windows() + "\\System32\\mspaint.exe");
  } else if (texte == "Format Texte") {
    if (Options_d_interface.Option_a_Varlen) {
      std::string editeur = programme_de_la_classe("textfile", nullptr, true);
      if (editeur.empty())
        editeur = FileExists("C:\\Program Files (x86)\\Notepad++\\notepad++.exe")
                      ? "C:\\Program Files (x86)\\Notepad++\\notepad++.exe"
                      : dossier_windows() + "\\System32\\notepad.exe";
      icone = get_icon(editeur);
    }
  } else if (texte.rfind("Un nom de fichier", 0) == 0 || texte.rfind("Liste de plusieurs fichiers", 0) == 0) {
    icone = get_icon(dossier_windows() + "\\explorer.exe");
  }
  const HDC dc = item.hDC;
  const HFONT police = Get_MakeDefaultFont(28);
  const HFONT ancienne = static_cast<HFONT>(SelectObject(dc, police));
  RECT r = item.rcItem;
  // The chosen format reads as a selection does everywhere else.
  COLORREF encre = 0, fond = 0;
  Set_text_color(dc, (item.itemState & ODS_SELECTED) != 0, encre, fond);
  // The opaque option fills the whole row with the background colour, so the icon has to be drawn
  // afterwards. The text starts 36 pixels in, clear of the icon, even when a row has none.
  ExtTextOutA(dc, r.left + 36, r.top + 4, ETO_CLIPPED | ETO_OPAQUE, &r, texte.c_str(), UINT(texte.size()), nullptr);
  SetTextColor(dc, encre);
  SetBkColor(dc, fond);
  // The font must be out of the device context before it can be deleted.
  SelectObject(dc, ancienne);
  DeleteObject(police);
  if (icone) {
    DrawIconEx(dc, r.left + 2, r.top + 2, icone, 32, 32, 0, nullptr, DI_NORMAL);
    // get_icon is called again at each painting, so its icon is released here; otherwise handles
    // would pile up.
    if (!partage) DestroyIcon(icone);
  }
}

// Hands back the previous colours through `encre` and `fond`, which Drawitem needs to restore the
// device context.
void T_dialogue_coller_special::Set_text_color(HDC dc, bool choisi, COLORREF& encre, COLORREF& fond) {
  encre = SetTextColor(dc, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  fond = SetBkColor(dc, GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
}

// The rectangle inverts pixels: it is drawn once after the item was painted
// (the owner-list sequence calls rozo_focus after Drawitem), never from
// Drawitem as well, or the two would cancel out.
void T_dialogue_coller_special::rozo_focus(DRAWITEMSTRUCT& item) { Rozo_focus(item.hDC, item); }

void T_dialogue_coller_special::Rozo_focus(HDC dc, const DRAWITEMSTRUCT& item) {
  // Works on a copy, so that replacing the device context leaves the caller's structure untouched.
  DRAWITEMSTRUCT ligne = item;
  ligne.hDC = dc;
  Focus_d_une_ligne_de_liste(ligne);
}
