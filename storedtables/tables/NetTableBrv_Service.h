#pragma once
// The stored teaching services ("SERVICE"), administration services ("SERVICEGEP") and forecast
// services ("SERVICEPREVISIONNEL").
//
//   TypeNetService (current): Ident u32 | EstService bool (the row's GenreService) | twelve
//     display options bool | EstPersonnalise bool | IdentServicePere, IdentServiceRattachement
//     (idents in the row too), IdentSurMatiere, IdentMatiere (a subject, or a sub-subject for a
//     sub-service), IdentProfesseur, IdentClasse, IdentGroupe, IdentRelationMatiereMEFGEP
//     (written 0, not read) u32 | OrdreRegroupement, OrdreDansRegroupement, OrdreDansReleve,
//     VolumeHoraire u32 | EstEnCoEnseignement, EstIssuDeCoEnseignement, VisibleDansReleve bool
//   TypeNetServiceVRTAvantBrivel (marks product before 20): without EstIssuDeCoEnseignement,
//     which is derived once the whole table is read (a father may be stored after its sons)
//
//   TypeNetServiceGEP (current): Ident u32 | TypeGroupe bool (a group, else a division) |
//     Matricule, NumeroAgent string | IdentModalite, IdentMatiere, IdentProfesseur,
//     IdentGroupe, IdentDiscipline u32 | DureeEnseignee, DureeEnseignementGroupe,
//     DureeCoursPlaces, DureePonderee u32 | ModaliteDElection u8 | Traite bool |
//     IdentEtablissement u32
//   TypeNetServiceGEPTlxAvantBrivel / ...TlxAvant1600: Matricule TypeChaineCourte5, NumeroAgent
//     TypeChaineCourte10; before 16 the establishment is translated from the establishments of
//     those bases, and a discipline without code counts as none
//
//   TypeNetServicePrevisionnel (current): Ident u32 | EstPere, EstRegroupement, Desactive bool |
//     NombreDeFils, IdentAlignementMatiere, IdentDiscipline, IdentClassePrev, IdentMatiere,
//     IdentServicePere, Effectif u32 | DureeClasse, DureeDedoublee, DureeReduite duration (8) |
//     IdentPonderation u32 | ModaliteDElection u8 | CreationManuelle bool
//   TypeNetServicePrevisionnelTlxAvant1600: with NombreDeGroupes after the alignment and
//     IdentModalite after the subject (neither read)
//
// A forecast service read from the file keeps the father it was written with: a father
// stored after its sons (a grouping made later) is found once the whole section is read; a
// service whose father is itself, none or nowhere is a root, a father and its own father. The
// father-son links ("RELATIONSERVICESPREVISIONNELS", read after) set the sons they name again.
// Before 16 the father is not read. None of these tables has initial articles.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <utility>
#include <vector>

// Teaching services ------------------------------------------------------------------------------

struct TypeNetService {
    uint32_t Ident;
    bool EstService;
    bool AfficherSurMatiere;
    bool AfficherSousMatiere;
    bool AfficherMoyenneSousMatiere;
    bool AfficherProfResponsable;
    bool AfficherProfSousMatiere;
    bool AfficherToutProfSurLigneResponsable;
    bool AfficherMatiereProfSurMemeLigne;
    bool AfficherMatiereSousService;
    bool AvecMoyenneMatiere;
    bool AfficherMoyenneRegroupement;
    bool AppreciationParSousService;
    bool Facultatif;
    bool EstPersonnalise;
    uint32_t IdentServicePere;
    uint32_t IdentServiceRattachement;
    uint32_t IdentSurMatiere;
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentClasse;
    uint32_t IdentGroupe;
    uint32_t IdentRelationMatiereMEFGEP;
    uint32_t OrdreRegroupement;
    uint32_t OrdreDansRegroupement;
    uint32_t OrdreDansReleve;
    uint32_t VolumeHoraire;
    bool EstEnCoEnseignement;
    bool EstIssuDeCoEnseignement;
    bool VisibleDansReleve;
};
TLX_RECORD(TypeNetService, Ident, EstService, AfficherSurMatiere, AfficherSousMatiere, AfficherMoyenneSousMatiere,
           AfficherProfResponsable, AfficherProfSousMatiere, AfficherToutProfSurLigneResponsable,
           AfficherMatiereProfSurMemeLigne, AfficherMatiereSousService, AvecMoyenneMatiere,
           AfficherMoyenneRegroupement, AppreciationParSousService, Facultatif, EstPersonnalise, IdentServicePere,
           IdentServiceRattachement, IdentSurMatiere, IdentMatiere, IdentProfesseur, IdentClasse, IdentGroupe,
           IdentRelationMatiereMEFGEP, OrdreRegroupement, OrdreDansRegroupement, OrdreDansReleve, VolumeHoraire,
           EstEnCoEnseignement, EstIssuDeCoEnseignement, VisibleDansReleve)

