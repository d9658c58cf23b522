// The export option dialogs.
//
// Index
//   1. records and settings
//   2. remembered file names (PostScript, SVG)
//   3. PostScript
//   4. DXF, SVG
//   5. PNG
//   6. Processing, GML
//   7. nebula parameters

#include "io/export_dialogs.h"

#include <algorithm>  // find
#include <cstdio>   // snprintf
#include <cstring>  // strncpy
#include <vector>

#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // Dossier_des_documents
#include "framework/num_edit.h"
#include "model/dxf_file.h"               // rec_dxf
#include "model/postscript.h"             // rec_postscript
#include "model/processing_stream.h"      // the sketch writers' choice
#include "model/document_export_services.h"
#include "model/path_export_services.h"  // coefficient_epaisseur_svg
#include "platform/gdi/gdi.h"          // the compatible bitmap of the PNG size
#include "platform/vcl/classes.h"      // TStringList
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"     // FileExists, ChangeFileExt, ExtractFileDir
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"    // string_table_text

// ---- 1. records and settings ---------------------------------------------------------------

TRec_png rec_png;
TIf_who_choose_Transparency rec_transparency;
Trecord_export_gml rec_gml;
// Set by the nebula dialog's constructor, before Setupwindow reads it; a nonzero value keeps
// colour button 500 visible and caption 555 enabled.
LongBool Application_sans_fond = 0;

namespace {

constexpr const char* kXfile = "xfile";
constexpr const char* kZoridDraw = "Zorid-draw";

// The DXF dialog's first box is checked at start (the record's own default
// belongs to the DXF writer's unit).
const bool dxf_autocad_par_defaut = [] {
  rec_dxf.bool_exporter_autocad = -1;
  return true;
}();

// The transfer records hold true as -1, while a C++ bool converts to 1, so conditions go through
// here on their way to a record or control.
LongBool booleen(bool b) { return b ? -1 : 0; }

// GetDlgItemTextA cuts the text at 1099 characters and ends it with a zero; if it fails, the
// zeroed buffer gives an empty string.
std::string texte_de(HWND dlg, int id) {
  char b[1100] = {};
  GetDlgItemTextA(dlg, id, b, sizeof b);
  return b;
}

void montrer(HWND dlg, int id, bool visible) { ShowWindow(GetDlgItem(dlg, id), visible ? SW_SHOW : SW_HIDE); }

// A file that exists but cannot be opened exclusively: another program has
// it open.
bool ouvert_ailleurs(const std::string& nom) {
  // A file that does not exist yet must be ruled out first: opening it would fail as well and look
  // like a file in use.
  if (nom.empty() || !FileExists(nom)) return false;
  try {
    // The stream is destroyed at the end of the block, so the file is held just for the length of
    // the test.
    TFileStream f(nom, fmOpenRead | fmShareExclusive);
  } catch (const EFOpenError&) {
    return true;
  }
  return false;
}

// Message 1130 for a file open elsewhere; true when the name may be used.
bool nom_utilisable(HWND owner, const std::string& nom) {
  if (!ouvert_ailleurs(nom)) return true;
  std::string m = platform::string_table_text(1130);
  // The name is put in by replacement, not by a format function, so a percent sign in a path stays
  // plain text. A message without the mark is shown as it stands.
  const std::size_t p = m.find("%s");
  if (p != std::string::npos) m.replace(p, 2, nom);
  MessageBoxA(owner, m.c_str(), "Zorid-Rozo", MB_OK | MB_ICONERROR);
  return false;
}

// ---- 2. remembered file names ----------------------------------------------------------

// "<prefix> increment_1" .. "_n" of "xfile" (n = "<prefix> Number of files"):
// the names of existing files, each once.
std::vector<std::string> noms_retenus(const std::string& prefixe) {
  // n is the highest number given so far, not the length of the result: with n = 3 and the second
  // file deleted, names 1 and 3 are returned.
  const std::int32_t n = RegGetPrivateProfileInt(kXfile, (prefixe + " Number of files").c_str(), 0);
  std::vector<std::string> noms;
  for (std::int32_t k = 1; k <= n; ++k) {
    char b[1100] = {};
    RegGetPrivateProfileString(kXfile, (prefixe + " increment_" + std::to_string(k)).c_str(), "", b, sizeof b - 1);
    const std::string nom = b;
    // Names are compared byte by byte, so two spellings of one path that differ in case both stay
    // in the list.
    if (!nom.empty() && FileExists(nom) && std::find(noms.begin(), noms.end(), nom) == noms.end())
      noms.push_back(nom);
  }
  return noms;
}

// Stores the name as "<prefix> Filename" and adds it to the remembered
// names when none of them 1 .. n is that name.
void retenir_le_nom(const std::string& prefixe, const std::string& nom) {
  // Written even when the name is already in the list, because dernier_nom proposes this value the
  // next time.
  RegWritePrivateProfileString(kXfile, (prefixe + " Filename").c_str(), nom.c_str());
  const std::string cle_nombre = prefixe + " Number of files";
  const std::int32_t n = RegGetPrivateProfileInt(kXfile, cle_nombre.c_str(), 0);
  for (std::int32_t k = 1; k <= n; ++k) {
    char b[1100] = {};
    RegGetPrivateProfileString(kXfile, (prefixe + " increment_" + std::to_string(k)).c_str(), "", b, sizeof b - 1);
    // Whether the file still exists is not asked here, unlike in noms_retenus: a name whose file
    // has gone keeps its number and is not added twice.
    if (nom == b) return;
  }
  // With no names yet, n = 0: the count becomes 1 and the name goes under " increment_1".
  RegWritePrivateProfileInt(kXfile, cle_nombre.c_str(), n + 1);
  RegWritePrivateProfileString(kXfile, (prefixe + " increment_" + std::to_string(n + 1)).c_str(), nom.c_str());
}

// Empty when no name has been stored; both dialogs that call this then fall back on
// Nom_du_document.
std::string dernier_nom(const std::string& prefixe) {
  char b[1100] = {};
  RegGetPrivateProfileString(kXfile, (prefixe + " Filename").c_str(), "", b, sizeof b - 1);
  return b;
}

// A bare name is proposed in the user's documents folder, so that the
// dialogs always propose a full name; a path is a full name already.
std::string sur_un_disque(const std::string& nom) {
  // One colon or slash is enough to count as a path: "C:a.ps" comes back unchanged, while "a.ps"
  // is placed in the documents folder. An empty name stays empty, so that the folder alone is not
  // proposed as a file.
  if (nom.empty() || nom.find(':') != std::string::npos || nom.find_first_of("/\\") != std::string::npos) return nom;
  return Dossier_des_documents() + "/" + nom;
}

// Cuts the text to taille - 1 characters. strncpy adds no zero when the source fills the space,
// hence the last byte set by hand; taille must be at least 1.
void copier(char* dest, std::size_t taille, const std::string& s) {
  std::strncpy(dest, s.c_str(), taille - 1);
  dest[taille - 1] = 0;
}

}  // namespace

