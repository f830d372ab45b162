#pragma once
// Questions about single courses and course families: their effective weeks, number of weeks,
// weekly duration, the dates of their lessons, the classes, establishments and sites they
// reach, whether they may be co-taught or permuted, whether they fit a calendar's periods,
// and their weeks outside the marks product's cancellations.
//
// A course is simple, a father or a child; a child's NumeroCoursPere names its father and a
// father's names itself. Operations given a course number read it strictly
// (EExceptionArticleInexistant) unless their comment says otherwise.

#include "data/valuetypes/Duree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "queries/frame/CadreRequetes.h"

class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesPlaces;
class TXiAlternance;
class TXiAnnulationCours;
class TXiCalendrier;
class TXiClasse;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationCoursRessource;
class TXiSalle;
struct TypeCours;

class TRequetesCours : public TRequetesXi {
    TLX_CLASS(TRequetesCours, TRequetesXi)
public:
    // Flags of EmpechementsCoEnseignement.
    enum : uint8_t {
        ecoMoinsDeDeuxProfesseurs = 0x01,
        ecoCoursPere = 0x02,
        ecoCoursFils = 0x04,
        ecoRepartition = 0x08,
        ecoDomainesPartiels = 0x10,
        ecoRelationProfesseurParticuliere = 0x20,
        ecoHorsEnseignementNormal = 0x40
    };

    TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                   TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                   TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsCalendrier,
                   TXiCalendrier* ACalendriers, TXiRelationCoursRessource* ARelations, TXiCours* ACours,
                   TXiMatiere* AMatieres, TXiAnnulationCours* AAnnulations, TParametresGrille* AGrille,
                   TParametresAnnee* AAnnee, TRequetesAlternance* ARequetesAlternance,
                   TRequetesDomaines* ARequetesDomaines, TRequetesPlaces* ARequetesPlaces)
        : FAlternances(AAlternances), FProfesseurs(AProfesseurs), FClasses(AClasses),
          FPartiesDeClasse(APartiesDeClasse), FSalles(ASalles), FRelationsCalendrier(ARelationsCalendrier),
          FCalendriers(ACalendriers), FRelations(ARelations), FCours(ACours), FMatieres(AMatieres),
          FAnnulations(AAnnulations), FGrille(AGrille), FAnnee(AAnnee),
          FRequetesAlternance(ARequetesAlternance), FRequetesDomaines(ARequetesDomaines),
          FRequetesPlaces(ARequetesPlaces) {}

    // Empty when the course does not exist.
    TypeDomaine DomaineEffectifDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                       bool APotentielSiNonFractionnable, bool AAvecClotures);
    TypeDomaine DomaineEffectifDuCoursEnregistrement(const TypeCours& ACours, const TypeDomaine& ADomaine,
                                                     bool APotentielSiNonFractionnable, bool AAvecClotures);
    // For a father of week kind SemaineAB, the weeks its children require: those of the
    // fortnights each chose (the weeks of QZ1 for S1, of QZ2 for S2); empty for any other course.
    TypeDomaine DomaineChoixSemainesCoursPere(const TypeCours& ACours, uint32_t ANumero);
    int32_t NombreSemainesPotentiellesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine);
    int32_t NombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine);
    // Zero when the course does not exist.
    TypeDuree DureeDuCours(uint32_t ACours);
    TypeDuree DureeDuCoursEnregistrement(const TypeCours& ACours);
    // AAlternance -1: the course's own. Zero when the course does not exist.
    TypeDuree DureeHebdomadaireDuCours(uint32_t ACours, TypeDuree ADuree, int64_t AAlternance,
                                       const TypeDomaine& AD1, const TypeDomaine& AD2);
    TypeDuree DureeHebdomadaireTotaleDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
    // 0 when the course does not exist or is not placed.
    TDateTime DateDuCours(uint32_t ACours, uint32_t ASemaine, bool AFin, bool AAvecHeure);
    TypeEnsembleCardinal ClassesDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
    bool CoursConcerneClasse(uint32_t ACours, uint32_t AEtablissement);
    bool ProfesseurConcerneEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
    // False when the course does not exist.
    bool CoursActifALaDate(uint32_t ACours, uint32_t APeriode);
    // Empty when the course does not exist.
    TypeEnsembleCardinal SitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSiteDuCours);
    // 0 when none.
    uint32_t PremierSiteDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
    bool CoursAvecPartieHorsDedoublement(uint32_t ACours, const TypeDomaine& ADomaine);
    bool CoursPereAvecRessourcesPropres(uint32_t ACours);
    bool CoursAvecRessourcesPropresOuClos(const TypeCours& ACours, bool AAvecClotures);
    uint8_t EmpechementsCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine);
    bool CoEnseignementPossible(uint32_t ACours, const TypeDomaine& ADomaine) {
        return EmpechementsCoEnseignement(ACours, ADomaine) == 0;
    }
    bool CoursAvecDomainesPartiels(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles);
    // 0: permutable; 1 not a father; 2 teachers missing; 3 children unlike; 4 partial weeks;
    // 5 closed weeks.
    int32_t RaisonCoursNonPermutable(uint32_t ACours, const TypeDomaine& ADomaine);
    bool CoursDebordeDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
    // ACalendrier 0: the whole year.
    bool CoursAlignesSurCalendrier(uint32_t ACours, uint32_t ACalendrier);
    TypeDomaine DomaineQuinzaineNonCouverte(uint32_t ACours, const TypeDomaine& ADomaine);
    // Empty for a course that does not exist.
    TypeDomaine DomaineCoursNonAnnule(uint32_t ACours);

private:
    TypeCours Lire(uint32_t ACours) const;
    bool EstAligne(const TypeDomaine& ADomaine, uint32_t ACalendrier);
    bool CoursSeulAligne(uint32_t ACours, const TypeCours& ARecord, uint32_t ACalendrier);
    uint32_t ClasseDeLaPartie(uint32_t APartie) const;

    TXiAlternance* FAlternances;
    TXiProfesseur* FProfesseurs;
    TXiClasse* FClasses;
    TXiPartieDeClasse* FPartiesDeClasse;
    TXiSalle* FSalles;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsCalendrier;
    TXiCalendrier* FCalendriers;
    TXiRelationCoursRessource* FRelations;
    TXiCours* FCours;
    TXiMatiere* FMatieres;
    TXiAnnulationCours* FAnnulations;
    TParametresGrille* FGrille;
    TParametresAnnee* FAnnee;
    TRequetesAlternance* FRequetesAlternance;
    TRequetesDomaines* FRequetesDomaines;
    TRequetesPlaces* FRequetesPlaces;
};
