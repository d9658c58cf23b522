/*
 * Builds a film in which the drawing slides through a frame of fixed size. The command opens the
 * dialog, which fills the shared record; once OK has closed it, the frames are cut from a single
 * picture of the drawing, held together in memory and handed to the film writer. The number, size,
 * format and file name reach the record on OK, while the background colour is stored as soon as it
 * is chosen. The last file name is kept between runs through the registry functions.
 */
#include "view/u_exporter_scrolling.h"

#include <algorithm>  // max
#include <cctype>     // tolower

#include "foundation/u_file_select.h"    // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"         // the last film's name
#include "foundation/wutil_files.h"      // verifier_ext
#include "framework/num_edit.h"          // TNumEdit_plus_moins
#include "framework/wcontrol.h"          // Tedit, Tradiobutton
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/my_video.h"               // Ecrire_le_film, Annoncer_l_echec_du_film

Trec_scrolling rec_scrolling;
COLORREF couleur_du_fond_scrolling = 0xFFFFFF;

namespace {

constexpr std::int32_t kNomDuDialogue = 1783;  // "D_SCROLLING_PARAMETRE"
constexpr const char* kSection = "xfile";
constexpr const char* kCle = "Last avi filename";
constexpr std::int32_t kTempsParImage = 40;  // 25 frames a second

// The check state is passed as a Pascal LongBool, where true is -1 and not 1.
LongBool b(bool v) { return v ? -1 : 0; }

}  // namespace

// Indexes 0 to 4 take a fixed size; any other index takes the typed size, raised to at least 1 so
// that the later divisions by the width are defined.
void Taille_du_defilement(const Trec_scrolling& r, std::int32_t& w, std::int32_t& h) {
  static const std::int32_t kTailles[5][2] = {{320, 200}, {640, 400}, {800, 600}, {1024, 768}, {1280, 768}};
  if (r.resolution >= 0 && r.resolution < 5) {
    w = kTailles[r.resolution][0], h = kTailles[r.resolution][1];
  } else {
    w = std::max(1, r.largeur), h = std::max(1, r.hauteur);
  }
}

// The comparison ignores case but the name is returned as typed: "Film.AVI" stays as it is, "film"
// becomes "film.avi".
std::string Nom_du_film_defilant(const std::string& nom) {
  std::string bas = nom;
  for (char& c : bas) c = char(std::tolower(static_cast<unsigned char>(c)));
  return bas.size() >= 4 && bas.compare(bas.size() - 4, 4, ".avi") == 0 ? nom : nom + ".avi";
}

