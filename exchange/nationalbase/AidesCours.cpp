#include "exchange/nationalbase/AidesCours.h"

#include "declarations/family/ServicesCoursDirects.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

void MarquerCoursFamille7(TBaseXiBrv* ABase, std::span<const uint32_t> ACours, int32_t ADernier) {
    if (ADernier < 0) return;
    ComPtr<IServiceCoursDirect> service = ServiceDeListe<IServiceCoursDirect>(ABase->ListeServices());
    if (!service) throw Exception(u"La base n'offre pas le service " + String(IServiceCoursDirect::Declaration().Nom) + u".");
    const size_t dernier = std::min(size_t(ADernier) + 1, ACours.size());
    for (size_t i = 0; i < dernier; ++i) {
        TypeCours cours = ABase->XiCours()->GetArticleExistant(ACours[i])->Contenu();
        if (cours.Familles.Contains(7)) continue;
        cours.Familles.Include(7);
        service->ModifierSurModele(ACours[i], cours);
    }
}

uint32_t NombreClasses(TBaseXiBrv* ABase) {
    return ABase->XiClasse()->NombreArticles();
}

void LibelleContrainteMatiere(uint8_t AGenre, String& ALibelle) {
    switch (TypeIncompatibiliteMatiereClasse(AGenre & 0x7F)) {
    case MemeDemiJournee: ALibelle = u"Même demi-journée"; break;
    case MemeJournee: ALibelle = u"Même journée"; break;
    case DeuxJours: ALibelle = u"Deux jours"; break;
    case SuccessionInterdite: ALibelle = u"Succession interdite"; break;
    case MaxHDemiJournee: ALibelle = u"MH demi-journée"; break;
    case MaxHJournee: ALibelle = u"MH journée"; break;
    case OrdreHebdo: ALibelle = u"Ordre hebdomadaire"; break;
    case SuccessionImposee: break;
    case Rien: ALibelle = u"Aucune"; break;
    }
}
