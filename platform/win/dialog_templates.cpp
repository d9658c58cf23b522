// Dialog templates: the text format, its parser, automatic layout and the
// registry by name.
//
// Format of a template file (UTF-8, one statement per line, "#" starts a
// comment outside quotes, files end in ".dlg", several dialogs per file):
//
//   dialog D_EXAMPLE                      # starts a template; the name as the program asks for it
//     caption "Propriétés"                # caption text, "\"" and "\\" escape inside quotes
//     style WS_POPUP | WS_CAPTION | DS_MODALFRAME    # names or numbers (0x..., decimal) joined by |
//     exstyle WS_EX_CONTEXTHELP           # optional
//     font 8 "MS Sans Serif"              # optional; this is the default
//     position 10 10                      # optional, dialog units from the owner's client origin;
//                                         # without it the dialog is centred on its owner
//     size 200 120                        # optional client size in dialog units; without it the
//                                         # size comes from the controls
//     control IDOK button "OK" BS_DEFPUSHBUTTON | WS_TABSTOP 140 100 50 14
//     control 101 edit "" ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP
//     control -1 static "Nom :" SS_LEFT 7 9 40 8 exstyle 0
//   end
//
// A control line is: control <id> <class> "<caption>" <style> [x y cx cy]
// [exstyle <style>]. The id is a number or IDOK, IDCANCEL, IDYES, IDNO,
// IDHELP, IDC_STATIC. WS_CHILD | WS_VISIBLE are always added to controls,
// as resource compilers do; a control that must start hidden is hidden by
// the program after WM_INITDIALOG. A control without a rectangle is placed
// by layout_dialog_template.

#include "platform/win/dialog_templates.h"

#include <algorithm>   // std::max, lower-case names
#include <cctype>      // character classes of the tokenizer
#include <cstdio>      // diagnostics on stderr
#include <filesystem>  // the template folder
#include <fstream>     // template files
#include <map>         // the registry
#include <mutex>
#include <optional>
#include <sstream>  // whole-file reads

#include "platform/system/paths.h"
#include "platform/win/controls.h"  // control style names
#include "platform/win/dialogs.h"   // DS_ names, IDOK...

