#pragma once
// The precisions a course carries (entered precisions of its links, rights precisions), the
// co-teaching modalities, and the forecast structure a subject-MEF relation falls into.

#include "data/xi/BaseXi.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <cstdint>
#include <vector>

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiMEF;
class TXiModalite;
class TXiModaliteGEP;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiRelationMatiereMEF;
class TXiRelationRelationsMatiereMEF;
class TXiSaisiePrecision;
class TXiSalle;
class TXiStructurePRV;

class TRequetesSaisiePrecision : public TRequetesXi {
    TLX_CLASS(TRequetesSaisiePrecision, TRequetesXi)
public:
    TRequetesSaisiePrecision(TXiSaisiePrecision* APrecisions, TXiRelationCoursRessource* ARelationsCours)
        : FPrecisions(APrecisions), FRelationsCours(ARelationsCours) {}

    // Ascending, without repeats.
    std::vector<int32_t> IndicesGroupesPrecisionDeLaRelation(uint32_t ARelation);
    // The precisions of the course's links that meet the weeks.
    TypeEnsembleCardinal PrecisionsDuCours(uint32_t ACours, const TypeDomaine& ADomaine);

private:
    TXiSaisiePrecision* FPrecisions;
    TXiRelationCoursRessource* FRelationsCours;
};

class TRequetesPrecisionDroit : public TRequetesXi {
    TLX_CLASS(TRequetesPrecisionDroit, TRequetesXi)
public:
    TRequetesPrecisionDroit(TXiPrecisionDroit* APrecisions, TXiCopieUtilisateur* AUtilisateurs,
                            TXiCopieGroupeUtilisateur* AGroupesUtilisateurs, TXiProfesseur* AProfesseurs,
                            TXiAutorisationProfesseur* AAutorisations, TXiCours* ACours, TXiSalle* ASalles)
        : FPrecisions(APrecisions), FUtilisateurs(AUtilisateurs), FGroupesUtilisateurs(AGroupesUtilisateurs),
          FProfesseurs(AProfesseurs), FAutorisations(AAutorisations), FCours(ACours), FSalles(ASalles) {}

    // Whether the two courses carry the same rights precisions (same right, for the same
    // people); the merge of a course into another requires it.
    bool MemesPrecisionsDeDroit(uint32_t ASource, uint32_t ACible);

private:
    TXiPrecisionDroit* FPrecisions;
    TXiCopieUtilisateur* FUtilisateurs;
    TXiCopieGroupeUtilisateur* FGroupesUtilisateurs;
    TXiProfesseur* FProfesseurs;
    TXiAutorisationProfesseur* FAutorisations;
    TXiCours* FCours;
    TXiSalle* FSalles;
};

class TRequetesModalite : public TRequetesXi {
    TLX_CLASS(TRequetesModalite, TRequetesXi)
public:
    TRequetesModalite(TXiModalite* AModalites, TXiModaliteGEP* AModalitesGEP, TXiCours* ACours)
        : FModalites(AModalites), FModalitesGEP(AModalitesGEP), FCours(ACours) {}

    bool EstModaliteDeCoEnseignement(uint32_t AModalite) const;

private:
    TXiModalite* FModalites;
    TXiModaliteGEP* FModalitesGEP;
    TXiCours* FCours;
};

class TRequetesRelationMatiereMEF : public TRequetesXi {
    TLX_CLASS(TRequetesRelationMatiereMEF, TRequetesXi)
public:
    TRequetesRelationMatiereMEF(TXiRelationMatiereMEF* ARelations, TXiRelationRelationsMatiereMEF* AMeresFilles,
                                TXiMEF* AMEF, TXiStructurePRV* AStructures)
        : FRelations(ARelations), FMeresFilles(AMeresFilles), FMEF(AMEF), FStructures(AStructures) {}

    // Active, with some establishment duration, on an MEF of a level, and no daughter.
    bool RelationMatiereMEFUtilisable(uint32_t ARelation);
    // The structure of the relation's level, subjects, discipline, weighting, modality and
    // duration of that kind; 0 and False when none.
    bool StructurePRVDeLaRelation(uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t& AStructure);

private:
    TXiRelationMatiereMEF* FRelations;
    TXiRelationRelationsMatiereMEF* FMeresFilles;
    TXiMEF* FMEF;
    TXiStructurePRV* FStructures;
};
