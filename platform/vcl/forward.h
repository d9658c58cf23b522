#pragma once
// Names of the class library for headers that only pass pointers around.
//
// Conventions of the whole class library (platform/vcl):
//  - Classes keep their usual names in the global namespace; a constructor
//    stands for Create, the destructor for Destroy, `delete` for Free.
//  - A property P is read with a method named P() and written with SetP(v):
//    bmp->Width(), bmp->SetWidth(10), list->Count(), th->SetFreeOnTerminate(true).
//    Indexed properties take the index first: Items(i) / SetItems(i, p);
//    the default indexed property is also operator[] for reading.
//  - Events are std::function members read with OnX() and set with SetOnX(fn).
//  - Errors are C++ exceptions derived from `Exception` (exceptions.h).
//  - Texts are UTF-8 std::string; conversion to Windows-1252 happens only
//    where a file is read or written with that encoding asked for.

class TObject;
class TPersistent;
class TList;
class TObjectList;
class TStrings;
class TStringList;
class TCollection;
class TCollectionItem;
class TStream;
class TFileStream;
class TMemoryStream;
class TCriticalSection;
class TEvent;
class TSimpleEvent;
class TThread;
class TGraphicsObject;
class TPen;
class TBrush;
class TFont;
class TCanvas;
class TGraphic;
class TBitmap;
class TApplication;
class TScreen;
class Exception;
