#include "bench/ImportElevesFenetreBanc.h"

#include "bench/RatiosBanc.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"

#include <vector>

// The test bases' classes, registered in the unit that uses them, as in each test program.
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

double TransfertMiroirBanc(uint32_t ANombre, bool AReference, bool& AErreur) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const TRecuperationGEP etat = RecuperationGEP();
    double t = 0;
    if (AReference) {
        // What the transfer cannot do without: each pupil made with its coordinates.
        std::vector<std::pair<TypeEleveGEP, TypeCoordonnees>> eleves(ANombre);
        for (uint32_t i = 0; i < ANombre; ++i) {
            b->XiEleveGEP()->RemplirArticleDefaut(eleves[i].first);
            b->XiCoordonneesMemoire()->RemplirArticleDefaut(eleves[i].second);
            eleves[i].first.Nom = u"NOM" + IntToStr(int32_t(i));
            eleves[i].first.Prenom = u"Prénom";
            eleves[i].second.Adresse1 = IntToStr(int32_t(i)) + u" RUE DES ECOLES";
        }
        ComPtr<IServiceEleveGEP> service = B.Service<IServiceEleveGEP>();
        const double debut = TempsProcesseur();
        for (auto& [eleve, coordonnees] : eleves) {
            uint32_t cree = 0;
            service->CreerSurModele(eleve, coordonnees, cree);
        }
        t = TempsProcesseur() - debut;
    } else {
        t = TransfererExportsBanc(b, ANombre, AErreur);
    }
    RecuperationGEP() = etat;
    if (b->XiEleveGEP()->NombreArticles() != ANombre) AErreur = true;
    return t;
}
