#include "tables/schoollife/TableBrv_PassageInfirmerie.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/JoursVieScolaire.h"

TLX_CLASS_IMPL(TXiPassageInfirmerie_Base)
TLX_CLASS_IMPL(TXiPassageInfirmerie)

TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base(TXiEleve* AEleves) : FEleves(AEleves) {
    IndexEleveDepart = DeclarerIndex(true, {u"NumeroEleve", u"HeureDepart"});
    IndexDepart = DeclarerIndex(false, {u"HeureDepart"});
    IndexAccompagnateur = DeclarerIndex(false, {u"NumeroAccompagnateur"});
}

void TXiPassageInfirmerie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroAccompagnateur", FEleves, true);
    DeclarerReferencement(u"NumeroEleve", FEleves, false);
}

uint32_t TXiPassageInfirmerie::PassageDEleveAHeure(uint32_t AEleve, TDateTime AHeureDepart) {
    TypePassageInfirmerie cle{};
    cle.NumeroEleve = AEleve;
    cle.HeureDepart = AHeureDepart;
    return IndexEleveDepart->Chercher(cle);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleve(uint32_t AEleve) {
    return NumerosParChamp(IndexEleveDepart, &TypePassageInfirmerie::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDAccompagnateur(uint32_t AAccompagnateur) {
    return NumerosParChamp(IndexAccompagnateur, &TypePassageInfirmerie::NumeroAccompagnateur, AAccompagnateur);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    std::vector<uint32_t> numeros;
    TypePassageInfirmerie cle{};
    cle.NumeroEleve = AEleve;
    for (auto p = IndexEleveDepart->ParcoursDepuisCle(cle, 1); p.Suivant();) {
        const TypePassageInfirmerie& passage = p.Article();
        if (passage.NumeroEleve != AEleve || passage.HeureDepart >= AFin) break;
        if (passage.HeureRetour > ADebut) numeros.push_back(p.Numero());
    }
    return numeros;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveLeJour(uint32_t AEleve, TDateTime AJour) {
    std::vector<uint32_t> numeros;
    const double jour = JourDe(AJour);
    for (uint32_t numero : PassagesDEleve(AEleve))
        if (JourDe(GetArticleExistant(numero)->Contenu().HeureDepart) == jour) numeros.push_back(numero);
    return numeros;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesJusquAu(TDateTime ADate, bool AInclus) {
    return NumerosJusquAuJour(*IndexDepart, &TypePassageInfirmerie::HeureDepart, ADate, AInclus);
}
