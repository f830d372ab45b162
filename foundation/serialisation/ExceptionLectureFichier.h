#pragma once
// The root of the failures of reading and writing bases, and the failure to read a file or a
// record, which readers of the foundation raise too; the rest of the family is in
// data/persistence/ExceptionNet.h. Each carries the report of the operation as a result tree.
//
//     throw EExceptionLectureFichier(ComPtr<IResultat>(new TErreur(u"...")).get());

#include "foundation/serialisation/Resultat.h"

TLX_DECLARE_EXCEPTION(EExceptionNet, EResultat)
TLX_DECLARE_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
