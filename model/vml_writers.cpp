/*
 * Produces the text of exported web pages. The page stream writes the HTML head and close from
 * numbered string-table entries, while the free functions append VML fragments held here as
 * literals. Those fragments all pass through vml_ecrire, which picks the encoding from the
 * stream's dynamic type. Nothing records which tags are open, so the caller must write head,
 * elements and close in that order. The page object also governs its picture folder, made when the
 * page is created and removed at destruction if no picture writer set the flag.
 */
#include "model/vml_writers.h"

#include <cmath>   // trunc

#include "foundation/echappements.h"  // echapper_xml
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/u_date.h"        // get_system_date, date_to_pchar_ddmmyyyy
#include "foundation/wutil.h"         // Hexbyte
#include "platform/system/files.h"    // RemoveDirectoryA
#include "platform/vcl/encoding.h"  // utf8_to_cp1252
#include "platform/vcl/exceptions.h"  // EFCreateError
#include "platform/vcl/sysutils.h"    // ExtractFilePath, ForceDirectories
#include "platform/win/dialogs.h"     // MessageBoxA
#include "platform/win/resources.h"   // string_table_text

double Facteur_unite_vml = 33;
TRec_Param_choix_internet Rec_Param_choix_internet;

namespace {

std::string texte(UINT id) { return platform::string_table_text(id); }

// A string-table format with its one "%s" or "%d" replaced by the value.
std::string remplir(UINT id, const std::string& valeur) {
  // Only one marker is replaced, and "%s" wins over "%d" wherever they stand. The value is
  // inserted as plain text, so percent signs inside it stay as they are. A format without a marker
  // comes back unchanged.
  std::string f = texte(id);
  std::size_t p = f.find("%s");
  if (p == std::string::npos) p = f.find("%d");
  if (p != std::string::npos) f.replace(p, 2, valeur);
  return f;
}

}  // namespace

// ---- THtmStream ------------------------------------------------------------------------

THtmStream::THtmStream(const std::string& file_name) : TFileStream(file_name, fmCreate) {}

// Turns only EFCreateError into a box and a null page. Any other exception passes to the caller,
// who still finds reussi false because it is cleared before the attempt.
std::unique_ptr<THtmStream> THtmStream::Create(const std::string& file_name, bool& reussi, HWND owner) {
  reussi = false;
  std::unique_ptr<THtmStream> page;
  try {
    page = Creer(file_name);
  } catch (const EFCreateError& e) {
    MessageBoxA(owner, e.what(), "Zorid-Rozo", MB_OK | MB_ICONERROR);
    return nullptr;
  }
  reussi = true;
  return page;
}

std::unique_ptr<THtmStream> THtmStream::Creer(const std::string& file_name) {
  // The constructor is private, so make_unique could not reach it. The file is opened before the
  // folder is made: if opening throws, no "img" folder is left behind.
  std::unique_ptr<THtmStream> page(new THtmStream(file_name));
  // The separator the page's name uses, so the folder reads like the name.
  const char separateur = file_name.find('\\') != std::string::npos ? '\\' : '/';
  // ExtractFilePath keeps the trailing separator, so "C:\web\a.html" gives "C:\web\img" here and
  // "C:\web\img\" once the separator is added below. Picture writers can then append a bare file
  // name.
  page->dossier_image = ExtractFilePath(file_name) + "img";
  ForceDirectories(page->dossier_image);
  page->dossier_image += separateur;
  return page;
}

THtmStream::~THtmStream() {
  // The folder name is stored with its separator, which is cut off for the call. Testing for an
  // empty name first keeps size() - 1 from wrapping round.
  if (!bool_il_trouve_des_images && !dossier_image.empty())
    RemoveDirectoryA(dossier_image.substr(0, dossier_image.size() - 1).c_str());  // fails when not empty
}

void THtmStream::Ecrire(const std::string& text) {
  const std::string ansi = platform::vcl::utf8_to_cp1252(text);
  // The count is taken from the converted bytes, not from the argument: "é" is two bytes in UTF-8
  // and one in Windows-1252.
  if (!ansi.empty()) WriteBuffer(ansi.data(), std::int64_t(ansi.size()));
}

void THtmStream::OUT_HTML_HEAD(const std::string& titre, t_Mode_Ecriture_internet mode, COLORREF couleur,
                               bool meta) {
  // The whole head is gathered in s as UTF-8 and converted once by the single Ecrire at the end.
  // Writing s directly to the stream would skip that conversion.
  std::string s = texte(901) + "\r\n" + texte(902) + "\r\n";
  if (mode == TMDEI_isocode) s += texte(900) + "\r\n";
  s += texte(903) + echapper_xml(titre) + texte(904) + "\r\n";
  if (meta) {
    const TRec_Param_choix_internet& r = Rec_Param_choix_internet;
    T_DATE aujourd_hui;
    get_system_date(aujourd_hui);
    char date[16] = {};
    date_to_pchar_ddmmyyyy(aujourd_hui, date);
    // The lines come out in the order of these rows, not of their numbers: 929 precedes 928. An
    // empty setting still yields its line.
    const std::pair<UINT, std::string> lignes[] = {
        {925, r.pc_edit_description}, {926, r.pc_edit_keywords},
        {927, r.pc_edit_generator},   {929, r.pc_edit_Reply_to},
        {928, std::to_string(r.num_edit_revisit_after)},
        {930, r.pc_edit_Publisher},   {931, r.pc_edit_Identifier_URL},
        {932, r.pc_edit_Author},      {933, date}};
    // The value is escaped before it enters the format, so the markup of the table entry itself
    // stays intact.
    for (const auto& [id, valeur] : lignes) s += remplir(id, echapper_xml(valeur)) + "\r\n";
  }
  std::string html;
  TcolorRef_to_text_html(couleur, html);
  s += texte(905) + "\r\n" + texte(906) + html + texte(907) + "\r\n";
  Ecrire(s);
}

