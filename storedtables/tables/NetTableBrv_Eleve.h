#pragma once
// The stored pupils ("ELEVE") and the pupils of the administration's files ("ELEVEGEP").
//
//   TypeNetEleve: Ident | IdentCivilite | Nom, Prenom, Prenom2, Prenom3, NumeroNational |
//     InfoNaissance (Date, IdentVilleNaissance, IdentPaysNat, IdentPaysNaissance, Sexe) |
//     IdentCoordonnees | ScolariteActive (IdentMEF, Redoublant, IdentRegimeEleve,
//     IdentRegimeSortie, IdentStatutEleve, 2 dates) | ScolaritePrecedente (IdentMEF,
//     IdentStatutEleve, 2 dates, IdentEtablissement, NomClasse) | IdentDefautEtablissementBase |
//     2 dates | IdentDernierEtablissement, IdentProvenance, IdentMotifDeSortie | InfoParents |
//     EstDelegue, AdhesionTransport | IdentExamenScolaire | 2 options | RegimeHebdomadaire (7
//     sets) | IdentDossierMedical | Appel | 3 logins | RencontresSepareesDesResponsables |
//     APER .. DatePSC1 (5 three-state answers with their dates) | NumeroSecuriteSociale |
//     IdentCompagnieAssurance | PoliceAssurance, NomDivisionGEP | IdentEleveGEP, IdentSconet |
//     NumeroDansEtablissement | IdPrv | DateModifSconet | IdentRazeVer | IdentMutuelle |
//     CotisationMutuelle | IdentRaisonNonCotisationMutuelle | IdentFichierExternePhoto |
//     NumeroChambre, Dortoir, IdentifiantSelf
//   TypeNetEleveAvant22: up to IdentRazeVer; TypeNetEleveAvant21: without IdentRazeVer.
//   TypeNetEleveTlxAvantBrivel (this product 16 to 19) and TypeNetEleveTlxAvant1600 (before
//     16, with the address, e-mail and telephone inside): short strings, the two school years
//     in an array, no logins (they are made when read).
//
//   TypeNetEleveGEP: Ident | 6 texts | InfoNaissance | InfoAnneeEnCours | InfoAnneePrecedente |
//     IdentDivision, IdentProvenance, IdentMotifDeSortie | 2 dates | AdhesionTransport | IdPrv |
//     IdentEtablissementBase | DateModifSconet; TypeNetEleveGEPAvant22 without the entry date;
//     this product's layouts before 20 with short strings, both years in an array and the
//     address inside (dropped).
//
//   TypeNetEleveVRTAvantBrivel (the marks product 12 to 19) and TypeNetEleveVRTAvant12_0_0
//     (before 12, short strings): the address, the mobile telephone and the logins (in their
//     older enciphered form) inside; a pupil marked Historique becomes a past pupil (its row
//     dropped), and the pupils' separator records every old ident with its new one and its
//     birth data for the tables read after it.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/NetTableBrv_Famille.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"

struct TypeNetInfoNaissance {
    TDateTime Date;
    uint32_t IdentVilleNaissance;
    uint32_t IdentPaysNat;
    uint32_t IdentPaysNaissance;
    bool Sexe;
};
TLX_RECORD(TypeNetInfoNaissance, Date, IdentVilleNaissance, IdentPaysNat, IdentPaysNaissance, Sexe)

