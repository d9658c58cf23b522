// The blur-sequence dialog and its AVI video.
#include "bitmap/flou_dialogue.h"

#include <string>

#include "bitmap/flou_gaussien.h"        // Appliquer_flou_gaussien
#include "bitmap/forme_bitmap.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_two_trans.h"          // Affiche_une_ligne_de_progression
#include "framework/associations.h"  // Ouvrir_avec_de_multiple_programme
#include "foundation/interpolation.h"    // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_file_select.h"    // the save and font dialogs
#include "foundation/uregedit.h"         // the remembered folders
#include "foundation/wutil_files.h"      // verifier_ext
#include "framework/help_pages.h"        // setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"       // MessageBox
#include "framework/num_edit.h"          // TNumEdit_plus_moins
#include "framework/wcontrol.h"          // Tcheckbox, Tradiobutton, Tedit, TscrollBar
#include "model/calque.h"                // TCalque
#include "platform/codecs/avi_writer.h"  // TAviWriter
#include "platform/system/process.h"     // start_program
#include "platform/vcl/graphics.h"       // TBitmap, TCanvas
#include "platform/vcl/sysutils.h"       // ExtractFilePath
#include "platform/win/controls.h"       // SB_THUMBPOSITION
#include "platform/win/win.h"            // SetWindowPos, SetCursor
#include "bitmap/curseur_au_dessin.h"      // the drawing window's cursor switch
#include "model/guides_services.h"             // rafraichir_la_fenetre_principale
#include "framework/wmain_services.h"             // Invalidate_les_panneaux

// Builds a series of frames by blurring the selected bitmap shape in place, pass after pass, and
// keeping a copy after each pass. Generer_un_nombre_d_image fills list_d_image; the scroll bar
// then copies one of those frames back into the shape, so the drawing itself serves as the
// preview. Saving walks the same list in the chosen order, hands frames to a TAviWriter and keeps
// them alive in copies_ until it has written. The two colours below are globals shared by the
// colour buttons, the font dialog and the text drawing, so they outlive a dialog. Frames must be
// generated before browsing or saving has anything to show.
std::uint32_t couleur_du_texte_flou = 0x00FF0000;
std::uint32_t couleur_d_arrivee_flou = 0x00FFFFFF;

namespace {

// These numbers tie the control objects, the GetDlgItem calls and the cases of WMCOMMAND together,
// so a change here has to match the dialog's controls. Tcolor_flou_button also picks its colour by
// kCouleur1 and kCouleur2.
constexpr std::int32_t kScroll = 100, kStaticImage = 200, kStaticNombre = 201, kNombre = 1001, kPlusDOptions = 1101,
                       kTexte = 1005, kSaufPremiere = 1009, kInverse = 1004, kVaEtVient = 1201,
                       kVersUneAutreCouleur = 1000, kHls = 1012, kCouleur1 = 1008, kCouleur2 = 1011,
                       kEditTexte = 1006, kImagesParSeconde = 1010, kLargeur = 1017, kHauteur = 1018, kR320 = 1013,
                       kR324 = 1111, kR640 = 1015, kAutre = 1016, kTelleQuelle = 1019, kApercu = 1200, kGo = 1002,
                       kEnregistrer = 1100, kExplorer = 1003, kTypographie = 1007;
constexpr std::uint16_t kSauvegardeInvalide = 8347;


// Switches the drawing window's cursor flag off for the time of the repaint and then puts back the
// value it had, not simply true. A null flag pointer is accepted and the repaint still takes
// place.
void repeindre_sans_curseur() {
  bool* drapeau = curseur_au_dessin();
  const bool avant = drapeau && *drapeau;
  if (drapeau) *drapeau = false;
  rafraichir_la_fenetre_principale();
  if (drapeau) *drapeau = avant;
}

// An absent value comes back as the empty default, so callers get the same result for a folder
// never stored and for one that could not be read as text.
std::string lire_le_chemin(const char* cle) {
  char v[1025] = {};
  try {
    RegGetPrivateProfileString("Zizire N°15", cle, "", v, sizeof v);
  } catch (const ERegistryException&) {
    return {};  // a value of another type than a text: no path kept
  }
  return v;
}

// A failure is reported and swallowed here, because the folder is only a convenience: the save
// that called this goes on to its end.
void ecrire_le_chemin(const char* cle, const std::string& dossier) {
  try {
    RegWritePrivateProfileString("Zizire N°15", cle, dossier.c_str());
  } catch (...) {
    Signaler_l_echec("Enregistrement du dossier « " + dossier + " » dans les réglages");
  }
}

}  // namespace

