#pragma once
// TXmlParser: the XML parser the readers use (SVG, GML and the others),
// with the part-by-part interface of the LibXmlParser pack, over expat.
//
//   TXmlParser x;
//   if (x.LoadFromFile(name)) {
//     x.StartScan();
//     while (x.Scan())
//       if (x.CurPartType() == ptStartTag && x.CurName() == "g") ... x.CurAttr()->Value("id") ...
//   }
//
// Loading reads and checks the whole document at once, safely: no external
// entity, no external DTD, no network; at most kMaxDepth nested elements and
// kMaxDocumentSize bytes; entity expansion is bounded by expat's
// amplification guard. A document that is not well-formed XML loads
// nothing: the load answers false, Scan finds no part, and ErrorMessage()
// says where and why ("file.svg: line 3, column 1: no element found").
//
// Texts are UTF-8 whatever the document's encoding (UTF-8, UTF-16,
// ISO-8859-1, US-ASCII, Windows-1252); Utf8ToAnsi gives the Windows-1252
// bytes where a file format wants them. Entity and character references
// are replaced; line ends are LF. A reference to an entity that only an
// external DTD declares (XHTML's "&alpha;") stays in a text as written, and
// vanishes from an attribute value.
//
// The current part:
//  - ptXmlProlog: CurName "xml", CurAttr version / encoding / standalone,
//    CurContent the declaration as written.
//  - ptStartTag, ptEmptyTag ("<a/>"), ptEndTag: CurName the tag's name as
//    written (prefix included: "sodipodi:guide"), CurAttr its attributes in
//    document order. A tag leaves CurContent as it was, so at an end tag
//    CurContent still holds the text read before it.
//  - ptContent, ptCData: CurContent the text; CurName and CurAttr stay those
//    of the tag read before it. With Normalize (the default) the text is
//    trimmed of blanks, tabs and line ends at both ends and a text made only
//    of them is not a part at all; CDATA is never trimmed.
//  - ptComment: CurContent the comment's text. ptPI: CurName the target,
//    CurContent the rest. ptDtdc: the whole DOCTYPE declaration (internal
//    subset included) as one part, CurName the document type's name,
//    CurContent the declaration as written.
// CurStart and CurFinal point at the first and last character of the part
// in DocBuffer().

#include <cstdint>  // int64_t
#include <functional>
#include <string>
#include <string_view>
#include <utility>  // pair
#include <vector>

#include "platform/vcl/classes.h"   // TObject
#include "platform/vcl/streams.h"   // file modes

enum TPartType { ptNone, ptXmlProlog, ptComment, ptPI, ptDtdc, ptStartTag, ptEmptyTag, ptEndTag, ptContent, ptCData };

// Name-value pairs of the current tag. Indices from 0; out of range, and
// unknown names, give "".
class TAttrList {
 public:
  int Count() const { return int(items_.size()); }
  const std::string& Name(int index) const;
  const std::string& Value(int index) const;
  const std::string& Value(const std::string& name) const;
  // Index of a name, -1 when absent.
  int IndexOf(const std::string& name) const;

 private:
  friend class TXmlParser;
  std::vector<std::pair<std::string, std::string>> items_;
};

class TXmlParser : public TObject {
 public:
  static constexpr int kMaxDepth = 256;
  static constexpr std::int64_t kMaxDocumentSize = std::int64_t(256) << 20;
  // The longest comment, tag (with its attributes), processing instruction
  // or declaration of a document parsed in pieces (told to within a
  // piece): expat holds it whole until its end, and the parts made of it
  // copy it again.
  static constexpr std::int64_t kMaxTokenSize = std::int64_t(16) << 20;

  TXmlParser();
  ~TXmlParser() override;

