#pragma once
// The bitmap shape, as the object model names it before the bitmap
// subsystem defines it: the bounded element's hit tests and selection
// painters, and the style clipboard, test an element for exactly this class
// (by its class name, `Trectangle::Est_de_la_classe("Tforme_TBitMap")`), so
// nothing of it is needed below.

class Tforme_TBitMap;
