#pragma once
// The stored priorities of resources in room groups ("PRIORITERESSOURCEGROUPEDESALLES"):
//
//   Ident u32 | IdentGroupeDeSalles u32 (a room, obligatory) | IdentRessource u32 (obligatory,
//   in the table of the kind) | GenreRessource u8 | PrioriteRessource u32
//
// Stored from 20.0.0.0 in bases of the family's common format and of the marks product, always
// in this product's bases; one layout. A kind beyond the five names no resource: the row is kept
// without one, with its error.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"

struct TypeNetPrioriteRessourceGroupeDeSalles {
    uint32_t Ident;
    uint32_t IdentGroupeDeSalles;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    uint32_t PrioriteRessource;
};
TLX_RECORD(TypeNetPrioriteRessourceGroupeDeSalles, Ident, IdentGroupeDeSalles, IdentRessource, GenreRessource,
           PrioriteRessource)

TLX_NET_XI_BRV_COURANT(TNetPrioriteRessourceGroupeDeSalles, TypePrioriteRessourceGroupeDeSalles,
                       TypeNetPrioriteRessourceGroupeDeSalles)

class TInstanciateurPrioriteRessourceGroupeDeSalles {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
