#pragma once
// The tree element `node`, the owning list `metalist`, the plain owning
// object list `TO_COL` and the simplest leaf `tindex`.
//
// A drawing is a tree of nodes whose inner vertices are metalists. Lists own
// their items: removing an item (atdelete, atfree, FreeAll, DeleteAll) or
// freeing the list frees it; only swap moves items without freeing them.
// Indexing outside the range answers nullptr, never an error.

#include <cstdint>  // int32_t, int16_t, uint16_t
#include <memory>   // unique_ptr
#include <string>

#include "foundation/geometry_types.h"  // Point2D
#include "model/forward.h"
#include "platform/base/types.h"        // HDC, HWND, TPoint, SIZE
#include "platform/vcl/classes.h"       // TObject, TStrings
#include "platform/vcl/contnrs.h"       // TObjectList

class TStream;

// The tree control that `Tree_enum` fills: it only has to add a child in
// first position under a parent entry. Entries are opaque handles.
class node_tree {
 public:
  using entry = void*;
  virtual ~node_tree() = default;
  // Adds `text` as the first child of `parent` (nullptr: the root level).
  virtual entry AddChildFirst(entry parent, const std::string& text) = 0;
};

// The guide kinds of the native text format (guide lines of `tindex`).
enum type_du_guide : std::int32_t { TDGuide_horizontal = 0, TDGuide_vertical = 1 };

// Every element of a drawing. The virtual operations have the defaults that
// leaves without behaviour need; concrete classes override what they do.
class node : public TObject {
 public:
  node() = default;
  ~node() override = default;

  virtual void Compte_tout(std::int32_t& counter);            // adds 1
  virtual void plot(HDC dc) {}
  virtual void Add(node* item);                                 // nothing; takes no ownership
  virtual void Bin_Write(TStream* stream) {}
  // Writes the element's native text block.
  virtual void Export_ato(TStream* stream, bool& flag, HWND window) {}
  // Writes the element's binary records into `target`.
  virtual void Export_ato_binaire(node* target) {}
  // One binary record (tag, value); the default hands a `t_type_xy` record
  // node to this node's Add (and frees it when Add does not keep it).
  virtual void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value);
  // The colour as it is (0x00BBGGRR).
  virtual void Export_ato_binaire_couleur(std::int32_t tag, std::int32_t colour);
  // Appends 2 x level blanks and Listage to the memo.
  virtual void Listage_Memo(std::uint16_t level, TStrings* memo);
  // Writes 3 x level blanks, Listage and CR LF to the text file.
  virtual void ascii(TStream* text_file, std::uint16_t level);
  virtual std::string Listage() { return "Node"; }
  virtual void paint_carac(HDC dc, TPoint position, std::int32_t index, std::uint32_t& colour, SIZE& size,
                           std::uint32_t& colour2, bool flag) {}
  // A deep copy of the element; every concrete class returns its own class.
  virtual node* Clone() = 0;
  virtual std::int32_t count_tout() { return 1; }
  // Moves the element by (dx, dy) twips.
  virtual void deplace(std::int32_t dx, std::int32_t dy) {}
  virtual void Out_inkml(TStream* stream) {}
  virtual void Out_canvas(TStream* stream, TPoint origin, Point2D scale) {}
  virtual void get_size(HDC dc, SIZE& size) {}
  virtual void paint(HDC dc, TPoint position, std::int32_t index, std::uint32_t& colour, SIZE& size,
                     std::uint32_t& colour2) {}
  // `graphics` is the GDI+ Graphics object of the caller.
  virtual void rozo(HDC dc, void* graphics, TPoint position, std::uint32_t& colour, SIZE& size,
                    std::uint32_t colour2, std::int32_t index, double factor) {}
  virtual std::string Get_name() { return "Node"; }
  virtual double Distance_de_ce_point_a_zero() { return 0; }
  virtual void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool flag1, std::int32_t value1,
                         bool flag2, std::int32_t value2) {}
  virtual void Ajoute_un_index(std::int32_t index) {}

  // Records emitted through this node's Export_ato_binaire_integer.
  void Export_ato_binaire_bool(std::int32_t tag, bool flag);        // 1 or 0
  void Export_ato_binaire_rect(std::int32_t tag, const RECT& r);    // tag..tag+3
  // (tag, length), then one (tag, code 0-255) per Windows-1252 character.
  void Export_ato_binaire_string(std::int32_t tag, const std::string& text);
  void Export_ato_binaire_pchar(std::int32_t tag, const char* text);

  // XML lines, each ended by CR LF.
  static void Out_Xml_open_balise(TStream* stream, const std::string& tag);
  static void Out_Xml_close_balise(TStream* stream, const std::string& tag);
  static void Out_Xml_data(TStream* stream, const std::string& tag, const std::string& value);
  static void Out_Xml_data(TStream* stream, const std::string& tag, const char* value);
  static void Out_Xml_data(TStream* stream, const std::string& tag, bool value);
  static void Out_Xml_data(TStream* stream, const std::string& tag, std::int32_t value);
  static void Out_Xml_data(TStream* stream, const std::string& tag, long double value);
};

