// The common dialogs as our own dialogs: see common_dialogs.h.
//
// Index
//   1. shared: errors, templates, the printer list
//   2. open and save
//   3. colour
//   4. font
//   5. print and page set-up

#include "platform/win/common_dialogs.h"

#include <fnmatch.h>  // filter patterns

#include <algorithm>   // sorting names
#include <cstring>     // result buffers
#include <filesystem>  // folder listing
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/paths.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"

using namespace platform;
using namespace platform::cdlg;

namespace {

// ---- 1. shared ---------------------------------------------------------------

DWORD g_last_error = 0;

// The mutex guards both names and chosen. The static printers() hands out the object unlocked, so
// whoever touches a field takes the lock first, as set_printer_names, printer_names,
// chosen_printer and PrintDlgA do.
struct Printers {
  std::mutex mutex;
  std::vector<std::string> names;
  std::string chosen;
};
// The local static is built on the first call, so the list can be set from other static
// initialisers without depending on their order.
Printers& printers() {
  static Printers p;
  return p;
}

// Adds WS_CHILD and WS_VISIBLE itself, so callers pass just the styles particular to the control.
DialogControl control(int id, const char* cls, const char* caption, DWORD style, int x, int y, int cx, int cy) {
  DialogControl c;
  c.id = id;
  c.class_name = cls;
  c.caption = caption;
  c.style = style | WS_CHILD | WS_VISIBLE;
  c.has_rect = true;
  c.x = x, c.y = y, c.cx = cx, c.cy = cy;
  return c;
}

// Comes back without controls. The size has to be final here, because add_ok_cancel places its
// buttons from t.cx and t.cy.
DialogTemplate base_template(const char* name, const char* caption, int cx, int cy) {
  DialogTemplate t;
  t.name = name;
  t.caption = caption;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  t.cx = cx;
  t.cy = cy;
  return t;
}

// Puts both buttons at the bottom right, 7 units from the edges and 5 apart: in a 260 by 190
// template OK lands at x 148, Cancel at x 203, both at y 169. Callers add these after their other
// controls, which leaves them last in the tab order.
void add_ok_cancel(DialogTemplate& t, const char* ok_caption) {
  t.controls.push_back(control(IDOK, "button", ok_caption, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, t.cx - 112,
                               t.cy - 21, 50, 14));
  t.controls.push_back(control(IDCANCEL, "button", "Annuler", BS_PUSHBUTTON | WS_TABSTOP, t.cx - 57, t.cy - 21, 50, 14));
}

// Reads at most 1023 bytes. The buffer starts zeroed, so a read that writes nothing gives an empty
// string.
std::string item_text(HWND dlg, int id) {
  char buf[1024] = {};
  GetDlgItemTextA(dlg, id, buf, sizeof buf);
  return buf;
}

// Ends a common dialog: OK (TRUE) or Cancel (FALSE) or a failure code.
BOOL finish(INT_PTR r) {
  if (r == IDOK) {
    g_last_error = 0;
    return TRUE;
  }
  // Cancel and failure both return FALSE; the caller tells them apart by CommDlgExtendedError,
  // which gives 0 after a cancel. A code stored before this call is overwritten, so a more precise
  // error has to be returned without passing through here.
  g_last_error = r == IDCANCEL ? 0 : CDERR_DIALOGFAILURE;
  return FALSE;
}

// The state a dialog procedure works on, kept in DWLP_USER.
template <typename T>
T* data_of(HWND dlg) {
  // Null until WM_INITDIALOG has stored the pointer, hence the null test at the top of each
  // WM_COMMAND case. The cast is unchecked: T must be the very struct whose address went to
  // run_modal_dialog.
  return reinterpret_cast<T*>(GetWindowLongPtrA(dlg, DWLP_USER));
}

// Null and empty both give an empty string, so callers can pass optional fields of the Win32
// structures directly. A path that is not in Windows spelling is returned unchanged.
std::string linux_path(const char* p) {
  if (!p || !*p) return {};
  return is_windows_path(p) ? to_linux_path(p) : std::string(p);
}

// ---- 2. open and save ------------------------------------------------------------

struct FileDialog {
  // Borrowed from the caller for the length of the call. The dialog reads flags and names from it
  // while running; store_files writes the results after OK.
  OPENFILENAMEA* ofn = nullptr;
  bool save = false;
  // The folder being listed. It changes through enter_folder, which checks the new path first, and
  // relative names are joined to it.
  std::string folder;
  std::vector<std::pair<std::string, std::string>> filters;  // description, patterns
  int filter = 0;                                            // index into filters
  std::string typed_pattern;                                 // a pattern typed as the name, until the type changes
  std::vector<std::string> chosen;                           // full paths on OK
  DWORD error = 0;                                           // a failure found while ending
};

// Reads the Win32 filter list: pairs of zero-ended strings, closed by an empty string.
// "Bio\0*.bio\0\0" gives one pair: f moves 4 bytes past "Bio", then 6 past "*.bio", and stands on
// the closing zero. A null or empty list gives no pairs, and file_dialog then supplies one.
std::vector<std::pair<std::string, std::string>> parse_filters(LPCSTR f) {
  std::vector<std::pair<std::string, std::string>> out;
  while (f && *f) {
    std::string desc = f;
    f += desc.size() + 1;
    // A description with no pattern after it ends the list and is dropped.
    if (!*f) break;
    std::string pat = f;
    f += pat.size() + 1;
    out.emplace_back(std::move(desc), std::move(pat));
  }
  return out;
}

// Tries each pattern of a ';' list, ignoring case. With "*.bio; *.txt" and "A.TXT", the first
// piece fails, the second loses its leading space and matches. An empty list matches every name,
// whereas an empty piece within a list matches nothing.
bool matches(const std::string& patterns, const std::string& name) {
  if (patterns.empty()) return true;
  std::size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop. With "<=", a list ending in ';'
  // gets one more, empty piece, which is skipped.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string p = patterns.substr(start, end - start);
    while (!p.empty() && p.front() == ' ') p.erase(p.begin());
    if (p == "*.*") p = "*";  // also names without a dot, as users expect
    if (!p.empty() && fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Rebuilds the list from d.folder: folders first, in square brackets, then the files that pass the
// pattern. The brackets matter beyond looks, since file_proc recognises a folder by them. Folders
// are not filtered, so one can still move about under a narrow pattern.
void fill_file_list(HWND dlg, FileDialog& d) {
  namespace fs = std::filesystem;
  // Also brings the folder field back in line with d.folder after each move.
  SetDlgItemTextA(dlg, kFolder, d.folder.c_str());
  SendDlgItemMessageA(dlg, kFiles, LB_RESETCONTENT, 0, 0);
  std::vector<std::string> dirs, files;
  std::error_code ec;
  // A typed pattern wins over the chosen type; "*" covers a filter index past the end of the list.
  const std::string pats = !d.typed_pattern.empty()             ? d.typed_pattern
                           : d.filter < int(d.filters.size()) ? d.filters[std::size_t(d.filter)].second
                                                               : "*";
  // The error_code forms keep an unreadable folder from throwing: the loop stops and the list
  // shows what was read so far.
  for (fs::directory_iterator it(d.folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names starting with a dot, the hidden ones on Linux, are left out whether file or folder.
    if (name.empty() || name[0] == '.') continue;
    // A separate error code, so that one entry that cannot be examined, such as a dangling link,
    // counts as a file and does not end the listing.
    std::error_code e2;
    if (it->is_directory(e2)) dirs.push_back("[" + name + "]");
    else if (matches(pats, name)) files.push_back(name);
  }
  // The listbox has no LBS_SORT style, so this order is the one shown. It compares bytes, which
  // puts "Z" before "a".
  std::sort(dirs.begin(), dirs.end());
  std::sort(files.begin(), files.end());
  if (d.folder != "/") SendDlgItemMessageA(dlg, kFiles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[..]"));
  for (const std::string& s : dirs) SendDlgItemMessageA(dlg, kFiles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
  for (const std::string& s : files)
    SendDlgItemMessageA(dlg, kFiles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

// An absolute name replaces the folder altogether. The root is a case of its own so that "a.bio"
// in "/" gives "/a.bio" and not "//a.bio".
std::string join_path(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Splits the name field: one name, or several quoted names ("a" "b").
std::vector<std::string> split_names(const std::string& field) {
  std::vector<std::string> out;
  // Without a quote the whole field is one name: outer spaces go, inner ones stay, so " my
  // plan.bio " gives "my plan.bio".
  if (field.find('"') == std::string::npos) {
    std::string s = field;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    if (!s.empty()) out.push_back(s);
    return out;
  }
  // Takes the text between each pair of quotes. For "a" "b" the first pair is at 0 and 2, the
  // search resumes at 3 and finds 4 and 6. Text outside the quotes is ignored, an empty pair is
  // skipped, and an unclosed quote ends the scan.
  std::size_t i = 0;
  while ((i = field.find('"', i)) != std::string::npos) {
    const std::size_t j = field.find('"', i + 1);
    if (j == std::string::npos) break;
    if (j > i + 1) out.push_back(field.substr(i + 1, j - i - 1));
    i = j + 1;
  }
  return out;
}

// The one extension a type stands for ("bio" for "*.bio"); empty for a type
// of several patterns or of any extension.
std::string extension_of_type(const FileDialog& d) {
  if (d.filter < 0 || d.filter >= int(d.filters.size())) return {};
  const std::string& p = d.filters[std::size_t(d.filter)].second;
  // "*.bio" passes and gives "bio"; "*.*", "*.b?o" and "*.bio;*.txt" are turned down by the search
  // for ';', '*' or '?' from the third character on.
  if (p.size() < 3 || p.compare(0, 2, "*.") != 0 || p.find_first_of(";*?", 2) != std::string::npos) return {};
  return p.substr(2);
}

// A name given the extension of the type chosen: the saved file is of the
// type the user picked, not of the one the name was proposed with.
std::string with_extension(const std::string& name, const std::string& ext) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // The dot counts as the start of an extension only within the last component and not as the
  // first character. So "plan.txt" becomes "plan.bio", while "dir.v2/plan" becomes
  // "dir.v2/plan.bio" and ".plan" becomes ".plan.bio".
  const bool has_dot = dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot > 0;
  return (has_dot ? name.substr(0, dot) : name) + "." + ext;
}

// Returns false with the dialog untouched when path is not a folder. On success it changes the
// folder, rebuilds the list and clears the name field, so a caller that wants a name there must
// set it afterwards.
bool enter_folder(HWND dlg, FileDialog& d, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return false;
  // Resolves ".." and links, so that d.folder does not grow into "/home/u/../u". If that fails,
  // the path is kept as given.
  std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  d.folder = ec ? path : p.string();
  fill_file_list(dlg, d);
  SetDlgItemTextA(dlg, kFileName, "");
  return true;
}

// OK pressed: checks the names and ends the dialog, or says what is wrong.
void accept_files(HWND dlg, FileDialog& d) {
  const DWORD flags = d.ofn->Flags;
  std::vector<std::string> names = split_names(item_text(dlg, kFileName));
  // An empty field, or one holding just "", leaves the dialog open without a message.
  if (names.empty()) return;
  // A name with wildcards is a pattern to list the folder by, as typed.
  if (names.size() == 1 && names[0].find('/') == std::string::npos &&
      names[0].find_first_of("*?") != std::string::npos) {
    // From here until another type is chosen, this pattern takes the place of the type's own. The
    // dialog stays open.
    d.typed_pattern = names[0];
    fill_file_list(dlg, d);
    return;
  }
  // A folder typed as the name is entered, not returned, and this comes before the checks for
  // saving. Typing ".." in "/home" tests "/home/..", which exists, and moves to "/".
  if (names.size() == 1) {
    const std::string full = join_path(d.folder, names[0]);
    std::error_code ec;
    if (std::filesystem::is_directory(full, ec)) {
      enter_folder(dlg, d, full);
      return;
    }
  }
  // Past this test a save has exactly one name, which is why the next check can look at names[0]
  // alone.
  if (names.size() > 1 && (d.save || !(flags & OFN_ALLOWMULTISELECT))) {
    MessageBoxA(dlg, "Un seul nom de fichier est attendu.", d.save ? "Enregistrer sous" : "Ouvrir",
                MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A backslash in a name to save under: the program's paths read it as a
  // folder separator, so the file would land in a subfolder the user never
  // chose. Refused here, where the name can still be changed.
  // A whole path in the program's own Windows spelling (a drive letter) is
  // that path, translated.
  if (d.save && !is_windows_path(names[0])) {
    const std::string& n = names[0];
    // Position of the last '/'. The search for a backslash starts after it, or at 0 when there is
    // none.
    const std::size_t dernier = n.rfind('/');
    if (n.find('\\', dernier == std::string::npos ? 0 : dernier + 1) != std::string::npos) {
      MessageBoxA(dlg,
                  ("Le nom « " + n + " » contient une barre oblique inverse (\\).\n"
                   "Un nom de fichier ne peut pas en contenir : choisissez un autre nom.")
                      .c_str(),
                  "Enregistrer sous", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  // Collected apart from d.chosen, which is set once every name has passed. A return from within
  // the loop leaves the dialog open with no partial result.
  std::vector<std::string> paths;
  for (std::string n : names) {
    std::string full = is_windows_path(n) ? to_linux_path(n) : join_path(d.folder, n);
    // Just the last component is tested for a dot, so one in a folder name does not count as an
    // extension.
    const std::string base = full.substr(full.rfind('/') + 1);
    // Done before the existence test, so that the overwrite question is about the file really
    // written. Saving "plan" with the type "*.bio" gives "plan.bio"; with "*.*" and a default
    // extension "txt" it gives "plan.txt". A name that has a dot is left as typed.
    if (d.save && base.find('.') == std::string::npos) {
      // A bare name takes the chosen type's extension, else the default one.
      const std::string ext = extension_of_type(d);
      if (!ext.empty()) full += "." + ext;
      else if (d.ofn->lpstrDefExt && *d.ofn->lpstrDefExt) full += std::string(".") + d.ofn->lpstrDefExt;
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(full, ec);
    // The lower limit of 1 keeps the slash of the root: "/a.bio" has its last slash at 0 and gives
    // "/", while "/home/a.bio" gives "/home".
    const std::string parent = full.substr(0, std::max<std::size_t>(full.rfind('/'), 1));
    // OFN_NOVALIDATE drops these two existence checks; the overwrite question below still applies.
    if (!(flags & OFN_NOVALIDATE)) {
      if ((flags & OFN_FILEMUSTEXIST) && !exists) {
        MessageBoxA(dlg, (full + "\nFichier introuvable.\nVérifiez le nom du fichier.").c_str(),
                    d.save ? "Enregistrer sous" : "Ouvrir", MB_OK | MB_ICONEXCLAMATION);
        return;
      }
      if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !std::filesystem::is_directory(parent, ec)) {
        MessageBoxA(dlg, (parent + "\nDossier introuvable.").c_str(), d.save ? "Enregistrer sous" : "Ouvrir",
                    MB_OK | MB_ICONEXCLAMATION);
        return;
      }
    }
    if (d.save && exists && (flags & OFN_OVERWRITEPROMPT)) {
      const std::string q = full + " existe déjà.\nVoulez-vous le remplacer ?";
      // Any answer but Yes returns to the open dialog, with the name still in the field.
      if (MessageBoxA(dlg, q.c_str(), "Confirmer l'enregistrement", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    }
    paths.push_back(full);
  }
  // Must be filled before the dialog ends with IDOK, because store_files then reads chosen[0]
  // without checking.
  d.chosen = std::move(paths);
  EndDialog(dlg, IDOK);
}

// Runs both the open and the save dialog; FileDialog::save and the list's style decide where they
// differ. The name field is the meeting point: picks in the list, a change of type and scripted
// answers all write to it, and accept_files reads the result from there.
INT_PTR file_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG: {
      // Stored before the controls are filled, so that a WM_COMMAND sent meanwhile finds its state
      // through data_of.
      SetWindowLongPtrA(dlg, DWLP_USER, lparam);
      FileDialog& d = *reinterpret_cast<FileDialog*>(lparam);
      for (const auto& f : d.filters)
        SendDlgItemMessageA(dlg, kFileType, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.first.c_str()));
      // The combo box is unsorted, so its positions are the indexes of d.filters; the selection
      // handler relies on that too.
      SendDlgItemMessageA(dlg, kFileType, CB_SETCURSEL, WPARAM(d.filter), 0);
      fill_file_list(dlg, d);
      // Puts just the last component in the name field. The folder part has served file_dialog in
      // choosing the starting folder, when the caller gave no initial one.
      if (d.ofn->lpstrFile && *d.ofn->lpstrFile) {
        std::string initial = linux_path(d.ofn->lpstrFile);
        SetDlgItemTextA(dlg, kFileName, initial.substr(initial.rfind('/') + 1).c_str());
      }
      SetFocus(GetDlgItem(dlg, kFileName));
      // FALSE tells the dialog manager that the focus has been set here; TRUE would move it to the
      // first tab stop, the folder field.
      return FALSE;
    }
    case WM_COMMAND: {
      FileDialog* d = data_of<FileDialog>(dlg);
      if (!d) return FALSE;
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if (id == IDOK) {
        accept_files(dlg, *d);
      } else if (id == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
      } else if (id == kFileType && code == CBN_SELCHANGE) {
        const LRESULT sel = SendDlgItemMessageA(dlg, kFileType, CB_GETCURSEL, 0, 0);
        // A negative answer means no selection and keeps the former type.
        if (sel >= 0) d->filter = int(sel);
        d->typed_pattern.clear();
        // A pattern in the name field follows the type chosen.
        const std::string field = item_text(dlg, kFileName);
        // A field reading "*.txt" becomes "*.bio" when that type is chosen. In the save branch
        // below, "plan.txt" becomes "plan.bio", while a field with quotes or a type without a
        // single extension is left alone.
        if (field.find_first_of("*?") != std::string::npos && d->filter < int(d->filters.size()))
          SetDlgItemTextA(dlg, kFileName, d->filters[std::size_t(d->filter)].second.c_str());
        // A name to save under takes the extension of the type chosen.
        else if (d->save && !field.empty() && field.find('"') == std::string::npos)
          if (const std::string ext = extension_of_type(*d); !ext.empty())
            SetDlgItemTextA(dlg, kFileName, with_extension(field, ext).c_str());
        // Comes after the filter and the typed pattern have been updated, since the listing reads
        // both.
        fill_file_list(dlg, *d);
      } else if (id == kFiles && code == LBN_SELCHANGE &&
                 (GetWindowLongA(GetDlgItem(dlg, kFiles), GWL_STYLE) & LBS_EXTENDEDSEL)) {
        // Several files picked: their names quoted in the name field.
        HWND list = GetDlgItem(dlg, kFiles);
        const LRESULT n = SendMessageA(list, LB_GETSELCOUNT, 0, 0);
        // LB_GETSELITEMS writes into this array, so it needs its full size beforehand. A negative
        // count, the error answer, becomes 0.
        std::vector<int> sel(std::size_t(n > 0 ? n : 0));
        if (n > 0) SendMessageA(list, LB_GETSELITEMS, WPARAM(n), reinterpret_cast<LPARAM>(sel.data()));
        std::vector<std::string> names;
        for (int i : sel) {
          char text[512] = {};
          // Entries that would not fit in the buffer with their closing zero are passed over
          // before any text is copied.
          if (SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof text)) continue;
          SendMessageA(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
          if (text[0] != '[') names.push_back(text);
        }
        std::string field;
        // One name goes in bare, several each in quotes and followed by a space, the form
        // split_names takes apart again.
        for (const std::string& nm : names) field += names.size() > 1 ? "\"" + nm + "\" " : nm;
        // When just folders are selected the field keeps what it had.
        if (!names.empty()) SetDlgItemTextA(dlg, kFileName, field.c_str());
      } else if (id == kFiles && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        // Reached by a click in the single-choice list and by a double click in either kind; a
        // click in the multiple-choice list was taken by the branch above.
        HWND list = GetDlgItem(dlg, kFiles);
        const LRESULT sel = SendMessageA(list, LB_GETCURSEL, 0, 0);
        if (sel < 0) return TRUE;
        char text[512] = {};
        if (SendMessageA(list, LB_GETTEXTLEN, WPARAM(sel), 0) >= LRESULT(sizeof text)) return TRUE;
        SendMessageA(list, LB_GETTEXT, WPARAM(sel), reinterpret_cast<LPARAM>(text));
        std::string t = text;
        // Needs both brackets. A single click on a folder does nothing; a double click enters it.
        const bool folder = t.size() >= 2 && t.front() == '[' && t.back() == ']';
        if (folder && code == LBN_DBLCLK) {
          const std::string name = t.substr(1, t.size() - 2);
          // "[..]" cuts the last component: "/home/u" gives "/home", and "/home", whose only slash
          // is at 0, gives "/" thanks to the lower limit of 1.
          enter_folder(dlg, *d, name == ".." ? d->folder.substr(0, std::max<std::size_t>(d->folder.rfind('/'), 1))
                                             : join_path(d->folder, name));
        } else if (!folder) {
          // Has to come before accept_files, which reads the name from the field and not from the
          // list.
          SetDlgItemTextA(dlg, kFileName, t.c_str());
          if (code == LBN_DBLCLK) accept_files(dlg, *d);
        }
      } else if (id == kFolder && code == EN_KILLFOCUS) {
        const std::string typed = item_text(dlg, kFolder);
        // Leaving the field unchanged must not call enter_folder, which would clear the name
        // already typed. If the typed folder cannot be entered, the field goes back to the current
        // one.
        if (typed != d->folder && !enter_folder(dlg, *d, typed)) SetDlgItemTextA(dlg, kFolder, d->folder.c_str());
      }
      return TRUE;
    }
    default: return FALSE;
  }
}

// Built anew for each call, because the title, the OK caption and the list's selection style
// depend on what the caller asked for.
void register_file_template(const char* name, const char* caption, const char* ok, bool multi) {
  DialogTemplate t = base_template(name, caption, 260, 190);
  t.controls.push_back(control(IDC_STATIC, "static", "&Dossier :", SS_LEFT, 7, 9, 50, 8));
  t.controls.push_back(control(kFolder, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 7, 193, 12));
  t.controls.push_back(control(kFiles, "listbox", "",
                               LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
                                   (multi ? LBS_EXTENDEDSEL : 0),
                               7, 24,
                               246, 100));
  t.controls.push_back(control(IDC_STATIC, "static", "&Nom du fichier :", SS_LEFT, 7, 132, 60, 8));
  t.controls.push_back(control(kFileName, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 130, 183, 12));
  t.controls.push_back(control(IDC_STATIC, "static", "&Type :", SS_LEFT, 7, 150, 60, 8));
  // For a drop-down combo box the height of 80 includes the opened list, not just the closed
  // field.
  t.controls.push_back(control(kFileType, "combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 148,
                               183, 80));
  add_ok_cancel(t, ok);
  register_dialog_template(std::move(t));
}

// Writes the chosen names into the caller's structure.
BOOL store_files(OPENFILENAMEA& ofn, const FileDialog& d) {
  std::string out;
  WORD offset = 0, ext = 0;
  // Both offsets count from the start of the string. "/home/u/plan.bio" gives 8 for the name and
  // 13 for the extension. An extension offset of 0 means none, which is also the answer for a name
  // whose sole dot comes first.
  if (d.chosen.size() == 1) {
    out = d.chosen[0];
    const std::size_t slash = out.rfind('/');
    offset = WORD(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = out.rfind('.');
    ext = WORD(dot != std::string::npos && dot > offset ? dot + 1 : 0);
  } else {
    // Several names: the folder, then each name, each ended by a zero, and
    // a second zero at the end.
    const std::string& first = d.chosen[0];
    // For a.bio and b.bio in "/home/u" the buffer reads "/home/u\0a.bio\0b.bio\0\0", and the
    // offset is 8, the first name after the folder's zero. The folder is that of the first path.
    const std::string folder = first.substr(0, first.rfind('/'));
    out = folder;
    out.push_back('\0');
    offset = WORD(out.size());
    for (const std::string& p : d.chosen) {
      out += p.substr(p.rfind('/') + 1);
      out.push_back('\0');
    }
  }
  // For one name this is its closing zero, for several the second one. It is appended before the
  // size test, so that test covers the terminator.
  out.push_back('\0');
  if (!ofn.lpstrFile || out.size() > ofn.nMaxFile) {
    g_last_error = FNERR_BUFFERTOOSMALL;
    if (ofn.lpstrFile && ofn.nMaxFile >= 2) {
      // The caller learns the size needed from the first two bytes of its own buffer, capped at
      // 65535. None of the other fields is changed on this path.
      const WORD need = WORD(std::min<std::size_t>(out.size(), 0xFFFF));
      std::memcpy(ofn.lpstrFile, &need, 2);
    }
    return FALSE;
  }
  std::memcpy(ofn.lpstrFile, out.data(), out.size());
  ofn.nFileOffset = offset;
  ofn.nFileExtension = ext;
  // Back to the one-based index that file_dialog read at the start.
  ofn.nFilterIndex = DWORD(d.filter + 1);
  if (ofn.lpstrDefExt && d.chosen.size() == 1) {
    // Case is ignored: "plan.BIO" against the default "bio" clears the flag, "plan.txt" sets it. A
    // name without an extension compares as empty.
    const std::string e = ext ? d.chosen[0].substr(ext) : std::string();
    if (strcasecmp(e.c_str(), ofn.lpstrDefExt) != 0) ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    else ofn.Flags &= ~OFN_EXTENSIONDIFFERENT;
  }
  if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
    const std::string title = d.chosen[0].substr(d.chosen[0].rfind('/') + 1);
    // Leaves room for the zero, so a title that is too long is cut and still ended.
    const std::size_t n = std::min<std::size_t>(title.size(), ofn.nMaxFileTitle - 1);
    std::memcpy(ofn.lpstrFileTitle, title.data(), n);
    ofn.lpstrFileTitle[n] = '\0';
  }
  g_last_error = 0;
  return TRUE;
}

// Checks the structure, registers a template suited to this call, prepares the FileDialog state,
// runs the dialog on it and lets store_files copy the result back. The state lives on this stack
// frame, which outlasts the modal dialog using its address.
BOOL file_dialog(OPENFILENAMEA* ofn, bool save) {
  g_last_error = 0;
  if (!ofn || ofn->lStructSize != sizeof(OPENFILENAMEA)) {
    g_last_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  const char* tname = save ? "ZIZIRE_COMMON_SAVE" : "ZIZIRE_COMMON_OPEN";
  const char* caption = ofn->lpstrTitle ? ofn->lpstrTitle : save ? "Enregistrer sous" : "Ouvrir";
  register_file_template(tname, caption, save ? "&Enregistrer" : "&Ouvrir",
                         !save && (ofn->Flags & OFN_ALLOWMULTISELECT));
  FileDialog d;
  d.ofn = ofn;
  d.save = save;
  d.filters = parse_filters(ofn->lpstrFilter);
  // Guarantees at least one filter, so index 0 is valid below.
  if (d.filters.empty()) d.filters.emplace_back("Tous les fichiers", "*");
  // nFilterIndex counts from 1: with three filters, 2 gives index 1. Both 0 and 4 fall back to the
  // first.
  d.filter = ofn->nFilterIndex > 0 && ofn->nFilterIndex <= d.filters.size() ? int(ofn->nFilterIndex) - 1 : 0;
  std::string initial = linux_path(ofn->lpstrFile);
  std::string dir = linux_path(ofn->lpstrInitialDir);
  std::error_code ec;
  // The caller's initial folder comes first, then the folder of the proposed file, then, if the
  // result is missing or is no folder, the current directory.
  if (dir.empty() && initial.find('/') != std::string::npos) dir = initial.substr(0, std::max<std::size_t>(initial.rfind('/'), 1));
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) dir = std::filesystem::current_path(ec).string();
  d.folder = dir;

  // A scripted answer: the paths typed into the dialog, then OK.
  auto apply = [&d](HWND dlg, const ScriptedAnswer& a) {
    // Any answer other than OK is just a press of that button; the text is ignored.
    if (a.id != IDOK) return press_dialog_button(dlg, a.id);
    std::vector<std::string> paths;
    std::size_t start = 0;
    // One path per line; empty lines are skipped by the test that nl lies past start.
    while (start <= a.text.size()) {
      std::size_t nl = a.text.find('\n', start);
      if (nl == std::string::npos) nl = a.text.size();
      if (nl > start) paths.push_back(a.text.substr(start, nl - start));
      start = nl + 1;
    }
    if (paths.empty()) return false;
    std::string folder = paths[0].find('/') != std::string::npos
                             ? paths[0].substr(0, std::max<std::size_t>(paths[0].rfind('/'), 1))
                             : d.folder;
    std::error_code e;
    // Before the name field is filled, since enter_folder clears it.
    if (std::filesystem::is_directory(folder, e) && folder != d.folder) enter_folder(dlg, d, folder);
    std::string field;
    for (const std::string& p : paths) {
      const std::string name = p.substr(p.rfind('/') + 1);
      field += paths.size() > 1 ? "\"" + name + "\" " : name;
    }
    // A folder that does not exist: the full path, so validation reports it.
    if (paths.size() == 1 && folder != d.folder) field = paths[0];
    SetDlgItemTextA(dlg, kFileName, field.c_str());
    // Pressing OK sends the scripted names through the same checks as typed ones.
    return press_dialog_button(dlg, IDOK);
  };
  const INT_PTR r = run_modal_dialog(nullptr, tname, ofn->hwndOwner, file_proc, reinterpret_cast<LPARAM>(&d),
                                     AnswerKind::file, apply);
  // d.chosen is filled on IDOK alone, so any other result goes to finish and leaves the caller's
  // structure as it was.
  if (r != IDOK) return finish(r);
  return store_files(*ofn, d);
}

// ---- 3. colour -----------------------------------------------------------------------

struct ColourDialog {
  COLORREF colour = 0;
};

// Window procedure of the colour sample. The colour sits in the window's GWLP_USERDATA, put there
// by show_sample, so the window needs no other state.
LRESULT sample_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wparam, lparam);
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint also mark the area as painted; without the pair Windows would go on
  // sending WM_PAINT.
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  HBRUSH b = CreateSolidBrush(COLORREF(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
  FillRect(dc, &r, b);
  // The brush is made for each painting and must be deleted each time. The black one below is a
  // stock object and is not.
  DeleteObject(b);
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EndPaint(hwnd, &ps);
  return 0;
}

constexpr const char* kSampleClass = "ZizireColourSample";

void show_sample(HWND dlg, COLORREF c) {
  HWND s = GetDlgItem(dlg, kSample);
  SetWindowLongPtrA(s, GWLP_USERDATA, LONG_PTR(c));
  // FALSE skips erasing the background, which sample_proc covers completely anyway.
  InvalidateRect(s, nullptr, FALSE);
}

// Reads the three edits; false when one is not a number from 0 to 255.
bool read_rgb(HWND dlg, COLORREF& out) {
  int v[3];
  const int ids[3] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    BOOL ok = FALSE;
    const UINT x = GetDlgItemInt(dlg, ids[i], &ok, FALSE);
    // An empty field fails through ok. Returning here leaves out untouched, as it is written once
    // all three values are good.
    if (!ok || x > 255) return false;
    v[i] = int(x);
  }
  out = RGB(v[0], v[1], v[2]);
  return true;
}

INT_PTR colour_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dlg, DWLP_USER, lparam);
      const ColourDialog& d = *reinterpret_cast<ColourDialog*>(lparam);
      // Setting an edit can raise EN_CHANGE while the others are still empty. read_rgb then fails
      // and the sample waits for the direct call below.
      SetDlgItemInt(dlg, kRed, GetRValue(d.colour), FALSE);
      SetDlgItemInt(dlg, kGreen, GetGValue(d.colour), FALSE);
      SetDlgItemInt(dlg, kBlue, GetBValue(d.colour), FALSE);
      show_sample(dlg, d.colour);
      return TRUE;
    }
    case WM_COMMAND: {
      ColourDialog* d = data_of<ColourDialog>(dlg);
      if (!d) return FALSE;
      const int id = LOWORD(wparam);
      COLORREF c = 0;
      if ((id == kRed || id == kGreen || id == kBlue) && HIWORD(wparam) == EN_CHANGE) {
        // While a field is empty or above 255 the sample keeps the last valid colour; the message
        // box is left for OK.
        if (read_rgb(dlg, c)) show_sample(dlg, c);
      } else if (id == IDOK) {
        if (!read_rgb(dlg, c)) {
          MessageBoxA(dlg, "Entrez un nombre entier entre 0 et 255.", "Couleur", MB_OK | MB_ICONEXCLAMATION);
          return TRUE;
        }
        d->colour = c;
        EndDialog(dlg, IDOK);
      } else if (id == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
      }
      return TRUE;
    }
    default: return FALSE;
  }
}

// ---- 4. font ----------------------------------------------------------------------------

struct FontDialog {
  CHOOSEFONTA* cf = nullptr;
  std::vector<std::string> faces;
  std::string face;
  int tenths = 100;
  bool bold = false, italic = false, underline = false, strikeout = false;
  COLORREF colour = 0;
};

// Called once for each font by EnumFontFamiliesA, with the vector of faces as data. Names starting
// with '@' are the variants for vertical text. Returning 1 asks for the next font.
int collect_face(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM data) {
  auto* faces = reinterpret_cast<std::vector<std::string>*>(data);
  // TrueType screen fonts only, as the program asks.
  if ((type & TRUETYPE_FONTTYPE) && lf->lfFaceName[0] && lf->lfFaceName[0] != '@') faces->push_back(lf->lfFaceName);
  return 1;
}

// "10", "10.5" or "10,5" points to tenths; -1 when not a size.
int parse_point_size(const std::string& s) {
  int whole = 0, tenth = 0, digits = 0;
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
    whole = whole * 10 + (s[i] - '0');
    // Stops long before the int could overflow: whole is at most 1638 when the next digit is
    // added.
    if (whole > 1638) return -1;
  }
  if (!digits) return -1;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    ++i;
    // Keeps one decimal and skips the rest without rounding, so "10,57" gives 105.
    if (i < s.size() && s[i] >= '0' && s[i] <= '9') tenth = s[i++] - '0';
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  // Anything left over, as in "10pt", makes the whole text invalid. Zero is turned down just
  // below.
  if (i != s.size()) return -1;
  const int t = whole * 10 + tenth;
  return t > 0 ? t : -1;
}

INT_PTR font_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dlg, DWLP_USER, lparam);
      FontDialog& d = *reinterpret_cast<FontDialog*>(lparam);
      for (const std::string& f : d.faces)
        SendDlgItemMessageA(dlg, kFontFace, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
      // Searches from the top of the list. If the face is not there nothing is selected, and OK
      // then asks for a choice.
      SendDlgItemMessageA(dlg, kFontFace, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(d.face.c_str()));
      char size[16];
      // 105 shows as "10,5" and 100 as "10"; the second argument goes unused in the short form,
      // which printf permits.
      std::snprintf(size, sizeof size, d.tenths % 10 ? "%d,%d" : "%d", d.tenths / 10, d.tenths % 10);
      SetDlgItemTextA(dlg, kFontSize, size);
      CheckDlgButton(dlg, kFontBold, d.bold ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dlg, kFontItalic, d.italic ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dlg, kFontUnderline, d.underline ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dlg, kFontStrikeout, d.strikeout ? BST_CHECKED : BST_UNCHECKED);
      char hex[8];
      // Written in the order red, green, blue, whereas a COLORREF keeps red in its lowest byte.
      // Pure red reads "FF0000".
      std::snprintf(hex, sizeof hex, "%02X%02X%02X", GetRValue(d.colour), GetGValue(d.colour), GetBValue(d.colour));
      SetDlgItemTextA(dlg, kFontColour, hex);
      return TRUE;
    }
    case WM_COMMAND: {
      FontDialog* d = data_of<FontDialog>(dlg);
      if (!d) return FALSE;
      const int id = LOWORD(wparam);
      if (id == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
      } else if (id == IDOK) {
        const LRESULT sel = SendDlgItemMessageA(dlg, kFontFace, CB_GETCURSEL, 0, 0);
        const int tenths = parse_point_size(item_text(dlg, kFontSize));
        const DWORD flags = d->cf->Flags;
        // The caller's limits are in whole points, hence the factor of 10 against tenths.
        const bool size_ok = tenths > 0 && (!(flags & CF_LIMITSIZE) ||
                                            (tenths >= d->cf->nSizeMin * 10 && tenths <= d->cf->nSizeMax * 10));
        const std::string hex = item_text(dlg, kFontColour);
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(hex.c_str(), &end, 16);
        // strtoul stops at the first character that is not hexadecimal, so end must stand on the
        // closing zero; the length test adds that there are six characters.
        if (sel < 0 || !size_ok || hex.size() != 6 || !end || *end) {
          MessageBoxA(dlg, sel < 0 ? "Choisissez une police dans la liste."
                           : !size_ok ? "La taille doit être un nombre de points valide."
                                      : "La couleur s'écrit RRVVBB en hexadécimal.",
                      "Police", MB_OK | MB_ICONEXCLAMATION);
          return TRUE;
        }
        char face[LF_FACESIZE] = {};
        if (SendDlgItemMessageA(dlg, kFontFace, CB_GETLBTEXTLEN, WPARAM(sel), 0) < LF_FACESIZE)
          SendDlgItemMessageA(dlg, kFontFace, CB_GETLBTEXT, WPARAM(sel), reinterpret_cast<LPARAM>(face));
        // The state is written from here on, after all checks, so a refused OK or a cancel changes
        // nothing in d.
        d->face = face;
        d->tenths = tenths;
        d->bold = IsDlgButtonChecked(dlg, kFontBold) == BST_CHECKED;
        d->italic = IsDlgButtonChecked(dlg, kFontItalic) == BST_CHECKED;
        d->underline = IsDlgButtonChecked(dlg, kFontUnderline) == BST_CHECKED;
        d->strikeout = IsDlgButtonChecked(dlg, kFontStrikeout) == BST_CHECKED;
        // "FF8000" is split into 255, 128 and 0, then packed in COLORREF order.
        d->colour = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        EndDialog(dlg, IDOK);
      }
      return TRUE;
    }
    default: return FALSE;
  }
}

// ---- 5. print and page set-up --------------------------------------------------------------

struct PrintDialog {
  // The list is unsorted, so a position in it is also an index into this vector.
  std::vector<std::string> names;
  std::string chosen;
};

INT_PTR print_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dlg, DWLP_USER, lparam);
      const PrintDialog& d = *reinterpret_cast<PrintDialog*>(lparam);
      for (const std::string& n : d.names)
        SendDlgItemMessageA(dlg, kPrinters, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
      // The first printer is selected from the start, so OK can be pressed at once.
      SendDlgItemMessageA(dlg, kPrinters, LB_SETCURSEL, 0, 0);
      return TRUE;
    }
    case WM_COMMAND: {
      PrintDialog* d = data_of<PrintDialog>(dlg);
      if (!d) return FALSE;
      const int id = LOWORD(wparam);
      if (id == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
      } else if (id == IDOK || (id == kPrinters && HIWORD(wparam) == LBN_DBLCLK)) {
        const LRESULT sel = SendDlgItemMessageA(dlg, kPrinters, LB_GETCURSEL, 0, 0);
        // With nothing selected, OK leaves the dialog open.
        if (sel < 0 || std::size_t(sel) >= d->names.size()) return TRUE;
        d->chosen = d->names[std::size_t(sel)];
        EndDialog(dlg, IDOK);
      }
      return TRUE;
    }
    default: return FALSE;
  }
}

