/*
 * Rewrites text for each output format into a fresh string, with no state kept between calls.
 * Apart from the UTF-8 conversion, the functions work byte by byte: the characters they replace
 * are all ASCII, and the bytes of a multi-byte UTF-8 character are all 0x80 or above, so such a
 * character is never split.
 */
#include "foundation/echappements.h"

#include "platform/base/utf8.h"  // append_utf8, decode_utf8_or_cp1252

std::string texte_en_utf8(std::string_view texte) {
  // A well-formed sequence comes back as it was; any other byte as its
  // Windows-1252 character.
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    char32_t c = 0;
    // Advances by the bytes the decoder consumed. A lone 0xE9 is read as U+00E9 and written as the
    // two bytes C3 A9.
    i += platform::decode_utf8_or_cp1252(texte, i, c);
    platform::append_utf8(r, c);
  }
  return r;
}

std::string echapper_xml_utf8(std::string_view texte) { return echapper_xml(texte_en_utf8(texte)); }

std::string echapper_xml(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default:
        // Without the cast, where char is signed, bytes from 0x80 up would compare as negative and
        // turn into blanks.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n')
          r += ' ';
        else
          r += c;
    }
  }
  return r;
}

std::string nom_de_police_css(std::string_view nom) {
  std::string r;
  r.reserve(nom.size());
  for (const char c : nom) {
    const auto u = static_cast<unsigned char>(c);
    const bool garde = u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '-' || c == '_' || c == '.';
    if (garde) r += c;
  }
  return r;
}

std::string chaine_javascript(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  char avant = 0;
  for (const char c : texte) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      case '\'': r += "\\'"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '/': r += avant == '<' ? "\\/" : "/"; break;
      default: r += c;
    }
    // Holds the input character, not the escaped output: "</b" gives "<\/b", while "a/b" keeps its
    // slash.
    avant = c;
  }
  return r;
}

std::string commentaire_de_ligne(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  std::size_t barres = 0;  // the backslashes just written
  for (const char c : texte) {
    // One backslash before "u" is odd, so a second is added; two are already even and stay. The
    // added one needs no counting, since the "u" resets the run to 0.
    if (c == 'u' && barres % 2 == 1) r += '\\';
    r += c == '\r' || c == '\n' ? ' ' : c;
    barres = c == '\\' ? barres + 1 : 0;
  }
  return r;
}

std::string chaine_postscript(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '(': r += "\\("; break;
      case ')': r += "\\)"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      default: r += c;
    }
  }
  return r;
}

std::string reference_uri(std::string_view chemin) {
  static const char hexa[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(chemin.size());
  for (const char c : chemin) {
    const auto u = static_cast<unsigned char>(c);
    // "%" is coded too, so a path already holding "%20" comes out as "%2520": pass the raw path,
    // once.
    const bool code = u <= 0x20 || u == 0x7F ||
                      std::string_view("%#?\"'<>\\^`{|}").find(c) != std::string_view::npos;
    if (code) {
      r += '%';
      r += hexa[u >> 4];
      r += hexa[u & 15];
    } else {
      r += c;
    }
  }
  return r;
}

std::string sortie_ghostscript(std::string_view chemin) {
  std::string r;
  r.reserve(chemin.size());
  for (const char c : chemin) {
    r += c;
    if (c == '%') r += '%';
  }
  return r;
}
