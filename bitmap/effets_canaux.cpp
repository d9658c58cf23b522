// Channel variants, the Scribus page object, the drawing attributes and the
// small queries of the bitmap shape.
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "bitmap/pixels_rvb.h"
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_lever
#include "foundation/u_fast_bitmap.h"
#include "model/postscript.h"         // TPostScript
#include "model/scribus_stream.h"     // TStream_scribus, Scribus_nombre
#include "model/tforme_color.h"    // brosse_courante, couleur_pinceau_courante
#include "model/tool_defaults.h"   // ppr.Rec_dess
#include "model/u_object.h"        // metalist
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/sysutils.h"  // ExtractFilePath, DecimalSeparator

namespace {

using pixels_rvb::B;
using pixels_rvb::G;
using pixels_rvb::R;
using pixels_rvb::rvb;
using pixels_rvb::nouveau_bitmap;


}  // namespace

// ---- channel variants -------------------------------------------------------------------------

void Tforme_TBitMap::Effet_bitmap_Brindor(bool& fait, bool& en_grille, metalist* list) {
  // The flag is raised before the list is tested, so a null list still reports the effect as done
  // although nothing is inserted.
  fait = true;
  if (list == nullptr) return;
  TFastBitmap2 source;
  source.Copy(BitMap.get());
  // Without an image both sizes are 0: the pixel loop does not run, yet three shapes holding empty
  // pictures are still inserted.
  const std::int32_t W = source.Scan0 ? source.W : 0, H = source.Scan0 ? source.H : 0;
  const std::int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
  // Frames for the grid layout, where the shape itself is the top left cell. For rect (100, 200,
  // 300, 260), w = 200 and h = 60, giving (300, 200, 500, 260), (100, 260, 300, 320) and (300,
  // 260, 500, 320).
  const TRect cadres_grille[3] = {{rect.right, rect.top, rect.right + w, rect.top + h},
                                  {rect.left, rect.bottom, rect.left + w, rect.bottom + h},
                                  {rect.right, rect.bottom, rect.right + w, rect.bottom + h}};
  const TRect cadres_rangee[3] = {{rect.right, rect.top, rect.right + w, rect.top + h},
                                  {rect.right + w, rect.top, rect.right + 2 * w, rect.top + h},
                                  {rect.right + 2 * w, rect.top, rect.right + 3 * w, rect.top + h}};
  static const COLORREF fonds[3] = {0x0000FF, 0x00FF00, 0xFF0000};
  std::unique_ptr<TBitmap> images[3];
  TFastBitmap2 canaux[3];
  for (int k = 0; k < 3; ++k) {
    images[k] = nouveau_bitmap(W, H);
    // Each view is bound to its picture, so the SetPixel calls below fill images[k] directly.
    canaux[k].Copy(images[k].get());
  }
  for (std::int32_t x = 0; x < W; ++x)
    for (std::int32_t y = 0; y < H; ++y) {
      const COLORREF c = source.GetPixel_in_limite(x, y);
      // One source channel feeds two output channels, which gives a yellow, a magenta and a cyan
      // plate. A pixel (200, 50, 10) becomes (200, 200, 0), (50, 0, 50) and (0, 10, 10).
      canaux[0].SetPixel(x, y, rvb(R(c), R(c), 0));
      canaux[1].SetPixel(x, y, rvb(G(c), 0, G(c)));
      canaux[2].SetPixel(x, y, rvb(0, B(c), B(c)));
    }
  for (int k = 0; k < 3; ++k) {
    const TRect& r = en_grille ? cadres_grille[k] : cadres_rangee[k];
    // release() gives up the picture to the new shape, so images[k] no longer deletes it at the
    // end of the function.
    list->insert(new Tforme_TBitMap(r.left, r.top, r.right, r.bottom, images[k].release(), 0, "", 12, "Arial",
                                    fonds[k], ""));
  }
}

// ---- Scribus page object ----------------------------------------------------------------------

