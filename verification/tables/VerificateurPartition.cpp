#include "verification/tables/VerificateurPartition.h"

#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "verification/RegistreVerificateursTables.h"

#include <set>

TLX_CLASS_IMPL(TVerificateurPartition_Base)
TLX_CLASS_IMPL(TVerificateurPartition)
TLX_CLASS_IMPL(TCorrecteurSuppressionDePartition)
TLX_CLASS_IMPL(TVerificateurUniciteVarentaNonGAEVParClasse)
TLX_CLASS_IMPL(TVerificateurUniciteSconetParClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurPartition, TXiPartition)

void TVerificateurPartition_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDePartition(u"NumeroClasse"));
}

void TVerificateurPartition::AjouterVerificateurs() {
    TVerificateurPartition_Base::AjouterVerificateurs();
    AjouterVerificationTable(new TVerificateurUniciteVarentaNonGAEVParClasse);
    AjouterVerificationTable(new TVerificateurUniciteSconetParClasse);
}

namespace verificateur_partition {

// The classes holding several partitions of that generation, in the order first met twice.
std::vector<uint32_t> ClassesEnDouble(TXiPartition* APartitions, TypeGenreGenerationAutomatiquePartie AGeneration) {
    std::set<uint32_t> vues, doubles;
    std::vector<uint32_t> classes;
    for (uint32_t n : APartitions->TousLesNumeros()) {
        TypePartition p{};
        APartitions->LireArticle(n, p);
        if (p.GenerationAutomatique != AGeneration) continue;
        if (!vues.insert(p.NumeroClasse).second && doubles.insert(p.NumeroClasse).second) classes.push_back(p.NumeroClasse);
    }
    return classes;
}

void Tester(TVerificationTable& ARegle, TypeGenreGenerationAutomatiquePartie AGeneration, const String& ATexte,
            ComPtr<IErreur>& AResultat) {
    auto* base = static_cast<TBaseXiBrv*>(ARegle.BaseXi());
    const std::vector<uint32_t> classes = ClassesEnDouble(base->XiPartition(), AGeneration);
    if (classes.empty()) return;
    ARegle.GenerationErreurStandard(ATexte + base->RequetesVisuRessource()->NomsClasses(classes, u","), 0, AResultat);
}

} // namespace verificateur_partition

void TVerificateurUniciteVarentaNonGAEVParClasse::Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    verificateur_partition::Tester(*this, GAPVarentaNonGAEV, u"Plusieurs partitions VARENTA NON GAEV pour les classes : ",
                                   AResultat);
}

void TVerificateurUniciteSconetParClasse::Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    verificateur_partition::Tester(*this, GAPSconet, u"Plusieurs partitions Sconet pour les classes : ", AResultat);
}
