// TXmlParser over expat, and the Windows-1252 conversions.
//
// The whole document is parsed when it is loaded: the expat handlers (the
// Builder) record every part in order, and Scan walks the record. expat
// splits texts at entity references and line ends; the Builder joins the
// pieces back into one part.
//
// Sections: 1. Windows-1252  2. the Builder (expat handlers)  3. loading
// 4. scanning.

// Debian's expat is built with DTD support; its header shows the DTD-only
// calls (the entity amplification guard) only when asked.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <algorithm>  // min
#include <cctype>     // tolower
#include <cstring>    // strlen

#include "platform/codecs/libxmlparser.h"
#include "platform/vcl/encoding.h"
#include "platform/vcl/streams.h"

namespace {

// ---- 1. Windows-1252 -----------------------------------------------------------------
// The code page itself is the class library's; only the strict UTF-8
// reading (a malformed sequence is one unknown character) is the parser's.
using platform::vcl::append_utf8;
using platform::vcl::cp1252_byte;
using platform::vcl::cp1252_code_point;

// The code point at s[i], advancing i; -1 (advancing one byte) for a
// malformed sequence.
long next_code_point(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t c = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
  } else {
    ++i;
    return -1;
  }
  if (i + std::size_t(extra) >= s.size()) {  // cut short by the end of the text
    std::size_t k = 1;
    while (i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80) ++k;
    i += k;
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto n = static_cast<unsigned char>(s[i + std::size_t(k)]);
    if ((n & 0xC0) != 0x80) {
      i += std::size_t(k);  // the broken sequence counts once
      return -1;
    }
    c = (c << 6) | (n & 0x3F);
  }
  static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += std::size_t(extra) + 1;
  return long(c);
}

}  // namespace

std::string Utf8ToAnsi(const std::string& utf8, char unknown) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const long c = next_code_point(utf8, i);
    const int b = c < 0 ? -1 : cp1252_byte(char32_t(c));
    out += b < 0 ? unknown : char(b);
  }
  return out;
}

