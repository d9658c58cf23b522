#pragma once
// The VML attribute writers shared by the shapes' VML writers, and the
// text converter of names written into markup files.

#include <cstdint>  // int32_t
#include <string>

class TStream;

// The VML unit factor of stroke weights (a program-wide real, 33 at start).
extern double Facteur_unite_vml;

// "<v:shape title=\"T\" style=\"position:absolute;width:W;height:H\" coordsize=\"W,H\" "
// (title "?" when null); the tag is left open.
void vml_put_shape(TStream* s, const char* title, std::int32_t width, std::int32_t height);
// "strokeweight=\"" round(w / 33) "." round(frac(w / 33) * 33) "pt\"".
void vml_put_strokeweight(TStream* s, std::int32_t w);
// name "=\"true\" " or name "=\"false\" ".
void vml_put_bool(TStream* s, const char* name, bool value);
void vml_put_rgb(TStream* s, std::int32_t r, std::int32_t g, std::int32_t b);    // "rgb(r,g,b)"
void vml_put_color(TStream* s, std::int32_t r, std::int32_t g, std::int32_t b);  // "color=\"rgb(...)\""
// "\t<v:stroke on=..." with the colour when w > 0, then "></v:stroke>\r\n".
void vml_put_stroke(TStream* s, std::int32_t w, std::int32_t r, std::int32_t g, std::int32_t b);
// Writes a UTF-8 text as it is.
void vml_ecrire(TStream* s, const std::string& text);

// The text with blanks as "_", the degree sign as a blank and accented
// letters as plain ones (À-Ã A, È-Ê E, Ì-Ï I, à a, ç c, è-ë e, ì-ï i,
// ù û ü u). Works on UTF-8 text.
std::string DLL_Remplace_accent_par_des_lettre(const std::string& text);
