#include "tables/internships/TableBrv_Entreprise.h"

#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TXiEntreprise_Base)
TLX_CLASS_IMPL(TXiEntreprise)

TXiEntreprise_Base::TXiEntreprise_Base(TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees,
                                       TXiDomaineProfessionnel* ADomaines, TXiSiegeSocial* ASieges)
    : FCompagnies(ACompagnies), FCoordonnees(ACoordonnees), FDomaines(ADomaines), FSieges(ASieges) {
    IndexRaisonSociale = DeclarerIndex(false, {u"RaisonSociale"});
    IndexExtrait = DeclarerIndex(false, {u"!EstExtrait"});
    IndexSiegeSocial = DeclarerIndex(false, {u"NumeroSiegeSocial"});
    IndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexDomaineProfessionnel = DeclarerIndex(false, {u"NumeroDomaineProfessionnel"});
}

void TXiEntreprise_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompagnies) DeclarerReferencement(u"NumeroCompagnieAssurance", FCompagnies, true);
    if (FCoordonnees) DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
    if (FDomaines) DeclarerReferencement(u"NumeroDomaineProfessionnel", FDomaines, true);
    if (FSieges) DeclarerReferencement(u"NumeroSiegeSocial", FSieges, true);
}

void TXiEntreprise::RemplirArticleDefaut(TypeEntreprise& ARecord) {
    TXiEntreprise_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstExtrait = true;
}

void TXiEntreprise::LireCoordonneesEntreprise(uint32_t AEntreprise, TypeCoordonnees& ACoordonnees) const {
    if (!FCoordonnees) {
        ACoordonnees = TypeCoordonnees{};
        return;
    }
    TArticle<TypeEntreprise>* article;
    if (!TryGetArticle(AEntreprise, article) ||
        !FCoordonnees->TryLireArticle(article->Contenu().NumeroCoordonnees, ACoordonnees))
        FCoordonnees->RemplirArticleDefaut(ACoordonnees);
}