// Shows the printer choice; answers IDOK, IDCANCEL or a failure with
// g_last_error set.
INT_PTR choose_printer(HWND owner, const char* caption, std::string& chosen) {
  PrintDialog d;
  // A copy taken under the lock. A call to set_printer_names while the dialog is open cannot shift
  // the indexes it works with.
  d.names = printer_names();
  if (d.names.empty()) {
    g_last_error = PDERR_NODEFAULTPRN;
    // No dialog was shown. Callers must test for -1 with an error set before calling finish, which
    // would replace this code with CDERR_DIALOGFAILURE.
    return -1;
  }
  DialogTemplate t = base_template("ZIZIRE_COMMON_PRINT", caption, 200, 110);
  t.controls.push_back(control(IDC_STATIC, "static", "&Imprimante :", SS_LEFT, 7, 7, 100, 8));
  t.controls.push_back(control(kPrinters, "listbox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 18,
                               186, 62));
  add_ok_cancel(t, "OK");
  register_dialog_template(std::move(t));
  auto apply = [&d](HWND dlg, const ScriptedAnswer& a) {
    if (a.id != IDOK) return press_dialog_button(dlg, a.id);
    // An empty text accepts the preselected first printer. A name that is not in the list returns
    // false and presses nothing.
    if (!a.text.empty()) {
      auto it = std::find(d.names.begin(), d.names.end(), a.text);
      if (it == d.names.end()) return false;
      SendDlgItemMessageA(dlg, kPrinters, LB_SETCURSEL, WPARAM(it - d.names.begin()), 0);
    }
    return press_dialog_button(dlg, IDOK);
  };
  const INT_PTR r = run_modal_dialog(nullptr, "ZIZIRE_COMMON_PRINT", owner, print_proc, reinterpret_cast<LPARAM>(&d),
                                     AnswerKind::print, apply);
  if (r == IDOK) chosen = d.chosen;
  return r;
}

}  // namespace

