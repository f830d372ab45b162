#include "tables/timetable/TableBrv_Ponderation.h"

#include "data/xi/EnsembleNumerosArticles.h"
#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiPonderation_Base)
TLX_CLASS_IMPL(TXiPonderation)

namespace {
double CoefficientPonderation(const TypePonderation& APonderation) {
    return APonderation.Denominateur == 0 ? 0 : APonderation.Numerateur / APonderation.Denominateur;
}

int32_t ComparerCoefficientsPonderations(void*, const void* AA, const void* AB, int32_t) {
    const double a = CoefficientPonderation(*static_cast<const TypePonderation*>(AA));
    const double b = CoefficientPonderation(*static_cast<const TypePonderation*>(AB));
    return a == b ? 0 : a < b ? -1 : 1;
}
} // namespace

TXiPonderation_Base::TXiPonderation_Base() {
    IndexNumerateurDenominateur = DeclarerIndex(true, {u"Numerateur", u"Denominateur"});
    IndexCoefficient = new TIndexComparaison<TypePonderation>(
        this, nullptr, DeclIndex(false), &ComparerCoefficientsPonderations, nullptr,
        {FournisseurChampsXi().Champ(TypeInfo<TypePonderation>(), u"Numerateur"),
         FournisseurChampsXi().Champ(TypeInfo<TypePonderation>(), u"Denominateur")});
}

TXiPonderation::TXiPonderation() : FPonderationsInitiales(new TEnsembleNumerosArticles(this)) {
    SuivreNumerosReserves(this, {&FNumeroPonderationStandard});
}

bool TXiPonderation::EstSupprimable(uint32_t ANumero) {
    return EstModifiable(ANumero) && !EstPonderationInitiale(ANumero);
}

void TXiPonderation::Vider() {
    TXiPonderation_Base::Vider();
    FNumeroPonderationStandard = 0;
}

void TXiPonderation::SetNumeroPonderationStandard(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroPonderationStandard = ANumero;
}

void TXiPonderation::AjouterPonderationInitiale(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FPonderationsInitiales->Add(ANumero);
}

bool TXiPonderation::EstPonderationInitiale(uint32_t ANumero) const {
    return FPonderationsInitiales->Contains(ANumero);
}

uint32_t TXiPonderation::TrouverOuCreerPonderation(TypeValeurPonderation AValeur, bool ARechercheSeule) {
    TypePonderation ponderation{0, AValeur.Numerateur, AValeur.Denominateur, false};
    const uint32_t numero = IndexNumerateurDenominateur->Chercher(ponderation);
    return numero != 0 || ARechercheSeule ? numero : CreerArticle(ponderation);
}

void TXiPonderation::TrouverOuCreerPonderationsInitiales(bool ARechercheSeule) {
    SetNumeroPonderationStandard(TrouverOuCreerPonderation(ValeurStandard, ARechercheSeule));
    for (const TypeValeurPonderation& valeur : ValeursInitiales)
        if (const uint32_t numero = TrouverOuCreerPonderation(valeur, ARechercheSeule))
            AjouterPonderationInitiale(numero);
}

double TXiPonderation::Coefficient(uint32_t ANumero) const {
    TArticle<TypePonderation>* article;
    return TryGetArticle(ANumero, article) ? CoefficientPonderation(article->Contenu()) : 1;
}

TypeDuree TXiPonderation::DureePonderee(TypeDuree ADuree, uint32_t ANumero) const {
    return Existe(ANumero) ? ADuree * Coefficient(ANumero) : ADuree;
}

std::vector<uint32_t> TXiPonderation::NumerosParCoefficient() {
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<TypePonderation> p = IndexCoefficient->GetEnumerator(); p.Suivant();)
        numeros.push_back(p.Numero());
    return numeros;
}