std::string AnsiToUtf8(const std::string& ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char ch : ansi) append_utf8(out, cp1252_code_point(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8LimitToAnsi(const std::string& utf8) { return AnsiToUtf8(Utf8ToAnsi(utf8)); }

// ---- 2. the Builder ----------------------------------------------------------------------
struct TXmlParser::Builder {
  XML_Parser xp = nullptr;
  // The bytes in hand: the whole document, or (streamed from pieces) the
  // piece being parsed, which starts at byte `base` of the document.
  std::string_view doc;
  std::size_t base = 0;
  std::vector<Part>* parts = nullptr;
  std::string text;           // pending character data
  bool text_open = false;
  std::size_t text_start = 0, text_end = 0;
  bool in_cdata = false;
  std::size_t cdata_start = 0;
  bool in_doctype = false;
  std::size_t doctype_start = 0;
  std::string doctype_name;
  std::string last_tag;       // the name a content part keeps
  int depth = 0;
  std::string failure;        // our own reason to stop

  std::size_t index() const { return std::size_t(std::max<XML_Index>(XML_GetCurrentByteIndex(xp), 0)); }
  std::size_t count() const { return std::size_t(std::max(XML_GetCurrentByteCount(xp), 0)); }

  Part& push(TPartType type, std::size_t start, std::size_t final) {
    parts->emplace_back();
    Part& p = parts->back();
    p.type = type;
    p.start = start;
    p.final = final;
    return p;
  }
  Part& push_here(TPartType type) {
    const std::size_t i = index(), n = count();
    return push(type, i, n ? i + n - 1 : i);
  }

  void flush_text() {
    if (!text_open) return;
    Part& p = push(ptContent, text_start, text_end > text_start ? text_end - 1 : text_start);
    p.name = last_tag;
    p.content = std::move(text);
    text.clear();
    text_open = false;
  }

  void stop(const std::string& why) {
    if (failure.empty()) failure = why;
    XML_StopParser(xp, XML_FALSE);
  }

  // Bytes start..final of the document, as far as they are in hand: a
  // declaration split between two pieces keeps what its last piece holds.
  std::string slice(std::size_t start, std::size_t final) const {
    const std::size_t a = std::max(start, base), b = final + 1;
    if (b <= a || a - base >= doc.size()) return {};
    return std::string(doc.substr(a - base, b - a));
  }

  static Builder* of(void* data) { return static_cast<Builder*>(data); }

  static void on_start(void* data, const XML_Char* name, const XML_Char** atts) {
    Builder* b = of(data);
    b->flush_text();
    if (++b->depth > kMaxDepth) {
      b->stop("elements nested deeper than " + std::to_string(kMaxDepth));
      return;
    }
    Part& p = b->push_here(ptStartTag);
    p.name = name;
    const int specified = XML_GetSpecifiedAttributeCount(b->xp);
    for (int i = 0; atts[i] && i < specified; i += 2) p.attrs.emplace_back(atts[i], atts[i + 1]);
    b->last_tag = name;
  }

  static void on_end(void* data, const XML_Char* name) {
    Builder* b = of(data);
    b->flush_text();
    --b->depth;
    // "<a/>": expat reports a start and an end, the end without bytes of its own.
    if (b->count() == 0 && !b->parts->empty()) {
      Part& last = b->parts->back();
      if (last.type == ptStartTag && last.name == name) {
        last.type = ptEmptyTag;
        b->last_tag = name;
        return;
      }
    }
    b->push_here(ptEndTag).name = name;
    b->last_tag = name;
  }

  static void on_text(void* data, const XML_Char* s, int len) {
    Builder* b = of(data);
    if (b->in_doctype) return;
    if (!b->in_cdata && !b->text_open) {
      b->text_open = true;
      b->text_start = b->index();
      b->text_end = b->text_start;
    }
    b->text.append(s, std::size_t(len));
    if (!b->in_cdata && b->count()) b->text_end = b->index() + b->count();
  }

  static void on_cdata_start(void* data) {
    Builder* b = of(data);
    b->flush_text();
    b->in_cdata = true;
    b->cdata_start = b->index();
  }

  static void on_cdata_end(void* data) {
    Builder* b = of(data);
    const std::size_t i = b->index(), n = b->count();
    Part& p = b->push(ptCData, b->cdata_start, n ? i + n - 1 : i);
    p.name = b->last_tag;
    p.content = std::move(b->text);
    b->text.clear();
    b->in_cdata = false;
  }

  static void on_comment(void* data, const XML_Char* s) {
    Builder* b = of(data);
    if (b->in_doctype) return;
    b->flush_text();
    b->push_here(ptComment).content = s;
  }

  static void on_pi(void* data, const XML_Char* target, const XML_Char* s) {
    Builder* b = of(data);
    if (b->in_doctype) return;
    b->flush_text();
    Part& p = b->push_here(ptPI);
    p.name = target;
    p.content = s;
  }

  static void on_xml_decl(void* data, const XML_Char* version, const XML_Char* encoding, int standalone) {
    Builder* b = of(data);
    Part& p = b->push_here(ptXmlProlog);
    p.name = "xml";
    if (version) p.attrs.emplace_back("version", version);
    if (encoding) p.attrs.emplace_back("encoding", encoding);
    if (standalone >= 0) p.attrs.emplace_back("standalone", standalone ? "yes" : "no");
    p.content = b->slice(p.start, p.final);
  }

  static void on_doctype_start(void* data, const XML_Char* name, const XML_Char*, const XML_Char*, int) {
    Builder* b = of(data);
    b->flush_text();
    b->in_doctype = true;
    // expat reports the declaration once its name is read.
    const std::size_t at = b->index();
    const std::size_t open = at >= b->base ? b->doc.rfind("<!DOCTYPE", at - b->base) : std::string_view::npos;
    b->doctype_start = open == std::string_view::npos ? at : b->base + open;
    b->doctype_name = name ? name : "";
  }

  static void on_doctype_end(void* data) {
    Builder* b = of(data);
    b->in_doctype = false;
    const std::size_t i = b->index(), n = b->count();
    Part& p = b->push(ptDtdc, b->doctype_start, n ? i + n - 1 : i);
    p.name = b->doctype_name;
    p.content = b->slice(p.start, p.final);
  }

  // An entity the document declares only in an external DTD (which is
  // never read) stays in the text as written.
  static void on_skipped_entity(void* data, const XML_Char* name, int is_parameter_entity) {
    if (is_parameter_entity) return;
    Builder* b = of(data);
    if (b->in_doctype) return;
    on_text(data, "&", 1);
    on_text(data, name, int(std::strlen(name)));
    on_text(data, ";", 1);
  }

  // Documents never pull in other files.
  static int on_external_entity(XML_Parser xp, const XML_Char*, const XML_Char*, const XML_Char* system_id,
                                const XML_Char*) {
    Builder* b = of(XML_GetUserData(xp));
    if (b->failure.empty())
      b->failure = std::string("external entity \"") + (system_id ? system_id : "") + "\" is not read";
    return XML_STATUS_ERROR;
  }

  // Windows-1252, which expat does not know by itself.
  static int on_unknown_encoding(void*, const XML_Char* name, XML_Encoding* info) {
    std::string n = name ? name : "";
    for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (n != "windows-1252" && n != "cp1252" && n != "x-cp1252") return XML_STATUS_ERROR;
    for (int i = 0; i < 256; ++i) info->map[i] = int(cp1252_code_point(static_cast<unsigned char>(i)));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
  }
};

// ---- 3. loading --------------------------------------------------------------------------
const std::string& TAttrList::Name(int index) const {
  static const std::string empty;
  return index >= 0 && index < Count() ? items_[std::size_t(index)].first : empty;
}

const std::string& TAttrList::Value(int index) const {
  static const std::string empty;
  return index >= 0 && index < Count() ? items_[std::size_t(index)].second : empty;
}

int TAttrList::IndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].first == name) return int(i);
  return -1;
}

