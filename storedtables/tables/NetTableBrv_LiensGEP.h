#pragma once
// The stored links of the base's subjects to the national administration's subjects
// ("RELATIONMATIEREMATIEREGEP"), of the administration's divisions to its study codes
// ("RELATIONDIVISIONMEFGEP") and of its pupils to its subjects ("RELATIONMATIEREELEVEGEP").
// Every reference obligatory, every other field copied.
//
// RELATIONMATIEREMATIEREGEP  current         Ident | IdentMatiere u32 | IdentMatiereGEP u32 |
//                                            CodeMatiereGEP string | MatriculeMatiereGEP string
//                            BrvAvant20_0_0  (any product below 20) the code and the registration
//                                            number short strings of 6 (40 bytes)
//   stored from 20 in bases of the family's common format, from 12 in those of the marks product,
//   always in the others
// RELATIONDIVISIONMEFGEP     Ident | IdentDivision u32 | IdentMEF u32 (a national study code)
// RELATIONMATIEREELEVEGEP    Ident | Rang u32 | IdentEleveGEP u32 | IdentMatiereGEP u32 |
//                            ModaliteDElection u8
//   both stored from 20 in bases of the family's common format and of the marks product, always
//   in the others

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"

struct TypeNetRelationMatiereMatiereGEP {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentMatiereGEP;
    String CodeMatiereGEP;
    String MatriculeMatiereGEP;
};
TLX_RECORD(TypeNetRelationMatiereMatiereGEP, Ident, IdentMatiere, IdentMatiereGEP, CodeMatiereGEP,
           MatriculeMatiereGEP)

struct TypeNetRelationMatiereMatiereGEPBrvAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentMatiereGEP;
    TypeChaineCourte6 CodeMatiereGEP;
    TypeChaineCourte6 MatriculeMatiereGEP;
};
TLX_RECORD(TypeNetRelationMatiereMatiereGEPBrvAvant20_0_0, Ident, IdentMatiere, IdentMatiereGEP, CodeMatiereGEP,
           MatriculeMatiereGEP)

struct TypeNetRelationDivisionMEFGEP {
    uint32_t Ident;
    uint32_t IdentDivision;
    uint32_t IdentMEF;
};
TLX_RECORD(TypeNetRelationDivisionMEFGEP, Ident, IdentDivision, IdentMEF)

struct TypeNetRelationMatiereEleveGEP {
    uint32_t Ident;
    uint32_t Rang;
    uint32_t IdentEleveGEP;
    uint32_t IdentMatiereGEP;
    TypeModaliteDElection ModaliteDElection;
};
TLX_RECORD(TypeNetRelationMatiereEleveGEP, Ident, Rang, IdentEleveGEP, IdentMatiereGEP, ModaliteDElection)

TLX_NET_XI_BRV_COURANT(TNetRelationMatiereMatiereGEP, TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEP)
TLX_NET_XI_BRV_ANCIEN(TNetRelationMatiereMatiereGEPBrvAvant20_0_0, TypeRelationMatiereMatiereGEP,
                      TypeNetRelationMatiereMatiereGEPBrvAvant20_0_0)
TLX_NET_XI_BRV_COURANT(TNetRelationDivisionMEFGEP, TypeRelationDivisionMEFGEP, TypeNetRelationDivisionMEFGEP)
TLX_NET_XI_BRV_COURANT(TNetRelationMatiereEleveGEP, TypeRelationMatiereEleveGEP, TypeNetRelationMatiereEleveGEP)

class TInstanciateurRelationMatiereMatiereGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationDivisionMEFGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationMatiereEleveGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
