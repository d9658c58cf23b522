#include "foundation/wutil_exec.h"

#include <exception>

#include "foundation/wutil_files.h"  // file_existe, Generer_un_nom_de_fichier_temporaire
#include "platform/codecs/pngimage.h"  // TNGBitmap
#include "platform/system/command_mapper.h"  // outside_tool_available
#include "platform/system/files.h"           // MoveFileExA, give_new_file_mode
#include "platform/system/handles.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"  // cursors, SetClassLongPtrA
#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/trec_pref.h"    // trec_pref

namespace {

std::string dernier_message_webp;

constexpr DWORD kStillRunning = 259;  // STILL_ACTIVE

// The shared cursor shown on the drawing window while an outside program
// runs; the system's wait cursor when the program's own is not available.
HCURSOR no_move_cursor() {
  static HCURSOR cursor = nullptr;
  if (cursor == nullptr) cursor = LoadCursorA(nullptr, "NO_MOVE_CURSOR");
  if (cursor == nullptr) cursor = LoadCursorA(nullptr, IDC_WAIT);
  return cursor;
}

HWND drawing_window() { return Disque_window_handle(); }

// Starts the program and waits; the exit code, or -1 when it did not start.
// The show state has no meaning for the programs started here (tools that
// open no window, or desktop programs that choose their own).
long long run_and_wait(const char* program, const std::vector<std::string>& arguments, bool swap_cursor) {
  HWND window = swap_cursor ? drawing_window() : nullptr;
  ULONG_PTR previous = 0;
  if (window != nullptr) {
    previous = SetClassLongPtrA(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(no_move_cursor()));
  }
  long long result = -1;
  HANDLE process = program != nullptr ? platform::start_program("open", program, arguments) : nullptr;
  if (process != nullptr) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = kStillRunning;
    if (GetExitCodeProcess(process, &code)) result = code;
    CloseHandle(process);
  }
  if (window != nullptr) SetClassLongPtrA(window, GCLP_HCURSOR, static_cast<LONG_PTR>(previous));
  return result;
}

bool open_command_key(const char* key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  char value[1024] = {};
  DWORD size = sizeof(value);
  DWORD type = 0;
  const LSTATUS status = RegQueryValueExA(handle, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

}  // namespace

void ExecuteWait(const std::string& program, const std::vector<std::string>& arguments, std::uint16_t) {
  run_and_wait(program.c_str(), arguments, trec_pref.bool_check_afficher_le_curseur_d_attente != 0);
}

void ExecuteWait_pchar(const char* program, const std::vector<std::string>& arguments, std::uint16_t) {
  run_and_wait(program, arguments, true);
}

std::string Dernier_message_webp() { return dernier_message_webp; }

bool Importer_une_bitmap_au_formay_webP(const std::string& path, TBitmap*& bitmap, bool& error) {
  dernier_message_webp.clear();
  if (!file_existe(path)) {
    dernier_message_webp = "Le fichier " + path + " n'existe pas.";
    return false;
  }
  const std::string tool = get_start_repertoire() + "bin\\dwebp.exe";
  if (!platform::outside_tool_available(tool.c_str())) {
    dernier_message_webp = "Le décodeur WebP dwebp est introuvable : installez le paquet webp.";
    error = true;
    return false;
  }
  const Tnom_de_fichier_temporaire png(".png");
  if (png.chemin().empty()) {
    dernier_message_webp = "Le dossier temporaire n'a pas pu recevoir l'image décodée de " + path + ".";
    error = true;
    return false;
  }
  run_and_wait(tool.c_str(), {"-o", png.chemin(), "--", path}, true);
  // The name is made as an empty file: a decoder that wrote nothing leaves it empty.
  if (taille_du_fichier(png.chemin()) <= 0) {
    dernier_message_webp = "Le décodeur WebP n'a pas pu lire " + path + ".";
    error = true;
    return false;
  }
  TNGBitmap picture;
  picture.LoadFromFile(png.chemin());
  if (picture.une_erreur_est_soulever) {
    dernier_message_webp = "L'image décodée de " + path + " est illisible.";
    error = true;
    return false;
  }
  try {
    auto* copy = new TBitmap();
    copy->Assign(&picture);
    bitmap = copy;
  } catch (const std::exception&) {
    dernier_message_webp = "Mémoire insuffisante pour l'image " + path + ".";
    error = true;
    return false;
  }
  error = false;
  return true;
}

bool Exporter_une_bitmap_au_formay_webP(const std::string& destination, TBitmap* bitmap, bool& error) {
  error = false;
  dernier_message_webp.clear();
  // The wait cursor shows only under the preference "Afficher le curseur
  // d'attente", as every other wait of the program.
  HCURSOR previous = trec_pref.bool_check_afficher_le_curseur_d_attente != 0 ? SetCursor(LoadCursorA(nullptr, IDC_WAIT))
                                                                             : GetCursor();
  const std::string tool = get_start_repertoire() + "bin\\cwebp.exe";
  try {
    if (bitmap == nullptr || bitmap->Empty()) {
      dernier_message_webp = "Il n'y a pas d'image à enregistrer.";
      error = true;
    } else if (!platform::outside_tool_available(tool.c_str())) {
      dernier_message_webp = "L'encodeur WebP cwebp est introuvable : installez le paquet webp.";
      error = true;
    } else {
      // The encoder writes a temporary file that then replaces the
      // destination: a failed encoding leaves the user's old file whole, and
      // a file left from before is never taken for the encoder's output.
      const Tnom_de_fichier_temporaire png(".png"), webp(".webp");
      long long code = -1;
      if (!png.chemin().empty() && !webp.chemin().empty()) {
        TNGBitmap picture;
        picture.Assign(bitmap);
        picture.SaveToFile(png.chemin());
        code = run_and_wait(tool.c_str(), {"-q", "100", "-o", webp.chemin(), "--", png.chemin()},
                            trec_pref.bool_check_afficher_le_curseur_d_attente != 0);
      }
      // The names are made as empty files: an encoder that wrote nothing leaves it empty.
      // The temporary is private while it is written: it takes the mode
      // of any other output (or of the file it replaces) with its name.
      if (code != 0 || taille_du_fichier(webp.chemin()) <= 0 ||
          !platform::give_new_file_mode(webp.chemin(), destination) ||
          !MoveFileExA(webp.chemin().c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        dernier_message_webp = "L'encodeur WebP n'a pas pu écrire " + destination + ".";
        error = true;
      }
    }
  } catch (const std::exception&) {
    dernier_message_webp = "L'image n'a pas pu être préparée pour " + destination + ".";
    error = true;
  }
  SetCursor(previous);
  return !error;
}

bool Krita_is_available() {
  return open_command_key("krita.document\\shell\\open\\command") ||
         open_command_key("Applications\\krita.exe\\shell\\open\\command");
}

bool Gimp_is_available() {
  return open_command_key("GIMP-2.8-xcf\\shell\\open\\command") ||
         open_command_key("GIMP2.alpha\\shell\\open\\command");
}

bool Gimp_exe_is_available() { return file_existe(kGimp_2_10_exe); }

bool RawTherapee_is_available() { return open_command_key("Directory\\shell\\Browse with RawTherapee\\command"); }

bool Paint_shop_pro_5_is_available() { return open_command_key("PSP5.Image\\shell\\Open\\command"); }

bool Paint_shop_Xe4_is_available() { return open_command_key("PaintShopProX4.Psp\\shell\\Open\\command"); }