const std::string& TAttrList::Value(const std::string& name) const { return Value(IndexOf(name)); }

TXmlParser::TXmlParser() = default;
TXmlParser::~TXmlParser() = default;

void TXmlParser::Clear() {
  document_.clear();
  source_.clear();
  parts_.clear();
  error_.clear();
  error_line_ = error_column_ = 0;
  StartScan();
}

bool TXmlParser::LoadFromFile(const std::string& file_name, WORD file_mode) {
  Clear();
  source_ = file_name;
  try {
    TFileStream f(file_name, WORD(file_mode & 0xFFF0) | fmOpenRead);
    const std::int64_t size = f.Size();
    if (size > kMaxDocumentSize) {
      error_ = file_name + ": the file is larger than " + std::to_string(kMaxDocumentSize >> 20) + " MiB";
      return false;
    }
    document_.resize(std::size_t(size));
    if (size > 0) f.ReadBuffer(document_.data(), size);
  } catch (const std::exception& e) {
    document_.clear();
    error_ = e.what();
    return false;
  }
  return parse(tout(document_));
}

bool TXmlParser::LoadFromBuffer(const char* buffer) {
  return LoadFromBuffer(buffer ? std::string(buffer) : std::string());
}

bool TXmlParser::LoadFromBuffer(const std::string& document) {
  Clear();
  source_ = "<MEM>";
  if (std::int64_t(document.size()) > kMaxDocumentSize) {
    error_ = "<MEM>: the document is larger than " + std::to_string(kMaxDocumentSize >> 20) + " MiB";
    return false;
  }
  document_ = document;
  return parse(tout(document_));
}

