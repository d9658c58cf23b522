#pragma once
// Small records shared by the file and image browsers, the usage logs, the
// font panel and a few windows: a file name with an optional thumbnail and
// its variants, two sortable path records, the sorted list of font names,
// and a window base that remembers the window above its parent.
//
// Texts are UTF-8; the design's 1025-character buffers become strings whose
// limits count characters, not bytes.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>

#include "foundation/u_date.h"          // T_DATE
#include "framework/wbase.h"            // Twindow, TWinbase
#include "model/u_object.h"             // node, TO_COL
#include "platform/vcl/classes.h"       // TObject, TStringList

class TBitmap;  // platform/vcl/graphics.h

// The longest name a record keeps, in characters.
inline constexpr std::int32_t LONGUEUR_NOM_MAX = 1024;

// A file name with an optional thumbnail.
class T_Un_nom : public node {
 public:
  // is_valide true, no bitmap. A drive path or an absolute path gets its
  // file size (-1 when the file cannot be opened); a relative name 0.
  explicit T_Un_nom(const std::string& name);
  ~T_Un_nom() override;

  LongBool is_valide = -1;
  std::string un_nom;                 // at most 1024 characters
  std::unique_ptr<TBitmap> un_bitmap; // the thumbnail; nil when none
  bool threaded_begin = false;        // for the worker that prepares the thumbnail
  bool threaded_done = false;
  std::int32_t taille_du_fichier = 0; // bytes (clamped to 32 bits), -1 unreadable
  LongBool bool_invalide = 0;
  std::string extension;              // lower case, with its dot; empty when none
  std::int32_t lg_extension = 0;      // its length in characters

  bool is_avec_un_bitmap() const { return un_bitmap != nullptr; }
  bool is_bitmap_valide() const { return is_valide != 0 && un_bitmap != nullptr; }
  bool not_valide() const { return is_valide == 0; }
  bool set_valide(bool v);
  // Case-sensitive.
  bool Nom_egale(const std::string& text) const { return un_nom == text; }
  bool file_existe() const;
  // The bitmap's size when is_bitmap_valide, else 0.
  std::int32_t width() const;
  std::int32_t height() const;
  // Replaces the bitmap by a 52 x 40 thumbnail (32 x 40 for a picture at
  // least as high as wide). Failure leaves the record invalid.
  void Preparer_pour_52_x_40();

  node* Clone() override;
};

class T_nom_date : public T_Un_nom {
 public:
  T_nom_date(const std::string& name, const T_DATE& date, std::int32_t size);
  T_DATE la_date;
  std::int32_t taille = 0;
  node* Clone() override;
};

class T_Deux_nom : public T_Un_nom {
 public:
  T_Deux_nom(const std::string& name, const std::string& second);
  std::string dos_nom;  // at most 1024 characters
  node* Clone() override;
};

class T_Deux_nom_id : public T_Deux_nom {
 public:
  T_Deux_nom_id(const std::string& name, const std::string& second, std::int32_t id_);
  std::int32_t id = 0;
  node* Clone() override;
};

class T_Deux_nom_id_collection : public T_Deux_nom_id {
 public:
  T_Deux_nom_id_collection(const std::string& name, const std::string& second, std::int32_t id_);
  TO_COL col;  // child T_Deux_nom_id_collection records, owned
  // 1 plus the count of every child, recursively.
  std::int32_t count() const;
  node* Clone() override;  // with copies of the children
};

class T_Un_nom_position : public T_Un_nom {
 public:
  T_Un_nom_position(const std::string& name, std::int32_t x_, std::int32_t y_);
  std::int32_t x = 0, y = 0;
  node* Clone() override;
};

class TO_nom_fichier_and_index : public T_Un_nom {
 public:
  TO_nom_fichier_and_index(const std::string& name, std::int32_t index_);
  std::int32_t index = 0;
  node* Clone() override;
};

class TNode_filename : public node {
 public:
  explicit TNode_filename(const std::string& name);
  std::string filename;  // at most 1024 characters
  node* Clone() override { return new TNode_filename(filename); }
};

// A path with a sort key; a path or key of 1024 characters or more is
// stored as "#".
class T_String_Sorted_path : public TObject {
 public:
  T_String_Sorted_path(const std::string& path, const std::string& key, std::int32_t size, const std::string& date);
  std::string pc_chemin_complet;
  std::string pc_name_to_sort;
  std::int32_t une_taille_fichier = 0;
  std::string une_date_de_fichier;  // as given
};

class T_String_and_value : public TObject {
 public:
  explicit T_String_and_value(const std::string& path);
  std::string pc_chemin_complet;
  double i_size_value = 0;
  std::int32_t i_position = 0;
};

// The installed font names.
class Tlist_fonte : public TStringList {
 public:
  std::int32_t pred_count() const { return Count() - 1; }
  // Sorts the list, then the index of the first entry equal to the name
  // without regard to case; negative when none.
  std::int32_t quel_index(const std::string& name);
  // The lower-cased entry at the text attributes' `selection_fonte`; empty
  // when that index is outside the list. The text lives in a buffer shared
  // by every call.
  const char* nom_select();
};

// A window that remembers the window above its parent.
class TGwindow : public Twindow {
 public:
  // Creates the window (flag1: extended style; show_it: shown at once);
  // Gparent := the owner's parent when it has one, else the owner.
  TGwindow(Twindow* owner, const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur,
           std::int32_t hauteur, bool flag1, LongBool show_it);
  TWinbase* Gparent = nullptr;  // not owned
};
