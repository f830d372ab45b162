#pragma once
// The base information log: one article per important operation done on the base (its
// creation, conversions, imports, merges, changes of school year, automatic placements),
// with its date, result and the application that performed it. The history lists it newest
// first; the oldest entry dates the base's construction.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/Type_InformationBase.h"

#include <cstddef>

// The log holds a row per operation for the base's life, a million in a large base, so its
// memory layout leaves no padding that a field can take: the application comes first, and because
// it may overlap (no_unique_address; it is no plain-data type) the one-byte fields take the two
// bytes of padding at its end; the ident and the text of four bytes follow, then the date and the
// version on 8-byte bounds (72 bytes, four of them the record's end padding; 104 with texts held
// by pointer and no overlap). The written order (and so the bytes in files and messages) is
// TLX_RECORD's, not this one; everything that reads or writes the fields goes through their
// offsets, and the application is copied and compared field by field, never as bytes.
struct TypeInformationBase {
    [[no_unique_address]] TypeInfoBaseApplication ApplicationInfo;
    TypeInfoBaseOperation Operation;
    TypeInfoBaseResultatOperation ResultatOperation;
    uint32_t Ident;
    TTexteCompact ComplementInfo;
    TDateTime Date;
    TypeInfoBaseVersion BaseInfo; // filled by the writer of the entry
};
TLX_RECORD(TypeInformationBase, Ident, Date, Operation, ResultatOperation, ComplementInfo, ApplicationInfo,
           BaseInfo)
static_assert(sizeof(TypeInformationBase) == 72);
static_assert(offsetof(TypeInformationBase, Operation) < sizeof(TypeInfoBaseApplication));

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