namespace platform {
namespace {

// ---- style and id names -------------------------------------------------

struct NamedValue {
  const char* name;
  // Signed 64 bits hold both ends of the range the tables need: WS_POPUP is 0x80000000, and
  // IDC_STATIC is -1.
  std::int64_t value;
};

// One table serves dialogs, extended styles and control classes alike, and lookup compares the
// names exactly, case included. The parser therefore does not check that a name suits its place: a
// BS_ name on an edit line is simply its number. A style that is not listed has to be written as a
// number.
const NamedValue kStyleNames[] = {
    {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD},
    {"WS_MINIMIZE", WS_MINIMIZE}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN}, {"WS_MAXIMIZE", WS_MAXIMIZE},
    {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER}, {"WS_DLGFRAME", WS_DLGFRAME},
    {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL}, {"WS_SYSMENU", WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX}, {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
    {"WS_EX_DLGMODALFRAME", WS_EX_DLGMODALFRAME}, {"WS_EX_TOPMOST", WS_EX_TOPMOST},
    {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW}, {"WS_EX_WINDOWEDGE", WS_EX_WINDOWEDGE},
    {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE}, {"WS_EX_CONTEXTHELP", WS_EX_CONTEXTHELP},
    {"WS_EX_STATICEDGE", WS_EX_STATICEDGE}, {"WS_EX_CONTROLPARENT", 0x00010000},
    {"DS_ABSALIGN", DS_ABSALIGN}, {"DS_SYSMODAL", DS_SYSMODAL}, {"DS_3DLOOK", DS_3DLOOK},
    {"DS_FIXEDSYS", DS_FIXEDSYS}, {"DS_NOFAILCREATE", DS_NOFAILCREATE}, {"DS_LOCALEDIT", DS_LOCALEDIT},
    {"DS_SETFONT", DS_SETFONT}, {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_NOIDLEMSG", DS_NOIDLEMSG},
    {"DS_SETFOREGROUND", DS_SETFOREGROUND}, {"DS_CONTROL", DS_CONTROL}, {"DS_CENTER", DS_CENTER},
    {"DS_CENTERMOUSE", DS_CENTERMOUSE}, {"DS_CONTEXTHELP", DS_CONTEXTHELP},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE},
    {"BS_AUTO3STATE", BS_AUTO3STATE}, {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"BS_OWNERDRAW", BS_OWNERDRAW}, {"BS_LEFTTEXT", BS_LEFTTEXT}, {"BS_LEFT", BS_LEFT}, {"BS_RIGHT", BS_RIGHT},
    {"BS_CENTER", BS_CENTER}, {"BS_TOP", BS_TOP}, {"BS_BOTTOM", BS_BOTTOM}, {"BS_VCENTER", BS_VCENTER},
    {"BS_PUSHLIKE", BS_PUSHLIKE}, {"BS_MULTILINE", BS_MULTILINE}, {"BS_NOTIFY", BS_NOTIFY}, {"BS_FLAT", BS_FLAT},
    {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT}, {"SS_ICON", SS_ICON},
    {"SS_BLACKRECT", SS_BLACKRECT}, {"SS_GRAYRECT", SS_GRAYRECT}, {"SS_WHITERECT", SS_WHITERECT},
    {"SS_BLACKFRAME", SS_BLACKFRAME}, {"SS_GRAYFRAME", SS_GRAYFRAME}, {"SS_WHITEFRAME", SS_WHITEFRAME},
    {"SS_SIMPLE", SS_SIMPLE}, {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP}, {"SS_OWNERDRAW", SS_OWNERDRAW},
    {"SS_BITMAP", SS_BITMAP}, {"SS_ETCHEDHORZ", SS_ETCHEDHORZ}, {"SS_ETCHEDVERT", SS_ETCHEDVERT},
    {"SS_ETCHEDFRAME", SS_ETCHEDFRAME}, {"SS_NOPREFIX", SS_NOPREFIX}, {"SS_NOTIFY", SS_NOTIFY},
    {"SS_CENTERIMAGE", SS_CENTERIMAGE}, {"SS_SUNKEN", SS_SUNKEN},
    {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT}, {"ES_MULTILINE", ES_MULTILINE},
    {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_LOWERCASE", ES_LOWERCASE}, {"ES_PASSWORD", ES_PASSWORD},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_NOHIDESEL", ES_NOHIDESEL},
    {"ES_READONLY", ES_READONLY}, {"ES_WANTRETURN", ES_WANTRETURN}, {"ES_NUMBER", ES_NUMBER},
    {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOREDRAW", LBS_NOREDRAW},
    {"LBS_MULTIPLESEL", LBS_MULTIPLESEL}, {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED},
    {"LBS_OWNERDRAWVARIABLE", LBS_OWNERDRAWVARIABLE}, {"LBS_HASSTRINGS", LBS_HASSTRINGS},
    {"LBS_USETABSTOPS", LBS_USETABSTOPS}, {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
    {"LBS_MULTICOLUMN", LBS_MULTICOLUMN}, {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
    {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL}, {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL},
    {"LBS_NOSEL", LBS_NOSEL}, {"LBS_STANDARD", LBS_STANDARD},
    {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_OWNERDRAWFIXED", CBS_OWNERDRAWFIXED}, {"CBS_OWNERDRAWVARIABLE", CBS_OWNERDRAWVARIABLE},
    {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL}, {"CBS_SORT", CBS_SORT}, {"CBS_HASSTRINGS", CBS_HASSTRINGS},
    {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT}, {"CBS_DISABLENOSCROLL", CBS_DISABLENOSCROLL},
    {"SBS_HORZ", SBS_HORZ}, {"SBS_VERT", SBS_VERT},
    {"TTS_ALWAYSTIP", TTS_ALWAYSTIP}, {"TTS_NOPREFIX", TTS_NOPREFIX},
};

// The ids a template can give by name. A program's own ids are written as numbers.
const NamedValue kIdNames[] = {
    {"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDABORT", IDABORT}, {"IDRETRY", IDRETRY},
    {"IDIGNORE", IDIGNORE}, {"IDYES", IDYES}, {"IDNO", IDNO}, {"IDCLOSE", IDCLOSE},
    {"IDHELP", IDHELP}, {"IDC_STATIC", IDC_STATIC},
};

// Makes the registry keys and the class names comparable without regard to case. It folds one byte
// at a time, and the cast is needed because std::tolower is undefined for a negative char, which
// UTF-8 bytes can be.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The whole word has to be a number: "12a" gives nothing, so callers can go on to try it as a
// name. A sign is allowed before either base, so "-0x10" is -16. The magnitude may reach
// 0xFFFFFFFF, the width of a style.
std::optional<std::int64_t> parse_number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  bool negative = false;
  std::size_t i = 0;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    i = 1;
  }
  int base = 10;
  // At least one character has to follow the prefix. A bare "0x" stays decimal and is refused when
  // the loop meets the "x".
  if (s.size() > i + 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign with nothing after it ends here.
  if (i >= s.size()) return std::nullopt;
  std::int64_t v = 0;
  for (; i < s.size(); ++i) {
    const int c = static_cast<unsigned char>(s[i]);
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * base + d;
    // Testing after each digit keeps v far from overflowing: it is at most 0xFFFFFFFF before the
    // next digit is added. 4294967295 passes and 4294967296 does not.
    if (v > 0xFFFFFFFFLL) return std::nullopt;
  }
  return negative ? -v : v;
}

// A missing name gives nullopt rather than 0, because 0 is a real value here (WS_OVERLAPPED,
// SS_LEFT).
std::optional<std::int64_t> lookup(const NamedValue* table, std::size_t n, std::string_view name) {
  for (std::size_t i = 0; i < n; ++i)
    if (name == table[i].name) return table[i].value;
  return std::nullopt;
}

// ---- tokenizer ----------------------------------------------------------

struct Token {
  std::string text;
  // Keeps a quoted "|" or a quoted keyword apart from the bare one, and lets an empty caption ""
  // stand as a token of its own.
  bool quoted = false;
};

// Splits one line into words, quoted strings and "|" signs.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& why) {
  // Tokens are appended to out, and the one failure is a quote left open. For example, style
  // WS_POPUP|0x10 # note gives four tokens: style, WS_POPUP, | and 0x10.
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The caller splits at line feeds, so a file with CR LF endings leaves a carriage return on
    // each line. It counts as a blank here.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    if (c == '|') {
      out.push_back({"|", false});
      ++i;
      continue;
    }
    if (c == '"') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        // After a backslash, n and t become a line feed and a tab, and any other character stands
        // for itself. A backslash that is the last character of the line has nothing to escape and
        // is kept as it is; the text is then reported as unterminated.
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          s += d;
        }
      }
      if (!closed) {
        why = "unterminated quoted text";
        return false;
      }
      out.push_back({std::move(s), true});
      continue;
    }
    // The first character is none of the stop characters, since the branches above took those, so
    // a word has at least one character and the outer loop always moves on. A quote ends a word:
    // ab"c" makes two tokens.
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '|' &&
           line[j] != '"' && line[j] != '#')
      ++j;
    out.push_back({std::string(line.substr(i, j - i)), false});
    i = j;
  }
  return true;
}

