#include "services/people/ReferencantsPersonne.h"

#include "data/xi/Referencements.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "transport/invocation/MessagesInvocation.h"

#include <algorithm>

std::vector<uint32_t> ReferencantsDeLaPersonne(TXiClientServeur_* APersonnes, uint32_t APersonne,
                                               TXiClientServeur_* ATable, const char16_t* AChamp) {
    std::vector<uint32_t> resultat, trouves;
    for (TReferencement* r : APersonnes->ReferencementsEntrants()) {
        if (r->Owner() != ATable || (AChamp && r->Champ().Nom != AChamp)) continue;
        r->ListeNumerosReferencant(APersonnes, APersonne, trouves, false);
        for (uint32_t n : trouves)
            if (std::find(resultat.begin(), resultat.end(), n) == resultat.end()) resultat.push_back(n);
    }
    return resultat;
}

void RefuserSansServiceSiReferencants(std::span<const uint32_t> ANumeros, const char16_t* AInterface) {
    if (!ANumeros.empty()) throw EExceptionSerialisable(Format(LoadResString(RS_ServiceNonRecense), AInterface));
}

void SanctionsDemandeesParPersonneSansDemandeur(const TServicesBase& AService, TXiClientServeur_* APersonnes,
                                                 uint32_t APersonne, TXiClientServeur_* ASanctions) {
    const std::vector<uint32_t> sanctions =
        ReferencantsDeLaPersonne(APersonnes, APersonne, ASanctions, u"NumeroIndividu");
    AppelerSiReferencants<IServiceSanction>(AService, sanctions, [&](IServiceSanction* s) {
        for (uint32_t n : sanctions) s->ModifierIndividu(n, tGI_Administratif, 0);
    });
}
