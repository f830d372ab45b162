#include "services/teaching/TableauSansSucces.h"

#include "data/persistence/ResultatBase.h"
#include "data/xi/XiClientServeur.h"
#include "server/results/ResultatsStandards.h"
#include "services/ServiceBrivel.h"

ComPtr<IResultat> SupprimerTableauSansSucces(TXiClientServeur_* ATable, std::span<const uint32_t> ANumeros,
                                             TypeOptionOperationTableau AOption,
                                             const std::function<void(uint32_t)>& AOperation) {
    // An option beyond the enumeration would be taken for "continue": refused before any element.
    if (AOption > OOT_ContinuerSiErreurRetourSucces) TServiceBrivel::LeverContexteIncorrect();
    ComPtr<IResultat> resultat;
    CreerResultatSuppressionTableauPartielle(int32_t(ANumeros.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(ATable);
    edition->SetSansControleExistence(true);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    for (uint32_t numero : ANumeros) {
        try {
            AOperation(numero);
        } catch (Exception& e) {
            edition->AjouterException(&e, numero, continuer);
        }
    }
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}
