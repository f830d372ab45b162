#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationGroupeComposante_Base)
TLX_CLASS_IMPL(TXiRelationGroupeComposante)

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                   TXiPartieDeClasse* AParties)
    : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties) {
    IndexGroupeComposante = DeclarerIndex(true, {u"NumeroGroupe", u"GenreComposante", u"NumeroComposante"});
    IndexComposanteGroupe = DeclarerIndex(false, {u"GenreComposante", u"NumeroComposante", u"NumeroGroupe"});
}

void TXiRelationGroupeComposante_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FGroupes) DeclarerReferencement(u"NumeroGroupe", FGroupes, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroComposante", u"GenreComposante", false);
}

void TXiRelationGroupeComposante_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FGroupes ? FGroupes->NumeroGroupeVide() : 0) DeclarerValeurInterdite(u"NumeroGroupe", vide);
}

uint32_t TXiRelationGroupeComposante_Base::ChercherRelation(uint32_t AGroupe, TypeGenreRessource AGenre,
                                                           uint32_t AComposante) {
    TypeRelationGroupeComposante cle{};
    cle.NumeroGroupe = AGroupe;
    cle.GenreComposante = AGenre;
    cle.NumeroComposante = AComposante;
    return IndexGroupeComposante->Chercher(cle);
}

std::vector<uint32_t> TXiRelationGroupeComposante_Base::NumerosRelationsDuGroupe(uint32_t AGroupe) {
    return NumerosParChamp(IndexGroupeComposante, &TypeRelationGroupeComposante::NumeroGroupe, AGroupe);
}

std::vector<uint32_t> TXiRelationGroupeComposante_Base::NumerosRelationsDeLaComposante(TypeGenreRessource AGenre,
                                                                                      uint32_t AComposante) {
    TypeRelationGroupeComposante cle{};
    cle.GenreComposante = AGenre;
    cle.NumeroComposante = AComposante;
    return IndexComposanteGroupe->NumerosCorrespondants(cle, 2);
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante_Base::ComposantesDuGroupe(uint32_t AGroupe) {
    TypeListeGenreRessourceEtNumero composantes;
    for (uint32_t relation : NumerosRelationsDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante& r = GetArticleExistant(relation)->Contenu();
        composantes.Append(InitGenreRessourceEtNumero(r.GenreComposante, r.NumeroComposante));
    }
    return composantes;
}

TypeEnsembleGenreRessourceEtNumero TXiRelationGroupeComposante_Base::EnsembleComposantesDuGroupe(uint32_t AGroupe) {
    TypeEnsembleGenreRessourceEtNumero composantes;
    for (const TypeGenreRessourceEtNumero& c : ComposantesDuGroupe(AGroupe)) composantes.Add(c);
    return composantes;
}

TypeListesParGenreRessource TXiRelationGroupeComposante_Base::ComposantesDuGroupeParGenre(uint32_t AGroupe) {
    TypeListesParGenreRessource listes;
    for (const TypeGenreRessourceEtNumero& c : ComposantesDuGroupe(AGroupe)) listes[c.Genre].Append(c.Numero);
    return listes;
}

std::vector<uint32_t> TXiRelationGroupeComposante_Base::NumerosComposantesDuGroupe(uint32_t AGroupe) {
    std::vector<uint32_t> composantes;
    for (uint32_t relation : NumerosRelationsDuGroupe(AGroupe))
        composantes.push_back(GetArticleExistant(relation)->Contenu().NumeroComposante);
    return composantes;
}

std::vector<uint32_t> TXiRelationGroupeComposante_Base::NumerosComposantesDuGroupeDeGenre(TypeGenreRessource AGenre,
                                                                                         uint32_t AGroupe) {
    // The group's rows of that kind lie together in the index, by component number.
    TypeRelationGroupeComposante cle{};
    cle.NumeroGroupe = AGroupe;
    cle.GenreComposante = AGenre;
    std::vector<uint32_t> composantes = IndexGroupeComposante->NumerosCorrespondants(cle, 2);
    for (uint32_t& c : composantes) c = GetArticleExistant(c)->Contenu().NumeroComposante;
    return composantes;
}

TypeEnsembleCardinal TXiRelationGroupeComposante_Base::NumerosClassesDuGroupe(uint32_t AGroupe) {
    TypeEnsembleCardinal classes;
    for (const TypeGenreRessourceEtNumero& c : ComposantesDuGroupe(AGroupe)) {
        if (c.Genre == Classe)
            classes.Add(c.Numero);
        else if (c.Genre == PartieDivision && FParties)
            classes.Add(FParties->GetNumeroClasse(c.Numero));
    }
    return classes;
}

std::vector<uint32_t> TXiRelationGroupeComposante_Base::NumerosPartiesDeClasseDuGroupeDansLaClasse(uint32_t AGroupe,
                                                                                                   uint32_t AClasse) {
    // From the class's few parts rather than the group's, which may cover every class.
    std::vector<uint32_t> parties;
    if (!FParties) return parties;
    for (uint32_t partie : FParties->NumerosPartiesDeLaClasse(AClasse))
        if (ExisteRelation(AGroupe, PartieDivision, partie)) parties.push_back(partie);
    std::sort(parties.begin(), parties.end());
    return parties;
}

bool TXiRelationGroupeComposante_Base::GroupesOntComposanteCommune(uint32_t AGroupe, uint32_t AAutre) {
    return EnsembleComposantesDuGroupe(AGroupe).Intersects(EnsembleComposantesDuGroupe(AAutre));
}

std::vector<uint32_t> TXiRelationGroupeComposante_Base::NumerosGroupesContenant(TypeGenreRessource AGenre,
                                                                               uint32_t AComposante) {
    std::vector<uint32_t> groupes;
    for (uint32_t relation : NumerosRelationsDeLaComposante(AGenre, AComposante))
        groupes.push_back(GetArticleExistant(relation)->Contenu().NumeroGroupe);
    return groupes;
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante_Base::GroupesContenant(TypeGenreRessource AGenre,
                                                                                  uint32_t AComposante) {
    TypeListeGenreRessourceEtNumero groupes;
    for (uint32_t groupe : NumerosGroupesContenant(AGenre, AComposante))
        groupes.Append(InitGenreRessourceEtNumero(Groupe, groupe));
    return groupes;
}

TypeEnsembleCardinal TXiRelationGroupeComposante_Base::NumerosGroupesContenantUnDes(
    TypeGenreRessource AGenre, std::span<const uint32_t> AComposantes) {
    TypeEnsembleCardinal groupes;
    for (uint32_t composante : AComposantes) groupes.AddNotSorted(NumerosGroupesContenant(AGenre, composante));
    return groupes;
}

void ViderEnsemblesParGenre(TypeTableauDeRessources& ATableau) {
    ViderEnsemblesParGenreRessource(ATableau);
}

void ViderListesParGenre(TypeListesParGenreRessource& AListes) {
    for (TypeListeCardinal& liste : AListes.Elements) liste.Clear();
}

void AjouterEnsemblesParGenre(TypeTableauDeRessources& A, const TypeTableauDeRessources& B) {
    for (size_t g = 0; g < NombreGenresRessource; ++g) A.Elements[g].Add(B.Elements[g]);
}

void RetirerEnsemblesParGenre(TypeTableauDeRessources& A, const TypeTableauDeRessources& B) {
    for (size_t g = 0; g < NombreGenresRessource; ++g) A.Elements[g].Remove(B.Elements[g]);
}
