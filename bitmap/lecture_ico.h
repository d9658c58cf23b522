#pragma once
// A picture file of any format the picture registry reads (an icon above
// all, which the image reader does not take) placed in a layer as a bitmap
// shape.

#include <string>

class TCalque;
class Tforme_TBitMap;

// Loads the file, draws it at (0, 0) into a bitmap of its size, and adds
// a bitmap shape of (1000, 1000)-(5000, 5000) twips named after the file
// (caption font "Arial" 16, blue) to the layer, which then selects it
// alone; the drawing window repaints and hears of the selection change.
// A file that cannot be read throws the class library's error (the file
// cannot be opened, or is no picture), and the layer is left as it was.
Tforme_TBitMap* lecture_transformation_d_un_ICO_en_BMP(TCalque& calque, const std::string& fichier);
