#pragma once
// The stored modifications of resources ("MODIFICATIONRESSOURCE") and replacement requests
// ("DEMANDEREMPLACEMENT").
//
//   current         Ident u32 | GenreRessourceEx u8 | IdentRessource u32 (in the table of that
//                   kind, obligatory) | GenreModification u8 | DatesModification 52 dates
//   TlxAvantBrivel  (this product below 20) the same, the kind of before 20 (0 to 6, the same
//                   kinds; any other value is an invalid kind)
//
// A row of the invalid kind has no resource: it reads and writes the error "Ressource
// inexistante" and the ident 0.
//
//   DEMANDEREMPLACEMENT  Ident u32 | IdentAnnulation u32 (obligatory) | SemaineRemplacement u32 |
//                        IdentProfesseur u32 (obligatory) | EstProfesseurExclu bool |
//                        IdentLettreEnvoyee u32 (none allowed); one layout since 20

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"

enum TypeGenreRessourceExTlxAvantBrivel : uint8_t {
    greProfesseur,
    greGroupe,
    greClasse,
    grePartieDivision,
    greSalle,
    greEleve,
    greResponsable
};
TLX_ENUM(TypeGenreRessourceExTlxAvantBrivel, greProfesseur, greGroupe, greClasse, grePartieDivision, greSalle,
         greEleve, greResponsable)

using TypeDatesModificationStockees = TDateTime[NombreSemainesModification];

struct TypeNetModificationRessource {
    uint32_t Ident;
    TypeGenreRessourceEx GenreRessourceEx;
    uint32_t IdentRessource;
    TypeGenreModificationRessource GenreModification;
    TypeDatesModificationStockees DatesModification;
};
TLX_RECORD(TypeNetModificationRessource, Ident, GenreRessourceEx, IdentRessource, GenreModification,
           DatesModification)

// The kind is read as its byte: a value beyond the old kinds is no error of the file.
struct TypeNetModificationRessourceTlxAvantBrivel {
    uint32_t Ident;
    uint8_t GenreRessource;
    uint32_t IdentRessource;
    TypeGenreModificationRessource GenreModification;
    TypeDatesModificationStockees DatesModification;
};
TLX_RECORD(TypeNetModificationRessourceTlxAvantBrivel, Ident, GenreRessource, IdentRessource, GenreModification,
           DatesModification)

using TNetModificationRessource_Base = TNetXiBrvType<TypeModificationRessource, TypeNetModificationRessource>;
using TNetModificationRessourceTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeModificationRessource, TypeNetModificationRessourceTlxAvantBrivel>;

class TNetModificationRessource : public TNetModificationRessource_Base {
    TLX_CLASS(TNetModificationRessource, TNetModificationRessource_Base)
public:
    using TNetModificationRessource_Base::TNetModificationRessource_Base;
    void StockeVersArticle(const TypeNetModificationRessource& AStocke, TypeModificationRessource& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModificationRessource& AArticle, TypeNetModificationRessource& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetModificationRessourceTlxAvantBrivel : public TNetModificationRessourceTlxAvantBrivel_Base {
    TLX_CLASS(TNetModificationRessourceTlxAvantBrivel, TNetModificationRessourceTlxAvantBrivel_Base)
public:
    using TNetModificationRessourceTlxAvantBrivel_Base::TNetModificationRessourceTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetModificationRessourceTlxAvantBrivel& AStocke,
                           TypeModificationRessource& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurModificationRessource {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Replacement requests ----------------------------------------------------------------------------

struct TypeNetInfosDemandeRemplacement {
    uint32_t Ident;
    uint32_t IdentAnnulation;
    uint32_t SemaineRemplacement;
    uint32_t IdentProfesseur;
    bool EstProfesseurExclu;
    uint32_t IdentLettreEnvoyee;
};
TLX_RECORD(TypeNetInfosDemandeRemplacement, Ident, IdentAnnulation, SemaineRemplacement, IdentProfesseur,
           EstProfesseurExclu, IdentLettreEnvoyee)

using TNetInfosDemandeRemplacement_Base =
    TNetXiBrvType<TypeInfosDemandeRemplacement, TypeNetInfosDemandeRemplacement>;

class TNetInfosDemandeRemplacement : public TNetInfosDemandeRemplacement_Base {
    TLX_CLASS(TNetInfosDemandeRemplacement, TNetInfosDemandeRemplacement_Base)
public:
    using TNetInfosDemandeRemplacement_Base::TNetInfosDemandeRemplacement_Base;
    void StockeVersArticle(const TypeNetInfosDemandeRemplacement& AStocke, TypeInfosDemandeRemplacement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeInfosDemandeRemplacement& AArticle, TypeNetInfosDemandeRemplacement& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurInfosDemandeRemplacement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