// ---- the calls ------------------------------------------------------------------------------

DWORD CommDlgExtendedError() { return g_last_error; }

BOOL GetOpenFileNameA(OPENFILENAMEA* ofn) { return file_dialog(ofn, false); }
BOOL GetSaveFileNameA(OPENFILENAMEA* ofn) { return file_dialog(ofn, true); }

// Runs the dialog on a local copy of the colour and writes it back to the caller on OK.
BOOL ChooseColorA(CHOOSECOLORA* cc) {
  g_last_error = 0;
  if (!cc || cc->lStructSize != sizeof(CHOOSECOLORA)) {
    g_last_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  // The class is registered on the first call and before any dialog whose template names it, or
  // the sample control could not be created.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc;
    wc.lpfnWndProc = sample_proc;
    wc.lpszClassName = kSampleClass;
    RegisterClassA(&wc);
    registered = true;
  }
  DialogTemplate t = base_template("ZIZIRE_COMMON_COLOUR", "Couleur", 170, 100);
  const char* labels[3] = {"&Rouge :", "&Vert :", "&Bleu :"};
  const int ids[3] = {kRed, kGreen, kBlue};
  // Three rows 18 units apart: the edits at y 7, 25 and 43, each label 2 lower to line up with the
  // text.
  for (int i = 0; i < 3; ++i) {
    t.controls.push_back(control(IDC_STATIC, "static", labels[i], SS_LEFT, 7, 9 + 18 * i, 34, 8));
    t.controls.push_back(control(ids[i], "edit", "", ES_NUMBER | WS_BORDER | WS_TABSTOP, 44, 7 + 18 * i, 30, 12));
  }
  t.controls.push_back(control(kSample, kSampleClass, "", 0, 90, 7, 73, 48));
  add_ok_cancel(t, "OK");
  register_dialog_template(std::move(t));
  ColourDialog d;
  // Without CC_RGBINIT the caller's value is not read and the dialog starts from black.
  d.colour = (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0;
  auto apply = [](HWND dlg, const ScriptedAnswer& a) {
    if (a.id != IDOK) return press_dialog_button(dlg, a.id);
    SetDlgItemInt(dlg, kRed, GetRValue(a.colour), FALSE);
    SetDlgItemInt(dlg, kGreen, GetGValue(a.colour), FALSE);
    SetDlgItemInt(dlg, kBlue, GetBValue(a.colour), FALSE);
    return press_dialog_button(dlg, IDOK);
  };
  const INT_PTR r = run_modal_dialog(nullptr, "ZIZIRE_COMMON_COLOUR", cc->hwndOwner, colour_proc,
                                     reinterpret_cast<LPARAM>(&d), AnswerKind::colour, apply);
  // Cancel leaves rgbResult as it was; the custom colours are never kept.
  if (r == IDOK) cc->rgbResult = d.colour;
  return finish(r);
}

BOOL ChooseFontA(CHOOSEFONTA* cf) {
  g_last_error = 0;
  if (!cf || cf->lStructSize != sizeof(CHOOSEFONTA) || !cf->lpLogFont) {
    // The same test again, to tell the cases apart: a null pointer or wrong size is a structure
    // error, a missing lpLogFont an initialisation error.
    g_last_error = !cf || cf->lStructSize != sizeof(CHOOSEFONTA) ? CDERR_STRUCTSIZE : CDERR_INITIALIZATION;
    return FALSE;
  }
  if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin) {
    g_last_error = CFERR_MAXLESSTHANMIN;
    return FALSE;
  }
  FontDialog d;
  d.cf = cf;
  HDC dc = GetDC(nullptr);
  // Used twice, to turn the height into points and back, so both conversions must share this one
  // value.
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) {
    EnumFontFamiliesA(dc, nullptr, collect_face, reinterpret_cast<LPARAM>(&d.faces));
    ReleaseDC(nullptr, dc);
  }
  // Sorting comes first because std::unique drops just neighbouring duplicates, and a family can
  // be reported more than once.
  std::sort(d.faces.begin(), d.faces.end());
  d.faces.erase(std::unique(d.faces.begin(), d.faces.end()), d.faces.end());
  if (d.faces.empty()) {
    g_last_error = CFERR_NOFONTS;
    return FALSE;
  }
  const LOGFONTA& in = *cf->lpLogFont;
  // Index 0 exists, as an empty list has returned above. The caller's own face replaces it below
  // if given.
  d.face = d.faces[0];
  if (cf->Flags & CF_INITTOLOGFONTSTRUCT) {
    if (in.lfFaceName[0]) d.face = in.lfFaceName;
    // The height is -MulDiv(points, LOGPIXELSY, 72); back to tenths of points.
    const int h = in.lfHeight < 0 ? -in.lfHeight : in.lfHeight;
    // The sign of the height is dropped. At 96 dots per inch a height of -16 gives 16 * 720 / 96 =
    // 120 tenths, that is 12 points. A height of 0 keeps the default of 10 points.
    if (h > 0) d.tenths = MulDiv(h, 720, dpi);
    d.bold = in.lfWeight >= FW_BOLD;
    d.italic = in.lfItalic != 0;
    d.underline = in.lfUnderline != 0;
    d.strikeout = in.lfStrikeOut != 0;
  }
  d.colour = cf->rgbColors;

  DialogTemplate t = base_template("ZIZIRE_COMMON_FONT", "Police", 220, 140);
  t.controls.push_back(control(IDC_STATIC, "static", "&Police :", SS_LEFT, 7, 9, 50, 8));
  // CBS_SORT may reorder the entries without harm, since the chosen face is read back as text and
  // not by index.
  t.controls.push_back(control(kFontFace, "combobox", "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 60,
                               7, 153, 100));
  t.controls.push_back(control(IDC_STATIC, "static", "&Taille :", SS_LEFT, 7, 27, 50, 8));
  t.controls.push_back(control(kFontSize, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 25, 40, 12));
  t.controls.push_back(control(kFontBold, "button", "&Gras", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 44, 60, 10));
  t.controls.push_back(control(kFontItalic, "button", "&Italique", BS_AUTOCHECKBOX | WS_TABSTOP, 80, 44, 60, 10));
  const bool effects = (cf->Flags & CF_EFFECTS) != 0;
  // Without CF_EFFECTS these controls stay visible but disabled, and their values are ignored when
  // the results are stored.
  const DWORD shown = effects ? 0 : WS_DISABLED;
  t.controls.push_back(control(kFontUnderline, "button", "&Souligné", BS_AUTOCHECKBOX | WS_TABSTOP | shown, 7, 58,
                               60, 10));
  t.controls.push_back(control(kFontStrikeout, "button", "&Barré", BS_AUTOCHECKBOX | WS_TABSTOP | shown, 80, 58, 60,
                               10));
  t.controls.push_back(control(IDC_STATIC, "static", "&Couleur (RRVVBB) :", SS_LEFT | shown, 7, 76, 70, 8));
  t.controls.push_back(control(kFontColour, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | shown, 80, 74, 40,
                               12));
  add_ok_cancel(t, "OK");
  register_dialog_template(std::move(t));

  auto apply = [](HWND dlg, const ScriptedAnswer& a) {
    if (a.id != IDOK) return press_dialog_button(dlg, a.id);
    const FontAnswer& f = a.font;
    // A negative answer means the face is not in the list; the script then fails without pressing
    // OK.
    if (SendDlgItemMessageA(dlg, kFontFace, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(f.face.c_str())) < 0)
      return false;
    char size[16];
    // Always written with a decimal: 100 gives "10,0", which parse_point_size reads back as 100.
    std::snprintf(size, sizeof size, "%d,%d", f.point_size_tenths / 10, f.point_size_tenths % 10);
    SetDlgItemTextA(dlg, kFontSize, size);
    CheckDlgButton(dlg, kFontBold, f.weight >= FW_BOLD ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dlg, kFontItalic, f.italic ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dlg, kFontUnderline, f.underline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dlg, kFontStrikeout, f.strikeout ? BST_CHECKED : BST_UNCHECKED);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", GetRValue(f.colour), GetGValue(f.colour), GetBValue(f.colour));
    SetDlgItemTextA(dlg, kFontColour, hex);
    return press_dialog_button(dlg, IDOK);
  };
  const INT_PTR r = run_modal_dialog(nullptr, "ZIZIRE_COMMON_FONT", cf->hwndOwner, font_proc,
                                     reinterpret_cast<LPARAM>(&d), AnswerKind::font, apply);
  if (r != IDOK) return finish(r);
  LOGFONTA& out = *cf->lpLogFont;
  // The reverse of the conversion above: 120 tenths at 96 dots per inch give -16. The negative
  // sign asks for character height, without the internal leading.
  out.lfHeight = -MulDiv(d.tenths, dpi, 720);
  // Zero lets the font mapper pick the width that suits the height.
  out.lfWidth = 0;
  out.lfWeight = d.bold ? FW_BOLD : FW_NORMAL;
  out.lfItalic = d.italic ? 1 : 0;
  out.lfUnderline = effects && d.underline ? 1 : 0;
  out.lfStrikeOut = effects && d.strikeout ? 1 : 0;
  // snprintf cuts a long name to the field and still ends it with a zero.
  std::snprintf(out.lfFaceName, sizeof out.lfFaceName, "%s", d.face.c_str());
  cf->iPointSize = d.tenths;
  if (effects) cf->rgbColors = d.colour;
  // The regular flag is set just when neither bold nor italic is.
  cf->nFontType = WORD(SCREEN_FONTTYPE | (d.bold ? BOLD_FONTTYPE : 0) | (d.italic ? ITALIC_FONTTYPE : 0) |
                       (!d.bold && !d.italic ? REGULAR_FONTTYPE : 0));
  return finish(r);
}

