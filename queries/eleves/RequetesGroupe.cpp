#include "queries/eleves/RequetesGroupe.h"

#include "queries/eleves/RequetesEleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

TLX_CLASS_IMPL(TRequetesGroupe)

TypeEnsembleCardinal TRequetesGroupe::ClassesDuGroupe(uint32_t AGroupe) {
    return FComposantes->NumerosClassesDuGroupe(AGroupe);
}

TypeEnsembleCardinal TRequetesGroupe::GroupesDeLaClasse(uint32_t AClasse) {
    TypeEnsembleCardinal r;
    for (uint32_t g : FComposantes->NumerosGroupesContenant(Classe, AClasse)) r.Add(g);
    for (uint32_t p : FParties->NumerosPartiesDeLaClasse(AClasse))
        for (uint32_t g : FComposantes->NumerosGroupesContenant(PartieDivision, p)) r.Add(g);
    return r;
}

TypeEnsembleCardinal TRequetesGroupe::ClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1,
                                                               TDateTime AD2) {
    return FEleves->RessourcesDesElevesDeLaRessource(Classe, Groupe, AGroupe, AD1, AD2);
}

TypeEnsembleCardinal TRequetesGroupe::GroupesDesElevesDeLaClasse(uint32_t AClasse, TDateTime AD1,
                                                                 TDateTime AD2) {
    return FEleves->RessourcesDesElevesDeLaRessource(Groupe, Classe, AClasse, AD1, AD2);
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDesClasses(const TypeEnsembleCardinal& AClasses) const {
    TypeEnsembleCardinal r;
    TypeClasse c;
    for (uint32_t classe : AClasses)
        if (FClasses->TryLireArticle(classe, c)) r.Add(c.NumeroNiveau);
    return r;
}

TypeGenresNotation TRequetesGroupe::GenresDesClasses(const TypeEnsembleCardinal& AClasses) const {
    TypeGenresNotation r;
    TypeClasse c;
    for (uint32_t classe : AClasses)
        if (FClasses->TryLireArticle(classe, c)) r.Include(c.GenreNotation);
    return r;
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1,
                                                               TDateTime AD2) {
    return NiveauxDesClasses(ClassesDesElevesDuGroupe(AGroupe, AD1, AD2));
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDuGroupe(uint32_t AGroupe) {
    return NiveauxDesClasses(ClassesDuGroupe(AGroupe));
}

uint32_t TRequetesGroupe::NiveauDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1, TDateTime AD2) {
    const TypeEnsembleCardinal n = NiveauxDesElevesDuGroupe(AGroupe, AD1, AD2);
    return n.Count() == 1 ? *n.begin() : 0;
}

uint32_t TRequetesGroupe::NiveauLePlusAvanceDuGroupe(uint32_t AGroupe) {
    uint32_t reponse = 0, rang = 0;
    for (uint32_t niveau : NiveauxDuGroupe(AGroupe)) {
        if (niveau == 0) continue;
        const uint32_t r = FNiveaux->OrigineNiveauPredefini(niveau);
        if (reponse == 0 || r > rang) {
            reponse = niveau;
            rang = r;
        }
    }
    return reponse;
}

TypeGenresNotation TRequetesGroupe::GenresNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime AD1,
                                                                    TDateTime AD2) {
    return GenresDesClasses(ClassesDesElevesDuGroupe(AGroupe, AD1, AD2));
}

TypeGenresNotation TRequetesGroupe::GenresNotationDuGroupe(uint32_t AGroupe) {
    return GenresDesClasses(ClassesDuGroupe(AGroupe));
}

TypeGenreNotation TRequetesGroupe::GenreNotationDeLEnsemble(const TypeGenresNotation& AGenres) {
    if (AGenres.Empty()) return TypeGenreNotation::Aucun;
    if (AGenres.Contains(TypeGenreNotation::Multiple) || AGenres.Count() > 1)
        return TypeGenreNotation::Multiple;
    return *AGenres.begin();
}

bool TRequetesGroupe::EstGAEV(uint32_t AGroupe) {
    bool gaev = false;
    for (uint32_t p : FComposantes->NumerosPartiesDeClasseDuGroupe(AGroupe))
        gaev = gaev || FParties->PartitionEstGaev(p);
    if (ClassesDuGroupe(AGroupe).Count() != 0) return gaev;
    return FGroupes->Existe(AGroupe) && FGroupes->GetMAJAutoDepuisTlx(AGroupe);
}

TypeEnsembleCardinal TRequetesGroupe::GroupesDesPartiesSoeurs(uint32_t AGroupe) {
    const std::vector<uint32_t> parties = FComposantes->NumerosPartiesDeClasseDuGroupe(AGroupe);
    TypeEnsembleCardinal partitions, soeurs, r;
    TypePartieDeClasse p;
    for (uint32_t n : parties) partitions.Add(FParties->TryLireArticle(n, p) ? p.NumeroPartition : 0u);
    for (uint32_t t : partitions)
        for (uint32_t n : FParties->NumerosPartiesDeLaPartition(t)) soeurs.Add(n);
    for (uint32_t n : parties) soeurs.Remove(n);
    for (uint32_t n : soeurs)
        for (uint32_t g : FComposantes->NumerosGroupesContenant(PartieDivision, n)) r.Add(g);
    return r;
}

bool TRequetesGroupe::GroupeAvecClasseDeLEtablissement(uint32_t AGroupe, uint32_t AEtablissement) {
    TypeClasse c;
    for (uint32_t classe : FComposantes->NumerosClassesDuGroupe(AGroupe))
        if (FClasses->TryLireArticle(classe, c) && c.NumeroEtablissementBase == AEtablissement) return true;
    return false;
}

bool TRequetesGroupe::GroupeContientUneDesParties(uint32_t AGroupe, std::span<const uint32_t> AParties) {
    for (uint32_t p : AParties)
        if (FComposantes->ExisteRelation(AGroupe, PartieDivision, p)) return true;
    return false;
}

bool TRequetesGroupe::GroupeContientLaPartie(uint32_t AGroupe, uint32_t APartie) {
    if (FComposantes->ExisteRelation(AGroupe, PartieDivision, APartie)) return true;
    for (uint32_t liee : FPartiesLiees->NumerosPartiesLiees(APartie))
        if (FComposantes->ExisteRelation(AGroupe, PartieDivision, liee)) return true;
    TypePartieDeClasse p;
    return FParties->TryLireArticle(APartie, p) &&
           FComposantes->ExisteRelation(AGroupe, Classe, p.NumeroClasse);
}

bool TRequetesGroupe::GroupeContientLaRessource(uint32_t AGroupe, TypeGenreRessource AGenre,
                                                uint32_t ARessource) {
    if (AGenre == Classe) return FComposantes->ExisteRelation(AGroupe, Classe, ARessource);
    return GroupeContientLaPartie(AGroupe, ARessource);
}
