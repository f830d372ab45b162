#include "storedtables/conversion/ConvertisseurIPR.h"

#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/people/TableBrv_IPR.h"

TLX_CLASS_IMPL(TConvertisseurInspecteurPedagogique)

void TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const String& ANomInspecteur,
                                                            uint32_t& ANumeroInspecteur) {
    ANumeroInspecteur = 0;
    const String nom = Trim(ANomInspecteur);
    String famille = nom, prenom;
    if (const size_t blanc = nom.find(u' '); blanc != String::npos) {
        famille = Trim(StringView(nom).substr(0, blanc));
        prenom = Trim(StringView(nom).substr(blanc + 1));
    }
    if (famille.empty()) return;
    auto* base = dynamic_cast<TBaseXiBrv*>(FBaseXi);
    TXiInspecteurPedagogique* inspecteurs = base ? base->XiInspecteurPedagogique() : nullptr;
    if (!inspecteurs) return;
    ANumeroInspecteur = inspecteurs->ChercherParNomEtPrenom(famille, prenom);
    if (ANumeroInspecteur != 0) return;
    try {
        if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            services && services->CreerInspecteurNomme(FBaseXi, famille, prenom, ANumeroInspecteur))
            return;
        // As the inspectors' service makes one: its own login and its web-space login.
        TypeInspecteurPedagogique inspecteur;
        inspecteurs->RemplirArticleDefaut(inspecteur);
        inspecteur.Nom = famille;
        inspecteur.Prenom = prenom;
        TRequetesAuthentifiant* requetes = base->RequetesAuthentifiantInspecteur();
        inspecteur.NumeroAuthentifiant =
            CreerLoginDePersonne(requetes, base->XiAuthentifiant(), GAut_Brivel, famille, prenom);
        inspecteur.NumeroAuthentifiantENT =
            CreerLoginDePersonne(requetes, base->XiAuthentifiant(), GAut_ENT, famille, prenom);
        ANumeroInspecteur = inspecteurs->CreerArticle(inspecteur);
    } catch (const Exception&) {
        ANumeroInspecteur = 0;
    }
}
