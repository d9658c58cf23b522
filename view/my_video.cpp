/*
 * Computes a short film from a drawing and plays, saves and reports on it through a modal dialog.
 * For each frame the layers' relief, light and shadow angles are stepped, the whole drawing is
 * rendered to a 24-bit bitmap and one transition is painted over it. The finished frames sit in
 * the dialog's list, which its timer loops through on screen and the AVI writer reads when the
 * user saves. While frames are computed or written, the same progress disc is repainted
 * synchronously, because the work runs on the window's own thread. The frames must therefore be
 * computed before a film can be written.
 */
#include "view/my_video.h"

#include <algorithm>  // min
#include <cmath>      // cos, lround
#include <cstdlib>    // abs
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/u_file_select.h"      // Affiche_le_dialogue_d_enregistrement
#include "foundation/wutil_files.h"        // file_existe, Dossier_des_documents
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "framework/message_box.h"     // MessageBox
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "framework/wcontrol.h"        // Tcheckbox, Tradiobutton
#include "model/calque.h"
#include "model/wformes.h"  // TForme, TDT_relief
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // Rec_Taille_doc_partage
#include "platform/codecs/avi_writer.h"    // TAviWriter
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/paths.h"     // data_dir
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/ecriture_d_un_export.h"  // Ecrire_en_signalant_l_echec

namespace {

constexpr std::int32_t kNomDuDialogue = 1669;  // "DIALVIDEO"
constexpr std::uint16_t kRemplacer = 8199;  // "Le fichier \"%s\" existe déjà!..."
constexpr std::int32_t kSauvegardeInvalide = 8347;
constexpr const char* kFilmTropGrand =
    "Cette vidéo dépasse 4 Go, la taille d'un fichier Avi non compressé : réduisez le nombre d'images ou leur taille.";

// True is -1, with all bits set, the form passed to the radio buttons' SetCheck.
LongBool b(bool v) { return v ? -1 : 0; }

// Each pixel of row y, columns x0..x1, through f(hue, lightness, saturation).
template <class F>
void ligne_hls(TFastBitmap2& a, std::int32_t y, std::int32_t x0, std::int32_t x1, COLORREF fond, bool sauf_fond,
               F f) {
  // Both ends are included, so callers pass W - 1 for a full row, or 1 and W - 2 to leave the
  // outer columns alone.
  for (std::int32_t x = x0; x <= x1; ++x) {
    const COLORREF c = a.GetPixel(x, y);
    // The match is exact: a pixel one step away from the background colour, such as an antialiased
    // edge, is still recoloured.
    if (sauf_fond && c == fond) continue;
    double H = 0, L = 0, S = 0;
    tcolorref_to_hls(c, H, L, S);
    f(H, L, S);
    COLORREF n = 0;
    hls_to_tcolorref(H, L, S, n);
    a.SetPixel(x, y, n & 0xFFFFFF);
  }
}

}  // namespace

