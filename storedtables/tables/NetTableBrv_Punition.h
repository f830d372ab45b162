#pragma once
// The stored discipline tables: punishments ("PUNITION"), their sessions
// ("PROGRAMMATIONPUNITION") and postponed sessions ("REPORTPUNITION"), sanctions ("SANCTION"),
// school-life convocations ("CONVOCATIONVIESCOLAIRE") and their events
// ("CONVOCATIONVIESCOLAIREEVENEMENT").
//
// Older layouts, all of the marks product except the sanctions' before 22:
//   punishments before 22: no out-of-lesson flag nor web publication (published when the
//     punishment has a file object), the place after the texts; before 12: the agent who asked
//     translated into staff;
//   sessions before 12: the agent on watch translated, the postponement made from its date;
//   sanctions before 22: a duration with its unit (days, weeks, months) in place of a count of
//     days; the marks product before 20 keeps the comment in a short string, before 12 also an
//     unused word first and the agent translated. A sanction of a pupil that went to the past
//     years is not read and is noted by the pupils' separator.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/valuetypes/Duree.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Sanction.h"

#include <set>

// The unit of a sanction's duration in the older layouts.
enum TypeGenreDureeSanction : uint8_t { DS_Jour, DS_Semaine, DS_Mois };
TLX_ENUM(TypeGenreDureeSanction, DS_Jour, DS_Semaine, DS_Mois)

struct TypeNetPunition {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNaturePunition;
    TDateTime DateDemande;
    uint32_t PlaceDemandee;
    bool HorsCours;
    uint32_t IdentPersonnelDemandeur;
    uint32_t IdentProfesseurDemandeur;
    uint32_t IdentObjetDossier;
    String Circonstance;
    String CommentaireDemande;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool PublicationWeb;
    uint32_t IdentMatiere;
    uint32_t DureePunition;
    bool RetenueMultiple;
};
TLX_RECORD(TypeNetPunition, Ident, IdentEleve, IdentNaturePunition, DateDemande, PlaceDemandee, HorsCours,
           IdentPersonnelDemandeur, IdentProfesseurDemandeur, IdentObjetDossier, Circonstance,
           CommentaireDemande, IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye, PublicationWeb,
           IdentMatiere, DureePunition, RetenueMultiple)

struct TypeNetPunitionAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNaturePunition;
    TDateTime DateDemande;
    uint32_t IdentPersonnelDemandeur;
    uint32_t IdentProfesseurDemandeur;
    uint32_t IdentObjetDossier;
    String Circonstance;
    String CommentaireDemande;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    uint32_t PlaceDemandee;
    uint32_t IdentMatiere;
    uint32_t DureePunition;
    bool RetenueMultiple;
};
TLX_RECORD(TypeNetPunitionAvant22_0_0, Ident, IdentEleve, IdentNaturePunition, DateDemande,
           IdentPersonnelDemandeur, IdentProfesseurDemandeur, IdentObjetDossier, Circonstance,
           CommentaireDemande, IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye, PlaceDemandee,
           IdentMatiere, DureePunition, RetenueMultiple)

struct TypeNetPunitionVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNaturePunition;
    TDateTime DateDemande;
    uint32_t IdentAgentDemandeur;
    uint32_t IdentProfesseurDemandeur;
    uint32_t IdentObjetDossier;
    String Circonstance;
    String CommentaireDemande;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    uint32_t PlaceDemandee;
    uint32_t IdentMatiere;
    uint32_t DureePunition;
    bool RetenueMultiple;
};
TLX_RECORD(TypeNetPunitionVRTAvant12_0_0, Ident, IdentEleve, IdentNaturePunition, DateDemande,
           IdentAgentDemandeur, IdentProfesseurDemandeur, IdentObjetDossier, Circonstance, CommentaireDemande,
           IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye, PlaceDemandee, IdentMatiere,
           DureePunition, RetenueMultiple)

struct TypeNetProgrammationPunition {
    uint32_t Ident;
    uint32_t IdentPunition;
    TDateTime DateExecution;
    uint32_t PlaceExecution;
    TypeDuree DureeExecution;
    uint32_t IdentLieuDossier;
    uint32_t IdentPersonnelSurveillant;
    uint32_t IdentProfesseurSurveillant;
    TDateTime DateRealisation;
    uint32_t Etat; // Type3Etats
    String Commentaire;
    uint32_t IdentReportPunition;
};
TLX_RECORD(TypeNetProgrammationPunition, Ident, IdentPunition, DateExecution, PlaceExecution, DureeExecution,
           IdentLieuDossier, IdentPersonnelSurveillant, IdentProfesseurSurveillant, DateRealisation, Etat,
           Commentaire, IdentReportPunition)

struct TypeNetProgrammationPunitionVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentPunition;
    TDateTime DateExecution;
    uint32_t PlaceExecution;
    TypeDuree DureeExecution;
    uint32_t IdentLieuDossier;
    uint32_t IdentAgentSurveillant;
    uint32_t IdentProfesseurSurveillant;
    TDateTime DateRealisation;
    uint32_t Etat;
    String Commentaire;
    TDateTime DateReport;
};
TLX_RECORD(TypeNetProgrammationPunitionVRTAvant12_0_0, Ident, IdentPunition, DateExecution, PlaceExecution,
           DureeExecution, IdentLieuDossier, IdentAgentSurveillant, IdentProfesseurSurveillant,
           DateRealisation, Etat, Commentaire, DateReport)

struct TypeNetReportPunition {
    uint32_t Ident;
    TDateTime DateReport;
    uint32_t PlaceReport;
    uint32_t IdentLieuDossier;
    uint32_t IdentPersonnelSurveillant;
    uint32_t IdentProfesseurSurveillant;
    Type3Etats Etat;
};
TLX_RECORD(TypeNetReportPunition, Ident, DateReport, PlaceReport, IdentLieuDossier, IdentPersonnelSurveillant,
           IdentProfesseurSurveillant, Etat)

struct TypeNetSanction {
    uint32_t Ident;
    TDateTime DateDemande;
    TDateTime DateEffective;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentObjetDossier;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentPersonnel;
    TDateTime DateDebut;
    TDateTime DateFin;
    String Commentaire;
    float NombreDeJours;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    TypeGenreSursis Sursis;
    float DureeSursis;
    TDateTime DateDeFinDeSursis;
    String Circonstances;
    uint32_t IdentStructureAccueil;
};
TLX_RECORD(TypeNetSanction, Ident, DateDemande, DateEffective, GenreIndividu, IdentIndividu,
           IdentObjetDossier, IdentNatureSanction, IdentEleve, IdentPersonnel, DateDebut, DateFin,
           Commentaire, NombreDeJours, DemiJourneeDebut, IdentLettreType, IdentSMSType, LettreEnvoyee,
           SMSEnvoye, Sursis, DureeSursis, DateDeFinDeSursis, Circonstances, IdentStructureAccueil)

struct TypeNetSanctionBrivelAvant22_0_0 {
    uint32_t Ident;
    TDateTime DateDemande;
    uint32_t IdentObjetDossier;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentPersonnel;
    TDateTime DateDebut;
    TDateTime DateFin;
    String Commentaire;
    float Duree;
    TypeGenreDureeSanction GenreDuree;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
};
TLX_RECORD(TypeNetSanctionBrivelAvant22_0_0, Ident, DateDemande, IdentObjetDossier, IdentNatureSanction,
           IdentEleve, IdentPersonnel, DateDebut, DateFin, Commentaire, Duree, GenreDuree, DemiJourneeDebut,
           IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye)

struct TypeNetSanctionVRTAvantBrivel {
    uint32_t Ident;
    TDateTime DateDemande;
    uint32_t IdentObjetDossier;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentPersonnel;
    TDateTime DateDebut;
    TDateTime DateFin;
    TypeChaineCourte255 Commentaire;
    float Duree;
    TypeGenreDureeSanction GenreDuree;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
};
TLX_RECORD(TypeNetSanctionVRTAvantBrivel, Ident, DateDemande, IdentObjetDossier, IdentNatureSanction,
           IdentEleve, IdentPersonnel, DateDebut, DateFin, Commentaire, Duree, GenreDuree, DemiJourneeDebut,
           IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye)

struct TypeNetSanctionVRTAvant12_0_0 {
    int32_t Bidon;
    uint32_t Ident;
    TDateTime DateDemande;
    uint32_t IdentObjetDossier;
    uint32_t IdentNatureSanction;
    uint32_t IdentEleve;
    uint32_t IdentAgent;
    TDateTime DateDebut;
    TDateTime DateFin;
    TypeChaineCourte255 Commentaire;
    float Duree;
    TypeGenreDureeSanction GenreDuree;
    TypeDemiJournee DemiJourneeDebut;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
};
TLX_RECORD(TypeNetSanctionVRTAvant12_0_0, Bidon, Ident, DateDemande, IdentObjetDossier, IdentNatureSanction,
           IdentEleve, IdentAgent, DateDebut, DateFin, Commentaire, Duree, GenreDuree, DemiJourneeDebut,
           IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye)

