#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"

#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiRelationProfesseurProfesseurGEP_Base)
TLX_CLASS_IMPL(TXiRelationProfesseurProfesseurGEP)

TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur* AProfesseurs,
                                                                                 TXiProfesseurGEP* AProfesseursGEP)
    : FProfesseurs(AProfesseurs), FProfesseursGEP(AProfesseursGEP) {
    IndexProfesseurGEP = DeclarerIndex(false, {u"NumeroProfesseurGEP"});
    IndexProfesseurProfesseurGEP = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroProfesseurGEP"});
}

void TXiRelationProfesseurProfesseurGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FProfesseursGEP) DeclarerReferencement(u"NumeroProfesseurGEP", FProfesseursGEP, true);
}

uint32_t TXiRelationProfesseurProfesseurGEP::RelationPourProfEtProfGEP(uint32_t AProfesseur,
                                                                       uint32_t AProfesseurGEP) {
    TypeRelationProfesseurProfesseurGEP cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroProfesseurGEP = AProfesseurGEP;
    return IndexProfesseurProfesseurGEP->Chercher(cle);
}

std::vector<uint32_t> TXiRelationProfesseurProfesseurGEP::NumerosProfesseursGEPDeProfesseur(uint32_t AProfesseur) {
    std::vector<uint32_t> numeros;
    for (uint32_t relation : NumerosRelationsDeProfesseur(AProfesseur))
        numeros.push_back(GetArticleExistant(relation)->Contenu().NumeroProfesseurGEP);
    return numeros;
}

uint32_t TXiRelationProfesseurProfesseurGEP::ProfesseurGEPDEtablissement(uint32_t AProfesseur,
                                                                         uint32_t AEtablissement) {
    if (!FProfesseursGEP) return 0;
    for (uint32_t numero : NumerosProfesseursGEPDeProfesseur(AProfesseur)) {
        TypeProfesseurGEP professeur;
        if (numero != 0 && FProfesseursGEP->TryLireArticle(numero, professeur) &&
            professeur.NumeroEtablissementBase == AEtablissement)
            return numero;
    }
    return 0;
}

uint32_t TXiRelationProfesseurProfesseurGEP::RelationDeProfesseurGEP(uint32_t AProfesseurGEP) {
    TypeRelationProfesseurProfesseurGEP cle{};
    cle.NumeroProfesseurGEP = AProfesseurGEP;
    return IndexProfesseurGEP->ChercherPremier(cle, 1);
}

uint32_t TXiRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP) {
    if (const uint32_t relation = RelationDeProfesseurGEP(AProfesseurGEP))
        return GetArticleExistant(relation)->Contenu().NumeroProfesseur;
    return FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0;
}