struct TypeNetScolariteActive {
    uint32_t IdentMEF;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    uint32_t IdentRegimeSortie;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TLX_RECORD(TypeNetScolariteActive, IdentMEF, Redoublant, IdentRegimeEleve, IdentRegimeSortie, IdentStatutEleve,
           DateDebutScolarite, DateFinScolarite)

struct TypeNetScolaritePrecedente {
    uint32_t IdentMEF;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
    uint32_t IdentEtablissement;
    String NomClasse;
};
TLX_RECORD(TypeNetScolaritePrecedente, IdentMEF, IdentStatutEleve, DateDebutScolarite, DateFinScolarite,
           IdentEtablissement, NomClasse)

struct TypeNetNumeroSecuriteSociale {
    String Numero;
    String Cle;
};
TLX_RECORD(TypeNetNumeroSecuriteSociale, Numero, Cle)

// The fields every layout from 20 holds, up to DatePSC1.
#define TLX_CHAMPS_ELEVE_DEBUT                                                                                  \
    Ident, IdentCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance, IdentCoordonnees,       \
        ScolariteActive, ScolaritePrecedente, IdentDefautEtablissementBase, DateEntreeEtablissement,            \
        DateSortieEtablissement, IdentDernierEtablissement, IdentProvenance, IdentMotifDeSortie, InfoParents,   \
        EstDelegue, AdhesionTransport, IdentExamenScolaire, OptionHistoireDesArts, OptionLangueRegionaleA2,     \
        RegimeHebdomadaire, IdentDossierMedical, Appel, IdentAuthentifiant, IdentAuthentifiantENT,              \
        IdentAuthentifiantCAS, RencontresSepareesDesResponsables, APER, DateAPER, ASSR1, DateASSR1, ASSR2,      \
        DateASSR2, APS, DateAPS, PSC1, DatePSC1, NumeroSecuriteSociale, IdentCompagnieAssurance,                \
        PoliceAssurance, NomDivisionGEP, IdentEleveGEP, IdentSconet, NumeroDansEtablissement, IdPrv,            \
        DateModifSconet

// The members of the layouts from 20, up to DateModifSconet.
#define TLX_MEMBRES_ELEVE_DEBUT \
    uint32_t Ident; \
    uint32_t IdentCivilite; \
    String Nom; \
    String Prenom; \
    String Prenom2; \
    String Prenom3; \
    String NumeroNational; \
    TypeNetInfoNaissance InfoNaissance; \
    uint32_t IdentCoordonnees; \
    TypeNetScolariteActive ScolariteActive; \
    TypeNetScolaritePrecedente ScolaritePrecedente; \
    uint32_t IdentDefautEtablissementBase; \
    TDateTime DateEntreeEtablissement; \
    TDateTime DateSortieEtablissement; \
    uint32_t IdentDernierEtablissement; \
    uint32_t IdentProvenance; \
    uint32_t IdentMotifDeSortie; \
    TypeInfoParents InfoParents; \
    bool EstDelegue; \
    bool AdhesionTransport; \
    uint32_t IdentExamenScolaire; \
    bool OptionHistoireDesArts; \
    bool OptionLangueRegionaleA2; \
    TypeRegimeHebdomadaire RegimeHebdomadaire; \
    uint32_t IdentDossierMedical; \
    bool Appel; \
    uint32_t IdentAuthentifiant; \
    uint32_t IdentAuthentifiantENT; \
    uint32_t IdentAuthentifiantCAS; \
    bool RencontresSepareesDesResponsables; \
    Type3Etats APER; \
    TDateTime DateAPER; \
    Type3Etats ASSR1; \
    TDateTime DateASSR1; \
    Type3Etats ASSR2; \
    TDateTime DateASSR2; \
    Type3Etats APS; \
    TDateTime DateAPS; \
    Type3Etats PSC1; \
    TDateTime DatePSC1; \
    TypeNetNumeroSecuriteSociale NumeroSecuriteSociale; \
    uint32_t IdentCompagnieAssurance; \
    String PoliceAssurance; \
    String NomDivisionGEP; \
    uint32_t IdentEleveGEP; \
    uint32_t IdentSconet; \
    String NumeroDansEtablissement; \
    uint32_t IdPrv; \
    TDateTime DateModifSconet;

struct TypeNetEleveAvant21 {
    TLX_MEMBRES_ELEVE_DEBUT
};
TLX_RECORD(TypeNetEleveAvant21, TLX_CHAMPS_ELEVE_DEBUT)

struct TypeNetEleveAvant22 {
    TLX_MEMBRES_ELEVE_DEBUT
    uint32_t IdentRazeVer;
};
TLX_RECORD(TypeNetEleveAvant22, TLX_CHAMPS_ELEVE_DEBUT, IdentRazeVer)

struct TypeNetEleve {
    TLX_MEMBRES_ELEVE_DEBUT
    uint32_t IdentRazeVer;
    uint32_t IdentMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t IdentRaisonNonCotisationMutuelle;
    uint32_t IdentFichierExternePhoto;
    String NumeroChambre;
    String Dortoir;
    String IdentifiantSelf;
};
TLX_RECORD(TypeNetEleve, TLX_CHAMPS_ELEVE_DEBUT, IdentRazeVer, IdentMutuelle, CotisationMutuelle,
           IdentRaisonNonCotisationMutuelle, IdentFichierExternePhoto, NumeroChambre, Dortoir, IdentifiantSelf)
#undef TLX_CHAMPS_ELEVE_DEBUT
#undef TLX_MEMBRES_ELEVE_DEBUT

// One school year of this product's layouts before 20.
struct TypeNetInfoAnneeTlxAvantBrivel {
    uint32_t IdentMEF;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    uint32_t IdentRegimeSortie;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
    TypeChaineCourte16 NomClasse;
};
TLX_RECORD(TypeNetInfoAnneeTlxAvantBrivel, IdentMEF, Redoublant, IdentRegimeEleve, IdentRegimeSortie,
           IdentStatutEleve, DateDebutScolarite, DateFinScolarite, NomClasse)

struct TypeNetEleveTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte25 Nom;
    TypeChaineCourte25 Prenom;
    TypeChaineCourte25 Prenom2;
    TypeChaineCourte25 Prenom3;
    TypeChaineCourte16 NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnneeTlxAvantBrivel InfosAnnees[2];
    TypeChaineCourte16 NomDivisionGEP;
    uint32_t IdentEleveGEP;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeChaineCourte11 NumeroDansEtablissement;
    TDateTime DateSortieEtablissement;
    bool EstDelegue;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentDefautEtablissement;
    uint32_t IdentCoordonnees;
};
TLX_RECORD(TypeNetEleveTlxAvantBrivel, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
           InfosAnnees, NomDivisionGEP, IdentEleveGEP, IdentProvenance, IdentMotifDeSortie, NumeroDansEtablissement,
           DateSortieEtablissement, EstDelegue, AdhesionTransport, IdPrv, IdentDefautEtablissement, IdentCoordonnees)

