// The Panasonic maker note: the private directory after the "Panasonic"
// signature, decoded by a table of tags, then the baby age and the identity
// line.

#include "bitmap/panasonic_makernote.h"

#include <map>
#include <vector>

#include "bitmap/exif.h"
#include "platform/vcl/sysutils.h"

namespace {

using Liste = std::map<int, const char*>;

// Also read by case 0x8001. Numbers without an entry here, such as 38 or 40, come back from
// chercher as "", and put then writes no line.
const Liste kScenes = {
    {1, "Normal"}, {2, "Portrait"}, {3, "Scenery"}, {4, "Sports"}, {5, "Night Portrait"}, {6, "Program"},
    {7, "Aperture Priority"}, {8, "Shutter Priority"}, {9, "Macro"}, {10, "Spot"}, {11, "Manual"},
    {12, "Movie Preview"}, {13, "Panning"}, {14, "Simple"}, {15, "Color Effects"}, {16, "Self Portrait"},
    {17, "Economy"}, {18, "Fireworks"}, {19, "Party"}, {20, "Snow"}, {21, "Night Scenery"}, {22, "Food"},
    {23, "Baby"}, {24, "Soft Skin"}, {25, "Candlelight"}, {26, "Starry Night"}, {27, "High Sensitivity"},
    {28, "Panorama Assist"}, {29, "Underwater"}, {30, "Beach"}, {31, "Aerial Photo"}, {32, "Sunset"},
    {33, "Pet"}, {34, "Intelligent ISO"}, {35, "Clipboard"}, {36, "High Speed Continuous Shooting"},
    {37, "Intelligent Auto"}, {39, "Multi-aspect"}, {41, "Transform"}, {42, "Flash Burst"}, {43, "Pin Hole"},
    {44, "Film Grain"}, {45, "My Color"}, {46, "Photo Frame"}, {51, "HDR"}};

// How a value is looked up: by its first byte taken as a character code, by the whole value parsed
// as an integer, or not at all, the text being shown as read.
enum class Sorte { caractere, nombre, texte };

// One row of the tag table. `entry` is the index in ex.FPMNT, so it must stay between 1 and 52 and
// differ from the entries that the switch, the baby age and the identity line fill. With
// `toujours` the line is written even when its value is empty.
struct Ligne {
  int entry;
  const char* label;
  Sorte sorte;
  Liste valeurs;
  bool toujours = false;
};

// Tags decoded by one of the three plain kinds.
const std::map<int, Ligne>& table_simple() {
  // Built once, on the first call. Keys of the `caractere` rows are character codes: '2' is 50, so
  // a value starting with the character "2" matches and a binary byte 2 does not.
  static const std::map<int, Ligne> t = {
      {0x01, {1, "Qualité Image", Sorte::caractere, {{'2', "High"}, {'3', "Normal"}, {'6', "Very High"}, {'7', "Raw"}, {'9', "Motion Picture"}}}},
      {0x03, {2, "Balance des blancs", Sorte::nombre, {{1, "Auto"}, {2, "Daylight"}, {3, "Cloudy"}, {4, "Incandescent"}, {5, "Manual"}, {8, "Flash"}, {10, "Black & White"}, {11, "Manual"}, {12, "Shade"}}}},
      {0x07, {3, "Mode Focus", Sorte::caractere, {{'1', "Auto"}, {'2', "Manual"}, {'4', "Auto, Focus button"}, {'5', "Auto, Continuous"}}}},
      {0x1A, {5, "Stabilisation image", Sorte::caractere, {{'2', "On Mode 1"}, {'3', "Off"}, {'4', "On Mode 2"}}}},
      {0x1C, {6, "Mode Macro", Sorte::nombre, {{1, "On"}, {2, "Off"}, {257, "Tele-Macro"}, {513, "Macro Zoom"}}}},
      {0x1F, {7, "Shooting Mode", Sorte::nombre, kScenes}},
      {0x20, {8, "Audio", Sorte::caractere, {{'1', "Yes"}, {'2', "No"}}}},
      {0x25, {10, "Numéro de série interne", Sorte::texte, {}, true}},
      {0x26, {11, "Panasonic Exif Version", Sorte::texte, {}, true}},
      {0x2D, {15, "Noise Reduction", Sorte::nombre, {{0, "Standard"}, {1, "Low (-1)"}, {2, "High (+1)"}, {3, "Lowest (-2)"}, {4, "Highest (+2)"}}}},
      {0x2E, {16, "Self Timer", Sorte::nombre, {{1, "Off"}, {2, "10 s"}, {3, "2 s"}}}},
      {0x30, {17, "Rotation", Sorte::nombre, {{1, "Horizontal (normal)"}, {3, "Rotate 180"}, {6, "Rotate 90 CW"}, {8, "Rotate 270 CW"}}}},
      {0x31, {18, "AF AssistLamp", Sorte::nombre, {{1, "Fired"}, {2, "Enabled but Not Used"}, {3, "Disabled but Required"}, {4, "Disabled and Not Required"}}}},
      {0x32, {19, "Color Mode", Sorte::nombre, {{0, "Normal"}, {1, "Natural"}, {2, "Vivid"}}}},
      {0x34, {22, "Optical Zoom Mode", Sorte::nombre, {{1, "Standard"}, {2, "Extended"}}}},
      {0x35, {23, "Conversion Lens", Sorte::nombre, {{1, "Off"}, {2, "Wide"}, {3, "Telephoto"}, {4, "Macro"}}}},
      {0x36, {24, "Travel Day", Sorte::texte, {}, true}},
      {0x3A, {25, "World Time Location", Sorte::nombre, {{1, "Home"}, {2, "Destination"}}}},
      {0x3B, {26, "Text Stamp0", Sorte::nombre, {{1, "Off"}, {2, "On"}}}},
      {0x3C, {30, "Program ISO", Sorte::nombre, {{65534, "Intelligent ISO"}, {65535, "n/a"}}}},
      {0x3D, {31, "Advanced Scene Mode", Sorte::nombre, {{1, "Normal"}, {2, "Outdoor/Illuminations/Flower/HDR Art"}, {3, "Indoor/Architecture/Objects/HDR B&W"}, {4, "Creative"}, {5, "Auto"}, {7, "Expressive"}, {8, "Retro"}, {9, "Pure"}, {10, "Elegant"}, {12, "Monochrome"}, {13, "Dynamic Art"}, {14, "Silhouette"}}}},
      {0x3E, {27, "Text Stamp1", Sorte::nombre, {{1, "Off"}, {2, "On"}}}},
      {0x3F, {32, "Faces Detected", Sorte::texte, {}, true}},
      {0x42, {35, "Film Mode", Sorte::nombre, {{0, "n/a"}, {1, "Standard (color)"}, {2, "Dynamic (color)"}, {3, "Nature (color)"}, {4, "Smooth (color)"}, {5, "Standard (B&W)"}, {6, "Dynamic (B&W)"}, {7, "Smooth (B&W)"}, {10, "Nostalgic"}, {11, "Vibrant"}}}},
      {0x51, {37, "Lens Type", Sorte::texte, {}, true}},
      {0x52, {38, "LensSerialNumber", Sorte::texte, {}, true}},
      {0x53, {39, "AccessoryType", Sorte::texte, {}, true}},
      {0x65, {41, "Title", Sorte::texte, {}}},
      {0x79, {44, "IntelligentD-Range", Sorte::nombre, {{0, "Off"}, {1, "Low"}, {2, "Standard"}, {3, "High"}}}},
      {0x8000, {45, "Maker Note Version", Sorte::texte, {}, true}},
      {0x8004, {47, "WBRedLevel", Sorte::texte, {}, true}},
      {0x8005, {48, "WBGreenLevel", Sorte::texte, {}, true}},
      {0x8006, {49, "WBBlueLevel", Sorte::texte, {}, true}},
      {0x8008, {28, "Text Stamp2", Sorte::nombre, {{1, "Off"}, {2, "On"}}}},
      {0x8009, {29, "Text Stamp3", Sorte::nombre, {{1, "Off"}, {2, "On"}}}},
  };
  return t;
}

// An unknown key gives "" and not null, so the result can go straight into a std::string and an
// unlisted value simply produces no line.
const char* chercher(const Liste& l, int key) {
  const auto it = l.find(key);
  return it == l.end() ? "" : it->second;
}

// True when the trimmed text as a whole is an integer; `v` is meaningful only then.
bool en_nombre(const std::string& s, int& v) { return TryStrToInt(Trim(s), v); }

// `index` counts 16-bit words, not bytes, and nothing is checked here: the caller must make sure
// that raw holds 2 * index + 2 bytes. Bytes 01 02 give 258 in big-endian order and 513 in
// little-endian order.
std::uint16_t mot(const std::string& raw, std::size_t index, bool big_endian) {
  const auto a = static_cast<unsigned char>(raw[2 * index]), b = static_cast<unsigned char>(raw[2 * index + 1]);
  return big_endian ? std::uint16_t(a << 8 | b) : std::uint16_t(b << 8 | a);
}

// The same number has another meaning from one model to the next: 1 is "-2" on a TZ10 or ZS7, "-1"
// on a GF1 and "Low" elsewhere. `modele` is the model name after its first dash.
std::string contraste(const std::string& modele, int n) {
  static const Liste tz10 = {{0, "Normal"}, {1, "-2"}, {2, "+2"}, {5, "-1"}, {6, "+1"}};
  static const Liste gf1 = {{0, "-2"}, {1, "-1"}, {2, "Normal"}, {3, "+1"}, {4, "+2"},
                            {7, "Nature (Color Film)"}, {12, "Smooth (Color Film) or Pure (My Color)"},
                            {17, "Dynamic (B&W Film)"}, {22, "Smooth (B&W Film)"}, {27, "Dynamic (Color Film)"},
                            {32, "Vibrant (Color Film) or Expressive (My Color)"}, {33, "Elegant (My Color)"},
                            {37, "Nostalgic (Color Film)"}, {41, "Dynamic Art (My Color)"}, {42, "Retro (My Color)"}};
  static const Liste autre = {{0, "Normal"}, {1, "Low"}, {2, "High"}, {6, "Medium Low"}, {7, "Medium High"},
                              {256, "Low"}, {272, "Normal"}, {288, "High"}};
  const Liste& l = modele == "TZ10" || modele == "ZS7" ? tz10 : modele == "GF1" ? gf1 : autre;
  return chercher(l, n);
}

}  // namespace

