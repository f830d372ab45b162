#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"

#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_TravailAFaire.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationDocumentJointTAF_Base)
TLX_CLASS_IMPL(TXiRelationDocumentJointTAF)

TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus,
                                                                   TXiDocumentJoint* ADocuments,
                                                                   TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDocuments(ADocuments), FTravaux(ATravaux) {
    IndexDocumentGenreElement =
        DeclarerIndex(true, {u"NumeroDocumentJoint", u"GenreElementCDT", u"NumeroElementCDT"});
    IndexGenreElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
}

void TXiRelationDocumentJointTAF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDocuments) DeclarerReferencement(u"NumeroDocumentJoint", FDocuments, false);
    DeclarerReferencementParGenre<TypeGenreElementCDT>(u"NumeroElementCDT", u"GenreElementCDT", false);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDeLElement(uint32_t AElement,
                                                                       TypeGenreElementCDT AGenre) {
    TypeRelationDocumentJointTAF cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return IndexGenreElement->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::DocumentsDeLElement(uint32_t AElement,
                                                                       TypeGenreElementCDT AGenre) {
    std::vector<uint32_t> documents;
    for (uint32_t relation : RelationsDeLElement(AElement, AGenre)) {
        const uint32_t document = GetArticle(relation, 2)->Contenu().NumeroDocumentJoint;
        if (document != 0 && std::find(documents.begin(), documents.end(), document) == documents.end())
            documents.push_back(document);
    }
    return documents;
}
