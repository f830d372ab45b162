#pragma once
// The display queries of resources: the names of classes, levels, groups, rooms, partitions and
// class parts, the label of any resource by its kind, whether a resource is extracted, and the
// family groupings and council session times. A number without an article gives the empty
// text (false for the extraction).

#include "data/valuetypes/GenreRessource.h"
#include "queries/frame/CadreRequetes.h"
#include "queries/visu/NomEtPrenom.h"
#include "tables/references/Type_GenreFamille.h"

#include <span>
#include <utility>
#include <vector>

class TRequetesEleve;
class TRequetesRessource;
class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TXiClasse;
class TXiEleve;
class TXiFamille;
class TXiFiliere;
class TXiGroupe;
class TXiHoraireSession;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationFamille;
class TXiRelationPeriodeNotationClasse;
class TXiRelationSalles;
class TXiResponsable;
class TXiSalle;
class TXiSousFamille;
struct TypeClasse;

// The class names of the numbers, joined by the separator, in the order given.
String JoindreNomsClasses(const TXiClasse* AClasses, std::span<const uint32_t> ANumeros,
                          StringView ASeparateur);

class TRequetesVisuRessource : public TRequetesXi {
    TLX_CLASS(TRequetesVisuRessource, TRequetesXi)
public:
    TRequetesVisuRessource(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                           TXiPartieDeClasse* AParties, TXiPartition* APartitions, TXiSalle* ASalles,
                           TXiRelationSalles* ARelationsSalles, TRequetesEleve* AEleves,
                           TRequetesRessource* ARessources, TRequetesVisuProfesseur* AProfesseurs)
        : FClasses(AClasses), FGroupes(AGroupes), FNiveaux(ANiveaux), FParties(AParties),
          FPartitions(APartitions), FSalles(ASalles), FRelationsSalles(ARelationsSalles), FEleves(AEleves),
          FRessources(ARessources), FProfesseurs(AProfesseurs) {}

    // "Professeur", "Groupe", "Classe", "Partie", "Salle"; "???" for any other value.
    static String LibelleGenreRessource(TypeGenreRessource AGenre);
    String NomClasse(uint32_t ANumero) const;
    String NomNiveauClasse(uint32_t ANumero) const;
    // The name of the class the pupil was last in over the year.
    String NomClasseEleve(uint32_t ANumero) const;
    String NomsClasses(std::span<const uint32_t> ANumeros, StringView ASeparateur) const;
    // In the order of the class names.
    String NomsClassesTriees(std::span<const uint32_t> ANumeros, StringView ASeparateur) const;
    // The marks side's name with AVarenta, else the timetable's.
    String NomGroupe(uint32_t ANumero, bool AVarenta) const;
    // The blank room's name when there is no such room.
    String NomSalle(uint32_t ANumero) const;
    // Form 0: the name; form 1: "<class> name"; any other form: empty.
    String LibellePartition(uint32_t ANumero, uint8_t AForme) const;
    // Form 0: N; 1: "<P> N"; 2: "<C> N"; 3: "<C> <P> N"; 4: "<C>" (N the part, P its partition,
    // C its class); any other form: empty. AIndenter puts six spaces first.
    String LibellePartieDeClasse(uint32_t ANumero, uint8_t AForme, bool AIndenter) const;
    String LibelleRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AGroupeVarenta,
                            uint8_t AFormePartie, TypeModeNomEtPrenom AModeProfesseur) const;

private:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiNiveau* FNiveaux;
    TXiPartieDeClasse* FParties;
    TXiPartition* FPartitions;
    TXiSalle* FSalles;
    TXiRelationSalles* FRelationsSalles;
    TRequetesEleve* FEleves;
    TRequetesRessource* FRessources;
    TRequetesVisuProfesseur* FProfesseurs;
};

// Whether a resource of any kind is extracted (selected for display).
class TRequetesVisuRessourceEx : public TRequetesXi {
    TLX_CLASS(TRequetesVisuRessourceEx, TRequetesXi)
public:
    struct TypeRecus {
        TXiProfesseur* Professeurs;
        TXiClasse* Classes;
        TXiGroupe* Groupes;
        TXiPartieDeClasse* Parties;
        TXiSalle* Salles;
        TXiRelationSalles* RelationsSalles;
        TXiEleve* Eleves;
        TXiPersonnel* Personnels;
        TXiResponsable* Responsables;
        TRequetesVisuRessource* VisuRessource;
        TRequetesVisuEleve* VisuEleve;
        TRequetesVisuPersonnel* VisuPersonnel;
        TRequetesVisuResponsable* VisuResponsable;
    };
    explicit TRequetesVisuRessourceEx(const TypeRecus& ARecus) : FRecus(ARecus) {}

    // A class part follows its class, a room the group of rooms that holds it; false for a
    // missing article, true for a kind that is not a resource.
    bool EstExtraite(TypeGenreRessourceEx AGenre, uint32_t ANumero) const;
    const TypeRecus& Recus() const { return FRecus; }

private:
    bool SalleEstExtraite(uint32_t ANumero) const;

    TypeRecus FRecus;
};

class TRequetesVisuClasse : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuClasse, TRequetesVisu)
public:
    TRequetesVisuClasse(TXiClasse* AClasses, TXiNiveau* ANiveaux, TXiFiliere* AFilieres,
                        TXiMaquetteReleve* AMaquettes, TXiRelationPeriodeNotationClasse* APeriodes,
                        TRequetesVisuProfesseur* AProfesseurs)
        : FClasses(AClasses), FNiveaux(ANiveaux), FFilieres(AFilieres), FMaquettes(AMaquettes),
          FPeriodes(APeriodes), FProfesseurs(AProfesseurs) {}

    String NomClasse(uint32_t ANumero) const;
    String NomClasse(const TypeClasse& AClasse) const;
    String NomsClasses(std::span<const uint32_t> ANumeros, StringView ASeparateur) const {
        return JoindreNomsClasses(FClasses, ANumeros, ASeparateur);
    }

private:
    TXiClasse* FClasses;
    TXiNiveau* FNiveaux;
    TXiFiliere* FFilieres;
    TXiMaquetteReleve* FMaquettes;
    TXiRelationPeriodeNotationClasse* FPeriodes;
    TRequetesVisuProfesseur* FProfesseurs;
};

class TRequetesVisuFamille : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuFamille, TRequetesVisu)
public:
    TRequetesVisuFamille(TXiFamille* AFamilles, TXiRelationFamille* ARelations, TXiSousFamille* ASousFamilles)
        : FFamilles(AFamilles), FRelations(ARelations), FSousFamilles(ASousFamilles) {}

    String NomFamille(uint32_t ANumero) const;
    String NomSousFamille(uint32_t ANumero) const;
    // Appends (name, number) for each family that accepts the kind, in the order of the names.
    void ListerFamillesDuGenre(TypeGenreFamille AGenre,
                               std::vector<std::pair<String, uint32_t>>& AListe) const;
    static TypeGenreFamille GenreFamilleDeRessource(TypeGenreRessource AGenre);

private:
    TXiFamille* FFamilles;
    TXiRelationFamille* FRelations;
    TXiSousFamille* FSousFamilles;
};

class TRequetesVisuHoraireSession : public TRequetesXi {
    TLX_CLASS(TRequetesVisuHoraireSession, TRequetesXi)
public:
    explicit TRequetesVisuHoraireSession(TXiHoraireSession* AHoraires) : FHoraires(AHoraires) {}

    // "hh:nn" with the settings' time separator; empty for a time of 0.
    String HeureSession(uint32_t ANumero) const;

private:
    TXiHoraireSession* FHoraires;
};