// An empty list means that no picture of the drawing could be had. Otherwise all frames exist at
// once, at 3 bytes a pixel: 250 frames of 320x200 take 48 million bytes.
std::vector<std::unique_ptr<TBitmap>> Images_du_defilement(tcol_plan& plan, HWND fenetre, const Trec_scrolling& r,
                                                           COLORREF fond) {
  std::vector<std::unique_ptr<TBitmap>> images;
  std::int32_t W = 0, H = 0;
  Taille_du_defilement(r, W, H);
  TPoint pixels{0, 0};
  bool averti = true;
  double zoom = 1.0;
  HBITMAP h = plan.get_bitmap_image(fenetre, zoom, fond, false, pixels, averti, true);
  if (h == nullptr) return images;
  TBitmap dessin;
  dessin.SetHandle(h);
  if (dessin.Width() <= 0 || dessin.Height() <= 0) return images;
  // The drawing as wide as the frame; its height in frame pixels.
  const std::int32_t hauteur = std::max<std::int32_t>(1, std::int32_t(std::int64_t(dessin.Height()) * W / dessin.Width()));
  const std::int32_t n = std::max(1, r.images);
  const TPixelFormat formats[] = {pf1bit, pf8bit, pf24bit};
  const TPixelFormat format = formats[std::max(0, std::min(2, r.format))];
  for (std::int32_t k = 0; k < n; ++k) {
    // Frame 1 shows the top, the last the bottom (n = 1: the top).
    const std::int32_t course = std::max(0, hauteur - H);
    // With a drawing of 1000x3000 and a frame of 640x400, hauteur is 1920 and course 1520; of 250
    // frames, the second starts at 1520 / 249 = 6 and the last at exactly 1520. A drawing shorter
    // than the frame has a course of 0 and does not move.
    const std::int32_t y = n > 1 ? std::int32_t(std::int64_t(k) * course / (n - 1)) : 0;
    auto image = std::make_unique<TBitmap>(W, H);
    image->SetPixelFormat(pf24bit);
    HDC d = CreateCompatibleDC(nullptr), s = CreateCompatibleDC(nullptr);
    HGDIOBJ a = SelectObject(d, image->Handle()), o = SelectObject(s, dessin.Handle());
    HBRUSH brosse = CreateSolidBrush(fond);
    RECT tout{0, 0, W, H};
    FillRect(d, &tout, brosse);
    DeleteObject(brosse);
    // The default stretch mode combines the dropped rows and columns with AND, which darkens a
    // reduced colour picture; this one simply drops them.
    SetStretchBltMode(d, COLORONCOLOR);
    // The source rows seen through the frame, in drawing pixels.
    const std::int32_t sy = std::int32_t(std::int64_t(y) * dessin.Width() / W);
    const std::int32_t sh = std::int32_t(std::int64_t(std::min(H, hauteur - y)) * dessin.Width() / W);
    // For the last frame of the 1000x3000 example, sy is 2375 and sh 625, which ends on row 3000.
    // Rows of the frame below a short drawing keep the background. sh can round down to 0 when the
    // drawing is much narrower than the frame, hence the minimum of 1.
    StretchBlt(d, 0, 0, W, std::min(H, hauteur - y), s, 0, sy, dessin.Width(), std::max(1, sh), SRCCOPY);
    // The bitmap has to leave the DC before its format is changed below, since GDI cannot delete
    // or reselect a bitmap that is still selected.
    SelectObject(d, a), SelectObject(s, o);
    DeleteDC(d), DeleteDC(s);
    if (format != pf24bit) {
      // The way down loses the colours and the way back keeps that loss, so the film writer gets
      // 24-bit frames whatever format was chosen.
      image->SetPixelFormat(format);
      image->SetPixelFormat(pf24bit);
    }
    images.push_back(std::move(image));
  }
  return images;
}

COLORREF Tcolor_fond_scrolling_button::get_color() { return couleur_du_fond_scrolling; }

TScrolling_exporter::TScrolling_exporter(TWinbase* owner) : ThelpDialog(owner, kNomDuDialogue, 1161) {
  // The ids carry the index: 100 + k is resolution k and 400 + k is format k. WMCOMMAND relies on
  // this to turn a click into a choice.
  images = new TNumEdit_plus_moins(this, 300, 4, 1, 9999, 0);
  for (int k = 0; k < 6; ++k) resolutions[k] = new Tradiobutton(this, 100 + k, 0);
  largeur = new TNumEdit_plus_moins(this, 200, 4, 1, 9999, 0);
  hauteur = new TNumEdit_plus_moins(this, 201, 4, 1, 9999, 0);
  for (int k = 0; k < 3; ++k) formats[k] = new Tradiobutton(this, 400 + k, 0);
  filename = new Tedit_de_saisie(this, 600, 1025, 0);
  couleur_du_fond = new Tcolor_fond_scrolling_button(this, 800, 0);
}

void TScrolling_exporter::WMSet_Painture_Control(TMessage& msg) {
  // WParam names the button the colour was chosen for; an answer for another window is ignored.
  if (couleur_du_fond == nullptr || HWND(msg.WParam) != couleur_du_fond->hwindow) return;
  couleur_du_fond_scrolling = COLORREF(msg.LParam) & 0xFFFFFF;
  couleur_du_fond->obtenu_avec_le_deplacement_de_la_molette = false;
  couleur_du_fond->Redraw(-1);
}

