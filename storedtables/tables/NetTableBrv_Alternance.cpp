#include "storedtables/tables/NetTableBrv_Alternance.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "storage/NetParametresBase.h"

#include <algorithm>

TLX_CLASS_IMPL(TNetAlternance)
TLX_CLASS_IMPL(TNetAlternanceBrvAvant2000)
TLX_CLASS_IMPL(TNetAlternanceTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxAlternance)

namespace {

// The codes of the predefined origins 1 (empty) to 13 in the words of a country.
struct TypeCodesAlternanceAncienne {
    const char16_t* Codes[13];
};
constexpr TypeCodesAlternanceAncienne cCodesItalie{
    {u"", u"S", u"Q", u"Q1", u"Q2", u"T1", u"T2", u"T3", u"T12", u"T13", u"T23", u"QD1", u"QD2"}};
constexpr TypeCodesAlternanceAncienne cCodesPaysBas{
    {u"", u"H", u"Q", u"A", u"B", u"T1", u"T2", u"T3", u"T12", u"T13", u"T23", u"S1", u"S2"}};
constexpr TypeCodesAlternanceAncienne cCodesAngleterre{
    {u"", u"H", u"Q", u"Q1", u"Q2", u"T1", u"T2", u"T3", u"T12", u"T13", u"T23", u"W1", u"W2"}};
constexpr TypeCodesAlternanceAncienne cCodesAutresPays{
    {u"", u"H", u"Q", u"Q1", u"Q2", u"T1", u"T2", u"T3", u"T12", u"T13", u"T23", u"S1", u"S2"}};

const TypeCodesAlternanceAncienne& CodesAlternanceDuPays(TypePaysDistribution APays) {
    switch (APays) {
    case ITALIE:
        return cCodesItalie;
    case PAYSBAS:
        return cCodesPaysBas;
    case ANGLETERRE:
        return cCodesAngleterre;
    default:
        return cCodesAutresPays;
    }
}

} // namespace

void TNetAlternance::StockeVersArticle(const TypeNetAlternance& AStocke, TypeAlternance& AArticle, uint8_t,
                                       ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetAlternance::ArticleVersStocke(const TypeAlternance& AArticle, TypeNetAlternance& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetAlternanceBrvAvant2000::StockeVersArticle(const TypeNetAlternanceBrvAvant2000& AStocke,
                                                   TypeAlternance& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Code = String(AStocke.Code.Vue());
    AArticle.Numerateur = AStocke.Numerateur;
    AArticle.ChoixFrequence = AStocke.ChoixFrequence;
    AArticle.DomaineAlternance = AStocke.DomaineAlternance;
}

TypeOrigineCreationAlternance TNetAlternanceTlxAvant1600::OrigineDepuisCode(const String& ACode,
                                                                            uint32_t ANumerateur,
                                                                            TypePaysDistribution APays) {
    const TypeCodesAlternanceAncienne& codes = CodesAlternanceDuPays(APays);
    for (uint8_t origine = OCA_Vide; origine <= OCA_PreSiSem_S2; ++origine)
        if (AnsiSameText(ACode, codes.Codes[origine - OCA_Vide]))
            return TypeOrigineCreationAlternance(origine);
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
        const String nombre = IntToStr(int32_t(semaine));
        if ((ANumerateur == 0 && AnsiSameText(ACode, u"F" + nombre)) || (ANumerateur == 1 && ACode == nombre))
            return OCA_Expl_Hebdo;
    }
    return OCA_Utilisateur;
}

void TNetAlternanceTlxAvant1600::StockeVersArticle(const TypeNetAlternanceTlxAvant1600& AStocke,
                                                   TypeAlternance& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = String(AStocke.Code.Vue());
    AArticle.Numerateur = AStocke.Numerateur;
    AArticle.ChoixFrequence = AStocke.ChoixFrequence;
    AArticle.DomaineAlternance = AStocke.DomaineAlternance;
    AArticle.OrigineCreation = OrigineDepuisCode(AArticle.Code, AStocke.Numerateur, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxAlternance::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiAlternance>() : nullptr;
    if (!table) return;
    const TParametresAnnee* annee = ParametresDeClasse<TParametresAnnee>(BaseXiBrv());
    const int32_t semaines = annee ? annee->NombreSemaines() : 0;
    table->TrouverOuCreerAlternancesInitiales(uint32_t(std::max(semaines, 0)), ARechercheSeule);
    for (TypeOrigineCreationAlternance origine : TXiAlternance::OriginesInitiales)
        ArticleInitialTraite(ARechercheSeule, table->NumeroAlternancePredefinie(origine));
}

TNetXi* TInstanciateurAlternance::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetAlternance::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetAlternanceTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetAlternanceBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiAlternance>(), u"ALTERNANCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiAlternance>(),
                                         new TGestionnaireArticlesInitiauxAlternance(ANetBase->BaseXi()));
    return net;
}
