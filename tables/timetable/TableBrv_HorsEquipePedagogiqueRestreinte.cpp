#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TXiHorsEquipePedagogiqueRestreinte_Base)
TLX_CLASS_IMPL(TXiHorsEquipePedagogiqueRestreinte)

TXiHorsEquipePedagogiqueRestreinte_Base::TXiHorsEquipePedagogiqueRestreinte_Base(TXiClasse* AClasses,
                                                                                 TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
    IndexProfesseurClasse = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroClasse"});
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
}

void TXiHorsEquipePedagogiqueRestreinte_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte_Base::ProfesseursHorsEquipeDeLaClasse(uint32_t AClasse) {
    std::vector<uint32_t> professeurs;
    for (uint32_t exclusion : NumerosExclusionsDeLaClasse(AClasse))
        professeurs.push_back(GetArticleExistant(exclusion)->Contenu().NumeroProfesseur);
    return professeurs;
}
