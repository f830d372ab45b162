#include "services/marks/SommesProfesseur.h"

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ServiceBrivel.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

namespace {

// The sums hold no sign: an average below zero (of marks below zero kept by an older base)
// counts as 0.00, the same way on its way in and out, instead of as one above 128.
uint32_t MoyenneDesSommes(uint16_t AMoyenne) {
    return (AMoyenne & 0x8000) != 0 ? 0 : AMoyenne;
}

} // namespace

void AjouterTermes(TypeRelationProfMetaMatiere& ALien, const TTermesDevoir& AValeurs, uint16_t ACoefficient) {
    ALien.Moyennes =
        SommeValeurs(ALien.Moyennes, ProduitValeurs(MoyenneDesSommes(AValeurs.Moyenne), ACoefficient));
    ALien.EcartsSup = SommeValeurs(ALien.EcartsSup, ProduitValeurs(AValeurs.EcartSup, ACoefficient));
    ALien.EcartsInf = SommeValeurs(ALien.EcartsInf, ProduitValeurs(AValeurs.EcartInf, ACoefficient));
}

void RetirerTermes(TypeRelationProfMetaMatiere& ALien, const TTermesDevoir& AValeurs, uint16_t ACoefficient) {
    ALien.Moyennes =
        EcartValeurs(ALien.Moyennes, ProduitValeurs(MoyenneDesSommes(AValeurs.Moyenne), ACoefficient));
    ALien.EcartsSup = EcartValeurs(ALien.EcartsSup, ProduitValeurs(AValeurs.EcartSup, ACoefficient));
    ALien.EcartsInf = EcartValeurs(ALien.EcartsInf, ProduitValeurs(AValeurs.EcartInf, ACoefficient));
}

void PoserTermes(TypeRelationProfMetaMatiere& ALien, const TTermesDevoir& AValeurs, uint16_t ACoefficient) {
    ALien.Moyennes = ProduitValeurs(MoyenneDesSommes(AValeurs.Moyenne), ACoefficient);
    ALien.EcartsSup = ProduitValeurs(AValeurs.EcartSup, ACoefficient);
    ALien.EcartsInf = ProduitValeurs(AValeurs.EcartInf, ACoefficient);
}

uint32_t TSommesProfesseur::LienDuDevoir(TServiceBrivel& AService, uint32_t ADevoir, bool ACreer) {
    TBaseXiBrv* b = AService.Base();
    TRequetesServiceNotation* notation = b->RequetesServiceNotation();
    uint32_t service = 0;
    uint32_t lien = notation->RelationProfMetaMatiereDuDevoir(ADevoir, service);
    // An assignment given in no service yet stands for its own teaching service.
    TypeDevoir d{};
    if (service == 0 && b->XiDevoir()->TryLireArticle(ADevoir, d) && b->XiService()->Existe(d.NumeroService)) {
        service = d.NumeroService;
        lien = notation->RelationProfMetaMatiereDuService(service);
    }
    if (lien != 0 || !ACreer || service == 0 || !b->XiService()->Existe(service)) return lien;
    TypeService s{};
    b->XiService()->LireArticle(service, s);
    const uint32_t groupe = b->XiService()->NumeroMetaMatiereDuService(service);
    const uint32_t niveau = notation->NiveauDuService(service);
    // A subject in no subject group, or a service of no single level (a class without one, a group
    // across levels), has no sums to keep: its marks go without them.
    if (groupe == 0 || niveau == 0 || !b->XiMetaMatiere()->Existe(groupe) || !b->XiNiveau()->Existe(niveau) ||
        !b->XiProfesseur()->Existe(s.NumeroProfesseur))
        return 0;
    AService.Fournisseur<IServiceRelationProfMetaMatiere>()->Creer(s.NumeroProfesseur, groupe, niveau, lien);
    return lien;
}

void TSommesProfesseur::Reporter(TServiceBrivel& AService, uint32_t ADevoir, uint32_t AAvant) {
    TBaseXiBrv* b = AService.Base();
    TypeDevoir d{};
    if (!b->XiDevoir()->TryLireArticle(ADevoir, d) || !EstNoteNumerique(d.Moyenne)) return;
    const uint32_t apres = LienDuDevoir(AService, ADevoir, true);
    if (apres == AAvant) return;
    const TTermesDevoir termes{d.Moyenne, d.EcartSup, d.EcartInf};
    const uint16_t c = d.Coefficient;
    ComPtr<IServiceRelationProfMetaMatiere> liens = AService.Fournisseur<IServiceRelationProfMetaMatiere>();
    TypeRelationProfMetaMatiere lien{};
    // Taken out as a recomputation that leaves no average takes it.
    if (AAvant != 0 && b->XiRelationProfMetaMatiere()->TryLireArticle(AAvant, lien)) {
        if (c == lien.Coefficients) {
            lien.Moyennes = lien.EcartsSup = lien.EcartsInf = lien.Coefficients = 0;
        } else {
            RetirerTermes(lien, termes, c);
            lien.Coefficients = EcartValeurs(lien.Coefficients, c);
        }
        liens->Modifier(AAvant, lien);
    }
    if (apres != 0 && b->XiRelationProfMetaMatiere()->TryLireArticle(apres, lien)) {
        AjouterTermes(lien, termes, c);
        lien.Coefficients = SommeValeurs(lien.Coefficients, c);
        liens->Modifier(apres, lien);
    }
}