// Frames count from 1, so i == n is the last one and the effects reach their end value there. A
// null image, n of zero or less, and transition 608 count as success with nothing painted.
bool Appliquer_la_transition(TBitmap* image, std::int32_t t, std::int32_t i, std::int32_t n) {
  if (image == nullptr || n <= 0 || t == kAucuneTransition) return true;
  TFastBitmap2 a;
  a.Copy(image);
  const std::int32_t W = a.W, H = a.H;
  if (W <= 0 || H <= 0) return true;
  // The row the sweep is centred on, multiplied in 64 bits before dividing. With H = 400 and n =
  // 25, frame 5 gives row 80 and frame 25 gives row 400, just below the image, so each band needs
  // its own row test.
  const std::int32_t y0 = std::int32_t(std::int64_t(i) * H / n);
  // Read before any painting, since a band could cover this pixel and change the colour the
  // "sauf_fond" transitions compare against.
  const COLORREF fond = a.GetPixel(2, 2);
  switch (t) {
    // A solid bar up to 21 rows high; as a COLORREF, 0xFF0000 is pure blue.
    case kBalayageVertical:
      for (std::int32_t y = y0 - 10; y <= y0 + 10; ++y)
        if (y >= 0 && y < H)
          for (std::int32_t x = 0; x < W; ++x) a.SetPixel(x, y, 0xFF0000);
      break;
    case kBalayageAttenuation: {
      // A double, so that the division below is not an integer one. Lightness is replaced, not
      // scaled: 1.0 (white) on the centre row, (21 - 7) / 21 / 2 + 0.5 = 0.83 seven rows away, and
      // 0.5 at the rim, where the pixel keeps only its hue and saturation.
      const double h = 21;
      for (std::int32_t k = -21; k <= 21; ++k) {
        const std::int32_t y = y0 + k;
        if (y > 0 && y < H)
          ligne_hls(a, y, 1, W - 1, fond, false, [&](double&, double& L, double&) { L = (h - std::abs(k)) / h / 2 + 0.5; });
      }
      break;
    }
    case kBalayageAttenuationSaufFond:
      // A wider band with a cosine profile: lightness 1.0 at k = 0, 0.75 at k = 40 (cosine of 60
      // degrees) and 0.5 at k = 60. Background pixels are skipped, so only the drawing lights up.
      for (std::int32_t k = -60; k <= 60; ++k) {
        const std::int32_t y = y0 + k;
        if (y > 0 && y < H - 1)
          ligne_hls(a, y, 1, W - 2, fond, true,
                    [&](double&, double& L, double&) { L = std::fabs(std::cos(std::numbers::pi * k / 120)) / 2 + 0.5; });
      }
      break;
    case kBalayageDecalageTeinte: {
      for (std::int32_t k = -10; k <= 10; ++k) {
        const std::int32_t y = y0 + k;
        if (y > 0 && y < H - 1)
          ligne_hls(a, y, 1, W - 2, fond, true, [&](double& Hh, double&, double&) {
            // The shift runs from 330 degrees at k = -10 through 220 in the middle to 110 at k =
            // 10. The loop below brings the hue back under 360.
            Hh += (20.0 - k) / 20 * 220;
            while (Hh >= 360) Hh -= 360;
          });
      }
      // The frame number is the only variable part of the name, so another run uses the same names
      // again.
      const std::string fichier = Dossier_des_images_du_film() + "/img_" + std::to_string(i) + ".bmp";
      // The frames stop at this one, as designed; the user learns why.
      if (!Ecrire_en_signalant_l_echec(fichier, [&](const std::string& t) { image->SaveToFile(t); })) return false;
      break;
    }
    case kFonduAuNoir:
    case kFonduAuClair: {
      // A ceiling on lightness, so dark pixels stay as they are until it drops below them. At
      // frame 5 of 25 the fade to black allows 0.8 and the other fade 0.2; at the last frame they
      // allow 0 and 1.
      const double plafond = t == kFonduAuNoir ? 1 - double(i) / n : double(i) / n;
      for (std::int32_t y = 0; y < H; ++y)
        ligne_hls(a, y, 0, W - 1, fond, false, [&](double&, double& L, double&) { L = std::min(L, plafond); });
      break;
    }
    case kDuPlusClairAuPlusFonce: {
      // One full cosine period: for n = 24 the factor is 0.5 at frame 6, 0 at frame 12 (the
      // drawing black on its untouched background) and 1 again at frame 24, so the film loops
      // without a jump.
      const double facteur = (std::cos(2 * std::numbers::pi * i / n) + 1) / 2;
      for (std::int32_t y = 0; y < H; ++y)
        ligne_hls(a, y, 0, W - 1, fond, true, [&](double&, double& L, double&) { L *= facteur; });
      break;
    }
    default:
      break;
  }
  return true;
}

// The scan goes on after a match, so the highest index wins when several layers share the name.
void Cacher_l_encadrement(tcol_plan& plan) {
  TCalque* dernier = nullptr;
  for (std::int32_t c = 0; c < plan.compte_tout_les_plans(); ++c)
    if (TCalque* l = plan.calque(c); l != nullptr && l->nom == "Encadrement") dernier = l;
  if (dernier != nullptr) dernier->visible = 0;
}

