#include "io/u_lecture.h"

#include "platform/system/files.h"   // GetFileAttributesA
#include "platform/vcl/streams.h"    // TMemoryStream
#include "platform/win/resources.h"  // string_table_text

bool Lire_le_fichier_entier(const std::string& fichier, std::string& contenu) {
  contenu.clear();
  const DWORD attributs = GetFileAttributesA(fichier.c_str());
  if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY)) return false;
  try {
    TMemoryStream flux;
    flux.LoadFromFile(fichier);
    contenu.assign(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size()));
    return true;
  } catch (...) {
    return false;
  }
}

std::string Message_rien_trouve(const std::string& fichier) {
  std::string modele = platform::string_table_text(8211);
  if (const auto p = modele.find("%s"); p != std::string::npos) modele.replace(p, 2, fichier);
  return modele;
}
