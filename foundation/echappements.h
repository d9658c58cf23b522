#pragma once
// The one escaping of each outside text format the program writes: every
// text, name, font name and attribute value that a writer puts into such a
// file goes through the function of its format, so that no character of
// the drawing can end an element, open one or break the file.
//
// The functions change only the characters their format gives a meaning
// to; every other byte, UTF-8 or Windows-1252, passes as it is, so each
// writer keeps the encoding its file declares.

#include <string>
#include <string_view>

// XML 1.0 and everything written as markup (SVG, XHTML, HTML, VML, Scribus,
// GPX, XAML, the XML listing): character data and attribute values quoted
// either way. "&", "<", ">", '"' and "'" become entities; the control
// characters XML does not allow (below 32 but tab, line feed and carriage
// return) become blanks.
std::string echapper_xml(std::string_view texte);

// The text as valid UTF-8: each well-formed UTF-8 sequence is kept, and
// every other byte (a name or a path from an older Windows-1252 file) is
// read as that code page's character. An XML file declared UTF-8 is not
// well-formed with a single stray byte in it.
std::string texte_en_utf8(std::string_view texte);
// echapper_xml of texte_en_utf8: what a writer of a file declared UTF-8
// puts into an element or an attribute (an id, a title, a reference).
std::string echapper_xml_utf8(std::string_view texte);

// A font name written unquoted inside CSS (an SVG or HTML "style" value,
// "font-family:..."): only what a font name holds is kept (letters, digits,
// blanks, "-", "_", "." and every byte of a non-ASCII character); a ";",
// quote, brace or backslash that would end the declaration or the
// attribute is dropped. Pass the result through echapper_xml like any
// attribute text.
std::string nom_de_police_css(std::string_view nom);

// The body of a double-quoted string literal of JavaScript or Processing:
// backslash, both quotes and line ends escaped, and "</" written "<\/" so
// that a script inside an HTML page cannot be ended by the text.
std::string chaine_javascript(std::string_view texte);

// The text of a line comment of Processing or Java (what follows "//"):
// each line end becomes a blank, so that the text cannot end the comment
// and go on as code, and a backslash run before "u" is made even, so that
// no "\u000a" is read as a line end before the comment is. A "*/" needs
// nothing there: it ends no line comment.
std::string commentaire_de_ligne(std::string_view texte);

// The body of a PostScript string "( ... )": backslash and both
// parentheses escaped, line ends written as \r and \n.
std::string chaine_postscript(std::string_view texte);

// A relative file reference of a link ("href", "xlink:href"): the bytes an
// IRI does not allow as they stand (blanks, control characters, "%", "#",
// "?", quotes, angle brackets, backslash, "^", "`", braces, "|") are written
// %XX; a non-ASCII character stays. Pass the result through echapper_xml.
std::string reference_uri(std::string_view chemin);

// A file name given to Ghostscript's -sOutputFile: a "%" there starts a
// page-number format ("%d" writes one file a page), so each is doubled and
// the name stays one file's.
std::string sortie_ghostscript(std::string_view chemin);