// The angles are stepped before rendering because the bitmap is drawn from the layers themselves.
// The caller owns the returned bitmap.
TBitmap* Image_de_la_video(tcol_plan& plan, HWND fenetre, double zoom, COLORREF fond, const TReglages_video& r,
                           std::int32_t i, bool* deja_averti) {
  const std::int32_t n = std::max(1, r.images);
  for (std::int32_t c = 0; c < plan.compte_tout_les_plans(); ++c)
    if (TCalque* l = plan.calque(c)) {
      l->fait_varier_l_effet(TDT_relief, r.relief_depart, r.relief_arrivee, i, n);
      l->fait_varier_l_effet(TDT_lumiere, r.lumiere_depart, r.lumiere_arrivee, i, n);
      l->fait_varier_l_effet(TDT_ombre, r.ombre_depart, r.ombre_arrivee, i, n);
    }
  TPoint pixels{0, 0};
  // Stands in for the caller's switch when none is given; it is then forgotten after this one
  // frame.
  bool averti = false;
  double z = zoom;
  HBITMAP h = plan.get_bitmap_image(fenetre, z, fond, false, pixels, deja_averti != nullptr ? *deja_averti : averti, true);
  if (h == nullptr) return nullptr;
  auto* image = new TBitmap;
  image->SetHandle(h);
  image->SetPixelFormat(pf24bit);
  return image;
}

// The film takes its dimensions from the first frame. An empty list is refused with `trop_grand`
// false, so the caller reports it as an ordinary failure.
bool Ecrire_le_film(const std::string& fichier, const std::vector<std::unique_ptr<TBitmap>>& images,
                    std::int32_t temps_par_image, HWND fenetre, bool& trop_grand) {
  trop_grand = false;
  if (images.empty() || images.front() == nullptr) return false;
  TAviWriter film;
  film.FileName = fichier;
  film.Width = images.front()->Width();
  film.Height = images.front()->Height();
  film.FrameTime = std::max(1, temps_par_image);
  // Checked before anything is written: no truncated file.
  if (!TAviWriter::Tient_dans_un_fichier(film.Width, film.Height, std::int32_t(images.size()))) {
    trop_grand = true;
    return false;
  }
  // Only plain pointers are handed over: `images` stays the owner and must live until Write has
  // returned.
  for (const auto& i : images) film.Bitmaps.Add(i.get());
  // The frames as they are stored: the hourglass of the percentage, and the
  // window told at once (a posted message would only arrive once the film
  // is written, its progress disc hidden by then).
  film.OnFrameWritten = [fenetre](int i, int dernier) {
    // A film of one frame has 0 as its last index; it counts as 100 percent instead of dividing by
    // zero.
    Show_horloge_curseur(std::int32_t(dernier > 0 ? std::int64_t(i) * 100 / dernier : 100));
    if (fenetre != nullptr) SendMessageA(fenetre, WM_AVI_PROGRESS, WPARAM(i), LPARAM(dernier));
  };
  // Starts as a failure, so success has to be stated by the writer.
  bool echec = true;
  film.Write(fenetre, echec);
  return !echec;
}

void Annoncer_l_echec_du_film(HWND fenetre, bool trop_grand) {
  if (trop_grand)
    MessageBoxA(fenetre, kFilmTropGrand, nullptr, MB_OK | MB_ICONERROR);
  else
    MessageBox(fenetre, kSauvegardeInvalide, MB_OK | MB_ICONERROR);
}

// ---- the progress disc --------------------------------------------------------------------

void TAnimation_wait::Setupwindow() {
  // The base setup comes first; the disc then stays hidden until frames are computed or written.
  TCadre_button::Setupwindow();
  ShowWindow(hwindow, SW_HIDE);
}

// The value is kept even without a window. UpdateWindow paints at once, since the long loops that
// call this do not return to the message loop between steps.
void TAnimation_wait::Affiche_position(std::int32_t p) {
  position = p;
  if (hwindow == nullptr) return;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
}