// The colour is read from the globals at each call, so changing a global and redrawing the button
// is enough to update it. A button with another identifier gets 0, black.
COLORREF Tcolor_flou_button::get_color() {
  if (identifiant == kCouleur1) return couleur_du_texte_flou;
  if (identifiant == kCouleur2) return couleur_d_arrivee_flou;
  return 0;
}

// Creates the control objects and the font defaults only. Values that need the dialog's window,
// such as the frame count and the sizes, are set later in Setupwindow.
TFlou_gaussien_Dialog::TFlou_gaussien_Dialog(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 1777, 1138), col_plan(calque) {
  scoll_bar = new TscrollBar(this, kScroll, 0);
  edit_nombre_d_image = new TNumEdit_plus_moins(this, kNombre, 3, 1, 999, 0);
  check_afficher_plus_d_option = new Tcheckbox(this, kPlusDOptions, 0);
  check_un_text_sur_image = new Tcheckbox(this, kTexte, 0);
  check_sauf_premiere_image = new Tcheckbox(this, kSaufPremiere, 0);
  check_affichier_lavi_en_ordre_inverse = new Tcheckbox(this, kInverse, 0);
  check_affichier_lavi_en_boucle_va_et_vient = new Tcheckbox(this, kVaEtVient, 0);
  check_afficher_une_transition_couleur_text = new Tcheckbox(this, kVersUneAutreCouleur, 0);
  check_afficher_une_transition_couleur_text_en_hls = new Tcheckbox(this, kHls, 0);
  color1 = new Tcolor_flou_button(this, kCouleur1, 6036);
  color2 = new Tcolor_flou_button(this, kCouleur2, 6036);
  edition_du_texte = new Tedit_de_saisie(this, kEditTexte, 101, 0);
  edit_nom_nombre_dimage_en_avi = new TNumEdit_plus_moins(this, kImagesParSeconde, 3, 1, 120, 0);
  edit_num_resolution_horizontale = new TNumEdit_plus_moins(this, kLargeur, 4, 1, 9999, 0);
  edit_num_resolution_vertical = new TNumEdit_plus_moins(this, kHauteur, 4, 1, 9999, 0);
  bool_afficher_un_fichier_avec_une_resolution_de_320_x_200 = new Tradiobutton(this, kR320, 0);
  bool_afficher_un_fichier_avec_une_resolution_de_324_x_215 = new Tradiobutton(this, kR324, 0);
  bool_afficher_un_fichier_avec_une_resolution_de_640_x_400 = new Tradiobutton(this, kR640, 0);
  bool_afficher_un_fichier_avec_une_autre_resolution = new Tradiobutton(this, kAutre, 0);
  bool_afficher_un_fichier_avec_une_telle_quelle = new Tradiobutton(this, kTelleQuelle, 0);
  initialisation_De_la_police_de_caractere();
  bool_enable_show_directory = false;
}

// Defined here and not in the header because the unique_ptr members need the complete TBitmap and
// TAviWriter types to delete them, and the header only declares these.
TFlou_gaussien_Dialog::~TFlou_gaussien_Dialog() = default;

// Gives null when there is no layer, no selection or a last selected shape that is not a bitmap;
// callers test for it. The selection is looked up at each call and not kept, so no stale shape
// pointer is held between two messages.
Tforme_TBitMap* TFlou_gaussien_Dialog::derniere_image() const {
  return col_plan ? dynamic_cast<Tforme_TBitMap*>(col_plan->last_selection()) : nullptr;
}

