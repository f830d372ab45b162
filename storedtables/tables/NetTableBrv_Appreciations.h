#pragma once
// The stored comments of report cards and the observations of school life:
//
//   APPRECIATION        Ident | IdentEleve | IdentClasse (required) | IdentService | IdentPeriode |
//                       Rang u32 | Intitule s | Evolution u16 (the trend's ordinal)
//     VRTAvantBrivel    the same bytes; a comment whose pupil became a past pupil is dropped
//   APPRECIATIONANNUELLE Ident | IdentEleve (required) | IdentMetaMatiere | IdentNiveau (required) |
//                       IdentService | Prioritaire | Libelle s
//     VRTAvantBrivel    the same bytes
//   APPRECIATIONGENERIQUE Ident | IdentFamilleGenerique (required) | Libelle s | IdentProfesseur
//   OBSERVATION         Ident | Libelle s | OrigineCreation u32 | GenreObservation u8
//   OBSERVATIONPROFESSEURELEVE Ident | IdentObservation (required) | GenreIndividu u8 |
//                       IdentIndividu (staff or teacher by the kind; the administration has
//                       none) | IdentEleve (required) | DTObservation | Commentaire s |
//                       PublicationWeb | DTVisuWeb | IdentPunition
//
// The comments are stored from 20.0.0.0 in bases of the family's common format and always in
// the others; the observations from 22.0.0.0. Every base has the two predefined kinds of
// observation (their names given back when changed); an empty table also gets an example.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"

// Comments per period ------------------------------------------------------------------------

struct TypeNetAppreciation {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentClasse;
    uint32_t IdentService;
    uint32_t IdentPeriode;
    uint32_t Rang;
    String Intitule;
    uint16_t Evolution;
};
TLX_RECORD(TypeNetAppreciation, Ident, IdentEleve, IdentClasse, IdentService, IdentPeriode, Rang, Intitule, Evolution)
struct TypeNetAppreciationVRTAvantBrivel : TypeNetAppreciation {};
TLX_RECORD(TypeNetAppreciationVRTAvantBrivel, Ident, IdentEleve, IdentClasse, IdentService, IdentPeriode, Rang,
           Intitule, Evolution)

using TNetAppreciation_Base = TNetXiBrvType<TypeAppreciation, TypeNetAppreciation>;
using TNetAppreciationVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeAppreciation, TypeNetAppreciationVRTAvantBrivel>;