void TAnimation_wait::Sous_Paint(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  const double cx = (r.right - r.left) / 2.0, cy = (r.bottom - r.top) / 2.0;
  // Taken from the height alone, with a two-pixel margin.
  const double rayon = (r.bottom - r.top) / 2.0 - 2;
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // One radius per degree, its hue equal to its angle: position 25 draws 0 to 90 degrees, and
  // position 0 still draws a single line.
  for (std::int32_t a = 0; a <= position * 360 / 100; ++a) {
    COLORREF c = 0;
    hls_to_tcolorref(a, 0.5, 1, c);
    auto p = TGPPen::Create_color(c, 2);
    // The sine is subtracted because y grows downwards on screen, which makes the sector turn
    // counter-clockwise.
    g.DrawLine(&p, float(cx), float(cy), float(cx + rayon * std::cos(a * std::numbers::pi / 180)),
               float(cy - rayon * std::sin(a * std::numbers::pi / 180)));
  }
}

// ---- the dialog -----------------------------------------------------------------------------

TVideoDialog::TVideoDialog(TWinbase* owner, tcol_plan* plan, COLORREF couleur, double zoom)
    : ThelpDialog(owner, kNomDuDialogue, 0), collection_de_dessin(plan), couleur_document(couleur), zoom_(zoom) {
  nombre_d_image_intermediaire = new TNumEdit_plus_moins(this, 140, 5, 1, 9999, 0);
  size_horizontal = new TNumEdit(this, 101, 4, 0, 9999, 0);
  size_vertical = new TNumEdit(this, 102, 4, 0, 9999, 0);
  balayage_relief_depart = new TNumEdit_plus_moins(this, 111, 3, 0, 360, 0);
  balayage_relief_arriver = new TNumEdit_plus_moins(this, 112, 3, 0, 360, 0);
  balayage_lumiere_depart = new TNumEdit_plus_moins(this, 121, 3, 0, 360, 0);
  balayage_lumiere_arriver = new TNumEdit_plus_moins(this, 122, 3, 0, 360, 0);
  balayage_ombre_depart = new TNumEdit_plus_moins(this, 131, 3, 0, 360, 0);
  balayage_ombre_arriver = new TNumEdit_plus_moins(this, 132, 3, 0, 360, 0);
  check_animation_en_va_et_vient = new Tcheckbox(this, 500, 0);
  Animation_wait = new TAnimation_wait(this, 501, 0);
  // Index k stands for control 601 + k, which is also the transition's value; Reglages and
  // WMCOMMAND rely on this.
  for (int k = 0; k < 8; ++k) radio_transition[k] = new Tradiobutton(this, 601 + k, 0);
}

void TVideoDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // Nothing persists between openings.
  nombre_d_image_intermediaire->Set_num_value(25, false, 0);
  for (TNumEdit_plus_moins* e : {balayage_relief_depart, balayage_lumiere_depart, balayage_ombre_depart})
    e->Set_num_value(45, false, 0);
  for (TNumEdit_plus_moins* e : {balayage_relief_arriver, balayage_lumiere_arriver, balayage_ombre_arriver})
    e->Set_num_value(135, false, 0);
  // Index 7 is control 608, no transition.
  for (int k = 0; k < 8; ++k) radio_transition[k]->SetCheck(b(k == 7));
  check_animation_en_va_et_vient->SetCheck(0);
  if (collection_de_dessin != nullptr) {
    TPoint pixels{0, 0};
    double z = zoom_;
    // The drawing is rendered once as it stands, for the picture shown until a film exists and for
    // the two size fields.
    if (HBITMAP h =
            collection_de_dessin->get_bitmap_image(hwindow, z, couleur_document, false, pixels, zoom_reduit_dit_, true)) {
      apercu_ = std::make_unique<TBitmap>();
      apercu_->SetHandle(h);
      size_horizontal->Set_num_value(apercu_->Width(), false, 0);
      size_vertical->Set_num_value(apercu_->Height(), false, 0);
    }
  }
  compteur = 0;
  ce_peindre_une_seule_fois = true;
  Set_Timer(kTimer, 100);
  // Button 200, which saves the film, appears only after a first computation.
  ShowWindow(GetDlgItem(hwindow, 200), SW_HIDE);
}