void TFlou_gaussien_Dialog::initialisation_De_la_police_de_caractere() {
  Result_font_name = "arial";
  Result_font_size = 24;
  // The text colour comes from the global, so a colour chosen in an earlier dialog is taken up
  // again, while name, size and styles start afresh.
  Result_color = couleur_du_texte_flou;
  Result_type_bold = result_typographie_italic = result_typographie_sousligner = result_typographie_strikeout = false;
}

void TFlou_gaussien_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The fingerprint has to be taken before the frames are generated, since generating blurs the
  // shape's own pixels. Taken later, it would make the comparison at the close start from a
  // blurred picture.
  if (Tforme_TBitMap* s = derniere_image()) empreinte_a_l_ouverture_ = s->Empreinte_des_pixels();
  Calibrer_le_dialogue_plus_d_option();
  // Six passes give seven frames, the starting picture included; the number box is then set to the
  // same 6 so that it agrees with the list.
  Generer_un_nombre_d_image(6);
  edit_nombre_d_image->Set_num_value(6, false, 0);
  Affecter_le_style_de_typo_au_static_de_visualisation();
  edit_nom_nombre_dimage_en_avi->Set_num_value(25, false, 0);
  if (Tforme_TBitMap* s = derniere_image()) {
    TFastBitmap2 f;
    f.Copy(s->BitMap.get());
    edit_num_resolution_horizontale->Set_num_value(f.W, false, 0);
    edit_num_resolution_vertical->Set_num_value(f.H, false, 0);
  }
  Set_bouton_radio(bool_afficher_un_fichier_avec_une_telle_quelle);
  // Identifier 0 matches no case in WMCOMMAND, so this message runs only the default branch and
  // the code after the switch, which gives the dependent controls their first enabled or hidden
  // state.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TFlou_gaussien_Dialog::Calibrer_le_dialogue_plus_d_option() {
  if (hwindow == nullptr) return;
  RECT r{};
  GetWindowRect(hwindow, &r);
  // The height follows two boxes, the first one ruling: without more options it is 115 even if the
  // text box is ticked; with more options alone it is 172; with both it is 374. Width and position
  // stay as they are.
  const int hauteur = !check_afficher_plus_d_option->GetCheck() ? 115 : !check_un_text_sur_image->GetCheck() ? 172 : 374;
  SetWindowPos(hwindow, nullptr, 0, 0, r.right - r.left, hauteur, SWP_NOMOVE | SWP_NOZORDER);
}

// The preview is plain text such as "arial 24"; the chosen font is not applied to the control.
void TFlou_gaussien_Dialog::Affecter_le_style_de_typo_au_static_de_visualisation() {
  if (hwindow) SetWindowTextA(GetDlgItem(hwindow, kApercu), (Result_font_name + " " + std::to_string(Result_font_size)).c_str());
}

void TFlou_gaussien_Dialog::Afficher_le_dialogue_des_typographies() {
  Result_color = couleur_du_texte_flou;
  // The buffer is zeroed and one byte is held back because std::string::copy writes no terminator.
  // A name longer than 31 characters is cut.
  char nom[32] = {};
  Result_font_name.copy(nom, sizeof nom - 1);
  COLORREF couleur = Result_color;
  if (!Affiche_le_dialogue_des_jeux_de_caracteres(hwindow, nom, Result_font_size, couleur, Result_type_bold,
                                                  result_typographie_italic, result_typographie_sousligner,
                                                  result_typographie_strikeout))
    return;
  // Name and colour travel through local variables, so a cancelled dialog leaves them untouched.
  // Once accepted, the colour also goes to the global, from which color1 and the text drawing read
  // it.
  Result_font_name = nom;
  Result_color = couleur;
  Affecter_le_style_de_typo_au_static_de_visualisation();
  couleur_du_texte_flou = Result_color;
  color1->Redraw(-1);
}

void TFlou_gaussien_Dialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND emetteur = HWND(msg.WParam);
  // Only the low 24 bits, the three colour components, are kept.
  const std::uint32_t couleur = std::uint32_t(msg.LParam) & 0xFFFFFF;
  // The null test matters: a button whose window does not exist yet has a null handle too, and a
  // message without a sender would otherwise match it.
  if (emetteur != nullptr && emetteur == color1->hwindow) {
    couleur_du_texte_flou = couleur;
    Result_color = couleur;
  } else if (emetteur != nullptr && emetteur == color2->hwindow) {
    couleur_d_arrivee_flou = couleur;
  }
}

