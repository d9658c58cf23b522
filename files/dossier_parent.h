#pragma once
// The folder above the one a folder browser of the files windows shows (the
// image copy form, the JPEG browser), in the folder's own spelling: this
// system's "/" or the program's "\"; a root ("/", "c:\") stays where it is.

#include <string>

#include "platform/vcl/sysutils.h"  // ExtractFileDir, ExcludeTrailingPathDelimiter

inline std::string Dossier_parent(const std::string& dossier) {
  const bool racine = dossier == "/" || (dossier.size() >= 2 && dossier.size() <= 3 && dossier[1] == ':');
  if (racine) return dossier;
  const std::string parent = ExtractFileDir(ExcludeTrailingPathDelimiter(dossier));
  return parent.empty() ? dossier : parent;
}