void TScrolling_exporter::Setupwindow() {
  ThelpDialog::Setupwindow();
  const Trec_scrolling& r = rec_scrolling;
  images->Set_num_value(r.images, false, 0);
  for (int k = 0; k < 6; ++k) resolutions[k]->SetCheck(b(k == r.resolution));
  largeur->Set_num_value(r.largeur, false, 0);
  hauteur->Set_num_value(r.hauteur, false, 0);
  for (int k = 0; k < 3; ++k) formats[k]->SetCheck(b(k == r.format));
  char dernier[1025] = {};
  RegGetPrivateProfileString(kSection, kCle, "", dernier, sizeof dernier);
  SetWindowTextA(filename->hwindow, dernier);
  // A command with id 0 matches no branch of WMCOMMAND and only reaches Mettre_a_jour, so the OK
  // button gets its state once the set-up is over.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TScrolling_exporter::Mettre_a_jour() {
  char t[1025] = {};
  GetWindowTextA(filename->hwindow, t, sizeof t);
  Enable_win_item(IDOK, b(t[0] != '\0'));
}

void TScrolling_exporter::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the dialog by now, so its controls are no longer touched.
  if (id == IDOK || id == IDCANCEL || hwindow == nullptr) return;
  if ((id >= 100 && id <= 105) || (id >= 400 && id <= 402)) {
    if (id < 400)
      for (int k = 0; k < 6; ++k) resolutions[k]->SetCheck(b(100 + k == id));
    else
      for (int k = 0; k < 3; ++k) formats[k]->SetCheck(b(400 + k == id));
  } else if (id == 500) {
    char tampon[kTailleNomEnregistrement] = {};
    GetWindowTextA(filename->hwindow, tampon, sizeof tampon);
    // The filter is a list of pairs separated by null characters. They are added as single chars
    // because a "\0" literal would append nothing.
    const std::string filtre =
        std::string("Fichiers vidéo *.avi") + '\0' + "*.avi" + '\0' + "Tous les fichiers *.*" + '\0' + "*.*" + '\0' + '\0';
    const std::string dossier = TDisque_window_base::Lecture_du_chemin("avi");
    if (Affiche_le_dialogue_d_enregistrement(hwindow, tampon, dossier.c_str(), filtre.c_str(), "avi",
                                              "Enregistrer un fichier d'animation Avi")) {
      SetWindowTextA(filename->hwindow, tampon);
      RegWritePrivateProfileString(kSection, kCle, tampon);
    }
  }
  Mettre_a_jour();
}

// A group with no button checked leaves the record's earlier choice. The name is stored as typed;
// the extension is added when the film is written.
void TScrolling_exporter::Ok() {
  Trec_scrolling& r = rec_scrolling;
  r.images = std::max(1, images->Get_num_value());
  for (int k = 0; k < 6; ++k)
    if (resolutions[k]->GetCheck()) r.resolution = k;
  r.largeur = largeur->Get_num_value();
  r.hauteur = hauteur->Get_num_value();
  for (int k = 0; k < 3; ++k)
    if (formats[k]->GetCheck()) r.format = k;
  char t[1025] = {};
  GetWindowTextA(filename->hwindow, t, sizeof t);
  r.fichier = t;
  RegWritePrivateProfileString(kSection, kCle, t);
}

void Exporter_Scrolling_as_a_video(TDisque_window& fenetre) {
  if (fenetre.wmsg.col_dessin == nullptr) return;
  {
    // The inner block destroys the dialog before the long work starts; the settings outlive it in
    // rec_scrolling.
    TScrolling_exporter d(&fenetre);
    if (d.Execdialog(fenetre.hwindow) != IDOK) return;
  }
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const auto images = Images_du_defilement(*fenetre.wmsg.col_dessin, fenetre.hwindow, rec_scrolling,
                                           couleur_du_fond_scrolling);
  bool trop_grand = false;
  const bool ok = Ecrire_le_film(Nom_du_film_defilant(rec_scrolling.fichier), images, kTempsParImage,
                                 fenetre.hwindow, trop_grand);
  SetCursor(avant);
  if (!ok) Annoncer_l_echec_du_film(fenetre.hwindow, trop_grand);
}
