#pragma once
// The stored head's opinions and the pupils' records for the lower-secondary certificate:
//
//   AVISCHEFDETABLISSEMENT Ident | OrigineCreation u8 | Libelle s | Ordre i32 | Actif
//   INFOSBREVETELEVE     Ident | IdentEleve (required) | IdentPalier (required) |
//                        IdentRelationElevePilier | EvaluationA2LangueRegionale u32 |
//                        IdentAvisChefDEtablissement | IdentNiveauDAcquisitionSocle |
//                        DateAttestationSocle
//     VRTAvant21_0_0     the opinion as the old three-valued AvisBrevet u8, the level P3
//     VRTAvantBrivel     no level; AttestationSocleCommun u8 (an old evaluation value)
//     VRTAvant12_0_0     neither level nor attestation nor its date
//
// Older records take the stage "P3" whatever they stored; their old opinion is noted in
// "AvisBrevetBrivelAvant21", which gives each record the opinion of the same label once the
// base is read. A record of a pupil gone to the past years is dropped (noted by the pupils'
// separator). The marks product's bases before 20 then get a record for every pupil and stage
// that has validations but no record.
//
// The head's opinions are stored from 21 on; every base has the five predefined ones.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/conversion/ConvertisseurEvaluationCompetence.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"

#include <map>

// Head's opinions ----------------------------------------------------------------------------

struct TypeNetAvisChefDEtablissement {
    uint32_t Ident;
    TypeOrigineCreationAvisChefDEtablissement OrigineCreation;
    String Libelle;
    int32_t Ordre;
    bool Actif;
};
TLX_RECORD(TypeNetAvisChefDEtablissement, Ident, OrigineCreation, Libelle, Ordre, Actif)

using TNetAvisChefDEtablissement_Base = TNetXiBrvType<TypeAvisChefDEtablissement, TypeNetAvisChefDEtablissement>;

class TNetAvisChefDEtablissement : public TNetAvisChefDEtablissement_Base {
    TLX_CLASS(TNetAvisChefDEtablissement, TNetAvisChefDEtablissement_Base)
public:
    using TNetAvisChefDEtablissement_Base::TNetAvisChefDEtablissement_Base;
    void StockeVersArticle(const TypeNetAvisChefDEtablissement& AStocke, TypeAvisChefDEtablissement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAvisChefDEtablissement& AArticle, TypeNetAvisChefDEtablissement& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The five predefined opinions (1 to 5) found by origin or name, or (unless only looking) made.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxAvisChefDEtablissement, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurAvisChefDEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pupils' certificate records ----------------------------------------------------------------

enum TypeAvisBrevet : uint8_t { Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves };
TLX_ENUM(TypeAvisBrevet, Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves)

struct TypeNetInfosBrevetEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPalier;
    uint32_t IdentRelationElevePilier;
    uint32_t EvaluationA2LangueRegionale;
    uint32_t IdentAvisChefDEtablissement;
    uint32_t IdentNiveauDAcquisitionSocle;
    TDateTime DateAttestationSocle;
};
TLX_RECORD(TypeNetInfosBrevetEleve, Ident, IdentEleve, IdentPalier, IdentRelationElevePilier,
           EvaluationA2LangueRegionale, IdentAvisChefDEtablissement, IdentNiveauDAcquisitionSocle,
           DateAttestationSocle)

struct TypeNetInfosBrevetEleveVRTAvant21_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPalier;
    uint32_t IdentRelationElevePilier;
    uint32_t EvaluationA2LangueRegionale;
    TypeAvisBrevet AvisBrevet;
    uint32_t IdentNiveauDAcquisitionSocle;
    TDateTime DateAttestationSocle;
};
TLX_RECORD(TypeNetInfosBrevetEleveVRTAvant21_0_0, Ident, IdentEleve, IdentPalier, IdentRelationElevePilier,
           EvaluationA2LangueRegionale, AvisBrevet, IdentNiveauDAcquisitionSocle, DateAttestationSocle)

struct TypeNetInfosBrevetEleveVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentRelationElevePilier;
    uint32_t EvaluationA2LangueRegionale;
    TypeAvisBrevet AvisBrevet;
    TypeEvaluationCompetenceAvantBrivel AttestationSocleCommun;
    TDateTime DateAttestationSocle;
};
TLX_RECORD(TypeNetInfosBrevetEleveVRTAvantBrivel, Ident, IdentEleve, IdentRelationElevePilier,
           EvaluationA2LangueRegionale, AvisBrevet, AttestationSocleCommun, DateAttestationSocle)

struct TypeNetInfosBrevetEleveVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentRelationElevePilier;
    uint32_t EvaluationA2LangueRegionale;
    TypeAvisBrevet AvisBrevet;
};
TLX_RECORD(TypeNetInfosBrevetEleveVRTAvant12_0_0, Ident, IdentEleve, IdentRelationElevePilier,
           EvaluationA2LangueRegionale, AvisBrevet)

using TNetInfosBrevetEleve_Base = TNetXiBrvType<TypeInfosBrevetEleve, TypeNetInfosBrevetEleve>;
using TNetInfosBrevetEleveVRTAvant21_0_0_Base =
    TNetXiBrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVRTAvant21_0_0>;
using TNetInfosBrevetEleveVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVRTAvantBrivel>;
using TNetInfosBrevetEleveVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVRTAvant12_0_0>;

class TNetInfosBrevetEleve : public TNetInfosBrevetEleve_Base {
    TLX_CLASS(TNetInfosBrevetEleve, TNetInfosBrevetEleve_Base)
public:
    using TNetInfosBrevetEleve_Base::TNetInfosBrevetEleve_Base;
    void StockeVersArticle(const TypeNetInfosBrevetEleve& AStocke, TypeInfosBrevetEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeInfosBrevetEleve& AArticle, TypeNetInfosBrevetEleve& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetInfosBrevetEleveVRTAvant21_0_0 : public TNetInfosBrevetEleveVRTAvant21_0_0_Base {
    TLX_CLASS(TNetInfosBrevetEleveVRTAvant21_0_0, TNetInfosBrevetEleveVRTAvant21_0_0_Base)
public:
    using TNetInfosBrevetEleveVRTAvant21_0_0_Base::TNetInfosBrevetEleveVRTAvant21_0_0_Base;
    void StockeVersArticle(const TypeNetInfosBrevetEleveVRTAvant21_0_0& AStocke, TypeInfosBrevetEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetInfosBrevetEleveVRTAvantBrivel : public TNetInfosBrevetEleveVRTAvantBrivel_Base {
    TLX_CLASS(TNetInfosBrevetEleveVRTAvantBrivel, TNetInfosBrevetEleveVRTAvantBrivel_Base)
public:
    using TNetInfosBrevetEleveVRTAvantBrivel_Base::TNetInfosBrevetEleveVRTAvantBrivel_Base;
    // The predefined acquisition levels first: the old attestations become them.
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetInfosBrevetEleveVRTAvantBrivel& AStocke, TypeInfosBrevetEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

class TNetInfosBrevetEleveVRTAvant12_0_0 : public TNetInfosBrevetEleveVRTAvant12_0_0_Base {
    TLX_CLASS(TNetInfosBrevetEleveVRTAvant12_0_0, TNetInfosBrevetEleveVRTAvant12_0_0_Base)
public:
    using TNetInfosBrevetEleveVRTAvant12_0_0_Base::TNetInfosBrevetEleveVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetInfosBrevetEleveVRTAvant12_0_0& AStocke, TypeInfosBrevetEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

// "AvisBrevetBrivelAvant21": the old opinion of each record read, by ident; once the base is
// read, each record still there gets the head's opinion of that label ("Favorable", "Doit
// faire ses preuves à l'examen", else "Avis non rempli"; none when no opinion has the label).
class TConvertisseurTypeAvisBrevetBrivelAvant21 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurTypeAvisBrevetBrivelAvant21, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"AvisBrevetBrivelAvant21";
    explicit TConvertisseurTypeAvisBrevetBrivelAvant21(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void Noter(uint32_t AIdent, TypeAvisBrevet AAvis) { FAvis[AIdent] = AAvis; }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::map<uint32_t, TypeAvisBrevet> FAvis;
};

// The records the marks product's bases before 20 lacked: one per pupil and stage that has
// validations, pointing to the validation when it is the only one of its pillar.
void CreerInfosBrevetManquantes(TBaseXi* ABaseXi);

class TInstanciateurInfosBrevetEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
