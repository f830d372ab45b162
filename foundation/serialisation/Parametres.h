#pragma once
// The parameter classes of the basic value types and of week domains, declared in the
// registry when the program starts, each as its value type's parameter class:
//
//   class                value type    value-type methods        type entry
//   TParametreBooleen    bool          TMethodesBooleen          "BOOLEAN"
//   TParametreCardinal   uint32_t      TMethodesCardinal         "CARDINAL"
//   TParametreDateTime   TDateTime     TMethodesDateTime         "TDateTime"
//   TParametreDomaine    TypeDomaine   _METHODES_Classe<...>     "TypeDomaine"
//   TParametreInt64      int64_t       TMethodesInt64            "INT64"
//   TParametreInteger    int32_t       TMethodesInteger          "INTEGER"
//   TParametreReal       double        TMethodesReal             "REAL"
//   TParametreString     String        TMethodesString           "STRING"

#include "foundation/calendar/DomaineSerialisation.h"
#include "foundation/serialisation/MethodesTypesSimples.h"
#include "foundation/serialisation/ParamClasse.h"

TLX_PARAMETRE(TParametreBooleen, bool, TMethodesBooleen)
TLX_PARAMETRE(TParametreCardinal, uint32_t, TMethodesCardinal)
TLX_PARAMETRE(TParametreDateTime, TDateTime, TMethodesDateTime)
TLX_PARAMETRE(TParametreDomaine, TypeDomaine, _METHODES_Classe<TypeDomaine>)
TLX_PARAMETRE(TParametreInt64, int64_t, TMethodesInt64)
TLX_PARAMETRE(TParametreInteger, int32_t, TMethodesInteger)
TLX_PARAMETRE(TParametreReal, double, TMethodesReal)
TLX_PARAMETRE(TParametreString, String, TMethodesString)
