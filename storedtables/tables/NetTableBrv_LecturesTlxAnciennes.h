#pragma once
// Tables of this product's early bases (below 16; the guardians' links up to below 20) whose
// content now lives in current tables: each record read is converted at once and nothing of it
// is kept. Their rows go to temporary tables, added to the base when the reader is registered
// and never written.
//
//   "ETABLISSEMENTTLXAVANTBRIVEL" (below 16, 1943 bytes) Ident u32 | Nom short 255 |
//       RangEtablissement u32 | Adresse short 255 | IdentGenreEtablissement u32 | NumeroRNE short 8 |
//       CP short 5 | Ville, Academie short 30 | Departement short 40 | TelSecretariat,
//       TelScolarite, Fax short 20 | DateFichiersGEP date | NumeroRNESTS short 8 |
//       AnneeScolaireSTS i32 | Statut u8 | Sensible bool | OrigineConstruction u8 |
//       CheminExportationVarenta short 255
//       each becomes an establishment and a base establishment; the converter
//       "SuppressionEtablissementTLXAvantBrivel" gives the base establishment's ident and, once
//       the whole base is read, gives the establishment the town of its label
//   "ETABLISSEMENTVSTLXAVANTBRIVEL" (below 16, 206 bytes) Ident u32 | Nom short 100
//       each becomes an establishment used for teachers' school-life duties; the translator
//       "SuppressionEtablissementVSAvantBrivel" gives its ident (a refused one is dropped)
//   "INFOSPROFESSEUR" (below 16, 588 bytes) Ident, IdentProfesseur u32 | NomJeuneFille short 30 |
//       Adresse1..4 short 32 | CodePostal short 5 | IdentVille, IdentPays u32 | NumeroTel1,
//       NumeroTel2 short 20 | IdentGrade, EchelonGrade, IdentModaliteAffectation,
//       IdentModaliteService, IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut u32 |
//       Support u8 | DateGrade, DateAffectation, DateInspection date | Login older login (68) |
//       MotDePasseInternet older password (28) | MasquerMDPInternet bool
//       the teacher's career, address and own login, written into the teacher
//   "RESPONSABLESELEVE" (below 16, 31 bytes) Ident, NumeroEREGEP, IdentResponsable1,
//       IdentLienParente1 u32 | Responsable1Convoque bool | IdentResponsable2, IdentLienParente2
//       u32 | Responsable2Convoque bool | IdentEleve u32 | RencontresSeparees bool
//     (16 up to below 20, 33 bytes) the same, then DestinataireInfosEleve1, DestinataireInfosEleve2
//       bool
//       the pupil's separate-meetings flag, and a pupil-guardian link per guardian given

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/crypto/LoginChiffre.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/pattern/TablePattern.h"

#include <map>

inline constexpr const char16_t* STranslationEtablissementTlxAvantBrivel = u"SuppressionEtablissementTLXAvantBrivel";
inline constexpr const char16_t* STranslationEtablissementVSAvantBrivel = u"SuppressionEtablissementVSAvantBrivel";

// What the temporary tables hold: nothing but the ident, since every record is dropped once
// converted.
struct TypeArticleConvertiTlxAvantBrivel {
    uint32_t Ident;
};
TLX_RECORD(TypeArticleConvertiTlxAvantBrivel, Ident)

#define TLX_TABLE_CONVERTIE_TLX(Classe)                                                                       \
    class Classe : public TXiClientServeur<TypeArticleConvertiTlxAvantBrivel> {                               \
        TLX_CLASS(Classe, TXiClientServeur<TypeArticleConvertiTlxAvantBrivel>)                                \
    public:                                                                                                   \
        TXiClientServeur_* CreerTableVide() const override { return new Classe; }                             \
    };

TLX_TABLE_CONVERTIE_TLX(TXiEtablissementTlxAvant1600)
TLX_TABLE_CONVERTIE_TLX(TXiEtablissementVSTlxAvant1600)
TLX_TABLE_CONVERTIE_TLX(TXiInfosProfesseurTlxAvant1600)
TLX_TABLE_CONVERTIE_TLX(TXiResponsablesEleveTlxAvantBrivel)

// Establishments of the base ------------------------------------------------------------------------

struct TypeNetEtablissementTLXAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte255 Nom;
    uint32_t RangEtablissement; // its low byte: TypeRangEtablissement
    TypeChaineCourte255 Adresse;
    uint32_t IdentGenreEtablissement;
    TypeChaineCourte8 NumeroRNE;
    TypeChaineCourte5 CP;
    TypeChaineCourte30 Ville;
    TypeChaineCourte30 Academie;
    TypeChaineCourte40 Departement;
    TypeChaineCourte20 TelSecretariat;
    TypeChaineCourte20 TelScolarite;
    TypeChaineCourte20 Fax;
    TDateTime DateFichiersGEP;
    TypeChaineCourte8 NumeroRNESTS;
    int32_t AnneeScolaireSTS;
    uint8_t Statut;              // TypeStatutEtablissement
    bool Sensible;
    uint8_t OrigineConstruction; // TypeOrigineConstruction
    TypeChaineCourte255 CheminExportationVarenta;
};
TLX_RECORD(TypeNetEtablissementTLXAvantBrivel, Ident, Nom, RangEtablissement, Adresse, IdentGenreEtablissement,
           NumeroRNE, CP, Ville, Academie, Departement, TelSecretariat, TelScolarite, Fax, DateFichiersGEP,
           NumeroRNESTS, AnneeScolaireSTS, Statut, Sensible, OrigineConstruction, CheminExportationVarenta)

// The town label and department text an establishment of the base had.
struct TypeLocalisationEtablissement {
    String LibelleVille;
    String ChaineDepartement;
};

// Old establishment ident -> ident of the base establishment made of it; after the whole base is
// read, each establishment made gets the town of its label (and that town's department).
class TConvertisseurEtablissementTLXAvantBrivel : public TTranslateurCardinal,
                                                  public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurEtablissementTLXAvantBrivel, TTranslateurCardinal)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    explicit TConvertisseurEtablissementTLXAvantBrivel(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // A second localisation of the same base establishment raises EListError.
    void AjouterLocalisation(uint32_t ANumeroEtablissementBase, const TypeLocalisationEtablissement& ALocalisation);
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::map<uint32_t, TypeLocalisationEtablissement> FLocalisations; // by base establishment number
};

using TNetEtablissementTLXAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeArticleConvertiTlxAvantBrivel, TypeNetEtablissementTLXAvantBrivel>;

