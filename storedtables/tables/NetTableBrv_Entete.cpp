#include "storedtables/tables/NetTableBrv_Entete.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/settings/ConversionImages.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TNetEnteteCP)
TLX_CLASS_IMPL(TNetEntete)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxEntete)
TLX_CLASS_IMPL(TConvertisseurEnteteAvant22)

void TNetEnteteCP::StockeVersArticle(const TypeNetEnteteCP& AStocke, TypeEnteteCP& AArticle, uint8_t,
                                     ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetEnteteCP::ArticleVersStocke(const TypeEnteteCP& AArticle, TypeNetEnteteCP& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TGestionnaireArticlesInitiauxEntete::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiEntete>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerEntetePrincipal(ARechercheSeule));
}

void TConvertisseurEnteteAvant22::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* entetes = FBaseXi ? FBaseXi->GetTableDeClasse<TXiEntete>() : nullptr;
    if (!entetes) return;
    std::vector<uint32_t> numeros = entetes->TousLesNumeros();
    for (uint32_t numero : numeros) {
        TypeEnteteCP entete;
        if (!entetes->TryLireArticle(numero, entete) || entete.Logo.empty()) continue;
        try {
            const TJPEGImage jpeg = ImageEnJPEG(entete.Logo, "BMP", 90);
            entete.Logo.assign(jpeg.Octets().begin(), jpeg.Octets().end());
            entetes->ModifierArticleSansControle(numero, entete);
        } catch (const Exception& e) {
            // The logo stays as it was; the others are converted.
            AjouterResultatSous(AResultat,
                                NouvelleErreur(Format(u"Logo de l'en-tête \"%s\" non converti : %s", entete.Libelle,
                                                      e.Message()))
                                    .get(),
                                String(u"ConversionEnteteAvant22_0_0"));
        }
    }
}

TNetXi* TInstanciateurEntete::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetEntete::ClassInfo, ClassOf<TXiEntete>(), u"ENTETE", {20, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiEntete>(),
                                         new TGestionnaireArticlesInitiauxEntete(ANetBase->BaseXi()));
    // Whether or not the headers are stored in such a base.
    if (TypeBaseInstanciee(ANetBase).Avant({22, 0, 0, 0}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurEnteteAvant22::Nom,
                                               new TConvertisseurEnteteAvant22(ANetBase->BaseXi()));
    return net;
}