// ---- 3. PostScript -----------------------------------------------------------------------

TNew_Dialog_postscript::TNew_Dialog_postscript(TWinbase* owner)
    : TDialog(owner, platform::string_table_text(2018).c_str(), 118) {
  // This dialog sets no TransferBuffer: Setupwindow fills the controls one by one and Ok reads
  // them back into rec_postscript.
  bezier_ = new Tradiobutton(this, 1007, 0);
  toutes_couleurs_ = new Tcheckbox(this, 1000, 0);
  quadri_ = new Tcheckbox(this, 1001, 0);
  format_ai_ = new Tcheckbox(this, 1008, 0);
  // Ok relies on this order: index 0 is cyan, 1 magenta, 2 yellow and 3 black, for identifiers
  // 1002 to 1005.
  for (int i = 0; i < 4; ++i) plaques_[i] = new Tradiobutton(this, 1002 + i, 0);
  nids_ = new Tcheckbox(this, 1006, 0);
  combo_ = new Tcombobox(this, 1010, 256, 0);
  zoom_ = new TNumEdit(this, 1012, 3, 1, 500, 0);
  Tstatic::create_identifiant(this, 444);
  Tstatic::create_identifiant(this, 445);
}

std::string TNew_Dialog_postscript::nom() const { return texte_de(hwindow, 1010); }

void TNew_Dialog_postscript::Verifier_le_nom() {
  const std::string n = nom();
  // An empty field is left alone; otherwise it would receive a bare ".ps", and apres_commande
  // would enable OK for it.
  if (n.empty()) return;
  SetDlgItemTextA(hwindow, 1010, ChangeFileExt(n, format_ai_->GetCheck() ? ".ai" : ".ps").c_str());
}

