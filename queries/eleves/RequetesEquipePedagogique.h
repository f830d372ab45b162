#pragma once
// The teaching team of a class, a class part, a group or a pupil: its main teachers, the
// teachers of its courses over some weeks and those of its teaching services. With the weeks
// flag and a duration list, each teacher's weekly duration per subject is summed too, a
// course reached through several linked resources (a class and its parts) counting each of
// its weeks once.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/frame/CadreRequetes.h"

#include <map>
#include <span>

class TListeMatiereDureeParRessource;
class TParametresAnnee;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiHorsEquipePedagogiqueRestreinte;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiService;

// Teacher to weeks, and course to those.
using TDicProfDomaine = std::map<uint32_t, TypeDomaine>;
using TDicCoursProfDomaine = std::map<uint32_t, TDicProfDomaine>;

// The weeks of each teacher in each course, for one call.
class TListeCoursProfDomaine {
public:
    void Vider() { FListeCours.clear(); }
    // Stored, or united with the weeks already stored.
    void AjouterUnDomaineAuProfPourLeCours(uint32_t ACours, uint32_t AProfesseur, const TypeDomaine& ADomaine);
    // Empty when either is missing.
    TypeDomaine DomainePourLeProfesseurEtLeCours(uint32_t ACours, uint32_t AProfesseur) const;

private:
    TDicCoursProfDomaine FListeCours;
};

class TRequetesEquipePedagogique : public TRequetesXi {
    TLX_CLASS(TRequetesEquipePedagogique, TRequetesXi)
public:
    TRequetesEquipePedagogique(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiCours* ACours,
                               TXiPartieDeClasse* AParties, TXiRelationCoursRessource* ARelations,
                               TXiRelationRessourceEleve* ALiensEleves, TXiService* AServices, TXiGroupe* AGroupes,
                               TXiAnnulationCours* AAnnulations, TXiHorsEquipePedagogiqueRestreinte* AHorsEquipe,
                               TParametresAnnee* AAnnee, TRequetesCours* ARequetesCours, TRequetesEleve* AEleves,
                               TRequetesRessource* ARessources, TRequetesCoursDeRessource* ACoursDeRessource,
                               TRequetesSubstituts* ASubstituts)
        : FProfesseurs(AProfesseurs), FClasses(AClasses), FCours(ACours), FParties(AParties),
          FRelations(ARelations), FLiensEleves(ALiensEleves), FServices(AServices), FGroupes(AGroupes),
          FAnnulations(AAnnulations), FHorsEquipe(AHorsEquipe), FAnnee(AAnnee), FRequetesCours(ARequetesCours),
          FEleves(AEleves), FRessources(ARessources), FCoursDeRessource(ACoursDeRessource),
          FSubstituts(ASubstituts) {}

    // AGenre: Groupe, Classe or PartieDivision. ACauses is not read.
    void EquipePedagogiqueDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
                                        bool AAvecProfsPrincipaux, bool AAvecClasseDeLaPartie,
                                        bool AAvecPartiesDeLaClasse, bool AAvecSemaines,
                                        TListeMatiereDureeParRessource* ADurees, TypeEnsembleStatut AStatuts,
                                        TypeCausesAnnulationCours ACauses, TypeEnsembleCardinal& AProfesseurs);
    void EquipePedagogiqueDesClasses(std::span<const uint32_t> AClasses, const TypeDomaine& ADomaine,
                                     bool AAvecProfsPrincipaux, bool AAvecParties, uint32_t AProfesseurExclu,
                                     TypeEnsembleStatut AStatuts, TypeEnsembleCardinal& AProfesseurs);
    void EquipePedagogiqueDeLaClasse(uint32_t AClasse, bool AAvecProfsPrincipaux, bool AAvecParties,
                                     TypeEnsembleStatut AStatuts, TypeEnsembleCardinal& AProfesseurs);
    void EquipePedagogiqueDeLEleve(uint32_t AEleve, const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                                   bool AAvecSemaines, uint8_t AGenreAppartenance,
                                   TListeMatiereDureeParRessource* ADurees, TypeEnsembleStatut AStatuts,
                                   TypeCausesAnnulationCours ACauses, TypeEnsembleCardinal& AProfesseurs);

private:
    TXiProfesseur* FProfesseurs;
    TXiClasse* FClasses;
    TXiCours* FCours;
    TXiPartieDeClasse* FParties;
    TXiRelationCoursRessource* FRelations;
    TXiRelationRessourceEleve* FLiensEleves;
    TXiService* FServices;
    TXiGroupe* FGroupes;
    TXiAnnulationCours* FAnnulations;
    TXiHorsEquipePedagogiqueRestreinte* FHorsEquipe;
    TParametresAnnee* FAnnee;
    TRequetesCours* FRequetesCours;
    TRequetesEleve* FEleves;
    TRequetesRessource* FRessources;
    TRequetesCoursDeRessource* FCoursDeRessource;
    TRequetesSubstituts* FSubstituts;
};
