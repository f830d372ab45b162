#include "tables/people/TableBrv_RelationIPRDiscipline.h"

#include "tables/people/TableBrv_IPR.h"
#include "tables/references/TableBrv_Discipline.h"

TLX_CLASS_IMPL(TXiRelationInspecteurDiscipline_Base)
TLX_CLASS_IMPL(TXiRelationInspecteurDiscipline)

TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines,
                                                                           TXiInspecteurPedagogique* AInspecteurs)
    : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs) {
    IndexInspecteurDiscipline = DeclarerIndex(true, {u"NumeroInspecteur", u"NumeroDiscipline"});
    IndexDisciplineInspecteur = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroInspecteur"});
}

void TXiRelationInspecteurDiscipline_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, false);
    if (FInspecteurs) DeclarerReferencement(u"NumeroInspecteur", FInspecteurs, false);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline::NumerosRelationsDeLInspecteur(uint32_t ANumeroInspecteur) {
    TypeRelationInspecteurDiscipline cle{};
    cle.NumeroInspecteur = ANumeroInspecteur;
    return IndexInspecteurDiscipline->NumerosCorrespondants(cle, 1);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline::NumerosRelationsDeLaDiscipline(uint32_t ANumeroDiscipline) {
    TypeRelationInspecteurDiscipline cle{};
    cle.NumeroDiscipline = ANumeroDiscipline;
    return IndexDisciplineInspecteur->NumerosCorrespondants(cle, 1);
}