// Reads a style expression "A | B | 0x10" from tokens[pos...]; pos moves
// past it.
bool read_style(const std::vector<Token>& t, std::size_t& pos, DWORD& out, std::string& why) {
  // The bits are gathered here and out is written only at the end, so a faulty expression leaves
  // the caller's value alone.
  std::int64_t v = 0;
  for (;;) {
    // The loop also comes back here after a "|", so an expression ending in "A |" is refused, as
    // is a line with no style at all.
    if (pos >= t.size() || t[pos].quoted || t[pos].text == "|") {
      why = "a style is expected";
      return false;
    }
    const std::string& w = t[pos].text;
    std::optional<std::int64_t> x = parse_number(w);
    if (!x) x = lookup(kStyleNames, std::size(kStyleNames), w);
    if (!x) {
      why = "unknown style \"" + w + "\"";
      return false;
    }
    v |= *x;
    ++pos;
    // Only a bare "|" continues the expression. In "WS_TABSTOP 140 100 50 14" reading stops with
    // pos on 140, which parse_control then takes as the start of the rectangle instead of a
    // further style.
    if (pos < t.size() && t[pos].text == "|" && !t[pos].quoted) {
      ++pos;
      continue;
    }
    break;
  }
  out = DWORD(v);
  return true;
}

// The range takes in signed and unsigned 16-bit values, -32768 to 65535. On failure out keeps its
// old value. pos is a copy, so the caller does the advancing.
bool read_int(const std::vector<Token>& t, std::size_t pos, int& out) {
  if (pos >= t.size() || t[pos].quoted) return false;
  const std::optional<std::int64_t> v = parse_number(t[pos].text);
  if (!v || *v < -32768 || *v > 65535) return false;
  out = int(*v);
  return true;
}

