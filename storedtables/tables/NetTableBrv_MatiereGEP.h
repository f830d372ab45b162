#pragma once
// The stored subjects of the national administration ("MATIEREGEP"), one set per establishment
// of the base:
//
//   current         Ident u32 | Matricule string | Code string | Libelle string |
//                   LibelleLong string | ETP bool | Traite bool | IdentEtablissement u32
//   BrvAvant20_0_0  (any product below 20) the same, the texts short strings of 6, 6, 25 and 40
//                   (162 bytes)
//   TlxAvant1600    (this product below 16) the layout of BrvAvant20_0_0; the establishment is
//                   an ident of the obsolete establishment table of those bases, taken to the
//                   establishment of the base made from it by the translation its reader
//                   registers (unknown: none, reported as missing)
//
// Stored from 20 in bases of the family's common format, from 12 in those of the marks product,
// always in this product's. The establishment is obligatory in every layout.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"

template <class S6, class S25, class S40>
struct TypeNetMatiereGEP_ {
    uint32_t Ident;
    S6 Matricule;
    S6 Code;
    S25 Libelle;
    S40 LibelleLong;
    bool ETP;
    bool Traite;
    uint32_t IdentEtablissement;
};
using TypeNetMatiereGEP = TypeNetMatiereGEP_<String, String, String>;
using TypeNetMatiereGEPBrvAvant20_0_0 =
    TypeNetMatiereGEP_<TypeChaineCourte6, TypeChaineCourte25, TypeChaineCourte40>;
using TypeNetMatiereGEPTlxAvant1600 = TypeNetMatiereGEPBrvAvant20_0_0;
TLX_RECORD(TypeNetMatiereGEP, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, IdentEtablissement)
TLX_RECORD(TypeNetMatiereGEPBrvAvant20_0_0, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
           IdentEtablissement)

TLX_NET_XI_BRV_COURANT(TNetMatiereGEP, TypeMatiereGEP, TypeNetMatiereGEP)
TLX_NET_XI_BRV_ANCIEN(TNetMatiereGEPBrvAvant20_0_0, TypeMatiereGEP, TypeNetMatiereGEPBrvAvant20_0_0)
TLX_NET_XI_BRV_ANCIEN(TNetMatiereGEPTlxAvant1600, TypeMatiereGEP, TypeNetMatiereGEPTlxAvant1600)

class TInstanciateurMatiereGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
