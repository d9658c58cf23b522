#include "framework/window_list.h"

TObjectList* Window_list = nullptr;
