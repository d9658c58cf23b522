#pragma once
// The common dialogs as our own dialogs: open and save (GetOpenFileNameA,
// GetSaveFileNameA), font (ChooseFontA), colour (ChooseColorA), print and
// page set-up (PrintDlgA, PageSetupDlgA), and CommDlgExtendedError.
//
// Each runs as a modal dialog (DialogBoxParamA). A scripted answer of the
// dialog's kind (modal_loop.h) fills the dialog's fields the way a user
// would and presses OK (or Cancel), so validation and prompts behave as in
// use. File names are Linux paths (UTF-8); a Windows-style path given in
// the structures ("c:\\...") goes through the platform's path helpers.

#include <string>  // printer names
#include <vector>  // printer list

#include "platform/gdi/gdi.h"  // LOGFONTA
#include "platform/win/dialogs.h"

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPCCHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPCFHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPPRINTHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPPAGESETUPHOOK = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// ---- open and save -------------------------------------------------------

struct OPENFILENAMEA {
  DWORD lStructSize = sizeof(OPENFILENAMEA);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  LPCSTR lpstrFilter = nullptr;  // "Description\0*.a;*.b\0...\0\0"
  LPSTR lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 0;       // 1-based; 0 takes the first
  LPSTR lpstrFile = nullptr;    // in: initial name; out: the path, or folder\0name\0name\0\0
  DWORD nMaxFile = 0;           // bytes of lpstrFile
  LPSTR lpstrFileTitle = nullptr;
  DWORD nMaxFileTitle = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;  // null: "Ouvrir" / "Enregistrer sous"
  DWORD Flags = 0;
  WORD nFileOffset = 0;     // out: offset of the (first) file name in lpstrFile
  WORD nFileExtension = 0;  // out: offset of the extension (after the dot), 0 when none
  LPCSTR lpstrDefExt = nullptr;  // without the dot
  LPARAM lCustData = 0;
  LPOFNHOOKPROC lpfnHook = nullptr;  // not called: the program uses none
  LPCSTR lpTemplateName = nullptr;
  void* pvReserved = nullptr;
  DWORD dwReserved = 0;
  DWORD FlagsEx = 0;
};
using OPENFILENAME = OPENFILENAMEA;
using LPOPENFILENAMEA = OPENFILENAMEA*;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;
constexpr DWORD OFN_NONETWORKBUTTON = 0x00020000;
constexpr DWORD OFN_NOLONGNAMES = 0x00040000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_NODEREFERENCELINKS = 0x00100000;
constexpr DWORD OFN_LONGNAMES = 0x00200000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;
constexpr DWORD OFN_DONTADDTORECENT = 0x02000000;
constexpr DWORD OFN_FORCESHOWHIDDEN = 0x10000000;

// ---- colour -------------------------------------------------------------------

struct CHOOSECOLORA {
  DWORD lStructSize = sizeof(CHOOSECOLORA);
  HWND hwndOwner = nullptr;
  HWND hInstance = nullptr;
  COLORREF rgbResult = 0;            // in with CC_RGBINIT; out on OK, left alone on Cancel
  COLORREF* lpCustColors = nullptr;  // 16 entries; read, never kept
  DWORD Flags = 0;
  LPARAM lCustData = 0;
  LPCCHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};
using CHOOSECOLOR = CHOOSECOLORA;

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_SHOWHELP = 0x00000008;
constexpr DWORD CC_ENABLEHOOK = 0x00000010;
constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

// ---- font ----------------------------------------------------------------------

struct CHOOSEFONTA {
  DWORD lStructSize = sizeof(CHOOSEFONTA);
  HWND hwndOwner = nullptr;
  HDC hDC = nullptr;
  LOGFONTA* lpLogFont = nullptr;  // in with CF_INITTOLOGFONTSTRUCT; out on OK
  INT iPointSize = 0;             // out: tenths of a point
  DWORD Flags = 0;
  COLORREF rgbColors = 0;         // in/out with CF_EFFECTS
  LPARAM lCustData = 0;
  LPCFHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
  HINSTANCE hInstance = nullptr;
  LPSTR lpszStyle = nullptr;
  WORD nFontType = 0;             // out: *_FONTTYPE bits
  WORD reserved = 0;
  INT nSizeMin = 0;               // points, with CF_LIMITSIZE
  INT nSizeMax = 0;
};
using CHOOSEFONT = CHOOSEFONTA;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = 0x00000003;
constexpr DWORD CF_SHOWHELP = 0x00000004;
constexpr DWORD CF_ENABLEHOOK = 0x00000008;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_USESTYLE = 0x00000080;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_APPLY = 0x00000200;
constexpr DWORD CF_ANSIONLY = 0x00000400;
constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
constexpr DWORD CF_NOSIMULATIONS = 0x00001000;
constexpr DWORD CF_LIMITSIZE = 0x00002000;
constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;
constexpr DWORD CF_WYSIWYG = 0x00008000;
constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
constexpr DWORD CF_SCALABLEONLY = 0x00020000;
constexpr DWORD CF_TTONLY = 0x00040000;
constexpr DWORD CF_NOFACESEL = 0x00080000;
constexpr DWORD CF_NOSTYLESEL = 0x00100000;
constexpr DWORD CF_NOSIZESEL = 0x00200000;
constexpr WORD BOLD_FONTTYPE = 0x0100;
constexpr WORD ITALIC_FONTTYPE = 0x0200;
constexpr WORD REGULAR_FONTTYPE = 0x0400;
constexpr WORD SCREEN_FONTTYPE = 0x2000;
constexpr WORD PRINTER_FONTTYPE = 0x4000;
constexpr WORD SIMULATED_FONTTYPE = 0x8000;

