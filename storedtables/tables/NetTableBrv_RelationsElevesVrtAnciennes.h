#pragma once
// The dated memberships of pupils in classes and groups of the marks product's bases before 20.
// Nothing of these tables is kept as it was read: their rows go to temporary tables, added to the
// base when the reader is registered and never written.
//
//   "RELATIONCLASSEELEVEVRTAVANTBRIVEL"  (28 bytes)
//       VRTAvant12_0_0   (below 12)          Ident u32 | IdentClasse u32 | IdentEleve u32 |
//       VRTAvantBrivel   (12 up to below 20)  DateDebut date | DateFin date
//     each becomes a class link of the pupil with its dates (none when the same class, pupil and
//     end date are linked already). Below 12 a class or pupil that the class or pupil reader moved
//     to the past years is brought back as a current one under its old ident (its level, or its
//     birth data, from the separator); a class or pupil that cannot be had refuses the row.
//   "RELATIONGROUPEELEVEVRTAVANTBRIVEL"  (below 20, 28 bytes)
//                                        Ident u32 | IdentGroupe u32 | IdentEleve u32 |
//                                        DateDebut date | DateFin date
//     each is handed to the converter "RelGroupeEleveVAAvant22", which puts the pupils in their
//     groups once the whole base is read.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/pattern/TablePattern.h"

// Holds nothing: every row read is converted and dropped.
struct TypeRelationEleveVrtAvantBrivel {
    uint32_t Ident;
};
TLX_RECORD(TypeRelationEleveVrtAvantBrivel, Ident)

class TXiRelationClasseEleveVrtAvantBrivel : public TXiClientServeur<TypeRelationEleveVrtAvantBrivel> {
    TLX_CLASS(TXiRelationClasseEleveVrtAvantBrivel, TXiClientServeur<TypeRelationEleveVrtAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationClasseEleveVrtAvantBrivel; }
};

class TXiRelationGroupeEleveVrtAvantBrivel : public TXiClientServeur<TypeRelationEleveVrtAvantBrivel> {
    TLX_CLASS(TXiRelationGroupeEleveVrtAvantBrivel, TXiClientServeur<TypeRelationEleveVrtAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationGroupeEleveVrtAvantBrivel; }
};

struct TypeNetRelationClasseEleveVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentEleve;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetRelationClasseEleveVRTAvant12_0_0, Ident, IdentClasse, IdentEleve, DateDebut, DateFin)
using TypeNetRelationClasseEleveVRTAvantBrivel = TypeNetRelationClasseEleveVRTAvant12_0_0;

struct TypeNetRelationGroupeEleveVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentGroupe;
    uint32_t IdentEleve;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetRelationGroupeEleveVRTAvantBrivel, Ident, IdentGroupe, IdentEleve, DateDebut, DateFin)

// The messages of a class membership whose class or pupil cannot be had (bases below 12).
inline constexpr const char16_t* SRelationClasseEleveClasseInvalide =
    u"RelationClasseEleve référençant une classe invalide -> création article annulée";
inline constexpr const char16_t* SRelationClasseEleveEleveInvalide =
    u"RelationClasseEleve référençant un élève invalide -> création article annulée";

// Below 12: a class or pupil of the past years is brought back; one that cannot be had raises
// EExceptionDeserialisationArticle with its message. The link is made by the link table's checked
// creation in a transaction of its own, as the link service would make it; a refusal is silent.
TLX_NET_XI_BRV_ANCIEN(TNetRelationClasseEleveVRTAvant12_0_0, TypeRelationEleveVrtAvantBrivel,
                      TypeNetRelationClasseEleveVRTAvant12_0_0)
// From 12: an unknown class or pupil is reported and no link is made.
TLX_NET_XI_BRV_ANCIEN(TNetRelationClasseEleveVRTAvantBrivel, TypeRelationEleveVrtAvantBrivel,
                      TypeNetRelationClasseEleveVRTAvantBrivel)

class TInstanciateurRelationClasseEleveVRTAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// An unknown group or pupil is reported; the pair goes to the converter when it is registered.
TLX_NET_XI_BRV_ANCIEN(TNetRelationGroupeEleveVRTAvantBrivel, TypeRelationEleveVrtAvantBrivel,
                      TypeNetRelationGroupeEleveVRTAvantBrivel)
class TInstanciateurRelationGroupeEleveVRTAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
