#pragma once
// A school base with the server's whole list of services, put in service, into which the tests
// import national exports they write: the class 3A exists, the other division has none; zips are
// extracted into the test's own private folder.

#include "declarations/classes/ServicesClasses.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "exchange/nationalimport/ImportSconetTlx.h"
#include "exchange/nationalimport/ZipSconet.h"
#include "exchange/nationalimport/tests/ExportsSconetEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/DateTime.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <memory>
#include <string>

struct TBaseImportSconetEssai : TBaseMiroirsEssai {
    TBaseImportSconetEssai() {
        Service<IServiceClasse>()->Creer(u"3A", false, Classe3A);
        TLimitesZipSconet::DossierPrive = CheminDeSysteme(Prive.Chemin);
        // A pupil who left before the first day of the base.
        Exports.Eleves[3].Sortie = ToUtf8(FormatDateTime(u"dd/mm/yyyy", TDateTime(PremierJour() - 20)));
    }
    ~TBaseImportSconetEssai() {
        TLimitesZipSconet::DossierPrive.clear();
        RecuperationGEP() = Etat;
    }
    double PremierJour() const { return double(Base()->ParametresAnnee()->PremiereDate()); }
    // The seven exports (as they stand) written and imported with the options; the run's
    // report. The base is the one in service while it runs.
    TRapportImportSconet Importer(TOptionsImportSconet AOptions = {}) {
        exports_sconet_essai::TDossierSconetEssai dossier;
        if (AOptions.Fichiers.empty()) AOptions.Fichiers = dossier.EcrireSept(Exports);
        TBaseEnServiceEssai enService(Base(), 7);
        return ImporterSconet(Base(), AOptions);
    }
    // The establishment of a base establishment.
    TypeEtablissement Etablissement(uint32_t AEtablissementBase) const {
        return Base()->XiEtablissement()->GetArticleExistant(
            Base()->XiEtablissementBase()->GetArticleExistant(AEtablissementBase)->Contenu().NumeroEtablissement)
            ->Contenu();
    }

    exports_sconet_essai::TExportsSconetEssai Exports;
    exports_sconet_essai::TDossierSconetEssai Prive;
    uint32_t Classe3A = 0;
    TRecuperationGEP Etat = RecuperationGEP();
};
