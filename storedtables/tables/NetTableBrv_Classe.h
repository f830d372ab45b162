#pragma once
// The stored classes ("CLASSE") and their constraint sets ("CONTRAINTESCLASSE").
//
//   TypeNetClasse (current): Ident u32 | OrigineCreation u8 | Nom string |
//     IdentCalendrierPreferentiel u32 | GenreNotation u8 | IdentNiveau, IdentProfPrincipal,
//     IdentProfPrincipal2 u32 | BulletinPersonnalise, RelevePersonnalise bool |
//     IdentExamenScolaire, IdentFiliere u32 | Infos string | Effectif, IdentDivisionGEP u32 |
//     NomDivisionGEP string | IdentEtablissementBase u32 | Couleur i32 | IdentContraintes u32 |
//     DatesSaisieOrientations 6 dates | PublierSaisieOrientations 3 bool | PublierBrevet bool |
//     DatePublierBrevet date | PublierCompetence bool | DatePublierCompetence date |
//     IdentMaquetteReleve u32 | SuffixePourGroupe string
//     (the colour comes before the constraint set here, after it in the row)
//   TypeNetClasseVRTAvantBrivel, TypeNetClasseVRTAvant12_0_0 (marks product below 20, below
//     12: the classes of past years mixed with the others), TypeNetClasseTlxAvantBrivel,
//     TypeNetClasseTlxAvant1600 (this product below 20, below 16: the constraints inside the
//     class): below.
//   TypeNetContraintesClasse: the row itself.
//
// Every class names a constraint set of its own: the older layouts that hold none create it.
// Every base has its empty class, found or made by the manager of initial articles. The
// extraction flags are not stored: a new row has them off (the marks product's older classes
// on), a modification keeps them.
//
// The classes of past years of the marks product's bases below 12 are dropped from the classes
// and made in the classes of the past; the separator of past classes
// ("SeparationClasseHistoriqueVRT", registered by the factory) records each old class: its new
// ident (the past class's, 0 when it could not be made) and whether it went to the past, and its
// level. The council dates the marks product's older classes carried go, once the whole base is
// read, to the council date of the class's official marking periods ("ClasseVRTDateConseils").

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"

using TypeDatesConseilClasse = TDateTime[3];
using TypeDatesBulletinsClasse = TDateTime[3];
using TypePublierBulletinsClasse = bool[3];

struct TypeNetClasse {
    uint32_t Ident;
    TypeOrigineCreationClasse OrigineCreation;
    String Nom;
    uint32_t IdentCalendrierPreferentiel;
    TypeGenreNotation GenreNotation;
    uint32_t IdentNiveau;
    uint32_t IdentProfPrincipal;
    uint32_t IdentProfPrincipal2;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    String Infos;
    uint32_t Effectif;
    uint32_t IdentDivisionGEP;
    String NomDivisionGEP;
    uint32_t IdentEtablissementBase;
    TColor Couleur;
    uint32_t IdentContraintes;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t IdentMaquetteReleve;
    String SuffixePourGroupe;
};
TLX_RECORD(TypeNetClasse, Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation, IdentNiveau,
           IdentProfPrincipal, IdentProfPrincipal2, BulletinPersonnalise, RelevePersonnalise, IdentExamenScolaire,
           IdentFiliere, Infos, Effectif, IdentDivisionGEP, NomDivisionGEP, IdentEtablissementBase, Couleur,
           IdentContraintes, DatesSaisieOrientations, PublierSaisieOrientations, PublierBrevet, DatePublierBrevet,
           PublierCompetence, DatePublierCompetence, IdentMaquetteReleve, SuffixePourGroupe)

struct TypeNetClasseVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    TypeGenreNotation GenreNotation;
    uint32_t IdentNiveau;
    uint32_t IdentProfPrincipal;
    uint32_t IdentProfPrincipal2;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    TypeDatesConseilClasse DatesConseil;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t IdentMaquetteReleve;
};
TLX_RECORD(TypeNetClasseVRTAvantBrivel, Ident, Nom, GenreNotation, IdentNiveau, IdentProfPrincipal,
           IdentProfPrincipal2, BulletinPersonnalise, RelevePersonnalise, DatesConseil, IdentExamenScolaire,
           IdentFiliere, DatesSaisieOrientations, PublierSaisieOrientations, PublierBrevet, DatePublierBrevet,
           PublierCompetence, DatePublierCompetence, IdentMaquetteReleve)

struct TypeNetClasseVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    TypeGenreNotation GenreNotation;
    uint32_t IdentNiveau;
    uint32_t IdentProfPrincipal;
    uint32_t IdentProfPrincipal2;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    TypeDatesConseilClasse DatesConseil;
    bool Historique;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    TypeDatesBulletinsClasse DatesBulletins;
    TypePublierBulletinsClasse PublierBulletins;
    uint32_t IdentMaquetteReleve;
};
TLX_RECORD(TypeNetClasseVRTAvant12_0_0, Ident, Nom, GenreNotation, IdentNiveau, IdentProfPrincipal,
           IdentProfPrincipal2, BulletinPersonnalise, RelevePersonnalise, DatesConseil, Historique,
           IdentExamenScolaire, IdentFiliere, DatesSaisieOrientations, PublierSaisieOrientations, DatesBulletins,
           PublierBulletins, IdentMaquetteReleve)

