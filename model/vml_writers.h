#pragma once
// vml: the HTML page stream of the VML page export (`THtmStream`: head,
// close and the "img" folder for the pictures shape writers save), the VML
// writers that shapes call between the head and the close, and the colour
// text of the settings section "Couleur".
//
// The page is Windows-1252 (the head declares it in mode TMDEI_isocode):
// texts arrive as UTF-8 and a THtmStream converts them when written. The
// VML writers write through `vml_ecrire`, which does the same for a page
// stream and writes UTF-8 unchanged into any other stream.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr of the factory
#include <string>

#include "model/k_dll.h"               // the text converters, for the shape writers
#include "platform/base/types.h"    // COLORREF, HWND
#include "platform/vcl/streams.h"   // TFileStream

// The VML unit factor of stroke weights (a program-wide real, 33 at start).
extern double Facteur_unite_vml;

// ---- the web-export choices read by the page head ----------------------------------------

// META texts of the page head; starts empty and zero. Texts of at most 63
// characters (64 bytes with the zero in the design).
struct TRec_Param_choix_internet {
  std::string pc_edit_description;
  std::string pc_edit_keywords;
  std::string pc_edit_generator;
  std::string pc_edit_Reply_to;
  std::int32_t num_edit_revisit_after = 0;
  std::string pc_edit_Publisher;
  std::string pc_edit_Identifier_URL;
  std::string pc_edit_Author;
};
extern TRec_Param_choix_internet Rec_Param_choix_internet;

// What page a web export writes around the elements.
enum t_Mode_affichage_internet : std::int32_t {
  TMDAI_html = 0,  // an HTML page (the stream's head and close)
  TMDAI_vml = 1,   // a VML page: the VML namespace and renderer, one group the page wide
  TMDAI_svg = 2,   // nothing: the elements have no VML form there
};

enum t_Mode_Ecriture_internet : std::int32_t {
  TMDEI_isocode = 0,  // the head declares the windows-1252 character set
  TMDEI_html = 1,     // no character-set line
};

// How the elements are tagged in the page.
enum t_Mode_Balise_internet : std::int32_t {
  TMBAI_image = 0,
  TMBAI_table = 1,
};

// ---- THtmStream ------------------------------------------------------------------------

class THtmStream : public TFileStream {
 public:
  // Creates the page (replacing a file of that name) and the folder
  // "<page folder>img" with its missing parents. A page that cannot be
  // created shows the system's reason in an error box owned by `owner` and
  // gives null with `reussi` false; `reussi` is true otherwise.
  static std::unique_ptr<THtmStream> Create(const std::string& file_name, bool& reussi, HWND owner);
  // The same without the box: a page that cannot be created throws the
  // system's EFCreateError, for a caller that says the failure its own way
  // (once, with the file the user named).
  static std::unique_ptr<THtmStream> Creer(const std::string& file_name);
  // Removes the picture folder when no picture was saved in it (a folder
  // that is not empty stays), then closes the file.
  ~THtmStream() override;

  std::string dossier_image;                  // the page's folder + "img" + separator
  bool bool_il_trouve_des_images = false;     // set by the picture writers
  std::int32_t Numero_de_limage = 0;          // number of the next picture

  // UTF-8 text written as Windows-1252 bytes.
  void Ecrire(const std::string& text);
  // <HTML>, <HEAD>, the character set in mode TMDEI_isocode, the title,
  // the nine META lines of Rec_Param_choix_internet when `meta`, </HEAD>
  // and the body tag with the page colour; every line ends with CR LF.
  void OUT_HTML_HEAD(const std::string& titre, t_Mode_Ecriture_internet mode, COLORREF couleur, bool meta);
  void OUT_HTML_CLOSE();  // </BODY> and </HTML>, each with CR LF

 private:
  explicit THtmStream(const std::string& file_name);
};

// "#RRGGBB" (upper-case digits, red first).
void TcolorRef_to_text_html(COLORREF couleur, std::string& out);

// ---- VML writers -----------------------------------------------------------------------

// The html tag declaring the v namespace, the head with the title lines,
// the VMLRender object and the behaviour rule of v:*, up to </head>.
void vml_put_start_html(TStream* s, const std::string& titre);
// "\t\t<TITLE>T</TITLE>" and the META lines description, keywords,
// generator, date and reply-to, each on its own line after two tabs.
void vml_put_title(TStream* s, const std::string& titre);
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
// focusposition="0.X,0.Y" with the percentages' digits as they are after
// the point (5 gives 0.5), 0.999 for 100 and more.
void vml_put_focus_position(TStream* s, std::int32_t x, std::int32_t y);
// Writes a UTF-8 text (Windows-1252 into a THtmStream).
void vml_ecrire(TStream* s, const std::string& text);
