// The colour sliders: their rules, the band workers that apply them, and
// the widgets (drag, wheel, painting, captions).
#include "panels/centre_curseurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bitmap/floodfill.h"          // TFloodFill
#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/u_two_trans.h"    // band workers
#include "foundation/uregedit.h"
#include "foundation/wutil.h"          // Real_to_pchar_format, GetTickCount
#include "foundation/wutil_fonts.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"  // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/centre_tuiles.h"      // Tvisualisation_orientation_rotation
#include "panels/control_centre.h"
#include "pictures/drawsym.h"          // rozo_puce
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"  // recompter_l_histogramme
#include "view/outil_window_bitmap.h"  // TOutilWindowBitmap

double coefficients_des_curseurs[kNombreDeGenresDeCurseur] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
TSlider* curseur_actif = nullptr;

// ---- rules ---------------------------------------------------------------------------

namespace {

std::uint8_t canal(std::int32_t v, double coefficient) {
  return std::uint8_t(std::min<long>(255, std::lround(double(v) * 2 * coefficient)));
}

}  // namespace

COLORREF Regle_du_curseur(TGenre_de_curseur g, COLORREF c, double coefficient) {
  const std::int32_t r = GetRValue(c), v = GetGValue(c), b = GetBValue(c);
  switch (g) {
    case TGenre_de_curseur::lumiere:
    case TGenre_de_curseur::teinte:
    case TGenre_de_curseur::saturation: {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(c, h, l, s);
      if (g == TGenre_de_curseur::lumiere)
        l = std::min(1.0, l * 2 * coefficient);
      else if (g == TGenre_de_curseur::saturation)
        s = std::min(1.0, s * 2 * coefficient);
      else
        h = double(std::lround(h + 360 * coefficient) % 360);
      return Get_HLS_RGB(h, l, s);
    }
    case TGenre_de_curseur::alpha:
      return RGB(canal(r, coefficient), canal(v, coefficient), canal(b, coefficient));
    case TGenre_de_curseur::rouge:
      return RGB(canal(r, coefficient), v, b);
    case TGenre_de_curseur::vert:
      return RGB(r, canal(v, coefficient), b);
    case TGenre_de_curseur::bleu:
      return RGB(r, v, canal(b, coefficient));
  }
  return c;
}

std::vector<TBande_de_colonnes> Bandes_de_colonnes(std::int32_t largeur, std::int32_t coeurs) {
  std::vector<TBande_de_colonnes> bandes;
  if (largeur <= 0 || coeurs <= 0) return bandes;
  const std::int32_t bande = (largeur - 1) / coeurs;
  for (std::int32_t i = 0; i < coeurs; ++i)
    bandes.push_back({bande * i, i == coeurs - 1 ? largeur - 1 : bande * (i + 1) - 1});
  return bandes;
}

namespace {

void colonnes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source, double coefficient,
              std::int32_t premiere, std::int32_t derniere, std::int32_t index) {
  const bool suivi = index >= 0 && index < 32;
  if (suivi) table_de_progression[index].total = derniere - premiere;
  const std::int32_t h = std::min(cible.H, source.H);
  for (std::int32_t x = premiere; x <= derniere; ++x) {
    for (std::int32_t y = 0; y < h; ++y)
      cible.SetPixel_in_limite(x, y, Regle_du_curseur(g, source.GetPixel_in_limite(x, y), coefficient));
    if (suivi && g != TGenre_de_curseur::teinte && x % 100 == 0) table_de_progression[index].fait = x - premiere;
  }
}

// One band of a slider's rule; the hue workers report only their total.
class Thread_avec_un_coefficient : public TThread_appliquer_a_une_image {
 public:
  Thread_avec_un_coefficient(std::int32_t i, std::int32_t premiere, std::int32_t derniere, double c,
                             TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source)
      : TThread_appliquer_a_une_image(i, premiere, derniere), coefficient(c), genre(g), cible_(cible),
        source_(source) {}
  double coefficient;
  TGenre_de_curseur genre;

 protected:
  void Execute() override {
    colonnes(genre, cible_, source_, coefficient, commencement, finissement, index);
    if (genre == TGenre_de_curseur::teinte) Sleep(1);
  }

 private:
  TFastBitmap2& cible_;
  const TFastBitmap2& source_;
};

}  // namespace

