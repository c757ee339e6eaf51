// Symbol export for the Glanzknopf shared library: the library's own build
// exports its classes, every host imports them.
#pragma once

#include <QtCore/qglobal.h>

#if defined(GLANZKNOPF_LIBRARY)
#define GLANZKNOPF_EXPORT Q_DECL_EXPORT
#else
#define GLANZKNOPF_EXPORT Q_DECL_IMPORT
#endif