class TNetEtablissementTLXAvantBrivel : public TNetEtablissementTLXAvantBrivel_Base {
    TLX_CLASS(TNetEtablissementTLXAvantBrivel, TNetEtablissementTLXAvantBrivel_Base)
public:
    using TNetEtablissementTLXAvantBrivel_Base::TNetEtablissementTLXAvantBrivel_Base;
    // What cannot be made is the record's error.
    void StockeVersArticle(const TypeNetEtablissementTLXAvantBrivel& AStocke,
                           TypeArticleConvertiTlxAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEtablissementTLXAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// School-life establishments -----------------------------------------------------------------------

struct TypeNetEtablissementVSTLXAvant1600 {
    uint32_t Ident;
    TypeChaineCourte100 Nom;
};
TLX_RECORD(TypeNetEtablissementVSTLXAvant1600, Ident, Nom)

using TNetEtablissementVSTLXAvant1600_Base =
    TNetXiBrvTypeAncien<TypeArticleConvertiTlxAvantBrivel, TypeNetEtablissementVSTLXAvant1600>;

class TNetEtablissementVSTLXAvant1600 : public TNetEtablissementVSTLXAvant1600_Base {
    TLX_CLASS(TNetEtablissementVSTLXAvant1600, TNetEtablissementVSTLXAvant1600_Base)
public:
    using TNetEtablissementVSTLXAvant1600_Base::TNetEtablissementVSTLXAvant1600_Base;
    void StockeVersArticle(const TypeNetEtablissementVSTLXAvant1600& AStocke,
                           TypeArticleConvertiTlxAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEtablissementVSTLXAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teachers' details ---------------------------------------------------------------------------------

struct TypeNetInfosProfesseurTLXAvant1600 {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    TypeChaineCourte30 NomJeuneFille;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte5 CodePostal;
    uint32_t IdentVille;
    uint32_t IdentPays;
    TypeChaineCourte20 NumeroTel1;
    TypeChaineCourte20 NumeroTel2;
    uint32_t IdentGrade;
    uint32_t EchelonGrade;
    uint32_t IdentModaliteAffectation;
    uint32_t IdentModaliteService;
    uint32_t IdentFonctionProf;
    uint32_t IdentNatureSupport;
    uint32_t IdentDisciplineRecrut;
    uint8_t Support; // TypeSupport; a value beyond its kinds reads as Principal
    TDateTime DateGrade;
    TDateTime DateAffectation;
    TDateTime DateInspection;
    TypeLoginChiffreV1 Login;
    TypeMotDePasseChiffreV1 MotDePasseInternet;
    bool MasquerMDPInternet;
};
TLX_RECORD(TypeNetInfosProfesseurTLXAvant1600, Ident, IdentProfesseur, NomJeuneFille, Adresse1, Adresse2, Adresse3,
           Adresse4, CodePostal, IdentVille, IdentPays, NumeroTel1, NumeroTel2, IdentGrade, EchelonGrade,
           IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf, IdentNatureSupport,
           IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection, Login, MotDePasseInternet,
           MasquerMDPInternet)

using TNetInfosProfesseurTLXAvant1600_Base =
    TNetXiBrvTypeAncien<TypeArticleConvertiTlxAvantBrivel, TypeNetInfosProfesseurTLXAvant1600>;

class TNetInfosProfesseurTLXAvant1600 : public TNetInfosProfesseurTLXAvant1600_Base {
    TLX_CLASS(TNetInfosProfesseurTLXAvant1600, TNetInfosProfesseurTLXAvant1600_Base)
public:
    using TNetInfosProfesseurTLXAvant1600_Base::TNetInfosProfesseurTLXAvant1600_Base;
    void StockeVersArticle(const TypeNetInfosProfesseurTLXAvant1600& AStocke,
                           TypeArticleConvertiTlxAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurInfosProfesseurTLXAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Guardians of pupils -------------------------------------------------------------------------------

struct TypeNetResponsablesEleveTLXAvant1600 {
    uint32_t Ident;
    uint32_t NumeroEREGEP; // not used
    uint32_t IdentResponsable1;
    uint32_t IdentLienParente1;
    bool Responsable1Convoque;
    uint32_t IdentResponsable2;
    uint32_t IdentLienParente2;
    bool Responsable2Convoque;
    uint32_t IdentEleve;
    bool RencontresSeparees;
};
TLX_RECORD(TypeNetResponsablesEleveTLXAvant1600, Ident, NumeroEREGEP, IdentResponsable1, IdentLienParente1,
           Responsable1Convoque, IdentResponsable2, IdentLienParente2, Responsable2Convoque, IdentEleve,
           RencontresSeparees)

struct TypeNetResponsablesEleveTLXAvantBrivel {
    uint32_t Ident;
    uint32_t NumeroEREGEP; // not used
    uint32_t IdentResponsable1;
    uint32_t IdentLienParente1;
    bool Responsable1Convoque;
    uint32_t IdentResponsable2;
    uint32_t IdentLienParente2;
    bool Responsable2Convoque;
    uint32_t IdentEleve;
    bool RencontresSeparees;
    bool DestinataireInfosEleve1;
    bool DestinataireInfosEleve2;
};
TLX_RECORD(TypeNetResponsablesEleveTLXAvantBrivel, Ident, NumeroEREGEP, IdentResponsable1, IdentLienParente1,
           Responsable1Convoque, IdentResponsable2, IdentLienParente2, Responsable2Convoque, IdentEleve,
           RencontresSeparees, DestinataireInfosEleve1, DestinataireInfosEleve2)

using TNetResponsablesEleveTLXAvant1600_Base =
    TNetXiBrvTypeAncien<TypeArticleConvertiTlxAvantBrivel, TypeNetResponsablesEleveTLXAvant1600>;
using TNetResponsablesEleveTLXAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeArticleConvertiTlxAvantBrivel, TypeNetResponsablesEleveTLXAvantBrivel>;

class TNetResponsablesEleveTLXAvant1600 : public TNetResponsablesEleveTLXAvant1600_Base {
    TLX_CLASS(TNetResponsablesEleveTLXAvant1600, TNetResponsablesEleveTLXAvant1600_Base)
public:
    using TNetResponsablesEleveTLXAvant1600_Base::TNetResponsablesEleveTLXAvant1600_Base;
    void StockeVersArticle(const TypeNetResponsablesEleveTLXAvant1600& AStocke,
                           TypeArticleConvertiTlxAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetResponsablesEleveTLXAvantBrivel : public TNetResponsablesEleveTLXAvantBrivel_Base {
    TLX_CLASS(TNetResponsablesEleveTLXAvantBrivel, TNetResponsablesEleveTLXAvantBrivel_Base)
public:
    using TNetResponsablesEleveTLXAvantBrivel_Base::TNetResponsablesEleveTLXAvantBrivel_Base;
    void StockeVersArticle(const TypeNetResponsablesEleveTLXAvantBrivel& AStocke,
                           TypeArticleConvertiTlxAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurResponsablesEleveAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