  // Reads and checks the file (opened for shared reading; Windows-style
  // names accepted). False when it cannot be read or is not well-formed.
  bool LoadFromFile(const std::string& file_name, WORD file_mode = fmOpenRead | fmShareDenyNone);
  // A document in memory (NUL-terminated text, or any bytes), copied.
  bool LoadFromBuffer(const char* buffer);
  bool LoadFromBuffer(const std::string& document);
  // Reads the document part by part as it is parsed, keeping none: `each`
  // is called with the parser standing on each part (CurName, CurPartType,
  // CurContent, CurAttr and CurOffset answer as after Scan; CurStart and CurFinal,
  // with no document kept, are not to be used). Memory stays that of a
  // few parts whatever the document's size. False, with ErrorMessage, when it is not well-formed
  // (the parts before the fault have been handed out).
  bool StreamBuffer(std::string_view document, const std::function<void()>& each);
  // A document handed out in pieces (an inflation as it goes): `source`
  // calls its feed with each piece in order (the feed answers false once
  // the parse failed, and the source then stops) and answers false when it
  // could not give the whole document. The parts are handed out as in
  // StreamBuffer, and no piece is kept: the whole document is never in
  // memory. A declaration (prolog, DOCTYPE) split between pieces keeps in
  // CurContent what its last piece holds.
  using PieceFeed = std::function<bool(std::string_view piece)>;
  using PieceSource = std::function<bool(const PieceFeed& feed)>;
  bool StreamPieces(const PieceSource& source, const std::function<void()>& each);
  // As LoadFromBuffer: the parser always keeps its own copy.
  bool SetBuffer(const char* buffer) { return LoadFromBuffer(buffer); }
  // Forgets the document.
  void Clear();

  // Back to before the first part.
  void StartScan();
  // The next part; false when there is none left.
  bool Scan();

  TPartType CurPartType() const { return cur_type_; }
  const std::string& CurName() const { return cur_name_; }
  const std::string& CurContent() const { return cur_content_; }
  TAttrList* CurAttr() { return &cur_attr_; }
  const char* CurStart() const;
  const char* CurFinal() const;
  // The byte offset of the part's first character in the document.
  std::size_t CurOffset() const { return cur_start_; }

  bool Normalize() const { return normalize_; }
  void SetNormalize(bool on) { normalize_ = on; }

  // The file name, or "<MEM>" for a buffer.
  const std::string& Source() const { return source_; }
  const char* DocBuffer() const { return document_.c_str(); }

  // Why the last load failed ("" after a good one), and where (1-based; 0
  // when the file could not be read at all).
  const std::string& ErrorMessage() const { return error_; }
  int ErrorLine() const { return error_line_; }
  int ErrorColumn() const { return error_column_; }

 private:
  struct Part {
    TPartType type = ptNone;
    std::string name;
    std::string content;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::size_t start = 0, final = 0;  // byte offsets in the document
  };
  struct Builder;  // the expat handlers

  static PieceSource tout(std::string_view document);  // the document as one piece
  bool parse(const PieceSource& source, const std::function<void()>* each = nullptr);
  bool take(const Part& p);  // the current part from p; false for a blank text

  std::string document_;
  std::string source_;
  std::vector<Part> parts_;
  std::size_t next_ = 0;
  bool normalize_ = true;
  TPartType cur_type_ = ptNone;
  std::string cur_name_;
  std::string cur_content_;
  TAttrList cur_attr_;
  std::size_t cur_start_ = 0, cur_final_ = 0;
  std::string error_;
  int error_line_ = 0, error_column_ = 0;
};

// Windows-1252 <-> UTF-8, as the readers of ANSI file formats need them.
// Utf8ToAnsi: a character that Windows-1252 lacks, or a malformed byte,
// becomes `unknown` ("¿", byte 0xBF, by default).
std::string Utf8ToAnsi(const std::string& utf8, char unknown = '\xBF');
std::string AnsiToUtf8(const std::string& ansi);
// The same filtering kept in UTF-8: every character that Windows-1252
// lacks becomes "¿" (what a conversion to ANSI and back gives).
std::string Utf8LimitToAnsi(const std::string& utf8);