void Tforme_TBitMap::Scribus_out(TStream_scribus* s) {
  // The colour pass leaves before the image counter moves, so it uses up no file number.
  if (s == nullptr || s->passage == TScribus_passage_color) return;
  const char separateur = DecimalSeparator;
  DecimalSeparator = '.';
  // DecimalSeparator is global. The destructor puts the old character back on every way out,
  // including an exception thrown while the picture is being saved.
  struct Remettre {
    char c;
    ~Remettre() { DecimalSeparator = c; }
  } remettre{separateur};
  // The name uses the counter before its increment. Two images of one document therefore get
  // different files, and PFILE and the save at the end share this same path.
  const std::string chemin =
      ExtractFilePath(s->save_name_of_sauvegarde) + "image_" + std::to_string(s->count_the_number_of_image_save) + ".bmp";
  s->count_the_number_of_image_save += 1;
  const std::string wp = Scribus_nombre((rect.right - rect.left) / 20.0);
  const std::string hp = Scribus_nombre((rect.bottom - rect.top) / 20.0);
  std::string t = "\t<PAGEOBJECT";
  auto a = [&t](const char* nom, const std::string& valeur) { t += std::string(" ") + nom + "=\"" + valeur + "\""; };
  a("OwnPage", "0");
  a("PTYPE", "2");
  // The shift of 100 is added after the scaling and to x alone: rect.left = 400 gives 20 + 100 =
  // 120, while rect.top = 400 gives 20.
  a("XPOS", Scribus_nombre(rect.left / 20.0 + 100));
  a("YPOS", Scribus_nombre(rect.top / 20.0));
  a("WIDTH", wp);
  a("HEIGHT", hp);
  a("FRTYPE", "0");
  a("PWIDTH", "1");
  a("PCOLOR", "None");
  a("PCOLOR2", "None");
  static const char* const suite1[][2] = {{"COLUMNS", "1"},   {"COLGAP", "0"},    {"SHADE", "100"},    {"SHADE2", "100"},
                                          {"GRTYP", "0"},     {"ROT", "0"},       {"PLINEART", "1"},   {"PLINEEND", "0"},
                                          {"PLINEJOIN", "0"}, {"LOCALSCX", "1"},  {"LOCALSCY", "1"},   {"LOCALX", "0"},
                                          {"LOCALY", "0"},    {"PICART", "1"},    {"RATIO", "0"},      {"FLIPPEDH", "0"},
                                          {"FLIPPEDV", "0"},  {"SCALETYPE", "0"}, {"PRINTABLE", "1"}};
  for (const auto& p : suite1) a(p[0], p[1]);
  a("PFILE", chemin);
  for (const char* n : {"PFILE2", "PFILE3", "PRFILE", "EPROF"}) a(n, "");
  for (const char* n : {"IRENDER", "EMBEDDED", "LOCK", "LOCKR", "REVERS", "TransValue", "TransValueS", "TransBlend",
                        "TransBlendS", "isTableItem", "TopLine", "LeftLine", "RightLine", "BottomLine",
                        "isGroupControl", "NUMDASH"})
    a(n, "0");
  a("DASHS", "");
  a("DASHOFF", "0");
  // This count has to match the points pushed below: 2 + 4 + 4 + 4 + 2 = 16. They go round the
  // rectangle from (0, 0) and back to it, so a change to one loop needs a change here.
  a("NUMPO", "16");
  std::string po;
  auto point = [&po](const std::string& x, const std::string& y) { po += x + " " + y + " "; };
  const std::string z = Scribus_nombre(0);
  for (int k = 0; k < 2; ++k) point(z, z);
  for (int k = 0; k < 4; ++k) point(wp, z);
  for (int k = 0; k < 4; ++k) point(wp, hp);
  for (int k = 0; k < 4; ++k) point(z, hp);
  for (int k = 0; k < 2; ++k) point(z, z);
  a("POCOOR", po);
  a("NUMGROUP", "0");
  for (const char* n : {"GROUPS", "OnMasterPage", "ImageClip"}) a(n, "");
  static const char* const suite2[][2] = {{"startArrowIndex", "0"}, {"endArrowIndex", "0"}, {"ImageRes", "1"},
                                          {"Pagenumber", "0"},      {"isInline", "0"},      {"fillRule", "1"},
                                          {"doOverprint", "0"},     {"gXpos", "0"},         {"gYpos", "0"},
                                          {"gWidth", "0"},          {"gHeight", "0"},       {"LAYER", "0"},
                                          {"BOOKMARK", "0"},        {"NEXTITEM", "-1"},     {"BACKITEM", "-1"}};
  for (const auto& p : suite2) a(p[0], p[1]);
  t += ">\r\n\t</PAGEOBJECT>\r\n";
  s->Ecrire(t);
  // The object is written to the stream first. The picture is then saved under the name f that the
  // helper passes in, not directly under chemin.
  Ecrire_par_un_ecrivain_ou_lever(chemin, [&](const std::string& f) { BitMap->SaveToFile(f); });
}

// ---- attributes and queries -------------------------------------------------------------------

void Tforme_TBitMap::get_dess_attributs(TQA_Quelle_attributs which) {
  TFastBitmap2 image;
  image.Copy(BitMap.get());
  // A shape without an image takes over no attribute at all, not even rop2.
  if (image.Scan0 == nullptr) return;
  const Trec_dess& D = ppr.Rec_dess;
  switch (which) {
    case TQA_tout:
      // The first option set wins, in the order and, or, xor. With rb_and and rb_xor both set the
      // result is 9, and with none set it is 13.
      rop2 = D.rb_and != 0 ? 9 : D.rb_or != 0 ? 15 : D.rb_xor != 0 ? 7 : 13;
      break;
    case TQA_encre:
    case TQA_fond: {
      // The shared view is bound to the shape's own pixels for the fill, then emptied so that it
      // does not stay tied to this picture. The mask drops the top byte of the colour.
      image_travail_1 = image;
      image_travail_1.RectangleFilling((which == TQA_encre ? couleur_pinceau_courante : brosse_courante.lbColor) &
                                       0xFFFFFF);
      image_travail_1 = TFastBitmap2{};
      Image_changee("Appliquer une couleur");
      break;
    }
    default:
      break;
  }
}

bool Tforme_TBitMap::Contain_digitales_formes(TPostScript* ps) {
  if (ps) {
    TFastBitmap2 image;
    image.Copy(BitMap.get());
    // Counts one step for each pixel row plus one for the shape: an image of 200 rows adds 201. A
    // shape without an image adds 1 and is still counted as a bitmap.
    ps->maximum_increment += (image.Scan0 ? image.H : 0) + 1;
    ps->nombre_image_bitmap += 1;
  }
  return false;
}

void Tforme_TBitMap::Calcul_surface_et_perimetre(double& area, double& perimeter, std::int32_t& count) {
  TForme::Calcul_surface_et_perimetre(area, perimeter, count);
  TFastBitmap2 image;
  image.Copy(BitMap.get());
  // The pixels are added to the count the base class has already updated: a 640 x 480 image adds
  // 307200.
  if (image.Scan0) count += image.W * image.H;
}
