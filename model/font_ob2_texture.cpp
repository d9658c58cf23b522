// Repair of texture file names (see font_ob2_texture.h).

#include "model/font_ob2_texture.h"

#include <algorithm>  // replace, min
#include <cstdio>     // snprintf
#include <cstdint>
#include <filesystem>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_lever
#include "foundation/wutil_files.h"  // file_existe
#include "platform/codecs/jpeg.h"   // TJPEGImage
#include "platform/system/paths.h"  // executable_dir, SHGetSpecialFolderPathA
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/sysutils.h"  // ForceDirectories, FileAge

void Correction_chemin_texture(std::string& path) {
  if (path.empty()) return;
  if (file_existe(path)) return;
  const std::size_t a = path.find("texture\\");
  const std::size_t b = path.find("texture/");
  const std::size_t at = std::min(a, b);
  if (at == std::string::npos) return;
  std::string reste = path.substr(at + 8);
  std::replace(reste.begin(), reste.end(), '\\', '/');
  path = platform::executable_dir() + "/texture/" + reste;
}

std::string Texture_convertie_dans_le_cache(const std::string& jpeg) {
  char dossier[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathA(nullptr, dossier, CSIDL_LOCAL_APPDATA, TRUE)) return {};
  const std::string cache = std::string(dossier) + "\\ZoridRozo\\textures";
  // The name: the JPEG's own, and a digest of its path, size and date.
  const std::string cle = jpeg + "|" + std::to_string(file_size(jpeg.c_str())) + "|" + std::to_string(FileAge(jpeg));
  std::uint64_t h = 1469598103934665603ULL;
  for (const unsigned char c : cle) h = (h ^ c) * 1099511628211ULL;
  std::string nom = jpeg.substr(jpeg.find_last_of("\\/") == std::string::npos ? 0 : jpeg.find_last_of("\\/") + 1);
  if (nom.size() > 4) nom.resize(nom.size() - 4);
  char empreinte[17];
  std::snprintf(empreinte, sizeof empreinte, "%016llx", static_cast<unsigned long long>(h));
  const std::string bmp = cache + "\\" + nom + "_" + empreinte + ".bmp";
  if (file_existe(bmp) && file_size(bmp.c_str()) > 0) return bmp;
  // Only a file of its own is read (a pipe named like a JPEG never ends).
  std::error_code ec;
  if (!std::filesystem::is_regular_file(platform::to_linux_path(jpeg), ec)) return {};
  if (!ForceDirectories(cache)) return {};
  try {
    TJPEGImage image;
    image.LoadFromFile(jpeg);
    TBitmap bitmap;
    bitmap.Assign(&image);
    // Beside the file and renamed over it: a cut picture in the cache
    // would be taken as the texture from then on.
    Ecrire_par_un_ecrivain_ou_lever(bmp, [&](const std::string& t) { bitmap.SaveToFile(t); });
  } catch (const std::exception&) {
    Signaler_l_echec("Texture du texte « " + jpeg + " » mise en cache");
    return {};
  }
  return bmp;
}
