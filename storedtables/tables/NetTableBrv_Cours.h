#pragma once
// The stored courses ("COURS"), their cancellations ("ANNULATIONCOURS") and the labels that
// mark them ("ETIQUETTECOURS").
//
//   TypeNetCours (current): Ident u32 | IdentTlx u32 | StatutCours u8 | ChoixSemaine set(1) |
//     DomaineCours, DomainePotentiel, DomaineAppel, DomaineAppelSaisieProf week sets (8) |
//     Place u32 | Duree u32 | IdentLibelle u32 | Etat u8 | Periode u8 | RaisonEchec u8 |
//     ModeRepartition u8 | ModeRepartitionReel u8 | Parente u8 | IdentifiantCours u32 |
//     ModaliteDElection u8 | AvecInterClasse bool | InfosCours set(2) | DerniereModif date |
//     Fractionnable bool | IdentMatiere, IdentSite, IdentPonderation, IdentAlternance,
//     IdentModalite, IdentCalendrier u32 | CoursFilsVolatiles bool |
//     StatusExportationVarenta u8 | StatutExportationSTSWEB u8 | CoEnseignement bool |
//     PersonnaliseForce bool | ImpressionMonoBloc set(1) | ImpressionSeancesProfs u8 |
//     VerrouJaune bool
//   TypeNetCoursAvantBrivel (this product before 20): no IdentTlx nor call domains, the
//     council president's ident after CoursFilsVolatiles; TypeNetCoursTlxAvant1600: the same
//     without VerrouJaune
//   TypeNetCoursVRTAvant20_0_0 (marks product before 20): Ident | IdentTlx | IdentMatiere |
//     IdentClasse | IdentGroupe | Place | Duree | Periode | DomaineCours | LibelleSalle
//     TypeChaineCourte30 | DomaineAppel | old status u8 | DomaineAppelSaisieProf
//
//   TypeNetAnnulationCours (current): Ident u32 | IdentCours u32 | GenreCauseAnnulation u8 |
//     IdentCauseAnnulation u32 (the absence for cacAbsence, else 0) | DomaineAnnulation
//   older: the cause as a u8 of four kinds (this product before 20), or folded into a signed
//     IdentCauseAnnulation (an absence when positive, else a code)
//
//   TypeNetEtiquetteCours (current): Ident u32 | OrigineCreation u32 | Raison string |
//     Code string | Libelles 5 strings (teachers, groups, classes, class parts, rooms)
//   TypeNetEtiquetteCoursAvantBrivel: Ident u32 | Code TypeChaineCourte2 | Libelle
//     TypeChaineCourte40, matched against the predefined labels' texts
//
// After a course is read its NumeroCoursPere is set: its own number unless it is a child; a
// child takes its father from the course families when they name one. Every course read
// raises the table's highest course identifier. A new base holds the 17 predefined labels.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storage/Type_OldStatutCours.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"

// Courses ------------------------------------------------------------------------------------

struct TypeNetCours {
    uint32_t Ident;
    uint32_t IdentTlx;
    TypeStatutCours StatutCours;
    TypeChoixSemaine ChoixSemaine;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProf;
    uint32_t Place;
    uint32_t Duree;
    uint32_t IdentLibelle;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeRaisonEchec RaisonEchec;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeParenteCours Parente;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    TypeInfosCours InfosCours;
    TDateTime DerniereModif;
    bool Fractionnable;
    uint32_t IdentMatiere;
    uint32_t IdentSite;
    uint32_t IdentPonderation;
    uint32_t IdentAlternance;
    uint32_t IdentModalite;
    uint32_t IdentCalendrier;
    bool CoursFilsVolatiles;
    TypeStatusExportationVarenta StatusExportationVarenta;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouJaune;
};
TLX_RECORD(TypeNetCours, Ident, IdentTlx, StatutCours, ChoixSemaine, DomaineCours, DomainePotentiel, DomaineAppel,
           DomaineAppelSaisieProf, Place, Duree, IdentLibelle, Etat, Periode, RaisonEchec, ModeRepartition,
           ModeRepartitionReel, Parente, IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours,
           DerniereModif, Fractionnable, IdentMatiere, IdentSite, IdentPonderation, IdentAlternance, IdentModalite,
           IdentCalendrier, CoursFilsVolatiles, StatusExportationVarenta, StatutExportationSTSWEB, CoEnseignement,
           PersonnaliseForce, ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune)