// Reads the parts strictly in order, with pos marking the next token once the fixed ones are done.
// The control is filled in as the parts are accepted, so after a failure it is half set and the
// caller drops it.
bool parse_control(const std::vector<Token>& t, DialogControl& c, std::string& why) {
  // control <id> <class> "<caption>" <style> [x y cx cy] [exstyle <style>]
  if (t.size() < 5) {
    why = "a control needs an id, a class, a caption and a style";
    return false;
  }
  std::optional<std::int64_t> id = parse_number(t[1].text);
  if (!id) id = lookup(kIdNames, std::size(kIdNames), t[1].text);
  // Ids have to fit 16 bits because WM_COMMAND carries them in a WORD and GetDlgItem compares them
  // as one. -1 is let through for labels that need no id.
  if (!id || t[1].quoted || *id < -1 || *id > 0xFFFF) {
    why = "bad control id \"" + t[1].text + "\"";
    return false;
  }
  c.id = int(*id);
  c.class_name = t[2].text;
  if (c.class_name.empty()) {
    why = "a control needs a class";
    return false;
  }
  if (!t[3].quoted) {
    why = "the control caption must be quoted";
    return false;
  }
  c.caption = t[3].text;
  std::size_t pos = 4;
  if (!read_style(t, pos, c.style, why)) return false;
  // Whatever follows the style and is not "exstyle" has to start a rectangle, so a misspelt word
  // here is reported as a bad rectangle. It is four numbers or none: "140 100 50" fails.
  if (pos < t.size() && t[pos].text != "exstyle") {
    int v[4];
    for (int k = 0; k < 4; ++k)
      if (!read_int(t, pos + k, v[k])) {
        why = "a control rectangle needs four numbers (x y cx cy)";
        return false;
      }
    // Only the size is held to zero or more. x and y may be negative.
    if (v[2] < 0 || v[3] < 0) {
      why = "a control rectangle cannot have a negative size";
      return false;
    }
    // A flag of its own is needed because 0 0 0 0 is a rectangle too. It keeps
    // layout_dialog_template from moving the control.
    c.has_rect = true;
    c.x = v[0];
    c.y = v[1];
    c.cx = v[2];
    c.cy = v[3];
    pos += 4;
  }
  if (pos < t.size()) {
    if (t[pos].text != "exstyle") {
      why = "unexpected \"" + t[pos].text + "\" after the control";
      return false;
    }
    ++pos;
    if (!read_style(t, pos, c.ex_style, why)) return false;
    if (pos < t.size()) {
      why = "unexpected \"" + t[pos].text + "\" after the control";
      return false;
    }
  }
  // This has to come after read_style, which assigns the style and would wipe bits added earlier.
  c.style |= WS_CHILD | WS_VISIBLE;
  return true;
}

// ---- registry -----------------------------------------------------------

struct Registry {
  // Guards the other members. Functions ending in _locked expect the caller to hold it.
  std::mutex mutex;
  // False makes the next lookup, or the next request for the errors, read the folder.
  bool loaded = false;
  std::string dir;  // empty: beside the executable
  std::map<std::string, DialogTemplate> by_name;  // lower-case names
  std::map<std::string, DialogTemplate> in_code;  // registered by code; survive reloads
  // One message for each faulty file, as the parser worded it. set_dialog_template_dir empties the
  // list.
  std::vector<std::string> errors;
};

Registry& registry() {
  // A local static is built on the first call, so templates can be registered from other static
  // initialisers whatever their order.
  static Registry r;
  return r;
}

// Takes no lock itself. std::mutex is not recursive, so code that already holds the registry calls
// this one and not dialog_template_dir.
std::string template_dir_locked(const Registry& r) {
  return r.dir.empty() ? executable_dir() + "/dialogs" : r.dir;
}

