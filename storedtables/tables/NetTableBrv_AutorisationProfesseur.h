#pragma once
// The stored access profiles of teachers ("AUTORISATIONPROFESSEUR").
//
//   TypeNetAutorisationProfesseur (current): Ident u32 | OrigineCreation u32 | Libelle string |
//     AutKelvora, AutModeEnseignant, AutInternet rights records | AutTlx bytes (the rights of
//     this product, in the encoding of the rights converter) | DeconnexionAuto bool |
//     DelaiDeconnexion u32 | OngletsPublies set (10 bytes)
//   Older layouts carry older rights records (AutorisationsEnseignant.h), each converted by its
//   own conversion; the rights of this product are brought to today's numbering by the rights
//   converter, from the version of their encoding, or replaced by the defaults of the profile
//   number. Every older layout but the last two drops the published tabs.
//
// Stored from 20.0.0.0 in bases of the family's common format, 16.0.0.0 of this product,
// always in those of the marks product. Every base has the profiles "Profil 1" and "Profil 2".

#include "data/valuetypes/AutorisationsEnseignant.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"

// The older rights records, field after field as they lie in the file.
TLX_RECORD(TypeAutorisationAbsenceVrtAvant22, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
           NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse,
           SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee, SaisieExclusion,
           SaisieAutrePunition, SaisieAbsenceDemiPension)
TLX_RECORD(TypeNetAutorisationAbsenceVRTAvant12, AccederToutesAbsences, AccederAbsencesSemaineEnCours,
           NbSemainesAvant, NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse,
           SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee)
TLX_RECORD(TypeNetAutorisationPunitionBrvAvant22, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)
TLX_RECORD(TypeNetAutorisationPunitionVRTAvant12, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)
TLX_RECORD(TypeNetAutorisationSanctionVRTAvant12, AccesSanctions, SaisieSanctions, AccesStatsSanctions)
TLX_RECORD(TypeNetAutorisationCahierDeTexteVRTAvant12, SaisieCahierDeTexte, ToutConsulter, JoindreDocument,
           TailleMaxDocJoint)
TLX_RECORD(TypeNetAutorisationProfPrincipalTlxAvant20, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve,
           ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)
TLX_RECORD(TypeNetAutorisationProfPrincipalVRTAvant12, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve,
           ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)
TLX_RECORD(TypeNetAutorisationNetVRTAvant12, AccesLoginEleve, AccesActualites, SaisirActualites,
           SaisirFournituresScolaires)
TLX_RECORD(TypeNetAutorisationStageTlxAvant20, ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage,
           AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage,
           SaisieSuivi, PublipostageConvention)
TLX_RECORD(TypeNetAutorisationStageVRTAvant20, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse,
           SaisieStage, LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage,
           AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage,
           SaisieSuivi, PublipostageConvention, PublipostageAbsence)
TLX_RECORD(TypeNetAutorisationStageVRTAvant12, ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage,
           AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage)
TLX_RECORD(TypeNetAutorisationCompetenceTlxAvant20, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
           SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, SaisirGrille,
           SaisirSousItems)
TLX_RECORD(TypeNetAutorisationCompetenceVRTAvant12, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
           SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7)
#define TLX_CHAMPS_KELVORA_ANCIEN                                                                                  \
    SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique, AccesAssistantSaisie,                     \
        AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal
TLX_RECORD(TypeNetAutorisationKelvoraTlxAvant20, TLX_CHAMPS_KELVORA_ANCIEN)
TLX_RECORD(TypeNetAutorisationKelvoraVRTAvant12, TLX_CHAMPS_KELVORA_ANCIEN)
#undef TLX_CHAMPS_KELVORA_ANCIEN
TLX_RECORD(TypeAutorisationModeEnseignantAvant22, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
           MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
           AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire,
           CreerMotifDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda,
           SaisieAgenda, UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement, AccesMenu,
           AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
           AutCahierDeTexte, AutProfPrincipal, ImportKelvora, DeciderReceptionMailParents,
           AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutNet, AccesNotesEtDevoirs,
           ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables,
           AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf, AccesSimulation)
TLX_RECORD(TypeNetAutorisationModeEnseignantAvant21, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
           MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
           AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire, AccesPhotoEleve,
           AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie,
           AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal,
           ImportKelvora, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
           ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence,
           AutStage, AccesExportICAL, ModifierFicheProf)
#define TLX_CHAMPS_MODE_ENSEIGNANT_AVANT20                                                                          \
    SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,               \
        AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve,             \
        AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie,                          \
        AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal,   \
        ImportKelvora, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,             \
        ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage,  \
        AccesExportICAL, ModifierFicheProf
TLX_RECORD(TypeNetAutorisationModeEnseignantTlxAvant20, TLX_CHAMPS_MODE_ENSEIGNANT_AVANT20)
TLX_RECORD(TypeNetAutorisationModeEnseignantVRTAvant20, TLX_CHAMPS_MODE_ENSEIGNANT_AVANT20)
#undef TLX_CHAMPS_MODE_ENSEIGNANT_AVANT20
TLX_RECORD(TypeNetAutorisationModeEnseignantVRTAvant12, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
           MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
           AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu,
           AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
           AutCahierDeTexte, AutProfPrincipal, ImportKelvora, DeciderReceptionMailParents, AutNet,
           AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, SaisirB2i,
           AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL)

