#pragma once
// The session-generation information of a complex course: everything the complex-course service
// needs to create the sessions (partitions and class parts to create, the pupils' resources the
// sessions take, one precision per teacher and per session), as plain arrays. They travel field
// by field in this order, so the layout is the message's.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/rtl/String.h"
#include "tables/timetable/Type_GenreGenerationAutomatiquePartie.h"

#include <utility>
#include <vector>

// A partition to create in a class.
struct TypeInfoPartition {
    uint32_t NoClasse;
    TypeGenreGenerationAutomatiquePartie Genre;
    String NomTmp;
    bool GAEV;
};
TLX_RECORD(TypeInfoPartition, NoClasse, Genre, NomTmp, GAEV)

// A class part to create; NoPartition 0 for a part of a partition to create.
struct TypeInfoPartie {
    String PrefixePartie;
    uint32_t NoClasseMere;
    uint32_t NoPartition;
    TypeGenreGenerationAutomatiquePartie GenreAuto;
    uint32_t ValeurAuto;
};
TLX_RECORD(TypeInfoPartie, PrefixePartie, NoClasseMere, NoPartition, GenreAuto, ValeurAuto)

// One primary teacher of the course with its subject, alternation, weighting and rooms.
struct TypePrecisionProf {
    uint32_t NoProf;
    uint32_t NoMatiere;
    uint32_t NoAlternance;
    uint32_t NoPonderation;
    TCardinalDynArray Salles;
};
TLX_RECORD(TypePrecisionProf, NoProf, NoMatiere, NoAlternance, NoPonderation, Salles)

// A pupil entity of a session: an existing resource (its position among the pupils' resources)
// or a part to create (its position among the parts to create).
struct TypeEntiteEleves {
    bool Existe;
    int32_t Ref;
};
TLX_RECORD(TypeEntiteEleves, Existe, Ref)

// One session: the group's name, the group reused (0 for none) and its pupil entities.
struct TypePrecisionGroupe {
    String NomGroupePrecise;
    uint32_t GroupeReutilise;
    std::vector<TypeEntiteEleves> LstEleves;
};
TLX_RECORD(TypePrecisionGroupe, NomGroupePrecise, GroupeReutilise, LstEleves)

class TInfoGenerationSeances {
public:
    using TInfoPartitionDynArray = std::vector<TypeInfoPartition>;
    using TInfoPartieDynArray = std::vector<TypeInfoPartie>;
    using TPrecisionProfDynArray = std::vector<TypePrecisionProf>;
    using TPrecisionGroupeDynArray = std::vector<TypePrecisionGroupe>;

    struct TypeRawInfoGenerationSeances {
        bool FValide = false;
        uint32_t FNoCoursRacine = 0;
        TypeDomaine FDomaine;
        TypeModeRepartitionCours FMode = rModeRepartitionQuelconque;
        TInfoPartitionDynArray FTabPartitionsACreer;
        TInfoPartieDynArray FTabPartiesACreer;
        TGenreRessourceEtNumeroDynArray FTabRessEleves;
        TPrecisionProfDynArray FPrecisionsProf;
        TPrecisionGroupeDynArray FPrecisionsGroupe;

        // Not valid, no course, no weeks, any mode, every array empty.
        void Clear() { *this = TypeRawInfoGenerationSeances(); }
    };

    TInfoGenerationSeances() = default;
    TInfoGenerationSeances(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
                           TInfoPartitionDynArray ATabPartitionsACreer, TInfoPartieDynArray ATabPartiesACreer,
                           TGenreRessourceEtNumeroDynArray ATabRessEleves, TPrecisionProfDynArray APrecisionsProf,
                           TPrecisionGroupeDynArray APrecisionsGroupe) {
        FVal.FNoCoursRacine = ANoCoursRacine;
        FVal.FDomaine = ADomaine;
        FVal.FMode = AMode;
        FVal.FTabPartitionsACreer = std::move(ATabPartitionsACreer);
        FVal.FTabPartiesACreer = std::move(ATabPartiesACreer);
        FVal.FTabRessEleves = std::move(ATabRessEleves);
        FVal.FPrecisionsProf = std::move(APrecisionsProf);
        FVal.FPrecisionsGroupe = std::move(APrecisionsGroupe);
    }

    void Clear() { FVal.Clear(); }
    // The argument is not used.
    void Valider(int32_t = 0) { FVal.FValide = true; }
    int32_t GetNbPartitionACreer() const { return int32_t(FVal.FTabPartitionsACreer.size()); }
    int32_t GetNbPartiesACreer() const { return int32_t(FVal.FTabPartiesACreer.size()); }
    int32_t GetNbPrecisionsProf() const { return int32_t(FVal.FPrecisionsProf.size()); }
    int32_t GetNbRessEleves() const { return int32_t(FVal.FTabRessEleves.size()); }
    int32_t GetNbGroupesDePrecisions() const { return int32_t(FVal.FPrecisionsGroupe.size()); }

    TypeRawInfoGenerationSeances FVal;
};