void TNew_Dialog_postscript::Setupwindow() {
  TDialog::Setupwindow();
  // Checked at each opening, whatever was chosen last time, so the four plate radios start
  // disabled.
  toutes_couleurs_->Check();
  bezier_->SetCheck(booleen(RegGetPrivateProfileInt(kZoridDraw, "Postscript Export Illustrator", 0) == 1));
  const auto noms = noms_retenus("Postscript");
  for (const auto& n : noms) combo_->AddString(n.c_str());
  std::string n = dernier_nom("Postscript");
  if (n.empty()) n = Nom_du_document;
  SetDlgItemTextA(hwindow, 1010, sur_un_disque(n).c_str());
  // Must come before Verifier_le_nom, which takes the extension from this box. The leading space
  // is part of the key, here and in WMCOMMAND; both must spell it alike for the choice to be found
  // again.
  format_ai_->SetCheck(booleen(RegGetPrivateProfileInt("Console", " Xara", 0) == 1));
  Verifier_le_nom();
  zoom_->Set_num_value(rec_postscript.pourcent, false, 0);
  apres_commande();
}

// Runs after every command other than OK and Cancel. Typing in the combo also arrives as a
// command, so the OK button follows the name as it is typed.
void TNew_Dialog_postscript::apres_commande() {
  for (auto* p : plaques_) Enable_win_item(p->identifiant, booleen(!toutes_couleurs_->GetCheck()));
  Enable_win_item(IDOK, booleen(!nom().empty()));
}

void TNew_Dialog_postscript::WMCOMMAND(TMessage& msg) {
  const auto id = std::int32_t(LOWORD(msg.WParam));
  TDialog::WMCOMMAND(msg);
  // The base call has dealt with these two and the dialog may be closed by now, so its controls
  // are not touched any more.
  if (id == IDOK || id == IDCANCEL) return;
  switch (id) {
    case 1000:  // the two boxes exclude each other and one stays checked
      // Unchecking 1000 checks 1001, for example, and apres_commande then enables the four plates.
      quadri_->SetCheck(booleen(!toutes_couleurs_->GetCheck()));
      break;
    case 1001:
      toutes_couleurs_->SetCheck(booleen(!quadri_->GetCheck()));
      break;
    case 1008:
      Verifier_le_nom();
      RegWritePrivateProfileInt("Console", " Xara", format_ai_->GetCheck() ? 1 : 0);
      break;
    case 1009: {
      char b[kTailleNomEnregistrement] = {};
      copier(b, sizeof b, nom());
      const std::string dossier = ExtractFileDir(Nom_du_document);
      if (Affiche_le_dialogue_d_enregistrement(hwindow, b, dossier.c_str(), "PostScript\0*.ps\0\0", "ps",
                                               "Enregistrer un fichier au format PostScript")) {
        std::string choisi = b;
        // A file in use empties the field, and the apres_commande at the end then disables OK
        // until another name is given.
        if (!nom_utilisable(hwindow, choisi)) choisi.clear();
        // The name first gets ".ps"; Verifier_le_nom then turns that into ".ai" if box 1008 is
        // checked. The test for an empty name keeps ChangeFileExt from making a name out of the
        // extension alone.
        SetDlgItemTextA(hwindow, 1010, choisi.empty() ? "" : ChangeFileExt(choisi, ".ps").c_str());
        Verifier_le_nom();
      }
      break;
    }
    case 1011:
      SetDlgItemTextA(hwindow, 1010, Nom_du_document.c_str());
      Verifier_le_nom();
      break;
    default:
      break;
  }
  apres_commande();
}

void TNew_Dialog_postscript::Ok() {
  const bool illustrator = bezier_->GetCheck();
  // The setting holds 1 or 0, as Setupwindow compares it with 1; the record holds -1 or 0.
  RegWritePrivateProfileInt(kZoridDraw, "Postscript Export Illustrator", illustrator ? 1 : 0);
  Trec_PostScript& r = rec_postscript;
  r.Bool_illustrator = booleen(illustrator);
  r.pourcent = zoom_->Get_num_value();
  // Keeps the record within the 1 to 500 range given to the field, whatever it returns: 0 becomes
  // 1 and 900 becomes 500.
  if (r.pourcent < 1) r.pourcent = 1;
  if (r.pourcent > 500) r.pourcent = 500;
  r.Chk_Nid_hirondelle = booleen(nids_->GetCheck());
  r.Rad_Tout_Doc = -1;
  // Without separation all four inks are marked; with it, each mark comes from its own plate
  // radio.
  if (toutes_couleurs_->GetCheck()) {
    r.Chk_Sepa_quadri = 0;
    r.Chk_Cyan = r.Chk_Magenta = r.Chk_Jaune = r.Chk_Noir = -1;
  } else {
    r.Chk_Sepa_quadri = -1;
    r.Chk_Cyan = booleen(plaques_[0]->GetCheck());
    r.Chk_Magenta = booleen(plaques_[1]->GetCheck());
    r.Chk_Jaune = booleen(plaques_[2]->GetCheck());
    r.Chk_Noir = booleen(plaques_[3]->GetCheck());
    // Separation turns this on and overrides the value just read from box 1006.
    r.Chk_Nid_hirondelle = -1;
  }
  // The Illustrator flavour is written through the PostScript name.
  retenir_le_nom("Postscript", ChangeFileExt(nom(), ".ps"));
  // Comes last because the name and the boxes above are read from the controls, which need their
  // window.
  TDialog::Ok();
}