TReglages_video TVideoDialog::Reglages() {
  TReglages_video r;
  // At least one image, because the count is used as a divisor.
  r.images = std::max(1, nombre_d_image_intermediaire->Get_num_value());
  r.relief_depart = balayage_relief_depart->Get_num_value();
  r.relief_arrivee = balayage_relief_arriver->Get_num_value();
  r.lumiere_depart = balayage_lumiere_depart->Get_num_value();
  r.lumiere_arrivee = balayage_lumiere_arriver->Get_num_value();
  r.ombre_depart = balayage_ombre_depart->Get_num_value();
  r.ombre_arrivee = balayage_ombre_arriver->Get_num_value();
  // With no button checked, the default of no transition remains.
  for (int k = 0; k < 8; ++k)
    if (radio_transition[k]->GetCheck()) r.transition = 601 + k;
  return r;
}

// The new frames gather in a local list and replace the old film only at the end. If rendering or
// a transition fails midway, the frames finished before it become the film and the failing one is
// freed.
void TVideoDialog::Afficher_la_Video() {
  if (collection_de_dessin == nullptr || collection_de_dessin->Get_calque_actif() == nullptr) return;
  const TReglages_video r = Reglages();
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // Must come before the first rendering, or the frame layer would show in the film.
  Cacher_l_encadrement(*collection_de_dessin);
  std::vector<std::unique_ptr<TBitmap>> images;
  ShowWindow(Animation_wait->hwindow, SW_SHOW);
  for (std::int32_t i = 1; i <= r.images; ++i) {
    const std::int32_t p = i * 100 / r.images;
    Show_horloge_curseur(p);
    Animation_wait->Affiche_position(p);
    std::unique_ptr<TBitmap> image{Image_de_la_video(*collection_de_dessin, hwindow, zoom_, couleur_document, r, i, &zoom_reduit_dit_)};
    if (image == nullptr) break;
    if (!Appliquer_la_transition(image.get(), r.transition, i, r.images)) break;
    images.push_back(std::move(image));
  }
  // Frees the previous film; the counter restarts so that playback begins at the first new frame.
  liste_image = std::move(images);
  compteur = 0;
  ShowWindow(Animation_wait->hwindow, SW_HIDE);
  SetCursor(avant);
}

std::string Dossier_des_images_du_film() { return platform::data_dir() + "/avi"; }

std::string Film_par_defaut() { return Dossier_des_documents() + "/test1.avi"; }

bool Choisir_le_fichier_du_film(HWND fenetre, std::string& fichier) {
  char tampon[kTailleNomEnregistrement] = {};
  // One byte is held back, so the zero-filled buffer stays terminated even when a long name is
  // cut.
  fichier.copy(tampon, sizeof tampon - 1);
  // Pairs of label and pattern separated by zero bytes, with an extra zero ending the list. The
  // zeros are appended as characters because a plain literal would be cut at the first one.
  const std::string filtre =
      std::string("Fichiers vidéo *.avi") + '\0' + "*.avi" + '\0' + "Tous les fichiers *.*" + '\0' + "*.*" + '\0' + '\0';
  // The dialog opens in the folder of the name proposed.
  const std::string::size_type fin_du_dossier = fichier.find_last_of("\\/");
  // The separator itself is left out: "films/test1.avi" gives "films". A bare name falls back to
  // the documents folder.
  const std::string dossier =
      fin_du_dossier == std::string::npos ? Dossier_des_documents() : fichier.substr(0, fin_du_dossier);
  if (!Affiche_le_dialogue_d_enregistrement(fenetre, tampon, dossier.c_str(), filtre.c_str(), "avi",
                                            "Enregistrer un fichier d'animation Avi"))
    return false;
  const std::string choisi = tampon;
  if (choisi.empty()) return false;
  // The save dialog does not ask before replacing a file: the program does.
  if (file_existe(choisi) && MessageBox_printf(fenetre, kRemplacer, MB_YESNO | MB_ICONQUESTION, choisi.c_str()) != IDYES)
    return false;
  fichier = choisi;
  return true;
}