struct TypeNetConvocationVieScolaire {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentObjetDossier;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    TDateTime DTConvocation;
    String Commentaire;
    bool EstReglee;
};
TLX_RECORD(TypeNetConvocationVieScolaire, Ident, IdentEleve, IdentObjetDossier, GenreIndividu, IdentIndividu,
           DTConvocation, Commentaire, EstReglee)

struct TypeNetConvocationVieScolaireEvenement {
    uint32_t Ident;
    uint32_t IdentConvocationVS;
    TypeGenreConvocationVieScolaire GenreConvocationVS;
    uint32_t IdentGenreVS;
};
TLX_RECORD(TypeNetConvocationVieScolaireEvenement, Ident, IdentConvocationVS, GenreConvocationVS,
           IdentGenreVS)

using TNetPunition_Base = TNetXiBrvType<TypePunition, TypeNetPunition>;
class TNetPunition : public TNetPunition_Base {
    TLX_CLASS(TNetPunition, TNetPunition_Base)
public:
    using TNetPunition_Base::TNetPunition_Base;
    void StockeVersArticle(const TypeNetPunition& AStocke, TypePunition& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePunition& AArticle, TypeNetPunition& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetPunitionAvant22_0_0_Base = TNetXiBrvTypeAncien<TypePunition, TypeNetPunitionAvant22_0_0>;
class TNetPunitionAvant22_0_0 : public TNetPunitionAvant22_0_0_Base {
    TLX_CLASS(TNetPunitionAvant22_0_0, TNetPunitionAvant22_0_0_Base)
public:
    using TNetPunitionAvant22_0_0_Base::TNetPunitionAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetPunitionAvant22_0_0& AStocke, TypePunition& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetPunitionVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypePunition, TypeNetPunitionVRTAvant12_0_0>;
class TNetPunitionVRTAvant12_0_0 : public TNetPunitionVRTAvant12_0_0_Base {
    TLX_CLASS(TNetPunitionVRTAvant12_0_0, TNetPunitionVRTAvant12_0_0_Base)
public:
    using TNetPunitionVRTAvant12_0_0_Base::TNetPunitionVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetPunitionVRTAvant12_0_0& AStocke, TypePunition& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetProgrammationPunition_Base = TNetXiBrvType<TypeProgrammationPunition, TypeNetProgrammationPunition>;
class TNetProgrammationPunition : public TNetProgrammationPunition_Base {
    TLX_CLASS(TNetProgrammationPunition, TNetProgrammationPunition_Base)
public:
    using TNetProgrammationPunition_Base::TNetProgrammationPunition_Base;
    void StockeVersArticle(const TypeNetProgrammationPunition& AStocke, TypeProgrammationPunition& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProgrammationPunition& AArticle, TypeNetProgrammationPunition& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetProgrammationPunitionVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeProgrammationPunition, TypeNetProgrammationPunitionVRTAvant12_0_0>;
class TNetProgrammationPunitionVRTAvant12_0_0 : public TNetProgrammationPunitionVRTAvant12_0_0_Base {
    TLX_CLASS(TNetProgrammationPunitionVRTAvant12_0_0, TNetProgrammationPunitionVRTAvant12_0_0_Base)
public:
    using TNetProgrammationPunitionVRTAvant12_0_0_Base::TNetProgrammationPunitionVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetProgrammationPunitionVRTAvant12_0_0& AStocke,
                           TypeProgrammationPunition& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetReportPunition_Base = TNetXiBrvType<TypeReportPunition, TypeNetReportPunition>;
class TNetReportPunition : public TNetReportPunition_Base {
    TLX_CLASS(TNetReportPunition, TNetReportPunition_Base)
public:
    using TNetReportPunition_Base::TNetReportPunition_Base;
    void StockeVersArticle(const TypeNetReportPunition& AStocke, TypeReportPunition& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeReportPunition& AArticle, TypeNetReportPunition& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetSanction_Base = TNetXiBrvType<TypeSanction, TypeNetSanction>;
class TNetSanction : public TNetSanction_Base {
    TLX_CLASS(TNetSanction, TNetSanction_Base)
public:
    using TNetSanction_Base::TNetSanction_Base;
    void StockeVersArticle(const TypeNetSanction& AStocke, TypeSanction& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSanction& AArticle, TypeNetSanction& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetSanctionBrivelAvant22_0_0_Base =
    TNetXiBrvTypeAncien<TypeSanction, TypeNetSanctionBrivelAvant22_0_0>;
class TNetSanctionBrivelAvant22_0_0 : public TNetSanctionBrivelAvant22_0_0_Base {
    TLX_CLASS(TNetSanctionBrivelAvant22_0_0, TNetSanctionBrivelAvant22_0_0_Base)
public:
    using TNetSanctionBrivelAvant22_0_0_Base::TNetSanctionBrivelAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetSanctionBrivelAvant22_0_0& AStocke, TypeSanction& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetSanctionVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeSanction, TypeNetSanctionVRTAvantBrivel>;
class TNetSanctionVRTAvantBrivel : public TNetSanctionVRTAvantBrivel_Base {
    TLX_CLASS(TNetSanctionVRTAvantBrivel, TNetSanctionVRTAvantBrivel_Base)
public:
    using TNetSanctionVRTAvantBrivel_Base::TNetSanctionVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSanctionVRTAvantBrivel& AStocke, TypeSanction& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetSanctionVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeSanction, TypeNetSanctionVRTAvant12_0_0>;
class TNetSanctionVRTAvant12_0_0 : public TNetSanctionVRTAvant12_0_0_Base {
    TLX_CLASS(TNetSanctionVRTAvant12_0_0, TNetSanctionVRTAvant12_0_0_Base)
public:
    using TNetSanctionVRTAvant12_0_0_Base::TNetSanctionVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetSanctionVRTAvant12_0_0& AStocke, TypeSanction& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetConvocationVieScolaire_Base =
    TNetXiBrvType<TypeConvocationVieScolaire, TypeNetConvocationVieScolaire>;
class TNetConvocationVieScolaire : public TNetConvocationVieScolaire_Base {
    TLX_CLASS(TNetConvocationVieScolaire, TNetConvocationVieScolaire_Base)
public:
    using TNetConvocationVieScolaire_Base::TNetConvocationVieScolaire_Base;
    void StockeVersArticle(const TypeNetConvocationVieScolaire& AStocke, TypeConvocationVieScolaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeConvocationVieScolaire& AArticle, TypeNetConvocationVieScolaire& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetConvocationVieScolaireEvenement_Base =
    TNetXiBrvType<TypeConvocationVieScolaireEvenement, TypeNetConvocationVieScolaireEvenement>;
class TNetConvocationVieScolaireEvenement : public TNetConvocationVieScolaireEvenement_Base {
    TLX_CLASS(TNetConvocationVieScolaireEvenement, TNetConvocationVieScolaireEvenement_Base)
public:
    using TNetConvocationVieScolaireEvenement_Base::TNetConvocationVieScolaireEvenement_Base;
    void StockeVersArticle(const TypeNetConvocationVieScolaireEvenement& AStocke,
                           TypeConvocationVieScolaireEvenement& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeConvocationVieScolaireEvenement& AArticle,
                           TypeNetConvocationVieScolaireEvenement& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurPunition {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurProgrammationPunition {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurReportPunition {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurSanction {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurConvocationVieScolaire {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurConvocationVieScolaireEvenement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// The converter of the punishments of the marks product's bases before 22, under
// "ModificationDatePlaceDesPunitions": the older layouts note the idents they read; once the
// base is read, a noted punishment with a date and no place gets the place of its date, one with
// a place and no date the date of its place. A place outside the year (after its last day, or
// before its first) becomes 0 and the punishment out of lessons (HorsCours).
class TConvertisseurPunitionVrtAvant22_0_0 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurPunitionVrtAvant22_0_0, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"ModificationDatePlaceDesPunitions";
    explicit TConvertisseurPunitionVrtAvant22_0_0(TBaseXi* ABaseXi = nullptr)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void NoterPunition(uint32_t AIdent) { FPunitions.insert(AIdent); }
    const std::set<uint32_t>& Punitions() const { return FPunitions; }
    // A refused modification ends the work; it is the result.
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::set<uint32_t> FPunitions;
};