void load_locked(Registry& r) {
  if (r.loaded) return;
  // Set before the reading, so a folder that is missing or full of errors is not tried again on
  // each lookup. Only set_dialog_template_dir clears it.
  r.loaded = true;
  r.by_name.clear();
  namespace fs = std::filesystem;
  // The error_code forms do not throw on a folder that cannot be opened: the loop then ends at
  // once and no template comes from files.
  std::error_code ec;
  const fs::path dir = template_dir_locked(r);
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".dlg") files.push_back(it->path());
  std::sort(files.begin(), files.end());  // a name defined twice: the later file wins, whatever the disk order
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A fresh list for each file. The parser leaves the templates it read before a fault in it,
    // and they are dropped along with the file.
    std::vector<DialogTemplate> got;
    std::string error;
    if (!parse_dialog_templates(text.str(), f.filename().string(), got, error)) {
      std::fprintf(stderr, "zizire: dialog templates: %s\n", error.c_str());
      r.errors.push_back(error);
      continue;  // nothing of a faulty file is used
    }
    // Assigning through the lower-case key replaces an earlier entry: if a.dlg and b.dlg both
    // define D_X, the one from b.dlg stays.
    for (DialogTemplate& t : got) r.by_name[lower(t.name)] = std::move(t);
  }
}

}  // namespace

bool parse_dialog_templates(std::string_view text, const std::string& source, std::vector<DialogTemplate>& out,
                            std::string& error) {
  // The open dialog. It holds a value between "dialog" and "end" and is empty outside them, which
  // is how misplaced keywords are noticed.
  std::optional<DialogTemplate> cur;
  int line_no = 0;
  std::size_t start = 0;
  // Returns false so that each fault can be reported and left with a single return. Lines are
  // counted from 1.
  auto fail = [&](const std::string& why) {
    error = source + ":" + std::to_string(line_no) + ": " + why;
    return false;
  };
  // The last line needs no line feed. For "end" without one, the line runs to the end of the text
  // and the test at the foot of the loop stops it; with one, a last empty line is read and the
  // empty-line branch stops.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_no;
    std::vector<Token> t;
    std::string why;
    if (!tokenize(line, t, why)) return fail(why);
    if (t.empty()) {
      if (end == text.size()) break;
      continue;
    }
    const std::string& kw = t[0].text;
    if (t[0].quoted) return fail("a keyword is expected");
    if (kw == "dialog") {
      if (cur) return fail("\"dialog\" inside dialog " + cur->name + " (missing \"end\")");
      if (t.size() != 2 || t[1].text.empty()) return fail("\"dialog\" takes one name");
      cur.emplace();
      cur->name = t[1].text;
      cur->source = source;
      continue;
    }
    if (!cur) return fail("\"" + kw + "\" outside a dialog");
    if (kw == "end") {
      if (t.size() != 1) return fail("\"end\" takes nothing");
      // Either way of asking for the "?" button switches on both flags. It waits until "end"
      // because the style and exstyle lines may come in either order and each assigns its whole
      // value.
      if (cur->ex_style & WS_EX_CONTEXTHELP) cur->style |= DS_CONTEXTHELP;
      if (cur->style & DS_CONTEXTHELP) cur->ex_style |= WS_EX_CONTEXTHELP;
      // The layout needs the complete list of controls and the size, so it cannot run earlier. out
      // receives finished templates only.
      layout_dialog_template(*cur);
      out.push_back(std::move(*cur));
      cur.reset();
    } else if (kw == "caption") {
      if (t.size() != 2 || !t[1].quoted) return fail("\"caption\" takes one quoted text");
      cur->caption = t[1].text;
    } else if (kw == "style" || kw == "exstyle") {
      std::size_t pos = 1;
      DWORD v = 0;
      if (!read_style(t, pos, v, why)) return fail(why);
      // Catches a forgotten "|": in "style WS_POPUP WS_CAPTION" the second name is left over.
      if (pos != t.size()) return fail("unexpected \"" + t[pos].text + "\" after the style");
      (kw == "style" ? cur->style : cur->ex_style) = v;
    } else if (kw == "font") {
      int pts = 0;
      if (t.size() != 3 || !read_int(t, 1, pts) || pts <= 0 || pts > 72 || !t[2].quoted || t[2].text.empty())
        return fail("\"font\" takes a point size (1 to 72) and a quoted face name");
      cur->font_points = pts;
      cur->font_face = t[2].text;
    } else if (kw == "position" || kw == "size") {
      int a = 0, b = 0;
      if (t.size() != 3 || !read_int(t, 1, a) || !read_int(t, 2, b)) return fail("\"" + kw + "\" takes two numbers");
      if (kw == "position") {
        // Recorded apart from the numbers because 0 0 is a valid position.
        cur->has_position = true;
        cur->x = a;
        cur->y = b;
      } else {
        if (a < 0 || b < 0) return fail("a dialog size cannot be negative");
        // A zero leaves that direction to the layout: "size 200 0" fixes the width and takes the
        // height from the controls.
        cur->cx = a;
        cur->cy = b;
      }
    } else if (kw == "control") {
      DialogControl c;
      if (!parse_control(t, c, why)) return fail(why);
      cur->controls.push_back(std::move(c));
    } else {
      return fail("unknown keyword \"" + kw + "\"");
    }
    if (end == text.size()) break;
  }
  if (cur) return fail("dialog " + cur->name + " has no \"end\"");
  return true;
}