bool TXmlParser::StreamBuffer(std::string_view document, const std::function<void()>& each) {
  Clear();
  source_ = "<MEM>";
  if (std::int64_t(document.size()) > kMaxDocumentSize) {
    error_ = "<MEM>: the document is larger than " + std::to_string(kMaxDocumentSize >> 20) + " MiB";
    return false;
  }
  // Parsed in pieces of 1 MiB, so that the parts are handed out as they go.
  return parse(
      [document](const PieceFeed& feed) {
        constexpr std::size_t kPiece = std::size_t(1) << 20;
        for (std::size_t at = 0; at < document.size(); at += kPiece)
          if (!feed(document.substr(at, kPiece))) return true;
        return true;
      },
      &each);
}

bool TXmlParser::StreamPieces(const PieceSource& source, const std::function<void()>& each) {
  Clear();
  source_ = "<MEM>";
  return parse(source, &each);
}

TXmlParser::PieceSource TXmlParser::tout(std::string_view document) {
  return [document](const PieceFeed& feed) {
    feed(document);
    return true;
  };
}

bool TXmlParser::parse(const PieceSource& source, const std::function<void()>* each) {
  XML_Parser xp = XML_ParserCreate(nullptr);
  if (!xp) {
    error_ = source_ + ": not enough memory";
    return false;
  }
  Builder b;
  b.xp = xp;
  b.parts = &parts_;
  XML_SetUserData(xp, &b);
  XML_SetParamEntityParsing(xp, XML_PARAM_ENTITY_PARSING_NEVER);
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4)
  // Entity expansion may make at most 100 times the document's bytes once
  // it passes 8 MiB ("billion laughs").
  XML_SetBillionLaughsAttackProtectionMaximumAmplification(xp, 100.0f);
  XML_SetBillionLaughsAttackProtectionActivationThreshold(xp, 8ull << 20);
#endif
  XML_SetElementHandler(xp, Builder::on_start, Builder::on_end);
  XML_SetCharacterDataHandler(xp, Builder::on_text);
  XML_SetCdataSectionHandler(xp, Builder::on_cdata_start, Builder::on_cdata_end);
  XML_SetCommentHandler(xp, Builder::on_comment);
  XML_SetProcessingInstructionHandler(xp, Builder::on_pi);
  XML_SetXmlDeclHandler(xp, Builder::on_xml_decl);
  XML_SetDoctypeDeclHandler(xp, Builder::on_doctype_start, Builder::on_doctype_end);
  XML_SetExternalEntityRefHandler(xp, Builder::on_external_entity);
  XML_SetSkippedEntityHandler(xp, Builder::on_skipped_entity);
  XML_SetUnknownEncodingHandler(xp, Builder::on_unknown_encoding, nullptr);

  // Streamed, the parts made are handed out after each piece of the
  // document, but the last start tag: its end may yet make it an empty one.
  auto deliver = [&](bool all) {
    std::size_t n = parts_.size();
    if (!all && n > 0 && parts_.back().type == ptStartTag) --n;
    for (std::size_t i = 0; i < n; ++i)
      if (take(parts_[i])) (*each)();
    parts_.erase(parts_.begin(), parts_.begin() + std::ptrdiff_t(n));
  };
  bool ok = true, source_ok = true;
  std::size_t total = 0;
  // expat scans a token left unfinished at the end of a piece again from
  // its start with the next piece: a long comment or attribute fed in
  // small pieces would be scanned once a piece, in a time that grows as
  // its square. The pieces are held back until they are at least as long
  // as what expat holds unfinished, so that each byte is scanned a bounded
  // number of times; a token longer than kMaxTokenSize is refused.
  std::string held;           // pieces not yet given to expat
  std::size_t given = 0;      // bytes given to expat
  std::size_t unfinished = 0; // of those, the unfinished token's
  auto give = [&](std::string_view piece) {
    b.base = given;
    b.doc = piece;
    ok = XML_Parse(xp, piece.data(), int(piece.size()), XML_FALSE) == XML_STATUS_OK;
    b.doc = {};
    given += piece.size();
    if (!ok) return;
    // Between calls, the byte index is the start of the unfinished token.
    const XML_Index at = XML_GetCurrentByteIndex(xp);
    unfinished = at >= 0 && std::size_t(at) < given ? given - std::size_t(at) : 0;
    if (std::int64_t(unfinished) > kMaxTokenSize) {
      b.failure = "a comment, tag or declaration longer than " + std::to_string(kMaxTokenSize >> 20) + " MiB";
      ok = false;
      return;
    }
    if (each) deliver(false);
  };
  try {
    // Each piece parsed as it comes (held back behind a long token);
    // streamed, the parts it completed are handed out at once.
    const PieceFeed feed = [&](std::string_view piece) {
      if (!ok) return false;
      total += piece.size();
      if (std::int64_t(total) > kMaxDocumentSize) {
        b.failure = "the document is larger than " + std::to_string(kMaxDocumentSize >> 20) + " MiB";
        ok = false;
        return false;
      }
      if (held.empty() && piece.size() >= unfinished) {
        give(piece);
        return ok;
      }
      held.append(piece);
      // Given as soon as the token would pass kMaxTokenSize, which is then
      // told (to within a piece) without holding it further.
      if (held.size() >= unfinished || std::int64_t(unfinished + held.size()) > kMaxTokenSize) {
        give(held);
        held.clear();
      }
      return ok;
    };
    source_ok = source(feed);
    if (ok && !held.empty()) give(held);
    held.clear();
    held.shrink_to_fit();
    if (ok && !source_ok) {
      b.failure = "the document could not be read to its end";
      ok = false;
    }
    if (ok) {
      b.base = total;
      ok = XML_Parse(xp, nullptr, 0, XML_TRUE) == XML_STATUS_OK;
    }
    if (ok) b.flush_text();
    if (ok && each) deliver(true);
    if (each) cur_type_ = ptNone;
  } catch (const std::bad_alloc&) {
    b.failure = "not enough memory";
    ok = false;
  }
  if (!ok) {
    const XML_Error code = XML_GetErrorCode(xp);
    std::string reason = b.failure;
    if (reason.empty()) reason = XML_ErrorString(code) ? XML_ErrorString(code) : "not well-formed";
    error_line_ = int(XML_GetCurrentLineNumber(xp));
    error_column_ = int(XML_GetCurrentColumnNumber(xp)) + 1;
    error_ = source_ + ": line " + std::to_string(error_line_) + ", column " + std::to_string(error_column_) + ": " +
             reason;
    parts_.clear();
  }
  XML_ParserFree(xp);
  StartScan();
  return ok;
}

