// Accelerator tables and their text format.

#include "platform/win/accelerators.h"

#include <cctype>   // toupper
#include <cstdio>   // fprintf
#include <fstream>  // table files
#include <map>      // tables by name
#include <memory>   // tables
#include <mutex>    // the registry
#include <set>      // live tables
#include <sstream>  // lines, words
#include <stdexcept>  // logic_error

#include "platform/win/resources.h"

namespace {

// An accelerator table; the order of entries matters, since the first one that matches a key wins.
// shared marks a table loaded by name, which DestroyAcceleratorTable leaves in place.
struct Table {
  std::vector<ACCEL> entries;
  bool shared = false;
};

// lock guards both containers. live holds the tables whose handles are accepted; by_name only
// those loaded from files, so a second load returns the same handle.
struct Registry {
  std::mutex lock;
  std::set<Table*> live;
  std::map<std::string, Table*> by_name;
};

// Never destroyed: loaded tables stay valid until the process ends.
Registry& reg() {
  static Registry* const r = new Registry();
  return *r;
}

// A handle is the Table's address. It is looked up as a plain value and never dereferenced first,
// so a null or unknown handle gives nullptr.
Table* table_of(HACCEL h) {
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  Table* t = reinterpret_cast<Table*>(h);
  return r.live.count(t) ? t : nullptr;
}

HACCEL keep(std::vector<ACCEL> entries, bool shared) {
  auto t = std::make_unique<Table>();
  t->entries = std::move(entries);
  t->shared = shared;
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  Table* raw = t.release();
  r.live.insert(raw);
  return reinterpret_cast<HACCEL>(raw);
}

// Base 0 lets the prefix choose the radix: "0x1F" gives 31 and "010" gives 8. Comparing used with
// the length refuses trailing text such as "12ab".
bool parse_number(const std::string& s, long& out) {
  if (s.empty()) return false;
  std::size_t used = 0;
  try {
    out = std::stol(s, &used, 0);
  } catch (const std::logic_error&) {
    return false;  // not a number, or one beyond a long: the caller refuses the line
  }
  return used == s.size();
}

// Takes the name by value because it is upper-cased in place. "vk_f5" becomes "F5" and gives VK_F1
// + 5 - 1.
bool virtual_key(std::string name, int& vk) {
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (name.rfind("VK_", 0) == 0) name = name.substr(3);
  // Virtual key codes of letters and digits equal their upper-case ASCII codes. A lone "F" is
  // taken here as the letter, before the function keys are tried.
  if (name.size() == 1 && (std::isalnum(static_cast<unsigned char>(name[0])))) {
    vk = name[0];
    return true;
  }
  if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    long n = 0;
    if (parse_number(name.substr(1), n) && n >= 1 && n <= 24) {
      vk = VK_F1 + int(n) - 1;
      return true;
    }
  }
  if (name.rfind("NUMPAD", 0) == 0 && name.size() == 7 && std::isdigit(static_cast<unsigned char>(name[6]))) {
    vk = VK_NUMPAD0 + (name[6] - '0');
    return true;
  }
  static const std::map<std::string, int> names = {
      {"DELETE", VK_DELETE}, {"INSERT", VK_INSERT}, {"HOME", VK_HOME},      {"END", VK_END},
      {"PRIOR", VK_PRIOR},   {"NEXT", VK_NEXT},     {"LEFT", VK_LEFT},      {"RIGHT", VK_RIGHT},
      {"UP", VK_UP},         {"DOWN", VK_DOWN},     {"RETURN", VK_RETURN},  {"ESCAPE", VK_ESCAPE},
      {"SPACE", VK_SPACE},   {"TAB", VK_TAB},       {"BACK", VK_BACK},      {"ADD", VK_ADD},
      {"SUBTRACT", VK_SUBTRACT}, {"MULTIPLY", VK_MULTIPLY}, {"DIVIDE", VK_DIVIDE}, {"DECIMAL", VK_DECIMAL},
      {"PAUSE", VK_PAUSE},   {"HELP", VK_HELP},     {"APPS", VK_APPS}};
  auto it = names.find(name);
  if (it == names.end()) return false;
  vk = it->second;
  return true;
}

}  // namespace