// ---- 4. DXF, SVG -----------------------------------------------------------------------------

TDXFDialog::TDXFDialog(TWinbase* owner) : TDialog(owner, "D_EXPORT_DXF", 1160) {
  // Controls are matched to the fields of rec_dxf by order of creation, not by identifier:
  // swapping two of these lines would swap two options without any error.
  new Tcheckbox(this, 100, 0);
  new Tcheckbox(this, 101, 0);
  new Tcheckbox(this, 102, 0);
  TransferBuffer = &rec_dxf;
}

TSVGDialog::TSVGDialog(TWinbase* owner) : TDialog(owner, "D_EXPORT_SVG", 1159), noms_(new TStringList) {
  new TNumEdit(this, 100, 3, 1, 100, 0);
  new Tcheckbox(this, 200, 0);
  new Tcheckbox(this, 201, 0);
  new Tcheckbox(this, 203, 0);
  // Created after 203 although its number is lower, since its place in rec_svg follows the order
  // of creation.
  new Tcheckbox(this, 202, 0);
  new Tcombobox(this, 1010, 256, 0);
  Tstatic::create_identifiant(this, 50);
  Tstatic::create_identifiant(this, 51);
  TransferBuffer = &rec_svg;
}

TSVGDialog::~TSVGDialog() {
  // rec_svg outlives the dialog, so it must not keep a pointer to the list deleted next. The
  // comparison leaves alone a list that another dialog has put there.
  if (rec_svg.combo_svg_name == noms_) rec_svg.combo_svg_name = nullptr;
  delete noms_;
}

void TSVGDialog::Setupwindow() {
  // Emptied first, so that running Setupwindow again does not double the names. The list has to be
  // filled and hooked into rec_svg before the base call, which passes the record to the controls.
  noms_->Clear();
  for (const auto& n : noms_retenus("InkScape")) noms_->Add(n);
  rec_svg.combo_svg_name = noms_;
  TDialog::Setupwindow();
  std::string n = dernier_nom("InkScape");
  // With no remembered name, a document "plan.abc" proposes "plan.svg". If the document has no
  // name either, the field stays empty and OK is disabled.
  if (n.empty() && !Nom_du_document.empty()) n = ChangeFileExt(Nom_du_document, ".svg");
  SetDlgItemTextA(hwindow, 1010, n.c_str());
  Enable_win_item(IDOK, booleen(!n.empty()));
}

void TSVGDialog::WMCOMMAND(TMessage& msg) {
  const auto id = std::int32_t(LOWORD(msg.WParam));
  TDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL) return;
  if (id == 1009) {
    char b[kTailleNomEnregistrement] = {};
    copier(b, sizeof b, texte_de(hwindow, 1010));
    if (Affiche_le_dialogue_d_enregistrement(hwindow, b, ExtractFileDir(Nom_du_document).c_str(), "SVG\0*.svg\0\0",
                                             "svg", "Enregistrer un fichier au format Scalable Vector Graphique")) {
      const std::string choisi = b;
      SetDlgItemTextA(hwindow, 1010, nom_utilisable(hwindow, choisi) ? choisi.c_str() : "");
    }
  }
  Enable_win_item(IDOK, booleen(!texte_de(hwindow, 1010).empty()));
}

void TSVGDialog::Ok() {
  // The order matters: the name is read while the combo still exists, but the coefficient after
  // the base Ok, which is what brings the new value into rec_svg.
  const std::string n = texte_de(hwindow, 1010);
  TDialog::Ok();
  coefficient_epaisseur_svg = rec_svg.k_coefficient_epaisseur_svg;
  retenir_le_nom("InkScape", ChangeFileExt(n, ".svg"));
}