// ---- 4. scanning ---------------------------------------------------------------------------
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && is_blank(s[a])) ++a;
  while (b > a && is_blank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

}  // namespace

void TXmlParser::StartScan() {
  next_ = 0;
  cur_type_ = ptNone;
  cur_name_.clear();
  cur_content_.clear();
  cur_attr_.items_.clear();
  cur_start_ = cur_final_ = 0;
}

bool TXmlParser::Scan() {
  while (next_ < parts_.size())
    if (take(parts_[next_++])) return true;
  cur_type_ = ptNone;
  return false;
}

bool TXmlParser::take(const Part& p) {
  if (p.type == ptContent) {
    std::string text = normalize_ ? trimmed(p.content) : p.content;
    if (normalize_ && text.empty()) return false;
    cur_content_ = std::move(text);
    cur_name_ = p.name;
  } else if (p.type == ptCData) {
    cur_content_ = p.content;
    cur_name_ = p.name;
  } else {
    cur_name_ = p.name;
    cur_attr_.items_ = p.attrs;
    if (p.type != ptStartTag && p.type != ptEmptyTag && p.type != ptEndTag) cur_content_ = p.content;
  }
  cur_type_ = p.type;
  cur_start_ = p.start;
  cur_final_ = p.final;
  return true;
}

const char* TXmlParser::CurStart() const {
  return cur_type_ == ptNone ? nullptr : document_.c_str() + std::min(cur_start_, document_.size());
}

const char* TXmlParser::CurFinal() const {
  return cur_type_ == ptNone ? nullptr : document_.c_str() + std::min(cur_final_, document_.size());
}
