// The output file object under the PostScript and DXF writers: decimal
// commas turned into points, line widths, encodings and creation failures.
#include "model/luxart.h"
#include "io/io_fixture.h"
#include "shell/unit_status.h"  // window_Status

namespace io_test {
namespace {

class Luxart : public StreamTest {};

TEST_F(Luxart, CommasAfterDigitsBecomePoints) {
  struct Cas {
    const char* texte;
    bool saut;
    const char* ecrit;
  };
  const Cas cas[] = {
      {"12,5", false, "12.5"},
      {"a,b 1,2", true, "a,b 1.2\r\n"},
      {"x, 3 ,4", false, "x, 3 ,4"},  // after a letter or a blank: kept
      {",5", false, ",5"},            // the first character is never changed...
      {"(12,5 cm) 7,", true, "(12.5 cm) 7.\r\n"},
  };
  const std::string file = path("l.txt");
  {
    Tluxart l(file);
    ASSERT_TRUE(l.ok);
    for (const Cas& c : cas) l.Write_line_car(c.texte, c.saut);
  }
  std::string attendu;
  for (const Cas& c : cas) attendu += c.ecrit;
  // ...even when the previous write ended with a digit.
  EXPECT_EQ(lire(file), attendu);
}

TEST_F(Luxart, LineWidthsAndColours) {
  const std::string file = path("w.txt");
  {
    Tluxart l(file);
    for (std::int32_t w : {32, 100, 33, 0, 320000}) l.Write_epaisseur_filet(w);
    DecimalSeparator = ',';  // the process's separator, as it is
    l.Write_epaisseur_filet(100);
    l.Ecrire_rgb(0x80FF00);
    l.Ecrire("|");
    l.Ecrire_crlf("\u00e9t\u00e9");  // Windows-1252 in the file
  }
  // Four significant digits: a width of five integer digits turns
  // scientific, still a PostScript number.
  EXPECT_EQ(lire(file), "1.0000 w\r\n3.1250 w\r\n1.0310 w\r\n0.0000 w\r\n1E4 w\r\n3,1250 w\r\n0 1 .501|\xE9t\xE9\r\n");
}

TEST_F(Luxart, AFileThatCannotBeCreatedLeavesNoStream) {
  const std::string name = path("no/such/folder/x.ps");
  Twindow_Status status;  // the status line, without its window
  window_Status = &status;
  Tluxart l(name);
  window_Status = nullptr;
  // In red for 4.8 seconds.
  EXPECT_EQ(status.message, l.message_erreur);
  EXPECT_EQ(status.couleur_message, COLORREF(255));
  EXPECT_TRUE(status.message_minute);
  EXPECT_EQ(status.delai_message, 4800);
  EXPECT_FALSE(l.ok);
  EXPECT_EQ(l.afile, nullptr);
  EXPECT_EQ(l.message_erreur,
            "Erreur d'\u00e9criture du fichier : " + name + " - Disk Error Cr\u00e9ation du fichier invalide");
  l.Write_line_car("rien", true);  // nothing to write to, and no failure
  EXPECT_EQ(lire(name), "");
}

}  // namespace
}  // namespace io_test
