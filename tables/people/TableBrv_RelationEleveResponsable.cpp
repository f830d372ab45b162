#include "tables/people/TableBrv_RelationEleveResponsable.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_LienParente.h"

TLX_CLASS_IMPL(TXiRelationEleveResponsable_Base)
TLX_CLASS_IMPL(TXiRelationEleveResponsable)

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiens,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves), FLiens(ALiens), FResponsables(AResponsables) {
    IndexEleveResponsable = DeclarerIndex(true, {u"NumeroEleve", u"NumeroResponsable"});
    IndexResponsableEleve = DeclarerIndex(false, {u"NumeroResponsable", u"NumeroEleve"});
    IndexEleveRang = DeclarerIndexFiltre({u"NumeroEleve", u"ResponsableLegal"});
    IndexLienParente = DeclarerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FLiens) DeclarerReferencement(u"NumeroLienParente", FLiens, true);
    if (FResponsables) DeclarerReferencement(u"NumeroResponsable", FResponsables, false);
}

uint32_t TXiRelationEleveResponsable::ChercherRelation(uint32_t AEleve, uint32_t AResponsable) {
    TypeRelationEleveResponsable cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroResponsable = AResponsable;
    return IndexEleveResponsable->Chercher(cle);
}

uint32_t TXiRelationEleveResponsable::ChercherRelationDeRangLegal(uint32_t AEleve, uint32_t ARang) {
    if (ARang == 0) return 0;
    TypeRelationEleveResponsable cle{};
    cle.NumeroEleve = AEleve;
    cle.ResponsableLegal = ARang;
    return IndexEleveRang->Chercher(cle);
}

void TXiRelationEleveResponsable::RemplirRelationDeRang(TypeRelationEleveResponsable& ARelation, uint32_t AEleve,
                                                        uint32_t AResponsable, uint32_t ARang) {
    ARelation = TypeRelationEleveResponsable{};
    RemplirArticleDefaut(ARelation);
    ARelation.NumeroEleve = AEleve;
    ARelation.NumeroResponsable = AResponsable;
    ARelation.ResponsableLegal = ARang;
    ARelation.AccesEspaceParents = ARang == 1 || ARang == 2;
    if (ARang == 1) {
        ARelation.DestinataireBulletin = true;
        ARelation.DestinataireInfosEleve = true;
        ARelation.DestinataireInfosProfesseur = false;
    }
}

uint32_t TXiRelationEleveResponsable::ResponsableLegal(uint32_t AEleve, uint32_t ARang) {
    return GetArticle(ChercherRelationDeRangLegal(AEleve, ARang), 2)->Contenu().NumeroResponsable;
}

std::vector<uint32_t> TXiRelationEleveResponsable::NumerosRelationsDeLEleve(uint32_t AEleve) {
    return NumerosParChamp(IndexEleveRang, &TypeRelationEleveResponsable::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiRelationEleveResponsable::NumerosResponsablesDeLEleve(uint32_t AEleve) {
    std::vector<uint32_t> responsables;
    for (uint32_t relation : NumerosParChamp(IndexEleveResponsable, &TypeRelationEleveResponsable::NumeroEleve, AEleve))
        responsables.push_back(GetArticleExistant(relation)->Contenu().NumeroResponsable);
    return responsables;
}

std::vector<uint32_t> TXiRelationEleveResponsable::NumerosResponsablesLegauxDeLEleve(uint32_t AEleve,
                                                                                   uint32_t ASelection) {
    std::vector<uint32_t> responsables;
    for (uint32_t relation : NumerosRelationsDeLEleve(AEleve)) {
        const TypeRelationEleveResponsable& r = GetArticleExistant(relation)->Contenu();
        const bool garde = ASelection == 3 ? (r.ResponsableLegal == 1 || r.ResponsableLegal == 2)
                                           : r.ResponsableLegal == ASelection;
        if (garde) responsables.push_back(r.NumeroResponsable);
    }
    return responsables;
}

std::vector<uint32_t> TXiRelationEleveResponsable::NumerosResponsablesDeRang(uint32_t AEleve, uint32_t ARang) {
    std::vector<uint32_t> responsables;
    for (uint32_t relation : NumerosRelationsDeLEleve(AEleve)) {
        const TypeRelationEleveResponsable& r = GetArticleExistant(relation)->Contenu();
        if (r.ResponsableLegal == ARang) responsables.push_back(r.NumeroResponsable);
    }
    return responsables;
}

std::vector<uint32_t> TXiRelationEleveResponsable::NumerosElevesDuResponsable(uint32_t AResponsable) {
    std::vector<uint32_t> eleves;
    for (uint32_t relation : NumerosRelationsDuResponsable(AResponsable))
        eleves.push_back(GetArticleExistant(relation)->Contenu().NumeroEleve);
    return eleves;
}

std::vector<uint32_t> TXiRelationEleveResponsable::NumerosElevesDontResponsableLegal(uint32_t AResponsable) {
    std::vector<uint32_t> eleves;
    for (uint32_t relation : NumerosRelationsDuResponsable(AResponsable)) {
        const TypeRelationEleveResponsable& r = GetArticleExistant(relation)->Contenu();
        if (r.ResponsableLegal == 1 || r.ResponsableLegal == 2) eleves.push_back(r.NumeroEleve);
    }
    return eleves;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(uint32_t AEleve) {
    if (!FResponsables) return true;
    for (uint32_t relation : NumerosParChamp(IndexEleveResponsable, &TypeRelationEleveResponsable::NumeroEleve, AEleve)) {
        const TypeRelationEleveResponsable& r = GetArticleExistant(relation)->Contenu();
        if (r.DestinataireInfosEleve && FResponsables->Existe(r.NumeroResponsable) &&
            FResponsables->AvecSMSAutorise(r.NumeroResponsable) && FResponsables->AvecTelephonePortable(r.NumeroResponsable))
            return false;
    }
    return true;
}
