#pragma once
// wutil: outside programs and WebP files. Outside programs are started
// through the shell's "open" verb and waited for; WebP pictures are decoded
// and encoded by the outside tools dwebp and cwebp (the program's "bin"
// folder first, then the PATH), exchanging PNG files through the temporary
// folder. Arguments reach the tools as an argument vector, never a shell.
//
// The waits block the calling (user-interface) thread until the program ends.

#include <cstdint>  // uint16_t
#include <string>
#include <vector>   // arguments

#include "platform/vcl/forward.h"  // TBitmap

// Starts the program with its arguments, each one handed over as it is (a
// file name between quotes in a parameter text would break at a quote of
// its own), and waits for it without a time limit. While it runs, the
// drawing window's class cursor is the shared "no move" cursor: for
// ExecuteWait only when the preference "Afficher le curseur d'attente" is
// on, for ExecuteWait_pchar always. A program that cannot be started is not
// reported. The show state is accepted for the callers' sake and unused.
void ExecuteWait(const std::string& program, const std::vector<std::string>& arguments, std::uint16_t show);
void ExecuteWait_pchar(const char* program, const std::vector<std::string>& arguments, std::uint16_t show);

// Decodes the WebP file into a new bitmap handed to the caller (who frees
// it). False with error untouched when the file does not exist; false with
// error set when dwebp is missing, produced nothing, or its PNG cannot be
// read; true with error cleared on success.
bool Importer_une_bitmap_au_formay_webP(const std::string& path, TBitmap*& bitmap, bool& error);
// Encodes the bitmap at quality 100 into the destination. The bitmap goes to
// cwebp as a temporary PNG (Debian's cwebp reads no BMP). The result is true
// and error clear only when cwebp exists, ends successfully and wrote the
// destination; otherwise false with error set.
[[nodiscard]] bool Exporter_une_bitmap_au_formay_webP(const std::string& destination, TBitmap* bitmap, bool& error);
// Why the last WebP import or export failed, in words for the user ("" after
// a success); the callers show it with their own failure report.
std::string Dernier_message_webp();

// Outside image editors registered under HKEY_CLASSES_ROOT (their "open"
// command key has a default value).
bool Krita_is_available();
bool Gimp_is_available();
// GIMP 2.10's own program, where its installer puts it.
inline constexpr const char* kGimp_2_10_exe = "C:\\Program Files (x86)\\GIMP 2\\bin\\gimp-2.10.exe";
bool Gimp_exe_is_available();  // kGimp_2_10_exe exists
bool RawTherapee_is_available();
bool Paint_shop_pro_5_is_available();
bool Paint_shop_Xe4_is_available();