struct TypeNetCoursTlxAvant1600 {
    uint32_t Ident;
    TypeStatutCours StatutCours;
    TypeChoixSemaine ChoixSemaine;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    uint32_t Place;
    uint32_t Duree;
    uint32_t IdentLibelle;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeRaisonEchec RaisonEchec;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeParenteCours Parente;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    TypeInfosCours InfosCours;
    TDateTime DerniereModif;
    bool Fractionnable;
    uint32_t IdentMatiere;
    uint32_t IdentSite;
    uint32_t IdentPonderation;
    uint32_t IdentAlternance;
    uint32_t IdentModalite;
    uint32_t IdentCalendrier;
    bool CoursFilsVolatiles;
    uint32_t IdentPresident;
    TypeStatusExportationVarenta StatusExportationVarenta;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
};
TLX_RECORD(TypeNetCoursTlxAvant1600, Ident, StatutCours, ChoixSemaine, DomaineCours, DomainePotentiel, Place, Duree,
           IdentLibelle, Etat, Periode, RaisonEchec, ModeRepartition, ModeRepartitionReel, Parente, IdentifiantCours,
           ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif, Fractionnable, IdentMatiere, IdentSite,
           IdentPonderation, IdentAlternance, IdentModalite, IdentCalendrier, CoursFilsVolatiles, IdentPresident,
           StatusExportationVarenta, StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce, ImpressionMonoBloc,
           ImpressionSeancesProfs)

struct TypeNetCoursAvantBrivel {
    uint32_t Ident;
    TypeStatutCours StatutCours;
    TypeChoixSemaine ChoixSemaine;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    uint32_t Place;
    uint32_t Duree;
    uint32_t IdentLibelle;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeRaisonEchec RaisonEchec;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeParenteCours Parente;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    TypeInfosCours InfosCours;
    TDateTime DerniereModif;
    bool Fractionnable;
    uint32_t IdentMatiere;
    uint32_t IdentSite;
    uint32_t IdentPonderation;
    uint32_t IdentAlternance;
    uint32_t IdentModalite;
    uint32_t IdentCalendrier;
    bool CoursFilsVolatiles;
    uint32_t IdentPresident;
    TypeStatusExportationVarenta StatusExportationVarenta;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouJaune;
};
TLX_RECORD(TypeNetCoursAvantBrivel, Ident, StatutCours, ChoixSemaine, DomaineCours, DomainePotentiel, Place, Duree,
           IdentLibelle, Etat, Periode, RaisonEchec, ModeRepartition, ModeRepartitionReel, Parente, IdentifiantCours,
           ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif, Fractionnable, IdentMatiere, IdentSite,
           IdentPonderation, IdentAlternance, IdentModalite, IdentCalendrier, CoursFilsVolatiles, IdentPresident,
           StatusExportationVarenta, StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce, ImpressionMonoBloc,
           ImpressionSeancesProfs, VerrouJaune)

struct TypeNetCoursVRTAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentTlx;
    uint32_t IdentMatiere;
    uint32_t IdentClasse;
    uint32_t IdentGroupe;
    uint32_t Place;
    uint32_t Duree;
    TypeGenrePeriode Periode;
    TypeDomaine DomaineCours;
    TypeChaineCourte30 LibelleSalle;
    TypeDomaine DomaineAppel;
    TypeOldStatutCours StatutCours;
    TypeDomaine DomaineAppelSaisieProf;
};
TLX_RECORD(TypeNetCoursVRTAvant20_0_0, Ident, IdentTlx, IdentMatiere, IdentClasse, IdentGroupe, Place, Duree, Periode,
           DomaineCours, LibelleSalle, DomaineAppel, StatutCours, DomaineAppelSaisieProf)

// The work after a course is read or created, shared by every layout.
void CoursApresCreationArticle(TNetXi* ANetTable, uint32_t ANumero, ComPtr<IResultat>& AResultat);

using TNetCours_Base = TNetXiBrvType<TypeCours, TypeNetCours>;

class TBaseXi;
class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;
class TXiSite;