void TFlou_gaussien_Dialog::Set_window_text() {
  if (hwindow == nullptr) return;
  std::int32_t minimum = 0, maximum = 0;
  scoll_bar->GetRange(minimum, maximum);
  SetWindowTextA(GetDlgItem(hwindow, kStaticImage), std::to_string(scoll_bar->GetPosition()).c_str());
  SetWindowTextA(GetDlgItem(hwindow, kStaticNombre), std::to_string(maximum).c_str());
}

// Draws the optional text on the shape, then stores a copy of the result as the next frame. The
// text goes into the shape's own bitmap, so later passes blur it with the picture and each new
// text lands on top of the softened earlier ones. Without a bitmap shape no frame is added.
void TFlou_gaussien_Dialog::Creer_une_image_et_l_ajouter(bool premiere, std::int32_t e, std::int32_t n) {
  Tforme_TBitMap* s = derniere_image();
  if (s == nullptr) return;
  if (check_un_text_sur_image->GetCheck() && (!check_sauf_premiere_image->GetCheck() || !premiere)) {
    // Holds at most 127 characters; the zeroed buffer leaves an empty text when the edit control
    // has no window.
    char texte[128] = {};
    if (edition_du_texte->hwindow) GetWindowTextA(edition_du_texte->hwindow, texte, sizeof texte);
    COLORREF couleur = couleur_du_texte_flou;
    // The step e out of n sets how far the colour has moved from the first to the second one; the
    // HLS box only chooses the colour space of that path.
    if (check_afficher_une_transition_couleur_text->GetCheck())
      couleur = check_afficher_une_transition_couleur_text_en_hls->GetCheck()
                    ? IN_Between_longint_HLS(couleur_du_texte_flou, couleur_d_arrivee_flou, e, n)
                    : IN_Between_longint_RGB(couleur_du_texte_flou, couleur_d_arrivee_flou, e, n);
    TCanvas* c = s->BitMap->Canvas();
    TFont* f = c->Font();
    f->SetName(Result_font_name);
    f->SetHeight(Result_font_size);
    f->SetStyle((Result_type_bold ? fsBold : 0) | (result_typographie_italic ? fsItalic : 0) |
                (result_typographie_sousligner ? fsUnderline : 0) |
                (result_typographie_strikeout ? fsStrikeOut : 0));
    f->SetColor(TColor(couleur));
    // A clear brush draws the letters alone; a solid one would fill a rectangle behind them and
    // hide the picture.
    c->Brush()->SetStyle(bsClear);
    TFastBitmap2 dim;
    dim.Copy(s->BitMap.get());
    // Measured after the font is set, since the extents depend on it. A text 200 wide on a picture
    // 640 wide starts at x = 220; one 160 wide on a picture of 100 starts at -30 and is cut on
    // both sides.
    const int x = (dim.W - c->TextWidth(texte)) / 2, y = (dim.H - c->TextHeight(texte)) / 2;
    c->TextOut(x, y, texte);
  }
  // The frame needs a bitmap of its own because the next pass overwrites the shape's pixels.
  auto image = std::make_unique<TBitmap>();
  image->Assign(s->BitMap.get());
  list_d_image.push_back(std::move(image));
  repeindre_sans_curseur();
}

