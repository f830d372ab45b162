#include "tables/timetable/TableBrv_MemoCours.h"

#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiMemoCours_Base)
TLX_CLASS_IMPL(TXiMemoCours)

TXiMemoCours_Base::TXiMemoCours_Base(TXiCours* ACours) : FCours(ACours) {
    IndexCoursDomaine = DeclarerIndex(true, {u"NumeroCours", u"Domaine"});
    IndexCoursLibelle = DeclarerIndex(false, {u"NumeroCours", u"Libelle"});
}

void TXiMemoCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, false);
}

std::vector<uint32_t> TXiMemoCours::MemosDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal retenus;
    for (uint32_t memo : NumerosParChamp(IndexCoursDomaine, &TypeMemoCours::NumeroCours, ACours))
        if (!(GetArticleExistant(memo)->Contenu().Domaine * ADomaine * CDomainePlein).EstVide())
            retenus.Add(memo);
    return retenus.GetItems();
}
