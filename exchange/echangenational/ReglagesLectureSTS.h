#pragma once
// The settings of the reading of the exchanged documents: the limits of a document read and the
// folder of the exchange's own schemas (each a static a caller may change).

#include "foundation/rtl/String.h"
#include "tables/common/ImportExport.h"

#include <cstdint>

namespace echange_national {

struct TLimitesDocumentSTS {
    uint64_t TailleMaximaleFichier = 32u << 20; // bytes
    int32_t ProfondeurMaximale = 256;           // nested elements
    uint64_t LongueurMaximaleTexte = 1u << 20;  // bytes of one text node or attribute value
};

struct TReglagesLectureSTS {
    static TLimitesDocumentSTS Limites;
    // The "schema" folder beside the executable unless set.
    static String DossierSchemas;
    // "tlx_sts.xsd" for the export document, "sts_tlx.xsd" for the import document, in that folder.
    static String CheminSchema(TypeSchemaImportExport ASchema);
};

} // namespace echange_national