// Replaces the whole list with n + 1 frames: frame 0 before any blur, then one after each pass.
// Each pass blurs the result of the one before, so the effect adds up: passes of radius 8 widen
// with the square root of their number, four of them acting about like one of radius 16.
void TFlou_gaussien_Dialog::Generer_un_nombre_d_image(std::int32_t n) {
  list_d_image.clear();
  if (Tforme_TBitMap* s = derniere_image()) {
    Creer_une_image_et_l_ajouter(true, 0, n);
    for (std::int32_t e = 1; e <= n; ++e) {
      // The loop handles no messages, so the dialog is repainted by hand here to show the
      // progress.
      if (hwindow) UpdateWindow(hwindow);
      Invalidate_les_panneaux();
      const std::int32_t p = rnd(e * 100.0 / n);
      Show_horloge_curseur(p);
      scoll_bar->SetRange(0, n);
      scoll_bar->SetPosition(e);
      Set_window_text();
      Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
      std::int32_t coeurs = 0;
      Appliquer_flou_gaussien(false, e, n, s->BitMap.get(), 8, coeurs);
      Creer_une_image_et_l_ajouter(false, e, n);
    }
  }
  Set_window_text();
  scoll_bar->SetRange(0, n);
  scoll_bar->SetPosition(1);
  // Posted and not sent, so WMHSCROLL handles them once the present message is finished; it then
  // puts frame 1 into the shape in place of the last, most blurred one.
  if (hwindow && scoll_bar->hwindow) {
    PostMessageA(hwindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), LPARAM(scoll_bar->hwindow));
    PostMessageA(hwindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 1), LPARAM(scoll_bar->hwindow));
  }
}

// The base class comes first because it moves the bar; the position read afterwards is the frame
// index. A position outside the list, for instance when it is empty, leaves the picture alone.
void TFlou_gaussien_Dialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  Set_window_text();
  const std::int32_t k = scoll_bar->GetPosition();
  if (k >= 0 && k < std::int32_t(list_d_image.size())) {
    if (Tforme_TBitMap* s = derniere_image()) s->BitMap->Assign(list_d_image[std::size_t(k)].get());
    repeindre_sans_curseur();
  }
}

// Has to run before Generer_un_nombre_d_image, which empties the list. Without it a new series
// would start from whichever frame was last shown and blur it further.
void TFlou_gaussien_Dialog::Repartir_de_la_premiere_image() {
  Tforme_TBitMap* s = derniere_image();
  if (!list_d_image.empty() && s) s->BitMap->Assign(list_d_image[0].get());
}

void TFlou_gaussien_Dialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  auto bouton = [this](int id) { return hwindow ? GetDlgItem(hwindow, id) : nullptr; };
  // The whole WParam is compared, notification code included. A button click has code 0 and so
  // equals the bare identifier, while edit notifications carry a code in the high word and fall to
  // the default branch.
  switch (msg.WParam) {
    case kGo: {
      // The buttons that start or depend on a generation stay hidden until the new frames are
      // complete.
      for (int id : {kIdBoutonAide, kTypographie, kEnregistrer, kGo}) ShowWindow(bouton(id), SW_HIDE);
      Repartir_de_la_premiere_image();
      Generer_un_nombre_d_image(edit_nombre_d_image->Get_num_value());
      for (int id : {kGo, kEnregistrer, kTypographie, kIdBoutonAide}) ShowWindow(bouton(id), SW_SHOW);
      break;
    }
    case kExplorer:
      // The folder as one argument: a folder whose name holds a blank is
      // opened, not the part before the blank.
      if (HANDLE h = platform::start_program(nullptr, "explorer.exe", {my_pah_of_avi})) CloseHandle(h);
      break;
    case kTexte:
    case kPlusDOptions:
      Calibrer_le_dialogue_plus_d_option();
      break;
    case kTypographie:
      Afficher_le_dialogue_des_typographies();
      break;
    case kEnregistrer:
      Enregistrer_la_sequence_avi();
      break;
    case IDOK:
    case IDCANCEL:
      // The picture keeps the frame last shown (the dialog restores nothing):
      // a drawing kept with its pictures on the disk must name a file that
      // holds these pixels, not the ones before the blur.
      if (Tforme_TBitMap* s = derniere_image(); s && s->Empreinte_des_pixels() != empreinte_a_l_ouverture_)
        s->Image_changee();
      break;
    default:
      break;
  }
  // The base class may have closed the window while handling OK or Cancel; the control updates
  // below need it. They run after every other command, so each tick of a box is reflected at once.
  if (hwindow == nullptr) return;
  EnableWindow(bouton(kExplorer), bool_enable_show_directory);
  EnableWindow(bouton(kVaEtVient), check_affichier_lavi_en_ordre_inverse->GetCheck());
  ShowWindow(bouton(kCouleur2), check_afficher_une_transition_couleur_text->GetCheck() ? SW_SHOW : SW_HIDE);
  EnableWindow(bouton(kHls), check_afficher_une_transition_couleur_text->GetCheck());
}