namespace platform {

// Reads one entry per line: a key, a command id, then optional flags, as in "VK_F5 100 CONTROL".
// It is all or nothing: one bad line empties out and returns false, while text without entries
// succeeds with out empty.
bool parse_accelerators(const std::string& text, std::vector<ACCEL>& out, std::string* error) {
  out.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    out.clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // Table files are opened in binary mode, so lines ending in CRLF still carry the carriage
    // return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#' || line[start] == ';') continue;
    ACCEL a;
    std::string rest;
    if (line[start] == '"') {
      // The search starts just after the opening quote, so a quote character cannot itself be a
      // quoted key.
      const std::size_t close = line.find('"', start + 1);
      if (close == std::string::npos) return fail("unclosed quote");
      const std::string ch = line.substr(start + 1, close - start - 1);
      // Ctrl with a letter arrives as a control character, so ^C is stored as 'C' - '@' = 67 - 64
      // = 3.
      if (ch.size() == 1) a.key = static_cast<unsigned char>(ch[0]);
      else if (ch.size() == 2 && ch[0] == '^' && std::isalpha(static_cast<unsigned char>(ch[1])))
        a.key = WORD(std::toupper(static_cast<unsigned char>(ch[1])) - '@');  // control characters 1..26
      else return fail("a quoted key is one character or ^letter");
      rest = line.substr(close + 1);
    } else {
      std::istringstream words(line);
      std::string key;
      words >> key;
      long n = 0;
      int vk = 0;
      // Numbers are tried before names: 65 and 0x41 both mean the A key, and a bare 5 means key
      // code 5, while the digit key is written VK_5.
      if (parse_number(key, n) && n > 0 && n < 256) vk = int(n);
      else if (!virtual_key(key, vk)) return fail("unknown key \"" + key + "\"");
      a.key = WORD(vk);
      a.fVirt = FVIRTKEY;
      std::getline(words, rest);
    }
    std::istringstream words(rest);
    std::string word;
    long cmd = 0;
    if (!(words >> word) || !parse_number(word, cmd) || cmd < 0 || cmd > 0xFFFF) return fail("bad command id");
    a.cmd = WORD(cmd);
    // Flags may come in any order and case, but only white space separates them; "CONTROL," with a
    // comma is refused.
    while (words >> word) {
      for (char& c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
      if (word == "VIRTKEY") a.fVirt |= FVIRTKEY;
      else if (word == "CONTROL") a.fVirt |= FCONTROL;
      else if (word == "SHIFT") a.fVirt |= FSHIFT;
      else if (word == "ALT") a.fVirt |= FALT;
      else if (word == "NOINVERT") a.fVirt |= FNOINVERT;
      else return fail("unknown flag \"" + word + "\"");
    }
    out.push_back(a);
  }
  return true;
}

}  // namespace platform

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  return keep(std::vector<ACCEL>(entries, entries + count), false);
}

BOOL DestroyAcceleratorTable(HACCEL h) {
  Table* t = table_of(h);
  if (!t) return FALSE;
  if (t->shared) return TRUE;  // loaded tables live as long as the program
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  r.live.erase(t);
  delete t;
  return TRUE;
}

HACCEL LoadAcceleratorsA(HINSTANCE, LPCSTR name) {
  const std::string key = platform::resource_name(name);
  // The name becomes part of a file path, so separators and ".." are refused.
  if (key.empty() || key.find('/') != std::string::npos || key.find("..") != std::string::npos) return nullptr;
  {
    Registry& r = reg();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.by_name.find(key);
    if (it != r.by_name.end()) return reinterpret_cast<HACCEL>(it->second);
  }
  // "#12" reads 12.txt but stays registered under "#12".
  const std::string file = key[0] == '#' ? key.substr(1) : key;
  std::ifstream in(platform::resource_dir() + "/accelerators/" + file + ".txt", std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ACCEL> entries;
  std::string error;
  if (!platform::parse_accelerators(text.str(), entries, &error)) {
    std::fprintf(stderr, "accelerators %s: %s\n", key.c_str(), error.c_str());
    return nullptr;
  }
  // keep takes the registry lock itself, and std::mutex is not recursive, so this call must come
  // before the lock below. Failed loads are not remembered; the next call tries the file again.
  HACCEL h = keep(std::move(entries), true);
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  r.by_name[key] = reinterpret_cast<Table*>(h);
  return h;
}

int CopyAcceleratorTableA(HACCEL h, ACCEL* out, int count) {
  const Table* t = table_of(h);
  if (!t) return 0;
  // Without a buffer the result is the full entry count, which lets a caller size one first.
  if (!out) return int(t->entries.size());
  const int n = std::min<int>(count, int(t->entries.size()));
  for (int i = 0; i < n; ++i) out[i] = t->entries[std::size_t(i)];
  return n;
}

int TranslateAcceleratorA(HWND hwnd, HACCEL h, MSG* msg) {
  const Table* t = table_of(h);
  if (!t || !msg || !IsWindow(hwnd)) return 0;
  const UINT m = msg->message;
  const bool key = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
  const bool chr = m == WM_CHAR || m == WM_SYSCHAR;
  if (!key && !chr) return 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0 || m == WM_SYSKEYDOWN || m == WM_SYSCHAR;
  for (const ACCEL& a : t->entries) {
    bool match = false;
    if (key && (a.fVirt & FVIRTKEY)) {
      // Modifiers must match exactly: an entry for Ctrl+S does not fire while Shift is held too.
      match = a.key == WORD(msg->wParam) && ctrl == bool(a.fVirt & FCONTROL) && shift == bool(a.fVirt & FSHIFT) &&
              alt == bool(a.fVirt & FALT);
    } else if (chr && !(a.fVirt & FVIRTKEY)) {
      // Ctrl and Shift are already part of the character received, so only Alt is compared.
      match = a.key == WORD(msg->wParam & 0xFF) && alt == bool(a.fVirt & FALT);
    }
    if (!match) continue;
    // The 1 in the high word marks the command as coming from an accelerator. SendMessageA returns
    // after the command is handled, and no entry is read after it.
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}
