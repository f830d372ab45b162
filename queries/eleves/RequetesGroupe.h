#pragma once
// Groups: from a group to its classes, levels and marking kinds and back from a class to its
// groups, either through the components (the structure) or through the pupils (who is in the
// group between two dates); whether a group has variable membership (GAEV), the groups of the
// sibling parts of a group's parts, and whether a group holds a class or a part.

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PeriodesNotation.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Set.h"
#include "queries/frame/CadreRequetes.h"

#include <span>

class TParametresAnnee;
class TRequetesEleve;
class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationPersonnelRessource;

// One byte, bit n for the kind of value n.
using TypeGenresNotation = TSet<TypeGenreNotation>;

class TRequetesGroupe : public TRequetesXi {
    TLX_CLASS(TRequetesGroupe, TRequetesXi)
public:
    TRequetesGroupe(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                    TXiPartieDeClasse* AParties, TXiRelationGroupeComposante* AComposantes,
                    TXiRelationPartiesDeClasse* APartiesLiees,
                    TXiRelationPersonnelRessource* APersonnelRessources, TRequetesEleve* AEleves)
        : FAnnee(AAnnee), FClasses(AClasses), FGroupes(AGroupes), FNiveaux(ANiveaux), FParties(AParties),
          FComposantes(AComposantes), FPartiesLiees(APartiesLiees),
          FPersonnelRessources(APersonnelRessources), FEleves(AEleves) {}

    // The class components and the classes of the part components.
    virtual TypeEnsembleCardinal ClassesDuGroupe(uint32_t AGroupe);
    // The groups holding the class or one of its parts.
    virtual TypeEnsembleCardinal GroupesDeLaClasse(uint32_t AClasse);

    TypeEnsembleCardinal ClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal GroupesDesElevesDeLaClasse(uint32_t AClasse, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal NiveauxDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal NiveauxDuGroupe(uint32_t AGroupe);
    // The single level of the pupils' classes; 0 for none or several.
    uint32_t NiveauDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
    // The level of highest predefined rank, the lowest number among equal ranks; 0 when none.
    uint32_t NiveauLePlusAvanceDuGroupe(uint32_t AGroupe);
    TypeGenresNotation GenresNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2);
    TypeGenresNotation GenresNotationDuGroupe(uint32_t AGroupe);
    static TypeGenreNotation GenreNotationDeLEnsemble(const TypeGenresNotation& AGenres);
    TypeGenreNotation GenreNotationDuGroupe(uint32_t AGroupe) {
        return GenreNotationDeLEnsemble(GenresNotationDuGroupe(AGroupe));
    }
    bool EstGAEV(uint32_t AGroupe);
    TypeEnsembleCardinal GroupesDesPartiesSoeurs(uint32_t AGroupe);
    bool GroupeAvecClasseDeLEtablissement(uint32_t AGroupe, uint32_t AEtablissement);
    bool GroupeContientUneDesParties(uint32_t AGroupe, std::span<const uint32_t> AParties);
    bool GroupeContientLaPartie(uint32_t AGroupe, uint32_t APartie);
    bool GroupeContientLaRessource(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ARessource);

private:
    TypeEnsembleCardinal NiveauxDesClasses(const TypeEnsembleCardinal& AClasses) const;
    TypeGenresNotation GenresDesClasses(const TypeEnsembleCardinal& AClasses) const;

    TParametresAnnee* FAnnee;
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiNiveau* FNiveaux;
    TXiPartieDeClasse* FParties;
    TXiRelationGroupeComposante* FComposantes;
    TXiRelationPartiesDeClasse* FPartiesLiees;
    TXiRelationPersonnelRessource* FPersonnelRessources;
    TRequetesEleve* FEleves;
};
