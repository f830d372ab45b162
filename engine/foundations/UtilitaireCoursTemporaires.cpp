#include "engine/foundations/UtilitaireCoursTemporaires.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServiceBrv.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <exception>

namespace {

// The table's checked creation would give the record the next ident of its counter: the
// temporary ident is kept by checking the references and inserting the record as it stands.
// 0 when the references or the table refuse it.
template <class T>
uint32_t InsererAvecIdentTemporaire(TBaseXiBrv* ABase, TXiClientServeur<T>* ATable, T& ARecord) {
    ARecord.Ident = PremierIdentTemporaireLibre(ABase, ATable);
    try {
        ATable->VerifierReferences(&ARecord);
        return ATable->CreerArticleSansControle(ARecord);
    } catch (const std::exception&) {
        return 0;
    }
}

uint32_t RelationDuCoursA(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                          uint32_t ANumeroRessource) {
    return ABase->XiRelationCoursRessource()->ChercherRelation(ANumeroCours, AGenre, ANumeroRessource);
}

void SupprimerSiExiste(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    if (ANumeroRelation != 0) SupprimerRelation(ABase, ANumeroRelation);
}

} // namespace

uint32_t PremierIdentTemporaireLibre(TBaseXiBrv*, TXiClientServeur_* ATable) {
    uint32_t ident = CIdentTemporaireMax;
    // Ident 0 names no article: the walk ends there at the latest.
    while (ident != 0 && ATable->NumeroDeIdent(ident) != 0) --ident;
    return ident;
}

ComPtr<IServiceCoursLocal> GetServiceCoursLocal(TBaseXiBrv* ABase) {
    ComPtr<IServiceCoursLocal> service;
    GetServiceCoursLocal(ABase->ListeServices(), service);
    return service;
}

uint32_t CreerCoursTemporaire(TBaseXiBrv* ABase, TypeCours& ACours) {
    ACours.Ident = PremierIdentTemporaireLibre(ABase, ABase->XiCours());
    return GetServiceCoursLocal(ABase)->DoCreerCoursLocal(ACours);
}

void SupprimerCoursTemporaire(TBaseXiBrv* ABase, uint32_t ANumeroCours) {
    GetServiceCoursLocal(ABase)->DoSupprimerCoursLocal(ANumeroCours);
}

bool EstCoursTemporaire(TBaseXiBrv* ABase, uint32_t ANumeroCours) {
    TXiCours* cours = ABase->XiCours();
    TypeCours c;
    if (!cours->TryLireArticle(ANumeroCours, c)) return false;
    for (uint32_t ident = CIdentTemporaireMax; ident != 0 && cours->NumeroDeIdent(ident) != 0; --ident)
        if (ident == c.Ident) return true;
    return false;
}

uint32_t CreerRelationTemporaire(TBaseXiBrv* ABase, TypeRelationCoursRessource& ARelation) {
    return InsererAvecIdentTemporaire(ABase, ABase->XiRelationCoursRessource(), ARelation);
}

uint32_t AjouterRelationTemporaire(TBaseXiBrv* ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   const TypeDomaine& ADomaine, TypeGenreRessource AGenre) {
    TypeRelationCoursRessource r;
    ABase->XiRelationCoursRessource()->InitialiserArticle(&r);
    r.NumeroCours = ANumeroCours;
    r.NumeroRessource = ANumeroRessource;
    r.GenreRessource = AGenre;
    r.DomaineRelation = ADomaine;
    return CreerRelationTemporaire(ABase, r);
}

void SupprimerRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    ABase->XiRelationCoursRessource()->Supprimer(ANumeroRelation);
}

uint32_t CreerPrecisionDroitTemporaire(TBaseXiBrv* ABase, TypeGenrePrecisionDroit AGenre,
                                       const TypePrecisionDroitPour& APour, const TypePrecisionDroitSur& ASur) {
    TypePrecisionDroit p;
    ABase->XiPrecisionDroit()->InitialiserArticle(&p);
    p.Genre = AGenre;
    p.Pour = APour;
    p.Sur = ASur;
    return InsererAvecIdentTemporaire(ABase, ABase->XiPrecisionDroit(), p);
}

void SupprimerPrecisionDroit(TBaseXiBrv* ABase, uint32_t ANumero) { ABase->XiPrecisionDroit()->Supprimer(ANumero); }

bool CoursAUneRelationAvec(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                           uint32_t ANumeroRessource) {
    return RelationDuCoursA(ABase, ANumeroCours, AGenre, ANumeroRessource) != 0;
}

void AjouterComposantesDuGroupe(TBaseXiBrv* ABase, const TypeRelationCoursRessource& ARelation) {
    if (ARelation.GenreRessource != Groupe) return;
    // The copy: the links created below may move the caller's record.
    const TypeRelationCoursRessource r = ARelation;
    for (const TypeGenreRessourceEtNumero& c :
         ABase->XiRelationGroupeComposante()->ComposantesDuGroupe(r.NumeroRessource))
        if (!CoursAUneRelationAvec(ABase, r.NumeroCours, c.Genre, c.Numero))
            AjouterRelationTemporaire(ABase, r.NumeroCours, c.Numero, r.DomaineRelation, c.Genre);
}

void SupprimerRelationEtDependances(TBaseXiBrv* ABase, uint32_t ANumeroRelation, bool ASansDependances) {
    TypeRelationCoursRessource r;
    if (!ABase->XiRelationCoursRessource()->TryLireArticle(ANumeroRelation, r)) return;
    SupprimerRelation(ABase, ANumeroRelation);
    if (ASansDependances) return;
    TXiRelationGroupeComposante* groupes = ABase->XiRelationGroupeComposante();
    if (r.GenreRessource == Groupe) {
        for (const TypeGenreRessourceEtNumero& c : groupes->ComposantesDuGroupe(r.NumeroRessource))
            SupprimerSiExiste(ABase, RelationDuCoursA(ABase, r.NumeroCours, c.Genre, c.Numero));
    } else if (r.GenreRessource == Classe || r.GenreRessource == PartieDivision) {
        for (uint32_t g : groupes->NumerosGroupesContenant(r.GenreRessource, r.NumeroRessource))
            SupprimerSiExiste(ABase, RelationDuCoursA(ABase, r.NumeroCours, Groupe, g));
    }
}

void SupprimerRelationsDuGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre) {
    // Taken once: the deletions change the index the list comes from, and a link already gone
    // as a dependency is passed over by SupprimerRelationEtDependances.
    for (uint32_t relation : ABase->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(ANumeroCours, AGenre))
        SupprimerRelationEtDependances(ABase, relation, false);
}

void SupprimerRessourcesDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, const TypeTableauDeRessources& ARessources,
                                bool ASansDependances, const TypeDomaine& ADomaine) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    const TypeDomaine semaines = ADomaine * ABase->ParametresAnnee()->DomaineAnnee();
    for (uint32_t relation : liens->NumerosRelationsDuCours(ANumeroCours)) {
        TypeRelationCoursRessource r;
        if (!liens->TryLireArticle(relation, r)) continue; // gone as a dependency of an earlier one
        if (r.DomaineRelation.EstDisjoint(semaines)) continue;
        if (ARessources[r.GenreRessource].Contains(r.NumeroRessource))
            SupprimerRelationEtDependances(ABase, relation, ASansDependances);
    }
}
