#pragma once
// The stored clock times of council sessions ("HORAIRESESSION"), the classes of parents' meeting
// sessions ("RELATIONCLASSESESSIONRENCONTRE") and the guardians attending meetings
// ("RELATIONRENCONTRERESPONSABLE"), the subjects of meetings ("RELATIONRENCONTREMATIERE") and the
// room of each teacher in a meeting session ("RELATIONSESSIONRENCONTREPROFSALLE"); every
// reference obligatory unless said, every other field copied.
//
// HORAIRESESSION                  Ident | IdentSession u32 | PlaceDansJour u32 | PositionPlage u8 |
//                                 Horaire date | AffichageHeure two bools (screen, print)
// RELATIONCLASSESESSIONRENCONTRE  Ident | IdentClasse u32 | IdentSession u32
// RELATIONRENCONTRERESPONSABLE    Ident | IdentRencontre u32 | IdentResponsable u32
// RELATIONRENCONTREMATIERE        Ident | IdentRencontre u32 | IdentMatiere u32 (optional) |
//                                 IdentMatiereUtilisateur u32 (optional); from 20 in every base
// RELATIONSESSIONRENCONTREPROFSALLE  Ident | IdentProfesseur u32 | IdentSalle u32 |
//                                 IdentSessionRencontre u32

#include "foundation/rtl/DateTime.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"

struct TypeNetHoraireSession {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t PlaceDansJour;
    TypePositionPlage PositionPlage;
    TDateTime Horaire;
    TBooleanArraySortie AffichageHeure;
};
TLX_RECORD(TypeNetHoraireSession, Ident, IdentSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure)

struct TypeNetRelationClasseSessionRencontre {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentSession;
};
TLX_RECORD(TypeNetRelationClasseSessionRencontre, Ident, IdentClasse, IdentSession)

struct TypeNetRelationRencontreResponsable {
    uint32_t Ident;
    uint32_t IdentRencontre;
    uint32_t IdentResponsable;
};
TLX_RECORD(TypeNetRelationRencontreResponsable, Ident, IdentRencontre, IdentResponsable)

struct TypeNetRelationRencontreMatiere {
    uint32_t Ident;
    uint32_t IdentRencontre;
    uint32_t IdentMatiere;
    uint32_t IdentMatiereUtilisateur;
};
TLX_RECORD(TypeNetRelationRencontreMatiere, Ident, IdentRencontre, IdentMatiere, IdentMatiereUtilisateur)

struct TypeNetRelationSessionRencontreProfSalle {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentSalle;
    uint32_t IdentSessionRencontre;
};
TLX_RECORD(TypeNetRelationSessionRencontreProfSalle, Ident, IdentProfesseur, IdentSalle, IdentSessionRencontre)

#define TLX_NET_HORAIRE_LIEN(Classe, Instanciateur, TypeX, TypeNet)                                                                \
    using Classe##_Base = TNetXiBrvType<TypeX, TypeNet>;                                                            \
    class Classe : public Classe##_Base {                                                                           \
        TLX_CLASS(Classe, Classe##_Base)                                                                            \
    public:                                                                                                         \
        using Classe##_Base::Classe##_Base;                                                                         \
        void StockeVersArticle(const TypeNet& AStocke, TypeX& AArticle, uint8_t AAction,                            \
                               ComPtr<IResultat>& AErreur) override;                                                \
        void ArticleVersStocke(const TypeX& AArticle, TypeNet& AStocke, uint8_t AIndicateur, uint32_t ANumero,      \
                               ComPtr<IResultat>& AErreur) override;                                                \
    };                                                                                                              \
    class Instanciateur {                                                                                  \
    public:                                                                                                         \
        static TNetXi* Instancier(TNetBase* ANetBase);                                                              \
    };

TLX_NET_HORAIRE_LIEN(TNetHoraireSession, TInstanciateurHoraireSession, TypeHoraireSession, TypeNetHoraireSession)
TLX_NET_HORAIRE_LIEN(TNetRelationClasseSessionRencontre, TInstanciateurRelationClasseSessionRencontre,
                     TypeRelationClasseSessionRencontre, TypeNetRelationClasseSessionRencontre)
TLX_NET_HORAIRE_LIEN(TNetRelationRencontreResponsable, TInstanciateurRelationRencontreResponsable,
                     TypeRelationRencontreResponsable, TypeNetRelationRencontreResponsable)
TLX_NET_HORAIRE_LIEN(TNetRelationRencontreMatiere, TInstanciateurRelationRencontreMatiere, TypeRelationRencontreMatiere,
                     TypeNetRelationRencontreMatiere)
TLX_NET_HORAIRE_LIEN(TNetRelationSessionRencontreProfSalle, TInstanciateurRelationSessionRencontreProfSalle,
                     TypeRelationSessionRencontreProfSalle, TypeNetRelationSessionRencontreProfSalle)
#undef TLX_NET_HORAIRE_LIEN
