#include "tables/timetable/TableBrv_Salle.h"

#include "tables/pattern/NumerosReserves.h"
#include "tables/timetable/TableBrv_Site.h"

TLX_CLASS_IMPL(TXiSalle_Base)
TLX_CLASS_IMPL(TXiSalle)

TXiSalle_Base::TXiSalle_Base(TXiSite* ASites) : FSites(ASites) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexExtraiteNom = DeclarerIndex(false, {u"!EstExtraite", u"Nom"});
    IndexSite = DeclarerIndex(false, {u"NumeroSite"});
}

void TXiSalle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroSite", FSites, false);
}

TXiSalle::TXiSalle(TXiSite* ASites) : TXiSalle_Base(ASites) {
    SuivreNumerosReserves(this, {&FNumeroSalleVide});
}

void TXiSalle::RemplirArticleDefaut(TypeSalle& ARecord) {
    TXiSalle_Base::RemplirArticleDefaut(ARecord);
    ARecord.NombreDOccurences = 1;
    ARecord.NumeroSite = FSites ? FSites->NumeroSitePrincipal() : 0;
}

bool TXiSalle::EstModifiable(uint32_t ANumero) {
    return FNumeroSalleVide == 0 || ANumero != FNumeroSalleVide;
}

bool TXiSalle::EstSupprimable(uint32_t ANumero) {
    return FNumeroSalleVide == 0 || ANumero != FNumeroSalleVide;
}

void TXiSalle::Vider() {
    TXiSalle_Base::Vider();
    FNumeroSalleVide = 0;
}

uint32_t TXiSalle::TrouverOuCreerSalleVide(bool ARechercheSeule) {
    uint32_t numero = ChercherParNom(String());
    if (numero == 0 && !ARechercheSeule) {
        TypeSalle salle;
        RemplirArticleDefaut(salle);
        numero = CreerArticle(salle);
    }
    OuvrirNiveauSiDemande();
    FNumeroSalleVide = numero;
    return numero;
}

uint32_t TXiSalle::ChercherParNom(const String& ANom) {
    TypeSalle cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

std::vector<uint32_t> TXiSalle::NumerosSallesDuSite(uint32_t ASite) {
    TypeSalle cle{};
    cle.NumeroSite = ASite;
    return IndexSite->NumerosCorrespondants(cle);
}

std::vector<uint32_t> TXiSalle::NumerosSallesNonReservees() {
    std::vector<uint32_t> numeros;
    numeros.reserve(NombreArticles());
    auto parcours = IndexNom->GetEnumerator();
    while (parcours.Suivant())
        if (parcours.Numero() != FNumeroSalleVide) numeros.push_back(parcours.Numero());
    return numeros;
}

bool TXiSalle::EstMultiOccurrence(uint32_t ASalle) const {
    return GetNombreDOccurences(ASalle) > 1;
}

int32_t TXiSalle::GetNombreDOccurences(uint32_t ASalle) const {
    const TArticle<TypeSalle>* article = GetArticle(ASalle, 0);
    return article ? article->Contenu().NombreDOccurences : 0;
}

uint32_t TXiSalle::GetNumeroSite(uint32_t ASalle) const {
    const TArticle<TypeSalle>* article = GetArticle(ASalle, 0);
    return article ? article->Contenu().NumeroSite : 0;
}

bool TXiSalle::ModifierEstExtraite(uint32_t ASalle, bool AValeur) {
    TypeSalle salle;
    if (ASalle == FNumeroSalleVide || !TryLireArticle(ASalle, salle) || salle.EstExtraite == AValeur) return false;
    salle.EstExtraite = AValeur;
    return ModifierArticleSansControle(ASalle, salle);
}