void TVideoDialog::Enregistrer_le_fichier_avi() {
  // The user chooses where the film goes; the name proposed is the last one
  // chosen, at first the program's own "test1.avi".
  if (!Choisir_le_fichier_du_film(hwindow, fichier_du_film)) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // The progress disc shows the writing only, from its start: not the
  // frames' computation it last showed, while the file is being chosen.
  Animation_wait->Affiche_position(0);
  ShowWindow(Animation_wait->hwindow, SW_SHOW);
  bool trop_grand = false;
  // With no frames computed this returns false, and the user gets the general failure message.
  const bool ok = Ecrire_le_film(fichier_du_film, liste_image, 5, hwindow, trop_grand);
  ShowWindow(Animation_wait->hwindow, SW_HIDE);
  SetCursor(avant);
  if (!ok) Annoncer_l_echec_du_film(hwindow, trop_grand);
}

void TVideoDialog::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  // The timer stops before the base class handles the button, which may close the window that the
  // ticks draw on.
  if (id == IDOK || id == IDCANCEL) Kill_timer(kTimer);
  ThelpDialog::WMCOMMAND(msg);
  // The exclusive choice is kept by hand: a click on 603 checks index 2 and clears the other
  // seven.
  if (id >= 601 && id <= 608)
    for (int k = 0; k < 8; ++k) radio_transition[k]->SetCheck(b(601 + k == id));
  if (id == 100) {
    // Disabled while the work runs, so that a second click cannot start it again.
    Enable_win_item(100, 0);
    Afficher_la_Video();
    Enable_win_item(100, -1);
    ShowWindow(GetDlgItem(hwindow, 200), SW_SHOW);
  } else if (id == 200) {
    Enable_win_item(200, 0);
    Enregistrer_le_fichier_avi();
    Enable_win_item(200, -1);
  }
}

// A last index of 0, from a one-frame film, is ignored to avoid dividing by zero; frame 12 of 24
// gives 50 percent.
void TVideoDialog::wmtell_parent_slider_move(TMessage& msg) {
  // The writer's progress: frame wParam of the last index lParam.
  if (msg.LParam > 0) Animation_wait->Affiche_position(std::int32_t(msg.WParam * 100 / msg.LParam));
}

// Draws at a fixed width of 500 pixels and keeps the proportions: 800 by 400 becomes 500 by 250. A
// null image is accepted, as when no preview could be made.
void TVideoDialog::Montrer(TBitmap* image) {
  if (image == nullptr || image->Width() <= 0) return;
  HDC dc = GetDC(hwindow);
  if (dc == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(source, image->Handle());
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 10, 10, 500, image->Height() * 500 / image->Width(), source, 0, 0, image->Width(), image->Height(),
             SRCCOPY);
  // The bitmap must be out of the memory DC before that DC is deleted, and the image goes on being
  // used afterwards.
  SelectObject(source, ancien);
  DeleteDC(source);
  ReleaseDC(hwindow, dc);
}

// Each tick shows one frame and wraps round: three frames play as 0, 1, 2, 0. Until a film exists,
// the preview is drawn on the first tick only.
void TVideoDialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  if (!liste_image.empty()) {
    TBitmap* image = liste_image[std::size_t(compteur % std::int32_t(liste_image.size()))].get();
    compteur = (compteur + 1) % std::int32_t(liste_image.size());
    Montrer(image);
  } else if (ce_peindre_une_seule_fois) {
    Montrer(apercu_.get());
    ce_peindre_une_seule_fois = false;
  }
}

// The dialog is given the window's own drawing, not a copy, so a layer hidden for the film stays
// hidden after closing. The computed frames go away with the dialog object on return.
void Exporter_une_video(TDisque_window& fenetre) {
  TVideoDialog d(&fenetre, fenetre.wmsg.col_dessin, Rec_Taille_doc_partage.couleur, fenetre.wmsg.zoom_coef);
  d.Execdialog(fenetre.hwindow);
}