// Settles which printer is chosen and records it for chosen_printer; the fields of pd are read and
// not written.
BOOL PrintDlgA(PRINTDLGA* pd) {
  g_last_error = 0;
  if (!pd || pd->lStructSize != sizeof(PRINTDLGA)) {
    g_last_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  std::string chosen;
  // The first name in the list stands for the default printer and is taken without showing a
  // dialog.
  if (pd->Flags & PD_RETURNDEFAULT) {
    const std::vector<std::string> names = printer_names();
    if (names.empty()) {
      g_last_error = PDERR_NODEFAULTPRN;
      return FALSE;
    }
    // Locked after the call to printer_names, which takes the same mutex; std::mutex is not
    // recursive, so the reverse order would deadlock.
    std::lock_guard lk(printers().mutex);
    printers().chosen = names[0];
    return TRUE;
  }
  const INT_PTR r = choose_printer(pd->hwndOwner, (pd->Flags & PD_PRINTSETUP) ? "Configuration de l'impression"
                                                                               : "Imprimer",
                                   chosen);
  // Keeps the code set by choose_printer, which finish would overwrite.
  if (r == -1 && g_last_error) return FALSE;
  if (r == IDOK) {
    // Taken after the dialog has closed: choose_printer locks this mutex itself through
    // printer_names.
    std::lock_guard lk(printers().mutex);
    printers().chosen = chosen;
  }
  return finish(r);
}

BOOL PageSetupDlgA(PAGESETUPDLGA* psd) {
  g_last_error = 0;
  if (!psd || psd->lStructSize != sizeof(PAGESETUPDLGA)) {
    g_last_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  std::string chosen;
  // Starts as IDOK so that PSD_RETURNDEFAULT, which shows no dialog, goes straight on to filling
  // in the page.
  INT_PTR r = IDOK;
  if (!(psd->Flags & PSD_RETURNDEFAULT)) {
    r = choose_printer(psd->hwndOwner, "Mise en page", chosen);
    if (r == -1 && g_last_error) return FALSE;
  } else if (printer_names().empty()) {
    g_last_error = PDERR_NODEFAULTPRN;
    return FALSE;
  }
  if (r != IDOK) return finish(r);
  // A4 portrait, with 25 mm margins unless the caller gave its own.
  const bool inches = (psd->Flags & PSD_INTHOUSANDTHSOFINCHES) != 0;
  // 210 by 297 mm in the caller's unit: thousandths of an inch, or hundredths of a millimetre,
  // which is also the choice when no unit flag is set.
  psd->ptPaperSize = inches ? POINT{8268, 11693} : POINT{21000, 29700};
  psd->rtMinMargin = RECT{0, 0, 0, 0};
  if (!(psd->Flags & PSD_MARGINS)) {
    // 25 mm is 2500 hundredths of a millimetre, or 984 thousandths of an inch.
    const int m = inches ? 984 : 2500;
    psd->rtMargin = RECT{m, m, m, m};
  }
  // If the caller named no unit, the flag is set to say which one the numbers are in.
  if (!(psd->Flags & (PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS)))
    psd->Flags |= PSD_INHUNDREDTHSOFMILLIMETERS;
  return finish(r);
}

namespace platform {

// Replaces the whole list. The order matters: the first name is the default printer and the one
// preselected in the dialog. The printer already chosen is left as it is.
void set_printer_names(std::vector<std::string> names) {
  std::lock_guard lk(printers().mutex);
  printers().names = std::move(names);
}

// Returns a copy, so callers can go through it without holding the lock. Do not call it with the
// mutex held.
std::vector<std::string> printer_names() {
  std::lock_guard lk(printers().mutex);
  return printers().names;
}

// Empty until PrintDlgA has succeeded once; after that, the last printer chosen or returned as the
// default.
std::string chosen_printer() {
  std::lock_guard lk(printers().mutex);
  return printers().chosen;
}

}  // namespace platform