struct TypeNetEleveTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte25 Nom;
    TypeChaineCourte25 Prenom;
    TypeChaineCourte25 Prenom2;
    TypeChaineCourte25 Prenom3;
    TypeChaineCourte16 NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnneeTlxAvantBrivel InfosAnnees[2];
    TypeChaineCourte16 NomDivisionGEP;
    uint32_t IdentEleveGEP;
    TypeChaineCourte60 EMail;
    TypeChaineCourte20 Telephone;
    bool AvecSMS;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte5 CodePostal;
    uint32_t IdentVille;
    uint32_t IdentPays;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeChaineCourte11 NumeroDansEtablissement;
    TDateTime DateSortieEtablissement;
    bool EstDelegue;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentDefautEtablissement;
};
TLX_RECORD(TypeNetEleveTlxAvant1600, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
           InfosAnnees, NomDivisionGEP, IdentEleveGEP, EMail, Telephone, AvecSMS, Adresse1, Adresse2, Adresse3,
           Adresse4, CodePostal, IdentVille, IdentPays, IdentProvenance, IdentMotifDeSortie,
           NumeroDansEtablissement, DateSortieEtablissement, EstDelegue, AdhesionTransport, IdPrv,
           IdentDefautEtablissement)

using TNetEleve_Base = TNetXiBrvType<TypeEleve, TypeNetEleve>;