// ---- 5. PNG ------------------------------------------------------------------------------------

TPNGDialog::TPNGDialog(TWinbase* owner, bool selection_permise, const std::string& nom)
    : TDialog(owner, "D_EXPORT_PNG", 125), selection_permise_(selection_permise) {
  zoom_ = new TNumEdit(this, 1000, 4, 1, 2000, 0);
  obtenu_x_ = new TNumEdit_plus_moins(this, 1001, 5, 1, 99999, 0);
  obtenu_y_ = new TNumEdit_plus_moins(this, 1002, 5, 1, 99999, 0);
  selection_ = new Tradiobutton(this, 100, 0);
  new Tradiobutton(this, 101, 0);
  new Tcheckbox(this, 102, 0);
  ajuster_ = new Tcheckbox(this, 1008, 0);
  res_h_ = new TNumEdit_plus_moins(this, 1009, 4, 1, 9999, 0);
  res_v_ = new TNumEdit_plus_moins(this, 1010, 4, 1, 9999, 0);
  new Tedit_de_saisie(this, 1003, sizeof rec_png.string_filename, 0);
  for (int id = 1004; id <= 1007; ++id) new Tradiobutton(this, id, 0);
  // These captions have no field in TRec_png, so they are created after the controls that do.
  for (int id : {1020, 1021, 1030, 2000, 2001}) Tstatic::create_identifiant(this, id);
  copier(rec_png.string_filename, sizeof rec_png.string_filename, nom);
  TransferBuffer = &rec_png;
}

void TPNGDialog::Setupwindow() {
  // The record is completed before the base Setupwindow hands it to the controls. Without a
  // selection the whole document is chosen, and apres_commande disables radio 100.
  rec_png.Exporter_la_selection = booleen(selection_permise_);
  rec_png.Exporter_tout_le_document = booleen(!selection_permise_);
  rec_png.int_resolution_horizontale = RegGetPrivateProfileInt(kZoridDraw, "Export resolution horizontale", 20);
  rec_png.int_resolution_vertical = RegGetPrivateProfileInt(kZoridDraw, "Export resolution verticale", 20);
  TDialog::Setupwindow();
  // The obtained size results from the zoom and is not meant to be stepped by hand, so its arrows
  // are hidden. The cast skips a field that has none.
  for (auto* e : {obtenu_x_, obtenu_y_})
    if (auto* pm = dynamic_cast<TNumEdit_plus_moins*>(e); pm && pm->un_plus_moins) pm->un_plus_moins->Hide();
  zoom_->Enable_Previent_ton_Parent(true);
  // Done before the timer starts, so dernier_zoom_ already matches the field and the first tick
  // has nothing to compute.
  Calculer_la_taille();
  Set_Timer(kTimer, 100);
  montrer(hwindow, 2000, false);
  montrer(hwindow, 2001, false);
  apres_commande();
}

void TPNGDialog::Calculer_la_taille() {
  // OK, Cancel and 999 are off while the size is computed, so a click cannot close the dialog in
  // the middle. Every path must reach the loop at the end that enables them again; do not return
  // early in between.
  for (int id : {IDOK, IDCANCEL, 999}) Enable_win_item(id, 0);
  std::int32_t pourcent = zoom_->Get_num_value();
  double zoom = pourcent / 100.0;
  // 2000 % gives 20.0 and passes; 2001 % gives 20.01 and is brought back to 2000. pourcent is
  // corrected too, so that dernier_zoom_ equals the field and the timer does not start the work
  // again.
  if (zoom >= 20.0001) {
    zoom = 20;
    pourcent = 2000;
    zoom_->Set_num_value(2000, false, 0);
  }
  // Noted before the size is known to be obtainable: a zoom that fails is then not tried again at
  // each tick, but when the field changes.
  dernier_zoom_ = pourcent;
  TPoint taille{};
  // The callback may be unset or refuse; the two size fields then keep their earlier values.
  if (obtenir_la_taille_du_bitmap && obtenir_la_taille_du_bitmap(hwindow, taille, zoom)) {
    // Only a size the system can give a bitmap to is shown.
    const HDC dc = GetDC(hwindow);
    // The trial bitmap is two pixels wider and higher than the size shown. Just its creation
    // counts, and it is deleted at once.
    const HBITMAP essai = CreateCompatibleBitmap(dc, taille.x + 2, taille.y + 2);
    ReleaseDC(hwindow, dc);
    if (essai) {
      DeleteObject(essai);
      obtenu_x_->Set_num_value(taille.x, false, 0);
      obtenu_y_->Set_num_value(taille.y, false, 0);
    }
  }
  for (int id : {IDOK, IDCANCEL, 999}) Enable_win_item(id, -1);
}