struct TypeNetServiceVRTAvantBrivel {
    uint32_t Ident;
    bool EstService;
    bool AfficherSurMatiere;
    bool AfficherSousMatiere;
    bool AfficherMoyenneSousMatiere;
    bool AfficherProfResponsable;
    bool AfficherProfSousMatiere;
    bool AfficherToutProfSurLigneResponsable;
    bool AfficherMatiereProfSurMemeLigne;
    bool AfficherMatiereSousService;
    bool AvecMoyenneMatiere;
    bool AfficherMoyenneRegroupement;
    bool AppreciationParSousService;
    bool Facultatif;
    bool EstPersonnalise;
    uint32_t IdentServicePere;
    uint32_t IdentServiceRattachement;
    uint32_t IdentSurMatiere;
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentClasse;
    uint32_t IdentGroupe;
    uint32_t IdentRelationMatiereMEFGEP;
    uint32_t OrdreRegroupement;
    uint32_t OrdreDansRegroupement;
    uint32_t OrdreDansReleve;
    uint32_t VolumeHoraire;
    bool EstEnCoEnseignement;
    bool VisibleDansReleve;
};
TLX_RECORD(TypeNetServiceVRTAvantBrivel, Ident, EstService, AfficherSurMatiere, AfficherSousMatiere,
           AfficherMoyenneSousMatiere, AfficherProfResponsable, AfficherProfSousMatiere,
           AfficherToutProfSurLigneResponsable, AfficherMatiereProfSurMemeLigne, AfficherMatiereSousService,
           AvecMoyenneMatiere, AfficherMoyenneRegroupement, AppreciationParSousService, Facultatif, EstPersonnalise,
           IdentServicePere, IdentServiceRattachement, IdentSurMatiere, IdentMatiere, IdentProfesseur, IdentClasse,
           IdentGroupe, IdentRelationMatiereMEFGEP, OrdreRegroupement, OrdreDansRegroupement, OrdreDansReleve,
           VolumeHoraire, EstEnCoEnseignement, VisibleDansReleve)

using TNetService_Base = TNetXiBrvType<TypeService, TypeNetService>;
using TNetServiceVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeService, TypeNetServiceVRTAvantBrivel>;