void Swap_node(node*& a, node*& b);

// Writes `text` and CR LF to a stream (UTF-8 converted by the caller when
// the file is ANSI).
void write_crlf_line(TStream* stream, const std::string& text);
// The same for a line of the native text form: the UTF-8 text as
// Texte_en_ansi gives it (Windows-1252, a character the code page lacks in
// a form the reader takes back; model/text_stream.h).
void write_crlf_line_ansi(TStream* stream, const std::string& text);

// An ordered list of nodes that owns them.
class metalist : public node {
 public:
  metalist();
  ~metalist() override;

  std::unique_ptr<TObjectList> list;  // the items, owned (it owns its objects)
  std::int32_t magic_number = 0;

  // 0-based; nullptr outside 0..count-1.
  node* at(std::int32_t index) const;
  node* at_node(std::int32_t index) const { return at(index); }

  virtual void Export_bin_xy(TStream* stream);
  virtual std::int32_t count() const;
  virtual std::int32_t pred_count() const { return count() - 1; }
  virtual void insert(node* item);                         // appends
  // Inserts before index (0..count); EListError otherwise.
  virtual void atinsert(std::int32_t index, node* item);
  virtual std::int32_t IndexOf(node* item) const;
  virtual void FreeAll();                                  // frees the non-nil items, last first
  virtual void Ajoute_index_dernier() {}

  void atdelete(std::int32_t index);                       // bad indexes ignored
  void atfree(std::int32_t index);
  void DeleteAll();                                        // empties the list, freeing every item
  // Exchanges two items without freeing either; EListError on a bad index.
  void swap(std::int32_t i, std::int32_t j);
  // Inserts the Clone of every item, in order, into target.
  void Foreach_Clone(metalist* target);
  static void plot_forme(HDC dc, node* item);
  static void Ajoute_un_index_static() {}

  // GDI handle cache: a list of T_index_color holding brushes or pens (one
  // kind per list); defined with the colour stops.
  T_index_color* at_index_couleur(std::int32_t index) const;
  HBRUSH get_brosse(std::uint32_t colour);
  HPEN get_pinceau(std::uint32_t colour, std::int32_t width, std::int32_t style);
  // Deletes the GDI objects, last first; the records stay.
  void liberer_les_handles_index_color();

  void plot(HDC dc) override;
  void Add(node* item) override;
  void Listage_Memo(std::uint16_t level, TStrings* memo) override;
  void ascii(TStream* text_file, std::uint16_t level) override;
  std::string Listage() override { return "->"; }
  node* Clone() override;
  std::int32_t count_tout() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool flag1, std::int32_t value1, bool flag2,
                 std::int32_t value2) override;
};

// A plain owning object list, for items that are not nodes of the tree
// (colour stops, width stops).
class TO_COL : public TObjectList {
 public:
  TO_COL() : TObjectList(true) {}
  // nullptr outside the range.
  TObject* at(std::int32_t index) const;
  std::int32_t pred_count() const { return Count() - 1; }
  void insert(TObject* object) { Add(object); }
  void Freeall();
};

// One integer: an index or a position.
class tindex : public node {
 public:
  explicit tindex(std::int32_t pos_ = 0) : pos(pos_) {}
  std::int32_t pos;

  std::string Listage() override;
  node* Clone() override { return new tindex(pos); }
  // One guide line: "Guide horizontal=pos" or "Guide vertical=pos", CR LF.
  virtual void Export_ato(TStream* stream, type_du_guide kind);
  using node::Export_ato;
};