namespace {

// The width a caption takes in dialog units: a character is about four
// units wide; "&" marks the mnemonic and takes no room.
int caption_units(const std::string& caption) {
  // "&Annuler" counts 7 characters and gives 28 units. In "a && b" the first "&" of the pair
  // counts and the second is skipped, which makes 5 characters and 20 units.
  int chars = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(caption[i]);
    if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
    if (c == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    ++chars;
  }
  return 4 * chars;
}

}  // namespace

// A first pass settles the label width, a second places rows from the top and sets push buttons
// aside, and the button row comes last. A label, an edit and an OK button, with no size given, go
// to 7,9 (80 x 8), 91,7 (110 x 12) and 151,27 (50 x 14), in a dialog of 208 x 48.
void layout_dialog_template(DialogTemplate& t) {
  // Dialog units: a label row is 8 high, a field 12 to 14; rows 16 apart.
  // Labels and buttons are widened past their usual width when their
  // caption needs it, so that no caption is cut.
  constexpr int kMargin = 7, kRow = 16, kFieldWidth = 110, kButtonWidth = 50, kButtonHeight = 14, kGap = 4,
                kButtonPadding = 10, kLabelMax = 160;
  // One width for all labels, so that the fields line up. It starts at 80 and grows with the
  // longest label caption up to 160; 30 characters make it 120.
  int kLabelWidth = 80;
  // Writing the bound as i + 1 also covers an empty list, where size() - 1 would wrap. Only a
  // label directly followed by a field counts, the same pairing the second pass makes.
  for (std::size_t i = 0; i + 1 < t.controls.size(); ++i) {
    const DialogControl& c = t.controls[i];
    if (c.has_rect || t.controls[i + 1].has_rect || lower(c.class_name) != "static") continue;
    const std::string next = lower(t.controls[i + 1].class_name);
    if (next == "edit" || next == "combobox" || next == "listbox")
      kLabelWidth = std::min(kLabelMax, std::max(kLabelWidth, caption_units(c.caption)));
  }
  int y = kMargin;
  int right = 0, bottom = 0;
  // Pointers into t.controls. They hold because nothing is added to or removed from the vector in
  // this function.
  std::vector<DialogControl*> buttons;
  for (std::size_t i = 0; i < t.controls.size(); ++i) {
    DialogControl& c = t.controls[i];
    if (c.has_rect) {
      right = std::max(right, c.x + c.cx);
      bottom = std::max(bottom, c.y + c.cy);
      // Automatic rows continue below a fixed control: one at y 7 with height 20 moves the next
      // row to 31.
      y = std::max(y, c.y + c.cy + kGap);
      continue;
    }
    const std::string cls = lower(c.class_name);
    // The low style bits mean a button type only for the button class. Other classes use them for
    // their own styles, hence the class test beside each use.
    const DWORD type = c.style & BS_TYPEMASK;
    const bool push = cls == "button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ||
                                          type == BS_OWNERDRAW || type == BS_PUSHBOX);
    if (push) {
      // The row of buttons depends on the final right and bottom edges, so it is placed after the
      // loop.
      buttons.push_back(&c);
      continue;
    }
    const bool label = cls == "static";
    DialogControl* field = nullptr;
    if (label && i + 1 < t.controls.size() && !t.controls[i + 1].has_rect) {
      const std::string next = lower(t.controls[i + 1].class_name);
      if (next == "edit" || next == "combobox" || next == "listbox") field = &t.controls[i + 1];
    }
    const bool tall = cls == "listbox" || (cls == "edit" && (c.style & ES_MULTILINE));
    if (field) {
      const bool field_tall = lower(field->class_name) == "listbox";
      // Two units down centres the label of height 8 on a field of height 12.
      c.x = kMargin, c.y = y + 2, c.cx = kLabelWidth, c.cy = 8, c.has_rect = true;
      field->x = kMargin + kLabelWidth + kGap, field->y = y, field->cx = kFieldWidth;
      field->cy = field_tall ? 48 : 12;
      field->has_rect = true;
      y += field_tall ? 48 + kGap : kRow;
      // The field was placed together with its label, so the loop steps over it.
      ++i;
    } else {
      // A control on its own spans the label and field columns: 80 + 4 + 110 = 194, ending at 201
      // like the fields.
      c.x = kMargin, c.y = y, c.cx = kLabelWidth + kGap + kFieldWidth, c.has_rect = true;
      c.cy = tall ? 48 : cls == "edit" || cls == "combobox" ? 12 : cls == "scrollbar" ? 10 : 10;
      y += tall ? 48 + kGap : kRow;
    }
    right = std::max(right, c.x + c.cx);
    if (field) right = std::max(right, field->x + field->cx);
    bottom = std::max(bottom, y);
  }
  if (!buttons.empty()) {
    // Shared by the sum and the placement so that both use the same widths. A caption of 7
    // characters needs 38 and gets the usual 50; one of 15 gets 70.
    auto button_width = [&](const DialogControl* b) {
      return std::max(kButtonWidth, caption_units(b->caption) + kButtonPadding);
    };
    // The subtraction is sound only because the list is not empty here.
    int row_width = int(buttons.size() - 1) * kGap;
    for (const DialogControl* b : buttons) row_width += button_width(b);
    right = std::max(right, row_width + kMargin);
    int width = std::max(t.cx, right + kMargin);
    int x = width - kMargin - row_width;
    // With a given height the row sits at the bottom, for 120 at 120 - 7 - 14 = 99, unless the
    // controls reach lower. Without one it follows the last row.
    const int by = std::max(t.cy ? t.cy - kMargin - kButtonHeight : 0, bottom + kGap);
    for (DialogControl* b : buttons) {
      const int w = button_width(b);
      b->x = x, b->y = by, b->cx = w, b->cy = kButtonHeight, b->has_rect = true;
      x += w + kGap;
    }
    bottom = by + kButtonHeight;
  }
  // Width and height are settled separately, so a template may give just one of them. A dialog
  // sized here is at least 60 x 30.
  if (t.cx == 0) t.cx = std::max(right + kMargin, 60);
  if (t.cy == 0) t.cy = std::max(bottom + kMargin, 30);
}

