#pragma once
// Texts of the Windows code pages that outside files name (a DXF header's
// "$DWGCODEPAGE" of "ANSI_932"...) brought to UTF-8. Windows-1252 has its
// own converter (AnsiToUtf8, platform/codecs/libxmlparser.h).

#include <string>       // the converted text
#include <string_view>  // the file's bytes

// `texte` in Windows code page `code_page` (932 Shift-JIS, 936, 949, 950,
// 1250 to 1258, 874...) as UTF-8. False, `utf8` left as it was, when the
// system knows no such code page or the bytes are not text of it.
bool Code_page_en_utf8(std::string_view texte, int code_page, std::string& utf8);

// The Windows number of a code page name as DXF headers write it, whatever
// its case: "ANSI_932" and "DOS932" give 932, "DOS850" 850, "ISO8859-2"
// 28592, "MACINTOSH" 10000, "BIG5" 950, "GB2312" 936, "KSC5601" 949,
// "JOHAB" 1361; 0 for any other name.
int Numero_de_code_page_dxf(std::string_view nom);