// The ten characters are what AMJ needs, whose last part ends at position 10. Blanks pass, so a
// wholly blank age is accepted and AMJ then gives "". A NUL is refused, which is why the face ages
// are cut at their first NUL before the test.
bool AgeOK(const std::string& text) {
  if (text.size() < 10 || text.find("9999:99:99") != std::string::npos) return false;
  for (const char c : text)
    if (c != ' ' && c != ':' && (c < '0' || c > '9')) return false;
  return true;
}

// Positions count from 1, and the year is read from position 3, so just the last two of its four
// digits count: "0002:03:15" gives 02, 03 and 15. When the days are 0 the result keeps the blank
// that follows the months or the years.
std::string AMJ(const std::string& text) {
  auto part = [&](int at) {
    int v = 0;
    return en_nombre(Copy(text, at, 2), v) ? v : 0;
  };
  const int ans = part(3), mois = part(6), jours = part(9);
  std::string out;
  if (ans != 0) out += std::to_string(ans) + " an" + (ans < 2 ? " " : "s ");
  if (mois != 0) out += std::to_string(mois) + " mois ";
  if (jours != 0) out += std::to_string(jours) + " jour" + (jours > 1 ? "s" : "");
  return out;
}

// The four words are taken in the order X, Y, width, height, the order in which both face tags
// store them.
std::string Face_Position(const std::uint16_t w[4], int k) {
  const std::string n = std::to_string(k);
  return "Face" + n + "Position:" + kExifSeparateur + "X=" + std::to_string(w[0]) + " Y=" + std::to_string(w[1]) +
         "\r\nWidth Face" + n + ",Height Face" + n + ":" + kExifSeparateur + "W=" + std::to_string(w[2]) +
         " H=" + std::to_string(w[3]);
}

