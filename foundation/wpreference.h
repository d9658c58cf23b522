#pragma once
// Preference operations: a Boolean preference written by its string-table
// key, and the remembered-files list of the save dialog.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"   // LongBool
#include "platform/vcl/classes.h"  // TStringList

// Writes "Oui" (true) or "Non" in section "Préférence" under the key that is
// the text of string id. Nothing is written for an id without text. The
// same writer as Global_ini_Write_boolean_preference (foundation/kv_ini.h),
// so the key is the string's text up to 1024 characters.
void my_Writeprivateprofilestring_index(std::int32_t id, LongBool value);

// The remembered saved files: entries "1" to "Compteur d'enregistrement"
// (section "Zizire N°15") of section "Mémorisation", keeping, without
// repeats and in that order, the names whose file exists on a drive that
// is not removable.
class TRead_last_file : public TStringList {
 public:
  // The flag is kept for the callers that pass it; the list is the same.
  explicit TRead_last_file(bool drapeau = false);
  // True when the list holds exactly that name (case counts).
  bool file_deja_memoriser(const std::string& nom) const;
};

// True when the remembered-files list (TRead_last_file) holds exactly that
// name.
bool Fichier_deja_memorise(const std::string& nom);