void THtmStream::OUT_HTML_CLOSE() { Ecrire(texte(908) + "\r\n" + texte(909) + "\r\n"); }

void TcolorRef_to_text_html(COLORREF couleur, std::string& out) {
  // A COLORREF keeps red in its low byte, the reverse of the HTML order, so the bytes are taken
  // from the bottom up: 0x000080FF gives "#FF8000".
  out = "#" + Hexbyte(std::uint8_t(couleur & 0xFF)) + Hexbyte(std::uint8_t((couleur >> 8) & 0xFF)) +
        Hexbyte(std::uint8_t((couleur >> 16) & 0xFF));
}

// ---- VML writers -----------------------------------------------------------------------

void vml_ecrire(TStream* s, const std::string& text) {
  // A null stream is ignored here, which lets every vml_put function be called without a stream.
  if (!s || text.empty()) return;
  if (auto* page = dynamic_cast<THtmStream*>(s))
    page->Ecrire(text);
  else
    s->WriteBuffer(text.data(), std::int64_t(text.size()));
}

void vml_put_start_html(TStream* s, const std::string& titre) {
  // Three names must agree: the prefix v declared here, the v in the style rule, and the object id
  // VMLRender that the rule's url refers to. The doubled backslash writes "v\:*", the CSS escape
  // for the colon.
  vml_ecrire(s, "<html xmlns:v=\"urn:schemas-microsoft-com:vml\">\r\n\t<head>\r\n");
  vml_put_title(s, titre);
  vml_ecrire(s,
             "\t\t<object id=\"VMLRender\" classid=\"CLSID:10072CEC-8CC1-11D1-986E-00A0C955B42E\"></object>\r\n"
             "\t\t<style>\r\n"
             "\t\t\tv\\:* { behavior: url(#VMLRender); }\r\n"
             "\t\t</style>\r\n"
             "\t</head>\r\n");
}

void vml_put_title(TStream* s, const std::string& titre) {
  vml_ecrire(s, "\t\t<TITLE>" + echapper_xml(titre) + "</TITLE>\r\n"
                "\t\t<META name=\"description\" content=\"VML DOCUMENT DRAWING WITH DERODEZ ROZO\">\r\n"
                "\t\t<META name=\"keywords\" content=\"VML DOCUMENT DRAWING WITH DERODEZ ROZO\">\r\n"
                "\t\t<META name=\"generator\" content=\"VML Rozo=Derodez Rozo\">\r\n"
                "\t\t<META NAME=\"date\" CONTENT=\"%\">\r\n"
                "\t\t<META name=\"reply-to\" content=\"contact@zorid-rozo.invalid\">\r\n");
}

void vml_put_shape(TStream* s, const char* title, std::int32_t width, std::int32_t height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  // The same numbers serve as style size and coordsize, so one coordinate unit of the shape equals
  // one unit of its style. The caller adds further attributes and must close the tag.
  vml_ecrire(s, std::string("<v:shape title=\"") + (title ? title : "?") + "\" style=\"position:absolute;width:" + w +
                    ";height:" + h + "\" coordsize=\"" + w + "," + h + "\" ");
}

void vml_put_strokeweight(TStream* s, std::int32_t w) {
  const double q = w / Facteur_unite_vml;
  const double frac = q - std::trunc(q);
  vml_ecrire(s, "strokeweight=\"" + std::to_string(pas_round(q)) + "." +
                    std::to_string(pas_round(frac * Facteur_unite_vml)) + "pt\"");
}

void vml_put_bool(TStream* s, const char* name, bool value) {
  vml_ecrire(s, std::string(name) + "=\"" + (value ? "true" : "false") + "\" ");
}

void vml_put_rgb(TStream* s, std::int32_t r, std::int32_t g, std::int32_t b) {
  vml_ecrire(s, "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")");
}

void vml_put_color(TStream* s, std::int32_t r, std::int32_t g, std::int32_t b) {
  vml_ecrire(s, "color=\"");
  vml_put_rgb(s, r, g, b);
  vml_ecrire(s, "\"");
}

void vml_put_stroke(TStream* s, std::int32_t w, std::int32_t r, std::int32_t g, std::int32_t b) {
  vml_ecrire(s, "\t<v:stroke ");
  // A width of zero or less gives on="false" and no colour attribute; a width of 1 gives on="true"
  // followed by the colour.
  vml_put_bool(s, "on", w > 0);
  if (w > 0) vml_put_color(s, r, g, b);
  vml_ecrire(s, "></v:stroke>\r\n");
}

void vml_put_focus_position(TStream* s, std::int32_t x, std::int32_t y) {
  // The digits go after the point as they are: 5 % gives 0.5, not 0.05.
  auto partie = [](std::int32_t v) { return v >= 100 ? std::string("0.999") : "0." + std::to_string(v); };
  vml_ecrire(s, "focusposition=\"" + partie(x) + "," + partie(y) + "\"");
}