std::int32_t Recolorer_en_bandes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source,
                                 double coefficient) {
  const std::int32_t w = std::min(cible.W, source.W);
  if (w <= 0 || cible.Scan0 == nullptr || source.Scan0 == nullptr) return 1;
  // A dispatch already running (its waiter lets this thread work) owns the
  // shared state: this one stays on the interface thread.
  const bool dispatch_en_cours = section_critique != nullptr;
  const std::int32_t coeurs = dispatch_en_cours ? 1 : Get_Cpu_Count();
  if (coeurs <= 1 || coeurs >= w || trec_pref.bool_check_utilisation_monocoeur != 0 ||
      g == TGenre_de_curseur::rouge || g == TGenre_de_curseur::vert) {
    colonnes(g, cible, source, coefficient, 0, w - 1, -1);
    return 1;
  }
  nombre_de_coeur = coeurs;
  section_critique = new TCriticalSection;
  thread_en_cours = coeurs;
  auto* attente = new TSeulement_Wait;
  const auto bandes = Bandes_de_colonnes(w, coeurs);
  for (std::int32_t i = 0; i < coeurs; ++i)
    new Thread_avec_un_coefficient(i, bandes[std::size_t(i)].premiere, bandes[std::size_t(i)].derniere, coefficient,
                                   g, cible, source);
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
  return coeurs;
}

// ---- TSlider -------------------------------------------------------------------------