void TPNGDialog::WMtimer(TMessage& msg) {
  // Picks up a zoom that changed without a notification, within about a tenth of a second. The
  // comparison avoids computing the size at every tick.
  if (msg.WParam == kTimer && zoom_->Get_num_value() != dernier_zoom_) Calculer_la_taille();
}

void TPNGDialog::WMnum_edit_change(TMessage& msg) {
  if (msg.WParam == 1000) Calculer_la_taille();
}

// Sets the zoom so that the selection comes out at `dpi` pixels per inch, and shows its size in
// millimetres. Without a selection frame nothing changes.
void TPNGDialog::resolution(std::int32_t dpi) {
  TRect cadre{};
  if (!cadre_de_la_selection_active || !cadre_de_la_selection_active(cadre)) return;
  const double largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;
  montrer(hwindow, 2000, true);
  montrer(hwindow, 2001, true);
  char b[128];
  // The frame is measured in twips, 1440 to the inch of 25.4 mm: 2880 by 1440 shows "50.80 * 25.40
  // mm".
  std::snprintf(b, sizeof b, "%.2f * %.2f mm", largeur / 1440.0 * 25.4, hauteur / 1440.0 * 25.4);
  SetDlgItemTextA(hwindow, 2001, b);
  // The width wanted in pixels: 2880 twips at 150 dpi give 300. If the current zoom of 100 %
  // yields x = 200, the new zoom is 100 * 300 / 200 = 150 %.
  const double voulu = largeur * dpi / 1440.0;
  const std::int32_t x = obtenu_x_->Get_num_value();
  if (x != 0) {
    zoom_->Set_num_value(std::int32_t(pas_round(zoom_->Get_num_value() * voulu / x)), false, 0);
    // Computes the real size for the new zoom, and brings it back to 2000 % if the proportion went
    // beyond.
    Calculer_la_taille();
  }
}

void TPNGDialog::apres_commande() {
  Enable_win_item(100, booleen(selection_permise_));
  // These resolutions are worked out from the selection's frame, so they are offered while the
  // selection radio is checked.
  for (int id : {1004, 1005, 1006}) Enable_win_item(id, booleen(selection_->GetCheck()));
  Enable_win_item(1007, 0);
  const bool ajuster = ajuster_->GetCheck();
  for (int id : {1009, 1010, 1020, 1021, 1011}) Enable_win_item(id, booleen(ajuster));
  for (auto* e : {res_h_, res_v_})
    if (auto* pm = dynamic_cast<TNumEdit_plus_moins*>(e); pm && pm->un_plus_moins)
      pm->un_plus_moins->show(ajuster ? SW_SHOW : SW_HIDE);
}

void TPNGDialog::WMCOMMAND(TMessage& msg) {
  const auto id = std::int32_t(LOWORD(msg.WParam));
  TDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL) return;
  switch (id) {
    case 101:
      // The millimetre size describes the selection, so it goes away when the whole document is
      // chosen.
      montrer(hwindow, 2000, false);
      montrer(hwindow, 2001, false);
      break;
    case 1004: resolution(150); break;
    // The identifiers do not rise with the resolution: 1006 stands for 300 and 1005 for 600.
    case 1006: resolution(300); break;
    case 1005: resolution(600); break;
    case 1007: resolution(1200); break;
    case 1011: {
      const std::int32_t x = obtenu_x_->Get_num_value(), y = obtenu_y_->Get_num_value();
      // Gives the vertical resolution the proportions of the image: 800 by 600 pixels with a
      // horizontal value of 20 give 600 / 800 * 20 = 15. The percentage below then uses this new
      // value.
      if (x != 0) res_v_->Set_num_value(std::int32_t(pas_round(double(y) / x * res_h_->Get_num_value())), false, 0);
      // Five significant digits, then four decimals (1000 / 81 gives
      // 12.3460), with the process's separator.
      auto fixe = [](double v) { return FloatToStrF(v, ffFixed, 5, 4, CurrentFormatSettings()); };
      std::string ratio = "Ratio = " + fixe(y != 0 ? double(x) / y : 0.0);
      // Multiplied as doubles, since 99999 * 99999 does not fit in 32 bits. For 800 by 600 and
      // resolutions 20 and 15, the result is 300 / 480000 * 100 = 0.0625 %.
      if (double(x) * y != 0)
        ratio += " - " + fixe(double(res_h_->Get_num_value()) * res_v_->Get_num_value() / (double(x) * y) * 100) + " %";
      SetDlgItemTextA(hwindow, 1030, ratio.c_str());
      break;
    }
    default:
      break;
  }
  apres_commande();
}

