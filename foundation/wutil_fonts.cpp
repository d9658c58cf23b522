/*
 * Builds logical font records from a face name and a height, and turns them into GDI font handles.
 * The public record makers go through make_record, and the Get_ makers pass one of them to create,
 * which may replace the weight before asking GDI for the handle. The narrow face is the one chosen
 * at run time, by probing the Windows fonts folder; its result is kept in a flag shared by later
 * calls. The two menu fonts are globals made at start-up and deleted at shut-down.
 */
#include "foundation/wutil_fonts.h"

#include <cstring>  // strncpy
#include <string>

#include "foundation/wutil.h"             // init_internationnale
#include "platform/system/files.h"        // GetFileAttributesA
#include "platform/system/paths.h"        // GetWindowsDirectoryA
#include "platform/win/win.h"             // GetSystemMetrics

HFONT menu_text_font = nullptr;
HFONT menu_shortcut_font = nullptr;

// Set once the narrow face has been seen on disk: the search is not repeated.
bool arial_narrow_found = false;

namespace {

void make_record(LOGFONTA& font, std::int32_t height, const char* face) {
  font = LOGFONTA{};
  font.lfHeight = height;
  font.lfWidth = 0;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  font.lfWeight = FW_NORMAL;
  font.lfItalic = 0;
  font.lfUnderline = 0;
  font.lfStrikeOut = 0;
  font.lfCharSet = 0;
  font.lfOutPrecision = OUT_STROKE_PRECIS;
  font.lfClipPrecision = CLIP_STROKE_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  // strncpy writes no terminator when the face fills all the places it may copy, so the last one
  // is reserved for it.
  font.lfFaceName[LF_FACESIZE - 1] = '\0';
}

// A folder bearing the name does not count, and a failure to get the Windows folder answers false,
// as for a missing font.
bool font_file_exists(const char* name) {
  char windows[MAX_PATH] = {};
  if (GetWindowsDirectoryA(windows, MAX_PATH) == 0) return false;
  const std::string path = std::string(windows) + "\\fonts\\" + name;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A weight of 0 keeps the maker's own: 400 for most, 200 for the narrow face. The override comes
// after the maker, which rewrites the whole record.
HFONT create(void (*maker)(LOGFONTA&, std::int32_t), std::int32_t height, LONG weight = 0) {
  LOGFONTA font;
  maker(font, height);
  if (weight != 0) font.lfWeight = weight;
  return CreateFontIndirectA(&font);
}

}  // namespace

void MakeDefaultFont(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Arial"); }
void Make_Arial(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Arial"); }
void Make_Courier(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Courier"); }
void MakeDefaultTimes(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Times New Roman"); }
void Make_Arial_Black(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Arial Black"); }
void MakeDefaultCalibri(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Calibri"); }
void MakeDefaultSymbol(LOGFONTA& font, std::int32_t height) { make_record(font, height, "Symbol"); }

// Only a narrow face found is remembered. While Tahoma or Calibri stands in, each call probes the
// disk again, so a narrow font file added meanwhile is picked up.
void Make_Arial_Narrow(LOGFONTA& font, std::int32_t height) {
  const char* face = "Calibri";
  if (arial_narrow_found) {
    face = "Arial Narrow";
  } else if (font_file_exists("arial-narrow.ttf") || font_file_exists("arialn.ttf")) {
    arial_narrow_found = true;
    face = "Arial Narrow";
  } else if (font_file_exists("Tahoma.ttf")) {
    face = "Tahoma";
  }
  make_record(font, height, face);
  // Must follow make_record, which resets the weight to 400.
  font.lfWeight = 200;
}

HFONT Get_MakeDefaultFont(std::int32_t height) { return create(MakeDefaultFont, height); }

std::int32_t Hauteur_de_la_police(HWND window, HFONT font) {
  HDC dc = GetDC(window);
  HGDIOBJ avant = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // The former font goes back first: GDI does not delete a font still selected into a context.
  SelectObject(dc, avant);
  DeleteObject(font);
  ReleaseDC(window, dc);
  return tm.tmHeight;
}
HFONT Get_MakeDefaultCalibri(std::int32_t height, bool bold) {
  return create(MakeDefaultCalibri, height, bold ? 800 : 0);
}
HFONT Get_Make_Courier(std::int32_t height) { return create(Make_Courier, height); }
HFONT Get_Make_Arial_Narrow(std::int32_t height) { return create(Make_Arial_Narrow, height); }
HFONT Get_Make_Arial(std::int32_t height) { return create(Make_Arial, height); }
HFONT Get_Make_Arial_Bold(std::int32_t height) { return create(Make_Arial, height, 800); }
HFONT Get_MakeDefaultTimes(std::int32_t height) { return create(MakeDefaultTimes, height); }
HFONT Get_MakeDefaultSymbole(std::int32_t height) { return create(MakeDefaultSymbol, height); }
HFONT Get_Make_Arial_Black(std::int32_t height) { return create(Make_Arial_Black, height); }

bool IS_Mode_Big_Font() { return GetSystemMetrics(SM_CYCAPTION) > 20; }

void wutil_fonts_initialization() {
  if (menu_text_font == nullptr) menu_text_font = Get_MakeDefaultCalibri(22, false);
  if (menu_shortcut_font == nullptr) menu_shortcut_font = Get_Make_Arial_Narrow(16);
  init_internationnale();
}

void wutil_fonts_finalization() {
  if (menu_text_font != nullptr) DeleteObject(menu_text_font);
  if (menu_shortcut_font != nullptr) DeleteObject(menu_shortcut_font);
  // Nulling the handles makes a second call harmless and lets wutil_fonts_initialization create
  // the fonts anew.
  menu_text_font = nullptr;
  menu_shortcut_font = nullptr;
}

namespace wutil {
void reset_arial_narrow_search() { arial_narrow_found = false; }
}  // namespace wutil
