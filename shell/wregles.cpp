/*
 * Defines the three ruler pointers, which TRegle_window's destructor resets to null.
 */
#include "shell/wregles.h"

threglewindow* hreglewindow = nullptr;
tvreglewindow* vreglewindow = nullptr;
toreglewindow* oreglewindow = nullptr;
