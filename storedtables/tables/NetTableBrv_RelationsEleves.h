#pragma once
// The stored links of pupils:
//
//   "RELATIONELEVERESPONSABLE"  Ident | IdentEleve | IdentResponsable | IdentLienParente |
//       DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur,
//       DestinataireInfosRencontre bool | ResponsableLegal u32 | AccesEspaceParents bool;
//     the marks product's before 20 with the administration's number of the link (dropped),
//     before 12 with a mail flag; a legal rank that another link of the pupil read before holds
//     already becomes 0
//   "RELATIONRESSOURCEELEVE"  Ident | GenreRessource u8 | IdentRessource | IdentEleve |
//     DateDebut, DateFin; this product before 20 without dates (the school year, from the
//     pupil's entry to his leaving), before 22 the dates brought into the year and only
//     class and class-part memberships; the marks product's before 22 the dates cut to days
//   "RELATIONMATIEREELEVE"  Ident | IdentMatiere | IdentEleve | Ordre u32 | GenreAnnee u8 |
//     ModaliteDElection u8; the marks product's before 20 with the year first and reversed
//   "RELATIONFAMILLE"  Ident | IdentElement | IdentFamille | IdentSousFamille |
//     GenreFamilleElement u8; bases before 20 without the kind, taken from the family's kinds
//     (a family of several kinds is reported, the element looked up in the last kind found)
//   "RELATIONMETAMATIEREELEVE"  Ident | IdentMetaMatiere | IdentEleve | IdentMatiere (0: none)
//   "RELATIONELEVESERVICE"  Ident | IdentEleve | IdentRelationPeriodeService | Bonus u16
//
// The links of the marks product's older bases to pupils moved to the past pupils are dropped
// (the pupils' separator says which). The group memberships of the marks product's bases
// before 22 are handed to the converter "RelGroupeEleveVAAvant22" (registered by the factory),
// which puts the pupils in their groups once the whole base is read.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

using TypeNetRelationEleveResponsable = TypeRelationEleveResponsable;

struct TypeNetRelationEleveResponsableAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentResponsable;
    uint32_t IdentLienParente;
    bool DestinataireBulletin;
    bool DestinataireInfosEleve;
    bool DestinataireInfosProfesseur;
    uint32_t NumeroEREGEP;
    uint32_t ResponsableLegal;
    bool AccesEspaceParents;
};
TLX_RECORD(TypeNetRelationEleveResponsableAvantBrivel, Ident, IdentEleve, IdentResponsable, IdentLienParente,
           DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur, NumeroEREGEP, ResponsableLegal,
           AccesEspaceParents)

struct TypeNetRelationEleveResponsableVrtAvant1200 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentResponsable;
    uint32_t IdentLienParente;
    bool DestinataireBulletin;
    bool DestinataireCourrier;
    uint32_t NumeroEREGEP;
    uint32_t ResponsableLegal;
    bool AccesEspaceParents;
};
TLX_RECORD(TypeNetRelationEleveResponsableVrtAvant1200, Ident, IdentEleve, IdentResponsable, IdentLienParente,
           DestinataireBulletin, DestinataireCourrier, NumeroEREGEP, ResponsableLegal, AccesEspaceParents)

