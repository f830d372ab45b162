#pragma once
// Which pupil belongs to which class, class part or group, from which day to which day (both
// included; 0 for since always, DateFinOuverte for no end). Every lookup takes an interval of
// dates and keeps the rows that meet it: a row meets [Debut, Fin] when it starts no later than
// Fin and ends no earlier than Debut.
//
// Two memberships of one pupil in one resource end on different dates.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationRessourceEleve {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of its kind
    uint32_t NumeroEleve;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeRelationRessourceEleve, Ident, GenreRessource, NumeroRessource, NumeroEleve, DateDebut, DateFin)

class TXiRelationRessourceEleve_Base : public TXiClientServeur<TypeRelationRessourceEleve> {
    TLX_CLASS(TXiRelationRessourceEleve_Base, TXiClientServeur<TypeRelationRessourceEleve>)
public:
    TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                   TXiPartieDeClasse* AParties);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationRessourceEleve>* IndexRessourceEleveFin; // unique
    TIndexComparaison<TypeRelationRessourceEleve>* IndexEleveRessourceFin;
    TIndexComparaison<TypeRelationRessourceEleve>* IndexGenreEleve;
    TIndexComparaison<TypeRelationRessourceEleve>* IndexRessourceFinEleve;
    TIndexComparaison<TypeRelationRessourceEleve>* IndexEleveFinRessource;

    static bool RencontreIntervalle(const TypeRelationRessourceEleve& ARelation, TDateTime ADebut, TDateTime AFin) {
        return ARelation.DateDebut.Valeur <= AFin.Valeur && ARelation.DateFin.Valeur >= ADebut.Valeur;
    }

    uint32_t ChercherRelation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADateFin);
    // Whatever their dates.
    std::vector<uint32_t> NumerosRelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    std::vector<uint32_t> NumerosRelationsDeLEleveSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre,
                                                             TDateTime ADebut, TDateTime AFin);
    // The same list, by a walk of the pupil's rows of that kind.
    std::vector<uint32_t> NumerosRelationsDeLEleveSurPeriodeParParcours(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                        TDateTime ADebut, TDateTime AFin);
    std::vector<uint32_t> NumerosRelationsDeLaRessourceSurPeriode(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                  TDateTime ADebut, TDateTime AFin);
    std::vector<uint32_t> NumerosRelationsEleveRessourceSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                   uint32_t ARessource, TDateTime ADebut,
                                                                   TDateTime AFin);
    // Every link of the pupil, whatever its kind and dates, in the order of IndexEleveFinRessource.
    std::vector<TypeRelationRessourceEleve> RelationsDeLEleve(uint32_t AEleve);
    // The resources of that kind the pupil belongs to on some day of the interval.
    TypeEnsembleCardinal NumerosRessourcesDeLEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                                   TDateTime AFin);
    // The pupils of the resource on some day of the interval.
    TypeEnsembleCardinal NumerosElevesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                                    TDateTime AFin);
    TypeEnsembleCardinal TousLesElevesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) {
        return NumerosElevesDeLaRessource(ARessource, AGenre, TDateTime(0), TDateTime(DateFinOuverte));
    }

protected:
    // The rows of the index whose N leading key fields are the key's and that meet the interval,
    // in index order; with APremierSeulement, the first such row alone.
    std::vector<uint32_t> RelationsSurPeriode(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                              const TypeRelationRessourceEleve& ACle, int32_t N, TDateTime ADebut,
                                              TDateTime AFin, bool APremierSeulement = false);

    TXiClasse* FClasses;
    TXiEleve* FEleves;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
    TLX_CLASS(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
public:
    using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationRessourceEleve(FClasses, FEleves, FGroupes, FParties);
    }
    // A class membership with no end.
    void RemplirArticleDefaut(TypeRelationRessourceEleve& ARecord) override;
};
