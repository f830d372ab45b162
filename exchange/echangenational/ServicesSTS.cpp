// The services list's rows read from the exchange tables: the records' side (the import kernel's
// records cannot meet the base's tables in one unit; the look-ups of the administration's records
// are in base/ServicesBaseSTS.cpp).

#include "exchange/echangenational/ServicesSTS.h"

#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ArticlesStructureSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"

namespace echange_national {

std::vector<TServiceDetailleSTS> TImportExport::ServicesDetaillesDesTables() {
    std::vector<TServiceDetailleSTS> services;
    TTableImportExport* table = TrouverTableDeTypeArticle(AR_SERVICE);
    TTableImportExport* enseignants = TrouverTableDeTypeArticle(AR_ENSEIGNANT);
    TTableImportExport* groupes = TrouverTableDeTypeArticle(AR_GROUPE);
    TTableImportExport* appartenances = TrouverTableDeTypeArticle(AR_DIVISION_APPARTENANCE);
    if (!table || !enseignants || !groupes || !appartenances) return services;
    const auto cle = [&](uint32_t ANumero, TypeArticle AType) {
        String texte;
        ComPtr<IErreurStatut> erreur;
        if (NumeroValide(ANumero)) GetClePrimaireArticle(ANumero, AType, texte, erreur);
        return texte;
    };
    for (const uint32_t n : table->Numeros()) {
        auto* service = static_cast<TArticleService*>(table->Enregistrement(n, this));
        TServiceDetailleSTS s;
        s.EstGroupe = service->GetEstGroupe();
        s.Matiere = NumeroValide(service->GetNumeroMatiere()) ? cle(service->GetNumeroMatiere(), AR_MATIERE)
                                                              : service->GetCodeMatiere();
        s.Modalite = NumeroValide(service->GetNumeroModCours())
                         ? cle(service->GetNumeroModCours(), AR_MOD_COURS)
                         : service->GetCodeModCours();
        s.Heures = service->GetHeure();
        s.CoEnseignement = service->GetCoEnseignement();
        if (s.EstGroupe) {
            auto* groupe = NumeroValide(service->GetNumeroStructure())
                               ? static_cast<TArticleGroupe*>(
                                     groupes->Enregistrement(service->GetNumeroStructure(), this))
                               : nullptr;
            if (groupe) {
                s.Structure = groupe->GetCode();
                std::vector<uint32_t> membres;
                appartenances->ArticlesRattaches(groupe, membres);
                for (const uint32_t m : membres) {
                    auto* a =
                        static_cast<TArticleDivisionAppartenance*>(appartenances->Enregistrement(m, this));
                    s.Divisions.push_back(cle(a->GetNumeroDivision(), AR_DIVISION));
                }
            }
        } else {
            s.Structure = cle(service->GetNumeroStructure(), AR_DIVISION);
        }
        std::vector<uint32_t> numeros;
        enseignants->ArticlesRattaches(service, numeros);
        for (const uint32_t e : numeros) {
            auto* enseignant = static_cast<TArticleEnseignant*>(enseignants->Enregistrement(e, this));
            s.Enseignants.push_back({cle(enseignant->GetNumeroIndividu(), AR_INDIVIDU),
                                     enseignant->GetHeuresAgent(), enseignant->GetTauxPonderation(),
                                     enseignant->GetCard_FalgPond()});
        }
        services.push_back(std::move(s));
    }
    return services;
}

void TAffTlxServicesSTS::Remplir() {
    if (!FImportExport) return;
    RemplirDepuis(FImportExport->Base(), FImportExport->FNumeroEtablissementBase,
                  FImportExport->ServicesDetaillesDesTables());
}

} // namespace echange_national