using TNetRelationEleveResponsable_Base = TNetXiBrvType<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable>;
class TNetRelationEleveResponsable : public TNetRelationEleveResponsable_Base {
    TLX_CLASS(TNetRelationEleveResponsable, TNetRelationEleveResponsable_Base)
public:
    using TNetRelationEleveResponsable_Base::TNetRelationEleveResponsable_Base;
    void StockeVersArticle(const TypeNetRelationEleveResponsable& AStocke, TypeRelationEleveResponsable& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationEleveResponsable& AArticle, TypeNetRelationEleveResponsable& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetRelationEleveResponsableAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveResponsable, TypeNetRelationEleveResponsableAvantBrivel>;
class TNetRelationEleveResponsableAvantBrivel : public TNetRelationEleveResponsableAvantBrivel_Base {
    TLX_CLASS(TNetRelationEleveResponsableAvantBrivel, TNetRelationEleveResponsableAvantBrivel_Base)
public:
    using TNetRelationEleveResponsableAvantBrivel_Base::TNetRelationEleveResponsableAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationEleveResponsableAvantBrivel& AStocke,
                           TypeRelationEleveResponsable& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetRelationEleveResponsableVrtAvant1200_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveResponsable, TypeNetRelationEleveResponsableVrtAvant1200>;
class TNetRelationEleveResponsableVrtAvant1200 : public TNetRelationEleveResponsableVrtAvant1200_Base {
    TLX_CLASS(TNetRelationEleveResponsableVrtAvant1200, TNetRelationEleveResponsableVrtAvant1200_Base)
public:
    using TNetRelationEleveResponsableVrtAvant1200_Base::TNetRelationEleveResponsableVrtAvant1200_Base;
    void StockeVersArticle(const TypeNetRelationEleveResponsableVrtAvant1200& AStocke,
                           TypeRelationEleveResponsable& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationEleveResponsable {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// RELATIONRESSOURCEELEVE -------------------------------------------------------------------------

struct TypeNetRelationRessourceEleve {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentEleve;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetRelationRessourceEleve, Ident, GenreRessource, IdentRessource, IdentEleve, DateDebut, DateFin)
using TypeNetRelationRessourceEleveTlxAvant22 = TypeNetRelationRessourceEleve;
using TypeNetRelationRessourceEleveVRTAvant22 = TypeNetRelationRessourceEleve;

struct TypeNetRelationRessourceEleveTlxAvantBrivel {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentEleve;
};
TLX_RECORD(TypeNetRelationRessourceEleveTlxAvantBrivel, Ident, GenreRessource, IdentRessource, IdentEleve)

using TNetRelationRessourceEleve_Base = TNetXiBrvType<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve>;
class TNetRelationRessourceEleve : public TNetRelationRessourceEleve_Base {
    TLX_CLASS(TNetRelationRessourceEleve, TNetRelationRessourceEleve_Base)
public:
    using TNetRelationRessourceEleve_Base::TNetRelationRessourceEleve_Base;
    void StockeVersArticle(const TypeNetRelationRessourceEleve& AStocke, TypeRelationRessourceEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationRessourceEleve& AArticle, TypeNetRelationRessourceEleve& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

#define TLX_NET_RELATION_ELEVE_ANCIENNE(Classe, Article, Stocke)                                              \
    using Classe##_Base = TNetXiBrvTypeAncien<Article, Stocke>;                                               \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t AAction,                    \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

TLX_NET_RELATION_ELEVE_ANCIENNE(TNetRelationRessourceEleveTlxAvantBrivel, TypeRelationRessourceEleve,
                                TypeNetRelationRessourceEleveTlxAvantBrivel)
TLX_NET_RELATION_ELEVE_ANCIENNE(TNetRelationRessourceEleveTlxAvant22, TypeRelationRessourceEleve,
                                TypeNetRelationRessourceEleveTlxAvant22)
TLX_NET_RELATION_ELEVE_ANCIENNE(TNetRelationRessourceEleveVRTAvant22, TypeRelationRessourceEleve,
                                TypeNetRelationRessourceEleveVRTAvant22)

class TInstanciateurRelationRessourceEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// RELATIONMATIEREELEVE ---------------------------------------------------------------------------

using TypeNetRelationMatiereEleve = TypeRelationMatiereEleve;

struct TypeNetRelationMatiereEleveVRTAvantBrivel {
    uint32_t Ident;
    uint8_t GenreAnnee; // 0 the previous year, otherwise the current one
    uint32_t IdentMatiere;
    uint32_t IdentEleve;
    uint32_t Ordre;
};
TLX_RECORD(TypeNetRelationMatiereEleveVRTAvantBrivel, Ident, GenreAnnee, IdentMatiere, IdentEleve, Ordre)

using TNetRelationMatiereEleve_Base = TNetXiBrvType<TypeRelationMatiereEleve, TypeNetRelationMatiereEleve>;
class TNetRelationMatiereEleve : public TNetRelationMatiereEleve_Base {
    TLX_CLASS(TNetRelationMatiereEleve, TNetRelationMatiereEleve_Base)
public:
    using TNetRelationMatiereEleve_Base::TNetRelationMatiereEleve_Base;
    void StockeVersArticle(const TypeNetRelationMatiereEleve& AStocke, TypeRelationMatiereEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationMatiereEleve& AArticle, TypeNetRelationMatiereEleve& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

TLX_NET_RELATION_ELEVE_ANCIENNE(TNetRelationMatiereEleveVRTAvantBrivel, TypeRelationMatiereEleve,
                                TypeNetRelationMatiereEleveVRTAvantBrivel)

class TInstanciateurRelationMatiereEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

#define TLX_NET_RELATION_ELEVE_COURANTE(Classe, Article, Stocke)                                             \
    using Classe##_Base = TNetXiBrvType<Article, Stocke>;                                                     \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t AAction,                    \
                               ComPtr<IResultat>& AErreur) override;                                          \
        void ArticleVersStocke(const Article& AArticle, Stocke& AStocke, uint8_t AIndicateur, uint32_t ANumero, \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

// RELATIONFAMILLE --------------------------------------------------------------------------------

using TypeNetRelationFamille = TypeRelationFamille;

struct TypeNetRelationFamilleAvantBrivel {
    uint32_t Ident;
    uint32_t IdentElement;
    uint32_t IdentFamille;
    uint32_t IdentSousFamille;
};
TLX_RECORD(TypeNetRelationFamilleAvantBrivel, Ident, IdentElement, IdentFamille, IdentSousFamille)

TLX_NET_RELATION_ELEVE_COURANTE(TNetRelationFamille, TypeRelationFamille, TypeNetRelationFamille)
TLX_NET_RELATION_ELEVE_ANCIENNE(TNetRelationFamilleAvantBrivel, TypeRelationFamille, TypeNetRelationFamilleAvantBrivel)

class TInstanciateurRelationFamille {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// RELATIONMETAMATIEREELEVE -----------------------------------------------------------------------

using TypeNetRelationMetaMatiereEleve = TypeRelationMetaMatiereEleve;

// The same four fields; a link of a pupil moved to the past pupils is dropped.
struct TypeNetRelationMetaMatiereEleveVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentMetaMatiere;
    uint32_t IdentEleve;
    uint32_t IdentMatiere;
};
TLX_RECORD(TypeNetRelationMetaMatiereEleveVRTAvantBrivel, Ident, IdentMetaMatiere, IdentEleve, IdentMatiere)

TLX_NET_RELATION_ELEVE_COURANTE(TNetRelationMetaMatiereEleve, TypeRelationMetaMatiereEleve,
                                TypeNetRelationMetaMatiereEleve)
TLX_NET_RELATION_ELEVE_ANCIENNE(TNetRelationMetaMatiereEleveVRTAvantBrivel, TypeRelationMetaMatiereEleve,
                                TypeNetRelationMetaMatiereEleveVRTAvantBrivel)

class TInstanciateurRelationMetaMatiereEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// RELATIONELEVESERVICE ---------------------------------------------------------------------------

using TypeNetRelationEleveService = TypeRelationEleveService;

TLX_NET_RELATION_ELEVE_COURANTE(TNetRelationEleveService, TypeRelationEleveService, TypeNetRelationEleveService)
#undef TLX_NET_RELATION_ELEVE_COURANTE
#undef TLX_NET_RELATION_ELEVE_ANCIENNE

class TInstanciateurRelationEleveService {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