// With three frames the order is 0 1 2, or 2 1 0 when reversed, or 2 1 0 0 1 2 with
// back-and-forth, frame 0 then being shown twice in a row. The back-and-forth box counts only
// together with the reverse one.
std::vector<std::int32_t> TFlou_gaussien_Dialog::Ordre_des_images() const {
  const std::int32_t c = std::int32_t(list_d_image.size());
  std::vector<std::int32_t> ordre;
  if (check_affichier_lavi_en_ordre_inverse->GetCheck()) {
    for (std::int32_t k = c - 1; k >= 0; --k) ordre.push_back(k);
    if (check_affichier_lavi_en_boucle_va_et_vient->GetCheck())
      for (std::int32_t k = 0; k < c; ++k) ordre.push_back(k);
  } else {
    for (std::int32_t k = 0; k < c; ++k) ordre.push_back(k);
  }
  return ordre;
}

// Asks for a file name, feeds the frames to a new writer, writes the file and opens it when that
// succeeded. Cancelling the file dialog returns before anything has changed; the later exit
// without a shape has to restore the cursor and the button itself.
void TFlou_gaussien_Dialog::Enregistrer_la_sequence_avi() {
  char nom[kTailleNomEnregistrement + 1] = {};
  const std::string dossier = lire_le_chemin("avi");
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier.c_str(),
                                            "AVi Files *.avi\0*.avi\0All Files *.*\0*.*\0\0", "avi", nullptr))
    return;
  HWND bouton = hwindow ? GetDlgItem(hwindow, kEnregistrer) : nullptr;
  ShowWindow(bouton, SW_HIDE);
  HCURSOR avant = setcursor_wait();
  Tforme_TBitMap* s = derniere_image();
  if (s == nullptr) {
    SetCursor(avant);
    ShowWindow(bouton, SW_SHOW);
    return;
  }
  std::string fichier = nom;
  verifier_ext(fichier, ".avi");
  avi_ = std::make_unique<TAviWriter>();
  avi_->FileName = fichier;
  TFastBitmap2 dim;
  dim.Copy(s->BitMap.get());
  // The size must be settled before the loop, because Ajouter_cette_image_al_lavi reads it from
  // the writer to scale each frame. With none of the four size buttons ticked, the shape's own
  // size is used.
  if (bool_afficher_un_fichier_avec_une_resolution_de_320_x_200->GetCheck()) {
    avi_->Width = 320, avi_->Height = 200;
  } else if (bool_afficher_un_fichier_avec_une_resolution_de_640_x_400->GetCheck()) {
    avi_->Width = 640, avi_->Height = 400;
  } else if (bool_afficher_un_fichier_avec_une_resolution_de_324_x_215->GetCheck()) {
    avi_->Width = 324, avi_->Height = 215;
  } else if (bool_afficher_un_fichier_avec_une_autre_resolution->GetCheck()) {
    avi_->Width = edit_num_resolution_horizontale->Get_num_value();
    avi_->Height = edit_num_resolution_vertical->Get_num_value();
  } else {
    avi_->Width = dim.W, avi_->Height = dim.H;
  }
  avi_->FrameTime = edit_nom_nombre_dimage_en_avi->Get_num_value();
  // Kept because the loop moves the bar along with the frames; it is put back after the writing.
  const std::int32_t position = scoll_bar->GetPosition();
  const std::int32_t c = std::int32_t(list_d_image.size());
  const std::vector<std::int32_t> ordre = Ordre_des_images();
  std::int32_t j = 0;
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    // The back-and-forth pass starts its count again.
    if (i == std::size_t(c)) j = 0;
    if (hwindow) UpdateWindow(hwindow);
    Invalidate_les_panneaux();
    scoll_bar->SetPosition(ordre[i]);
    // With a single frame c - 1 would be a division by zero. With seven frames, j = 3 gives 50 and
    // j = 6 gives 100.
    if (c >= 2) {
      const std::int32_t p = rnd(j * 100.0 / (c - 1));
      Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
    }
    Ajouter_cette_image_al_lavi(ordre[i]);
    ++j;
  }
  SetCursor(avant);
  avant = setcursor_wait();
  bool echec = false;
  try {
    // A failure can arrive through the flag or as an exception; both end in the same flag, so the
    // message box below covers the two cases and the file is opened in neither.
    avi_->Write(hwindow, echec);
  } catch (...) {
    // Said as a failed save, not offered as a written file.
    Signaler_l_echec("Écriture de la vidéo");
    echec = true;
  }
  SetCursor(avant);
  if (echec)
    MessageBox(hwindow, kSauvegardeInvalide, MB_ICONERROR);
  else
    Ouvrir_avec_de_multiple_programme(hwindow, ".avi", fichier, -1, -1);
  scoll_bar->SetPosition(position);
  // The writer goes before the bitmaps: its list holds bare pointers to those in copies_, which
  // must not be freed while it may still use them.
  avi_.reset();
  copies_.clear();
  ShowWindow(bouton, SW_SHOW);
  my_pah_of_avi = ExtractFilePath(fichier);
  ecrire_le_chemin("avi", my_pah_of_avi);
  // Takes effect when control returns to WMCOMMAND, whose closing lines enable the folder button
  // from this flag.
  bool_enable_show_directory = true;
}