// An existing table is emptied and not rebuilt, so lines of an earlier picture do not show through
// where the new note lacks a tag.
void Begin_Panasonic(TEX& ex) {
  if (ex.FPMNT.empty())
    ex.FPMNT.assign(54, std::string());
  else
    for (int i = 1; i <= 52; ++i) ex.FPMNT[std::size_t(i)].clear();
  ex.FdataMarkerNote.Max = 53;
  ex.FdataMarkerNote.Count = 0;
  // What follows the first "]" is kept, so "[x] Maker Note" gives " Maker Note"; a line without a
  // bracket is kept whole.
  const std::string& note = ex.FESDT[22];
  const std::size_t bracket = note.find(']');
  // The blank after the prefix stays: the group's first line reads " Maker Note ...".
  ex.FPMNT[0] = bracket == std::string::npos ? note : note.substr(bracket + 1);
  // Readers of the record reach the lines through this pointer to the reader's own vector.
  // Panasonic_destroy must detach it before the table goes.
  ex.FdataMarkerNote.PXstring = &ex.FPMNT;
}

// The shared record is reset only while it still points to this table, so a record that has since
// been given another table is left alone. The emptied vector makes the next Begin_Panasonic
// allocate its 54 lines again.
void Panasonic_destroy(TEX& ex) {
  if (ex.FdataMarkerNote.PXstring == &ex.FPMNT) ex.FdataMarkerNote = TdataMarkerNote();
  ex.FPMNT.clear();
  ex.FPMNT.shrink_to_fit();
}

