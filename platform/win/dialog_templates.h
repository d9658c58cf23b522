#pragma once
// Dialog templates: what a dialog is made of (caption, styles, font,
// controls with id, class, style, caption and rectangle in dialog units),
// read from our own text files in the "dialogs" folder beside the executable
// (resources/dialogs in the source tree). The file format is described at
// the top of dialog_templates.cpp.

#include <string>       // names, captions
#include <string_view>  // parsed text
#include <vector>       // controls, templates

#include "platform/win/win.h"

namespace platform {

struct DialogControl {
  int id = -1;              // IDC_STATIC (-1) for labels without an id
  std::string class_name;   // "button", "static", "edit", "listbox", "combobox", "scrollbar" or any registered class
  std::string caption;      // UTF-8
  DWORD style = 0;          // WS_CHILD | WS_VISIBLE added by the template
  DWORD ex_style = 0;
  bool has_rect = false;    // false: placed by layout_dialog_template
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
  std::string name;         // as written; found without regard to case
  std::string caption;
  DWORD style = 0;
  DWORD ex_style = 0;
  std::string font_face = "MS Sans Serif";
  int font_points = 8;
  bool has_position = false;  // false: centred on the owner (or the screen)
  int x = 0, y = 0;           // dialog units, relative to the owner's client area
  int cx = 0, cy = 0;         // client size in dialog units; 0: from the laid-out controls
  std::vector<DialogControl> controls;  // in creation (tab) order
  std::string source;       // the file it came from, for diagnostics
};

// Parses the text of one template file. Answers false with `error` set to
// "<source>:<line>: <why>" on the first fault; `out` then holds the
// templates read before it.
bool parse_dialog_templates(std::string_view text, const std::string& source, std::vector<DialogTemplate>& out,
                            std::string& error);

// Gives controls without a rectangle one (labels on the left and their field
// beside them, check boxes and radio buttons in rows, push buttons in a row
// at the bottom right) and the dialog a size when it has none.
void layout_dialog_template(DialogTemplate& t);

// The folder templates are read from: "<executable folder>/dialogs" unless
// set_dialog_template_dir chose another (tests); setting it forgets the
// templates read so far.
std::string dialog_template_dir();
void set_dialog_template_dir(const std::string& dir);

// A template by name (case-insensitive); names of MAKEINTRESOURCEA(n) are
// "n". Files of the folder (*.dlg) are read on first use; faulty files are
// reported on stderr once and skipped. Null when there is no such template.
const DialogTemplate* find_dialog_template(std::string_view name);
// Adds (or replaces) a template made in code: the message box and the
// common dialogs build theirs this way.
void register_dialog_template(DialogTemplate t);
// Errors met while reading the folder (for tests and diagnostics).
std::vector<std::string> dialog_template_errors();

// The template name DialogBoxParamA was given: a string or "#n" as "n".
std::string dialog_template_name(LPCSTR name);

}  // namespace platform