// Hands frame k to the writer, unchanged or scaled, and shows the unscaled frame in the drawing.
// An index outside the list or an absent writer is ignored.
void TFlou_gaussien_Dialog::Ajouter_cette_image_al_lavi(std::int32_t k) {
  if (k < 0 || k >= std::int32_t(list_d_image.size()) || !avi_) return;
  image_f_ = std::make_unique<TBitmap>();
  image_f_->Assign(list_d_image[std::size_t(k)].get());
  const std::int32_t w = avi_->Width, h = avi_->Height;
  if (bool_afficher_un_fichier_avec_une_telle_quelle->GetCheck()) {
    // The frame itself goes to the writer; the shape gets its own copy.
    copies_.push_back(std::make_unique<TBitmap>());
    copies_.back()->Assign(image_f_.get());
    avi_->Bitmaps.Add(copies_.back().get());
  } else {
    Ajuster_image_selon_le_choix_des_boutons_radio(w, h);
  }
  if (Tforme_TBitMap* s = derniere_image()) {
    s->BitMap->Assign(image_f_.get());
    repeindre_sans_curseur();
  }
}

// Scales image_f_ by taking one source pixel for each target pixel, without mixing neighbours.
// Width and height are scaled separately, so proportions change when the two sizes differ in
// shape: going from 640 x 480 to 320 x 200, target (100, 100) reads source (200, 240). A size of
// zero or less adds no frame.
void TFlou_gaussien_Dialog::Ajuster_image_selon_le_choix_des_boutons_radio(std::int32_t largeur, std::int32_t hauteur) {
  if (!image_f_ || !avi_ || largeur <= 0 || hauteur <= 0) return;
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(largeur, hauteur);
  TFastBitmap2 source, cible;
  source.Copy(image_f_.get());
  cible.Copy(b.get());
  for (std::int32_t i = 0; i < largeur; ++i)
    for (std::int32_t j = 0; j < hauteur; ++j) {
      // A position at the source's width or height (a more than double
      // enlargement) takes the last column or row.
      const std::int32_t x = std::min(rnd(double(i) / largeur * source.W), source.W - 1);
      const std::int32_t y = std::min(rnd(double(j) / hauteur * source.H), source.H - 1);
      cible.SetPixel(i, j, source.GetPixel(x, y));
    }
  // The writer receives the bare pointer and copies_ takes the ownership. Moving the unique_ptr,
  // or a later growth of the vector, does not move the bitmap, so the pointer stays valid.
  avi_->Bitmaps.Add(b.get());
  copies_.push_back(std::move(b));
}