// Walks the directory entry by entry: a tag of the plain table is handled there, the others by the
// switch, and the lines that depend on several tags are made after the loop. ex.Tag is overwritten
// by each entry read and is not put back, unlike the file position.
void Panasonic_MakerNote_tags(TEX& ex) {
  Begin_Panasonic(ex);
  const std::uint64_t kept = ex.position();
  struct Retour {  // the file position comes back whatever happens
    TEX& ex;
    std::uint64_t at;
    ~Retour() { ex.pos = at; }
  } retour{ex, kept};

  ex.seek(ex.Tag.OffSet);
  // The 12 bytes are the name and its padding, which Trim has to remove for the comparison to
  // succeed. Reading exactly 12 also leaves the position on the entry count read below.
  const std::string signature = Trim(ex.read_bytes(12));
  if (UpperCase(signature) != "PANASONIC") {
    // With another signature the directory is not decoded: entry 0 says so and the other lines
    // stay empty.
    ex.FPMNT[0] = "MakerNote PANASONIC modifié par " + texte_du_fichier(signature) + " " + ExtractData(ex.FEMDT[8], 0);
    return;
  }
  const std::string modele_complet = ExtractData(ex.FEMDT[3], 0);
  const std::size_t tiret = modele_complet.find('-');
  // "DMC-TZ10" gives "TZ10". A name without a dash gives "", and the contrast then uses the
  // general list.
  const std::string modele = tiret == std::string::npos ? std::string() : modele_complet.substr(tiret + 1);

  std::vector<std::string>& t = ex.FPMNT;
  std::string age_71, age_33, age_8010;
  std::vector<std::string> noms;
  const std::uint16_t count = ex.read_u16();
  for (int i = 0; i < count; ++i) {
    ex.Tag = ex.read_tag();
    const TTag tag = ex.Tag;
    // `value` keeps the raw bytes for the cases that pick out bytes or words; `texte` is the form
    // meant for display.
    const std::string value = ex.ReadIFDValue(tag);
    const std::string texte = texte_du_fichier(value);
    // An empty value leaves the entry as Begin_Panasonic emptied it, unless `toujours` is set. A
    // tag met twice overwrites its first line.
    auto put = [&](int entry, const std::string& label, const std::string& v, bool toujours = false) {
      if (!v.empty() || toujours) t[std::size_t(entry)] = ex.ligne(tag.TagID, label, v);
    };
    int n = 0;
    const bool est_nombre = en_nombre(value, n);

    // The table is asked first and ends the turn, so a switch case for a tag that is also in the
    // table would never run.
    const auto simple = table_simple().find(tag.TagID);
    if (simple != table_simple().end()) {
      const Ligne& l = simple->second;
      std::string v;
      switch (l.sorte) {
        case Sorte::caractere:
          // The cast keeps bytes above 127 from becoming negative keys, and the test on empty
          // keeps value[0] from being read when there is nothing.
          v = value.empty() ? "" : chercher(l.valeurs, static_cast<unsigned char>(value[0]));
          break;
        case Sorte::nombre:
          // A number outside the list gives no line, while a value that is not a number is shown
          // as read. White balance differs: it then shows "Tag erreur".
          v = est_nombre ? chercher(l.valeurs, n) : tag.TagID == 0x03 ? "Tag erreur" : texte;
          break;
        case Sorte::texte: v = texte; break;
      }
      put(l.entry, l.label, v, l.toujours);
      continue;
    }
    switch (tag.TagID) {
      // The first byte alone chooses the name; the second is just shown. A missing byte counts as
      // 0. Bytes 1 and 0 give "(1 0) Spot Mode On " on a TZ10 and "(1 0) Spot Focusing" on another
      // model.
      case 0x0F: {  // AF area: two bytes
        const int b1 = value.size() > 0 ? static_cast<unsigned char>(value[0]) : 0;
        const int b2 = value.size() > 1 ? static_cast<unsigned char>(value[1]) : 0;
        std::string v;
        if (modele == "TZ10") v = b1 == 16 ? "Spot Mode Off " : b1 == 1 ? "Spot Mode On " : "";
        if (v.empty()) v = b1 == 1 ? "Spot Focusing" : b1 == 32 ? "Auto or Face Detect" : b1 == 64 ? "Face Detect" : "";
        put(4, "AF AreaMode", "(" + std::to_string(b1) + " " + std::to_string(b2) + ") " + v, true);
        break;
      }
      case 0x21: {
        // The block itself is not decoded: its size and its place in the file are given, the tag's
        // offset being relative to off0. With off0 12 and offset 1000 the address is 1012, shown
        // as 03F4.H.
        const std::uint64_t at = std::uint64_t(ex.off0) + tag.OffSet;
        put(9, "DataDump",
            std::to_string(tag.Count) + " byte ADDR:" + std::to_string(at) + " (" + IntToHex(std::int64_t(at), 4) + ".H)",
            true);
        break;
      }
      case 0x28: {
        static const Liste effets = {{1, "Off"}, {2, "Warm"}, {3, "Cool"}, {4, "Black & White"}, {5, "Sepia"}, {6, "Happy"}};
        int premier = 0;
        // Only the first character is converted, so text after it does not matter; a first
        // character that is no digit gives no line.
        if (!value.empty() && en_nombre(value.substr(0, 1), premier)) put(12, "Color Effect", chercher(effets, premier));
        break;
      }
      case 0x2A: {
        static const Liste rafale = {{'0', "Off"}, {'1', "On"}, {'2', "Infinite"}, {'4', "Unlimited"}};
        if (value.empty()) break;
        const std::string v = chercher(rafale, static_cast<unsigned char>(value[0]));
        // Written only for a known mode, so that no line holds a bare code in brackets.
        if (!v.empty()) put(13, "Burst Mode", " (" + texte_du_fichier(value.substr(0, 1)) + ") " + v);
        break;
      }
      case 0x2C:
        put(14, "Mode Contraste", "(" + (est_nombre ? std::to_string(n) : texte) + ") " + (est_nombre ? contraste(modele, n) : ""),
            true);
        break;
      // The three ages are only collected here. The choice is made after the loop, so it does not
      // depend on the order of the tags in the file.
      case 0x33: age_33 = texte; break;
      case 0x8010: age_8010 = texte; break;
      case 0x71: age_71 = texte; break;
      case 0x40:
      case 0x41:
        // Zero is the one value given a name; another number or a text gives no line.
        if (est_nombre && n == 0) put(tag.TagID == 0x40 ? 33 : 34, tag.TagID == 0x40 ? "Saturation" : "Sharpness", " Normal");
        break;
      case 0x4E: {  // face rectangles
        if (tag.TagType != 7 && tag.TagType != 1 && tag.TagType != 3) break;
        // 42 bytes are one word for the count and five faces of four words, 21 words in all. This
        // bound is what allows mot to read without a check.
        if (value.size() < 42 || value == "ErrIDFValue") break;
        const int faces = mot(value, 0, ex.BigEndian);
        std::string v = std::to_string(faces);
        // The count is shown as stored but at most five rectangles are read. Face k starts at word
        // 4k - 3: face 1 takes words 1 to 4, face 5 words 17 to 20.
        for (int k = 1; k <= faces && k <= 5; ++k) {
          std::uint16_t w[4];
          for (int j = 0; j < 4; ++j) w[j] = mot(value, std::size_t(4 * k - 3 + j), ex.BigEndian);
          v += "\r\n" + Face_Position(w, k);
        }
        put(36, "Face detection position information", v, true);
        break;
      }
      case 0x61: {  // recognised faces
        // 148 bytes are a 4-byte count and three records of 48: a name of 20 bytes, four words of
        // position, an age of 20 bytes.
        if (value.size() < 148 || value == "ErrIDFValue") break;
        std::uint32_t faces = 0;
        // Assembled as little-endian first, then swapped when the file is big-endian.
        for (int j = 0; j < 4; ++j) faces |= std::uint32_t(static_cast<unsigned char>(value[std::size_t(j)])) << (8 * j);
        if (ex.BigEndian) faces = swap32(faces);
        std::string v = std::to_string(faces);
        for (std::uint32_t k = 1; k <= faces && k <= 3; ++k) {
          // The records start at bytes 4, 52 and 100. They are even, so (rec + 20) / 2 below is an
          // exact word index: 12 for the first face.
          const std::size_t rec = 4 + 48 * (k - 1);
          std::string nom = value.substr(rec, 20);
          // The field is padded to its fixed length: the text stops at the first NUL, or fills the
          // 20 bytes if there is none.
          nom = nom.substr(0, nom.find('\0'));
          nom = texte_du_fichier(UTF8_ISO8859(nom));
          if (!nom.empty()) noms.push_back(nom);
          std::uint16_t w[4];
          for (int j = 0; j < 4; ++j) w[j] = mot(value, (rec + 20) / 2 + std::size_t(j), ex.BigEndian);
          std::string age = value.substr(rec + 28, 20);
          age = age.substr(0, age.find('\0'));
          const std::string ks = std::to_string(k);
          v += "\r\nFaceName" + ks + ":" + kExifSeparateur + (nom.empty() ? "-" : nom);
          v += "\r\nFaceAge" + ks + ":" + kExifSeparateur + (AgeOK(age) ? AMJ(age) : "-");
          v += "\r\n" + Face_Position(w, int(k));
        }
        put(40, "facial recognition", v, true);
        break;
      }
      case 0x66: {
        const std::string nom = texte_du_fichier(UTF8_ISO8859(value));
        put(42, "Baby Name", nom);
        // Added after or before the names of recognised faces, in file order; a name found in both
        // tags appears twice in the identity line.
        if (!nom.empty()) noms.push_back(nom);
        break;
      }
      case 0x69:
      case 0x6B:
      case 0x6D:
      case 0x6F: {
        // "---" stands for no place: the GPS entry is then left as it was.
        if (Trim(value) == "---") break;
        const int entry = tag.TagID == 0x69 ? 9 : tag.TagID == 0x6B ? 10 : tag.TagID == 0x6D ? 11 : 12;
        const char* label = tag.TagID == 0x69 ? "PAYS/REGIONS:" : tag.TagID == 0x6B ? "DEPARTEMENT:"
                            : tag.TagID == 0x6D ? "COMMUNE:" : "REPERE:";
        ex.FGPSSDT[std::size_t(entry)] = std::string(label) + kExifSeparateur + texte_du_fichier(UTF8_ISO8859(value));
        break;
      }
      case 0x70: {
        static const Liste res = {{0, "Off"}, {1, "Low"}, {2, "Standard"}, {3, "High"}, {4, "Extended"}};
        // Here the byte itself is the number, 0 to 4, and not a digit character as in the burst
        // mode.
        if (!value.empty()) put(43, "Intelligent Resolution", chercher(res, static_cast<unsigned char>(value[0])));
        break;
      }
      case 0x8001: {
        if (!est_nombre) {
          put(46, "Scene Mode", texte);
          break;
        }
        // 0 is handled apart because kScenes has no entry for it.
        put(46, "Scene Mode", n == 0 ? "Off" : chercher(kScenes, n));
        break;
      }
      case 0x8007: put(50, "Flash Fired", texte == "1" ? "No" : texte == "2" ? "Yes" : ""); break;
      case 0x8012: {
        if (value.size() < 2) break;
        // The word must become signed before the lookup, as the list has negative keys: 65535
        // becomes -1, "Slim Low".
        const auto v = std::int16_t(mot(value, 0, ex.BigEndian));
        static const Liste tr = {{0, "Off"}, {1, "Stretch Low"}, {3, "Stretch High"}, {-3, "Slim High"}, {-1, "Slim Low"}};
        put(51, "Transform", chercher(tr, v));
        break;
      }
      default: ex.OrphanTag("Pana", tag); break;
    }
  }

  // Baby age: the first candidate AgeOK accepts.
  std::string age = age_71;
  // Order of preference: tag 0x71, then 0x33, then 0x8010.
  if (!AgeOK(age)) age = age_33;
  if (!AgeOK(age)) age = age_8010;
  if (AgeOK(age)) {
    const std::string v = age + "\r\n" + AMJ(age);
    // Both lines carry the same age, whichever tag it came from; their tag numbers are fixed.
    t[20] = ex.ligne(0x33, "BabyAge1", v);
    t[21] = ex.ligne(0x8010, "BabyAge2", v);
  } else {
    t[20].clear();
    t[21].clear();
  }
  // Replaced even when no name was found, so names of a previous picture do not remain.
  ex.identites = noms;
  if (!noms.empty()) {
    std::string all;
    for (const std::string& nom : noms) all += nom + "\r\n";
    // Takes off the CR LF after the last name; the list is not empty here, so there are at least
    // two characters.
    all.resize(all.size() - 2);
    t[52] = std::string("Identity:") + kExifSeparateur + all;
  }
}