void TPNGDialog::Ok() {
  // Must come first: it brings the controls into rec_png, from which the two settings are then
  // written.
  TDialog::Ok();
  RegWritePrivateProfileInt(kZoridDraw, "Export resolution horizontale", rec_png.int_resolution_horizontale);
  RegWritePrivateProfileInt(kZoridDraw, "Export resolution verticale", rec_png.int_resolution_vertical);
}

bool TPNGDialog::Canclose() {
  Kill_timer(kTimer);
  return TDialog::Canclose();
}

// ---- 6. Processing, GML -----------------------------------------------------------------------

TProcessingDialog::TProcessingDialog(TWinbase* owner, const std::string& nom)
    : TDialog(owner, "D_EXPORT_PROCESSING", 0) {
  new Tradiobutton(this, 1001, 0);
  new Tradiobutton(this, 1002, 0);
  new Tedit_de_saisie(this, 1003, sizeof rec_processing.pc_filename, 0);
  copier(rec_processing.pc_filename, sizeof rec_processing.pc_filename, nom);
  TransferBuffer = &rec_processing;
}

void TProcessingDialog::Ok() {
  // The base Ok fills rec_processing, so the two choices handed to the sketch writers are read
  // after it.
  TDialog::Ok();
  Processing_sous_forme_d_instructions = rec_processing.Un_traitement_sous_forme_d_instructions != 0;
  Processing_tableau_de_vecteurs = rec_processing.Un_tableau_de_vecteurs != 0;
}

TExport_graphity_Aime_elle::TExport_graphity_Aime_elle(TWinbase* owner, const std::string& nom)
    : TDialog(owner, "D_EXPORT_GML", 120) {
  // The four boxes come before the two texts, as in Trecord_export_gml, which is why 1003 and 1004
  // precede 1002.
  new Tcheckbox(this, 1000, 0);
  new Tcheckbox(this, 1001, 0);
  new Tcheckbox(this, 1003, 0);
  new Tcheckbox(this, 1004, 0);
  new Tedit_de_saisie(this, 1002, sizeof rec_gml.edit_rapport_d_echelle, 0);
  new Tedit_de_saisie(this, 1005, sizeof rec_gml.edit_gml_file_name, 0);
  copier(rec_gml.edit_gml_file_name, sizeof rec_gml.edit_gml_file_name, nom);
  TransferBuffer = &rec_gml;
}

void TExport_graphity_Aime_elle::Ok() {
  TDialog::Ok();
  // The four boxes do not exclude each other and the unit box starts
  // checked: a box checked beside it is the user's choice, so the later
  // boxes of the dialog come first.
  if (rec_gml.check_Avec_des_uniter_en_mm)
    Gml_echelle = gml_millimetre;
  else if (rec_gml.check_Avec_des_unites_en_twips)
    Gml_echelle = gml_twips;
  else if (rec_gml.check_Avec_ce_rapport_d_echelle)
    Gml_echelle = gml_ratio;
  else
    Gml_echelle = gml_normalise;
  // A percentage that is not a whole number keeps the field's default.
  Gml_pourcentage = StrToIntDef(rec_gml.edit_rapport_d_echelle, 100);
}

// ---- 7. nebula parameters ---------------------------------------------------------------------

TD_Dial_Transparency::TD_Dial_Transparency(TWinbase* owner, LongBool avec_fond)
    : TDialog(owner, "D_PARAM_NEBULOIDE", 1164) {
  Application_sans_fond = avec_fond;
  new Tcheckbox(this, 100, 0);
  for (int id : {300, 301, 302}) new Tradiobutton(this, id, 0);
  new TNumEdit(this, 400, 4, 1, 1000, 0);
  new TNumEdit(this, 401, 4, 1, 1000, 0);
  new TscrollBar(this, 200, 0);
  // 607 stands before 602, as in TIf_who_choose_Transparency; sorting the list by identifier would
  // cross the shape options during the transfer.
  for (int id : {600, 601, 607, 602, 605, 606}) new Tcheckbox(this, id, 0);
  new TNumEdit(this, 603, 2, 1, 99, 0);
  new Tcheckbox(this, 604, 0);
  new Tcheckbox(this, 1004, 0);
  new Tedit(this, 99, sizeof rec_transparency.static_indiquer_pourcentage, 0);
  // The colour buttons come after the transferred controls: their values lie at the end of the
  // record and are read through get_color.
  new Tcolor_back_button(this, 500, 0);
  new Tcolor_fade_button(this, 501, 0);
  for (int id : {555, 556, 700, 701}) Tstatic::create_identifiant(this, id);
  TransferBuffer = &rec_transparency;
}