// The current layout and the two before 22 and 21: the same fields, with the teacher-mode
// records and the published tabs of their time (9 bytes before 21, dropped when read).
template <class TMode, class TOnglets>
struct TypeNetAutorisationProfesseur_ {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Libelle;
    TypeAutorisationKelvora AutKelvora;
    TMode AutModeEnseignant;
    TMode AutInternet;
    TBytes AutTlx;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
    TOnglets OngletsPublies;
};
using TypeNetAutorisationProfesseur =
    TypeNetAutorisationProfesseur_<TypeAutorisationModeEnseignant, TypeGenresOngletInternet>;
using TypeNetAutorisationProfesseurBRVAvant22_0_0 =
    TypeNetAutorisationProfesseur_<TypeAutorisationModeEnseignantAvant22, TypeGenresOngletInternet>;
using TypeOngletsInternetAvant21 = uint8_t[9];
using TypeNetAutorisationProfesseurAvant21_0_0 =
    TypeNetAutorisationProfesseur_<TypeNetAutorisationModeEnseignantAvant21, TypeOngletsInternetAvant21>;
#define TLX_CHAMPS_AUTORISATION_PROFESSEUR                                                                          \
    Ident, OrigineCreation, Libelle, AutKelvora, AutModeEnseignant, AutInternet, AutTlx, DeconnexionAuto,          \
        DelaiDeconnexion, OngletsPublies
TLX_RECORD(TypeNetAutorisationProfesseur, TLX_CHAMPS_AUTORISATION_PROFESSEUR)
TLX_RECORD(TypeNetAutorisationProfesseurBRVAvant22_0_0, TLX_CHAMPS_AUTORISATION_PROFESSEUR)
TLX_RECORD(TypeNetAutorisationProfesseurAvant21_0_0, TLX_CHAMPS_AUTORISATION_PROFESSEUR)
#undef TLX_CHAMPS_AUTORISATION_PROFESSEUR

struct TypeNetAutorisationProfesseurTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Libelle;
    TypeNetAutorisationKelvoraTlxAvant20 AutKelvora;
    TypeNetAutorisationModeEnseignantTlxAvant20 AutModeEnseignant;
    TypeNetAutorisationModeEnseignantTlxAvant20 AutInternet;
    TBytes AutTlx;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
TLX_RECORD(TypeNetAutorisationProfesseurTlxAvant20_0_0, Ident, OrigineCreation, Libelle, AutKelvora,
           AutModeEnseignant, AutInternet, AutTlx, DeconnexionAuto, DelaiDeconnexion)

struct TypeNetAutorisationProfesseurTlxAvant16_0_2 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Libelle;
    TypeNetAutorisationKelvoraTlxAvant20 AutKelvora;
    TypeNetAutorisationModeEnseignantTlxAvant20 AutModeEnseignant;
    TypeNetAutorisationModeEnseignantTlxAvant20 AutInternet;
    TBytes AutTlx;
};
TLX_RECORD(TypeNetAutorisationProfesseurTlxAvant16_0_2, Ident, OrigineCreation, Libelle, AutKelvora,
           AutModeEnseignant, AutInternet, AutTlx)

struct TypeNetAutorisationProfesseurVRTAvant20_0_0 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Libelle;
    TypeAutorisationKelvora AutKelvora;
    TypeNetAutorisationModeEnseignantVRTAvant20 AutModeEnseignant;
    TypeNetAutorisationModeEnseignantVRTAvant20 AutInternet;
    TBytes AutTlx;
};
TLX_RECORD(TypeNetAutorisationProfesseurVRTAvant20_0_0, Ident, OrigineCreation, Libelle, AutKelvora,
           AutModeEnseignant, AutInternet, AutTlx)

struct TypeNetAutorisationProfesseurVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte30 Libelle;
    TypeNetAutorisationKelvoraVRTAvant12 AutKelvora;
    TypeNetAutorisationModeEnseignantVRTAvant12 AutModeEnseignant;
    TypeNetAutorisationModeEnseignantVRTAvant12 AutInternet;
};
TLX_RECORD(TypeNetAutorisationProfesseurVRTAvant12_0_0, Ident, Libelle, AutKelvora, AutModeEnseignant, AutInternet)

using TNetAutorisationProfesseur_Base = TNetXiBrvType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur>;

