#pragma once
// The base information log: one article per important operation done on the base (its
// creation, conversions, imports, merges, changes of school year, automatic placements),
// with its date, result and the application that performed it. The history lists it newest
// first; the oldest entry dates the base's construction.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/Type_InformationBase.h"


// The log holds a row per operation for the base's life, a million in a large base, and nearly
// every row names the same application and base version: those are shared (one copy of each
// distinct value, the row holding a four-byte handle, RecordPartage.h), which leaves a row of 32
// bytes with no padding a field could take (4 bytes at its end). The written order (and so the
// bytes in files and messages) is TLX_RECORD's, not this one, with each shared record written
// whole.
struct TypeInformationBase {
    TRecordPartage<TypeInfoBaseApplication> ApplicationInfo;
    TypeInfoBaseOperation Operation;
    TypeInfoBaseResultatOperation ResultatOperation;
    uint32_t Ident;
    TTexteCompact ComplementInfo;
    TDateTime Date;
    TRecordPartage<TypeInfoBaseVersion> BaseInfo; // filled by the writer of the entry
};
TLX_RECORD(TypeInformationBase, Ident, Date, Operation, ResultatOperation, ComplementInfo, ApplicationInfo,
           BaseInfo)
static_assert(sizeof(TypeInformationBase) == 32);

class TXiInformationBase_Base : public TXiClientServeur<TypeInformationBase> {
    TLX_CLASS(TXiInformationBase_Base, TXiClientServeur<TypeInformationBase>)
public:
    TXiInformationBase_Base();

    // Newest first; equal dates by operation, then by result.
    TIndexComparaison<TypeInformationBase>* IndexDate;
};

class TXiInformationBase : public TXiInformationBase_Base {
    TLX_CLASS(TXiInformationBase, TXiInformationBase_Base)
public:
    // Now, IBR_Ok, the running application (when its information is registered) and the
    // program's distribution country.
    void RemplirArticleDefaut(TypeInformationBase& ARecord) override;

    // The date of the oldest entry (the last of the date index); 0 when empty.
    TDateTime DateDeConstruction();
    // The article at a 1-based position of the date index and its record; 0 and the default
    // record outside 1..count.
    uint32_t ArticleALaPosition(int32_t APosition, TypeInformationBase& ARecord);
    // The automatic imports.
    static bool EstImportAutomatique(const TypeInformationBase& ARecord);
};
