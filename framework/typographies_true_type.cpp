/*
 * Collects the screen's TrueType face names through a GDI enumeration callback that fills a vector
 * local to the caller.
 */
#include "framework/typographies_true_type.h"

#include <algorithm>  // sort, find

#include "platform/gdi/gdi.h"

namespace {

int ajouter_une_true_type(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  // Returning 1 keeps the enumeration going; 0 would stop it at the first font that is not
  // TrueType.
  if (lf == nullptr || (genre & TRUETYPE_FONTTYPE) == 0) return 1;
  auto* v = reinterpret_cast<std::vector<std::string>*>(data);
  const std::string face = lf->lfFaceName;
  if (std::find(v->begin(), v->end(), face) == v->end()) v->push_back(face);
  return 1;
}

}  // namespace

std::vector<std::string> Typographies_true_type() {
  std::vector<std::string> v;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesA(dc, nullptr, &ajouter_une_true_type, reinterpret_cast<LPARAM>(&v));
  ReleaseDC(nullptr, dc);
  std::sort(v.begin(), v.end());
  return v;
}
