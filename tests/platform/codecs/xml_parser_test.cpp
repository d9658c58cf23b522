// TXmlParser: the parts of a document in order with their names,
// attributes and contents; encodings; malformed and hostile documents;
// the corpus of SVG, GPX, OSM, GML and XML files.

#include "codecs_test_env.h"
#include "platform/codecs/libxmlparser.h"

#include <vector>

namespace {

class XmlParserTest : public CodecsTest {};

struct Seen {
  TPartType type;
  std::string name, content;
  bool operator==(const Seen& o) const { return type == o.type && name == o.name && content == o.content; }
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{" << int(s.type) << ", \"" << s.name << "\", \"" << s.content << "\"}";
}

std::vector<Seen> scan_all(TXmlParser& x) {
  std::vector<Seen> out;
  x.StartScan();
  while (x.Scan()) out.push_back({x.CurPartType(), x.CurName(), x.CurContent()});
  return out;
}

TEST_F(XmlParserTest, PartsComeInOrderWithNamesAndContents) {
  const std::string doc =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE svg [ <!ENTITY ns \"http://x\"> ]>\n"
      "<!-- made by hand -->\n"
      "<?render fast?>\n"
      "<svg width=\"10\" xmlns=\"&ns;\">\n"
      "  <title> A &amp; B </title>\n"
      "  <g id='g1'><path d=\"M 0 0\"/></g>\n"
      "  <desc><![CDATA[ <raw> ]]></desc>\n"
      "</svg>\n";
  TXmlParser x;
  ASSERT_TRUE(x.LoadFromBuffer(doc)) << x.ErrorMessage();
  EXPECT_EQ(x.Source(), "<MEM>");
  const std::vector<Seen> expected = {
      {ptXmlProlog, "xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
      {ptDtdc, "svg", "<!DOCTYPE svg [ <!ENTITY ns \"http://x\"> ]>"},
      {ptComment, "", " made by hand "},
      {ptPI, "render", "fast"},
      {ptStartTag, "svg", "fast"},  // a tag leaves CurContent as it was
      {ptStartTag, "title", "fast"},
      {ptContent, "title", "A & B"},  // trimmed; the name of the tag before
      {ptEndTag, "title", "A & B"},   // the element's text still at hand
      {ptStartTag, "g", "A & B"},
      {ptEmptyTag, "path", "A & B"},
      {ptEndTag, "g", "A & B"},
      {ptStartTag, "desc", "A & B"},
      {ptCData, "desc", " <raw> "},
      {ptEndTag, "desc", " <raw> "},
      {ptEndTag, "svg", " <raw> "},
  };
  EXPECT_EQ(scan_all(x), expected);

  // Attributes, by index and by name; CurStart and CurFinal frame the tag.
  x.StartScan();
  while (x.Scan() && x.CurPartType() != ptStartTag) {
  }
  ASSERT_EQ(x.CurAttr()->Count(), 2);
  EXPECT_EQ(x.CurAttr()->Name(0), "width");
  EXPECT_EQ(x.CurAttr()->Value(0), "10");
  EXPECT_EQ(x.CurAttr()->Value("xmlns"), "http://x");  // entity replaced
  EXPECT_EQ(x.CurAttr()->Value("height"), "");
  EXPECT_EQ(x.CurAttr()->Name(7), "");
  EXPECT_EQ(std::string(x.CurStart(), x.CurFinal() + 1), "<svg width=\"10\" xmlns=\"&ns;\">");
  while (x.Scan() && x.CurPartType() != ptEmptyTag) {
  }
  EXPECT_EQ(std::string(x.CurStart(), x.CurFinal() + 1), "<path d=\"M 0 0\"/>");
  EXPECT_EQ(x.CurAttr()->Value("d"), "M 0 0");
  // The prolog's pseudo-attributes.
  x.StartScan();
  ASSERT_TRUE(x.Scan());
  EXPECT_EQ(x.CurAttr()->Value("encoding"), "UTF-8");
}

TEST_F(XmlParserTest, StreamingHandsOutTheSamePartsAsScanning) {
  // Empty tags, texts and end tags around the megabyte at which the
  // stream hands out what it has: each place of the boundary once.
  std::string corps;
  for (int i = 0; i < 40; ++i) corps += "<e a='" + std::to_string(i) + "'/>t" + std::to_string(i) + "<f>x</f>";
  for (std::size_t decalage = 0; decalage < 24; ++decalage) {
    const std::string entete = "<r>" + std::string((std::size_t(1) << 20) - 3 - 200 - decalage, ' ');
    const std::string doc = entete + corps + "</r>";
    TXmlParser x;
    ASSERT_TRUE(x.LoadFromBuffer(doc));
    std::vector<std::string> lus, flux;
    while (x.Scan()) lus.push_back(std::to_string(x.CurPartType()) + x.CurName() + x.CurContent() +
                                   (x.CurAttr()->Count() ? x.CurAttr()->Value(0) : ""));
    TXmlParser y;
    ASSERT_TRUE(y.StreamBuffer(doc, [&] {
      flux.push_back(std::to_string(y.CurPartType()) + y.CurName() + y.CurContent() +
                     (y.CurAttr()->Count() ? y.CurAttr()->Value(0) : ""));
    }));
    EXPECT_EQ(flux, lus) << decalage;
  }
  TXmlParser z;
  int n = 0;
  EXPECT_FALSE(z.StreamBuffer("<a><b></a>", [&] { ++n; }));
  EXPECT_NE(z.ErrorMessage(), "");
}

// A document handed out in pieces (as an inflation hands it) gives the parts
// scanning gives, whatever the cuts; a source that stops short, or a fault
// in a late piece, fails with a message.
TEST_F(XmlParserTest, StreamingFromPiecesHandsOutTheSamePartsAsScanning) {
  std::string doc = "<?xml version='1.0' encoding='UTF-8'?><!DOCTYPE svg [<!ENTITY e 'v'>]><svg a='&e;'>";
  for (int i = 0; i < 300; ++i) doc += "<g id='" + std::to_string(i) + "'><![CDATA[c]]>t&e;<p/></g><!--n-->";
  doc += "</svg>";
  TXmlParser x;
  ASSERT_TRUE(x.LoadFromBuffer(doc));
  auto partie = [](TXmlParser& p, bool declaration_entiere) {
    // A tag keeps the content of the part before it: contents are compared
    // on the parts they belong to.
    const TPartType t = p.CurPartType();
    const bool declaration = t == ptXmlProlog || t == ptDtdc;
    const bool a_soi = t == ptContent || t == ptCData || t == ptComment || (declaration && declaration_entiere);
    return std::to_string(t) + p.CurName() + (a_soi ? p.CurContent() : "") +
           (p.CurAttr()->Count() ? p.CurAttr()->Value(0) : "");
  };
  for (const std::size_t taille : {std::size_t(5), std::size_t(4096)}) {
    // Pieces of 5 bytes cut the declarations: those are compared by name.
    const bool entieres = taille > 100;
    std::vector<std::string> attendus;
    x.StartScan();
    while (x.Scan()) attendus.push_back(partie(x, entieres));
    TXmlParser y;
    std::vector<std::string> flux;
    ASSERT_TRUE(y.StreamPieces(
        [&](const TXmlParser::PieceFeed& feed) {
          for (std::size_t a = 0; a < doc.size(); a += taille)
            if (!feed(std::string_view(doc).substr(a, taille))) return true;
          return true;
        },
        [&] { flux.push_back(partie(y, entieres)); }))
        << y.ErrorMessage();
    EXPECT_EQ(flux, attendus) << taille;
  }
  TXmlParser z;
  int n = 0;
  EXPECT_FALSE(z.StreamPieces(
      [&](const TXmlParser::PieceFeed& feed) {
        feed("<a><b>");
        return false;
      },
      [&] { ++n; }));
  EXPECT_NE(z.ErrorMessage().find("could not be read to its end"), std::string::npos) << z.ErrorMessage();
  EXPECT_FALSE(z.StreamPieces(
      [&](const TXmlParser::PieceFeed& feed) {
        if (feed("<a><b>")) feed("</a>");
        return true;
      },
      [&] { ++n; }));
  EXPECT_NE(z.ErrorMessage().find("line 1"), std::string::npos) << z.ErrorMessage();
}

// Long tokens fed in small pieces (as an inflation hands them): a comment
// and an attribute of some megabytes come out whole, with the parts around
// them; one past kMaxTokenSize is refused with its reason.
TEST_F(XmlParserTest, LongTokensFedInPiecesComeOutWholeOrAreRefused) {
  auto en_morceaux = [](const std::string& doc) {
    return [&doc](const TXmlParser::PieceFeed& feed) {
      for (std::size_t a = 0; a < doc.size(); a += 65536)
        if (!feed(std::string_view(doc).substr(a, 65536))) return true;
      return true;
    };
  };
  const std::string long_texte(std::size_t(4) << 20, 'x');
  const std::string doc = "<svg><!--" + long_texte + "--><g a='" + long_texte + "'/><p/></svg>";
  TXmlParser x;
  std::vector<std::string> parts;
  ASSERT_TRUE(x.StreamPieces(en_morceaux(doc), [&] {
    parts.push_back(std::to_string(x.CurPartType()) + x.CurName());
    if (x.CurPartType() == ptComment) EXPECT_EQ(x.CurContent(), long_texte);
    if (x.CurName() == "g") EXPECT_EQ(x.CurAttr()->Value("a"), long_texte);
  })) << x.ErrorMessage();
  EXPECT_EQ(parts, (std::vector<std::string>{std::to_string(ptStartTag) + "svg", std::to_string(ptComment),
                                             std::to_string(ptEmptyTag) + "g", std::to_string(ptEmptyTag) + "p",
                                             std::to_string(ptEndTag) + "svg"}));
  const std::string trop = "<svg><!--" + std::string(std::size_t(TXmlParser::kMaxTokenSize) + (1 << 20), 'x') + "--></svg>";
  TXmlParser y;
  EXPECT_FALSE(y.StreamPieces(en_morceaux(trop), [] {}));
  EXPECT_NE(y.ErrorMessage().find("longer than 16 MiB"), std::string::npos) << y.ErrorMessage();
}

TEST_F(XmlParserTest, NormalizeDecidesAboutBlanks) {
  const std::string doc = "<a>\n  <b> x  y </b>\n</a>";
  TXmlParser x;
  ASSERT_TRUE(x.LoadFromBuffer(doc));
  EXPECT_EQ(scan_all(x).size(), 5u);  // a, b, "x  y", /b, /a
  x.SetNormalize(false);
  const std::vector<Seen> raw = scan_all(x);
  ASSERT_EQ(raw.size(), 7u);
  EXPECT_EQ(raw[1], (Seen{ptContent, "a", "\n  "}));
  EXPECT_EQ(raw[3], (Seen{ptContent, "b", " x  y "}));
}

TEST_F(XmlParserTest, EncodingsBecomeUtf8) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<a>\xC3\xA9\xE2\x82\xAC</a>"},
      {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9\xA4</a>"},
      {"Windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xE9\x80</a>"},
      {"UTF-16LE", std::string("\xFF\xFE<\0a\0>\0\xE9\0\xAC\x20<\0/\0a\0>\0", 20)},
  };
  const std::string expected[] = {"\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xC2\xA4", "\xC3\xA9\xE2\x82\xAC",
                                  "\xC3\xA9\xE2\x82\xAC"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    TXmlParser x;
    ASSERT_TRUE(x.LoadFromBuffer(cases[i].bytes)) << x.ErrorMessage();
    const auto parts = scan_all(x);
    bool found = false;
    for (const Seen& s : parts)
      if (s.type == ptContent) {
        EXPECT_EQ(s.content, expected[i]);
        found = true;
      }
    EXPECT_TRUE(found);
  }
}

TEST_F(XmlParserTest, MalformedDocumentsAreRejectedWithPlace) {
  const struct {
    const char* doc;
    int line, column;
    const char* reason;
  } cases[] = {
      {"<a>\n<b>\n</a>", 3, 3, "mismatched tag"},
      {"<a>\n  <b>", 2, 6, "no element found"},
      {"<a x='1' x='2'/>", 1, 10, "duplicate attribute"},
      {"<a>&unknown;</a>", 1, 4, "undefined entity"},
      {"", 1, 1, "no element found"},
      {"<a/><b/>", 1, 5, "junk after document element"},
      {"<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a/>", 1, 31, "encoding"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    TXmlParser x;
    EXPECT_FALSE(x.LoadFromBuffer(c.doc));
    EXPECT_EQ(x.ErrorLine(), c.line);
    EXPECT_EQ(x.ErrorColumn(), c.column);
    EXPECT_NE(x.ErrorMessage().find(c.reason), std::string::npos) << x.ErrorMessage();
    EXPECT_EQ(x.ErrorMessage().rfind("<MEM>: line " + std::to_string(c.line) + ", column ", 0), 0u) << x.ErrorMessage();
    x.StartScan();
    EXPECT_FALSE(x.Scan());  // nothing half-read is handed on
  }
  // A good load clears the error.
  TXmlParser x;
  EXPECT_FALSE(x.LoadFromBuffer("<a>"));
  EXPECT_TRUE(x.LoadFromBuffer("<a/>"));
  EXPECT_EQ(x.ErrorMessage(), "");
}

TEST_F(XmlParserTest, HostileDocumentsAreRefused) {
  write_file(path("secret.txt"), "top secret");
  const std::string external = "<!DOCTYPE a [ <!ENTITY e SYSTEM \"file://" + path("secret.txt") + "\"> ]><a>&e;</a>";
  TXmlParser x;
  EXPECT_FALSE(x.LoadFromBuffer(external));
  EXPECT_NE(x.ErrorMessage().find("is not read"), std::string::npos) << x.ErrorMessage();

  // An external DTD is simply not fetched.
  EXPECT_TRUE(x.LoadFromBuffer("<!DOCTYPE a SYSTEM \"http://192.0.2.1/a.dtd\"><a>t</a>")) << x.ErrorMessage();

  std::string deep;
  for (int i = 0; i < TXmlParser::kMaxDepth + 1; ++i) deep += "<d>";
  for (int i = 0; i < TXmlParser::kMaxDepth + 1; ++i) deep += "</d>";
  EXPECT_FALSE(x.LoadFromBuffer(deep));
  EXPECT_NE(x.ErrorMessage().find("nested deeper than 256"), std::string::npos) << x.ErrorMessage();
  deep = deep.substr(3, deep.size() - 7);  // one level less is fine
  EXPECT_TRUE(x.LoadFromBuffer(deep)) << x.ErrorMessage();

  std::string laughs = "<!DOCTYPE l [ <!ENTITY l0 \"ha\">";
  for (int i = 1; i < 12; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><l>&l11;</l>";
  EXPECT_FALSE(x.LoadFromBuffer(laughs));
  EXPECT_NE(x.ErrorMessage().find("amplification"), std::string::npos) << x.ErrorMessage();
}

TEST_F(XmlParserTest, CorpusFilesReadOrAreRejected) {
  for (const char* folder : {"svg", "gpx", "osm", "gml", "xml"})
    for (const std::string& f : corpus_files(folder)) {
      if (ends_with(f, ".svgz")) continue;  // gzip: the SVG reader inflates it first
      SCOPED_TRACE(f);
      TXmlParser x;
      const bool bad = ends_with(f, "osmtestdata_incomplete.osm");
      const bool ok = x.LoadFromFile(f);
      EXPECT_EQ(ok, !bad) << x.ErrorMessage();
      if (!ok) {
        EXPECT_EQ(x.ErrorMessage().rfind(f + ": line ", 0), 0u) << x.ErrorMessage();
        continue;
      }
      x.StartScan();
      int tags = 0;
      while (x.Scan())
        if (x.CurPartType() == ptStartTag || x.CurPartType() == ptEmptyTag) ++tags;
      EXPECT_GT(tags, 0);
    }
  TXmlParser x;
  EXPECT_FALSE(x.LoadFromFile(corpus("osm/osmtestdata_incomplete.osm")));
  EXPECT_EQ(x.ErrorLine(), 3);
  EXPECT_NE(x.ErrorMessage().find("no element found"), std::string::npos);
  // Entities declared only in an external DTD (XHTML's &alpha;): the
  // reference stays in the text as written.
  ASSERT_TRUE(x.LoadFromBuffer("<!DOCTYPE a SYSTEM \"x.dtd\"><a t='x &alpha; y'>&beta; z</a>")) << x.ErrorMessage();
  ASSERT_TRUE(x.Scan() && x.Scan());
  EXPECT_EQ(x.CurAttr()->Value("t"), "x  y");  // in an attribute expat drops it
  ASSERT_TRUE(x.Scan());
  EXPECT_EQ(x.CurContent(), "&beta; z");
  EXPECT_FALSE(x.LoadFromFile(path("missing.svg")));
  EXPECT_FALSE(x.ErrorMessage().empty());
}

TEST_F(XmlParserTest, CorpusCountsMatchTheOutsideTools) {
  auto count = [](const std::string& file, const std::string& name) {
    TXmlParser x;
    EXPECT_TRUE(x.LoadFromFile(file)) << x.ErrorMessage();
    int n = 0;
    while (x.Scan())
      if ((x.CurPartType() == ptStartTag || x.CurPartType() == ptEmptyTag) && x.CurName() == name) ++n;
    return n;
  };
  EXPECT_EQ(count(corpus("gpx/cerknicko-jezero.gpx"), "trkpt"), 296);
  EXPECT_EQ(count(corpus("gpx/cerknicko-jezero.gpx"), "wpt"), 7);
  EXPECT_EQ(count(corpus("gpx/around-visnjan-one-line.gpx"), "trkpt"), 104);
  EXPECT_EQ(count(corpus("osm/osmtestdata_grid_all.osm"), "node"), 960);
  EXPECT_EQ(count(corpus("osm/josm_boundaries.osm"), "node"), 17942);
  EXPECT_EQ(count(corpus("svg/inkscape_tiger.svg"), "path"), 304);

  // Text and CDATA of the GPX files, UTF-8 kept.
  TXmlParser x;
  ASSERT_TRUE(x.LoadFromFile(corpus("gpx/unicode_waypoints.gpx")));
  std::string names;
  while (x.Scan())
    if (x.CurPartType() == ptContent && x.CurName() == "name") names += x.CurContent() + "|";
  EXPECT_NE(names.find("\xC5\xA1"), std::string::npos) << names;  // š
  ASSERT_TRUE(x.LoadFromFile(corpus("gpx/cdata_and_xml_comments.gpx")));
  int cdata = 0, comments = 0;
  while (x.Scan()) {
    cdata += x.CurPartType() == ptCData;
    comments += x.CurPartType() == ptComment;
  }
  EXPECT_GT(cdata, 0);
  EXPECT_GT(comments, 0);
}

TEST(AnsiConversion, Windows1252BothWays) {
  const struct {
    const char* utf8;
    const char* ansi;
  } cases[] = {
      {"abc", "abc"},
      {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},        // été
      {"\xE2\x82\xAC \xC5\x93", "\x80 \x9C"},    // € œ
      {"\xC2\xBF", "\xBF"},                      // ¿ itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
  }
  // Characters the code page lacks, and broken bytes, become the unknown character.
  EXPECT_EQ(Utf8ToAnsi("a\xE6\xBC\xA2z"), "a\xBFz");  // 漢
  EXPECT_EQ(Utf8ToAnsi("a\xC3", '?'), "a?");
  EXPECT_EQ(Utf8ToAnsi("\xE2\x82"), "\xBF");
  EXPECT_EQ(Utf8LimitToAnsi("\xC5\xA1\xC4\x8D"), "\xC5\xA1\xC2\xBF");  // š kept, č not in the code page
}

}  // namespace
