#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"

#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiRelationExamenScolaireMetaMatiere_Base)
TLX_CLASS_IMPL(TXiRelationExamenScolaireMetaMatiere)

TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base(
    TXiExamenScolaire* AExamens, TXiMetaMatiere* AMetaMatieres)
    : FExamens(AExamens), FMetaMatieres(AMetaMatieres) {
    IndexExamenMetaMatiere = DeclarerIndex(true, {u"NumeroExamenScolaire", u"NumeroMetaMatiere"});
    IndexExamenOrdre = DeclarerIndex(false, {u"NumeroExamenScolaire", u"Ordre"});
    IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
}

void TXiRelationExamenScolaireMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FExamens) DeclarerReferencement(u"NumeroExamenScolaire", FExamens, false);
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, false);
}

uint32_t TXiRelationExamenScolaireMetaMatiere::LienExamenMetaMatiere(uint32_t AExamen,
                                                                     uint32_t AMetaMatiere) {
    TypeRelationExamenScolaireMetaMatiere cle{};
    cle.NumeroExamenScolaire = AExamen;
    cle.NumeroMetaMatiere = AMetaMatiere;
    return IndexExamenMetaMatiere->Chercher(cle);
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::MetaMatieresDExamen(uint32_t AExamen) {
    std::vector<uint32_t> metaMatieres;
    for (uint32_t lien : NumerosParChamp(
             IndexExamenMetaMatiere, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, AExamen))
        metaMatieres.push_back(GetArticle(lien, 2)->Contenu().NumeroMetaMatiere);
    return metaMatieres;
}

std::vector<uint32_t> TXiRelationExamenScolaireMetaMatiere::ExamensDeMetaMatiere(uint32_t AMetaMatiere) {
    std::vector<uint32_t> examens;
    for (TParcoursIndex<TypeRelationExamenScolaireMetaMatiere> p = IndexExamenMetaMatiere->GetEnumerator();
         p.Suivant();)
        if (p.Article().NumeroMetaMatiere == AMetaMatiere)
            examens.push_back(p.Article().NumeroExamenScolaire);
    return examens;
}
