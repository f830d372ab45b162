#pragma once
// The stored constraints between two subjects of a class ("CONTRAINTEMATIERECLASSE"):
//
//   TypeNetContrainteMatiereClasse (current): Ident u32 | IdentClasse u32 (may be 0) |
//     IdentMatiere1 u32 | IdentMatiere2 u32 (obligatory) | Incompatibilite u8 | MaxHeures u32 |
//     GenreSuccessionImposee u8
//   TypeNetContrainteMatiereClasseTlxAvant1600: the same without GenreSuccessionImposee, which
//     keeps the new row's value
//
// Stored from 20.0.0.0 in bases of the family's common format and of the marks product, always
// in this product's bases; those before 16 hold the older layout.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"

struct TypeNetContrainteMatiereClasse {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentMatiere1;
    uint32_t IdentMatiere2;
    TypeIncompatibiliteMatiereClasse Incompatibilite;
    uint32_t MaxHeures;
    TypeGenreSuccessionImposee GenreSuccessionImposee;
};
TLX_RECORD(TypeNetContrainteMatiereClasse, Ident, IdentClasse, IdentMatiere1, IdentMatiere2, Incompatibilite,
           MaxHeures, GenreSuccessionImposee)

struct TypeNetContrainteMatiereClasseTlxAvant1600 {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentMatiere1;
    uint32_t IdentMatiere2;
    TypeIncompatibiliteMatiereClasse Incompatibilite;
    uint32_t MaxHeures;
};
TLX_RECORD(TypeNetContrainteMatiereClasseTlxAvant1600, Ident, IdentClasse, IdentMatiere1, IdentMatiere2,
           Incompatibilite, MaxHeures)

TLX_NET_XI_BRV_COURANT(TNetContrainteMatiereClasse, TypeContrainteMatiereClasse, TypeNetContrainteMatiereClasse)
TLX_NET_XI_BRV_ANCIEN(TNetContrainteMatiereClasseTlxAvant1600, TypeContrainteMatiereClasse,
                      TypeNetContrainteMatiereClasseTlxAvant1600)

class TInstanciateurContrainteMatiereClasse {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
