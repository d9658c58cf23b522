// Repair of texture file names (see font_ob2_texture.h).

#include "model/font_ob2_texture.h"

#include <algorithm>  // replace, min

#include "foundation/wutil_files.h"  // file_existe
#include "platform/system/paths.h"  // executable_dir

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