// The callers use the result without testing it, so each identifier they pass must belong to a
// control created in the constructor as a Tcheckbox or a class derived from it. This holds for
// radios 301 and 302 too.
Tcheckbox* TD_Dial_Transparency::coche(std::int32_t id) const {
  for (int i = 0; childlist && i < childlist->Count(); ++i)
    if (auto* c = dynamic_cast<Tcheckbox*>(dynamic_cast<TWinbase*>(childlist->Items(i))); c && c->identifiant == id) return c;
  return nullptr;
}

// Takes the first scroll bar among the children, and the constructor creates a single one. At
// position 50 it writes "50%".
void TD_Dial_Transparency::pourcentage() {
  auto* barre = static_cast<TscrollBar*>(nullptr);
  for (int i = 0; childlist && i < childlist->Count() && !barre; ++i)
    barre = dynamic_cast<TscrollBar*>(dynamic_cast<TWinbase*>(childlist->Items(i)));
  if (barre) SetDlgItemTextA(hwindow, 99, (std::to_string(barre->GetPosition()) + "%").c_str());
}

void TD_Dial_Transparency::Setupwindow() {
  TDialog::Setupwindow();
  // Follows the transfer, so the text is made from the bar's actual position and replaces the one
  // kept in the record.
  pourcentage();
  // Decided once, since the switch keeps its value while the dialog is open; apres_commande does
  // not touch this button.
  if (!Application_sans_fond) montrer(hwindow, 500, false);
  Enable_win_item(555, Application_sans_fond ? -1 : 0);
  apres_commande();
}

void TD_Dial_Transparency::apres_commande() {
  const bool transparent = coche(100)->GetCheck();
  montrer(hwindow, 200, transparent);
  montrer(hwindow, 99, transparent);
  // Each size field is shown with its own radio; with 300 checked, neither is.
  montrer(hwindow, 400, coche(301)->GetCheck());
  montrer(hwindow, 401, coche(302)->GetCheck());
  for (int id : {602, 605, 606}) Enable_win_item(id, booleen(!transparent));
  // Both conditions are needed: box 602 can still be checked while transparency has it disabled,
  // and the leaf options must then stay out of reach.
  const bool feuille = !transparent && coche(602)->GetCheck();
  Enable_win_item(604, booleen(feuille));
  montrer(hwindow, 603, feuille);
  Enable_win_item(603, 0);  // shown, never editable
}

void TD_Dial_Transparency::WMCOMMAND(TMessage& msg) {
  const auto id = std::int32_t(LOWORD(msg.WParam));
  TDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL) return;
  auto decocher = [&](std::initializer_list<int> ids) {
    for (int i : ids) coche(i)->SetCheck(0);
  };
  // 602 and 607 clear each other, while 605 and 606 each clear the three other shape boxes. This
  // happens on unchecking as well as on checking.
  switch (id) {
    case 602: decocher({607}); break;
    case 607: decocher({602}); break;
    case 605: decocher({607, 602, 606}); break;
    case 606: decocher({607, 602, 605}); break;
    default: break;
  }
  // Runs after the boxes are cleared, so that the leaf fields 603 and 604 follow a 602 that was
  // just unchecked.
  apres_commande();
}

void TD_Dial_Transparency::WMHSCROLL(TMessage& msg) {
  // The base handler goes first, so that the position read afterwards is the new one.
  TDialog::WMHSCROLL(msg);
  pourcentage();
}

void TD_Dial_Transparency::WMSet_Painture_Control(TMessage& msg) {
  // The message carries the button's window handle in WParam and the colour in LParam. The colour
  // goes straight into the record because the buttons take theirs from it, and the repaint
  // requested at the end then shows it.
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == GetItemHandle(500))
    rec_transparency.background_color = COLORREF(msg.LParam);
  else if (bouton == GetItemHandle(501))
    rec_transparency.fade_color = COLORREF(msg.LParam);
  InvalidateRect(bouton, nullptr, FALSE);
}