class TNetEleve : public TNetEleve_Base {
    TLX_CLASS(TNetEleve, TNetEleve_Base)
public:
    using TNetEleve_Base::TNetEleve_Base;
    void StockeVersArticle(const TypeNetEleve& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEleve& AArticle, TypeNetEleve& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveAvant22_Base = TNetXiBrvTypeAncien<TypeEleve, TypeNetEleveAvant22>;
class TNetEleveAvant22 : public TNetEleveAvant22_Base {
    TLX_CLASS(TNetEleveAvant22, TNetEleveAvant22_Base)
public:
    using TNetEleveAvant22_Base::TNetEleveAvant22_Base;
    void StockeVersArticle(const TypeNetEleveAvant22& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveAvant21_Base = TNetXiBrvTypeAncien<TypeEleve, TypeNetEleveAvant21>;
class TNetEleveAvant21 : public TNetEleveAvant21_Base {
    TLX_CLASS(TNetEleveAvant21, TNetEleveAvant21_Base)
public:
    using TNetEleveAvant21_Base::TNetEleveAvant21_Base;
    void StockeVersArticle(const TypeNetEleveAvant21& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeEleve, TypeNetEleveTlxAvantBrivel>;
class TNetEleveTlxAvantBrivel : public TNetEleveTlxAvantBrivel_Base {
    TLX_CLASS(TNetEleveTlxAvantBrivel, TNetEleveTlxAvantBrivel_Base)
public:
    using TNetEleveTlxAvantBrivel_Base::TNetEleveTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetEleveTlxAvantBrivel& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeEleve, TypeNetEleveTlxAvant1600>;
class TNetEleveTlxAvant1600 : public TNetEleveTlxAvant1600_Base {
    TLX_CLASS(TNetEleveTlxAvant1600, TNetEleveTlxAvant1600_Base)
public:
    using TNetEleveTlxAvant1600_Base::TNetEleveTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetEleveTlxAvant1600& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The marks product's layouts before 20.
struct TypeNetInfoNaissanceVrtAvantBrivel {
    TDateTime Date;
    uint32_t IdentLieu;
    uint32_t IdentPaysNat;
    bool Sexe;
};
TLX_RECORD(TypeNetInfoNaissanceVrtAvantBrivel, Date, IdentLieu, IdentPaysNat, Sexe)

struct TypeNetInfoAnneeVrtAvantBrivel {
    uint32_t IdentMEF;
    uint32_t IdentEtablissement;
    uint32_t IdentRegime;
    bool Redoublant;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TLX_RECORD(TypeNetInfoAnneeVrtAvantBrivel, IdentMEF, IdentEtablissement, IdentRegime, Redoublant, IdentStatutEleve,
           DateDebutScolarite, DateFinScolarite)

struct TypeNetEleveVRTAvantBrivel {
    uint32_t Ident;
    String Nom;
    String Prenom;
    String Prenom2;
    String Prenom3;
    String NumeroNational;
    TypeNetInfoNaissanceVrtAvantBrivel InfoNaissance;
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    String Ville;
    uint32_t IdentPays;
    String Email;
    TypeNetTelephonePortable TelephonePortable;
    bool SMSAutorise;
    bool EmailAutorise;
    bool OptionHistoireDesArts;
    TypeNetInfoAnneeVrtAvantBrivel InfoAnnees[2];
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement;
    String ClasseAnneePrecedente;
    uint32_t DernierEtablissement;
    TypeInfoParents InfoParents;
    uint32_t NumEleveGEP;
    bool Appel;
    bool Historique;
    uint32_t IdentExamenScolaire;
    bool OptionLangueRegionaleA2;
    String NumeroRNE;
    TypeLoginChiffreV1 Login;
    TypeMotDePasseChiffreV1 MotDePasse;
    bool MasquerMDP;
    TypeLoginChiffreV1 LoginENT;
    TypeLoginChiffreV1 LoginCAS;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t IdentDossierMedical;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    bool AdhesionTransport;
    uint32_t IdentSconet;
    uint32_t ASSR1;
    TDateTime DateASSR1;
    uint32_t ASSR2;
    TDateTime DateASSR2;
    uint32_t PSC1;
    TDateTime DatePSC1;
};
TLX_RECORD(TypeNetEleveVRTAvantBrivel, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance, Adresse1,
           Adresse2, Adresse3, Adresse4, CodePostal, Ville, IdentPays, Email, TelephonePortable, SMSAutorise,
           EmailAutorise, OptionHistoireDesArts, InfoAnnees, DateEntreeEtablissement, DateSortieEtablissement,
           ClasseAnneePrecedente, DernierEtablissement, InfoParents, NumEleveGEP, Appel, Historique,
           IdentExamenScolaire, OptionLangueRegionaleA2, NumeroRNE, Login, MotDePasse, MasquerMDP, LoginENT, LoginCAS,
           RegimeHebdomadaire, IdentDossierMedical, IdentProvenance, IdentMotifDeSortie, AdhesionTransport,
           IdentSconet, ASSR1, DateASSR1, ASSR2, DateASSR2, PSC1, DatePSC1)

struct TypeNetEleveVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte25 Nom;
    TypeChaineCourte25 Prenom;
    TypeChaineCourte25 Prenom2;
    TypeChaineCourte25 Prenom3;
    TypeChaineCourte13 NumeroNational;
    TypeNetInfoNaissanceVrtAvantBrivel InfoNaissance;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte10 CodePostal;
    TypeChaineCourte32 Ville;
    uint32_t IdentPays;
    TypeChaineCourte60 Email;
    TypeNetTelephonePortableAvant12 TelephonePortable;
    bool SMSAutorise;
    bool OptionHistoireDesArts;
    TypeNetInfoAnneeVrtAvantBrivel InfoAnnees[2];
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement;
    uint32_t IdentClasseAnneePrecedente;
    uint32_t DernierEtablissement;
    TypeInfoParents InfoParents;
    uint32_t NumEleveGEP;
    bool Appel;
    bool Historique;
    uint32_t IdentExamenScolaire;
    bool OptionLangueRegionaleA2;
    TypeNiveauASSR NiveauASSR;
    TypeChaineCourte8 NumeroRNE;
    TypeLoginChiffreV1 Login;
    TypeMotDePasseChiffreV1 MotDePasse;
    bool MasquerMDP;
    TypeLoginChiffreV1 LoginENT;
    TypeLoginChiffreV1 LoginCAS;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    bool TitulaireAFPS;
    uint32_t IdentDossierMedical;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    bool AdhesionTransport;
    uint32_t IdentSconet;
};
TLX_RECORD(TypeNetEleveVRTAvant12_0_0, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance, Adresse1,
           Adresse2, Adresse3, Adresse4, CodePostal, Ville, IdentPays, Email, TelephonePortable, SMSAutorise,
           OptionHistoireDesArts, InfoAnnees, DateEntreeEtablissement, DateSortieEtablissement,
           IdentClasseAnneePrecedente, DernierEtablissement, InfoParents, NumEleveGEP, Appel, Historique,
           IdentExamenScolaire, OptionLangueRegionaleA2, NiveauASSR, NumeroRNE, Login, MotDePasse, MasquerMDP,
           LoginENT, LoginCAS, RegimeHebdomadaire, TitulaireAFPS, IdentDossierMedical, IdentProvenance,
           IdentMotifDeSortie, AdhesionTransport, IdentSconet)

using TNetEleveVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeEleve, TypeNetEleveVRTAvantBrivel>;
class TNetEleveVRTAvantBrivel : public TNetEleveVRTAvantBrivel_Base {
    TLX_CLASS(TNetEleveVRTAvantBrivel, TNetEleveVRTAvantBrivel_Base)
public:
    using TNetEleveVRTAvantBrivel_Base::TNetEleveVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetEleveVRTAvantBrivel& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeEleve, TypeNetEleveVRTAvant12_0_0>;
class TNetEleveVRTAvant12_0_0 : public TNetEleveVRTAvant12_0_0_Base {
    TLX_CLASS(TNetEleveVRTAvant12_0_0, TNetEleveVRTAvant12_0_0_Base)
public:
    using TNetEleveVRTAvant12_0_0_Base::TNetEleveVRTAvant12_0_0_Base;
    // The default exit regime is made before the pupils are read: they take it.
    void LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetEleveVRTAvant12_0_0& AStocke, TypeEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

    // The memory day of a stored day of the meals, for a grid whose week begins on day
    // APremierJour (0 to 6).
    static uint32_t JourRegime(uint32_t AJourStocke, uint32_t APremierJour) {
        return (AJourStocke + 9 - APremierJour % 7) % 7;
    }
};

class TInstanciateurEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// ELEVEGEP ------------------------------------------------------------------------------------------

struct TypeNetInfoAnneeEnCoursGEP {
    uint32_t IdentMEFGEP;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    uint32_t IdentRegimeSortie;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TLX_RECORD(TypeNetInfoAnneeEnCoursGEP, IdentMEFGEP, Redoublant, IdentRegimeEleve, IdentRegimeSortie,
           IdentStatutEleve, DateDebutScolarite, DateFinScolarite)

struct TypeNetInfoAnneePrecedenteGEP {
    uint32_t IdentMEFGEP;
    String NomClasse;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetInfoAnneePrecedenteGEP, IdentMEFGEP, NomClasse, IdentEtablissement)

#define TLX_MEMBRES_ELEVEGEP_DEBUT                                                                             \
    uint32_t Ident;                                                                                           \
    String Nom;                                                                                               \
    String Prenom;                                                                                            \
    String Prenom2;                                                                                           \
    String Prenom3;                                                                                           \
    String NumeroDansEtablissement;                                                                           \
    String NumeroNational;                                                                                    \
    TypeNetInfoNaissance InfoNaissance;                                                                       \
    TypeNetInfoAnneeEnCoursGEP InfoAnneeEnCours;                                                              \
    TypeNetInfoAnneePrecedenteGEP InfoAnneePrecedente;                                                        \
    uint32_t IdentDivision;                                                                                   \
    uint32_t IdentProvenance;                                                                                 \
    uint32_t IdentMotifDeSortie;

#define TLX_MEMBRES_ELEVEGEP_FIN                                                                               \
    TDateTime DateSortieEtablissement;                                                                        \
    bool AdhesionTransport;                                                                                   \
    uint32_t IdPrv;                                                                                           \
    uint32_t IdentEtablissementBase;                                                                          \
    TDateTime DateModifSconet;

struct TypeNetEleveGEP {
    TLX_MEMBRES_ELEVEGEP_DEBUT
    TDateTime DateEntreeEtablissement;
    TLX_MEMBRES_ELEVEGEP_FIN
};
TLX_RECORD(TypeNetEleveGEP, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational,
           InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente, IdentDivision, IdentProvenance, IdentMotifDeSortie,
           DateEntreeEtablissement, DateSortieEtablissement, AdhesionTransport, IdPrv, IdentEtablissementBase,
           DateModifSconet)

struct TypeNetEleveGEPAvant22 {
    TLX_MEMBRES_ELEVEGEP_DEBUT
    TLX_MEMBRES_ELEVEGEP_FIN
};
TLX_RECORD(TypeNetEleveGEPAvant22, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational,
           InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente, IdentDivision, IdentProvenance, IdentMotifDeSortie,
           DateSortieEtablissement, AdhesionTransport, IdPrv, IdentEtablissementBase, DateModifSconet)
#undef TLX_MEMBRES_ELEVEGEP_DEBUT
#undef TLX_MEMBRES_ELEVEGEP_FIN

// This product's layouts before 20; Avant1600 has the guardians' ident after the pupil's number.
template <bool AvecResponsables>
struct TypeNetEleveGEPTlx_ {
    uint32_t Ident;
    TypeChaineCourte25 Nom;
    TypeChaineCourte25 Prenom;
    TypeChaineCourte25 Prenom2;
    TypeChaineCourte25 Prenom3;
    TypeChaineCourte11 NumeroDansEtablissement;
    uint32_t IdentResponsablesEleveGEP; // only in the layout before 16
    TypeChaineCourte16 NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnneeTlxAvantBrivel InfosAnnees[2];
    uint32_t IdentDivision;
    TypeChaineCourte20 Telephone;
    bool AvecSMS;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte5 CodePostal;
    uint32_t IdentVille;
    uint32_t IdentPays;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TypeChaineCourte60 EMail;
    TDateTime DateSortieEtablissement;
    bool AdhesionTransport;
    uint32_t IdPrv;
};
using TypeNetEleveGEPTlxAvantBrivel = TypeNetEleveGEPTlx_<false>;
using TypeNetEleveGEPTlxAvant1600 = TypeNetEleveGEPTlx_<true>;
#define TLX_CHAMPS_ELEVEGEP_TLX_FIN                                                                            \
    NumeroNational, InfoNaissance, InfosAnnees, IdentDivision, Telephone, AvecSMS, Adresse1, Adresse2, Adresse3, \
        Adresse4, CodePostal, IdentVille, IdentPays, IdentProvenance, IdentMotifDeSortie, EMail,                 \
        DateSortieEtablissement, AdhesionTransport, IdPrv
TLX_RECORD(TypeNetEleveGEPTlxAvantBrivel, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement,
           TLX_CHAMPS_ELEVEGEP_TLX_FIN)
TLX_RECORD(TypeNetEleveGEPTlxAvant1600, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement,
           IdentResponsablesEleveGEP, TLX_CHAMPS_ELEVEGEP_TLX_FIN)
#undef TLX_CHAMPS_ELEVEGEP_TLX_FIN

using TNetEleveGEP_Base = TNetXiBrvType<TypeEleveGEP, TypeNetEleveGEP>;

class TNetEleveGEP : public TNetEleveGEP_Base {
    TLX_CLASS(TNetEleveGEP, TNetEleveGEP_Base)
public:
    using TNetEleveGEP_Base::TNetEleveGEP_Base;
    void StockeVersArticle(const TypeNetEleveGEP& AStocke, TypeEleveGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEleveGEP& AArticle, TypeNetEleveGEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetEleveGEPAvant22_Base = TNetXiBrvTypeAncien<TypeEleveGEP, TypeNetEleveGEPAvant22>;
class TNetEleveGEPAvant22 : public TNetEleveGEPAvant22_Base {
    TLX_CLASS(TNetEleveGEPAvant22, TNetEleveGEPAvant22_Base)
public:
    using TNetEleveGEPAvant22_Base::TNetEleveGEPAvant22_Base;
    void StockeVersArticle(const TypeNetEleveGEPAvant22& AStocke, TypeEleveGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveGEPTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeEleveGEP, TypeNetEleveGEPTlxAvantBrivel>;
class TNetEleveGEPTlxAvantBrivel : public TNetEleveGEPTlxAvantBrivel_Base {
    TLX_CLASS(TNetEleveGEPTlxAvantBrivel, TNetEleveGEPTlxAvantBrivel_Base)
public:
    using TNetEleveGEPTlxAvantBrivel_Base::TNetEleveGEPTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetEleveGEPTlxAvantBrivel& AStocke, TypeEleveGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetEleveGEPTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeEleveGEP, TypeNetEleveGEPTlxAvant1600>;
class TNetEleveGEPTlxAvant1600 : public TNetEleveGEPTlxAvant1600_Base {
    TLX_CLASS(TNetEleveGEPTlxAvant1600, TNetEleveGEPTlxAvant1600_Base)
public:
    using TNetEleveGEPTlxAvant1600_Base::TNetEleveGEPTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetEleveGEPTlxAvant1600& AStocke, TypeEleveGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEleveGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
