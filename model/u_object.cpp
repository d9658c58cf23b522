#include "model/u_object.h"

#include <cstdio>   // snprintf
#include <memory>   // unique_ptr

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/wbase.h"            // TWinbase::Erreur
#include "model/col_plan_export_p.h"      // xml_texte
#include "model/t_type_xy.h"              // t_type_xy
#include "model/text_stream.h"            // Texte_en_ansi
#include "platform/vcl/encoding.h"     // utf8_to_cp1252
#include "platform/vcl/streams.h"      // TStream
#include "platform/vcl/sysutils.h"     // FloatToStrF
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine

// ---- node -------------------------------------------------------------------

void write_crlf_line(TStream* stream, const std::string& text) {
  if (!stream) return;
  // The text and the line end written one after the other: an undo step
  // writes every line of the drawing, and a copy of each made it slower.
  stream->WriteBuffer(text.data(), std::int64_t(text.size()));
  stream->WriteBuffer("\r\n", 2);
}

void write_crlf_line_ansi(TStream* stream, const std::string& text) {
  // Plain ASCII without "&" or a line break is the same in the native form: nearly every
  // line of a drawing.
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '&' || c == '\r' || c == '\n')
      return write_crlf_line(stream, Ligne_en_ansi(text));
  write_crlf_line(stream, text);
}

void node::Compte_tout(std::int32_t& counter) { counter += 1; }

void node::Add(node* item) {}

void node::Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) {
  // Only a list keeps what its Add receives; any other target would drop
  // the record node on the floor, so it is not made at all.
  if (auto* list = dynamic_cast<metalist*>(this)) list->Add(new t_type_xy(static_cast<std::int16_t>(tag), value));
}

void node::Export_ato_binaire_couleur(std::int32_t tag, std::int32_t colour) {
  Export_ato_binaire_integer(tag, colour);
}

void node::Export_ato_binaire_bool(std::int32_t tag, bool flag) { Export_ato_binaire_integer(tag, flag ? 1 : 0); }

void node::Export_ato_binaire_rect(std::int32_t tag, const RECT& r) {
  Export_ato_binaire_integer(tag, r.left);
  Export_ato_binaire_integer(tag + 1, r.top);
  Export_ato_binaire_integer(tag + 2, r.right);
  Export_ato_binaire_integer(tag + 3, r.bottom);
}

void node::Export_ato_binaire_string(std::int32_t tag, const std::string& text) {
  // The file holds one byte per character: the Windows-1252 code, and the
  // form the text lines give a character the code page lacks.
  const std::string ansi = Texte_en_ansi(text);
  Export_ato_binaire_integer(tag, std::int32_t(ansi.size()));
  for (unsigned char c : ansi) Export_ato_binaire_integer(tag, c);
}

void node::Export_ato_binaire_pchar(std::int32_t tag, const char* text) {
  Export_ato_binaire_string(tag, text ? std::string(text) : std::string());
}

void node::Listage_Memo(std::uint16_t level, TStrings* memo) {
  if (memo) memo->Add(std::string(2u * level, ' ') + Listage());
}

void node::ascii(TStream* text_file, std::uint16_t level) {
  write_crlf_line(text_file, std::string(3u * level, ' ') + Listage());
}

void node::Out_Xml_open_balise(TStream* stream, const std::string& tag) { write_crlf_line(stream, "<" + tag + ">"); }

void node::Out_Xml_close_balise(TStream* stream, const std::string& tag) { write_crlf_line(stream, "</" + tag + ">"); }

// The value as XML text: a caption or a text holding "&" or "<" leaves the
// file well-formed.
void node::Out_Xml_data(TStream* stream, const std::string& tag, const std::string& value) {
  Out_Xml_open_balise(stream, tag);
  write_crlf_line(stream, col_plan_export::xml_texte(value));
  Out_Xml_close_balise(stream, tag);
}

void node::Out_Xml_data(TStream* stream, const std::string& tag, const char* value) {
  Out_Xml_data(stream, tag, std::string(value ? value : ""));
}

void node::Out_Xml_data(TStream* stream, const std::string& tag, bool value) {
  Out_Xml_data(stream, tag, std::string(value ? "true" : "false"));
}

void node::Out_Xml_data(TStream* stream, const std::string& tag, std::int32_t value) {
  Out_Xml_data(stream, tag, std::to_string(value));
}

void node::Out_Xml_data(TStream* stream, const std::string& tag, long double value) {
  Out_Xml_data(stream, tag, FloatToStrF(value, ffGeneral, 15, 0));
}

