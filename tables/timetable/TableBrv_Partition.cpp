#include "tables/timetable/TableBrv_Partition.h"

#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TXiPartition_Base)
TLX_CLASS_IMPL(TXiPartition)

TXiPartition_Base::TXiPartition_Base(TXiClasse* AClasses) : FClasses(AClasses) {
    IndexClasseNom = DeclarerIndex(true, {u"NumeroClasse", u"Nom"});
    IndexGenerationAutomatique = DeclarerIndex(false, {u"GenerationAutomatique"});
}

void TXiPartition_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
}

void TXiPartition_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FClasses && FClasses->NumeroClasseVide() != 0)
        DeclarerValeurInterdite(u"NumeroClasse", FClasses->NumeroClasseVide());
}

void TXiPartition::RemplirArticleDefaut(TypePartition& ARecord) {
    TXiPartition_Base::RemplirArticleDefaut(ARecord);
    if (FClasses) ARecord.NumeroClasse = FClasses->NumeroClasseVide();
    ARecord.GenerationAutomatique = GAPAucun;
    ARecord.Gaev = false;
}

uint32_t TXiPartition::ChercherParNom(uint32_t AClasse, const String& ANom) {
    TypePartition cle{};
    cle.NumeroClasse = AClasse;
    cle.Nom = ANom;
    return IndexClasseNom->Chercher(cle);
}

uint32_t TXiPartition::PartitionDeLaClasseGeneree(uint32_t AClasse,
                                                  TypeGenreGenerationAutomatiquePartie AGeneration) {
    for (uint32_t numero : NumerosPartitionsDeLaClasse(AClasse))
        if (GetGenerationAutomatique(numero) == AGeneration) return numero;
    return 0;
}