class TNetService : public TNetService_Base {
    TLX_CLASS(TNetService, TNetService_Base)
public:
    using TNetService_Base::TNetService_Base;
    void StockeVersArticle(const TypeNetService& AStocke, TypeService& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeService& AArticle, TypeNetService& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// Whether a sub-service comes from co-teaching is derived from its father once the whole
// section is read: a sub-service whose father is in co-teaching comes from it when its
// sub-subject bears exactly the label of the father's subject. A father or a label that cannot
// be found gives False and an error of that article; the other articles are not touched.
class TNetServiceVRTAvantBrivel : public TNetServiceVRTAvantBrivel_Base {
    TLX_CLASS(TNetServiceVRTAvantBrivel, TNetServiceVRTAvantBrivel_Base)
public:
    using TNetServiceVRTAvantBrivel_Base::TNetServiceVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetServiceVRTAvantBrivel& AStocke, TypeService& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;

private:
    // Whether the sub-service comes from co-teaching, from its father and their labels; a
    // father or a label that cannot be found is an error of the article.
    bool IssuDeCoEnseignement(const TypeService& AService, ComPtr<IResultat>& AErreur);

    // While a section is read: the sub-services read, to derive once it is read.
    bool FLectureSection = false;
    std::vector<uint32_t> FIdentsSousServicesLus;
};

class TInstanciateurService {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Administration services ----------------------------------------------------------------------

struct TypeNetServiceGEP {
    uint32_t Ident;
    bool TypeGroupe;
    String Matricule;
    String NumeroAgent;
    uint32_t IdentModalite;
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentGroupe;
    uint32_t IdentDiscipline;
    uint32_t DureeEnseignee;
    uint32_t DureeEnseignementGroupe;
    uint32_t DureeCoursPlaces;
    uint32_t DureePonderee;
    TypeModaliteDElection ModaliteDElection;
    bool Traite;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetServiceGEP, Ident, TypeGroupe, Matricule, NumeroAgent, IdentModalite, IdentMatiere,
           IdentProfesseur, IdentGroupe, IdentDiscipline, DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces,
           DureePonderee, ModaliteDElection, Traite, IdentEtablissement)

struct TypeNetServiceGEPTlxAvantBrivel {
    uint32_t Ident;
    bool TypeGroupe;
    TypeChaineCourte5 Matricule;
    TypeChaineCourte10 NumeroAgent;
    uint32_t IdentModalite;
    uint32_t IdentMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentGroupe;
    uint32_t IdentDiscipline;
    uint32_t DureeEnseignee;
    uint32_t DureeEnseignementGroupe;
    uint32_t DureeCoursPlaces;
    uint32_t DureePonderee;
    TypeModaliteDElection ModaliteDElection;
    bool Traite;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetServiceGEPTlxAvantBrivel, Ident, TypeGroupe, Matricule, NumeroAgent, IdentModalite, IdentMatiere,
           IdentProfesseur, IdentGroupe, IdentDiscipline, DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces,
           DureePonderee, ModaliteDElection, Traite, IdentEtablissement)
using TypeNetServiceGEPTlxAvant1600 = TypeNetServiceGEPTlxAvantBrivel;

using TNetServiceGEP_Base = TNetXiBrvType<TypeServiceGEP, TypeNetServiceGEP>;
using TNetServiceGEPTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeServiceGEP, TypeNetServiceGEPTlxAvantBrivel>;

class TNetServiceGEP : public TNetServiceGEP_Base {
    TLX_CLASS(TNetServiceGEP, TNetServiceGEP_Base)
public:
    using TNetServiceGEP_Base::TNetServiceGEP_Base;
    void StockeVersArticle(const TypeNetServiceGEP& AStocke, TypeServiceGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeServiceGEP& AArticle, TypeNetServiceGEP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetServiceGEPTlxAvantBrivel : public TNetServiceGEPTlxAvantBrivel_Base {
    TLX_CLASS(TNetServiceGEPTlxAvantBrivel, TNetServiceGEPTlxAvantBrivel_Base)
public:
    using TNetServiceGEPTlxAvantBrivel_Base::TNetServiceGEPTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetServiceGEPTlxAvantBrivel& AStocke, TypeServiceGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The establishment through the translator of the establishments of those bases (0 when it
// knows none: a missing reference); an administration discipline without code is none.
class TNetServiceGEPTlxAvant1600 : public TNetServiceGEPTlxAvantBrivel {
    TLX_CLASS(TNetServiceGEPTlxAvant1600, TNetServiceGEPTlxAvantBrivel)
public:
    using TNetServiceGEPTlxAvantBrivel::TNetServiceGEPTlxAvantBrivel;
    void StockeVersArticle(const TypeNetServiceGEPTlxAvantBrivel& AStocke, TypeServiceGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurServiceGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Forecast services --------------------------------------------------------------------------

struct TypeNetServicePrevisionnel {
    uint32_t Ident;
    bool EstPere;
    bool EstRegroupement;
    bool Desactive;
    uint32_t NombreDeFils;
    uint32_t IdentAlignementMatiere;
    uint32_t IdentDiscipline;
    uint32_t IdentClassePrev;
    uint32_t IdentMatiere;
    uint32_t IdentServicePere;
    uint32_t Effectif;
    TypeDuree DureeClasse;
    TypeDuree DureeDedoublee;
    TypeDuree DureeReduite;
    uint32_t IdentPonderation;
    TypeModaliteDElection ModaliteDElection;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetServicePrevisionnel, Ident, EstPere, EstRegroupement, Desactive, NombreDeFils,
           IdentAlignementMatiere, IdentDiscipline, IdentClassePrev, IdentMatiere, IdentServicePere, Effectif,
           DureeClasse, DureeDedoublee, DureeReduite, IdentPonderation, ModaliteDElection, CreationManuelle)

struct TypeNetServicePrevisionnelTlxAvant1600 {
    uint32_t Ident;
    bool EstPere;
    bool EstRegroupement;
    bool Desactive;
    uint32_t NombreDeFils;
    uint32_t IdentAlignementMatiere;
    uint32_t NombreDeGroupes;
    uint32_t IdentDiscipline;
    uint32_t IdentClassePrev;
    uint32_t IdentMatiere;
    uint32_t IdentModalite;
    uint32_t IdentServicePere;
    uint32_t Effectif;
    TypeDuree DureeClasse;
    TypeDuree DureeDedoublee;
    TypeDuree DureeReduite;
    uint32_t IdentPonderation;
    TypeModaliteDElection ModaliteDElection;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetServicePrevisionnelTlxAvant1600, Ident, EstPere, EstRegroupement, Desactive, NombreDeFils,
           IdentAlignementMatiere, NombreDeGroupes, IdentDiscipline, IdentClassePrev, IdentMatiere, IdentModalite,
           IdentServicePere, Effectif, DureeClasse, DureeDedoublee, DureeReduite, IdentPonderation,
           ModaliteDElection, CreationManuelle)

// A father read from the file, or created or modified by a command while the base is read,
// is its own father.
void ServicePrevisionnelApresCreationArticle(TNetXi* ANetTable, uint32_t ANumero, ComPtr<IResultat>& AResultat);

// The layer both layouts share over their stored layout B.
template <class B>
class TNetServicePrevisionnel_Base : public B {
public:
    using B::B;
    void ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat, void*) override {
        ServicePrevisionnelApresCreationArticle(this->Net(), ANumero, AResultat);
    }
};

using TNetServicePrevisionnel_BaseCourant =
    TNetServicePrevisionnel_Base<TNetXiBrvType<TypeServicePrevisionnel, TypeNetServicePrevisionnel>>;
using TNetServicePrevisionnelTlxAvant1600_Base =
    TNetServicePrevisionnel_Base<TNetXiBrvTypeAncien<TypeServicePrevisionnel, TypeNetServicePrevisionnelTlxAvant1600>>;

// While the base is read, a new article's father is found by its stored ident, at the end of
// the section when it comes later in it.
class TNetServicePrevisionnel : public TNetServicePrevisionnel_BaseCourant {
    TLX_CLASS(TNetServicePrevisionnel, TNetServicePrevisionnel_BaseCourant)
public:
    using TNetServicePrevisionnel_BaseCourant::TNetServicePrevisionnel_BaseCourant;
    void StockeVersArticle(const TypeNetServicePrevisionnel& AStocke, TypeServicePrevisionnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeServicePrevisionnel& AArticle, TypeNetServicePrevisionnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    // Then gives their fathers to the services read before them.
    void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;

private:
    // The father of a service read while the base loads.
    void PereCharge(const TypeNetServicePrevisionnel& AStocke, TypeServicePrevisionnel& AArticle);

    bool FLectureSection = false;
    // The services of the section whose father was not read yet: ident and father's ident.
    std::vector<std::pair<uint32_t, uint32_t>> FPeresAVenir;
};

// Every new article becomes a father; a discipline without name is none.
class TNetServicePrevisionnelTlxAvant1600 : public TNetServicePrevisionnelTlxAvant1600_Base {
    TLX_CLASS(TNetServicePrevisionnelTlxAvant1600, TNetServicePrevisionnelTlxAvant1600_Base)
public:
    using TNetServicePrevisionnelTlxAvant1600_Base::TNetServicePrevisionnelTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetServicePrevisionnelTlxAvant1600& AStocke, TypeServicePrevisionnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurServicePrevisionnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
