#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"

#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Responsable.h"

TLX_CLASS_IMPL(TXiRelationRencontreResponsable_Base)
TLX_CLASS_IMPL(TXiRelationRencontreResponsable)

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres,
                                                                           TXiResponsable* AResponsables)
    : FRencontres(ARencontres), FResponsables(AResponsables) {
    IndexRencontreResponsable = DeclarerIndex(true, {u"NumeroRencontre", u"NumeroResponsable"});
    IndexResponsableRencontre = DeclarerIndex(false, {u"NumeroResponsable", u"NumeroRencontre"});
}

void TXiRelationRencontreResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FRencontres) DeclarerReferencement(u"NumeroRencontre", FRencontres, false);
    if (FResponsables) DeclarerReferencement(u"NumeroResponsable", FResponsables, false);
}

uint32_t TXiRelationRencontreResponsable::ChercherRelation(uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable cle{};
    cle.NumeroRencontre = ARencontre;
    cle.NumeroResponsable = AResponsable;
    return IndexRencontreResponsable->Chercher(cle);
}

std::vector<uint32_t> TXiRelationRencontreResponsable::ResponsablesDeLaRencontre(uint32_t ARencontre) {
    std::vector<uint32_t> responsables;
    for (uint32_t relation : NumerosRelationsDeLaRencontre(ARencontre))
        responsables.push_back(GetArticle(relation, 2)->Contenu().NumeroResponsable);
    return responsables;
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDuResponsable(uint32_t AResponsable) {
    std::vector<uint32_t> rencontres;
    for (uint32_t relation : NumerosRelationsDuResponsable(AResponsable))
        rencontres.push_back(GetArticle(relation, 2)->Contenu().NumeroRencontre);
    return rencontres;
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDuResponsablePourEleveEnSession(
    uint32_t AResponsable, uint32_t AEleve, uint32_t ASession) {
    std::vector<uint32_t> rencontres;
    if (!FRencontres) return rencontres;
    for (uint32_t rencontre : RencontresDuResponsable(AResponsable)) {
        const TypeRencontre& r = FRencontres->GetArticle(rencontre, 2)->Contenu();
        if (r.NumeroEleve == AEleve && r.NumeroSessionRencontre == ASession) rencontres.push_back(rencontre);
    }
    return rencontres;
}
