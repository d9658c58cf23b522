/*
 * Converts text for the exports: HTML from Windows-1252 codes, copies without accents from UTF-8,
 * and names without slashes. The HTML route first reduces the text to one byte per character, then
 * sends each through a chain of cases backed by two entity tables. The two accent strippers decode
 * whole code points and share lettre_simple, differing in what they do with the characters it does
 * not replace. No state is kept between calls.
 */
#include "model/k_dll.h"

#include <cstdint>  // uint8_t

#include "platform/vcl/encoding.h"  // utf8_to_cp1252, next_code_point

namespace {

// Entities of 162..191; none for 166, 172, 173 and 175 (183 is answered
// before the table is read).
const char* const kSignes[] = {"cent",  "pound",  "curren", "yen",    nullptr,  "sect",   "uml",   "copy",
                               "ordf",  "laquo",  nullptr,  nullptr,  "reg",    nullptr,  "deg",   "plusmn",
                               "sup2",  "sup3",   "acute",  "micro",  "para",   nullptr,  "cedil", "sup1",
                               "ordm",  "raquo",  "frac14", "frac12", "frac34", "iquest"};
// Entities of 192..255; none for 215 (times), 240 (eth), 247 (divide), 254 (thorn).
const char* const kLettres[] = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",
    "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   nullptr,  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave",
    "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",
    "igrave", "iacute", "icirc",  "iuml",   nullptr,  "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",
    nullptr,  "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", nullptr,  "yuml"};

// The plain letter of an accented one both strippers replace; 0 for others.
char lettre_simple(char32_t c) {
  // The ranges are code points and leave gaps: 0xC4 (Ä) and 0xF4 (ô) give 0, and the caller then
  // decides whether to blank or keep them.
  if (c >= 0xC0 && c <= 0xC3) return 'A';
  if (c >= 0xC8 && c <= 0xCA) return 'E';
  if (c >= 0xCC && c <= 0xCF) return 'I';
  if (c == 0xE0) return 'a';
  if (c == 0xE7) return 'c';
  if (c >= 0xE8 && c <= 0xEB) return 'e';
  if (c >= 0xEC && c <= 0xEF) return 'i';
  if (c == 0xF9 || c == 0xFB || c == 0xFC) return 'u';
  return 0;
}

}  // namespace

void DLL_CONVERT_HTML_CAR(unsigned char code, std::string& out, bool blanc_insecable) {
  const unsigned c = code;
  // Replaces `out` rather than appending, so a caller building a text adds each result itself.
  auto entite = [&](const char* nom) { out = std::string("&") + nom + ";"; };
  if (c == 32) {
    out = blanc_insecable ? "&nbsp;" : " ";
  } else if (c == 34) {
    entite("quot");
  } else if (c == 36) {
    out = "&#36;";
  } else if (c == 38) {
    entite("amp");
  } else if (c == 39) {
    entite("acute");  // the design writes the apostrophe as an acute accent
  } else if (c == 60) {
    entite("lt");
  } else if (c == 62) {
    entite("gt");
  } else if (c >= 33 && c <= 127) {
    // The quotes, dollar, ampersand and angle brackets were answered above, so what arrives here
    // needs no escaping. This order of tests has to stay.
    out = std::string(1, char(c));
  } else if (c == 128) {
    entite("euro");
  } else if (c == 153) {
    out = "<SUP>TM</SUP>";
  } else if (c == 131 || c == 134 || c == 135 || c == 137 || c == 138 || c == 140 || c == 142 ||
             (c >= 145 && c <= 149) || c == 152 || c == 154 || c == 156 || c == 158 || c == 159) {
    out = "*";
  } else if (c == 183) {
    entite("shy");
  } else if (c >= 162 && c <= 191 && kSignes[c - 162]) {
    // The index is the code less 162: 169 gives entry 7, "copy". A null entry fails the condition
    // and falls through to the last branch.
    entite(kSignes[c - 162]);
  } else if (c >= 192 && kLettres[c - 192]) {
    // Here the offset is 192: 233 gives entry 41, "eacute".
    entite(kLettres[c - 192]);
  } else {
    // Takes what is left, such as control codes below 32, 133, 160 and the null table entries, so
    // every character leaves some output.
    out = "<sup>*</sup>";
  }
}

std::string DLL_CONVERT_HTML_TEXTE(const std::string& text, bool blanc_insecable) {
  std::string out, un;
  for (const char b : platform::vcl::utf8_to_cp1252(text)) {
    DLL_CONVERT_HTML_CAR(static_cast<unsigned char>(b), un, blanc_insecable);
    out += un;
  }
  return out;
}

std::string DLL_Remplace_accent_par_des_lettre_sauf_espace(const std::string& text) {
  std::string out;
  // The loop has no increment because next_code_point moves `i` past the character it reads.
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = platform::vcl::next_code_point(text, i);
    // The ampersand needs this test, as it would otherwise pass as plain ASCII; the other two
    // would end as blanks anyway. "A&é" gives "A e".
    if (c == '&' || c == 0xB0 || c == 0xB2) {
      out += ' ';
    } else if (const char plain = lettre_simple(c)) {
      out += plain;
    } else if (c < 32 || c > 127) {
      out += ' ';
    } else {
      out += char(c);
    }
  }
  return out;
}

std::string DLL_Remplace_accent_par_des_lettre(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Remembers where the character starts, so that one without a replacement can be copied with
    // all its bytes: ô is appended as two.
    const std::size_t debut = i;
    const char32_t c = platform::vcl::next_code_point(text, i);
    if (c == ' ') {
      // "Été 1" becomes "Ete_1". The blank written for a degree sign is not turned into an
      // underscore, since only source characters are tested.
      out += '_';
    } else if (c == 0xB0) {
      out += ' ';
    } else if (const char plain = lettre_simple(c)) {
      out += plain;
    } else {
      out.append(text, debut, i - debut);
    }
  }
  return out;
}

void DLL_Remplace_slash_par_underscore(std::string& text) {
  // Working byte by byte cannot damage UTF-8 text, because the bytes of multi-byte characters are
  // all 0x80 or above.
  for (char& c : text)
    if (c == '/' || c == '\\') c = '_';
}