class TNetCours : public TNetCours_Base {
    TLX_CLASS(TNetCours, TNetCours_Base)
public:
    using TNetCours_Base::TNetCours_Base;
    void StockeVersArticle(const TypeNetCours& AStocke, TypeCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCours& AArticle, TypeNetCours& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
    void ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat, void*) override {
        CoursApresCreationArticle(Net(), ANumero, AResultat);
    }
    // A course created or modified live: the highest identifier follows it, and a course
    // without father takes its own (or its family's).
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;

private:
    // The tables a written course refers to, found once for the base they belong to: every
    // journaled change of a course writes its references into all seven.
    struct TTablesReferencees {
        TBaseXi* Base = nullptr;
        TXiLibelleCours* Libelles = nullptr;
        TXiMatiere* Matieres = nullptr;
        TXiSite* Sites = nullptr;
        TXiPonderation* Ponderations = nullptr;
        TXiAlternance* Alternances = nullptr;
        TXiModalite* Modalites = nullptr;
        TXiCalendrier* Calendriers = nullptr;
    };
    const TTablesReferencees& TablesReferencees();
    TTablesReferencees FTablesReferencees;
};

// The older course layouts, read only, with the same work after creation.
template <class TypeNetAncien>
class TNetCoursAncien_Base : public TNetXiBrvTypeAncien<TypeCours, TypeNetAncien> {
public:
    using TNetXiBrvTypeAncien<TypeCours, TypeNetAncien>::TNetXiBrvTypeAncien;
    void ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat, void*) override {
        CoursApresCreationArticle(this->Net(), ANumero, AResultat);
    }
};

using TNetCoursTlxAvant1600_Base = TNetCoursAncien_Base<TypeNetCoursTlxAvant1600>;
using TNetCoursTlxAvantBrivel_Base = TNetCoursAncien_Base<TypeNetCoursAvantBrivel>;
using TNetCoursVRTAvant20_0_0_Base = TNetCoursAncien_Base<TypeNetCoursVRTAvant20_0_0>;