void Swap_node(node*& a, node*& b) {
  node* t = a;
  a = b;
  b = t;
}

// ---- metalist -----------------------------------------------------------------

metalist::metalist() : list(std::make_unique<TObjectList>(true)) {}

metalist::~metalist() {
  // Freeing the inner list frees every item; an item's destructor that
  // throws must not take the whole drawing down with it.
  try {
    list.reset();
  } catch (...) {
    // The window framework's error line, as for every unexpected failure
    // of the element tree; the cause goes to the failure report.
    TWinbase::Erreur("N° metalist.destroy dans l'unité u_object : ligne 3641");
    Signaler_l_echec("Libération d'une liste d'éléments");
  }
}

node* metalist::at(std::int32_t index) const {
  if (index < 0 || index >= list->Count()) return nullptr;
  return static_cast<node*>(list->Items(index));
}

std::int32_t metalist::count() const { return list->Count(); }

void metalist::insert(node* item) { list->Add(item); }

void metalist::Add(node* item) { list->Add(item); }

void metalist::atinsert(std::int32_t index, node* item) { list->Insert(index, item); }

std::int32_t metalist::IndexOf(node* item) const { return list->IndexOf(item); }

void metalist::atdelete(std::int32_t index) {
  if (index < 0 || index >= list->Count()) return;
  try {
    list->Delete(index);
  } catch (...) {
    Signaler_l_echec("Suppression d'un élément de la liste");
  }
}

void metalist::atfree(std::int32_t index) { atdelete(index); }

void metalist::FreeAll() {
  for (std::int32_t i = list->Count() - 1; i >= 0; --i)
    if (list->Items(i)) list->Delete(i);
}

void metalist::DeleteAll() { list->Clear(); }

void metalist::swap(std::int32_t i, std::int32_t j) {
  node* a = at(i);
  node* b = at(j);
  // Validate both before touching anything so a bad index changes nothing.
  (void)list->Items(i);
  (void)list->Items(j);
  const bool owns = list->OwnsObjects();
  list->SetOwnsObjects(false);
  list->SetItems(i, b);
  list->SetItems(j, a);
  list->SetOwnsObjects(owns);
}

void metalist::Foreach_Clone(metalist* target) {
  for (std::int32_t i = 0; i <= pred_count(); ++i) {
    node* item = at(i);
    target->insert(item ? item->Clone() : nullptr);
  }
}

node* metalist::Clone() {
  auto copy = std::make_unique<metalist>();
  Foreach_Clone(copy.get());
  return copy.release();
}

std::int32_t metalist::count_tout() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (node* item = at(i)) n += item->count_tout();
  return n;
}

void metalist::deplace(std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (node* item = at(i)) item->deplace(dx, dy);
}

void metalist::plot_forme(HDC dc, node* item) {
  if (item) item->plot(dc);
}

void metalist::plot(HDC dc) {
  for (std::int32_t i = 0; i <= pred_count(); ++i) plot_forme(dc, at(i));
}

void metalist::Listage_Memo(std::uint16_t level, TStrings* memo) {
  node::Listage_Memo(level, memo);
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (node* item = at(i)) item->Listage_Memo(std::uint16_t(level + 1), memo);
}

void metalist::ascii(TStream* text_file, std::uint16_t level) {
  node::ascii(text_file, level);
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (node* item = at(i)) item->ascii(text_file, std::uint16_t(level + 1));
}

void metalist::Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool flag1, std::int32_t value1,
                         bool flag2, std::int32_t value2) {
  if (tree) tree->AddChildFirst(parent, Listage());
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (node* item = at(i)) item->Tree_enum(dc, tree, parent, flag1, value1, flag2, value2);
}

void metalist::Export_bin_xy(TStream* stream) {
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (node* item = at(i)) item->Bin_Write(stream);
}

// ---- TO_COL -------------------------------------------------------------------

TObject* TO_COL::at(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Items(index);
}

void TO_COL::Freeall() {
  for (std::int32_t i = Count() - 1; i >= 0; --i)
    if (Items(i)) Delete(i);
  Clear();
}

// ---- tindex -------------------------------------------------------------------

std::string tindex::Listage() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "index= %3d", pos);
  return buf;
}

void tindex::Export_ato(TStream* stream, type_du_guide kind) {
  std::int32_t id;
  if (kind == TDGuide_horizontal)
    id = 1481;
  else if (kind == TDGuide_vertical)
    id = 1482;
  else
    return;
  // The native text format is ANSI on disk.
  write_crlf_line(stream, platform::vcl::utf8_to_cp1252(Texte_de_la_chaine(id) + "=" + std::to_string(pos)));
}