// ---- print and page set-up ---------------------------------------------------------

struct PRINTDLGA {
  DWORD lStructSize = sizeof(PRINTDLGA);
  HWND hwndOwner = nullptr;
  HGLOBAL hDevMode = nullptr;   // not filled: the chosen printer is platform::chosen_printer()
  HGLOBAL hDevNames = nullptr;
  HDC hDC = nullptr;            // not made: printing goes through the GDI's PDF printer
  DWORD Flags = 0;
  WORD nFromPage = 0, nToPage = 0, nMinPage = 0, nMaxPage = 0, nCopies = 1;
  HINSTANCE hInstance = nullptr;
  LPARAM lCustData = 0;
  LPPRINTHOOKPROC lpfnPrintHook = nullptr;
  LPPRINTHOOKPROC lpfnSetupHook = nullptr;
  LPCSTR lpPrintTemplateName = nullptr;
  LPCSTR lpSetupTemplateName = nullptr;
  HGLOBAL hPrintTemplate = nullptr;
  HGLOBAL hSetupTemplate = nullptr;
};
using PRINTDLG = PRINTDLGA;

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;

struct PAGESETUPDLGA {
  DWORD lStructSize = sizeof(PAGESETUPDLGA);
  HWND hwndOwner = nullptr;
  HGLOBAL hDevMode = nullptr;
  HGLOBAL hDevNames = nullptr;
  DWORD Flags = 0;
  POINT ptPaperSize;   // out: A4 in the flags' unit
  RECT rtMinMargin;
  RECT rtMargin;       // in with PSD_MARGINS; out
  HINSTANCE hInstance = nullptr;
  LPARAM lCustData = 0;
  LPPAGESETUPHOOK lpfnPageSetupHook = nullptr;
  LPPAGESETUPHOOK lpfnPagePaintHook = nullptr;
  LPCSTR lpPageSetupTemplateName = nullptr;
  HGLOBAL hPageSetupTemplate = nullptr;
};
using PAGESETUPDLG = PAGESETUPDLGA;

constexpr DWORD PSD_MARGINS = 0x00000002;
constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x00000004;
constexpr DWORD PSD_INHUNDREDTHSOFMILLIMETERS = 0x00000008;
constexpr DWORD PSD_RETURNDEFAULT = 0x00000400;

// ---- errors -------------------------------------------------------------------------

constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
constexpr DWORD PDERR_NODEVICES = 0x1007;
constexpr DWORD PDERR_NODEFAULTPRN = 0x1008;
constexpr DWORD CFERR_NOFONTS = 0x2001;
constexpr DWORD CFERR_MAXLESSTHANMIN = 0x2002;
constexpr DWORD FNERR_SUBCLASSFAILURE = 0x3001;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// TRUE on OK. On Cancel FALSE with CommDlgExtendedError() 0; on failure
// FALSE with its code (FNERR_BUFFERTOOSMALL: the first two bytes of
// lpstrFile hold the size needed).
BOOL GetOpenFileNameA(OPENFILENAMEA* ofn);
BOOL GetSaveFileNameA(OPENFILENAMEA* ofn);
BOOL ChooseColorA(CHOOSECOLORA* cc);
BOOL ChooseFontA(CHOOSEFONTA* cf);
BOOL PrintDlgA(PRINTDLGA* pd);
BOOL PageSetupDlgA(PAGESETUPDLGA* psd);
DWORD CommDlgExtendedError();

inline BOOL GetOpenFileName(OPENFILENAMEA* o) { return GetOpenFileNameA(o); }
inline BOOL GetSaveFileName(OPENFILENAMEA* o) { return GetSaveFileNameA(o); }
inline BOOL ChooseColor(CHOOSECOLORA* c) { return ChooseColorA(c); }
inline BOOL ChooseFont(CHOOSEFONTA* c) { return ChooseFontA(c); }
inline BOOL PrintDlg(PRINTDLGA* p) { return PrintDlgA(p); }
inline BOOL PageSetupDlg(PAGESETUPDLGA* p) { return PageSetupDlgA(p); }

namespace platform {

// The printers the print dialogs offer, the default first. The printing
// module sets them at start-up (from the system's printer list); with none,
// PrintDlgA and PageSetupDlgA fail with PDERR_NODEFAULTPRN.
void set_printer_names(std::vector<std::string> names);
std::vector<std::string> printer_names();
// The printer chosen by the last successful PrintDlgA ("" before any).
std::string chosen_printer();

// Control ids of the common dialogs, for tests driving them by actions.
namespace cdlg {
constexpr int kFolder = 1101;     // edit: the folder shown
constexpr int kFiles = 1102;      // list box: "[..]", "[sub-folder]" and files
constexpr int kFileName = 1103;   // edit: the name(s) typed or picked
constexpr int kFileType = 1104;   // combo box: the filters
constexpr int kFontFace = 1201;   // combo box
constexpr int kFontSize = 1202;   // edit, points (may hold one decimal)
constexpr int kFontBold = 1203;
constexpr int kFontItalic = 1204;
constexpr int kFontUnderline = 1205;
constexpr int kFontStrikeout = 1206;
constexpr int kFontColour = 1207;  // edit, "RRGGBB" hexadecimal
constexpr int kRed = 1301;         // edits, 0 to 255
constexpr int kGreen = 1302;
constexpr int kBlue = 1303;
constexpr int kSample = 1304;      // the colour shown
constexpr int kPrinters = 1401;    // list box
}  // namespace cdlg

}  // namespace platform