class TNetAutorisationProfesseur : public TNetAutorisationProfesseur_Base {
    TLX_CLASS(TNetAutorisationProfesseur, TNetAutorisationProfesseur_Base)
public:
    using TNetAutorisationProfesseur_Base::TNetAutorisationProfesseur_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseur& AStocke, TypeAutorisationProfesseur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAutorisationProfesseur& AArticle, TypeNetAutorisationProfesseur& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The current layout, with the rights of this product encoded as in 22.0.1.1 and before.
class TNetAutorisationProfesseurBRVAvant22_0_1_1 : public TNetAutorisationProfesseur {
    TLX_CLASS(TNetAutorisationProfesseurBRVAvant22_0_1_1, TNetAutorisationProfesseur)
public:
    using TNetAutorisationProfesseur::TNetAutorisationProfesseur;
    void StockeVersArticle(const TypeNetAutorisationProfesseur& AStocke, TypeAutorisationProfesseur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAutorisationProfesseur&, TypeNetAutorisationProfesseur&, uint8_t, uint32_t,
                           ComPtr<IResultat>&) override {
        LayoutStockeAncienNonEcrit();
    }
};

using TNetAutorisationProfesseurBRVAvant22_0_0_Base = TNetXiBrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurBRVAvant22_0_0>;
class TNetAutorisationProfesseurBRVAvant22_0_0 : public TNetAutorisationProfesseurBRVAvant22_0_0_Base {
    TLX_CLASS(TNetAutorisationProfesseurBRVAvant22_0_0, TNetAutorisationProfesseurBRVAvant22_0_0_Base)
public:
    using TNetAutorisationProfesseurBRVAvant22_0_0_Base::TNetAutorisationProfesseurBRVAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseurBRVAvant22_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetAutorisationProfesseurAvant21_0_0_Base = TNetXiBrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurAvant21_0_0>;
class TNetAutorisationProfesseurAvant21_0_0 : public TNetAutorisationProfesseurAvant21_0_0_Base {
    TLX_CLASS(TNetAutorisationProfesseurAvant21_0_0, TNetAutorisationProfesseurAvant21_0_0_Base)
public:
    using TNetAutorisationProfesseurAvant21_0_0_Base::TNetAutorisationProfesseurAvant21_0_0_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseurAvant21_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetAutorisationProfesseurTlxAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurTlxAvant20_0_0>;
class TNetAutorisationProfesseurTlxAvant20_0_0 : public TNetAutorisationProfesseurTlxAvant20_0_0_Base {
    TLX_CLASS(TNetAutorisationProfesseurTlxAvant20_0_0, TNetAutorisationProfesseurTlxAvant20_0_0_Base)
public:
    using TNetAutorisationProfesseurTlxAvant20_0_0_Base::TNetAutorisationProfesseurTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseurTlxAvant20_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

protected:
    // The version of the encoding of the rights of this product that the layout holds.
    virtual TypeVersion VersionDroitsTlx() const { return TypeVersion({20, 0, 0, 0}); }
};

// The layout of 20 with the rights of this product encoded as before 16.0.2.4.
class TNetAutorisationProfesseurTlxAvant16_0_2_4 : public TNetAutorisationProfesseurTlxAvant20_0_0 {
    TLX_CLASS(TNetAutorisationProfesseurTlxAvant16_0_2_4, TNetAutorisationProfesseurTlxAvant20_0_0)
public:
    using TNetAutorisationProfesseurTlxAvant20_0_0::TNetAutorisationProfesseurTlxAvant20_0_0;

protected:
    TypeVersion VersionDroitsTlx() const override { return TypeVersion({16, 0, 2, 4}); }
};

using TNetAutorisationProfesseurTlxAvant16_0_2_Base = TNetXiBrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurTlxAvant16_0_2>;
class TNetAutorisationProfesseurTlxAvant16_0_2 : public TNetAutorisationProfesseurTlxAvant16_0_2_Base {
    TLX_CLASS(TNetAutorisationProfesseurTlxAvant16_0_2, TNetAutorisationProfesseurTlxAvant16_0_2_Base)
public:
    using TNetAutorisationProfesseurTlxAvant16_0_2_Base::TNetAutorisationProfesseurTlxAvant16_0_2_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseurTlxAvant16_0_2& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetAutorisationProfesseurVRTAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurVRTAvant20_0_0>;
class TNetAutorisationProfesseurVRTAvant20_0_0 : public TNetAutorisationProfesseurVRTAvant20_0_0_Base {
    TLX_CLASS(TNetAutorisationProfesseurVRTAvant20_0_0, TNetAutorisationProfesseurVRTAvant20_0_0_Base)
public:
    using TNetAutorisationProfesseurVRTAvant20_0_0_Base::TNetAutorisationProfesseurVRTAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseurVRTAvant20_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetAutorisationProfesseurVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurVRTAvant12_0_0>;
class TNetAutorisationProfesseurVRTAvant12_0_0 : public TNetAutorisationProfesseurVRTAvant12_0_0_Base {
    TLX_CLASS(TNetAutorisationProfesseurVRTAvant12_0_0, TNetAutorisationProfesseurVRTAvant12_0_0_Base)
public:
    using TNetAutorisationProfesseurVRTAvant12_0_0_Base::TNetAutorisationProfesseurVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetAutorisationProfesseurVRTAvant12_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The predefined profiles "Profil 1" and "Profil 2": found by origin, else by name (then
// given their origin), else, unless only looking, made.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurAutorisationProfesseur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
