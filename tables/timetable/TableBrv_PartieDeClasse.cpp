#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/pattern/NumerosReserves.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"

TLX_CLASS_IMPL(TXiPartieDeClasse_Base)
TLX_CLASS_IMPL(TXiPartieDeClasse)

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP,
                                               TXiMatiere* AMatieres, TXiPartition* APartitions)
    : FClasses(AClasses), FDivisionsGEP(ADivisionsGEP), FMatieres(AMatieres), FPartitions(APartitions) {
    IndexPartitionNom = DeclarerIndex(true, {u"NumeroPartition", u"Nom"});
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
    IndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
    IndexGeneration = DeclarerIndex(false, {u"GenerationAutomatique", u"ValeurGeneration"});
}

void TXiPartieDeClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FDivisionsGEP) DeclarerReferencement(u"NumeroDivisionGEP", FDivisionsGEP, true);
    if (FPartitions) DeclarerReferencement(u"NumeroPartition", FPartitions, true);
    // Only the generation by subject has a table: the other kinds leave the value free.
    DeclarerReferencementParGenre<TypeGenreGenerationAutomatiquePartie>(u"ValeurGeneration",
                                                                        u"GenerationAutomatique", false);
}

TXiPartieDeClasse::TXiPartieDeClasse(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP,
                                     TXiMatiere* AMatieres, TXiPartition* APartitions)
    : TXiPartieDeClasse_Base(AClasses, ADivisionsGEP, AMatieres, APartitions) {
    SuivreNumerosReserves(this, {&FNumeroPartieVide});
}

void TXiPartieDeClasse::Vider() {
    TXiPartieDeClasse_Base::Vider();
    FNumeroPartieVide = 0;
}

uint32_t TXiPartieDeClasse::TrouverOuCreerPartieVide(bool ARechercheSeule) {
    uint32_t numero = ChercherParNom(0, String());
    if (numero == 0 && !ARechercheSeule) {
        TypePartieDeClasse partie;
        RemplirArticleDefaut(partie);
        if (FClasses) partie.NumeroClasse = FClasses->NumeroClasseVide();
        numero = CreerArticle(partie);
    }
    OuvrirNiveauSiDemande();
    FNumeroPartieVide = numero;
    return numero;
}

uint32_t TXiPartieDeClasse::ChercherParNom(uint32_t APartition, const String& ANom) {
    TypePartieDeClasse cle{};
    cle.NumeroPartition = APartition;
    cle.Nom = ANom;
    return IndexPartitionNom->Chercher(cle);
}

std::vector<uint32_t> TXiPartieDeClasse::NumerosPartiesDeLaMatiere(uint32_t AMatiere) {
    TypePartieDeClasse cle{};
    cle.GenerationAutomatique = GAPMatiere;
    cle.ValeurGeneration = AMatiere;
    return IndexGeneration->NumerosCorrespondants(cle);
}

std::vector<uint32_t> TXiPartieDeClasse::NumerosPartiesDeLaClasseHorsPartition(uint32_t AClasse,
                                                                               uint32_t APartition) {
    std::vector<uint32_t> parties;
    for (uint32_t partie : NumerosPartiesDeLaClasse(AClasse))
        if (GetNumeroPartition(partie) != APartition) parties.push_back(partie);
    return parties;
}

TypeEnsembleCardinal TXiPartieDeClasse::NumerosPartiesSoeurs(uint32_t APartie) {
    TypeEnsembleCardinal soeurs;
    TArticle<TypePartieDeClasse>* article;
    if (!TryGetArticle(APartie, article)) return soeurs;
    for (uint32_t partie : NumerosPartiesDeLaClasse(article->Contenu().NumeroClasse)) soeurs.Add(partie);
    soeurs.Remove(APartie);
    return soeurs;
}

TypeEnsembleCardinal TXiPartieDeClasse::NumerosPartiesDeLaMemePartition(uint32_t APartie) {
    TypeEnsembleCardinal parties;
    TArticle<TypePartieDeClasse>* article;
    if (!TryGetArticle(APartie, article)) return parties;
    for (uint32_t partie : NumerosPartiesDeLaPartition(article->Contenu().NumeroPartition))
        parties.Add(partie);
    parties.Remove(APartie);
    return parties;
}

bool TXiPartieDeClasse::PartitionEstGaev(uint32_t APartie) const {
    TArticle<TypePartieDeClasse>* article;
    return TryGetArticle(APartie, article) && article->Contenu().NumeroPartition != 0 && FPartitions &&
           FPartitions->EstGaev(article->Contenu().NumeroPartition);
}

TypeEnsembleCardinal TXiPartieDeClasse::NumerosPartiesGaevDeLaClasse(uint32_t AClasse) {
    TypeEnsembleCardinal parties;
    for (uint32_t partie : NumerosPartiesDeLaClasse(AClasse))
        if (PartitionEstGaev(partie)) parties.Add(partie);
    return parties;
}

bool TXiPartieDeClasse::EstGenereeParVarenta(uint32_t APartie) const {
    TArticle<TypePartieDeClasse>* article;
    return TryGetArticle(APartie, article) &&
           (article->Contenu().GenerationAutomatique == GAPVarentaNonGAEV ||
            article->Contenu().GenerationAutomatique == GAVarentaGAEV);
}