class TNetCoursTlxAvant1600 : public TNetCoursTlxAvant1600_Base {
    TLX_CLASS(TNetCoursTlxAvant1600, TNetCoursTlxAvant1600_Base)
public:
    using TNetCoursTlxAvant1600_Base::TNetCoursTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetCoursTlxAvant1600& AStocke, TypeCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetCoursTlxAvantBrivel : public TNetCoursTlxAvantBrivel_Base {
    TLX_CLASS(TNetCoursTlxAvantBrivel, TNetCoursTlxAvantBrivel_Base)
public:
    using TNetCoursTlxAvantBrivel_Base::TNetCoursTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCoursAvantBrivel& AStocke, TypeCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The class and group of these courses are checked, not kept: the course-resource links carry
// them. The alternations, sites, rooms, weightings and modalities the courses need are made
// before the courses are read.
class TNetCoursVRTAvant20_0_0 : public TNetCoursVRTAvant20_0_0_Base {
    TLX_CLASS(TNetCoursVRTAvant20_0_0, TNetCoursVRTAvant20_0_0_Base)
public:
    using TNetCoursVRTAvant20_0_0_Base::TNetCoursVRTAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetCoursVRTAvant20_0_0& AStocke, TypeCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
};

class TInstanciateurCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Cancellations ------------------------------------------------------------------------------

struct TypeNetAnnulationCours {
    uint32_t Ident;
    uint32_t IdentCours;
    TypeCauseAnnulationCours GenreCauseAnnulation;
    uint32_t IdentCauseAnnulation;
    TypeDomaine DomaineAnnulation;
};
TLX_RECORD(TypeNetAnnulationCours, Ident, IdentCours, GenreCauseAnnulation, IdentCauseAnnulation, DomaineAnnulation)

enum TypeGenreCauseAnnulation : uint8_t { gcaTemporaire, gcaPourFairePlace, gcaManuelle, gcaAbsence };
TLX_ENUM(TypeGenreCauseAnnulation, gcaTemporaire, gcaPourFairePlace, gcaManuelle, gcaAbsence)

struct TypeNetAnnulationCoursTlxAvantBrivel {
    uint32_t Ident;
    uint32_t IdentCours;
    TypeGenreCauseAnnulation GenreCauseAnnulation;
    uint32_t IdentCauseAnnulation;
    TypeDomaine DomaineAnnulation;
};
TLX_RECORD(TypeNetAnnulationCoursTlxAvantBrivel, Ident, IdentCours, GenreCauseAnnulation, IdentCauseAnnulation,
           DomaineAnnulation)

// Both products' layouts before 20 fold the cause into a signed ident.
struct TypeNetAnnulationCoursTlxAvant1600 {
    uint32_t Ident;
    uint32_t IdentCours;
    int32_t IdentCauseAnnulation;
    TypeDomaine DomaineAnnulation;
};
TLX_RECORD(TypeNetAnnulationCoursTlxAvant1600, Ident, IdentCours, IdentCauseAnnulation, DomaineAnnulation)

struct TypeNetAnnulationCoursVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentCours;
    int32_t IdentCauseAnnulation;
    TypeDomaine Domaine;
};
TLX_RECORD(TypeNetAnnulationCoursVRTAvantBrivel, Ident, IdentCours, IdentCauseAnnulation, Domaine)

using TNetAnnulationCours_Base = TNetXiBrvType<TypeAnnulationCours, TypeNetAnnulationCours>;
using TNetAnnulationCoursTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursTlxAvantBrivel>;
using TNetAnnulationCoursTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursTlxAvant1600>;
using TNetAnnulationCoursVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursVRTAvantBrivel>;

class TNetAnnulationCours : public TNetAnnulationCours_Base {
    TLX_CLASS(TNetAnnulationCours, TNetAnnulationCours_Base)
public:
    using TNetAnnulationCours_Base::TNetAnnulationCours_Base;
    void StockeVersArticle(const TypeNetAnnulationCours& AStocke, TypeAnnulationCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAnnulationCours& AArticle, TypeNetAnnulationCours& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAnnulationCoursTlxAvantBrivel : public TNetAnnulationCoursTlxAvantBrivel_Base {
    TLX_CLASS(TNetAnnulationCoursTlxAvantBrivel, TNetAnnulationCoursTlxAvantBrivel_Base)
public:
    using TNetAnnulationCoursTlxAvantBrivel_Base::TNetAnnulationCoursTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetAnnulationCoursTlxAvantBrivel& AStocke, TypeAnnulationCours& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetAnnulationCoursTlxAvant1600 : public TNetAnnulationCoursTlxAvant1600_Base {
    TLX_CLASS(TNetAnnulationCoursTlxAvant1600, TNetAnnulationCoursTlxAvant1600_Base)
public:
    using TNetAnnulationCoursTlxAvant1600_Base::TNetAnnulationCoursTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetAnnulationCoursTlxAvant1600& AStocke, TypeAnnulationCours& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// A council's cancellation (-3) becomes a manual one; the council label it stood for is put on
// its course over those weeks once the whole base is read (TConvertisseurEtiquettesConseils...).
class TNetAnnulationCoursVRTAvantBrivel : public TNetAnnulationCoursVRTAvantBrivel_Base {
    TLX_CLASS(TNetAnnulationCoursVRTAvantBrivel, TNetAnnulationCoursVRTAvantBrivel_Base)
public:
    using TNetAnnulationCoursVRTAvantBrivel_Base::TNetAnnulationCoursVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetAnnulationCoursVRTAvantBrivel& AStocke, TypeAnnulationCours& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// After a base of the marks product before 20 is read ("EtiquettesConseilsAnnulationsVRTAvantBrivel"):
// the course of each council's cancellation carries the council's label on each of its weeks
// that had no label yet; a refusal leaves the course without it. Done once the whole base is
// read, so that the label links the file holds keep their idents.
class TConvertisseurEtiquettesConseilsVRTAvantBrivel : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurEtiquettesConseilsVRTAvantBrivel, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"EtiquettesConseilsAnnulationsVRTAvantBrivel";
    explicit TConvertisseurEtiquettesConseilsVRTAvantBrivel(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    // The stored ident of the course and the cancellation's weeks.
    void AjouterAnnulation(uint32_t AIdentCours, const TypeDomaine& ADomaine) {
        FAnnulations.emplace_back(AIdentCours, ADomaine);
    }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::vector<std::pair<uint32_t, TypeDomaine>> FAnnulations;
};

class TInstanciateurAnnulationCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Course labels ------------------------------------------------------------------------------

struct TypeNetEtiquetteCours {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Raison;
    String Code;
    TypeLibellesEtiquettesParGenre Libelles;
};
TLX_RECORD(TypeNetEtiquetteCours, Ident, OrigineCreation, Raison, Code, Libelles)

struct TypeNetEtiquetteCoursAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte2 Code;
    TypeChaineCourte40 Libelle;
};
TLX_RECORD(TypeNetEtiquetteCoursAvantBrivel, Ident, Code, Libelle)

using TNetEtiquetteCours_Base = TNetXiBrvType<TypeEtiquetteCours, TypeNetEtiquetteCours>;
using TNetEtiquetteCoursAvantBrivel_Base = TNetXiBrvTypeAncien<TypeEtiquetteCours, TypeNetEtiquetteCoursAvantBrivel>;

// An origin beyond the predefined ones read from a file is an error of the article; the label
// is read as a user label.
class TNetEtiquetteCours : public TNetEtiquetteCours_Base {
    TLX_CLASS(TNetEtiquetteCours, TNetEtiquetteCours_Base)
public:
    using TNetEtiquetteCours_Base::TNetEtiquetteCours_Base;
    void StockeVersArticle(const TypeNetEtiquetteCours& AStocke, TypeEtiquetteCours& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEtiquetteCours& AArticle, TypeNetEtiquetteCours& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The old text is matched against the old texts of the predefined labels (by distribution
// country), then, in capitals, against the predefined reasons.
class TNetEtiquetteCoursAvantBrivel : public TNetEtiquetteCoursAvantBrivel_Base {
    TLX_CLASS(TNetEtiquetteCoursAvantBrivel, TNetEtiquetteCoursAvantBrivel_Base)
public:
    using TNetEtiquetteCoursAvantBrivel_Base::TNetEtiquetteCoursAvantBrivel_Base;
    void StockeVersArticle(const TypeNetEtiquetteCoursAvantBrivel& AStocke, TypeEtiquetteCours& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// After an older base is read ("EtiquettesCoursPreExistantesAvantBrivel"): the old absence
// labels, which have no counterpart today, are deleted through the labels' service when the base
// has it; a refusal is ignored.
class TConvertisseurEtiquetteCoursAvantBrivel : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurEtiquetteCoursAvantBrivel, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"EtiquettesCoursPreExistantesAvantBrivel";
    explicit TConvertisseurEtiquetteCoursAvantBrivel(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void AjouterEtiquette(uint32_t AIdent) { FIdents.push_back(AIdent); }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::vector<uint32_t> FIdents;
};

// After a base of the marks product before 22 is read ("MAJCoEnseignementCoursAvantVRT22"):
// a course with two teachers or more among its resources, whatever the weeks, is in
// co-teaching, set through the courses' correction service when the base has it; a refusal is
// ignored.
class TConvertisseurMAJCoEnseignementCoursAvantVRT22 : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurMAJCoEnseignementCoursAvantVRT22, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"MAJCoEnseignementCoursAvantVRT22";
    explicit TConvertisseurMAJCoEnseignementCoursAvantVRT22(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

// Once the cancellations and the course resources of a base of the marks product before 22
// are both read ("MAJDomaineCoursAvantVRT22"), unless the family's option keeps the old
// domains: a normal course runs over the whole year, the weeks it lacked becoming a
// cancellation of its own cause; a replacement, cancelled or study course may run over its
// own weeks; every resource of a course takes its course's possible weeks. The changes go
// through the courses' correction and cancellation services when the base has them; a refused
// correction is ignored, a cancellation refused or not made stops the conversion
// (EExceptionCreationImpossible).
class TConvertisseurDomaineCoursAvantVRT22 : public TObjetInterfacable, public virtual IConvertisseurPostTable {
    TLX_CLASS(TConvertisseurDomaineCoursAvantVRT22, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostTable)
public:
    static constexpr const char16_t* Nom = u"MAJDomaineCoursAvantVRT22";
    explicit TConvertisseurDomaineCoursAvantVRT22(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostTable(TClass AClasseXi) override;

private:
    void Convertir();

    TBaseXi* FBaseXi;
    int32_t FAppels = 0;
};

// The 17 predefined labels: found by origin, else by reason, else (unless only looking) made.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurEtiquetteCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
