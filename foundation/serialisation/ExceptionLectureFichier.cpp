#include "foundation/serialisation/ExceptionLectureFichier.h"

TLX_CLASS_IMPL(EExceptionNet)
TLX_CLASS_IMPL(EExceptionLectureFichier)