struct TypeNetClasseTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte16 Nom;
    TypeChaineCourte40 Infos;
    uint32_t Effectif;
    uint32_t IdentCalendrier;
    uint32_t IdentNiveau;
    uint32_t IdentProfPrincipal;
    uint32_t IdentProfPrincipal2;
    uint32_t IdentDivisionGEP;
    TypeChaineCourte16 NomDivisionGEP;
    uint32_t IdentEtablissement;
    TypeJoursSemaine JoursConcernesDemiPension;
    TColor Couleur;
    uint32_t IdentContraintes;
};
TLX_RECORD(TypeNetClasseTlxAvantBrivel, Ident, Nom, Infos, Effectif, IdentCalendrier, IdentNiveau,
           IdentProfPrincipal, IdentProfPrincipal2, IdentDivisionGEP, NomDivisionGEP, IdentEtablissement,
           JoursConcernesDemiPension, Couleur, IdentContraintes)

struct TypeNetClasseTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte16 Nom;
    TypeChaineCourte40 Infos;
    uint32_t Effectif;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t IdentCalendrier;
    uint32_t IdentNiveau;
    uint32_t IdentProfPrincipal;
    uint32_t IdentProfPrincipal2;
    uint32_t IdentDivisionGEP;
    TypeChaineCourte16 NomDivisionGEP;
    uint32_t IdentEtablissement;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
    TypeJoursSemaine JoursConcernesDemiPension;
};
TLX_RECORD(TypeNetClasseTlxAvant1600, Ident, Nom, Infos, Effectif, TravailEnDemiJournee, MaxHeuresParJour,
           MaxHeuresMatin, MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles, IdentCalendrier,
           IdentNiveau, IdentProfPrincipal, IdentProfPrincipal2, IdentDivisionGEP, NomDivisionGEP,
           IdentEtablissement, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
           JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

using TypeNetContraintesClasse = TypeContraintesClasse;

using TNetClasse_Base = TNetXiBrvType<TypeClasse, TypeNetClasse>;
using TNetClasseVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeClasse, TypeNetClasseVRTAvantBrivel>;
using TNetClasseVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeClasse, TypeNetClasseVRTAvant12_0_0>;
using TNetClasseTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeClasse, TypeNetClasseTlxAvantBrivel>;
using TNetClasseTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeClasse, TypeNetClasseTlxAvant1600>;
using TNetContraintesClasse_Base = TNetXiBrvType<TypeContraintesClasse, TypeNetContraintesClasse>;

class TNetClasse : public TNetClasse_Base {
    TLX_CLASS(TNetClasse, TNetClasse_Base)
public:
    using TNetClasse_Base::TNetClasse_Base;
    void StockeVersArticle(const TypeNetClasse& AStocke, TypeClasse& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeClasse& AArticle, TypeNetClasse& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetClasseVRTAvantBrivel : public TNetClasseVRTAvantBrivel_Base {
    TLX_CLASS(TNetClasseVRTAvantBrivel, TNetClasseVRTAvantBrivel_Base)
public:
    using TNetClasseVRTAvantBrivel_Base::TNetClasseVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetClasseVRTAvantBrivel& AStocke, TypeClasse& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetClasseVRTAvant12_0_0 : public TNetClasseVRTAvant12_0_0_Base {
    TLX_CLASS(TNetClasseVRTAvant12_0_0, TNetClasseVRTAvant12_0_0_Base)
public:
    using TNetClasseVRTAvant12_0_0_Base::TNetClasseVRTAvant12_0_0_Base;
    // The managed establishments' initial articles first: the classes take the principal one.
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetClasseVRTAvant12_0_0& AStocke, TypeClasse& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetClasseTlxAvantBrivel : public TNetClasseTlxAvantBrivel_Base {
    TLX_CLASS(TNetClasseTlxAvantBrivel, TNetClasseTlxAvantBrivel_Base)
public:
    using TNetClasseTlxAvantBrivel_Base::TNetClasseTlxAvantBrivel_Base;
    // The mark-sheet templates' initial articles first: the classes take the standard one.
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetClasseTlxAvantBrivel& AStocke, TypeClasse& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetClasseTlxAvant1600 : public TNetClasseTlxAvant1600_Base {
    TLX_CLASS(TNetClasseTlxAvant1600, TNetClasseTlxAvant1600_Base)
public:
    using TNetClasseTlxAvant1600_Base::TNetClasseTlxAvant1600_Base;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetClasseTlxAvant1600& AStocke, TypeClasse& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// After a base of the marks product before 20 is read ("ClasseVRTDateConseils"): each class's
// council dates, by its kind of marking (a trimester class: the first trimester's council on its
// second date, the second's on its third, the third's on its first; a semester class: the
// semesters' on its second and third; a yearly class: the year's on its first), become the council
// date of its link with the marking period registered for that official period, when the class,
// the period and the link exist.
class TConvertisseurClasseVRTDateConseils : public TObjetInterfacable,
                                            public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurClasseVRTDateConseils, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"ClasseVRTDateConseils";
    explicit TConvertisseurClasseVRTDateConseils(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    // The dates numbered from 1 in ADates.
    void AjouterClasse(uint32_t AIdentClasse, TypeGenreNotation AGenre, const TypeDatesConseilClasse& ADates);
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    struct TypeDateConseil {
        uint32_t IdentClasse;
        TypePeriodeNotationOfficielle Periode;
        TDateTime Date;
    };
    TBaseXi* FBaseXi;
    std::vector<TypeDateConseil> FDates;
};

// The empty class: of origin OCCL_Vide, else of empty name (which then takes the origin), else
// made unless only looking; it becomes the table's empty class.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurClasse {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TNetContraintesClasse : public TNetContraintesClasse_Base {
    TLX_CLASS(TNetContraintesClasse, TNetContraintesClasse_Base)
public:
    using TNetContraintesClasse_Base::TNetContraintesClasse_Base;
    void StockeVersArticle(const TypeNetContraintesClasse& AStocke, TypeContraintesClasse& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeContraintesClasse& AArticle, TypeNetContraintesClasse& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurContraintesClasse {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