namespace {

Tforme_TBitMap* image_selectionnee() {
  TCalque* calque = MainWindow_calque_actif();
  return calque != nullptr ? dynamic_cast<Tforme_TBitMap*>(calque->last_selection()) : nullptr;
}

std::unique_ptr<TBitmap> copie_de(Tforme_TBitMap* image) {
  auto copie = std::make_unique<TBitmap>();
  if (image != nullptr && image->BitMap != nullptr) copie->Assign(image->BitMap.get());
  return copie;
}

bool touche(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

TSlider::TSlider(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

TSlider::~TSlider() {
  if (curseur_actif == this) curseur_actif = nullptr;
  try {
    une_image_d_origine.reset();
  } catch (...) {
  }
}

double TSlider::coefficient_au_point(TPoint p) const {
  const std::int32_t largeur = son_Rectangle.right - son_Rectangle.left;
  if (largeur <= 0) return 0;
  const double decalage = std::max(0, p.x - son_Rectangle.left);
  return std::clamp(decalage / double(largeur), 0.0, 1.0);
}

bool TSlider::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (droit) {
    if (WindowControle != nullptr) WindowControle->Send_Commande(133, 0);
  } else {
    debut_operation(p);
  }
  return true;
}

void TSlider::operation(TPoint) {}

void TSlider::debut_operation(TPoint p) {
  timer_debut = wutil::GetTickCount();
  curseur_actif = this;
  une_image_d_origine = std::make_unique<TBitmap>();
  if (Tforme_TBitMap* image = image_selectionnee()) {
    une_image_d_origine = copie_de(image);
    if (WindowControle != nullptr && WindowControle->hwindow != nullptr)
      SendMessageA(WindowControle->hwindow, WM_MOUSEMOVE, 0, LPARAM((p.y << 16) | (p.x & 0xFFFF)));
  }
}

void TSlider::Application_de_l_histogramme(bool toujours) {
  if (Disque_window == nullptr || !fenetres_de_couleur.recompter_l_histogramme) return;
  Tforme_TBitMap* image = image_selectionnee();
  if (!toujours && (image == nullptr || std::int64_t(image->BitMap->Width()) * image->BitMap->Height() > 307200)) return;
  fenetres_de_couleur.recompter_l_histogramme(*Disque_window);
}

void TSlider::fin_operation() {
  une_image_d_origine.reset();
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  auto* moi = dynamic_cast<TSlider_Ligth*>(this);
  const std::int32_t texte = moi != nullptr ? moi->texte_d_annulation() : 0;
  if (Tforme_TBitMap* image = image_selectionnee(); image != nullptr && texte != 0) {
    image->Enregister_un_fichier_temporaire();
    if (image->propriete_exif == nullptr) image->propriete_exif = std::make_unique<TStringList_Unique>();
    if (image->propriete_exif->Count() == 0) image->propriete_exif->Add("Traitement pour cette photographie");
    image->propriete_exif->Add(moi->note() + " = " + " " + std::to_string(std::lround(coefficient * 100)) + " " + "%");
  }
  if (texte != 0 && Disque_window != nullptr && Disque_window->wmsg.col_dessin != nullptr)
    Disque_window->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(
        texte, std::int64_t(wutil::GetTickCount() - timer_debut), nb_core_use, TK_Pas_d_indication_du_temps);
  Application_de_l_histogramme(true);
  if (WindowControle != nullptr) WindowControle->Redraw(-1);
}

bool TSlider::wheel(TPoint p, TMessage& msg) {
  if (!dedans(p)) return false;
  const double facteur = touche(VK_CONTROL) ? 2 : touche(VK_SHIFT) ? 1.5 : 1.1;
  const std::int16_t delta = std::int16_t(HIWORD(msg.WParam));
  double c = delta > 0 ? coefficient * facteur : coefficient / facteur;
  c = std::clamp(c, 0.0, 1.0);
  coefficient = c;
  const TPoint forme{son_Rectangle.left + std::int32_t(std::lround((son_Rectangle.right - son_Rectangle.left) * c)), p.y};
  if (MainWindow_calque_actif() != nullptr) {
    if (une_image_d_origine == nullptr || une_image_d_origine->Width() == 0)
      une_image_d_origine = copie_de(image_selectionnee());
    operation(forme);
    Application_de_l_histogramme(true);
  }
  coefficient = c;
  if (auto* moi = dynamic_cast<TSlider_Ligth*>(this))
    coefficients_des_curseurs[std::size_t(moi->genre())] = c;
  return true;
}

// ---- TSlider_Ligth and its kinds ------------------------------------------------------------

namespace {
std::int32_t interface_lue() { return RegGetPrivateProfileInt("Zizire N°15", "Interface tramak ou window", 0); }
}  // namespace

TSlider_Ligth::TSlider_Ligth(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TSlider(gauche, haut, droite, bas) {
  _interface_ = interface_lue();
  coefficient = coefficients_des_curseurs[std::size_t(TGenre_de_curseur::lumiere)];
}

#define CURSEUR(Classe, genre_)                                                                            \
  Classe::Classe(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)           \
      : TSlider_Ligth(gauche, haut, droite, bas) {                                                         \
    coefficient = coefficients_des_curseurs[std::size_t(TGenre_de_curseur::genre_)];                      \
  }
CURSEUR(TSlider_Teinte, teinte)
CURSEUR(TSlider_Saturation, saturation)
CURSEUR(TSlider_alpha, alpha)
CURSEUR(TSlider_rouge, rouge)
CURSEUR(TSlider_vert, vert)
CURSEUR(TSlider_bleu, bleu)
#undef CURSEUR

COLORREF TSlider_Ligth::get_color() const { return RGB(0, 255, 255); }

std::string TSlider_Ligth::texte_de_la_valeur() const {
  char t[32] = {};
  if (genre() == TGenre_de_curseur::teinte)
    return std::string(Real_to_pchar_format(coefficient * 360, t, 3, 1)) + " " + "°";
  return std::string(Real_to_pchar_format(coefficient * 100, t, 3, 1)) + " " + "%";
}

void TSlider_Ligth::operation(TPoint p) {
  const TGenre_de_curseur g = genre();
  const bool hls = g == TGenre_de_curseur::lumiere || g == TGenre_de_curseur::teinte || g == TGenre_de_curseur::saturation;
  if (g == TGenre_de_curseur::teinte || g == TGenre_de_curseur::saturation) {
    if (!dedans(p) && !bouton_gauche_du_centre) return;
  } else if (!hls && !dedans(p)) {
    return;
  }
  const std::int32_t debut = wutil::GetTickCount();
  coefficient = coefficient_au_point(p);
  if (g == TGenre_de_curseur::teinte && WindowControle != nullptr) {
    // One orientation display of the hue: the previous move's is reused.
    Tvisualisation_orientation_rotation* vue = nullptr;
    for (std::int32_t i = 0; i < WindowControle->nombre_de_widgets() && vue == nullptr; ++i)
      vue = dynamic_cast<Tvisualisation_orientation_rotation*>(WindowControle->widget(i));
    if (vue == nullptr) {
      vue = new Tvisualisation_orientation_rotation(4, 4, coefficient * 2 * M_PI);
      WindowControle->Ajouter(vue);
    }
    vue->un_angle = coefficient * 2 * M_PI;
  }
  coefficients_des_curseurs[std::size_t(g)] = coefficient;
  if (WindowControle != nullptr) {
    if (hls) {
      WindowControle->Redraw(-1);
    } else if (WindowControle->hwindow != nullptr) {
      InvalidateRect(WindowControle->hwindow, nullptr, FALSE);
      UpdateWindow(WindowControle->hwindow);
    }
  }
  Tforme_TBitMap* image = image_selectionnee();
  // The copy belongs to the picture selected at the press: another picture
  // (or none) means the drag is over for the pixels.
  if (image == nullptr || une_image_d_origine == nullptr || une_image_d_origine->Width() != image->BitMap->Width() ||
      une_image_d_origine->Height() != image->BitMap->Height())
    return;
  TOutilWindowBitmap* peinture = Disque_window != nullptr ? Disque_window->Fenetre_de_peinture() : nullptr;
  if (hls && peinture != nullptr && peinture->my_FloodFill != nullptr && peinture->my_FloodFill->A_une_region()) {
    TFloodFill& f = *peinture->my_FloodFill;
    peinture->set_etat_bouton_deselectionner();
    if (peinture->hwindow != nullptr) InvalidateRect(peinture->hwindow, nullptr, FALSE);
    const LongBool attente = trec_pref.bool_check_afficher_le_curseur_d_attente;
    trec_pref.bool_check_afficher_le_curseur_d_attente = 0;
    f.une_image_rapide_seconde.Free();
    f.une_image_rapide_seconde.Init(une_image_d_origine.get());
    f.une_image_rapide.Copy(image->BitMap.get());
    f.type_de_remplissage = TDR_Floodfill(1);
    if (g == TGenre_de_curseur::lumiere)
      f.Dess_FloodFill(true, 0, 2 * coefficient, 1);
    else if (g == TGenre_de_curseur::teinte)
      f.Dess_FloodFill(true, 360 * coefficient, 1, 1);
    else
      f.Dess_FloodFill(true, 0, 1, 2 * coefficient);
    trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
    nb_core_use = 1;
  } else {
    TFastBitmap2 cible, source;
    cible.Copy(image->BitMap.get());
    source.Copy(une_image_d_origine.get());
    nb_core_use = Recolorer_en_bandes(g, cible, source, coefficient);
    Application_de_l_histogramme(false);
  }
  if (Disque_window != nullptr) {
    if (g == TGenre_de_curseur::saturation) Disque_window->Invalidate();
    Disque_window->Invalide_seulement_le_rectangle_de_la_selection(false, true);
    static const char* const kLibelles[] = {"Light", "Teinte", "Saturation", "Alpha", "Rouge", "Vert", "Bleu"};
    std::string libelle = kLibelles[std::size_t(g)];
    if (g == TGenre_de_curseur::teinte) libelle += std::to_string(nb_core_use);
    Disque_window->Afficher_le_temps(std::int64_t(wutil::GetTickCount() - debut), libelle);
  }
  Unit_status::Show_time_during_of_operation(debut, nb_core_use);
}

void TSlider_Ligth::paint(HDC dc, const TRect&) {
  const TRect& r = son_Rectangle;
  POINT c{0, 0};
  GetCursorPos(&c);
  if (WindowControle != nullptr) ScreenToClient(WindowControle->hwindow, &c);
  const bool dessus = c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom;
  const std::int32_t largeur = r.right - r.left;
  const std::int32_t milieu = (r.top + r.bottom) / 2;
  if (_interface_ == 2) {
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  } else {
    HPEN pen = CreatePen(PS_SOLID, 1, dessus ? RGB(255, 255, 255) : RGB(34, 72, 166));
    HGDIOBJ ancien = SelectObject(dc, pen);
    for (std::int32_t k : {1, 2}) {
      MoveToEx(dc, r.left, milieu + k, nullptr);
      LineTo(dc, r.right, milieu + k);
    }
    SelectObject(dc, ancien);
    DeleteObject(pen);
  }
  const std::int32_t x = r.left + std::int32_t(std::lround(largeur * coefficient));
  if (_interface_ == 2) {
    for (std::int32_t n = 8; n >= 5; --n) {
      const std::uint8_t rv = std::uint8_t((16 * n + 128) % 256);
      HBRUSH b = CreateSolidBrush(RGB(rv, rv, 255 - 6 * n));
      HGDIOBJ a = SelectObject(dc, b);
      Ellipse(dc, x + n - 4, r.top + n - 4, x + 2 * n - 4, r.top + 2 * n - 4);
      SelectObject(dc, a);
      DeleteObject(b);
    }
  } else {
    const bool sur_le_bouton = c.x >= x - 6 && c.x < x + 10 && c.y >= r.top + 3 && c.y < r.top + 19;
    rozo_puce(dc, x - 6, r.top + 3, sur_le_bouton, get_color());
  }
  HFONT f = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::string t = texte_de_la_valeur();
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  const std::int32_t gauche = coefficient >= 0.5 ? r.left + 2 : r.right - s.cx - 3;
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, gauche, r.top - 7, t.c_str(), int(t.size()));
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutA(dc, gauche + 1, r.top - 6, t.c_str(), int(t.size()));
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

// ---- captions -------------------------------------------------------------------------------

TSlider_libeller::TSlider_libeller(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                                   const std::string& libelle)
    : TSlider_Ligth(gauche, haut, droite, bas) {
  libeler = libelle;
}

void TSlider_libeller::paint(HDC dc, const TRect&) {
  HFONT f = Get_MakeDefaultCalibri(16, false);
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  text(dc);
  SelectObject(dc, a);
  DeleteObject(f);
}

TSlider_libeller_couleur::TSlider_libeller_couleur(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                                   std::int32_t bas, const std::string& libelle, COLORREF couleur)
    : TSlider_libeller(gauche, haut, droite, bas, libelle), une_couleur(couleur) {}

void TSlider_libeller_couleur::paint(HDC dc, const TRect&) {
  HFONT f = Get_MakeDefaultCalibri(16, false);
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, une_couleur);
  textxy(dc, son_Rectangle.left, son_Rectangle.top);
  SelectObject(dc, a);
  DeleteObject(f);
}
