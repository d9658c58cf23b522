// File-name records, the font list and the graphic window base.

#include "model/file_names.h"

#include <algorithm>  // min
#include <cctype>     // tolower

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/wutil_files.h"    // file_existe, file_size
#include "model/tool_defaults.h"       // ppr.Rec_text.selection_fonte
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/sysutils.h"     // AnsiCompareText, AnsiLowerCase

namespace {

// Characters of a UTF-8 text (continuation bytes are not counted).
std::size_t caracteres(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first `max` characters of a UTF-8 text.
std::string tronque(const std::string& s, std::size_t max) {
  // The cut is made at the lead byte of character max + 1, so a multi-byte character is never
  // split. With max 2, "éab" (four bytes) gives "éa", three bytes; a text of exactly max
  // characters comes back whole.
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == max) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

// Texts that would not fit the design's buffer are replaced by a mark
// rather than cut, so that a sorted list never shows half a path.
std::string chemin_ou_diese(const std::string& s) {
  // The limit itself is refused: 1023 characters are kept, 1024 become "#". This differs from
  // tronque, which keeps 1024.
  return caracteres(s) >= std::size_t(LONGUEUR_NOM_MAX) ? std::string("#") : s;
}

// A drive path of the original ("c:\...") or an absolute path here.
bool chemin_absolu(const std::string& name) {
  return (name.size() >= 2 && name[1] == ':') || (!name.empty() && name[0] == '/');
}

// The extension with its dot, lower case; empty when the last path part
// has none.
std::string extension_de(const std::string& name) {
  const std::size_t point = name.rfind('.');
  const std::size_t separateur = name.find_last_of("/\\");
  // A dot before the last separator belongs to a folder: in "/a.b/c" the dot is at 2 and the
  // separator at 4, so there is no extension. A name such as ".profile" is all extension.
  if (point == std::string::npos || (separateur != std::string::npos && point < separateur)) return {};
  return AnsiLowerCase(name.substr(point));
}

}  // namespace

// ---- T_Un_nom ----------------------------------------------------------------------------------

T_Un_nom::T_Un_nom(const std::string& name) : un_nom(tronque(name, LONGUEUR_NOM_MAX)) {
  // The tests and the size use the shortened name, not the argument. A relative name is never
  // looked up on disk, and its size stays 0.
  if (chemin_absolu(un_nom)) {
    const std::int64_t taille = file_size(un_nom);
    // Clamped before narrowing: a 3 GB file is recorded as 2147483647 instead of wrapping to a
    // negative number, which would read like the -1 of an unreadable file.
    taille_du_fichier = std::int32_t(std::clamp<std::int64_t>(taille, -1, 2147483647));
  }
  extension = extension_de(un_nom);
  lg_extension = std::int32_t(caracteres(extension));
}

// Defined here because the header only declares TBitmap: the unique_ptr needs the complete type to
// delete it.
T_Un_nom::~T_Un_nom() = default;

// Returns the value just set, not the previous state.
bool T_Un_nom::set_valide(bool v) {
  is_valide = v ? -1 : 0;
  return v;
}

bool T_Un_nom::file_existe() const { return ::file_existe(un_nom); }

std::int32_t T_Un_nom::width() const { return is_bitmap_valide() ? un_bitmap->Width() : 0; }
std::int32_t T_Un_nom::height() const { return is_bitmap_valide() ? un_bitmap->Height() : 0; }

// Scales the picture to the thumbnail's fixed size without keeping its proportions. A record with
// no bitmap is marked invalid, after which width and height answer 0.
void T_Un_nom::Preparer_pour_52_x_40() {
  try {
    if (!un_bitmap) {
      is_valide = 0;
      return;
    }
    // A square picture takes the narrow 32-pixel format, since the comparison is strict.
    const std::int32_t w = un_bitmap->Width() > un_bitmap->Height() ? 52 : 32;
    const std::int32_t h = 40;
    auto vignette = std::make_unique<TBitmap>();
    vignette->SetPixelFormat(pf24bit);
    vignette->SetSize(w, h);

    TFastBitmap2 source, cible;
    source.Copy(un_bitmap.get());
    cible.Copy(vignette.get());
    // Dividing by w - 1 puts the last column at source.W itself: for a source 510 wide and w = 52,
    // sx is 10 and x = 51 reads column 510, while the last real one is 509.
    const double sx = double(source.W) / (w - 1);
    const double sy = double(source.H) / (h - 1);
    if (source.Scan0 != nullptr && source.W > 0 && source.H > 0 && cible.Scan0 != nullptr) {
      try {
        // The last column and row are read one pixel beyond the source and
        // come out white: the thumbnails have always looked that way.
        for (std::int32_t x = 0; x < w; ++x)
          for (std::int32_t y = 0; y < h; ++y) cible.SetPixel(x, y, source.GetPixel_Real(x * sx, y * sy));
      } catch (...) {
        Signaler_l_echec("Miniature d'une image");
      }
    }
    // Until this line the record still owns the full picture, so an exception that reaches the
    // outer handler leaves it in place and only marks the record invalid.
    un_bitmap = std::move(vignette);
  } catch (const std::exception&) {
    Signaler_l_echec("Miniature de « " + un_nom + " »");
    is_valide = 0;
  }
}

// The copy is rebuilt from the name alone: the thumbnail, validity and thread flags start afresh,
// and an absolute path has its size read from disk again.
node* T_Un_nom::Clone() { return new T_Un_nom(un_nom); }

// ---- variants ----------------------------------------------------------------------------------

T_nom_date::T_nom_date(const std::string& name, const T_DATE& date, std::int32_t size)
    : T_Un_nom(name), la_date(date), taille(size) {}
node* T_nom_date::Clone() { return new T_nom_date(un_nom, la_date, taille); }

T_Deux_nom::T_Deux_nom(const std::string& name, const std::string& second)
    : T_Un_nom(name), dos_nom(tronque(second, LONGUEUR_NOM_MAX)) {}
node* T_Deux_nom::Clone() { return new T_Deux_nom(un_nom, dos_nom); }

T_Deux_nom_id::T_Deux_nom_id(const std::string& name, const std::string& second, std::int32_t id_)
    : T_Deux_nom(name, second), id(id_) {}
node* T_Deux_nom_id::Clone() { return new T_Deux_nom_id(un_nom, dos_nom, id); }

T_Deux_nom_id_collection::T_Deux_nom_id_collection(const std::string& name, const std::string& second,
                                                   std::int32_t id_)
    : T_Deux_nom_id(name, second, id_) {}

// The record counts itself, so a leaf gives 1; a root with two children, one of which has a child
// of its own, gives 1 + 1 + 2 = 4.
std::int32_t T_Deux_nom_id_collection::count() const {
  std::int32_t n = 1;
  for (std::int32_t i = 0; i < col.Count(); ++i)
    if (auto* enfant = dynamic_cast<T_Deux_nom_id_collection*>(col.at(i))) n += enfant->count();
  return n;
}

// Copies the whole subtree: each child's Clone recurses, and the new collection takes the results.
// Nodes of another type are skipped, as in count.
node* T_Deux_nom_id_collection::Clone() {
  auto* copie = new T_Deux_nom_id_collection(un_nom, dos_nom, id);
  for (std::int32_t i = 0; i < col.Count(); ++i)
    if (auto* enfant = dynamic_cast<T_Deux_nom_id_collection*>(col.at(i))) copie->col.insert(enfant->Clone());
  return copie;
}

T_Un_nom_position::T_Un_nom_position(const std::string& name, std::int32_t x_, std::int32_t y_)
    : T_Un_nom(name), x(x_), y(y_) {}
node* T_Un_nom_position::Clone() { return new T_Un_nom_position(un_nom, x, y); }

TO_nom_fichier_and_index::TO_nom_fichier_and_index(const std::string& name, std::int32_t index_)
    : T_Un_nom(name), index(index_) {}
node* TO_nom_fichier_and_index::Clone() { return new TO_nom_fichier_and_index(un_nom, index); }

TNode_filename::TNode_filename(const std::string& name) : filename(tronque(name, LONGUEUR_NOM_MAX)) {}

// ---- path records ------------------------------------------------------------------------------

T_String_Sorted_path::T_String_Sorted_path(const std::string& path, const std::string& key, std::int32_t size,
                                           const std::string& date)
    : pc_chemin_complet(chemin_ou_diese(path)),
      pc_name_to_sort(chemin_ou_diese(key)),
      une_taille_fichier(size),
      une_date_de_fichier(date) {}

T_String_and_value::T_String_and_value(const std::string& path) : pc_chemin_complet(chemin_ou_diese(path)) {}

// ---- Tlist_fonte -------------------------------------------------------------------------------

std::int32_t Tlist_fonte::quel_index(const std::string& name) {
  // Sorting comes first because the early exit below relies on it; indexes taken before this call
  // may then point to other names. With Arial, Courier and Times, "Calibri" stops at Courier and
  // gives -1.
  Sort();
  for (std::int32_t i = 0; i < Count(); ++i) {
    const int c = AnsiCompareText(name, Strings(i));
    if (c == 0) return i;
    // The list is sorted: once the name sorts before an entry it is absent.
    if (c < 0) return -1;
  }
  return -1;
}

const char* Tlist_fonte::nom_select() {
  // The returned pointer is into this buffer, so a caller must copy the text before calling again.
  static std::string tampon;
  const std::int32_t i = ppr.Rec_text.selection_fonte;
  tampon = (i >= 0 && i < Count()) ? tronque(AnsiLowerCase(Strings(i)), LONGUEUR_NOM_MAX) : std::string();
  return tampon.c_str();
}

// ---- TGwindow ----------------------------------------------------------------------------------

TGwindow::TGwindow(Twindow* owner, const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur,
                   std::int32_t hauteur, bool flag1, LongBool show_it)
    : Twindow(owner) {
  create(title, x, y, largeur, hauteur, flag1, false, nullptr, show_it);
  // Set after create, so Gparent is still null while the window is being created; it stays null
  // without an owner.
  if (owner != nullptr) Gparent = owner->parent != nullptr ? owner->parent : owner;
}
