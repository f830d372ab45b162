#pragma once
// The stored access profiles of staff ("AUTORISATIONPERSONNEL"):
//
//   TypeNetAutorisationPersonnel (current, the row itself): Ident | OrigineCreation u8 |
//     Libelle s | Autorisations: one rubric per connection mode (38 bytes each)
//   BrvAvant2200   the rubrics without the pupils' rights (the photo board opened)
//   BrvAvant2100   the rubrics of eight absence and three school-life rights and the competences
//   BrvAvant2000   Ident | Libelle short 30 | the rubrics without competences; the origin from
//                  the name "Profil 1"
//
// Stored from 20.0.0.0 in bases of the family's common format, 16.0.0.0 of the timetabling
// product, 11.0.0.0 of the marks product. From the layouts before 21 the photo board takes the
// new profile's default. Every base has the profile "Profil 1", its default one.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"

TLX_RECORD(AutorisationsPersonnel::TypeNetAutorisationAbsenceAvant21, AutoriserSaisie_Absence, ModifierMotifs_Absence,
           AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel,
           SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS)
TLX_RECORD(AutorisationsPersonnel::TypeNetAutorisationVieEtablissementAvant21, ConsulterActualites, ConsulterAgenda,
           ConsulterMenus)
TLX_RECORD(AutorisationsPersonnel::TypeNetRubriqueAutorisationAvant22, SaisieAutorisee, AutAbsence, AutPunition,
           AutVieEtablissement, AutCompetence, AutInfos)
TLX_RECORD(AutorisationsPersonnel::TypeNETRubriqueAutorisationAvant21, SaisieAutorisee, AutAbsence,
           AutVieEtablissement, AutCompetence)
TLX_RECORD(AutorisationsPersonnel::TypeNetRubriqueAutorisationAvantBrivel, SaisieAutorisee, AutAbsence,
           AutVieEtablissement)

using TypeNetAutorisationPersonnel = TypeAutorisationPersonnel;

template <class Rubrique>
struct TypeNetAutorisationPersonnelBrvAvant {
    uint32_t Ident;
    TypeOrigineCreationAutorisationPersonnel OrigineCreation;
    String Libelle;
    Rubrique Autorisations[2];
};
using TypeNetAutorisationPersonnelBrvAvant2200 =
    TypeNetAutorisationPersonnelBrvAvant<AutorisationsPersonnel::TypeNetRubriqueAutorisationAvant22>;
using TypeNetAutorisationPersonnelBrvAvant2100 =
    TypeNetAutorisationPersonnelBrvAvant<AutorisationsPersonnel::TypeNETRubriqueAutorisationAvant21>;
TLX_RECORD(TypeNetAutorisationPersonnelBrvAvant2200, Ident, OrigineCreation, Libelle, Autorisations)
TLX_RECORD(TypeNetAutorisationPersonnelBrvAvant2100, Ident, OrigineCreation, Libelle, Autorisations)

struct TypeNetAutorisationPersonnelBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte30 Libelle;
    AutorisationsPersonnel::TypeNetRubriqueAutorisationAvantBrivel Autorisations[2];
};
TLX_RECORD(TypeNetAutorisationPersonnelBrvAvant2000, Ident, Libelle, Autorisations)

using TNetAutorisationPersonnel_Base = TNetXiBrvType<TypeAutorisationPersonnel, TypeNetAutorisationPersonnel>;
using TNetAutorisationPersonnelBrvAvant2200_Base =
    TNetXiBrvTypeAncien<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelBrvAvant2200>;
using TNetAutorisationPersonnelBrvAvant2100_Base =
    TNetXiBrvTypeAncien<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelBrvAvant2100>;
using TNetAutorisationPersonnelBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelBrvAvant2000>;

class TNetAutorisationPersonnel : public TNetAutorisationPersonnel_Base {
    TLX_CLASS(TNetAutorisationPersonnel, TNetAutorisationPersonnel_Base)
public:
    using TNetAutorisationPersonnel_Base::TNetAutorisationPersonnel_Base;
    void StockeVersArticle(const TypeNetAutorisationPersonnel& AStocke, TypeAutorisationPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAutorisationPersonnel& AArticle, TypeNetAutorisationPersonnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAutorisationPersonnelBrvAvant2200 : public TNetAutorisationPersonnelBrvAvant2200_Base {
    TLX_CLASS(TNetAutorisationPersonnelBrvAvant2200, TNetAutorisationPersonnelBrvAvant2200_Base)
public:
    using TNetAutorisationPersonnelBrvAvant2200_Base::TNetAutorisationPersonnelBrvAvant2200_Base;
    void StockeVersArticle(const TypeNetAutorisationPersonnelBrvAvant2200& AStocke, TypeAutorisationPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetAutorisationPersonnelBrvAvant2100 : public TNetAutorisationPersonnelBrvAvant2100_Base {
    TLX_CLASS(TNetAutorisationPersonnelBrvAvant2100, TNetAutorisationPersonnelBrvAvant2100_Base)
public:
    using TNetAutorisationPersonnelBrvAvant2100_Base::TNetAutorisationPersonnelBrvAvant2100_Base;
    void StockeVersArticle(const TypeNetAutorisationPersonnelBrvAvant2100& AStocke, TypeAutorisationPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetAutorisationPersonnelBrvAvant2000 : public TNetAutorisationPersonnelBrvAvant2000_Base {
    TLX_CLASS(TNetAutorisationPersonnelBrvAvant2000, TNetAutorisationPersonnelBrvAvant2000_Base)
public:
    using TNetAutorisationPersonnelBrvAvant2000_Base::TNetAutorisationPersonnelBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetAutorisationPersonnelBrvAvant2000& AStocke, TypeAutorisationPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// "Profil 1": found by its origin or its name, else (unless only looking) made; the table's
// default profile.
class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxAutorisationPersonnel, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurAutorisationPersonnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