std::string dialog_template_dir() {
  std::lock_guard lk(registry().mutex);
  return template_dir_locked(registry());
}

// Nothing is read here: the next lookup does that. Templates registered from code are kept, and an
// empty name goes back to the default folder.
void set_dialog_template_dir(const std::string& dir) {
  Registry& r = registry();
  std::lock_guard lk(r.mutex);
  r.dir = dir;
  r.loaded = false;
  r.errors.clear();
}

const DialogTemplate* find_dialog_template(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lk(r.mutex);
  const std::string key = lower(name);
  // Templates from code win over files of the same name and are found without touching the folder.
  // The pointer leads into the registry's map and outlives the lock; a reload or a new
  // registration under that name changes what it points to, so the dialog functions copy the
  // template first.
  if (auto it = r.in_code.find(key); it != r.in_code.end()) return &it->second;
  load_locked(r);
  if (auto it = r.by_name.find(key); it != r.by_name.end()) return &it->second;
  return nullptr;
}

void register_dialog_template(DialogTemplate t) {
  // Works on the function's own copy, so the lock is not needed yet.
  layout_dialog_template(t);
  Registry& r = registry();
  std::lock_guard lk(r.mutex);
  // The key has to be made before the move, which takes the name along with the rest.
  const std::string key = lower(t.name);
  r.in_code[key] = std::move(t);
}

std::vector<std::string> dialog_template_errors() {
  Registry& r = registry();
  std::lock_guard lk(r.mutex);
  // Reads the folder if that has not happened yet, so the list is complete even when no dialog was
  // asked for.
  load_locked(r);
  return r.errors;
}

std::string dialog_template_name(LPCSTR name) {
  // Has to come first: a null pointer would also pass the next test and become "0".
  if (!name) return {};
  // A small integer may be stored in the pointer itself, so this test has to precede any read
  // through it. MAKEINTRESOURCEA(101) and "#101" both give "101".
  if (IS_INTRESOURCE(name)) return std::to_string(reinterpret_cast<std::uintptr_t>(name));
  if (name[0] == '#') return std::string(name + 1);
  return name;
}

}  // namespace platform