class TNetAppreciation : public TNetAppreciation_Base {
    TLX_CLASS(TNetAppreciation, TNetAppreciation_Base)
public:
    using TNetAppreciation_Base::TNetAppreciation_Base;
    void StockeVersArticle(const TypeNetAppreciation& AStocke, TypeAppreciation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAppreciation& AArticle, TypeNetAppreciation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAppreciationVRTAvantBrivel : public TNetAppreciationVRTAvantBrivel_Base {
    TLX_CLASS(TNetAppreciationVRTAvantBrivel, TNetAppreciationVRTAvantBrivel_Base)
public:
    using TNetAppreciationVRTAvantBrivel_Base::TNetAppreciationVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetAppreciationVRTAvantBrivel& AStocke, TypeAppreciation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAppreciation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Yearly comments ----------------------------------------------------------------------------

struct TypeNetAppreciationAnnuelle {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMetaMatiere;
    uint32_t IdentNiveau;
    uint32_t IdentService;
    bool Prioritaire;
    String Libelle;
};
TLX_RECORD(TypeNetAppreciationAnnuelle, Ident, IdentEleve, IdentMetaMatiere, IdentNiveau, IdentService, Prioritaire,
           Libelle)
struct TypeNetAppreciationAnnuelleVRTAvantBrivel : TypeNetAppreciationAnnuelle {};
TLX_RECORD(TypeNetAppreciationAnnuelleVRTAvantBrivel, Ident, IdentEleve, IdentMetaMatiere, IdentNiveau, IdentService,
           Prioritaire, Libelle)

using TNetAppreciationAnnuelle_Base = TNetXiBrvType<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelle>;
using TNetAppreciationAnnuelleVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelleVRTAvantBrivel>;

class TNetAppreciationAnnuelle : public TNetAppreciationAnnuelle_Base {
    TLX_CLASS(TNetAppreciationAnnuelle, TNetAppreciationAnnuelle_Base)
public:
    using TNetAppreciationAnnuelle_Base::TNetAppreciationAnnuelle_Base;
    void StockeVersArticle(const TypeNetAppreciationAnnuelle& AStocke, TypeAppreciationAnnuelle& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAppreciationAnnuelle& AArticle, TypeNetAppreciationAnnuelle& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAppreciationAnnuelleVRTAvantBrivel : public TNetAppreciationAnnuelleVRTAvantBrivel_Base {
    TLX_CLASS(TNetAppreciationAnnuelleVRTAvantBrivel, TNetAppreciationAnnuelleVRTAvantBrivel_Base)
public:
    using TNetAppreciationAnnuelleVRTAvantBrivel_Base::TNetAppreciationAnnuelleVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetAppreciationAnnuelleVRTAvantBrivel& AStocke,
                           TypeAppreciationAnnuelle& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAppreciationAnnuelle {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Comment banks: the texts teachers pick from, by family and (or not) by teacher -------------

struct TypeNetAppreciationGenerique {
    uint32_t Ident;
    uint32_t IdentFamilleGenerique;
    String Libelle;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetAppreciationGenerique, Ident, IdentFamilleGenerique, Libelle, IdentProfesseur)

using TNetAppreciationGenerique_Base = TNetXiBrvType<TypeAppreciationGenerique, TypeNetAppreciationGenerique>;

class TNetAppreciationGenerique : public TNetAppreciationGenerique_Base {
    TLX_CLASS(TNetAppreciationGenerique, TNetAppreciationGenerique_Base)
public:
    using TNetAppreciationGenerique_Base::TNetAppreciationGenerique_Base;
    void StockeVersArticle(const TypeNetAppreciationGenerique& AStocke, TypeAppreciationGenerique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAppreciationGenerique& AArticle, TypeNetAppreciationGenerique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAppreciationGenerique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Kinds of observation -----------------------------------------------------------------------

struct TypeNetObservation {
    uint32_t Ident;
    String Libelle;
    uint32_t OrigineCreation;
    TypeGenreObservationVS GenreObservation;
};
TLX_RECORD(TypeNetObservation, Ident, Libelle, OrigineCreation, GenreObservation)

using TNetObservation_Base = TNetXiBrvType<TypeObservation, TypeNetObservation>;

class TNetObservation : public TNetObservation_Base {
    TLX_CLASS(TNetObservation, TNetObservation_Base)
public:
    using TNetObservation_Base::TNetObservation_Base;
    void StockeVersArticle(const TypeNetObservation& AStocke, TypeObservation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeObservation& AArticle, TypeNetObservation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The two predefined kinds, found by origin (their names given back) or (unless only looking)
// made and protected; an empty table also gets the example "Affaires oubliées".
class TGestionnaireArticlesInitiauxObservation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxObservation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurObservation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Observations on pupils ---------------------------------------------------------------------

struct TypeNetObservationProfesseurEleve {
    uint32_t Ident;
    uint32_t IdentObservation;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentEleve;
    TDateTime DTObservation;
    String Commentaire;
    bool PublicationWeb;
    TDateTime DTVisuWeb;
    uint32_t IdentPunition;
};
TLX_RECORD(TypeNetObservationProfesseurEleve, Ident, IdentObservation, GenreIndividu, IdentIndividu, IdentEleve,
           DTObservation, Commentaire, PublicationWeb, DTVisuWeb, IdentPunition)

using TNetObservationProfesseurEleve_Base =
    TNetXiBrvType<TypeObservationProfesseurEleve, TypeNetObservationProfesseurEleve>;

class TNetObservationProfesseurEleve : public TNetObservationProfesseurEleve_Base {
    TLX_CLASS(TNetObservationProfesseurEleve, TNetObservationProfesseurEleve_Base)
public:
    using TNetObservationProfesseurEleve_Base::TNetObservationProfesseurEleve_Base;
    void StockeVersArticle(const TypeNetObservationProfesseurEleve& AStocke, TypeObservationProfesseurEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeObservationProfesseurEleve& AArticle, TypeNetObservationProfesseurEleve& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurObservationProfesseurEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
